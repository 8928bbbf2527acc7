/*
 * Runs texts of several lines through TKClass_Font::DrawMultiLineText and checks its results
 * together: the figures handed over, the rectangle written back, the height returned and the line
 * to continue from. Most tests pass a recording group, so positions can be compared as strings
 * such as "T 0 50 1"; the last one passes no group and looks at pixels instead. A font has to be
 * selected on the context before widths are measured or text is laid out, and is released
 * afterwards. The line position travels from call to call in one variable, which becomes -1 once
 * the text is used up.
 */
#include "graphics/primitives/TK_Font.h"

#include "core/model/TK_Stream.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "tests/graphics/primitives/DrawImage_fixture.h"
#include "tests/graphics/primitives/Text_fixture.h"

#include <gtest/gtest.h>

#include <limits>

// The multi-line layout of a font: word wrap, paging, the rotation points, separator lines and
// the hand-over to export groups, and what reaches a device.
namespace TK_Font_layout_test {
namespace {

using namespace DrawImage_fixture;

// Goes into a rectangle's Right as it stands. It must not be added to a left edge, because the sum
// would overflow qint32.
constexpr qint32 kNoLimit = std::numeric_limits<qint32>::max();

// One pixel per tenth of a millimetre.
TWO_System PageSystem()
{
    return TWO_System::CreatePage(2100, 2970);
}

QStringList TextsOf(const TRecordingTextGroup& group)
{
    QStringList texts;
    // A recorded text reads "T x y text". Taking everything from the fourth field on keeps blanks
    // inside and after the text, so "T 10 20 Sand Kies" gives "Sand Kies".
    for (const QString& figure : group.Starting(u'T'))
        texts.append(figure.section(u' ', 3));
    return texts;
}

// Holds the font, the separator line, the recording group and a device context on a white image.
// SetUp selects no font; each test does that itself, since some of them need other contexts or
// angles.
class FontLayoutTest : public TextFixture {
protected:
    void SetUp() override
    {
        TextFixture::SetUp();
        Font = TK_Kolvex::CreateRoot<TKClass_Font>();
        // Named explicitly because the default face, Arial, is drawn with a family that depends on
        // what is installed, while the layout tests want one fixed face.
        Font->SetFontName(QStringLiteral("DejaVu Sans"));
        Line = TK_Kolvex::CreateRoot<TKClass_Line>();
        // Must differ from 0, since a line of style 0 produces no separators.
        Line->SetStyle(1);
        Group.ExpectedFont = Font.get();
        Group.ExpectedLine = Line.get();
        // Has to equal the layer argument that follows &Group in the DrawMultiLineText calls
        // below.
        Group.ExpectedLayer = 4;
        Image = WhiteImage(400, 400);
        DC = std::make_unique<TKolvexDC>(&Image);
    }
    void TearDown() override
    {
        // The context goes first because it draws on Image; the base fixture is torn down last,
        // mirroring SetUp.
        DC.reset();
        Line.reset();
        Font.reset();
        TextFixture::TearDown();
    }

    // The width of a text in the selected font on the device, in pixels.
    qint32 Width(const QString& text) const { return DC->GetTextExtent(text).width(); }

    // The whole text laid out into the recording group from (Left, Top) with the width.
    qint32 LayOut(const QString& text, TKRect& rect, const TKClass_Line* zLine = nullptr, qint32 maxLines = -1,
                  qint32* diffToStart = nullptr)
    {
        qint32 start = 0;
        qint32& diff = diffToStart ? *diffToStart : start;
        // The export rectangle runs from 100 to 300, away from the left edges used for the text,
        // so a separator can't be mistaken for something placed by rect. Block centre and size
        // stay at 0, 0, 1, 1, as upright lines are placed from rect.
        return Font->DrawMultiLineText(*DC, World, &Group, 4, text, TKRect{100, 0, 300, 0}, rect, false, maxLines, 0,
                                       0, 1, 1, zLine, diff);
    }

    TWO_System World = PageSystem();
    TKOwned<TKClass_Font> Font;
    TKOwned<TKClass_Line> Line;
    TRecordingTextGroup Group;
    QImage Image;
    // Declared after Image, so that it is also destroyed before the image it draws on.
    std::unique_ptr<TKolvexDC> DC;
};

TEST_F(FontLayoutTest, WordWrapKeepsWhatFitsAndNeverSplitsAWord)
{
    // Has to come before the table, whose widths are measured in the selected font while the table
    // is being built.
    Font->SelectFont(World, *DC, false, true);
    const qint32 lineHeight = Font->GetLineHighPixels(World);
    // With a height of 0, the comparison of the used height with lines times height would prove
    // nothing.
    ASSERT_GT(lineHeight, 0);
    const QString three = QStringLiteral("Sand Kies Ton");
    const struct {
        const char* Name;
        QString Text;
        // The room to the right of the left edge. Two cases pass exactly the measured width and
        // still expect a single line, so a text as wide as its room fits.
        qint32 Width;   // kNoLimit: ARect.Right is the largest integer
        // Compared with their blanks. Of the four blanks in "Sand    Kies" three stay at the end
        // of the first line and the one at the break is lost.
        QStringList Lines;
    } cases[] = {
        {"the first two words fit", three, Width(QStringLiteral("Sand Kies")) + 1,
         {QStringLiteral("Sand Kies"), QStringLiteral("Ton")}},
        {"one word a line", three, Width(QStringLiteral("Sand")) + 1,
         {QStringLiteral("Sand"), QStringLiteral("Kies"), QStringLiteral("Ton")}},
        {"everything fits", three, Width(three), {three}},
        {"one word wider than the rectangle", QStringLiteral("Feinsandstein"), 5, {QStringLiteral("Feinsandstein")}},
        {"over-long first word, then the rest", QStringLiteral("Feinsandstein Ton"), 5,
         {QStringLiteral("Feinsandstein"), QStringLiteral("Ton")}},
        {"no limit", three + three + three, kNoLimit, {three + three + three}},
        {"line breaks of every kind", QStringLiteral("a\r\nb\nc\rd"), kNoLimit,
         {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}},
        // The parts between the blanks stay: the longest prefix that fits keeps its blanks.
        {"the rest loses its leading blanks", QStringLiteral("Sand    Kies"), Width(QStringLiteral("Sand")) + 1,
         {QStringLiteral("Sand   "), QStringLiteral("Kies")}},
        {"trailing blanks do not count", QStringLiteral("Sand   "), Width(QStringLiteral("Sand")),
         {QStringLiteral("Sand   ")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Group.Figures.clear();
        // Bottom goes in as 0 and is written by the call. An unlimited Right is passed unchanged,
        // because 10 + kNoLimit would overflow.
        TKRect rect{10, 20, c.Width == kNoLimit ? kNoLimit : 10 + c.Width, 0};
        const qint32 used = LayOut(c.Text, rect);
        EXPECT_EQ(TextsOf(Group), c.Lines);
        EXPECT_EQ(used, qint32(c.Lines.size()) * lineHeight);
        EXPECT_EQ(rect.Bottom, 20 + used);
        // Trailing blanks stay in the text but add no width, so each line is trimmed before it is
        // measured: "Sand   " counts as "Sand".
        qint32 widest = 0;
        for (const QString& line : c.Lines)
            widest = std::max(widest, Width(line.trimmed()));
        // Right comes back as the edge of the widest line, not as the limit passed in. For
        // "Feinsandstein" in a room of 5 it therefore moves beyond the 15 it went in with.
        EXPECT_EQ(rect.Right, 10 + widest);
        EXPECT_EQ(rect.Left, 10);
        EXPECT_EQ(rect.Top, 20);
    }
    Font->ReleaseFont(*DC);
}

// Two lines are taken per call from a text of five. The position goes 0, 2, 4 and then -1, which
// says that the text is finished, and a further call with -1 lays out nothing.
TEST_F(FontLayoutTest, PagingByMaxLinesAndDiffToStart)
{
    Font->SelectFont(World, *DC, false, true);
    const qint32 lineHeight = Font->GetLineHighPixels(World);
    const QString five = QStringLiteral("1\n2\n3\n4\n5");
    const struct {
        qint32 DiffAfter;
        QStringList Lines;
    } pages[] = {{2, {QStringLiteral("1"), QStringLiteral("2")}},
                 {4, {QStringLiteral("3"), QStringLiteral("4")}},
                 {-1, {QStringLiteral("5")}}};
    // Carried through the whole loop without a reset, because each page starts where the one
    // before stopped.
    qint32 diff = 0;
    for (const auto& page : pages) {
        Group.Figures.clear();
        // Built anew for each page, since the call overwrites the rectangle with the extent it
        // used.
        TKRect rect{0, 50, kNoLimit, 0};
        const qint32 used = LayOut(five, rect, nullptr, 2, &diff);
        EXPECT_EQ(diff, page.DiffAfter);
        EXPECT_EQ(TextsOf(Group), page.Lines);
        EXPECT_EQ(used, qint32(page.Lines.size()) * lineHeight);
        // Every page starts at the rectangle's top.
        EXPECT_TRUE(Group.Figures.first().startsWith(QStringLiteral("T 0 50 "))) << Group.Figures.first().toStdString();
    }
    // Done: nothing more, and the rectangle collapses at its top-left corner.
    Group.Figures.clear();
    TKRect rect{30, 40, 300, 500};
    EXPECT_EQ(LayOut(five, rect, nullptr, 2, &diff), 0);
    EXPECT_EQ(rect, (TKRect{30, 40, 30, 40}));
    EXPECT_EQ(diff, -1);
    EXPECT_TRUE(Group.Figures.isEmpty());
    // An empty text is done at once.
    diff = 0;
    rect = TKRect{30, 40, 300, 500};
    EXPECT_EQ(LayOut(QString(), rect, nullptr, -1, &diff), 0);
    EXPECT_EQ(rect, (TKRect{30, 40, 30, 40}));
    EXPECT_EQ(diff, -1);
    // The short forms: all lines from 0, and from 0 to MaxLines.
    rect = TKRect{0, 0, kNoLimit, 0};
    // The flag true asks for calculation only, so these calls return heights without drawing.
    EXPECT_EQ(Font->DrawMultiLineText(*DC, World, five, rect, true, -1), 5 * lineHeight);
    rect = TKRect{0, 0, kNoLimit, 0};
    EXPECT_EQ(Font->DrawMultiLineText(*DC, World, five, rect, true, 3), 3 * lineHeight);
    // Calculating only draws nothing and still pages.
    diff = 3;
    rect = TKRect{0, 0, kNoLimit, 0};
    // Lines count from 0: starting at 3 with at most one line takes "4" and leaves the position at
    // 4, the index of "5".
    EXPECT_EQ(Font->DrawMultiLineText(*DC, World, five, rect, true, 1, diff), lineHeight);
    EXPECT_EQ(diff, 4);
    Font->ReleaseFont(*DC);
    // Neither the recorded nor the calculated layouts may touch the device, so all 400 x 400
    // pixels are still white.
    EXPECT_EQ(CountPixels(Image, kWhite), Image.width() * Image.height());
}

// The reference point of each line turned about the block centre (500, 500) of a block of
// 200 x 60 pixels, the rectangle's top at 0.
TEST_F(FontLayoutTest, RotatedLinesTurnAboutTheBlockCentre)
{
    Font->SelectFont(World, *DC, false, true);
    const qint32 h = Font->GetLineHighPixels(World);
    const struct {
        quint16 Angle;
        quint16 Align;
        // At 900 (90 degrees) a point is x = 500 - v, y = 500 + w. The first line has v = 30, w =
        // 100, giving (470, 600); the second lies h lower, so v = 30 - h and x = 470 + h. Centred
        // text has w = 0 and right-aligned text w = -100, hence y = 500 and 400. At 1800 the signs
        // change to (500 + w, 500 + v), giving (600, 530).
        QPoint First, Second;
    } cases[] = {
        // 90 degrees: v = 30 - line top, w = 100.
        {900, 0, {470, 600}, {470 + h, 600}},
        {900, 6, {470, 500}, {470 + h, 500}},
        {900, 2, {470, 400}, {470 + h, 400}},
        // Bottom-aligned lines take their bottom as their top.
        {900, 8, {470 + h, 600}, {470 + 2 * h, 600}},
        // 180 degrees: the left edge goes right, the lines go up.
        {1800, 0, {600, 530}, {600, 530 - h}},
        {1800, 2, {400, 530}, {400, 530 - h}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Angle << " " << c.Align);
        // Angle and alignment are changed while the font stays selected; the expected positions
        // follow the font's properties without a new SelectFont.
        Font->SetFontAngle(c.Angle);
        Font->SetTextAlign(c.Align);
        Group.Figures.clear();
        TKRect rect{0, 0, kNoLimit, 0};
        qint32 diff = 0;
        // A drawable line is passed on purpose: the whole list of figures is compared below, so a
        // separator would show up as an extra entry.
        Font->DrawMultiLineText(*DC, World, &Group, 4, QStringLiteral("A\nB"), TKRect{0, 0, 2100, 0}, rect, false, -1,
                                500, 500, 200, 60, Line.get(), diff);
        EXPECT_EQ(Group.Figures,
                  (QStringList{QStringLiteral("T %1 %2 A").arg(c.First.x()).arg(c.First.y()),
                               QStringLiteral("T %1 %2 B").arg(c.Second.x()).arg(c.Second.y())}))
            << "and a rotated text draws no separator lines";
    }
    Font->ReleaseFont(*DC);
}

TEST_F(FontLayoutTest, SeparatorLinesBetweenTheLinesOfUprightTexts)
{
    Font->SelectFont(World, *DC, false, true);
    const qint32 h = Font->GetLineHighPixels(World);
    TKOwned<TKClass_Line> noLine = TK_Kolvex::CreateRoot<TKClass_Line>();
    noLine->SetStyle(0);
    const QString three = QStringLiteral("a\nb\nc");
    const struct {
        const char* Name;
        quint16 Align;
        const TKClass_Line* ZLine;
        qint32 MaxLines;
        // Both alignments give h and 2 * h, because the bottom of one line is the top of the next.
        // With two lines per call, the first call yields h and -1, the second draws only "c" and
        // yields -1.
        QList<qint32> Separators;   // the y of each separator, -1 after each call
    } cases[] = {
        {"top: above every line but the first", 0, Line.get(), -1, {h, 2 * h, -1}},
        {"top: every call starts without one", 0, Line.get(), 1, {-1, -1, -1}},
        {"top, two lines a call", 0, Line.get(), 2, {h, -1, -1}},
        {"bottom: below every line but the last", 8, Line.get(), -1, {h, 2 * h, -1}},
        {"style 0", 0, noLine.get(), -1, {-1}},
        {"no line", 8, nullptr, -1, {-1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Font->SetTextAlign(c.Align);
        QList<qint32> separators;
        qint32 diff = 0;
        // Repeats the call until the text is finished, so a case with one line per call runs three
        // times.
        do {
            Group.Figures.clear();
            TKRect rect{10, 0, kNoLimit, 0};
            LayOut(three, rect, c.ZLine, c.MaxLines, &diff);
            for (const QString& figure : Group.Starting(u'L')) {
                const QStringList parts = figure.split(u' ');
                // Guards the indexing below: a separator is recorded as "L x1 y1 x2 y2", five
                // parts.
                ASSERT_EQ(parts.size(), 5);
                // Across the export rectangle (world 100 to 300) at the reference y.
                EXPECT_EQ(parts[1], QStringLiteral("100"));
                EXPECT_EQ(parts[3], QStringLiteral("300"));
                EXPECT_EQ(parts[2], parts[4]);
                separators.append(parts[2].toInt());
            }
            // Marks the end of a call. It can't be confused with a separator, whose y is h or 2 *
            // h.
            separators.append(-1);
        } while (diff != -1);
        EXPECT_EQ(separators, c.Separators);
    }
    Font->ReleaseFont(*DC);
}

// What reaches a device without an export group: the text, a separator row across the export
// rectangle, and a turned text that runs upwards.
TEST_F(FontLayoutTest, ControlImagesOfAFramedAndARotatedText)
{
    Font->SetFontColor(0);
    Line->SetColor(0);
    // Needs no selected font: the height is worked out from the font's properties and the world
    // system.
    const qint32 h = Font->GetLineHighPixels(World);
    {
        QImage image = WhiteImage(300, 200);
        TKolvexDC dc(&image);
        Font->SelectFont(World, dc, false, true);
        TKRect rect{20, 10, kNoLimit, 0};  // the text starts at 20, the separator at 50
        qint32 diff = 0;
        Font->DrawMultiLineText(dc, World, nullptr, 1, QStringLiteral("Ton\nKies"), TKRect{50, 0, 250, 0}, rect, false,
                                -1, 0, 0, 1, 1, Line.get(), diff);
        Font->ReleaseFont(dc);
        // The top of the second line, where top-aligned text has its separator: the rectangle's
        // top at 10 plus one line height.
        const qint32 rowY = 10 + h;
        qint32 inkInRow = 0;
        for (int x = 0; x < image.width(); ++x)
            inkInRow += image.pixel(x, rowY) != kWhite ? 1 : 0;
        // The bound leaves room for the treatment of the end pixels; 50 to 250 is 201 pixels with
        // both ends counted.
        EXPECT_GE(inkInRow, 199) << "the separator runs from 50 to 250";
        EXPECT_EQ(image.pixel(10, rowY), kWhite);
        EXPECT_EQ(image.pixel(260, rowY), kWhite);
        // Text above and below the separator.
        EXPECT_LT(CountPixels(image.copy(0, 10, 300, h), kWhite), 300 * h);
        // Starts one row below the separator, and the area above ends one row before it, so the
        // separator's own ink can't pass for text.
        EXPECT_LT(CountPixels(image.copy(0, rowY + 1, 300, h), kWhite), 300 * h);
    }
    {
        // Set before SelectFont, so that the font selected on the new context is already turned.
        Font->SetFontAngle(900);
        QImage image = WhiteImage(300, 300);
        TKolvexDC dc(&image);
        Font->SelectFont(World, dc, false, true);
        const QString text = QStringLiteral("Feinsand");
        TKRect rect{0, 0, kNoLimit, 0};
        qint32 diff = 0;
        // The block is exactly one line in size, text width by h, so the text should end up around
        // the centre (150, 150).
        Font->DrawMultiLineText(dc, World, nullptr, 1, text, TKRect{0, 0, 300, 0}, rect, false, -1, 150, 150,
                                dc.GetTextExtent(text).width(), h, Line.get(), diff);
        Font->ReleaseFont(dc);
        const QRect ink = InkBounds(image);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_GT(ink.height(), 2 * ink.width()) << "the text runs upwards";
        EXPECT_NEAR(ink.center().y(), 150, 10) << "about the block centre";
        // The glyphs fill only part of the line's height, so across the text the ink may lie off
        // the centre by up to one line height.
        EXPECT_NEAR(ink.center().x(), 150, h);
    }
}

} // namespace
} // namespace TK_Font_layout_test
