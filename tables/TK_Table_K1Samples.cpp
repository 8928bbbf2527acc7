/*
 * Keeps the test ids of K1SAMPLE and K2SAMPLE unique within a sample type group, and keeps
 * INVZBEG, PENETR and INVPEN of K1SAMPLE consistent with one another. The field predicates decide
 * which rule a changed field triggers. TK_TableK1_Recalculate then asks Edit_GetK1TestID for a
 * free number or computes the missing depth, and writes the result straight into the record.
 * Edit_ValidK1TestID applies the same grouping when an entered id is checked. Grouping comes from
 * the dictionary of the TESTTYPE field, so without that dictionary ids are neither proposed nor
 * refused.
 */
#include "tables/TK_Table.h"

#include "core/collections/TK_Coll.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/NumberParsing.h"
#include "core/util/NumberUtils.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table_EditChecks.h"

#include <QtCore/QRegularExpression>

#include <limits>

namespace TK_Table_K1Samples_impl {
namespace {

bool isTable(const TKClass_Table& table, const char* descriptor)
{
    return table.GetDescriptor().compare(QLatin1String(descriptor), Qt::CaseInsensitive) == 0;
}

bool isSampleTable(const TKClass_Table& table)
{
    return isTable(table, "K1SAMPLE") || isTable(table, "K2SAMPLE");
}

bool isField(const TKClass_FieldDef* field, const char* name)
{
    return field && field->Field_Name().compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// The pattern allows at most 18 digits, which always fit into qint64, so the conversion cannot
// overflow. "+7" and " 12 " are accepted; "", "3.0" and "A1" are refused and leave value
// untouched.
bool wholeNumber(const QString& text, qint64& value)
{
    static const QRegularExpression pattern(QStringLiteral("^[+-]?\\d{1,18}$"));
    const QString trimmed = text.trimmed();
    if (!pattern.match(trimmed).hasMatch())
        return false;
    bool ok = false;
    value = trimmed.toLongLong(&ok);
    return ok;
}

bool readNumber(const QString& text, double& value)
{
    QString dotted = text.trimmed();
    // Both separators are accepted, so "1,5" and "1.5" give the same number whatever the locale.
    dotted.replace(u',', u'.');
    return !dotted.isEmpty() && TryTextToFloat(QStringView(dotted), u'.', value);
}

// The fields and the test-type dictionary of a sample table; false when one is missing.
struct SampleFields {
    qint32 testType = -1;
    qint32 testID = -1;
    IKolvexDictionary* dictionary = nullptr;

    // Has to succeed before InGroup is called, because InGroup uses testType and dictionary
    // without checking them. A TESTTYPE field without a dictionary counts as a failure as well.
    bool Find(const TKClass_Table& table)
    {
        const TKClass_FieldDefs* fields = table.GetFieldDefs();
        if (!fields)
            return false;
        testType = fields->FindFieldIndex(QStringLiteral("TESTTYPE"));
        testID = fields->FindFieldIndex(QStringLiteral("INVNAME"));
        if (testType < 0 || testID < 0)
            return false;
        dictionary = fields->GetFieldDef(testType)->DICT_GetDictionary();
        return dictionary;
    }
    // The record's test type is of the sample type group.
    bool InGroup(const TKClass_Record* record, qint32 typeNr) const
    {
        const QString code = record->GetValue(testType);
        // A code can belong to several sample types; one match puts the record into the group. An
        // empty test type belongs to no group.
        return !code.isEmpty() && dictionary->GetCodeTypes(code).contains(typeNr);
    }
};

} // namespace
} // namespace TK_Table_K1Samples_impl

bool TKClass_Table::Edit_FieldIsK1TestType(const TKClass_FieldDef* FieldDef) const
{
    using namespace TK_Table_K1Samples_impl;
    return isSampleTable(*this) && isField(FieldDef, "TESTTYPE");
}

bool TKClass_Table::Edit_FieldIsK1TestID(const TKClass_FieldDef* FieldDef) const
{
    using namespace TK_Table_K1Samples_impl;
    return isSampleTable(*this) && isField(FieldDef, "INVNAME");
}

bool TKClass_Table::Edit_FieldIsK1PENETR(const TKClass_FieldDef* FieldDef) const
{
    using namespace TK_Table_K1Samples_impl;
    return isTable(*this, "K1SAMPLE") && isField(FieldDef, "PENETR");
}

bool TKClass_Table::Edit_FieldIsK1INVPEN(const TKClass_FieldDef* FieldDef) const
{
    using namespace TK_Table_K1Samples_impl;
    return isTable(*this, "K1SAMPLE") && isField(FieldDef, "INVPEN");
}

// Adds the ids used in the group TypeNr to IDs and returns false when an id occurs twice. Ids
// already in IDs on entry count as occurrences too, so callers start with an empty collection. A
// table without the needed fields or dictionary yields true and adds nothing.
bool TKClass_Table::Edit_GetK1TestIDs(qint32 TypeNr, TSortedInt16Coll& IDs) const
{
    using namespace TK_Table_K1Samples_impl;
    SampleFields sample;
    if (!sample.Find(*this))
        return true;
    bool unique = true;
    for (qsizetype i = 0; i < GetRecordCount(); ++i) {
        const TKClass_Record* record = GetRecord(i);
        qint64 id = 0;
        // Records without an id, of another group or with a non-numeric id such as "B3" take no
        // number, so they neither block one nor count as duplicates.
        if (record->GetValueEmpty(sample.testID) || !sample.InGroup(record, TypeNr) ||
            !wholeNumber(record->GetValue(sample.testID), id))
            continue;
        // Ids outside the collection's 16-bit range would wrap onto other ids.
        if (id < 0 || id > std::numeric_limits<qint16>::max())
            continue;
        const qint16 key = qint16(id);
        qsizetype index = 0;
        if (IDs.Search(&key, index))
            unique = false;
        else
            IDs.Insert(new TInt16Obj(key));
    }
    return unique;
}

// An empty result means that no id can be proposed: the test type is empty or has no type number,
// the table lacks the fields, or the group already contains duplicates. The recalculation then
// leaves INVNAME as it is.
QString TKClass_Table::Edit_GetK1TestID(const QString& TestType) const
{
    using namespace TK_Table_K1Samples_impl;
    SampleFields sample;
    if (TestType.isEmpty() || !sample.Find(*this))
        return {};
    const qint32 typeNr = sample.dictionary->TYPES_GetSampleTypeNumber(TestType);
    if (typeNr < 0)
        return {};
    TKOwned<TSortedInt16Coll> ids(new TSortedInt16Coll(false));
    if (!Edit_GetK1TestIDs(typeNr, *ids))
        return {};
    return QString::number(ids->GetNextFreeInt());
}

// Returns true whenever the rule cannot be applied, for example for a non-numeric id or an empty
// test type. Ids are compared as numbers, so "07" collides with "7" in the same group.
bool TKClass_Table::Edit_ValidK1TestID(TKClass_Record* ValidateRecord, TTK_ValidInfo& ValidInfo,
                                       const QString& TestID) const
{
    using namespace TK_Table_K1Samples_impl;
    qint64 id = 0;
    SampleFields sample;
    if (!ValidateRecord || !wholeNumber(TestID, id) || !sample.Find(*this))
        return true;
    const QString testType = ValidateRecord->GetValue(sample.testType);
    if (testType.isEmpty())
        return true;
    const qint32 typeNr = sample.dictionary->TYPES_GetSampleTypeNumber(testType);
    if (typeNr < 0)
        return true;
    for (qsizetype i = 0; i < GetRecordCount(); ++i) {
        const TKClass_Record* other = GetRecord(i);
        qint64 otherID = 0;
        // The record is recognised as itself by its address. ValidateRecord must therefore be the
        // table's own object; a copy would collide with its original.
        if (other == ValidateRecord || !sample.InGroup(other, typeNr) ||
            !wholeNumber(other->GetValue(sample.testID), otherID) || otherID != id)
            continue;
        ValidInfo.InvalidClass = ValidateRecord;
        ValidInfo.IsValid = false;
        // The text is appended, so a heading that the caller has already put into the message is
        // kept.
        ValidInfo.ErrorMessage += MessageText(2805);
        return false;
    }
    return true;
}

namespace TK_Table_K1Samples_impl {
namespace {

bool imperial(const TKClass_FieldDef* field)
{
    return field->UnitConversion() && field->CurrentInputUnitSystem == tuc_imperial;
}

// Marks the record for update and reports the field, so that the caller learns which further
// fields have changed.
void store(TKClass_Record* record, qint32 field, const QString& text, TKClass_IDList* calculated)
{
    record->SetValue(field, text);
    record->SetRecordState(trst_update);
    if (calculated)
        calculated->AddNotExistingID(quint32(field));
}

} // namespace
} // namespace TK_Table_K1Samples_impl

void TK_TableK1_Recalculate(TKClass_Table& table, TKClass_Record* record, qint32 fieldIndex,
                            TKClass_IDList* calculatedFields)
{
    using namespace TK_Table_K1Samples_impl;
    TKClass_FieldDefs* fields = table.GetFieldDefs();
    // After this check fieldIndex is never negative, so the later comparison with zBeg cannot
    // match a missing INVZBEG, whose index is -1.
    if (!record || !fields || table.GetTableType() != 9 || fieldIndex < 0 || fieldIndex >= fields->Count())
        return;
    const TKClass_FieldDef* changed = fields->GetFieldDef(fieldIndex);
    const qint32 zBeg = fields->FindFieldIndex(QStringLiteral("INVZBEG"));
    const qint32 penetr = fields->FindFieldIndex(QStringLiteral("PENETR"));
    const qint32 invPen = fields->FindFieldIndex(QStringLiteral("INVPEN"));
    auto number = [&](qint32 field, double& value) {
        return field >= 0 && readNumber(record->GetValue(field), value);
    };
    auto penetrationRule = [&] {
        double begin = 0;
        double penetration = 0;
        if (invPen < 0 || !number(zBeg, begin) || !number(penetr, penetration))
            return;
        // In metric units the penetration counts in hundredths of the depth unit: begin 2.00 and
        // penetration 50 give 2.50. In imperial units both share one unit, so 2.00 and 1.50 give
        // 3.50.
        const double end = imperial(fields->GetFieldDef(invPen)) ? begin + penetration : begin + penetration / 100.0;
        store(record, invPen, FloatToStrFixedDot(end, 2), calculatedFields);
    };
    // One change runs at most one branch. PENETR and INVZBEG lead to INVPEN, while INVPEN leads
    // back to PENETR; since the stored field does not start another rule here, the two cannot
    // chase each other.
    if (table.Edit_FieldIsK1TestType(changed)) {
        const qint32 testID = fields->FindFieldIndex(QStringLiteral("INVNAME"));
        const QString id = table.Edit_GetK1TestID(record->GetValue(fieldIndex));
        if (testID >= 0 && !id.isEmpty())
            store(record, testID, id, calculatedFields);
    } else if (table.Edit_FieldIsK1PENETR(changed) ||
               (fieldIndex == zBeg && table.GetDescriptor().compare(QLatin1String("K1SAMPLE"), Qt::CaseInsensitive) == 0)) {
        penetrationRule();
    } else if (table.Edit_FieldIsK1INVPEN(changed)) {
        double begin = 0;
        double penetrationEnd = 0;
        if (penetr < 0 || !number(zBeg, begin) || !number(invPen, penetrationEnd))
            return;
        // Inverse of the penetration rule: begin 2.00 and end 2.50 give 0.50, stored as 50 in
        // metric units and as 0.5 in imperial units.
        const double depth = penetrationEnd - begin;
        store(record, penetr, FloatToStrDot(imperial(fields->GetFieldDef(penetr)) ? depth : depth * 100.0),
              calculatedFields);
    }
}
