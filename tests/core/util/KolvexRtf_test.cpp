/*
 * Checks the RTF reader and writer for rich text by turning documents into a compact text form and
 * comparing that. Documents built with a cursor go through KolvexDocumentToRtf and back through
 * KolvexRtfToDocument, while hand-written RTF goes through the reader alone. Describe shows
 * formats, lists and fragments; Text shows the bare characters where formatting is of no interest.
 * A change to the form Describe prints has to be carried into the expected strings of several
 * tests.
 */
#include "core/util/KolvexRtf.h"

#include "core/util/CodePages.h"

#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextList>

#include <gtest/gtest.h>

#include <functional>

namespace KolvexRtf_test {
namespace {

// The fragments of a document as text: one line per block, each fragment as
// "text|attributes" with the attributes that differ from a plain fragment.
std::string Describe(const QTextDocument& document)
{
    std::string out;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat bf = block.blockFormat();
        out += "[";
        // The mask drops the vertical bits. Whatever is neither centred, right nor justified
        // prints as "l", including a block with no alignment set.
        const Qt::Alignment align = bf.alignment() & Qt::AlignHorizontal_Mask;
        out += (align & Qt::AlignHCenter) ? "c" : (align & Qt::AlignRight) ? "r" : (align & Qt::AlignJustify) ? "j" : "l";
        // The test is on the exact value but the output is cut to whole numbers, so a margin of
        // 0.5 would print as li0.
        if (bf.leftMargin() != 0)
            out += " li" + std::to_string(int(bf.leftMargin()));
        if (bf.textIndent() != 0)
            out += " fi" + std::to_string(int(bf.textIndent()));
        // Any list style but the disc counts as numbered. A list without the start property prints
        // 1, which is why bullets appear as "bullet1".
        if (QTextList* list = block.textList()) {
            out += list->format().style() == QTextListFormat::ListDisc ? " bullet" : " number";
            out += std::to_string(list->format().hasProperty(KolvexRtfListStartProperty)
                                      ? list->format().intProperty(KolvexRtfListStartProperty)
                                      : 1);
        }
        out += "]";
        // A fragment runs as far as the format stays the same, so an attribute that begins or ends
        // in the wrong place changes the pieces printed here.
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat cf = f.charFormat();
            out += " " + f.text().toStdString() + "|";
            // Without a font family the field stays empty, as in "a|,12"; of several families the
            // first is shown.
            const QStringList families = cf.fontFamilies().toStringList();
            if (!families.isEmpty())
                out += families.first().toStdString();
            out += "," + std::to_string(int(cf.fontPointSize()));
            // DemiBold and anything heavier counts as bold.
            if (cf.fontWeight() > QFont::Medium)
                out += ",b";
            if (cf.fontItalic())
                out += ",i";
            if (cf.fontUnderline())
                out += ",u";
            // Asks for the property and not for the colour, because an unset brush also reports
            // black. Text set to black on purpose prints fg#000000, while text without a colour
            // prints nothing.
            if (cf.hasProperty(QTextFormat::ForegroundBrush))
                out += ",fg" + cf.foreground().color().name().toStdString();
            if (cf.hasProperty(QTextFormat::BackgroundBrush))
                out += ",bg" + cf.background().color().name().toStdString();
            if (cf.verticalAlignment() == QTextCharFormat::AlignSubScript)
                out += ",sub";
            if (cf.verticalAlignment() == QTextCharFormat::AlignSuperScript)
                out += ",super";
        }
        out += "\n";
    }
    return out;
}

// The text with its no-break spaces, paragraphs separated by "\n".
QString Text(const QTextDocument& document)
{
    // The raw text keeps U+00A0, which toPlainText() would turn into a blank. U+2028 is left alone
    // too, so a line break inside a paragraph stays distinct from a paragraph end.
    QString text = document.toRawText();
    text.replace(QChar(0x2029), u'\n');
    return text;
}

std::string Read(const QByteArray& rtf)
{
    QTextDocument document;
    KolvexRtfToDocument(rtf, &document);
    return Describe(document);
}

// Writes the document and reads it back into a second one.
std::string RoundTrip(const QTextDocument& document)
{
    QTextDocument copy;
    // An attribute lost by the writer and one lost by the reader look the same here; the RTF in
    // between tells which it was.
    KolvexRtfToDocument(KolvexDocumentToRtf(&document), &copy);
    return Describe(copy);
}

// Starts from a fresh Arial 10 format on every call, so no attribute leaks into the next fragment.
// The change runs after these defaults and can override them, as the Courier New text does.
void Insert(QTextCursor& cursor, const QString& text, const std::function<void(QTextCharFormat&)>& change)
{
    QTextCharFormat format;
    format.setFontFamilies({QStringLiteral("Arial")});
    format.setFontPointSize(10);
    change(format);
    cursor.insertText(text, format);
}

TEST(KolvexRtf, EveryStoredCharacterAttributeSurvivesARoundTrip)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    Insert(cursor, QStringLiteral("plain "), [](QTextCharFormat&) {});
    Insert(cursor, QStringLiteral("bold "), [](QTextCharFormat& f) { f.setFontWeight(QFont::Bold); });
    Insert(cursor, QStringLiteral("italic "), [](QTextCharFormat& f) { f.setFontItalic(true); });
    Insert(cursor, QStringLiteral("under "), [](QTextCharFormat& f) { f.setFontUnderline(true); });
    Insert(cursor, QStringLiteral("Courier "), [](QTextCharFormat& f) {
        f.setFontFamilies({QStringLiteral("Courier New")});
        f.setFontPointSize(14);
    });
    Insert(cursor, QStringLiteral("red "), [](QTextCharFormat& f) { f.setForeground(QColor(255, 0, 0)); });
    Insert(cursor, QStringLiteral("marked "), [](QTextCharFormat& f) { f.setBackground(QColor(255, 255, 0)); });
    Insert(cursor, QStringLiteral("2"), [](QTextCharFormat& f) {
        f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    });
    Insert(cursor, QStringLiteral("3"), [](QTextCharFormat& f) {
        f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    });
    // Several attributes at once, on text made of the characters that have a meaning in RTF:
    // braces and backslash must come back as text and not open a group or a control word.
    Insert(cursor, QStringLiteral("{all\\}"), [](QTextCharFormat& f) {
        f.setFontWeight(QFont::Bold);
        f.setFontItalic(true);
        f.setFontUnderline(true);
        f.setForeground(QColor(0, 0, 128));
    });
    // The blank at the end of a text belongs to its fragment, while the one before the next text
    // is the separator of Describe. "2" and "3" have no blank of their own and still stay apart,
    // since their formats differ.
    EXPECT_EQ(RoundTrip(document),
              "[l] plain |Arial,10 bold |Arial,10,b italic |Arial,10,i under |Arial,10,u Courier |Courier New,14"
              " red |Arial,10,fg#ff0000 marked |Arial,10,bg#ffff00 2|Arial,10,sub 3|Arial,10,super"
              " {all\\}|Arial,10,b,i,u,fg#000080\n");
}

TEST(KolvexRtf, ParagraphAlignmentIndentsAndListsSurviveARoundTrip)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    // Works on the block the cursor stands in, so insertBlock() has to come first. The whole block
    // format is replaced, which drops anything the new block took over from the one before it,
    // list membership included.
    const auto paragraph = [&cursor](const QString& text, Qt::Alignment align, qreal left, qreal first) {
        QTextBlockFormat format;
        format.setAlignment(align);
        format.setLeftMargin(left);
        format.setTextIndent(first);
        cursor.setBlockFormat(format);
        QTextCharFormat chars;
        chars.setFontFamilies({QStringLiteral("Arial")});
        chars.setFontPointSize(10);
        cursor.insertText(text, chars);
    };
    paragraph(QStringLiteral("left"), Qt::AlignLeft, 0, 0);
    cursor.insertBlock();
    paragraph(QStringLiteral("centre"), Qt::AlignHCenter, 20, 10);
    cursor.insertBlock();
    paragraph(QStringLiteral("right"), Qt::AlignRight, 0, 0);
    cursor.insertBlock();
    paragraph(QStringLiteral("justified"), Qt::AlignJustify, 5, -5);
    cursor.insertBlock();
    paragraph(QStringLiteral("dot 1"), Qt::AlignLeft, 0, 0);
    QTextListFormat bullets;
    bullets.setStyle(QTextListFormat::ListDisc);
    QTextList* list = cursor.createList(bullets);
    cursor.insertBlock();
    paragraph(QStringLiteral("dot 2"), Qt::AlignLeft, 0, 0);
    // The fresh block format set by paragraph() carries no list, so the block has to be added
    // explicitly.
    list->add(cursor.block());
    cursor.insertBlock();
    paragraph(QStringLiteral("first"), Qt::AlignLeft, 0, 0);
    QTextListFormat numbers;
    numbers.setStyle(QTextListFormat::ListDecimal);
    // Describe prints the start number of the list and not that of the item, so both "first" and
    // "second" appear as number3.
    numbers.setProperty(KolvexRtfListStartProperty, 3);
    list = cursor.createList(numbers);
    cursor.insertBlock();
    paragraph(QStringLiteral("second"), Qt::AlignLeft, 0, 0);
    list->add(cursor.block());
    cursor.insertBlock();
    // The block inserted after "second" leaves the list through its fresh format and stays empty.
    paragraph(QString(), Qt::AlignLeft, 0, 0);

    const std::string text = Describe(document);
    // Compares with the description of the source; the searches that follow pin parts of that text
    // itself, so two equal but wrong descriptions do not pass.
    EXPECT_EQ(RoundTrip(document), text);
    EXPECT_NE(text.find("[c li20 fi10] centre"), std::string::npos) << text;
    EXPECT_NE(text.find("[l bullet1] dot 2"), std::string::npos) << text;
    EXPECT_NE(text.find("[l number3] second"), std::string::npos) << text;
    // The empty last paragraph stays.
    EXPECT_EQ(text.substr(text.size() - 4), "[l]\n");
}

TEST(KolvexRtf, TextOutsideAsciiTravelsEscapedInTheSystemCodePage)
{
    QTextDocument document;
    // Mixes characters within and beyond Windows-1252, one outside the 16-bit range, a tab and a
    // line separator.
    const QString text = QStringLiteral("Schluff, feinsandig ä ö ü ß € – Глина 𝛼\ttab") + QChar(0x2028) + u"line";
    document.setPlainText(text);
    const QByteArray rtf = KolvexDocumentToRtf(&document);
    // Plain char may be signed, and a byte such as 0xE4 would then be negative and pass the
    // comparison; the cast prevents that.
    for (char c : rtf)
        ASSERT_LT(uchar(c), 0x80) << rtf.toStdString();
    EXPECT_NE(rtf.indexOf("\\'e4"), -1) << rtf.toStdString();            // ä in Windows-1252
    EXPECT_NE(rtf.indexOf("\\u1043?"), -1) << rtf.toStdString();         // Г not in 1252
    // The blank ends the control word. The text goes on with "tab", so without it the reader would
    // meet \tabtab; the same holds for \line and "line".
    EXPECT_NE(rtf.indexOf("\\tab "), -1);
    EXPECT_NE(rtf.indexOf("\\line "), -1);
    QTextDocument copy;
    KolvexRtfToDocument(rtf, &copy);
    EXPECT_EQ(copy.toPlainText(), document.toPlainText());
    // The model's text form: 8-bit text in the system code page, through the two services.
    QTextDocument again;
    SetRichEditRTFString(GetRichEditRTFString(&document), &again);
    EXPECT_EQ(again.toPlainText(), document.toPlainText());
}

TEST(KolvexRtf, ReadsTheRichEditControlsOwnForm)
{
    // As the platform's rich-edit control writes it: font and colour tables, \pn bullets with
    // their generated text, \'hh bytes, a final paragraph mark.
    const QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fnil\\fcharset2 "
        "Symbol;}}\r\n{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
        "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
        "\\pard\\qc\\b\\f0\\fs20 Bohrung\\b0  B 1\\par\r\n"
        "\\pard\\li720\\cf1 Ton, \\'fcberwiegend\\cf2\\i  schluffig\\i0\\cf0\\par\r\n"
        "\\pard{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}\\fi-360\\li720 Sand\\par\r\n"
        "{\\pntext\\f1\\'B7\\tab}Kies\\par\r\n"
        "\\pard\\sub 2\\nosupersub  m\\super 3\\nosupersub\\par\r\n}\r\n";
    // \fs counts half points, so 20 gives 10; indents are twips, so 720 / 20 gives 36 and -360 /
    // 20 gives -18. Of the two blanks after \b0 the first ends the control word and the second is
    // text. "Kies" has no \pard and keeps the list and indents of "Sand". The \pntext content must
    // not appear, and the last \par adds no empty paragraph.
    EXPECT_EQ(Read(rtf), "[c] Bohrung|Arial,10,b  B 1|Arial,10\n"
                         "[l li36] Ton, überwiegend|Arial,10,fg#ff0000  schluffig|Arial,10,i,fg#0000ff\n"
                         "[l li36 fi-18 bullet1] Sand|Arial,10\n"
                         "[l li36 fi-18 bullet1] Kies|Arial,10\n"
                         "[l] 2|Arial,10,sub  m|Arial,10 3|Arial,10,super\n");
}

TEST(KolvexRtf, UnicodeEscapesSkipTheirFallbackAndForeignDestinationsAreDropped)
{
    struct Case {
        const char* Name;
        QByteArray Rtf;
        QString Text;
    };
    const Case cases[] = {
        {"fallback of one", "{\\rtf1 a\\u1043?b}", QStringLiteral("aГb")},
        {"fallback of two", "{\\rtf1\\uc2 a\\u1043\\'3f\\'3fb}", QStringLiteral("aГb")},
        {"negative code", "{\\rtf1 \\u-3913?}", QString(QChar(0xF0B7))},
        {"surrogate pair", "{\\rtf1 \\u-10187?\\u-8452?}", QStringLiteral("𝛼")},
        {"ansicpg 1251", "{\\rtf1\\ansi\\ansicpg1251 \\'c3\\'eb\\'e8\\'ed\\'e0}", QStringLiteral("Глина")},
        {"symbols", "{\\rtf1 a\\~b\\_c\\{\\}\\\\d\\emdash\\bullet}", QStringLiteral("a\u00A0b\u2011c{}\\d\u2014\u2022")},
        {"star destination", "{\\rtf1 a{\\*\\unknown hidden}b}", QStringLiteral("ab")},
        {"style sheet and info", "{\\rtf1{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}}text}", QStringLiteral("text")},
        {"field result kept", "{\\rtf1{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt shown}}}", QStringLiteral("shown")},
        {"picture dropped", "{\\rtf1 a{\\pict\\pngblip 89504e47}b}", QStringLiteral("ab")},
        {"backslash newline", "{\\rtf1 a\\\r\nb}", QStringLiteral("a\nb")},
        {"line breaks ignored", "{\\rtf1 a\r\nb}", QStringLiteral("ab")},
        {"plain text", "just text", QStringLiteral("just text")},
        {"empty", "", QString()},
    };
    for (const Case& c : cases) {
        QTextDocument document;
        KolvexRtfToDocument(c.Rtf, &document);
        // Needs Text and not toPlainText(), or the no-break space of the \~ case would be lost.
        EXPECT_EQ(Text(document), c.Text) << c.Name;
    }
}

TEST(KolvexRtf, DamagedInputGivesWhatCouldBeReadAndNeverRaises)
{
    struct Case {
        const char* Name;
        QByteArray Rtf;
        QString Text;
    };
    // The blank after \b keeps the final "deep" from joining the control word. None of the 5000
    // groups is closed, and the innermost text must still arrive.
    QByteArray deep = "{\\rtf1 ";
    for (int i = 0; i < 5000; ++i)
        deep += "{\\b ";
    deep += "deep";
    // Whatever stands before the damage is kept. An incomplete \'e at the end gives nothing, but a
    // \' before two characters that are no hex digits lets them through as text. Text after
    // surplus closing braces still counts, and numbers too large for an int must not disturb the
    // text around them.
    const Case cases[] = {
        {"truncated", "{\\rtf1\\b bold te", QStringLiteral("bold te")},
        {"truncated control", "{\\rtf1 ab\\", QStringLiteral("ab")},
        {"truncated hex", "{\\rtf1 ab\\'e", QStringLiteral("ab")},
        {"bad hex", "{\\rtf1 a\\'zzb}", QStringLiteral("azzb")},
        {"extra closing", "{\\rtf1 a}}}}b", QStringLiteral("ab")},
        {"huge parameter", "{\\rtf1\\fs99999999999999 a\\li-99999999999 b}", QStringLiteral("ab")},
        {"colour index past table", "{\\rtf1{\\colortbl;}\\cf7 x}", QStringLiteral("x")},
        {"deep nesting", deep, QStringLiteral("deep")},
    };
    for (const Case& c : cases) {
        QTextDocument document;
        KolvexRtfToDocument(c.Rtf, &document);
        EXPECT_EQ(Text(document), c.Text) << c.Name;
    }
}

TEST(KolvexRtf, AFinalParagraphMarkEndsTheLastParagraph)
{
    // \par ends a paragraph and does not open a new one at the end of the input, so one mark gives
    // one block and two marks give a second, empty one. Without a font table the family stays
    // empty, and the size is 12 points, the RTF default of 24 half points.
    EXPECT_EQ(Read("{\\rtf1 a\\par}"), "[l] a|,12\n");
    EXPECT_EQ(Read("{\\rtf1 a\\par\\par}"), "[l] a|,12\n[l]\n");
    // Without any \par the paragraph properties must still reach the last block.
    EXPECT_EQ(Read("{\\rtf1 \\pard\\qr a}"), "[r] a|,12\n");
}

} // namespace
} // namespace KolvexRtf_test
