/*
 * Fits a curve to the x/y points of a table and supplies its coefficients, quality, curve points,
 * confidence bands and texts. TCurveFit holds the points and does the mathematics: it builds a
 * least-squares problem, solves it by QR and reports a refusal as a text. TCurveFitCalculator
 * feeds it from the input table when a fit starts on an empty point store, then keeps the result
 * in its fields. The curve table, the bands and the formula text read those fields, so a CalcFit
 * method has to run before them. Polynomials are fitted in a centred, scaled x and expanded to
 * plain powers of x for the coefficients shown.
 */
#include "graphics/charts/regression/Ext_CurveFit.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/FloatText.h"
#include "core/util/NumberUtils.h"
#include "graphics/charts/regression/Ext_Regression.h"
#include "graphics/charts/regression/TK_RegressionVisualResults.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Stands for a fit quality not yet calculated and for the curve value of a fit kind that
// ModelValue does not handle.
constexpr double kCurveFitNaN = std::numeric_limits<double>::quiet_NaN();
constexpr quint16 kCurveFitMsgCorrCoeff = 8467;
constexpr quint16 kCurveFitMsgFValue = 8545;

// Each value is divided by n before it is summed, so the sum stays in the range of the data and
// cannot overflow on large values. An empty list never enters the loop, so nothing is divided by
// zero.
double CurveFitMean(const std::vector<double>& values)
{
    const double n = double(values.size());
    TKahanSum sum;
    for (const double v : values)
        sum.Add(v / n);
    return sum.Sum();
}

// Magnitude with its sign text before it: " - 2" or " + 2".
QString CurveFitSignedTerm(double k, const QString& suffix)
{
    // NaN compares false and takes the plus sign. The magnitude goes in without its own sign,
    // otherwise a negative term would read " - -2".
    return (k < 0.0 ? QStringLiteral(" - ") : QStringLiteral(" + ")) % FloatToStrShort(std::fabs(k)) % suffix;
}

// Power 0 gives no suffix, so the constant term stands alone; 1 gives "x" and 3 gives "x^3".
QString CurveFitPowerSuffix(qint32 power)
{
    if (power == 0)
        return QString();
    if (power == 1)
        return QStringLiteral("x");
    return QStringLiteral("x^") % QString::number(power);
}

} // namespace

// ---- TCentredPolynomial ----

double TCentredPolynomial::Value(double x) const
{
    // Horner's scheme from the highest coefficient down, in the scaled u. With Centre 10, Scale 5,
    // Coeffs {1, 2, 3} and x = 20, u is 2 and the value runs 3, 8, 17.
    const double u = (x - Centre) / Scale;
    double value = 0.0;
    for (auto it = Coeffs.rbegin(); it != Coeffs.rend(); ++it)
        value = value * u + *it;
    return value;
}

// Expands the polynomial in u to one in x; entry j of the result belongs to x^j, and there are as
// many entries as in Coeffs. Coeffs {3, 2} with Centre 10 and Scale 5 first give {2}, then {3 - 2
// * 10 / 5, 2 / 5} = {-1, 0.4}. For large x the expanded terms can cancel and lose digits, which
// is why ModelValue uses the centred form.
std::vector<double> TCentredPolynomial::PowerCoeffs() const
{
    // Horner in u = x / Scale - Centre / Scale, on coefficient lists in x.
    std::vector<double> k;
    for (auto it = Coeffs.rbegin(); it != Coeffs.rend(); ++it) {
        // One multiplication by u raises the degree by one: the part 1 / Scale moves a coefficient
        // up one power, the part -Centre / Scale leaves it at its own.
        std::vector<double> next(k.size() + 1, 0.0);
        for (size_t m = 0; m < k.size(); ++m) {
            next[m + 1] += k[m] / Scale;
            next[m] -= k[m] * Centre / Scale;
        }
        next[0] += *it;
        k = std::move(next);
    }
    return k;
}

// ---- TCurveFit ----

void TCurveFit::Init()
{
    FX.clear();
    FY.clear();
}

// The two lists grow together; the other methods rely on FX[i] and FY[i] being the same point and
// on equal lengths.
void TCurveFit::EnterStatValue(double x, double y)
{
    FX.push_back(x);
    FY.push_back(y);
}

// Sample standard deviation with the divisor n - 1, hence 0 below two points. For 1, 2, 3 it is
// sqrt(2 / 2) = 1. BandHalfWidth builds the band width on it.
double TCurveFit::StdDevY() const
{
    const size_t n = FY.size();
    if (n < 2)
        return 0.0;
    const double mean = CurveFitMean(FY);
    TKahanSum sum;
    for (const double y : FY)
        sum.Add((y - mean) * (y - mean));
    return std::sqrt(sum.Sum() / double(n - 1));
}

// Pearson's coefficient of the stored points, whatever model was fitted.
double TCurveFit::CorrCoeff() const
{
    const size_t n = FX.size();
    if (n < 2)
        return 0.0;
    const double meanX = CurveFitMean(FX);
    const double meanY = CurveFitMean(FY);
    TKahanSum sxy;
    TKahanSum sxx;
    TKahanSum syy;
    for (size_t i = 0; i < n; ++i) {
        const double dx = FX[i] - meanX;
        const double dy = FY[i] - meanY;
        sxy.Add(dx * dy);
        sxx.Add(dx * dx);
        syy.Add(dy * dy);
    }
    // A constant x or y would divide by zero, so the result is 0. The negated comparison also
    // catches a NaN sum.
    if (!(sxx.Sum() > 0.0) || !(syy.Sum() > 0.0))
        return 0.0;
    return sxy.Sum() / std::sqrt(sxx.Sum() * syy.Sum());
}

// Builds the design matrix for a model that is linear in its coefficients: one row per point, one
// column per basis function. The entries of y must match FX in number and order; the exponential
// fit passes logarithms here instead of FY.
bool TCurveFit::SolveBasis(qint32 columns, const TBasis& basis, const std::vector<double>& y, bool fullRank,
                           std::vector<double>& coeffs) const
{
    const Eigen::Index n = Eigen::Index(FX.size());
    Eigen::MatrixXd a(n, columns);
    for (Eigen::Index i = 0; i < n; ++i) {
        for (qint32 j = 0; j < columns; ++j)
            a(i, j) = basis(FX[size_t(i)], j);
    }
    return SolveDesign(std::move(a), y, fullRank, coeffs);
}

// Solves a * coeffs = y in the least-squares sense and returns false when there is no usable
// solution. The matrix needs one row per entry of y. With fullRank set, columns that depend on
// each other are refused; without it, one of the many equally good solutions is accepted. On a
// non-finite solution coeffs has already been overwritten.
bool TCurveFit::SolveDesign(Eigen::MatrixXd a, const std::vector<double>& y, bool fullRank,
                            std::vector<double>& coeffs) const
{
    const Eigen::Map<const Eigen::VectorXd> b(y.data(), Eigen::Index(y.size()));
    if (!a.allFinite() || !b.allFinite())
        return false;
    // Columns are scaled to length 1 so that the rank decision does not hang on the units of x. A
    // zero column keeps the divisor 1 and stays zero, so it still lowers the rank.
    Eigen::VectorXd norms = a.colwise().norm().transpose();
    for (Eigen::Index j = 0; j < norms.size(); ++j) {
        if (!(norms(j) > 0.0))
            norms(j) = 1.0;
    }
    a = a * norms.cwiseInverse().asDiagonal();
    const Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(std::move(a));
    if (fullRank && qr.rank() < qr.cols())
        return false;
    // The solution belongs to the scaled columns, so dividing by the norms gives the real
    // coefficients: a column of length 100 with solution 50 has the coefficient 0.5.
    const Eigen::VectorXd solution = qr.solve(b).cwiseQuotient(norms);
    coeffs.assign(solution.data(), solution.data() + solution.size());
    return solution.allFinite();
}

// Coefficient of determination, 1 - SSE / SST, measured on the stored y and not on any logarithm
// used inside a fit. 1 is an exact fit, 0 is no better than the mean, and a worse model goes below
// 0.
double TCurveFit::FitQualityOf(const std::function<double(double)>& model) const
{
    const double mean = CurveFitMean(FY);
    TKahanSum sse;
    TKahanSum sst;
    for (size_t i = 0; i < FX.size(); ++i) {
        const double residual = FY[i] - model(FX[i]);
        sse.Add(residual * residual);
        sst.Add((FY[i] - mean) * (FY[i] - mean));
    }
    // With all y equal there is no variation to explain and the quotient is undefined: an exact
    // model then counts as 1, any other as 0.
    if (!(sst.Sum() > 0.0))
        return sse.Sum() == 0.0 ? 1.0 : 0.0;
    return 1.0 - sse.Sum() / sst.Sum();
}

// Fits in u = (x - Centre) / Scale, which lies between -1 and 1, so high powers neither explode
// nor look alike to the solver. For x = 2000, 2010, 2020 the centre is 2010, the scale 10 and u is
// -1, 0, 1. Both outputs are written only on success.
bool TCurveFit::CalcCentredPolyFit(qint32 degree, bool fullRank, TCentredPolynomial& polynomial,
                                   double& fitQuality) const
{
    TCentredPolynomial p;
    p.Centre = CurveFitMean(FX);
    double spread = 0.0;
    for (const double x : FX)
        spread = std::max(spread, std::fabs(x - p.Centre));
    // With a single distinct x the spread is 0; the scale 1 avoids the division by zero and u
    // becomes 0 for these points. The columns above the constant are then zero, which a full-rank
    // fit refuses.
    p.Scale = spread > 0.0 ? spread : 1.0;
    const Eigen::Index n = Eigen::Index(FX.size());
    Eigen::MatrixXd a(n, degree + 1);
    for (Eigen::Index i = 0; i < n; ++i) {
        const double u = (FX[size_t(i)] - p.Centre) / p.Scale;
        double value = 1.0;
        for (qint32 j = 0; j <= degree; ++j) {
            a(i, j) = value;
            value *= u;
        }
    }
    if (!SolveDesign(std::move(a), FY, fullRank, p.Coeffs))
        return false;
    fitQuality = FitQualityOf([&p](double x) { return p.Value(x); });
    polynomial = std::move(p);
    return true;
}

// Like the other Calc...Fit methods, returns an empty text on success and the reason for the
// refusal otherwise. Two points with the same x pass the count but fail the rank check, since no
// single line is determined.
QString TCurveFit::CalcLinearFit(TCentredPolynomial& polynomial, double& fitQuality) const
{
    if (NumData() < 2)
        return QStringLiteral("CalcLinearFit: not enough data points");
    if (!CalcCentredPolyFit(1, true, polynomial, fitQuality))
        return QStringLiteral("CalcLinearFit: cannot fit function");
    return QString();
}

// Needs three different x values: the count is checked here, the difference by the rank check in
// SolveDesign.
QString TCurveFit::CalcParabolFit(TCentredPolynomial& polynomial, double& fitQuality) const
{
    if (NumData() < 3)
        return QStringLiteral("CalcParabolFit: not enough data points");
    if (!CalcCentredPolyFit(2, true, polynomial, fitQuality))
        return QStringLiteral("CalcParabolFit: cannot fit function");
    return QString();
}

// Needs degree + 1 points, so degree 3 needs four. Unlike the line and the parabola it accepts a
// rank-deficient system, so repeated x values do not make it refuse.
QString TCurveFit::CalcPolyFit(qint32 degree, TCentredPolynomial& polynomial, double& fitQuality) const
{
    if (degree < 0 || NumData() < degree + 1)
        return QStringLiteral("CalcPolyFit: not enough data points");
    if (!CalcCentredPolyFit(degree, false, polynomial, fitQuality))
        return QStringLiteral("CalcPolyFit: cannot fit function");
    return QString();
}

// Model y = k0 + k1 / x, linear in both coefficients, so no transform of y is needed. Zeros are
// refused before the basis divides by x.
QString TCurveFit::CalcHyperbolFit(double& k0, double& k1, double& fitQuality) const
{
    if (NumData() < 2)
        return QStringLiteral("CalcHyperbolFit: not enough data points");
    for (const double x : FX) {
        if (x == 0.0)
            return QStringLiteral("CalcHyperbolFit: x values must not be zero");
    }
    std::vector<double> c;
    if (!SolveBasis(2, [](double x, qint32 j) { return j == 0 ? 1.0 : 1.0 / x; }, FY, true, c))
        return QStringLiteral("CalcHyperbolFit: cannot fit function");
    k0 = c[0];
    k1 = c[1];
    fitQuality = FitQualityOf([&](double x) { return k0 + k1 / x; });
    return QString();
}

// Model y = k0 + k1 * ln(x). The negated comparison refuses NaN together with zero and negative x,
// before any logarithm is taken.
QString TCurveFit::CalcLogFit(double& k0, double& k1, double& fitQuality) const
{
    if (NumData() < 3)
        return QStringLiteral("CalcLogFit: not enough data points");
    for (const double x : FX) {
        if (!(x > 0.0))
            return QStringLiteral("CalcLogFit: x values must not be negative or zero");
    }
    std::vector<double> c;
    if (!SolveBasis(2, [](double x, qint32 j) { return j == 0 ? 1.0 : std::log(x); }, FY, true, c))
        return QStringLiteral("CalcLogFit: cannot fit function");
    k0 = c[0];
    k1 = c[1];
    fitQuality = FitQualityOf([&](double x) { return k0 + k1 * std::log(x); });
    return QString();
}

// Model y = k0 * exp(k1 * x), solved as the line ln(y) = ln(k0) + k1 * x, so every y must be above
// 0. The squares are minimal for ln(y), while the quality is measured on y itself.
QString TCurveFit::CalcExponentialFit(double& k0, double& k1, double& fitQuality) const
{
    if (NumData() < 3)
        return QStringLiteral("CalcExponentialFit: not enough data points");
    std::vector<double> logY;
    logY.reserve(FY.size());
    for (const double y : FY) {
        if (!(y > 0.0))
            return QStringLiteral("CalcExponentialFit: cannot fit function");
        logY.push_back(std::log(y));
    }
    std::vector<double> c;
    if (!SolveBasis(2, [](double x, qint32 j) { return j == 0 ? 1.0 : x; }, logY, true, c))
        return QStringLiteral("CalcExponentialFit: cannot fit function");
    // The constant of the line is ln(k0): 0.693 there means k0 = 2. The slope needs no conversion.
    k0 = std::exp(c[0]);
    k1 = c[1];
    fitQuality = FitQualityOf([&](double x) { return k0 * std::exp(k1 * x); });
    return QString();
}

// Analysis of variance of the straight line through the stored points, independent of the fitted
// model. The points (1, 1), (2, 2), (3, 4) give slope 1.5, SST 4.667, SSR 4.5 and SSE 0.167; with
// one residual degree of freedom F is 4.5 / 0.167 = 27. Without points the default TAnova is
// returned.
TCurveFit::TAnova TCurveFit::CalcAnova() const
{
    TAnova anova;
    const qint32 n = NumData();
    if (n < 1)
        return anova;
    anova.dfreg = 1;
    anova.dftotal = n - 1;
    anova.dfres = n - 2;
    const double meanY = CurveFitMean(FY);
    TKahanSum sst;
    for (const double y : FY)
        sst.Add((y - meanY) * (y - meanY));
    anova.SST = sst.Sum();
    // The least-squares line in closed form; one point or one x leaves the mean.
    const double meanX = CurveFitMean(FX);
    TKahanSum sxy;
    TKahanSum sxx;
    for (size_t i = 0; i < FX.size(); ++i) {
        sxy.Add((FX[i] - meanX) * (FY[i] - meanY));
        sxx.Add((FX[i] - meanX) * (FX[i] - meanX));
    }
    const double slope = sxx.Sum() > 0.0 ? sxy.Sum() / sxx.Sum() : 0.0;
    TKahanSum sse;
    TKahanSum ssr;
    for (size_t i = 0; i < FX.size(); ++i) {
        const double fitted = meanY + slope * (FX[i] - meanX);
        sse.Add((FY[i] - fitted) * (FY[i] - fitted));
        ssr.Add((fitted - meanY) * (fitted - meanY));
    }
    anova.SSE = sse.Sum();
    anova.SSR = ssr.Sum();
    anova.MSR = anova.SSR / double(anova.dfreg);
    // Fewer than three points leave no residual degree of freedom; an exact line an infinite F.
    if (anova.dfres > 0) {
        anova.MSE = anova.SSE / double(anova.dfres);
        anova.FStat = anova.MSE > 0.0 ? anova.MSR / anova.MSE : std::numeric_limits<double>::infinity();
    }
    return anova;
}

// ---- TCurveFitCalculator ----

TCurveFitCalculator::TCurveFitCalculator(TKClass_Table* ATable, qint32 AFieldIndexX, qint32 AFieldIndexY)
    : FFitQuality(kCurveFitNaN), FInputTable(ATable), FFieldIdx_X(AFieldIndexX), FFieldIdx_Y(AFieldIndexY)
{
    // The table is not read here; that waits for the first fit, because the kind of fit decides
    // how y is stored.
    FCurveFit.Init();
}

// Common start of the CalcFit methods. The kind must be set before LoadPoints, which chooses the
// transform of y by it. Points are loaded only while the store is empty, so a later fit works on
// the points as first entered. The zeroed coefficients are what remains if the fit is then
// refused.
void TCurveFitCalculator::BeginFit(TRegressionFitting kind, qint32 coeffCount)
{
    FResultCoeffs.clear();
    FCoeffCount = coeffCount;
    FFitType = kind;
    if (FCurveFit.NumData() == 0)
        LoadPoints();
    FResultCoeffs.assign(size_t(coeffCount), 0.0);
}

// Reads the table into the point store and calculates the analysis of variance once for these
// points. The sort is applied to the input table, not to a copy. Without a table the store stays
// empty and the fit that follows refuses for lack of points.
void TCurveFitCalculator::LoadPoints()
{
    FFitError = false;
    FFitErrorMsg.clear();
    if (!FInputTable)
        return;
    // In ascending x: the curve table is drawn in entry order.
    FInputTable->SortByField(FFieldIdx_X, u'N');
    for (qsizetype i = 0; i < FInputTable->GetRecordCount(); ++i) {
        const TKClass_Record* record = FInputTable->GetRecord(i);
        bool xRead = false;
        bool yRead = false;
        const double x = record->GetValueReal(FFieldIdx_X, xRead);
        const double y = record->GetValueReal(FFieldIdx_Y, yRead);
        // A point without both numbers (an empty value) is no point of the curve.
        if (!xRead || !yRead)
            continue;
        // The two transformed kinds become straight lines here: y = ln(k0 + k1 * x) through
        // exp(y), and y = exp(k0 + k1 * x) through ln(y). In the second, points with y at or below
        // 0 have no logarithm and are left out. An exp(y) that overflows, as for y = 800, becomes
        // infinite and makes SolveDesign refuse the fit.
        switch (FFitType) {
        case rf_LogFit2:
            FCurveFit.EnterStatValue(x, std::exp(y));
            break;
        case rf_Exponential2:
            if (y > 0.0)
                FCurveFit.EnterStatValue(x, std::log(y));
            break;
        default:
            FCurveFit.EnterStatValue(x, y);
            break;
        }
    }
    // Calculated from the stored values, so for the transformed kinds these figures describe
    // exp(y) or ln(y).
    const TCurveFit::TAnova anova = FCurveFit.CalcAnova();
    Fdfreg = anova.dfreg;
    Fdfres = anova.dfres;
    Fdftotal = anova.dftotal;
    FSSE = anova.SSE;
    FSSR = anova.SSR;
    FSST = anova.SST;
    FMSE = anova.MSE;
    FMSR = anova.MSR;
    FFStat = anova.FStat;
}

// A refusal is thrown as EKolvexError. The polynomial is reset first, so a refused fit does not
// leave the curve of an earlier one behind. FPolynomial serves ModelValue, while the expanded
// FResultCoeffs serve the formula text.
void TCurveFitCalculator::CalcFit_Linear()
{
    BeginFit(rf_LinearFit, 2);
    FPolynomial = TCentredPolynomial();
    const QString refusal = FCurveFit.CalcLinearFit(FPolynomial, FFitQuality);
    if (!refusal.isEmpty())
        throw EKolvexError::CreateStr(refusal);
    FResultCoeffs = FPolynomial.PowerCoeffs();
}

void TCurveFitCalculator::CalcFit_Parabol()
{
    BeginFit(rf_ParabolFit, 3);
    FPolynomial = TCentredPolynomial();
    const QString refusal = FCurveFit.CalcParabolFit(FPolynomial, FFitQuality);
    if (!refusal.isEmpty())
        throw EKolvexError::CreateStr(refusal);
    FResultCoeffs = FPolynomial.PowerCoeffs();
}

void TCurveFitCalculator::CalcFit_Polynom(quint8 AGrade)
{
    // A grade of 3 has four coefficients, from the constant to x^3.
    BeginFit(rf_PolyFit, qint32(AGrade) + 1);
    FPolynomial = TCentredPolynomial();
    const QString refusal = FCurveFit.CalcPolyFit(AGrade, FPolynomial, FFitQuality);
    if (!refusal.isEmpty())
        throw EKolvexError::CreateStr(refusal);
    FResultCoeffs = FPolynomial.PowerCoeffs();
}

void TCurveFitCalculator::CalcFit_Hyperbol()
{
    BeginFit(rf_HyperbolFit, 2);
    // The fit writes straight into the two entries, which exist only because BeginFit has sized
    // the list.
    const QString refusal = FCurveFit.CalcHyperbolFit(FResultCoeffs[0], FResultCoeffs[1], FFitQuality);
    if (!refusal.isEmpty())
        throw EKolvexError::CreateStr(refusal);
}

// A refusal is not thrown here but kept in FFitError and FFitErrorMsg, and Text_Formula then shows
// it in place of the formula. Working on local values leaves the coefficients at zero and the
// quality as it was.
void TCurveFitCalculator::CalcFit_Log()
{
    BeginFit(rf_LogFit, 2);
    double k0 = 0.0;
    double k1 = 0.0;
    double quality = FFitQuality;
    const QString refusal = FCurveFit.CalcLogFit(k0, k1, quality);
    if (!refusal.isEmpty()) {
        FFitError = true;
        FFitErrorMsg = refusal;
        return;
    }
    FResultCoeffs = {k0, k1};
    FFitQuality = quality;
}

void TCurveFitCalculator::CalcFit_Exponential()
{
    BeginFit(rf_Exponential, 2);
    double k0 = 0.0;
    double k1 = 0.0;
    double quality = FFitQuality;
    const QString refusal = FCurveFit.CalcExponentialFit(k0, k1, quality);
    if (!refusal.isEmpty()) {
        FFitError = true;
        FFitErrorMsg = refusal;
        return;
    }
    FResultCoeffs = {k0, k1};
    FFitQuality = quality;
}

// Fits a line to y values already transformed by LoadPoints. The polynomial stays local, since
// ModelValue evaluates these kinds from the two coefficients; the quality refers to the
// transformed y.
void TCurveFitCalculator::TransformedLinearFit(TRegressionFitting kind)
{
    BeginFit(kind, 2);
    TCentredPolynomial line;
    const QString refusal = FCurveFit.CalcLinearFit(line, FFitQuality);
    if (!refusal.isEmpty())
        throw EKolvexError::CreateStr(refusal);
    FResultCoeffs = line.PowerCoeffs();
}

void TCurveFitCalculator::CalcFit_LogWithNegValues()
{
    TransformedLinearFit(rf_LogFit2);
}

void TCurveFitCalculator::CalcFit_ExponentialWithNegValues()
{
    TransformedLinearFit(rf_Exponential2);
}

// An index outside the list, or a call before the first fit, yields 0, so the texts and ModelValue
// need no bounds checks.
double TCurveFitCalculator::GetResultCoeff(qint32 AIndex) const
{
    if (AIndex < 0 || size_t(AIndex) >= FResultCoeffs.size())
        return 0.0;
    return FResultCoeffs[size_t(AIndex)];
}

double TCurveFitCalculator::ModelValue(double x) const
{
    const auto k = [this](qint32 j) { return GetResultCoeff(j); };
    switch (FFitType) {
    case rf_LinearFit:
    case rf_ParabolFit:
    case rf_PolyFit:
        // k0 + k1 x + ... evaluated in the centred form of the fit.
        return FPolynomial.Value(x);
    case rf_HyperbolFit:
        return k(0) + k(1) / x;
    case rf_LogFit:
        return k(0) + k(1) * std::log(x);
    case rf_Exponential:
        return k(0) + k(1) * std::exp(x);
    // The line was fitted to exp(y), so the logarithm leads back to y: k0 = 1, k1 = 2 and x = 3
    // give ln(7) = 1.95.
    case rf_LogFit2: {
        const double d = k(0) + k(1) * x;
        return d >= 0.0 ? std::log(d) : -std::log(std::fabs(d));
    }
    case rf_Exponential2:
        return std::exp(k(0) + k(1) * x);
    }
    return kCurveFitNaN;
}

// Replaces the records of the table by one per stored point, x in field 0 and the model value in
// field 1. The x values come in the ascending order set by LoadPoints; DataX is addressed from 1.
void TCurveFitCalculator::CalcFitResultTable(TKClass_Table& ATable) const
{
    ATable.GetTableData()->ClearRecords();
    for (qint32 i = 1; i <= FCurveFit.NumData(); ++i) {
        const double x = FCurveFit.DataX(i);
        TKClass_Record* record = ATable.AppendRecord();
        record->SetValueNumber(0, FloatCharsGeneral(x, 15, 0, u'.'));
        record->SetValueNumber(1, FloatCharsGeneral(ModelValue(x), 15, 0, u'.'));
    }
}

void TCurveFitCalculator::CalcFitResultTable(TKClass_Table& ATable,
                                             const TKClass_RegressionVisualResults* AVisualResults) const
{
    // The curve has to be written first, because the bands are offset from the records of this
    // table.
    CalcFitResultTable(ATable);
    if (!AVisualResults)
        return;
    for (qsizetype i = 0; i < AVisualResults->Count(); ++i)
        if (const TKClass_RegressionVisualResult* band = AVisualResults->Item(i))
            CalcFitBandTables(ATable, band->ConfidenceLevel(), band->ShowHighBand(), band->TABLE_HighBand(),
                              band->ShowLowBand(), band->TABLE_LowBand());
}

// Half the width of a two-sided normal interval, the same at each x. Level 0.95 asks for the
// quantile at 1 - 0.05 / 2 = 0.975, about 1.96; with a standard deviation of 2 and 25 points the
// result is 1.96 * 2 / 5 = 0.784.
double TCurveFitCalculator::BandHalfWidth(double confidenceLevel) const
{
    const qint32 n = FCurveFit.NumData();
    if (n < 1)
        return 0.0;
    const double z = NormalQuantile(1.0 - (1.0 - confidenceLevel) / 2.0);
    return z * FCurveFit.StdDevY() / std::sqrt(double(n));
}

void TCurveFitCalculator::CalcFitBandTables(const TKClass_Table& ACurveTable, double AConfidenceLevel, bool AShowUpper,
                                            TKClass_Table* AUpperTable, bool AShowLower,
                                            TKClass_Table* ALowerTable) const
{
    // A band that is not shown is treated as having no table: its records are neither cleared nor
    // written.
    TKClass_Table* upper = AShowUpper ? AUpperTable : nullptr;
    TKClass_Table* lower = AShowLower ? ALowerTable : nullptr;
    if (upper)
        upper->GetTableData()->ClearRecords();
    if (lower)
        lower->GetTableData()->ClearRecords();
    const double h = BandHalfWidth(AConfidenceLevel);
    // The shown tables are already cleared at this point, so a half-width without a finite value
    // leaves them empty instead of with old bands.
    if (!std::isfinite(h))
        return;
    const auto append = [](TKClass_Table* table, double x, double y) {
        TKClass_Record* record = table->AppendRecord();
        record->SetValueNumber(0, FloatCharsGeneral(x, 15, 0, u'.'));
        record->SetValueNumber(1, FloatCharsGeneral(y, 15, 0, u'.'));
    };
    for (qsizetype i = 0; i < ACurveTable.GetRecordCount(); ++i) {
        const TKClass_Record* record = ACurveTable.GetRecord(i);
        bool xRead = false;
        bool yRead = false;
        const double x = record->GetValueReal(0, xRead);
        const double y = record->GetValueReal(1, yRead);
        // A curve value without a number (NaN, infinite) gives no band point.
        if (!xRead || !yRead || !std::isfinite(x) || !std::isfinite(y))
            continue;
        if (upper)
            append(upper, x, y + h);
        if (lower)
            append(lower, x, y - h);
    }
}

// Writes the highest term first with its own sign, then the others with the sign as operator:
// coefficients {-1, 0.4} of a line read "y = 0.4x - 1". The transformed kinds have no formula text
// and return an empty string without "y = ".
QString TCurveFitCalculator::Text_Formula() const
{
    if (FFitError)
        return FFitErrorMsg;
    const auto k = [this](qint32 j) { return GetResultCoeff(j); };
    const auto lead = [](double value, const QString& suffix) -> QString { return FloatToStrShort(value) % suffix; };
    QString terms;
    switch (FFitType) {
    case rf_LinearFit:
        terms = lead(k(1), QStringLiteral("x")) % CurveFitSignedTerm(k(0), QString());
        break;
    case rf_ParabolFit:
        terms = lead(k(2), QStringLiteral("x\u00B2")) % CurveFitSignedTerm(k(1), QStringLiteral("x")) %
                CurveFitSignedTerm(k(0), QString());
        break;
    case rf_PolyFit: {
        // The degree follows from the count set by BeginFit and is -1 if that count is 0. For
        // degree 0 the leading term is the whole formula and the loop does not run.
        const qint32 degree = FCoeffCount - 1;
        if (degree < 0)
            return QString();
        terms = lead(k(degree), CurveFitPowerSuffix(degree));
        for (qint32 j = degree - 1; j >= 0; --j)
            terms += CurveFitSignedTerm(k(j), CurveFitPowerSuffix(j));
        break;
    }
    case rf_HyperbolFit:
        terms = lead(k(1), QStringLiteral("/x")) % CurveFitSignedTerm(k(0), QString());
        break;
    case rf_LogFit:
        terms = lead(k(1), QStringLiteral(" * ln(x)")) % CurveFitSignedTerm(k(0), QString());
        break;
    case rf_Exponential:
        terms = lead(k(1), QStringLiteral(" e^x")) % CurveFitSignedTerm(k(0), QString());
        break;
    case rf_LogFit2:
    case rf_Exponential2:
        return QString();
    }
    return QStringLiteral("y = ") % terms;
}

// Calculated anew at each call from the stored points, so it measures their linear relation and
// not the quality of the fitted model.
QString TCurveFitCalculator::Text_CorrCoeff() const
{
    return GetResMessage(kCurveFitMsgCorrCoeff) % QStringLiteral(" = ") % FloatToStrShort(FCurveFit.CorrCoeff());
}

QString TCurveFitCalculator::Text_FitQuality() const
{
    return QStringLiteral("Fit = ") % FloatToStrShort(FFitQuality);
}

// Shows the F value of the straight line from LoadPoints, also when another model was fitted.
QString TCurveFitCalculator::Text_FStatistic() const
{
    return GetResMessage(kCurveFitMsgFValue) % QStringLiteral(" = ") % FloatToStrShort(FFStat);
}
