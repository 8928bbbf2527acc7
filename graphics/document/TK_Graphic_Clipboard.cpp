// Copying elements to the clipboard and pasting elements or pictures of other programs.
#include "graphics/document/TK_Graphic.h"

#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexStream.h"
#include "core/model/TK_StreamClipboard.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/NumberUtils.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_Picture.h"
#include "graphics/primitives/Ext_bmp.h"
#include "graphics/primitives/World.h"

#include <QtCore/QBuffer>
#include <QtCore/QMimeData>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtSvg/QSvgRenderer>

#include <cmath>
#include <exception>

namespace TK_Graphic_Clipboard_impl {
namespace {

constexpr quint16 kMsgInsert = 1527;
constexpr qint32 kPasteOffsetPixels = 7;
constexpr qint32 kPictureSize = 1000;

quint16 GraphFormat()
{
    return RegisterClipboardFormat(QStringLiteral("CFKolvexGraph"));
}

qint32 PixelsToPage(const TWO_System& world, qint32 pixels)
{
    return qint32(RoundHalfEvenNear(std::fabs(world.ConToW(pixels))));
}

// A picture the clipboard offers, in the kinds of the picture model.
struct TClipPicture {
    QByteArray Bytes;
    TGraphPictureType Type = gpt_empty;
    TKolvexImageFormat SubType = kifmt_unknown;
};

QByteArray PngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A metafile first, then SVG (drawn into a raster picture, the model has no vector kind for
// it), then a raster picture; nothing when the clipboard holds none.
TClipPicture ClipboardPicture()
{
    TClipPicture picture;
    const TKClipboardBackend* backend = ClipboardBackend();
    const QMimeData* data = backend ? backend->MimeData() : nullptr;
    if (!data)
        return picture;
    for (const char* type : {"image/x-emf", "image/emf", "image/x-wmf", "image/wmf"}) {
        const QString mime = QString::fromLatin1(type);
        if (data->hasFormat(mime) && !data->data(mime).isEmpty()) {
            picture.Bytes = data->data(mime);
            picture.Type = gpt_wmf;
            return picture;
        }
    }
    if (data->hasFormat(QStringLiteral("image/svg+xml"))) {
        QSvgRenderer renderer(data->data(QStringLiteral("image/svg+xml")));
        const QSize size = renderer.defaultSize();
        if (renderer.isValid() && !size.isEmpty() && qint64(size.width()) * size.height() <= kMaxPicturePixels) {
            QImage image(size, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            renderer.render(&painter);
            painter.end();
            picture.Bytes = PngBytes(image);
            picture.Type = gpt_mcm;
            picture.SubType = kifmt_png;
            return picture;
        }
    }
    if (data->hasFormat(QStringLiteral("image/png")) && !data->data(QStringLiteral("image/png")).isEmpty()) {
        picture.Bytes = data->data(QStringLiteral("image/png"));
        picture.Type = gpt_mcm;
        picture.SubType = kifmt_png;
        return picture;
    }
    if (data->hasImage()) {
        const QImage image = qvariant_cast<QImage>(data->imageData());
        if (!image.isNull()) {
            picture.Bytes = PngBytes(image);
            picture.Type = gpt_mcm;
            picture.SubType = kifmt_png;
        }
    }
    return picture;
}

} // namespace
} // namespace TK_Graphic_Clipboard_impl

void TKClass_Graphic::IntCopyToClipboard(bool CopyElements, bool /*Metafile*/, bool CopyAll)
{
    using namespace TK_Graphic_Clipboard_impl;
    TKBusyCursorScope cursor;
    // The clipboard is emptied first, so that a failed copy leaves nothing old behind.
    if (TKClipboardBackend* backend = ClipboardBackend())
        backend->SetMimeData(new QMimeData);
    TKClipboardOpen clipboard;
    if (!CopyElements)
        return;
    try {
        const TKClass_GraphicObjects* objects = GetGraphicObjects();
        if (!objects)
            return;
        TKOwned<TKClass_GraphicObjects> collection = TK_Kolvex::CreateRoot<TKClass_GraphicObjects>();
        for (qsizetype i = 0; i < objects->Count(); ++i) {
            if (TKClass_GraphicElementar* element = objects->Element(i))
                element->DoCopyToClipBoard(CopyAll, *collection);
        }
        TKolvexStream stream;
        collection->SaveKolvexClassToStream(&stream);
        stream.CopyToClipboardFormat(GraphFormat(), false);
        IsBadGraph = true;
    } catch (const std::exception&) {
        // A failed copy leaves the clipboard without elements.
    }
}

bool TKClass_Graphic::PasteFromClipboard(TKolvexDC* /*DC*/, const TWO_System& World)
{
    using namespace TK_Graphic_Clipboard_impl;
    TKClass_GraphicObjects* objects = GetGraphicObjects();
    if (!objects)
        return false;
    if (ClipboardHasFormat(GraphFormat())) {
        TKolvexStream stream;
        stream.PasteFromClipboardFormat(GraphFormat());
        stream.seek(0);
        TKOwned<TKClass_GraphicObjects> pasted = TK_Kolvex::CreateRoot<TKClass_GraphicObjects>();
        pasted->LoadKolvexClassFromStream(&stream);
        SetAllSelectionFlag(false);
        const qint32 offset = PixelsToPage(World, kPasteOffsetPixels);
        const quint8 layer = ActLayer();
        {
            struct PrimaryCalc {
                bool& Flag;
                ~PrimaryCalc() { Flag = false; }
            } primary{K4_PrimaryCalc};
            K4_PrimaryCalc = true;
            while (pasted->Count() > 0) {
                TK_Object* item = pasted->At(0);
                pasted->AtDelete(0);
                auto* element = ObjectAs<TKClass_GraphicElementar>(item);
                objects->Insert(item);
                if (!element)
                    continue;
                element->ChangeLayer(layer, false);
                if (!element->IsFixed())
                    element->MoveBy(offset, offset);
                element->CalcDrawDC();
                element->CalcWorldCoord();
            }
        }
        objects->SetSortIDsByOrder();
        IsBadGraph = true;
        SetGRLPagesC();
        K4_SelectionChangedSelectUnknown();
        StoreToBackStream(QString(), kMsgInsert, false);
        return true;
    }
    const TClipPicture picture = ClipboardPicture();
    if (picture.Bytes.isEmpty())
        return false;
    const TK_KolvexClass cls = GetKolvexClass(DrawPictureClassID);
    if (!cls || !cls->InheritsFrom(&TKClass_GraphicElementar::StaticClass()))
        return false;
    auto* element = ObjectAs<TKClass_GraphicElementar>(objects->AddClassToCollection(cls));
    auto* model = element ? element->GetObjectAs<TKClass_Picture>(2) : nullptr;
    TKClass_PictureDataSource* source = model ? model->PictureDataSource() : nullptr;
    if (!source) {
        objects->FreeItem(element);
        return false;
    }
    source->PictureDataNeeded();
    TKolvexStream* data = source->PictureData();
    data->Clear();
    data->write(picture.Bytes);
    data->seek(0);
    source->SetPictureType(picture.Type);
    source->SetPictureSubType(picture.SubType);
    source->ClearPRDATA();
    TKClass_GraphicBasic* basic = element->Basic();
    basic->SetElementPosition(0, 0, kPictureSize, kPictureSize);
    basic->SetLayer(ActLayer());
    element->SetExtention();
    element->CalcWorldCoord();
    SetAllSelectionFlag(false);
    element->SetSelectionFlag(true);
    objects->SetSortIDsByOrder();
    IsBadGraph = true;
    K4_SelectedElement = element;
    K4_SelectionChangedToOne();
    StoreToBackStream(QString(), kMsgInsert, false);
    return true;
}
