/*
 * Checks a least-squares regression class, its statistics objects and a set of distribution
 * functions against values worked out independently. The tests build a design and a response with
 * 1-based indices, create the regression through its factory, and then ask it for residual,
 * parameter, ANOVA, prediction and chi-square results. The references come from a QR solution,
 * plain loops, Boost distributions and tabulated quantiles. Degenerate designs are covered by
 * which objects come back null or empty. The last tests take the quantiles, the distribution
 * functions and the compensated sum on their own, without a regression.
 */
#include "graphics/charts/regression/Ext_Regression.h"

#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace Ext_Regression_test {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Converts 0-based nested lists to the 1-based element access of TMatrix. The first row alone
// fixes the column count, so each row must have that same length; a longer one would write past
// the last column. An empty list gives a matrix of 0 rows and 0 columns.
TMatrix MakeDesign(const std::vector<std::vector<double>>& rows)
{
    TMatrix x(Eigen::Index(rows.size()), Eigen::Index(rows.empty() ? 0 : rows.front().size()));
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t j = 0; j < rows[i].size(); ++j)
            x(Eigen::Index(i + 1), Eigen::Index(j + 1)) = rows[i][j];
    return x;
}

TVector MakeVector(const std::vector<double>& values)
{
    TVector v(Eigen::Index(values.size()));
    for (size_t i = 0; i < values.size(); ++i)
        v(Eigen::Index(i + 1)) = values[i];
    return v;
}

// Ten observations: constant, one slope and a second source, y with scatter.
struct WellConditioned {
    // Ten rows and three columns fix the literals in the tests that use this data: 10 - 3 = 7
    // error degrees, 3 - 1 = 2 model degrees and 10 - 1 = 9 in total. Adding or removing a row or
    // column means changing those numbers and the tabulated quantiles with them.
    TMatrix X = MakeDesign({{1, 1, 0.5},
                            {1, 2, 1.7},
                            {1, 3, 0.2},
                            {1, 4, 2.9},
                            {1, 5, 1.1},
                            {1, 6, 3.8},
                            {1, 7, 2.4},
                            {1, 8, 0.9},
                            {1, 9, 4.1},
                            {1, 10, 2.0}});
    TVector y = MakeVector({3.1, 6.4, 4.9, 11.2, 8.3, 14.8, 12.9, 12.1, 18.6, 15.0});
};

// The reference solved by Householder QR on X itself, not the normal equations.
Eigen::VectorXd ReferenceSolution(const TMatrix& x, const TVector& y)
{
    // Data() exposes the Eigen object, so the result is indexed from 0: coefficient j of the
    // regression is compared with element j - 1 here.
    return x.Data().householderQr().solve(y.Data());
}

TEST(RegressionTest, WellConditionedDesignMatchesAnIndependentSolution)
{
    const WellConditioned data;
    std::unique_ptr<TRegression> reg = TRegression::CreateCustomRegression(data.X, data.y, true);
    // This must end the test on failure, because a near-singular regression has empty coefficients
    // and the indexed reads below would have nothing to read.
    ASSERT_FALSE(reg->NearSingular());
    EXPECT_EQ(reg->NrOfObservations(), 10);
    EXPECT_EQ(reg->NrOfVariables(), 3);
    EXPECT_EQ(reg->NrOfFreeVariables(), 2);

    const Eigen::VectorXd b = ReferenceSolution(data.X, data.y);
    ASSERT_EQ(reg->Coefficients().Count(), 3);
    for (Eigen::Index j = 1; j <= 3; ++j)
        EXPECT_NEAR(reg->Coefficients()(j), b(j - 1), 1e-10) << j;
    const Eigen::VectorXd yHat = data.X.Data() * b;
    // The explicit inverse of X'X serves twice: as the reference for SysTTimesSysInv and, scaled
    // by the error variance, for the covariance matrix and the standard errors.
    const Eigen::MatrixXd inverse = (data.X.Data().transpose() * data.X.Data()).inverse();
    EXPECT_TRUE(reg->SysTTimesSysInv().Data().isApprox(inverse, 1e-10));

    // Residual statistics by plain loops.
    const size_t n = 10;
    std::vector<double> e(n);
    double sumE = 0, sumY = 0;
    for (size_t i = 0; i < n; ++i) {
        e[i] = data.y(Eigen::Index(i + 1)) - yHat(Eigen::Index(i));
        sumE += e[i];
        sumY += data.y(Eigen::Index(i + 1));
    }
    const double meanE = sumE / n, meanY = sumY / n;
    double varE = 0, sse = 0, sst = 0, ssr = 0, minE = e[0], maxE = e[0];
    for (size_t i = 0; i < n; ++i) {
        varE += (e[i] - meanE) * (e[i] - meanE);
        sse += e[i] * e[i];
        sst += (data.y(Eigen::Index(i + 1)) - meanY) * (data.y(Eigen::Index(i + 1)) - meanY);
        ssr += (yHat(Eigen::Index(i)) - meanY) * (yHat(Eigen::Index(i)) - meanY);
        minE = std::min(minE, e[i]);
        maxE = std::max(maxE, e[i]);
    }
    // The sample variance of the residuals divides by n - 1 = 9, while EstimatedVariance divides
    // the squared sum by n - p = 7. The two must not be swapped: the first describes the spread of
    // the residuals, the second estimates the error variance of the model.
    varE /= double(n - 1);

    // The statistics objects come back as raw pointers that the caller does not delete. A second
    // request has to give the same address, so results already taken from the object stay
    // comparable with later ones.
    TRegression_ResidualStats* rs = reg->ResidualStatistic();
    ASSERT_NE(rs, nullptr);
    EXPECT_TRUE(reg->ResidualStatisticAvail());
    EXPECT_EQ(reg->ResidualStatistic(), rs);   // cached
    EXPECT_EQ(&rs->OwningRegression(), reg.get());
    ASSERT_EQ(rs->Residuals().Count(), 10);
    EXPECT_NEAR(rs->Residuals()(4), e[3], 1e-10);
    EXPECT_NEAR(rs->Mean(), meanE, 1e-12);
    EXPECT_NEAR(rs->Variance(), varE, 1e-10);
    EXPECT_NEAR(rs->StdDev(), std::sqrt(varE), 1e-10);
    EXPECT_NEAR(rs->Min(), minE, 1e-10);
    EXPECT_NEAR(rs->Max(), maxE, 1e-10);
    EXPECT_NEAR(rs->SS_Err(), sse, 1e-9);
    EXPECT_NEAR(rs->SS_Resid(), sse, 1e-9);
    EXPECT_NEAR(rs->EstimatedVariance(), sse / 7.0, 1e-10);
    EXPECT_NEAR(rs->SS_total(), sst, 1e-9);
    EXPECT_NEAR(rs->SS_Estim(), ssr, 1e-9);
    // The split of the total into explained and residual sums holds because the design contains a
    // constant column, which makes the residuals sum to zero. It would not hold in general for a
    // design without one.
    EXPECT_NEAR(rs->SS_Estim() + rs->SS_Resid(), rs->SS_total(), 1e-9);
    EXPECT_NEAR(rs->R_Squared(), 1.0 - sse / sst, 1e-12);
    // The corrected value compares variances instead of sums, so each sum is divided by its own
    // degrees first: 7 for the residuals and 9 for the total.
    EXPECT_NEAR(rs->Corrected_R_Squared(), 1.0 - (sse / 7.0) / (sst / 9.0), 1e-12);
    EXPECT_TRUE(rs->CovarMat().Data().isApprox(inverse * (sse / 7.0), 1e-10));

    TRegression_ParameterTable* pt = reg->ParameterTable();
    ASSERT_NE(pt, nullptr);
    for (Eigen::Index j = 1; j <= 3; ++j) {
        // The standard error is the square root of the diagonal element of the covariance matrix,
        // inverse * sse / 7. The t value below is the estimate divided by it, which tests the
        // coefficient against zero.
        const double se = std::sqrt(inverse(j - 1, j - 1) * sse / 7.0);
        const double t = b(j - 1) / se;
        EXPECT_NEAR(pt->Estimates()(j), b(j - 1), 1e-10) << j;
        EXPECT_NEAR(pt->StandardErrors()(j), se, 1e-10) << j;
        EXPECT_NEAR(pt->TStatistics()(j), t, 1e-8) << j;
        // Two-sided p-value: twice the upper tail beyond |t|. The complement computes that tail
        // directly, which keeps digits that 1 - cdf would lose when the tail is tiny.
        const double p = 2.0 * boost::math::cdf(boost::math::complement(boost::math::students_t(7), std::fabs(t)));
        EXPECT_NEAR(pt->PValues()(j), p, 1e-9) << j;
    }

    TRegression_ANOVA* anova = reg->AnovaTable();
    ASSERT_NE(anova, nullptr);
    EXPECT_EQ(anova->DOF_Model(), 2);
    EXPECT_EQ(anova->DOF_Errors(), 7);
    EXPECT_EQ(anova->DOF_Total(), 9);
    EXPECT_NEAR(anova->SumOfSquare_Model(), ssr, 1e-9);
    EXPECT_NEAR(anova->SumOfSquare_Errors(), sse, 1e-9);
    EXPECT_NEAR(anova->SumOfSquare_Total(), sst, 1e-9);
    EXPECT_NEAR(anova->MeanSquare_Model(), ssr / 2.0, 1e-9);
    EXPECT_NEAR(anova->MeanSquare_Errors(), sse / 7.0, 1e-9);
    EXPECT_NEAR(anova->MeanSquare_Total(), sst / 9.0, 1e-9);
    // The F value is the ratio of the two mean squares, with 2 and 7 degrees of freedom in that
    // order. Its p-value is the upper tail only, since a good model can only make the ratio large.
    const double f = (ssr / 2.0) / (sse / 7.0);
    EXPECT_NEAR(anova->FStatistic(), f, 1e-7);
    EXPECT_NEAR(anova->PValue(), boost::math::cdf(boost::math::complement(boost::math::fisher_f(2, 7), f)), 1e-9);
}

TEST(RegressionTest, CriticalValuesAndBandsUseTheirDegreesOfFreedom)
{
    const WellConditioned data;
    std::unique_ptr<TRegression> reg = TRegression::CreateCustomRegression(data.X, data.y, true);
    TRegression_ResidualStats* rs = reg->ResidualStatistic();
    ASSERT_NE(rs, nullptr);
    // Tabulated quantiles of Student's t with n - 1 = 9 degrees of freedom.
    EXPECT_NEAR(rs->CalcCriticalTTwoSided(0.05), 2.2621571628, 1e-8);
    // The argument is the error probability, not the confidence. One-sided it stays whole and
    // gives the 0.95 quantile; the two-sided call above halves it and gives the 0.975 quantile,
    // hence the larger value.
    EXPECT_NEAR(rs->CalcCriticalTOneSided(0.05), 1.8331129327, 1e-8);
    EXPECT_NEAR(rs->CalcTTestValue(0.25), std::sqrt(10.0) * (rs->Mean() - 0.25) / rs->StdDev(), 1e-12);

    TRegression_PredictionStats* ps = reg->PredictionStatistic();
    ASSERT_NE(ps, nullptr);
    EXPECT_EQ(&ps->OwningRegression(), reg.get());
    const Eigen::MatrixXd& covar = rs->CovarMat().Data();
    for (Eigen::Index i = 1; i <= 10; ++i) {
        const Eigen::VectorXd xi = data.X.Data().row(i - 1).transpose();
        // The variance of the fitted mean at row i is x'Cx with C the covariance matrix of the
        // coefficients. A single new observation also scatters about that mean, so its variance is
        // larger by the estimated error variance.
        const double variance = xi.dot(covar * xi);
        EXPECT_NEAR(ps->MeanPredictionVariances()(i), variance, 1e-12) << i;
        EXPECT_NEAR(ps->MeanPredictionErrors()(i), std::sqrt(variance), 1e-12) << i;
        EXPECT_NEAR(ps->SinglePredictionVariances()(i), variance + rs->EstimatedVariance(), 1e-12) << i;
        EXPECT_NEAR(ps->SinglePredictionErrors()(i), std::sqrt(variance + rs->EstimatedVariance()), 1e-12) << i;
    }
    // 0.975 quantile with n - p = 7 degrees of freedom; the vector is resized to n.
    TVector bands(Eigen::Index(3));
    // Here the argument is the confidence, unlike the critical values above: 0.95 leaves 0.025 in
    // each tail, so the half-width is the standard error times the 0.975 quantile.
    ps->CalcMeanPredictionConfidenceBand(bands, 0.95);
    ASSERT_EQ(bands.Count(), 10);
    EXPECT_NEAR(bands(4), ps->MeanPredictionErrors()(4) * 2.3646242516, 1e-8);
    ps->CalcSinglePredictionConfidenceBand(bands, 0.95);
    ASSERT_EQ(bands.Count(), 10);
    EXPECT_NEAR(bands(7), ps->SinglePredictionErrors()(7) * 2.3646242516, 1e-8);
}

TEST(RegressionTest, ThreeObservationsWithConstantAndSlopeLeaveOneErrorDegree)
{
    // Three rows and two columns leave 3 - 2 = 1 error degree, the smallest number for which the
    // bands exist. The 0.975 quantile of t is then 12.706, so a slip of one degree shows at once:
    // with 2 degrees it would be 4.303.
    const TMatrix x = MakeDesign({{1, 1}, {1, 2}, {1, 4}});
    std::unique_ptr<TRegression> reg = TRegression::CreateCustomRegression(x, MakeVector({1.0, 2.5, 3.0}), true);
    TRegression_ANOVA* anova = reg->AnovaTable();
    ASSERT_NE(anova, nullptr);
    EXPECT_EQ(anova->DOF_Errors(), 1);
    EXPECT_EQ(anova->DOF_Model(), 1);
    EXPECT_EQ(anova->DOF_Total(), 2);
    TRegression_PredictionStats* ps = reg->PredictionStatistic();
    ASSERT_NE(ps, nullptr);
    TVector bands;
    ps->CalcMeanPredictionConfidenceBand(bands, 0.95);
    ASSERT_EQ(bands.Count(), 3);
    EXPECT_NEAR(bands(2), ps->MeanPredictionErrors()(2) * 12.706204736, 1e-6);
}

TEST(RegressionTest, TestMeanZeroTellsAnOffsetFromNone)
{
    // Without a constant column the residuals keep the offset of y.
    const TMatrix slopeOnly = MakeDesign({{1}, {1}, {1}, {1}, {1}, {1}, {1}, {1}, {1}, {10}});
    const TVector y = MakeVector({6, 6.2, 5.9, 6.1, 6, 5.8, 6.3, 6, 6.1, 15});
    std::unique_ptr<TRegression> offset = TRegression::CreateCustomRegression(slopeOnly, y, false);
    ASSERT_NE(offset->ResidualStatistic(), nullptr);
    // True means that the mean differs significantly from zero, not that it is zero. Here the
    // slope is 204.4 / 109 = 1.875, the residual mean is about 3.38 and the standard deviation
    // about 2.51, so t is about 4.26, above the critical 2.262 for 9 degrees.
    EXPECT_TRUE(offset->ResidualStatistic()->TestMeanZero(0.05));

    const TMatrix withConstant =
        MakeDesign({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 10}});
    std::unique_ptr<TRegression> centred = TRegression::CreateCustomRegression(withConstant, y, true);
    ASSERT_NE(centred->ResidualStatistic(), nullptr);
    // The constant column forces the residual mean to zero up to rounding, so the same response
    // that gave true above must now give false.
    EXPECT_NEAR(centred->ResidualStatistic()->Mean(), 0.0, 1e-12);
    EXPECT_FALSE(centred->ResidualStatistic()->TestMeanZero(0.05));
}

// Designs whose statistics cannot all be had: which objects exist.
TEST(RegressionTest, DegenerateDesignsYieldNoStatistics)
{
    // The flags record how far each case gets. Near-singular cases have no results at all, n = p
    // still has coefficients but no error degree, and the constant-only design lacks just the
    // ANOVA table because p - 1 = 0 leaves no model degree. The residuals flag stands for the
    // prediction statistics too.
    const struct {
        const char* name;
        TMatrix x;
        TVector y;
        bool nearSingular;
        bool residuals;
        bool parameters;
        bool anova;
    } cases[] = {
        {"exactly collinear", MakeDesign({{1, 1, 3}, {1, 2, 5}, {1, 3, 7}, {1, 4, 9}}), MakeVector({1, 3, 2, 5}), true,
         false, false, false},
        {"zero column", MakeDesign({{1, 0}, {1, 0}, {1, 0}}), MakeVector({1, 2, 3}), true, false, false, false},
        {"response too short", MakeDesign({{1, 1}, {1, 2}, {1, 3}}), MakeVector({1, 2}), true, false, false, false},
        {"no rows", TMatrix(0, 2), TVector(), true, false, false, false},
        {"n = p", MakeDesign({{1, 1}, {1, 2}}), MakeVector({1, 3}), false, false, false, false},
        {"n = 1", MakeDesign({{2}}), MakeVector({4}), false, false, false, false},
        {"constant response", MakeDesign({{1, 1}, {1, 2}, {1, 3}}), MakeVector({2, 2, 2}), false, false, false,
         false},
        // y on a plane: the exact fit leaves no standard errors; the F value is infinite.
        {"exact plane", MakeDesign({{1, -1, -1}, {1, 1, -1}, {1, -1, 1}, {1, 1, 1}}), MakeVector({-1, 3, 5, 9}), false,
         true, false, true},
        {"constant only", MakeDesign({{1}, {1}, {1}}), MakeVector({1, 2, 4}), false, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TRegression> reg = TRegression::CreateCustomRegression(c.x, c.y, true);
        EXPECT_EQ(reg->NearSingular(), c.nearSingular);
        // The factory is expected to return an object even for unusable input, including a
        // response shorter than the design. Such input is reported through NearSingular and
        // through empty results, so callers have to ask before they index.
        if (c.nearSingular) {
            EXPECT_TRUE(reg->Coefficients().Empty());
            EXPECT_TRUE(reg->Prediction().Empty());
            EXPECT_TRUE(reg->SysTTimesSysInv().Empty());
            EXPECT_TRUE(reg->Response().Empty());
        } else {
            EXPECT_EQ(reg->Coefficients().Count(), c.x.Columns());
        }
        // Availability is asked before the statistics are requested, so the answer must not depend
        // on an earlier call to ResidualStatistic.
        EXPECT_EQ(reg->ResidualStatisticAvail(), c.residuals);
        EXPECT_EQ(reg->ResidualStatistic() != nullptr, c.residuals);
        EXPECT_EQ(reg->PredictionStatistic() != nullptr, c.residuals);
        EXPECT_EQ(reg->ParameterTable() != nullptr, c.parameters);
        EXPECT_EQ(reg->AnovaTable() != nullptr, c.anova);
    }
}

TEST(RegressionTest, ExactPlaneHasZeroResidualsAndNoChiSquareClasses)
{
    // The columns are orthogonal with entries of 1 and -1, so X'X is 4 times the identity and the
    // coefficients are exactly 4, 2 and 3. The first row gives 4 - 2 - 3 = -1. No step needs
    // rounding, which is why the checks below can compare with exact zeros.
    const TMatrix x = MakeDesign({{1, -1, -1}, {1, 1, -1}, {1, -1, 1}, {1, 1, 1}});
    std::unique_ptr<TRegression> reg = TRegression::CreateCustomRegression(x, MakeVector({-1, 3, 5, 9}), true);
    TRegression_ResidualStats* rs = reg->ResidualStatistic();
    ASSERT_NE(rs, nullptr);
    for (Eigen::Index i = 1; i <= 4; ++i)
        EXPECT_EQ(rs->Residuals()(i), 0.0) << i;
    EXPECT_EQ(rs->R_Squared(), 1.0);
    EXPECT_EQ(rs->StdDev(), 0.0);
    // With zero mean and zero standard deviation the t value is 0 / 0. The test of the mean must
    // answer false on that NaN, and without any spread there is no class width, so no chi-square
    // object is made.
    EXPECT_TRUE(std::isnan(rs->CalcTTestValue(0.0)));
    EXPECT_FALSE(rs->TestMeanZero(0.05));
    EXPECT_EQ(rs->CreateChiSquareStats(5), nullptr);
    ASSERT_NE(reg->AnovaTable(), nullptr);
    // One error degree is left but its sum of squares is 0, so the ratio is infinite and the tail
    // beyond it is 0. The table exists all the same, although the parameter table does not.
    EXPECT_EQ(reg->AnovaTable()->FStatistic(), kInf);
    EXPECT_EQ(reg->AnovaTable()->PValue(), 0.0);
}

// The threshold separates an exactly collinear design from barely regular ones; a time column
// in days far from 0 is regular.
TEST(RegressionTest, NearSingularThresholdSeparatesCollinearFromBarelyRegular)
{
    // The third column is 2 * x1 + 3 plus delta times a pattern of -1, 0, 1. The part that the
    // constant and x1 cannot explain therefore shrinks in proportion to delta, and delta = 0 makes
    // the columns dependent.
    const auto design = [](double delta) {
        std::vector<std::vector<double>> rows;
        for (int i = 0; i < 12; ++i) {
            const double x1 = 0.37 * i + std::sin(i);
            const double wobble = (i % 3) - 1.0;
            rows.push_back({1.0, x1, 2.0 * x1 + 3.0 + delta * wobble});
        }
        return MakeDesign(rows);
    };
    TVector y(Eigen::Index(12));
    for (Eigen::Index i = 1; i <= 12; ++i)
        y(i) = 1.5 + 0.3 * double(i) + std::cos(double(i));

    // The tolerance applies to regular designs only, so its 0 in the near-singular rows is never
    // read. It widens from 1e-12 to 1e-3 as delta falls.
    const struct {
        double delta;
        bool nearSingular;
        double tolerance;
    } cases[] = {
        // The smallest scaled pivot is about 1.1e-6 delta²: 2.8e-13 and 4.4e-12 bracket the threshold.
        {0.0, true, 0},      {1e-9, true, 0},      {5e-6, true, 0},
        {2e-5, false, 1e-3}, {1e-3, false, 1e-7}, {1.0, false, 1e-12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delta);
        const TMatrix x = design(c.delta);
        std::unique_ptr<TRegression> reg = TRegression::CreateCustomRegression(x, y, true);
        EXPECT_EQ(reg->NearSingular(), c.nearSingular);
        if (!reg->NearSingular()) {
            // Predictions are compared instead of coefficients, because nearly dependent columns
            // let the coefficients shift against each other while the fitted values hardly move.
            const Eigen::VectorXd b = ReferenceSolution(x, y);
            const Eigen::VectorXd yHat = x.Data() * b;
            // The normal equations lose digits as the design nears the threshold.
            EXPECT_TRUE(reg->Prediction().Data().isApprox(yHat, c.tolerance));
        }
    }

    // Constant and a time in days around 45000 over one day (minute steps).
    std::vector<std::vector<double>> rows;
    TVector level(Eigen::Index(40));
    for (int i = 0; i < 40; ++i) {
        // The time runs from 45000.25 to 45001.225, so it varies by less than one part in 40000
        // and looks almost like a multiple of the constant column. A singularity test that ignored
        // this would reject a perfectly usable trend.
        const double t = 45000.25 + i / 40.0;
        rows.push_back({1.0, t});
        level(i + 1) = 12.0 + 0.8 * (t - 45000.0) + 0.01 * std::sin(i);
    }
    const TMatrix timeDesign = MakeDesign(rows);
    std::unique_ptr<TRegression> reg = TRegression::CreateCustomRegression(timeDesign, level, true);
    ASSERT_FALSE(reg->NearSingular());
    EXPECT_NEAR(reg->Coefficients()(2), ReferenceSolution(timeDesign, level)(1), 1e-3);
}

// The regression of y on the design, for residuals placed where the classes need them.
std::unique_ptr<TRegression> FitOf(const TMatrix& x, const std::vector<double>& y)
{
    return TRegression::CreateCustomRegression(x, MakeVector(y), true);
}

TEST(ChiSquareTest, ResidualsOnLimitsAndOutsideBothEnds)
{
    // The limits are the extreme residuals times 1.001. That widens the range when they have
    // opposite signs, but shifts it when they share one. In the second case the residuals are
    // 1000, 1000, 1002, 1002 and the limits 1001 and 1003.002, so the class width is 0.667. 1000
    // lies 1.5 widths too low and must go to the first class; 1002 lies 1.5 widths up, in the
    // second. The third case mirrors this at the upper end.
    const struct {
        const char* name;
        TMatrix x;
        std::vector<double> y;
        std::int32_t classes;
        std::vector<std::int32_t> observed;
    } cases[] = {
        // Symmetric residuals: BinsMin = -BinsMax, the second class starts at 0 exactly.
        {"on the last class limit", MakeDesign({{1}, {1}, {1}}), {-1000, 0, 1000}, 2, {1, 2}},
        // All residuals positive (no constant): 1000 lies more than a class below BinsMin.
        {"below BinsMin", MakeDesign({{1}, {-1}, {1}, {-1}}), {1001, 999, 1003, 1001}, 3, {2, 2, 0}},
        // All residuals negative: -1000 lies more than a class above BinsMax.
        {"above BinsMax", MakeDesign({{1}, {-1}, {1}, {-1}}), {-999, -1001, -1001, -1003}, 3, {0, 2, 2}},
    };
    // In the first case the limits are -1001 and 1001 with a width of 1001, so residual 0 sits
    // exactly on the inner limit. It counts in the upper class, which gives 1 and 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TRegression> reg = FitOf(c.x, c.y);
        TRegression_ResidualStats* rs = reg->ResidualStatistic();
        ASSERT_NE(rs, nullptr);
        std::unique_ptr<TRegression_ClassifiedChiSquareStats> cs = rs->CreateChiSquareStats(c.classes);
        ASSERT_NE(cs, nullptr);
        EXPECT_EQ(&cs->OwningResidualStats(), rs);
        EXPECT_EQ(cs->BinsMin(), rs->Min() * 1.001);
        EXPECT_EQ(cs->BinsMax(), rs->Max() * 1.001);
        ASSERT_EQ(cs->ErrorBins().Count(), c.classes);
        for (std::int32_t j = 1; j <= c.classes; ++j)
            EXPECT_EQ(cs->ErrorBins()(j), c.observed[size_t(j - 1)]) << j;
    }
}

TEST(ChiSquareTest, ExpectedCountsClassRecordsAndCriticalValue)
{
    const WellConditioned data;
    std::unique_ptr<TRegression> reg = TRegression::CreateCustomRegression(data.X, data.y, true);
    TRegression_ResidualStats* rs = reg->ResidualStatistic();
    ASSERT_NE(rs, nullptr);
    // A class count of zero or less gives null, so callers have to check the pointer before using
    // it.
    EXPECT_EQ(rs->CreateChiSquareStats(0), nullptr);
    EXPECT_EQ(rs->CreateChiSquareStats(-2), nullptr);

    std::unique_ptr<TRegression_ClassifiedChiSquareStats> cs = rs->CreateChiSquareStats(4);
    ASSERT_NE(cs, nullptr);
    // A new object on every request.
    std::unique_ptr<TRegression_ClassifiedChiSquareStats> again = rs->CreateChiSquareStats(4);
    EXPECT_NE(cs.get(), again.get());

    const double w = (rs->Max() - rs->Min()) * 1.001 / 4.0;
    EXPECT_NEAR(cs->BinWidth(), w, 1e-12);
    const boost::math::normal phi(rs->Mean(), rs->StdDev());
    const double lo = cs->BinsMin();
    // The first and last classes take in the open tails of the normal distribution, so the four
    // expected counts add up to all 10 observations although the limits are finite.
    const double expected[] = {boost::math::cdf(phi, lo + w) * 10.0,
                               (boost::math::cdf(phi, lo + 2 * w) - boost::math::cdf(phi, lo + w)) * 10.0,
                               (boost::math::cdf(phi, lo + 3 * w) - boost::math::cdf(phi, lo + 2 * w)) * 10.0,
                               boost::math::cdf(boost::math::complement(phi, lo + 3 * w)) * 10.0};
    double chiSquare = 0.0;
    std::int32_t observedTotal = 0;
    for (std::int32_t j = 1; j <= 4; ++j) {
        EXPECT_NEAR(cs->DistriBins()(j), expected[j - 1], 1e-9) << j;
        const double d = expected[j - 1] - cs->ErrorBins()(j);
        chiSquare += d * d / expected[j - 1];
        observedTotal += cs->ErrorBins()(j);
    }
    EXPECT_EQ(observedTotal, 10);
    EXPECT_NEAR(cs->ChiSquare(), chiSquare, 1e-9);

    // Class numbers start at 1, so record 2 runs from one to two widths above BinsMin.
    const TBinRecord second = cs->BinRecords(2);
    EXPECT_NEAR(second.Left, lo + w, 1e-12);
    EXPECT_NEAR(second.Right, lo + 2 * w, 1e-12);
    EXPECT_NEAR(second.Center, lo + 1.5 * w, 1e-12);
    // n - 1 = 9 degrees of freedom, not the class count.
    EXPECT_NEAR(cs->CalcCriticalChiSquare(0.05), 16.918977605, 1e-7);

    // One class holds every observation.
    std::unique_ptr<TRegression_ClassifiedChiSquareStats> single = rs->CreateChiSquareStats(1);
    ASSERT_NE(single, nullptr);
    // A single class owns both open tails and so has probability 1. Expected and observed counts
    // are then both exactly 10 and the statistic is 0.
    EXPECT_EQ(single->DistriBins()(1), 10.0);
    EXPECT_EQ(single->ErrorBins()(1), 10);
    EXPECT_EQ(single->ChiSquare(), 0.0);
}

TEST(ChiSquareTest, ClassWithoutExpectedCountDoesNotContribute)
{
    // A hundred equal values and one far outlier: the outlier's class lies beyond 8 standard
    // deviations, where the normal distribution function is 1 in double precision.
    std::vector<std::vector<double>> rows(101, std::vector<double>{1.0});
    std::vector<double> y(101, 0.0);
    y[100] = 1000.0;
    // The fit is the mean 9.90, so the residuals are -9.90 a hundred times and 990.1 once, with a
    // standard deviation of about 99.5. Each class is 100.1 wide and the tenth starts near 891,
    // almost 9 standard deviations out.
    std::unique_ptr<TRegression> reg = FitOf(MakeDesign(rows), y);
    TRegression_ResidualStats* rs = reg->ResidualStatistic();
    ASSERT_NE(rs, nullptr);
    std::unique_ptr<TRegression_ClassifiedChiSquareStats> cs = rs->CreateChiSquareStats(10);
    ASSERT_NE(cs, nullptr);
    ASSERT_EQ(cs->DistriBins()(10), 0.0);
    EXPECT_EQ(cs->ErrorBins()(10), 1);
    EXPECT_EQ(cs->ErrorBins()(1), 100);
    double chiSquare = 0.0;
    for (std::int32_t j = 1; j <= 10; ++j) {
        const double expected = cs->DistriBins()(j);
        // Class 10 has one observation and expected count 0, so its term would be a division by
        // zero and turn the sum infinite. An empty class with a nonzero expected count still
        // counts: its term equals that expected count.
        if (expected != 0.0)
            chiSquare += (expected - cs->ErrorBins()(j)) * (expected - cs->ErrorBins()(j)) / expected;
    }
    EXPECT_TRUE(std::isfinite(cs->ChiSquare()));
    EXPECT_NEAR(cs->ChiSquare(), chiSquare, 1e-9 * chiSquare);
}

// Quantiles against tabulated values, and the edges that give 0.
TEST(DistributionTest, QuantilesAndTheirEdges)
{
    // The arguments are the degrees of freedom first, then the probability. Outside the accepted
    // range the result is 0, even at q = 0 or 1 and for t with fewer than 1 degree. As 0 is also
    // the median of t, a caller cannot recognise a rejected argument from the result.
    const struct {
        const char* name;
        double (*quantile)(double, double);
        double nu;
        double q;
        double expected;
    } cases[] = {
        {"t", StudentTQuantile, 1, 0.975, 12.706204736},
        {"t", StudentTQuantile, 2, 0.975, 4.3026527297},
        {"t", StudentTQuantile, 10, 0.95, 1.8124611228},
        {"t", StudentTQuantile, 30, 0.975, 2.0422724563},
        {"t", StudentTQuantile, 5, 0.025, -2.5705818356},
        {"t q = 0", StudentTQuantile, 5, 0.0, 0.0},
        {"t q = 1", StudentTQuantile, 5, 1.0, 0.0},
        {"t q < 0", StudentTQuantile, 5, -0.5, 0.0},
        {"t nu = 0", StudentTQuantile, 0, 0.975, 0.0},
        {"t nu < 1", StudentTQuantile, 0.5, 0.975, 0.0},
        {"t nu NaN", StudentTQuantile, kNaN, 0.975, 0.0},
        {"t q NaN", StudentTQuantile, 5, kNaN, 0.0},
        {"chi2", ChiSquareQuantile, 1, 0.95, 3.8414588207},
        {"chi2", ChiSquareQuantile, 10, 0.95, 18.307038053},
        {"chi2", ChiSquareQuantile, 5, 0.05, 1.1454762261},
        {"chi2 q = 0", ChiSquareQuantile, 5, 0.0, 0.0},
        {"chi2 q = 1", ChiSquareQuantile, 5, 1.0, 0.0},
        {"chi2 nu = 0", ChiSquareQuantile, 0, 0.95, 0.0},
        {"chi2 nu infinite", ChiSquareQuantile, kInf, 0.95, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " nu=" << c.nu << " q=" << c.q);
        EXPECT_NEAR(c.quantile(c.nu, c.q), c.expected, 1e-8);
    }
    EXPECT_NEAR(NormalQuantile(0.975), 1.9599639845, 1e-9);
    EXPECT_NEAR(NormalQuantile(0.5), 0.0, 1e-15);
    // The normal quantile keeps the same convention: 0 at both ends, where the mathematical limits
    // are infinite, and for NaN.
    EXPECT_EQ(NormalQuantile(0.0), 0.0);
    EXPECT_EQ(NormalQuantile(1.0), 0.0);
    EXPECT_EQ(NormalQuantile(kNaN), 0.0);
}

// Unlike the quantiles, the distribution functions answer NaN for a NaN argument or zero degrees
// of freedom. Infinity is a valid argument and gives 1, and F values at or below 0 give 0.
TEST(DistributionTest, DistributionFunctionsAndTheirEdges)
{
    EXPECT_EQ(NormalCdf(0.0), 0.5);
    EXPECT_NEAR(NormalCdf(1.9599639845), 0.975, 1e-10);
    EXPECT_EQ(NormalCdf(kInf), 1.0);
    EXPECT_TRUE(std::isnan(NormalCdf(kNaN)));
    // With one degree of freedom the function is 1/2 + atan(t) / pi, so t = 1 gives 0.5 + 0.25 =
    // 0.75.
    EXPECT_NEAR(StudentTCdf(1, 1.0), 0.75, 1e-14);
    EXPECT_EQ(StudentTCdf(3, kInf), 1.0);
    EXPECT_TRUE(std::isnan(StudentTCdf(0, 1.0)));
    EXPECT_TRUE(std::isnan(StudentTCdf(3, kNaN)));
    // With 2 numerator degrees the function has a closed form, 1 - (1 + 2x / 10)^-5, which gives
    // 0.95 at this x.
    EXPECT_NEAR(FisherFCdf(2, 10, 4.1028210151), 0.95, 1e-9);
    EXPECT_EQ(FisherFCdf(2, 10, 0.0), 0.0);
    EXPECT_EQ(FisherFCdf(2, 10, -1.0), 0.0);
    EXPECT_EQ(FisherFCdf(2, 10, kInf), 1.0);
    EXPECT_TRUE(std::isnan(FisherFCdf(0, 10, 1.0)));
    EXPECT_TRUE(std::isnan(FisherFCdf(2, 10, kNaN)));
}

TEST(KahanSumTest, KeepsSmallTermsThatPlainSummationLoses)
{
    TKahanSum sum;
    double plain = 0.0;
    sum.Add(1.0);
    plain += 1.0;
    for (int i = 0; i < 1000; ++i) {
        // Doubles just above 1 are about 2.2e-16 apart, so 1e-16 is less than half a step and a
        // plain addition rounds back to 1 every time. The compensated sum has to carry the lost
        // part along until it is large enough to count.
        sum.Add(1e-16);
        plain += 1e-16;
    }
    EXPECT_EQ(plain, 1.0);
    // A thousand terms of 1e-16 add up to 1e-13. The tolerance is smaller than the distance
    // between neighbouring doubles here, so the result must be the very same double as the
    // expected value.
    EXPECT_NEAR(sum.Sum(), 1.0 + 1e-13, 1e-16);
}

} // namespace
} // namespace Ext_Regression_test
