#include "documents/manager/DocumentsManagerStart.h"

#include "config/KolvexStartupSteps.h"
#include "documents/manager/Meth_ADCManager.h"
#include "ui/forms/KolvexMethodRegistration.h"

#include <QtCore/QString>

#include <memory>

void RegisterDocumentsManagerMethods(TKolvexMethodHandler& Handler)
{
    Handler.RegisterMethod(CWT_ADCManager, {MethodClassOf<TADCMan>(), CWS_Modal, MPS_All});
}

void RegisterDocumentsManagerStartupSteps(TKStartupSteps& Steps)
{
    auto key = std::make_shared<qint32>(0);
    Steps.Register(kstp_UserInterface, QStringLiteral("document manager"),
                   [key] { *key = AddMethodClassRegistration(&RegisterDocumentsManagerMethods); },
                   [key] { RemoveMethodClassRegistration(*key); });
}
