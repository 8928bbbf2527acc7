#include "reports/frames/ReportsFramesStart.h"

#include "config/KolvexStartupSteps.h"
#include "reports/frames/Meth_CreateDatabaseReport.h"
#include "ui/forms/KolvexMethodRegistration.h"

#include <QtCore/QString>

#include <memory>

void RegisterReportsFramesMethods(TKolvexMethodHandler& Handler)
{
    Handler.RegisterMethod(CWT_CreateDatabaseReport, {MethodClassOf<TCreateDatabaseReport>(), CWS_Modal, MPS_None});
}

void RegisterReportsFramesStartupSteps(TKStartupSteps& Steps)
{
    auto key = std::make_shared<qint32>(0);
    Steps.Register(kstp_UserInterface, QStringLiteral("report commands"),
                   [key] { *key = AddMethodClassRegistration(&RegisterReportsFramesMethods); },
                   [key] { RemoveMethodClassRegistration(*key); });
}
