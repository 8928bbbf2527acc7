#pragma once

// STORED FORMAT: value-axis parameters are stored in every data sequence and chart. A change
// needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_ExtValueAxisRange;

// The drawing options a chart passes to its axis drawing.
enum Tvap_DrawOption : quint8 {
    vapdo_AsLeftYAxis,
    vapdo_AsRightYAxis,
    vapdo_AsTopXAxis,
    vapdo_Outerticks,
    vapdo_Innerticks,
    vapdo_WithoutLabels,
    vapdo_DrawNullMainInnerTick,
};

// The scale of one value axis (class id 123): the range shown (the data's or one the user
// typed), its division (a fixed step or a number of main intervals), linear or logarithmic,
// mirrored, the widening and rounding of an automatic range and the label format. The scale's
// calculation and the normalisation of values come with the charts' calculation.
class TKClass_ValueAxisParams : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ValueAxisParams, TK_Kolvex)
public:
    static constexpr quint8 PropStep = 1;
    static constexpr quint8 PropAnzahlTeil = 2;
    static constexpr quint8 PropUserRange = 3;
    static constexpr quint8 PropUserVon = 4;
    static constexpr quint8 PropUserBis = 5;
    static constexpr quint8 PropUserAbstCMM = 6;
    static constexpr quint8 PropLogScale = 7;
    static constexpr quint8 PropSpiegel = 8;
    static constexpr quint8 PropUseAnzahlHaupt = 9;
    static constexpr quint8 PropAnzahlHaupt = 10;
    static constexpr quint8 PropDecimals = 11;
    static constexpr quint8 PropRoundAuto = 12;
    static constexpr quint8 PropRoundPercent = 13;
    static constexpr quint8 PropCutDec = 14;
    static constexpr quint8 ObjExtValueAxisRange = 15;
    static constexpr quint8 PropUseExponent = 16;
    static constexpr quint8 PropUseThousandSeparator = 17;
    static constexpr quint8 PropYDrawOffset = 18;
    static constexpr quint8 PropDrawAxis = 19;

    // Distance between main ticks; 10.
    double Step() const { return GetPVReal(PropStep); }
    void SetStep(double value) { SetPVReal(PropStep, value); }
    // Sub-divisions of a main interval; 1.
    quint8 AnzahlTeil() const { return GetPVByte(PropAnzahlTeil); }
    void SetAnzahlTeil(quint8 value) { SetPVByte(PropAnzahlTeil, value); }
    bool UserRange() const { return GetPVBoolean(PropUserRange); }
    void SetUserRange(bool value) { SetPVBoolean(PropUserRange, value); }
    // The user range; 0 to 100.
    double UserVon() const { return GetPVReal(PropUserVon); }
    void SetUserVon(double value) { SetPVReal(PropUserVon, value); }
    double UserBis() const { return GetPVReal(PropUserBis); }
    void SetUserBis(double value) { SetPVReal(PropUserBis, value); }
    // Axis length of one main interval; 0: the length of the element.
    qint16 UserAbstCMM() const { return GetPVInt16(PropUserAbstCMM); }
    void SetUserAbstCMM(qint16 value) { SetPVInt16(PropUserAbstCMM, value); }
    bool LogScale() const { return GetPVBoolean(PropLogScale); }
    void SetLogScale(bool value) { SetPVBoolean(PropLogScale, value); }
    bool Spiegel() const { return GetPVBoolean(PropSpiegel); }
    void SetSpiegel(bool value) { SetPVBoolean(PropSpiegel, value); }
    bool UseAnzahlHaupt() const { return GetPVBoolean(PropUseAnzahlHaupt); }
    void SetUseAnzahlHaupt(bool value) { SetPVBoolean(PropUseAnzahlHaupt, value); }
    // Main intervals; 2.
    quint8 AnzahlHaupt() const { return GetPVByte(PropAnzahlHaupt); }
    void SetAnzahlHaupt(quint8 value) { SetPVByte(PropAnzahlHaupt, value); }
    // Label decimals; 2.
    quint8 Decimals() const { return GetPVByte(PropDecimals); }
    void SetDecimals(quint8 value) { SetPVByte(PropDecimals, value); }
    // Widen and round an automatic range; true.
    bool RoundAuto() const { return GetPVBoolean(PropRoundAuto); }
    void SetRoundAuto(bool value) { SetPVBoolean(PropRoundAuto, value); }
    // Margin in per cent of the range; 5.
    quint8 RoundPercent() const { return GetPVByte(PropRoundPercent); }
    void SetRoundPercent(quint8 value) { SetPVByte(PropRoundPercent, value); }
    bool CutDec() const { return GetPVBoolean(PropCutDec); }
    void SetCutDec(bool value) { SetPVBoolean(PropCutDec, value); }
    TKClass_ExtValueAxisRange* ExtValueAxisRange() const;
    bool UseExponent() const { return GetPVBoolean(PropUseExponent); }
    void SetUseExponent(bool value) { SetPVBoolean(PropUseExponent, value); }
    bool UseThousandSeparator() const { return GetPVBoolean(PropUseThousandSeparator); }
    void SetUseThousandSeparator(bool value) { SetPVBoolean(PropUseThousandSeparator, value); }
    qint16 YDrawOffset() const { return GetPVInt16(PropYDrawOffset); }
    void SetYDrawOffset(qint16 value) { SetPVInt16(PropYDrawOffset, value); }
    // Draw the axis (on a series: a separate axis for it); true.
    bool DrawAxis() const { return GetPVBoolean(PropDrawAxis); }
    void SetDrawAxis(bool value) { SetPVBoolean(PropDrawAxis, value); }

    // Chart defaults: UserAbstCMM 0, UserRange false, UserVon 0, UserBis 100, UseAnzahlHaupt
    // true, AnzahlHaupt 3, AnzahlTeil 4.
    void PrepareForCharts();
    // An ancestor is a data-sequence series (class id 131), a time-line chart (383).
    bool IsOnDataSequenceSerie() const;
    bool IsOnTimeLineChart() const;

    // Message 1275 "Y-axis" as child 3 of a Schoeller chart; inside a data sequence on a series
    // 1148 "Interval" when the series are neither arranged side by side nor have an axis each,
    // off a series 1281 "Axis range (only grid)" when the series are not side by side and the
    // value axis does not share its scale; otherwise 1281 "Axis range".
    QString UserClassName() const override;
    // 52 as child 3 of a Schoeller chart or inside a time-line y axis, else 55.
    qint32 ClassImageIndex() const override;
    quint16 ClassChangeMsg() const override { return 213; }
    // The extended range, only inside a time-line chart and only without a user range.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_ValueAxisParams() = default;
    void InitProperties() override;
};
