/*
 * Drives the rich-text editor frame and its colour pop-up with Qt mouse and key events, then
 * checks the editor's document, the stored RTF string and the messages the receiver collected. The
 * frame tests start from a text object holding a known RTF string and let the handler show the
 * frame for it. In frame mode edits go straight into that object, while the dialog and
 * text-element loads leave it as it was. Edited RTF is parsed into a second document and compared
 * there, so its exact spelling does not matter. Tests that use palette colours install a small
 * palette before the frame or pop-up is made.
 */
#include "ui/frames/TKFRM_BasicRTF.h"

#include "core/model/KolvexProgramPalette.h"
#include "core/model/TK_Property.h"
#include "core/util/KolvexRtf.h"
#include "tests/ui/frames/SmallFrames_fixture.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexCharacterPicker.h"
#include "ui/frames/KolvexColorPopup.h"
#include "ui/grid/KolvexCxGridTypes.h"

#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtGui/QTextList>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFontComboBox>
#include <QtWidgets/QTableWidget>

#include <gtest/gtest.h>

namespace TKFRM_BasicRTF_test {
namespace {

class TKClass_TestPaletteEntry : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_TestPaletteEntry, TK_Kolvex)
protected:
    TKClass_TestPaletteEntry() = default;
    void InitProperties() override
    {
        // The base class sets up its properties first. The types given to the two added here have
        // to match the accessors in TKClass_TestPalette::Add: a string for the name, a 32-bit word
        // for the colour.
        TK_Kolvex::InitProperties();
        InitProperty(ClassOf<TK_PropertyString>(), PaletteEntryPropName);
        InitProperty(ClassOf<TK_PropertyWord32>(), PaletteEntryPropColor);
    }
};

// A root object whose collection entries are the colours. The pop-up lists them in the order of
// the Add calls, so tests can address a colour by its index.
class TKClass_TestPalette : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_TestPalette, TK_Kolvex)
public:
    // The colour is packed with red in the lowest byte, then green, then blue: 0x000000FF is red
    // and 0x0000FF00 is green. This is the reverse of the usual RRGGBB notation.
    void Add(const QString& name, quint32 color)
    {
        TK_Kolvex* entry = AddClassToCollection(TK_KolvexClass::Of<TKClass_TestPaletteEntry>());
        entry->SetPVString(PaletteEntryPropName, name);
        entry->SetPVWord32(PaletteEntryPropColor, color);
    }

protected:
    TKClass_TestPalette() = default;
};

// The palette: red, green, and a dark colour whose value is 2.
class PaletteScope {
public:
    PaletteScope()
        : FPalette(TK_Kolvex::CreateRoot<TKClass_TestPalette>())
    {
        FPalette->Add(QStringLiteral("Red"), 0x000000FF);
        FPalette->Add(QStringLiteral("Green"), 0x0000FF00);
        FPalette->Add(QStringLiteral("Almost black"), 0x00000002);
        // Installing hands back the palette that was active before. It is kept so that the
        // destructor can reinstall it and later tests do not see these colours.
        FPrevious = InstallKolvexProgramColorPalette(FPalette.get());
    }
    // The body runs before the members are destroyed, so the previous palette is active again by
    // the time FPalette releases the test palette.
    ~PaletteScope() { InstallKolvexProgramColorPalette(FPrevious); }

private:
    TKOwned<TKClass_TestPalette> FPalette;
    TK_Kolvex* FPrevious = nullptr;
};

// Gives the plain text "Sand, kiesig." with 13 characters. The word "kiesig" starts at position 6
// and is bold and red: \cf1 picks the first colour after the empty default entry. \fs20 counts
// half points, so the size is 10. The blank after a control word only ends it and is not part of
// the text.
const char* const kStored = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}"
                            "\\pard\\plain\\f0\\fs20 Sand, \\plain\\f0\\fs20\\b\\cf1 kiesig\\plain\\f0\\fs20 .\\par}";

class BasicRTFTest : public SmallFrameTest {
protected:
    void SetUp() override
    {
        SmallFrameTest::SetUp();
        Element = Create<TKClass_TestDrawText>();
        // The rich text is the child object at index 2 of the element. The string is set before
        // any frame exists, so the frame finds it when it loads.
        Text = Element->GetObjectAs<TKClass_TestRichText>(2);
        Text->SetRTFText(QString::fromLatin1(kStored));
    }

    // The frame of the rich text below the text element, as the handler shows it.
    TKFRM_BasicRTF* ShowText()
    {
        // The element has to be shown first, because the text's node lies below it in the
        // handler's tree. Selecting that node brings up the frame. The result can be null, which
        // is why the tests assert on it before use.
        ShowObject(Element);
        Handler->DoTVSelectNodeByObject(Text);
        ProcessEvents();
        return FirstFrameAs<TKFRM_BasicRTF>();
    }

    static void SelectAll(TKFRM_BasicRTF* frame)
    {
        // textCursor() returns a copy, so the selection takes effect in the editor only once the
        // cursor is set back.
        QTextCursor cursor = frame->LMDRE->textCursor();
        cursor.select(QTextCursor::Document);
        frame->LMDRE->setTextCursor(cursor);
    }

    // Returns the format of the character at the given position. Without a selection a cursor
    // reports the format of the character before it, hence the step of one: FormatAt(frame, 6)
    // puts the cursor at 7 and reads the "k" of "kiesig".
    static QTextCharFormat FormatAt(TKFRM_BasicRTF* frame, int position)
    {
        QTextCursor cursor(frame->LMDRE->document());
        cursor.setPosition(position + 1);
        return cursor.charFormat();
    }

    TKClass_TestDrawText* Element = nullptr;
    TKClass_TestRichText* Text = nullptr;   // owned by Element
};

// Covers the normal mode from load to store: the frame must show the stored text without changing
// it, then write back after each keystroke rather than on leaving the editor.
TEST_F(BasicRTFTest, FrameModeLoadsSilentlyAndWritesEveryEditBackWith202)
{
    TKFRM_BasicRTF* frame = ShowText();
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->UseInDialog());
    EXPECT_EQ(frame->LMDRE->toPlainText(), QStringLiteral("Sand, kiesig."));
    EXPECT_TRUE(FormatAt(frame, 6).fontWeight() > QFont::Medium);
    EXPECT_EQ(FormatAt(frame, 6).foreground().color(), QColor(255, 0, 0));
    // Both sides go through QFont, so the comparison is between families as Qt reports them.
    EXPECT_EQ(frame->LMDRichFontCB->currentFont().family(), QFont(QStringLiteral("Arial")).family());
    EXPECT_EQ(frame->LMDRichFontSizeCB->currentText(), QStringLiteral("10"));
    // Loading wrote and reported nothing.
    EXPECT_EQ(Text->RTFText(), QString::fromLatin1(kStored));
    // Cleared here so that the count below covers the typing alone. The name requests are compared
    // with a starting value for the same reason.
    Receiver.Received.clear();
    const int requestsBefore = Element->NameRequests;

    frame->LMDRE->setFocus();
    frame->LMDRE->moveCursor(QTextCursor::End);
    // Four key clicks, the blank included, are four separate edits. They must give four messages,
    // and at least four requests for the element's name.
    QTest::keyClicks(frame->LMDRE, QStringLiteral(" Ton"));
    EXPECT_EQ(frame->LMDRE->toPlainText(), QStringLiteral("Sand, kiesig. Ton"));
    QTextDocument stored;
    SetRichEditRTFString(Text->RTFText(), &stored);
    EXPECT_EQ(stored.toPlainText(), QStringLiteral("Sand, kiesig. Ton"));
    // The text element above refreshes its tree caption after every edit.
    EXPECT_GE(Element->NameRequests, requestsBefore + 4);
    // Pending events are handled before the messages are counted.
    ProcessEvents();
    ASSERT_EQ(Receiver.Received.size(), 4);
    for (const TReceivedMessage& m : Receiver.Received) {
        EXPECT_EQ(m.First, 100);
        EXPECT_EQ(m.Second, 202);
        // The sender is the edited rich text itself, not the text element above it.
        EXPECT_EQ(m.Sender, Text);
    }
}

TEST_F(BasicRTFTest, DialogModeNeverTouchesTheObject)
{
    TKFRM_BasicRTF* frame = ShowText();
    ASSERT_NE(frame, nullptr);
    // Measured before the switch to dialog mode, as the tool panel shrinks there and the check
    // below needs the old height.
    const int toolsHeight = frame->PNTools->height();
    Receiver.Received.clear();
    frame->SetContentFromDialog(QStringLiteral("{\\rtf1 Schluff\\par}"));
    EXPECT_TRUE(frame->UseInDialog());
    EXPECT_EQ(frame->LMDRE->toPlainText(), QStringLiteral("Schluff"));
    // One tool row: the second beside the first.
    EXPECT_EQ(frame->PNBt2->y(), frame->PNBt1->y());
    // The second tool row starts 5 pixels right of the first one's edge. With both in one line the
    // panel loses 25 pixels of height.
    EXPECT_EQ(frame->PNBt2->x(), frame->PNBt1->x() + frame->PNBt1->width() + 5);
    EXPECT_EQ(frame->PNTools->height(), toolsHeight - 25);

    frame->LMDRE->moveCursor(QTextCursor::End);
    QTest::keyClicks(frame->LMDRE, QStringLiteral(", sandig"));
    // The text goes in at the cursor, which stands at the end after the typing, so the placeholder
    // follows ", sandig".
    frame->InsertText(QStringLiteral(" $DEPTH$"));
    ProcessEvents();
    // Neither typing nor InsertText may reach the object in this mode. The edited text is
    // available only through GetContentFromDialog.
    EXPECT_EQ(Text->RTFText(), QString::fromLatin1(kStored));
    EXPECT_TRUE(Receiver.Received.isEmpty());
    QTextDocument result;
    SetRichEditRTFString(frame->GetContentFromDialog(), &result);
    EXPECT_EQ(result.toPlainText(), QStringLiteral("Schluff, sandig $DEPTH$"));
}

TEST_F(BasicRTFTest, TextElementModeTakesTheElementsFontAndNeedsAnElement)
{
    TKFRM_BasicRTF* frame = ShowText();
    ASSERT_NE(frame, nullptr);
    // Without a text element nothing changes.
    frame->SetContentFromFrame(QStringLiteral("ignored"), Text);
    EXPECT_EQ(frame->LMDRE->toPlainText(), QStringLiteral("Sand, kiesig."));

    // The numbers are property indices of the element's font. The values are chosen to differ from
    // the stored text, so a match can only come from the element.
    TK_Kolvex* font = Element->GetFont();
    font->SetPVByte(9, 1);                        // centred
    // Blue sits in the third byte, so 0x00800000 is red 0, green 0, blue 128. The background
    // 0x0000FFFF is full red plus full green, which gives yellow.
    font->SetPVWord32(7, 0x00800000);             // navy text
    font->SetPVBoolean(10, false);                // opaque
    font->SetPVWord32(11, 0x0000FFFF);            // on yellow
    Receiver.Received.clear();
    frame->SetContentFromFrame(QStringLiteral("B 12"), Element);
    EXPECT_EQ(frame->LMDRE->toPlainText(), QStringLiteral("B 12"));
    // The new content must not be left selected, or the next key typed would replace it.
    EXPECT_FALSE(frame->LMDRE->textCursor().hasSelection());
    EXPECT_TRUE(frame->LMDRE->document()->begin().blockFormat().alignment() & Qt::AlignHCenter);
    const QTextCharFormat format = FormatAt(frame, 1);
    EXPECT_EQ(format.foreground().color(), KolvexCxColor(0x00800000));
    EXPECT_EQ(format.background().color(), KolvexCxColor(0x0000FFFF));
    // The test sets no family, so Courier New comes from the element's font as created. The stored
    // text names Arial, so leftover formatting would be noticed.
    EXPECT_EQ(format.font().family(), QFont(QStringLiteral("Courier New")).family());
    ProcessEvents();
    EXPECT_TRUE(Receiver.Received.isEmpty());
    EXPECT_EQ(Text->RTFText(), QString::fromLatin1(kStored));
}

TEST_F(BasicRTFTest, CharacterButtonsToggleTheSelectionOrWhatIsTypedNext)
{
    TKFRM_BasicRTF* frame = ShowText();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->BTBold->toolTip(), QStringLiteral("Bold"));
    // BTUnIndent is the button that enlarges the indent, and BTIndent the one that reduces it. The
    // paragraph test below presses them in that sense.
    EXPECT_EQ(frame->BTUnIndent->toolTip(), QStringLiteral("Enlarge indent"));
    QTextCursor cursor = frame->LMDRE->textCursor();
    cursor.setPosition(0);
    cursor.setPosition(4, QTextCursor::KeepAnchor);   // "Sand"
    frame->LMDRE->setTextCursor(cursor);
    EXPECT_FALSE(frame->BTBold->isChecked());
    struct Case {
        const char* Name;
        // A pointer to member keeps the table independent of a particular frame. The button is
        // looked up with frame->*c.Button inside the loop.
        TKolvexSpeedButton* TKFRM_BasicRTF::*Button;
        std::function<bool(const QTextCharFormat&)> Has;
    };
    const Case cases[] = {
        {"bold", &TKFRM_BasicRTF::BTBold, [](const QTextCharFormat& f) { return f.fontWeight() > QFont::Medium; }},
        {"italic", &TKFRM_BasicRTF::BTItalic, [](const QTextCharFormat& f) { return f.fontItalic(); }},
        {"underline", &TKFRM_BasicRTF::BTUnderline, [](const QTextCharFormat& f) { return f.fontUnderline(); }},
        {"subscript", &TKFRM_BasicRTF::BTSubScript,
         [](const QTextCharFormat& f) { return f.verticalAlignment() == QTextCharFormat::AlignSubScript; }},
        {"superscript", &TKFRM_BasicRTF::BTSuperScript,
         [](const QTextCharFormat& f) { return f.verticalAlignment() == QTextCharFormat::AlignSuperScript; }},
    };
    // Positions 1 and 3 lie inside the selected "Sand", while 4 is the comma just after it and
    // must stay unchanged. The second click takes the format off again, so the next case starts
    // from the same text and selection.
    for (const Case& c : cases) {
        TKolvexSpeedButton* button = frame->*c.Button;
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(c.Has(FormatAt(frame, 1))) << c.Name;
        EXPECT_TRUE(c.Has(FormatAt(frame, 3))) << c.Name;
        EXPECT_FALSE(c.Has(FormatAt(frame, 4))) << c.Name;
        EXPECT_TRUE(button->isChecked()) << c.Name;
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_FALSE(c.Has(FormatAt(frame, 1))) << c.Name;
        EXPECT_FALSE(button->isChecked()) << c.Name;
    }

    // Subscript without a selection changes only what is typed next.
    frame->LMDRE->moveCursor(QTextCursor::End);
    // The length marks the border between old and new text. It is 13 here, so the old full stop is
    // at 12 and the typed "2" lands at 13.
    const QString before = frame->LMDRE->toPlainText();
    QTest::mouseClick(frame->BTSubScript, Qt::LeftButton);
    EXPECT_EQ(FormatAt(frame, int(before.size()) - 1).verticalAlignment(), QTextCharFormat::AlignNormal);
    // Focus is put back on the editor after the button click, so that the key goes there with the
    // pending subscript format.
    frame->LMDRE->setFocus();
    QTest::keyClicks(frame->LMDRE, QStringLiteral("2"));
    EXPECT_EQ(FormatAt(frame, int(before.size())).verticalAlignment(), QTextCharFormat::AlignSubScript);
    EXPECT_EQ(FormatAt(frame, int(before.size()) - 1).verticalAlignment(), QTextCharFormat::AlignNormal);
}

TEST_F(BasicRTFTest, ParagraphButtonsSetAlignmentListsAndIndents)
{
    TKFRM_BasicRTF* frame = ShowText();
    ASSERT_NE(frame, nullptr);
    // Reads the block anew on each call, so the checks see the state after the latest click and
    // not an old copy.
    const auto block = [frame] { return frame->LMDRE->textCursor().block(); };
    QTest::mouseClick(frame->BTAlignRight, Qt::LeftButton);
    EXPECT_TRUE(block().blockFormat().alignment() & Qt::AlignRight);
    EXPECT_TRUE(frame->BTAlignRight->isChecked());
    EXPECT_FALSE(frame->BTAlignLeft->isChecked());
    QTest::mouseClick(frame->BTAlignCenter, Qt::LeftButton);
    EXPECT_TRUE(block().blockFormat().alignment() & Qt::AlignHCenter);
    EXPECT_FALSE(frame->BTAlignRight->isChecked());

    QTest::mouseClick(frame->BTParaDot, Qt::LeftButton);
    // A block outside a list has no text list, so this must be asserted before the format is read.
    ASSERT_NE(block().textList(), nullptr);
    EXPECT_EQ(block().textList()->format().style(), QTextListFormat::ListDisc);
    EXPECT_TRUE(frame->BTParaDot->isChecked());
    // With bullets on, the number button turns the list into a numbered one instead of removing
    // it. Only a second click on the same button takes the paragraph out of the list.
    QTest::mouseClick(frame->BTParaNumb, Qt::LeftButton);
    ASSERT_NE(block().textList(), nullptr);
    EXPECT_EQ(block().textList()->format().style(), QTextListFormat::ListDecimal);
    EXPECT_TRUE(frame->BTParaNumb->isChecked());
    EXPECT_FALSE(frame->BTParaDot->isChecked());
    QTest::mouseClick(frame->BTParaNumb, Qt::LeftButton);
    EXPECT_EQ(block().textList(), nullptr);
    EXPECT_FALSE(frame->BTParaNumb->isChecked());

    // One click moves the left margin by 10, so two clicks give 20 and one click back gives 10.
    QTest::mouseClick(frame->BTUnIndent, Qt::LeftButton);
    QTest::mouseClick(frame->BTUnIndent, Qt::LeftButton);
    EXPECT_EQ(block().blockFormat().leftMargin(), 20);
    QTest::mouseClick(frame->BTIndent, Qt::LeftButton);
    EXPECT_EQ(block().blockFormat().leftMargin(), 10);
    // Left plus first-line indent of 5: reducing goes to 0, not below.
    QTextCursor cursor = frame->LMDRE->textCursor();
    QTextBlockFormat format;
    format.setLeftMargin(5);
    format.setTextIndent(0);
    // The margin is set through the cursor, past the buttons, to reach a start value that steps of
    // 10 cannot produce. A block format merged through a cursor copy changes the document
    // directly.
    cursor.mergeBlockFormat(format);
    QTest::mouseClick(frame->BTIndent, Qt::LeftButton);
    // A full step would give 5 - 10 = -5, so the reduction has to stop at 0. The sum is checked,
    // as the limit concerns where the first line starts.
    EXPECT_EQ(block().blockFormat().leftMargin() + block().blockFormat().textIndent(), 0);
    // A hanging first line keeps its offset while the paragraph moves.
    format.setLeftMargin(30);
    format.setTextIndent(-10);
    cursor.mergeBlockFormat(format);
    QTest::mouseClick(frame->BTIndent, Qt::LeftButton);
    // From margin 30 and first-line indent -10 the first line starts at 20. After one step the
    // margin is 20 and the first line starts at 10, with the indent still -10.
    EXPECT_EQ(block().blockFormat().leftMargin(), 20);
    EXPECT_EQ(block().blockFormat().textIndent(), -10);

    // Everything the buttons did is stored.
    QTextDocument stored;
    SetRichEditRTFString(Text->RTFText(), &stored);
    // The centring from the earlier click must have survived the list and indent changes that
    // followed.
    EXPECT_TRUE(stored.begin().blockFormat().alignment() & Qt::AlignHCenter);
    EXPECT_EQ(stored.begin().blockFormat().leftMargin(), 20);
}

TEST_F(BasicRTFTest, ColourButtonsOpenThePopupAndColourTheSelection)
{
    PaletteScope palette;
    TKFRM_BasicRTF* frame = ShowText();
    ASSERT_NE(frame, nullptr);
    TKolvexColorPopup* popup = frame->ColorPopup();
    // Three palette colours plus the user-defined item at the end.
    ASSERT_EQ(popup->actions().size(), 4);
    SelectAll(frame);
    QTest::mouseClick(frame->BTBkColor, Qt::LeftButton);
    ASSERT_TRUE(popup->isVisible());
    // ColorDest tells which format the picked colour goes to: 2 after the background button, 1
    // after the font colour button. One pop-up serves both, so the value has to change with the
    // button pressed.
    EXPECT_EQ(frame->ColorDest(), 2);
    // The pop-up opens at the button's bottom-left corner, preset with the selection's colour.
    EXPECT_EQ(popup->pos(), frame->BTBkColor->mapToGlobal(frame->BTBkColor->rect().bottomLeft()));
    popup->actions().at(1)->trigger();
    // trigger() runs the action without closing the menu as a user's click would, so the pop-up is
    // hidden by hand before the next button is pressed.
    popup->hide();
    EXPECT_EQ(FormatAt(frame, 2).background().color(), QColor(0, 255, 0));
    QTest::mouseClick(frame->BTFontColor, Qt::LeftButton);
    EXPECT_EQ(frame->ColorDest(), 1);
    EXPECT_EQ(popup->Color(), KolvexCxWindowsColor(FormatAt(frame, 0).foreground().color()));
    popup->actions().at(0)->trigger();
    popup->hide();
    EXPECT_EQ(FormatAt(frame, 2).foreground().color(), QColor(255, 0, 0));
    // Setting the font colour must leave the background from the first pick in place.
    EXPECT_EQ(FormatAt(frame, 2).background().color(), QColor(0, 255, 0));
    QTextDocument stored;
    SetRichEditRTFString(Text->RTFText(), &stored);
    QTextCursor cursor(&stored);
    // A cursor at 3 reports the character at position 2, the same one FormatAt(frame, 2) reads
    // above.
    cursor.setPosition(3);
    EXPECT_EQ(cursor.charFormat().background().color(), QColor(0, 255, 0));
}

TEST_F(BasicRTFTest, CharacterMapInsertsThePickedCharacter)
{
    TKFRM_BasicRTF* frame = ShowText();
    ASSERT_NE(frame, nullptr);
    frame->LMDRE->moveCursor(QTextCursor::End);
    TModalDialogDriver driver;
    // The reaction must be queued before the button is clicked, since that click does not return
    // until the modal dialog is closed.
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        auto* picker = qobject_cast<TKolvexCharacterPicker*>(dialog);
        ASSERT_NE(picker, nullptr);
        QList<QTableWidgetItem*> degree = picker->Grid->findItems(QStringLiteral("°"), Qt::MatchExactly);
        ASSERT_FALSE(degree.isEmpty());
        // The cell is scrolled into view before its rectangle is taken. Otherwise the click point
        // could lie outside the viewport.
        picker->Grid->scrollToItem(degree.first());
        const QRect cell = picker->Grid->visualItemRect(degree.first());
        QTest::mouseClick(picker->Grid->viewport(), Qt::LeftButton, {}, cell.center());
        // The double click accepts the character and closes the dialog.
        QTest::mouseDClick(picker->Grid->viewport(), Qt::LeftButton, {}, cell.center());
    });
    QTest::mouseClick(frame->BTCharmap, Qt::LeftButton);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Title, QStringLiteral("Char map"));
    EXPECT_EQ(frame->LMDRE->toPlainText(), QStringLiteral("Sand, kiesig.°"));
}

// --- The colour pop-up on its own

class ColorPopupTest : public SmallFrameTest {};

TEST_F(ColorPopupTest, ListsThePaletteAndEndsWithTheUserDefinedItem)
{
    PaletteScope palette;
    TKolvexColorPopup popup;
    const QList<QAction*> items = popup.actions();
    ASSERT_EQ(items.size(), 4);
    // Object name, caption and tag of each item in menu order. The last palette colour and the
    // user-defined item both carry tag 2, so the tag alone cannot tell them apart.
    const std::tuple<const char*, const char*, int> expected[] = {
        {"PMC0", "Red", 0x000000FF},
        {"PMC1", "Green", 0x0000FF00},
        {"PMC2", "Almost black", 2},
        {"PMCust", "User-defined...", 2},
    };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(items[i]->objectName(), QString::fromLatin1(std::get<0>(expected[i])));
        // The captions end in seven blanks, which belong to the expected text.
        EXPECT_EQ(items[i]->text(), QString::fromLatin1(std::get<1>(expected[i])) + QString(7, u' '));
        EXPECT_EQ(GetTag(items[i]), std::get<2>(expected[i]));
    }
    EXPECT_EQ(popup.CustomItem(), items[3]);
}

TEST_F(ColorPopupTest, PaletteItemsFireOnlyWithAHandlerAndTheUserItemAsksTheColourDialog)
{
    PaletteScope palette;
    TKolvexColorPopup popup;
    QList<qint32> fired;
    popup.ItemClick(popup.actions()[1]);
    // Without a handler a palette item does nothing at all: the stored colour stays 0 as well.
    EXPECT_EQ(popup.Color(), 0u);
    popup.OnColorChange = [&fired](QObject*, qint32 color) { fired.append(color); };
    popup.ItemClick(popup.actions()[1]);
    EXPECT_EQ(popup.Color(), 0x0000FF00u);
    // A palette colour of value 2 is a colour, not the user-defined item.
    popup.ItemClick(popup.actions()[2]);
    EXPECT_EQ(popup.Color(), 2u);
    EXPECT_EQ(fired, (QList<qint32>{0x0000FF00, 2}));

    TModalDialogDriver driver;
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        auto* colors = qobject_cast<QColorDialog*>(dialog);
        ASSERT_NE(colors, nullptr);
        // The dialog opens with the pop-up's current colour. That is 2 from the click before, a
        // red part of 2 with no green or blue.
        EXPECT_EQ(colors->currentColor(), QColor(2, 0, 0));
        colors->setCurrentColor(QColor(10, 20, 30));
        colors->accept();
    });
    popup.ItemClick(popup.CustomItem());
    ASSERT_EQ(driver.Records().size(), 1);
    // The chosen colour comes back in the packed form: 10 + 20 * 256 + 30 * 65536.
    EXPECT_EQ(popup.Color(), KolvexCxWindowsColor(QColor(10, 20, 30)));
    EXPECT_EQ(fired.last(), qint32(KolvexCxWindowsColor(QColor(10, 20, 30))));
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) { static_cast<QDialog*>(dialog)->reject(); });
    popup.ItemClick(popup.CustomItem());
    // Two palette picks and one accepted dialog make three calls. The cancelled dialog adds none.
    EXPECT_EQ(fired.size(), 3);
}

TEST_F(ColorPopupTest, ItemsShowASwatchOfTheirColourAndTheHighlight)
{
    PaletteScope palette;
    TKolvexColorPopup popup;
    popup.SetColor(0x00FF0000);   // blue, the user-defined item's swatch
    popup.popup(QPoint(100, 100));
    // Item geometry and the grabbed image are used only after the window is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popup));
    popup.setActiveAction(popup.actions()[1]);
    QApplication::processEvents();
    const QImage image = popup.grab().toImage();
    const auto swatch = [&popup, &image](int item) {
        const QRect r = popup.actionGeometry(popup.actions()[item]);
        // Samples a point 10 pixels from the left edge at mid-height, inside the colour swatch.
        // The points near the right edge further down lie beyond it and show the row's background.
        return image.pixelColor(r.left() + 10, r.center().y());
    };
    EXPECT_EQ(swatch(0), QColor(255, 0, 0));
    EXPECT_EQ(swatch(1), QColor(0, 255, 0));
    EXPECT_EQ(swatch(2), QColor(2, 0, 0));
    EXPECT_EQ(swatch(3), QColor(0, 0, 255));
    const QRect active = popup.actionGeometry(popup.actions()[1]);
    const QRect other = popup.actionGeometry(popup.actions()[0]);
    // Item 1 is the active one and item 0 is not, so the highlight must fill the active row up to
    // its right end while the swatch keeps its own colour.
    EXPECT_EQ(image.pixelColor(active.right() - 2, active.center().y()), popup.palette().color(QPalette::Highlight));
    EXPECT_EQ(image.pixelColor(other.right() - 2, other.center().y()), popup.palette().color(QPalette::Window));
    popup.hide();
}

} // namespace
} // namespace TKFRM_BasicRTF_test
