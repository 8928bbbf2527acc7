/*
 * Feeds RTF chapters held in byte strings to KolvexRtfChapterToDocument and checks the
 * QTextDocument it fills, first with a well-formed chapter and then with tight limits on damaged
 * or oversized input. The helpers serve both ends: one makes real PNG data as hex digits for a
 * picture group, the others collect tables, picture formats and cell text from the finished
 * document. One test sends a table and a picture through KolvexRtfToDocument instead and expects
 * neither in the result. Documents and limits are local to their test, so the order of the tests
 * does not matter.
 */
#include "core/util/KolvexRtf.h"

#include <QtCore/QBuffer>
#include <QtCore/QUrl>
#include <QtGui/QImage>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextFrame>
#include <QtGui/QTextTable>

#include <gtest/gtest.h>

namespace KolvexRtfChapter_test {
namespace {

// Encodes a real PNG at run time, so that the reader has something it can decode. Two hex digits
// stand for one byte, which matters when a text length is set against a limit in bytes.
QByteArray PngHex(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.toHex();
}

// Looks at the direct children of the root frame, so a table nested in a cell would not be
// counted; frames that are no tables are skipped.
QList<QTextTable*> Tables(QTextDocument& document)
{
    QList<QTextTable*> tables;
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame))
            tables.append(table);
    }
    return tables;
}

QList<QTextImageFormat> Images(const QTextDocument& document)
{
    QList<QTextImageFormat> images;
    // The walk over the blocks also enters table cells, so a picture inside a table would count as
    // well. What is counted are fragments: two pictures side by side with the same format would
    // share one.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                images.append(format.toImageFormat());
        }
    }
    return images;
}

// The cell must exist, which is why the callers check the size of the table first. A cell of
// several paragraphs would give U+2029 between them, so a match with "A1" also shows that the cell
// holds a single paragraph.
QString CellText(QTextTable* table, int row, int column)
{
    QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
    cursor.setPosition(table->cellAt(row, column).lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

// A chapter with a heading, a two-by-two table, a PNG picture of 4 x 2 pixels shown at 600 x 300
// twips (40 x 20 pixels) beside the metafile that older readers take, and a web link field.
TEST(KolvexRtfChapter, ReadsTablesPicturesAndFieldResults)
{
    // Both rows repeat the same \cellx edges and must join into one table, which the \pard without
    // \intbl then ends. The blank after \pichgoal300 is needed: PNG data starts with the digits
    // 89504e47, and without it the number would run on as 30089504.
    const QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Verdana;}}\\f0 Heading\\par\n"
                           "\\trowd\\cellx1000\\cellx2000\\intbl A1\\cell B1\\cell\\row\n"
                           "\\trowd\\cellx1000\\cellx2000\\intbl A2\\cell B2\\cell\\row\n"
                           "\\pard After\\par\n"
                           "{\\*\\shppict{\\pict\\pngblip\\picw4\\pich2\\picwgoal600\\pichgoal300 "
                           + PngHex(4, 2) +
                           "}}{\\nonshppict{\\pict\\wmetafile8 0102}}\\par\n"
                           "See {\\field{\\*\\fldinst{HYPERLINK \"https://example.org/x\"}}{\\fldrslt{the site}}} now.}";
    QTextDocument document;
    KolvexRtfChapterToDocument(rtf, &document);

    const QList<QTextTable*> tables = Tables(document);
    ASSERT_EQ(tables.size(), 1);
    ASSERT_EQ(tables[0]->rows(), 2);
    ASSERT_EQ(tables[0]->columns(), 2);
    EXPECT_EQ(CellText(tables[0], 0, 0), QStringLiteral("A1"));
    EXPECT_EQ(CellText(tables[0], 0, 1), QStringLiteral("B1"));
    EXPECT_EQ(CellText(tables[0], 1, 0), QStringLiteral("A2"));
    EXPECT_EQ(CellText(tables[0], 1, 1), QStringLiteral("B2"));
    EXPECT_TRUE(document.toPlainText().startsWith(QStringLiteral("Heading\n")));
    EXPECT_TRUE(document.toPlainText().contains(QStringLiteral("After")));

    // Only the PNG is taken; the metafile of the old readers is dropped.
    const QList<QTextImageFormat> images = Images(document);
    ASSERT_EQ(images.size(), 1);
    EXPECT_DOUBLE_EQ(images[0].width(), 40.0);
    EXPECT_DOUBLE_EQ(images[0].height(), 20.0);
    // The name in the image format is the key of the stored picture. The resource keeps its 4 x 2
    // pixels, while the size on show, 40 x 20, lives in the format alone.
    const QImage shown = document.resource(QTextDocument::ImageResource, QUrl(images[0].name())).value<QImage>();
    EXPECT_EQ(shown.size(), QSize(4, 2));

    const QString text = document.toPlainText();
    // The plain text replaces characters one for one, so an index into it is also a cursor
    // position in the document.
    const int at = int(text.indexOf(QStringLiteral("the site")));
    ASSERT_GE(at, 0);
    QTextCursor cursor(&document);
    // charFormat() describes the character before the cursor, hence the + 1: it asks about the "t"
    // of "the site", and further down about the "n" of "now", where the link must have ended.
    cursor.setPosition(at + 1);
    EXPECT_TRUE(cursor.charFormat().isAnchor());
    EXPECT_EQ(cursor.charFormat().anchorHref(), QStringLiteral("https://example.org/x"));
    EXPECT_FALSE(text.contains(QStringLiteral("HYPERLINK")));
    cursor.setPosition(int(text.indexOf(QStringLiteral("now"))) + 1);
    EXPECT_FALSE(cursor.charFormat().isAnchor());
}

// The stored reader is unchanged: tables, pictures and fields are none of its subset.
TEST(KolvexRtfChapter, TheStoredReaderKeepsItsSubset)
{
    // Row and picture are well formed, so their absence comes from the reader and not from bad
    // input.
    const QByteArray rtf = "{\\rtf1\\ansi\\trowd\\cellx1000\\intbl A\\cell\\row\\pard B\\par"
                           "{\\pict\\pngblip " + PngHex(2, 2) + "}}";
    QTextDocument document;
    KolvexRtfToDocument(rtf, &document);
    EXPECT_TRUE(Tables(document).isEmpty());
    EXPECT_TRUE(Images(document).isEmpty());
}

// Hostile and damaged chapters: each is read without failing and within the limits.
TEST(KolvexRtfChapter, LimitsHoldOnHostileInput)
{
    // Low limits let small inputs cross them: a picture 32 pixels wide is already past the side of
    // 16, and 600 extra hex digits are 300 bytes, past the 200 allowed.
    TKolvexRtfChapterLimits limits;
    limits.MaxGroupDepth = 32;
    limits.MaxPictureBytes = 200;
    limits.MaxPictureSide = 16;
    limits.MaxTableColumns = 4;
    limits.MaxTableCells = 12;

    struct Case {
        const char* Name;
        QByteArray Rtf;
        int Images;
        int MaxColumns;   // of any table; -1: no table expected
    };
    // The 5000 groups are never closed, so this input is far beyond the depth of 32 and cut short
    // as well.
    QByteArray deep = "{\\rtf1 ";
    for (int i = 0; i < 5000; ++i)
        deep += "{\\b x";
    QByteArray manyCells = "{\\rtf1\\trowd";
    for (int i = 0; i < 50; ++i)
        manyCells += "\\cellx" + QByteArray::number(100 * (i + 1));
    manyCells += "\\intbl";
    for (int i = 0; i < 50; ++i)
        manyCells += " c\\cell";
    manyCells += "\\row}";
    // Forty rows of two cells make 80 cells against a limit of 12, so the table may have six rows
    // at most.
    QByteArray manyRows = "{\\rtf1";
    for (int i = 0; i < 40; ++i)
        manyRows += "\\trowd\\cellx100\\cellx200\\intbl a\\cell b\\cell\\row";
    manyRows += "\\pard end}";
    // The truncated picture keeps 40 digits, which is 20 bytes: the PNG signature, the length and
    // type of the first chunk, and the width. The huge binary count is the largest 32-bit int with
    // hardly any data behind it. The truncated table has no \row and one \cellx for two cells, yet
    // a table is expected.
    const Case cases[] = {
        {"picture within the limits", "{\\rtf1{\\pict\\pngblip " + PngHex(8, 8) + "}}", 1, -1},
        {"picture beyond the side", "{\\rtf1{\\pict\\pngblip " + PngHex(32, 8) + "}}", 0, -1},
        {"picture beyond the bytes", "{\\rtf1{\\pict\\pngblip " + PngHex(8, 8) + QByteArray(600, 'a') + "}}", 0, -1},
        {"truncated picture", "{\\rtf1{\\pict\\pngblip " + PngHex(8, 8).left(40), 0, -1},
        {"huge binary count", "{\\rtf1{\\pict\\pngblip\\bin2147483647 abc}}", 0, -1},
        {"negative binary count", "{\\rtf1{\\pict\\jpegblip\\bin-5 abc}}", 0, -1},
        {"not a picture at all", "{\\rtf1{\\pict\\jpegblip 00ff00ff}}", 0, -1},
        {"deep nesting", deep, 0, -1},
        {"cells beyond the columns", manyCells, 0, 4},
        {"rows beyond the cells", manyRows, 0, 2},
        {"truncated table", "{\\rtf1\\trowd\\cellx100\\intbl a\\cell b", 0, 2},
        {"field without result", "{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"x}}", 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QTextDocument document;
        KolvexRtfChapterToDocument(c.Rtf, &document, limits);
        EXPECT_EQ(Images(document).size(), c.Images);
        const QList<QTextTable*> tables = Tables(document);
        if (c.MaxColumns < 0) {
            EXPECT_TRUE(tables.isEmpty());
            continue;
        }
        // A table over its limits has to be cut down, not dropped, so its absence fails the case.
        ASSERT_FALSE(tables.isEmpty());
        for (QTextTable* table : tables) {
            EXPECT_LE(table->columns(), c.MaxColumns);
            EXPECT_LE(table->rows() * table->columns(), limits.MaxTableCells);
        }
    }
}

// A table beyond its cells goes on as paragraphs: no text is lost.
TEST(KolvexRtfChapter, TextOfATableBeyondItsCapStays)
{
    TKolvexRtfChapterLimits limits;
    // Four cells hold the first two rows of two. The texts r2a to r4b must therefore turn up
    // outside that table, and the plain text searched below covers both places.
    limits.MaxTableCells = 4;
    QByteArray rtf = "{\\rtf1";
    for (int i = 0; i < 5; ++i)
        rtf += "\\trowd\\cellx100\\cellx200\\intbl r" + QByteArray::number(i) + "a\\cell r" + QByteArray::number(i) + "b\\cell\\row";
    rtf += "}";
    QTextDocument document;
    KolvexRtfChapterToDocument(rtf, &document, limits);
    const QString text = document.toPlainText();
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(text.contains(QStringLiteral("r%1a").arg(i))) << i;
        EXPECT_TRUE(text.contains(QStringLiteral("r%1b").arg(i))) << i;
    }
}

} // namespace
} // namespace KolvexRtfChapter_test
