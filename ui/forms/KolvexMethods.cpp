/*
 * Tracks the open method windows and treats them as one group when the node changes, something
 * closes or an event arrives. A show filter and the main window's current form set the order in
 * which RunningMethods returns them. Lookups, questions and fan-outs run over that list, so the
 * first match wins where one window is picked. A node change passes CheckAllowChange before the
 * new node is handed round. TryCloseKolvexMethod asks a window, picks its successor and sends the
 * close command, while CloseKolvexMethod does the removing and freeing. A reference's position is
 * its global method index, and the automation checks resolve plug-ins by it.
 */
#include "ui/forms/KolvexMethods.h"

#include "core/collections/KolvexRegistry.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_KolvexCollection.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexMainWindowServices.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/UiContext.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>

namespace KolvexMethods_impl {
namespace {

constexpr qint32 kAutomationMethodNotAvailable = 14;
constexpr quint16 kMsgMethodNotAvailable = 2469;
constexpr quint16 kMsgNoPlugin = 5874;
const QString kChildWindowsKey = QStringLiteral("ChildWindows\\");

// Only these two kinds may follow a closed window into the method area; TryCloseKolvexMethod drops
// a previous window of another kind.
bool isNonModal(TMethodShowType type)
{
    return type == CWS_NoModal || type == CWS_NoModalObj;
}

// Moves a method window to the front of the screen order whenever it is shown.
class TShowWatcher : public QObject {
public:
    // The callback runs synchronously inside event delivery, so whatever it captures must live as
    // long as the filter is installed.
    explicit TShowWatcher(std::function<void(TKolvexMethodForm*)> shown)
        : FShown(std::move(shown))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* form = qobject_cast<TKolvexMethodForm*>(watched))
                FShown(form);
        }
        // False lets the event travel on to the form; returning true would swallow the show event.
        return false;
    }

private:
    std::function<void(TKolvexMethodForm*)> FShown;
};

} // namespace
} // namespace KolvexMethods_impl

// The list is closed: an identifier not named here starts without the change check.
bool MethodNeedsChangeCheck(TMethodIdent ident)
{
    return ident == CWT_PrnSVZ;
}

// KOMClassDestroy uses this to choose the windows it asks to close; other windows working on the
// node are left alone there.
bool MethodClosesWithItsNode(TMethodIdent ident)
{
    return ident == CWT_ProjectAddObj || ident == CWT_BuildLocGroup;
}

// ---------------------------------------------------------------------------------------------
// References and the method list

TK3_MethodReferenz* TK3_MethodReferenzes::Item(qsizetype index) const
{
    // The range test comes before the cast to an unsigned index, so -1 or an index past the end
    // gives null. Callers test for null instead of checking the index first.
    return index >= 0 && index < Count() ? FItems.at(size_t(index)).get() : nullptr;
}

// Appending keeps the existing global method indexes unchanged. The returned pointer stays valid
// when the vector grows, because the vector moves the owning pointers and not the objects. Clear
// ends its life. The reference must not be null, since Find dereferences each entry.
TK3_MethodReferenz* TK3_MethodReferenzes::Add(std::unique_ptr<TK3_MethodReferenz> reference)
{
    FItems.push_back(std::move(reference));
    return FItems.back().get();
}

TK3_MethodReferenz* TK3_MethodReferenzes::Find(TMethodIdent ident) const
{
    for (const auto& reference : FItems) {
        // Plug-in references are skipped even when the identifier matches; they are reached
        // through their global method index instead.
        if (reference->MethodIdent == ident && !reference->MethodPlugin)
            return reference.get();
    }
    return nullptr;
}

// Compares addresses, not contents, so an equal copy is not found and gives -1.
qsizetype TK3_MethodReferenzes::IndexOf(const TK3_MethodReferenz* reference) const
{
    for (size_t i = 0; i < FItems.size(); ++i) {
        if (FItems[i].get() == reference)
            return qsizetype(i);
    }
    return -1;
}

// GlobalMethodIndex stays at -1 here. For a plug-in the caller has to set it afterwards, or the
// automation checks treat the entry as an ordinary method and look it up by identifier.
TK3_Method* TK3_MethodList::Add(TMethodIdent ident, TMethodCallType callType, const QString& name)
{
    auto method = std::make_unique<TK3_Method>();
    method->MethodIdent = ident;
    method->MethodCallType = callType;
    method->MethodName = name;
    Methods.push_back(std::move(method));
    return Methods.back().get();
}

// Methods that are offered but not shown count too, because MethodKOMVisible is not looked at.
bool TK3_MethodList::HasMethod(TMethodIdent AMethodIdent) const
{
    for (const auto& method : Methods) {
        if (method->MethodIdent == AMethodIdent)
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// The registry of the running methods

TKolvexMethods::TKolvexMethods(IKolvexMainWindow& MainWindow, QList<TK3_StartupMethod>& StartupMethods)
    : FMainWindow(MainWindow)
    , FStartupMethods(StartupMethods)
    , FShowWatcher(std::make_unique<KolvexMethods_impl::TShowWatcher>([this](TKolvexMethodForm* form) { Shown(form); }))
{
}

// Only detaches the filter from windows that still exist. It frees none of them; that takes
// FreeAll.
TKolvexMethods::~TKolvexMethods()
{
    for (const QPointer<TKolvexMethodForm>& form : std::as_const(FForms)) {
        if (form)
            form->removeEventFilter(FShowWatcher.get());
    }
}

// A new window goes to the front even before it is first shown. The list does not own it and does
// not look for duplicates, so add each form once.
void TKolvexMethods::Add(TKolvexMethodForm* form)
{
    if (!form)
        return;
    FForms.prepend(form);
    form->installEventFilter(FShowWatcher.get());
}

void TKolvexMethods::Shown(TKolvexMethodForm* form)
{
    for (qsizetype i = 0; i < FForms.size(); ++i) {
        if (FForms.at(i) == form) {
            // Moving one entry keeps the order of the rest: with A, B, C in the list, showing C
            // gives C, A, B. The return must follow at once, as the positions have shifted.
            FForms.move(i, 0);
            return;
        }
    }
}

QList<TKolvexMethodForm*> TKolvexMethods::RunningMethods() const
{
    // The result is a copy, so callers may close windows while looping without disturbing the
    // iteration over FForms. Entries whose window was destroyed have become null and are skipped.
    QList<TKolvexMethodForm*> result;
    // The form the method area shows comes first.
    auto* shown = qobject_cast<TKolvexMethodForm*>(FMainWindow.ContainerCurrentForm());
    // Two passes put the window of the method area first without changing FForms. With A, B, C
    // stored and B in the area, the result is B, A, C. If the area shows no method form, the first
    // pass adds nothing and the stored order stands.
    for (const QPointer<TKolvexMethodForm>& form : FForms) {
        if (form && form == shown)
            result.append(form.data());
    }
    for (const QPointer<TKolvexMethodForm>& form : FForms) {
        if (form && form != shown)
            result.append(form.data());
    }
    return result;
}

void TKolvexMethods::RefreshActiveScreenMethods()
{
    ActiveScreenMethods.clear();
    // Identifiers are kept as decimal text. The list is a snapshot and does not follow later
    // showing or closing until this runs again.
    for (TKolvexMethodForm* form : RunningMethods())
        ActiveScreenMethods.append(QString::number(int(form->MIdent)));
}

// When several windows share an identifier, the first in screen order is returned.
TKolvexMethodForm* TKolvexMethods::FindMethodForm(TMethodIdent AType) const
{
    for (TKolvexMethodForm* form : RunningMethods()) {
        if (form->MIdent == AType)
            return form;
    }
    return nullptr;
}

bool TKolvexMethods::MethodHandleKOMClass(TMethodIdent AType, TK_Kolvex* AKOMClass) const
{
    const TKolvexMethodForm* form = FindMethodForm(AType);
    return form && form->HandleThisKOMClass(AKOMClass);
}

bool TKolvexMethods::HasModalMethods() const
{
    return QApplication::activeModalWidget() != nullptr;
}

qsizetype TKolvexMethods::CurrentActiveNoModalMethodIndex()
{
    // The refresh makes the returned index fit ActiveScreenMethods, since both lists come from
    // RunningMethods. With three windows open and the first one hidden, the result is 1. With none
    // open the loop finds nothing and gives -1.
    RefreshActiveScreenMethods();
    if (ActiveScreenMethods.size() == 1)
        return -1;
    const QList<TKolvexMethodForm*> forms = RunningMethods();
    for (qsizetype i = 0; i < forms.size(); ++i) {
        if (forms.at(i)->isVisible())
            return i;
    }
    return -1;
}

void TKolvexMethods::BringChildToFront(TMethodIdent AType)
{
    if (TKolvexMethodForm* form = FindMethodForm(AType))
        form->BringMeToFront();
}

// ---- Fan-outs

void TKolvexMethods::LanguageChanged()
{
    for (TKolvexMethodForm* form : RunningMethods())
        form->LanguageChanged();
}

void TKolvexMethods::KOMClassExpanded(TK_Kolvex* AKOMClass)
{
    for (TKolvexMethodForm* form : RunningMethods())
        form->KOMClassExpanded(AKOMClass);
}

void TKolvexMethods::TreeViewUpdateBeforeChange()
{
    for (TKolvexMethodForm* form : RunningMethods())
        form->UpdateObjFromMethod();
}

void TKolvexMethods::TreeViewSaveBeforeChange()
{
    for (TKolvexMethodForm* form : RunningMethods())
        form->SaveObjChanges();
}

void TKolvexMethods::TreeViewFreeBeforeChange()
{
    for (TKolvexMethodForm* form : RunningMethods())
        form->RemoveObjFromMethod();
}

void TKolvexMethods::TreeViewChange(TK_Kolvex* AKOMClass)
{
    for (TKolvexMethodForm* form : RunningMethods())
        form->TreeViewChange(AKOMClass);
}

void TKolvexMethods::TreeViewChangeException()
{
    for (TKolvexMethodForm* form : RunningMethods())
        form->ClearMethod();
}

void TKolvexMethods::ADCProjectDelete(TKOMDB_Database* DataBase, const QString& PRJID)
{
    for (TKolvexMethodForm* form : RunningMethods())
        form->ADCProjectDelete(DataBase, PRJID);
}

void TKolvexMethods::DatabaseOpenEvent(TKOMDB_Database* DataBase)
{
    for (TKolvexMethodForm* form : RunningMethods())
        form->DatabaseOpenEvent(DataBase);
}

void TKolvexMethods::ObjDataChanged(TMethodIdent AType)
{
    for (TKolvexMethodForm* form : RunningMethods()) {
        // The sender is skipped so that it does not react to its own change.
        if (form->MIdent != AType)
            form->HandleObjDataChange(AType);
    }
}

// CWT_Unknown stands in for the sender, so the window handles the change as coming from no
// particular method.
void TKolvexMethods::HandleObjDataChanged(TMethodIdent AType)
{
    if (TKolvexMethodForm* form = FindMethodForm(AType))
        form->HandleObjDataChange(CWT_Unknown);
}

// The release happens at once, within this call, so the windows have let go of the node when it
// returns.
void TKolvexMethods::KOMClassRemove(TK_Kolvex* AKOMClass)
{
    for (TKolvexMethodForm* form : RunningMethods()) {
        if (form->HandleThisKOMClass(AKOMClass))
            form->RemoveObjFromMethod();
    }
}

void TKolvexMethods::KOMClassDestroy(TK_Kolvex* AKOMClass)
{
    // A plug-in waiting to run on the expanded node must not reach it any more.
    for (qsizetype i = 0; i < MethodReferenzes.Count(); ++i) {
        TK3_MethodReferenz* reference = MethodReferenzes.Item(i);
        if (reference->MethodPlugin && reference->MethodPlugin->ExpandingNode == AKOMClass)
            reference->MethodPlugin->ExpandingNode = nullptr;
    }
    for (TKolvexMethodForm* form : RunningMethods()) {
        // The command is posted, so the window closes later from the main window and not in the
        // middle of this loop.
        if (MethodClosesWithItsNode(form->MIdent) && form->HandleThisKOMClass(AKOMClass))
            PostMainWindowCommand(kmc_TryCloseMethod, form->MIdent);
    }
}

// ---- Queries

qsizetype TKolvexMethods::CountHandleOfThisKOMClass(TK_Kolvex* AKOMClass) const
{
    qsizetype count = 0;
    for (TKolvexMethodForm* form : RunningMethods()) {
        if (form->HandleThisKOMClass(AKOMClass))
            ++count;
    }
    return count;
}

bool TKolvexMethods::CanChangeNode(bool ShowMessage, TMethodIdent& ChildWindowType)
{
    ChildWindowType = CWT_Unknown;
    for (TKolvexMethodForm* form : RunningMethods()) {
        // Stops at the first refusal, so later windows are not asked and cannot add messages of
        // their own.
        if (!form->CanChangeNode(ShowMessage)) {
            ChildWindowType = form->MIdent;
            return false;
        }
    }
    return true;
}

// The answer goes to both AllowClose and the return value. ChildWindowType is meaningful only on
// refusal and is CWT_Unknown otherwise. Nothing is closed here.
bool TKolvexMethods::AllowAllClosing(bool& AllowClose, TMethodIdent& ChildWindowType)
{
    AllowClose = true;
    ChildWindowType = CWT_Unknown;
    for (TKolvexMethodForm* form : RunningMethods()) {
        if (!form->CanDestroyMethod()) {
            AllowClose = false;
            ChildWindowType = form->MIdent;
            break;
        }
    }
    return AllowClose;
}

bool TKolvexMethods::AllowAllClosing(TMethodIdent& ChildWindowType)
{
    bool allow = true;
    return AllowAllClosing(allow, ChildWindowType);
}

bool TKolvexMethods::ADCUsedInMethod(TKOMDB_Database* DataBase, qint32 ADC_ID)
{
    for (TKolvexMethodForm* form : RunningMethods()) {
        if (form->ADCUsedInMethod(DataBase, ADC_ID))
            return true;
    }
    return false;
}

bool TKolvexMethods::ADCCanDatabaseClose(TKOMDB_Database* DataBase)
{
    for (TKolvexMethodForm* form : RunningMethods()) {
        if (!form->ADCCanDatabaseClose(DataBase))
            return false;
    }
    return true;
}

bool TKolvexMethods::CrossSection_CanShowMethod()
{
    TKolvexMethodForm* graphics = FindMethodForm(CWT_GrfMain);
    // Without an open graphics window nothing stands in the way, so the answer is true. The two
    // queries below work the other way round: they need their window open and answer false without
    // it.
    return !graphics || graphics->CrossSection_CanShowMethod();
}

bool TKolvexMethods::ObjectGroup_CanAddToGroup(TK_Kolvex* KOMNode)
{
    TKolvexMethodForm* builder = FindMethodForm(CWT_BuildLocGroup);
    return builder && builder->CanAddToGroup(KOMNode);
}

bool TKolvexMethods::AddToProject_CanAdd(TK_Kolvex* KOMNode)
{
    TKolvexMethodForm* adder = FindMethodForm(CWT_ProjectAddObj);
    return adder && adder->CanAddToProject(KOMNode);
}

bool TKolvexMethods::EGIS_CanCall(TKOMDB_Database* DataBase, qint32 ADC_ID)
{
    TKolvexMethodForm* map = FindMethodForm(CWT_EGIS);
    // Refused only when the map window is open and already uses this entry of the database.
    return !(map && map->ADCUsedInMethod(DataBase, ADC_ID));
}

// ---- Change control

bool TKolvexMethods::CheckAllowChange(bool WithFreeObj, bool ShowMessage)
{
    // 1.
    if (KOMInNodeChange)
        return false;
    // Existence is tested first, so the context is only fetched when there is one. Without it, no
    // action counts as running.
    if (UiContext::Exists() && UiContext::Get().ActionFlags().ActionRunning)
        return false;
    // The try block covers asking, saving and releasing alike. Nothing is rolled back: if the
    // third window fails to save, the first two have already saved.
    try {
        // 2.
        TMethodIdent refusing = CWT_Unknown;
        if (!CanChangeNode(ShowMessage, refusing)) {
            // The refusing window is brought up by a posted command, after this call has returned
            // its refusal.
            PostMainWindowCommand(kmc_StartMethod, refusing);
            return false;
        }
        // 3.
        TreeViewUpdateBeforeChange();
        // The order matters: every window first writes its input into its object, then all save,
        // and only then are the objects released. Releasing earlier would leave the save without
        // its object.
        TreeViewSaveBeforeChange();
        if (WithFreeObj)
            TreeViewFreeBeforeChange();
    } catch (...) {
        // 4.
        if (ShowMessage)
            HandleCurrentException(GetDialogParentForm());
        return false;
    }
    return true;
}

bool TKolvexMethods::ReConnectNode(TK_Kolvex* AKOMClass)
{
    if (!CheckAllowChange(true, true))
        return false;
    // An exception thrown here leaves the method; unlike ChangeNode, it neither clears the windows
    // nor shows the error.
    TreeViewChange(AKOMClass);
    return true;
}

bool TKolvexMethods::CanLeaveNode()
{
    // The check runs first, so edits are taken over and saved even when an open modal window then
    // turns the answer to false.
    return CheckAllowChange(false, true) && !HasModalMethods();
}

// The two kinds of failure leave different states. A refusal by the check happens before any
// window gets the new node; a failure while handing it out clears every window.
bool TKolvexMethods::ChangeNode(TK_Kolvex* node, bool freeNodeObjects)
{
    if (!CheckAllowChange(freeNodeObjects, true))
        return false;
    try {
        TreeViewChange(node);
    } catch (...) {
        // When one window throws, those before it already hold the new node and those after it do
        // not. Clearing all of them ends that mixed state before the error is shown.
        TreeViewChangeException();
        HandleCurrentException(nullptr);
        return false;
    }
    return true;
}

// ---- Keys and help

bool TKolvexMethods::KeyPress(QKeyEvent* event)
{
    QWidget* form = FMainWindow.ContainerCurrentForm();
    if (!form || !event)
        return false;
    // The event is delivered synchronously and stays the caller's, so its accepted flag can be
    // read right after.
    QCoreApplication::sendEvent(form, event);
    return event->isAccepted();
}

bool TKolvexMethods::KeyUp(QKeyEvent* event)
{
    // The event carries its own type, so a release takes the same path as a press.
    return KeyPress(event);
}

void TKolvexMethods::CallHelp()
{
    if (auto* form = qobject_cast<TKolvexSubForm*>(GetDialogParentForm()))
        form->CallHelp();
    else
        ShowHelpTopic(KolvexRootHelpTopic);
}

// ---- Automation checks

TK3_MethodReferenz* TKolvexMethods::COM_CheckCalledMethodReferenz(qint32 MethodID)
{
    using namespace KolvexMethods_impl;
    for (const auto& method : MethodList.Methods) {
        // Plug-ins are resolved by position because FindMethodReferenz skips them. A position that
        // is no longer valid gives null and the entry is passed over.
        TK3_MethodReferenz* reference = method->GlobalMethodIndex >= 0
                                            ? MethodReferenzes.Item(method->GlobalMethodIndex)
                                            : FindMethodReferenz(method->MethodIdent);
        if (reference && reference->MethodVUID == MethodID)
            return reference;
    }
    // The error code has to be set before the throw, which leaves the method.
    SetKolvexAutomationErrorCode(kAutomationMethodNotAvailable);
    throw EKolvexError::CreateResFmt(kMsgMethodNotAvailable, {MethodID});
}

TK3_Method* TKolvexMethods::COM_CheckCalledPluginReferenz(const QString& PluginName)
{
    using namespace KolvexMethods_impl;
    for (const auto& method : MethodList.Methods) {
        // Entries without a global index are ordinary methods and have no plug-in to compare.
        if (method->GlobalMethodIndex < 0)
            continue;
        const TK3_MethodReferenz* reference = MethodReferenzes.Item(method->GlobalMethodIndex);
        if (reference && reference->MethodPlugin &&
            reference->MethodPlugin->SectionName.compare(PluginName, Qt::CaseInsensitive) == 0)
            return method.get();
    }
    SetKolvexAutomationErrorCode(kAutomationMethodNotAvailable);
    throw EKolvexError::CreateResFmt(kMsgNoPlugin, {PluginName});
}

// Only plug-ins offered for the selected node are considered, not every registered one. The
// caller's list is added to and not emptied first.
void TKolvexMethods::GetAutoStartPlugins(TKClass_IDList& Plugins)
{
    for (const auto& method : MethodList.Methods) {
        if (method->GlobalMethodIndex < 0)
            continue;
        const TK3_MethodReferenz* reference = MethodReferenzes.Item(method->GlobalMethodIndex);
        if (reference && reference->MethodPlugin && reference->MethodPlugin->ExecuteAfterExpanding)
            Plugins.AddID(quint32(method->GlobalMethodIndex));
    }
}

// ---- Closing

void TKolvexMethods::StorePosition(TK3_MethodReferenz& reference, const TKolvexMethodForm& form)
{
    using namespace KolvexMethods_impl;
    const bool maximized = form.isMaximized();
    const QRect screen = KeptPositionScreen();
    TK3_MethodReferenz& kept = reference;
    // The reference is updated before any write to the settings, so the position holds for this
    // run even if writing fails or RegName is empty. A maximized window on a 1920 by 1080 screen
    // is kept as top 0, left 0 and, with MPS_All, height 1080 and width 1920.
    kept.DefaultTop = maximized ? 0 : form.y();
    kept.DefaultLeft = maximized ? 0 : form.x();
    if (reference.MPosSaveType == MPS_All) {
        kept.DefaultHeight = maximized ? screen.height() : form.height();
        kept.DefaultWidth = maximized ? screen.width() : form.width();
    }
    if (reference.RegName.isEmpty())
        return;
    // The first write that fails skips the remaining ones, so a partly updated position may be
    // left in the settings.
    try {
        WriteSystemRegistryInteger(kChildWindowsKey, reference.RegName, QStringLiteral("Top"), kept.DefaultTop);
        WriteSystemRegistryInteger(kChildWindowsKey, reference.RegName, QStringLiteral("Left"), kept.DefaultLeft);
        if (reference.MPosSaveType == MPS_All) {
            WriteSystemRegistryInteger(kChildWindowsKey, reference.RegName, QStringLiteral("Height"),
                                       kept.DefaultHeight);
            WriteSystemRegistryInteger(kChildWindowsKey, reference.RegName, QStringLiteral("Width"), kept.DefaultWidth);
        }
    } catch (...) {
        // A settings store that cannot be written only loses the position.
    }
}

void TKolvexMethods::CloseKolvexMethod(TMethodIdent MethodIdent)
{
    using namespace KolvexMethods_impl;
    // 1.
    if (TKolvexMethodForm* form = FindMethodForm(MethodIdent)) {
        // The position is read while the window still exists. Only modal windows whose reference
        // saves a position are stored.
        TK3_MethodReferenz* reference = FindMethodReferenz(MethodIdent);
        if (reference && reference->MethodShowType == CWS_Modal && reference->MPosSaveType != MPS_None)
            StorePosition(*reference, *form);
        // A non-modal window leaves the method area with its page.
        if (form == FMainWindow.ContainerCurrentForm())
            FMainWindow.ShowPlaceHolder(nullptr);
        // The entry is removed before the window is freed, so RunningMethods no longer reports it.
        // The next start-up command below is posted even when no window was found.
        for (qsizetype i = 0; i < FForms.size(); ++i) {
            if (FForms.at(i) == form) {
                FForms.removeAt(i);
                break;
            }
        }
        form->removeEventFilter(FShowWatcher.get());
        ++FClosedCount;
        form->Free();
    }
    // 2.
    if (!FStartupMethods.isEmpty())
        PostMainWindowCommand(kmc_NextStartupMethod, 0);
}

void TKolvexMethods::CloseAllKolvexMethods()
{
    // Windows are not asked whether they may close; TryCloseAllKolvexMethods is the way that asks.
    // The loop runs over a copy, as CloseKolvexMethod removes entries from FForms.
    for (TKolvexMethodForm* form : RunningMethods()) {
        // A modal window's own loop ends it; its start closes it then.
        if (form->InModalLoop())
            form->SetModalResult(mrCancel);
        else
            CloseKolvexMethod(form->MIdent);
    }
}

bool TKolvexMethods::TryCloseKolvexMethod(TMethodIdent MethodIdent, bool WithoutTransition)
{
    using namespace KolvexMethods_impl;
    // 1.
    TKolvexMethodForm* form = FindMethodForm(MethodIdent);
    // CanDestroyMethod comes before BeforeClose, so a window that refuses has not begun its
    // closing steps.
    if (!form || !form->CanDestroyMethod())
        return false;
    // 2.
    form->BeforeClose();
    // 3.
    if (!WithoutTransition && form->isVisible()) {
        TKolvexMethodForm* next = nullptr;
        const TMethodIdent previous = FMainWindow.LastActiveMethod();
        if (previous != MethodIdent) {
            next = FindMethodForm(previous);
            // A window of another show type cannot take over the method area, so the search goes
            // on with the neighbours in the bar.
            if (next && !isNonModal(next->MShowType))
                next = nullptr;
        }
        if (!next) {
            const qsizetype at = ActiveNoModalMethods.indexOf(QString::number(int(MethodIdent)));
            if (at >= 0) {
                // The right neighbour is preferred, then the left. With 3, 7, 9 in the bar,
                // closing 7 picks 9 and closing 9 picks 7. With a single entry the result is -1
                // and the placeholder is shown.
                const qsizetype neighbour = at + 1 < ActiveNoModalMethods.size() ? at + 1 : at - 1;
                if (neighbour >= 0)
                    next = FindMethodForm(TMethodIdent(ActiveNoModalMethods.at(neighbour).toInt()));
            }
        }
        const TKolvexTransitionEffect* wipe = TransitionEffect(kte_MethodClose);
        // Recorded before the successor is shown, so the window being closed no longer counts as
        // the last active one.
        FMainWindow.SetLastActiveMethod(next ? next->MIdent : CWT_Unknown);
        if (next)
            FMainWindow.ShowInFormContainer(next, wipe, next->MPositionType == MPS_All);
        else
            FMainWindow.ShowPlaceHolder(wipe);
    }
    // 4.
    SendMainWindowCommand(kmc_CloseMethod, MethodIdent);
    return true;
}

bool TKolvexMethods::TryCloseMethod(TKolvexMethodForm* form, IKolvexMainWindow& mainWindow)
{
    return form && TryCloseKolvexMethod(form->MIdent, false);
}

void TKolvexMethods::TryCloseAllKolvexMethods()
{
    // 1.
    RefreshActiveScreenMethods();
    for (TKolvexMethodForm* form : RunningMethods()) {
        if (!form->isVisible())
            continue;
        // A refusal by the visible window ends the whole operation, and the other windows stay
        // open.
        if (!TryCloseKolvexMethod(form->MIdent, false))
            return;
        // Only the first visible window closes with a transition. The rest close without one, and
        // a window that refuses there stays open without stopping the others.
        break;
    }
    // 2.
    for (TKolvexMethodForm* form : RunningMethods())
        TryCloseKolvexMethod(form->MIdent, true);
    // 3.
    if (RunningMethods().isEmpty())
        FMainWindow.ShowPlaceHolder(nullptr);
}

void TKolvexMethods::FreeAll()
{
    const QList<TKolvexMethodForm*> forms = RunningMethods();
    // The list is emptied before the first window is freed, so code that runs during freeing finds
    // no running methods. Positions are not stored and FClosedCount does not change.
    FForms.clear();
    for (TKolvexMethodForm* form : forms) {
        form->removeEventFilter(FShowWatcher.get());
        form->Free();
    }
}
