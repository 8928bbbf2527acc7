#pragma once

// Ordinary least squares over a design matrix, with residual, chi-square, prediction,
// parameter and variance statistics computed on request. Plain classes without persistence
// or user interface; the matrices are Eigen's, the distributions Boost.Math's.

#include <Eigen/Dense>

#include <cstdint>
#include <memory>

// ---- Matrices and vectors indexed from 1 ----

// A vector of reals whose elements run from 1 to Count().
class TVector {
public:
    TVector() = default;
    explicit TVector(Eigen::Index count) : FData(Eigen::VectorXd::Zero(count)) {}
    explicit TVector(Eigen::VectorXd data) : FData(std::move(data)) {}

    Eigen::Index Count() const { return FData.size(); }
    bool Empty() const { return FData.size() == 0; }
    // Count elements, all 0.
    void Resize(Eigen::Index count) { FData.setZero(count); }
    void Clear() { FData.resize(0); }
    double& operator()(Eigen::Index index) { return FData(index - 1); }
    double operator()(Eigen::Index index) const { return FData(index - 1); }
    const Eigen::VectorXd& Data() const { return FData; }
    Eigen::VectorXd& Data() { return FData; }

private:
    Eigen::VectorXd FData;
};

// A vector of 32-bit integers whose elements run from 1 to Count().
class TIntVector {
public:
    using Storage = Eigen::Matrix<std::int32_t, Eigen::Dynamic, 1>;

    TIntVector() = default;
    explicit TIntVector(Eigen::Index count) : FData(Storage::Zero(count)) {}

    Eigen::Index Count() const { return FData.size(); }
    void Resize(Eigen::Index count) { FData.setZero(count); }
    std::int32_t& operator()(Eigen::Index index) { return FData(index - 1); }
    std::int32_t operator()(Eigen::Index index) const { return FData(index - 1); }
    const Storage& Data() const { return FData; }

private:
    Storage FData;
};

// A matrix of reals whose rows and columns run from 1.
class TMatrix {
public:
    TMatrix() = default;
    TMatrix(Eigen::Index rows, Eigen::Index columns) : FData(Eigen::MatrixXd::Zero(rows, columns)) {}
    explicit TMatrix(Eigen::MatrixXd data) : FData(std::move(data)) {}

    Eigen::Index Rows() const { return FData.rows(); }
    Eigen::Index Columns() const { return FData.cols(); }
    bool Empty() const { return FData.size() == 0; }
    void Clear() { FData.resize(0, 0); }
    double& operator()(Eigen::Index row, Eigen::Index column) { return FData(row - 1, column - 1); }
    double operator()(Eigen::Index row, Eigen::Index column) const { return FData(row - 1, column - 1); }
    const Eigen::MatrixXd& Data() const { return FData; }
    Eigen::MatrixXd& Data() { return FData; }

private:
    Eigen::MatrixXd FData;
};

// ---- Compensated summation ----

// Kahan summation: every sum over vector elements (means, sums of squares) goes through it.
class TKahanSum {
public:
    void Add(double term)
    {
        const double corrected = term - FCompensation;
        const double next = FSum + corrected;
        FCompensation = (next - FSum) - corrected;
        FSum = next;
    }
    double Sum() const { return FSum; }

private:
    double FSum = 0.0;
    double FCompensation = 0.0;
};

// ---- Distributions ----
// Invalid parameters never raise: a quantile is 0 for q <= 0, q >= 1, nu < 1 or a value that
// is not finite; a distribution function is NaN for nu < 1 or a NaN argument.

// The standard normal distribution function Phi(x).
double NormalCdf(double x);
// The standard normal quantile; 0 for q <= 0 or q >= 1.
double NormalQuantile(double q);
// Student's t distribution function with nu degrees of freedom.
double StudentTCdf(double nu, double t);
// Student's t quantile.
double StudentTQuantile(double nu, double q);
// The F distribution function with nu1 and nu2 degrees of freedom.
double FisherFCdf(double nu1, double nu2, double x);
// The chi-square quantile.
double ChiSquareQuantile(double nu, double q);

// ---- Regression ----

class TRegression_ResidualStats;
class TRegression_ClassifiedChiSquareStats;
class TRegression_PredictionStats;
class TRegression_ParameterTable;
class TRegression_ANOVA;

// X'X counts as near-singular when a pivot of its full-pivoting LU, after the matrix is scaled
// to a unit diagonal, falls below this fraction of the largest pivot (or a column of X is 0).
inline constexpr double kNearSingularThreshold = 1e-12;

class TRegression {
public:
    // Solves at once. The design matrix is referenced and must outlive the regression and
    // stay unchanged; the response is copied. A response whose length is not the row count,
    // or a design without rows or columns, is not solvable and counts as near-singular.
    static std::unique_ptr<TRegression> CreateCustomRegression(const TMatrix& DesignMatrix, const TVector& Response,
                                                               bool ConstantTerm);
    ~TRegression();
    TRegression(const TRegression&) = delete;
    TRegression& operator=(const TRegression&) = delete;

    const TMatrix& DesignMatrix() const { return *FDesignMatrix; }
    const TVector& Response() const { return FResponse; }
    bool ConstantTerm() const { return FConstantTerm; }
    std::int32_t NrOfObservations() const { return FNrOfObservations; }
    std::int32_t NrOfVariables() const { return FNrOfVariables; }
    std::int32_t NrOfFreeVariables() const { return FConstantTerm ? FNrOfVariables - 1 : FNrOfVariables; }
    const TMatrix& SysTTimesSysInv() const { return FSysTTimesSysInv; }
    const TVector& Coefficients() const { return FCoefficients; }
    const TVector& Prediction() const { return FPrediction; }
    bool NearSingular() const { return FNearSingular; }

    // Created on the first request and kept; nullptr when it cannot be computed (near-singular,
    // n <= p, n <= 1, constant response). The prediction statistics, the parameter table and
    // the analysis of variance need the residual statistics.
    TRegression_ResidualStats* ResidualStatistic();
    TRegression_PredictionStats* PredictionStatistic();
    TRegression_ParameterTable* ParameterTable();
    TRegression_ANOVA* AnovaTable();
    bool ResidualStatisticAvail() { return ResidualStatistic() != nullptr; }

private:
    TRegression(const TMatrix& designMatrix, bool constantTerm);

    const TMatrix* FDesignMatrix;
    TVector FResponse;
    bool FConstantTerm;
    std::int32_t FNrOfObservations = 0;
    std::int32_t FNrOfVariables = 0;
    TMatrix FSysTTimesSysInv;
    TVector FCoefficients;
    TVector FPrediction;
    bool FNearSingular = false;
    std::unique_ptr<TRegression_ResidualStats> FResidualStatistic;
    std::unique_ptr<TRegression_PredictionStats> FPredictionStatistic;
    std::unique_ptr<TRegression_ParameterTable> FParameterTable;
    std::unique_ptr<TRegression_ANOVA> FAnovaTable;
    // A failed request is not repeated: the regression does not change.
    bool FResidualTried = false;
    bool FPredictionTried = false;
    bool FParameterTried = false;
    bool FAnovaTried = false;
};

class TRegression_ResidualStats {
public:
    // nullptr when the regression is near-singular or n <= p, n <= 1, or the response constant.
    static std::unique_ptr<TRegression_ResidualStats> CreateFromRegression(TRegression& reg);

    TRegression& OwningRegression() const { return *FOwningRegression; }
    const TVector& Residuals() const { return FResiduals; }
    const TMatrix& CovarMat() const { return FCovarMat; }
    double Mean() const { return FMean; }
    double Variance() const { return FVariance; }
    double StdDev() const { return FStdDev; }
    double Min() const { return FMin; }
    double Max() const { return FMax; }
    double SS_Err() const { return FSS_Err; }
    double EstimatedVariance() const { return FEstimatedVariance; }
    double SS_total() const { return FSS_total; }
    double SS_Resid() const { return FSS_Resid; }
    double SS_Estim() const { return FSS_Estim; }
    double R_Squared() const { return FR_Squared; }
    double Corrected_R_Squared() const { return FCorrected_R_Squared; }

    // The arguments are significance levels (0.05 for a 95 % test).
    double CalcCriticalTOneSided(double confidenceLevel) const;
    double CalcCriticalTTwoSided(double confidenceLevel) const;
    // sqrt(n) * (Mean - assumedMean) / StdDev; NaN when StdDev is 0.
    double CalcTTestValue(double assumedMean) const;
    // True when the residual mean differs from zero.
    bool TestMeanZero(double confidenceLevel) const;
    // A new object owned by the caller; nullptr for no classes or a zero standard deviation.
    std::unique_ptr<TRegression_ClassifiedChiSquareStats> CreateChiSquareStats(std::int32_t ABinNum) const;

private:
    explicit TRegression_ResidualStats(TRegression& reg) : FOwningRegression(&reg) {}

    TRegression* FOwningRegression;
    TVector FResiduals;
    TMatrix FCovarMat;
    double FMean = 0.0;
    double FVariance = 0.0;
    double FStdDev = 0.0;
    double FMin = 0.0;
    double FMax = 0.0;
    double FSS_Err = 0.0;
    double FEstimatedVariance = 0.0;
    double FSS_total = 0.0;
    double FSS_Resid = 0.0;
    double FSS_Estim = 0.0;
    double FR_Squared = 0.0;
    double FCorrected_R_Squared = 0.0;
};

struct TBinRecord {
    double Left = 0.0;
    double Center = 0.0;
    double Right = 0.0;
};

class TRegression_ClassifiedChiSquareStats {
public:
    // nullptr for BinCount < 1 or a zero standard deviation of the residuals.
    static std::unique_ptr<TRegression_ClassifiedChiSquareStats>
    CreateFromResidualStats(const TRegression_ResidualStats& rs, std::int32_t BinCount);

    const TRegression_ResidualStats& OwningResidualStats() const { return *FOwningResidualStats; }
    std::int32_t BinCount() const { return FBinCount; }
    double BinWidth() const { return FBinWidth; }
    // Observed and expected count of class 1 ... BinCount.
    const TIntVector& ErrorBins() const { return FErrorBins; }
    const TVector& DistriBins() const { return FDistriBins; }
    double BinsMin() const { return FBinsMin; }
    double BinsMax() const { return FBinsMax; }
    double ChiSquare() const { return FChiSquare; }
    TBinRecord BinRecords(std::int32_t Index) const;
    // Significance level as argument; n - 1 degrees of freedom with n the observations.
    double CalcCriticalChiSquare(double confidenceLevel) const;

private:
    explicit TRegression_ClassifiedChiSquareStats(const TRegression_ResidualStats& rs) : FOwningResidualStats(&rs) {}

    std::int32_t FBinCount = 0;
    double FBinWidth = 0.0;
    TIntVector FErrorBins;
    TVector FDistriBins;
    double FBinsMin = 0.0;
    double FBinsMax = 0.0;
    double FChiSquare = 0.0;
    const TRegression_ResidualStats* FOwningResidualStats;
};

class TRegression_PredictionStats {
public:
    // nullptr without residual statistics.
    static std::unique_ptr<TRegression_PredictionStats> CreateFromRegression(TRegression& reg);

    TRegression& OwningRegression() const { return *FOwningRegression; }
    const TVector& MeanPredictionVariances() const { return FMeanPredictionVariances; }
    const TVector& MeanPredictionErrors() const { return FMeanPredictionErrors; }
    const TVector& SinglePredictionVariances() const { return FSinglePredictionVariances; }
    const TVector& SinglePredictionErrors() const { return FSinglePredictionErrors; }

    // Half-widths of the band around each prediction for a confidence level (0.95 for 95 %).
    void CalcMeanPredictionConfidenceBand(TVector& bands, double confidenceLevel) const;
    void CalcSinglePredictionConfidenceBand(TVector& bands, double confidenceLevel) const;

private:
    explicit TRegression_PredictionStats(TRegression& reg) : FOwningRegression(&reg) {}
    double BandQuantile(double confidenceLevel) const;

    TVector FMeanPredictionVariances;
    TVector FMeanPredictionErrors;
    TVector FSinglePredictionVariances;
    TVector FSinglePredictionErrors;
    TRegression* FOwningRegression;
};

class TRegression_ParameterTable {
public:
    // nullptr without residual statistics or when a standard error is 0 (exact fit).
    static std::unique_ptr<TRegression_ParameterTable> CreateFromRegression(TRegression& reg);

    TRegression& OwningRegression() const { return *FOwningRegression; }
    const TVector& Estimates() const { return FEstimates; }
    const TVector& StandardErrors() const { return FStandardErrors; }
    const TVector& TStatistics() const { return FTStatistics; }
    const TVector& PValues() const { return FPValues; }

private:
    explicit TRegression_ParameterTable(TRegression& reg) : FOwningRegression(&reg) {}

    TVector FEstimates;
    TVector FStandardErrors;
    TVector FTStatistics;
    TVector FPValues;
    TRegression* FOwningRegression;
};

class TRegression_ANOVA {
public:
    // nullptr without residual statistics or with fewer than two variables.
    static std::unique_ptr<TRegression_ANOVA> CreateFromRegression(TRegression& reg);

    TRegression& OwningRegression() const { return *FOwningRegression; }
    std::int32_t DOF_Model() const { return FDOF_Model; }
    std::int32_t DOF_Errors() const { return FDOF_Errors; }
    std::int32_t DOF_Total() const { return FDOF_Total; }
    double SumOfSquare_Model() const { return FSumOfSquare_Model; }
    double SumOfSquare_Errors() const { return FSumOfSquare_Errors; }
    double SumOfSquare_Total() const { return FSumOfSquare_Total; }
    double MeanSquare_Model() const { return FSumOfSquare_Model / FDOF_Model; }
    double MeanSquare_Errors() const { return FSumOfSquare_Errors / FDOF_Errors; }
    double MeanSquare_Total() const { return FSumOfSquare_Total / FDOF_Total; }
    // Infinite for an exact fit (no error variance).
    double FStatistic() const;
    double PValue() const;

private:
    explicit TRegression_ANOVA(TRegression& reg) : FOwningRegression(&reg) {}

    std::int32_t FDOF_Model = 0;
    std::int32_t FDOF_Errors = 0;
    std::int32_t FDOF_Total = 0;
    double FSumOfSquare_Model = 0.0;
    double FSumOfSquare_Errors = 0.0;
    double FSumOfSquare_Total = 0.0;
    TRegression* FOwningRegression;
};
