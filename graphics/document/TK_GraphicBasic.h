#pragma once

// STORED FORMAT: the placement is stored in every graphic element of graphic documents and
// layouts. A change needs a round-trip test.

#include "core/legacy/KL3_ElementKinds.h"
#include "core/model/TK_Kolvex.h"

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QString>

// How an element is held to the page edges, read from and written to the anchor bits.
enum TGraphicAnchorType : quint8 {
    at_LeftTop,
    at_Left,
    at_LeftBottom,
    at_Top,
    at_Center,
    at_Bottom,
    at_RightTop,
    at_Right,
    at_RightBottom,
};

// The placement of a graphic element (class id 109): kind, layer, editing style, position and
// size in 1/10 mm of the page (origin top left, y downwards), world values, base offsets, name,
// and how the element follows a change of the page size (anchors, alignment code). Every element
// holds one as sub-object 1.
class TKClass_GraphicBasic : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_GraphicBasic, TK_Kolvex)
public:
    static constexpr quint8 PropIdent = 1;
    static constexpr quint8 PropSelected = 2;
    static constexpr quint8 PropLayer = 3;
    static constexpr quint8 PropStyle = 4;
    static constexpr quint8 PropXPos = 5;
    static constexpr quint8 PropYPos = 6;
    static constexpr quint8 PropXWide = 7;
    static constexpr quint8 PropYWide = 8;
    static constexpr quint8 PropMinXWide = 9;
    static constexpr quint8 PropMinYWide = 10;
    static constexpr quint8 PropRXPos = 11;
    static constexpr quint8 PropRYPos = 12;
    static constexpr quint8 PropRXWide = 13;
    static constexpr quint8 PropRYWide = 14;
    static constexpr quint8 PropBasePX = 15;
    static constexpr quint8 PropBasePY = 16;
    static constexpr quint8 PropElementName = 17;
    static constexpr quint8 PropAnchors = 18;
    static constexpr quint8 PropAnchorDynamic = 19;
    static constexpr quint8 PropCoordinateOrigin = 20;

    // Style bits: a set bit allows the action, except gsb_Fixed and gsb_NotSelectable, which
    // forbid.
    static constexpr quint16 gsb_DeleteInGroup = 1;
    static constexpr quint16 gsb_MoveH = 2;
    static constexpr quint16 gsb_MoveV = 4;
    static constexpr quint16 gsb_ScaleH = 8;
    static constexpr quint16 gsb_ScaleV = 16;
    static constexpr quint16 gsb_Fixed = 32;
    static constexpr quint16 gsb_NotSelectable = 64;
    // Anchor bits.
    static constexpr quint8 anc_Left = 1;
    static constexpr quint8 anc_Top = 2;
    static constexpr quint8 anc_Right = 4;
    static constexpr quint8 anc_Bottom = 8;
    // The alignment code without a part on either axis.
    static constexpr quint8 OriginNone = 255;

    // The element kind, a TKL_OType value (stored as 16 bits, so files may hold others).
    quint16 Ident() const { return GetPVWord16(PropIdent); }
    void SetIdent(quint16 value) { SetPVWord16(PropIdent, value); }
    bool Selected() const { return GetPVBoolean(PropSelected); }
    void SetSelected(bool value) { SetPVBoolean(PropSelected, value); }
    quint8 Layer() const { return GetPVByte(PropLayer); }
    void SetLayer(quint8 value) { SetPVByte(PropLayer, value); }
    quint16 Style() const { return GetPVWord16(PropStyle); }
    void SetStyle(quint16 value) { SetPVWord16(PropStyle, value); }
    qint32 XPos() const { return GetPVInt32(PropXPos); }
    void SetXPos(qint32 value) { SetPVInt32(PropXPos, value); }
    qint32 YPos() const { return GetPVInt32(PropYPos); }
    void SetYPos(qint32 value) { SetPVInt32(PropYPos, value); }
    qint32 XWide() const { return GetPVInt32(PropXWide); }
    void SetXWide(qint32 value) { SetPVInt32(PropXWide, value); }
    qint32 YWide() const { return GetPVInt32(PropYWide); }
    void SetYWide(qint32 value) { SetPVInt32(PropYWide, value); }
    // The smallest size when scaling; -1 no limit.
    qint32 MinXWide() const { return GetPVInt32(PropMinXWide); }
    void SetMinXWide(qint32 value) { SetPVInt32(PropMinXWide, value); }
    qint32 MinYWide() const { return GetPVInt32(PropMinYWide); }
    void SetMinYWide(qint32 value) { SetPVInt32(PropMinYWide, value); }
    // Position and size in world (projection) units, written by the element.
    double RXPos() const { return GetPVReal(PropRXPos); }
    void SetRXPos(double value) { SetPVReal(PropRXPos, value); }
    double RYPos() const { return GetPVReal(PropRYPos); }
    void SetRYPos(double value) { SetPVReal(PropRYPos, value); }
    double RXWide() const { return GetPVReal(PropRXWide); }
    void SetRXWide(double value) { SetPVReal(PropRXWide, value); }
    double RYWide() const { return GetPVReal(PropRYWide); }
    void SetRYWide(double value) { SetPVReal(PropRYWide, value); }
    // The part of the width before the drawing proper, and of the height above it.
    qint32 BasePX() const { return GetPVInt32(PropBasePX); }
    void SetBasePX(qint32 value) { SetPVInt32(PropBasePX, value); }
    qint32 BasePY() const { return GetPVInt32(PropBasePY); }
    void SetBasePY(qint32 value) { SetPVInt32(PropBasePY, value); }
    // The user's name of the element, the target name of links.
    QString ElementName() const { return GetPVString(PropElementName); }
    void SetElementName(const QString& value) { SetPVString(PropElementName, value); }
    quint8 Anchors() const { return GetPVByte(PropAnchors); }
    void SetAnchors(quint8 value) { SetPVByte(PropAnchors, value); }
    // Page size changes are followed proportionally instead of by anchors.
    bool AnchorDynamic() const { return GetPVBoolean(PropAnchorDynamic); }
    void SetAnchorDynamic(bool value) { SetPVBoolean(PropAnchorDynamic, value); }
    quint8 CoordinateOrigin() const { return GetPVByte(PropCoordinateOrigin); }
    void SetCoordinateOrigin(quint8 value) { SetPVByte(PropCoordinateOrigin, value); }

    // ---- Derived values ----
    QPoint XYPos() const { return QPoint(XPos(), YPos()); }
    QPoint XYPosWide() const { return QPoint(XRight(), YBottom()); }
    qint32 BeginPX() const { return XPos() + BasePX(); }
    qint32 BeginPY() const { return YPos() + BasePY(); }
    // Writing keeps the left (top) edge and sets the width (height).
    qint32 XRight() const { return XPos() + XWide(); }
    void SetXRight(qint32 value) { SetXWide(value - XPos()); }
    qint32 YBottom() const { return YPos() + YWide(); }
    void SetYBottom(qint32 value) { SetYWide(value - YPos()); }
    // XPos, YPos, XWide and YWide as left, top, width and height.
    QRect ElementRectangle() const;
    void SetElementRectangle(const QRect& value);
    void SetElementPosition(qint32 X, qint32 Y, qint32 Width, qint32 Height);
    bool AnchorLeft() const { return (Anchors() & anc_Left) != 0; }
    void SetAnchorLeft(bool value) { SetAnchorBit(anc_Left, value); }
    bool AnchorTop() const { return (Anchors() & anc_Top) != 0; }
    void SetAnchorTop(bool value) { SetAnchorBit(anc_Top, value); }
    bool AnchorRight() const { return (Anchors() & anc_Right) != 0; }
    void SetAnchorRight(bool value) { SetAnchorBit(anc_Right, value); }
    bool AnchorBottom() const { return (Anchors() & anc_Bottom) != 0; }
    void SetAnchorBottom(bool value) { SetAnchorBit(anc_Bottom, value); }
    // Anchor values other than those of the nine types read as at_LeftTop.
    TGraphicAnchorType AnchorType() const;
    void SetAnchorType(TGraphicAnchorType value);
    static quint8 AnchorsOfType(TGraphicAnchorType value);

    // ---- Alignment code ----
    bool OriginIsLeft() const;
    bool OriginIsRight() const;
    bool OriginIsCenterX() const;
    bool OriginIsTop() const;
    bool OriginIsBottom() const;
    bool OriginIsCenterY() const;
    // Keeps the vertical part of the code (13, 14 or 10; 255 without one).
    void RemoveOriginX();
    // Keeps the horizontal part of the code (11, 12 or 9; 255 without one).
    void RemoveOriginY();
    // Does nothing.
    void AddOriginHorizontal(quint8 Origin);

    // Follows a page that grew by XDiff and YDiff (1/10 mm) by the anchors and the alignment
    // code. Halves of differences are truncated toward zero. A stretched axis treats the centre
    // codes of its own predicate (OriginIsCenterX, OriginIsCenterY) as centred.
    void CalculatePositionWithOrigin(qint32 XDiff, qint32 YDiff);

    // Message 1256 "Position".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 24; }
    // Offers no clipboard operation.
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;
    // The owning element's GetGraphicBasicFrameClass; TKFrame_BasicRectPos without one.
    TK_KolvexClass GetFrameClass(TK_Kolvex* referenceObject) const override;

protected:
    TKClass_GraphicBasic() = default;
    void InitProperties() override;
    void InitHelpClassID() override;

private:
    void SetAnchorBit(quint8 bit, bool value);
};

// The frame keys of the placement: the rectangle position of plain elements, the position of
// groups and the position of single- and multi-object frames. They add nothing.
class TKFrame_BasicRectPos : public TKClass_GraphicBasic {
    TK_DECLARE_CLASS(TKFrame_BasicRectPos, TKClass_GraphicBasic)
protected:
    TKFrame_BasicRectPos() = default;
};

// The registered spelling of the group position's key.
class TKFrame_SimpeGroupPos : public TKClass_GraphicBasic {
    TK_DECLARE_CLASS(TKFrame_SimpeGroupPos, TKClass_GraphicBasic)
protected:
    TKFrame_SimpeGroupPos() = default;
};

class TKFrame_ComplexGroupPos : public TKClass_GraphicBasic {
    TK_DECLARE_CLASS(TKFrame_ComplexGroupPos, TKClass_GraphicBasic)
protected:
    TKFrame_ComplexGroupPos() = default;
};
