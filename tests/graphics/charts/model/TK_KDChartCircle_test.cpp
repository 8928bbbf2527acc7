/*
 * Checks the circle chart by drawing it into an export group and comparing the elements that
 * arrive there as short text lines. The fixture sets up one chart with four segments and a linear
 * axis from 0 to 10, on a circle of radius 100 around (200, 200), so expected coordinates can be
 * worked out by hand. DrawCircleTemplate supplies the rim and the spokes; IntDrawCircleChart adds
 * a second group of the same name with value circles, labels and spokes, and a series group when
 * it is given series. Figures, SubGroup and Starting turn the result into lists whose order is the
 * drawing order.
 */
#include "graphics/charts/model/TK_KDChartCircle.h"

#include "core/collections/TStringList.h"
#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "graphics/charts/TK_KDChartLineConnection.h"
#include "graphics/charts/TK_KDChartParameter.h"
#include "graphics/charts/TK_KDChartPointLabel.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/charts/model/TK_KDChart.h"
#include "graphics/charts/model/TK_KDChartParams.h"
#include "graphics/charts/model/TK_KDChartTemplate.h"
#include "graphics/document/KolvexDrawOptions.h"
#include "graphics/document/TK_DataSeqSymbol.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/primitives/TK_AngleParam.h"
#include "graphics/primitives/TK_Axis.h"
#include "graphics/primitives/TK_ColorPalette.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SegmentDef.h"
#include "graphics/primitives/World.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/graphics/charts/GraphicsCharts_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_KDChartCircle_test {
namespace {

// What reached an export group, one line per element: "C x y r", "L x1 y1 x2 y2", "P n x1 y1 ...",
// "T text", "G name" for a nested group.
QStringList Figures(const TKClass_GrfExpGroup& Group)
{
    // A group may have no element list; the loop condition covers that, and the result is then
    // empty. Elements of a type not tested for below leave no line.
    QStringList figures;
    const TKClass_GrfExpElements* elements = Group.Elements();
    for (qsizetype i = 0; elements && i < elements->Count(); ++i) {
        TK_Kolvex* item = elements->CollectionItemClass(i);
        if (const auto* group = dynamic_cast<const TKClass_GrfExpGroup*>(item)) {
            figures << u"G "_s + group->GrfExpBaseInfo()->Name();
        } else if (const auto* text = dynamic_cast<const TKClass_GrfExpText*>(item)) {
            figures << u"T "_s + text->Text();
        } else if (const auto* outline = dynamic_cast<const TKClass_GrfExpOutLine*>(item)) {
            const TKClass_GrfExpPoints* points = outline->GrfExpBaseInfo()->Points();
            QStringList values;
            for (qsizetype v = 0; v < points->Count() * 2 + 1; ++v)
                values << QString::number(points->Value(v));
            const bool circle = outline->OutLineType() == exolt_circle;
            // Count() counts single coordinates here, not pairs: a line has 4 and a connection
            // through three points has 6, so more than 4 makes a "P". A circle takes exactly three
            // values, the centre and the radius that follows it.
            const qsizetype used = circle ? 3 : points->Count();
            const QString kind = circle ? u"C"_s : points->Count() > 4 ? u"P"_s : u"L"_s;
            figures << kind + u' ' + values.mid(0, used).join(u' ');
        }
    }
    return figures;
}

// Looks at direct children and returns the first match, or null. With two groups of the same name
// the second has to be fetched by its index.
const TKClass_GrfExpGroup* SubGroup(const TKClass_GrfExpGroup& Group, const QString& Name)
{
    const TKClass_GrfExpElements* elements = Group.Elements();
    for (qsizetype i = 0; elements && i < elements->Count(); ++i) {
        const auto* group = dynamic_cast<const TKClass_GrfExpGroup*>(elements->CollectionItemClass(i));
        if (group && group->GrfExpBaseInfo()->Name() == Name)
            return group;
    }
    return nullptr;
}

// Keeps the order of the input, so comparing the result with a list also checks the order of
// drawing within one kind.
QStringList Starting(const QStringList& Figures, QChar Kind)
{
    QStringList result;
    for (const QString& figure : Figures)
        if (figure.startsWith(Kind))
            result << figure;
    return result;
}

class KDChartCircleTest : public GraphicsChartsFixture {
protected:
    void SetUp() override
    {
        GraphicsChartsFixture::SetUp();
        // Texts are drawn inside a graphic document only.
        Document = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        // The parameters are created as a child of the document, so the document has to exist
        // first and has to outlive them.
        Params = TK_Kolvex::CreateChild<TKClass_KDChartParams>(Document.get());
        Params->KDChart()->SetChartType(kdtCircle);
        Chart = Params->KDChart()->CircleChart();
        ASSERT_TRUE(Chart);
        // The tests change labels through the chart's template, so it has to be the same object
        // that the parameters hold.
        ASSERT_EQ(Chart->ChartTemplate(), Params->ChartTemplate());
        Chart->AngleParam()->GetSegmentDef()->GetSimpleSegmentDef()->SetSegmentCount(4);
        Axis = Chart->KDChartAxisCircle()->AxisParams();
        // The fixed range makes radii easy to derive: on a linear axis from 0 to 10 the value 7.5
        // lies at 3/4 of the radius, which is 75 page units. One decimal gives the label "7.5".
        Axis->SetUserRange(true);
        Axis->SetUserVon(0);
        Axis->SetUserBis(10);
        Axis->SetDecimals(1);
        Axis->SetLogScale(false);
        Basic = TK_Kolvex::CreateRoot<TKClass_GraphicBasic>();
        Basic->SetLayer(3);
        Export = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
    }
    // Releases in the reverse order of creation: the parameters go before the document that is
    // their parent, and the base fixture is torn down last. Chart and Axis point into the
    // parameters and are not valid after that.
    void TearDown() override
    {
        Export.reset();
        Basic.reset();
        Params.reset();
        Document.reset();
        GraphicsChartsFixture::TearDown();
    }
    void DrawTemplate() { Chart->DrawCircleTemplate(nullptr, Export.get(), *Basic, Options, ChartWorld, PageWorld); }
    void DrawChart(const QList<TKDCircleChartSerie>& Series = {})
    {
        Chart->IntDrawCircleChart(nullptr, Export.get(), Series, *Basic, Options, ChartWorld, PageWorld);
    }

    TKOwned<TKClass_Graphic> Document;
    TKOwned<TKClass_KDChartParams> Params;
    // Borrowed from Params in SetUp; neither is released on its own.
    TKClass_KDChartCircle* Chart = nullptr;
    TKClass_ValueAxisParams* Axis = nullptr;
    TKOwned<TKClass_GraphicBasic> Basic;
    TKOwned<TKClass_GrfExpGroup> Export;
    TKL_DrawOptions Options;
    // The unit circle on 100..300 of the page: centre (200, 200), radius 100.
    TWO_System ChartWorld = TWO_System::Create(-1, -1, 1, 1, 100, 100, 300, 300, false, FitType::UnFit);
    TWO_System PageWorld = TWO_System::CreatePage(1000, 1000);
};

// Segment i points at i × 90 degrees, counted from the positive x axis towards positive y. The
// tolerance is needed because sine and cosine of these angles are not exactly 0 in floating point.
TEST_F(KDChartCircleTest, SpokesPointRightUpLeftAndDown)
{
    Chart->CalcSegmentPoints();
    const double expected[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    ASSERT_EQ(Chart->SegmentPoints()->Count(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(Chart->GetAngleSemgentPoint(i)->X(), expected[i][0], 1e-12) << i;
        EXPECT_NEAR(Chart->GetAngleSemgentPoint(i)->Y(), expected[i][1], 1e-12) << i;
    }
    // A new calculation has to drop the four old points, not keep them; an index without a point
    // then gives null.
    Chart->AngleParam()->GetSegmentDef()->GetSimpleSegmentDef()->SetSegmentCount(0);
    Chart->CalcSegmentPoints();
    EXPECT_EQ(Chart->SegmentPoints()->Count(), 0);
    EXPECT_EQ(Chart->GetAngleSemgentPoint(0), nullptr);
}

// The rim and the spokes go into a "ChartTemplate" group of the export group, on the element's
// layer.
TEST_F(KDChartCircleTest, TemplateDrawsRimAndSpokes)
{
    DrawTemplate();
    EXPECT_EQ(Figures(*Export), QStringList{u"G ChartTemplate"_s});
    const TKClass_GrfExpGroup* group = SubGroup(*Export, u"ChartTemplate"_s);
    ASSERT_TRUE(group);
    EXPECT_EQ(group->GrfExpBaseInfo()->Layer(), 3);
    // The rim comes first, then one line per segment from the centre to the rim. The second spoke,
    // (0, 1), ends at page y 300, so positive y adds to the page coordinate here.
    EXPECT_EQ(Figures(*group), (QStringList{u"C 200 200 100"_s, u"L 200 200 300 200"_s, u"L 200 200 200 300"_s,
                                            u"L 200 200 100 200"_s, u"L 200 200 200 100"_s}));
    // Outside chart parameters nothing is drawn.
    TKOwned<TKClass_KDChartCircle> alone = TK_Kolvex::CreateRoot<TKClass_KDChartCircle>();
    // This chart is a root object without chart parameters above it, so both draw calls have to
    // return without adding even an empty group.
    TKOwned<TKClass_GrfExpGroup> empty = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
    alone->DrawCircleTemplate(nullptr, empty.get(), *Basic, Options, ChartWorld, PageWorld);
    alone->IntDrawCircleChart(nullptr, empty.get(), {}, *Basic, Options, ChartWorld, PageWorld);
    EXPECT_TRUE(Figures(*empty).isEmpty());
}

// Circles by number: radii 3/4, 1/2 and 1/4, the outermost first, labelled with their values;
// by step: one circle per step inside the rim.
TEST_F(KDChartCircleTest, ValueCirclesByNumberAndByStep)
{
    // By number, n circles split the radius into n + 1 equal parts: 3 gives 2.5, 5 and 7.5. By
    // step, circles lie at the multiples strictly between 0 and 10: step 2 gives 8, 6, 4 and 2,
    // with radii 80 to 20. The texts begin with the two ends of the range, 10.0 and 0.0, and then
    // follow the circles from the outside in.
    const struct {
        const char* Name;
        bool UseAnzahlHaupt;
        quint8 AnzahlHaupt;
        double Step;
        QStringList Circles;
        QStringList Texts;
    } cases[] = {
        {"three by number", true, 3, 1, {u"C 200 200 75"_s, u"C 200 200 50"_s, u"C 200 200 25"_s},
         {u"T 10.0"_s, u"T 0.0"_s, u"T 7.5"_s, u"T 5.0"_s, u"T 2.5"_s}},
        {"step 2 of 10", false, 3, 2,
         {u"C 200 200 80"_s, u"C 200 200 60"_s, u"C 200 200 40"_s, u"C 200 200 20"_s},
         {u"T 10.0"_s, u"T 0.0"_s, u"T 8.0"_s, u"T 6.0"_s, u"T 4.0"_s, u"T 2.0"_s}},
        {"a step of 0 becomes 1 on the axis", false, 3, 0,
         {u"C 200 200 90"_s, u"C 200 200 80"_s, u"C 200 200 70"_s, u"C 200 200 60"_s, u"C 200 200 50"_s,
          u"C 200 200 40"_s, u"C 200 200 30"_s, u"C 200 200 20"_s, u"C 200 200 10"_s},
         {u"T 10.0"_s, u"T 0.0"_s, u"T 9.0"_s, u"T 8.0"_s, u"T 7.0"_s, u"T 6.0"_s, u"T 5.0"_s, u"T 4.0"_s,
          u"T 3.0"_s, u"T 2.0"_s, u"T 1.0"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh group per case, since drawing appends and the group counts below would otherwise
        // grow.
        Export = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
        Axis->SetUseAnzahlHaupt(c.UseAnzahlHaupt);
        Axis->SetAnzahlHaupt(c.AnzahlHaupt);
        Axis->SetStep(c.Step);
        DrawTemplate();
        DrawChart();
        EXPECT_EQ(Figures(*Export), (QStringList{u"G ChartTemplate"_s, u"G ChartTemplate"_s}))
            << "no series group without series";
        // Index 1 is the group of DrawChart. SubGroup would return the first one, from
        // DrawTemplate, which has the rim but no value circles.
        const TKClass_GrfExpGroup* group =
            dynamic_cast<const TKClass_GrfExpGroup*>(Export->Elements()->CollectionItemClass(1));
        ASSERT_TRUE(group);
        const QStringList figures = Figures(*group);
        EXPECT_EQ(Starting(figures, u'C'), c.Circles);
        EXPECT_EQ(Starting(figures, u'T'), c.Texts);
        EXPECT_EQ(Starting(figures, u'L').size(), 4) << "the spokes over the circles";
    }
    // The last case left the number at 3 with the axis set to go by step, and the radius is still
    // 1 / (3 + 1): this function goes by the number. The step of 1 would give 0.1.
    EXPECT_DOUBLE_EQ(Chart->GetCircleRadius(1), 0.25);
    // Without labels no text.
    Export = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
    Chart->ChartTemplate()->Labels()->SetDoDraw(false);
    DrawChart();
    EXPECT_TRUE(Starting(Figures(*SubGroup(*Export, u"ChartTemplate"_s)), u'T').isEmpty());
}

// Points outside -1..1 in x are neither drawn nor connected; a labelled point gets its tick
// line and text, one without text none.
TEST_F(KDChartCircleTest, SeriesPointsLabelsAndConnection)
{
    TKOwned<TKClass_Table> pictures = TK_Kolvex::CreateRoot<TKClass_Table>();
    // The second point has x = 1.2 and drops out, so the connection runs straight from the first
    // to the third. The third has an empty text: it is connected but gets no label.
    const struct {
        const char* X;
        const char* Y;
        const char* Label;
    } points[] = {{"0.5", "0", "A"}, {"1.2", "0", "outside"}, {"-0.5", "0.5", ""}, {"0", "-1", "B"}};
    for (const auto& p : points) {
        TKClass_Record* record = pictures->AppendRecord();
        record->SetValue(0, QString::fromLatin1(p.X));
        record->SetValue(1, QString::fromLatin1(p.Y));
        record->SetValue(2, QString::fromLatin1(p.Label));
    }
    TKOwned<TKClass_DataSeqSymbol> symbol = TK_Kolvex::CreateRoot<TKClass_DataSeqSymbol>();
    TKOwned<TKClass_KDChartPointLabel> label = TK_Kolvex::CreateRoot<TKClass_KDChartPointLabel>();
    label->SetDrawLabel(true);
    label->TickLine()->SetTickLength(10);
    label->TickLine()->Line()->SetStyle(1);
    TKOwned<TKClass_KDChartLineConnection> connection = TK_Kolvex::CreateRoot<TKClass_KDChartLineConnection>();
    connection->SetDrawConnection(true);
    connection->Line()->SetStyle(1);
    // The expected tick lines are derived from the symbol's own size, so a changed default does
    // not break them. One half serves both directions, which is why width and height must be
    // equal.
    const qint32 half = symbol->XWide() / 2;
    ASSERT_EQ(symbol->XWide(), symbol->YWide());

    // The series entry holds plain pointers; the table, symbol, label and connection stay owned by
    // this test and have to live through the call.
    DrawChart({TKDCircleChartSerie{pictures.get(), symbol.get(), label.get(), connection.get()}});
    EXPECT_EQ(Figures(*Export), (QStringList{u"G ChartTemplate"_s, u"G ChartSeries"_s}));
    const TKClass_GrfExpGroup* series = SubGroup(*Export, u"ChartSeries"_s);
    ASSERT_TRUE(series);
    // x mirrored: X = 200 - x × 100, Y = 200 - 100 × y.
    const auto tick = [&](qint32 X, qint32 Y) {
        // The tick starts 5 units outside the symbol's upper right corner and runs 10 units, the
        // tick length, in both directions. With a half width of h, the point (150, 200) gives (155
        // + h, 195 - h) to (165 + h, 185 - h).
        const qint32 lx = X + half + 5;
        const qint32 ly = Y - half - 5;
        return u"L %1 %2 %3 %4"_s.arg(lx).arg(ly).arg(lx + 10).arg(ly - 10);
    };
    // Tick and text come point by point, and the connection follows after the last label. Unlike
    // the spokes, positive y moves up the page here: (0, -1) lands at y 300.
    EXPECT_EQ(Figures(*series), (QStringList{tick(150, 200), u"T A"_s, tick(200, 300), u"T B"_s,
                                             u"P 150 200 250 150 200 300"_s}));

    // Without the connection and the labels only the symbols remain (none of a library that is
    // not loaded).
    Export = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
    connection->SetDrawConnection(false);
    label->SetDrawLabel(false);
    DrawChart({TKDCircleChartSerie{pictures.get(), symbol.get(), label.get(), connection.get()}});
    // The series group itself is still created; it just has no elements.
    EXPECT_TRUE(Figures(*SubGroup(*Export, u"ChartSeries"_s)).isEmpty());
}

TEST_F(KDChartCircleTest, DefaultsDataTypesAndRoundTrip)
{
    EXPECT_EQ(Chart->UserClassName(), u"Circle diagramm"_s);
    EXPECT_EQ(Chart->HelpClassID(), 8637);
    TKClass_KDChartAxisCircle* axis = Chart->KDChartAxisCircle();
    EXPECT_EQ(axis->UserClassName(), u"Radius"_s);
    EXPECT_EQ(axis->ClassChangeMsg(), 203);
    EXPECT_EQ(axis->HelpClassID(), -1);
    EXPECT_EQ(axis->AxisParams()->SortID, 1);
    EXPECT_TRUE(axis->ChartParameter()->IsCircle());
    TKOwned<TKClass_ValueAxisParams> charts = TK_Kolvex::CreateRoot<TKClass_ValueAxisParams>();
    // Gives the reference for the axis defaults. The comparison uses a fresh chart because SetUp
    // has already changed the axis of the shared one.
    charts->PrepareForCharts();
    TKOwned<TKClass_KDChartCircle> fresh = TK_Kolvex::CreateRoot<TKClass_KDChartCircle>();
    EXPECT_TRUE(fresh->KDChartAxisCircle()->AxisParams()->Compare_ClassIdenticalWith(charts.get()));

    // Three fields from two data types: CHE occurs in both formulas but is listed once, so the
    // count is 2. "OLD" is put in beforehand to show that the list is emptied before it is filled.
    axis->ChartParameter()->SetFormula(u"$CHE:NO3$"_s);
    Chart->AngleParam()->SetFormula(u"$GEO:DIR$ + $CHE:X$"_s);
    TStringList types;
    types.Add(u"OLD"_s);
    Chart->GetUsedDatTypes(types);
    EXPECT_EQ(types.Count(), 2);
    EXPECT_EQ(types.IndexOf(u"OLD"_s), -1);

    // The loaded object is owned by the variable again, and loaded just points to it. The single
    // values are checked as well, so the test does not rest on the comparison function alone.
    TKOwned<TK_Kolvex> again = RoundTrip(*Chart);
    EXPECT_TRUE(again->Compare_ClassIdenticalWith(Chart));
    auto* loaded = ObjectAs<TKClass_KDChartCircle>(again.get());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->KDChartAxisCircle()->ChartParameter()->Formula(), u"$CHE:NO3$"_s);
    EXPECT_DOUBLE_EQ(loaded->KDChartAxisCircle()->AxisParams()->UserBis(), 10);
}

} // namespace
} // namespace TK_KDChartCircle_test
