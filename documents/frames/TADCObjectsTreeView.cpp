#include "documents/frames/TADCObjectsTreeView.h"

#include "documents/TADCDocumentTree.h"
#include "documents/TADCObject.h"
#include "documents/TADCObjects.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtCore/QSet>

namespace TADCObjectsTreeView_impl {
namespace {

constexpr qint32 kRootFolderImage = 157;
constexpr qint32 kFolderImage = 129;

TKolvexTreeNode* addNode(TKolvexTreeView& View, TKolvexTreeNode* Parent, const QString& Caption, qint32 Image,
                         TADCTreeEntry* Entry)
{
    TKolvexTreeNode* node = View.AddChild(Parent, Caption);
    node->SetImageIndex(Image);
    node->SetData(Entry);
    return node;
}

// The entry's node and those of its subtree; Visited keeps a damaged tree from looping.
TKolvexTreeNode* fill(TADCObjects& Objects, TADCTreeEntry* Entry, TKolvexTreeView& View, TKolvexTreeNode* Parent,
                      QSet<const TADCTreeEntry*>& Visited)
{
    if (Visited.contains(Entry))
        return nullptr;
    Visited.insert(Entry);
    TKolvexTreeNode* node = nullptr;
    if (Entry->IsFolder()) {
        Entry->PToADCObject = nullptr;
        node = addNode(View, Parent, Entry->EntryName, Entry->ParentID == 0 ? kRootFolderImage : kFolderImage, Entry);
    } else if (Entry->IsDocument()) {
        TADCObject* document = Objects.FindADCObjectByID(Entry->GetIDFromName());
        if (!document)
            return nullptr;
        Entry->PToADCObject = document;
        node = addNode(View, Parent, document->ADC_NAME, document->GetTreeViewImageIndex(), Entry);
    } else {
        node = addNode(View, Parent, QString(), kFolderImage, Entry);
    }
    TADCSortIDTreeEntries children;
    Objects.DocumentTree->GetSortedChildEntries(Entry->EntryID, children);
    for (TADCTreeEntry* child : children)
        fill(Objects, child, View, node, Visited);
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
    TheTreeView.BeginNodesUpdate();
    QSet<const TADCTreeEntry*> visited;
    TKolvexTreeNode* node = nullptr;
    try {
        node = TADCObjectsTreeView_impl::fill(Objects, entry, TheTreeView, ParentNode, visited);
    } catch (...) {
        TheTreeView.EndNodesUpdate();
        throw;
    }
    TheTreeView.EndNodesUpdate();
    return node;
}

void SetRootImageIndex(TADCObjects& Objects)
{
    if (Objects.TreeNode)
        Objects.TreeNode->SetImageIndex(ADCRootImageIndex(Objects));
}
