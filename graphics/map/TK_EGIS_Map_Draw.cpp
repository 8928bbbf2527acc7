// Drawing the map document into graphics: its own viewer, built once, printed for the extent a
// picture element shows, through a screen buffer keyed by the clip size and the clip extent.
#include "graphics/map/TK_EGIS_Map.h"

#include "core/messages/EKolvexError.h"
#include "core/util/NumberUtils.h"
#include "documents/TADCMapDrawOptions.h"
#include "documents/TADCObject.h"
#include "documents/TADC_EGISMapInfo.h"
#include "graphics/map/GisRenderer.h"
#include "graphics/primitives/World.h"

#include <QtGui/QPainter>

#include <cmath>
#include <exception>

namespace TK_EGIS_Map_Draw_impl {
namespace {

// Draws the map into a painter through a viewer of its own, FDumpViewer. PrepareDrawKolvexClass
// comes first: it builds that viewer once and copies extents and unit into the document's map
// info. DrawKolvexClass reads the display extent from a map info, lets ClipExtent work out the
// visible pixels and their world extent, and has GisRenderer paint into FScreenBuffer or straight
// onto the painter. FDumpLayerErrors links the two steps: it is set while the viewer is built and
// decides what the draw returns.
constexpr quint16 kMsgLayersNotCreated = 4957;
constexpr QSize kDumpViewerSize(100, 100);
// The default real tolerance of equal clip extents.
constexpr double kRealTolerance = 1e-10;

// The tolerance is absolute up to a magnitude of 1 and relative above it: coordinates near 5000000
// count as equal when they differ by no more than 0.0005.
bool sameValue(double A, double B)
{
    return std::fabs(A - B) <= kRealTolerance * qMax(1.0, qMax(std::fabs(A), std::fabs(B)));
}

bool sameExtent(const TEGISExtent& A, const TEGISExtent& B)
{
    return sameValue(A.XMin, B.XMin) && sameValue(A.YMin, B.YMin) && sameValue(A.XMax, B.XMax) &&
           sameValue(A.YMax, B.YMax);
}

// Holds the flag for one scope, so that early returns and exceptions clear it too; a flag left set
// would block all later drawing. It ends at false, not at the earlier value, so it may only be
// created while the flag is false.
struct TPaintingFlag {
    bool& Flag;
    explicit TPaintingFlag(bool& f) : Flag(f) { Flag = true; }
    ~TPaintingFlag() { Flag = false; }
};

} // namespace
} // namespace TK_EGIS_Map_Draw_impl

void TKClass_EGIS_Map::PrepareDrawKolvexClass(TKBaseObject* extendedPrepareOptions)
{
    using namespace TK_EGIS_Map_Draw_impl;
    auto* options = dynamic_cast<TADCMapPrepareOptions*>(extendedPrepareOptions);
    TADCObject* document = options ? options->Document : nullptr;
    if (!document)
        return;
    // Layers are loaded only when there is no viewer yet; later calls just refresh the map info
    // below.
    if (!FDumpViewer) {
        CurrentMapADC = document;
        FDumpViewer = std::make_unique<TEGISViewer>();
        FDumpViewer->SetScreenSize(kDumpViewerSize);
        // The remembered clip and the buffer do not belong to the new viewer, so they are dropped
        // before the first draw can match them.
        FPrevClipRect = QRect();
        FPrevClipExtent = TEGISExtent{};
        FScreenBuffer.reset();
        FScreenDumpMap = true;
        LoadMapSettings(FDumpViewer.get(), nullptr, UseCompleteLoading);
        FDumpViewer->FullExtentZoom();
        FDumpLayerErrors = ContainsErrorLayer();
        // The viewer is already kept when this throws. A later call therefore skips the build and
        // fills the map info, while draws return false.
        if (FDumpLayerErrors)
            throw EKolvexError::CreateRes(kMsgLayersNotCreated);
    }
    TADC_EGISMapInfo* info = document->EGISMapInfoNeeeded();
    const TEGISExtent full = FDumpViewer->FullExtent();
    info->MapExtentXMin = full.XMin;
    info->MapExtentYMin = full.YMin;
    info->MapExtentXMax = full.XMax;
    info->MapExtentYMax = full.YMax;
    info->CurrentVXMin = CurrentVXMin;
    info->CurrentVYMin = CurrentVYMin;
    info->CurrentVXMax = CurrentVXMax;
    info->CurrentVYMax = CurrentVYMax;
    info->MapUnits = FDumpViewer->CS().UnitName();
}

// Gives the world extent behind the pixels of R when Extent is fitted into Destination, and on
// request the pixels the fitted extent covers. Example: an extent 200 wide and 100 high in 100 by
// 100 pixels at 0,0 covers y 25 to 75; an R of the left 50 pixels of that band gives XMin to XMin
// + 100 and the full height.
TEGISExtent TKClass_EGIS_Map::ClipExtent(const TEGISExtent& Extent, const QRect& Destination, const QRect& R,
                                         QRect* Viewport)
{
    // World x to the right and world y down from the extent's top edge, fitted and centred.
    const double width = Extent.XMax - Extent.XMin;
    const double height = Extent.YMax - Extent.YMin;
    const TWO_System world(0, height, width, 0, Destination.left(), Destination.top() + Destination.height(),
                           Destination.left() + Destination.width(), Destination.top(), true, FitType::Center);
    if (Viewport) {
        // The port's right and bottom are exclusive, but a QRect made from two points includes
        // both, hence the - 1: Left 0 and Right 100 give a width of 100.
        const TKRect port = world.ViewPortRectangle();
        *Viewport = QRect(QPoint(port.Left, port.Top), QPoint(port.Right - 1, port.Bottom - 1));
    }
    // QRect::right() would be one pixel short of the edge: left 10 and width 50 need 60, not 59.
    const qint32 right = R.left() + R.width();
    const qint32 bottom = R.top() + R.height();
    return TEGISExtent{Extent.XMin + world.ConXW(R.left()), Extent.YMax - world.ConYW(bottom),
                       Extent.XMin + world.ConXW(right), Extent.YMax - world.ConYW(R.top())};
}

std::unique_ptr<QImage> TKClass_EGIS_Map::CreateScreenBuffer(const QSize& Size) const
{
    auto image = std::make_unique<QImage>(Size, QImage::Format_ARGB32_Premultiplied);
    // QImage is null for an empty size or when its memory cannot be had; the caller then draws
    // directly.
    if (image->isNull())
        return nullptr;
    // A new QImage has undefined pixels. Transparent ones let the background show where no layer
    // paints.
    image->fill(Qt::transparent);
    return image;
}

// The result tells whether the layers were created without errors, not whether anything was
// painted: an empty clip can still return true. Without a map info it is false.
bool TKClass_EGIS_Map::DrawKolvexClass(QPainter* drawDC, qint32 pixelsPerInch, const QRect& destinationRectangle,
                                       const QRect& clipRectangle, TKBaseObject* extendedDrawOptions)
{
    using namespace TK_EGIS_Map_Draw_impl;
    auto* options = dynamic_cast<TADCMapDrawOptions*>(extendedDrawOptions);
    TADC_EGISMapInfo* info = options ? options->MapInfo : nullptr;
    if (!info)
        return false;
    const bool result = !FDumpLayerErrors;
    // FPainting turns away a call that arrives while this map is still painting.
    if (!FDumpViewer || FPainting || !drawDC)
        return result;
    TPaintingFlag painting(FPainting);
    const TEGISExtent extent{info->DisplayExtentXMin(), info->DisplayExtentYMin(), info->DisplayExtentXMax(),
                             info->DisplayExtentYMax()};
    // Written as negated comparisons so that NaN limits are refused along with empty or reversed
    // extents.
    if (!(extent.XMax > extent.XMin) || !(extent.YMax > extent.YMin))
        return result;
    QRect viewport;
    // This first pass only serves to get the viewport; the returned extent is not used.
    ClipExtent(extent, destinationRectangle, destinationRectangle, &viewport);
    const QRect r = viewport.intersected(clipRectangle);
    if (r.isEmpty())
        return result;
    const TEGISExtent clip = ClipExtent(extent, destinationRectangle, r);
    // Printers, PDF and SVG get the layers as vectors: the buffer is for pixel devices.
    const QPaintDevice* device = drawDC->device();
    const bool pixelDevice = device && (device->devType() == QInternal::Image || device->devType() == QInternal::Pixmap ||
                                        device->devType() == QInternal::Widget);
    const bool useBuffer = info->UseScreenBuffer && pixelDevice;
    bool drawn = false;
    // The position is not compared: the same part of the map at another place on the page is
    // copied from the buffer.
    if (useBuffer && FScreenBuffer && r.size() == FPrevClipRect.size() && sameExtent(clip, FPrevClipExtent)) {
        drawDC->drawImage(r.topLeft(), *FScreenBuffer);
        drawn = true;
    } else if (useBuffer) {
        // The old image goes first, so that it does not take up memory beside the new one.
        FScreenBuffer.reset();
        try {
            std::unique_ptr<QImage> buffer = CreateScreenBuffer(r.size());
            if (buffer) {
                {
                    // The inner block ends the painter before the image is drawn and moved. The
                    // unlock object is declared after the painter, so the viewer is unlocked
                    // first, also on an exception.
                    QPainter painter(buffer.get());
                    FDumpViewer->Lock();
                    struct TUnlock {
                        TEGISViewer* Viewer;
                        ~TUnlock() { Viewer->Unlock(); }
                    } unlock{FDumpViewer.get()};
                    // The buffer holds just the visible part and starts at 0,0; the offset of r is
                    // applied when it is copied out.
                    GisRenderer::Draw(painter, *FDumpViewer, clip, QRectF(QPointF(0, 0), QSizeF(r.size())),
                                      pixelsPerInch);
                }
                ++FBufferRenders;
                drawDC->drawImage(r.topLeft(), *buffer);
                // The image and its key are stored together after a complete render, so a match
                // never finds a half-drawn buffer.
                FScreenBuffer = std::move(buffer);
                FPrevClipRect = r;
                FPrevClipExtent = clip;
                drawn = true;
            }
        } catch (const std::exception&) {
            // The error is not passed on: drawn is still false, and the direct drawing below takes
            // over.
            FScreenBuffer.reset();
        }
    }
    if (!drawn) {
        // Direct drawing: vector output stays vector on printers, PDF and SVG.
        GisRenderer::Draw(*drawDC, *FDumpViewer, clip, QRectF(r), pixelsPerInch);
        // An empty rectangle cannot equal the size of a non-empty r, so the next buffered draw
        // renders anew.
        FPrevClipRect = QRect();
    }
    // The legend is painted after the map and is not part of the buffer, so it is drawn again even
    // when the map is copied.
    if (info->DrawLegend)
        GisRenderer::DrawLegend(*drawDC, *FDumpViewer,
                                QRectF(info->LegendOutX, info->LegendOutY, info->LegendOutWide, info->LegendOutWide),
                                pixelsPerInch);
    return result;
}
