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

constexpr qint32 kIntervalInvid = 2;
constexpr qint32 kIntervalTop = 3;
constexpr qint32 kIntervalBottom = 4;
constexpr quint16 kSampleTableType = 9;
constexpr quint16 kFilterTableType = 8;
constexpr quint8 kKindSamples = 4;
constexpr quint8 kKindFilters = 6;

void append(TKClass_Table& Target, double Depth, const QString& Value, const QString& Macro, const QString& Angle)
{
    TKClass_Record* record = Target.AppendRecord();
    record->SetValue(0, FloatToStrFixedDot(Depth, 4));
    record->SetValue(1, Value);
    record->SetValue(2, Macro);
    record->SetValue(3, Angle);
}

bool number(const QString& Text, double& Value)
{
    return StrToRealChecked(Text.trimmed(), Value);
}

qint32 fieldIndex(const TKClass_Table& Table, const QString& Name)
{
    const TKClass_FieldDefs* defs = Table.GetFieldDefs();
    if (!defs || Name.isEmpty())
        return -1;
    for (qsizetype i = 0; i < defs->Count(); ++i)
        if (defs->GetFieldDef(i) && defs->GetFieldDef(i)->Field_Name().compare(Name, Qt::CaseInsensitive) == 0)
            return qint32(i);
    return -1;
}

// The interval of the identifier in the object's table of the type.
bool interval(const TKClass_KolvexObject* Object, quint16 TableType, const QString& INVID, double& Top,
              double& Bottom)
{
    const TKClass_Table* table = Object ? Object->TABLES_FindTableByType(TableType) : nullptr;
    for (qsizetype i = 0; table && i < table->GetRecordCount(); ++i) {
        const TKClass_Record* record = table->GetRecord(i);
        if (record->GetValue(kIntervalInvid).trimmed() != INVID)
            continue;
        if (!number(record->GetValue(kIntervalTop), Top))
            return false;
        if (!number(record->GetValue(kIntervalBottom), Bottom))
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
    const bool intervals = Request.SourceKind == kKindSamples || Request.SourceKind == kKindFilters;
    const quint16 tableType = Request.SourceKind == kKindSamples ? kSampleTableType : kFilterTableType;
    for (const QString& invid : Request.INVIDs) {
        const TKClass_Tables* tables = Data.FindInvid(invid);
        const TKClass_Table* loaded = tables ? tables->FindTableByDescriptor(code) : nullptr;
        if (!loaded)
            continue;
        double top = 0;
        double bottom = 0;
        if (intervals && !interval(Request.Object, tableType, invid, top, bottom))
            continue;
        // The records the pre-selection keeps, on a copy: the loaded data stay for the others.
        TKOwned<TKClass_Table> records = TK_Kolvex::CreateRoot<TKClass_Table>();
        records->GetTableStructure()->AssignClass(loaded->GetTableStructure());
        for (qsizetype i = 0; i < loaded->GetRecordCount(); ++i)
            records->AppendRecord()->AssignValues(loaded->GetRecord(i));
        if (Request.PreSelection)
            Request.PreSelection->FilterDataTypeTable(records.get(), code);
        const qint32 valueField = fieldIndex(*records, Request.MesField);
        const qint32 angleField = fieldIndex(*records, Request.AngleField);
        const qint32 endField = fieldIndex(*records, Request.EndDepthField);
        if (valueField < 0)
            continue;
        for (qsizetype i = 0; i < records->GetRecordCount(); ++i) {
            const TKClass_Record* record = records->GetRecord(i);
            const QString value = record->GetValue(valueField).trimmed();
            if (value.isEmpty())
                continue;
            double end = 0;
            const bool hasEnd = endField >= 0 && number(record->GetValue(endField), end);
            double from = top;
            double to = hasEnd ? end : bottom;
            if (!intervals) {
                if (!hasEnd)
                    continue;
                from = to = end;
            }
            QString macro = Request.OptionalMacro;
            if (!macro.isEmpty())
                Data.MakeGrfText(Request.Description, Request.Object, macro, false, invid, records.get());
            const QString angle = angleField >= 0 ? record->GetValue(angleField) : QString();
            if (!intervals || Request.PointDisplay == 2) {
                append(Target, from, value, macro, angle);
            } else if (Request.PointDisplay == 1) {
                append(Target, (from + to) / 2, value, macro, angle);
            } else {
                append(Target, from, QString(), QString(), QString());
                append(Target, to, value, macro, angle);
            }
        }
    }
    Target.SortByField(0, u'N');
}

void MESDATA_BuildQuerySondi(const TKQuerySondiRequest& Request, TKClass_Table& Target)
{
    using namespace TK_MesdataInvidList_Sondi_impl;
    const TKClass_Table* result = Request.QueryResult;
    if (!result)
        return;
    const qint32 depthField = fieldIndex(*result, Request.DepthField);
    const qint32 valueField = fieldIndex(*result, Request.ParamName);
    if (depthField < 0 || valueField < 0)
        return;
    const TKClass_TableStructure* structure = result->GetTableStructure();
    const auto fill = [&](const QString& Text, const TKClass_Record& Record) {
        if (Text.isEmpty() || !Request.Object || !structure)
            return Text;
        return KolvexTranslateRecordData(*Request.Object, Text, Record, *structure);
    };
    for (qsizetype i = 0; i < result->GetRecordCount(); ++i) {
        const TKClass_Record* record = result->GetRecord(i);
        double depth = 0;
        const QString value = record->GetValue(valueField).trimmed();
        if (!number(record->GetValue(depthField), depth) || value.isEmpty())
            continue;
        append(Target, depth, value, fill(Request.OptionalMacro, *record), QString());
        if (Request.LegendTexts && Request.LegendTexts->isEmpty())
            for (const QString& macro : Request.LegendMacros)
                Request.LegendTexts->append(fill(macro, *record));
    }
    Target.SortByField(0, u'N');
}
