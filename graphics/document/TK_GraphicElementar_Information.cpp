// The element base: what an element learns from its group and its graphic document — links,
// frame objects and data, page and file facts, problems, parameter-tree names, layer data
// sources and the calculated variables of text macros.
#include "graphics/document/TK_GraphicElementar.h"

#include "config/TK_CalculatedLocTypeVars.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexTree.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/NumberUtils.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_ProjectParams.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/KolvexSectionSitePlanModel.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_GraphicQVConfig.h"
#include "graphics/document/TK_QVConfigs.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "projects/KolvexObjectCalcServices.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <cmath>

namespace TK_GraphicElementar_impl {
namespace {

// Message numbers. The automatic and no-linked-object texts are fetched here through MessageText.
// The problem numbers leave in TKL_ProblemInfo, and the parameter captions go to the tree as
// numbers.
constexpr quint16 kMsgAutomatic = 1038;
constexpr quint16 kMsgNoLinkedObject = 3142;
constexpr quint16 kMsgShownCorrectly = 1180;
constexpr quint16 kMsgNotLinked = 1184;
constexpr quint16 kMsgDragObject = 3253;
constexpr quint16 kMsgSeriesParameter = 3598;
constexpr quint16 kMsgParameterLong = 3712;
constexpr quint16 kMsgParameterShort = 3713;
constexpr quint16 kMsgUnit = 7090;
constexpr qint32 kImageSeriesParameter = 125;
constexpr qint32 kImageParameter = 110;

// The stand-alone page size (1/10 mm).
constexpr qint32 kStandAlonePageFX = 2100;
// Together with the width above this is A4 portrait, 210 mm by 297 mm.
constexpr qint32 kStandAlonePageFY = 2970;
// Kinds 56 and above lie outside the kind sets.
constexpr quint16 kKindCount = 56;

// The calculated variables of graphics.
constexpr qint32 kVarActPage = 7;
constexpr qint32 kVarPageCount = 8;
constexpr qint32 kVarDate = 11;
constexpr qint32 kVarTime = 12;
constexpr qint32 kVarFileName = 13;
constexpr qint32 kVarFolder = 14;
constexpr qint32 kVarPrintPage = 33;
constexpr qint32 kVarDescription = 39;
constexpr qint32 kVarObjectCount = 69;
constexpr qint32 kVarSitePlanScale = 71;
constexpr qint32 kVarSectionHorizontalScale = 72;
constexpr qint32 kVarSectionVerticalScale = 73;
constexpr qint32 kVarBoreholeVersion = 76;
constexpr qint32 kVarWellVersion = 77;

// The caption prefixes of parameter names.
const QString kPrefixLink = QStringLiteral("-> ");
// Names with these prefixes have a head of fixed length, so they are cut by position. In "-}  ABC:
// Depth" the prefix takes four characters, the code three and ": " two, which leaves "Depth" from
// position 9.
const QString kPrefixesMeasured[] = {QStringLiteral("-}  "), QStringLiteral("-;  "), QStringLiteral("-:  ")};
// Names with these prefixes have a head of varying length that ends at the first colon, so they
// are cut there and not by position.
const QString kPrefixesNamed[] = {QStringLiteral("-|  "), QStringLiteral("-+  ")};
// Opens the bracket at the end of a caption; the code that builds the caption adds the closing
// bracket. GetTVParameterName finds its way back by this bracket, so both directions must change
// together.
const QString kCaptionGap = QStringLiteral("   [");
// A measured-value name: the prefix, a data type code and ": " (nine characters), the field.
constexpr qsizetype kMeasuredHead = 9;
// The measured head without its last space. GetTVParameterName puts that space back itself, so the
// name is rebuilt correctly even if the space inside the bracket got lost.
constexpr qsizetype kMeasuredBracketHead = 8;
// The measured values of the parameter trees are named with this prefix.
const QString kMeasuredPrefix = QStringLiteral("-}  ");

// For objects with this descriptor the automatic layer source is the fixed name below, without a
// lookup.
const QString kSEP3Type = QStringLiteral("ABDBSEP3");
const QString kSEP3LayerSource = QStringLiteral("SV_VERST");

// The array is taken by reference so that N is deduced and prefix lists of different lengths fit
// without passing a count.
template <std::size_t N>
bool StartsWithAny(const QString& text, const QString (&prefixes)[N])
{
    for (const QString& prefix : prefixes) {
        if (text.startsWith(prefix))
            return true;
    }
    return false;
}

// The text inside the last bracket pair; false without one.
bool LastBracket(const QString& text, QString& inner, qsizetype& open)
{
    // Searching from the end keeps brackets in a field name intact: in "Depth [m]   [-}  ABC: ]"
    // the last pair holds the head, and "Depth [m]" remains as the text before it.
    open = text.lastIndexOf(u'[');
    if (open < 0)
        return false;
    // The closing bracket must follow the last opening one. In "A [B] [C" there is none after the
    // last "[", so the result is false and the earlier pair is not tried. On false, inner is left
    // unchanged, while open may already be set.
    const qsizetype close = text.indexOf(u']', open + 1);
    if (close < 0)
        return false;
    inner = text.mid(open + 1, close - open - 1);
    return true;
}

// The index of the item that names the source: the item itself or the text in its brackets,
// ignoring case; -1 when none does.
qsizetype ItemOfSource(const TStringList& items, const QString& source)
{
    // The first match wins. A source "sv_x" is found both in an item "SV_X" and in an item "Layers
    // [SV_X]" or "[SV_X]".
    for (qsizetype i = 0; i < items.Count(); ++i) {
        QString inner;
        qsizetype open = 0;
        if (items[i].compare(source, Qt::CaseInsensitive) == 0
            || (LastBracket(items[i], inner, open) && inner.compare(source, Qt::CaseInsensitive) == 0))
            return i;
    }
    return -1;
}

// Folds two cases into one null result, no frame object and a frame object without a loaded
// object, so that callers need a single test.
TKClass_KolvexObject* ProjectObjectOf(TKClass_LoadedKolvexObject* frameObject)
{
    return frameObject ? frameObject->LoadedObject() : nullptr;
}

// The collection that holds the element (a group's children or the document's elements).
const TKClass_GraphicObjects* HoldingCollection(const TKClass_GraphicElementar& element)
{
    // Null when the parent is not such a collection. The link methods then see no siblings and go
    // on with the site plans of the document, if there is one.
    return ObjectAs<TKClass_GraphicObjects>(element.ParentKolvex);
}

} // namespace
} // namespace TK_GraphicElementar_impl

// An element that is itself a group answers with itself, so its group data is its own and not that
// of an enclosing group. Other elements look among their parents. The result is null outside a
// group, and the methods that forward to the group turn that into null, zero, false or an empty
// string. The const_cast lets const methods hand out a group that can be changed.
TKClass_GraphicGroup* TKClass_GraphicElementar::INFO_GetGraphicGroup() const
{
    auto* self = const_cast<TKClass_GraphicElementar*>(this);
    if (auto* group = dynamic_cast<TKClass_GraphicGroup*>(self))
        return group;
    return ObjectAs<TKClass_GraphicGroup>(GetParentClass(GraphicGroupClassID));
}

// ---- Links ----

void TKClass_GraphicElementar::FillLinkCBNames(TStringList& Items, const TKL_OTypeSet& Kinds) const
{
    using namespace TK_GraphicElementar_impl;
    // Sorting happens in a local list, which is then added to Items, so entries already in Items
    // are not drawn into this sort. Duplicates are accepted: two elements with the same link name
    // give two entries.
    TStringList names;
    names.SetSorted(true);
    names.SetDuplicates(TStringList::dupAccept);
    if (const TKClass_GraphicObjects* collection = HoldingCollection(*this)) {
        for (qsizetype i = 0; i < collection->Count(); ++i) {
            const TKClass_GraphicElementar* element = collection->Element(i);
            const TKClass_GraphicBasic* basic = element ? element->Basic() : nullptr;
            // The range test has to come before the set test, because Kinds may be asked only
            // about kinds 0 to 55.
            if (!basic || basic->Ident() >= kKindCount || !Kinds.test(basic->Ident()))
                continue;
            // The basic name merely decides whether the element is offered; what is listed is the
            // link name, since GetLinkTo compares with that. GetLinkTo does not ask for a basic
            // name, so it can also resolve elements that are not offered here.
            if (const QString name = element->LinkCompareName(); !name.isEmpty() && !basic->ElementName().isEmpty())
                names.Add(name);
        }
    }
    // Site plans are not found through the collection but through the section and site plan model,
    // which needs the document. Their names join the same sorted list.
    if (Kinds.test(KLOT_SitePlan)) {
        if (const TKClass_Graphic* graphic = GetParentGraphic())
            SectionSitePlanModel().AddSitePlanNames(*graphic, names);
    }
    Items.AddStrings(names);
}

// Resolves a name as listed by FillLinkCBNames. Elements of the same collection come before site
// plans, case is ignored, and with duplicate names the first element in collection order wins. The
// result is a general TK_Kolvex because a site plan may be returned as well as an element.
TK_Kolvex* TKClass_GraphicElementar::GetLinkTo(const QString& Name) const
{
    using namespace TK_GraphicElementar_impl;
    // Without this test an empty name would match the first element that has an empty link name.
    if (Name.isEmpty())
        return nullptr;
    if (const TKClass_GraphicObjects* collection = HoldingCollection(*this)) {
        for (qsizetype i = 0; i < collection->Count(); ++i) {
            TKClass_GraphicElementar* element = collection->Element(i);
            if (element && element->LinkCompareName().compare(Name, Qt::CaseInsensitive) == 0)
                return element;
        }
    }
    const TKClass_Graphic* graphic = GetParentGraphic();
    return graphic ? SectionSitePlanModel().FindSitePlan(*graphic, Name) : nullptr;
}

// For callers that need an element: a link target of another class gives null, just like a name
// that is not found.
TKClass_GraphicElementar* TKClass_GraphicElementar::GetLinkToElementar(const QString& Name) const
{
    return ObjectAs<TKClass_GraphicElementar>(GetLinkTo(Name));
}

// Tells whether other elements of the same collection link to this one by its link name. With a
// null List the search stops at the first hit. With a list it runs to the end and adds each
// dependent element under its user class name, together with its pointer.
bool TKClass_GraphicElementar::HasDependingElements(TStringList* List) const
{
    using namespace TK_GraphicElementar_impl;
    const TKClass_GraphicObjects* collection = HoldingCollection(*this);
    const QString name = LinkCompareName();
    // Links are held by name, so an element without a link name cannot be a target.
    if (!collection || name.isEmpty())
        return false;
    bool found = false;
    for (qsizetype i = 0; i < collection->Count(); ++i) {
        TKClass_GraphicElementar* element = collection->Element(i);
        // The element itself is left out, so a link to its own name does not make it depend on
        // itself.
        if (!element || element == this || !element->IsLinkedTo(name))
            continue;
        found = true;
        if (!List)
            break;
        List->AddObject(element->UserClassName(), element);
    }
    return found;
}

// ---- Frame objects and data ----

TKClass_LoadedKolvexObject* TKClass_GraphicElementar::GetLoadedFrameObject(qint32 ObjectIndex)
{
    // The index counts only inside an M-frame. Elsewhere it is ignored and the one frame object is
    // returned.
    return INFO_IsPartOfMFrame() ? GetLoadedMFrameObject(ObjectIndex) : GetLoadedFrameObject();
}

// Forwards to the group, which picks the object and fills the last two parameters. Without a group
// the result is null and they keep the caller's values, so the caller should initialise them
// before the call.
TKClass_LoadedKolvexObject* TKClass_GraphicElementar::GetLoadedMFrameObject(
    qint32 ObjectIndex, quint16 INVIDType, TStringList& INVIDList, const QString& INVArten,
    const QString& INVArtenField, bool INVArtenExcl, qint32& ActFrameObjectType, QString& ActFrameObjectID)
{
    TKClass_GraphicGroup* group = INFO_GetGraphicGroup();
    return group ? group->GetObjectFromMFrame(ObjectIndex, INVIDType, INVIDList, INVArten, INVArtenField,
                                              INVArtenExcl, ActFrameObjectType, ActFrameObjectID)
                 : nullptr;
}

TKClass_LoadedKolvexObject* TKClass_GraphicElementar::GetLoadedMFrameObject(qint32 ObjectIndex, QString& MPointINVID,
                                                                           qint32& ActFrameObjectType,
                                                                           QString& ActFrameObjectID)
{
    TKClass_GraphicGroup* group = INFO_GetGraphicGroup();
    return group ? group->GetObjectFromMFrame(ObjectIndex, MPointINVID, ActFrameObjectType, ActFrameObjectID)
                 : nullptr;
}

// For callers that want just the object: the id starts out empty, and what the group writes to the
// three locals is dropped.
TKClass_LoadedKolvexObject* TKClass_GraphicElementar::GetLoadedMFrameObject(qint32 ObjectIndex)
{
    QString invid;
    qint32 type = 0;
    QString id;
    return GetLoadedMFrameObject(ObjectIndex, invid, type, id);
}

// The definitions of the frame object come first. Those of the database step in when there is no
// frame object or it has none. The pointer is borrowed from its holder, and it is null if the
// database holds definitions of a different class.
TKClass_ObjectTypeDefinitions* TKClass_GraphicElementar::INFO_GetOTD()
{
    if (const TKClass_LoadedKolvexObject* frameObject = GetLoadedFrameObject())
        if (TKClass_ObjectTypeDefinitions* definitions = frameObject->ObjectTypeDefinitions())
            return definitions;
    TPJO_Database* database = INFO_GetDatabase();
    return database ? dynamic_cast<TKClass_ObjectTypeDefinitions*>(&database->DatabaseOTD()) : nullptr;
}

// Returns the address of the description held by the database. The caller does not own it and must
// not use it after the database is gone.
TKClass_MeasurementDescription* TKClass_GraphicElementar::INFO_GetINV()
{
    TPJO_Database* database = INFO_GetDatabase();
    return database ? &database->DatabaseINV() : nullptr;
}

QString TKClass_GraphicElementar::INFO_GetLTPDesc()
{
    const TKClass_LoadedKolvexObject* frameObject = GetLoadedFrameObject();
    return frameObject ? frameObject->ObjectDescriptor() : QString();
}

// The element keeps no database of its own and asks its group. GetProblemInfoFrameObjects reads a
// null result as "not linked".
TPJO_Database* TKClass_GraphicElementar::INFO_GetDatabase() const
{
    TKClass_GraphicGroup* group = INFO_GetGraphicGroup();
    return group ? group->GetGroupDataBase() : nullptr;
}

TKClass_DatabaseProject* TKClass_GraphicElementar::INFO_GetProject() const
{
    TKClass_GraphicGroup* group = INFO_GetGraphicGroup();
    return group ? group->GetGroupProject() : nullptr;
}

TKClass_LoadedKolvexObject* TKClass_GraphicElementar::INFO_GetDataBaseSV()
{
    TKClass_GraphicGroup* group = INFO_GetGraphicGroup();
    // The database is tested first, so DatabaseSV is not called on a group that has none.
    return group && group->GetGroupDataBase() ? group->DatabaseSV() : nullptr;
}

// The frame object takes precedence; the object of the database is the fallback for elements whose
// frame has no loaded object.
TKClass_LoadedKolvexObject* TKClass_GraphicElementar::INFO_GetElementOrDataBaseSV()
{
    if (TKClass_LoadedKolvexObject* frameObject = GetLoadedFrameObject())
        return frameObject;
    return INFO_GetDataBaseSV();
}

qint32 TKClass_GraphicElementar::ObjectCountFromGroup()
{
    TKClass_GraphicGroup* group = INFO_GetGraphicGroup();
    return group ? group->GetGroupObjectCount() : 0;
}

TKClass_KQSingleQuery* TKClass_GraphicElementar::GetSourceQueryFromGroup(const QString& SourceName)
{
    TKClass_GraphicGroup* group = INFO_GetGraphicGroup();
    return group ? group->GetGroupSourceQuery(SourceName) : nullptr;
}

QString TKClass_GraphicElementar::GetINVIDFromGroup()
{
    TKClass_GraphicGroup* group = INFO_GetGraphicGroup();
    return group ? group->GetGroupINVID() : QString();
}

QString TKClass_GraphicElementar::GetObjectINVIDFromGroup()
{
    TKClass_GraphicGroup* group = INFO_GetGraphicGroup();
    return group ? group->GetGroupObjectINVID() : QString();
}

void TKClass_GraphicElementar::GetObjectIDsFromGroup(TStringList& Items)
{
    if (TKClass_GraphicGroup* group = INFO_GetGraphicGroup())
        group->GetGroupObjectIDs(Items);
}

// Fills INVIDList and reports the current object through the last two parameters. Unlike the
// GetLoadedMFrameObject overloads, it resets those two when there is no group, while INVIDList is
// left as it was.
bool TKClass_GraphicElementar::GetINVIDListFromGroup(quint16 INVIDType, TStringList& INVIDList,
                                                     const QString& INVArten, const QString& INVArtenField,
                                                     bool INVArtenExcl, qint32& ActFrameObjectType,
                                                     QString& ActFrameObjectID)
{
    TKClass_GraphicGroup* group = INFO_GetGraphicGroup();
    if (!group) {
        ActFrameObjectType = 0;
        ActFrameObjectID.clear();
        return false;
    }
    return group->GetGroupINVIDList(INVIDType, INVIDList, INVArten, INVArtenField, INVArtenExcl, ActFrameObjectType,
                                    ActFrameObjectID);
}

TKClass_MesdataInvidList* TKClass_GraphicElementar::LoadMessDataToGroup(const TStringList& AInvidList,
                                                                       const TStringList& ADatTypList)
{
    TKClass_GraphicGroup* group = INFO_GetGraphicGroup();
    if (!group)
        return nullptr;
    // The data has to be loaded before it is fetched. It stays with the group, where
    // GetMessDataFromGroup can ask for it later without passing the lists again.
    group->LoadGroupMessData(AInvidList, ADatTypList);
    return group->GetGroupMessData();
}

TKClass_MesdataInvidList* TKClass_GraphicElementar::GetMessDataFromGroup()
{
    TKClass_GraphicGroup* group = INFO_GetGraphicGroup();
    return group ? group->GetGroupMessData() : nullptr;
}

TKClass_LoadedKolvexObject* TKClass_GraphicElementar::FrameTryLoadLocation(const QString& PRJID, qint32 LOCID)
{
    TKClass_GraphicGroup* group = INFO_GetGraphicGroup();
    return group ? group->DATA_TryLoadLocation(PRJID, LOCID) : nullptr;
}

QString TKClass_GraphicElementar::InvObjectNameHint(qint32 DataSourceType, qint32 MFrameObjectIndex, qint32 ObjectIndex)
{
    TKClass_GraphicGroup* group = INFO_GetGraphicGroup();
    return group ? group->GetInvObjectNameHint(DataSourceType, MFrameObjectIndex, ObjectIndex) : QString();
}

void TKClass_GraphicElementar::INFO_AddFrameQueryDataSources(TStringList& List)
{
    if (TKClass_GraphicGroup* group = INFO_GetGraphicGroup())
        group->GetFrameQueryDataSources(List);
}

void TKClass_GraphicElementar::DATA_RefreshFrameData()
{
    if (TKClass_GraphicGroup* group = INFO_GetGraphicGroup())
        group->RefreshData(true);
}

// Looks up the table structure type for the id of the group's object. Zero stands for no type:
// there is no frame object, it has no definitions, or the id is empty.
quint16 TKClass_GraphicElementar::GetObjectINVIDTypeFromGroup()
{
    const TKClass_LoadedKolvexObject* frameObject = GetLoadedFrameObject();
    const QString id = GetObjectINVIDFromGroup();
    const TKClass_ObjectTypeDefinitions* definitions = frameObject ? frameObject->ObjectTypeDefinitions() : nullptr;
    if (!definitions || id.isEmpty())
        return 0;
    // The type code is the three characters from position 10, counted from zero. In
    // "0123456789ABC000" that is "ABC".
    return definitions->TableStructureTypeByInvType(id.mid(10, 3));
}

bool TKClass_GraphicElementar::GetObjectTypeFromGroup()
{
    // Compares the three characters after the type code. "0123456789ABC000" gives false and
    // "0123456789ABC001" gives true. An empty id or one of 13 characters or fewer gives an empty
    // part, which differs from "000" and so also counts as true.
    return GetObjectINVIDFromGroup().mid(13, 3) != QStringLiteral("000");
}

// Without a frame object the elevation is 0.0, which a caller cannot tell apart from a real
// elevation of zero.
double TKClass_GraphicElementar::GetFirstNNHoehe()
{
    const TKClass_LoadedKolvexObject* frameObject = GetLoadedFrameObject();
    return frameObject ? frameObject->Elevation() : 0.0;
}

// An elevation supplied by an enclosing M-frame overrides the one of the frame object. The local
// value is used only when MFrameUseElevation returns true.
double TKClass_GraphicElementar::GetOverAllNNHoehe()
{
    double elevation = 0.0;
    return MFrameUseElevation(elevation) ? elevation : GetFirstNNHoehe();
}

// The question marks take the place of the name where no object is loaded, so the caller gets
// visible text and not an empty string.
QString TKClass_GraphicElementar::GetLocationShortName()
{
    const TKClass_KolvexObject* object = TK_GraphicElementar_impl::ProjectObjectOf(GetLoadedFrameObject());
    return object ? object->GENDATA_GetShortName() : QStringLiteral("???");
}

// ---- Object frames ----

bool TKClass_GraphicElementar::INFO_IsPartOfMFrame() const
{
    // Goes by the kind of the element's own group. Because a group answers for itself, the frame
    // also counts as part of itself when it is asked.
    const TKClass_GraphicGroup* group = INFO_GetGraphicGroup();
    return group && ElementKindOf(*group) == KLOT_MObjectFrame;
}

// Unlike the M-frame test, this one searches the parents by class id and does not look at the kind
// of the group.
bool TKClass_GraphicElementar::INFO_IsPartOfSFrame() const
{
    return GetParentClass(SObjectFrameClassID) != nullptr;
}

qint32 TKClass_GraphicElementar::MFrameObjectCount()
{
    TKClass_GraphicGroup* group = INFO_GetGraphicGroup();
    return group ? group->GetMFrameObjectCount() : 0;
}

QString TKClass_GraphicElementar::MFrameObjectName(qint32 ObjectIndex)
{
    TKClass_GraphicGroup* group = INFO_GetGraphicGroup();
    return group ? group->GetMFrameObjectName(ObjectIndex) : QString();
}

QString TKClass_GraphicElementar::MFrameObjectNameHint(qint32 ObjectIndex)
{
    TKClass_GraphicGroup* group = INFO_GetGraphicGroup();
    return group ? group->GetMFrameObjectNameHint(ObjectIndex) : QString();
}

// The frame is searched by class id and not through the group. False means there is no such frame
// or it supplies no elevation; MaxElevation should be read only after true.
bool TKClass_GraphicElementar::MFrameUseElevation(double& MaxElevation)
{
    auto* frame = ObjectAs<TKClass_GraphicElementar>(GetParentClass(MObjectFrameClassID));
    return frame && frame->MFrameElevation(MaxElevation);
}

QString TKClass_GraphicElementar::MFrameGetCurrentSelectedObjectINVID()
{
    return INFO_IsPartOfMFrame() ? MFrameCurrentSelectedObjectINVID() : QString();
}

// Opens the database for the given parameters, after the user may have chosen another one. Without
// a database list nothing happens. A std::exception thrown while choosing or opening is recorded
// on the element and does not reach the caller, so a return does not prove that the connection is
// open.
void TKClass_GraphicElementar::DATA_TryOpenDataConnection(TKClass_ProjectParams& ProjectParams)
{
    TKClass_Databases* databases = GetDatabases();
    if (!databases)
        return;
    try {
        // Another database is chosen only with a user; the choice changes the document even when
        // the chosen database then fails to open.
        if (KolvexUserAvailable() && databases->CheckChooseDatabaseName(ProjectParams))
            SetGraphBad();
        // The parameters are read only now because the choice above works on the same object. A
        // project id opens through the project; without one the database is opened by its name
        // alone.
        if (!ProjectParams.PrjID().isEmpty())
            databases->ProjectNeeded(ProjectParams);
        else
            databases->OpenDB(ProjectParams.PrjDatabaseName(), QString(), QString(), true);
    } catch (const std::exception& error) {
        AddGraphException(error);
    }
}

// Runs only if the element has a document and a database and the document reports this special
// function as switched on. Otherwise the call has no effect.
void TKClass_GraphicElementar::SFrame_DOSVGeothermic()
{
    TKClass_Graphic* graphic = GetParentGraphic();
    TPJO_Database* database = INFO_GetDatabase();
    if (graphic && database && graphic->AdHocSpecialFunctionDOSVGeothermic())
        graphic->AdHocDOSVGeothermic(*database);
}

// ---- Graphic and page facts ----

TKClass_Graphic* TKClass_GraphicElementar::GetParentGraphic() const
{
    // Root of the document facts below. It is null for an element outside a document, and each
    // getter then gives a neutral answer: page 1 of 1, an A4 page, an empty string, null or false.
    return ObjectAs<TKClass_Graphic>(GetParentClass(GraphicDocumentClassID));
}

TKClass_GraphicPage* TKClass_GraphicElementar::GetGraphicPage() const
{
    const TKClass_Graphic* graphic = GetParentGraphic();
    return graphic ? graphic->GetGraphicPage() : nullptr;
}

bool TKClass_GraphicElementar::InPrimaryCalc() const
{
    const TKClass_Graphic* graphic = GetParentGraphic();
    return graphic && graphic->K4_PrimaryCalc;
}

qint32 TKClass_GraphicElementar::GetGraphActPage() const
{
    const TKClass_GraphicPage* page = GetGraphicPage();
    return page ? page->ActiveGraphPage : 1;
}

qint32 TKClass_GraphicElementar::GetGraphMaxPage() const
{
    const TKClass_GraphicPage* page = GetGraphicPage();
    return page ? page->PageInformation.PageCount : 1;
}

// Falls back to the stand-alone width when there is no page and also when the page has no
// parameters. The height below follows the same rule, so the two stay a matching pair.
qint32 TKClass_GraphicElementar::GetGraphPageFX() const
{
    const TKClass_GraphicPage* page = GetGraphicPage();
    const TKClass_PageParams* params = page ? page->PageParams() : nullptr;
    return params ? params->PageSizeX() : TK_GraphicElementar_impl::kStandAlonePageFX;
}

qint32 TKClass_GraphicElementar::GetGraphPageFY() const
{
    const TKClass_GraphicPage* page = GetGraphicPage();
    const TKClass_PageParams* params = page ? page->PageParams() : nullptr;
    return params ? params->PageSizeY() : TK_GraphicElementar_impl::kStandAlonePageFY;
}

IKolvexGraphicNotificationSink* TKClass_GraphicElementar::GetGraphMsgWin() const
{
    const TKClass_Graphic* graphic = GetParentGraphic();
    return graphic ? graphic->MsgWinHandle : nullptr;
}

QString TKClass_GraphicElementar::GetGraphFullFileName() const
{
    const TKClass_Graphic* graphic = GetParentGraphic();
    return graphic ? graphic->ClassFileName() : QString();
}

QString TKClass_GraphicElementar::GetGraphSourceFileName() const
{
    const TKClass_Graphic* graphic = GetParentGraphic();
    return graphic ? graphic->GetGraphSourceFileName() : QString();
}

QString TKClass_GraphicElementar::GetGraphSourceFolder() const
{
    const TKClass_Graphic* graphic = GetParentGraphic();
    return graphic ? graphic->GetGraphSourceFolder() : QString();
}

QString TKClass_GraphicElementar::GetGraphDescription() const
{
    const TKClass_Graphic* graphic = GetParentGraphic();
    return graphic ? graphic->Description() : QString();
}

qint32 TKClass_GraphicElementar::GetGraphActPrnPage() const
{
    const TKClass_Graphic* graphic = GetParentGraphic();
    return graphic ? graphic->K4_ActPrnPage : 1;
}

TKO_SectionTool* TKClass_GraphicElementar::GetGraphSectionTool() const
{
    const TKClass_Graphic* graphic = GetParentGraphic();
    return graphic ? graphic->SectionTool() : nullptr;
}

// There is no separate setting behind this: the answer is whether the document is a sample
// description layout.
bool TKClass_GraphicElementar::GetGraphUseDrawEdits() const
{
    const TKClass_Graphic* graphic = GetParentGraphic();
    return graphic && graphic->IsSampleDescriptionLayout();
}

// The result is -1 if the element has no document layers or these have no layer table. Callers
// must not use it as an index untested.
qint32 TKClass_GraphicElementar::GetGraphLayerNumber(const QString& LayerName) const
{
    const TKClass_GraphicLayers* layers = GraphicDocumentLayersOf(this);
    return layers && layers->Layers() ? layers->Layers()->NumberByName(LayerName) : -1;
}

TKClass_GraphicObjects* TKClass_GraphicElementar::GetGraphObjects() const
{
    const TKClass_Graphic* graphic = GetParentGraphic();
    return graphic ? graphic->GetGraphicObjects() : nullptr;
}

// Points into the document object itself. The caller does not own the image and must not keep the
// pointer longer than the document lives.
QImage* TKClass_GraphicElementar::GetGraphFaxScreenBuffer() const
{
    TKClass_Graphic* graphic = GetParentGraphic();
    return graphic ? &graphic->FaksScreenBuffer : nullptr;
}

// A name that is not empty has wide effect: GetFinalLogDataSourceDesc then ignores the data source
// it is given and resolves this version.
QString TKClass_GraphicElementar::GetGraphCOMSVVersionName() const
{
    const TKClass_Graphic* graphic = GetParentGraphic();
    return graphic ? graphic->COM_SVVersionName : QString();
}

QString TKClass_GraphicElementar::GetGraphCOMASBVersionName() const
{
    const TKClass_Graphic* graphic = GetParentGraphic();
    return graphic ? graphic->COM_ASBVersionName : QString();
}

// Marks the document as changed. The flag is only raised here, so repeated calls do no harm, and
// without a document the call does nothing.
void TKClass_GraphicElementar::SetGraphBad()
{
    if (TKClass_Graphic* graphic = GetParentGraphic())
        graphic->IsBadGraph = true;
}

void TKClass_GraphicElementar::GraphResetAllSelection()
{
    if (TKClass_Graphic* graphic = GetParentGraphic())
        graphic->K4_ResetAllSelection();
}

// Discards the generated sub-elements of the whole document and lets each remaining element build
// its own again.
void TKClass_GraphicElementar::GraphRebuildSubElements()
{
    TKClass_GraphicObjects* objects = GetGraphObjects();
    if (!objects)
        return;
    // Deleting comes before the copy is made, so the copy holds no pointers to elements that this
    // call removes.
    objects->DeleteGraphicSubElements();
    // The loop runs over a copy because BuildGraphicSubElements may add elements to the
    // collection, which would disturb a walk over it. Elements added that way are not in the copy
    // and are therefore not built in this pass.
    QList<TKClass_GraphicElementar*> elements;
    for (TKClass_GraphicElementar* element : objects->AllElements())
        elements.append(element);
    for (TKClass_GraphicElementar* element : elements)
        element->BuildGraphicSubElements();
}

bool TKClass_GraphicElementar::ParentInUpdate() const
{
    const TKClass_GraphicGroup* group = INFO_GetGraphicGroup();
    return group && group->InParentUpdate();
}

// A layout list among the parents wins over the one of the document. An element inside such a list
// therefore sees its own pictures first.
TK_Kolvex* TKClass_GraphicElementar::GetPictureLayoutList() const
{
    if (TK_Kolvex* list = GetParentClass(LayoutListClassID))
        return list;
    const TKClass_Graphic* graphic = GetParentGraphic();
    return graphic ? graphic->QVLayoutList : nullptr;
}

TK_Kolvex* TKClass_GraphicElementar::GetLayoutListPictureByName(const QString& Name) const
{
    // Property numbers: 2 holds the picture collection in the list, and in each of its items 1 is
    // the name and 2 the picture. The two twos belong to different classes, so they are kept as
    // separate constants.
    constexpr quint8 kPictures = 2;
    constexpr quint8 kPictureName = 1;
    constexpr quint8 kPicture = 2;
    const TK_Kolvex* list = GetPictureLayoutList();
    const TK_Kolvex* pictures = list ? list->GetObjectAs<TK_Kolvex>(kPictures) : nullptr;
    if (!pictures)
        return nullptr;
    for (qsizetype i = 0; i < pictures->Count(); ++i) {
        const TK_Kolvex* item = pictures->CollectionItemClass(i);
        // The name is read as a string only after its variant proves valid, so items without a
        // name are skipped. The comparison respects case, unlike link names. The first item with
        // the name ends the search, even if it holds no picture.
        if (item && item->GetPropertyValueVariant(kPictureName).isValid() && item->GetPVString(kPictureName) == Name)
            return item->GetObjectAs<TK_Kolvex>(kPicture);
    }
    return nullptr;
}

// ---- Problems ----

void TKClass_GraphicElementar::GetProblemInfoFrameObjects(TKL_ProblemInfo& ProblemInfo)
{
    using namespace TK_GraphicElementar_impl;
    // Clears what the caller passed in and starts from "shown correctly", so the later steps have
    // to write only when something differs.
    ProblemInfo = TKL_ProblemInfo();
    ProblemInfo.TheProblem = kMsgShownCorrectly;
    // The missing database is reported before the calculation state is looked at, because an
    // unlinked element has nothing to calculate from. CalcOK and CalcError are then not consulted.
    if (!INFO_GetDatabase()) {
        ProblemInfo.TheProblem = kMsgNotLinked;
        ProblemInfo.TheLoesung = kMsgDragObject;
        return;
    }
    if (CalcOK)
        return;
    // One row of the table below: a value of CalcError with the message numbers for the problem
    // and its solution.
    struct TPair {
        quint8 Code;
        quint16 Problem;
        quint16 Solution;
    };
    // For example, CalcError 4 gives problem 1191 with solution 1188. Different problems may share
    // a solution, as 3 and 5 do with 1190. A code without a row, such as 2, leaves the start value
    // in place. New codes need a row here.
    static constexpr TPair kPairs[] = {{1, 1194, 1195}, {3, 1189, 1190}, {4, 1191, 1188}, {5, 1192, 1190},
                                       {7, 1235, 1236}, {10, 1312, 1313}, {11, 1588, 1589}};
    for (const TPair& pair : kPairs) {
        if (pair.Code == CalcError) {
            ProblemInfo.TheProblem = pair.Problem;
            ProblemInfo.TheLoesung = pair.Solution;
            return;
        }
    }
}

// ---- Parameter-tree names ----

QString TKClass_GraphicElementar::GetEmptyParameterTVName() { return {}; }

// Turns a stored parameter name into a caption that starts with the readable part and ends with
// the technical head in brackets. GetTVParameterName reverses this for prefixed names, so a change
// to one needs the matching change in the other. An empty name stands for the automatic choice.
QString TKClass_GraphicElementar::GetParameterTVName(const QString& ParameterName)
{
    using namespace TK_GraphicElementar_impl;
    if (ParameterName.isEmpty())
        return u'(' + MessageText(kMsgAutomatic) + u')';
    // "-> Scale" becomes "Scale   [-> ]".
    if (ParameterName.startsWith(kPrefixLink))
        return ParameterName.mid(kPrefixLink.size()) + kCaptionGap + kPrefixLink + u']';
    // "-}  ABC: Depth" becomes "Depth   [-}  ABC: ]". The head goes into the bracket with its
    // trailing space.
    if (StartsWithAny(ParameterName, kPrefixesMeasured))
        return ParameterName.mid(kMeasuredHead) + kCaptionGap + ParameterName.left(kMeasuredHead) + u']';
    // "-|  ABC: Name" is split at the colon into "-|  ABC" and " Name" and becomes "Name   [-|
    // ABC]". The colon is dropped here and put back on the way to the name. Without a colon the
    // whole name goes into the bracket and the text before it is empty.
    if (StartsWithAny(ParameterName, kPrefixesNamed)) {
        const qsizetype colon = ParameterName.indexOf(u':');
        const QString head = colon < 0 ? ParameterName : ParameterName.left(colon);
        const QString tail = colon < 0 ? QString() : ParameterName.mid(colon + 1);
        return tail.trimmed() + kCaptionGap + head.trimmed() + u']';
    }
    return ParameterName;
}

// Rebuilds the parameter name from a caption; the prefix at the start of the last bracket decides
// how.
QString TKClass_GraphicElementar::GetTVParameterName(const QString& Caption)
{
    using namespace TK_GraphicElementar_impl;
    QString bracket;
    qsizetype open = 0;
    // A caption without square brackets, or with an empty pair, gives an empty name. In this way
    // the automatic caption, which stands in round brackets, returns to the empty name it came
    // from.
    if (!LastBracket(Caption, bracket, open) || bracket.isEmpty())
        return {};
    const QString text = Caption.left(open).trimmed();
    if (bracket.startsWith(kPrefixLink)) {
        // If the caption has a tab, the link name ends at the first one, and what stands between
        // the tab and the bracket is ignored. Without a tab the name is the text before the
        // bracket, so "Scale   [-> ]" gives "-> Scale".
        const qsizetype tab = Caption.indexOf(u'\t');
        return kPrefixLink + (tab >= 0 ? Caption.left(tab).trimmed() : text);
    }
    // From "Depth   [-}  ABC: ]" the first eight bracket characters "-}  ABC:", one space and
    // "Depth" give "-}  ABC: Depth" again.
    if (StartsWithAny(bracket, kPrefixesMeasured))
        return bracket.left(kMeasuredBracketHead) + u' ' + text;
    if (StartsWithAny(bracket, kPrefixesNamed)) {
        // "Name   [-|  ABC]" has no colon in its bracket and gives "-|  ABC: Name". If there is a
        // colon, the part from it onwards is cut off first, so the result does not get two.
        const qsizetype colon = bracket.indexOf(u':');
        return (colon < 0 ? bracket : bracket.left(colon)) + u':' + u' ' + text;
    }
    // A bracket without a known prefix is mere description, such as the long field name added by
    // GetMESParameterTVName. The name is then the text before it.
    return text;
}

// A parameter known to the measurement description is shown with its long name: "Depth" with the
// long name "Depth below ground" becomes "Depth   [Depth below ground]". An unknown one, or one
// asked for without a database, appears as "[Depth]". An empty name gives an empty caption.
QString TKClass_GraphicElementar::GetMESParameterTVName(const QString& ParameterName)
{
    if (ParameterName.isEmpty())
        return {};
    const TKClass_MeasurementDescription* description = INFO_GetINV();
    if (const TKClass_FieldDef* parameter = description ? description->COMPLEX_FindGraphicParam(ParameterName) : nullptr)
        return ParameterName + TK_GraphicElementar_impl::kCaptionGap + parameter->Field_Long() + u']';
    return u'[' + ParameterName + u']';
}

void TKClass_GraphicElementar::AddMesParam(TKClass_KolvexTree& Tree)
{
    using namespace TK_GraphicElementar_impl;
    // The heading node comes first because the three parameter nodes below are attached to it.
    TKClass_KolvexTreeNode* node = Tree.AddNameDescriptorNode(nullptr, kMsgSeriesParameter,
                                                              QStringLiteral("CALCPARS"), kImageSeriesParameter,
                                                              nullptr);
    Tree.AddNameDescriptorNode(node, kMsgParameterLong, QStringLiteral("%MESPARAMLONG"), kImageParameter, nullptr);
    Tree.AddNameDescriptorNode(node, kMsgParameterShort, QStringLiteral("%MESPARAMSHORT"), kImageParameter, nullptr);
    Tree.AddNameDescriptorNode(node, kMsgUnit, QStringLiteral("%MESPARAMUNIT"), kImageParameter, nullptr);
}

// Adds the fields of an investigation type to the tree and, if asked for, its measured values.
// Both the definitions of the frame object and a database are needed; if either is missing the
// tree stays unchanged.
void TKClass_GraphicElementar::BuildInvTypeParameters(TKClass_KolvexTree& Tree, quint16 INVIDType, quint32 Options)
{
    using namespace TK_GraphicElementar_impl;
    const TKClass_LoadedKolvexObject* frameObject = GetLoadedFrameObject();
    TPJO_Database* database = INFO_GetDatabase();
    const TKClass_ObjectTypeDefinitions* definitions = frameObject ? frameObject->ObjectTypeDefinitions() : nullptr;
    if (!definitions || !database)
        return;
    const TLTO_BuildTVOptions options = TLTO_BuildTVOptions::fromInt(qint32(Options));
    // Filled by the following call with the type that belongs to INVIDType. If it stays empty
    // there is no type whose measured values could be listed, and the method ends after the plain
    // fields.
    QString investigationType;
    definitions->BuildInvTypeParameters(&Tree, frameObject->ObjectDescriptor(), investigationType, options, INVIDType);
    if (investigationType.isEmpty() || !options.testFlag(lbtvo_AddMesswerte))
        return;
    // The measurement description has its own option bits, so the two relevant tree options are
    // translated one by one and the others do not reach it.
    quint32 measured = 0;
    if (options.testFlag(lbtvo_AddMesswerteHeader))
        measured |= mbpo_Structure;
    if (options.testFlag(lbtvo_NumberFieldsOnly))
        measured |= mbpo_NumberFieldsOnly;
    // The prefix is one of those GetParameterTVName treats as measured, so names built here can be
    // turned into captions and back.
    database->DatabaseINV().GUI_COMPLEX_BuildParameters(&Tree, nullptr, measured, kMeasuredPrefix, investigationType);
}

// Needs both the query of the group with this name and a database to describe its tables. If one
// is missing, nothing is added.
void TKClass_GraphicElementar::AddQueryTemplateStructures(const QString& SourceName, TKClass_KolvexTree& Tree,
                                                          quint32 Options)
{
    TKClass_KQSingleQuery* query = GetSourceQueryFromGroup(SourceName);
    TPJO_Database* database = INFO_GetDatabase();
    if (query && database)
        query->BuildTableParameters(&Tree, *database, Options);
}

// The same structures with a fixed choice of options: table and data type descriptions are
// appended.
void TKClass_GraphicElementar::AddDataSourceQueryParams(const QString& SourceName, TKClass_KolvexTree& Tree)
{
    AddQueryTemplateStructures(SourceName, Tree, lbtvo_AppendTabDesc | lbtvo_AppendDatTypeDesc);
}

// Lists field names in one of two ways. With a program name they come from the system measurement
// description; without one they are the fields of the data type in the description of the
// element's database. Numbered affects only the second way. The list is cleared first, so a
// missing data type or description leaves it empty and no old names remain.
void TKClass_GraphicElementar::GetParamsFromMesProg(const QString& DataType, const QString& ProgramName,
                                                    bool Numbered, TStringList& List)
{
    List.Clear();
    if (DataType.isEmpty())
        return;
    if (!ProgramName.isEmpty()) {
        if (const TKClass_MeasurementDescription* system = KolvexSystemMeasurementDescription())
            system->DATATYPE_COMPLEX_GetMesProgramFields(DataType, ProgramName, List);
        // Returns even when there is no system description: a named program does not fall back to
        // the full field list of the data type.
        return;
    }
    const TKClass_MeasurementDescription* description = INFO_GetINV();
    if (const TKClass_MeasurementDataType* dataType =
            description ? description->DATATYPE_COMPLEX_FindDataType(DataType) : nullptr)
        dataType->FIELDDEFS_GetFieldNames(List, Numbered ? eflf_shortNumber : eflf_short, false);
}

// ---- Layer data sources ----

qint32 TKClass_GraphicElementar::SetLogDataTabName(TStringList& Items, const QString& DataSource)
{
    using namespace TK_GraphicElementar_impl;
    // Fills a selection list with the layer tables of the object and returns the index of the item
    // to select. Earlier entries are dropped, and the automatic item always goes to index 0.
    Items.Clear();
    Items.Add(u'(' + MessageText(kMsgAutomatic) + u')');
    if (const TKClass_KolvexObject* object = ProjectObjectOf(GetLoadedFrameObject())) {
        // The names are sorted in a list of their own, because sorting Items would move the
        // automatic item away from index 0.
        TStringList names;
        object->LAYERS_AddTableNames(names);
        names.Sort();
        Items.AddStrings(names);
    }
    // An empty source means automatic, which is the first item.
    if (DataSource.isEmpty())
        return 0;
    // A source that the object does not offer, or that is set while no object is loaded, is
    // appended in brackets so that the setting stays visible and selected. If "SV_A" is missing
    // from a list of three items, "[SV_A]" is added and index 3 returned. ItemOfSource recognises
    // the bracketed form as well.
    qsizetype index = ItemOfSource(Items, DataSource);
    if (index < 0)
        index = Items.Add(u'[' + DataSource + u']');
    return qint32(index);
}

// Gives the text that names the source in use. Without an object it is a message, and for a source
// set explicitly it is the text already selected. For the automatic choice it is worked out which
// source that leads to.
QString TKClass_GraphicElementar::GetLogDataTabName(const TStringList& Items, const QString& ComboText,
                                                    const QString& DataSource)
{
    using namespace TK_GraphicElementar_impl;
    const TKClass_KolvexObject* object = ProjectObjectOf(GetLoadedFrameObject());
    if (!object)
        return MessageText(kMsgNoLinkedObject);
    if (!DataSource.isEmpty())
        return ComboText;
    if (object->GetObjectDescriptor().compare(kSEP3Type, Qt::CaseInsensitive) == 0)
        return kSEP3LayerSource;
    // An empty source makes GetFinalLogDataSourceDesc resolve the automatic choice. The matching
    // item is returned with its full text and not just the bare source name; a source that is not
    // in the list gives an empty string.
    const qsizetype index = ItemOfSource(Items, GetFinalLogDataSourceDesc(QString()));
    return index < 0 ? QString() : Items[index];
}

// Works like SetLogDataTabName, but with the well versions of the object. An unknown version is
// appended as it is, without brackets, and its index is returned.
qint32 TKClass_GraphicElementar::SetWellDataTabName(TStringList& Items, const QString& DataSource)
{
    using namespace TK_GraphicElementar_impl;
    Items.Clear();
    Items.Add(u'(' + MessageText(kMsgAutomatic) + u')');
    if (const TKClass_KolvexObject* object = ProjectObjectOf(GetLoadedFrameObject())) {
        TStringList names;
        object->WELL_AddVersionNames(names);
        names.Sort();
        Items.AddStrings(names);
    }
    if (DataSource.isEmpty())
        return 0;
    qsizetype index = ItemOfSource(Items, DataSource);
    if (index < 0)
        index = Items.Add(DataSource);
    return qint32(index);
}

// The source is resolved first, so an empty DataSource means the fields of the automatically
// chosen layer table.
QString TKClass_GraphicElementar::GetSignLevelFieldNames(const QString& DataSource, quint8 SignLevel)
{
    const TKClass_KolvexObject* object = TK_GraphicElementar_impl::ProjectObjectOf(GetLoadedFrameObject());
    return object ? object->LAYERS_GetSignLevelFieldNames(GetFinalLogDataSourceDesc(DataSource), SignLevel)
                  : QString();
}

// Resolves a data source setting to the layer source to read, in a fixed order: the version name
// set on the document, then the named source, then the automatic search. Without a loaded object
// the result is empty.
QString TKClass_GraphicElementar::GetFinalLogDataSourceDesc(const QString& DataSource)
{
    const TKClass_KolvexObject* object = TK_GraphicElementar_impl::ProjectObjectOf(GetLoadedFrameObject());
    if (!object)
        return {};
    // The version set on the document overrides even an explicit DataSource, and its result is
    // returned without a further fallback.
    if (const QString versionName = GetGraphCOMSVVersionName(); !versionName.isEmpty())
        return object->LAYERS_GetSVDescByVersionName(versionName);
    QString version;
    if (!DataSource.isEmpty()) {
        // The name itself, not its aliases: "SV_V" names are internal groups of SEP3 versions.
        const TKClass_ObjectTypeDefinitions* definitions = object->GetObjectTypeDefinitions();
        // The table test comes before the group lookup, so a name that is both a table and an
        // internal group means the table.
        if (definitions && definitions->TableStructureByDescriptor(DataSource, object->GetObjectDescriptor()))
            return DataSource;
        // A group name is replaced by the version it leads to: if group "G1" leads to version
        // "V2", the result is "V2". The version is accepted only if the lookup succeeds and yields
        // a name that is not empty.
        if (object->LAYERS_GetVersionByIntGruppe(DataSource, false, version) && !version.isEmpty())
            return version;
        // A name that is neither a table nor a group goes back unchanged, so the caller still sees
        // what was set and no other source is quietly put in its place.
        return DataSource;
    }
    // No source is named, so the object is asked for a version with an empty group and the flag
    // set, unlike the lookup above. Only if that yields nothing does the object search for a table
    // itself.
    if (object->LAYERS_GetVersionByIntGruppe(QString(), true, version) && !version.isEmpty())
        return version;
    return object->LAYERS_AutoFindTable();
}

// ---- Calculated variables ----

qint32 TKClass_GraphicElementar::LOCVARS_AddInfo(qint32 VariableType, TLTO_CalculatedLocTypeVars& Variables)
{
    // Asks the children of the group in their order to supply the variable and stops at the first
    // that reports success, so later children cannot add to it. The returned object count does not
    // depend on whether a child answered; zero is also the result without a group.
    TKClass_GraphicGroup* group = INFO_GetGraphicGroup();
    if (!group)
        return 0;
    if (const TKClass_GraphicObjects* children = group->GroupObjects()) {
        for (qsizetype i = 0; i < children->Count(); ++i) {
            TKClass_GraphicElementar* child = children->Element(i);
            if (child && child->LOCVARS_AddInfoOK(VariableType, Variables))
                break;
        }
    }
    return group->GetGroupObjectCount();
}

// Adds the variables that describe the whole document, such as pages, time, file, scales and
// versions. An element outside a document adds nothing, not even date and time.
void TKClass_GraphicElementar::CALCVARS_AddGraphicInfo(TLTO_CalculatedLocTypeVars& Variables,
                                                       qint32 FrameObjectCount)
{
    using namespace TK_GraphicElementar_impl;
    TKClass_Graphic* graphic = GetParentGraphic();
    if (!graphic)
        return;
    Variables.Add(kVarActPage, QString::number(quint32(GetGraphActPage())));
    Variables.Add(kVarPageCount, QString::number(quint32(GetGraphMaxPage())));
    Variables.Add(kVarPrintPage, QString::number(quint32(GetGraphActPrnPage())));
    // The clock is read once, so date and time belong to the same moment; two readings around
    // midnight could pair the old day with the new time. The whole part is the date and the
    // fraction the time: 45000.75 gives "45000" and 0.75 as a local number.
    const double now = KolvexObjectNow();
    const double day = std::floor(now);
    Variables.Add(kVarDate, QString::number(qint64(day)));
    Variables.Add(kVarTime, FloatToStrLocal(now - day));
    const QString fileName = GetGraphFullFileName();
    Variables.Add(kVarFileName, EFO_ExtractFileName(fileName));
    Variables.Add(kVarFolder, EFO_ExtractFilePath(fileName));
    Variables.Add(kVarDescription, graphic->Description());
    // Both the configuration and its settings are optional; if present, the settings add variables
    // of their own.
    if (const TKClass_GraphicQVConfig* config = graphic->GetQVConfig())
        if (TKClass_GraphicQVClasses* settings = config->GraphicQVClasses())
            settings->AddCalculatedLocTypeVars(Variables);
    // The count is supplied by the caller and not read from the group here.
    Variables.Add(kVarObjectCount, QString::number(FrameObjectCount));
    const IKolvexSectionSitePlanModel& model = SectionSitePlanModel();
    // Shared by the three queries below and read only after one of them has returned true. A scale
    // that the document does not have leaves its variable out instead of adding a zero. Halves are
    // rounded to the even number: 250.5 gives "250" and 251.5 gives "252".
    double scale = 0.0;
    if (model.MasterSectionHorizontalScale(*graphic, scale))
        Variables.Add(kVarSectionHorizontalScale, QString::number(RoundHalfEven(scale)));
    if (model.MasterSectionVerticalScale(*graphic, scale))
        Variables.Add(kVarSectionVerticalScale, QString::number(RoundHalfEven(scale)));
    if (model.MasterSitePlanScale(*graphic, scale))
        Variables.Add(kVarSitePlanScale, QString::number(RoundHalfEven(scale)));
    Variables.Add(kVarBoreholeVersion, graphic->BoreholeVersionName());
    Variables.Add(kVarWellVersion, graphic->WellVersionName());
}

// ---- The field names of the frame object ----

void TKClass_GraphicElementar::GetProjectObjectFieldNames(QStringList& Names) const
{
    // The const_cast is needed because GetLoadedFrameObject is not a const method.
    auto* self = const_cast<TKClass_GraphicElementar*>(this);
    const TKClass_LoadedKolvexObject* frameObject = self->GetLoadedFrameObject();
    const TKClass_ObjectTypeDefinitions* definitions = frameObject ? frameObject->ObjectTypeDefinitions() : nullptr;
    if (!definitions)
        return;
    // The names are collected in a separate list and then appended, so Names keeps its earlier
    // entries. Without a frame object or its definitions Names is not touched.
    TStringList names;
    // Restricted to the tables of general data for the descriptor of this object; the names come
    // in the short form selected by eflf_shortDollar.
    definitions->GetFieldNames(names, MakeTableTypeSet({TKClass_ObjectTypeDefinitions::TypeGeneralData}),
                               frameObject->ObjectDescriptor(), 0, eflf_shortDollar);
    Names.append(names.ToQStringList());
}
