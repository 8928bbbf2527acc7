#pragma once

// STORED FORMAT: the map document (document type "KGM"). A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexStream.h"
#include "graphics/map/TEGISViewer.h"
#include "graphics/map/TK_EGIS_LayerElementar.h"

#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtGui/QImage>

#include <initializer_list>
#include <memory>


class TADCObject;
class TADCObjects;
class TKClass_EGIS_Behavior;
class TKClass_EGIS_LayerElementarVector;
class TKClass_EGIS_LayerADC;
class TKClass_EGIS_LayerQuery;
class TKClass_EGIS_TMSConfig;
class TKClass_EGIS_MapSearchQuery;
class TKClass_EGIS_MapSettings;
class TKClass_EGIS_Map;
class TK_Kolvex;
class TKXMLNode;

// What the map asks a viewer to refresh from its layers.
enum TEGIS_ControlStatusRefreshMode : quint8 { scs_AllLayers, scs_ActiveLayer, scs_NoLayer, scs_LayerGroup };
class TEGIS_ControlStatusModes {
public:
    constexpr TEGIS_ControlStatusModes() = default;
    constexpr TEGIS_ControlStatusModes(std::initializer_list<TEGIS_ControlStatusRefreshMode> Modes)
    {
        for (TEGIS_ControlStatusRefreshMode mode : Modes)
            FBits |= quint8(1u << mode);
    }
    constexpr bool Contains(TEGIS_ControlStatusRefreshMode Mode) const { return (FBits & (1u << Mode)) != 0; }

private:
    quint8 FBits = 0;
};
// The digitizing mode of a map view.
enum TEGIS_DigiMode : quint8 {
    digimode_Point,
    digimode_Polygon,
    digimode_Edit,
    digiMode_SubSeqDigiPoint,
    digiMode_SubSeqDigiPoly,
};
struct TCoordString {
    QString X;
    QString Y;
};

// One row of the load report of a map: the layer image, its display name, the short
// description of its type and its build time in milliseconds.
struct TEGISLayerLoadInfo {
    qint32 ImageIndex = 210;
    QString DisplayName;
    QString TypeDescription;
    qint64 BuildMilliseconds = 0;
};

// The events of a map. They are fired on the user-interface thread.
class TEGISMapEvents : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    void OnMapLoaded(TKClass_EGIS_Map* Map);
    void OnMapActiveLayerChanged(TKClass_EGIS_Map* Map);
    void OnMapActiveLayerContentChanged(TKClass_EGIS_Map* Map);
    void OnMapSelectionChanged(TKClass_EGIS_Map* Map);
    void OnMapMessage(const QString& Text);
    // The map search's progress changed (its PercentageDone).
    void OnSearchStatusChanged(qint32 PercentageDone);
};

// The map document: its layers (sub-object 1), map settings (2) and map search (3). Bound to a
// viewer it builds every layer there, counts the layers that have finished, puts the viewer's
// layers into the order of its list and applies its legend groups. No window binds a map to a
// viewer in this system: the viewer is the model object TEGISViewer, without a map widget.
class TKClass_EGIS_Map : public TK_Kolvex, public IKolvexStream, public IEGISMapHost {
    TK_DECLARE_CLASS(TKClass_EGIS_Map, TK_Kolvex)
public:
    static constexpr quint8 ObjLayers = 1;
    static constexpr quint8 ObjMapSettings = 2;
    static constexpr quint8 ObjMapSearchQuery = 3;
    static constexpr quint8 CurrentVersion = 4;
    static constexpr qint32 RefreshIntervalMs = 5000;
    inline static const TSTMIdf StreamIdentifier{QByteArray("Kolvex20-KolvexEmbeddedGISMap"), 4, 4, 0, 0};

    TKClass_EGIS_Layers* EGIS_Layers() const;
    TKClass_EGIS_MapSettings* MapSettings() const;
    TKClass_EGIS_MapSearchQuery* MapSearchQuery() const;
    TKClass_EGIS_LayerElementar* Layer(qsizetype AIndex) const;
    qsizetype LayerCount() const;

    // ---- Persistence and state ----
    void GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const override;
    // Checks the header and keeps its version; a version of 2 or lower is read without the
    // conversion of 8-bit texts (restored on every path).
    void LoadKolvexClassFromStream(QIODevice* S) override;
    QString GetDocumentType() const override { return QStringLiteral("KGM"); }
    // The version of the stream the map was loaded from; 4 for a map not loaded.
    quint8 InternalVersion() const { return FInternalVersion; }
    // Keeps the behaviour settings (not owned).
    void InitUserSettings(TKClass_EGIS_Behavior* AEGIS_Setting) { GISUserSettings = AEGIS_Setting; }
    void SetCurrentKOMNode(TK_Kolvex* ANode) { CurrentKOMNode = ANode; }
    // The database of CurrentMapADC when set, else CurrentDB.
    TPJO_Database* DataBase() const;
    // Without CurrentMapADC true, else the document's read-only flag.
    bool IsReadOnly() const;
    // The object manager's document node of CurrentMapADC below CurrentKOMDB, its folder node
    // and the document list it belongs to; none without them (KOMNodeQueries.h).
    TK_Kolvex* MapDocEntry() const;
    TK_Kolvex* MapDocFolder() const;
    TADCObjects* MapRootFolder() const;

    // ---- Run-time members ----
    TEGISViewer* GISView = nullptr;           // not owned
    QObject* Legend = nullptr;                // not owned; the bound legend, or none
    TADCObject* CurrentMapADC = nullptr;      // not owned
    TPJO_Database* CurrentDB = nullptr;       // not owned
    TK_Kolvex* CurrentKOMNode = nullptr;      // not owned
    TK_Kolvex* CurrentKOMDB = nullptr;        // not owned; the database node of the map's entry
    TKClass_EGIS_Behavior* GISUserSettings = nullptr;   // not owned
    TEGIS_SelectionMode FSelectionMode = selModeNew;
    TEGIS_DigiMode DigiMode = digimode_Point;
    TEGIS_CurrentMethod FCurrentMethod = methSelect;
    bool Shift = false;
    QPoint MouseDownPos;
    QRect MouseSelRect;
    QPoint PopupPoint;
    TEGISKitLayer* ActiveLayer = nullptr;     // not owned
    qint64 StartBuildTimeStamp = 0;           // ms since the epoch
    qint64 FinalizeBuildTimeStamp = 0;
    double CurrentVXMin = 0, CurrentVYMin = 0, CurrentVXMax = 0, CurrentVYMax = 0;

    TEGISMapEvents* Events() const { return FEvents.get(); }
    // Shared with every loader thread of the map's layers.
    QMutex& Lock() const { return FLock; }
    QTimer* RefreshTimer() const { return FRefreshTimer.get(); }
    bool MapInLoadSettings() const { return FMapInLoadSettings; }
    bool WasInitialised() const { return FInitialised; }
    bool LayerFinishedWhileLoading() const { return FLayerFinished; }
    qint32 ActiveLoaders() const { return FActiveLoaders; }
    qint32 LoadedLayers() const { return FLoadedLayers; }

    // ---- Derived ----
    TKClass_EGIS_LayerElementar* ActiveKolvexLayer() const { return GetKolvexLayerByTatukLayer(ActiveLayer); }
    TKClass_EGIS_LayerElementarVector* ActiveKolvexLayerVector() const;
    bool HasActiveFilters() const;
    bool HasWebLayer() const { return ContainsLayerClass(EGISWebLayers); }
    bool ContainsLayerType(TEGISLayerType AType) const;
    bool ContainsLayerClass(TEGISLayerClass ALayerClass) const;

    // ---- Binding and building ----
    void LoadMapSettings(TEGISViewer* AGISView, QObject* ALegend, TEGIS_LoadMode ALoadMode);
    // The end of building of one layer (on the user-interface thread).
    void LayerLoaded(TKClass_EGIS_LayerElementar* Sender);
    // Puts the viewer's layers into the order of EGIS_Layers.
    void SortViewerLayersByModel();
    // The stored groups, or one group "All Layer" with every layer.
    void ApplyHierarchy();
    void GetCurrentMapSettingsFromGIS(TEGIS_ControlStatusModes ARefreshMode);
    bool RefreshLayer(TKClass_EGIS_LayerElementar* ALayer, bool DoParamRefresh);
    bool RefreshActiveLayer(bool DoParamRefresh);
    // The end of building of a layer added alone: with errors they are shown and the layer
    // goes; otherwise it is shown in the group "All Layer".
    void OnDragDropLayerLoaded(TKClass_EGIS_LayerElementar* Sender);

    // ---- Adding layers (TK_EGIS_Map_Layers.cpp) ----
    // A query layer for the object query of an object-manager node, built completely and
    // handled as a layer added alone; none for a node without query, and none when its
    // building failed (the layer is gone then). A query with several single queries that is
    // no sequence raises 4858.
    TKClass_EGIS_LayerQuery* PrepareKolvexQueryLayerFromKOMNode(TK_Kolvex* AKnoten);
    // The archive types a document layer shows: "DXF", "SHP", "JPG", "ECW", "TIF", "GRD",
    // "IMG", "CSV", "MIF", "KML", "PNG" (any case).
    static bool IsArchiveLayerType(const QString& ADCType);
    // A document layer for the document, handled as a layer added alone and built on its
    // thread; false (nothing added) for a type that is no archive layer type. A layer that
    // fails goes at its end of building.
    bool PrepareLayerFromDoc(const TADCObject& ADoc, const QString& ADisplaySetting);
    // The layer's document id, type by the document's type, display name and (when given) its
    // layer configuration text.
    static void SetLayerADCInfo(TKClass_EGIS_LayerADC& ALayer, const TADCObject& ADoc, const QString& ADisplaySetting);
    // A document layer placed at the extent (its special parameters "XMIN" to "YMAX", 12
    // significant digits) in the coordinate system of the code, built completely; none for a
    // type that is no archive layer type.
    TKClass_EGIS_LayerADC* AddLayerFromDoc(const TADCObject& ADoc, qint32 AEPSGCode, const TEGISExtent& AExtent,
                                           const QString& ADisplaySetting);
    // The sub-layer of a web map named by a URL document; false for another type.
    bool PrepareWMSLayerFromDoc(const TADCObject& ADoc, const QString& ADisplayName, const QString& ATechName);
    // A layer of the tile service.
    bool PrepareTMSLayer(const TKClass_EGIS_TMSConfig& AServiceConfig);
    // A layer of an Access database's layer table: its special parameters hold the layer name
    // and the file only ("LAYER", "FILE"), never a connection string.
    bool PrepareADOLayer(const QString& AMDBFileName, const QString& ALayerName);
    // A cross-section layer of the graphic document ("KGF"); false for another type.
    bool PrepareCrossSectionFromDoc(const TADCObject& ADoc);
    // One cross-section layer "Cross sections" (4310) of every document.
    bool PrepareCrossSectionFromMultiDoc(const QList<const TADCObject*>& AColl);

    // ---- Selection and tools (TK_EGIS_Map_Select.cpp) ----
    // The tool: the viewer takes its mode and cursor id (the tool table; the hotlink tool the
    // active map layer's hotlink cursor).
    void SetCurrentMethod(TEGIS_CurrentMethod Value);
    // A click: with the select tool by the target mode of the selection behaviour (all vector
    // layers, the active one or the top-most, the latter two clearing where needed first); the
    // hotlink tool asks the active layer, the cross-section tool every cross-section layer;
    // other tools nothing. The selection change fires after every click.
    void DoSelect(Qt::MouseButton Button, bool AShift, qint32 X, qint32 Y);
    // A drag rectangle; an empty one (left = right and top = bottom) does nothing.
    void DoSelectRect(bool AShift, const QRect& ARect);
    void FireMapSelectionChanged();
    void ClearSelection();
    void ClearSelectionIfNessesary();
    // The selected identifiers: objects and measuring points of query layers, documents of
    // cross-section layers and of shapefiles identified by "ADC_ID" (other shapefiles give
    // objects). Message 3745 goes to OnMapMessage once more than one contributing query layer
    // has favoured layouts.
    void GetSelectedObjectIDs(QStringList& ALocList, QStringList& AMesList, QStringList& AADCIDList);
    // The first query layer knowing the identifier lets its shape flash: true; false when none.
    bool DoFullSearch(const QString& AINVID);
    // Every layer reacts to the new visible extent.
    void DoVisibleExtentChanged();
    // The cursor id of a tool (the tool table; -1 for the hotlink tool, whose cursor is the
    // active layer's).
    static qint32 ToolCursorID(TEGIS_CurrentMethod Tool);

    // ---- Legend groups, coordinates and extents (TK_EGIS_Map_View.cpp) ----
    // The viewer's hierarchy stands for the legend: no legend widget binds a map here.
    // The captions of every group.
    void Hierarchy_GetGroupNames(QStringList& AList) const;
    // The caption of the first group holding a layer named as the layer's display name
    // (ignoring case); empty for none.
    QString Hierarchy_GetGroupName(const TKClass_EGIS_LayerElementar& ALayer) const;
    // Without "&" in the name: false when the layer's group already has the name; the group
    // found (or created when allowed) takes the kit layer out of its old group; true then.
    bool Hierarchy_MoveLayerToGroup(TKClass_EGIS_LayerElementar& ALayer, const QString& AGroupName,
                                    bool CreateGroupIfNotExists);
    // A group with the kit layer's caption exists and the kit layer belongs to no map layer.
    bool IsGroupLayer(const TEGISKitLayer* ALayer) const;
    // The group name asked with the text dialog (caption 1957, a name required, at most 100
    // characters); a name already used is refused. The layer goes into the new group.
    bool Hierarchy_MoveLayerToNewGroup(TKClass_EGIS_LayerElementar& ALayer);
    // A new group of the name asked (proposing 1042 "untitled").
    bool Hierarchy_AddGroupLayer();
    // The selected group (SelectedLegendGroup) renamed: a group of the new name takes its layers
    // one by one, then the old one goes.
    bool Hierarchy_RenameGroupLayer();
    // The selected group deleted: an empty one at once, one with layers after Yes to 8171, its
    // layers removed from the map first.
    bool Hierarchy_RemoveActiveLayerGroup();
    // The group a view's legend has selected (its name); empty for none.
    QString SelectedLegendGroup;
    // The screen point (the viewer's centre) in map coordinates, with CoordDisplayDecimals
    // decimals and a point in every locale; empty texts without a viewer.
    TCoordString GetMouse(qint32 AX, qint32 AY) const;
    TCoordString GetCenter() const;
    // The integer after the first ":" of the viewer's scale text; -1 without a viewer or when
    // it is no integer.
    qint32 CurrentScale() const;
    // The same of a scale text.
    static qint32 ScaleNumber(const QString& ScaleText);
    // The viewer has a coordinate system with an EPSG code.
    bool ProjectionUsed() const;
    // The union of the extents of every built layer that is no web layer, in the viewer's
    // coordinate system (corners and edge middles transformed); empty when there is none.
    TEGISExtent ProjectedExtent() const;
    // The viewer shows that extent, unless it has no layers.
    void FullExtent();

    // ---- Drawing into graphics (TK_EGIS_Map_Draw.cpp) ----
    // With the document of the archive (TADCMapPrepareOptions): at the first call the map
    // builds completely into a viewer of its own and enters the screen-dump state (4957 when a
    // layer could not be built); every call copies the full extent, the current view extent
    // and the unit name of the coordinate system into the document's map information.
    void PrepareDrawKolvexClass(TKBaseObject* extendedPrepareOptions) override;
    // With the map information (TADCMapDrawOptions): the extent it shows, fitted and centred
    // into the destination, drawn where it meets the clip rectangle, through the screen buffer
    // when asked (the same clip size and extent draws the kept image), and the legend when
    // asked. False without map information or when a layer could not be built.
    bool DrawKolvexClass(QPainter* drawDC, qint32 pixelsPerInch, const QRect& destinationRectangle,
                         const QRect& clipRectangle, TKBaseObject* extendedDrawOptions) override;
    // The viewer the map builds into for drawing; none before the first preparation.
    TEGISViewer* ScreenDumpViewer() const { return FDumpViewer.get(); }
    // How often the layers were rendered into the screen buffer (not copied from it).
    qint32 ScreenBufferRenders() const { return FBufferRenders; }
    bool HasScreenBuffer() const { return FScreenBuffer != nullptr; }
    // The clip extent of the part R of the destination that shows the extent: x from the left,
    // y down from the top of the extent.
    static TEGISExtent ClipExtent(const TEGISExtent& Extent, const QRect& Destination, const QRect& R,
                                  QRect* Viewport = nullptr);
    // The buffer for a clip of the size; none when it cannot be made (the drawing then draws
    // directly).
    virtual std::unique_ptr<QImage> CreateScreenBuffer(const QSize& Size) const;

    // ---- Project file of the desktop GIS (TK_EGIS_Map_QGS.cpp) ----
    // The project document (format of version 1.8): title and canvas with the visible extent
    // (the viewer's, else the last one kept) and the map's coordinate system, one legend entry
    // and one layer description per layer in list order.
    std::unique_ptr<TKXMLNode> ExportQGS_Document();
    // Writes the document to the file the caller chose, through a temporary file in its folder
    // renamed at the end; WithOtherExtension writes the same bytes once more beside it with the
    // other extension (".qgs" and ".xml"). A file that cannot be written raises 1709 and keeps
    // what it held. The text result is empty.
    QString ExportQGS(const QString& AFileName, bool WithOtherExtension = false);
    // The name of the copy: the file's name with ".xml" for a ".qgs" file, else with ".qgs".
    static QString ExportQGS_OtherFileName(const QString& AFileName);

    // ---- Reports ----
    void GetMapLoadErrors(QStringList& Errors) const;
    // Fills the rows (when given) and returns the build time as "hh:mm:ss:zzz".
    QString GetMapLoadInfos(QList<TEGISLayerLoadInfo>* ARows) const;
    bool ContainsErrorLayer() const;
    static QString FormatBuildDuration(qint64 Milliseconds);

    // ---- Lookups and removal ----
    qsizetype GetKolvexLayerIndexByTatukLayer(const TEGISKitLayer* ASearchLayer) const;
    TKClass_EGIS_LayerElementar* GetKolvexLayerByTatukLayer(const TEGISKitLayer* ASearchLayer) const;
    bool IsDummyLayer(const TEGISKitLayer* ALayer) const;
    TKClass_EGIS_LayerElementar* GetKolvexLayer(const QString& AName) const;
    TKClass_EGIS_LayerElementarVector* GetKolvexLayerVector(const QString& AName) const;
    void RemoveEGISLayer(qsizetype AIndex);
    bool RemoveActiveLayer();
    void ChangeADCIDs(const TStringList& IDCon);

    // ---- IEGISMapHost ----
    TEGISViewer* MapViewer() const override { return GISView; }
    TKClass_EGIS_Layers* MapLayers() const override { return EGIS_Layers(); }
    bool IsScreenDumpMap() const override { return FScreenDumpMap; }
    TPJO_Database* MapDataBase() const override { return DataBase(); }
    bool MapHasLegend() const override { return Legend != nullptr; }
    TEGIS_CurrentMethod CurrentMethod() const override { return FCurrentMethod; }
    TEGIS_SelectionMode SelectionMode() const override { return FSelectionMode; }
    bool ShiftHeld() const override { return Shift; }
    QPointF ClickPoint() const override { return QPointF(MouseDownPos); }
    QRectF DragRect() const override { return QRectF(MouseSelRect); }
    bool GetSelectionFlag(const TEGISShape& Shape) const override;

    // Message 4869 "Embedded GIS map".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 165; }

protected:
    TKClass_EGIS_Map() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;

private:
    // Connects the layer's end of building to the handler only (queued from a loader thread).
    // A new document layer in the list.
    TKClass_EGIS_LayerADC* AddADCLayer();
    // Builds a layer added alone on its thread, its end handled by OnDragDropLayerLoaded.
    bool StartAddedLayer(TKClass_EGIS_LayerElementar* ALayer);
    void SetLayerLoadedHandler(TKClass_EGIS_LayerElementar* ALayer,
                               void (TKClass_EGIS_Map::*Handler)(TKClass_EGIS_LayerElementar*));
    void OnRefreshLayerLoaded(TKClass_EGIS_LayerElementar* Sender);

    std::unique_ptr<TEGISMapEvents> FEvents;
    std::unique_ptr<QTimer> FRefreshTimer;
    mutable QMutex FLock;
    quint8 FInternalVersion = CurrentVersion;
    qint32 FActiveLoaders = 0;
    qint32 FLoadedLayers = 0;
    bool FMapInLoadSettings = false;
    bool FInitialised = false;
    bool FLayerFinished = false;
    bool FScreenDumpMap = false;
    // Drawing into graphics.
    std::unique_ptr<TEGISViewer> FDumpViewer;
    std::unique_ptr<QImage> FScreenBuffer;
    QRect FPrevClipRect;
    TEGISExtent FPrevClipExtent;
    bool FDumpLayerErrors = false;
    bool FPainting = false;
    qint32 FBufferRenders = 0;
};
