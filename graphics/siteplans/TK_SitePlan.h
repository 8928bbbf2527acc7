#pragma once

// STORED FORMAT: the site plans of graphic documents and layouts, stored in documents of every
// age. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "graphics/siteplans/TK_SitePlanScene.h"

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QString>

class TKClass_Graphic;
class TKClass_GraphicElementar;
class TKClass_KQResult;
class TKClass_LegendItems;
class TKClass_ProjectList;
class TKClass_ProjectParams;
class TKClass_SitePlanObject;
class TKClass_SitePlanObjects;
class TKClass_SitePlanParams;
class TKClass_Table;
class TKLO_Plan;
class TKolvexDC;
struct TKSitePlanElementIndex;
class QPainter;
class TStringList;

// The kind of change a recalculation of the plan follows. Stored nowhere; the order is the
// frames' change codes' order.
enum TSitePlanChangeFlag : quint8 {
    sitecfl_SitePlanStart,
    sitecfl_ScaleChanged,
    sitecfl_DeleteObjects,
    sitecfl_AddObjects,
    sitecfl_CoordFrame,
    sitecfl_ChangeHemisphere,
    sitecfl_ChangeMeridian,
    sitecfl_OffsetFrame,
    sitecfl_OffsetObjects,
    sitecfl_SceneVisibleFlag,
    sitecfl_SceneAddDelete,
    sitecfl_SceneProperties,
    sitecfl_CalculationOptions,
};

// The kind of change a check of the document's section and site-plan interface (TKSitePlanCheck)
// stands for; false for kspc_Properties (the scene properties applied again) and unknown kinds.
bool SitePlanChangeFlagOfCheck(qint32 Check, TSitePlanChangeFlag& Flag);

// The tools of the plan's tool map.
enum class TSitePlanMapToolType : quint8 { Zeiger, ZoomIn, ZoomOut, Pan };

// A scroll bar of the tool map as the tool window hands it over: its position and its maximum.
struct TKSitePlanMapScroll {
    qint32 Position = 0;
    qint32 Max = 32000;
};

// A site plan (class id 299): objects of one or more projects drawn into a graphic or layout at
// a scale, with the projects they come from, the parameters, the scenes and the legend items it
// offers. A graphic owns one master plan and a collection of further plans (TKClass_Siteplans).
// The elements the plan generates lie on one drawing layer per scene and carry the object's
// link name ("$" and the location identifier).
class TKClass_SitePlan : public TK_Kolvex, public ISitePlanOwner {
    TK_DECLARE_CLASS(TKClass_SitePlan, TK_Kolvex)
public:
    static constexpr quint8 ObjSitePlanObjects = 1;
    static constexpr quint8 ObjProjectList = 2;
    static constexpr quint8 ObjSitePlanParams = 3;
    static constexpr quint8 ObjSitePlanScenes = 4;
    static constexpr quint8 PropName = 5;
    static constexpr quint8 PropUseInLayoutOverview = 6;
    static constexpr quint8 ObjLegendItems = 7;

    TKClass_SitePlanObjects* SitePlanObjects() const;
    TKClass_ProjectList* ProjectList() const;
    TKClass_SitePlanParams* SitePlanParams() const;
    TKClass_SitePlanScenes* SitePlanScenes() const override;
    TKClass_LegendItems* LegendItems() const;
    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    bool UseInLayoutOverview() const { return GetPVBoolean(PropUseInLayoutOverview); }
    void SetUseInLayoutOverview(bool value) { SetPVBoolean(PropUseInLayoutOverview, value); }

    // ---- Run time ----
    // The objects and projects held aside while a layout-overview plan is written.
    TKOwned<TK_Kolvex> SaveSitePlanObjects;
    TKOwned<TK_Kolvex> SaveProjectList;
    bool PrevShowGitt = false;
    bool PrevShowNames = true;
    // Width and height of the final plan frame in metres, and of the plan on paper in 1/10 mm.
    double PlanLR = 0.0;
    double PlanHR = 0.0;
    qint32 PlanLCMM = 0;
    qint32 PlanHCMM = 0;
    // World units per pixel of the tool map, its zoom factor (1 to 128) and scroll position.
    double MapScreenScale = 1.0;
    qint32 MapScaleFactor = 1;
    qint32 MapScrollX = 0;
    qint32 MapScrollY = 0;
    // The plan is under construction.
    bool WorkStarted = false;
    QRect ToolScreenRect;

    // ---- Master plan and page ----
    // No ancestor is a collection of site plans.
    bool IsMasterSiteplan() const;
    // The master plan, unless its graphic holds sub-site plans with objects.
    bool AllowPreparePage() const;
    // The page sized to the plan; when it changed the window zooms to the page (command 34).
    void CheckPrepareGraphicPage();
    // The graphic the plan lies in; none.
    TKClass_Graphic* ParentGraphic() const;
    // The graphic lies in a layout.
    bool InLayout() const;

    // ---- Object sources ----
    // One object of the project: none when its register entry has no coordinates. The project
    // joins the project list once. A failure while loading frees the half-made object and
    // passes on.
    TKClass_SitePlanObject* AddSitePlanObject(TKClass_ProjectParams& ProjectParams, qint16 LocationID);
    // The plan emptied, then filled with the objects of the table's records ("PRJ_ID" text and
    // "LOCID" integer), each once, from the database of the name; nothing is added when a field
    // is missing.
    void ObjectsFromTable(const QString& DatabaseName, const TKClass_Table& Table);
    // A layout-overview plan in a graphic filled anew with the objects of the result until the
    // user cancels; the graphic's changed mark stays as it was.
    void ObjectsFromLayoutOverview(TKClass_KQResult* Result);
    // Loads every object not loaded yet; the failures of single objects are collected and
    // raised together at the end as one error.
    void RefreshSitePlanObjects();
    // Removes the generated object elements, the objects and the projects.
    void ClearSitePlanObjects();

    // ---- Coordinates and size ----
    // The plan coordinates of every object: its world coordinates converted into the
    // Gauss-Krueger zone of the meridian, or copied without one.
    void TransGauss();
    // The plan limits from the objects' extent (0 to 1000 without objects), then FrameChanged.
    void SetFrameToObjectMax();
    // PlanLR, PlanHR, PlanLCMM and PlanHCMM from the final frame (all 0 at scale 0).
    void CalcMapDimension();
    // Corner values are rounded unless the grid fit sets them.
    bool AllowRoundCorners() const;

    // ---- Construction ----
    // Starts or ends the construction; a start creates the scene layers, loads the objects and
    // generates their elements.
    void SitePlanStartStop();
    // Rebuilds the generated object elements after a change of the kind: every object inside
    // the final plan frame gets its elements, every other one loses them (after a scale change
    // or a deletion only objects whose labels were removed are looked at again).
    void CheckSitePlanObjects(TSitePlanChangeFlag ChangeFlag);
    // Creates, updates or removes the elements of one loaded object for the visible object
    // scenes; elements of hidden or deleted scenes are freed.
    void CheckSceneGraphicObjects(TKClass_SitePlanObject& AnBrg, TSitePlanChangeFlag ChangeFlag, TKolvexDC& CalcDC);
    // Frees every element generated for the object.
    void CheckRemoveSceneGraphicObjects(TKClass_SitePlanObject& AnBrg);
    // The scene properties applied again to the elements of every object in the plan.
    void CheckSitePlanObjectsProperties();
    // The plan's size, page and map frames, then (unless only the frame moved) the symbols,
    // labels and tag lines of every object in the final plan, placed from east to west; the
    // graphic is marked changed (not on a start) and redrawn (command 16).
    void CheckSitePlanPositions(TSitePlanChangeFlag ChangeFlag);
    // Places the symbols of the object at its paper point, its label in the first free place
    // with the tag line to it; without a free place (and overlapping not allowed) the label and
    // tag line are freed and HasRemovedGraphicElements set.
    void CheckObjectPositions(TKClass_SitePlanObject& AnBrg, TSitePlanChangeFlag ChangeFlag);
    // Rebuilds the elements of the map-frame scenes; the object scenes' layers come to the front.
    void DrawRahmenScenes();
    // The legend items from the first visible symbol scene, when a legend is linked to the plan.
    void BuildLegendItems();
    // Moves the plan on the paper, its elements with it.
    void SetSitePlanPosition(qint32 NewPositionX, qint32 NewPositionY);
    // Names, and if need be creates, the layer of the scene, or of every scene for none. Raises
    // EKolvexError 1089 when no layer number is free.
    void CheckSitePlanLayers(TKClass_SitePlanScene* AScene) override;
    // The scene made invisible, its elements regenerated without it, its layer removed.
    void BeforeSceneDelete(TKClass_SitePlanScene* AScene);
    // Every scene removed so before the plan is deleted.
    void BeforeDelete();
    bool CanBreakoff() const;
    // The generated elements become ordinary elements: the scene layers lose their site-plan
    // mark, objects and projects are freed and the construction ends.
    void ExecuteBreakOff();

    // Text, tag-line and symbol scenes are drawn once per object.
    static bool IsObjectScene(qint32 SceneType);

    // ---- Links and names ----
    // "$" and the object's location identifier; empty without a loaded object.
    static QString GetSingleObjectName(const TKClass_SitePlanObject& AnBrg);
    // The general-data field names of the plan's open projects in the long-and-short form.
    void GetGenDataFieldNames(TStringList& List) const;
    // The projects of the source id become copies of the destination, and their objects get
    // its id.
    void ExchangeGraphicLinks(const TKClass_ProjectParams& SProjectParams, const TKClass_ProjectParams& DProjectParams);
    // The database name of every project becomes the given one when forced or when no
    // configured database has the stored name.
    void CheckExchangeDataBaseLinks(const QString& ADCDataBaseName, bool ForceChangeDBName);
    // The previous version's plan: objects, projects, parameters 1 to 13 and scenes.
    void CONV3TO5(const TKLO_Plan& V3Plan);

    // ---- Layout overview ----
    // The master plan with the overview option handles the overview's scale setting.
    TK_Kolvex* QView_IAmQVClassHandler(TK_Kolvex* Config);
    // The setting filled with the scale, the final frame's start and the grid step; true for it.
    bool QView_PrepareConfigClass(TK_Kolvex* Config);
    // Action 245 resets the plan to its own scale and frame, 246 moves the frame to the
    // setting's start, any other takes the setting's scale; the graphic's changed mark stays.
    void QView_DoPropChange(TK_Kolvex* Config, quint16 TheAction);

    // ---- Tool map (TK_SitePlanToolMap.cpp), in pixels of the tool window's canvas ----
    void ClearMap(QPainter& TheMap) const;
    // The objects' extent (black) and the final frame (red) with a margin of a twentieth of the
    // x span, at MapScreenScale; with PrevShowGitt the rounding grid. A map of 40 pixels or less
    // draws nothing.
    void DrawMapFrame(qint32 VX, qint32 VY, QPainter& TheMap);
    // Circles at the objects' map points strictly inside the map, the focused one red; with
    // PrevShowNames their long names.
    void DrawMapObjects(qint32 VX, qint32 VY, QPainter& TheMap, qsizetype FocusedIndex = -1) const;
    // ZoomIn doubles the zoom factor up to 128, any other tool halves it down to 1; the scroll
    // positions keep the clicked point under the mouse.
    void MapZoom(TSitePlanMapToolType ActPntType, const QPoint& MPoint, TKSitePlanMapScroll& VerSB,
                 TKSitePlanMapScroll& HorSB);
    // The map point of every object (0 where it cannot be computed).
    void CalcBrgKoord(double Scale, double MaH, double MaR, double MiH, double MiR);

    // ---- Plan services of the scenes and parameters ----
    bool SitePlanHasObjects() const override;
    void BeforeDeleteSitePlanScene(TKClass_SitePlanScene* Scene) override;
    void QView_ParametersChanged() override;

    // ---- Model slots ----
    // The name, else message 2397 "Site plan".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 444; }
    // A layout-overview plan in a layout is written without its objects and projects.
    void BeforeTKStore() override;
    void AfterTKStore() override;
    // No clipboard operations.
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;
    // A copy lies 1 cm right of and below the original and is started.
    void AfterUserDuplicateCollectionItem() override;
    // A scene of the plan: BeforeSceneDelete first. Deleting is always allowed.
    bool BeforeUserDeleteCollectionItem(TK_Kolvex* item) override;
    // While under construction: objects, parameters and scenes.
    void TreeViewUI_CreateChildNodes() override;
    // The object-type definitions of the first project with all head tables. Returns true.
    bool BuildParameterTree(TK_Kolvex* propKolvex, qint32 propId, TKClass_KolvexTree* tree, QString& infoHint) override;

protected:
    TKClass_SitePlan() = default;
    // While CheckSitePlanObjects runs: the graphic's elements on the scene layers by link name,
    // so that each object finds its own without a pass over the whole graphic. Not owned.
    TKSitePlanElementIndex* FElementIndex = nullptr;
    // While CheckSitePlanPositions places the objects: the labels and tag lines that found no
    // place, already reported deleted, freed together afterwards. Not owned.
    QList<TKClass_GraphicElementar*>* FPendingFrees = nullptr;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
};
