#pragma once

// STORED FORMAT: the sources of a time-line regression. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "graphics/charts/TK_KDTimeAxisRange.h"
#include "graphics/charts/regression/Ext_CurveFit.h"

#include <array>
#include <limits>
#include <memory>

class TKClass_KDTimeLineRegression;
class TKClass_KDTimeLineSerie;
class TStringList;

enum TValueType : quint8 { vt_Ignore, vt_Match, vt_Merge };

// The coefficients of a source's last fit curve, k0 first; polynomial degrees up to 9.
struct TFittingResults {
    static constexpr qint32 MaxDegree = 9;
    qint32 BestPolynomGrad = 0;
    std::array<double, MaxDegree + 1> CoeffArray {};
};

// How often the values of a source were ignored, merged or matched; counted over the life of
// the source, not per calculation.
struct TInputValueInfo {
    qint64 FIgnoredValueCount = 0;
    qint64 FMergedValueCount = 0;
    qint64 FMatchingValueCount = 0;
    void RegisterInputValue(TValueType AValueType);
};

struct TSourceObjectInfo {
    QString INVID;
    QString PRJID;
    QString UsedParam;
    QString ObjName;
    QString ProblemText;
};

// One series of the same time-line chart that enters a regression (class id 1128): the master
// (dependent) source of the regression or one of its influencing sources, with its time shift
// and fit curve.
class TKClass_RegressionSource : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_RegressionSource, TK_Kolvex)
public:
    static constexpr quint8 PropSourceSeriesName = 1;
    static constexpr quint8 PropTimeShift = 2;
    static constexpr quint8 PropTimeShiftType = 3;
    static constexpr quint8 PropCurveFitType = 4;
    static constexpr quint8 PropAutoCurveFit = 5;
    static constexpr quint8 PropPolynomGrad = 6;
    static constexpr quint8 PropMaxPolynomGrad = 7;

    QString SourceSeriesName() const { return GetPVString(PropSourceSeriesName); }
    void SetSourceSeriesName(const QString& value) { SetPVString(PropSourceSeriesName, value); }
    qint32 TimeShift() const { return GetPVInt32(PropTimeShift); }
    void SetTimeShift(qint32 value) { SetPVInt32(PropTimeShift, value); }
    TTimeRange TimeShiftType() const { return TTimeRange(GetPVByte(PropTimeShiftType)); }
    void SetTimeShiftType(TTimeRange value) { SetPVByte(PropTimeShiftType, value); }
    TRegressionFitting CurveFitType() const { return TRegressionFitting(GetPVByte(PropCurveFitType)); }
    void SetCurveFitType(TRegressionFitting value) { SetPVByte(PropCurveFitType, value); }
    bool AutoCurveFit() const { return GetPVBoolean(PropAutoCurveFit); }
    void SetAutoCurveFit(bool value) { SetPVBoolean(PropAutoCurveFit, value); }
    quint8 PolynomGrad() const { return GetPVByte(PropPolynomGrad); }
    void SetPolynomGrad(quint8 value) { SetPVByte(PropPolynomGrad, value); }
    quint8 MaxPolynomGrad() const { return GetPVByte(PropMaxPolynomGrad); }
    void SetMaxPolynomGrad(quint8 value) { SetPVByte(PropMaxPolynomGrad, value); }

    // Not inside a sources collection.
    bool IsMasterSource() const;

    // SourceSeriesName; unnamed: "Unknown data source" for an influencing source, "Master
    // series" for the master source.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 431; }
    quint16 ClassChangeMsg() const override { return 203; }

    // ---- Calculation (TK_RegressionSource_Calc.cpp) ----
    // Run time, overwritten by every regression calculation.
    TFittingResults FFittingResults;
    TInputValueInfo InputValueInfo;
    qint32 RegrTableFieldIndex = -1;
    double MultiLinRegrCoeff = std::numeric_limits<double>::quiet_NaN();
    // None until CollectSourceObjectInfo.
    std::unique_ptr<TSourceObjectInfo> SourceObjectInfo;

    // The enclosing regression, or none.
    TKClass_KDTimeLineRegression* Regression() const;
    // The names of the data series of the enclosing series collection.
    void GetAllPossibleSourceSeriesNames(TStringList& AList) const;
    // The data series of the enclosing collection named by the display name, else none.
    TKClass_KDTimeLineSerie* SourceSerie() const;
    // The time shifted by TimeShift units of TimeShiftType; calendar months keep the day or cut
    // it to the end of a shorter month.
    double ShiftDateTime(double AInputDataTime) const;
    // Fits the accumulator's points (x master, y source) with CurveFitType or, automatically,
    // with every kind; AFitValue and AFitResultType report the best quality and its kind. The
    // coefficients left are those of the kind FitCurve_GetY reads. A refused linear or parabolic
    // fit raises.
    void FitCurve_DoCalculate(const TCurveFit& ACurveFitObject, double& AFitValue, TRegressionFitting& AFitResultType);
    double FitCurve_GetY(double AXValue) const;
    QString FitCurve_Formula() const;
    double GetFitCurve_Coeff(qint32 AIndex) const;
    // At most TFittingResults::MaxDegree.
    qint32 BestPolynomGrad() const { return FFittingResults.BestPolynomGrad; }
    // A new SourceObjectInfo for the object behind the source's series; false when none is found.
    bool CollectSourceObjectInfo();

protected:
    TKClass_RegressionSource() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
};

// The influencing sources of a regression (class id 1129), at most six.
class TKClass_RegressionSources : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_RegressionSources, TK_Kolvex)
public:
    static constexpr qint32 MaxSourceCount = 6;

    TKClass_RegressionSource* Item(qsizetype index) const;

    // Message 8540 "Influencing factor".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 340; }
    quint16 ClassChangeMsg() const override { return 203; }
    // All buttons, items of TKClass_RegressionSource, change 203, at most six, no minimum.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_RegressionSources() = default;
    void InitProperties() override;
};
