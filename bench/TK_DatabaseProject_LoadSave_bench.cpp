// Loading and saving one object of 10 tables with 20,000 data-sequence value rows from an SQLite
// project database, against QSqlQuery running the same statements in the same iteration: the
// load's SELECTs reading every value into a QVariant vector, and the save's complete rewrite
// (one DELETE per table, then the rows through one prepared INSERT per table, bound and executed
// row by row in one transaction). Counters "load_vs_qsqlquery" and "save_vs_qsqlquery" (target at
// most 1.5).
#include "bench/support/BenchSmoke.h"
#include "config/ClassIDRegistry.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "db/connection/KDO_ADOConnection.h"
#include "db/project/PJ_TC.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "db/project/TK_ProjectParams.h"
#include "measurements/TK_MeasurementDescription.h"
#include "projects/KolvexObjectStart.h"
#include "projects/ProjectsStart.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tables/TK_Tables.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace TK_DatabaseProject_LoadSave_bench {
namespace {

using namespace Qt::StringLiterals;

const int ValueRows = BenchSize(20000, 500);
constexpr int SmallRows = 20;

// One entry describes one table of the test object. Type selects the system structure its fields
// are copied from and the extra marks it gets, and Rows is the number of records written. With
// 20,000 value rows the ten tables hold 20,114 rows together.
struct TTableSpec {
    const char16_t* Descriptor;
    quint16 Type;
    int Rows;
};

// General data, layers, filters, samples, data-sequence register and values, and four more.
const TTableSpec kTables[] = {
    {u"GD_BEN", 1, 1},         {u"LAYS", 2, SmallRows},   {u"FILT", 8, 4},     {u"SAMP", 9, SmallRows},
    {u"DSREG", 10, 4},         {u"DSVAL", 11, ValueRows}, {u"LINKS", 12, 5},   {u"SVLAY", 18, SmallRows},
    {u"SUBS", 22, SmallRows},  {u"SUBV", 23, SmallRows},
};

// The members are destroyed in reverse order: object, project, database, and last the directory
// with the database file. The constructor builds the type, its tables and the object and saves it
// once, so both benchmarks start from stored data.
struct TFixture {
    QTemporaryDir Dir;
    std::unique_ptr<TPJO_Database> Db;
    TKOwned<TKClass_DatabaseProject> Project;
    TKOwned<TKClass_KolvexObject> Object;

    TFixture()
    {
        // Each benchmark builds its own fixture, but the class registrations apply to the whole
        // process and are made only once.
        static const bool registered = [] {
            RegisterStreamClasses();
            RegisterMeasurementsModelClasses();
            RegisterProjectDatabaseClasses();
            RegisterProjectsClasses();
            RegisterKolvexObjectClasses();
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
        QStringList names;
        // Each structure starts with two key fields and ends with NOTE and AMOUNT, whatever lies
        // between. The filling loop and RawSave depend on this layout by position.
        for (const TTableSpec& spec : kTables) {
            auto* structure = static_cast<TKClass_TableStructure*>(
                definitions->GetTableStructures()->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
            const QString descriptor = QString::fromUtf16(spec.Descriptor);
            structure->Description()->SetTab_Desc(descriptor);
            structure->Description()->SetTab_Name(descriptor);
            structure->Description()->SetTab_Type(spec.Type);
            // Only the general data table is marked as the main table. The option is a bit number,
            // so it is shifted into a mask.
            if (spec.Type == 1)
                structure->Description()->SetTab_Opt(1u << TKClass_TableDescription::OptMainTab);
            if (spec.Type == 1 || spec.Type == 8 || spec.Type == 9)
                structure->Description()->SetTab_InvestigationType(spec.Type == 1 ? u"BOR"_s
                                                                   : spec.Type == 8 ? u"FIL"_s
                                                                                    : u"PRB"_s);
            // An empty prototype name means that no system structure is looked up. The table then
            // has no fields yet and gets the two key fields below.
            const QString prototype = TableTypePrototype(spec.Type, false);
            if (const TKClass_TableStructure* system = prototype.isEmpty() ? nullptr : GetSystemStructure(prototype))
                structure->FieldDefs()->AppendFields(system->FieldDefs(), {}, QString());
            TKClass_FieldDefs* fields = structure->FieldDefs();
            if (fields->Count() == 0) {
                fields->AddField(u"LOCID"_s, u"N"_s, 4, 0);
                fields->AddField(u"RECID"_s, u"N"_s, 4, 0);
            }
            // The name fields are added to the main table alone, before NOTE and AMOUNT, so those
            // two remain the last fields.
            if (spec.Type == 1) {
                fields->AddField(u"SHORTNAME"_s, u"C"_s, 15, 0);
                fields->AddField(u"LONGNAME"_s, u"C"_s, 160, 0);
            }
            fields->AddField(u"NOTE"_s, u"C"_s, 40, 0);
            fields->AddField(u"AMOUNT"_s, u"N"_s, 12, 3);
            names.append(descriptor);
        }
        // The object type refers to its tables by descriptor, so it is added after all ten
        // structures exist.
        definitions->AppendObjectType({u"BENCHT"_s, u"Bench type"_s, 0, names});
        definitions->CheckObjectTypeStructures();
        // The type is registered before its tables are checked, because the next call receives
        // nothing but the name and has to find the definition through the database.
        Db->LOCTYPE_Register(u"BENCHT"_s, definitions.get(), false);
        Db->TABLES_CheckObjectTypeLOCTables(u"BENCHT"_s);

        Project = TK_Kolvex::CreateRoot<TKClass_DatabaseProject>();
        Project->ProjectParams()->SetPrjID(u"PRJ001"_s);
        Project->ProjectParams()->SetPrjName(u"Bench"_s);
        Project->SetDatabase(Db.get());

        Object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        // The object is tied to the project under number 1. The register entry, the load and the
        // statements of the baseline all use the same number.
        Object->RUNTIME_InitialisationLoadFromProject(Project.get(), 1, Db->DatabaseOTD(), u"BENCHT"_s, u"20261201"_s,
                                                      0);
        for (const TTableSpec& spec : kTables) {
            TKClass_Table* table = Object->TABLES_CreateObjectTable(QString::fromUtf16(spec.Descriptor));
            TKClass_TableData* data = table->GetTableData();
            const qint32 count = qint32(table->GetFieldDefs()->Count());
            // Record ids start at 1, and the same number drives the values, so each run stores
            // identical data.
            for (int r = 1; r <= spec.Rows; ++r) {
                TKClass_Record* record = data->AppendRecord(r, true);
                // The keys in fields 0 and 1 and the last two fields are left out. Text fields
                // repeat after 97 rows and numbers after 50: row 100 gives "T3", and row 60 gives
                // 10 + 3 = 13 in field 3.
                for (qint32 f = 2; f < count - 2; ++f)
                    record->SetValue(f, table->GetFieldDefs()->GetFieldDef(f)->Field_TypeC() == u'C'
                                            ? u"T%1"_s.arg(r % 97)
                                            : QString::number(r % 50 + f));
                record->SetValue(count - 2, u"Note %1"_s.arg(r));
                // Multiples of one eighth need at most three decimals, so the text is exact for
                // the field's three places: row 3 gives "0.375" and row 20,000 gives "2500.000".
                record->SetValue(count - 1, QString::number(r * 0.125, 'f', 3));
            }
            // The records were filled directly, so the table is marked as changed by hand before
            // the object is saved.
            data->WasUpdateC = true;
        }
        // The register row is written before the object's tables. Loading by id and the first
        // statement of RawLoad both look for object 1 there.
        Project->LOCREG_InsertUpdate(1, *Object);
        Project->OBJECT_Save(*Object, {});
    }

    QSqlDatabase Connection() const { return Db->ADOConnection()->Database(); }
    QString Table(const QString& descriptor) const { return Project->SQL_GetTableName(u"LOC_"_s + descriptor); }

    // The load's statements through QSqlQuery, every value into a QVariant.
    size_t RawLoad()
    {
        std::vector<QVariant> values;
        // Space for eight values per row, 160,000 for 20,000 rows, is reserved to spare most of
        // the regrowth. It is an estimate, and the vector still grows if the tables are wider.
        values.reserve(size_t(ValueRows) * 8);
        QSqlQuery registerRow(Connection());
        registerRow.exec(u"SELECT * FROM "_s + Project->SQL_GetTableName(u"LOC_LOCREG"_s) + u" WHERE "_s +
                         Project->SQL_GetLocIDClausel(1));
        while (registerRow.next())
            values.push_back(registerRow.value(0));
        for (const TTableSpec& spec : kTables) {
            QSqlQuery query(Connection());
            // This has to be set before exec. It tells Qt that rows are read once from front to
            // back, so it need not keep them for going back.
            query.setForwardOnly(true);
            query.exec(u"SELECT * FROM "_s + Table(QString::fromUtf16(spec.Descriptor)) + u" WHERE "_s +
                       Project->SQL_GetLocIDClausel(1));
            // The column count is asked once per statement, since building the record for each row
            // would slow the baseline down.
            const int columns = query.record().count();
            while (query.next()) {
                for (int c = 0; c < columns; ++c)
                    values.push_back(query.value(c));
            }
        }
        return values.size();
    }

    // The save's complete rewrite through QSqlQuery.
    void RawSave()
    {
        QSqlDatabase connection = Connection();
        // One transaction spans all ten tables, so the baseline pays for a single commit and not
        // for one per row.
        connection.transaction();
        for (const TTableSpec& spec : kTables) {
            const QString descriptor = QString::fromUtf16(spec.Descriptor);
            const TKClass_Table* table = Object->TABLES_FindTable(descriptor);
            QSqlQuery deletion(connection);
            // The delete comes before the inserts and is limited to object 1. Running it later
            // would remove the new rows too.
            deletion.exec(u"DELETE FROM "_s + Table(descriptor) + u" WHERE "_s + Project->SQL_GetLocIDClausel(1));
            const TKClass_FieldDefs* fields = table->GetFieldDefs();
            // PRJ_ID is not one of the table's field definitions, so it is put in front and shifts
            // all fields by one place. With LOCID, RECID, NOTE and AMOUNT there are five marks,
            // and NOTE, field 2, is bound at position 3.
            QStringList names{u"PRJ_ID"_s};
            QStringList marks{u"?"_s};
            for (qsizetype f = 0; f < fields->Count(); ++f) {
                names.append(fields->GetFieldName(f));
                marks.append(u"?"_s);
            }
            QSqlQuery insert(connection);
            // The statement is prepared once per table and executed for each record with new
            // values, so SQLite parses it only once.
            insert.prepare(u"INSERT INTO "_s + Table(descriptor) + u" ("_s + names.join(u',') + u") VALUES ("_s +
                           marks.join(u',') + u")"_s);
            const TKClass_TableData* data = table->GetTableData();
            for (qsizetype r = 0; r < data->RecordCount(); ++r) {
                const TKClass_Record* record = data->Record(r);
                insert.bindValue(0, u"PRJ001"_s);
                // Positions 1 and 2 take the object number and the record id, which relies on
                // these being the first two fields. The loop over the remaining fields therefore
                // starts at 2.
                insert.bindValue(1, 1);
                insert.bindValue(2, record->RecordID);
                for (qsizetype f = 2; f < fields->Count(); ++f) {
                    const QString value = record->GetValue(qint32(f));
                    // Number fields are bound as doubles, so the text "0.375" is stored as a
                    // number. A text that is not a number would become 0, but the fixture fills
                    // these fields with digits only.
                    insert.bindValue(int(f + 1), fields->GetFieldDef(f)->Field_TypeC() == u'N'
                                                     ? QVariant(value.toDouble())
                                                     : QVariant(value));
                }
                insert.exec();
            }
        }
        connection.commit();
    }
};

void BM_LoadObject(benchmark::State& state)
{
    TFixture fixture;
    double load = 0;
    double baseline = 0;
    qsizetype values = 0;
    for (auto _ : state) {
        // Each pass loads into a new object, created before the clock starts, so no records from
        // an earlier pass are present.
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        // Register information kept in the project is cleared before the clock starts. The
        // baseline reads the register row in each pass too.
        fixture.Project->LOCRegInfo().Clear();
        const auto t0 = std::chrono::steady_clock::now();
        fixture.Project->OBJECT_LoadByID(*object, 1, {}, {});
        const auto t1 = std::chrono::steady_clock::now();
        // The number of values is passed on so that the compiler can't drop the reading as unused
        // work.
        benchmark::DoNotOptimize(fixture.RawLoad());
        const auto t2 = std::chrono::steady_clock::now();
        // The count is taken after the last clock reading. Only the value from the final pass is
        // checked behind the loop.
        values = object->TABLES_GetRecordCount(u"DSVAL"_s);
        load += std::chrono::duration<double>(t1 - t0).count();
        baseline += std::chrono::duration<double>(t2 - t1).count();
    }
    if (values != ValueRows)
        state.SkipWithError("wrong record count");
    state.counters["load_vs_qsqlquery"] = load / baseline;
    state.counters["load_ms"] = 1000.0 * load / double(state.iterations());
    state.counters["qsqlquery_ms"] = 1000.0 * baseline / double(state.iterations());
}
// Each pass handles the whole object, so the number of passes is fixed here and not left to the
// library's time estimate.
BENCHMARK(BM_LoadObject)->Iterations(BenchIterations(3))->Unit(benchmark::kMillisecond);

void BM_SaveObject(benchmark::State& state)
{
    TFixture fixture;
    double save = 0;
    double baseline = 0;
    for (auto _ : state) {
        // The flags are set again on all tables before each save, outside the measured span. Each
        // pass thus starts from the same state and doesn't depend on what the previous save left
        // in them.
        for (qsizetype t = 0; t < fixture.Object->GetDataTables()->Count(); ++t) {
            TKClass_TableData* data = fixture.Object->GetDataTables()->Table(t)->GetTableData();
            data->DuplRecIDsLoaded = true;
            data->WasUpdateC = true;
        }
        const auto t0 = std::chrono::steady_clock::now();
        fixture.Project->OBJECT_Save(*fixture.Object, {});
        const auto t1 = std::chrono::steady_clock::now();
        // The baseline rewrites the rows that the save has just stored, in the same tables. Each
        // side therefore finds a full set to delete and leaves a full set for the other.
        fixture.RawSave();
        const auto t2 = std::chrono::steady_clock::now();
        save += std::chrono::duration<double>(t1 - t0).count();
        baseline += std::chrono::duration<double>(t2 - t1).count();
    }
    QSqlQuery count(fixture.Connection());
    // The database holds a single object, so the count needs no condition. Rows lost after a
    // delete would show as fewer than ValueRows, and a failed count query is reported in the same
    // way.
    count.exec(u"SELECT COUNT(*) FROM "_s + fixture.Table(u"DSVAL"_s));
    if (!count.next() || count.value(0).toInt() != ValueRows)
        state.SkipWithError("wrong row count");
    // A value of 1.5 means that the save took one and a half times as long as the plain
    // statements: 300 ms against 200 ms, for example.
    state.counters["save_vs_qsqlquery"] = save / baseline;
    state.counters["save_ms"] = 1000.0 * save / double(state.iterations());
    state.counters["qsqlquery_ms"] = 1000.0 * baseline / double(state.iterations());
}
BENCHMARK(BM_SaveObject)->Iterations(BenchIterations(3))->Unit(benchmark::kMillisecond);

} // namespace
} // namespace TK_DatabaseProject_LoadSave_bench
