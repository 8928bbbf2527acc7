#pragma once

// STORED FORMAT: the cross sections of graphic documents, stored in documents of every age. A
// change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "core/util/GeometryUtils.h"

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QString>

#include <functional>

class TKClass_KolvexObject;
class TKClass_GraphicElementar;
class TKLO_Schnitt;
class TKolvexDC;
class TKClass_Graphic;
class TKClass_GraphicObjects;
class TKClass_World3DObjects;
class TKClass_KQQuery;
class TKClass_KQResultObject;
class TKClass_ProjectList;
class TKClass_PolyPoints;
class TKClass_ProjectParams;
class TKClass_ProjectionParams;
class TKClass_SectionObject;
class TKClass_SectionObjects;
class TKClass_SectionParams;
class TKClass_SectionPoint;
class TKClass_SectionPoints;
class TKClass_SectionScene;
class TKClass_SectionScenes;
class TPJO_LOCRegInfo;
class TStringList;

// The tool of a section tool's small map: pointer (select), zoom in, zoom out, pan, add a
// vertex of the line, project or unproject an object.
enum TSectionMapToolType : quint8 { Zeiger, ZoomIn, ZoomOut, Pan, DrawLine, DrawPrj };

// A scroll bar of the small map: its position and its maximum (the minimum is 0).
struct TSectionMapScroll {
    qint32 Position = 0;
    qint32 Maximum = 0;
};

// The reason passed to every recalculation of a cross section. Ordinals 0 to 9.
enum TSectionObjectsChangeFlag : quint8 {
    socfl_SectionStart,
    socfl_RecalcAllObjects,
    socfl_NewObject,
    socfl_DeleteObject,
    socfl_ScenesChanged,
    socfl_ScenesLoaded,
    socfl_SceneObjectsChanged,
    socfl_DimensionChanged,
    socfl_BreakOff,
    socfl_RefreshObjectData,
};

// A cross section (class id 223): located objects of one or more projects, the line of section
// in plan, the parameters and the scenes drawn for each placed object. A graphic document owns
// one master section and a collection of further sections. This unit holds the model and the
// plan geometry: adding objects, the meridian transformation, the line, the perpendicular feet,
// the distances along the line, the horizontal order, paper x and the projection check.
class TKClass_Section : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Section, TK_Kolvex)
public:
    static constexpr quint8 ObjSectionObjects = 1;
    static constexpr quint8 ObjProjectList = 2;
    static constexpr quint8 ObjSectionParams = 3;
    static constexpr quint8 ObjSectionPoints = 4;
    static constexpr quint8 ObjSectionScenes = 5;
    static constexpr quint8 PropSectionName = 6;
    // The scene's id (byte) of a scene of the scenes collection.
    static constexpr quint8 ScenePropID = 1;

    TKClass_SectionObjects* SectionObjects() const;
    TKClass_ProjectList* ProjectList() const;
    TKClass_SectionParams* SectionParams() const;
    TKClass_SectionPoints* SectionPoints() const;
    // The scenes collection (class id 222).
    TK_Kolvex* SectionScenes() const { return GetObjectAs<TK_Kolvex>(ObjSectionScenes); }
    // The same as the scene classes; none while they are not registered.
    TKClass_SectionScenes* Scenes() const;
    QString SectionName() const { return GetPVString(PropSectionName); }
    void SetSectionName(const QString& value) { SetPVString(PropSectionName, value); }

    // ---- Run time ----
    // Plan extent of the objects and the line with margin, for the small map.
    double MinRO = 0.0;
    double MaxRO = 0.0;
    double MinHO = 0.0;
    double MaxHO = 0.0;
    // The larger plan extent of the objects alone.
    double MaxExtend = 0.0;
    // Highest element top, lowest element bottom and lowest element top, as elevations.
    double MaxNN = 0.0;
    double MinNN = 0.0;
    double LowNN = 0.0;
    // Length of the line times the coordinate factor.
    double SchnittLen = 0.0;
    // Right-most x and lowest y on paper of the elements kept on break-off (the plan size).
    qint32 SchnittLCMM = 0;
    qint32 SchnittHCMM = 0;
    // Paper extent of the placed elements.
    qint32 MinElementX = 0;
    qint32 MaxElementX = 0;
    qint32 MinElementY = 0;
    qint32 MaxElementY = 0;
    // Metres per pixel of the small map and its zoom factor (1 to 128).
    double MapScreenScale = 1.0;
    qint32 MapScaleFactor = 1;
    bool WorkStarted = false;
    bool CoordinatesChanged = false;

    // No sections collection among the ancestors.
    bool IsMasterSection() const;
    // The master section, unless its graphic has a sub-section with usable objects.
    bool AllowPreparePage() const;
    // The graphic the section lies in; none.
    TKClass_Graphic* ParentGraphic() const;
    // The ids of the scenes, in scene order.
    QList<quint32> SceneIDs() const;

    // ---- Adding objects ----
    // One hit of an executed object query: none when the section holds its project and location
    // already, when its register row or its project cannot be read, or when the row has no
    // coordinates. Read errors pass on.
    TKClass_SectionObject* AddQueryResult(const TKClass_KQQuery& Query, const TKClass_KQResultObject& Hit);
    // A new object of the project and location with the register row's coordinates, names and
    // every scene id; the project joins ProjectList once. None without coordinates.
    TKClass_SectionObject* AddSectionObject(const TKClass_ProjectParams& Project, qint16 LocationID,
                                            const QString& AlternativeName, const TPJO_LOCRegInfo& Info);
    // Stores the coordinates as read and the calculated ones (into the zone of Meridian, or as
    // they are for meridian 0); whether X or Y differs from the stored value.
    bool SetSectionObjectParams(TKClass_SectionObject& Object, double X, double Y, double StartElevation,
                                double EndDepth) const;
    // The calculated coordinates of every object for the current meridian.
    void TransGauss();

    // ---- The line of section ----
    // Deletes every vertex; every object becomes spt_none.
    void ClearSchnittLine();
    // The line from the first polyline of the collection of graphic elements: a vertex per
    // point (world coordinates), carrying the object at the point (FirstOnPnt), which becomes
    // spt_direct.
    void LoadSLine(const TK_Kolvex& GraphicObjects);
    // The vertex's coordinates, or the calculated ones of the object that sits on it.
    void GetKnotenKoord(const TKClass_SectionPoint& Vertex, double& X, double& Y) const;
    // The segment lengths (Distanz, 0 for the first vertex) and SchnittLen.
    void CalcLenDistanz();
    // The foot of the object's perpendicular on the nearest segment that holds it (XICoord,
    // YICoord, LineSection); false, with nothing written, when no segment holds one.
    bool CheckBrgVertical(TKClass_SectionObject& Object) const;
    // Every projected object without a foot becomes spt_none; whether one did.
    bool RecalcPrjBrg();
    // The distance along the line in world units (no coordinate factor); the lengths must be
    // current.
    double CalcAbstand(quint8 PositionType, qint16 LineSection, qint16 LocationID, const QString& ProjectID,
                       double FootX, double FootY) const;
    double CalcAbstand(const TKClass_SectionObject& Object) const;
    // The paper x of a world point projected onto the line: PaperPosX of the page projection
    // plus the distance times CoordFactor at the horizontal scale; Ok false (result 0) outside a
    // graphic or without a foot.
    qint32 CalculatePaperX(double X, double Y, bool& Ok);
    // Distances (Abstand), the order by them and the left, middle and right marks.
    void CalcHorizontalOrder();

    // ---- Scene ids ----
    // Every object drops the scene's id and its position for the scene.
    void BeforeDeleteScene(const TKClass_SectionScene& Scene);
    // Every object's scene ids and positions emptied, then the id of every scene once.
    void SetFullSceneUsing();
    // Every object drops the ids of scenes that no longer exist, with their positions.
    void RemoveUselessSceneIDs();
    // The name of the scene with the id when a placed object lies on the layer; false with an
    // empty name otherwise.
    bool FindSectionSceneName(qint16 Layer, qint32 SceneID, QString& Name) const;

    // ---- Layers of the generated elements ----
    // Names the object's layer after the section and the object (the section's name, ": ", the
    // long name); a missing layer is added, marked as a section layer, and becomes the object's
    // GraphicLayerID. Nothing outside a graphic. EKolvexError 1089 when no layer number is free.
    void CheckAddGraphicObjectsLayer(TKClass_SectionObject& Object);
    // CheckAddGraphicObjectsLayer for every placed object.
    void CheckSectionLayerNames();
    // Deletes the object's layer with its elements (GraphicLayerID becomes 0) and clears its
    // ObjectFrame. With a layer number the graphic does not know, only the frame is cleared
    // when the number is 0; otherwise nothing happens.
    void CheckRemoveGraphicObjects(TKClass_SectionObject& Object);
    // The object's layer becomes an ordinary layer.
    void BreakOfGraphicObjectsLayer(TKClass_SectionObject& Object);
    // Shows or hides the layer of every placed object; when one changed, the graphic is marked
    // for repaint and its window gets notification 16 with argument 1.
    void ChangeVisible(bool Visible);
    // The first object frame on the object's layer becomes its ObjectFrame, linked for a
    // dynamic section and holding its data for a static one.
    void SetObjectLinkType(TKClass_SectionObject& Object);

    // ---- Building the generated elements ----
    // The object's frame, data and elements; nothing outside a graphic or when the graphic has
    // no layer of the object's GraphicLayerID. The layer keeps exactly one object frame (else it
    // is emptied and gets a new one); the frame loads the object from its project unless it
    // holds it (EKolvexError 4300, with the cause as detail, when loading fails; a project
    // missing from ProjectList leaves the frame without new data); the frame holds one element
    // per applicable scene, named after the scene id, and is cut to the depth the elevation
    // options ask. With socfl_BreakOff no data is read, no element made, only the elements that
    // keep on break-off stay and they take their scene names.
    void CheckSceneGraphicObjects(TKClass_SectionObject& Object, TSectionObjectsChangeFlag Flag);
    // After the object was read again: its coordinates, elevation and end depth from the loaded
    // object's general data; when X or Y changed, CoordinatesChanged is set and a direct
    // object's vertex (the one at its former calculated coordinates) follows it.
    void CheckObjectCoordinates(TKClass_SectionObject& Object, const TKClass_KolvexObject& Loaded);

    // The element of the scene (its kind and id as name) among the children of the object's
    // frame; none.
    TKClass_GraphicElementar* SceneElement(const TKClass_SectionObject& Object, const TKClass_SectionScene& Scene) const;

    // ---- Placing the generated elements ----
    // Paper positions of a usable object's elements inside a graphic: PapX from the distance,
    // PapY from the elevation below MaxNN, PapYWide; the elements of the object's scenes placed
    // at their offsets, the frame calculated and widened, then aligned vertically; the plan size
    // and the element extent grow.
    void CheckSceneGraphicObjectsPositions(TKClass_SectionObject& Object);
    // Each visible ground-level scene's polyline runs through (PapX, PapY) of the usable
    // objects from the right-most one that holds it to the left.
    void CalculateGroundLevelLines();
    // Each visible ruler scene's ruler spans the placed objects and labels each usable object
    // with its text macro (%Distance: the distance from the previous placed object).
    void CalculateDistanceRulers();
    // An edit of a scene (the sender or its scene ancestor) reaching its elements: codes 201 to
    // 204, 209 to 213 and 233 re-apply the scene; 293 marks the graphic changed; others nothing.
    void SectionPropChange(TK_Kolvex* Sender, quint16 Code);
    // The scene's template copied into its element of every usable object, the element redrawn
    // or recalculated as the code asks, the object placed again. A ruler takes the template's
    // options, frame style and font and the rulers are recalculated.
    void ScenePropertiesToGraphicObjects(TKClass_SectionScene& Scene, TK_Kolvex* Sender, quint16 Code,
                                         TKolvexDC& DC);

    // ---- Life cycle ----
    // CheckSectionObjects, then SectionDimensionChanged; nothing outside a graphic.
    void SectionObjectsChanged(TSectionObjectsChangeFlag Flag);
    // The horizontal order, then every placed object's layer and elements built (anew with
    // socfl_ScenesLoaded), every other object's removed; the graphic's sort ids renumbered.
    void CheckSectionObjects(TSectionObjectsChangeFlag Flag);
    // CheckSectionObjectsPositions; the graphic marked changed (not for socfl_SectionStart) and
    // its window told to redraw (notification 16, 1).
    void SectionDimensionChanged(TSectionObjectsChangeFlag Flag);
    // Elevations, every object's distance and positions, ground-level lines and rulers; the page
    // fitted to the section (notification 34, 0 when it changed) and its projection set.
    void CheckSectionObjectsPositions();
    // Stops (after the finish, which the user may refuse) or starts the construction; a start
    // drops stale scene ids and recalculates.
    void SectionStartStop();
    // Not running and an object placed.
    bool CanBreakoff() const;
    // The generated elements become ordinary elements; the section is emptied and stopped.
    void ExecuteBreakOff();
    // The line cleared and the section recalculated: every generated layer and element goes.
    void BeforeDelete();
    // The copy moved by 10 mm with new layers and elements; the construction toggled.
    void AfterUserDuplicateCollectionItem() override;
    // The previous major version's section: objects, projects, scale, parameters, line and
    // scenes.
    void CONV3TO5(const TKLO_Schnitt& Old);

    // ---- The small map of the section tools ----
    // Map pixels start this far right of and below the paint box's top-left corner at scroll 0.
    static constexpr qint32 MapMargin = 20;
    // The map extent: the objects' calculated coordinates (an empty extent widened by 50 m), the
    // line's vertices, then a margin of a tenth of the easting extent on every side; MaxExtend
    // the larger side of the objects alone. Without objects the extent keeps the empty values.
    void CalcMap();
    // Whether a paint box of that size can show the map (more than 40 pixels each way).
    static bool MapBoxUsable(const QSize& Box);
    // MapScreenScale for the paint box and the frame of the extent at (VX, VY); false, with
    // nothing drawn and the scale kept, when the paint box is not usable.
    bool DrawMapFrame(TKolvexDC& DC, qint32 VX, qint32 VY, const QSize& Box);
    // The map pixels of every object, foot and vertex at the scale; a vertex that cannot be
    // computed gets the largest integer as both pixel coordinates.
    void CalcBrgKoord(double Scale, double MaxH, double MinH, double MinR);
    // The paint box filled white.
    static void ClearMap(TKolvexDC& DC, const QSize& Box);
    // The objects strictly inside the paint box as black circles, red when Selected says so, with
    // their long names; for the objects tool.
    void DrawMapObjects(TKolvexDC& DC, qint32 VX, qint32 VY, const QSize& Box,
                        const std::function<bool(const TKClass_SectionObject&)>& Selected);
    // The objects (red direct, purple projected with a line to the foot, black otherwise), the
    // free vertices as green squares and the line in blue; for the line tool.
    void DrawMapObjectsLine(TKolvexDC& DC, qint32 VX, qint32 VY, const QSize& Box);
    // The map point of a client point of the paint box.
    static QPoint ClientMousePosToMap(const QPoint& Client, qint32 HorizontalPosition, qint32 VerticalPosition);
    // The world point of a map point (easting, northing).
    void MapToWorld(const QPoint& Map, double& X, double& Y) const;
    // Zoom in doubles MapScaleFactor up to 128, any other tool halves it down to 1; the scroll
    // positions move so that the map point stays under the mouse, clamped to the scroll bars.
    void MapZoom(TSectionMapToolType Tool, const QPoint& Map, TSectionMapScroll& Vertical,
                 TSectionMapScroll& Horizontal);
    // MapZoom at a screen point inside the paint box's client area (in screen coordinates);
    // false, with nothing changed, outside it.
    bool CheckMouseWheel(const QRect& ScreenBox, TSectionMapToolType Tool, TSectionMapScroll& Vertical,
                         TSectionMapScroll& Horizontal, const QPoint& ScreenPoint);
    // The map view of the tool windows, kept with the section: scroll positions and the tool
    // window's rectangle (left, top, width, height).
    qint32 MapHorizontalPosition = 0;
    qint32 MapVerticalPosition = 0;
    QRect ToolScreenRect;

    // ---- Between the drawing and the world along the line ----
    // The 3-D points (metres) with a perpendicular foot on the line, in list order, as paper
    // points of the polyline: x from the distance along the line at the horizontal scale, y from
    // the elevation below the projection's world y; their world positions are the distance and
    // the elevation in centimetres. Whether the polyline has points.
    bool LoadTin(const TKClass_ProjectionParams& Projection, const QList<TRealPoint3D>& Points,
                 TKClass_PolyPoints& PolyLine);
    // The world point of a point of the section drawing in projection world units (centimetres
    // along the line and of elevation): before the start or beyond the end extrapolated along the
    // first or last segment; segments of length 0 carry no station. False with fewer than two
    // vertices or no segment of some length.
    bool CalcWorldVertex(double PX, double PY, double& X, double& Y, double& Z);
    // The four counters reset; with a line of two vertices or more, each polyline of more than
    // one point (closed: KLOT_EPolyLine, open: KLOT_ELine) and each line element whose start
    // lies on the section becomes a 3-D object with a copy of its attribute record; other
    // elements are skipped.
    void Create3DObjects(const TKClass_GraphicObjects& Elements, TKClass_World3DObjects& Objects3D);
    // The vertices as a point file: each vertex's coordinates with the station (centimetres,
    // rounded) as z, numbered from 1; nothing without vertices. Written whole or not at all.
    void SaveSectionLineAsUngenerateTin(const QString& FileName);

    // ---- Object link and database binding ----
    // The scenes need a database link, or a usable object is of the type "K1BORLOG".
    bool RequiresObjectLink() const;
    // Running, an object placed, static so far, and a link required.
    bool MustShowFinishSectionDialog() const;
    // The link-type dialog and its choice applied to every placed object's frame; false when the
    // user cancelled. A required link is set before the dialog and stays set on cancel.
    bool FinishSection(bool UserCall);
    // Every unplaced object's register row read again, every placed object's data reloaded; a
    // projection whose foot left the line is dropped. Objects that could not be read are named
    // to the user once at the end.
    void RefreshSectionObjects();
    // Project entries and objects of the source's project id (exact) take the destination.
    void ExchangeGraphicLinks(const TKClass_ProjectParams& Source, const TKClass_ProjectParams& Destination);
    // The project entries take the database name: all of them with Force, otherwise those whose
    // database is not registered.
    void CheckExchangeDataBaseLinks(const QString& DatabaseName, bool Force);

    // ---- Elevations ----
    // The object's ground elevation plus the correction of the general-data field
    // CalculateAbsoluteVar: a number field, or a text field read as a number (with a dictionary,
    // the norm text of the code). "," and "." are decimal separators; no readable number, no
    // correction.
    double CalcNN(const TKClass_KolvexObject& Object) const;
    // Every usable object's NNHoehe from its frame object; those of unknown elevation (9999) get
    // the mean of the others (0 when none is known). The mean.
    double CalculateMeanElevation();
    // MaxNN, MinNN and LowNN over the depth ranges of the usable objects' elements, and each
    // object's MaxYWide (1 when no element reports a range); the frames take the section's
    // vertical scale.
    void CalculateSceneElevations();

    // ---- Services ----
    // The general-data field names of the section's projects as short "$" macros.
    void GetGenDataFieldNames(TStringList& List) const;
    // Whether the page projection still matches the section: 0 when it does, 1 to 9 the first
    // check that fails (no graphic or frame, no ground level, no log, no section object, paper
    // x, world x, elevation, vertical scale, horizontal scale).
    qint32 SectionProjectionOK();

    // SectionName, else message 2382 "Cross-section".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 167; }
    // A section is never copied to the clipboard.
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;
    // While WorkStarted: objects, line, parameters and scenes; otherwise none.
    void TreeViewUI_CreateChildNodes() override;
    // The default scenes when the section has none.
    void AfterInitProperties() override;
    // A scene of the section: BeforeDeleteScene first. Deleting is always allowed.
    bool BeforeUserDeleteCollectionItem(TK_Kolvex* item) override;

protected:
    TKClass_Section() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void InitHelpClassID() override;

private:
    qint32 PaperLength(double WorldLength) const;
};
