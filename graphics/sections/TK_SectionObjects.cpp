// STORED FORMAT: section objects and the line of section. A change needs a round-trip test.
#include "graphics/sections/TK_SectionObjects.h"

#include "core/legacy/KL3_Sections.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_KolvexCollection.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/primitives/TK_PolyPoints.h"

#include <algorithm>

namespace TK_SectionObjects_impl {
namespace {

// Holds the objects of a cross section and the points of its line of section, with stored
// properties beside run-time positions. Each object carries the IDs of the scenes that show it and
// an offset per scene; the collection keeps both in step when scenes are removed. Lookups walk the
// collection in order and return the first match or null. SortByAbstand sets that order, on which
// FindPreviousObjectInSection and GetObjectsStartEnd depend. Both collections offer extents of
// their coordinates, which can be combined.
constexpr quint16 kMsgObjects = 1408;
constexpr quint16 kMsgLineOfSection = 2776;
constexpr qint32 kHelpObjects = 7396;
constexpr qint32 kHelpLine = 7398;
// The bounds start inverted, so the first coordinate compared replaces both the minimum and the
// maximum.
constexpr double kEmptyMin = 1e27;
constexpr double kEmptyMax = -1e27;
constexpr double kSingleValueWidening = 50.0;
// FirstOnPnt: the distance within which a point hits an object, bounds excluded.
constexpr double kOnPointTolerance = 0.009;

} // namespace
} // namespace TK_SectionObjects_impl

// ---------------------------------------------------------------------------------------------
// TKClass_SectionObjectScenePosition

void TKClass_SectionObjectScenePosition::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyWord32>(), PropSceneID);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropOffsetX);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropOffsetY);
}

// ---------------------------------------------------------------------------------------------
// TKClass_SectionObjectScenePositions

void TKClass_SectionObjectScenePositions::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_SectionObjectScenePosition>());
}

TKClass_SectionObjectScenePosition* TKClass_SectionObjectScenePositions::Position(qsizetype Index) const
{
    return ObjectAs<TKClass_SectionObjectScenePosition>(CollectionItemClass(Index));
}

// Linear search; null means that no offset was recorded for the scene.
TKClass_SectionObjectScenePosition* TKClass_SectionObjectScenePositions::FindPosition(quint32 SceneID) const
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TKClass_SectionObjectScenePosition* position = Position(i); position && position->SceneID() == SceneID)
            return position;
    return nullptr;
}

// Looks up before adding, which keeps one entry per scene. A new entry starts at offset 0, 0, so
// creating it does not move the object.
TKClass_SectionObjectScenePosition* TKClass_SectionObjectScenePositions::PositionNeed(quint32 SceneID)
{
    if (TKClass_SectionObjectScenePosition* position = FindPosition(SceneID))
        return position;
    auto* position = ObjectAs<TKClass_SectionObjectScenePosition>(
        AddClassToCollection(ClassOf<TKClass_SectionObjectScenePosition>()));
    position->SetSceneID(SceneID);
    position->SetOffsetX(0);
    position->SetOffsetY(0);
    return position;
}

// Reads without creating: a scene with no entry gives 0, 0, the same as a fresh entry from
// PositionNeed.
QPoint TKClass_SectionObjectScenePositions::GetPosition(quint32 SceneID) const
{
    const TKClass_SectionObjectScenePosition* position = FindPosition(SceneID);
    return position ? QPoint(position->OffsetX(), position->OffsetY()) : QPoint(0, 0);
}

// An unknown scene is ignored, so callers need not check first.
void TKClass_SectionObjectScenePositions::DeletePosition(quint32 SceneID)
{
    if (TKClass_SectionObjectScenePosition* position = FindPosition(SceneID))
        FreeCollectionItem(position);
}

void TKClass_SectionObjectScenePositions::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = ClassOf<TKClass_SectionObjectScenePosition>();
}

// ---------------------------------------------------------------------------------------------
// TKClass_SectionObject

void TKClass_SectionObject::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropProjectID);
    InitProperty(ClassOf<TK_PropertyInt16>(), PropLocationID);
    InitProperty(ClassOf<TK_PropertyString>(), PropShortName);
    InitProperty(ClassOf<TK_PropertyString>(), PropLongName);
    // These eight reals share one loop and get no explicit default, unlike the line section and
    // position type below.
    for (const quint8 ident : {PropXCoord, PropYCoord, PropZCoordB, PropZCoordE, PropXCalcCoord, PropYCalcCoord,
                               PropXICoord, PropYICoord})
        InitProperty(ClassOf<TK_PropertyReal>(), ident);
    // -1 marks an object that belongs to no part of the line yet, since 0 could be a real index.
    if (InitProperty(ClassOf<TK_PropertyInt16>(), PropLineSection))
        SetLineSection(-1);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropPositionType))
        SetPositionType(spt_none);
    InitKolvexClass(ClassOf<TKClass_IDList>(), ObjSceneIDs);
    InitProperty(ClassOf<TK_PropertyInt16>(), PropGraphicLayerID);
    InitKolvexClass(ClassOf<TKClass_SectionObjectScenePositions>(), ObjScenePositions);
}

// None of these fields is stored, so they must be filled again after loading. Abstand starts at
// -1, which sorts such an object ahead of those with a distance of 0 or more.
void TKClass_SectionObject::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    MapPapX = MapPapY = MapVIX = MapVIY = 0;
    Abstand = -1.0;
    NNHoehe = BegT = 0.0;
    PapX = PapY = 0;
    MaxYWide = 0.0;
    PapYWide = 0;
    ObjectHorPosition = sohp_none;
    ObjectFrame = nullptr;
}

// The pointer is only dropped, not deleted: the object does not own its frame.
void TKClass_SectionObject::FreeRuntimeFields()
{
    ObjectFrame = nullptr;
    TK_Kolvex::FreeRuntimeFields();
}

// A stored byte above spt_projection reads as spt_none, so an unknown value is never cast to the
// enumeration.
TSectionPositionType TKClass_SectionObject::PositionType() const
{
    const quint8 value = GetPVByte(PropPositionType);
    return value <= spt_projection ? TSectionPositionType(value) : spt_none;
}

TKClass_IDList* TKClass_SectionObject::SceneIDs() const
{
    return GetObjectAs<TKClass_IDList>(ObjSceneIDs);
}

TKClass_SectionObjectScenePositions* TKClass_SectionObject::ScenePositions() const
{
    return GetObjectAs<TKClass_SectionObjectScenePositions>(ObjScenePositions);
}

// True needs a placed object, a frame and a first object in that frame. HasK1BORLOG relies on this
// check before it follows ObjectFrame.
bool TKClass_SectionObject::CanUsedForConstruction() const
{
    return IsPlaced() && ObjectFrame && ObjectFrame->GetFirstFrameObject();
}

// Copies a record of the older layout field by field: the corrected coordinates become the
// calculated ones, and the VI pair becomes XI and YI. The graphic layer and the scene offsets are
// not touched.
void TKClass_SectionObject::CONV3TO5(const TKLO_PSBrg& Old)
{
    SetProjectID(Old.PrjID);
    SetLocationID(Old.LocID);
    SetShortName(Old.ShortName);
    SetLongName(Old.LongName);
    SetXCoord(Old.XCoord);
    SetYCoord(Old.YCoord);
    SetZCoordB(Old.ZBeg);
    SetZCoordE(Old.ZEnd);
    SetXCalcCoord(Old.XCoordKorr);
    SetYCalcCoord(Old.YCoordKorr);
    SetXICoord(Old.VIXCoord);
    SetYICoord(Old.VIYCoord);
    SetLineSection(Old.Abschnitt);
    // The old number is mapped case by case, not cast: 1 gives spt_direct, 2 gives spt_projection,
    // and a value such as 0 or 3 gives spt_none.
    switch (Old.PosArt) {
    case 1:
        SetPositionType(spt_direct);
        break;
    case 2:
        SetPositionType(spt_projection);
        break;
    default:
        SetPositionType(spt_none);
        break;
    }
    if (TKClass_IDList* ids = SceneIDs()) {
        // Cleared first, so converting into an object that already has scenes does not mix old and
        // new IDs.
        ids->Clear();
        for (const int scene : Old.SceneIds())
            ids->AddID(quint32(scene));
    }
}

QString TKClass_SectionObject::UserClassName() const
{
    return LongName();
}

// The same key that SortByAbstand uses, so both ways of sorting agree.
QVariant TKClass_SectionObject::GetSortValue() const
{
    return Abstand;
}

// ---------------------------------------------------------------------------------------------
// TKClass_SectionObjects

void TKClass_SectionObjects::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_SectionObject>());
}

void TKClass_SectionObjects::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    LoadedUsedObjectCount = 0;
}

void TKClass_SectionObjects::InitHelpClassID()
{
    FHelpClassID = TK_SectionObjects_impl::kHelpObjects;
}

// Replaces the 0 from InitRuntimeFields with the number of placed objects present after loading.
// FinishSection sets it again when the construction is finished.
void TKClass_SectionObjects::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    LoadedUsedObjectCount = SchnittBrgC();
}

TKClass_SectionObject* TKClass_SectionObjects::Object(qsizetype Index) const
{
    return ObjectAs<TKClass_SectionObject>(CollectionItemClass(Index));
}

// Takes the extent of the calculated coordinates over all objects, placed or not. An empty
// collection returns false and leaves the inverted start bounds in the arguments. Note the
// parameter order: both H bounds stand between MinR and MaxR.
bool TKClass_SectionObjects::CalcMinMax(double& MinR, double& MinH, double& MaxH, double& MaxR) const
{
    using namespace TK_SectionObjects_impl;
    MinR = MinH = kEmptyMin;
    MaxR = MaxH = kEmptyMax;
    if (Count() == 0)
        return false;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_SectionObject* object = Object(i);
        if (!object)
            continue;
        MinR = qMin(MinR, object->XCalcCoord());
        MaxR = qMax(MaxR, object->XCalcCoord());
        MinH = qMin(MinH, object->YCalcCoord());
        MaxH = qMax(MaxH, object->YCalcCoord());
    }
    // Equal bounds would give an extent of zero width, so they are widened by 50 on both sides: a
    // single object at x 120 gives 70 to 170. The height below is treated separately in the same
    // way.
    if (MinR == MaxR) {
        MinR -= kSingleValueWidening;
        MaxR += kSingleValueWidening;
    }
    if (MinH == MaxH) {
        MinH -= kSingleValueWidening;
        MaxH += kSingleValueWidening;
    }
    return true;
}

// Tests a square around the map position, with the lower edge included and the upper excluded: for
// position 100 and W 5, 95 to 104 hit and 105 does not. W 0 hits nothing. Where squares overlap,
// the first object in the collection wins.
TKClass_SectionObject* TKClass_SectionObjects::FirstInRect(const QPoint& MousePoint, qint32 W) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_SectionObject* object = Object(i);
        if (!object)
            continue;
        if (MousePoint.x() >= object->MapPapX - W && MousePoint.x() < object->MapPapX + W
            && MousePoint.y() >= object->MapPapY - W && MousePoint.y() < object->MapPapY + W)
            return object;
    }
    return nullptr;
}

// Both IDs must match, because a location ID alone does not tell objects of different projects
// apart. The integer is compared first and spares most string comparisons.
TKClass_SectionObject* TKClass_SectionObjects::ReturnBrg(const QString& ProjectID, qint16 LocationID) const
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TKClass_SectionObject* object = Object(i);
            object && object->LocationID() == LocationID && object->ProjectID() == ProjectID)
            return object;
    return nullptr;
}

// Compares each axis by itself, so the hit area is a square and not a circle. An object at x 10 is
// hit from 10.008 but not from 10.01.
TKClass_SectionObject* TKClass_SectionObjects::FirstOnPnt(double X, double Y) const
{
    using namespace TK_SectionObjects_impl;
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_SectionObject* object = Object(i);
        if (!object)
            continue;
        const double x = object->XCalcCoord();
        const double y = object->YCalcCoord();
        if (X > x - kOnPointTolerance && X < x + kOnPointTolerance && Y > y - kOnPointTolerance
            && Y < y + kOnPointTolerance)
            return object;
    }
    return nullptr;
}

// Counts the placed objects. MustShowFinishSectionDialog needs at least one, and
// LoadedUsedObjectCount records this number.
qint32 TKClass_SectionObjects::SchnittBrgC() const
{
    qint32 placed = 0;
    for (qsizetype i = 0; i < Count(); ++i)
        if (const TKClass_SectionObject* object = Object(i); object && object->IsPlaced())
            ++placed;
    return placed;
}

// Clears IDs and offsets together, so no offset outlives the scene it belongs to.
void TKClass_SectionObjects::ResetSceneIDs()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_SectionObject* object = Object(i);
        if (!object)
            continue;
        if (TKClass_IDList* ids = object->SceneIDs())
            ids->Clear();
        if (TKClass_SectionObjectScenePositions* positions = object->ScenePositions())
            positions->Clear();
    }
}

// Enters the scene in every object that has an ID list, placed or not. An ID already present is
// not doubled. No offset is created here; GetPosition reads 0, 0 until PositionNeed adds one.
void TKClass_SectionObjects::AddSceneID(quint32 ID)
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TKClass_SectionObject* object = Object(i); object && object->SceneIDs())
            object->SceneIDs()->AddNotExistingID(ID);
}

void TKClass_SectionObjects::DeleteSceneID(quint32 ID)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_SectionObject* object = Object(i);
        if (!object)
            continue;
        if (TKClass_IDList* ids = object->SceneIDs())
            ids->DeleteID(ID);
        // The offset goes with the ID; otherwise a later scene that got the same ID would take it
        // over.
        if (TKClass_SectionObjectScenePositions* positions = object->ScenePositions())
            positions->DeletePosition(ID);
    }
}

// Looks at the first object of each frame only and ignores the case of the descriptor. A hit makes
// RequiresObjectLink demand the database link.
bool TKClass_SectionObjects::HasK1BORLOG() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_SectionObject* object = Object(i);
        if (!object || !object->CanUsedForConstruction())
            continue;
        const TKClass_LoadedKolvexObject* loaded = object->ObjectFrame->GetFirstFrameObject();
        if (loaded && loaded->ObjectDescriptor().compare(QLatin1String("K1BORLOG"), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// RefreshSectionObjects asks this before it recalculates projections. Projected objects without a
// loaded frame do not count.
bool TKClass_SectionObjects::HasProjectedObjects() const
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (const TKClass_SectionObject* object = Object(i);
            object && object->CanUsedForConstruction() && object->PositionType() == spt_projection)
            return true;
    return false;
}

// Unplaced objects are passed over even if their layer number matches.
TKClass_SectionObject* TKClass_SectionObjects::FindSectionObjectByLayer(qint16 LayerNumber) const
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TKClass_SectionObject* object = Object(i);
            object && object->IsPlaced() && object->GraphicLayerID() == LayerNumber)
            return object;
    return nullptr;
}

TKClass_SectionObject* TKClass_SectionObjects::FindPreviousObjectInSection(qsizetype Index) const
{
    // The index is clamped to the count, so with 3 objects an index of 3 or 10 starts at the last
    // one, item 2. An index of 0 starts at -1 and gives null.
    for (qsizetype i = qMin(Index, Count()) - 1; i >= 0; --i)
        if (TKClass_SectionObject* object = Object(i); object && object->IsPlaced())
            return object;
    return nullptr;
}

// Start is the first placed object and End the last in collection order, not the smallest and
// largest PapX, so the collection should be sorted before. One placed object gives equal values;
// none gives 0 and 0.
void TKClass_SectionObjects::GetObjectsStartEnd(qint32& Start, qint32& End) const
{
    Start = End = 0;
    bool first = true;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_SectionObject* object = Object(i);
        if (!object || !object->IsPlaced())
            continue;
        // A flag is needed because 0 is a valid PapX and cannot mark an unset Start.
        if (first)
            Start = object->PapX;
        first = false;
        End = object->PapX;
    }
}

// Works on the item list directly. The sort is stable, so objects with equal distances keep their
// order. Abstand must be a real number, as NaN breaks the ordering the sort requires.
void TKClass_SectionObjects::SortByAbstand()
{
    const auto abstand = [](const TK_Object* item) {
        const auto* object = ObjectAs<TKClass_SectionObject>(const_cast<TK_Object*>(item));
        // Items of another class get -1, like objects without a computed distance, and so go to
        // the front.
        return object ? object->Abstand : -1.0;
    };
    std::stable_sort(FItems.begin(), FItems.end(),
                     [&](const TK_Object* a, const TK_Object* b) { return abstand(a) < abstand(b); });
    // The sort IDs must follow the new order, since the list was rearranged without the
    // collection's own methods.
    SetSortIDsByOrder();
}

QString TKClass_SectionObjects::UserClassName() const
{
    return MessageText(TK_SectionObjects_impl::kMsgObjects);
}

void TKClass_SectionObjects::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = ClassOf<TKClass_SectionObject>();
}

void TKClass_SectionObjects::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}

// Deliberately empty: the tree view gets no nodes for the single objects from here.
void TKClass_SectionObjects::TreeViewUI_CreateChildNodes() {}

// ---------------------------------------------------------------------------------------------
// TKClass_SectionPoint

void TKClass_SectionPoint::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyReal>(), PropXCoord);
    InitProperty(ClassOf<TK_PropertyReal>(), PropYCoord);
    InitProperty(ClassOf<TK_PropertyString>(), PropProjectID);
    // -1 stands for a point that is not tied to a location.
    if (InitProperty(ClassOf<TK_PropertyInt16>(), PropLocationID))
        SetLocationID(-1);
}

void TKClass_SectionPoint::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    PapX = PapY = 0;
    Distanz = 0.0;
}

// ---------------------------------------------------------------------------------------------
// TKClass_SectionPoints

void TKClass_SectionPoints::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_SectionPoint>());
}

void TKClass_SectionPoints::InitHelpClassID()
{
    FHelpClassID = TK_SectionObjects_impl::kHelpLine;
}

TKClass_SectionPoint* TKClass_SectionPoints::Point(qsizetype Index) const
{
    return ObjectAs<TKClass_SectionPoint>(CollectionItemClass(Index));
}

// Y comes before X in the parameters, and as both are double a swap compiles unnoticed. The pixel
// position is run-time data and is not stored, unlike the coordinates and the IDs.
TKClass_SectionPoint* TKClass_SectionPoints::AddPoint(qint32 PixelX, qint32 PixelY, qint16 LocationID,
                                                     const QString& ProjectID, double Y, double X)
{
    auto* point = ObjectAs<TKClass_SectionPoint>(AddClassToCollection(ClassOf<TKClass_SectionPoint>()));
    point->SetXCoord(X);
    point->SetYCoord(Y);
    point->SetProjectID(ProjectID);
    point->SetLocationID(LocationID);
    point->PapX = PixelX;
    point->PapY = PixelY;
    point->ParentKolvex = this;
    return point;
}

// Extends the bounds it receives and does not reset them, so the caller must initialise them, for
// instance through CalcMinMax. With 100 to 200 passed in, a point at x 250 gives 100 to 250. An
// empty line leaves them unchanged.
void TKClass_SectionPoints::GetMaxLineKoord(double& MinR, double& MinH, double& MaxH, double& MaxR) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_SectionPoint* point = Point(i);
        if (!point)
            continue;
        MinR = qMin(MinR, point->XCoord());
        MaxR = qMax(MaxR, point->XCoord());
        MinH = qMin(MinH, point->YCoord());
        MaxH = qMax(MaxH, point->YCoord());
    }
}

// Copies the points in line order into a temporary polyline, which writes the file and is released
// on return. The section points themselves stay unchanged.
void TKClass_SectionPoints::SaveAsUngenerateLin(const QString& FileName) const
{
    const TKOwned<TKClass_PolyPoints> polyline = TK_Kolvex::CreateRoot<TKClass_PolyPoints>();
    for (qsizetype i = 0; i < Count(); ++i)
        if (const TKClass_SectionPoint* point = Point(i))
            polyline->AddPoint(0, 0, point->XCoord(), point->YCoord(), false);
    polyline->SaveToUngenerate(FileName, true, false);
}

// Compares exactly, without the tolerance of FirstOnPnt: a point stored at 10.0 is not found with
// 10.001. Pass coordinates as they were stored, not recalculated ones.
TKClass_SectionPoint* TKClass_SectionPoints::FindSectionPoint(double X, double Y) const
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TKClass_SectionPoint* point = Point(i); point && point->XCoord() == X && point->YCoord() == Y)
            return point;
    return nullptr;
}

QString TKClass_SectionPoints::UserClassName() const
{
    return MessageText(TK_SectionObjects_impl::kMsgLineOfSection);
}

void TKClass_SectionPoints::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = ClassOf<TKClass_SectionPoint>();
}

void TKClass_SectionPoints::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}

// Empty like its counterpart for the objects, so the points do not appear as tree nodes through
// this method.
void TKClass_SectionPoints::TreeViewUI_CreateChildNodes() {}
