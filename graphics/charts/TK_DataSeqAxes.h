#pragma once

// STORED FORMAT: the value and depth axes of a data sequence. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_AxisGraphic;
class TKClass_Font;
class TKClass_ValueAxisParams;

// The labels of the value axis (class id 124).
class TKClass_ValueAxisText : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ValueAxisText, TK_Kolvex)
public:
    static constexpr quint8 PropDrawText = 1;
    static constexpr quint8 PropAnzKomma = 2;
    static constexpr quint8 ObjSchriftart = 3;
    static constexpr quint8 PropCutDec = 4;
    static constexpr quint8 PropUseExponent = 5;

    // True.
    bool DrawText() const { return GetPVBoolean(PropDrawText); }
    void SetDrawText(bool value) { SetPVBoolean(PropDrawText, value); }
    // Decimals; 1.
    quint8 AnzKomma() const { return GetPVByte(PropAnzKomma); }
    void SetAnzKomma(quint8 value) { SetPVByte(PropAnzKomma, value); }
    TKClass_Font* Schriftart() const;
    bool CutDec() const { return GetPVBoolean(PropCutDec); }
    void SetCutDec(bool value) { SetPVBoolean(PropCutDec, value); }
    bool UseExponent() const { return GetPVBoolean(PropUseExponent); }
    void SetUseExponent(bool value) { SetPVBoolean(PropUseExponent, value); }

    // The labels are drawn per series: inside a data sequence with series side by side, when
    // the value axis does not share its scale; otherwise the series options'
    // ParameterAxisEachSerie. False outside a data sequence.
    bool SeparateAxisOnSeries() const;

    // Message 1118 "Text".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 21; }
    quint16 ClassChangeMsg() const override { return 202; }

protected:
    TKClass_ValueAxisText() = default;
    void InitProperties() override;
};

// The parameter (value) axis of a data sequence (class id 125).
class TKClass_ValueAxis : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ValueAxis, TK_Kolvex)
public:
    static constexpr quint8 PropUseMasterSkala = 1;
    static constexpr quint8 ObjSkala = 2;
    static constexpr quint8 ObjBeschriftung = 3;
    static constexpr quint8 ObjDarstellung = 4;
    static constexpr quint8 PropAllowQuickConfig = 5;

    // All series use this axis' scale; true.
    bool UseMasterSkala() const { return GetPVBoolean(PropUseMasterSkala); }
    void SetUseMasterSkala(bool value) { SetPVBoolean(PropUseMasterSkala, value); }
    TKClass_ValueAxisParams* Skala() const;
    TKClass_ValueAxisText* Beschriftung() const;
    // Axis lines and ticks; the ticks of a new bottom-right axis have length 0.
    TKClass_AxisGraphic* Darstellung() const;
    // A layout may change the interval through a quick setting; true.
    bool AllowQuickConfig() const { return GetPVBoolean(PropAllowQuickConfig); }
    void SetAllowQuickConfig(bool value) { SetPVBoolean(PropAllowQuickConfig, value); }

    // "Parameter axis".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 6; }
    quint16 ClassChangeMsg() const override { return 213; }
    // The scale only when the series are overlaid without an axis each, or side by side sharing
    // this scale; then the labels and the two axes.
    void TreeViewUI_CreateChildNodes() override;
    // The default tick lengths: top-left main ticks 10, its help ticks and both of the
    // bottom-right axis 0.
    void AfterInitProperties() override;

protected:
    TKClass_ValueAxis() = default;
    void InitProperties() override;
};

// The depth range division of a data sequence (class id 120).
class TKClass_DepthAxisParams : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DepthAxisParams, TK_Kolvex)
public:
    static constexpr quint8 PropStep = 1;
    static constexpr quint8 PropAnzahlTeil = 2;
    static constexpr quint8 PropUseAnzahlHaupt = 3;
    static constexpr quint8 PropAnzahlHaupt = 4;

    // Depth interval of main ticks; 1.
    double Step() const { return GetPVReal(PropStep); }
    void SetStep(double value) { SetPVReal(PropStep, value); }
    // 1.
    quint8 AnzahlTeil() const { return GetPVByte(PropAnzahlTeil); }
    void SetAnzahlTeil(quint8 value) { SetPVByte(PropAnzahlTeil, value); }
    bool UseAnzahlHaupt() const { return GetPVBoolean(PropUseAnzahlHaupt); }
    void SetUseAnzahlHaupt(bool value) { SetPVBoolean(PropUseAnzahlHaupt, value); }
    // 2.
    quint8 AnzahlHaupt() const { return GetPVByte(PropAnzahlHaupt); }
    void SetAnzahlHaupt(quint8 value) { SetPVByte(PropAnzahlHaupt, value); }

    // Message 1281 "Axis range".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 52; }
    quint16 ClassChangeMsg() const override { return 202; }

protected:
    TKClass_DepthAxisParams() = default;
    void InitProperties() override;
};

// The labels of the depth axis (class id 121).
class TKClass_DepthAxisText : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DepthAxisText, TK_Kolvex)
public:
    static constexpr quint8 PropDrawText = 1;
    static constexpr quint8 PropAbsTiefe = 2;
    static constexpr quint8 PropAnzKomma = 3;
    static constexpr quint8 ObjSchriftart = 4;
    static constexpr quint8 PropUseObjectAngle = 5;

    // True.
    bool DrawText() const { return GetPVBoolean(PropDrawText); }
    void SetDrawText(bool value) { SetPVBoolean(PropDrawText, value); }
    // Absolute heights instead of depths.
    bool AbsTiefe() const { return GetPVBoolean(PropAbsTiefe); }
    void SetAbsTiefe(bool value) { SetPVBoolean(PropAbsTiefe, value); }
    // 1.
    quint8 AnzKomma() const { return GetPVByte(PropAnzKomma); }
    void SetAnzKomma(quint8 value) { SetPVByte(PropAnzKomma, value); }
    TKClass_Font* Schriftart() const;
    bool UseObjectAngle() const { return GetPVBoolean(PropUseObjectAngle); }
    void SetUseObjectAngle(bool value) { SetPVBoolean(PropUseObjectAngle, value); }

    // Message 1118 "Text".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 21; }
    quint16 ClassChangeMsg() const override { return 202; }
    // Besides the inherited operations a font may be pasted (item name "Font").
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;
    // A pasted font replaces the font and resets its simple parameters; any other pasted object
    // goes the inherited way.
    void ExecutePasteFromClipboard(TK_Kolvex* clipboardObject, TClipInsertOption option) override;

protected:
    TKClass_DepthAxisText() = default;
    void InitProperties() override;
};

// The depth axis of a data sequence (class id 122).
class TKClass_DepthAxis : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DepthAxis, TK_Kolvex)
public:
    static constexpr quint8 ObjSkala = 1;
    static constexpr quint8 ObjBeschriftung = 2;
    static constexpr quint8 ObjDarstellung = 3;
    static constexpr quint8 PropAlignElevation = 4;
    static constexpr quint8 PropUserStartElevation = 5;
    static constexpr quint8 PropStartElevation = 6;

    TKClass_DepthAxisParams* Skala() const;
    TKClass_DepthAxisText* Beschriftung() const;
    // The ticks of a new bottom-right axis have length 0.
    TKClass_AxisGraphic* Darstellung() const;
    // Align the objects by elevation.
    bool AlignElevation() const { return GetPVBoolean(PropAlignElevation); }
    void SetAlignElevation(bool value) { SetPVBoolean(PropAlignElevation, value); }
    bool UserStartElevation() const { return GetPVBoolean(PropUserStartElevation); }
    void SetUserStartElevation(bool value) { SetPVBoolean(PropUserStartElevation, value); }
    double StartElevation() const { return GetPVReal(PropStartElevation); }
    void SetStartElevation(double value) { SetPVReal(PropStartElevation, value); }

    // Message 3043 "Depth axis".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 7; }
    quint16 ClassChangeMsg() const override { return 202; }
    // The scale, the labels and both axes.
    void TreeViewUI_CreateChildNodes() override;
    // The default tick lengths as for the value axis.
    void AfterInitProperties() override;

protected:
    TKClass_DepthAxis() = default;
    void InitProperties() override;
};
