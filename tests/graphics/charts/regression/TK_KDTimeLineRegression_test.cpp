// The regression of a time-line series: its sources shifted and merged in time, the multiple
// regression with curve, bands, events and texts, on hand-made series of a chart element bound
// to a database.
#include "graphics/charts/regression/TK_KDTimeLineRegression.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/DateTimeText.h"
#include "core/util/NumberParsing.h"
#include "core/util/NumberUtils.h"
#include "db/project/PJ_TC.h"
#include "graphics/charts/regression/Ext_CurveFit.h"
#include "graphics/charts/regression/Ext_Regression.h"
#include "graphics/charts/regression/TK_RegressionSource.h"
#include "graphics/charts/regression/TK_RegressionTextResults.h"
#include "graphics/charts/regression/TK_RegressionVisualResults.h"
#include "graphics/charts/regression/TK_RegressionWarnings.h"
#include "graphics/charts/timelines/TK_KDTimeLineSerie.h"
#include "graphics/charts/timelines/TK_KDTimeLineSeries.h"
#include "graphics/charts/timelines/TK_KDTimeLineSettings.h"
#include "graphics/charts/timelines/TK_KDTimeLineSpecial.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "projects/TK_KolvexObject.h"
#include "tests/graphics/charts/GraphicsCharts_fixture.h"
#include "tests/projects/KolvexObject_fixture.h"
#include "tests/graphics/charts/regression/RegressionLogFolder_fixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace TK_KDTimeLineRegression_test {
namespace {

using namespace KDTimeLinePoints;

// Gives a time as a day number with the time of day as a fraction, since a day has 1440 minutes:
// 10:30 adds (10 * 60 + 30) / 1440 = 0.4375. An impossible date fails the calling test through the
// expectation but does not stop it.
double day(int year, int month, int dayOfMonth, int hour = 0, int minute = 0)
{
    double date = 0;
    EXPECT_TRUE(TryEncodeDate(year, month, dayOfMonth, date));
    return date + (hour * 60 + minute) / 1440.0;
}

// A chart element that is its own group, bound to a database the test owns (or none).
class TKStandIn_RegressionElement : public TKClass_TestGroup {
    TK_DECLARE_CLASS(TKStandIn_RegressionElement, TKClass_TestGroup)
public:
    // The regression gets its database through this override, so a test can take the database away
    // by setting the member to null, without rebuilding the element or its series.
    TPJO_Database* GetGroupDataBase() override { return Database; }
    TPJO_Database* Database = nullptr;   // not owned

protected:
    TKStandIn_RegressionElement() = default;
};

// One sample of a hand-made series: Time is a day number as day() returns it. Points written with
// only two values carry sample id 0, which is enough where no event or log line is checked.
struct TPoint {
    double Time;
    double Value;
    qint32 SMPID = 0;
};

// Sets up one chart element with three data series, Level, Rain and Temp, and a fourth series,
// Model, that holds the regression under test. Level is the master; each test adds its own
// sources, loads points, calls CalcRegression and reads the work table, the curve, the warnings
// and the recorded events. Sources refer to series by caption, so captions must match the names
// passed to addSource.
class KDTimeLineRegressionTest : public GraphicsChartsFixture {
protected:
    void SetUp() override
    {
        GraphicsChartsFixture::SetUp();
        CreateSystemStructures();
        // The database wraps the connection of the base fixture, so it can only be made after the
        // base SetUp and must be gone before the base TearDown.
        Database = std::make_unique<TPJO_Database>(ADO_DataBase, u"MyDB"_s);
        Element = TK_Kolvex::CreateRoot<TKStandIn_RegressionElement>();
        Element->Database = Database.get();
        TKOwned<TKClass_KDTimeLineSeries> series = TK_Kolvex::CreateChild<TKClass_KDTimeLineSeries>(Element.get());
        // The raw pointer is taken before release() hands the series over to the element;
        // afterwards the owning handle is empty and could no longer supply it.
        Series = series.get();
        Element->SetObject(200, series.release());
        Master = add(kdtlsData, u"Level"_s);
        Rain = add(kdtlsData, u"Rain"_s);
        Temp = add(kdtlsData, u"Temp"_s);
        Model = add(kdtlsRegression, u"Model"_s);
        Regression = Model->Regression();
        // Every test starts with a valid master. Tests of an absent master overwrite this name
        // later.
        Regression->RegressionMasterSource()->SetSourceSeriesName(u"Level"_s);
        // Keeps the log files of the calculation inside the temporary folder of this test.
        Regression->RegressionLogOptions()->SetLogFolder(LogDir.path());
        // Records each dropped sample as "id:source", for example "13:Rain", so that a whole run
        // can be compared with one string list.
        Regression->OnMissingInfluencingParamEvent = [this](qint32 smpid, const QString& name) {
            Missing.append(QString::number(smpid) + u':' + name);
        };
        // Records each merge as "id:source:mean:count". "12:Rain:5:2" means that sample 12 took
        // two Rain values with mean 5; the merging test splits this text at the colons again.
        Regression->OnMergedInfluencingParamValuesEvent = [this](qint32 smpid, const QString& name, double mean,
                                                                 qint32 count) {
            Merged.append(QString::number(smpid) + u':' + name + u':' + FloatToStrShort(mean) + u':' +
                          QString::number(count));
        };
    }
    void TearDown() override
    {
        // The element goes first because it holds a plain pointer to the database and owns the
        // series the other pointers lead to. The rest follows in the reverse order of SetUp.
        Element.reset();
        Database.reset();
        FreeSystemStructures();
        GraphicsChartsFixture::TearDown();
    }

    // The collection creates and owns the series, and the returned pointer is only borrowed. The
    // type decides the role: a kdtlsRegression series has a regression to calculate, while a
    // kdtlsData series can be the source of one.
    TKClass_KDTimeLineSerie* add(TKDTimeLineSerieType kind, const QString& caption)
    {
        auto* serie = ObjectAs<TKClass_KDTimeLineSerie>(Series->AddClassToCollection(ClassOf<TKClass_KDTimeLineSerie>()));
        EXPECT_NE(serie, nullptr);
        serie->SetSerieType(kind);
        serie->SetUserCaption(caption);
        return serie;
    }

    // Adds an influencing source to the regression. The order of the calls matters to the tests:
    // the first source becomes x1 in the formula, the second x2. By default the source is not
    // shifted in time.
    TKClass_RegressionSource* addSource(const QString& name, qint32 shift = 0, TTimeRange unit = tiaxrt_days)
    {
        auto* source = ObjectAs<TKClass_RegressionSource>(
            Regression->RegressionSources()->AddClassToCollection(ClassOf<TKClass_RegressionSource>()));
        EXPECT_NE(source, nullptr);
        source->SetSourceSeriesName(name);
        source->SetTimeShift(shift);
        source->SetTimeShiftType(unit);
        return source;
    }

    // The confidence is a fraction, 0.95 for 95 %. The level decides whether the upper band, the
    // lower band or both are filled.
    TKClass_RegressionVisualResult* addBand(TLevelType level, double confidence)
    {
        auto* band = ObjectAs<TKClass_RegressionVisualResult>(
            Regression->RegressionVisualResults()->AddClassToCollection(ClassOf<TKClass_RegressionVisualResult>()));
        EXPECT_NE(band, nullptr);
        band->SetLevelType(level);
        band->SetConfidenceLevel(confidence);
        return band;
    }

    // The owner is passed in because the same kind of text list hangs on a regression and on a
    // trend line, and the owner determines which text kinds give a result.
    TKClass_RegressionTextResult* addText(TKClass_RegressionTextResults* owner, TRegrResTextType kind)
    {
        auto* text = ObjectAs<TKClass_RegressionTextResult>(
            owner->AddClassToCollection(ClassOf<TKClass_RegressionTextResult>()));
        EXPECT_NE(text, nullptr);
        text->SetTextType(kind);
        return text;
    }

    // Replaces the points of a series; without the clearing, a second load in one test would
    // append to the first. Numbers go in as text, the form in which the records hold their values.
    static void load(TKClass_KDTimeLineSerie& serie, const std::vector<TPoint>& points)
    {
        serie.ClearPictures();
        for (const TPoint& point : points) {
            TKClass_Record* record = serie.Pictures()->AppendRecord();
            record->SetValue(FieldTime, LoadedText(point.Time));
            record->SetValue(FieldValue, LoadedText(point.Value));
            record->SetValue(FieldSampleID, QString::number(point.SMPID));
        }
    }

    // Flattens the warning list to "type description" lines. The tests see type 1 for a source
    // whose series is not found and type 2 for the other messages of the calculation.
    QStringList warnings() const
    {
        QStringList result;
        const TKClass_RegressionWarningList* list = Regression->WarningList();
        for (qsizetype i = 0; i < list->Count(); ++i)
            result.append(QString::number(list->Item(i)->ErrorType()) + u' ' + list->Item(i)->Description());
        return result;
    }

    // The lines of the last calculation's merge log that name the source.
    QStringList mergeLog(const QString& source) const
    {
        // The name of the log is read from the warning list after the calculation, so this works
        // only once CalcRegression has run with a usable log folder.
        QFile file(Regression->WarningList()->MatchLogName());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
        // Trimming also removes a carriage return left at the end of a line, so the lines compare
        // equal to the plain message texts.
        for (QString& line : lines)
            line = line.trimmed();
        // The filter matches the name anywhere in a line, so source names in a test must not be
        // part of one another.
        return lines.filter(source);
    }

    // Reads one field of all records in order as numbers. For the work table, the field comes from
    // the RegrTableFieldIndex of a source, as the position of its column is set by the
    // calculation.
    static QList<double> column(const TKClass_Table& table, qint32 field)
    {
        QList<double> result;
        for (qsizetype i = 0; i < table.GetRecordCount(); ++i)
            result.append(table.GetRecord(i)->GetValueReal(field));
        return result;
    }

    // y = 2 + 3 rain - 0.5 temp + 0.25 t (t days since the first sample) with a small wobble,
    // twelve daily samples from 1 March 2025 at 08:00.
    void loadLinearData(bool withTime)
    {
        std::vector<TPoint> level, rain, temp;
        for (int i = 0; i < 12; ++i) {
            const double t = day(2025, 3, 1 + i, 8);
            // The remainders make both inputs jump about instead of rising evenly, so that neither
            // is a multiple of the other or of time and the coefficients can be told apart. For i
            // = 1: x1 = 1 + 2 + 0.3 = 3.3 and x2 = 10 - 3 * 1.5 = 5.5.
            const double x1 = 1.0 + (i * 7 % 5) + 0.3 * i;
            const double x2 = 10.0 - (i * 3 % 4) * 1.5;
            // Cycles through -0.02, 0.02 and 0. With exact data the residuals would vanish and the
            // bands would shrink onto the curve, and the tests that expect values strictly between
            // or outside the bands would have nothing to check.
            const double wobble = ((i * 5) % 3 - 1) * 0.02;
            // For i = 1 without time this gives 2 + 9.9 - 2.75 + 0.02 = 9.17. Sample ids run from
            // 100 to 111, so an id minus 100 is the record index.
            level.push_back({t, 2.0 + 3.0 * x1 - 0.5 * x2 + (withTime ? 0.25 * i : 0.0) + wobble, 100 + i});
            // Rain lies 0.01 days, or 14.4 minutes, before the level sample and Temp the same time
            // after it. The times never coincide, so pairing depends on the tolerance.
            rain.push_back({t - 0.01, x1});
            temp.push_back({t + 0.01, x2});
        }
        // One hour of tolerance is wider than the 14.4 minutes of offset and far narrower than the
        // day between samples, so each sample finds exactly one value of each source.
        Regression->SetTimePeriod(tiaxrt_hours);
        load(*Master, level);
        load(*Rain, rain);
        load(*Temp, temp);
    }

    // Created with the fixture object, before SetUp needs its path, and removed with it after
    // TearDown, when the regression that writes there is already gone.
    QTemporaryDir LogDir{RegressionLogFolderTemplate()};
    std::unique_ptr<TPJO_Database> Database;
    TKOwned<TKStandIn_RegressionElement> Element;
    TKClass_KDTimeLineSeries* Series = nullptr;           // owned by the element
    TKClass_KDTimeLineSerie* Master = nullptr;            // owned by the series
    TKClass_KDTimeLineSerie* Rain = nullptr;
    TKClass_KDTimeLineSerie* Temp = nullptr;
    TKClass_KDTimeLineSerie* Model = nullptr;
    TKClass_KDTimeLineRegression* Regression = nullptr;   // owned by the model series
    QStringList Missing;
    QStringList Merged;
};

// ---- Sources ----

TEST_F(KDTimeLineRegressionTest, SourcesFindTheirSeriesAndNameThemselves)
{
    TKClass_RegressionSource* master = Regression->RegressionMasterSource();
    TKClass_RegressionSource* rain = addSource(u"Rain"_s);
    TKClass_RegressionSource* unnamed = addSource(QString());
    // Model is itself the regression series, so choosing it as a source would make the regression
    // its own input.
    TKClass_RegressionSource* model = addSource(u"Model"_s);
    EXPECT_TRUE(master->IsMasterSource());
    EXPECT_FALSE(rain->IsMasterSource());
    EXPECT_EQ(master->SourceSerie(), Master);
    EXPECT_EQ(rain->SourceSerie(), Rain);
    EXPECT_EQ(model->SourceSerie(), nullptr);   // a regression series supplies no values
    EXPECT_EQ(unnamed->UserClassName(), u"Unknown data source"_s);
    // Without a name the master presents itself differently from an ordinary source, which shows
    // the text for an unknown one.
    master->SetSourceSeriesName(QString());
    EXPECT_EQ(master->UserClassName(), u"Master series"_s);
    EXPECT_EQ(rain->Regression(), Regression);
    TStringList names;
    // The old entry proves that the list is cleared before it is filled. The expected names leave
    // out Model, which matches the refusal to resolve it as a source.
    names.Add(u"stale"_s);
    rain->GetAllPossibleSourceSeriesNames(names);
    EXPECT_EQ(names.CommaText(), u"Level,Rain,Temp"_s);

    // The info object is created even when collecting fails, and its problem text names the series
    // in brackets. A caller must therefore look at the return value and not at the pointer.
    EXPECT_FALSE(model->CollectSourceObjectInfo());
    ASSERT_NE(model->SourceObjectInfo, nullptr);
    EXPECT_TRUE(model->SourceObjectInfo->ProblemText.contains(u"[Model]"_s));
}

TEST_F(KDTimeLineRegressionTest, SourceObjectInfoOfTheElementsObject)
{
    TKClass_RegressionSource* rain = addSource(u"Rain"_s);
    Rain->DataSource()->SetFormula(u"WST.WSTABS"_s);
    // The series exists but the element shows no object, so collecting fails without a problem
    // text. That tells this case from a source whose series cannot be used.
    EXPECT_FALSE(rain->CollectSourceObjectInfo());   // no object drawn yet
    ASSERT_NE(rain->SourceObjectInfo, nullptr);
    EXPECT_TRUE(rain->SourceObjectInfo->ProblemText.isEmpty());

    TKOwned<TKClass_LoadedKolvexObject> loaded = TK_Kolvex::CreateRoot<TKClass_LoadedKolvexObject>();
    // The loaded object takes over the new test object; the element below only borrows the loaded
    // one.
    loaded->Initialize(NewTestObject(), false);
    Element->FrameObject = loaded.get();
    ASSERT_TRUE(rain->CollectSourceObjectInfo());
    EXPECT_EQ(rain->SourceObjectInfo->INVID, loaded->ObjectINVID());
    EXPECT_FALSE(rain->SourceObjectInfo->INVID.isEmpty());
    EXPECT_EQ(rain->SourceObjectInfo->ObjName, loaded->LoadedObject()->GENDATA_GetShortName());
    EXPECT_EQ(rain->SourceObjectInfo->PRJID, u"AB1234"_s);
    EXPECT_EQ(rain->SourceObjectInfo->UsedParam, u"WST.WSTABS"_s);
    // The loaded object dies at the end of this test body, before TearDown destroys the element,
    // so the borrowed pointer has to be cleared here.
    Element->FrameObject = nullptr;
}

TEST_F(KDTimeLineRegressionTest, ShiftDateTimeByUnit)
{
    TKClass_RegressionSource* source = addSource(u"Rain"_s);
    // Month and year shifts keep the time of day and fall back to the last day of a shorter month:
    // 31 March less one month is 28 February in 2025 and 29 February in 2024, and 29 February 2024
    // plus one year is 28 February 2025. Days, hours and minutes are plain additions. Half-years
    // leave the time as it is.
    const struct {
        qint32 Shift;
        TTimeRange Unit;
        double From;
        double To;
    } rows[] = {
        {-1, tiaxrt_months, day(2025, 3, 31, 6), day(2025, 2, 28, 6)},
        {-1, tiaxrt_months, day(2024, 3, 31), day(2024, 2, 29)},
        {2, tiaxrt_months, day(2025, 1, 15), day(2025, 3, 15)},
        {1, tiaxrt_years, day(2024, 2, 29), day(2025, 2, 28)},
        {1, tiaxrt_days, day(2025, 3, 1, 10), day(2025, 3, 2, 10)},
        {-3, tiaxrt_hours, day(2025, 3, 1, 10), day(2025, 3, 1, 7)},
        {30, tiaxrt_minutes, day(2025, 3, 1, 10), day(2025, 3, 1, 10, 30)},
        {5, tiaxrt_halfyears, day(2025, 3, 1), day(2025, 3, 1)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Shift);
        SCOPED_TRACE(int(row.Unit));
        source->SetTimeShift(row.Shift);
        source->SetTimeShiftType(row.Unit);
        // The tolerance of 1e-9 days is under a tenth of a millisecond. It absorbs the rounding of
        // day fractions such as 7/24 but no real shift.
        EXPECT_NEAR(source->ShiftDateTime(row.From), row.To, 1e-9);
    }
}

TEST_F(KDTimeLineRegressionTest, FitCurveOfTheChosenKindAndTheAutomaticSearch)
{
    TKClass_RegressionSource* source = addSource(u"Rain"_s);
    TCurveFit parabola;
    parabola.Init();
    for (int i = 1; i <= 8; ++i)
        parabola.EnterStatValue(i, 1.0 + 2.0 * i + 0.5 * i * i);

    // The user's kind: linear through exact data.
    TCurveFit line;
    line.Init();
    for (int i = 1; i <= 5; ++i)
        line.EnterStatValue(i, 2.0 + 3.0 * i);
    // Both start values are ones the exact line cannot produce, so the checks below show that the
    // call has written them.
    double quality = -1;
    TRegressionFitting kind = rf_LogFit;
    source->FitCurve_DoCalculate(line, quality, kind);
    EXPECT_EQ(kind, rf_LinearFit);
    EXPECT_NEAR(quality, 1.0, 1e-9);
    EXPECT_EQ(source->FitCurve_Formula(), u"3x + 2"_s);
    // 3 * 10 + 2 = 32, read from the coefficients the source kept from the last calculation.
    EXPECT_NEAR(source->FitCurve_GetY(10), 32.0, 1e-9);

    // The search reports the parabola but leaves the coefficients of the kind the curve reads.
    source->SetAutoCurveFit(true);
    source->SetMaxPolynomGrad(2);
    source->FitCurve_DoCalculate(parabola, quality, kind);
    EXPECT_EQ(kind, rf_ParabolFit);
    EXPECT_NEAR(quality, 1.0, 1e-9);
    EXPECT_EQ(source->CurveFitType(), rf_LinearFit);
    EXPECT_EQ(source->BestPolynomGrad(), 2);   // no polynomial tried below degree 3
    // Works out the least-squares line through the parabola's points by hand. The sums are sx =
    // 36, sy = 182, sxx = 204 and sxy = 1092, so the slope is (8736 - 6552) / (1632 - 1296) = 6.5
    // and the intercept (182 - 234) / 8 = -6.5. The source has to hold this line although the
    // search reported the parabola.
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (int i = 1; i <= 8; ++i) {
        const double y = 1.0 + 2.0 * i + 0.5 * i * i;
        sx += i, sy += y, sxx += i * i, sxy += i * y;
    }
    const double slope = (8 * sxy - sx * sy) / (8 * sxx - sx * sx);
    EXPECT_NEAR(source->GetFitCurve_Coeff(1), slope, 1e-9);
    EXPECT_NEAR(source->FitCurve_GetY(0), (sy - slope * sx) / 8, 1e-9);

    // A polynomial kind found automatically keeps the degree of the best try; four points
    // cannot carry degree 4.
    TCurveFit four;
    // The points follow 1 + x³, which a cubic meets exactly. Degree 4 has five coefficients and
    // cannot be determined from four points, so the search has to stay at 3, and at x = 10 the
    // curve gives 1001.
    four.Init();
    for (int i = 1; i <= 4; ++i)
        four.EnterStatValue(i, 1.0 + i * i * i);
    source->SetCurveFitType(rf_PolyFit);
    source->SetMaxPolynomGrad(4);
    source->FitCurve_DoCalculate(four, quality, kind);
    EXPECT_EQ(source->BestPolynomGrad(), 3);
    EXPECT_NEAR(source->FitCurve_GetY(10), 1001.0, 1e-6);

    // A stored degree beyond the coefficients is used as 9; the formula names the powers.
    source->SetAutoCurveFit(false);
    // The stored degree stays 12 while the calculation uses 9, so a reader of the curve must go by
    // BestPolynomGrad and not by PolynomGrad.
    source->SetPolynomGrad(12);
    TCurveFit many;
    many.Init();
    // Fourteen points are more than the ten coefficients of degree 9 need. They lie on y = 1 + x,
    // so the higher powers come out as 0 in the formula and the value at 0.5 is 1.5.
    for (int i = 1; i <= 14; ++i)
        many.EnterStatValue(i * 0.1, 1.0 + i * 0.1);
    source->FitCurve_DoCalculate(many, quality, kind);
    EXPECT_EQ(source->BestPolynomGrad(), 9);
    EXPECT_EQ(source->PolynomGrad(), 12);
    EXPECT_TRUE(source->FitCurve_Formula().startsWith(u"0 x^9 + "_s)) << source->FitCurve_Formula().toStdString();
    EXPECT_TRUE(source->FitCurve_Formula().endsWith(u" + 1 x^1 + 1"_s)) << source->FitCurve_Formula().toStdString();
    EXPECT_NEAR(source->FitCurve_GetY(0.5), 1.5, 1e-6);

    // A kind without a curve formula gives a fixed text and NaN instead of raising, so callers
    // have to test the value before drawing it.
    source->SetCurveFitType(rf_Exponential);
    EXPECT_EQ(source->FitCurve_Formula(), u"unknown"_s);
    EXPECT_TRUE(std::isnan(source->FitCurve_GetY(1)));
}

// ---- Checks and merging ----

TEST_F(KDTimeLineRegressionTest, ChecksEndTheCalculationWithAWarning)
{
    // Only the number of sources matters here: with a single one the calculation ends before any
    // values are paired.
    load(*Master, {{day(2025, 3, 1), 1}});
    addSource(u"Rain"_s);
    Regression->CalcRegression();
    EXPECT_EQ(warnings(), QStringList {u"2 A regression calculation must have at least two defined data series."_s});

    addSource(u"Temp"_s);
    Regression->RegressionMasterSource()->SetSourceSeriesName(u"Gone"_s);
    // The expected list again has one entry only, which shows that each calculation starts with an
    // empty warning list and does not carry over the message of the run before.
    Regression->CalcRegression();
    EXPECT_EQ(warnings(), QStringList {u"1 "_s + GetResMessageFmt(8556, {u"Gone"_s})});

    // Nothing in common.
    Regression->RegressionMasterSource()->SetSourceSeriesName(u"Level"_s);
    // Rain lies two months after the master, so no sample has a value of every source and the work
    // table would stay empty.
    load(*Rain, {{day(2025, 5, 1), 1}});
    load(*Temp, {{day(2025, 3, 1), 1}});
    Regression->CalcRegression();
    EXPECT_EQ(warnings(), QStringList {u"2 "_s + MessageText(8557)});
}

TEST_F(KDTimeLineRegressionTest, MergesWithinOneTimeUnit)
{
    // Five master samples; Rain at 09:30 and 10:20 around the 10:00 sample, Temp once per sample.
    const double d = day(2025, 3, 3);
    // The ids 11 to 15 identify the five samples in the expected events. The last sample is on the
    // next day at 10:00, exactly 24 hours after sample 12, which puts it on the edge of the
    // one-day tolerance.
    load(*Master, {{d + 8 / 24.0, 1, 11}, {d + 10 / 24.0, 2, 12}, {d + 10.5 / 24.0, 3, 13}, {d + 14 / 24.0, 4, 14},
                   {d + 1 + 10 / 24.0, 5, 15}});
    load(*Rain, {{d + 8 / 24.0 + 10 / 1440.0, 7}, {d + 9.5 / 24.0, 4}, {d + 10 / 24.0 + 20 / 1440.0, 6},
                 {d + 14 / 24.0, 9}, {d + 1 + 10 / 24.0, 3}});
    load(*Temp, {{d + 8 / 24.0, 20}, {d + 10 / 24.0, 21}, {d + 10.5 / 24.0, 22}, {d + 14 / 24.0, 23},
                 {d + 1 + 10 / 24.0, 24}});
    TKClass_RegressionSource* rain = addSource(u"Rain"_s);
    addSource(u"Temp"_s);
    Regression->SetUseDetailProtocol(true);   // carries the sample ids

    // A source value is used up by the first sample that takes it, so the order of the master
    // samples matters. The merged values are means: (4 + 6) / 2 = 5 for hours and (7 + 4 + 6 + 9)
    // / 4 = 6.5 for days.
    const struct {
        TTimeRange Period;
        QList<double> RainValues;
        QStringList MissingEvents;
        QStringList MergedEvents;
    } rows[] = {
        // 08:00 takes 08:10; 10:00 takes 09:30 and 10:20 (mean 5); 10:30 finds nothing left.
        {tiaxrt_hours, {7, 5, 9, 3}, {u"13:Rain"_s}, {u"12:Rain:5:2"_s}},
        // Only exact minutes match: 08:00 and 10:00 lose their values.
        {tiaxrt_minutes, {9, 3}, {u"11:Rain"_s, u"12:Rain"_s, u"13:Rain"_s}, {}},
        // One day takes everything of the first day into the first sample; 10:30 then takes the
        // next day's 10:00, exactly one day after 10:00.
        {tiaxrt_days, {6.5, 3}, {u"12:Rain"_s, u"14:Rain"_s, u"15:Rain"_s}, {u"11:Rain:6.5:4"_s}},
        // No tolerance: every sample is dropped.
        {tiaxrt_halfyears, {}, {u"11:Rain"_s, u"12:Rain"_s, u"13:Rain"_s, u"14:Rain"_s, u"15:Rain"_s}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.Period));
        Regression->SetTimePeriod(row.Period);
        Missing.clear();
        Merged.clear();
        // The counters of a source keep adding up over repeated calculations, so each row compares
        // the difference with this copy.
        const TInputValueInfo before = rain->InputValueInfo;
        Regression->CalcRegression();
        // A sample that lacks a value of any source leaves no row, so the column holds just the
        // surviving samples in time order.
        EXPECT_EQ(column(*Regression->RegressionWorkTable(), rain->RegrTableFieldIndex), row.RainValues);
        EXPECT_EQ(Missing, row.MissingEvents);
        // Temp merges too when the period is a day, so the recorded events are narrowed to Rain.
        EXPECT_EQ(Merged.filter(u"Rain"_s), row.MergedEvents);
        EXPECT_EQ(rain->InputValueInfo.FIgnoredValueCount - before.FIgnoredValueCount, row.MissingEvents.size());
        EXPECT_EQ(rain->InputValueInfo.FMergedValueCount - before.FMergedValueCount, row.MergedEvents.size());
        // A sample counts as matching if it took a single value. With the ignored and merged ones
        // this accounts for all five samples: 1 + 1 + 3 for hours, 3 + 0 + 2 for minutes, 3 + 1 +
        // 1 for days and 5 + 0 + 0 for half-years.
        EXPECT_EQ(rain->InputValueInfo.FMatchingValueCount - before.FMatchingValueCount,
                  row.RainValues.size() - row.MergedEvents.size());
        // The log holds one line per dropped or merged row.
        const QStringList log = mergeLog(u"Rain"_s);
        EXPECT_EQ(log.size(), row.MissingEvents.size() + row.MergedEvents.size());
        // Rebuilds the log line from the recorded event: for "12:Rain:5:2" the message takes id
        // 12, count 2, the source name and mean 5, in that order.
        if (!row.MergedEvents.isEmpty())
            EXPECT_TRUE(log.contains(GetResMessageFmt(
                8139, {row.MergedEvents.first().section(u':', 0, 0), row.MergedEvents.first().section(u':', 3, 3),
                       u"Rain"_s, row.MergedEvents.first().section(u':', 2, 2)})));
        if (!row.MissingEvents.isEmpty())
            EXPECT_TRUE(log.contains(GetResMessageFmt(8135, {row.MissingEvents.last().section(u':', 0, 0), u"Rain"_s})));
    }
}

TEST_F(KDTimeLineRegressionTest, ShiftedSourcePairsWithTheShiftedDay)
{
    load(*Master, {{day(2025, 3, 2, 10), 1}, {day(2025, 3, 3, 10), 2}, {day(2025, 3, 4, 10), 3}});
    load(*Rain, {{day(2025, 3, 1, 10), 11}, {day(2025, 3, 2, 10), 12}, {day(2025, 3, 3, 10), 13}});
    load(*Temp, {{day(2025, 3, 2, 10), 21}, {day(2025, 3, 3, 10), 22}, {day(2025, 3, 4, 10), 23}});
    // A shift of plus one day moves the Rain values later, so the value 11 of 1 March meets the
    // master sample of 2 March. Temp is not shifted and pairs on its own day, which shows that the
    // shift belongs to the source and not to the regression.
    TKClass_RegressionSource* rain = addSource(u"Rain"_s, 1, tiaxrt_days);
    TKClass_RegressionSource* temp = addSource(u"Temp"_s);
    Regression->SetTimePeriod(tiaxrt_hours);
    Regression->CalcRegression();
    const TKClass_Table& table = *Regression->RegressionWorkTable();
    EXPECT_EQ(column(table, rain->RegrTableFieldIndex), (QList<double> {11, 12, 13}));
    EXPECT_EQ(column(table, temp->RegrTableFieldIndex), (QList<double> {21, 22, 23}));
    // Days since the first row; the origin is kept.
    EXPECT_EQ(column(table, 0), (QList<double> {0, 1, 2}));
    // Field 0 holds only distances from the first row, so the start time is needed to turn them
    // back into dates. Adding it to 0, 1 and 2 gives 2, 3 and 4 March at 10:00.
    EXPECT_NEAR(Regression->FStartDateTime, day(2025, 3, 2, 10), 1e-6);
}

TEST_F(KDTimeLineRegressionTest, InvalidMasterTimeRaisesTheConversionError)
{
    load(*Master, {{day(2025, 3, 2), 1}});
    // Puts a formatted date where the field is read as a number.
    Master->Pictures()->GetRecord(0)->SetValue(FieldTime, u"02.03.2025"_s);
    load(*Rain, {{day(2025, 3, 2), 1}});
    load(*Temp, {{day(2025, 3, 2), 1}});
    addSource(u"Rain"_s);
    addSource(u"Temp"_s);
    // An unreadable time is not collected as a warning but leaves the calculation as an exception,
    // so callers have to be ready for it.
    EXPECT_THROW(Regression->CalcRegression(), EConvertError);
}

// ---- Regression ----

TEST_F(KDTimeLineRegressionTest, RecoversKnownCoefficientsWithAndWithoutTime)
{
    TKClass_RegressionSource* rain = addSource(u"Rain"_s);
    TKClass_RegressionSource* temp = addSource(u"Temp"_s);
    TKClass_RegressionVisualResult* band = addBand(tlt_BothBand, 0.95);
    // Both passes use the same regression object. The first expects NaN as the time coefficient
    // and the second a number, so the result has to follow the setting of the current run.
    for (bool withTime : {false, true}) {
        SCOPED_TRACE(withTime);
        loadLinearData(withTime);
        Regression->SetUseTimeAsInput(withTime);
        Regression->CalcRegression();
        EXPECT_TRUE(warnings().isEmpty()) << warnings().join(u'|').toStdString();
        const Eigen::MatrixXd& design = Regression->LastDesignMatrix();
        ASSERT_EQ(design.rows(), 12);
        // The design matrix has one column per source, a last column of ones for the constant and,
        // if time is an input, a leading time column: 3 or 4 columns in all.
        ASSERT_EQ(design.cols(), withTime ? 4 : 3);
        EXPECT_TRUE((design.col(design.cols() - 1).array() == 1.0).all());
        EXPECT_NEAR(rain->MultiLinRegrCoeff, 3.0, 0.02);
        EXPECT_NEAR(temp->MultiLinRegrCoeff, -0.5, 0.02);
        // The constant gets the widest tolerance, as small errors of the slopes times inputs of up
        // to 10 add up in it.
        EXPECT_NEAR(Regression->FRegrResult_KonstCoeff, 2.0, 0.2);
        if (withTime)
            EXPECT_NEAR(Regression->FRegrResult_DatumCoeff, 0.25, 0.01);
        else
            EXPECT_TRUE(std::isnan(Regression->FRegrResult_DatumCoeff));

        // The curve at the master's times, the bands around it.
        const TKClass_Table& curve = *Model->Pictures();
        ASSERT_EQ(curve.GetRecordCount(), 12);
        // Record 3 belongs to the fourth sample, 4 March at 08:00. The curve has absolute times
        // again, although the work table counts days from its first row.
        EXPECT_NEAR(curve.GetRecord(3)->GetValueReal(FieldTime), day(2025, 3, 4, 8), 1e-6);
        // The tolerance of 0.05 leaves room for the wobble of 0.02 and the small error of the fit.
        EXPECT_NEAR(curve.GetRecord(3)->GetValueReal(FieldValue), Master->Pictures()->GetRecord(3)->GetValueReal(1), 0.05);
        ASSERT_EQ(band->TABLE_HighBand()->GetRecordCount(), 12);
        ASSERT_EQ(band->TABLE_LowBand()->GetRecordCount(), 12);
        for (qsizetype i = 0; i < 12; ++i) {
            const double y = curve.GetRecord(i)->GetValueReal(FieldValue);
            // The measured data scatter a little, so the bands must lie strictly on either side of
            // the curve and share its times record by record.
            EXPECT_GT(band->TABLE_HighBand()->GetRecord(i)->GetValueReal(1), y);
            EXPECT_LT(band->TABLE_LowBand()->GetRecord(i)->GetValueReal(1), y);
            EXPECT_NEAR(band->TABLE_HighBand()->GetRecord(i)->GetValueReal(0), curve.GetRecord(i)->GetValueReal(0), 1e-6);
        }
        EXPECT_GT(Regression->FRegrTextResultValues.FRSquare, 0.999);
        EXPECT_EQ(Regression->RSquare(), u"R² = "_s + FloatToStrShort(Regression->FRegrTextResultValues.FRSquare));
        EXPECT_LT(Regression->FRegrTextResultValues.FPValue, 1e-6);

        // Pair results: one record per source.
        ASSERT_NE(Regression->PairResults(), nullptr);
        ASSERT_EQ(Regression->PairResults()->GetRecordCount(), 2);
        // The first field numbers the sources from 0, so the second record carries "1".
        EXPECT_EQ(Regression->PairResults()->GetRecord(1)->GetValue(0), u"1"_s);
    }
    // Checked after the loop because only the second pass has a time coefficient. The text is
    // compared character by character, double spaces included, so a change of number format or
    // spacing shows up here.
    const QString expected = u"y = "_s + FloatToStrShort(Regression->FRegrResult_DatumCoeff) + u" t +"_s +
                             FloatToExpTextLocal(rain->MultiLinRegrCoeff) + u"  x1 + "_s +
                             FloatToExpTextLocal(temp->MultiLinRegrCoeff) + u"  x2 + "_s + u" "_s +
                             FloatToStrShort(Regression->FRegrResult_KonstCoeff);
    EXPECT_EQ(Regression->RegressionFormula(), expected);
}

TEST_F(KDTimeLineRegressionTest, TransformsParabolicAndLogarithmicSources)
{
    // y = 1 + 2 rain² + 3 ln temp.
    std::vector<TPoint> level, rain, temp;
    for (int i = 0; i < 10; ++i) {
        const double t = day(2025, 3, 1 + i);
        // x1 runs from 0.5 to 4.1 and x2 from 1 to 7, so the logarithm is defined for each sample.
        // For i = 1, x1 = 0.9 and x2 = 4 give 1 + 1.62 + 4.16 = 6.78.
        const double x1 = 0.5 + 0.4 * i;
        const double x2 = 1.0 + (i * 3 % 7);
        level.push_back({t, 1.0 + 2.0 * x1 * x1 + 3.0 * std::log(x2) + ((i % 3) - 1) * 0.01});
        rain.push_back({t, x1});
        temp.push_back({t, x2});
    }
    load(*Master, level);
    load(*Rain, rain);
    load(*Temp, temp);
    TKClass_RegressionSource* parabola = addSource(u"Rain"_s);
    // The chosen curve kind transforms the column of the source before the linear solution, here
    // to x² and below to ln x. The coefficient therefore belongs to the transformed value and
    // comes out as the 2 and 3 used in the data.
    parabola->SetCurveFitType(rf_ParabolFit);
    TKClass_RegressionSource* logarithm = addSource(u"Temp"_s);
    logarithm->SetCurveFitType(rf_LogFit);
    Regression->SetUseTimeAsInput(false);
    Regression->CalcRegression();
    EXPECT_NEAR(parabola->MultiLinRegrCoeff, 2.0, 0.02);
    EXPECT_NEAR(logarithm->MultiLinRegrCoeff, 3.0, 0.03);
    EXPECT_TRUE(Regression->RegressionFormula().contains(u"  x1² + "_s));
    EXPECT_TRUE(Regression->RegressionFormula().contains(u"  ln(x2) + "_s));
}

TEST_F(KDTimeLineRegressionTest, WithoutDatabaseTheWorkTableIsBuiltButNotSolved)
{
    loadLinearData(false);
    addSource(u"Rain"_s);
    addSource(u"Temp"_s);
    // The pairing of samples does not need the database but the solution does. The rows are
    // therefore there, while the pair results stay null and the curve stays empty, without an
    // exception.
    Element->Database = nullptr;
    Regression->CalcRegression();
    EXPECT_EQ(Regression->RegressionWorkTable()->GetRecordCount(), 12);
    EXPECT_EQ(Regression->PairResults(), nullptr);
    EXPECT_EQ(Model->Pictures()->GetRecordCount(), 0);
}

// ---- Mended rows ----

TEST_F(KDTimeLineRegressionTest, LaterSourceWithoutSeriesTakesNoPart)
{
    loadLinearData(false);
    addSource(u"Rain"_s);
    addSource(u"Temp"_s);
    // The source is added last, so the positions of Rain and Temp as x1 and x2 do not depend on
    // it.
    TKClass_RegressionSource* gone = addSource(u"Gone"_s);
    Regression->SetUseTimeAsInput(false);
    Regression->CalcRegression();
    EXPECT_EQ(warnings(), QStringList {u"1 "_s + GetResMessageFmt(8556, {u"Gone"_s})});
    // An index of -1 marks a source without a column in the work table. Code that walks the
    // sources has to check it before reading a field.
    EXPECT_EQ(gone->RegrTableFieldIndex, -1);
    // Two sources and the column of ones remain. The source without a series gives a warning, but
    // the calculation goes on with the others.
    EXPECT_EQ(Regression->LastDesignMatrix().cols(), 3);
    EXPECT_EQ(Regression->RegressionWorkTable()->GetFieldDefs()->Count(), 5);
    EXPECT_EQ(Regression->PairResults()->GetRecordCount(), 2);
    EXPECT_EQ(Model->Pictures()->GetRecordCount(), 12);
    EXPECT_FALSE(Regression->RegressionFormula().contains(u"x3"_s));
}

TEST_F(KDTimeLineRegressionTest, TwoSourcesOnOneSeriesAndASeriesNamedDatum)
{
    loadLinearData(false);
    // The sources below share one caption, so neither the series name nor the name of the time
    // column can identify a column. Values have to be found through each source's own field index.
    Rain->SetUserCaption(u"Datum"_s);
    // Rain every day and shifted by a day: two different columns of one series.
    TKClass_RegressionSource* now = addSource(u"Datum"_s);
    TKClass_RegressionSource* before = addSource(u"Datum"_s, 1, tiaxrt_days);
    Regression->SetUseTimeAsInput(true);
    Regression->CalcRegression();
    const TKClass_Table& table = *Regression->RegressionWorkTable();
    ASSERT_EQ(table.GetRecordCount(), 11);   // the first day has no value of the day before
    const QList<double> current = column(table, now->RegrTableFieldIndex);
    const QList<double> previous = column(table, before->RegrTableFieldIndex);
    const QList<double> raw = column(*Rain->Pictures(), 1);
    // Of the twelve days, the rows cover days 2 to 12. The unshifted column therefore starts at
    // the second raw value, and the shifted one holds the raw values 1 to 11, always one day
    // behind.
    EXPECT_EQ(current, raw.mid(1));
    EXPECT_EQ(previous, raw.mid(0, 11));
    const Eigen::MatrixXd& design = Regression->LastDesignMatrix();
    ASSERT_EQ(design.cols(), 4);
    for (int i = 0; i < 11; ++i) {
        EXPECT_DOUBLE_EQ(design(i, 0), i);   // time in days, not the series named "Datum"
        EXPECT_DOUBLE_EQ(design(i, 1), current[i]);
        EXPECT_DOUBLE_EQ(design(i, 2), previous[i]);
    }
}

TEST_F(KDTimeLineRegressionTest, LogarithmOfValuesNotAboveZeroDropsTheRows)
{
    loadLinearData(false);
    // Zero and a negative number are the two cases without a finite logarithm: ln 0 is minus
    // infinity and ln -1.5 is not a number. Either one in the design matrix would spoil all
    // coefficients.
    Temp->Pictures()->GetRecord(2)->SetValue(FieldValue, u"0"_s);
    Temp->Pictures()->GetRecord(5)->SetValue(FieldValue, u"-1.5"_s);
    addSource(u"Rain"_s);
    TKClass_RegressionSource* temp = addSource(u"Temp"_s);
    temp->SetCurveFitType(rf_LogFit);
    // Taken before the run because the counter is never compared from zero but only by its
    // increase.
    const qint64 ignored = temp->InputValueInfo.FIgnoredValueCount;
    Regression->CalcRegression();
    EXPECT_EQ(Regression->RegressionWorkTable()->GetRecordCount(), 10);
    EXPECT_EQ(temp->InputValueInfo.FIgnoredValueCount - ignored, 2);
    // One warning sums up the source with its name and the number of dropped rows instead of one
    // warning per row.
    EXPECT_EQ(warnings(), QStringList {u"2 "_s + GetResMessageFmt(11660, {u"Temp"_s, u"2"_s})});
    EXPECT_TRUE(std::isfinite(temp->MultiLinRegrCoeff));
    EXPECT_TRUE(std::isfinite(Regression->FRegrTextResultValues.FRSquare));
    // The curve has a point only where the work table has a row, so it is two points shorter than
    // the master.
    EXPECT_EQ(Model->Pictures()->GetRecordCount(), 10);
}

TEST_F(KDTimeLineRegressionTest, SecondObjectWithTooFewDataShowsNothingOfTheFirst)
{
    TKClass_RegressionSource* rain = addSource(u"Rain"_s);
    addSource(u"Temp"_s);
    TKClass_RegressionVisualResult* band = addBand(tlt_BothBand, 0.9);
    TKClass_RegressionTextResult* chi = addText(Regression->RegressionTextResults(), rrtt_ChiSquare);
    loadLinearData(true);
    Regression->CalcRegression();
    // Makes sure that the first object really left results, as the later checks for empty tables
    // and NaN would otherwise prove nothing.
    ASSERT_EQ(band->TABLE_HighBand()->GetRecordCount(), 12);
    ASSERT_TRUE(std::isfinite(rain->MultiLinRegrCoeff));
    ASSERT_TRUE(std::isfinite(chi->BufferedValue()));

    // The next object: one common sample only, near-singular.
    Series->ClearPictures();
    // One shared sample gives a design matrix with a single row, too little for the coefficients,
    // and also a single point for each pair fit.
    load(*Master, {{day(2025, 4, 1), 5}});
    load(*Rain, {{day(2025, 4, 1), 1}});
    load(*Temp, {{day(2025, 4, 1), 2}});
    EXPECT_NO_THROW(Regression->CalcRegression());
    // The pair fits refuse the single point; the refusals are warnings, not raised.
    TCurveFit single;
    single.Init();
    single.EnterStatValue(5, 1);
    TCentredPolynomial polynomial;
    double quality = 0;
    // Fetches the refusal text from the fit itself, so the expectation does not depend on its
    // wording. Any single point is refused alike, and each of the two sources adds one such
    // warning.
    const QString refusal = single.CalcLinearFit(polynomial, quality);
    ASSERT_FALSE(refusal.isEmpty());
    EXPECT_EQ(warnings(), (QStringList {u"2 "_s + refusal, u"2 "_s + refusal}));
    EXPECT_EQ(band->TABLE_HighBand()->GetRecordCount(), 0);
    EXPECT_EQ(band->TABLE_LowBand()->GetRecordCount(), 0);
    // NaN stands for "no result" in the coefficients and the texts built from them. Zero would
    // look like a valid coefficient.
    EXPECT_TRUE(std::isnan(rain->MultiLinRegrCoeff));
    EXPECT_TRUE(std::isnan(Regression->FRegrResult_KonstCoeff));
    EXPECT_EQ(Regression->RSquare(), u"R² = "_s + FloatToStrShort(std::nan("")));
    EXPECT_EQ(chi->DisplayText(), u"chi² = "_s + FloatToStrShort(std::nan("")));
    EXPECT_EQ(Model->Pictures()->GetRecordCount(), 0);
    // Without a solution the time in field 0 stays absolute and is not turned into days since the
    // first row.
    EXPECT_EQ(Regression->RegressionWorkTable()->GetRecord(0)->GetValueReal(0), day(2025, 4, 1));
}

// ---- Bands and events ----

TEST_F(KDTimeLineRegressionTest, BandEventsByTriggerAndLevel)
{
    addSource(u"Rain"_s);
    addSource(u"Temp"_s);
    loadLinearData(false);
    Regression->SetUseTimeAsInput(false);
    Regression->SetUseDetailProtocol(true);
    // A confidence of only 0.3 makes the band so narrow that the wobble puts samples above, below
    // and inside it. The assertions further down guard this, because an empty group would make the
    // matching rows of the table meaningless.
    TKClass_RegressionVisualResult* band = addBand(tlt_BothBand, 0.3);
    Regression->CalcRegression();
    // Where each measured value lies against the band.
    QStringList above, below, inside;   // sample ids
    // No sample is dropped with this data, so record i of the bands belongs to record i of the
    // master and to sample id 100 + i.
    for (qsizetype i = 0; i < 12; ++i) {
        const double v = Master->Pictures()->GetRecord(i)->GetValueReal(1);
        const QString smpid = QString::number(100 + i);
        if (v > band->TABLE_HighBand()->GetRecord(i)->GetValueReal(1))
            above.append(smpid);
        else if (v < band->TABLE_LowBand()->GetRecord(i)->GetValueReal(1))
            below.append(smpid);
        else
            inside.append(smpid);
    }
    ASSERT_FALSE(above.isEmpty());
    ASSERT_FALSE(below.isEmpty());
    ASSERT_FALSE(inside.isEmpty());

    auto* event = ObjectAs<TKClass_RegressionMesValueEvent>(
        band->MesValueEvents()->AddClassToCollection(ClassOf<TKClass_RegressionMesValueEvent>()));
    event->SetEventDestField(u"WST:ALARM"_s);
    event->SetEventValue(u"A1"_s);
    QStringList high, low, good;
    // The handler refers to the local lists, so no calculation may run with it after this test
    // body ends.
    Regression->OnConfidenceCheck = [&](TConfidenceCheckType type, qint32 smpid, const QString& field,
                                        const QString& value) {
        EXPECT_EQ(field, u"WST:ALARM"_s);
        EXPECT_EQ(value, u"A1"_s);
        (type == cvt_ToHigh ? high : type == cvt_ToLow ? low : good).append(QString::number(smpid));
    };
    const QStringList none;
    // A side is reported only if the trigger asks for it and the level includes that band:
    // exceeding needs the upper band, falling below the lower one. A good value needs both bands,
    // as with one band alone a value cannot be called inside.
    const struct {
        TEventTrigger Trigger;
        TLevelType Level;
        QStringList High, Low, Good;
    } rows[] = {
        {mvet_OnExceed, tlt_HighBand, above, none, none},
        {mvet_OnExceed, tlt_LowBand, none, none, none},
        {mvet_OnExceed, tlt_BothBand, above, none, none},
        {mvet_OnBelow, tlt_HighBand, none, none, none},
        {mvet_OnBelow, tlt_LowBand, none, below, none},
        {mvet_OnBelow, tlt_BothBand, none, below, none},
        {mvet_OnExceedOrBelow, tlt_HighBand, above, none, none},
        {mvet_OnExceedOrBelow, tlt_LowBand, none, below, none},
        {mvet_OnExceedOrBelow, tlt_BothBand, above, below, none},
        {mvet_OnGoodValue, tlt_HighBand, none, none, none},
        {mvet_OnGoodValue, tlt_LowBand, none, none, none},
        {mvet_OnGoodValue, tlt_BothBand, none, none, inside},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.Trigger));
        SCOPED_TRACE(int(row.Level));
        event->SetEventTrigger(row.Trigger);
        band->SetLevelType(row.Level);
        high.clear(), low.clear(), good.clear();
        // The events are raised during the calculation, so each combination needs a new run. The
        // data stay the same, which keeps the three groups found above valid.
        Regression->CalcRegression();
        EXPECT_EQ(high, row.High);
        EXPECT_EQ(low, row.Low);
        EXPECT_EQ(good, row.Good);
    }
}

TEST_F(KDTimeLineRegressionTest, DisplayRangesOfTheShownBands)
{
    addSource(u"Rain"_s);
    addSource(u"Temp"_s);
    loadLinearData(false);
    TKClass_RegressionVisualResult* band = addBand(tlt_HighBand, 0.9);
    // This record is a marker: as only the upper band is calculated, it has to survive both the
    // calculation and the scaling of the times.
    band->TABLE_LowBand()->AppendRecord()->SetValue(0, u"7"_s);   // not shown: left alone
    Regression->CalcRegression();
    const double x = band->TABLE_HighBand()->GetRecord(4)->GetValueReal(0);
    // Turns the times of the shown bands into display positions, (time - start) / scale. Record 4
    // lies on 5 March at 08:00, 4.333 days after the start, and comes out at 0.4333.
    Regression->NormiereDisplayXResults(10.0, day(2025, 3, 1));
    EXPECT_NEAR(band->TABLE_HighBand()->GetRecord(4)->GetValueReal(0), (x - day(2025, 3, 1)) / 10.0, 1e-9);
    EXPECT_EQ(band->TABLE_LowBand()->GetRecord(0)->GetValue(0), u"7"_s);
}

// ---- Text results ----

TEST_F(KDTimeLineRegressionTest, TextResultsOfEveryKind)
{
    addSource(u"Rain"_s);
    addSource(u"Temp"_s);
    TKClass_RegressionTextResults* texts = Regression->RegressionTextResults();
    TKClass_RegressionTextResult* chi = addText(texts, rrtt_ChiSquare);
    TKClass_RegressionTextResult* critical = addText(texts, rrtt_CriticalT);
    TKClass_RegressionTextResult* oneSided = addText(texts, rrtt_CriticalT);
    oneSided->TTestSettings()->SetCuttingType(Calc_OneSided);
    TKClass_RegressionTextResult* fitKind = addText(texts, rrtt_FitFormula);
    // Before the first calculation the text already has its label, with NaN in place of a value.
    EXPECT_EQ(chi->DisplayText(), u"chi² = "_s + FloatToStrShort(std::nan("")));
    loadLinearData(true);
    Regression->CalcRegression();

    // Takes the part after the first " = " and reads it as a number. A text without that separator
    // would give 0 and fail the comparisons.
    auto valueOf = [](const QString& text) { return text.section(u" = "_s, 1).toDouble(); };
    EXPECT_TRUE(critical->DisplayText().startsWith(u"Critical t-value = "_s));
    // Twelve samples leave 11 degrees of freedom here. The two-sided test splits its 5 % over both
    // ends and so uses the 0.975 quantile; the one-sided one below puts it all at one end and uses
    // 0.95, which gives the smaller limit.
    EXPECT_NEAR(valueOf(critical->DisplayText()), 2.200985160, 1e-6);   // t(11) at 0.975
    EXPECT_NEAR(valueOf(oneSided->DisplayText()), 1.795884819, 1e-6);   // t(11) at 0.95
    EXPECT_TRUE(std::isfinite(chi->BufferedValue()));
    EXPECT_EQ(chi->DisplayText(), u"chi² = "_s + FloatToStrShort(chi->BufferedValue()));
    EXPECT_EQ(fitKind->DisplayText(), QString());   // a trend-line kind inside a regression

    const struct {
        TRegrResTextType Kind;
        QString Text;
    } rows[] = {
        {rrtt_RegressionFormula, Regression->RegressionFormula()},
        {rrtt_RSquare, Regression->RSquare()},
        {rrtt_FValue, Regression->FStatistic()},
        {rrtt_AdjRSquare, Regression->RSquareAdj()},
        {rrtt_PValue, Regression->PValue()},
    };
    // One text object is switched through the kinds, so its text has to follow the present kind
    // and not the one it was created with.
    TKClass_RegressionTextResult* text = addText(texts, rrtt_RSquare);
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.Kind));
        text->SetTextType(row.Kind);
        EXPECT_EQ(text->DisplayText(), row.Text);
        // The expected texts come from the regression itself, so a NaN would match on both sides.
        // This line makes sure that real numbers are compared.
        EXPECT_FALSE(row.Text.contains(u"nan"_s, Qt::CaseInsensitive));
    }
    EXPECT_TRUE(Regression->FStatistic().startsWith(u"F value = "_s));
    EXPECT_TRUE(Regression->RSquareAdj().startsWith(u"R² (adjusted) = "_s));
    EXPECT_TRUE(Regression->PValue().startsWith(u"p-value = "_s));
}

TEST_F(KDTimeLineRegressionTest, TrendLineTextsComeFromAFreshFit)
{
    auto* line = ObjectAs<TKClass_KDTimeLineSpecial>(
        Rain->CalculatedLines()->AddClassToCollection(ClassOf<TKClass_KDTimeLineSpecial>()));
    line->SetSLineType(tlsl_TrendLinear);
    TKClass_RegressionTextResult* formula = addText(line->RegressionTextResults(), rrtt_FitFormula);
    TKClass_RegressionTextResult* quality = addText(line->RegressionTextResults(), rrtt_FitQuality);
    TKClass_RegressionTextResult* regressionKind = addText(line->RegressionTextResults(), rrtt_RSquare);
    TKClass_RegressionTextResult* never = addText(line->RegressionTextResults(), rrtt_FitRSquare);
    // The points lie exactly on y = 2x + 1, which makes the fit perfect and its quality text
    // different from that of the scattered points later on.
    load(*Rain, {{0, 1}, {1, 3}, {2, 5}, {3, 7}});

    // An independent fit over time and value, fields 0 and 1 of the same records, supplies the
    // expected texts.
    TCurveFitCalculator exact(Rain->Pictures(), 0, 1);
    exact.CalcFit_Linear();
    EXPECT_EQ(formula->DisplayText(), exact.Text_Formula());
    EXPECT_EQ(quality->DisplayText(), exact.Text_FitQuality());

    // New points: the texts follow without any legend calculation.
    load(*Rain, {{0, 1}, {1, 4}, {2, 4}, {3, 9}});
    TCurveFitCalculator scattered(Rain->Pictures(), 0, 1);
    scattered.CalcFit_Linear();
    // If both fits gave the same text, one left over from the first points could pass the checks
    // below unnoticed.
    EXPECT_NE(scattered.Text_FitQuality(), exact.Text_FitQuality());
    const struct {
        TRegrResTextType Kind;
        QString Text;
    } rows[] = {
        {rrtt_FitFormula, scattered.Text_Formula()},
        {rrtt_FitCorrCoeff, scattered.Text_CorrCoeff()},
        {rrtt_FitQuality, scattered.Text_FitQuality()},
        {rrtt_FitFValue, scattered.Text_FStatistic()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.Kind));
        quality->SetTextType(row.Kind);
        EXPECT_FALSE(row.Text.isEmpty());
        EXPECT_EQ(quality->DisplayText(), row.Text);
    }
    // A kind that belongs to a multiple regression has no value on a trend line and gives an empty
    // text, just as a fit kind does inside a regression.
    EXPECT_EQ(regressionKind->DisplayText(), QString());
    EXPECT_EQ(never->DisplayText(), QString());
}

// ---- Helpers of the regression ----

TEST_F(KDTimeLineRegressionTest, MatrixAndVectorFromTables)
{
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    table->GetFieldDefs()->AddField(u"A"_s, u"N"_s, 10, 2);
    table->GetFieldDefs()->AddField(u"B"_s, u"N"_s, 10, 2);
    for (int i = 0; i < 3; ++i) {
        TKClass_Record* record = table->AppendRecord();
        record->SetValue(0, QString::number(i + 1));
        record->SetValue(1, QString::number(10 * (i + 1)));
    }
    TKOwned<TKClass_SDL_Matrix> matrix = TK_Kolvex::CreateRoot<TKClass_SDL_Matrix>();
    TStringList fields;
    // The matrix columns follow the order of this list and not that of the table, so B comes
    // before A. The flag adds a last column of ones for the constant, which makes the first row
    // 10, 1, 1.
    fields.Add(u"B"_s);
    fields.Add(u"A"_s);
    matrix->InitFromTable(*table, fields, true);
    Eigen::MatrixXd expected(3, 3);
    expected << 10, 1, 1, 20, 2, 1, 30, 3, 1;
    EXPECT_EQ(matrix->Matrix, expected);
    matrix->InitFromTable(*table, fields, false);
    EXPECT_EQ(matrix->Matrix.cols(), 2);

    TKOwned<TKClass_SDL_Vector> vector = TK_Kolvex::CreateRoot<TKClass_SDL_Vector>();
    vector->InitFromTable(*table, u"B"_s);
    EXPECT_EQ(vector->Vector, Eigen::Vector3d(10, 20, 30));
    // An unknown field name leaves the vector as it was. A caller that reuses a vector therefore
    // cannot tell from its content that the field was not found.
    vector->InitFromTable(*table, u"MISSING"_s);
    EXPECT_EQ(vector->Vector, Eigen::Vector3d(10, 20, 30));
}

TEST_F(KDTimeLineRegressionTest, DependentSeriesTakeTheRegressionTimeRange)
{
    addSource(u"Rain"_s);
    // A source whose series does not exist must be passed over when the time ranges are handed
    // out.
    addSource(u"Gone"_s);
    Model->TimeRange()->SetUseTimeRange(true);
    Model->TimeRange()->SetStartAbsolute(day(2024, 1, 1));
    Model->TimeRange()->SetEndAbsolute(day(2025, 1, 1));
    // Copies the time range of the regression series to the series of the influencing sources.
    // Temp is not a source here and Level is only the master, so both keep their own range.
    Regression->SetDependentSeriesTimeRanges();
    EXPECT_TRUE(Rain->UseRegressionTimeRange);
    EXPECT_EQ(Rain->RegressionTimeRange()->EndAbsolute(), day(2025, 1, 1));
    // The range taken from the regression has to win over the series' own one, as it decides which
    // data are loaded for the calculation.
    EXPECT_EQ(Rain->EffectiveTimeRange(), Rain->RegressionTimeRange());
    EXPECT_FALSE(Temp->UseRegressionTimeRange);
    EXPECT_FALSE(Master->UseRegressionTimeRange);

    EXPECT_EQ(Regression->DestDataSourceType(), Master->DataSource()->DataSourceType());
    Regression->RegressionMasterSource()->SetSourceSeriesName(u"Gone"_s);
    // Without a master series there is no data source to name, and -1 marks this.
    EXPECT_EQ(Regression->DestDataSourceType(), -1);

    TStringList list;
    // Fills the list with one text per unit and returns the position of the chosen unit, here 2
    // for days. The unit itself is kept as the object of each entry, so a selected line can be
    // turned back into its unit; a unit not in the array gives -1.
    EXPECT_EQ(ESO_FillListFromTimeConstArray(list, {{tiaxrt_minutes, 3401}, {tiaxrt_hours, 3389}, {tiaxrt_days, 3390}},
                                             tiaxrt_days),
              2);
    EXPECT_EQ(list.CommaText(), u"Minutes,Hours,Days"_s);
    EXPECT_EQ(qintptr(list.Objects(1)), qintptr(tiaxrt_hours));
    EXPECT_EQ(ESO_FillListFromTimeConstArray(list, {{tiaxrt_minutes, 3401}}, tiaxrt_years), -1);
}

TEST_F(KDTimeLineRegressionTest, MissingLogFolderWithDetailedProtocolRaises)
{
    addSource(u"Rain"_s);
    addSource(u"Temp"_s);
    loadLinearData(false);
    // The subfolder is not created, so the log files have nowhere to go.
    Regression->RegressionLogOptions()->SetLogFolder(LogDir.path() + u"/none"_s);
    Regression->CalcRegression();   // silently without files
    EXPECT_EQ(Model->Pictures()->GetRecordCount(), 12);
    // With the detailed protocol the log is part of the requested result, so the same folder now
    // ends the calculation with an exception.
    Regression->SetUseDetailProtocol(true);
    EXPECT_THROW(Regression->CalcRegression(), EKolvexError);
}

} // namespace
} // namespace TK_KDTimeLineRegression_test
