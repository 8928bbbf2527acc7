// Removing the nodes of one deleted object below a database node with 10,000 object nodes
// (TKOMDB_Database::ObjectWasDeleted), against a plain depth-first walk over the same nodes that
// compares the same two keys (project id and object number), in the same iteration. Target: at
// most 2 times the walk.
#include "bench/support/BenchSmoke.h"
#include "db/project/PJ_PrjDefObj.h"
#include "db/project/TK_KQQuery.h"
#include "db/project/TK_KQResult.h"
#include "manager/nodes/TKOMDB_Database.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace TKOMDB_ObjectWasDeleted_bench {
namespace {

const int kObjects = BenchSize(10000, 500);
const int kDeleted = kObjects / 2;

// A node of the family it is given: an objects node, or an object node of one hit.
class TKOMBenchNode : public TKOM_Elementar {
    TK_DECLARE_CLASS(TKOMBenchNode, TKOM_Elementar)
public:
    TKOMNodeKind Kind = komnk_Other;
    TKClass_KQResultObject* Hit = nullptr;    // not owned
    TPJO_PrjDefObj* Definition = nullptr;     // not owned: the objects node's query

    TKOMNodeKind GetKOMNodeKind() const override { return Kind; }
    TKClass_KQResultObject* GetQueryResultObject() const override { return Hit; }
    TPJO_PrjDefObj* GetObjectPrjDef() const override { return Definition; }
    QString PRJ_ID() const override { return Hit ? Hit->GetPRJID() : QString(); }

protected:
    TKOMBenchNode() = default;
};

struct Fixture {
    TKOwned<TKOMDB_Database> Database;
    TKOMBenchNode* Objects = nullptr;
    TKOwned<TKClass_KQResult> Result;
    TKOwned<TPJO_PrjDefObj> Definition;
    QList<TKClass_KQResultObject*> Hits;

    Fixture()
    {
        RegisterKQResultClasses();
        Result = TK_Kolvex::CreateRoot<TKClass_KQResult>();
        Definition = TKOwned<TPJO_PrjDefObj>(new TPJO_PrjDefObj());
        Definition->Obj_TKData.reset(TK_Kolvex::CreateRoot<TKClass_KQQuery>().release());
        Database = TK_Kolvex::CreateRoot<TKOMDB_Database>();
        TKOwned<TKOMBenchNode> objects = TK_Kolvex::CreateChild<TKOMBenchNode>(Database.get());
        objects->Kind = komnk_Objects;
        Objects = objects.get();
        Database->Insert(objects.release());
        for (int i = 0; i < kObjects; ++i) {
            Hits.append(Result->GetObjects()->AddLocationObject(QStringLiteral("P00001"), i + 1,
                                                                QStringLiteral("Object %1").arg(i)));
            AddObjectNode(i);
        }
    }
    void AddObjectNode(int Index)
    {
        TKOwned<TKOMBenchNode> node = TK_Kolvex::CreateChild<TKOMBenchNode>(Objects);
        node->Kind = komnk_Object;
        node->Hit = Hits.at(Index);
        node->Definition = Definition.get();
        Objects->AtInsert(qMin<qsizetype>(Index, Objects->Count()), node.release());
    }
};

// The baseline: every node visited depth first, the two keys compared.
qsizetype plainWalk(TKOM_Elementar& Node, const QString& PrjID, qint32 Number)
{
    qsizetype hits = 0;
    for (qsizetype i = 0; i < Node.Count(); ++i) {
        TKOM_Elementar* child = Node.ChildNode(i);
        if (!child)
            continue;
        if (child->IsKOMNodeKind(komnk_Object) && child->PRJ_ID() == PrjID) {
            const TKClass_KQResultObject* hit = child->GetQueryResultObject();
            if (hit && hit->GetLocationID() == Number)
                ++hits;
        }
        hits += plainWalk(*child, PrjID, Number);
    }
    return hits;
}

void BM_ObjectWasDeleted(benchmark::State& state)
{
    Fixture fixture;
    const QString prjID = QStringLiteral("P00001");
    double deleted = 0;
    double walked = 0;
    qsizetype found = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        fixture.Database->ObjectWasDeleted(prjID, kDeleted + 1);
        const auto t1 = std::chrono::steady_clock::now();
        found = plainWalk(*fixture.Database, prjID, kDeleted + 2);
        const auto t2 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(found);
        deleted += std::chrono::duration<double>(t1 - t0).count();
        walked += std::chrono::duration<double>(t2 - t1).count();
        state.PauseTiming();
        if (fixture.Objects->Count() != kObjects - 1)
            state.SkipWithError("the object's node was not removed");
        fixture.AddObjectNode(kDeleted);
        state.ResumeTiming();
    }
    if (found != 1)
        state.SkipWithError("the walk missed the object");
    state.counters["deleted_vs_walk"] = deleted / walked;
    state.counters["deleted_ms"] = 1000.0 * deleted / double(state.iterations());
    state.counters["walk_ms"] = 1000.0 * walked / double(state.iterations());
}
BENCHMARK(BM_ObjectWasDeleted)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace TKOMDB_ObjectWasDeleted_bench

