// The paint surface: copying elements to and pasting from the clipboard.
#include "graphics/window/frames/Grform.h"

#include "core/model/TK_StreamClipboard.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/KolvexDrawOptions.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/primitives/KolvexMetafile.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "graphics/window/KL_TC.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtCore/QBuffer>
#include <QtCore/QMimeData>
#include <QtGui/QImage>
#include <QtSvg/QSvgGenerator>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <cmath>
#include <exception>

namespace Grform_Clipboard_impl {
namespace {

// Element streams of other processes above this size are not pasted.
constexpr qsizetype kMaxGraphBytes = qsizetype(64) * 1024 * 1024;

// The format is looked up by its name on each call, so the copy, the menu checks and the paste
// test for the same element stream and keep no number of their own.
quint16 GraphFormat()
{
    return RegisterClipboardFormat(QStringLiteral("CFKolvexGraph"));
}

// The result is null when there is no clipboard backend. HasGraph and HasPicture both accept null,
// so callers pass the result on without a check.
const QMimeData* ClipboardData()
{
    const TKClipboardBackend* backend = ClipboardBackend();
    return backend ? backend->MimeData() : nullptr;
}

bool HasGraph(const QMimeData* Data)
{
    return Data && Data->hasFormat(ClipboardFormatMimeType(GraphFormat()));
}

bool HasPicture(const QMimeData* Data)
{
    if (!Data)
        return false;
    // One hit among the picture types is enough. The hasImage call after the loop covers image
    // data that is offered under none of these names.
    for (const char* type : {"image/x-emf", "image/emf", "image/x-wmf", "image/wmf", "image/svg+xml", "image/png"}) {
        if (Data->hasFormat(QString::fromLatin1(type)))
            return true;
    }
    return Data->hasImage();
}

// Whether a selected element lies inside a group, at any depth.
bool SelectedInGroup(const TKClass_GraphicElementar* Element, quint8 Layer, bool AllLayers)
{
    // The const_cast only serves the parameter of ObjectAs; nothing here changes the element. An
    // element that is no group leaves children null, so the loop is skipped and the recursion
    // ends.
    const auto* group = ObjectAs<TKClass_GraphicGroup>(const_cast<TKClass_GraphicElementar*>(Element));
    const TKClass_GraphicObjects* children = group ? group->GroupObjects() : nullptr;
    for (qsizetype i = 0; children && i < children->Count(); ++i) {
        const TKClass_GraphicElementar* child = children->Element(i);
        // The child's own flag is asked before its children. The element passed in is not tested
        // itself, so a selected top-level group with no selected child gives false.
        if (child && (child->IsSelected(Layer, AllLayers) || SelectedInGroup(child, Layer, AllLayers)))
            return true;
    }
    return false;
}

// The pictures of a copied selection: 96 pixels per inch of the page (1/10 mm), the longer
// side at most this many pixels.
constexpr double kPixelsPerPageUnit = 96.0 / 254.0;
// PictureSize applies this limit to the longer side after the conversion to pixels, so it bounds
// the memory of the PNG image however large the selection is.
constexpr qint32 kMaxPictureSide = 4000;

// The extent of the selected (All: of every) top-level element; empty without one.
TKRect SelectionExtent(TKClass_Graphic& Graphic, bool All)
{
    TKRect extent;
    bool any = false;
    const TKClass_GraphicObjects* objects = Graphic.GetGraphicObjects();
    // Only top-level elements count. A selected child of an unselected group adds nothing to the
    // extent.
    for (qsizetype i = 0; objects && i < objects->Count(); ++i) {
        const TKClass_GraphicElementar* element = objects->Element(i);
        if (!element || (!All && !element->IsSelected(Graphic.ActLayer(), Graphic.UseAllLayers())))
            continue;
        // The first element sets the extent as it is. Uniting it with the zero rectangle instead
        // would pull the origin into every picture.
        const TKRect& r = element->ExtR;
        extent = any ? TKRect{std::min(extent.Left, r.Left), std::min(extent.Top, r.Top), std::max(extent.Right, r.Right),
                              std::max(extent.Bottom, r.Bottom)}
                     : r;
        any = true;
    }
    // An extent without width or height is returned as empty too. PictureSize divides by the
    // longer side and relies on this.
    return any && extent.Right > extent.Left && extent.Bottom > extent.Top ? extent : TKRect();
}

QSize PictureSize(const TKRect& Extent)
{
    // An extent of 2100 by 2970 units (210 by 297 mm) gives 793.7 by 1122.5 and is rounded to 794
    // by 1123 pixels.
    const double w = double(Extent.Right - Extent.Left) * kPixelsPerPageUnit;
    const double h = double(Extent.Bottom - Extent.Top) * kPixelsPerPageUnit;
    // The factor is capped at 1, so small selections are not enlarged. 20000 by 10000 units would
    // be about 7559 by 3780 pixels; the factor 0.529 makes that 4000 by 2000. The lower bound of 1
    // keeps a very flat extent from rounding to a side of 0 pixels.
    const double shrink = std::min(1.0, double(kMaxPictureSide) / std::max(w, h));
    return {std::max(1, qint32(std::lround(w * shrink))), std::max(1, qint32(std::lround(h * shrink)))};
}

// The selected (All: every) element drawn on the device of the size.
void DrawSelection(TKClass_Graphic& Graphic, QPaintDevice& Device, const TKRect& Extent, const QSize& Size, bool All)
{
    TKL_DrawOptions options;
    // The defaults come first because the lines below override some of them.
    InitDrawOptions(Graphic.ActLayer(), options);
    options.DrawOnlySelected = !All;
    options.NoDataScreen = false;
    options.DrawGroup = false;
    options.ClipRect = Extent;
    // The corners are paired in the same order on both sides: the extent's Left and Bottom go to 0
    // and the picture's height, its Right and Top to the width and 0.
    const TWO_System world(Extent.Left, Extent.Bottom, Extent.Right, Extent.Top, 0, Size.height(), Size.width(), 0, true,
                           FitType::Center);
    TKolvexDC dc(&Device);
    Graphic.DrawAll(&dc, nullptr, options, world);
}

// The copied elements' clipboard content with the metafile, PNG and SVG pictures of them added.
void AddSelectionPictures(TKClass_Graphic& Graphic, bool All)
{
    // This extends what the document has just put on the clipboard. Without the element stream
    // there, or without an extent to draw, the clipboard stays as it is.
    TKClipboardBackend* backend = ClipboardBackend();
    const QMimeData* current = backend ? backend->MimeData() : nullptr;
    if (!HasGraph(current))
        return;
    const TKRect extent = SelectionExtent(Graphic, All);
    if (extent == TKRect())
        return;
    const QSize size = PictureSize(extent);
    QByteArray png;
    {
        QImage image(size, QImage::Format_ARGB32);
        // A new QImage has undefined pixels, so it is filled before drawing. Places without an
        // element stay transparent.
        image.fill(Qt::transparent);
        DrawSelection(Graphic, image, extent, size, All);
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG"))
            png.clear();
    }
    QByteArray svg;
    {
        // The buffer is declared before the generator and therefore outlives it; the generator
        // writes into it.
        QBuffer buffer(&svg);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(size);
        generator.setViewBox(QRect(QPoint(0, 0), size));
        DrawSelection(Graphic, generator, extent, size, All);
    }
    // The metafile of the clipboard option: a Windows or an enhanced metafile.
    const bool windowsMetafile = GraphicOptions().WMFToClipBoard;
    QByteArray metafile;
    {
        TKolvexMetafileDevice device(windowsMetafile ? TKolvexMetafileKind::Windows : TKolvexMetafileKind::Enhanced, size, 96);
        DrawSelection(Graphic, device, extent, size, All);
        metafile = device.Bytes();
    }
    // The present formats are carried over first, since the new data take the place of the old as
    // a whole. Without this loop the element stream would be lost and only pictures could be
    // pasted.
    auto* data = new QMimeData;
    for (const QString& format : current->formats())
        data->setData(format, current->data(format));
    if (!metafile.isEmpty())
        data->setData(windowsMetafile ? QStringLiteral("image/x-wmf") : QStringLiteral("image/x-emf"), metafile);
    if (!png.isEmpty())
        data->setData(QStringLiteral("image/png"), png);
    if (!svg.isEmpty())
        data->setData(QStringLiteral("image/svg+xml"), svg);
    backend->SetMimeData(data);
}

} // namespace
} // namespace Grform_Clipboard_impl

bool TKGPaintForm::AllowEditCopyDuplicate(bool& CanCopy, bool& CanDuplicate, bool& CopyImageOnly) const
{
    using namespace Grform_Clipboard_impl;
    // Both permissions start from the same condition, and copying is then withdrawn if a selected
    // element lies inside a group. With one such child selected, CanDuplicate can be true while
    // CanCopy is false.
    CopyImageOnly = false;
    CanDuplicate = FGraphic && FGraphic->CanEdit() && FGraphic->K4_CountSelected > 0;
    CanCopy = CanDuplicate;
    if (CanCopy) {
        const TKClass_GraphicObjects* objects = FGraphic->GetGraphicObjects();
        for (qsizetype i = 0; objects && i < objects->Count(); ++i) {
            if (SelectedInGroup(objects->Element(i), FGraphic->ActLayer(), FGraphic->UseAllLayers())) {
                CanCopy = false;
                break;
            }
        }
    }
    return CanCopy || CanDuplicate;
}

bool TKGPaintForm::AllowEditPaste(bool& PasteImageOnly) const
{
    using namespace Grform_Clipboard_impl;
    const QMimeData* data = ClipboardData();
    const bool graph = HasGraph(data);
    // This is also true when the clipboard holds nothing usable, so it has a meaning only if the
    // method returns true.
    PasteImageOnly = !graph;
    return FGraphic && FGraphic->CanEdit() && (graph || HasPicture(data));
}

bool TKGPaintForm::AllowEditAll() const
{
    return FGraphic && FGraphic->CanEdit() && GraphicHasElements();
}

void TKGPaintForm::DoCopyToClipboard(bool KolvexObj, bool MetaObj, bool CopyAll)
{
    if (!FGraphic)
        return;
    TKBusyCursor busy;
    // The document's copy must run first: AddSelectionPictures looks for the stream it leaves on
    // the clipboard.
    FGraphic->IntCopyToClipboard(KolvexObj, MetaObj, CopyAll);
    try {
        Grform_Clipboard_impl::AddSelectionPictures(*FGraphic, CopyAll);
    } catch (const std::exception&) {
        // The elements stay on the clipboard without their pictures.
    }
}

bool TKGPaintForm::PasteFromClipboard()
{
    using namespace Grform_Clipboard_impl;
    if (!FGraphic || !FGraphic->CanEdit())
        return false;
    const QMimeData* data = ClipboardData();
    // The size is checked before the document reads the stream. Exactly 64 MB still passes, and
    // clipboard data without a stream are not measured.
    if (HasGraph(data) && data->data(ClipboardFormatMimeType(GraphFormat())).size() > kMaxGraphBytes)
        return false;
    bool pasted = false;
    try {
        pasted = FGraphic->PasteFromClipboard(nullptr, CreateScreenWorld());
    } catch (const std::exception&) {
        pasted = false;
    }
    if (pasted) {
        // The buffered picture is marked as outdated before the update is requested, so that the
        // repaint shows the pasted elements.
        FBufferDirty = true;
        viewport()->update();
        Post(kgpn_SelectionChanged, 0);
    }
    return pasted;
}
