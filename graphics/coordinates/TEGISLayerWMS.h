#pragma once

// The sub-layers of a web map service (the kit's TGIS_LayerWMS and its sub-layers), read from
// the service's capabilities through GDAL's WMS driver: caption (the layer's title) and name, in
// the order of the capabilities.
//
// Only "http" and "https" addresses are taken, opened with the driver's explicit prefix, so that
// no address becomes a GDAL file name; any other raises message 12533. GDAL's own HTTP client
// gets the user's proxy settings for the calling thread only, checks certificates, and keeps its
// cache under "$XDG_CACHE_HOME/Kolvex-System/". A service that cannot be reached or answers no
// capabilities raises the program's transfer error with the address.

#include <QtCore/QList>
#include <QtCore/QString>

#include <memory>

class TADCObject;

struct TEGISWMSSubLayer {
    QString Caption;
    QString Name;
    TADCObject* Document = nullptr;   // the web-map document it was listed for (not owned)
};

QList<TEGISWMSSubLayer> EGISListWMSSubLayers(const QString& Address);
// The folder of GDAL's web-map cache.
QString EGISWMSCacheFolder();

class TEGISLayerPixel;

// The sub-layer of that technical name of a web map service as a raster layer (the
// capabilities' sub-dataset opened by GDAL's WMS driver). The address is checked as above
// (12533); a name the capabilities do not list raises 4876 with the name.
std::unique_ptr<TEGISLayerPixel> EGISCreateWMSLayer(const QString& Address, const QString& SubLayer,
                                                    const QString& LayerName);
// A tile service as a raster layer in spherical Mercator (EPSG:3857), through GDAL's TMS
// mini-driver: the address template holds "{z}", "{x}" and "{y}" and must be an "http" or
// "https" address (else 12533); tiles of 256 pixels down to the highest zoom level.
std::unique_ptr<TEGISLayerPixel> EGISCreateTileLayer(const QString& UrlTemplate, qint32 ZoomMax,
                                                     const QString& LayerName);
// The address checks of both: true for an "http" or "https" address with a host.
bool EGISIsWebAddress(const QString& Address);
