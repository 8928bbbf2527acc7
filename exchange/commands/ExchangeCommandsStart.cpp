#include "exchange/commands/ExchangeCommandsStart.h"

#include "config/KolvexStartupSteps.h"
#include "exchange/commands/TLTDelete.h"
#include "exchange/commands/TLTExport.h"
#include "exchange/commands/TMethLocationCreate.h"
#include "exchange/commands/TMethLocationDelete.h"
#include "exchange/commands/TMethLocationDeleteAll.h"
#include "exchange/commands/TMethLocationDuplicate.h"
#include "exchange/commands/TMeth_ObjectTypeProperties.h"
#include "exchange/commands/TObjectCreationDialogs.h"
#include "ui/forms/KolvexMethodRegistration.h"

#include <QtCore/QString>

#include <memory>

void RegisterExchangeCommandsMethods(TKolvexMethodHandler& Handler)
{
    // Each command unit adds its form classes here.
    (void)Handler;
    Handler.RegisterMethod(CWT_CreateLoc, {MethodClassOf<TMethLocationCreate>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_DeleteLoc, {MethodClassOf<TMethLocationDelete>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_DeleteAllLocs, {MethodClassOf<TMethLocationDeleteAll>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_DuplicateLocDlg, {MethodClassOf<TMethLocationDuplicate>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_DeleteLT, {MethodClassOf<TLTDelete>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_LTProp, {MethodClassOf<TMeth_ObjectTypeProperties>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_ExportLT, {MethodClassOf<TLTExport>(), CWS_Modal, MPS_None});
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
