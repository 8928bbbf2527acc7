// Expanding a measurement-query node with 10,000 hits (no detail checks, the action window
// silent) in the program's tree view, as a user's click on its expand button does, against
// inserting 10,000 plain items with the same captions below one item of a QStandardItemModel
// shown in a QTreeView and expanding that item, in the same iteration. Target: at most 3 times
// the plain items.
#include "bench/BenchApplication.h"
#include "bench/support/BenchSmoke.h"
#include "db/connection/KDO_Database.h"
#include "db/project/PJ_PrjDefObj.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_KQQuery.h"
#include "db/project/TK_KQResult.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_MesPoints.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/TKE_TreeViewHandlers.h"

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTreeView>

#include <benchmark/benchmark.h>

#include <chrono>
#include <malloc.h>
#include <memory>

namespace TKOMDB_MesQuery_bench {
namespace {

const int kHits = BenchSize(10000, 500);

void ensureApplication()
{
    EnsureBenchApplication("bench_kom_mes_query");
}

// A measurement query that has run: its hits are there, it checks no details.
class TKBenchMesQuery : public TKClass_KQQuery {
    TK_DECLARE_CLASS(TKBenchMesQuery, TKClass_KQQuery)
public:
    // The hits belong to the query. They are created in InitRuntimeFields and released in
    // FreeRuntimeFields, so Result is usable only between those two calls.
    TKOwned<TKClass_KQResult> Result;

    bool IsExecuted() const override { return true; }
    // The count is read from the hit list itself, so it can't differ from the hits that the node
    // will show.
    qint32 RecCnt() const override { return qint32(Result->GetObjects()->Count()); }
    // Running the query does nothing: the hits put in by the benchmark stay as they are, and no
    // database access enters the measurement.
    void ExecuteQuery(TPJO_Database&, TK_Kolvex*, quint8) override {}
    bool KOMCheckDetails() const override { return false; }
    TKClass_KQResult* GetQueryResult() const override { return Result.get(); }

protected:
    TKBenchMesQuery() = default;
    void InitRuntimeFields() override
    {
        // The base class sets up its fields before the result is created. FreeRuntimeFields goes
        // the opposite way and drops the result first.
        TKClass_KQQuery::InitRuntimeFields();
        Result = TK_Kolvex::CreateRoot<TKClass_KQResult>();
    }
    void FreeRuntimeFields() override
    {
        Result.reset();
        TKClass_KQQuery::FreeRuntimeFields();
    }
};

// The database node above the query: a database that is not opened.
class TKBenchDatabaseNode : public TKOM_Elementar {
    TK_DECLARE_CLASS(TKBenchDatabaseNode, TKOM_Elementar)
public:
    TPJO_Database* Database = nullptr;   // not owned

    TKOMNodeKind GetKOMNodeKind() const override { return komnk_Database; }
    TPJO_Database* GetPPJO_Database() const override { return Database; }
    QString UserClassName() const override { return QStringLiteral("Database"); }
    bool NodeHasChildren() const override { return true; }

protected:
    TKBenchDatabaseNode() = default;
};

QString captionOf(int Index)
{
    return QStringLiteral("Well %1").arg(Index);
}

void releaseFreedMemory()
{
    malloc_trim(0);
}

void BM_ExpandMesQueryNode(benchmark::State& state)
{
    ensureApplication();
    RegisterKQResultClasses();
    // The database is declared before the root node, which only borrows its address, so it lives
    // longer than the node.
    TPJO_Database database(ADO_DataBase, QStringLiteral("Bench"));
    TKolvexTreeView tree;
    TKE_ComCtrlTreeViewHandler handler;
    handler.SetTreeView(&tree);
    // The timed step calls nothing but setExpanded on the item, so the node is filled only if the
    // tree's expansion reaches it. The tree is therefore connected before any node is added.
    ConnectKOMTreeView(tree);
    tree.resize(300, 600);
    tree.show();
    TKOwned<TKBenchDatabaseNode> root = TK_Kolvex::CreateRoot<TKBenchDatabaseNode>();
    root->Database = &database;
    root->SetTreeViewUI_Handler(&handler);
    root->TreeViewUI_AddRootClassNode();

    auto* definition = new TPJO_PrjDefObj();
    definition->Obj_Name = QStringLiteral("Wells");
    definition->Obj_Ident = 1;
    definition->Obj_Desc = QStringLiteral("MESQUERY");
    TKOwned<TKBenchMesQuery> query = TK_Kolvex::CreateRoot<TKBenchMesQuery>();
    // The hits are added while the query is still held here, because the release below empties the
    // handle. The number is padded to four digits: hit 42 gets the id "P000010042GWM001" and the
    // caption "Well 42".
    for (int i = 0; i < kHits; ++i)
        query->Result->GetObjects()->AddMesPointObject(
            QStringLiteral("P00001%1GWM001").arg(i % 10000, 4, 10, QLatin1Char('0')), captionOf(i));
    definition->Obj_TKData.reset(query.release());
    // The services behind KOMDBChildKinds are installed before CreateMesQueryNode is called
    // through them. They are removed at the end, after the nodes have gone.
    InstallKOMDBMesPointNodes();
    TKOM_Elementar* node =
        root->InsertChildNode(KOMDBChildKinds().CreateMesQueryNode(*root, definition, true, 90));
    // A missing node and a node without a tree item both end up as a null item, so the one check
    // below covers both cases.
    QTreeWidgetItem* item = node ? TKolvexTreeNode::FromHandle(node->TreeNodeUI()) : nullptr;
    if (!item) {
        state.SkipWithError("no query node");
        return;
    }
    // The root is opened first. Rows below a collapsed parent are not laid out, so expanding the
    // query item would otherwise cost less than it does for a user.
    tree.expandItem(TKolvexTreeNode::FromHandle(root->TreeNodeUI()));

    QStandardItemModel model;
    QTreeView plain;
    plain.setModel(&model);
    plain.resize(300, 600);
    plain.show();
    // The captions are built once before the loop, so the plain side is charged for its items and
    // not for formatting the strings.
    QStringList captions;
    for (int i = 0; i < kHits; ++i)
        captions.append(captionOf(i));

    double nodes = 0;
    double items = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        // This single call is the whole measured work of the program's side. The node count
        // checked below proves that it really filled the node.
        item->setExpanded(true);
        const auto t1 = std::chrono::steady_clock::now();
        auto* parent = new QStandardItem(QStringLiteral("Wells"));
        // The parent joins the model before its children, so each child is inserted as a row of a
        // model that a view is watching.
        model.appendRow(parent);
        for (const QString& caption : captions)
            parent->appendRow(new QStandardItem(caption));
        plain.expand(parent->index());
        const auto t2 = std::chrono::steady_clock::now();
        nodes += std::chrono::duration<double>(t1 - t0).count();
        items += std::chrono::duration<double>(t2 - t1).count();
        state.PauseTiming();
        // The nodes, their tree items and the plain rows must each number kHits, otherwise the two
        // times would compare different amounts of work.
        if (node->Count() != kHits || item->childCount() != kHits || parent->rowCount() != kHits)
            state.SkipWithError("nodes missing");
        // Expanding an item that is already open changes nothing, so it is collapsed here. The
        // child nodes are removed as well, so that the next expansion has to create all of them
        // again.
        item->setExpanded(false);
        node->TreeViewUI_RemoveChildNodes();
        model.clear();
        releaseFreedMemory();
        state.ResumeTiming();
    }
    // Both sums cover the same iterations, so the ratio needs no division by their number, unlike
    // the milliseconds per pass below.
    state.counters["nodes_vs_items"] = nodes / items;
    state.counters["nodes_ms"] = 1000.0 * nodes / double(state.iterations());
    state.counters["items_ms"] = 1000.0 * items / double(state.iterations());
    // The nodes are removed while the tree, the handler and the installed node services still
    // exist.
    root->TreeViewUI_RemoveChildNodes();
    RemoveKOMDBMesPointNodes();
}
BENCHMARK(BM_ExpandMesQueryNode)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace TKOMDB_MesQuery_bench
