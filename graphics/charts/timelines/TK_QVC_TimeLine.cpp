// STORED FORMAT: the quick-view settings of time-line and XY charts. A change needs a round-trip
// test.
#include "graphics/charts/timelines/TK_QVC_TimeLine.h"

#include "config/TK_CalculatedLocTypeVars.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSpecialFunctions.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Property.h"
#include "core/util/DateTimeText.h"
#include "core/util/DateUtils.h"
#include "core/util/NumberParsing.h"
#include "core/util/NumberUtils.h"
#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "graphics/charts/timelines/TK_KDTimeLineSerie.h"
#include "graphics/charts/timelines/TK_KDTimeLineSeries.h"
#include "graphics/document/TK_QVConfigCatalogue.h"

#include <exception>

namespace TK_QVC_TimeLine_impl {
namespace {

// Gives the serial of 1 January, yearOffset years away from the current year: during 2024, -1
// gives 1 January 2023 and 1 gives 1 January 2025. TKClass_QVC_TimeLineAxisRange takes its default
// bounds from here.
double JanuaryFirst(int yearOffset)
{
    TDateTimeParts now;
    // This 0 is the result when the current time can't be decoded, so the caller gets a defined
    // number in that case too.
    double date = 0;
    if (TryDecodeDateTime(CurrentDateTimeValue(), now))
        TryEncodeDate(now.Year + yearOffset, 1, 1, date);
    return date;
}

// A portal value as a date-time: a number is a serial, else "dd.mm.yyyy" with an optional time.
bool PortalDateTime(const QString& text, double& value)
{
    // From here on, value is written only right before a return of true. A caller can therefore
    // pass one variable for several texts and must look at the result before using it.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    double number = 0;
    // The numeric reading comes first and takes a point as decimal sign, so "45000.5" is a serial
    // with half a day as its time. A number that can't be decoded to a date ends in false here; it
    // isn't tried as a day-month-year text.
    if (TryTextToFloat(QStringView(trimmed), u'.', number)) {
        TDateTimeParts parts;
        if (!TryDecodeDateTime(number, parts))
            return false;
        value = number;
        return true;
    }
    // "dd.mm.yyyy" has ten characters, so a short form such as "1.1.2024" with its eight is turned
    // down before the parser sees it.
    if (trimmed.size() < 10 || !IsDMYDateTimeText(trimmed))
        return false;
    // The text can have the right shape and still name no real date. The parser's exception then
    // becomes a plain false, and value stays unchanged because the assignment is never reached.
    try {
        value = StrDMYToDateTime(trimmed);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace
} // namespace TK_QVC_TimeLine_impl

// Condition of the wizard's catalogue entry. RegisterQVCTimeLineClasses passes its address and
// doesn't call it, so registration itself needs no program configuration. A null configuration or
// null special functions count as "not offered".
bool QVCTimeLineWizardOffered()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    const TKClass_KolvexConfigSpecialFunctions* functions = config ? config->ConfigSpecialFunctions() : nullptr;
    return functions && functions->NetworkMulpa();
}

// ---- TKClass_QVC_TimeLineStartRelative

void TKClass_QVC_TimeLineStartRelative::InitProperties()
{
    TKClass_QVC_Elementar::InitProperties();
    // InitProperty's result decides about the default: the setter runs only when it returns true,
    // and otherwise the property keeps what it holds. The other InitProperties methods below
    // follow the same pattern. The two defaults here belong together as 10 years.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropStartRelativeType))
        SetStartRelativeType(tiaxrt_years);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropStartRelative))
        SetStartRelative(10);
}

void TKClass_QVC_TimeLineStartRelative::InitRuntimeFields()
{
    TKClass_QVC_Elementar::InitRuntimeFields();
    // StateIndex is reset here and not in InitProperties, since it is run-time state and not one
    // of the properties set up there.
    StateIndex = 0;
}

void TKClass_QVC_TimeLineStartRelative::InitHelpClassID()
{
    FHelpClassID = 3697;
}

QString TKClass_QVC_TimeLineStartRelative::UserClassName() const
{
    return MessageText(3572) + QStringLiteral("...");
}

// ---- TKClass_QVC_AxisParamBase and its kinds

void TKClass_QVC_AxisParamBase::InitProperties()
{
    TKClass_QVC_Elementar::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropFormula);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUserRange);
    InitProperty(ClassOf<TK_PropertyReal>(), PropUserVon);
    // The upper bound starts at 100 and the decimals at 2; the lower bound and the user-range
    // switch get no explicit default here.
    if (InitProperty(ClassOf<TK_PropertyReal>(), PropUserBis))
        SetUserBis(100);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDecimals))
        SetDecimals(2);
    InitProperty(ClassOf<TK_PropertyString>(), PropAxisLabel);
}

void TKClass_QVC_AxisParamBase::InitRuntimeFields()
{
    TKClass_QVC_Elementar::InitRuntimeFields();
    StateIndex = 0;
}

// Shared by the left and right axis kinds. The result is the number of portal values, and
// Descriptions may be null when only that number is wanted. The 1 has to agree with
// AssignFormulaFromPortal, which reads just Values[0].
qint32 TKClass_QVC_AxisParamBase::AxisParamPortalInfo(TStringList* Descriptions) const
{
    if (Descriptions)
        Descriptions->Add(UserClassName() + QStringLiteral(" (") + MessageText(3445) + QStringLiteral(")"));
    return 1;
}

// The formula is only read by the measurement macro parser, whose field references never
// become SQL text: it is taken as it stands.
void TKClass_QVC_AxisParamBase::AssignFormulaFromPortal(const TStringList& Values)
{
    // An empty list keeps the present formula, whereas a list whose first text is empty sets an
    // empty formula. Further values are ignored.
    if (Values.Count() > 0)
        SetFormula(Values[0]);
}

QString TKClass_QVC_TimeLineLeftAxisParam::UserClassName() const
{
    return MessageText(3607);
}

QString TKClass_QVC_TimeLineLeftAxisParam::GetPortalName() const
{
    return QStringLiteral("TimeLineLeftAxisParam");
}

qint32 TKClass_QVC_TimeLineLeftAxisParam::GetPortalParameterInfo(TStringList* Descriptions) const
{
    return AxisParamPortalInfo(Descriptions);
}

void TKClass_QVC_TimeLineLeftAxisParam::AssignPortalParams(const TStringList& Values)
{
    AssignFormulaFromPortal(Values);
}

void TKClass_QVC_TimeLineLeftAxisParam::InitHelpClassID()
{
    FHelpClassID = 3701;
}

QString TKClass_QVC_TimeLineRightAxisParam::UserClassName() const
{
    return MessageText(3582);
}

QString TKClass_QVC_TimeLineRightAxisParam::GetPortalName() const
{
    return QStringLiteral("TimeLineRightAxisParam");
}

qint32 TKClass_QVC_TimeLineRightAxisParam::GetPortalParameterInfo(TStringList* Descriptions) const
{
    return AxisParamPortalInfo(Descriptions);
}

void TKClass_QVC_TimeLineRightAxisParam::AssignPortalParams(const TStringList& Values)
{
    AssignFormulaFromPortal(Values);
}

void TKClass_QVC_TimeLineRightAxisParam::InitHelpClassID()
{
    FHelpClassID = 3707;
}

QString TKClass_QVC_XAxisParam::UserClassName() const
{
    return MessageText(3914);
}

void TKClass_QVC_XAxisParam::InitHelpClassID()
{
    FHelpClassID = 4329;
}

QString TKClass_QVC_YAxisParam::UserClassName() const
{
    return MessageText(3915);
}

void TKClass_QVC_YAxisParam::InitHelpClassID()
{
    FHelpClassID = 4331;
}

// ---- TKClass_QVC_TimeLineAxisRange

void TKClass_QVC_TimeLineAxisRange::InitProperties()
{
    using namespace TK_QVC_TimeLine_impl;
    TKClass_QVC_Elementar::InitProperties();
    // The defaults span two full years around the present: set up during 2024, the range runs from
    // 1 January 2023 to 1 January 2025.
    if (InitProperty(ClassOf<TK_PropertyDateTime>(), PropStartAbsolute))
        SetStartAbsolute(JanuaryFirst(-1));
    if (InitProperty(ClassOf<TK_PropertyDateTime>(), PropEndAbsolute))
        SetEndAbsolute(JanuaryFirst(1));
}

void TKClass_QVC_TimeLineAxisRange::InitRuntimeFields()
{
    TKClass_QVC_Elementar::InitRuntimeFields();
    StateIndex = 0;
}

void TKClass_QVC_TimeLineAxisRange::InitHelpClassID()
{
    FHelpClassID = 4335;
}

QString TKClass_QVC_TimeLineAxisRange::UserClassName() const
{
    return MessageText(3397);
}

// Publishes the range as numbered variables, each a date serial in text form: 55 and 56 hold the
// bounds as stored, 65 and 66 widen them to whole weeks, 57 and 58 to whole months, 59 and 60 to
// whole years. For a range from 15 May 2023 to 10 February 2024, the months give 1 May 2023 and 29
// February 2024, the years 1 January 2023 and 31 December 2024.
void TKClass_QVC_TimeLineAxisRange::AddCalculatedLocTypeVars(TLTO_CalculatedLocTypeVars& Variables)
{
    const double start = StartAbsolute();
    const double end = EndAbsolute();
    Variables.Add(55, FloatToStrShort(start));
    Variables.Add(56, FloatToStrShort(end));
    TDateTimeParts s;
    TDateTimeParts e;
    // Both bounds must decode before any widened value is added; if one fails, only 55 and 56 are
    // in Variables.
    if (!TryDecodeDateTime(start, s) || !TryDecodeDateTime(end, e))
        return;
    // Weeks run from Monday to Sunday.
    const double startDay = DatePartOf(start);
    const double endDay = DatePartOf(end);
    // DayOfWeek counts from Sunday = 1, so (DayOfWeek + 5) % 7 is the number of days since Monday:
    // Monday 2 gives 0, Wednesday 4 gives 2, Sunday 1 gives 6. Subtracting it from the day without
    // its time gives the Monday of that week.
    Variables.Add(65, FloatToStrShort(startDay - (s.DayOfWeek + 5) % 7));
    // Back to Monday and 6 days on is the week's Sunday: a Wednesday moves by -2 + 6 = 4 days, and
    // a Sunday by -6 + 6 = 0, so it stays where it is.
    Variables.Add(66, FloatToStrShort(endDay - (e.DayOfWeek + 5) % 7 + 6));
    double date = 0;
    if (TryEncodeDate(s.Year, s.Month, 1, date))
        Variables.Add(57, FloatToStrShort(date));
    // The month's last day is found as the day before the next month's first, which needs no table
    // of month lengths and covers leap years. December has to roll over to January of the
    // following year.
    const int nextMonth = e.Month == 12 ? 1 : e.Month + 1;
    const int nextYear = e.Month == 12 ? e.Year + 1 : e.Year;
    if (TryEncodeDate(nextYear, nextMonth, 1, date))
        Variables.Add(58, FloatToStrShort(date - 1));
    else if (TryEncodeDate(e.Year, 12, 31, date))
        Variables.Add(58, FloatToStrShort(date));
    if (TryEncodeDate(s.Year, 1, 1, date))
        Variables.Add(59, FloatToStrShort(date));
    if (TryEncodeDate(e.Year, 12, 31, date))
        Variables.Add(60, FloatToStrShort(date));
}

QString TKClass_QVC_TimeLineAxisRange::GetPortalName() const
{
    return QStringLiteral("TimeLineAxisRange");
}

qint32 TKClass_QVC_TimeLineAxisRange::GetPortalParameterInfo(TStringList* Descriptions) const
{
    // The start is described first and the end second, the order in which AssignPortalParams reads
    // its values. The count of 2 is returned even without a list to fill.
    if (Descriptions) {
        const QString numeric = QStringLiteral(" (") + MessageText(3444) + QStringLiteral(")");
        Descriptions->Add(MessageText(3393) + numeric);
        Descriptions->Add(MessageText(3396) + numeric);
    }
    return 2;
}

void TKClass_QVC_TimeLineAxisRange::AssignPortalParams(const TStringList& Values)
{
    using namespace TK_QVC_TimeLine_impl;
    double value = 0;
    // Each bound is handled on its own: a missing or unreadable text leaves that bound as it was
    // and doesn't stop the other from being set. One value alone changes just the start.
    if (Values.Count() > 0 && PortalDateTime(Values[0], value))
        SetStartAbsolute(value);
    if (Values.Count() > 1 && PortalDateTime(Values[1], value))
        SetEndAbsolute(value);
}

// ---- TKClass_QVC_AxisRangeBase and its kinds

void TKClass_QVC_AxisRangeBase::InitProperties()
{
    TKClass_QVC_Elementar::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropUserRange);
    InitProperty(ClassOf<TK_PropertyReal>(), PropUserVon);
    // These are the same range defaults as in TKClass_QVC_AxisParamBase, an upper bound of 100 and
    // 2 decimals, but without a formula or an axis label.
    if (InitProperty(ClassOf<TK_PropertyReal>(), PropUserBis))
        SetUserBis(100);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDecimals))
        SetDecimals(2);
}

void TKClass_QVC_AxisRangeBase::InitRuntimeFields()
{
    TKClass_QVC_Elementar::InitRuntimeFields();
    StateIndex = 0;
}

QString TKClass_QVC_XAxisRange::UserClassName() const
{
    return MessageText(5846);
}

void TKClass_QVC_XAxisRange::InitHelpClassID()
{
    FHelpClassID = 5268;
}

QString TKClass_QVC_YAxisRange::UserClassName() const
{
    return MessageText(5847);
}

void TKClass_QVC_YAxisRange::InitHelpClassID()
{
    FHelpClassID = 5269;
}

// ---- TKClass_QVC_AxisScale and its kinds

void TKClass_QVC_AxisScale::InitProperties()
{
    // No setter follows these calls, so the scale settings begin with whatever InitProperty gives
    // a property of their type.
    TKClass_QVC_Elementar::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropMainTick);
    InitProperty(ClassOf<TK_PropertyByte>(), PropHelpTick);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseMainTick);
    InitProperty(ClassOf<TK_PropertyReal>(), PropStep);
}

void TKClass_QVC_AxisScale::InitRuntimeFields()
{
    TKClass_QVC_Elementar::InitRuntimeFields();
    StateIndex = 0;
}

QString TKClass_QVC_XAxisScale::UserClassName() const
{
    return MessageText(5503);
}

QString TKClass_QVC_YAxisScale::UserClassName() const
{
    return MessageText(5504);
}

QString TKClass_QVC_TimeLineYAxisScaleLeft::UserClassName() const
{
    return MessageText(5505);
}

void TKClass_QVC_TimeLineYAxisScaleLeft::InitHelpClassID()
{
    FHelpClassID = 8998;
}

QString TKClass_QVC_TimeLineYAxisScaleRight::UserClassName() const
{
    return MessageText(5506);
}

void TKClass_QVC_TimeLineYAxisScaleRight::InitHelpClassID()
{
    FHelpClassID = 8999;
}

// ---- TKClass_QVC_TimeLineTimeAxisScale

void TKClass_QVC_TimeLineTimeAxisScale::InitProperties()
{
    TKClass_QVC_Elementar::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropMainTick);
    InitProperty(ClassOf<TK_PropertyByte>(), PropHelpTick);
}

void TKClass_QVC_TimeLineTimeAxisScale::InitRuntimeFields()
{
    TKClass_QVC_Elementar::InitRuntimeFields();
    StateIndex = 0;
}

void TKClass_QVC_TimeLineTimeAxisScale::InitHelpClassID()
{
    FHelpClassID = 8992;
}

QString TKClass_QVC_TimeLineTimeAxisScale::UserClassName() const
{
    return MessageText(5507);
}

// ---- TKClass_QVC_TimeLine_Wizzard

void TKClass_QVC_TimeLine_Wizzard::InitProperties()
{
    TKClass_QVC_Elementar::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropShowSymbols))
        SetShowSymbols(true);
    InitProperty(ClassOf<TK_PropertyByte>(), PropBreakCurve);
    // Value and unit are kept in two properties and must be read together: 60 with tiaxrt_days
    // means a break value of 60 days. Changing one default alone changes the meaning of the other.
    if (InitProperty(ClassOf<TK_PropertyWord32>(), PropBreakValue))
        SetBreakValue(60);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropBreakTime))
        SetBreakTime(tiaxrt_days);
    InitProperty(ClassOf<TK_PropertyByte>(), PropYScale_UserRange);
    InitProperty(ClassOf<TK_PropertyReal>(), PropYScale_UserStart);
    if (InitProperty(ClassOf<TK_PropertyReal>(), PropYScale_UserEnd))
        SetYScale_UserEnd(100);
    if (InitProperty(ClassOf<TK_PropertyReal>(), PropYScale_StepValue))
        SetYScale_StepValue(2);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropTimeScale_Auto))
        SetTimeScale_Auto(true);
    // Both ends of the user-defined time range start at the current time, so until they are set
    // they enclose practically no time. The automatic time scale is on by default.
    if (InitProperty(ClassOf<TK_PropertyDateTime>(), PropTimeScale_UserStart))
        SetTimeScale_UserStart(CurrentDateTimeValue());
    if (InitProperty(ClassOf<TK_PropertyDateTime>(), PropTimeScale_UserEnd))
        SetTimeScale_UserEnd(CurrentDateTimeValue());
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropShowGelaendehoehe))
        SetShowGelaendehoehe(true);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropShowMaximum))
        SetShowMaximum(true);
    // Sets up the child object under ObjSeries, the slot that Series() reads.
    InitKolvexClass(ClassOf<TKClass_KDTimeLineSeries>(), ObjSeries);
}

void TKClass_QVC_TimeLine_Wizzard::InitRuntimeFields()
{
    TKClass_QVC_Elementar::InitRuntimeFields();
    StateIndex = 0;
    // The run-time Y scale begins as 0, 0, 0 and is separate from the YScale properties above. It
    // holds real bounds only after SetRT_YScale was called.
    m_RT_YScaleVon = 0;
    m_RT_YScaleBis = 0;
    m_RT_YScaleStep = 0;
}

TKClass_KDTimeLineSeries* TKClass_QVC_TimeLine_Wizzard::Series() const
{
    return GetObjectAs<TKClass_KDTimeLineSeries>(ObjSeries);
}

// Fills List with the fixed lines among the wizard's series, in series order, each under its
// display name and with the serie's own pointer attached. The pointer refers to the live object,
// not to a copy, so it must not be used after that serie is deleted.
void TKClass_QVC_TimeLine_Wizzard::GetFreeLines(TStringList& List) const
{
    // Clearing comes before the null check, so a wizard without series gives an empty list and not
    // the entries of an earlier call.
    List.Clear();
    const TKClass_KDTimeLineSeries* series = Series();
    if (!series)
        return;
    for (qsizetype i = 0; i < series->Count(); ++i) {
        TKClass_KDTimeLineSerie* serie = series->Item(i);
        if (serie && serie->SerieType() == kdtlsFixedLine)
            List.AddObject(serie->UserClassName(), serie);
    }
}

// Stores the three values as given, without ordering or checking them, and leaves the YScale
// properties untouched.
void TKClass_QVC_TimeLine_Wizzard::SetRT_YScale(double Von, double Bis, double Step)
{
    m_RT_YScaleVon = Von;
    m_RT_YScaleBis = Bis;
    m_RT_YScaleStep = Step;
}

QString TKClass_QVC_TimeLine_Wizzard::UserClassName() const
{
    return MessageText(5713);
}

// ---- Registration

void RegisterQVCTimeLineClasses()
{
    using namespace TK_QVC_TimeLine_impl;
    // Ties each class to its class id. The base classes for axis parameters, axis ranges and axis
    // scales are registered too, although the settings table below has no entry for them.
    RegisterModelClass<TKClass_QVC_TimeLineStartRelative>(QVC_TimeLineStartRelativeClassID);
    RegisterModelClass<TKClass_QVC_AxisParamBase>(QVC_AxisParamBaseClassID);
    RegisterModelClass<TKClass_QVC_TimeLineLeftAxisParam>(QVC_TimeLineLeftAxisParamClassID);
    RegisterModelClass<TKClass_QVC_TimeLineRightAxisParam>(QVC_TimeLineRightAxisParamClassID);
    RegisterModelClass<TKClass_QVC_XAxisParam>(QVC_XAxisParamClassID);
    RegisterModelClass<TKClass_QVC_YAxisParam>(QVC_YAxisParamClassID);
    RegisterModelClass<TKClass_QVC_TimeLineAxisRange>(QVC_TimeLineAxisRangeClassID);
    RegisterModelClass<TKClass_QVC_AxisRangeBase>(QVC_AxisRangeBaseClassID);
    RegisterModelClass<TKClass_QVC_XAxisRange>(QVC_XAxisRangeClassID);
    RegisterModelClass<TKClass_QVC_YAxisRange>(QVC_YAxisRangeClassID);
    RegisterModelClass<TKClass_QVC_TimeLine_Wizzard>(QVC_TimeLine_WizzardClassID);
    RegisterModelClass<TKClass_QVC_AxisScale>(QVC_AxisScaleClassID);
    RegisterModelClass<TKClass_QVC_XAxisScale>(QVC_XAxisScaleClassID);
    RegisterModelClass<TKClass_QVC_YAxisScale>(QVC_YAxisScaleClassID);
    RegisterModelClass<TKClass_QVC_TimeLineYAxisScaleLeft>(QVC_TimeLineYAxisScaleLeftClassID);
    RegisterModelClass<TKClass_QVC_TimeLineYAxisScaleRight>(QVC_TimeLineYAxisScaleRightClassID);
    RegisterModelClass<TKClass_QVC_TimeLineTimeAxisScale>(QVC_TimeLineTimeAxisScaleClassID);

    // One row per setting a chart group has. SortID and Ident are independent numberings, each
    // unique within its group only: the time axis scale has SortID 3 but Ident 8. A class can
    // serve several groups under different numbers, as TKClass_QVC_YAxisRange does with Ident 4
    // for kqvg_XYChart and 1 for kqvg_SchoellerChart. A new row needs an Ident still free in its
    // group.
    const struct {
        quint8 Group;
        // The class is named by text, so the compiler won't notice a misspelling; renaming a class
        // means changing its rows here as well.
        const char* ClassName;
        qint32 SortID;
        quint8 Ident;
        bool (*Condition)();
    } entries[] = {
        {kqvg_TimeLines, "TKClass_QVC_TimeLineStartRelative", 1, 1, nullptr},
        {kqvg_TimeLines, "TKClass_QVC_TimeLineLeftAxisParam", 4, 2, nullptr},
        {kqvg_TimeLines, "TKClass_QVC_TimeLineRightAxisParam", 6, 3, nullptr},
        {kqvg_TimeLines, "TKClass_QVC_TimeLineAxisRange", 2, 4, nullptr},
        {kqvg_TimeLines, "TKClass_QVC_TimeLine_Wizzard", 8, 5, &QVCTimeLineWizardOffered},
        {kqvg_TimeLines, "TKClass_QVC_TimeLineYAxisScaleLeft", 5, 6, nullptr},
        {kqvg_TimeLines, "TKClass_QVC_TimeLineYAxisScaleRight", 7, 7, nullptr},
        {kqvg_TimeLines, "TKClass_QVC_TimeLineTimeAxisScale", 3, 8, nullptr},
        {kqvg_XYChart, "TKClass_QVC_XAxisParam", 1, 1, nullptr},
        {kqvg_XYChart, "TKClass_QVC_XAxisRange", 2, 2, nullptr},
        {kqvg_XYChart, "TKClass_QVC_YAxisParam", 4, 3, nullptr},
        {kqvg_XYChart, "TKClass_QVC_YAxisRange", 5, 4, nullptr},
        {kqvg_XYChart, "TKClass_QVC_XAxisScale", 3, 5, nullptr},
        {kqvg_XYChart, "TKClass_QVC_YAxisScale", 6, 6, nullptr},
        {kqvg_SchoellerChart, "TKClass_QVC_YAxisRange", 1, 1, nullptr},
        {kqvg_SchoellerChart, "TKClass_QVC_YAxisScale", 2, 2, nullptr},
    };
    // A null Condition is passed on as it is; the wizard's row is the only one that has a function
    // there.
    for (const auto& entry : entries)
        RegisterQVConfigSetting(entry.Group, QString::fromLatin1(entry.ClassName), entry.SortID, entry.Ident,
                                entry.Condition);
}
