#pragma once

// STORED FORMAT: statistics settings are stored with every report definition. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"

// Records for periods without values, or none (one byte).
enum TBlankDataType : quint8 { repStat_InsertBlankData, repStat_NoBlankData };
// The counters of empty results read 0, stay empty, or such parameters get no record (one
// byte).
enum TNoDataDisplayType : quint8 { repStat_ShowZero, repStat_ShowEmpty, repStat_DontShow };

// How a statistics report treats missing data (class id 465).
class TKClass_ReportStatBlankDataOption : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ReportStatBlankDataOption, TK_Kolvex)
public:
    static constexpr quint8 PropBlankStatistikData = 1;
    static constexpr quint8 PropShowZeroCounter = 2;

    // Default repStat_NoBlankData.
    TBlankDataType BlankStatistikData() const { return TBlankDataType(GetPVByte(PropBlankStatistikData)); }
    void SetBlankStatistikData(TBlankDataType value) { SetPVByte(PropBlankStatistikData, value); }
    // Default repStat_ShowEmpty.
    TNoDataDisplayType ShowZeroCounter() const { return TNoDataDisplayType(GetPVByte(PropShowZeroCounter)); }
    void SetShowZeroCounter(TNoDataDisplayType value) { SetPVByte(PropShowZeroCounter, value); }

    // Message 3970 "Blank values".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 257; }

protected:
    TKClass_ReportStatBlankDataOption() = default;
    void InitProperties() override;
    // 5071.
    void InitHelpClassID() override;
};
