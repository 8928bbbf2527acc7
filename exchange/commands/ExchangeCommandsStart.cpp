#include "exchange/commands/ExchangeCommandsStart.h"

#include "config/KolvexStartupSteps.h"
#include "ui/forms/KolvexMethodRegistration.h"

#include <QtCore/QString>

#include <memory>

void RegisterExchangeCommandsMethods(TKolvexMethodHandler& Handler)
{
    // Each command unit adds its form classes here.
    (void)Handler;
}

void RegisterExchangeCommandsStartupSteps(TKStartupSteps& Steps)
{
    auto key = std::make_shared<qint32>(0);
    Steps.Register(kstp_UserInterface, QStringLiteral("exchange commands"),
                   [key] { *key = AddMethodClassRegistration(&RegisterExchangeCommandsMethods); },
                   [key] { RemoveMethodClassRegistration(*key); });
}
