// The report element's computation of measured values and query results: the summary table of
// the points' measured values, the source query's result for the frame object, the object-id
// query and the query computed once for all objects.
#include "reports/TK_DrawReport.h"

#include "core/collections/TStringList.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_MeasurementDataLoader.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_KQResult.h"
#include "measurements/TK_MesdataInvidList.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "queries/object/TK_KQSingleQueryResults.h"
#include "queries/object/TK_PreSelection.h"
#include "queries/object/TK_TableSelection.h"
#include "reports/TK_Report.h"
#include "reports/TK_ReportDataSource.h"
#include "core/messages/EKolvexError.h"
#include "reports/kinds/TK_ListComparison.h"
#include "reports/kinds/TK_PlausiCalculator.h"
#include "reports/kinds/TK_ReportLabor.h"
#include "reports/kinds/TK_ReportStat.h"
#include "reports/kinds/TK_ReportStatParams.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "reports/grid/TK_KReport.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"

#include <optional>
#include <vector>

namespace TK_DrawReport_Queries_impl {
namespace {

constexpr quint16 kMsgLaborDataLeftOut = 16700;

QString tableSelection(const TKClass_ReportDataSource& Source)
{
    const TKClass_TableSelection* selection = Source.TableSelection();
    return selection ? selection->GetExpression() : QString();
}

// What the measurement data list's calculators compute from.
TKReportCalcRequest calcRequest(TPJO_Database& Database, const TKClass_KolvexObject* Object, TK_Kolvex* Settings,
                                const QList<const TKClass_Table*>& Sources, const TStringList& INVIDs, bool Merged)
{
    // Object may be null: the statistic over several objects of a frame passes none, because its
    // source tables can come from different objects.
    TKReportCalcRequest request;
    request.Description = &Database.DatabaseINV();
    request.Object = Object;
    request.Settings = Settings;
    // The request holds plain pointers to the source tables and owns none of them. Callers keep
    // the owning variables alive until the calculator has returned; a table destroyed earlier
    // would leave a dangling pointer here.
    request.Sources = Sources;
    request.INVIDs = INVIDs.ToQStringList();
    request.Merged = Merged;
    return request;
}

// The source query's result for the frame object into the table; the query computes it once
// and caches it, an error while computing is recorded on the element and the rows kept so far
// are taken.
void frameQueryResult(TKClass_GraphicElementar& Element, TKClass_KQSingleQuery& Query, TPJO_Database& Database,
                      TKClass_ReportDataSource& Source, qint32 FrameObjectType, const QString& FrameObjectID,
                      const QString& Fields, bool Distinct, TReportInterpretationUse Use, TKClass_Table& Result)
{
    const auto objectType = TKQResultObjectType(FrameObjectType);
    try {
        Query.ActFrameResultNeeded(Database, objectType, FrameObjectID, Fields, Distinct);
    } catch (const std::exception& error) {
        // Callers learn nothing of the failure from this function; the exception recorded on the
        // element is the trace of it.
        Element.AddGraphException(error);
    }
    // Selections and interpretation options are handed over here and not to the computing call, so
    // they shape what is read out rather than what is computed. The type and id must match those
    // of the computing call, because they address the result. This line is also reached after an
    // exception.
    Query.GetActFrameResult(objectType, FrameObjectID, Source.PreSelection(), tableSelection(Source),
                            TKClass_DrawReport::InterpretationOptions(Use, Source), Result);
}

// What the measurement data list's summary table is built from: the points' values of the data
// types, filtered by the data source's selectors, interpreted for the use.
TKSummaryTableRequest summaryRequest(TPJO_Database& Database, TKClass_KolvexObject* Object, const TStringList& INVIDs,
                                     const TStringList& DataTypes, TKClass_ReportDataSource& Source,
                                     TReportInterpretationUse Use)
{
    TKSummaryTableRequest request;
    request.Description = &Database.DatabaseINV();
    request.Object = Object;
    request.INVIDs = INVIDs.ToQStringList();
    request.DataTypes = DataTypes.ToQStringList();
    request.PreSelection = Source.PreSelection();
    request.TableSelection = tableSelection(Source);
    request.Options = TKClass_DrawReport::InterpretationOptions(Use, Source);
    return request;
}

} // namespace
} // namespace TK_DrawReport_Queries_impl

using namespace TK_DrawReport_Queries_impl;

// Dispatches by report kind and builds the grid itself for the basic kind. The checks run in a
// fixed order and the first match wins, so a report answering yes to two of them is handled by the
// earlier one. Null is returned when a prerequisite is missing; the measurement data list is
// demanded up front even though the basic query branch does not use it. In the basic kind INVIDs
// feeds the measured-values branch, while the frame object and SourceQuery feed the query branch.
TKOwned<TKClass_KReport> TKClass_DrawReport::CalcMeasuredValuesReport(TKClass_KolvexObject* Object,
                                                                     const TStringList& INVIDs,
                                                                     const QString& FrameObjectID,
                                                                     qint32 FrameObjectType,
                                                                     TKClass_KQSingleQuery* SourceQuery)
{
    TKClass_Report* report = Report();
    TPJO_Database* database = INFO_GetDatabase();
    if (!report || !Object || !database || !GetMessDataFromGroup())
        return {};
    if (report->IsListComparison())
        return CalcListComparisonReport(Object, INVIDs, FrameObjectID, FrameObjectType, SourceQuery);
    if (report->IsReportStatistic())
        return CalcStatisticReport(Object, INVIDs, FrameObjectID, FrameObjectType, SourceQuery);
    if (report->IsLaborReport())
        return CalcLaborReport(Object, INVIDs, FrameObjectID, FrameObjectType, SourceQuery);
    if (report->IsPlausiReport())
        return CalcPlausiReport(Object, INVIDs, FrameObjectID, FrameObjectType, SourceQuery);
    if (!report->IsReportBasic())
        return {};
    TKClass_ReportDataSource* source = report->ReportDataSource();
    TKOwned<TKClass_Table> result = TK_Kolvex::CreateRoot<TKClass_Table>();
    if (report->IsReportQuery()) {
        if (!SourceQuery)
            return {};
        QString fields;
        bool distinct = false;
        // Without a frame object id the query is told which fields to deliver, for instance the
        // names A and B become "A,B", and the data source decides about distinct rows. With an id
        // both keep their defaults, an empty list and false.
        if (FrameObjectID.isEmpty()) {
            TStringList names;
            report->AddQueryFieldNames(names);
            fields = names.ToQStringList().join(u',');
            distinct = source->UseDistinctInQuery();
        }
        frameQueryResult(*this, *SourceQuery, *database, *source, FrameObjectType, FrameObjectID, fields, distinct,
                         riu_BasicQuery, *result);
        return CreateKReportFromTable(Object, result.get(), nullptr, Object->TRC_GetMainDrvNumb());
    }
    TStringList dataTypes;
    report->GetUsedDatTypes(dataTypes);
    TKClass_MesdataInvidList* data = LoadMessDataToGroup(INVIDs, dataTypes);
    if (!data)
        return {};
    TPJO_MeasurementDataLoader loader(*database);
    data->MakeSummaryTable(loader, summaryRequest(*database, Object, INVIDs, dataTypes, *source, riu_BasicMeasuredValues),
                           *result);
    // Set after the fill, so the table carries the type of the report's data source when the grid
    // is created from it. The query branch above leaves the type as frameQueryResult left it.
    result->GetTableStructure()->Description()->SetTab_Type(GetDataSourceType());
    return CreateKReportFromTable(Object, result.get(), nullptr, Object->TRC_GetMainDrvNumb());
}

// Fills INVIDs from the data source's object-id query. True means the query ran and its rows were
// taken, even if there were none; false means that no such query applies or that it gave no
// result, and INVIDs is then unchanged. Rows are appended without clearing the list or checking
// for duplicates: two ids on entry and three rows give five entries.
bool TKClass_DrawReport::CheckObjectIDQuery(qint32 FrameObjectType, const QString& FrameObjectID,
                                            TStringList& INVIDs)
{
    TKClass_Report* report = Report();
    if (!report || report->IsReportQuery())
        return false;
    const TKClass_ReportDataSource* source = report->ReportDataSource();
    if (!source->CanUseObjectIDQuery() || source->ObjectIDQuery().isEmpty())
        return false;
    TKClass_KQSingleQuery* query = GetSourceQueryFromGroup(source->ObjectIDQuery());
    TPJO_Database* database = INFO_GetDatabase();
    if (!query || !database)
        return false;
    QString field;
    if (const TKClass_KQTemplateDef* definition = query->GetTemplateDef()) {
        if (const TKClass_KQTemplateDestFields* destination = definition->GetTemplateDestFields())
            field = destination->DestINVIDField();
    }
    TLoadedSingleQueryResult* result = nullptr;
    try {
        result = query->ActFrameResultNeeded(*database, TKQResultObjectType(FrameObjectType), FrameObjectID, field,
                                             true);
    } catch (const std::exception& error) {
        // Unlike in frameQueryResult, a failure ends the method without reading rows, as a partial
        // id list would narrow the report to some of its points.
        AddGraphException(error);
        return false;
    }
    if (!result || !result->ResultTable)
        return false;
    const TKClass_Table& rows = *result->ResultTable;
    // The id is read from the first column, which fits the single destination field requested
    // above.
    for (qsizetype i = 0; i < rows.GetRecordCount(); ++i)
        INVIDs.Add(rows.GetRecord(i)->GetValue(0));
    return true;
}

// Computes a query report in one pass for a multi-object frame instead of object by object. It
// passes no points and an empty frame object id, the case in which CalcMeasuredValuesReport gives
// the query a field list.
TKOwned<TKClass_KReport> TKClass_DrawReport::CalcMultiObjectReportOneStep()
{
    TKClass_Report* report = Report();
    if (!report || !report->IsReportQuery())
        return {};
    TKClass_KQSingleQuery* query = GetSourceQueryFromGroup(report->ReportDataSource()->DataSource());
    TKClass_LoadedKolvexObject* object = INFO_GetElementOrDataBaseSV();
    if (!query || !object)
        return {};
    // The query caches its results, and the calculation below runs under an empty id. Results kept
    // for the empty id are dropped first, otherwise rows from an earlier run could be shown again.
    query->LoadedResults.ClearEmptyINVIDResults();
    return CalcSingleObjectReport(object, TStringList(), QString(), tmofot_location, query);
}

TKOwned<TKClass_KReport> TKClass_DrawReport::CalcListComparisonReport(TKClass_KolvexObject* Object,
                                                                     const TStringList& INVIDs,
                                                                     const QString& FrameObjectID,
                                                                     qint32 FrameObjectType,
                                                                     TKClass_KQSingleQuery* SourceQuery)
{
    TKClass_Report* report = Report();
    TPJO_Database* database = INFO_GetDatabase();
    TKClass_ListComparison* settings = report ? report->ListComparison() : nullptr;
    if (!settings || !Object || !database)
        return {};
    // Runs before the values are fetched and before the settings go into the request, so both
    // steps see the checked parameters.
    settings->CheckAutoParams();
    TKOwned<TKClass_Table> values = CalculationValues(Object, INVIDs, FrameObjectID, FrameObjectType, SourceQuery);
    if (!values)
        return {};
    TKClass_MesdataInvidList* data = GetMessDataFromGroup();
    if (!data)
        return {};
    TKOwned<TKClass_Table> result = TK_Kolvex::CreateRoot<TKClass_Table>();
    TPJO_MeasurementDataLoader loader(*database);
    data->CalcLV(loader, calcRequest(*database, Object, settings, {values.get()}, INVIDs, false), *result);
    result->GetTableStructure()->Description()->SetTab_Type(GetDataSourceType());
    return CreateKReportFromTable(Object, result.get(), nullptr, Object->TRC_GetMainDrvNumb());
}

// Shared input stage for list comparison and statistics: one table of values, from the query or
// from the points, interpreted for merged use. Null means there is no input and makes the callers
// return no grid. A table without rows is passed on, so a selection that leaves nothing still
// leads to a calculation.
TKOwned<TKClass_Table> TKClass_DrawReport::CalculationValues(TKClass_KolvexObject* Object, const TStringList& INVIDs,
                                                             const QString& FrameObjectID, qint32 FrameObjectType,
                                                             TKClass_KQSingleQuery* SourceQuery)
{
    TKClass_Report* report = Report();
    TPJO_Database* database = INFO_GetDatabase();
    if (!report || !Object || !database)
        return {};
    TKClass_ReportDataSource* source = report->ReportDataSource();
    TKOwned<TKClass_Table> values = TK_Kolvex::CreateRoot<TKClass_Table>();
    if (report->IsReportQuery()) {
        if (!SourceQuery)
            return {};
        // The field list is empty and distinct is off, since dropping equal rows would alter a
        // count or a mean.
        frameQueryResult(*this, *SourceQuery, *database, *source, FrameObjectType, FrameObjectID, QString(), false,
                         riu_MergedQuery, *values);
    } else {
        // An empty point list stops here before anything is loaded. KindValues has no such check
        // and passes the list on to the load.
        if (INVIDs.Count() == 0)
            return {};
        TStringList dataTypes;
        report->GetUsedDatTypes(dataTypes);
        TKClass_MesdataInvidList* data = LoadMessDataToGroup(INVIDs, dataTypes);
        if (!data)
            return {};
        TPJO_MeasurementDataLoader loader(*database);
        data->MakeSummaryTable(loader,
                               summaryRequest(*database, Object, INVIDs, dataTypes, *source, riu_MergedMeasuredValues),
                               *values);
    }
    return values;
}

TKOwned<TKClass_KReport> TKClass_DrawReport::CalcStatisticReport(TKClass_KolvexObject* Object,
                                                                const TStringList& INVIDs,
                                                                const QString& FrameObjectID, qint32 FrameObjectType,
                                                                TKClass_KQSingleQuery* SourceQuery)
{
    TKClass_Report* report = Report();
    TKClass_ReportStat* stat = report ? report->ReportStat() : nullptr;
    if (!stat || !Object)
        return {};
    // Branches off before CheckAutoParams, so the automatic parameters are not checked on this
    // path. The other method reads the object's own tables instead of loaded measured values,
    // unless the report is a query report.
    if (stat->IsReportBaseAndQueryStatistic())
        return CalcStammdatenStatisticReport(Object, INVIDs, FrameObjectID, FrameObjectType, SourceQuery);
    stat->CheckAutoParams();
    TKOwned<TKClass_Table> values = CalculationValues(Object, INVIDs, FrameObjectID, FrameObjectType, SourceQuery);
    if (!values)
        return {};
    TPJO_Database* database = INFO_GetDatabase();
    TKClass_MesdataInvidList* data = GetMessDataFromGroup();
    if (!database || !data)
        return {};
    // Every measuring point by itself, or all together.
    const bool merged = stat->MergeMethod() == repStat_MergeINVsOfLocation || report->IsReportQuery();
    TKOwned<TKClass_Table> result = TK_Kolvex::CreateRoot<TKClass_Table>();
    TPJO_MeasurementDataLoader loader(*database);
    // The merged flag is true for a query report whatever the merge method says; for measured
    // values it is true only with repStat_MergeINVsOfLocation. With another method and the points
    // P1 and P2 it is false, and the points are evaluated separately.
    data->CalcStatistic(loader, calcRequest(*database, Object, stat, {values.get()}, INVIDs, merged), *result);
    result->GetTableStructure()->Description()->SetTab_Type(GetDataSourceType());
    return CreateKReportFromTable(Object, result.get(), nullptr, Object->TRC_GetMainDrvNumb());
}

// Supplies the rows for a statistic over an object's own tables, either a data sequence or a
// stored table, reduced by the given points and the data source's selectors. Given a report and an
// object, the result is a table and not null: if no source is found, an empty table takes its
// place and the statistic still runs. A table found in the object stays there; the caller owns
// only the filtered one.
TKOwned<TKClass_Table> TKClass_DrawReport::StatisticSourceTable(TKClass_KolvexObject* Object, const TStringList& INVIDs)
{
    TKClass_Report* report = Report();
    if (!report || !Object)
        return {};
    const TKClass_Table* table = nullptr;
    TKOwned<TKClass_Table> empty;
    if (report->IsDataSequenceReport()) {
        table = Object->DATASEQ_FindTableByName(report->GetDataSequenceName(Object));
        if (!table)
            empty = TK_Kolvex::CreateRoot<TKClass_Table>();
    } else {
        // As for an object-data report: without a descriptor resolved by the frame object, the
        // stored one, or the object's own table found automatically.
        QString descriptor = GetFinalLogDataSourceDesc(report->DataSourceDescriptor());
        // If a stored descriptor X did not resolve, X itself is used; if nothing is stored, the
        // object picks a table. A resolved descriptor that is not empty has priority over both.
        if (descriptor.isEmpty())
            descriptor = report->DataSourceDescriptor().isEmpty() ? Object->LAYERS_AutoFindTable()
                                                                  : report->DataSourceDescriptor();
        table = Object->TABLES_FindTable(descriptor);
        if (!table)
            empty = Object->TABLES_CreateEmptyObjectTable(descriptor);
        if (!table && !empty)
            empty = TK_Kolvex::CreateRoot<TKClass_Table>();
    }
    TStringList selectors;
    report->ReportDataSource()->GetSummarySelectorList(selectors);
    TKOwned<TKClass_Table> filtered = TK_Kolvex::CreateRoot<TKClass_Table>();
    filtered->PrepareDataForCalulation(table ? table : empty.get(), &INVIDs, selectors,
                                       Object->INVID_GetLocationINVID());
    return filtered;
}

// Follows CalcStatisticReport from the values on, but with another calculator and partly another
// source. A query report still goes through CalculationValues; other reports use
// StatisticSourceTable, which does not refuse an empty point list. Merging is off, as the values
// belong to one object.
TKOwned<TKClass_KReport> TKClass_DrawReport::CalcStammdatenStatisticReport(TKClass_KolvexObject* Object,
                                                                          const TStringList& INVIDs,
                                                                          const QString& FrameObjectID,
                                                                          qint32 FrameObjectType,
                                                                          TKClass_KQSingleQuery* SourceQuery)
{
    TKClass_Report* report = Report();
    TKClass_ReportStat* stat = report ? report->ReportStat() : nullptr;
    if (!stat || !Object)
        return {};
    TKOwned<TKClass_Table> values;
    if (report->IsReportQuery())
        values = CalculationValues(Object, INVIDs, FrameObjectID, FrameObjectType, SourceQuery);
    else
        values = StatisticSourceTable(Object, INVIDs);
    if (!values)
        return {};
    TPJO_Database* database = INFO_GetDatabase();
    TKClass_MesdataInvidList* data = GetMessDataFromGroup();
    if (!database || !data)
        return {};
    TKOwned<TKClass_Table> result = TK_Kolvex::CreateRoot<TKClass_Table>();
    TPJO_MeasurementDataLoader loader(*database);
    data->CalcStammdatenStatistic(loader, calcRequest(*database, Object, stat, {values.get()}, INVIDs, false),
                                  *result);
    result->GetTableStructure()->Description()->SetTab_Type(GetDataSourceType());
    return CreateKReportFromTable(Object, result.get(), nullptr, Object->TRC_GetMainDrvNumb());
}

// Runs one statistic across the objects of a multi-object frame. Instead of keeping a table per
// object, it feeds the summaries into the statistic's parameters one after the other and keeps
// just the last. The order matters: clear, then prepare and append per object, then prepare the
// result fields and write. If no object delivers values, the last two steps still run and a grid
// is still requested.
TKOwned<TKClass_KReport> TKClass_DrawReport::CalculateCompleteMFrameStatistic()
{
    TKClass_Report* report = Report();
    TKClass_ReportStat* stat = report ? report->ReportStat() : nullptr;
    TPJO_Database* database = INFO_GetDatabase();
    if (!stat || !database || !GetMessDataFromGroup())
        return {};
    TKClass_ReportDataSource* source = report->ReportDataSource();
    const quint16 type = GetDataSourceType();
    stat->CheckAutoParams();
    TStringList dataTypes;
    report->GetUsedDatTypes(dataTypes);
    std::optional<quint16> language;
    // The parameters accumulate over the loop and belong to the report, so values from an earlier
    // run have to go first or they would be counted again.
    stat->ClearParameterRunTimeValues();
    TKOwned<TKClass_Table> last;
    const qint32 count = MFrameObjectCount();
    for (qint32 i = 0; i < count; ++i) {
        TStringList points;
        qint32 frameType = 0;
        QString frameID;
        TKClass_LoadedKolvexObject* loaded = GetLoadedMFrameObject(i, type, points, source->INVArten(),
                                                                   source->INVArtenField(), source->INVArtenExcl(),
                                                                   frameType, frameID);
        TKClass_KolvexObject* object = loaded ? loaded->LoadedObject() : nullptr;
        if (!object)
            continue;
        KolvexInteraction().SetActionTxtInc(object->GENDATA_GetLongName());
        // Cancelling leaves the loop, not the method: the statistic is then written from the
        // objects processed so far.
        if (KolvexInteraction().ActionCancelled())
            break;
        // The first object that loads sets this for the whole grid, even if it turns out to have
        // no points. If none loads, it stays unset and 0 is passed at the end.
        if (!language)
            language = object->TRC_GetMainDrvNumb();
        TKClass_MesdataInvidList* data = LoadMessDataToGroup(points, dataTypes);
        if (!data || points.Count() == 0)
            continue;
        TKOwned<TKClass_Table> summary = TK_Kolvex::CreateRoot<TKClass_Table>();
        TPJO_MeasurementDataLoader loader(*database);
        data->MakeSummaryTable(loader,
                               summaryRequest(*database, object, points, dataTypes, *source, riu_MergedMeasuredValues),
                               *summary);
        // Skipping empty summaries also ensures that last holds a table with records, or null if
        // there was none.
        if (summary->GetRecordCount() == 0)
            continue;
        stat->PrepareStatParams(*summary->GetFieldDefs());
        stat->AppendValuesFromTable(*summary);
        // Moved only after its values were appended. One summary outlives the loop because
        // WriteResults takes a table besides the accumulated parameters.
        last = std::move(summary);
    }
    TKOwned<TKClass_Table> result = TK_Kolvex::CreateRoot<TKClass_Table>();
    result->GetTableStructure()->Description()->SetTab_Type(type);
    // The returned start position links the two calls: WriteResults needs the fields prepared here
    // and the position they begin at.
    const qint32 start = stat->PrepareStatisticFields(*result);
    stat->WriteResults(*result, last.get(), nullptr, start);
    // The figures belong to no single object, so the grid is built with a newly created object
    // instead of the last one loaded.
    TKOwned<TKClass_KolvexObject> merged = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    return CreateKReportFromTable(merged.get(), result.get(), nullptr, language.value_or(0));
}

// Counterpart of CalcStammdatenStatisticReport for multi-object frames. It first collects the
// source tables, a single one from the query or one per loaded object, and then calculates them
// together in one call with merging on. Unlike in CalculateCompleteMFrameStatistic, the tables
// stay in memory until the end.
TKOwned<TKClass_KReport> TKClass_DrawReport::CalculateMFrameStammdatenStatistic()
{
    TKClass_Report* report = Report();
    TKClass_ReportStat* stat = report ? report->ReportStat() : nullptr;
    TPJO_Database* database = INFO_GetDatabase();
    const TKClass_ReportStatParams* params = stat ? stat->Params() : nullptr;
    const qint32 count = MFrameObjectCount();
    if (!params || params->Count() == 0 || count == 0 || !database || !GetMessDataFromGroup())
        return {};
    TKClass_ReportDataSource* source = report->ReportDataSource();
    std::optional<quint16> language;
    std::vector<TKOwned<TKClass_Table>> tables;
    if (report->IsReportQuery()) {
        TKClass_KQSingleQuery* query = GetSourceQueryFromGroup(source->DataSource());
        TKClass_LoadedKolvexObject* described = INFO_GetElementOrDataBaseSV();
        TKClass_KolvexObject* object = described ? described->LoadedObject() : nullptr;
        if (!query || !object)
            return {};
        language = object->TRC_GetMainDrvNumb();
        // Needed for the same reason as in CalcMultiObjectReportOneStep: the query below runs
        // under an empty frame object id.
        query->LoadedResults.ClearEmptyINVIDResults();
        TStringList names;
        report->AddQueryFieldNames(names);
        TKOwned<TKClass_Table> values = TK_Kolvex::CreateRoot<TKClass_Table>();
        frameQueryResult(*this, *query, *database, *source, tmofot_location, QString(),
                         names.ToQStringList().join(u','), source->UseDistinctInQuery(), riu_MergedQuery, *values);
        tables.push_back(std::move(values));
    } else {
        const quint16 type = GetDataSourceType();
        for (qint32 i = 0; i < count; ++i) {
            TStringList points;
            qint32 frameType = 0;
            QString frameID;
            TKClass_LoadedKolvexObject* loaded = GetLoadedMFrameObject(i, type, points, source->INVArten(),
                                                                       source->INVArtenField(),
                                                                       source->INVArtenExcl(), frameType, frameID);
            TKClass_KolvexObject* object = loaded ? loaded->LoadedObject() : nullptr;
            if (!object)
                continue;
            KolvexInteraction().SetActionTxtInc(object->GENDATA_GetLongName());
            if (KolvexInteraction().ActionCancelled())
                break;
            if (!language)
                language = object->TRC_GetMainDrvNumb();
            // StatisticSourceTable looks the sequence up by name in the object, so its data has to
            // be loaded first; a lookup that finds nothing would put an empty table in its place.
            if (report->HandleDataSequences())
                object->DATASEQ_CheckLoadGraphicData(false, report->GetDataSequenceName(object));
            if (TKOwned<TKClass_Table> table = StatisticSourceTable(object, points))
                tables.push_back(std::move(table));
        }
    }
    // Filled once collecting is complete. The vector keeps ownership and has to outlive the
    // calculator call, because this list holds plain pointers. Three loaded objects give three
    // entries; if none loaded, the list is empty and the calculator is still called.
    QList<const TKClass_Table*> sources;
    for (const TKOwned<TKClass_Table>& table : tables)
        sources << table.get();
    TKOwned<TKClass_Table> result = TK_Kolvex::CreateRoot<TKClass_Table>();
    TPJO_MeasurementDataLoader loader(*database);
    GetMessDataFromGroup()->CalcStammdatenStatistic(
        loader, calcRequest(*database, nullptr, stat, sources, TStringList(), true), *result);
    TKOwned<TKClass_KolvexObject> merged = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    return CreateKReportFromTable(merged.get(), result.get(), nullptr, language.value_or(0));
}

// Builds its grid through the labor object rather than CreateKReportFromTable. Null has two
// meanings here: a prerequisite or the values were missing, or the values were handed to the labor
// object for a grid that combines several objects.
TKOwned<TKClass_KReport> TKClass_DrawReport::CalcLaborReport(TKClass_KolvexObject* Object, const TStringList& INVIDs,
                                                            const QString& FrameObjectID, qint32 FrameObjectType,
                                                            TKClass_KQSingleQuery* SourceQuery)
{
    TKClass_Report* report = Report();
    TPJO_Database* database = INFO_GetDatabase();
    TKClass_ReportLabor* labor = report ? report->ReportLabor() : nullptr;
    if (!labor || !Object || !database)
        return {};
    TKClass_ReportDataSource* source = report->ReportDataSource();
    TKOwned<TKClass_Table> values = KindValues(Object, INVIDs, FrameObjectID, FrameObjectType, SourceQuery,
                                               report->IsReportQuery() ? riu_LaborQuery : riu_LaborMeasuredValues);
    if (!values)
        return {};
    // Several analyses of the objects of a multi-object frame are collected for one grid.
    if (INFO_IsPartOfMFrame() && labor->UseMultiAnalyses()) {
        // This branch returns null on success too, so a null result alone is not an error. If the
        // table is not taken, an exception naming the object is recorded and the calculation is
        // not aborted.
        if (!labor->AppendToObjectData(*values, Object))
            AddGraphException(EKolvexError::CreateResFmt(kMsgLaborDataLeftOut, {Object->GENDATA_GetLongName()}));
        return {};
    }
    labor->PrepareListCompareReferences();
    // The number is passed on in 8 bits, so larger ones are capped first: 300 becomes 255, where a
    // plain cast would wrap to 44.
    return labor->CreateKReportFromData(Object, values.get(), quint8(std::min<quint16>(Object->TRC_GetMainDrvNumb(), 255)),
                                        report->ReportCols(), source->RemoveDuplicateLines(),
                                        source->RemoveEmptyMeasurementLines(), source->RemoveEmptyLines(),
                                        source->EmptyCheckCol(), &database->DatabaseINV());
}

// Input stage for labor and plausibility reports. It works like CalculationValues but lets the
// caller choose the interpretation use and does not refuse an empty point list. It also sets the
// type on the measured-values table, because a plausibility report passes this very table on to
// the grid, whereas the callers of CalculationValues set the type on a separate result table.
TKOwned<TKClass_Table> TKClass_DrawReport::KindValues(TKClass_KolvexObject* Object, const TStringList& INVIDs,
                                                      const QString& FrameObjectID, qint32 FrameObjectType,
                                                      TKClass_KQSingleQuery* SourceQuery, TReportInterpretationUse Use)
{
    TKClass_Report* report = Report();
    TPJO_Database* database = INFO_GetDatabase();
    if (!report || !Object || !database)
        return {};
    TKClass_ReportDataSource* source = report->ReportDataSource();
    TKOwned<TKClass_Table> values = TK_Kolvex::CreateRoot<TKClass_Table>();
    if (report->IsReportQuery()) {
        if (!SourceQuery)
            return {};
        frameQueryResult(*this, *SourceQuery, *database, *source, FrameObjectType, FrameObjectID, QString(), false, Use,
                         *values);
    } else {
        TStringList dataTypes;
        report->GetUsedDatTypes(dataTypes);
        TKClass_MesdataInvidList* data = LoadMessDataToGroup(INVIDs, dataTypes);
        if (!data)
            return {};
        TPJO_MeasurementDataLoader loader(*database);
        data->MakeSummaryTable(loader, summaryRequest(*database, Object, INVIDs, dataTypes, *source, Use), *values);
        values->GetTableStructure()->Description()->SetTab_Type(GetDataSourceType());
    }
    return values;
}

TKOwned<TKClass_KReport> TKClass_DrawReport::CalcPlausiReport(TKClass_KolvexObject* Object, const TStringList& INVIDs,
                                                             const QString& FrameObjectID, qint32 FrameObjectType,
                                                             TKClass_KQSingleQuery* SourceQuery)
{
    TKClass_Report* report = Report();
    TKClass_PlausiCalculator* calculator = report ? report->PlausiCalculator() : nullptr;
    if (!calculator || !Object)
        return {};
    TKOwned<TKClass_Table> values =
        KindValues(Object, INVIDs, FrameObjectID, FrameObjectType, SourceQuery, riu_Plausibility);
    if (!values)
        return {};
    // There is no separate result table: the calculator gets the values and the same table then
    // goes to the grid, so this call has to come first for its findings to show.
    calculator->CalculatePlausis(Object, *values);
    return CreateKReportFromTable(Object, values.get(), nullptr, Object->TRC_GetMainDrvNumb());
}
