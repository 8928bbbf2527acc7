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

class TADCObject;

struct TEGISWMSSubLayer {
    QString Caption;
    QString Name;
    TADCObject* Document = nullptr;   // the web-map document it was listed for (not owned)
};

QList<TEGISWMSSubLayer> EGISListWMSSubLayers(const QString& Address);
// The folder of GDAL's web-map cache.
QString EGISWMSCacheFolder();
