// Operations on measurement tables: repeated samples, samples near a date, values below the
// detection limit, copies for calculations, interpretation and unit conversion, offsets as
// depths, input codes and a simple formula per record.
#include "tables/TK_Table.h"

#include "core/collections/TStringList.h"
#include "core/util/TKolvex_FormelTree.h"
#include "core/util/ValueFormats.h"
#include "db/commands/KDO_DateTimeTexts.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_MesValueExtension.h"
#include "tables/TK_TableData.h"

#include <QtCore/QHash>
#include <QtCore/QRegularExpression>

#include <cmath>
#include <cstring>

namespace TK_Table_Measurement_impl {
namespace {

// Looks the sample fields up once per operation, so the record loops work with indexes instead of
// searching by name. A field the table lacks stays at -1.
struct TMesFields {
    qint32 INVID = -1;
    qint32 SMPID = -1;
    qint32 SMPNAME = -1;
    qint32 SMPDATE = -1;
    qint32 SMPTIME = -1;

    explicit TMesFields(const TKClass_FieldDefs* fieldDefs)
        : INVID(fieldDefs->FindFieldIndex(QStringLiteral("INVID"))),
          SMPID(fieldDefs->FindFieldIndex(QStringLiteral("SMPID"))),
          SMPNAME(fieldDefs->FindFieldIndex(QStringLiteral("SMPNAME"))),
          SMPDATE(fieldDefs->FindFieldIndex(QStringLiteral("SMPDATE"))),
          SMPTIME(fieldDefs->FindFieldIndex(QStringLiteral("SMPTIME")))
    {
    }
};

// Turns the bit pattern into text, so two moments share a key just when their doubles are
// bit-identical; 1.0 becomes "3ff0000000000000". No rounding can merge neighbouring times or split
// equal ones.
QString DoubleKey(double value)
{
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return QString::number(bits, 16);
}

// A record text read as a number: "." or "," as separator, nothing else around it.
bool ReadNumber(const QString& text, double& value)
{
    QString number = text.trimmed();
    number.replace(u',', u'.');
    bool ok = false;
    value = number.toDouble(&ok);
    return ok && std::isfinite(value);
}

}  // namespace
}  // namespace TK_Table_Measurement_impl

// Groups records with the same date and time, and with the same SMPNAME when UseSmpName is set.
// AList receives the SMPIDs of a group joined by "|", with the first record's id in front;
// ANameList receives the matching caption at the same position. Moments that occur once appear in
// neither list.
void TKClass_Table::FindMultipleMesRecords(TStringList& AList, TStringList& ANameList, bool UseSmpName) const
{
    using namespace TK_Table_Measurement_impl;
    AList.Clear();
    ANameList.Clear();
    if (GetRecordCount() == 0)
        return;
    const TMesFields fields(GetFieldDefs());
    QHash<QString, const TKClass_Record*> firstByMoment;   // not owned
    QHash<QString, qsizetype> entryByOriginal;
    for (qsizetype i = 0; i < GetRecordCount(); ++i) {
        const TKClass_Record* record = GetRecord(i);
        const QString name = UseSmpName ? record->GetValue(fields.SMPNAME) : QString();
        // Without UseSmpName the name part is empty for all records, so samples with different
        // names at the same moment fall into one group.
        const QString moment = DoubleKey(record->GetValueDateTime(fields.SMPDATE, fields.SMPTIME)) + u'|' + name;
        const auto found = firstByMoment.constFind(moment);
        if (found == firstByMoment.constEnd()) {
            firstByMoment.insert(moment, record);
            continue;
        }
        const QString originalID = found.value()->GetValue(fields.SMPID);
        const QString id = record->GetValue(fields.SMPID);
        // The first repetition creates the entry and later ones extend it. Ids 11, 14 and 19 at
        // one moment first give "11|14" and then "11|14|19". The remembered position stays valid
        // because entries are appended and none is removed.
        const auto entry = entryByOriginal.constFind(originalID);
        if (entry != entryByOriginal.constEnd()) {
            AList.SetStrings(entry.value(), AList.Strings(entry.value()) + u'|' + id);
        } else {
            entryByOriginal.insert(originalID, AList.Add(originalID + u'|' + id));
            ANameList.Add(name + u' ' + record->GetValue(fields.SMPDATE) + u' ' + record->GetValue(fields.SMPTIME));
        }
    }
    // The size of a group is known only after all records have been read. It is the number of
    // separators plus one, so "11|14|19" adds "(3)" to its caption.
    for (qsizetype i = 0; i < ANameList.Count() && i < AList.Count(); ++i)
        ANameList.SetStrings(i, ANameList.Strings(i) + QStringLiteral("\t(") +
                                    QString::number(AList.Strings(i).count(u'|') + 1) + u')');
}

// Takes an entry built by FindMultipleMesRecords apart again and adds copies in the order of its
// ids. The table keeps its own records; an id that no longer exists adds nothing.
void TKClass_Table::GetMultipleMesRecords(const QString& ListEntry, TK_Kolvex* Records) const
{
    using namespace TK_Table_Measurement_impl;
    const TMesFields fields(GetFieldDefs());
    for (const QString& id : ListEntry.split(u'|')) {
        for (qsizetype i = 0; i < GetRecordCount(); ++i) {
            const TKClass_Record* record = GetRecord(i);
            if (record->GetValueView(fields.SMPID) == QStringView(id)) {
                Records->Insert(record->CreateCopy().release());
                break;
            }
        }
    }
}

// Expects the records in ascending date order, because the search stops as soon as the distance
// grows. With ADate 100, ASpan 5 and records at 97, 99 and 104 the distances are 3, 1 and 4, so
// the one at 99 is returned. The result points into the table and is not a copy; nullptr means
// that no date lies within the span.
TKClass_Record* TKClass_Table::FindNearestMesRecord(qint32 ASpan, double ADate) const
{
    using namespace TK_Table_Measurement_impl;
    const TMesFields fields(GetFieldDefs());
    TKClass_Record* last = nullptr;
    double lastDistance = 0;
    for (qsizetype i = 0; i < GetRecordCount(); ++i) {
        TKClass_Record* record = GetRecord(i);
        const double date = record->GetValueDate(fields.SMPDATE);
        if (date < ADate - ASpan || date > ADate + ASpan)
            continue;
        // Default rounding: halves to even.
        const double distance = std::nearbyint(std::fabs(date - ADate));
        // Distances up to half a day round to 0 and end the search at once.
        if (distance == 0)
            return record;
        // Equal distances do not stop the search, so of two records at 98 and 102 around 100 the
        // later one wins.
        if (last && distance > lastDistance)
            return last;
        last = record;
        lastDistance = distance;
    }
    return last;
}

// Finds the neighbours of a moment among the records of INVID, which must be in ascending order.
// The result is 0 for an empty table, 1 when nothing lies at or after the moment, 2 for an exact
// hit, 3 when the first record is already later, and 4 when the moment lies between two records.
// For records at 10 and 20, moment 5 gives 3, moment 15 gives 4 and moment 25 gives 1.
qint32 TKClass_Table::FindMesRecordsByDate(const QString& ATime, TKClass_Record* RecordBefore, const QString& INVID,
                                           TKClass_Record* RecordAfter, double ADate) const
{
    using namespace TK_Table_Measurement_impl;
    // Both targets are cleared first, so a side without a neighbour comes back empty instead of
    // holding data of an earlier call. With result 1 both are empty if no record belongs to INVID.
    RecordBefore->Clear();
    RecordAfter->Clear();
    if (GetRecordCount() == 0)
        return 0;
    const TMesFields fields(GetFieldDefs());
    const bool withTime = !ATime.isEmpty();
    // The searched moment and the record moments are built the same way. Without ATime both sides
    // leave the time out; otherwise a record of the same day could miss the exact hit.
    const double moment = withTime ? KDO_AddTimeText(ATime, ADate) : ADate;
    const auto momentOf = [&](const TKClass_Record* record) {
        return withTime ? record->GetValueDateTime(fields.SMPDATE, fields.SMPTIME) : record->GetValueDate(fields.SMPDATE);
    };
    bool first = true;
    for (qsizetype i = 0; i < GetRecordCount(); ++i) {
        const TKClass_Record* record = GetRecord(i);
        if (record->GetValueView(fields.INVID) != QStringView(INVID))
            continue;
        const double recordMoment = momentOf(record);
        if (first && recordMoment > moment) {
            RecordAfter->AssignClass(record);
            return 3;
        }
        first = false;
        if (recordMoment < moment) {
            // Overwritten by each earlier record, so the last one before the moment remains.
            RecordBefore->AssignClass(record);
        } else if (recordMoment == moment) {
            RecordBefore->AssignClass(record);
            RecordAfter->AssignClass(record);
            // On an exact hit both targets hold the same record.
            return 2;
        } else {
            RecordAfter->AssignClass(record);
            return 4;
        }
    }
    return 1;
}

void TKClass_Table::SetMesUnderLimitForExport()
{
    for (qsizetype i = 0; i < GetRecordCount(); ++i) {
        TMEMClass_RecordValues& values = GetRecord(i)->MEMValues();
        for (qsizetype p = 0; p < values.Count(); ++p) {
            const TMEMClass_MesValueExtension* extension = values.ExtensionAt(p);
            if (!extension || !extension->HasBelowChar())
                continue;
            const QString value = values.ValueAt(p);
            // Values flagged as below the limit are exported with a leading minus, so 0.5 becomes
            // "-0.5". The test for an existing minus makes a second call harmless: the sign is not
            // doubled.
            if (!value.startsWith(u'-'))
                values.SetValueAt(p, QString(u'-' + value));
        }
    }
}

void TKClass_Table::PrepareDataForCalulation(const TKClass_Table* SourceTable, const TStringList* INVIDList,
                                             const TStringList& Selectors, const QString& LocationINVID)
{
    // Comes first because it fills this table from the source; the steps after it work on this
    // table's definitions and records.
    AssignClass(SourceTable);
    GetFieldDefs()->SetIsNegativeAllowed();
    // A null INVIDList means that all records stay, and LocationINVID then plays no part.
    if (INVIDList)
        RemoveRecordsNotInINVIDList(INVIDList, LocationINVID);
    for (qsizetype i = 0; i < Selectors.Count(); ++i)
        TryMakeSelection(Selectors.Strings(i), u'%', u'_');
}

void TKClass_Table::PrepareDataForCalulation(const TKClass_Table* SourceTable, const TStringList& Selectors)
{
    PrepareDataForCalulation(SourceTable, nullptr, Selectors, QString());
}

void TKClass_Table::MakeInterpretationAndUnitConvert(TSVO_InterpretationTypes WhatToDo, qint32 ConversionType)
{
    const TKClass_FieldDefs* fieldDefs = GetFieldDefs();
    for (qsizetype i = 0; i < GetRecordCount(); ++i)
        GetRecord(i)->MakeInterpretationAndUnitConvert(fieldDefs, WhatToDo, ConversionType);
}

void TKClass_Table::MakeMesLoadInterpretationAndUnitConvert(TMESLoadOptions WhatToDo, qint32 ConversionType)
{
    // With neither interpretation requested and conversion type 0 no record would change, so the
    // loop is skipped.
    if (!WhatToDo.testFlag(mlopt_InterpreteNumeric) && !WhatToDo.testFlag(mlopt_InterpreteText) && ConversionType == 0)
        return;
    const TKClass_FieldDefs* fieldDefs = GetFieldDefs();
    for (qsizetype i = 0; i < GetRecordCount(); ++i)
        GetRecord(i)->MakeMesLoadInterpretationAndUnitConvert(fieldDefs, WhatToDo, ConversionType);
}

// Works field by field because the source and target units belong to the field definition. They
// are fetched once and then applied to the field's value in all records.
void TKClass_Table::UnitConvert(TUnitType UnitType, qint32 ConversionType)
{
    const TKClass_FieldDefs* fieldDefs = GetFieldDefs();
    for (qint32 f = 0; f < qint32(fieldDefs->Count()); ++f) {
        const TKClass_FieldDef* field = fieldDefs->GetFieldDef(f);
        if (!field || !field->GetOptionBit(TKClass_FieldDef::OptUnitConversion))
            continue;
        qint32 metricVor = 0;
        qint32 metricNach = 0;
        qint32 imperialVor = 0;
        qint32 imperialNach = 0;
        field->GetDynamicUnit(UnitType, metricVor, metricNach, imperialVor, imperialNach);
        const QString unit = field->Field_Unit();
        for (qsizetype i = 0; i < GetRecordCount(); ++i) {
            TKClass_Record* record = GetRecord(i);
            double value = record->GetValueReal(f);
            // Values that are practically zero keep their stored text and are not rewritten.
            if (std::fabs(value) <= 1E-12)
                continue;
            // The record is written back just when a conversion took place, so unconverted values
            // keep their original formatting.
            if (ConvertUnitValue(value, unit, metricNach, imperialNach, ConversionType))
                record->SetValue(f, RecordGeneralFloatText(value));
        }
    }
}

// Replaces offsets by absolute depths: offset 50 at a begin of 3 gives 50 / 100 + 3 = 3.5, and
// with ImperialUnit offset 6 gives 6 / 12 + 3 = 3.5. The result overwrites the offset field, so
// this may run once per loaded table; a second run would read 3.5 as an offset.
void TKClass_Table::ReCalculateOffsets(qint32 ZBegField, bool DoSort, bool ImperialUnit)
{
    const qint32 offsetField = GetFieldDefs()->FindFieldIndex(QStringLiteral("___:%BEG+OFF"));
    if (offsetField < 0)
        return;
    const double divisor = ImperialUnit ? 12.0 : 100.0;
    for (qsizetype i = 0; i < GetRecordCount(); ++i) {
        TKClass_Record* record = GetRecord(i);
        const double depth = record->GetValueReal(offsetField) / divisor + record->GetValueReal(ZBegField);
        record->SetValueReal(offsetField, 2, depth);
    }
    // Sorting has to wait until all records hold depths, since offsets from different begins are
    // not comparable.
    if (DoSort)
        SortByField(offsetField, -1, false);
}

void TKClass_Table::RecodeInputCodes()
{
    if (!GetFieldDefs()->HasRecodeDictionaries())
        return;
    const TKClass_TableStructure* structure = GetTableStructure();
    for (qsizetype i = 0; i < GetRecordCount(); ++i) {
        TKClass_Record* record = GetRecord(i);
        // Restricted to records marked for update; those in any other state keep their codes as
        // they are.
        if (record->RecordState() == trst_update)
            record->RecodeInputCodes(structure);
    }
}

// Replaces the field's value in the records by the result of the formula. With "$PARAM$*2" a
// stored "1,5" is read as 1.5 and becomes 3. The formula is built once, and after that just the
// operand changes.
void TKClass_Table::CalculateSimpleParamFormel(const QString& Formel, qint32 FieldIndex)
{
    using namespace TK_Table_Measurement_impl;
    if (Formel.isEmpty())
        return;
    // The record's value is bound as a number operand, never pasted into the formula.
    QString expression = Formel;
    expression.replace(QStringLiteral("$PARAM$"), TKolvex_FormelTree::OperandToken(0), Qt::CaseInsensitive);
    TKOwned<TKolvex_FormelTree> tree = TK_Kolvex::CreateRoot<TKolvex_FormelTree>();
    tree->SetOperandTypes({NumType});
    tree->SetExpression(expression);
    // A formula that does not build, or whose result is not a number, ends the method before any
    // record is touched.
    if (tree->BuildError() != 0 || tree->ExpressionType() != NumType)
        return;
    for (qsizetype i = 0; i < GetRecordCount(); ++i) {
        TKClass_Record* record = GetRecord(i);
        double value = 0;
        // Texts that are not plain numbers, such as "<0,5" or an empty value, are skipped and stay
        // unchanged.
        if (!ReadNumber(record->GetValue(FieldIndex), value))
            continue;
        tree->SetOperandNumber(0, value);
        tree->Calculate();
        // A calculation error or an infinite result, as a division by zero may give, leaves the
        // old value in place.
        if (tree->CalcError() == 0 && std::isfinite(tree->ResultVal()))
            record->SetValue(FieldIndex, RecordGeneralFloatText(tree->ResultVal()));
    }
}
