// The depth corrections of the column picture records, the reference lists (drawing order,
// widest backfill first), pipe-string lengths and the data-sequence records.
#include "projects/SV_GraphicPics.h"

#include "core/model/TK_Kolvex.h"
#include "tables/TK_Record.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace SV_GraphicPics_Corrections_test {
namespace {

TSVO_LayerPic Layer(double hg, double lg)
{
    TDIN_Sign sign;
    TDIN_Kons kons;
    InitDINSign(sign);
    InitDINKons(kons);
    return TSVO_LayerPic(hg, lg, sign, kons);
}

TSVO_ComponentPic Component(double hg, double lg, qint32 anteil, qint32 folge, qint32 id)
{
    TSVO_ComponentPic pic;
    pic.HG = hg;
    pic.LG = lg;
    pic.Mitte = (hg + lg) / 2;
    pic.Anteil = anteil;
    pic.Folge = folge;
    pic.SymbolNr = id;
    return pic;
}

struct LayerShiftCase {
    const char* name;
    double hg, lg, offset;
    double expectHG, expectLG;
    TSVO_LayerDrawType expectType;
};

TEST(GraphicPicsCorrectionsTest, LayerListElevationClipsAndPutsAGapOnTop)
{
    const LayerShiftCase cases[] = {
        {"down", 0.0, 1.5, 2.5, 2.5, 4.0, svoldt_mainlayer},
        {"cut at the top", 1.0, 2.5, -2.0, 0.0, 0.5, svoldt_mainlayer},
        {"wholly above", 1.0, 3.0, -4.0, 0.0, 0.0, svoldt_nodraw},
        {"ends at the top", 1.0, 2.0, -2.0, 0.0, 0.0, svoldt_nodraw},
        {"starts at the top", 2.0, 3.0, -2.0, 0.0, 1.0, svoldt_mainlayer},
        {"no offset", 1.0, 2.0, 0.0, 1.0, 2.0, svoldt_mainlayer},
    };
    for (const LayerShiftCase& c : cases) {
        SCOPED_TRACE(c.name);
        TSVO_LayerPics pics;
        pics.Add(Layer(c.hg, c.lg));
        pics.RecalcElevation(c.offset);
        const bool gap = c.offset > 0;
        ASSERT_EQ(pics.Count(), gap ? 2 : 1);
        if (gap) {
            EXPECT_EQ(pics.Item(0).DrawType, svoldt_nodraw);
            EXPECT_DOUBLE_EQ(pics.Item(0).HG, 0.0);
            EXPECT_DOUBLE_EQ(pics.Item(0).LG, c.offset);
        }
        const TSVO_LayerPic& pic = pics.Item(gap ? 1 : 0);
        EXPECT_DOUBLE_EQ(pic.HG, c.expectHG);
        EXPECT_DOUBLE_EQ(pic.LG, c.expectLG);
        EXPECT_EQ(pic.DrawType, c.expectType);
    }
}

TEST(GraphicPicsCorrectionsTest, LayerCorrectionsReachTheComponentsAndKeepTheRecord)
{
    TSVO_LayerPics pics;
    pics.Add(Layer(1.0, 3.0));
    pics.Item(0).SubPicsNeeded().Insert(Component(1.0, 2.0, 40, 1, 7));
    pics.Item(0).KLQParams = TK_Kolvex::CreateRoot<TKClass_Record>();
    const TKClass_Record* record = pics.Item(0).KLQParams.get();

    pics.RecalcBoreholeAngle(0.5);
    pics.RecalcElevation(1.0);

    ASSERT_EQ(pics.Count(), 2);
    const TSVO_LayerPic& layer = pics.Item(1);
    EXPECT_DOUBLE_EQ(layer.HG, 1.5);
    EXPECT_DOUBLE_EQ(layer.LG, 2.5);
    EXPECT_EQ(layer.KLQParams.get(), record); // the gap's insertion moved, never copied, it
    const TSVO_ComponentPic& sub = layer.SubPics->Item(0);
    EXPECT_DOUBLE_EQ(sub.HG, 1.5);
    EXPECT_DOUBLE_EQ(sub.LG, 2.0);
    EXPECT_DOUBLE_EQ(sub.Mitte, 1.75);
    EXPECT_EQ(pics.Item(0).KLQParams, nullptr);
}

// The factor applies to every depth of every record kind; only the sub-layer sort depth stays
// (tested with the texts).
TEST(GraphicPicsCorrectionsTest, AngleFactorOnEveryRecordKind)
{
    constexpr double f = 0.5;
    TSVO_ComponentPics components;
    components.Add(Component(2, 4, 30, 1, 1));
    components.RecalcBoreholeAngle(f);
    EXPECT_DOUBLE_EQ(components.Item(0).HG, 1.0);
    EXPECT_DOUBLE_EQ(components.Item(0).LG, 2.0);
    EXPECT_DOUBLE_EQ(components.Item(0).Mitte, 1.5);

    TSVO_BackFillPics backfill;
    backfill.Insert(TSVO_BackFillPic::Create(2, 6, 100, {}, 0));
    backfill.RecalcBoreholeAngle(f);
    EXPECT_DOUBLE_EQ(backfill.Item(0).HG, 1.0);
    EXPECT_DOUBLE_EQ(backfill.Item(0).LG, 3.0);

    TSVO_WellPics well;
    well.Insert(TSVO_WellPic::Create(1, 4, 8, 100, 200, 5, {}, 1, 1, 0, 0));
    well.RecalcBoreholeAngle(f);
    EXPECT_DOUBLE_EQ(well.Item(0).HG, 2.0);
    EXPECT_DOUBLE_EQ(well.Item(0).LG, 4.0);

    TSVO_WellTextPics texts;
    texts.Insert(TSVO_WellTextPic::Create(3, 0, -1, 0, u"x"_s, false));
    texts.RecalcBoreholeAngle(f);
    EXPECT_DOUBLE_EQ(texts.Item(0).Teufe, 1.5);

    TSVO_WellDepthPics depths;
    depths.Insert(2);
    depths.Insert(5);
    depths.RecalcBoreholeAngle(f);
    EXPECT_DOUBLE_EQ(depths.Item(0), 1.0);
    EXPECT_DOUBLE_EQ(depths.Item(1), 2.5);

    TSVO_GWaterPics water;
    water.Insert({4.0, 1, {}, {}, {}, 0, 0});
    water.RecalcBoreholeAngle(f);
    EXPECT_DOUBLE_EQ(water.Item(0).LG, 2.0);

    TSVO_SpecialPics special;
    special.Insert({1.0, 3.0, {}});
    special.RecalcBoreholeAngle(f);
    EXPECT_DOUBLE_EQ(special.Item(0).HG, 0.5);
    EXPECT_DOUBLE_EQ(special.Item(0).LG, 1.5);

    TSVO_DataSeqPics seq;
    seq.Insert(TSVO_DataSeqPic::Create(1, 3, 7, true, {}, 0));
    seq.RecalcBoreholeAngle(f);
    EXPECT_DOUBLE_EQ(seq.Item(0).HG, 0.5);
    EXPECT_DOUBLE_EQ(seq.Item(0).LG, 1.5);
}

struct PieceShiftCase {
    const char* name;
    double hg, lg, offset;
    double expectHG, expectLG;
    TSVO_WellPicDrawType expectType;
};

template <class List, class Make>
void CheckPieceClipping(Make make)
{
    const PieceShiftCase cases[] = {
        {"down", 1.0, 2.0, 1.0, 2.0, 3.0, svowpdt_draw},
        {"cut at the top", 1.0, 3.0, -2.0, 0.0, 1.0, svowpdt_draw},
        {"ends at the top", 1.0, 2.0, -2.0, 0.0, 0.0, svowpdt_nodraw},
        {"wholly above", 0.5, 1.0, -3.0, 0.0, 0.0, svowpdt_nodraw},
    };
    for (const PieceShiftCase& c : cases) {
        SCOPED_TRACE(c.name);
        List list;
        list.Insert(make(c.hg, c.lg));
        list.RecalcElevation(c.offset);
        EXPECT_DOUBLE_EQ(list.Item(0).HG, c.expectHG);
        EXPECT_DOUBLE_EQ(list.Item(0).LG, c.expectLG);
        EXPECT_EQ(list.Item(0).DrawElType, c.expectType);
    }
}

TEST(GraphicPicsCorrectionsTest, WellElevationClipping)
{
    {
        SCOPED_TRACE("backfill");
        CheckPieceClipping<TSVO_BackFillPics>(
            [](double hg, double lg) { return TSVO_BackFillPic::Create(hg, lg, 100, {}, 0); });
    }
    {
        SCOPED_TRACE("pipe piece");
        CheckPieceClipping<TSVO_WellPics>(
            [](double hg, double lg) { return TSVO_WellPic::Create(1, hg, lg, 100, 200, 5, {}, 1, 1, 0, 0); });
    }

    TSVO_WellTextPics texts;
    texts.Insert(TSVO_WellTextPic::Create(1.0, 0, -1, 0, u"high"_s, false));
    texts.Insert(TSVO_WellTextPic::Create(3.0, 0, -1, 0, u"low"_s, false));
    texts.RecalcElevation(-2.0);
    EXPECT_DOUBLE_EQ(texts.Item(0).Teufe, 0.0);
    EXPECT_EQ(texts.Item(0).DrawElType, svowpdt_nodraw);
    EXPECT_DOUBLE_EQ(texts.Item(1).Teufe, 1.0);
    EXPECT_EQ(texts.Item(1).DrawElType, svowpdt_draw);
}

TEST(GraphicPicsCorrectionsTest, DepthListMarksDepthsAboveTheTopOnce)
{
    TSVO_WellDepthPics depths;
    for (double d : {0.5, 1.0, 3.0})
        depths.Insert(d);
    depths.RecalcElevation(-2.0);
    ASSERT_EQ(depths.Count(), 2);
    EXPECT_DOUBLE_EQ(depths.Item(0), TSVO_WellDepthPics::AboveTopDepth);
    EXPECT_DOUBLE_EQ(depths.Item(1), 1.0);
    // A second shift keeps the single mark and the order.
    depths.RecalcElevation(-1.5);
    ASSERT_EQ(depths.Count(), 1);
    EXPECT_DOUBLE_EQ(depths.Item(0), TSVO_WellDepthPics::AboveTopDepth);
    depths.Insert(2.0);
    depths.RecalcElevation(1.0);
    ASSERT_EQ(depths.Count(), 2);
    EXPECT_DOUBLE_EQ(depths.Item(1), 3.0);
}

TEST(GraphicPicsCorrectionsTest, DataSequenceElevationKeepsATopAtTheSurface)
{
    struct {
        double hg, lg, offset, expectHG, expectLG;
    } const cases[] = {
        {0.0, 2.0, 1.0, 0.0, 3.0},
        {1.0, 2.0, 1.0, 2.0, 3.0},
        {1.0, 2.0, -2.0, -1.0, 0.0},
        {-1.0, 2.0, 1.0, -1.0, 3.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hg);
        TSVO_DataSeqPics seq;
        seq.Insert(TSVO_DataSeqPic::Create(c.hg, c.lg, 1, true, {}, 0));
        seq.RecalcElevation(c.offset);
        EXPECT_DOUBLE_EQ(seq.Item(0).HG, c.expectHG);
        EXPECT_DOUBLE_EQ(seq.Item(0).LG, c.expectLG);
    }
}

TEST(GraphicPicsCorrectionsTest, OtherListsShiftEveryDepth)
{
    TSVO_ComponentPicsWeight weight;
    weight.Insert(Component(1, 2, 50, 1, 1));
    weight.RecalcElevation(-1.5);
    EXPECT_DOUBLE_EQ(weight.Item(0).HG, -0.5);
    EXPECT_DOUBLE_EQ(weight.Item(0).Mitte, 0.0);

    TSVO_GWaterPics water;
    water.Insert({4.0, 1, {}, {}, {}, 0, 0});
    water.RecalcElevation(-1.0);
    EXPECT_DOUBLE_EQ(water.Item(0).LG, 3.0);

    TSVO_SpecialPics special;
    special.Insert({1.0, 3.0, {}});
    special.RecalcElevation(2.0);
    EXPECT_DOUBLE_EQ(special.Item(0).HG, 3.0);
    EXPECT_DOUBLE_EQ(special.Item(0).LG, 5.0);
}

TEST(GraphicPicsCorrectionsTest, DrawingOrderAndWidestBackfillReferenceTheirItems)
{
    // Weight order a (50), b (30), c (20); by Folge b (1), then of the Folge-2 pair the later
    // inserted c before a.
    TSVO_ComponentPicsWeight weight;
    weight.Insert(Component(0, 1, 30, 1, 'b'));
    weight.Insert(Component(0, 1, 50, 2, 'a'));
    weight.Insert(Component(0, 1, 20, 2, 'c'));
    TSVO_ComponentPicsOrder order;
    order.AddPicsPointer(weight);
    ASSERT_EQ(order.Count(), 3);
    QString ids;
    for (const TSVO_ComponentPic* pic : order)
        ids += QChar(pic->SymbolNr);
    EXPECT_EQ(ids, u"bca"_s);
    EXPECT_EQ(order.Item(2), &weight.Item(0));
    order.Clear();
    EXPECT_EQ(weight.Count(), 3);

    TSVO_BackFillPics backfill;
    backfill.Insert(TSVO_BackFillPic::Create(0, 1, 100, {}, 1));
    backfill.Insert(TSVO_BackFillPic::Create(1, 2, 300, {}, 2));
    backfill.Insert(TSVO_BackFillPic::Create(2, 3, 100, {}, 3));
    TSVO_BackFillPicsWide wide;
    for (const TSVO_BackFillPic& pic : backfill)
        wide.Insert(&pic);
    QString lines;
    for (const TSVO_BackFillPic* pic : wide)
        lines += QString::number(pic->LineType);
    EXPECT_EQ(lines, u"231"_s);
}

TEST(GraphicPicsCorrectionsTest, PipeStringLength)
{
    TSVO_WellPics well;
    well.Insert(TSVO_WellPic::Create(1, 2, 5, 100, 200, 5, {}, 1, 1, 0, 0));
    well.Insert(TSVO_WellPic::Create(1, 0.5, 3, 100, 200, 5, {}, 1, 1, 0, 0));
    well.Insert(TSVO_WellPic::Create(2, 1, 9, 100, 200, 5, {}, 1, 1, 0, 0));
    well.Insert(TSVO_WellPic::Create(3, -1e38, 1e38, 100, 200, 5, {}, 1, 1, 0, 0));
    const struct {
        qint32 folge;
        double length;
    } cases[] = {{1, 4.5}, {2, 8.0}, {4, 0.0}, {3, 0.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folge);
        EXPECT_DOUBLE_EQ(well.GetRohrFolgenLen(c.folge), c.length);
    }
}

TEST(GraphicPicsCorrectionsTest, DataSequenceRecords)
{
    TSVO_DataSeqPics seq;
    EXPECT_TRUE(seq.RangeInfo.AutoRange);
    seq.RangeInfo = {false, 1, 2, true, 3, true, 4, 5, 6, true, 7, true};
    seq.ResetRange();
    const TSVO_DataSeqRangeInfo& r = seq.RangeInfo;
    EXPECT_TRUE(r.AutoRange);
    EXPECT_EQ(r.BeforeBegPicture, -1);
    EXPECT_DOUBLE_EQ(r.AfterRangeDepth, 1.7e38);
    EXPECT_EQ(r.BeforeRangeDepth + r.BeforeRangeValue + r.BeforeRangeSecValue + r.AfterRangeValue
                  + r.AfterRangeSecValue,
              0.0);
    EXPECT_FALSE(r.BeforeRangeFnd || r.BeforeRangeSecFnd || r.AfterRangeFnd || r.AfterRangeSecFnd);

    seq.Insert(TSVO_DataSeqPic::Create(1, 2, 10, true, u"b"_s, 0));
    seq.Insert(TSVO_DataSeqPic::Create(0, 2, 20, false, u"a"_s, 45));
    seq.Insert(TSVO_DataSeqPic::Create(0, 1, 30, true, u"c"_s, 0));
    EXPECT_EQ(seq.Item(0).TheText, u"c"_s);
    EXPECT_EQ(seq.Item(1).TheText, u"a"_s); // equal LG: by HG
    ASSERT_NE(seq.GetByLG(2.0), nullptr);
    EXPECT_EQ(seq.GetByLG(2.0)->TheText, u"a"_s);
    EXPECT_EQ(seq.GetByLG(2.0 + 1e-12), nullptr);

    TSVO_DataSeqPic& a = *seq.GetByLG(2.0);
    EXPECT_DOUBLE_EQ(a.Angle, 45.0);
    EXPECT_EQ(a.PicColor, 0xFFFFFFu);
    EXPECT_FALSE(a.SecWertOK || a.HGCalculated || a.LGCalculated);
    bool ok = true;
    EXPECT_DOUBLE_EQ(a.GetCalulationValue(ok), 0.0);
    EXPECT_FALSE(ok);
    a.SetNewValue(-3.5);
    EXPECT_DOUBLE_EQ(a.GetCalulationValue(ok), -3.5);
    EXPECT_TRUE(ok);
}

TEST(GraphicPicsCorrectionsTest, LayerTextsEmptiness)
{
    TSVO_LayerTexts texts;
    EXPECT_TRUE(texts.IsEmptyText());
    texts.Add({QString(), 1.0, nullptr});
    texts.Add({QString(), 2.0, nullptr});
    EXPECT_TRUE(texts.IsEmptyText());
    texts.Add({u" "_s, 3.0, nullptr});
    EXPECT_FALSE(texts.IsEmptyText());
}

} // namespace
} // namespace SV_GraphicPics_Corrections_test
