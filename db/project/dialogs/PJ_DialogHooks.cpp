/*
 * Plugs dialogs and main-window notices into callback slots of the project and database code,
 * which can then ask the user without calling the dialogs itself. Questions run directly and
 * return an answer to the caller, while the opened notices are posted and return at once. Removal
 * empties the same five slots that installation fills.
 */
#include "db/project/dialogs/PJ_DialogHooks.h"

#include "config/KolvexStartupSteps.h"

#include "db/project/PJ_TC.h"
#include "db/project/TK_Databases.h"
#include "db/project/dialogs/Dlg_Grf_ChooseLinkDB.h"
#include "db/project/dialogs/TFrmDatMakAsk.h"
#include "documents/TADCObject.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexMessageChannel.h"
#include "ui/forms/KolvexServices.h"

#include <QtCore/QMetaObject>
#include <QtCore/QPointer>

namespace PJ_DialogHooks_impl {
namespace {

// Queues the command on the main window's receiver, so the opener continues before it is handled.
// Without a main window or receiver the notice is dropped.
void postWithText(int command, const QString& text)
{
    IKolvexMainWindow* mainWindow = KolvexMainWindow();
    QObject* receiver = mainWindow ? mainWindow->CommandReceiver() : nullptr;
    if (!receiver)
        return;
    QPointer<QObject> target(receiver);
    QMetaObject::invokeMethod(
        receiver,
        [target, command, copy = text]() {
            // The cast gives null when the target is gone or does not implement the message
            // interface, and the command is then skipped. The argument is the address of the
            // closure's own string, so a handler that needs the text later must copy it.
            if (auto* handler = dynamic_cast<IKolvexMessageReceiver*>(target.data()))
                handler->HandleKolvexMessage(KolvexMK3Message(), command, reinterpret_cast<qintptr>(&copy));
        },
        Qt::QueuedConnection);
}

} // namespace
} // namespace PJ_DialogHooks_impl

void InstallProjectDialogHooks()
{
    using namespace PJ_DialogHooks_impl;
    SetChooseDatabaseHandler([](const QString& Hint, const QString& MissingName, QString& ChosenName) {
        return ChooseLinkDatabase(GetDatabases(), Hint, MissingName, ChosenName);
    });
    SetProjectOpenedHandler([](const QString& ProjectID) { postWithText(kmc_ProjectOpened, ProjectID); });
    SetPJODatabaseOpenedHandler(
        [](const QString& DatabaseName) { postWithText(kmc_DatabaseOpened, DatabaseName); });
    SetPJODataModelAskHandler(ShowDataModelChangeDialog);
    // A changed document that cannot go into the database is offered a file of its own type.
    TPJO_Database::SetDocumentSaveHandler([](const TADCObject& Document) {
        // The document's zip name is the proposed file name; a declined dialog returns an empty
        // string instead.
        QString fileName = Document.GetZipName();
        return EFO_SaveFileDialog(Document.GetFileSaveFilter(), fileName, QString(), false) ? fileName : QString();
    });
}

void RemoveProjectDialogHooks()
{
    SetChooseDatabaseHandler({});
    SetProjectOpenedHandler({});
    SetPJODatabaseOpenedHandler({});
    SetPJODataModelAskHandler({});
    TPJO_Database::SetDocumentSaveHandler({});
}

void RegisterProjectDialogsStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_UserInterface, QStringLiteral("project dialog hooks"), &InstallProjectDialogHooks,
                   &RemoveProjectDialogHooks);
}
