#pragma once

// STORED FORMAT: the drawing settings of a data-sequence series. A change needs a round-trip
// test.

#include "core/model/TK_Kolvex.h"

class TKClass_AngleParam;
class TKClass_DataSeqParam;
class TKClass_DataSeqSymbol;
class TKClass_Font;
class TKClass_Line;
class TKClass_SignOutLine;

// How a series is drawn.
enum TDataSeqDrawType : quint8 {
    dsqdt_Curve,
    dsqdt_bar,
    dsqdt_table,
    dsqdt_symbols,
    dsqdt_CurveSymbols,
};

// Where the colours of a coloured curve come from.
enum TColorLegendType : quint8 {
    tclt_chart,
    tclt_serie,
};

// The colour legend of a curve (class id 406).
class TKClass_DataSeqCurveLegend : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DataSeqCurveLegend, TK_Kolvex)
public:
    static constexpr quint8 PropUseLegend = 1;
    static constexpr quint8 PropChartName = 2;
    static constexpr quint8 PropChartSerie = 3;
    static constexpr quint8 PropColorLegendType = 4;
    static constexpr quint8 PropDataSequenceParam = 5;

    bool UseLegend() const { return GetPVBoolean(PropUseLegend); }
    void SetUseLegend(bool value) { SetPVBoolean(PropUseLegend, value); }
    // The chart element whose legend colours are used, and its series (1).
    QString ChartName() const { return GetPVString(PropChartName); }
    void SetChartName(const QString& value) { SetPVString(PropChartName, value); }
    quint16 ChartSerie() const { return GetPVWord16(PropChartSerie); }
    void SetChartSerie(quint16 value) { SetPVWord16(PropChartSerie, value); }
    TColorLegendType ColorLegendType() const { return TColorLegendType(GetPVByte(PropColorLegendType)); }
    void SetColorLegendType(TColorLegendType value) { SetPVByte(PropColorLegendType, value); }
    // The data-sequence table whose values give the colours (tclt_serie).
    QString DataSequenceParam() const { return GetPVString(PropDataSequenceParam); }
    void SetDataSequenceParam(const QString& value) { SetPVString(PropDataSequenceParam, value); }

    // The graphic element the legend belongs to.
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_DataSeqCurveLegend() = default;
    void InitProperties() override;
};

// The curve or bars of a series (class id 141).
class TKClass_DataSeqCurve : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DataSeqCurve, TK_Kolvex)
public:
    static constexpr quint8 PropCloseToAxis = 1;
    static constexpr quint8 ObjSignOutLine = 2;
    static constexpr quint8 PropCutCurve = 3;
    static constexpr quint8 PropCutCurveDistance = 4;
    static constexpr quint8 ObjCurveLegend = 5;

    // Close the curve area to the axis; true.
    bool CloseToAxis() const { return GetPVBoolean(PropCloseToAxis); }
    void SetCloseToAxis(bool value) { SetPVBoolean(PropCloseToAxis, value); }
    // A new one is a brush fill of style 17 in the user's colour 65535.
    TKClass_SignOutLine* SignOutLine() const;
    bool CutCurve() const { return GetPVBoolean(PropCutCurve); }
    void SetCutCurve(bool value) { SetPVBoolean(PropCutCurve, value); }
    // 1.
    double CutCurveDistance() const { return GetPVReal(PropCutCurveDistance); }
    void SetCutCurveDistance(double value) { SetPVReal(PropCutCurveDistance, value); }
    TKClass_DataSeqCurveLegend* CurveLegend() const;

    // Message 1290 "Bar chart" when the series draws bars, else 1289 "Curve".
    QString UserClassName() const override;
    // 315 for bars, else 65.
    qint32 ClassImageIndex() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    // The fill while no curve legend is used, then the outline.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_DataSeqCurve() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The value table of a series, or the single values of a symbol drawing (class id 128).
class TKClass_DataSeqTable : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DataSeqTable, TK_Kolvex)
public:
    static constexpr quint8 PropDrawValues = 1;
    static constexpr quint8 PropUseNullValues = 2;
    static constexpr quint8 PropInterpretValues = 3;
    static constexpr quint8 ObjSchriftart = 4;
    static constexpr quint8 ObjZwischenlinie = 5;
    static constexpr quint8 PropTextOffsetX = 6;
    static constexpr quint8 PropTextOffsetY = 7;
    static constexpr quint8 PropVerticalTextAlign = 8;
    static constexpr quint8 PropUseDecimals = 9;
    static constexpr quint8 PropDecimals = 10;
    static constexpr quint8 PropOptionalMacro = 11;

    bool DrawValues() const { return GetPVBoolean(PropDrawValues); }
    void SetDrawValues(bool value) { SetPVBoolean(PropDrawValues, value); }
    bool UseNullValues() const { return GetPVBoolean(PropUseNullValues); }
    void SetUseNullValues(bool value) { SetPVBoolean(PropUseNullValues, value); }
    bool InterpretValues() const { return GetPVBoolean(PropInterpretValues); }
    void SetInterpretValues(bool value) { SetPVBoolean(PropInterpretValues, value); }
    TKClass_Font* Schriftart() const;
    // The line between table rows.
    TKClass_Line* Zwischenlinie() const;
    qint16 TextOffsetX() const { return GetPVInt16(PropTextOffsetX); }
    void SetTextOffsetX(qint16 value) { SetPVInt16(PropTextOffsetX, value); }
    qint16 TextOffsetY() const { return GetPVInt16(PropTextOffsetY); }
    void SetTextOffsetY(qint16 value) { SetPVInt16(PropTextOffsetY, value); }
    quint8 VerticalTextAlign() const { return GetPVByte(PropVerticalTextAlign); }
    void SetVerticalTextAlign(quint8 value) { SetPVByte(PropVerticalTextAlign, value); }
    bool UseDecimals() const { return GetPVBoolean(PropUseDecimals); }
    void SetUseDecimals(bool value) { SetPVBoolean(PropUseDecimals, value); }
    // 2.
    quint8 Decimals() const { return GetPVByte(PropDecimals); }
    void SetDecimals(quint8 value) { SetPVByte(PropDecimals, value); }
    // A macro text shown instead of the value.
    QString OptionalMacro() const { return GetPVString(PropOptionalMacro); }
    void SetOptionalMacro(const QString& value) { SetPVString(PropOptionalMacro, value); }

    // The owning series' parameter comes from measurements or from a query.
    bool OptionalMacroAllowed() const;

    // Message 4216 "Values" in a symbol drawing, else 1173 "Table".
    QString UserClassName() const override;
    // 21 in a symbol drawing, else 64.
    qint32 ClassImageIndex() const override;
    quint16 ClassChangeMsg() const override { return 202; }
    // 4127 in a symbol drawing, else 1601.
    qint32 GetHelpClassID(TK_Kolvex* referenceObject) const override;
    // TKFrame_DataSeqSingleValues in a symbol drawing, else the class's own.
    TK_KolvexClass GetFrameClass(TK_Kolvex* referenceObject) const override;
    // The graphic element the table belongs to.
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_DataSeqTable() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The values beyond the axis (class id 130).
class TKClass_DataSeqPeakValues : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DataSeqPeakValues, TK_Kolvex)
public:
    static constexpr quint8 PropDrawValues = 1;
    static constexpr quint8 ObjSchriftart = 2;
    static constexpr quint8 ObjAnstrich = 3;

    bool DrawValues() const { return GetPVBoolean(PropDrawValues); }
    void SetDrawValues(bool value) { SetPVBoolean(PropDrawValues, value); }
    TKClass_Font* Schriftart() const;
    // The stroke marking a peak value.
    TKClass_Line* Anstrich() const;

    // "Peak values".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 66; }
    quint16 ClassChangeMsg() const override { return 202; }
    // Besides the inherited operations a font may be pasted (item name "Font").
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;
    // A pasted font replaces the font and resets its simple parameters; any other pasted object
    // goes the inherited way.
    void ExecutePasteFromClipboard(TK_Kolvex* clipboardObject, TClipInsertOption option) override;

protected:
    TKClass_DataSeqPeakValues() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// A band to a second parameter, or the connection to another data sequence (class id 129).
class TKClass_DataSeqLink : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DataSeqLink, TK_Kolvex)
public:
    static constexpr quint8 PropUseLink = 1;
    static constexpr quint8 PropDrawValues = 2;
    static constexpr quint8 ObjParamDef = 3;
    static constexpr quint8 ObjLine = 4;
    static constexpr quint8 ObjSchriftart = 5;
    static constexpr quint8 PropAnzahlKomma = 6;

    bool UseLink() const { return GetPVBoolean(PropUseLink); }
    void SetUseLink(bool value) { SetPVBoolean(PropUseLink, value); }
    // Label the differences; true.
    bool DrawValues() const { return GetPVBoolean(PropDrawValues); }
    void SetDrawValues(bool value) { SetPVBoolean(PropDrawValues, value); }
    // The second parameter.
    TKClass_DataSeqParam* ParamDef() const;
    TKClass_Line* Line() const;
    TKClass_Font* Schriftart() const;
    // Decimals of the difference labels; 0.
    quint8 AnzahlKomma() const { return GetPVByte(PropAnzahlKomma); }
    void SetAnzahlKomma(quint8 value) { SetPVByte(PropAnzahlKomma, value); }

    // The differences are labelled: UseLink and DrawValues.
    bool ShowDifferenzValues() const { return UseLink() && DrawValues(); }

    // "Connect to data sequence" in a symbol drawing, else message 4576 "Draw band".
    QString UserClassName() const override;
    // 67 in a symbol drawing, else 384.
    qint32 ClassImageIndex() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    // Only with UseLink: the parameter, and unless the link is drawn as a band the line and,
    // with DrawValues, the font.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_DataSeqLink() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The drawing of a series (class id 127).
class TKClass_DataSeqGraphic : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DataSeqGraphic, TK_Kolvex)
public:
    static constexpr quint8 PropDrawType = 1;
    static constexpr quint8 ObjCurve = 2;
    static constexpr quint8 ObjTabelle = 3;
    static constexpr quint8 ObjSymbol = 4;
    static constexpr quint8 ObjAusreisser = 5;
    static constexpr quint8 ObjLink = 6;
    static constexpr quint8 ObjAngleParam = 7;

    // A new drawing draws bars.
    TDataSeqDrawType DrawType() const { return TDataSeqDrawType(GetPVByte(PropDrawType)); }
    void SetDrawType(TDataSeqDrawType value) { SetPVByte(PropDrawType, value); }
    TKClass_DataSeqCurve* Curve() const;
    TKClass_DataSeqTable* Tabelle() const;
    TKClass_DataSeqSymbol* Symbol() const;
    TKClass_DataSeqPeakValues* Ausreisser() const;
    TKClass_DataSeqLink* Link() const;
    // The rotation of symbols; a new one starts at 0 and turns positively.
    TKClass_AngleParam* AngleParam() const;

    // The drawing shows symbols (dsqdt_symbols or dsqdt_CurveSymbols).
    bool IsSymbolDrawing() const;
    // A curve or bars whose table draws its values.
    bool DrawMiniTable() const;
    // A curve or bars: the link is drawn as a band.
    bool LinkAsBand() const;

    // Message 1152 "Drawing type".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 56; }
    quint16 ClassChangeMsg() const override { return 203; }
    // The children of the drawing type: curve and bar: curve, table, peak values, link; table:
    // table; symbols: symbol, table, peak values, link, angle; curve and symbols: curve, symbol,
    // table, peak values, link, angle.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_DataSeqGraphic() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The key of the single-values frame of a symbol drawing's table.
class TKFrame_DataSeqSingleValues : public TK_Kolvex {
    TK_DECLARE_CLASS(TKFrame_DataSeqSingleValues, TK_Kolvex)
protected:
    TKFrame_DataSeqSingleValues() = default;
};

// The drawing a part of a series belongs to (its parent); none outside one.
const TKClass_DataSeqGraphic* DataSeqGraphicOf(const TK_Kolvex* part);
