// Unpacking the data sequences of an object query's hits over a SQLite project database: the
// values kept as blobs of the sequence register become rows of the value table; read-only
// objects are skipped and counted.
#include "queries/object/TK_KQQuery.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexApplication.h"
#include "core/model/TK_KolvexStream.h"
#include "core/util/CodePages.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_ProjectParams.h"
#include "projects/KolvexObjectStart.h"
#include "projects/ProjectsStart.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/projects/TK_DatabaseProject_fixture.h"
#include "ui/forms/files/KolvexZipUtils.h"

#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_KQQueryJobs_DataSeq_test {
namespace {

// Builds one table structure inside the collection of Definitions and hands back a plain pointer
// that the callers use without releasing. The descriptor also gives the table name in lower case,
// so "DSREG" becomes "dsreg".
TKClass_TableStructure* AddTable(TKClass_ObjectTypeDefinitions& Definitions, const QString& Descriptor,
                                 quint16 TableType, quint32 Flags = 0, const QString& InvestigationType = QString())
{
    auto* structure = static_cast<TKClass_TableStructure*>(
        Definitions.GetTableStructures()->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
    TKClass_TableDescription* description = structure->Description();
    description->SetTab_Desc(Descriptor);
    description->SetTab_Name(Descriptor.toLower());
    description->SetTab_Type(TableType);
    description->SetTab_Opt(Flags);
    description->SetTab_InvestigationType(InvestigationType);
    // The table type picks a system prototype whose fields are copied in. A type without a
    // prototype, or whose prototype has no system structure, leaves the table without fields, and
    // the caller has to add them itself.
    const QString prototype = TableTypePrototype(TableType, false);
    if (const TKClass_TableStructure* system = prototype.isEmpty() ? nullptr : GetSystemStructure(prototype))
        structure->FieldDefs()->AppendFields(system->FieldDefs(), {}, QString());
    return structure;
}

// Type TESTSEQ with general data and data sequences kept as blobs (register DSREG with the blob
// SNDDATA, values DSVAL). Objects (visible name LONGNAME, hits in that order):
//   1 "S1" sequence 5 with a blob of two values
//   2 "S2" read-only, sequence 7 with a blob of one value
class KQDataSequenceBlobTest : public DatabaseProjectFixture {
protected:
    void RegisterClasses() override
    {
        DatabaseProjectFixture::RegisterClasses();
        RegisterKolvexObjectClasses();
    }
    void SetUp() override
    {
        // Installed ahead of the base SetUp and removed after the base TearDown, so the object
        // type services outlast the project database at both ends.
        InstallObjectTypeServices();
        DatabaseProjectFixture::SetUp();
        // A skip or a fatal failure in the base SetUp merely returns from that function. Without
        // this check the code below would go on with a database that may not be there.
        if (IsSkipped() || HasFatalFailure())
            return;
        Db().PRJMAN_Prepare();
        Db().PRJMAN_HandleProjectParams(2, *Project().ProjectParams());
        using D = TKClass_TableDescription;
        TKOwned<TKClass_ObjectTypeDefinitions> definitions = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
        TKClass_TableStructure* main = AddTable(*definitions, u"GD_SEQ"_s, 1, 1u << D::OptMainTab, u"BOR"_s);
        // The position Count() + 1 places the field behind those copied from the prototype. The
        // same pattern adds the blob field SNDDATA to DSREG below.
        main->FieldDefs()->AddField(u"SHORTNAME"_s, u"C"_s, 15, 0, quint16(main->FieldDefs()->Count() + 1), 0,
                                    u"short"_s);
        TKClass_TableStructure* registry = AddTable(*definitions, u"DSREG"_s, 10, 1u << D::OptMainTab);
        registry->FieldDefs()->AddField(u"SNDDATA"_s, u"B"_s, 0, 0, quint16(registry->FieldDefs()->Count() + 1), 0,
                                        u"data"_s);
        AddTable(*definitions, u"DSVAL"_s, 11);
        definitions->AppendObjectType({u"TESTSEQ"_s, u"Test sounding"_s, 0, {u"GD_SEQ"_s, u"DSREG"_s, u"DSVAL"_s}});
        definitions->CheckObjectTypeStructures();
        ASSERT_EQ(Db().LOCTYPE_Register(u"TESTSEQ"_s, definitions.get(), false), 1);
        // Has to come before AddSequence, which inserts into LOC_DSREG.
        Db().TABLES_CheckObjectTypeLOCTables(u"TESTSEQ"_s);
        AddObject(u"PRJ001"_s, 1, u"TESTSEQ"_s, u"PRJ0010001"_s, u"S1"_s);
        AddObject(u"PRJ001"_s, 2, u"TESTSEQ"_s, u"PRJ0010002"_s, u"S2"_s, 1);
        // One line per value, with depth and value parted by a tab and ended by CR LF. "0.50\t12"
        // is expected back as the row with DEPTH 0.5 and SNDVALUE 12.
        AddSequence(1, 5, u"0.50\t12\r\n1.00\t13\r\n"_s);
        AddSequence(2, 7, u"2.00\t4\r\n"_s);

        InstallProjectsServices();
        FRoot = TK_Kolvex::CreateRoot<TKClass_KolvexApplication>();
        SetKolvexApplicationRoot(FRoot.get());
        GetDatabases()->AddAnDB(ADO_DataBase, Db().DatabaseName(), QString(), false);
        FQuery = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
        FQuery->InitLocTypeQuery(QString(), Db().OneTableSetPrefix());
        FQuery->ExecuteQuery(Db(), nullptr, 0);
        ASSERT_EQ(FQuery->ObjectCount(), 2);
        // The project is open, so that the windows recorded are the job's and the save's.
        ASSERT_NE(FQuery->ProjektNeeded(*FQuery->ObjectAt(0)), nullptr);
        FInteraction.Captions.clear();
        FInteraction.Texts.clear();
        FInteraction.Stops = 0;
    }
    void TearDown() override
    {
        // The query is released while the application root and the projects services still exist.
        // The root pointer is cleared before the root itself goes, so nothing can reach a
        // destroyed application through it.
        FQuery.reset();
        SetKolvexApplicationRoot(nullptr);
        FRoot.reset();
        RemoveProjectsServices();
        DatabaseProjectFixture::TearDown();
        UninstallObjectTypeServices();
    }

    // Writes a register row first and then puts the blob into it. The blob is addressed by object
    // and SNDID, so the row must exist by then.
    void AddSequence(int Loc, int ID, const QString& Values)
    {
        Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID, SNDID, SNDNAME) VALUES ('PRJ001', %2, 1, %3, 'Cone')"_s
                .arg(T(u"LOC_DSREG"_s))
                .arg(Loc)
                .arg(ID));
        // The text is encoded in the system code page and then zipped under the entry name
        // SNDDATA, which is the stored form the job has to unpack.
        TKolvexStream blob(EncodeSystemCodePage(Values));
        ZipStreamToFile(blob, u"SNDDATA"_s);
        Db().KDO_PutBlobData(Project().SQL_GetTableName(u"LOC_DSREG"_s), u"SNDDATA"_s,
                             Project().SQL_GetLocIDClausel(Loc) + u" AND (SNDID = %1)"_s.arg(ID), 15, blob);
    }
    // Reads the value table back as "LOCID|SNDID|DEPTH|SNDVALUE" in a fixed order, so that a test
    // can compare whole lists. A query that cannot run is reported as a failure and gives an empty
    // list.
    QStringList ValueRows()
    {
        QStringList rows;
        QSqlQuery query(Db().ADOConnection()->Database());
        EXPECT_TRUE(query.exec(
            u"SELECT LOCID, SNDID, DEPTH, SNDVALUE FROM %1 ORDER BY LOCID, SNDID, DEPTH"_s.arg(T(u"LOC_DSVAL"_s))));
        while (query.next())
            rows.append(u"%1|%2|%3|%4"_s.arg(query.value(0).toString(), query.value(1).toString(),
                                             query.value(2).toString(), query.value(3).toString()));
        return rows;
    }

    TKOwned<TKClass_KolvexApplication> FRoot;
    TKOwned<TKClass_KQQuery> FQuery;
};

TEST_P(KQDataSequenceBlobTest, TheBlobsOfTheWritableHitsBecomeValueRows)
{
    // Makes sure that the rows found later come from the job and not from the setup.
    ASSERT_TRUE(ValueRows().isEmpty());
    FQuery->CALCULATION_DSBlobConvert(Db());
    // Sequence 7 of S2, with depth 2 and value 4, is missing here because its object is read-only.
    // It shows up in the ReadOnly count instead.
    EXPECT_EQ(ValueRows(), (QStringList{u"1|5|0.5|12"_s, u"1|5|1|13"_s}));
    EXPECT_EQ(FQuery->LastJobCounts().Done, 1);
    EXPECT_EQ(FQuery->LastJobCounts().ReadOnly, 1);
    // The job's window first, then the one of the save; each stopped.
    ASSERT_FALSE(FInteraction.Captions.isEmpty());
    EXPECT_EQ(FInteraction.Captions.first(), GetResMessage(2796));
    // The filter keeps the texts containing "S", which are the visible names of the two hits. S2
    // gets its progress step although it is skipped afterwards.
    EXPECT_EQ(FInteraction.Texts.filter(u"S"_s), (QStringList{u"S1"_s, u"S2"_s}));
    // Compares with the number of windows opened rather than a fixed number, so the check holds
    // however many windows the saves open.
    EXPECT_EQ(FInteraction.Stops, FInteraction.Captions.size());

    // A second run writes the rows again instead of adding to them.
    FQuery->CALCULATION_DSBlobConvert(Db());
    // Two rows again; a job that only appended would leave four.
    EXPECT_EQ(ValueRows(), (QStringList{u"1|5|0.5|12"_s, u"1|5|1|13"_s}));
}

INSTANTIATE_TEST_SUITE_P(Backends, KQDataSequenceBlobTest, ::testing::Values(KDOTestBackend::SQLite),
                         KDOTestBackendName);

} // namespace
} // namespace TK_KQQueryJobs_DataSeq_test
