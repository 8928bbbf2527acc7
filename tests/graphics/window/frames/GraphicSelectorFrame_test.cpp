// The selector frame of graphic documents, opened through the frame handler for a selector that
// lies inside a graphic element and driven as a user would: the model afterwards, the change
// codes, the table hidden under a report source without measurement data, and the condition,
// default-value and dictionary dialogs.
#include "graphics/window/frames/FRM_GraphicSelector.h"
#include "graphics/window/frames/GraphicsPageFrames.h"

#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "queries/object/TK_Selector.h"
#include "tests/graphics/window/frames/EditorFrames_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexGeneralDialogs.h"
#include "ui/frames/KolvexFrameRegistration.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace GraphicSelectorFrame_test {
namespace {

using namespace Qt::Literals::StringLiterals;
using Codes = QList<qintptr>;

// A report data source that holds selectors and reads no measurement data.
class TReportSourceProbe : public TK_Kolvex, public IKolvexSelectorReportSource {
    // Tests create it below First with CreateChild and make it the owner of a second selector.
    TK_DECLARE_CLASS(TReportSourceProbe, TK_Kolvex)
public:
    // False is the answer under which the frame drops its table row for a selector owned by this
    // object.
    bool HasMessReportDesc() const override { return false; }

protected:
    TReportSourceProbe() = default;
};

// Gives each test one named selector below First, with a table and a condition without parameter,
// plus helpers that act on the controls with mouse and keyboard events.
class GraphicSelectorFrameTest : public EditorFramesTest {
protected:
    // Adds the graphics page frames to those the base class starts, because the frame lookup and
    // Open need the selector frame to be registered.
    void StartFrames() override
    {
        EditorFramesTest::StartFrames();
        RegisterGraphicsPageFrames();
    }
    void SetUp() override
    {
        // The base SetUp has to run first, since First becomes the selector's owner.
        EditorFramesTest::SetUp();
        Selector = TK_Kolvex::CreateChild<TKClass_Selector>(First);
        Selector->SetSelectorName(u"Nitrate"_s);
        Selector->SetSelectionObject(u"WAS"_s);
        Selector->SetExpressionMacro(u"$NO3$ > 10"_s);
    }
    void TearDown() override
    {
        // The handler lets go of the selector and pending events run before the selector is
        // released, so that no open frame still points to it. The base TearDown follows last.
        Handler->SetPropertyObject(nullptr);
        ProcessEvents();
        Selector.reset();
        EditorFramesTest::TearDown();
    }
    static void Click(QAbstractButton* button)
    {
        // The click lands 7 pixels from the left edge at half height, on the check box's
        // indicator. The centre of a wide check box can lie beyond the part that reacts to a
        // click.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(7, button->height() / 2));
    }
    static void Retype(TKolvexMemo* memo, const QString& text)
    {
        // Deleting and then typing key by key runs the memo's change handling many times, so
        // callers must expect a series of change codes, not one.
        memo->selectAll();
        QTest::keyClick(memo, Qt::Key_Delete);
        QTest::keyClicks(memo, text);
    }
    // Enters the control with the mouse, as a user does, once the frames window is active.
    void Enter(QWidget* control)
    {
        Window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
        // The focus is parked on the tree first, so that the click really moves it into the
        // control even if the control had it before.
        Tree->setFocus(Qt::OtherFocusReason);
        auto* memo = qobject_cast<QPlainTextEdit*>(control);
        // A plain text edit receives its mouse events on the viewport, so a memo is clicked there
        // and other controls directly.
        QTest::mouseClick(memo ? memo->viewport() : control, Qt::LeftButton);
        ProcessEvents();
    }

    // Owned here while frames are given the bare pointer, hence the fixed release order in
    // TearDown.
    TKOwned<TKClass_Selector> Selector;
};

// The lookup goes by position in the model: below First the registry yields the graphic frame,
// while a root selector without owner answers with its own class.
TEST_F(GraphicSelectorFrameTest, ASelectorInsideAnElementGetsTheGraphicSelectorFrame)
{
    EXPECT_EQ(FrameClassRegistry()->FindClass(Selector.get(), nullptr), FrameClassOf<TKFRM_GraphicSelector>());
    EXPECT_EQ(FindFrameKeyClass(u"TKFrame_GraphicSelector"_s), ClassOf<TKFrame_GraphicSelector>());
    TKOwned<TKClass_Selector> loose = TK_Kolvex::CreateRoot<TKClass_Selector>();
    EXPECT_EQ(loose->GetFrameClass(nullptr), ClassOf<TKClass_Selector>()) << "outside an element its own frame";
}

// Fill, then each edit: name and quick-setting release 293, table 203, condition 204; the
// default value follows the condition's parameter at once.
TEST_F(GraphicSelectorFrameTest, EditsWriteTheSelectorAndPostTheirCodes)
{
    // Set before Open because the frame is filled on opening. The box therefore starts checked,
    // and the later click switches it off.
    Selector->SetAllowQuickConfig(true);
    auto* frame = Open<TKFRM_GraphicSelector>(Selector.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->EDName->Text(), u"Nitrate"_s);
    EXPECT_EQ(frame->EDObject->Text(), u"[WAS]"_s) << "an unlisted table shows its descriptor";
    EXPECT_EQ(frame->TextMemo->toPlainText(), u"$NO3$ > 10"_s);
    EXPECT_TRUE(frame->CBAllowQV->isChecked());
    EXPECT_FALSE(frame->CBUseDict->isChecked());
    EXPECT_EQ(frame->LBDict->Caption(), u"---"_s);
    EXPECT_FALSE(frame->EDDefault->isEnabled()) << "a condition without parameter";
    EXPECT_FALSE(frame->LBDefault->isEnabled());
    EXPECT_EQ(frame->LBName->Caption(), MessageText(2051) + u':');
    // The steps below count on TakeCodes handing over what was posted since its previous call, so
    // each edit is judged alone.
    EXPECT_TRUE(TakeCodes().isEmpty()) << "filling posts nothing";

    TypeInto(frame->EDName, u"  Nitrate high  "_s);
    EXPECT_EQ(Selector->SelectorName(), u"Nitrate high"_s);
    Codes codes = TakeCodes();
    ASSERT_FALSE(codes.isEmpty());
    // Typing posts one or more codes, their number depending on the keystrokes. Only their
    // presence and their value are checked, against a list of the same length filled with 293.
    EXPECT_EQ(codes, Codes(codes.size(), 293));

    // The descriptor is taken from the last pair of brackets: "Water [x] [L01]" stores L01, not x.
    // Text without brackets stores an empty descriptor.
    const struct {
        const char16_t* Typed;
        const char16_t* Stored;
    } tables[] = {
        {u"Nitrate [WAS]", u"WAS"},
        {u"Water [x] [L01]", u"L01"},
        {u"no brackets", u""},
    };
    for (const auto& row : tables) {
        // SetText changes the text in one go, so exactly one 203 is expected for each row.
        frame->EDObject->SetText(QString::fromUtf16(row.Typed));
        EXPECT_EQ(Selector->SelectionObject(), QString::fromUtf16(row.Stored)) << QString::fromUtf16(row.Typed).toStdString();
        EXPECT_EQ(TakeCodes(), Codes{203});
    }

    // The outer blanks are dropped on the way into the selector, the inner ones stay.
    Retype(frame->TextMemo, u"  $NO3$ > %NUMERICPARAM  "_s);
    EXPECT_EQ(Selector->ExpressionMacro(), u"$NO3$ > %NUMERICPARAM"_s);
    EXPECT_TRUE(frame->EDDefault->isEnabled()) << "a parameter enables the default value at once";
    codes = TakeCodes();
    ASSERT_FALSE(codes.isEmpty());
    EXPECT_EQ(codes, Codes(codes.size(), 204));

    Click(frame->CBAllowQV);
    EXPECT_FALSE(Selector->AllowQuickConfig());
    EXPECT_EQ(TakeCodes(), Codes{293});

    // Help mode 1 fills the controls with an example. The memo shows the condition with 10 again
    // although the selector now holds %NUMERICPARAM, which proves that the display is detached
    // from the model.
    frame->SetHelpCtrlClassMode(1);
    EXPECT_EQ(frame->EDName->Text(), MessageText(3551) + u" $NO3$ > 10"_s);
    EXPECT_EQ(frame->EDObject->Text(), MessageText(3551) + u" [WAS]"_s);
    EXPECT_EQ(frame->TextMemo->toPlainText(), u"$NO3$ > 10"_s);
    EXPECT_EQ(Selector->SelectorName(), u"Nitrate high"_s) << "the example stores nothing";
    EXPECT_TRUE(TakeCodes().isEmpty());
}

// Opens a selector directly below First to measure the normal layout, then one below the report
// source, and compares the two.
TEST_F(GraphicSelectorFrameTest, UnderAReportSourceWithoutMeasurementsTheTableIsHidden)
{
    TKOwned<TReportSourceProbe> source = TK_Kolvex::CreateChild<TReportSourceProbe>(First);
    // Declared after its owner, so at the end of the test the selector is released before the
    // source.
    TKOwned<TKClass_Selector> selector = TK_Kolvex::CreateChild<TKClass_Selector>(source.get());
    auto* shown = Open<TKFRM_GraphicSelector>(Selector.get());
    ASSERT_NE(shown, nullptr);
    // Both measures are copied as numbers, so the comparison does not need the first frame once
    // the second is opened.
    const int tableTop = shown->EDObject->y();
    const int memoHeight = shown->TextMemo->height();
    // isVisibleTo asks whether the control would show if the frame did, so the result does not
    // depend on the window being on screen.
    EXPECT_TRUE(shown->EDObject->isVisibleTo(shown));

    auto* frame = Open<TKFRM_GraphicSelector>(selector.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->EDObject->isVisibleTo(frame));
    EXPECT_FALSE(frame->LBObject->isVisibleTo(frame));
    EXPECT_FALSE(frame->Leg1->isVisibleTo(frame));
    EXPECT_EQ(frame->TextMemo->y(), tableTop) << "the condition takes the table's place";
    EXPECT_EQ(frame->TextMemo->height(), memoHeight + 50);
    // bottom() is y + height - 1, the memo's last pixel row, so the default value may start on the
    // very next row.
    EXPECT_GT(frame->EDDefault->y(), frame->TextMemo->geometry().bottom()) << "nothing overlaps the grown memo";
    // Source and selector are locals that end before TearDown runs, so the handler must let go of
    // them here.
    Handler->SetPropertyObject(nullptr);
}

// Entering the condition opens the macro dialog in selection mode; its result is stored
// without outer blanks. Entering the default value opens the selector's value dialog.
TEST_F(GraphicSelectorFrameTest, ConditionAndDefaultValueDialogs)
{
    auto* frame = Open<TKFRM_GraphicSelector>(Selector.get());
    ASSERT_NE(frame, nullptr);
    TModalDialogDriver driver;
    // The action is queued beforehand because Enter returns only after the modal dialog has
    // closed; the action runs while it is open.
    driver.Expect([](QWidget* dialog, const TModalDialogRecord& record) {
        EXPECT_EQ(record.Title, MessageText(1948));
        auto* macro = qobject_cast<TKFRM_DLG_EditMakro*>(dialog);
        ASSERT_NE(macro, nullptr);
        EXPECT_EQ(macro->MacroType(), tedmt_selection);
        EXPECT_EQ(macro->Makro->toPlainText(), u"$NO3$ > 10"_s);
        macro->Makro->setPlainText(u"  $NO3$ > %NUMERICPARAM "_s);
        QTest::mouseClick(macro->ButtonOK, Qt::LeftButton);
    });
    Enter(frame->TextMemo);
    EXPECT_EQ(driver.Records().size(), 1);
    EXPECT_TRUE(driver.Unexpected().isEmpty()) << "the dialog opens once, not again when the focus returns";
    EXPECT_EQ(Selector->ExpressionMacro(), u"$NO3$ > %NUMERICPARAM"_s);
    EXPECT_TRUE(frame->EDDefault->isEnabled());
    Codes codes = TakeCodes();
    ASSERT_FALSE(codes.isEmpty());
    EXPECT_EQ(codes, Codes(codes.size(), 204));

    // Declared before the guard, whose function writes to it by reference, so it outlives that
    // function.
    QString caption;
    // Answers the number input in place of a window: it notes the caption, returns 12.5 and
    // confirms. Arguments of another type are cancelled.
    TKDialogGuard number(kdlg_InputNumber, [&caption](TKDialogArguments& arguments) -> TModalResult {
        auto* input = dynamic_cast<TKInputNumberArguments*>(&arguments);
        if (!input)
            return mrCancel;
        caption = input->Caption;
        input->Value = 12.5;
        return mrOk;
    });
    // The condition stored above contains %NUMERICPARAM, and that is why entering this field asks
    // for a number. The number 12.5 is kept as the text "12.5" and posts 204, the same code as the
    // condition.
    Enter(frame->EDDefault);
    EXPECT_EQ(caption, MessageText(3664) + u':');
    EXPECT_EQ(Selector->SelectorDefaultParam(), u"12.5"_s);
    EXPECT_EQ(frame->EDDefault->Text(), Selector->GetParamFrameText());
    EXPECT_EQ(TakeCodes(), Codes{204});
}

// Checking "Use dictionary" offers the registered dictionaries: cancelled it unchecks again and
// posts nothing; confirmed it stores the descriptor and names the dictionary (205); unchecking
// clears it (205).
TEST_F(GraphicSelectorFrameTest, DictionaryChoiceCancelConfirmAndClear)
{
    CreateSystemDictionaryRegistration();
    // Frees the registration when the test body ends, also when a failed ASSERT leaves it early.
    struct TFree {
        ~TFree() { FreeSystemDictionaryRegistration(); }
    } freeRegistration;
    SystemDictionaryRegistration()->AddRegistrationItem(u"WASDIC"_s, u"Water parameters"_s, false, 0, 0, QString());
    SystemDictionaryRegistration()->AddRegistrationItem(u"SOILDIC"_s, u"Soil kinds"_s, false, 0, 0, QString());
    auto* frame = Open<TKFRM_GraphicSelector>(Selector.get());
    ASSERT_NE(frame, nullptr);

    TModalDialogDriver driver;
    driver.Expect([](QWidget* dialog, const TModalDialogRecord& record) {
        EXPECT_EQ(record.Title, MessageText(1781));
        auto* select = qobject_cast<TDlgSelDesc*>(dialog);
        ASSERT_NE(select, nullptr);
        EXPECT_EQ(select->DescView->topLevelItemCount(), 2);
        QTest::mouseClick(select->ButtonCancel, Qt::LeftButton);
    });
    // The click checks the box and opens the dialog; control comes back after Cancel, when the box
    // must already be unchecked again.
    Click(frame->CBUseDict);
    EXPECT_EQ(driver.Records().size(), 1);
    EXPECT_FALSE(frame->CBUseDict->isChecked());
    EXPECT_EQ(Selector->SelectorDictionary(), QString());
    EXPECT_EQ(frame->LBDict->Caption(), u"---"_s);
    EXPECT_TRUE(TakeCodes().isEmpty());

    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        auto* select = qobject_cast<TDlgSelDesc*>(dialog);
        ASSERT_NE(select, nullptr);
        TKolvexListItem* item = select->DescView->FindItemByDesc(u"WASDIC"_s);
        ASSERT_NE(item, nullptr);
        // The item is made both current and selected, so that OK finds the choice by either of the
        // two.
        select->DescView->setCurrentItem(item);
        item->setSelected(true);
        QTest::mouseClick(select->ButtonOK, Qt::LeftButton);
    });
    Click(frame->CBUseDict);
    EXPECT_EQ(driver.Records().size(), 2);
    EXPECT_TRUE(frame->CBUseDict->isChecked());
    // The selector keeps the descriptor WASDIC, whereas the label shows the registered name.
    EXPECT_EQ(Selector->SelectorDictionary(), u"WASDIC"_s);
    EXPECT_EQ(frame->LBDict->Caption(), u"Water parameters"_s);
    EXPECT_EQ(TakeCodes(), Codes{205});

    // No action is queued for this click, so a dialog opened by unchecking would turn up in
    // Unexpected below.
    Click(frame->CBUseDict);
    EXPECT_EQ(Selector->SelectorDictionary(), QString());
    EXPECT_EQ(frame->LBDict->Caption(), u"---"_s);
    EXPECT_EQ(TakeCodes(), Codes{205});
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

} // namespace
} // namespace GraphicSelectorFrame_test
