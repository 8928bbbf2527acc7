// Opening the layer page of the object data editor for an object whose horizon table holds
// 5,000 records, shown in the grid, against the raw baseline, timed in the same iteration, of
// showing the same table in a grid of its own: counter "vs_grid" (target at most 1.5).

#include "bench/BenchApplication.h"
#include "layers/editor/Meth_BaseEdit.h"

#include "config/ClassIDRegistry.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_SClasses.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_InputMaskRegistration.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"

#include <benchmark/benchmark.h>

#include <QtWidgets/QApplication>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;
// The fixture fills the horizon table with this many records, and the benchmark accepts an
// iteration only if the editor's grid and the baseline grid both show exactly this many rows.
constexpr int kRecords = 5000;

// Adds a table structure with the given descriptor, using its lower-case form as the name. Fields
// of a system structure, if the type has one, come first; fields the caller adds to the returned
// structure follow them.
TKClass_TableStructure* AddTable(TKClass_ObjectTypeDefinitions& definitions, const QString& descriptor, quint16 type,
                                 quint32 flags)
{
    auto* structure = static_cast<TKClass_TableStructure*>(
        definitions.GetTableStructures()->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
    TKClass_TableDescription* description = structure->Description();
    description->SetTab_Desc(descriptor);
    description->SetTab_Name(descriptor.toLower());
    description->SetTab_Type(type);
    description->SetTab_Opt(flags);
    const QString prototype = TableTypePrototype(type, false);
    // A type without a prototype, or a prototype without a system structure, gives null here, and
    // the table starts without copied fields.
    if (const TKClass_TableStructure* system = prototype.isEmpty() ? nullptr : GetSystemStructure(prototype))
        structure->FieldDefs()->AppendFields(system->FieldDefs(), {}, QString());
    return structure;
}

struct TFixture {
    TFixture()
    {
        // The application object comes first, since Qt widgets cannot be created without one; the
        // class registrations follow before any object is built.
        EnsureBenchApplication("bench_editor_layer_page");
        RegisterStreamClasses();
        RegisterCollStreamClasses();
        RegisterOldLocTypeClasses();
        RegisterOldListClasses();
        RegisterKolvexObjectClasses();
        RegisterInputMaskRegistrationClasses();
        // Has to run before the AddTable calls, which look up their system structures.
        CreateSystemStructures();
        CreateSystemInputMaskRegistration();
        Object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        TKClass_ObjectTypeDefinitions& definitions = *Object->GetObjectTypeDefinitions();
        TKClass_TableStructure* main =
            AddTable(definitions, QStringLiteral("GD_MAIN"), 1, 1u << TKClass_TableDescription::OptMainTab);
        main->FieldDefs()->AddField(QStringLiteral("SHORTNAME"), QStringLiteral("C"), 15, 0);
        TKClass_TableStructure* horizons = AddTable(definitions, QStringLiteral("KABHORIZ"), 2, 0);
        TKClass_FieldDefs* fields = horizons->FieldDefs();
        fields->AddField(QStringLiteral("HORNAME"), QStringLiteral("C"), 30, 0);
        fields->AddField(QStringLiteral("HORCODE"), QStringLiteral("C"), 10, 0);
        fields->AddField(QStringLiteral("HORVALUE"), QStringLiteral("N"), 10, 2);
        // The object type names its tables by descriptor, so both have been added before.
        // CheckObjectTypeStructures runs only when the structures and the type are complete.
        definitions.AppendObjectType(
            {QStringLiteral("BENCHBOR"), QStringLiteral("Bench borehole"), 0,
             {QStringLiteral("GD_MAIN"), QStringLiteral("KABHORIZ")}});
        definitions.CheckObjectTypeStructures();
        Object->GetParams()->SetProjectID(QStringLiteral("AB1234"));
        Object->GetParams()->SetLOCID(7);
        // A plain pointer obtained from Object; the fixture keeps it for the baseline grid and
        // does not free it.
        Table = Object->TABLES_TableNeeded(QStringLiteral("KABHORIZ"));
        // Counted from the table's own structure, so copied system fields are included along with
        // the three added above.
        const qint32 count = qint32(Table->GetTableStructure()->FieldDefs()->Count());
        for (int r = 0; r < kRecords; ++r) {
            TKClass_Record* record = Table->AppendRecord();
            // Fields 0 and 1 are left out and the rest are numbered through: record 3, field 4
            // gets "34".
            for (qint32 f = 2; f < count; ++f)
                record->SetValue(f, QString::number(r * 10 + f));
        }
        // Names the horizon table as the layer table used last. The benchmark sets no table on the
        // editor itself and yet expects this one to be shown.
        SystemInputMaskRegistration()->LastUsedLayerTable = QStringLiteral("KABHORIZ");
    }
    TKOwned<TKClass_KolvexObject> Object;
    TKClass_Table* Table = nullptr;
};

// Built on the first call, ahead of the timing loop, and kept until the program ends.
TFixture& fixture()
{
    static TFixture f;
    return f;
}

void BM_LayerPage(benchmark::State& state)
{
    TFixture& f = fixture();
    auto* editor = qobject_cast<TBAS_EDITOR*>(
        TKolvexMethodForm::CreateMethodForm(MethodClassOf<TBAS_EDITOR>(), nullptr, nullptr));
    editor->resize(1000, 700);
    editor->show();
    int opaqueDatabase = 0;
    editor->FDatabase = reinterpret_cast<TPJO_Database*>(&opaqueDatabase);
    editor->ValidKOMClass = validgc_SingleObject;
    // The object stays with the fixture. The editor only points to it, and that pointer is cleared
    // again before the editor is freed.
    editor->KolvexObject = f.Object.get();
    editor->GBActEditor = SCHEditor;
    // The host has the size of the editor window and is shown up front, because a repaint draws
    // only visible widgets.
    QWidget host;
    host.resize(1000, 700);
    host.show();
    // Lets the show and resize events of both windows finish, so they do not fall into the first
    // measurement.
    QApplication::processEvents();
    double page = 0;
    double baseline = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        // The span runs from opening the page to the end of the repaint. repaint draws at once,
        // while update would only schedule the drawing and leave it out of the time.
        editor->ShowActEditor(1);
        if (editor->EditGrid)
            editor->EditGrid->repaint();
        // Ends the page's span and starts the baseline's, with nothing in between.
        const auto middle = Clock::now();
        TKolvexCxGrid* grid = TKolvexCxGrid::CreateKolvex(&host);
        grid->resize(host.size());
        grid->KolvexRootLevelView()->Initialize(f.Table, tuc_metric, true);
        // A child created after its parent is on screen stays hidden until it is shown, and the
        // repaint would then draw nothing.
        grid->show();
        grid->repaint();
        const auto end = Clock::now();
        page += std::chrono::duration<double>(middle - start).count();
        baseline += std::chrono::duration<double>(end - middle).count();
        // If either grid were missing or short of rows, the ratio would compare unequal work, so
        // the run is reported as an error. The test comes after the end time and counts for
        // neither side.
        if (!editor->EditGrid || editor->EditGrid->KolvexRootLevelView()->ViewRowCount() != kRecords
            || grid->KolvexRootLevelView()->ViewRowCount() != kRecords)
            state.SkipWithError("a grid does not show the horizon table");
        editor->ClearMethod();
        // The views are released before the grid is deleted.
        grid->ReleaseViews();
        delete grid;
        // Handles events posted during the teardown now, so they do not run inside the next
        // iteration's spans.
        QApplication::processEvents();
    }
    // Totals of 0.3 s for the page and 0.2 s for the baseline give 1.5; a baseline of 0 gives 0
    // instead of a division by zero.
    state.counters["vs_grid"] = baseline > 0 ? page / baseline : 0;
    editor->KolvexObject = nullptr;
    editor->Free();
    QApplication::processEvents();
}
BENCHMARK(BM_LayerPage)->Unit(benchmark::kMillisecond);

} // namespace
