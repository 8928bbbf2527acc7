// The plain and formatted text frame of a text element in a small document, driven as a user
// would.
#include "graphics/window/frames/FRM_RTFSimpleText.h"
#include "graphics/window/frames/FRM_RTFVarTextMacro.h"
#include "graphics/window/frames/FRM_VarTextMacro.h"
#include "graphics/window/frames/GraphicsStyleFrames.h"

#include "config/ClassIDRegistry.h"
#include "core/model/TK_ClassRegistry.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/TK_DrawText.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/TK_TextOut.h"
#include "tests/graphics/primitives/frames/GraphicsFrames_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameRegistration.h"
#include "ui/frames/TKFRM_BasicRTF.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace TextFrames_test {
namespace {

// Covers the two static conversions between memo and element without opening a frame. Stored text
// separates lines with a carriage return. Blanks and line breaks at the end are cut, while blanks
// at the start are kept, so "text  \n\n " becomes "text" but "  lead" stays as it is.
TEST(TextMemoTest, StoredAndShownText)
{
    const struct {
        const char* Memo;
        const char* Stored;
    } rows[] = {{"one\ntwo", "one\rtwo"}, {"one\r\ntwo\r\n", "one\rtwo"}, {"text  \n\n ", "text"}, {"", ""},
                {"  lead", "  lead"}};
    for (const auto& row : rows)
        EXPECT_EQ(TKFRM_RTFSimpleText::StoredText(QString::fromLatin1(row.Memo)), QString::fromLatin1(row.Stored))
            << row.Memo;
    EXPECT_EQ(TKFRM_RTFSimpleText::MemoText(QStringLiteral("a\rb")), QStringLiteral("a\nb"));
}

// Handed to the base fixture as a function pointer, so it has to be a free function without
// arguments.
void RegisterTextTestClasses()
{
    RegisterStreamClasses();
    RegisterGraphicsPrimitivesClasses();
    RegisterGraphicsDocumentClasses();
}

// Fixture with one text element in an otherwise empty document. Box, Handler and TakeCodes come
// from the base; TakeCodes returns the notification codes gathered since it was last called, so a
// call also clears the way for the next check.
class TextFramesTest : public GraphicsFramesFixture {
protected:
    TextFramesTest() : GraphicsFramesFixture(&RegisterTextTestClasses) {}
    void SetUp() override
    {
        GraphicsFramesFixture::SetUp();
        CreateGraphicsPalettes();
        Document = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        // The collection creates the element, and this pointer is good for as long as Document
        // lives.
        Element = ObjectAs<TKClass_DrawText>(
            Document->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_DrawText>()));
        Element->Basic()->SetLayer(Document->ActLayer());
    }
    void StartFrames() override { RegisterGraphicsStyleFrames(); }
    void TearDown() override
    {
        // The frame works on the element's text parameters, so it goes before the document that
        // holds them. Deleting a null Frame is harmless in tests that never opened one.
        delete Frame;
        Frame = nullptr;
        Document.reset();
        FreeGraphicsPalettes();
        GraphicsFramesFixture::TearDown();
    }
    // Values under test must be set on the element before this call, because SetupEdits loads them
    // into the controls. The frame is kept in the Frame member for TearDown to delete, so a test
    // should open one frame at most.
    TKFRM_RTFSimpleText* Open()
    {
        Frame = new TKFRM_RTFSimpleText(Box);
        Frame->show();
        Frame->SetPropertyClassObject(Element->TextParams(), Handler.get());
        Frame->SetupEdits();
        return Frame;
    }
    static void Click(QAbstractButton* button)
    {
        // A click without a position goes to the centre of the widget, which can lie beyond the
        // caption of a wide check box and then has no effect. Seven pixels from the left edge hits
        // the box or radio circle itself.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(7, button->height() / 2));
    }

    TKOwned<TKClass_Graphic> Document;
    TKClass_DrawText* Element = nullptr;
    TKFRM_RTFSimpleText* Frame = nullptr;
};

// Goes through the plain text page in the order of use: what it shows at first, typing, word wrap
// with its width, then the last check box. The code list is emptied between these steps.
TEST_F(TextFramesTest, PlainTextWordWrapAndBreakWidth)
{
    EXPECT_EQ(FindFrameClassByName(QStringLiteral("TKFRM_RTFSimpleText")), FrameClassOf<TKFRM_RTFSimpleText>());
    TKClass_TextParams* params = Element->TextParams();
    params->SetText(QStringLiteral("first\rsecond"));
    params->SetWordBreakBy(550);
    auto* frame = Open();
    EXPECT_TRUE(frame->RBSimple->isChecked());
    EXPECT_FALSE(frame->PNPlain->isHidden());
    EXPECT_TRUE(frame->PNRTF->isHidden());
    EXPECT_EQ(frame->TextMemo->toPlainText(), QStringLiteral("first\nsecond"));
    // The box divides by 100 and drops the rest: 550 / 100 gives 5, not 6. In the other direction
    // 12 is stored as 1200.
    EXPECT_EQ(frame->EdBreakBy->text(), QStringLiteral("5")) << "550 (1/10 mm) in whole centimetres";
    EXPECT_FALSE(frame->EdBreakBy->isEnabled()) << "only with word wrap";
    // Loading the controls must not count as an edit, so no code may have been sent yet.
    EXPECT_TRUE(TakeCodes().isEmpty());

    frame->TextMemo->setFocus(Qt::TabFocusReason);
    frame->TextMemo->selectAll();
    QTest::keyClicks(frame->TextMemo, QStringLiteral("north"));
    QTest::keyClick(frame->TextMemo, Qt::Key_Return);
    // The two blanks and the line break after "south" are typed on purpose: they stay out of the
    // stored text, which ends with "south".
    QTest::keyClicks(frame->TextMemo, QStringLiteral("south  "));
    QTest::keyClick(frame->TextMemo, Qt::Key_Return);
    EXPECT_EQ(params->Text(), QStringLiteral("north\rsouth"));
    QList<qintptr> codes = TakeCodes();
    // An empty list would pass the comparison below, so at least one code is demanded first.
    ASSERT_FALSE(codes.isEmpty());
    // The number of codes depends on how many keystrokes report a change. The expected list is
    // therefore built to the same length, which checks that all of them are 202.
    EXPECT_EQ(codes, QList<qintptr>(codes.size(), 202));

    // The style is removed first, so that CanScaleH() being true afterwards is the work of the
    // check box.
    Element->RemoveStyle(TKClass_GraphicBasic::gsb_ScaleH);
    Click(frame->CBWordBreak);
    EXPECT_TRUE(params->WordBreak());
    EXPECT_TRUE(Element->CanScaleH()) << "word wrap lets the element scale horizontally";
    EXPECT_TRUE(frame->EdBreakBy->isEnabled());
    GraphicsFramesFixture::TypeInto(frame->EdBreakBy, QStringLiteral("12"));
    EXPECT_EQ(params->WordBreakBy(), 1200);
    // The second click turns word wrap off again and takes the horizontal scaling with it.
    Click(frame->CBWordBreak);
    EXPECT_FALSE(Element->CanScaleH());
    codes = TakeCodes();
    EXPECT_EQ(codes, QList<qintptr>(codes.size(), 202));
    Click(frame->CBAllowQV);
    EXPECT_TRUE(params->AllowQuickConfig());
    // This option reports 293 and not the 202 of the text changes, and it does so exactly once.
    EXPECT_EQ(TakeCodes(), QList<qintptr>{293});
}

// Formatted to plain asks first; anything but Yes leaves the formatted text unchanged. Plain to
// formatted turns word wrap on.
TEST_F(TextFramesTest, SwitchingBetweenPlainAndFormatted)
{
    TKClass_TextParams* params = Element->TextParams();
    params->SetText(QStringLiteral("Borehole B1"));
    // Word wrap and horizontal scaling are both off at the start, so the switch to formatted text
    // has to turn them on itself.
    params->SetWordBreak(false);
    Element->RemoveStyle(TKClass_GraphicBasic::gsb_ScaleH);
    auto* frame = Open();
    Click(frame->RBFormatted);
    EXPECT_TRUE(params->AsRTF());
    EXPECT_TRUE(params->WordBreak()) << "formatted text wraps";
    EXPECT_TRUE(Element->CanScaleH());
    EXPECT_TRUE(params->Text().startsWith(QStringLiteral("{\\rtf"))) << params->Text().left(40).toStdString();
    EXPECT_FALSE(frame->PNRTF->isHidden());
    EXPECT_TRUE(frame->PNPlain->isHidden());
    EXPECT_TRUE(frame->PNWordBreak->isHidden());
    // The formatted editor shows the readable text, while params->Text() now holds the RTF source.
    EXPECT_EQ(frame->SubFrameRTF->LMDRE->toPlainText(), QStringLiteral("Borehole B1"));
    // Text, type, word wrap and scaling change together, yet a single notification is sent.
    EXPECT_EQ(TakeCodes(), QList<qintptr>{202});

    // Kept to prove that a refused switch leaves the RTF source unchanged character for character.
    const QString formatted = params->Text();
    // No, and closing the question without an answer.
    for (const char* answer : std::initializer_list<const char*>{"&No", nullptr}) {
        // A new driver for each pass starts with no records, so the count of 1 below refers to
        // this one question.
        TModalDialogDriver driver;
        if (answer)
            driver.ExpectClick(QString::fromLatin1(answer));
        else
            driver.ExpectKey(Qt::Key_Escape);
        // The answer is set up before the click, because the click does not return until the
        // question is closed.
        Click(frame->RBSimple);
        ASSERT_EQ(driver.Records().size(), 1);
        // simplified() turns line breaks and repeated blanks into single blanks, so the wrapping
        // of the message does not matter.
        EXPECT_EQ(driver.Records()[0].Text.simplified(),
                  QStringLiteral("All text formatting will be lost! Do you want to change the text type?"));
        EXPECT_EQ(driver.Records()[0].Title, QStringLiteral("Confirmation"));
        EXPECT_TRUE(params->AsRTF());
        EXPECT_EQ(params->Text(), formatted);
        // The user has already clicked the other radio button, so the frame must set this one
        // again after a refusal.
        EXPECT_TRUE(frame->RBFormatted->isChecked());
        EXPECT_TRUE(TakeCodes().isEmpty());
    }
    TModalDialogDriver driver;
    driver.ExpectClick(QStringLiteral("&Yes"));
    Click(frame->RBSimple);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_FALSE(params->AsRTF());
    // With Yes the RTF source is reduced to the text it was made from.
    EXPECT_EQ(params->Text(), QStringLiteral("Borehole B1"));
    EXPECT_FALSE(frame->PNPlain->isHidden());
    EXPECT_EQ(frame->TextMemo->toPlainText(), QStringLiteral("Borehole B1"));
    EXPECT_EQ(TakeCodes(), QList<qintptr>{202});
}

// The macro frames: the options through their labels, the translation type, and the macro
// dialog's result written back through the memo.
TEST_F(TextFramesTest, MacroOptionsAndTheMacroDialog)
{
    EXPECT_EQ(FindFrameClassByName(QStringLiteral("TKFRM_VarTextMacro")), FrameClassOf<TKFRM_VarTextMacro>());
    EXPECT_EQ(FindFrameClassByName(QStringLiteral("TKFRM_RTFVarTextMacro")), FrameClassOf<TKFRM_RTFVarTextMacro>());
    TKClass_TextParams* params = Element->TextParams();
    params->SetText(QStringLiteral("Depth"));
    auto* frame = new TKFRM_VarTextMacro(Box);
    delete Frame;
    Frame = nullptr;
    // This frame is owned here and not through the Frame member. It is destroyed at the end of the
    // test body, before TearDown releases the document it works on.
    std::unique_ptr<TKFRM_VarTextMacro> owned(frame);
    frame->show();
    frame->SetPropertyClassObject(params, Handler.get());
    frame->SetupEdits();
    EXPECT_TRUE(frame->RBSimple->isHidden()) << "no formatted text";
    // The element's flag is off, so the box is ticked. Clicking its label below clears the box and
    // sets the flag.
    EXPECT_TRUE(frame->CBIgnoreDBBackSlash->isChecked()) << "the stored flag is shown negated";
    EXPECT_EQ(frame->BTBuild->text(), QStringLiteral("Build..."));
    ASSERT_GE(frame->CBTranslation->count(), 1);
    EXPECT_EQ(frame->CBTranslation->itemText(0), QStringLiteral("(Automatic)"));
    EXPECT_TRUE(TakeCodes().isEmpty());

    EXPECT_EQ(frame->LBWordBreak->text(), QStringLiteral("Word wrap"));
    QTest::mouseClick(frame->LBWordBreak, Qt::LeftButton);
    EXPECT_TRUE(params->WordBreak()) << "the label toggles its box";
    // Drops the codes of the word wrap click, so that the three expected below belong to the next
    // three clicks.
    TakeCodes();
    QTest::mouseClick(frame->LBIgnoreDBBackSlash, Qt::LeftButton);
    EXPECT_FALSE(frame->CBIgnoreDBBackSlash->isChecked());
    EXPECT_TRUE(params->IgnoreDBBackSlash());
    QTest::mouseClick(frame->LBReplaceDBBackSlash, Qt::LeftButton);
    EXPECT_TRUE(params->ReplaceDBBackSlash());
    Click(frame->CBIgnoreUnknownFields);
    EXPECT_TRUE(params->IgnoreUnknownFields());
    EXPECT_EQ(TakeCodes(), (QList<qintptr>{202, 202, 202}));
    // The list may hold the automatic entry alone, and then there is nothing to select. Otherwise
    // one Down key moves from entry 0 to entry 1, and that index is what Translation() returns.
    if (frame->CBTranslation->count() > 1) {
        frame->CBTranslation->setFocus(Qt::TabFocusReason);
        QTest::keyClick(frame->CBTranslation, Qt::Key_Down);
        EXPECT_EQ(params->Translation(), 1);
        EXPECT_EQ(TakeCodes(), QList<qintptr>{202});
    }

    TModalDialogDriver driver;
    // Runs while the dialog is open. It first checks that the dialog was given the current text,
    // then enters a new one and confirms, which lets the click on BTBuild return.
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        auto* macro = dynamic_cast<TKFRM_DLG_EditMakro*>(dialog);
        ASSERT_NE(macro, nullptr);
        EXPECT_EQ(macro->Makro->toPlainText(), QStringLiteral("Depth"));
        macro->Makro->setPlainText(QStringLiteral("Depth $DEPTH$\nm"));
        QTest::mouseClick(macro->ButtonOK, Qt::LeftButton);
    });
    QTest::mouseClick(frame->BTBuild, Qt::LeftButton);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Title, QStringLiteral("Text macro:"));
    // The dialog's line break arrives as a carriage return in the element and as a newline in the
    // memo, the same conversion that typing goes through.
    EXPECT_EQ(params->Text(), QStringLiteral("Depth $DEPTH$\rm"));
    EXPECT_EQ(frame->TextMemo->toPlainText(), QStringLiteral("Depth $DEPTH$\nm"));
    const QList<qintptr> codes = TakeCodes();
    ASSERT_FALSE(codes.isEmpty());
    EXPECT_EQ(codes, QList<qintptr>(codes.size(), 202));
}

} // namespace
} // namespace TextFrames_test
