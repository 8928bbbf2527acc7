// The chart element drawn through IntDrawToDevice: value axes, XY axes and the time-line frame,
// the series of the chart kinds into DXF export groups, and the fixed templates on images.
#include "graphics/charts/element/TK_DrawKDChart.h"

#include "core/model/TK_KolvexCollection.h"
#include "graphics/charts/TK_KDChartAxis.h"
#include "graphics/charts/TK_KDChartLineConnection.h"
#include "graphics/charts/TK_KDChartParameter.h"
#include "graphics/charts/TK_KDChartPointLabel.h"
#include "graphics/charts/TK_KDChartTriangle.h"
#include "graphics/charts/TK_KDTimeAxisText.h"
#include "graphics/charts/TK_KDChartXY.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/charts/model/TK_KDChart.h"
#include "graphics/charts/model/TK_KDChartParams.h"
#include "graphics/charts/model/TK_KDChartSchoeller.h"
#include "graphics/charts/model/TK_KDChartSerie.h"
#include "graphics/charts/model/TK_KDChartTemplate.h"
#include "graphics/charts/timelines/TK_KDTimeLineAxis.h"
#include "graphics/charts/timelines/TK_KDTimeLineChart.h"
#include "graphics/charts/timelines/TK_KDTimeLineSerie.h"
#include "graphics/charts/timelines/TK_KDTimeLineSeries.h"
#include "graphics/document/TK_DataSeqSymbol.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/EXT_PRN.h"
#include "graphics/primitives/TKolvexDC.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/graphics/charts/GraphicsCharts_fixture.h"
#include "tests/graphics/charts/element/KDChartDrawing_fixture.h"
#include "tests/graphics/primitives/DrawImage_fixture.h"

#include <gtest/gtest.h>

#include <QtCore/QDate>
#include <QtCore/QMultiHash>
#include <QtGui/QImage>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace KDChartDrawing_fixture;

namespace TK_DrawKDChart_Drawing_test {
namespace {

// An element of 1200 x 700 at the page origin whose plot area runs from (100, 100) to
// (1100, 600), on a page drawn 1:1; labels in the user's form of a German locale.
class KDChartDrawingTest : public GraphicsChartsFixture {
protected:
    void SetUp() override
    {
        GraphicsChartsFixture::SetUp();
        Document = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        Element = ObjectAs<TKClass_DrawKDChart>(
            Document->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_DrawKDChart>()));
        Element->Basic()->SetElementPosition(0, 0, 1200, 700);
        Element->ChartXOffset = 100;
        Element->ChartYOffset = 100;
        Element->TimeLineYTopYOffset = 100;
        Element->XAxParamTextAbst = 60;
        Element->LYAxParamTextAbst = 70;
        Element->RYAxParamTextAbst = 80;
    }
    void TearDown() override
    {
        Document.reset();
        GraphicsChartsFixture::TearDown();
    }

    TKClass_KDChart* Chart() const { return Element->KDChart(); }
    TKClass_KDChartTemplate* Template() const { return Element->KDChartParams()->ChartTemplate(); }
    TKClass_KDChartSerie* AddSerie() const { return Element->KDChartParams()->DrawSeries()->Series()->AddSerie(); }

    static void SetRange(TKClass_ValueAxisParams& Axis, double From, double To, double Step, quint8 Teil = 0)
    {
        Axis.SetUserRange(true);
        Axis.SetUserVon(From);
        Axis.SetUserBis(To);
        Axis.SetUseAnzahlHaupt(false);
        Axis.SetStep(Step);
        Axis.SetAnzahlTeil(Teil);
        Axis.SetDecimals(0);
    }
    static void SetPoints(TKClass_KDChartSerie& Serie, const std::vector<QStringList>& Rows)
    {
        for (const QStringList& row : Rows) {
            TKClass_Record* record = Serie.Pictures()->AppendRecord();
            for (qsizetype i = 0; i < row.size(); ++i)
                record->SetValue(qint32(i), row.at(i));
        }
    }

    // The drawing into a new export group.
    TKOwned<TKClass_GrfExpGroup> Exported()
    {
        TKOwned<TKClass_GrfExpGroup> group = NewExportGroup();
        Element->IntDrawToDevice(nullptr, group.get(), Options, Page);
        return group;
    }
    // Horizontal lines across the whole plot area (grid lines of a y axis).
    static qsizetype HorizontalGridLines(const TKClass_GrfExpGroup& Group)
    {
        static const QRegularExpression across(u"^open 100,(\\d+) 1100,\\1$"_s);
        qsizetype count = 0;
        for (const QString& item : ExportedItems(Group, u"open"_s))
            count += across.match(item).hasMatch() ? 1 : 0;
        return count;
    }
    // The items of the XY axes' own "ChartTemplate" block inside the element's.
    static QStringList AxesBlock(const TKClass_GrfExpGroup& Group)
    {
        const QStringList items = ExportedItems(Group);
        const qsizetype start = items.indexOf(u"group ChartTemplate {"_s, items.indexOf(u"group ChartTemplate {"_s) + 1);
        return start < 0 ? QStringList() : items.mid(start + 1, items.indexOf(u"}"_s, start) - start - 1);
    }
    static QStringList Texts(const TKClass_GrfExpGroup& Group)
    {
        QStringList texts;
        for (const QString& item : ExportedItems(Group, u"text"_s))
            texts << item.section(u' ', 1, -2);
        return texts;
    }

    const TGermanNumberTexts German;
    TKL_DrawOptions Options;
    TWO_System Page = PageWorld();
    TKOwned<TKClass_Graphic> Document;
    TKClass_DrawKDChart* Element = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Value axes and XY axes

TEST_F(KDChartDrawingTest, ValueAxisDrawsLabelsGridAndTitleAsItsOptionsSay)
{
    TKOwned<TKClass_ValueAxisParams> axis = TK_Kolvex::CreateRoot<TKClass_ValueAxisParams>();
    SetRange(*axis, 0, 2000, 1000);
    axis->SetDecimals(2);
    axis->SetUseThousandSeparator(true);
    const TWO_System chart = UnitChartWorld();
    const auto draw = [&](Tvap_DrawOptions Options, const QString& Title) {
        TKOwned<TKClass_GrfExpGroup> group = NewExportGroup();
        Element->DrawValueAxis(nullptr, group.get(), 0, nullptr, this->Options, Title, Options, *axis, chart, Page);
        return group;
    };
    const TKOwned<TKClass_GrfExpGroup> left =
        draw(Tvap_DrawOptions(vapdo_AsLeftYAxis) | vapdo_Outerticks | vapdo_Innerticks, u"Depth"_s);
    EXPECT_EQ(Texts(*left), (QStringList{u"0,00"_s, u"1.000,00"_s, u"2.000,00"_s, u"Depth"_s}));
    EXPECT_EQ(HorizontalGridLines(*left), 2);   // none at 0
    // The main ticks point 20 to the left of the axis.
    EXPECT_TRUE(ExportedItems(*left, u"open"_s).contains(u"open 100,350 80,350"_s));

    // Without labels: no texts, ticks of length 0, the grid.
    const TKOwned<TKClass_GrfExpGroup> bare =
        draw(Tvap_DrawOptions(vapdo_AsLeftYAxis) | vapdo_Innerticks | vapdo_WithoutLabels, u"Depth"_s);
    EXPECT_TRUE(Texts(*bare).isEmpty());
    EXPECT_EQ(HorizontalGridLines(*bare), 2);
    EXPECT_TRUE(ExportedItems(*bare, u"open"_s).contains(u"open 100,350 100,350"_s));

    // Labels and titles off in the template.
    Template()->Labels()->SetDoDraw(false);
    Template()->Parameters()->SetDoDraw(false);
    EXPECT_TRUE(Texts(*draw(vapdo_Outerticks, u"Depth"_s)).isEmpty());
}

TEST_F(KDChartDrawingTest, XYAxesFollowTheParametersAndTheFrame)
{
    Chart()->SetChartType(kdtXY);
    TKClass_KDChartXY* xy = Chart()->XYChart();
    SetRange(*xy->XAxis()->AxisParams(), 0, 10, 5);
    SetRange(*xy->YAxis()->AxisParams(), 0, 100, 50);
    xy->XAxis()->ChartParameter()->SetTitle(u"Time"_s);
    xy->YAxis()->ChartParameter()->SetTitle(u"Level"_s);
    TKOwned<TKClass_GrfExpGroup> all = Exported();
    ASSERT_EQ(SubGroupNames(*all), QStringList{u"ChartTemplate"_s});
    EXPECT_EQ(Texts(*all), (QStringList{u"0"_s, u"5"_s, u"10"_s, u"Time"_s, u"0"_s, u"50"_s, u"100"_s, u"Level"_s}));
    // The frame ends the axes' block: the bottom and the left edge.
    EXPECT_EQ(AxesBlock(*all).mid(AxesBlock(*all).size() - 2),
              (QStringList{u"open 100,600 1100,600"_s, u"open 100,600 100,100"_s}));

    // The x axis's DrawLeftBottom cleared: no x labels below, a y grid line at 0; the top and
    // right axes with their labels and edges.
    xy->XAxis()->ChartParameter()->SetDrawLeftBottom(false);
    xy->XAxis()->ChartParameter()->SetDrawRightTop(true);
    xy->YAxis()->ChartParameter()->SetDrawRightTop(true);
    TKOwned<TKClass_GrfExpGroup> changed = Exported();
    EXPECT_EQ(Texts(*changed), (QStringList{u"0"_s, u"5"_s, u"10"_s, u"Time"_s, u"0"_s, u"50"_s, u"100"_s,
                                            u"Level"_s, u"0"_s, u"50"_s, u"100"_s, u"Level"_s}));
    EXPECT_EQ(HorizontalGridLines(*changed), 4);   // the grid at 0, 50 and 100, the top edge
    const QStringList block = AxesBlock(*changed);
    EXPECT_EQ(block.mid(block.size() - 3), (QStringList{u"open 100,100 1100,100"_s, u"open 100,600 100,100"_s,
                                                        u"open 1100,600 1100,100"_s}));
}

TEST_F(KDChartDrawingTest, CategoriesChartDrawsOneTickAndLabelPerCategory)
{
    Chart()->SetChartType(kdtXY);
    TKClass_KDChartXY* xy = Chart()->XYChart();
    xy->XAxis()->ChartParameter()->SetRecordsBuildXCategories(true);
    xy->XAxis()->ChartParameter()->SetFontAngle(450);
    SetRange(*xy->XAxis()->AxisParams(), 0, 3, 1, 4);
    SetRange(*xy->YAxis()->AxisParams(), 0, 100, 100);
    xy->XAxis()->AxisParams()->CategorieLabels.AddLabel(0.25, u"A"_s);
    xy->XAxis()->AxisParams()->CategorieLabels.AddLabel(0.75, u"B"_s);
    ASSERT_TRUE(Chart()->IsXYCategoriesChart());
    TKOwned<TKClass_GrfExpGroup> group = Exported();
    EXPECT_EQ(Texts(*group).mid(0, 2), (QStringList{u"A"_s, u"B"_s}));
    // Two main ticks below the axis, no auxiliary ticks (10 long) on it.
    const QStringList lines = ExportedItems(*group, u"open"_s);
    EXPECT_TRUE(lines.contains(u"open 350,600 350,620"_s));
    EXPECT_TRUE(lines.contains(u"open 850,600 850,620"_s));
    for (const QString& line : lines) {
        EXPECT_FALSE(line.endsWith(u",610"_s)) << line.toStdString();
    }
}

// ---------------------------------------------------------------------------------------------
// Time lines

class KDChartTimeLineTest : public KDChartDrawingTest {
protected:
    void SetUp() override
    {
        KDChartDrawingTest::SetUp();
        Chart()->SetChartType(kdtTimeLine);
        TimeLine = Chart()->TimeLineChart();
        SetRange(*TimeLine->LeftYAxis()->AxisParams(), 0, 10, 5);
        SetRange(*TimeLine->RightYAxis()->AxisParams(), 0, 100, 25);
        Series = Element->KDChartParams()->TimeLineDrawSeries()->Series();
        Series->MinTimeStamp = 45000;
        Series->MaxTimeStamp = 45100;
        TimeLine->TimeAxis()->SetDrawUpperAxis(false);
    }
    TKClass_KDTimeLineSerie* AddSerie(const std::vector<std::pair<double, double>>& Points)
    {
        auto* serie = ObjectAs<TKClass_KDTimeLineSerie>(Series->AddClassToCollection(ClassOf<TKClass_KDTimeLineSerie>()));
        for (const auto& [x, y] : Points) {
            TKClass_Record* record = serie->Pictures()->AppendRecord();
            record->SetValue(0, QString::number(x, 'f', 6));
            record->SetValue(1, QString::number(y, 'f', 6));
        }
        return serie;
    }

    TKClass_KDTimeLineChart* TimeLine = nullptr;
    TKClass_KDTimeLineSeries* Series = nullptr;
};

TEST_F(KDChartTimeLineTest, GridComesFromTheLeftAxisOnly)
{
    TimeLine->LeftYAxis()->SetDrawTicks(true);
    TimeLine->RightYAxis()->SetDrawTicks(true);
    // The bottom edge of the frame, and the grid lines at 5 and 10 of the left axis.
    EXPECT_EQ(HorizontalGridLines(*Exported()), 3);
    // The bottom edge, and the grid lines at 25 to 100 of the right axis.
    TimeLine->LeftYAxis()->SetDrawTicks(false);
    EXPECT_EQ(HorizontalGridLines(*Exported()), 5);
}

TEST_F(KDChartTimeLineTest, TimeAxisTicksStandOnThePlotAreaAtAnyZoom)
{
    // The page shown at half its size: the ticks of the time axis stay between the plot area's
    // left and right edge (page x 100 to 1100) and hang below its bottom (page y 600).
    Page = TWO_System(0, 1000, 2000, 0, 0, 500, 1000, 0, false, FitType::UnFit);
    TKOwned<TKClass_GrfExpGroup> group = Exported();
    const QStringList ticks = AxesBlock(*group).filter(u"open"_s);
    ASSERT_FALSE(ticks.isEmpty());
    static const QRegularExpression line(u"^open (\\d+),(\\d+) (\\d+),(\\d+)$"_s);
    for (const QString& tick : ticks) {
        const QRegularExpressionMatch m = line.match(tick);
        ASSERT_TRUE(m.hasMatch()) << tick.toStdString();
        EXPECT_GE(m.captured(1).toInt(), 98) << tick.toStdString();
        EXPECT_LE(m.captured(1).toInt(), 1102) << tick.toStdString();
        EXPECT_NEAR(m.captured(2).toInt(), 600, 2) << tick.toStdString();
    }
}

TEST_F(KDChartTimeLineTest, SeriesGoIntoTheirBlockAndTheFrameIntoTheTemplate)
{
    TimeLine->LeftYAxis()->SetDrawTicks(true);
    TimeLine->TimeAxis()->SetTitle(u"Date"_s);
    TKClass_KDTimeLineSerie* serie = AddSerie({{0, 0.2}, {0.5, 0.8}, {1, 0.4}});
    serie->Graphic()->CurveSignOutLine()->OutLine()->SetColor(0xFF);
    TKOwned<TKClass_GrfExpGroup> group = Exported();
    const QStringList items = ExportedItems(*group);
    const qsizetype series = items.indexOf(u"group ChartSeries {"_s);
    ASSERT_GE(series, 0);
    EXPECT_EQ(items.at(series + 1), u"open 100,500 600,200 1100,400"_s);
    // The contour after the series, in the template's block: the bottom, the left and the right
    // edge.
    EXPECT_EQ(items.mid(series + 3, 3), (QStringList{u"open 100,600 1100,600"_s, u"open 100,600 100,100"_s,
                                                     u"open 1100,600 1100,100"_s}));
    EXPECT_TRUE(Texts(*group).contains(u"Date"_s));

    // A time range that cannot be computed: only the frame.
    TimeLine->TimeAxis()->AxisRange()->SetStartType(tiaxt_relativ);
    TimeLine->TimeAxis()->AxisRange()->SetEndType(tiaxt_relativ);
    TKOwned<TKClass_GrfExpGroup> frameOnly = Exported();
    EXPECT_FALSE(ExportedItems(*frameOnly).contains(u"group ChartSeries {"_s));
    EXPECT_TRUE(ExportedItems(*frameOnly, u"open"_s).contains(u"open 100,600 1100,600"_s));
}

// The words of the PDF file's first page with their boxes in points, as pdftotext finds them.
QMultiHash<QString, QRectF> PdfWords(const QString& Path)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(u"pdftotext"_s), {u"-bbox"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, Path, u"-"_s});
    if (!process.waitForFinished(30000))
        return {};
    static const QRegularExpression word(
        uR"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"_s);
    QMultiHash<QString, QRectF> words;
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    for (QRegularExpressionMatchIterator it = word.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        words.insert(m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                           QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())));
    }
    return words;
}

// The first page rasterised at 72 dpi, a pixel a point.
QImage PdfPage(const QString& Path)
{
    QTemporaryDir folder;
    QProcess process;
    process.start(QStandardPaths::findExecutable(u"pdftoppm"_s),
                  {u"-r"_s, u"72"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, u"-png"_s, u"-singlefile"_s, Path,
                   folder.filePath(u"page"_s)});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QImage(folder.filePath(u"page.png"_s)).convertToFormat(QImage::Format_RGB32);
}

// Printed as it is shown: the chart of three values on an A5 page, through the program's printer
// into a PDF file, holds its value-axis labels, its dates and its title at their place and size,
// and draws its curve.
TEST_F(KDChartTimeLineTest, PrintedToPdfAsShownWithAxesDatesAndCurve)
{
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty() || QStandardPaths::findExecutable(u"pdftoppm"_s).isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed";
    // The element from 10 mm, 20 mm to 130 mm, 90 mm of an A5 page, on the page's drawn layer.
    Document->GetGraphicPage()->PageParams()->SetPageSizeX(1480);
    Document->GetGraphicPage()->PageParams()->SetPageSizeY(2100);
    Element->Basic()->SetElementPosition(100, 200, 1200, 700);
    Element->Basic()->SetLayer(1);
    Document->SetGRLPagesC();
    SetRange(*TimeLine->LeftYAxis()->AxisParams(), 6, 8, 0.5);
    TimeLine->LeftYAxis()->AxisParams()->SetDecimals(2);
    TimeLine->LeftYAxis()->SetDrawTicks(true);
    TimeLine->TimeAxis()->SetTitle(u"Sampled"_s);
    TimeLine->TimeAxis()->AxisText()->Font()->SetFontAngle(0);
    // Three pH values, in January, February and March 2024, drawn in red.
    Series->MinTimeStamp = QDate(1899, 12, 30).daysTo(QDate(2024, 1, 15));
    Series->MaxTimeStamp = QDate(1899, 12, 30).daysTo(QDate(2024, 3, 15));
    TKClass_KDTimeLineSerie* serie = AddSerie({{0, 0.3}, {0.5, 0.9}, {1, 0.55}});
    serie->Graphic()->CurveSignOutLine()->OutLine()->SetColor(0xFF);
    Element->CalculateScreenRefreshRectangle();
    Element->CalcOK = true;
    const QStringList expected{u"6,00"_s, u"7,00"_s, u"8,00"_s, u"15.01.2024"_s, u"15.03.2024"_s, u"Sampled"_s};
    // What the screen shows.
    const QStringList shown = Texts(*Exported());
    for (const QString& text : expected)
        ASSERT_TRUE(shown.contains(text)) << text.toStdString() << " in " << shown.join(u'|').toStdString();

    QTemporaryDir folder;
    const QString path = folder.filePath(u"chart.pdf"_s);
    TKolvexPrinter printer;
    printer.SetPageParams(1480, 2100);
    printer.SetFileName(path);
    printer.BeginDoc();
    Document->PrintGraph(printer);
    printer.EndDoc();

    // Every text near the element (in points: 28 to 369 across, 57 to 255 down, with room for the
    // labels beside and below), no higher than 6 mm.
    const QRectF near(QPointF(0, 40), QPointF(390, 300));
    const QMultiHash<QString, QRectF> words = PdfWords(path);
    for (const QString& text : expected) {
        ASSERT_TRUE(words.contains(text)) << text.toStdString() << " in " << words.keys().join(u'|').toStdString();
        const QRectF box = words.value(text);
        EXPECT_TRUE(near.contains(box)) << text.toStdString() << " at " << box.x() << ',' << box.y();
        EXPECT_LT(box.height(), 17.0) << text.toStdString();
        EXPECT_GT(box.height(), 3.0) << text.toStdString();
    }
    // The labels of the value axis stand one above the other, 8 at the top.
    EXPECT_LT(words.value(u"8,00"_s).y(), words.value(u"7,00"_s).y());
    EXPECT_LT(words.value(u"7,00"_s).y(), words.value(u"6,00"_s).y());
    // The curve: red pixels inside the plot area.
    const QImage page = PdfPage(path);
    ASSERT_FALSE(page.isNull());
    int red = 0;
    for (int y = 57; y < 255 && y < page.height(); ++y) {
        for (int x = 28; x < 369 && x < page.width(); ++x) {
            const QRgb pixel = page.pixel(x, y);
            red += qRed(pixel) > 150 && qRed(pixel) - qGreen(pixel) > 60 && qRed(pixel) - qBlue(pixel) > 60 ? 1 : 0;
        }
    }
    EXPECT_GT(red, 150) << "the curve";
}

TEST_F(KDChartTimeLineTest, StackOfAnAggregationOverItsSources)
{
    TKClass_KDTimeLineSerie* first = AddSerie({});
    TKClass_KDTimeLineSerie* second = AddSerie({});
    first->Graphic()->StackSignOutLine()->SetSolidSingleColor(0x0000FF);
    second->Graphic()->StackSignOutLine()->SetSolidSingleColor(0x00FF00);
    for (TKClass_KDTimeLineSerie* source : {first, second})
        source->Graphic()->SetDrawCurve(false);
    TKClass_KDTimeLineSerie* stack = AddSerie({{0.5, 0.4}, {0.5, 1.0}});
    stack->SetSerieType(kdtlsAggregation);
    stack->Aggregation()->SetStatisticType(tsm_Stack);
    // A source list that also names a fixed line and a missing series: the stack has two sources.
    TKClass_KDTimeLineSerie* fixed = AddSerie({});
    fixed->SetSerieType(kdtlsFixedLine);
    fixed->FixedLine()->SetShowLine(false);
    for (const quint32 number : {1u, 4u, 2u, 9u})
        stack->Aggregation()->SourceSeries()->AddID(number);
    stack->StackGraphic()->SetDrawStack(true);
    stack->StackGraphic()->SetStackGraphicType(kdtsStack);
    stack->StackGraphic()->SetStackWide(40);
    TKOwned<TKClass_GrfExpGroup> group = Exported();
    EXPECT_EQ(ExportedItems(*group, u"hatch"_s), (QStringList{u"hatch #0000ff 580,600 580,400 620,400 620,600"_s,
                                                              u"hatch #00ff00 580,400 580,100 620,100 620,400"_s}));
    // A data series whose aggregation settings name a stack draws its curve.
    TKClass_KDTimeLineSerie* data = AddSerie({{0, 0.5}, {1, 0.5}});
    data->Aggregation()->SetStatisticType(tsm_Stack);
    EXPECT_TRUE(ExportedItems(*Exported(), u"open"_s).contains(u"open 100,350 1100,350"_s));
}

// ---------------------------------------------------------------------------------------------
// Chart series

TEST_F(KDChartDrawingTest, XYPointsOutsideThePlotAreaAreNotDrawnNorLabelled)
{
    const TTestSymbolLibrary library;
    Chart()->SetChartType(kdtXY);
    TKClass_KDChartXY* xy = Chart()->XYChart();
    SetRange(*xy->XAxis()->AxisParams(), 0, 10, 10);
    SetRange(*xy->YAxis()->AxisParams(), 0, 10, 10);
    TKClass_KDChartSerie* serie = AddSerie();
    TTestSymbolLibrary::SetSymbol(*serie->Symbol(), 0x0000FF, 20, 20);
    serie->PointLabel()->SetDrawLabel(true);
    serie->KDChartLineConnection()->SetDrawConnection(true);
    SetPoints(*serie, {{u"0.5"_s, u"0.5"_s, u"P1"_s},
                       {u"1.2"_s, u"0.5"_s, u"P2"_s},
                       {u"0.25"_s, u"0.1"_s, u"P3"_s},
                       {u"0.75"_s, u"0.9"_s, u""_s}});
    TKOwned<TKClass_GrfExpGroup> group = Exported();
    const QStringList items = ExportedItems(*group);
    const qsizetype series = items.indexOf(u"group ChartSeries {"_s);
    ASSERT_GE(series, 0);
    const QStringList inSeries = items.mid(series);
    EXPECT_EQ(inSeries.at(1), u"open 600,350 350,550 850,150"_s);   // the connection of the points inside
    EXPECT_EQ(inSeries.filter(u"hatch"_s), (QStringList{u"hatch #0000ff 590,340 610,340 610,360 590,360"_s,
                                                        u"hatch #0000ff 340,540 360,540 360,560 340,560"_s,
                                                        u"hatch #0000ff 840,140 860,140 860,160 840,160"_s}));
    QStringList labels;
    for (const QString& text : inSeries.filter(u"text"_s))
        labels << text.section(u' ', 1, 1);
    EXPECT_EQ(labels, (QStringList{u"P1"_s, u"P3"_s}));
}

TEST_F(KDChartDrawingTest, PiperDrawsThreePointsPerSampleAlsoAtNegativeCoordinates)
{
    const TTestSymbolLibrary library;
    Chart()->SetChartType(kdtPiper);
    TKClass_KDChartSerie* serie = AddSerie();
    TTestSymbolLibrary::SetSymbol(*serie->Symbol(), 0x0000FF, 10, 10);
    SetPoints(*serie, {{u"-0.5"_s, u"0.3"_s, u""_s, u"0.5"_s, u"0.3"_s, u"0"_s, u"1.2"_s}});
    const std::unique_ptr<TWO_System> world = Element->CreateChartWorld();
    ASSERT_TRUE(world);
    TKOwned<TKClass_GrfExpGroup> group = Exported();
    const QStringList items = ExportedItems(*group);
    const QStringList symbols = items.mid(items.indexOf(u"group ChartSeries {"_s)).filter(u"hatch"_s);
    ASSERT_EQ(symbols.size(), 3);
    const qint32 x = world->ConWX(-0.5);
    const qint32 y = world->ConWY(0.3);
    EXPECT_TRUE(symbols.first().startsWith(u"hatch #0000ff %1,%2 "_s.arg(x - 5).arg(y - 5)))
        << symbols.first().toStdString();
}

TEST_F(KDChartDrawingTest, SchoellerLineLeavesOutAPointOutsideAndJoinsItsNeighbours)
{
    Chart()->SetChartType(kdtSchoeller);
    TKClass_SchoellerChartParams* parameters = Chart()->SchoellerChart()->SchoellerChartParams();
    for (int i = 0; i < 3; ++i)
        parameters->AddParam();
    TKClass_KDChartSerie* serie = AddSerie();
    serie->KDChartLineConnection()->SetDrawConnection(false);
    serie->PointLabel()->SetDrawLabel(true);
    SetPoints(*serie, {{u"0.1"_s, u"0.2"_s, u"0.5"_s, u"1.3"_s, u"0.9"_s, u"0.4"_s}});
    const QStringList items = ExportedItems(*Exported());
    const QStringList inSeries = items.mid(items.indexOf(u"group ChartSeries {"_s));
    EXPECT_EQ(inSeries.filter(u"open"_s), QStringList{u"open 200,500 1000,400"_s});
    EXPECT_TRUE(inSeries.filter(u"text"_s).isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Templates on images

class KDChartTemplateImageTest : public KDChartDrawingTest {
protected:
    QImage Drawn()
    {
        return DrawImage_fixture::Drawn(1200, 700, [&](TKolvexDC& DC) {
            Element->IntDrawToDevice(&DC, nullptr, Options, TWO_System::CreatePage(1200, 700));
        });
    }
    QRgb At(const QImage& Image, double X, double Y)
    {
        const std::unique_ptr<TWO_System> world = Element->CreateChartWorld();
        return Image.pixel(world->ConWX(X), world->ConWY(Y));
    }
    void SetUp() override
    {
        KDChartDrawingTest::SetUp();
        // Main divisions red, help divisions not drawn, the contour black.
        Template()->MainDivisions()->SetColor(0x0000FF);
        Template()->HelpDivisions()->SetStyle(0);
    }
};

TEST_F(KDChartTemplateImageTest, EachKindDrawsItsOutlineAndDivisions)
{
    using DrawImage_fixture::kBlack;
    using DrawImage_fixture::kRed;
    using DrawImage_fixture::kWhite;
    Template()->Labels()->SetDoDraw(false);
    Template()->Parameters()->SetDoDraw(false);
    const struct {
        TCTO_DiagrammTyp Type;
        QPointF Contour;    // a point on the outline
        QPointF Main;       // a point on a 50 % line only
        QPointF Empty;      // a point between the lines
    } rows[] = {
        {kdtTri, {0.5, 0}, {0.5, 0.433}, {0.47, 0.03}},
        {kdtPiper, {-0.52, 0}, {0.52, 0.433}, {0.47, 0.03}},
        {kdtDurov, {0, 0.5}, {0.5, 0.25}, {0.27, 0.23}},
        {kdtGeneseBbg, {0.5, 0.5}, {0.25, 0.5}, {0.27, 0.23}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.Type));
        Chart()->SetChartType(row.Type);
        const QImage image = Drawn();
        EXPECT_EQ(At(image, row.Contour.x(), row.Contour.y()), kBlack);
        EXPECT_EQ(At(image, row.Main.x(), row.Main.y()), kRed);
        EXPECT_EQ(At(image, row.Empty.x(), row.Empty.y()), kWhite);
    }
    // The centre of the square lies on two 50 % lines of the Durov diagram, on the diagonal of
    // the genesis diagram's contour (drawn after the divisions).
    Chart()->SetChartType(kdtDurov);
    EXPECT_EQ(At(Drawn(), 0.5, 0.5), kRed);
}

TEST_F(KDChartTemplateImageTest, TriangleDrawsTheNamesOfItsEdges)
{
    Chart()->SetChartType(kdtTri);
    Template()->Labels()->SetDoDraw(false);
    const auto inkLeftOfTheCorner = [&] {
        const QImage image = Drawn();
        const std::unique_ptr<TWO_System> world = Element->CreateChartWorld();
        const QRect box(QPoint(world->ConWX(-0.02) - 60, world->ConWY(0) - 40), QPoint(world->ConWX(-0.02) - 2,
                                                                                        world->ConWY(0) + 2));
        return DrawImage_fixture::InkBounds(image.copy(box));
    };
    EXPECT_TRUE(inkLeftOfTheCorner().isEmpty());
    Chart()->Triangle()->LeftEdge()->SetTitle(u"Ca"_s);
    EXPECT_FALSE(inkLeftOfTheCorner().isEmpty());
}

} // namespace
} // namespace TK_DrawKDChart_Drawing_test
