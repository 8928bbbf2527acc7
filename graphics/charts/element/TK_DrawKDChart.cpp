// STORED FORMAT: the measurement-value chart element. A change needs a round-trip test.
#include "graphics/charts/element/TK_DrawKDChart.h"

#include "core/messages/MessageText.h"
#include "core/util/NumberUtils.h"
#include "graphics/charts/TK_DiagParams.h"
#include "graphics/charts/TK_HydroChemDiagrams.h"
#include "graphics/charts/TK_KDChartAxis.h"
#include "graphics/charts/TK_KDChartDataSource.h"
#include "graphics/charts/TK_KDChartParameter.h"
#include "graphics/charts/TK_KDChartTriangle.h"
#include "graphics/charts/TK_KDChartXY.h"
#include "graphics/charts/TK_KDTimeAxisRange.h"
#include "graphics/charts/TK_KDTimeAxisScale.h"
#include "graphics/charts/TK_KDTimeAxisText.h"
#include "graphics/charts/TK_UserText.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/charts/model/TK_KDChartCircle.h"
#include "graphics/charts/model/TK_KDChartDesign.h"
#include "graphics/charts/model/TK_KDChartGrain.h"
#include "graphics/charts/model/TK_KDChartParams.h"
#include "graphics/charts/model/TK_KDChartSchoeller.h"
#include "graphics/charts/model/TK_KDChartSerie.h"
#include "graphics/charts/model/TK_KDChartTemplate.h"
#include "graphics/charts/model/TK_KDSingleCharts.h"
#include "graphics/charts/regression/TK_KDTimeLineRegression.h"
#include "graphics/charts/regression/TK_RegressionTextResults.h"
#include "graphics/charts/timelines/TK_KDTimeLineAxis.h"
#include "graphics/charts/timelines/TK_KDTimeLineChart.h"
#include "graphics/charts/timelines/TK_KDTimeLineSerie.h"
#include "graphics/charts/timelines/TK_KDTimeLineSeries.h"
#include "graphics/document/TK_DrawRectangle.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_LegendItems.h"
#include "graphics/primitives/TK_AngleParam.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_UserPolyLine.h"
#include "graphics/primitives/World.h"
#include "queries/object/TK_PreSelection.h"
#include "queries/object/TK_TableSelection.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace TK_DrawKDChart_impl {
namespace {

constexpr quint16 kMsgMeasurementValueGraphic = 1513;
constexpr quint32 kWhite = 0x00FFFFFF;
// Half the side of the square a design text or a regression text may cover.
constexpr qint32 kTextRefreshHalf = 500;

// The chart world of each kind: the world rectangle and whether the scales are made equal (the
// world centred in the plot area). Rose and circle charts have world y growing downward.
struct TChartWorldRow {
    // Search key of CreateChartWorld. A kind without a row here, such as kdtUnknown, gets no chart
    // world, and IntDrawToDevice then stops after the background.
    TCTO_DiagrammTyp Type;
    double Left;
    double Top;
    double Right;
    double Bottom;
    // Decides both the equal-scale argument and the FitType of the world. With true, one world
    // unit has the same length in x and y: the kdtTri world, 1 wide and 0.866 high, takes 2000 by
    // 1732 units of a plot area of 2000 by 2000. With false, x and y stretch independently to fill
    // the plot area.
    bool EqualScales;
};

// Holds one row per kind. The search in CreateChartWorld runs through to the end, so a second row
// for the same kind would replace the first.
constexpr TChartWorldRow kChartWorlds[] = {
    {kdtTri, 0, 0.866, 1, 0, true},
    {kdtXY, 0, 1, 1, 0, false},
    {kdtTimeLine, 0, 1, 1, 0, false},
    {kdtSingleCharts, 0, 1, 1, 0, false},
    {kdtGrain, 0, 1, 1, 0, false},
    {kdtSchoeller, 0, 1, 1, 0, false},
    {kdtGeneseBbg, -0.866, 1, 1, -0.866, true},
    {kdtPiper, -1.02, 1.752, 1.02, 0, true},
    {kdtDurov, -0.866, 1.866, 1, 0, true},
    {kdtRose, -1, -1, 1, 1, true},
    {kdtCircle, -1, -1, 1, 1, true},
};

// The help topics of the element's fixed children.
constexpr qint32 kHelpElement = 618;
constexpr qint32 kHelpBasic = 619;
constexpr qint32 kHelpParams = 621;
constexpr qint32 kHelpChart = 622;

// Zero in both fields stands for "no text", so a size that was not measured has no effect in the
// maximum searches of the margin methods.
struct TTextSize {
    qint32 Width = 0;
    qint32 Height = 0;
};

// A null font or an empty text gives 0 by 0. Callers can therefore pass a missing title or axis
// text without testing it first.
TTextSize measure(const TKClass_Font* Font, const TWO_System& World, const QString& Text)
{
    TTextSize size;
    if (Font && !Text.isEmpty())
        Font->GetTextExtend(World, Text, size.Width, size.Height);
    return size;
}

// A text option that is drawn, with its font.
const TKClass_Font* drawnFont(const TKClass_TextDrawOption* Option)
{
    // A missing option and one that is switched off both give null, so the margin methods test the
    // font pointer alone to learn whether a kind of text takes up room.
    return Option && Option->DoDraw() ? Option->Font() : nullptr;
}

// Formats with the axis's own Decimals, because the number of digits determines the measured
// width: 100 with two decimals is wider than 100 with none. Without an axis the text is empty and
// measures 0.
QString axisValueText(const TKClass_ValueAxisParams* Axis, double Value)
{
    return Axis ? FloatToStrFixedLocal(Value, Axis->Decimals()) : QString();
}

// Grows Rect in place and cannot shrink it. Both rectangles need Left <= Right and Top <= Bottom.
// A rectangle without area still counts: 0..10 united with 15..15 gives 0..15.
void unite(TKRect& Rect, const TKRect& Other)
{
    Rect.Left = std::min(Rect.Left, Other.Left);
    Rect.Top = std::min(Rect.Top, Other.Top);
    Rect.Right = std::max(Rect.Right, Other.Right);
    Rect.Bottom = std::max(Rect.Bottom, Other.Bottom);
}

// X and Y are chart world coordinates, while Half is in layout units and so does not scale with
// the chart. A centre at x 1200 with Half 500 covers 700..1700; Half 0 gives the bare point.
TKRect square(const TWO_System& World, double X, double Y, qint32 Half)
{
    const qint32 x = World.ConWX(X);
    const qint32 y = World.ConWY(Y);
    return TKRect{x - Half, y - Half, x + Half, y + Half};
}

} // namespace
} // namespace TK_DrawKDChart_impl

TKClass_DrawKDChart::TKClass_DrawKDChart() = default;
TKClass_DrawKDChart::~TKClass_DrawKDChart() = default;

void TKClass_DrawKDChart::InitProperties()
{
    TKClass_GraphicElementar::InitProperties();
    InitKolvexClass(ClassOf<TKClass_GraphicBasic>(), ObjBasic, 1);
    // The key is the one KDChartParams() looks up, and through that object the chart, its template
    // and its series are reached.
    InitKolvexClass(ClassOf<TKClass_KDChartParams>(), ObjGraphicProperties, 2);
}

void TKClass_DrawKDChart::InitRuntimeFields()
{
    TKClass_GraphicElementar::InitRuntimeFields();
    // CreateChartWorld and the axis length methods read these margins, so they need a value even
    // before the first CalcDraw has measured any text.
    ChartXOffset = DefaultMargin;
    ChartYOffset = DefaultMargin;
    TimeLineYTopYOffset = DefaultMargin;
    XAxParamTextAbst = 0;
    LYAxParamTextAbst = 0;
    RYAxParamTextAbst = 0;
    // Created as a root of its own and not as a child registered in InitProperties. This element
    // owns it through FLegendItems, and GetLegendItems hands out a plain pointer to it.
    FLegendItems = CreateRoot<TKClass_LegendItems>();
}

void TKClass_DrawKDChart::FreeRuntimeFields()
{
    // Released before the base class clears its fields, the reverse of the order in
    // InitRuntimeFields.
    FLegendItems.reset();
    TKClass_GraphicElementar::FreeRuntimeFields();
}

void TKClass_DrawKDChart::AfterInitProperties()
{
    TKClass_GraphicElementar::AfterInitProperties();
    // Basic is created in InitProperties, so the element kind can be entered here at the earliest.
    if (TKClass_GraphicBasic* basic = Basic())
        basic->SetIdent(ElementKind);
}

void TKClass_DrawKDChart::InitHelpClassID()
{
    using namespace TK_DrawKDChart_impl;
    // Sets the topic of the element, then of its three main children, then of everything in the
    // table below. A child that does not exist is passed on as null, so SetSubObjectHelpClassID
    // has to accept null.
    FHelpClassID = kHelpElement;
    SetSubObjectHelpClassID(Basic(), kHelpBasic);
    TKClass_KDChartParams* params = KDChartParams();
    SetSubObjectHelpClassID(params, kHelpParams);
    TKClass_KDChart* chart = KDChart();
    SetSubObjectHelpClassID(chart, kHelpChart);
    // Everything below dereferences params and chart without testing them again.
    if (!params || !chart)
        return;
    // Two lambdas with the same body are needed because the axes of the XY and circle family and
    // the time-line y axes are unrelated parameter types here; diag serves Piper, Durov and Genese
    // charts through their common base.
    const auto axis = [](const TKClass_KDChartAxis* Axis) { return Axis ? Axis->AxisParams() : nullptr; };
    const auto yAxis = [](const TKClass_KDTimeLineYAxis* Axis) { return Axis ? Axis->AxisParams() : nullptr; };
    const auto diag = [](const TKClass_KDChartHydroChem* Kind) { return Kind ? Kind->Params() : nullptr; };
    TKClass_KDTimeLineChart* timeLine = chart->TimeLineChart();
    TKClass_KDTimeLineAxis* timeAxis = timeLine ? timeLine->TimeAxis() : nullptr;
    TKClass_KDChartXY* xy = chart->XYChart();
    TKClass_KDChartTriangle* triangle = chart->Triangle();
    TKClass_KDChartCircle* circle = chart->CircleChart();
    TKClass_KDChartTemplate* chartTemplate = params->ChartTemplate();
    TKClass_KDSingleCharts* single = chart->SingleCharts();
    TKClass_KDChartDataSource* singleSource = single ? single->KDChartDataSource() : nullptr;
    TKClass_KDChartTemplateSingleCharts* singleTemplate = single ? single->ChartTemplateSingleCharts() : nullptr;
    // Built anew on each call, since the pointers belong to this element's present children. An
    // entry that goes through a parent has to test that parent itself, as the existing ones do;
    // otherwise a chart lacking that part would dereference null while the table is being built.
    const std::pair<TK_Kolvex*, qint32> topics[] = {
        {timeLine, 683},
        {timeAxis, 702},
        {timeAxis ? timeAxis->AxisScale() : nullptr, 706},
        {timeAxis ? timeAxis->AxisRange() : nullptr, 704},
        {timeAxis ? timeAxis->AxisText() : nullptr, 1669},
        {timeAxis && timeAxis->AxisText() ? timeAxis->AxisText()->Font() : nullptr, 1671},
        {timeLine ? timeLine->LeftYAxis() : nullptr, 694},
        {timeLine ? yAxis(timeLine->LeftYAxis()) : nullptr, 700},
        {timeLine ? timeLine->RightYAxis() : nullptr, 695},
        {timeLine ? yAxis(timeLine->RightYAxis()) : nullptr, 698},
        {xy, 682},
        {xy ? xy->XAxis() : nullptr, 685},
        {xy ? axis(xy->XAxis()) : nullptr, 687},
        {xy ? xy->YAxis() : nullptr, 686},
        {xy ? axis(xy->YAxis()) : nullptr, 688},
        {triangle, 643},
        {triangle ? triangle->LeftEdge() : nullptr, 676},
        {triangle ? triangle->UpperEdge() : nullptr, 677},
        {triangle ? triangle->RightEdge() : nullptr, 678},
        {chart->PiperChart(), 638},
        {diag(chart->PiperChart()), 639},
        {chart->DurovChart(), 623},
        {diag(chart->DurovChart()), 631},
        {chart->GeneseChart(), 626},
        {diag(chart->GeneseChart()), 617},
        {circle, 8637},
        {circle ? circle->KDChartAxisCircle() : nullptr, 8703},
        {circle ? circle->AngleParam() : nullptr, 8702},
        {ChartSeries(), 633},
        {TimeLineSeries(), 484},
        {chartTemplate, 630},
        {chartTemplate ? chartTemplate->Labels() : nullptr, 669},
        {chartTemplate ? chartTemplate->Parameters() : nullptr, 670},
        {chartTemplate ? chartTemplate->Contour() : nullptr, 673},
        {chartTemplate ? chartTemplate->MainDivisions() : nullptr, 674},
        {chartTemplate ? chartTemplate->HelpDivisions() : nullptr, 675},
        {single, 5465},
        {single ? single->SingleChartParams() : nullptr, 5484},
        {singleSource, 5466},
        {singleSource ? singleSource->PreSelection() : nullptr, 5472},
        {singleSource ? singleSource->TableSelection() : nullptr, 5473},
        {singleTemplate, 5506},
        {singleTemplate ? singleTemplate->Contour() : nullptr, 5508},
        {chart->GrainChart(), 6297},
    };
    for (const auto& [object, topic] : topics)
        SetSubObjectHelpClassID(object, topic);
}

// ---- Children ----

TKClass_KDChartParams* TKClass_DrawKDChart::KDChartParams() const
{
    return GetObjectAs<TKClass_KDChartParams>(ObjGraphicProperties);
}

TKClass_KDChart* TKClass_DrawKDChart::KDChart() const
{
    const TKClass_KDChartParams* params = KDChartParams();
    return params ? params->KDChart() : nullptr;
}

// Gives kdtUnknown when the parameters or the chart are missing. A result naming a known kind
// therefore means that KDChart() is not null, and the switch cases in this class rely on that when
// they use the chart without a test.
TCTO_DiagrammTyp TKClass_DrawKDChart::ChartType() const
{
    const TKClass_KDChart* chart = KDChart();
    return chart ? chart->GetChartType() : kdtUnknown;
}

TKClass_KDChartTemplate* TKClass_DrawKDChart::Template() const
{
    const TKClass_KDChartParams* params = KDChartParams();
    return params ? params->ChartTemplate() : nullptr;
}

// Null as soon as one link of the chain parameters, draw series, series is missing. The chart kind
// is not looked at, so a result says nothing about which kind is shown.
TKClass_KDChartSeries* TKClass_DrawKDChart::ChartSeries() const
{
    const TKClass_KDChartParams* params = KDChartParams();
    return params && params->DrawSeries() ? params->DrawSeries()->Series() : nullptr;
}

TKClass_KDTimeLineSeries* TKClass_DrawKDChart::TimeLineSeries() const
{
    const TKClass_KDChartParams* params = KDChartParams();
    return params && params->TimeLineDrawSeries() ? params->TimeLineDrawSeries()->Series() : nullptr;
}

// The chart kind selects the collection that counts: a time-line chart answers from its own series
// even if ChartSeries has pictures, and the other kinds answer from ChartSeries. A missing
// collection counts as no pictures.
bool TKClass_DrawKDChart::HasPictures() const
{
    if (ChartType() == kdtTimeLine) {
        const TKClass_KDTimeLineSeries* series = TimeLineSeries();
        return series && series->HasPictures();
    }
    const TKClass_KDChartSeries* series = ChartSeries();
    return series && series->HasPictures();
}

// ---- Names and answers ----

QString TKClass_DrawKDChart::UserClassName() const
{
    // The name given to the element comes first; the general message text steps in when Basic is
    // missing or the name is empty. GetObjName, in contrast, ignores the element's name.
    const TKClass_GraphicBasic* basic = Basic();
    const QString name = basic ? basic->ElementName() : QString();
    return name.isEmpty() ? MessageText(TK_DrawKDChart_impl::kMsgMeasurementValueGraphic) : name;
}

QString TKClass_DrawKDChart::GetObjName()
{
    return MessageText(TK_DrawKDChart_impl::kMsgMeasurementValueGraphic);
}

TK_Kolvex* TKClass_DrawKDChart::TreeViewUI_DefaultClass()
{
    // The first two cases follow the kind to its own data object. The default also takes in
    // kdtUnknown, where ChartSeries() may be null, so the caller can receive null.
    switch (ChartType()) {
    case kdtTimeLine:
        return TimeLineSeries();
    case kdtSingleCharts:
        return KDChart()->SingleCharts();
    default:
        return ChartSeries();
    }
}

void TKClass_DrawKDChart::LoadSgnSymTabs(const QString& DefaultSignLib)
{
    if (TKClass_KDChartParams* params = KDChartParams())
        params->LoadSgnSymTabs(DefaultSignLib);
}

bool TKClass_DrawKDChart::GetMinElWide(qint32, qint32& Width, double& TopDepth, double& BottomDepth)
{
    // The width is a constant that does not depend on the first argument, and the chart claims no
    // depth range: both depths are 0.
    Width = MinElementWidth;
    TopDepth = 0;
    BottomDepth = 0;
    return true;
}

qint32 TKClass_DrawKDChart::GetPageC()
{
    // Only single charts can have several pages, one per record of the result table: 7 records
    // give 7 pages, while 0 records or no table give 1.
    if (ChartType() != kdtSingleCharts)
        return 1;
    const TKClass_KDSingleCharts* single = KDChart()->SingleCharts();
    const TKClass_Table* results = single ? single->ResultTable() : nullptr;
    // A pie or bar chart without results still has its page.
    return results ? std::max<qint32>(1, qint32(results->GetRecordCount())) : 1;
}

void TKClass_DrawKDChart::GetProtokoll(QString& Text)
{
    // Cleared first, so kinds without a protocol and charts with a missing part leave an empty
    // text instead of the caller's old one.
    Text.clear();
    const TKClass_KDChart* chart = KDChart();
    // Collects the three hydrochemical kinds under their common base, so the lookup of the
    // parameters at the end is written once. Schoeller keeps its text in the chart object itself
    // and returns early.
    const TKClass_KDChartHydroChem* kind = nullptr;
    switch (ChartType()) {
    case kdtGeneseBbg:
        kind = chart->GeneseChart();
        break;
    case kdtPiper:
        kind = chart->PiperChart();
        break;
    case kdtDurov:
        kind = chart->DurovChart();
        break;
    case kdtSchoeller:
        if (const TKClass_KDChartSchoeller* schoeller = chart->SchoellerChart())
            Text = schoeller->Protokoll;
        return;
    default:
        return;
    }
    if (const TKClass_DiagParams* params = kind ? kind->Params() : nullptr)
        Text = params->GetProtokoll();
}

QString TKClass_DrawKDChart::GetParameterTVName(const QString& ParameterName)
{
    return GetMESParameterTVName(ParameterName);
}

TK_Kolvex* TKClass_DrawKDChart::GetLegendItems()
{
    // The element keeps ownership; the pointer becomes invalid with FreeRuntimeFields.
    return FLegendItems.get();
}

void TKClass_DrawKDChart::DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName,
                                                      TStringList* List)
{
    // Both collections are served whatever the chart kind, so query names held by the series of a
    // kind that is not shown at the moment are handled too.
    if (TKClass_KDTimeLineSeries* series = TimeLineSeries())
        series->DATA_HandleFrameQueryNames(OldName, NewName, List);
    if (TKClass_KDChartSeries* series = ChartSeries())
        series->DATA_HandleFrameQueryNames(OldName, NewName, List);
}

// ---- Worlds and margins ----

std::unique_ptr<TWO_System> TKClass_DrawKDChart::CreateChartWorld() const
{
    using namespace TK_DrawKDChart_impl;
    // Builds a new world on each call from the element's present position and margins, and the
    // caller owns it. A world obtained before CalcDraw or before the element is moved does not
    // follow the change.
    const TCTO_DiagrammTyp type = ChartType();
    const TChartWorldRow* row = nullptr;
    for (const TChartWorldRow& candidate : kChartWorlds)
        if (candidate.Type == type)
            row = &candidate;
    const TKClass_GraphicBasic* basic = Basic();
    // Callers have to test for null, which means either a kind without a row or an element without
    // Basic.
    if (!row || !basic)
        return nullptr;
    const qint32 x = basic->XPos();
    const qint32 y = basic->YPos();
    // The same margin is taken off on the left and on the right: with XPos 100, XWide 3000 and
    // ChartXOffset 200 the plot area runs from 300 to 2900.
    const qint32 left = x + ChartXOffset;
    const qint32 right = x + basic->XWide() - ChartXOffset;
    // A time-line chart has a top margin of its own, while the bottom margin is ChartYOffset for
    // every kind. With YPos 1000, YWide 5000, top offset 150 and ChartYOffset 200 the plot area
    // runs from 1150 to 5800. VerticalMargins has to subtract the same two values.
    const qint32 top = y + (type == kdtTimeLine ? TimeLineYTopYOffset : ChartYOffset);
    const qint32 bottom = y + basic->YWide() - ChartYOffset;
    // The world's lower left corner goes to the device's lower left, its upper right to the upper
    // right (a world bottom above its top makes y grow downward).
    return std::make_unique<TWO_System>(row->Left, row->Bottom, row->Right, row->Top, left, bottom, right, top,
                                        row->EqualScales, row->EqualScales ? FitType::Center : FitType::UnFit);
}

void TKClass_DrawKDChart::CalcValueAxisMargins(const TWO_System& World, const TKClass_ValueAxisParams* X,
                                               const TKClass_ValueAxisParams* Y, const QString& XTitle,
                                               const QString& YTitle)
{
    using namespace TK_DrawKDChart_impl;
    // Works out one margin for all four sides and the distances of the axis titles, for XY, grain
    // and Schoeller charts. Axes may be null and titles empty; they then add nothing to the
    // measured sizes.
    const TKClass_KDChartTemplate* chartTemplate = Template();
    const TKClass_Font* labels = chartTemplate ? drawnFont(chartTemplate->Labels()) : nullptr;
    const TKClass_Font* parameters = chartTemplate ? drawnFont(chartTemplate->Parameters()) : nullptr;
    qint32 m = 0;
    qint32 hx = 0;
    qint32 wy = 0;
    if (labels) {
        // The texts of UserVon and UserBis, the two ends of the user range, stand for all labels
        // of an axis.
        const TTextSize xFrom = measure(labels, World, axisValueText(X, X ? X->UserVon() : 0));
        const TTextSize xTo = measure(labels, World, axisValueText(X, X ? X->UserBis() : 0));
        const TTextSize yFrom = measure(labels, World, axisValueText(Y, Y ? Y->UserVon() : 0));
        const TTextSize yTo = measure(labels, World, axisValueText(Y, Y ? Y->UserBis() : 0));
        // Width and height both compete for the maximum because m becomes the side margin, where
        // the width of a label matters, and also the top and bottom margin, where its height
        // matters.
        for (const TTextSize& size : {xFrom, xTo, yFrom, yTo})
            m = std::max({m, size.Width, size.Height});
        // The title distances use the text of the upper end alone: its height for the x axis, its
        // width for the y axis.
        hx = xTo.Height;
        wy = yTo.Width;
        m += 10;
    }
    m += 20;
    // Titles count with their height and not their width, and the higher of the two is enough
    // since the margin is common to both axes.
    if (parameters)
        m += std::max(measure(parameters, World, XTitle).Height, measure(parameters, World, YTitle).Height);
    // Labels add their size and a gap of 10 between the two fixed parts of 20. With x labels 30
    // high and y labels 80 wide the results are 20 + 30 + 10 + 20 = 80 and 130; without labels
    // both are 40.
    XAxParamTextAbst = 20 + (labels ? hx + 10 : 0) + 20;
    LYAxParamTextAbst = 20 + (labels ? wy + 10 : 0) + 20;
    // There is one set of y axis parameters here, so the right side takes the value of the left.
    RYAxParamTextAbst = LYAxParamTextAbst;
    m += 20;
    // Assigned directly, so DefaultMargin is no lower limit here. With a largest label size of 80
    // and titles 40 high, m is 80 + 10 + 20 + 40 + 20 = 170; with neither labels nor titles it is
    // 40.
    ChartXOffset = m;
    ChartYOffset = m;
}

void TKClass_DrawKDChart::CalcTimeLineMargins(const TWO_System& World)
{
    using namespace TK_DrawKDChart_impl;
    // The time-line counterpart of CalcValueAxisMargins, with a time text below and two y axes
    // that are measured separately. It may be called for kdtTimeLine only, because it uses
    // KDChart() without a test.
    const TKClass_KDChartTemplate* chartTemplate = Template();
    const TKClass_Font* labels = chartTemplate ? drawnFont(chartTemplate->Labels()) : nullptr;
    const TKClass_Font* parameters = chartTemplate ? drawnFont(chartTemplate->Parameters()) : nullptr;
    const TKClass_KDTimeLineChart* chart = KDChart()->TimeLineChart();
    const TKClass_KDTimeLineAxis* timeAxis = chart ? chart->TimeAxis() : nullptr;
    const TKClass_KDTimeLineSeries* series = TimeLineSeries();
    const TKClass_KDTimeLineYAxis* left = chart ? chart->LeftYAxis() : nullptr;
    const TKClass_KDTimeLineYAxis* right = chart ? chart->RightYAxis() : nullptr;
    // Reset here because the height of a label is added further down; without this each
    // calculation would push the top edge lower.
    TimeLineYTopYOffset = DefaultMargin;
    qint32 m = 0;
    qint32 timeTextHeight = 0;
    const bool timeText = timeAxis && timeAxis->AxisText() && timeAxis->AxisText()->DoDraw();
    if (timeText) {
        qint32 width = 0;
        // The time stamps of the series decide which texts are measured; without series both are
        // 0. The width is needed for the call alone, as only the height enters the margins.
        timeAxis->GetTextExtend(World, width, timeTextHeight, series ? series->MaxTimeStamp : 0,
                                series ? series->MinTimeStamp : 0);
        m = timeTextHeight;
    }
    qint32 wl = 0;
    qint32 wr = 0;
    if (labels) {
        const TKClass_ValueAxisParams* l = left ? left->AxisParams() : nullptr;
        const TKClass_ValueAxisParams* r = right ? right->AxisParams() : nullptr;
        const TTextSize lFrom = measure(labels, World, axisValueText(l, l ? l->UserVon() : 0));
        const TTextSize lTo = measure(labels, World, axisValueText(l, l ? l->UserBis() : 0));
        const TTextSize rFrom = measure(labels, World, axisValueText(r, r ? r->UserVon() : 0));
        const TTextSize rTo = measure(labels, World, axisValueText(r, r ? r->UserBis() : 0));
        for (const TTextSize& size : {lFrom, lTo, rFrom, rTo})
            m = std::max({m, size.Width, size.Height});
        // Left and right keep separate widths, since each axis has its own range and number of
        // decimals and so its own title distance.
        wl = lTo.Width;
        wr = rTo.Width;
        // The top margin grows by the height of the right axis's upper label and by nothing else,
        // which keeps it independent of the time text that enters ChartYOffset.
        TimeLineYTopYOffset += rTo.Height;
    }
    // One gap serves the time text and the labels together, because m is the larger of the two and
    // not their sum.
    if (timeText || labels)
        m += 10;
    m += 20;
    if (parameters) {
        // The title of the time axis is included in every case, those of the y axes only when the
        // axis is drawn, so a hidden axis does not widen the margin.
        qint32 titles = measure(parameters, World, timeAxis ? timeAxis->Title() : QString()).Height;
        for (const TKClass_KDTimeLineYAxis* axis : {left, right})
            if (axis && axis->DrawAxis())
                titles = std::max(titles, measure(parameters, World, axis->Title()).Height);
        m += titles;
    }
    // The height of the time text takes the place of a label height. It has its own switch, so the
    // x distance can include it while the y axis labels are off.
    XAxParamTextAbst = 20 + (timeText ? timeTextHeight + 10 : 0) + 20;
    LYAxParamTextAbst = 20 + (labels ? wl + 10 : 0) + 20;
    RYAxParamTextAbst = 20 + (labels ? wr + 10 : 0) + 20;
    // For a time text 35 high, a widest label of 60 and titles 25 high, m ends at 60 + 10 + 20 +
    // 25 + 20 = 135, and the x title distance is 20 + 35 + 10 + 20 = 85.
    m += 20;
    ChartXOffset = m;
    ChartYOffset = m;
}

void TKClass_DrawKDChart::CalcDraw(TKolvexDC& CalcDC)
{
    using namespace TK_DrawKDChart_impl;
    // Texts are measured in the page world and not in the chart world, because the chart world
    // itself depends on the margins being worked out here.
    const TWO_System world = CalculationPageWorld();
    // Back to the default before measuring: widen can only enlarge a margin, so without the reset
    // the margins would stay wide after labels or titles are switched off.
    ChartXOffset = DefaultMargin;
    ChartYOffset = DefaultMargin;
    const TKClass_KDChart* chart = KDChart();
    const TKClass_KDChartTemplate* chartTemplate = Template();
    const TKClass_Font* labels = chartTemplate ? drawnFont(chartTemplate->Labels()) : nullptr;
    const TKClass_Font* parameters = chartTemplate ? drawnFont(chartTemplate->Parameters()) : nullptr;
    // Raises a margin to the size of the text plus 20 if that is more than it already has: a
    // margin of 100 becomes 170 for a text 150 wide and stays 100 for one 60 wide. X takes the
    // width, Y the height. Callers test the font first.
    const auto widen = [&](const TKClass_Font* Font, const QString& Text, bool X, bool Y) {
        const TTextSize size = measure(Font, world, Text);
        if (X)
            ChartXOffset = std::max(ChartXOffset, size.Width + 20);
        if (Y)
            ChartYOffset = std::max(ChartYOffset, size.Height + 20);
    };
    switch (ChartType()) {
    case kdtTri:
        if (const TKClass_KDChartTriangle* triangle = chart->Triangle()) {
            // The titles of the left and right edges need room at the sides, the title of the
            // upper edge needs it above, so each widens one direction only.
            if (parameters) {
                for (const TKClass_KDChartParameter* edge : {triangle->LeftEdge(), triangle->RightEdge()})
                    if (edge && !edge->Title().isEmpty())
                        widen(parameters, edge->Title(), true, false);
                if (triangle->UpperEdge() && !triangle->UpperEdge()->Title().isEmpty())
                    widen(parameters, triangle->UpperEdge()->Title(), false, true);
            }
            if (labels)
                widen(labels, u"50%"_s, false, true);
        }
        break;
    case kdtGeneseBbg:
        // The next three kinds measure fixed sample texts where the triangle measures its own
        // titles. A longer text drawn by one of these templates would need its sample changed here
        // as well.
        if (parameters)
            widen(parameters, u"NaHCO3"_s, true, true);
        if (labels)
            widen(labels, u"50%"_s, true, true);
        break;
    case kdtPiper:
        if (parameters)
            widen(parameters, u"Ca+Fe"_s, true, true);
        if (labels)
            widen(labels, u"50%"_s, false, true);
        break;
    case kdtDurov:
        if (parameters)
            widen(parameters, u"Mg"_s, true, true);
        break;
    case kdtXY:
    case kdtGrain: {
        // At most one of xy and grain is set, so the chains below pick the axes of the chart that
        // is shown and both kinds share one calculation.
        const TKClass_KDChartXY* xy = ChartType() == kdtXY ? chart->XYChart() : nullptr;
        const TKClass_KDChartGrain* grain = ChartType() == kdtGrain ? chart->GrainChart() : nullptr;
        const TKClass_KDChartAxis* x = xy ? xy->XAxis() : grain ? grain->XAxis() : nullptr;
        const TKClass_KDChartAxis* y = xy ? xy->YAxis() : grain ? grain->YAxis() : nullptr;
        // A missing axis or chart parameter gives an empty title, which measures 0 and leaves the
        // margin alone.
        const auto title = [](const TKClass_KDChartAxis* Axis) {
            return Axis && Axis->ChartParameter() ? Axis->ChartParameter()->Title() : QString();
        };
        CalcValueAxisMargins(world, x ? x->AxisParams() : nullptr, y ? y->AxisParams() : nullptr, title(x),
                             title(y));
        break;
    }
    case kdtSchoeller:
        if (const TKClass_KDChartSchoeller* schoeller = chart->SchoellerChart())
            CalcValueAxisMargins(world, schoeller->ValueAxisParamsX(), schoeller->ValueAxisParamsY(),
                                 schoeller->XAxisLabel(), schoeller->YAxisLabel());
        break;
    case kdtTimeLine:
        CalcTimeLineMargins(world);
        break;
    // Single, circle, rose and unknown charts keep DefaultMargin on all sides.
    default:
        break;
    }
    // The base class comes last, so that any call it makes back into this class meets the new
    // margins.
    TKClass_GraphicElementar::CalcDraw(CalcDC);
}

// ---- Axis lengths ----

bool TKClass_DrawKDChart::POSITION_CanChangeAxisLength()
{
    // Both kinds have a world that stretches freely in x and y. With equal scales, as in a
    // triangle or Piper chart, separate lengths for the two axes could not both be kept.
    const TCTO_DiagrammTyp type = ChartType();
    return type == kdtXY || type == kdtTimeLine;
}

qint32 TKClass_DrawKDChart::VerticalMargins() const
{
    // Must stay in step with top and bottom in CreateChartWorld, or the axis lengths reported and
    // set here would differ from those drawn.
    return ChartType() == kdtTimeLine ? ChartYOffset + TimeLineYTopYOffset : 2 * ChartYOffset;
}

void TKClass_DrawKDChart::POSITION_GetAxisLenghts(qint32& XLength, qint32& YLength)
{
    const TKClass_GraphicBasic* basic = Basic();
    // The element size less the margins of the last CalcDraw: XWide 3000 with a ChartXOffset of
    // 200 gives an axis of 2600. Without Basic both lengths are 0.
    XLength = basic ? basic->XWide() - 2 * ChartXOffset : 0;
    YLength = basic ? basic->YWide() - VerticalMargins() : 0;
}

void TKClass_DrawKDChart::POSITION_SetAxisLenghts(qint32 XLength, qint32 YLength)
{
    TKClass_GraphicBasic* basic = Basic();
    if (!basic)
        return;
    // Kept so that the old size can be put back at the end. Basic holds the new size just while
    // SetPosPoint runs.
    const qint32 width = basic->XWide();
    const qint32 height = basic->YWide();
    // The inverse of POSITION_GetAxisLenghts: an axis of 2600 with margins of 200 asks for an
    // element 3000 wide. Both methods have to use the same margins.
    basic->SetXWide(XLength + 2 * ChartXOffset);
    basic->SetYWide(YLength + VerticalMargins());
    SetPosPoint(1, 0, 0, 0);
    basic->SetXWide(width);
    basic->SetYWide(height);
}

// ---- Drawing ----

TKRect TKClass_DrawKDChart::CalculateScreenRefreshRectangle()
{
    using namespace TK_DrawKDChart_impl;
    // Starts with the rectangle of the base class and widens it by the design objects and
    // regression texts, which can be placed outside the element's frame.
    TKRect rect = TKClass_GraphicElementar::CalculateScreenRefreshRectangle();
    const std::unique_ptr<TWO_System> world = CreateChartWorld();
    const TKClass_KDChartParams* params = KDChartParams();
    const TKClass_KDChartDesign* design = params ? params->ChartDesign() : nullptr;
    // The member is set on this path too, since PropertyChangeCalcDrawPict reads it whatever the
    // chart kind.
    if (!world || !design) {
        ScreenRefreshRectangle = rect;
        return rect;
    }
    // A switched-off group gives a null pointer, which ends its loop before the first item.
    // Polylines and symbols below work the same way.
    const TKClass_UserTexts* texts = design->DrawTexts() ? design->UserTexts() : nullptr;
    for (qsizetype i = 0; texts && i < texts->Count(); ++i)
        if (const TKClass_UserText* text = texts->Item(i))
            unite(rect, square(*world, text->RXPos(), text->RYPos(), kTextRefreshHalf));
    // The points alone are enough for straight segments, because a segment cannot leave the
    // rectangle around its two ends; hence the half side of 0.
    const TKClass_UserPolyLines* polys = design->DrawPolys() ? design->UserPolyLines() : nullptr;
    for (qsizetype i = 0; polys && i < polys->Count(); ++i) {
        const TKClass_UserPolyLine* poly = polys->Item(i);
        const TKClass_PolyPoints* points = poly ? poly->PolyPoints() : nullptr;
        for (qsizetype p = 0; points && p < points->Count(); ++p)
            if (const TKClass_PolyPoint* point = points->PointAt(p))
                unite(rect, square(*world, point->RX(), point->RY(), 0));
    }
    const TKClass_UserSymbols* symbols = design->DrawSymbols() ? design->UserSymbols() : nullptr;
    for (qsizetype i = 0; symbols && i < symbols->Count(); ++i) {
        const TKClass_UserSymbol* symbol = symbols->Item(i);
        if (!symbol)
            continue;
        const qint32 x = world->ConWX(symbol->RXPos());
        const qint32 y = world->ConWY(symbol->RYPos());
        // The size is converted as the difference of two positions, because the mapping also
        // contains an offset. The absolute value is needed since world y mostly grows upward: 470
        // - 500 becomes 30.
        const qint32 dx = std::abs(world->ConWX(symbol->RXPos() + symbol->RXWide()) - x);
        const qint32 dy = std::abs(world->ConWY(symbol->RYPos() + symbol->RYWide()) - y);
        // The full size is added on both sides of the position, so the side on which the symbol
        // extends does not matter: x 1000 with dx 40 covers 960..1040.
        unite(rect, TKRect{x - dx, y - dy, x + dx, y + dy});
    }
    if (ChartType() == kdtTimeLine)
        if (const TKClass_KDTimeLineSeries* series = TimeLineSeries())
            for (qsizetype s = 0; s < series->Count(); ++s) {
                const TKClass_KDTimeLineSerie* serie = series->Item(s);
                // Other series types have no regression texts, and a regression series may still
                // lack its regression object.
                if (!serie || serie->SerieType() != kdtlsRegression || !serie->Regression())
                    continue;
                const TKClass_RegressionTextResults* results = serie->Regression()->RegressionTextResults();
                for (qsizetype t = 0; results && t < results->Count(); ++t)
                    if (const TKClass_RegressionTextResult* result = results->Item(t))
                        unite(rect, square(*world, result->RxPos(), result->RyPos(), kTextRefreshHalf));
            }
    // Remembered as the area the element covers now, so that the next property change can have it
    // redrawn.
    ScreenRefreshRectangle = rect;
    return rect;
}

void TKClass_DrawKDChart::PropertyChangeCalcDrawPict(TKolvexDC& CalcDC)
{
    // Comes first, while the member still describes the element as it was before the change.
    // Otherwise remains of a larger old drawing could stay on the screen.
    AddRectToUpdNew(ScreenRefreshRectangle);
    ClearElementPictures();
    CreateElementPictures();
    // Follows the rebuilding of the pictures because the time-line margins read values of the
    // series, such as their time stamps. Depending elements come after it and so find the new
    // margins.
    CalcDraw(CalcDC);
    RefreshDependingElements();
}

void TKClass_DrawKDChart::DrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                       const TKL_DrawOptions& DrawOptions, const TWO_System& World)
{
    EMFDrawToDevice(DC, ExportGroup, DrawOptions, World);
}

void TKClass_DrawKDChart::IntDrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                          const TKL_DrawOptions& DrawOptions, const TWO_System& World)
{
    using namespace TK_DrawKDChart_impl;
    // Everything below is drawn with the group returned here and not with ExportGroup.
    TKClass_GrfExpGroup* group = CheckExportBlock(ExportGroup, u"ChartTemplate"_s);
    const TKClass_KDChart* chart = KDChart();
    const TKClass_KDChartTemplate* chartTemplate = Template();
    const TKClass_GraphicBasic* basic = Basic();
    if (!chart || !basic)
        return;
    const TCTO_DiagrammTyp type = chart->GetChartType();
    const TKClass_KDSingleCharts* single = chart->SingleCharts();
    // Single charts have a template of their own with its own background setting; the other kinds
    // use the common one. If the template in question is missing, the background stays
    // transparent.
    const bool opaque = type == kdtSingleCharts
                            ? single && single->ChartTemplateSingleCharts() &&
                                  single->ChartTemplateSingleCharts()->BackGroundOpaque()
                            : chartTemplate && chartTemplate->BackGroundOpaque();
    if (opaque) {
        // Pen and rectangle are temporary objects owned by this block. The rectangle has to be
        // drawn before everything else, or it would cover the chart.
        TKOwned<TKClass_SignOutLine> white = CreateRoot<TKClass_SignOutLine>();
        white->SetSolidSingleColor(qint32(kWhite));
        white->OutLine()->SetStyle(0);
        TKOwned<TKClass_DrawRectangle> background = CreateRoot<TKClass_DrawRectangle>();
        background->SimpleRectangleOut(this, basic->Layer(), DC, group, World, white.get(), DrawOptions, ExtR);
    }
    const std::unique_ptr<TWO_System> chartWorld = CreateChartWorld();
    // Comes after the background, so a rose chart or a kind without a world still gets its white
    // rectangle but nothing more, not even the design texts.
    if (!chartWorld || type == kdtRose)
        return;
    const TWO_System& cw = *chartWorld;
    // Design lines and symbols are drawn before the template and the series and therefore lie
    // beneath them, except in single charts, where the call comes last.
    const auto designUnder = [&] {
        DrawChartDesignPolys(DC, group, DrawOptions, cw, World);
        DrawChartDesignSymbols(DC, group, DrawOptions, cw, World);
    };
    // Repairs an empty or inverted collected range, and one with a single value, before templates
    // and series turn values into axis fractions. It changes run-time fields of the axes while
    // drawing, so it has to come before both; otherwise template and series could work with
    // different ranges.
    const auto checkRanges = [](TKClass_ValueAxisParams* A, TKClass_ValueAxisParams* B) {
        for (TKClass_ValueAxisParams* axis : {A, B})
            if (axis)
                axis->CheckGesamtMinMax();
    };
    switch (type) {
    case kdtTri:
    case kdtGeneseBbg:
    case kdtPiper:
    case kdtDurov:
    case kdtGrain:
        // These five kinds differ in the template alone. The series follow it so that their points
        // lie over the grid lines.
        designUnder();
        if (type == kdtTri)
            DrawTriangleTemplate(DC, group, DrawOptions, cw, World);
        else if (type == kdtGeneseBbg)
            DrawGeneseTemplate(DC, group, DrawOptions, cw, World);
        else if (type == kdtPiper)
            DrawPiperTemplate(DC, group, DrawOptions, cw, World);
        else if (type == kdtDurov)
            DrawDurovTemplate(DC, group, DrawOptions, cw, World);
        else
            DrawGrainTemplate(DC, group, DrawOptions, cw, World);
        IntDrawChartSeries(DC, group, DrawOptions, cw, World);
        break;
    case kdtXY:
        if (const TKClass_KDChartXY* xy = chart->XYChart())
            checkRanges(xy->XAxis() ? xy->XAxis()->AxisParams() : nullptr,
                        xy->YAxis() ? xy->YAxis()->AxisParams() : nullptr);
        designUnder();
        DrawXYTemplate(DC, group, DrawOptions, cw, World);
        IntDrawChartSeries(DC, group, DrawOptions, cw, World);
        break;
    case kdtTimeLine:
        // The two y axes have separate ranges and are repaired independently; a missing one is
        // skipped.
        if (const TKClass_KDTimeLineChart* timeLine = chart->TimeLineChart())
            checkRanges(timeLine->LeftYAxis() ? timeLine->LeftYAxis()->AxisParams() : nullptr,
                        timeLine->RightYAxis() ? timeLine->RightYAxis()->AxisParams() : nullptr);
        designUnder();
        DrawTimeLineTemplate(DC, group, DrawOptions, cw, World);
        IntDrawTimeLineSeries(DC, group, DrawOptions, cw, World);
        break;
    case kdtSingleCharts:
        // Bar and pie are the two types drawn here; with another type, or without the single chart
        // object, only the design objects and texts appear. A pie is drawn before its template, so
        // the template lies on top.
        if (single && single->GetChartType() == kdbar) {
            IntDrawBar(DC, group, DrawOptions, cw, World);
        } else if (single && single->GetChartType() == kdpie) {
            IntDrawPie(DC, group, DrawOptions, cw, World);
            DrawPieTemplate(DC, group, DrawOptions, cw, World);
        }
        // Placed after the chart, unlike in the other cases, so lines and symbols stay visible on
        // top of bars and pie slices.
        designUnder();
        break;
    case kdtSchoeller:
        if (const TKClass_KDChartSchoeller* schoeller = chart->SchoellerChart())
            checkRanges(schoeller->ValueAxisParamsX(), schoeller->ValueAxisParamsY());
        designUnder();
        DrawSchoellerTemplate(DC, group, DrawOptions, cw, World);
        IntDrawSchoellerSeries(DC, group, DrawOptions, cw, World);
        break;
    case kdtCircle:
        designUnder();
        // The circle chart draws its template and its series itself; this method only gathers what
        // it needs. Basic was tested at the start, so it can be passed by reference.
        if (TKClass_KDChartCircle* circle = chart->CircleChart()) {
            circle->DrawCircleTemplate(DC, group, *basic, DrawOptions, cw, World);
            // Without series the list stays empty and is passed on all the same, so the circle
            // chart has to cope with zero entries.
            QList<TKDCircleChartSerie> series;
            const TKClass_KDChartSeries* chartSeries = ChartSeries();
            for (qsizetype i = 0; chartSeries && i < chartSeries->Count(); ++i)
                if (const TKClass_KDChartSerie* serie = chartSeries->Item(i))
                    series.append({serie->Pictures(), serie->Symbol(), serie->PointLabel(),
                                   serie->KDChartLineConnection()});
            circle->IntDrawCircleChart(DC, group, series, *basic, DrawOptions, cw, World);
        }
        break;
    default:
        // Skips the design texts as well. A new chart kind therefore needs a case here in addition
        // to its row in kChartWorlds.
        return;
    }
    // Drawn last, so the texts of the design lie over template, series and symbols in every kind
    // that gets this far.
    DrawChartDesignTexts(DC, group, DrawOptions, cw, World);
}
