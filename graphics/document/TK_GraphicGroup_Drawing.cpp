// The group's drawing, selection, layer change and clipboard copy, and the frame icons.
#include "graphics/document/TK_GraphicGroup.h"

#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/primitives/Ext_bmp.h"
#include "graphics/primitives/KolvexDXFExportOptions.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"

#include <QtCore/QFile>
#include <QtGui/QPainter>

#include <algorithm>

// Draws a group as corner marks with an optional icon and passes drawing, selection, layer changes
// and copying on to its children. CheckDraw decides on the group's own marks and, separately, on
// the children's turn to draw. All positions start from ExtR in world units and are converted
// through the TWO_System, while mark lengths, gaps and icon offsets are device pixels. Selecting
// the group clears its children's selection first, so later steps treat a selected group as one
// whole. DrawIcon serves normal drawing, the selection outline and the rubber band, with the
// raster operation chosen by the caller.
static void InitGraphicsDocumentResources()
{
    // Q_INIT_RESOURCE declares an external function, so it must be expanded outside any namespace;
    // inside TK_GraphicGroup_impl it would not link.
    Q_INIT_RESOURCE(graphics_document);
}

namespace TK_GraphicGroup_impl {
namespace {

// The corner marks: light grey strokes of 5 device pixels.
constexpr quint32 kCornerMarkColor = 0xC0C0C0;
constexpr qint32 kCornerMarkLength = 5;
// The selection lines keep this far (device pixels) from the corners.
constexpr qint32 kSelectionCornerGap = 10;
// The handles of the children inside a selected group.
constexpr qint32 kChildHandleSize = 2;
// The icon sits this far (device pixels) right of and below its position.
constexpr qint32 kIconOffset = 2;
// The rubber band's icon: not (source xor destination).
constexpr quint32 kRopNotSrcXor = 0x00990066;

// Touching edges count as meeting: 0..10 and 10..20 give true, and a rectangle without width can
// still meet another.
bool RectsMeet(const TKRect& a, const TKRect& b)
{
    // The sides are sorted first because a rectangle may be given with swapped corners: Left 50
    // and Right 20 become 20..50, which the comparison below relies on.
    const qint32 aLeft = std::min(a.Left, a.Right);
    const qint32 aRight = std::max(a.Left, a.Right);
    const qint32 aTop = std::min(a.Top, a.Bottom);
    const qint32 aBottom = std::max(a.Top, a.Bottom);
    const qint32 bLeft = std::min(b.Left, b.Right);
    const qint32 bRight = std::max(b.Left, b.Right);
    const qint32 bTop = std::min(b.Top, b.Bottom);
    const qint32 bBottom = std::max(b.Top, b.Bottom);
    return aLeft <= bRight && bLeft <= aRight && aTop <= bBottom && bTop <= aBottom;
}

void Stroke(TKolvexDC& dc, qint64 x1, qint64 y1, qint64 x2, qint64 y2)
{
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

} // namespace
} // namespace TK_GraphicGroup_impl

// Gives a null image for a negative index or a missing resource, so callers have to test isNull.
// The static initialiser registers the resources once, on the first call.
QImage FrameIconImage(qint32 Index)
{
    static const bool initialised = [] {
        InitGraphicsDocumentResources();
        return true;
    }();
    Q_UNUSED(initialised);
    if (Index < 0)
        return {};
    // The index is padded to three digits, so 7 looks for 007.png.
    const QString path = QStringLiteral(":/kolvex/graphics/document/frameicons/%1.png").arg(Index, 3, 10, QChar('0'));
    if (!QFile::exists(path))
        return {};
    // RGB32 has no alpha channel, so the raster operations in DrawIcon combine plain colour bits.
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// ---- Drawing ----

bool TKClass_GraphicGroup::CheckDraw(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, TKL_DrawOptions& DrawOptions,
                                     const TWO_System& World)
{
    const TKL_DrawOptions options = DrawOptions;
    const TKClass_GraphicBasic* basic = Basic();
    const bool visible = ElementInVisibleLayer();
    // The group's own marks need a visible layer, a match with OnlyLayer (-1 means no
    // restriction), the active layer unless all layers are in use, and contact with the clip
    // rectangle. With OnlyLayer 3 and the group on layer 3, ActLayer 5 draws the marks only if
    // UseAllLayers() holds.
    if (visible && basic && options.DrawGroup && (options.OnlyLayer == -1 || options.OnlyLayer == basic->Layer())
        && (basic->Layer() == options.ActLayer || UseAllLayers())
        && TK_GraphicGroup_impl::RectsMeet(ExtR, options.ClipRect))
        DrawToDevice(DC, ExportGroup, options, World);
    // This does not depend on the test above: children are asked even if the group draws no marks.
    // Without data and without DrawEmptyFrames they are not asked at all.
    if (options.DrawEmptyFrames || HasData()) {
        TKClass_GrfExpGroup* block = CheckExportBlock(ExportGroup, QString());
        // One copy is shared by the children, so a change made through the reference reaches the
        // next child but not the caller's options.
        TKL_DrawOptions childOptions = options;
        for (qsizetype i = 0; i < ChildCount(); ++i) {
            if (TKClass_GraphicElementar* child = Child(i))
                child->CheckDraw(DC, block, childOptions, World);
        }
    }
    // Tells whether the group's layer is visible, not whether anything was drawn.
    return visible;
}

void TKClass_GraphicGroup::DrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup*, const TKL_DrawOptions&,
                                        const TWO_System& World)
{
    using namespace TK_GraphicGroup_impl;
    if (!DC)
        return;
    {
        TKolvexDCGuard guard(*DC);
        QPen pen(QColor::fromRgb(kCornerMarkColor));
        // Width 0 makes a cosmetic pen, which Qt draws one device pixel wide whatever the
        // transformation.
        pen.setWidth(0);
        DC->SelectPen(pen);
        const qint64 left = World.ConWX(ExtR.Left);
        const qint64 top = World.ConWY(ExtR.Top);
        const qint64 right = World.ConWX(ExtR.Right);
        const qint64 bottom = World.ConWY(ExtR.Bottom);
        const qint64 n = kCornerMarkLength;
        // Two strokes per corner point inwards. With left at pixel 100 the top stroke runs to 105
        // at any zoom, because n is added after the conversion.
        Stroke(*DC, left, top, left + n, top);
        Stroke(*DC, left, top, left, top + n);
        Stroke(*DC, right, top, right - n, top);
        Stroke(*DC, right, top, right, top + n);
        Stroke(*DC, left, bottom, left + n, bottom);
        Stroke(*DC, left, bottom, left, bottom - n);
        Stroke(*DC, right, bottom, right - n, bottom);
        Stroke(*DC, right, bottom, right, bottom - n);
    }
    if (DXFExportOptions().ShowFrameIcons())
        DrawIcon(*DC, World, ExtR.Left, ExtR.Top, SRCAND);
}

void TKClass_GraphicGroup::DrawIcon(TKolvexDC& DrawDC, const TWO_System& World, qint32 IconPosWX, qint32 IconPosWY,
                                    quint32 ROP3)
{
    using namespace TK_GraphicGroup_impl;
    // The icon relies on raster operations, so a device without mix modes gets no icon rather than
    // an opaque one.
    if (ElementInSectionLayer() || ElementInSitePlanLayer() || !DrawDC.SupportsMixModes())
        return;
    const qint32 index = GetIconImageIndex();
    if (index == NoIcon)
        return;
    const QImage icon = FrameIconImage(index);
    if (icon.isNull())
        return;
    QPainter& painter = DrawDC.Painter();
    // Save and restore keep the composition mode from affecting whatever is painted next.
    painter.save();
    switch (ROP3) {
    case SRCAND:
        painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        break;
    // Drawing twice at the same place restores the background: source 0F on 33 gives C3, and 0F on
    // C3 gives 33 again.
    case kRopNotSrcXor:
        painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
        break;
    default:
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        break;
    }
    painter.drawImage(QPoint(World.ConWX(IconPosWX) + kIconOffset, World.ConWY(IconPosWY) + kIconOffset), icon);
    painter.restore();
}

void TKClass_GraphicGroup::DrawFaks(TKolvexDC& DC, qint32 Mode, qint32 ByX, qint32 ByY, qint32 Corner,
                                    const TWO_System& World)
{
    TKClass_GraphicElementar::DrawFaks(DC, Mode, ByX, ByY, Corner, World);
    if (!DXFExportOptions().ShowFrameIcons())
        return;
    qint32 x = ExtR.Left;
    qint32 y = ExtR.Top;
    // The icon follows the top left corner of the dragged frame. From Left 100 and Top 200 with
    // ByX 30 and ByY 40, corner 2 gives 100/240, corner 3 gives 130/200 and corner 4 leaves it in
    // place.
    switch (Corner) {
    case 0:
    case 1:
        x += ByX;
        y += ByY;
        break;
    case 2:
        y += ByY;
        break;
    case 3:
        x += ByX;
        break;
    case 4:
        break;
    default:
        x = 0;
        y = 0;
        break;
    }
    DrawIcon(DC, World, x, y, TK_GraphicGroup_impl::kRopNotSrcXor);
}

// ---- Selection ----

qint32 TKClass_GraphicGroup::CountSelected(quint8 ActLayer, bool AllLayers, TObjPointerColl* Holder)
{
    // A selected group answers for itself and its children are not asked, so nothing is counted
    // twice.
    if (IsSelected(ActLayer, AllLayers))
        return TKClass_GraphicElementar::CountSelected(ActLayer, AllLayers, Holder);
    qint32 count = 0;
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        if (TKClass_GraphicElementar* child = Child(i))
            count += child->CountSelected(ActLayer, AllLayers, Holder);
    }
    return count;
}

void TKClass_GraphicGroup::SelectionOutline(TKolvexDC& DC, const TWO_System& World, const QList<QPoint>& AnchorPoints,
                                            const std::optional<QPoint>& PositionPoint, qint32 HandleSize)
{
    using namespace TK_GraphicGroup_impl;
    TKClass_GraphicElementar::SelectionOutline(DC, World, AnchorPoints, PositionPoint, HandleSize);
    const qint64 left = World.ConWX(ExtR.Left);
    const qint64 top = World.ConWY(ExtR.Top);
    const qint64 right = World.ConWX(ExtR.Right);
    const qint64 bottom = World.ConWY(ExtR.Bottom);
    const qint64 gap = kSelectionCornerGap;
    // The frame lines stop short of the corners: edges at 100 and 300 give a line from 110 to 290.
    Stroke(DC, left + gap, top, right - gap, top);
    Stroke(DC, left + gap, bottom, right - gap, bottom);
    Stroke(DC, left, top + gap, left, bottom - gap);
    Stroke(DC, right, top + gap, right, bottom - gap);
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        TKClass_GraphicElementar* child = Child(i);
        // Children get small handles and neither anchor points nor a position point.
        if (child && child->CanSelect())
            child->SelectionOutline(DC, World, {}, std::nullopt, kChildHandleSize);
    }
    if (DXFExportOptions().ShowFrameIcons())
        DrawIcon(DC, World, ExtR.Left, ExtR.Top, SRCAND);
}

void TKClass_GraphicGroup::DrawSelection(TKolvexDC& DC, const TWO_System& World, bool AllLayers, quint8 ActLayer)
{
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        if (TKClass_GraphicElementar* child = Child(i))
            child->DrawSelection(DC, World, AllLayers, ActLayer);
    }
    // The group comes last, so its selection marks lie over those of the children.
    TKClass_GraphicElementar::DrawSelection(DC, World, AllLayers, ActLayer);
}

void TKClass_GraphicGroup::SetSelection(TKolvexDC& DC, const TWO_System& World, bool Select, bool AllLayers,
                                        quint8 ActLayer)
{
    // Children are deselected before the group is set, so that a group and its children are not
    // selected together.
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        if (TKClass_GraphicElementar* child = Child(i))
            child->SetSelection(DC, World, false, AllLayers, ActLayer);
    }
    TKClass_GraphicElementar::SetSelection(DC, World, Select, AllLayers, ActLayer);
    const TKClass_GraphicBasic* basic = Basic();
    // The flag is read after the base call. If the group did not take the selection, or has no
    // basic data, it is offered to the children instead.
    if (Select && !(basic && basic->Selected())) {
        for (qsizetype i = 0; i < ChildCount(); ++i) {
            if (TKClass_GraphicElementar* child = Child(i))
                child->SetSelection(DC, World, true, AllLayers, ActLayer);
        }
    }
}

void TKClass_GraphicGroup::SetSelectionFlag(bool Value)
{
    TKClass_GraphicElementar::SetSelectionFlag(Value);
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        // Children are cleared for either Value, because the flag of the group stands for them.
        if (TKClass_GraphicElementar* child = Child(i))
            child->SetSelectionFlag(false);
    }
}

void TKClass_GraphicGroup::ChangeLayer(quint8 NewLayer, bool OnlySelected)
{
    const TKClass_GraphicBasic* basic = Basic();
    // Read before the base call, so the children are handled by the state on entry.
    const bool selected = basic && basic->Selected();
    TKClass_GraphicElementar::ChangeLayer(NewLayer, OnlySelected);
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        // Children of a selected group carry no flag of their own, so OnlySelected is dropped for
        // them and they change layer with the group.
        if (TKClass_GraphicElementar* child = Child(i))
            child->ChangeLayer(NewLayer, selected ? false : OnlySelected);
    }
}

// ---- Clipboard ----

void TKClass_GraphicGroup::DoCopyToClipBoard(bool CopyAll, TK_Kolvex& Collection)
{
    bool offered = CheckCopyToClipBoard(CopyAll);
    // One child that qualifies is enough to copy the group; the search ends at the first.
    for (qsizetype i = 0; i < ChildCount() && !offered; ++i) {
        const TKClass_GraphicElementar* child = Child(i);
        offered = child && child->CheckCopyToClipBoard(CopyAll);
    }
    if (!offered)
        return;
    const TKClass_GraphicBasic* basic = Basic();
    const bool selected = basic && basic->Selected();
    // The copy keeps the group's parent, so that its children still see the document's layers.
    TKOwned<TK_Kolvex> copy = CreateCopy();
    auto* group = ObjectAs<TKClass_GraphicGroup>(copy.get());
    TKClass_GraphicObjects* children = group ? group->GroupObjects() : nullptr;
    if (children) {
        // Runs backwards because AtFree shifts the later elements down; going forwards would skip
        // the one after each removal.
        for (qsizetype i = children->Count() - 1; i >= 0; --i) {
            const TKClass_GraphicElementar* child = children->Element(i);
            if (!child)
                continue;
            // A selected group keeps its visible children, otherwise only children that qualify
            // themselves stay. Only the copy is thinned out, not this group.
            const bool keep = selected ? child->ElementInVisibleLayer() : child->CheckCopyToClipBoard(CopyAll);
            if (!keep)
                children->AtFree(i);
        }
        children->SetSortIDsByOrder();
    }
    Collection.AddClassCopyToCollection(copy.get());
}
