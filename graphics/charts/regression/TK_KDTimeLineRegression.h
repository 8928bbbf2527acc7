#pragma once

// STORED FORMAT: the regression of a time-line series. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "graphics/charts/TK_KDTimeAxisRange.h"

#include <Eigen/Dense>

class TKClass_RegressionLogOptions;
class TKClass_RegressionSource;
class TKClass_RegressionSources;
class TKClass_RegressionTextResults;
class TKClass_RegressionVisualResults;

// The regression settings of a series of kind regression (class id 1127): the master source,
// the influencing sources, the results and the log options.
class TKClass_KDTimeLineRegression : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KDTimeLineRegression, TK_Kolvex)
public:
    static constexpr quint8 PropTimePeriod = 1;
    static constexpr quint8 ObjRegressionMasterSource = 2;
    static constexpr quint8 ObjRegressionSources = 3;
    static constexpr quint8 ObjRegressionVisualResults = 4;
    static constexpr quint8 ObjRegressionTextResults = 5;
    static constexpr quint8 PropUseTimeAsInput = 6;
    static constexpr quint8 PropUseDetailProtocol = 7;
    static constexpr quint8 ObjRegressionLogOptions = 8;

    TTimeRange TimePeriod() const { return TTimeRange(GetPVByte(PropTimePeriod)); }
    void SetTimePeriod(TTimeRange value) { SetPVByte(PropTimePeriod, value); }
    bool UseTimeAsInput() const { return GetPVBoolean(PropUseTimeAsInput); }
    void SetUseTimeAsInput(bool value) { SetPVBoolean(PropUseTimeAsInput, value); }
    bool UseDetailProtocol() const { return GetPVBoolean(PropUseDetailProtocol); }
    void SetUseDetailProtocol(bool value) { SetPVBoolean(PropUseDetailProtocol, value); }
    TKClass_RegressionSource* RegressionMasterSource() const;
    TKClass_RegressionSources* RegressionSources() const;
    TKClass_RegressionVisualResults* RegressionVisualResults() const;
    TKClass_RegressionTextResults* RegressionTextResults() const;
    TKClass_RegressionLogOptions* RegressionLogOptions() const;

    // Message 8538 "Regression calculation".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 319; }
    quint16 ClassChangeMsg() const override { return 203; }
    // 8653; the master source carries 8657.
    void InitHelpClassID() override;
    // Master source, influencing sources, visual results, text results, and the log options
    // with the detailed protocol only.
    void TreeViewUI_CreateChildNodes() override;
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_KDTimeLineRegression() = default;
    void InitProperties() override;
};

// A model class that owns one kit matrix (class id 1132).
class TKClass_SDL_Matrix : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SDL_Matrix, TK_Kolvex)
public:
    Eigen::MatrixXd Matrix;

    qint32 ClassImageIndex() const override { return 71; }

protected:
    TKClass_SDL_Matrix() = default;
};

// A model class that owns one kit vector (class id 1133).
class TKClass_SDL_Vector : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SDL_Vector, TK_Kolvex)
public:
    Eigen::VectorXd Vector;

    qint32 ClassImageIndex() const override { return 87; }

protected:
    TKClass_SDL_Vector() = default;
};
