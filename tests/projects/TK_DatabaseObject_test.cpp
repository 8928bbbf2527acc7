/*
 * Reads a whole database object from one project database, turns it into class XML and inserts it
 * into another, checking the rows that result. The fixture builds two SQLite databases through
 * short-lived connections and closes them; the tests then work through the database list, the
 * application root and object paths, whose step states tell success from refusal. ObjectRows turns
 * an object's stored rows into text without its own identity, so that source and copy compare as
 * plain string lists. The later tests cover refused inserts, rollback after a late failure, class
 * data carried by records and tables, and nested measurement data types.
 */
#include "projects/TK_DatabaseObject.h"

#include "config/ClassIDRegistry.h"
#include "config/KolvexConfigServices.h"
#include "config/TK_KolvexObjectParams.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexApplication.h"
#include "core/model/TK_KolvexObjectPath.h"
#include "db/connection/KDO_ADOConnection.h"
#include "db/project/PJ_MesTypes.h"
#include "db/project/TK_Database.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_ProjectParams.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/data/TK_MesdataData.h"
#include "projects/KolvexObjectStart.h"
#include "projects/ProjectsStart.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tables/TK_Tables.h"

#include "tests/projects/TK_DatabaseProject_fixture.h"
#include "tests/projects/TempTabs_fixture.h"

#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace TK_DatabaseObject_test {
namespace {

// kOther must equal the section header that SetUp writes into the database definitions, because
// the list opens the databases by these names. kType is registered in both databases, so an object
// read from one finds its type in the other.
const QString kSource = u"MyDB"_s;
const QString kOther = u"OtherDB"_s;
const QString kType = u"TESTDBO"_s;

// Fields are of type C without decimals and are numbered from 1 in the order of the calls. The
// length is narrowed to quint8, so it must stay at or below 255; the longest one used here is 160.
void addNamedField(TKClass_TableStructure* structure, const QString& name, qint32 length)
{
    // A name that is already there leaves the structure unchanged, so the field count does not
    // grow. Loops that wait for the count must therefore pass a new name on each turn.
    if (structure->FieldDefs()->FindFieldIndex(name) >= 0)
        return;
    structure->FieldDefs()->AddField(name, u"C"_s, quint8(length), 0, quint16(structure->FieldDefs()->Count() + 1), 0,
                                     name.toLower());
}

// The type TESTDBO: general data GD (BOR) with SHORTNAME and LONGNAME; layer versions LVTIT
// (version in field 2, title in TITLE) with layers LVLAY (version in field 2, DEPTH, CODE);
// samples SAMPLES (SDP).
void buildType(TKClass_ObjectTypeDefinitions& definitions)
{
    // The table type given here returns in the reading tests, where the tables come in the order
    // of types 1, 18 and 9 and the layers as tables of type 19.
    TKClass_TableStructure* general = AddFixtureTable(definitions, u"GD"_s, 1, u"BOR"_s);
    addNamedField(general, u"SHORTNAME"_s, 15);
    addNamedField(general, u"LONGNAME"_s, 160);
    TKClass_TableStructure* versions = AddFixtureTable(definitions, u"LVTIT"_s, 18);
    // Fills up the structure until field index 2 exists, since FillSource writes the version
    // number there by index. The name is made from the current count, so it is new on each turn
    // and the loop ends: with two fields present, V2 is added and the count becomes 3. TITLE must
    // follow later so that it does not take index 2.
    while (versions->FieldDefs()->Count() < 3)
        addNamedField(versions, u"V"_s + QString::number(versions->FieldDefs()->Count()), 10);
    addNamedField(versions, u"TITLE"_s, 40);
    TKClass_TableStructure* layers = AddFixtureTable(definitions, u"LVLAY"_s, 19);
    // The layers need index 2 as well: a layer belongs to the version whose field 2 holds the same
    // value.
    while (layers->FieldDefs()->Count() < 3)
        addNamedField(layers, u"L"_s + QString::number(layers->FieldDefs()->Count()), 10);
    addNamedField(layers, u"DEPTH"_s, 10);
    addNamedField(layers, u"CODE"_s, 10);
    AddFixtureTable(definitions, u"SAMPLES"_s, 9, u"SDP"_s);
    // The type names its tables by descriptor, so a table added above is part of TESTDBO once it
    // is listed here too.
    definitions.AppendObjectType({kType, u"Test object"_s, 0, {u"GD"_s, u"LVTIT"_s, u"LVLAY"_s, u"SAMPLES"_s}});
}

// The measurement configuration: BOR offers the small-model data type GWS (LEVEL, NOTE), SDP
// the large-model data type LAB (PH, REMARK). With reversed, LAB lists its parameters the other
// way round, so that values must be matched by name.
void insertMeasurementRows(const std::function<void(const QString&)>& run, const std::function<QString(const QString&)>& t,
                           bool reversed)
{
    // The rows are written with plain SQL, so they go past the database's own objects; the caller
    // has to load the system data before the data types can be found. t turns a bare table name
    // into the name used in the database, and run executes the finished statement.
    run(u"INSERT INTO %1 (INV_TYPE, INV_NAME, INV_OPT) VALUES ('BOR', 'Boreholes', 0)"_s.arg(t(u"SYS_INVTYPES"_s)));
    run(u"INSERT INTO %1 (INV_TYPE, INV_NAME, INV_OPT) VALUES ('SDP', 'Samples', 1)"_s.arg(t(u"SYS_INVTYPES"_s)));
    run(u"INSERT INTO %1 (INV_TYPE, DAT_TYPE) VALUES ('BOR', 'GWS')"_s.arg(t(u"SYS_INVTABS"_s)));
    run(u"INSERT INTO %1 (INV_TYPE, DAT_TYPE) VALUES ('SDP', 'LAB')"_s.arg(t(u"SYS_INVTABS"_s)));
    run(u"INSERT INTO %1 (DAT_TYPE, DAT_NAME, DAT_OPT) VALUES ('GWS', 'Groundwater', 0)"_s.arg(t(u"SYS_DATTYPES"_s)));
    run(u"INSERT INTO %1 (DAT_TYPE, DAT_NAME, DAT_OPT) VALUES ('LAB', 'Laboratory', 4)"_s.arg(t(u"SYS_DATTYPES"_s)));
    run(u"INSERT INTO %1 (DAT_TYPE, FIELD_GRP, GRP_NAME, GRP_CNT, GRP_OPT, TAB_DESC) VALUES "
        "('GWS', 'G01', 'Levels', 1, 0, 'GWSTAB01')"_s.arg(t(u"SYS_STFGRP"_s)));
    run(u"INSERT INTO %1 (DAT_TYPE, FIELD_GRP, GRP_NAME, GRP_CNT, GRP_OPT, TAB_DESC) VALUES "
        "('LAB', 'L01', 'Values', 1, 0, 'LABTAB01')"_s.arg(t(u"SYS_STFGRP"_s)));
    // The numbers are turned into strings because the arg overload with many arguments takes
    // strings and fills its places in one pass. Place %3 is used twice: the field LEVEL also gets
    // the long name "LEVEL long". cnt goes into FIELD_CNT, the place of the parameter in its
    // group.
    const auto param = [&](const QString& desc, const QString& name, const QString& type, int len, int dec,
                           const QString& group, int cnt) {
        run(u"INSERT INTO %1 (TAB_DESC, FIELD_NAME, FIELD_TYPE, FIELD_LEN, FIELD_DEC, FIELD_CNT, FIELD_OPT, "
            "FIELD_LONG, FIELD_GRP) VALUES ('%2', '%3', '%4', %5, %6, %7, 0, '%3 long', '%8')"_s
                .arg(t(u"SYS_MESSTRS"_s), desc, name, type, QString::number(len), QString::number(dec),
                     QString::number(cnt), group));
    };
    param(u"GWS00001"_s, u"LEVEL"_s, u"N"_s, 8, 2, u"G01"_s, 1);
    param(u"GWS00002"_s, u"NOTE"_s, u"C"_s, 40, 0, u"G01"_s, 2);
    // With reversed set, PH gets place 2 and REMARK place 1. A transfer that went by position
    // would then put 7.2 into REMARK and "clear" into PH, which the row comparison would show.
    param(u"LAB00001"_s, u"PH"_s, u"N"_s, 6, 2, u"L01"_s, reversed ? 2 : 1);
    param(u"LAB00002"_s, u"REMARK"_s, u"C"_s, 40, 0, u"L01"_s, reversed ? 1 : 2);
}

// The rows of a query, columns joined by "|".
QStringList rows(TPJO_Database& database, const QString& sql)
{
    // Null columns become empty strings, and a "|" inside a value is not escaped, so the test data
    // must not contain one.
    QStringList result;
    QSqlQuery query(database.ADOConnection()->Database());
    // A failed statement returns a single line with its SQL text, so a comparison with expected
    // rows fails and shows which statement it was.
    if (!query.exec(sql))
        return {u"<failed: "_s + sql + u'>'};
    while (query.next()) {
        QStringList values;
        for (int i = 0; i < query.record().count(); ++i)
            values.append(query.value(i).toString());
        result.append(values.join(u'|'));
    }
    return result;
}

// The source database MyDB uses unique object ids and holds object 35 of project 000012: general
// data, two layer versions with two and one layers, two samples, a groundwater measurement of the
// object and a laboratory measurement of the first sample. OtherDB beside it has the type and
// the measurement configuration (laboratory parameters in the other order) and the project
// DST001; it does not use unique object ids. The database list holds both; the path reads and
// inserts through the installed project objects.
class DatabaseObjectTest : public DatabaseProjectFixture {
protected:
    // The base class registers its classes first; the object classes come on top, since the tests
    // create objects from class XML and through paths.
    void RegisterClasses() override
    {
        DatabaseProjectFixture::RegisterClasses();
        RegisterKolvexObjectClasses();
    }

    // The order matters: type services before the base set-up, the system definitions before the
    // databases are filled, and the application root and the list entries last, when both files
    // are complete. TearDown takes this back in reverse.
    void SetUp() override
    {
        InstallObjectTypeServices();
        DatabaseProjectFixture::SetUp();
        // A skip or a fatal failure in the base set-up only leaves that function, so it has to be
        // asked for here before its results are used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // An empty file is a valid empty SQLite database, so the tables can be created in it
        // later.
        const QString otherFile = WriteFile(u"other.sqlite"_s, QString());
        // The first line stands before the [OtherDB] header and so still belongs to the section
        // that is open at that point, the one of the source database. OtherDB gets no such key,
        // which is why it works without unique object ids. Moving the line below the header would
        // swap the roles.
        Define({u"UniqueLocationID=1"_s, u"[OtherDB]"_s,
                u"ADOConnection=Provider=OLESQLite.SQLiteSource.1;Data Source="_s + otherFile});
        Prepare();
        ASSERT_FALSE(HasFatalFailure());
        // These are the global definitions, built apart from the ones registered in the databases.
        // The previously installed ones are kept so that TearDown can put them back.
        FSystem = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
        buildType(*FSystem);
        FPreviousSystem = InstallKolvexObjectTypeDefinitions(FSystem.get());
        InstallProjectsServices();

        // ErrorLines collects the messages that come up while the function runs. An ASSERT inside
        // PrepareAll only leaves PrepareAll, so the fatal failures are asked for separately after
        // the messages.
        const QStringList errors = ErrorLines([&] { PrepareAll(); });
        ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        ASSERT_FALSE(HasFatalFailure());
        // Paths start at KolvexApplication, which is this root. The global pointer does not own
        // it; FRoot does.
        FRoot = TK_Kolvex::CreateRoot<TKClass_KolvexApplication>();
        SetKolvexApplicationRoot(FRoot.get());
        List().AddAnDB(ADO_DataBase, kSource, QString(), false);
        List().AddAnDB(ADO_DataBase, kOther, QString(), false);
        // Messages shown while the databases were being built must not count as messages of the
        // test.
        FInteraction.Captions.clear();
        FInteraction.Texts.clear();
    }

    // Works on connections of its own and closes both at the end, so the tests open the files
    // afresh through the database list. The source object is filled in last because it needs the
    // object type, its tables and the measurement types that PrepareDatabase creates.
    void PrepareAll()
    {
        PrepareDatabase(Db(), false);
        ASSERT_FALSE(HasFatalFailure());
        // A local database object that ends with this function; what the tests later see of
        // OtherDB comes from its file.
        TPJO_Database other(ADO_DataBase, kOther);
        other.KolvexOpen(true);
        ASSERT_TRUE(other.IsOpen());
        other.TABLES_CheckSystemTables(true);
        PrepareDatabase(other, true);
        other.PRJMAN_Prepare();
        TKOwned<TKClass_ProjectParams> params = TK_Kolvex::Create<TKClass_ProjectParams>();
        // One parameter object serves both projects. DST001 is written before the option is set
        // and so takes objects; DST002 gets the same name, but refuses new objects through
        // PrjOptNoObjectInsert.
        params->SetPrjID(u"DST001"_s);
        params->SetPrjName(u"Destination"_s);
        other.PRJMAN_HandleProjectParams(2, *params);
        params->SetPrjID(u"DST002"_s);
        params->SetPrjOptions(TKClass_ProjectParams::PrjOptNoObjectInsert);
        other.PRJMAN_HandleProjectParams(2, *params);
        other.KDO_CloseDataBase();

        FillSource();
        ASSERT_FALSE(HasFatalFailure());
        Db().KDO_CloseDataBase();
    }

    // GoogleTest also calls this when SetUp stopped early, in which case the owners below may
    // still be empty.
    void TearDown() override
    {
        // The global pointer is cleared before its object is destroyed. In the same way the
        // previous definitions are installed again before FSystem goes, so that neither global
        // points at a deleted object.
        SetKolvexApplicationRoot(nullptr);
        FRoot.reset();
        RemoveProjectsServices();
        InstallKolvexObjectTypeDefinitions(FPreviousSystem);
        FSystem.reset();
        DatabaseProjectFixture::TearDown();
        UninstallObjectTypeServices();
    }

    // Used for both databases; reversed is true for OtherDB alone and changes the order of the
    // laboratory parameters there. The steps build on each other: register the type, create its
    // tables, write the measurement configuration, load it, and then create the data tables for
    // what was loaded.
    void PrepareDatabase(TPJO_Database& database, bool reversed)
    {
        TKOwned<TKClass_ObjectTypeDefinitions> definitions = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
        buildType(*definitions);
        ASSERT_EQ(database.LOCTYPE_Register(kType, definitions.get(), false), 1);
        database.TABLES_CheckObjectTypeLOCTables(kType);
        insertMeasurementRows(
            [&](const QString& sql) {
                QSqlQuery query(database.ADOConnection()->Database());
                EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
            },
            [&](const QString& name) { return T(name); }, reversed);
        // Brings the configuration rows written above into the database's measurement description.
        // The search by code in the next loop relies on it, as its result is dereferenced without
        // a check.
        database.MEASUREMENTS_LoadSystemData();
        for (const QString& code : {u"GWS"_s, u"LAB"_s})
            database.MEASUREMENTS_CreateDataTypeTables(*database.DatabaseINV().DATATYPE_ROOT_FindDataType(code));
        // The flag is set in the constructor of the derived fixture, which runs before SetUp, so
        // it is already known here.
        if (FWithComplex)
            AddComplexDataType(database);
    }

    // The complex data type CPX (CVAL1, CVAL2) of the samples, with the sub data type SB1
    // (SVAL1) and below it SB3 (UVAL1).
    void AddComplexDataType(TPJO_Database& database)
    {
        // The data type tree is first built in a description of its own, which owns every type
        // added below. The pointers root and sb1 are therefore valid as long as source lives.
        TKOwned<TKClass_MeasurementDescription> source = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
        // Adds a type with the one parameter group P01 and returns it, so that the caller can hang
        // the next level below it.
        const auto add = [](TKClass_MeasurementDataTypes& list, const QString& code, const QStringList& fields) {
            TKClass_MeasurementDataType* type = list.AddDataType(code, code + u" name"_s, 0);
            TKClass_FieldDefs* defs =
                type->GetMeasurementParameterGroups()->AddGroup(u"P01"_s, u"Values"_s, 0)->GetParamDefs();
            // The fields are numbered from 1, so CVAL1 gets 1 and CVAL2 gets 2. Each field also
            // names the group P01 it was added to.
            for (qsizetype i = 0; i < fields.size(); ++i)
                defs->AddField(fields.at(i), u"N"_s, 8, 2, quint16(i + 1), 0, fields.at(i) + u" long"_s)
                    ->SetField_Grp(u"P01"_s);
            return type;
        };
        // CPX is the root, SB1 hangs in its group GROUP-1 and SB3 in GROUP-2 of SB1. Passing the
        // root to the database below is enough to hand over the whole tree.
        TKClass_MeasurementDataType* root = add(*source->GetDataTypes(), u"CPX"_s, {u"CVAL1"_s, u"CVAL2"_s});
        TKClass_MeasurementDataType* sb1 =
            add(*root->GetMeasurementDataTypeGroups()->AddGroup(u"{GROUP-1}"_s, u"Layers"_s)->GetMeasurementDataTypes(),
                u"SB1"_s, {u"SVAL1"_s});
        add(*sb1->GetMeasurementDataTypeGroups()->AddGroup(u"{GROUP-2}"_s, u"Parts"_s)->GetMeasurementDataTypes(),
            u"SB3"_s, {u"UVAL1"_s});
        ASSERT_TRUE(database.MEASUREMENTS_ROOT_AddDataType(*root, {}, nullptr));
        QSqlQuery query(database.ADOConnection()->Database());
        // The samples are linked to each level, not just to the root. These rows are again plain
        // SQL, so the system data is loaded once more afterwards.
        for (const QString& code : {u"CPX"_s, u"SB1"_s, u"SB3"_s})
            ASSERT_TRUE(query.exec(
                u"INSERT INTO %1 (INV_TYPE, DAT_TYPE) VALUES ('SDP', '%2')"_s.arg(T(u"SYS_INVTABS"_s), code)));
        database.MEASUREMENTS_LoadSystemData();
    }

    // Writes a sample of the data type (any level) below the parent sample; its new sample id.
    static QString Sample(TPJO_Database& database, const QString& code, const QString& invid, const QString& parent,
                          const QString& field, const QString& value)
    {
        // Searches every level, since SB1 and SB3 are not root types. Measure uses the search
        // among the roots instead.
        TKClass_MeasurementDataType* type = database.DatabaseINV().DATATYPE_COMPLEX_FindDataType(code);
        EXPECT_NE(type, nullptr);
        if (!type)
            return {};
        TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
        type->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->GetFieldDefs(), dtfltp_CompleteTable);
        TKClass_Record* record = table->AppendRecord();
        record->SetValue(0, invid);
        // An INVID such as 0000120035SDP001 is made of the project id (6 characters), the object
        // number (4), the point type (3) and a running number (3). mid(10, 3) therefore gives SDP.
        record->SetValue(1, invid.mid(10, 3));
        // Field 6 links to the parent sample; an empty value makes the record a root.
        record->SetValue(6, parent);
        record->SetValue(table->GetFieldDefs()->FindFieldIndex(field), value);
        database.MEASUREMENTS_RecordAction(*type, *record, tecmd_insert, {});
        // Field 2 was not set here, so its value now is the sample id given during the insert. The
        // caller passes it on as the parent of the next level.
        return record->GetValue(2);
    }

    // Object 35 of project 000012, written through a project of the source database.
    void FillSource()
    {
        // The project is a temporary one bound to the fixture's open database. Object 35 is added
        // first and then loaded into an object of its own, which is filled and saved below.
        TKOwned<TKClass_DatabaseProject> project = TK_Kolvex::CreateRoot<TKClass_DatabaseProject>();
        project->ProjectParams()->SetPrjID(u"000012"_s);
        project->ProjectParams()->SetPrjDatabaseName(kSource);
        project->SetDatabase(&Db());
        QStringList errors = ErrorLines([&] {
            project->PROJECT_Open();
            project->OBJECT_AddNew(kType, tuc_metric, 35, false);
        });
        ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        project->OBJECT_LoadByID(*object, 35, {}, {});
        // Returns the new record so that the caller can also set field 2 by its index; the version
        // field has no fixed name in this test, as buildType may have made it up from the count.
        const auto append = [&](const QString& table, const QList<std::pair<QString, QString>>& values) {
            TKClass_Table* target = object->TABLES_TableNeeded(table);
            TKClass_Record* record = target->AppendObjectRecord(false);
            for (const auto& [field, value] : values)
                record->SetValueByFieldName(field, value);
            return record;
        };
        TKClass_Table* general = object->TABLES_TableNeeded(u"GD"_s);
        // The general data takes one record per object in this test. A new one is appended just
        // when loading did not bring one, so that SHORTNAME and LONGNAME do not land in a second
        // record.
        if (general->GetRecordCount() == 0)
            general->AppendObjectRecord(false);
        general->GetRecord(0)->SetValueByFieldName(u"SHORTNAME"_s, u"B35"_s);
        general->GetRecord(0)->SetValueByFieldName(u"LONGNAME"_s, u"Borehole 35"_s);
        // Field 2 decides which layers belong together: version 1 gets the layers at depths 1.5
        // and 4, version 2 the one at depth 3. The reading test expects the layer counts 2 and 1
        // from this.
        append(u"LVTIT"_s, {})->SetValue(2, u"1"_s);
        object->TABLES_FindTable(u"LVTIT"_s)->GetRecord(0)->SetValueByFieldName(u"TITLE"_s, u"Drilled"_s);
        append(u"LVTIT"_s, {{u"TITLE"_s, u"Revised"_s}})->SetValue(2, u"2"_s);
        append(u"LVLAY"_s, {{u"DEPTH"_s, u"1.5"_s}, {u"CODE"_s, u"S"_s}})->SetValue(2, u"1"_s);
        append(u"LVLAY"_s, {{u"DEPTH"_s, u"4"_s}, {u"CODE"_s, u"G"_s}})->SetValue(2, u"1"_s);
        append(u"LVLAY"_s, {{u"DEPTH"_s, u"3"_s}, {u"CODE"_s, u"U"_s}})->SetValue(2, u"2"_s);
        // The sample ids carry the object's own identity, 000012 and 0035, which has to be
        // replaced when the object goes into another project.
        append(u"SAMPLES"_s, {})->SetValue(2, u"0000120035SDP001"_s);
        append(u"SAMPLES"_s, {})->SetValue(2, u"0000120035SDP002"_s);
        object->TABLES_CalculateUpdated();
        errors = ErrorLines([&] { project->OBJECT_Save(*object, {}); });
        ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();

        // Measurements are written directly to the database under the INVID and not through the
        // object, so they come after the save. BOR000 stands for the object itself; SDP002 stays
        // without measurements, which the reading test checks.
        Measure(Db(), u"GWS"_s, u"0000120035BOR000"_s, {{u"LEVEL"_s, u"12.5"_s}, {u"NOTE"_s, u"dry"_s}});
        Measure(Db(), u"LAB"_s, u"0000120035SDP001"_s, {{u"PH"_s, u"7.2"_s}, {u"REMARK"_s, u"clear"_s}});
        if (FWithComplex) {
            // The first sample: root r with SB1 a (SB3 x below it) and SB1 b.
            const QString sample = u"0000120035SDP001"_s;
            // Written from the top down, because each level needs the sample id of its parent. In
            // the source the root therefore has the lowest id of its tree.
            const QString r = Sample(Db(), u"CPX"_s, sample, QString(), u"CVAL1"_s, u"1"_s);
            const QString a = Sample(Db(), u"SB1"_s, sample, r, u"SVAL1"_s, u"30"_s);
            Sample(Db(), u"SB3"_s, sample, a, u"UVAL1"_s, u"100"_s);
            Sample(Db(), u"SB1"_s, sample, r, u"SVAL1"_s, u"11"_s);
        }
    }

    // Writes one sample of a root data type as a table with a single record. An ASSERT in here
    // leaves this function alone; FillSource carries on.
    static void Measure(TPJO_Database& database, const QString& code, const QString& invid,
                        const QList<std::pair<QString, QString>>& values)
    {
        TKClass_MeasurementDataType* type = database.DatabaseINV().DATATYPE_ROOT_FindDataType(code);
        ASSERT_NE(type, nullptr);
        TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
        type->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->GetFieldDefs(), dtfltp_CompleteTable);
        TKClass_Record* record = table->AppendRecord();
        record->SetValue(0, invid);
        record->SetValue(1, invid.mid(10, 3));
        // Field 2, the sample id, is left empty, as msop_NewSMPID asks for a new one on insert.
        record->SetValue(3, u"Sample of "_s + invid);
        // The values go in by field name, so the same call works whatever order the database gives
        // the parameters.
        for (const auto& [field, value] : values)
            record->SetValue(table->GetFieldDefs()->FindFieldIndex(field), value);
        database.MEASUREMENTS_InsertTable(*type, *table, 3782, msop_NewSMPID);
    }

    TKClass_Databases& List() { return *GetDatabases(); }
    // The result is dereferenced at once, so the name must be one of those SetUp put into the
    // list.
    TPJO_Database& Opened(const QString& name) { return *List().OpenDB(name, QString(), QString(), true); }

    // Builds the items KolvexApplication, Databases, Database and the step, with indexes 0 to 3;
    // this is why the tests look at PathItem(3). Without withIdentifier the identifier is ignored
    // and the step names a kind of object, as inserts need it.
    TKOwned<TKClass_KolvexObjectPath> PathTo(const QString& database, const QString& step, const QString& identifier,
                                            bool withIdentifier = true)
    {
        TKOwned<TKClass_KolvexObjectPath> path = TK_Kolvex::CreateRoot<TKClass_KolvexObjectPath>();
        path->AddPathItem(u"KolvexApplication"_s);
        path->AddPathItem(u"Databases"_s);
        path->AddPathItem(u"Database"_s, database, false);
        if (withIdentifier)
            path->AddPathItem(step, identifier, false);
        else
            path->AddPathItem(step);
        return path;
    }

    // The object read by path from the source database.
    TKClass_DatabaseObject* ReadByPath(TKClass_KolvexObjectPath& path)
    {
        // Reading must raise no messages even when it finds nothing; a wrong identifier shows in
        // the state of the path step and in a null result. ObjectAs also gives null for an object
        // of another class.
        TK_Kolvex* read = nullptr;
        const QStringList errors = ErrorLines([&] { read = FRoot->API_ReadObject(&path); });
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        return ObjectAs<TKClass_DatabaseObject>(read);
    }

    // The object's rows of every table (and its measurements), by table, in a form that leaves
    // out the object's own identity: the project id and number inside INVIDs become "#".
    QStringList ObjectRows(TPJO_Database& database, const QString& prjID, int locID)
    {
        // For project 000012 and object 35 the identity is 0000120035, so 0000120035SDP001 becomes
        // #SDP001. A copy with the identity DST0010001 gives the same text.
        const QString where = u" WHERE PRJ_ID = '%1' AND LOCID = %2 ORDER BY RECID"_s.arg(prjID).arg(locID);
        const QString identity = prjID + QString::number(locID).rightJustified(4, u'0');
        QStringList result;
        for (const auto& [table, columns] :
             QList<std::pair<QString, QString>>{{u"LOC_GD"_s, u"RECID, SHORTNAME, LONGNAME"_s},
                                                {u"LOC_LVTIT"_s, u"RECID, 2, TITLE"_s},
                                                {u"LOC_LVLAY"_s, u"RECID, DEPTH, CODE"_s},
                                                {u"LOC_SAMPLES"_s, u"RECID, INVID"_s}}) {
            // The 2 in the column list of LOC_LVTIT is a place holder for field 2. It is replaced
            // by the real column name, since a literal 2 in SQL would just return the number 2 for
            // each row.
            QString cols = columns;
            cols.replace(u", 2,"_s, u", "_s + FieldName(database, table, 2) + u',');
            for (const QString& row : rows(database, u"SELECT "_s + cols + u" FROM "_s + T(table) + where))
                result.append(table + u": "_s + QString(row).replace(identity, u"#"_s));
        }
        for (const auto& [code, fields] : QList<std::pair<QString, QStringList>>{
                 {u"GWS"_s, {u"LEVEL"_s, u"NOTE"_s}}, {u"LAB"_s, {u"PH"_s, u"REMARK"_s}}}) {
            TKClass_MeasurementDataType* type = database.DatabaseINV().DATATYPE_ROOT_FindDataType(code);
            // A missing data type becomes a line of its own, so the comparison fails with a
            // readable text instead of a null access.
            if (!type) {
                result.append(code + u": <no data type>"_s);
                continue;
            }
            TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
            // The six wildcards cover the point type and the running number, such as BOR000 or
            // SDP001. One load thus brings the measurements of the object and those of its
            // samples.
            database.MEASUREMENTS_LoadDataType(identity + QString(6, database.SingleJoker()), *type, *table, {}, 3782);
            for (qsizetype r = 0; r < table->GetRecordCount(); ++r) {
                const TKClass_Record* record = table->GetRecord(r);
                QStringList values{QString(record->GetValue(0)).replace(identity, u"#"_s)};
                // Read by name, so the line looks the same in both databases although OtherDB
                // lists REMARK before PH.
                for (const QString& field : fields)
                    values.append(record->GetValue(field));
                result.append(code + u": "_s + values.join(u'|'));
            }
        }
        return result;
    }
    // The name of the column at the position of the object table (the first column is PRJ_ID).
    QString FieldName(TPJO_Database& database, const QString& table, int fieldIndex)
    {
        // The condition 1 = 0 returns no rows, but the query still describes its columns.
        QSqlQuery query(database.ADOConnection()->Database());
        if (!query.exec(u"SELECT * FROM "_s + T(table) + u" WHERE 1 = 0"_s))
            return u"RECID"_s;
        // PRJ_ID comes first in the database table and is no field of the object table, so field 2
        // is column 3, counted from zero.
        return query.record().fieldName(fieldIndex + 1);
    }
    // Counts the registered objects of every project in the database, so an object written into a
    // wrong project would be noticed as well.
    int RegisterRows(TPJO_Database& database)
    {
        return rows(database, u"SELECT LOCID FROM "_s + T(u"LOC_LOCREG"_s)).size();
    }

    // The caller owns the result and lends it to the insert as a plain pointer. The database name
    // is OtherDB for each project id, so a test that inserts into the source passes null instead.
    static TKOwned<TKClass_ProjectParams> DestinationParams(const QString& prjID = u"DST001"_s)
    {
        TKOwned<TKClass_ProjectParams> params = TK_Kolvex::Create<TKClass_ProjectParams>();
        params->SetPrjID(prjID);
        params->SetPrjName(u"Destination"_s);
        params->SetPrjDatabaseName(kOther);
        // The project opens with the flags of its parameters.
        if (prjID == u"DST002")
            params->SetPrjOptions(TKClass_ProjectParams::PrjOptNoObjectInsert);
        return params;
    }
    // The class XML of the source object.
    QString SourceXML()
    {
        // The path stays alive until the XML has been written. A failed read gives an empty
        // string, which a test can check before it goes on.
        TKOwned<TKClass_KolvexObjectPath> path = PathTo(kSource, u"DatabaseObject"_s, u"0000120035"_s);
        TKClass_DatabaseObject* object = ReadByPath(*path);
        EXPECT_NE(object, nullptr);
        return object ? object->SaveToClassXMLString() : QString();
    }

    // Owned here while the global registry holds a plain pointer to it, so it must be taken out of
    // the registry before it is reset.
    TKOwned<TKClass_ObjectTypeDefinitions> FSystem;
    IKolvexObjectTypeDefinitions* FPreviousSystem = nullptr;
    TKOwned<TKClass_KolvexApplication> FRoot;
    // Has to be set before SetUp runs, because the databases are filled there.
    bool FWithComplex = false;
};


// ---------------------------------------------------------------------------------------------
// Reading

TEST_P(DatabaseObjectTest, APathReadsTheObjectWholeWithLayersDetailsAndMeasurements)
{
    TKOwned<TKClass_KolvexObjectPath> path = PathTo(kSource, u"DatabaseObject"_s, u"0000120035"_s);
    TKClass_DatabaseObject* object = ReadByPath(*path);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(path->PathItem(3)->PathItemState(), cpts_Successful);
    // The path step keeps a reference to the very object that the read returned, not to a second
    // one.
    EXPECT_EQ(path->PathItem(3)->KolvexClassInstance(), object);

    EXPECT_EQ(object->Params()->ProjectID(), u"000012");
    EXPECT_EQ(object->Params()->LOCID(), 35u);
    ASSERT_EQ(object->ObjectTypeDefinitions()->GetObjectTypes()->Count(), 1);
    EXPECT_EQ(object->ObjectDescriptor(), kType);
    EXPECT_EQ(object->ObjectTypeDefinitions()->ObjectType(0)->GetObjectTypeVars(), nullptr);

    QStringList invTypes;
    for (qsizetype i = 0; i < object->MeasurementDescription()->GetInvTypes()->Count(); ++i)
        invTypes.append(object->MeasurementDescription()->GetInvTypes()->InvType(i)->Code());
    EXPECT_EQ(invTypes, (QStringList{u"BOR"_s, u"SDP"_s}));
    EXPECT_NE(object->MeasurementDescription()->DATATYPE_ROOT_FindDataType(u"GWS"_s), nullptr);
    EXPECT_NE(object->MeasurementDescription()->DATATYPE_ROOT_FindDataType(u"LAB"_s), nullptr);

    // The non-empty tables of types 1, 18 and 9 in that order, without field definitions and
    // with the record ids in field 1.
    TKClass_Tables* tables = object->DataTables();
    // LVLAY must not show up at this level: the layers travel inside the records of LVTIT, as the
    // next part checks.
    QStringList descriptors;
    for (qsizetype i = 0; i < tables->Count(); ++i) {
        const TKClass_Table* table = tables->Table(i);
        descriptors.append(table->GetDescriptor());
        const TKClass_FieldDefs* fields = table->GetFieldDefs();
        EXPECT_TRUE(!fields || fields->Count() == 0) << table->GetDescriptor().toStdString();
        // Field 1 holds the record id as text and must agree with RecordID, the number kept beside
        // the values.
        for (qsizetype r = 0; r < table->GetRecordCount(); ++r)
            EXPECT_EQ(table->GetRecord(r)->GetValue(1), QString::number(table->GetRecord(r)->RecordID));
    }
    EXPECT_EQ(descriptors, (QStringList{u"GD"_s, u"LVTIT"_s, u"SAMPLES"_s}));

    // Each layer version carries its own layers as a table of type 19.
    const TKClass_Table* versions = tables->FindTableByDescriptor(u"LVTIT"_s);
    ASSERT_EQ(versions->GetRecordCount(), 2);
    QList<qsizetype> layerCounts;
    // The class data of a record is of a general type; for a layer version it has to be one table,
    // while measurements come as a collection of tables.
    for (qsizetype r = 0; r < 2; ++r) {
        const auto* details = ObjectAs<TKClass_Table>(versions->GetRecord(r)->RecordClassData());
        ASSERT_NE(details, nullptr);
        EXPECT_EQ(details->GetTableType(), 19);
        EXPECT_EQ(details->GetDescriptor(), u"LVLAY");
        layerCounts.append(details->GetRecordCount());
        // Each layer repeats the version number in field 2, so version 1 must not carry the layer
        // at depth 3, which belongs to version 2.
        for (qsizetype d = 0; d < details->GetRecordCount(); ++d)
            EXPECT_EQ(details->GetRecord(d)->GetValue(2), versions->GetRecord(r)->GetValue(2));
    }
    EXPECT_EQ(layerCounts, (QList<qsizetype>{2, 1}));

    // The object's and the first sample's measurements as tables of type 36 named after the
    // data types; the second sample has none.
    const auto measurements = [](const TKClass_Record* record) {
        // Gives display name, table type and record count for each table, such as
        // Groundwater/36/1. A record without class data makes carried null, which ends the loop at
        // once and leaves the list empty.
        QStringList names;
        const auto* carried = ObjectAs<TKClass_Tables>(record->RecordClassData());
        for (qsizetype m = 0; carried && m < carried->Count(); ++m) {
            const TKClass_Table* table = carried->Table(m);
            names.append(table->GetDisplayName() + u'/' + QString::number(table->GetTableType()) + u'/' +
                         QString::number(table->GetRecordCount()));
        }
        return names;
    };
    EXPECT_EQ(measurements(tables->FindTableByDescriptor(u"GD"_s)->GetRecord(0)), (QStringList{u"Groundwater/36/1"_s}));
    const TKClass_Table* samples = tables->FindTableByDescriptor(u"SAMPLES"_s);
    ASSERT_EQ(samples->GetRecordCount(), 2);
    EXPECT_EQ(measurements(samples->GetRecord(0)), (QStringList{u"Laboratory/36/1"_s}));
    EXPECT_TRUE(measurements(samples->GetRecord(1)).isEmpty());
}

TEST_P(DatabaseObjectTest, IdentifiersThatNameNoObjectMarkTheStepInvalid)
{
    // 000012AB35 has no number where the object number belongs and 000012 has none at all, so both
    // are turned down before a project is opened. 0000120099 is well formed, but the project has
    // no object 99, which shows only after opening it; one project is then loaded.
    struct TCase {
        QString Identifier;
        bool ProjectOpened;   // whether the database was asked at all
    };
    for (const TCase& c : {TCase{u"000012AB35"_s, false}, TCase{u"000012"_s, false}, TCase{u"0000120099"_s, true}}) {
        SCOPED_TRACE(c.Identifier.toStdString());
        // Each pass starts without loaded projects, as the count at its end would otherwise
        // include those of the pass before.
        List().RemoveAllProjects();
        TKOwned<TKClass_KolvexObjectPath> path = PathTo(kSource, u"DatabaseObject"_s, c.Identifier);
        EXPECT_EQ(ReadByPath(*path), nullptr);
        EXPECT_EQ(path->PathItem(3)->PathItemState(), cpts_InvalidObjectIdentifier);
        EXPECT_EQ(path->PathItem(3)->KolvexClassInstance(), nullptr);
        EXPECT_EQ(List().FindDataBaseItem(kSource)->LoadedProjectCount(), c.ProjectOpened ? 1 : 0);
    }
    // A database without unique object ids answers no database objects.
    TKOwned<TKClass_KolvexObjectPath> path = PathTo(kOther, u"DatabaseObject"_s, u"DST0010001"_s);
    // Just the missing success is required here, not a certain error state.
    EXPECT_EQ(ReadByPath(*path), nullptr);
    EXPECT_NE(path->PathItem(3)->PathItemState(), cpts_Successful);
}

TEST_P(DatabaseObjectTest, TheDatabaseAnswersItsObjectTypesAndTheConfigurationTheGlobalOnes)
{
    TKOwned<TKClass_KolvexObjectPath> path = PathTo(kSource, u"ObjectTypeDefinitions"_s, QString(), false);
    auto* types = ObjectAs<TKClass_ObjectTypeDefinitions>(FRoot->API_ReadObject(path.get()));
    ASSERT_NE(types, nullptr);
    ASSERT_NE(types->FindObjectType(kType), nullptr);
    // The path hands out the definitions the database itself uses, so a change through one is seen
    // through the other.
    EXPECT_EQ(types, List().FindDataBaseItem(kSource)->ObjectTypeDefinitions());

    // Asks for one step below SystemConfiguration, which has index 2 in this path. The state is
    // returned together with the object because the path ends with the lambda.
    const auto configuration = [&](const QString& step) {
        TKOwned<TKClass_KolvexObjectPath> global = TK_Kolvex::CreateRoot<TKClass_KolvexObjectPath>();
        global->AddPathItem(u"KolvexApplication"_s);
        global->AddPathItem(u"SystemConfiguration"_s);
        global->AddPathItem(step);
        TK_Kolvex* found = FRoot->API_ReadObject(global.get());
        return std::pair(found, global->PathItem(2)->PathItemState());
    };
    EXPECT_EQ(configuration(u"ObjectTypeDefinitions"_s), std::pair(static_cast<TK_Kolvex*>(FSystem.get()), cpts_Successful));
    // No system measurement description is installed here.
    ASSERT_EQ(KolvexSystemMeasurementDescription(), nullptr);
    EXPECT_EQ(configuration(u"MeasurementDescription"_s).first, nullptr);
    TKOwned<TKClass_MeasurementDescription> description = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    InstallKolvexSystemMeasurementDescription(description.get());
    const auto found = configuration(u"MeasurementDescription"_s);
    // The description is a local object and the installed pointer does not own it. It is taken out
    // again before the result is checked, so the global cannot outlive it.
    InstallKolvexSystemMeasurementDescription(nullptr);
    EXPECT_EQ(found, std::pair(static_cast<TK_Kolvex*>(description.get()), cpts_Successful));
}

// ---------------------------------------------------------------------------------------------
// Inserting

TEST_P(DatabaseObjectTest, AnObjectReadFromOneDatabaseIsInsertedIntoAnotherAsItWas)
{
    const QString xml = SourceXML();
    ASSERT_FALSE(xml.isEmpty());
    // Spelled out in full, so that the later comparison cannot pass with two lists that are
    // equally incomplete.
    const QStringList source = ObjectRows(Opened(kSource), u"000012"_s, 35);
    ASSERT_EQ(source, (QStringList{u"LOC_GD: 1|B35|Borehole 35"_s, u"LOC_LVTIT: 1|1|Drilled"_s,
                                   u"LOC_LVTIT: 2|2|Revised"_s, u"LOC_LVLAY: 1|1.5|S"_s, u"LOC_LVLAY: 2|4|G"_s,
                                   u"LOC_LVLAY: 3|3|U"_s, u"LOC_SAMPLES: 1|#SDP001"_s, u"LOC_SAMPLES: 2|#SDP002"_s,
                                   u"GWS: #BOR000|12.5|dry"_s, u"LAB: #SDP001|7.2|clear"_s}));

    TKClass_Database* other = List().FindDataBaseItem(kOther);
    Opened(kOther);
    TKOwned<TKClass_KolvexObjectPath> path = PathTo(kOther, u"DatabaseObject"_s, QString(), false);
    TKClass_KolvexObjectPathItem* step = path->PathItem(3);
    TKOwned<TKClass_ProjectParams> destination = DestinationParams();
    const QStringList errors = ErrorLines([&] { other->InsertDatabaseObject(step, destination.get(), xml); });
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(step->PathItemState(), cpts_Successful);
    // DST001 has no objects yet, so the new one gets number 1, written with four digits after the
    // project id.
    EXPECT_EQ(step->KolvexObjectIdentifier(), u"DST0010001");

    // Field by field as in the source, with the destination's identifiers.
    EXPECT_EQ(ObjectRows(Opened(kOther), u"DST001"_s, 1), source);
    // ObjectRows hides the identity, so the rewritten sample ids are checked here as they are
    // stored.
    EXPECT_EQ(rows(Opened(kOther), u"SELECT INVID FROM "_s + T(u"LOC_SAMPLES"_s) + u" ORDER BY RECID"_s),
              (QStringList{u"DST0010001SDP001"_s, u"DST0010001SDP002"_s}));
    // The object register has a LONGNAME of its own, which must follow the general data of the
    // inserted object.
    EXPECT_EQ(rows(Opened(kOther), u"SELECT LONGNAME FROM "_s + T(u"LOC_LOCREG"_s) + u" WHERE PRJ_ID = 'DST001'"_s),
              (QStringList{u"Borehole 35"_s}));
}

// A record's class data of its own (as a configurable ground description keeps its layers)
// goes into the new object with the record; layer details and measurements do not stay on it.
TEST_P(DatabaseObjectTest, ARecordsOwnClassDataGoesWithItIntoTheNewObject)
{
    const QString xml = SourceXML();
    TKOwned<TKClass_DatabaseObject> carried = TK_Kolvex::CreateRoot<TKClass_DatabaseObject>();
    {
        // Class data of records is read just while this scope object lives. The inner braces end
        // it right after loading; what was read stays with the object.
        const TKRecordClassDataReadScope classData;
        carried->LoadFromClassXMLString(xml);
    }
    TKClass_Table* samples = carried->DataTables()->FindTableByDescriptor(u"SAMPLES"_s);
    ASSERT_NE(samples, nullptr);
    ASSERT_EQ(samples->GetRecordCount(), 2);
    // The second sample has no measurements, so the table set below is the one thing its class
    // data holds.
    ASSERT_EQ(samples->GetRecord(1)->RecordClassData(), nullptr);
    TKOwned<TKClass_Table> note = TK_Kolvex::CreateRoot<TKClass_Table>();
    note->GetTableStructure()->Description()->SetTab_Desc(u"NOTE"_s);
    // NOTE has type 5, unlike the layer details, which come as tables of type 19.
    note->GetTableStructure()->Description()->SetTab_Type(5);
    // The record takes over the table, hence release.
    samples->GetRecord(1)->SetRecordClassData(note.release());

    Opened(kOther);
    TKOwned<TKClass_ProjectParams> destination = DestinationParams();
    auto* project = ObjectAs<TKClass_DatabaseProject>(List().ProjectNeeded(*destination));
    ASSERT_NE(project, nullptr);
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    // Prepares an empty object with number 1 of the destination project, typed by the definitions
    // of that database.
    object->RUNTIME_InitialisationNewInProject(project, 1, project->DatabaseOTD(), kType);
    // Fills the object in memory, and the checks look at that object before any OBJECT_Save. This
    // makes it possible to see what stays on the records.
    const QStringList errors = ErrorLines([&] { carried->InsertObject_Prepare(*project, *object, false); });
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();

    const TKClass_Table* inserted = object->TABLES_FindTable(u"SAMPLES"_s);
    ASSERT_NE(inserted, nullptr);
    ASSERT_EQ(inserted->GetRecordCount(), 2);
    const auto* own = ObjectAs<TKClass_Table>(inserted->GetRecord(1)->RecordClassData());
    ASSERT_NE(own, nullptr) << "the record's own class data arrives";
    EXPECT_EQ(own->GetDescriptor(), u"NOTE");
    // This sample came with a collection of laboratory tables as class data. Left on the record,
    // it would be stored a second time with the object.
    EXPECT_EQ(inserted->GetRecord(0)->RecordClassData(), nullptr) << "the measurements are written apart";
    const TKClass_Table* versions = object->TABLES_FindTable(u"LVTIT"_s);
    ASSERT_NE(versions, nullptr);
    for (qsizetype r = 0; r < versions->GetRecordCount(); ++r)
        EXPECT_EQ(versions->GetRecord(r)->RecordClassData(), nullptr) << "the layer details go into their table";
}

// A table of class data (a configurable ground description) carries its layers in its own
// class data and has no records: the class data arrives and the table is marked for saving.
TEST_P(DatabaseObjectTest, ATablesOwnClassDataGoesWithItWithoutRecords)
{
    const QString xml = SourceXML();
    TKOwned<TKClass_DatabaseObject> carried = TK_Kolvex::CreateRoot<TKClass_DatabaseObject>();
    carried->LoadFromClassXMLString(xml);
    TKClass_Table* samples = carried->DataTables()->FindTableByDescriptor(u"SAMPLES"_s);
    ASSERT_NE(samples, nullptr);
    // Without records the table could be taken for empty and left out, so its class data is what
    // must keep it in the transfer.
    samples->GetTableData()->ClearRecords();
    TKOwned<TKClass_Table> note = TK_Kolvex::CreateRoot<TKClass_Table>();
    note->GetTableStructure()->Description()->SetTab_Desc(u"NOTE"_s);
    samples->SetTableClassData(note.release());
    // Round trip through the class XML, as the insert interface reads it.
    TKOwned<TKClass_DatabaseObject> read = TK_Kolvex::CreateRoot<TKClass_DatabaseObject>();
    // Loaded without a read scope: the scope governs the class data of records, while that of a
    // table comes along regardless, as the check of NOTE at the end shows.
    read->LoadFromClassXMLString(carried->SaveToClassXMLString());

    Opened(kOther);
    TKOwned<TKClass_ProjectParams> destination = DestinationParams();
    auto* project = ObjectAs<TKClass_DatabaseProject>(List().ProjectNeeded(*destination));
    ASSERT_NE(project, nullptr);
    // Each of the two runs needs an untouched object, as the first fills its object and the second
    // changes a table description.
    const auto newObject = [&] {
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        object->RUNTIME_InitialisationNewInProject(project, 1, project->DatabaseOTD(), kType);
        return object;
    };

    // An ordinary table takes no class data from the carried one.
    {
        // Runs before the option bit is set, while SAMPLES is still an ordinary table. The table
        // may be missing in the result or be there without class data; both are right.
        TKOwned<TKClass_KolvexObject> object = newObject();
        const QStringList errors = ErrorLines([&] { read->InsertObject_Prepare(*project, *object, false); });
        ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        const TKClass_Table* inserted = object->TABLES_FindTable(u"SAMPLES"_s);
        EXPECT_TRUE(!inserted || !ObjectAs<TKClass_Table>(inserted->GetTableClassData()));
    }
    TKOwned<TKClass_KolvexObject> object = newObject();
    TKClass_TableStructure* structure =
        object->GetObjectTypeDefinitions()->GetTableStructures()->TableStructureByDescriptor(u"SAMPLES"_s);
    ASSERT_NE(structure, nullptr);
    // Turns SAMPLES into a table of class data for the second run. A table that already exists in
    // the object may have a structure of its own, so the bit is set there as well.
    structure->Description()->SetOptionBit(TKClass_TableDescription::OptClassData, true);
    if (TKClass_Table* existing = object->TABLES_FindTable(u"SAMPLES"_s))
        existing->GetTableStructure()->Description()->SetOptionBit(TKClass_TableDescription::OptClassData, true);
    const QStringList errors = ErrorLines([&] { read->InsertObject_Prepare(*project, *object, false); });
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    const TKClass_Table* inserted = object->TABLES_FindTable(u"SAMPLES"_s);
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(inserted->GetRecordCount(), 0);
    const auto* own = ObjectAs<TKClass_Table>(inserted->GetTableClassData());
    ASSERT_NE(own, nullptr) << "the table's own class data arrives";
    EXPECT_EQ(own->GetDescriptor(), u"NOTE");
    // With no records there is no changed record to trigger a save, so the mark on the table data
    // has to do it.
    EXPECT_TRUE(inserted->GetTableData()->WasUpdateC) << "the class data is saved with the object";
}

TEST_P(DatabaseObjectTest, APathInsertIntoAUniqueIdDatabaseTakesAFreeObjectId)
{
    const QString xml = SourceXML();
    TKOwned<TKClass_KolvexObjectPath> path = PathTo(kSource, u"DatabaseObject"_s, QString(), false);
    // No destination project is passed on this way. The object goes back into project 000012,
    // which its own data names, and takes number 36 because 35 is in use.
    FRoot->API_InsertObject(path.get(), QVariant(xml));
    TKClass_KolvexObjectPathItem* step = path->PathItem(3);
    ASSERT_EQ(step->PathItemState(), cpts_Successful) << step->PathItemStateMessage().toStdString();
    const QString identifier = step->KolvexObjectIdentifier();
    ASSERT_EQ(identifier, u"0000120036");
    EXPECT_EQ(ObjectRows(Opened(kSource), u"000012"_s, 36), ObjectRows(Opened(kSource), u"000012"_s, 35));

    // The inserted object reads back by its identifier.
    List().RemoveAllProjects();
    TKOwned<TKClass_KolvexObjectPath> again = PathTo(kSource, u"DatabaseObject"_s, identifier);
    EXPECT_NE(ReadByPath(*again), nullptr);
}

TEST_P(DatabaseObjectTest, RefusedInsertsWriteNothing)
{
    const QString xml = SourceXML();
    ASSERT_FALSE(xml.isEmpty());
    // The source object with 1,000 samples.
    TKOwned<TKClass_DatabaseObject> large = TK_Kolvex::CreateRoot<TKClass_DatabaseObject>();
    {
        // The scope keeps layers and measurements in the object, so the refused texts are as
        // complete as the accepted one and differ just in the point under test.
        const TKRecordClassDataReadScope classData;
        large->LoadFromClassXMLString(xml);
    }
    TKClass_Table* samples = large->DataTables()->FindTableByDescriptor(u"SAMPLES"_s);
    // Raises the two samples to 1,000, one more than the 999 that the expected error names. The
    // running number at the end of an INVID has three digits, as in SDP001.
    while (samples->GetRecordCount() < 1000)
        samples->AppendRecord()->SetValue(3, u"S"_s);
    const QString tooLarge = large->SaveToClassXMLString();
    // A table the type lacks.
    samples->GetTableStructure()->Description()->SetTab_Desc(u"NOSUCH"_s);
    const QString unknownTable = large->SaveToClassXMLString();
    // The object's type under a class name no class has.
    QString unknownClass = xml;
    // The opening tag is replaced without its closing bracket, so attributes may follow it, and
    // the end tag is replaced to match. The text stays well-formed XML and fails because of the
    // class name alone.
    unknownClass.replace(u"<ObjectTypeDefinitions"_s, u"<NoSuchKolvexClass"_s)
        .replace(u"</ObjectTypeDefinitions>"_s, u"</NoSuchKolvexClass>"_s);

    // An empty Expected accepts any error text, as for the malformed XML, where the wording is
    // left open. An empty Destination makes the loop pass null as the project.
    struct TCase {
        const char* Name;
        QString Database;
        QString Destination;   // the destination project; empty for none
        QString Data;
        bool ReadOnly;
        QString Expected;   // a text the error holds
    };
    const QList<TCase> cases = {
        {"read-only destination", kOther, u"DST001"_s, xml, true, GetResMessage(2624)},
        {"project that takes no objects", kOther, u"DST002"_s, xml, false, GetResMessage(2621)},
        {"no destination without unique ids", kOther, QString(), xml, false, u"IERR_InsertDatabaseObject"_s},
        {"1000 interval records", kOther, u"DST001"_s, tooLarge, false, u"999"_s},
        {"table the type lacks", kOther, u"DST001"_s, unknownTable, false, GetResMessageFmt(8502, {u"NOSUCH"_s})},
        {"malformed text", kOther, u"DST001"_s, u"<Kolvex><unclosed>"_s, false, QString()},
        {"an unknown class", kOther, u"DST001"_s, unknownClass, false, u"object type"_s},
        {"no destination, 1000 records", kSource, QString(), tooLarge, false, u"999"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TPJO_Database& database = Opened(c.Database);
        // The flag belongs to the database in the list, which all cases share. It is therefore set
        // anew for each case and cleared right after the insert, before an ASSERT can leave the
        // loop.
        database.SetReadOnly(c.ReadOnly);
        // The counts are taken for each case, so a case that did write something does not disturb
        // the next one.
        const int before = RegisterRows(database);
        const int measurementsBefore = rows(database, u"SELECT INVID FROM "_s + T(u"MES_MESREG"_s)).size();
        TKOwned<TKClass_ProjectParams> destination = DestinationParams(c.Destination);
        TKOwned<TKClass_KolvexObjectPath> path = PathTo(c.Database, u"DatabaseObject"_s, QString(), false);
        const QStringList errors = ErrorLines([&] {
            List().FindDataBaseItem(c.Database)->InsertDatabaseObject(path->PathItem(3),
                                                                       c.Destination.isEmpty() ? nullptr : destination.get(),
                                                                       c.Data);
        });
        database.SetReadOnly(false);
        ASSERT_FALSE(errors.isEmpty());
        if (!c.Expected.isEmpty()) {
            EXPECT_TRUE(errors.join(u'\n').contains(c.Expected)) << errors.join(u'\n').toStdString();
        }
        EXPECT_NE(path->PathItem(3)->PathItemState(), cpts_Successful);
        EXPECT_EQ(RegisterRows(database), before);
        EXPECT_EQ(rows(database, u"SELECT INVID FROM "_s + T(u"MES_MESREG"_s)).size(), measurementsBefore);
    }
}

// The laboratory data of the first sample is written last: with data tables that do not fit, the
// insert fails after the object, its tables and the groundwater data went in, and all of it goes.
TEST_P(DatabaseObjectTest, AFailureAfterTheObjectWasAddedLeavesTheDestinationAsItWas)
{
    const QString xml = SourceXML();
    ASSERT_FALSE(xml.isEmpty());
    TPJO_Database& database = Opened(kOther);
    // Looks for the data tables of LAB in SQLite's own catalogue, as their full names carry a
    // prefix. The list must not be empty, or the insert would meet no obstacle.
    const QStringList labTables =
        rows(database, u"SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE '%MES_LAB%'"_s);
    ASSERT_FALSE(labTables.isEmpty());
    for (const QString& table : labTables) {
        QSqlQuery query(database.ADOConnection()->Database());
        ASSERT_TRUE(query.exec(u"DROP TABLE "_s + table)) << table.toStdString();
        // The tables exist again, but without the expected columns. The insert gets as far as the
        // laboratory values and fails there, when earlier rows have already been written.
        ASSERT_TRUE(query.exec(u"CREATE TABLE "_s + table + u" (UNRELATED INTEGER)"_s)) << table.toStdString();
    }
    // Keeps the rows themselves and not just their number, so a replaced row would be noticed too.
    // The three tables stand for the object register, the measurements and the general data.
    const QStringList registerBefore = rows(database, u"SELECT PRJ_ID, LOCID FROM "_s + T(u"LOC_LOCREG"_s));
    const QStringList measurementsBefore = rows(database, u"SELECT INVID FROM "_s + T(u"MES_MESREG"_s));
    const QStringList generalBefore = rows(database, u"SELECT PRJ_ID, LOCID FROM "_s + T(u"LOC_GD"_s));

    TKOwned<TKClass_KolvexObjectPath> path = PathTo(kOther, u"DatabaseObject"_s, QString(), false);
    TKOwned<TKClass_ProjectParams> destination = DestinationParams();
    const QStringList errors = ErrorLines([&] {
        List().FindDataBaseItem(kOther)->InsertDatabaseObject(path->PathItem(3), destination.get(), xml);
    });
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_NE(path->PathItem(3)->PathItemState(), cpts_Successful);
    EXPECT_EQ(rows(database, u"SELECT PRJ_ID, LOCID FROM "_s + T(u"LOC_LOCREG"_s)), registerBefore);
    EXPECT_EQ(rows(database, u"SELECT INVID FROM "_s + T(u"MES_MESREG"_s)), measurementsBefore);
    EXPECT_EQ(rows(database, u"SELECT PRJ_ID, LOCID FROM "_s + T(u"LOC_GD"_s)), generalBefore);
    // The rollback must also close what was opened: a transaction left behind would take in the
    // work of later callers.
    EXPECT_EQ(database.ADOConnection()->TransactionDepth(), 0);
}

TEST_P(DatabaseObjectTest, RecordClassDataIsReadOnlyInsideTheScope)
{
    const QString xml = SourceXML();
    // Loads the same text with and without the scope and tells whether the first layer version has
    // class data. The scope has ended by the time this is looked at.
    const auto versionDetails = [&](bool inScope) {
        TKOwned<TKClass_DatabaseObject> object = TK_Kolvex::CreateRoot<TKClass_DatabaseObject>();
        if (inScope) {
            const TKRecordClassDataReadScope classData;
            object->LoadFromClassXMLString(xml);
        } else {
            object->LoadFromClassXMLString(xml);
        }
        const TKClass_Table* versions = object->DataTables()->FindTableByDescriptor(u"LVTIT"_s);
        return versions && versions->GetRecordCount() > 0 && versions->GetRecord(0)->RecordClassData();
    };
    EXPECT_TRUE(versionDetails(true));
    // Checked after the first load, to show that the end of the scope has withdrawn the
    // permission; the second load then depends on it.
    EXPECT_FALSE(RecordClassDataReadAllowed());
    EXPECT_FALSE(versionDetails(false));
}

// The first sample of the source object also holds a complex data type CPX with two levels of
// sub data types; both databases know it.
class ComplexDatabaseObjectTest : public DatabaseObjectTest {
protected:
    // Set here and not in SetUp, since the base SetUp already fills both databases.
    ComplexDatabaseObjectTest() { FWithComplex = true; }
    // One test of this fixture installs the loader and another needs it absent, so it is taken out
    // after each of them.
    void TearDown() override
    {
        UninstallMesdataLoader();
        DatabaseObjectTest::TearDown();
    }
    // The samples of the point in the destination: data type, its value, and the data type
    // and value of its parent sample ("-" for none).
    QStringList Samples(TPJO_Database& database, const QString& invid)
    {
        // Writes a sample as "SB1:30 below CPX:1", naming its parent by type and value. Sample ids
        // stay out of the text, because they differ between the databases.
        QStringList result;
        const QString mesreg = T(u"MES_MESREG"_s);
        // The value field depends on the data type, and the table name is put together from it,
        // such as MES_SB1TAB01. The detour through a number evens out the notation, so 30.00 and
        // 30 both give 30; a sample without a data row gives "?".
        const auto value = [&](const QString& code, const QString& smpid) -> QString {
            const QString field = code == u"CPX" ? u"CVAL1"_s : code == u"SB1" ? u"SVAL1"_s : u"UVAL1"_s;
            const QStringList found = rows(database, u"SELECT %1 FROM %2 WHERE SMPID = %3"_s.arg(
                                                         field, T(u"MES_"_s + code + u"TAB01"_s), smpid));
            return found.isEmpty() ? u"?"_s : QString::number(found.first().toDouble());
        };
        for (const QString& row : rows(database, u"SELECT DAT_TYPE, SMPID, PARSMPID FROM %1 WHERE INVID = '%2' AND "
                                                 "DAT_TYPE IN ('CPX', 'SB1', 'SB3') ORDER BY SMPID"_s.arg(mesreg, invid))) {
            const QStringList parts = row.split(u'|');
            QString parent = u"-"_s;
            // Both an empty value and 0 mean that there is no parent; rows has already turned null
            // into an empty string.
            if (!parts.at(2).isEmpty() && parts.at(2) != u"0") {
                // The parent must belong to the same point. A link that still holds an id from the
                // source shows up as "<lost>" or with a wrong parent value.
                const QStringList up = rows(database, u"SELECT DAT_TYPE FROM %1 WHERE SMPID = %2 AND INVID = '%3'"_s.arg(
                                                          mesreg, parts.at(2), invid));
                parent = up.isEmpty() ? u"<lost>"_s : up.first() + u':' + value(up.first(), parts.at(2));
            }
            result.append(parts.at(0) + u':' + value(parts.at(0), parts.at(1)) + u" below "_s + parent);
        }
        return result;
    }
    // The largest sample id of the point is that of its root.
    QString HighestSampleType(TPJO_Database& database, const QString& invid)
    {
        // The inner query finds the highest id of the point over its data types, LAB included, and
        // the outer one tells which type has it.
        const QStringList found = rows(database, u"SELECT DAT_TYPE FROM %1 WHERE INVID = '%2' AND SMPID = (SELECT "
                                                 "MAX(SMPID) FROM %1 WHERE INVID = '%2')"_s.arg(T(u"MES_MESREG"_s), invid));
        return found.isEmpty() ? QString() : found.first();
    }
};

TEST_P(ComplexDatabaseObjectTest, SubRecordsTravelWithTheirRootAndKeepTheirLinks)
{
    const QStringList sourceSamples = Samples(Opened(kSource), u"0000120035SDP001"_s);
    ASSERT_EQ(sourceSamples, (QStringList{u"CPX:1 below -"_s, u"SB1:30 below CPX:1"_s, u"SB3:100 below SB1:30"_s,
                                          u"SB1:11 below CPX:1"_s}));
    // Needed for the insert below, which is refused without it when there are sub records, as the
    // next test shows.
    InstallMesdataLoader();
    TKOwned<TKClass_KolvexObjectPath> read = PathTo(kSource, u"DatabaseObject"_s, u"0000120035"_s);
    TKClass_DatabaseObject* object = ReadByPath(*read);
    ASSERT_NE(object, nullptr);
    // The first sample carries the complex data type's tables beside the laboratory values.
    const TKClass_Table* samples = object->DataTables()->FindTableByDescriptor(u"SAMPLES"_s);
    ASSERT_NE(samples, nullptr);
    QStringList carried;
    const auto* tables = ObjectAs<TKClass_Tables>(samples->GetRecord(0)->RecordClassData());
    for (qsizetype m = 0; tables && m < tables->Count(); ++m)
        carried.append(tables->Table(m)->GetDescriptor() + u'/' + QString::number(tables->Table(m)->GetRecordCount()));
    // The levels lie side by side as flat tables: SB1 has two records and SB3 one. The link to the
    // parent is in the records, not in the nesting of the tables.
    EXPECT_EQ(carried, (QStringList{u"LAB/1"_s, u"CPX/1"_s, u"SB1/2"_s, u"SB3/1"_s}));
    const QString xml = object->SaveToClassXMLString();

    TKOwned<TKClass_KolvexObjectPath> path = PathTo(kOther, u"DatabaseObject"_s, QString(), false);
    TKOwned<TKClass_ProjectParams> destination = DestinationParams();
    const QStringList errors = ErrorLines(
        [&] { List().FindDataBaseItem(kOther)->InsertDatabaseObject(path->PathItem(3), destination.get(), xml); });
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    // New sample ids, the sub records below their new parents, the root's id the highest.
    TPJO_Database& other = Opened(kOther);
    QStringList copied = Samples(other, u"DST0010001SDP001"_s);
    // In the source the root was written first and has the lowest id. The insert turns this round,
    // which changes the order by id.
    EXPECT_EQ(HighestSampleType(other, u"DST0010001SDP001"_s), u"CPX");
    // Samples returns its lines in the order of the ids, and these are given differently in the
    // two databases. Both lists are sorted so that just samples and links are compared.
    std::sort(copied.begin(), copied.end());
    QStringList expected = sourceSamples;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(copied, expected);
    // Samples looks at the complex types alone, so the laboratory measurement of the same point is
    // counted here: it must arrive exactly once.
    EXPECT_EQ(rows(other, u"SELECT COUNT(*) FROM %1 WHERE INVID = 'DST0010001SDP001' AND DAT_TYPE = 'LAB'"_s.arg(
                              T(u"MES_MESREG"_s))),
              QStringList{u"1"_s});
}

TEST_P(ComplexDatabaseObjectTest, WithoutTheLoaderTheSubRecordsAreReadButNotInserted)
{
    // The database's own reading takes the sub data types along as well.
    TKOwned<TKClass_KolvexObjectPath> read = PathTo(kSource, u"DatabaseObject"_s, u"0000120035"_s);
    TKClass_DatabaseObject* object = ReadByPath(*read);
    ASSERT_NE(object, nullptr);
    const TKClass_Table* samples = object->DataTables()->FindTableByDescriptor(u"SAMPLES"_s);
    const auto* tables = ObjectAs<TKClass_Tables>(samples->GetRecord(0)->RecordClassData());
    ASSERT_NE(tables, nullptr);
    // Finding the deepest level shows that the sub records are in the text. The refusal below is
    // then due to the insert and not to data that was never read.
    EXPECT_NE(tables->FindTableByDescriptor(u"SB3"_s), nullptr);
    const QString xml = object->SaveToClassXMLString();

    TPJO_Database& other = Opened(kOther);
    const QStringList registerBefore = rows(other, u"SELECT PRJ_ID, LOCID FROM "_s + T(u"LOC_LOCREG"_s));
    TKOwned<TKClass_KolvexObjectPath> path = PathTo(kOther, u"DatabaseObject"_s, QString(), false);
    TKOwned<TKClass_ProjectParams> destination = DestinationParams();
    const QStringList errors = ErrorLines(
        [&] { List().FindDataBaseItem(kOther)->InsertDatabaseObject(path->PathItem(3), destination.get(), xml); });
    EXPECT_FALSE(errors.isEmpty());
    EXPECT_NE(path->PathItem(3)->PathItemState(), cpts_Successful);
    // The whole object is refused and not just its sub records: neither the register nor the
    // samples of the point may have changed.
    EXPECT_EQ(rows(other, u"SELECT PRJ_ID, LOCID FROM "_s + T(u"LOC_LOCREG"_s)), registerBefore);
    EXPECT_TRUE(Samples(other, u"DST0010001SDP001"_s).isEmpty());
}

// Parameterised tests belong to the fixture they name, so this suite needs its own instantiation
// and does not repeat the tests of its base fixture.
INSTANTIATE_TEST_SUITE_P(Backends, ComplexDatabaseObjectTest, ::testing::Values(KDOTestBackend::SQLite),
                         KDOTestBackendName);

// The rollback test reads sqlite_master, so it depends on SQLite; another backend added here would
// need a different way to find the tables.
INSTANTIATE_TEST_SUITE_P(Backends, DatabaseObjectTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
} // namespace TK_DatabaseObject_test
