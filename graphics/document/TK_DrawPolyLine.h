#pragma once

// STORED FORMAT: polylines and polygons are stored in graphic documents and layouts. A change
// needs a round-trip test.

#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/primitives/TK_PolyCurve.h"

#include <QtCore/QPoint>

#include <vector>

class TKClass_GraphicSign;
class TKClass_PolyPoints;

// An open polyline or a closed, filled polygon of knots in page coordinates (class id 115): the
// placement (1, derived from the knots), the fill with its outline (2), the knots (3), the
// attributes (4, left out of the stream while empty) and the curve settings (5: straight
// segments, spline or Bezier curve). It counts as closed with more than 2 knots and a fill that
// is not empty. The knot operations serve the mouse editing; the curve tables, charts and
// sections draw through free-standing polylines.
class TKClass_DrawPolyLine : public TKClass_GraphicElementar {
    TK_DECLARE_CLASS(TKClass_DrawPolyLine, TKClass_GraphicElementar)
public:
    static constexpr quint8 ObjSignOutLine = 2;
    static constexpr quint8 ObjPolyPoints = 3;
    static constexpr quint8 ObjAttributes = 4;
    static constexpr quint8 ObjPolyCurve = 5;

    // The selected knot, counted from 1; 0 none (run time).
    qint32 ActSelPunkt = 0;

    TKClass_PolyPoints* PolyPoints() const;
    TKClass_PolyCurve* PolyCurve() const;
    // More than 2 knots and a fill that is not empty.
    bool IsClosed() const;
    // The fill has neither main sign 1 nor a background other than white.
    static bool FillIsEmpty(const TKClass_GraphicSign& Sign);
    TKolvexPolyCurveType CurrentCurveType() const;
    // SplineQuality for a spline or Bezier curve, 0 for straight segments.
    qint32 CurrentCurveQuality() const;

    // The knot at Ind (from 0) in P; P stays as it is when there is none.
    void GetPoint(qint32 Ind, QPoint& P) const;
    // The first knot within MarkerWide pixels (converted to page units) of the point in both
    // directions becomes selected and the point moves onto it; whether one was hit.
    bool FoundSelKnoten(QPoint& MousePnt, const TWO_System& World);
    // A knot at the point, inserted where FindBestAddPolyPoint says and selected; UpdateRect
    // becomes the old and new extent. Nothing with fewer than 2 knots or, inside a group, for a
    // point outside the group's extent; whether a knot was inserted.
    bool InsertKnoten(const QPoint& MousePnt, TKRect& UpdateRect);
    // Removes the selected knot while more than 2 remain; UpdateRect as above. Whether one was
    // removed.
    bool DeleteActKnoten(TKRect& UpdateRect);
    // The selected knot moved, with new world coordinates; the refresh rectangle is kept for
    // repainting.
    void MoveKnoten(qint32 ByX, qint32 ByY);
    // The base restrictions of a move, then, inside a group, the selected knot kept inside the
    // group's extent.
    void KorrPolyEdit(qint32& ByX, qint32& ByY);
    // The drag outline of a knot move with the caller's pen: the whole curve for spline and
    // Bezier, else the segments at the moved knot (the closing segment left out).
    void KnotenFaks(TKolvexDC& DC, const TWO_System& World, qint32 ByX, qint32 ByY);
    // The knot markers in the not-xor mix mode (a second drawing removes them): dark grey
    // squares of MarkerWide pixels outlined blue (PolyKnoten) or silver, the selected one black
    // or hollow at a discontinuity and outlined black, and small red squares at the interpolated
    // points of a curve.
    void DrawSelKnoten(TKolvexDC& DC, const TWO_System& World, const TKL_DrawOptions& DrawOpt);
    // The segment between the last two knots with the caller's pen.
    void DrawNewTeil(TKolvexDC& DC, const TWO_System& World);
    // The placement's world rectangle from the page (nothing without a page).
    void CalcWorldExt();
    // With a curve type other than straight, the knots become the curve's interpolated points;
    // nothing when no interpolation is possible.
    void CheckSplinePoints(const TKClass_PolyCurve* Curve);
    // SimpleSignOutLineOut with the points as knots, for a free-standing polyline. Straight
    // segments on a device draw the points as they are and leave the knots alone; otherwise the
    // points replace the knots first.
    void SimplePointsOut(const std::vector<QPoint>& Points, TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                         TKL_DrawFillOptions Options, const TKL_DrawOptions& DrawOptions, const TWO_System& World);

    // ElementName, else message 1005 "Polygon".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 13; }
    // Inherited nodes; the curve settings, and with attribute definitions the attributes, under
    // the fill-and-outline node.
    void TreeViewUI_CreateChildNodes() override;
    // The sign definitions of the fill.
    TK_Kolvex* TreeViewUI_DefaultClass() override;
    TKClass_GraphicElementAttributes* Attributes() const override;
    TKClass_SignOutLine* SignOutLine() const override;
    TKClass_Line* OutLine() const override;
    // The region of the (curve-expanded) polygon.
    QRegion GetObjectContureRegion(TKL_DestType Destination, const TWO_System& World, qint32& ShadeFactor) override;
    // The knots drawn as polygon or polyline: closed with KLDT_ForceClosePoly, open with
    // KLDT_ForceOpenPoly, else IsClosed.
    void DrawObjectContureToDevice(TKolvexDC& DC, const TWO_System& World, TKL_DrawFillOptions Options) override;
    // AddPolyline with the outline, the layer, the closed state of the same rule and the knots
    // (the interpolated points of a curve).
    void DrawObjectContureToIO(TKClass_GrfExpGroup& ExportGroup, TKL_DrawFillOptions Options) override;
    // AddPolylineHatch with the fill, the layer and the knots (the points of the closed curve).
    void DrawObjectHatchToIO(TKClass_GrfExpGroup& ExportGroup) override;
    // Inherited; when drawn and the options ask for knots, the knot markers.
    bool CheckDraw(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, TKL_DrawOptions& DrawOptions,
                   const TWO_System& World) override;
    // A copy of the knots moved (corner 0) or scaled as CornerMove, drawn as the element.
    void DrawFaks(TKolvexDC& DC, qint32 Mode, qint32 ByX, qint32 ByY, qint32 Corner, const TWO_System& World) override;
    // The knots mapped into the old box (change status 1 or 2) and the new one (0 or 1).
    void DrawPositionFaks(TKolvexDC& DC, const TWO_System& World) override;
    // The placement and ExtR from the knots' (curve-expanded) box; a width or height below the
    // minimum extension (W2Pix, at least 2) becomes it, ExtR spanning ± it about X or Y.
    void SetExtention() override;
    // Inherited, then the world coordinates of every knot (0 without a page).
    void CalcWorldCoord() override;
    // While a new polygon is drawn, the new segment is made horizontal, vertical or diagonal at
    // 45 degrees; for a dragged corner otherwise the inherited rule; nothing for corner 0.
    void ShiftKorr(qint32 Corner, bool NewPoly, qint32& ByX, qint32& ByY) override;
    void MoveBy(qint32 ByX, qint32 ByY) override;
    // The knots scaled about the opposite edges, then the inherited operation.
    void CornerMove(TKolvexDC& CalcDC, qint32 Corner, qint32 MinSize, qint32 ByX, qint32 ByY,
                    bool CtrlPressed) override;
    // The knots mapped from the group's extent onto the new rectangle, then the inherited
    // operation; nothing outside a group.
    void ScaleToNewGroupSize(const TKRect& NewGroupRect) override;
    bool KeepInSectionBreakOff() override;
    // The knot nearest to the point among those within the snap distance (square, ends
    // included; the later on equal distance).
    bool SnapPoint(TK_Kolvex* Page, const QPoint& Point, QPoint& SnappedPoint) override;
    // Message 1005 "Polygon" and the number of knots in parentheses.
    QString GetObjName() override;
    // 1 (area) when closed, 2 (line) otherwise.
    qint32 ATTRIBUTES_GetType() override;
    // The placement's Ident becomes KLOT_PolyLine, the attributes' type ATTRIBUTES_GetType.
    void AfterInitProperties() override;
    // The attribute type is checked; empty attributes stay out of the stream.
    void BeforeTKStore() override;
    void AfterTKStore() override;

protected:
    TKClass_DrawPolyLine() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
    void InitHelpClassID() override;

private:
    // The closed state for the fill options.
    bool ClosedFor(TKL_DrawFillOptions Options) const;
    // The points to export: the interpolated points of a curve, else the knots (Keep owns the
    // interpolated list).
    const TKClass_PolyPoints& ExportPoints(bool Closed, TKOwned<TKClass_PolyPoints>& Keep) const;
    // A copy of the knots scaled for the corner drag.
    void ScaleKnotsForCorner(TKClass_PolyPoints& Points, qint32 Corner, qint32 ByX, qint32 ByY) const;

    TSavedAttributes FSavedAttributes;
    // The points SimplePointsOut draws in place of the knots while it runs (not owned).
    const std::vector<QPoint>* FDrawPoints = nullptr;
};
