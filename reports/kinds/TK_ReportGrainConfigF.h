#pragma once

// STORED FORMAT: the grain-size settings are stored with every report definition. A change needs
// a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_Font;
class TKClass_GraphicSign;

// The settings of the sieve and the presieve table (class id 725): fonts, cell width, header
// line and its five column captions.
class TKClass_ReportGrainConfigF : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ReportGrainConfigF, TK_Kolvex)
public:
    static constexpr quint8 ObjFont = 1;
    static constexpr quint8 PropBasicCellWide = 2;
    static constexpr quint8 PropDrawHeader = 3;
    static constexpr quint8 PropRow1 = 4;
    static constexpr quint8 PropRow2 = 5;
    static constexpr quint8 PropRow3 = 6;
    static constexpr quint8 PropRow4 = 7;
    static constexpr quint8 ObjBackGround = 8;
    static constexpr quint8 ObjFontHeader = 9;
    static constexpr quint8 PropRow5 = 10;
    // The report definition holds the sieve settings under this ident, the presieve settings
    // under the other.
    static constexpr quint8 SieveIdent = 14;
    static constexpr quint8 PresieveIdent = 18;

    // The font of the data cells.
    TKClass_Font* Font() const;
    // The width of every header and data cell, 1/10 mm; default 190.
    quint16 BasicCellWide() const { return GetPVWord16(PropBasicCellWide); }
    void SetBasicCellWide(quint16 value) { SetPVWord16(PropBasicCellWide, value); }
    // 1: a header line before the data lines; default 1.
    quint8 DrawHeader() const { return GetPVByte(PropDrawHeader); }
    void SetDrawHeader(quint8 value) { SetPVByte(PropDrawHeader, value); }
    QString Row1() const { return GetPVString(PropRow1); }
    void SetRow1(const QString& value) { SetPVString(PropRow1, value); }
    QString Row2() const { return GetPVString(PropRow2); }
    void SetRow2(const QString& value) { SetPVString(PropRow2, value); }
    QString Row3() const { return GetPVString(PropRow3); }
    void SetRow3(const QString& value) { SetPVString(PropRow3, value); }
    QString Row4() const { return GetPVString(PropRow4); }
    void SetRow4(const QString& value) { SetPVString(PropRow4, value); }
    // The caption of column 5 (property 10).
    QString Row5() const { return GetPVString(PropRow5); }
    void SetRow5(const QString& value) { SetPVString(PropRow5, value); }
    // The fill and the font of the header cells.
    TKClass_GraphicSign* BackGround() const;
    TKClass_Font* FontHeader() const;

    // Message 5794 "Sieve analysis" as the report's sieve settings, else 5695 "Presieve".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 288; }

protected:
    TKClass_ReportGrainConfigF() = default;
    void InitProperties() override;
};
