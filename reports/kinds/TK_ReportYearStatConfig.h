#pragma once

// STORED FORMAT: annual statistics settings are stored with every report definition. A change
// needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_Font;

// The layout of the annual statistics table (class id 436).
class TKClass_ReportYearStatConfig : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ReportYearStatConfig, TK_Kolvex)
public:
    static constexpr quint8 ObjFont = 1;
    static constexpr quint8 PropDecimals = 2;
    static constexpr quint8 PropMinCaption = 3;
    static constexpr quint8 PropMaxCaption = 4;
    static constexpr quint8 PropHalf1Caption = 5;
    static constexpr quint8 PropHalf2Caption = 6;
    static constexpr quint8 PropBasicCellWide = 7;
    static constexpr quint8 PropSwitchMinMax = 8;

    // The font of all cells.
    TKClass_Font* Font() const;
    // The decimals of the values; default 2.
    quint8 Decimals() const { return GetPVByte(PropDecimals); }
    void SetDecimals(quint8 value) { SetPVByte(PropDecimals, value); }
    // Default "Min" and "Max".
    QString MinCaption() const { return GetPVString(PropMinCaption); }
    void SetMinCaption(const QString& value) { SetPVString(PropMinCaption, value); }
    QString MaxCaption() const { return GetPVString(PropMaxCaption); }
    void SetMaxCaption(const QString& value) { SetPVString(PropMaxCaption, value); }
    // Default "1. " and "2. " before message 3498 "Half-year", in the language of the day the
    // property was made.
    QString Half1Caption() const { return GetPVString(PropHalf1Caption); }
    void SetHalf1Caption(const QString& value) { SetPVString(PropHalf1Caption, value); }
    QString Half2Caption() const { return GetPVString(PropHalf2Caption); }
    void SetHalf2Caption(const QString& value) { SetPVString(PropHalf2Caption, value); }
    // The width of a month cell, 1/10 mm (the summary cells are twice as wide); default 130.
    quint16 BasicCellWide() const { return GetPVWord16(PropBasicCellWide); }
    void SetBasicCellWide(quint16 value) { SetPVWord16(PropBasicCellWide, value); }
    // The maximum before the minimum.
    bool SwitchMinMax() const { return GetPVBoolean(PropSwitchMinMax); }
    void SetSwitchMinMax(bool value) { SetPVBoolean(PropSwitchMinMax, value); }

    // Message 3500 "Layout settings".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 88; }

protected:
    TKClass_ReportYearStatConfig() = default;
    void InitProperties() override;
};
