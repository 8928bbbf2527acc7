// STORED FORMAT: the single-object frame and its property classes. A change needs a round-trip
// test.
// The schema, the presentation, the store hooks with the object copy and the answers of the
// group's data operations.
#include "graphics/document/TK_SObjectFrame.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_KolvexStream.h"
#include "core/model/TK_Property.h"
#include "db/project/PJ_MeasurementDataLoader.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_ProjectParams.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_LoadedKolvexObjects.h"
#include "graphics/document/TK_ScaleParams.h"
#include "measurements/TK_MesdataInvidList.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tables/TK_Tables.h"

namespace TK_SObjectFrame_impl {
namespace {

// Message numbers for the display names below; MessageText turns them into text when a name is
// asked for, so no text is kept here.
constexpr quint16 kMsgLinkOptions = 8877;
constexpr quint16 kMsgDataSource = 3141;
constexpr quint16 kMsgQueries = 2991;
constexpr quint16 kMsgProperties = 2494;
constexpr quint16 kMsgObjectFrame = 1032;
constexpr quint16 kMsgCurrent = 3134;
constexpr quint16 kMsgNoObject = 1059;

// Help ids. The queries node sets its own in its InitHelpClassID; the other five are handed out by
// TKClass_SObjectFrame::InitHelpClassID to the frame and its sub-objects.
constexpr qint32 kHelpFrameQueries = 7830;
constexpr qint32 kHelpFrame = 2472;
constexpr qint32 kHelpPlacement = 2474;
constexpr qint32 kHelpFrameProperties = 2476;
constexpr qint32 kHelpFrameParams = 2490;
constexpr qint32 kHelpElements = 2491;

// The frame icons.
constexpr qint32 kIconData = 97;
// The two MesPoint icons are chosen when the frame parameters carry a non-empty INVID; see
// GetIconImageIndex.
constexpr qint32 kIconDataMesPoint = 98;
constexpr qint32 kIconLink = 249;
constexpr qint32 kIconLinkMesPoint = 250;
constexpr qint32 kIconProject = 330;
constexpr qint32 kIconDatabase = 147;
constexpr qint32 kIconEmpty = 247;

// The tree order under the frame: placement, frame properties, elements.
constexpr qint32 kSortFrameProperties = 2;
// Assigned to the SortID of the group objects in AfterInitProperties, whereas the position of the
// frame properties is passed to InitKolvexClass.
constexpr qint32 kSortElements = 3;

// The first of the fields from which on every name is no plain name (the fields objects add
// for drawing, "%Project_..."), -1 when the last field has a plain name.
qint32 firstTrailingRuntimeField(const TKClass_FieldDefs& Fields)
{
    // The walk starts at the last field, so that just the unbroken tail counts. With the fields A,
    // %P1, B, %P2, %P3 it passes indexes 4 and 3, stops at B and returns 3; %P1 at index 1 stays
    // because a plain name follows it.
    qint32 first = -1;
    for (qsizetype i = Fields.Count() - 1; i >= 0; --i) {
        const TKClass_FieldDef* field = Fields.GetFieldDef(i);
        // A missing definition ends the tail just as a plain name does, so the entries from the
        // returned index on are known to exist.
        if (!field || field->IsPlainFieldName())
            break;
        first = qint32(i);
    }
    return first;
}

// Removes the fields from index First to the end. First must come from firstTrailingRuntimeField:
// the definitions are dereferenced without a check, which holds because that function found each
// of them present.
void removeFieldsFrom(TKClass_FieldDefs& Fields, qint32 First)
{
    // The names are gathered before anything is removed, since removal changes the count and the
    // positions the loop runs over.
    QStringList names;
    for (qsizetype i = First; i < Fields.Count(); ++i)
        names << Fields.GetFieldDef(i)->Field_Name();
    for (const QString& name : names)
        Fields.RemoveField(name);
}

// The object as its copy is stored: without the fields added for drawing, whose names an object
// read from a stream refuses (they are added again when the object is prepared for drawing).
void saveObjectCopy(TKClass_KolvexObject& Object, TKolvexStream& Stream)
{
    // The fields are stripped from a copy because the frame goes on drawing the live object, which
    // still needs them.
    TKOwned<TK_Kolvex> owned = Object.CreateCopy();
    auto* copy = ObjectAs<TKClass_KolvexObject>(owned.get());
    // If the copy is no project object, the object itself is stored as it stands, its drawing
    // fields included.
    if (!copy) {
        Object.SaveKolvexClassToStream(&Stream);
        return;
    }
    // Field lists occur in two places, the table structures of the object type definitions and the
    // data tables. Both are stripped, each by its own tail, because the tails need not begin at
    // the same index.
    if (TKClass_TableStructures* structures = copy->GetObjectTypeDefinitions()->GetTableStructures()) {
        for (qsizetype i = 0; i < structures->Count(); ++i) {
            TKClass_TableStructure* structure = structures->GetTableStructure(i);
            TKClass_FieldDefs* fields = structure ? structure->FieldDefs() : nullptr;
            // A structure without a field list yields -1 like one without a tail, so both are
            // passed over.
            if (const qint32 first = fields ? firstTrailingRuntimeField(*fields) : -1; first >= 0)
                removeFieldsFrom(*fields, first);
        }
    }
    TKClass_Tables* tables = copy->GetDataTables();
    for (qsizetype i = 0; tables && i < tables->Count(); ++i) {
        TKClass_Table* table = tables->Table(i);
        TKClass_FieldDefs* fields = table ? table->GetFieldDefs() : nullptr;
        const qint32 first = fields ? firstTrailingRuntimeField(*fields) : -1;
        if (first < 0)
            continue;
        // The records drop their values from the same index on before the definitions go, so that
        // values and fields still match in the stored table. Clearing has to come first, while the
        // index still refers to the full field list.
        for (qsizetype r = 0; r < table->GetRecordCount(); ++r) {
            if (TKClass_Record* record = table->GetRecord(r))
                record->ClearValues(first);
        }
        removeFieldsFrom(*fields, first);
    }
    copy->SaveKolvexClassToStream(&Stream);
}

} // namespace
} // namespace TK_SObjectFrame_impl

// ---------------------------------------------------------------------------------------------
// TKClass_ObjectFrameLinkOptions

void TKClass_ObjectFrameLinkOptions::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The link flags are set as booleans but stored as byte properties; changing the property
    // class would change the stored format.
    InitProperty(ClassOf<TK_PropertyByte>(), PropLinkDatabase);
    InitProperty(ClassOf<TK_PropertyByte>(), PropLinkProject);
}

// Sets both link flags, the database's and the project's, whatever they held before.
void TKClass_ObjectFrameLinkOptions::AllowAllLinkTypes()
{
    SetLinkDatabase(true);
    SetLinkProject(true);
}

QString TKClass_ObjectFrameLinkOptions::UserClassName() const
{
    return MessageText(TK_SObjectFrame_impl::kMsgLinkOptions);
}

// ---------------------------------------------------------------------------------------------
// TKClass_SObjectFrameParams

void TKClass_SObjectFrameParams::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropConnectionType);
    InitKolvexClass(ClassOf<TKClass_ProjectParams>(), ObjProjectParams);
    InitProperty(ClassOf<TK_PropertyInt16>(), PropLocationID);
    InitProperty(ClassOf<TK_PropertyString>(), PropINVID);
    // The last argument places the child in the tree, as kSortFrameProperties does for the frame:
    // scale parameters first, link options second.
    InitKolvexClass(ClassOf<TKClass_ScaleParams>(), ObjScaleParams, 1);
    InitKolvexClass(ClassOf<TKClass_ObjectFrameLinkOptions>(), ObjObjectFrameLinkOptions, 2);
}

// The stored byte is checked before it becomes an enum value: anything above KLSCon_Database reads
// as KLSCon_Empty, so callers can switch over the result without meeting an unknown value. The
// stored byte itself is left alone.
TKL_SFrameConType TKClass_SObjectFrameParams::ConnectionType() const
{
    const quint8 value = GetPVByte(PropConnectionType);
    return value <= KLSCon_Database ? TKL_SFrameConType(value) : KLSCon_Empty;
}

TKClass_ProjectParams* TKClass_SObjectFrameParams::ProjectParams() const
{
    return GetObjectAs<TKClass_ProjectParams>(ObjProjectParams);
}

TKClass_ScaleParams* TKClass_SObjectFrameParams::ScaleParams() const
{
    return GetObjectAs<TKClass_ScaleParams>(ObjScaleParams);
}

TKClass_ObjectFrameLinkOptions* TKClass_SObjectFrameParams::ObjectFrameLinkOptions() const
{
    return GetObjectAs<TKClass_ObjectFrameLinkOptions>(ObjObjectFrameLinkOptions);
}

QString TKClass_SObjectFrameParams::UserClassName() const
{
    return MessageText(TK_SObjectFrame_impl::kMsgDataSource);
}

// Resets the info to its defaults whatever clipboard class is asked about.
void TKClass_SObjectFrameParams::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}

// ---------------------------------------------------------------------------------------------
// TKClass_KQFrameQueries

void TKClass_KQFrameQueries::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_KQSingleQueries>(), ObjQueries);
}

void TKClass_KQFrameQueries::InitHelpClassID()
{
    FHelpClassID = TK_SObjectFrame_impl::kHelpFrameQueries;
}

TKClass_KQSingleQueries* TKClass_KQFrameQueries::Queries() const
{
    return GetObjectAs<TKClass_KQSingleQueries>(ObjQueries);
}

QString TKClass_KQFrameQueries::UserClassName() const
{
    return MessageText(TK_SObjectFrame_impl::kMsgQueries);
}

// Hangs the single queries directly under this node, leaving out a level for the collection that
// holds them. Without a collection the node has no children.
void TKClass_KQFrameQueries::TreeViewUI_CreateChildNodes()
{
    const TKClass_KQSingleQueries* queries = Queries();
    for (qsizetype i = 0; queries && i < queries->Count(); ++i) {
        if (TK_Kolvex* query = queries->SingleQuery(i))
            TreeViewUI_AddChildClass(query);
    }
}

// ---------------------------------------------------------------------------------------------
// TKClass_SObjectFrameProperties

void TKClass_SObjectFrameProperties::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_SObjectFrameParams>(), ObjSObjectFrameParams, 1);
    // A stream property holding the object copy of a KLSCon_Data frame. BeforeTKStore fills it and
    // TKClass_SObjectFrame::LoadStoredObjectCopy reads it back.
    InitProperty(ClassOf<TK_PropertyStream>(), PropBorholeData);
    InitKolvexClass(ClassOf<TKClass_KQFrameQueries>(), ObjFrameQueries, 2);
}

// Starts with no remembered connection and no read error. A non-null FUnreadObjectCopyError means
// that the bytes in BorholeData could not be turned into an object.
void TKClass_SObjectFrameProperties::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    OriginalConnectionType = KLSCon_Empty;
    FUnreadObjectCopyError = nullptr;
}

// OriginalConnectionType is not carried over, because it has a meaning just between BeforeTKStore
// and AfterTKStore. The const_cast serves the ObjectAs call; the source is read, not changed.
void TKClass_SObjectFrameProperties::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    // A copy carries the unread bytes, so it must keep them as well.
    if (const auto* properties = ObjectAs<TKClass_SObjectFrameProperties>(const_cast<TK_Kolvex*>(source)))
        FUnreadObjectCopyError = properties->FUnreadObjectCopyError;
}

TKClass_SObjectFrameParams* TKClass_SObjectFrameProperties::SObjectFrameParams() const
{
    return GetObjectAs<TKClass_SObjectFrameParams>(ObjSObjectFrameParams);
}

TKClass_KQFrameQueries* TKClass_SObjectFrameProperties::FrameQueries() const
{
    return GetObjectAs<TKClass_KQFrameQueries>(ObjFrameQueries);
}

// Readies the properties for storing: it may switch the connection to KLSCon_Empty for the
// duration of the store and puts the object copy into the stream. Example: a KLSCon_Link frame in
// a layout is stored as KLSCon_Empty without an object copy, and AfterTKStore makes it KLSCon_Link
// again.
void TKClass_SObjectFrameProperties::BeforeTKStore()
{
    TK_Kolvex::BeforeTKStore();
    TKClass_SObjectFrameParams* params = SObjectFrameParams();
    if (!params)
        return;
    // Must be remembered before the connection is changed below, since AfterTKStore writes this
    // value back without asking whether a change took place.
    OriginalConnectionType = params->ConnectionType();
    // AfterTKStore does not run when this raises: the connection is restored here then.
    try {
        auto* frame = ObjectAs<TKClass_SObjectFrame>(ParentKolvex);
        const bool inLayout = frame && frame->IsInLayout();
        TKClass_LoadedKolvexObject* loaded = frame ? frame->GetFirstFrameObject() : nullptr;
        TKClass_KolvexObject* object = loaded ? loaded->LoadedObject() : nullptr;
        // Tested on the remembered type. Outside a layout, just a KLSCon_Data frame writes an
        // object copy; link, project and database frames keep their connection and store none.
        const bool dataFrame = OriginalConnectionType == KLSCon_Data;
        // The bytes of an object copy that could not be read go back as they came.
        if (!inLayout && dataFrame && !object && HasUnreadObjectCopy())
            return;
        // A data frame without an object has no copy to store, so it is stored as an empty frame.
        // In a layout this applies to every connection type.
        if (inLayout || (dataFrame && !object))
            params->SetConnectionType(KLSCon_Empty);
        // Comes before BorholeData() is dereferenced, because the stream can be null, as
        // LoadStoredObjectCopy allows for.
        PrepareStreamProperty(PropBorholeData);
        if (!inLayout && dataFrame && object)
            TK_SObjectFrame_impl::saveObjectCopy(*object, *BorholeData());
    } catch (...) {
        // Without this a failed store would leave the open document with a KLSCon_Empty frame. The
        // exception is passed on, so the caller still learns of the failure.
        params->SetConnectionType(OriginalConnectionType);
        throw;
    }
}

// Undoes the change of BeforeTKStore in reverse order: the own connection first, then the base
// class. Without parameters both methods leave the connection alone.
void TKClass_SObjectFrameProperties::AfterTKStore()
{
    if (TKClass_SObjectFrameParams* params = SObjectFrameParams())
        params->SetConnectionType(OriginalConnectionType);
    TK_Kolvex::AfterTKStore();
}

QString TKClass_SObjectFrameProperties::UserClassName() const
{
    return MessageText(TK_SObjectFrame_impl::kMsgProperties);
}

void TKClass_SObjectFrameProperties::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}

// ---------------------------------------------------------------------------------------------
// TKClass_SObjectFrame: schema and presentation

TKClass_SObjectFrame::TKClass_SObjectFrame() = default;
TKClass_SObjectFrame::~TKClass_SObjectFrame() = default;

void TKClass_SObjectFrame::InitProperties()
{
    TKClass_GraphicGroup::InitProperties();
    // The frame properties hold the parameters, the object copy and the queries, so the accessors
    // below reach all three through this one object.
    InitKolvexClass(ClassOf<TKClass_SObjectFrameProperties>(), ObjFrameProperties,
                    TK_SObjectFrame_impl::kSortFrameProperties);
}

// Each initialisation starts without a query and with a new, empty measurement data list. The list
// exists until FreeRuntimeFields, so GetGroupMessData returns null after that.
void TKClass_SObjectFrame::InitRuntimeFields()
{
    TKClass_GraphicGroup::InitRuntimeFields();
    FSQuery.reset();
    FMessData = TK_Kolvex::CreateRoot<TKClass_MesdataInvidList>();
    FlexPages = TFlexPages();
}

// The own objects are released before the base class frees its fields, the reverse of the order in
// InitRuntimeFields.
void TKClass_SObjectFrame::FreeRuntimeFields()
{
    FSQuery.reset();
    FMessData.reset();
    TKClass_GraphicGroup::FreeRuntimeFields();
}

void TKClass_SObjectFrame::InitHelpClassID()
{
    using namespace TK_SObjectFrame_impl;
    // The base class runs first so that the ids set below replace whatever it assigned.
    TKClass_GraphicGroup::InitHelpClassID();
    FHelpClassID = kHelpFrame;
    SetSubObjectHelpClassID(Basic(), kHelpPlacement);
    SetSubObjectHelpClassID(FrameProperties(), kHelpFrameProperties);
    SetSubObjectHelpClassID(FrameParams(), kHelpFrameParams);
    SetSubObjectHelpClassID(GroupObjects(), kHelpElements);
}

// Completes the frame once its properties exist: identifies it as KLOT_SObjectFrame, sorts the
// elements last and rebuilds the stored object. The load comes at the end because it needs the
// frame properties with their stream.
void TKClass_SObjectFrame::AfterInitProperties()
{
    TKClass_GraphicGroup::AfterInitProperties();
    if (TKClass_GraphicBasic* basic = Basic())
        basic->SetIdent(KLOT_SObjectFrame);
    if (TKClass_GraphicObjects* objects = GroupObjects())
        objects->SortID = TK_SObjectFrame_impl::kSortElements;
    LoadStoredObjectCopy();
}

// Turns the stored bytes back into a project object. A failure is not raised: the frame then stays
// without an object and the error is kept in the properties, so the rest of the document can still
// load.
void TKClass_SObjectFrame::LoadStoredObjectCopy()
{
    TKClass_SObjectFrameProperties* properties = FrameProperties();
    TKolvexStream* stream = properties ? properties->BorholeData() : nullptr;
    // An empty stream leaves the loaded objects and a remembered error as they are; the frame may
    // be of a type that stores no copy.
    if (!stream || stream->Size() == 0)
        return;
    LoadedSVs()->FreeAll();
    // Forgets an earlier failure first, so that after a successful read BeforeTKStore writes a new
    // copy instead of keeping the old bytes.
    properties->DropUnreadObjectCopy();
    try {
        // The position may be anywhere after an earlier write or read, and the check of the
        // stream's kind has to begin at its start.
        stream->SetPosition(0);
        // 1633 for a stream of another kind, 1627 for a newer version.
        stream->CheckStream(STMIdf_ProjectObject);
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        object->LoadKolvexClassFromStream(stream);
        // Adds the drawing fields again that saveObjectCopy left out. It runs before the object is
        // handed over, so a failure here discards the local object and the frame does not get a
        // half-prepared one.
        object->RUNTIME_Prepare();
        LoadedSVs()->AddLoadedKolvexObject(std::move(object), false);
    } catch (const std::exception&) {
        LoadedSVs()->FreeAll();
        // This mark makes BeforeTKStore return early and keep the bytes. Without it the next store
        // would treat the frame as a data frame without an object and write it as empty.
        properties->SetUnreadObjectCopy(std::current_exception());
    }
}

TKClass_SObjectFrameProperties* TKClass_SObjectFrame::FrameProperties() const
{
    return GetObjectAs<TKClass_SObjectFrameProperties>(ObjFrameProperties);
}

TKClass_SObjectFrameParams* TKClass_SObjectFrame::FrameParams() const
{
    const TKClass_SObjectFrameProperties* properties = FrameProperties();
    return properties ? properties->SObjectFrameParams() : nullptr;
}

// A frame without parameters counts as KLSCon_Empty, so the callers need no null check of their
// own.
TKL_SFrameConType TKClass_SObjectFrame::ConnectionType() const
{
    const TKClass_SObjectFrameParams* params = FrameParams();
    return params ? params->ConnectionType() : KLSCon_Empty;
}

TKClass_KQSingleQuery* TKClass_SObjectFrame::SQuery() const
{
    return ObjectAs<TKClass_KQSingleQuery>(FSQuery.get());
}

TKClass_MesdataInvidList* TKClass_SObjectFrame::MessData() const
{
    return FMessData.get();
}

// The element name given by the user takes precedence; the general message text stands in when it
// is empty or there is no placement object.
QString TKClass_SObjectFrame::UserClassName() const
{
    const TKClass_GraphicBasic* basic = Basic();
    const QString name = basic ? basic->ElementName() : QString();
    return name.isEmpty() ? MessageText(TK_SObjectFrame_impl::kMsgObjectFrame) : name;
}

// Unlike UserClassName this ignores the element name: it joins the message text, a blank and the
// project id, so id P12 gives the text followed by " P12". An empty frame gets the message text
// alone.
QString TKClass_SObjectFrame::GetObjName()
{
    QString name = MessageText(TK_SObjectFrame_impl::kMsgObjectFrame);
    const TKClass_SObjectFrameParams* params = FrameParams();
    if (params && params->ConnectionType() != KLSCon_Empty && params->ProjectParams())
        name += u' ' + params->ProjectParams()->PrjID();
    return name;
}

TK_KolvexClass TKClass_SObjectFrame::GetGraphicBasicFrameClass() const
{
    return ClassOf<TKFrame_ComplexGroupPos>();
}

TK_Kolvex* TKClass_SObjectFrame::GraphicProperties() const
{
    return FrameProperties();
}

// The tree opens on the data source parameters, two levels below the frame, rather than on the
// frame itself.
TK_Kolvex* TKClass_SObjectFrame::TreeViewUI_DefaultClass()
{
    return FrameParams();
}

qint32 TKClass_SObjectFrame::GetIconImageIndex()
{
    using namespace TK_SObjectFrame_impl;
    const TKClass_SObjectFrameParams* params = FrameParams();
    // An INVID changes the icon for data and link frames; project and database frames show the
    // same icon with or without one.
    const bool mesPoint = params && !params->INVID().isEmpty();
    switch (ConnectionType()) {
    case KLSCon_Data:
        return mesPoint ? kIconDataMesPoint : kIconData;
    case KLSCon_Link:
        return mesPoint ? kIconLinkMesPoint : kIconLink;
    case KLSCon_Project:
        return kIconProject;
    case KLSCon_Database:
        return kIconDatabase;
    case KLSCon_Empty:
        break;
    }
    return kIconEmpty;
}

// ---------------------------------------------------------------------------------------------
// The group's data operations

TKClass_KQSingleQueries* TKClass_SObjectFrame::GetFrameQueries()
{
    const TKClass_SObjectFrameProperties* properties = FrameProperties();
    const TKClass_KQFrameQueries* queries = properties ? properties->FrameQueries() : nullptr;
    return queries ? queries->Queries() : nullptr;
}

// The frame works with a single object, so entry 0 stands for it. The result is null when nothing
// is loaded, and an entry may itself lack an object; callers check both.
TKClass_LoadedKolvexObject* TKClass_SObjectFrame::GetFirstFrameObject()
{
    const TKClass_LoadedKolvexObjects* loaded = LoadedSVs();
    return loaded && loaded->Count() > 0 ? loaded->Entry(0) : nullptr;
}

// Data means a reachable database here, not a loaded object. The question can itself open a
// database, because GetGroupDataBase does so for project and database frames.
bool TKClass_SObjectFrame::HasData()
{
    return GetGroupDataBase() != nullptr;
}

TKClass_KQSingleQuery* TKClass_SObjectFrame::GetGroupSourceQuery(const QString& SourceName)
{
    return FrameSourceQuery(SourceName, SQuery());
}

// Counts by connection type: a connected frame answers 1 even while no object is loaded.
qint32 TKClass_SObjectFrame::GetGroupObjectCount()
{
    return ConnectionType() == KLSCon_Empty ? 0 : 1;
}

QString TKClass_SObjectFrame::GetGroupINVID()
{
    const TKClass_SObjectFrameParams* params = FrameParams();
    return params ? params->INVID() : QString();
}

// The INVID set in the parameters wins; otherwise the loaded object's own is used. The result is
// empty when neither exists, and GetGroupObjectIDs then adds nothing.
QString TKClass_SObjectFrame::GetGroupObjectINVID()
{
    const QString invid = GetGroupINVID();
    if (!invid.isEmpty())
        return invid;
    const TKClass_LoadedKolvexObject* loaded = GetFirstFrameObject();
    return loaded && loaded->LoadedObject() ? loaded->ObjectINVID() : QString();
}

void TKClass_SObjectFrame::GetGroupObjectIDs(TStringList& Items)
{
    if (const QString id = GetGroupObjectINVID(); !id.isEmpty())
        Items.Add(id);
}

// Reports type 1 with the INVID of the parameters, or type 0 with the loaded object's INVID when
// none is set. Without a loaded object both arguments keep the caller's values.
void TKClass_SObjectFrame::SFrameGetFrameInfo(qint32& ActFrameObjectType, QString& ActFrameObjectID)
{
    const TKClass_LoadedKolvexObject* loaded = GetFirstFrameObject();
    if (!loaded || !loaded->LoadedObject())
        return;
    const QString invid = GetGroupINVID();
    if (!invid.isEmpty()) {
        ActFrameObjectType = 1;
        ActFrameObjectID = invid;
    } else {
        ActFrameObjectType = 0;
        ActFrameObjectID = loaded->ObjectINVID();
    }
}

bool TKClass_SObjectFrame::GetGroupINVIDList(quint16 INVIDType, TStringList& INVIDList, const QString& INVArten,
                                             const QString& INVArtenField, bool INVArtenExcl,
                                             qint32& ActFrameObjectType, QString& ActFrameObjectID)
{
    TKClass_LoadedKolvexObject* loaded = GetFirstFrameObject();
    const TKClass_KolvexObject* object = loaded ? loaded->LoadedObject() : nullptr;
    // False tells the caller that there was no object to ask; the list and both frame arguments
    // are then unchanged. True says nothing about whether any INVID was found.
    if (!object)
        return false;
    object->INVID_PrepareINVIDs(INVIDType, GetGroupINVID(), INVArten, INVArtenField, INVArtenExcl, QString(),
                                INVIDList);
    SFrameGetFrameInfo(ActFrameObjectType, ActFrameObjectID);
    return true;
}

void TKClass_SObjectFrame::LoadGroupMessData(const TStringList& AInvidList, const TStringList& ADatTypList)
{
    LoadFrameMessData(FMessData.get(), AInvidList, ADatTypList);
}

TKClass_MesdataInvidList* TKClass_SObjectFrame::GetGroupMessData()
{
    return FMessData.get();
}

// Finds the project among the databases by database name and project id. The result is null for an
// empty frame, an empty id, an unknown project or one that is no TKClass_DatabaseProject, so
// callers must check it.
TKClass_DatabaseProject* TKClass_SObjectFrame::GetGroupProject()
{
    const TKClass_SObjectFrameParams* params = FrameParams();
    const TKClass_Databases* databases = GetDatabases();
    if (!params || !databases || params->ConnectionType() == KLSCon_Empty || !params->ProjectParams())
        return nullptr;
    const TKClass_ProjectParams* project = params->ProjectParams();
    if (project->PrjID().isEmpty())
        return nullptr;
    return ObjectAs<TKClass_DatabaseProject>(databases->FindProject(project->PrjDatabaseName(), project->PrjID()));
}

TPJO_Database* TKClass_SObjectFrame::GetGroupDataBase()
{
    // A project that is found supplies its own database, whatever the connection type.
    if (const TKClass_DatabaseProject* project = GetGroupProject())
        return project->Database();
    const TKL_SFrameConType connection = ConnectionType();
    // Without a project, just these two types may open the database by name. A KLSCon_Database
    // frame with an empty project id thus still gets its database, while a KLSCon_Link frame whose
    // project is not found gets null.
    if (connection != KLSCon_Project && connection != KLSCon_Database)
        return nullptr;
    const TKClass_SObjectFrameParams* params = FrameParams();
    return params && params->ProjectParams() ? OpenFrameDatabase(params->ProjectParams()->PrjDatabaseName()) : nullptr;
}

void TKClass_SObjectFrame::GetFrameQueryDataSources(TStringList& List)
{
    if (const TKClass_KQSingleQueries* queries = GetFrameQueries())
        queries->GetFrameQueryDataSources(List);
}

TKClass_ScaleParams* TKClass_SObjectFrame::GetGroupScaleProperties()
{
    const TKClass_SObjectFrameParams* params = FrameParams();
    return params ? params->ScaleParams() : nullptr;
}

// Gives the text for the current object, a colon and the object's long name with no blank between.
// A missing object and an empty name both end in the "no object" message. The second number is not
// used.
QString TKClass_SObjectFrame::GetInvObjectNameHint(qint32 DataSourceType, qint32, qint32 ObjectIndex)
{
    using namespace TK_SObjectFrame_impl;
    const TKClass_LoadedKolvexObject* loaded = GetFirstFrameObject();
    const TKClass_KolvexObject* object = loaded ? loaded->LoadedObject() : nullptr;
    const QString name = object ? object->INVID_GetLongNameByDataSourcePos(DataSourceType, ObjectIndex) : QString();
    return MessageText(kMsgCurrent) + u':' + (name.isEmpty() ? MessageText(kMsgNoObject) : name);
}

void TKClass_SObjectFrame::SetUpNewElementar(TKClass_GraphicElementar* NewElementar)
{
    SetUpNewFrameElement(NewElementar);
}

// True just for a link to exactly this project and location. A frame of another type answers false
// even if its parameters hold the same two ids.
bool TKClass_SObjectFrame::HasJoinedLoc(const QString& APrjID, qint32 ALocID) const
{
    const TKClass_SObjectFrameParams* params = FrameParams();
    return params && params->ConnectionType() == KLSCon_Link && params->ProjectParams()
           && params->ProjectParams()->PrjID() == APrjID && params->LocationID() == ALocID;
}

// Takes NN from the master element's first height and GOK from the vertical start of its
// placement. Both are written just before returning true; on false, without a loaded entry or a
// master element with a placement, the arguments are unchanged.
bool TKClass_SObjectFrame::GetNNGOK(qint32& GOK, double& NN)
{
    if (!GetFirstFrameObject())
        return false;
    TKClass_GraphicElementar* master = GetGroupMasterElement();
    const TKClass_GraphicBasic* basic = master ? master->Basic() : nullptr;
    if (!basic)
        return false;
    NN = master->GetFirstNNHoehe();
    GOK = basic->BeginPY();
    return true;
}
