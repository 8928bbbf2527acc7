/*
 * Starts the program: it makes the application object, fills the shared list of start-up steps and
 * hands control to KolvexProgramBlock, whose return value becomes the exit code. The libraries add
 * their steps through one registration function each, and the steps that such functions do not
 * cover are written out here. A step carries a phase, a name and a start routine, and may add a
 * clean-up routine and a position. The list has to be complete before KolvexProgramBlock is
 * called, since nothing is added to it here afterwards.
 */
#include "app/KolvexProgramServices.h"
#include "config/KolvexStartupSteps.h"
#include "config/frames/KolvexConfigFrames.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TK_KolvexClipboard.h"
#include "db/connection/KDO_SQLTrace.h"
#include "db/connection/dialogs/KDO_DialogHooks.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "db/project/dialogs/PJ_DialogHooks.h"
#include "dictionaries/DictionaryClasses.h"
#include "lab/TK_DataEditNodeInfo.h"
#include "manager/KolvexProgram.h"
#include "manager/KolvexProjectDatabase.h"
#include "documents/DocumentsStart.h"
#include "documents/manager/DocumentsManagerStart.h"
#include "exchange/commands/ExchangeCommandsStart.h"
#include "exchange/imports/ExchangeImportsStart.h"
#include "exchange/imports/frames/ExchangeImportsFramesStart.h"
#include "exchange/measuredvalues/frames/ExchangeMeasuredValuesStart.h"
#include "exchange/measuredvalues/ExchangeMesExportStart.h"
#include "exchange/xml/ExchangeXMLStart.h"
#include "exchange/xml/frames/ExchangeXMLFrames.h"
#include "layers/convert/LayersConvertStart.h"
#include "graphics/charts/GraphicsChartsStart.h"
#include "graphics/coordinates/GraphicsCoordinatesStart.h"
#include "graphics/charts/frames/GraphicsChartsFrames.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/frames/GraphicsDocumentFrames.h"
#include "graphics/depthscale/GraphicsDepthScaleStart.h"
#include "graphics/sections/GraphicsSectionsStart.h"
#include "graphics/logs/GraphicsLogsStart.h"
#include "graphics/logs/frames/GraphicsLogsFrames.h"
#include "graphics/sections/frames/GraphicsSectionsFrames.h"
#include "graphics/depthscale/frames/GraphicsDepthScaleFrames.h"
#include "graphics/map/frames/GraphicsMapFrames.h"
#include "graphics/siteplans/frames/GraphicsSitePlansFrames.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/frames/GraphicsPrimitivesFrames.h"
#include "graphics/siteplans/GraphicsSitePlansStart.h"
#include "graphics/map/GraphicsMapStart.h"
#include "graphics/coordinates/frames/GraphicsCoordinatesFramesStart.h"
#include "graphics/window/frames/GraphicsWindowFrames.h"
#include "dictionaries/frames/DictionaryGridServices.h"
#include "dictionaries/frames/DLG_SearchCode.h"
#include "layers/LayersStart.h"
#include "help/frames/HelpFramesStart.h"
#include "foundation/FoundationStart.h"
#include "foundation/frames/FoundationFramesStart.h"
#include "foundation/PendraEngineProcess.h"
#include "ui/forms/KolvexServices.h"
#include "lab/frames/LabFramesStart.h"
#include "layers/editor/LayersEditorStart.h"
#include "measurements/editor/MeasurementsEditorStart.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/data/TK_SystemMeasurementDescription.h"
#include "projects/ProjectsStart.h"
#include "projects/KolvexObjectStart.h"
#include "projects/dialogs/ProjectsDialogsStart.h"
#include "queries/frames/QueriesFrames.h"
#include "queries/object/QueriesObjectStart.h"
#include "reports/grid/ReportsGridStart.h"
#include "reports/kinds/ReportsKindsStart.h"
#include "reports/ReportsStart.h"
#include "reports/frames/ReportsFramesStart.h"
#include "queries/layer/KolvexLayerQueryServices.h"
#include "queries/layer/QueriesLayerStart.h"
#include "tables/TK_Record.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexErrorDlg.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/files/KolvexSystemInfo.h"
#include "ui/forms/UiContext.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameRegistration.h"
#include "ui/frames/TKolvexFrameHandler.h"
#include "ui/grid/KolvexCxViewClasses.h"

namespace {

// The start-up list of the program: the libraries above the configuration register their own
// steps; the steps of the libraries below it (core, tables, ui and the measurements), which
// cannot see the list, are registered here. The positions fix the order.
void RegisterProgramStartupSteps(TKStartupSteps& steps)
{
    // Each call passes the same list on, so a library can add or drop steps without a change here.
    // A new library needs its own call in this function, otherwise its steps never reach the list
    // from here.
    RegisterConfigStartupSteps(steps);
    RegisterDictionaryStartupSteps(steps);
    RegisterDictionaryFramesStartupSteps(steps);
    RegisterDocumentsStartupSteps(steps);
    RegisterGraphicsPrimitivesStartupSteps(steps);
    RegisterGraphicsPrimitivesFramesStartupSteps(steps);
    RegisterProjectDatabaseStartupSteps(steps);
    RegisterGraphicsCoordinatesStartupSteps(steps);
    RegisterLabStartupSteps(steps);
    RegisterLayersConvertStartupSteps(steps);
    RegisterProjectsStartupSteps(steps);
    RegisterKolvexObjectStartupSteps(steps);
    RegisterQueriesStartupSteps(steps);
    RegisterQueriesLayerStartupSteps(steps);
    RegisterExchangeXMLStartupSteps(steps);
    RegisterLayersStartupSteps(steps);
    RegisterGraphicsDocumentStartupSteps(steps);
    RegisterGraphicsSitePlansStartupSteps(steps);
    RegisterGraphicsMapStartupSteps(steps);
    RegisterGraphicsCoordinatesFramesStartupSteps(steps);
    RegisterGraphicsChartsStartupSteps(steps);
    RegisterReportsGridStartupSteps(steps);
    RegisterReportsKindsStartupSteps(steps);
    RegisterReportsStartupSteps(steps);
    RegisterGraphicsLogsStartupSteps(steps);
    RegisterGraphicsDepthScaleStartupSteps(steps);
    RegisterGraphicsSectionsStartupSteps(steps);
    // This function and the one called next differ by a single letter in their names, yet they are
    // two functions from two libraries: one belongs to the project database's dialogs, the other
    // to the dialogs of the projects library. Removing one as a supposed duplicate would lose its
    // steps.
    RegisterProjectDialogsStartupSteps(steps);
    RegisterProjectsDialogsStartupSteps(steps);
    RegisterConfigFramesStartupSteps(steps);
    RegisterManagerStartupSteps(steps);
    RegisterLayersEditorStartupSteps(steps);
    RegisterGraphicsDocumentFramesStartupSteps(steps);
    RegisterQueriesFramesStartupSteps(steps);
    RegisterGraphicsLogsFramesStartupSteps(steps);
    RegisterGraphicsChartsFramesStartupSteps(steps);
    RegisterGraphicsWindowStartupSteps(steps);
    RegisterGraphicsSectionsFramesStartupSteps(steps);
    RegisterGraphicsDepthScaleFramesStartupSteps(steps);
    RegisterGraphicsSitePlansFramesStartupSteps(steps);
    RegisterGraphicsMapFramesStartupSteps(steps);
    RegisterExchangeCommandsStartupSteps(steps);
    RegisterExchangeXMLFramesStartupSteps(steps);
    RegisterMeasurementsDataStartupSteps(steps);
    RegisterMeasurementsEditorStartupSteps(steps);
    RegisterLabFramesStartupSteps(steps);
    RegisterHelpFramesStartupSteps(steps);
    RegisterExchangeImportsStartupSteps(steps);
    RegisterExchangeImportsFramesStartupSteps(steps);
    RegisterExchangeMeasuredValuesStartupSteps(steps);
    RegisterExchangeMesExportStartupSteps(steps);
    RegisterFoundationStartupSteps(steps);
    RegisterFoundationFramesStartupSteps(steps);
    // The analysis link posts its main-window commands through the user interface.
    SetPendraMainWindowCommandHook(&PostMainWindowCommand);
    RegisterReportsFramesStartupSteps(steps);
    RegisterDocumentsManagerStartupSteps(steps);

    // From here on the steps are written out. The routines are passed as addresses and not called,
    // so at this point no class is registered and no service installed. The phase sorts the steps:
    // class registrations go under kstp_Classes and installed functions under kstp_Services,
    // whatever their place in this list.
    steps.Register(kstp_Classes, QStringLiteral("measurement classes"), &RegisterMeasurementsModelClasses);
    steps.Register(kstp_Services, QStringLiteral("measurement model"), &InstallMeasurementsModelServices);
    steps.Register(kstp_Classes, QStringLiteral("grid view classes"), &RegisterKolvexCxViewClasses);
    // One step holds both calls so that their order is fixed: the string resources are loaded
    // first, then the user's language is taken from the registry. FreeStringResources is the
    // matching clean-up, and kstr_First asks for the front of the resource phase although the step
    // is registered late.
    steps.Register(kstp_Resources, QStringLiteral("string resources"), [] {
        LoadStringResources();
        TKClass_StringResources::SetUserLanguageFromRegistry();
    }, &FreeStringResources, kstr_First);
    steps.Register(kstp_Services, QStringLiteral("model clipboard formats"), &RegisterModelClipboardFormats);
    // Hands over the function itself and not a name read at this moment. The record layer thus
    // gets its user name without depending on the code that asks Windows for it.
    steps.Register(kstp_Services, QStringLiteral("record user name"),
                   [] { InstallRecordUserNameSource(&GetWindowsUserName); });
    // Belongs to the service phase because the table layer relies on these services as soon as a
    // table is checked.
    steps.Register(kstp_Services, QStringLiteral("program services"), &InstallKolvexProgramServices);
    // The base of the user interface, built in one step so that the order inside it is fixed, with
    // UiContext before everything else. It holds kstr_First in its phase, and the frame class
    // registry follows with kstr_First + 1. A step that needs the cursors, the image lists or the
    // error dialog must therefore take a later position.
    steps.Register(kstp_UserInterface, QStringLiteral("user interface"), [] {
        UiContext::Init();
        LoadProgramCursors();
        CreateTransitionEffects();
        LoadGlobalImageLists();
        CreateKolvexErrorDlg();
        InitKDOSQLTrace();
    }, [] {
        // The clean-up runs broadly against the order of the start: the error dialog and the SQL
        // trace go first, then the image lists and the transition effects. UiContext was set up
        // first and is freed last, so it outlives everything else this step created.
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
    // The layer queries receive the dictionary's search dialog as a function, so they need not
    // know the dictionary frames. The clean-up installs an empty function in its place, which
    // takes the pointer to the dialog code out again.
    steps.Register(kstp_UserInterface, QStringLiteral("layer-query code search"),
                   [] { InstallSVQ_SearchDictionaryCode(&SearchDictionaryCode); },
                   [] { InstallSVQ_SearchDictionaryCode({}); });
    // The empty braces stand for the missing clean-up routine; they are needed because the
    // position is the argument after it. kstr_Last puts the step behind the widget libraries'
    // start routines, whose entries in the name index it builds on.
    steps.Register(kstp_UserInterface, QStringLiteral("frame classes"), &RegisterFrameClasses, {}, kstr_Last);
}

} // namespace

// The order of the statements matters: the icon fallback comes before the application object, and
// everything that uses QApplication comes after it.
int main(int argc, char* argv[])
{
    // Qt reads the fallback theme while the application object is made.
    SetProgramIconThemeFallback();
    // A local object, so it lives until main returns and is destroyed only after
    // KolvexProgramBlock has come back. Widgets may be created only while it exists.
    TKolvexApplication app(argc, argv);
    ChooseProgramIconTheme();
    // Both names are set before any start-up step can run, because Qt derives default places from
    // them, such as the storage of a QSettings made without arguments and the application folders
    // of QStandardPaths. Changing either name moves those places, and settings already stored
    // there would no longer be found.
    QApplication::setApplicationName(QStringLiteral("Kolvex"));
    QApplication::setOrganizationName(QStringLiteral("Kolvex-System"));
    // QStringLiteral builds the text at compile time, so KOLVEX_VERSION must expand to a quoted
    // string literal; a number or a variable would not compile.
    QApplication::setApplicationVersion(QStringLiteral(KOLVEX_VERSION));
    RegisterProgramStartupSteps(KolvexStartupSteps());
    // The first entry of arguments() is normally the program itself, so mid(1) leaves what the
    // user passed: a start with two arguments gives a list of two, a start without any gives an
    // empty list. The program's path is passed separately.
    return KolvexProgramBlock(QApplication::arguments().mid(1), QApplication::applicationFilePath());
}
