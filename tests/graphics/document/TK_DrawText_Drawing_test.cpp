/*
 * Checks how a text element is measured, drawn and exported, and how one element serves as a
 * layout helper for texts placed at a point or in a rectangle. The first group of tests calculates
 * a text and then draws it into an image or an export group, judging the result by pixels, ink
 * bounds or a list of contents. The calculation comes first because it settles the extent and the
 * output text that the drawing and the checks rely on. The second group reuses a single service
 * element, so settings such as font alignment, angle and word break carry over from one call to
 * the next within a test.
 */
#include "graphics/document/TK_DrawText.h"

#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicExtConfig.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/primitives/TK_BrushStylePalette.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_TextOut.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "tests/graphics/document/DrawElements_fixture.h"
#include "tests/graphics/primitives/DrawImage_fixture.h"

#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <stdexcept>

// The text element drawn: plain, rotated, multi-line, framed, with and without its background,
// as rich text and as the placeholder, on a device and into export groups; and the text-layout
// service that places texts for other elements.
namespace TK_DrawText_Drawing_test {
namespace {

using namespace DrawImage_fixture;

using namespace DrawTextAlignments;
constexpr qint32 kKolvexRed = 0x0000FF;
constexpr qint32 kKolvexGreen = 0x00FF00;
constexpr qint32 kKolvexWhite = 0xFFFFFF;
// Pixel colours in QRgb order with full opacity. Red and blue are the other way round from the
// element colours above: 0x0000FF is red there and blue here.
constexpr QRgb kGreen = 0xFF00FF00;
constexpr QRgb kBlue = 0xFF0000FF;

// A text whose colour is chosen by a condition and whose position point can fail.
class TKClass_ConditionText : public TKClass_DrawText {
    TK_DECLARE_CLASS(TKClass_ConditionText, TKClass_DrawText)
public:
    qint32 GetConditionFontColor() override { return Condition; }
    void SetPosPoint(qint32 Mode, qint32 Corner, qint32 ByX, qint32 ByY) override
    {
        // The base runs first, so the page's position record has already been changed when the
        // exception leaves. The tests for restoring the element depend on that order.
        TKClass_DrawText::SetPosPoint(Mode, Corner, ByX, ByY);
        if (Raise)
            throw std::runtime_error("no position");
    }
    // Green differs from the red that the tests give the font, so the pixels tell which of the two
    // colours was used.
    qint32 Condition = kKolvexGreen;
    bool Raise = false;

protected:
    TKClass_ConditionText() = default;
};

// A thin solid black line.
void ThinBlack(TKClass_Line& Line)
{
    Line.SetStyle(1);
    Line.SetColor(0);
    Line.SetExtendedPen(false);
    Line.SetWidth(1);
}

QRect DeviceRect(const TKRect& R)
{
    // Built from two corner points, QRect includes the right and bottom coordinates. A rectangle
    // from 40 to 80 becomes 41 pixels wide, which lets ink on the last column still count as
    // inside.
    return QRect(QPoint(R.Left, R.Top), QPoint(R.Right, R.Bottom));
}

// The rows between Top and Bottom (excluded) that are black on at least 90 % of Left to Right.
int FullRows(const QImage& Image, int Left, int Right, int Top, int Bottom)
{
    int rows = 0;
    for (int y = Top + 1; y < Bottom; ++y) {
        int black = 0;
        for (int x = Left; x <= Right; ++x)
            black += Image.pixel(x, y) == kBlack ? 1 : 0;
        // Whole-number form of the 90 % rule. For 101 columns the limit is 909, so 91 black pixels
        // pass (910) and 90 do not (900). Letter strokes with gaps between them stay below it, a
        // ruled line does not.
        rows += black * 10 >= (Right - Left + 1) * 9 ? 1 : 0;
    }
    return rows;
}

// Both helpers calculate the text before they draw it, so after either of them the element's ExtR,
// CalcOK and frame rectangle describe the text just drawn. A changed setting takes effect with the
// next call.
class DrawTextDrawingTest : public DrawTextFixture {
protected:
    // The text calculated, then drawn 1:1 on an image of the size and background.
    static QImage Drawn(TKClass_DrawText& Text, int Width, int Height, TKL_DestType Destination = KLDT_Screen,
                        QRgb Background = kWhite)
    {
        Calculate(Text);
        QImage image = WhiteImage(Width, Height);
        image.fill(Background);
        {
            // The inner block ends the device before the image is returned, so no painter is still
            // active on it when the caller reads its pixels.
            TKolvexDC dc(&image);
            Text.DrawToDevice(&dc, nullptr, Options(Destination), TWO_System::CreatePage(Width, Height));
        }
        return image;
    }
    // The text calculated, then written into a new export group.
    static QStringList Exported(TKClass_DrawText& Text)
    {
        Calculate(Text);
        TKOwned<TKClass_GrfExpGroup> root = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
        Text.DrawToDevice(nullptr, root.get(), Options(KLDT_DXF), TWO_System::CreatePage(2100, 2970));
        return ExportContents(*root);
    }
    static int Ink(const QImage& Image) { return int(InkPixels(Image).size()); }
};

// ---- On a device ----

TEST_F(DrawTextDrawingTest, PlainText)
{
    TKClass_DrawText* text = AddText(QStringLiteral("HHHH"), 20, 20);
    text->Font()->SetFontColor(kKolvexRed);
    const QImage image = Drawn(*text, 400, 100);
    EXPECT_TRUE(text->CalcOK);
    EXPECT_GT(CountPixels(image, kRed), 20);
    EXPECT_TRUE(DeviceRect(text->ExtR).contains(InkBounds(image))) << "inside the extent";
    // Only the left bearing of the first letter may separate the ink from the anchor at x = 20.
    EXPECT_LT(InkBounds(image).left() - 20, 5);
    EXPECT_EQ(text->Font()->FontColor(), kKolvexRed);

    // Right-aligned at the same anchor: the text ends where it began.
    TKClass_DrawText* right = AddText(QStringLiteral("HHHH"), -200, 20);
    right->Font()->SetTextAlign(kRightTop);
    const QImage rightImage = Drawn(*right, 400, 100);
    EXPECT_TRUE(DeviceRect(right->ExtR).contains(InkBounds(rightImage)));
    // The placement starts at -200 and is 500 wide, so its right edge is 300. Calculating shrinks
    // the box to the text, and with right alignment it is the left edge that moves.
    EXPECT_EQ(right->ExtR.Right, 300) << "the anchor of the 500 wide placement stays";
    EXPECT_GT(InkBounds(rightImage).right(), 290);
}

TEST_F(DrawTextDrawingTest, RotatedTexts)
{
    TKClass_DrawText* upright = AddText(QStringLiteral("HHHHHH"), 20, 20);
    // Angles are in tenths of a degree, so 900 is a quarter turn and 450 below is 45 degrees.
    upright->Font()->SetFontAngle(900);
    upright->Basic()->SetYWide(300);
    QImage image = Drawn(*upright, 100, 400);
    QRect ink = InkBounds(image);
    EXPECT_GT(ink.height(), 2 * ink.width()) << "the text runs upwards";
    // One pixel of slack on each side allows for rounding of the turned glyphs.
    EXPECT_TRUE(DeviceRect(upright->ExtR).adjusted(-1, -1, 1, 1).contains(ink));

    TKClass_DrawText* oblique = AddText(QStringLiteral("HHHHHH"), 20, 20);
    oblique->Font()->SetFontAngle(450);
    image = Drawn(*oblique, 400, 400);
    ink = InkBounds(image);
    // A box of w by h turned by 45 degrees has bounds of (w + h) * 0.707 in both directions, so
    // the ink is about square whatever the length of the text.
    EXPECT_NEAR(ink.width(), ink.height(), ink.width() / 4);
    EXPECT_TRUE(DeviceRect(oblique->ExtR).adjusted(-1, -1, 1, 1).contains(ink));
    EXPECT_TRUE(oblique->CalcOK);
}

TEST_F(DrawTextDrawingTest, MultiLineWithRulingLineAndBorder)
{
    // The doubled backslash is one character in the text, and it separates the lines.
    TKClass_DrawText* text = AddText(QStringLiteral("III\\III\\III"), 20, 20);
    TKClass_TextFrame* frame = text->TextO()->TextFrame();
    frame->SetMargins(4, 4, 4, 4);
    const QImage bare = Drawn(*text, 300, 300);
    // Read after the drawing, which calculated the text. The same rectangle is used for the framed
    // image below, so the checks also show that adding lines does not move the frame.
    const TKRect f = text->GetTextFrameRectangle();
    // The range is widened by 2 because FullRows leaves out both end rows; this way the rows of
    // the frame edges are searched too.
    EXPECT_EQ(FullRows(bare, text->ExtR.Left, text->ExtR.Right, f.Top - 2, f.Bottom + 2), 0);

    ThinBlack(*frame->TextLine());
    ThinBlack(*frame->TextBorder());
    const QImage framed = Drawn(*text, 300, 300);
    // The border around the frame rectangle.
    EXPECT_EQ(framed.pixel(f.Left, f.Top), kBlack);
    EXPECT_EQ(framed.pixel(f.Right, f.Bottom), kBlack);
    EXPECT_EQ(framed.pixel((f.Left + f.Right) / 2, f.Top), kBlack);
    EXPECT_EQ(framed.pixel(f.Left, (f.Top + f.Bottom) / 2), kBlack);
    EXPECT_EQ(InkBounds(framed), DeviceRect(f));
    // Two ruling lines between the three lines.
    EXPECT_EQ(FullRows(framed, text->ExtR.Left, text->ExtR.Right, f.Top, f.Bottom), 2);
}

TEST_F(DrawTextDrawingTest, BackgroundAndTheSwitch)
{
    TKClass_DrawText* text = AddText(QStringLiteral("III"), 20, 20);
    text->Font()->SetTransparent(false);
    text->Font()->SetBackColor(kKolvexGreen);
    // The margins leave a strip that belongs to the frame but not to the text line. The pixel one
    // step inside the corner lies in it and tells a painted frame from a background painted by the
    // font.
    text->TextO()->TextFrame()->SetMargins(6, 6, 6, 6);
    ASSERT_TRUE(UseTextBackground());

    // On: the frame rectangle is painted as a shape.
    QImage image = Drawn(*text, 300, 100);
    const TKRect f = text->GetTextFrameRectangle();
    EXPECT_EQ(image.pixel(f.Left + 1, f.Top + 1), kGreen);
    EXPECT_EQ(image.pixel(f.Right - 1, f.Bottom - 1), kGreen);
    EXPECT_EQ(image.pixel(f.Right + 2, f.Bottom + 2), kWhite);

    // Off: the font paints the background behind its line only.
    {
        // The guard turns the switch off for its own lifetime, so the block decides how long the
        // setting lasts.
        TKTextBackgroundOff off;
        EXPECT_FALSE(UseTextBackground());
        image = Drawn(*text, 300, 100);
    }
    EXPECT_TRUE(UseTextBackground());
    EXPECT_EQ(image.pixel(f.Left + 1, f.Top + 1), kWhite);
    EXPECT_GT(CountPixels(image, kGreen), 0);
    EXPECT_TRUE(DeviceRect(text->ExtR).adjusted(-1, -1, 1, 1).contains(InkBounds(image)));

    // The guard restores the switch also when the drawing raises.
    try {
        TKTextBackgroundOff off;
        throw std::runtime_error("drawing failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(UseTextBackground());
    // Starts from off, to show that the guard puts back the state it found and does not simply
    // switch on.
    SetUseTextBackground(false);
    {
        TKTextBackgroundOff off;
    }
    EXPECT_FALSE(UseTextBackground()) << "the previous state";

    // A transparent font paints none.
    SetUseTextBackground(true);
    text->Font()->SetTransparent(true);
    image = Drawn(*text, 300, 100);
    EXPECT_EQ(CountPixels(image, kGreen), 0);
}

TEST_F(DrawTextDrawingTest, WhiteBackgroundWhileWhiteToHollow)
{
    TKClass_DrawText* text = AddText(QStringLiteral("III"), 20, 20);
    text->Font()->SetTransparent(false);
    text->Font()->SetBackColor(kKolvexWhite);
    text->TextO()->TextFrame()->SetMargins(6, 6, 6, 6);
    // On a blue image a painted white background can be told from one that was left out; on a
    // white image both would look the same.
    QImage image = Drawn(*text, 300, 100, KLDT_Screen, kBlue);
    const TKRect f = text->GetTextFrameRectangle();
    EXPECT_EQ(image.pixel(f.Left + 1, f.Top + 1), kWhite);
    SetWhiteToHollow(true);
    image = Drawn(*text, 300, 100, KLDT_Screen, kBlue);
    EXPECT_EQ(image.pixel(f.Left + 1, f.Top + 1), kBlue);
    // With the switch on, white is skipped altogether: neither the frame nor the font's own
    // background leaves a white pixel.
    EXPECT_EQ(CountPixels(image, kWhite), 0);
}

TEST_F(DrawTextDrawingTest, RichText)
{
    TKClass_DrawText* text = AddText(QString(), 20, 20);
    text->TextParams()->SetAsRTF(true);
    text->TextParams()->SetText(RTFOf(QStringLiteral("Rich text")));
    // Gives the rich text a width of 300 for its layout.
    text->Basic()->SetXWide(300);
    QImage image = Drawn(*text, 400, 200);
    EXPECT_TRUE(text->CalcOK);
    EXPECT_GT(Ink(image), 20);
    EXPECT_TRUE(DeviceRect(text->ExtR).adjusted(-1, -1, 1, 1).contains(InkBounds(image)));

    // Not transparent: the background too.
    text->Font()->SetTransparent(false);
    text->Font()->SetBackColor(kKolvexGreen);
    image = Drawn(*text, 400, 200);
    // The last pixel inside the extent lies well away from the start of the text, so green there
    // means that the whole extent was filled and not only the area behind the letters.
    EXPECT_EQ(image.pixel(text->ExtR.Right - 1, text->ExtR.Bottom - 1), kGreen);
}

TEST_F(DrawTextDrawingTest, PlaceholderOnTheScreenOnly)
{
    TKClass_DrawText* text = AddText(QString(), 20, 20);
    QImage image = Drawn(*text, 200, 100);
    EXPECT_GT(Ink(image), 0) << "the question mark";
    EXPECT_FALSE(text->CalcOK);
    EXPECT_FALSE(text->KeepInSectionBreakOff());
    // Set by hand so that the check after the printer drawing proves something: drawing an empty
    // text must clear the flag even where no placeholder appears.
    text->CalcOK = true;
    image = Drawn(*text, 200, 100, KLDT_Printer);
    EXPECT_EQ(Ink(image), 0);
    EXPECT_FALSE(text->CalcOK);

    // An RTF text whose plain text is empty too.
    TKClass_DrawText* rich = AddText(QString(), 20, 20);
    rich->TextParams()->SetAsRTF(true);
    // The raw RTF is not empty, since it holds control words, so whether the placeholder is used
    // must be decided by the plain text inside it.
    rich->TextParams()->SetText(RTFOf(QString()));
    EXPECT_GT(Ink(Drawn(*rich, 200, 100)), 0);
    EXPECT_EQ(Ink(Drawn(*rich, 200, 100, KLDT_Printer)), 0);
    EXPECT_TRUE(Exported(*rich).isEmpty());
    EXPECT_FALSE(rich->CalcOK);

    // After a text is drawn again, CalcOK is set.
    text->TextParams()->SetText(QStringLiteral("Back"));
    Drawn(*text, 200, 100, KLDT_Printer);
    EXPECT_TRUE(text->CalcOK);
    // KeepInSectionBreakOff goes along with CalcOK in this test: false for the placeholder and
    // true once a real text has been drawn.
    EXPECT_TRUE(text->KeepInSectionBreakOff());
}

TEST_F(DrawTextDrawingTest, PortalPagesTakeHtmlTextsAsHtml)
{
    TKClass_DrawText* text = AddText(QStringLiteral("HHH"), 20, 20);
    EXPECT_GT(Ink(Drawn(*text, 300, 100, KLDT_HTML)), 0) << "in the page picture";
    // With this type the text is left out of the picture for the HTML destination only; the
    // printer still receives it as ink.
    text->TextRenderOptions()->SetTextRenderType(ptro_html);
    EXPECT_EQ(Ink(Drawn(*text, 300, 100, KLDT_HTML)), 0);
    EXPECT_GT(Ink(Drawn(*text, 300, 100, KLDT_Printer)), 0);
}

TEST_F(DrawTextDrawingTest, ConditionColourForTheDrawingOnly)
{
    auto* text = AddToDocument<TKClass_ConditionText>();
    text->TextParams()->SetText(QStringLiteral("HHHH"));
    text->Basic()->SetElementPosition(20, 20, 100, 100);
    text->Font()->SetFontColor(kKolvexRed);
    const QImage image = Drawn(*text, 300, 100);
    // The condition's green replaces the font's red while drawing. The font must report red again
    // afterwards, or the temporary colour would become part of the element.
    EXPECT_GT(CountPixels(image, kGreen), 20);
    EXPECT_EQ(CountPixels(image, kRed), 0);
    EXPECT_EQ(text->Font()->FontColor(), kKolvexRed);
}

TEST_F(DrawTextDrawingTest, DrawingThatRaisesRestoresTheElement)
{
    auto* text = AddToDocument<TKClass_ConditionText>();
    text->TextParams()->SetText(QStringLiteral("HHHH"));
    text->Basic()->SetElementPosition(20, 20, 100, 100);
    text->Font()->SetFontColor(kKolvexRed);
    // Runs before Raise is set, so the exception comes from the drawing and the prepared text is
    // already there to be compared.
    Calculate(*text);
    const QString prepared = text->OutPutText;
    TKL_ObjPKoord& record = Document->Page()->ObjPosPoint;
    // A marker that no placement in this test produces. The override lets the base fill the record
    // before it throws, so the value survives only if the drawing puts the record back.
    record.ObjPointX1 = 4711;
    text->Raise = true;
    QImage image = WhiteImage(300, 100);
    TKolvexDC dc(&image);
    EXPECT_THROW(text->DrawToDevice(&dc, nullptr, Options(), TWO_System::CreatePage(300, 100)), std::runtime_error);
    EXPECT_EQ(text->Font()->FontColor(), kKolvexRed);
    EXPECT_EQ(record.ObjPointX1, 4711) << "the position record";
    EXPECT_EQ(text->OutPutText, prepared);

    // The service's alignment word too.
    text->Font()->SetTextAlign(kLeftTop);
    // The alignment passed in differs from the font's own, so the font's word has to be changed
    // for the call and put back on the way out, even when that way is an exception.
    EXPECT_THROW(text->AlignedTextOut(&dc, nullptr, TWO_System::CreatePage(300, 100), Options(), kCentreBottom, false,
                                      150, 50, QStringLiteral("Label"), false),
                 std::runtime_error);
    EXPECT_EQ(text->Font()->TextAlign(), kLeftTop);
    EXPECT_EQ(text->Font()->FontColor(), kKolvexRed);
    EXPECT_THROW(text->RectangleTextOut(&dc, nullptr, TWO_System::CreatePage(300, 100), Options(), kRightBottom, false,
                                        TKRect{0, 0, 300, 100}, QStringLiteral("Label")),
                 std::runtime_error);
    EXPECT_EQ(text->Font()->TextAlign(), kLeftTop);

    // The device keeps its pen, brush and font.
    const QFont font = dc.Painter().font();
    text->Raise = false;
    text->DrawToDevice(&dc, nullptr, Options(), TWO_System::CreatePage(300, 100));
    EXPECT_EQ(dc.Painter().font(), font);
}

TEST_F(DrawTextDrawingTest, PositionOutlines)
{
    TKClass_DrawText* text = AddText(QStringLiteral("abc"), 20, 20);
    text->Font()->SetTextAlign(kRightBottom);
    // Set directly because this test does not calculate the text.
    text->OutPutText = QStringLiteral("abc");
    TKL_ObjPKoord& record = Document->Page()->ObjPosPoint;
    // Anchors at the bottom right of the boxes.
    record.OldNewPointX1 = 60;
    record.OldNewPointY1 = 50;
    record.OldNewPointX2 = 40;
    record.OldNewPointY2 = 20;
    record.NewPointX1 = 150;
    record.NewPointY1 = 120;
    record.NewPointX2 = 30;
    record.NewPointY2 = 10;
    // The corner of each box is found by taking this size, 40 by 20, from its anchor. The old box
    // starts at 60 - 40 = 20 and 50 - 20 = 30.
    text->Basic()->SetXWide(40);
    text->Basic()->SetYWide(20);
    const auto outline = [&] {
        return InkBounds(DrawImage_fixture::Drawn(200, 200, [&](TKolvexDC& dc) {
            dc.SelectPen(QPen(Qt::black, 0));
            dc.SelectBrush(QBrush(Qt::NoBrush));
            text->DrawPositionFaks(dc, TWO_System::CreatePage(200, 200));
        }));
    };
    // Status 2 draws the old box, 1 both and 0 the new one, as for the symbol element.
    record.ChangeStatus = 2;
    EXPECT_EQ(outline(), QRect(QPoint(20, 30), QPoint(60, 50)));
    record.ChangeStatus = 1;
    EXPECT_EQ(outline(), QRect(QPoint(20, 30), QPoint(140, 110))) << "and the new box, both from their anchors";
    record.ChangeStatus = 0;
    // The corner is 150 - 40 = 110 and 120 - 20 = 100, by the element's size; from there the
    // record's new size of 30 by 10 reaches to 140 and 110.
    EXPECT_EQ(outline(), QRect(QPoint(110, 100), QPoint(140, 110)));
}

// ---- Into export groups ----

TEST_F(DrawTextDrawingTest, ExportContents)
{
    TKClass_DrawText* text = AddText(QStringLiteral("HHH"), 100, 200);
    // A single line without a background needs no group, so the text stands directly in the root.
    EXPECT_EQ(Exported(*text), QStringList{"text HHH"});
    EXPECT_TRUE(text->CalcOK);

    // A background or several lines make a group of the element.
    text->Font()->SetTransparent(false);
    text->Font()->SetBackColor(kKolvexGreen);
    // The hatch is the background shape and comes before the text, so that the text lies on top of
    // it. The group takes its name from the text.
    EXPECT_EQ(Exported(*text), (QStringList{"group HHH", "  hatch", "  text HHH"}));
    {
        TKTextBackgroundOff off;
        EXPECT_EQ(Exported(*text), QStringList{"text HHH"}) << "no background shape";
    }
    // Turning this off removes only the wrapping group; the same parts follow in the same order.
    text->BuildExpGroup = false;
    EXPECT_EQ(Exported(*text), (QStringList{"hatch", "text HHH"}));
    text->BuildExpGroup = true;
    SetWhiteToHollow(true);
    text->Font()->SetBackColor(kKolvexWhite);
    EXPECT_EQ(Exported(*text), QStringList{"text HHH"});
    // The switch is not part of the element, so it is reset here before the remaining exports.
    SetWhiteToHollow(false);
    text->Font()->SetTransparent(true);

    TKClass_DrawText* lines = AddText(QStringLiteral("one\\two"), 100, 200);
    // In the group's name the line separator becomes a space, while each line is exported as a
    // text of its own.
    EXPECT_EQ(Exported(*lines), (QStringList{"group one two", "  text one", "  text two"}));

    // The border goes out as a plain outline.
    ThinBlack(*text->TextO()->TextFrame()->TextBorder());
    // The border follows the text and, unlike a background or a second line, does not lead to a
    // group.
    EXPECT_EQ(Exported(*text), (QStringList{"text HHH", "outline poly"}));

    // Rich text as plain text.
    TKClass_DrawText* rich = AddText(QString(), 100, 200);
    rich->TextParams()->SetAsRTF(true);
    rich->TextParams()->SetText(RTFOf(QStringLiteral("Rich")));
    EXPECT_EQ(Exported(*rich), QStringList{"text Rich"});
    EXPECT_TRUE(rich->CalcOK);

    // The placeholder is not exported.
    TKClass_DrawText* empty = AddText(QString(), 100, 200);
    EXPECT_TRUE(Exported(*empty).isEmpty());
    EXPECT_FALSE(empty->CalcOK);
}

TEST_F(DrawTextDrawingTest, ExportedAnchorsAndTurnedBackgrounds)
{
    // Reads the first coordinate pair of the first element, so it expects a group that is not
    // empty.
    const auto firstPoint = [](const TKClass_GrfExpGroup& group) {
        const auto* element = ObjectAs<TKClass_GrfExpElement>(group.Elements()->CollectionItemClass(0));
        return QPoint(element->PointValue(0), element->PointValue(1));
    };
    for (const quint16 align : {kLeftTop, kRightTop, kCentreBottom}) {
        SCOPED_TRACE(align);
        TKClass_DrawText* text = AddText(QStringLiteral("HHH"), 100, 200);
        text->Font()->SetTextAlign(align);
        Calculate(*text);
        TKOwned<TKClass_GrfExpGroup> root = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
        text->DrawToDevice(nullptr, root.get(), Options(KLDT_DXF), TWO_System::CreatePage(2100, 2970));
        TKL_ObjPKoord& record = Document->Page()->ObjPosPoint;
        // Mode 1 writes the element's anchor into the page's position record. Comparing it with
        // the exported point shows that export uses the anchor for each alignment and not the
        // upper left corner of the extent.
        text->SetPosPoint(1, 0, 0, 0);
        EXPECT_EQ(firstPoint(*root), QPoint(record.ObjPointX1, record.ObjPointY1)) << "at the anchor";
    }

    // A turned multi-line text: the background is the turned box, and there is no border.
    TKClass_DrawText* turned = AddText(QStringLiteral("one\\two"), 500, 500);
    turned->Font()->SetFontAngle(450);
    turned->Font()->SetTransparent(false);
    ThinBlack(*turned->TextO()->TextFrame()->TextBorder());
    const QStringList contents = Exported(*turned);
    // The border was set above but is missing from the list, as a turned text exports none.
    EXPECT_EQ(contents, (QStringList{"group one two", "  hatch", "  text one", "  text two"}));
}

// ---- The text-layout service ----

class TextServiceTest : public DrawTextFixture {
protected:
    // The service element is no part of the page: it is a root of its own, prepared with the
    // document as its parent and with layer 3. Without a font argument it keeps its own font.
    void SetUp() override
    {
        DrawTextFixture::SetUp();
        Service = TK_Kolvex::CreateRoot<TKClass_DrawText>();
        Service->PrepareSimpleText(Document.get(), 3, nullptr);
        // With the group off, an exported label appears as a bare text line in the root, which is
        // the form the tests compare with.
        Service->BuildExpGroup = false;
        Root = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
    }
    void TearDown() override
    {
        // The service refers to the document as its parent, so it is released before the base
        // fixture takes the document down.
        Root.reset();
        Service.reset();
        DrawTextFixture::TearDown();
    }
    // Measures with the service's current font, so a size taken before a change of font or angle
    // no longer fits afterwards.
    QSize Line(const QString& Text) const { return Measured(*Service->Font(), Text); }
    static TWO_System Page() { return TWO_System::CreatePage(2100, 2970); }
    QPoint Position() const { return QPoint(Service->Basic()->XPos(), Service->Basic()->YPos()); }

    TKOwned<TKClass_DrawText> Service;
    TKOwned<TKClass_GrfExpGroup> Root;
};

TEST_F(TextServiceTest, PrepareSimpleText)
{
    TKOwned<TKClass_Font> font = TK_Kolvex::CreateRoot<TKClass_Font>();
    font->SetFontSize(14);
    font->SetFontItalic(true);
    TKOwned<TKClass_DrawText> text = TK_Kolvex::CreateRoot<TKClass_DrawText>();
    // Set beforehand to show that preparing a simple text switches it off.
    text->TextParams()->SetAsRTF(true);
    text->PrepareSimpleText(Document.get(), 4, font.get());
    EXPECT_EQ(text->ParentKolvex, Document.get());
    EXPECT_EQ(text->Basic()->Layer(), 4);
    EXPECT_FALSE(text->TextParams()->AsRTF());
    EXPECT_EQ(text->Font()->FontSize(), 14);
    EXPECT_TRUE(text->Font()->FontItalic());
    // The element takes over the values of the font but keeps an object of its own, so the caller
    // remains owner of the one passed in.
    EXPECT_NE(text->Font(), font.get());

    // Without a font the element keeps its own.
    text->PrepareSimpleText(Document.get(), 2, nullptr);
    // Still 14 from the first call: a null font means no change, not a return to defaults.
    EXPECT_EQ(text->Font()->FontSize(), 14);
}

TEST_F(TextServiceTest, AlignedTextOutPlacement)
{
    const QSize line = Line(QStringLiteral("Depth"));
    for (const quint16 align : kAlignments) {
        SCOPED_TRACE(align);
        // The last argument asks for measuring only. The extent is returned and kept in ExtR, but
        // nothing reaches the group.
        const TKRect extent = Service->AlignedTextOut(nullptr, Root.get(), Page(), Options(), align, false, 1000, 500,
                                                      QStringLiteral("Depth"), true);
        // Bits 2 and 4 give the horizontal part: both set is centred, 2 alone is right, otherwise
        // left. The test for 6 must come first, as a centred word also has bit 2 set. Bit 8 puts
        // the anchor at the bottom, so the box lies above it.
        const qint32 left =
            (align & 6) == 6 ? 1000 - line.width() / 2 : ((align & 6) == 2 ? 1000 - line.width() : 1000);
        const qint32 top = (align & 8) != 0 ? 500 - line.height() : 500;
        EXPECT_EQ(extent, (TKRect{left, top, left + line.width(), top + line.height()}));
        EXPECT_EQ(extent, Service->ExtR);
        EXPECT_EQ(Service->Font()->TextAlign(), kLeftTop) << "restored";
    }
    EXPECT_EQ(Root->Elements()->Count(), 0) << "only measured";

    // Drawn: the text at its anchor.
    Service->AlignedTextOut(nullptr, Root.get(), Page(), Options(KLDT_DXF), kRightBottom, false, 1000, 500,
                            QStringLiteral("Depth"), false);
    EXPECT_EQ(ExportContents(*Root), QStringList{"text Depth"});
    const auto* written = ObjectAs<TKClass_GrfExpText>(Root->Elements()->CollectionItemClass(0));
    // The exported point is the anchor itself and not the corner of the box, although the text
    // lies to the left of it and above.
    EXPECT_EQ(QPoint(written->PointValue(0), written->PointValue(1)), QPoint(1000, 500));
    EXPECT_EQ(written->GrfExpBaseInfo()->Layer(), 3);

    // The font's own alignment word.
    Service->Font()->SetTextAlign(kCentreTop);
    const TKRect centred = Service->AlignedTextOutFontAlign(nullptr, nullptr, Page(), Options(), false, 1000, 500,
                                                            QStringLiteral("Depth"), true);
    // The alignment comes from the font this time, so the box is centred on 1000 without an
    // alignment being passed.
    EXPECT_EQ(centred.Left, 1000 - line.width() / 2);

    // An empty text is measured, not drawn.
    Root = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
    Service->AlignedTextOut(nullptr, Root.get(), Page(), Options(KLDT_DXF), kLeftTop, false, 1000, 500, QString(),
                            false);
    EXPECT_EQ(Root->Elements()->Count(), 0);
}

TEST_F(TextServiceTest, AlignedTextOutOnADevice)
{
    QImage image = WhiteImage(400, 100);
    {
        TKolvexDC dc(&image);
        Service->AlignedTextOut(&dc, nullptr, TWO_System::CreatePage(400, 100), Options(), kCentreTop, false, 200, 20,
                                QStringLiteral("HHHH"), false);
    }
    const QRect ink = InkBounds(image);
    EXPECT_FALSE(ink.isEmpty());
    // The glyph ink is not exactly symmetrical within the measured width, hence the few pixels of
    // tolerance.
    EXPECT_NEAR(ink.center().x(), 200, 3) << "centred on the anchor";
    EXPECT_TRUE(DeviceRect(Service->ExtR).contains(ink));
}

TEST_F(TextServiceTest, RectangleTextOutPlacement)
{
    const TKRect dest{100, 100, 700, 400};
    const QSize line = Line(QStringLiteral("Layer"));
    for (const quint16 align : kAlignments) {
        SCOPED_TRACE(align);
        // A new group for each alignment, since the exported texts would otherwise add up and the
        // list would no longer hold just one.
        Root = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
        Service->RectangleTextOut(nullptr, Root.get(), Page(), Options(KLDT_DXF), align, false, dest,
                                  QStringLiteral("Layer"));
        // The rectangle runs from 100 to 700, so its middle is 100 + 300 = 400. Right alignment
        // ends the line at 700 and left alignment starts it at 100. Vertically, bottom alignment
        // ends at 400 and top alignment starts at 100.
        const qint32 left =
            (align & 6) == 6 ? 100 + 300 - line.width() / 2 : ((align & 6) == 2 ? 700 - line.width() : 100);
        const qint32 top = (align & 8) != 0 ? 400 - line.height() : 100;
        EXPECT_EQ(Position(), QPoint(left, top));
        EXPECT_EQ(ExportContents(*Root), QStringList{"text Layer"});
        EXPECT_EQ(Service->Font()->TextAlign(), kLeftTop);
    }

    // Word break at the width of the rectangle.
    Root = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
    const QString words = QStringLiteral("one two three four five six seven eight");
    Service->RectangleTextOut(nullptr, Root.get(), Page(), Options(KLDT_DXF), kLeftTop, true, TKRect{0, 0, 200, 900},
                              words);
    // The width is that of the rectangle and not of the widest line, whereas the height grows with
    // the number of lines.
    EXPECT_EQ(Service->Basic()->XWide(), 200);
    EXPECT_GT(Service->Basic()->YWide(), 2 * Line(words).height());
    EXPECT_GT(ExportContents(*Root).size(), 2);

    // The font's own alignment word; an empty text draws nothing.
    Service->Font()->SetTextAlign(kRightTop);
    Root = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
    Service->RectangleTextOutFontAlign(nullptr, Root.get(), Page(), Options(KLDT_DXF), false, dest,
                                       QStringLiteral("Layer"));
    // Right alignment from the font: the text ends at the right edge, 700.
    EXPECT_EQ(Position().x(), 700 - line.width());
    Root = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
    Service->RectangleTextOut(nullptr, Root.get(), Page(), Options(KLDT_DXF), kLeftTop, false, dest, QString());
    EXPECT_EQ(Root->Elements()->Count(), 0);
}

TEST_F(TextServiceTest, PointTextOutPlacement)
{
    const qint32 x = 1000;
    const qint32 y = 800;
    for (const qint32 angle : {0, 450, 900, 1800, 2700}) {
        for (const quint16 align : kAlignments) {
            SCOPED_TRACE(testing::Message() << angle << " " << align);
            Service->Font()->SetFontAngle(quint16(angle));
            Service->Font()->SetTextAlign(align);
            Root = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
            Service->PointTextOut(nullptr, Root.get(), Page(), Options(KLDT_DXF), x, y, QStringLiteral("Sample"));
            EXPECT_EQ(ExportContents(*Root), QStringList{"text Sample"});
            // Width and height are read after the call because they depend on the angle. They
            // describe the upright box around the turned text, so at 900 the length of the text is
            // the height.
            const qint32 w = Service->Basic()->XWide();
            const qint32 h = Service->Basic()->YWide();
            const bool bottom = (align & 8) != 0;
            const bool centre = (align & 6) == 6;
            const bool right = (align & 6) == 2;
            const bool left = !centre && !right;
            QPoint expected;
            // Each case turns the alignment with the text. At 900 the text runs upwards, so its
            // left end is the lowest point and the box reaches up to y - h, while its underside
            // faces right and bottom alignment gives x - w. At 1800 left and right as well as top
            // and bottom change places. At 2700 the text runs downwards and its underside faces
            // left.
            switch (angle) {
            case 0:
                expected = QPoint(centre ? x - w / 2 : (right ? x - w : x), bottom ? y - h : y);
                break;
            case 900:
                expected = QPoint(bottom ? x - w : x, left ? y - h : (centre ? y - h / 2 : y));
                break;
            case 1800:
                expected = QPoint(left ? x - w : (centre ? x - w / 2 : x), bottom ? y : y - h);
                break;
            case 2700:
                expected = QPoint(bottom ? x : x - w, left ? y : (centre ? y - h / 2 : y - h));
                break;
            default:
                // At the oblique angle, 450, the box is centred on the point and the alignment has
                // no influence.
                expected = QPoint(x - w / 2, y - h / 2);
            }
            EXPECT_EQ(Position(), expected);
        }
    }
    // An empty text draws nothing.
    Root = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
    Service->PointTextOut(nullptr, Root.get(), Page(), Options(KLDT_DXF), x, y, QString());
    EXPECT_EQ(Root->Elements()->Count(), 0);
}

TEST_F(TextServiceTest, Measuring)
{
    TKolvexReferenceDC reference;
    const TWO_System world = Page();
    const QSize line = Line(QStringLiteral("Sample"));

    // This measuring call works with the font already selected on the device, so it is enclosed by
    // SelectFont and ReleaseFont. The later calls are made without a font selected here.
    Service->Font()->SelectFont(world, reference.DC(), true, false);
    qint32 width = 5;
    qint32 height = 5;
    Service->CalcTextExtentionNoWordBreak(reference.DC(), world, QStringLiteral("Sample"), width, height);
    Service->Font()->ReleaseFont(reference.DC());
    EXPECT_EQ(QSize(width, height), line);
    // Measuring also changes the service: this call leaves word break off, and the height
    // calculation below leaves it on. Code that relies on the setting has to set it again
    // afterwards.
    EXPECT_FALSE(Service->TextParams()->WordBreak());

    const qint32 lineHeight = Service->CalcTextHeight(reference.DC(), world);
    // The sample has a capital with a mark above it and a letter with a descender, so the line
    // height must cover the tallest and the deepest parts.
    EXPECT_GE(lineHeight, Line(QString::fromUtf8("Wg\xC3\x84")).height());
    EXPECT_TRUE(Service->TextParams()->WordBreak());
    EXPECT_EQ(Position(), QPoint(0, 0));

    Service->CalcTextExtentionWordBreak(reference.DC(), world, QStringLiteral("Sample Sample"), 10000, width, height);
    EXPECT_EQ(width, Line(QStringLiteral("Sample Sample")).width()) << "the widest line";
    EXPECT_EQ(height, lineHeight);
    EXPECT_EQ(Service->Basic()->XWide(), 10000);
    // The limit is 10 more than one word needs and too little for two, so the text breaks once.
    // The reported width is then that of a single word, and the height is two lines.
    Service->CalcTextExtentionWordBreak(reference.DC(), world, QStringLiteral("Sample Sample"), line.width() + 10,
                                        width, height);
    EXPECT_EQ(width, line.width());
    EXPECT_EQ(height, 2 * lineHeight);

    // The measuring half of the aligned output.
    Service->Font()->SetTextAlign(kRightBottom);
    const TKRect extent = Service->CalcTextExtentionAligned(reference.DC(), world, kLeftTop, false, 500, 500,
                                                            QStringLiteral("Sample"));
    // The alignment passed in is left top, but the font's right bottom decides, so the box ends at
    // 500, 500 and does not start there.
    EXPECT_EQ(extent, (TKRect{500 - line.width(), 500 - line.height(), 500, 500})) << "by the font's alignment";
}

} // namespace
} // namespace TK_DrawText_Drawing_test
