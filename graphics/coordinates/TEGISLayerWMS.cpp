/*
 * Opens web map services and tile servers through GDAL's WMS driver and hands them on as pixel
 * layers, or lists the sub-layers a service offers. Each opening function first checks the
 * address, then registers the drivers, then puts the HTTP settings on the calling thread, and only
 * then opens the dataset. Those settings live in a stack object, so the thread's earlier values
 * come back on return and on a throw alike. Listing and creating share one key: the LAYERS value
 * in a sub-dataset's address, which the list gives out and the layer creation looks up again.
 */
#include "graphics/coordinates/TEGISLayerWMS.h"

#include "config/TK_HTTP.h"
#include "core/messages/EKolvexError.h"
#include "graphics/coordinates/EGIS_OGR.h"
#include "graphics/coordinates/TEGISLayerPixel.h"

#include <cpl_string.h>

#include <QtCore/QStandardPaths>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace TEGISLayerWMS_impl {
namespace {

constexpr quint16 kMsgNoWebMapAddress = 12533;
// Text rather than a number because GDAL options are strings; it serves both the connection limit
// and the stalled-transfer limit.
constexpr const char* kTimeoutSeconds = "30";

// Sets GDAL configuration options for the calling thread and restores the thread's previous
// values when it goes.
class TThreadOptions {
public:
    TThreadOptions() = default;
    // A copy would restore the same options a second time, possibly over values set in between.
    TThreadOptions(const TThreadOptions&) = delete;
    TThreadOptions& operator=(const TThreadOptions&) = delete;
    ~TThreadOptions()
    {
        // Backwards, so that a key set twice ends with the value it had before the first Set.
        for (auto it = FPrevious.rbegin(); it != FPrevious.rend(); ++it)
            CPLSetThreadLocalConfigOption(it->first.c_str(), it->second ? it->second->c_str() : nullptr);
    }
    // None removes the thread's own value.
    void Set(const char* Key, const QByteArray* Value)
    {
        const char* previous = CPLGetThreadLocalConfigOption(Key, nullptr);
        // The old value is copied before the next call replaces it, since GDAL's pointer may not
        // outlive that change. An unset option is kept as nullopt, distinct from one set to an
        // empty text.
        FPrevious.emplace_back(Key, previous ? std::optional<std::string>(previous) : std::nullopt);
        CPLSetThreadLocalConfigOption(Key, Value ? Value->constData() : nullptr);
    }
    void Set(const char* Key, const QByteArray& Value) { Set(Key, &Value); }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> FPrevious;
};

// The user's proxy (an empty proxy turns off any proxy of the environment), certificates
// checked, time-outs as the program's own client, and the cache folder.
void SetHTTPOptions(TThreadOptions& Options)
{
    TKOwned<TKClass_HTTP_ProxyConfig> proxy = TK_Kolvex::CreateRoot<TKClass_HTTP_ProxyConfig>();
    proxy->REGRestore();
    QByteArray server;
    // A host of blanks counts as no proxy and leaves the server empty; host "proxy" with port 8080
    // gives "proxy:8080".
    if (proxy->UseProxy() && !proxy->ProxyServer().trimmed().isEmpty())
        server = proxy->ProxyServer().trimmed().toUtf8() + ':' + QByteArray::number(proxy->ProxyPort());
    Options.Set("GDAL_HTTP_PROXY", server);
    Options.Set("GDAL_HTTPS_PROXY", server);
    // A named variable because its address is passed on below; it must live until that call is
    // done.
    const QByteArray credentials =
        proxy->ProxyUserName().toUtf8() + ':' + proxy->DecodedProxyPassword().toUtf8();
    Options.Set("GDAL_HTTP_PROXYUSERPWD", !server.isEmpty() && !proxy->ProxyUserName().isEmpty() ? &credentials : nullptr);
    Options.Set("GDAL_HTTP_UNSAFESSL", QByteArray("NO"));
    Options.Set("GDAL_HTTP_CONNECTTIMEOUT", QByteArray(kTimeoutSeconds));
    Options.Set("GDAL_HTTP_LOW_SPEED_TIME", QByteArray(kTimeoutSeconds));
    // Together with the time above: a transfer is given up after 30 seconds below 1 byte per
    // second, so a slow download that keeps moving goes on.
    Options.Set("GDAL_HTTP_LOW_SPEED_LIMIT", QByteArray("1"));
    Options.Set("GDAL_DEFAULT_WMS_CACHE_PATH", EGISWMSCacheFolder().toUtf8());
}

// The value of the key in the query of a sub-dataset's address (keys without case).
QString QueryValue(const QString& Address, const QString& Key)
{
    // Without a question mark there is no query and the result is empty, which callers treat as no
    // layer. "?SERVICE=WMS&layers=roads" asked for LAYERS gives "roads"; of repeated keys the
    // first wins.
    const qsizetype mark = Address.indexOf(u'?');
    if (mark < 0)
        return QString();
    const QUrlQuery query(Address.mid(mark + 1));
    for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded))
        if (key.compare(Key, Qt::CaseInsensitive) == 0)
            return value;
    return QString();
}

} // namespace
} // namespace TEGISLayerWMS_impl

QString EGISWMSCacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + u"/Kolvex-System/wms"_s;
}

bool EGISIsWebAddress(const QString& Address)
{
    // Blanks around the address are accepted, but strict parsing refuses malformed text instead of
    // repairing it. Other schemes, such as file, and addresses without a host are refused too.
    const QUrl url(Address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http"_s || scheme == u"https"_s) && !url.host().isEmpty();
}

void EGISWithWebOptions(const std::function<void()>& Step)
{
    using namespace TEGISLayerWMS_impl;
    // Must stay alive across Step: the options end with this function, so requests made after it
    // returns no longer have them.
    TThreadOptions options;
    SetHTTPOptions(options);
    Step();
}

QList<TEGISWMSSubLayer> EGISListWMSSubLayers(const QString& Address)
{
    using namespace TEGISLayerWMS_impl;
    const QUrl url(Address.trimmed(), QUrl::StrictMode);
    if (!EGISIsWebAddress(Address))
        throw EKolvexError::CreateResFmt(kMsgNoWebMapAddress, {Address});
    EGISRegisterDrivers();
    TThreadOptions options;
    SetHTTPOptions(options);
    const QByteArray name = "WMS:" + url.toEncoded(QUrl::FullyEncoded);
    // Limits the opening to this one driver; otherwise GDAL would offer the name to its other
    // raster drivers as well.
    const char* const drivers[] = {"WMS", nullptr};
    // Clears what an earlier GDAL call left, so the detail added to the error below comes from
    // this opening.
    CPLErrorReset();
    GDALDatasetH dataset = GDALOpenEx(name.constData(), GDAL_OF_RASTER | GDAL_OF_READONLY, drivers, nullptr, nullptr);
    if (!dataset) {
        EKolvexError failure = EKolvexError::CreateStr(KolvexHTTPTransferErrorText(Address));
        if (const char* detail = CPLGetLastErrorMsg(); detail && *detail)
            failure.AddErrorLine(QString::fromUtf8(detail));
        throw failure;
    }
    QList<TEGISWMSSubLayer> result;
    char** subDatasets = GDALGetMetadata(dataset, "SUBDATASETS");
    // GDAL numbers the entries from 1, and the first missing number ends the list. The metadata
    // belongs to the dataset, so the texts are copied into the result before it is closed.
    for (int i = 1;; ++i) {
        const QByteArray prefix = "SUBDATASET_" + QByteArray::number(i) + '_';
        const char* subName = CSLFetchNameValue(subDatasets, QByteArray(prefix + "NAME").constData());
        if (!subName)
            break;
        // Entries whose address names no layer are skipped; a service without usable entries gives
        // an empty list, not an error.
        const QString layer = QueryValue(QString::fromUtf8(subName), u"LAYERS"_s);
        if (!layer.isEmpty())
            result.append({QString::fromUtf8(CSLFetchNameValueDef(subDatasets, QByteArray(prefix + "DESC").constData(), "")),
                           layer, nullptr});
    }
    GDALClose(dataset);
    return result;
}

std::unique_ptr<TEGISLayerPixel> EGISCreateWMSLayer(const QString& Address, const QString& SubLayer,
                                                    const QString& LayerName)
{
    using namespace TEGISLayerWMS_impl;
    const QUrl url(Address.trimmed(), QUrl::StrictMode);
    if (!EGISIsWebAddress(Address))
        throw EKolvexError::CreateResFmt(kMsgNoWebMapAddress, {Address});
    EGISRegisterDrivers();
    TThreadOptions options;
    SetHTTPOptions(options);
    const char* const drivers[] = {"WMS", nullptr};
    const QByteArray name = "WMS:" + url.toEncoded(QUrl::FullyEncoded);
    CPLErrorReset();
    GDALDatasetH service = GDALOpenEx(name.constData(), GDAL_OF_RASTER | GDAL_OF_READONLY, drivers, nullptr, nullptr);
    if (!service) {
        EKolvexError failure = EKolvexError::CreateStr(KolvexHTTPTransferErrorText(Address));
        if (const char* detail = CPLGetLastErrorMsg(); detail && *detail)
            failure.AddErrorLine(QString::fromUtf8(detail));
        throw failure;
    }
    // The sub-dataset of the layer: its name is GDAL's own, never text of a document.
    QByteArray chosen;
    char** subDatasets = GDALGetMetadata(service, "SUBDATASETS");
    for (int i = 1; chosen.isEmpty(); ++i) {
        const QByteArray key = "SUBDATASET_" + QByteArray::number(i) + "_NAME";
        const char* subName = CSLFetchNameValue(subDatasets, key.constData());
        if (!subName)
            break;
        // An exact comparison, case included, so SubLayer has to be passed just as
        // EGISListWMSSubLayers gave it. The assignment copies the name, which therefore outlasts
        // the closing of the service.
        if (QueryValue(QString::fromUtf8(subName), u"LAYERS"_s) == SubLayer)
            chosen = subName;
    }
    GDALClose(service);
    if (chosen.isEmpty() || !chosen.startsWith("WMS:"))
        throw EKolvexError::CreateResFmt(4876, {SubLayer});
    GDALDatasetH dataset = GDALOpenEx(chosen.constData(), GDAL_OF_RASTER | GDAL_OF_READONLY, drivers, nullptr, nullptr);
    if (!dataset)
        throw EKolvexError::CreateStr(KolvexHTTPTransferErrorText(Address));
    std::unique_ptr<TEGISLayerPixel> layer = EGISPixelLayer(dataset, LayerName, true);
    // The path holds the address of the service as entered, not GDAL's longer name of the
    // sub-dataset.
    layer->SetPath(Address.trimmed());
    return layer;
}

std::unique_ptr<TEGISLayerPixel> EGISCreateTileLayer(const QString& UrlTemplate, qint32 ZoomMax,
                                                     const QString& LayerName)
{
    using namespace TEGISLayerWMS_impl;
    // Strict parsing refuses braces, so the check runs on a sample with zeros: "/{z}/{x}/{y}.png"
    // is tested as "/0/0/0.png".
    const QString probe = QString(UrlTemplate).replace(u"{z}"_s, u"0"_s).replace(u"{x}"_s, u"0"_s).replace(u"{y}"_s, u"0"_s);
    if (!EGISIsWebAddress(probe) || !UrlTemplate.contains(u"{z}"_s) || !UrlTemplate.contains(u"{x}"_s) ||
        !UrlTemplate.contains(u"{y}"_s))
        throw EKolvexError::CreateResFmt(kMsgNoWebMapAddress, {UrlTemplate});
    EGISRegisterDrivers();
    // The template in GDAL's form, every character XML would read escaped.
    QString server = UrlTemplate.trimmed();
    server.replace(u"{z}"_s, u"${z}"_s).replace(u"{x}"_s, u"${x}"_s).replace(u"{y}"_s, u"${y}"_s);
    // Comes after the placeholders are rewritten, which escaping leaves alone; a bare "&" between
    // query items would otherwise break the XML.
    server = server.toHtmlEscaped();
    // Level n has 2^n tiles of 256 pixels a side. Level 22 gives 2^30 pixels, which still fits a
    // signed 32-bit raster size, while 23 would give 2^31 and not fit; a negative level becomes 0.
    const qint32 level = std::clamp(ZoomMax, 0, 22);
    // The window is the whole Web Mercator square in metres, covered by a single tile at level 0,
    // with rows counted from the north.
    const QString description =
        u"<GDAL_WMS><Service name=\"TMS\"><ServerUrl>%1</ServerUrl></Service>"
        "<DataWindow><UpperLeftX>-20037508.34</UpperLeftX><UpperLeftY>20037508.34</UpperLeftY>"
        "<LowerRightX>20037508.34</LowerRightX><LowerRightY>-20037508.34</LowerRightY>"
        "<TileLevel>%2</TileLevel><TileCountX>1</TileCountX><TileCountY>1</TileCountY><YOrigin>top</YOrigin>"
        "</DataWindow><Projection>EPSG:3857</Projection><BlockSizeX>256</BlockSizeX><BlockSizeY>256</BlockSizeY>"
        "<BandsCount>3</BandsCount><Cache><Path>%3</Path></Cache></GDAL_WMS>"_s.arg(server)
            .arg(level)
            .arg(QString(EGISWMSCacheFolder() + u"/tiles"_s).toHtmlEscaped());
    const char* const drivers[] = {"WMS", nullptr};
    TThreadOptions options;
    SetHTTPOptions(options);
    // The driver takes the XML text itself in place of a file name, so no description file is
    // written.
    GDALDatasetH dataset =
        GDALOpenEx(description.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY, drivers, nullptr, nullptr);
    if (!dataset)
        throw EKolvexError::CreateStr(KolvexHTTPTransferErrorText(UrlTemplate));
    std::unique_ptr<TEGISLayerPixel> layer = EGISPixelLayer(dataset, LayerName, true);
    layer->SetPath(UrlTemplate.trimmed());
    return layer;
}
