// STORED FORMAT: a change here needs a round-trip test.
#include "dictionaries/TK_DictionaryTree.h"

#include "core/legacy/KL3_Dictionaries.h"
#include "dictionaries/TK_DictionaryTreeNode.h"
#include "dictionaries/TK_DictionaryTreeNodes.h"

#include <QtCore/QList>
#include <QtCore/QSet>

namespace TK_DictionaryTree_impl {
namespace {

// Type and name of the node an old tree entry becomes.
void convertEntry(const TWBO_DIC& dic, const TWBO_TreeEntry& entry, TKClass_DictionaryTreeNode& node)
{
    // The type is set even when the index lies past the end of the table or the table is absent.
    // Such a node gets no name here but keeps its place, so its children are still converted. An
    // entry of neither type leaves the node as it was.
    if (entry.EntryType == DicTet_Class) {
        node.SetNodeType(dicttn_class);
        const TColl* classes = dic.Dic_TCE ? dic.Dic_TCE->TreeClassEntries.get() : nullptr;
        if (classes && entry.EntryIdx < classes->Count()) {
            const auto* classEntry = static_cast<const TWBO_TreeClassEntry*>(classes->At(entry.EntryIdx));
            node.SetNodeName(classEntry->TreeClassName);
            node.SetNodeData(classEntry->TreeClassData);
        }
    } else if (entry.EntryType == DicTet_Code) {
        node.SetNodeType(dicttn_code);
        if (dic.CodeTab && entry.EntryIdx < dic.CodeTab->Count())
            node.SetNodeName(dic.CodeTab->Item(entry.EntryIdx)->Code_Inp);
    }
}

} // namespace
} // namespace TK_DictionaryTree_impl

void TKClass_DictionaryTree::InitProperties()
{
    TK_Kolvex::InitProperties();
    // A node's own InitProperties makes it a code node, so the root has to be switched to a class
    // node after it is created.
    if (InitKolvexClass(ClassOf<TKClass_DictionaryTreeNode>(), ObjRootNode))
        RootNode()->SetNodeType(dicttn_class);
}

TKClass_DictionaryTreeNode* TKClass_DictionaryTree::RootNode() const
{
    return GetObjectAs<TKClass_DictionaryTreeNode>(ObjRootNode);
}

TKClass_DictionaryTreeNode* TKClass_DictionaryTree::GetTreeClassEntryByClassData(const QString& classData) const
{
    TKClass_DictionaryTreeNode* result = nullptr;
    // An explicit stack instead of recursion: trees from files may be deep.
    QList<TKClass_DictionaryTreeNode*> pending;
    if (TKClass_DictionaryTreeNode* root = RootNode())
        pending.append(root);
    while (!pending.isEmpty()) {
        TKClass_DictionaryTreeNode* node = pending.takeLast();
        // A match is remembered rather than returned, so a later match replaces it. Returning here
        // would give the first match instead of the last.
        if (node->IsClassNode() && node->NodeData() == classData) {
            result = node;
            continue;
        }
        const TKClass_DictionaryTreeNodes* children = node->GetChildNodes();
        // Children are pushed from last to first because the stack hands out the newest entry
        // first. Children A, B, C are pushed as C, B, A, so A and everything below it is visited
        // before B.
        for (qsizetype i = children ? children->Count() - 1 : -1; i >= 0; --i) {
            if (TKClass_DictionaryTreeNode* child = children->Node(i))
                pending.append(child);
        }
    }
    return result;
}

void TKClass_DictionaryTree::ConvertFromObject(TKBaseObject* source)
{
    using TK_DictionaryTree_impl::convertEntry;
    const auto* dic = ObjectAs<TWBO_DIC>(source);
    TKClass_DictionaryTreeNode* root = RootNode();
    if (!dic || !root)
        return;
    // The old children are dropped before the source's root entry is looked up. A dictionary
    // without entry 1 therefore leaves a root with no children, its own type and name unchanged.
    root->GetChildNodes()->FreeAll();
    const TWBO_TreeEntries* entries = dic->Dic_Tree.get();
    const TWBO_TreeEntry* rootEntry = entries ? entries->GetByEntryID(1) : nullptr;
    if (!rootEntry)
        return;

    struct TPending {
        const TWBO_TreeEntry* Entry;
        TKClass_DictionaryTreeNode* Node;
    };
    // An ID is marked when its entry is queued, the root's before the loop. If entry 3 has parent
    // 1 and entry 1 has parent 3, then 3 goes below the root and 1 is skipped below 3.
    QSet<quint32> taken{rootEntry->EntryID};
    QList<TPending> pending{{rootEntry, root}};
    while (!pending.isEmpty()) {
        // Taking the last entry first does not disturb the order of siblings, since their nodes
        // were already added to the parent in sorted order.
        const TPending current = pending.takeLast();
        convertEntry(*dic, *current.Entry, *current.Node);
        // The list lives for one pass of the loop while its entry pointers stay in pending, so it
        // must not own the entries.
        const TKOwned<TWBO_SortIDTreeEntries> children(new TWBO_SortIDTreeEntries());
        entries->GetSortedChildEntries(current.Entry->EntryID, *children);
        TKClass_DictionaryTreeNodes* childNodes = current.Node->GetChildNodes();
        for (qsizetype i = 0; i < children->Count(); ++i) {
            const TWBO_TreeEntry* child = children->Item(i);
            if (taken.contains(child->EntryID))
                continue;
            taken.insert(child->EntryID);
            auto* node = ObjectAs<TKClass_DictionaryTreeNode>(
                childNodes->AddClassToCollection(ClassOf<TKClass_DictionaryTreeNode>()));
            pending.append({child, node});
        }
    }
}
