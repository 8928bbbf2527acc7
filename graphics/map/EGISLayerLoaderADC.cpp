/*
 * Creates a map layer in a worker thread and adds it to the viewer. run() passes the constructor's
 * values to CreateKitLayer, which picks the factory call by layer type, wraps the result in a kit
 * layer and adds that to the viewer under the shared lock. Errors do not leave the thread as
 * exceptions: they become the error text, and no layer is kept. The caller takes the layer after
 * the thread has ended.
 */
#include "graphics/map/EGISLayerLoaderADC.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "graphics/coordinates/TEGISLayerFactory.h"
#include "graphics/coordinates/TEGISLayerPixel.h"
#include "graphics/coordinates/TEGISLayerWMS.h"
#include "graphics/map/TEGISKitLayer.h"
#include "graphics/map/TEGISViewer.h"
#include "graphics/map/TK_EGIS_SpecialParams.h"

#include <QtCore/QMutexLocker>

#include <exception>

using namespace Qt::StringLiterals;

namespace EGISLayerLoaderADC_impl {
namespace {

constexpr quint16 kMsgLayerNotCreated = 4876;
constexpr quint16 kMsgFormatNotAvailable = 12532;
constexpr qint32 kDefaultZoomMax = 19;

QString errorText(const std::exception& e)
{
    QStringList lines;
    GetErrorLines(e, lines);
    return lines.join(u"\r\n"_s);
}

} // namespace
} // namespace EGISLayerLoaderADC_impl

TEGISLayerLoaderADC::TEGISLayerLoaderADC(const QString& AFile, const QString& ADisplayName,
                                         const QString& ASpecialParamString, TEGISViewer* AGISView,
                                         TEGISLayerType ALayerType, QMutex* ALock, quint32 ACodePage,
                                         QObject* AParent)
    : QThread(AParent),
      FFile(AFile),
      FDisplayName(ADisplayName),
      FSpecialParamString(ASpecialParamString),
      FGISView(AGISView),
      FLayerType(ALayerType),
      FLock(ALock),
      FCodePage(ACodePage)
{
}

TEGISLayerLoaderADC::~TEGISLayerLoaderADC() = default;

std::unique_ptr<TEGISKitLayer> TEGISLayerLoaderADC::TakeTatukLayer()
{
    // Ownership moves to the caller, so a second call gives null.
    return std::move(FTatukLayer);
}

std::unique_ptr<TEGISLayer> TEGISLayerLoaderADC::CreateKitLayer(const QString& File, const QString& DisplayName,
                                                                const QString& SpecialParamString,
                                                                TEGISLayerType LayerType, quint32 CodePage)
{
    using namespace EGISLayerLoaderADC_impl;
    switch (LayerType) {
    case lt_WMS:
        // The document's address and the sub-layer's technical name; only web addresses.
        return EGISCreateWMSLayer(File, SpecialParamString.trimmed(), DisplayName);
    case lt_TMS: {
        const QString url = TKClass_EGIS_SpecialParams::ValueOf(SpecialParamString, u"URL"_s);
        bool ok = false;
        // A missing or non-numeric ZOOMMAX leaves ok false and gives 19; a number is passed on as
        // read.
        qint32 zoom = TKClass_EGIS_SpecialParams::ValueOf(SpecialParamString, u"ZOOMMAX"_s).toInt(&ok);
        if (!ok)
            zoom = kDefaultZoomMax;
        return EGISCreateTileLayer(url, zoom, DisplayName);
    }
    case lt_MDB: {
        // The stored connection is never opened: the file ("FILE", else an older map's "Data
        // Source" of its "ADO" line) is named, and only an Access file. No reader of such a database's layer table exists: the provider is not
        // available.
        QString database = TKClass_EGIS_SpecialParams::ValueOf(SpecialParamString, u"FILE"_s);
        const QString connection = TKClass_EGIS_SpecialParams::ValueOf(SpecialParamString, u"ADO"_s);
        // Runs through the "name=value" parts of the connection text. "Provider=x;Data
        // Source=maps/a.mdb" gives "maps/a.mdb". A FILE value found before takes precedence, as
        // does the first Data Source, because the name is only set while it is empty.
        for (const QString& part : connection.split(u';', Qt::SkipEmptyParts)) {
            const qsizetype equals = part.indexOf(u'=');
            if (database.isEmpty() && equals > 0 &&
                part.left(equals).trimmed().compare(u"Data Source"_s, Qt::CaseInsensitive) == 0)
                database = part.mid(equals + 1).trimmed();
        }
        // Any other ending is dropped, so the message shows no name instead of some other part of
        // the connection. This case ends in the exception for every input.
        if (!database.endsWith(u".mdb"_s, Qt::CaseInsensitive) && !database.endsWith(u".accdb"_s, Qt::CaseInsensitive))
            database.clear();
        throw EKolvexError::CreateResFmt(kMsgFormatNotAvailable, {database});
    }
    default:
        break;
    }
    std::unique_ptr<TEGISLayer> layer = EGISCreateFileLayer(File, DisplayName, CodePage);
    // A picture added with an extent is placed there (our own georeference).
    if (LayerType == lt_PNG && !SpecialParamString.trimmed().isEmpty()) {
        if (auto* pixel = dynamic_cast<TEGISLayerPixel*>(layer.get())) {
            const auto value = [&](const QString& Name, bool& Ok) {
                QString text = TKClass_EGIS_SpecialParams::ValueOf(SpecialParamString, Name);
                // Both decimal signs are accepted: "12,5" and "12.5" give the same number.
                text.replace(u',', u'.');
                return text.toDouble(&Ok);
            };
            bool ok[4] = {false, false, false, false};
            // The braces evaluate the four values from left to right, each with its own flag. One
            // missing or unreadable value is enough to leave the picture's own placement
            // unchanged.
            const TEGISExtent extent{value(u"XMIN"_s, ok[0]), value(u"YMIN"_s, ok[1]), value(u"XMAX"_s, ok[2]),
                                     value(u"YMAX"_s, ok[3])};
            if (ok[0] && ok[1] && ok[2] && ok[3])
                pixel->SetExtent(extent);
        }
    }
    return layer;
}

void TEGISLayerLoaderADC::run()
{
    using namespace EGISLayerLoaderADC_impl;
    FErrorDescription.clear();
    try {
        // Creating the layer, which may take long, happens before the lock is taken, so the viewer
        // is blocked only for the Add call.
        auto kit = std::make_unique<TEGISKitLayer>(
            CreateKitLayer(FFile, FDisplayName, FSpecialParamString, FLayerType, FCodePage));
        kit->SetCaption(FDisplayName);
        if (FGISView) {
            QMutexLocker locker(FLock);
            FGISView->Add(kit.get());
        }
        // The viewer was given a plain pointer; the owner is this member until TakeTatukLayer
        // hands it on.
        FTatukLayer = std::move(kit);
    } catch (const std::exception& e) {
        FTatukLayer.reset();
        // The text reads: the message with the display name, an empty line, then the lines of the
        // error.
        FErrorDescription = FormatMessagePattern(MessageText(kMsgLayerNotCreated), {FDisplayName}) +
                            u"\r\n\r\n"_s + errorText(e);
    }
}
