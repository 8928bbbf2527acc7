/*
 * Checks the calculator that fits a curve to two fields of a table and writes the curve and its
 * confidence bands to other tables. A test builds a point table, creates the calculator with the x
 * and the y field, calls one fit method, and then reads coefficients, quality figures and texts;
 * the fit has to come before the result table, and the band tables are computed from the curve
 * table. Points are mostly entered out of order, since the calculator is expected to sort by x.
 * Most data come from known functions, so the coefficients to expect are known exactly. Further
 * tests cover refused fits, points that are left out, and the literal output text.
 */
#include "graphics/charts/regression/Ext_CurveFit.h"

#include "core/messages/EKolvexError.h"
#include "core/util/NumberUtils.h"
#include "graphics/charts/regression/TK_RegressionVisualResults.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/graphics/charts/GraphicsCharts_fixture.h"
#include "tests/tables/TableText_fixture.h"

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace Ext_CurveFit_test {
namespace {

// Builds the point tables and reads whole columns back, so that a test can compare a curve in one
// step.
class CurveFitTest : public GraphicsChartsFixture {
protected:
    // A table of points (x in field 0, y in field 1), in the order given.
    static TKOwned<TKClass_Table> PointTable(const std::vector<double>& xs, const std::function<double(double)>& f)
    {
        TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
        for (const double x : xs) {
            TKClass_Record* record = table->AppendRecord();
            // Numbers are stored as text with a decimal dot, so the fit reads what the text form
            // preserves.
            record->SetValue(0, FloatToStrDot(x));
            record->SetValue(1, FloatToStrDot(f(x)));
        }
        return table;
    }
    static TKOwned<TKClass_Table> EmptyTable() { return TK_Kolvex::CreateRoot<TKClass_Table>(); }
    // Keeps the record order, which is what the tests for ascending x rely on.
    static std::vector<double> Column(const TKClass_Table& table, qint32 field)
    {
        std::vector<double> values;
        for (qsizetype i = 0; i < table.GetRecordCount(); ++i)
            values.push_back(table.GetRecord(i)->GetValueReal(field));
        return values;
    }
};

// An unsorted set of x values.
const std::vector<double> kUnsortedX = {3.0, 0.5, 5.0, 1.5, 4.0, 2.0, 6.5, 1.0};

// Points generated from known coefficients: the fit recovers them, writes the formula and
// gives the curve in ascending x.
TEST_F(CurveFitTest, EveryKindRecoversItsCoefficientsFromExactData)
{
    // The coefficients are listed from the constant upwards, whereas the formula text starts with
    // the highest term: {1, 2, -0.5} reads "-0.5x² + 2x + 1". The sign of a following term becomes
    // the operator, as in "- 1.25". The last two kinds are fitted as straight lines after a
    // transformation, e^y = k0 + k1 x and ln y = k0 + k1 x, and have no formula text.
    const struct {
        const char* name;
        TRegressionFitting kind;
        std::function<double(double)> data;
        std::vector<double> coefficients;
        const char* formula;
        std::function<double(double)> curve;
    } cases[] = {
        {"linear", rf_LinearFit, [](double x) { return 2.5 * x - 1.25; }, {-1.25, 2.5}, "y = 2.5x - 1.25",
         [](double x) { return 2.5 * x - 1.25; }},
        {"linear falling", rf_LinearFit, [](double x) { return -2.5 * x + 1.25; }, {1.25, -2.5}, "y = -2.5x + 1.25",
         [](double x) { return -2.5 * x + 1.25; }},
        {"parabola", rf_ParabolFit, [](double x) { return -0.5 * x * x + 2 * x + 1; }, {1, 2, -0.5},
         "y = -0.5x\u00B2 + 2x + 1", [](double x) { return -0.5 * x * x + 2 * x + 1; }},
        {"hyperbola", rf_HyperbolFit, [](double x) { return 3 - 2 / x; }, {3, -2}, "y = -2/x + 3",
         [](double x) { return 3 - 2 / x; }},
        {"logarithm", rf_LogFit, [](double x) { return 2 * std::log(x) - 0.75; }, {-0.75, 2}, "y = 2 * ln(x) - 0.75",
         [](double x) { return 2 * std::log(x) - 0.75; }},
        // The fit's model is k0 e^(k1 x); table and text keep k0 + k1 e^x.
        {"exponential", rf_Exponential, [](double x) { return 1.5 * std::exp(0.25 * x); }, {1.5, 0.25},
         "y = 0.25 e^x + 1.5", [](double x) { return 1.5 + 0.25 * std::exp(x); }},
        {"logarithm with negative values", rf_LogFit2, [](double x) { return std::log(1 + 2 * x); }, {1, 2}, "",
         [](double x) { return std::log(1 + 2 * x); }},
        {"exponential with negative values", rf_Exponential2, [](double x) { return std::exp(0.5 - 0.25 * x); },
         {0.5, -0.25}, "", [](double x) { return std::exp(0.5 - 0.25 * x); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All x values are above 0, which the logarithm and the hyperbola need.
        TKOwned<TKClass_Table> input = PointTable(kUnsortedX, c.data);
        TCurveFitCalculator calculator(input.get(), 0, 1);
        // Before a fit the quality is not a number, so it cannot be mistaken for a bad fit of 0.
        EXPECT_TRUE(std::isnan(calculator.FitQuality()));
        switch (c.kind) {
        case rf_LinearFit: calculator.CalcFit_Linear(); break;
        case rf_ParabolFit: calculator.CalcFit_Parabol(); break;
        case rf_HyperbolFit: calculator.CalcFit_Hyperbol(); break;
        case rf_LogFit: calculator.CalcFit_Log(); break;
        case rf_Exponential: calculator.CalcFit_Exponential(); break;
        case rf_LogFit2: calculator.CalcFit_LogWithNegValues(); break;
        case rf_Exponential2: calculator.CalcFit_ExponentialWithNegValues(); break;
        // The polynomial needs a degree and has its own test; no row uses this kind.
        case rf_PolyFit: break;
        }
        EXPECT_EQ(calculator.FitType(), c.kind);
        // Fatal, because the loop below reads the coefficients by index.
        ASSERT_EQ(calculator.CoeffCount(), qint32(c.coefficients.size()));
        for (size_t j = 0; j < c.coefficients.size(); ++j)
            EXPECT_NEAR(calculator.ResultCoeff(qint32(j)), c.coefficients[j], 1e-9) << j;
        EXPECT_EQ(calculator.Text_Formula(), QString::fromUtf8(c.formula));
        EXPECT_NEAR(calculator.FitQuality(), 1.0, 1e-12);
        EXPECT_EQ(calculator.Text_FitQuality(), QStringLiteral("Fit = 1"));

        TKOwned<TKClass_Table> result = EmptyTable();
        // A leftover record shows that the result table is emptied first; otherwise there would be
        // nine records instead of eight.
        result->AppendRecord()->SetValue(0, QStringLiteral("stale"));
        calculator.CalcFitResultTable(*result);
        const std::vector<double> xs = Column(*result, 0);
        const std::vector<double> ys = Column(*result, 1);
        ASSERT_EQ(xs.size(), kUnsortedX.size());
        for (size_t i = 0; i < xs.size(); ++i) {
            if (i > 0) {
                EXPECT_LT(xs[i - 1], xs[i]) << i;
            }
            // The tolerance grows with the value once it exceeds 1 and stays at 1e-9 for smaller
            // ones, so values near 0 do not ask for impossible accuracy.
            EXPECT_NEAR(ys[i], c.curve(xs[i]), 1e-9 * std::max(1.0, std::fabs(c.curve(xs[i])))) << xs[i];
        }
        EXPECT_DOUBLE_EQ(xs.front(), 0.5);
        // The input table is left sorted as well.
        EXPECT_EQ(input->GetRecord(0)->GetValueReal(0), 0.5);
    }
}

// Runs the general polynomial fit over the degrees 3 to 9 and then checks the written formula,
// including degrees 1 and 0.
TEST_F(CurveFitTest, PolynomialDegreesThreeToNine)
{
    std::vector<double> xs;
    // 5 and 14 have no common factor, so i * 5 % 14 visits each of the 14 positions once, in the
    // order 0, 5, 10, 1 and so on. Fourteen points are more than the ten coefficients of degree 9
    // need.
    for (int i = 0; i < 14; ++i)
        xs.push_back(-1.0 + 2.0 * ((i * 5) % 14) / 13.0);   // unsorted over [-1, 1]
    for (quint8 degree = 3; degree <= 9; ++degree) {
        SCOPED_TRACE(int(degree));
        std::vector<double> k;
        // Gives 1, -1, 3, -2, 5, ...: none is 0 and the signs alternate, so a dropped or exchanged
        // coefficient shows up.
        for (int j = 0; j <= degree; ++j)
            k.push_back((j % 2 ? -0.5 : 1.0) * (j + 1));
        // Horner's scheme, from the highest coefficient down, which avoids computing separate
        // powers of x.
        const auto poly = [&](double x) {
            double value = 0.0;
            for (int j = degree; j >= 0; --j)
                value = value * x + k[size_t(j)];
            return value;
        };
        TKOwned<TKClass_Table> input = PointTable(xs, poly);
        TCurveFitCalculator calculator(input.get(), 0, 1);
        calculator.CalcFit_Polynom(degree);
        ASSERT_EQ(calculator.CoeffCount(), degree + 1);
        // The tolerance is wider than for the fixed kinds because high powers over one interval
        // resemble each other and magnify rounding.
        for (int j = 0; j <= degree; ++j)
            EXPECT_NEAR(calculator.ResultCoeff(j), k[size_t(j)], 1e-7) << j;
        EXPECT_NEAR(calculator.FitQuality(), 1.0, 1e-12);
        TKOwned<TKClass_Table> result = EmptyTable();
        calculator.CalcFitResultTable(*result);
        ASSERT_EQ(result->GetRecordCount(), qsizetype(xs.size()));
        // The smallest x comes first although the points were entered out of order.
        EXPECT_NEAR(result->GetRecord(0)->GetValueReal(0), -1.0, 1e-12);
        EXPECT_NEAR(result->GetRecord(0)->GetValueReal(1), poly(-1.0), 1e-7);
        const QString formula = calculator.Text_Formula();
        // The leading coefficient is taken from the fit and not from k, because the text must show
        // the computed number even if it differs slightly in rounding.
        EXPECT_TRUE(formula.startsWith(QStringLiteral("y = ") + FloatToStrShort(calculator.ResultCoeff(degree)) +
                                       QStringLiteral("x^") + QString::number(degree)))
            << formula.toStdString();
    }
    // Degree 3 written out: the powers from the top, then x and the constant.
    TKOwned<TKClass_Table> input =
        PointTable(kUnsortedX, [](double x) { return 2 * x * x * x - 1.5 * x * x + 0.5 * x - 4; });
    TCurveFitCalculator calculator(input.get(), 0, 1);
    calculator.CalcFit_Polynom(3);
    EXPECT_EQ(calculator.Text_Formula(), QStringLiteral("y = 2x^3 - 1.5x^2 + 0.5x - 4"));

    // Degrees below 2 write no power and repeat no term.
    const struct {
        quint8 degree;
        std::function<double(double)> data;
        const char* formula;
    } low[] = {{1, [](double x) { return 2 * x - 1; }, "y = 2x - 1"}, {0, [](double) { return 3.5; }, "y = 3.5"}};
    // With degree 1 the top power is also the x term, and with degree 0 also the constant; each
    // must be written once, without "x^1" or "x^0".
    for (const auto& c : low) {
        SCOPED_TRACE(int(c.degree));
        TKOwned<TKClass_Table> points = PointTable(kUnsortedX, c.data);
        TCurveFitCalculator fit(points.get(), 0, 1);
        fit.CalcFit_Polynom(c.degree);
        EXPECT_EQ(fit.Text_Formula(), QString::fromLatin1(c.formula));
    }
}

// Time stamps in days lie far from 0: the powers of x nearly coincide, yet the curve keeps its
// shape over a span of days.
TEST_F(CurveFitTest, TimeStampsInDaysKeepTheCurve)
{
    // 7 and 48 have no common factor, so each hour of the two days occurs once. The x values run
    // from 45000 to just below 45002.
    std::vector<double> xs;
    for (int i = 0; i < 48; ++i)
        xs.push_back(45000.0 + ((i * 7) % 48) / 24.0);   // two days, hourly, unsorted
    // Written around 45001, the middle of the span, so that u stays between -1 and 1 and the
    // expected values are accurate. In plain powers, x^4 is about 4.1e18, where neighbouring
    // doubles are 512 apart, and the shape would be lost in rounding.
    const auto shape = [](double x) {
        const double u = x - 45001.0;
        return 3 + 0.5 * u - 0.2 * u * u + 0.05 * u * u * u - 0.01 * u * u * u * u;
    };
    const struct {
        const char* name;
        std::function<void(TCurveFitCalculator&)> fit;
        std::function<double(double)> data;
    } cases[] = {
        {"parabola", [](TCurveFitCalculator& c) { c.CalcFit_Parabol(); },
         [](double x) { return 3 + 0.5 * (x - 45001.0) - 0.2 * (x - 45001.0) * (x - 45001.0); }},
        {"polynomial of degree 4", [](TCurveFitCalculator& c) { c.CalcFit_Polynom(4); }, shape},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TKOwned<TKClass_Table> input = PointTable(xs, c.data);
        TCurveFitCalculator calculator(input.get(), 0, 1);
        c.fit(calculator);
        // Quality alone is a coarse measure, so the curve is also compared point by point below.
        EXPECT_GT(calculator.FitQuality(), 1.0 - 1e-9);
        TKOwned<TKClass_Table> curve = EmptyTable();
        calculator.CalcFitResultTable(*curve);
        ASSERT_EQ(curve->GetRecordCount(), 48);
        // The values of the curve are compared and not the coefficients, which for plain powers of
        // x would be large numbers that nearly cancel.
        for (qsizetype i = 0; i < 48; ++i) {
            const double x = curve->GetRecord(i)->GetValueReal(0);
            EXPECT_NEAR(curve->GetRecord(i)->GetValueReal(1), c.data(x), 1e-8) << x;
        }
    }
}

// The plain logarithmic and exponential fits report a refusal through the error flag and the
// formula text; the other kinds raise, as the next test shows.
TEST_F(CurveFitTest, RefusedLogarithmicAndExponentialFitsGiveTheirTextNotAnError)
{
    // Two points are too few for both kinds, while three get as far as the check of the values. In
    // the last row y = x - 2 gives -1, 0 and 1, which have no logarithm for the first two.
    const struct {
        const char* name;
        bool logarithmic;
        std::vector<double> xs;
        std::function<double(double)> data;
        const char* text;
    } cases[] = {
        {"log, two points", true, {1, 2}, [](double x) { return x; }, "CalcLogFit: not enough data points"},
        {"log, x zero", true, {0, 1, 2, 3}, [](double x) { return x; },
         "CalcLogFit: x values must not be negative or zero"},
        {"log, x negative", true, {-1, 1, 2, 3}, [](double x) { return x; },
         "CalcLogFit: x values must not be negative or zero"},
        {"exponential, two points", false, {1, 2}, [](double x) { return x; },
         "CalcExponentialFit: not enough data points"},
        {"exponential, y zero", false, {1, 2, 3}, [](double x) { return x - 2; },
         "CalcExponentialFit: cannot fit function"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TKOwned<TKClass_Table> input = PointTable(c.xs, c.data);
        TCurveFitCalculator calculator(input.get(), 0, 1);
        // One expression calls either method, so the row only needs a flag.
        EXPECT_NO_THROW(c.logarithmic ? calculator.CalcFit_Log() : calculator.CalcFit_Exponential());
        EXPECT_TRUE(calculator.FitError());
        // The message takes the place of the formula, so whoever shows the formula shows the
        // reason as well.
        EXPECT_EQ(calculator.Text_Formula(), QString::fromLatin1(c.text));
        // Both coefficients are still there after a refusal and read as 0, while the quality stays
        // not a number.
        ASSERT_EQ(calculator.CoeffCount(), 2);
        EXPECT_EQ(calculator.ResultCoeff(0), 0.0);
        EXPECT_EQ(calculator.ResultCoeff(1), 0.0);
        EXPECT_TRUE(std::isnan(calculator.FitQuality()));
    }
}

// For these kinds a refused fit ends in an EKolvexError whose message names the fit and the
// reason.
TEST_F(CurveFitTest, OtherRefusedFitsRaise)
{
    // Three equal x values are enough points but have no spread, so no slope can be found. A
    // polynomial of degree 3 has four coefficients and cannot be fitted to three points. The empty
    // table reports the linear fit although the exponential kind was called, because that kind is
    // computed as a line through transformed values.
    const struct {
        const char* name;
        std::vector<double> xs;
        std::function<void(TCurveFitCalculator&)> fit;
        const char* text;
    } cases[] = {
        {"linear, one point", {1}, [](TCurveFitCalculator& c) { c.CalcFit_Linear(); },
         "CalcLinearFit: not enough data points"},
        {"linear, one x", {2, 2, 2}, [](TCurveFitCalculator& c) { c.CalcFit_Linear(); },
         "CalcLinearFit: cannot fit function"},
        {"parabola, two points", {1, 2}, [](TCurveFitCalculator& c) { c.CalcFit_Parabol(); },
         "CalcParabolFit: not enough data points"},
        {"hyperbola, x zero", {0, 1, 2}, [](TCurveFitCalculator& c) { c.CalcFit_Hyperbol(); },
         "CalcHyperbolFit: x values must not be zero"},
        {"polynomial, too few points", {1, 2, 3}, [](TCurveFitCalculator& c) { c.CalcFit_Polynom(3); },
         "CalcPolyFit: not enough data points"},
        {"empty table", {}, [](TCurveFitCalculator& c) { c.CalcFit_ExponentialWithNegValues(); },
         "CalcLinearFit: not enough data points"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TKOwned<TKClass_Table> input = PointTable(c.xs, [](double x) { return x + 1; });
        TCurveFitCalculator calculator(input.get(), 0, 1);
        // Caught by hand because the text is compared too, not only the type of the error.
        try {
            c.fit(calculator);
            // Reached only if the fit returns normally, which would otherwise let the row pass
            // without a check.
            ADD_FAILURE() << "no error raised";
        } catch (const EKolvexError& e) {
            EXPECT_EQ(e.Message(), QString::fromLatin1(c.text));
        }
    }
}

TEST_F(CurveFitTest, TransformedKindsSkipAndMirrorAsTheirModelsSay)
{
    // y <= 0 stays out of the exponential fit and of the curve.
    TKOwned<TKClass_Table> input =
        PointTable({4, 1, 6, 3, 2, 5}, [](double x) { return x == 3 ? 0.0 : (x == 5 ? -2.0 : std::exp(1 + 0.5 * x)); });
    TCurveFitCalculator exponential(input.get(), 0, 1);
    exponential.CalcFit_ExponentialWithNegValues();
    // Of the six points, x = 3 with y = 0 and x = 5 with y = -2 have no logarithm and drop out.
    EXPECT_EQ(exponential.CurveFit().NumData(), 4);
    // The remaining points satisfy ln y = 1 + 0.5 x exactly, which gives both coefficients
    // directly.
    EXPECT_NEAR(exponential.ResultCoeff(0), 1.0, 1e-12);
    EXPECT_NEAR(exponential.ResultCoeff(1), 0.5, 1e-12);
    TKOwned<TKClass_Table> curve = EmptyTable();
    exponential.CalcFitResultTable(*curve);
    // The curve has no points at 3 and 5 either: it follows the points used by the fit, not the
    // records of the table.
    EXPECT_EQ(Column(*curve, 0), (std::vector<double>{1, 2, 4, 6}));

    // e^y of 10, 0.1, 0.1, 0.1: the line falls below 0 at the last point, where the curve is
    // -ln|k0 + k1 x|.
    TKOwned<TKClass_Table> falling = PointTable({4, 1, 3, 2}, [](double x) { return std::log(x == 1 ? 10.0 : 0.1); });
    TCurveFitCalculator logarithm(falling.get(), 0, 1);
    logarithm.CalcFit_LogWithNegValues();
    // The transformed values 10, 0.1, 0.1, 0.1 at x = 1 to 4 have the mean 2.575 at x = 2.5. The
    // slope is -14.85 / 5 = -2.97 and the constant 2.575 + 2.97 × 2.5 = 10.
    const double k0 = logarithm.ResultCoeff(0);
    const double k1 = logarithm.ResultCoeff(1);
    EXPECT_NEAR(k1, -2.97, 1e-12);
    EXPECT_NEAR(k0, 10.0, 1e-12);
    // The mirrored branch is reached only if the line is negative at x = 4; here it is 10 - 11.88
    // = -1.88.
    ASSERT_LT(k0 + 4 * k1, 0.0);
    // The table of the exponential curve is used again and has to be refilled.
    logarithm.CalcFitResultTable(*curve);
    ASSERT_EQ(curve->GetRecordCount(), 4);
    // Record 3 is x = 4 because of the ascending order; its curve value is -ln 1.88. One record
    // earlier the line is still 10 - 8.91 = 1.09, so the plain logarithm applies.
    EXPECT_NEAR(curve->GetRecord(3)->GetValueReal(1), -std::log(std::fabs(k0 + 4 * k1)), 1e-12);
    EXPECT_NEAR(curve->GetRecord(2)->GetValueReal(1), std::log(k0 + 3 * k1), 1e-12);
}

// The field numbers given to the calculator decide what is x and y; other fields may hold text.
TEST_F(CurveFitTest, PointsComeFromTheNamedFieldsInAscendingX)
{
    // x in field 2, y in field 0 falling with x; field 1 holds a label; a record without y is
    // no point.
    TKOwned<TKClass_Table> input = EmptyTable();
    // In order of x the y values are 9, 7, 5 and 3, the line y = -2x + 11. Exchanging x and y, or
    // reading the label field, would give another line.
    const struct {
        const char* y;
        const char* label;
        const char* x;
    } rows[] = {{"5", "c", "3"}, {"9", "a", "1"}, {"", "gap", "1.5"}, {"7", "b", "2"}, {"3", "d", "4"}};
    for (const auto& r : rows) {
        TKClass_Record* record = input->AppendRecord();
        record->SetValue(0, QString::fromLatin1(r.y));
        record->SetValue(1, QString::fromLatin1(r.label));
        record->SetValue(2, QString::fromLatin1(r.x));
    }
    // The x field comes first, then the y field, here 2 and 0.
    TCurveFitCalculator calculator(input.get(), 2, 0);
    calculator.CalcFit_Linear();
    // Five records but four points: the one at x = 1.5 has an empty y, which must not be read as
    // 0.
    EXPECT_EQ(calculator.CurveFit().NumData(), 4);
    EXPECT_EQ(calculator.Text_Formula(), QStringLiteral("y = -2x + 11"));
    TKOwned<TKClass_Table> curve = EmptyTable();
    calculator.CalcFitResultTable(*curve);
    // The curve table has its own layout, x in field 0 and y in field 1, whatever fields the input
    // used.
    EXPECT_EQ(Column(*curve, 0), (std::vector<double>{1, 2, 3, 4}));
    EXPECT_EQ(Column(*curve, 1), (std::vector<double>{9, 7, 5, 3}));
}

TEST_F(CurveFitTest, CorrelationAndFValueOfTheEnteredPoints)
{
    // Indexed by x - 1, which gives the pairs (1, 1), (2, 3), (3, 2), (4, 5) and (5, 4) regardless
    // of the order in which they are entered.
    const std::vector<double> ys = {1, 3, 2, 5, 4};
    TKOwned<TKClass_Table> input = PointTable({5, 1, 4, 2, 3}, [&](double x) { return ys[size_t(x - 1)]; });
    TCurveFitCalculator calculator(input.get(), 0, 1);
    calculator.CalcFit_Linear();
    // Sxy = 8, Sxx = 10, Syy = 10: r = 0.8, R² = 0.64, F = r²(n - 2)/(1 - r²) = 5.333...
    EXPECT_NEAR(calculator.CurveFit().CorrCoeff(), 0.8, 1e-14);
    EXPECT_EQ(calculator.Text_CorrCoeff(), QStringLiteral("p(x,y) = 0.8"));
    // For a straight line the quality is the square of the correlation, 0.8² = 0.64.
    EXPECT_NEAR(calculator.FitQuality(), 0.64, 1e-14);
    EXPECT_EQ(calculator.Text_FitQuality(), QStringLiteral("Fit = 0.64"));
    EXPECT_NEAR(calculator.FStat(), 0.64 * 3 / 0.36, 1e-12);
    EXPECT_EQ(calculator.Text_FStatistic(), QStringLiteral("F value = ") + FloatToStrShort(0.64 * 3 / 0.36));
    // The sample deviation divides by n - 1: 10 / 4 = 2.5 under the root.
    EXPECT_NEAR(calculator.CurveFit().StdDevY(), std::sqrt(2.5), 1e-14);
}

TEST_F(CurveFitTest, BandTablesFollowWhatTheVisualResultShows)
{
    TKOwned<TKClass_Table> input = PointTable({3, 1, 2, 4}, [](double x) { return 2 * x + (int(x) % 2 ? 0.5 : -0.5); });
    TCurveFitCalculator calculator(input.get(), 0, 1);
    calculator.CalcFit_Linear();
    TKOwned<TKClass_Table> curve = EmptyTable();
    calculator.CalcFitResultTable(*curve);
    // h = z s / sqrt(N) with the sample deviation of y and z the 0.975 normal quantile.
    double mean = 0, ss = 0;
    // The fit numbers its points from 1, unlike the records of a table.
    for (qint32 i = 1; i <= 4; ++i)
        mean += calculator.CurveFit().DataY(i) / 4;
    for (qint32 i = 1; i <= 4; ++i)
        ss += std::pow(calculator.CurveFit().DataY(i) - mean, 2);
    // The mean is 5 and the sum of squares 17, so s = sqrt(17 / 3) = 2.38. The division by 2 is
    // sqrt(N) for four points, which gives about 2.33. The half width is one number for the whole
    // curve and does not depend on x.
    const double h = 1.959963984540054 * std::sqrt(ss / 3) / 2;
    EXPECT_NEAR(calculator.BandHalfWidth(0.95), h, 1e-12);

    // Only the lower band shown: the upper table keeps its record.
    TKOwned<TKClass_Table> upper = EmptyTable();
    TKOwned<TKClass_Table> lower = EmptyTable();
    upper->AppendRecord()->SetValue(0, QStringLiteral("kept"));
    lower->AppendRecord()->SetValue(0, QStringLiteral("stale"));
    // Each flag belongs to the table after it; a table whose flag is false must not be touched,
    // not even emptied.
    calculator.CalcFitBandTables(*curve, 0.95, false, upper.get(), true, lower.get());
    ASSERT_EQ(upper->GetRecordCount(), 1);
    EXPECT_EQ(upper->GetRecord(0)->GetValue(0), QStringLiteral("kept"));
    // Four records and not five: a band that is shown replaces the stale content.
    ASSERT_EQ(lower->GetRecordCount(), 4);
    for (qsizetype i = 0; i < 4; ++i) {
        // Compared as text, because the x value must arrive in the band table without being
        // rounded again.
        EXPECT_EQ(lower->GetRecord(i)->GetValue(0), curve->GetRecord(i)->GetValue(0));
        EXPECT_NEAR(lower->GetRecord(i)->GetValueReal(1), curve->GetRecord(i)->GetValueReal(1) - h, 1e-12);
    }
    // With the flags exchanged the upper table loses its kept record, and the lower one still
    // holds the four of the first call.
    calculator.CalcFitBandTables(*curve, 0.95, true, upper.get(), false, lower.get());
    ASSERT_EQ(upper->GetRecordCount(), 4);
    EXPECT_NEAR(upper->GetRecord(2)->GetValueReal(1), curve->GetRecord(2)->GetValueReal(1) + h, 1e-12);
    EXPECT_EQ(lower->GetRecordCount(), 4);

    // A curve value that is no number gives no band point.
    curve->GetRecord(1)->SetValue(1, FloatToStrDot(std::numeric_limits<double>::quiet_NaN()));
    // Records 1 and 2 are x = 2 and x = 3, so both bands must be left with 1 and 4, without gaps
    // or empty records.
    curve->GetRecord(2)->SetValue(1, FloatToStrDot(std::numeric_limits<double>::infinity()));
    calculator.CalcFitBandTables(*curve, 0.95, true, upper.get(), true, lower.get());
    EXPECT_EQ(Column(*upper, 0), (std::vector<double>{1, 4}));
    EXPECT_EQ(Column(*lower, 0), (std::vector<double>{1, 4}));
}

// The result table method can fill the bands as well, one visual result at a time, each with its
// own confidence level and its own choice of bands.
TEST_F(CurveFitTest, ResultTableFillsTheBandsOfEveryVisualResult)
{
    TKOwned<TKClass_Table> input = PointTable({1, 2, 3, 4, 5}, [](double x) { return 3 * x + (int(x) % 2 ? 1 : -1); });
    TCurveFitCalculator calculator(input.get(), 0, 1);
    calculator.CalcFit_Linear();
    TKOwned<TKClass_RegressionVisualResults> results = TK_Kolvex::CreateRoot<TKClass_RegressionVisualResults>();
    TKOwned<TKClass_RegressionVisualResult> both = TK_Kolvex::CreateChild<TKClass_RegressionVisualResult>(results.get());
    both->SetConfidenceLevel(0.95);
    both->SetLevelType(tlt_BothBand);
    TKOwned<TKClass_RegressionVisualResult> low = TK_Kolvex::CreateChild<TKClass_RegressionVisualResult>(results.get());
    low->SetConfidenceLevel(0.8);
    low->SetLevelType(tlt_LowBand);
    // Plain pointers are kept because release() empties the owning ones when the objects pass to
    // the list, and the tables are still needed afterwards.
    TKClass_RegressionVisualResult* bothBand = both.get();
    TKClass_RegressionVisualResult* lowBand = low.get();
    // From here on the list owns the visual results; they stay valid as long as it does.
    results->Insert(both.release());
    results->Insert(low.release());
    // Put into the band that the low-only result does not show, to prove that it is left alone.
    lowBand->TABLE_HighBand()->AppendRecord()->SetValue(0, QStringLiteral("kept"));

    TKOwned<TKClass_Table> curve = EmptyTable();
    calculator.CalcFitResultTable(*curve, results.get());
    ASSERT_EQ(curve->GetRecordCount(), 5);
    const double h95 = calculator.BandHalfWidth(0.95);
    const double h80 = calculator.BandHalfWidth(0.8);
    // More confidence means a wider band. Without a clear difference the checks below could not
    // tell whether each result used its own level.
    ASSERT_GT(h95, h80);
    ASSERT_EQ(bothBand->TABLE_HighBand()->GetRecordCount(), 5);
    ASSERT_EQ(bothBand->TABLE_LowBand()->GetRecordCount(), 5);
    ASSERT_EQ(lowBand->TABLE_LowBand()->GetRecordCount(), 5);
    for (qsizetype i = 0; i < 5; ++i) {
        const double y = curve->GetRecord(i)->GetValueReal(1);
        EXPECT_NEAR(bothBand->TABLE_HighBand()->GetRecord(i)->GetValueReal(1), y + h95, 1e-12);
        EXPECT_NEAR(bothBand->TABLE_LowBand()->GetRecord(i)->GetValueReal(1), y - h95, 1e-12);
        EXPECT_NEAR(lowBand->TABLE_LowBand()->GetRecord(i)->GetValueReal(1), y - h80, 1e-12);
    }
    // The band the result does not show keeps what it held.
    ASSERT_EQ(lowBand->TABLE_HighBand()->GetRecordCount(), 1);
    EXPECT_EQ(lowBand->TABLE_HighBand()->GetRecord(0)->GetValue(0), QStringLiteral("kept"));

    // Without visual results only the curve.
    TKOwned<TKClass_Table> alone = EmptyTable();
    // A null list is allowed and gives the same curve.
    calculator.CalcFitResultTable(*alone, nullptr);
    EXPECT_EQ(Column(*alone, 1), Column(*curve, 1));
}

// The texts of a parabola's result and band tables through hourly points (time stamps with 8
// decimals, values with 6, entered out of order), as the program has always written them.
TEST_F(CurveFitTest, ParabolaResultTablesKeepTheirTexts)
{
    using namespace Qt::StringLiterals;
    TKOwned<TKClass_Table> input = EmptyTable();
    // 240 hourly points, that is ten days. Within each block of 40, k = 0 gives i = 39 and k = 39
    // gives i = 0; the next block starts at 79.
    for (int k = 0; k < 240; ++k) {
        // Blocks of 40 points in reverse order.
        const int i = (k / 40) * 40 + 39 - k % 40;
        // Hours as a fraction of a day. Most of these are not exact in decimal form, so the eight
        // decimals of the time stamps do matter.
        const double u = double(i) / 24.0;
        TKClass_Record* record = input->AppendRecord();
        record->SetValue(0, FloatToStrFixedDot(45000.0 + u, 8));
        // The sine term scatters the points around the parabola, so the fit leaves residuals and
        // the coefficients are no round numbers.
        record->SetValue(1, FloatToStrFixedDot(3.0 + 0.2 * u - 0.0004 * u * u + 0.3 * std::sin(7.3 * i), 6));
    }
    TCurveFitCalculator calculator(input.get(), 0, 1);
    calculator.CalcFit_Parabol();
    TKOwned<TKClass_RegressionVisualResults> results = TK_Kolvex::CreateRoot<TKClass_RegressionVisualResults>();
    TKOwned<TKClass_RegressionVisualResult> band = TK_Kolvex::CreateChild<TKClass_RegressionVisualResult>(results.get());
    band->SetConfidenceLevel(0.95);
    band->SetLevelType(tlt_BothBand);
    // Taken before release(), as the owning pointer is empty afterwards.
    TKClass_RegressionVisualResult* bands = band.get();
    results->Insert(band.release());
    TKOwned<TKClass_Table> curve = EmptyTable();
    calculator.CalcFitResultTable(*curve, results.get());

    // The input is written after the fit, which has sorted it, so its records appear in ascending
    // x and not as entered. The headings separate the sections, which makes it easy to see in a
    // difference which table has changed.
    const QString text = u"formula\n"_s + calculator.Text_Formula() + u"\npoints\n"_s + TableValuesText(*input) +
                         u"curve\n"_s + TableValuesText(*curve) + u"upper\n"_s +
                         TableValuesText(*bands->TABLE_HighBand()) + u"lower\n"_s +
                         TableValuesText(*bands->TABLE_LowBand());
    // The comparison is by text: a change in the number of digits or in the rounding of a last
    // place fails here even if the values agree within the tolerances used above.
    ExpectTextMatchesFixture(text, u"graphics/charts/parabola_result_tables.txt"_s);
}

} // namespace
} // namespace Ext_CurveFit_test
