// The report element's grain-size reports: the analyses stored for the measuring points of a
// single-object frame.
#include "reports/TK_DrawReport.h"

#include "core/collections/TStringList.h"
#include "db/project/PJ_TC.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MesdataInvidList.h"
#include "reports/TK_Report.h"
#include "reports/TK_ReportDataSource.h"
#include "measurements/KolvexGrainAnalysis.h"
#include "projects/TK_KolvexObject.h"
#include "reports/grid/TK_GraphicDrawReport.h"
#include "reports/kinds/TK_GraphicDrawReportTables.h"

namespace TK_DrawReport_Grain_impl {
namespace {

// Builds the grid of a grain-size report from the analyses stored under one data type.
// CalcSingleFrameGrainReport checks the preconditions and collects the measuring points, then
// CalcGrainReport loads their data and adds one analysis after the other to a common grid, in the
// order of the points. The report's kind decides which configuration and which add function are
// used.
const QString kGrainDataType = QStringLiteral("K78");
const QString kGrainResultField = QStringLiteral("GRZRESULT");

} // namespace
} // namespace TK_DrawReport_Grain_impl

using namespace TK_DrawReport_Grain_impl;

TKClass_MesdataInvidList* TKClass_DrawReport::LoadGrainData(const TStringList& INVIDs)
{
    TStringList dataTypes;
    dataTypes.Add(kGrainDataType);
    return LoadMessDataToGroup(INVIDs, dataTypes);
}

// Returns a grid even when the report or the data is missing, or when no point has an analysis; it
// is then empty, not null.
TKOwned<TKClass_GraphicDrawReport> TKClass_DrawReport::CalcGrainReport(const TStringList& INVIDs, quint8 Kind)
{
    TKOwned<TKClass_GraphicDrawReport> grid = TK_Kolvex::CreateRoot<TKClass_GraphicDrawReport>();
    TKClass_Report* report = Report();
    TKClass_MesdataInvidList* data = LoadGrainData(INVIDs);
    if (!report || !data)
        return grid;
    for (qsizetype i = 0; i < INVIDs.Count(); ++i) {
        // stored owns the object and analysis merely points into it, so stored has to live until
        // the switch is done. The cast gives null both for a missing object and for one of another
        // kind, so one test covers both.
        const TKOwned<TK_Kolvex> stored = data->GetGrainMain(INVIDs[i]);
        const auto* analysis = dynamic_cast<const IKolvexGrainAnalysis*>(stored.get());
        if (!analysis)
            continue;
        switch (Kind) {
        case grfcrp_GrainF:
            if (const TKClass_ReportGrainConfigF* config = report->ReportGrainConfigF())
                AddToGrainFReport(*grid, *analysis, *config);
            break;
        case grfcrp_GrainFPre:
            if (const TKClass_ReportGrainConfigF* config = report->ReportGrainConfigFPre())
                AddToGrainFPreReport(*grid, *analysis, *config);
            break;
        case grfcrp_GrainA:
            if (const TKClass_ReportGrainConfigA* config = report->ReportGrainConfigA())
                AddToGrainAReport(*grid, *analysis, *config);
            break;
        case grfcrp_GrainMain:
            if (const TKClass_ReportGrainConfigMain* config = report->ReportGrainConfigMain()) {
                // The add function wants an object by reference, so a new one is created for the
                // call and freed right after it.
                const TKOwned<TKClass_KolvexObject> dummy = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
                AddToGrainMainReport(*grid, *analysis, *config, *dummy);
            }
            break;
        default:
            break;
        }
    }
    return grid;
}

// Gives null when a precondition fails, which ComputeGrid tests before it sets the parent.
TKOwned<TKClass_GraphicDrawReport> TKClass_DrawReport::CalcSingleFrameGrainReport()
{
    TKClass_Report* report = Report();
    TPJO_Database* database = INFO_GetDatabase();
    if (!report || !database || !GetLoadedFrameObject())
        return {};
    const TKClass_ReportDataSource* source = report->ReportDataSource();
    TStringList points;
    qint32 frameType = 0;
    QString frameID;
    GetINVIDListFromGroup(GetDataSourceType(), points, source->INVArten(), source->INVArtenField(),
                          source->INVArtenExcl(), frameType, frameID);
    // The data type has to be defined in the database and contain the result field; a negative
    // index means the field was not found. Otherwise nothing is loaded.
    const TKClass_MeasurementDataType* grain = database->DatabaseINV().DATATYPE_COMPLEX_FindDataType(kGrainDataType);
    if (!grain || grain->FIELDDEFS_DATTYPE_FindFieldIndex(kGrainResultField) < 0)
        return {};
    return CalcGrainReport(points, report->CalcReportType());
}
