/*
 * Turns measurement values into depth records for a data sequence, either from the loaded
 * measurements or from a query result. Both builders look up their fields by name, pass over
 * records they cannot place, write through sondiAppend and finally sort the target by depth. For
 * samples and filters the depth comes from the object's interval table through sondiInterval; for
 * other kinds it comes from the measurement record itself. The target is appended to and not
 * cleared, so records already in it are sorted along with the new ones.
 */
#include "measurements/data/TK_MesdataInvidList_Sondi.h"

#include "core/util/NumberUtils.h"
#include "db/project/PJ_Services.h"
#include "measurements/TK_MesdataInvidList.h"
#include "projects/KolvexObjectCalcServices.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_Tables.h"

namespace TK_MesdataInvidList_Sondi_impl {
namespace {

// Fixed field positions in the object's interval tables; sondiInterval reads by position and not
// by name.
constexpr qint32 kSondiIntervalInvid = 2;
constexpr qint32 kSondiIntervalTop = 3;
constexpr qint32 kSondiIntervalBottom = 4;
constexpr quint16 kSondiSampleTableType = 9;
constexpr quint16 kSondiFilterTableType = 8;
constexpr quint8 kSondiKindSamples = 4;
constexpr quint8 kSondiKindFilters = 6;

void sondiAppend(TKClass_Table& Target, double Depth, const QString& Value, const QString& Macro, const QString& Angle)
{
    TKClass_Record* record = Target.AppendRecord();
    // Every depth is written with 4 decimals, so 2.5 is stored as "2.5000".
    record->SetValue(0, FloatToStrFixedDot(Depth, 4));
    record->SetValue(1, Value);
    record->SetValue(2, Macro);
    record->SetValue(3, Angle);
}

bool sondiNumber(const QString& Text, double& Value)
{
    // Callers use Value only when this returns true; a failed conversion makes them skip the
    // record or fall back to another depth.
    return StrToRealChecked(Text.trimmed(), Value);
}

qint32 sondiFieldIndex(const TKClass_Table& Table, const QString& Name)
{
    const TKClass_FieldDefs* defs = Table.GetFieldDefs();
    // An empty name gives -1, which is how a request leaves out the optional angle or end-depth
    // field.
    if (!defs || Name.isEmpty())
        return -1;
    for (qsizetype i = 0; i < defs->Count(); ++i)
        if (defs->GetFieldDef(i) && defs->GetFieldDef(i)->Field_Name().compare(Name, Qt::CaseInsensitive) == 0)
            return qint32(i);
    return -1;
}

// The interval of the identifier in the object's table of the type.
bool sondiInterval(const TKClass_KolvexObject* Object, quint16 TableType, const QString& INVID, double& Top,
              double& Bottom)
{
    // The first record with the identifier decides, and later ones are not tried even if its top
    // is no number. A bottom that is no number gives an interval without length: top 3.5 then also
    // means bottom 3.5. Only the stored identifier is trimmed, so INVID has to arrive without
    // surrounding blanks.
    const TKClass_Table* table = Object ? Object->TABLES_FindTableByType(TableType) : nullptr;
    for (qsizetype i = 0; table && i < table->GetRecordCount(); ++i) {
        const TKClass_Record* record = table->GetRecord(i);
        if (record->GetValue(kSondiIntervalInvid).trimmed() != INVID)
            continue;
        if (!sondiNumber(record->GetValue(kSondiIntervalTop), Top))
            return false;
        if (!sondiNumber(record->GetValue(kSondiIntervalBottom), Bottom))
            Bottom = Top;
        return true;
    }
    return false;
}

} // namespace
} // namespace TK_MesdataInvidList_Sondi_impl

void MESDATA_BuildMesSondi(const TKClass_MesdataInvidList& Data, const TKMesSondiRequest& Request,
                           TKClass_Table& Target)
{
    using namespace TK_MesdataInvidList_Sondi_impl;
    if (Request.DataTypes.isEmpty())
        return;
    const QString code = Request.DataTypes.first();
    const bool intervals = Request.SourceKind == kSondiKindSamples || Request.SourceKind == kSondiKindFilters;
    // Has a meaning only when intervals is true; other kinds never read an interval table.
    const quint16 tableType = Request.SourceKind == kSondiKindSamples ? kSondiSampleTableType : kSondiFilterTableType;
    for (const QString& invid : Request.INVIDs) {
        const TKClass_Tables* tables = Data.FindInvid(invid);
        const TKClass_Table* loaded = tables ? tables->FindTableByDescriptor(code) : nullptr;
        if (!loaded)
            continue;
        double top = 0;
        double bottom = 0;
        // An identifier without a usable interval is left out completely, even if its records hold
        // an end depth.
        if (intervals && !sondiInterval(Request.Object, tableType, invid, top, bottom))
            continue;
        // The records the pre-selection keeps, on a copy: the loaded data stay for the others.
        TKOwned<TKClass_Table> records = TK_Kolvex::CreateRoot<TKClass_Table>();
        records->GetTableStructure()->AssignClass(loaded->GetTableStructure());
        for (qsizetype i = 0; i < loaded->GetRecordCount(); ++i)
            records->AppendRecord()->AssignValues(loaded->GetRecord(i));
        if (Request.PreSelection)
            Request.PreSelection->FilterDataTypeTable(records.get(), code);
        const qint32 valueField = sondiFieldIndex(*records, Request.MesField);
        const qint32 angleField = sondiFieldIndex(*records, Request.AngleField);
        const qint32 endField = sondiFieldIndex(*records, Request.EndDepthField);
        // Only the value field is required. A missing angle field gives empty angle texts, and a
        // missing end field leaves the interval's bottom in force.
        if (valueField < 0)
            continue;
        for (qsizetype i = 0; i < records->GetRecordCount(); ++i) {
            const TKClass_Record* record = records->GetRecord(i);
            const QString value = record->GetValue(valueField).trimmed();
            if (value.isEmpty())
                continue;
            double end = 0;
            const bool hasEnd = endField >= 0 && sondiNumber(record->GetValue(endField), end);
            // With an interval from 2 to 6, an end depth of 4.5 makes the record run from 2 to
            // 4.5; without a number there it runs from 2 to 6.
            double from = top;
            double to = hasEnd ? end : bottom;
            // Without an interval, top and bottom are still 0, so a record lacking an end depth
            // must be skipped or it would be drawn at depth 0.
            if (!intervals) {
                if (!hasEnd)
                    continue;
                from = to = end;
            }
            // A fresh copy for each record, because MakeGrfText replaces the macros in the text it
            // is given.
            QString macro = Request.OptionalMacro;
            if (!macro.isEmpty())
                Data.MakeGrfText(Request.Description, Request.Object, macro, false, invid, records.get());
            const QString angle = angleField >= 0 ? record->GetValue(angleField) : QString();
            // For an interval from 2 to 6, display 2 writes the value at 2, display 1 at 4, and
            // any other display an empty record at 2 followed by the value at 6. Without an
            // interval both ends are equal, so one record is enough whatever the display.
            if (!intervals || Request.PointDisplay == 2) {
                sondiAppend(Target, from, value, macro, angle);
            } else if (Request.PointDisplay == 1) {
                sondiAppend(Target, (from + to) / 2, value, macro, angle);
            } else {
                sondiAppend(Target, from, QString(), QString(), QString());
                sondiAppend(Target, to, value, macro, angle);
            }
        }
    }
    // Sorting waits until all identifiers are done, because they are appended in request order and
    // their depths can interleave.
    Target.SortByField(0, u'N');
}

void MESDATA_BuildQuerySondi(const TKQuerySondiRequest& Request, TKClass_Table& Target)
{
    using namespace TK_MesdataInvidList_Sondi_impl;
    const TKClass_Table* result = Request.QueryResult;
    if (!result)
        return;
    const qint32 depthField = sondiFieldIndex(*result, Request.DepthField);
    const qint32 valueField = sondiFieldIndex(*result, Request.ParamName);
    // Without both fields no point can be formed, and the target is left as it was, unsorted.
    if (depthField < 0 || valueField < 0)
        return;
    const TKClass_TableStructure* structure = result->GetTableStructure();
    const auto fill = [&](const QString& Text, const TKClass_Record& Record) {
        // Without an object or a structure the text is returned with its macros unresolved.
        if (Text.isEmpty() || !Request.Object || !structure)
            return Text;
        return KolvexTranslateRecordData(*Request.Object, Text, Record, *structure);
    };
    for (qsizetype i = 0; i < result->GetRecordCount(); ++i) {
        const TKClass_Record* record = result->GetRecord(i);
        double depth = 0;
        const QString value = record->GetValue(valueField).trimmed();
        if (!sondiNumber(record->GetValue(depthField), depth) || value.isEmpty())
            continue;
        sondiAppend(Target, depth, value, fill(Request.OptionalMacro, *record), QString());
        // The empty list marks legends not yet filled, so they come from the first record that
        // gives a point: if record 0 has no depth, record 1 supplies them. The caller has to pass
        // an empty list, otherwise its old texts remain.
        if (Request.LegendTexts && Request.LegendTexts->isEmpty())
            for (const QString& macro : Request.LegendMacros)
                Request.LegendTexts->append(fill(macro, *record));
    }
    Target.SortByField(0, u'N');
}
