#include "app/KolvexProgramServices.h"
#include "config/ClassIDRegistry.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_Stream.h"
#include "db/commands/KDO_CommandObjects.h"
#include "db/connection/KDO_ConnectionString.h"
#include "db/connection/KDO_Database.h"
#include "db/connection/KDO_SQLTrace.h"
#include "db/connection/dialogs/KDO_DialogHooks.h"
#include "dictionaries/DictionaryClasses.h"
#include "measurements/TK_MeasurementDescription.h"
#include "tables/TK_Record.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexErrorDlg.h"
#include "ui/forms/KolvexMainWindowStub.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/UiContext.h"
#include "ui/forms/files/KolvexSystemInfo.h"
#include "ui/grid/KolvexCxViewClasses.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtWidgets/QLabel>

#include <memory>

namespace {

// The project database of this start: the file named on the command line, else the user's
// default project file, created when it does not exist yet.
QString ProjectDatabaseFile(const QStringList& arguments)
{
    if (!arguments.isEmpty())
        return QFileInfo(arguments.first()).absoluteFilePath();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return QDir(folder).filePath(QStringLiteral("Kolvex.sqlite"));
}

void StartModel()
{
    InitStreamClassRegistry();
    InitKolvexClassRegistry();
    RegisterStreamClasses();
    RegisterMeasurementsModelClasses();
    RegisterKDOCommandStreamClasses();
    RegisterKolvexCxViewClasses();
    RegisterDictionaryClasses();
    LoadStringResources();
    TKClass_StringResources::SetUserLanguageFromRegistry();
    RegisterModelClipboardFormats();
    InstallRecordUserNameSource(&GetWindowsUserName);
    InstallKolvexProgramServices();
    InstallObjectTypeServices();
}

void StartUserInterface()
{
    UiContext::Init();
    LoadProgramCursors();
    CreateTransitionEffects();
    LoadGlobalImageLists();
    CreateKolvexErrorDlg();
    InitKDOSQLTrace();
    InstallKDODialogHooks();
}

void StopUserInterface()
{
    FreeKDOSQLTrace();
    FreeGlobalImageLists();
    FreeTransitionEffects();
    UiContext::Free();
}

void StopModel()
{
    FreeStringResources();
    FreeKolvexClassRegistry();
    FreeStreamClassRegistry();
}

} // namespace

int main(int argc, char* argv[])
{
    TKolvexApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kolvex"));
    QApplication::setOrganizationName(QStringLiteral("Kolvex-System"));
    QApplication::setApplicationVersion(QStringLiteral(KOLVEX_VERSION));

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("database"), QStringLiteral("SQLite project database to open"));
    parser.process(app);

    StartModel();
    StartUserInterface();
    int result = 1;
    {
        const QString fileName = ProjectDatabaseFile(parser.positionalArguments());
        auto database = std::make_unique<TKDODatabase>(ADO_DataBase, QFileInfo(fileName).completeBaseName());
        try {
            database->KDO_OpenConnection(KDO_ConnectionStringForFile(fileName, QString()), QString(), true, true);
        } catch (...) {
            HandleCurrentException(nullptr);
        }

        // The object manager's main window replaces this one; until then it names the open
        // project database.
        TKolvexMainWindowStub window;
        window.Install();
        window.setWindowTitle(QStringLiteral("Kolvex - ") + QDir::toNativeSeparators(fileName));
        auto* placeholder = new QLabel(database->IsOpen() ? QDir::toNativeSeparators(fileName) : QString(), &window);
        placeholder->setAlignment(Qt::AlignCenter);
        window.ShowInFormContainer(placeholder, nullptr, true);
        window.resize(1024, 720);
        window.show();
        result = QApplication::exec();
        database->KDO_CloseDataBase();
    }
    FreeKolvexErrorDlg();
    StopUserInterface();
    StopModel();
    return result;
}
