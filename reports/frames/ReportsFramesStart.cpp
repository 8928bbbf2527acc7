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
