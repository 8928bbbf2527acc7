// The regression engines against raw Eigen, timed in the same iteration (thread processor time):
// - a regression over 10,000 observations and 4 variables (constant, time, two sources) with
//   residual statistics, prediction statistics and both confidence bands, against the same
//   normal-equation solve, residuals and loop of prediction variances and bands written directly
//   in Eigen; counter "vs_raw_eigen", target at most 2;
// - a parabola through 10,000 table points with CalcFitResultTable, against the Householder QR
//   solve of the same points held as arrays; counter "vs_raw_qr", target at most 3.
#include "bench/support/BenchClock.h"
#include "bench/support/BenchSmoke.h"
#include "core/util/NumberUtils.h"
#include "graphics/charts/regression/Ext_CurveFit.h"
#include "graphics/charts/regression/Ext_Regression.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

#include <benchmark/benchmark.h>

#include <boost/math/distributions/students_t.hpp>

#include <cmath>
#include <random>
#include <vector>

namespace Ext_Regression_bench {
namespace {

// The first value is the full size, the second the small one of a smoke run. The targets named
// above refer to the full size.
const Eigen::Index kObservations = BenchSize<Eigen::Index>(10000, 500);
const int kPoints = BenchSize(10000, 500);

// The input of the regression: a row of X per observation with the constant as a column of its
// own, and the observed value in the same row of y.
struct TDesign {
    TMatrix X;
    TVector y;
};

// Built on the first call and shared afterwards. The fixed seed makes repeated runs of one build
// work on the same data. The benchmark calls it before its loop, so the construction is not timed.
const TDesign& Design()
{
    static const TDesign design = [] {
        std::mt19937_64 random(20261218);
        std::normal_distribution<double> noise(0.0, 0.3);
        TDesign d{TMatrix(kObservations, 4), TVector(kObservations)};
        // TMatrix and TVector count from 1, whereas the Eigen objects behind Data() count from 0.
        // With i = 97 the time is 96 / 96 = 1, one day after the first row.
        for (Eigen::Index i = 1; i <= kObservations; ++i) {
            const double time = double(i - 1) / 96.0;   // quarter-hour steps in days
            const double rain = std::sin(time / 7.0) + noise(random);
            const double river = 2.0 + std::cos(time / 30.0) + noise(random);
            d.X(i, 1) = 1.0;
            d.X(i, 2) = time;
            d.X(i, 3) = rain;
            d.X(i, 4) = river;
            // The fit should come close to the coefficients 4, 0.01, 0.6 and -0.4, with a residual
            // variance near 0.3 * 0.3 = 0.09.
            d.y(i) = 4.0 + 0.01 * time + 0.6 * rain - 0.4 * river + noise(random);
        }
        return d;
    }();
    return design;
}

// Engine and baseline take turns within each iteration and their times are summed separately, so a
// slow spell of the machine tends to hit both and disturbs the ratio less.
void BM_RegressionWithStatistics(benchmark::State& state)
{
    const TDesign& d = Design();
    const Eigen::MatrixXd& x = d.X.Data();
    const Eigen::VectorXd& y = d.y.Data();
    double engine = 0.0;
    double baseline = 0.0;
    for (auto _ : state) {
        const auto t0 = TBenchThreadClock::now();
        {
            // The regression is destroyed at the end of this block, before the clock is read, so
            // its clean-up counts as engine time.
            std::unique_ptr<TRegression> reg = TRegression::CreateCustomRegression(d.X, d.y, true);
            TRegression_ResidualStats* rs = reg->ResidualStatistic();
            TRegression_PredictionStats* ps = reg->PredictionStatistic();
            TVector mean;
            TVector single;
            ps->CalcMeanPredictionConfidenceBand(mean, 0.95);
            ps->CalcSinglePredictionConfidenceBand(single, 0.95);
            benchmark::DoNotOptimize(rs->R_Squared());
            // Uses the first and the last band value, as the baseline does with its indices 0 and
            // n - 1, so that the compiler cannot drop the work.
            benchmark::DoNotOptimize(mean(1) + single(kObservations));
        }
        engine += BenchSecondsSince(t0);

        const auto t1 = TBenchThreadClock::now();
        {
            const Eigen::Index n = x.rows();
            const Eigen::Index p = x.cols();
            // The inverse is formed explicitly because the covariance below needs it as well as
            // the coefficients.
            const Eigen::MatrixXd inverse = Eigen::MatrixXd(x.transpose() * x).fullPivLu().inverse();
            const Eigen::VectorXd b = inverse * (x.transpose() * y);
            const Eigen::VectorXd yHat = x * b;
            const Eigen::VectorXd e = y - yHat;
            // Divides by the degrees of freedom: 10,000 observations less 4 coefficients leave
            // 9,996.
            const double sigma2 = e.squaredNorm() / double(n - p);
            const Eigen::MatrixXd covar = inverse * sigma2;
            // Multiplying by x element by element and summing each row yields just the diagonal of
            // x * covar * x'. The full product would be a matrix of 10,000 x 10,000 values.
            const Eigen::VectorXd variances = (x * covar).cwiseProduct(x).rowwise().sum();
            // A two-sided band of 95 % leaves 2.5 % in each tail, hence the quantile at 0.975,
            // which matches the 0.95 passed to the engine.
            const double t = boost::math::quantile(boost::math::students_t(double(n - p)), 0.975);
            const Eigen::VectorXd mean = variances.cwiseSqrt() * t;
            // A single observation scatters around the mean by sigma2, so its band is wider than
            // that of the mean.
            const Eigen::VectorXd single = (variances.array() + sigma2).sqrt().matrix() * t;
            benchmark::DoNotOptimize(mean(0) + single(n - 1));
        }
        baseline += BenchSecondsSince(t1);
    }
    // A ratio of the summed times, so longer iterations weigh more than in an average of single
    // ratios.
    state.counters["vs_raw_eigen"] = engine / baseline;
    state.SetItemsProcessed(state.iterations() * kObservations);
}
BENCHMARK(BM_RegressionWithStatistics)->Unit(benchmark::kMillisecond);

struct TPoints {
    std::vector<double> x;
    std::vector<double> y;
};

// Built once from a fixed seed, like Design. The parabola is defined over u, the days since the
// first point, and peaks at u = 250 with 3 + 50 - 25 = 28 before noise.
const TPoints& Points()
{
    static const TPoints points = [] {
        std::mt19937_64 random(20261219);
        std::normal_distribution<double> noise(0.0, 0.5);
        TPoints p;
        for (int i = 0; i < kPoints; ++i) {
            const double x = 45000.0 + double(i) / 24.0;   // hourly time stamps in days
            const double u = x - 45000.0;
            p.x.push_back(x);
            p.y.push_back(3.0 + 0.2 * u - 0.0004 * u * u + noise(random));
        }
        return p;
    }();
    return points;
}

// The table stores its values as text, so the engine starts from rounded numbers: 8 decimals keep
// a time stamp within a millisecond. Fields 0 and 1 are the columns the calculator is later given
// as x and y.
TKOwned<TKClass_Table> PointTable()
{
    const TPoints& p = Points();
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    for (size_t i = 0; i < p.x.size(); ++i) {
        TKClass_Record* record = table->AppendRecord();
        record->SetValue(0, FloatToStrFixedDot(p.x[i], 8));
        record->SetValue(1, FloatToStrFixedDot(p.y[i], 6));
    }
    return table;
}

// Both tables are made before the loop and reused, while the calculator is new in each iteration,
// so every pass fits afresh. Reading the table's values counts as engine time.
void BM_ParabolaFitResultTable(benchmark::State& state)
{
    TKOwned<TKClass_Table> input = PointTable();
    TKOwned<TKClass_Table> curve = TK_Kolvex::CreateRoot<TKClass_Table>();
    const TPoints& p = Points();
    double engine = 0.0;
    double baseline = 0.0;
    for (auto _ : state) {
        const auto t0 = TBenchThreadClock::now();
        {
            TCurveFitCalculator calculator(input.get(), 0, 1);
            calculator.CalcFit_Parabol();
            // Needs the fit from the line before, whose curve it writes into the table.
            calculator.CalcFitResultTable(*curve);
            benchmark::DoNotOptimize(calculator.ResultCoeff(2));
        }
        engine += BenchSecondsSince(t0);

        const auto t1 = TBenchThreadClock::now();
        {
            const Eigen::Index n = Eigen::Index(p.x.size());
            Eigen::MatrixXd a(n, 3);
            // A view of the vector's memory without a copy; only the columns of a are filled from
            // it.
            const Eigen::Map<const Eigen::VectorXd> x(p.x.data(), n);
            a.col(0).setOnes();
            a.col(1) = x;
            a.col(2) = x.cwiseProduct(x);
            // With x near 45,000 the columns range from 1 to about 2,000,000,000. QR works on the
            // matrix itself and avoids the normal equations, which would square its condition
            // number.
            const Eigen::VectorXd k =
                a.colPivHouseholderQr().solve(Eigen::Map<const Eigen::VectorXd>(p.y.data(), n));
            benchmark::DoNotOptimize(k(2));
        }
        baseline += BenchSecondsSince(t1);
    }
    state.counters["vs_raw_qr"] = engine / baseline;
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_ParabolaFitResultTable)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Ext_Regression_bench
