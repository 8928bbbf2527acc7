// A basic report of the layer tables of 200 boreholes with 100 layers each, in a multi-object
// frame, from an SQLite project database to the drawn grid (each object loaded from the project,
// the report grid of its layers, the drawn grid), against a plain QSqlQuery reading the same rows
// and filling the same cell texts into a vector; both timed in the same iteration with the
// thread processor time. Counter "vs_QSqlQuery", target at most 3; "object_load_ms" gives the
// share of loading the objects alone. The smoke run takes 5 boreholes of 10 layers.
#include "bench/support/BenchClock.h"
#include "bench/support/BenchSmoke.h"
#include "bench/support/GraphicsDocumentBenchStart.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/legacy/KL3_ElementKinds.h"
#include "core/model/TK_ClassRegistry.h"
#include "db/connection/KDO_ADOConnection.h"
#include "db/project/PJ_TC.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "db/project/TK_ProjectParams.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/primitives/TK_TextOut.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MesdataInvidList.h"
#include "projects/KolvexObjectStart.h"
#include "projects/ProjectsStart.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/QueriesObjectStart.h"
#include "reports/ReportsStart.h"
#include "reports/TK_DrawReport.h"
#include "reports/TK_Report.h"
#include "reports/TK_ReportDataSource.h"
#include "reports/grid/ReportsGridStart.h"
#include "reports/grid/TK_GraphicDrawReport.h"
#include "reports/grid/TK_KReportLines.h"
#include "reports/grid/TK_ReportCol.h"
#include "reports/grid/TK_ReportCols.h"
#include "reports/kinds/ReportsKindsStart.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>
#include <QtSql/QSqlQuery>

#include <benchmark/benchmark.h>

#include <vector>

namespace TK_DrawReport_Objects_bench {
namespace {

using namespace Qt::StringLiterals;

// Writes boreholes with their layers into a temporary SQLite project, then places a report element
// in a frame that loads those boreholes back one at a time. The frame's overrides hand out the
// fixture's database and project, which is how the report reaches its data. Object ids run from 1
// to kObjects in the saving loop, the frame and the raw query alike, and each layer row yields two
// cells. The benchmark depends on these agreements and compares the totals of both sides once the
// loop has ended.
const int kObjects = BenchSize(200, 5);
const int kLayers = BenchSize(100, 10);
constexpr quint16 kBenchFrameClassID = 64192;

// A multi-object frame over the boreholes of the project: each asked object loaded from the
// database (without its data sequences), as the frame's result list gives them.
class TKBench_ObjectsFrame : public TKClass_GraphicGroup {
    TK_DECLARE_CLASS(TKBench_ObjectsFrame, TKClass_GraphicGroup)
public:
    // Reads back the object that InitProperties creates under number 3; the two numbers have to
    // stay the same.
    TKClass_ScaleParams* GetGroupScaleProperties() override { return GetObjectAs<TKClass_ScaleParams>(3); }
    TPJO_Database* GetGroupDataBase() override { return Database; }
    TKClass_DatabaseProject* GetGroupProject() override { return Project; }
    TKClass_MesdataInvidList* GetGroupMessData() override { return Data.get(); }
    qint32 GetMFrameObjectCount() override { return kObjects; }
    // Loads by index alone: the lists and texts passed in are not used, and the point text filled
    // by the shorter overload is dropped.
    TKClass_LoadedKolvexObject* GetObjectFromMFrame(qint32 ObjectIndex, quint16, TStringList&, const QString&,
                                                    const QString&, bool, qint32& ActFrameObjectType,
                                                    QString& ActFrameObjectID) override
    {
        QString point;
        return GetObjectFromMFrame(ObjectIndex, point, ActFrameObjectType, ActFrameObjectID);
    }
    // Turns the zero-based index into the one-based id used when saving, so index 0 loads id 1 and
    // index 199 loads id 200. The id is narrowed to qint16, which limits the object count to
    // 32767. The caller gets a borrowed pointer: Loaded keeps the ownership, and the next call
    // replaces it, so a pointer from an earlier call must not be kept.
    TKClass_LoadedKolvexObject* GetObjectFromMFrame(qint32 ObjectIndex, QString&, qint32& ActFrameObjectType,
                                                    QString& ActFrameObjectID) override
    {
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        Project->OBJECT_LoadWithoutDataSequenceData(*object, qint16(ObjectIndex + 1), tuc_original, lim_NoCheck,
                                                    QString(), false);
        Loaded = TK_Kolvex::CreateChild<TKClass_LoadedKolvexObject>(this);
        Loaded->Initialize(std::move(object), false);
        ActFrameObjectType = 0;
        ActFrameObjectID = Loaded->ObjectINVID();
        return Loaded.get();
    }

    // Database and Project are borrowed from the fixture, which sets them right after creating the
    // frame; until then the overrides above return null.
    TPJO_Database* Database = nullptr;
    TKClass_DatabaseProject* Project = nullptr;
    TKOwned<TKClass_MesdataInvidList> Data = TK_Kolvex::CreateRoot<TKClass_MesdataInvidList>();
    TKOwned<TKClass_LoadedKolvexObject> Loaded;

protected:
    TKBench_ObjectsFrame() = default;
    void InitProperties() override
    {
        TKClass_GraphicGroup::InitProperties();
        InitKolvexClass(ClassOf<TKClass_ScaleParams>(), 3, 3);
    }
};

// The member order matters, because destruction runs in reverse: the document with its frame goes
// first, then the project, then the database, and the temporary directory last, after the database
// file in it is no longer used. Element and Frame are borrowed pointers into the document.
struct TFixture {
    QTemporaryDir Dir;
    std::unique_ptr<TPJO_Database> Db;
    TKOwned<TKClass_DatabaseProject> Project;
    TKOwned<TKClass_Graphic> Document;
    TKClass_DrawReport* Element = nullptr;
    TKBench_ObjectsFrame* Frame = nullptr;

    TFixture()
    {
        // Runs once per process, however many fixtures are built. A platform already chosen in the
        // environment is kept; otherwise it has to be set before QGuiApplication is constructed,
        // since that is when Qt reads it.
        static const bool registered = [] {
            if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
            // Static because QGuiApplication keeps references to argc and argv for its whole life.
            static int argc = 1;
            static char name[] = "bench_report_objects";
            static char* argv[] = {name, nullptr};
            new QGuiApplication(argc, argv);
            StartGraphicsDocumentBench();
            RegisterProjectDatabaseClasses();
            RegisterProjectsClasses();
            RegisterKolvexObjectClasses();
            RegisterQueriesObjectClasses();
            RegisterReportsGridClasses();
            RegisterReportsKindsClasses();
            RegisterReportsClasses();
            // The frame class has to be registered before the constructor below adds an instance
            // of it to the document's collection.
            RegisterModelClass<TKBench_ObjectsFrame>(kBenchFrameClassID);
            InstallObjectTypeServices();
            CreateSystemStructures();
            return true;
        }();
        (void)registered;
        const QString path = QDir(Dir.path()).filePath(u"bench.sqlite"_s);
        Db = std::make_unique<TPJO_Database>(ADO_DataBase, u"Bench"_s);
        Db->KDO_OpenConnection(u"Provider=OLESQLite.SQLiteSource.1;Data Source="_s + path, QString(), true, true);
        Db->TABLES_CheckSystemTables(true);

        TKOwned<TKClass_ObjectTypeDefinitions> definitions = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
        // Adds one table structure whose description and name are both the descriptor, and returns
        // its field list so that the caller can append its own fields after the system ones. Type
        // 1 additionally becomes the main table of the borehole investigation type.
        const auto addTable = [&](const QString& Descriptor, quint16 Type) {
            auto* structure = static_cast<TKClass_TableStructure*>(
                definitions->GetTableStructures()->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
            structure->Description()->SetTab_Desc(Descriptor);
            structure->Description()->SetTab_Name(Descriptor);
            structure->Description()->SetTab_Type(Type);
            if (Type == 1) {
                // OptMainTab is a bit position, not a mask, hence the shift.
                structure->Description()->SetTab_Opt(1u << TKClass_TableDescription::OptMainTab);
                structure->Description()->SetTab_InvestigationType(u"BOR"_s);
            }
            const QString prototype = TableTypePrototype(Type, false);
            // An empty prototype name, or one without a system structure, leaves the field list
            // empty at this point.
            if (const TKClass_TableStructure* system = prototype.isEmpty() ? nullptr : GetSystemStructure(prototype))
                structure->FieldDefs()->AppendFields(system->FieldDefs(), {}, QString());
            return structure->FieldDefs();
        };
        TKClass_FieldDefs* main = addTable(u"GD_BEN"_s, 1);
        main->AddField(u"SHORTNAME"_s, u"C"_s, 15, 0);
        TKClass_FieldDefs* layers = addTable(u"LAYERS"_s, 2);
        // SOIL is the one field added to LAYERS by hand. DEPTH, looked up by name further down,
        // has to come from the structure setup.
        layers->AddField(u"SOIL"_s, u"C"_s, 40, 0);
        // Both tables exist by now, as the object type refers to them by descriptor. The type is
        // then checked, registered in the database and given its tables there, all before the
        // first object is saved.
        definitions->AppendObjectType({u"BENCHT"_s, u"Bench type"_s, 0, {u"GD_BEN"_s, u"LAYERS"_s}});
        definitions->CheckObjectTypeStructures();
        Db->LOCTYPE_Register(u"BENCHT"_s, definitions.get(), false);
        Db->TABLES_CheckObjectTypeLOCTables(u"BENCHT"_s);

        Project = TK_Kolvex::CreateRoot<TKClass_DatabaseProject>();
        Project->ProjectParams()->SetPrjID(u"PRJ001"_s);
        Project->ProjectParams()->SetPrjName(u"Bench"_s);
        Project->SetDatabase(Db.get());
        for (int id = 1; id <= kObjects; ++id) {
            TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
            object->RUNTIME_InitialisationLoadFromProject(Project.get(), id, Db->DatabaseOTD(), u"BENCHT"_s,
                                                          u"20261201"_s, 0);
            TKClass_Table* table = object->TABLES_CreateObjectTable(u"LAYERS"_s);
            const qint32 depth = table->GetFieldDefs()->FindFieldIndex(u"DEPTH"_s);
            const qint32 soil = table->GetFieldDefs()->FindFieldIndex(u"SOIL"_s);
            for (int r = 1; r <= kLayers; ++r) {
                TKClass_Record* record = table->GetTableData()->AppendRecord(r, true);
                // Layer r lies at half a metre times r: layer 1 gets "0.50" and layer 100 gets
                // "50.00". The raw query formats its depths with the same two decimals.
                record->SetValue(depth, QString::number(r * 0.5, 'f', 2));
                record->SetValue(soil, u"Layer %1 of %2"_s.arg(r).arg(id));
            }
            table->GetTableData()->WasUpdateC = true;
            Project->LOCREG_InsertUpdate(1, *object);
            Project->OBJECT_Save(*object, {});
        }

        Document = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        auto* frame = ObjectAs<TKBench_ObjectsFrame>(
            Document->GetGraphicObjects()->AddClassToCollection(ClassOf<TKBench_ObjectsFrame>()));
        Frame = frame;
        frame->Basic()->SetIdent(KLOT_MObjectFrame);
        // Both pointers must be in place before the element builds its pictures, because the frame
        // loads its objects through Project.
        frame->Database = Db.get();
        frame->Project = Project.get();
        Element = ObjectAs<TKClass_DrawReport>(frame->GroupObjects()->AddClassToCollection(ClassOf<TKClass_DrawReport>()));
        Element->Basic()->SetLayer(1);
        TKClass_Report* report = Element->Report();
        report->ReportDataSource()->SetDataSource(u"LAYERS"_s);
        // The report already has column 0, so a single AddCol gives the two columns that match the
        // two cells per row in RawCells.
        report->ReportCols()->Col(0)->TextParams()->SetText(u"$DEPTH$"_s);
        report->ReportCols()->AddCol()->TextParams()->SetText(u"$SOIL$"_s);
    }

    // The same rows through QSqlQuery, their cell texts into a vector.
    size_t RawCells()
    {
        std::vector<QString> cells;
        // The full run needs 200 * 100 * 2 = 40,000 entries; reserving them keeps reallocation out
        // of the baseline time.
        cells.reserve(size_t(kObjects) * size_t(kLayers) * 2);
        QSqlQuery query(Db->ADOConnection()->Database());
        // Forward-only mode spares the driver from caching rows, and it has to be set before exec.
        query.setForwardOnly(true);
        for (int id = 1; id <= kObjects; ++id) {
            // One query per borehole, as the frame also loads object by object. A failed exec
            // makes next() return false, so the missing cells show up in the returned count.
            query.exec(u"SELECT DEPTH, SOIL FROM "_s + Project->SQL_GetTableName(u"LOC_LAYERS"_s) + u" WHERE "_s +
                       Project->SQL_GetLocIDClausel(id) + u" ORDER BY RECID"_s);
            while (query.next()) {
                cells.push_back(QString::number(query.value(0).toDouble(), 'f', 2));
                cells.push_back(query.value(1).toString());
            }
        }
        return cells.size();
    }
};

void BM_LayerReportOfAMultiObjectFrame(benchmark::State& state)
{
    // Built outside the timed loop, so creating and filling the database is in none of the
    // counters.
    TFixture fixture;
    double engine = 0;
    double baseline = 0;
    double load = 0;
    qsizetype lines = 0;
    size_t cells = 0;
    for (auto _ : state) {
        const auto t0 = TBenchThreadClock::now();
        fixture.Element->CreateElementPictures();
        const auto t1 = TBenchThreadClock::now();
        cells = fixture.RawCells();
        // The loading loop below starts after this reading, so its time enters neither the engine
        // nor the baseline sum. It repeats work that the report has already done and is included
        // in the report's own time.
        const auto t2 = TBenchThreadClock::now();
        // Where the report's time goes: the objects' loading alone.
        for (qint32 i = 0; i < kObjects; ++i) {
            qint32 type = 0;
            QString id;
            QString point;
            benchmark::DoNotOptimize(fixture.Frame->GetObjectFromMFrame(i, point, type, id));
        }
        load += BenchSecondsSince(t2);
        const TKClass_GraphicDrawReport* grid = fixture.Element->GraphicDrawReport();
        // A missing grid counts as zero lines and so ends in the error below instead of a null
        // access.
        lines = grid ? grid->Lines()->Count() : 0;
        engine += std::chrono::duration<double>(t1 - t0).count();
        baseline += std::chrono::duration<double>(t2 - t1).count();
    }
    // Checks the values of the last iteration: 20,000 lines and 40,000 cells in the full run, 50
    // and 100 in the smoke run. Without this, a report that lost rows would look fast.
    if (lines != qsizetype(kObjects) * kLayers || cells != size_t(kObjects) * size_t(kLayers) * 2)
        state.SkipWithError("wrong line count");
    // Guards against a zero baseline, which a short run on a coarse clock could give. The other
    // counters are sums in seconds turned into milliseconds per iteration: 0.6 s over 3 iterations
    // gives 200.
    state.counters["vs_QSqlQuery"] = baseline > 0 ? engine / baseline : 0;
    state.counters["report_ms"] = 1000.0 * engine / double(state.iterations());
    state.counters["qsqlquery_ms"] = 1000.0 * baseline / double(state.iterations());
    state.counters["object_load_ms"] = 1000.0 * load / double(state.iterations());
}
// With a fixed iteration count the library does not call the function repeatedly to find one,
// which would rebuild the whole database each time.
BENCHMARK(BM_LayerReportOfAMultiObjectFrame)->Iterations(BenchIterations(3))->Unit(benchmark::kMillisecond);

} // namespace
} // namespace TK_DrawReport_Objects_bench
