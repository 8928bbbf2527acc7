#pragma once

// STORED FORMAT: the sources of a time-line regression. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "graphics/charts/TK_KDTimeAxisRange.h"
#include "graphics/charts/regression/Ext_CurveFit.h"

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

protected:
    TKClass_RegressionSource() = default;
    void InitProperties() override;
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
