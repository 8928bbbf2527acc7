// STORED FORMAT: transformation items and their sub-items. A change needs a round-trip test.
#include "exchange/xml/TK_XML_TransformItem.h"

#include "config/TK_CalculatedLocTypeVars.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/NumberParsing.h"
#include "core/util/NumberUtils.h"
#include "core/util/TKolvex_FormelTree.h"
#include "core/util/TextUtils.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "dictionaries/TK_DictionaryRegistrationItem.h"
#include "dictionaries/TK_DictionaryTreeNode.h"
#include "graphics/coordinates/TEGISFormatConverter.h"
#include "projects/TK_KolvexObject.h"
#include "queries/layer/TK_SVQ_Clausel.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"

#include <array>

using namespace Qt::StringLiterals;

namespace TK_XML_TransformItem_impl {
namespace {

constexpr quint16 kMsgTransformation = 5705;
constexpr quint16 kMsgTransformationSettings = 8492;
constexpr quint16 kMsgSingleCondition = 5761;
constexpr quint16 kMsgSingleConditions = 5762;
constexpr quint16 kMsgDoubleClickHint = 3256;
constexpr quint16 kMsgDictionaryNotLoaded = 8506;
constexpr quint16 kMsgNoNodeStructure = 8507;

// The table of kinds, in the order the editor lists them.
constexpr std::array<TTransformItemKind, TransformItemTypeCount> kKinds = {{
    {Transform_Nothing, 1326, 1, "TK_XML_Node"},
    {Transform_Simple, 5710, 46, "TK_XML_TransformItem"},
    {Transform_Macro, 5729, 50, "TK_XML_TransformItem"},
    {Transform_Table, 5712, 71, "TK_XML_Node"},
    {Transform_LayerGenerator, 8260, 28, "TK_XML_Node"},
    {Transform_SubLayer, 8488, 44, "TK_XML_Node"},
    {Transform_LithoSEP3, 5737, 71, "TK_XML_Node"},
    {Transform_LithoTarbeck, 8437, 71, "TK_XML_Node"},
    {Transform_SingleLayerQuery, 5711, 22, "TK_XML_TransformItem"},
    {Transform_Coord, 8226, 350, "TK_XML_TransformItem"},
    {Transform_ColorSEP3, 8487, 68, "TK_XML_Node"},
    {Transform_GeneseSEP3, 8493, 50, "TK_XML_Node"},
    {Transform_PiezoGenerator, 8494, 82, "TK_XML_Node"},
    {Transform_Piezo, 8495, 81, "TK_XML_Node"},
    {Transform_WKTCoords, 8501, 50, "TK_XML_TransformItem"},
    {Transform_TreeMatch, 8505, 127, "TK_XML_TransformItem"},
}};

// A number read with "." whatever the user's separator.
bool readNumber(const QString& Text, double& Value)
{
    return TryTextToFloat(TrimText(Text), u'.', Value);
}

bool readInteger(const QString& Text, qint32& Value)
{
    return TryTextToInt32(TrimText(Text), Value);
}

// The dictionary of the descriptor, loaded when needed; none when neither has it.
TKClass_Dictionary* dictionaryLoadedIfNeeded(const QString& Descriptor)
{
    // A dictionary that is already loaded is preferred. One that is loaded here stays loaded, as
    // nothing in this function releases it.
    if (auto* loaded = dynamic_cast<TKClass_Dictionary*>(GetDictionaryByDescriptor(Descriptor)))
        return loaded;
    TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
    if (!registration)
        return nullptr;
    // A failed load is turned into null, the same answer as for a missing registration.
    // TreeDictionary makes a readable message out of it.
    try {
        return registration->LoadDictionary(Descriptor, nullptr);
    } catch (const std::exception&) {
        return nullptr;
    }
}

QString dictionaryName(const TKClass_Dictionary& Dictionary)
{
    const TKClass_DictionaryDescription* description = Dictionary.Description();
    return description ? description->DisplayName() : QString();
}

// The transformation item of an object of the template tree: its child item, if it has one.
const TKClass_XML_TransformItem* ownItemOf(const TK_Kolvex& Object)
{
    // Looks at direct children and returns the first item found, so the items of nodes further
    // down are not mistaken for the object's own.
    for (TK_Object* child : Object) {
        if (const auto* item = ObjectAs<const TKClass_XML_TransformItem>(child))
            return item;
    }
    return nullptr;
}

} // namespace
} // namespace TK_XML_TransformItem_impl

// The span points to a constant table with static storage and stays valid for the whole run of the
// program.
std::span<const TTransformItemKind> TransformItemKinds()
{
    return TK_XML_TransformItem_impl::kKinds;
}

// Gives a valid entry for each input, so the callers for title and image need no check.
const TTransformItemKind& TransformItemKindOf(TTransformItemType AKind)
{
    for (const TTransformItemKind& kind : TK_XML_TransformItem_impl::kKinds) {
        if (kind.Kind == AKind)
            return kind;
    }
    // A kind without an entry is shown like Transform_Nothing. This relies on that entry being the
    // first in the table.
    return TK_XML_TransformItem_impl::kKinds.front();
}

// ---------------------------------------------------------------------------------------------
// Filling texts

const TKClass_TableStructure* XML_RecordStructure(const TCallParam& ACallParam)
{
    if (!ACallParam.Rec)
        return nullptr;
    // The table that holds the record takes precedence over the master table in the call. The two
    // can differ: GeneratePiezometers passes a TOURID row together with a piezometer table, and
    // the structure must fit the row. The const_cast is there for the signature of ObjectAs;
    // nothing is modified.
    for (const TK_Kolvex* parent = ACallParam.Rec->ParentKolvex; parent; parent = parent->ParentKolvex) {
        if (const auto* table = ObjectAs<const TKClass_Table>(const_cast<TK_Kolvex*>(parent)))
            return table->GetTableStructure();
    }
    // Reached by a record that has no table above it; the master table is then taken as the one
    // that describes it.
    return ACallParam.MasterTab ? ACallParam.MasterTab->GetTableStructure() : nullptr;
}

// Resolves a text in two passes, first the fields of the record if there is one, then the general
// data of the object. Without an object above the owner, the text comes back unchanged,
// placeholders included.
QString TranslateMacro(const TK_Kolvex& AOwner, const QString& AText, const TCallParam& ACallParam)
{
    const TKClass_KolvexObject* object = XML_LocObj(&AOwner);
    if (!object || AText.isEmpty())
        return AText;
    TKClass_KolvexObject::TTranslateValueList values;
    // The pointer stays null when the call has no calculated variables, which keeps "none given"
    // apart from an empty list. The local copy must live until the last translation call, since
    // both receive its address.
    const TKClass_KolvexObject::TTranslateValueList* valueList = nullptr;
    if (ACallParam.CalcVars) {
        values = ACallParam.CalcVars->ValueList();
        valueList = &values;
    }
    QString text = AText;
    // The second pass works on the result of the first, so text that came in from the record is
    // subject to the general translation too.
    if (ACallParam.Rec)
        text = object->TRANSLATE_RecordDataExtended(text, ACallParam.Rec, XML_RecordStructure(ACallParam), valueList,
                                                    {}, 0);
    return object->TRANSLATE_GeneralData(text, valueList, {}, 0);
}

// An empty condition means that there is none. Otherwise the condition goes through the macro
// translation first and is then evaluated as a formula on the inserted values; if it fails, the
// result is empty and the macro text isn't translated at all.
QString InternalTransform_Macro(const TK_Kolvex& AOwner, const QString& AMacroText, const QString& ACondition,
                                const TCallParam& ACallParam)
{
    if (!ACondition.isEmpty() && !EvaluateFormulaCondition(TranslateMacro(AOwner, ACondition, ACallParam)))
        return QString();
    return TranslateMacro(AOwner, AMacroText, ACallParam);
}

// ---------------------------------------------------------------------------------------------
// The common parts of the sub-items

QString TKClass_XML_TransformSubItem::UserClassName() const
{
    return GetResMessage(TK_XML_TransformItem_impl::kMsgTransformationSettings);
}

// Reads the code list for a key list descriptor into a fresh list and keeps it for all later
// lookups.
void TKClass_XML_CodeListSubItem::ReadRuntimeNodes(const QString& AKeyListDescriptor, bool DoRaiseExceptions)
{
    // A list with entries is not read again, even if another descriptor is passed. A list that
    // came back empty doesn't count as read, so the next call tries once more.
    if (RuntimeNodeCount() > 0)
        return;
    const std::shared_ptr<TKClass_XML_TransformNodes> nodes = XML_NewPreparedNodes();
    // The parent leads the list to the document while it is read; a shared list has none.
    struct TParentScope {
        // Declared after nodes and therefore destroyed before it, so the list still exists when
        // its parent is cleared.
        TKClass_XML_TransformNodes& Nodes;
        // Runs on an exception from InitNodesFromDB as well. Otherwise a list shared by several
        // items would keep pointing to the one that happened to read it.
        ~TParentScope() { Nodes.ParentKolvex = nullptr; }
    } scope{*nodes};
    nodes->ParentKolvex = this;
    nodes->InitNodesFromDB(AKeyListDescriptor, DoRaiseExceptions);
    // Assigned after the read has succeeded, so an exception leaves this item without a
    // half-filled list.
    FRuntimeNodes = nodes;
}

void TKClass_XML_CodeListSubItem::TreeViewUI_CreateChildNodes()
{
    // The view gets a child when there is something to show. The list is held as const because
    // items share it; the cast serves the signature of the view function.
    if (RuntimeNodeCount() > 0)
        TreeViewUI_AddChildClass(const_cast<TKClass_XML_TransformNodes*>(FRuntimeNodes.get()));
}

// Takes over the list by sharing it, not by copying its entries, so the receiving item needs no
// read of its own. A change made to the entries would show in each item that holds the list.
void TKClass_XML_CodeListSubItem::AssignRuntime(const TK_Kolvex* source)
{
    TKClass_XML_TransformSubItem::AssignRuntime(source);
    if (const auto* other = ObjectAs<const TKClass_XML_CodeListSubItem>(const_cast<TK_Kolvex*>(source)))
        FRuntimeNodes = other->FRuntimeNodes;
}

void TKClass_XML_CodeListSubItem::FreeRuntimeFields()
{
    // Gives up this item's hold on the list. It stays alive as long as another item shares it.
    FRuntimeNodes.reset();
    TKClass_XML_TransformSubItem::FreeRuntimeFields();
}

// ---------------------------------------------------------------------------------------------
// Table

void TKClass_XML_TransformItem_Table::InitProperties()
{
    TKClass_XML_TransformSubItem::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropSourceTable);
    // The default is set when InitProperty returns true; in the other case the property keeps the
    // value it has. The remaining InitProperties methods in this file use the same pattern.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropGeneratorType))
        SetGeneratorType(gt_multiplySubnodes);
    InitProperty(ClassOf<TK_PropertyString>(), PropGeneratorCondition);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropSourceTableType))
        SetSourceTableType(stt_KolvexTable);
}

// ---------------------------------------------------------------------------------------------
// Simple

void TKClass_XML_TransformItem_Simple::InitProperties()
{
    TKClass_XML_CodeListSubItem::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropSourceTable);
    InitProperty(ClassOf<TK_PropertyString>(), PropMacroText);
    InitKolvexClass(ClassOf<TKClass_XML_TransformNodes>(), ObjInternalTransformNodes);
    // The internal list, kept with the item, is the default source of the key pairs; a linked key
    // list has to be chosen explicitly.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropItemListType))
        SetItemListType(ilt_Internal);
    InitProperty(ClassOf<TK_PropertyString>(), PropKeyListDescriptor);
    InitProperty(ClassOf<TK_PropertyString>(), PropMacroCondition);
}

TKClass_XML_TransformNodes* TKClass_XML_TransformItem_Simple::InternalTransformNodes() const
{
    return GetObjectAs<TKClass_XML_TransformNodes>(ObjInternalTransformNodes);
}

// Picks the list that a lookup should search: the linked one if a database table is linked, else
// the prepared copy, else the stored list. The stored list isn't sorted for the search, so
// TransformKeys prepares the copy first. For a linked list the result is null until it has been
// read.
const TKClass_XML_TransformNodes* TKClass_XML_TransformItem_Simple::TransformNodesForUse() const
{
    if (UseLinkedDBTable())
        return RuntimeNodes();
    return FPreparedInternal ? FPreparedInternal.get() : InternalTransformNodes();
}

// Makes the chosen list ready for FindByHalving. The linked list is read through the shared base,
// the internal one is copied and sorted by source key.
void TKClass_XML_TransformItem_Simple::InitRuntimeTransformNodes(bool DoRaiseExceptions)
{
    if (UseLinkedDBTable()) {
        ReadRuntimeNodes(KeyListDescriptor(), DoRaiseExceptions);
        return;
    }
    // The copy is built once and kept. Changes to the stored list made after that have no effect
    // on lookups until ClearMemory has dropped the copy.
    if (FPreparedInternal)
        return;
    const std::shared_ptr<TKClass_XML_TransformNodes> prepared = XML_NewPreparedNodes();
    if (const TKClass_XML_TransformNodes* internal = InternalTransformNodes()) {
        // The sorting is done on a copy because the stored list belongs to the settings and should
        // keep the order of its entries.
        prepared->AssignClass(internal);
        // The prepared list is handed on to other items by AssignRuntime, so it must not name one
        // of them as its parent.
        prepared->ParentKolvex = nullptr;
        prepared->SortBySourceKey();
    }
    // Assigned even if there is no stored list. The empty list then marks the preparation as done,
    // and lookups simply find nothing.
    FPreparedInternal = prepared;
}

// Translates one key. With the stored pairs C to 3, A to 1 and B to 2, the sorted copy is A, B, C;
// "B" gives "2", while "D" gives an empty string and not the key itself.
QString TKClass_XML_TransformItem_Simple::TransformKeys(const QString& AKey)
{
    if (AKey.isEmpty())
        return QString();
    // The internal list is prepared on first use. A linked list is not read here:
    // InitRuntimeTransformNodes must have run before, or the key stays untranslated.
    if (!UseLinkedDBTable() && !FPreparedInternal)
        InitRuntimeTransformNodes(false);
    const TKClass_XML_TransformNodes* nodes = TransformNodesForUse();
    qsizetype index = -1;
    if (!nodes || !nodes->FindByHalving(AKey, index))
        return QString();
    return nodes->TransformNode(index)->DestKey();
}

// Drops the lists built at run time. The stored key pairs stay, so the internal list can be
// prepared again.
void TKClass_XML_TransformItem_Simple::ClearMemory()
{
    FPreparedInternal.reset();
    ClearRuntimeNodes();
}

void TKClass_XML_TransformItem_Simple::TreeViewUI_CreateChildNodes()
{
    // Shows the stored list with its own order, not the sorted copy used for lookups. With a
    // linked table the base class shows the list that was read, if there is one.
    if (!UseLinkedDBTable()) {
        TreeViewUI_AddChildClass(InternalTransformNodes());
        return;
    }
    TKClass_XML_CodeListSubItem::TreeViewUI_CreateChildNodes();
}

void TKClass_XML_TransformItem_Simple::AssignRuntime(const TK_Kolvex* source)
{
    TKClass_XML_CodeListSubItem::AssignRuntime(source);
    // Shares the sorted copy as well, which saves the receiving item from copying and sorting the
    // same pairs again.
    if (const auto* other = ObjectAs<const TKClass_XML_TransformItem_Simple>(const_cast<TK_Kolvex*>(source)))
        FPreparedInternal = other->FPreparedInternal;
}

void TKClass_XML_TransformItem_Simple::FreeRuntimeFields()
{
    FPreparedInternal.reset();
    TKClass_XML_CodeListSubItem::FreeRuntimeFields();
}

// ---------------------------------------------------------------------------------------------
// Macro

void TKClass_XML_TransformItem_Macro::InitProperties()
{
    TKClass_XML_TransformSubItem::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropMacroText);
    InitProperty(ClassOf<TK_PropertyString>(), PropMacroCondition);
}

// Empties the stored macro text, not a cache, so it can't be rebuilt afterwards. OptimizeMemory
// calls it for items of another kind; the condition is left as it is.
void TKClass_XML_TransformItem_Macro::ClearMemory()
{
    SetMacroText(QString());
}

// ---------------------------------------------------------------------------------------------
// Layer queries

void TKClass_XML_TransformItem_SingleLayerQuery::InitProperties()
{
    TKClass_XML_TransformSubItem::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropSingleCondition);
    InitProperty(ClassOf<TK_PropertyString>(), PropDestKey);
}

QString TKClass_XML_TransformItem_SingleLayerQuery::UserClassName() const
{
    // The title in the tree is the target key, so that several conditions can be told apart; the
    // general name is used while the key is empty.
    const QString dest = DestKey();
    return dest.isEmpty() ? GetResMessage(TK_XML_TransformItem_impl::kMsgSingleCondition) : dest;
}

void TKClass_XML_TransformItem_SingleLayerQuerys::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_XML_TransformItem_SingleLayerQuery>());
}

TKClass_XML_TransformItem_SingleLayerQuery* TKClass_XML_TransformItem_SingleLayerQuerys::SingleLayerQuery(
    qsizetype Index) const
{
    return ObjectAs<TKClass_XML_TransformItem_SingleLayerQuery>(CollectionItemClass(Index));
}

TKClass_XML_TransformItem_SingleLayerQuery* TKClass_XML_TransformItem_SingleLayerQuerys::AddSingleLayerQuery(
    const QString& ACondition, const QString& ADestKey)
{
    auto* query = ObjectAs<TKClass_XML_TransformItem_SingleLayerQuery>(
        AddClassToCollection(ClassOf<TKClass_XML_TransformItem_SingleLayerQuery>()));
    // The new query is already part of the collection when its values are set; the returned
    // pointer allows further changes.
    query->SetSingleCondition(ACondition);
    query->SetDestKey(ADestKey);
    return query;
}

void TKClass_XML_TransformItem_SingleLayerQuerys::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_XML_TransformItem_SingleLayerQuery>();
    options.CollectionFrameOption = tcfb_allbuttons;
    options.HintRes = TK_XML_TransformItem_impl::kMsgDoubleClickHint;
}

QString TKClass_XML_TransformItem_SingleLayerQuerys::UserClassName() const
{
    return GetResMessage(TK_XML_TransformItem_impl::kMsgSingleConditions);
}

void TKClass_XML_TransformItem_SLQ::InitProperties()
{
    TKClass_XML_TransformSubItem::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropSourceField);
    InitKolvexClass(ClassOf<TKClass_XML_TransformItem_SingleLayerQuerys>(), ObjSingleLayerQuerys);
}

TKClass_XML_TransformItem_SingleLayerQuerys* TKClass_XML_TransformItem_SLQ::XML_TransformItem_SingleLayerQuerys() const
{
    return GetObjectAs<TKClass_XML_TransformItem_SingleLayerQuerys>(ObjSingleLayerQuerys);
}

// Deletes the stored conditions themselves. It is meant for an item whose kind is not the layer
// query, as in OptimizeMemory.
void TKClass_XML_TransformItem_SLQ::ClearMemory()
{
    if (TKClass_XML_TransformItem_SingleLayerQuerys* conditions = XML_TransformItem_SingleLayerQuerys())
        conditions->FreeAll();
}

// Offers the field names that fit the record this query will see. The nearest object above whose
// item is a table or one of the two rock generators decides, since those supply the records for
// the nodes below them. If there is none, AList stays as it came in.
void TKClass_XML_TransformItem_SLQ::GetPossibleFieldNames(TStringList& AList) const
{
    using TK_XML_TransformItem_impl::ownItemOf;
    // Above the item that owns this sub-item: its node (or attribute), then the nodes above.
    const TK_Kolvex* owner = ParentKolvex ? ParentKolvex->ParentKolvex : nullptr;
    // Objects without an item and items of other kinds are passed over, and the search goes on
    // upwards.
    for (const TK_Kolvex* object = owner; object; object = object->ParentKolvex) {
        const TKClass_XML_TransformItem* item = ownItemOf(*object);
        if (!item)
            continue;
        switch (item->TransformType()) {
        case Transform_Table: {
            // The list is emptied once a match is certain. Without object type definitions it is
            // returned empty.
            AList.Clear();
            if (const TKClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitions())
                definitions->GetFieldNames(item->XML_TransformItem_Table()->SourceTable(), AList, eflf_longshort);
            return;
        }
        case Transform_LithoSEP3:
        case Transform_LithoTarbeck:
            // The records of both rock generators come from their temporary rock table and not
            // from a table of the object, so the names are given here by hand. They have to agree
            // with the column names of that table.
            AList.Clear();
            AList.Add(u"[ROCKNAME]"_s);
            AList.Add(u"[PERCENTAGE]"_s);
            AList.Add(u"[ROCKCOLOR]"_s);
            return;
        default:
            break;
        }
    }
}

void TKClass_XML_TransformItem_SLQ::TreeViewUI_CreateChildNodes()
{
    TreeViewUI_AddChildClass(XML_TransformItem_SingleLayerQuerys());
}

// ---------------------------------------------------------------------------------------------
// Coordinates

void TKClass_XML_TransformItem_Coord::InitProperties()
{
    TKClass_XML_CodeListSubItem::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropMacro_SourceEPSG);
    InitProperty(ClassOf<TK_PropertyString>(), PropMacro_SourceCoordX);
    InitProperty(ClassOf<TK_PropertyString>(), PropMacro_SourceCoordY);
    InitProperty(ClassOf<TK_PropertyString>(), PropMacro_SourceCoordZ);
    InitProperty(ClassOf<TK_PropertyString>(), PropMacro_DestEPSG);
    InitProperty(ClassOf<TK_PropertyString>(), PropKeyListDescriptor);
    // Three-dimensional conversion is the default; the difference to the other option is in how
    // DoTransform_Coord treats the height.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropZCoordOption))
        SetZCoordOption(zco_Use3D);
}

// Resolves the macros, turns them into numbers and returns the converted coordinates as one text,
// separated by blanks. A value that can't be read or a failed conversion gives an empty string,
// not a partial result. The code list must have been read before by InitRuntimeTransformNodes, as
// this method doesn't load it.
QString TKClass_XML_TransformItem_Coord::DoTransform_Coord(const TCallParam& ACallParam) const
{
    using namespace TK_XML_TransformItem_impl;
    QString sourceSystem = TranslateMacro(*this, Macro_SourceEPSG(), ACallParam);
    // The source system may be given as a key of the user's own. If the list maps "A" to "25832",
    // the text "A" becomes 25832; a text that isn't in the list is kept and has to be a number
    // itself.
    if (!sourceSystem.isEmpty() && !KeyListDescriptor().isEmpty()) {
        qsizetype index = -1;
        if (const TKClass_XML_TransformNodes* nodes = RuntimeNodes(); nodes && nodes->FindByHalving(sourceSystem, index))
            sourceSystem = nodes->TransformNode(index)->DestKey();
    }
    qint32 sourceEPSG = 0;
    qint32 destEPSG = 0;
    // The target system isn't looked up in the code list, so its macro must yield an integer
    // directly.
    if (!readInteger(sourceSystem, sourceEPSG) ||
        !readInteger(TranslateMacro(*this, Macro_DestEPSG(), ACallParam), destEPSG))
        return QString();
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    if (!readNumber(TranslateMacro(*this, Macro_SourceCoordX(), ACallParam), x) ||
        !readNumber(TranslateMacro(*this, Macro_SourceCoordY(), ACallParam), y))
        return QString();
    // An empty macro for the height means that there is none, and z stays 0. A macro that is set
    // but doesn't give a number makes the whole transformation fail.
    const bool hasZ = !Macro_SourceCoordZ().isEmpty();
    if (hasZ && !readNumber(TranslateMacro(*this, Macro_SourceCoordZ(), ACallParam), z))
        return QString();
    TEGISFormatConverter converter;
    double outX = 0.0;
    double outY = 0.0;
    double outZ = 0.0;
    // The height takes part in the conversion here, and the result has three numbers even if no
    // height macro is set, because the 0 is converted along with x and y.
    if (ZCoordOption() == zco_Use3D) {
        if (!converter.CoordConvert3D(sourceEPSG, destEPSG, x, y, z, outX, outY, outZ))
            return QString();
        return FloatToStrShort(outX) + u' ' + FloatToStrShort(outY) + u' ' + FloatToStrShort(outZ);
    }
    if (!converter.CoordConvert2D(sourceEPSG, destEPSG, x, y, outX, outY))
        return QString();
    QString result = FloatToStrShort(outX) + u' ' + FloatToStrShort(outY);
    // In the two-dimensional case the height is passed through as it was read. With x and y
    // converted to 10 and 20 and a z of 5 the text is "10 20 5", without a height macro "10 20".
    if (hasZ)
        result += u' ' + FloatToStrShort(z);
    return result;
}

void TKClass_XML_TransformItem_Coord::InitRuntimeTransformNodes(bool DoRaiseExceptions)
{
    // Without a descriptor no list is read, and the source macro has to deliver the number itself.
    if (!KeyListDescriptor().isEmpty())
        ReadRuntimeNodes(KeyListDescriptor(), DoRaiseExceptions);
}

// ---------------------------------------------------------------------------------------------
// WKT

void TKClass_XML_TransformItem_WKTCoords::InitProperties()
{
    TKClass_XML_TransformSubItem::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropMacroText);
}

// ---------------------------------------------------------------------------------------------
// Tree match

void TKClass_XML_TransformItem_TreeMatch::InitProperties()
{
    TKClass_XML_CodeListSubItem::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropMacroText);
    // The comma is the default, so a value such as "a,b" is split without further settings. An
    // empty separator is a valid choice and turns the splitting off.
    if (InitProperty(ClassOf<TK_PropertyString>(), PropSeparator))
        SetSeparator(u","_s);
    InitProperty(ClassOf<TK_PropertyString>(), PropDicDescriptor);
    InitProperty(ClassOf<TK_PropertyString>(), PropKeyListDescriptor);
}

// Returns the dictionary or throws, so callers need no null check. The two messages separate a
// dictionary that can't be loaded from one that has no tree to search.
const TKClass_Dictionary& TKClass_XML_TransformItem_TreeMatch::TreeDictionary() const
{
    using namespace TK_XML_TransformItem_impl;
    const QString descriptor = DicDescriptor();
    const TKClass_Dictionary* dictionary = dictionaryLoadedIfNeeded(descriptor);
    if (!dictionary)
        throw EKolvexError::CreateResFmt(kMsgDictionaryNotLoaded, {descriptor});
    if (!dictionary->TREE_HasTree())
        throw EKolvexError::CreateResFmt(kMsgNoNodeStructure,
                                         {QString(dictionaryName(*dictionary) + u" ["_s + descriptor + u']')});
    return *dictionary;
}

// Translates a list of keys into codes of the dictionary and joins them into one: the common
// parent of two codes, or the code itself if there is just one. An empty macro, an empty value or
// no translated key gives an empty string.
QString TKClass_XML_TransformItem_TreeMatch::DoTreeMatch(const TCallParam& ACallParam) const
{
    if (MacroText().isEmpty())
        return QString();
    const QString value = InternalTransform_Macro(*this, MacroText(), QString(), ACallParam);
    if (value.isEmpty())
        return QString();
    const QString separator = Separator();
    // Without a separator the whole value counts as a single key.
    const QStringList parts = separator.isEmpty() ? QStringList{value} : value.split(separator);
    QStringList codes;
    for (const QString& part : parts) {
        // Each part is trimmed first, so "a, b" finds the same keys as "a,b". Parts without a
        // translation are left out: if a gives 10, b gives 12 and x is unknown, "a,x,b" leads to
        // the codes 10 and 12. Without a code list nothing is translated.
        const QString code = RuntimeNodes() ? RuntimeNodes()->TryTransform(TrimText(part)) : QString();
        if (!code.isEmpty())
            codes.append(code);
    }
    if (codes.isEmpty())
        return QString();
    // A single code needs no tree, so it is returned before the dictionary is asked for and a
    // missing dictionary causes no exception here.
    if (codes.size() == 1)
        return codes.first();
    return GetSameParent(TreeDictionary(), codes);
}

// Reads the code list before the item is used, because DoTreeMatch only looks at a list that is
// already there.
void TKClass_XML_TransformItem_TreeMatch::PrepareTransformItem(bool DoRaiseExceptions)
{
    if (!KeyListDescriptor().isEmpty())
        ReadRuntimeNodes(KeyListDescriptor(), DoRaiseExceptions);
    // Called for its exceptions, the result is dropped. A missing dictionary or one without a tree
    // is then reported during preparation and not in the middle of the nodes.
    if (DoRaiseExceptions)
        (void)TreeDictionary();
}

// Collects the registered dictionaries that have a tree. Each must be loaded to find that out, so
// the method restores the loaded state as it goes.
void TKClass_XML_TransformItem_TreeMatch::LoadPossibleDictionaries(TStringList& AList)
{
    TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
    if (!registration)
        return;
    for (qsizetype i = 0; i < registration->RegistrationItemCount(); ++i) {
        const TKClass_DictionaryRegistrationItem* item = registration->RegistrationItem(i);
        if (!item)
            continue;
        const QString descriptor = item->Descriptor();
        // Has to be asked before LoadDictionary, since afterwards each dictionary would appear as
        // loaded.
        const bool wasLoaded = registration->FindLoadedDictionary(descriptor) != nullptr;
        const TKClass_Dictionary* dictionary = nullptr;
        try {
            dictionary = registration->LoadDictionary(descriptor, nullptr);
        } catch (const std::exception&) {
            // One dictionary that can't be loaded is left out of the list and doesn't stop the
            // search through the others.
            dictionary = nullptr;
        }
        // The tree is queried before the dictionary may be unloaded below. The entry has the form
        // name, blank, descriptor in square brackets.
        if (dictionary && dictionary->TREE_HasTree())
            AList.Add(item->DisplayName() + u" ["_s + descriptor + u']');
        // Unloads what this method has loaded itself. A dictionary that was loaded before may
        // still be in use elsewhere and is left alone.
        if (!wasLoaded && dictionary)
            registration->UnLoadDictionary(descriptor);
    }
}

// Compares the parents of the first two codes in the list and returns a name that both have. Fewer
// than two codes, a code that isn't in the tree or no shared parent gives an empty string.
QString TKClass_XML_TransformItem_TreeMatch::GetSameParent(const TKClass_Dictionary& ADictionary,
                                                           const QStringList& AInputKeyList)
{
    if (AInputKeyList.size() < 2)
        return QString();
    const TKClass_DictionaryTreeNode* first = ADictionary.TREE_GetTreeNodeByCode(AInputKeyList.at(0));
    const TKClass_DictionaryTreeNode* second = ADictionary.TREE_GetTreeNodeByCode(AInputKeyList.at(1));
    if (!first || !second)
        return QString();
    TStringList firstParents;
    TStringList secondParents;
    first->GetParentNodeNameList(firstParents);
    second->GetParentNodeNameList(secondParents);
    const QStringList others = secondParents.ToQStringList();
    // The order of the first code's parents decides which shared name wins, and the spelling is
    // taken from there. With the parents "Sand", "Clastic" for the first and "Clay", "clastic" for
    // the second code the result is "Clastic".
    for (qsizetype i = 0; i < firstParents.Count(); ++i) {
        const QString& name = firstParents.Strings(i);
        if (others.contains(name, Qt::CaseInsensitive))
            return name;
    }
    return QString();
}

// ---------------------------------------------------------------------------------------------
// SEP3 colour and genesis

void TKClass_XML_TransformItem_ColorSEP3::InitProperties()
{
    TKClass_XML_CodeListSubItem::InitProperties();
    // The target decides in EvaluateColorSEP3 which type of colour code is accepted.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropTarget))
        SetTarget(s3ct_Color);
    InitProperty(ClassOf<TK_PropertyString>(), PropKeyListDescriptor);
}

void TKClass_XML_TransformItem_ColorSEP3::InitRuntimeTransformNodes(bool DoRaiseExceptions)
{
    // With no key list chosen there is no list at all, and EvaluateColorSEP3 then finds no
    // translation and leaves the node text alone.
    if (!KeyListDescriptor().isEmpty())
        ReadRuntimeNodes(KeyListDescriptor(), DoRaiseExceptions);
}

void TKClass_XML_TransformItem_GeneseSEP3::InitProperties()
{
    TKClass_XML_CodeListSubItem::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropKeyListDescriptor);
}

void TKClass_XML_TransformItem_GeneseSEP3::InitRuntimeTransformNodes(bool DoRaiseExceptions)
{
    // As with the colours, an empty descriptor means no list and therefore no translation in
    // EvaluateGeneseSEP3.
    if (!KeyListDescriptor().isEmpty())
        ReadRuntimeNodes(KeyListDescriptor(), DoRaiseExceptions);
}

// ---------------------------------------------------------------------------------------------
// The item

void TKClass_XML_TransformItem::InitProperties()
{
    TK_Kolvex::InitProperties();
    // A new item does nothing until a kind is chosen. The kind selects which of the settings
    // objects below is used; the others exist beside it.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropTransformType))
        SetTransformType(Transform_Nothing);
    InitKolvexClass(ClassOf<TKClass_XML_TransformItem_Table>(), ObjTable);
    // Items take part in the export unless this is switched off.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropUseForExport))
        SetUseForExport(true);
    InitKolvexClass(ClassOf<TKClass_XML_TransformItem_SLQ>(), ObjSLQ);
    InitKolvexClass(ClassOf<TKClass_XML_TransformItem_Simple>(), ObjSimple);
    InitKolvexClass(ClassOf<TKClass_XML_TransformItem_Macro>(), ObjMacro);
    InitKolvexClass(ClassOf<TKClass_XML_TransformItem_Coord>(), ObjCoord);
    InitKolvexClass(ClassOf<TKClass_XML_TransformItem_ColorSEP3>(), ObjColorSEP3);
    InitKolvexClass(ClassOf<TKClass_XML_TransformItem_GeneseSEP3>(), ObjGeneseSEP3);
    InitKolvexClass(ClassOf<TKClass_XML_TransformItem_WKTCoords>(), ObjWKTCoords);
    InitKolvexClass(ClassOf<TKClass_XML_TransformItem_TreeMatch>(), ObjTreeMatch);
}

// Like the accessors after it, this fetches the sub-item under its identifier. Most callers use
// the result without a null check and so rely on InitProperties having set up the sub-items.
TKClass_XML_TransformItem_Table* TKClass_XML_TransformItem::XML_TransformItem_Table() const
{
    return GetObjectAs<TKClass_XML_TransformItem_Table>(ObjTable);
}

TKClass_XML_TransformItem_SLQ* TKClass_XML_TransformItem::XML_TransformItem_SLQ() const
{
    return GetObjectAs<TKClass_XML_TransformItem_SLQ>(ObjSLQ);
}

TKClass_XML_TransformItem_Simple* TKClass_XML_TransformItem::XML_TransformItem_Simple() const
{
    return GetObjectAs<TKClass_XML_TransformItem_Simple>(ObjSimple);
}

TKClass_XML_TransformItem_Macro* TKClass_XML_TransformItem::XML_TransformItem_Macro() const
{
    return GetObjectAs<TKClass_XML_TransformItem_Macro>(ObjMacro);
}

TKClass_XML_TransformItem_Coord* TKClass_XML_TransformItem::XML_TransformItem_Coord() const
{
    return GetObjectAs<TKClass_XML_TransformItem_Coord>(ObjCoord);
}

TKClass_XML_TransformItem_ColorSEP3* TKClass_XML_TransformItem::XML_TransformItem_ColorSEP3() const
{
    return GetObjectAs<TKClass_XML_TransformItem_ColorSEP3>(ObjColorSEP3);
}

TKClass_XML_TransformItem_GeneseSEP3* TKClass_XML_TransformItem::XML_TransformItem_GeneseSEP3() const
{
    return GetObjectAs<TKClass_XML_TransformItem_GeneseSEP3>(ObjGeneseSEP3);
}

TKClass_XML_TransformItem_WKTCoords* TKClass_XML_TransformItem::XML_TransformItem_WKTCoords() const
{
    return GetObjectAs<TKClass_XML_TransformItem_WKTCoords>(ObjWKTCoords);
}

TKClass_XML_TransformItem_TreeMatch* TKClass_XML_TransformItem::XML_TransformItem_TreeMatch() const
{
    return GetObjectAs<TKClass_XML_TransformItem_TreeMatch>(ObjTreeMatch);
}

// Builds the key from the macro and its condition and then translates it. A failed condition gives
// an empty key, for which TransformKeys returns an empty string.
QString TKClass_XML_TransformItem::DoTransform_Simple(const TCallParam& ACallParam)
{
    TKClass_XML_TransformItem_Simple* simple = XML_TransformItem_Simple();
    const QString value = InternalTransform_Macro(*this, simple->MacroText(), simple->MacroCondition(), ACallParam);
    const QString result = simple->TransformKeys(value);
    // The result has to be fetched before this call, which drops the lists that TransformKeys has
    // searched. The internal list is prepared again at the next lookup.
    simple->ClearMemory();
    return result;
}

QString TKClass_XML_TransformItem::DoTransform_Macro(const TCallParam& ACallParam) const
{
    const TKClass_XML_TransformItem_Macro* macro = XML_TransformItem_Macro();
    return InternalTransform_Macro(*this, macro->MacroText(), macro->MacroCondition(), ACallParam);
}

// Tests the record against the conditions of the query and returns the target key of the one that
// is met. Without a record, conditions or a table structure the result is empty.
QString TKClass_XML_TransformItem::DoTransform_SingleLayerQuery(const TCallParam& ACallParam) const
{
    if (!ACallParam.Rec)
        return QString();
    const TKClass_XML_TransformItem_SLQ* query = XML_TransformItem_SLQ();
    const TKClass_XML_TransformItem_SingleLayerQuerys* conditions = query->XML_TransformItem_SingleLayerQuerys();
    TStringList codeTexts;
    // One text is added for each condition, in the same order, so that an index into codeTexts is
    // also an index into the conditions. Leaving out an entry here would shift the target keys.
    for (qsizetype i = 0; conditions && i < conditions->Count(); ++i)
        codeTexts.Add(conditions->SingleLayerQuery(i)->SingleCondition());
    const TKClass_TableStructure* structure = XML_RecordStructure(ACallParam);
    if (codeTexts.Count() == 0 || !structure)
        return QString();
    const TKOwned<TKClass_SVQ_Clausel> condition = TK_Kolvex::CreateRoot<TKClass_SVQ_Clausel>();
    condition->SetClauselField(query->SourceField());
    // The return value is the index of the matching text, or negative if none fits. A hit of 1
    // therefore yields the target key of the second condition.
    const qint32 hit = condition->ExecuteSingleClausel(*ACallParam.Rec, *structure, codeTexts, query->SourceField());
    return hit >= 0 ? conditions->SingleLayerQuery(hit)->DestKey() : QString();
}

// Cuts the coordinates out of a WKT text, from the first opening bracket to the next closing one,
// and puts blanks in place of the commas. "LINESTRING(1 2,3 4)" becomes "1 2 3 4". If one of the
// brackets is missing, the result is empty.
QString TKClass_XML_TransformItem::DoTransform_WKTCoords(const TCallParam& ACallParam) const
{
    const QString value = InternalTransform_Macro(*this, XML_TransformItem_WKTCoords()->MacroText(), QString(), ACallParam);
    const qsizetype open = value.indexOf(u'(');
    if (open < 0)
        return QString();
    const qsizetype close = value.indexOf(u')', open + 1);
    if (close < 0)
        return QString();
    QString coordinates = TrimRightText(value.mid(open + 1, close - open - 1));
    // Each comma is replaced by one blank and existing blanks stay, so "1 2, 3 4" ends up with two
    // blanks in the middle.
    coordinates.replace(u',', u' ');
    return coordinates;
}

// Clears what the current kind of the item doesn't use. For the layer query and the macro this
// removes stored settings, so a later change to one of these kinds starts with empty conditions or
// an empty macro text. For the simple kind the run-time lists go and the stored pairs stay.
void TKClass_XML_TransformItem::OptimizeMemory()
{
    const TTransformItemType kind = TransformType();
    if (kind != Transform_SingleLayerQuery)
        XML_TransformItem_SLQ()->ClearMemory();
    if (kind != Transform_Simple)
        XML_TransformItem_Simple()->ClearMemory();
    if (kind != Transform_Macro)
        XML_TransformItem_Macro()->ClearMemory();
}

QString TKClass_XML_TransformItem::UserClassName() const
{
    // The title joins the general name and the name of the current kind, so it changes with the
    // kind.
    return GetResMessage(TK_XML_TransformItem_impl::kMsgTransformation) + u": "_s +
           GetResMessage(TransformItemKindOf(TransformType()).NameMsg);
}

qint32 TKClass_XML_TransformItem::ClassImageIndex() const
{
    return TransformItemKindOf(TransformType()).ImageIndex;
}

// Shows the settings object that belongs to the current kind and hides the others, although they
// all exist.
void TKClass_XML_TransformItem::TreeViewUI_CreateChildNodes()
{
    TK_Kolvex* settings = nullptr;
    switch (TransformType()) {
    case Transform_Simple: settings = XML_TransformItem_Simple(); break;
    case Transform_SingleLayerQuery: settings = XML_TransformItem_SLQ(); break;
    case Transform_Table: settings = XML_TransformItem_Table(); break;
    case Transform_Macro: settings = XML_TransformItem_Macro(); break;
    case Transform_Coord: settings = XML_TransformItem_Coord(); break;
    case Transform_ColorSEP3: settings = XML_TransformItem_ColorSEP3(); break;
    case Transform_GeneseSEP3: settings = XML_TransformItem_GeneseSEP3(); break;
    case Transform_WKTCoords: settings = XML_TransformItem_WKTCoords(); break;
    case Transform_TreeMatch: settings = XML_TransformItem_TreeMatch(); break;
    // Kinds that have no entry above, such as the layer and piezometer generators, get no child in
    // the tree.
    default: break;
    }
    if (settings)
        TreeViewUI_AddChildClass(settings);
}
