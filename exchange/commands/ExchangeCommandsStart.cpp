#include "exchange/commands/ExchangeCommandsStart.h"

#include "config/KolvexStartupSteps.h"
#include "exchange/commands/TMethLocationCreate.h"
#include "exchange/commands/TObjectCreationDialogs.h"
#include "ui/forms/KolvexMethodRegistration.h"

#include <QtCore/QString>

#include <memory>

void RegisterExchangeCommandsMethods(TKolvexMethodHandler& Handler)
{
    // Each command unit adds its form classes here.
    (void)Handler;
    Handler.RegisterMethod(CWT_CreateLoc, {MethodClassOf<TMethLocationCreate>(), CWS_Modal, MPS_None});
}

void RegisterExchangeCommandsStartupSteps(TKStartupSteps& Steps)
{
    auto key = std::make_shared<qint32>(0);
    Steps.Register(kstp_UserInterface, QStringLiteral("exchange commands"),
                   [key] { *key = AddMethodClassRegistration(&RegisterExchangeCommandsMethods); },
                   [key] { RemoveMethodClassRegistration(*key); });
    Steps.Register(kstp_UserInterface, QStringLiteral("object creation dialogs"), &InstallObjectCreationDialogs,
                   &RemoveObjectCreationDialogs);
}
