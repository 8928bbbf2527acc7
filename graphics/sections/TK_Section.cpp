// STORED FORMAT: cross sections. A change needs a round-trip test.
#include "graphics/sections/TK_Section.h"

#include "core/collections/TStringList.h"
#include "core/legacy/KL3_ElementKinds.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/NumberUtils.h"
#include "db/project/TK_KQResult.h"
#include "db/project/TK_ProjectParams.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/KolvexDrawOptions.h"
#include "graphics/document/TK_DrawPolyLine.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/sections/GraphicsSectionsClassIDs.h"
#include "graphics/sections/TK_SectionObjects.h"
#include "graphics/sections/TK_SectionParams.h"
#include "graphics/sections/TK_SectionScene.h"
#include "projects/TK_DatabaseProject.h"
#include "queries/object/TK_KQQuery.h"
#include "ui/forms/coordinates/GaussKrueger.h"

#include <cmath>
#include <cstdlib>

namespace TK_Section_impl {
namespace {

// Text that UserClassName falls back on when the section has no name.
constexpr quint16 kMsgCrossSection = 2382;
constexpr qint32 kHelpSection = 7393;
// The foot search starts here and needs a strictly smaller distance.
constexpr double kNoFootDistance = 1e27;

// The foot of the perpendicular from (X, Y) on the segment (X1, Y1)-(X2, Y2), when the segment's
// bounding box holds it (bounds included; horizontal and vertical segments check only the
// coordinate that varies).
bool PerpendicularFoot(double X1, double Y1, double X2, double Y2, double X, double Y, double& FootX, double& FootY)
{
    // Level segments are handled apart because their slope is 0 and -1 / m below would divide by
    // it. For (0, 0)-(10, 0) and the point (3, 5) the foot is (3, 0). A segment whose two ends
    // coincide also ends here and accepts only a point with the same X.
    if (Y1 == Y2) {
        FootX = X;
        FootY = Y1;
        return FootX >= qMin(X1, X2) && FootX <= qMax(X1, X2);
    }
    // Upright segments would divide by X2 - X1 = 0 in the slope.
    if (X1 == X2) {
        FootX = X1;
        FootY = Y;
        return FootY >= qMin(Y1, Y2) && FootY <= qMax(Y1, Y2);
    }
    // m is the slope of the segment and p that of the perpendicular through the point; the foot is
    // where the two lines cross. For (0, 0)-(10, 10) and the point (4, 0), m = 1 and p = -1 give
    // FootX = 4 / 2 = 2 and FootY = 4 - 2 = 2. A foot beyond an end is refused, not moved to the
    // nearest vertex, although FootX and FootY are already written.
    const double m = (Y2 - Y1) / (X2 - X1);
    const double p = -1.0 / m;
    FootX = ((Y - p * X) - (Y1 - m * X1)) / (m - p);
    FootY = (Y - p * X) + p * FootX;
    return FootX >= qMin(X1, X2) && FootX <= qMax(X1, X2) && FootY >= qMin(Y1, Y2) && FootY <= qMax(Y1, Y2);
}

double Distance(double X1, double Y1, double X2, double Y2)
{
    return std::hypot(X2 - X1, Y2 - Y1);
}

} // namespace
} // namespace TK_Section_impl

// ---------------------------------------------------------------------------------------------
// Schema

void TKClass_Section::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The trailing numbers 1 to 4 follow objects, points, parameters and scenes, the order in
    // which TreeViewUI_CreateChildNodes adds the nodes. The project list has no number and no
    // node.
    InitKolvexClass(ClassOf<TKClass_SectionObjects>(), ObjSectionObjects, 1);
    InitKolvexClass(ClassOf<TKClass_ProjectList>(), ObjProjectList);
    InitKolvexClass(ClassOf<TKClass_SectionParams>(), ObjSectionParams, 3);
    InitKolvexClass(ClassOf<TKClass_SectionPoints>(), ObjSectionPoints, 2);
    InitKolvexClassByID(SectionScenesClassID, ObjSectionScenes, 4);
    InitProperty(ClassOf<TK_PropertyString>(), PropSectionName);
}

void TKClass_Section::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    MinRO = MaxRO = MinHO = MaxHO = 0.0;
    MaxExtend = 0.0;
    MaxNN = MinNN = LowNN = 0.0;
    // The length is not a registered property. It stays 0 until CalcLenDistanz adds up the line,
    // so every reader depends on that call.
    SchnittLen = 0.0;
    SchnittLCMM = SchnittHCMM = 0;
    MinElementX = MaxElementX = MinElementY = MaxElementY = 0;
    MapScreenScale = 1.0;
    MapScaleFactor = 1;
    MapHorizontalPosition = MapVerticalPosition = 0;
    ToolScreenRect = QRect();
    WorkStarted = false;
    CoordinatesChanged = false;
}

void TKClass_Section::InitHelpClassID()
{
    FHelpClassID = TK_Section_impl::kHelpSection;
}

TKClass_SectionObjects* TKClass_Section::SectionObjects() const
{
    return GetObjectAs<TKClass_SectionObjects>(ObjSectionObjects);
}

TKClass_ProjectList* TKClass_Section::ProjectList() const
{
    return GetObjectAs<TKClass_ProjectList>(ObjProjectList);
}

TKClass_SectionParams* TKClass_Section::SectionParams() const
{
    return GetObjectAs<TKClass_SectionParams>(ObjSectionParams);
}

TKClass_SectionPoints* TKClass_Section::SectionPoints() const
{
    return GetObjectAs<TKClass_SectionPoints>(ObjSectionPoints);
}

QString TKClass_Section::UserClassName() const
{
    return TextOrMessage(SectionName(), TK_Section_impl::kMsgCrossSection);
}

void TKClass_Section::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    // The info is emptied whatever class is asked about, so nothing the caller left in it
    // survives.
    info = TTK_ClipboardInfo();
}

void TKClass_Section::TreeViewUI_CreateChildNodes()
{
    // The child nodes exist only while the section is being worked on.
    if (!WorkStarted)
        return;
    // The casts give the list one common element type; SectionScenes already returns the base
    // class. Missing children are skipped.
    for (TK_Kolvex* child : {static_cast<TK_Kolvex*>(SectionObjects()), static_cast<TK_Kolvex*>(SectionPoints()),
                             static_cast<TK_Kolvex*>(SectionParams()), SectionScenes()})
        if (child)
            TreeViewUI_AddChildClass(child);
}

void TKClass_Section::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    // The scenes can be checked only once the properties have been set up, hence after the
    // inherited call.
    if (TKClass_SectionScenes* scenes = Scenes())
        scenes->CheckDefaultScenes();
}

bool TKClass_Section::BeforeUserDeleteCollectionItem(TK_Kolvex* item)
{
    // The parent test limits the clean-up to scenes of this section's own collection. The section
    // never refuses a deletion; it only removes the references to the scene while its ID can still
    // be read.
    if (auto* scene = ObjectAs<TKClass_SectionScene>(item); scene && scene->ParentKolvex == Scenes())
        BeforeDeleteScene(*scene);
    return true;
}

TKClass_SectionScenes* TKClass_Section::Scenes() const
{
    // Null when there are no scenes or the collection is of another class. SceneIDs goes through
    // the base class instead and does not need this type.
    return ObjectAs<TKClass_SectionScenes>(SectionScenes());
}

// ---------------------------------------------------------------------------------------------
// Scene ids

void TKClass_Section::BeforeDeleteScene(const TKClass_SectionScene& Scene)
{
    // Objects refer to scenes by ID alone, so an ID left behind would point to no scene, or to a
    // later one that received the same number.
    if (TKClass_SectionObjects* objects = SectionObjects())
        objects->DeleteSceneID(Scene.ID());
}

void TKClass_Section::SetFullSceneUsing()
{
    TKClass_SectionObjects* objects = SectionObjects();
    if (!objects)
        return;
    // Clearing first makes the result exactly the section's scenes: old IDs vanish and none is
    // entered twice. A section without scenes leaves its objects with no IDs.
    objects->ResetSceneIDs();
    for (const quint32 id : SceneIDs())
        objects->AddSceneID(id);
}

void TKClass_Section::RemoveUselessSceneIDs()
{
    TKClass_SectionObjects* objects = SectionObjects();
    if (!objects)
        return;
    // Taken once before the loop, as the section's scenes do not change while the objects are
    // tidied.
    const QList<quint32> existing = SceneIDs();
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TKClass_SectionObject* object = objects->Object(i);
        TKClass_IDList* ids = object ? object->SceneIDs() : nullptr;
        if (!ids)
            continue;
        // The IDs are collected first and deleted afterwards, because deleting inside the index
        // loop would move the following IDs down and skip some.
        QList<quint32> useless;
        for (qsizetype k = 0; k < ids->Count(); ++k)
            if (const quint32 id = ids->GetID(k); !existing.contains(id) && !useless.contains(id))
                useless.append(id);
        for (const quint32 id : useless) {
            // An ID can be entered more than once, so deletion repeats until DeleteID finds no
            // more. With scenes 1 and 2 and an object holding 1, 3, 3, useless is just 3; two
            // deletions succeed, the next fails, and then the object's position for scene 3 goes
            // too.
            while (ids->DeleteID(id)) {
            }
            if (TKClass_SectionObjectScenePositions* positions = object->ScenePositions())
                positions->DeletePosition(id);
        }
    }
}

bool TKClass_Section::FindSectionSceneName(qint16 Layer, qint32 SceneID, QString& Name) const
{
    // Emptied before any test, so Name is empty whenever the answer is false.
    Name.clear();
    const TKClass_SectionObjects* objects = SectionObjects();
    const TKClass_SectionScenes* scenes = Scenes();
    // The range is checked before the ID is narrowed to quint8; otherwise 257 would find scene 1.
    if (!objects || !scenes || !objects->FindSectionObjectByLayer(Layer) || SceneID < 1 || SceneID > 255)
        return false;
    const TKClass_SectionScene* scene = scenes->FindSceneByID(quint8(SceneID));
    if (!scene)
        return false;
    Name = scene->SceneName();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Place in the document

bool TKClass_Section::IsMasterSection() const
{
    // Only a place below the sections collection makes a sub-section, so a section that stands
    // alone without a parent also counts as master.
    return !HasAsParent(SectionsClassID);
}

bool TKClass_Section::AllowPreparePage() const
{
    if (!IsMasterSection())
        return false;
    const TKClass_Graphic* graphic = ParentGraphic();
    // The master gives up the page when the graphic has sub-sections in full use. A master outside
    // any graphic is allowed.
    return !(graphic && graphic->HasUseFullSubSections());
}

TKClass_Graphic* TKClass_Section::ParentGraphic() const
{
    return ObjectAs<TKClass_Graphic>(GetParentClass(ClassOf<TKClass_Graphic>()));
}

QList<quint32> TKClass_Section::SceneIDs() const
{
    QList<quint32> ids;
    const TK_Kolvex* scenes = SectionScenes();
    if (!scenes)
        return ids;
    // The IDs are read as property values, which works for any item class that has ScenePropID.
    // Items without a valid value are left out.
    for (qsizetype i = 0; i < scenes->Count(); ++i) {
        const TK_Kolvex* scene = scenes->CollectionItemClass(i);
        const QVariant id = scene ? scene->GetPropertyValueVariant(ScenePropID) : QVariant();
        if (id.isValid())
            ids.append(id.toUInt());
    }
    return ids;
}

// ---------------------------------------------------------------------------------------------
// Adding objects

TKClass_SectionObject* TKClass_Section::AddQueryResult(const TKClass_KQQuery& Query, const TKClass_KQResultObject& Hit)
{
    TKClass_SectionObjects* objects = SectionObjects();
    if (!objects)
        return nullptr;
    const QString projectID = Hit.GetPRJID();
    const qint16 locationID = qint16(Hit.GetLocationID());
    // A location already in the section is not added again. Null therefore means either already
    // present or not enough data, and is not by itself an error.
    if (objects->ReturnBrg(projectID, locationID))
        return nullptr;
    const TPJO_LOCRegInfo* info = Query.ReadLOCREGInfo(Hit, lrlLOC, tuc_metric);
    const TKClass_KQResult* result = Query.GetQueryResult();
    const TKClass_ProjectList* projects = result ? result->GetProjects() : nullptr;
    const TKClass_ProjectParams* project = projects ? projects->FindProjectParams(projectID) : nullptr;
    // Both are needed: the info supplies the coordinates and names, the project its entry in the
    // section's own list.
    if (!info || !project)
        return nullptr;
    return AddSectionObject(*project, locationID, Hit.VisName(), *info);
}

TKClass_SectionObject* TKClass_Section::AddSectionObject(const TKClass_ProjectParams& Project, qint16 LocationID,
                                                         const QString& AlternativeName, const TPJO_LOCRegInfo& Info)
{
    TKClass_SectionObjects* objects = SectionObjects();
    // An object without coordinates could not be put on the line, so nothing is added, not even
    // its project.
    if (!objects || !Info.HasCoordinates)
        return nullptr;
    // The section keeps its own copy of each project, entered once per project ID, from which
    // GetGenDataFieldNames later collects the field names.
    if (TKClass_ProjectList* projects = ProjectList(); projects && !projects->FindProjectParams(Project.PrjID()))
        projects->AddClassCopyToCollection(&Project);
    auto* object = ObjectAs<TKClass_SectionObject>(objects->AddClassToCollection(ClassOf<TKClass_SectionObject>()));
    object->SetProjectID(Project.PrjID());
    object->SetLocationID(LocationID);
    // Goes through the shared setter so that the calculated coordinates are filled together with
    // the stored ones.
    SetSectionObjectParams(*object, Info.XCOORD, Info.YCOORD, Info.ZCOORDB, Info.ZCOORDE);
    object->SetShortName(Info.ShortName);
    // A name handed in by the caller takes precedence over the long name of the location.
    object->SetLongName(AlternativeName.isEmpty() ? Info.LongName : AlternativeName);
    // A new object starts out in every scene the section has at this moment.
    if (TKClass_IDList* ids = object->SceneIDs())
        for (const quint32 id : SceneIDs())
            ids->AddID(id);
    return object;
}

bool TKClass_Section::SetSectionObjectParams(TKClass_SectionObject& Object, double X, double Y,
                                             double StartElevation, double EndDepth) const
{
    // Compared before the setters overwrite the old values. Only X and Y count: a changed
    // elevation or depth is stored but not reported, as it does not move the object in plan.
    const bool changed = X != Object.XCoord() || Y != Object.YCoord();
    Object.SetXCoord(X);
    Object.SetYCoord(Y);
    Object.SetZCoordB(StartElevation);
    Object.SetZCoordE(EndDepth);
    const TKClass_SectionParams* params = SectionParams();
    const double meridian = params ? params->Meridian() : 0.0;
    // A meridian of 0 means no conversion, and the calculated coordinates equal the stored ones.
    // Otherwise only the calculated pair is converted; XCoord and YCoord keep the original values.
    if (meridian != 0.0) {
        const TGKCoordinates plan = GK_ChangeZone(X, Y, meridian);
        Object.SetXCalcCoord(plan.Easting);
        Object.SetYCalcCoord(plan.Northing);
    } else {
        Object.SetXCalcCoord(X);
        Object.SetYCalcCoord(Y);
    }
    return changed;
}

void TKClass_Section::TransGauss()
{
    TKClass_SectionObjects* objects = SectionObjects();
    if (!objects)
        return;
    for (qsizetype i = 0; i < objects->Count(); ++i)
        if (TKClass_SectionObject* object = objects->Object(i))
            SetSectionObjectParams(*object, object->XCoord(), object->YCoord(), object->ZCoordB(), object->ZCoordE());
}

// ---------------------------------------------------------------------------------------------
// The line of section

void TKClass_Section::ClearSchnittLine()
{
    // Vertices and placements go together: without a line neither a direct nor a projected object
    // has a position on it.
    if (TKClass_SectionPoints* points = SectionPoints())
        points->Clear();
    if (TKClass_SectionObjects* objects = SectionObjects())
        for (qsizetype i = 0; i < objects->Count(); ++i)
            if (TKClass_SectionObject* object = objects->Object(i))
                object->SetPositionType(spt_none);
}

void TKClass_Section::LoadSLine(const TK_Kolvex& GraphicObjects)
{
    // The old line is dropped before the new one is examined, so an empty collection or a first
    // object that is no polyline leaves the section without a line.
    ClearSchnittLine();
    TKClass_SectionPoints* points = SectionPoints();
    TKClass_SectionObjects* objects = SectionObjects();
    if (!points || !objects || GraphicObjects.Count() == 0)
        return;
    // Only the first graphic object is read; further ones are ignored.
    const auto* polyline = ObjectAs<TKClass_DrawPolyLine>(GraphicObjects.CollectionItemClass(0));
    const TKClass_PolyPoints* polyPoints = polyline ? polyline->PolyPoints() : nullptr;
    if (!polyPoints)
        return;
    for (qsizetype i = 0; i < polyPoints->Count(); ++i) {
        const auto* point = ObjectAs<TKClass_PolyPoint>(polyPoints->CollectionItemClass(i));
        if (!point)
            continue;
        // A vertex on an object is tied to it by location and project, and the object becomes a
        // direct one. Note the argument order of AddPoint in both branches: RY comes before RX.
        if (TKClass_SectionObject* object = objects->FirstOnPnt(point->RX(), point->RY())) {
            object->SetPositionType(spt_direct);
            points->AddPoint(0, 0, object->LocationID(), object->ProjectID(), point->RY(), point->RX());
        } else {
            // Location -1 marks a free vertex, the value GetKnotenKoord tests for.
            points->AddPoint(0, 0, -1, QString(), point->RY(), point->RX());
        }
    }
}

void TKClass_Section::GetKnotenKoord(const TKClass_SectionPoint& Vertex, double& X, double& Y) const
{
    // The vertex's own coordinates are set first and remain the answer for a free vertex, and also
    // for a tied one whose object is no longer in the section.
    X = Vertex.XCoord();
    Y = Vertex.YCoord();
    if (Vertex.LocationID() == -1)
        return;
    const TKClass_SectionObjects* objects = SectionObjects();
    if (const TKClass_SectionObject* object = objects ? objects->ReturnBrg(Vertex.ProjectID(), Vertex.LocationID())
                                                      : nullptr) {
        // A tied vertex follows its object's calculated coordinates and so moves along when the
        // meridian changes.
        X = object->XCalcCoord();
        Y = object->YCalcCoord();
    }
}

void TKClass_Section::CalcLenDistanz()
{
    using namespace TK_Section_impl;
    // Reset before the early return, so a section without a line has length 0.
    SchnittLen = 0.0;
    TKClass_SectionPoints* points = SectionPoints();
    if (!points || points->Count() == 0)
        return;
    if (TKClass_SectionPoint* first = points->Point(0))
        first->Distanz = 0.0;
    const TKClass_SectionParams* params = SectionParams();
    const double factor = params ? params->CoordFactor() : 1.0;
    for (qsizetype i = 1; i < points->Count(); ++i) {
        TKClass_SectionPoint* previous = points->Point(i - 1);
        TKClass_SectionPoint* point = points->Point(i);
        if (!previous || !point)
            continue;
        double x1 = 0;
        double y1 = 0;
        double x2 = 0;
        double y2 = 0;
        GetKnotenKoord(*previous, x1, y1);
        GetKnotenKoord(*point, x2, y2);
        // Distanz is the plain distance from the previous vertex, while SchnittLen includes the
        // coordinate factor. For (0, 0), (3, 4), (3, 10) and a factor of 100 the vertices hold 0,
        // 5 and 6 and SchnittLen is 1100. Whoever sums Distanz must apply the factor separately.
        point->Distanz = Distance(x1, y1, x2, y2);
        SchnittLen += factor * point->Distanz;
    }
}

bool TKClass_Section::CheckBrgVertical(TKClass_SectionObject& Object) const
{
    using namespace TK_Section_impl;
    const TKClass_SectionPoints* points = SectionPoints();
    // One vertex makes no segment to project on.
    if (!points || points->Count() < 2)
        return false;
    const double x = Object.XCalcCoord();
    const double y = Object.YCalcCoord();
    double best = kNoFootDistance;
    qint32 bestSegment = -1;
    double bestX = 0;
    double bestY = 0;
    for (qsizetype i = 0; i + 1 < points->Count(); ++i) {
        const TKClass_SectionPoint* a = points->Point(i);
        const TKClass_SectionPoint* b = points->Point(i + 1);
        if (!a || !b)
            continue;
        double footX = 0;
        double footY = 0;
        // A segment without a foot inside its bounds is out of the running, so a point beyond the
        // ends of the line or outside a corner may find none at all.
        if (!PerpendicularFoot(a->XCoord(), a->YCoord(), b->XCoord(), b->YCoord(), x, y, footX, footY))
            continue;
        const double distance = Distance(x, y, footX, footY);
        // The strict comparison lets the earlier segment win a tie. With the line (0, 0), (10, 0),
        // (10, 10) and the object at (8, 3), the feet are (8, 0) at distance 3 and (10, 3) at
        // distance 2, so segment 1 is chosen.
        if (distance < best) {
            best = distance;
            bestSegment = qint32(i);
            bestX = footX;
            bestY = footY;
        }
    }
    // The object is written only on success; a failed search leaves its old foot and segment in
    // place.
    if (bestSegment < 0)
        return false;
    Object.SetXICoord(bestX);
    Object.SetYICoord(bestY);
    // The index of the segment's first vertex, counted from 0, as CalcAbstand expects it.
    Object.SetLineSection(qint16(bestSegment));
    return true;
}

bool TKClass_Section::RecalcPrjBrg()
{
    TKClass_SectionObjects* objects = SectionObjects();
    if (!objects)
        return false;
    bool changed = false;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TKClass_SectionObject* object = objects->Object(i);
        // Only projected objects are tested. For those that still have a foot, the test itself
        // stores the new foot and segment. The result tells only whether an object lost its place,
        // not whether a foot moved.
        if (object && object->PositionType() == spt_projection && !CheckBrgVertical(*object)) {
            object->SetPositionType(spt_none);
            changed = true;
        }
    }
    return changed;
}

// Distance along the line, without the coordinate factor. It relies on the Distanz values, so
// CalcLenDistanz must have run since the line last changed.
double TKClass_Section::CalcAbstand(quint8 PositionType, qint16 LineSection, qint16 LocationID,
                                    const QString& ProjectID, double FootX, double FootY) const
{
    using namespace TK_Section_impl;
    const TKClass_SectionPoints* points = SectionPoints();
    if (!points)
        return 0.0;
    double sum = 0.0;
    if (PositionType == spt_direct) {
        for (qsizetype i = 0; i < points->Count(); ++i) {
            const TKClass_SectionPoint* point = points->Point(i);
            if (!point)
                continue;
            sum += point->Distanz;
            // The matching vertex's own Distanz is already in the sum, which makes it the distance
            // from the start to that vertex. If no vertex matches, the loop runs out and the full
            // length is returned.
            if (point->LocationID() == LocationID && point->ProjectID() == ProjectID)
                break;
        }
        return sum;
    }
    // A segment index left over from a longer line is held to the last vertex. For segment 1 and
    // the foot (10, 3) of the line (0, 0), (10, 0), (10, 10), the loop adds 10 and the rest from
    // vertex 1 adds 3, giving 13.
    const qsizetype segment = qMin<qsizetype>(LineSection, points->Count() - 1);
    for (qsizetype i = 1; i <= segment; ++i)
        if (const TKClass_SectionPoint* point = points->Point(i))
            sum += point->Distanz;
    if (const TKClass_SectionPoint* start = segment >= 0 ? points->Point(segment) : nullptr) {
        double x = 0;
        double y = 0;
        GetKnotenKoord(*start, x, y);
        sum += Distance(x, y, FootX, FootY);
    }
    return sum;
}

double TKClass_Section::CalcAbstand(const TKClass_SectionObject& Object) const
{
    return CalcAbstand(Object.PositionType(), Object.LineSection(), Object.LocationID(), Object.ProjectID(),
                       Object.XICoord(), Object.YICoord());
}

qint32 TKClass_Section::PaperLength(double WorldLength) const
{
    const TKClass_SectionParams* params = SectionParams();
    const double scale = params ? params->HorizontalScale() : 0.0;
    // No parameters or no scale gives length 0 and avoids the division.
    if (scale == 0.0)
        return 0;
    // At scale 100 the divisor is 0.01, so a length of 25.5 becomes 2550 paper units; at scale
    // 1000 it becomes 255. An infinite or undefined length is turned into 0, since it has no
    // integer value.
    const double length = WorldLength / (scale / 10000.0);
    return std::isfinite(length) ? qint32(RoundHalfEven(length)) : 0;
}

qint32 TKClass_Section::CalculatePaperX(double X, double Y, bool& Ok)
{
    Ok = false;
    const TKClass_Graphic* graphic = ParentGraphic();
    if (!graphic)
        return 0;
    // Brings the Distanz values up to date before CalcAbstand adds them up.
    CalcLenDistanz();
    // A free-standing object that never enters the section's collection; it only lends the point
    // the fields that CheckBrgVertical and CalcAbstand work with.
    const TKOwned<TKClass_SectionObject> probe = TK_Kolvex::CreateRoot<TKClass_SectionObject>();
    probe->SetXCalcCoord(X);
    probe->SetYCalcCoord(Y);
    if (!CheckBrgVertical(*probe))
        return 0;
    // CheckBrgVertical does not set the type, and CalcAbstand needs it to measure to the foot and
    // not to search for a vertex.
    probe->SetPositionType(spt_projection);
    const TKClass_GraphicPage* page = graphic->GetGraphicPage();
    const TKClass_ProjectionParams* projection = page ? page->ProjectionParams() : nullptr;
    const TKClass_SectionParams* params = SectionParams();
    const double factor = params ? params->CoordFactor() : 1.0;
    // Set only now, because the 0 of the early returns could also be a real paper position.
    Ok = true;
    return (projection ? projection->PaperPosX() : 0) + PaperLength(factor * CalcAbstand(*probe));
}

void TKClass_Section::CalcHorizontalOrder()
{
    // Runs before the test for objects, so SchnittLen is refreshed even in a section that has
    // none.
    CalcLenDistanz();
    TKClass_SectionObjects* objects = SectionObjects();
    if (!objects)
        return;
    const TKClass_SectionParams* params = SectionParams();
    const double factor = params ? params->CoordFactor() : 1.0;
    for (qsizetype i = 0; i < objects->Count(); ++i)
        if (TKClass_SectionObject* object = objects->Object(i))
            object->Abstand = object->IsPlaced() ? factor * CalcAbstand(*object) : -1.0;
    // The loop below depends on this order: unplaced objects first, then the placed ones from left
    // to right. Distances 7, -1 and 3 become -1, 3, 7 and receive none, left and right.
    objects->SortByAbstand();
    bool first = true;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TKClass_SectionObject* object = objects->Object(i);
        if (!object)
            continue;
        if (!object->IsPlaced()) {
            object->ObjectHorPosition = sohp_none;
        } else if (first) {
            object->ObjectHorPosition = sohp_left;
            first = false;
        } else if (i == objects->Count() - 1) {
            object->ObjectHorPosition = sohp_right;
        } else {
            object->ObjectHorPosition = sohp_middle;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Services

void TKClass_Section::GetGenDataFieldNames(TStringList& List) const
{
    if (const TKClass_ProjectList* projects = ProjectList())
        projects->GetGenDataFieldNames(List, eflf_shortDollar);
    else
        List.Clear();
}

// Checks whether the page's projection fits the drawn section. 0 means it does; otherwise the
// number names the first test that failed, with 1 for a missing graphic, frame or projection. The
// tests build on each other, so their order matters.
qint32 TKClass_Section::SectionProjectionOK()
{
    TKClass_Graphic* graphic = ParentGraphic();
    if (!graphic)
        return 1;
    TKL_OTypeSet kinds;
    kinds.set(KLOT_SObjectFrame);
    // The leftmost object frame is the reference by which position and elevation are measured.
    auto* frame = ObjectAs<TKClass_SObjectFrame>(graphic->GetMinLeftGroup(kinds, false));
    if (!frame)
        return 1;
    qint32 groundLevel = 0;
    double elevation = 0.0;
    if (!frame->GetNNGOK(groundLevel, elevation))
        return 2;
    TKClass_GraphicElementar* log = frame->FIND_ElementByIdent(KLOT_EDinCol, QString());
    if (!log)
        return 3;
    TKClass_GraphicPage* page = graphic->GetGraphicPage();
    const TKClass_ProjectionParams* projection = page ? page->ProjectionParams() : nullptr;
    if (!projection)
        return 1;
    // The element's position is then read from the page's ObjPosPoint, so nothing else may set
    // that point in between.
    log->SetPosPoint(1, 0, 0, 0);
    const qint32 pointX = page->ObjPosPoint.ObjPointX1;
    const qint32 pointY = page->ObjPosPoint.ObjPointY1;
    const TKClass_SObjectFrameParams* frameParams = frame->FrameParams();
    const TKClass_ProjectParams* project = frameParams ? frameParams->ProjectParams() : nullptr;
    const TKClass_SectionObjects* objects = SectionObjects();
    // The frame's project and location lead back to the section object it was drawn for; without
    // one there is no distance to compare.
    const TKClass_SectionObject* object =
        objects && project ? objects->ReturnBrg(project->PrjID(), frameParams->LocationID()) : nullptr;
    if (!object)
        return 4;
    CalcLenDistanz();
    const TKClass_SectionParams* params = SectionParams();
    // The object's distance, turned into paper units as in CalculatePaperX, must meet the drawn
    // position exactly.
    if (projection->PaperPosX() + PaperLength(params->CoordFactor() * CalcAbstand(*object)) != pointX)
        return 5;
    if (projection->WorldPosX() != 0.0)
        return 6;
    const double scaleY = projection->ScaleY();
    // Compares the drop from the top of the projection to the elevation, in hundredths, with the
    // same drop measured on paper. With WorldPosY 5000, elevation 48.5 and scaleY 1, the first is
    // 150; a point 150 below PaperPosY makes e = 0.
    const qint64 e = RoundHalfEven(projection->WorldPosY() - elevation * 100.0)
                     - RoundHalfEven((pointY - projection->PaperPosY()) * scaleY);
    // One paper unit covers more world height at a coarser scale, so the allowance grows with it:
    // 1 at scaleY 1, 100 at scaleY 100 and 1000 just above that.
    const qint64 tolerance = scaleY > 100 ? 1000 : scaleY > 10 ? 100 : scaleY > 1 ? 10 : 1;
    if (std::abs(e) > tolerance)
        return 7;
    const TKClass_ScaleParams* scale = params->GetScaleParams();
    // The parameters hold the scale as 100 times the projection's value, and the comparison is
    // exact. The vertical axis must also point up.
    if ((scale ? scale->Scale() : 0.0) != scaleY * 100.0 || projection->YDirectionDown())
        return 8;
    // The same test for the horizontal scale, with the axis running to the right.
    if (projection->ScaleX() * 100.0 != params->HorizontalScale() || !projection->XDirectionRight())
        return 9;
    return 0;
}
