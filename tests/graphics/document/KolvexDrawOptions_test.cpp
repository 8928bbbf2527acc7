/*
 * Checks the defaults of the drawing options, the choice of placeholders for elements without
 * data, and the sets of element kinds. The three tests use plain values and share no state.
 */
#include "graphics/document/KolvexDrawOptions.h"

#include <gtest/gtest.h>

namespace KolvexDrawOptions_test {
namespace {

TEST(KolvexDrawOptionsTest, InitDrawOptionsSetsTheDefaults)
{
    // Each field set here first gets a value other than its default, so a field that
    // InitDrawOptions forgets shows up below.
    TKL_DrawOptions options;
    options.OutDest = KLDT_DXF;
    options.NoDataScreen = false;
    options.NoDataOther = true;
    options.DrawGroup = false;
    options.DrawEmptyFrames = false;
    options.OnlyLayer = 4;
    options.OnlyPolys = true;
    options.UsePrj = false;
    options.PolyKnoten = true;
    options.DrawOnlySelected = true;
    options.DrawAsFaks = true;
    options.ClipRect = TKRect{1, 2, 3, 4};
    InitDrawOptions(7, options);
    EXPECT_EQ(options.OutDest, KLDT_Screen);
    EXPECT_TRUE(options.NoDataScreen);
    EXPECT_FALSE(options.NoDataOther);
    EXPECT_TRUE(options.DrawGroup);
    EXPECT_TRUE(options.DrawEmptyFrames);
    // The layer comes from the argument; the other checked fields get fixed values.
    EXPECT_EQ(options.ActLayer, 7);
    EXPECT_EQ(options.OnlyLayer, -1);
    EXPECT_FALSE(options.OnlyPolys);
    EXPECT_TRUE(options.UsePrj);
    EXPECT_FALSE(options.PolyKnoten);
    EXPECT_FALSE(options.DrawOnlySelected);
    EXPECT_FALSE(options.DrawAsFaks);
    EXPECT_EQ(options.ClipRect, TKRect());
}

TEST(KolvexDrawOptionsTest, PlaceholdersByDestination)
{
    // NoDataScreen decides for the screen alone, and NoDataOther for printer, DXF and HTML. The
    // flag that doesn't apply is ignored: a printer with only NoDataScreen set shows nothing.
    const struct {
        TKL_DestType Dest;
        bool NoDataScreen;
        bool NoDataOther;
        bool Shown;
    } rows[] = {
        {KLDT_Screen, true, false, true},   {KLDT_Screen, false, true, false}, {KLDT_Printer, true, false, false},
        {KLDT_Printer, false, true, true},  {KLDT_DXF, false, true, true},     {KLDT_HTML, true, false, false},
        {KLDT_HTML, true, true, true},      {KLDT_Screen, false, false, false},
    };
    for (const auto& row : rows) {
        TKL_DrawOptions options;
        options.OutDest = row.Dest;
        options.NoDataScreen = row.NoDataScreen;
        options.NoDataOther = row.NoDataOther;
        EXPECT_EQ(DrawOptionsShowNoData(options), row.Shown) << int(row.Dest) << row.NoDataScreen << row.NoDataOther;
    }
}

TEST(KolvexDrawOptionsTest, KindSetsAreIndexedByTheKind)
{
    const TKL_OTypeSet links = OTypeSet({KLOT_Null, KLOT_Text, KLOT_SectionObjectInfo});
    EXPECT_EQ(links.size(), 56u);
    EXPECT_EQ(links.count(), 3u);
    // The bit number is the value of the kind, here 0, 24 and 53. Renumbering the kinds would
    // therefore change what a set means.
    EXPECT_TRUE(links.test(0));
    EXPECT_TRUE(links.test(24));
    EXPECT_TRUE(links.test(53));
    EXPECT_FALSE(links.test(KLOT_EText));
}

} // namespace
} // namespace KolvexDrawOptions_test
