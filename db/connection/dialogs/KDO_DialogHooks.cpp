/*
 * Puts the login dialog and the busy cursor behind the handlers of the database layer at start,
 * and detaches both again by setting empty handlers.
 */
#include "db/connection/dialogs/KDO_DialogHooks.h"

#include "db/connection/KDO_Database.h"
#include "db/connection/dialogs/KDO_LoginDialog.h"
#include "ui/forms/KolvexUIResources.h"

void InstallKDODialogHooks()
{
    SetKDOLoginHandler([](const QString& DatabaseName, QString& UserName, QString& Password) {
        return KDO_LoginDialog(DatabaseName, UserName, Password);
    });
    SetKDOBusyCursorHandlers({[] { return BeginBusyCursor(); }, [](bool changed) { EndBusyCursor(changed); }});
}

void RemoveKDODialogHooks()
{
    SetKDOLoginHandler({});
    SetKDOBusyCursorHandlers({});
}
