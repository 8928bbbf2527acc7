/*
 * Drives real text elements through setting their properties, building the output text and
 * calculating the box, then compares strings, rectangles and points with literal values or with
 * separately measured font sizes. Most tests follow one path: the stored text becomes OutPutText,
 * OutPutText and the font give the extents, and the alignment decides which point of the box stays
 * put when it changes size. The anchor tables are shared by the direct lookup test and by the test
 * that moves elements, so a changed row affects both. Page lengths are tenths of a millimetre and
 * angles tenths of a degree. A second fixture checks the same elements as HTML, with a fixed box
 * so that the whole opening tag can be compared.
 */
#include "graphics/document/TK_DrawText.h"

#include "core/model/TK_KolvexClipboard.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicExtConfig.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/primitives/KolvexRTF.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_TextOut.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "tests/graphics/document/DrawElements_fixture.h"
#include "tests/graphics/primitives/DrawImage_fixture.h"

#include <QtCore/QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

// The text element's model: its classes, the output text, the style bits, the anchors with their
// inverse and the legacy correction, the calculated extents, the quick-view setting, the portal
// HTML and the stream form.
namespace TK_DrawText_test {
namespace {

using namespace DrawTextAlignments;
// Four directions parallel to the axes and one slanted angle. 450 has no table of its own: RowsFor
// gives it the same rows as angle 0, even for single-line texts.
constexpr qint32 kAngles[] = {0, 450, 900, 1800, 2700};

// A graphic document whose loaded stream version the test sets.
class TKStandIn_LoadedDocument : public TKStandIn_GeometryDocument {
    TK_DECLARE_CLASS(TKStandIn_LoadedDocument, TKStandIn_GeometryDocument)
public:
    // Makes SetLoadedStreamVersion callable from a test, so a document can pose as loaded from a
    // given version without any stream being read.
    void SetVersion(quint8 High, quint8 Low) { SetLoadedStreamVersion(TSTMVersion{High, Low}); }

protected:
    TKStandIn_LoadedDocument() = default;
};

class DrawTextModelTest : public DrawTextFixture {};

// ---- Classes ----

TEST_F(DrawTextModelTest, TheTextClass)
{
    TKOwned<TKClass_DrawText> text = TK_Kolvex::CreateRoot<TKClass_DrawText>();
    EXPECT_EQ(text->Basic()->Ident(), KLOT_Text);
    EXPECT_EQ(text->ClassImageIndex(), 21);
    EXPECT_EQ(text->GetObjName(), QStringLiteral("Text"));
    // The numbers are the slots under which the element holds its parts; the same object must come
    // back through the slot and through the named accessor.
    EXPECT_EQ(text->GetObjectAs<TKClass_TextOut>(2), text->TextO());
    EXPECT_EQ(text->GetObjectAs<TKClass_KLTextRenderOptions>(5), text->TextRenderOptions());
    EXPECT_EQ(text->TextRenderOptions()->TextRenderType(), ptro_image);
    EXPECT_EQ(text->TextParams(), text->TextO()->TextParams());
    EXPECT_EQ(text->Font(), text->TextO()->Font());
    const IKolvexDrawText& drawText = *text;
    EXPECT_EQ(drawText.GetFont(), text->Font());
    EXPECT_EQ(text->TreeViewUI_DefaultClass(), text->TextParams());
    EXPECT_EQ(text->TextParams()->Text(), QStringLiteral("Text")) << "the stored default";

    // Run time after construction.
    EXPECT_TRUE(text->OutPutText.isEmpty());
    EXPECT_FALSE(text->OutScreenOnly);
    EXPECT_TRUE(text->BuildExpGroup);
    EXPECT_EQ(text->SitePlanSceneOffsetX, 0);
    EXPECT_EQ(text->SitePlanSceneOffsetY, 0);

    // Help topics: element, placement, text output, text parameters, font.
    EXPECT_EQ((QList<qint32>{text->HelpClassID(), text->Basic()->HelpClassID(), text->TextO()->HelpClassID(),
                             text->TextParams()->HelpClassID(), text->Font()->HelpClassID()}),
              (QList<qint32>{1110, 1111, 1113, 1118, 1129}));

    // The quick-view setting.
    TKOwned<TKClass_QVC_TextSelElement> setting = TK_Kolvex::CreateRoot<TKClass_QVC_TextSelElement>();
    EXPECT_EQ(setting->UserClassName(), QStringLiteral("Content for text elements"));
    EXPECT_EQ(setting->ClassImageIndex(), 21);
    EXPECT_EQ(setting->ClassChangeMsg(), 202);
    EXPECT_EQ(setting->StateIndex, 0);
    EXPECT_EQ(setting->Elementar, nullptr);
    EXPECT_TRUE(setting->ElementName().isEmpty());
    // A new setting is bound to no element and holds plain text; QView_PrepareConfigClass later
    // fills in the text and the RTF flag.
    EXPECT_FALSE(setting->AsRTF());
}

TEST_F(DrawTextModelTest, DisplayNames)
{
    TKClass_DrawText* text = AddText(QStringLiteral("first\\second"));
    // The display name is read from OutPutText, so that has to be built first. The stored
    // backslash turns into a line break there, and the name shows the break as a space.
    text->GetOutPutText(false);
    EXPECT_EQ(text->UserClassName(), QStringLiteral("first second"));
    // Assigning OutPutText directly bypasses the replacements of GetOutPutText, so a tab and a
    // real backslash reach the name and must become spaces too.
    text->OutPutText = QStringLiteral("a\tb\\c");
    EXPECT_EQ(text->UserClassName(), QStringLiteral("a b c"));
    // The limit is 30 characters: 35 are cut to 30 plus three dots, while exactly 30 stay whole,
    // without dots.
    text->OutPutText = QString(35, u'x');
    EXPECT_EQ(text->UserClassName(), QString(30, u'x') + QStringLiteral("..."));
    text->OutPutText = QString(30, u'x');
    EXPECT_EQ(text->UserClassName(), QString(30, u'x'));

    text->TextParams()->SetAsRTF(true);
    text->TextParams()->SetText(RTFOf(QStringLiteral("Rich")));
    text->OutPutText.clear();
    text->GetOutPutText(false);
    EXPECT_EQ(text->UserClassName(), QStringLiteral("Rich")) << "RTF as plain text";

    // A given element name takes precedence over a name derived from the text.
    text->Basic()->SetElementName(QStringLiteral("Title"));
    EXPECT_EQ(text->UserClassName(), QStringLiteral("Title"));
}

// ---- The output text ----

TEST_F(DrawTextModelTest, OutputTexts)
{
    struct Case {
        const char* name;
        QString stored;
        bool wordBreak;
        QString output;
        bool placeholder;
        bool singleLine;
    };
    // In stored text a backslash means a line break, so a literal backslash is stored as this
    // character instead.
    const QString pilcrow(QChar(0x00B6));
    // Breaks have to be replaced before pilcrows. Stored a\b¶c first becomes a, CR, b¶c and then
    // a, CR, b\c; in the reverse order the backslash made from the pilcrow would turn into a
    // second break. Word break makes a text count as multi-line even if it has no break, and this
    // holds for the placeholder as well.
    const Case cases[] = {
        {"plain", QStringLiteral("Borehole"), false, QStringLiteral("Borehole"), false, true},
        {"a line break and a backslash", QStringLiteral("a\\b") + pilcrow + QStringLiteral("c"), false,
         QStringLiteral("a\rb\\c"), false, false},
        {"only pilcrows", pilcrow + pilcrow, false, QStringLiteral("\\\\"), false, true},
        {"two line breaks", QStringLiteral("a\\\\b"), false, QStringLiteral("a\r\rb"), false, false},
        {"empty", QString(), false, QStringLiteral("?"), true, true},
        {"word break", QStringLiteral("one two"), true, QStringLiteral("one two"), false, false},
        {"empty with word break", QString(), true, QStringLiteral("?"), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new element for each case, so no output text or flag of the previous case can carry
        // over.
        TKClass_DrawText* text = AddText(c.stored);
        text->TextParams()->SetWordBreak(c.wordBreak);
        text->GetOutPutText(false);
        EXPECT_EQ(text->OutPutText, c.output);
        EXPECT_EQ(text->OutScreenOnly, c.placeholder);
        EXPECT_EQ(text->IstEinzeilig(), c.singleLine);
    }
}

TEST_F(DrawTextModelTest, RTFOutputTexts)
{
    const QString pilcrow(QChar(0x00B6));
    TKClass_DrawText* text = AddText(QString());
    text->TextParams()->SetAsRTF(true);
    // The separators are put into the plain text before RTFOf wraps it, so they are part of the
    // document's text and not of its RTF control words.
    text->TextParams()->SetText(RTFOf(QStringLiteral("x\\y") + pilcrow + QStringLiteral("z")));
    text->GetOutPutText(false);
    EXPECT_FALSE(text->OutScreenOnly);
    EXPECT_TRUE(text->OutPutText.startsWith(QStringLiteral("{\\rtf"))) << "still RTF";
    // Splitting at runs of CR and LF makes the check independent of which line end the conversion
    // to plain text writes. The two parts show that the backslash became a break and the pilcrow a
    // backslash.
    EXPECT_EQ(RTFToPlainText(text->OutPutText, true).split(QRegularExpression(QStringLiteral("[\r\n]+"))),
              (QStringList{"x", "y\\z"}))
        << "the replacements are made in the document text";

    // An RTF text whose plain text is empty shows the placeholder.
    text->TextParams()->SetText(RTFOf(QString()));
    text->GetOutPutText(false);
    EXPECT_EQ(text->OutPutText, QStringLiteral("?"));
    EXPECT_TRUE(text->OutScreenOnly);

    // A prepared text stays for the drawing, not for a new calculation.
    text->TextParams()->SetText(RTFOf(QStringLiteral("new")));
    // With true, GetOutPutText leaves a text that is already there, even though the stored text
    // has changed since; with false it builds the text again. Code that changes the parameters
    // therefore needs the false form, or it goes on showing the old text.
    text->OutPutText = QStringLiteral("kept");
    text->GetOutPutText(true);
    EXPECT_EQ(text->OutPutText, QStringLiteral("kept"));
    text->GetOutPutText(false);
    EXPECT_EQ(RTFToPlainText(text->OutPutText, true), QStringLiteral("new"));
    EXPECT_EQ(text->PORTAL_RenderText(), text->OutPutText);
}

// ---- Style bits ----

TEST_F(DrawTextModelTest, CheckStyle)
{
    // Horizontal scaling needs both conditions, word break and angle 0; each case that lacks one
    // of them expects false.
    struct Case {
        bool wordBreak;
        quint16 angle;
        bool scaleH;
    };
    const Case cases[] = {{false, 0, false}, {true, 0, true}, {true, 900, false}, {true, 450, false},
                          {false, 900, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wordBreak << " " << c.angle);
        TKClass_DrawText* text = AddText(QStringLiteral("abc"));
        text->Basic()->SetStyle(TKClass_GraphicBasic::gsb_ScaleH | TKClass_GraphicBasic::gsb_ScaleV |
                                TKClass_GraphicBasic::gsb_MoveH);
        text->TextParams()->SetWordBreak(c.wordBreak);
        text->Font()->SetFontAngle(c.angle);
        text->CheckStyle();
        EXPECT_EQ(text->CanScaleH(), c.scaleH);
        EXPECT_FALSE(text->CanScaleV());
        EXPECT_TRUE(text->CanMoveH()) << "other bits stay";
    }
    // A new text cannot be scaled.
    TKOwned<TKClass_DrawText> fresh = TK_Kolvex::CreateRoot<TKClass_DrawText>();
    EXPECT_FALSE(fresh->CanScaleH());
    EXPECT_FALSE(fresh->CanScaleV());
}

TEST_F(DrawTextModelTest, MinimumSizesAfterTheCalculation)
{
    // Wrapped at angle 0: down to 1 mm wide, never scaled vertically.
    TKClass_DrawText* wrapped = AddText(QStringLiteral("one two three four five six"));
    wrapped->TextParams()->SetWordBreak(true);
    // A wrapped text takes its width from the element and calculates the height; the width of 300
    // must therefore come back unchanged.
    wrapped->Basic()->SetXWide(300);
    Calculate(*wrapped);
    EXPECT_EQ(wrapped->Basic()->XWide(), 300);
    EXPECT_EQ(wrapped->Basic()->MinXWide(), 10);
    // The minimum height equals the calculated height, which fits with vertical scaling being
    // switched off.
    EXPECT_EQ(wrapped->Basic()->MinYWide(), wrapped->Basic()->YWide());
    EXPECT_TRUE(wrapped->CanScaleH());
    EXPECT_FALSE(wrapped->CanScaleV());

    TKClass_DrawText* plain = AddText(QStringLiteral("one two three"));
    Calculate(*plain);
    // Without word break both sizes follow from the text, so each minimum equals the size itself.
    EXPECT_EQ(plain->Basic()->MinXWide(), plain->Basic()->XWide());
    EXPECT_EQ(plain->Basic()->MinYWide(), plain->Basic()->YWide());
    EXPECT_FALSE(plain->CanScaleH());
    EXPECT_FALSE(plain->CanScaleV());
}

// ---- Anchors ----

struct AnchorRow {
    // For one alignment, the share of the box width and height to add to the top-left corner to
    // reach the anchor. On a box of 200 × 60, full and half give an offset of (200, 30).
    quint16 align;
    TKTextAnchorShare x;
    TKTextAnchorShare y;
};

// Multi-line texts, and single-line texts at angles other than 900, 1800 and 2700.
const AnchorRow kGeneralRows[] = {
    {kLeftTop, ktas_None, ktas_None},       {kRightTop, ktas_Full, ktas_None},
    {kCentreTop, ktas_Half, ktas_None},     {kLeftBottom, ktas_None, ktas_Full},
    {kRightBottom, ktas_Full, ktas_Full},   {kCentreBottom, ktas_Half, ktas_Full},
};
// The text runs upwards: its left end is the bottom of the box and its top side faces left.
// Left-top therefore lies at the bottom-left corner, with no share of the width and the full
// height.
const AnchorRow kSingle900Rows[] = {
    {kLeftTop, ktas_None, ktas_Full},       {kRightTop, ktas_None, ktas_None},
    {kCentreTop, ktas_None, ktas_Half},     {kLeftBottom, ktas_Full, ktas_Full},
    {kRightBottom, ktas_Full, ktas_None},   {kCentreBottom, ktas_Full, ktas_Half},
};
// Upside down, both axes are mirrored: each full share of the general rows becomes none and the
// reverse, while halves stay halves.
const AnchorRow kSingle1800Rows[] = {
    {kLeftTop, ktas_Full, ktas_Full},       {kRightTop, ktas_None, ktas_Full},
    {kCentreTop, ktas_Half, ktas_Full},     {kLeftBottom, ktas_Full, ktas_None},
    {kRightBottom, ktas_None, ktas_None},   {kCentreBottom, ktas_Half, ktas_None},
};
// The text runs downwards: its left end is the top of the box and its top side faces right, so
// left-top lies at the top-right corner.
const AnchorRow kSingle2700Rows[] = {
    {kLeftTop, ktas_Full, ktas_None},       {kRightTop, ktas_Full, ktas_Full},
    {kCentreTop, ktas_Full, ktas_Half},     {kLeftBottom, ktas_None, ktas_None},
    {kRightBottom, ktas_None, ktas_Full},   {kCentreBottom, ktas_None, ktas_Half},
};

// The rows of a kind and angle.
QList<AnchorRow> RowsFor(bool SingleLine, qint32 Angle)
{
    const auto list = [](const auto& rows) { return QList<AnchorRow>(std::begin(rows), std::end(rows)); };
    if (SingleLine && Angle == 900)
        return list(kSingle900Rows);
    if (SingleLine && Angle == 1800)
        return list(kSingle1800Rows);
    if (SingleLine && Angle == 2700)
        return list(kSingle2700Rows);
    return list(kGeneralRows);
}

// The expected amount, worked out here apart from TextAnchorAmount so that the tests do not check
// that function against itself. Halves are integer divisions: 301 gives 150.
qint32 Share(TKTextAnchorShare Share, qint32 Size)
{
    return Share == ktas_Full ? Size : (Share == ktas_Half ? Size / 2 : 0);
}

TEST_F(DrawTextModelTest, AnchorTable)
{
    // Covers both kinds at all five angles with six alignments each; the trace names the
    // combination that failed.
    for (const bool single : {true, false}) {
        for (const qint32 angle : kAngles) {
            for (const AnchorRow& row : RowsFor(single, angle)) {
                SCOPED_TRACE(testing::Message() << (single ? "single" : "multi") << " " << angle << " " << row.align);
                const TKTextAnchorOffsets offsets = TextAnchorOffsets(single, angle, row.align);
                EXPECT_EQ(offsets.X, row.x);
                EXPECT_EQ(offsets.Y, row.y);
            }
        }
    }
    EXPECT_EQ(TextAnchorAmount(ktas_None, 201), 0);
    EXPECT_EQ(TextAnchorAmount(ktas_Full, 201), 201);
    EXPECT_EQ(TextAnchorAmount(ktas_Half, 201), 100);
    EXPECT_EQ(TextAnchorAmount(ktas_Half, -201), -100) << "truncated towards zero";
}

TEST_F(DrawTextModelTest, PositionPointInverseAndKorrAlign)
{
    for (const bool single : {true, false}) {
        for (const qint32 angle : kAngles) {
            for (const AnchorRow& row : RowsFor(single, angle)) {
                SCOPED_TRACE(testing::Message() << (single ? "single" : "multi") << " " << angle << " " << row.align);
                TKClass_DrawText* text = AddText(QStringLiteral("abc"));
                // IstEinzeilig looks at the output text, so setting it directly selects the
                // single-line or the multi-line rows without a calculation that would also change
                // the box.
                text->OutPutText = single ? QStringLiteral("abc") : QStringLiteral("a\rb");
                text->Font()->SetFontAngle(quint16(angle));
                text->Font()->SetTextAlign(row.align);
                text->Basic()->SetElementPosition(1000, 1000, 200, 60);
                // SetPosPoint reports world coordinates too, so they are brought up to date after
                // the position was set in page units.
                text->CalcWorldCoord();
                const TKClass_GraphicBasic& basic = *text->Basic();

                // The position point is the anchor, in page and world units.
                TKL_ObjPKoord& record = Document->Page()->ObjPosPoint;
                text->SetPosPoint(1, 0, 0, 0);
                // For a multi-line text aligned right-bottom this is (1000 + 200, 1000 + 60) =
                // (1200, 1060).
                const QPoint anchor(1000 + Share(row.x, 200), 1000 + Share(row.y, 60));
                EXPECT_EQ(QPoint(record.ObjPointX1, record.ObjPointY1), anchor);
                // World sizes are floating point, so a half is exact here, unlike the truncated
                // half in page units.
                const auto worldShare = [](TKTextAnchorShare share, double size) {
                    return share == ktas_Full ? size : (share == ktas_Half ? size / 2 : 0.0);
                };
                EXPECT_DOUBLE_EQ(record.ObjPointWX1, basic.RXPos() + worldShare(row.x, basic.RXWide()));
                EXPECT_DOUBLE_EQ(record.ObjPointWY1, basic.RYPos() + worldShare(row.y, basic.RYWide()));

                // The inverse.
                qint32 x = 0;
                qint32 y = 0;
                // Goes back from the anchor to the top-left corner, which has to give the position
                // set above for each row.
                text->PosPoint2XY(anchor.x(), anchor.y(), x, y);
                EXPECT_EQ(QPoint(x, y), QPoint(1000, 1000));

                // A new size keeps the anchor.
                text->Basic()->SetXWide(301);
                text->Basic()->SetYWide(91);
                text->KorrAlign(200, 60);
                text->SetPosPoint(1, 0, 0, 0);
                EXPECT_EQ(QPoint(record.ObjPointX1, record.ObjPointY1), anchor);
                // KorrAlign changes the page position, so it also has to renew the world position;
                // otherwise the two would drift apart.
                EXPECT_DOUBLE_EQ(basic.RXPos(), Document->Page()->GetWX(basic.XPos())) << "world coordinates follow";
            }
        }
    }
}

TEST_F(DrawTextModelTest, VerticalTextKeepsItsPositionPointWhenTheFontChanges)
{
    TKClass_DrawText* text = AddText(QStringLiteral("Borehole"), 1000, 1000);
    text->Font()->SetFontAngle(900);
    Calculate(*text);
    // Measured for the unturned line, so at 900 its height is the width of the element and its
    // width the height.
    const QSize line = Measured(*text->Font(), QStringLiteral("Borehole"));
    EXPECT_EQ(text->Basic()->XWide(), line.height()) << "the sizes are swapped";
    EXPECT_EQ(text->Basic()->YWide(), line.width());
    TKL_ObjPKoord& record = Document->Page()->ObjPosPoint;
    text->SetPosPoint(1, 0, 0, 0);
    // Copied by value, because the next SetPosPoint writes into the same record and would change
    // the point to compare with.
    const QPoint anchor(record.ObjPointX1, record.ObjPointY1);
    EXPECT_EQ(anchor, QPoint(text->Basic()->XPos(), text->Basic()->YPos() + text->Basic()->YWide()))
        << "the bottom-left corner";

    // The larger font makes the upright box taller. As the anchor is the bottom-left corner, the
    // box has to grow upwards, so its top edge moves while the anchor stays.
    text->Font()->SetFontSize(20);
    Calculate(*text);
    EXPECT_GT(text->Basic()->YWide(), line.width());
    text->SetPosPoint(1, 0, 0, 0);
    EXPECT_EQ(QPoint(record.ObjPointX1, record.ObjPointY1), anchor);
}

TEST_F(DrawTextModelTest, LegacyVerticalShiftTable)
{
    // W 301, H 100: d = 150 - 50.
    struct Case {
        qint32 angle;
        quint16 align;
        QPoint shift;
    };
    const Case cases[] = {
        {900, kLeftTop, {100, 100}},       {900, kLeftBottom, {-100, 100}},   {900, kCentreTop, {100, 0}},
        {900, kRightTop, {100, -100}},     {900, kRightBottom, {-100, -100}}, {900, kCentreBottom, {-100, 0}},
        {2700, kLeftTop, {-100, -100}},    {2700, kLeftBottom, {100, -100}},  {2700, kCentreTop, {-100, 0}},
        {2700, kRightTop, {-100, 100}},    {2700, kRightBottom, {100, 100}},  {2700, kCentreBottom, {100, 0}},
        {0, kLeftTop, {0, 0}},             {1800, kRightBottom, {0, 0}},      {450, kLeftTop, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " " << c.align);
        EXPECT_EQ(LegacyVerticalTextShift(c.angle, c.align, 301, 100), c.shift);
    }
    // Here the text is higher than wide: d = 49 - 150 = -101, so the shift changes its sign
    // instead of being cut off at zero.
    EXPECT_EQ(LegacyVerticalTextShift(900, kLeftTop, 99, 301), QPoint(-101, -101)) << "halves truncated";
}

TEST_F(DrawTextModelTest, LegacyCorrectionOfLoadedDocuments)
{
    TKOwned<TKStandIn_LoadedDocument> document = TK_Kolvex::CreateRoot<TKStandIn_LoadedDocument>();
    // The position of a text calculated in the document of the version.
    const auto placed = [&](quint8 high, quint8 low, bool primary, qint32 angle, quint16 align) {
        document->SetVersion(high, low);
        document->K4_PrimaryCalc = primary;
        auto* text =
            ObjectAs<TKClass_DrawText>(document->Objects()->AddClassToCollection(ClassOf<TKClass_DrawText>()));
        text->TextParams()->SetText(QStringLiteral("Borehole"));
        text->Font()->SetFontAngle(quint16(angle));
        text->Font()->SetTextAlign(align);
        // The box starts with no size, and the calculation supplies it; two calls that differ only
        // in version or flag then differ only by the correction.
        text->Basic()->SetElementPosition(1000, 1000, 0, 0);
        Calculate(*text);
        return QPoint(text->Basic()->XPos(), text->Basic()->YPos());
    };
    // Fixes the major version at 0, the range in which the minor version decides.
    const auto calculated = [&](quint8 low, bool primary, qint32 angle, quint16 align) {
        return placed(0, low, primary, angle, align);
    };
    TKOwned<TKClass_DrawText> probe = TK_Kolvex::CreateRoot<TKClass_DrawText>();
    const QSize line = Measured(*probe->Font(), QStringLiteral("Borehole"));
    const qint32 d = line.width() / 2 - line.height() / 2;
    // With d equal to 0 the expected shift would be zero, and the comparisons below would pass
    // even without any correction.
    ASSERT_GT(d, 0);
    for (const qint32 angle : {900, 2700}) {
        for (const quint16 align : kAlignments) {
            SCOPED_TRACE(testing::Message() << angle << " " << align);
            // Version 0.13 serves as the reference without a shift; 0.12 still gets it, which
            // places the boundary between the two.
            const QPoint current = calculated(13, true, angle, align);
            EXPECT_EQ(calculated(12, true, angle, align) - current,
                      LegacyVerticalTextShift(angle, align, line.width(), line.height()));
            EXPECT_EQ(calculated(12, false, angle, align), current) << "only in the first calculation";
            // Version 0.0 is below the boundary as well, but it means that nothing was loaded, so
            // it must not count as an old document.
            EXPECT_EQ(calculated(0, true, angle, align), current) << "a document that was never loaded";
        }
    }
    EXPECT_EQ(calculated(12, true, 0, kLeftTop), calculated(13, true, 0, kLeftTop)) << "horizontal texts";
    EXPECT_EQ(calculated(12, true, 900, kLeftTop) - calculated(13, true, 900, kLeftTop), QPoint(d, d));
    // 1.5 has a smaller minor number than 0.13, so the major version has to be compared first.
    EXPECT_EQ(placed(1, 5, true, 900, kLeftTop), calculated(13, true, 900, kLeftTop)) << "a later major version";
}

// ---- Extents ----

TEST_F(DrawTextModelTest, SingleLineExtentsOverTheAngles)
{
    TKOwned<TKClass_DrawText> probe = TK_Kolvex::CreateRoot<TKClass_DrawText>();
    const QSize line = Measured(*probe->Font(), QStringLiteral("Borehole"));
    const double c = std::cos(std::numbers::pi / 4);
    // The turned box after widening by 3: half the width is w/2·cos + h/2·sin. At 45 degrees both
    // factors are equal, so the box is square. Each product is rounded before the sum is doubled,
    // as the calculation does.
    const qint32 turned = 2 * (qint32(std::lround((line.width() + 3) / 2.0 * c)) +
                               qint32(std::lround((line.height() + 3) / 2.0 * c)));
    struct Case {
        qint32 angle;
        QSize size;
    };
    const Case cases[] = {{0, line},
                          {450, QSize(turned, turned)},
                          {900, line.transposed()},
                          {1800, line},
                          {2700, line.transposed()}};
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.angle);
        TKClass_DrawText* text = AddText(QStringLiteral("Borehole"));
        text->Font()->SetFontAngle(quint16(cs.angle));
        Calculate(*text);
        // Exact at the angles parallel to the axes; at 450 a tolerance of 2 is allowed.
        EXPECT_NEAR(text->Basic()->XWide(), cs.size.width(), cs.angle == 450 ? 2 : 0);
        EXPECT_NEAR(text->Basic()->YWide(), cs.size.height(), cs.angle == 450 ? 2 : 0);
        EXPECT_EQ(text->ExtR.Right - text->ExtR.Left, text->Basic()->XWide());
    }

    // The block and the widest line.
    TKClass_DrawText* text = AddText(QStringLiteral("Borehole"));
    // CalcExtention is called by hand from here on, so the test itself has to build the output
    // text, select the font into the device context and release it from there afterwards.
    text->GetOutPutText(false);
    TKolvexReferenceDC reference;
    const TWO_System world = TWO_System::CreatePage(2100, 2970);
    text->Font()->SelectFont(world, reference.DC(), true, false);
    qint32 block = 0;
    qint32 height = 0;
    qint32 widest = 0;
    text->CalcExtention(reference.DC(), world, block, height, widest);
    text->Font()->ReleaseFont(reference.DC());
    EXPECT_EQ(QSize(block, height), line);
    // With a single line the block and its widest line have the same width.
    EXPECT_EQ(widest, line.width());
}

TEST_F(DrawTextModelTest, MultiLineExtents)
{
    TKClass_DrawText* text = AddText(QStringLiteral("Borehole\\Top"));
    Calculate(*text);
    const QSize first = Measured(*text->Font(), QStringLiteral("Borehole"));
    EXPECT_EQ(text->Basic()->XWide(), first.width()) << "the widest line";
    TKolvexReferenceDC reference;
    // The height of one line, used below to express the expected heights as a number of lines.
    const qint32 lineHeight = text->CalcTextHeight(reference.DC(), TWO_System::CreatePage(2100, 2970));
    EXPECT_GT(lineHeight, 0);
    text->TextParams()->SetWordBreak(false);
    text->TextParams()->SetText(QStringLiteral("Borehole\\Top"));
    Calculate(*text);
    EXPECT_NEAR(text->Basic()->YWide(), 2 * lineHeight, 1);

    // A right-aligned text whose lines grow keeps its right edge, a bottom-aligned one its bottom.
    TKClass_DrawText* right = AddText(QStringLiteral("a\\b"), 1000, 1000);
    right->Font()->SetTextAlign(kRightTop);
    Calculate(*right);
    // Taken after the first calculation, because only then does the extent match the text.
    const qint32 rightEdge = right->ExtR.Right;
    // Only the second line grows. The right edge is the anchor, so the whole increase has to
    // appear on the left.
    right->TextParams()->SetText(QStringLiteral("a\\bbbbbbbbbbbbbb"));
    Calculate(*right);
    EXPECT_EQ(right->ExtR.Right, rightEdge);
    EXPECT_LT(right->ExtR.Left, rightEdge - first.width() / 2);

    TKClass_DrawText* bottom = AddText(QStringLiteral("a\\b"), 1000, 1000);
    bottom->Font()->SetTextAlign(kLeftBottom);
    Calculate(*bottom);
    const qint32 bottomEdge = bottom->ExtR.Bottom;
    bottom->TextParams()->SetText(QStringLiteral("a\\b\\c\\d"));
    Calculate(*bottom);
    EXPECT_EQ(bottom->ExtR.Bottom, bottomEdge);
    // Four lines instead of two, with the added height above the fixed bottom edge; the tolerance
    // of 2 allows for rounding.
    EXPECT_NEAR(bottom->ExtR.Bottom - bottom->ExtR.Top, 4 * lineHeight, 2);

    // Wrapped at the width; rotated texts wrap at WordBreakBy.
    TKClass_DrawText* wrapped = AddText(QStringLiteral("one two three four five six seven"));
    wrapped->TextParams()->SetWordBreak(true);
    wrapped->Basic()->SetXWide(200);
    Calculate(*wrapped);
    EXPECT_EQ(wrapped->Basic()->XWide(), 200);
    EXPECT_GE(wrapped->Basic()->YWide(), 3 * lineHeight - 2);
    TKClass_DrawText* turned = AddText(QStringLiteral("one two three four five six seven"));
    turned->TextParams()->SetWordBreak(true);
    // Once the text is turned, the element's width runs across the lines and cannot limit their
    // length, so the wrap width is a value of its own.
    turned->TextParams()->SetWordBreakBy(200);
    turned->Font()->SetFontAngle(900);
    Calculate(*turned);
    EXPECT_NEAR(turned->Basic()->XWide(), wrapped->Basic()->YWide() + 3, 3) << "the rotated box";
    // The wrap width of 200 plus the 3 by which the rotated box is widened; it appears as the
    // height because the text stands upright.
    EXPECT_NEAR(turned->Basic()->YWide(), 203, 3);
}

TEST_F(DrawTextModelTest, RTFExtent)
{
    TKClass_DrawText* text = AddText(QString(), 100, 1000);
    text->TextParams()->SetAsRTF(true);
    text->TextParams()->SetText(RTFOf(QStringLiteral("Rich text")));
    // Deliberately higher than one line needs, so the calculation has to shrink the box.
    text->Basic()->SetYWide(400);
    Calculate(*text);
    // An RTF text is fitted in height only; the 500 is the width that AddText gave the element.
    EXPECT_EQ(text->Basic()->XWide(), 500) << "the width stays";
    const qint32 height = text->Basic()->YWide();
    EXPECT_GT(height, 0);
    EXPECT_LT(height, 400);
    EXPECT_EQ(text->Basic()->MinYWide(), height);
    EXPECT_EQ(text->Basic()->YPos(), 1000);

    // Bottom-aligned: the bottom edge stays.
    TKClass_DrawText* bottom = AddText(QString(), 100, 1000);
    bottom->TextParams()->SetAsRTF(true);
    bottom->TextParams()->SetText(RTFOf(QStringLiteral("Rich text")));
    bottom->Font()->SetTextAlign(kLeftBottom);
    bottom->Basic()->SetYWide(400);
    Calculate(*bottom);
    // The old bottom edge is 1000 + 400 = 1400; as the height shrinks, the position has to move
    // down by the same amount.
    EXPECT_EQ(bottom->Basic()->YPos() + bottom->Basic()->YWide(), 1400);
}

TEST_F(DrawTextModelTest, RotatedBox)
{
    TKOwned<TKClass_DrawText> text = TK_Kolvex::CreateRoot<TKClass_DrawText>();
    TKRect box;
    // At 0: the box widened by 3 about the mid point.
    text->CalcTextPosAngle(97, 37, 500, 500, box);
    EXPECT_EQ(box, (TKRect{450, 480, 550, 520}));
    // The corners follow the text, not the screen: top-left, top-right, bottom-right, bottom-left.
    // After a turn index 0 is still the text's own top-left corner.
    EXPECT_EQ(text->AnglePoly, (TKLBT_TextPol{QPoint(450, 480), QPoint(550, 480), QPoint(550, 520),
                                              QPoint(450, 520)}));
    EXPECT_EQ(QPoint(text->AlignX, text->AlignY), QPoint(450, 480));

    // At 900 the text runs upwards: its top-left corner lies at the bottom left.
    text->Font()->SetFontAngle(900);
    text->CalcTextPosAngle(97, 37, 500, 500, box);
    // The half sizes have changed places: 500 ± 20 across and 500 ± 50 down.
    EXPECT_EQ(box, (TKRect{480, 450, 520, 550}));
    EXPECT_EQ(text->AnglePoly[0], QPoint(480, 550));
    EXPECT_EQ(text->AnglePoly[1], QPoint(480, 450));

    // Every product rounded on its own (half to even): w = 50, h = 20 at 300 (cos 0.5·√3,
    // sin 0.5): w·c 43.30, w·s 25, h·c 17.32, h·s 10.
    text->Font()->SetFontAngle(300);
    // The anchor is a corner of the turned text, or the middle of its top or bottom edge. Left-top
    // is (500 - 43 - 10, 500 + 25 - 17) = (447, 508).
    const struct {
        quint16 align;
        QPoint anchor;
    } anchors[] = {
        {kLeftTop, {500 - 43 - 10, 500 + 25 - 17}},    {kRightTop, {500 + 43 - 10, 500 - 25 - 17}},
        {kCentreTop, {500 - 10, 500 - 17}},            {kLeftBottom, {500 + 10 - 43, 500 + 25 + 17}},
        {kRightBottom, {500 + 43 + 10, 500 + 17 - 25}}, {kCentreBottom, {500 + 10, 500 + 17}},
    };
    for (const auto& a : anchors) {
        SCOPED_TRACE(a.align);
        text->Font()->SetTextAlign(a.align);
        text->CalcTextPosAngle(97, 37, 500, 500, box);
        EXPECT_EQ(QPoint(text->AlignX, text->AlignY), a.anchor);
    }
    // The box does not depend on the alignment, so checking it once after the loop is enough: 500
    // ± (43 + 10) across and 500 ± (25 + 17) down.
    EXPECT_EQ(box, (TKRect{447, 458, 553, 542}));

    // Half to even: w = 1.5 at 0 gives 2, w = 2.5 gives 2.
    text->Font()->SetFontAngle(0);
    text->Font()->SetTextAlign(kLeftTop);
    text->CalcTextPosAngle(0, 0, 0, 0, box);
    EXPECT_EQ(box, (TKRect{-2, -2, 2, 2}));
    // This is the case that tells the rounding rules apart: 2.5 goes to 2 here, while rounding
    // halves away from zero would give 3. The 1.5 before it gives 2 under both rules.
    text->CalcTextPosAngle(2, 2, 0, 0, box);
    EXPECT_EQ(box, (TKRect{-2, -2, 2, 2}));
}

TEST_F(DrawTextModelTest, FrameRectangleAndSingleLineQuestions)
{
    TKClass_DrawText* text = AddText(QStringLiteral("abc"));
    text->TextO()->TextFrame()->SetMargins(5, 6, 7, 8);
    // AddText places the element at (100, 100) with 500 × 100, and the margins widen it on each
    // side: 100 - 5, 100 - 6, 600 + 7, 200 + 8.
    EXPECT_EQ(text->GetTextFrameRectangle(), (TKRect{95, 94, 607, 208}));
    EXPECT_EQ(text->CalculateScreenRefreshRectangle(), (TKRect{95, 94, 607, 208}));
    // The call also stores its result in the element, so the field has to match the returned
    // rectangle.
    EXPECT_EQ(text->ScreenRefreshRectangle, (TKRect{95, 94, 607, 208}));

    text->OutPutText = QStringLiteral("abc");
    EXPECT_TRUE(text->IstEinzeilig());
    // The answer depends on line count and angle together: a single line passes at 0 and 900 but
    // not at 450, while several lines pass at 0 and fail at 900.
    EXPECT_TRUE(text->UseRectangleExtension());
    text->Font()->SetFontAngle(450);
    EXPECT_FALSE(text->UseRectangleExtension());
    text->Font()->SetFontAngle(900);
    EXPECT_TRUE(text->UseRectangleExtension());
    text->OutPutText = QStringLiteral("a\rb");
    EXPECT_FALSE(text->IstEinzeilig());
    EXPECT_FALSE(text->UseRectangleExtension()) << "multi-line and turned";
    text->Font()->SetFontAngle(0);
    EXPECT_TRUE(text->UseRectangleExtension());
}

// ---- The enclosing group ----

TEST_F(DrawTextModelTest, CalculationTellsTheGroup)
{
    TKClass_TestGroup* group = AddGroup(*Document->Objects(), 0, 0, 1000, 1000);
    auto* text = AddToGroup<TKClass_DrawText>(*group);
    Calculate(*text);
    // Stops the test if no notice arrived, since the next lines read the first entry.
    ASSERT_EQ(group->Updates.size(), 1);
    EXPECT_EQ(group->Updates[0].first, text);
    EXPECT_EQ(group->Updates[0].second, KLPU_Text);
    // Stands for a group that is busy changing its children; a notice sent back at that moment
    // would start the update again from within.
    group->InUpdate = true;
    Calculate(*text);
    EXPECT_EQ(group->Updates.size(), 1) << "the group updates its children itself";

    // Outside a graphic: the default page.
    TKOwned<TKClass_DrawText> alone = TK_Kolvex::CreateRoot<TKClass_DrawText>();
    Calculate(*alone);
    EXPECT_EQ(QSize(alone->Basic()->XWide(), alone->Basic()->YWide()),
              Measured(*alone->Font(), QStringLiteral("Text")));
}

// ---- Clipboard ----

TEST_F(DrawTextModelTest, PastingATextElement)
{
    TKOwned<TKClass_DrawText> source = TK_Kolvex::CreateRoot<TKClass_DrawText>();
    source->TextParams()->SetText(QStringLiteral("Copied"));
    source->Font()->SetFontBold(true);
    source->TextRenderOptions()->SetTextRenderType(ptro_html);
    source->Basic()->SetElementPosition(5, 5, 10, 10);
    TKClass_DrawText* target = AddText(QStringLiteral("Old"), 300, 400);
    // Text, font and render options come from the source, but the target keeps its own placement
    // and its own part objects. Sharing them would tie the two elements together.
    target->ExecutePasteFromClipboard(source.get(), tclpo_PasteClass);
    EXPECT_EQ(target->TextParams()->Text(), QStringLiteral("Copied"));
    EXPECT_TRUE(target->Font()->FontBold());
    EXPECT_EQ(target->TextRenderOptions()->TextRenderType(), ptro_html);
    EXPECT_EQ(target->Basic()->XPos(), 300) << "the placement stays";
    EXPECT_NE(target->TextO(), source->TextO());
}

// ---- Quick view ----

TEST_F(DrawTextModelTest, QuickViewSetting)
{
    TKClass_DrawText* text = AddText(QStringLiteral("Original"));
    text->Basic()->SetElementName(QStringLiteral("Title"));
    TKOwned<TKClass_QVC_TextSelElement> setting = TK_Kolvex::CreateRoot<TKClass_QVC_TextSelElement>();
    setting->SetElementName(QStringLiteral("Title"));
    // A setting of another class, to show that the element picks its handler by class and not
    // merely by its own permission.
    TKOwned<TKClass_QVC_SelectionSelElement> other = TK_Kolvex::CreateRoot<TKClass_QVC_SelectionSelElement>();

    // Without AllowQuickConfig the element handles nothing.
    EXPECT_EQ(text->QView_IAmQVClassHandler(setting.get()), nullptr);
    setting->Elementar = text;
    // Even with the setting bound to the element, a missing AllowQuickConfig blocks both preparing
    // and applying, so the stored text stays as it was.
    EXPECT_FALSE(text->QView_PrepareConfigClass(setting.get()));
    setting->SetText(QStringLiteral("Replaced"));
    text->QView_DoPropChange(setting.get(), 0);
    EXPECT_EQ(text->TextParams()->Text(), QStringLiteral("Original"));

    text->TextParams()->SetAllowQuickConfig(true);
    EXPECT_EQ(text->QView_IAmQVClassHandler(setting.get()), text);
    EXPECT_EQ(text->QView_IAmQVClassHandler(other.get()), nullptr) << "another setting";

    // Prepared and applied only when bound to the element.
    setting->Elementar = nullptr;
    EXPECT_FALSE(text->QView_PrepareConfigClass(setting.get()));
    setting->Elementar = text;
    text->TextParams()->SetAsRTF(true);
    text->TextParams()->SetText(RTFOf(QStringLiteral("Original")));
    EXPECT_TRUE(text->QView_PrepareConfigClass(setting.get()));
    // Preparing copies the stored text together with its RTF flag, so an editor of the setting
    // starts from the element's current content.
    EXPECT_EQ(setting->Text(), text->TextParams()->Text());
    EXPECT_TRUE(setting->AsRTF());

    text->TextParams()->SetAsRTF(false);
    setting->SetText(QStringLiteral("Replaced"));
    // Applies the setting and recalculates by itself: the output text and the box are up to date
    // without a separate calculation here.
    text->QView_DoPropChange(setting.get(), 0);
    EXPECT_EQ(text->TextParams()->Text(), QStringLiteral("Replaced"));
    EXPECT_EQ(text->OutPutText, QStringLiteral("Replaced")) << "recalculated";
    EXPECT_EQ(QSize(text->Basic()->XWide(), text->Basic()->YWide()),
              Measured(*text->Font(), QStringLiteral("Replaced")));
}

// ---- Portal HTML ----

class DrawTextPortalTest : public DrawTextFixture {
protected:
    // A text at (100, 200) of 300 × 50, rendered as HTML.
    TKClass_DrawText* HtmlText(const QString& Stored)
    {
        TKClass_DrawText* text = AddText(Stored, 100, 200);
        // Gives the element the box whose numbers are written into Opening, so both places have to
        // change together.
        text->Basic()->SetElementPosition(100, 200, 300, 50);
        text->SetExtention();
        text->TextRenderOptions()->SetTextRenderType(ptro_html);
        return text;
    }
    static QString Div(TKClass_DrawText& Text) { return Text.PORTAL_RenderDiv(TWO_System::CreatePage(2100, 2970)); }
    // The expected opening tag. All four values are passed in a single arg call, so a percent sign
    // in one of them would not be taken for another placeholder.
    static QString Opening(const QString& Align, const QString& Family, qint32 Pixels, const QString& Colour)
    {
        return QStringLiteral("<div align=%1 style=\"font-family:%2; font-size:%3px; color:%4; position:absolute; "
                              "top:200px; left:100px; width:300px; height:50px;\">\r\n")
            .arg(Align, Family, QString::number(Pixels), Colour);
    }
};

TEST_F(DrawTextPortalTest, BoldRedCentredArial)
{
    TKClass_DrawText* text = HtmlText(QStringLiteral("Hello"));
    TKClass_Font& font = *text->Font();
    font.SetFontName(QStringLiteral("Arial"));
    font.SetFontSize(10);
    font.SetFontBold(true);
    // The colour is stored with red in the lowest byte, so 0x0000FF has to come out as #FF0000 in
    // HTML.
    font.SetFontColor(0x0000FF);
    font.SetTextAlign(kCentreTop);
    // 10 points at 96 pixels per inch: 13 pixels, × 2.7 on the 1:1 page.
    EXPECT_EQ(Div(*text), Opening("center", "Arial", 35, "#FF0000") + QStringLiteral("<b>Hello</b>\r\n</div>\r\n"));

    // Rendered as an image: nothing.
    text->TextRenderOptions()->SetTextRenderType(ptro_image);
    // An image text returns an empty string, not an empty div.
    EXPECT_TRUE(Div(*text).isEmpty());
}

TEST_F(DrawTextPortalTest, StylesAlignmentsAndLines)
{
    TKClass_DrawText* text = HtmlText(QStringLiteral("one\\two"));
    TKClass_Font& font = *text->Font();
    font.SetFontItalic(true);
    font.SetFontUnderline(true);
    // 2 points: 3 pixels, × 2.7 is 8.
    font.SetFontSize(2);
    font.SetTextAlign(kRightBottom);
    // The line break becomes a br tag, and of the alignment only the horizontal part appears:
    // right-bottom gives right.
    EXPECT_EQ(Div(*text),
              Opening("right", "Arial", 8, "#000000") + QStringLiteral("<i><u>one<br>two</i></u>\r\n</div>\r\n"));
    font.SetFontItalic(false);
    font.SetFontUnderline(false);
    font.SetFontStrikeOut(true);
    font.SetTextAlign(kLeftTop);
    // Rendering has to build the output text itself when none is prepared; otherwise the div would
    // be empty here.
    text->OutPutText.clear();
    EXPECT_EQ(Div(*text), Opening("left", "Arial", 8, "#000000") + QStringLiteral("<s>one<br>two</s>\r\n</div>\r\n"));

    // The smallest font size is 2 pixels.
    font.SetFontSize(0);
    // Size 0 would scale to 0 pixels, so this value comes from the lower limit.
    EXPECT_TRUE(Div(*text).contains(QStringLiteral("font-size:2px;")));
}

TEST_F(DrawTextPortalTest, EscapedTextsAndFontNames)
{
    TKClass_DrawText* text = HtmlText(QString::fromUtf8("a<b & \"\xC3\xA4\" 'c'"));
    // The ampersand has to be escaped before the entities are written, or their own ampersands
    // would be escaped again. The umlaut becomes a named entity in this character set.
    EXPECT_TRUE(Div(*text).contains(QStringLiteral("a&lt;b &amp; &quot;&auml;&quot; &apos;c&apos;\r\n")));

    // Cyrillic texts keep their letters (and umlauts) but their markup is escaped.
    TKClass_DrawText* cyrillic = HtmlText(QString::fromUtf8("\xD0\x96<\xC3\xA4&>\"'"));
    // This character set switches the umlaut to being written as it is, while the five markup
    // characters are escaped as before.
    cyrillic->Font()->SetFontCharSet(204);
    EXPECT_TRUE(Div(*cyrillic).contains(QString::fromUtf8("\xD0\x96&lt;\xC3\xA4&amp;&gt;&quot;&apos;\r\n")))
        << Div(*cyrillic).toStdString();

    // A font name cannot end the style value.
    text->Font()->SetFontName(QStringLiteral("Ari\"al<"));
    EXPECT_TRUE(Div(*text).contains(QStringLiteral("font-family:Ari&quot;al&lt;;")));
}

TEST_F(DrawTextPortalTest, PlaceholderAndRTF)
{
    TKClass_DrawText* empty = HtmlText(QString());
    // 8 points: 11 pixels, × 2.7 is 30.
    EXPECT_EQ(Div(*empty), Opening("left", "Arial", 30, "#000000") + QStringLiteral("\r\n</div>\r\n"))
        << "the placeholder belongs to the screen";

    TKClass_DrawText* rich = HtmlText(QString());
    rich->TextParams()->SetAsRTF(true);
    rich->TextParams()->SetText(RTFOf(QStringLiteral("Rich <text>")));
    // The angle brackets are content of the RTF text, so escaping has to follow the conversion to
    // plain text.
    EXPECT_TRUE(Div(*rich).contains(QStringLiteral("\r\nRich &lt;text&gt;\r\n"))) << "as plain text";
    EXPECT_FALSE(Div(*rich).contains(QStringLiteral("rtf")));
}

// ---- Stream form ----

TEST_F(DrawTextModelTest, RoundTrips)
{
    TKOwned<TKClass_DrawText> text = TK_Kolvex::CreateRoot<TKClass_DrawText>();
    text->TextParams()->SetText(QStringLiteral("Stored\\text"));
    text->TextParams()->SetWordBreak(true);
    text->TextParams()->SetAllowQuickConfig(true);
    text->Font()->SetFontAngle(900);
    text->Font()->SetTextAlign(kCentreBottom);
    text->Font()->SetTransparent(false);
    // Four different margins, so that two sides swapped while writing or reading would be noticed.
    text->TextO()->TextFrame()->SetMargins(1, 2, 3, 4);
    text->TextRenderOptions()->SetTextRenderType(ptro_html);
    text->Basic()->SetElementPosition(10, 20, 300, 40);
    text->Basic()->SetElementName(QStringLiteral("Caption"));
    // The result is held by its base type, so the next line also checks that the stream restored
    // the right class; the cast is used again below and must not be null.
    TKOwned<TK_Kolvex> loaded = RoundTrip(*text);
    ASSERT_NE(ObjectAs<TKClass_DrawText>(loaded.get()), nullptr);
    // Compares the whole content, which is why the values above were set one by one: a property
    // still at its default could get lost without a difference.
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(text.get()));
    EXPECT_EQ(ObjectAs<TKClass_DrawText>(loaded.get())->Basic()->Ident(), KLOT_Text);

    TKOwned<TKClass_QVC_TextSelElement> setting = TK_Kolvex::CreateRoot<TKClass_QVC_TextSelElement>();
    setting->SetElementName(QStringLiteral("Caption"));
    setting->SetText(QStringLiteral("Other"));
    setting->SetAsRTF(true);
    TKOwned<TK_Kolvex> loadedSetting = RoundTrip(*setting);
    ASSERT_NE(ObjectAs<TKClass_QVC_TextSelElement>(loadedSetting.get()), nullptr);
    EXPECT_TRUE(loadedSetting->Compare_ClassIdenticalWith(setting.get()));
    // Checked separately as well, so a lost RTF flag is reported by name and not just as an
    // unequal object.
    EXPECT_TRUE(ObjectAs<TKClass_QVC_TextSelElement>(loadedSetting.get())->AsRTF());
}

} // namespace
} // namespace TK_DrawText_test
