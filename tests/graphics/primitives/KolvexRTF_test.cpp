/*
 * Exercises the RTF object from reading and writing to searching, replacing and rendering.
 * Positions count a paragraph end as one character, although PlainText returns it as two, and the
 * search and range cases depend on that difference. Formats are checked through the QTextDocument
 * behind the object, often after a second object has read the written source. The rendering tests
 * work in tenths of a millimetre and compare heights or played-back ink, not exact glyphs.
 */
#include "graphics/primitives/KolvexRTF.h"

#include "core/model/TK_Stream.h"
#include "core/util/NumberUtils.h"
#include "graphics/primitives/TKolvexDC.h"
#include "tests/graphics/primitives/DrawImage_fixture.h"

#include <QtGui/QPainter>
#include <QtGui/QPicture>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace KolvexRTF_test {
namespace {

using namespace DrawImage_fixture;

// Positions: Ton takes 0 to 2, the paragraph end 3 and Kies 4 to 7, which makes a length of 8.
const QString kTwoParagraphs = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Ton\\par {\\b Kies}}");

// The words are joined by single spaces so the line can wrap between them. Font sizes in RTF are
// in half points, so fs20 is 10 points.
QString Long(int words)
{
    QStringList list;
    for (int i = 0; i < words; ++i)
        list.append(QStringLiteral("Feinsand"));
    return QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 %1}").arg(list.join(u' '));
}

// The cursor reports the format of the character before it, so it is placed one position further
// to read the character at the given one.
QTextCharFormat FormatAt(const TKolvexRTF& rtf, int position)
{
    QTextCursor cursor(rtf.Document());
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

TEST(KolvexRTF, PlainTextAndTextRanges)
{
    EXPECT_EQ(RTFToPlainText(QString(), false), QString());
    EXPECT_EQ(RTFToPlainText(QString(), true), QString());
    // With false a paragraph end gives both carriage return and line feed; with true the line
    // feeds are dropped.
    EXPECT_EQ(RTFToPlainText(kTwoParagraphs, false), QStringLiteral("Ton\r\nKies"));
    EXPECT_EQ(RTFToPlainText(kTwoParagraphs, true), QStringLiteral("Ton\rKies")) << "the carriage returns remain";
    EXPECT_EQ(RTFToPlainText(QStringLiteral("{\\rtf1 a\\line b}"), false), QStringLiteral("a\r\nb"));

    TKolvexRTF rtf;
    rtf.SetRTFString(kTwoParagraphs);
    EXPECT_EQ(rtf.PlainText(), QStringLiteral("Ton\r\nKies"));
    EXPECT_EQ(rtf.TextLength(), 8) << "a paragraph end is one position";
    // End is exclusive, so 1 to 5 gives four characters across the paragraph end. An end of -1
    // means up to the text's end, and 100 is cut to it. A negative start, an end before the start,
    // or a start beyond the text gives an empty string.
    const struct {
        qint32 Start, End;
        QString Text;
    } ranges[] = {
        {5, 5, QString()},     {0, -1, QStringLiteral("Ton\rKies")}, {-1, 3, QString()},
        {4, 2, QString()},     {1, 5, QStringLiteral("on\rK")},      {6, 100, QStringLiteral("es")},
        {20, 30, QString()},   {0, 3, QStringLiteral("Ton")},
    };
    for (const auto& r : ranges)
        EXPECT_EQ(rtf.GetTextRange(r.Start, r.End), r.Text) << r.Start << " " << r.End;

    // Writing an empty RTF clears the text.
    rtf.SetRTFString(QString());
    EXPECT_EQ(rtf.PlainText(), QString());
    EXPECT_EQ(rtf.GetTextRange(0, -1), QString());
}

TEST(KolvexRTF, PlainTextReplacesTheContentInTheFirstCharactersFormat)
{
    TKolvexRTF rtf;
    // The first characters are bold, italic and 14 points, and the rest differs, so the test can
    // tell whose format the new text takes.
    rtf.SetRTFString(QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs28{\\b\\i Ton} normal\\par more}"));
    // Both values go into the same object: the second round shows that the format also survives
    // going from four paragraphs back to one.
    for (const QString& value : {QStringLiteral("Sand\r\nKies\rTon\nSchluff"), QStringLiteral("Sand")}) {
        rtf.SetPlainText(value);
        // The length tells the two values apart; only the longer one contains line ends.
        const QString expected = value.size() > 4 ? QStringLiteral("Sand\r\nKies\r\nTon\r\nSchluff") : value;
        EXPECT_EQ(rtf.PlainText(), expected) << "every kind of line end is one paragraph end";
        const QTextCharFormat first = FormatAt(rtf, 0);
        EXPECT_EQ(first.fontWeight(), QFont::Bold);
        EXPECT_TRUE(first.fontItalic());
        EXPECT_EQ(first.fontPointSize(), 14);
        // It is written and read back so.
        TKolvexRTF again;
        // A second object reads the written source, so format and text must be in the RTF and not
        // just in the first object's document.
        again.SetRTFString(rtf.RTFString());
        EXPECT_EQ(again.PlainText(), expected);
        EXPECT_EQ(FormatAt(again, 0).fontWeight(), QFont::Bold);
    }
    const QString replaced = RTFReplacePlainText(kTwoParagraphs, QStringLiteral("Mergel"));
    EXPECT_EQ(RTFToPlainText(replaced, false), QStringLiteral("Mergel"));
}

// The stored subset survives the object: RTF written as 8-bit source with escapes for other
// characters.
TEST(KolvexRTF, RoundTripOfTheStoredSubsetIsEightBit)
{
    TKolvexRTF rtf;
    rtf.SetRTFString(QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}{\\f1 Courier New;}}"
                                    "{\\colortbl;\\red255\\green0\\blue0;}"
                                    "\\f0\\fs24 {\\b fett} {\\i kursiv} {\\ul unter} {\\super hoch} "
                                    "{\\cf1 rot} {\\f1\\fs16 mono} "
                                    "\\u1043?\\u1083?\\u1080?\\u1085?\\u1072? \\'fcber\\par\\qc Mitte}"));
    const QString text = rtf.PlainText();
    EXPECT_EQ(text, QStringLiteral("fett kursiv unter hoch rot mono Глина über\r\nMitte"));
    const QString source = rtf.RTFString();
    // ASSERT stops at the first wide character, since the remaining checks would have little
    // meaning then.
    for (const QChar ch : source)
        ASSERT_LT(ch.unicode(), 0x100) << "8-bit source: " << source.toStdString();
    // The Cyrillic letter cannot be stored as 8-bit source, so it must return as its escape.
    EXPECT_TRUE(source.contains(QStringLiteral("\\u1043"))) << source.toStdString();

    TKolvexRTF again;
    again.SetRTFString(source);
    EXPECT_EQ(again.PlainText(), text);
    // Reading and writing again must not change the source, or repeated saves would keep altering
    // stored text.
    EXPECT_EQ(again.RTFString(), source) << "stable after one round";
    // An index into the plain text equals a document position only before the first paragraph end,
    // because the text holds two characters there and the document one. The words looked up all
    // stand in the first paragraph.
    const auto at = [&](const char* word) { return FormatAt(again, int(text.indexOf(QLatin1String(word)))); };
    EXPECT_EQ(at("fett").fontWeight(), QFont::Bold);
    EXPECT_TRUE(at("kursiv").fontItalic());
    EXPECT_TRUE(at("unter").fontUnderline());
    EXPECT_EQ(at("hoch").verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(at("rot").foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(at("mono").fontPointSize(), 8);
    EXPECT_EQ(at("mono").fontFamilies().toStringList().value(0), QStringLiteral("Courier New"))
        << "face names stay as stored";
    EXPECT_EQ(at("fett").fontFamilies().toStringList().value(0), QStringLiteral("Times New Roman"));
    // The mask removes the vertical alignment bits, which would otherwise disturb the comparison.
    EXPECT_EQ(again.Document()->lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

TEST(KolvexRTF, FindWithWholeWordAndMatchCase)
{
    TKolvexRTF rtf;
    rtf.SetRTFString(QStringLiteral("{\\rtf1 Sandstein, sand und Sand\\par Kies}"));
    // "Sandstein, sand und Sand\rKies": Sand at 0, 11 and 20.
    const struct {
        const char* Name;
        QString Search;
        qint32 Start, Length;
        TKolvexSearchTypes Options;
        qint32 Found;
    } cases[] = {
        {"any case", QStringLiteral("SAND"), 0, -1, {}, 0},
        {"match case", QStringLiteral("sand"), 0, -1, kst_MatchCase, 11},
        {"whole word", QStringLiteral("sand"), 0, -1, kst_WholeWord, 11},
        {"whole word and case", QStringLiteral("Sand"), 0, -1, kst_WholeWord | kst_MatchCase, 20},
        {"from a position", QStringLiteral("sand"), 1, -1, {}, 11},
        {"the match must end in the range", QStringLiteral("sand"), 5, 9, {}, -1},
        {"the range's end", QStringLiteral("sand"), 5, 10, {}, 11},
        {"across the paragraph end", QStringLiteral("d\rK"), 0, -1, {}, 23},
        {"not there", QStringLiteral("Ton"), 0, -1, {}, -1},
        {"an empty search", QString(), 0, -1, {}, -1},
        {"beyond the text", QStringLiteral("Kies"), 40, -1, {}, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rtf.FindText(c.Search, c.Start, c.Length, c.Options), c.Found) << c.Name;
    // This overload takes no length. Kies begins at 25, after the paragraph end at 24.
    EXPECT_EQ(rtf.FindText(QStringLiteral("kies"), 0, {}), 25) << "over the whole text";
}

TEST(KolvexRTF, ReplaceKeepsTheFormatOfTheMatch)
{
    TKolvexRTF rtf;
    rtf.SetRTFString(QStringLiteral("{\\rtf1 Ton {\\b Sand} Kies}"));
    // The return value is the position of the match. The search ignores case, so sand finds the
    // bold Sand at 4.
    EXPECT_EQ(rtf.ReplaceText(QStringLiteral("sand"), QStringLiteral("Feinsand"), 0, rtf.TextLength(), {}), 4);
    EXPECT_EQ(rtf.PlainText(), QStringLiteral("Ton Feinsand Kies"));
    EXPECT_EQ(FormatAt(rtf, 4).fontWeight(), QFont::Bold);
    // The new word is longer than the match and covers 4 to 11, so its last letter must be bold as
    // well; 13 is the K of the normal text behind it.
    EXPECT_EQ(FormatAt(rtf, 11).fontWeight(), QFont::Bold);
    EXPECT_NE(FormatAt(rtf, 13).fontWeight(), QFont::Bold);
    // Case is ignored here too, so it is the whole-word rule that rejects the sand inside
    // Feinsand. A negative result reports no match.
    EXPECT_LT(rtf.ReplaceText(QStringLiteral("Sand"), QStringLiteral("x"), 0, rtf.TextLength(), kst_WholeWord), 0);
    EXPECT_EQ(rtf.PlainText(), QStringLiteral("Ton Feinsand Kies")) << "nothing replaced without a match";
}

// After a replacement the search has to go on behind the inserted text. In aXa with a replaced by
// aa, starting again at the insertion would find the new a without end; the right result is aaXaa.
TEST(KolvexRTF, ReplaceAllEndsWhenTheReplacementHoldsTheSearch)
{
    // A replacement may itself create a paragraph end: the carriage return comes back from
    // PlainText as carriage return and line feed. An empty search leaves the text alone.
    const struct {
        const char* Name;
        QString Plain, Search, Replace, Result;
    } cases[] = {
        {"replacement holds the search", QStringLiteral("aXa"), QStringLiteral("a"), QStringLiteral("aa"),
         QStringLiteral("aaXaa")},
        {"any case", QStringLiteral("Sand sand SAND"), QStringLiteral("sand"), QStringLiteral("Kies"),
         QStringLiteral("Kies Kies Kies")},
        {"backslash to a line break", QStringLiteral("Ton\\Kies\\Sand"), QStringLiteral("\\"), QStringLiteral("\r"),
         QStringLiteral("Ton\r\nKies\r\nSand")},
        {"pilcrow to a backslash", QStringLiteral("a\u00B6b\u00B6"), QStringLiteral("\u00B6"), QStringLiteral("\\"),
         QStringLiteral("a\\b\\")},
        {"to nothing", QStringLiteral("xxTonxx"), QStringLiteral("x"), QString(), QStringLiteral("Ton")},
        {"no match", QStringLiteral("Ton"), QStringLiteral("Kies"), QStringLiteral("x"), QStringLiteral("Ton")},
        {"empty search", QStringLiteral("Ton"), QString(), QStringLiteral("x"), QStringLiteral("Ton")},
    };
    for (const auto& c : cases) {
        TKolvexRTF rtf;
        rtf.SetPlainText(c.Plain);
        rtf.ReplaceAll(c.Search, c.Replace);
        EXPECT_EQ(rtf.PlainText(), c.Result) << c.Name;
    }
}

// RTF from documents is outside input: embedded objects (with their result), field instructions
// and linked pictures are neither fetched nor run; a field's result text stays and no image
// enters the document.
TEST(KolvexRTF, HostileConstructsLeaveOnlyText)
{
    // Where a case has a field result, that result is the text to keep, as in the field
    // instruction. The result of an embedded object is dropped with the object, so its word shown
    // must not appear.
    const struct {
        const char* Name;
        QString Rtf;
        QString Plain;
    } cases[] = {
        {"embedded object", QStringLiteral("{\\rtf1 a{\\object\\objemb{\\*\\objclass Package}{\\*\\objdata "
                                           "01050000020000000800000050616b6b616765}{\\result shown}}b}"),
         QStringLiteral("ab")},
        {"linked object", QStringLiteral("{\\rtf1 a{\\object\\objautlink{\\*\\objdata 0105}"
                                         "{\\*\\linkself file:///etc/passwd}}b}"),
         QStringLiteral("ab")},
        {"field instruction", QStringLiteral("{\\rtf1 {\\field{\\*\\fldinst DDEAUTO c:\\\\cmd.exe \"/c x\"}"
                                             "{\\fldrslt result}}}"),
         QStringLiteral("result")},
        {"linked picture", QStringLiteral("{\\rtf1 a{\\field{\\*\\fldinst INCLUDEPICTURE \"http://example.invalid/x.png\" "
                                          "\\\\d}{\\fldrslt }}b}"),
         QStringLiteral("ab")},
        {"embedded picture", QStringLiteral("{\\rtf1 a{\\pict\\pngblip\\picw10\\pich10 89504e470d0a1a0a}b}"),
         QStringLiteral("ab")},
        {"shape with a picture", QStringLiteral("{\\rtf1 a{\\shp{\\*\\shpinst{\\sp{\\sn pib}{\\sv {\\pict\\jpegblip "
                                                "ffd8ffe0}}}}}b}"),
         QStringLiteral("ab")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TKolvexRTF rtf;
        rtf.SetRTFString(c.Rtf);
        EXPECT_EQ(rtf.PlainText(), c.Plain);
        int images = 0;
        // Images are stored as formatted characters inside a block, so the fragments of each block
        // have to be walked; the plain text would not reveal them reliably.
        for (QTextBlock block = rtf.Document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it)
                images += it.fragment().charFormat().isImageFormat() ? 1 : 0;
        }
        EXPECT_EQ(images, 0);
        // The rewritten source is searched as well, because an instruction kept in a hidden group
        // would not show in the plain text.
        const QString written = rtf.RTFString();
        for (const char* word : {"objdata", "fldinst", "INCLUDEPICTURE", "http", "passwd", "cmd"})
            EXPECT_FALSE(written.contains(QLatin1String(word))) << word << ": " << written.toStdString();
    }
}

TEST(KolvexRTF, PerformRenderMeasuresTheHeightForTheColumnWidth)
{
    TKolvexRTF rtf;
    // Values in all four fields show that an empty text resets the whole rectangle, including left
    // and top.
    TKRect ext{5, 6, 1000, 300};
    rtf.PerformRender(nullptr, QString(), false, nullptr, ext);
    EXPECT_EQ(ext, TKRect{}) << "an empty text";

    // One line of 10 points is about 4 to 5 mm high.
    ext = TKRect{0, 0, 1000, 0};
    // Without a DC and a picture the call only measures: the right edge goes in as the column
    // width and the bottom comes back as the height.
    rtf.PerformRender(nullptr, QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Ton}"), false, nullptr,
                      ext);
    EXPECT_EQ(ext.Right, 1000);
    // Ten points are about 3.5 mm, or 35 tenths; the upper bound of 55 leaves room for the line
    // spacing of different fonts.
    EXPECT_GE(ext.Bottom, 35);
    EXPECT_LE(ext.Bottom, 55);
    const qint32 oneLine = ext.Bottom;

    // A long text wraps in 100 mm and takes fewer lines in 200 mm, never more.
    const QString text = Long(60);
    TKRect narrow{0, 0, 1000, 0};
    rtf.PerformRender(nullptr, text, false, nullptr, narrow);
    TKRect wide{0, 0, 2000, 0};
    rtf.PerformRender(nullptr, text, true, nullptr, wide);
    EXPECT_EQ(narrow.Right, 1000);
    EXPECT_EQ(wide.Right, 2000);
    EXPECT_GT(narrow.Bottom, 4 * oneLine);
    EXPECT_LT(wide.Bottom, narrow.Bottom);
    // At twice the width the text needs about half the lines; one line is allowed for the
    // different breaks.
    EXPECT_GE(wide.Bottom, narrow.Bottom / 2 - oneLine);
    // Every width from a word's width to 2 m: widening never raises the height.
    qint32 previous = std::numeric_limits<qint32>::max();
    for (const qint32 width : {200, 400, 1000, 1500, 2000, 20000}) {
        TKRect rect{0, 0, width, 0};
        rtf.PerformRender(nullptr, text, false, nullptr, rect);
        EXPECT_LE(rect.Bottom, previous) << width;
        previous = rect.Bottom;
    }
}

TEST(KolvexRTF, PerformRenderRecordsThePictureAtTheDevicesResolution)
{
    const QString text = Long(30);
    for (const int dpi : {96, 300}) {
        SCOPED_TRACE(dpi);
        // The image serves as a source of resolution and is far smaller than the column, so the
        // layout must not depend on its size.
        QImage device = WhiteImage(10, 10);
        // An inch is 0.0254 m, so 96 dots per inch become 3780 per metre and 300 become 11811,
        // rounded because Qt stores whole numbers.
        const int dotsPerMetre = int(std::lround(dpi / 0.0254));
        device.setDotsPerMeterX(dotsPerMetre);
        device.setDotsPerMeterY(dotsPerMetre);
        TKolvexDC dc(&device);
        TKolvexRTF rtf;
        QPicture picture;
        TKRect ext{0, 0, 1000, 0};
        rtf.PerformRender(&dc, text, false, &picture, ext);
        ASSERT_GT(ext.Bottom, 0);
        const QRect bounds = picture.boundingRect();
        EXPECT_EQ(bounds.topLeft(), QPoint(0, 0));
        // The width goes from tenths of a millimetre to 1440ths of an inch and then to dots: 1000
        // gives 5669, which is about 378 dots at 96 per inch and 1181 at 300.
        EXPECT_EQ(bounds.width(), MulDiv(MulDiv(1000, 1440, 254), dpi, 1440));
        // An inch has 254 tenths of a millimetre. Two dots of tolerance cover the rounding between
        // the units.
        EXPECT_NEAR(bounds.height(), ext.Bottom * dpi / 254.0, 2);
        // Played back, the ink stays in the column and fills most of its height.
        QImage image = WhiteImage(bounds.width() + 20, bounds.height() + 20);
        {
            // The block ends the painter before the image is examined.
            QPainter painter(&image);
            painter.drawPicture(0, 0, picture);
        }
        const QRect ink = InkBounds(image);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_LE(ink.right(), bounds.right() + 1);
        EXPECT_LE(ink.bottom(), bounds.bottom() + 1);
        // The lower bounds catch text recorded at too small a scale, which would still stay within
        // the column.
        EXPECT_GT(ink.height(), bounds.height() * 2 / 3);
        EXPECT_GT(ink.width(), bounds.width() * 2 / 3);
    }
}

} // namespace
} // namespace KolvexRTF_test
