// STORED FORMAT: the graphic group. A change needs a round-trip test.
// The group's schema, presentation, the plain answers of the data operations, the operations it
// passes on to its children and the loading of objects on demand.
#include "graphics/document/TK_GraphicGroup.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_MeasurementDataLoader.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_Databases.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_LoadedKolvexObjects.h"
#include "graphics/primitives/TKolvexDC.h"
#include "measurements/TK_MesdataInvidList.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "tables/TK_Table.h"

#include <algorithm>

namespace TK_GraphicGroup_impl {
namespace {

// GetObjName gives this message in every case, while UserClassName falls back to it only when the
// placement is absent or has an empty element name.
constexpr quint16 kMsgGroup = 1063;

} // namespace
} // namespace TK_GraphicGroup_impl

// ---- Kinds ----

bool IsDepthColumnKind(quint16 Kind)
{
    // HasVerticalScaleElements and SetUpNewFrameElement both rest on this list, so a kind added
    // here also makes a newly set up element of that kind start a master election.
    return Kind == KLOT_EDinCol || Kind == KLOT_EAusbau || Kind == KLOT_EProben || Kind == KLOT_ESondi;
}

bool IsStretchedColumnKind(quint16 Kind)
{
    // These columns are not depth columns: a group whose sole child is a KLOT_EMSkala answers
    // false from HasVerticalScaleElements.
    return Kind == KLOT_EMSkala || Kind == KLOT_EGrundW || Kind == KLOT_ESonder;
}

bool IsObjectFrameKind(quint16 Kind)
{
    return Kind == KLOT_SObjectFrame || Kind == KLOT_MObjectFrame;
}

quint16 ElementKindOf(const TKClass_GraphicElementar& Element)
{
    const TKClass_GraphicBasic* basic = Element.Basic();
    // 0 stands for a missing placement, so callers need no null check of their own before they
    // compare kinds.
    return basic ? basic->Ident() : 0;
}

// ---- Construction ----

TKClass_GraphicGroup::TKClass_GraphicGroup() = default;
// Defined here because the header only forward-declares TKClass_LoadedKolvexObjects; in this file
// the class that FLoadedSVs owns is a complete type.
TKClass_GraphicGroup::~TKClass_GraphicGroup() = default;

void TKClass_GraphicGroup::InitProperties()
{
    TKClass_GraphicElementar::InitProperties();
    InitKolvexClass(ClassOf<TKClass_GraphicBasic>(), ObjBasic, 1);
    // GroupObjects() reads the collection back through the same ObjGroupObjects index, so the
    // index and the class must agree in both places. The sub-object numbers belong to the stored
    // form of the group.
    InitKolvexClass(ClassOf<TKClass_GraphicObjects>(), ObjGroupObjects, 2);
}

// Brings the run-time state to its start values once the base has done the same. FLoadedSVs is
// created at once because DATA_TryLoadLocation dereferences it without a test; FDatabaseSV stays
// empty until DatabaseSV() is first called.
void TKClass_GraphicGroup::InitRuntimeFields()
{
    TKClass_GraphicElementar::InitRuntimeFields();
    FLoadedSVs = TK_Kolvex::CreateChild<TKClass_LoadedKolvexObjects>(this);
    FDatabaseSV.reset();
    FInParentUpdate = false;
    FLinkSorter.DeleteAll();
    MaxTeufe = 0;
    MaxBasePY = 0;
}

void TKClass_GraphicGroup::FreeRuntimeFields()
{
    // The own fields go before those of the base, the reverse of InitRuntimeFields. After this,
    // DATA_TryLoadLocation must not be called until InitRuntimeFields has run again, since
    // FLoadedSVs is empty.
    FLinkSorter.DeleteAll();
    FDatabaseSV.reset();
    FLoadedSVs.reset();
    TKClass_GraphicElementar::FreeRuntimeFields();
}

void TKClass_GraphicGroup::AfterInitProperties()
{
    TKClass_GraphicElementar::AfterInitProperties();
    // The kind is written each time this runs, so a derived class that calls this version and
    // needs another Ident has to set it afterwards.
    if (TKClass_GraphicBasic* basic = Basic())
        basic->SetIdent(KLOT_EGroup);
}

TKClass_GraphicObjects* TKClass_GraphicGroup::GroupObjects() const
{
    return GetObjectAs<TKClass_GraphicObjects>(ObjGroupObjects);
}

TKClass_GraphicElementar* TKClass_GraphicGroup::Child(qsizetype Index) const
{
    const TKClass_GraphicObjects* objects = GroupObjects();
    return objects ? objects->Element(Index) : nullptr;
}

// Counts the items of the collection, including those for which Child gives null. That is why the
// loops below test each child before they use it.
qsizetype TKClass_GraphicGroup::ChildCount() const
{
    const TKClass_GraphicObjects* objects = GroupObjects();
    return objects ? objects->Count() : 0;
}

void TKClass_GraphicGroup::CalcChild(TKolvexDC& CalcDC, TKClass_GraphicElementar& Child)
{
    try {
        Child.CalcDraw(CalcDC);
    } catch (const std::exception& error) {
        // During the graphic's first calculation a failing child is only recorded, so the caller
        // can go on with the next one. Later the bare throw passes the same exception on with its
        // type intact. Exceptions not derived from std::exception leave this method in both cases.
        if (!InPrimaryCalc())
            throw;
        AddGraphException(error);
    }
}

// ---- Presentation ----

QString TKClass_GraphicGroup::UserClassName() const
{
    const TKClass_GraphicBasic* basic = Basic();
    const QString name = basic ? basic->ElementName() : QString();
    return name.isEmpty() ? MessageText(TK_GraphicGroup_impl::kMsgGroup) : name;
}

QString TKClass_GraphicGroup::GetObjName()
{
    return MessageText(TK_GraphicGroup_impl::kMsgGroup);
}

TK_Kolvex* TKClass_GraphicGroup::TreeViewUI_DefaultClass()
{
    return GroupObjects();
}

TK_KolvexClass TKClass_GraphicGroup::GetFrameClass(TK_Kolvex* referenceObject) const
{
    // The comparison is by identity: another group, even one of the same class, still gets the
    // select hint class.
    if (referenceObject && referenceObject != this)
        return ClassOf<TKHint_DblClickSelect>();
    return ClassOf<TKClass_GraphicGroup>();
}

TK_KolvexClass TKClass_GraphicGroup::GetGraphicBasicFrameClass() const
{
    return ClassOf<TKFrame_SimpeGroupPos>();
}

// ---- Data operations: the answers of a plain group ----

TKClass_KQSingleQueries* TKClass_GraphicGroup::GetFrameQueries() { return nullptr; }
TKClass_LoadedKolvexObject* TKClass_GraphicGroup::GetFirstFrameObject() { return nullptr; }
// A plain group has no data binding that could be empty. The children are drawn with
// DrawEmptyFrames or HasData, so false here would hide them whenever DrawEmptyFrames is off.
bool TKClass_GraphicGroup::HasData() { return true; }
TKClass_KQSingleQuery* TKClass_GraphicGroup::GetGroupSourceQuery(const QString&) { return nullptr; }

TKClass_Table* TKClass_GraphicGroup::GetGroupSourceQueryResult(TKClass_KQSingleQuery& Query,
                                                              TPJO_Database& Database, qint32 ObjectType,
                                                              const QString& ObjectID)
{
    // The cast does not check ObjectType, so the caller has to pass a value that
    // TKQResultObjectType knows.
    TLoadedSingleQueryResult* result =
        Query.ActFrameResultNeeded(Database, TKQResultObjectType(ObjectType), ObjectID, QString(), false);
    // The get() hands out a borrowed pointer: the caller must not delete the table, and may keep
    // it only as long as the query keeps the result.
    return result ? result->ResultTable.get() : nullptr;
}

qint32 TKClass_GraphicGroup::GetGroupObjectCount() { return 0; }
QString TKClass_GraphicGroup::GetGroupINVID() { return {}; }
QString TKClass_GraphicGroup::GetGroupObjectINVID() { return {}; }
void TKClass_GraphicGroup::GetGroupObjectIDs(TStringList&) {}

bool TKClass_GraphicGroup::GetGroupINVIDList(quint16, TStringList&, const QString&, const QString&, bool,
                                             qint32& ActFrameObjectType, QString& ActFrameObjectID)
{
    // The two outputs are reset although the answer is false, so a caller that reads them anyway
    // finds 0 and an empty string instead of values from an earlier call.
    ActFrameObjectType = 0;
    ActFrameObjectID.clear();
    return false;
}

TKClass_DatabaseProject* TKClass_GraphicGroup::GetGroupProject() { return nullptr; }
// LoadFrameMessData asks this virtual method for its database, so with this answer it returns
// without loading. A frame that wants measurement data has to override it.
TPJO_Database* TKClass_GraphicGroup::GetGroupDataBase() { return nullptr; }
void TKClass_GraphicGroup::GetFrameQueryDataSources(TStringList&) {}
void TKClass_GraphicGroup::LoadGroupMessData(const TStringList&, const TStringList&) {}
TKClass_MesdataInvidList* TKClass_GraphicGroup::GetGroupMessData() { return nullptr; }
TFlexPages* TKClass_GraphicGroup::GetGroupFlexPages() { return nullptr; }
QString TKClass_GraphicGroup::GetInvObjectNameHint(qint32, qint32, qint32) { return {}; }
qint32 TKClass_GraphicGroup::GetMFrameObjectCount() { return 0; }

// Neither this form nor the next writes to its reference parameters, so a caller must test the
// returned pointer before it reads them.
TKClass_LoadedKolvexObject* TKClass_GraphicGroup::GetObjectFromMFrame(qint32, quint16, TStringList&, const QString&,
                                                                     const QString&, bool, qint32&, QString&)
{
    return nullptr;
}

TKClass_LoadedKolvexObject* TKClass_GraphicGroup::GetObjectFromMFrame(qint32, QString&, qint32&, QString&)
{
    return nullptr;
}

QString TKClass_GraphicGroup::GetMFrameObjectName(qint32) { return {}; }
QString TKClass_GraphicGroup::GetMFrameObjectNameHint(qint32) { return {}; }
bool TKClass_GraphicGroup::CheckFrameElevationChange() { return false; }
void TKClass_GraphicGroup::SetUpNewElementar(TKClass_GraphicElementar*) {}
qint32 TKClass_GraphicGroup::GetIconImageIndex() { return NoIcon; }
void TKClass_GraphicGroup::SetElementParams() {}
void TKClass_GraphicGroup::RefreshData(bool) {}
void TKClass_GraphicGroup::ClearData(TKolvexDC*, bool) {}

void TKClass_GraphicGroup::ExchangeGraphicLinks(const TKClass_ProjectParams&, const TKClass_ProjectParams&, qint32,
                                                qint32)
{
}

void TKClass_GraphicGroup::CheckExchangeDataBaseLinks(const QString&, bool) {}
void TKClass_GraphicGroup::DATA_DataFromKOM(TKolvexDC&, IKolvexGraphicDataNode*, bool) {}

void TKClass_GraphicGroup::DATA_DataFromKQResult(TKClass_KQResult*, TKClass_KQSingleQuery*, IKolvexGraphicDataNode*, bool,
                                                 bool)
{
}

void TKClass_GraphicGroup::DATA_DataFromKQResult(TKClass_KQResult*) {}
void TKClass_GraphicGroup::DATA_SetDatabaseConnection(TPJO_Database*) {}
void TKClass_GraphicGroup::DATA_AllowAllLinkTypes() {}

// Not virtual itself: it hands over to the virtual three-argument form, so a frame that overrides
// that one is reached from here as well.
void TKClass_GraphicGroup::DATA_DataFromKOM(IKolvexGraphicDataNode* KOMClass, bool AppendData)
{
    TKBusyCursorScope busy;
    // The context has to live until the call returns, because the DC passed on is obtained from
    // it.
    TKolvexReferenceDC context;
    DATA_DataFromKOM(context.DC(), KOMClass, AppendData);
}

// ---- Objects loaded on demand ----

TKClass_LoadedKolvexObject* TKClass_GraphicGroup::DATA_TryLoadLocation(const QString& PRJID, qint32 LOCID)
{
    // The loaded objects are searched before the database is asked for, so a location that is
    // already loaded is found even when no database is available.
    if (TKClass_LoadedKolvexObject* loaded = FLoadedSVs->FindKolvexObject(PRJID, LOCID))
        return loaded;
    TPJO_Database* database = INFO_GetDatabase();
    if (!database)
        return nullptr;
    try {
        TKClass_DatabaseProject* project = LoadedObjectVirtualProject(*database, PRJID);
        // The cast means that LOCID has to fit into 16 bits. A null project gives a null result
        // without an entry in the exception list.
        return project ? FLoadedSVs->AddLKolvexObject(*project, qint16(LOCID)) : nullptr;
    } catch (const std::exception& error) {
        if (!InPrimaryCalc())
            throw;
        AddGraphException(error);
        // The returned null carries no reason; the cause of the failure stands in the graphic's
        // exception list alone.
        return nullptr;
    }
}

// The group keeps ownership. The returned pointer holds until InitRuntimeFields or
// FreeRuntimeFields resets the field; after InitRuntimeFields the next call makes a new object.
TKClass_LoadedKolvexObject* TKClass_GraphicGroup::DatabaseSV()
{
    if (!FDatabaseSV) {
        FDatabaseSV = TK_Kolvex::CreateChild<TKClass_LoadedKolvexObject>(this);
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        // The macros are prepared before Initialize because std::move gives the object away there,
        // and the local variable must not be used afterwards.
        object->RUNTIME_PrepareBasicMacros();
        FDatabaseSV->Initialize(std::move(object), false);
    }
    return FDatabaseSV.get();
}

// ---- Group queries ----

bool TKClass_GraphicGroup::HasVisibleElements() const
{
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        if (const TKClass_GraphicElementar* child = Child(i); child && child->ElementInVisibleLayer())
            return true;
    }
    return false;
}

bool TKClass_GraphicGroup::HasVerticalScaleElements() const
{
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        if (const TKClass_GraphicElementar* child = Child(i); child && IsDepthColumnKind(ElementKindOf(*child)))
            return true;
    }
    return false;
}

qint32 TKClass_GraphicGroup::CountElementsByType(quint16 WhatType) const
{
    const TKClass_GraphicObjects* objects = GroupObjects();
    return objects ? objects->CountByType(WhatType) : 0;
}

void TKClass_GraphicGroup::RemoveElementsByType(const TKL_OTypeSet& WhatTypes)
{
    TKClass_GraphicObjects* objects = GroupObjects();
    if (!objects)
        return;
    // Runs from the end because freeing an item moves the later ones down. With matches at 1 and
    // 2, index 2 goes first and 1 is still in place; a forward loop would free 1, find the old 2
    // at index 1 and step over it.
    for (qsizetype i = objects->Count() - 1; i >= 0; --i) {
        const TKClass_GraphicElementar* child = objects->Element(i);
        const quint16 kind = child ? ElementKindOf(*child) : 0;
        // The size test keeps a kind beyond the set away from test(); such a child stays. The null
        // test is needed too, since a null child has kind 0 here and would match a set that
        // contains 0.
        if (child && kind < WhatTypes.size() && WhatTypes.test(kind))
            objects->AtFree(i);
    }
    // One renumbering after the loop is enough, as the sort ids follow from the final order. It
    // also runs when no child was removed.
    objects->SetSortIDsByOrder();
}

TKClass_GraphicElementar* TKClass_GraphicGroup::FIND_ElementByIdent(quint16 AIdent, const QString& LayerName) const
{
    // The name is resolved once, before the loop. The -1 for an empty name is never compared,
    // because the test in the loop accepts the child on the empty name first.
    const qint32 layer = LayerName.isEmpty() ? -1 : GetGraphLayerNumber(LayerName);
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        TKClass_GraphicElementar* child = Child(i);
        if (!child || ElementKindOf(*child) != AIdent)
            continue;
        // With a layer name given, a child without a placement cannot match, as it has no layer.
        if (LayerName.isEmpty() || (child->Basic() && child->Basic()->Layer() == layer))
            return child;
    }
    return nullptr;
}

TKClass_GraphicElementar* TKClass_GraphicGroup::GetFirstUnSelected(quint8 ActLayer, bool UseAllLayer) const
{
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        if (TKClass_GraphicElementar* child = Child(i); child && !child->IsSelected(ActLayer, UseAllLayer))
            return child;
    }
    return nullptr;
}

TKClass_GraphicElementar* TKClass_GraphicGroup::GetLastUnSelected(quint8 ActLayer, bool UseAllLayer) const
{
    // The index is signed, so an empty group starts at -1 and the loop ends at once with null.
    for (qsizetype i = ChildCount() - 1; i >= 0; --i) {
        if (TKClass_GraphicElementar* child = Child(i); child && !child->IsSelected(ActLayer, UseAllLayer))
            return child;
    }
    return nullptr;
}

bool TKClass_GraphicGroup::ADCDataChanged(TPJO_Database* DataBase)
{
    bool changed = false;
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        TKClass_GraphicElementar* child = Child(i);
        // There is no early return: every variable picture gets the call, even after one has
        // reported a change. The kind is tested first, so other children are not asked.
        if (child && ElementKindOf(*child) == KLOT_EVarPict && child->DOCUMENTS_ADCDataChanged(DataBase))
            changed = true;
    }
    return changed;
}

bool TKClass_GraphicGroup::RedrawAllMFrameDataSequences()
{
    bool redrawn = false;
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        TKClass_GraphicElementar* child = Child(i);
        if (child && child->INFO_ElementDrawAllMFrameSeries()) {
            // Registered before the calculation, while ScreenRefreshRectangle still holds the
            // value from before it. In the other order the area the child used to cover could be
            // missed.
            child->AddRectToUpdOld(child->ScreenRefreshRectangle);
            child->CalcDrawDC();
            redrawn = true;
        }
    }
    return redrawn;
}

// ---- Passed on to the children ----

void TKClass_GraphicGroup::LoadSgnSymTabs(const QString& DefaultSignLib)
{
    // The base call covers the group itself, the loop its children. A child that is a group runs
    // this same method, so the call goes down through nested groups; the other methods of this
    // section descend in the same way.
    TKClass_GraphicElementar::LoadSgnSymTabs(DefaultSignLib);
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        if (TKClass_GraphicElementar* child = Child(i))
            child->LoadSgnSymTabs(DefaultSignLib);
    }
}

void TKClass_GraphicGroup::CalcWorldCoord()
{
    TKClass_GraphicElementar::CalcWorldCoord();
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        if (TKClass_GraphicElementar* child = Child(i))
            child->CalcWorldCoord();
    }
}

void TKClass_GraphicGroup::ResetMoveStatus()
{
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        if (TKClass_GraphicElementar* child = Child(i))
            child->ResetMoveStatus();
    }
}

void TKClass_GraphicGroup::MoveBy(qint32 ByX, qint32 ByY)
{
    TKClass_GraphicElementar::MoveBy(ByX, ByY);
    // From here to the return InParentUpdate() answers true, which marks the children's moves as
    // part of a move of the whole group. The scope puts back the former value, also when a child
    // throws: if an outer scope had set the flag, it stays true after this one ends.
    TParentUpdateScope scope(*this);
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        if (TKClass_GraphicElementar* child = Child(i))
            child->MoveBy(ByX, ByY);
    }
}

void TKClass_GraphicGroup::PageSizeChanged(qint32 OldWidth, qint32 OldHeight, qint32 NewWidth, qint32 NewHeight)
{
    TKClass_GraphicElementar::PageSizeChanged(OldWidth, OldHeight, NewWidth, NewHeight);
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        if (TKClass_GraphicElementar* child = Child(i))
            child->PageSizeChanged(OldWidth, OldHeight, NewWidth, NewHeight);
    }
}

bool TKClass_GraphicGroup::PageSizeCanChange(qint32 OldWidth, qint32 OldHeight, qint32 NewWidth, qint32 NewHeight)
{
    // The group's own answer comes first, and the first child that refuses ends the check. An
    // empty group therefore answers as the base does.
    if (!TKClass_GraphicElementar::PageSizeCanChange(OldWidth, OldHeight, NewWidth, NewHeight))
        return false;
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        TKClass_GraphicElementar* child = Child(i);
        if (child && !child->PageSizeCanChange(OldWidth, OldHeight, NewWidth, NewHeight))
            return false;
    }
    return true;
}

void TKClass_GraphicGroup::CreateOutPutCollection(const TKL_DrawOptions& DrawOptions, TObjPointerColl& Collection)
{
    // The copy keeps the options the same for all children, even if something reached through a
    // child changes the caller's object behind the const reference.
    const TKL_DrawOptions options = DrawOptions;
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        if (TKClass_GraphicElementar* child = Child(i))
            child->CreateOutPutCollection(options, Collection);
    }
}

// The base version is not called, so the group does not add itself under its own name here; what
// is added comes from the children.
void TKClass_GraphicGroup::FindElementsByName(const QString& Name, TObjPointerColl& Collection)
{
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        if (TKClass_GraphicElementar* child = Child(i))
            child->FindElementsByName(Name, Collection);
    }
}

void TKClass_GraphicGroup::AddStyleIncludeChilds(quint16 Style)
{
    TKClass_GraphicElementar::AddStyleIncludeChilds(Style);
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        if (TKClass_GraphicElementar* child = Child(i))
            child->AddStyleIncludeChilds(Style);
    }
}

void TKClass_GraphicGroup::RemoveStyleIncludeChilds(quint16 Style)
{
    TKClass_GraphicElementar::RemoveStyleIncludeChilds(Style);
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        if (TKClass_GraphicElementar* child = Child(i))
            child->RemoveStyleIncludeChilds(Style);
    }
}

void TKClass_GraphicGroup::ATTRIBUTES_Clear()
{
    TKClass_GraphicElementar::ATTRIBUTES_Clear();
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        if (TKClass_GraphicElementar* child = Child(i))
            child->ATTRIBUTES_Clear();
    }
}

void TKClass_GraphicGroup::DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName,
                                                      TStringList* List)
{
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        if (TKClass_GraphicElementar* child = Child(i))
            child->DATA_HandleFrameQueryNames(OldName, NewName, List);
    }
}

void TKClass_GraphicGroup::PORTAL_GetLinkMap(const TWO_System& World, TKClass_LinkMapItems& LinkMap)
{
    TKClass_GraphicElementar::PORTAL_GetLinkMap(World, LinkMap);
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        if (TKClass_GraphicElementar* child = Child(i))
            child->PORTAL_GetLinkMap(World, LinkMap);
    }
}

// Joins the children's output in list order and adds nothing for the group itself, so an empty
// group gives an empty string.
QString TKClass_GraphicGroup::PORTAL_RenderDiv(const TWO_System& World)
{
    QString text;
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        if (TKClass_GraphicElementar* child = Child(i))
            text += child->PORTAL_RenderDiv(World);
    }
    return text;
}

qint32 TKClass_GraphicGroup::GetPageC()
{
    // Starting at 1 means that a group without children still has one page. Children answering 1,
    // 3 and 2 give 3, not the sum, since they lie on the same pages.
    qint32 count = 1;
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        if (TKClass_GraphicElementar* child = Child(i))
            count = std::max(count, child->GetPageC());
    }
    return count;
}

double TKClass_GraphicGroup::GetMaxTiefeParams()
{
    // The start value is also the lower limit: children answering -2.0 and 5.5 give 5.5, but a
    // group with -2.0 alone gives 0.0.
    double depth = 0.0;
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        if (TKClass_GraphicElementar* child = Child(i))
            depth = std::max(depth, child->GetMaxTiefeParams());
    }
    return depth;
}

bool TKClass_GraphicGroup::DisableMFrameObjektListWork()
{
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        if (TKClass_GraphicElementar* child = Child(i); child && child->DisableMFrameObjektListWork())
            return true;
    }
    return false;
}

TKClass_ScaleParams* TKClass_GraphicGroup::GetGroupScaleProperties()
{
    return nullptr;
}

void TKClass_GraphicGroup::CreateAllPictures()
{
    // Built on the first call and then reused. The set is not the union of the two column
    // predicates: it leaves out KLOT_EMSkala and adds KLOT_ELTable, so IsDepthColumnKind and
    // IsStretchedColumnKind cannot replace it.
    static const TKL_OTypeSet kinds = OTypeSet(
        {KLOT_EDinCol, KLOT_EAusbau, KLOT_EGrundW, KLOT_EProben, KLOT_ESondi, KLOT_ESonder, KLOT_ELTable});
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        TKClass_GraphicElementar* child = Child(i);
        const quint16 kind = child ? ElementKindOf(*child) : 0;
        if (child && kind < kinds.size() && kinds.test(kind)) {
            // Cleared first, so that the new pictures are made without the old ones still in
            // place.
            child->ClearElementPictures();
            child->CreateElementPictures();
        }
    }
}

// ---- Shared by the object frames ----

TKOwned<TK_Kolvex> TKClass_GraphicGroup::CopyFrameSourceQuery(TK_Kolvex* SourceQuery)
{
    if (!SourceQuery)
        return {};
    TKOwned<TK_Kolvex> copy = SourceQuery->CreateCopy();
    // The copy has to name this frame as its parent, whatever the source belonged to. The link
    // gives no ownership; that lies in the returned TKOwned, which the caller must keep.
    copy->ParentKolvex = this;
    return copy;
}

TKClass_KQSingleQuery* TKClass_GraphicGroup::FrameSourceQuery(const QString& SourceName, TKClass_KQSingleQuery* SQuery)
{
    // Tested before the frame queries, so a frame query of the same name cannot take the place of
    // SQuery. SQuery is returned as it came, null included.
    if (SourceName.compare(QLatin1StringView(SourceQueryDataSourceName), Qt::CaseInsensitive) == 0)
        return SQuery;
    // The list comes from a virtual method that answers null in a plain group, so there each other
    // source name gives null.
    const TKClass_KQSingleQueries* queries = GetFrameQueries();
    return queries ? ObjectAs<TKClass_KQSingleQuery>(queries->FindByGraphicDataSourceName(SourceName)) : nullptr;
}

TPJO_Database* TKClass_GraphicGroup::OpenFrameDatabase(const QString& Name) const
{
    const TKClass_Databases* databases = GetDatabases();
    TPJO_Database* database = databases && !Name.isEmpty() ? databases->FindDataBase(Name) : nullptr;
    // This method makes no open call of its own. A database that is found but not open gives the
    // same null as an empty name, an unknown name or a missing database list.
    return database && database->IsOpen() ? database : nullptr;
}

TKClass_DatabaseProject* TKClass_GraphicGroup::ProjectNeededForFrame(TKClass_ProjectParams& Project, bool AllowChoose)
{
    TKClass_Databases* databases = GetDatabases();
    if (!databases)
        return nullptr;
    // The choice changes the document even when the chosen database then fails to open.
    if (AllowChoose && KolvexUserAvailable() && databases->CheckChooseDatabaseName(Project))
        SetGraphBad();
    // Comes after the choice, so that the project is looked up with the parameters as the choice
    // left them. Without AllowChoose or a user to ask, the parameters go through as the caller
    // gave them.
    return ObjectAs<TKClass_DatabaseProject>(databases->ProjectNeeded(Project));
}

void TKClass_GraphicGroup::LoadFrameMessData(TKClass_MesdataInvidList* MessData, const TStringList& AInvidList,
                                             const TStringList& ADatTypList)
{
    TPJO_Database* database = GetGroupDataBase();
    if (!database || !MessData)
        return;
    // The loader is bound to the database by reference and lives only for this call.
    TPJO_MeasurementDataLoader loader(*database);
    MessData->LoadDataGraphic(loader, AInvidList, ADatTypList,
                              ivllo_LoadComplexSubDatTypes | ivllo_WithoutTableStructures);
}

void TKClass_GraphicGroup::SetUpNewFrameElement(TKClass_GraphicElementar* NewElementar)
{
    if (!NewElementar)
        return;
    // The parameters are set before the election, so that the election meets the new column in its
    // finished state. An element of any other kind leaves the present master alone.
    NewElementar->SetParams();
    if (IsDepthColumnKind(ElementKindOf(*NewElementar)))
        SetGroupMasterElement();
}
