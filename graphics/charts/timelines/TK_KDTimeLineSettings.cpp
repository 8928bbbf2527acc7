// STORED FORMAT: the setting objects of a time-line series. A change needs a round-trip test.
#include "graphics/charts/timelines/TK_KDTimeLineSettings.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_Property.h"
#include "core/util/DateTimeText.h"
#include "core/util/MacroTexts.h"
#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "graphics/charts/TK_KDChartPointLabel.h"
#include "graphics/charts/timelines/TK_KDTimeLineSerie.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/TK_DataSeqSymbol.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "queries/object/QueriesObjectClassIDs.h"

#include <iterator>

namespace TK_KDTimeLineSettings_impl {
namespace {

// These ids key both the rows of classRows and the look-ups through rowOf, so registration, name,
// image and change code of a class come from the same row.
constexpr quint16 kMesFrequencyClassID = KDMesFrequencyClassID;
constexpr quint16 kDataSourceClassID = KDTimeLineDataSourceClassID;
constexpr quint16 kCalculationClassID = KDTimeLineCalculationClassID;
constexpr quint16 kGraphicClassID = KDTimeLineGraphicClassID;
constexpr quint16 kStackGraphicClassID = KDTimeLineStackGraphicClassID;
constexpr quint16 kSerieTimeRangeClassID = KDTimeLineSerieTimeRangeClassID;
constexpr quint16 kFixedLineClassID = KDTimeLineFixedLineClassID;
constexpr quint16 kAggregationClassID = KDTimeLineAggregationClassID;

// The owning series and its collection, read by ident.
constexpr quint16 kSerieClassID = KDTimeLineSerieClassID;
// Must stay equal to PropSerieType and ObjCalculation of TKClass_KDTimeLineSerie, 2 and 4; a
// different number would silently read another property of the series.
constexpr quint8 kSerieSerieType = 2;
constexpr quint8 kSerieCalculation = 4;
constexpr quint8 kSerieTypeData = 0;          // kdtlsData

// Stream id, display-name message, tree image and change code of each class.
struct TClassRow {
    TK_KolvexClass Class;
    quint16 ID;
    quint16 NameMsg;
    qint32 Image;
    quint16 ChangeCode;
};

// The one table behind registration and display. The count is taken from the array, so a new row
// is registered without touching a loop.
const TClassRow* classRows(qsizetype& count)
{
    // A local static is built on the first call, not at program start, and lives until the program
    // ends, so the pointers and references handed out stay valid.
    static const TClassRow rows[] = {
        {ClassOf<TKClass_KDMesFrequency>(), kMesFrequencyClassID, 1418, 308, 203},
        {ClassOf<TKClass_KDTimeLineDataSource>(), kDataSourceClassID, 3583, 25, 203},
        {ClassOf<TKClass_KDTimeLineCalculation>(), kCalculationClassID, 1469, 46, 203},
        {ClassOf<TKClass_KDTimeLineGraphic>(), kGraphicClassID, 3167, 141, 203},
        {ClassOf<TKClass_KDTimeLineStackGraphic>(), kStackGraphicClassID, 3167, 141, 203},
        {ClassOf<TKClass_KDTimeLineSerieTimeRange>(), kSerieTimeRangeClassID, 0, 0, 0},   // the range's
        {ClassOf<TKClass_KDTimeLineFixedLine>(), kFixedLineClassID, 3425, 87, 203},
        {ClassOf<TKClass_KDTimeLineAggregation>(), kAggregationClassID, 3427, 70, 203},
    };
    count = qsizetype(std::size(rows));
    return rows;
}

// An id without a row gets the first row, the one of TKClass_KDMesFrequency. A class missing from
// the table would therefore show message 1418 and not fail visibly.
const TClassRow& rowOf(quint16 id)
{
    qsizetype count = 0;
    const TClassRow* rows = classRows(count);
    for (qsizetype i = 0; i < count; ++i) {
        if (rows[i].ID == id)
            return rows[i];
    }
    return rows[0];
}

// 1 January of the current year moved by the years; 0 when the date cannot be made.
double firstOfJanuary(int yearOffset)
{
    TDateTimeParts now;
    double date = 0.0;
    if (TryDecodeDateTime(CurrentDateTimeValue(), now) && TryEncodeDate(now.Year + yearOffset, 1, 1, date))
        return date;
    return 0.0;
}

// Accepts null, so the tree methods can pass the result of an object getter without testing it
// first.
void addChild(TK_Kolvex& owner, TK_Kolvex* child)
{
    if (child)
        owner.TreeViewUI_AddChildClass(child);
}

} // namespace
} // namespace TK_KDTimeLineSettings_impl

// Lengths are in days, the unit of the time stamps, so a count times this length can be compared
// directly with the difference of two stamps. Years and months are average lengths, not calendar
// ones.
double TimeRangeUnitLength(TTimeRange Unit)
{
    switch (Unit) {
    case tiaxrt_minutes:
        return 1.0 / 1440.0;
    case tiaxrt_hours:
        return 1.0 / 24.0;
    case tiaxrt_days:
        return 1.0;
    case tiaxrt_years:
        return 365.25;
    default:
        // Months have no case of their own and arrive here with any other unlisted unit. 365.25 /
        // 12 = 30.4375, so twelve months are exactly as long as one year.
        return 30.4375;
    }
}

// The methods are single bits and the ordinal is the bit's number: 0 gives 1, 3 gives 8, 5 gives
// 32. Larger ordinals fall back to the mean, which also keeps the shift within range.
TStatisticMethod StatisticMethodFromOrdinal(quint8 Ordinal)
{
    return Ordinal <= 5 ? TStatisticMethod(1u << Ordinal) : tsm_Mean;
}

// The reverse of StatisticMethodFromOrdinal: 4 gives 2. A value that is not exactly one of the six
// bits, such as a combination, gives 0, the same answer as for the first bit.
quint8 StatisticMethodOrdinal(TStatisticMethod Method)
{
    for (quint8 ordinal = 0; ordinal <= 5; ++ordinal) {
        if (quint32(Method) == (1u << ordinal))
            return ordinal;
    }
    return 0;
}

void RegisterKDTimeLineSettingsClasses()
{
    using namespace TK_KDTimeLineSettings_impl;
    qsizetype count = 0;
    const TClassRow* rows = classRows(count);
    // Ties each class to its stream id. The ids belong to the stored format, so a changed number
    // would no longer match data written with the old one.
    for (qsizetype i = 0; i < count; ++i)
        RegisterModelClass(rows[i].Class, rows[i].ID);
}

// ---------------------------------------------------------------------------------------------
// TKClass_KDMesFrequency

void TKClass_KDMesFrequency::InitProperties()
{
    // The pattern of all InitProperties here: the base class declares its part first, then each
    // property is declared, and a default is set just when InitProperty returns true. Properties
    // without a setter call keep the initial value of their property class.
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropCheckMesFrequency);
    InitProperty(ClassOf<TK_PropertyByte>(), PropStartGreaterEqual);
    InitProperty(ClassOf<TK_PropertyWord32>(), PropStartValue);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropStartTimeType))
        SetStartTimeType(tiaxrt_minutes);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropStopLessEqual))
        SetStopLessEqual(true);
    // Together with the unit set below, the stop limit starts at 100 years, which
    // GetStopBreakValue turns into 100 x 365.25 = 36525 days.
    if (InitProperty(ClassOf<TK_PropertyWord32>(), PropStopValue))
        SetStopValue(100);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropStopTimeType))
        SetStopTimeType(tiaxrt_years);
}

// The limit in days: 90 minutes give 90 / 1440 = 0.0625. Value and unit are stored separately, so
// changing the unit alone moves the limit.
double TKClass_KDMesFrequency::GetStartBreakValue() const
{
    return double(StartValue()) * TimeRangeUnitLength(StartTimeType());
}

double TKClass_KDMesFrequency::GetStopBreakValue() const
{
    return double(StopValue()) * TimeRangeUnitLength(StopTimeType());
}

// Name, image and change code of each class are read from its row, so a change to them belongs in
// classRows and not in these methods.
QString TKClass_KDMesFrequency::UserClassName() const
{
    return MessageText(TK_KDTimeLineSettings_impl::rowOf(TK_KDTimeLineSettings_impl::kMesFrequencyClassID).NameMsg);
}

qint32 TKClass_KDMesFrequency::ClassImageIndex() const
{
    return TK_KDTimeLineSettings_impl::rowOf(TK_KDTimeLineSettings_impl::kMesFrequencyClassID).Image;
}

quint16 TKClass_KDMesFrequency::ClassChangeMsg() const
{
    return TK_KDTimeLineSettings_impl::rowOf(TK_KDTimeLineSettings_impl::kMesFrequencyClassID).ChangeCode;
}

// ---------------------------------------------------------------------------------------------
// TKClass_KDTimeLineDataSource

void TKClass_KDTimeLineDataSource::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDataSourceType))
        SetDataSourceType(8);
    if (InitProperty(ClassOf<TK_PropertyWord16>(), PropINVObjIndex))
        SetINVObjIndex(1);
    if (InitProperty(ClassOf<TK_PropertyWord16>(), PropMFrameObjIndex))
        SetMFrameObjIndex(1);
    InitProperty(ClassOf<TK_PropertyString>(), PropFormula);
    // Created through its class id because this code knows just the id, not the class.
    // PreSelection() can thus return no more than the base type, and the series collection narrows
    // it where it asks for selectors.
    InitKolvexClassByID(PreSelectionClassID, ObjPreSelection, 1);
    // Without a blank after the arrow this is no frame query, so the collection neither renames it
    // nor puts it on the list of frame queries.
    if (InitProperty(ClassOf<TK_PropertyString>(), PropQueryName))
        SetQueryName(QStringLiteral("->UTQREP"));
    InitKolvexClass(ClassOf<TKClass_KDMesFrequency>(), ObjMesFrequency, 2);
    InitProperty(ClassOf<TK_PropertyByte>(), PropNULLNumericToZero);
}

TK_Kolvex* TKClass_KDTimeLineDataSource::PreSelection() const
{
    return GetObjectAs<TK_Kolvex>(ObjPreSelection);
}

TKClass_KDMesFrequency* TKClass_KDTimeLineDataSource::MesFrequency() const
{
    return GetObjectAs<TKClass_KDMesFrequency>(ObjMesFrequency);
}

void TKClass_KDTimeLineDataSource::GetUsedDatTypes(TStringList& List) const
{
    // Reads the formula alone; the query name and the preselection add nothing to the list.
    GetMacroPrefixes(Formula(), List);
}

QString TKClass_KDTimeLineDataSource::UserClassName() const
{
    return MessageText(TK_KDTimeLineSettings_impl::rowOf(TK_KDTimeLineSettings_impl::kDataSourceClassID).NameMsg);
}

qint32 TKClass_KDTimeLineDataSource::ClassImageIndex() const
{
    return TK_KDTimeLineSettings_impl::rowOf(TK_KDTimeLineSettings_impl::kDataSourceClassID).Image;
}

quint16 TKClass_KDTimeLineDataSource::ClassChangeMsg() const
{
    return TK_KDTimeLineSettings_impl::rowOf(TK_KDTimeLineSettings_impl::kDataSourceClassID).ChangeCode;
}

void TKClass_KDTimeLineDataSource::TreeViewUI_CreateChildNodes()
{
    using namespace TK_KDTimeLineSettings_impl;
    // Type 0 hides the node, not the object: the preselection is created in InitProperties
    // whatever the type, and its settings remain when the type changes.
    if (DataSourceType() != 0)
        addChild(*this, PreSelection());
    addChild(*this, MesFrequency());
}

TK_Kolvex* TKClass_KDTimeLineDataSource::GetFrameInfoHandler()
{
    // The enclosing graphic element answers first; the general handler is used when the data
    // source does not sit in one.
    if (TK_Kolvex* element = GetParentGraphicElementar())
        return element;
    return TK_Kolvex::GetFrameInfoHandler();
}

// ---------------------------------------------------------------------------------------------
// TKClass_KDTimeLineCalculation

void TKClass_KDTimeLineCalculation::InitProperties()
{
    TK_Kolvex::InitProperties();
    // FindFormula and SetFormula of the collection compare this axis type, so a new series takes
    // part in formula changes for the left axis.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropAxisType))
        SetAxisType(tlca_aLeft);
    // For a data series this default also decides that the graphic offers its point label in the
    // tree; see TreeViewUI_CreateChildNodes of TKClass_KDTimeLineGraphic.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropCalcType))
        SetCalcType(tlca_cData);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropStatisticType))
        SetStatisticType(tsm_Mean);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropTimeRangeType))
        SetTimeRangeType(tiaxrt_months);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropTimePosType))
        SetTimePosType(tiaxp_middle);
}

QString TKClass_KDTimeLineCalculation::UserClassName() const
{
    return MessageText(TK_KDTimeLineSettings_impl::rowOf(TK_KDTimeLineSettings_impl::kCalculationClassID).NameMsg);
}

qint32 TKClass_KDTimeLineCalculation::ClassImageIndex() const
{
    return TK_KDTimeLineSettings_impl::rowOf(TK_KDTimeLineSettings_impl::kCalculationClassID).Image;
}

quint16 TKClass_KDTimeLineCalculation::ClassChangeMsg() const
{
    return TK_KDTimeLineSettings_impl::rowOf(TK_KDTimeLineSettings_impl::kCalculationClassID).ChangeCode;
}

// ---------------------------------------------------------------------------------------------
// TKClass_KDTimeLineGraphic

void TKClass_KDTimeLineGraphic::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The curve is the one drawing switch that starts set, which is what makes IsVisible true for
    // a new graphic.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawCurve))
        SetDrawCurve(true);
    InitKolvexClass(ClassOf<TKClass_SignOutLine>(), ObjCurveSignOutLine, 1);
    InitProperty(ClassOf<TK_PropertyByte>(), PropBreakCurve);
    // One day by default, so GetBreakTimeDiff gives 1.0. The value is there even while BreakCurve
    // is off, and takes effect when the switch is set.
    if (InitProperty(ClassOf<TK_PropertyWord32>(), PropBreakCurveValue))
        SetBreakCurveValue(1);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropBreakCurveTime))
        SetBreakCurveTime(tiaxrt_days);
    InitProperty(ClassOf<TK_PropertyByte>(), PropDrawBar);
    InitKolvexClass(ClassOf<TKClass_SignOutLine>(), ObjBarSignOutLine, 2);
    if (InitProperty(ClassOf<TK_PropertyWord16>(), PropBarWide))
        SetBarWide(50);
    InitProperty(ClassOf<TK_PropertyByte>(), PropBarBreakOnly);
    InitProperty(ClassOf<TK_PropertyByte>(), PropDrawSymbols);
    InitKolvexClass(ClassOf<TKClass_DataSeqSymbol>(), ObjSymbol, 4);
    InitProperty(ClassOf<TK_PropertyByte>(), PropSymbolsBreakOnly);
    InitKolvexClass(ClassOf<TKClass_KDChartPointLabel>(), ObjPointLabel, 5);
    InitProperty(ClassOf<TK_PropertyByte>(), PropBarComplete);
    // Curve, bar and stack each own a separate line object, so restyling one leaves the others
    // unchanged. All three exist even when nothing draws them.
    InitKolvexClass(ClassOf<TKClass_SignOutLine>(), ObjStackSignOutLine, 3);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropShowInLegend))
        SetShowInLegend(true);
    InitProperty(ClassOf<TK_PropertyByte>(), PropDrawStair);
    InitProperty(ClassOf<TK_PropertyByte>(), PropDrawToEndOfChart);
}

TKClass_SignOutLine* TKClass_KDTimeLineGraphic::CurveSignOutLine() const
{
    return GetObjectAs<TKClass_SignOutLine>(ObjCurveSignOutLine);
}

TKClass_SignOutLine* TKClass_KDTimeLineGraphic::BarSignOutLine() const
{
    return GetObjectAs<TKClass_SignOutLine>(ObjBarSignOutLine);
}

TKClass_DataSeqSymbol* TKClass_KDTimeLineGraphic::Symbol() const
{
    return GetObjectAs<TKClass_DataSeqSymbol>(ObjSymbol);
}

TKClass_KDChartPointLabel* TKClass_KDTimeLineGraphic::PointLabel() const
{
    return GetObjectAs<TKClass_KDChartPointLabel>(ObjPointLabel);
}

TKClass_SignOutLine* TKClass_KDTimeLineGraphic::StackSignOutLine() const
{
    return GetObjectAs<TKClass_SignOutLine>(ObjStackSignOutLine);
}

// The largest gap in days that does not break the curve. One month is 30.4375 days, so a gap of 30
// days stays joined while one of 31 days is above the limit.
double TKClass_KDTimeLineGraphic::GetBreakTimeDiff() const
{
    return double(BreakCurveValue()) * TimeRangeUnitLength(BreakCurveTime());
}

// Bars, curve and symbols count; the legend switch, the stair switch and the point label do not
// make a graphic visible by themselves.
bool TKClass_KDTimeLineGraphic::IsVisible() const
{
    return DrawBar() || DrawCurve() || DrawSymbols();
}

QString TKClass_KDTimeLineGraphic::UserClassName() const
{
    return MessageText(TK_KDTimeLineSettings_impl::rowOf(TK_KDTimeLineSettings_impl::kGraphicClassID).NameMsg);
}

qint32 TKClass_KDTimeLineGraphic::ClassImageIndex() const
{
    return TK_KDTimeLineSettings_impl::rowOf(TK_KDTimeLineSettings_impl::kGraphicClassID).Image;
}

quint16 TKClass_KDTimeLineGraphic::ClassChangeMsg() const
{
    return TK_KDTimeLineSettings_impl::rowOf(TK_KDTimeLineSettings_impl::kGraphicClassID).ChangeCode;
}

void TKClass_KDTimeLineGraphic::TreeViewUI_CreateChildNodes()
{
    using namespace TK_KDTimeLineSettings_impl;
    // The nodes depend on the type and stack membership of the owning series, so a graphic without
    // such a parent gets no child nodes. The cast passes a null parent through as null.
    const auto* serie = dynamic_cast<const TKClass_KDTimeLineSerie*>(GetParentClass(kSerieClassID));
    if (!serie)
        return;
    // Each node follows its drawing switch. The line and symbol objects exist either way, so
    // switching off hides the settings without losing them.
    if (DrawCurve())
        addChild(*this, CurveSignOutLine());
    if (DrawBar())
        addChild(*this, BarSignOutLine());
    // No switch of the graphic decides here: the series reports whether it belongs to a stack.
    if (serie->IsInStack())
        addChild(*this, StackSignOutLine());
    if (DrawSymbols())
        addChild(*this, Symbol());
    const auto* calculation = serie->GetObjectAs<TKClass_KDTimeLineCalculation>(kSerieCalculation);
    // Point labels are offered for a data series whose values are used as they are. Aggregations,
    // fixed lines, regressions and series with another calculation type get no label node.
    if (serie->GetPVByte(kSerieSerieType) == kSerieTypeData && calculation && calculation->CalcType() == tlca_cData)
        addChild(*this, PointLabel());
}

// ---------------------------------------------------------------------------------------------
// TKClass_KDTimeLineStackGraphic

void TKClass_KDTimeLineStackGraphic::InitProperties()
{
    TK_Kolvex::InitProperties();
    // Drawing is on from the start with a width of 50, the same width the bars of
    // TKClass_KDTimeLineGraphic start with.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawStack))
        SetDrawStack(true);
    if (InitProperty(ClassOf<TK_PropertyWord16>(), PropStackWide))
        SetStackWide(50);
    InitProperty(ClassOf<TK_PropertyByte>(), PropStackGraphicType);
    InitProperty(ClassOf<TK_PropertyByte>(), PropStackComplete);
}

QString TKClass_KDTimeLineStackGraphic::UserClassName() const
{
    // The row has its own id but the same message and image as that of TKClass_KDTimeLineGraphic,
    // so both appear under one name in the tree.
    return MessageText(TK_KDTimeLineSettings_impl::rowOf(TK_KDTimeLineSettings_impl::kStackGraphicClassID).NameMsg);
}

qint32 TKClass_KDTimeLineStackGraphic::ClassImageIndex() const
{
    return TK_KDTimeLineSettings_impl::rowOf(TK_KDTimeLineSettings_impl::kStackGraphicClassID).Image;
}

quint16 TKClass_KDTimeLineStackGraphic::ClassChangeMsg() const
{
    return TK_KDTimeLineSettings_impl::rowOf(TK_KDTimeLineSettings_impl::kStackGraphicClassID).ChangeCode;
}

// ---------------------------------------------------------------------------------------------
// TKClass_KDTimeLineSerieTimeRange

void TKClass_KDTimeLineSerieTimeRange::InitProperties()
{
    using namespace TK_KDTimeLineSettings_impl;
    // A schema of its own: the time-axis range's properties are not declared.
    TK_Kolvex::InitProperties();
    // Not set by default. CalcAggregation then leaves its window unused and takes all points,
    // although the two bounds below already hold dates.
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseTimeRange);
    // The bounds enclose the whole current year with the year before it: in 2020 they run from 1
    // January 2019 to 1 January 2021. They are taken from the clock when the default is set and do
    // not move later.
    if (InitProperty(ClassOf<TK_PropertyDateTime>(), PropStartAbsolute))
        SetStartAbsolute(firstOfJanuary(-1));
    if (InitProperty(ClassOf<TK_PropertyDateTime>(), PropEndAbsolute))
        SetEndAbsolute(firstOfJanuary(1));
}

// ---------------------------------------------------------------------------------------------
// TKClass_KDTimeLineFixedLine

void TKClass_KDTimeLineFixedLine::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The fixed line has an axis of its own. FindFormula and SetFormula look at the axis in the
    // calculation object, so this one has no influence on them.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropAxisType))
        SetAxisType(tlca_aLeft);
    InitProperty(ClassOf<TK_PropertyReal>(), PropFixedValue);
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjLine, 1);
    // Line and legend entry are switched separately, so a line can be drawn without an entry or
    // keep its entry while it is not drawn.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropShowLine))
        SetShowLine(true);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropShowInLegend))
        SetShowInLegend(true);
}

TKClass_Line* TKClass_KDTimeLineFixedLine::Line() const
{
    return GetObjectAs<TKClass_Line>(ObjLine);
}

QString TKClass_KDTimeLineFixedLine::UserClassName() const
{
    return MessageText(TK_KDTimeLineSettings_impl::rowOf(TK_KDTimeLineSettings_impl::kFixedLineClassID).NameMsg);
}

qint32 TKClass_KDTimeLineFixedLine::ClassImageIndex() const
{
    return TK_KDTimeLineSettings_impl::rowOf(TK_KDTimeLineSettings_impl::kFixedLineClassID).Image;
}

quint16 TKClass_KDTimeLineFixedLine::ClassChangeMsg() const
{
    return TK_KDTimeLineSettings_impl::rowOf(TK_KDTimeLineSettings_impl::kFixedLineClassID).ChangeCode;
}

// ---------------------------------------------------------------------------------------------
// TKClass_KDTimeLineAggregation

void TKClass_KDTimeLineAggregation::InitProperties()
{
    TK_Kolvex::InitProperties();
    // Holds series numbers, not the series themselves. The numbers are positions in the
    // collection, so after series are moved or removed the same number can mean another series. An
    // empty list gives an aggregation without points.
    InitKolvexClass(ClassOf<TKClass_IDList>(), ObjSourceSeries);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropStatisticType))
        SetStatisticType(tsm_Mean);
    // CalcAggregation tests for tlago_AllValues alone, so this default, like any other value,
    // keeps just the time stamps at which each source has a point.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropAggregationType))
        SetAggregationType(tlago_EqualTimeStamp);
}

// AggregationSources and CalcAggregation both test the result for null and then treat the series
// as one without sources.
TKClass_IDList* TKClass_KDTimeLineAggregation::SourceSeries() const
{
    return GetObjectAs<TKClass_IDList>(ObjSourceSeries);
}

QString TKClass_KDTimeLineAggregation::UserClassName() const
{
    return MessageText(TK_KDTimeLineSettings_impl::rowOf(TK_KDTimeLineSettings_impl::kAggregationClassID).NameMsg);
}

qint32 TKClass_KDTimeLineAggregation::ClassImageIndex() const
{
    return TK_KDTimeLineSettings_impl::rowOf(TK_KDTimeLineSettings_impl::kAggregationClassID).Image;
}

// The row holds 203, the code that the series and their collection report too, so a change to the
// aggregation is announced like a change to the series.
quint16 TKClass_KDTimeLineAggregation::ClassChangeMsg() const
{
    return TK_KDTimeLineSettings_impl::rowOf(TK_KDTimeLineSettings_impl::kAggregationClassID).ChangeCode;
}
