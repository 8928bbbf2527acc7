// The main window's command protocol: the "Kolvex-MK3" commands, files dropped from the desktop,
// bringing the program to the front and the keys and mouse wheel of the window.

#include "manager/MainForm.h"

#include "core/collections/KolvexRegistry.h"
#include "core/collections/TStringList.h"
#include "db/connection/KDO_ConnectionString.h"
#include "db/connection/KDO_DatabaseTypes.h"
#include "db/project/TK_Databases.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexBaseForms.h"
#include "ui/forms/KolvexMainWindowServices.h"
#include "ui/forms/KolvexMethodWindows.h"
#include "ui/forms/KolvexObjectDataEditor.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QSystemTrayIcon>
#include <QtWidgets/QTabWidget>

namespace MainFormCommands_impl {
namespace {

// Works as a mailbox in the registry: ProjectConvertDB reads a database name from this value and
// then empties it, so a name left there serves one command.
const QString kProjectConvertDBValue = QStringLiteral("ProjectConvertDB");
const QString kDatabasesKey = QStringLiteral("Database");

// Project-database files: the file databases of the platform and the SQLite files.
bool isDatabaseFile(const QString& suffix)
{
    // Suffixes are compared without the dot and without regard to case, so "mdb" from site.mdb
    // matches "MDB". A file without a suffix gives an empty string, which matches nothing.
    static const QStringList suffixes = {QStringLiteral("MDB"),    QStringLiteral("ACCDB"),
                                         QStringLiteral("SDF"),    QStringLiteral("SQLITE"),
                                         QStringLiteral("SQLITE3"), QStringLiteral("DB")};
    return suffixes.contains(suffix, Qt::CaseInsensitive);
}

// Files with these suffixes take the other road in KOM_CheckDragDropFromExplorer: they are loaded
// as graphics and add no node to the database tree.
bool isGraphicFile(const QString& suffix)
{
    static const QStringList suffixes = {QStringLiteral("KLO"), QStringLiteral("KGF"), QStringLiteral("KLL")};
    return suffixes.contains(suffix, Qt::CaseInsensitive);
}

// The text a command 9 or 10 points to.
QString commandText(qintptr Argument)
{
    // The argument is the address of the sender's QString, so that string must stay alive until
    // this call returns. A null argument becomes an empty text, and the caller gets a copy.
    const auto* text = reinterpret_cast<const QString*>(Argument);
    return text ? *text : QString();
}

// The widget belongs to the main window (and not to a window of its own).
bool inWindow(const QObject* watched, const QWidget* window)
{
    // A dialog is its own window(), so keys and wheel turns inside it fail this test even when the
    // main window is its parent. Objects that are not widgets, and null, fail the cast and give
    // false.
    const auto* widget = qobject_cast<const QWidget*>(watched);
    return widget && widget->window() == window;
}

// Walks from the widget itself up through its parents and stops at the first embedded form. Null,
// as when nothing has the focus, gives false at once.
bool insideSubForm(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (qobject_cast<const TKolvexSubForm*>(w))
            return true;
    }
    return false;
}

} // namespace
} // namespace MainFormCommands_impl

// ---------------------------------------------------------------------------------------------
// Commands

void TKolvexOM::HandleKolvexMessage(quint16 ident, qintptr first, qintptr second)
{
    // Messages with another ident are dropped, and so is whatever arrives once FDestroyed is set,
    // because the commands work on members of the window.
    if (ident != KolvexMK3Message() || FDestroyed)
        return;
    WndProc(int(first), second);
}

// The meaning of Argument depends on the command: a method number, a page choice, an entry id, or
// the address of a QString or a node object. The sender must pass what the command reads, because
// the value carries no type of its own. Unknown commands reach the default and do nothing.
void TKolvexOM::WndProc(int Command, qintptr Argument)
{
    using namespace MainFormCommands_impl;
    // Just the low byte counts, so 0x0105 gives method 5. The value is formed for every command
    // but is used by those that carry a method number.
    const auto method = TMethodIdent(quint8(Argument));
    // Taken before the switch, so a start uses the position that belonged to the selection when
    // the command came in.
    const QPoint methodPos = KOM_GetSelMethodPos();
    switch (Command) {
    case kmc_CloseMethod:
        // The close comes first, so that the two lists are brought up to date from the state it
        // leaves behind.
        FMethods->CloseKolvexMethod(method);
        KOM_ShowMethods();
        KOM_RefreshActiveMethodList();
        break;
    case kmc_StartMethod:
        KOM_StartMethod(method, -1, nullptr, {}, this, ewpt_TopLeft, methodPos);
        KOM_RefreshActiveMethodList();
        break;
    case kmc_ShowMethodList: {
        // Argument ties the command to a page: 0 acts on either page, 1 needs the database page
        // (index 0) in front and 2 the system page (index 1). With Argument 2 while page 0 is
        // shown, neither the focus nor the list changes.
        const int page = MainPageControl->currentIndex();
        if (Argument == 0 || (Argument == 1 && page == 0) || (Argument == 2 && page == 1)) {
            if (TKolvexTreeView* tree = KOM_ActiveTree())
                tree->setFocus();
            KOM_ShowMethods();
        }
        break;
    }
    case kmc_ObjDataChanged:
        FMethods->ObjDataChanged(method);
        break;
    case kmc_NodeRemoved:
        FMethods->KOMClassRemove(KOM_GetSelectedNode());
        break;
    case kmc_RefreshMethodList:
        KOM_ShowMethods();
        break;
    case kmc_LayerTextEditor:
    case kmc_LayerTextEditorEdit:
        // Both commands take the same road. The start hands back no form here, so the editor is
        // looked up afterwards; a null result means it is not running, and the command ends there.
        KOM_StartMethod(CWT_BASEditor, -1, nullptr, {}, this, ewpt_TopLeft, methodPos);
        if (IKolvexObjectDataEditor* editor = RunningObjectDataEditor()) {
            editor->SwitchToEditor(TITEditor);
            editor->SetEditMode(true);
            editor->SetEditFocus();
        }
        break;
    case kmc_DatabaseOpened:
        if (FKOMDB_Databases)
            FKOMDB_Databases->DatabaseOpenEvent(commandText(Argument));
        break;
    case kmc_ProjectOpened:
        if (FKOMDB_Databases)
            FKOMDB_Databases->ProjectOpenEvent(commandText(Argument));
        break;
    case kmc_StartCrossSection:
    case kmc_StartSitePlan: {
        // Passed to KOM_StartMethod as the hook for the started form. The dynamic_cast lets it
        // skip a form without the graphics interface.
        const auto noQuickView = [](TKolvexMethodForm* form) {
            if (auto* graphics = dynamic_cast<IKolvexGraphicsWindow*>(form))
                graphics->SetStartWithQV(false);
        };
        KOM_StartMethod(CWT_GrfMain, -1, nullptr, noQuickView, this, ewpt_Ignore, methodPos);
        // The two commands share the start and differ in this last call, which goes to the
        // graphics window found running after it.
        if (auto* graphics = RunningMethodWindow<IKolvexGraphicsWindow>(CWT_GrfMain)) {
            if (Command == kmc_StartCrossSection)
                graphics->DoGeoProfil();
            else
                graphics->DoLageplan();
        }
        break;
    }
    case kmc_LoadGraphicFile:
        KOM_LoadGraphicFile();
        break;
    case kmc_OpenHandedOverFile:
        OpenHandedOverFile();
        break;
    case kmc_CloseMainWindow:
        // close() first sends a close event, so the window's close handling still has its say.
        close();
        break;
    case kmc_NewObjectFromEditor:
        if (MainPageControl->currentIndex() == 0 && FKOMDB_Databases)
            FKOMDB_Databases->NewObjectFromBaseEditor();
        break;
    case kmc_PaletteMessage:
        if (auto* graphics = RunningMethodWindow<IKolvexGraphicsWindow>(CWT_GrfMain))
            graphics->MsgFromPalette(Command, Argument);
        break;
    case kmc_BringToFront:
        BringApplicationToFront();
        break;
    case kmc_CustomerAddresses:
        if (IKolvexObjectDataEditor* editor = RunningObjectDataEditor())
            editor->CallPRAD2Addressen();
        break;
    case kmc_RebuildMethodClasses:
        Init_RebuildMethodClasses();
        KOM_ShowMethods();
        break;
    case kmc_StartDocumentManager:
        // Stored before the start because the hook below reads the member through this when it
        // runs, not a copy taken now.
        ADCEntryID = qint32(Argument);
        KOM_StartMethod(
            CWT_ADCManager, -1, nullptr,
            [this](TKolvexMethodForm* form) {
                if (auto* manager = dynamic_cast<IKolvexDocumentManager*>(form))
                    manager->SetToEntryID(ADCEntryID);
            },
            this, ewpt_TopLeft, methodPos);
        break;
    case kmc_InstallObjectTypes:
        SysStart_InstallLoctypes();
        break;
    case kmc_NextStartupMethod:
        SysStart_CheckStartUpMethods();
        break;
    case kmc_SystemUpdate:
        SysStart_DoSysUpdate();
        break;
    case kmc_ShutDown:
        SysStart_DoShutDown();
        break;
    case kmc_ReloadFillPatterns:
        if (auto* graphics = RunningMethodWindow<IKolvexGraphicsWindow>(CWT_GrfMain))
            graphics->ChangeZOZAVADSign();
        break;
    case kmc_ToggleHelp:
        ToggleHelpWindow();
        break;
    case kmc_StartMeasurementEditor: {
        KOM_ExpandDataBases();
        // The hook gets its own copy, so a later change of COMMethodParams, which dropped graphic
        // files also overwrite, cannot alter the parameters of this start.
        const QString params = COMMethodParams;
        KOM_StartMethod(
            CWT_MESEditor, -1, nullptr,
            [params](TKolvexMethodForm* form) {
                if (auto* editor = dynamic_cast<IKolvexMeasurementEditor*>(form)) {
                    // Mode 1 is also the mark that kmc_ReleaseMeasurementEditor looks for: an
                    // editor in another mode is left alone by that command.
                    editor->SetMesEditMode(1);
                    editor->SetStartParams(params);
                }
            },
            this, ewpt_Ignore, methodPos);
        break;
    }
    case kmc_StartMesAutoImport: {
        KOM_ExpandDataBases();
        const QString params = COMMethodParams;
        KOM_StartMethod(
            CWT_MesAutoImport, -1, nullptr,
            [params](TKolvexMethodForm* form) {
                if (auto* import = dynamic_cast<IKolvexMeasurementAutoImport*>(form))
                    import->SetParams(params);
            },
            this, ewpt_Ignore, methodPos);
        break;
    }
    case kmc_RefreshActiveMethods:
        KOM_RefreshActiveMethodList();
        break;
    case kmc_TryCloseMethod:
        FMethods->TryCloseKolvexMethod(method, false);
        // Events still waiting after the close are handled before the list is rebuilt. Other
        // handlers may run inside this call, so nothing read before it should be relied on after
        // it.
        QCoreApplication::processEvents();
        KOM_ShowMethods();
        break;
    case kmc_HighlightMethod:
        KOM_HighlightActiveMethod(method);
        break;
    case kmc_ExecutePlugin:
        // The number of the plug-in function travels in the second parameter, where the other
        // starts in this switch pass -1.
        KOM_StartMethod(CWT_ExecutePIFunc, qint32(Argument), nullptr, {}, this, ewpt_TopLeft, methodPos);
        KOM_RefreshActiveMethodList();
        break;
    case kmc_COMSwitchToEditor:
        if (IKolvexObjectDataEditor* editor = RunningObjectDataEditor())
            editor->COMSwitchToEditor(qint32(Argument));
        break;
    case kmc_ExecuteMethodText:
        ExecuteMethodText();
        break;
    case kmc_ExecutePageMethod:
        ExecutePageMethod(qint32(Argument));
        break;
    case kmc_ReleaseMeasurementEditor:
        if (auto* editor = RunningMethodWindow<IKolvexMeasurementEditor>(CWT_MESEditor)) {
            if (editor->MesEditMode() == 1)
                editor->ReleaseAndClear();
        }
        break;
    case kmc_SelectDocumentEntry:
        // Argument is the address of a live object, and zero means there is no entry to select.
        // The startup check below runs in both cases.
        if (FKOMDB_Databases && Argument)
            FKOMDB_Databases->TrySelectDocEntry(reinterpret_cast<TK_Kolvex*>(Argument));
        SysStart_CheckStartUpMethods();
        break;
    case kmc_HideObjectManager:
        KOM_HideFull();
        break;
    case kmc_AddConvertedDatabase:
    case kmc_CloseConvertedDatabase:
        ProjectConvertDB(Command == kmc_AddConvertedDatabase);
        break;
    case kmc_RefreshDictionaries:
        RefreshSystemBranch(ksyb_Dictionaries);
        break;
    case kmc_SaveEditorChanges:
        if (IKolvexObjectDataEditor* editor = RunningObjectDataEditor())
            editor->SaveBaseEditChanges();
        break;
    case kmc_FinishOnlineUpdate:
        SysStart_DoFinishOnlineUpdate();
        break;
    case kmc_RefreshSelectedNode:
        // No selection and a node of another type both end as null here, so the command then does
        // nothing.
        if (auto* node = dynamic_cast<TKOM_Elementar*>(KOM_GetSelectedNode()))
            node->Refresh(false, false);
        break;
    case kmc_RefreshSystemNodes:
        // An installed or deleted object type may bring or take the layer queries.
        if (FKOMSY_System && KOMSYSystemTree().RefreshBranchSet)
            KOMSYSystemTree().RefreshBranchSet(*FKOMSY_System);
        // The branches are refreshed after the branch set, so that FindBranch searches the set as
        // it now stands.
        RefreshSystemBranch(ksyb_Dictionaries);
        RefreshSystemBranch(ksyb_DataTypes);
        RefreshSystemBranch(ksyb_ObjectTypes);
        break;
    case kmc_RebuildWebMap:
        if (auto* map = RunningMethodWindow<IKolvexWebMapWindow>(CWT_GoogleMapDisplay))
            map->RebuildMap();
        break;
    case kmc_OnlineUpdate:
        SysStart_DoOnlineUpdate();
        break;
    default:
        break;
    }
}

// Adds or closes the database whose name waits in the registry, since the command itself carries
// no text. An empty value means there is nothing to do.
void TKolvexOM::ProjectConvertDB(bool Add)
{
    using namespace MainFormCommands_impl;
    const QString name = ReadRegistryString(KolvexSystemKey, QString(), kProjectConvertDBValue, QString());
    if (name.isEmpty())
        return;
    // Emptied before the work starts, so a repeated command finds no name. The name counts as used
    // even when one of the checks below returns early.
    WriteRegistryString(KolvexSystemKey, QString(), kProjectConvertDBValue, QString());
    if (!FKOMDB_Databases)
        return;
    if (Add) {
        KOM_ExpandDataBases();
        TKClass_Databases* databases = GetDatabases();
        if (!databases)
            return;
        // Two steps make a database visible: AddAnDB enters it in the project list and returns its
        // index, and AddNewDB makes the tree node for that index. Dropped files go through the
        // same pair.
        const qsizetype index = databases->AddAnDB(ADO_DataBase, name, QString(), true);
        FKOMDB_Databases->AddNewDB(index);
    } else if (TKOMDB_Database* node = FKOMDB_Databases->FindDatabaseByName(name)) {
        node->Close();
    }
}

void TKolvexOM::RefreshSystemBranch(TKOMSY_Branch Branch)
{
    // The system tree is reached through functions that may be unset, and FKOMSY_System is null
    // when no tree is installed. In these cases, or when the branch is not found, the refresh does
    // nothing.
    const TKOMSY_SystemTree& tree = KOMSYSystemTree();
    if (!FKOMSY_System || !tree.FindBranch)
        return;
    if (TKOM_Elementar* node = tree.FindBranch(*FKOMSY_System, Branch))
        node->Refresh(false, false);
}

// ---------------------------------------------------------------------------------------------
// Dropped files

void TKolvexOM::dragEnterEvent(QDragEnterEvent* event)
{
    // Any URLs are accepted while dragging; whether they are local files is decided in dropEvent,
    // and the suffix is judged after that. A web link can therefore be dropped but leaves the file
    // list empty.
    if (event->mimeData() && event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        QMainWindow::dragEnterEvent(event);
}

void TKolvexOM::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (!data || !data->hasUrls()) {
        QMainWindow::dropEvent(event);
        return;
    }
    QStringList files;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    }
    event->acceptProposedAction();
    try {
        // Qt does not support exceptions leaving an event handler, so errors from opening or
        // loading are reported here.
        KOM_CheckDragDropFromExplorer(files);
    } catch (...) {
        HandleCurrentException(this);
    }
}

// Sorts the dropped files by suffix: databases are registered and added to the tree, graphics are
// loaded at once, and other files are passed over without a message.
void TKolvexOM::KOM_CheckDragDropFromExplorer(const QStringList& FileNames)
{
    using namespace MainFormCommands_impl;
    TKOMDB_Database* lastAdded = nullptr;
    for (const QString& fileName : FileNames) {
        // The suffix is the part after the last dot and the complete base name is what precedes
        // it: site.v2.mdb gives "mdb" and "site.v2".
        const QFileInfo info(fileName);
        const QString suffix = info.suffix();
        if (isDatabaseFile(suffix)) {
            if (!FKOMDB_Databases)
                continue;
            KOM_ExpandDataBases();
            TKClass_Databases* databases = GetDatabases();
            if (!databases)
                continue;
            // The unique name is the key for the registry entry, the project list and the later
            // search, so the same string must be used in all three.
            const QString name = databases->GetUniqueDatabaseName(info.completeBaseName());
            // Written before AddAnDB, which receives the name but not the path of the file.
            WriteSystemRegistryString(kDatabasesKey, name, QStringLiteral("ADOConnection"),
                                      KDO_ConnectionStringForFile(fileName, QString()));
            const qsizetype index = databases->AddAnDB(ADO_DataBase, name, QString(), true);
            if (TKOMDB_Database* node = FKOMDB_Databases->AddNewDB(index))
                lastAdded = node;
        } else if (isGraphicFile(suffix)) {
            // KOM_LoadGraphicFile takes no argument, so the file name travels in this shared
            // member and must be set anew before each call.
            COMMethodParams = fileName;
            KOM_LoadGraphicFile();
        }
    }
    // After a drop of several databases the last one added is selected and opened: for A.mdb and
    // B.mdb that is B. Its name is copied while the node pointer is still known to be good.
    if (lastAdded) {
        const QString name = lastAdded->DatabaseName();
        MainPageControl->setCurrentIndex(0);
        lastAdded->TreeViewUI_SelectNode();
        // The expansion opens the database and may let events run: the node is looked up again.
        if (FKOMDB_Databases)
            FKOMDB_Databases->OpenDatabase(name);
    }
}

// ---------------------------------------------------------------------------------------------
// Front and notification area

void TKolvexOM::BringApplicationToFront()
{
    // A hidden window, such as one resting in the notification area, matches neither branch and
    // stays hidden. KolvexTrayIconDblClick is the way to bring that one back.
    if (isMinimized())
        showNormal();
    else if (isVisible()) {
        raise();
        activateWindow();
    }
}

void TKolvexOM::KolvexTrayIconDblClick()
{
    FShowMainForm = true;
    showNormal();
    raise();
    activateWindow();
    if (KolvexTrayIcon)
        KolvexTrayIcon->hide();
}

QPoint TKolvexOM::GetCenterPos() const
{
    // Uses the frame, title bar and borders included. Halves are rounded down: left 100 and width
    // 801 give x = 500.
    const QRect frame = frameGeometry();
    return QPoint(frame.left() + frame.width() / 2, frame.top() + frame.height() / 2);
}

// ---------------------------------------------------------------------------------------------
// Keys and mouse wheel

bool TKolvexOM::eventFilter(QObject* watched, QEvent* event)
{
    using namespace MainFormCommands_impl;
    // Installed on the whole application, this filter also receives events while the window is
    // being set up or taken down, so the state is checked before any member is used.
    if (FDestroyed || !FMethods)
        return QMainWindow::eventFilter(watched, event);
    // The trees' mouse and the bar's bound.
    for (TKolvexTreeView* tree : {DB_TreeView, SY_TreeView}) {
        // An item view receives its mouse events at the viewport, so that is the object to compare
        // with, not the tree.
        if (!tree || watched != tree->viewport())
            continue;
        if (event->type() == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::RightButton) {
                // Returning true keeps the right press away from the tree's own mouse handling.
                // Presses of other buttons and moves go on to the tree.
                KOM_TreeViewOnMouseDown(tree, mouse->button(), mouse->position().toPoint());
                return true;
            }
        } else if (event->type() == QEvent::MouseMove) {
            KOM_TreeViewOnMouseMove(tree, static_cast<QMouseEvent*>(event)->position().toPoint());
        }
        return QMainWindow::eventFilter(watched, event);
    }
    if (watched == TB_Start && (event->type() == QEvent::Enter || event->type() == QEvent::Leave)) {
        if (event->type() == QEvent::Enter)
            TB_StartMouseEnter();
        else
            TB_StartMouseExit();
        return QMainWindow::eventFilter(watched, event);
    }
    if (watched == PNMethodScrollBound && event->type() == QEvent::Resize) {
        PNMethodScrollResize();
        return QMainWindow::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        // Keys of other windows, and keys pressed while a modal window is open, pass through
        // untouched.
        if (!inWindow(watched, this) || QApplication::activeModalWidget() != nullptr)
            break;
        auto* key = static_cast<QKeyEvent*>(event);
        // A key that nobody accepts climbs from the focused control through its parents, and the
        // filter sees it at each stop. Returning true for a taken shortcut ends that climb at the
        // first one.
        if (event->type() == QEvent::KeyPress && FormKeyDown(key))
            return true;
        // Once per key, at the focused control: the form of the method area sees it too.
        if (watched != QApplication::focusWidget() || FPassingKey)
            break;
        // Guards against re-entry: if a method form sends the key on as a new event, that event
        // comes back to this filter and would be forwarded again.
        FPassingKey = true;
        // The method form works on a copy, so accepting or ignoring it leaves the original
        // unchanged. The original still goes to the focused control, which is why the result is
        // not used.
        QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                       ushort(key->count()));
        const bool taken = event->type() == QEvent::KeyPress ? FormKeyPress(&copy) : FormKeyUp(&copy);
        FPassingKey = false;
        Q_UNUSED(taken);
        break;
    }
    case QEvent::Wheel:
        if (inWindow(watched, this) && QApplication::activeModalWidget() == nullptr) {
            auto* wheel = static_cast<QWheelEvent*>(event);
            // Stays false for a purely horizontal turn or when the form does not want the wheel;
            // the event then goes on to the control under the mouse. A negative y means the wheel
            // was turned towards the user.
            bool handled = false;
            const QPoint pos = wheel->globalPosition().toPoint();
            if (wheel->angleDelta().y() < 0)
                FormMouseWheelDown(wheel->modifiers(), pos, handled);
            else if (wheel->angleDelta().y() > 0)
                FormMouseWheelUp(wheel->modifiers(), pos, handled);
            return handled;
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TKolvexOM::FormKeyDown(QKeyEvent* Key)
{
    using namespace MainFormCommands_impl;
    if (!Key)
        return false;
    const Qt::KeyboardModifiers modifiers =
        Key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    switch (Key->key()) {
    case Qt::Key_F8:
        KOM_ShowF8ActiveMethod(ctrl);
        return true;
    case Qt::Key_F9:
        if (ctrl)
            KOM_ToggleMaximized();
        else
            KOM_CyclePanes();
        return true;
    case Qt::Key_I:
        if (modifiers == Qt::AltModifier) {
            InfoMenuInfoToClick();
            return true;
        }
        break;
    case Qt::Key_S:
        if (modifiers == Qt::AltModifier) {
            InfoMenuLogClick();
            return true;
        }
        break;
    case Qt::Key_F1: {
        // The embedded forms preview their keys first (their F1 is their help).
        if (ctrl || insideSubForm(QApplication::focusWidget()))
            return false;
        // Ctrl+F1 has already been passed on above. Alt+F1 toggles the help window, while F1 alone
        // or with Shift asks the running method for its help.
        if (modifiers.testFlag(Qt::AltModifier))
            ToggleHelpWindow();
        else
            FMethods->CallHelp();
        return true;
    }
    default:
        break;
    }
    return false;
}

bool TKolvexOM::FormKeyPress(QKeyEvent* Key)
{
    // Serves the case where the focus lies outside the method area, for example in a tree. With
    // the focus inside the form the key arrives there by itself, and forwarding it would deliver
    // it twice.
    const QWidget* form = ContainerCurrentForm();
    const QWidget* focus = QApplication::focusWidget();
    if (!form || (focus && form->isAncestorOf(focus)))
        return false;
    return FMethods->KeyPress(Key);
}

bool TKolvexOM::FormKeyUp(QKeyEvent* Key)
{
    // Applies the same rule as FormKeyPress, so that a form sees the release under the same
    // conditions as the press.
    const QWidget* form = ContainerCurrentForm();
    const QWidget* focus = QApplication::focusWidget();
    if (!form || (focus && form->isAncestorOf(focus)))
        return false;
    return FMethods->KeyUp(Key);
}

void TKolvexOM::FormMouseWheelDown(Qt::KeyboardModifiers Shift, const QPoint& MousePos, bool& Handled)
{
    // When the area shows nothing, or something that is not a method form, Handled keeps the
    // caller's false and the wheel event is not swallowed.
    if (auto* form = qobject_cast<TKolvexMethodForm*>(ContainerCurrentForm()))
        form->HandleMouseWheelDown(Shift, MousePos, Handled);
}

void TKolvexOM::FormMouseWheelUp(Qt::KeyboardModifiers Shift, const QPoint& MousePos, bool& Handled)
{
    if (auto* form = qobject_cast<TKolvexMethodForm*>(ContainerCurrentForm()))
        form->HandleMouseWheelUp(Shift, MousePos, Handled);
}
