/*
 * Checks what property frames share: when an edit reaches the object, when it is reported, and how
 * validity, duplicate names, highlighting, edit mode, layout and tree selection behave. Some tests
 * show the sample in the handler and work with the frame it creates; others build a frame
 * themselves, which needs SetPropertyClassObject and then SetupEdits before edits count. Writes to
 * the object show at once, while messages are posted and reach Receiver only in ProcessEvents. In
 * a property change message the first parameter is 100 and the second is the change code.
 */
#include "ui/frames/TK3PropertyFrame.h"

#include "core/collections/TStringList.h"
#include "tests/ui/frames/TK3PropertyFrame_fixture.h"
#include "ui/frames/KolvexFrameEditControl.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

namespace TK3PropertyFrame_test {
namespace {

// A frame whose SetupEdits is counted, for the refresh rules of the base.
class TKFRM_CountingFrame : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_CountingFrame, TK3PropertyFrame)
public:
    explicit TKFRM_CountingFrame(QWidget* owner)
        : TK3PropertyFrame(owner)
    {
        SetDesignSize(200, 50);
    }
    // Only counts, so the frame needs neither controls nor an object.
    void SetupEdits() override { ++Setups; }
    int Setups = 0;
};

// Adds nothing to FrameHandlerTest but a suite name of its own.
class PropertyFrameTest : public FrameHandlerTest {};

TEST_F(PropertyFrameTest, AnEditWritesTheObjectAtOnceAndPostsItsChangeCodeAfterTheEvent)
{
    ShowObject(Sample.get());
    auto* frame = FirstFrameAs<TKFRM_FrameSample>();
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->InSetup());
    // Drops whatever showing the object has posted, so that the counts below belong to the edits
    // alone.
    Receiver.Received.clear();

    frame->EDName->setFocus();
    frame->EDName->selectAll();
    QTest::keyClicks(frame->EDName, QStringLiteral("Bor"));
    // Nothing buffered: the object holds what the control shows, the owner hears of it later.
    EXPECT_EQ(Sample->Name(), QStringLiteral("Bor"));
    EXPECT_TRUE(Receiver.Received.isEmpty());
    // The tree node follows at once too, ahead of the posted messages.
    EXPECT_EQ(NodeOf(Sample.get())->Text(), QStringLiteral("Bor"));

    ProcessEvents();
    // Three letters give three messages: each keystroke writes and posts, and nothing is merged.
    // The first letter replaces the selected text in one step, so there is no extra change for the
    // deletion.
    ASSERT_EQ(Receiver.Received.size(), 3);
    for (const TReceivedMessage& m : Receiver.Received) {
        EXPECT_EQ(m.Ident, Ident);
        EXPECT_EQ(m.First, 100);
        EXPECT_EQ(m.Second, 208);
        EXPECT_EQ(m.Sender, Sample.get());
    }

    Receiver.Received.clear();
    // Five pixels from the left edge hits the box itself; the control is 200 wide and its text is
    // empty.
    QTest::mouseClick(frame->CBActive, Qt::LeftButton, Qt::NoModifier, QPoint(5, frame->CBActive->height() / 2));
    frame->SECount->SetIntValue(7);
    // FRParams has the general frame type, so its spin edit is found by class.
    frame->FRParams->findChild<TKolvexSpinEdit*>()->SetIntValue(9);
    EXPECT_TRUE(Sample->Active());
    EXPECT_EQ(Sample->SampleCount(), 7);
    EXPECT_EQ(Sample->Params()->GetPVInt32(TKClass_FrameSampleParams::PropDepth), 9);
    ProcessEvents();
    ASSERT_EQ(Receiver.Received.size(), 3);
    // The messages arrive in the order of the edits: check box, count, depth.
    EXPECT_EQ(Receiver.Received[0].Second, 201);
    EXPECT_EQ(Receiver.Received[1].Second, 202);
    EXPECT_EQ(Receiver.Received[2].Second, 203);
    // The sub-frame reports its own object.
    EXPECT_EQ(Receiver.Received[2].Sender, Sample->Params());
}

TEST_F(PropertyFrameTest, EditsWhileInSetupWriteAndPostNothing)
{
    auto frame = std::make_unique<TKFRM_FrameSample>(nullptr);
    frame->SetPropertyClassObject(Sample.get(), Handler.get());
    // From creation to the first SetupEdits the frame is in setup.
    EXPECT_TRUE(frame->InSetup());
    // Both values reach the controls only, and the SetupEdits below replaces them with the
    // object's own.
    frame->EDName->SetText(QStringLiteral("Typed early"));
    frame->SECount->SetIntValue(44);
    frame->SetupEdits();
    EXPECT_FALSE(frame->InSetup());
    EXPECT_EQ(Sample->Name(), QStringLiteral("Sample"));
    EXPECT_EQ(Sample->SampleCount(), 1);
    EXPECT_EQ(frame->EDName->Text(), QStringLiteral("Sample"));
    {
        TKFrameSetup setup(frame.get());
        {
            // Guards nest: the end of the inner one must not end the setup that the outer one
            // still holds.
            TKFrameSetup nested(frame.get());
        }
        EXPECT_TRUE(frame->InSetup());
        // The box now shows a tick while the object stays inactive, as the check after the block
        // expects.
        frame->CBActive->setChecked(true);
    }
    EXPECT_FALSE(frame->InSetup());
    EXPECT_FALSE(Sample->Active());
    ProcessEvents();
    EXPECT_TRUE(Receiver.Received.isEmpty());
}

TEST_F(PropertyFrameTest, WithoutPostPropertyChangeNothingIsPostedAndThePreviewStays)
{
    QWidget preview;
    preview.resize(50, 50);
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    // Lets the first paints of the new window pass before the counter is installed; they would
    // otherwise be counted.
    ProcessEvents();
    int paints = 0;
    struct TPaintCounter : QObject {
        int* Count;
        explicit TPaintCounter(int* count) : Count(count) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                ++*Count;
            // False lets the event go on, so the preview is painted normally and merely counted.
            return false;
        }
    } counter(&paints);
    preview.installEventFilter(&counter);
    Handler->SetClassEditPreview(&preview);

    auto frame = std::make_unique<TKFRM_FrameSample>(nullptr);
    frame->SetPropertyClassObject(Sample.get(), Handler.get());
    frame->SetupEdits();
    // Switches off the reports only; the count is still written to the object.
    frame->SetPostPropertyChange(false);
    frame->SECount->SetIntValue(3);
    ProcessEvents();
    EXPECT_EQ(Sample->SampleCount(), 3);
    EXPECT_TRUE(Receiver.Received.isEmpty());
    EXPECT_EQ(paints, 0);

    frame->SetPostPropertyChange(true);
    frame->SECount->SetIntValue(4);
    ProcessEvents();
    // One message, for the change to 4. The change to 3 made while posting was off is not sent
    // later.
    EXPECT_EQ(Receiver.Firsts(), QList<qintptr>{100});
    EXPECT_GT(paints, 0);
    // The preview is a local widget, so the handler has to forget it before the test returns.
    Handler->SetClassEditPreview(nullptr);
}

// Without a handler the object is still written. Messages and tree selection have nowhere to go,
// so these calls must pass without effect, and the frame does not count as shown disabled.
TEST_F(PropertyFrameTest, AFrameWithoutHandlerReportsNothing)
{
    auto frame = std::make_unique<TKFRM_FrameSample>(nullptr);
    frame->SetPropertyClassObject(Sample.get(), nullptr);
    frame->SetupEdits();
    frame->EDName->SetText(QStringLiteral("Alone"));
    frame->PostTVChangeMsg();
    frame->SelectTVNode(Sample->Params(), true);
    ProcessEvents();
    EXPECT_EQ(Sample->Name(), QStringLiteral("Alone"));
    EXPECT_TRUE(Receiver.Received.isEmpty());
    EXPECT_FALSE(frame->ShowDisabled());
}

// Any code but zero must leave the controls alone; 1 serves as the example. No property object is
// set, as the counting SetupEdits does not use one.
TEST_F(PropertyFrameTest, RefreshPropertyFrameDataRunsSetupEditsOnlyForZero)
{
    TKFRM_CountingFrame frame(nullptr);
    frame.RefreshPropertyFrameData(1);
    EXPECT_EQ(frame.Setups, 0);
    frame.RefreshPropertyFrameData(0);
    EXPECT_EQ(frame.Setups, 1);
}

TEST_F(PropertyFrameTest, CheckFrameValidAsksTheFrameAndItsSubFramesUnlessShownDisabled)
{
    auto frame = std::make_unique<TKFRM_FrameSample>(nullptr);
    frame->SetPropertyClassObject(Sample.get(), Handler.get());
    frame->SetupEdits();
    EXPECT_TRUE(frame->CheckFrameValid(false));

    // The sample itself is valid with its count of 1, so the false can come only from the
    // sub-frame's object.
    Sample->Params()->SetPVInt32(TKClass_FrameSampleParams::PropDepth, -1);
    EXPECT_FALSE(frame->CheckFrameValid(false));
    // Valid again, so that the next refusal is due to the count alone.
    Sample->Params()->SetPVInt32(TKClass_FrameSampleParams::PropDepth, 1);

    Sample->SetPVInt32(TKClass_FrameSample::PropCount, -5);
    TModalDialogDriver driver;
    // The answer has to be prepared first, because the message box blocks inside CheckFrameValid.
    driver.ExpectClick(QStringLiteral("OK"));
    EXPECT_FALSE(frame->CheckFrameValid(true));
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Title, QStringLiteral("Error"));
    EXPECT_EQ(driver.Records()[0].Text, QStringLiteral("The count must not be negative."));
    EXPECT_EQ(driver.Records()[0].Icon, QStringLiteral("error"));

    // The count is still -5. Shown disabled, the frame passes all the same, and no further box may
    // open.
    Handler->SetShowDisabled(true);
    EXPECT_TRUE(frame->CheckFrameValid(true));
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

TEST_F(PropertyFrameTest, CheckClassValidShowsTheObjectsMessageOnlyWhenAsked)
{
    auto frame = std::make_unique<TKFRM_FrameSampleItem>(nullptr);
    TK_Kolvex* item = Sample->Items()->CollectionItemClass(0);
    frame->SetPropertyClassObject(item, nullptr);
    frame->SetupEdits();
    EXPECT_TRUE(frame->CheckClassValid(true));
    // Written past the frame, whose edit still shows Sand. The refusal shows that validity is read
    // from the object and not from the control.
    item->SetPVString(TKClass_FrameSampleItem::PropName, QString());
    TModalDialogDriver driver;
    driver.ExpectClick(QStringLiteral("OK"));
    EXPECT_FALSE(frame->CheckClassValid(true));
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Text, QStringLiteral("The item needs a name."));
    // Without messages nothing is shown.
    EXPECT_FALSE(frame->CheckClassValid(false));
    // Still the one box from the call before.
    EXPECT_EQ(driver.Records().size(), 1);
}

TEST_F(PropertyFrameTest, CheckDuplicateNameRefusesASiblingsNameInAnyCaseAndRestoresTheOldOne)
{
    ShowObject(Sample.get());
    TK_Kolvex* clay = Sample->Items()->CollectionItemClass(1);
    // Selecting the item in the tree replaces the sample's frame with an item frame.
    ClickNode(clay);
    ProcessEvents();
    auto* frame = FirstFrameAs<TKFRM_FrameSampleItem>();
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->GetPropertyClassObject(), clay);
    Receiver.Received.clear();

    TModalDialogDriver driver;
    // Prepared before the focus moves, as the box opens while setFocus is still running.
    driver.ExpectClick(QStringLiteral("OK"));
    frame->EDName->setFocus();
    frame->EDName->selectAll();
    // Not stored yet, because this edit is checked only when editing finishes.
    QTest::keyClicks(frame->EDName, QStringLiteral("SAND"));
    // Leaving the edit checks the name.
    Tree->setFocus();
    ASSERT_EQ(driver.Records().size(), 1);
    // SAND collides with the sibling Sand, so case is ignored; the message quotes the name as
    // typed.
    EXPECT_EQ(driver.Records()[0].Text, QStringLiteral("The name 'SAND' is already in use."));
    EXPECT_EQ(driver.Records()[0].Title, QStringLiteral("Input control"));
    EXPECT_EQ(driver.Records()[0].Icon, QStringLiteral("error"));
    // Centred on the frame.
    EXPECT_LE(qAbs(driver.Records()[0].Geometry.center().x() - frame->GetCenterPos().x()), 2);
    EXPECT_LE(qAbs(driver.Records()[0].Geometry.center().y() - frame->GetCenterPos().y()), 2);
    EXPECT_EQ(clay->GetPVString(TKClass_FrameSampleItem::PropName), QStringLiteral("Clay"));
    EXPECT_EQ(frame->EDName->Text(), QStringLiteral("Clay"));
    ProcessEvents();
    // A refused name is no change, so the 208 of the item frame is not posted.
    EXPECT_TRUE(Receiver.Received.isEmpty());
}

TEST_F(PropertyFrameTest, CheckDuplicateNameStoresTrimmedNamesAndAcceptsBlanksWhenAllowed)
{
    TK_Kolvex* clay = Sample->Items()->CollectionItemClass(1);
    auto frame = std::make_unique<TKFRM_FrameSampleItem>(nullptr);
    frame->SetPropertyClassObject(clay, nullptr);
    frame->SetupEdits();
    frame->EDName->SetText(QStringLiteral("  Loam "));
    // The blanks at both ends are cut before storing: "  Loam " becomes "Loam".
    EXPECT_TRUE(frame->CheckDuplicateName(frame->EDName, TKClass_FrameSampleItem::PropName, false));
    EXPECT_EQ(clay->GetPVString(TKClass_FrameSampleItem::PropName), QStringLiteral("Loam"));

    // Two items with empty names are no duplicates when empty names are allowed.
    Sample->Items()->CollectionItemClass(0)->SetPVString(TKClass_FrameSampleItem::PropName, QString());
    // Three blanks are cut to nothing, the same name that item 0 has now. It passes because the
    // last argument is true.
    frame->EDName->SetText(QStringLiteral("   "));
    EXPECT_TRUE(frame->CheckDuplicateName(frame->EDName, TKClass_FrameSampleItem::PropName, true));
    EXPECT_EQ(clay->GetPVString(TKClass_FrameSampleItem::PropName), QString());
}

TEST_F(PropertyFrameTest, HighlightPropertiesMarksTaggedControlsAndSkipsUntaggedSubFrames)
{
    auto frame = std::make_unique<TKFRM_FrameSample>(nullptr);
    frame->SetPropertyClassObject(Sample.get(), nullptr);
    frame->SetupEdits();
    // A control inside the untagged sub-frame carries the tag 3 as well.
    auto* inner = new TKolvexCheckBox(frame->FRParams->FramePanel());
    SetTag(inner, TKClass_FrameSample::PropCount);
    auto* boxed = new TKolvexGroupBox(frame->FramePanel());
    auto* inBox = new TKolvexCheckBox(boxed);
    SetTag(inBox, TKClass_FrameSample::PropActive);
    // Taken before any highlighting, as the colour to compare with.
    const QColor normal = frame->CBActive->FontColor();

    TStringList none;
    // An empty list marks nothing.
    frame->HighlightProperties(none);
    EXPECT_EQ(frame->CBActive->FontColor(), normal);

    TStringList list;
    // The entries are property numbers as text: 2 is PropActive and 3 is PropCount.
    list.Add(QStringLiteral("2"));
    list.Add(QStringLiteral("3"));
    frame->HighlightProperties(list);
    EXPECT_EQ(frame->CBActive->FontColor(), QColor(Qt::red));
    EXPECT_EQ(inBox->FontColor(), QColor(Qt::red));   // group boxes are passed through
    EXPECT_EQ(frame->SECount->palette().color(QPalette::Text), QColor(Qt::red));
    // Its tag 3 is in the list, but the sub-frame around it has the tag 0 and is not entered. The
    // name edit stays normal because its number 1 is not listed.
    EXPECT_NE(inner->FontColor(), QColor(Qt::red));
    EXPECT_NE(frame->EDName->palette().color(QPalette::Text), QColor(Qt::red));

    // A tagged sub-frame highlights its own controls.
    SetTag(frame->FRParams, 3);
    frame->HighlightProperties(list);
    EXPECT_EQ(inner->FontColor(), QColor(Qt::red));
}

TEST_F(PropertyFrameTest, EditModeSwitchesInputsOfTheFrameAndItsSubFramesAndEditControls)
{
    // Stands for a control that handles edit mode itself. It keeps the calls in order, so that a
    // missing or repeated one shows.
    struct TEditControl : QWidget, IKolvexFrameEditControl {
        using QWidget::QWidget;
        void SetFrameEditMode(bool EditMode) override { Modes.append(EditMode); }
        void CancelDataEdit() override { ++Cancels; }
        QList<bool> Modes;
        int Cancels = 0;
    };
    auto frame = std::make_unique<TKFRM_FrameSample>(nullptr);
    // Put inside a panel, so the frame has to search below its direct children to reach it.
    auto* grid = new TEditControl(new TKolvexPanel(frame->FramePanel()));
    auto* label = new TKolvexLabel(frame->FramePanel());
    frame->SetFrameEditMode(false);
    EXPECT_FALSE(frame->EDName->isEnabled());
    EXPECT_FALSE(frame->CBActive->isEnabled());
    EXPECT_FALSE(frame->SECount->isEnabled());
    EXPECT_FALSE(frame->FRParams->findChild<TKolvexSpinEdit*>()->isEnabled());
    // A label takes no input and stays enabled.
    EXPECT_TRUE(label->isEnabled());
    EXPECT_EQ(grid->Modes, QList<bool>{false});
    frame->SetFrameEditMode(true);
    EXPECT_TRUE(frame->EDName->isEnabled());
    // Each switch reached the control exactly once.
    EXPECT_EQ(grid->Modes, (QList<bool>{false, true}));
    frame->CancelFrameEditMode();
    EXPECT_EQ(grid->Cancels, 1);
}

TEST_F(PropertyFrameTest, LayoutHelpersWorkOnTheFramePanel)
{
    auto frame = std::make_unique<TKFRM_FrameSample>(nullptr);
    // The width given to SetDesignSize in the frame's constructor.
    EXPECT_EQ(frame->DesignWidth(), 320);
    EXPECT_EQ(frame->FindFramePanel(), frame->FramePanel());
    frame->FramePanel()->resize(320, 180);
    // The frame takes its height from the panel, here 180 in place of the designed 150.
    frame->SetDisplayRect();
    EXPECT_EQ(frame->height(), 180);
    EXPECT_EQ(frame->FramePanel()->geometry(), QRect(0, 0, 320, 180));

    // Narrower than the design: the sub-frames first, then the frame itself.
    frame->SetNewWidth(250);
    EXPECT_EQ(frame->width(), 250);
    EXPECT_EQ(frame->FRParams->width(), 250);
    EXPECT_EQ(frame->FramePanel()->width(), 250);
    frame->SetNewWidth(400);
    EXPECT_EQ(frame->width(), 400);
    EXPECT_EQ(frame->FRParams->width(), 400);

    // FindPanel: depth-first, below the first of several components.
    auto* first = new QWidget(frame->FramePanel());
    // This panel lies three levels below the frame panel, inside the first component. The one
    // named later lies only two levels down, but in the second component.
    auto* deep = new TKolvexPanel(new TKolvexGroupBox(first));
    deep->setObjectName(QStringLiteral("PNDeep"));
    auto* later = new TKolvexPanel(new QWidget(frame->FramePanel()));
    later->setObjectName(QStringLiteral("PNDeep"));
    // The first component is searched to the bottom before the second is looked at, so the deeper
    // panel wins.
    EXPECT_EQ(frame->FindPanel(QStringLiteral("PNDeep")), deep);
    // A panel of the name at a higher level wins over deeper ones.
    auto* upper = new TKolvexPanel(frame->FramePanel());
    upper->setObjectName(QStringLiteral("PNDeep"));
    // Direct children are compared before the search goes down, so this panel wins although it was
    // added last.
    EXPECT_EQ(frame->FindPanel(QStringLiteral("PNDeep")), upper);
    EXPECT_EQ(frame->FindPanel(QStringLiteral("PNMissing")), nullptr);
    // The lower edge in the parent's coordinates, where a following frame can start.
    EXPECT_EQ(frame->BottomEnd(), frame->y() + frame->height());
}

TEST_F(PropertyFrameTest, MakeSubPropertyFrameTakesTheHostsFramePanelWidth)
{
    auto host = std::make_unique<TKFRM_FrameSample>(nullptr);
    // The host is 500 wide and its panel 330, so the width of the new frame tells which of the two
    // was used.
    host->resize(500, host->height());
    host->FramePanel()->resize(330, host->FramePanel()->height());
    TK3PropertyFrame* sub = MakeSubPropertyFrameOf(FrameClassOf<TKFRM_FrameSampleParams>(), host.get(), host.get(),
                                                   QStringLiteral("Sub"), 4, 7);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->objectName(), QStringLiteral("Sub"));
    EXPECT_EQ(sub->parentWidget(), host.get());
    EXPECT_EQ(sub->pos(), QPoint(4, 7));
    EXPECT_EQ(sub->width(), 330);
    // The height comes from the sub-frame's own design size of 40.
    EXPECT_EQ(sub->height(), 40);
    EXPECT_EQ(sub->ParentPropertyFrame(), host.get());

    // A plain widget has no frame panel, so its own width of 210 counts, and the new frame gets no
    // parent frame.
    QWidget plain;
    plain.resize(210, 100);
    TK3PropertyFrame* inPlain = MakeSubPropertyFrame(FrameClassOf<TKFRM_FrameSampleParams>(), &plain,
                                                     QStringLiteral("P"), 0, 0);
    EXPECT_EQ(inPlain->width(), 210);
    EXPECT_EQ(inPlain->ParentPropertyFrame(), nullptr);
    // The frame class objects follow the C++ inheritance and carry the class name as text.
    EXPECT_TRUE(FrameClassOf<TKFRM_FrameSampleDialog>()->InheritsFrom(FrameClassOf<TKFRM_FrameSample>()));
    EXPECT_EQ(FrameClassOf<TKFRM_FrameSample>()->ClassName(), QStringLiteral("TKFRM_FrameSample"));
}

TEST_F(PropertyFrameTest, SelectTVNodeSelectsThroughAPostedMessageToTheFrame)
{
    ShowObject(Sample.get());
    auto* frame = FirstFrameAs<TKFRM_FrameSample>();
    ASSERT_NE(frame, nullptr);
    Receiver.Received.clear();

    // Without a selected list item nothing happens.
    TKolvexListView list;
    // The row carries the parameters as its object, which is the node to go to. Adding it does not
    // select it.
    list.AddObject(QStringLiteral("Parameters"), Sample->Params());
    frame->SelectTVNode(&list, false);
    EXPECT_EQ(Handler->GoToThisNode, nullptr);

    list.SelectItem(list.Item(0), false);
    frame->SelectTVNode(&list, true);
    // The target waits in the handler until the posted message arrives, and is cleared once the
    // selection is made.
    EXPECT_EQ(Handler->GoToThisNode, Sample->Params());
    EXPECT_EQ(Handler->GetSelectedKolvexClass(), Sample.get());   // not yet
    ProcessEvents();
    EXPECT_EQ(Handler->GetSelectedKolvexClass(), Sample->Params());
    EXPECT_EQ(Handler->GoToThisNode, nullptr);
    // The node change (101) and the double click (102).
    EXPECT_EQ(Receiver.Firsts(), (QList<qintptr>{101, 102}));
}

TEST_F(PropertyFrameTest, AFrameDestroyedBeforeItsSelectMessageArrivesSelectsNothing)
{
    ShowObject(Sample.get());
    auto* frame = FirstFrameAs<TKFRM_FrameSample>();
    frame->SelectTVNode(Sample->Params(), false);
    // Destroys the frame while its message is still queued. Qt drops events posted to a deleted
    // object, so the selection stays on the sample.
    Handler->ClearFrames();
    ProcessEvents();
    EXPECT_EQ(Handler->GetSelectedKolvexClass(), Sample.get());
}

TEST_F(PropertyFrameTest, TabOnTheFrameItselfIsSwallowed)
{
    ShowObject(Sample.get());
    auto* frame = FirstFrameAs<TKFRM_FrameSample>();
    // Lets the frame take the focus itself, which the test needs before it can send the key there.
    frame->setFocusPolicy(Qt::StrongFocus);
    frame->setFocus();
    ASSERT_TRUE(frame->hasFocus());
    QTest::keyClick(frame, Qt::Key_Tab);
    EXPECT_TRUE(frame->hasFocus());
    frame->EDName->setFocus();
    // In a control of the frame the key works as usual and moves the focus on.
    QTest::keyClick(frame->EDName, Qt::Key_Tab);
    EXPECT_FALSE(frame->EDName->hasFocus());
}

TEST_F(PropertyFrameTest, SetTableListEntryShowsTheTextAndItsImage)
{
    auto frame = std::make_unique<TKFRM_FrameSample>(nullptr);
    // Declared after the frame, so both are destroyed before it; otherwise the frame, as their
    // parent, would try to delete objects on the stack.
    TKolvexBtnEdit edit(frame.get());
    TKolvexImage legend(frame.get());
    // The part before the tab is the image number, here 4, and the part after it is the text,
    // which also becomes the tooltip.
    frame->SetTableListEntry(QStringLiteral("4\tBoreholes"), &edit, &legend);
    EXPECT_EQ(edit.Text(), QStringLiteral("Boreholes"));
    EXPECT_EQ(edit.toolTip(), QStringLiteral("Boreholes"));
    EXPECT_FALSE(legend.pixmap().isNull());
    // Without a tab the whole string is the text and there is no image number.
    frame->SetTableListEntry(QStringLiteral("no tab"), &edit, &legend);
    EXPECT_EQ(edit.Text(), QStringLiteral("no tab"));
    // The image that cannot be drawn falls back to image 0.
    EXPECT_FALSE(legend.pixmap().isNull());
}

} // namespace
} // namespace TK3PropertyFrame_test
