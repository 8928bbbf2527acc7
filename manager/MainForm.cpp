// The main window's life: creation, first activation, settings, the start-up queue, the commands
// of the start and of the hand-over, closing and destroying.

#include "manager/MainForm.h"

#include "config/KolvexStartupSteps.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_KolvexStartup.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "config/TK_Updates.h"
#include "config/frames/KolvexConfigFrames.h"
#include "config/frames/Meth_loctype_install_update.h"
#include "core/collections/KolvexRegistry.h"
#include "core/collections/TExtIniFile.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/messages/TK_SolutionDesign.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/KolvexProgramPalette.h"
#include "core/model/TK_Property.h"
#include "core/util/KolvexBuildInfo.h"
#include "manager/Dlg_KolvexInfo7.h"
#include "manager/KolvexMethodTable.h"
#include "manager/KolvexPlugins.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "projects/TK_InputMaskRegistration.h"
#include "tables/TK_SystemStructures.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexFormContainer.h"
#include "ui/forms/KolvexMainWindowServices.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/UiContext.h"
#include "ui/frames/TKE_TreeViewHandlers.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QSystemTrayIcon>
#include <QtWidgets/QTabWidget>

namespace MainForm_impl {
namespace {

// Ticks the splash window stays for (at 500 ms each).
constexpr qint32 kSplashTicks = 7;
constexpr int kProjectHistoryCount = 5;
// The limits for the stored histories, used both when the lists are read at start and when they
// are cut and written back at the end.
constexpr int kGraphicHistoryCount = 10;

const QString kMainWindowKey = QStringLiteral("ChildWindows\\KOLVEXMAIN");
const QString kGraphicsKey = QStringLiteral("ChildWindows\\GRFMAIN");
const QString kObjectEditorKey = QStringLiteral("ChildWindows\\LOCEDIT");

// True between a completed first activation and FormDestroy. Creation resets it too, so a second
// window in the same process starts from false.
bool gStartupFinished = false;

TKolvexSplashTickSource& splashTickSource()
{
    // A local static is built on its first use, so a caller does not depend on the order in which
    // the units' globals are initialised.
    static TKolvexSplashTickSource source;
    return source;
}

// Runs a registry read or write; a failing one is left out.
template <class F>
void quietly(F&& action)
{
    try {
        action();
    } catch (...) {
    }
}

// A list cut to its first entries.
TStringList firstEntries(const TStringList& list, int count)
{
    TStringList result;
    for (qsizetype i = 0; i < list.Count() && i < count; ++i)
        result.Add(list.Strings(i));
    return result;
}

TStringList toStringList(const QStringList& lines)
{
    TStringList result;
    for (const QString& line : lines)
        result.Add(line);
    return result;
}

QStringList toQStringList(const TStringList& list)
{
    QStringList result;
    for (qsizetype i = 0; i < list.Count(); ++i)
        result.append(list.Strings(i));
    return result;
}

// Missing definitions count as none installed, so the start-up queue asks for their installation
// in that case as well.
bool objectTypesInstalled()
{
    const TKClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitions();
    return definitions && definitions->ObjectTypeCount() > 0;
}

// Whether builds.kol names a last build of the updater for major version 8.
bool hasLastUpdaterBuild()
{
    // The holder keeps the entry found until the function returns; the caller learns just whether
    // there was one.
    TKOwned<TKClass_Updates> holder;
    return TKClass_Updates::GetLastUpdateFromFileByUpdateFile(TKClass_Updates::LocalFileName(),
                                                              KolvexUpdaterUpdateFile(), 0, 8, holder) != nullptr;
}

// The update methods started at start-up learn why.
TK3OnCreateProc updateMethodStart(void (IKolvexUpdateMethodStart::*flag)(bool))
{
    return [flag](TKolvexMethodForm* form) {
        if (auto* method = dynamic_cast<IKolvexUpdateMethodStart*>(form))
            (method->*flag)(true);
    };
}

} // namespace
} // namespace MainForm_impl

TKOMSY_SystemTree& KOMSYSystemTree()
{
    static TKOMSY_SystemTree tree;
    return tree;
}

bool KolvexStartupFinished()
{
    return MainForm_impl::gStartupFinished;
}

TKolvexSplashTickSource InstallKolvexSplashTickSource(TKolvexSplashTickSource Source)
{
    // The move leaves the stored function in an unspecified state, so the next line has to assign
    // the new source before anything reads it.
    TKolvexSplashTickSource previous = std::move(MainForm_impl::splashTickSource());
    MainForm_impl::splashTickSource() = std::move(Source);
    return previous;
}

// ---------------------------------------------------------------------------------------------
// Creation and destruction

TKolvexOM::TKolvexOM()
{
    setObjectName(QStringLiteral("KolvexOM"));
    BuildDesign();
}

// FormDestroy has its own guard: after Free it finds FDestroyed set and returns, while a window
// deleted directly is still torn down here.
TKolvexOM::~TKolvexOM()
{
    FormDestroy();
}

TKolvexOM* TKolvexOM::Create()
{
    auto* form = new TKolvexOM();
    try {
        // If the creation fails, the half-built window is freed with what it already started and
        // the exception goes on, so a caller gets either a complete window or none.
        form->FormCreate();
    } catch (...) {
        form->Free();
        throw;
    }
    return form;
}

void TKolvexOM::Free()
{
    FormDestroy();
    delete this;
}

void TKolvexOM::FormCreate()
{
    Init_CreateApplication();
}

void TKolvexOM::Init_CreateApplication()
{
    using namespace MainForm_impl;
    // Set before anything that can throw. FormDestroy does nothing while this is false, so a later
    // failure in this method could otherwise leave started services behind.
    FCreated = true;
    gStartupFinished = false;
    // 1. The whole width of the screen and the height of its work area.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // On a screen of 1920 x 1080 with a bar of 40 pixels at the bottom, the work area is 1920
        // x 1040 and the window takes exactly that. With a bar at the left side the width is still
        // the full 1920, counted from the left edge of the work area.
        setGeometry(area.x(), area.y(), screen->geometry().width(), area.height());
    }
    // A first value from the design; Init_PositionFromRegistry replaces the objects width during
    // the first activation.
    SavedPNKOMSize = PN_KOMObjects->width();
    SavedPNMethodSize = PN_KOMMethods->width();
    // 2. and 9. to 11.: the libraries' start-up up to the user interface: classes, string
    // resources, services, configuration, unit start routines, root objects, cursors, image
    // lists, transitions, error dialog and frame classes.
    KolvexStartupSteps().Start(kstp_UserInterface);
    UiContext& context = UiContext::Get();
    // 3. Captions.
    Init_SetControlResources();
    // 4. Flags and the screen scale.
    FirstActivate = true;
    SetDPIFactorFromWidget(this);
    KOM_CloseMode = true;
    // 5. A start by automation shows no progress.
    if (KolvexStartedByAutomation())
        context.SetSilentMode(true);
    // 7. The command line of this process.
    ReadStartInfo(CurrentStartInfo);
    StartAsTray = CurrentStartInfo.StartAsTray;
    // A graphic file from the command line takes the same route as one handed over later:
    // kmc_LoadGraphicFile carries no name, which has to be in COMMethodParams before the command
    // runs.
    COMMethodParams = CurrentStartInfo.LoadGraphicFile;
    // 8. The window messages (the clipboard formats are registered by the start-up list).
    RegisterKolvexMessage(KolvexMK3MessageName);
    RegisterKolvexMessage(QStringLiteral("Kolvex-MKG"));
    RegisterKolvexMessage(KolvexGClassPropertyChangeMessageName);
    // 10. The method handler with the running methods and the start-up queue.
    FHandler = std::make_unique<TKolvexMethodHandler>(*this);
    // A borrowed pointer into the handler, valid as long as FHandler lives. FormDestroy clears it
    // before it releases the handler.
    FMethods = &FHandler->Methods();
    FHandler->SetMethodTable(&RegisterKolvexMethodTable);
    // 11. The object manager's layout; the window becomes the main window of the interface.
    Init_KOMDesign();
    context.SetMainWindow(this);
    context.SetPlaceHolder(FPlaceHolder);
    // 12. The notification-area icon, hidden until needed.
    KolvexTrayIcon = new QSystemTrayIcon(this);
    KolvexTrayIcon->setObjectName(QStringLiteral("KolvexTrayIcon"));
    KolvexTrayIcon->setToolTip(windowTitle());
    connect(KolvexTrayIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick)
            KolvexTrayIconDblClick();
    });
    // 13. Hidden starts run the first activation at once.
    if (StartAsTray) {
        if (QSystemTrayIcon::isSystemTrayAvailable()) {
            KolvexTrayIcon->show();
            // The program block asks ShowMainForm, so the window stays hidden and the icon is the
            // way to it.
            FShowMainForm = false;
        } else {
            // Without a notification area the window starts minimised.
            FStartMinimized = true;
        }
        // A window that is not shown gets no show or activation event, so the activation is called
        // directly, without splash and error dialog. In the minimised case the window does appear
        // later, but FirstActivate is false by then and the show does not run the activation
        // again.
        Init_FirstActivate(false);
    } else if (KolvexStartedByAutomation()) {
        FShowMainForm = false;
        Init_FirstActivate(false);
    }
}

// Takes the window down in the reverse direction of the start: methods, trees, settings, system
// files, solution design, interface, handler and finally the remaining steps. The order matters,
// since each part may still use those released after it. Both Free and the destructor call this;
// the two flags let the work be done once, and not at all for a window whose creation never began.
void TKolvexOM::FormDestroy()
{
    using namespace MainForm_impl;
    if (FDestroyed || !FCreated)
        return;
    FDestroyed = true;
    // Application-wide events must not reach a window whose trees and methods are about to go.
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
    gStartupFinished = false;
    TKStartupSteps& steps = KolvexStartupSteps();
    // Withdraws the process number written at the end of the first activation, so other processes
    // no longer find this instance under the key.
    quietly([] { WriteRegistryInteger(KolvexSystemKey, QString(), KolvexHandleValue, 0); });
    quietly([this] { WriteSystemRegistryInteger(kMainWindowKey, QString(), QStringLiteral("ObjectsWidth"), SavedPNKOMSize); });
    // The open methods go first, while the trees and nodes they may refer to still exist.
    if (FMethods)
        FMethods->FreeAll();
    FreeSplash();
    // The trees with their roots and handlers.
    if (FHandler) {
        // The handler holds plain pointers to the two roots. They are cleared before the owners
        // release the roots, so the handler does not keep addresses of freed nodes.
        FHandler->KOMDB_Databases = nullptr;
        FHandler->KOMSY_System = nullptr;
    }
    FKOMDB_Databases.reset();
    FKOMSY_System.reset();
    // The tree handler goes before the tree view it was made for; the same order holds for the
    // system tree below.
    DB_TreeViewHandler.reset();
    delete DB_TreeView;
    DB_TreeView = nullptr;
    SY_TreeViewHandler.reset();
    delete SY_TreeView;
    SY_TreeView = nullptr;
    // A start that failed early may have no configuration and then has no settings to store. The
    // call stands before Done_SolutionDesign, which clears the registry key extended for the
    // solution.
    if (ProgramConfig())
        Done_WriteRegConfig();
    FreeKolvexHelpManager();
    try {
        // A failing step is ignored here so that the remaining teardown still runs.
        steps.Stop(kstp_SystemFiles);
    } catch (...) {
    }
    Done_SolutionDesign();
    if (UiContext::Exists()) {
        UiContext& context = UiContext::Get();
        // The context may already name another main window; an entry that is not this window's own
        // stays untouched.
        if (context.MainWindow() == this)
            context.SetMainWindow(nullptr);
        if (context.PlaceHolder() == FPlaceHolder)
            context.SetPlaceHolder(nullptr);
    }
    // Code that tests FMethods, such as FindMethodForm and FormCloseQuery, sees null from here on
    // instead of a pointer into the released handler.
    FMethods = nullptr;
    FHandler.reset();
    try {
        steps.Stop();
    } catch (...) {
        // What the steps could not free is lost with the process.
    }
}

// ---------------------------------------------------------------------------------------------
// First activation

void TKolvexOM::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The first activation follows the first show even where the window never becomes active
    // (a desktop that keeps the focus elsewhere).
    if (FirstActivate)
        QMetaObject::invokeMethod(this, [this] { FormActivate(); }, Qt::QueuedConnection);
}

void TKolvexOM::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Qt sends this event when the window gains and when it loses the activation, hence the
    // question whether it is active now.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && FirstActivate)
        FormActivate();
}

// Reached from showEvent and from changeEvent, in either order; the first call does the work. The
// tree gets the focus through TB_StartClick when no start-up command was queued, since a queued
// command chooses its own page and focus.
void TKolvexOM::FormActivate()
{
    if (!FirstActivate || FDestroyed)
        return;
    Init_FirstActivate(true);
    if (!FFirstActivationFailed && StartUpMethodsCount == 0)
        TB_StartClick();
}

// Completes the start in two stages with different rules for failure. An exception in the first
// stage (ini file, design, language, system files, method classes) ends the start. One in the
// second (plug-ins, start-up commands) ends it for a normal start, while a start by automation
// goes on and still counts as finished. VisibleForm decides on the splash and on the error dialog
// of the first stage.
void TKolvexOM::Init_FirstActivate(bool VisibleForm)
{
    using namespace MainForm_impl;
    // Cleared before anything else: the splash code below processes events, and an activation
    // event delivered there would otherwise start this method a second time.
    FirstActivate = false;
    TKStartupSteps& steps = KolvexStartupSteps();
    try {
        // 2. The main ini file.
        const TKClass_KolvexConfig* config = ProgramConfig();
        // A missing configuration gives an empty name and leads to the exception below, so the
        // code after it can use config without asking again.
        const QString iniFile = config ? config->KolvexIniFileName() : QString();
        if (iniFile.isEmpty() || !QFileInfo(iniFile).isFile())
            throw EKolvexError::CreateResFmt(1044, {QDir::toNativeSeparators(iniFile)});
        // 3. The working folder.
        const QString executeFolder = config->ConfigSystem()->ExecuteFolder();
        // The configured folder wins if it exists. Without it a start by automation moves to the
        // temporary folder, while a normal start keeps the current one.
        if (!executeFolder.isEmpty() && QFileInfo(executeFolder).isDir())
            QDir::setCurrent(executeFolder);
        else if (KolvexStartedByAutomation())
            QDir::setCurrent(QDir::tempPath());
        // 4. Solution design and the pane width.
        Init_SolutionDesign();
        Init_PositionFromRegistry();
        // 5. The language and everything that follows it.
        TKClass_StringResources::SetUserLanguageFromRegistry();
        if (TKClass_SystemStructures* structures = SystemStructures())
            structures->LanguageChanged();
        LocalizeGridResourceStrings();
        InitKolvexStandardPalettes();
        Init_SetControlResources();
        // 6. The splash while the system loads.
        if (VisibleForm)
            ShowSplash();
        // 7. Help, system files, settings (the frame classes were registered with the user
        // interface).
        CreateKolvexHelpManager();
        steps.SetProcessMessages(VisibleForm);
        // Init_ReadRegConfig follows this step because it fills objects such as the input mask
        // registration, which it skips when they do not exist.
        steps.Start(kstp_SystemFiles);
        Init_ReadRegConfig();
        // 8. The splash stays for its ticks.
        if (VisibleForm) {
            // Ticks counted while the system was loading are included: if 5 of the 7 have passed,
            // the loop waits for 2 more, about one second at the default rate. WaitForMoreEvents
            // sleeps between events instead of spinning. FSplash is a QPointer, so the loop also
            // ends if the splash is deleted meanwhile.
            while (FSplash && FSplash->GetTimeCnt() < kSplashTicks)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            FreeSplash();
        }
        // 9. The method classes: the table and the libraries' commands.
        FHandler->RegisterMethodClasses();
    } catch (const std::exception& e) {
        // 10. The start ends here.
        FFirstActivationFailed = true;
        // A file handed over during the failed start is dropped, as OpenHandedOverFile does for
        // one that comes after it.
        FPendingHandedOverFile = false;
        FreeSplash();
        if (VisibleForm) {
            // Lets the removal of the splash take effect on the screen before the error dialog
            // opens.
            QCoreApplication::processEvents();
            HandleApplicationException(this, e);
        }
        if (KolvexStartedByAutomation()) {
            COM_HandleException(e);
        } else {
            // QCoreApplication::exit acts on a running event loop alone. A hidden start gets here
            // from within Create, where the loop may not run yet, so the flag tells the program
            // block to end.
            FTerminated = true;
            QCoreApplication::exit(1);
        }
        return;
    }

    try {
        // 11. The plug-ins; for an automation start only when the configuration allows them.
        if (!KolvexStartedByAutomation() || ProgramConfig()->ConfigSystem()->ComServerPlugins())
            PLUGINS_ReadFromConfig(*FHandler);
        // 12. The start-up commands.
        QList<TK3_StartupMethod>& queue = FHandler->StartupMethods;
        // Commands already in the queue take precedence; the list below is built for an empty
        // queue.
        if (queue.isEmpty()) {
            const TKClass_KolvexConfigSystem* system = ProgramConfig()->ConfigSystem();
            // The first three commands are independent and can be queued together. With an update
            // list present and no object types installed, the queue becomes system update, then
            // object types, and the count is 2.
            if (QFileInfo(system->SysUpdateLstFile()).isFile())
                queue.append({kmc_SystemUpdate, 0});
            if (system->SystemEdit() && hasLastUpdaterBuild() && !CheckLocalUpdaterBuild())
                queue.append({kmc_FinishOnlineUpdate, 0});
            if (!objectTypesInstalled())
                queue.append({kmc_InstallObjectTypes, 0});
            // The command line gets its turn when no maintenance command is due. A graphic file
            // goes before a method text: if both were given, kmc_LoadGraphicFile alone is queued.
            if (queue.isEmpty()) {
                if (COMMethodParams.isEmpty() && !CurrentStartInfo.ExecuteMethod.isEmpty()) {
                    // The queue entry holds just two numbers, so the text travels through the
                    // registry value that ExecuteMethodText reads and clears.
                    WriteRegistryString(KolvexSystemKey, QString(), KolvexExecuteMethodValue,
                                        CurrentStartInfo.ExecuteMethod);
                    queue.append({kmc_ExecuteMethodText, 0});
                } else if (!COMMethodParams.isEmpty()) {
                    queue.append({kmc_LoadGraphicFile, 0});
                }
            }
        }
        // 13. The first of them.
        StartUpMethodsCount = qint32(queue.size());
        SysStart_CheckStartUpMethods();
    } catch (const std::exception& e) {
        // 14.
        if (!KolvexStartedByAutomation()) {
            FFirstActivationFailed = true;
            FPendingHandedOverFile = false;
            HandleApplicationException(this, e);
            return;
        }
    }
    // 15. Other starts find this instance from now on.
    quietly([] {
        WriteRegistryInteger(KolvexSystemKey, QString(), KolvexHandleValue, qint32(QCoreApplication::applicationPid()));
    });
    // Has to be set before the pending file is opened, because OpenHandedOverFile would otherwise
    // mark the file as pending again.
    gStartupFinished = true;
    if (FPendingHandedOverFile) {
        FPendingHandedOverFile = false;
        OpenHandedOverFile();
    }
}

// Shows the splash over a disabled main window, so the user cannot work in it while events are
// processed during loading. An installed tick source replaces the splash's own timer. The last
// line gives the splash a chance to paint before the loading keeps the thread busy.
void TKolvexOM::ShowSplash()
{
    using namespace MainForm_impl;
    FSplash = TKolvexSubForm::Create<TSplashForm>(nullptr);
    setEnabled(false);
    FSplash->AddModalTransition();
    FSplash->show();
    if (const TKolvexSplashTickSource& source = splashTickSource())
        source(*FSplash);
    else if (FSplash->SplTimer)
        FSplash->SplTimer->start();
    QCoreApplication::processEvents();
}

void TKolvexOM::FreeSplash()
{
    // Called on success, on failure and again from FormDestroy, so a missing splash is a normal
    // case.
    if (!FSplash)
        return;
    TSplashForm* splash = FSplash;
    // The member is cleared before the splash is hidden and freed, so code run by those calls
    // already sees no splash.
    FSplash = nullptr;
    // The main window is enabled before the splash disappears; a window system does not hand the
    // activation to a disabled window and could pass it to another program.
    setEnabled(true);
    splash->hide();
    splash->Free();
    if (isVisible())
        activateWindow();
}

// ---------------------------------------------------------------------------------------------
// Solution design and settings

void TKolvexOM::Init_SolutionDesign()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    const QString folder = config ? config->ConfigSystem()->SyslibFolder() : QString();
    const QString fileName = EFO_FindPathNoCase(folder + QStringLiteral("SOLUTION.SYS"));
    if (folder.isEmpty() || !QFileInfo(fileName).isFile())
        return;
    CreateSolutionDesign();
    TKClass_SolutionDesign* design = SolutionDesign();
    try {
        design->LoadKolvexClassFromFile(fileName, true);
    } catch (...) {
        FreeSolutionDesign();
        return;
    }
    try {
        if (const TKClass_SolutionData* icon = design->Icon()) {
            if (const TKolvexStream* stream = icon->Data()) {
                const QImage image = QImage::fromData(stream->Bytes());
                if (!image.isNull())
                    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(image)));
            }
        }
    } catch (...) {
    }
    if (const TKClass_SolutionResources* resources = design->Resources())
        ExtendActiveRegistryKey(resources->SolutionName());
}

void TKolvexOM::Done_SolutionDesign()
{
    // The key is cleared together with an existing design. Init_SolutionDesign extends it in no
    // other case, and a second call changes nothing.
    if (!SolutionDesign())
        return;
    FreeSolutionDesign();
    ClearActiveRegistryKey();
}

bool TKolvexOM::Init_SolutionHasHelp() const
{
    const TKClass_SolutionDesign* design = SolutionDesign();
    const TKClass_SolutionResources* resources = design ? design->Resources() : nullptr;
    return resources && !resources->HelpFile().isEmpty();
}

void TKolvexOM::Init_PositionFromRegistry()
{
    using namespace MainForm_impl;
    // The same 280 serves twice: as the default for a missing entry and as the value that remains
    // when the read throws.
    qint32 width = 280;
    quietly([&width] {
        width = ReadSystemRegistryInteger(kMainWindowKey, QString(), QStringLiteral("ObjectsWidth"), 280);
    });
    // The stored width is kept apart from the splitter, which spreads its entries over the space
    // it really has. A window that is too small therefore does not alter the value written at the
    // end.
    SavedPNKOMSize = width;
    QList<int> sizes = SplitterObjectsMethods->sizes();
    if (!sizes.isEmpty()) {
        sizes[0] = width;
        SplitterObjectsMethods->setSizes(sizes);
    }
}

void TKolvexOM::Init_ReadRegConfig()
{
    using namespace MainForm_impl;
    TKClass_KolvexConfig* config = ProgramConfig();
    if (!config)
        return;
    const TKClass_KolvexConfigSystem* system = config->ConfigSystem();
    quietly([config] {
        WriteSystemRegistryString(KolvexSystemKey, QString(), QStringLiteral("RootDir"),
                                  QFileInfo(config->KolvexIniFileName()).absolutePath() + u'/');
    });
    quietly([] { WriteSystemRegistryString(KolvexSystemKey, QString(), QStringLiteral("Build"), KolvexBuildId()); });
    quietly([config] {
        ReadSystemRegistryList(kMainWindowKey, QStringLiteral("ProjectHistory"), QStringLiteral("H"),
                               kProjectHistoryCount, config->ProjectHistoryList);
    });
    quietly([config] {
        ReadSystemRegistryList(kGraphicsKey, QStringLiteral("GraphicHistory"), QStringLiteral("H"),
                               kGraphicHistoryCount, config->GraphicHistoryList);
    });
    quietly([this, system] {
        DefaultLayoutList = ReadSystemRegistryString(kGraphicsKey, QStringLiteral("LayoutList"),
                                                     QStringLiteral("Default"), QString());
        // An empty entry or one whose file is gone is replaced by the list in the system library
        // folder, and the correction is written back at once. This is why Done_WriteRegConfig does
        // not store the value.
        if (DefaultLayoutList.isEmpty() || !QFileInfo(EFO_FindPathNoCase(DefaultLayoutList)).isFile()) {
            DefaultLayoutList = system->SyslibFolder() + QStringLiteral("ZOZAVAD.KLL");
            WriteSystemRegistryString(kGraphicsKey, QStringLiteral("LayoutList"), QStringLiteral("Default"),
                                      DefaultLayoutList);
        }
    });
    quietly([config] {
        ReadSystemRegistrySection(kGraphicsKey, QStringLiteral("LayoutTypes"), config->LayoutTypesList);
    });
    quietly([system] {
        const QString folder = ReadSystemRegistryString(kGraphicsKey, QStringLiteral("UserPalOpt"),
                                                        QStringLiteral("Directory"), QString());
        // The folder is checked here and corrected in the registry, without a copy in this window.
        // The system library folder is preferred; if it does not exist, the program data folder is
        // taken. A valid entry stays untouched.
        if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
            const QString syslib = system->SyslibFolder();
            const QString replacement = QFileInfo(syslib).isDir() ? syslib : system->GetProgramDataFolder();
            WriteSystemRegistryString(kGraphicsKey, QStringLiteral("UserPalOpt"), QStringLiteral("Directory"),
                                      replacement);
        }
    });
    quietly([] {
        if (TKClass_InputMaskRegistration* masks = SystemInputMaskRegistration()) {
            TStringList lines;
            ReadSystemRegistrySection(kObjectEditorKey, QStringLiteral("Masktypes"), lines);
            masks->MaskInitRegistry = toQStringList(lines);
        }
    });
    quietly([] { LoadGraphicOptionsSettings(); });
}

// The counterpart of Init_ReadRegConfig for the values that can change while the program runs:
// histories, layout types, input masks. It needs the same keys, names and limits as the reading
// side, or the next start does not find what was stored.
void TKolvexOM::Done_WriteRegConfig()
{
    using namespace MainForm_impl;
    TKClass_KolvexConfig* config = ProgramConfig();
    if (!config)
        return;
    quietly([config] {
        WriteSystemRegistryList(kMainWindowKey, QStringLiteral("ProjectHistory"), QStringLiteral("H"),
                                firstEntries(config->ProjectHistoryList, kProjectHistoryCount));
    });
    quietly([config] {
        WriteSystemRegistryList(kGraphicsKey, QStringLiteral("GraphicHistory"), QStringLiteral("H"),
                                firstEntries(config->GraphicHistoryList, kGraphicHistoryCount));
    });
    quietly([config] {
        WriteSystemRegistrySection(kGraphicsKey, QStringLiteral("LayoutTypes"), config->LayoutTypesList);
    });
    quietly([] {
        if (const TKClass_InputMaskRegistration* masks = SystemInputMaskRegistration())
            WriteSystemRegistrySection(kObjectEditorKey, QStringLiteral("Masktypes"),
                                       toStringList(masks->MaskInitRegistry));
    });
    quietly([] { SaveLayoutOverviewSettings(); });
}

// ---------------------------------------------------------------------------------------------
// The start-up queue

void TKolvexOM::SysStart_CheckStartUpMethods()
{
    QList<TK3_StartupMethod>& queue = FHandler->StartupMethods;
    if (queue.isEmpty())
        return;
    // One command leaves the queue per call, and it is posted rather than run here, so the caller
    // can finish first. The others wait until the running one is done.
    const TK3_StartupMethod next = queue.takeFirst();
    PostKolvexMessage(this, KolvexMK3Message(), next.MethodIdent, next.MethodParam);
}

void TKolvexOM::RunStartupHandler(TMethodIdent Method, const TK3OnCreateProc& OnCreate)
{
    // Taken before the start so that a window opened and closed within the call can be told from
    // one that never opened. If the count is 3 and such a window raises it to 4, its closing has
    // moved the queue on already. If it is still 3 and no form is found, the command below does
    // it; a second push would start two commands at once.
    const qint64 closed = FMethods->ClosedCount();
    try {
        KOM_StartMethod(Method, -1, nullptr, OnCreate, this, ewpt_TopLeft, KOM_GetSelMethodPos());
    } catch (...) {
        // A start-up command that fails is left out; the queue goes on.
    }
    // A window that stays open moves the queue on when it closes, and so did one that was
    // closed already; a start that failed or opened nothing moves it on here.
    if (!FindMethodForm(Method) && FMethods->ClosedCount() == closed)
        PostKolvexMessage(this, KolvexMK3Message(), kmc_NextStartupMethod, 0);
}

void TKolvexOM::SysStart_InstallLoctypes()
{
    MainPageControl->setCurrentWidget(PageSystem);
    SY_TreeView->expandToDepth(0);
    const TKOMSY_SystemTree& systemTree = KOMSYSystemTree();
    // FindBranch is empty while the system tree is not installed, and the root can be missing as
    // well. In both cases no node is selected, but the method is started all the same.
    const TKOM_Elementar* objectTypes =
        FKOMSY_System && systemTree.FindBranch ? systemTree.FindBranch(*FKOMSY_System, ksyb_ObjectTypes) : nullptr;
    if (objectTypes && objectTypes->TreeNodeUI())
        SY_TreeView->setCurrentItem(TKolvexTreeNode::FromHandle(objectTypes->TreeNodeUI()));
    SY_TreeView->setFocus();
    // The callback passes the request to the new form; a form of another class is left alone.
    RunStartupHandler(CWT_ManagLT, [](TKolvexMethodForm* form) {
        if (auto* manager = qobject_cast<TLTManager*>(form))
            manager->ReadObjectsListV7 = true;
    });
}

void TKolvexOM::SysStart_DoSysUpdate()
{
    MainPageControl->setCurrentWidget(PageSystem);
    SY_TreeView->expandToDepth(0);
    if (QTreeWidgetItem* root = SY_TreeView->topLevelItem(0))
        SY_TreeView->setCurrentItem(root);
    RunStartupHandler(CWT_SysSync,
                      MainForm_impl::updateMethodStart(&IKolvexUpdateMethodStart::SetDoAutoUpdate));
}

void TKolvexOM::SysStart_DoOnlineUpdate()
{
    MainPageControl->currentWidget()->setFocus();
    RunStartupHandler(CWT_OnlineUpdate,
                      MainForm_impl::updateMethodStart(&IKolvexUpdateMethodStart::SetDoOnlineUpdate));
}

void TKolvexOM::SysStart_DoFinishOnlineUpdate()
{
    MainPageControl->currentWidget()->setFocus();
    RunStartupHandler(CWT_OnlineUpdate,
                      MainForm_impl::updateMethodStart(&IKolvexUpdateMethodStart::SetDoFinishOnlineUpdate));
}

void TKolvexOM::SysStart_DoShutDown()
{
    RunStartupHandler(CWT_Shutdown, {});
}

// ---------------------------------------------------------------------------------------------
// The method registry

void TKolvexOM::Init_RebuildMethodClasses()
{
    // The old classes are removed first so that they are not registered twice. The plug-ins are
    // not read again here.
    FHandler->UnRegisterMethodClasses();
    FHandler->RegisterMethodClasses();
}

void TKolvexOM::ExecuteMethodText()
{
    using namespace MainForm_impl;
    QString text;
    quietly([&text] {
        // The text is taken out of the registry as it is read, so the same request does not run
        // again at the next start. If the clearing fails, the text already read is still used.
        text = ReadRegistryString(KolvexSystemKey, QString(), KolvexExecuteMethodValue, QString());
        WriteRegistryString(KolvexSystemKey, QString(), KolvexExecuteMethodValue, QString());
    });
    text = text.trimmed();
    if (text.isEmpty())
        return;
    // The automation method number, then after one blank its parameters.
    const qsizetype blank = text.indexOf(u' ');
    bool isNumber = false;
    // "12 A B" gives the number 12 and the parameters "A B"; "12" alone gives 12 and empty
    // parameters. Only the first blank separates, later ones belong to the parameters. For "abc"
    // the conversion fails and the error 2469 is raised with 0 in place of the number.
    const qint32 number = (blank < 0 ? text : text.left(blank)).toInt(&isNumber);
    const QString params = blank < 0 ? QString() : text.mid(blank + 1);
    if (!isNumber || !FHandler->InternalExecuteMethodParams(number, params))
        throw EKolvexError::CreateResFmt(2469, {isNumber ? number : 0});
}

void TKolvexOM::ExecutePageMethod(qint32 MethodID)
{
    using namespace MainForm_impl;
    QString text;
    // Read and cleared before the identifier is checked, so a rejected request leaves no text
    // behind for a later one.
    quietly([&text] {
        text = ReadRegistryString(KolvexSystemKey, QString(), KolvexExecuteMethodValue, QString());
        WriteRegistryString(KolvexSystemKey, QString(), KolvexExecuteMethodValue, QString());
    });
    // A page may name a plug-in of the selected node, never start a window or a function.
    if (MethodID != CWT_EGIS)
        throw EKolvexError::CreateResFmt(2469, {MethodID});
    // The text is read as ini lines: a section Params with the line Plugin=abc gives the name abc,
    // which matches a plug-in section ABC, as case is ignored. Without that entry the name is
    // empty.
    TExtMemIniFile params;
    params.SetStringsFromString(text);
    const QString pluginName = params.ReadString(QStringLiteral("Params"), QStringLiteral("Plugin"), QString());
    // Searches the methods on offer now, not the whole registry. An entry has to be a plug-in
    // function with a known reference and plug-in before its section name is compared; the first
    // match is started and ends the search.
    for (const auto& method : FMethods->MethodList.Methods) {
        const TK3_MethodReferenz* reference = FMethods->MethodReferenzes.Item(method->GlobalMethodIndex);
        if (method->MethodIdent != CWT_ExecutePIFunc || !reference || !reference->MethodPlugin ||
            reference->MethodPlugin->SectionName.compare(pluginName, Qt::CaseInsensitive) != 0)
            continue;
        // The plug-in receives the complete text, not just the name. The property belongs to this
        // block and is freed on return; the start gets a plain pointer to it.
        TKOwned<TK_PropertyString> start = TK_Property::Create<TK_PropertyString>(0);
        start->Value = text;
        KOM_StartMethod(CWT_ExecutePIFunc, method->GlobalMethodIndex, start.get(), {}, this, ewpt_TopLeft,
                        KOM_GetSelMethodPos());
        return;
    }
    throw EKolvexError::CreateResFmt(5874, {pluginName});
}

// ---------------------------------------------------------------------------------------------
// Closing

void TKolvexOM::closeEvent(QCloseEvent* event)
{
    // FClosing means that the methods have agreed and are closed, as after COM_ServerLastRelease;
    // asking again would run the whole query twice.
    if (!FClosing && !FormCloseQuery()) {
        event->ignore();
        return;
    }
    FClosing = true;
    event->accept();
    QMainWindow::closeEvent(event);
    // Ends the event loop explicitly, so the end of the program does not depend on Qt's rule about
    // the last visible window.
    QCoreApplication::exit(0);
}

// Asks in two rounds before it closes anything, so a refusal leaves the open methods as they are.
// A true result is more than an answer: the methods are closed by then, and the caller should go
// on to close the window. Without a method list there is nobody to ask.
bool TKolvexOM::FormCloseQuery()
{
    if (!FMethods)
        return true;
    // 1. The running methods take over and save their edits; a failure there is shown and
    // keeps the window open, so that no edit is lost.
    bool allowed = FMethods->CheckAllowChange(true, true);
    // 2. Each may refuse to be closed.
    if (allowed) {
        TMethodIdent refusing = CWT_Unknown;
        if (!FMethods->AllowAllClosing(refusing)) {
            // AllowAllClosing fills in which method refused; the posted command turns to that one
            // so the user sees what holds up the closing.
            PostMainWindowCommand(kmc_StartMethod, refusing);
            allowed = false;
        }
    }
    // 3. Close them all.
    if (allowed) {
        FMethods->CloseAllKolvexMethods();
        ShowPlaceHolder(nullptr);
        PostMainWindowCommand(kmc_RefreshActiveMethods, 0);
        return true;
    }
    // 4. The window comes up again.
    if (isMinimized())
        showNormal();
    else
        raise();
    return false;
}

void TKolvexOM::COM_ServerLastRelease(bool& ShutDown)
{
    // The incoming value is overwritten. A program the user started himself stays open when the
    // last client lets go, and one started by automation stays open if a method refuses.
    ShutDown = KolvexStartedByAutomation();
    if (!ShutDown)
        return;
    ShutDown = FormCloseQuery();
    if (!ShutDown)
        return;
    FClosing = true;
    close();
}

void TKolvexOM::COM_HandleException(const std::exception& E)
{
    // The text is stored before the hook is called, so a client that asks for
    // LastAutomationErrorText from within it gets the new one.
    FLastErrorText = GetErrorText(E, false);
    if (OnAutomationError)
        OnAutomationError(FLastErrorText);
}

// ---------------------------------------------------------------------------------------------
// Commands

void TKolvexOM::OpenHandedOverFile()
{
    using namespace MainForm_impl;
    // Before the start-up has finished the file waits for it; after a failed one it is dropped.
    if (!KolvexStartupFinished()) {
        FPendingHandedOverFile = !FFirstActivationFailed;
        return;
    }
    BringApplicationToFront();
    quietly([this] {
        // The command carries no file name, so the name has to be in COMMethodParams before it is
        // posted. Clearing the registry value keeps the file from being opened a second time.
        COMMethodParams = ReadRegistryString(KolvexSystemKey, QString(), KolvexOpenFileNameValue, QString());
        WriteRegistryString(KolvexSystemKey, QString(), KolvexOpenFileNameValue, QString());
    });
    PostKolvexMessage(this, KolvexMK3Message(), kmc_LoadGraphicFile, 0);
}

// ---------------------------------------------------------------------------------------------
// IKolvexMainWindow

QWidget* TKolvexOM::MainForm() const
{
    // The interface asks through const methods but hands out a widget its users may change, hence
    // the cast here and in CommandReceiver.
    return const_cast<TKolvexOM*>(this);
}

QObject* TKolvexOM::CommandReceiver() const
{
    return const_cast<TKolvexOM*>(this);
}

QWidget* TKolvexOM::FormContainer() const
{
    return FContainer;
}

void TKolvexOM::ShowInFormContainer(QWidget* form, const TKolvexTransitionEffect* effect, bool fill)
{
    if (FContainer)
        FContainer->ShowForm(form, fill);
}

QWidget* TKolvexOM::ContainerCurrentForm() const
{
    return FContainer ? FContainer->CurrentForm() : nullptr;
}

void TKolvexOM::ShowPlaceHolder(const TKolvexTransitionEffect* effect)
{
    ShowInFormContainer(FPlaceHolder, effect, true);
}

TKolvexMethodForm* TKolvexOM::ShowKolvexMethod(TMethodIdent methodIdent, qint32 globalIndex,
                                               TKBaseObject* methodParams, const TK3OnCreateProc& onCreate,
                                               TK_Kolvex* komClass, TEW_PosType posType, const QPoint& pos)
{
    return FHandler->ShowKolvexMethod(methodIdent, globalIndex, methodParams, onCreate, komClass, posType, pos);
}

TKolvexMethodForm* TKolvexOM::FindMethodForm(TMethodIdent ident) const
{
    // Can be asked before the handler exists and after it is gone; the answer is then that no form
    // is open.
    return FMethods ? FMethods->FindMethodForm(ident) : nullptr;
}

bool TKolvexOM::ChangeNode(TK_Kolvex* node, bool freeNodeObjects)
{
    return FMethods->ChangeNode(node, freeNodeObjects);
}

TMethodIdent TKolvexOM::NodeDefaultMethod(TKBaseObject* node) const
{
    // The cast also gives null for a null node, so no node and a node of another kind both lead to
    // CWT_Unknown.
    const auto* komNode = dynamic_cast<const TKOM_Elementar*>(node);
    return komNode ? komNode->DefaultMethod : CWT_Unknown;
}
