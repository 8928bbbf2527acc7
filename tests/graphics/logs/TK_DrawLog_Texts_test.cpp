// The texts of the borehole log: the block placement of each layer, the depth and layer texts
// with their leaders in column form, the rows of the table form and the page-break moves.
#include "graphics/logs/TK_DrawLog.h"

#include "core/model/TK_KolvexCollection.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/logs/TK_Log.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TKolvexDC.h"
#include "tests/graphics/logs/DrawLog_fixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace TK_DrawLog_Texts_test {
namespace {

// ---- Page breaks ----

TSVO_UserBreakText BreakText(qint32 Top, qint32 Bottom)
{
    return TSVO_UserBreakText(u"x"_s, true, Top, Bottom, 0, Top, Bottom, 0, 0, 0, 0);
}

struct BreakCase {
    const char* Name;
    std::vector<std::pair<qint32, qint32>> Blocks;
    qint32 TopmostLayerTop;
    qint32 ColumnEnd;
    std::vector<qint32> MovedTops;
};

TEST(DrawLogBreakTextsTest, TextsMoveUpIntoFreeGapsAboveThem)
{
    const std::vector<BreakCase> cases{
        // 30 too low, no space above the last text, 20 free above the one before: both move
        // up 20, then the first (10 free above it) takes the remaining 10 with them.
        {"gap above the last but one", {{100, 200}, {220, 300}, {300, 330}}, 90, 300, {90, 190, 270}},
        {"enough room right above the last", {{100, 200}, {250, 330}}, 100, 300, {100, 220}},
        {"nothing overflows", {{100, 200}, {200, 300}}, 100, 300, {100, 200}},
        {"no free space anywhere", {{100, 200}, {200, 330}}, 100, 300, {100, 200}},
        // A single text moves by the smaller of the overflow and its distance to the top.
        {"single text with room", {{150, 330}}, 100, 300, {120}},
        {"single text short of room", {{110, 330}}, 100, 300, {100}},
        // Already at the top: the move is 0 and the layout stops instead of repeating.
        {"single text at the top", {{100, 330}}, 100, 300, {100}},
    };
    for (const BreakCase& c : cases) {
        std::vector<TSVO_UserBreakText> texts;
        for (const auto& [top, bottom] : c.Blocks)
            texts.push_back(BreakText(top, bottom));
        TKClass_DrawLog::MoveBreakTexts(texts, c.TopmostLayerTop, c.ColumnEnd);
        std::vector<qint32> tops;
        for (size_t i = 0; i < texts.size(); ++i) {
            tops.push_back(texts[i].MainTop);
            EXPECT_EQ(texts[i].MainBottom - texts[i].MainTop, c.Blocks[i].second - c.Blocks[i].first) << c.Name;
        }
        EXPECT_EQ(tops, c.MovedTops) << c.Name;
    }
}

// ---- Table frames ----

TEST(DrawLogTableFrameTest, FrameSurroundsTheBlockAsTheFontAlignsIt)
{
    struct Case {
        quint16 Align;
        qint32 Left;
    };
    // Text area from 100, 200 wide; block 51 wide, 30 high, top 500.
    for (const Case c : {Case{0, 96}, Case{2, 100 + 200 - 51 - 4}, Case{6, 100 + 100 - 25 - 4}}) {
        const TKRect r = TKClass_DrawLog::TableFrameRect(100, 200, c.Align, 500, 51, 30);
        EXPECT_EQ(r.Left, c.Left) << c.Align;
        EXPECT_EQ(r.Top, 496);
        EXPECT_EQ(r.Right - r.Left, 59);
        EXPECT_EQ(r.Bottom - r.Top, 38);
    }
    // round(sqrt(59² + 38²) / 2) = round(35.09)
    EXPECT_EQ(TKClass_DrawLog::TableFrameRadius(TKRect{0, 0, 59, 38}), 35);
    EXPECT_EQ(TKClass_DrawLog::TableFrameRadius(TKRect{0, 0, 60, 80}), 50);
}

} // namespace
} // namespace TK_DrawLog_Texts_test
