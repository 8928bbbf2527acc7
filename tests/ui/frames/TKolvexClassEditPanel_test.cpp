/*
 * Checks the properties dialog and the edit panel inside it on sample objects. The dialog tests
 * call EditPropertiesDialog, which blocks, so each one first gives a TModalDialogDriver a callback
 * that works on the open dialog, copies what it sees into local variables and closes it; the
 * comparisons follow after the return. Edits go straight into the object, so the tests look at the
 * object itself to see whether they were kept or undone. The panel tests place a
 * TKolvexClassEditPanel in a plain window and connect an object to it by hand.
 */
#include "ui/frames/TKolvexClassEditPanel.h"

#include "core/messages/MessageText.h"
#include "tests/ui/frames/TK3PropertyFrame_fixture.h"
#include "ui/forms/KolvexMsgBox.h"

#include <QtGui/QPainter>
#include <QtTest/QTest>

namespace TKolvexClassEditPanel_test {
namespace {

// The sample with a help topic.
class TKClass_FrameSampleHelp : public TKClass_FrameSample {
    TK_DECLARE_CLASS(TKClass_FrameSampleHelp, TKClass_FrameSample)
protected:
    TKClass_FrameSampleHelp() = default;
    // The help id makes the dialog show its Help button. The plain sample has none, and the button
    // stays hidden for it.
    void InitHelpClassID() override { FHelpClassID = 77; }
};

// A sample with a preview that records its drawing.
class TKClass_FrameSamplePreview : public TKClass_FrameSample {
    TK_DECLARE_CLASS(TKClass_FrameSamplePreview, TKClass_FrameSample)
public:
    // Answering true makes the panel show its preview area, which is hidden for the plain sample.
    bool HasClassEditPreview() const override { return true; }
    // Counts the calls and keeps the arguments of the last one. The red square covers only the
    // pixels 0 to 3 in the top left corner, so the rest of the picture shows the background the
    // panel painted beforehand.
    void DrawClassEditPreview(QPainter* drawDC, const QRect& destinationRectangle,
                              TTK_ClassPreviewOptions classPreviewOptions) override
    {
        ++Draws;
        Options = classPreviewOptions;
        Rect = destinationRectangle;
        drawDC->fillRect(QRect(0, 0, 4, 4), Qt::red);
    }
    // Checked only for being above zero, since a widget may be painted more than once.
    int Draws = 0;
    TTK_ClassPreviewOptions Options;
    QRect Rect;

protected:
    TKClass_FrameSamplePreview() = default;
};

// Adds the message texts and frame classes that the dialog needs to the sample fixture. Sample,
// the object edited in most tests, comes from the base class.
class PropertiesDialogTest : public FrameSampleTest {
protected:
    void SetUp() override
    {
        FrameSampleTest::SetUp();
        // The tests find buttons and compare messages by their literal text, so the texts behind
        // these ids are set here.
        RegisterFallbackMessageText(1374, QStringLiteral("Save"));
        RegisterFallbackMessageText(1642, QStringLiteral("No syntax errors found."));
        RegisterFallbackMessageText(2494, QStringLiteral("Properties"));
        RegisterFallbackMessageText(2730, QStringLiteral("Close"));
        RegisterFallbackMessageText(8318, QStringLiteral("Do you really want to discard the changes and abort?"));
    }
    void RegisterFrames() override
    {
        FrameSampleTest::RegisterFrames();
        // Both derived samples are edited with the same frame as the plain one, which is why
        // SampleFrame can expect a TKFRM_FrameSample.
        for (TK_KolvexClass cls : {TK_KolvexClass::Of<TKClass_FrameSampleHelp>(),
                                   TK_KolvexClass::Of<TKClass_FrameSamplePreview>()})
            FrameClassRegistry()->RegisterClass(cls, FrameClassOf<TKFRM_FrameSample>());
    }

    bool Edit(TK_Kolvex* object, TPropertyEditOptions options, const QString& caption = QString())
    {
        // Selects no particular object first and leaves both dialog sizes and the tree width at
        // -1, meaning unspecified. ObjectToSelectFirst calls the function directly to give real
        // values.
        return EditPropertiesDialog(object, caption, nullptr, QPoint(200, 200), ewpt_TopLeft, options, -1, -1, -1);
    }
};

// Finds a child by its object name, hidden ones included. It uses EXPECT because ASSERT cannot be
// used in a function that returns a value, so after a failure the caller receives null.
template <class T>
T* Child(QWidget* dialog, const char* name)
{
    T* child = dialog->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Takes the first of the active frames, and gives null when there is none or it has another type.
// Callers therefore check the result before they touch its controls.
TKFRM_FrameSample* SampleFrame(QWidget* dialog)
{
    auto* panel = Child<TKolvexClassEditPanel>(dialog, "ClassEditPanel");
    const QList<TK3PropertyFrame*> frames = panel->FrameHandler()->ActiveFrames();
    return frames.isEmpty() ? nullptr : dynamic_cast<TKFRM_FrameSample*>(frames.first());
}

// Clicks the button with a driver of its own for the message boxes it opens; returns
// "title|text|icon|buttons|default" of each.
QStringList ClickWithMessages(QWidget* dialog, const QString& caption, const QStringList& answers)
{
    // A second driver, nested in the callback of the outer one, answers the boxes that the click
    // opens. The click returns only after they are closed, so the records are complete by then.
    TModalDialogDriver inner;
    // The answers are queued in the order in which the boxes appear. An empty list means that no
    // box may open at all.
    for (const QString& answer : answers)
        inner.ExpectClick(answer);
    EXPECT_TRUE(TModalDialogDriver::ClickButton(dialog, caption)) << caption.toStdString();
    QStringList out;
    for (const TModalDialogRecord& r : inner.Records())
        out << r.Title + u'|' + r.Text + u'|' + r.Icon + u'|' + r.Buttons.join(u',') + u'|' + r.DefaultButton;
    EXPECT_TRUE(inner.Unexpected().isEmpty());
    return out;
}

TEST_F(PropertiesDialogTest, OptionsDecideButtonsCaptionsAndHelpPlace)
{
    struct TCase {
        const char* Name;
        TPropertyEditOptions Options;
        bool WithHelp;
        QStringList Buttons;   // visible, in creation order (OK, Cancel, Help)
        bool HelpAtOK;
        bool TopPanel;
    };
    const QString ok = QStringLiteral("OK");
    const QString cancel = QStringLiteral("Cancel");
    const QString close = QStringLiteral("Close");
    const QString help = QStringLiteral("&Help");
    // ShowDisabled and EditWithoutBackup leave only Close and Help, and Help then moves to the
    // place of OK. Adding trpop_QuickSettings to ShowDisabled brings OK and Cancel back, and Help
    // returns to its own place.
    const TCase cases[] = {
        {"no help id", {}, false, {ok, cancel}, false, true},
        {"with help id", {}, true, {ok, cancel, help}, false, true},
        {"show disabled", tprop_ShowDisabled, true, {close, help}, true, true},
        {"show disabled, quick settings", tprop_ShowDisabled | trpop_QuickSettings, true, {ok, cancel, help}, false,
         true},
        {"save button", tprop_ShowSaveButton, true, {QStringLiteral("Save"), cancel, help}, false, true},
        {"edit without backup", trpop_EditWithoutBackup, true, {close, help}, true, true},
        {"top panel removed", trpop_RemoveTopPanel, false, {ok, cancel}, false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Both branches are converted to the owner of the base type, because the conditional
        // operator needs one common type.
        TKOwned<TK_Kolvex> object = c.WithHelp ? TKOwned<TK_Kolvex>(TK_Kolvex::CreateRoot<TKClass_FrameSampleHelp>())
                                               : TKOwned<TK_Kolvex>(TK_Kolvex::CreateRoot<TKClass_FrameSample>());
        TModalDialogDriver driver;
        // The two start values differ, so positions that were never read cannot pass as Help
        // standing at the place of OK.
        int helpX = -1;
        int okX = -2;
        bool topPanel = false;
        QString label;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
            helpX = Child<QWidget>(dialog, "ButtonHelp")->x();
            okX = Child<QWidget>(dialog, "ButtonOK")->x();
            topPanel = Child<QWidget>(dialog, "TopPanel")->isVisible();
            label = Child<TKolvexLabel>(dialog, "LBProps")->text();
            // Depending on the options the dialog offers Close or Cancel. Either way the call
            // returns false, which is expected for every case.
            TModalDialogDriver::ClickButton(dialog, record.Buttons.contains(close) ? close : cancel);
        });
        EXPECT_FALSE(Edit(object.get(), c.Options));
        // Stops the test here when no dialog was recorded, as the next line takes the first
        // record.
        ASSERT_EQ(driver.Records().size(), 1);
        const TModalDialogRecord& record = driver.Records()[0];
        EXPECT_EQ(record.Buttons, c.Buttons);
        EXPECT_EQ(record.Title, u"Sample");
        EXPECT_EQ(helpX == okX, c.HelpAtOK);
        EXPECT_EQ(topPanel, c.TopPanel);
        EXPECT_EQ(label, u"Properties:");
        // Checked only where OK is expected; the cases that start with Close or Save make no
        // statement about the default button.
        if (c.Buttons.first() == ok) {
            EXPECT_EQ(record.DefaultButton, ok);
        }
    }
}

TEST_F(PropertiesDialogTest, EditsInPlaceAndCancelRestoresTheBackup)
{
    // A copy taken before the dialog serves as the reference for the comparison of the whole
    // object after Cancel.
    TKOwned<TK_Kolvex> before = Sample->CreateCopy();
    TModalDialogDriver driver;
    QString nameWhileOpen;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        TKFRM_FrameSample* frame = SampleFrame(dialog);
        ASSERT_NE(frame, nullptr);
        // Without the selection the typed text would be added to the existing name instead of
        // replacing it.
        frame->EDName->selectAll();
        QTest::keyClicks(frame->EDName, QStringLiteral("Borehole"));
        frame->CBActive->click();
        frame->SECount->setText(QStringLiteral("9"));
        // A value in the nested parameter frame is changed as well, so the restore has to reach
        // further than the top-level properties.
        frame->FRParams->findChild<TKolvexSpinEdit*>()->setText(QStringLiteral("12"));
        // Read while the dialog is still open: the object already has the new name, so Cancel has
        // something to undo.
        nameWhileOpen = Sample->Name();
        TModalDialogDriver::ClickButton(dialog, QStringLiteral("Cancel"));
    });
    EXPECT_FALSE(Edit(Sample.get(), {}, QStringLiteral("Edit sample")));
    EXPECT_EQ(driver.Records()[0].Title, u"Edit sample");
    EXPECT_EQ(nameWhileOpen, u"Borehole");
    EXPECT_TRUE(Sample->Compare_ClassIdenticalWith(before.get()));
    EXPECT_EQ(Sample->Name(), u"Sample");
}

TEST_F(PropertiesDialogTest, OKAndCloseWithoutBackupKeepTheEdits)
{
    for (bool withoutBackup : {false, true}) {
        SCOPED_TRACE(withoutBackup ? "edit without backup, Close" : "OK");
        // The first pass leaves "Well" in the object, so the name is set back before the second
        // pass. Otherwise its check would pass without any edit.
        Sample->SetPVString(TKClass_FrameSample::PropName, QStringLiteral("Sample"));
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            TKFRM_FrameSample* frame = SampleFrame(dialog);
            ASSERT_NE(frame, nullptr);
            frame->EDName->selectAll();
            QTest::keyClicks(frame->EDName, QStringLiteral("Well"));
            TModalDialogDriver::ClickButton(dialog, withoutBackup ? QStringLiteral("Close") : QStringLiteral("OK"));
        });
        // Close returns false although the edits stay in the object. With trpop_EditWithoutBackup
        // a false result therefore does not mean that nothing was changed.
        EXPECT_EQ(Edit(Sample.get(), withoutBackup ? TPropertyEditOptions(trpop_EditWithoutBackup) : TPropertyEditOptions()),
                  !withoutBackup);
        EXPECT_EQ(Sample->Name(), u"Well");
    }
}

TEST_F(PropertiesDialogTest, ConfirmAbortAsksOnlyWhenTheObjectChanged)
{
    {
        SCOPED_TRACE("unchanged");
        TModalDialogDriver driver;
        QStringList asked;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            // No answers are queued, as Cancel on an unchanged object must close the dialog
            // without a question.
            asked = ClickWithMessages(dialog, QStringLiteral("Cancel"), {});
        });
        EXPECT_FALSE(Edit(Sample.get(), trpop_ConfirmAbort));
        EXPECT_TRUE(asked.isEmpty());
    }
    {
        SCOPED_TRACE("changed");
        TKOwned<TK_Kolvex> before = Sample->CreateCopy();
        TModalDialogDriver driver;
        QStringList first;
        QStringList second;
        bool openAfterNo = false;
        QString nameAfterNo;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            TKFRM_FrameSample* frame = SampleFrame(dialog);
            ASSERT_NE(frame, nullptr);
            frame->SECount->setText(QStringLiteral("4"));
            // No returns to the open dialog and keeps the entered 4. The second Cancel asks again,
            // and only Yes closes the dialog and restores the object.
            first = ClickWithMessages(dialog, QStringLiteral("Cancel"), {QStringLiteral("&No")});
            openAfterNo = dialog->isVisible();
            // Holds the text of the count field, in spite of the variable's name.
            nameAfterNo = frame->SECount->text();
            second = ClickWithMessages(dialog, QStringLiteral("Cancel"), {QStringLiteral("&Yes")});
        });
        EXPECT_FALSE(Edit(Sample.get(), trpop_ConfirmAbort));
        // Follows the order title, text, icon, buttons and default button from ClickWithMessages.
        // Yes is the default answer.
        const QString question = QStringLiteral("Confirmation|Do you really want to discard the changes and abort?|"
                                                "question|&Yes,&No|&Yes");
        EXPECT_EQ(first, QStringList{question});
        EXPECT_TRUE(openAfterNo);
        EXPECT_EQ(nameAfterNo, u"4");
        EXPECT_EQ(second, QStringList{question});
        EXPECT_TRUE(Sample->Compare_ClassIdenticalWith(before.get()));
    }
}

TEST_F(PropertiesDialogTest, CheckValidOKOnlyLetsTheUserMoveButOKRefuses)
{
    TModalDialogDriver driver;
    bool movedToParams = false;
    bool rootSelectedAfterOK = false;
    QStringList messages;
    bool openAfterOK = false;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* panel = Child<TKolvexClassEditPanel>(dialog, "ClassEditPanel");
        TKFRM_FrameSample* frame = SampleFrame(dialog);
        ASSERT_NE(frame, nullptr);
        // A negative count is invalid. With trpop_CheckValidOKOnly this must not hold the user
        // back when another node is chosen, only when OK is pressed.
        frame->SECount->setText(QStringLiteral("-3"));
        // Another node, by a click on it.
        TKolvexTreeNode* node = TKolvexTreeNode::FromHandle(Sample->Params()->TreeNodeUI());
        ASSERT_NE(node, nullptr);
        const QRect rect = panel->PropertyTV->visualItemRect(node);
        // A real mouse click takes the same way as the user, including any check made on leaving
        // the node. Setting the selection in code could pass that by.
        QTest::mouseClick(panel->PropertyTV->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(rect.left() + 10, rect.center().y()));
        movedToParams = panel->FrameHandler()->GetSelectedKolvexClass() == Sample->Params();
        // The first OK is the button of the dialog, the one in the list answers the error box it
        // brings up.
        messages = ClickWithMessages(dialog, QStringLiteral("OK"), {QStringLiteral("OK")});
        openAfterOK = dialog->isVisible();
        // The selection was on Params before. The refused OK moves it back to the sample, the
        // object with the invalid count.
        rootSelectedAfterOK = panel->FrameHandler()->GetSelectedKolvexClass() == Sample.get();
        TModalDialogDriver::ClickButton(dialog, QStringLiteral("Cancel"));
    });
    EXPECT_FALSE(Edit(Sample.get(), trpop_CheckValidOKOnly));
    EXPECT_TRUE(movedToParams);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Input control|The count must not be negative.|error|OK|OK")});
    EXPECT_TRUE(openAfterOK);
    EXPECT_TRUE(rootSelectedAfterOK);
    // The rejected -3 does not survive the Cancel.
    EXPECT_EQ(Sample->SampleCount(), 1);
}

TEST_F(PropertiesDialogTest, ObjectToSelectFirst)
{
    TModalDialogDriver driver;
    bool paramsSelected = false;
    QSize size;
    int treeWidth = 0;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* panel = Child<TKolvexClassEditPanel>(dialog, "ClassEditPanel");
        paramsSelected = panel->FrameHandler()->GetSelectedKolvexClass() == Sample->Params();
        size = dialog->size();
        treeWidth = panel->PropertyPanel->width();
        TModalDialogDriver::ClickButton(dialog, QStringLiteral("OK"));
    });
    // Here Params is the object to select first, in place of the root. The last three numbers are
    // the width and height of the dialog and the width of the tree, as the checks below show.
    EXPECT_TRUE(EditPropertiesDialog(Sample.get(), QString(), Sample->Params(), QPoint(100, 100), ewpt_TopLeft, {},
                                     500, 400, 200));
    EXPECT_TRUE(paramsSelected);
    EXPECT_EQ(size, QSize(500, 400));
    EXPECT_EQ(treeWidth, 200);
}

// --- The panel on its own

class ClassEditPanelTest : public PropertiesDialogTest {
protected:
    void SetUp() override
    {
        PropertiesDialogTest::SetUp();
        Window = std::make_unique<QWidget>();
        Window->setGeometry(40, 40, 700, 480);
        // The window owns the panel as its Qt parent, so Panel is a plain pointer that must not be
        // used once Window has been reset.
        Panel = new TKolvexClassEditPanel(Window.get());
        Panel->setGeometry(Window->rect());
        // Done once here, before any test connects an object with InitClassConnection.
        Panel->InitLink(nullptr, 0, true);
        Window->show();
        // The tests ask for visibility, positions and painted pixels, so the window has to be on
        // the screen before they start.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    }
    void TearDown() override
    {
        // The window goes first, together with the panel, and pending events are handled before
        // the base fixture is torn down.
        Window.reset();
        ProcessEvents();
        PropertiesDialogTest::TearDown();
    }

    // CheckSyntax shows a box in both cases, with the error or with the message that none was
    // found, so one OK is always queued. Each entry has three parts, title, text and icon, fewer
    // than in ClickWithMessages.
    QStringList CheckSyntaxMessages()
    {
        TModalDialogDriver driver;
        driver.ExpectClick(QStringLiteral("OK"));
        Panel->CheckSyntax();
        QStringList out;
        for (const TModalDialogRecord& r : driver.Records())
            out << r.Title + u'|' + r.Text + u'|' + r.Icon;
        return out;
    }

    std::unique_ptr<QWidget> Window;
    TKolvexClassEditPanel* Panel = nullptr;
};

TEST_F(ClassEditPanelTest, CheckSyntaxReportsOrSelectsTheInvalidNode)
{
    Panel->InitClassConnection(Sample.get());
    // After this call with no node given, the root object is the selected one, which is the
    // starting point for the check.
    Panel->CheckExpandNode(nullptr);
    EXPECT_EQ(Panel->FrameHandler()->GetSelectedKolvexClass(), Sample.get());
    EXPECT_EQ(CheckSyntaxMessages(), QStringList{QStringLiteral("Input control|No syntax errors found.|information")});

    // An item without a name, below the node shown: its node is selected.
    TK_Kolvex* item = ObjectAs<TK_Kolvex>(Sample->Items()->At(1));
    item->SetPVString(TKClass_FrameSampleItem::PropName, QString());
    EXPECT_EQ(CheckSyntaxMessages(), QStringList{QStringLiteral("Input control|The item needs a name.|error")});
    // The selection moved from the root to the faulty item, so the user lands where the name has
    // to be entered.
    EXPECT_EQ(Panel->FrameHandler()->GetSelectedKolvexClass(), item);
    Panel->ClearClassConnection();
    EXPECT_EQ(Panel->FrameHandler()->PropertyObject(), nullptr);
}

TEST_F(ClassEditPanelTest, LayoutOfTreeSplitterFramesAndPreview)
{
    Panel->InitClassConnection(Sample.get());
    EXPECT_EQ(Panel->PropertyPanel->width(), 290);
    // The positions add up: the tree is 290 wide, a gap of 5 puts the splitter at 295, and its
    // width of 3 puts the frames at 298.
    EXPECT_EQ(Panel->Splitter->x(), 295);
    EXPECT_EQ(Panel->Splitter->width(), 3);
    EXPECT_EQ(Panel->FramePanel->x(), 298);
    EXPECT_FALSE(Panel->PreviewVisible());
    // Dragging the splitter stops at the minimum width.
    Panel->MoveSplitter(-500);
    EXPECT_EQ(Panel->PropertyPanel->width(), TKolvexClassEditPanel::MinPanelSize);
    // Hiding the tree hides the splitter with it, and the frames take the whole panel.
    Panel->SetClassTreeVisible(false);
    EXPECT_FALSE(Panel->PropertyPanel->isVisible());
    EXPECT_FALSE(Panel->Splitter->isVisible());
    EXPECT_EQ(Panel->FramePanel->geometry(), Panel->rect());
    Panel->SetClassTreeVisible(true);
    // The height is set before the switch to the vertical layout, where the tree lies on top over
    // the full 700 of the window. The same gap of 5 puts the splitter at 185.
    Panel->SetPropertyPanelHeight(180);
    Panel->AlignVertical();
    EXPECT_EQ(Panel->PropertyPanel->geometry(), QRect(0, 0, 700, 180));
    EXPECT_EQ(Panel->Splitter->y(), 185);
    const QRect box = Panel->FrameBoxScreenRectangle();
    EXPECT_EQ(box.topLeft(), Panel->FrameBox->viewport()->mapToGlobal(QPoint(0, 0)));
}

TEST_F(ClassEditPanelTest, PreviewPaintsWhiteAndLetsTheObjectDraw)
{
    TKOwned<TKClass_FrameSamplePreview> object = TK_Kolvex::CreateRoot<TKClass_FrameSamplePreview>();
    Panel->InitClassConnection(object.get());
    EXPECT_TRUE(Panel->PreviewVisible());
    // The preview takes half the height of the tree panel, rounded down by the integer division.
    EXPECT_EQ(Panel->PreviewPanel->height(), Panel->PropertyPanel->height() / 2);
    EXPECT_EQ(Panel->FrameHandler()->ClassEditPreview(), Panel->PreviewBox);
    // grab paints the box into a picture at once, so the drawing is certain to have happened
    // before the next checks.
    const QImage picture = Panel->PreviewBox->grab().toImage();
    EXPECT_GT(object->Draws, 0);
    EXPECT_EQ(object->Options, TTK_ClassPreviewOptions(tkcpro_EditPreview));
    EXPECT_EQ(object->Rect, Panel->PreviewBox->rect());
    // The pixel at (1, 1) lies inside the red square of the object. The one near the opposite
    // corner was not drawn by the object and must show the white ground.
    EXPECT_EQ(QColor(picture.pixel(1, 1)), QColor(Qt::red));
    EXPECT_EQ(QColor(picture.pixel(picture.width() - 2, picture.height() - 2)), QColor(Qt::white));
    // The object is local and ends with the test body, before TearDown removes the panel, so the
    // panel has to let go of it here.
    Panel->ClearClassConnection();
}

} // namespace
} // namespace TKolvexClassEditPanel_test
