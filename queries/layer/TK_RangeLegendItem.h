#pragma once

// STORED FORMAT: range legends are stored with the geothermal operations of every layer-query
// file. Property ids, types and defaults are part of it. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "queries/layer/SVQ_LayerQueryTypes.h"

#include <QtCore/QString>

class TKClass_GraphicSign;

// One value range of a legend (class id 870) with the fill sign of its values. A new item
// stands for the half-open range from MinValue included to MaxValue excluded. Bounds compare
// with the tolerance of SameRealValue.
class TKClass_RangeLegendItem : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_RangeLegendItem, TK_Kolvex)
public:
    static constexpr quint8 PropMinState = 1;
    static constexpr quint8 PropMinValue = 2;
    static constexpr quint8 PropMaxState = 3;
    static constexpr quint8 PropMaxValue = 4;
    static constexpr quint8 ObjSign = 5;

    TRangeLegendItemComp MinState() const { return TRangeLegendItemComp(GetPVByte(PropMinState)); }
    void SetMinState(TRangeLegendItemComp Value) { SetPVByte(PropMinState, Value); }
    double MinValue() const { return GetPVReal(PropMinValue); }
    void SetMinValue(double Value) { SetPVReal(PropMinValue, Value); }
    TRangeLegendItemComp MaxState() const { return TRangeLegendItemComp(GetPVByte(PropMaxState)); }
    void SetMaxState(TRangeLegendItemComp Value) { SetPVByte(PropMaxState, Value); }
    double MaxValue() const { return GetPVReal(PropMaxValue); }
    void SetMaxValue(double Value) { SetPVReal(PropMaxValue, Value); }
    TKClass_GraphicSign* Sign() const;

    // Both bounds admit the value; a bound with trltc_no admits every value.
    bool AcceptsValue(double Value) const;

    // 2281 when neither bound is set, or both are and their values are equal.
    bool ClassIsValid(TTK_ValidInfo& validInfo) override;
    // ">" or ">=" and the lower bound, "<" or "<=" and the upper bound, each with a blank before
    // the value (general number format, the locale's decimal separator); with both bounds
    // joined by two blanks, message 2402 "And" and two blanks.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 86; }

protected:
    TKClass_RangeLegendItem() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};
