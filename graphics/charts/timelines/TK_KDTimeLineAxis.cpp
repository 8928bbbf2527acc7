// STORED FORMAT: the time axis of time-line charts. A change needs a round-trip test.
#include "graphics/charts/timelines/TK_KDTimeLineAxis.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/util/DateTimeText.h"
#include "core/util/DateUtils.h"
#include "core/util/FormatSettings.h"
#include "core/util/NumberUtils.h"
#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "graphics/charts/TK_KDTimeAxisRange.h"
#include "graphics/charts/TK_KDTimeAxisScale.h"
#include "graphics/charts/TK_KDTimeAxisText.h"
#include "graphics/charts/model/TK_KDChartTemplate.h"
#include "graphics/charts/timelines/TK_KDTimeLineSettings.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_KLLink.h"
#include "graphics/document/TK_LinkMap.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"

#include <cmath>
#include <cstdlib>

namespace TK_KDTimeLineAxis_impl {
namespace {

// Average lengths with leap years spread in (365.25 / 12 = 30.4375), used only to turn elapsed
// days into relative labels. The nominal steps in TimeAxisRounderTable are separate numbers. From
// 1 January 2021 to 1 January 2022 the label value is 365 / 365.25 = 0.9993, shown as 1.00 with
// two decimals but 0.999 with three.
constexpr double kDaysPerYear = 365.25;
constexpr double kDaysPerMonth = 30.4375;

// The year of a date-time value; 0 for a value that is no date-time.
int YearOf(double value)
{
    TDateTimeParts parts;
    return TryDecodeDateTime(value, parts) ? parts.Year : 0;
}

// A date that cannot be encoded yields the fallback. GetBetterTickDate passes the start value
// there, so such a tick lands on the axis start instead of at an arbitrary place.
double EncodeOr(int year, int month, int day, double fallback)
{
    double date = fallback;
    return TryEncodeDate(year, month, day, date) ? date : fallback;
}

// The first day of the month of the value moved by the months.
double FirstOfMonthMoved(double value, qint64 months, int day)
{
    TDateTimeParts parts;
    if (!TryDecodeDateTime(value, parts))
        return value;
    // Months are counted from year 0 so that a move across a year boundary needs no special case.
    // January 2024 moved by -1 gives 2024 * 12 + 0 - 1 = 24287, hence year 2023 and month 12. The
    // (index - 11) / 12 branch rounds downward for negative counts, where plain division would
    // round toward zero and give a month below 1.
    const qint64 index = qint64(parts.Year) * 12 + (parts.Month - 1) + months;
    const qint64 year = index >= 0 ? index / 12 : (index - 11) / 12;
    const int month = int(index - year * 12) + 1;
    return EncodeOr(int(year), month, day, value);
}

// The value cut to the full unit of the given number of minutes (60 an hour, 1 a minute), plus
// the extra minutes.
double CutToMinutes(double value, int unitMinutes, int extraMinutes)
{
    TDateTimeParts parts;
    if (!TryDecodeDateTime(value, parts))
        return value;
    const int minuteOfDay = parts.Hour * 60 + parts.Minute;
    // 14:47 is minute 887; cut to the hour it becomes 840, and 30 extra minutes make it 870, or
    // 14:30. Seconds are dropped because the time is rebuilt from hours and minutes. With the
    // arguments used below the result stays within the day: 23:59 gives 23:30 at most.
    const int cut = minuteOfDay - minuteOfDay % unitMinutes + extraMinutes;
    double time = 0;
    TryEncodeTime(cut / 60, cut % 60, 0, 0, time);
    return CombineDateAndTime(DatePartOf(value), time);
}

// The chart parameters hold the template as child 3.
constexpr quint8 kChartParamsTemplate = 3;
constexpr double kLabelEndMargin = 40;
constexpr double kMainTickLength = 20;
constexpr double kHelpTickLength = 10;
constexpr double kLabelOffset = 30;

// Zero and negative values, which have no logarithm, give 0 and so share the result of the value
// 1. Values between 0 and 1 still give negative results.
double Log10OrZero(double value)
{
    return value > 0 ? std::log10(value) : 0;
}

QString RelativeText(double value, quint8 decimals)
{
    return FloatToStrFixedLocal(value, decimals);
}

} // namespace
} // namespace TK_KDTimeLineAxis_impl

// Two uses depend on the row order: CalculateDrawing indexes the table by the enumeration value,
// and its search takes the first row below the wanted step, so steps must also fall from row to
// row. A new unit has to keep both, and the year list in GetBetterTickDate is indexed by the same
// values.
const std::array<TTimeAxisRounderStep, 14>& TimeAxisRounderTable()
{
    static const std::array<TTimeAxisRounderStep, 14> table = {{
        {tar_Years100, 36500, false},
        {tar_Years50, 18250, false},
        {tar_Years20, 7300, false},
        {tar_Years10, 3650, false},
        {tar_Years5, 1780, false},
        {tar_Years2, 730, false},
        {tar_Year, 365, true},
        {tar_Month, 30, true},
        {tar_HalfMonth, 15, false},
        {tar_Day, 1, true},
        {tar_HalfDay, 0.5, false},
        {tar_Hour, 1.0 / 24, true},
        {tar_HalfHour, 1.0 / 48, false},
        {tar_Minute, 1.0 / 1440, true},
    }};
    return table;
}

void TKClass_KDTimeLineAxis::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropTitle);
    InitKolvexClass(ClassOf<TKClass_KDTimeAxisRange>(), ObjAxisRange, 1);
    InitKolvexClass(ClassOf<TKClass_KDTimeAxisScale>(), ObjAxisScale, 2);
    InitKolvexClass(ClassOf<TKClass_KDTimeAxisText>(), ObjAxisText, 3);
    InitProperty(ClassOf<TK_PropertyByte>(), PropDrawUpperAxis);
    InitKolvexClass(ClassOf<TKClass_KLConditionLinks>(), ObjConditionLinks);
}

// With Stepper and EndCounter at 0 the axis has no usable tick layout yet; CalculateDrawing has to
// succeed before GetBetterTickDate or CollectTicks is called.
void TKClass_KDTimeLineAxis::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    StartValue = 0;
    EndValue = 0;
    StepValue = 0;
    HelpStep = 0;
    AxisRounder = tar_Years100;
    Stepper = 0;
    EndCounter = 0;
}

// The parameters come as maximum, then minimum, while FinalStartEnd takes the minimum first. The
// range is resolved into locals, so the runtime fields change only after every check has passed.
// Example for 365 days, absolute labels, 5 main and 2 help divisions: the wanted step is 365 / 4 =
// 91.25, the unit is the month, Stepper is 3, HelpStep is 90 / 3 = 30 days and EndCounter is 4 + 1
// = 5.
bool TKClass_KDTimeLineAxis::CalculateDrawing(double MaxTimeStamp, double MinTimeStamp)
{
    const TKClass_KDTimeAxisRange* range = AxisRange();
    const TKClass_KDTimeAxisScale* scale = AxisScale();
    const TKClass_KDTimeAxisText* text = AxisText();
    double start = 0;
    double end = 0;
    if (!range || !scale || !text || !range->FinalStartEnd(start, end, MinTimeStamp, MaxTimeStamp))
        return false;
    StartValue = start;
    EndValue = end;
    const double span = end - start;

    // One main division would divide by zero: it aims at the whole span as 0 does.
    const quint8 mainCount = scale->AnzahlHaupt();
    // The count means ticks including both ends, so 5 of them leave 4 intervals.
    StepValue = mainCount > 1 ? span / (mainCount - 1) : span;

    const auto& table = TimeAxisRounderTable();
    // Relative labels count in one fixed unit, so the mode dictates the rounder and the wanted
    // step influences just the multiplier. The five units chosen here are all Variable in the
    // table.
    if (text->TextMode() == tatm_relative) {
        switch (text->RelativeMode()) {
        case tiaxrt_hours: AxisRounder = tar_Hour; break;
        case tiaxrt_months: AxisRounder = tar_Month; break;
        case tiaxrt_years: AxisRounder = tar_Year; break;
        case tiaxrt_minutes: AxisRounder = tar_Minute; break;
        default: AxisRounder = tar_Day; break;
        }
    } else {
        // The minute remains when no row is shorter than the wanted step, for instance on a span
        // of zero.
        AxisRounder = tar_Minute;
        for (const TTimeAxisRounderStep& row : table) {
            // The comparison is strict: a wanted step of exactly 30 days passes over the month and
            // takes the half month.
            if (row.Step < StepValue) {
                AxisRounder = row.Rounder;
                break;
            }
        }
    }
    const TTimeAxisRounderStep& row = table[AxisRounder];
    Stepper = 1;
    // Units that are not Variable keep 1; the half rounders in GetBetterTickDate do not read the
    // stepper at all. The lower bound of 1 matters for short spans: a wanted step of 2.5 days in
    // months rounds to 0, which would make the division for EndCounter below divide by zero.
    if (row.Variable)
        Stepper = qint32(qMax<qint64>(1, RoundHalfEven(StepValue / row.Step)));
    // Help ticks split a step into one part more than their number, which also keeps the divisor
    // above zero when there are none.
    HelpStep = Stepper * row.Step / (scale->AnzahlTeil() + 1);
    // This is an estimate from nominal lengths, with one tick to spare because real months and
    // years differ from them. CollectTicks discards what falls beyond the end.
    EndCounter = qint32(RoundHalfEven(span / (Stepper * row.Step))) + 1;
    return true;
}

// Each tick is computed from StartValue and its index, not from the previous tick, so rounding
// errors do not add up. Most units are cut down to their beginning, so tick 0 often lies before
// StartValue; callers must expect that.
double TKClass_KDTimeLineAxis::GetBetterTickDate(qint32 I, QString& Text) const
{
    using namespace TK_KDTimeLineAxis_impl;
    const double s = StartValue;
    const qint64 k = Stepper;
    const qint32 h = I / 2;   // C++ division truncates toward zero
    // The test is against 0 because -1 % 2 is -1 in C++, and a comparison with 1 would miss the
    // odd index -1.
    const bool odd = (I % 2) != 0;
    double tick = s;
    double units = 0;   // the relative label value
    bool half = false;

    switch (AxisRounder) {
    case tar_Years100:
    case tar_Years50:
    case tar_Years20:
    case tar_Years10:
    case tar_Years5:
    case tar_Years2: {
        // Indexed by the rounder itself, which works because these six units hold the enumeration
        // values 0 to 5.
        static constexpr int kYears[] = {100, 50, 20, 10, 5, 2};
        const int n = kYears[AxisRounder];
        const qint64 year = YearOf(s) + n * k * I;
        // Rounds down to a multiple of n: a start in 1987 with n = 20 and I = 1 gives 2007, then
        // 2000. The second branch rounds down for negative years as well, so -30 becomes -40.
        const qint64 rounded = year >= 0 ? year - year % n : year - ((year % n) + n) % n;
        tick = EncodeOr(int(rounded), 1, 1, s);
        // The distance is measured from the unrounded start, so a tick on a round year usually
        // carries a fractional count. The absolute value keeps it positive for ticks before the
        // start.
        units = std::abs(tick - s) / kDaysPerYear;
        break;
    }
    case tar_Year:
        tick = EncodeOr(int(YearOf(s) + k * I), 1, 1, s);
        units = std::abs(tick - s) / kDaysPerYear;
        break;
    case tar_Month:
        tick = FirstOfMonthMoved(s, k * I, 1);
        units = std::abs(tick - s) / kDaysPerMonth;
        break;
    case tar_HalfMonth:
        // Index 0 is the first of the start month, 1 its 15th and 2 the first of the next month.
        tick = FirstOfMonthMoved(s, h, odd ? 15 : 1);
        half = true;
        break;
    case tar_Day:
        tick = DatePartOf(s + double(k * I));
        units = std::abs(tick - s);
        break;
    case tar_HalfDay:
        tick = DatePartOf(s + h) + (odd ? 0.0 : 0.5);
        half = true;
        break;
    case tar_Hour:
        tick = CutToMinutes(s + double(k * I) / 24, 60, 0);
        units = std::abs(tick - s) * 24;
        break;
    case tar_HalfHour:
        tick = CutToMinutes(s + double(h) / 24, 60, odd ? 0 : 30);
        half = true;
        break;
    case tar_Minute:
        tick = CutToMinutes(s + double(k * I) / 1440, 1, 0);
        units = std::abs(tick - s) * 1440;
        break;
    }

    const TKClass_KDTimeAxisText* text = AxisText();
    if (text && text->TextMode() == tatm_absolute)
        Text = FormatDateTimeText(text->DateTimeFormat(), tick, FormatSettings());
    else if (half)
        Text = QString::number(h);
    else
        Text = RelativeText(units, text ? text->Decimals() : 0);
    return tick;
}

TKClass_KDTimeAxisRange* TKClass_KDTimeLineAxis::AxisRange() const
{
    return GetObjectAs<TKClass_KDTimeAxisRange>(ObjAxisRange);
}

TKClass_KDTimeAxisScale* TKClass_KDTimeLineAxis::AxisScale() const
{
    return GetObjectAs<TKClass_KDTimeAxisScale>(ObjAxisScale);
}

TKClass_KDTimeAxisText* TKClass_KDTimeLineAxis::AxisText() const
{
    return GetObjectAs<TKClass_KDTimeAxisText>(ObjAxisText);
}

TKClass_KLConditionLinks* TKClass_KDTimeLineAxis::ConditionLinks() const
{
    return GetObjectAs<TKClass_KLConditionLinks>(ObjConditionLinks);
}

QString TKClass_KDTimeLineAxis::UserClassName() const
{
    return MessageText(3371);
}

void TKClass_KDTimeLineAxis::TreeViewUI_CreateChildNodes()
{
    TK_Kolvex::TreeViewUI_CreateChildNodes();
    // Without an enclosing graphic element the links node is left out too, just as when the portal
    // functions are off.
    const auto* element = ObjectAs<TKClass_GraphicElementar>(GetParentGraphicElementar());
    if (element && element->PortalEnabled() && ConditionLinks())
        TreeViewUI_AddChildClass(ConditionLinks());
}

// Resolves the range itself instead of reading the runtime fields, so the label size can be asked
// for before CalculateDrawing has run. Both sizes are 0 when the font, the range or the label
// settings are missing.
void TKClass_KDTimeLineAxis::GetTextExtend(const TWO_System& World, qint32& XWide, qint32& YWide, double MaxTimeStamp,
                                           double MinTimeStamp) const
{
    XWide = 0;
    YWide = 0;
    const TKClass_KDTimeAxisText* text = AxisText();
    const TKClass_KDTimeAxisRange* range = AxisRange();
    if (!text || !range || !text->Font())
        return;
    QString sample;
    if (text->TextMode() == tatm_relative) {
        double start = 0;
        double end = 0;
        if (!range->FinalStartEnd(start, end, MinTimeStamp, MaxTimeStamp))
            return;
        const quint8 unit = text->RelativeMode();
        // A mode above tiaxrt_years is not cast to a time range; its count is taken in days. For a
        // span of 400.7 days and two decimals the sample is "400.00".
        const double length = unit <= tiaxrt_years ? TimeRangeUnitLength(TTimeRange(unit)) : 1.0;
        sample = QString::number(qint64(std::trunc((end - start) / length))) + QStringLiteral(".") +
                 QString(text->Decimals(), u'0');
    } else {
        sample = FormatDateTimeText(text->DateTimeFormat(), CurrentDateTimeValue(), FormatSettings());
    }
    text->Font()->GetTextExtendAngle(World, sample, XWide, YWide);
}

// Reads StartValue, EndValue, HelpStep and EndCounter, so it must follow a successful
// CalculateDrawing for the same time stamps. The list is empty when a part of the axis is missing
// or its length is not positive, which also protects the divisions by length below.
QList<TTimeAxisTick> TKClass_KDTimeLineAxis::CollectTicks(double MaxTimeStamp, double MinTimeStamp,
                                                          double AxisLengthUnits) const
{
    using namespace TK_KDTimeLineAxis_impl;
    QList<TTimeAxisTick> ticks;
    const TKClass_KDTimeAxisRange* range = AxisRange();
    const TKClass_KDTimeAxisScale* scale = AxisScale();
    const TKClass_KDTimeAxisText* text = AxisText();
    if (!range || !scale || !text)
        return ticks;
    const double length = range->GetOutHorScale(MinTimeStamp, MaxTimeStamp);
    if (length <= 0)
        return ticks;
    const bool startEnd = text->FinalDrawStartEnd();
    const quint8 helpCount = scale->AnzahlTeil();
    const auto inside = [](double x) { return x >= 0 && x <= 1; };
    const auto addHelp = [&](double x) {
        if (inside(x))
            ticks.append({x, false, false, {}});
    };
    // A main tick with its label under the start-and-end rule.
    const auto addMain = [&](double x, const QString& label, double date) {
        if (!inside(x))
            return;
        if (startEnd) {
            // The two end ticks have already been added with their own labels, so a main tick
            // exactly on either end would be drawn twice.
            if (x == 0 || x == 1)
                return;
            // On an axis 500 units long, a tick at 0.93 is 35 units from the end and loses its
            // label but keeps its mark; one at 0.9 is 50 units away and keeps both.
            const bool labelled = (1 - x) * AxisLengthUnits > kLabelEndMargin;
            ticks.append({x, true, labelled, labelled ? label : QString(), date});
        } else {
            ticks.append({x, true, true, label, date});
        }
    };
    if (startEnd) {
        const QString format = text->DateTimeFormat();
        ticks.append({0, true, true, FormatDateTimeText(format, StartValue, FormatSettings()), StartValue});
        ticks.append({1, true, true, FormatDateTimeText(format, EndValue, FormatSettings()), EndValue});
    }

    if (!scale->LogScale()) {
        // Ticks before the start are computed as well: addMain drops them, but their help ticks
        // can still be visible. On a monthly axis starting on 10 March, tick 0 is 1 March, and
        // with one help division its help tick falls 15 days later, on 16 March.
        for (qint32 i = -1; i <= EndCounter; ++i) {
            QString label;
            const double date = GetBetterTickDate(i, label);
            const double x = (date - StartValue) / length;
            addMain(x, label, date);
            for (qint32 h = 1; h <= helpCount; ++h)
                addHelp(x + h * HelpStep / length);
        }
        return ticks;
    }

    const quint8 mainCount = scale->AnzahlHaupt();
    // Sets how far below one day the logarithmic axis begins. With 4 main divisions v is 100, so
    // the axis starts at 0.01 days; over 1000 days whole is log10(100000) = 5, and the tick for
    // 0.1 days sits at 1 / 5 = 0.2.
    const double v = mainCount > 2 ? std::pow(10.0, mainCount - 2) : 1.0;
    const double whole = Log10OrZero(length * v);
    const bool mirrored = scale->Spiegel();
    const auto mirror = [mirrored](double p) { return mirrored ? 1 - p : p; };
    // whole is 0 when length * v is exactly 1; then the position is 0 and the help ticks are
    // skipped, since both would divide by it.
    const auto position = [&](double t) { return whole != 0 ? Log10OrZero(t * v) / whole : 0; };
    const auto addDecadeHelp = [&](double p) {
        if (whole == 0)
            return;
        // With 4 help divisions the factors are 2, 4, 6 and 8 times the decade's start, so the
        // ticks crowd together toward its end as on logarithmic paper.
        for (qint32 h = 1; h <= helpCount; ++h)
            addHelp(mirror(p + std::log10(h * 10.0 / (helpCount + 1)) / whole));
    };
    // The loop starts with the first power above the axis start, so the help ticks of the opening
    // decade need this separate call.
    addDecadeHelp(position(1 / v));
    for (qint32 i = 1; i <= EndCounter + 1; ++i) {
        const double t = std::pow(10.0, i) / v;
        const double p = position(t);
        // The label is the elapsed number of days whatever the text mode, and mirroring moves the
        // tick without changing its label or date.
        addMain(mirror(p), FloatToStrShort(t), StartValue + t);
        addDecadeHelp(p);
    }
    return ticks;
}

void TKClass_KDTimeLineAxis::HandleCalcAndDraw(TKolvexDC& DC, const TWO_System& ChartWorld, const TWO_System& World,
                                               double MaxTimeStamp, double MinTimeStamp,
                                               TKClass_LinkMapItems* LinkMapItems, const QString& ObjectIDs,
                                               TKClass_GrfExpGroup* ParentGroup, quint8 Layer)
{
    using namespace TK_KDTimeLineAxis_impl;
    const TK_Kolvex* params = GetParentClass(KDChartParamsClassID);
    const auto* chartTemplate = params ? params->GetObjectAs<TKClass_KDChartTemplate>(kChartParamsTemplate) : nullptr;
    TKClass_KDTimeAxisText* text = AxisText();
    // CalculateDrawing stands last so that the runtime fields stay untouched when the template or
    // the label settings are missing.
    if (!chartTemplate || !text || !CalculateDrawing(MaxTimeStamp, MinTimeStamp))
        return;
    const qint32 left = ChartWorld.ConWX(0);
    const qint32 right = ChartWorld.ConWX(1);
    const qint32 axisY = ChartWorld.ConWY(0);
    const qint32 topY = ChartWorld.ConWY(1);
    const double axisUnits = World.ConToW(std::abs(right - left));
    const QList<TTimeAxisTick> ticks = CollectTicks(MaxTimeStamp, MinTimeStamp, axisUnits);
    // Link rectangles and drawn labels share this height and the same x, so the clickable areas
    // lie on the labels. A change to one placement has to be made in both branches.
    const qint32 labelY = axisY + World.ConWS(kLabelOffset);

    if (LinkMapItems) {
        const TKClass_KLConditionLinks* links = ConditionLinks();
        const TKClass_KLConditionLink* condition = links && links->Count() > 0 ? links->ConditionLink(0) : nullptr;
        const TKClass_KLLink* link = condition ? condition->KLLink() : nullptr;
        if (!link || !text->Font())
            return;
        // The portal page is asked for the objects of the drawing: ids from data, taken
        // literally and encoded for the request.
        if (TKClass_KLGetPortalPage* page = link->LinkGetPortalPage()) {
            TStringList ids;
            ids.SetText(ObjectIDs);
            for (qsizetype i = 0; i < ids.Count(); ++i)
                ids.SetStrings(i, PortalRequestLiteral(ids.Strings(i)));
            page->SetObjectIDsFromList(ids);
        }
        const TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
        table->GetFieldDefs()->AddField(QStringLiteral("%PORTAL_TIMEAXIS_TICKDATETIME"), QStringLiteral("S"), 10, 20);
        // One record serves all ticks; its single value is overwritten before the link parameters
        // of each label are built.
        TKClass_Record* record = table->AppendRecord();
        for (const TTimeAxisTick& tick : ticks) {
            if (!tick.Main || !tick.HasLabel)
                continue;
            record->SetValue(0, DateToStrDMY(tick.Date));
            const TKOwned<TKClass_KLLinkParams> params = TK_Kolvex::CreateRoot<TKClass_KLLinkParams>();
            // A label without link parameters is passed over before the map item is created, so no
            // empty item stays in the map and the remaining labels are still handled.
            if (!link->GetLinkParams(*params, ObjectIDs, table->GetTableStructure(), record, nullptr))
                continue;
            qint32 width = 0;
            qint32 height = 0;
            text->Font()->GetTextExtendAngle(World, tick.Label, width, height);
            const qint32 x = ChartWorld.ConWX(tick.X);
            TKClass_LinkMapItem* item = LinkMapItems->AddItem();
            item->SetRectangle(x, labelY, x + World.ConWS(width), labelY + World.ConWS(height));
            item->SetKolvexServiceAction(params->KolvexServiceAction());
            item->SetURLParams(params->URLParams());
            item->SetHREFMacro(params->HREFMacro());
            item->SetHintText(QString());
        }
        return;
    }

    TKolvexDCGuard guard(DC);
    TKClass_GrfExpGroup* group = nullptr;
    if (ParentGroup) {
        // Created after the link branch has returned, so a pass that collects links adds no group
        // to the export.
        group = ParentGroup->AddGroup();
        group->SetBaseInfo(0, 0, 0, 0, Layer, QStringLiteral("ChartTemplate"));
    }
    const auto line = [&](const TKClass_Line* pen, qint32 x, qint32 y1, qint32 y2) {
        if (!pen)
            return;
        DC.SelectPen(pen->CreatePen(World));
        DC.MoveTo(x, y1);
        DC.LineTo(x, y2);
        // The export takes the device positions converted back to world units, so it repeats the
        // rounding of the drawn lines.
        if (group)
            pen->DrawExpWorld(group, World, Layer, World.ConXW(x), World.ConYW(y1), World.ConXW(x), World.ConYW(y2));
    };
    for (const TTimeAxisTick& tick : ticks) {
        const qint32 x = ChartWorld.ConWX(tick.X);
        const qint32 length = World.ConWS(tick.Main ? kMainTickLength : kHelpTickLength);
        // Main and help marks share the contour pen and differ in length; the grid lines above the
        // axis have a pen for each kind. A pen the template lacks skips just its own lines.
        line(chartTemplate->Contour(), x, axisY, axisY + length);
        line(tick.Main ? chartTemplate->MainDivisions() : chartTemplate->HelpDivisions(), x, axisY, topY);
    }
    if (!text->DoDraw() || !text->Font())
        return;
    TKClass_Font* font = text->Font();
    font->SelectFont(World, DC, false, true);
    // Labels get a second loop so that they are painted over the grid lines of every tick and the
    // font is selected once. Nothing may return between SelectFont and ReleaseFont, or the font
    // would stay selected.
    for (const TTimeAxisTick& tick : ticks) {
        if (!tick.Main || !tick.HasLabel)
            continue;
        const qint32 x = ChartWorld.ConWX(tick.X);
        DC.TextOut(x, labelY, tick.Label);
        if (group)
            group->AddText(*font, Layer, World.ConXW(x), World.ConYW(labelY), tick.Label);
    }
    font->ReleaseFont(DC);
}
