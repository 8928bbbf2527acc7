#pragma once

// STORED FORMAT: lines and their outline settings are stored in graphic documents and layouts. A
// change needs a round-trip test.

#include "graphics/document/TK_GraphicElementar.h"

class TKClass_Line;

// The outline settings of a line element (class id 190): the line style (1) under one tree node.
class TKClass_OutLine : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_OutLine, TK_Kolvex)
public:
    static constexpr quint8 ObjLine = 1;

    TKClass_Line* Line() const;

    // Message 2494 "Properties".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 33; }
    quint16 ClassChangeMsg() const override { return 201; }

protected:
    TKClass_OutLine() = default;
    void InitProperties() override;
};

// One straight line between two points of a page (class id 112): the placement (1) holds the
// start point in XPos and YPos and the vector to the end point in XWide and YWide, the outline
// settings (2) the line style, and the attributes (3) the element's attribute values, left out
// of the stream while empty. A stored line always points downwards (YWide >= 0) and, when
// horizontal, to the right (RotateWell). The ends are addressed as corners: 1 the start, 4 the
// end, 0 the whole line.
class TKClass_DrawLine : public TKClass_GraphicElementar {
    TK_DECLARE_CLASS(TKClass_DrawLine, TKClass_GraphicElementar)
public:
    static constexpr quint8 ObjOutLine = 2;
    static constexpr quint8 ObjAttributes = 3;

    TKClass_OutLine* LineOutLine() const;
    // The orientation invariant: with YWide < 0 start and end are exchanged; with YWide 0 and
    // XWide < 0 the x of the end becomes the start. Then CalcWorldCoord.
    void RotateWell();

    // ElementName, else message 1027 "Line".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 12; }
    // Inherited nodes; the attributes under the outline settings when the graphic defines
    // attributes.
    void TreeViewUI_CreateChildNodes() override;
    // The line style.
    TK_Kolvex* TreeViewUI_DefaultClass() override;
    TKClass_GraphicElementAttributes* Attributes() const override;
    // The placement takes the rectangle, then RotateWell, SetExtention and CalcWorldCoord.
    void SetElementRectangle(const QRect& Value) override;
    // The line style of the outline settings.
    TKClass_Line* OutLine() const override;
    // The foot of the perpendicular from the point lies on the segment (for a vertical or
    // horizontal line the point lies within its y or x range) and both distances to it are
    // below the tolerance.
    bool CheckSelectableOnPoint(const QPoint& Point, qint32 Tolerance) override;
    // Handles at the start and the end point, except at the position point and the anchors.
    void SelectionOutline(TKolvexDC& DC, const TWO_System& World, const QList<QPoint>& AnchorPoints,
                          const std::optional<QPoint>& PositionPoint, qint32 HandleSize) override;
    // The line style from the start to the end point, on the device or into the export group.
    void DrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                      const TWO_System& World) override;
    // Corner 0 the line moved, 1 the moved start to the end, 4 the start to the moved end.
    void DrawFaks(TKolvexDC& DC, qint32 Mode, qint32 ByX, qint32 ByY, qint32 Corner, const TWO_System& World) override;
    // The old line (change status 1 or 2) and the new one (0 or 1) of the position record.
    void DrawPositionFaks(TKolvexDC& DC, const TWO_System& World) override;
    // The segment's box; a vertical or horizontal line is widened to ± the minimum extension
    // (W2Pix, at least 2) across it. The refresh rectangle follows.
    void SetExtention() override;
    // The inherited world rectangle, the width negated when the page's x does not run right,
    // the height when its y does not run down.
    void CalcWorldCoord() override;
    // For a dragged end: the new vector from the fixed to the moved end is made horizontal
    // (dy < dx div 3), vertical (dx < dy div 3) or diagonal at 45 degrees.
    void ShiftKorr(qint32 Corner, bool NewPoly, qint32& ByX, qint32& ByY) override;
    // The base restrictions, Shift snapping, the group's extent, and never a line of length 0:
    // an end landing on the other gets MinSize more in x.
    void CheckByXByY(qint32 Corner, bool NewPoly, qint32& ByX, qint32& ByY, qint32 MinSize, bool ShiftPressed) override;
    // Corner 1 moves the start, 4 the end; then RotateWell and CalcDraw.
    void CornerMove(TKolvexDC& CalcDC, qint32 Corner, qint32 MinSize, qint32 ByX, qint32 ByY,
                    bool CtrlPressed) override;
    // The start and the vector scaled from the group's old extent into the new rectangle.
    void ScaleToNewGroupSize(const TKRect& NewGroupRect) override;
    // The start point, else the end point, within the snap distance (square, ends included).
    bool SnapPoint(TK_Kolvex* Page, const QPoint& Point, QPoint& SnappedPoint) override;
    // The rectangle record, then point type 1: point 2 the end point, its world value the world
    // start plus (axis running right or down) or minus the world size.
    void SetPosPoint(qint32 Mode, qint32 Corner, qint32 ByX, qint32 ByY) override;
    // Message 1027.
    QString GetObjName() override;
    // 2: line attributes.
    qint32 ATTRIBUTES_GetType() override { return 2; }
    // The placement's Ident becomes KLOT_Line, the attributes' type 2.
    void AfterInitProperties() override;
    // Empty attributes stay out of the stream.
    void BeforeTKStore() override;
    void AfterTKStore() override;

protected:
    TKClass_DrawLine() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
    void FreeRuntimeFields() override;

private:
    TSavedAttributes FSavedAttributes;
};
