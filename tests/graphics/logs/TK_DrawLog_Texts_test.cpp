// The texts of the borehole log: the block placement of each layer, the depth and layer texts
// with their leaders in column form, the rows of the table form and the page-break moves.
#include "graphics/logs/TK_DrawLog.h"

#include "core/model/TK_KolvexCollection.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/KolvexDrawOptions.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/KolvexGraphicDocumentData.h"
#include "graphics/document/TK_GraphicPage.h"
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
#include "tests/graphics/primitives/DrawImage_fixture.h"
#include "tests/projects/CustomerObject_fixture.h"
#include "tests/support/TextFixture.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeVars.h"
#include "core/collections/TStringList.h"
#include "core/model/TK_KolvexTree.h"
#include "graphics/primitives/World.h"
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

// The layer texts of a log with their depths, as the program has always written them: the
// default macros of the text forms and a macro of its own with depths in several formats, the
// layer's calculated values and equal neighbours merged.
TEST_F(DrawLogTextsTest, LayerTextsKeepTheirTexts)
{
    TKClass_KolvexObject* object =
        SetFrameObject(u"ABDBVOSK"_s, {0.35, 1.005, 2.675, 3.14159, 10.0 / 3.0, 12.5, 12.515, 20.0, 20.0, 33.3333});
    TKClass_Table* layers = object->TABLES_TableNeeded(u"LAYERS"_s);
    for (qsizetype i = 0; i < layers->GetRecordCount(); ++i) {
        TKClass_Record* record = layers->GetRecord(i);
        record->SetValue(3, i % 3 == 0 ? u"S"_s : u"G"_s);
        if (i % 2 == 1)
            record->SetValue(4, u"fS,ms"_s);
    }
    TKClass_ObjectTypeVars& variables = *object->GetObjectType()->GetObjectTypeVars();
    variables.AddRuntimeObjectTypeVar(1, 2, u"THICK"_s, u"thickness"_s);
    variables.AddRuntimeObjectTypeVar(1, 15, u"FROM"_s, u"from"_s);
    Options().SetDrawData(true);
    TKClass_LogTextMacro& macro = *Log().LogText()->LogTextMacro();
    QString text;
    const auto texts = [&](const char* name) {
        Element->CreateElementPictures();
        text += QString::fromLatin1(name) + u'\n';
        ASSERT_NE(Element->DINTxte, nullptr) << name;
        for (const TSVO_LayerText& layer : *Element->DINTxte)
            text += QString::number(layer.LG, 'g', 17) + u'\t' + EscapedFixtureText(layer.TheText) + u'\n';
    };
    for (const TWB_WhatText kind : {TWB_WhatText::DIN, TWB_WhatText::Klartext, TWB_WhatText::SEP}) {
        macro.SetTextType(kind);
        texts(kind == TWB_WhatText::DIN ? "DIN" : kind == TWB_WhatText::Klartext ? "Klartext" : "SEP");
    }
    macro.SetTextType(TWB_WhatText::UserDef);
    macro.SetTextMacro(u"$%FROM$-$DEPTH$ m ($%THICK@.1$ m, $DEPTH@8.3$, $DEPTH@.0$) $SOIL$$[, ]EGART$\\"
                       "$[bis ]DEPTH[ m]$"_s);
    texts("own");
    macro.SetReduce(true);
    macro.SetTextMacro(u"$SOIL$"_s);
    texts("own, equal neighbours merged");
    ExpectTextMatchesFixture(text, u"graphics/logs/layer_texts.txt"_s);
}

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

TEST_F(DrawLogTextsTest, MouseSnapsToEveryEdgeOfTheFormsAndPages)
{
    // Two layers of 20 m at 1:100: the master's flexible pages hold one layer each, so page 2
    // has a single layer whose top and bottom both count.
    SetFrameObject(u"ABDBVOSK"_s, {20.0, 40.0});
    Log().LogLayers()->SetDrawLayers(true);
    Log().LogLayers()->MainLayers()->SetDrawMainLayers(true);
    TKClass_LogLines& lines = *Log().LogGraphic()->LogSpecialElements()->LogLines();
    lines.SetDrawLines(false);
    Calculate();
    ASSERT_TRUE(Element->CalcOK) << int(Element->CalcError);
    ASSERT_TRUE(Element->IsMaster);
    ASSERT_EQ(Frame->FlexPages.PageCount, 2);
    ASSERT_EQ(Frame->FlexPages.BeginPic(2), 1);
    ASSERT_EQ(Frame->FlexPages.EndPic(2), 1);
    TKClass_GraphicPage* graphicPage = GraphicDocumentPageOf(Element);
    ASSERT_NE(graphicPage, nullptr);
    graphicPage->ActiveGraphPage = 2;
    ASSERT_EQ(Element->GetGraphActPage(), 2);
    const qint32 left = Element->Basic()->BeginPX();
    const qint32 right = Element->Basic()->XPos() + Element->InnerRight;
    const qint32 top = Element->GetNullBaseLine();
    const qint32 bottom = top + 2000;
    const auto snap = [this](QPoint mouse) {
        QPoint snapped(-1, -1);
        return Element->SnapPoint(nullptr, mouse, snapped) ? snapped : QPoint(-1, -1);
    };
    EXPECT_EQ(snap(QPoint(left - 3, top + 4)), QPoint(left, top));
    EXPECT_EQ(snap(QPoint(right + 3, bottom - 4)), QPoint(right, bottom)) << "the bottom of the page's only layer";
    EXPECT_EQ(snap(QPoint((left + right) / 2, top)), QPoint(-1, -1)) << "no centre without lines";

    // Lines only: the centre, and no edges.
    Log().LogLayers()->SetDrawLayers(false);
    lines.SetDrawLines(true);
    const qint32 centre = left + (right - left) / 2;
    EXPECT_EQ(snap(QPoint(centre + 5, bottom + 5)), QPoint(centre, bottom));
    EXPECT_EQ(snap(QPoint(left, top)), QPoint(-1, -1));

    // The table form snaps to the element's sides, and only as a true table.
    Log().LogGraphic()->SetDrawType(dlogdt_table);
    Log().LogGraphic()->LogTable()->SetTableType(dlogtt_table);
    const qint32 tableLeft = Element->Basic()->XPos();
    const qint32 tableRight = tableLeft + Element->Basic()->XWide();
    EXPECT_EQ(snap(QPoint(tableLeft + 1, top - 1)), QPoint(tableLeft, top));
    EXPECT_EQ(snap(QPoint(tableRight - 1, bottom)), QPoint(tableRight, bottom));
    Log().LogGraphic()->LogTable()->SetTableType(dlogtt_roundrectangle);
    EXPECT_EQ(snap(QPoint(tableLeft, top)), QPoint(-1, -1));
}

// While dragged the column log shows the corner marks of its extent and its column; the table
// form and a dragged corner show the plain rectangle.
TEST_F(DrawLogTextsTest, MovingFeedbackShowsTheCornersAndTheColumn)
{
    ThreeLayers({});
    const TWO_System world = TWO_System::CreatePage(2100, 2970);
    const auto image = [&](const std::function<void(TKolvexDC&)>& draw) {
        // The page world maps 1/10 mm to pixels one to one.
        return DrawImage_fixture::Drawn(1200, 2800, [&](TKolvexDC& dc) {
            dc.SelectPen(QPen(Qt::black, 0));
            dc.SelectBrush(QBrush(Qt::NoBrush));
            draw(dc);
        });
    };
    const TKRect extent = Element->ExtR;
    const qint32 column = Element->Basic()->BeginPX();
    ASSERT_LT(column + Element->TRCBSWide, extent.Right - 20);
    const qint32 dx = 100;
    const qint32 dy = 50;
    const QImage moved = image([&](TKolvexDC& dc) { Element->DrawFaks(dc, 0, dx, dy, 0, world); });
    const TKRect shifted = world.ConWRect(TKRect{extent.Left + dx, extent.Top + dy, extent.Right + dx, extent.Bottom + dy});
    EXPECT_EQ(DrawImage_fixture::InkBounds(moved),
              QRect(QPoint(shifted.Left, shifted.Top), QPoint(shifted.Right, shifted.Bottom)));
    const int middle = (shifted.Top + shifted.Bottom) / 2;
    EXPECT_EQ(DrawImage_fixture::InkColumns(moved, middle),
              (QList<int>{world.ConWX(column + dx), world.ConWX(column + dx + Element->TRCBSWide)}))
        << "half way down only the column";

    // A narrow extent: the column is kept inside it, 50 and 20 from its right edge.
    const TKRect wide = Element->ExtR;
    Element->ExtR.Right = column + 40;
    const QImage narrow = image([&](TKolvexDC& dc) { Element->DrawFaks(dc, 0, 0, 0, 0, world); });
    EXPECT_EQ(DrawImage_fixture::InkColumns(narrow, world.ConWY((wide.Top + wide.Bottom) / 2)),
              (QList<int>{world.ConWX(column - 10), world.ConWX(column + 20)}));
    Element->ExtR = wide;

    // A dragged corner and the table form: the base's rectangle, no column inside.
    const QImage corner = image([&](TKolvexDC& dc) { Element->DrawFaks(dc, 0, 30, 40, 4, world); });
    EXPECT_EQ(DrawImage_fixture::InkColumns(corner, middle).size(), 2u);
    EXPECT_EQ(DrawImage_fixture::InkColumns(corner, middle).first(), world.ConWX(extent.Left));
    Log().LogGraphic()->SetDrawType(dlogdt_table);
    const QImage table = image([&](TKolvexDC& dc) { Element->DrawFaks(dc, 0, dx, dy, 0, world); });
    EXPECT_EQ(DrawImage_fixture::InkColumns(table, middle), (QList<int>{shifted.Left, shifted.Right}));
}

// The position point of the column form is the column's top centre; PosPoint2XY turns it back,
// and the position outline is the moving feedback at the record's points.
TEST_F(DrawLogTextsTest, PositionPointIsTheColumnsTopCentre)
{
    ThreeLayers({});
    TKClass_GraphicPage* page = GraphicDocumentPageOf(Element);
    ASSERT_NE(page, nullptr);
    const TKClass_GraphicBasic& basic = *Element->Basic();
    TKL_ObjPKoord& record = page->ObjPosPoint;
    Element->SetPosPoint(1, 0, 0, 0);
    const qint32 x = basic.XPos() + basic.BasePX() + Element->TRCBSWide / 2;
    const qint32 y = basic.YPos() + basic.BasePY();
    EXPECT_EQ(record.ObjPointX1, x);
    EXPECT_EQ(record.ObjPointY1, y);
    EXPECT_DOUBLE_EQ(record.ObjPointWX1, page->GetWX(x));
    EXPECT_DOUBLE_EQ(record.ObjPointWY1, page->GetWY(y));
    qint32 ax = 0;
    qint32 ay = 0;
    Element->PosPoint2XY(x, y, ax, ay);
    EXPECT_EQ(ax, basic.XPos());
    EXPECT_EQ(ay, basic.YPos());

    // The outline at the new point: the element's figure with its top left at the point
    // converted back.
    record.NewPointX1 = 600 + basic.BasePX() + Element->TRCBSWide / 2;
    record.NewPointY1 = 300 + basic.BasePY();
    record.NewPointX2 = 500;
    record.NewPointY2 = 700;
    record.ChangeStatus = 0;
    const TWO_System world = TWO_System::CreatePage(2100, 2970);
    const QImage outline = DrawImage_fixture::Drawn(1200, 1100, [&](TKolvexDC& dc) {
        dc.SelectPen(QPen(Qt::black, 0));
        dc.SelectBrush(QBrush(Qt::NoBrush));
        Element->DrawPositionFaks(dc, world);
    });
    const TKRect expected = world.ConWRect(TKRect{600, 300, 1100, 1000});
    EXPECT_EQ(DrawImage_fixture::InkBounds(outline),
              QRect(QPoint(expected.Left, expected.Top), QPoint(expected.Right, expected.Bottom)));

    // The table form keeps the base's point.
    Log().LogGraphic()->SetDrawType(dlogdt_table);
    Element->SetPosPoint(1, 0, 0, 0);
    EXPECT_EQ(record.ObjPointX1, basic.XPos());
    EXPECT_EQ(record.ObjPointY1, basic.YPos());
    Element->PosPoint2XY(700, 800, ax, ay);
    EXPECT_EQ(ax, 700);
    EXPECT_EQ(ay, 800);
}

TEST_F(DrawLogTextsTest, SwitchingTheDrawTypeKeepsTheColumnStartAndTheRightEdge)
{
    ThreeLayers({});
    TKClass_GraphicBasic& basic = *Element->Basic();
    const qint32 columnBase = basic.BasePX();
    ASSERT_GT(columnBase, 50);
    const qint32 start = basic.BeginPX();
    const qint32 right = basic.XPos() + basic.XWide();
    Log().LogGraphic()->SetDrawType(dlogdt_table);
    Element->SwitchDrawType();
    EXPECT_EQ(basic.BasePX(), 50);
    EXPECT_EQ(basic.BeginPX(), start);
    EXPECT_EQ(basic.XPos() + basic.XWide(), right);
    EXPECT_EQ(basic.XPos(), start - 50);
    Log().LogGraphic()->SetDrawType(dlogdt_Borhole);
    Element->SwitchDrawType();
    EXPECT_EQ(basic.BasePX(), columnBase);
    EXPECT_EQ(basic.BeginPX(), start);
    EXPECT_EQ(basic.XPos() + basic.XWide(), right);
}

// The parameters a layer-text macro may use: the fields and layer variables of the data source,
// the head tables for a picture log, nothing without a frame object.
TEST_F(DrawLogTextsTest, MacroParametersComeFromTheDataSource)
{
    ThreeLayers({});
    const auto captions = [this](QString& hint) {
        TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
        EXPECT_TRUE(Element->BuildParameterTree(Log().LogText()->LogTextMacro(), 2, tree.get(), hint));
        QStringList out;
        for (TKClass_KolvexTreeNode* node = tree->RootNode(); node; node = node->GetNext())
            out << node->Text();
        return out;
    };
    QString hint;
    QStringList nodes = captions(hint);
    EXPECT_EQ(hint, u"This list contains no values, when the current graphic element is not linked to an object."_s);
    ASSERT_FALSE(nodes.isEmpty());
    EXPECT_TRUE(nodes.first().endsWith(u"[LAYERS]"_s)) << nodes.join(u" | "_s).toStdString();
    EXPECT_EQ(nodes.filter(u"[SOIL]"_s).size(), 1) << nodes.join(u" | "_s).toStdString();
    EXPECT_EQ(nodes.filter(u"[CALCPARS]"_s).size(), 1) << "the layer variables";
    EXPECT_TRUE(nodes.filter(u"[SHORTNAME]"_s).isEmpty());

    // A picture log offers the head tables.
    Log().LogDataSource()->SetDataSource(u">DOC"_s);
    nodes = captions(hint);
    EXPECT_EQ(nodes.filter(u"[SHORTNAME]"_s).size(), 1) << nodes.join(u" | "_s).toStdString();
    EXPECT_TRUE(nodes.filter(u"[SOIL]"_s).isEmpty());

    Frame->FrameObject = nullptr;
    EXPECT_TRUE(captions(hint).isEmpty());
    EXPECT_TRUE(Element->GetBoreholeVersionName().isEmpty());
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

// ---- Control images (96 dpi, antialiasing off) ----

class DrawLogImageTest : public DrawLogTextsTest {
protected:
    // The whole log drawn for the printer onto an image of the page at 96 dpi.
    QImage DrawPage()
    {
        const TWO_System world = Element->CalculationPageWorld();
        return DrawImage_fixture::Drawn(2100 * 96 / 254 + 1, 2970 * 96 / 254 + 1, [&](TKolvexDC& dc) {
            TKL_DrawOptions options;
            InitDrawOptions(1, options);
            options.OutDest = KLDT_Printer;
            Element->DrawToDevice(&dc, nullptr, options, world);
        });
    }
    // The ink of the image within the columns [Left, Right] (pixels).
    static QRect InkBetween(const QImage& Image, int Left, int Right, int Top = 0, int Bottom = -1)
    {
        QRect bounds;
        const int last = Bottom < 0 ? Image.height() - 1 : Bottom;
        for (int y = std::max(0, Top); y <= last; ++y)
            for (int x = std::max(0, Left); x <= std::min(Right, Image.width() - 1); ++x)
                if (Image.pixel(x, y) != DrawImage_fixture::kWhite)
                    bounds |= QRect(x, y, 1, 1);
        return bounds;
    }
};

// Mode 2: each layer text centred on its layer right of the column, the depth texts left of it
// at the boundaries, both joined to the column by leaders.
TEST_F(DrawLogImageTest, GraphicalLogWithDepthAndLayerTextsInMode2)
{
    ThreeLayers({u"sand"_s, u"gravel"_s, u"clay"_s});
    Element->TRCTNach = 2;
    Element->TextAlignTC = 2;
    ASSERT_TRUE(Element->CalcOK);
    const TWO_System world = Element->CalculationPageWorld();
    const QImage image = DrawPage();
    const qint32 xr = Element->Basic()->XPos() + Element->InnerRight;
    const qint32 begin = Element->Basic()->BeginPX();
    const qint32 top = Top();

    // The column itself.
    const QRect column = InkBetween(image, world.ConWX(begin), world.ConWX(xr));
    ASSERT_FALSE(column.isEmpty());
    EXPECT_NEAR(column.top(), world.ConWY(top), 1);
    EXPECT_NEAR(column.bottom(), world.ConWY(top + 400), 1);

    // Layer texts start at XR + 70 and stay within the text area.
    const int textLeft = world.ConWX(xr + TKClass_DrawLog::LayerTextX);
    const QRect texts = InkBetween(image, textLeft - 1, image.width() - 1);
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_NEAR(texts.left(), textLeft, 2);
    EXPECT_LE(texts.right(), world.ConWX(xr + TKClass_DrawLog::LayerTextX + Element->WideForText()) + 1);
    // Centred on its layer (1 to 2.5 m): the middle text's ink has its centre near the layer's.
    const QRect gravel = InkBetween(image, textLeft, image.width() - 1, world.ConWY(top + 100) + 1,
                                    world.ConWY(top + 250) - 1);
    ASSERT_FALSE(gravel.isEmpty());
    EXPECT_NEAR(gravel.center().y(), world.ConWY(top + 175), 3);
    // The leaders run between the column and the texts.
    EXPECT_FALSE(InkBetween(image, world.ConWX(xr + 20), world.ConWX(xr + 40)).isEmpty());

    // Depth texts end at BeginPX - 50, their leaders between them and the column.
    const int depthRight = world.ConWX(begin - TKClass_DrawLog::DepthTextX);
    const QRect depths = InkBetween(image, 0, depthRight - 1);
    ASSERT_FALSE(depths.isEmpty());
    EXPECT_NEAR(depths.right(), depthRight, 2);
    EXPECT_GE(depths.left(), world.ConWX(Element->Basic()->XPos()) - 1);
    EXPECT_FALSE(InkBetween(image, world.ConWX(begin - 25), world.ConWX(begin - 15)).isEmpty());
    // One depth text per boundary below the top: 1.00 and 2.50 inside, 4.00 at the end.
    const QRect middleDepth = InkBetween(image, 0, depthRight - 1, world.ConWY(top + 100) - 12, world.ConWY(top + 100) + 12);
    EXPECT_FALSE(middleDepth.isEmpty()) << "the depth at 1 m";
}

// The table form with rounded frames: each text in a frame whose corners are cut, where the
// plain rectangle's are not.
TEST_F(DrawLogImageTest, TableLogWithRoundedFrames)
{
    ThreeLayers({u"sand"_s, u"gravel"_s, u"clay"_s});
    Log().LogGraphic()->SetDrawType(dlogdt_table);
    TKClass_LogTable* table = Log().LogGraphic()->LogTable();
    table->SignOutLine()->OutLine()->SetStyle(1);
    Calculate();
    SetTexts({u"sand"_s, u"gravel"_s, u"clay"_s});
    Element->TextAlignTC = 1;
    ASSERT_TRUE(Element->CalcOK);
    const TWO_System world = Element->CalculationPageWorld();
    const int left = world.ConWX(Element->Basic()->XPos());
    const int right = world.ConWX(Element->Basic()->XPos() + Element->Basic()->XWide());
    // The rows where the ink's leftmost column is inked: one run per frame side.
    const auto frames = [&](const QImage& image, QRect& ink) {
        ink = InkBetween(image, left, right);
        QList<QPair<int, int>> runs;
        for (int y = ink.top(); y <= ink.bottom(); ++y) {
            if (image.pixel(ink.left(), y) == DrawImage_fixture::kWhite)
                continue;
            if (!runs.isEmpty() && runs.last().second == y - 1)
                runs.last().second = y;
            else
                runs.append({y, y});
        }
        return runs;
    };
    table->SetTableType(dlogtt_rectangle);
    const QImage square = DrawPage();
    QRect squareInk;
    const QList<QPair<int, int>> squareRuns = frames(square, squareInk);
    table->SetTableType(dlogtt_roundrectangle);
    const QImage round = DrawPage();
    QRect roundInk;
    const QList<QPair<int, int>> roundRuns = frames(round, roundInk);

    ASSERT_EQ(squareRuns.size(), 3) << "three framed texts";
    ASSERT_EQ(roundRuns.size(), 3);
    EXPECT_EQ(roundInk, squareInk) << "the same frames";
    EXPECT_GE(squareInk.left(), world.ConWX(Element->Basic()->XPos() + TKClass_DrawLog::TableTextX) - 5);
    for (int i = 0; i < 3; ++i) {
        // The rectangle's side runs from its top corner, the rounded one's starts lower.
        EXPECT_LT(squareRuns[i].first, roundRuns[i].first) << i;
        EXPECT_GT(squareRuns[i].second, roundRuns[i].second) << i;
        EXPECT_EQ(square.pixel(squareInk.left(), squareRuns[i].first), DrawImage_fixture::kBlack) << i;
        EXPECT_EQ(round.pixel(roundInk.left(), squareRuns[i].first), DrawImage_fixture::kWhite) << "a cut corner";
    }
}

} // namespace
} // namespace TK_DrawLog_Texts_test
