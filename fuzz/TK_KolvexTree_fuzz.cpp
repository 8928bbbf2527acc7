// Feeds arbitrary bytes to the generic tree's XML loader (LoadXMLStream). A refused or malformed
// document may only raise EKolvexError; whatever was loaded must stay walkable: the depth-first
// walk reaches every node exactly once, GetPrev inverts GetNext, and every collection is
// numbered 1..n.
#include "core/messages/EKolvexError.h"
#include "core/model/TK_KolvexTree.h"

#include <QtCore/QBuffer>
#include <QtCore/QSet>

#include <cstdint>
#include <cstdlib>

namespace TK_KolvexTree_fuzz {
namespace {

qsizetype countNodes(const TKClass_KolvexTreeNodes* nodes)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < nodes->Count(); ++i) {
        const TKClass_KolvexTreeNode* node = nodes->Node(i);
        if (!node || node->SortID != i + 1 || node->ParentKolvex != nodes)
            std::abort();
        count += 1 + countNodes(node->Items());
    }
    return count;
}

void checkWalk(const TKClass_KolvexTree& tree)
{
    const qsizetype expected = countNodes(tree.Items());
    QSet<const TKClass_KolvexTreeNode*> seen;
    const TKClass_KolvexTreeNode* previous = nullptr;
    for (const TKClass_KolvexTreeNode* node = tree.RootNode(); node; node = node->GetNext()) {
        if (seen.contains(node) || node->GetPrev() != previous || seen.size() > expected)
            std::abort();
        seen.insert(node);
        previous = node;
    }
    if (seen.size() != expected)
        std::abort();
}

} // namespace
} // namespace TK_KolvexTree_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace TK_KolvexTree_fuzz;
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    try {
        tree->LoadXMLStream(&buffer);
    } catch (const EKolvexError&) {
        return 0;
    }
    checkWalk(*tree);
    return 0;
}
