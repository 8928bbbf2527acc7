/*
 * Turns a folder tree into nested node objects that can be stored, and back. Both directions
 * recurse depth first: fromEntry creates a node for each entry it reaches, toEntries an entry for
 * each node. Loading checks the stream version first; an earlier form is read into a temporary
 * tree and then goes through the same conversion as a live one.
 */
#include "documents/TKClass_DocumentStructure.h"

#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_Property.h"
#include "documents/TADCDocumentTree.h"

#include <QtCore/QSet>

namespace TKClass_DocumentStructure_impl {
namespace {

// Each entry once: a damaged tree whose parent ids form a cycle (an entry its own ancestor)
// must not recurse without end.
void fromEntry(const TADCDocumentTree& tree, const TADCTreeEntry& entry, TKClass_DocumentStructureNode& node,
               QSet<const TADCTreeEntry*>& visited)
{
    // Marked before the descent, so that an entry listed below itself is already known when its
    // children are looked at.
    visited.insert(&entry);
    node.SetNodeType(entry.EntryType);
    node.SetNodeName(entry.EntryName);
    TADCSortIDTreeEntries children;
    tree.GetSortedChildEntries(entry.EntryID, children);
    // AddNode runs only after the test, so a skipped entry leaves no empty node behind.
    for (const TADCTreeEntry* child : children)
        if (!visited.contains(child))
            fromEntry(tree, *child, *node.ChildNodes()->AddNode(), visited);
}

void toEntries(const TKClass_DocumentStructureNode& node, const TADCTreeEntry* parent, TADCDocumentTree& tree)
{
    // The entry is made before its children because each child is added with it as parent; the
    // root gets a null parent.
    TADCTreeEntry* entry = tree.AddEntry(parent, node.NodeType(), node.NodeName());
    const TKClass_DocumentStructureNodes* children = node.ChildNodes();
    for (qsizetype i = 0; children && i < children->Count(); ++i)
        if (const TKClass_DocumentStructureNode* child = children->Node(i))
            toEntries(*child, entry, tree);
}

} // namespace
} // namespace TKClass_DocumentStructure_impl

void TKClass_DocumentStructureNode::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropNodeType);
    InitProperty(ClassOf<TK_PropertyString>(), PropNodeName);
    // fromEntry uses ChildNodes() without a null test, so it relies on each node having this
    // object.
    InitKolvexClass(TK_KolvexClass::Of<TKClass_DocumentStructureNodes>(), ObjChildNodes);
}

TKClass_DocumentStructureNodes* TKClass_DocumentStructureNode::ChildNodes() const
{
    return GetObjectAs<TKClass_DocumentStructureNodes>(ObjChildNodes);
}

void TKClass_DocumentStructureNodes::InitProperties()
{
    TK_Kolvex::InitProperties();
    // AddNode, GetCollectionClassInfo and the cast in Node() name the same item class; they must
    // change together.
    LoadClassCollection(TK_KolvexClass::Of<TKClass_DocumentStructureNode>());
}

TKClass_DocumentStructureNode* TKClass_DocumentStructureNodes::AddNode()
{
    return ObjectAs<TKClass_DocumentStructureNode>(
        AddClassToCollection(TK_KolvexClass::Of<TKClass_DocumentStructureNode>()));
}

void TKClass_DocumentStructureNodes::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_DocumentStructureNode>();
}

void TKClass_DocumentStructure::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(TK_KolvexClass::Of<TKClass_DocumentStructureNode>(), ObjRootNode);
}

void TKClass_DocumentStructure::ConvertFromObject(const TADCDocumentTree* SourceObject)
{
    const TADCTreeEntry* root = SourceObject ? SourceObject->GetRootEntry() : nullptr;
    // Nothing is cleared here: children are appended to those the root node already has, so a
    // caller that wants a fresh copy empties the structure first.
    if (!root || !RootNode())
        return;
    QSet<const TADCTreeEntry*> visited;
    TKClass_DocumentStructure_impl::fromEntry(*SourceObject, *root, *RootNode(), visited);
}

void TKClass_DocumentStructure::ConvertToObject(TADCDocumentTree& Destination) const
{
    if (const TKClass_DocumentStructureNode* root = RootNode())
        TKClass_DocumentStructure_impl::toEntries(*root, nullptr, Destination);
}

void TKClass_DocumentStructure::GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const
{
    oldStreamClassId = OldStreamID_DocumentStructure;
    identifier = STMIdf_DocumentStructure;
}

void TKClass_DocumentStructure::LoadKolvexClassFromStream(QIODevice* stream)
{
    LoadFromStreamStart(stream, [this](TKolvexStream& memory) {
        // Kept so that the newer form can be handed to the base class from before the version
        // check; the earlier form is read on from where the check ended.
        const qint64 start = memory.Position();
        const TSTMVersion version = memory.CheckStream(STMIdf_DocumentStructure);
        if (version.VHi >= 2) {
            memory.SetPosition(start);
            TK_Kolvex::LoadKolvexClassFromStream(&memory);
            return;
        }
        TADCDocumentTree tree;
        // Read completely into a local tree before FreeAll, so an exception in reading comes
        // before the present content is dropped.
        tree.LoadOldForm(&memory);
        // The order matters: the old content goes, the properties are set up again, and only then
        // is the tree converted, since ConvertFromObject returns without copying when there is no
        // root node.
        FreeAll();
        InitProperties();
        AfterInitProperties();
        ConvertFromObject(&tree);
    });
}

void RegisterDocumentStructureClasses()
{
    RegisterModelClass<TKClass_DocumentStructureNode>(944);
    RegisterModelClass<TKClass_DocumentStructureNodes>(945);
    RegisterModelClass<TKClass_DocumentStructure>(946);
}
