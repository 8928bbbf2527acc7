// STORED FORMAT: translation lists. A change needs a round-trip test.
#include "exchange/xml/TK_XML_TransformNode.h"

#include "core/messages/KolvexMessages.h"
#include "exchange/xml/KolvexXMLServices.h"
#include "exchange/xml/TK_XML_KeyListConfig.h"
#include "exchange/xml/TK_XML_TransformItem.h"

#include <algorithm>
#include <vector>

namespace TK_XML_TransformNode_impl {
namespace {

constexpr quint16 kMsgUntitled = 1042;
constexpr quint16 kMsgCodeList = 3998;

// The exact order of the source keys: UTF-16 code units, as the list is sorted.
bool keyLess(const QString& A, const QString& B)
{
    // Case-sensitive comparison without locale rules, so "B" (0x42) sorts before "a" (0x61) and
    // "10" before "9". FindByHalving searches by this order; sorting by another rule would make it
    // miss keys that are in the list.
    return A.compare(B, Qt::CaseSensitive) < 0;
}

} // namespace
} // namespace TK_XML_TransformNode_impl

void TKClass_XML_TransformNode::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropSourceKey);
    InitProperty(ClassOf<TK_PropertyString>(), PropDestKey);
}

QVariant TKClass_XML_TransformNode::GetSortValue() const
{
    return SourceKey();
}

QString TKClass_XML_TransformNode::UserClassName() const
{
    const QString source = SourceKey();
    const QString dest = DestKey();
    // One filled side is enough for the arrow form: source "A" with an empty destination shows as
    // "A --> ".
    if (source.isEmpty() && dest.isEmpty())
        return GetResMessage(TK_XML_TransformNode_impl::kMsgUntitled);
    return source + QStringLiteral(" --> ") + dest;
}

void TKClass_XML_TransformNodes::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_XML_TransformNode>());
}

TKClass_XML_TransformNode* TKClass_XML_TransformNodes::TransformNode(qsizetype Index) const
{
    return ObjectAs<TKClass_XML_TransformNode>(CollectionItemClass(Index));
}

TKClass_XML_TransformNode* TKClass_XML_TransformNodes::AddTransformNode(const QString& ASourceKey,
                                                                       const QString& ADestKey)
{
    // The pair goes in without a check for order or duplicates, so a list filled this way needs
    // SortBySourceKey before FindByHalving can be used on it.
    auto* node = ObjectAs<TKClass_XML_TransformNode>(AddClassToCollection(ClassOf<TKClass_XML_TransformNode>()));
    node->SetSourceKey(ASourceKey);
    node->SetDestKey(ADestKey);
    return node;
}

void TKClass_XML_TransformNodes::InitNodesFromDB(const QString& AKeyListDescriptor, bool DoRaiseExceptions)
{
    // Keeps a second call from reading the list again on top of the pairs it holds. A list that
    // stayed empty is tried again on each call.
    if (Count() > 0)
        return;
    const IKolvexXMLDocument* document = XML_FindDocument(this);
    TKClass_XML_KeyListConfig* config = document ? document->KeyListConfig() : nullptr;
    // DoRaiseExceptions is only passed on: without a document or a configuration the list stays
    // empty and nothing is raised here.
    if (config)
        config->PrepareRuntimeNodes(*this, AKeyListDescriptor, DoRaiseExceptions);
}

QString TKClass_XML_TransformNodes::TryTransform(const QString& AInputKey) const
{
    // Walks from the front, so it works on unsorted lists too. An empty result can also mean a
    // matching pair whose destination is empty.
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_XML_TransformNode* node = TransformNode(i);
        if (node && node->SourceKey() == AInputKey)
            return node->DestKey();
    }
    return QString();
}

bool TKClass_XML_TransformNodes::FindByHalving(const QString& AKey, qsizetype& AIndex) const
{
    using TK_XML_TransformNode_impl::keyLess;
    // The first position whose key is not less than the key: among equal keys the first wins.
    qsizetype low = 0;
    // The open range [low, high) still has to be searched. With keys A, C, C, E and key C, middle
    // is 2, 1, then 0, and low ends at 1, the first C. Key D ends at index 3 and is not found.
    qsizetype high = Count();
    while (low < high) {
        const qsizetype middle = low + (high - low) / 2;
        const TKClass_XML_TransformNode* node = TransformNode(middle);
        if (node && keyLess(node->SourceKey(), AKey))
            low = middle + 1;
        else
            high = middle;
    }
    // Set on failure too, and equal to Count() when every key is smaller, so callers must check
    // the result before they use it as an index.
    AIndex = low;
    const TKClass_XML_TransformNode* found = low < Count() ? TransformNode(low) : nullptr;
    return found && found->SourceKey() == AKey;
}

void TKClass_XML_TransformNodes::SortBySourceKey()
{
    using TK_XML_TransformNode_impl::keyLess;
    if (IsSortedBySourceKey())
        return;
    // The wanted order is worked out on a copy of the pointers, because MoveItem changes the
    // collection's own positions during the loop below.
    std::vector<TKClass_XML_TransformNode*> nodes;
    nodes.reserve(size_t(Count()));
    for (qsizetype i = 0; i < Count(); ++i)
        nodes.push_back(TransformNode(i));
    // Stability matters: both lookups take the first of equal keys, so swapping duplicates would
    // change the translation.
    std::stable_sort(nodes.begin(), nodes.end(), [](const TKClass_XML_TransformNode* A,
                                                    const TKClass_XML_TransformNode* B) {
        return keyLess(A->SourceKey(), B->SourceKey());
    });
    // Positions below i are final, so each item is found at i or later. C, A, B becomes A, C, B,
    // then A, B, C, and the last step moves nothing.
    for (qsizetype i = 0; i < qsizetype(nodes.size()); ++i) {
        const qsizetype from = IndexOf(nodes[size_t(i)]);
        if (from != i)
            MoveItem(from, i);
    }
    SetSortIDsByOrder();
}

bool TKClass_XML_TransformNodes::IsSortedBySourceKey() const
{
    using TK_XML_TransformNode_impl::keyLess;
    for (qsizetype i = 1; i < Count(); ++i) {
        // Only a strictly smaller successor breaks the order, so equal neighbours pass. Lists with
        // no pair or one pair count as sorted.
        if (keyLess(TransformNode(i)->SourceKey(), TransformNode(i - 1)->SourceKey()))
            return false;
    }
    return true;
}

void TKClass_XML_TransformNodes::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_XML_TransformNode>();
    options.CollectionFrameOption = tcfb_allbuttons;
    // A prepared list (no parent) is shared read-only; a linked list is read from the database.
    const auto* simple = ObjectAs<const TKClass_XML_TransformItem_Simple>(ParentKolvex);
    // With a parent of another type, simple is null and the buttons stay.
    if (!ParentKolvex || (simple && simple->UseLinkedDBTable()))
        options.CollectionFrameOption = tcfb_hidebuttons;
}

QString TKClass_XML_TransformNodes::UserClassName() const
{
    return GetResMessage(TK_XML_TransformNode_impl::kMsgCodeList);
}

std::shared_ptr<TKClass_XML_TransformNodes> XML_NewPreparedNodes()
{
    // The shared pointer takes over the new root object. It is handed out non-const so that the
    // preparation can fill it before sharing it as TKXMLPreparedNodes.
    return std::shared_ptr<TKClass_XML_TransformNodes>(TK_Kolvex::CreateRoot<TKClass_XML_TransformNodes>());
}
