#pragma once

// STORED FORMAT: rectangles, circles and ellipses are stored in graphic documents and layouts. A
// change needs a round-trip test.

#include "graphics/document/TK_GraphicElementar.h"

#include <functional>

class TKClass_GraphicSign;

// The three closed shapes with a fill pattern and an outline: the placement (1) and the fill with
// its outline (2, TKClass_SignOutLine). They share the element base's fill-and-outline drawing
// (region fill, outline on the device, outline and hatch into the DXF export group) and differ in
// how their geometry is stored and edited.

// The rectangle (class id 111), placed by its top-left corner. It is also the drawing service of
// framed and filled boxes: logs, legends, reports and text frames draw through a free-standing
// rectangle with SimpleRectangleOut and SimpleBackGroundOut.
class TKClass_DrawRectangle : public TKClass_GraphicElementar {
    TK_DECLARE_CLASS(TKClass_DrawRectangle, TKClass_GraphicElementar)
public:
    static constexpr quint8 ObjSignOutLine = 2;

    // Draw with rounded corners (run time, false after construction; the logs' rounded table
    // frames set it). The DXF output stays a plain rectangle.
    bool Rounded = false;

    // ---- Services: the parent link becomes AParentKolvex (so that the rectangle finds its
    //      graphic), the placement ARect on the layer, the extent is recalculated, then the
    //      rectangle is drawn with DrawToDevice and a copy of the options. ----
    // Fill and outline become a copy of ASignOutLine when one is given.
    void SimpleRectangleOut(TK_Kolvex* AParentKolvex, quint8 Layer, TKolvexDC* DrawDC, TKClass_GrfExpGroup* ParentClass,
                            const TWO_System& World, const TKClass_SignOutLine* ASignOutLine,
                            const TKL_DrawOptions& DrawOpt, const TKRect& ARect);
    // A background without a frame: the outline is switched off (Style 0) and the fill becomes a
    // copy of ABackGround when one is given.
    void SimpleBackGroundOut(TK_Kolvex* AParentKolvex, quint8 Layer, TKolvexDC* DrawDC,
                             TKClass_GrfExpGroup* ParentClass, const TWO_System& World,
                             const TKClass_GraphicSign* ABackGround, const TKL_DrawOptions& DrawOpt,
                             const TKRect& ARect);

    // ElementName, else message 1004 "Rectangle".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 15; }
    // The sign definitions of the fill.
    TK_Kolvex* TreeViewUI_DefaultClass() override;
    TKClass_SignOutLine* SignOutLine() const override;
    TKClass_Line* OutLine() const override;
    // The rectangle of ExtR, with Rounded the rounded rectangle whose corners are min(width,
    // height) div 4 in both directions.
    void DrawObjectContureToDevice(TKolvexDC& DC, const TWO_System& World, TKL_DrawFillOptions Options) override;
    void DrawObjectContureToIO(TKClass_GrfExpGroup& ExportGroup, TKL_DrawFillOptions Options) override;
    void DrawObjectHatchToIO(TKClass_GrfExpGroup& ExportGroup) override;
    // Message 1004.
    QString GetObjName() override;
    // The placement's Ident becomes KLOT_Rectangle.
    void AfterInitProperties() override;

protected:
    TKClass_DrawRectangle() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void InitHelpClassID() override;
};

// The circle (class id 161): XPos and YPos are its centre, XWide its radius (Radius), MinXWide
// the smallest radius (MinRadius, -1 none) and RXWide the radius in world units (RRadius).
class TKClass_DrawCircle : public TKClass_GraphicElementar {
    TK_DECLARE_CLASS(TKClass_DrawCircle, TKClass_GraphicElementar)
public:
    static constexpr quint8 ObjSignOutLine = 2;

    qint32 Radius() const;
    void SetRadius(qint32 Value);
    qint32 MinRadius() const;
    void SetMinRadius(qint32 Value);
    double RRadius() const;
    void SetRRadius(double Value);

    // ElementName, else message 1007 "Circle".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 16; }
    TK_Kolvex* TreeViewUI_DefaultClass() override;
    TKClass_SignOutLine* SignOutLine() const override;
    TKClass_Line* OutLine() const override;
    // The elliptic region of the extent (GetEllipseContureRegion).
    QRegion GetObjectContureRegion(TKL_DestType Destination, const TWO_System& World, qint32& ShadeFactor) override;
    void DrawObjectContureToDevice(TKolvexDC& DC, const TWO_System& World, TKL_DrawFillOptions Options) override;
    // Only the outline: AddCircle with the outline line, the layer, the centre and the radius.
    void DrawObjectContureToIO(TKClass_GrfExpGroup& ExportGroup, TKL_DrawFillOptions Options) override;
    // Resizing: the circle of radius ByX about the unchanged centre; moving: the circle of the
    // current radius about (X + ByX, Y + ByY).
    void DrawFaks(TKolvexDC& DC, qint32 Mode, qint32 ByX, qint32 ByY, qint32 Corner, const TWO_System& World) override;
    // The old circle (change status 1 or 2) and the new one (0 or 1): the record's point as
    // centre, its X2 as radius.
    void DrawPositionFaks(TKolvexDC& DC, const TWO_System& World) override;
    // (X - r, Y - r, X + r, Y + r).
    void SetExtention() override;
    // Inherited, then the world radius r × ScaleX of the page's projection (0 without a page).
    void CalcWorldCoord() override;
    // Moving as the centre-placed elements move. Resizing: a fixed circle, or one that may not
    // be scaled in either direction, keeps its radius; otherwise the new radius is r + ByX for
    // corners 2 and 4 and r - ByX for corners 1 and 3, cut to the group's extent inside a group
    // (horizontally, then vertically) or raised to the minimum radius outside one, and then
    // raised to at least MinSize. ByX and ByY both return the new radius.
    void CheckByXByY(qint32 Corner, bool NewPoly, qint32& ByX, qint32& ByY, qint32 MinSize, bool ShiftPressed) override;
    // The radius becomes ByX (and the world radius ByX × ScaleX with a page); the old screen area
    // is kept for repainting, then CalcDraw and CalcWorldCoord.
    void CornerMove(TKolvexDC& CalcDC, qint32 Corner, qint32 MinSize, qint32 ByX, qint32 ByY,
                    bool CtrlPressed) override;
    // With G the group's extent: the centre scaled into the new rectangle and the radius
    // multiplied by the smaller of the two scale factors (their magnitudes), each rounded; a
    // group of no width or height leaves that axis unscaled. Nothing outside a group.
    void ScaleToNewGroupSize(const TKRect& NewGroupRect) override;
    // Twice the minimum radius in both directions; -1 and -1 without one.
    void GetMinXY(qint32& MinX, qint32& MinY) override;
    // Point type 3: the centre, the radius as X2 (Y2 0) and their world values; in mode 2 a move
    // shifts the centre and a corner sets the radius ByX, then the world values are recomputed
    // from the page. Nothing without a page.
    void SetPosPoint(qint32 Mode, qint32 Corner, qint32 ByX, qint32 ByY) override;
    // Message 1007.
    QString GetObjName() override;
    // The placement's Ident becomes KLOT_Circle.
    void AfterInitProperties() override;

protected:
    TKClass_DrawCircle() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The ellipse (class id 146): XPos and YPos are its centre, XWide and YWide its two axes. It
// follows the base's rules for elements placed about their centre.
class TKClass_DrawEllipse : public TKClass_GraphicElementar {
    TK_DECLARE_CLASS(TKClass_DrawEllipse, TKClass_GraphicElementar)
public:
    static constexpr quint8 ObjSignOutLine = 2;

    // ElementName, else message 1006 "Ellipse".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 18; }
    TK_Kolvex* TreeViewUI_DefaultClass() override;
    TKClass_SignOutLine* SignOutLine() const override;
    TKClass_Line* OutLine() const override;
    // The elliptic region of the extent (GetEllipseContureRegion).
    QRegion GetObjectContureRegion(TKL_DestType Destination, const TWO_System& World, qint32& ShadeFactor) override;
    void DrawObjectContureToDevice(TKolvexDC& DC, const TWO_System& World, TKL_DrawFillOptions Options) override;
    // Only the outline: AddEllipse with the outline line, the layer and the extent.
    void DrawObjectContureToIO(TKClass_GrfExpGroup& ExportGroup, TKL_DrawFillOptions Options) override;
    // Resizing: the ellipse of the new axes ByX × ByY about the unchanged centre (halves
    // truncated); moving: the current ellipse moved by (ByX, ByY).
    void DrawFaks(TKolvexDC& DC, qint32 Mode, qint32 ByX, qint32 ByY, qint32 Corner, const TWO_System& World) override;
    // The old and the new ellipse of the position record: its point as centre, X2 and Y2 as axes.
    void DrawPositionFaks(TKolvexDC& DC, const TWO_System& World) override;
    // (X - W div 2, Y - H div 2, X + W div 2, Y + H div 2).
    void SetExtention() override;
    void CheckByXByY(qint32 Corner, bool NewPoly, qint32& ByX, qint32& ByY, qint32 MinSize, bool ShiftPressed) override;
    void CornerMove(TKolvexDC& CalcDC, qint32 Corner, qint32 MinSize, qint32 ByX, qint32 ByY,
                    bool CtrlPressed) override;
    void ScaleToNewGroupSize(const TKRect& NewGroupRect) override;
    void SetPosPoint(qint32 Mode, qint32 Corner, qint32 ByX, qint32 ByY) override;
    // Message 1006.
    QString GetObjName() override;
    // The placement's Ident becomes KLOT_Ellipse.
    void AfterInitProperties() override;

protected:
    TKClass_DrawEllipse() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The shade factor above which an elliptic region of printer and HTML output is not built: the
// region stays empty and the element's problem goes to the graphic's exception list.
constexpr qint32 EllipseRegionMaxShadeFactor = 1024;

// The elliptic region of an element's extent, the rule circles and ellipses share: for printer and
// HTML output in page units divided by the shade factor, which AdjustScaleDivisorForRect raises
// from 1 until every coordinate stays within ±32000 (one pass: Qt regions are always created);
// for screen and DXF output in device pixels with right and bottom one larger and the factor 1.
QRegion GetEllipseContureRegion(TKClass_GraphicElementar& Element, TKL_DestType Destination, const TWO_System& World,
                                qint32& ShadeFactor);

// While a position is edited numerically: Shape is called for the old shape of the page's
// position record (change status 1 or 2), then for the new one (0 or 1), each with its point
// (X, Y) and its X2 and Y2; nothing when the element has no graphic page. The shapes placed
// about their centre and the text draw their position outlines through it.
void ForEachPositionRecordShape(const TK_Kolvex* Element,
                                const std::function<void(qint32 X, qint32 Y, qint32 X2, qint32 Y2)>& Shape);
