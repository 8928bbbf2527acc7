// The object query's export of measured values through the export engine installed at start,
// over the project-database fixture: general CSV, UBA and the table target, compared line by
// line.

#include "exchange/measuredvalues/ExchangeMesExportStart.h"
#include "exchange/measuredvalues/TCVO_MesExport.h"

#include "config/KolvexStartupSteps.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexApplication.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/util/TextFiles.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_KQResult.h"
#include "db/project/TK_ProjectParams.h"
#include "documents/TKClass_DocumentStructure.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "projects/KolvexObjectStart.h"
#include "projects/ProjectsStart.h"
#include "queries/object/KolvexQueryExchange.h"
#include "queries/object/TK_KQQuery.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_MesValueExtension.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/exchange/measuredvalues/MesExport_fixture.h"
#include "tests/projects/KolvexObject_fixture.h"
#include "tests/projects/TK_DatabaseProject_fixture.h"

#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

namespace TCVO_MesExport_Query_test {
namespace {

using namespace Qt::StringLiterals;

// Project PRJ001 with the objects B1 and B3 of WRUISAG; the data type GWS (DEPTH, LEVEL, TEMP
// of the UBA codes 11/22, NOTE) with the samples S1, S2 of B1 and S3 of B3; the export engine
// installed by its start step; the query of all objects executed.
class QueryMesExportTest : public DatabaseProjectFixture {
protected:
    void RegisterClasses() override
    {
        DatabaseProjectFixture::RegisterClasses();
        RegisterKolvexObjectClasses();
        // Class number 946 stands for the whole group here: the document classes are registered
        // only while it is absent, so a repeated call does not register them twice.
        if (!GetKolvexClass(946))
            RegisterDocumentStructureClasses();
    }
    void SetUp() override
    {
        DatabaseProjectFixture::SetUp();
        // A skip or fatal failure in the base SetUp() ends only that function, so it is checked
        // here before the database is touched. TearDown() still runs after such an early return.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(FFolder.isValid());
        Db().PRJMAN_Prepare();
        Db().PRJMAN_HandleProjectParams(2, *Project().ProjectParams());
        TKOwned<TKClass_ObjectTypeDefinitions> definitions = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
        BuildTestObjectType(*definitions);
        ASSERT_EQ(Db().LOCTYPE_Register(u"TESTBOR"_s, definitions.get(), false), 1);
        Db().TABLES_CheckObjectTypeLOCTables(u"TESTBOR"_s);
        // WRUISAG is appended to the definitions that already hold the test type and names the
        // tables GD_MAIN and LAYERS from there. It has to be registered before B1 and B3 are added
        // with it.
        definitions->AppendObjectType({u"WRUISAG"_s, u"Layer borehole"_s, 0, {u"GD_MAIN"_s, u"LAYERS"_s}});
        definitions->CheckObjectTypeStructures();
        ASSERT_GT(Db().LOCTYPE_Register(u"WRUISAG"_s, definitions.get(), false), 0);
        AddObject(u"PRJ001"_s, 1, u"WRUISAG"_s, u"PRJ0010001"_s, u"B1"_s);
        AddObject(u"PRJ001"_s, 3, u"WRUISAG"_s, u"PRJ0010003"_s, u"B3"_s);
        InstallProjectsServices();
        FRoot = TK_Kolvex::CreateRoot<TKClass_KolvexApplication>();
        SetKolvexApplicationRoot(FRoot.get());
        GetDatabases()->AddAnDB(ADO_DataBase, Db().DatabaseName(), QString(), false);
        RegisterExchangeMesExportStartupSteps(FSteps);
        // Only the services phase is started; the next check proves that this is enough to install
        // the engine.
        FSteps.Start(kstp_Services);
        ASSERT_NE(dynamic_cast<TCVO_MesExport*>(KolvexMesExport()), nullptr) << "installed at start";
        FQuery = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
        FQuery->InitLocTypeQuery(QString(), Db().OneTableSetPrefix());
        FQuery->ExecuteQuery(Db(), nullptr, 0);
        // Fatal, because ObjectAt(0) and ObjectAt(1) are used below without a further check.
        ASSERT_EQ(FQuery->ObjectCount(), 2);

        auto* project = dynamic_cast<TKClass_DatabaseProject*>(FQuery->ProjektNeeded(*FQuery->ObjectAt(0)));
        ASSERT_TRUE(project && project->Database());
        TPJO_Database& database = *project->Database();
        // The point type is cut from the INVID of the first hit, characters 11 to 13, so the
        // system rows and the samples below agree with the objects really stored.
        const QString pointType = FQuery->ObjectAt(0)->GetINVID().mid(10, 3);
        // The system rows build on one another: SYS_INVTABS ties the point type to GWS, SYS_STFGRP
        // gives GWS the group G01, and the fields in SYS_MESSTRS refer to that group. All have to
        // be in place before MEASUREMENTS_LoadSystemData().
        Run(u"INSERT INTO %1 (INV_TYPE, INV_NAME, INV_OPT) VALUES ('%2', 'Boreholes', 0)"_s.arg(T(u"SYS_INVTYPES"_s),
                                                                                                pointType));
        Run(u"INSERT INTO %1 (INV_TYPE, DAT_TYPE) VALUES ('%2', 'GWS')"_s.arg(T(u"SYS_INVTABS"_s), pointType));
        Run(u"INSERT INTO %1 (DAT_TYPE, DAT_NAME, DAT_OPT) VALUES ('GWS', 'Groundwater', 0)"_s.arg(T(u"SYS_DATTYPES"_s)));
        Run(u"INSERT INTO %1 (DAT_TYPE, FIELD_GRP, GRP_NAME, GRP_CNT, GRP_OPT, TAB_DESC) VALUES "
            "('GWS', 'G01', 'Levels', 1, 0, 'GWSTAB01')"_s.arg(T(u"SYS_STFGRP"_s)));
        const struct {
            QString Desc, Name, Type;
        } parameters[] = {{u"GWS00012"_s, u"DEPTH"_s, u"N"_s},
                          {u"GWS00013"_s, u"LEVEL"_s, u"N"_s},
                          {u"GWS00014"_s, u"TEMP"_s, u"N"_s},
                          {u"GWS00015"_s, u"NOTE"_s, u"C"_s}};
        int position = 0;
        // The first arg() fills %1 to %4 in one pass, with %3 used twice, as field name and long
        // name. The second puts the running position into %5, so DEPTH gets 1 and NOTE gets 4.
        for (const auto& parameter : parameters)
            Run(u"INSERT INTO %1 (TAB_DESC, FIELD_NAME, FIELD_TYPE, FIELD_LEN, FIELD_DEC, FIELD_CNT, FIELD_OPT, "
                "FIELD_LONG, FIELD_GRP) VALUES ('%2', '%3', '%4', 8, 2, %5, 0, '%3', 'G01')"_s
                    .arg(T(u"SYS_MESSTRS"_s), parameter.Desc, parameter.Name, parameter.Type)
                    .arg(++position));
        database.MEASUREMENTS_LoadSystemData();
        TKClass_MeasurementDataType* gws = database.DatabaseINV().DATATYPE_COMPLEX_FindDataType(u"GWS"_s);
        ASSERT_NE(gws, nullptr);
        TKClass_FieldDef* temp = gws->MESPARAM_DATTYPE_FindFieldDef(u"TEMP"_s);
        ASSERT_NE(temp, nullptr);
        temp->SetField_Unit(u"°C"_s);
        // Set on the loaded definition, so it has to follow the load. TEMP alone gets the
        // property, hence the UBA export writes one line per sample; 11, 22 and 0.5 come back in
        // those lines, the last as 0,5.
        temp->SetField_Prp(u"UBA=11,,22,0.5"_s);
        try {
            database.MEASUREMENTS_CreateDataTypeTables(*gws);
        } catch (const std::exception&) {
        }
        TKOwned<TKClass_Table> samples = TK_Kolvex::CreateRoot<TKClass_Table>();
        // The table takes its columns from the data type itself, so the records below have the
        // layout that MEASUREMENTS_InsertTable() is given.
        gws->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*samples->GetFieldDefs(), dtfltp_CompleteTable);
        // The leading columns are set by fixed index: 0 the INVID, 1 the point type, 3 the sample
        // name, 4 the date. The parameters are looked up by name. Values may be shorter than the
        // four names but not longer, as names.at(i) would run past the end.
        const auto add = [&](const TKClass_KQResultObject& hit, const QString& name, const QStringList& values) {
            TKClass_Record* record = samples->AppendRecord();
            record->SetValue(0, hit.GetINVID());
            record->SetValue(1, pointType);
            record->SetValue(3, name);
            record->SetValue(4, u"01.02.2024"_s);
            const QStringList names{u"DEPTH"_s, u"LEVEL"_s, u"TEMP"_s, u"NOTE"_s};
            for (qsizetype i = 0; i < values.size(); ++i)
                record->SetValue(samples->GetFieldDefs()->FindFieldIndex(names.at(i)), values.at(i));
            return record;
        };
        // The note of S1 holds a comma. FieldList leaves NOTE out, which lets the tests split the
        // CSV lines at every comma.
        add(*FQuery->ObjectAt(0), u"S1"_s, {u"3"_s, u"1.5"_s, u"9"_s, u"dry, ok"_s});
        add(*FQuery->ObjectAt(0), u"S2"_s, {u"6"_s, u"2"_s, u"10"_s, u"wet"_s});
        add(*FQuery->ObjectAt(1), u"S3"_s, {u"1"_s, u"0.5"_s, u"8"_s, u"dry"_s});
        database.MEASUREMENTS_InsertTable(*gws, *samples, 3782, msop_NewSMPID);
        // The request receives the pointers the query hands out, so FQuery has to keep its result
        // until the last export is done.
        for (qint32 i = 0; i < FQuery->ObjectCount(); ++i)
            FRequest.Hits.append(FQuery->ObjectAt(i));
        FRequest.DataTypeDesc = u"GWS"_s;
        FRequest.LocationData = true;
        FRequest.FieldList = {u"DEPTH"_s, u"LEVEL"_s, u"TEMP"_s};
    }
    // Undoes SetUp() in reverse order: the query goes first, then the engine's start steps, the
    // application root, the services and finally the base fixture.
    void TearDown() override
    {
        FQuery.reset();
        FSteps.Stop();
        SetKolvexApplicationRoot(nullptr);
        FRoot.reset();
        RemoveProjectsServices();
        DatabaseProjectFixture::TearDown();
    }
    // A line break at the end of the file would leave an empty last part; skipping empty parts
    // makes the count equal to the written lines.
    QStringList Lines(const QString& file) { return LoadTextFile(file).split(u"\r\n"_s, Qt::SkipEmptyParts); }

    QTemporaryDir FFolder;
    TKStartupSteps FSteps;
    TKOwned<TKClass_KolvexApplication> FRoot;
    TKOwned<TKClass_KQQuery> FQuery;
    TKClass_KQQuery::TKQMesExportRequest FRequest;
};

// Where the writer was missing (10971) the export now writes: the general CSV file with the
// register fields and the hits' values, the UBA lines of TEMP, and rows of a table in an
// SQLite file.
// A field list that leaves a parameter out writes each remaining parameter's own values.
TEST_P(QueryMesExportTest, AFieldListWithAGapKeepsEachParametersValues)
{
    // LEVEL is the gap between DEPTH and TEMP. If values were taken by their place in the list,
    // TEMP of S1 would show the level 1.5 instead of 9.
    FRequest.FieldList = {u"DEPTH"_s, u"TEMP"_s};
    FRequest.ExportKind = GetResMessage(7630);
    FRequest.ExportFile = FFolder.filePath(u"gap.csv"_s);
    FQuery->ExportMesData(FRequest);
    const QStringList lines = Lines(FRequest.ExportFile);
    // One head line and the three samples.
    ASSERT_EQ(lines.size(), 4) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.at(0).endsWith(u",KOLVEXGUID,DEPTH,TEMP"_s)) << lines.at(0).toStdString();
    EXPECT_EQ(lines.at(1).split(u',').mid(12), (QStringList{u"3"_s, u"9"_s}));
    EXPECT_EQ(lines.at(3).split(u',').mid(12), (QStringList{u"1"_s, u"8"_s}));
}

TEST_P(QueryMesExportTest, TheQueryExportWritesThroughTheInstalledEngine)
{
    FRequest.ExportKind = GetResMessage(7630);
    FRequest.ExportFile = FFolder.filePath(u"values.csv"_s);
    FQuery->ExportMesData(FRequest);
    // value(0) gives an empty text when nothing was written, so this check fails cleanly ahead of
    // the fatal size check.
    EXPECT_EQ(Lines(FRequest.ExportFile).value(0),
              (QString(u"SHORTNAME,LONGNAME,ZCOORDB,ZCOORDE,INVID,INVTYPE,SMPID,SMPNAME,SMPDATE,SMPTIME,PARSMPID,"
                           u"KOLVEXGUID,DEPTH,LEVEL,TEMP"_s)))
        << "head";
    const QStringList lines = Lines(FRequest.ExportFile);
    ASSERT_EQ(lines.size(), 4) << lines.join(u'\n').toStdString();
    const auto entries = [&](int line) { return lines.at(line).split(u','); };
    EXPECT_EQ(entries(1).value(1), u"B1"_s);
    EXPECT_EQ(entries(1).value(7), u"S1"_s);
    EXPECT_EQ(entries(1).mid(12), (QStringList{u"3"_s, u"1.5"_s, u"9"_s}));
    EXPECT_EQ(entries(2).value(7), u"S2"_s);
    EXPECT_EQ(entries(3).value(1), u"B3"_s);
    EXPECT_EQ(entries(3).mid(12), (QStringList{u"1"_s, u"0.5"_s, u"8"_s}));

    // The same request serves all three exports; only the kind and the target change, so the hits
    // and the field list stay as SetUp() left them.
    FRequest.ExportKind = GetResMessage(6459);
    FRequest.ExportFile = FFolder.filePath(u"uba.csv"_s);
    FQuery->ExportMesData(FRequest);
    // Three lines for three samples: this format has no head line, and DEPTH and LEVEL add none.
    EXPECT_EQ(Lines(FRequest.ExportFile).size(), 3);
    for (const QString& line : Lines(FRequest.ExportFile))
        EXPECT_TRUE(line.contains(u";11;22;04;01;02;2024;0,5;"_s)) << line.toStdString();

    FRequest.ExportKind = GetResMessage(7648);
    const QString database = FFolder.filePath(u"rows.sqlite"_s);
    // For the table target the export file carries two parts, the database file and the table
    // name, separated by a bar.
    FRequest.ExportFile = database + u"|WATER_ROWS"_s;
    FQuery->ExportMesData(FRequest);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"query-export-rows"_s);
        db.setDatabaseName(database);
        ASSERT_TRUE(db.open());
        QSqlQuery query(u"SELECT LONGNAME, SMPNAME, DEPTH, TEMP FROM WATER_ROWS ORDER BY SMPNAME"_s, db);
        QStringList rows;
        while (query.next())
            rows << query.value(0).toString() + u'|' + query.value(1).toString() + u'|' +
                        QString::number(query.value(2).toDouble()) + u'|' + QString::number(query.value(3).toDouble());
        EXPECT_EQ(rows, (QStringList{u"B1|S1|3|9"_s, u"B1|S2|6|10"_s, u"B3|S3|1|8"_s}));
    }
    // Possible only after the block above has destroyed the handle and the query; it also lets go
    // of the file before the next export uses it.
    QSqlDatabase::removeDatabase(u"query-export-rows"_s);
    // An existing table: No keeps it, Yes writes it anew.
    FInteraction.QueueAnswer(mrNo);
    // The request is unchanged, so its table now exists and the question comes up during this
    // call. That is why the answer is queued beforehand.
    FQuery->ExportMesData(FRequest);
    ASSERT_FALSE(FInteraction.Questions.isEmpty());
    EXPECT_EQ(FInteraction.Questions.last().Msg, GetResMessageFmt(7650, {u"WATER_ROWS"_s}));
}

// The TEST_P cases run only through this instantiation, here with SQLite as the one backend; a
// further backend would be another entry in Values().
INSTANTIATE_TEST_SUITE_P(Backends, QueryMesExportTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
} // namespace TCVO_MesExport_Query_test
