// The texts of the borehole log: the block placement of each layer, the depth and layer texts
// with their leaders in column form, the rows of the table form and the page-break moves.
#include "graphics/logs/TK_DrawLog.h"

#include "core/model/TK_KolvexCollection.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/KolvexDrawOptions.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/logs/TK_Log.h"
#include "graphics/logs/TK_LogLayerSigns.h"
#include "graphics/primitives/KolvexDXFExportOptions.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TKolvexDC.h"
#include "tests/graphics/logs/DrawLog_fixture.h"
#include "tests/projects/CustomerObject_fixture.h"
#include "core/collections/TStringList.h"
#include "projects/TK_KolvexObject.h"
#include "graphics/document/TK_LoadedKolvexObjects.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// ---- The log in its frame ----

// One text or line the texts wrote into an export group: the group it went into, the text
// (empty for a line) and the first two points.
struct TWritten {
    QString Group;
    QString Text;
    qint32 X = 0;
    qint32 Y = 0;
    qint32 X2 = 0;
    qint32 Y2 = 0;
};

void CollectWritten(const TKClass_GrfExpGroup& Group, const QString& Name, std::vector<TWritten>& Out)
{
    const TKClass_GrfExpElements* elements = Group.Elements();
    for (qsizetype i = 0; elements && i < elements->Count(); ++i) {
        TK_Kolvex* item = elements->CollectionItemClass(i);
        if (const auto* child = ObjectAs<TKClass_GrfExpGroup>(item)) {
            CollectWritten(*child, child->GrfExpBaseInfo()->Name(), Out);
            continue;
        }
        const auto* element = ObjectAs<TKClass_GrfExpElement>(item);
        if (!element)
            continue;
        TWritten w{Name, QString(), element->PointValue(0), element->PointValue(1), element->PointValue(2),
                   element->PointValue(3)};
        if (const auto* text = ObjectAs<TKClass_GrfExpText>(item))
            w.Text = text->Text();
        Out.push_back(w);
    }
}

class DrawLogTextsTest : public DrawLogFixture {
protected:
    TKClass_LogTextOptions& Options() const { return *Log().LogText()->LogTextOptions(); }
    // Layers of 0 to 1, 2.5 and 4 m with the given texts, column only (no sub-layers, lines,
    // filters or consistency), calculated.
    void ThreeLayers(const QStringList& Texts)
    {
        SetFrameObject(u"ABDBVOSK"_s, {1.0, 2.5, 4.0});
        TKClass_LogLayers* layers = Log().LogLayers();
        layers->SetDrawLayers(true);
        layers->MainLayers()->SetDrawMainLayers(true);
        Log().LogGraphic()->LogSpecialElements()->LogPlasticity()->SetDrawPlasticity(false);
        Log().LogGraphic()->LogSpecialElements()->LogLines()->SetDrawLines(false);
        Log().LogGraphic()->LogSpecialElements()->LogFilters()->SetDrawFilters(false);
        layers->SubLayers()->SetDrawSubLayers(false);
        Options().SetDrawData(true);
        Options().SetDrawDepth(true);
        Options().TextTicks()->SetStyle(1);
        Calculate();
        SetTexts(Texts);
    }
    void SetTexts(const QStringList& Texts)
    {
        Element->DINTxte = std::make_unique<TSVO_LayerTexts>();
        for (const QString& text : Texts)
            Element->DINTxte->Add({text, 0, nullptr});
    }
    std::vector<TWritten> Draw(qint32 Page = 1, TKL_DestType Dest = KLDT_DXF)
    {
        Export = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
        TKL_DrawOptions options;
        InitDrawOptions(1, options);
        options.OutDest = Dest;
        Element->DrawColTexte(nullptr, Export.get(), Element->CalculationPageWorld(), options, Page,
                              Element->GetPageBeg(Page), Element->GetPageEnd(Page));
        std::vector<TWritten> out;
        CollectWritten(*Export, QString(), out);
        return out;
    }
    static std::vector<TWritten> Texts(const std::vector<TWritten>& All, const QString& Group)
    {
        std::vector<TWritten> out;
        for (const TWritten& w : All) {
            if (w.Group == Group && !w.Text.isEmpty())
                out.push_back(w);
        }
        return out;
    }
    qint32 DepthHeight() const
    {
        qint32 width = 0;
        qint32 height = 0;
        Log().LogText()->Schriftart()->GetTextExtend(Element->CalculationPageWorld(), u"888.00"_s, width, height);
        return height;
    }
    qint32 Top() const { return Element->Basic()->BeginPY(); }
    TKolvexDC* Pass() { return &Reference.DC(); }
    TKolvexReferenceDC Reference;
};

TEST_F(DrawLogTextsTest, BlocksArePlacedByTheModeWithoutHoles)
{
    ThreeLayers({});
    Options().SetDrawData(false);
    const qint32 h = DepthHeight();
    ASSERT_GT(h, 0);
    struct Case {
        quint8 Mode;
        qint32 LayerTop, LayerBottom, RunningEnd;
        qint32 BlockTop, NextEnd;
    };
    const Case cases[]{
        {1, 100, 200, 50, 100, 200},            // raised to the layer top
        {1, 100, 200, 180, 180, 180 + h},       // after earlier texts
        {2, 100, 200, 100, 100 + (100 - h) / 2, 200},
        {2, 100, 100 + h / 2, 100, 100, 100 + h},   // taller than the layer: at the running end
        {3, 100, 200, 100, 200 - h, 200},
        {3, 100, 200, 180, 180, 180 + h},
        {0, 100, 200, 150, 150, 150},
    };
    for (const Case& c : cases) {
        Element->TextAlignTC = c.Mode;
        Element->ScreenRealPictureBegin = c.LayerTop;
        Element->ScreenActTextEnd = c.LayerBottom;
        Element->ScreenActTextBegin = c.RunningEnd;
        QString text = u"old"_s;
        EXPECT_TRUE(Element->CalculatePlace(*Pass(), Element->CalculationPageWorld(), text, 1.0, 0));
        EXPECT_TRUE(text.isEmpty());
        EXPECT_EQ(Element->ScreenTextBlockHigh, h) << int(c.Mode);
        EXPECT_EQ(Element->AlignedTextBlockTop, c.BlockTop) << int(c.Mode) << " from " << c.RunningEnd;
        EXPECT_EQ(Element->ScreenActTextBegin, c.NextEnd) << int(c.Mode) << " from " << c.RunningEnd;
    }
}

TEST_F(DrawLogTextsTest, LayerTextIsMeasuredAndATooWideOneReportsFalse)
{
    ThreeLayers({u"sand, gravelly, with some silt and clay, brown, moist, medium dense"_s, QString(10 * 20, u'W')});
    Options().SetDrawDepth(false);
    const qint32 wide = Element->WideForText();
    EXPECT_EQ(wide, Element->Basic()->XWide() - Element->InnerRight - 120);
    Element->TextAlignTC = 1;
    Element->ScreenRealPictureBegin = 100;
    Element->ScreenActTextEnd = 200;
    Element->ScreenActTextBegin = 100;
    QString text;
    EXPECT_TRUE(Element->CalculatePlace(*Pass(), Element->CalculationPageWorld(), text, 1.0, 0));
    EXPECT_EQ(text, Element->GetDINTxt(0));
    EXPECT_GT(Element->RealMLineTextXWide, 0);
    EXPECT_LE(Element->RealMLineTextXWide, wide);
    // Wrapped to several lines.
    EXPECT_GT(Element->ScreenTextBlockHigh, 3 * DepthHeight() / 2);
    // One word wider than the area: still measured, but reported.
    EXPECT_FALSE(Element->CalculatePlace(*Pass(), Element->CalculationPageWorld(), text, 1.0, 1));
    EXPECT_GT(Element->RealMLineTextXWide, wide);
}

TEST_F(DrawLogTextsTest, ModeOneWritesTopDepthsAndTextsWithLeadersAtTheFixedPositions)
{
    ThreeLayers({u"sand"_s, u"gravel"_s, u"clay"_s});
    Element->TextAlignTC = 1;
    Element->TRCTNach = 2;
    const std::vector<TWritten> all = Draw();
    const qint32 top = Top();
    const qint32 xr = Element->Basic()->XPos() + Element->InnerRight;
    const qint32 begin = Element->Basic()->BeginPX();
    // Depth texts right-aligned at BeginPX - 50, the last one's bottom after the last layer.
    const std::vector<TWritten> depths = Texts(all, u"DepthText"_s);
    ASSERT_EQ(depths.size(), 4u);
    const QStringList values{u"0.00"_s, u"1.00"_s, u"2.50"_s, u"4.00"_s};
    const qint32 ys[]{top, top + 100, top + 250, top + 400};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(depths[i].Text, values[qsizetype(i)]);
        EXPECT_EQ(depths[i].X, begin - 50);
        EXPECT_EQ(depths[i].Y, ys[i]);
    }
    // Wrapped texts reach the export group at device positions (truncated).
    const TWO_System world = Element->CalculationPageWorld();
    const std::vector<TWritten> layers = Texts(all, u"DataText"_s);
    ASSERT_EQ(layers.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(layers[i].Text, Element->GetDINTxt(qint32(i)));
        EXPECT_NEAR(layers[i].X, world.ConWX(xr + 70), 1);
        EXPECT_NEAR(layers[i].Y, world.ConWY(ys[i]), 1);
    }
    // Leaders: three strokes each through the fixed points, straight here.
    std::vector<qint32> dataLeaderXs;
    std::vector<qint32> depthLeaderXs;
    for (const TWritten& w : all) {
        if (!w.Text.isEmpty())
            continue;
        EXPECT_EQ(w.Y, w.Y2);
        (w.Group == u"DataText"_s ? dataLeaderXs : depthLeaderXs).push_back(w.X);
    }
    ASSERT_EQ(dataLeaderXs.size(), 9u);
    EXPECT_EQ((std::vector<qint32>(dataLeaderXs.begin(), dataLeaderXs.begin() + 3)),
              (std::vector<qint32>{xr + 10, xr + 45, xr + 55}));
    ASSERT_EQ(depthLeaderXs.size(), 12u);
    EXPECT_EQ((std::vector<qint32>(depthLeaderXs.begin(), depthLeaderXs.begin() + 3)),
              (std::vector<qint32>{begin - 10, begin - 30, begin - 40}));
}

TEST_F(DrawLogTextsTest, ModeTwoPushesTheNextTextBelowATallBlock)
{
    const QString tall = u"sand, gravelly, with some silt and clay, brown, moist, medium dense, "
                         u"with stones and roots, layered, slightly cemented"_s;
    ThreeLayers({tall, u"gravel"_s, u"clay"_s});
    Element->TextAlignTC = 2;
    Element->TRCTNach = 2;
    const qint32 top = Top();
    // The first block's height as placed.
    Element->ScreenRealPictureBegin = top;
    Element->ScreenActTextEnd = top + 100;
    Element->ScreenActTextBegin = top;
    QString text;
    Element->CalculatePlace(*Pass(), Element->CalculationPageWorld(), text, 1.0, 0);
    const qint32 high = Element->ScreenTextBlockHigh;
    ASSERT_GT(high, 100);
    ASSERT_LT(high, 250);

    const std::vector<TWritten> all = Draw();
    const std::vector<TWritten> depths = Texts(all, u"DepthText"_s);
    ASSERT_GE(depths.size(), 2u);
    // The top of the first layer on a straight leader, its bottom at the block's bottom.
    EXPECT_EQ(depths[0].Text, u"0.00"_s);
    EXPECT_EQ(depths[1].Text, u"1.00"_s);
    EXPECT_EQ(depths[1].Y, top + high);
    // The slanted leader from the layer's bottom to the block's bottom.
    bool slanted = false;
    for (const TWritten& w : all) {
        if (w.Group == u"DepthText"_s && w.Text.isEmpty() && w.Y == top + 100 && w.Y2 == top + high)
            slanted = true;
    }
    EXPECT_TRUE(slanted);
    // The next layer's text starts below the tall block.
    const TWO_System world = Element->CalculationPageWorld();
    const std::vector<TWritten> layers = Texts(all, u"DataText"_s);
    ASSERT_GE(layers.size(), 2u);
    const TWritten& gravel = *std::find_if(layers.begin(), layers.end(),
                                           [](const TWritten& w) { return w.Text == u"gravel"_s; });
    EXPECT_GE(gravel.Y, world.ConWY(top + high) - 1);
}

TEST_F(DrawLogTextsTest, TableFormClosesEveryRowWithLinesTicksAndSides)
{
    ThreeLayers({u"sand"_s, u"gravel"_s, u"clay"_s});
    Log().LogGraphic()->SetDrawType(dlogdt_table);
    Calculate();
    SetTexts({u"sand"_s, u"gravel"_s, u"clay"_s});
    Element->TextAlignTC = 1;
    TKClass_LogTable* table = Log().LogGraphic()->LogTable();
    table->Boundaries()->SetStyle(1);
    table->Sides()->SetStyle(1);
    table->Ticks()->SetStyle(1);
    const std::vector<TWritten> all = Draw();
    const qint32 x = Element->Basic()->XPos();
    const qint32 w = Element->Basic()->XWide();
    // No depth texts and no groups of their own in the table form.
    for (const TWritten& item : all)
        EXPECT_TRUE(item.Group.isEmpty()) << item.Group.toStdString();
    qint32 rows = 0;
    qint32 sides = 0;
    for (const TWritten& item : all) {
        if (!item.Text.isEmpty())
            continue;
        if (item.X == x + 20 && item.X2 == x + w - 20)
            ++rows;
        if ((item.X == x || item.X == x + w) && item.X2 == item.X)
            ++sides;
    }
    // A line above the first row and one below each of the three; both sides of each row.
    EXPECT_EQ(rows, 4);
    EXPECT_EQ(sides, 6);
    const std::vector<TWritten> texts = Texts(all, QString());
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_NEAR(texts[0].X, Element->CalculationPageWorld().ConWX(x + 20), 1);
}

TEST_F(DrawLogTextsTest, FrameTypesDrawARectangleOrCircleAroundEachText)
{
    ThreeLayers({u"sand"_s, u"gravel"_s, u"clay"_s});
    Log().LogGraphic()->SetDrawType(dlogdt_table);
    TKClass_LogTable* table = Log().LogGraphic()->LogTable();
    Calculate();
    SetTexts({u"sand"_s, QString(), u"clay"_s});
    Element->TextAlignTC = 1;
    for (const TLogTableType type : {dlogtt_rectangle, dlogtt_roundrectangle, dlogtt_circle}) {
        table->SetTableType(type);
        table->SignOutLine()->OutLine()->SetStyle(1);
        const std::vector<TWritten> all = Draw();
        qsizetype frames = 0;
        for (const TWritten& w : all)
            frames += w.Text.isEmpty() ? 1 : 0;
        // Two texts, two frames; no table rows.
        EXPECT_EQ(Texts(all, QString()).size(), 2u) << int(type);
        EXPECT_EQ(frames, 2) << int(type);
    }
}

TEST_F(DrawLogTextsTest, TextOnLayerBottomOnlyPutsASpanningLayerOnOnePage)
{
    ThreeLayers({u"sand"_s, u"gravel"_s, u"clay"_s});
    Frame->ScaleParams()->SetUserBreak(true);
    Frame->ScaleParams()->SetUserBreakBy(1.5);
    Options().SetTextOnLayerBottomOnly(true);
    Calculate();
    SetTexts({u"sand"_s, u"gravel"_s, u"clay"_s});
    Element->TRCTNach = 2;
    ASSERT_TRUE(Element->CalcOK);
    ASSERT_GE(Element->GetPageC(), 2);
    // The layer from 1 to 2.5 m lies on pages 1 (0 to 1.5) and 2 (1.5 to 3).
    const auto shown = [this](qint32 page, const QString& text) {
        qsizetype n = 0;
        for (const TWritten& w : Draw(page))
            n += w.Text == text ? 1 : 0;
        return n;
    };
    Element->TextAlignTC = 1;
    EXPECT_EQ(shown(1, u"gravel"_s), 1);
    EXPECT_EQ(shown(2, u"gravel"_s), 0);
    EXPECT_EQ(shown(1, u"1.00"_s), 1);
    EXPECT_EQ(shown(2, u"1.00"_s), 0);
    Element->TextAlignTC = 3;
    EXPECT_EQ(shown(1, u"gravel"_s), 0);
    EXPECT_EQ(shown(2, u"gravel"_s), 1);
    EXPECT_EQ(shown(2, u"2.50"_s), 1);
    EXPECT_EQ(shown(1, u"2.50"_s), 0);
}

// ---- Editor answers ----

TEST_F(DrawLogTextsTest, NewColumnWidthKeepsTheColumnCentre)
{
    ThreeLayers({});
    TKClass_GraphicBasic& basic = *Element->Basic();
    TKClass_LogLayers& layers = *Log().LogLayers();
    layers.SetLogWidth(qint16(Element->TRCBSWide));
    EXPECT_FALSE(Element->SetNewBSWide());
    // From 100 to 160.
    Element->TRCBSWide = 100;
    Element->InnerRight = basic.BasePX() + 100;
    const qint32 x = basic.XPos();
    const qint32 w = basic.XWide();
    const qint32 base = basic.BasePX();
    const qint32 centre = basic.BeginPX() + 50;
    layers.SetLogWidth(160);
    EXPECT_TRUE(Element->SetNewBSWide());
    EXPECT_EQ(basic.XPos(), x - 60);
    EXPECT_EQ(basic.XWide(), w + 60);
    EXPECT_EQ(basic.BasePX(), base + 30);
    EXPECT_EQ(Element->TRCBSWide, 160);
    EXPECT_EQ(Element->InnerRight, basic.BasePX() + 160);
    EXPECT_EQ(basic.BeginPX() + 80, centre);
}

TEST_F(DrawLogTextsTest, NameTellsFormMasterAndDataSource)
{
    ThreeLayers({});
    Element->IsMaster = false;
    EXPECT_TRUE(Element->GetObjName().startsWith(u"Borehole log ["_s)) << Element->GetObjName().toStdString();
    Element->IsMaster = true;
    EXPECT_TRUE(Element->GetObjName().startsWith(u"Borehole log (Master) ["_s));
    EXPECT_TRUE(Element->GetObjName().endsWith(u']'));
    Log().LogGraphic()->SetDrawType(dlogdt_table);
    Frame->FrameObject = nullptr;
    EXPECT_EQ(Element->GetObjName(), u"Borehole table (Master)"_s);
}

TEST_F(DrawLogTextsTest, MouseSnapsToALayerEdgeWithinTheSnapDistance)
{
    ThreeLayers({});
    ASSERT_EQ(DXFExportOptions().SnapDistance(), 20);
    const QPoint edge(Element->Basic()->BeginPX(), Top() + 100);
    struct Case {
        qint32 Dx, Dy;
        bool Snaps;
    };
    for (const Case c : {Case{-20, -20, true}, Case{-21, -20, false}, Case{-20, -21, false}, Case{5, 3, true}}) {
        QPoint snapped(-1, -1);
        const QPoint mouse = edge + QPoint(c.Dx, c.Dy);
        EXPECT_EQ(Element->SnapPoint(nullptr, mouse, snapped), c.Snaps) << c.Dx << ", " << c.Dy;
        EXPECT_EQ(snapped, c.Snaps ? edge : QPoint(-1, -1)) << c.Dx << ", " << c.Dy;
    }
    // Nothing to snap to without main layers or lines.
    Log().LogLayers()->MainLayers()->SetDrawMainLayers(false);
    QPoint snapped;
    EXPECT_FALSE(Element->SnapPoint(nullptr, edge, snapped));
}

TEST_F(DrawLogTextsTest, HitTestTellsTheLayerUnderTheMouse)
{
    ThreeLayers({});
    const qint32 x = Element->Basic()->BeginPX() + 10;
    TKL_RightInfo info;
    Element->GetRightInfo(nullptr, QPoint(x, Top() + 150), info);
    EXPECT_EQ(info.RightIParam, 2);
    EXPECT_EQ(info.RightRect.Top, Top() + 100);
    EXPECT_EQ(info.RightRect.Bottom, Top() + 250);
    EXPECT_FALSE(info.RightDParam.isEmpty());
    // Beside the column: no layer, no data source.
    TKL_RightInfo outside;
    Element->GetRightInfo(nullptr, QPoint(Element->Basic()->BeginPX() - 10, Top() + 150), outside);
    EXPECT_EQ(outside.RightIParam, -1);
    EXPECT_TRUE(outside.RightDParam.isEmpty());
}

TEST_F(DrawLogTextsTest, SectionToolPicksExtendsShrinksAndDeletes)
{
    ThreeLayers({});
    TKO_SectionTool* tool = Element->GetGraphSectionTool();
    ASSERT_NE(tool, nullptr);
    TKO_SectionToolItems& items = tool->SectionToolItems();
    const qint32 x = Element->Basic()->BeginPX() + 10;
    const auto at = [&](qint32 y) { return QPoint(x, Top() + y); };
    const auto range = [&] {
        const TKRect& r = items.Item(0)->RightInfo.RightRect;
        return std::pair<qint32, qint32>(r.Top - Top(), r.Bottom - Top());
    };
    // A miss picks nothing.
    EXPECT_FALSE(Element->FindSectionToolLayer(nullptr, QPoint(x - 50, Top() + 50), false));
    EXPECT_EQ(items.Count(), 0);
    ASSERT_TRUE(Element->FindSectionToolLayer(nullptr, at(50), false));
    ASSERT_EQ(items.Count(), 1);
    EXPECT_EQ(range(), std::make_pair(0, 100));
    EXPECT_EQ(items.Item(0)->GraphicElement, Element);
    // Picked already, without Shift: nothing changes.
    EXPECT_FALSE(Element->FindSectionToolLayer(nullptr, at(300), false));
    EXPECT_EQ(range(), std::make_pair(0, 100));
    // Shift extends to a layer apart, then shrinks at the top and at the bottom.
    EXPECT_TRUE(Element->FindSectionToolLayer(nullptr, at(300), true));
    EXPECT_EQ(range(), std::make_pair(0, 400));
    EXPECT_TRUE(Element->FindSectionToolLayer(nullptr, at(50), true));
    EXPECT_EQ(range(), std::make_pair(100, 400));
    EXPECT_TRUE(Element->FindSectionToolLayer(nullptr, at(300), true));
    EXPECT_EQ(range(), std::make_pair(100, 250));
    // A hit on the whole remaining item deletes it.
    EXPECT_TRUE(Element->FindSectionToolLayer(nullptr, at(150), true));
    EXPECT_EQ(items.Count(), 0);
    // A hit inside a range deletes it as well.
    ASSERT_TRUE(Element->FindSectionToolLayer(nullptr, at(50), false));
    ASSERT_TRUE(Element->FindSectionToolLayer(nullptr, at(300), true));
    EXPECT_TRUE(Element->FindSectionToolLayer(nullptr, at(150), true));
    EXPECT_EQ(items.Count(), 0);
}

TEST_F(DrawLogTextsTest, ProblemsFollowTheFailedCalculation)
{
    ThreeLayers({});
    // A calculated log adds nothing to the frame object's answer.
    TKL_ProblemInfo ok;
    Element->GetProblemInfo(ok);
    EXPECT_NE(ok.TheProblem, 1186);
    EXPECT_NE(ok.TheProblem, 1187);
    struct Case {
        TSignSourceType Source;
        TSVQ_ClassError Error;
        TLayerQueryType Query;
        bool Layers;
        qint32 CalcError;
        quint16 Problem, Solution;
    };
    const Case cases[]{
        {dlogsst_query, klqce_classfile, dloglqt_operation, true, 0, 4402, 4403},
        {dlogsst_query, klqce_opid, dloglqt_operation, true, 0, 4404, 4405},
        {dlogsst_query, klqce_calc, dloglqt_operation, true, 0, 4406, 4407},
        {dlogsst_query, klqce_calc, dloglqt_singlequery, true, 0, 4406, 4451},
        {dlogsst_query, klqce_params, dloglqt_operation, true, 0, 2282, 0},
        {dlogsst_data, klqce_classfile, dloglqt_operation, false, 0, 1186, 0},
        {dlogsst_data, klqce_OK, dloglqt_operation, true, 2, 1187, 1188},
    };
    TKClass_LogDataSource& source = *Log().LogDataSource();
    for (const Case& c : cases) {
        source.SetSignSourceType(c.Source);
        source.LayerQuery()->SetLayerQueryType(c.Query);
        Element->CalcOK = false;
        Element->ClassError = c.Error;
        Element->CalcError = c.CalcError;
        if (!c.Layers)
            Element->DINPics.reset();
        TKL_ProblemInfo info;
        Element->GetProblemInfo(info);
        EXPECT_EQ(info.TheProblem, c.Problem) << int(c.Error);
        EXPECT_EQ(info.TheLoesung, c.Solution) << int(c.Error);
        if (!c.Layers)
            SetLayers({0, 1, 2.5, 4});
    }
}

TEST_F(DrawLogTextsTest, DataSourcePickListOffersTablesPiezometersAndDocuments)
{
    ThreeLayers({});
    TKClass_LogDataSource* source = Log().LogDataSource();
    const auto entries = [&] {
        TStringList list;
        Element->TabList_AddListItems(source, 0, list);
        QStringList out;
        for (qsizetype i = 0; i < list.Count(); ++i)
            out << list.Strings(i);
        return out;
    };
    QStringList list = entries();
    ASSERT_GE(list.size(), 3);
    EXPECT_EQ(list.first(), u"23\t(Automatic)"_s);
    EXPECT_EQ(list.filter(u"[LAYERS]"_s).size(), 1) << list.join(u" | "_s).toStdString();
    EXPECT_EQ(list.last(), u"157\tDocuments [>DOC]"_s);
    EXPECT_TRUE(list.filter(u"ABRT"_s).isEmpty());

    // An object type with a piezometer table (type 6).
    TKOwned<TKClass_KolvexObject> object = NewCustomerObject(
        u"ABDBVOSK"_s, {u"SHORTNAME"_s}, {{u"LAYERS"_s, 2, {u"SOIL"_s}, 0}, {u"PIEZO"_s, 6, {u"NOTE"_s}, 0}});
    Frame->FrameObject = LoadedObjects->AddLoadedKolvexObject(std::move(object), false);
    list = entries();
    const QStringList piezometers = list.filter(u"ABRT"_s);
    ASSERT_EQ(piezometers.size(), 9);
    EXPECT_EQ(piezometers.first(), u"81\tPiezometer number 1 [ABRT0001]"_s);
    EXPECT_EQ(piezometers.last(), u"81\tPiezometer number 9 [ABRT0009]"_s);
    EXPECT_EQ(list.last(), u"157\tDocuments [>DOC]"_s);
    // Other properties get nothing from the log.
    TStringList other;
    Element->TabList_AddListItems(nullptr, 0, other);
    EXPECT_EQ(other.Count(), 0);
}

TEST_F(DrawLogTextsTest, ScreenHidesTextsBelowTheElementFrame)
{
    ThreeLayers({u"sand"_s, u"gravel"_s, u"clay"_s});
    Element->TextAlignTC = 1;
    // The frame ends inside the last layer, whose block runs past it.
    Element->Basic()->SetYWide(Top() - Element->Basic()->YPos() + 260);
    const auto count = [this](TKL_DestType dest, const QString& text) {
        qsizetype n = 0;
        for (const TWritten& w : Draw(1, dest))
            n += w.Text == text ? 1 : 0;
        return n;
    };
    EXPECT_EQ(count(KLDT_Screen, u"gravel"_s), 1);
    EXPECT_EQ(count(KLDT_Screen, u"clay"_s), 0);
    EXPECT_EQ(count(KLDT_DXF, u"clay"_s), 1);
    EXPECT_EQ(count(KLDT_Printer, u"clay"_s), 1);
}

} // namespace
} // namespace TK_DrawLog_Texts_test
