/*
 * Checks the standard pen and brush palettes through their public calls: the fixed order of the
 * entries, lookup by name and index, renaming on a language change, and the brushes made from
 * them. The entry index is the key that joins the tests, so index 19 is the same brush in the
 * table, in the renaming test and in the drawing tests. Brush creation also sets two colours on
 * the device and hands back the old ones, which the caller returns through the release call once
 * it has drawn. The last tests draw with such brushes and count or compare pixels.
 */
#include "graphics/primitives/TK_BrushStylePalette.h"
#include "graphics/primitives/TK_NamedBrushStyle.h"
#include "graphics/primitives/TK_NamedPenStyle.h"
#include "graphics/primitives/TK_PenStylePalette.h"
#include "graphics/primitives/TK_UserPenStyleItem.h"
#include "graphics/primitives/TK_UserPenStyleItems.h"
#include "graphics/primitives/TKolvexDC.h"

#include "core/messages/MessageText.h"
#include "core/messages/TK_SolutionDesign.h"
#include "core/messages/TK_StringResources.h"
#include "tests/graphics/primitives/DrawImage_fixture.h"
#include "tests/graphics/primitives/Graphics_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace TK_StylePalettes_test {
namespace {

using namespace DrawImage_fixture;

class StylePalettesTest : public GraphicsFixture {};

TEST_F(StylePalettesTest, PenStylesInTheirOrder)
{
    // A row's position in the table is the palette index it must have; each pair in dashes is a
    // dash length followed by its space length.
    struct Entry {
        quint16 message;
        quint32 winStyle;
        std::vector<std::pair<quint32, quint32>> dashes;
    };
    const std::vector<Entry> entries = {
        {4262, 5, {}},
        {4263, 0, {}},
        {4264, 1, {{600, 200}}},
        {4265, 2, {{100, 100}}},
        {4266, 3, {{300, 200}, {100, 200}}},
        {4267, 4, {{300, 100}, {100, 100}, {100, 100}}},
    };
    const TKClass_PenStylePalette* pens = StandardPenStyles();
    ASSERT_NE(pens, nullptr);
    // Stops the test on a wrong count, because the loop below asks the palette for each index of
    // the table.
    ASSERT_EQ(pens->Count(), qsizetype(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const TKClass_NamedPenStyle* pen = pens->PenStyle(qint32(i));
        EXPECT_EQ(pen->EntryName(), MessageText(entries[i].message)) << i;
        EXPECT_EQ(pen->WinPenStyle(), entries[i].winStyle) << i;
        const TKClass_UserPenStyleItems* items = pen->UserPenStyleItems();
        // The counts must agree before the inner loop reads items by index. For rows 0 and 1 the
        // list is empty and the inner loop does not run.
        ASSERT_EQ(items->Count(), qsizetype(entries[i].dashes.size())) << i;
        for (std::size_t k = 0; k < entries[i].dashes.size(); ++k) {
            EXPECT_EQ(items->Item(qsizetype(k))->DashLen(), entries[i].dashes[k].first) << i << "/" << k;
            EXPECT_EQ(items->Item(qsizetype(k))->SpaceLen(), entries[i].dashes[k].second) << i << "/" << k;
        }
    }
    // Names match as a whole and without regard to case: "dash-dot" finds index 4, while its
    // beginning "dash" gives -1.
    EXPECT_EQ(pens->GetPenStyleName(4), QStringLiteral("Dash-dot"));
    EXPECT_EQ(pens->GetPenStyleIndexByName(QStringLiteral("dash-dot")), 4);
    EXPECT_EQ(pens->GetPenStyleIndexByName(QStringLiteral("dash")), -1);
    // With six entries, 6 is the first index past the end. Both it and -1 give an empty name, not
    // an error.
    EXPECT_TRUE(pens->GetPenStyleName(6).isEmpty());
    EXPECT_TRUE(pens->GetPenStyleName(-1).isEmpty());
}

TEST_F(StylePalettesTest, BrushStylesAndPatternsInTheirOrder)
{
    // The rows count only where style is 3. A hatch of 0 does not by itself mean "no hatch": the
    // entry at index 6 has style 2 and hatch 0.
    struct Entry {
        quint16 message;
        quint32 style;
        quint32 hatch;
        const char* resource;
        std::array<quint8, 8> rows;
    };
    const std::vector<Entry> entries = {
        {4268, 1, 0, "", {}},
        {4269, 0, 0, "", {}},
        {4270, 2, 3, "", {}},
        {4271, 2, 4, "", {}},
        {4272, 2, 5, "", {}},
        {4273, 2, 2, "", {}},
        {4274, 2, 0, "", {}},
        {4275, 2, 1, "", {}},
        {4276, 3, 0, "Left2", {0x77, 0xBB, 0xDD, 0xEE, 0x77, 0xBB, 0xDD, 0xEE}},
        {4277, 3, 0, "Right2", {0xEE, 0xDD, 0xBB, 0x77, 0xEE, 0xDD, 0xBB, 0x77}},
        {4278, 3, 0, "Down2", {0xBB, 0xBB, 0xBB, 0xBB, 0xBB, 0xBB, 0xBB, 0xBB}},
        {4279, 3, 0, "Up2", {0xFF, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF}},
        {4280, 3, 0, "Dot1", {0xFF, 0xFF, 0xFF, 0xEF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {4281, 3, 0, "Dot2", {0xFF, 0xBF, 0xFF, 0xFF, 0xFF, 0xFB, 0xFF, 0xFF}},
        {4282, 3, 0, "Dot3", {0x77, 0xFF, 0xFF, 0xFF, 0xDD, 0xFF, 0xFF, 0xFF}},
        {4283, 3, 0, "Dot4", {0x77, 0xFF, 0xDD, 0xFF, 0x77, 0xFF, 0xDD, 0xFF}},
        {4284, 3, 0, "Dot5", {0x55, 0xFF, 0x55, 0xFF, 0x55, 0xFF, 0x55, 0xFF}},
        {4285, 3, 0, "Dot6", {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA}},
        {4286, 3, 0, "Block", {0x0F, 0x0F, 0xF0, 0xF0, 0x0F, 0x0F, 0xF0, 0xF0}},
        {4287, 3, 0, "Wand", {0x00, 0x9F, 0x9F, 0x9F, 0x00, 0xF9, 0xF9, 0xF9}},
    };
    const TKClass_BrushStylePalette* brushes = StandardBrushStyles();
    ASSERT_NE(brushes, nullptr);
    ASSERT_EQ(brushes->Count(), qsizetype(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const TKClass_NamedBrushStyle* brush = brushes->BrushStyle(qint32(i));
        EXPECT_EQ(brush->EntryName(), MessageText(entries[i].message)) << i;
        EXPECT_EQ(brush->WinBrushStyle(), entries[i].style) << i;
        EXPECT_EQ(brush->WinBrushHatch(), entries[i].hatch) << i;
        EXPECT_EQ(brush->HatchResourceName(), QString::fromLatin1(entries[i].resource)) << i;
        std::array<quint8, 8> rows{};
        // The pattern lookup must succeed exactly for the style 3 entries. The others have no
        // resource name, so it returns false for them and their rows are not compared.
        EXPECT_EQ(GetStyleBrushPattern(brush->HatchResourceName(), rows), entries[i].style == 3) << i;
        if (entries[i].style == 3) {
            EXPECT_EQ(rows, entries[i].rows) << i;
        }
    }
    // The display name and the resource name are separate keys: entry 19 is shown as "Brick", but
    // its pattern is stored under "Wand".
    EXPECT_EQ(brushes->GetBrushStyleName(19), QStringLiteral("Brick"));
    EXPECT_EQ(brushes->GetBrushStyleIndexByName(QStringLiteral("BRICK")), 19);
    EXPECT_TRUE(brushes->GetBrushStyleName(20).isEmpty());
    std::array<quint8, 8> rows{};
    EXPECT_TRUE(GetStyleBrushPattern(QStringLiteral("wand"), rows)) << "names are found ignoring case";
    EXPECT_FALSE(GetStyleBrushPattern(QStringLiteral("Wall"), rows));
}

TEST_F(StylePalettesTest, LanguageChangeRenamesWithoutMovingEntries)
{
    CreateSolutionDesign();
    TKClass_StringResources* resources = SolutionDesign()->StringResources();
    // These ids belong to pen index 2 and brush index 19 in the order tables above, which is why
    // those two positions are checked after each switch.
    const struct {
        quint32 Id;
        const char* German;
        const char* English;
    } messages[] = {{4264, "Gestrichelt", "Dashed line"}, {4287, "Mauer", "Brick"}};
    for (const auto& m : messages) {
        auto* entry = static_cast<TKClass_StringResourceEntry*>(
            resources->AddClassToCollection(TK_KolvexClass::Of<TKClass_StringResourceEntry>()));
        entry->SetResourceID(m.Id);
        entry->SetResourceStringDEU(QString::fromLatin1(m.German));
        entry->SetResourceStringENG(QString::fromLatin1(m.English));
    }
    // Sorting has to wait until the ids are set, since each entry is added to the collection first
    // and given its id afterwards.
    resources->SortUp(false);
    SetUserLanguageIndex(0);
    // The palettes are fetched anew for each check, so the test does not rely on an object
    // obtained before the language switch.
    EXPECT_EQ(StandardPenStyles()->GetPenStyleName(2), QStringLiteral("Gestrichelt"));
    EXPECT_EQ(StandardPenStyles()->PenStyle(2)->WinPenStyle(), 1u);
    EXPECT_EQ(StandardPenStyles()->PenStyle(2)->UserPenStyleItems()->Count(), 1) << "the dashes are not doubled";
    EXPECT_EQ(StandardPenStyles()->Count(), 6);
    EXPECT_EQ(StandardBrushStyles()->GetBrushStyleName(19), QStringLiteral("Mauer"));
    // Only the shown name follows the language. The resource name stays "Wand", so the pattern can
    // still be found for the renamed entry.
    EXPECT_EQ(StandardBrushStyles()->BrushStyle(19)->HatchResourceName(), QStringLiteral("Wand"));
    EXPECT_EQ(StandardBrushStyles()->Count(), 20);
    SetUserLanguageIndex(1);
    EXPECT_EQ(StandardPenStyles()->GetPenStyleName(2), QStringLiteral("Dashed line"));
}

TEST_F(StylePalettesTest, CollectionOptions)
{
    // One options object serves all three calls, so each call has to overwrite what the one before
    // it left: the hint goes from 3256 to 0 and the minimum from 1 to 0.
    TCollectionOptions options;
    StandardPenStyles()->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionFrameOption, TCollectionFrameOptions(tcfb_allbuttons));
    EXPECT_EQ(options.CollectionClass, TK_KolvexClass::Of<TKClass_NamedPenStyle>());
    EXPECT_EQ(options.HintRes, 3256);
    EXPECT_EQ(options.MinItemCount, 1);
    StandardBrushStyles()->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionClass, TK_KolvexClass::Of<TKClass_NamedBrushStyle>());
    EXPECT_EQ(options.HintRes, 3256);
    EXPECT_EQ(options.MinItemCount, 1);
    // The dash list may be empty, unlike the palettes themselves, because entries 0 and 1 have no
    // dashes at all.
    StandardPenStyles()->PenStyle(3)->UserPenStyleItems()->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionClass, TK_KolvexClass::Of<TKClass_UserPenStyleItem>());
    EXPECT_EQ(options.HintRes, 0);
    EXPECT_EQ(options.MinItemCount, 0);
}

TEST_F(StylePalettesTest, PenStyleNames)
{
    TKOwned<TKClass_NamedPenStyle> pen = TK_Kolvex::CreateRoot<TKClass_NamedPenStyle>();
    EXPECT_EQ(pen->UserClassName(), QStringLiteral("Line type"));
    // An empty user name is allowed; the entry name then falls back to a placeholder text.
    pen->SetUserClassName(QString());
    EXPECT_EQ(pen->EntryName(), QStringLiteral("untitled"));
    EXPECT_EQ(pen->ClassImageIndex(), 87);
}

TEST_F(StylePalettesTest, CreateStyleBrushSetsTheDeviceColours)
{
    // The style here is the palette index, not the value WinBrushStyle returns: index 0 has the
    // value 1 and is hollow, index 1 has the value 0 and is solid.
    struct Case {
        qint32 style;
        Qt::BrushStyle brush;
        bool background;   // the background colour becomes FullColor
    };
    // The indices 25 and -1 lie outside 0 to 19. They give no brush, like index 0, but they do
    // change the background colour, which index 0 leaves alone.
    const Case cases[] = {
        {0, Qt::NoBrush, false},         {1, Qt::SolidPattern, false},   {2, Qt::BDiagPattern, true},
        {3, Qt::CrossPattern, true},     {5, Qt::FDiagPattern, true},    {7, Qt::VerPattern, true},
        {12, Qt::TexturePattern, true},  {19, Qt::TexturePattern, true}, {25, Qt::NoBrush, true},
        {-1, Qt::NoBrush, true},
    };
    for (const Case& c : cases) {
        QImage image = WhiteImage(4, 4);
        TKolvexDC dc(&image);
        // Both start colours differ from the ones passed below, so that a colour that was not set,
        // not reported or not restored shows up.
        dc.SetBkColor(0x123456);
        dc.SetTextColor(0x654321);
        quint32 oldBack = 0;
        quint32 oldText = 0;
        const QBrush brush = StandardBrushStyles()->CreateStyleBrush(dc, c.style, 0x00FF00, 0x0000FF, oldBack, oldText);
        EXPECT_EQ(brush.style(), c.brush) << c.style;
        // A texture brush paints from its pattern and a null brush paints nothing, so the brush
        // colour is compared only for solid and hatched ones. Red sits in the lowest byte of the
        // colour value: 0x0000FF becomes QColor(255, 0, 0).
        if (c.brush != Qt::NoBrush && c.brush != Qt::TexturePattern) {
            EXPECT_EQ(brush.color(), QColor(255, 0, 0)) << c.style;
        }
        EXPECT_EQ(dc.BkColor(), c.background ? 0x00FF00u : 0x123456u) << c.style;
        // The old background is reported even when it was not changed, so the release call can be
        // made the same way for every style.
        EXPECT_EQ(oldBack, 0x123456u) << c.style;
        EXPECT_EQ(dc.TextColor(), 0x0000FFu) << c.style << ": also for a null brush";
        EXPECT_EQ(oldText, 0x654321u) << c.style;
        EXPECT_EQ(dc.Brush(), QBrush(Qt::white)) << "created, not selected";
        TKClass_BrushStylePalette::ReleaseStyleBrush(dc, oldBack, oldText);
        EXPECT_EQ(dc.BkColor(), 0x123456u);
        EXPECT_EQ(dc.TextColor(), 0x654321u);
    }
    // With the flag set, exactly white means "no brush"; 0xFFFFFE, one step away, is already
    // solid. Without the flag white is an ordinary colour.
    EXPECT_EQ(TKClass_BrushStylePalette::CreateColorBrush(0xFFFFFF, true).style(), Qt::NoBrush);
    EXPECT_EQ(TKClass_BrushStylePalette::CreateColorBrush(0xFFFFFE, true).style(), Qt::SolidPattern);
    EXPECT_EQ(TKClass_BrushStylePalette::CreateColorBrush(0xFFFFFF, false).color(), QColor(255, 255, 255));
    EXPECT_EQ(TKClass_BrushStylePalette::CreateHollowBrush().style(), Qt::NoBrush);
    EXPECT_EQ(TKClass_BrushStylePalette::CreateSolidBrush(0xFF0000).color(), QColor(0, 0, 255));
}

// An 8 x 8 block at (0, 0) filled with a pattern brush and a null pen.
QImage PatternBlock(qint32 style, bool throughPicture)
{
    const auto draw = [style](TKolvexDC& dc) {
        quint32 oldBack = 0;
        quint32 oldText = 0;
        // Without a pen there is no outline, so each pixel of the block comes from the brush.
        dc.SelectPen(Qt::NoPen);
        // The colours set on the device stay in force until the rectangle has been drawn; the
        // release comes last for that reason.
        dc.SelectBrush(StandardBrushStyles()->CreateStyleBrush(dc, style, 0xFFFFFF, 0x0000FF, oldBack, oldText));
        dc.Rectangle(0, 0, 9, 9);   // a null pen fills one column and row short
        TKClass_BrushStylePalette::ReleaseStyleBrush(dc, oldBack, oldText);
    };
    QImage image = throughPicture ? DrawnThroughPicture(10, 10, draw) : Drawn(10, 10, draw);
    return image.copy(0, 0, 8, 8);
}

TEST_F(StylePalettesTest, PatternBrushesDrawTheirZeroBitsInTheSignColour)
{
    for (const bool throughPicture : {false, true}) {
        // Index 12 is "Dot1". Its only row with a zero bit is row 3, 0xEF, where bit 4 is clear;
        // with bit 7 leftmost that is column 7 - 4 = 3, hence one red pixel at (3, 3) and 63 white
        // ones.
        const QImage dot = PatternBlock(12, throughPicture);
        EXPECT_EQ(CountPixels(dot, kRed), 1) << throughPicture;
        EXPECT_EQ(dot.pixel(3, 3), kRed) << throughPicture;
        EXPECT_EQ(CountPixels(dot, kWhite), 63) << throughPicture;
    }
    // Every pattern, pixel by pixel against its rows.
    for (qint32 style = 8; style <= 19; ++style) {
        std::array<quint8, 8> rows{};
        ASSERT_TRUE(GetStyleBrushPattern(StandardBrushStyles()->BrushStyle(style)->HatchResourceName(), rows));
        // Bit 7 of a row is the leftmost pixel. For style 8, row 0 is 0x77, binary 01110111, so
        // columns 0 and 4 are red and the other six white.
        const QImage block = PatternBlock(style, false);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x)
                EXPECT_EQ(block.pixel(x, y), (rows[y] >> (7 - x)) & 1 ? kWhite : kRed) << style << " " << x << "," << y;
        }
    }
}

TEST_F(StylePalettesTest, HatchGapsTakeTheFullColour)
{
    const QImage grid = Drawn(16, 16, [](TKolvexDC& dc) {
        quint32 oldBack = 0;
        quint32 oldText = 0;
        dc.SelectPen(Qt::NoPen);
        dc.SelectBrush(StandardBrushStyles()->CreateStyleBrush(dc, 6, 0x00FF00, 0x0000FF, oldBack, oldText));
        dc.Rectangle(0, 0, 17, 17);
    });
    // Checked on its own, because the sum below would also hold for an area that is entirely
    // green.
    EXPECT_GT(CountPixels(grid, kRed), 0);
    // The area is 16 x 16 = 256 pixels, so the sum leaves no room for a blended colour or for a
    // pixel that was not painted.
    EXPECT_EQ(CountPixels(grid, kRed) + CountPixels(grid, 0xFF00FF00), 256) << "lines red, gaps green";
}

} // namespace
} // namespace TK_StylePalettes_test
