/*
 * Checks how the design of a chart assigns data points to areas and what it derives from them: a
 * data sequence with one value per depth, and colours for the pictures of a legend. Each test adds
 * polylines with a formula and a colour, fills the point table of one serie, and runs
 * CalculateDataSequence or CalculateLegend. In the point records, columns 0 and 1 hold the
 * normalised position that selects the area, column 3 the depth, and columns 4 and 5 the x and y
 * values the formulas refer to. Both calculations build the area regions themselves and free them
 * again.
 */
#include "graphics/charts/model/TK_KDChartDesign.h"

#include "core/util/FormatSettings.h"
#include "core/util/KolvexInteraction.h"
#include "graphics/charts/TK_UserText.h"
#include "graphics/charts/model/TK_KDChartSerie.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_SingleSymbol.h"
#include "graphics/primitives/TK_UserPolyLine.h"
#include "projects/SV_GraphicPics.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/core/model/TK_KolvexPresentation_fixture.h"
#include "tests/graphics/charts/model/KDChartModel_fixture.h"

#include <map>

using namespace Qt::StringLiterals;

namespace TK_KDChartDesign_test {
namespace {

// Red is in the lowest byte and blue in the third, so kBlue is 255 × 65536 = 16711680 in decimal.
constexpr qint32 kRed = 0x0000FF;
constexpr qint32 kBlue = 0xFF0000;

class KDChartDesignTest : public KDChartModelFixture {
protected:
    void SetUp() override
    {
        KDChartModelFixture::SetUp();
        Params = NewParams(kdtXY);
        // The serie belongs to Params; this pointer ends with Params.reset() in TearDown.
        Serie = Params->DrawSeries()->Series()->AddSerie();
    }
    void TearDown() override
    {
        Params.reset();
        KDChartModelFixture::TearDown();
    }

    TKClass_KDChartDesign* Design() const { return Params->ChartDesign(); }
    // An empty point list makes a polyline that catches each point outside the regions, which lets
    // a test look at formulas without caring about positions.
    TKClass_UserPolyLine* Area(std::initializer_list<std::pair<double, double>> Points, const QString& Formula,
                               qint32 Color)
    {
        TKClass_UserPolyLine* area = AddArea(*Params, Points);
        area->SetFormula(Formula);
        area->SetDecimals(0);
        area->SignOutLine()->SetSolidSingleColor(Color);
        return area;
    }
    // The derived data sequence: column 3 and column 4 of every output record, in output order.
    std::vector<std::pair<QString, QString>> DataSequence()
    {
        // A new output table for each call, so results of an earlier calculation cannot mix in.
        const TKOwned<TKClass_Table> output = TK_Kolvex::CreateRoot<TKClass_Table>();
        Design()->CalculateDataSequence(*Serie, *output);
        std::vector<std::pair<QString, QString>> rows;
        for (qsizetype i = 0; i < output->GetRecordCount(); ++i)
            rows.emplace_back(output->GetRecord(i)->GetValue(3), output->GetRecord(i)->GetValue(4));
        return rows;
    }
    // Pictures of a data-sequence element at the bottom depths, white.
    static TSVO_DataSeqPics Pictures(std::initializer_list<double> Depths)
    {
        // Each picture starts where the one before it ended, so the depths have to ascend: 1.5 and
        // 2.5 give 0 to 1.5 and 1.5 to 2.5.
        TSVO_DataSeqPics pictures;
        double top = 0;
        for (const double depth : Depths) {
            pictures.Insert(TSVO_DataSeqPic::Create(top, depth, 1, true, QString(), 0));
            top = depth;
        }
        return pictures;
    }
    static std::map<double, quint32> ColorsByDepth(const TSVO_DataSeqPics& Pictures)
    {
        // Keyed by the exact bottom depth, so a lookup needs the same double that went into
        // Pictures. Of two pictures with an equal depth the later one would win.
        std::map<double, quint32> colors;
        for (const TSVO_DataSeqPic& picture : Pictures)
            colors[picture.LG] = picture.PicColor;
        return colors;
    }

    TKOwned<TKClass_KDChartParams> Params;
    TKClass_KDChartSerie* Serie = nullptr;
};

TEST_F(KDChartDesignTest, NewDesignDrawsEverythingAndHoldsEmptyCollections)
{
    const TKOwned<TKClass_KDChartDesign> design = TK_Kolvex::CreateRoot<TKClass_KDChartDesign>();
    EXPECT_TRUE(design->DrawPolys());
    EXPECT_TRUE(design->DrawTexts());
    EXPECT_TRUE(design->DrawSymbols());
    const struct {
        const TK_Kolvex* Collection;
        qint32 Sort;
        qint32 Help;
        TK_KolvexClass Items;
    } rows[] = {
        {design->UserPolyLines(), 1, 1678, TK_KolvexClass::Of<TKClass_UserPolyLine>()},
        {design->UserTexts(), 2, 1679, TK_KolvexClass::Of<TKClass_UserText>()},
        {design->UserSymbols(), 3, 5780, TK_KolvexClass::Of<TKClass_UserSymbol>()},
    };
    // The three collections share their options and differ in item class, sort position and help
    // number.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Sort);
        ASSERT_NE(row.Collection, nullptr);
        EXPECT_EQ(row.Collection->Count(), 0);
        EXPECT_EQ(row.Collection->SortID, row.Sort);
        EXPECT_EQ(row.Collection->HelpClassID(), row.Help);
        TCollectionOptions options;
        row.Collection->GetCollectionClassInfo(options);
        EXPECT_EQ(options.CollectionClass, row.Items);
        EXPECT_EQ(options.CollectionFrameOption, TCollectionFrameOptions(tcfb_allbuttons));
        EXPECT_EQ(options.PropsMsg, 201);
        EXPECT_EQ(options.HintRes, 3256);
        EXPECT_EQ(options.MinItemCount, 0);
    }
    EXPECT_EQ(design->HelpClassID(), 1673);

    TKClass_UserSymbol* symbol = design->UserSymbols()->AddSymbol();
    for (const double value : {symbol->RXPos(), symbol->RYPos(), symbol->RXWide(), symbol->RYWide()})
        EXPECT_EQ(value, 0.5);
    EXPECT_FALSE(symbol->AbsoluteCoords());
    EXPECT_FALSE(symbol->ClipSymbol());
    EXPECT_EQ(symbol->HelpClassID(), 5782);
    EXPECT_EQ(symbol->Symbol()->SymbolDefs()->HelpClassID(), 5784);
    EXPECT_EQ(symbol->Symbol()->SignOutLine()->HelpClassID(), 5786);
    RecordingTreeViewHandler handler;
    // The handler has to be set before the tree is built, because it records the nodes as they are
    // added.
    symbol->SetTreeViewUI_Handler(&handler);
    symbol->TreeViewUI_AddRootClassTree();
    // The symbol reference and the symbol fill (with the fill's own children).
    EXPECT_EQ(handler.Shape(), u"Symbol(Symbol Fill / Color / Outline(Fill(Fill pattern Color / Transparency) Outline))"_s);
    // The handler is a local declared after the design and is destroyed before it; without this
    // call the symbol would keep a pointer to a dead handler.
    symbol->TreeViewUI_ClearConnection();
}

// The regions are odd-even polygons on the ×1000 grid: a point on a left or top edge lies inside,
// one on a right or bottom edge outside; the test has a resolution of a thousandth.
TEST_F(KDChartDesignTest, PointsOnEdgesAndVerticesOfASquareAndATriangle)
{
    // On the grid this square covers 200 up to, but not including, 600 in both directions.
    Area({{0.2, 0.2}, {0.6, 0.2}, {0.6, 0.6}, {0.2, 0.6}}, u"square = 1"_s, kRed);
    // The long side runs from (900, 100) to (700, 300), where x + y = 1000. The point (750, 150)
    // sums to 900 and is inside; (810, 200) sums to 1010 and is outside.
    Area({{0.7, 0.1}, {0.9, 0.1}, {0.7, 0.3}}, u"triangle = 2"_s, kBlue);
    // Positions are rounded before the test: 0.1996 becomes 200 and counts as the left edge,
    // 0.5996 becomes 600 and falls outside, 0.5994 becomes 599 and stays inside. The row with 1E30
    // is far beyond what an integer grid can hold and still has to end up outside.
    const struct {
        const char* Name;
        const char* X;
        const char* Y;
        const char* Area;
    } rows[] = {
        {"square inside", "0.4", "0.4", "1"},
        {"square left edge", "0.2", "0.4", "1"},
        {"square top edge", "0.4", "0.2", "1"},
        {"square top-left vertex", "0.2", "0.2", "1"},
        {"square right edge", "0.6", "0.4", ""},
        {"square bottom edge", "0.4", "0.6", ""},
        {"square bottom-right vertex", "0.6", "0.6", ""},
        {"rounds onto the left edge", "0.1996", "0.4", "1"},
        {"rounds onto the right edge", "0.5996", "0.4", ""},
        {"a thousandth inside the right edge", "0.5994", "0.4", "1"},
        {"triangle inside", "0.75", "0.15", "2"},
        {"triangle left edge", "0.7", "0.2", "2"},
        {"triangle top-left vertex", "0.7", "0.1", "2"},
        {"triangle right vertex", "0.9", "0.1", ""},
        {"triangle bottom vertex", "0.7", "0.3", ""},
        {"beyond the hypotenuse", "0.81", "0.2", ""},
        {"far outside", "1E30", "-1E30", ""},
    };
    Serie->ClearPictures();
    for (qsizetype i = 0; i < qsizetype(std::size(rows)); ++i) {
        TKClass_Record* record = Serie->Pictures()->AppendRecord();
        record->SetValue(0, QString::fromUtf8(rows[i].X));
        record->SetValue(1, QString::fromUtf8(rows[i].Y));
        // The output is sorted by depth, so rising depths keep it in the order of the rows and let
        // the loop below compare by index.
        record->SetValue(3, QString::number(i + 1));
    }
    const auto output = DataSequence();
    ASSERT_EQ(output.size(), std::size(rows));
    for (qsizetype i = 0; i < qsizetype(std::size(rows)); ++i) {
        EXPECT_EQ(output[std::size_t(i)].first, QString::number(i + 1));
        EXPECT_EQ(output[std::size_t(i)].second, QString::fromUtf8(rows[i].Area)) << rows[i].Name;
    }
    // The calculation must not leave its regions behind on the polylines.
    for (qsizetype i = 0; i < Design()->UserPolyLines()->Count(); ++i)
        EXPECT_EQ(Design()->UserPolyLines()->Item(i)->PolyPoints()->PolyRegion1000(), nullptr) << "regions freed";
}

// With an area A and an empty polyline B after it, a point outside A takes B's colour and formula.
TEST_F(KDChartDesignTest, TheEmptyPolylineTakesEveryPointOutsideTheAreas)
{
    // The four polylines cover the four cases: a real region, two points that enclose nothing, the
    // first empty one and a second empty one. The first empty one has to win, so the value 4 must
    // not turn up.
    Area({{0, 0}, {0.5, 0}, {0.5, 0.5}, {0, 0.5}}, u"a = 1"_s, kRed);
    Area({{0.9, 0.9}, {1, 1}}, u"line = 3"_s, 0x00FF00);   // two points: no region
    Area({}, u"b = 2"_s, kBlue);
    Area({}, u"second empty = 4"_s, 0x808080);
    // The third point lies exactly on the line from (0.9, 0.9) to (1, 1).
    SetPoints(*Serie, {{u"0.25"_s, u"0.25"_s, {}, u"1.5"_s}, {u"0.75"_s, u"0.75"_s, {}, u"2.5"_s},
                       {u"0.95"_s, u"0.95"_s, {}, u"3.5"_s}});
    // Prepared by hand just to look at NullPoly, which is item 2, and freed again before the
    // calculations below prepare their own.
    Design()->UserPolyLines()->PrepareRegions1000();
    EXPECT_EQ(Design()->UserPolyLines()->NullPoly, Design()->UserPolyLines()->Item(2));
    Design()->UserPolyLines()->DeleteRegions1000();

    const auto output = DataSequence();
    ASSERT_EQ(output.size(), 3u);
    EXPECT_EQ(output[0].second, u"1"_s);
    EXPECT_EQ(output[1].second, u"2"_s);
    EXPECT_EQ(output[2].second, u"2"_s) << "on the two-point polyline, but it has no region";

    // The first three depths match the points; 4.5 has none and has to stay white.
    TSVO_DataSeqPics pictures = Pictures({1.5, 2.5, 3.5, 4.5});
    Design()->CalculateLegend(*Serie, pictures);
    const auto colors = ColorsByDepth(pictures);
    EXPECT_EQ(colors.at(1.5), quint32(kRed));
    EXPECT_EQ(colors.at(2.5), quint32(kBlue));
    EXPECT_EQ(colors.at(3.5), quint32(kBlue));
    EXPECT_EQ(colors.at(4.5), 0xFFFFFFu) << "no point at that depth";
}

TEST_F(KDChartDesignTest, ADesignWithOneTwoPointPolylineColoursNothing)
{
    // Two points give no region, yet the polyline is not empty either, so it does not become the
    // fallback for points outside.
    Area({{0, 0}, {1, 1}}, u"a = 1"_s, kRed);
    SetPoints(*Serie, {{u"0.5"_s, u"0.5"_s, {}, u"1"_s}, {u"0"_s, u"0"_s, {}, u"2"_s}});
    TSVO_DataSeqPics pictures = Pictures({1, 2});
    Design()->CalculateLegend(*Serie, pictures);
    for (const TSVO_DataSeqPic& picture : pictures)
        EXPECT_EQ(picture.PicColor, 0xFFFFFFu);
    const auto output = DataSequence();
    ASSERT_EQ(output.size(), 2u) << "every point gives a record, with its depth";
    EXPECT_EQ(output[0], std::make_pair(u"1"_s, QString()));
    EXPECT_EQ(output[1], std::make_pair(u"2"_s, QString()));

    // Without any polyline nothing at all is done.
    Design()->UserPolyLines()->FreeAll();
    // An empty collection differs from one whose polylines match nothing: here even the records
    // with the bare depth are missing.
    EXPECT_TRUE(DataSequence().empty());
}

TEST_F(KDChartDesignTest, AreaFormulasTakeTheNumbersOfThePointAndTheAreaColour)
{
    // The part after "=" is computed with the point's numbers put in: 3.5 × 2 = 7, 10 + (-4) = 6,
    // and 1,25 × 2 = 2.5. A value has to be a number by itself: if "2 + 3" were pasted in as text,
    // the formula would give 2 + 3 × 2 = 8 instead of nothing. A failing formula leaves the value
    // empty and raises no error.
    const struct {
        const char* Name;
        const char* Formula;
        quint8 Decimals;
        const char* X;
        const char* Y;
        const char* Value;
    } rows[] = {
        {"twice the x value", "name = $XVALUE$ * 2", 0, "3.5", "1", "7"},
        {"without a name and \"=\"", "$XVALUE$ * 2", 0, "3.5", "1", ""},
        {"nothing after \"=\"", "name =   ", 0, "3.5", "1", ""},
        {"the y value, any case, with decimals", "n = $yValue$ + 1", 2, "0", "2.25", "3.25"},
        {"a decimal comma is read as a number", "n = $XVALUE$ * 2", 1, "1,25", "0", "2.5"},
        {"a negative value", "n = 10 + $XVALUE$", 0, "-4", "0", "6"},
        {"a text that is no number writes nothing", "n = $XVALUE$ * 2", 0, "2 + 3", "0", ""},
        {"an empty x value writes nothing", "n = $XVALUE$", 0, "", "0", ""},
        {"an unused value need not be a number", "n = $YVALUE$", 0, "abc", "5", "5"},
        {"the Windows colour value in decimal", "n = $RGBCOLOR$", 0, "0", "0", "16711680"},
        {"a formula that does not compute", "n = 1 / 0", 0, "0", "0", ""},
        {"a formula that does not parse", "n = (2 *", 0, "0", "0", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // Without this the polylines would pile up, and the first empty one, with the formula of
        // the first row, would serve each later row.
        Design()->UserPolyLines()->FreeAll();
        Area({}, QString::fromUtf8(row.Formula), kBlue)->SetDecimals(row.Decimals);
        SetPoints(*Serie, {{u"0.5"_s, u"0.5"_s, {}, u"12.75"_s, QString::fromUtf8(row.X), QString::fromUtf8(row.Y)}});
        const auto output = DataSequence();
        ASSERT_EQ(output.size(), 1u);
        // The depth is written whatever becomes of the formula.
        EXPECT_EQ(output[0].first, u"12.75"_s);
        EXPECT_EQ(output[0].second, QString::fromUtf8(row.Value));
    }
}

// The values go into the formula with "." and come out with "." under a German locale too.
TEST_F(KDChartDesignTest, AreaFormulasIgnoreTheLocale)
{
    Area({}, u"v = $XVALUE$ + $YVALUE$"_s, kRed)->SetDecimals(2);
    // One value with a comma and one with a point: 1.5 + 0.25 = 1.75.
    SetPoints(*Serie, {{u"0"_s, u"0"_s, {}, u"1"_s, u"1,5"_s, u"0.25"_s}});
    InstallFormatSettings(FormatSettingsFromLocale(QLocale(QLocale::German, QLocale::Germany)));
    const auto output = DataSequence();
    // The settings are global. They are reset before the assertions because a failing ASSERT_EQ
    // leaves the test at once and would carry the German settings into later tests.
    ResetFormatSettings();
    ASSERT_EQ(output.size(), 1u);
    EXPECT_EQ(output[0].second, u"1.75"_s);
}

TEST_F(KDChartDesignTest, TheDataSequenceIsSortedByDepth)
{
    Area({}, u"v = $XVALUE$"_s, kRed);
    // Sorted as texts, "12" would come before "3", so the expected order proves a numeric
    // comparison. Each x value is ten times its depth, which shows that a value moves together
    // with its record.
    SetPoints(*Serie, {{u"0"_s, u"0"_s, {}, u"5"_s, u"50"_s}, {u"0"_s, u"0"_s, {}, u"0.5"_s, u"5"_s},
                       {u"0"_s, u"0"_s, {}, u"12"_s, u"120"_s}, {u"0"_s, u"0"_s, {}, u"3"_s, u"30"_s}});
    const auto output = DataSequence();
    const std::vector<std::pair<QString, QString>> expected = {
        {u"0.5"_s, u"5"_s}, {u"3"_s, u"30"_s}, {u"5"_s, u"50"_s}, {u"12"_s, u"120"_s}};
    EXPECT_EQ(output, expected);
}

// Depths are compared exactly: a picture whose bottom depth differs in the last place is not
// coloured.
TEST_F(KDChartDesignTest, LegendColoursPicturesOfExactlyEqualDepth)
{
    Area({}, u"v = 1"_s, kRed);
    // The points are listed with the deeper one first while the pictures ascend, so matching must
    // not depend on the order of the points.
    SetPoints(*Serie, {{u"0"_s, u"0"_s, {}, u"2.5"_s}, {u"0"_s, u"0"_s, {}, u"0.1"_s}});
    // The next double above 2.5, about 4.4E-16 away; any tolerance in the comparison would colour
    // this picture too.
    const double nextAfter = std::nextafter(2.5, 3.0);
    TSVO_DataSeqPics pictures = Pictures({0.1, 2.5, nextAfter});
    Design()->CalculateLegend(*Serie, pictures);
    const auto colors = ColorsByDepth(pictures);
    EXPECT_EQ(colors.at(0.1), quint32(kRed));
    EXPECT_EQ(colors.at(2.5), quint32(kRed));
    EXPECT_EQ(colors.at(nextAfter), 0xFFFFFFu);
}

// The progress window is stepped once per picture; cancelling stops at once, and the pictures
// coloured before keep their colour.
TEST_F(KDChartDesignTest, CancelledLegendStopsAtTheNextPicture)
{
    Area({}, u"v = 1"_s, kRed);
    SetPoints(*Serie, {{u"0"_s, u"0"_s, {}, u"1"_s}, {u"0"_s, u"0"_s, {}, u"2"_s}, {u"0"_s, u"0"_s, {}, u"3"_s}});
    // 0 means no cancelling: three steps, three coloured pictures. Cancelling at step 2 leaves one
    // coloured, because the step comes before the colouring: picture 1 is done, and picture 2 is
    // stopped before it gets its colour. Cancelling at step 1 leaves none.
    const struct {
        qint32 CancelAt;
        qint32 Steps;
        qint32 Coloured;
    } rows[] = {{0, 3, 3}, {2, 2, 1}, {1, 1, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.CancelAt);
        TKRecordingInteraction interaction;
        interaction.CancelAtStep = row.CancelAt;
        // Declared after the interaction it refers to, so the guard ends first at the close of
        // each pass.
        const TKInteractionGuard guard(interaction);
        // New white pictures for each row, since colours from the row before would otherwise be
        // counted again.
        TSVO_DataSeqPics pictures = Pictures({1, 2, 3});
        Design()->CalculateLegend(*Serie, pictures);
        EXPECT_EQ(interaction.Steps, row.Steps);
        qint32 coloured = 0;
        for (const TSVO_DataSeqPic& picture : pictures)
            coloured += picture.PicColor == quint32(kRed) ? 1 : 0;
        EXPECT_EQ(coloured, row.Coloured);
        EXPECT_EQ(pictures.Item(0).PicColor == quint32(kRed), row.Coloured > 0) << "in picture order";
        // The regions have to be freed on the cancelled path as well.
        EXPECT_EQ(Design()->UserPolyLines()->Item(0)->PolyPoints()->PolyRegion1000(), nullptr);
    }
}

} // namespace
} // namespace TK_KDChartDesign_test
