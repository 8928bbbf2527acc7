/*
 * Checks how a project database stores object types in its SYS_LOC tables, reads them back,
 * creates their object tables and applies user rights. After Prepare, the tests change rows or
 * settings, then reopen the database or call a load, register or check method. They judge the
 * result by table rows, definitions in memory, traced statements, error lines and notices.
 * FDefinitions is the source that types are copied from, while DatabaseOTD holds what the database
 * knows. A type has to be registered or loaded before its object tables can be checked.
 */
#include "db/project/PJ_TC.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "db/connection/KDO_SQLTrace.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/db/project/PJ_TC_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace PJ_TC_LocType_test {
namespace {

// The members are public because the Spoil functions of the table test reach them through a
// LocTypeTest reference. A TEST_P body belongs to a derived class, and C++ refuses it the
// protected members of a base object named that way.
class LocTypeTest : public ProjectFixture {
public:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        // A skip or fatal failure in the base SetUp leaves just that function, so control comes
        // back here. Without the check, definitions would be built for a test that will not run.
        if (IsSkipped() || HasFatalFailure())
            return;
        FDefinitions = MakeDefinitions();
    }

    int Rows(const QString& table) { return Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + T(table)).toInt(); }
    // Columns and values go into the statement as SQL text, so callers write the quotes
    // themselves. The three-argument arg fills all places in one pass, so a text such as %1 in the
    // values is not replaced again.
    void Insert(const QString& table, const QString& columns, const QString& values)
    {
        Run(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(T(table), columns, values));
    }

    // Built anew for each test, because some tests append types to it.
    TKolvexObjectTypeDefinitionsPtr FDefinitions;
};

// Writes two types, reopens the database and compares dumps of both sides, so a field lost or
// changed on the way shows as a difference.
TEST_P(LocTypeTest, ObjectTypesWrittenAndReadBackAreEqual)
{
    Prepare();
    Db().LOCTYPE_AddToDatabase(QStringLiteral("BOHRUNG"), *FDefinitions);
    Db().LOCTYPE_AddToDatabase(QStringLiteral("SONDE"), *FDefinitions);
    Db().LOCTYPE_AddToDatabase(QStringLiteral("UNKNOWN"), *FDefinitions);
    // Three calls give two type rows, so UNKNOWN leaves nothing behind. The five list rows name
    // four tables, as one table belongs to both types.
    EXPECT_EQ(Rows(QStringLiteral("SYS_LOCTYPES")), 2);
    EXPECT_EQ(Rows(QStringLiteral("SYS_LOCTABS")), 5);
    // The shared table is written once.
    EXPECT_EQ(Rows(QStringLiteral("SYS_LOCTABTY")), 4);
    // The source keeps its fields: the project id field was there only while writing.
    EXPECT_FALSE(FDefinitions->GetTableStructures()->GetTableStructure(0)->FieldDefs()->HasField(QStringLiteral("PRJ_ID")));
    EXPECT_TRUE(Db().LOCTYPE_IsInDatabase(QStringLiteral("SONDE")));
    EXPECT_FALSE(Db().LOCTYPE_IsInDatabase(QStringLiteral("NOPE")));

    Reopen();
    ASSERT_TRUE(Db().IsOpen());
    const IKolvexObjectTypeDefinitions& loaded = Db().DatabaseOTD();
    ASSERT_EQ(loaded.ObjectTypeCount(), 2);
    // Ordered by name, as the table is read.
    EXPECT_EQ(Dump(loaded.ObjectTypeEntry(0)), Dump(FDefinitions->ObjectTypeEntry(0)));
    EXPECT_EQ(Dump(loaded.ObjectTypeEntry(1)), Dump(FDefinitions->ObjectTypeEntry(1)));
    const TKClass_TableStructures& structures = *loaded.GetTableStructures();
    ASSERT_EQ(structures.Count(), 4);
    for (qsizetype i = 0; i < FDefinitions->GetTableStructures()->Count(); ++i) {
        const TKClass_TableStructure& source = *FDefinitions->GetTableStructures()->GetTableStructure(i);
        // Matched by descriptor, since the order in the loaded collection need not be that of the
        // source. The count of four asserted above rules out extra structures.
        const TKClass_TableStructure* read = structures.TableStructureByDescriptor(source.Description()->Tab_Desc());
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(Dump(*read), Dump(source));
    }
    EXPECT_TRUE(Db().KOM_AddDBQueries());

    // A type whose tables the database knows adds only its type and table-list rows.
    FDefinitions->AppendObjectType({QStringLiteral("KOPIE"), QStringLiteral("Copy"), 0, {QStringLiteral("BHHEAD")}});
    // Restarted to leave out the earlier writes. BHHEAD is stored already, so the list grows from
    // 5 to 6 rows, the table descriptions stay at 4 and no traced statement names the field table.
    RestartTrace();
    Db().LOCTYPE_AddToDatabase(QStringLiteral("KOPIE"), *FDefinitions);
    EXPECT_EQ(Rows(QStringLiteral("SYS_LOCTYPES")), 3);
    EXPECT_EQ(Rows(QStringLiteral("SYS_LOCTABS")), 6);
    EXPECT_EQ(Rows(QStringLiteral("SYS_LOCTABTY")), 4);
    EXPECT_EQ(TraceCount(Plain(QStringLiteral("SYS_LOCSTRS"))), 0);
}

// Each case spoils a valid set of rows and expects the message of the first check that fails.
// Duplicate keys give 1904, a mismatch between types and table lists 1905, one between lists,
// descriptions and fields 1906, and an empty table reference 1886.
TEST_P(LocTypeTest, InconsistentObjectTypeTablesAreRefusedInTheOrderOfTheChecks)
{
    const QString types = QStringLiteral("GEN_DESC, GEN_NAME, GEN_OPT");
    const QString tabs = QStringLiteral("GEN_DESC, TAB_DESC");
    const QString tabTypes = QStringLiteral("TAB_DESC, TAB_NAME, TAB_TYPE, TAB_OPT, TAB_TRC, INV_TYPE");
    const QString fields = QStringLiteral("TAB_DESC, FIELD_NAME, FIELD_TYPE, FIELD_LEN, FIELD_DEC, FIELD_CNT, FIELD_OPT, "
                                          "FIELD_LONG");
    struct Case {
        const char* Name;
        std::function<void(LocTypeTest&)> Spoil;
        quint16 MessageID;
        QStringList Arguments;   // descriptors of the tables named, in order
    };
    // The functions capture the column lists by reference, which holds because the cases run
    // within this test body.
    const Case cases[] = {
        {"double type",
         [&](LocTypeTest& t) { t.Insert(QStringLiteral("SYS_LOCTYPES"), types, QStringLiteral("'T1', 'Again', 0")); },
         1904, {QStringLiteral("SYS_LOCTYPES"), QStringLiteral("GEN_DESC")}},
        {"double table and a table of an unknown type",
         [&](LocTypeTest& t) {
             // Two faults at once: TA is described twice and T9 is no stored type. The message
             // must name the duplicate, which shows that duplicates are looked for before unknown
             // references.
             t.Insert(QStringLiteral("SYS_LOCTABTY"), tabTypes, QStringLiteral("'TA', 'Again', 2, 0, 0, ''"));
             t.Insert(QStringLiteral("SYS_LOCTABS"), tabs, QStringLiteral("'T9', 'TA'"));
         },
         1904, {QStringLiteral("SYS_LOCTABTY"), QStringLiteral("TAB_DESC")}},
        {"table list of an unknown type",
         [&](LocTypeTest& t) { t.Insert(QStringLiteral("SYS_LOCTABS"), tabs, QStringLiteral("'T9', 'TA'")); },
         1905, {QStringLiteral("SYS_LOCTABS"), QStringLiteral("SYS_LOCTYPES")}},
        {"type without tables",
         [&](LocTypeTest& t) { t.Insert(QStringLiteral("SYS_LOCTYPES"), types, QStringLiteral("'T2', 'Two', 0")); },
         1905, {QStringLiteral("SYS_LOCTYPES"), QStringLiteral("SYS_LOCTABS")}},
        {"table without table list",
         [&](LocTypeTest& t) {
             // TB gets a field row too, so that its absence from the table lists is all that is
             // wrong. With the description alone it would also be a table without fields.
             t.Insert(QStringLiteral("SYS_LOCTABTY"), tabTypes, QStringLiteral("'TB', 'B', 2, 0, 0, ''"));
             t.Insert(QStringLiteral("SYS_LOCSTRS"), fields, QStringLiteral("'TB', 'LOCID', 'N', 4, 0, 1, 0, 'Object'"));
         },
         1906, {QStringLiteral("SYS_LOCTABTY"), QStringLiteral("SYS_LOCTABS")}},
        {"listed table without description",
         [&](LocTypeTest& t) { t.Insert(QStringLiteral("SYS_LOCTABS"), tabs, QStringLiteral("'T1', 'TB'")); },
         1906, {QStringLiteral("SYS_LOCTABS"), QStringLiteral("SYS_LOCTABTY")}},
        {"table without fields",
         [&](LocTypeTest& t) {
             // TB is both listed and described here, so it passes the checks of the two cases
             // above and fails for its fields.
             t.Insert(QStringLiteral("SYS_LOCTABS"), tabs, QStringLiteral("'T1', 'TB'"));
             t.Insert(QStringLiteral("SYS_LOCTABTY"), tabTypes, QStringLiteral("'TB', 'B', 2, 0, 0, ''"));
         },
         1906, {QStringLiteral("SYS_LOCTABTY"), QStringLiteral("SYS_LOCSTRS")}},
        {"fields of an unknown table",
         [&](LocTypeTest& t) {
             t.Insert(QStringLiteral("SYS_LOCSTRS"), fields, QStringLiteral("'TZ', 'LOCID', 'N', 4, 0, 1, 0, 'Object'"));
         },
         1906, {QStringLiteral("SYS_LOCSTRS"), QStringLiteral("SYS_LOCTABTY")}},
        {"empty table reference",
         [&](LocTypeTest& t) { t.Insert(QStringLiteral("SYS_LOCTABS"), QStringLiteral("GEN_DESC"), QStringLiteral("'T1'")); },
         1886, {}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The prefixes KL0 to KL8 give each case tables of its own, so rows spoiled in one case do
        // not reach the next.
        FPrefix = QStringLiteral("KL") + QString::number(n++);
        Define();
        Prepare();
        // One valid type T1 with its table TA.
        Insert(QStringLiteral("SYS_LOCTYPES"), types, QStringLiteral("'T1', 'One', 4"));
        Insert(QStringLiteral("SYS_LOCTABS"), tabs, QStringLiteral("'T1', 'TA'"));
        Insert(QStringLiteral("SYS_LOCTABTY"), tabTypes, QStringLiteral("'TA', 'A', 2, 0, 0, ''"));
        Insert(QStringLiteral("SYS_LOCSTRS"), fields, QStringLiteral("'TA', 'LOCID', 'N', 4, 0, 1, 0, 'Object'"));
        // The valid rows have to load first. This shows that the error comes from the spoiled
        // rows, and it leaves one type in memory that the failed load must not remove.
        Db().LOCTYPE_LoadSystemDataKolvexDB();
        ASSERT_EQ(Db().DatabaseOTD().ObjectTypeCount(), 1);

        c.Spoil(*this);
        QVariantList arguments;
        // Table names appear in the messages as Plain returns them, while column names such as
        // GEN_DESC go in unchanged.
        for (const QString& table : c.Arguments)
            arguments.append(table.startsWith(u"SYS_") ? Plain(table) : table);
        // This message names the type instead of a table: the spoiled row was inserted with
        // GEN_DESC alone, so it has no table to name.
        if (c.MessageID == 1886)
            arguments.append(QStringLiteral("T1"));
        const QStringList lines = ErrorLines([&] { Db().LOCTYPE_LoadSystemDataKolvexDB(); });
        // One line gives the cause and one the general failure. The size is asserted first because
        // at() must not reach past the end.
        ASSERT_EQ(lines.size(), 2) << lines.join(u'\n').toStdString();
        EXPECT_EQ(lines.at(0), GetResMessageFmt(c.MessageID, arguments));
        EXPECT_EQ(lines.at(1), QStringLiteral("The system tables for object type definition could not be read."));
        // The definitions read before stay.
        EXPECT_EQ(Db().DatabaseOTD().ObjectTypeCount(), 1);
        Db().KDO_CloseDataBase();
    }
}

// A crafted field row would put its name into every save of an object of the type: the load
// refuses it, naming the field, and keeps the definitions read before.
TEST_P(LocTypeTest, AFieldRowWhoseNameIsNoPlainNameFailsTheLoad)
{
    const QString fields = QStringLiteral("TAB_DESC, FIELD_NAME, FIELD_TYPE, FIELD_LEN, FIELD_DEC, FIELD_CNT, FIELD_OPT, "
                                          "FIELD_LONG");
    Prepare();
    Insert(QStringLiteral("SYS_LOCTYPES"), QStringLiteral("GEN_DESC, GEN_NAME, GEN_OPT"), QStringLiteral("'T1', 'One', 4"));
    Insert(QStringLiteral("SYS_LOCTABS"), QStringLiteral("GEN_DESC, TAB_DESC"), QStringLiteral("'T1', 'TA'"));
    Insert(QStringLiteral("SYS_LOCTABTY"), QStringLiteral("TAB_DESC, TAB_NAME, TAB_TYPE, TAB_OPT, TAB_TRC, INV_TYPE"),
           QStringLiteral("'TA', 'A', 2, 0, 0, ''"));
    Insert(QStringLiteral("SYS_LOCSTRS"), fields, QStringLiteral("'TA', 'LOCID', 'N', 4, 0, 1, 0, 'Object'"));
    Db().LOCTYPE_LoadSystemDataKolvexDB();
    ASSERT_EQ(Db().DatabaseOTD().ObjectTypeCount(), 1);

    // The name holds an equals sign, a space and a comment opening, while the other columns have
    // ordinary values. So it is the name that must stop the load.
    Insert(QStringLiteral("SYS_LOCSTRS"), fields, QStringLiteral("'TA', 'X=0 /*', 'C', 10, 0, 2, 0, 'Crafted'"));
    // Started after the row is inserted, so that the INSERT count below sees the load and not the
    // test's own statement.
    RestartTrace();
    const QStringList lines = ErrorLines([&] { Db().LOCTYPE_LoadSystemDataKolvexDB(); });
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), GetResMessageFmt(10350, {QStringLiteral("X=0 /*")}));
    EXPECT_EQ(lines.last(), QStringLiteral("The system tables for object type definition could not be read."));
    EXPECT_GT(TraceCount(QStringLiteral("SELECT")), 0) << "the tables were read";
    for (const char* statement : {"UPDATE", "INSERT", "DELETE"})
        EXPECT_EQ(TraceCount(QString::fromLatin1(statement)), 0) << statement;
    // TA must still have its single field LOCID. A count of two would mean that the refused row
    // had entered the structure kept in memory.
    const TKClass_TableStructure* kept = Db().DatabaseOTD().GetTableStructures()->TableStructureByDescriptor(
        QStringLiteral("TA"));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->FieldDefs()->Count(), 1) << "the definitions read before stay";
}

TEST_P(LocTypeTest, ObjectTypeTablesAreCheckedOnceWithTheirDefaultHistoryAndClassTables)
{
    Prepare();
    ASSERT_EQ(Db().LOCTYPE_Register(QStringLiteral("BOHRUNG"), FDefinitions.get(), false), 1);
    ASSERT_EQ(Db().LOCTYPE_Register(QStringLiteral("SONDE"), FDefinitions.get(), false), 1);
    // Started after registering, because that writes to the database too. Of the four tables
    // created next, BHHEAD accounts for two, LOC_BHHEAD and DEF_BHHEAD, and BHCLASS for one, as it
    // gets no default table.
    RestartTrace();
    Db().TABLES_CheckObjectTypeLOCTables(QStringLiteral("BOHRUNG"));
    EXPECT_EQ(TraceCount(QStringLiteral("CREATETABLE:")), 4);
    // PRJ_ID stands first in the physical table although the structure does not contain it, as the
    // HasField check below shows.
    EXPECT_EQ(Columns(T(QStringLiteral("LOC_BHHEAD"))),
              (QStringList{QStringLiteral("PRJ_ID"), QStringLiteral("LOCID"), QStringLiteral("RECID"),
                           QStringLiteral("DEPTH"), QStringLiteral("NAME")}));
    EXPECT_EQ(Columns(T(QStringLiteral("DEF_BHHEAD"))), Columns(T(QStringLiteral("LOC_BHHEAD"))));
    EXPECT_EQ(ColumnLength(T(QStringLiteral("DEF_BHHEAD")), QStringLiteral("PRJ_ID")), 6);
    // The class-data table takes the class columns, not its own.
    EXPECT_EQ(Columns(T(QStringLiteral("LOC_BHCLASS"))),
              (QStringList{QStringLiteral("PRJ_ID"), QStringLiteral("LOCID"), QStringLiteral("RECID"),
                           QStringLiteral("KCLASSID"), QStringLiteral("KCLASSDATA")}));
    EXPECT_EQ(Columns(T(QStringLiteral("DEF_BHCLASS"))), QStringList{QStringLiteral("<no table>")});
    // This reference is used again after SONDE is checked, so the table check has to update flags
    // and field lists in place and must not replace the collection.
    const TKClass_TableStructures& structures = *Db().DatabaseOTD().GetTableStructures();
    const TKClass_TableStructure& head = *structures.TableStructureByDescriptor(QStringLiteral("BHHEAD"));
    EXPECT_TRUE(head.StructurePhysicalChecked);
    EXPECT_TRUE(head.DefaultTableChecked);
    EXPECT_FALSE(head.FieldDefs()->HasField(QStringLiteral("PRJ_ID")));
    const TKClass_TableStructure& classData = *structures.TableStructureByDescriptor(QStringLiteral("BHCLASS"));
    EXPECT_TRUE(classData.ClassTableChecked);
    ASSERT_NE(classData.ClassTableFieldDefs(), nullptr);
    // The class table has a field list of its own. Unlike FieldDefs it includes PRJ_ID, which
    // makes the five columns compared above.
    EXPECT_EQ(classData.ClassTableFieldDefs()->Count(), 5);
    EXPECT_TRUE(Db().DatabaseOTD().ObjectTypeStructuresPhysicalChecked(QStringLiteral("BOHRUNG")));

    // A second check runs no DDL.
    RestartTrace();
    Db().TABLES_CheckObjectTypeLOCTables(QStringLiteral("BOHRUNG"));
    EXPECT_EQ(TraceCount(QStringLiteral("DDLCMDSET")), 0);

    // The shared table is checked already; the history table gets the history columns.
    RestartTrace();
    Db().TABLES_CheckObjectTypeLOCTables(QStringLiteral("SONDE"));
    EXPECT_EQ(TraceCount(QStringLiteral("CREATETABLE:")), 2);
    EXPECT_EQ(Columns(T(QStringLiteral("HIS_SDHIST"))),
              (QStringList{QStringLiteral("HISID"), QStringLiteral("HISDATE"), QStringLiteral("HISTIME"),
                           QStringLiteral("DB_USER"), QStringLiteral("PRJ_ID"), QStringLiteral("LOCID"),
                           QStringLiteral("RECID"), QStringLiteral("VALUE")}));
    const TKClass_TableStructure& history = *structures.TableStructureByDescriptor(QStringLiteral("SDHIST"));
    EXPECT_TRUE(history.HistoryTableChecked);
    ASSERT_NE(history.HistoryTableFieldDefs(), nullptr);
    // Four history columns, PRJ_ID and the fields LOCID, RECID and VALUE make eight.
    EXPECT_EQ(history.HistoryTableFieldDefs()->Count(), 8);

    // A type that lists a table without a structure has its other tables checked.
    Db().DatabaseOTD().AppendObjectType(
        {QStringLiteral("LUECKE"), QStringLiteral("Gap"), 0, {QStringLiteral("NOSUCH"), QStringLiteral("BHLAYER")}});
    EXPECT_NO_THROW(Db().TABLES_CheckObjectTypeLOCTables(QStringLiteral("LUECKE")));
    // NOSUCH has no structure that could be marked, so the type as a whole does not count as
    // checked, though the check itself ends without an exception.
    EXPECT_FALSE(Db().DatabaseOTD().ObjectTypeStructuresPhysicalChecked(QStringLiteral("LUECKE")));

    // The head table: the main general-data table of the type.
    ASSERT_NE(Db().TABLES_GetHeadTabStructByOTDescriptor(QStringLiteral("bohrung")), nullptr);
    EXPECT_EQ(Db().TABLES_GetHeadTabStructByOTDescriptor(QStringLiteral("BOHRUNG"))->Description()->Tab_Desc(),
              QStringLiteral("BHHEAD"));
    EXPECT_EQ(Db().TABLES_GetHeadTabStructByOTDescriptor(QStringLiteral("LUECKE")), nullptr);
    EXPECT_EQ(Db().TABLES_GetHeadTabStructByOTDescriptor(QStringLiteral("NONE")), nullptr);
}

TEST_P(LocTypeTest, DefaultTableOfAUniqueIdDatabaseHasALongProjectID)
{
    Prepare();
    // Set before the check, since that is what creates the tables. The default table then gets a
    // project id of 30 characters, where the test above expects 6, and the object table keeps its
    // 6.
    Db().SetUniqueLocationID(true);
    Db().LOCTYPE_Register(QStringLiteral("BOHRUNG"), FDefinitions.get(), false);
    Db().TABLES_CheckObjectTypeLOCTables(QStringLiteral("BOHRUNG"));
    EXPECT_EQ(ColumnLength(T(QStringLiteral("DEF_BHHEAD")), QStringLiteral("PRJ_ID")), 30);
    EXPECT_EQ(ColumnLength(T(QStringLiteral("LOC_BHHEAD")), QStringLiteral("PRJ_ID")), 6);
}

// LOCTYPE_Register returns 1 when it brings a type into the definitions in memory and 0 when the
// type is there already. The installer declines each time here, so the type has to come from one
// of the other sources.
TEST_P(LocTypeTest, RegisteringTakesTheTypeFromTheDatabaseTheSourceOrTheSystem)
{
    Prepare();
    QStringList asked;
    // The function captures a local list by reference, so it is removed at the end of the test,
    // before that list is gone.
    SetKolvexObjectTypeInstaller([&](const QString& descriptor, const IKolvexObjectTypeDefinitions*) {
        asked.append(descriptor);
        return false;
    });
    EXPECT_EQ(Db().LOCTYPE_Register(QStringLiteral("BOHRUNG"), FDefinitions.get(), false), 1);
    EXPECT_TRUE(Db().DatabaseOTD().HasObjectType(QStringLiteral("BOHRUNG")));
    EXPECT_TRUE(Db().LOCTYPE_IsInDatabase(QStringLiteral("BOHRUNG")));
    // Known now: nothing more to do.
    EXPECT_EQ(Db().LOCTYPE_Register(QStringLiteral("BOHRUNG"), FDefinitions.get(), false), 0);
    // Two entries: the installer is asked on the second call as well, although the type is known
    // by then.
    EXPECT_EQ(asked, (QStringList{QStringLiteral("BOHRUNG"), QStringLiteral("BOHRUNG")}));

    // The last argument goes with the place named in the first line: the system for false, the
    // project for true. The second line is the same for both.
    const QStringList notInSystem =
        ErrorLines([&] { Db().LOCTYPE_Register(QStringLiteral("NOPE"), FDefinitions.get(), false); });
    EXPECT_EQ(notInSystem, (QStringList{QStringLiteral("The object type NOPE is not defined in the system."),
                                        QStringLiteral("The object type NOPE could not be added to the project.")}));
    const QStringList notInProject = ErrorLines([&] { Db().LOCTYPE_Register(QStringLiteral("NOPE"), nullptr, true); });
    EXPECT_EQ(notInProject,
              (QStringList{QStringLiteral("The object type definition NOPE is not defined in the project."),
                           QStringLiteral("The object type NOPE could not be added to the project.")}));

    // From the system's definitions.
    InstallKolvexObjectTypeDefinitions(FDefinitions.get());
    EXPECT_EQ(Db().LOCTYPE_Register(QStringLiteral("SONDE"), nullptr, false), 1);
    EXPECT_EQ(Db().DatabaseOTD().GetTableStructures()->Count(), 4);
    // The system was given a raw pointer to definitions owned by this test, so it is taken back
    // before they are destroyed.
    InstallKolvexObjectTypeDefinitions(nullptr);

    // A type the database holds but its definitions lack is read again from the database.
    FDefinitions->AppendObjectType({QStringLiteral("KOPIE"), QStringLiteral("Copy"), 0, {QStringLiteral("BHLAYER")}});
    // This writes the rows but leaves the definitions in memory as they are, which is the state
    // wanted: stored, yet unknown to DatabaseOTD. Registering with a null source then reads the
    // tables, and BOHRUNG, SONDE and KOPIE make three types.
    Db().LOCTYPE_AddToDatabase(QStringLiteral("KOPIE"), *FDefinitions);
    EXPECT_EQ(Db().LOCTYPE_Register(QStringLiteral("KOPIE"), nullptr, true), 1);
    EXPECT_EQ(Db().DatabaseOTD().ObjectTypeCount(), 3);
    SetKolvexObjectTypeInstaller({});
}

// An id without the type code gets it after its tenth character: 0000120001000 becomes
// 0000120001BRG000. An id that has the code stays as it is. The read-only pass comes first,
// because the writable one changes the stored rows and would leave nothing to correct.
TEST_P(LocTypeTest, MeasuringPointIdsAreCorrectedOnlyWhereChangesAreAllowed)
{
    Prepare();
    TKolvexObjectTypeDefinitionsPtr definitions = CreateKolvexObjectTypeDefinitions();
    definitions->AppendObjectType({QStringLiteral("OENRMLOC"), QStringLiteral("Points"), 0, {QStringLiteral("OENSTAMM")}});
    // The cast is unchecked and relies on the class passed to AddClassToCollection being the same
    // type, so the two have to change together.
    auto* structure = static_cast<TKClass_TableStructure*>(
        definitions->GetTableStructures()->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
    structure->Description()->SetTab_Desc(QStringLiteral("OENSTAMM"));
    structure->Description()->SetTab_Name(QStringLiteral("Points"));
    structure->Description()->SetTab_Type(1);
    structure->Description()->SetTab_InvestigationType(QStringLiteral("???"));
    structure->FieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 4, 0, 1, 3, QStringLiteral("Object"));
    Db().LOCTYPE_AddToDatabase(QStringLiteral("OENRMLOC"), *definitions);
    AddObject(QStringLiteral("000012"), 1, QStringLiteral("OENRMLOC"), QStringLiteral("0000120001000"));
    AddObject(QStringLiteral("000012"), 2, QStringLiteral("OENRMLOC"), QStringLiteral("0000120002BRG000"));
    const QString registerIds =
        QStringLiteral("SELECT INVID FROM ") + T(QStringLiteral("LOC_LOCREG")) + QStringLiteral(" WHERE LOCID = 1");
    const QString invType = QStringLiteral("SELECT INV_TYPE FROM ") + T(QStringLiteral("SYS_LOCTABTY"));

    // Read-only: in memory only.
    Db().KDO_CloseDataBase();
    Define({QStringLiteral("StatusFlag=1")});
    Open();
    ASSERT_TRUE(Db().IsReadOnly());
    EXPECT_EQ(Scalar(registerIds), QStringLiteral("0000120001000"));
    EXPECT_EQ(Scalar(invType), QStringLiteral("???"));
    // Looks the structure up on each call, because reopening can replace the definitions and a
    // kept pointer could then be stale.
    const auto memoryInvType = [&] {
        return Db().DatabaseOTD().GetTableStructures()->TableStructureByDescriptor(QStringLiteral("OENSTAMM"))
            ->Description()
            ->Tab_InvestigationType();
    };
    EXPECT_EQ(memoryInvType(), QStringLiteral("BRG"));

    // Writable: the register and the table description are corrected.
    Db().KDO_CloseDataBase();
    Define();
    Open();
    EXPECT_EQ(Scalar(registerIds), QStringLiteral("0000120001BRG000"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT INVID FROM ") + T(QStringLiteral("LOC_LOCREG")) +
                     QStringLiteral(" WHERE LOCID = 2")),
              QStringLiteral("0000120002BRG000"));
    EXPECT_EQ(Scalar(invType), QStringLiteral("BRG"));
    EXPECT_EQ(memoryInvType(), QStringLiteral("BRG"));
}

TEST_P(LocTypeTest, ReadOnlyDatabaseWithoutAMeasurementTableOpensWithAWarning)
{
    Prepare();
    Run(QStringLiteral("DROP TABLE ") + T(QStringLiteral("SYS_INVTYPES")));
    Db().KDO_CloseDataBase();
    Define({QStringLiteral("StatusFlag=1")});
    // Started before Open, so that tables created while opening are counted. It runs on, and the
    // second count of zero covers the object tables as well.
    RestartTrace();
    Open();
    ASSERT_TRUE(Db().IsOpen());
    EXPECT_EQ(TraceCount(QStringLiteral("CREATETABLE:")), 0);
    EXPECT_EQ(Columns(T(QStringLiteral("SYS_INVTYPES"))), QStringList{QStringLiteral("<no table>")});
    EXPECT_EQ(Db().DatabaseStructures().TableStructureByDescriptor(QStringLiteral("INVTYPES")), nullptr);
    ASSERT_EQ(FInteraction.Notices.size(), 1);
    EXPECT_EQ(FInteraction.Notices.at(0).Msg,
              QStringLiteral("The table %1 could not be found.").arg(Plain(QStringLiteral("SYS_INVTYPES"))));
    EXPECT_EQ(FInteraction.Notices.at(0).DlgType, mtWarning);
    // Object tables that would be created are left out too, with their warning.
    Db().LOCTYPE_AddToDatabase(QStringLiteral("BOHRUNG"), *FDefinitions);
    Db().LOCTYPE_LoadSystemDataKolvexDB();
    Db().TABLES_CheckObjectTypeLOCTables(QStringLiteral("BOHRUNG"));
    EXPECT_EQ(TraceCount(QStringLiteral("CREATETABLE:")), 0);
    ASSERT_EQ(FInteraction.Notices.size(), 2);
    // The whole check adds one notice. It names LOC_BHHEAD but not DEF_BHHEAD, so the default
    // table is left out without being mentioned.
    EXPECT_TRUE(FInteraction.Notices.at(1).Msg.contains(Plain(QStringLiteral("LOC_BHHEAD"))));
    EXPECT_FALSE(FInteraction.Notices.at(1).Msg.contains(Plain(QStringLiteral("DEF_BHHEAD"))));

    // Writable, the missing table is created when only checking.
    Db().KDO_CloseDataBase();
    Define();
    Open();
    EXPECT_NE(Columns(T(QStringLiteral("SYS_INVTYPES"))), QStringList{QStringLiteral("<no table>")});
    EXPECT_EQ(FInteraction.Notices.size(), 2);
}

// The rows for all users are read before the owner's, and a later right of the same type replaces
// an earlier one. Type 5 is 1 for all users and 0 for the owner, so the database opens writable
// until the owner's row is deleted.
TEST_P(LocTypeTest, RightsOfAllUsersComeFirstAndTheOwnersWin)
{
    Prepare();
    Db().LOCTYPE_AddToDatabase(QStringLiteral("BOHRUNG"), *FDefinitions);
    const QString rights = T(QStringLiteral("SYS_RIGHTS"));
    Run(QStringLiteral("CREATE TABLE %1 (R_ID INTEGER, R_NAME VARCHAR(20), R_TYPE INTEGER, R_OPT INTEGER, "
                       "R_VALUE VARCHAR(80), R_TEXT VARCHAR(20), R_SEL VARCHAR(40), DB_USER VARCHAR(30))")
            .arg(rights));
    QString host, port, database, user, password;
    KDOTestServer(host, port, database, user, password);
    // The owner is the user name in capitals: on SQLite the name set below, on PostgreSQL the
    // login of the test server.
    const QString owner = GetParam() == KDOTestBackend::SQLite ? QStringLiteral("TESTER") : user.toUpper();
    const auto right = [&](int type, const QString& value, const QString& selector, const QString& dbUser) {
        Run(QStringLiteral("INSERT INTO %1 (R_ID, R_NAME, R_TYPE, R_OPT, R_VALUE, R_TEXT, R_SEL, DB_USER) "
                           "VALUES (1, 'n', %2, 0, '%3', 't', '%4', '%5')")
                .arg(rights, QString::number(type), value, selector, dbUser));
    };
    right(5, QStringLiteral("1"), QString(), QStringLiteral("ALLUSERS"));
    right(7, QStringLiteral("ABC123=32"), QString(), QStringLiteral("ALLUSERS"));
    right(1, QStringLiteral("bhlayer=48"), QString(), QStringLiteral("ALLUSERS"));
    right(1, QStringLiteral("BHHEAD=16"), QStringLiteral("Group"), QStringLiteral("ALLUSERS"));
    right(5, QStringLiteral("0"), QString(), owner);
    right(5, QStringLiteral("4"), QString(), QStringLiteral("SOMEONE"));

    Db().KDO_CloseDataBase();
    // The rights are read while opening, so the user is set between closing and opening.
    Db().SetUserName(QStringLiteral("tester"));
    Db().SetPassword(FPassword);
    Open();
    ASSERT_EQ(Db().KDO_GetObjOwner(), owner);
    // Six rows were inserted and five are read: four for ALLUSERS, then the owner's, while the one
    // for SOMEONE is left out. Right(4) is therefore the owner's row.
    ASSERT_EQ(Db().UserRights().Count(), 5);
    EXPECT_EQ(Db().UserRights().Right(4).Value, QStringLiteral("0"));
    EXPECT_EQ(Db().UserRights().Right(1).RightType, 7);
    EXPECT_FALSE(Db().IsReadOnly());
    EXPECT_EQ(Db().USERRIGHTS_CheckProjectConfig(QStringLiteral("ABC123"), 0), 32);
    // The table right without selector sets read-only and hidden and clears no-delete and no-insert.
    const TKClass_TableStructures& structures = *Db().DatabaseOTD().GetTableStructures();
    EXPECT_EQ(structures.TableStructureByDescriptor(QStringLiteral("BHLAYER"))->Description()->Tab_Opt(), 48u);
    // The right for BHHEAD has the selector Group, so its 16 is not applied and the option stays
    // 1. The right for bhlayer has none and reaches BHLAYER in spite of its small letters.
    EXPECT_EQ(structures.TableStructureByDescriptor(QStringLiteral("BHHEAD"))->Description()->Tab_Opt(), 1u);

    // Without the owner's rows the rights for all users hold.
    Run(QStringLiteral("DELETE FROM %1 WHERE DB_USER = '%2'").arg(rights, owner));
    Reopen();
    EXPECT_TRUE(Db().IsReadOnly());
    // Without the table nothing changes.
    Run(QStringLiteral("DROP TABLE ") + rights);
    Reopen();
    EXPECT_EQ(Db().UserRights().Count(), 0);
    EXPECT_FALSE(Db().IsReadOnly());
}

// Runs each test once per backend, so expected values have to hold on all three. Where they
// differ, as with the owner's name, the test asks GetParam.
INSTANTIATE_TEST_SUITE_P(Backends, LocTypeTest,
                         ::testing::Values(KDOTestBackend::SQLite, KDOTestBackend::PostgreSQL,
                                           KDOTestBackend::PostgreSQLOdbc),
                         KDOTestBackendName);

} // namespace
} // namespace PJ_TC_LocType_test
