/*
 * Tests the frames that edit a named colour, font or line. Shown() binds a frame to a model
 * object, fills its controls and checks that filling sends no change message. The tests then type
 * or choose as a user would and compare both the model object and the codes caught by the
 * recorder. The graphics palettes are shared state that the fixture creates before a test and
 * frees after it.
 */
#include "graphics/primitives/frames/FRM_NamedColor.h"
#include "graphics/primitives/frames/FRM_NamedFont.h"
#include "graphics/primitives/frames/FRM_NamedLine.h"

#include "core/messages/KolvexMessages.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/TK_ColorPalette.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_NamedColor.h"
#include "graphics/primitives/TK_NamedFont.h"
#include "graphics/primitives/TK_NamedLine.h"
#include "graphics/primitives/frames/SignBox.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMessageChannel.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

namespace FRM_NamedEntries_test {
namespace {

class TChangeRecorder : public QObject, public IKolvexMessageReceiver {
public:
    void HandleKolvexMessage(quint16 ident, qintptr first, qintptr second) override
    {
        // Keeps just the change reports of this fixture: its own ident, with 100 as first
        // parameter. The second parameter is the code the tests compare.
        if (ident == Ident && first == 100)
            Codes.append(qint32(second));
    }
    quint16 Ident = 0;
    QList<qint32> Codes;
};

class NamedEntryFramesTest : public TKolvexUiTest {
protected:
    void SetUp() override
    {
        TKolvexUiTest::SetUp();
        StartTestMessages([] {
            RegisterMessageClasses();
            RegisterGraphicsPrimitivesClasses();
        });
        // Needs the classes registered above. StandardColors() in the colour test draws on these
        // palettes.
        CreateGraphicsPalettes();
        Recorder.Ident = RegisterKolvexMessage(QStringLiteral("Kolvex-NamedEntryFramesTest"));
        Handler = std::make_unique<TKolvexFrameHandler>();
        Handler->SetMsgHandler(&Recorder);
        Handler->SetMsgIdent(Recorder.Ident);
    }
    void TearDown() override
    {
        ProcessEvents();
        // The handler goes before the palettes and the message system, after pending events have
        // been delivered.
        Handler.reset();
        FreeGraphicsPalettes();
        StopTestMessages();
        TKolvexUiTest::TearDown();
    }
    // Works for any frame type with the same binding and setup calls. The recorder has to be empty
    // on entry, so a test showing a second frame clears the codes first.
    template <class Frame>
    std::unique_ptr<Frame> Shown(TK_Kolvex* object)
    {
        auto frame = std::make_unique<Frame>(nullptr);
        frame->SetPropertyClassObject(object, Handler.get());
        frame->SetupEdits();
        frame->show();
        ProcessEvents();
        EXPECT_TRUE(Recorder.Codes.isEmpty()) << "filling the controls reports nothing";
        // The expectation above does not stop the test, so the list is emptied to keep later
        // checks meaningful.
        Recorder.Codes.clear();
        return frame;
    }
    // Replaces the whole text through real key events, so the edit reacts as it does to a user.
    // Clicking the keys of an empty string would send nothing, hence the Backspace on the
    // selection.
    static void Type(TKolvexEdit* edit, const QString& text)
    {
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, text);
        ProcessEvents();
    }

    TChangeRecorder Recorder;
    std::unique_ptr<TKolvexFrameHandler> Handler;
};

TEST_F(NamedEntryFramesTest, NamedColorEditsNameAndColour)
{
    TKOwned<TKClass_NamedColor> entry = TK_Kolvex::CreateRoot<TKClass_NamedColor>();
    entry->SetEntryName(QStringLiteral("Rot"));
    // Taken from palette index 2, so the box is expected to find that index again from the colour
    // value alone.
    const qint32 third = StandardColors()->GetColor(2);
    entry->SetColor(third);
    auto frame = Shown<TKFRM_NamedColor>(entry.get());
    EXPECT_EQ(frame->LBName->Caption(), QStringLiteral("Name:"));
    EXPECT_EQ(frame->EDName->text(), QStringLiteral("Rot"));
    EXPECT_EQ(frame->ColorBox->GDIStyle(), sbsColor);
    EXPECT_TRUE(frame->ColorBox->CustomColorMode());
    EXPECT_EQ(frame->ColorBox->GDIIndex(), 2);

    Type(frame->EDName, QStringLiteral("Blau  "));
    EXPECT_EQ(entry->EntryName(), QStringLiteral("Blau")) << "right-trimmed";
    ASSERT_FALSE(Recorder.Codes.isEmpty());
    // Typing sends several key events, so the last code is compared rather than the whole list.
    EXPECT_EQ(Recorder.Codes.last(), 208);
    Recorder.Codes.clear();
    Type(frame->EDName, QString());
    // An empty name is not stored; the entry falls back to a default text.
    EXPECT_EQ(entry->EntryName(), QStringLiteral("untitled"));
    Recorder.Codes.clear();

    const qint32 fifth = StandardColors()->GetColor(4);
    // Row 5 stands for palette index 4: in custom colour mode the rows are shifted by one against
    // the palette.
    frame->ColorBox->setCurrentIndex(5);
    // QComboBox emits activated for user choices, not for setCurrentIndex, so the signal is sent
    // by hand to start the frame's handling.
    Q_EMIT frame->ColorBox->activated(5);
    ProcessEvents();
    EXPECT_EQ(entry->Color(), fifth);
    EXPECT_EQ(Recorder.Codes, QList<qint32>({201}));

    // Filling again reports nothing.
    Recorder.Codes.clear();
    // A colour that the box does not find in its palette, so it reports index -1 and hands out the
    // raw value through GDIColor().
    entry->SetColor(0x123456);
    frame->SetupEdits();
    ProcessEvents();
    EXPECT_TRUE(Recorder.Codes.isEmpty());
    EXPECT_EQ(frame->ColorBox->GDIIndex(), -1) << "the free colour";
    EXPECT_EQ(frame->ColorBox->GDIColor(), 0x123456);
}

TEST_F(NamedEntryFramesTest, NamedFontAndLineShowTheNameWithoutTheirSubFrames)
{
    TKOwned<TKClass_NamedFont> font = TK_Kolvex::CreateRoot<TKClass_NamedFont>();
    font->SetEntryName(QStringLiteral("Titel"));
    auto fontFrame = Shown<TKFRM_NamedFont>(font.get());
    EXPECT_EQ(fontFrame->EDName->text(), QStringLiteral("Titel"));
    EXPECT_EQ(fontFrame->SubFrameFont, nullptr) << "no basic font frame registered here";
    Type(fontFrame->EDName, QStringLiteral("Kopf "));
    EXPECT_EQ(font->EntryName(), QStringLiteral("Kopf"));
    ASSERT_FALSE(Recorder.Codes.isEmpty());
    EXPECT_EQ(Recorder.Codes.last(), 208);
    // Shown() below expects an empty recorder, and both frames report to the same one.
    Recorder.Codes.clear();

    TKOwned<TKClass_NamedLine> line = TK_Kolvex::CreateRoot<TKClass_NamedLine>();
    auto lineFrame = Shown<TKFRM_NamedLine>(line.get());
    EXPECT_EQ(lineFrame->SubFrameLine, nullptr);
    Type(lineFrame->EDName, QStringLiteral("Grenze"));
    EXPECT_EQ(line->EntryName(), QStringLiteral("Grenze"));
    // The typed name also becomes the name the object shows to users, not just its entry name.
    EXPECT_EQ(line->UserClassName(), QStringLiteral("Grenze"));
    EXPECT_EQ(Recorder.Codes.last(), 208);
}

} // namespace
} // namespace FRM_NamedEntries_test
