/*
 * Tests the life of method forms: creation, start in several show types, change of node, coming to
 * the front and closing. A test form logs its slot calls and takes its answers from the global
 * Script, which the fixture points at its own script for the length of a test. Tests start forms
 * through the main window stub and compare the log of one identifier with an expected list, so
 * both the presence and the order of the calls count. Commands to the main window are posted, so
 * they can be read only after events have run, which Commands() sees to.
 */
#include "ui/forms/KolvexMethodRegistration.h"

#include "core/collections/KolvexRegistry.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassDescriptor.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/forms/KolvexMainWindowStub.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtTest/QTest>
#include <QtWidgets/QStackedWidget>

#include <gtest/gtest.h>

namespace KolvexMethodHandler_test {

// What the test method forms answer, and the log of every slot call ("<ident> <slot>").
struct TMethodScript {
    // The defaults describe a form that agrees to everything and has a window; a test flips single
    // answers. The script is shared by all forms of the test, so a flag holds for whichever form
    // asks next; only RefuseNodeChange is bound to identifiers.
    bool Load = true;
    bool CanShow = true;
    bool WithoutShow = false;
    bool KeepTreeFocus = true;
    bool CanDestroy = true;
    QList<int> RefuseNodeChange;   // identifiers that refuse a node change
    bool ThrowOnLoad = false;
    QStringList Log;
};

// Not owned. Forms are built from their class, so there is no argument through which a test could
// hand over its script. Record uses the pointer unchecked, so a form's slots may run only between
// SetUp and TearDown.
TMethodScript* Script = nullptr;

// Q_OBJECT in a source file needs the moc include at the end of the file. The overrides log first
// and then act, so a slot that throws or refuses still leaves its entry.
class TTestMethodForm : public TKolvexMethodForm {
    Q_OBJECT
public:
    // The size returns in the centring test as the size of a form that does not fill its page.
    explicit TTestMethodForm(QWidget* owner) : TKolvexMethodForm(owner) { resize(240, 160); }

    // MIdent is the identifier at the time of the call. The calls made during creation are logged
    // under CWT_Unknown, as the handler gives the form its identifier afterwards; that is why the
    // lists for a started method begin with AssignStartParams.
    void Record(const QString& call) const { Script->Log.append(QString::number(int(MIdent)) + u' ' + call); }

    void SetControlResources() override { Record(QStringLiteral("SetControlResources")); }
    void SetControlText() override { Record(QStringLiteral("SetControlText")); }
    void SetControlStatus() override { Record(QStringLiteral("SetControlStatus")); }
    void CreateMethodObjects() override { Record(QStringLiteral("CreateMethodObjects")); }
    void FreeMethodObjects() override { Record(QStringLiteral("FreeMethodObjects")); }
    bool LoadObjToMethod() override
    {
        Record(QStringLiteral("LoadObjToMethod"));
        if (Script->ThrowOnLoad)
            throw EKolvexError::CreateStr(QStringLiteral("Load failed"));
        return Script->Load;
    }
    void ShowObjInMethod() override { Record(QStringLiteral("ShowObjInMethod")); }
    void InitAfterShow() override { Record(QStringLiteral("InitAfterShow")); }
    bool ExecuteWithoutShow() override
    {
        Record(QStringLiteral("ExecuteWithoutShow"));
        return Script->WithoutShow;
    }
    void ExecuteModalOK(bool& TreeFocus) override
    {
        Record(QStringLiteral("ExecuteModalOK"));
        // Setting this to false keeps command 3, the method list, from being posted after an OK.
        TreeFocus = Script->KeepTreeFocus;
    }
    bool CanChangeNode(bool) override
    {
        Record(QStringLiteral("CanChangeNode"));
        return !Script->RefuseNodeChange.contains(int(MIdent));
    }
    void UpdateObjFromMethod() override { Record(QStringLiteral("UpdateObjFromMethod")); }
    void SaveObjChanges() override { Record(QStringLiteral("SaveObjChanges")); }
    void ClearMethod() override { Record(QStringLiteral("ClearMethod")); }
    bool CanDestroyMethod() override
    {
        Record(QStringLiteral("CanDestroyMethod"));
        return Script->CanDestroy;
    }
    void HandleObjDataChange(TMethodIdent SenderType) override
    {
        Record(QStringLiteral("HandleObjDataChange %1").arg(int(SenderType)));
    }
    void AssignStartParams(TKBaseObject* Params) override
    {
        Record(Params ? QStringLiteral("AssignStartParams with") : QStringLiteral("AssignStartParams none"));
    }
    bool CanShowNoModalMethod() override
    {
        Record(QStringLiteral("CanShowNoModalMethod"));
        return Script->CanShow;
    }
    void RemoveObjFromMethod() override { Record(QStringLiteral("RemoveObjFromMethod")); }
    void SubFormsShow() override { Record(QStringLiteral("SubFormsShow")); }
    void SubFormsHide() override { Record(QStringLiteral("SubFormsHide")); }
};

// Without content: a test needs it to pass parameters that are not null.
class TStartParams : public TKBaseObject {
    TK_DECLARE_CLASS(TStartParams, TKBaseObject)
public:
    TStartParams() = default;
    ~TStartParams() override = default;
};

namespace {

constexpr auto NoModal = TMethodIdent(10);
constexpr auto NoModalObj = TMethodIdent(11);
constexpr auto Modal = TMethodIdent(12);
constexpr auto Function = TMethodIdent(13);
constexpr auto Other = TMethodIdent(14);
constexpr auto ModalPlaced = TMethodIdent(15);

class MethodFormTest : public TKolvexUiTest {
protected:
    void SetUp() override
    {
        TKolvexUiTest::SetUp();
        // Set before the first form can exist, since a form logs already while it is created.
        Script = &FScript;
        Main = MainWindow();
        TKolvexMethodHandler& handler = Main->MethodHandler();
        handler.RegisterMethod(NoModal, {MethodClassOf<TTestMethodForm>(), CWS_NoModal, MPS_All});
        handler.RegisterMethod(NoModalObj, {MethodClassOf<TTestMethodForm>(), CWS_NoModalObj, MPS_PosOnly});
        handler.RegisterMethod(Modal, {MethodClassOf<TTestMethodForm>(), CWS_Modal, MPS_None});
        handler.RegisterMethod(Function, {MethodClassOf<TTestMethodForm>(), CWS_Function, MPS_None});
        handler.RegisterMethod(Other, {MethodClassOf<TTestMethodForm>(), CWS_NoModal, MPS_None});
        handler.RegisterMethod(ModalPlaced, {MethodClassOf<TTestMethodForm>(), CWS_Modal, MPS_All});
        // Lets what the set-up posted arrive and then drops it, so each test starts with an empty
        // command log.
        ProcessEvents();
        Main->ClearCommands();
    }
    void TearDown() override
    {
        // The base goes first, while Script is still set: a form freed there still logs
        // FreeMethodObjects.
        TKolvexUiTest::TearDown();
        Script = nullptr;
    }

    // Starts with index 7, which the test of the non-modal start finds again as GlobalMethodIndex.
    // A successful non-modal start returns the running form; modal and function starts return
    // null, because the form is already freed when the call comes back.
    TKolvexMethodForm* Start(TMethodIdent ident, TK_Kolvex* node, TKBaseObject* params = nullptr,
                             const TK3OnCreateProc& onCreate = {})
    {
        return Main->ShowKolvexMethod(ident, 7, params, onCreate, node, ewpt_Ignore, QPoint());
    }
    QList<int> Commands()
    {
        // Commands arrive by post, so events run first. Some tests call this just to flush and
        // then clear the log.
        ProcessEvents();
        return Main->CommandNumbers();
    }
    // The log entries of one method, without the identifier.
    QStringList LogOf(TMethodIdent ident) const
    {
        QStringList result;
        // The space closes the number, so identifier 1 does not pick up the entries of 10 to 16.
        // For 10, the entry "10 OnCreate" gives "OnCreate".
        const QString prefix = QString::number(int(ident)) + u' ';
        for (const QString& entry : FScript.Log) {
            if (entry.startsWith(prefix))
                result.append(entry.mid(prefix.size()));
        }
        return result;
    }
    // Opaque node handles: the forms only compare them.
    TK_Kolvex* Node(int n) { return reinterpret_cast<TK_Kolvex*>(&FNodes[n]); }

    TMethodScript FScript;
    TKolvexMainWindowStub* Main = nullptr;
    // Only the four addresses matter, as distinct handles; n must stay within 0 to 3 and the
    // values are not read as nodes.
    int FNodes[4] = {};
};

QStringList L(std::initializer_list<const char*> calls)
{
    QStringList result;
    for (const char* c : calls)
        result.append(QString::fromLatin1(c));
    return result;
}

TEST_F(MethodFormTest, CreationRunsTheSetUpInOrder)
{
    // Built without the handler, so the form has no identifier, index or node yet and its log
    // entries run under CWT_Unknown.
    TKolvexMethodForm* form = TKolvexMethodForm::CreateMethodForm(MethodClassOf<TTestMethodForm>(), nullptr, nullptr);
    EXPECT_EQ(LogOf(CWT_Unknown), L({"SetControlResources", "CreateMethodObjects", "SetControlStatus", "SetControlText"}));
    EXPECT_EQ(form->GlobalMethodIndex, -1);
    EXPECT_EQ(form->MShowType, CWS_Unknown);
    EXPECT_EQ(form->MPositionType, MPS_None);
    EXPECT_EQ(form->KOMClass(), nullptr);
    FScript.Log.clear();
    form->Free();
    EXPECT_EQ(LogOf(CWT_Unknown), L({"FreeMethodObjects"}));
}

TEST_F(MethodFormTest, DeferredDeletionFreesTheMethodObjectsOnce)
{
    TKolvexMethodForm* form = TKolvexMethodForm::CreateMethodForm(MethodClassOf<TTestMethodForm>(), nullptr, nullptr);
    FScript.Log.clear();
    form->deleteLater();
    ProcessEvents();
    // Qt's processEvents does not carry out deferred deletions posted at its own loop level, so
    // they are sent here by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(LogOf(CWT_Unknown), L({"FreeMethodObjects"}));
}

TEST_F(MethodFormTest, NonModalStartShowsTheFormInTheContainer)
{
    TStartParams params;
    TKolvexMethodForm* created = nullptr;
    TKolvexMethodForm* form = Start(NoModal, Node(0), &params, [&created](TKolvexMethodForm* child) {
        created = child;
        // Written with the number of NoModal so that LogOf returns it in line with the slots,
        // fixing its place between AssignStartParams and CanShowNoModalMethod.
        Script->Log.append(QStringLiteral("10 OnCreate"));
    });
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(created, form);
    EXPECT_EQ(form->MIdent, NoModal);
    EXPECT_EQ(form->MShowType, CWS_NoModal);
    EXPECT_EQ(form->MPositionType, MPS_All);
    EXPECT_EQ(form->GlobalMethodIndex, 7);
    EXPECT_EQ(form->KOMClass(), Node(0));
    EXPECT_FALSE(form->isWindow());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(Main->ContainerCurrentForm(), form);
    EXPECT_EQ(GetActiveMethodForm(), form);
    EXPECT_EQ(Main->FindMethodForm(NoModal), form);
    EXPECT_EQ(Main->LastEffect(), TransitionEffect(kte_MethodShow));
    EXPECT_EQ(form->size(), form->parentWidget()->size());   // MPS_All fills the container
    // The form is shown before its object is loaded, the reverse of a modal start, where
    // LoadObjToMethod comes ahead of SubFormsShow.
    EXPECT_EQ(LogOf(NoModal), L({"AssignStartParams with", "OnCreate", "CanShowNoModalMethod", "SubFormsShow",
                                 "InitAfterShow", "LoadObjToMethod", "ShowObjInMethod"}));
    EXPECT_EQ(Commands(), QList<int>{47});
}

TEST_F(MethodFormTest, AFormThatDoesNotFillIsCentredInTheContainer)
{
    TKolvexMethodForm* form = Start(NoModalObj, Node(0));
    ASSERT_NE(form, nullptr);
    const QWidget* page = form->parentWidget();
    EXPECT_EQ(form->size(), QSize(240, 160));
    // Half the free space goes to each side: in a page of 640 x 480 the form would sit at (200,
    // 160).
    EXPECT_EQ(form->pos(), QPoint((page->width() - 240) / 2, (page->height() - 160) / 2));
}

TEST_F(MethodFormTest, ASecondStartBringsTheRunningMethodToTheFront)
{
    TKolvexMethodForm* first = Start(NoModal, Node(0));
    TKolvexMethodForm* other = Start(Other, Node(0));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(first->isVisible());   // the container shows one form; the first one is kept
    EXPECT_EQ(Main->ContainerCurrentForm(), other);
    // Flushes the commands of the two starts, so that the 49 checked below belongs to the second
    // start alone.
    Commands();
    Main->ClearCommands();
    FScript.Log.clear();

    TStartParams params;
    TKolvexMethodForm* again = Start(NoModal, Node(1), &params);
    EXPECT_EQ(again, first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(Main->ContainerCurrentForm(), first);
    EXPECT_EQ(Main->LastActiveMethod(), NoModal);
    EXPECT_EQ(LogOf(NoModal), L({"SubFormsShow", "AssignStartParams with"}));
    EXPECT_EQ(first->KOMClass(), Node(0));   // the new start's node is not taken
    ASSERT_EQ(Commands(), QList<int>{49});
    EXPECT_EQ(Main->Commands()[0].second, qintptr(NoModal));
}

TEST_F(MethodFormTest, TreeViewChangeKeepsTheNodeOfBoundMethods)
{
    struct Row {
        TMethodShowType type;
        bool followsEveryChange;
    };
    // The first node is taken by all four types, because none is set yet. On the second,
    // CWS_NoModal follows and returns true, while the others return false and stay with node 0.
    const Row rows[] = {{CWS_NoModal, true}, {CWS_NoModalObj, false}, {CWS_Modal, false}, {CWS_Function, false}};
    for (const Row& row : rows) {
        TKolvexMethodForm* form =
            TKolvexMethodForm::CreateMethodForm(MethodClassOf<TTestMethodForm>(), nullptr, nullptr);
        form->MShowType = row.type;
        EXPECT_TRUE(form->TreeViewChange(Node(0))) << int(row.type);
        EXPECT_EQ(form->KOMClass(), Node(0));
        EXPECT_EQ(form->TreeViewChange(Node(1)), row.followsEveryChange) << int(row.type);
        EXPECT_EQ(form->KOMClass(), row.followsEveryChange ? Node(1) : Node(0)) << int(row.type);
        EXPECT_TRUE(form->HandleThisKOMClass(form->KOMClass()));
        EXPECT_FALSE(form->IsNodeChanging);
        form->Free();
    }
}

TEST_F(MethodFormTest, TreeViewChangeClearsTheMethodWhenTheObjectDoesNotLoad)
{
    TKolvexMethodForm* form = TKolvexMethodForm::CreateMethodForm(MethodClassOf<TTestMethodForm>(), nullptr, nullptr);
    form->MShowType = CWS_NoModal;
    FScript.Log.clear();
    FScript.Load = false;
    // The new node is kept although its object fails to load; the false result and the ClearMethod
    // entry tell of the failure.
    EXPECT_FALSE(form->TreeViewChange(Node(2)));
    EXPECT_EQ(form->KOMClass(), Node(2));
    EXPECT_EQ(LogOf(CWT_Unknown), L({"LoadObjToMethod", "ClearMethod"}));

    FScript.Log.clear();
    FScript.ThrowOnLoad = true;
    // An exception passes on to the caller, but only after ClearMethod has run and IsNodeChanging
    // has been reset.
    EXPECT_THROW(form->TreeViewChange(Node(3)), EKolvexError);
    EXPECT_EQ(LogOf(CWT_Unknown), L({"LoadObjToMethod", "ClearMethod"}));
    EXPECT_FALSE(form->IsNodeChanging);
    form->Free();
}

TEST_F(MethodFormTest, ANodeTakenWhileHiddenIsShownOnceWhenBroughtToTheFront)
{
    TKolvexMethodForm* form = Start(NoModal, Node(0));
    Start(Other, Node(0));
    ASSERT_FALSE(form->isVisible());
    FScript.Log.clear();
    // A hidden form loads at once but puts off ShowObjInMethod and remembers that in
    // HandleKOMObjectOnBringToFront. BringMeToFront makes up for it and clears the flag.
    EXPECT_TRUE(form->TreeViewChange(Node(1)));
    EXPECT_EQ(LogOf(NoModal), L({"LoadObjToMethod"}));
    EXPECT_TRUE(form->HandleKOMObjectOnBringToFront);
    Commands();
    Main->ClearCommands();

    form->BringMeToFront();
    EXPECT_EQ(LogOf(NoModal), L({"LoadObjToMethod", "SubFormsShow", "ShowObjInMethod"}));
    EXPECT_FALSE(form->HandleKOMObjectOnBringToFront);
    form->BringMeToFront();   // visible: nothing
    EXPECT_EQ(LogOf(NoModal).count(QStringLiteral("ShowObjInMethod")), 1);
    EXPECT_EQ(Commands(), QList<int>{49});
}

TEST_F(MethodFormTest, ARefusedNonModalStartFreesTheForm)
{
    FScript.CanShow = false;
    EXPECT_EQ(Start(NoModal, Node(0)), nullptr);
    EXPECT_EQ(Main->FindMethodForm(NoModal), nullptr);
    EXPECT_EQ(LogOf(NoModal).last(), QStringLiteral("FreeMethodObjects"));
    EXPECT_FALSE(LogOf(NoModal).contains(QStringLiteral("LoadObjToMethod")));
    // Command 47 is posted even for a start that is refused in the end.
    EXPECT_EQ(Commands(), QList<int>{47});
}

TEST_F(MethodFormTest, AFailingSetUpCallbackAbortsTheStart)
{
    TKolvexMethodForm* form = Start(NoModal, Node(0), nullptr, [](TKolvexMethodForm*) {
        throw EKolvexError::CreateStr(QStringLiteral("Set-up failed"));
    });
    // The exception does not reach the caller: it goes to the handler of the fixture, which lists
    // it in Exceptions, and the start returns null.
    EXPECT_EQ(form, nullptr);
    EXPECT_EQ(Main->FindMethodForm(NoModal), nullptr);
    EXPECT_EQ(Exceptions, QStringList{QStringLiteral("Set-up failed")});
    Exceptions.clear();
    EXPECT_EQ(LogOf(NoModal).last(), QStringLiteral("FreeMethodObjects"));
    EXPECT_FALSE(LogOf(NoModal).contains(QStringLiteral("CanShowNoModalMethod")));
}

TEST_F(MethodFormTest, ModalMethodRunsItsLoopAndPostsTheMethodList)
{
    struct Row {
        const char* label;
        TModalResult answer;
        bool keepTreeFocus;
        bool expectExecute;
        bool expectCommand3;
    };
    // ExecuteModalOK runs just for mrOk, and it alone can turn the tree focus off. A cancelled
    // form is not asked, so command 3 is posted as by default.
    const Row rows[] = {
        {"OK with tree focus", mrOk, true, true, true},
        {"OK, focus kept away from the tree", mrOk, false, true, false},
        {"Cancel", mrCancel, true, false, true},
    };
    for (const Row& row : rows) {
        FScript.Log.clear();
        FScript.KeepTreeFocus = row.keepTreeFocus;
        Main->ClearCommands();
        TModalDialogDriver driver;
        const TKolvexTransitionEffect* transition = nullptr;
        bool embedded = true;
        // Runs inside the modal loop that Start opens, so it has to be set up first and must end
        // the loop by a modal result. The form is alive only there, which is why the values are
        // copied out.
        driver.Expect([&](QWidget* modal, const TModalDialogRecord&) {
            auto* form = static_cast<TKolvexMethodForm*>(modal);
            transition = form->ShowTransition();
            embedded = !form->isWindow();
            form->SetModalResult(row.answer);
        });
        EXPECT_EQ(Start(Modal, Node(0)), nullptr) << row.label;
        EXPECT_EQ(driver.Records().size(), 1) << row.label;
        EXPECT_EQ(transition, TransitionEffect(kte_ModalShow)) << row.label;
        EXPECT_FALSE(embedded) << row.label;
        // Ending the loop asks CanDestroyMethod (the close query of modal method forms).
        QStringList expected = L({"AssignStartParams none", "LoadObjToMethod", "InitAfterShow", "ExecuteWithoutShow",
                                  "SubFormsShow", "CanDestroyMethod", "SubFormsHide"});
        if (row.expectExecute)
            expected.append(QStringLiteral("ExecuteModalOK"));
        expected.append(QStringLiteral("FreeMethodObjects"));
        EXPECT_EQ(LogOf(Modal), expected) << row.label;
        EXPECT_EQ(Main->FindMethodForm(Modal), nullptr) << row.label;
        EXPECT_EQ(Commands().contains(3), row.expectCommand3) << row.label;
    }
}

TEST_F(MethodFormTest, AModalMethodOpensAtItsStoredPlaceAndStoresWhereItWasLeft)
{
    const QString key = QStringLiteral("ChildWindows\\");
    const QString section = QStringLiteral("TTestMethodForm");
    // Place and size differ from both the point passed below and the 240 x 160 of the form, so a
    // match can come only from the stored values.
    WriteSystemRegistryInteger(key, section, QStringLiteral("Left"), 140);
    WriteSystemRegistryInteger(key, section, QStringLiteral("Top"), 100);
    WriteSystemRegistryInteger(key, section, QStringLiteral("Width"), 345);
    WriteSystemRegistryInteger(key, section, QStringLiteral("Height"), 234);
    // The kept place is read when the method is registered.
    constexpr auto Placed = TMethodIdent(16);
    Main->MethodHandler().RegisterMethod(Placed, {MethodClassOf<TTestMethodForm>(), CWS_Modal, MPS_All});
    QPoint shownAt;
    QSize shownSize;
    TModalDialogDriver driver;
    driver.Expect([&](QWidget* modal, const TModalDialogRecord&) {
        shownAt = modal->pos();
        shownSize = modal->size();
        // The changes made here must be written back when the form closes; 60, 50, 300 and 200 are
        // read from the registry below.
        modal->move(60, 50);
        modal->resize(300, 200);
        static_cast<TKolvexMethodForm*>(modal)->SetModalResult(mrCancel);
    });
    // The given point is overridden by the stored one.
    Main->ShowKolvexMethod(Placed, 7, nullptr, {}, Node(0), ewpt_TopLeft, QPoint(10, 10));
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(shownAt, QPoint(140, 100));
    EXPECT_EQ(shownSize, QSize(345, 234));
    EXPECT_EQ(ReadSystemRegistryInteger(key, section, QStringLiteral("Left"), -1), 60);
    EXPECT_EQ(ReadSystemRegistryInteger(key, section, QStringLiteral("Top"), -1), 50);
    EXPECT_EQ(ReadSystemRegistryInteger(key, section, QStringLiteral("Width"), -1), 300);
    EXPECT_EQ(ReadSystemRegistryInteger(key, section, QStringLiteral("Height"), -1), 200);
    // The next start opens where it was left.
    driver.Expect([&](QWidget* modal, const TModalDialogRecord&) {
        shownAt = modal->pos();
        static_cast<TKolvexMethodForm*>(modal)->SetModalResult(mrCancel);
    });
    Main->ShowKolvexMethod(Placed, 7, nullptr, {}, Node(0), ewpt_TopLeft, QPoint(10, 10));
    EXPECT_EQ(shownAt, QPoint(60, 50));
    // A method registered before the place was stored opens at the given point.
    Main->ShowKolvexMethod(ModalPlaced, 7, nullptr, {}, Node(0), ewpt_TopLeft, QPoint(10, 10));
}

// The border of a modal method: sizeable when its size is kept, single for CWT_MesStrMn, a
// dialog border for every other one.
TEST_F(MethodFormTest, AModalMethodTakesTheBorderOfItsKind)
{
    Main->MethodHandler().RegisterMethod(CWT_MesStrMn, {MethodClassOf<TTestMethodForm>(), CWS_Modal, MPS_None});
    const struct {
        const char* Label;
        TMethodIdent Ident;
        bool Sizeable;
        Qt::WindowType Type;
        bool Minimize;
    } rows[] = {
        {"kept size", ModalPlaced, true, Qt::Dialog, false},
        {"CWT_MesStrMn", CWT_MesStrMn, false, Qt::Window, true},
        {"other", Modal, false, Qt::Dialog, false},
    };
    for (const auto& row : rows) {
        bool sizeable = false;
        Qt::WindowFlags flags;
        QPoint at;
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* modal, const TModalDialogRecord&) {
            sizeable = modal->minimumSize() != modal->maximumSize();
            flags = modal->windowFlags();
            at = modal->pos();
            static_cast<TKolvexMethodForm*>(modal)->SetModalResult(mrCancel);
        });
        Main->ShowKolvexMethod(row.Ident, 7, nullptr, {}, Node(0), ewpt_TopLeft, QPoint(30, 20));
        ASSERT_EQ(driver.Records().size(), 1) << row.Label;
        EXPECT_EQ(sizeable, row.Sizeable) << row.Label;
        // The mask strips the hint bits and leaves the window type, so dialog and plain window can
        // be told apart.
        EXPECT_EQ(flags & Qt::WindowType_Mask, row.Type) << row.Label;
        EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), row.Minimize) << row.Label;
        // The sizeable row is left out, since a method that keeps its size may open at a stored
        // place instead of the given point.
        if (!row.Sizeable) {
            EXPECT_EQ(at, QPoint(30, 20)) << row.Label << ": the new border keeps the place";
        }
    }
}

TEST_F(MethodFormTest, ModalMethodThatNeedsNoWindowOrRefusesTheNode)
{
    TModalDialogDriver driver;
    FScript.WithoutShow = true;
    EXPECT_EQ(Start(Modal, Node(0)), nullptr);
    // ExecuteWithoutShow answering true leads straight to ExecuteModalOK, as if the user had
    // confirmed; SubFormsShow and the close query drop out because no loop runs.
    EXPECT_EQ(LogOf(Modal), L({"AssignStartParams none", "LoadObjToMethod", "InitAfterShow", "ExecuteWithoutShow",
                               "ExecuteModalOK", "FreeMethodObjects"}));
    EXPECT_EQ(Commands(), QList<int>{3});

    FScript.Log.clear();
    Main->ClearCommands();
    FScript.Load = false;
    EXPECT_EQ(Start(Modal, Node(0)), nullptr);
    // A node that does not load ends the start before InitAfterShow, and no command 3 follows.
    EXPECT_EQ(LogOf(Modal), L({"AssignStartParams none", "LoadObjToMethod", "ClearMethod", "FreeMethodObjects"}));
    EXPECT_TRUE(Commands().isEmpty());
    EXPECT_TRUE(driver.Records().isEmpty());
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

TEST_F(MethodFormTest, AModalMethodClosesOnlyWhenItAgrees)
{
    TModalDialogDriver driver;
    driver.Expect([this](QWidget* modal, const TModalDialogRecord&) {
        auto* form = static_cast<TKolvexMethodForm*>(modal);
        // The first mrOk is refused, and the form must stay open. Permission has to come back
        // before the second one, or the loop would not end.
        FScript.CanDestroy = false;
        form->SetModalResult(mrOk);
        EXPECT_TRUE(form->isVisible());
        FScript.CanDestroy = true;
        form->SetModalResult(mrOk);
    });
    Start(Modal, Node(0));
    EXPECT_EQ(LogOf(Modal).count(QStringLiteral("CanDestroyMethod")), 2);
    EXPECT_TRUE(LogOf(Modal).contains(QStringLiteral("ExecuteModalOK")));
}

TEST_F(MethodFormTest, FunctionRunsWithoutAWindow)
{
    TModalDialogDriver driver;
    EXPECT_EQ(Start(Function, Node(0)), nullptr);
    // Compared with a modal method, InitAfterShow and ExecuteWithoutShow are missing too: a
    // function goes from the load right to ExecuteModalOK.
    EXPECT_EQ(LogOf(Function), L({"AssignStartParams none", "LoadObjToMethod", "ExecuteModalOK", "FreeMethodObjects"}));
    EXPECT_EQ(Commands(), QList<int>{3});
    EXPECT_TRUE(driver.Records().isEmpty());
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

TEST_F(MethodFormTest, NodeChangeAsksEveryMethodAndARefusalStopsIt)
{
    TKolvexMethodForm* a = Start(NoModal, Node(0));
    TKolvexMethodForm* b = Start(Other, Node(0));
    Commands();
    Main->ClearCommands();

    FScript.Log.clear();
    FScript.RefuseNodeChange = {int(Other)};
    // Asked in screen order: the one shown first; its refusal stops the change.
    EXPECT_FALSE(Main->ChangeNode(Node(1), true));
    // NoModal is not even asked, because the refusal of the form in front ends the round. Command
    // 2 carries the identifier of the one that refused.
    EXPECT_TRUE(LogOf(NoModal).isEmpty());
    EXPECT_EQ(LogOf(Other), L({"CanChangeNode"}));
    ASSERT_EQ(Commands(), QList<int>{2});
    EXPECT_EQ(Main->Commands()[0].second, qintptr(Other));
    EXPECT_EQ(a->KOMClass(), Node(0));

    FScript.Log.clear();
    FScript.RefuseNodeChange.clear();
    EXPECT_TRUE(Main->ChangeNode(Node(1), true));
    // Each form first agrees, then stores its changes and drops the old object, and only then
    // loads the new one, so edits go to the node they were made for.
    const QStringList expected = L({"CanChangeNode", "UpdateObjFromMethod", "SaveObjChanges", "RemoveObjFromMethod",
                                    "LoadObjToMethod"});
    QStringList visibleA = expected;
    EXPECT_EQ(LogOf(NoModal), visibleA);   // hidden: the object is shown when it comes to the front
    EXPECT_EQ(LogOf(Other), expected + L({"ShowObjInMethod"}));
    EXPECT_EQ(a->KOMClass(), Node(1));
    EXPECT_EQ(b->KOMClass(), Node(1));
}

TEST_F(MethodFormTest, ADataChangeReachesEveryOtherMethod)
{
    TKolvexMethodForm* a = Start(NoModal, Node(0));
    Start(Other, Node(0));
    FScript.Log.clear();
    a->ObjDataChanged();
    EXPECT_TRUE(FScript.Log.isEmpty());   // posted
    ProcessEvents();
    // The sender is left out even after the post arrives; the others learn its identifier, 10 for
    // NoModal.
    EXPECT_EQ(LogOf(Other), L({"HandleObjDataChange 10"}));
    EXPECT_TRUE(LogOf(NoModal).isEmpty());
}

TEST_F(MethodFormTest, TryCloseAsksTheMethodThenShowsTheNextAndFreesIt)
{
    TKolvexMethodForm* a = Start(NoModal, Node(0));
    TKolvexMethodForm* b = Start(Other, Node(0));
    Commands();
    Main->ClearCommands();
    FScript.Log.clear();

    FScript.CanDestroy = false;
    // A refusal stops before anything is stored or removed, so the question is the sole entry.
    EXPECT_FALSE(Main->Methods().TryCloseMethod(b, *Main));
    EXPECT_EQ(LogOf(Other), L({"CanDestroyMethod"}));

    FScript.Log.clear();
    FScript.CanDestroy = true;
    EXPECT_TRUE(Main->Methods().TryCloseMethod(b, *Main));
    // Command 1 is sent: the window is gone when it returns.
    EXPECT_EQ(LogOf(Other), L({"CanDestroyMethod", "UpdateObjFromMethod", "SaveObjChanges", "RemoveObjFromMethod",
                               "SubFormsHide", "FreeMethodObjects"}));
    // The form left over takes the container with the closing effect, and not the effect of a
    // start.
    EXPECT_EQ(Main->ContainerCurrentForm(), a);
    EXPECT_EQ(Main->LastEffect(), TransitionEffect(kte_MethodClose));
    EXPECT_EQ(Commands(), QList<int>{1});   // the stub closes the method on command 1
    EXPECT_EQ(Main->FindMethodForm(Other), nullptr);
    EXPECT_EQ(LogOf(Other).last(), QStringLiteral("FreeMethodObjects"));

    // The last one: the placeholder comes back.
    Main->ClearCommands();
    EXPECT_TRUE(Main->Methods().TryCloseMethod(a, *Main));
    Commands();
    EXPECT_EQ(Main->ContainerCurrentForm(), Main->PlaceHolder());
    EXPECT_EQ(GetActiveMethodForm(), nullptr);
}

} // namespace
} // namespace KolvexMethodHandler_test

#include "KolvexMethodHandler_test.moc"
