#pragma once

// STORED FORMAT: the grain-size settings are stored with every report definition. A change needs
// a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_Font;
class TKClass_GraphicSign;

// The settings of the hydrometer table (class id 716): fonts, decimals, cell width, header line
// and its eight column captions.
class TKClass_ReportGrainConfigA : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ReportGrainConfigA, TK_Kolvex)
public:
    static constexpr quint8 ObjFont = 1;
    static constexpr quint8 PropDecimals = 2;
    static constexpr quint8 PropBasicCellWide = 3;
    static constexpr quint8 PropDrawHeader = 4;
    // The captions Row1 to Row8 are the properties 5 to 12.
    static constexpr quint8 PropRow1 = 5;
    static constexpr int RowCount = 8;
    static constexpr quint8 ObjBackGround = 13;
    static constexpr quint8 ObjFontHeader = 14;

    TKClass_Font* Font() const;
    // The decimals of the particle-diameter column; default 2.
    quint8 Decimals() const { return GetPVByte(PropDecimals); }
    void SetDecimals(quint8 value) { SetPVByte(PropDecimals, value); }
    // 1/10 mm; default 193.
    quint16 BasicCellWide() const { return GetPVWord16(PropBasicCellWide); }
    void SetBasicCellWide(quint16 value) { SetPVWord16(PropBasicCellWide, value); }
    // 1: a header line; default 1.
    quint8 DrawHeader() const { return GetPVByte(PropDrawHeader); }
    void SetDrawHeader(quint8 value) { SetPVByte(PropDrawHeader, value); }
    // The caption of column Row (1 to 8); empty outside.
    QString RowCaption(int Row) const;
    void SetRowCaption(int Row, const QString& value);
    TKClass_GraphicSign* BackGround() const;
    TKClass_Font* FontHeader() const;

    // Message 5795 "Hydrometer analysis".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 290; }

protected:
    TKClass_ReportGrainConfigA() = default;
    void InitProperties() override;
};
