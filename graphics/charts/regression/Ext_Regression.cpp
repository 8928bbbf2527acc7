/*
 * Fits a linear model by ordinary least squares from the normal equations and derives its
 * statistics on demand. CreateCustomRegression solves at once and either marks the object
 * near-singular or fills coefficients and predictions. The four statistics getters build their
 * object on the first call and keep it. Prediction, parameter and variance statistics all start
 * from the residual statistics, so when those are unavailable the others are too. The distribution
 * functions at the top supply critical values and p values, and answer bad input with a fixed
 * value instead of raising.
 */
#include "graphics/charts/regression/Ext_Regression.h"

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace {

// Every Boost error answers with a value (NaN or infinity) instead of raising.
using TRegressionMathPolicy = boost::math::policies::policy<
    boost::math::policies::domain_error<boost::math::policies::ignore_error>,
    boost::math::policies::pole_error<boost::math::policies::ignore_error>,
    boost::math::policies::overflow_error<boost::math::policies::ignore_error>,
    boost::math::policies::underflow_error<boost::math::policies::ignore_error>,
    boost::math::policies::denorm_error<boost::math::policies::ignore_error>,
    boost::math::policies::evaluation_error<boost::math::policies::ignore_error>,
    boost::math::policies::rounding_error<boost::math::policies::ignore_error>,
    boost::math::policies::indeterminate_result_error<boost::math::policies::ignore_error>>;

using TRegressionNormal = boost::math::normal_distribution<double, TRegressionMathPolicy>;
using TRegressionStudentT = boost::math::students_t_distribution<double, TRegressionMathPolicy>;
using TRegressionFisherF = boost::math::fisher_f_distribution<double, TRegressionMathPolicy>;
using TRegressionChiSquared = boost::math::chi_squared_distribution<double, TRegressionMathPolicy>;

// The answer of the distribution functions to invalid input; the quantiles use 0 instead.
constexpr double kRegressionNaN = std::numeric_limits<double>::quiet_NaN();

// Shared check of the t and chi-square quantiles. q must lie strictly between 0 and 1, since the
// quantile at an end of that range is a limit of the distribution and can be infinite.
bool RegressionQuantileArgumentsValid(double nu, double q)
{
    return std::isfinite(nu) && nu >= 1.0 && std::isfinite(q) && q > 0.0 && q < 1.0;
}

bool RegressionCdfDegreesValid(double nu) { return std::isfinite(nu) && nu >= 1.0; }

// A computation that could still fail inside Boost gives the fallback.
template <typename F>
double RegressionGuardedMath(F&& compute, double fallback)
{
    // The distribution object is built inside the callable as well, so a failure in its
    // constructor is caught here too. With errors ignored by the policy, Boost reports a bad
    // result as NaN, which is mapped to the same fallback as an exception; an infinite result
    // passes through.
    try {
        const double value = compute();
        return std::isnan(value) ? fallback : value;
    } catch (const std::exception&) {
        return fallback;
    }
}

// Sum of f(i) for i = 1 ... count, compensated.
template <typename F>
double RegressionKahanSumOf(Eigen::Index count, F&& term)
{
    TKahanSum sum;
    // Runs from 1 because the terms index TVector and its relatives, whose elements start at 1. A
    // count of 0 gives 0.
    for (Eigen::Index i = 1; i <= count; ++i)
        sum.Add(term(i));
    return sum.Sum();
}

// The mean as sum of x(i) / n.
double RegressionMeanOf(const TVector& values)
{
    // Dividing each term, not the finished sum, keeps the running sum in the range of the values
    // themselves. An empty vector gives 0, as no term is ever divided by the zero count.
    const double n = double(values.Count());
    return RegressionKahanSumOf(values.Count(), [&](Eigen::Index i) { return values(i) / n; });
}

} // namespace

// ---- Distributions ----

double NormalCdf(double x)
{
    if (std::isnan(x))
        return kRegressionNaN;
    return RegressionGuardedMath([&] { return boost::math::cdf(TRegressionNormal(), x); }, kRegressionNaN);
}

// For example, q = 0.975 gives about 1.96. A result of 0 is ambiguous: it is the true quantile of
// q = 0.5 and also the answer to an invalid q.
double NormalQuantile(double q)
{
    if (!std::isfinite(q) || q <= 0.0 || q >= 1.0)
        return 0.0;
    return RegressionGuardedMath([&] { return boost::math::quantile(TRegressionNormal(), q); }, 0.0);
}

double StudentTCdf(double nu, double t)
{
    if (!RegressionCdfDegreesValid(nu) || std::isnan(t))
        return kRegressionNaN;
    return RegressionGuardedMath([&] { return boost::math::cdf(TRegressionStudentT(nu), t); }, kRegressionNaN);
}

double StudentTQuantile(double nu, double q)
{
    if (!RegressionQuantileArgumentsValid(nu, q))
        return 0.0;
    return RegressionGuardedMath([&] { return boost::math::quantile(TRegressionStudentT(nu), q); }, 0.0);
}

double FisherFCdf(double nu1, double nu2, double x)
{
    if (!RegressionCdfDegreesValid(nu1) || !RegressionCdfDegreesValid(nu2) || std::isnan(x))
        return kRegressionNaN;
    // Negative infinity ends here as well, so the test for infinity below sees positive infinity
    // only. That case matters: TRegression_ANOVA::FStatistic is infinite for an exact fit, and the
    // 1 returned for it makes the p value 0.
    if (x <= 0.0)
        return 0.0;
    if (std::isinf(x))
        return 1.0;
    return RegressionGuardedMath([&] { return boost::math::cdf(TRegressionFisherF(nu1, nu2), x); }, kRegressionNaN);
}

double ChiSquareQuantile(double nu, double q)
{
    if (!RegressionQuantileArgumentsValid(nu, q))
        return 0.0;
    return RegressionGuardedMath([&] { return boost::math::quantile(TRegressionChiSquared(nu), q); }, 0.0);
}

// ---- TRegression ----

TRegression::TRegression(const TMatrix& designMatrix, bool constantTerm)
    : FDesignMatrix(&designMatrix), FConstantTerm(constantTerm)
{
}

// Defined here, where the statistics classes held by the unique_ptr members are complete; at the
// class definition they are only declared.
TRegression::~TRegression() = default;

std::unique_ptr<TRegression> TRegression::CreateCustomRegression(const TMatrix& DesignMatrix, const TVector& Response,
                                                                 bool ConstantTerm)
{
    // The constructor is private, so std::make_unique cannot be used.
    std::unique_ptr<TRegression> reg(new TRegression(DesignMatrix, ConstantTerm));
    const Eigen::MatrixXd& x = DesignMatrix.Data();
    // The counts are set before any check and are therefore valid even for a near-singular
    // regression, whose response, coefficients and predictions stay empty. Callers must test
    // NearSingular before indexing those.
    reg->FNrOfObservations = std::int32_t(x.rows());
    reg->FNrOfVariables = std::int32_t(x.cols());
    if (x.rows() == 0 || x.cols() == 0 || Response.Count() != x.rows()) {
        reg->FNearSingular = true;
        return reg;
    }

    // X'X scaled to a unit diagonal, so that the rank test does not depend on the units of
    // the columns: S = D^-1/2 M D^-1/2 and M^-1 = D^-1/2 S^-1 D^-1/2.
    const Eigen::MatrixXd m = x.transpose() * x;
    const Eigen::VectorXd diagonal = m.diagonal();
    // A diagonal element is the sum of squares of a column, so 0 means an all-zero column, which
    // could not be scaled. NaN compares false against 0 and is caught by the finiteness test.
    if ((diagonal.array() <= 0.0).any() || !diagonal.allFinite()) {
        reg->FNearSingular = true;
        return reg;
    }
    const Eigen::VectorXd scale = diagonal.cwiseSqrt().cwiseInverse();
    // Each element is divided by the lengths of its two columns. With X'X = [4 2; 2 9] the scale
    // is (1/2, 1/3), and the off-diagonal element becomes 2 / 6 = 0.333 beside a diagonal of 1.
    const Eigen::MatrixXd scaled = scale.asDiagonal() * m * scale.asDiagonal();
    Eigen::FullPivLU<Eigen::MatrixXd> lu(scaled);
    // Must come before isInvertible, which counts the pivots against this threshold.
    lu.setThreshold(kNearSingularThreshold);
    if (!lu.isInvertible()) {
        reg->FNearSingular = true;
        return reg;
    }
    const Eigen::MatrixXd inverse = scale.asDiagonal() * lu.inverse() * scale.asDiagonal();
    // Scaling back can overflow when a column is extremely small, even though the scaled matrix
    // passed the rank test.
    if (!inverse.allFinite()) {
        reg->FNearSingular = true;
        return reg;
    }

    reg->FResponse = Response;
    reg->FSysTTimesSysInv = TMatrix(inverse);
    // b = (X'X)^-1 X'y. The brackets form the vector X'y first, so the inverse is multiplied by a
    // vector and not by the whole of X'. The prediction below needs these coefficients.
    reg->FCoefficients = TVector(Eigen::VectorXd(inverse * (x.transpose() * Response.Data())));
    reg->FPrediction = TVector(Eigen::VectorXd(x * reg->FCoefficients.Data()));
    return reg;
}

TRegression_ResidualStats* TRegression::ResidualStatistic()
{
    // The flag is tested, not the pointer, because nullptr is also a valid final answer. The other
    // three statistics call this getter, so they all share one residual object.
    if (!FResidualTried) {
        FResidualTried = true;
        FResidualStatistic = TRegression_ResidualStats::CreateFromRegression(*this);
    }
    return FResidualStatistic.get();
}

TRegression_PredictionStats* TRegression::PredictionStatistic()
{
    if (!FPredictionTried) {
        FPredictionTried = true;
        FPredictionStatistic = TRegression_PredictionStats::CreateFromRegression(*this);
    }
    return FPredictionStatistic.get();
}

TRegression_ParameterTable* TRegression::ParameterTable()
{
    if (!FParameterTried) {
        FParameterTried = true;
        FParameterTable = TRegression_ParameterTable::CreateFromRegression(*this);
    }
    return FParameterTable.get();
}

TRegression_ANOVA* TRegression::AnovaTable()
{
    if (!FAnovaTried) {
        FAnovaTried = true;
        FAnovaTable = TRegression_ANOVA::CreateFromRegression(*this);
    }
    return FAnovaTable.get();
}

// ---- TRegression_ResidualStats ----

std::unique_ptr<TRegression_ResidualStats> TRegression_ResidualStats::CreateFromRegression(TRegression& reg)
{
    const Eigen::Index n = reg.NrOfObservations();
    const Eigen::Index p = reg.NrOfVariables();
    // Variance divides by n - 1, the estimated variance by n - p.
    if (reg.NearSingular() || n <= 1 || n <= p)
        return nullptr;

    std::unique_ptr<TRegression_ResidualStats> rs(new TRegression_ResidualStats(reg));
    const TVector& y = reg.Response();
    const TVector& yHat = reg.Prediction();

    // Observed minus predicted: a positive residual means that the model lies below the point.
    rs->FResiduals = TVector(Eigen::VectorXd(y.Data() - yHat.Data()));
    const TVector& e = rs->FResiduals;

    // The mean is not assumed to be 0, which least squares ensures only when the columns of the
    // design can form a constant.
    rs->FMean = RegressionMeanOf(e);
    const double mean = rs->FMean;
    rs->FVariance =
        RegressionKahanSumOf(n, [&](Eigen::Index i) { return (e(i) - mean) * (e(i) - mean) / double(n - 1); });
    rs->FStdDev = std::sqrt(rs->FVariance);

    rs->FMin = e.Data().minCoeff();
    rs->FMax = e.Data().maxCoeff();

    rs->FSS_Err = e.Data().dot(e.Data());
    // Divides by the degrees of freedom left after p coefficients: 10 observations and 2 variables
    // leave 8. This is the error variance behind the covariance matrix and the single prediction
    // variances, whereas FVariance describes the spread of the residuals about their own mean.
    rs->FEstimatedVariance = rs->FSS_Err / double(n - p);

    // Covariance of the coefficients, s² (X'X)^-1. Its diagonal holds the squared standard errors
    // that the parameter table reads.
    rs->FCovarMat = TMatrix(Eigen::MatrixXd(reg.SysTTimesSysInv().Data() * rs->FEstimatedVariance));

    const double yMean = RegressionMeanOf(y);
    rs->FSS_total = RegressionKahanSumOf(n, [&](Eigen::Index i) { return (y(i) - yMean) * (y(i) - yMean); });
    rs->FSS_Resid = RegressionKahanSumOf(n, [&](Eigen::Index i) { return (y(i) - yHat(i)) * (y(i) - yHat(i)); });
    rs->FSS_Estim = RegressionKahanSumOf(n, [&](Eigen::Index i) { return (yHat(i) - yMean) * (yHat(i) - yMean); });

    // A constant response leaves R² undefined.
    if (!(rs->FSS_total > 0.0))
        return nullptr;
    // With n = 10, p = 2, a total of 100 and a residual sum of 20, R² is 0.8 and the corrected
    // value is 1 - (20 / 8) / (100 / 9) = 0.775. The correction charges each further variable for
    // its degree of freedom.
    rs->FR_Squared = 1.0 - rs->FSS_Resid / rs->FSS_total;
    rs->FCorrected_R_Squared = 1.0 - (rs->FSS_Resid / double(n - p)) / (rs->FSS_total / double(n - 1));
    return rs;
}

double TRegression_ResidualStats::CalcCriticalTOneSided(double confidenceLevel) const
{
    return StudentTQuantile(double(FResiduals.Count() - 1), 1.0 - confidenceLevel);
}

double TRegression_ResidualStats::CalcCriticalTTwoSided(double confidenceLevel) const
{
    // A significance level of 0.05 is split over both tails, which gives the quantile at 0.975;
    // the one-sided variant takes it at 0.95.
    return StudentTQuantile(double(FResiduals.Count() - 1), 1.0 - confidenceLevel / 2.0);
}

double TRegression_ResidualStats::CalcTTestValue(double assumedMean) const
{
    if (!(FStdDev > 0.0))
        return kRegressionNaN;
    // For example, 25 residuals with mean 0.2 and standard deviation 1 give 5 * 0.2 / 1 = 1
    // against an assumed mean of 0.
    return std::sqrt(double(FResiduals.Count())) * (FMean - assumedMean) / FStdDev;
}

bool TRegression_ResidualStats::TestMeanZero(double confidenceLevel) const
{
    // A NaN t value (no spread) compares false: no difference shown.
    return std::fabs(CalcTTestValue(0.0)) > CalcCriticalTTwoSided(confidenceLevel);
}

std::unique_ptr<TRegression_ClassifiedChiSquareStats>
TRegression_ResidualStats::CreateChiSquareStats(std::int32_t ABinNum) const
{
    return TRegression_ClassifiedChiSquareStats::CreateFromResidualStats(*this, ABinNum);
}

// ---- TRegression_ClassifiedChiSquareStats ----

std::unique_ptr<TRegression_ClassifiedChiSquareStats>
TRegression_ClassifiedChiSquareStats::CreateFromResidualStats(const TRegression_ResidualStats& rs,
                                                              std::int32_t BinCount)
{
    const Eigen::Index n = rs.Residuals().Count();
    const double sigma = rs.StdDev();
    if (BinCount < 1 || n == 0 || !(sigma > 0.0) || !std::isfinite(sigma))
        return nullptr;

    // The result keeps a pointer to the residual statistics, which belong to the regression, so it
    // must not be used after the regression is gone.
    std::unique_ptr<TRegression_ClassifiedChiSquareStats> cs(new TRegression_ClassifiedChiSquareStats(rs));
    const std::int32_t k = BinCount;
    cs->FBinCount = k;
    // For residuals from -2 to 2 and four classes, the limits become -2.002 and 2.002 and the
    // width 1.001. The widening keeps the largest residual from landing exactly on the upper
    // limit.
    cs->FBinsMin = rs.Min() * 1.001;
    cs->FBinsMax = rs.Max() * 1.001;
    cs->FBinWidth = (cs->FBinsMax - cs->FBinsMin) / double(k);
    const double w = cs->FBinWidth;
    const double binsMin = cs->FBinsMin;
    const double mu = rs.Mean();
    if (!(std::fabs(w) > 0.0) || !std::isfinite(w))
        return nullptr;

    // Expected counts; the first and last classes are open. A single class holds everything.
    cs->FDistriBins.Resize(k);
    const double count = double(n);
    const auto phiAt = [&](double limit) { return NormalCdf((limit - mu) / sigma); };
    if (k == 1) {
        cs->FDistriBins(1) = count;
    } else {
        // Neighbouring terms cancel when the classes are added up, so the expected counts sum to n
        // apart from rounding. With two classes the loop does not run.
        cs->FDistriBins(1) = phiAt(binsMin + w) * count;
        for (std::int32_t j = 2; j <= k - 1; ++j)
            cs->FDistriBins(j) = (phiAt(binsMin + j * w) - phiAt(binsMin + (j - 1) * w)) * count;
        cs->FDistriBins(k) = (1.0 - phiAt(binsMin + (k - 1) * w)) * count;
    }

    // Observed counts; residuals outside the classes go to the first or last one.
    cs->FErrorBins.Resize(k);
    const TVector& e = rs.Residuals();
    for (Eigen::Index i = 1; i <= n; ++i) {
        // With lower limit -2.002 and width 1.001, a residual of 0.5 gives trunc(2.4995) + 1 =
        // class 3. The position is clamped while still a double, so the conversion to an integer
        // cannot overflow.
        const double position = std::trunc((e(i) - binsMin) / w) + 1.0;
        const std::int32_t j = position < 1.0 ? 1 : (position > double(k) ? k : std::int32_t(position));
        cs->FErrorBins(j) += 1;
    }

    TKahanSum chiSquare;
    for (std::int32_t j = 1; j <= k; ++j) {
        const double expected = cs->FDistriBins(j);
        // Far out in the tail an expected count can round to exactly 0; such a class is left out,
        // since its term would divide by 0.
        if (expected != 0.0) {
            const double difference = expected - double(cs->FErrorBins(j));
            chiSquare.Add(difference * difference / expected);
        }
    }
    cs->FChiSquare = chiSquare.Sum();
    return cs;
}

// Index runs from 1 and is not checked. With lower limit -2.002 and width 1.001, class 3 runs from
// 0 to 1.001 with centre 0.5005.
TBinRecord TRegression_ClassifiedChiSquareStats::BinRecords(std::int32_t Index) const
{
    TBinRecord bin;
    bin.Left = FBinsMin + (Index - 1) * FBinWidth;
    bin.Right = FBinsMin + Index * FBinWidth;
    bin.Center = FBinsMin + (Index - 0.5) * FBinWidth;
    return bin;
}

double TRegression_ClassifiedChiSquareStats::CalcCriticalChiSquare(double confidenceLevel) const
{
    return ChiSquareQuantile(double(FOwningResidualStats->OwningRegression().NrOfObservations() - 1),
                             1.0 - confidenceLevel);
}

// ---- TRegression_PredictionStats ----

std::unique_ptr<TRegression_PredictionStats> TRegression_PredictionStats::CreateFromRegression(TRegression& reg)
{
    const TRegression_ResidualStats* rs = reg.ResidualStatistic();
    if (!rs)
        return nullptr;
    std::unique_ptr<TRegression_PredictionStats> ps(new TRegression_PredictionStats(reg));
    // The design matrix is read again here, possibly long after the fit, through the reference the
    // regression holds.
    const Eigen::MatrixXd& x = reg.DesignMatrix().Data();
    const Eigen::MatrixXd& covar = rs->CovarMat().Data();
    const Eigen::Index n = x.rows();
    ps->FMeanPredictionVariances.Resize(n);
    ps->FMeanPredictionErrors.Resize(n);
    ps->FSinglePredictionVariances.Resize(n);
    ps->FSinglePredictionErrors.Resize(n);
    // x_i' C x_i of every row at once.
    const Eigen::VectorXd meanVariances = (x * covar).cwiseProduct(x).rowwise().sum();
    for (Eigen::Index i = 1; i <= n; ++i) {
        const double meanVariance = meanVariances(i - 1);
        ps->FMeanPredictionVariances(i) = meanVariance;
        // Rounding can leave a variance that should be 0 slightly negative; the clamp keeps the
        // root from becoming NaN. The stored variance itself is not clamped.
        ps->FMeanPredictionErrors(i) = std::sqrt(std::max(meanVariance, 0.0));
        // A single new observation scatters around the mean prediction, so the error variance is
        // added and this band is the wider one.
        ps->FSinglePredictionVariances(i) = meanVariance + rs->EstimatedVariance();
        ps->FSinglePredictionErrors(i) = std::sqrt(std::max(ps->FSinglePredictionVariances(i), 0.0));
    }
    return ps;
}

double TRegression_PredictionStats::BandQuantile(double confidenceLevel) const
{
    const TRegression& reg = *FOwningRegression;
    // Here the argument is a confidence level, unlike the significance levels of the residual
    // tests: 0.95 gives the two-sided quantile at 0.975.
    return StudentTQuantile(double(reg.NrOfObservations() - reg.NrOfVariables()), (confidenceLevel + 1.0) / 2.0);
}

void TRegression_PredictionStats::CalcMeanPredictionConfidenceBand(TVector& bands, double confidenceLevel) const
{
    const double t = BandQuantile(confidenceLevel);
    bands = TVector(Eigen::VectorXd(FMeanPredictionErrors.Data() * t));
}

void TRegression_PredictionStats::CalcSinglePredictionConfidenceBand(TVector& bands, double confidenceLevel) const
{
    const double t = BandQuantile(confidenceLevel);
    bands = TVector(Eigen::VectorXd(FSinglePredictionErrors.Data() * t));
}

// ---- TRegression_ParameterTable ----

std::unique_ptr<TRegression_ParameterTable> TRegression_ParameterTable::CreateFromRegression(TRegression& reg)
{
    const TRegression_ResidualStats* rs = reg.ResidualStatistic();
    if (!rs)
        return nullptr;
    const Eigen::Index p = reg.NrOfVariables();
    const double dofErrors = double(reg.NrOfObservations() - p);
    std::unique_ptr<TRegression_ParameterTable> pt(new TRegression_ParameterTable(reg));
    pt->FEstimates = reg.Coefficients();
    pt->FStandardErrors.Resize(p);
    pt->FTStatistics.Resize(p);
    pt->FPValues.Resize(p);
    for (Eigen::Index j = 1; j <= p; ++j) {
        const double standardError = std::sqrt(rs->CovarMat()(j, j));
        // An exact fit has no standard errors, and its t statistics are undefined.
        if (!(standardError > 0.0) || !std::isfinite(standardError))
            return nullptr;
        pt->FStandardErrors(j) = standardError;
        // Tests the hypothesis that the coefficient is 0.
        pt->FTStatistics(j) = reg.Coefficients()(j) / standardError;
        // Two-sided p value: a distribution value of 0.975 at |t| gives 2 * 0.025 = 0.05.
        pt->FPValues(j) = 2.0 * (1.0 - StudentTCdf(dofErrors, std::fabs(pt->FTStatistics(j))));
    }
    return pt;
}

// ---- TRegression_ANOVA ----

std::unique_ptr<TRegression_ANOVA> TRegression_ANOVA::CreateFromRegression(TRegression& reg)
{
    const TRegression_ResidualStats* rs = reg.ResidualStatistic();
    // The model's mean square divides by p - 1.
    if (!rs || reg.NrOfVariables() < 2)
        return nullptr;
    std::unique_ptr<TRegression_ANOVA> anova(new TRegression_ANOVA(reg));
    // With a constant in the design, the model and error sums add up to the total, apart from
    // rounding.
    anova->FSumOfSquare_Model = rs->SS_Estim();
    anova->FSumOfSquare_Errors = rs->SS_Resid();
    anova->FSumOfSquare_Total = rs->SS_total();
    // These assume a constant column in the design, whatever ConstantTerm says.
    anova->FDOF_Model = reg.NrOfVariables() - 1;
    // With 10 observations and 3 variables the degrees of freedom are 2 for the model, 7 for the
    // errors and 9 in total.
    anova->FDOF_Errors = reg.NrOfObservations() - reg.NrOfVariables();
    anova->FDOF_Total = reg.NrOfObservations() - 1;
    return anova;
}

double TRegression_ANOVA::FStatistic() const
{
    const double errors = MeanSquare_Errors();
    // Written as a negated comparison so that a NaN mean square also takes this branch.
    if (!(errors > 0.0))
        return std::numeric_limits<double>::infinity();
    return MeanSquare_Model() / errors;
}

double TRegression_ANOVA::PValue() const
{
    // Upper tail only, since a useful model makes F large: a distribution value of 0.99 gives a p
    // value of 0.01.
    return 1.0 - FisherFCdf(double(FDOF_Model), double(FDOF_Errors), FStatistic());
}
