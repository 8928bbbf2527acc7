#include "documents/frames/TADCObjectsTreeView.h"

#include "documents/TADCDocumentTree.h"
#include "documents/TADCObject.h"
#include "documents/TADCObjects.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtCore/QHash>
#include <QtCore/QSet>

#include <algorithm>
#include <memory>

namespace TADCObjectsTreeView_impl {
namespace {

constexpr qint32 kRootFolderImage = 157;
constexpr qint32 kFolderImage = 129;

// A node outside the view: a subtree is made whole and inserted once, so the view's model
// signals one insertion instead of one per node.
TKolvexTreeNode* makeNode(const QString& Caption, qint32 Image, TADCTreeEntry* Entry)
{
    auto* node = new TKolvexTreeNode();
    node->SetText(Caption);
    node->SetImageIndex(Image);
    node->SetData(Entry);
    return node;
}

// The children of every entry in sort order (stable for equal sort ids), found in one pass.
using TChildren = QHash<quint32, TADCSortIDTreeEntries>;

TChildren childrenOf(const TADCDocumentTree& Tree)
{
    TChildren children;
    for (qsizetype i = 0; i < Tree.TreeEntries.Count(); ++i) {
        TADCTreeEntry* entry = Tree.TreeEntries.Items(i);
        // The root is nobody's child, whatever a damaged tree says of its parent.
        if (entry->EntryID != entry->ParentID)
            children[entry->ParentID].push_back(entry);
    }
    for (TADCSortIDTreeEntries& list : children)
        std::stable_sort(list.begin(), list.end(),
                         [](const TADCTreeEntry* a, const TADCTreeEntry* b) { return a->SortID < b->SortID; });
    return children;
}

// The documents by id (the first of an id, as FindADCObjectByID finds it).
QHash<qint32, TADCObject*> documentsOf(const TADCObjects& Objects)
{
    QHash<qint32, TADCObject*> documents;
    documents.reserve(Objects.Count());
    for (qsizetype i = Objects.Count() - 1; i >= 0; --i)
        documents.insert(Objects.Items(i)->ADC_ID, Objects.Items(i));
    return documents;
}

struct TFill {
    const TChildren Children;
    const QHash<qint32, TADCObject*> Documents;
    QSet<const TADCTreeEntry*> Visited;
};

// The entry's node and those of its subtree, outside the view; Visited keeps a damaged tree
// from looping.
TKolvexTreeNode* fill(TFill& Fill, TADCTreeEntry* Entry)
{
    QSet<const TADCTreeEntry*>& Visited = Fill.Visited;
    if (Visited.contains(Entry))
        return nullptr;
    Visited.insert(Entry);
    TKolvexTreeNode* node = nullptr;
    if (Entry->IsFolder()) {
        Entry->PToADCObject = nullptr;
        node = makeNode(Entry->EntryName, Entry->ParentID == 0 ? kRootFolderImage : kFolderImage, Entry);
    } else if (Entry->IsDocument()) {
        TADCObject* document = Fill.Documents.value(Entry->GetIDFromName());
        if (!document)
            return nullptr;
        Entry->PToADCObject = document;
        node = makeNode(document->ADC_NAME, document->GetTreeViewImageIndex(), Entry);
    } else {
        node = makeNode(QString(), kFolderImage, Entry);
    }
    const auto children = Fill.Children.constFind(Entry->EntryID);
    if (children != Fill.Children.constEnd()) {
        QList<QTreeWidgetItem*> nodes;
        nodes.reserve(qsizetype(children->size()));
        for (TADCTreeEntry* child : *children)
            if (TKolvexTreeNode* childNode = fill(Fill, child))
                nodes.append(childNode);
        node->addChildren(nodes);
    }
    return node;
}

} // namespace
} // namespace TADCObjectsTreeView_impl

TKolvexTreeNode* GenCheckedTree(TADCObjects& Objects, quint32 RootID, TKolvexTreeView& TheTreeView,
                                TKolvexTreeNode* ParentNode, bool AutoFolderStructure,
                                const TADCAliasNames* AliasNames)
{
    Objects.CheckTreeDocumentCount(AutoFolderStructure, AliasNames);
    return FillTreeView(Objects, RootID, TheTreeView, ParentNode);
}

TKolvexTreeNode* FillTreeView(TADCObjects& Objects, quint32 AEntryID, TKolvexTreeView& TheTreeView,
                              TKolvexTreeNode* ParentNode)
{
    TADCTreeEntry* entry = Objects.DocumentTree ? Objects.DocumentTree->GetByEntryID(AEntryID) : nullptr;
    if (!entry)
        return nullptr;
    using namespace TADCObjectsTreeView_impl;
    TFill fill_{childrenOf(*Objects.DocumentTree), documentsOf(Objects), {}};
    std::unique_ptr<TKolvexTreeNode> node(fill(fill_, entry));
    if (!node)
        return nullptr;
    TheTreeView.BeginNodesUpdate();
    if (ParentNode)
        ParentNode->addChild(node.get());
    else
        TheTreeView.addTopLevelItem(node.get());
    TheTreeView.EndNodesUpdate();
    return node.release();
}

void SetRootImageIndex(TADCObjects& Objects)
{
    if (Objects.TreeNode)
        Objects.TreeNode->SetImageIndex(ADCRootImageIndex(Objects));
}
