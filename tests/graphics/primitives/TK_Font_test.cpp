/*
 * Follows one TKClass_Font from its stored properties to the pixels it leaves on a device.
 * MakeLogFont turns the properties and a world system into a logical font, CreateKolvexFont makes
 * the platform font from that, and SelectFont puts the font on a context until ReleaseFont gives
 * the caller's selection back. Measurement, alignment, character sets, conversion of old records
 * and the choice of an editing frame are tested around this path. Each fixture test starts with a
 * new font, but the loops over cases reuse it, so a property set in one case lasts into the next
 * unless it is set again.
 */
#include "graphics/primitives/TK_Font.h"

#include "config/ClassIDRegistry.h"
#include "core/collections/TStringList.h"
#include "core/legacy/KL3_DrawRecords.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Property.h"
#include "core/model/TK_Stream.h"
#include "graphics/primitives/GraphicsClassIDs.h"
#include "graphics/primitives/TK_TextOut.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "tests/core/legacy/KL3_Graphic_fixture.h"
#include "tests/graphics/primitives/DrawImage_fixture.h"
#include "tests/graphics/primitives/Text_fixture.h"

#include <QtCore/QBuffer>
#include <QtCore/QTemporaryDir>
#include <QtGui/QFontDatabase>
#include <QtGui/QFontMetrics>
#include <QtGui/QPdfWriter>

#include <gtest/gtest.h>

#include <cmath>

namespace TK_Font_test {
namespace {

using namespace DrawImage_fixture;

// The page system of one pixel per tenth of a millimetre.
TWO_System PageSystem()
{
    return TWO_System::CreatePage(2100, 2970);
}

// An A4 page on a device of the resolution (pixels per inch).
TWO_System A4OnDevice(int dotsPerInch)
{
    // An inch has 254 tenths of a millimetre. MulDiv rounds to the nearest integer: at 96 dots per
    // inch 2100 units give 794 pixels, at 300 they give 2480.
    const qint32 width = MulDiv(2100, dotsPerInch, 254);
    const qint32 height = MulDiv(2970, dotsPerInch, 254);
    return TWO_System::Create(0, 2970, 2100, 0, 0, height, width, 0, false, FitType::UnFit);
}

QImage ImageOfResolution(int width, int height, int dotsPerInch)
{
    QImage image = WhiteImage(width, height);
    // QImage keeps its resolution in dots per metre, so the value is converted and rounded: 96 per
    // inch becomes 3780 and 300 becomes 11811.
    const int dotsPerMetre = int(std::lround(dotsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
}

// Gives each test a font with default properties. The font is created after the base fixture is
// set up and released before that is torn down.
class FontTest : public TextFixture {
protected:
    void SetUp() override
    {
        TextFixture::SetUp();
        Font = TK_Kolvex::CreateRoot<TKClass_Font>();
    }
    void TearDown() override
    {
        Font.reset();
        TextFixture::TearDown();
    }
    TKOwned<TKClass_Font> Font;
};

// --- Model

TEST_F(FontTest, DefaultsAndStoredLayoutAreThoseOfTheMasks)
{
    EXPECT_EQ(Font->FontName(), QStringLiteral("Arial"));
    EXPECT_EQ(Font->FontSize(), 8);
    EXPECT_EQ(Font->FontStyle(), TFontStyles());
    EXPECT_EQ(Font->FontColor(), 0);
    EXPECT_EQ(Font->FontAngle(), 0);
    EXPECT_EQ(Font->TextAlign(), 0);
    EXPECT_TRUE(Font->Transparent());
    EXPECT_EQ(Font->BackColor(), 0xFFFFFF);
    EXPECT_EQ(Font->FontCharSet(), 1) << "the default set stays through CheckFontCharSet";
    EXPECT_EQ(Font->UserClassName(), QStringLiteral("Font"));
    EXPECT_EQ(Font->ClassImageIndex(), 26);
    EXPECT_EQ(Font->ClassChangeMsg(), 202);
    // The registration is checked in both directions, from the class name to the number and from
    // the number back to the class.
    EXPECT_EQ(KolvexClassIDOf(QStringLiteral("TKClass_Font")), FontClassID);
    EXPECT_EQ(GetKolvexClass(FontClassID).Descriptor(), ClassOf<TKClass_Font>());
    // The twelve properties, in their order and of their stored types.
    const TKClass text = ClassOf<TK_PropertyString>();
    const TKClass word = ClassOf<TK_PropertyWord16>();
    const TKClass byte = ClassOf<TK_PropertyByte>();
    const TKClass int32 = ClassOf<TK_PropertyInt32>();
    const TKClass types[] = {text, word, byte, byte, byte, byte, int32, word, word, byte, int32, byte};
    ASSERT_EQ(Font->Count(), 12);
    for (qsizetype i = 0; i < Font->Count(); ++i) {
        // Identifiers run from 1 without gaps and equal the position plus one, so a property that
        // is inserted, removed or moved shows up here.
        EXPECT_EQ(Font->At(i)->Ident, i + 1);
        EXPECT_EQ(Font->At(i)->ClassType(), types[i]) << i;
    }
}

// The alignment word holds two bytes: the low one has the horizontal choice and, as 8, the bottom
// flag; the high one has the special vertical value. All flags and the attachment point are
// derived from it.
TEST_F(FontTest, AlignmentWordGivesTheDerivedFlagsAndTheAttachmentPoint)
{
    struct Case {
        quint16 Align;
        bool Left, Right, Center, Bottom;
        // Hor is the whole low byte with the bottom flag still in it, so 14 gives 14 and not 6.
        // Ver is the high byte: 0x0306 splits into 6 and 3.
        quint8 Hor, Ver;
        // Left, centre and right give 1, 2 and 3, and bottom alignment adds 6: 14 is centre plus
        // bottom, so 2 + 6 = 8. The value 4 sets none of the three horizontal flags and still
        // gives 3.
        qint32 Attachment;
    };
    const Case cases[] = {
        {0, true, false, false, false, 0, 0, 1},     {2, false, true, false, false, 2, 0, 3},
        {6, false, false, true, false, 6, 0, 2},     {8, true, false, false, true, 8, 0, 7},
        {10, false, true, false, true, 10, 0, 9},    {14, false, false, true, true, 14, 0, 8},
        {4, false, false, false, false, 4, 0, 3},    {0x0306, false, false, true, false, 6, 3, 2},
    };
    for (const Case& c : cases) {
        Font->SetTextAlign(c.Align);
        EXPECT_EQ(Font->TextAlignLeft(), c.Left) << c.Align;
        EXPECT_EQ(Font->TextAlignRight(), c.Right) << c.Align;
        EXPECT_EQ(Font->TextAlignCenter(), c.Center) << c.Align;
        EXPECT_EQ(Font->GetTextAlignCenter(), c.Center) << c.Align;
        EXPECT_EQ(Font->GetTextAlignRight(), c.Right) << c.Align;
        EXPECT_EQ(Font->TextAlignBottom(), c.Bottom) << c.Align;
        EXPECT_EQ(Font->TextAlignTop(), !c.Bottom) << c.Align;
        EXPECT_EQ(Font->SpecialHorAlign(), c.Hor) << c.Align;
        EXPECT_EQ(Font->SpecialVerAlign(), c.Ver) << c.Align;
        EXPECT_EQ(Font->DXFAttachmentpoint(), c.Attachment) << c.Align;
    }
    // Each byte is written without touching the other.
    Font->SetTextAlign(0x0506);
    // Replaces the low byte only: 0x0506 becomes 0x0502, and the next call turns that into 0x0702.
    Font->SetSpecialHorAlign(2);
    EXPECT_EQ(Font->TextAlign(), 0x0502);
    Font->SetSpecialVerAlign(7);
    EXPECT_EQ(Font->TextAlign(), 0x0702);
}

TEST_F(FontTest, StyleSetAndHtmlTags)
{
    Font->SetFontStyle(fsBold | fsItalic);
    EXPECT_TRUE(Font->FontBold());
    EXPECT_TRUE(Font->FontItalic());
    EXPECT_FALSE(Font->FontUnderline());
    QString start;
    QString end;
    Font->GetHTMLFontStyle(start, end);
    EXPECT_EQ(start, QStringLiteral("<b><i>"));
    EXPECT_EQ(end, QStringLiteral("</b></i>")) << "the same order, not reversed";

    Font->SetFontStyle(fsBold | fsItalic | fsUnderline | fsStrikeOut);
    EXPECT_EQ(Font->FontStyle(), TFontStyles(fsBold | fsItalic | fsUnderline | fsStrikeOut));
    Font->GetHTMLFontStyle(start, end);
    EXPECT_EQ(start, QStringLiteral("<b><i><u><s>"));
    EXPECT_EQ(end, QStringLiteral("</b></i></u></s>"));

    Font->SetFontStyle({});
    // Both strings still hold the tags of the previous call, so this also shows that the method
    // replaces their content and does not append to it.
    Font->GetHTMLFontStyle(start, end);
    EXPECT_TRUE(start.isEmpty() && end.isEmpty());
}

// Angles are tenths of a degree. Vertical means 900 or 2700, oblique means off every multiple of
// 900, and there is no tolerance: 1 and 3599 are already oblique, while 3600 counts like 0.
TEST_F(FontTest, ObliqueAndVerticalAngles)
{
    const struct {
        quint16 Angle;
        bool Schraeg;
        bool Senkrecht;
    } cases[] = {{0, false, false},    {450, true, false},   {900, false, true},   {1800, false, false},
                 {2700, false, true},  {3599, true, false},  {3600, false, false}, {1, true, false}};
    for (const auto& c : cases) {
        Font->SetFontAngle(c.Angle);
        EXPECT_EQ(Font->IstSchraeg(), c.Schraeg) << c.Angle;
        EXPECT_EQ(Font->IstSenkrecht(), c.Senkrecht) << c.Angle;
    }
}

TEST_F(FontTest, ResetSimpleFontParamsKeepsFaceAndStyle)
{
    // Everything is moved away from its default first; otherwise a property that the reset leaves
    // alone could not be told from one it restores.
    Font->SetFontName(QStringLiteral("Courier New"));
    Font->SetFontBold(true);
    Font->SetFontAngle(450);
    Font->SetTextAlign(14);
    Font->SetTransparent(false);
    Font->SetBackColor(0x123456);
    Font->ResetSimpleFontParams();
    EXPECT_EQ(Font->FontAngle(), 0);
    EXPECT_EQ(Font->TextAlign(), 0);
    EXPECT_TRUE(Font->Transparent());
    EXPECT_EQ(Font->BackColor(), 0xFFFFFF);
    EXPECT_EQ(Font->FontName(), QStringLiteral("Courier New"));
    EXPECT_TRUE(Font->FontBold());
}

// --- Faces and logical fonts

TEST_F(FontTest, FacesAreDrawnThroughTheSubstitutionTable)
{
    // The expected family depends on the machine. Where a Liberation family is not installed,
    // DejaVu Sans is expected in its place, even for Courier New.
    const auto liberation = [](const char* family) {
        const QString name = QString::fromLatin1(family);
        return QFontDatabase::hasFamily(name) ? name : QStringLiteral("DejaVu Sans");
    };
    const struct {
        const char* Face;
        QString Family;
        // True for an installed face and for one the substitution table maps, as with Tahoma. An
        // unknown or empty name is still drawn, with DejaVu Sans, but is reported as not known.
        bool Known;
    } cases[] = {
        {"Arial", liberation("Liberation Sans"), true},
        {"times new roman", liberation("Liberation Serif"), true},
        {"Courier New", liberation("Liberation Mono"), true},
        {"Tahoma", QStringLiteral("DejaVu Sans"), true},
        {"FixedSys", QStringLiteral("DejaVu Sans Mono"), true},
        {"DejaVu Serif", QStringLiteral("DejaVu Serif"), true},
        {"No Such Face 4711", QStringLiteral("DejaVu Sans"), false},
        {"", QStringLiteral("DejaVu Sans"), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KolvexFontFamily(QString::fromLatin1(c.Face)), c.Family) << c.Face;
        EXPECT_EQ(KolvexFontFaceKnown(QString::fromLatin1(c.Face)), c.Known) << c.Face;
    }
    // The stored name stays; the font is made with the substitute.
    Font->SetFontName(QStringLiteral("Tahoma"));
    // The logical font carries the stored name; the substitute is chosen only when the platform
    // font is made from it.
    const QFont made = CreateKolvexFont(Font->MakeLogFont(PageSystem(), false));
    EXPECT_EQ(Font->FontName(), QStringLiteral("Tahoma"));
    EXPECT_EQ(made.families(), QStringList{QStringLiteral("DejaVu Sans")});
    // QFont has kerning switched on by default, so false shows that CreateKolvexFont turns it off.
    EXPECT_FALSE(made.kerning());
}

TEST_F(FontTest, LogicalFontForAWorldSystem)
{
    // h = -MulDiv(8, 96, 72) = -11; -11 x 2.7 = -29.7 world units; ConWS gives -30 on the page.
    TLogFont font = Font->MakeLogFont(PageSystem(), true);
    EXPECT_EQ(font.lfHeight, -30);
    EXPECT_EQ(font.lfWeight, 400);
    EXPECT_EQ(font.lfFaceName, QStringLiteral("Arial"));
    EXPECT_EQ(font.lfQuality, 2) << "the rest of the default logical font";
    EXPECT_EQ(font.lfPitchAndFamily, 2);
    // Screen and printer resolutions of an A4 page.
    EXPECT_EQ(Font->MakeLogFont(A4OnDevice(96), false).lfHeight, -11);
    // On this page 2100 units are 2480 pixels, so -29.7 units become about -35.1 pixels, rounded
    // to -35. At 96 dots per inch the factor is 794 / 2100 and the result -11.
    EXPECT_EQ(Font->MakeLogFont(A4OnDevice(300), false).lfHeight, -35);
    // A height below 2 pixels becomes -2.
    const TWO_System tiny = TWO_System::Create(0, 100000, 100000, 0, 0, 100, 100, 0, false, FitType::UnFit);
    // At 1000 units per pixel the height would round to 0, which the lower limit replaces by -2.
    EXPECT_EQ(Font->MakeLogFont(tiny, false).lfHeight, -2);
    Font->SetFontSize(0);
    // Size 0 runs into the same limit. This matters because a logical height of 0 means the
    // default height of 13 pixels to CreateKolvexFont.
    EXPECT_EQ(Font->MakeLogFont(PageSystem(), false).lfHeight, -2);

    Font->SetFontSize(12);
    Font->SetFontName(QString(40, u'F'));
    Font->SetFontStyle(fsBold | fsItalic | fsUnderline | fsStrikeOut);
    Font->SetFontAngle(450);
    Font->SetFontCharSet(204);
    font = Font->MakeLogFont(PageSystem(), true);
    EXPECT_EQ(font.lfFaceName, QString(31, u'F')) << "cut to the 31 characters of the record";
    EXPECT_EQ(font.lfHeight, -43);   // -16 x 2.7 = -43.2
    EXPECT_EQ(font.lfWeight, 700);
    EXPECT_EQ(font.lfItalic, 1);
    EXPECT_EQ(font.lfUnderline, 1);
    EXPECT_EQ(font.lfStrikeOut, 1);
    EXPECT_EQ(font.lfEscapement, 450);
    // The angle goes into the escapement only; the orientation keeps its default.
    EXPECT_EQ(font.lfOrientation, 0);
    EXPECT_EQ(font.lfCharSet, 204);
    // The second argument decides whether the angle is used. With false the logical font is
    // upright although FontAngle is still 450.
    EXPECT_EQ(Font->MakeLogFont(PageSystem(), false).lfEscapement, 0);
}

TEST_F(FontTest, PlatformFontOfALogicalFont)
{
    TLogFont logFont;
    // Fills the whole record first, so that the fields not set below hold defined values.
    InitDefaultLogFont(logFont);
    logFont.lfFaceName = QStringLiteral("DejaVu Sans");
    logFont.lfHeight = -30;
    logFont.lfWeight = 700;
    logFont.lfItalic = 1;
    QFont font = CreateKolvexFont(logFont);
    EXPECT_EQ(font.pixelSize(), 30) << "a negative height is the em height";
    EXPECT_EQ(font.weight(), QFont::Bold);
    EXPECT_TRUE(font.italic());
    EXPECT_FALSE(font.underline());

    // A positive height is the cell height: ascent and descent together.
    logFont.lfHeight = 40;
    font = CreateKolvexFont(logFont);
    // Measured against the reference device, so that the resolution of a screen has no influence
    // on the metrics.
    const QFontMetrics metrics(font, KolvexReferenceDevice());
    EXPECT_LT(font.pixelSize(), 40);
    // The em height has to be a whole number of pixels, so the cell may miss the requested 40 by
    // one.
    EXPECT_NEAR(metrics.ascent() + metrics.descent(), 40, 1);
    // 0 asks for the default height of 13 pixels.
    logFont.lfHeight = 0;
    EXPECT_EQ(CreateKolvexFont(logFont).pixelSize(), 13);
}

// --- Selection on a device context

TEST_F(FontTest, SelectFontSetsTheDeviceContextAndReleaseFontRestoresIt)
{
    // Each case names the font's properties, the two switches of SelectFont and the state the
    // context must then have. The context starts with foreign values, so both the selection and
    // the restoring leave a visible change.
    struct Case {
        const char* Name;
        quint16 Size;
        bool Bold;
        bool Italic;
        quint16 Angle;
        bool UseAngle;
        quint16 Align;
        bool Transparent;
        // Says that the caller fills the background itself. The text is then drawn transparently
        // even though the font is opaque.
        bool OpaqueRect;
        TWO_System World;
        // The em height in device pixels. Size 10 gives MulDiv(10, 96, 72) = 13, times 2.7 is
        // 35.1, hence 35 on the page; size 8 gives 30.
        int Pixels;
        qint32 Escapement;
        TKolvexBkMode BkMode;
    };
    const Case cases[] = {
        {"page, plain", 8, false, false, 0, true, 0, true, false, PageSystem(), 30, 0, kbkm_Transparent},
        {"bold italic, centred bottom", 10, true, true, 0, true, 14, true, false, PageSystem(), 35, 0,
         kbkm_Transparent},
        {"turned", 8, false, false, 450, true, 2, true, false, PageSystem(), 30, 450, kbkm_Transparent},
        {"angle not used", 8, false, false, 450, false, 2, true, false, PageSystem(), 30, 0, kbkm_Transparent},
        {"opaque", 8, false, false, 0, true, 0, false, false, PageSystem(), 30, 0, kbkm_Opaque},
        {"opaque rectangle drawn by the caller", 8, false, false, 0, true, 0, false, true, PageSystem(), 30, 0,
         kbkm_Transparent},
        {"screen", 8, false, false, 0, true, 0, true, false, A4OnDevice(96), 11, 0, kbkm_Transparent},
        {"printer", 8, false, false, 0, true, 0, true, false, A4OnDevice(300), 35, 0, kbkm_Transparent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Font->SetFontSize(c.Size);
        Font->SetFontBold(c.Bold);
        Font->SetFontItalic(c.Italic);
        Font->SetFontAngle(c.Angle);
        Font->SetTextAlign(c.Align);
        Font->SetTransparent(c.Transparent);
        Font->SetFontColor(0x0000FF);
        Font->SetBackColor(0x00FF00);
        QImage image = WhiteImage(20, 20);
        TKolvexDC dc(&image);
        const QFont callers(QStringLiteral("DejaVu Serif"), 9);
        // An escapement of 120 occurs in no case, so its return after ReleaseFont can't be a
        // leftover of the font under test.
        dc.SelectFont(callers, 120);
        dc.SetTextColor(0x111111);
        dc.SetBkColor(0x222222);
        // Starts with the opposite of the expected mode; otherwise a SelectFont that never sets
        // the mode would go unnoticed.
        dc.SetBkMode(c.BkMode == kbkm_Opaque ? kbkm_Transparent : kbkm_Opaque);
        // Taken after the caller's own settings and before SelectFont, as the state ReleaseFont
        // has to bring back.
        const TKolvexDCState before = dc.State();

        const QFont made = Font->SelectFont(c.World, dc, c.OpaqueRect, c.UseAngle);
        EXPECT_EQ(dc.Font(), made);
        EXPECT_EQ(made.pixelSize(), c.Pixels);
        EXPECT_EQ(made.bold(), c.Bold);
        EXPECT_EQ(made.italic(), c.Italic);
        EXPECT_EQ(dc.FontEscapement(), c.Escapement);
        EXPECT_EQ(dc.TextColor(), 0x0000FFu);
        EXPECT_EQ(dc.BkMode(), c.BkMode);
        // The background colour is written only for opaque text. In transparent mode the caller's
        // 0x222222 stays selected.
        EXPECT_EQ(dc.BkColor(), c.BkMode == kbkm_Opaque ? 0x00FF00u : 0x222222u);
        EXPECT_EQ(dc.TextAlign(), c.Align);

        Font->ReleaseFont(dc);
        EXPECT_EQ(dc.Font(), before.Font);
        EXPECT_EQ(dc.FontEscapement(), 120);
        EXPECT_EQ(dc.TextColor(), before.TextColor);
        EXPECT_EQ(dc.BkMode(), before.BkMode);
        EXPECT_EQ(dc.BkColor(), before.BkColor);
        // A caller that needs its own alignment after ReleaseFont has to select it again.
        EXPECT_EQ(dc.TextAlign(), c.Align) << "the alignment stays selected";
    }
}

// Measuring calls for other world systems are placed between SelectFont and ReleaseFont. They must
// not disturb what SelectFont has stored, or ReleaseFont would bring back the wrong font.
TEST_F(FontTest, MeasuringLeavesTheCallersSelectionUntouched)
{
    QImage image = WhiteImage(20, 20);
    TKolvexDC dc(&image);
    const QFont callers(QStringLiteral("DejaVu Serif"), 9);
    dc.SelectFont(callers);
    Font->SetTransparent(false);
    Font->SelectFont(PageSystem(), dc, false, true);
    qint32 x = 0;
    qint32 y = 0;
    // Takes no context, and uses a 300 dots per inch page while the font is selected for a
    // different world system.
    Font->GetTextExtend(A4OnDevice(300), QStringLiteral("Sand"), x, y);
    EXPECT_GT(Font->GetLineHighPixels(A4OnDevice(96)), 0);
    Font->ReleaseFont(dc);
    EXPECT_EQ(dc.Font(), callers);
    EXPECT_EQ(dc.BkColor(), 0xFFFFFFu);
}

// --- The baseline origin of the alignments

TEST(TextBaselineOrigin, NineAlignmentsAtFourAngles)
{
    // Point (100, 100), advance 40, ascent 10, descent 4.
    struct Case {
        qint32 Angle;
        quint32 Align;
        // For upright text the baseline lies 10 below a top reference and 4 above a bottom one,
        // and starts 20 or 40 to the left for centre or right. The angle turns this offset (x, y):
        // at 900 it becomes (y, -x), so centre and top, (-20, 10), gives (10, 20) and the origin
        // (110, 120). At 1800 both signs change, and at 2700 it becomes (-y, x).
        QPointF Origin;
    };
    const quint32 top = ktal_Top;
    const quint32 base = ktal_Baseline;
    const quint32 bottom = ktal_Bottom;
    const Case cases[] = {
        {0, ktal_Left | top, {100, 110}},     {0, ktal_Center | top, {80, 110}},    {0, ktal_Right | top, {60, 110}},
        {0, ktal_Left | base, {100, 100}},    {0, ktal_Center | base, {80, 100}},   {0, ktal_Right | base, {60, 100}},
        {0, ktal_Left | bottom, {100, 96}},   {0, ktal_Center | bottom, {80, 96}},  {0, ktal_Right | bottom, {60, 96}},
        // Turned counter-clockwise: the text runs up the page, its top toward smaller x.
        {900, ktal_Left | top, {110, 100}},   {900, ktal_Center | top, {110, 120}}, {900, ktal_Right | top, {110, 140}},
        {900, ktal_Left | base, {100, 100}},  {900, ktal_Center | base, {100, 120}},
        {900, ktal_Right | base, {100, 140}}, {900, ktal_Left | bottom, {96, 100}},
        {900, ktal_Center | bottom, {96, 120}}, {900, ktal_Right | bottom, {96, 140}},
        // Upside down, and running down the page.
        {1800, ktal_Left | top, {100, 90}},   {1800, ktal_Center | base, {120, 100}},
        {1800, ktal_Right | bottom, {140, 104}}, {2700, ktal_Left | top, {90, 100}},
        {2700, ktal_Center | base, {100, 80}}, {2700, ktal_Right | bottom, {104, 60}},
    };
    for (const Case& c : cases) {
        const QPointF origin = KolvexTextBaselineOrigin(QPointF(100, 100), c.Align, 40, 10, 4, c.Angle);
        // The origin is a floating-point value, so the comparison allows for rounding.
        EXPECT_NEAR(origin.x(), c.Origin.x(), 1e-9) << c.Angle << " " << c.Align;
        EXPECT_NEAR(origin.y(), c.Origin.y(), 1e-9) << c.Angle << " " << c.Align;
    }
}

// The drawn text takes the cell the alignment gives at the reference point.
TEST_F(FontTest, DrawnTextLiesInTheCellOfItsAlignment)
{
    Font->SetFontName(QStringLiteral("DejaVu Sans"));
    Font->SetFontColor(0);
    const struct {
        quint16 Align;
        quint16 Angle;
        // Follows from the alignment turned with the text. For 10 at 900 the reference is the
        // bottom right corner of the text: the text runs upwards and ends there, so its ink lies
        // below the point and, with the letter tops toward smaller x, to the left of it.
        bool LeftOf, Above;   // the ink lies left of / above the reference point
    } cases[] = {{0, 0, false, false},  {10, 0, true, true},  {0, 900, false, true},
                 {10, 900, true, false}, {0, 1800, true, true}, {6, 0, false, false}};
    for (const auto& c : cases) {
        Font->SetTextAlign(c.Align);
        Font->SetFontAngle(c.Angle);
        const QImage image = Drawn(240, 240, [&](TKolvexDC& dc) {
            Font->SelectFont(PageSystem(), dc, false, true);
            Font->DrawText(dc, 120, 120, QStringLiteral("HHH"));
            Font->ReleaseFont(dc);
        });
        const QRect ink = InkBounds(image);
        // Without any ink the bounds would say nothing, so the test stops here.
        ASSERT_FALSE(ink.isEmpty()) << c.Align << " " << c.Angle;
        // Centred ink lies on both sides of the reference point, so only its middle is compared
        // and the side checks are skipped.
        if (c.Align == 6) {
            EXPECT_NEAR(ink.center().x(), 120, 3) << "centred";
            continue;
        }
        // The limits of 121 and 119 allow the ink to pass the reference point at 120 by one pixel.
        if (c.LeftOf)
            EXPECT_LE(ink.right(), 121) << c.Align << " " << c.Angle;
        else
            EXPECT_GE(ink.left(), 119) << c.Align << " " << c.Angle;
        if (c.Above)
            EXPECT_LE(ink.bottom(), 121) << c.Align << " " << c.Angle;
        else
            EXPECT_GE(ink.top(), 119) << c.Align << " " << c.Angle;
        // Upright text is wider than high, turned by 90 degrees higher than wide.
        if (c.Angle == 900)
            EXPECT_GT(ink.height(), ink.width());
        else
            EXPECT_GT(ink.width(), ink.height());
    }
}

TEST_F(FontTest, OpaqueTextFillsItsCellWithTheBackgroundColour)
{
    Font->SetFontName(QStringLiteral("DejaVu Sans"));
    Font->SetTransparent(false);
    // Colours keep red in the lowest byte, so this value is the one found again as kRed in the
    // image.
    Font->SetBackColor(0x0000FF);   // red
    QSize cell;
    const QImage image = Drawn(200, 80, [&](TKolvexDC& dc) {
        Font->SelectFont(PageSystem(), dc, false, true);
        Font->DrawText(dc, 10, 10, QStringLiteral("Ton"));
        // Measured inside the callback, while the font is still selected on the context.
        cell = dc.GetTextExtent(QStringLiteral("Ton"));
        Font->ReleaseFont(dc);
    });
    // Unites single pixels into a bounding rectangle. A count would not do, since the glyphs cover
    // part of the background, while the outer edges of the cell still show up in the bounds.
    const QRect red = [&image] {
        QRect bounds;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == kRed)
                    bounds |= QRect(x, y, 1, 1);
        return bounds;
    }();
    // The cell, its left top at the reference point (the glyphs cover some of it).
    EXPECT_EQ(red.topLeft(), QPoint(10, 10));
    EXPECT_EQ(red.size(), cell);
}

// --- Measurement

TEST_F(FontTest, ExtentsAreInWorldUnitsAndAtLeastOne)
{
    Font->SetFontName(QStringLiteral("DejaVu Sans"));
    // Preset to 5, so that the zeros expected for an empty text must have been written by the
    // call.
    qint32 x = 5;
    qint32 y = 5;
    Font->GetTextExtend(PageSystem(), QString(), x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);

    Font->GetTextExtend(PageSystem(), QStringLiteral("Sand"), x, y);
    qint32 wider = 0;
    qint32 same = 0;
    Font->GetTextExtend(PageSystem(), QStringLiteral("Sandstein"), wider, same);
    EXPECT_GT(x, 30);
    EXPECT_GT(wider, x);
    // The height belongs to the font and not to the letters of the text, so both words give the
    // same one.
    EXPECT_EQ(same, y);
    // Two world units per pixel: the same pixels count twice.
    const TWO_System half = TWO_System::Create(0, 5940, 4200, 0, 0, 2970, 2100, 0, false, FitType::UnFit);
    qint32 x2 = 0;
    qint32 y2 = 0;
    Font->GetTextExtend(half, QStringLiteral("Sand"), x2, y2);
    // The font is about 30 world units high, which is only about 15 pixels here. The text thus
    // measures about half as many pixels, each counting two units, and the extent in world units
    // stays nearly the same; whole pixel sizes explain the tolerance.
    EXPECT_NEAR(x2, x, 3) << "the font grows with the world scale as the unit shrinks";
    // Exact, because both values come from the same world system with 4200 units on 2100 pixels.
    EXPECT_EQ(Font->GetLineHighWorld(half), 2 * Font->GetLineHighPixels(half));

    // A text of no width still counts 1 x 1.
    TKolvexDC dc(static_cast<QPaintDevice*>(nullptr));
    // A context without a device is enough for measuring.
    Font->SelectFont(PageSystem(), dc, false, false);
    // U+200B is the zero width space: the text is not empty but has no advance. It is raised to 1,
    // whereas an empty text gives 0.
    Font->GetDCTextExtend(PageSystem(), dc, QString(QChar(0x200B)), x, y);
    EXPECT_EQ(x, 1);
    EXPECT_GE(y, 1);

    // The maximum keeps larger values and raises smaller ones.
    x = 1000;
    y = 1;
    // Works on the values already in x and y, so one pair can collect the maximum over many texts:
    // 1000 stays, while 1 rises to the height of the text.
    Font->GetMaxTextExtend(PageSystem(), QStringLiteral("Sand"), x, y);
    EXPECT_EQ(x, 1000);
    EXPECT_EQ(y, same);
}

TEST_F(FontTest, LineHeightIsTheCellAndTheLeadingInDevicePixels)
{
    Font->SetFontName(QStringLiteral("DejaVu Sans"));
    const qint32 page = Font->GetLineHighPixels(PageSystem());
    EXPECT_GE(page, 30) << "above the em height of 30 pixels";
    EXPECT_LT(page, 45);
    // The page has one pixel per world unit, so both heights are the same number.
    EXPECT_EQ(Font->GetLineHighWorld(PageSystem()), page);
    qint32 x = 0;
    qint32 y = 0;
    Font->GetTextExtend(PageSystem(), QStringLiteral("Ag"), x, y);
    // Not strictly smaller, because a font may have a leading of 0.
    EXPECT_LE(y, page) << "the text's cell without the leading";
}

TEST_F(FontTest, AnglePolyTurnsTheWidenedBox)
{
    struct Case {
        quint16 Angle;
        // The corners run from the upper left over the upper right to the lower right and lower
        // left of the upright box, and keep this order when turned. Upright they lie 6 and 3 from
        // the centre, giving 94, 106, 47 and 53. At 900 the first offset (-6, -3) turns into (-3,
        // 6), hence (97, 56).
        std::array<QPoint, 4> Poly;
        // The upright rectangle around the four corners. At 450 their x runs from 94 to 106 and
        // their y from 44 to 56.
        TKRect Box;
    };
    // A box of 10 x 4 about (100, 50): c = 6.5, f = 3.5.
    const Case cases[] = {
        {0, {QPoint(94, 47), QPoint(106, 47), QPoint(106, 53), QPoint(94, 53)}, {94, 47, 106, 53}},
        {900, {QPoint(97, 56), QPoint(97, 44), QPoint(103, 44), QPoint(103, 56)}, {97, 44, 103, 56}},
        {450, {QPoint(94, 52), QPoint(102, 44), QPoint(106, 48), QPoint(98, 56)}, {94, 44, 106, 56}},
    };
    for (const Case& c : cases) {
        Font->SetFontAngle(c.Angle);
        std::array<QPoint, 4> poly;
        TKRect box;
        Font->CalcAnglePoly(10, 4, 100, 50, poly, box);
        EXPECT_EQ(poly, c.Poly) << c.Angle;
        EXPECT_EQ(box, c.Box) << c.Angle;
    }
}

TEST_F(FontTest, AngleExtentIsTheTurnedBoxOfTheExtent)
{
    Font->SetFontName(QStringLiteral("DejaVu Sans"));
    qint32 x = 0;
    qint32 y = 0;
    Font->GetTextExtend(PageSystem(), QStringLiteral("Kies"), x, y);
    qint32 ax = 0;
    qint32 ay = 0;
    Font->GetTextExtendAngle(PageSystem(), QStringLiteral("Kies"), ax, ay);
    EXPECT_EQ(ax, x) << "upright: the extent itself";
    EXPECT_EQ(ay, y);
    Font->SetFontAngle(900);
    Font->GetTextExtendAngle(PageSystem(), QStringLiteral("Kies"), ax, ay);
    // Turned by 90 degrees, the height of the text becomes the width. The box is widened by 3 and
    // halved in whole numbers before it is doubled, so a height of 36 gives 39 / 2 = 19 and a
    // width of 38. Upright text skips this widening.
    EXPECT_EQ(ax, 2 * ((y + 3) / 2));
    EXPECT_EQ(ay, 2 * ((x + 3) / 2));
}

// Widths and line breaks are the same whatever the device, for the same world system.
TEST_F(FontTest, MeasurementIsTheSameOnScreenPrinterImageAndPdf)
{
    Font->SetFontName(QStringLiteral("DejaVu Sans"));
    const TWO_System world = PageSystem();
    const QString text = QStringLiteral("Schluff, stark sandig, schwach kiesig, steif bis halbfest");
    // Collects everything a layout can pass on to later code: the extent of the text, the
    // rectangle written back, the height and the position reached.
    struct TMeasured {
        QSize Extent;
        TKRect Rect;
        qint32 Height = 0;
        qint32 DiffToStart = 0;
    };
    // Measures on a context for the given device, always with the same world system, so the device
    // is the only thing that differs between the calls.
    const auto measure = [&](QPaintDevice* device) {
        TMeasured m;
        TKolvexDC dc(device);
        Font->SelectFont(world, dc, false, true);
        m.Extent = dc.GetTextExtent(text);
        // Leaves 390 pixels for a text that is checked below to be wider than 400, so it has to
        // wrap.
        m.Rect = TKRect{10, 10, 400, 10};
        m.DiffToStart = 0;
        // Calculates two lines at most. A position of 2 afterwards, and not -1, shows that a
        // further line is left.
        m.Height = Font->DrawMultiLineText(dc, world, text, m.Rect, true, 2, m.DiffToStart);
        Font->ReleaseFont(dc);
        return m;
    };
    QImage screen = ImageOfResolution(50, 50, 96);
    QImage printer = ImageOfResolution(50, 50, 300);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Declared after the temporary directory and so destroyed before it, which closes the PDF
    // before the directory is removed.
    QPdfWriter pdf(dir.filePath(QStringLiteral("text.pdf")));
    pdf.setResolution(1200);
    const TMeasured onScreen = measure(&screen);
    const TMeasured onPrinter = measure(&printer);
    const TMeasured onPdf = measure(&pdf);
    EXPECT_GT(onScreen.Extent.width(), 400);
    EXPECT_EQ(onScreen.DiffToStart, 2) << "two lines of the wrapped text so far";
    // The screen result is the reference. The comparison is exact, because a difference of one
    // pixel could already move a line break.
    for (const TMeasured* other : {&onPrinter, &onPdf}) {
        EXPECT_EQ(other->Extent, onScreen.Extent);
        EXPECT_EQ(other->Rect, onScreen.Rect);
        EXPECT_EQ(other->Height, onScreen.Height);
        EXPECT_EQ(other->DiffToStart, onScreen.DiffToStart);
    }
}

// The drawn glyphs have the measured size on devices of every resolution.
TEST_F(FontTest, DrawnTextHasItsMeasuredWidthAtEveryResolution)
{
    Font->SetFontName(QStringLiteral("DejaVu Sans"));
    const QString text = QStringLiteral("HHHHHHHH");
    // Only the resolution stored in the image changes. The world system stays the same, so text
    // and measurement must keep their size in pixels.
    for (const int dpi : {96, 300}) {
        QImage image = ImageOfResolution(500, 100, dpi);
        qint32 measured = 0;
        {
            // The context ends with this block, before the image is examined.
            TKolvexDC dc(&image);
            Font->SelectFont(PageSystem(), dc, false, true);
            measured = dc.GetTextExtent(text).width();
            Font->DrawText(dc, 10, 10, text);
            Font->ReleaseFont(dc);
        }
        const QRect ink = InkBounds(image);
        // The advance width includes the blank margins beside the first and last letters, which
        // the ink does not fill.
        EXPECT_NEAR(ink.width(), measured, 8) << dpi;
        // The text starts at 10, and the margin to the left of the first H moves the ink a little
        // to the right.
        EXPECT_NEAR(ink.left(), 12, 3) << dpi;
    }
}

// --- Character sets

TEST_F(FontTest, CharacterSetsOfAnInstalledAndAMissingFace)
{
    TStringList sets;
    GetFaceCharSets(QStringLiteral("DejaVu Sans"), sets);
    ASSERT_FALSE(sets.IsEmpty());
    QList<quintptr> numbers;
    for (qsizetype i = 0; i < sets.Count(); ++i) {
        // The number itself is stored in the object slot of the list. It is a value cast to a
        // pointer and must never be dereferenced.
        const quint8 number = quint8(quintptr(sets.Objects(i)));
        numbers.append(number);
        EXPECT_EQ(sets.Strings(i), KolvexCharSetScriptName(number));
        EXPECT_NE(number, 77) << "the Macintosh set is left out";
        EXPECT_NE(number, 1);
        if (i > 0) {
            // Strictly smaller, so two entries whose names differ in case only would fail as well.
            EXPECT_LT(sets.Strings(i - 1).compare(sets.Strings(i), Qt::CaseInsensitive), 0) << "ordered by name";
        }
    }
    for (const quintptr expected : {quintptr(0), quintptr(161), quintptr(204), quintptr(238)})
        EXPECT_TRUE(numbers.contains(expected)) << expected;
    EXPECT_EQ(numbers.count(quintptr(204)), 1) << "each set once";

    TStringList none;
    // A face that is neither installed nor in the table yields an empty list, not the sets of the
    // fallback family it would be drawn with.
    GetFaceCharSets(QStringLiteral("No Such Face 4711"), none);
    EXPECT_TRUE(none.IsEmpty());
    // Faces of the table have the sets of their substitute.
    TStringList arial;
    // The list is looked up through the substitution table, so a stored Arial offers sets although
    // another family draws it.
    GetFaceCharSets(QStringLiteral("Arial"), arial);
    EXPECT_TRUE(arial.IndexOf(QStringLiteral("Cyrillic")) >= 0);
}

TEST_F(FontTest, CheckFontCharSetKeepsOfferedSetsAndReplacesOthers)
{
    TStringList dejaVu;
    GetFaceCharSets(QStringLiteral("DejaVu Sans"), dejaVu);
    ASSERT_FALSE(dejaVu.IsEmpty());
    // The first offered set, in name order, is what replaces one that is not offered. It is read
    // from the list because it depends on the installed face.
    const quint8 first = quint8(quintptr(dejaVu.Objects(0)));
    const struct {
        const char* Face;
        quint8 Set;
        // An offered set stays, a set that is not offered becomes the first offered one, and 1
        // stays as it is. A face without any sets gets 1, as there is nothing to choose from.
        quint8 Expected;
    } cases[] = {
        {"DejaVu Sans", 204, 204},
        {"DejaVu Sans", 0, 0},
        {"DejaVu Sans", 128, first},   // Japanese: not offered
        {"DejaVu Sans", 77, first},
        {"DejaVu Sans", 1, 1},         // the default set lets the face decide
        {"No Such Face 4711", 204, 1},
    };
    for (const auto& c : cases) {
        Font->SetFontName(QString::fromLatin1(c.Face));
        // Name and set are stored first and checked together by the next call, which corrects the
        // set in the font itself.
        Font->SetFontCharSet(c.Set);
        Font->CheckFontCharSet();
        EXPECT_EQ(Font->FontCharSet(), c.Expected) << c.Face << " " << int(c.Set);
    }
}

// --- Conversion of the previous version

TEST_F(FontTest, PreviousVersionFontsFromTheirRecords)
{
    // Writes a font record in the old layout into memory and reads it back, so that the conversion
    // works on a record that has passed through the reader.
    TOldBytes bytes;
    TOldGraphicWriter writer(bytes, 15);
    writer.Font(QStringLiteral("Times New Roman"), 700);
    TLogFont old;
    {
        QByteArray data = bytes.Data();
        // QBuffer works on the array it is given without copying it, so data has to live as long
        // as the buffer.
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        TStreamTextModeGuard mode(0);
        TSReader reader(&buffer);
        ReadLogFont(reader, old);
    }
    // The size expected below depends on this height: 13 * 72 / 96 is 9.75, rounded to 10.
    ASSERT_EQ(old.lfHeight, -13);
    const struct {
        qint32 Escapement;
        // An escapement of 3600 or more becomes 0 and is not reduced by a full turn: 3700 gives 0,
        // not 100.
        quint16 Angle;
    } cases[] = {{0, 0}, {450, 450}, {3599, 3599}, {3600, 0}, {3700, 0}};
    for (const auto& c : cases) {
        old.lfEscapement = c.Escapement;
        old.lfItalic = 1;
        old.lfCharSet = 204;
        // Set to a value other than the record's 204, so that taking over the record's set would
        // be noticed.
        Font->SetFontCharSet(0);
        Font->CONV3TO5(old, 0x000080);
        EXPECT_EQ(Font->FontAngle(), c.Angle) << c.Escapement;
        EXPECT_EQ(Font->FontName(), QStringLiteral("Times New Roman"));
        EXPECT_EQ(Font->FontSize(), 10) << "-MulDiv(-13, 72, 96)";
        EXPECT_TRUE(Font->FontBold());
        EXPECT_TRUE(Font->FontItalic());
        EXPECT_FALSE(Font->FontUnderline());
        EXPECT_EQ(Font->FontColor(), 0x000080);
        EXPECT_EQ(Font->FontCharSet(), 0) << "the record's set is not taken over";
    }
    // Exactly 400 is the limit case: the same record with weight 700 was bold above.
    old.lfWeight = 400;
    Font->CONV3TO5(old, 0);
    EXPECT_FALSE(Font->FontBold()) << "bold only above 400";
}

// --- Presentation

TEST_F(FontTest, FrameAndNameByTheOwners)
{
    // Pairs the place of a font in the object tree with the frame and the caption it must report.
    // The two follow separate rules: in the row "first rule wins" the owner decides the frame,
    // while the rich text output still gives the caption "Options".
    struct Case {
        const char* Name;
        QList<quint16> Owners;   // outermost first
        bool InTextOut;
        bool AsRTF;
        // For the grain reports the caption depends on owner and identifier together: 9 is a
        // column heading in report F but not in report A.
        quint8 Ident;
        TK_KolvexClass Frame;     // none: the font's own class
        const char* Caption;
    };
    const TK_KolvexClass own = ClassOf<TKClass_Font>();
    const Case cases[] = {
        {"free", {}, false, false, 0, own, "Font"},
        {"chart point label", {KDChartPointLabelClassID}, false, false, 0, ClassOf<TKFrame_FontBasicOpaque>(), "Font"},
        {"site-plan scene", {SitePlanSceneClassID}, false, false, 0, ClassOf<TKFrame_FontBasicOpaque>(), "Font"},
        {"time-axis text", {KDTimeAxisTextClassID}, false, false, 0, ClassOf<TKFrame_FontBasicAngleHorAlign>(),
         "Font"},
        {"report cell", {KReportCellDesignClassID}, false, false, 0, ClassOf<TKFrame_FontBasicSpecialAlign>(), "Font"},
        {"report footer", {ReportFooterLineClassID}, false, false, 0, ClassOf<TKFrame_FontBasicSpecialAlign>(),
         "Font"},
        {"laboratory line", {ReportLaborLineTextClassID}, false, false, 0, ClassOf<TKFrame_FontBasicSpecialAlign>(),
         "Font"},
        {"report header", {KReportHeaderClassID}, false, false, 0, ClassOf<TKFrame_Font>(), "Font"},
        {"log text", {LogTextClassID}, false, false, 0, ClassOf<TKFrame_Font>(), "Font"},
        {"user text", {UserTextClassID}, false, false, 0, ClassOf<TKFrame_Font>(), "Font"},
        {"text output", {}, true, false, 2, ClassOf<TKFrame_Font>(), "Font"},
        {"rich text output", {}, true, true, 2, ClassOf<TKFrame_FontRTFOptions>(), "Options"},
        {"first rule wins", {KDChartPointLabelClassID}, true, true, 2, ClassOf<TKFrame_FontBasicOpaque>(), "Options"},
        {"grain report A, ident 14", {ReportGrainConfigAClassID}, false, false, 14, own, "Column heading"},
        {"grain report A, ident 9", {ReportGrainConfigAClassID}, false, false, 9, own, "Font"},
        {"grain report F, ident 9", {ReportGrainConfigFClassID}, false, false, 9, own, "Column heading"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TKOwned<TK_Kolvex> root = TK_Kolvex::CreateRoot(c.Owners.isEmpty() ? TK_KolvexClass::Of<TK_Kolvex>()
                                                                              : TextOwnerStandIn(c.Owners.first()));
        TK_Kolvex* parent = root.get();
        TKClass_Font* font = nullptr;
        // In a text output the font is the one the output brings along; otherwise a font is added
        // directly below the root and given the identifier of the case.
        if (c.InTextOut) {
            auto* textOut = static_cast<TKClass_TextOut*>(parent->AddClassToCollection(ClassOf<TKClass_TextOut>()));
            // Set before the font is asked, because frame and caption depend on whether the output
            // is rich text.
            textOut->TextParams()->SetAsRTF(c.AsRTF);
            font = textOut->Font();
        } else {
            font = static_cast<TKClass_Font*>(parent->AddClassToCollection(ClassOf<TKClass_Font>()));
            font->Ident = c.Ident;
        }
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->GetFrameClass(nullptr), c.Frame);
        EXPECT_EQ(font->UserClassName(), QString::fromLatin1(c.Caption));
    }
}

TEST_F(FontTest, FontParamsOfThePlatformFont)
{
    Font->SetFontName(QStringLiteral("Arial"));
    Font->SetFontSize(14);
    Font->SetFontStyle(fsBold | fsUnderline);
    Font->SetFontColor(0x0000FF);
    QFont font(QStringLiteral("DejaVu Serif"), 9);
    // Italic is switched on beforehand although the stored style lacks it, so the call must also
    // clear styles and not only add them.
    font.setItalic(true);
    Font->GetFontParams(font);
    EXPECT_EQ(font.families().first(), QStringLiteral("Arial")) << "the stored name first";
    // The substitute follows the stored name, so it can take over when the stored face is not
    // installed.
    EXPECT_EQ(font.families().last(), KolvexFontFamily(QStringLiteral("Arial")));
    EXPECT_EQ(font.pointSize(), 14);
    EXPECT_TRUE(font.bold());
    EXPECT_FALSE(font.italic());
    EXPECT_TRUE(font.underline());
    EXPECT_FALSE(font.strikeOut());
    // The interface the rich-text frame reads through.
    const IKolvexFontParams* params = Font.get();
    // Changed through the font and read through the interface pointer, which shows that both work
    // on the same object.
    Font->SetTextAlign(6);
    EXPECT_TRUE(params->GetTextAlignCenter());
    // The text colour is read by its property key and must be the value stored with SetFontColor.
    EXPECT_EQ(Font->GetPVInt32(IKolvexFontParams::FontPropTextColor), 0x0000FF);
}

} // namespace
} // namespace TK_Font_test
