// The pie and bar charts of the chart element: the circle in the element, the record a page
// draws, the slices in order under the circle, the bars, and parameters of value 0.
#include "graphics/charts/element/TK_DrawKDChart_Single.h"

#include "graphics/charts/element/TK_DrawKDChart.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/charts/model/TK_KDChartParams.h"
#include "graphics/charts/model/TK_KDChartSchoeller.h"
#include "graphics/charts/model/TK_KDChartTemplate.h"
#include "graphics/charts/model/TK_KDSingleCharts.h"
#include "graphics/document/KolvexDrawOptions.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/graphics/charts/element/DrawKDChartFrame_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace TK_DrawKDChart_Single_test {
namespace {

TEST(SingleChartGeometryTest, ThePieIsCentredWithHalfTheSmallerSide)
{
    struct TRow {
        qint32 X, Y, Width, Height;
        TSingleChartPie Pie;
    };
    const TRow rows[] = {
        {0, 0, 800, 500, {400, 250, 250}},
        {100, 200, 801, 499, {500, 449, 249}},
        {50, 50, 300, 300, {200, 200, 150}},
        {0, 0, 1, 1, {0, 0, 0}},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Width);
        EXPECT_EQ(SingleChartPie(row.X, row.Y, row.Width, row.Height), row.Pie);
    }
}

TEST(SingleChartGeometryTest, APageDrawsItsRecordOrTheOnlyOne)
{
    struct TRow {
        qsizetype Records;
        qint32 Page;
        qsizetype Record;
    };
    const TRow rows[] = {
        {2, 1, 0}, {2, 2, 1}, {2, 3, -1}, {5, 3, 2}, {1, 1, 0}, {1, 3, 0}, {0, 1, -1}, {3, 0, -1},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Page);
        EXPECT_EQ(SingleChartRecordOfPage(row.Records, row.Page), row.Record);
    }
}

constexpr qint32 kRed = 0x0000FF;    // colour values with red in the low byte
constexpr qint32 kGreen = 0x00FF00;
constexpr qint32 kBlue = 0xFF0000;

class DrawKDChartSingleTest : public DrawKDChartFrameFixture {
protected:
    void SetUp() override
    {
        DrawKDChartFrameFixture::SetUp();
        // 800 × 500 at the page's corner: the circle of radius 250 about (400, 250).
        MakeChart(kdtSingleCharts, 0, 0, 800, 500);
        Single = Chart()->SingleCharts();
        Single->ChartTemplateSingleCharts()->SetBackGroundOpaque(false);
        Single->ChartTemplateSingleCharts()->Contour()->SetStyle(1);
        Single->ChartTemplateSingleCharts()->Contour()->SetColor(0);
        for (const qint32 color : {kRed, kGreen, kBlue})
            Single->SingleChartParams()->AddParam()->SignOutLine()->SetSolidSingleColor(color);
    }
    // A result record per row, field i the angle (or bar value) of parameter i.
    void Results(std::initializer_list<std::initializer_list<const char*>> Rows)
    {
        for (qsizetype i = Single->ResultTable()->GetRecordCount() - 1; i >= 0; --i)
            Single->ResultTable()->DeleteRecord(i);
        SetPoints(*Single->ResultTable(), Rows);
    }
    QList<TKChartPaintRecorder::TFigure> Painted(qint32 Page)
    {
        Document->Page()->ActiveGraphPage = Page;
        TKChartPaintRecorder device(2100, 2970);
        {
            TKolvexDC dc(&device);
            Element->IntDrawToDevice(&dc, nullptr, Options, PageWorld);
        }
        return device.Figures();
    }
    QStringList Exported(qint32 Page)
    {
        Document->Page()->ActiveGraphPage = Page;
        const TKOwned<TKClass_GrfExpGroup> group = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
        Element->IntDrawToDevice(nullptr, group.get(), Options, PageWorld);
        return ExportLines(*group);
    }
    static bool Near(const QPointF& Point, double X, double Y) { return std::hypot(Point.x() - X, Point.y() - Y) < 1.5; }

    TKClass_KDSingleCharts* Single = nullptr;
    TKL_DrawOptions Options;
    const TWO_System PageWorld = TWO_System::CreatePage(2100, 2970);
};

TEST_F(DrawKDChartSingleTest, SlicesInOrderUnderTheCircle)
{
    Single->SetChartType(kdpie);
    // 90 degrees red, none green, 270 degrees blue.
    Results({{"90", "0", "270"}});
    const QList<TKChartPaintRecorder::TFigure> figures = Painted(1);
    ASSERT_EQ(figures.size(), 3);
    // The red slice runs from the top of the circle counter-clockwise to its left point.
    const TKChartPaintRecorder::TFigure& red = figures[0];
    EXPECT_EQ(red.Brush, QColor(255, 0, 0));
    EXPECT_TRUE(Near(red.First, 400, 250)) << red.First.x() << " " << red.First.y();
    EXPECT_TRUE(Near(red.Second, 400, 0)) << red.Second.x() << " " << red.Second.y();
    EXPECT_TRUE(Near(red.Last, 150, 250)) << red.Last.x() << " " << red.Last.y();
    // The blue slice takes the rest, back to the top.
    const TKChartPaintRecorder::TFigure& blue = figures[1];
    EXPECT_EQ(blue.Brush, QColor(0, 0, 255));
    EXPECT_TRUE(Near(blue.Second, 150, 250));
    EXPECT_TRUE(Near(blue.Last, 400, 0));
    EXPECT_NEAR(blue.Box.left(), 150, 1.5);
    EXPECT_NEAR(blue.Box.bottom(), 500, 1.5);
    // Last the circle of the template, over the slices.
    const TKChartPaintRecorder::TFigure& circle = figures[2];
    EXPECT_NEAR(circle.Box.center().x(), 400.5, 1);
    EXPECT_NEAR(circle.Box.center().y(), 250.5, 1);
    EXPECT_NEAR(circle.Box.width(), 500, 3);
    EXPECT_NEAR(circle.Box.height(), 500, 3);

    // The circle goes to the export as an arc closing on itself at the square's corner.
    const QStringList exported = Exported(1);
    EXPECT_EQ(exported.last(), u"    O A 150 0 650 500 150 0 150 0"_s) << exported.join(u'\n').toStdString();
}

TEST_F(DrawKDChartSingleTest, APageDrawsItsOwnRecordOrTheOnlyOne)
{
    Single->SetChartType(kdpie);
    Results({{"360", "0", "0"}, {"0", "0", "360"}});
    const auto slices = [&](qint32 Page) {
        QList<QColor> colors;
        for (const TKChartPaintRecorder::TFigure& figure : Painted(Page))
            if (figure.Brush.isValid() && figure.Brush != QColor(0, 0, 0))
                colors << figure.Brush;
        return colors;
    };
    EXPECT_EQ(slices(1), QList<QColor>{QColor(255, 0, 0)});
    EXPECT_EQ(slices(2), QList<QColor>{QColor(0, 0, 255)});
    EXPECT_TRUE(slices(3).isEmpty()) << "two records: page 3 draws none";
    Results({{"0", "360", "0"}});
    for (const qint32 page : {1, 2, 3})
        EXPECT_EQ(slices(page), QList<QColor>{QColor(0, 255, 0)}) << page;
}

TEST_F(DrawKDChartSingleTest, BarsSideBySideWithoutTheZeroValues)
{
    Single->SetChartType(kdbar);
    // 10, 0 and 40: bars of a third of the width, the highest full height.
    Results({{"10", "0", "40"}});
    QStringList rectangles;
    for (const QString& line : Exported(1))
        if (line.trimmed().startsWith(u"H "_s))
            rectangles << line.trimmed();
    EXPECT_EQ(rectangles, (QStringList{u"H 0 500 266 500 266 375 0 375"_s, u"H 532 500 798 500 798 0 532 0"_s}));
    // No circle for bars; on the screen the two bars only.
    EXPECT_FALSE(Exported(1).join(u'\n').contains(u"O A"_s));
    qsizetype filled = 0;
    for (const TKChartPaintRecorder::TFigure& figure : Painted(1))
        filled += figure.Brush.isValid() ? 1 : 0;
    EXPECT_EQ(filled, 2);

    // Nothing for a page without its record: the element's block stays empty.
    Results({{"10", "0", "40"}, {"1", "1", "1"}});
    EXPECT_EQ(Exported(3), QStringList{u"G ChartTemplate 0 0 800 500"_s});
}

TEST_F(DrawKDChartSingleTest, ASchoellerTemplateWithoutParametersDrawsBothAxesAndTheEdges)
{
    // Plot area 220..1180 × 1080..320.
    MakeChart(kdtSchoeller, 200, 300, 1000, 800);
    Params()->ChartTemplate()->Contour()->SetStyle(1);
    Params()->ChartTemplate()->Parameters()->SetDoDraw(true);
    Chart()->SchoellerChart()->SetXAxisLabel(u"Ionen"_s);
    Chart()->SchoellerChart()->SetYAxisLabel(u"meq/l"_s);
    const TKOwned<TKClass_GrfExpGroup> group = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
    Element->IntDrawToDevice(nullptr, group.get(), Options, PageWorld);
    QStringList lines;
    QStringList titles;
    for (const QString& line : ExportLines(*group)) {
        if (line.trimmed().startsWith(u"O L "_s))
            lines << line.trimmed().mid(4);
        if (line.trimmed().startsWith(u"T "_s))
            titles << line.trimmed().section(u' ', 1, 1);
    }
    // Both axes are drawn: the titles of both, the categories of none.
    EXPECT_TRUE(titles.contains(u"Ionen"_s)) << titles.join(u' ').toStdString();
    EXPECT_TRUE(titles.contains(u"meq/l"_s));
    EXPECT_TRUE(lines.contains(u"220 1080 1180 1080"_s)) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.contains(u"220 1080 220 320"_s));
    const auto any = [&](const std::function<bool(const QList<int>&)>& Test) {
        for (const QString& line : lines) {
            QList<int> v;
            for (const QString& value : line.split(u' '))
                v << value.toInt();
            if (v.size() == 4 && Test(v))
                return true;
        }
        return false;
    };
    // The y axis' outer ticks to the left with its grid; no category ticks below the plot area.
    EXPECT_TRUE(any([](const QList<int>& v) { return v[0] == 220 && v[2] == 200 && v[1] == v[3]; }));
    EXPECT_TRUE(any([](const QList<int>& v) { return v[0] == 220 && v[2] == 1180 && v[1] == v[3] && v[1] < 1080; }));
    EXPECT_FALSE(any([](const QList<int>& v) { return v[1] == 1080 && v[3] > 1080; }));

    // With parameters their titles label the categories, with ticks below the plot area.
    TKClass_KDChartSchoeller* schoeller = Chart()->SchoellerChart();
    for (const char* title : {"Ca", "Mg"})
        schoeller->SchoellerChartParams()->AddParam()->SetTitle(QString::fromUtf8(title));
    schoeller->SetXAxis();
    group->Elements()->FreeAll();
    Element->IntDrawToDevice(nullptr, group.get(), Options, PageWorld);
    QStringList labels;
    qsizetype ticks = 0;
    for (const QString& line : ExportLines(*group)) {
        const QString entry = line.trimmed();
        if (entry.startsWith(u"T "_s))
            labels << entry.section(u' ', 1, 1);
        const QStringList v = entry.mid(4).split(u' ');
        if (entry.startsWith(u"O L "_s) && v.size() == 4 && v[1] == u"1080"_s && v[3].toInt() > 1080)
            ++ticks;
    }
    EXPECT_TRUE(labels.contains(u"Ca"_s) && labels.contains(u"Mg"_s)) << labels.join(u' ').toStdString();
    EXPECT_GE(ticks, 2);
}

} // namespace
} // namespace TK_DrawKDChart_Single_test
