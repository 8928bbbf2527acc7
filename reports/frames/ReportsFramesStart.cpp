#include "reports/frames/ReportsFramesStart.h"

#include "config/KolvexStartupSteps.h"
#include "reports/frames/FRM_KReportCellDesign.h"
#include "reports/frames/FRM_KReportHeader.h"
#include "reports/frames/FRM_ReportColParams.h"
#include "reports/frames/FRM_ReportColsDef.h"
#include "reports/frames/FRM_ReportDataSource.h"
#include "reports/frames/FRM_ReportFooter.h"
#include "reports/frames/FRM_ReportFooterLine.h"
#include "reports/frames/FRM_ReportLayout.h"
#include "reports/frames/FRM_ReportType.h"
#include "reports/frames/FRM_ListComparison.h"
#include "reports/frames/FRM_ListComparisonParam.h"
#include "reports/frames/FRM_PlausiCalculator.h"
#include "reports/frames/FRM_ReportGrainConfigA.h"
#include "reports/frames/FRM_ReportGrainConfigF.h"
#include "reports/frames/FRM_ReportGrainConfigMain.h"
#include "reports/frames/FRM_ReportLabor.h"
#include "reports/frames/FRM_ReportLaborLine.h"
#include "reports/frames/FRM_ReportLaborLineMesProg.h"
#include "reports/frames/FRM_ReportLaborLineParam.h"
#include "reports/frames/FRM_ReportStat.h"
#include "reports/frames/FRM_ReportStatBlankDataOption.h"
#include "reports/frames/FRM_ReportStatParam.h"
#include "reports/frames/FRM_ReportYearStat.h"
#include "reports/frames/FRM_ReportYearStatConfig.h"
#include "reports/frames/FRM_QVC_ListComparison.h"
#include "reports/frames/FRM_QVC_MesProgram.h"
#include "reports/frames/Meth_CreateDatabaseReport.h"
#include "ui/frames/KolvexFrameRegistration.h"
#include "ui/forms/KolvexMethodRegistration.h"

#include <QtCore/QString>

#include <memory>

void RegisterReportsFramesMethods(TKolvexMethodHandler& Handler)
{
    Handler.RegisterMethod(CWT_CreateDatabaseReport, {MethodClassOf<TCreateDatabaseReport>(), CWS_Modal, MPS_None});
}

void RegisterReportsFrames()
{
    for (const TK3PropertyFrameClass frame : {
             FrameClassOf<TKFRM_ReportType>(),
             FrameClassOf<TKFRM_ReportDataSource>(),
             FrameClassOf<TKFRM_ReportLayout>(),
             FrameClassOf<TKFRM_KReportHeader>(),
             FrameClassOf<TKFRM_ReportColParams>(),
             FrameClassOf<TKFRM_ReportColsDef>(),
             FrameClassOf<TKFRM_KReportCellDesign>(),
             FrameClassOf<TKFRM_ReportFooter>(),
             FrameClassOf<TKFRM_ReportFooterLine>(),
             FrameClassOf<TKFRM_ListComparison>(),
             FrameClassOf<TKFRM_ListComparisonAutoParams>(),
             FrameClassOf<TKFRM_ListComparisonParam>(),
             FrameClassOf<TKFRM_ReportLabor>(),
             FrameClassOf<TKFRM_ReportLaborLine>(),
             FrameClassOf<TKFRM_ReportLaborLineParam>(),
             FrameClassOf<TKFRM_ReportLaborLineMesProg>(),
             FrameClassOf<TKFRM_ReportGrainConfigF>(),
             FrameClassOf<TKFRM_ReportGrainConfigA>(),
             FrameClassOf<TKFRM_ReportGrainConfigMain>(),
             FrameClassOf<TKFRM_ReportStat>(),
             FrameClassOf<TKFRM_ReportStatBlankDataOption>(),
             FrameClassOf<TKFRM_ReportStatParam>(),
             FrameClassOf<TKFRM_ReportYearStat>(),
             FrameClassOf<TKFRM_ReportYearStatConfig>(),
             FrameClassOf<TKFRM_PlausiCalculator>(),
             FrameClassOf<TKFRM_QVC_ListComparison>(),
             FrameClassOf<TKFRM_QVC_MesProgram>(),
         })
        RegisterFrameClassName(frame);
}

void RegisterReportsFramesStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_UserInterface, QStringLiteral("report frames"), &RegisterReportsFrames);
    auto key = std::make_shared<qint32>(0);
    Steps.Register(kstp_UserInterface, QStringLiteral("report commands"),
                   [key] { *key = AddMethodClassRegistration(&RegisterReportsFramesMethods); },
                   [key] { RemoveMethodClassRegistration(*key); });
}
