/*
 * Binds the font property frames to a real font object, types and clicks in their controls, and
 * checks both the stored value and the change codes reported. A frame gets the font and a frame
 * handler through SetPropertyClassObject, then SetupEdits copies the font's values into the
 * controls. A user's change travels the other way: the frame writes to the font, and the handler
 * sends a message to TChangeRecorder, which collects the codes. Filling the controls must stay
 * silent, or merely opening a frame would count as an edit. The last test checks the registry that
 * finds a frame for an object.
 */
#include "graphics/primitives/frames/TKFRM_FontAngle.h"
#include "graphics/primitives/frames/TKFRM_FontBasicAngle.h"
#include "graphics/primitives/frames/TKFRM_FontRTFOptions.h"

#include "core/model/TK_ClassRegistry.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_TextOut.h"
#include "graphics/primitives/frames/GraphicsPrimitivesFrames.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMessageChannel.h"
#include "ui/frames/KolvexFrameRegistration.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>

#include <gtest/gtest.h>

#include <memory>

namespace TKFRM_Font_test {
namespace {

// The owner window of the frame handler: the change codes it receives.
class TChangeRecorder : public QObject, public IKolvexMessageReceiver {
public:
    void HandleKolvexMessage(quint16 ident, qintptr first, qintptr second) override
    {
        // Keeps the codes of messages with the registered ident and a first value of 100. Other
        // messages are dropped without failing the test.
        if (ident == Ident && first == 100)
            Codes.append(qint32(second));
    }
    quint16 Ident = 0;
    QList<qint32> Codes;
};

// A click on the indicator of a check box or radio button, as the user does it.
void ClickOn(QAbstractButton* button)
{
    // Six pixels from the left edge lies on the indicator. The middle of a wide button can lie
    // beyond its label, where Qt does not take a click on a check box or radio button.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

class FontFramesTest : public TKolvexUiTest {
protected:
    void SetUp() override
    {
        TKolvexUiTest::SetUp();
        StartTestMessages([] {
            RegisterMessageClasses();
            RegisterGraphicsPrimitivesClasses();
        });
        Font = TK_Kolvex::CreateRoot<TKClass_Font>();
        // The recorder needs the ident before the handler can send anything, since it compares
        // each message with it.
        Recorder.Ident = RegisterKolvexMessage(QStringLiteral("Kolvex-FontFramesTest"));
        Handler = std::make_unique<TKolvexFrameHandler>();
        Handler->SetMsgHandler(&Recorder);
        Handler->SetMsgIdent(Recorder.Ident);
    }
    void TearDown() override
    {
        // Runs pending events while the handler and the font still exist, then frees the handler
        // before the font.
        ProcessEvents();
        Handler.reset();
        Font.reset();
        StopTestMessages();
        TKolvexUiTest::TearDown();
    }

    // Binds and fills the frame; what filling reported is cleared after checking it is nothing.
    template <class Frame>
    std::unique_ptr<Frame> Shown()
    {
        // The frame has no parent, so the caller's unique_ptr is its owner. It has to go before
        // TearDown frees the font and handler it was given.
        auto frame = std::make_unique<Frame>(nullptr);
        frame->SetPropertyClassObject(Font.get(), Handler.get());
        frame->SetupEdits();
        frame->show();
        ProcessEvents();
        // An EXPECT and not an ASSERT, because a gtest ASSERT cannot be used in a function that
        // returns a value. The list is cleared next, so a failure here does not spoil the later
        // checks.
        EXPECT_TRUE(Recorder.Codes.isEmpty()) << "filling the controls reports nothing";
        Recorder.Codes.clear();
        return frame;
    }

    TKOwned<TKClass_Font> Font;
    TChangeRecorder Recorder;
    std::unique_ptr<TKolvexFrameHandler> Handler;
};

TEST_F(FontFramesTest, AngleInWholeDegreesStoredInTenths)
{
    // 455 tenths are 45.5 degrees and the edit shows 455 / 10 = 45. Writing the shown text back
    // would turn 455 into 450.
    Font->SetFontAngle(455);
    auto frame = Shown<TKFRM_FontAngle>();
    EXPECT_EQ(frame->LBAngle->Caption(), QStringLiteral("Angle:"));
    EXPECT_EQ(frame->EdAngle->text(), QStringLiteral("45")) << "the remainder is dropped";
    EXPECT_EQ(Font->FontAngle(), 455) << "showing changes nothing";

    // With the old text selected, the first key replaces it. Otherwise the digits would be added
    // to 45.
    frame->EdAngle->selectAll();
    QTest::keyClicks(frame->EdAngle, QStringLiteral("90"));
    ProcessEvents();
    EXPECT_EQ(Font->FontAngle(), 900);
    ASSERT_FALSE(Recorder.Codes.isEmpty());
    // Two keys may report more than once, so the number of codes is left open and just their value
    // is checked.
    for (const qint32 code : Recorder.Codes)
        EXPECT_EQ(code, 202);

    // Filling again reports nothing and shows the stored angle.
    Recorder.Codes.clear();
    Font->SetFontAngle(1805);
    frame->SetupEdits();
    ProcessEvents();
    EXPECT_EQ(frame->EdAngle->text(), QStringLiteral("180"));
    EXPECT_EQ(Font->FontAngle(), 1805);
    EXPECT_TRUE(Recorder.Codes.isEmpty());
}

TEST_F(FontFramesTest, BasicAngleFrameBindsItsAngleFrameAndEndsBelowIt)
{
    Font->SetFontAngle(300);
    auto frame = Shown<TKFRM_FontBasicAngle>();
    ASSERT_NE(frame->SubFrameAngle, nullptr);
    EXPECT_EQ(frame->SubFrameAngle->objectName(), QStringLiteral("SubFrameAngle"));
    // The outer frame has to pass the font on to the inner one. The codes arriving below show that
    // the handler is passed on too.
    EXPECT_EQ(frame->SubFrameAngle->GetPropertyClassObject(), Font.get());
    EXPECT_EQ(frame->SubFrameAngle->EdAngle->text(), QStringLiteral("30"));
    // The inner frame is the lowest part, so the outer frame ends where it ends.
    EXPECT_EQ(frame->BottomEnd(), frame->SubFrameAngle->BottomEnd());

    frame->SubFrameAngle->EdAngle->selectAll();
    QTest::keyClicks(frame->SubFrameAngle->EdAngle, QStringLiteral("45"));
    ProcessEvents();
    // The typed 45 is stored as 450 tenths, through the inner frame.
    EXPECT_EQ(Font->FontAngle(), 450);
    EXPECT_FALSE(Recorder.Codes.isEmpty());
}

TEST_F(FontFramesTest, RichTextOptionsSetTheVerticalAlignmentAndTheBackground)
{
    Font->SetTextAlign(6);   // centred top
    Font->SetTransparent(true);
    auto frame = Shown<TKFRM_FontRTFOptions>();
    EXPECT_EQ(frame->LBAlign->Caption(), QStringLiteral("Alignment:"));
    EXPECT_EQ(frame->LBBack->Caption(), QStringLiteral("Background:"));
    EXPECT_EQ(frame->RB4->text(), QStringLiteral("top"));
    EXPECT_EQ(frame->RB5->text(), QStringLiteral("bottom"));
    EXPECT_EQ(frame->CBOpaque->text(), QStringLiteral("opaque"));
    EXPECT_TRUE(frame->RB4->isChecked());
    EXPECT_FALSE(frame->CBOpaque->isChecked());

    // Choosing bottom turns 6 into exactly 8. Keeping the old horizontal part would have given 14.
    ClickOn(frame->RB5);
    ProcessEvents();
    EXPECT_EQ(Font->TextAlign(), 8) << "bottom, the horizontal bits dropped";
    // One click gives one code, although two radio buttons change their state. Alignment reports
    // 202 and the background 201.
    EXPECT_EQ(Recorder.Codes, QList<qint32>{202});

    Recorder.Codes.clear();
    ClickOn(frame->CBOpaque);
    ProcessEvents();
    // The box says opaque and the font stores transparent, so checking the box stores false.
    EXPECT_FALSE(Font->Transparent());
    EXPECT_EQ(Recorder.Codes, QList<qint32>{201});

    Recorder.Codes.clear();
    ClickOn(frame->RB4);
    ClickOn(frame->CBOpaque);
    ProcessEvents();
    EXPECT_EQ(Font->TextAlign(), 0);
    EXPECT_TRUE(Font->Transparent());
    // The codes come in the order of the clicks, alignment first.
    EXPECT_EQ(Recorder.Codes, (QList<qint32>{202, 201}));

    // A bottom-aligned opaque font fills the other controls, silently.
    Recorder.Codes.clear();
    // 10 is 8 + 2. The 8 makes it bottom, whatever the horizontal part says.
    Font->SetTextAlign(10);
    Font->SetTransparent(false);
    frame->SetupEdits();
    ProcessEvents();
    EXPECT_TRUE(frame->RB5->isChecked());
    EXPECT_TRUE(frame->CBOpaque->isChecked());
    EXPECT_TRUE(Recorder.Codes.isEmpty());

    // Help mode shows top, and reports nothing.
    frame->SetHelpCtrlClassMode(1);
    ProcessEvents();
    EXPECT_TRUE(frame->RB4->isChecked());
    // Help mode changes what the buttons show and leaves the font at 10.
    EXPECT_EQ(Font->TextAlign(), 10);
    EXPECT_TRUE(Recorder.Codes.isEmpty());
}

// The start registers the frames under their keys: a font of a rich text is edited in its options.
TEST_F(FontFramesTest, FramesAreRegisteredUnderTheirKeys)
{
    // The registry comes first, then the start step, then the registration of the frame classes.
    // The lookups below need all three.
    InitFrameClassRegistry();
    StartGraphicsPrimitivesFrames();
    EXPECT_GT(RegisterFrameClasses(), 0);
    EXPECT_EQ(FindFrameClassByName(QStringLiteral("TKFRM_FontAngle")), FrameClassOf<TKFRM_FontAngle>());
    EXPECT_EQ(FindFrameKeyClass(QStringLiteral("TKFrame_FontBasicAngle")), TK_KolvexClass::Of<TKFrame_FontBasicAngle>());
    EXPECT_EQ(FindFrameKeyClass(QStringLiteral("TKFrame_RTFSimpleText")), TK_KolvexClass::Of<TKFrame_RTFSimpleText>());

    TKOwned<TKClass_TextOut> text = TK_Kolvex::CreateRoot<TKClass_TextOut>();
    text->TextParams()->SetAsRTF(true);
    // The key depends on the object's state: this font belongs to a text set to rich text, so the
    // options frame is found for it.
    EXPECT_EQ(FrameClassRegistry()->FindClass(text->Font(), nullptr), FrameClassOf<TKFRM_FontRTFOptions>());
    // The text object is released while the registry still exists.
    text.reset();
    FreeFrameClassRegistry();
}

} // namespace
} // namespace TKFRM_Font_test
