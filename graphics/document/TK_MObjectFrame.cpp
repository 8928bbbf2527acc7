// STORED FORMAT: the multi-object frame and its property classes. A change needs a round-trip
// test.
// The schema, the presentation and the answers of the group's data operations.
#include "graphics/document/TK_MObjectFrame.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_Property.h"
#include "db/project/PJ_MeasurementDataLoader.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_KQResult.h"
#include "db/project/TK_ProjectParams.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_LoadedKolvexObjects.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/document/TK_ScaleParams.h"
#include "measurements/TK_MesdataInvidList.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQSingleQuery.h"

namespace TK_MObjectFrame_impl {
namespace {

// These numbers are handed to MessageText whenever a name is asked for, so a title is looked up at
// each call and no text is kept in the classes.
constexpr quint16 kMsgDataSource = 3141;
constexpr quint16 kMsgAlignToElevation = 4241;
constexpr quint16 kMsgProperties = 2494;
constexpr quint16 kMsgMultiObjectFrame = 2998;
constexpr quint16 kMsgAllObjects = 3317;
constexpr quint16 kMsgNoObject = 1059;
constexpr quint16 kMsgCurrent = 3134;

// InitHelpClassID gives the first of these to the frame itself and the others to its sub-objects.
constexpr qint32 kHelpFrame = 2479;
constexpr qint32 kHelpPlacement = 2481;
constexpr qint32 kHelpFrameProperties = 2483;
constexpr qint32 kHelpElevation = 7212;
constexpr qint32 kHelpFrameParams = 2514;
constexpr qint32 kHelpElements = 2516;

// The frame icons.
constexpr qint32 kIconObjects = 126;
constexpr qint32 kIconMesPoints = 158;
constexpr qint32 kIconMixed = 240;
constexpr qint32 kIconProject = 330;
constexpr qint32 kIconDatabase = 147;
constexpr qint32 kIconEmpty = 248;

// The tree order under the frame: placement, frame properties, elements.
constexpr qint32 kSortFrameProperties = 2;
// Must stay above kSortFrameProperties. The properties get their place through the schema, the
// elements through SortID in AfterInitProperties.
constexpr qint32 kSortElements = 3;

} // namespace
} // namespace TK_MObjectFrame_impl

// ---------------------------------------------------------------------------------------------
// TKClass_MObjectFrameParams

void TKClass_MObjectFrameParams::InitProperties()
{
    // The constants name the stored ids (1 to 4), while the trailing number of InitKolvexClass is
    // only a sort place. FrameElements thus has id 1 and place 1, but the link options have id 4
    // and place 2.
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_KQResult>(), ObjFrameElements, 1);
    InitProperty(ClassOf<TK_PropertyByte>(), PropConnectionType);
    InitKolvexClass(ClassOf<TKClass_ProjectParams>(), ObjProjectParams);
    InitKolvexClass(ClassOf<TKClass_ObjectFrameLinkOptions>(), ObjObjectFrameLinkOptions, 2);
}

void TKClass_MObjectFrameParams::InitRuntimeFields()
{
    // The selected identifier is not registered in InitProperties, so it is no stored property. It
    // starts empty here, and AssignRuntime is what carries it to a copy.
    TK_Kolvex::InitRuntimeFields();
    CurrentSelectedObjectINVID.clear();
}

void TKClass_MObjectFrameParams::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    // The cast only satisfies ObjectAs; the source is read, not changed. A source that is not a
    // TKClass_MObjectFrameParams leaves the identifier as it was.
    if (const auto* params = ObjectAs<TKClass_MObjectFrameParams>(const_cast<TK_Kolvex*>(source)))
        CurrentSelectedObjectINVID = params->CurrentSelectedObjectINVID;
}

TKClass_KQResult* TKClass_MObjectFrameParams::FrameElements() const
{
    return GetObjectAs<TKClass_KQResult>(ObjFrameElements);
}

TKL_MFrameConType TKClass_MObjectFrameParams::ConnectionType() const
{
    const quint8 value = GetPVByte(PropConnectionType);
    // Only the answer is corrected, the property keeps its byte: a stored 2 gives KLMCon_Database,
    // a stored 3 gives KLMCon_ResultObjects. The test relies on KLMCon_Database being the highest
    // value, so a new connection type needs a new bound here.
    return value <= KLMCon_Database ? TKL_MFrameConType(value) : KLMCon_ResultObjects;
}

TKClass_ProjectParams* TKClass_MObjectFrameParams::ProjectParams() const
{
    return GetObjectAs<TKClass_ProjectParams>(ObjProjectParams);
}

TKClass_ObjectFrameLinkOptions* TKClass_MObjectFrameParams::ObjectFrameLinkOptions() const
{
    return GetObjectAs<TKClass_ObjectFrameLinkOptions>(ObjObjectFrameLinkOptions);
}

QString TKClass_MObjectFrameParams::UserClassName() const
{
    return MessageText(TK_MObjectFrame_impl::kMsgDataSource);
}

void TKClass_MObjectFrameParams::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    // Overwrites whatever the caller had put into the structure, so nothing set earlier remains as
    // an offer.
    info = TTK_ClipboardInfo();
}

// ---------------------------------------------------------------------------------------------
// TKClass_MObjectFrameElevation

void TKClass_MObjectFrameElevation::InitProperties()
{
    TK_Kolvex::InitProperties();
    // Both switches are registered as byte properties although their accessors read and write them
    // as booleans. Changing the property class would change the stored form.
    InitProperty(ClassOf<TK_PropertyByte>(), PropAlignElevation);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUserStartElevation);
    InitProperty(ClassOf<TK_PropertyReal>(), PropStartElevation);
}

QString TKClass_MObjectFrameElevation::UserClassName() const
{
    return MessageText(TK_MObjectFrame_impl::kMsgAlignToElevation);
}

// ---------------------------------------------------------------------------------------------
// TKClass_MObjectFrameProperties

void TKClass_MObjectFrameProperties::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_MObjectFrameParams>(), ObjFrameParams, 1);
    InitKolvexClass(ClassOf<TKClass_ScaleParams>(), ObjScaleParams, 2);
    InitKolvexClass(ClassOf<TKClass_KQFrameQueries>(), ObjFrameQueries, 3);
    // The result of this one call is kept, because AfterInitProperties needs to know whether the
    // elevation options were just made or came from stored data. The results of the other three
    // calls are not used.
    CheckGetOldElevation = InitKolvexClass(ClassOf<TKClass_MObjectFrameElevation>(), ObjFrameElevation, 4);
}

TKClass_MObjectFrameParams* TKClass_MObjectFrameProperties::FrameParams() const
{
    return GetObjectAs<TKClass_MObjectFrameParams>(ObjFrameParams);
}

TKClass_ScaleParams* TKClass_MObjectFrameProperties::ScaleParams() const
{
    return GetObjectAs<TKClass_ScaleParams>(ObjScaleParams);
}

TKClass_KQFrameQueries* TKClass_MObjectFrameProperties::FrameQueries() const
{
    return GetObjectAs<TKClass_KQFrameQueries>(ObjFrameQueries);
}

TKClass_MObjectFrameElevation* TKClass_MObjectFrameProperties::FrameElevation() const
{
    return GetObjectAs<TKClass_MObjectFrameElevation>(ObjFrameElevation);
}

QString TKClass_MObjectFrameProperties::UserClassName() const
{
    return MessageText(TK_MObjectFrame_impl::kMsgProperties);
}

void TKClass_MObjectFrameProperties::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}

// ---------------------------------------------------------------------------------------------
// TKClass_MObjectFrame: schema and presentation

TKClass_MObjectFrame::TKClass_MObjectFrame() = default;
// Defined here, where TKClass_MesdataInvidList is a complete type. The header only
// forward-declares it, yet FMessData owns one.
TKClass_MObjectFrame::~TKClass_MObjectFrame() = default;

void TKClass_MObjectFrame::InitProperties()
{
    TKClass_GraphicGroup::InitProperties();
    // Id 3 (ObjFrameProperties) identifies the sub-object in stored data, and sort place 2 only
    // orders the tree. The two can be changed independently, but the id is bound to existing
    // documents.
    InitKolvexClass(ClassOf<TKClass_MObjectFrameProperties>(), ObjFrameProperties,
                    TK_MObjectFrame_impl::kSortFrameProperties);
}

void TKClass_MObjectFrame::InitRuntimeFields()
{
    // The base fields come first, then the frame's own. FMessData gets a new empty list at once,
    // so that LoadGroupMessData has one to fill, while the source query and the kept parameters
    // stay empty until something is bound or stored.
    TKClass_GraphicGroup::InitRuntimeFields();
    FSQuery.reset();
    FOriginalFrameParams.reset();
    FMessData = TK_Kolvex::CreateRoot<TKClass_MesdataInvidList>();
    FlexPages = TFlexPages();
    ElevationFound = false;
    MaxElevation = 0;
}

void TKClass_MObjectFrame::FreeRuntimeFields()
{
    // Reverse order of InitRuntimeFields: the frame lets go of its own objects while the fields of
    // the group still exist.
    FSQuery.reset();
    FOriginalFrameParams.reset();
    FMessData.reset();
    TKClass_GraphicGroup::FreeRuntimeFields();
}

void TKClass_MObjectFrame::InitHelpClassID()
{
    using namespace TK_MObjectFrame_impl;
    // Runs before the assignments below, so that the frame's ids replace any that the group sets
    // for the same objects.
    TKClass_GraphicGroup::InitHelpClassID();
    FHelpClassID = kHelpFrame;
    SetSubObjectHelpClassID(Basic(), kHelpPlacement);
    SetSubObjectHelpClassID(FrameProperties(), kHelpFrameProperties);
    SetSubObjectHelpClassID(FrameElevation(), kHelpElevation);
    SetSubObjectHelpClassID(FrameParams(), kHelpFrameParams);
    SetSubObjectHelpClassID(GroupObjects(), kHelpElements);
}

void TKClass_MObjectFrame::AfterInitProperties()
{
    using namespace TK_MObjectFrame_impl;
    TKClass_GraphicGroup::AfterInitProperties();
    if (TKClass_GraphicBasic* basic = Basic())
        basic->SetIdent(KLOT_MObjectFrame);
    // The pointer is used twice: for the tree place of the elements and, further down, as the
    // source of the old elevation options. Both uses are skipped when the group has no element
    // collection.
    TKClass_GraphicObjects* objects = GroupObjects();
    if (objects)
        objects->SortID = kSortElements;
    // With CheckGetOldElevation false the options came from stored data and must not be
    // overwritten by those of a data sequence, so the search below is left out.
    TKClass_MObjectFrameProperties* properties = FrameProperties();
    // A document stored before the frame had elevation options: the first data sequence whose
    // depth axis aligns to elevation gives them.
    if (objects && properties && properties->CheckGetOldElevation && properties->FrameElevation())
        objects->FindDataSequenceElevationOptions(*properties->FrameElevation());
}

TKClass_MObjectFrameProperties* TKClass_MObjectFrame::FrameProperties() const
{
    return GetObjectAs<TKClass_MObjectFrameProperties>(ObjFrameProperties);
}

TKClass_MObjectFrameParams* TKClass_MObjectFrame::FrameParams() const
{
    const TKClass_MObjectFrameProperties* properties = FrameProperties();
    // Each accessor of this chain passes a missing link on as none, so callers such as
    // FrameElements and ConnectionType need to test only the last pointer.
    return properties ? properties->FrameParams() : nullptr;
}

TKClass_MObjectFrameElevation* TKClass_MObjectFrame::FrameElevation() const
{
    const TKClass_MObjectFrameProperties* properties = FrameProperties();
    return properties ? properties->FrameElevation() : nullptr;
}

TKClass_KQResult* TKClass_MObjectFrame::FrameElements() const
{
    const TKClass_MObjectFrameParams* params = FrameParams();
    return params ? params->FrameElements() : nullptr;
}

TKL_MFrameConType TKClass_MObjectFrame::ConnectionType() const
{
    const TKClass_MObjectFrameParams* params = FrameParams();
    // A frame without parameters counts as bound to its hits, which keeps GetGroupProject and
    // GetGroupDataBase out of their project and database branches.
    return params ? params->ConnectionType() : KLMCon_ResultObjects;
}

TKClass_KQResultObject* TKClass_MObjectFrame::Hit(qint32 HitIndex) const
{
    const TKClass_KQResult* result = FrameElements();
    const TKClass_KQResultObjects* hits = result ? result->GetObjects() : nullptr;
    // With 3 hits the positions 0 to 2 are valid. The lower bound matters as much as the upper
    // one, because HitIndexOfObjectIndex returns -1 for index 0 and callers pass that on
    // unchecked.
    return hits && HitIndex >= 0 && HitIndex < hits->Count() ? hits->Object(HitIndex) : nullptr;
}

TKClass_KQSingleQuery* TKClass_MObjectFrame::SQuery() const
{
    // The query is held as a plain TK_Kolvex, so it is cast on each access. The frame keeps
    // ownership.
    return ObjectAs<TKClass_KQSingleQuery>(FSQuery.get());
}

QString TKClass_MObjectFrame::UserClassName() const
{
    const TKClass_GraphicBasic* basic = Basic();
    const QString name = basic ? basic->ElementName() : QString();
    // A name given to the element wins over the class title. GetObjName, in contrast, returns the
    // title in either case.
    return name.isEmpty() ? MessageText(TK_MObjectFrame_impl::kMsgMultiObjectFrame) : name;
}

QString TKClass_MObjectFrame::GetObjName()
{
    return MessageText(TK_MObjectFrame_impl::kMsgMultiObjectFrame);
}

TK_KolvexClass TKClass_MObjectFrame::GetGraphicBasicFrameClass() const
{
    return ClassOf<TKFrame_ComplexGroupPos>();
}

TK_Kolvex* TKClass_MObjectFrame::GraphicProperties() const
{
    return FrameProperties();
}

TK_Kolvex* TKClass_MObjectFrame::TreeViewUI_DefaultClass()
{
    return FrameParams();
}

qint32 TKClass_MObjectFrame::GetIconImageIndex()
{
    using namespace TK_MObjectFrame_impl;
    const TKClass_KQResult* result = FrameElements();
    const TKClass_KQResultObjects* hits = result ? result->GetObjects() : nullptr;
    // Hits take precedence over the connection: a frame bound to a project that already has only
    // locations as hits shows icon 126, not 330. An empty list falls through to the connection.
    if (hits && hits->Count() > 0) {
        if (hits->OnlyLocations())
            return kIconObjects;
        return hits->OnlyMesPoints() ? kIconMesPoints : kIconMixed;
    }
    switch (ConnectionType()) {
    case KLMCon_Project:
        return kIconProject;
    case KLMCon_Database:
        return kIconDatabase;
    // Named instead of covered by a default branch, so a compiler that checks enum switches can
    // report a connection type added later.
    case KLMCon_ResultObjects:
        break;
    }
    return kIconEmpty;
}

// ---------------------------------------------------------------------------------------------
// The group's data operations

TKClass_KQSingleQueries* TKClass_MObjectFrame::GetFrameQueries()
{
    const TKClass_MObjectFrameProperties* properties = FrameProperties();
    const TKClass_KQFrameQueries* queries = properties ? properties->FrameQueries() : nullptr;
    return queries ? queries->Queries() : nullptr;
}

qint32 TKClass_MObjectFrame::GetMFrameObjectCount()
{
    const TKClass_KQResult* result = FrameElements();
    const TKClass_KQResultObjects* hits = result ? result->GetObjects() : nullptr;
    // Counts hits, not loaded objects. HasData and GetGroupObjectCount rest on this, so a frame
    // reports data before a single object has been loaded.
    return hits ? qint32(hits->Count()) : 0;
}

qint32 TKClass_MObjectFrame::GetGroupObjectCount()
{
    return GetMFrameObjectCount();
}

bool TKClass_MObjectFrame::HasData()
{
    return GetMFrameObjectCount() > 0;
}

TKClass_LoadedKolvexObject* TKClass_MObjectFrame::GetFirstFrameObject()
{
    const TKClass_KQResultObject* hit = Hit(0);
    // Searches only the objects already loaded and does not load one. A frame with hits therefore
    // still answers none until the object of its first hit is in LoadedSVs; GetObjectFromMFrame is
    // the way that loads.
    return hit ? LoadedSVs()->FindLKolvexObject(hit->GetSVObjectID()) : nullptr;
}

QString TKClass_MObjectFrame::GetGroupObjectINVID()
{
    const TKClass_KQResultObject* hit = Hit(0);
    // Taken from the hit itself, so the answer does not depend on the object being loaded.
    return hit ? hit->ObjectIdent() : QString();
}

void TKClass_MObjectFrame::GetGroupObjectIDs(TStringList& Items)
{
    const TKClass_KQResult* result = FrameElements();
    if (const TKClass_KQResultObjects* hits = result ? result->GetObjects() : nullptr)
        hits->GetObjectIDs(Items);
}

TKClass_KQSingleQuery* TKClass_MObjectFrame::GetGroupSourceQuery(const QString& SourceName)
{
    return FrameSourceQuery(SourceName, SQuery());
}

TKClass_LoadedKolvexObject* TKClass_MObjectFrame::GetObjectFromMFrame(
    qint32 ObjectIndex, quint16 INVIDType, TStringList& INVIDList, const QString& INVArten,
    const QString& INVArtenField, bool INVArtenExcl, qint32& ActFrameObjectType, QString& ActFrameObjectID)
{
    // Emptied before the lookup, so that an index without an object does not leave the caller with
    // identifiers of an earlier one.
    INVIDList.Clear();
    QString mesPoint;
    TKClass_LoadedKolvexObject* loaded = GetObjectFromMFrame(ObjectIndex, mesPoint, ActFrameObjectType,
                                                              ActFrameObjectID);
    // For a measurement point hit mesPoint holds its identifier, for an object hit it is empty.
    // INVID_PrepareINVIDs receives it either way and fills the list from the loaded object.
    if (const TKClass_KolvexObject* object = loaded ? loaded->LoadedObject() : nullptr)
        object->INVID_PrepareINVIDs(INVIDType, mesPoint, INVArten, INVArtenField, INVArtenExcl, QString(), INVIDList);
    return loaded;
}

TKClass_LoadedKolvexObject* TKClass_MObjectFrame::GetObjectFromMFrame(qint32 ObjectIndex, QString& MPointINVID,
                                                                     qint32& ActFrameObjectType,
                                                                     QString& ActFrameObjectID)
{
    MPointINVID.clear();
    const TKClass_KQResultObject* hit = Hit(ObjectIndex);
    TKClass_LoadedKolvexObject* loaded = hit ? CheckLoadFrameObject(ObjectIndex) : nullptr;
    // An entry without an object counts as a failure too. On this path only MPointINVID has been
    // reset; the type and the identifier keep the caller's values, so the returned pointer must be
    // tested before they are used.
    if (!loaded || !loaded->LoadedObject())
        return nullptr;
    ActFrameObjectType = hit->ObjectType();
    // A measurement point reports its own identifier in both outputs, while the returned entry is
    // the object it belongs to. For other hits MPointINVID stays empty and the identifier comes
    // from the loaded object.
    if (hit->IsMesPoint()) {
        MPointINVID = hit->ObjectIdent();
        ActFrameObjectID = hit->ObjectIdent();
    } else {
        ActFrameObjectID = loaded->ObjectINVID();
    }
    return loaded;
}

QString TKClass_MObjectFrame::GetMFrameObjectName(qint32 ObjectIndex)
{
    using namespace TK_MObjectFrame_impl;
    // Has to be tested before the conversion, which turns 0 into -1 and would give "no object".
    // With 3 hits, index 1 reads hit 0, index 3 reads hit 2, and index 4 ends in message 1059.
    if (ObjectIndex == 0)
        return MessageText(kMsgAllObjects);
    const TKClass_KQResultObject* hit = Hit(HitIndexOfObjectIndex(ObjectIndex));
    return hit ? hit->VisName() : MessageText(kMsgNoObject);
}

QString TKClass_MObjectFrame::GetMFrameObjectNameHint(qint32 ObjectIndex)
{
    return MessageText(TK_MObjectFrame_impl::kMsgCurrent) + u':' + u' ' + GetMFrameObjectName(ObjectIndex);
}

QString TKClass_MObjectFrame::GetInvObjectNameHint(qint32 DataSourceType, qint32 MFrameObjectIndex,
                                                   qint32 ObjectIndex)
{
    using namespace TK_MObjectFrame_impl;
    const QString prefix = MessageText(kMsgCurrent) + u": ";
    // There is no separate branch for 0 here: it becomes -1, Hit finds nothing, and the hint ends
    // with message 1059.
    const qint32 hitIndex = HitIndexOfObjectIndex(MFrameObjectIndex);
    const TKClass_KQResultObject* hit = Hit(hitIndex);
    if (!hit)
        return prefix + MessageText(kMsgNoObject);
    QString hint = prefix + hit->VisName();
    // A hint does not trigger loading. Until the object is loaded the text stops after the visible
    // name, and the data source part is added once it is there.
    const TKClass_LoadedKolvexObject* loaded = LoadedSVs()->FindLKolvexObject(hit->GetSVObjectID());
    if (const TKClass_KolvexObject* object = loaded ? loaded->LoadedObject() : nullptr)
        hint += u" - " + object->INVID_GetLongNameByDataSourcePos(DataSourceType, ObjectIndex);
    return hint;
}

QString TKClass_MObjectFrame::MFrameCurrentSelectedObjectINVID()
{
    const TKClass_MObjectFrameParams* params = FrameParams();
    return params ? params->CurrentSelectedObjectINVID : QString();
}

TKClass_DatabaseProject* TKClass_MObjectFrame::GetGroupProject()
{
    const TKClass_Databases* databases = GetDatabases();
    if (!databases)
        return nullptr;
    const TKClass_LoadedKolvexObjects* loadedObjects = LoadedSVs();
    // This is the first entry of the loaded list, which need not belong to hit 0, since objects
    // are appended in the order they are loaded.
    const TKClass_LoadedKolvexObject* first = loadedObjects->Count() > 0 ? loadedObjects->Entry(0) : nullptr;
    if (first && first->LoadedObject()) {
        const QString prjID = first->ObjectPrjID();
        const TKClass_KQResult* result = FrameElements();
        const TKClass_ProjectList* projects = result ? result->GetProjects() : nullptr;
        // The result's project list supplies the database name for the lookup. A project missing
        // from it is searched with an empty name and its identifier alone.
        const TKClass_ProjectParams* listed = projects ? projects->FindProjectParams(prjID) : nullptr;
        if (auto* project = ObjectAs<TKClass_DatabaseProject>(
                databases->FindProject(listed ? listed->PrjDatabaseName() : QString(), prjID)))
            return project;
    }
    // Reached when nothing is loaded, and also when the project of the first loaded object was not
    // found or is not a TKClass_DatabaseProject. Only a project or database connection can still
    // name one.
    const TKL_MFrameConType connection = ConnectionType();
    const TKClass_MObjectFrameParams* params = FrameParams();
    if ((connection != KLMCon_Project && connection != KLMCon_Database) || !params || !params->ProjectParams())
        return nullptr;
    const TKClass_ProjectParams* project = params->ProjectParams();
    // A connection may carry a database name without a project. There is then no project to
    // return, and GetGroupDataBase goes on to open the database by that name.
    if (project->PrjID().isEmpty())
        return nullptr;
    return ObjectAs<TKClass_DatabaseProject>(databases->FindProject(project->PrjDatabaseName(), project->PrjID()));
}

TPJO_Database* TKClass_MObjectFrame::GetGroupDataBase()
{
    // The project found by GetGroupProject decides first, so loaded objects outrank the frame's
    // connection here as well.
    if (const TKClass_DatabaseProject* project = GetGroupProject())
        return project->Database();
    const TKL_MFrameConType connection = ConnectionType();
    // For a frame bound to hits the database name in the parameters is not consulted, even if one
    // is present.
    if (connection != KLMCon_Project && connection != KLMCon_Database)
        return nullptr;
    const TKClass_MObjectFrameParams* params = FrameParams();
    return params && params->ProjectParams() ? OpenFrameDatabase(params->ProjectParams()->PrjDatabaseName()) : nullptr;
}

void TKClass_MObjectFrame::GetFrameQueryDataSources(TStringList& List)
{
    if (const TKClass_KQSingleQueries* queries = GetFrameQueries())
        queries->GetFrameQueryDataSources(List);
}

void TKClass_MObjectFrame::LoadGroupMessData(const TStringList& AInvidList, const TStringList& ADatTypList)
{
    // Fills the list owned by the frame, the same one that GetGroupMessData hands out, so callers
    // load first and read afterwards.
    LoadFrameMessData(FMessData.get(), AInvidList, ADatTypList);
}

TKClass_MesdataInvidList* TKClass_MObjectFrame::GetGroupMessData()
{
    // The frame remains the owner. The pointer must not be kept beyond InitRuntimeFields or
    // FreeRuntimeFields, which replace or release the list.
    return FMessData.get();
}

TKClass_ScaleParams* TKClass_MObjectFrame::GetGroupScaleProperties()
{
    const TKClass_MObjectFrameProperties* properties = FrameProperties();
    return properties ? properties->ScaleParams() : nullptr;
}

void TKClass_MObjectFrame::SetUpNewElementar(TKClass_GraphicElementar* NewElementar)
{
    SetUpNewFrameElement(NewElementar);
}
