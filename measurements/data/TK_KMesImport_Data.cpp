// Building, previewing and writing the import table of a measurement import.
#include "measurements/data/TK_KMesImport.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/DateUtils.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_Databases.h"
#include "projects/TK_DatabaseProject.h"
#include "db/project/TK_ProjectParams.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_Plausibility.h"
#include "measurements/data/TK_KMesImportDataSource.h"
#include "measurements/data/TK_KMesImportMesPointLink.h"
#include "measurements/data/TK_KMesImportOptions.h"
#include "measurements/data/TK_KMesImportParameterLink.h"
#include "measurements/data/TK_KMesImportRecordInfo.h"
#include "measurements/data/TK_MacroParser.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDate>
#include <QtCore/QHash>

#include <map>

#include <cmath>
#include <exception>

using namespace Qt::StringLiterals;

namespace TK_KMesImport_Data_impl {

// Message ids for GetResMessage and GetResMessageFmt. Arguments go in a braced list in the order
// of the placeholders, so a changed text with a different order or number of placeholders needs
// its calls changed as well.
constexpr quint16 kMsgBuildPreview = 8919;     // "Generating the preview..."
constexpr quint16 kMsgNewRecords = 8926;
constexpr quint16 kMsgUpdatedRecords = 8927;
constexpr quint16 kMsgKeptRecords = 8928;
constexpr quint16 kMsgNotImported = 8925;
constexpr quint16 kMsgWriting = 6574;          // "Writing measurement data ..."
constexpr quint16 kMsgDataRecordOf = 3293;     // "Data record %d of %d"
constexpr quint16 kMsgCompleted = 8954;
constexpr quint16 kMsgCancelled = 8955;
constexpr quint16 kMsgSourceRecords = 11272;   // "Data records in the source: %d"
constexpr quint16 kMsgValueCounts = 11273;     // "New values: %d, kept values: %d, changed values: %d"
constexpr quint16 kMsgRecordBlock = 11274;     // "Data record %d"
constexpr quint16 kMsgWritten = 11275;         // "Data records written: %d"
constexpr quint16 kMsgWriteFailed = 11276;     // "Writing data record %d failed: %s"
constexpr quint16 kMsgExistingValue = 11283;   // "Existing value: %s"
constexpr quint16 kMsgIgnoredValue = 11284;    // "New value ignored: %s"
constexpr quint16 kMsgPlausibility = 11285;    // "Not plausible: %s"

// Names of the three state columns added behind the data fields. Value state: 0 no complaint, 1 an
// invalid value, 2 only invalid empty values. Update state: 0 nothing to show, 1 stored values
// replaced, 2 source values ignored. Write state: 1 new, 2 update, 3 kept, 4 not imported.
const QString kValState = u"MIMPRECVALSTATE"_s;
const QString kUpdState = u"MIMPRECUPDSTATE"_s;
const QString kWriState = u"MIMPRECWRISTATE"_s;
// Index of the first parameter column in the complete table of a data type. The columns below it
// describe the record itself, so they don't count as measured data.
constexpr qint32 kParameterStart = 8;

// Accepts comma or point as the decimal separator: "2,5" gives 2.5. Thousands separators fail,
// since "1.234,5" becomes "1.234.5". Infinity and NaN are refused too. On failure value has still
// been overwritten, so callers must test the result first.
bool ReadNumber(QString text, double& value)
{
    text = text.trimmed();
    text.replace(u',', u'.');
    bool ok = false;
    value = text.toDouble(&ok);
    return ok && std::isfinite(value);
}

// Equal texts, or equal numbers in a number field.
bool SameValue(const TKClass_FieldDef& field, const QString& a, const QString& b)
{
    // Equal texts settle it for every field type. Otherwise only number fields get a second
    // chance: "1,50" and "1.5" are the same there, but differ in a text field.
    if (a == b)
        return true;
    double x = 0;
    double y = 0;
    // The comparison is exact, without a tolerance.
    return field.Field_TypeC() == u'N' && ReadNumber(a, x) && ReadNumber(b, y) && x == y;
}

// Fifteen significant digits hide the binary rounding of a product: 0.1 * 3 comes out as "0.3" and
// not as "0.30000000000000004".
QString NumberText(double value)
{
    return QString::number(value, 'g', 15);
}

// The source text as the target field stores it: numbers times the factor (and rounded when
// asked), dates from the source's date format, texts shortened when asked.
QString ConvertValue(const TKClass_FieldDef& field, const QString& sourceText, const QString& factorText,
                     const QString& dateFormat, const TKClass_KMesImportOptionsValidation& options)
{
    QString text = sourceText.trimmed();
    // Empty stays empty, whatever the factor. The callers rely on this to tell a missing value
    // from a zero.
    if (text.isEmpty())
        return text;
    const QChar type = field.Field_TypeC();
    if (type == u'N') {
        double value = 0;
        // Text that is no number is passed on unchanged, so that the later validation of the
        // import table sees the original entry.
        if (!ReadNumber(text, value))
            return text;
        double factor = 1;
        // An empty or unreadable factor leaves the value unscaled. The source "2,5" with factor
        // "1000" gives 2500, stored as "2500", or as "2500.00" when rounding is on and the field
        // has two decimals.
        if (!factorText.isEmpty() && ReadNumber(factorText, factor))
            value *= factor;
        if (options.RoundNumbers())
            return QString::number(value, 'f', field.Field_Dec());
        return NumberText(value);
    }
    if (type == u'D')
        return ReformatDateText(text, dateFormat);
    // Without the option, or in a field of length 0, a long text passes uncut. With it, 12
    // characters for a field of length 10 lose the last two.
    if (type == u'C' && options.CutTexts() && field.Field_Len() > 0 && text.size() > field.Field_Len())
        return text.left(field.Field_Len());
    return text;
}

// The value's extension (below-limit sign, laboratory, ...) from one record's field to another's.
void CopyExtension(const TKClass_Record& from, qint32 fromField, TKClass_Record& to, qint32 toField)
{
    // The cast is needed because the value is fetched through a non-const record, here only to
    // read it.
    TMEMClass_RecordValue value = const_cast<TKClass_Record&>(from).GetRecordValue(fromField);
    const TMEMClass_MesValueExtension* extension = value ? value.MesValExt() : nullptr;
    // A source value without an extension leaves the target's extension as it was. A caller that
    // replaces a value must therefore clear the old extension first.
    if (!extension)
        return;
    TMEMClass_RecordValue target = to.ValueNeeded(toField);
    *target.MesValueExtensionNeed() = *extension;
}

// Takes the three characters in front of the last three: "0000010001ABC002" gives "ABC". An id
// shorter than six characters gives an empty type.
QString InvTypeOf(const QString& invID)
{
    return invID.size() >= 6 ? invID.mid(invID.size() - 6, 3) : QString();
}

// Decides whether two records are the same measurement. Both must belong to the same measuring
// point (field 0), then the chosen key decides. An empty key never matches, so records without a
// name, id or date aren't taken for one another.
bool SameKey(const TKClass_Record& a, const TKClass_Record& b, TKMesImportRecordSearchBy searchBy)
{
    if (a.GetValue(0) != b.GetValue(0))
        return false;
    switch (searchBy) {
    // Names are compared without regard to case or outer blanks, sample ids in the next case with
    // regard to case.
    case kmirsb_SmpName:
        return !a.GetValue(3).trimmed().isEmpty() &&
               a.GetValue(3).trimmed().compare(b.GetValue(3).trimmed(), Qt::CaseInsensitive) == 0;
    case kmirsb_SmpID:
        return !a.GetValue(2).trimmed().isEmpty() && a.GetValue(2).trimmed() == b.GetValue(2).trimmed();
    // Leaves the switch for the comparison by date below. Field 4 must be filled and textually
    // equal; field 5 must agree too, but may be empty in both records.
    case kmirsb_SmpDate:
        break;
    }
    return !a.GetValue(4).isEmpty() && a.GetValue(4) == b.GetValue(4) &&
           a.GetValue(5).trimmed() == b.GetValue(5).trimmed();
}

QString DayText(double day)
{
    // Day 0 is 30.12.1899, so day 2 is 01.01.1900. The fraction, which holds the time of day, is
    // dropped by rounding down.
    return QDate(1899, 12, 30).addDays(qint64(std::floor(day))).toString(u"dd.MM.yyyy"_s);
}

// The ten first source values of a record, separated by "; ".
QString SourceValues(const TKClass_Table& source, qsizetype row)
{
    QStringList values;
    const TKClass_Record* record = source.GetRecord(row);
    // A source with fewer columns gives fewer values. The result looks like "Na=12; Cl=30".
    const qsizetype count = std::min<qsizetype>(10, source.GetFieldDefs()->Count());
    for (qsizetype i = 0; i < count; ++i)
        values.append(source.GetFieldDefs()->GetFieldDef(i)->Field_Name() + u"="_s + record->GetValue(qint32(i)));
    return values.join(u"; "_s);
}

} // namespace TK_KMesImport_Data_impl

// Turns each source row into one row of FImportTable with a state that says whether and how it
// will be written. The work runs in fixed stages: resolve links, load stored records, build and
// classify rows, validate, then fill state columns and counters. Returns false when source, data
// type or measuring point link is missing. Nothing is written to the database here;
// ExecuteImportData does that from the members filled here.
bool TKClass_KMesImport::BuildImportData(TPJO_Database& Database, const TKClass_Table* SourceTable,
                                         const TKClass_TableStructure* SampleStructure)
{
    using namespace TK_KMesImport_Data_impl;
    // Results of an earlier build must go first, since the counters and the per-row lists are only
    // added to below.
    ResetImportData();
    FDatabase = &Database;
    // Stays null until the checks below have passed. ExecuteImportData writes nothing while it is
    // null.
    FDataType = nullptr;
    FImportTable = TK_Kolvex::CreateRoot<TKClass_Table>();
    if (!SourceTable)
        return false;
    TKClass_KMesImportParameterLink* parameterLink = GetParameterLink();
    TKClass_MeasurementDataType* dataType = Database.DatabaseINV().DATATYPE_COMPLEX_FindDataType(parameterLink->DataType());
    if (!dataType)
        return false;
    TKClass_KMesImportMesPointLink* pointLink = GetMesPointLink();
    // A fixed measuring point takes precedence over the link column and applies to every source
    // row. The column is needed only when no fixed point is set.
    const QString singlePoint = MesPointINVID().trimmed();
    const qint32 linkField = SourceTable->GetFieldDefs()->FindFieldIndex(pointLink->LinkField());
    if (singlePoint.isEmpty() && linkField < 0)
        return false;
    // Must be set before the branch into the sample import, because ExecuteImportData tests it
    // before it branches as well.
    FDataType = dataType;
    if (SampleStructure)
        return BuildSampleImportData(Database, *SourceTable, *SampleStructure);

    TKClass_FieldDefs* fields = FImportTable->GetFieldDefs();
    dataType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*fields, dtfltp_CompleteTable);
    // Number of real data columns, taken before the state columns are added. ExecuteImportData
    // gets it back as the column count minus three, so the state columns must stay the last three.
    const qint32 dataFields = qint32(fields->Count());
    fields->AddField(kValState, u"N"_s, 1, 0);
    fields->AddField(kUpdState, u"N"_s, 1, 0);
    fields->AddField(kWriState, u"N"_s, 1, 0);
    const qint32 valState = dataFields;
    const qint32 updState = dataFields + 1;
    const qint32 wriState = dataFields + 2;

    // The links that reach a field of the import table and a column of the source (the sample
    // id, to find stored records by it, the sample fields and the parameters).
    struct TLink {
        // Target is a column index in the import table, Source one in the source table. Factor
        // stays text until ConvertValue reads it.
        qint32 Target;
        qint32 Source;
        QString Factor;
    };
    QList<TLink> links;
    for (const TKMesImportParameterLinkItem& item : parameterLink->GetLinkItems()) {
        const qint32 target = fields->FindFieldIndex(item.FieldName);
        const qint32 source = SourceTable->GetFieldDefs()->FindFieldIndex(item.SourceColumn);
        // Fields 0 and 1 are filled from the measuring point and can't be linked; 6 and 7 are left
        // out too, as are the state columns. A link whose field or source column isn't found is
        // skipped without a message.
        if (target >= 2 && target < dataFields && target != 6 && target != 7 && source >= 0)
            links.append({target, source, item.Factor});
    }

    const TKClass_KMesImportOptionsValidation& validation = *GetOptions()->Validation();
    const TKClass_KMesImportOptionsRecords& recordOptions = *GetOptions()->Records();
    const QString dateFormat = GetDataSource()->DateFormat();

    // The stored records of the linked measuring points.
    QStringList points;
    // Runs parallel to the source rows, with an empty entry for a row without a point, while
    // points holds each point once for the database query.
    QStringList recordPoints;
    for (qsizetype r = 0; r < SourceTable->GetRecordCount(); ++r) {
        QString point = singlePoint;
        if (point.isEmpty())
            point = pointLink->FindMesPoint(SourceTable->GetRecord(r)->GetValue(linkField));
        recordPoints.append(point);
        if (!point.isEmpty() && !points.contains(point))
            points.append(point);
    }
    TKOwned<TKClass_Table> stored = TK_Kolvex::CreateRoot<TKClass_Table>();
    // The same field layout as the import table, so one field index serves both tables in SameKey
    // and in the merge below.
    dataType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*stored->GetFieldDefs(), dtfltp_CompleteTable);
    // Without points nothing is loaded, and no row can then match a stored record. The extensions
    // are loaded as well because the merge copies them.
    if (!points.isEmpty())
        Database.MEASUREMENTS_LoadDataType(points, *dataType, *stored, mlopt_LoadExtMesVal, kMsgBuildPreview);

    TKOwned<TKClass_MacroParser> parser;
    const TKClass_Plausibilities* rules = dataType->GetPlausibilities();
    // The parser stays null when plausibility is ignored or the data type has no rules, and the
    // check at the end of the row loop is skipped.
    if (!validation.IgnorePlausibility() && rules && rules->Count() > 0) {
        parser = TK_Kolvex::CreateRoot<TKClass_MacroParser>();
        parser->SetDataType(dataType->Code());
        // The argument is a bit set; only the bit for pt_Error is set.
        parser->InitializePlausibilities(*rules, 1u << pt_Error);
    }

    for (qsizetype r = 0; r < SourceTable->GetRecordCount(); ++r) {
        const TKClass_Record* source = SourceTable->GetRecord(r);
        TKClass_Record* record = FImportTable->AppendRecord();
        // The owning pointer is released to the record's class data. Later steps get it back with
        // a static_cast, so no other type may be attached to rows of this table.
        auto* info = TK_Kolvex::CreateRoot<TKClass_KMesImportRecordInfo>().release();
        record->SetRecordClassData(info);
        TValueCounts counts;
        const QString point = recordPoints.at(r);
        record->SetValue(0, point);
        record->SetValue(1, InvTypeOf(point));
        bool hasData = false;
        for (const TLink& link : links) {
            const QString value = ConvertValue(*fields->GetFieldDef(link.Target), source->GetValue(link.Source),
                                               link.Factor, dateFormat, validation);
            record->SetValue(link.Target, value);
            if (!value.isEmpty())
                CopyExtension(*source, link.Source, *record, link.Target);
            // Only parameter fields count as data. A row with just a date and a sample name ends
            // up as kmirs_WithoutData.
            hasData = hasData || (link.Target >= kParameterStart && !value.isEmpty());
        }
        // Defaults for date and name are entered before the search for a stored record, so they
        // take part in the key comparison. They come after hasData and don't turn an empty row
        // into one with data.
        if (validation.EnterMissingDate() && dataType->Option_WithDateTime() && record->GetValueEmpty(4))
            record->SetValue(4, DayText(validation.MissingDate()));
        if (validation.EnterMissingSampleName() && dataType->Option_WithName() && record->GetValueEmpty(3))
            record->SetValue(3, validation.MissingSampleName());

        TKMesImportRecordState state = kmirs_NewImport;
        // The first reason that applies wins: a row without a point is reported as such even if it
        // also has no links or data.
        if (point.isEmpty())
            state = kmirs_WithoutMesPointLink;
        else if (links.isEmpty())
            state = kmirs_WithoutMesParamLink;
        else if (!hasData)
            state = kmirs_WithoutData;
        else {
            const TKClass_Record* match = nullptr;
            // A linear search that stops at the first match, so with several equal keys the first
            // loaded record is the one updated.
            for (qsizetype s = 0; s < stored->GetRecordCount() && !match; ++s)
                if (SameKey(*stored->GetRecord(s), *record, recordOptions.GetSearchBy()))
                    match = stored->GetRecord(s);
            if (!match) {
                // The new values are counted even when the options forbid adding records.
                state = recordOptions.AddRecords() ? kmirs_NewImport : kmirs_NewIgnore;
                for (const TLink& link : links)
                    if (link.Target >= kParameterStart && !record->GetValueEmpty(link.Target))
                        ++counts.New;
            } else if (!recordOptions.UpdateRecords() || recordOptions.GetUpdateType() == kmirup_Ignore) {
                state = kmirs_UpdateIgnore;
            } else {
                // The stored record with the source values entered by the update type.
                const bool replace = recordOptions.GetUpdateType() == kmirup_Replace;
                // The source values are put aside because the record is cleared and refilled from
                // the stored one. Their extensions go into a helper record under the same field
                // indexes.
                QList<QPair<qint32, QString>> sourceValues;
                for (const TLink& link : links)
                    sourceValues.append({link.Target, record->GetValue(link.Target)});
                // These may be source values or the defaults entered above. After the merge they
                // are used only where the stored record has no date or name.
                const QString missingDate = record->GetValue(4);
                const QString missingName = record->GetValue(3);
                TKOwned<TKClass_Record> sourceExtensions = TK_Kolvex::CreateRoot<TKClass_Record>();
                for (const TLink& link : links)
                    CopyExtension(*record, link.Target, *sourceExtensions, link.Target);
                // Starting from a full copy of the stored record keeps the fields that no link
                // touches; an update would otherwise carry only the linked ones.
                record->Clear();
                for (qint32 f = 0; f < dataFields; ++f) {
                    record->SetValue(f, match->GetValue(f));
                    CopyExtension(*match, f, *record, f);
                }
                if (record->GetValueEmpty(4))
                    record->SetValue(4, missingDate);
                if (record->GetValueEmpty(3))
                    record->SetValue(3, missingName);
                qint32 updates = 0;
                bool ignored = false;
                for (const auto& [target, value] : sourceValues) {
                    const QString old = match->GetValue(target);
                    // An empty source value never erases a stored one, and an equal value isn't an
                    // update. Stored "1.5" with source "1,50" in a number field counts as kept.
                    if (value.isEmpty() || SameValue(*fields->GetFieldDef(target), value, old)) {
                        if (!old.isEmpty() && target >= kParameterStart)
                            ++counts.Kept;
                        continue;
                    }
                    // An empty stored field is filled under both update types; a filled one is
                    // overwritten only when replacing.
                    if (old.isEmpty() || replace) {
                        record->SetValue(target, value);
                        // Within this block stored means the value, not the table of stored
                        // records. Its extension is cleared because CopyExtension does nothing for
                        // a source value without one, and the old below-limit sign would otherwise
                        // stay with the new number.
                        TMEMClass_RecordValue stored = record->GetRecordValue(target);
                        if (stored)
                            stored.MesValueExtensionClear();
                        CopyExtension(*sourceExtensions, target, *record, target);
                    }
                    // Example for three parameters, stored 10, empty, 5 and source 12, 7, 5.
                    // Replacing gives one changed, one new and one kept value, so two updates.
                    // Without replacing, 12 is ignored: one new value, two kept, one update.
                    if (old.isEmpty()) {
                        ++counts.New;
                        ++updates;
                    } else if (replace) {
                        info->GetValueInfos()->AddUpdateInfo(target, GetResMessageFmt(kMsgExistingValue, {old}));
                        ++counts.Changed;
                        ++updates;
                    } else {
                        info->GetValueInfos()->AddUpdateInfo(target, GetResMessageFmt(kMsgIgnoredValue, {value}));
                        ++counts.Kept;
                        ignored = true;
                    }
                }
                record->SetValue(updState, QString::number(replace ? (counts.Changed > 0 ? 1 : 0) : (ignored ? 2 : 0)));
                // A match that brings no update is left alone, so importing the same source again
                // doesn't rewrite its records.
                state = updates > 0 ? kmirs_UpdateImport : kmirs_UpdateIgnore;
            }
        }
        // Only rows that would be written are checked, and only after the merge, so the rules see
        // stored and new values together.
        if (parser && (state == kmirs_NewImport || state == kmirs_UpdateImport)) {
            parser->CalculateMesRecordPlausibilities(*record, *fields);
            for (qsizetype p = 0; p < parser->GetPlausibilities()->Count(); ++p) {
                if (!parser->GetPlausibilities()->Plausibility(p)->IsPlausible) {
                    state = kmirs_NotPlausible;
                    // Field index -1 marks a message for the whole record; the value state below
                    // skips such entries. The first broken rule is enough, the others aren't
                    // reported.
                    info->AddValidInfo(-1, kmivs_IsInValid, GetResMessageFmt(kMsgPlausibility, {parser->PlausibilityMessage(p)}));
                    break;
                }
            }
        }
        info->SetRecordState(state);
        // Both lists get exactly one entry per row, also for rows that aren't imported, because
        // they are indexed by row number later.
        FValueCounts.append(counts);
        FWritten.append(false);
    }

    // The stored form of the fields: failures of imported records go into their value infos.
    TKOwned<TKClass_IDList> ignore = TK_Kolvex::CreateRoot<TKClass_IDList>();
    // The ignore list gets fields 0, 1, 2, 6 and 7 and the state columns. That leaves 3, 4, 5 and
    // the parameters to be validated.
    for (qint32 f = 0; f < kParameterStart; ++f)
        if (f != 3 && f != 4 && f != 5)
            ignore->AddID(quint32(f));
    for (qint32 f = dataFields; f < qint32(fields->Count()); ++f)
        ignore->AddID(quint32(f));
    // Runs once over the whole table, after all rows are built and before the value states are
    // read from the infos it fills.
    FImportTable->EDIT_ValidateImportData(ignore.get());

    for (qsizetype r = 0; r < FImportTable->GetRecordCount(); ++r) {
        TKClass_Record* record = FImportTable->GetRecord(r);
        const auto* info = static_cast<const TKClass_KMesImportRecordInfo*>(record->RecordClassData());
        qint32 valid = 0;
        for (qsizetype v = 0; v < info->GetValueInfos()->Count(); ++v) {
            const TKClass_KMesImportRecordValueInfo* value = info->GetValueInfos()->ValueInfo(v);
            // Update notes and record-wide messages say nothing about the validity of a single
            // field.
            if (value->IsUpdate() || value->FieldIndex() < 0)
                continue;
            // An invalid value outranks an invalid empty one in either order: 2 may become 1, but
            // 1 never goes back to 2. The record's own state isn't changed here; on writing, just
            // the invalid field is left out.
            if (value->ValueState() == kmivs_IsInValid)
                valid = 1;
            else if (value->ValueState() == kmivs_IsInValidEmpty && valid == 0)
                valid = 2;
        }
        record->SetValue(valState, QString::number(valid));
        // Only merged records have an update state so far; the rest get 0.
        if (record->GetValueEmpty(updState))
            record->SetValue(updState, u"0"_s);
        // Each row goes to exactly one counter and one write state. The default case takes every
        // remaining state, such as a missing link, missing data, a broken rule or new records that
        // may not be added.
        switch (info->GetRecordState()) {
        case kmirs_NewImport:
            ++CountNew;
            record->SetValue(wriState, u"1"_s);
            break;
        case kmirs_UpdateImport:
            ++CountUpdate;
            record->SetValue(wriState, u"2"_s);
            break;
        case kmirs_UpdateIgnore:
            ++CountKeep;
            record->SetValue(wriState, u"3"_s);
            break;
        default:
            ++CountNotImported;
            record->SetValue(wriState, u"4"_s);
            break;
        }
    }
    return true;
}

// Appends the five totals without clearing the protocol, so it serves the preview, the finished
// write and the failed one. Without an import table the record total is 0.
void TKClass_KMesImport::AddSummaryLines()
{
    using namespace TK_KMesImport_Data_impl;
    const qint32 total = FImportTable ? qint32(FImportTable->GetRecordCount()) : 0;
    FProtocol.append(GetResMessageFmt(kMsgSourceRecords, {total}));
    FProtocol.append(GetResMessage(kMsgNewRecords) + u": "_s + QString::number(CountNew));
    FProtocol.append(GetResMessage(kMsgUpdatedRecords) + u": "_s + QString::number(CountUpdate));
    FProtocol.append(GetResMessage(kMsgKeptRecords) + u": "_s + QString::number(CountKeep));
    FProtocol.append(GetResMessage(kMsgNotImported) + u": "_s + QString::number(CountNotImported));
}

void TKClass_KMesImport::AddValueCountLine(qsizetype record)
{
    using namespace TK_KMesImport_Data_impl;
    // A row without counts gets no line.
    if (record < 0 || record >= FValueCounts.size())
        return;
    const TValueCounts& counts = FValueCounts.at(record);
    FProtocol.append(u"  "_s + GetResMessageFmt(kMsgValueCounts, {counts.New, counts.Kept, counts.Changed}));
}

// Rebuilds the whole protocol from the result of the last build. It reads states and counters
// only, so it can run repeatedly.
void TKClass_KMesImport::ProtocolPreview(const TKClass_Table* SourceTable)
{
    using namespace TK_KMesImport_Data_impl;
    FProtocol.clear();
    AddSummaryLines();
    if (!FImportTable)
        return;
    const bool update = GetOptions()->Records()->UpdateRecords();
    const bool detailed = GetOptions()->Validation()->DetailedProtocol();
    for (qsizetype r = 0; r < FImportTable->GetRecordCount(); ++r) {
        const auto* info = static_cast<const TKClass_KMesImportRecordInfo*>(FImportTable->GetRecord(r)->RecordClassData());
        FProtocol.append(QString());
        // Record numbers shown to the user start at 1, row indexes at 0.
        FProtocol.append(GetResMessageFmt(kMsgRecordBlock, {qint32(r + 1)}));
        // Import row r comes from source row r, so the table passed must be the one the build
        // used. Without it the source values are left out.
        if (SourceTable && r < SourceTable->GetRecordCount())
            FProtocol.append(u"  "_s + SourceValues(*SourceTable, r));
        FProtocol.append(u"  "_s + info->GetRecordStateText(update));
        if (detailed && info->IsImported())
            AddValueCountLine(r);
    }
}

// Writes the imported rows of the last build, each in its own transaction. Returns false only when
// the user cancelled; with nothing built it returns true at once. A write error is entered in the
// protocol and then thrown on to the caller.
bool TKClass_KMesImport::ExecuteImportData(const TKClass_Table* SourceTable,
                                           const TKClass_TableStructure* SampleStructure)
{
    using namespace TK_KMesImport_Data_impl;
    Q_UNUSED(SourceTable);
    FProtocol.clear();
    if (!FImportTable || !FDatabase || !FDataType)
        return true;
    if (SampleStructure)
        return ExecuteSampleImportData(*SampleStructure);
    TPJO_Database& database = *FDatabase;
    TKClass_MeasurementDataType& dataType = *FDataType;
    const qint32 dataFields = qint32(FImportTable->GetFieldDefs()->Count()) - 3;
    const bool detailed = GetOptions()->Validation()->DetailedProtocol();
    // Rows already written are left out, so a second call after a cancel or an error goes on with
    // the rest. With five rows and a cancel after two, it takes the remaining three.
    QList<qsizetype> rows;
    for (qsizetype r = 0; r < FImportTable->GetRecordCount(); ++r)
        if (static_cast<const TKClass_KMesImportRecordInfo*>(FImportTable->GetRecord(r)->RecordClassData())->IsImported() &&
            !FWritten.value(r))
            rows.append(r);

    IKolvexInteraction& interaction = KolvexInteraction();
    TKActionScope action(kMsgWriting, qint32(rows.size()), kdaOpt_AllowCancel);
    qint32 written = 0;
    bool cancelled = false;
    QStringList details;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // Lets Qt deliver pending events, such as a click on the cancel button. Since cancelling
        // is tested only between records, a record is never left half written.
        QCoreApplication::processEvents();
        if (interaction.ActionCancelled()) {
            cancelled = true;
            break;
        }
        interaction.SetActionTxt(GetResMessage(kMsgWriting) + u"\r\n"_s +
                                 GetResMessageFmt(kMsgDataRecordOf, {qint32(i + 1), qint32(rows.size())}));
        const TKClass_Record* source = FImportTable->GetRecord(rows.at(i));
        const auto* info = static_cast<const TKClass_KMesImportRecordInfo*>(source->RecordClassData());
        const bool isNew = info->GetRecordState() == kmirs_NewImport;
        // The record as stored: values that failed validation are left out.
        TKOwned<TKClass_Table> single = TK_Kolvex::CreateRoot<TKClass_Table>();
        // A table of its own for the single record gives it the plain data type layout without the
        // state columns. It is freed at the end of the pass.
        dataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*single->GetFieldDefs(), dtfltp_CompleteTable);
        TKClass_Record* record = single->AppendRecord();
        for (qint32 f = 0; f < dataFields; ++f)
            if (info->ImportValueState(f) != kmivs_IsInValid && !source->GetValueEmpty(f)) {
                record->SetValue(f, source->GetValue(f));
                CopyExtension(*source, f, *record, f);
            }
        // The record state must agree with the command passed below: new with insert, update with
        // update.
        record->SetRecordState(isNew ? trst_new : trst_update);
        // May be null; the record is then written without a transaction.
        TKDO_ADOConnection* connection = database.ADOConnection();
        try {
            if (connection)
                connection->BeginTransaction(true);
            database.MEASUREMENTS_RecordAction(dataType, *record, isNew ? tecmd_insert : tecmd_update, {});
            if (connection)
                connection->Commit();
        } catch (const std::exception& error) {
            // Undoes this record only. The ones before it were committed and stay in the database,
            // marked in FWritten.
            if (connection)
                connection->Rollback();
            const auto* kolvexError = dynamic_cast<const EKolvexError*>(&error);
            // The protocol is completed before the error goes on, so the caller can still show
            // what was written and which record failed. The record number is that of the import
            // table, not the position among the rows to write.
            AddSummaryLines();
            FProtocol.append(GetResMessageFmt(kMsgWritten, {written}));
            FProtocol.append(GetResMessageFmt(kMsgWriteFailed, {qint32(rows.at(i) + 1), kolvexError ? kolvexError->Message() : QString::fromUtf8(error.what())}));
            FProtocol.append(details);
            throw;
        }
        ++written;
        // Set only after the commit; a failed record stays open for the next call.
        FWritten[rows.at(i)] = true;
        // The sample id of the written record is taken back into the import table, before the
        // one-record table is destroyed.
        FImportTable->GetRecord(rows.at(i))->SetValue(2, record->GetValue(2));
        if (detailed) {
            // Collected apart from the protocol, because the totals must stand above the blocks
            // and are complete only at the end.
            details.append(GetResMessageFmt(kMsgRecordBlock, {qint32(rows.at(i) + 1)}));
            const TValueCounts& counts = FValueCounts.value(rows.at(i));
            details.append(u"  "_s + GetResMessageFmt(kMsgValueCounts, {counts.New, counts.Kept, counts.Changed}));
        }
        interaction.IncProgressPosition();
    }
    AddSummaryLines();
    FProtocol.append(GetResMessageFmt(kMsgWritten, {written}));
    FProtocol.append(GetResMessage(cancelled ? kMsgCancelled : kMsgCompleted));
    FProtocol.append(details);
    return !cancelled;
}

namespace TK_KMesImport_Data_impl {

// The object of a sample's object identifier (project id and four-digit number) with its
// sample table loaded, and the project it belongs to; none when the identifier names none.
// The projects opened for the objects: the program's project of the database's list, else one
// over the database with the project id, owned here.
using TSampleProjects = std::map<QString, TKOwned<TKClass_DatabaseProject>>;

// Splits a ten-character id: "PRJ0010023" means project "PRJ001" and object number 23. Returns
// null, with project null, if the id is too short or the number unreadable. The project is handed
// out as a plain pointer that may belong to owned, so that map must outlive its use.
TKOwned<TKClass_KolvexObject> LoadSampleObject(TPJO_Database& database, const QString& objectID, quint16 tableType,
                                               TKClass_DatabaseProject*& project, TSampleProjects& owned)
{
    project = nullptr;
    bool isNumber = false;
    const qint32 location = objectID.mid(6, 4).toInt(&isNumber);
    if (objectID.size() < 10 || !isNumber)
        return {};
    const QString projectID = objectID.left(6);
    // Without a database list, or if it yields no database project, the function falls back to a
    // project of its own.
    if (TKClass_Databases* databases = GetDatabases())
        project = ObjectAs<TKClass_DatabaseProject>(databases->VirtualProjectNeeded(database, projectID));
    if (!project) {
        // The first access creates an empty entry that is filled once; further objects of the same
        // project reuse it.
        TKOwned<TKClass_DatabaseProject>& own = owned[projectID];
        if (!own) {
            own = TK_Kolvex::CreateRoot<TKClass_DatabaseProject>();
            own->ProjectParams()->SetPrjID(projectID);
            own->SetDatabase(&database);
        }
        project = own.get();
    }
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    // Only the table type asked for is requested. The cast below can't overflow, as four
    // characters give at most 9999.
    TLTO_TabSet tables;
    tables.set(tableType);
    project->OBJECT_LoadByID(*object, qint16(location), tables, {});
    return object;
}

quint16 SampleTableType(const TKClass_TableStructure& structure)
{
    // A structure without a description gives type 0, and below an empty table name.
    return structure.Description() ? structure.Description()->Tab_Type() : 0;
}

QString SampleTableDesc(const TKClass_TableStructure& structure)
{
    return structure.Description() ? structure.Description()->Tab_Desc() : QString();
}

} // namespace TK_KMesImport_Data_impl

// Counterpart of BuildImportData for sample tables, called from there once FImportTable is created
// and the point source checked. It differs in two ways: samples are only added, never updated, and
// one invalid value rejects the whole row.
bool TKClass_KMesImport::BuildSampleImportData(TPJO_Database& Database, const TKClass_Table& SourceTable,
                                               const TKClass_TableStructure& SampleStructure)
{
    using namespace TK_KMesImport_Data_impl;
    const TKClass_FieldDefs* sampleFields = SampleStructure.FieldDefs();
    if (!sampleFields)
        return false;
    TKClass_KMesImportMesPointLink* pointLink = GetMesPointLink();
    const QString singlePoint = MesPointINVID().trimmed();
    const qint32 linkField = SourceTable.GetFieldDefs()->FindFieldIndex(pointLink->LinkField());

    TKClass_FieldDefs* fields = FImportTable->GetFieldDefs();
    // The measuring point is always column 0, so linked sample fields start at 1.
    // ExecuteSampleImportData relies on that.
    fields->AddField(u"INVID"_s, u"C"_s, 20, 0);
    struct TLink {
        qint32 Target;
        qint32 Source;
        qint32 SampleField;
        QString Factor;
    };
    QList<TLink> links;
    for (const TKMesImportParameterLinkItem& item : GetParameterLink()->GetLinkItems()) {
        // Only links starting with '#' mean sample fields: "#DEPTH" stands for the field "DEPTH".
        // When two links name the same field, the first usable one wins.
        if (!item.FieldName.startsWith(u'#') || fields->FindFieldIndex(item.FieldName) >= 0)
            continue;
        const qint32 source = SourceTable.GetFieldDefs()->FindFieldIndex(item.SourceColumn);
        const qint32 sampleField = sampleFields->FindFieldIndex(item.FieldName.mid(1));
        if (source < 0 || sampleField < 0)
            continue;
        const TKClass_FieldDef* original = sampleFields->GetFieldDef(sampleField);
        TKClass_FieldDef* copy = fields->AddField(item.FieldName, original->Field_Type(), 0, 0);
        copy->AssignProperties(original);
        // The name is set after the properties are taken over, so the column surely carries the
        // '#' form. Writing strips that first character again to find the field in the sample
        // table.
        copy->SetField_Name(item.FieldName);
        // The column just added is the last one, hence the count minus one.
        links.append({qint32(fields->Count() - 1), source, sampleField, item.Factor});
    }
    const qint32 dataFields = qint32(fields->Count());
    fields->AddField(kValState, u"N"_s, 1, 0);
    fields->AddField(kUpdState, u"N"_s, 1, 0);
    fields->AddField(kWriState, u"N"_s, 1, 0);
    const qint32 valState = dataFields;
    const qint32 updState = dataFields + 1;
    const qint32 wriState = dataFields + 2;

    const TKClass_KMesImportOptionsValidation& validation = *GetOptions()->Validation();
    const bool addRecords = GetOptions()->Records()->AddRecords();
    const QString dateFormat = GetDataSource()->DateFormat();
    for (qsizetype r = 0; r < SourceTable.GetRecordCount(); ++r) {
        const TKClass_Record* source = SourceTable.GetRecord(r);
        TKClass_Record* record = FImportTable->AppendRecord();
        auto* info = TK_Kolvex::CreateRoot<TKClass_KMesImportRecordInfo>().release();
        record->SetRecordClassData(info);
        QString point = singlePoint;
        if (point.isEmpty() && linkField >= 0)
            point = pointLink->FindMesPoint(source->GetValue(linkField));
        record->SetValue(0, point);
        bool hasData = false;
        for (const TLink& link : links) {
            const QString value = ConvertValue(*fields->GetFieldDef(link.Target), source->GetValue(link.Source),
                                               link.Factor, dateFormat, validation);
            record->SetValue(link.Target, value);
            hasData = hasData || !value.isEmpty();
        }
        TKMesImportRecordState state = kmirs_NewImport;
        if (point.isEmpty())
            state = kmirs_WithoutMesPointLink;
        else if (links.isEmpty())
            state = kmirs_WithoutMesParamLink;
        else if (!hasData)
            state = kmirs_WithoutSampleData;
        info->SetRecordState(state);
        FValueCounts.append(TValueCounts());
        FWritten.append(false);
    }

    // The stored form of the sample fields; a value that fails it puts the record in error.
    TKOwned<TKClass_IDList> ignore = TK_Kolvex::CreateRoot<TKClass_IDList>();
    // Column 0 and the state columns aren't validated, just the linked sample fields.
    ignore->AddID(0);
    for (qint32 f = dataFields; f < qint32(fields->Count()); ++f)
        ignore->AddID(quint32(f));
    FImportTable->EDIT_ValidateImportData(ignore.get());

    // The stored samples of the objects the new records go to.
    const QString tableDesc = SampleTableDesc(SampleStructure);
    const quint16 tableType = SampleTableType(SampleStructure);
    TSampleProjects projects;
    // Each object is loaded once and kept by id, also as null when it couldn't be found, so the
    // lookup isn't repeated for every row. Declared after projects, it is destroyed first, and the
    // objects go before the projects they were loaded through.
    std::map<QString, TKOwned<TKClass_KolvexObject>> objects;
    for (qsizetype r = 0; r < FImportTable->GetRecordCount(); ++r) {
        TKClass_Record* record = FImportTable->GetRecord(r);
        auto* info = static_cast<TKClass_KMesImportRecordInfo*>(record->RecordClassData());
        qint32 valid = 0;
        for (qsizetype v = 0; v < info->GetValueInfos()->Count(); ++v) {
            const TKClass_KMesImportRecordValueInfo* value = info->GetValueInfos()->ValueInfo(v);
            if (value->ValueState() == kmivs_IsInValid)
                valid = 1;
            else if (value->ValueState() == kmivs_IsInValidEmpty && valid == 0)
                valid = 2;
        }
        record->SetValue(valState, QString::number(valid));
        record->SetValue(updState, u"0"_s);
        if (info->GetRecordState() == kmirs_NewImport) {
            // Any invalid value stops the row. An invalid empty value, state 2, only shows in the
            // state column.
            if (valid == 1) {
                info->SetRecordState(kmirs_ErrorInSampleData);
            } else {
                // The first ten characters of the measuring point id name the object.
                const QString objectID = record->GetValue(0).left(10);
                if (!objects.count(objectID)) {
                    TKClass_DatabaseProject* project = nullptr;
                    objects[objectID] = LoadSampleObject(Database, objectID, tableType, project, projects);
                }
                const TKClass_KolvexObject* object = objects[objectID].get();
                const TKClass_Table* stored = object ? object->TABLES_FindTable(tableDesc) : nullptr;
                bool existing = false;
                for (qsizetype s = 0; stored && s < stored->GetRecordCount() && !existing; ++s) {
                    const TKClass_Record* sample = stored->GetRecord(s);
                    // A stored sample counts as the same when every linked field agrees, two empty
                    // fields included. Rows without links never get here; for them the loop would
                    // leave the first sample marked as equal.
                    existing = true;
                    for (const TLink& link : links)
                        existing = existing && SameValue(*fields->GetFieldDef(link.Target), record->GetValue(link.Target),
                                                         sample->GetValue(link.SampleField));
                }
                // An existing sample is reported as such even if adding records is switched off.
                if (existing)
                    info->SetRecordState(kmirs_ExistingSampleData);
                else if (!addRecords)
                    info->SetRecordState(kmirs_NewIgnore);
            }
        }
        // Write state 2 doesn't occur, since stored samples aren't updated. New values are counted
        // only for rows that will be written.
        switch (info->GetRecordState()) {
        case kmirs_NewImport:
            ++CountNew;
            for (const TLink& link : links)
                if (!record->GetValueEmpty(link.Target))
                    ++FValueCounts[r].New;
            record->SetValue(wriState, u"1"_s);
            break;
        case kmirs_ExistingSampleData:
            ++CountKeep;
            record->SetValue(wriState, u"3"_s);
            break;
        default:
            ++CountNotImported;
            record->SetValue(wriState, u"4"_s);
            break;
        }
    }
    return true;
}

// Writes new samples object by object: load, append all its rows, save once. The members it
// dereferences were tested by ExecuteImportData, which is its entry point.
bool TKClass_KMesImport::ExecuteSampleImportData(const TKClass_TableStructure& SampleStructure)
{
    using namespace TK_KMesImport_Data_impl;
    TPJO_Database& database = *FDatabase;
    const TKClass_FieldDefs* fields = FImportTable->GetFieldDefs();
    const qint32 dataFields = qint32(fields->Count()) - 3;
    const bool detailed = GetOptions()->Validation()->DetailedProtocol();
    // The new records by object, objects in the order of their first record.
    QStringList objectIDs;
    // A QHash keeps no order, so objectIDs holds it. Rows for objects A, B, A give the order A, B
    // with rows 0 and 2 under A.
    QHash<QString, QList<qsizetype>> rowsOf;
    qint32 total = 0;
    for (qsizetype r = 0; r < FImportTable->GetRecordCount(); ++r) {
        const TKClass_Record* record = FImportTable->GetRecord(r);
        const auto* info = static_cast<const TKClass_KMesImportRecordInfo*>(record->RecordClassData());
        if (info->GetRecordState() != kmirs_NewImport || FWritten.value(r))
            continue;
        const QString objectID = record->GetValue(0).left(10);
        if (!rowsOf.contains(objectID))
            objectIDs.append(objectID);
        rowsOf[objectID].append(r);
        ++total;
    }
    const QString tableDesc = SampleTableDesc(SampleStructure);
    IKolvexInteraction& interaction = KolvexInteraction();
    TKActionScope action(kMsgWriting, total, kdaOpt_AllowCancel);
    qint32 written = 0;
    bool cancelled = false;
    QStringList details;
    TSampleProjects projects;
    // Cancelling takes effect between objects, so the samples of one object are saved together or
    // not at all by this loop.
    for (const QString& objectID : std::as_const(objectIDs)) {
        QCoreApplication::processEvents();
        if (interaction.ActionCancelled()) {
            cancelled = true;
            break;
        }
        // value() returns a copy; binding it to the const reference keeps it alive for the whole
        // pass.
        const QList<qsizetype>& rows = rowsOf.value(objectID);
        interaction.SetActionTxt(GetResMessage(kMsgWriting) + u"\r\n"_s +
                                 GetResMessageFmt(kMsgDataRecordOf, {written + 1, total}));
        try {
            TKClass_DatabaseProject* project = nullptr;
            TKOwned<TKClass_KolvexObject> object =
                LoadSampleObject(database, objectID, SampleTableType(SampleStructure), project, projects);
            // Thrown inside the try block so that these failures pass through the same protocol
            // lines as a database error. They name the first row of the object, since the whole
            // group fails.
            if (!object || !project)
                throw EKolvexError::CreateResFmt(kMsgWriteFailed, {qint32(rows.first() + 1), objectID});
            TKClass_Table* table = object->TABLES_FindTable(tableDesc);
            // An object without this sample table gets one now.
            if (!table)
                table = object->TABLES_CreateObjectTable(tableDesc);
            if (!table)
                throw EKolvexError::CreateResFmt(kMsgWriteFailed, {qint32(rows.first() + 1), tableDesc});
            const qint32 invidField = table->GetFieldDefs()->FindFieldIndex(u"INVID"_s);
            for (const qsizetype row : rows) {
                const TKClass_Record* source = FImportTable->GetRecord(row);
                const auto* info = static_cast<const TKClass_KMesImportRecordInfo*>(source->RecordClassData());
                TKClass_Record* sample = table->AppendObjectRecord(true);
                // The new id is asked for per sample, after the sample has been appended to the
                // table it is derived from. Tables without an INVID field go without.
                if (invidField >= 0)
                    sample->SetValue(invidField, object->TABLES_GetNewInvID(table, invidField));
                // Starts behind the measuring point column. Values are set by field name, because
                // the column order here follows the links and not the sample table.
                for (qint32 f = 1; f < dataFields; ++f)
                    if (info->ImportValueState(f) != kmivs_IsInValid && !source->GetValueEmpty(f))
                        sample->SetValueByFieldName(fields->GetFieldDef(f)->Field_Name().mid(1), source->GetValue(f));
            }
            // Must follow the last entered value and precede the save, so that calculated fields
            // are stored with the new samples.
            object->TABLES_CalculateUpdated();
            project->OBJECT_Save(*object, {});
        } catch (const std::exception& error) {
            const auto* kolvexError = dynamic_cast<const EKolvexError*>(&error);
            // No row of this object has been marked or counted at this point, while objects saved
            // earlier keep their marks.
            AddSummaryLines();
            FProtocol.append(GetResMessageFmt(kMsgWritten, {written}));
            FProtocol.append(GetResMessageFmt(kMsgWriteFailed, {qint32(rows.first() + 1),
                                                                kolvexError ? kolvexError->Message() : QString::fromUtf8(error.what())}));
            FProtocol.append(details);
            throw;
        }
        // Rows are marked only after the save of their object, and the progress moves on by one
        // per row, matching the total given to the action.
        for (const qsizetype row : rows) {
            ++written;
            FWritten[row] = true;
            if (detailed) {
                details.append(GetResMessageFmt(kMsgRecordBlock, {qint32(row + 1)}));
                const TValueCounts& counts = FValueCounts.value(row);
                details.append(u"  "_s + GetResMessageFmt(kMsgValueCounts, {counts.New, counts.Kept, counts.Changed}));
            }
            interaction.IncProgressPosition();
        }
    }
    AddSummaryLines();
    FProtocol.append(GetResMessageFmt(kMsgWritten, {written}));
    FProtocol.append(GetResMessage(cancelled ? kMsgCancelled : kMsgCompleted));
    // The blocks per record come last, below the totals and the closing message, as in
    // ExecuteImportData.
    FProtocol.append(details);
    return !cancelled;
}
