// STORED FORMAT: nodes and attributes of XML document templates. A change needs a round-trip
// test.
#include "exchange/xml/TK_XML_Node.h"

#include "config/KolvexConfigServices.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TKXMLNode.h"
#include "core/util/MacroTexts.h"
#include "db/project/PJ_TC.h"
#include "exchange/xml/TK_XML_TransformNode.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

#include <array>
#include <atomic>

using namespace Qt::StringLiterals;

// A row of the dispatch table: the kind, its routine (a value routine returns the node text, a
// generator makes copies) and whether only the attributes follow it.
struct TKClass_XML_Node::TDispatch {
    // BindRoutine searches the rows by this value and takes the first match, so a kind belongs in
    // one row.
    TTransformItemType Kind;
    // A row sets either Value or Generator. TransformSelf tests Value and otherwise calls
    // Generator without a test, so a row with neither would call a null pointer.
    QString (*Value)(TKClass_XML_Node& Node, const TCallParam& P);
    void (*Generator)(TKClass_XML_Node& Node, const TCallParam& P);
    // When true, TransformSelf does not walk the sub-nodes after the generator and goes straight
    // to the attributes.
    bool AttributesOnly;
};

namespace TK_XML_Node_impl {
namespace {

constexpr quint16 kMsgUntitled = 1042;
constexpr quint16 kMsgAttribute = 2751;
constexpr quint16 kMsgProperties = 308;
constexpr quint16 kMsgDoubleClickHint = 3256;
constexpr quint16 kMsgNoTagName = 5726;
constexpr quint16 kMsgNotEnoughMemory = 8436;

// One limit for the whole process, atomic so that it can be read and set from different threads.
// An expansion reads it once at its start, so a change counts from the next expansion on.
std::atomic<qsizetype> gCopyLimit{1000000};

using Node = TKClass_XML_Node;

// These small functions give the value routines, which sit on different classes, the one signature
// the dispatch table can hold.
QString simpleValue(Node& N, const TCallParam& P) { return N.TransformItem()->DoTransform_Simple(P); }
QString layerQueryValue(Node& N, const TCallParam& P) { return N.TransformItem()->DoTransform_SingleLayerQuery(P); }
QString macroValue(Node& N, const TCallParam& P) { return N.TransformItem()->DoTransform_Macro(P); }
QString coordValue(Node& N, const TCallParam& P) { return N.TransformItem()->XML_TransformItem_Coord()->DoTransform_Coord(P); }
QString wktValue(Node& N, const TCallParam& P) { return N.TransformItem()->DoTransform_WKTCoords(P); }
QString treeMatchValue(Node& N, const TCallParam& P) { return N.TransformItem()->XML_TransformItem_TreeMatch()->DoTreeMatch(P); }

// The dispatch table: kind, routine, and whether only the attributes follow a generator.
const std::array<Node::TDispatch, 14> kDispatch = {{
    {Transform_Simple, &simpleValue, nullptr, false},
    {Transform_SingleLayerQuery, &layerQueryValue, nullptr, false},
    {Transform_Macro, &macroValue, nullptr, false},
    {Transform_Coord, &coordValue, nullptr, false},
    {Transform_WKTCoords, &wktValue, nullptr, false},
    {Transform_TreeMatch, &treeMatchValue, nullptr, false},
    {Transform_LithoSEP3, nullptr, [](Node& N, const TCallParam& P) { N.GenerateLithoSEP3(P); }, true},
    {Transform_LayerGenerator, nullptr, [](Node& N, const TCallParam& P) { N.GenerateLayers(P); }, true},
    {Transform_LithoTarbeck, nullptr, [](Node& N, const TCallParam& P) { N.GenerateLithoTarbeck(P); }, true},
    {Transform_SubLayer, nullptr, [](Node& N, const TCallParam& P) { N.GenerateSubLayers(P); }, true},
    {Transform_ColorSEP3, nullptr, [](Node& N, const TCallParam& P) { N.EvaluateColorSEP3(P); }, false},
    {Transform_GeneseSEP3, nullptr, [](Node& N, const TCallParam& P) { N.EvaluateGeneseSEP3(P); }, false},
    {Transform_PiezoGenerator, nullptr, [](Node& N, const TCallParam& P) { N.GeneratePiezometers(P); }, false},
    {Transform_Piezo, nullptr, [](Node& N, const TCallParam& P) { N.GenerateCasing(P); }, false},
}};

// Registers the table type of the named table of the definitions, when they know it.
void registerTable(IKolvexXMLDocument& Document, const IKolvexObjectTypeDefinitions& Definitions, const QString& Table)
{
    // An unknown name is passed over in silence, since a macro owner or a template setting need
    // not be a table of these definitions.
    const TKClass_TableStructures* structures = Definitions.GetTableStructures();
    const TKClass_TableStructure* structure = structures ? structures->TableStructureByDescriptor(Table) : nullptr;
    if (structure && structure->Description())
        Document.RegisterNeededTableType(structure->Description()->Tab_Type());
}

// Registers the tables named in the macros of the text.
void registerMacroTables(IKolvexXMLDocument& Document, const IKolvexObjectTypeDefinitions& Definitions,
                         const QString& Text)
{
    if (Text.isEmpty())
        return;
    TStringList names;
    TStringList owners;
    ExtractDollarMacros(Text, names, &owners, false, false, true);
    // Only the owners matter here; the macro names are collected because the call delivers both.
    // An owner that is no table descriptor has no effect.
    for (qsizetype i = 0; i < owners.Count(); ++i)
        registerTable(Document, Definitions, owners.Strings(i));
}

// The preparation table: what each kind prepares before a run.
void prepareItem(TKClass_XML_TransformItem& Item, IKolvexXMLDocument& Document,
                 const IKolvexObjectTypeDefinitions& Definitions, bool DoRaiseExceptions)
{
    // Shared by nodes and attributes. A kind either announces to the document the tables the run
    // will read, or fills its run-time lists, or does both as Transform_Simple does.
    switch (Item.TransformType()) {
    case Transform_Simple: {
        TKClass_XML_TransformItem_Simple* simple = Item.XML_TransformItem_Simple();
        simple->InitRuntimeTransformNodes(DoRaiseExceptions);
        registerTable(Document, Definitions, simple->SourceTable());
        break;
    }
    case Transform_Table: {
        const TKClass_XML_TransformItem_Table* table = Item.XML_TransformItem_Table();
        // An external table is not part of the object type definitions, so it is announced by its
        // name and not by a table type.
        if (table->SourceTableType() == stt_ExternalTable)
            Document.RegisterNeededExternalTable(table->SourceTable());
        else
            registerTable(Document, Definitions, table->SourceTable());
        break;
    }
    case Transform_Macro:
        registerMacroTables(Document, Definitions, Item.XML_TransformItem_Macro()->MacroText());
        // The condition can name a table that the macro text does not, so both are searched.
        registerMacroTables(Document, Definitions, Item.XML_TransformItem_Macro()->MacroCondition());
        break;
    case Transform_WKTCoords:
        registerMacroTables(Document, Definitions, Item.XML_TransformItem_WKTCoords()->MacroText());
        break;
    case Transform_LayerGenerator:
        // A generator has no table setting to look up, so the table types it needs are fixed here.
        // A generator that starts to read another table has to announce it here as well.
        Document.RegisterNeededTableType(19);
        Document.RegisterNeededTableType(2);
        break;
    case Transform_PiezoGenerator:
        for (const qint32 type : {3, 4, 5, 6})
            Document.RegisterNeededTableType(type);
        break;
    case Transform_Coord:
        Item.XML_TransformItem_Coord()->InitRuntimeTransformNodes(DoRaiseExceptions);
        break;
    case Transform_ColorSEP3:
        Item.XML_TransformItem_ColorSEP3()->InitRuntimeTransformNodes(DoRaiseExceptions);
        break;
    case Transform_GeneseSEP3:
        Item.XML_TransformItem_GeneseSEP3()->InitRuntimeTransformNodes(DoRaiseExceptions);
        break;
    case Transform_TreeMatch:
        Item.XML_TransformItem_TreeMatch()->PrepareTransformItem(DoRaiseExceptions);
        break;
    // Kinds without a case, such as Transform_SubLayer, announce nothing here.
    default:
        break;
    }
}

// The text of an error for the node texts.
QString errorText(const std::exception& E)
{
    return ExceptionMessage(E);
}

// The documentation element "transformation" with its type.
TKXMLNode* transformationNode(TKXMLNode* Parent, const QString& Type)
{
    TKXMLNode* node = Parent->AddChild(u"transformation"_s);
    node->SetAttribute(u"transformtype"_s, Type);
    return node;
}

// An empty value leaves the attribute out, so a reader of the documentation sees set values and no
// empty ones.
void setIfNotEmpty(TKXMLNode* Node, const QString& Name, const QString& Value)
{
    if (!Value.isEmpty())
        Node->SetAttribute(Name, Value);
}

} // namespace
} // namespace TK_XML_Node_impl

// The limit holds for one call of MultiplyNode or MultiplySubNodes, not for the whole document.
qsizetype XML_NodeCopyLimit()
{
    return TK_XML_Node_impl::gCopyLimit.load();
}

void XML_SetNodeCopyLimit(qsizetype ALimit)
{
    TK_XML_Node_impl::gCopyLimit.store(ALimit);
}

// ---------------------------------------------------------------------------------------------
// Attributes

void TKClass_XML_Attribute::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
    InitProperty(ClassOf<TK_PropertyString>(), PropContent);
    // The transformation code uses the item without a null test, so an attribute has to own one
    // from the start.
    InitKolvexClass(ClassOf<TKClass_XML_TransformItem>(), ObjTransformItem);
}

TKClass_XML_TransformItem* TKClass_XML_Attribute::TransformItem() const
{
    return GetObjectAs<TKClass_XML_TransformItem>(ObjTransformItem);
}

QString TKClass_XML_Attribute::UserClassName() const
{
    return Name();
}

void TKClass_XML_Attribute::TreeViewUI_CreateChildNodes()
{
    TreeViewUI_AddChildClass(TransformItem());
}

void TKClass_XML_Attributes::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_XML_Attribute>());
}

TKClass_XML_Attribute* TKClass_XML_Attributes::Attribute(qsizetype Index) const
{
    return ObjectAs<TKClass_XML_Attribute>(CollectionItemClass(Index));
}

// Does not look for an existing attribute of this name, so a second call with the same name adds a
// second one. SetAttributContent searches first.
TKClass_XML_Attribute* TKClass_XML_Attributes::AddAttribute(const QString& AName, const QString& AContent)
{
    auto* attribute = ObjectAs<TKClass_XML_Attribute>(AddClassToCollection(ClassOf<TKClass_XML_Attribute>()));
    attribute->SetName(AName);
    attribute->SetContent(AContent);
    return attribute;
}

void TKClass_XML_Attributes::GetCollectionClassInfo(TCollectionOptions& options) const
{
    using namespace TK_XML_Node_impl;
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_XML_Attribute>();
    // Combining the flags with | gives an integer, hence the conversion back to the option type.
    options.CollectionFrameOption = TCollectionFrameOptions(tcfb_allbuttons | tcfb_hideworkbutton);
    options.PropsMsg = kMsgProperties;
    options.HintRes = kMsgDoubleClickHint;
}

QString TKClass_XML_Attributes::UserClassName() const
{
    return GetResMessage(TK_XML_Node_impl::kMsgAttribute);
}

// ---------------------------------------------------------------------------------------------
// Node collections

void TKClass_XML_Nodes::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_XML_Node>());
}

TKClass_XML_Node* TKClass_XML_Nodes::Node(qsizetype Index) const
{
    return ObjectAs<TKClass_XML_Node>(CollectionItemClass(Index));
}

// The new node was bound to a routine, if at all, for the kind it was created with. The kind set
// here takes effect because TransformSelf binds again when the two differ.
TKClass_XML_Node* TKClass_XML_Nodes::AddNode(const QString& ATagName, TTransformItemType AKind)
{
    auto* node = ObjectAs<TKClass_XML_Node>(AddClassToCollection(ClassOf<TKClass_XML_Node>()));
    node->SetTagName(ATagName);
    node->TransformItem()->SetTransformType(AKind);
    return node;
}

// Looks at the direct sub-nodes and not deeper, compares the case exactly and returns the first
// match in list order, or null.
TKClass_XML_Node* TKClass_XML_Nodes::FindNode(const QString& ATagName) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TKClass_XML_Node* node = Node(i); node && node->TagName() == ATagName)
            return node;
    }
    return nullptr;
}

void TKClass_XML_Nodes::GetCollectionClassInfo(TCollectionOptions& options) const
{
    using namespace TK_XML_Node_impl;
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_XML_Node>();
    options.CollectionFrameOption = TCollectionFrameOptions(tcfb_allbuttons | tcfb_hideworkbutton);
    options.PropsMsg = kMsgProperties;
    options.HintRes = kMsgDoubleClickHint;
}

// ---------------------------------------------------------------------------------------------
// The node

void TKClass_XML_Node::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The untitled text gives a new node a tag name, because ClassIsValid refuses an empty one.
    if (InitProperty(ClassOf<TK_PropertyString>(), PropTagName))
        SetTagName(GetResMessage(TK_XML_Node_impl::kMsgUntitled));
    InitProperty(ClassOf<TK_PropertyString>(), PropNodeText);
    InitKolvexClass(ClassOf<TKClass_XML_Attributes>(), ObjAttributes);
    InitKolvexClass(ClassOf<TKClass_XML_Nodes>(), ObjXML_Nodes);
    InitKolvexClass(ClassOf<TKClass_XML_TransformItem>(), ObjTransformItem);
}

// These fields are the state of one run and not part of the stored format. FExpanded stops a
// second table expansion, FTransformed a second TransformSelf and FAttributesFinished a second
// attribute pass; FDeleted tells the walking loops that the node has left its list.
void TKClass_XML_Node::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    FRoutine = nullptr;
    FAttributesFinished = false;
    FTransformed = false;
    FDeleted = false;
    FExpanded = false;
}

// The binding depends on the kind held by the transform item, so it waits until the properties are
// in place.
void TKClass_XML_Node::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    BindRoutine();
}

// Transform_Nothing and Transform_Table have no row and leave the routine null: TransformSelf
// treats the first itself, ExpandTable the second. The pointer stays valid because the table is a
// constant that lives as long as the program.
void TKClass_XML_Node::BindRoutine()
{
    FRoutine = nullptr;
    const TKClass_XML_TransformItem* item = TransformItem();
    if (!item)
        return;
    for (const TDispatch& row : TK_XML_Node_impl::kDispatch) {
        if (row.Kind == item->TransformType()) {
            FRoutine = &row;
            return;
        }
    }
}

TKClass_XML_Attributes* TKClass_XML_Node::Attributes() const
{
    return GetObjectAs<TKClass_XML_Attributes>(ObjAttributes);
}

TKClass_XML_Nodes* TKClass_XML_Node::XML_Nodes() const
{
    return GetObjectAs<TKClass_XML_Nodes>(ObjXML_Nodes);
}

TKClass_XML_TransformItem* TKClass_XML_Node::TransformItem() const
{
    return GetObjectAs<TKClass_XML_TransformItem>(ObjTransformItem);
}

// A node counts as repeated in two cases: it is a table node that multiplies itself, or it lies
// directly under a table node that multiplies its sub-nodes. In the second case the table node
// itself can still be OneToOne.
TRelationType TKClass_XML_Node::RelationType() const
{
    const TKClass_XML_TransformItem* item = TransformItem();
    if (item->TransformType() == Transform_Table && item->XML_TransformItem_Table()->GeneratorType() == gt_multiplyMyself)
        return OneToMany;
    const TKClass_XML_Node* parent = ParentNode();
    if (parent && parent->TransformKind() == Transform_Table &&
        parent->TransformItem()->XML_TransformItem_Table()->GeneratorType() == gt_multiplySubnodes)
        return OneToMany;
    return OneToOne;
}

// Climbs the owners until one is a node, which steps over the collection in between. The root node
// has none and gives null.
TKClass_XML_Node* TKClass_XML_Node::ParentNode() const
{
    for (TK_Kolvex* parent = ParentKolvex; parent; parent = parent->ParentKolvex) {
        if (auto* node = ObjectAs<TKClass_XML_Node>(parent))
            return node;
    }
    return nullptr;
}

// The kind is reset because TransformSelf does no work on a Transform_Table node: a copy that kept
// the kind would stay unfilled. As Transform_Nothing, it fills its sub-nodes and attributes from
// the record it is given.
TKOwned<TKClass_XML_Node> TKClass_XML_Node::NewTemplateCopy() const
{
    TKOwned<TK_Kolvex> copy = CreateCopy();
    // Ownership is released and taken up again in the derived type; the cast relies on a copy
    // having the class of its original.
    auto* node = static_cast<TKClass_XML_Node*>(copy.release());
    TKOwned<TKClass_XML_Node> result(node);
    result->TransformItem()->SetTransformType(Transform_Nothing);
    result->BindRoutine();
    return result;
}

// A negative index appends. The collection owns the copy, and the pointer returned is for use and
// not for freeing.
TKClass_XML_Node* TKClass_XML_Node::AddCopyOf(const TKClass_XML_Node& ATemplate, qsizetype AIndex)
{
    TKClass_XML_Nodes* nodes = XML_Nodes();
    auto* copy = static_cast<TKClass_XML_Node*>(AIndex >= 0 ? nodes->InsertClassCopyToCollection(AIndex, &ATemplate)
                                                            : nodes->AddClassCopyToCollection(&ATemplate));
    return copy;
}

// Empties this node completely, not just of the copies, and reports the record reached and the
// total. With a limit of 1000000 and 1500000 records, MultiplyNode, which counts down, stops at
// record 499999. MultiplySubNodes counts up and stops at 1000001 for its first sub-node, whose
// record 0 needs no copy.
void TKClass_XML_Node::RecordCopyLimit(qsizetype AIndex, qsizetype ACount)
{
    using namespace TK_XML_Node_impl;
    TKClass_XML_Nodes* nodes = XML_Nodes();
    while (nodes->Count() > 0) {
        TKClass_XML_Node* sub = nodes->Node(nodes->Count() - 1);
        sub->DeleteFromParent();
        // Without a document DeleteFromParent does nothing. The count would then never fall, and
        // the loop would not end.
        if (!sub->Deleted())
            break;
    }
    if (IKolvexXMLDocument* document = Document())
        document->AddExportError(eet_MemoryFail, TagName(),
                                 GetResMessageFmt(kMsgNotEnoughMemory, {qint32(AIndex), qint32(ACount)}));
}

// True tells the caller that the list holding this node has changed and its positions no longer
// hold. An exception ends up in the node text, so that the rest of the tree is still worked on; a
// text already there is kept.
bool TKClass_XML_Node::TransformStructure(const TCallParam& ACallParam)
{
    try {
        if (!LocObj())
            return false;
        // After a true result this node has been replaced in the tree, so its own sub-nodes must
        // not be walked. After false, as when a table multiplies its sub-nodes, the walk goes on
        // below it.
        if (TransformKind() == Transform_Table && ExpandTable(ACallParam))
            return true;
        TransformSubStructures(ACallParam);
        return false;
    } catch (const std::exception& e) {
        if (NodeText().isEmpty())
            SetNodeText(u"Error while transforming xml structure. ("_s + TK_XML_Node_impl::errorText(e) + u')');
        return false;
    }
}

void TKClass_XML_Node::TransformSubStructures(const TCallParam& ACallParam)
{
    TKClass_XML_Nodes* nodes = XML_Nodes();
    qsizetype index = 0;
    while (index < nodes->Count()) {
        TKClass_XML_Node* sub = nodes->Node(index);
        // Starting again from 0 reaches the copies that took the place of the node, whose own
        // sub-nodes may hold tables. Nodes visited before do not expand twice, because FExpanded
        // is set in them.
        if (sub && sub->TransformStructure(ACallParam))
            index = 0;
        else
            ++index;
    }
}

bool TKClass_XML_Node::ExpandTable(const TCallParam& ACallParam)
{
    if (FExpanded)
        return false;
    // Set before any work, so that a node whose table is missing, empty or raises an error is not
    // tried again when the walk restarts.
    FExpanded = true;
    TKClass_KolvexObject* object = LocObj();
    const TKClass_XML_TransformItem_Table* settings = TransformItem()->XML_TransformItem_Table();
    TKClass_Table* table = object ? object->TABLES_FindTable(settings->SourceTable()) : nullptr;
    if (!table)
        return false;
    // The record ids are written into the RECID field before the selection is made, so that a
    // condition can use them like any other field value.
    if (const TKClass_FieldDefs* fields = table->GetFieldDefs()) {
        const qint32 recordIDField = fields->FindFieldIndex(u"RECID"_s);
        if (recordIDField >= 0)
            table->GetTableData()->RecordIDs_ToValues(recordIDField);
    }
    // Declared outside the condition block because source may point into it until the copies are
    // made.
    TKOwned<TKClass_Table> selection;
    const TKClass_Table* source = table;
    if (!settings->GeneratorCondition().isEmpty()) {
        // MakeSelection is applied to a copy, so the object's own table keeps its records for the
        // other nodes that read it.
        selection.reset(static_cast<TKClass_Table*>(table->CreateCopy().release()));
        selection->MakeSelection(settings->GeneratorCondition(), u'%', u'_');
        source = selection.get();
    }
    // Without a matching record nothing is copied, and the node stays where it is.
    if (source->GetRecordCount() == 0)
        return false;
    if (settings->GeneratorType() == gt_multiplyMyself) {
        // The parent is fetched first, because this node loses its place in the tree during
        // MultiplyNode. The list of siblings before and after is compared to report a change only
        // when there was one.
        TKClass_XML_Node* parent = ParentNode();
        const QList<TK_Object*> before = parent ? QList<TK_Object*>(parent->XML_Nodes()->begin(),
                                                                      parent->XML_Nodes()->end())
                                                : QList<TK_Object*>();
        MultiplyNode(ACallParam, *source, true);
        return parent && QList<TK_Object*>(parent->XML_Nodes()->begin(), parent->XML_Nodes()->end()) != before;
    }
    MultiplySubNodes(ACallParam, *source);
    return false;
}

// Works from the last record to the first and moves each new copy to the old position of this
// node, which pushes the later records back. With three records and position 4, record 2 goes to
// 4, then record 1, then record 0, and the list ends as 0, 1, 2 at 4, 5 and 6.
void TKClass_XML_Node::MultiplyNode(const TCallParam& ACallParam, const TKClass_Table& ATable, bool ARemoveNode)
{
    TKClass_XML_Node* parent = ParentNode();
    if (ATable.GetRecordCount() == 0 || !parent || !Document())
        return;
    // The pattern and the position are taken before the node is removed; afterwards IndexOf would
    // no longer find it.
    const TKOwned<TKClass_XML_Node> pattern = NewTemplateCopy();
    TKClass_XML_Nodes* siblings = parent->XML_Nodes();
    const qsizetype position = siblings->IndexOf(this);
    if (ARemoveNode)
        DeleteFromParent();
    const qsizetype count = ATable.GetRecordCount();
    const qsizetype limit = XML_NodeCopyLimit();
    qsizetype made = 0;
    for (qsizetype r = count - 1; r >= 0; --r) {
        if (made >= limit) {
            // Called on the parent, because the copies are the parent's sub-nodes. It clears the
            // siblings along with them.
            parent->RecordCopyLimit(r, count);
            return;
        }
        TKClass_XML_Node* copy = parent->AddCopyOf(*pattern);
        ++made;
        // The copy gets its own record, while the calculation variables and the master table are
        // passed on unchanged.
        copy->TransformSelf({ATable.GetRecord(r), ACallParam.CalcVars, ACallParam.MasterTab});
        // A copy that removed itself while it was transformed has no place to move. qMin keeps the
        // target inside the list.
        if (!copy->Deleted() && position >= 0)
            siblings->MoveItem(siblings->IndexOf(copy), qMin(position, siblings->Count() - 1));
    }
}

// The sub-node itself takes record 0 and copies behind it take the others. With sub-nodes A and B
// and three records, the order is A0, A1, A2, B0, B1, B2. The copies count against the limit
// together, over all sub-nodes of this call.
void TKClass_XML_Node::MultiplySubNodes(const TCallParam& ACallParam, const TKClass_Table& ATable)
{
    TKClass_XML_Nodes* nodes = XML_Nodes();
    const qsizetype count = ATable.GetRecordCount();
    const qsizetype limit = XML_NodeCopyLimit();
    qsizetype made = 0;
    // Only the sub-nodes of the template multiply: the copies and the nodes generators append
    // while this runs are transformed with their records already.
    QList<const TKClass_XML_Node*> original;
    for (qsizetype i = 0; i < nodes->Count(); ++i)
        original.append(nodes->Node(i));
    qsizetype index = 0;
    while (index < nodes->Count()) {
        TKClass_XML_Node* sub = nodes->Node(index);
        // The pointers in the list serve for comparison alone. Sub-nodes outside it and those that
        // are not repeated are stepped over.
        if (!sub || !original.contains(sub) || sub->RelationType() != OneToMany) {
            ++index;
            continue;
        }
        // Copied before TransformSelf, which fills the node and marks it as done. Unlike in
        // NewTemplateCopy the kind is kept, because the sub-node's own transformation has to run
        // for each record.
        const TKOwned<TKClass_XML_Node> pattern(static_cast<TKClass_XML_Node*>(sub->CreateCopy().release()));
        sub->TransformSelf({ATable.GetRecord(0), ACallParam.CalcVars, ACallParam.MasterTab});
        // The place behind which the next copy goes: the sub-node, or where it stood.
        qsizetype last = sub->Deleted() ? index - 1 : nodes->IndexOf(sub);
        for (qsizetype r = 1; r < count; ++r) {
            if (made >= limit) {
                RecordCopyLimit(r, count);
                return;
            }
            TKClass_XML_Node* copy = AddCopyOf(*pattern, last + 1);
            ++made;
            copy->TransformSelf({ATable.GetRecord(r), ACallParam.CalcVars, ACallParam.MasterTab});
            // A copy that removed itself leaves the place unchanged, so the next one goes where it
            // stood.
            last = copy->Deleted() ? last : nodes->IndexOf(copy);
        }
        // Continues behind the last copy. If the sub-node at 2 was removed and left no copies,
        // last is 1 and the walk goes on at 2, where the next node now stands.
        index = last + 1;
    }
}

// Takes the node out of the tree without destroying it, since callers still hold it and ask
// Deleted() afterwards. The document's free list takes it over. Without a parent or a document
// nothing happens and Deleted() stays false.
void TKClass_XML_Node::DeleteFromParent()
{
    TKClass_XML_Node* parent = ParentNode();
    // Fetched before the node is cut off, while the way up to the document still leads through the
    // parents.
    IKolvexXMLDocument* document = Document();
    if (!parent || !document)
        return;
    parent->XML_Nodes()->Delete(this);
    // The node keeps the way to its document, no longer to the tree.
    ParentKolvex = dynamic_cast<TK_Kolvex*>(document);
    FDeleted = true;
    document->AddNodeToFreeList(this);
}

// Fills the node from one record: first the node text or the generated nodes, then the sub-nodes,
// then the attributes. A Transform_Table node is marked as done without any work, because
// ExpandTable deals with it. An exception becomes the node text unless there is one already.
void TKClass_XML_Node::TransformSelf(const TCallParam& ACallParam)
{
    if (FTransformed)
        return;
    try {
        const TTransformItemType kind = TransformKind();
        if (kind == Transform_Nothing) {
            TransformSubNodes(ACallParam);
            TransformAttributes(ACallParam);
        } else if (kind != Transform_Table) {
            // The kind can change after the binding, as in AddNode, so the bound row is checked
            // against it before use.
            if (!FRoutine || FRoutine->Kind != kind)
                BindRoutine();
            if (FRoutine) {
                if (FRoutine->Value)
                    SetNodeText(FRoutine->Value(*this, ACallParam));
                else
                    FRoutine->Generator(*this, ACallParam);
                // A generator can replace this node by its copies; once removed, it has nothing
                // more to fill.
                if (!FDeleted) {
                    if (!FRoutine->AttributesOnly)
                        TransformSubNodes(ACallParam);
                    TransformAttributes(ACallParam);
                }
            }
        }
        // Not reached after an exception, so a failed node is not marked as transformed.
        FTransformed = true;
    } catch (const std::exception& e) {
        if (NodeText().isEmpty())
            SetNodeText(u"invalid inputdata: ("_s + TK_XML_Node_impl::errorText(e) + u") "_s);
    }
}

void TKClass_XML_Node::TransformSubNodes(const TCallParam& ACallParam)
{
    TKClass_XML_Nodes* nodes = XML_Nodes();
    qsizetype index = 0;
    // The count is read anew on each pass, because generators add and remove nodes in this list
    // while it is walked.
    while (index < nodes->Count()) {
        TKClass_XML_Node* sub = nodes->Node(index);
        if (!sub) {
            ++index;
            continue;
        }
        sub->TransformSelf(ACallParam);
        // After a removal the next node has moved to this index, so stepping on would skip it.
        if (!sub->Deleted())
            ++index;
    }
}

// Computes the contents and then drops the attributes left without one. Three kinds yield a value
// here; with any other kind the attribute keeps the content from the template.
void TKClass_XML_Node::TransformAttributes(const TCallParam& ACallParam)
{
    if (FAttributesFinished)
        return;
    TKClass_XML_Attributes* attributes = Attributes();
    for (qsizetype i = 0; i < attributes->Count(); ++i) {
        TKClass_XML_Attribute* attribute = attributes->Attribute(i);
        TKClass_XML_TransformItem* item = attribute->TransformItem();
        QString value;
        switch (item->TransformType()) {
        case Transform_Simple: value = item->DoTransform_Simple(ACallParam); break;
        case Transform_Macro: value = item->DoTransform_Macro(ACallParam); break;
        case Transform_Coord: value = item->XML_TransformItem_Coord()->DoTransform_Coord(ACallParam); break;
        default: break;
        }
        // An empty result does not overwrite, so the template's content serves as the fallback
        // value.
        if (!value.isEmpty())
            attribute->SetContent(value);
    }
    // Runs backwards because freeing an entry moves the later ones down. With contents "a", "", ""
    // the entries 2 and 1 go, and entry 0 is not moved.
    for (qsizetype i = attributes->Count() - 1; i >= 0; --i) {
        if (attributes->Attribute(i)->Content().isEmpty())
            attributes->AtFree(i);
    }
    // The mark matters because the contents of the template are gone after the first pass, and a
    // second one would work on the shortened list.
    FAttributesFinished = true;
}

// Prepares this node, its attributes and then its sub-nodes. Without a database that knows object
// types, nothing is announced and no list is filled, at any depth.
void TKClass_XML_Node::PrepareTransformItems(bool DoRaiseExceptions)
{
    IKolvexXMLDocument* document = Document();
    TPJO_Database* database = document ? document->Database() : nullptr;
    if (!database || database->DatabaseOTD().ObjectTypeCount() == 0)
        return;
    const IKolvexObjectTypeDefinitions& definitions = database->DatabaseOTD();
    TK_XML_Node_impl::prepareItem(*TransformItem(), *document, definitions, DoRaiseExceptions);
    const TKClass_XML_Attributes* attributes = Attributes();
    for (qsizetype i = 0; i < attributes->Count(); ++i)
        TK_XML_Node_impl::prepareItem(*attributes->Attribute(i)->TransformItem(), *document, definitions,
                                      DoRaiseExceptions);
    const TKClass_XML_Nodes* nodes = XML_Nodes();
    for (qsizetype i = 0; i < nodes->Count(); ++i)
        nodes->Node(i)->PrepareTransformItems(DoRaiseExceptions);
}

void TKClass_XML_Node::OptimizeMemory()
{
    const TKClass_XML_Attributes* attributes = Attributes();
    for (qsizetype i = 0; i < attributes->Count(); ++i)
        attributes->Attribute(i)->TransformItem()->OptimizeMemory();
    const TKClass_XML_Nodes* nodes = XML_Nodes();
    for (qsizetype i = 0; i < nodes->Count(); ++i)
        nodes->Node(i)->OptimizeMemory();
}

// A node without text, attributes and sub-nodes writes no element and returns null. The test
// counts the sub-nodes and does not look into them, so a node whose sub-nodes are all empty is
// still written, as an empty element.
TKXMLNode* TKClass_XML_Node::TKStoreXML(TKXMLNode* ParentNode)
{
    const TKClass_XML_Attributes* attributes = Attributes();
    const TKClass_XML_Nodes* nodes = XML_Nodes();
    if (NodeText().isEmpty() && attributes->Count() == 0 && nodes->Count() == 0)
        return nullptr;
    TKXMLNode* element = ParentNode->AddChild(TagName());
    element->SetText(NodeText());
    for (qsizetype i = 0; i < attributes->Count(); ++i)
        element->SetAttribute(attributes->Attribute(i)->Name(), attributes->Attribute(i)->Content());
    for (qsizetype i = 0; i < nodes->Count(); ++i)
        nodes->Node(i)->TKStoreXML(element);
    return element;
}

// Describes how the template gets its values, in contrast to TKStoreXML, which writes the values.
// Empty nodes are therefore included.
void TKClass_XML_Node::StoreXMLDocumentation(TKXMLNode* ParentNode) const
{
    TKXMLNode* element = ParentNode->AddChild(u"node"_s);
    element->SetAttribute(u"name"_s, TagName());
    FillDocuNodeWithTransformItemInfo(element, TransformItem(), nullptr, this);
    const TKClass_XML_Attributes* attributes = Attributes();
    if (attributes->Count() > 0) {
        TKXMLNode* list = element->AddChild(u"attributes"_s);
        for (qsizetype i = 0; i < attributes->Count(); ++i) {
            const TKClass_XML_Attribute* attribute = attributes->Attribute(i);
            // The running number makes the element names distinct: the first two attributes become
            // attribute_0 and attribute_1, with the real name in "name".
            TKXMLNode* entry = list->AddChild(u"attribute_"_s + QString::number(i));
            entry->SetAttribute(u"name"_s, attribute->Name());
            FillDocuNodeWithTransformItemInfo(entry, attribute->TransformItem(), attribute);
        }
    }
    const TKClass_XML_Nodes* nodes = XML_Nodes();
    for (qsizetype i = 0; i < nodes->Count(); ++i)
        nodes->Node(i)->StoreXMLDocumentation(element);
}

// The caller passes the attribute or the node the item belongs to, which is needed for
// Transform_Nothing alone, where the fixed text is stored outside the item.
void TKClass_XML_Node::FillDocuNodeWithTransformItemInfo(TKXMLNode* ADocuNode,
                                                         const TKClass_XML_TransformItem* ATransformItem,
                                                         const TKClass_XML_Attribute* AAttribute,
                                                         const TKClass_XML_Node* ANode)
{
    using namespace TK_XML_Node_impl;
    if (!ADocuNode || !ATransformItem)
        return;
    switch (ATransformItem->TransformType()) {
    case Transform_Simple: {
        const TKClass_XML_TransformItem_Simple* simple = ATransformItem->XML_TransformItem_Simple();
        TKXMLNode* node = transformationNode(ADocuNode, u"simple transformation"_s);
        setIfNotEmpty(node, u"sourcetable"_s, simple->SourceTable());
        setIfNotEmpty(node, u"macro"_s, simple->MacroText());
        // Without a list of pairs for use, the transformation is described without items.
        if (const TKClass_XML_TransformNodes* pairs = simple->TransformNodesForUse()) {
            for (qsizetype i = 0; i < pairs->Count(); ++i) {
                TKXMLNode* item = node->AddChild(u"item"_s);
                item->SetAttribute(u"sourcekey"_s, pairs->TransformNode(i)->SourceKey());
                item->SetAttribute(u"destkey"_s, pairs->TransformNode(i)->DestKey());
            }
        }
        break;
    }
    case Transform_Nothing: {
        // The text goes onto the element itself and no "transformation" element is added, which
        // marks the value as fixed. An attribute takes precedence over a node.
        const QString text = AAttribute ? AAttribute->Content() : (ANode ? ANode->NodeText() : QString());
        setIfNotEmpty(ADocuNode, u"text"_s, text);
        break;
    }
    case Transform_Macro:
        setIfNotEmpty(transformationNode(ADocuNode, u"macro transformation"_s), u"macro"_s,
                      ATransformItem->XML_TransformItem_Macro()->MacroText());
        break;
    case Transform_LithoSEP3:
        transformationNode(ADocuNode, u"litho transformation"_s)->SetAttribute(u"method"_s, u"ZUNT"_s);
        break;
    case Transform_LithoTarbeck:
        transformationNode(ADocuNode, u"litho transformation"_s)->SetAttribute(u"method"_s, u"Quendral"_s);
        break;
    case Transform_LayerGenerator:
        transformationNode(ADocuNode, u"layer generator transformation"_s);
        break;
    case Transform_SubLayer:
        transformationNode(ADocuNode, u"sublayer generator transformation"_s);
        break;
    case Transform_PiezoGenerator:
        transformationNode(ADocuNode, u"piezo generator transformation"_s);
        break;
    case Transform_Coord: {
        const TKClass_XML_TransformItem_Coord* coord = ATransformItem->XML_TransformItem_Coord();
        TKXMLNode* node = transformationNode(ADocuNode, u"coordinate transformation"_s);
        // Unlike the optional settings above, these four are written even when empty, so the
        // element has the same attributes each time.
        node->SetAttribute(u"xsource"_s, coord->Macro_SourceCoordX());
        node->SetAttribute(u"ysource"_s, coord->Macro_SourceCoordY());
        node->SetAttribute(u"zsource"_s, coord->Macro_SourceCoordZ());
        node->SetAttribute(u"EPSGsource"_s, coord->Macro_SourceEPSG());
        break;
    }
    // Kinds without a case, such as Transform_Table, leave the element with its name alone.
    default:
        break;
    }
}

// Changes the first attribute of that name and adds one when none is found, so repeated calls do
// not pile up duplicates.
void TKClass_XML_Node::SetAttributContent(const QString& AAttributeName, const QString& AContent)
{
    TKClass_XML_Attributes* attributes = Attributes();
    for (qsizetype i = 0; i < attributes->Count(); ++i) {
        if (attributes->Attribute(i)->Name() == AAttributeName) {
            attributes->Attribute(i)->SetContent(AContent);
            return;
        }
    }
    attributes->AddAttribute(AAttributeName, AContent);
}

// Tests this node's own tag name and not those of its sub-nodes. On failure the node is handed
// back as the invalid class, together with the message.
bool TKClass_XML_Node::ClassIsValid(TTK_ValidInfo& validInfo)
{
    if (!TagName().isEmpty())
        return true;
    validInfo.IsValid = false;
    validInfo.InvalidClass = this;
    validInfo.ErrorNumber = TK_XML_Node_impl::kMsgNoTagName;
    validInfo.ErrorMessage = GetResMessage(TK_XML_Node_impl::kMsgNoTagName);
    return false;
}

QString TKClass_XML_Node::UserClassName() const
{
    const QString text = NodeText();
    // Fixed text is shown behind the tag name, for example "unit (m)". For other kinds the text is
    // left out, because it is a result and not part of the template.
    if (TransformKind() == Transform_Nothing && !text.isEmpty())
        return TagName() + u" ("_s + text + u')';
    return TagName();
}

qint32 TKClass_XML_Node::ClassImageIndex() const
{
    const TTransformItemType kind = TransformKind();
    // Nodes that produce several elements share one image, fixed nodes have 274 and the rest 427.
    // A table node that multiplies its sub-nodes shows 427, unless its own parent repeats it,
    // while its direct sub-nodes show 428.
    if (RelationType() == OneToMany || kind == Transform_LithoSEP3 || kind == Transform_LayerGenerator ||
        kind == Transform_SubLayer || kind == Transform_PiezoGenerator || kind == Transform_Piezo)
        return 428;
    return kind == Transform_Nothing ? 274 : 427;
}

// The sub-nodes are added directly, without a tree level for their collection, whereas the
// attributes keep theirs.
void TKClass_XML_Node::TreeViewUI_CreateChildNodes()
{
    TreeViewUI_AddChildClass(TransformItem());
    TreeViewUI_AddChildClass(Attributes());
    TKClass_XML_Nodes* nodes = XML_Nodes();
    for (qsizetype i = 0; i < nodes->Count(); ++i)
        TreeViewUI_AddChildClass(nodes->Node(i));
}
