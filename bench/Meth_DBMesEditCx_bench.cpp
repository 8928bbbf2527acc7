// Opening the measurement editor's page of a data type with 30 parameters for 5,000 measuring
// points with 20 samples each (loading the records and building the grid, the action window
// silent), against reading the same rows with QSqlQuery into a QStandardItemModel shown in a
// QTableView, timed in the same iteration. Counter "page_vs_plain_view" (target at most 3.0).
#include "bench/BenchApplication.h"
#include "bench/support/BenchSmoke.h"
#include "bench/support/MeasurementBenchDatabase.h"

#include "dictionaries/TK_DictionaryRegistration.h"
#include "lab/TK_DataEditNodeInfo.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "measurements/TK_MeasurementInvType.h"
#include "measurements/editor/Meth_DBMesEditCx.h"
#include "measurements/editor/TK_MesEdit_DatTypOptions.h"
#include "tables/TK_Record.h"
#include "ui/forms/UiContext.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"

#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTableView>

#include <chrono>

namespace Meth_DBMesEditCx_bench {
namespace {

// The fixture fills a project database once and exposes its points through a two-level node tree.
// Each iteration shows the same rows first through the editor form and then through a plain item
// model and view. Wall-clock times of the two halves are summed separately, and the quotient of
// the sums is the reported figure. Both sides must end with PointCount * SamplesPerPoint rows,
// otherwise the run is marked as failed. The form lives across iterations and is emptied after the
// clock readings, while the plain model and view are built anew each time.
const int PointCount = BenchSize(5000, 50);
constexpr int SamplesPerPoint = 20;
constexpr int ParameterCount = 30;
// Points per SELECT on the plain side. With 5,000 points the loop issues 5000 / 100 = 50
// statements, with 50 points a single one.
constexpr int Batch = 100;

// A measurement-query node over the points of the database.
class TBenchNode : public TKOM_Elementar {
    TK_DECLARE_CLASS(TBenchNode, TKOM_Elementar)
public:
    TKOMNodeKind Kind = komnk_MesQuery;
    // Set on the root node alone. The override returns just the node's own pointer, so the child
    // answers null.
    TPJO_Database* Database = nullptr;
    // Borrowed from the fixture's id list, so the list must outlive the node. It stays null on the
    // root, and MESEdit_GetInvIDList dereferences it unchecked, so only a node with a list may be
    // asked for ids.
    const QStringList* IDs = nullptr;

    TKOMNodeKind GetKOMNodeKind() const override { return Kind; }
    TPJO_Database* GetPPJO_Database() const override { return Database; }
    void DataEdit_GetNodeInfo(TKClass_DataEditNodeInfo* Info) override
    {
        Info->GetNodeInvTypes()->AddInvType(QStringLiteral("BRG"), QStringLiteral("Borehole points"), mprt_FilReg,
                                            QString(), 0);
    }
    void MESEdit_GetInvIDList(TKClass_MESEditInvType*, TStringList& List, TStringList& Names,
                              TK_Kolvex*& Selectors) override
    {
        Selectors = nullptr;
        for (const QString& id : *IDs) {
            // List and Names grow in step, so an entry has the same index in both. The name is the
            // id, a tab and the last three characters of the id: an id ending in 012 gets a name
            // ending in a tab and 012.
            List.Add(id);
            Names.Add(id + u'\t' + id.right(3));
        }
    }
    using TKOM_Elementar::MESEdit_GetInvIDList;

protected:
    TBenchNode() = default;
};

// Members are destroyed in reverse order of declaration, before the base: the child node goes
// first, then its parent, then the settings folder. The database and the id list in the base
// therefore outlive the nodes that point to them.
struct TFixture : TMeasurementBenchDatabase {
    QTemporaryDir Settings;
    TKOwned<TBenchNode> DatabaseNode;
    TKOwned<TBenchNode> Node;

    TFixture() : TMeasurementBenchDatabase(ParameterCount, 0)
    {
        // Has to come before the application and the UI context are created, so that settings
        // looked up under XDG_CONFIG_HOME go to the temporary folder and not to the user's own
        // configuration.
        qputenv("XDG_CONFIG_HOME", Settings.path().toLocal8Bit());
        EnsureBenchApplication("bench_measurement_editor_page");
        if (!UiContext::Exists())
            UiContext::Init();
        RegisterMesEditDatTypOptionsClass();
        RegisterLabModelClasses();
        CreateSystemDictionaryRegistration();
        // Links the point type BRG to the data type under test. The same code BRG is written to
        // column 1 of each record and is announced by the node, so the three places must agree.
        Db->DatabaseINV().GetInvTypes()->AddInvType(QStringLiteral("BRG"), QStringLiteral("Borehole points"), 0)
            ->SetDataTypes({Type->Code()});
        TKOwned<TKClass_Table> table = NewTable();
        for (int p = 0; p < PointCount; ++p) {
            for (int s = 0; s < SamplesPerPoint; ++s) {
                TKClass_Record* record = table->AppendRecord();
                record->SetValue(0, MeasurementBenchPointID(p));
                record->SetValue(1, QStringLiteral("BRG"));
                record->SetValue(3, QStringLiteral("Sample %1").arg(s));
                record->SetValue(4, QStringLiteral("01.02.2024"));
                // Parameter values start at column 8. Point 2, sample 3, parameter 4 gives 2 * 0.5
                // + 3 + 4, stored as the text 8.000.
                for (int v = 0; v < ParameterCount; ++v)
                    record->SetValue(8 + v, QString::number(p * 0.5 + s + v, 'f', 3));
            }
            // Appended once per point, outside the sample loop, so the list holds no duplicates
            // although each point has 20 records.
            IDs.append(MeasurementBenchPointID(p));
        }
        Insert(*table);
        // The root must exist first because the child is created under it. The root keeps the kind
        // komnk_Database, while the child keeps the default komnk_MesQuery and is the node given
        // to the editor.
        DatabaseNode = TK_Kolvex::CreateRoot<TBenchNode>();
        DatabaseNode->Kind = komnk_Database;
        DatabaseNode->Database = Db.get();
        Node = TK_Kolvex::CreateChild<TBenchNode>(DatabaseNode.get());
        Node->IDs = &IDs;
    }

    // The same rows through QSqlQuery into an item model: the register row and the value row of
    // each sample side by side.
    void PlainModel(QStandardItemModel& Model)
    {
        const QString registerTable = Db->KDO_GetPrjTabName(QStringLiteral("MES_MESREG"));
        const QString valueTable = Db->KDO_GetPrjTabName(QStringLiteral("MES_") + Type->INFO_TableTab01());
        for (int from = 0; from < PointCount; from += Batch) {
            QStringList bound;
            const QString condition = IdCondition(from, Batch, bound);
            // The bare INVID is rewritten to r.INVID because both joined tables have that column
            // and an unqualified name would be ambiguous. The bound values are positional: first
            // the ids of the batch, then the type code for the last placeholder. Sorting applies
            // within one batch only.
            RunBound(QStringLiteral("SELECT * FROM ") + registerTable + QStringLiteral(" r JOIN ") + valueTable +
                         QStringLiteral(" v ON v.SMPID = r.SMPID WHERE (") + QString(condition).replace(QStringLiteral("INVID"), QStringLiteral("r.INVID")) +
                         QStringLiteral(") AND (r.DAT_TYPE = ?) ORDER BY r.INVID, r.SMPDATE, r.SMPTIME"),
                     bound + QStringList{Type->Code()}, [&Model](const QSqlQuery& query, int columns) {
                         QList<QStandardItem*> row;
                         row.reserve(columns);
                         for (int c = 0; c < columns; ++c)
                             row.append(new QStandardItem(query.value(c).toString()));
                         // The model takes ownership of the items, so nothing is deleted here.
                         Model.appendRow(row);
                     });
        }
    }
};

void BM_MesEditorPage(benchmark::State& state)
{
    TFixture fixture;
    auto* editor = qobject_cast<TMES_Editor*>(
        TKolvexMethodForm::CreateMethodForm(MethodClassOf<TMES_Editor>(), nullptr, nullptr));
    // Size, first show and pending events are dealt with before the loop, so the cost of opening
    // the form is not part of the page time.
    editor->resize(1000, 700);
    editor->show();
    QApplication::processEvents();
    double page = 0;
    double plain = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        editor->TreeViewChange(fixture.Node.get());
        // repaint() paints at once instead of queuing an update, so drawing falls inside the
        // measured span. The plain view is painted in the same way.
        if (editor->EditGrid())
            editor->EditGrid()->repaint();
        const auto t1 = std::chrono::steady_clock::now();
        // Declared before the view, so the view is destroyed first and never refers to a dead
        // model. Both are destroyed after t2 and so add nothing to the plain time.
        QStandardItemModel model;
        fixture.PlainModel(model);
        QTableView view;
        view.resize(1000, 700);
        view.setModel(&model);
        view.show();
        view.repaint();
        const auto t2 = std::chrono::steady_clock::now();
        page += std::chrono::duration<double>(t1 - t0).count();
        plain += std::chrono::duration<double>(t2 - t1).count();
        // 5000 * 20 = 100,000 rows in the full run, 50 * 20 = 1,000 in the small one.
        const int expected = PointCount * SamplesPerPoint;
        if (!editor->EditGrid() || editor->EditGrid()->KolvexRootLevelView()->ViewRowCount() != expected ||
            model.rowCount() != expected)
            state.SkipWithError("a view does not show every sample");
        // The pause affects only the library's own timer. The page and plain sums are already
        // complete at this point.
        state.PauseTiming();
        editor->ClearMethod();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["page_vs_plain_view"] = plain > 0 ? page / plain : 0;
    state.counters["page_ms"] = 1000.0 * page / double(state.iterations());
    state.counters["plain_ms"] = 1000.0 * plain / double(state.iterations());
    // The form is released while the fixture still exists, and pending events are then processed
    // before the nodes and the database go away.
    editor->Free();
    QApplication::processEvents();
}
BENCHMARK(BM_MesEditorPage)->Iterations(BenchIterations(3))->Unit(benchmark::kMillisecond);

}   // namespace
}   // namespace Meth_DBMesEditCx_bench
