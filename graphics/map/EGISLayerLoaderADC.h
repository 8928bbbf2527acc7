#pragma once

// The loader thread of an archive-document layer. Every member is set by the constructor,
// before start(). The thread creates the kit layer of the layer type (a file layer of the
// GIS layer's factory, a web map's sub-layer, a tile service), opens it and adds it to the
// viewer while holding the map's lock; a failure leaves no kit layer and the failure's text.
// The thread object lives on the user-interface thread, so its finished signal reaches the
// layer queued.
//
// The tile service's configuration text is of this system's own form, "name=value" lines:
//   URL=https://tiles.example.org/{z}/{x}/{y}.png   (required; "http" or "https" only)
//   ZOOMMAX=19                                       (optional, 0 to 22, default 19)
// A database layer (lt_MDB) has no reader here: it reports that the provider is not available,
// naming the Access file of its stored connection (which is never opened).

#include "graphics/map/TK_EGIS_LayerBasic.h"

#include <QtCore/QString>
#include <QtCore/QThread>

#include <memory>

class QMutex;
class TEGISKitLayer;
class TEGISLayer;
class TEGISViewer;

class TEGISLayerLoaderADC : public QThread {
    Q_OBJECT
public:
    TEGISLayerLoaderADC(const QString& AFile, const QString& ADisplayName, const QString& ASpecialParamString,
                        TEGISViewer* AGISView, TEGISLayerType ALayerType, QMutex* ALock, quint32 ACodePage = 0,
                        QObject* AParent = nullptr);
    ~TEGISLayerLoaderADC() override;

    // After the thread ended: the kit layer (none after a failure) and the failure's text
    // (message 4876 with the display name, an empty line, the failure).
    std::unique_ptr<TEGISKitLayer> TakeTatukLayer();
    QString ErrorDescription() const { return FErrorDescription; }

    // The kit layer of the type (not yet opened into a viewer; a shape file's texts in the code
    // page); raises the failure. Runs on any thread.
    static std::unique_ptr<TEGISLayer> CreateKitLayer(const QString& File, const QString& DisplayName,
                                                      const QString& SpecialParamString, TEGISLayerType LayerType,
                                                      quint32 CodePage = 0);

protected:
    void run() override;

private:
    const QString FFile;
    const QString FDisplayName;
    const QString FSpecialParamString;
    TEGISViewer* const FGISView;
    const TEGISLayerType FLayerType;
    QMutex* const FLock;
    const quint32 FCodePage;
    std::unique_ptr<TEGISKitLayer> FTatukLayer;
    QString FErrorDescription;
};
