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
#include "reports/grid/TK_GraphicDrawReport.h"

namespace TK_DrawReport_Grain_impl {
namespace {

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

TKOwned<TKClass_GraphicDrawReport> TKClass_DrawReport::CalcGrainReport(const TStringList& INVIDs, quint8 Kind)
{
    // The kind chooses the table an analysis is added to (sieve, presieve, hydrometer, grain
    // parameters); those tables are not part of this program yet, so the grid stays empty.
    Q_UNUSED(Kind);
    TKOwned<TKClass_GraphicDrawReport> grid = TK_Kolvex::CreateRoot<TKClass_GraphicDrawReport>();
    LoadGrainData(INVIDs);
    return grid;
}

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
    const TKClass_MeasurementDataType* grain = database->DatabaseINV().DATATYPE_COMPLEX_FindDataType(kGrainDataType);
    if (!grain || grain->FIELDDEFS_DATTYPE_FindFieldIndex(kGrainResultField) < 0)
        return {};
    return CalcGrainReport(points, report->CalcReportType());
}
