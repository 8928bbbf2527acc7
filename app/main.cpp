#include "app/KolvexProgramServices.h"
#include "config/KolvexStartupSteps.h"
#include "config/TK_KolvexConfig.h"
#include "config/frames/KolvexConfigFrames.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TK_KolvexClipboard.h"
#include "db/connection/KDO_ConnectionString.h"
#include "db/connection/KDO_Database.h"
#include "db/connection/KDO_SQLTrace.h"
#include "db/connection/dialogs/KDO_DialogHooks.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "db/project/dialogs/PJ_DialogHooks.h"
#include "dictionaries/DictionaryClasses.h"
#include "documents/DocumentsStart.h"
#include "layers/convert/LayersConvertStart.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "dictionaries/frames/DictionaryGridServices.h"
#include "dictionaries/frames/DictionaryFrameMethods.h"
#include "layers/LayersStart.h"
#include "measurements/TK_MeasurementDescription.h"
#include "projects/ProjectsStart.h"
#include "projects/KolvexObjectStart.h"
#include "projects/dialogs/ProjectsDialogsStart.h"
#include "tables/TK_Record.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexErrorDlg.h"
#include "ui/forms/KolvexMainWindowStub.h"
#include "config/frames/Meth_loctype_install_update.h"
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

// The start-up list of the program: the libraries above the configuration register their own
// steps; the steps of the libraries below it (core, tables, ui and the measurements), which
// cannot see the list, are registered here. The positions fix the order.
void RegisterProgramStartupSteps(TKStartupSteps& steps)
{
    RegisterConfigStartupSteps(steps);
    RegisterDictionaryStartupSteps(steps);
    RegisterDictionaryFramesStartupSteps(steps);
    RegisterDocumentsStartupSteps(steps);
    RegisterGraphicsPrimitivesStartupSteps(steps);
    RegisterProjectDatabaseStartupSteps(steps);
    RegisterLayersConvertStartupSteps(steps);
    RegisterProjectsStartupSteps(steps);
    RegisterKolvexObjectStartupSteps(steps);
    RegisterLayersStartupSteps(steps);
    RegisterProjectDialogsStartupSteps(steps);
    RegisterProjectsDialogsStartupSteps(steps);
    RegisterConfigFramesStartupSteps(steps);

    steps.Register(kstp_Classes, QStringLiteral("measurement classes"), &RegisterMeasurementsModelClasses);
    steps.Register(kstp_Services, QStringLiteral("measurement model"), &InstallMeasurementsModelServices);
    steps.Register(kstp_Classes, QStringLiteral("grid view classes"), &RegisterKolvexCxViewClasses);
    steps.Register(kstp_Resources, QStringLiteral("string resources"), [] {
        LoadStringResources();
        TKClass_StringResources::SetUserLanguageFromRegistry();
    }, &FreeStringResources, kstr_First);
    steps.Register(kstp_Services, QStringLiteral("model clipboard formats"), &RegisterModelClipboardFormats);
    steps.Register(kstp_Services, QStringLiteral("record user name"),
                   [] { InstallRecordUserNameSource(&GetWindowsUserName); });
    steps.Register(kstp_Services, QStringLiteral("program services"), &InstallKolvexProgramServices);
    steps.Register(kstp_UserInterface, QStringLiteral("user interface"), [] {
        UiContext::Init();
        LoadProgramCursors();
        CreateTransitionEffects();
        LoadGlobalImageLists();
        CreateKolvexErrorDlg();
        InitKDOSQLTrace();
    }, [] {
        FreeKolvexErrorDlg();
        FreeKDOSQLTrace();
        FreeGlobalImageLists();
        FreeTransitionEffects();
        UiContext::Free();
    }, kstr_First);
    // The frame-class registry before the widget libraries fill its name index in their start
    // routines; the registration table after them.
    steps.Register(kstp_UserInterface, QStringLiteral("frame class registry"), &InitFrameClassRegistry,
                   &FreeFrameClassRegistry, kstr_First + 1);
    steps.Register(kstp_UserInterface, QStringLiteral("connection dialog hooks"), &InstallKDODialogHooks);
    steps.Register(kstp_UserInterface, QStringLiteral("frame classes"), &RegisterFrameClasses, {}, kstr_Last);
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

    TKStartupSteps& steps = KolvexStartupSteps();
    RegisterProgramStartupSteps(steps);
    // The system files (kstp_SystemFiles) are loaded by the object manager's main window at its
    // first activation; this stand-in window does not load them.
    try {
        steps.Start(kstp_UserInterface);
    } catch (...) {
        HandleCurrentException(nullptr);
        steps.Stop();
        return 1;
    }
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
        RegisterConfigFrameMethods(window.MethodHandler());
        RegisterDictionaryFrameMethods(window.MethodHandler());
        window.setWindowTitle(QStringLiteral("Kolvex - ") + QDir::toNativeSeparators(fileName));
        auto* placeholder = new QLabel(database->IsOpen() ? QDir::toNativeSeparators(fileName) : QString(), &window);
        placeholder->setAlignment(Qt::AlignCenter);
        window.ShowInFormContainer(placeholder, nullptr, true);
        window.resize(1024, 720);
        window.show();
        result = QApplication::exec();
        database->KDO_CloseDataBase();
    }
    steps.Stop();
    return result;
}
