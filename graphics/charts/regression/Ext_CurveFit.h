#pragma once

// Curve fitting through the points of a table: the fitted curve as a table, confidence bands
// around it, and the formula, correlation, fit quality and F value texts.

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <Eigen/Dense>

#include <functional>
#include <vector>

class TKClass_Table;

// Fit-curve kinds; stored as ordinals, so the order never changes.
enum TRegressionFitting : quint8 {
    rf_LinearFit,
    rf_ParabolFit,
    rf_PolyFit,
    rf_HyperbolFit,
    rf_LogFit,
    rf_Exponential,
    rf_LogFit2,
    rf_Exponential2
};

// A polynomial in u = (x - Centre) / Scale, the form the polynomial fits solve in: powers of
// large x (time stamps in days) would cancel. Value gives the same curve as PowerCoeffs.
struct TCentredPolynomial {
    double Centre = 0.0;
    double Scale = 1.0;
    // The coefficients of u^0, u^1, ...
    std::vector<double> Coeffs;

    double Value(double x) const;
    // k0, k1, ... of y = sum of k_j x^j.
    std::vector<double> PowerCoeffs() const;
};

// Least-squares fits over entered points. A fit answers an empty text on success or its
// refusal text; the fit quality is the coefficient of determination R² of the fitted model
// on the points as entered (1 - SSE / SST; for constant y 1 when the fit is exact, else 0).
class TCurveFit {
public:
    // Empties the accumulator.
    void Init();
    void EnterStatValue(double x, double y);
    qint32 NumData() const { return qint32(FX.size()); }
    // x and y of point i, from 1.
    double DataX(qint32 index) const { return FX[size_t(index - 1)]; }
    double DataY(qint32 index) const { return FY[size_t(index - 1)]; }
    // Sample standard deviation of y (n - 1); 0 below two points.
    double StdDevY() const;
    // Pearson correlation of x and y; 0 below two points or without spread.
    double CorrCoeff() const;

    // The polynomial fits: y = k0 + k1 x, y = k0 + k1 x + k2 x², and y = sum of k_j x^j for
    // j = 0 ... degree; the polynomial fit of a rank-deficient system goes as far as it goes,
    // without refusal.
    QString CalcLinearFit(TCentredPolynomial& polynomial, double& fitQuality) const;
    QString CalcParabolFit(TCentredPolynomial& polynomial, double& fitQuality) const;
    QString CalcPolyFit(qint32 degree, TCentredPolynomial& polynomial, double& fitQuality) const;
    // y = k0 + k1 / x.
    QString CalcHyperbolFit(double& k0, double& k1, double& fitQuality) const;
    // y = k0 + k1 ln x.
    QString CalcLogFit(double& k0, double& k1, double& fitQuality) const;
    // y = k0 e^(k1 x), through the line of ln y.
    QString CalcExponentialFit(double& k0, double& k1, double& fitQuality) const;

    // Analysis of variance of y against x with a constant term.
    struct TAnova {
        qint32 dfreg = 0;
        qint32 dfres = 0;
        qint32 dftotal = 0;
        double SSE = 0.0;
        double SSR = 0.0;
        double SST = 0.0;
        double MSE = 0.0;
        double MSR = 0.0;
        double FStat = 0.0;
    };
    TAnova CalcAnova() const;

private:
    using TBasis = std::function<double(double x, qint32 column)>;
    // Least squares of y over the basis columns (scaled to unit length for the rank test);
    // false when the rank is below the column count and fullRank is required.
    bool SolveBasis(qint32 columns, const TBasis& basis, const std::vector<double>& y, bool fullRank,
                    std::vector<double>& coeffs) const;
    bool SolveDesign(Eigen::MatrixXd a, const std::vector<double>& y, bool fullRank, std::vector<double>& coeffs) const;
    double FitQualityOf(const std::function<double(double)>& model) const;
    // The polynomial in u of the degree; fullRank refuses a rank-deficient system.
    bool CalcCentredPolyFit(qint32 degree, bool fullRank, TCentredPolynomial& polynomial, double& fitQuality) const;

    std::vector<double> FX;
    std::vector<double> FY;
};

class TCurveFitCalculator {
public:
    // The table is referenced, not owned; x and y are read from the two fields.
    TCurveFitCalculator(TKClass_Table* ATable, qint32 AFieldIndexX, qint32 AFieldIndexY);

    // Each leaves its coefficients in ResultCoeff. The logarithmic and exponential fits do not
    // raise: a refusal sets the formula text to its message and leaves the coefficients 0.
    // The others raise EKolvexError when refused.
    void CalcFit_Linear();
    void CalcFit_Parabol();
    void CalcFit_Hyperbol();
    void CalcFit_Log();
    void CalcFit_LogWithNegValues();
    void CalcFit_Exponential();
    void CalcFit_ExponentialWithNegValues();
    void CalcFit_Polynom(quint8 AGrade);

    // Fills ATable with the fitted curve: one record per entered point in ascending x,
    // field 0 x and field 1 the model value (NaN for a kind without model).
    void CalcFitResultTable(TKClass_Table& ATable) const;
    // Half-width of the band around the curve for a confidence level: z s / sqrt(N).
    double BandHalfWidth(double confidenceLevel) const;
    // The band tables of one visual result around the curve in ACurveTable: a shown band's
    // table is emptied and gets (x, y + h) or (x, y - h) of every curve point whose value is
    // finite; a band not shown keeps its table as it is.
    void CalcFitBandTables(const TKClass_Table& ACurveTable, double AConfidenceLevel, bool AShowUpper,
                           TKClass_Table* AUpperTable, bool AShowLower, TKClass_Table* ALowerTable) const;

    double GetResultCoeff(qint32 AIndex) const;
    double ResultCoeff(qint32 AIndex) const { return GetResultCoeff(AIndex); }
    double FitQuality() const { return FFitQuality; }
    qint32 CoeffCount() const { return FCoeffCount; }
    TRegressionFitting FitType() const { return FFitType; }
    double FStat() const { return FFStat; }
    bool FitError() const { return FFitError; }
    const TCurveFit& CurveFit() const { return FCurveFit; }

    QString Text_Formula() const;
    QString Text_CorrCoeff() const;
    QString Text_FitQuality() const;
    QString Text_FStatistic() const;

private:
    void BeginFit(TRegressionFitting kind, qint32 coeffCount);
    // The linear fit of the transformed points as k0, k1.
    void TransformedLinearFit(TRegressionFitting kind);
    void LoadPoints();
    double ModelValue(double x) const;

    TCurveFit FCurveFit;
    std::vector<double> FResultCoeffs;
    // The linear, parabolic and polynomial curves are drawn from their centred form.
    TCentredPolynomial FPolynomial;
    double FFitQuality;
    qint32 FCoeffCount = 0;
    TRegressionFitting FFitType = rf_LinearFit;
    TKClass_Table* FInputTable;
    qint32 FFieldIdx_X;
    qint32 FFieldIdx_Y;
    bool FFitError = false;
    QString FFitErrorMsg;
    qint32 Fdfreg = 0;
    qint32 Fdfres = 0;
    qint32 Fdftotal = 0;
    double FSSE = 0.0;
    double FSSR = 0.0;
    double FSST = 0.0;
    double FMSE = 0.0;
    double FMSR = 0.0;
    double FFStat = 0.0;
};
