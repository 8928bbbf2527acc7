#pragma once

// STORED FORMAT: the extended range is stored in every value axis. A change needs a round-trip
// test.

#include "core/model/TK_Kolvex.h"

// How a range end computed from the data is used: as the axis end, as a limit the end may not
// pass, or as a difference (evaluated by the time-line chart).
enum TRangeDataType : quint8 {
    trdt_MacroAbsolut,
    trdt_MacroMax,
    trdt_Difference,
};

// Limits or forces the range of a value axis from values the time-line chart computes (class id
// 740).
class TKClass_ExtValueAxisRange : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ExtValueAxisRange, TK_Kolvex)
public:
    static constexpr quint8 PropUseMinRange = 1;
    static constexpr quint8 PropMinRange = 2;
    static constexpr quint8 PropRangeData = 3;
    static constexpr quint8 PropRangeDataSerie = 4;
    static constexpr quint8 PropUpperRangeDataType = 5;
    static constexpr quint8 PropLowerRangeDataType = 6;
    static constexpr quint8 PropUpperRangeMacro = 7;
    static constexpr quint8 PropLowerRangeMacro = 8;

    bool UseMinRange() const { return GetPVBoolean(PropUseMinRange); }
    void SetUseMinRange(bool value) { SetPVBoolean(PropUseMinRange, value); }
    // 100.
    double MinRange() const { return GetPVReal(PropMinRange); }
    void SetMinRange(double value) { SetPVReal(PropMinRange, value); }
    bool RangeData() const { return GetPVBoolean(PropRangeData); }
    void SetRangeData(bool value) { SetPVBoolean(PropRangeData, value); }
    // The series (by number) the macros are evaluated on; 1.
    qint16 RangeDataSerie() const { return GetPVInt16(PropRangeDataSerie); }
    void SetRangeDataSerie(qint16 value) { SetPVInt16(PropRangeDataSerie, value); }
    TRangeDataType UpperRangeDataType() const { return TRangeDataType(GetPVByte(PropUpperRangeDataType)); }
    void SetUpperRangeDataType(TRangeDataType value) { SetPVByte(PropUpperRangeDataType, value); }
    TRangeDataType LowerRangeDataType() const { return TRangeDataType(GetPVByte(PropLowerRangeDataType)); }
    void SetLowerRangeDataType(TRangeDataType value) { SetPVByte(PropLowerRangeDataType, value); }
    QString UpperRangeMacro() const { return GetPVString(PropUpperRangeMacro); }
    void SetUpperRangeMacro(const QString& value) { SetPVString(PropUpperRangeMacro, value); }
    QString LowerRangeMacro() const { return GetPVString(PropLowerRangeMacro); }
    void SetLowerRangeMacro(const QString& value) { SetPVString(PropLowerRangeMacro, value); }

    // ---- Run time: the values the time-line chart computed ----
    double UpperRange = 0.0;
    double LowerRange = 0.0;
    bool UpperRangeOK = false;
    bool LowerRangeOK = false;
    // All four back to 0 and false.
    void ResetRangeValues();

    // "Range options".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 309; }
    quint16 ClassChangeMsg() const override { return 213; }

protected:
    TKClass_ExtValueAxisRange() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
};
