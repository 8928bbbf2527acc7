// The report element's annual statistics: the measured values of the points of the frame object,
// or of all objects of a multi-object frame, computed by the measurement data list and laid out
// as the fixed annual table.
#include "reports/TK_DrawReport.h"

#include "core/collections/TStringList.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_MeasurementDataLoader.h"
#include "db/project/PJ_TC.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "measurements/TK_MesdataInvidList.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/TK_PreSelection.h"
#include "reports/TK_Report.h"
#include "reports/TK_ReportDataSource.h"
#include "reports/grid/TK_GraphicDrawReport.h"
#include "reports/kinds/TK_GraphicDrawReportTables.h"
#include "reports/kinds/TK_ReportYearStat.h"
#include "tables/TK_Table.h"

// Point IDs are gathered either from the one frame object or from the objects of a multi-object
// frame, and their measured values are loaded into the group. CalcYearStatistic then packs IDs,
// data types and preselection into a request, has the group's data list fill a table and converts
// that table into the grid to draw. Loading has to come first, because the calculation fetches its
// data list from the group and not from its caller. A missing report, setting, database or data
// list gives an empty result instead of an error.
TKOwned<TKClass_GraphicDrawReport> TKClass_DrawReport::CalcYearStatistic(const TStringList& INVIDs)
{
    TKClass_Report* report = Report();
    TKClass_ReportYearStat* settings = report ? report->ReportYearStat() : nullptr;
    TPJO_Database* database = INFO_GetDatabase();
    TKClass_MesdataInvidList* data = GetMessDataFromGroup();
    if (!settings || !database || !data)
        return {};
    TStringList dataTypes;
    settings->GetUsedDatTypes(dataTypes);
    // The request receives just the raw pointer, so this owner has to stay alive until the
    // calculation below has returned.
    TKOwned<TKClass_PreSelection> window = settings->CreatePreSelection();
    TKReportCalcRequest request;
    request.Description = &database->DatabaseINV();
    request.Settings = settings;
    request.INVIDs = INVIDs.ToQStringList();
    request.DataTypes = dataTypes.ToQStringList();
    request.PreSelection = window.get();
    TKOwned<TKClass_Table> result = TK_Kolvex::CreateRoot<TKClass_Table>();
    // The data source type is entered in the table description before the calculation receives the
    // table.
    result->GetTableStructure()->Description()->SetTab_Type(GetDataSourceType());
    TPJO_MeasurementDataLoader loader(*database);
    data->CalcYearStatistic(loader, request, *result);
    TKOwned<TKClass_GraphicDrawReport> grid = TK_Kolvex::CreateRoot<TKClass_GraphicDrawReport>();
    GenerateFromReportYearStat(*grid, *result, *settings);
    return grid;
}

TKOwned<TKClass_GraphicDrawReport> TKClass_DrawReport::CalcSFrameYearStatistic()
{
    TKClass_Report* report = Report();
    TKClass_ReportYearStat* settings = report ? report->ReportYearStat() : nullptr;
    if (!settings || !GetLoadedFrameObject())
        return {};
    const TKClass_ReportDataSource* source = report->ReportDataSource();
    TStringList points;
    qint32 frameType = 0;
    QString frameID;
    // Only the point list is used afterwards; type and ID of the frame are outputs the call
    // demands.
    GetINVIDListFromGroup(GetDataSourceType(), points, source->INVArten(), source->INVArtenField(),
                          source->INVArtenExcl(), frameType, frameID);
    TStringList dataTypes;
    settings->GetUsedDatTypes(dataTypes);
    // The types come from the same settings that CalcYearStatistic asks again, so loaded and
    // evaluated types agree.
    if (!LoadMessDataToGroup(points, dataTypes))
        return {};
    return CalcYearStatistic(points);
}

TKOwned<TKClass_GraphicDrawReport> TKClass_DrawReport::CalcMFrameYearStatistic()
{
    TKClass_Report* report = Report();
    TKClass_ReportYearStat* settings = report ? report->ReportYearStat() : nullptr;
    // The project database is known once an object of the frame is loaded.
    if (!settings)
        return {};
    const TKClass_ReportDataSource* source = report->ReportDataSource();
    TStringList dataTypes;
    settings->GetUsedDatTypes(dataTypes);
    const quint16 type = GetDataSourceType();
    const bool measuringPoint =
        source->DataSource().compare(QLatin1String("->INVREP"), Qt::CaseInsensitive) == 0;
    TStringList all;
    const qint32 count = MFrameObjectCount();
    // Objects are handled one after another, and their points are merged so that the statistic
    // runs once over the whole frame.
    for (qint32 i = 0; i < count; ++i) {
        TStringList points;
        qint32 frameType = 0;
        QString frameID;
        TKClass_LoadedKolvexObject* loaded = GetLoadedMFrameObject(i, type, points, source->INVArten(),
                                                                   source->INVArtenField(), source->INVArtenExcl(),
                                                                   frameType, frameID);
        TKClass_KolvexObject* object = loaded ? loaded->LoadedObject() : nullptr;
        // An object that cannot be loaded is left out, and the rest of the frame still counts.
        if (!object)
            continue;
        KolvexInteraction().SetActionTxtInc(object->GENDATA_GetLongName());
        // Cancelling ends the gathering, not the calculation: if it happens at the third object,
        // the points of the first two still go into the table.
        if (KolvexInteraction().ActionCancelled())
            break;
        // The frame object's own measuring point for the automatic data source.
        if (measuringPoint && !frameID.isEmpty() && points.Count() == 0)
            points.Add(frameID);
        // Points join the common list after their values were loaded, so a failed load adds
        // nothing to it.
        if (!LoadMessDataToGroup(points, dataTypes))
            continue;
        // A point shared by several objects is entered once: P1, P2 from one object and P2, P3
        // from the next give P1, P2, P3.
        for (qsizetype p = 0; p < points.Count(); ++p) {
            if (all.IndexOf(points[p]) < 0)
                all.Add(points[p]);
        }
    }
    return CalcYearStatistic(all);
}
