// The method handler and the running methods on the program's main window: starting each show
// type, kept positions, screen order, vetoes, closing, the rebuild, the automation entry and
// command 60.

#include "core/collections/KolvexRegistry.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_KolvexCollection.h"
#include "manager/KolvexMethodTable.h"
#include "manager/MainForm.h"
#include "tests/manager/Manager_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/forms/KolvexFormContainer.h"
#include "ui/forms/KolvexMainWindowServices.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/UiContext.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

namespace KolvexRunningMethods_test {
namespace {

QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

// What the fake methods do and saw ("<id> <call>").
struct TScript {
    QStringList Log;
    QList<int> RefuseClose;
    QList<int> RefuseNodeChange;
    QList<int> FailSaving;
    QList<int> RefuseShow;
};
// The forms are created through their class by the method handler, so the test cannot pass them
// anything; they reach the script through this pointer instead. It must be set for as long as a
// recording form exists, because Record() and the refusal checks use it unchecked.
TScript* Script = nullptr;

// One class serves every identifier; the tests tell the windows apart by MIdent, which both the
// log entries and the refusal lists use.
class TRecordingMethod : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TRecordingMethod(QWidget* owner = nullptr)
        : TKolvexMethodForm(owner)
    {
        resize(300, 200);
    }
    void Record(const QString& call) const { Script->Log.append(QString::number(int(MIdent)) + u' ' + call); }
    bool LoadObjToMethod() override { return true; }
    void InitAfterShow() override { Record(Q("started")); }
    // Reached when a modal window is closed with mrOk, and also by methods that run as a function
    // without a window.
    void ExecuteModalOK(bool&) override { Record(Q("executed")); }
    void AssignStartParams(TKBaseObject* Params) override
    {
        // Starts without parameters leave no entry, so "params" in the log proves that an object
        // was passed on.
        if (Params)
            Record(Q("params"));
    }
    bool CanShowNoModalMethod() override { return !Script->RefuseShow.contains(int(MIdent)); }
    bool CanDestroyMethod() override { return !Script->RefuseClose.contains(int(MIdent)); }
    bool CanChangeNode(bool) override { return !Script->RefuseNodeChange.contains(int(MIdent)); }
    // Throws instead of returning a refusal, to show that the change check handles both.
    void SaveObjChanges() override
    {
        if (Script->FailSaving.contains(int(MIdent)))
            throw EKolvexError::CreateStr(Q("Saving failed."));
    }
    void LanguageChanged() override { Record(Q("language")); }
    // Only notes the call; the release itself stays with the base class.
    void RemoveObjFromMethod() override
    {
        Record(Q("release"));
        TKolvexMethodForm::RemoveObjFromMethod();
    }
};

// Carries no data. The recording form just checks that it received an object.
class TStartParameters : public TKBaseObject {
    TK_DECLARE_CLASS(TStartParameters, TKBaseObject)
public:
    TStartParameters() = default;
    ~TStartParameters() override = default;
};

// Identifiers the method table leaves to later subsystems.
constexpr auto A = TMethodIdent(184);
// Logs and lists show the numbers: A appears as "184", B as "185" and C as "189".
constexpr auto B = TMethodIdent(185);
constexpr auto C = TMethodIdent(189);

class RunningMethodsTest : public KolvexManagerTest {
protected:
    // Script is set before the window starts, so no recording form can appear without it, and the
    // sample object types are written before the window that is to find them. A, B and C are bound
    // by hand afterwards, as non-modal methods; the rebuild test depends on their not being
    // registered in a lasting way.
    void SetUp() override
    {
        KolvexManagerTest::SetUp();
        Script = &FScript;
        WriteSampleObjectTypes(AppFolder);
        StartWindow();
        Window->Init_FirstActivate(false);
        Window->show();
        ProcessEvents();
        for (const TMethodIdent ident : {A, B, C})
            Handler().AddMethod(ident, MethodClassOf<TRecordingMethod>(), CWS_NoModal, MTT_Both, -1, 0, 0);
    }
    // The window goes first, since its forms may still log while they close; clearing Script
    // earlier would leave them a null pointer.
    void TearDown() override
    {
        FreeWindow();
        KolvexManagerTest::TearDown();
        Script = nullptr;
    }

    TKolvexMethodHandler& Handler() { return Window->MethodHandler(); }
    TKolvexMethods& Methods() { return Window->Methods(); }
    // Starting a method also posts commands, such as the rebuild of the bar's list. Running the
    // event loop here lets callers check the finished state.
    TKolvexMethodForm* Start(TMethodIdent ident, TK_Kolvex* node = nullptr, TKBaseObject* params = nullptr)
    {
        TKolvexMethodForm* form = Window->ShowKolvexMethod(ident, -1, params, {}, node, ewpt_Ignore, {});
        ProcessEvents();
        return form;
    }
    // The identifiers in the order of RunningMethods.
    QStringList Order()
    {
        // The list is a snapshot that goes stale when a window is raised, so it is refreshed
        // before each reading.
        Methods().RefreshActiveScreenMethods();
        return Methods().ActiveScreenMethods;
    }
    // A mere address to compare, not an object: code reached with such a node must not dereference
    // it. Each number gives a different address, and the same number always the same one within a
    // test.
    TK_Kolvex* Node(int n) { return reinterpret_cast<TK_Kolvex*>(&FNodes[n]); }

    TScript FScript;
    int FNodes[3] = {};
};

TEST_F(RunningMethodsTest, ANonModalMethodStartsOnceInTheMethodArea)
{
    // Started by command, as the method list does.
    PostMainWindowCommand(kmc_StartMethod, A);
    // Posting only queues the command; the window does not exist until the events are processed.
    ProcessEvents();
    TKolvexMethodForm* a = Window->FindMethodForm(A);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Window->ContainerCurrentForm(), a);
    EXPECT_TRUE(Window->Container()->HoldsForm(a));
    EXPECT_EQ(Methods().ActiveNoModalMethods, QStringList{Q("184")}) << "command 47 rebuilt the bar's list";
    EXPECT_TRUE(Window->BT_CloseAllMethods->isEnabled());
    // Started again: brought up with the new parameters, no second window.
    Start(B);
    TKOwned<TStartParameters> params(new TStartParameters);
    // The log tells the two ways apart: the second start adds "184 params" but no second "184
    // started".
    EXPECT_EQ(Start(A, nullptr, params.get()), a);
    EXPECT_EQ(Window->ContainerCurrentForm(), a);
    EXPECT_EQ(FScript.Log, (QStringList{Q("184 started"), Q("185 started"), Q("184 params")}));
    EXPECT_EQ(Methods().ActiveMethodCount(), 2);
    // A method that refuses to be shown is freed at once.
    FScript.RefuseShow = {int(C)};
    EXPECT_EQ(Start(C), nullptr);
    EXPECT_EQ(Window->FindMethodForm(C), nullptr);
    EXPECT_EQ(Methods().ActiveMethodCount(), 2);
    // An identifier without reference or without class starts nothing.
    EXPECT_EQ(Start(TMethodIdent(153)), nullptr);
    // Knowing an identifier is not enough to start it; CanStart() also wants a bound class. The
    // start below then returns null without an exception.
    EXPECT_FALSE(Handler().CanStart(CWT_BASEditor)) << "known from the table, but no class is bound";
    EXPECT_EQ(Start(CWT_BASEditor), nullptr);
}

TEST_F(RunningMethodsTest, AModalMethodOpensAtItsKeptPlaceFittedToTheScreen)
{
    const QRect screen = KeptPositionScreen();
    const QString key = Q("ChildWindows\\");
    // A stored height counts from 40 on: 40 is kept, while 39 gives way to the default of 250, as
    // does a missing value. One above the screen is cut to the screen height less one, so on a
    // screen of 1000 a stored 1050 becomes 999.
    const struct {
        const char* Name;
        qint32 StoredHeight;
        qint32 Height;
    } cases[] = {
        {"larger than the screen", screen.height() + 50, screen.height() - 1},
        {"below 40", 39, 250},
        {"40", 40, 40},
        {"none stored", -1, 250},
        {"a plain height", 321, 321},
    };
    constexpr auto Modal = TMethodIdent(190);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Without erasing, the height of the previous case would still be there when the case
        // stores none.
        EraseSystemRegistrySection(key, Q("TESTPLACE"));
        WriteSystemRegistryInteger(key, Q("TESTPLACE"), Q("Top"), 30);
        WriteSystemRegistryInteger(key, Q("TESTPLACE"), Q("Left"), 40);
        if (c.StoredHeight != -1)
            WriteSystemRegistryInteger(key, Q("TESTPLACE"), Q("Height"), c.StoredHeight);
        WriteSystemRegistryInteger(key, Q("TESTPLACE"), Q("Width"), 333);
        // The stored place is read while the method is added, so the registry has to be written
        // first. The reference checked right below already holds the fitted height, before any
        // window is shown.
        Handler().AddMethod(Modal, MethodClassOf<TRecordingMethod>(), CWS_Modal, MTT_DB, -1, 0, 0, MPS_All,
                            Q("TESTPLACE"), 250, 400);
        const TK3_MethodReferenz* reference = Methods().FindMethodReferenz(Modal);
        ASSERT_NE(reference, nullptr);
        EXPECT_EQ(reference->DefaultHeight, c.Height);
        EXPECT_EQ(reference->DefaultWidth, 333);
        QRect shown;
        TModalDialogDriver driver;
        // A modal start blocks until the window closes. The handler therefore has to be installed
        // beforehand; it runs inside the modal loop, reads the geometry and ends the dialog.
        driver.Expect([&](QWidget* modal, const TModalDialogRecord&) {
            shown = modal->geometry();
            static_cast<TKolvexMethodForm*>(modal)->SetModalResult(mrCancel);
        });
        Start(Modal);
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(shown.height(), c.Height);
        EXPECT_EQ(shown.width(), 333);
    }
    // Closing a maximised window keeps the screen.
    TModalDialogDriver driver;
    // Ends with mrOk this time, which leads to ExecuteModalOK() and the "190 executed" entry
    // checked below.
    driver.Expect([&](QWidget* modal, const TModalDialogRecord&) {
        modal->showMaximized();
        static_cast<TKolvexMethodForm*>(modal)->SetModalResult(mrOk);
    });
    Start(Modal);
    // Not the window's own geometry but the whole screen is stored: position 0, 0 and the full
    // height, without the reduction by one that applies when a place is read.
    EXPECT_EQ(ReadSystemRegistryInteger(key, Q("TESTPLACE"), Q("Top"), -1), 0);
    EXPECT_EQ(ReadSystemRegistryInteger(key, Q("TESTPLACE"), Q("Left"), -1), 0);
    EXPECT_EQ(ReadSystemRegistryInteger(key, Q("TESTPLACE"), Q("Height"), -1), screen.height());
    EXPECT_EQ(ReadSystemRegistryInteger(key, Q("TESTPLACE"), Q("Width"), -1), screen.width());
    EXPECT_TRUE(FScript.Log.contains(Q("190 executed")));
    EXPECT_EQ(Window->FindMethodForm(Modal), nullptr) << "closed through the running methods";
}

TEST_F(RunningMethodsTest, FanOutsAndTheBarFollowTheScreenOrder)
{
    // Started in the order A, B, C, so the most recent one, C, leads at first. Raising A moves
    // only A: 189, 185, 184 becomes 184, 189, 185.
    TKolvexMethodForm* a = Start(A);
    Start(B);
    Start(C);
    EXPECT_EQ(Order(), (QStringList{Q("189"), Q("185"), Q("184")}));
    a->BringMeToFront();
    ProcessEvents();
    EXPECT_EQ(Order(), (QStringList{Q("184"), Q("189"), Q("185")})) << "shown first, then the most recent";
    FScript.Log.clear();
    Methods().LanguageChanged();
    EXPECT_EQ(FScript.Log, (QStringList{Q("184 language"), Q("189 language"), Q("185 language")}));
    // The shown window A stands first, hence index 0.
    EXPECT_EQ(Methods().CurrentActiveNoModalMethodIndex(), 0);
    PostMainWindowCommand(kmc_RefreshActiveMethods, 0);
    ProcessEvents();
    EXPECT_EQ(Methods().ActiveNoModalMethods, (QStringList{Q("184"), Q("189"), Q("185")}));
}

TEST_F(RunningMethodsTest, TheChangeCheckAsksEveryWindowAndCountsFailuresAsRefusals)
{
    Start(A, Node(0));
    Start(B, Node(0));
    // While a node change is processed or a long operation runs nobody is asked.
    Methods().KOMInNodeChange = true;
    // Refused without asking: nothing in the script refuses yet, so false can only come from the
    // flag.
    EXPECT_FALSE(Methods().CheckAllowChange(true, true));
    Methods().KOMInNodeChange = false;
    UiContext::Get().ActionFlags().ActionRunning = true;
    EXPECT_FALSE(Methods().CheckAllowChange(true, true));
    // The flag belongs to the shared UI context, not to this fixture, so it must be put back.
    UiContext::Get().ActionFlags().ActionRunning = false;
    EXPECT_TRUE(FScript.Log.filter(Q("release")).isEmpty());
    // A refusing window is brought up.
    FScript.RefuseNodeChange = {int(A)};
    EXPECT_FALSE(Methods().CheckAllowChange(true, true));
    ProcessEvents();
    EXPECT_EQ(Window->ContainerCurrentForm(), Window->FindMethodForm(A));
    FScript.RefuseNodeChange.clear();
    // A failure while saving: shown when asked to, a refusal in any case.
    FScript.FailSaving = {int(B)};
    // The second argument decides only whether the error text is shown. With false the exception
    // is swallowed, yet the answer is the same.
    EXPECT_FALSE(Methods().CheckAllowChange(true, false));
    EXPECT_TRUE(Exceptions.isEmpty());
    EXPECT_FALSE(Methods().CheckAllowChange(true, true));
    EXPECT_EQ(Exceptions, QStringList{Q("Saving failed.")});
    Exceptions.clear();
    // A did not refuse, yet it was not released either: the objects are let go only once every
    // window has agreed. Releasing while still asking would leave A empty after B's refusal.
    EXPECT_TRUE(FScript.Log.filter(Q("release")).isEmpty()) << "nothing was released";
    FScript.FailSaving.clear();
    // Allowed: every window releases its object.
    EXPECT_TRUE(Methods().CheckAllowChange(true, true));
    EXPECT_EQ(FScript.Log.filter(Q("release")).size(), 2);
    EXPECT_TRUE(Methods().CanLeaveNode());
}

TEST_F(RunningMethodsTest, TryCloseShowsThePreviousWindowThenANeighbourThenThePlaceHolder)
{
    Start(A);
    Start(B);
    Start(C);
    // C was started while B was shown: B comes back.
    EXPECT_TRUE(Methods().TryCloseKolvexMethod(C, false));
    // No events were processed since the call, so the window is removed directly and not through a
    // posted command.
    EXPECT_EQ(Window->FindMethodForm(C), nullptr) << "gone when it returns";
    EXPECT_EQ(Window->ContainerCurrentForm(), Window->FindMethodForm(B));
    ProcessEvents();
    // The bar's list does lag behind, though: it is right only after the events have run.
    EXPECT_EQ(Methods().ActiveNoModalMethods, (QStringList{Q("185"), Q("184")}));
    // B is the one remembered now: its neighbour in the bar comes.
    EXPECT_TRUE(Methods().TryCloseKolvexMethod(B, false));
    EXPECT_EQ(Window->ContainerCurrentForm(), Window->FindMethodForm(A));
    ProcessEvents();
    EXPECT_TRUE(Methods().TryCloseKolvexMethod(A, false));
    // The place holder fills the area when no method is left. The cast gives both sides of the
    // comparison the same pointer type.
    EXPECT_EQ(Window->ContainerCurrentForm(), static_cast<QWidget*>(Window->PlaceHolder()));
    // Not open, or refusing: nothing happens.
    EXPECT_FALSE(Methods().TryCloseKolvexMethod(A, false));
    Start(A);
    FScript.RefuseClose = {int(A)};
    EXPECT_FALSE(Methods().TryCloseKolvexMethod(A, false));
    EXPECT_NE(Window->FindMethodForm(A), nullptr);
}

TEST_F(RunningMethodsTest, TryCloseAllStopsAtTheShownWindowButNotAtOthers)
{
    Start(A);
    Start(B);
    Start(C);
    // The shown one refuses: nothing closes.
    FScript.RefuseClose = {int(C)};
    // A and B would have agreed, and still all three stay open.
    Methods().TryCloseAllKolvexMethods();
    EXPECT_EQ(Methods().ActiveMethodCount(), 3);
    // Another one refuses: it stays, the others close.
    FScript.RefuseClose = {int(A)};
    Methods().TryCloseAllKolvexMethods();
    ProcessEvents();
    // C and B are gone, A remains alone: a refusal by a window in the background concerns only
    // itself.
    EXPECT_EQ(Order(), QStringList{Q("184")});
    FScript.RefuseClose.clear();
    Methods().TryCloseAllKolvexMethods();
    ProcessEvents();
    EXPECT_EQ(Methods().ActiveMethodCount(), 0);
    EXPECT_EQ(Window->ContainerCurrentForm(), static_cast<QWidget*>(Window->PlaceHolder()));
}

TEST_F(RunningMethodsTest, ARemovedOrDestroyedNodeReachesOnlyTheWindowsOnIt)
{
    // These two are bound to the object they were started for, unlike A and B, which just happen
    // to work on a node. The difference shows when a node is destroyed.
    for (const TMethodIdent ident : {CWT_ProjectAddObj, CWT_BuildLocGroup})
        Handler().RegisterMethod(ident, {MethodClassOf<TRecordingMethod>(), CWS_NoModalObj, MPS_None});
    Start(CWT_ProjectAddObj, Node(0));
    Start(CWT_BuildLocGroup, Node(1));
    Start(A, Node(0));
    Start(B, Node(1));
    // The object window and A both work on node 0, so each counts whatever its kind.
    EXPECT_EQ(Methods().CountHandleOfThisKOMClass(Node(0)), 2);
    EXPECT_TRUE(Methods().MethodHandleKOMClass(CWT_ProjectAddObj, Node(0)));
    FScript.Log.clear();
    Methods().KOMClassRemove(Node(0));
    // The order is that of the screen: A (184) was started after the object window (25) and comes
    // first. The windows on node 1 get nothing.
    EXPECT_EQ(FScript.Log, (QStringList{Q("184 release"), Q("25 release")}));
    // Destroying node 1 asks its object-group builder to close (posted); B only keeps working.
    Methods().KOMClassDestroy(Node(1));
    EXPECT_NE(Window->FindMethodForm(CWT_BuildLocGroup), nullptr) << "posted";
    ProcessEvents();
    EXPECT_EQ(Window->FindMethodForm(CWT_BuildLocGroup), nullptr);
    EXPECT_NE(Window->FindMethodForm(B), nullptr);
    // Removing node 0 made this window release its object but did not close it; only a destroyed
    // node closes the windows bound to it.
    EXPECT_NE(Window->FindMethodForm(CWT_ProjectAddObj), nullptr);
}

TEST_F(RunningMethodsTest, ClosingAMethodMovesTheStartupQueueOnWithOrWithoutWindow)
{
    // A reference to the handler's live queue, so the sizes below show what the commands have
    // taken out. Every close of a method takes one entry: 2, then 1, then none.
    QList<TK3_StartupMethod>& queue = Handler().StartupMethods;
    queue = {{kmc_BringToFront, 0}, {kmc_BringToFront, 0}};
    Methods().CloseKolvexMethod(A);   // no window of it is open
    ProcessEvents();
    EXPECT_EQ(queue.size(), 1);
    Start(A);
    PostMainWindowCommand(kmc_CloseMethod, A);
    ProcessEvents();
    EXPECT_EQ(Window->FindMethodForm(A), nullptr);
    EXPECT_TRUE(queue.isEmpty());
    // With an empty queue nothing is posted; closing again changes nothing.
    Methods().CloseKolvexMethod(A);
    ProcessEvents();
    EXPECT_TRUE(queue.isEmpty());
}

TEST_F(RunningMethodsTest, TheRebuildKeepsTheTableAndTheLibrariesButNoPlugins)
{
    // Plays the part of a library: the callback is kept and run again on every rebuild, which is
    // why A survives while the directly added B and C do not.
    const qint32 key = AddMethodClassRegistration([](TKolvexMethodHandler& handler) {
        handler.RegisterMethod(A, {MethodClassOf<TRecordingMethod>(), CWS_NoModal, MPS_None});
    });
    auto plugin = std::make_unique<TK3_MethodReferenz>();
    plugin->MethodIdent = CWT_ExecutePIFunc;
    plugin->MethodPlugin = std::make_unique<TK3_PluginReferenz>();
    plugin->MethodPlugin->SectionName = Q("Plugin1");
    // The list takes ownership; plugin is empty afterwards.
    Methods().MethodReferenzes.Add(std::move(plugin));
    const qsizetype before = Methods().MethodReferenzes.Count();
    PostMainWindowCommand(kmc_RebuildMethodClasses, 0);
    ProcessEvents();
    // The registration outlives the window, so it is removed by its key; otherwise A would be
    // registered in later tests as well.
    RemoveMethodClassRegistration(key);
    // The table (the entries without customer switch here) and the library's method; no
    // plug-in and no method bound by hand (B, C).
    qsizetype table = 0;
    for (const TKolvexMethodTableEntry& entry : KolvexMethodTable())
        table += KolvexMethodSwitchOn(entry.Switch, nullptr) ? 1 : 0;
    EXPECT_EQ(table, 134);
    // The one extra entry is A, which is not in the table itself.
    EXPECT_EQ(Methods().MethodReferenzes.Count(), table + 1);
    EXPECT_LT(Methods().MethodReferenzes.Count(), before);
    for (qsizetype i = 0; i < Methods().MethodReferenzes.Count(); ++i)
        EXPECT_FALSE(Methods().MethodReferenzes.Item(i)->MethodPlugin);
    EXPECT_NE(Methods().FindMethodReferenz(CWT_BuildLocQuery), nullptr);
    EXPECT_TRUE(Handler().CanStart(A));
    EXPECT_FALSE(Handler().CanStart(B));
}

TEST_F(RunningMethodsTest, AutomationChecksFindOnlyTheMethodsOfTheSelectedNode)
{
    qint32 code = 0;
    // The hook writes to a local variable, so it must be taken out again before the test ends, as
    // the last line does.
    InstallKolvexAutomationErrorCodeHook([&code](qint32 value) { code = value; });
    try {
        Methods().COM_CheckCalledMethodReferenz(99);
        // Reached only when the call does not throw; without it a missing exception would pass
        // unnoticed.
        ADD_FAILURE() << "no exception";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.Message(), Q("The method with the ID:99 is not available."));
    }
    EXPECT_EQ(code, 14);
    code = 0;
    try {
        Methods().COM_CheckCalledPluginReferenz(Q("x"));
        ADD_FAILURE() << "no exception";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.Message(), Q("There is no plugin with the name: x."));
    }
    EXPECT_EQ(code, 14);
    // Offered for the node: found by automation identifier and by plug-in name (any case).
    Handler().AddMethod(A, MethodClassOf<TRecordingMethod>(), CWS_NoModal, MTT_DB, 99, 0, 0);
    // A registered method is not enough for the check: it also has to be offered in MethodList,
    // the list for the selected node.
    Methods().MethodList.Add(A, MCT_Icon, Q("A"));
    auto plugin = std::make_unique<TK3_MethodReferenz>();
    plugin->MethodIdent = CWT_ExecutePIFunc;
    plugin->MethodPlugin = std::make_unique<TK3_PluginReferenz>();
    plugin->MethodPlugin->SectionName = Q("Report");
    plugin->MethodPlugin->ExecuteAfterExpanding = true;
    TK3_MethodReferenz* added = Methods().MethodReferenzes.Add(std::move(plugin));
    TK3_Method* offered = Methods().MethodList.Add(CWT_ExecutePIFunc, MCT_Popup, Q("Report"));
    // All plug-ins share the identifier CWT_ExecutePIFunc, so the offered entry points to its own
    // reference by the index in MethodReferenzes.
    offered->GlobalMethodIndex = qint32(Methods().MethodReferenzes.IndexOf(added));
    code = 0;
    EXPECT_EQ(Methods().COM_CheckCalledMethodReferenz(99), Methods().FindMethodReferenz(A));
    EXPECT_EQ(Methods().COM_CheckCalledPluginReferenz(Q("REPORT")), offered);
    EXPECT_EQ(code, 0);
    TKOwned<TKClass_IDList> plugins = TK_Kolvex::CreateRoot<TKClass_IDList>();
    Methods().GetAutoStartPlugins(*plugins);
    // The list holds those indexes, not method identifiers. The plug-in is in it because of
    // ExecuteAfterExpanding.
    EXPECT_EQ(plugins->GetSeparatedIDs(u','), QString::number(offered->GlobalMethodIndex));
    InstallKolvexAutomationErrorCodeHook({});
}

TEST_F(RunningMethodsTest, AutomationEntryAndMethodTextsStartTheirMethods)
{
    // Bound with the show types of the table: the editors non-modal, the document manager
    // modal, the document method a function.
    for (const TMethodIdent ident : {CWT_BASEditor, CWT_MESEditor, CWT_ADCManager, CWT_ADCStartMethod})
        Handler().RegisterMethod(ident, {MethodClassOf<TRecordingMethod>(), CWS_NoModal, MPS_None});
    // The automation number is not the method identifier: 1 leads to method 49 and 56 to method
    // 109. That last one runs as a function, hence "executed" without "started". Unknown numbers,
    // 0 included, return false and start nothing.
    const struct {
        qint32 Number;
        bool Known;
        const char* Started;
    } entries[] = {{1, true, "49 started"}, {3, true, "118 started"}, {8, true, "107 started"},
                   {56, true, "109 executed"}, {5, false, ""}, {0, false, ""}};
    for (const auto& e : entries) {
        SCOPED_TRACE(e.Number);
        FScript.Log.clear();
        TModalDialogDriver driver;
        // Only number 8 opens a modal window and needs a handler to end it. For the others, the
        // empty list of unexpected dialogs proves that none came up.
        if (e.Number == 8)
            driver.Expect([](QWidget* modal, const TModalDialogRecord&) {
                static_cast<TKolvexMethodForm*>(modal)->SetModalResult(mrCancel);
            });
        EXPECT_EQ(Handler().InternalExecuteMethodParams(e.Number, QString()), e.Known);
        ProcessEvents();
        EXPECT_EQ(FScript.Log, e.Known ? QStringList{Q(e.Started)} : QStringList());
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        // A window left open would only be brought up by a later start, without a new "started"
        // entry.
        Methods().CloseAllKolvexMethods();
    }
    // Command 60 reads ExecuteMethod, clears it and runs the number it begins with.
    const struct {
        const char* Text;
        const char* Started;
        const char* Message;
    } texts[] = {
        {"3", "118", ""},
        {"1 [Params]", "49", ""},
        {"7", "", "The method with the ID:7 is not available."},
        {"x1", "", "The method with the ID:0 is not available."},
        {"", "", ""},
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(t.Text);
        FScript.Log.clear();
        WriteRegistryString(KolvexSystemKey, QString(), KolvexExecuteMethodValue, Q(t.Text));
        PostMainWindowCommand(kmc_ExecuteMethodText, 0);
        ProcessEvents();
        EXPECT_EQ(ReadRegistryString(KolvexSystemKey, QString(), KolvexExecuteMethodValue, Q("<none>")), QString());
        EXPECT_EQ(FScript.Log, *t.Started ? QStringList{Q(t.Started) + Q(" started")} : QStringList());
        EXPECT_EQ(Exceptions, *t.Message ? QStringList{Q(t.Message)} : QStringList());
        Exceptions.clear();
        Methods().CloseAllKolvexMethods();
    }
}

} // namespace
} // namespace KolvexRunningMethods_test

#include "KolvexRunningMethods_test.moc"
