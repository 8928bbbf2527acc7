// Showing a model object with 10,000 collection items of two children each (30,001 nodes):
// TreeViewUI_AddRootClassTree through the standard handler into the program's tree view,
// against building the same nodes directly in one batch with updates suspended; and the tree
// list's BuildFromKolvexTree of a generic tree of the same shape, against filling the tree list
// directly. Targets: at most 2 times the baseline each.
#include "bench/BenchApplication.h"
#include "bench/support/BenchSmoke.h"
#include "core/model/TK_KolvexTree.h"
#include "core/util/TextUtils.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/TKE_TreeViewHandlers.h"
#include "ui/grid/KolvexCxTreeList.h"

#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <memory>

namespace TK_KolvexPresentation_bench {
namespace {

// Compares two ways of filling a tree control with ready data: the program's own route and a
// hand-written loop that creates the nodes directly. modelTree() serves the first pair of
// benchmarks and genericTree() the second, so both sides of a pair show the same names in the same
// shape. The source data and the visible control are made once per run. Every iteration fills an
// empty control under the clock, then stops the clock to clear it and give back the memory.
const int kItems = BenchSize(10000, 500);
constexpr int kChildren = 2;

// Has to run before a benchmark creates its control, as Qt requires an application object before
// the first widget.
void ensureApplication()
{
    EnsureBenchApplication("bench_tree_presentation");
}

// Releasing a large tree leaves the allocator's small-block bins full; their consolidation would
// otherwise be charged to the first allocations of the next measured round.
void releaseFreedMemory()
{
    // Useful only after the control has been cleared, since it can return just the memory that is
    // already free. The function belongs to glibc.
    malloc_trim(0);
}

// A single class plays root, item and child; the level follows from the nesting alone. The two
// overrides supply the caption and image index that the direct loop copies into its nodes.
class TKClass_BenchShown : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_BenchShown, TK_Kolvex)
public:
    QString UserClassName() const override { return Name; }
    qint32 ClassImageIndex() const override { return 4; }
    QString Name;

protected:
    TKClass_BenchShown() = default;
};

// A negative child asks for the item's own name: nameOf(3, -1) gives "Borehole 3" and nameOf(3, 1)
// gives "Layer 3.1".
QString nameOf(int item, int child)
{
    return child < 0 ? QStringLiteral("Borehole %1").arg(item) : QStringLiteral("Layer %1.%2").arg(item).arg(child);
}

TKOwned<TKClass_BenchShown> modelTree()
{
    TKOwned<TKClass_BenchShown> root = TK_Kolvex::CreateRoot<TKClass_BenchShown>();
    root->Name = QStringLiteral("Project");
    for (int i = 0; i < kItems; ++i) {
        auto* item = static_cast<TKClass_BenchShown*>(root->AddClassToCollection(ClassOf<TKClass_BenchShown>()));
        item->Name = nameOf(i, -1);
        for (int c = 0; c < kChildren; ++c)
            static_cast<TKClass_BenchShown*>(item->AddClassToCollection(ClassOf<TKClass_BenchShown>()))->Name =
                nameOf(i, c);
    }
    return root;
}

void BM_AddRootClassTreeStandardHandler(benchmark::State& state)
{
    ensureApplication();
    // Declared before the view and the handler, so it is destroyed after them and outlives the
    // nodes that refer to its objects.
    TKOwned<TKClass_BenchShown> root = modelTree();
    TKolvexTreeView tree;
    TKE_ComCtrlTreeViewHandler handler;
    handler.SetTreeView(&tree);
    tree.show();
    for (auto _ : state) {
        // The handler is set anew in each round, because the round ends with
        // TreeViewUI_ClearConnection.
        root->SetTreeViewUI_Handler(&handler);
        root->TreeViewUI_AddRootClassTree();
        state.PauseTiming();
        // The root counts too: 1 + 10,000 * 3 = 30,001 nodes, or 1,501 with 500 items. The check
        // runs with the clock stopped.
        if (tree.AllNodes().size() != 1 + kItems * (1 + kChildren))
            state.SkipWithError("nodes missing");
        // The view is emptied first, then the model drops its connection, and the memory is
        // trimmed last, when both have let go of theirs.
        tree.clear();
        root->TreeViewUI_ClearConnection();
        releaseFreedMemory();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddRootClassTreeStandardHandler)->Unit(benchmark::kMillisecond);

void BM_TreeViewDirectBatch(benchmark::State& state)
{
    ensureApplication();
    TKOwned<TKClass_BenchShown> root = modelTree();
    TKolvexTreeView tree;
    tree.show();
    for (auto _ : state) {
        // Painting is held back until the whole tree is in place.
        tree.setUpdatesEnabled(false);
        auto* top = new TKolvexTreeNode();
        top->SetText(root->UserClassName());
        top->SetObject(root.get());
        top->SetImageIndex(root->ClassImageIndex());
        for (qsizetype i = 0; i < root->Count(); ++i) {
            TK_Kolvex* item = root->CollectionItemClass(i);
            auto* node = new TKolvexTreeNode();
            node->SetText(item->UserClassName());
            node->SetObject(item);
            node->SetImageIndex(item->ClassImageIndex());
            for (qsizetype c = 0; c < item->Count(); ++c) {
                TK_Kolvex* child = item->CollectionItemClass(c);
                auto* leaf = new TKolvexTreeNode();
                leaf->SetText(child->UserClassName());
                leaf->SetObject(child);
                leaf->SetImageIndex(child->ClassImageIndex());
                node->addChild(leaf);
            }
            top->addChild(node);
        }
        // The tree is put together while still detached, so the view sees one insertion instead of
        // 30,001. From here on the view owns the nodes, and clear() deletes them.
        tree.addTopLevelItem(top);
        tree.setUpdatesEnabled(true);
        state.PauseTiming();
        tree.clear();
        releaseFreedMemory();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TreeViewDirectBatch)->Unit(benchmark::kMillisecond);

TKOwned<TKClass_KolvexTree> genericTree()
{
    TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    for (int i = 0; i < kItems; ++i) {
        // A null parent puts the node at the top level. There is no common root here, unlike in
        // modelTree().
        TKClass_KolvexTreeNode* node = tree->AddNameDescriptorNode(nullptr, nameOf(i, -1), QStringLiteral("B%1").arg(i), 4, nullptr);
        for (int c = 0; c < kChildren; ++c)
            tree->AddNameDescriptorNode(node, nameOf(i, c), QStringLiteral("L%1").arg(c), 5, nullptr);
    }
    return tree;
}

void BM_BuildFromKolvexTree(benchmark::State& state)
{
    ensureApplication();
    TKOwned<TKClass_KolvexTree> generic = genericTree();
    TKolvexCxTreeList list;
    // The columns must exist before the fill: column 0 takes the name and column 1 the code.
    list.AddColumn(QStringLiteral("Name"));
    list.AddColumn(QStringLiteral("Code"));
    list.show();
    for (auto _ : state) {
        list.BuildFromKolvexTree(generic.get(), ktbo_NameDescriptor);
        state.PauseTiming();
        // 10,000 * 3 = 30,000, one less than in the tree view, as no root node is shown.
        if (list.AllNodes().size() != kItems * (1 + kChildren))
            state.SkipWithError("nodes missing");
        list.clear();
        releaseFreedMemory();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildFromKolvexTree)->Unit(benchmark::kMillisecond);

void BM_TreeListDirectFill(benchmark::State& state)
{
    ensureApplication();
    TKOwned<TKClass_KolvexTree> generic = genericTree();
    TKolvexCxTreeList list;
    list.AddColumn(QStringLiteral("Name"));
    list.AddColumn(QStringLiteral("Code"));
    list.show();
    for (auto _ : state) {
        list.setUpdatesEnabled(false);
        QList<QTreeWidgetItem*> tops;
        // RootNode() is the first of the top-level nodes; the others are reached as its siblings.
        for (const TKClass_KolvexTreeNode* node = generic->RootNode(); node; node = node->GetNextSibling()) {
            auto* top = new TKolvexCxTreeListNode();
            // The node's text holds the name and, in square brackets, the code. Cutting it apart
            // is part of the measured work.
            top->SetText(0, StrBeforeTab(node->Text(), u'['));
            top->SetText(1, ExtractBracketed(node->Text(), u'[', u']'));
            top->SetImageIndex(node->ClassImageIndex());
            for (const TKClass_KolvexTreeNode* child = node->GetFirstChild(); child; child = child->GetNextSibling()) {
                auto* leaf = new TKolvexCxTreeListNode();
                leaf->SetText(0, StrBeforeTab(child->Text(), u'['));
                leaf->SetText(1, ExtractBracketed(child->Text(), u'[', u']'));
                leaf->SetImageIndex(child->ClassImageIndex());
                top->addChild(leaf);
            }
            tops.append(top);
        }
        // All top-level nodes go in with one call, children already attached, so the list is not
        // updated item by item.
        list.addTopLevelItems(tops);
        list.setUpdatesEnabled(true);
        state.PauseTiming();
        list.clear();
        releaseFreedMemory();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TreeListDirectFill)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace TK_KolvexPresentation_bench
