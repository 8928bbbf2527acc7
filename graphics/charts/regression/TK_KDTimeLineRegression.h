#pragma once

// STORED FORMAT: the regression of a time-line series. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "graphics/charts/TK_KDTimeAxisRange.h"

#include "graphics/charts/regression/TK_RegressionWarnings.h"   // the owned warning list
#include "tables/TK_Table.h"   // the owned work and result tables

#include <Eigen/Dense>

#include <functional>
#include <limits>

class TKClass_KDTimeLineSerie;
class TKClass_ValueAxisParams;
class TKClass_RegressionLogOptions;
class TKClass_RegressionVisualResult;
class TKClass_SDL_Matrix;
class TRegression;
class TStringList;
class TKClass_RegressionSource;
class TKClass_RegressionSources;
class TKClass_RegressionTextResults;
class TKClass_RegressionVisualResults;

enum TConfidenceCheckType : quint8 { cvt_ToLow, cvt_ToHigh, cvt_GoodVal };

using TConfidenceCheckEvent = std::function<void(TConfidenceCheckType AViolationType, qint32 ASMPID,
                                                 const QString& AEventDestField, const QString& AEventValue)>;
using TMissingInfluencingParamEvent = std::function<void(qint32 ASMPID, const QString& AMissingParamName)>;
using TMergedInfluencingParamValuesEvent =
    std::function<void(qint32 ASMPID, const QString& ASourceParam, double AMergedValue, qint32 AMergedCount)>;

struct TRegresionTextResultValues {
    double FRSquare = std::numeric_limits<double>::quiet_NaN();
    double FRSquareAdj = std::numeric_limits<double>::quiet_NaN();
    double FFStatistic = std::numeric_limits<double>::quiet_NaN();
    double FPValue = std::numeric_limits<double>::quiet_NaN();
};

// A (value, message id) pair of a constant list.
struct TTimeConstItem {
    qint32 Value;
    quint16 MessageID;
};

// Fills AList with the message texts of the pairs, each item carrying its value; the position
// of the item with the selected value, or -1.
qint32 ESO_FillListFromTimeConstArray(TStringList& AList, const QList<TTimeConstItem>& AConstArray,
                                      qint32 ASelectedValue);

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

    // ---- Calculation (TK_KDTimeLineRegression_Calc.cpp) ----
    // Merges the sources into the work table, fits the regression and fills the curve, the
    // bands, the events, the texts and the pair results. Results of an earlier calculation are
    // cleared first. A missing log folder with the detailed protocol raises 8212.
    void CalcRegression();
    // Every influencing series loads its values for the regression series' time range.
    void SetDependentSeriesTimeRanges();
    // The value field of every shown band table into drawing units of the y axis' parameters.
    void NormiereDisplayYResults(TKClass_ValueAxisParams* ValueAxisParams);
    // x of every shown band record becomes (x - StartDTValue) / AxisScale.
    void NormiereDisplayXResults(double AxisScale, double StartDTValue);
    QString RegressionFormula() const;
    QString RSquare() const;
    QString RSquareAdj() const;
    QString FStatistic() const;
    QString PValue() const;
    // The kind of the master series' data source, or -1.
    qint32 DestDataSourceType() const;
    // The series of kind regression this regression belongs to, or none.
    TKClass_KDTimeLineSerie* RegressionSerie() const;

    TKClass_Table* RegressionWorkTable() const { return FRegressionWorkTable.get(); }
    // None before the first calculation with a project database.
    TKClass_Table* PairResults() const { return FPairResults.get(); }
    TKClass_RegressionWarningList* WarningList() const { return FWarningList.get(); }
    TKClass_Table* TABLE_SMPIDAlarm() const { return FTABLE_SMPIDAlarm.get(); }
    // The design matrix of the last regression (columns: variables, then the constant).
    const Eigen::MatrixXd& LastDesignMatrix() const;

    double FRegrResult_DatumCoeff = std::numeric_limits<double>::quiet_NaN();
    double FRegrResult_KonstCoeff = std::numeric_limits<double>::quiet_NaN();
    double FStartDateTime = std::numeric_limits<double>::quiet_NaN();
    TRegresionTextResultValues FRegrTextResultValues;

    TConfidenceCheckEvent OnConfidenceCheck;
    TMissingInfluencingParamEvent OnMissingInfluencingParamEvent;
    TMergedInfluencingParamValuesEvent OnMergedInfluencingParamValuesEvent;

protected:
    TKClass_KDTimeLineRegression() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;

private:
    void ClearResults();
    void BuildWorkTable(bool NeedSMPIDs);
    void MergeSource(TKClass_RegressionSource& Source, TKClass_KDTimeLineSerie& Serie);
    void CalcPairResults();
    void TransformInfluencingValues();
    void CalcVisualResult(TKClass_RegressionVisualResult& Result, TRegression& Regression);

    TKOwned<TKClass_Table> FRegressionWorkTable;
    TKOwned<TKClass_Table> FPairResults;
    TKOwned<TKClass_Table> FTABLE_SMPIDAlarm;
    TKOwned<TKClass_RegressionWarningList> FWarningList;
    TKOwned<TKClass_SDL_Matrix> FDesignMatrix;
    bool FCarriesSMPID = false;
};

// A model class that owns one kit matrix (class id 1132).
class TKClass_SDL_Matrix : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SDL_Matrix, TK_Kolvex)
public:
    Eigen::MatrixXd Matrix;

    // One row per record and one column per named field (found by name), plus a column of 1.0
    // with PrepareConstantColumn.
    void InitFromTable(const TKClass_Table& ATable, const TStringList& UsableFields, bool PrepareConstantColumn);
    // The same with the fields given by index.
    void InitFromTableFields(const TKClass_Table& ATable, const QList<qint32>& FieldIndexes, bool PrepareConstantColumn);

    qint32 ClassImageIndex() const override { return 71; }

protected:
    TKClass_SDL_Matrix() = default;
};

// A model class that owns one kit vector (class id 1133).
class TKClass_SDL_Vector : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SDL_Vector, TK_Kolvex)
public:
    Eigen::VectorXd Vector;

    // One element per record with the field's value; a missing field leaves the vector.
    void InitFromTable(const TKClass_Table& ATable, const QString& AFieldName);
    void InitFromTableField(const TKClass_Table& ATable, qint32 AFieldIndex);

    qint32 ClassImageIndex() const override { return 87; }

protected:
    TKClass_SDL_Vector() = default;
};
