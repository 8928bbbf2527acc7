#pragma once

// STORED FORMAT: map layouts are stored in the variable pictures of layouts of every age (their
// sub-object 4). A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TADC_EGISMapInfo;
class TKClass_Font;
class TKClass_GraphicElementar;
class TKClass_SignOutLine;
class TKClass_SitePlanFrames;

// The alignment of a scale bar, stored as its ordinal: the bar runs right of its position, or
// left of it (the centred form is never offered).
enum TAlignment : quint8 { taLeftJustify, taRightJustify, taCenter };

// Which part of the map a map layout shows (class id 782): the user extent (1 to 4, with 5),
// rounded to a step (6, 7), or an extent centred on a point (10 to 13, with 9; the centre also
// as macros 14 and 15); with neither 5 nor 9 the map's full extent. 8 keeps the scale when the
// element is resized.
class TKClass_EGIS_MapLayoutExtent : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_EGIS_MapLayoutExtent, TK_Kolvex)
public:
    static constexpr quint8 PropUserXMin = 1;
    static constexpr quint8 PropUserYMin = 2;
    static constexpr quint8 PropUserXMax = 3;
    static constexpr quint8 PropUserYMax = 4;
    static constexpr quint8 PropUserExtent = 5;
    static constexpr quint8 PropRoundLimits = 6;
    static constexpr quint8 PropRoundStep = 7;
    static constexpr quint8 PropKeepScale = 8;
    static constexpr quint8 PropUserCenter = 9;
    static constexpr quint8 PropCenterXMin = 10;
    static constexpr quint8 PropCenterYMin = 11;
    static constexpr quint8 PropCenterXMax = 12;
    static constexpr quint8 PropCenterYMax = 13;
    static constexpr quint8 PropCenterXMacro = 14;
    static constexpr quint8 PropCenterYMacro = 15;

    double UserXMin() const { return GetPVReal(PropUserXMin); }
    void SetUserXMin(double value) { SetPVReal(PropUserXMin, value); }
    double UserYMin() const { return GetPVReal(PropUserYMin); }
    void SetUserYMin(double value) { SetPVReal(PropUserYMin, value); }
    double UserXMax() const { return GetPVReal(PropUserXMax); }
    void SetUserXMax(double value) { SetPVReal(PropUserXMax, value); }
    double UserYMax() const { return GetPVReal(PropUserYMax); }
    void SetUserYMax(double value) { SetPVReal(PropUserYMax, value); }
    bool UserExtent() const { return GetPVBoolean(PropUserExtent); }
    void SetUserExtent(bool value) { SetPVBoolean(PropUserExtent, value); }
    bool RoundLimits() const { return GetPVBoolean(PropRoundLimits); }
    void SetRoundLimits(bool value) { SetPVBoolean(PropRoundLimits, value); }
    double RoundStep() const { return GetPVReal(PropRoundStep); }
    void SetRoundStep(double value) { SetPVReal(PropRoundStep, value); }
    bool KeepScale() const { return GetPVBoolean(PropKeepScale); }
    void SetKeepScale(bool value) { SetPVBoolean(PropKeepScale, value); }
    bool UserCenter() const { return GetPVBoolean(PropUserCenter); }
    void SetUserCenter(bool value) { SetPVBoolean(PropUserCenter, value); }
    double CenterXMin() const { return GetPVReal(PropCenterXMin); }
    void SetCenterXMin(double value) { SetPVReal(PropCenterXMin, value); }
    double CenterYMin() const { return GetPVReal(PropCenterYMin); }
    void SetCenterYMin(double value) { SetPVReal(PropCenterYMin, value); }
    double CenterXMax() const { return GetPVReal(PropCenterXMax); }
    void SetCenterXMax(double value) { SetPVReal(PropCenterXMax, value); }
    double CenterYMax() const { return GetPVReal(PropCenterYMax); }
    void SetCenterYMax(double value) { SetPVReal(PropCenterYMax, value); }
    QString CenterXMacro() const { return GetPVString(PropCenterXMacro); }
    void SetCenterXMacro(const QString& value) { SetPVString(PropCenterXMacro, value); }
    QString CenterYMacro() const { return GetPVString(PropCenterYMacro); }
    void SetCenterYMacro(const QString& value) { SetPVString(PropCenterYMacro, value); }

    // The graphic element the layout belongs to (its picture element), or none.
    TK_Kolvex* GetFrameInfoHandler() override;
    // That element's map information (EGIS_GetMapInfo), or none. Not owned.
    TADC_EGISMapInfo* GetEGISMapInfo();
    // The centre of the extent the map information shows; 0 without one.
    double CenterX();
    double CenterY();
    // The extent widened about its centre to the element's aspect ratio (its width and height)
    // becomes the centred extent (10 to 13); nothing when it cannot be fitted. The form without
    // arguments takes the extent the map information shows (nothing without one).
    void AdjustUserCenter(double XMin, double XMax, double YMin, double YMax);
    void AdjustUserCenter();
    // The centred extent moved so that its centre gets the coordinate.
    void SetCenterX(double X);
    void SetCenterY(double Y);
    // The centred extent about the centre at the scale, over the map's width and height on the
    // page; nothing for the scale 0 or without map information.
    void SetCenterScale(double Scale);

    // Message 1120 "Scale", " / ", message 1450 "Map limits".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 5; }

protected:
    TKClass_EGIS_MapLayoutExtent() = default;
    void InitProperties() override;

private:
    TKClass_GraphicElementar* Element();
};

// The legend of a map layout (class id 783), placed relative to the map's top left corner.
class TKClass_EGIS_MapLegend : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_EGIS_MapLegend, TK_Kolvex)
public:
    static constexpr quint8 PropDrawLegend = 1;
    static constexpr quint8 PropOffsetX = 2;
    static constexpr quint8 PropOffsetY = 3;

    bool DrawLegend() const { return GetPVBoolean(PropDrawLegend); }
    void SetDrawLegend(bool value) { SetPVBoolean(PropDrawLegend, value); }
    qint16 OffsetX() const { return GetPVInt16(PropOffsetX); }
    void SetOffsetX(qint16 value) { SetPVInt16(PropOffsetX, value); }
    qint16 OffsetY() const { return GetPVInt16(PropOffsetY); }
    void SetOffsetY(qint16 value) { SetPVInt16(PropOffsetY, value); }

    // Message 1335 "Legend".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 186; }

protected:
    TKClass_EGIS_MapLegend() = default;
    void InitProperties() override;
};

// The view of a scale bar (class id 965): the number of divisions (the bar has one segment
// more), the unit text (stored; the drawing writes the map's own units) and the alignment
// (taLeftJustify 0 or taRightJustify 1; the editor offers no other).
class TKClass_ScaleBar : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ScaleBar, TK_Kolvex)
public:
    static constexpr quint8 PropDividers = 1;
    static constexpr quint8 PropUnitText = 2;
    static constexpr quint8 PropAlignment = 3;

    quint8 Dividers() const { return GetPVByte(PropDividers); }
    void SetDividers(quint8 value) { SetPVByte(PropDividers, value); }
    QString UnitText() const { return GetPVString(PropUnitText); }
    void SetUnitText(const QString& value) { SetPVString(PropUnitText, value); }
    TAlignment Alignment() const;
    void SetAlignment(TAlignment value);

    // Message 1117 "View".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 87; }

protected:
    TKClass_ScaleBar() = default;
    void InitProperties() override;
};

// The label font of a scale bar (class id 966).
class TKClass_ScaleBarText : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ScaleBarText, TK_Kolvex)
public:
    static constexpr quint8 ObjFont = 1;

    TKClass_Font* Font() const;

    // Message 1118 "Text".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 21; }
    quint16 ClassChangeMsg() const override { return 202; }

protected:
    TKClass_ScaleBarText() = default;
    void InitProperties() override;
};

// The settings of a scale bar (class id 963): view, text and the fills of the first and second
// bar. Bars created new (not loaded) get a solid black and a solid white fill with outline
// colour 0 once the properties are set up; loaded bars keep their colours.
class TKClass_ScaleBarParams : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ScaleBarParams, TK_Kolvex)
public:
    static constexpr quint8 ObjScaleBar = 1;
    static constexpr quint8 ObjScaleBarText = 2;
    static constexpr quint8 ObjFirstBar = 3;
    static constexpr quint8 ObjSecondBar = 4;

    TKClass_ScaleBar* ScaleBar() const;
    TKClass_ScaleBarText* ScaleBarText() const;
    TKClass_SignOutLine* FirstBar() const;
    TKClass_SignOutLine* SecondBar() const;

    // ---- Run time ----
    // The bar was created by the schema, not loaded.
    bool InitFirstBar = false;
    bool InitSecondBar = false;

    // Message 2494 "Properties".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 33; }
    quint16 ClassChangeMsg() const override { return 203; }
    void AfterInitProperties() override;

protected:
    TKClass_ScaleBarParams() = default;
    void InitProperties() override;
};

// The scale bar of a map layout (class id 957): its position on the page (1/10 mm; the right
// end with right alignment), height and width in percent of the map width.
class TKClass_EGIS_MapScaleBar : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_EGIS_MapScaleBar, TK_Kolvex)
public:
    static constexpr quint8 PropDrawScaleBar = 1;
    static constexpr quint8 PropXPos = 2;
    static constexpr quint8 PropYPos = 3;
    static constexpr quint8 PropHeight = 4;
    static constexpr quint8 ObjScaleBarParams = 5;
    static constexpr quint8 PropWidthPercent = 6;

    bool DrawScaleBar() const { return GetPVBoolean(PropDrawScaleBar); }
    void SetDrawScaleBar(bool value) { SetPVBoolean(PropDrawScaleBar, value); }
    qint16 XPos() const { return GetPVInt16(PropXPos); }
    void SetXPos(qint16 value) { SetPVInt16(PropXPos, value); }
    qint16 YPos() const { return GetPVInt16(PropYPos); }
    void SetYPos(qint16 value) { SetPVInt16(PropYPos, value); }
    qint16 Height() const { return GetPVInt16(PropHeight); }
    void SetHeight(qint16 value) { SetPVInt16(PropHeight, value); }
    TKClass_ScaleBarParams* ScaleBarParams() const;
    qint16 WidthPercent() const { return GetPVInt16(PropWidthPercent); }
    void SetWidthPercent(qint16 value) { SetPVInt16(PropWidthPercent, value); }

    // Message 8144 "Scalebar".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 87; }
    // The view, the text and the first and second bar of its settings.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_EGIS_MapScaleBar() = default;
    void InitProperties() override;
};

// The map extract of a variable picture (class id 884, its sub-object 4): extent, frames,
// legend and scale bar.
class TKClass_EGIS_MapLayout : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_EGIS_MapLayout, TK_Kolvex)
public:
    static constexpr quint8 ObjExtent = 1;
    static constexpr quint8 ObjFrames = 2;
    static constexpr quint8 ObjLegend = 3;
    static constexpr quint8 ObjScaleBar = 4;

    TKClass_EGIS_MapLayoutExtent* Extent() const;
    TKClass_SitePlanFrames* Frames() const;
    TKClass_EGIS_MapLegend* Legend() const;
    TKClass_EGIS_MapScaleBar* ScaleBar() const;

    // Message 4958 "Map".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 48; }

protected:
    TKClass_EGIS_MapLayout() = default;
    void InitProperties() override;
};
