// STORED FORMAT: a change here needs a round-trip test.
#include "tables/TK_FieldDefs.h"

#include "core/collections/KolvexConstants.h"
#include "core/collections/TStringList.h"
#include "core/legacy/KL3_LocTypes.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexTree.h"
#include "core/util/TextUtils.h"
#include "db/commands/KDO_CommandObjects.h"
#include "tables/KolvexTableServices.h"

#include <algorithm>

namespace TK_FieldDefs_impl {
namespace {

// Message numbers. Where the text is quoted, the arguments must be passed in the order of its
// placeholders.
constexpr quint16 kMsgDataFields = 1119;
constexpr quint16 kMsgHistory = 5841;
constexpr quint16 kMsgSampleDate = 1944;
constexpr quint16 kMsgSampleTime = 1945;
constexpr quint16 kMsgUsername = 3001;
constexpr quint16 kMsgProjectID = 2126;
constexpr quint16 kMsgTooFewColumns = 1887;     // "The table contains only %d of the necessary %d columns."
constexpr quint16 kMsgColumnNotFound = 1888;    // "Column %d with the name %s not found. (found: %s)"
constexpr quint16 kMsgDataTypeNot = 1916;       // "The data type for field %s is not %s."
constexpr quint16 kMsgDimension = 1917;         // "The field dimension %s must be %d,%d."
constexpr quint16 kMsgOptional = 1918;          // "The optional parameter of the %s field must be %d."
constexpr quint16 kMsgStructureNotLoaded = 1901; // "The structure definition %s from the table %s could not be loaded."

// Unlike QString's ==, this ignores case. Descriptors, long names and dictionary names are
// compared through it as well.
bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The part after the first ":", the whole name without one.
QString afterColon(const QString& name)
{
    // Only the first colon splits: "A:B:C" gives "B:C".
    const qsizetype colon = name.indexOf(u':');
    return colon < 0 ? name : name.mid(colon + 1);
}

} // namespace
} // namespace TK_FieldDefs_impl

// ---------------------------------------------------------------------------------------------
// Schema

void TKClass_FieldDefs::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_FieldDef>());
}

QString TKClass_FieldDefs::UserClassName() const
{
    return MessageText(TK_FieldDefs_impl::kMsgDataFields);
}

qint32 TKClass_FieldDefs::ClassImageIndex() const
{
    return 132;
}

void TKClass_FieldDefs::GetCollectionClassInfo(TCollectionOptions& options) const
{
    // The base class fills the options first; the lines below then override its values.
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_FieldDef>();
    options.CollectionFrameOption = tcfb_SpecialButtonSet;
    options.CollectionFrameButton = TCollectionFrameButtons(tcfbtn_Up) | tcfbtn_Down;
    options.MinItemCount = 0;
}

// Does not check the index itself. Loops in this class treat a null result as an entry to skip.
TKClass_FieldDef* TKClass_FieldDefs::GetFieldDef(qsizetype index) const
{
    return ObjectAs<TKClass_FieldDef>(CollectionItemClass(index));
}

// For indexes that come from a caller: one outside 0 to Count() - 1 raises a list index error
// instead of reaching the collection.
TKClass_FieldDef* TKClass_FieldDefs::CheckedFieldDef(qsizetype index) const
{
    if (index < 0 || index >= Count())
        RaiseListIndexError(index);
    return GetFieldDef(index);
}

// A negative insertIndex appends, any other inserts at that position. The new field is part of the
// collection from the start, before its properties are set.
TKClass_FieldDef* TKClass_FieldDefs::NewFieldDef(qsizetype insertIndex)
{
    TK_Kolvex* item = insertIndex < 0 ? AddClassToCollection(TK_KolvexClass::Of<TKClass_FieldDef>())
                                      : InsertClassToCollection(insertIndex, TK_KolvexClass::Of<TKClass_FieldDef>());
    return static_cast<TKClass_FieldDef*>(item);
}

// Shared by the Delete methods and MES_RemoveUnselected. Entries without a field are kept, and
// Field_Cnt is not renumbered.
void TKClass_FieldDefs::RemoveFieldsIf(const std::function<bool(const TKClass_FieldDef&)>& test)
{
    // Runs backwards, because freeing an entry moves the later ones down and a forward loop would
    // skip the next one.
    for (qsizetype i = Count() - 1; i >= 0; --i) {
        const TKClass_FieldDef* field = GetFieldDef(i);
        if (field && test(*field))
            AtFree(i);
    }
    // Needed after removals so that the sort ids follow the remaining order again.
    SetSortIDsByOrder();
}

// ---------------------------------------------------------------------------------------------
// Conversion with the database layer

void TKClass_FieldDefs::AssignToDFTabDef(TKDO_DF_TabDef& destination) const
{
    destination.FreeAll();
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_FieldDef* field = GetFieldDef(i);
        // A skipped entry leaves no gap in destination, so positions after it no longer match this
        // list.
        if (!field)
            continue;
        destination.Add(new TKDO_DF_FldEntry(field->Field_Name(), field->Field_TypeC(), field->Field_Len(),
                                             field->Field_Dec(), field->Field_Opt(), field->PhysicalDataType,
                                             field->PhysicalIndex));
    }
}

void TKClass_FieldDefs::AppendFieldsFromDFTabDef(const TKDO_DF_TabDef& dfTabDef)
{
    // Entries up to the current Count() are taken as already present, by position and without
    // comparing names. With 3 fields here and 5 entries there, entries 3 and 4 are added with
    // counters 4 and 5.
    for (qsizetype i = Count(); i < dfTabDef.Count(); ++i) {
        const TKDO_DF_FldEntry* entry = dfTabDef.Field(i);
        TKClass_FieldDef* field = NewFieldDef();
        field->SetField_Name(entry->FldName);
        // The database entry brings no long name here, so the field name serves for both.
        field->SetField_Long(entry->FldName);
        field->SetField_Type(QString(entry->FldType));
        field->SetField_Len(entry->FldUnits1);
        field->SetField_Dec(entry->FldUnits2);
        field->SetField_Opt(entry->FldOpt);
        field->SetField_Cnt(static_cast<quint16>(i + 1));
        field->PhysicalDataType = static_cast<TFieldType>(entry->FldBDETyp);
        field->PhysicalIndex = entry->PhysIndex;
    }
}

void TKClass_FieldDefs::GetPhysDataTypesFromDFTabDef(const TKDO_DF_TabDef& dfTabDef)
{
    // Fields and entries are paired by position, so a shorter table definition is refused before
    // anything is changed. Extra entries at its end are ignored.
    if (dfTabDef.Count() < Count())
        RaiseListIndexError(dfTabDef.Count());
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_FieldDef* field = GetFieldDef(i);
        const TKDO_DF_FldEntry* entry = dfTabDef.Field(i);
        if (!field)
            continue;
        field->PhysicalDataType = static_cast<TFieldType>(entry->FldBDETyp);
        field->PhysicalIndex = entry->PhysIndex;
        // Only text fields take over the physical length, with a reported 255 stored as 254. Other
        // types keep the length of their definition.
        if (field->Field_TypeC() == u'C')
            field->SetField_Len(entry->FldUnits1 == 255 ? 254 : entry->FldUnits1);
    }
}

void TKClass_FieldDefs::AssignFromReadCommand(const TKDO_DF_ReadCommand& dfReadCommand, const QString& tableName,
                                              const QString& strDesc)
{
    // The old fields are freed first, so after a failure the list holds the rows read so far, not
    // its former content.
    try {
        FreeAll();
        const TKDO_DF_DataRecords& records = *dfReadCommand.DataRecords;
        for (qsizetype i = 0; i < records.Count(); ++i) {
            const TKDO_DF_DataRecord* record = records.Record(i);
            // Value 0 of a record names the structure it belongs to. Rows of other structures are
            // passed over, and the fields keep the order of the records.
            if (!TK_FieldDefs_impl::sameName(record->GetStringValue(0), strDesc))
                continue;
            // Appended first: a rejected row stays in the list with what it read.
            NewFieldDef()->SetFromDFRecord(*record);
        }
    } catch (const std::exception& e) {
        // Adds the structure and table name to the error; their order follows the placeholders of
        // message 1901.
        ReraiseWithMessage(e, 2, TK_FieldDefs_impl::kMsgStructureNotLoaded, {strDesc, tableName});
    }
}

// A null strEntries still empties the list.
void TKClass_FieldDefs::SetToGC(const TLTO_StrEntrys* strEntries)
{
    FreeAll();
    for (qsizetype i = 0; strEntries && i < strEntries->Count(); ++i)
        NewFieldDef()->SetToGC(strEntries->Item(i));
}

// ---------------------------------------------------------------------------------------------
// Layouts

void TKClass_FieldDefs::PrepareForHistory(const TKClass_FieldDefs* source)
{
    using namespace TK_FieldDefs_impl;
    AssignClass(source);
    // Must come before the history columns are inserted, so that only the fields taken from source
    // lose their unique index and HISID keeps its option value.
    RemoveUniqueIndexes();
    const QString history = MessageText(kMsgHistory);
    struct THisDef {
        const char16_t* Name;
        const char16_t* Type;
        quint8 Len;
        quint32 Opt;
        QString Long;
    };
    const THisDef hisDefs[] = {
        {u"HISID", u"N", 10, 3, history + QStringLiteral(": ID")},
        {u"HISDATE", u"D", 8, 0, history + QStringLiteral(": ") + MessageText(kMsgSampleDate)},
        {u"HISTIME", u"C", 5, 0, history + QStringLiteral(": ") + MessageText(kMsgSampleTime)},
        {u"DB_USER", u"C", 30, 0, history + QStringLiteral(": ") + MessageText(kMsgUsername)},
    };
    qsizetype index = 0;
    for (const THisDef& def : hisDefs) {
        // The rising index puts the four columns at positions 0 to 3 in table order, ahead of all
        // fields from source.
        TKClass_FieldDef* field = NewFieldDef(index++);
        field->SetField_Name(QString::fromUtf16(def.Name));
        field->SetField_Type(QString::fromUtf16(def.Type));
        field->SetField_Len(def.Len);
        field->SetField_Opt(def.Opt);
        field->SetField_Long(def.Long);
    }
    // The source fields moved back by four and the new ones have no counter yet; the first source
    // field now gets 5.
    RenumberFieldCnt();
}

// Does not look for an existing PRJ_ID, so a second call inserts a second one.
void TKClass_FieldDefs::AddFieldPrjID()
{
    TKClass_FieldDef* field = NewFieldDef(0);
    field->SetField_Name(QStringLiteral("PRJ_ID"));
    field->SetField_Type(QStringLiteral("C"));
    field->SetField_Len(6);
    field->SetField_Cnt(1);
    field->SetField_Opt(1);
    field->SetField_Long(MessageText(TK_FieldDefs_impl::kMsgProjectID));
    // Moves the counters of the former fields up by one; the new field stays at 1.
    RenumberFieldCnt();
}

// Removes PRJ_ID only from the first position, where AddFieldPrjID puts it. An empty list raises a
// list index error.
void TKClass_FieldDefs::RemoveFieldPrjID()
{
    const TKClass_FieldDef* first = CheckedFieldDef(0);
    if (!first || !first->IsField(QStringLiteral("PRJ_ID")))
        return;
    AtFree(0);
    SetSortIDsByOrder();
    // Closes the gap in the counters that the removed first field leaves.
    RenumberFieldCnt();
}

// Appends FLD1 to FLD255 behind existing fields, each 254 characters long. Their counter is 0, so
// FldCntOK fails until RenumberFieldCnt has run.
void TKClass_FieldDefs::AddStringFields()
{
    for (int i = 1; i <= 255; ++i) {
        const QString name = QStringLiteral("FLD") + QString::number(i);
        AddField(name, QStringLiteral("C"), 254, 0, name);
    }
}

void TKClass_FieldDefs::SetDateFieldDefToString()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_FieldDef* field = GetFieldDef(i);
        // Only the type letter changes; the length stays that of the date field.
        if (field && (field->FieldTypeType() == kolvft_Date || field->FieldTypeType() == kolvft_TimeStamp))
            field->SetField_Type(QStringLiteral("C"));
    }
}

// The fixed counters 9 to 12 fit a list that already has eight fields. Nothing prevents a second
// set, so callers can ask HasExtendPrMgr_QuarnE first.
void TKClass_FieldDefs::ExtendPrMgr_QuarnE()
{
    AddField(QStringLiteral("PRJ_REPORT"), QStringLiteral("C"), 30, 0, 9, 0, QStringLiteral("PRJ_REPORT"));
    AddField(QStringLiteral("PRJ_TITLE"), QStringLiteral("C"), 80, 0, 10, 0, QStringLiteral("PRJ_TITLE"));
    AddField(QStringLiteral("PRJ_CLIENT"), QStringLiteral("C"), 80, 0, 11, 0, QStringLiteral("PRJ_CLIENT"));
    AddField(QStringLiteral("PRJ_GEOPOS"), QStringLiteral("C"), 10, 0, 12, 0, QStringLiteral("PRJ_GEOPOS"));
}

// Looks only for the last of the four added fields and takes it as a sign for the whole set.
bool TKClass_FieldDefs::HasExtendPrMgr_QuarnE() const
{
    return HasField(QStringLiteral("PRJ_GEOPOS"));
}

// ---------------------------------------------------------------------------------------------
// SQL text

void TKClass_FieldDefs::GetSQLFieldList(qint32 startField, qint32 endField, TStringList& sql) const
{
    // Both ends are included. Fields A and B give the four lines "(", "A,", "B" and ")". An index
    // outside the list raises an error after the earlier lines have already been added.
    sql.Add(QStringLiteral("("));
    for (qint32 i = startField; i <= endField; ++i) {
        const QString name = CheckedFieldDef(i)->Field_Name();
        sql.Add(i < endField ? name + u',' : name);
    }
    sql.Add(QStringLiteral(")"));
}

// Both ends are included, and names are joined on one line. With table name "T", fields A and B
// give "T.A, T.B". A start behind the end gives an empty text.
QString TKClass_FieldDefs::GetSQLFieldList(qint32 startField, qint32 endField, const QString& optionalTabName) const
{
    QStringList names;
    for (qint32 i = startField; i <= endField; ++i) {
        const QString name = CheckedFieldDef(i)->Field_Name();
        names.append(optionalTabName.isEmpty() ? name : optionalTabName + u'.' + name);
    }
    return names.join(QStringLiteral(", "));
}

// Always covers the whole list. Placeholders count from zero, matching the field index: with both
// flags the first line is "A=:P0,". With neither flag the result is the same as with names alone.
QString TKClass_FieldDefs::SQL_FieldList(bool withNames, bool withPlaceHolder) const
{
    QStringList lines;
    for (qsizetype i = 0; i < Count(); ++i) {
        const QString name = GetFieldName(static_cast<qint32>(i));
        const QString placeHolder = QStringLiteral(":P") + QString::number(i);
        QString line;
        if (withNames && withPlaceHolder)
            line = name + u'=' + placeHolder;
        else if (withPlaceHolder)
            line = placeHolder;
        else
            line = name;
        // The last line gets no comma, so the text can be put straight into a statement.
        if (i + 1 < Count())
            line += u',';
        lines.append(line);
    }
    return lines.join(QStringLiteral("\r\n"));
}

// ---------------------------------------------------------------------------------------------
// Finding

qint32 TKClass_FieldDefs::FindFieldIndex(const QString& fieldName) const
{
    // The first match wins, so a second field of the same name cannot be reached by name. Most
    // name-based methods of this class rest on this search.
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_FieldDef* field = GetFieldDef(i);
        if (field && field->IsField(fieldName))
            return static_cast<qint32>(i);
    }
    return -1;
}

TKClass_FieldDef* TKClass_FieldDefs::FindFieldDef(const QString& fieldName) const
{
    qint32 index = -1;
    return FindFieldDef(fieldName, index);
}

// fldIndex is always written, to -1 when nothing is found.
TKClass_FieldDef* TKClass_FieldDefs::FindFieldDef(const QString& fieldName, qint32& fldIndex) const
{
    fldIndex = FindFieldIndex(fieldName);
    return fldIndex < 0 ? nullptr : GetFieldDef(fldIndex);
}

bool TKClass_FieldDefs::HasField(const QString& fieldName) const
{
    return FindFieldIndex(fieldName) >= 0;
}

// One hit is enough; it does not require all names. An empty list gives false.
bool TKClass_FieldDefs::HasField(const TStringList& fields) const
{
    for (qsizetype i = 0; i < fields.Count(); ++i) {
        if (HasField(fields.Strings(i)))
            return true;
    }
    return false;
}

// Removes the first match only; an unknown name changes nothing.
void TKClass_FieldDefs::RemoveField(const QString& fieldName)
{
    if (TKClass_FieldDef* field = FindFieldDef(fieldName))
        FreeCollectionItem(field);
}

// Ignores a prefix on the stored name but not on the one searched for: "INVID" finds
// "SAMPLES:INVID" as well as plain "INVID". The first hit wins, whatever its prefix.
qint32 TKClass_FieldDefs::FindTableFieldIndex(const QString& fieldName) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_FieldDef* field = GetFieldDef(i);
        if (field && TK_FieldDefs_impl::sameName(TK_FieldDefs_impl::afterColon(field->Field_Name()), fieldName))
            return static_cast<qint32>(i);
    }
    return -1;
}

qint32 TKClass_FieldDefs::FindAnyFieldIndex(const QString& fieldName) const
{
    // The full name is tried over the whole list first, so an exact match near the end beats a
    // dotted one near the start.
    const qint32 index = FindFieldIndex(fieldName);
    if (index >= 0)
        return index;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_FieldDef* field = GetFieldDef(i);
        if (!field)
            continue;
        const QString name = field->Field_Name();
        const qsizetype dot = name.indexOf(u'.');
        // Only the first dot splits: "T.INVID" is found by "INVID". A name without a dot yields an
        // empty text here, as it was already compared in full above.
        const QString afterDot = dot < 0 ? QString() : name.mid(dot + 1);
        if (TK_FieldDefs_impl::sameName(afterDot, fieldName))
            return static_cast<qint32>(i);
    }
    return -1;
}

// Zero stands for "no id yet", so searching for 0 returns the first field without one.
TKClass_FieldDef* TKClass_FieldDefs::FindFieldDefByParamId(quint32 paramId) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_FieldDef* field = GetFieldDef(i);
        if (field && field->Param_ID() == paramId)
            return field;
    }
    return nullptr;
}

TKClass_FieldDef* TKClass_FieldDefs::FindFieldDefLong(const QString& fieldLong) const
{
    const qint32 index = FindFieldIndexLong(fieldLong);
    return index < 0 ? nullptr : GetFieldDef(index);
}

qint32 TKClass_FieldDefs::FindFieldIndexLong(const QString& fieldLong) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_FieldDef* field = GetFieldDef(i);
        if (field && TK_FieldDefs_impl::sameName(field->Field_Long(), fieldLong))
            return static_cast<qint32>(i);
    }
    return -1;
}

// Finds a column although its unit in brackets has changed: "Depth [ft]" can find "Depth [m]".
// This looser match applies only to fields with unit conversion; others need the complete long
// name.
TKClass_FieldDef* TKClass_FieldDefs::FindFieldLongDynUnits(const QString& fieldLong) const
{
    const QString wanted = StrBeforeTab(fieldLong, u'[');
    // Both tests run in the same pass, so an earlier match without the unit beats a later exact
    // one.
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_FieldDef* field = GetFieldDef(i);
        if (!field)
            continue;
        if (TK_FieldDefs_impl::sameName(field->Field_Long(), fieldLong))
            return field;
        if (field->UnitConversion() && TK_FieldDefs_impl::sameName(StrBeforeTab(field->Field_Long(), u'['), wanted))
            return field;
    }
    return nullptr;
}

QString TKClass_FieldDefs::GetFieldName(qint32 fieldIndex) const
{
    const TKClass_FieldDef* field = GetFieldDef(fieldIndex);
    return field ? field->Field_Name() : QString();
}

QString TKClass_FieldDefs::GetFieldLongName(qint32 fieldIndex) const
{
    const TKClass_FieldDef* field = GetFieldDef(fieldIndex);
    return field ? field->Field_Long() : QString();
}

QString TKClass_FieldDefs::GetFieldDictionaryDesc(const QString& fieldName) const
{
    const TKClass_FieldDef* field = FindFieldDef(fieldName);
    return field ? field->Field_Dic() : QString();
}

QString TKClass_FieldDefs::GetFieldDictionaryDesc(qint32 fieldIndex) const
{
    const TKClass_FieldDef* field = GetFieldDef(fieldIndex);
    return field ? field->Field_Dic() : QString();
}

bool TKClass_FieldDefs::HasDictionaryDesc(const QString& descriptor) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_FieldDef* field = GetFieldDef(i);
        if (field && TK_FieldDefs_impl::sameName(field->Field_Dic(), descriptor))
            return true;
    }
    return false;
}

void TKClass_FieldDefs::GetDisplayUnits(qint32 fieldIndex, qint32& vor, qint32& nach,
                                        TFormatNumberOptions& formatNumberOptions) const
{
    const TKClass_FieldDef* field = GetFieldDef(fieldIndex);
    // Without a field the display falls back to two decimals, which GetDisplayDecimals then
    // returns too.
    if (!field) {
        vor = 0;
        nach = 2;
        formatNumberOptions = 0;
        return;
    }
    field->GetDisplayUnits(vor, nach, formatNumberOptions);
}

void TKClass_FieldDefs::GetDisplayUnits(qint32 fieldIndex, qint32& vor, qint32& nach) const
{
    TFormatNumberOptions options = 0;
    GetDisplayUnits(fieldIndex, vor, nach, options);
}

qint32 TKClass_FieldDefs::GetDisplayDecimals(qint32 fieldIndex) const
{
    qint32 vor = 0;
    qint32 nach = 0;
    GetDisplayUnits(fieldIndex, vor, nach);
    return nach;
}

qint32 TKClass_FieldDefs::GetFirstPrimarySignField() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_FieldDef* field = GetFieldDef(i);
        if (field && field->UseForSign(1))
            return static_cast<qint32>(i);
    }
    return -1;
}

// Searches from the end, so with several flagged fields the rightmost one counts.
qint32 TKClass_FieldDefs::GetLastFixedCol() const
{
    for (qsizetype i = Count() - 1; i >= 0; --i) {
        const TKClass_FieldDef* field = GetFieldDef(i);
        if (field && field->IsLastFixedCol())
            return static_cast<qint32>(i);
    }
    return -1;
}

void TKClass_FieldDefs::RemoveFixedColFlags()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TKClass_FieldDef* field = GetFieldDef(i))
            field->SetIsLastFixedCol(false);
    }
}

QString TKClass_FieldDefs::GetOffsetFieldName() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_FieldDef* field = GetFieldDef(i);
        if (field && field->IsMesParamOffset())
            return field->Field_Name();
    }
    return {};
}

// Compares count, order and names only; types and lengths may differ. Use CompareFieldDefs when
// these matter.
bool TKClass_FieldDefs::HasSameFields(const TKClass_FieldDefs* compareFields) const
{
    if (!compareFields || compareFields->Count() != Count())
        return false;
    for (qsizetype i = 0; i < Count(); ++i) {
        if (!TK_FieldDefs_impl::sameName(GetFieldName(static_cast<qint32>(i)),
                                         compareFields->GetFieldName(static_cast<qint32>(i))))
            return false;
    }
    return true;
}

// The offset column is preferred only when hasOffsets is set. If it is absent, INVZEND is still
// tried, so -1 means that neither was usable.
qint32 TKClass_FieldDefs::SAMPLES_GetBestZEndField(bool hasOffsets) const
{
    if (hasOffsets) {
        const qint32 index = FindFieldIndex(QStringLiteral("___:%BEG+OFF"));
        if (index >= 0)
            return index;
    }
    return FindFieldIndex(QStringLiteral("INVZEND"));
}

// Any value outside the list becomes the last index. With five fields 2 stays 2, while -1 and 9
// become 4; an empty list gives -1.
qint32 TKClass_FieldDefs::CheckMaxField(qint32 maxField) const
{
    const auto last = static_cast<qint32>(Count() - 1);
    return maxField >= 0 && maxField <= last ? maxField : last;
}

// A name ending in 1 stands for a series of up to nine fields whose lengths are added. With MEMO1
// and MEMO2 of 254 and MEMO4 of 100, "MEMO1" gives 608; the missing MEMO3 adds nothing and does
// not end the search. Other names give their own length, or 0 if unknown.
qint32 TKClass_FieldDefs::JoinedMemoLength(const QString& fieldName) const
{
    if (fieldName.isEmpty())
        return 0;
    if (!fieldName.endsWith(u'1')) {
        const TKClass_FieldDef* field = FindFieldDef(fieldName);
        return field ? field->Field_Len() : 0;
    }
    const QString stem = fieldName.chopped(1);
    qint32 length = 0;
    for (int n = 1; n <= 9; ++n) {
        if (const TKClass_FieldDef* field = FindFieldDef(stem + QString::number(n)))
            length += field->Field_Len();
    }
    return length;
}

// ---------------------------------------------------------------------------------------------
// Name lists

void TKClass_FieldDefs::GetDescriptorList(TStringList& list) const
{
    // An entry without a field adds an empty text, so one line is added per index.
    for (qsizetype i = 0; i < Count(); ++i)
        list.Add(GetFieldName(static_cast<qint32>(i)));
}

// startField and endField are inclusive; a negative start means the first field, a negative or too
// large end the last. Formats ending in Number keep only type N, and eflf_longshortDict only
// dictionary fields. New lines are added to what the list already holds.
void TKClass_FieldDefs::GetFieldNames(TStringList& list, TFieldListFormat listFormat, const QString& tabDescPrefix,
                                      QChar longShortDelChar, QChar prefixDelChar, qint32 startField,
                                      qint32 endField) const
{
    const auto last = static_cast<qint32>(Count() - 1);
    const qint32 from = startField < 0 ? 0 : startField;
    const qint32 to = endField < 0 || endField > last ? last : endField;
    // The delimiter is added only together with a prefix. Prefix "T" with '.' turns field A into
    // "T.A", which in eflf_longshort with a blank becomes "Alpha [T.A]" for the long name Alpha.
    const QString prefix = tabDescPrefix.isEmpty() ? QString() : tabDescPrefix + prefixDelChar;
    list.BeginUpdate();
    for (qint32 i = from; i <= to; ++i) {
        TKClass_FieldDef* field = GetFieldDef(i);
        if (!field)
            continue;
        const bool number = field->Field_Type() == u"N";
        const QString shortPart = prefix + field->Field_Name();
        const QString longPart = field->Field_LongDisplay();
        QString entry;
        switch (listFormat) {
        case eflf_short:
            entry = shortPart;
            break;
        case eflf_shortDollar:
            entry = u'$' + shortPart + u'$';
            break;
        case eflf_shortlong:
            entry = shortPart + longShortDelChar + u'[' + longPart + u']';
            break;
        case eflf_shortNumber:
            if (!number)
                continue;
            entry = shortPart;
            break;
        case eflf_long:
            entry = longPart;
            break;
        case eflf_longNumber:
            if (!number)
                continue;
            entry = longPart;
            break;
        case eflf_longshortDict:
            if (!field->IsDicField())
                continue;
            entry = longPart + longShortDelChar + u'[' + shortPart + u']';
            break;
        case eflf_longshortNumber:
            if (!number)
                continue;
            entry = longPart + longShortDelChar + u'[' + shortPart + u']';
            break;
        case eflf_longshort:
        default:
            entry = longPart + longShortDelChar + u'[' + shortPart + u']';
            break;
        }
        // Each line carries a pointer to the field in this collection, so it must not be used
        // after that field has been freed.
        list.AddObject(entry, field);
    }
    list.EndUpdate();
}

void TKClass_FieldDefs::GetFieldNames(TStringList& list, TFieldListFormat listFormat, qint32 startField) const
{
    GetFieldNames(list, listFormat, QString(), u' ', u'.', startField, -1);
}

void TKClass_FieldDefs::GetFieldNames(TStringList& list, TFieldListFormat listFormat) const
{
    GetFieldNames(list, listFormat, -1);
}

// Writes one "NAME,value" line for each field that has the property, and skips the rest.
void TKClass_FieldDefs::GetFieldNamesByProperty(TStringList& list, const QString& property) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_FieldDef* field = GetFieldDef(i);
        if (field && field->HasProperty(property))
            list.Add(field->Field_Name() + u',' + field->GetProperty(property));
    }
}

void TKClass_FieldDefs::AddFieldNamesToTree(TKClass_KolvexTree* tree, TKClass_KolvexTreeNode* parentNode,
                                            TLTO_BuildTVOptions buildTVOptions, const QString& prefix) const
{
    if (!tree)
        return;
    TStringList entries;
    // Sorting and duplicate handling are set before the list is filled, so they apply to each line
    // as it is added.
    entries.SetSorted(true);
    entries.SetDuplicates(TStringList::dupIgnore);
    const TFieldListFormat format =
        buildTVOptions.testFlag(lbtvo_NumberFieldsOnly) ? eflf_longshortNumber : eflf_longshort;
    GetFieldNames(entries, format, prefix, u' ', u'.', -1, -1);
    for (qsizetype i = 0; i < entries.Count(); ++i) {
        const QString& entry = entries.Strings(i);
        // The last bracket opens the field name. A long name may hold brackets of its own, so
        // "Depth [m] [T.DEPTH]" must be cut to the caption "Depth [m]".
        const qsizetype bracket = entry.lastIndexOf(u'[');
        const QString caption = TrimRightText(bracket < 0 ? entry : entry.left(bracket));
        tree->AddNameDescriptorNode(parentNode, caption, ExtractBracketed(entry, u'[', u']'), 110,
                                    entries.Objects(i));
    }
}

// The result counts fields, the list collects different dictionaries: two fields sharing one give
// 2 but add one line. Pass null to count only.
qint32 TKClass_FieldDefs::GetDictionaryList(TStringList* list) const
{
    qint32 count = 0;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_FieldDef* field = GetFieldDef(i);
        if (!field || !field->IsDicField())
            continue;
        ++count;
        if (list && list->IndexOf(field->Field_Dic()) < 0)
            list->Add(field->Field_Dic());
    }
    return count;
}

// Adds copies and does not empty destinationFields first; the fields here stay unchanged.
void TKClass_FieldDefs::GetFieldsWithReservedName(TKClass_FieldDefs* destinationFields) const
{
    if (!destinationFields)
        return;
    const QStringList& words = ReservedWords();
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_FieldDef* field = GetFieldDef(i);
        if (field && words.contains(field->Field_Name(), Qt::CaseInsensitive))
            destinationFields->AddClassCopyToCollection(field);
    }
}

// ---------------------------------------------------------------------------------------------
// Editing

TKClass_FieldDef* TKClass_FieldDefs::AddField(const QString& fieldName, const QString& fieldType, quint8 fieldLen,
                                              quint8 fieldDec, quint16 fieldCnt, quint32 fieldOpt,
                                              const QString& fieldLong, const QString& fieldDic,
                                              const QString& fieldGrp, const QString& fieldUnit,
                                              const QString& fieldFmt, const QString& fieldDef,
                                              TFieldType physicalDataType)
{
    // The other overloads end here. The name is not checked for duplicates, and the returned field
    // belongs to this collection.
    TKClass_FieldDef* field = NewFieldDef();
    field->SetField_Name(fieldName);
    field->SetField_Type(fieldType);
    field->SetField_Len(fieldLen);
    field->SetField_Dec(fieldDec);
    field->SetField_Cnt(fieldCnt);
    field->SetField_Opt(fieldOpt);
    field->SetField_Long(fieldLong);
    field->SetField_Dic(fieldDic);
    field->SetField_Grp(fieldGrp);
    field->SetField_Unit(fieldUnit);
    field->SetField_Fmt(fieldFmt);
    field->SetField_Def(fieldDef);
    field->PhysicalDataType = physicalDataType;
    return field;
}

TKClass_FieldDef* TKClass_FieldDefs::AddField(const QString& fieldName, const QString& fieldType, quint8 fieldLen,
                                              quint8 fieldDec)
{
    // The field name doubles as the long name, and the counter stays 0 until a renumbering.
    return AddField(fieldName, fieldType, fieldLen, fieldDec, 0, 0, fieldName);
}

TKClass_FieldDef* TKClass_FieldDefs::AddField(const QString& fieldName, const QString& fieldType, quint8 fieldLen,
                                              quint8 fieldDec, const QString& fieldLong)
{
    return AddField(fieldName, fieldType, fieldLen, fieldDec, 0, 0, fieldLong);
}

TKClass_FieldDef* TKClass_FieldDefs::AddField(const QString& fieldName, const QString& fieldType, quint8 fieldLen,
                                              quint8 fieldDec, quint16 fieldCnt, quint32 fieldOpt,
                                              const QString& fieldLong)
{
    return AddField(fieldName, fieldType, fieldLen, fieldDec, fieldCnt, fieldOpt, fieldLong, QString(), QString(),
                    QString(), QString(), QString(), ftUnknown);
}

TKClass_FieldDef* TKClass_FieldDefs::AddField(const QString& fieldName, const QString& fieldType, quint8 fieldLen,
                                              quint8 fieldDec, quint16 fieldCnt, quint32 fieldOpt,
                                              quint16 fieldLongResID)
{
    // The text is looked up once, at this call, and stored as the long name.
    return AddField(fieldName, fieldType, fieldLen, fieldDec, fieldCnt, fieldOpt, MessageText(fieldLongResID));
}

void TKClass_FieldDefs::AppendFields(const TKClass_FieldDefs* sourceFields, qint32 from, qint32 to,
                                     TAppendFieldsOptions appendOptions, const QString& appendFieldNamePrefix)
{
    if (!sourceFields)
        return;
    // Limits the range to the source, with "to" included: -5 to 99 on a list of three copies
    // fields 0 to 2.
    for (qint32 i = std::max(from, 0); i <= to && i < sourceFields->Count(); ++i) {
        const TKClass_FieldDef* source = sourceFields->GetFieldDef(i);
        if (!source)
            continue;
        // The name is tested before the prefix is added. As the list grows with each copy, a name
        // repeated within the source is also dropped when no prefix is used.
        if (appendOptions.testFlag(appfo_WithoutDuplicates) && HasField(source->Field_Name()))
            continue;
        auto* copy = static_cast<TKClass_FieldDef*>(AddClassCopyToCollection(source));
        if (!appendFieldNamePrefix.isEmpty())
            copy->SetField_Name(appendFieldNamePrefix + copy->Field_Name());
        if (appendOptions.testFlag(appfo_SetAllowNegative))
            copy->SetMesParamNegativeAllowed(true);
    }
}

void TKClass_FieldDefs::AppendFields(const TKClass_FieldDefs* sourceFields, TAppendFieldsOptions appendOptions,
                                     const QString& appendFieldNamePrefix)
{
    // An empty source gives an upper index of -1, so nothing is copied.
    if (sourceFields)
        AppendFields(sourceFields, 0, static_cast<qint32>(sourceFields->Count() - 1), appendOptions,
                     appendFieldNamePrefix);
}

void TKClass_FieldDefs::Split(const TStringList& selected, TKClass_FieldDefs* notSelected) const
{
    if (!notSelected)
        return;
    // notSelected must be a different list from this one, as it is emptied before the fields are
    // read.
    notSelected->FreeAll();
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_FieldDef* field = GetFieldDef(i);
        // Only the fields missing from selected are copied; this list keeps all its fields.
        if (field && selected.IndexOf(field->Field_Name()) < 0)
            notSelected->AddClassCopyToCollection(field);
    }
}

void TKClass_FieldDefs::DeleteByMissingProperty(const QString& property)
{
    RemoveFieldsIf([&](const TKClass_FieldDef& field) { return !field.HasProperty(property); });
}

void TKClass_FieldDefs::DeleteByNotInFieldDefs(const TKClass_FieldDefs* fieldDefs)
{
    // Without a comparison list no field counts as present, so null removes every field.
    RemoveFieldsIf([&](const TKClass_FieldDef& field) { return !fieldDefs || !fieldDefs->HasField(field.Field_Name()); });
}

void TKClass_FieldDefs::DeleteByNotInFieldList(const TStringList& fieldList)
{
    // An empty name list likewise removes every field.
    RemoveFieldsIf([&](const TKClass_FieldDef& field) { return fieldList.IndexOf(field.Field_Name()) < 0; });
}

void TKClass_FieldDefs::MES_RemoveUnselected()
{
    // A StateIndex of -1 marks a field as not selected.
    RemoveFieldsIf([](const TKClass_FieldDef& field) { return field.StateIndex == -1; });
}

void TKClass_FieldDefs::RenameField(const QString& fieldName, const QString& newFieldName)
{
    if (TKClass_FieldDef* field = FindFieldDef(fieldName))
        field->SetField_Name(newFieldName);
}

void TKClass_FieldDefs::RenameFieldNames(const TStringList& newFieldNames)
{
    // Names are assigned by position; the shorter of the two lists sets the end, and the remaining
    // fields keep their names.
    for (qsizetype i = 0; i < Count() && i < newFieldNames.Count(); ++i) {
        if (TKClass_FieldDef* field = GetFieldDef(i))
            field->SetField_Name(newFieldNames.Strings(i));
    }
}

// Turns "T.A" into "T:A", the form that FindTableFieldIndex and DATTYP_CutDescriptor split.
void TKClass_FieldDefs::RenameDotFieldNames()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TKClass_FieldDef* field = GetFieldDef(i))
            field->SetField_Name(ReplaceChar(field->Field_Name(), u'.', u':'));
    }
}

// The prefix is joined without a separator and added again on every call.
void TKClass_FieldDefs::AddFieldNamePrefix(const QString& prefix)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TKClass_FieldDef* field = GetFieldDef(i))
            field->SetField_Name(prefix + field->Field_Name());
    }
}

void TKClass_FieldDefs::SetFldLongFromFldName()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TKClass_FieldDef* field = GetFieldDef(i))
            field->SetField_Long(field->Field_Name());
    }
}

void TKClass_FieldDefs::DATTYP_AddDescriptor(const QString& descriptor)
{
    AddFieldNamePrefix(descriptor + u':');
}

void TKClass_FieldDefs::DATTYP_CutDescriptor(const QString& descriptor)
{
    const QString marked = descriptor + u':';
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_FieldDef* field = GetFieldDef(i);
        // Names without the descriptor stay as they are. For "SAMPLES", "SAMPLES:INVID" becomes
        // "INVID"; one call removes one prefix level.
        if (field && field->Field_Name().contains(marked, Qt::CaseInsensitive))
            field->SetField_Name(TK_FieldDefs_impl::afterColon(field->Field_Name()));
    }
}

void TKClass_FieldDefs::SetLongNameUnits(TUnitType unitType)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TKClass_FieldDef* field = GetFieldDef(i))
            field->SetLongNameUnits(unitType);
    }
}

void TKClass_FieldDefs::SetIsNegativeAllowed()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TKClass_FieldDef* field = GetFieldDef(i))
            field->SetMesParamNegativeAllowed(true);
    }
}

void TKClass_FieldDefs::RemoveUniqueIndexes()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TKClass_FieldDef* field = GetFieldDef(i))
            field->SetHasUniqueIndex(false);
    }
}

bool TKClass_FieldDefs::HasRecodeDictionaries() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_FieldDef* field = GetFieldDef(i);
        if (!field)
            continue;
        if (IKolvexDictionary* dictionary = field->DICT_GetDictionary(); dictionary && dictionary->UseRecode())
            return true;
    }
    return false;
}

void TKClass_FieldDefs::AssignDefaultValues(const TKClass_FieldDefs* sourceFields)
{
    if (!sourceFields)
        return;
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_FieldDef* field = GetFieldDef(i);
        if (!field)
            continue;
        // Matched by name, so the order may differ. An empty default in the source also
        // overwrites, while fields unknown there keep theirs.
        if (const TKClass_FieldDef* source = sourceFields->FindFieldDef(field->Field_Name()))
            field->SetField_Def(source->Field_Def());
    }
}

void TKClass_FieldDefs::SetDisplayLen(const QString& fieldName, qint32 displayLen)
{
    // The length is stored as text in the format property and replaces any format set before.
    if (TKClass_FieldDef* field = FindFieldDef(fieldName))
        field->SetField_Fmt(QString::number(displayLen));
}

// Overwrites the long names, also with an empty display name; MESCx_PrepareGridLongNames keeps the
// old name in that case.
void TKClass_FieldDefs::MES_PrepareGridNames(bool useShortName, bool showUnit, TUnitType unitType,
                                             TMesPointRegType mesPointRegType)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TKClass_FieldDef* field = GetFieldDef(i))
            field->SetField_Long(field->GetDisplayName(useShortName, showUnit, unitType, mesPointRegType));
    }
}

void TKClass_FieldDefs::MESCx_PrepareGridLongNames(bool showUnit, TUnitType unitType, TMesPointRegType mesPointRegType)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_FieldDef* field = GetFieldDef(i);
        if (!field)
            continue;
        const QString displayName = field->GetDisplayName(false, showUnit, unitType, mesPointRegType);
        if (!displayName.isEmpty())
            field->SetField_Long(displayName);
    }
}

// ---------------------------------------------------------------------------------------------
// Counters and parameter ids

void TKClass_FieldDefs::RenumberFieldCnt()
{
    // Counters start at 1 while indexes start at 0. FldCntOK checks exactly this numbering.
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TKClass_FieldDef* field = GetFieldDef(i))
            field->SetField_Cnt(static_cast<quint16>(i + 1));
    }
}

bool TKClass_FieldDefs::FldCntOK() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_FieldDef* field = GetFieldDef(i);
        if (field && field->Field_Cnt() != i + 1)
            return false;
    }
    return true;
}

qint32 TKClass_FieldDefs::GetHighestFieldCnt() const
{
    // An empty list gives -1, which differs from 0 for fields that have no counter yet.
    qint32 highest = -1;
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TKClass_FieldDef* field = GetFieldDef(i))
            highest = std::max<qint32>(highest, field->Field_Cnt());
    }
    return highest;
}

// Fields of a group must stand together, because each change of group restarts at 1: groups A, A,
// B, A give 1, 2, 1, 1.
void TKClass_FieldDefs::RenumberFldCntStructureGroups()
{
    QString group;
    // Starts at 0 so that a first field with an empty group, which equals the initial group, is
    // raised to 1.
    quint16 counter = 0;
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_FieldDef* field = GetFieldDef(i);
        if (!field)
            continue;
        if (field->Field_Grp() != group) {
            group = field->Field_Grp();
            counter = 1;
        } else {
            ++counter;
        }
        field->SetField_Cnt(counter);
    }
}

// Sets -1 for "not counted yet", so that 0 remains usable as a real count.
void TKClass_FieldDefs::MES_ResetValueCount()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TKClass_FieldDef* field = GetFieldDef(i))
            field->ValueCount = -1;
    }
}

// True as soon as one field has no count. With optionalParameters, only fields named there are
// considered.
bool TKClass_FieldDefs::MES_WithoutValueCount(const TKClass_FieldDefs* optionalParameters) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_FieldDef* field = GetFieldDef(i);
        if (!field || field->ValueCount != -1)
            continue;
        if (!optionalParameters || optionalParameters->HasField(field->Field_Name()))
            return true;
    }
    return false;
}

qint32 TKClass_FieldDefs::MES_ParamCount() const
{
    return static_cast<qint32>(Count());
}

void TKClass_FieldDefs::PARAMID_ClearAll()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TKClass_FieldDef* field = GetFieldDef(i))
            field->SetParam_ID(0);
    }
}

quint32 TKClass_FieldDefs::PARAMID_GetHighest() const
{
    quint32 highest = 0;
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TKClass_FieldDef* field = GetFieldDef(i))
            highest = std::max(highest, field->Param_ID());
    }
    return highest;
}

// paramID is the last number used and is raised before each assignment; ids already set are kept.
// Starting from 7, ids 3, 0, 0 become 3, 8, 9 and paramID returns as 9. Pass at least
// PARAMID_GetHighest() to avoid giving an id twice.
void TKClass_FieldDefs::PARAMID_Actualize(quint32& paramID)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_FieldDef* field = GetFieldDef(i);
        if (field && field->Param_ID() == 0)
            field->SetParam_ID(++paramID);
    }
}

// ---------------------------------------------------------------------------------------------
// Layout check

void TKClass_FieldDefs::CheckPlainFieldNames() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TKClass_FieldDef* field = GetFieldDef(i))
            field->CheckPlainFieldName();
    }
}

void TKClass_FieldDefs::CompareFieldDefs(const TKClass_FieldDefs* compFieldDefs, qint32 bisFeld) const
{
    using namespace TK_FieldDefs_impl;
    if (!compFieldDefs)
        return;
    // Zero or a negative bisFeld compares all expected columns. Extra columns at the end of this
    // list are accepted.
    const qint32 required = bisFeld <= 0 ? static_cast<qint32>(compFieldDefs->Count()) : bisFeld;
    if (Count() < required)
        throw EKolvexError::CreateResFmt(kMsgTooFewColumns, {static_cast<qint32>(Count()), required});
    for (qint32 i = 0; i < required; ++i) {
        const TKClass_FieldDef* want = compFieldDefs->CheckedFieldDef(i);
        const TKClass_FieldDef* found = CheckedFieldDef(i);
        // Columns are compared by position, so a right name in the wrong place fails too. The
        // message counts columns from 1.
        if (!sameName(want->Field_Name(), found->Field_Name()))
            throw EKolvexError::CreateResFmt(kMsgColumnNotFound, {i + 1, want->Field_Name(), found->Field_Name()});
        if (want->Field_Type() != found->Field_Type())
            throw EKolvexError::CreateResFmt(kMsgDataTypeNot, {want->Field_Name(), want->Field_Type()});
        // Larger is allowed, smaller is not: for an expected 8,2 a found 10,2 passes and 10,1
        // fails.
        if (found->Field_Len() < want->Field_Len() || found->Field_Dec() < want->Field_Dec())
            throw EKolvexError::CreateResFmt(kMsgDimension,
                                             {want->Field_Name(), int(want->Field_Len()), int(want->Field_Dec())});
        // Only the two index settings are compared, though the message shows the whole option
        // value.
        if (want->HasIndex() != found->HasIndex() || want->HasUniqueIndex() != found->HasUniqueIndex())
            throw EKolvexError::CreateResFmt(kMsgOptional, {want->Field_Name(), want->Field_Opt()});
    }
}

// ---------------------------------------------------------------------------------------------
// Import columns

void TImportCols::Setup(const TStringList& list, const TKClass_FieldDefs* fieldDefs)
{
    if (!fieldDefs)
        return;
    // Each line reads "destination=source": "INVID=COL3" stores the index of COL3 with the name
    // INVID. Lines without "=", without a destination or with an unknown source are skipped, and
    // the results are added to existing entries.
    for (qsizetype i = 0; i < list.Count(); ++i) {
        const QString& line = list.Strings(i);
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        const QString destination = line.left(equals);
        const qint32 index = fieldDefs->FindFieldIndex(line.mid(equals + 1));
        if (index >= 0 && !destination.isEmpty())
            append({index, destination});
    }
}

// Returns the import index, not a yes or no: 0 is a valid hit and -1 means none.
qint32 TImportCols::HasLONGNAME() const
{
    for (const TImportCol& column : *this) {
        if (column.DestName.compare(u"LONGNAME", Qt::CaseInsensitive) == 0)
            return column.ImportIdx;
    }
    return -1;
}
