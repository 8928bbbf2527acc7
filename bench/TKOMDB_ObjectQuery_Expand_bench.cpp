// Expanding an object-query node with 10,000 hits in the program's tree view (the query already
// run, no detail checks, the progress window silent), against inserting 10,000 plain items with
// the same captions into a QStandardItemModel shown in a QTreeView, in the same iteration.
// Counter "expand_vs_itemmodel" (target at most 3). The run of the generated all-objects query
// over the 10,000 rows of the object register of an SQLite database is timed as "query_ms".
#include "bench/BenchApplication.h"
#include "bench/support/BenchClock.h"
#include "bench/support/BenchSmoke.h"
#include "db/connection/KDO_ADOConnection.h"
#include "db/project/PJ_PrjDefObj.h"
#include "db/project/PJ_TC.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "db/project/TK_KQResult.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "queries/object/TK_KQQuery.h"
#include "tables/TK_SystemStructures.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/TKE_TreeViewHandlers.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QStandardItemModel>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTreeView>

#include <benchmark/benchmark.h>

#include <chrono>
#include <malloc.h>
#include <memory>

namespace TKOMDB_ObjectQuery_Expand_bench {
namespace {

const int kHits = BenchSize(10000, 500);

void ensureApplication()
{
    EnsureBenchApplication("bench_kom_query_expand");
}

// The database node of the tree: it answers the open project database.
class TKOMBenchDatabase : public TKOM_Elementar {
    TK_DECLARE_CLASS(TKOMBenchDatabase, TKOM_Elementar)
public:
    TPJO_Database* Database = nullptr;   // not owned

    TKOMNodeKind GetKOMNodeKind() const override { return komnk_Database; }
    TPJO_Database* GetPPJO_Database() const override { return Database; }
    QString UserClassName() const override { return QStringLiteral("Bench"); }
    bool NodeHasChildren() const override { return true; }

protected:
    TKOMBenchDatabase() = default;
};

// Without detail checks, so that the query node inserts its nodes in one pass.
class TKBenchAllObjects : public TKClass_KQQuery {
    TK_DECLARE_CLASS(TKBenchAllObjects, TKClass_KQQuery)
public:
    bool KOMCheckDetails() const override { return false; }

protected:
    TKBenchAllObjects() = default;
};

// The order of the members matters because they are destroyed in reverse: the temporary directory
// goes last, after the database whose file lies in it, and the view and handler outlive the root
// node. Node and Query are borrowed pointers into the tree and its definition, valid only as long
// as Root is.
struct TFixture {
    QTemporaryDir Dir;
    std::unique_ptr<TPJO_Database> Db;
    TKolvexTreeView View;
    TKE_ComCtrlTreeViewHandler Handler;
    TKOwned<TKOMBenchDatabase> Root;
    TKOMDB_ObjectQuery* Node = nullptr;
    IKolvexObjectQuery* Query = nullptr;

    TFixture()
    {
        // A benchmark function can be entered several times while the number of iterations is
        // being settled, and each entry builds a new fixture. The static variable keeps the
        // registrations to one per process.
        static const bool registered = [] {
            RegisterProjectDatabaseClasses();
            RegisterKQResultClasses();
            CreateSystemStructures();
            InstallKOMDBObjectNodes();
            return true;
        }();
        (void)registered;
        Db = std::make_unique<TPJO_Database>(ADO_DataBase, QStringLiteral("Bench"));
        Db->KDO_OpenConnection(QStringLiteral("Provider=OLESQLite.SQLiteSource.1;Data Source=") +
                                   Dir.filePath(QStringLiteral("bench.sqlite")),
                               QString(), true, true);
        // The system tables are checked before the rows are written, because the object register
        // filled below must exist by then.
        Db->TABLES_CheckSystemTables(true);
        QSqlDatabase connection = Db->ADOConnection()->Database();
        // All rows go into one transaction. Without it SQLite would commit each insert separately,
        // which makes the setup far slower.
        connection.transaction();
        QSqlQuery insert(connection);
        // The five question marks stand for PRJ_ID, LOCID, INVID, SHORTNAME and LONGNAME. They are
        // bound by position, so the addBindValue calls must keep this order; the other columns are
        // constants.
        insert.prepare(QStringLiteral("INSERT INTO ") + Db->KDO_GetPrjTabName(QStringLiteral("LOC_LOCREG")) +
                       QStringLiteral(" (PRJ_ID, LOCID, LOCTYPE, INVID, OPT_PARAM, XCOORD, YCOORD, SHORTNAME, "
                                      "LONGNAME, PHYSFILE) VALUES (?, ?, 'BOHRUNG', ?, 0, 0, 0, ?, ?, '20260101')"));
        for (int i = 1; i <= kHits; ++i) {
            insert.addBindValue(QStringLiteral("P00001"));
            insert.addBindValue(i);
            // Four digits are a minimum width, not a limit: row 7 gets "P000010007" and row 10,000
            // gets "P0000110000", so the ids stay distinct.
            insert.addBindValue(QStringLiteral("P00001%1").arg(i, 4, 10, QLatin1Char('0')));
            insert.addBindValue(QStringLiteral("B %1").arg(i));
            insert.addBindValue(QStringLiteral("Borehole %1").arg(i));
            insert.exec();
        }
        connection.commit();

        // The handler gets its view and the root gets its handler before the root node is added,
        // since that step already puts the root into the tree.
        Handler.SetTreeView(&View);
        ConnectKOMTreeView(View);
        Root = TK_Kolvex::CreateRoot<TKOMBenchDatabase>();
        Root->Database = Db.get();
        Root->SetTreeViewUI_Handler(&Handler);
        Root->TreeViewUI_AddRootClassNode();
        View.resize(300, 400);
        View.show();

        auto* definition = new TPJO_PrjDefObj();
        definition->Obj_Name = QStringLiteral("All objects");
        definition->Obj_Ident = -1;
        definition->Obj_Desc = QStringLiteral("LOCQUERY");
        TKOwned<TKBenchAllObjects> query = TK_Kolvex::CreateRoot<TKBenchAllObjects>();
        // The query is set up for all objects without a location type before it is handed over,
        // because the local handle is empty after the release.
        query->InitLocTypeQuery(QString(), Db->OneTableSetPrefix());
        query->SetQueryType(kqkqt_AllObjects);
        // The plain pointer is taken before the release. The definition owns the query from then
        // on, and the benchmark uses this pointer to run it again.
        Query = query.get();
        definition->Obj_TKData.reset(query.release());
        // The cast is not checked at run time. It relies on CreateObjectQueryNode building a
        // TKOMDB_ObjectQuery, so a different node type there would need a change here too.
        Node = static_cast<TKOMDB_ObjectQuery*>(
            Root->InsertChildNode(KOMDBChildKinds().CreateObjectQueryNode(*Root, definition, true, 235)));
        Root->TreeViewUI_ExpandNode(false);
        QApplication::processEvents();
    }
    ~TFixture()
    {
        // The root holds a plain pointer to the database, so the nodes go before the connection is
        // closed. The members alone would be destroyed in that order, but only after this body had
        // closed the database.
        Root.reset();
        if (Db)
            Db->KDO_CloseDataBase();
    }
};

void BM_ExpandObjectQueryNode(benchmark::State& state)
{
    // The fixture contains a widget, and Qt widgets can't be created before the application object
    // exists.
    ensureApplication();
    TFixture fixture;
    if (!fixture.Node) {
        state.SkipWithError("no query node");
        return;
    }
    QTreeView plainView;
    plainView.resize(300, 400);
    plainView.show();
    double query = 0;
    double expand = 0;
    double plain = 0;
    for (auto _ : state) {
        const auto t0 = TBenchThreadClock::now();
        // The executed state left by the previous pass is cleared, so the query runs again each
        // time. Its cost is kept in a sum of its own and is not part of the compared ratio.
        fixture.Query->SetExecuted(false);
        fixture.Query->ExecuteQuery(*fixture.Db, nullptr, 0);
        const auto t1 = TBenchThreadClock::now();
        // The event is called directly to insert the hit nodes, then the tree item is opened. The
        // value returned in allowed is not read; the node count below tells whether the hits
        // arrived.
        bool allowed = false;
        fixture.Node->ExpandingEvent(allowed);
        fixture.Node->TreeViewUI_ExpandNode(false);
        // Layout and painting that Qt has put off are carried out inside the measured span. The
        // plain side does the same before its last clock reading.
        QApplication::processEvents();
        const auto t2 = TBenchThreadClock::now();
        // The model lives for one pass only. Its destruction comes after t3 and so enters neither
        // of the compared times.
        QStandardItemModel model;
        auto* top = new QStandardItem(fixture.Node->UserClassName());
        QList<QStandardItem*> items;
        items.reserve(kHits);
        // The captions come from the nodes just inserted, so both trees show the same texts.
        // Reading them is charged to the plain side.
        for (qsizetype i = 0; i < fixture.Node->Count(); ++i)
            items.append(new QStandardItem(fixture.Node->ChildNode(i)->UserClassName()));
        // The items are attached in one batch while the top item is still outside the model, so
        // the view sees a single row inserted and not one signal for each hit.
        top->appendRows(items);
        model.appendRow(top);
        plainView.setModel(&model);
        plainView.expand(top->index());
        QApplication::processEvents();
        const auto t3 = TBenchThreadClock::now();
        query += std::chrono::duration<double>(t1 - t0).count();
        expand += std::chrono::duration<double>(t2 - t1).count();
        plain += std::chrono::duration<double>(t3 - t2).count();
        state.PauseTiming();
        if (fixture.Node->Count() != kHits || top->rowCount() != kHits)
            state.SkipWithError("hits missing");
        // The view lets go of the model before the model is destroyed at the end of the pass.
        plainView.setModel(nullptr);
        // The hit nodes are removed so that the next expansion starts from an empty query node.
        fixture.Node->TreeViewUI_RemoveChildNodes();
        malloc_trim(0);
        state.ResumeTiming();
    }
    state.counters["expand_vs_itemmodel"] = expand / plain;
    state.counters["expand_ms"] = 1000.0 * expand / double(state.iterations());
    state.counters["itemmodel_ms"] = 1000.0 * plain / double(state.iterations());
    state.counters["query_ms"] = 1000.0 * query / double(state.iterations());
}
BENCHMARK(BM_ExpandObjectQueryNode)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace TKOMDB_ObjectQuery_Expand_bench
