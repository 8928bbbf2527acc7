#include "app/KolvexProgramServices.h"
#include "config/ClassIDRegistry.h"
#include "config/frames/KolvexConfigFrames.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_DrawRecords.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexApplication.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_KolvexObjectPathRights.h"
#include "core/model/TK_Stream.h"
#include "db/commands/KDO_CommandObjects.h"
#include "db/connection/KDO_ConnectionString.h"
#include "db/connection/KDO_Database.h"
#include "db/connection/KDO_SQLTrace.h"
#include "db/connection/dialogs/KDO_DialogHooks.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "db/project/TK_Databases.h"
#include "db/project/dialogs/PJ_DialogHooks.h"
#include "dictionaries/DictionaryClasses.h"
#include "dictionaries/frames/DictionaryGridServices.h"
#include "measurements/TK_MeasurementDescription.h"
#include "tables/TK_Record.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexErrorDlg.h"
#include "ui/forms/KolvexMainWindowStub.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/UiContext.h"
#include "ui/forms/files/KolvexSystemInfo.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameRegistration.h"
#include "ui/frames/TKolvexFrameHandler.h"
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
    RegisterProjectDatabaseClasses();
    // The collections first: the previous version's files hold them (TColl, 50). The start-up
    // routines of the configuration take these over.
    RegisterCollStreamClasses();
    RegisterOldStreamClasses();
    RegisterPictureStreamClasses();
    RegisterKDOCommandStreamClasses();
    RegisterKolvexCxViewClasses();
    RegisterDictionaryClasses();
    LoadStringResources();
    TKClass_StringResources::SetUserLanguageFromRegistry();
    RegisterModelClipboardFormats();
    InstallRecordUserNameSource(&GetWindowsUserName);
    InstallKolvexProgramServices();
    InstallObjectTypeServices();
    InstallMeasurementsModelServices();
    InstallDatabaseObjectPathRights();
}

// The application root with the database list, after every class is registered.
TKOwned<TKClass_KolvexApplication> CreateApplicationRoot()
{
    TKOwned<TKClass_KolvexApplication> root = TK_Kolvex::CreateRoot<TKClass_KolvexApplication>();
    SetKolvexApplicationRoot(root.get());
    return root;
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
    InstallProjectDialogHooks();
    UiContext::Get().SetLongHelpShortCutGetter([] {
        const TKClass_KolvexConfig* config = ProgramConfig();
        return static_cast<quint16>(config ? config->GetConfigSystem()->LongHelpShortCut() : 112);
    });
    InstallDictionaryGridServices();
    // The frame-class registry, then (after the widget libraries have filled the frame name
    // index in their start routines) the registration table.
    InitFrameClassRegistry();
    StartConfigFrames();
    RegisterFrameClasses();
}

void StopUserInterface()
{
    RemoveProjectDialogHooks();
    StopConfigFrames();
    FreeFrameClassRegistry();
    UninstallDictionaryGridServices();
    FreeKDOSQLTrace();
    FreeGlobalImageLists();
    FreeTransitionEffects();
    UiContext::Free();
}

void StopModel()
{
    FreeObjectPathRights();
    FreeStringResources();
    FreeKolvexClassRegistry();
    FreeStreamClassRegistry();
}

// The arguments for the parser: the start switches of the configuration ("-service", "-ti",
// "-af", "-em") are read by the configuration and left out here.
QStringList ParserArguments(const QStringList& arguments)
{
    QStringList result;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (i == 0 || !IsStartInfoSwitch(arguments.at(i)))
            result.append(arguments.at(i));
    }
    return result;
}

} // namespace

int main(int argc, char* argv[])
{
    TKolvexApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kolvex"));
    QApplication::setOrganizationName(QStringLiteral("Kolvex-System"));
    QApplication::setApplicationVersion(QStringLiteral(KOLVEX_VERSION));

    QCommandLineParser parser;
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("database"), QStringLiteral("SQLite project database to open"));
    // Unknown arguments are ignored, as the start information ignores them.
    parser.parse(ParserArguments(QApplication::arguments()));
    if (parser.isSet(helpOption))
        parser.showHelp();
    if (parser.isSet(versionOption))
        parser.showVersion();

    StartModel();
    CreateProgramConfig(QString());
    StartUserInterface();
    TKOwned<TKClass_KolvexApplication> applicationRoot = CreateApplicationRoot();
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
    SetKolvexApplicationRoot(nullptr);
    applicationRoot.reset();
    FreeKolvexErrorDlg();
    StopUserInterface();
    FreeProgramConfig();
    StopModel();
    return result;
}
