#pragma once

// STORED FORMAT: the depth scale's parameters are stored in graphic documents, layouts and
// section scenes. Property ids, types and defaults are part of it. A change needs a round-trip
// test.

#include "core/model/TK_Kolvex.h"

class TKClass_Font;
class TKClass_Line;
class TKClass_TickLine;
struct TKLPG_EMSkalaDP;

// What the labels show: depth below the top, height (labels with a leading "-"), or elevation
// above the datum from the object's elevation.
enum TDepthScaleDirection : quint8 { dsc_down, dsc_up, dsc_absolute };
// Labels right of the scale line (line at the element's left edge) or left of it.
enum TDepthScaleTickOrientation : quint8 { dsto_right, dsto_left };
// A plain line, or a column of alternately filled rectangles beside it.
enum TDepthScaleDrawType : quint8 { dsdt_simple, dsdt_rectangles };

// The axis range (class id 224): direction, user range, division by step or by count, factor.
// Ranges and steps are in label units (depth, height or elevation).
class TKClass_DepthScaleAxis : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DepthScaleAxis, TK_Kolvex)
public:
    static constexpr quint8 PropDirection = 1;
    static constexpr quint8 PropUserRange = 2;
    static constexpr quint8 PropRangeFrom = 3;
    static constexpr quint8 PropRangeTo = 4;
    static constexpr quint8 PropStep = 5;
    static constexpr quint8 PropAnzahlTeil = 6;
    static constexpr quint8 PropFactor = 7;
    static constexpr quint8 PropUseAnzahlHaupt = 8;
    static constexpr quint8 PropAnzahlHaupt = 9;
    static constexpr quint8 PropUseObjectAngle = 10;
    static constexpr quint8 PropStartByNull = 11;
    static constexpr quint8 PropCrossSectionHeight = 12;

    TDepthScaleDirection Direction() const { return TDepthScaleDirection(GetPVByte(PropDirection)); }
    void SetDirection(TDepthScaleDirection value) { SetPVByte(PropDirection, value); }
    bool UserRange() const { return GetPVBoolean(PropUserRange); }
    void SetUserRange(bool value) { SetPVBoolean(PropUserRange, value); }
    double RangeFrom() const { return GetPVReal(PropRangeFrom); }
    void SetRangeFrom(double value) { SetPVReal(PropRangeFrom, value); }
    double RangeTo() const { return GetPVReal(PropRangeTo); }
    void SetRangeTo(double value) { SetPVReal(PropRangeTo, value); }
    // Distance of the main divisions; 1.
    double Step() const { return GetPVReal(PropStep); }
    void SetStep(double value) { SetPVReal(PropStep, value); }
    // Help ticks between two main divisions; 0.
    quint8 AnzahlTeil() const { return GetPVByte(PropAnzahlTeil); }
    void SetAnzahlTeil(quint8 value) { SetPVByte(PropAnzahlTeil, value); }
    // Depth to label value; 1.
    double Factor() const { return GetPVReal(PropFactor); }
    void SetFactor(double value) { SetPVReal(PropFactor, value); }
    bool UseAnzahlHaupt() const { return GetPVBoolean(PropUseAnzahlHaupt); }
    void SetUseAnzahlHaupt(bool value) { SetPVBoolean(PropUseAnzahlHaupt, value); }
    // Main divisions over the page length; 2.
    quint8 AnzahlHaupt() const { return GetPVByte(PropAnzahlHaupt); }
    void SetAnzahlHaupt(quint8 value) { SetPVByte(PropAnzahlHaupt, value); }
    bool UseObjectAngle() const { return GetPVBoolean(PropUseObjectAngle); }
    void SetUseObjectAngle(bool value) { SetPVBoolean(PropUseObjectAngle, value); }
    bool StartByNull() const { return GetPVBoolean(PropStartByNull); }
    void SetStartByNull(bool value) { SetPVBoolean(PropStartByNull, value); }
    bool CrossSectionHeight() const { return GetPVBoolean(PropCrossSectionHeight); }
    void SetCrossSectionHeight(bool value) { SetPVBoolean(PropCrossSectionHeight, value); }

    // The section's elevation span as user range: from the highest to the lowest elevation.
    // Direction and CrossSectionHeight stay as they are.
    void CheckCrossSectionHeight(double SectionMinNN, double SectionMaxNN);

    // Message 1281 "Axis range".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 52; }
    quint16 ClassChangeMsg() const override { return 202; }

protected:
    TKClass_DepthScaleAxis() = default;
    void InitProperties() override;
};

// The labels (class id 225): their side, their decimals and their font. A font pasted here
// becomes the label font with its simple parameters reset.
class TKClass_DepthScaleText : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DepthScaleText, TK_Kolvex)
public:
    static constexpr quint8 PropTickOrientation = 1;
    static constexpr quint8 PropAnzKomma = 2;
    static constexpr quint8 ObjSchriftart = 3;

    TDepthScaleTickOrientation TickOrientation() const
    {
        return TDepthScaleTickOrientation(GetPVByte(PropTickOrientation));
    }
    void SetTickOrientation(TDepthScaleTickOrientation value) { SetPVByte(PropTickOrientation, value); }
    // Decimals; 1.
    quint8 AnzKomma() const { return GetPVByte(PropAnzKomma); }
    void SetAnzKomma(quint8 value) { SetPVByte(PropAnzKomma, value); }
    TKClass_Font* Schriftart() const;

    // Message 1118 "Text".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 21; }
    quint16 ClassChangeMsg() const override { return 202; }
    // A font can be pasted ("Font", 1022); so can text options.
    void GetClipboardInfo(TK_KolvexClass ClipboardClass, TTK_ClipboardInfo& Info) override;
    void ExecutePasteFromClipboard(TK_Kolvex* ClipClass, TClipInsertOption InsertOption) override;

protected:
    TKClass_DepthScaleText() = default;
    void InitProperties() override;
};

// How the scale is drawn (class id 226): the line or the rectangle column (1/10 mm wide, filled
// in the line's colour), the scale line and the two tick kinds.
class TKClass_DepthScaleGraphic : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DepthScaleGraphic, TK_Kolvex)
public:
    static constexpr quint8 PropDrawType = 1;
    static constexpr quint8 PropRectangleWidth = 2;
    static constexpr quint8 ObjAxisLine = 3;
    static constexpr quint8 ObjMainTick = 4;
    static constexpr quint8 ObjHelpTick = 5;

    TDepthScaleDrawType DrawType() const { return TDepthScaleDrawType(GetPVByte(PropDrawType)); }
    void SetDrawType(TDepthScaleDrawType value) { SetPVByte(PropDrawType, value); }
    // 10.
    quint8 RectangleWidth() const { return GetPVByte(PropRectangleWidth); }
    void SetRectangleWidth(quint8 value) { SetPVByte(PropRectangleWidth, value); }
    TKClass_Line* AxisLine() const;
    TKClass_TickLine* MainTick() const;
    // A new one is 15 long.
    TKClass_TickLine* HelpTick() const;

    // Message 1117 "View".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 27; }
    quint16 ClassChangeMsg() const override { return 202; }

protected:
    TKClass_DepthScaleGraphic() = default;
    void InitProperties() override;
};

// The parameters of a depth scale (class id 227): axis range, labels and view.
class TKClass_DepthScale : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DepthScale, TK_Kolvex)
public:
    static constexpr quint8 ObjAxis = 1;
    static constexpr quint8 ObjText = 2;
    static constexpr quint8 ObjGraphic = 3;

    TKClass_DepthScaleAxis* Axis() const;
    TKClass_DepthScaleText* Text() const;
    TKClass_DepthScaleGraphic* Graphic() const;

    // The previous version's record (as its reader decoded it); what it does not hold keeps the
    // defaults.
    void CONV3TO5(const TKLPG_EMSkalaDP& V3Params);

    // Message 2494 "Properties".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 33; }
    quint16 ClassChangeMsg() const override { return 202; }

protected:
    TKClass_DepthScale() = default;
    void InitProperties() override;
    // The help topics of the tree: parameters 2037, axis 1925, text 1928, view 1931, main ticks
    // 1934, help ticks 1936.
    void InitHelpClassID() override;
};
