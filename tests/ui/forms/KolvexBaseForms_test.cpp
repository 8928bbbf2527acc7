/*
 * Drives forms and dialogs through real Qt events and checks where they are placed, which form
 * previews a key, how texts are refreshed, and what a modal run returns. Small recording classes
 * override the virtual methods of the form classes and keep a call list or a counter, which a test
 * compares after acting on the form. Where a result depends on the window system, the test first
 * waits until the window is exposed or active, because frame geometry and focus are settled only
 * then. Forms made with TKolvexSubForm::Create are ended with Free, and a form embedded in another
 * form goes with its outer form.
 */
#include "ui/forms/KolvexBaseForms.h"

#include "core/messages/TK_StringResources.h"
#include "core/messages/MessageText.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMainWindowStub.h"
#include "ui/forms/UiContext.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>

#include <gtest/gtest.h>

namespace KolvexBaseForms_test {

// Stands for the frames of the property-frame framework.
class TBasicKolvexFrame : public QWidget {
    Q_OBJECT
public:
    explicit TBasicKolvexFrame(QWidget* parent) : QWidget(parent) {}
};

// QTest::keyClick with a modifier also sends separate key events for the modifier itself. Leaving
// those out keeps the counters at one per click, so Alt+F1 counts once and not twice.
bool IsModifierKey(int key)
{
    return key == Qt::Key_Alt || key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Meta;
}

// Keeps the refresh calls in the order they arrive and counts the previewed keys. Tests clear
// Calls before the step they check, so that earlier refreshes do not mix in.
class TRecordingForm : public TKolvexSubForm {
    Q_OBJECT
public:
    explicit TRecordingForm(QWidget* owner = nullptr) : TKolvexSubForm(owner)
    {
        Edit = new QLineEdit(this);
        Edit->setGeometry(10, 10, 120, 22);
        resize(300, 200);
    }
    void SetControlResources() override
    {
        Calls.append(QStringLiteral("SetControlResources"));
        // Reads the text at the time of the call, so the title shows whether a refresh took place
        // after message 9100 was registered with a new text.
        setWindowTitle(MessageText(9100));
    }
    void SetControlText() override { Calls.append(QStringLiteral("SetControlText")); }
    // Counts before handing on to the base class, so a key that the base class consumes, such as
    // F1, is counted too. The base call must stay, since the F1 handling under test runs behind
    // it.
    bool PreviewKeyDown(QKeyEvent* event) override
    {
        if (!IsModifierKey(event->key()))
            ++Previews;
        return TKolvexSubForm::PreviewKeyDown(event);
    }
    QStringList Calls;
    int Previews = 0;
    QLineEdit* Edit = nullptr;
};

class TRecordingToolDlg : public TKolvexToolDlg {
    Q_OBJECT
public:
    explicit TRecordingToolDlg(QWidget* owner = nullptr) : TKolvexToolDlg(owner) {}
    void SetControlResources() override { Calls.append(QStringLiteral("SetControlResources")); }
    void SetControlText() override { Calls.append(QStringLiteral("SetControlText")); }
    QStringList Calls;
};

// Lives on the stack of its test, so it needs no Free. Its button is the default one, which lets
// Enter reach it without a mouse click.
class TTestDialog : public TKolvexDlgForm {
    Q_OBJECT
public:
    TTestDialog()
    {
        OK = new QPushButton(QStringLiteral("OK"), this);
        OK->setDefault(true);
        // The value set here is what ShowModal returns to its caller.
        connect(OK, &QPushButton::clicked, this, [this]() { SetModalResult(mrOk); });
        resize(200, 100);
    }
    QPushButton* OK = nullptr;
};

// Counts the keys (other than modifiers) that reach a control.
class TKeyCounter : public QObject {
public:
    // Returning false lets the event travel on to the control, so counting does not change what
    // the control or its form does with the key.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && !IsModifierKey(static_cast<QKeyEvent*>(event)->key()))
            Keys.append(static_cast<QKeyEvent*>(event)->keyCombination());
        return false;
    }
    QList<QKeyCombination> Keys;
};

namespace {

class BaseFormsTest : public TKolvexUiTest {
protected:
    // The expected positions below use only the width and height of this rectangle, which fits a
    // desktop whose top-left corner is at 0,0.
    static QRect Desktop() { return DesktopRectAt(QPoint(0, 0)); }
};

TEST_F(BaseFormsTest, KeepPointOnDesktopRefusesIgnoreAndNegativePoints)
{
    // An arbitrary starting value: it must survive the three refused calls, which shows that a
    // refusal leaves the output point untouched. One negative coordinate is enough for a refusal.
    QPoint place(123, 456);
    EXPECT_FALSE(KeepPointOnDesktop(QPoint(10, 10), ewpt_Ignore, 100, 50, place));
    EXPECT_FALSE(KeepPointOnDesktop(QPoint(-1, 10), ewpt_TopLeft, 100, 50, place));
    EXPECT_FALSE(KeepPointOnDesktop(QPoint(10, -1), ewpt_Center, 100, 50, place));
    EXPECT_EQ(place, QPoint(123, 456));
}

TEST_F(BaseFormsTest, KeepPointOnDesktopKeepsTheWindowOnTheDesktop)
{
    const QRect desk = Desktop();
    const int W = desk.width();
    const int H = desk.height();
    struct Row {
        const char* label;
        QPoint point;
        TEW_PosType type;
        int width;
        int height;
        QPoint expected;
    };
    // The lowest allowed bottom edge lies 5 pixels above the desktop's bottom, while the right
    // edge may touch the border. Centring subtracts half the size with integer division: 101 by 51
    // around 100,100 gives 100 - 50 = 50 and 100 - 25 = 75. A result below zero becomes 0: a 100
    // by 100 window centred on 10,10 would start at -40. For a window wider than the desktop the
    // left edge wins, so x is 0 and the right side hangs over.
    const Row rows[] = {
        {"top-left", {10, 10}, ewpt_TopLeft, 100, 50, {10, 10}},
        {"centred, halves toward zero", {100, 100}, ewpt_Center, 101, 51, {50, 75}},
        {"lower-right corner", {W - 1, H - 1}, ewpt_TopLeft, 200, 100, {W - 200, H - 100 - 5}},
        {"centred at the corner", {W, H}, ewpt_Center, 200, 100, {W - 200, H - 100 - 5}},
        {"just fits above the margin", {0, H - 105}, ewpt_TopLeft, 10, 100, {0, H - 105}},
        {"one pixel into the margin", {0, H - 104}, ewpt_TopLeft, 10, 100, {0, H - 105}},
        {"centred near the origin", {10, 10}, ewpt_Center, 100, 100, {0, 0}},
        {"wider than the desktop", {5, 5}, ewpt_TopLeft, W + 50, 10, {0, 5}},
    };
    for (const Row& row : rows) {
        QPoint place;
        // The label names the failing row, and EXPECT instead of ASSERT lets the remaining rows
        // run.
        EXPECT_TRUE(KeepPointOnDesktop(row.point, row.type, row.width, row.height, place)) << row.label;
        EXPECT_EQ(place, row.expected) << row.label;
    }
}

TEST_F(BaseFormsTest, KeepPointOnDesktopStaysAboveTheMainFormsBottom)
{
    TKolvexMainWindowStub* main = MainWindow();
    main->setGeometry(0, 0, 400, 300);
    ProcessEvents();
    const QRect frame = main->frameGeometry();
    // The edge just below the frame, one more than QRect::bottom() would give. With a frame from 0
    // to 300, a window 80 high ends up at 300 - 80 - 5 = 215.
    const int bottom = frame.y() + frame.height();
    const QRect desk = Desktop();
    QPoint place;
    // The point is the desktop's last pixel, so both directions need correcting. Horizontally the
    // desktop still sets the limit; vertically the main form's bottom replaces it.
    ASSERT_TRUE(KeepPointOnDesktop(QPoint(desk.width() - 1, desk.height() - 1), ewpt_TopLeft, 120, 80, place));
    EXPECT_EQ(place, QPoint(desk.width() - 120, bottom - 80 - 5));
}

TEST_F(BaseFormsTest, CentreAndPlacementOfAWindow)
{
    TRecordingForm* form = TKolvexSubForm::Create<TRecordingForm>();
    // Odd sizes make the rounding of the halves matter: without window borders, 201 / 2 is 100 and
    // 101 / 2 is 50.
    form->resize(201, 101);
    form->move(100, 50);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    // Taken after exposure, since the frame includes the borders that the window system adds when
    // the window is shown.
    const QRect frame = form->frameGeometry();
    EXPECT_EQ(form->GetCenterPos(), QPoint(frame.x() + frame.width() / 2, frame.y() + frame.height() / 2));
    EXPECT_EQ(form->GetLeftTopPos(), frame.topLeft());

    const QRect desk = Desktop();
    form->MoveToPosition(QPoint(desk.width() - 1, desk.height() - 1), ewpt_TopLeft);
    // QRect::right() and bottom() name the last pixel inside the rectangle, hence the - 1 on both;
    // the bottom also keeps the 5 pixel margin.
    EXPECT_EQ(form->frameGeometry().right(), desk.width() - 1);
    EXPECT_EQ(form->frameGeometry().bottom(), desk.height() - 1 - 5);

    const QPoint before = form->pos();
    // A refused point must leave the form where it is and not move it to a default place.
    form->MoveToPosition(QPoint(-1, 20), ewpt_TopLeft);
    EXPECT_EQ(form->pos(), before);

    // Leaves 30 pixels on each side, so a 1920 by 1080 screen gives a form of 1860 by 1020. The
    // full screen geometry counts here, not the available area.
    form->ShowNearFullScreen();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(form->pos(), QPoint(30, 30));
    EXPECT_EQ(form->size(), QSize(screen.width() - 60, screen.height() - 60));
    form->Free();
}

// A dialog placed beside a control before its layout has sized it (the code choice of a field on
// the right of the window) is shown inside the available area of its screen; one larger than the
// area starts at its top-left corner.
TEST_F(BaseFormsTest, ADialogPlacedBeforeItsLayoutSizedItIsShownInsideItsScreen)
{
    // The bottom of the main form can limit a placement, so it is hidden and the rows are judged
    // against the screen's available area alone.
    MainWindow()->hide();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    struct Row {
        const char* Label;
        QSize Minimum;   // what the layout gives the dialog when it is shown
        QPoint Point;
        TEW_PosType Type;
    };
    // The first two rows would run over an edge if the point were taken as it is. With an area
    // 1000 pixels wide starting at 0, the first row asks for x = 999 - 40 = 959 with a width of at
    // least 700, so the form has to move left to 300 or less.
    const Row rows[] = {
        {"beside a field at the right edge", {area.width() / 2 + 200, 240}, area.topRight() + QPoint(-40, 60), ewpt_TopLeft},
        {"centred on a field in the lower right", {area.width() / 2 + 100, area.height() / 2 + 100},
         area.bottomRight() - QPoint(60, 60), ewpt_Center},
        {"larger than the screen", area.size() + QSize(100, 80), QPoint(200, 100), ewpt_TopLeft},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Label);
        TRecordingForm* form = TKolvexSubForm::Create<TRecordingForm>();
        form->setMinimumSize(row.Minimum);
        // The position is asked for before show, and the result is read only after exposure, when
        // the size of the frame is final.
        form->MoveToPosition(row.Point, row.Type);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
        const QRect frame = form->frameGeometry();
        EXPECT_GE(frame.width(), row.Minimum.width());
        // The branch follows the frame as measured, not the row, because window borders can push a
        // form that would just fit beyond the area.
        if (frame.width() <= area.width() && frame.height() <= area.height()) {
            EXPECT_TRUE(area.contains(frame)) << frame.x() << ',' << frame.y() << ' ' << frame.width() << 'x' << frame.height();
        } else {
            EXPECT_EQ(frame.topLeft(), area.topLeft());
        }
        form->Free();
    }
}

TEST_F(BaseFormsTest, CentreOfAnEmbeddedFormIsOnTheScreen)
{
    TKolvexMainWindowStub* main = MainWindow();
    TRecordingForm* form = TKolvexSubForm::Create<TRecordingForm>();
    // After this the form is a child widget, so its own position is relative to the container and
    // no longer to the screen.
    form->EmbedIn(main->Container());
    form->resize(100, 60);
    main->ShowInFormContainer(form, nullptr, false);
    ProcessEvents();
    ASSERT_TRUE(form->isVisible());
    EXPECT_FALSE(form->isWindow());
    const QPoint global = form->mapToGlobal(QPoint(0, 0));
    // Half of 100 by 60, added to the form's global origin. This also needs the container to leave
    // the form at the size set above.
    EXPECT_EQ(form->GetCenterPos(), global + QPoint(50, 30));
    form->Free();
}

TEST_F(BaseFormsTest, FindPanelSearchesTheOwnedComponentsDepthFirst)
{
    TRecordingForm* form = TKolvexSubForm::Create<TRecordingForm>();
    // Has the wanted name but the wrong type, and comes first among the form's children, so a
    // search by name alone would stop here.
    auto* notAPanel = new QLabel(form);
    notAPanel->setObjectName(QStringLiteral("PNInfo"));
    auto* holder = new QWidget(form);
    auto* inner = new QWidget(holder);
    auto* deep = new TKolvexPanel(inner);
    deep->setObjectName(QStringLiteral("PNInfo"));
    auto* later = new TKolvexPanel(form);
    later->setObjectName(QStringLiteral("PNLater"));
    // Shares its name with a panel that belongs directly to the form. The holder was created
    // before that panel, so a search that went down into each child at once would find this one
    // first. Expecting the other shows that one level is checked before the search descends.
    auto* laterSameName = new TKolvexPanel(holder);
    laterSameName->setObjectName(QStringLiteral("PNLater"));

    EXPECT_EQ(form->FindPanel(QStringLiteral("PNInfo")), deep);          // the label is skipped
    EXPECT_EQ(form->FindPanel(QStringLiteral("pninfo")), deep);          // names ignore case
    EXPECT_EQ(form->FindPanel(QStringLiteral("PNLater")), later);        // own components first
    EXPECT_EQ(form->FindPanel(QStringLiteral("PNMissing")), nullptr);
    form->Free();
}

TEST_F(BaseFormsTest, F1CallsHelpAltF1TogglesTheHelpWindowCtrlF1ReachesTheControl)
{
    TKolvexMainWindowStub* main = MainWindow();
    ProcessEvents();
    // Drops the commands recorded while the main window started, so the list compared below holds
    // this test's command alone.
    main->ClearCommands();
    TRecordingForm* form = TKolvexSubForm::Create<TRecordingForm>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    TKeyCounter counter;
    // The filter sits on the edit, so an empty list means that the form consumed the key before
    // the control saw it.
    form->Edit->installEventFilter(&counter);

    QTest::keyClick(form->Edit, Qt::Key_F1);
    EXPECT_EQ(Help.Topics, QList<qint32>{56});
    EXPECT_TRUE(counter.Keys.isEmpty());

    // The help window is toggled by a command that is posted, so nothing is recorded until the
    // event loop runs. Toggling must not open a topic as well, so the topic list keeps its one
    // entry.
    QTest::keyClick(form->Edit, Qt::Key_F1, Qt::AltModifier);
    EXPECT_TRUE(main->Commands().isEmpty());   // posted
    ProcessEvents();
    EXPECT_EQ(main->CommandNumbers(), QList<int>{42});
    EXPECT_EQ(Help.Toggles, 1);
    EXPECT_EQ(Help.Topics.size(), 1);
    EXPECT_TRUE(counter.Keys.isEmpty());

    // The third key click of this test. Each of the three was previewed once, F1, Alt+F1 and
    // Ctrl+F1, and this one alone goes on to the edit.
    QTest::keyClick(form->Edit, Qt::Key_F1, Qt::ControlModifier);
    ASSERT_EQ(counter.Keys.size(), 1);
    EXPECT_EQ(counter.Keys[0], QKeyCombination(Qt::ControlModifier, Qt::Key_F1));
    EXPECT_EQ(Help.Topics.size(), 1);
    // The edit ignores the key and Qt hands it on to the form; the form previewed it once.
    EXPECT_EQ(form->Previews, 3);
    form->Free();
}

TEST_F(BaseFormsTest, KeysGoToTheNearestEnclosingForm)
{
    TRecordingForm* outer = TKolvexSubForm::Create<TRecordingForm>();
    TRecordingForm* inner = TKolvexSubForm::Create<TRecordingForm>();
    // The inner edit now has two enclosing forms; the counters show that just the nearer one
    // previews its keys.
    inner->EmbedIn(outer);
    inner->setGeometry(0, 50, 200, 100);
    outer->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(outer));
    QTest::keyClick(inner->Edit, Qt::Key_A);
    EXPECT_EQ(inner->Previews, 1);
    EXPECT_EQ(outer->Previews, 0);
    QTest::keyClick(outer->Edit, Qt::Key_A);
    EXPECT_EQ(outer->Previews, 1);
    EXPECT_EQ(inner->Previews, 1);
    outer->Free();
}

TEST_F(BaseFormsTest, LanguageChangeRefreshesEveryForm)
{
    RegisterFallbackMessageText(9100, QStringLiteral("Borehole"));
    TRecordingForm* window = TKolvexSubForm::Create<TRecordingForm>();
    TRecordingForm* embedded = TKolvexSubForm::Create<TRecordingForm>();
    embedded->EmbedIn(window);
    window->SetControlResources();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Borehole"));
    // Removes the call made by hand above. The list of the embedded form needs no clearing:
    // neither its creation nor the refresh of the outer form wrote to it.
    window->Calls.clear();

    // Registering the same number again replaces the text, but the title stays old until the forms
    // are told to refresh.
    RegisterFallbackMessageText(9100, QStringLiteral("Bohrung"));
    UiContext::Get().LanguageChanged();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Bohrung"));
    EXPECT_EQ(window->Calls, (QStringList{QStringLiteral("SetControlResources"), QStringLiteral("SetControlText")}));
    EXPECT_EQ(embedded->Calls, (QStringList{QStringLiteral("SetControlResources"), QStringLiteral("SetControlText")}));

    window->Calls.clear();
    // The light refresh: texts that depend on state are set again, while the resource texts are
    // left alone.
    window->RefreshStatusBarText();
    EXPECT_EQ(window->Calls, QStringList{QStringLiteral("SetControlText")});

    // Choosing another user language refreshes the open forms through the message tables' hook.
    window->Calls.clear();
    const quint8 previous = UserLanguageIndex();
    // Picks an index that differs from the current one, 1 for 0 and 0 for any other, so that a
    // real change takes place.
    SetUserLanguageIndex(previous == 0 ? 1 : 0);
    EXPECT_EQ(window->Calls, (QStringList{QStringLiteral("SetControlResources"), QStringLiteral("SetControlText")}));
    // The language index is shared by the whole program and would otherwise carry over into later
    // tests.
    SetUserLanguageIndex(previous);
    window->Free();
}

TEST_F(BaseFormsTest, ToolDialogShowsAgainOnlyAfterItHidItself)
{
    TRecordingToolDlg* tool = TKolvexSubForm::Create<TRecordingToolDlg>();
    // Both calls are recorded although the test made none. They must come after the base
    // constructor has finished, since a virtual call made inside it would not reach these
    // overrides.
    EXPECT_EQ(tool->Calls, (QStringList{QStringLiteral("SetControlResources"), QStringLiteral("SetControlText")}));
    EXPECT_TRUE(tool->ParentFormVisible());
    tool->ShowMe();                 // never hidden by HideMe: nothing
    EXPECT_FALSE(tool->isVisible());
    tool->HideMe();                 // not showing: nothing
    EXPECT_TRUE(tool->ParentFormVisible());

    tool->show();
    // ParentFormVisible is false just between a HideMe that really hid the dialog and the ShowMe
    // that brings it back. A HideMe on a dialog that was not showing leaves it true, as checked
    // above.
    tool->HideMe();
    EXPECT_FALSE(tool->isVisible());
    EXPECT_FALSE(tool->ParentFormVisible());
    tool->ShowMe();
    EXPECT_TRUE(tool->isVisible());
    EXPECT_TRUE(tool->ParentFormVisible());
    tool->Free();
}

TEST_F(BaseFormsTest, EscapeAndEnterCloseOnlyDialogForms)
{
    TModalDialogDriver driver;
    // Expectations are registered before ShowModal, because that call does not return until the
    // dialog has closed.
    driver.ExpectKey(Qt::Key_Escape);
    TTestDialog dialog;
    EXPECT_EQ(dialog.ShowModal(), mrCancel);

    driver.ExpectKey(Qt::Key_Return);
    // The same dialog object is shown a second time, so the mrCancel of the first run must not
    // stick.
    EXPECT_EQ(dialog.ShowModal(), mrOk);
    EXPECT_EQ(dialog.ModalResult(), mrOk);

    // A form that is no dialog form ignores Escape; the driver then closes it.
    TRecordingForm* form = TKolvexSubForm::Create<TRecordingForm>();
    // Runs while the form is modal. The cast holds because the one modal window here is the form
    // shown below, and setting a result is what ends its modal loop.
    driver.Expect([](QWidget* modal, const TModalDialogRecord&) {
        QTest::keyClick(modal, Qt::Key_Escape);
        EXPECT_TRUE(modal->isVisible());
        static_cast<TKolvexSubForm*>(modal)->SetModalResult(mrAbort);
    });
    EXPECT_EQ(form->ShowModal(), mrAbort);
    form->Free();
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

TEST_F(BaseFormsTest, MovingAndActivatingAFormTellTheErrorDialogItsCentre)
{
    QList<QPoint> centres;
    UiContext::Get().SetErrorDlgPosHook([&centres](const QPoint& p) { centres.append(p); });
    TRecordingForm* form = TKolvexSubForm::Create<TRecordingForm>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    // Showing and activating the form have already reported positions; only those caused by the
    // move should remain.
    centres.clear();
    form->move(140, 120);
    ProcessEvents();
    ASSERT_FALSE(centres.isEmpty());
    // One move may be reported several times on the way, so the last report is the one that has to
    // match.
    EXPECT_EQ(centres.last(), form->GetCenterPos());
    form->Free();
}

TEST_F(BaseFormsTest, DialogCentreIsTheActiveFormsOrItsFocusedFrames)
{
    TKolvexMainWindowStub* main = MainWindow();
    main->activateWindow();
    // Activation is asynchronous, and the checks below depend on which window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    // No other form: the main form's centre.
    const QRect mainFrame = main->frameGeometry();
    EXPECT_EQ(GetDialogParentForm(), main);
    EXPECT_EQ(GetDialogCenterPoint(), QPoint(mainFrame.x() + mainFrame.width() / 2, mainFrame.y() + mainFrame.height() / 2));

    TRecordingForm* form = TKolvexSubForm::Create<TRecordingForm>();
    auto* frame = new TBasicKolvexFrame(form);
    frame->setGeometry(150, 100, 100, 60);
    auto* inFrame = new QLineEdit(frame);
    form->move(200, 100);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    EXPECT_EQ(GetDialogParentForm(), form);
    form->Edit->setFocus();
    // The focused edit sits directly on the form, so the centre of the whole form is used.
    EXPECT_EQ(GetDialogCenterPoint(), form->GetCenterPos());
    inFrame->setFocus();
    // With the focus inside the frame, the frame's centre is used: half of 100 by 60, turned into
    // screen coordinates.
    EXPECT_EQ(GetDialogCenterPoint(), frame->mapToGlobal(QPoint(50, 30)));
    form->Free();
}

} // namespace
} // namespace KolvexBaseForms_test

#include "KolvexBaseForms_test.moc"
