#pragma once

// STORED FORMAT: the chart template and its text options. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_Font;
class TKClass_Line;

// A switch and a font for one kind of chart labels (class id 336).
class TKClass_TextDrawOption : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_TextDrawOption, TK_Kolvex)
public:
    static constexpr quint8 PropDoDraw = 1;
    static constexpr quint8 ObjFont = 2;

    // True.
    bool DoDraw() const { return GetPVBoolean(PropDoDraw); }
    void SetDoDraw(bool value) { SetPVBoolean(PropDoDraw, value); }
    TKClass_Font* Font() const;

    // The axis labels (sort id 1) of an XY, time-line, grain-size or Schoeller chart: the editor
    // offers their vertical alignment.
    bool ShowVertAlignFrame() const;
    // The axis labels of a circle chart: the editor offers horizontal alignment and an opaque
    // background.
    bool ShowHorAlignOpaqueFrame() const;

    // Message 3313 "Axis labels" for ident 1, otherwise 3314 "Parameter labels".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 26; }
    quint16 ClassChangeMsg() const override { return 202; }

protected:
    TKClass_TextDrawOption() = default;
    void InitProperties() override;
};

// What every chart kind draws around its data (class id 309): contour, main and help divisions
// with their outer lines, the background switch and the label options.
class TKClass_KDChartTemplate : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KDChartTemplate, TK_Kolvex)
public:
    static constexpr quint8 ObjLabels = 1;
    static constexpr quint8 ObjParameters = 2;
    static constexpr quint8 ObjContour = 3;
    static constexpr quint8 ObjMainDivisions = 4;
    static constexpr quint8 ObjHelpDivisions = 5;
    static constexpr quint8 PropBackGroundOpaque = 6;
    static constexpr quint8 ObjMainOuterLine = 7;
    static constexpr quint8 ObjHelpOuterLine = 8;

    TKClass_TextDrawOption* Labels() const;
    // A new one: bold, size 9.
    TKClass_TextDrawOption* Parameters() const;
    TKClass_Line* Contour() const;
    // A new one: silver (12632256).
    TKClass_Line* MainDivisions() const;
    // A new one: dotted (style 3), silver.
    TKClass_Line* HelpDivisions() const;
    bool BackGroundOpaque() const { return GetPVBoolean(PropBackGroundOpaque); }
    void SetBackGroundOpaque(bool value) { SetPVBoolean(PropBackGroundOpaque, value); }
    // Created anew (also when a stored template lacks them): copies of Contour.
    TKClass_Line* MainOuterLine() const;
    TKClass_Line* HelpOuterLine() const;

    // Message 3312 "Diagram layout".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 116; }
    quint16 ClassChangeMsg() const override { return 202; }
    // Inside chart parameters only, by the chart type: labels (not for a rose chart),
    // parameters (not for a circle chart), contour and divisions, and the outer lines (neither
    // for a rose nor a circle chart).
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_KDChartTemplate() = default;
    void InitProperties() override;
};

// The chart type (a TCTO_DiagrammTyp ordinal) of the chart inside the chart parameters that hold
// the object; -1 outside chart parameters or without a chart.
qint32 KDChartTypeOfParams(const TK_Kolvex& object);
