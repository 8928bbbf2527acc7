#pragma once

// STORED FORMAT: map layers are stored in map documents. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "graphics/map/TEGISKitLayer.h"
#include "graphics/map/TK_EGIS_LayerBasic.h"

#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QStringList>

#include <memory>

class TEGISLayerVector;
class TKXMLNode;
class TEGISShape;
class TEGISViewer;
class TKClass_EGIS_LayerElementar;
class TKClass_EGIS_Layers;
class TPJO_Database;
class TStringList;

// How a map builds its layers: loader threads, or each layer completely before the next.
enum TEGIS_LoadMode : quint8 { UseThreadLoading, UseCompleteLoading };
// How a hit changes the selection.
enum TEGIS_SelectionMode : quint8 { selModeNew, selModeAdd, selModeRem };
// The tool of a map view.
enum TEGIS_CurrentMethod : quint8 {
    methSelect,
    methInfo,
    methZoom,
    methDigitize,
    methPan,
    methHotlink,
    methDistance,
    methShowCrossSection,
};

// The state of a layer's building.
enum TLoadingState : quint8 {
    ls_Idle,
    ls_LoadingFromDocumentManagement,
    ls_RunningSQL,
    ls_BuildingLayer,
    ls_Ready,
};

// The object attached to each name of a field-name list.
enum TConnectedObject : quint8 { lo_TatukLayer, lo_ElementarLayer, lo_TatukField, lo_None };

// The data source a project file of the desktop GIS names for a kit layer's path: every "\"
// turned into "/"; a web address without user name, password or key parameters.
QString EGISExportDataSource(const QString& APath);
// The "spatialrefsys" element of the EPSG code under the parent: "srid" the code, "authid"
// "EPSG:" and the code, "description" the coordinate system's name.
void EGISExportSpatialRefSys(TKXMLNode* AParent, qint32 AEPSGCode);

// What a map layer asks of the map document that holds its layer list; the map document
// implements it. A layer finds it among its owners.
class IEGISMapHost {
public:
    virtual ~IEGISMapHost() = default;

    // The bound viewer (not owned); none while the map is unbound.
    virtual TEGISViewer* MapViewer() const = 0;
    virtual TKClass_EGIS_Layers* MapLayers() const = 0;
    // The map draws into graphics (inactive layers are not built then).
    virtual bool IsScreenDumpMap() const = 0;
    // The map's database (not owned), or none.
    virtual TPJO_Database* MapDataBase() const { return nullptr; }
    // The map has a legend (the layer-properties form needs one).
    virtual bool MapHasLegend() const { return false; }
    // Opens the layer-properties form for the kit layer; true when it was closed with OK.
    virtual bool ShowLayerPropertiesForm(TEGISKitLayer* Layer) { return false; }

    virtual TEGIS_CurrentMethod CurrentMethod() const = 0;
    virtual TEGIS_SelectionMode SelectionMode() const = 0;
    // Shift was held at the last click or drag.
    virtual bool ShiftHeld() const = 0;
    // The last click point and drag rectangle in screen pixels.
    virtual QPointF ClickPoint() const = 0;
    virtual QRectF DragRect() const = 0;
    // The selected state a hit gives the shape.
    virtual bool GetSelectionFlag(const TEGISShape& Shape) const = 0;
};

// The events of a map layer; they may be fired from a loader thread's end.
class TEGISLayerEvents : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    // The layer is built (also when it failed: its errors tell).
    void OnLayerLoaded(TKClass_EGIS_LayerElementar* Layer);
};

// The base of every map layer: its settings (sub-object 1), the owned kit layer, the
// building with its load errors and the parameter exchange with the kit layer. Its display name
// is its collection item name.
class TKClass_EGIS_LayerElementar : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_EGIS_LayerElementar, TK_Kolvex)
public:
    static constexpr quint8 ObjLayerBasic = 1;
    // The caption of the placeholder of a layer whose building failed (its display name) is
    // shown; the tolerance of a hit in screen pixels.
    static constexpr double HitTolerancePixels = 5;

    TKClass_EGIS_LayerBasic* LayerBasic() const;

    // ---- Run-time members ----
    // The owned kit layer; none before building.
    TEGISKitLayer* TatukLayer() const { return FTatukLayer.get(); }
    // Takes the kit layer (the previous one goes).
    void SetTatukLayer(std::unique_ptr<TEGISKitLayer> Layer);
    TEGISLayerEvents* Events() const { return FEvents.get(); }
    QStringList ErrorStack;
    QString ObjIDFldName;
    TLoadingState LoadingState = ls_Idle;
    // The viewer of the parent map (not owned).
    TEGISViewer* GIS = nullptr;
    qint32 CurrentHotlinkMethodID() const { return FCurrentHotlinkMethodID; }
    qint32 CurrentHotlinkCursorID = -1;
    qint64 StartBuildTimeStamp = 0;
    qint64 FinalizeBuildTimeStamp = 0;
    bool IsScreenDumpMap() const { return FScreenDumpMap; }
    // The object was loaded from a class stream that held its settings.
    bool LoadedFromStream() const { return FLoadedFromStream; }

    // ---- Derived ----
    QString ErrorText() const { return ErrorStack.join(QStringLiteral("\r\n")); }
    bool HasLoadErrors() const { return !ErrorStack.isEmpty(); }
    // Message 4876 "The layer %s could not be created." with the display name.
    QString MsgLoadError() const;
    // The kit layer's parameters are visible, it is active and its objects are selectable.
    bool CanSelect() const;
    TPJO_Database* MapDatabase() const;
    bool Active() const;
    void SetActive(bool Value);
    QString DisplayName() const;
    void SetDisplayName(const QString& Value);
    // The map document among the owners, or none.
    IEGISMapHost* ParentMap() const;

    // ---- Operations ----
    void BuildLayer(TEGIS_LoadMode LoadType);
    // Puts the kit layer's parameters back when its text differs from the stored ones.
    void ReloadLayerParams();
    void DoDisplayProperyDialog();
    bool IsVectorLayer() const;
    bool IsKolvexQueryLayer() const { return LayerBasic()->LayerType() == lt_KolvexQuery; }
    bool IsCrossSectionLayer() const { return LayerBasic()->LayerType() == lt_KolvexKGF; }
    // The kit layer as vector layer, or none.
    TEGISLayerVector* AsVectorLayer() const;

    // ---- The virtual operations of every map layer ----
    // Builds the kit layer. A class without a kit layer of its own (a stored layer of the base
    // classes) cannot be built: its load error is kept and building ends at once.
    virtual void DoBuildLayer(TEGIS_LoadMode LoadType);
    // The end of building; Sender is the loader thread, or none.
    virtual void LayerBuilt(QObject* Sender);
    virtual void AssignLayerParams();
    virtual void SetCurrentHotlinkMethodID(qint32 Value) { FCurrentHotlinkMethodID = Value; }
    // The type-specific part of the layer's description in a project file of the desktop GIS:
    // vector layers write their renderer; nothing for the other layers.
    virtual void ExportQGS_VectorProperties(TKXMLNode* AParent) {}
    virtual void ExportQGS_RasterProperties(TKXMLNode* AParent) {}
    virtual void GetLayerParamsFromGIS();
    // Whether the layer refreshes itself; none does here.
    virtual bool BeforeRefresh() { return false; }
    virtual void OnDoVisibleExtentChange(QObject* Sender) {}
    // Takes the list of old=new archive-document ids.
    virtual void ChangeADCIDs(const TStringList& IDCon) {}
    // Of a query layer: its data carry class data, and its query allows rebuilding on every
    // change of the visible extent.
    virtual bool DataHasClassData() const { return false; }
    virtual bool QueryAllowsVisibleDataOnly() const { return false; }

    // ---- Project file of the desktop GIS (version 1.8 format) ----
    // The legend entry ("legendlayer") under the legend element.
    void ExportQGS_Legend(TKXMLNode* AParent) const;
    // The layer description ("maplayer") under the project layers, ending in the type-specific
    // part.
    void ExportQGS_LayerDescription(TKXMLNode* AParent);
    // The kit layer is a vector layer; without a kit layer, the layer type is one of shapes.
    bool ExportsAsVectorLayer() const;

    // A vector layer shows its quick search.
    void TreeViewUI_CreateChildNodes() override;
    // The editor of the layer settings edits every map layer.
    TK_KolvexClass GetFrameClass(TK_Kolvex* referenceObject) const override;
    QString UserClassName() const override { return DisplayName(); }
    QString UniqueCollectionItemName() const override { return DisplayName(); }
    void SetUniqueCollectionItemName(const QString& value) override { SetDisplayName(value); }
    qint32 ClassImageIndex() const override { return 210; }

protected:
    TKClass_EGIS_LayerElementar() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;

private:
    std::unique_ptr<TEGISKitLayer> FTatukLayer;
    std::unique_ptr<TEGISLayerEvents> FEvents;
    qint32 FCurrentHotlinkMethodID = -1;
    bool FScreenDumpMap = false;
    bool FLoadedFromStream = false;
};
