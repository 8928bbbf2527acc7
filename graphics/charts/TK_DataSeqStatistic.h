#pragma once

// STORED FORMAT: the statistics of a data-sequence series are held in graphic and layout
// documents. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <memory>
#include <vector>

class TKClass_Math_EquationLinear;
class TKClass_SignOutLine;
class TKClass_Table;
class TStringList;

namespace TK_DataSeqStatistic {
// The statistic of a line (apart from the aggregations of the summary statistics).
enum TStatisticMethod : quint8 {
    stm_min,
    stm_max,
    stm_mean,
    lin_trend,
    lin_tolleranceBound,
    lin_transformation,
};
} // namespace TK_DataSeqStatistic

// A statistic line of a data-sequence series (class id 772): the minimum, maximum, mean, linear
// trend or linear tolerance bound of the series' values, over the whole layer range or per
// ground unit, turned into line points.
class TKClass_DataSeqStatistic : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DataSeqStatistic, TK_Kolvex)
public:
    static constexpr quint8 PropStatisticMethod = 1;
    static constexpr quint8 PropCombinePerGU = 2;
    static constexpr quint8 PropCombineField = 3;
    static constexpr quint8 ObjSignOutLine = 4;
    static constexpr quint8 PropTolerance = 5;

    // Fields of the value, depth and result tables.
    static constexpr qint32 FieldDepth = 0;
    static constexpr qint32 FieldValue = 1;
    static constexpr qint32 FieldGroundUnit = 2;
    static constexpr qint32 FieldPenUp = 4;
    // A depth interval's fields in the depth tables.
    static constexpr qint32 FieldTop = 0;
    static constexpr qint32 FieldBottom = 1;

    // lin_trend.
    using TStatisticMethod = TK_DataSeqStatistic::TStatisticMethod;
    TStatisticMethod StatisticMethod() const { return TStatisticMethod(GetPVByte(PropStatisticMethod)); }
    void SetStatisticMethod(TStatisticMethod value) { SetPVByte(PropStatisticMethod, value); }
    bool CombinePerGU() const { return GetPVBoolean(PropCombinePerGU); }
    void SetCombinePerGU(bool value) { SetPVBoolean(PropCombinePerGU, value); }
    // "$K1GROUND.GROUNDUNIT$": the layer description between "$" and ".".
    QString CombineField() const { return GetPVString(PropCombineField); }
    void SetCombineField(const QString& value) { SetPVString(PropCombineField, value); }
    TKClass_SignOutLine* SignOutLine() const;
    // Per cent; 5.
    qint16 Tolerance() const { return GetPVInt16(PropTolerance); }
    void SetTolerance(qint16 value) { SetPVInt16(PropTolerance, value); }

    // The method's name; message 4902 "Statistc function" outside the named methods.
    static QString MethodName(quint8 Method);

    // MergedValueTab and the equation texts from the values of the enclosing series, with the
    // layers of the enclosing data-sequence element; nothing without either. Problems go to
    // the Protokoll of the enclosing options.
    void Calculate();
    // The display name, a carriage return and the equation texts, one a line.
    QString GetLegendText() const;

    // ---- Run time ----
    // The line points: field 0 depth, 1 value, 2 ground unit, 4 pen-up marker.
    TKClass_Table* MergedValueTab() const { return FMergedValueTab.get(); }
    // The value tables of the ground units of the last calculation.
    const std::vector<TKOwned<TKClass_Table>>& GUResultValueTabs() const { return FGUResultValueTabs; }
    // One text per computed group.
    TStringList* EquationStrings() const { return FEquationStrings.get(); }
    double SVMinDepth() const { return FSVMinDepth; }
    double SVMaxDepth() const { return FSVMaxDepth; }

    // The method name.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 318; }

protected:
    TKClass_DataSeqStatistic();
    ~TKClass_DataSeqStatistic() override;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;

private:
    void calculateGroup(TKClass_Table& Group, TKClass_Table* DepthTab);

    TKOwned<TKClass_Table> FMergedValueTab;
    std::vector<TKOwned<TKClass_Table>> FGUResultValueTabs;
    std::vector<TKOwned<TKClass_Table>> FGUDepthTabs;
    std::unique_ptr<TStringList> FEquationStrings;
    // The equation of the group being computed.
    TKOwned<TKClass_Math_EquationLinear> FEquation;
    double FSVMinDepth = 0.0;
    double FSVMaxDepth = 0.0;
};

// The statistics of a series (class id 773); never empty after loading.
class TKClass_DataSeqStatistics : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DataSeqStatistics, TK_Kolvex)
public:
    TKClass_DataSeqStatistic* Statistic(qsizetype index) const;

    qint32 ClassImageIndex() const override { return 319; }
    // All buttons, items of TKClass_DataSeqStatistic, change 203, at least one item.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // One statistic when empty; items numbered by their order.
    void AfterInitProperties() override;

protected:
    TKClass_DataSeqStatistics() = default;
    void InitProperties() override;
};

// The statistic options of a series (class id 774): the statistics and the protocol of the last
// calculation.
class TKClass_DataSeqStatisticOptions : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DataSeqStatisticOptions, TK_Kolvex)
public:
    static constexpr quint8 ObjDataSeqStatistics = 1;

    TKClass_DataSeqStatistics* DataSeqStatistics() const;
    // ---- Run time ----
    TStringList* Protokoll() const { return FProtokoll.get(); }

    // Message 1469 "Processing options".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 46; }

protected:
    TKClass_DataSeqStatisticOptions();
    ~TKClass_DataSeqStatisticOptions() override;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;

private:
    std::unique_ptr<TStringList> FProtokoll;
};
