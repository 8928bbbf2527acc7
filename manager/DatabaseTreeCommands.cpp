/*
 * Binds the command identifiers of the database tree to their method classes and ties this binding
 * to the program's start and end. The startup step hands RegisterDatabaseTreeMethods over as a
 * callback, which fills whichever handler it is given.
 */
#include "manager/DatabaseTreeCommands.h"

#include "config/KolvexStartupSteps.h"
#include "manager/TMethDatabaseCreateConnection.h"
#include "manager/TMethDatabaseProperties.h"
#include "manager/TMethWebPortalDisplay.h"
#include "ui/forms/KolvexMethodRegistration.h"

#include <QtCore/QString>

#include <memory>

void RegisterDatabaseTreeMethods(TKolvexMethodHandler& Handler)
{
    Handler.RegisterMethod(CWT_DBConnectionCreate,
                           {MethodClassOf<TMethDatabaseCreateConnection>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_DBConnectionDelete,
                           {MethodClassOf<TMethDatabaseDeleteConnection>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_DBPropertys, {MethodClassOf<TMethDatabaseProperties>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_WebPortalDisplay, {MethodClassOf<TMethWebPortalDisplay>(), CWS_NoModal, MPS_All});
    Handler.RegisterMethod(CWT_GoogleMapDisplay, {MethodClassOf<TMethGoogleMapDisplay>(), CWS_NoModalObj, MPS_All});
    Handler.RegisterMethod(CWT_RebuildGoogleMapDisplay,
                           {MethodClassOf<TFunc_RebuildGoogleMapDisplay>(), CWS_Function, MPS_None});
}

void RegisterDatabaseTreeMethodsStartupSteps(TKStartupSteps& Steps)
{
    // Both lambdas hold the same counter: the first stores the key it receives, the second needs
    // that key to remove the registration. Shared ownership keeps it alive after this function has
    // returned.
    auto key = std::make_shared<qint32>(0);
    Steps.Register(kstp_UserInterface, QStringLiteral("database tree methods"),
                   [key] { *key = AddMethodClassRegistration(&RegisterDatabaseTreeMethods); },
                   [key] { RemoveMethodClassRegistration(*key); });
}
