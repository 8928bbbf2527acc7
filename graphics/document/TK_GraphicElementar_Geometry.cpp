// The element base: extent, world coordinates, layer and style tests, selection marks, rubber
// bands, dragging, corner moves, group scaling, snapping, the position record and page-size
// changes.
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_GraphicElementar_impl.h"

#include "core/collections/TK_Coll.h"
#include "core/util/KolvexColor.h"
#include "core/util/NumberUtils.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/KolvexGraphicDocumentData.h"
#include "graphics/document/KolvexGraphicGroupData.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/primitives/KolvexDXFExportOptions.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace TK_GraphicElementar_impl {
namespace {

// Snapping reaches this far from a corner (1/10 mm), the edges included.
constexpr qint32 kSnapDistance = 20;

// Returns the smallest rectangle holding both inputs. An empty rectangle is not skipped: uniting
// 0,0,0,0 with 100,100,200,200 gives 0,0,200,200, so a zero rectangle stretches the result to the
// origin.
TKRect UniteRects(const TKRect& a, const TKRect& b)
{
    return TKRect{std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
                  std::max(a.Bottom, b.Bottom)};
}

// True as soon as one of the bits in the mask is set, so a mask of several bits is an "or" test.
bool HasStyle(const TKClass_GraphicBasic& basic, quint16 bit)
{
    return (basic.Style() & bit) != 0;
}

// Offsets of a move limited so that the extent stays inside the group's extent.
void ClampMoveToGroup(const TKRect& extent, const TKRect& group, qint32& byX, qint32& byY)
{
    // The lower limit is applied first and the upper limit last. With an extent of 100 to 150 in a
    // group of 0 to 180, byX is held between -100 and 30. When the extent is wider than the group
    // the limits cross and the upper one wins, which lines up the right edges.
    byX = std::min(std::max(byX, group.Left - extent.Left), group.Right - extent.Right);
    // The same rule on the vertical axis; a crossing of the limits here lines up the bottom edges.
    byY = std::min(std::max(byY, group.Top - extent.Top), group.Bottom - extent.Bottom);
}

// x factor and y factor of the page's projection; 0 without one.
void ProjectionFactors(const TKClass_GraphicPage* page, double& fx, double& fy)
{
    // A missing page and a page without projection parameters end the same way, with both factors
    // 0, so world sizes derived from them become 0 as well.
    const TKClass_ProjectionParams* projection = page ? page->ProjectionParams() : nullptr;
    fx = projection ? projection->ScaleX() : 0.0;
    fy = projection ? projection->ScaleY() : 0.0;
}

// A solid square of 2 × half + 1 device pixels centred on the page point in the brush selected.
// Filled without an outline, so that every pixel is mixed once and a second drawing in the
// not-xor mode restores it.
void DrawHandle(TKolvexDC& dc, const TWO_System& world, const QPoint& point, qint32 half)
{
    // The centre is converted to device pixels before the half size is applied, so a handle keeps
    // its pixel size at every zoom.
    const qint64 x = world.ConWX(point.x());
    const qint64 y = world.ConWY(point.y());
    // The right and bottom edges of the fill are exclusive, hence the + 1: with half = 2 and x =
    // 50 the pixels 48 to 52 are filled, five in all. The brush is read from the DC, so
    // SelectSolid has to run before.
    dc.FillRect(x - half, y - half, x + half + 1, y + half + 1, dc.Brush());
}

// Sets a one pixel pen and a solid brush of the same colour. DrawHandle takes its colour from this
// brush.
void SelectSolid(TKolvexDC& dc, quint32 color)
{
    const QColor qc = KolvexCxColor(color);
    QPen pen(qc);
    pen.setWidth(1);
    dc.SelectPen(pen);
    dc.SelectBrush(QBrush(qc, Qt::SolidPattern));
}

} // namespace
} // namespace TK_GraphicElementar_impl

// ---- Style ----

bool TKClass_GraphicElementar::IsFixed() const
{
    // An element without a basic record counts as not fixed, but the Can... tests below fail for
    // it too, so it can be neither moved nor scaled.
    return Basic() && TK_GraphicElementar_impl::HasStyle(*Basic(), TKClass_GraphicBasic::gsb_Fixed);
}

bool TKClass_GraphicElementar::CanSelect() const
{
    // The stored bit has the opposite sense of the result: a set gsb_NotSelectable gives false.
    // Without a basic record the answer is also false, which is why the pointer is tested outside
    // the negation.
    return Basic() && !TK_GraphicElementar_impl::HasStyle(*Basic(), TKClass_GraphicBasic::gsb_NotSelectable);
}

bool TKClass_GraphicElementar::CanMoveH() const
{
    // Permission bit for horizontal moves. BasicByXByY also asks for it when a corner is dragged,
    // so it limits resizing as well.
    return Basic() && TK_GraphicElementar_impl::HasStyle(*Basic(), TKClass_GraphicBasic::gsb_MoveH);
}

bool TKClass_GraphicElementar::CanMoveV() const
{
    return Basic() && TK_GraphicElementar_impl::HasStyle(*Basic(), TKClass_GraphicBasic::gsb_MoveV);
}

bool TKClass_GraphicElementar::CanScaleH() const
{
    // Asked for corner drags in BasicByXByY and in the group scaling, where a cleared bit still
    // lets the width shrink but not grow.
    return Basic() && TK_GraphicElementar_impl::HasStyle(*Basic(), TKClass_GraphicBasic::gsb_ScaleH);
}

bool TKClass_GraphicElementar::CanScaleV() const
{
    return Basic() && TK_GraphicElementar_impl::HasStyle(*Basic(), TKClass_GraphicBasic::gsb_ScaleV);
}

bool TKClass_GraphicElementar::CanDeleteInGroup() const
{
    return Basic() && TK_GraphicElementar_impl::HasStyle(*Basic(), TKClass_GraphicBasic::gsb_DeleteInGroup);
}

void TKClass_GraphicElementar::AddStyle(quint16 Style)
{
    // Sets the given bits and keeps the others: 0x0005 with 0x0002 added gives 0x0007. The cast is
    // needed because the "or" of two quint16 values is an int.
    if (TKClass_GraphicBasic* basic = Basic())
        basic->SetStyle(quint16(basic->Style() | Style));
}

void TKClass_GraphicElementar::RemoveStyle(quint16 Style)
{
    // Clears the given bits and leaves the others. The complement is computed as an int with its
    // high bits set; the cast back to quint16 drops them.
    if (TKClass_GraphicBasic* basic = Basic())
        basic->SetStyle(quint16(basic->Style() & ~Style));
}

// ---- Layers ----

bool TKClass_GraphicElementar::ElementInVisibleLayer() const
{
    const TKClass_GraphicLayers* layers = GraphicDocumentLayersOf(this);
    const TKClass_GraphicBasic* basic = Basic();
    // Needs both the document's layers and a basic record; an element outside a document is
    // therefore in no visible layer. The section, site plan and work layer tests below use the
    // same default of false.
    return layers && basic && layers->InVisibleLayer(basic->Layer());
}

bool TKClass_GraphicElementar::ElementInSectionLayer() const
{
    const TKClass_GraphicLayers* layers = GraphicDocumentLayersOf(this);
    const TKClass_GraphicBasic* basic = Basic();
    return layers && basic && layers->Layers()->IsSectionLayer(basic->Layer());
}

bool TKClass_GraphicElementar::ElementInSitePlanLayer() const
{
    const TKClass_GraphicLayers* layers = GraphicDocumentLayersOf(this);
    const TKClass_GraphicBasic* basic = Basic();
    return layers && basic && layers->Layers()->IsSitePlanLayer(basic->Layer());
}

bool TKClass_GraphicElementar::UseAllLayers() const
{
    const TKClass_GraphicLayers* layers = GraphicDocumentLayersOf(this);
    // Depends on the document alone, so no basic record is needed here.
    return layers && layers->UseAllLayers();
}

bool TKClass_GraphicElementar::ElementInWorkLayer() const
{
    const TKClass_GraphicLayers* layers = GraphicDocumentLayersOf(this);
    const TKClass_GraphicBasic* basic = Basic();
    return layers && basic && layers->InWorkLayer(basic->Layer());
}

bool TKClass_GraphicElementar::ElementOutDestinationOK(TKL_DestType Destination) const
{
    const TKClass_GraphicLayers* layers = GraphicDocumentLayersOf(this);
    const TKClass_GraphicBasic* basic = Basic();
    // The default is the opposite of the other layer tests: where no layer can forbid the output,
    // the element is put out.
    if (!layers || !basic)
        return true;
    const IKolvexGraphicDocumentData* document = GraphicDocumentDataOf(this);
    // The quick layout flag is passed along because the layers take the kind of document into
    // account; without a document it is false.
    return layers->OutDestinationOK(basic->Layer(), Destination, document && document->IsQuickLayoutDocument());
}

bool TKClass_GraphicElementar::IsInLayout() const
{
    const IKolvexGraphicDocumentData* document = GraphicDocumentDataOf(this);
    return document && document->IsLayoutDocument();
}

void TKClass_GraphicElementar::GetLayerName(quint8& Number, QString& Name) const
{
    const TKClass_GraphicBasic* basic = Basic();
    // Number is filled even when there is no document. Without a basic record it is 0, and the
    // name is then looked up for layer 0; without layers the name is empty.
    Number = basic ? basic->Layer() : 0;
    const TKClass_GraphicLayers* layers = GraphicDocumentLayersOf(this);
    Name = layers ? layers->Layers()->NameByNumber(Number) : QString();
}

bool TKClass_GraphicElementar::InGroup() const
{
    // Looks for a group among the parents by class ID, so the result follows the ownership tree
    // and not the position on the page.
    return GetParentClass(GraphicGroupClassID) != nullptr;
}

// ---- Update areas and extent ----

void TKClass_GraphicElementar::AddRectToUpdOld(const TKRect& Rect)
{
    // The document collects the areas to redraw: the old area has to be reported before the
    // element changes, the new one after. MoveBy shows the full sequence. Without a document the
    // call does nothing.
    if (IKolvexGraphicDocumentData* document = GraphicDocumentDataOf(this))
        document->UniteUpdateRectOld(Rect);
}

void TKClass_GraphicElementar::AddRectToUpdNew(const TKRect& Rect)
{
    if (IKolvexGraphicDocumentData* document = GraphicDocumentDataOf(this))
        document->UniteUpdateRectNew(Rect);
}

void TKClass_GraphicElementar::ClearRectUpdNew()
{
    if (IKolvexGraphicDocumentData* document = GraphicDocumentDataOf(this))
        document->ClearUpdateRectNew();
}

TKRect TKClass_GraphicElementar::UnionScreenRefreshRectanglePropertyChange()
{
    // The stored rectangle is copied before the recalculation, so the union still covers the old
    // place if that call replaces the member. Call this after a property has changed but before
    // the stored rectangle is renewed.
    const TKRect before = ScreenRefreshRectangle;
    const TKRect after = CalculateScreenRefreshRectangle();
    return TK_GraphicElementar_impl::UniteRects(before, after);
}

qint32 TKClass_GraphicElementar::ScreenRefreshRectangleWidth() const
{
    return ScreenRefreshRectangle.Right - ScreenRefreshRectangle.Left;
}

qint32 TKClass_GraphicElementar::ScreenRefreshRectangleHeight() const
{
    return ScreenRefreshRectangle.Bottom - ScreenRefreshRectangle.Top;
}

TKRect TKClass_GraphicElementar::GetScreenRect(const TWO_System& World) const
{
    const TKClass_GraphicBasic* basic = Basic();
    if (!basic)
        return TKRect();
    // Built from the stored position and size, not from ExtR, so it does not depend on an earlier
    // SetExtention. Without a basic record an empty rectangle is returned.
    return World.ConWRect(TKRect{basic->XPos(), basic->YPos(), basic->XRight(), basic->YBottom()});
}

// Derives the world values from the page values, which makes it a follow-up to each change of
// position or size. The page values themselves are left alone.
void TKClass_GraphicElementar::CalcWorldCoord()
{
    TKClass_GraphicBasic* basic = Basic();
    if (!basic)
        return;
    const TKClass_GraphicPage* page = GraphicDocumentPageOf(this);
    // Without a page there is no projection to convert with. The world values are set to 0 so that
    // none remain from an earlier page.
    if (!page) {
        basic->SetRXPos(0.0);
        basic->SetRYPos(0.0);
        basic->SetRXWide(0.0);
        basic->SetRYWide(0.0);
        return;
    }
    double fx = 0.0;
    double fy = 0.0;
    TK_GraphicElementar_impl::ProjectionFactors(page, fx, fy);
    // Positions go through the page's full conversion, while sizes are only multiplied by the
    // factor: a length has a scale but no origin. A width of 200 with a factor of 0.5 gives 100,
    // wherever the element lies.
    basic->SetRXPos(page->GetWX(basic->XPos()));
    basic->SetRYPos(page->GetWY(basic->YPos()));
    basic->SetRXWide(basic->XWide() * fx);
    basic->SetRYWide(basic->YWide() * fy);
}

// ---- Hit test and selection ----

bool TKClass_GraphicElementar::CheckSelectableOnPoint(const QPoint& Point, qint32)
{
    // Left and top belong to the element, right and bottom do not: with an extent of 100 to 200, x
    // = 100 hits and x = 200 misses. An extent of no width or height is never hit. The tolerance
    // is ignored in this base test.
    return Point.x() >= ExtR.Left && Point.x() < ExtR.Right && Point.y() >= ExtR.Top && Point.y() < ExtR.Bottom;
}

bool TKClass_GraphicElementar::IsSelectableOnPoint(const QPoint& Point, qint32 Tolerance)
{
    // The cheap layer and style tests come first; the geometric test, which receives the
    // tolerance, runs only for elements that may be picked at all.
    return ElementInWorkLayer() && CanSelect() && CheckSelectableOnPoint(Point, Tolerance);
}

bool TKClass_GraphicElementar::IsSelected(quint8 ActLayer, bool AllLayers) const
{
    const TKClass_GraphicBasic* basic = Basic();
    // The layer is compared only when AllLayers is false; otherwise ActLayer has no influence.
    return basic && basic->Selected() && (AllLayers || basic->Layer() == ActLayer);
}

// Returns 1 or 0 for this one element, so that a caller can add up the results. Holder is optional
// and receives the element only when it is counted.
qint32 TKClass_GraphicElementar::CountSelected(quint8 ActLayer, bool AllLayers, TObjPointerColl* Holder)
{
    if (!IsSelected(ActLayer, AllLayers))
        return 0;
    if (Holder)
        Holder->Insert(this);
    return 1;
}

QList<QPoint> TKClass_GraphicElementar::AnchorPoints() const
{
    const TKClass_GraphicBasic* basic = Basic();
    if (!basic)
        return {};
    const QPoint topLeft(ExtR.Left, ExtR.Top);
    const QPoint topRight(ExtR.Right, ExtR.Top);
    const QPoint bottomLeft(ExtR.Left, ExtR.Bottom);
    const QPoint bottomRight(ExtR.Right, ExtR.Bottom);
    // An anchor on a side marks both corners of that side, an anchor in a corner marks that one,
    // and the centre marks all four. A value outside the list gives no points, so SelectionOutline
    // then leaves no corner out on that account.
    switch (basic->AnchorType()) {
    case at_LeftTop:
        return {topLeft};
    case at_Left:
        return {topLeft, bottomLeft};
    case at_LeftBottom:
        return {bottomLeft};
    case at_Top:
        return {topLeft, topRight};
    case at_Center:
        return {topLeft, topRight, bottomLeft, bottomRight};
    case at_Bottom:
        return {bottomLeft, bottomRight};
    case at_RightTop:
        return {topRight};
    case at_Right:
        return {topRight, bottomRight};
    case at_RightBottom:
        return {bottomRight};
    }
    return {};
}

void TKClass_GraphicElementar::SelectionOutline(TKolvexDC& DC, const TWO_System& World, const QList<QPoint>& AnchorPoints,
                                                const std::optional<QPoint>& PositionPoint, qint32 HandleSize)
{
    const QPoint corners[] = {QPoint(ExtR.Left, ExtR.Top), QPoint(ExtR.Right, ExtR.Top),
                              QPoint(ExtR.Left, ExtR.Bottom), QPoint(ExtR.Right, ExtR.Bottom)};
    for (const QPoint& corner : corners) {
        // Corners that DrawSelectionMarks paints in another colour are left out. In the not-xor
        // mode a second handle on the same pixels would mix with the first one instead of covering
        // it.
        if ((PositionPoint && *PositionPoint == corner) || AnchorPoints.contains(corner))
            continue;
        TK_GraphicElementar_impl::DrawHandle(DC, World, corner, HandleSize);
    }
}

// Draws the marks in a mode that undoes itself: the first call shows them and a second call with
// the same extent, options and position removes them. Nothing that affects the marks may change
// between the two calls.
void TKClass_GraphicElementar::DrawSelectionMarks(TKolvexDC& DC, const TWO_System& World)
{
    using namespace TK_GraphicElementar_impl;
    const IKolvexDXFExportOptions& options = DXFExportOptions();
    const qint32 handle = options.MarkerWide();
    std::optional<QPoint> position;
    if (options.ShowPositionPoint()) {
        if (TKClass_GraphicPage* page = GraphicDocumentPageOf(this)) {
            // Mode 1 writes the current placement to the page's shared position record without any
            // offset. The point is read from there, because an override of SetPosPoint may report
            // something else than the top left corner. The previous contents of the record are
            // overwritten.
            SetPosPoint(1, 0, 0, 0);
            position = QPoint(page->ObjPosPoint.ObjPointX1, page->ObjPosPoint.ObjPointY1);
        }
    }
    // The list stays empty when anchor marks are switched off; the corners are then drawn in the
    // selection colour.
    const QList<QPoint> anchors = options.ShowAnchorPoint() ? AnchorPoints() : QList<QPoint>();

    TKolvexDCGuard guard(DC);
    DC.SetMixMode(kmix_NotXorPen);
    SelectSolid(DC, SelectionColor());
    SelectionOutline(DC, World, anchors, position, handle);
    if (position) {
        SelectSolid(DC, options.PositionPointColor());
        DrawHandle(DC, World, *position, handle);
    }
    if (!anchors.isEmpty()) {
        SelectSolid(DC, options.AnchorPointColor());
        for (const QPoint& anchor : anchors) {
            // The position point has already been drawn here. Drawing the anchor on top would mix
            // the same pixels twice, so the position colour takes precedence.
            if (position && *position == anchor)
                continue;
            DrawHandle(DC, World, anchor, handle);
        }
    }
}

void TKClass_GraphicElementar::DrawSelection(TKolvexDC& DC, const TWO_System& World, bool AllLayers, quint8 ActLayer)
{
    if (IsSelected(ActLayer, AllLayers))
        DrawSelectionMarks(DC, World);
}

void TKClass_GraphicElementar::SetSelection(TKolvexDC& DC, const TWO_System& World, bool Select, bool AllLayers,
                                            quint8 ActLayer)
{
    TKClass_GraphicBasic* basic = Basic();
    if (!basic)
        return;
    if (!AllLayers && basic->Layer() != ActLayer)
        return;
    // Elements in section and site plan layers do not change their selection here, even when
    // AllLayers is set.
    if (ElementInSectionLayer() || ElementInSitePlanLayer())
        return;
    // This test keeps the marks in step with the flag. Without it, selecting an element that is
    // already selected would draw the marks a second time and so erase them.
    if (basic->Selected() == Select)
        return;
    // One call serves both directions, because the not-xor drawing toggles: it shows the marks
    // when selecting and removes them when deselecting. DrawSelectionMarks does not look at the
    // flag itself.
    DrawSelectionMarks(DC, World);
    SetSelectionFlag(Select);
}

// ---- Rubber bands ----

void TKClass_GraphicElementar::DrawFaks(TKolvexDC& DC, qint32, qint32 ByX, qint32 ByY, qint32 Corner,
                                        const TWO_System& World)
{
    // Works on a copy, so the element does not change while the rubber band follows the mouse.
    // Corner 0 moves the whole extent; 1 is top left, 2 top right, 3 bottom left and 4 bottom
    // right, and only the two edges meeting there move.
    TKRect r = ExtR;
    switch (Corner) {
    case 0:
        r = TKRect{r.Left + ByX, r.Top + ByY, r.Right + ByX, r.Bottom + ByY};
        break;
    case 1:
        r.Left += ByX;
        r.Top += ByY;
        break;
    case 2:
        r.Top += ByY;
        r.Right += ByX;
        break;
    case 3:
        r.Left += ByX;
        r.Bottom += ByY;
        break;
    case 4:
        r.Right += ByX;
        r.Bottom += ByY;
        break;
    default:
        return;
    }
    World.Rectangle(DC, r);
}

// Marks the extent with a dotted one pixel frame. The empty brush keeps the contents of the frame
// visible.
void TKClass_GraphicElementar::DrawErrorFaks(TKolvexDC& DC, const TWO_System& World, quint32 Color)
{
    TKolvexDCGuard guard(DC);
    QPen pen(KolvexCxColor(Color));
    pen.setWidth(1);
    pen.setStyle(Qt::DotLine);
    DC.SelectPen(pen);
    DC.SelectBrush(QBrush(Qt::NoBrush));
    World.Rectangle(DC, ExtR);
}

void TKClass_GraphicElementar::DrawPositionFaks(TKolvexDC& DC, const TWO_System& World)
{
    const TKClass_GraphicPage* page = GraphicDocumentPageOf(this);
    if (!page)
        return;
    const TKL_ObjPKoord& record = page->ObjPosPoint;
    // Status 1 draws both rectangles, 2 only the OldNew one and 0 only the New one; other values
    // draw nothing.
    if (record.ChangeStatus == 1 || record.ChangeStatus == 2)
        World.Rectangle(DC, TKRect{record.OldNewPointX1, record.OldNewPointY1, record.OldNewPointX2,
                                   record.OldNewPointY2});
    if (record.ChangeStatus == 0 || record.ChangeStatus == 1)
        World.Rectangle(DC, TKRect{record.NewPointX1, record.NewPointY1, record.NewPointX2, record.NewPointY2});
}

// Works in pairs: a call with Restore false saves the pixels below the element's new place and
// draws it there, and a call with Restore true puts them back. Mind the parameters: ByY comes
// before ByX.
void TKClass_GraphicElementar::DrawFaksXYBuffered(TKolvexDC& DC, bool Restore, qint32 ByY, qint32 ByX,
                                                  const TWO_System& World)
{
    IKolvexGraphicDocumentData* document = GraphicDocumentDataOf(this);
    QImage* buffer = document ? document->FaksScreenBufferImage() : nullptr;
    // Pixels can be read back only when the painter draws on a QImage; on other devices the method
    // does nothing.
    auto* screen = dynamic_cast<QImage*>(DC.Painter().device());
    if (!buffer || !screen)
        return;
    // The saved piece carries its own place in its offset, so the offsets and the World argument
    // are not used for restoring.
    if (Restore) {
        if (!buffer->isNull())
            DC.Painter().drawImage(buffer->offset(), *buffer);
        return;
    }
    TKRect moved = ScreenRefreshRectangle;
    moved = TKRect{moved.Left + ByX, moved.Top + ByY, moved.Right + ByX, moved.Bottom + ByY};
    // After the conversion the edges may be swapped, depending on the direction of the axes, so
    // the minimum and the absolute difference are used below to get a positive size.
    const TKRect device = World.ConWRect(moved);
    // Device rectangles exclude the right and bottom edge.
    const QRect area = QRect(QPoint(std::min(device.Left, device.Right), std::min(device.Top, device.Bottom)),
                             QSize(std::abs(device.Right - device.Left), std::abs(device.Bottom - device.Top)))
                           .intersected(screen->rect());
    *buffer = screen->copy(area);
    // The pixels must be copied before anything is drawn, or the restore would bring back the
    // moved element. The offset is the clipped corner, not the element's own, so an element partly
    // off the screen is restored in the right place.
    buffer->setOffset(area.topLeft());

    TKClass_GraphicBasic* basic = Basic();
    if (!basic)
        return;
    const qint32 oldX = basic->XPos();
    const qint32 oldY = basic->YPos();
    TKL_DrawOptions options;
    InitDrawOptions(basic->Layer(), options);
    options.DrawAsFaks = true;
    // The element is really moved for the length of the drawing, because DrawToDevice works from
    // the element's own position. SetExtention has to follow each change so that ExtR fits the
    // position.
    basic->SetXPos(oldX + ByX);
    basic->SetYPos(oldY + ByY);
    SetExtention();
    try {
        DrawToDevice(&DC, nullptr, options, World);
    } catch (...) {
        // Puts the old position and extent back before the exception is passed on; otherwise a
        // failed preview would leave the element moved.
        basic->SetXPos(oldX);
        basic->SetYPos(oldY);
        SetExtention();
        throw;
    }
    basic->SetXPos(oldX);
    basic->SetYPos(oldY);
    SetExtention();
}

// ---- Dragging ----

bool TKClass_GraphicElementar::BasicByXByY(qint32 Corner, qint32& ByX, qint32& ByY) const
{
    if (IsFixed()) {
        ByX = 0;
        ByY = 0;
        return false;
    }
    if (!CanMoveH())
        ByX = 0;
    if (!CanMoveV())
        ByY = 0;
    // A corner drag needs the move bit and the scale bit of the same axis. An element with
    // gsb_MoveH but without gsb_ScaleH can be shifted sideways, but ByX becomes 0 for corners 1 to
    // 4.
    if (Corner >= 1 && Corner <= 4) {
        if (!CanScaleH())
            ByX = 0;
        if (!CanScaleV())
            ByY = 0;
    }
    return ByX != 0 || ByY != 0;
}

// Turns a corner drag into one that ends in a square, using the smaller of the two new sides.
// Extent 100 × 60, corner 4, offsets 20 and 10: the new size would be 120 × 70, the side is 70,
// and the offsets become -30 and 10.
void TKClass_GraphicElementar::ShiftKorr(qint32 Corner, bool, qint32& ByX, qint32& ByY)
{
    const qint32 width = ExtR.Right - ExtR.Left;
    const qint32 height = ExtR.Bottom - ExtR.Top;
    const bool left = Corner == 1 || Corner == 3;
    const bool top = Corner == 1 || Corner == 2;
    if (Corner < 1 || Corner > 4)
        return;
    const qint32 newWidth = left ? width - ByX : width + ByX;
    const qint32 newHeight = top ? height - ByY : height + ByY;
    const qint32 side = std::min(newWidth, newHeight);
    // Left and top corners shrink the element with a positive offset, so the sign is reversed for
    // them. Corner 1 with the same extent and offsets gives 80 × 50, side 50, and offsets of 50
    // and 10.
    ByX = left ? width - side : side - width;
    ByY = top ? height - side : side - height;
}

void TKClass_GraphicElementar::CheckByXByY(qint32 Corner, bool NewPoly, qint32& ByX, qint32& ByY, qint32 MinSize,
                                           bool ShiftPressed)
{
    CheckByXByYRectangle(Corner, NewPoly, ByX, ByY, MinSize, ShiftPressed);
}

// Limits the offsets in a fixed order: style, square, group, minimum size. Each step works on the
// result of the one before, so a later limit has precedence over an earlier one.
void TKClass_GraphicElementar::CheckByXByYRectangle(qint32 Corner, bool NewPoly, qint32& ByX, qint32& ByY, qint32,
                                                    bool ShiftPressed)
{
    if (!BasicByXByY(Corner, ByX, ByY))
        return;
    const bool isCorner = Corner >= 1 && Corner <= 4;
    if (ShiftPressed && isCorner)
        ShiftKorr(Corner, NewPoly, ByX, ByY);

    const bool left = Corner == 1 || Corner == 3;
    const bool top = Corner == 1 || Corner == 2;
    if (const TKClass_GraphicElementar* group = EnclosingGroup()) {
        const TKRect& g = group->ExtR;
        if (Corner == 0) {
            TK_GraphicElementar_impl::ClampMoveToGroup(ExtR, g, ByX, ByY);
        } else if (isCorner) {
            // The dragged edge is limited, not the offset. With a right edge at 450, a group up to
            // 500 and ByX = 100 the edge would reach 550, is held at 500, and ByX becomes 50.
            const qint32 edgeX = left ? ExtR.Left : ExtR.Right;
            const qint32 edgeY = top ? ExtR.Top : ExtR.Bottom;
            // std::clamp requires the lower bound not to exceed the upper one, so the group's
            // edges are sorted first.
            ByX = std::clamp(edgeX + ByX, std::min(g.Left, g.Right), std::max(g.Left, g.Right)) - edgeX;
            ByY = std::clamp(edgeY + ByY, std::min(g.Top, g.Bottom), std::max(g.Top, g.Bottom)) - edgeY;
        }
    }

    const TKClass_GraphicBasic* basic = Basic();
    if (isCorner && basic && basic->MinXWide() != -1) {
        const qint32 width = ExtR.Right - ExtR.Left;
        const qint32 height = ExtR.Bottom - ExtR.Top;
        const qint32 minX = basic->MinXWide();
        const qint32 minY = basic->MinYWide();
        // The new width is width - ByX for a left corner, width + ByX for a right one.
        if (left)
            ByX = std::min(ByX, width - minX);
        else
            ByX = std::max(ByX, minX - width);
        // Worked through for a height of 100 and a minimum of 30: a top corner may move down by at
        // most 70, a bottom corner up by at most 70, that is ByY >= -70.
        if (top)
            ByY = std::min(ByY, height - minY);
        else
            ByY = std::max(ByY, minY - height);
    }
}

// For a move the offsets stay offsets. For corners 1 to 4, once the style test has passed, ByX and
// ByY leave this method as the complete new width and height, which is the form CornerMoveEllipse
// and SetPosPointEllipse take.
void TKClass_GraphicElementar::CheckByXByYEllipse(qint32 Corner, bool, qint32& ByX, qint32& ByY, qint32 MinSize,
                                                  bool ShiftPressed)
{
    if (!BasicByXByY(Corner, ByX, ByY))
        return;
    const TKClass_GraphicElementar* group = EnclosingGroup();
    if (Corner == 0) {
        if (group)
            TK_GraphicElementar_impl::ClampMoveToGroup(ExtR, group->ExtR, ByX, ByY);
        return;
    }
    if (Corner < 1 || Corner > 4)
        return;
    const bool left = Corner == 1 || Corner == 3;
    const bool top = Corner == 1 || Corner == 2;
    const qint32 width = ExtR.Right - ExtR.Left;
    const qint32 height = ExtR.Bottom - ExtR.Top;
    // The centre stays in place, so the opposite edge moves by the same amount and the offset
    // counts twice. From a width of 100, ByX = 10 gives 120 at a right corner and 80 at a left
    // one.
    qint32 newWidth = left ? width - 2 * ByX : width + 2 * ByX;
    qint32 newHeight = top ? height - 2 * ByY : height + 2 * ByY;
    if (ShiftPressed) {
        const qint32 side = std::min(newWidth, newHeight);
        newWidth = side;
        newHeight = side;
    }
    if (group) {
        const TKRect& g = group->ExtR;
        // Centre ± half the size stays inside the group.
        const qint32 centreX = (ExtR.Left + ExtR.Right) / 2;
        const qint32 centreY = (ExtR.Top + ExtR.Bottom) / 2;
        // The nearer group edge decides. With the centre at 100 in a group of 0 to 250 the
        // distances are 100 and 150, so the width may reach 200.
        const qint32 maxWidth = 2 * std::min(centreX - g.Left, g.Right - centreX);
        const qint32 maxHeight = 2 * std::min(centreY - g.Top, g.Bottom - centreY);
        // MinSize is applied after the group limit and therefore wins when the group leaves less
        // room than that.
        newWidth = std::max(std::min(newWidth, maxWidth), MinSize);
        newHeight = std::max(std::min(newHeight, maxHeight), MinSize);
    } else {
        const TKClass_GraphicBasic* basic = Basic();
        if (basic && basic->MinXWide() != -1)
            newWidth = std::max(newWidth, basic->MinXWide());
        if (basic && basic->MinYWide() != -1)
            newHeight = std::max(newHeight, basic->MinYWide());
        // A size is negative when the corner was dragged across the centre. The sign is kept while
        // the amount is raised: -3 with a MinSize of 10 becomes -10. CornerMoveEllipse later takes
        // the absolute value.
        if (std::abs(newWidth) < MinSize)
            newWidth = newWidth < 0 ? -MinSize : MinSize;
        if (std::abs(newHeight) < MinSize)
            newHeight = newHeight < 0 ? -MinSize : MinSize;
    }
    ByX = newWidth;
    ByY = newHeight;
}

// Moves one corner and holds the opposite one. Position 100,100 and size 50 × 40, corner 1 moved
// by 10,5, gives 110,105 and 40 × 35; the far corner stays at 150,140. Sizes may turn negative
// here, and other corner numbers change nothing.
void TKClass_GraphicElementar::IntDoCornerMove(qint32 Corner, qint32 ByX, qint32 ByY, qint32& XPos, qint32& YPos,
                                               qint32& XWide, qint32& YWide)
{
    switch (Corner) {
    case 1:
        XPos += ByX;
        YPos += ByY;
        XWide -= ByX;
        YWide -= ByY;
        break;
    case 2:
        YPos += ByY;
        XWide += ByX;
        YWide -= ByY;
        break;
    case 3:
        XPos += ByX;
        XWide -= ByX;
        YWide += ByY;
        break;
    case 4:
        XWide += ByX;
        YWide += ByY;
        break;
    default:
        break;
    }
}

void TKClass_GraphicElementar::CornerMove(TKolvexDC& CalcDC, qint32 Corner, qint32 MinSize, qint32 ByX, qint32 ByY,
                                          bool)
{
    CornerMoveRectangle(CalcDC, Corner, MinSize, ByX, ByY);
}

// Computes the placement without changing the element. The basic record must exist, since it is
// used untested; CornerMoveRectangle checks it first.
QRect TKClass_GraphicElementar::CornerMovedPlacement(qint32 Corner, qint32 MinSize, qint32 ByX, qint32 ByY) const
{
    const TKClass_GraphicBasic* basic = Basic();
    qint32 x = basic->XPos();
    qint32 y = basic->YPos();
    qint32 w = basic->XWide();
    qint32 h = basic->YWide();
    IntDoCornerMove(Corner, ByX, ByY, x, y, w, h);
    // A corner dragged past the opposite edge turns the element over. With x = 100, w = 50 and
    // corner 4 moved by -80, w becomes -30; the result is x = 70 and w = 30.
    if (w < 0) {
        x += w;
        w = -w;
    }
    if (h < 0) {
        y += h;
        h = -h;
    }
    // The minimum is applied after the turn-over and keeps x and y, so a size that is too small
    // grows to the right and downwards.
    return QRect(x, y, std::max(w, MinSize), std::max(h, MinSize));
}

void TKClass_GraphicElementar::CornerMoveRectangle(TKolvexDC& CalcDC, qint32 Corner, qint32 MinSize, qint32 ByX,
                                                   qint32 ByY)
{
    TKClass_GraphicBasic* basic = Basic();
    if (!basic)
        return;
    const QRect placement = CornerMovedPlacement(Corner, MinSize, ByX, ByY);
    // The old area must be reported while ScreenRefreshRectangle still describes the old
    // placement, so this comes before the change.
    AddRectToUpdOld(ScreenRefreshRectangle);
    basic->SetElementPosition(placement.x(), placement.y(), placement.width(), placement.height());
    // The extent is renewed first, ahead of the drawing calculation and the world values.
    SetExtention();
    CalcDraw(CalcDC);
    CalcWorldCoord();
}

// ByX and ByY are the new sizes, not offsets. They may be negative after a drag across the centre,
// hence the absolute values. The position is not touched, so its world values need no update and
// only the sizes are converted.
void TKClass_GraphicElementar::CornerMoveEllipse(TKolvexDC& CalcDC, qint32 ByX, qint32 ByY)
{
    TKClass_GraphicBasic* basic = Basic();
    if (!basic)
        return;
    AddRectToUpdOld(ScreenRefreshRectangle);
    basic->SetXWide(std::abs(ByX));
    basic->SetYWide(std::abs(ByY));
    double fx = 0.0;
    double fy = 0.0;
    TK_GraphicElementar_impl::ProjectionFactors(GraphicDocumentPageOf(this), fx, fy);
    basic->SetRXWide(basic->XWide() * fx);
    basic->SetRYWide(basic->YWide() * fy);
    SetExtention();
    CalcDraw(CalcDC);
}

void TKClass_GraphicElementar::MoveBy(qint32 ByX, qint32 ByY)
{
    TKClass_GraphicBasic* basic = Basic();
    if (!basic)
        return;
    AddRectToUpdOld(ScreenRefreshRectangle);
    // Decided before the move, from the same flag that guards SetYPos: when the element has
    // already been moved vertically, ByY is skipped and the group is not told either. Horizontal
    // moves do not notify the group.
    const bool vertical = !WasVertMoved && ByY != 0;
    basic->SetXPos(basic->XPos() + ByX);
    if (!WasVertMoved)
        basic->SetYPos(basic->YPos() + ByY);
    SetExtention();
    CalcWorldCoord();
    if (vertical) {
        if (auto* group = dynamic_cast<IKolvexGraphicGroupData*>(GetParentClass(GraphicGroupClassID));
            group && !group->InParentUpdate())
            group->ParentUpdate(this, KLPU_Move);
    }
    // Comes last, after a possible group update, so the new area reflects the final placement.
    AddRectToUpdNew(CalculateScreenRefreshRectangle());
}

// ---- Group scaling ----

void TKClass_GraphicElementar::ScaleToNewGroupSize(const TKRect& NewGroupRect)
{
    ScaleToNewGroupSizeRectangle(NewGroupRect);
}

void TKClass_GraphicElementar::ScaleToNewGroupSizeRectangle(const TKRect& NewGroupRect)
{
    using namespace TK_GraphicElementar_impl;
    TKClass_GraphicBasic* basic = Basic();
    const TKClass_GraphicElementar* group = EnclosingGroup();
    if (!basic || !group)
        return;
    // The group's extent still has to be the old one here, since the factors compare it with
    // NewGroupRect. The children must therefore be scaled before the group takes over its new
    // extent.
    const TKRect g = group->ExtR;
    // A group of no width (or height) leaves that axis unchanged.
    if (g.Right != g.Left) {
        const double fx = double(NewGroupRect.Right - NewGroupRect.Left) / double(g.Right - g.Left);
        // The distance from the group's left edge is scaled, not the page coordinate. Group 100 to
        // 300 becoming 100 to 400 gives a factor of 1.5; an element at 200 with a width of 50 goes
        // to 250 with a width of 75.
        qint32 x = NewGroupRect.Left + RoundToInt(double(basic->XPos() - g.Left) * fx);
        qint32 w = RoundToInt(fx * basic->XWide());
        // A minimum of -1 means that none is set.
        if (basic->MinXWide() != -1)
            w = std::max(w, basic->MinXWide());
        // Without the scale bit the width can follow a shrinking group but does not grow beyond
        // its present value. This runs after the minimum and so has the last word on the size.
        if (!CanScaleH())
            w = std::min(w, basic->XWide());
        // Rounding or a minimum width can push the right edge out of the group. The element is
        // then moved left and its width is kept.
        if (x + w > NewGroupRect.Right)
            x = NewGroupRect.Right - w;
        basic->SetXPos(x);
        basic->SetXWide(w);
    }
    if (g.Bottom != g.Top) {
        const double fy = double(NewGroupRect.Bottom - NewGroupRect.Top) / double(g.Bottom - g.Top);
        qint32 y = NewGroupRect.Top + RoundToInt(double(basic->YPos() - g.Top) * fy);
        qint32 h = RoundToInt(fy * basic->YWide());
        if (basic->MinYWide() != -1)
            h = std::max(h, basic->MinYWide());
        if (!CanScaleV())
            h = std::min(h, basic->YWide());
        if (y + h > NewGroupRect.Bottom)
            y = NewGroupRect.Bottom - h;
        basic->SetYPos(y);
        basic->SetYWide(h);
    }
    SetExtention();
    CalcWorldCoord();
}

// Scales position and size by the group's factors like the rectangle version, but without minimum
// sizes, the scale bits or the shift at the far edge. An axis on which the group has no extent is
// left unchanged.
void TKClass_GraphicElementar::ScaleToNewGroupSizeEllipse(const TKRect& NewGroupRect)
{
    using namespace TK_GraphicElementar_impl;
    TKClass_GraphicBasic* basic = Basic();
    const TKClass_GraphicElementar* group = EnclosingGroup();
    if (!basic || !group)
        return;
    const TKRect g = group->ExtR;
    if (g.Right != g.Left) {
        const double fx = double(NewGroupRect.Right - NewGroupRect.Left) / double(g.Right - g.Left);
        basic->SetXPos(NewGroupRect.Left + RoundToInt(double(basic->XPos() - g.Left) * fx));
        basic->SetXWide(RoundToInt(fx * basic->XWide()));
    }
    if (g.Bottom != g.Top) {
        const double fy = double(NewGroupRect.Bottom - NewGroupRect.Top) / double(g.Bottom - g.Top);
        basic->SetYPos(NewGroupRect.Top + RoundToInt(double(basic->YPos() - g.Top) * fy));
        basic->SetYWide(RoundToInt(fy * basic->YWide()));
    }
    SetExtention();
    CalcWorldCoord();
}

// ---- Snapping and the position record ----

bool TKClass_GraphicElementar::SnapPoint(TK_Kolvex*, const QPoint& Point, QPoint& SnappedPoint)
{
    using namespace TK_GraphicElementar_impl;
    const QPoint corners[] = {QPoint(ExtR.Left, ExtR.Top), QPoint(ExtR.Right, ExtR.Top),
                              QPoint(ExtR.Left, ExtR.Bottom), QPoint(ExtR.Right, ExtR.Bottom)};
    // The first corner within reach is taken, in the order top left, top right, bottom left,
    // bottom right. Both axes are tested separately, so the reach is a square: a point 20 off in x
    // and 20 off in y still snaps. SnappedPoint is left untouched when nothing fits.
    for (const QPoint& corner : corners) {
        if (std::abs(Point.x() - corner.x()) <= kSnapDistance && std::abs(Point.y() - corner.y()) <= kSnapDistance) {
            SnappedPoint = corner;
            return true;
        }
    }
    return false;
}

void TKClass_GraphicElementar::SetPosPoint(qint32 Mode, qint32 Corner, qint32 ByX, qint32 ByY)
{
    SetPosPointRectangle(Mode, Corner, ByX, ByY);
}

namespace TK_GraphicElementar_impl {
namespace {

// Point type 2 with the placement and its world values.
void FillPosRecord(TKL_ObjPKoord& record, bool fixed, const TKClass_GraphicBasic& basic)
{
    // X2 and Y2 hold the width and height here, not a second corner. IntDoCornerMove relies on
    // that when it gets these fields as its sizes.
    record.ObjFixed = fixed;
    record.ObjPointType = 2;
    record.ObjPointX1 = basic.XPos();
    record.ObjPointY1 = basic.YPos();
    record.ObjPointX2 = basic.XWide();
    record.ObjPointY2 = basic.YWide();
    record.ObjPointWX1 = basic.RXPos();
    record.ObjPointWY1 = basic.RYPos();
    record.ObjPointWX2 = basic.RXWide();
    record.ObjPointWY2 = basic.RYWide();
}

// Needed after the page values in the record were shifted, because the world values copied from
// the element still belong to the old placement.
void RecomputePosWorld(TKL_ObjPKoord& record, const TKClass_GraphicPage& page)
{
    double fx = 0.0;
    double fy = 0.0;
    ProjectionFactors(&page, fx, fy);
    record.ObjPointWX1 = page.GetWX(record.ObjPointX1);
    record.ObjPointWY1 = page.GetWY(record.ObjPointY1);
    record.ObjPointWX2 = record.ObjPointX2 * fx;
    record.ObjPointWY2 = record.ObjPointY2 * fy;
}

} // namespace
} // namespace TK_GraphicElementar_impl

void TKClass_GraphicElementar::SetPosPointRectangle(qint32 Mode, qint32 Corner, qint32 ByX, qint32 ByY)
{
    using namespace TK_GraphicElementar_impl;
    TKClass_GraphicPage* page = GraphicDocumentPageOf(this);
    const TKClass_GraphicBasic* basic = Basic();
    if (!page || !basic)
        return;
    TKL_ObjPKoord& record = page->ObjPosPoint;
    // The record is filled afresh from the element on each call, so the offsets count from the
    // start of the drag and do not add up over several mouse moves.
    FillPosRecord(record, IsFixed(), *basic);
    // Only mode 2 applies the offsets. The other modes report the element as it stands, and its
    // stored world values are used as they are.
    if (Mode != 2)
        return;
    if (Corner == 0) {
        record.ObjPointX1 += ByX;
        record.ObjPointY1 += ByY;
    } else {
        // Applies the corner rule directly to the record, so the preview gets the same result as
        // the later change, but without the turn-over and minimum of CornerMovedPlacement. The
        // element itself is not modified.
        IntDoCornerMove(Corner, ByX, ByY, record.ObjPointX1, record.ObjPointY1, record.ObjPointX2, record.ObjPointY2);
    }
    RecomputePosWorld(record, *page);
}

void TKClass_GraphicElementar::SetPosPointEllipse(qint32 Mode, qint32 Corner, qint32 ByX, qint32 ByY)
{
    using namespace TK_GraphicElementar_impl;
    TKClass_GraphicPage* page = GraphicDocumentPageOf(this);
    const TKClass_GraphicBasic* basic = Basic();
    if (!page || !basic)
        return;
    TKL_ObjPKoord& record = page->ObjPosPoint;
    FillPosRecord(record, IsFixed(), *basic);
    if (Mode != 2)
        return;
    if (Corner == 0) {
        record.ObjPointX1 += ByX;
        record.ObjPointY1 += ByY;
    } else if (Corner >= 1 && Corner <= 4) {
        // For a corner the arguments are the complete new sizes, as CheckByXByYEllipse delivers
        // them, so they replace the values instead of being added. The position stays because the
        // ellipse grows around it.
        record.ObjPointX2 = ByX;
        record.ObjPointY2 = ByY;
    }
    RecomputePosWorld(record, *page);
}

// ---- Page size ----

void TKClass_GraphicElementar::PageSizeChanged(qint32 OldWidth, qint32 OldHeight, qint32 NewWidth, qint32 NewHeight)
{
    using namespace TK_GraphicElementar_impl;
    TKClass_GraphicBasic* basic = Basic();
    if (!basic || (OldWidth == NewWidth && OldHeight == NewHeight))
        return;
    // Dynamic anchors scale with the page; the other elements are placed by the basic record from
    // the change in width and height alone.
    if (basic->AnchorDynamic()) {
        // An old size of 0 (a damaged or old file) leaves that axis as it is.
        if (OldWidth != 0) {
            const double fx = double(NewWidth) / double(OldWidth);
            // From a page width of 2000 to 3000 the factor is 1.5. Anchored left, x = 200 moves to
            // 300; the width is scaled as well only if the right side is anchored too.
            if (basic->AnchorLeft()) {
                basic->SetXPos(RoundToInt(basic->XPos() * fx));
                if (basic->AnchorRight())
                    basic->SetXWide(RoundToInt(basic->XWide() * fx));
            } else if (basic->AnchorRight()) {
                // The right edge is scaled and the width kept: x = 1500 with a width of 300 has
                // its edge at 1800, which goes to 2700, so x becomes 2400.
                basic->SetXPos(RoundToInt((basic->XPos() + basic->XWide()) * fx) - basic->XWide());
            } else {
                // Anchored on neither side, the element moves by half the change, 500 in the
                // example above. The integer division drops an odd unit.
                basic->SetXPos(basic->XPos() + (NewWidth - OldWidth) / 2);
            }
        }
        if (OldHeight != 0) {
            const double fy = double(NewHeight) / double(OldHeight);
            if (basic->AnchorTop()) {
                basic->SetYPos(RoundToInt(basic->YPos() * fy));
                if (basic->AnchorBottom())
                    basic->SetYWide(RoundToInt(basic->YWide() * fy));
            } else if (basic->AnchorBottom()) {
                basic->SetYPos(RoundToInt((basic->YPos() + basic->YWide()) * fy) - basic->YWide());
            } else {
                basic->SetYPos(basic->YPos() + (NewHeight - OldHeight) / 2);
            }
        }
    } else {
        basic->CalculatePositionWithOrigin(NewWidth - OldWidth, NewHeight - OldHeight);
    }
    SetExtention();
    CalcWorldCoord();
}

// Asks beforehand whether an element would stand in the way of a new page size; nothing is
// changed. Dynamic elements do not object because they scale along, and neither do those in
// section and site plan layers.
bool TKClass_GraphicElementar::PageSizeCanChange(qint32 OldWidth, qint32 OldHeight, qint32 NewWidth, qint32 NewHeight)
{
    const TKClass_GraphicBasic* basic = Basic();
    if (!basic || ElementInSectionLayer() || ElementInSitePlanLayer())
        return true;
    if ((OldWidth == NewWidth && OldHeight == NewHeight) || basic->AnchorDynamic())
        return true;
    const qint32 dX = NewWidth - OldWidth;
    const qint32 dY = NewHeight - OldHeight;
    const bool left = basic->AnchorLeft();
    const bool right = basic->AnchorRight();
    const bool top = basic->AnchorTop();
    const bool bottom = basic->AnchorBottom();
    // Anchored on both sides, the element takes up the whole change. A width of 300 on a page
    // reduced from 1000 to 600 would become -100, so the change is refused.
    if (left && right && basic->XWide() + dX <= 0)
        return false;
    // Anchored left only, the element stays where it is, so its right edge must fit the new page.
    // An edge exactly at NewWidth is still accepted.
    if (left && !right && basic->XPos() + basic->XWide() > NewWidth)
        return false;
    if (right && !left && (basic->XPos() + dX <= 0 || basic->XPos() + dX / 2 <= 0))
        return false;
    if (top && bottom && basic->YWide() + dY <= 0)
        return false;
    if (top && !bottom && basic->YPos() + basic->YWide() > NewHeight)
        return false;
    if (bottom && !top && (basic->YPos() + dY <= 0 || basic->YPos() + dY / 2 <= 0))
        return false;
    return true;
}

// ---- Insertion, scene width, group growth ----

void TKClass_GraphicElementar::AfterInsert(qint32 Width, qint32 Height, double RealSize, quint8 Layer)
{
    TKClass_GraphicBasic* basic = Basic();
    if (!basic)
        return;
    basic->SetXWide(Width);
    basic->SetYWide(Height);
    basic->SetRXWide(RealSize);
    basic->SetRYWide(RealSize);
    basic->SetLayer(Layer);
}

qint32 TKClass_GraphicElementar::GetSceneWide(qint32 UserWidth)
{
    qint32 width = 0;
    double top = 0.0;
    double bottom = 0.0;
    // GetMinElWide also delivers a top and a bottom value; they are needed for the call only and
    // dropped.
    GetMinElWide(UserWidth, width, top, bottom);
    return width;
}

// False means either that there is no enclosing group or that the group itself did not carry out
// the request with this Zugabe.
bool TKClass_GraphicElementar::PARENTGROUP_Explose(qint32 Zugabe)
{
    auto* group = dynamic_cast<IKolvexGraphicGroupData*>(GetParentClass(GraphicGroupClassID));
    return group && group->Explose(Zugabe);
}
