/*
 * Tests the settings classes of the time line and XY charts, from their class data and defaults to
 * their stored form, portal input and place in the configuration catalogue. A test makes its
 * settings as root objects and owns them, so raw pointers in its tables are borrowed and must not
 * outlive the owners. Many checks run over a local table of rows, with a trace naming the row that
 * failed. Dates are doubles that count days, with the time of day as the fraction. Two pieces of
 * global state are changed and put back inside the test that uses them: the clock for the current
 * time and the program configuration.
 */
#include "graphics/charts/timelines/TK_QVC_TimeLine.h"

#include "config/TK_CalculatedLocTypeVars.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSpecialFunctions.h"
#include "core/collections/TExtIniFile.h"
#include "core/collections/TStringList.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/util/DateTimeText.h"
#include "core/util/NumberUtils.h"
#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "graphics/charts/timelines/TK_KDTimeLineSerie.h"
#include "graphics/charts/timelines/TK_KDTimeLineSeries.h"
#include "graphics/document/TK_QVConfigCatalogue.h"
#include "tests/graphics/charts/GraphicsCharts_fixture.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace TK_QVC_TimeLine_test {
namespace {

using QVCTimeLineTest = GraphicsChartsFixture;

// Joins a day number and a day fraction into one value: 1 March 2024 at 12:00 gives 45352.5.
// Seconds and milliseconds are 0. A date that can't be encoded marks the test as failed, but the
// function still returns a value, so the checks after it run on.
double Date(int Year, int Month, int Day, int Hour = 0, int Minute = 0)
{
    double date = 0;
    double time = 0;
    EXPECT_TRUE(TryEncodeDate(Year, Month, Day, date));
    EXPECT_TRUE(TryEncodeTime(Hour, Minute, 0, 0, time));
    return CombineDateAndTime(date, time);
}

// Returns the new object under the common base type, so that settings of different classes fit
// into the same column of a table.
template <class T>
TKOwned<TKClass_QVC_Elementar> New()
{
    return TK_Kolvex::CreateRoot<T>();
}

// Ties the class, its numeric id and its user-visible data together, so a changed id or a class
// missing from the registry shows up here. The last three rows are the base classes, of which just
// the id, help topic, message and state are compared.
TEST_F(QVCTimeLineTest, EverySettingHasItsIdNameImageAndHelpTopic)
{
    // A null name and an image of -2 mean "don't compare". A help value of -1 is different: it is
    // a real expected result, because the help check has no condition.
    const struct {
        TKOwned<TKClass_QVC_Elementar> Setting;
        quint16 ClassID;
        const char* Name;
        qint32 Image;
        qint32 Help;
    } rows[] = {
        {New<TKClass_QVC_TimeLineStartRelative>(), 448, "Time line presentation for the last...", 139, 3697},
        {New<TKClass_QVC_TimeLineLeftAxisParam>(), 482, "Parameter for left axis", 110, 3701},
        {New<TKClass_QVC_TimeLineRightAxisParam>(), 489, "Parameter for right axis", 110, 3707},
        {New<TKClass_QVC_XAxisParam>(), 479, "X-Axis parameter", 110, 4329},
        {New<TKClass_QVC_YAxisParam>(), 480, "Y-Axis parameter", 110, 4331},
        {New<TKClass_QVC_TimeLineAxisRange>(), 476, "Time interval", 139, 4335},
        {New<TKClass_QVC_XAxisRange>(), 594, "X-Axis range", 55, 5268},
        {New<TKClass_QVC_YAxisRange>(), 595, "Y-Axis range", 52, 5269},
        {New<TKClass_QVC_TimeLine_Wizzard>(), 680, "Time line assistant", 134, -1},
        {New<TKClass_QVC_XAxisScale>(), 1059, "Axis scale X-Axis", 55, -1},
        {New<TKClass_QVC_YAxisScale>(), 1060, "Axis scale Y-Axis", 52, -1},
        {New<TKClass_QVC_TimeLineYAxisScaleLeft>(), 1251, "Axis range left Y-Axis", 52, 8998},
        {New<TKClass_QVC_TimeLineYAxisScaleRight>(), 1252, "Axis range right Y-Axis", 52, 8999},
        {New<TKClass_QVC_TimeLineTimeAxisScale>(), 1253, "Axis scale time axis", 55, 8992},
        {New<TKClass_QVC_AxisParamBase>(), 542, nullptr, -2, -1},
        {New<TKClass_QVC_AxisRangeBase>(), 593, nullptr, -2, -1},
        {New<TKClass_QVC_AxisScale>(), 1058, nullptr, -2, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.ClassID);
        EXPECT_TRUE(row.Setting->IsClassType(row.ClassID));
        // The id has to work in both directions: the object answers to it, and the registry finds
        // the object's own class by it.
        EXPECT_EQ(GetKolvexClass(row.ClassID), row.Setting->ClassType());
        if (row.Name) {
            EXPECT_EQ(row.Setting->UserClassName(), QString::fromUtf8(row.Name));
        }
        // The marker is -2, so that -1 stays free as an image index that can be expected.
        if (row.Image != -2) {
            EXPECT_EQ(row.Setting->ClassImageIndex(), row.Image);
        }
        EXPECT_EQ(row.Setting->HelpClassID(), row.Help);
        EXPECT_EQ(row.Setting->ClassChangeMsg(), 203);
        EXPECT_EQ(row.Setting->StateIndex, 0);
    }
}

// Pins the values a setting has before anyone edits it. Some depend on the current time, so the
// clock is fixed while those objects are made.
TEST_F(QVCTimeLineTest, NewSettingsCarryTheirDefaults)
{
    const TKOwned<TKClass_QVC_TimeLineStartRelative> start = TK_Kolvex::CreateRoot<TKClass_QVC_TimeLineStartRelative>();
    EXPECT_EQ(start->StartRelativeType(), tiaxrt_years);
    EXPECT_EQ(start->StartRelative(), 10);

    const TKOwned<TKClass_QVC_TimeLineLeftAxisParam> param = TK_Kolvex::CreateRoot<TKClass_QVC_TimeLineLeftAxisParam>();
    EXPECT_TRUE(param->Formula().isEmpty());
    EXPECT_FALSE(param->UserRange());
    EXPECT_EQ(param->UserVon(), 0);
    EXPECT_EQ(param->UserBis(), 100);
    EXPECT_EQ(param->Decimals(), 2);

    const TKOwned<TKClass_QVC_YAxisRange> range = TK_Kolvex::CreateRoot<TKClass_QVC_YAxisRange>();
    EXPECT_EQ(range->UserBis(), 100);
    EXPECT_EQ(range->Decimals(), 2);

    const double now = Date(2024, 7, 10, 12, 0);
    // The clock has to be replaced before the next two objects are created, because they take the
    // current time in their construction. The call hands back the former clock, which is needed to
    // restore it.
    const TCurrentDateTimeClock previous = SetCurrentDateTimeClock([now] { return now; });
    const TKOwned<TKClass_QVC_TimeLineAxisRange> interval = TK_Kolvex::CreateRoot<TKClass_QVC_TimeLineAxisRange>();
    const TKOwned<TKClass_QVC_TimeLine_Wizzard> wizard = TK_Kolvex::CreateRoot<TKClass_QVC_TimeLine_Wizzard>();
    // Restored before the first check that can leave the test early, so a failure further down
    // does not leave the fixed clock to later tests.
    SetCurrentDateTimeClock(previous);
    // The default interval runs in whole years around the current one: with the clock at 10 July
    // 2024 it starts on 1 January 2023, the first day of the year before, and ends on 1 January
    // 2025, the first day of the year after.
    EXPECT_EQ(interval->StartAbsolute(), Date(2023, 1, 1));
    EXPECT_EQ(interval->EndAbsolute(), Date(2025, 1, 1));

    EXPECT_TRUE(wizard->ShowSymbols());
    EXPECT_FALSE(wizard->BreakCurve());
    EXPECT_EQ(wizard->BreakValue(), 60u);
    EXPECT_EQ(wizard->BreakTime(), tiaxrt_days);
    EXPECT_FALSE(wizard->YScale_UserRange());
    EXPECT_EQ(wizard->YScale_UserStart(), 0);
    EXPECT_EQ(wizard->YScale_UserEnd(), 100);
    EXPECT_EQ(wizard->YScale_StepValue(), 2);
    EXPECT_TRUE(wizard->TimeScale_Auto());
    EXPECT_EQ(wizard->TimeScaleType(), tiaxt_auto);
    // Both user limits are the moment of creation itself, with its time of 12:00, and not rounded
    // to years as in the interval above.
    EXPECT_EQ(wizard->TimeScale_UserStart(), now);
    EXPECT_EQ(wizard->TimeScale_UserEnd(), now);
    EXPECT_TRUE(wizard->ShowGelaendehoehe());
    EXPECT_TRUE(wizard->ShowMaximum());
    ASSERT_NE(wizard->Series(), nullptr);
    // The RT_ values of a new wizard are 0, although its step setting is already 2; they don't
    // mirror the settings at creation.
    EXPECT_EQ(wizard->RT_YScaleVon(), 0);
    EXPECT_EQ(wizard->RT_YScaleStep(), 0);
    // The type follows the automatic flag: switching the flag off turns tiaxt_auto into
    // tiaxt_absolut without a separate call.
    wizard->SetTimeScale_Auto(false);
    EXPECT_EQ(wizard->TimeScaleType(), tiaxt_absolut);
}

// Writes changed settings and reads them back. The values differ from the defaults on purpose,
// since a field that is lost would otherwise come back with the right value by chance.
TEST_F(QVCTimeLineTest, SettingsRoundTrip)
{
    TKOwned<TKClass_QVC_TimeLineStartRelative> start = TK_Kolvex::CreateRoot<TKClass_QVC_TimeLineStartRelative>();
    start->SetStartRelativeType(tiaxrt_months);
    // Zero is a hard case, because the default is 10: if 0 were left out when writing, the loaded
    // object would hold 10 again. The same goes for the upper limit of 0 (default 100) and the 0
    // decimals (default 2) below.
    start->SetStartRelative(0);
    TKOwned<TKClass_QVC_XAxisParam> param = TK_Kolvex::CreateRoot<TKClass_QVC_XAxisParam>();
    param->SetFormula(QStringLiteral("$WST:WSTABS$"));
    param->SetUserRange(true);
    param->SetUserVon(-2.5);
    param->SetUserBis(0);
    param->SetDecimals(0);
    param->SetAxisLabel(QStringLiteral("Abstich [m]"));
    TKOwned<TKClass_QVC_TimeLineAxisRange> interval = TK_Kolvex::CreateRoot<TKClass_QVC_TimeLineAxisRange>();
    // A leap day with a time: 6:30 is 6.5 / 24 of a day, which has no exact binary form, so the
    // value survives the comparison only if the whole double is stored.
    interval->SetStartAbsolute(Date(2020, 2, 29, 6, 30));
    TKOwned<TKClass_QVC_XAxisRange> range = TK_Kolvex::CreateRoot<TKClass_QVC_XAxisRange>();
    range->SetUserRange(true);
    range->SetUserVon(1e-3);
    TKOwned<TKClass_QVC_TimeLineYAxisScaleRight> scale = TK_Kolvex::CreateRoot<TKClass_QVC_TimeLineYAxisScaleRight>();
    scale->SetMainTick(5);
    scale->SetHelpTick(4);
    scale->SetUseMainTick(true);
    scale->SetStep(0.25);
    TKOwned<TKClass_QVC_TimeLineTimeAxisScale> timeScale = TK_Kolvex::CreateRoot<TKClass_QVC_TimeLineTimeAxisScale>();
    timeScale->SetMainTick(12);
    timeScale->SetHelpTick(3);
    TKOwned<TKClass_QVC_TimeLine_Wizzard> wizard = TK_Kolvex::CreateRoot<TKClass_QVC_TimeLine_Wizzard>();
    wizard->SetShowSymbols(false);
    wizard->SetBreakCurve(true);
    // Larger than 65535, so a 16-bit field would cut it to 4464 (70000 - 65536).
    wizard->SetBreakValue(70000);
    wizard->SetBreakTime(tiaxrt_hours);
    wizard->SetYScale_StepValue(0.5);
    wizard->SetTimeScale_UserEnd(Date(2030, 1, 1));
    wizard->SetShowMaximum(false);
    // Gives the wizard's own series one entry, so the round trip also has to carry a nested
    // collection with its content.
    wizard->Series()->AddClassToCollection(ClassOf<TKClass_KDTimeLineSerie>());

    // The list holds borrowed base pointers; the owners above keep the objects alive through the
    // loop.
    for (TK_Kolvex* setting : std::initializer_list<TK_Kolvex*>{start.get(), param.get(), interval.get(), range.get(),
                                                                 scale.get(), timeScale.get(), wizard.get()}) {
        SCOPED_TRACE(setting->ClassName().toStdString());
        const TKOwned<TK_Kolvex> loaded = GraphicsDocumentFixture::RoundTrip(*setting);
        EXPECT_EQ(loaded->ClassType(), setting->ClassType());
        // Compares through the classes' own comparison, which covers the fields without naming
        // them but can't show a field it leaves out. The wizard is therefore read once more below,
        // value by value.
        EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(setting));
    }
    const TKOwned<TK_Kolvex> loaded = GraphicsDocumentFixture::RoundTrip(*wizard);
    // The loaded object comes back under the base type, so it has to be cast before the wizard's
    // getters can be used; the check after it stops the test if another class was loaded.
    const auto* read = ObjectAs<TKClass_QVC_TimeLine_Wizzard>(loaded.get());
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->ShowGelaendehoehe());
    EXPECT_FALSE(read->ShowMaximum());
    EXPECT_EQ(read->BreakValue(), 70000u);
    EXPECT_EQ(read->Series()->Count(), 1);
}

// Checks what a setting tells the portal about the parameters it takes: a name, a count and one
// line of text for each parameter.
TEST_F(QVCTimeLineTest, PortalParameterInfoAndNames)
{
    const TKOwned<TKClass_QVC_TimeLineLeftAxisParam> left = TK_Kolvex::CreateRoot<TKClass_QVC_TimeLineLeftAxisParam>();
    const TKOwned<TKClass_QVC_TimeLineRightAxisParam> right = TK_Kolvex::CreateRoot<TKClass_QVC_TimeLineRightAxisParam>();
    const TKOwned<TKClass_QVC_TimeLineAxisRange> interval = TK_Kolvex::CreateRoot<TKClass_QVC_TimeLineAxisRange>();
    const TKOwned<TKClass_QVC_XAxisParam> x = TK_Kolvex::CreateRoot<TKClass_QVC_XAxisParam>();
    const struct {
        const TKClass_QVC_Elementar* Setting;
        const char* PortalName;
        qint32 Count;
        // The expected lines joined with "|". The interval's two parameters thus read as one text,
        // and the last row expects no line at all.
        const char* Lines;
    } rows[] = {
        {left.get(), "TimeLineLeftAxisParam", 1, "Parameter for left axis (Alphanumeric)"},
        {right.get(), "TimeLineRightAxisParam", 1, "Parameter for right axis (Alphanumeric)"},
        {interval.get(), "TimeLineAxisRange", 2, "Start time (Numeric)|End time (Numeric)"},
        {x.get(), "", -1, ""},
    };
    // The row for the X axis shows the answer of a setting without portal parameters: an empty
    // name, a count of -1 rather than 0, and a list left as it was.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.PortalName);
        EXPECT_EQ(row.Setting->GetPortalName(), QString::fromUtf8(row.PortalName));
        // Without a list the call just counts, and the count must be the same as when a list is
        // filled.
        EXPECT_EQ(row.Setting->GetPortalParameterInfo(nullptr), row.Count);
        TStringList lines;
        // An entry put in first proves that the lines are appended and that the caller's content
        // stays.
        lines.Add(QStringLiteral("kept"));
        EXPECT_EQ(row.Setting->GetPortalParameterInfo(&lines), row.Count);
        QStringList texts;
        // Starts at 1 to pass over the entry that was there before the call.
        for (qsizetype i = 1; i < lines.Count(); ++i)
            texts << lines[i];
        EXPECT_EQ(lines[0], QStringLiteral("kept"));
        EXPECT_EQ(texts.join(u'|'), QString::fromUtf8(row.Lines));
    }
}

// Portal values arrive as text. A value that can't be used leaves the old one in place and raises
// no error, so each case first sets known old values.
TEST_F(QVCTimeLineTest, PortalValuesSetTheFormulaAndTheTimeRange)
{
    TKOwned<TKClass_QVC_TimeLineRightAxisParam> param = TK_Kolvex::CreateRoot<TKClass_QVC_TimeLineRightAxisParam>();
    param->SetFormula(QStringLiteral("$LF$"));
    // An empty list is allowed and changes nothing; the formula set before must survive.
    param->AssignPortalParams(TStringList());
    EXPECT_EQ(param->Formula(), QStringLiteral("$LF$")) << "no parameter leaves the formula";
    TStringList formula;
    formula.Add(QStringLiteral("$WST:WSTABS$"));
    // The left and right axis take one parameter, so a second entry in the list has no effect.
    formula.Add(QStringLiteral("ignored"));
    param->AssignPortalParams(formula);
    EXPECT_EQ(param->Formula(), QStringLiteral("$WST:WSTABS$"));

    // The old limits are found in none of the texts below, so a result equal to them means that
    // the text was refused.
    const double start = Date(2010, 5, 5);
    const double end = Date(2011, 5, 5);
    // Accepted are dates as day.month.year with two digits for day and month, with or without a
    // time, and plain day numbers: 45500.75 is day 45500 at 18:00. Spaces around a value are
    // ignored. Refused are a day that doesn't exist (31.02.), words, an empty text, single digits
    // (1.3.), a date followed by more text, and the number 99999999. In the refused rows both
    // limits are refused.
    const struct {
        const char* Start;
        const char* End;
        double ExpectedStart;
        double ExpectedEnd;
    } rows[] = {
        {"01.03.2024", "45500", Date(2024, 3, 1), 45500},
        {"01.03.2024 13:30", "45500.75", Date(2024, 3, 1, 13, 30), 45500.75},
        {"31.02.2024", "soon", start, end},
        {"", "1.3.2024", start, end},
        {"01.03.2024; DROP TABLE", "99999999", start, end},
        {" 45292 ", "15.07.2024", 45292, Date(2024, 7, 15)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Start);
        TKOwned<TKClass_QVC_TimeLineAxisRange> interval = TK_Kolvex::CreateRoot<TKClass_QVC_TimeLineAxisRange>();
        interval->SetStartAbsolute(start);
        interval->SetEndAbsolute(end);
        TStringList values;
        values.Add(QString::fromUtf8(row.Start));
        values.Add(QString::fromUtf8(row.End));
        interval->AssignPortalParams(values);
        // Allows for the last bits of the double, since the expected time and the parsed one may
        // be computed in different ways.
        EXPECT_DOUBLE_EQ(interval->StartAbsolute(), row.ExpectedStart);
        EXPECT_DOUBLE_EQ(interval->EndAbsolute(), row.ExpectedEnd);
    }
    // One value sets the start only.
    TKOwned<TKClass_QVC_TimeLineAxisRange> interval = TK_Kolvex::CreateRoot<TKClass_QVC_TimeLineAxisRange>();
    // The end is set first so that it can be seen to stay when the list has one entry.
    interval->SetEndAbsolute(end);
    TStringList single;
    // The day comes first: this is 2 January and not 1 February.
    single.Add(QStringLiteral("02.01.2001"));
    interval->AssignPortalParams(single);
    EXPECT_EQ(interval->StartAbsolute(), Date(2001, 1, 2));
    EXPECT_EQ(interval->EndAbsolute(), end);
}

// The interval gives eight variables to the list: its two limits as they are, and the limits
// widened to whole weeks, months and years.
TEST_F(QVCTimeLineTest, CalculatedVariablesOfTheTimeRange)
{
    // The start goes back to the Monday, the first of the month and 1 January; the end goes on to
    // the Sunday, the last of the month and 31 December. The widened values have no time of day.
    // For Thursday 29 February 2024 at 10:00 the week starts on 26 February; for Wednesday 10
    // December 2025 it ends on 14 December. A start on a Monday and an end on a Sunday stay where
    // they are.
    const struct {
        const char* Name;
        double Start;
        double End;
        double Week65;
        double Week66;
        double Month57;
        double Month58;
        double Year59;
        double Year60;
    } rows[] = {
        {"leap February to December", Date(2024, 2, 29, 10, 0), Date(2025, 12, 10, 18, 0), Date(2024, 2, 26),
         Date(2025, 12, 14), Date(2024, 2, 1), Date(2025, 12, 31), Date(2024, 1, 1), Date(2025, 12, 31)},
        {"end in a leap February, on a Sunday", Date(2023, 12, 31), Date(2024, 2, 4), Date(2023, 12, 25),
         Date(2024, 2, 4), Date(2023, 12, 1), Date(2024, 2, 29), Date(2023, 1, 1), Date(2024, 12, 31)},
        {"start on a Monday", Date(2024, 1, 1), Date(2024, 1, 1), Date(2024, 1, 1), Date(2024, 1, 7),
         Date(2024, 1, 1), Date(2024, 1, 31), Date(2024, 1, 1), Date(2024, 12, 31)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TKOwned<TKClass_QVC_TimeLineAxisRange> interval = TK_Kolvex::CreateRoot<TKClass_QVC_TimeLineAxisRange>();
        interval->SetStartAbsolute(row.Start);
        interval->SetEndAbsolute(row.End);
        TLTO_CalculatedLocTypeVars variables;
        interval->AddCalculatedLocTypeVars(variables);
        // Eight entries come on top of the fixed ValueCount, so one added or dropped shows even if
        // the values looked up below are right.
        EXPECT_EQ(variables.Count(), TLTO_CalculatedLocTypeVars::ValueCount + 8);
        const struct {
            // The ids are not in the order of the values: the week has 65 and 66, after the month
            // (57, 58) and the year (59, 60).
            qint32 ID;
            double Value;
        } values[] = {{55, row.Start}, {56, row.End},     {65, row.Week65}, {66, row.Week66},
                      {57, row.Month57}, {58, row.Month58}, {59, row.Year59}, {60, row.Year60}};
        for (const auto& value : values) {
            SCOPED_TRACE(value.ID);
            // The variables hold text, so the expected number goes through the same formatting.
            EXPECT_EQ(variables.GetValue(value.ID), FloatToStrShort(value.Value));
        }
    }
    // Fixes the format itself, with a point and no trailing zeros. The comparisons above use the
    // same function on the expected side and would not notice if it changed.
    EXPECT_EQ(FloatToStrShort(Date(2024, 3, 1, 12, 0)), QStringLiteral("45352.5"));
}

// The list offers the fixed lines among the wizard's series, found by their type and in the order
// of the series.
TEST_F(QVCTimeLineTest, WizardListsTheFixedLinesOfItsSeriesCopy)
{
    TKOwned<TKClass_QVC_TimeLine_Wizzard> wizard = TK_Kolvex::CreateRoot<TKClass_QVC_TimeLine_Wizzard>();
    // Borrowed from the wizard, which owns the series and its items; the pointers in the list
    // below end with it too.
    TKClass_KDTimeLineSeries* series = wizard->Series();
    // The fixed lines sit at positions 1 and 3, between other types, so a mix-up of list index and
    // series index would be seen.
    const TKDTimeLineSerieType types[] = {kdtlsData, kdtlsFixedLine, kdtlsAggregation, kdtlsFixedLine};
    for (const TKDTimeLineSerieType type : types)
        ObjectAs<TKClass_KDTimeLineSerie>(series->AddClassToCollection(ClassOf<TKClass_KDTimeLineSerie>()))->SetSerieType(type);
    TStringList lines;
    // The call has to empty the list first: with this entry left in, the count would be 3.
    lines.Add(QStringLiteral("stale"));
    wizard->GetFreeLines(lines);
    ASSERT_EQ(lines.Count(), 2);
    // The same object is expected, not an equal one, so a caller can go from a chosen line
    // straight to its serie.
    EXPECT_EQ(lines.Objects(0), series->Item(1));
    EXPECT_EQ(lines.Objects(1), series->Item(3));
    EXPECT_EQ(lines[0], series->Item(1)->UserClassName());
}

// Compares the groups of the catalogue as text, first without a program configuration and then
// with one that switches the network function on.
TEST_F(QVCTimeLineTest, CatalogueOffersTheSettingsByGroupAndTheWizardOnlyWithTheMulpaNetwork)
{
    const auto entries = [](quint8 Group) {
        QStringList texts;
        // One entry becomes "ident:class:sort id". The first 12 characters, "TKClass_QVC_", are
        // cut off, so TKClass_QVC_XAxisParam with ident 1 and sort id 1 reads "1:XAxisParam:1".
        for (const TKQVConfigCatalogueEntry& entry : QVConfigCatalogueEntries(Group))
            texts << QStringLiteral("%1:%2:%3").arg(entry.Ident).arg(entry.ClassName.mid(12)).arg(entry.EffectiveSortID());
        return texts.join(u' ');
    };
    // Idents follow the order of the entries, while the sort ids give another one: the time axis
    // scale is entry 8 but sorts third. The wizard has the sort id 0 here.
    EXPECT_EQ(entries(kqvg_TimeLines),
              QStringLiteral("1:TimeLineStartRelative:1 2:TimeLineLeftAxisParam:4 3:TimeLineRightAxisParam:6 "
                             "4:TimeLineAxisRange:2 5:TimeLine_Wizzard:0 6:TimeLineYAxisScaleLeft:5 "
                             "7:TimeLineYAxisScaleRight:7 8:TimeLineTimeAxisScale:3"));
    EXPECT_EQ(entries(kqvg_XYChart), QStringLiteral("1:XAxisParam:1 2:XAxisRange:2 3:YAxisParam:4 4:YAxisRange:5 "
                                                    "5:XAxisScale:3 6:YAxisScale:6"));
    EXPECT_EQ(entries(kqvg_SchoellerChart), QStringLiteral("1:YAxisRange:1 2:YAxisScale:2"));
    // The catalogue refers to classes by name, so a misspelt or unregistered name would show only
    // when the setting is made; here it gives 0 and fails with the name.
    for (const TKQVConfigCatalogueEntry& entry : QVConfigCatalogueEntries(kqvg_TimeLines))
        EXPECT_NE(GetKolvexClassGUID(entry.ClassName), 0) << entry.ClassName.toStdString();

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Has to come before ProgramConfig() is used below.
    CreateProgramConfig(folder.path());
    QFile file(folder.filePath(QStringLiteral("special.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[SpecialFunctions]\r\nNetworkMulpa=1\r\n");
    // Closing writes the buffered text to disk; the ini reader opens the file by its name and
    // would otherwise find it empty.
    file.close();
    TExtIniFile ini(file.fileName());
    ProgramConfig()->ConfigSpecialFunctions()->ReadFromKolvexIni(ini);
    // The sort id is worked out when the entries are listed, so the text must be taken while the
    // configuration exists. It is a copy and can be checked after the configuration is freed.
    const QString withMulpa = entries(kqvg_TimeLines);
    FreeProgramConfig();
    // The wizard keeps its ident 5, but its sort id goes from 0 to 8.
    EXPECT_TRUE(withMulpa.contains(QStringLiteral("5:TimeLine_Wizzard:8"))) << withMulpa.toStdString();
}

} // namespace
} // namespace TK_QVC_TimeLine_test
