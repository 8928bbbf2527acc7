#pragma once

// STORED FORMAT: archive-document layers are stored in map documents (class id 1265). A change
// needs a round-trip test.

#include "graphics/map/EGISLayerLoaderADC.h"
#include "graphics/map/TK_EGIS_LayerElementarVector.h"

#include <QtCore/QPointer>
#include <QtCore/QString>

class TKClass_EGIS_Map;
class TKClass_EGIS_SpecialParams;

// A map layer over a file of the project database's document archive (vector files, raster
// pictures and grids), a web map named by a URL document, a tile service or a database layer.
// The archive prepares the document's file on the user-interface thread; a loader thread
// (TEGISLayerLoaderADC) opens the kit layer. Every build ends in one LayerBuilt with the error
// stack filled (also for MapInfo and KML files, which open like the other file types).
class TKClass_EGIS_LayerADC : public TKClass_EGIS_LayerElementarVector {
    TK_DECLARE_CLASS(TKClass_EGIS_LayerADC, TKClass_EGIS_LayerElementarVector)
public:
    static constexpr quint8 PropOldADCID = 2;
    static constexpr quint8 ObjSpecialParams = 3;
    static constexpr quint8 PropEPSGCode = 4;
    static constexpr quint8 PropADCID = 5;
    // The internal format of maps from which on document ids are 32-bit.
    static constexpr quint8 WideIDMapVersion = 4;

    // The document id as maps before version 4 stored it.
    quint16 OldADCID() const { return GetPVWord16(PropOldADCID); }
    void SetOldADCID(quint16 Value) { SetPVWord16(PropOldADCID, Value); }
    TKClass_EGIS_SpecialParams* SpecialParams() const;
    quint32 EPSGCode() const { return GetPVWord32(PropEPSGCode); }
    void SetEPSGCode(quint32 Value) { SetPVWord32(PropEPSGCode, Value); }
    // The archive document's id (0 for tile services and database layers).
    quint32 ADC_ID() const { return GetPVWord32(PropADCID); }
    void SetADC_ID(quint32 Value) { SetPVWord32(PropADCID, Value); }

    // ---- Run-time members ----
    // The document's prepared file (or address) and its map display options.
    QString PreparedFileName;
    QString DocumentDisplayOptions;

    // Clears the file and the error stack, then: 5069 when the map's format is older than 4 and
    // the id does not fit 16 bits; an internal error without the map's database; the document
    // read by its id and its file prepared by the archive with its display options. A missing
    // document or a preparation that fails puts 4876 and the failure's lines on the error
    // stack: false.
    bool PrepareDocumentFile();

    // ---- The virtual operations of map layers ----
    // Prepares the document (file and web-map layers), then starts the loader; complete
    // loading waits for it. A failed preparation, also one that raises (5069), ends in
    // LayerBuilt with its lines on the error stack.
    void DoBuildLayer(TEGIS_LoadMode LoadType) override;
    // Sender is the loader thread (its kit layer and failure text are taken), or none for a
    // build that ended before a thread started.
    void LayerBuilt(QObject* Sender) override;
    void AssignLayerParams() override;
    void GetLayerParamsFromGIS() override;
    // The identifier of the selected shapes in SelectedObjectIDs (once), removed when the shape
    // is no longer selected or has none.
    void ShapeSelectionChanged(TEGISShape& AShape) override;
    // "INVID" when the kit layer has that field, else "ADC_ID" when it has that, else "GIS_UID"
    // (the shape's own number).
    QString GetObjIDFieldname() const override;
    // The "old=new" list's non-empty value for the layer's document id becomes its id.
    void ChangeADCIDs(const TStringList& IDCon) override;
    // A map older than version 4 gives the 16-bit id.
    void AfterInitProperties() override;
    qint32 ClassImageIndex() const override { return 210; }

protected:
    TKClass_EGIS_LayerADC() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;

private:
    TKClass_EGIS_Map* Map() const;
    // The loader running, served until it ends.
    void WaitForLoader();

    QPointer<TEGISLayerLoaderADC> FLoader;
};
