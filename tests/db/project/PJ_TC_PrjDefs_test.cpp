/*
 * Runs the stored query definitions of a project database through adding, loading, updating,
 * copying and deleting, and checks the results both in memory and in SYS_PRJDEFS. A definition has
 * two halves: the row, which PRJDEF_LoadInfo reads into a list, and the query object behind
 * Obj_TKData, which PRJDEF_LoadData reads afterwards. Tests therefore change the object, write it
 * back with PRJDEF_HandleData and load a new list, so that they see what was stored and not what
 * was still in memory. User settings come from a registry section that the fixture erases before
 * and after each test, and the system queries are a global registration that it withdraws. A
 * second database with another table set is built when a copy test first asks for it.
 */
#include "db/project/PJ_TC.h"

#include "core/collections/KolvexRegistry.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClassStream.h"
#include "db/project/TK_ProjectParams.h"
#include "measurements/TK_MeasurementDescription.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQQuery.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/db/project/PJ_TC_fixture.h"
#include "tests/db/project/PJ_TestPrint.h"
#include "tests/queries/object/KQQuery_testsupport.h"

#include <QtCore/QSet>

#include <gtest/gtest.h>

#include <functional>

namespace PJ_TC_PrjDefs_test {
namespace {

// Section and key under which the tests write user settings. The fixture erases exactly this pair,
// so a setting written elsewhere would leak into the next test.
const QString kSection = QStringLiteral("Database");
const QString kDB = QStringLiteral("MyDB");

TKClass_KQQuery* QueryOf(const TPJO_PrjDefObj* definition)
{
    // The result points into the definition's own data: it is valid only as long as the definition
    // lives and must not be deleted. A null definition gives null.
    return definition ? ObjectAs<TKClass_KQQuery>(definition->Obj_TKData.get()) : nullptr;
}

TKOwned<TPJO_PrjDefs> NewDefs()
{
    return TKOwned<TPJO_PrjDefs>(new TPJO_PrjDefs());
}

// The system queries of a test: one replacement per result type and name.
class SystemQueries : public IKolvexSystemQueries {
public:
    TK_Kolvex* FindReplaceDefaultQuery(TKDODatabase&, TKQ_QueryResultType ResultType, const QString& Name) override
    {
        // Type and name must both match. The pointer handed out stays owned by Replacement, so
        // this object has to outlive its use by the database.
        return ResultType == ReplaceType && Name == ReplaceName ? Replacement.get() : nullptr;
    }
    TK_Kolvex* FindSystemQueryByFileName(const QString&) override { return nullptr; }
    TKOwned<TK_Kolvex> LoadLayerQueryIgnExc(const QString&) override { return nullptr; }

    // Object queries are replaced unless a test says otherwise, so a test need only set the name
    // and the replacement.
    TKQ_QueryResultType ReplaceType = kqqrt_loc;
    QString ReplaceName;
    TKOwned<TK_Kolvex> Replacement;
};

// Fixture with a prepared database and no user settings. Its helpers read back through new lists
// or plain SQL, so that a check does not depend on the list a test has been changing.
class PrjDefsTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so it has
        // to be asked for here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Settings left by an interrupted run would change which definitions the owner filter
        // shows and which default queries are made.
        EraseSystemRegistrySection(kSection, kDB);
        Prepare();
    }
    void TearDown() override
    {
        EraseSystemRegistrySection(kSection, kDB);
        // The installed object is a local variable of a test body and is already gone here, so the
        // registration must not stay for the next test.
        InstallKolvexSystemQueries(nullptr);
        // The second database was built on ADO_DataBase, so it goes before the base fixture takes
        // its connection down.
        FOther.reset();
        ProjectFixture::TearDown();
    }

    // A stored row of SYS_PRJDEFS without data.
    void AddRow(const QString& pool, int id, const QString& kind, const QString& name, const QString& owner)
    {
        // The values are put into the SQL text as they are, so callers pass no quotes in them. An
        // empty owner is stored as NULL, not as an empty text. All values go into one arg call,
        // which keeps a percent sign in one of them from being taken for a placeholder.
        Run(QStringLiteral("INSERT INTO %1 (PRJ_ID, OBJ_ID, OBJ_DESC, OBJ_NAME, OBJ_OPT, OBJ_OWNER) VALUES "
                           "('%2', %3, '%4', '%5', 0, %6)")
                .arg(T(QStringLiteral("SYS_PRJDEFS")), pool, QString::number(id), kind, name,
                     owner.isEmpty() ? QStringLiteral("NULL") : u'\'' + owner + u'\''));
    }
    QStringList Names(const TPJO_PrjDefs& defs)
    {
        // Keeps the order of the list, so comparing the result also checks the sorting done by the
        // load.
        QStringList names;
        for (qsizetype i = 0; i < defs.Count(); ++i)
            names.append(defs.Item(i)->Obj_Name);
        return names;
    }
    QStringList Loaded(const QString& pool, bool ignoreOwner)
    {
        TKOwned<TPJO_PrjDefs> defs = NewDefs();
        // The empty second argument sets no restriction on the kind. The owner filter works with
        // the user name set at the time of the call.
        Db().PRJDEF_LoadInfo(pool, QString(), ignoreOwner, *defs);
        return Names(*defs);
    }
    // The definition with the id, loaded with its query.
    TKOwned<TPJO_PrjDefs> LoadWithData(const QString& pool)
    {
        TKOwned<TPJO_PrjDefs> defs = NewDefs();
        // The owner is ignored, so the result does not depend on the current user. This step fills
        // the list from the rows; the query objects are fetched one by one in the loop below.
        Db().PRJDEF_LoadInfo(pool, QString(), true, *defs);
        for (qsizetype i = 0; i < defs->Count(); ++i)
            Db().PRJDEF_LoadData(pool, *defs->Item(i), STMIdf_ObjectQuery);
        return defs;
    }
    int Rows(const QString& where)
    {
        // The condition is plain SQL behind WHERE and cannot be left out; tests that count the
        // whole table pass 1=1.
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + T(QStringLiteral("SYS_PRJDEFS")) + QStringLiteral(" WHERE ") +
                      where)
            .toInt();
    }
    // A second project database of the same connection, on the table set KOTHER.
    TPJO_Database& Other()
    {
        // Built once per test and then reused. The first call closes and reopens the main
        // database, so a test should load the lists it needs after that call.
        if (!FOther) {
            QStringList lines = {QStringLiteral("[OtherDB]"), QStringLiteral("ADOConnection=") + ConnectionString(),
                                 QStringLiteral("OneTableSetPrefix=KOTHER")};
            // A backend without a schema leaves FSchema empty, and then no Owner line is written.
            if (!FSchema.isEmpty())
                lines.append(QStringLiteral("Owner=") + FSchema);
            // The user name is read before the definitions are replaced and set on both databases,
            // so both work with the same login and the same owner filter.
            const QString user = Db().UserName();
            Db().KDO_CloseDataBase();
            // The new section has to be in the definitions before the connection opens, because
            // the second database is looked up by the name OtherDB just below.
            Define(lines);
            Db().SetUserName(user);
            Open();
            FOther = std::make_unique<TPJO_Database>(ADO_DataBase, QStringLiteral("OtherDB"));
            FOther->SetUserName(user);
            FOther->SetPassword(FPassword);
            FOther->KolvexOpen(true);
            // Copies are written to the second database's own SYS_PRJDEFS, so its system tables
            // are dealt with before it is handed out.
            FOther->TABLES_CheckSystemTables(true);
        }
        return *FOther;
    }

    // Null until Other() is first called.
    std::unique_ptr<TPJO_Database> FOther;
};

TEST_P(PrjDefsTest, QueriesAreStoredWithIdsOverTheWholeTableAndLoadBack)
{
    // The login is kept because the test works as alice for a while and has to be the login again
    // before the database is reopened.
    const QString login = Db().UserName();
    Db().SetUserName(QStringLiteral("alice"));
    TKOwned<TPJO_PrjDefs> defs = NewDefs();
    // An empty name asks for the default name; the second query below passes its own.
    TPJO_PrjDefObj* first = Db().PRJDEF_AddQuery(kqqet_sqlselect, kqqrt_loc, QString(), QStringLiteral("P00001"), *defs);
    TPJO_PrjDefObj* second = Db().PRJDEF_AddQuery(kqqet_group, kqqrt_mes, QStringLiteral("Wells"), QStringLiteral("P00002"), *defs);
    TPJO_PrjDefObj* third = Db().PRJDEF_AddQuery(kqqet_group, kqqrt_loc, QString(), QStringLiteral("P00001"), *defs);
    // Ids are drawn over all projects: the query of P00002 takes 2, so the next one of P00001 gets
    // 3 and not 2.
    EXPECT_EQ(first->Obj_Ident, 1);
    EXPECT_EQ(second->Obj_Ident, 2);
    EXPECT_EQ(third->Obj_Ident, 3);
    EXPECT_EQ(Db().LastPrjDefObjID, 3);
    // The kind is put together from the result type and the execute type: LOC or MES, then QUERY
    // or GROUP.
    EXPECT_EQ(first->Obj_Desc, QStringLiteral("LOCQUERY"));
    // A query and a group take their default names from two different messages, 2341 and 2350.
    EXPECT_EQ(first->Obj_Name, GetResMessage(2341));
    EXPECT_EQ(second->Obj_Desc, QStringLiteral("MESGROUP"));
    EXPECT_EQ(third->Obj_Desc, QStringLiteral("LOCGROUP"));
    EXPECT_EQ(third->Obj_Name, GetResMessage(2350));
    // The owner is stored in capitals, whatever the letters of the user name.
    EXPECT_EQ(first->Obj_Owner, QStringLiteral("ALICE"));
    EXPECT_FALSE(first->Obj_System);
    // The list takes what is added to it whatever the project, hence three entries here but only
    // two rows under P00001.
    EXPECT_EQ(defs->Count(), 3);
    EXPECT_EQ(Rows(QStringLiteral("PRJ_ID = 'P00001'")), 2);

    // The query is stored as its class stream.
    TKOwned<TPJO_PrjDefs> loaded = LoadWithData(QStringLiteral("P00002"));
    ASSERT_EQ(loaded->Count(), 1);
    TKClass_KQQuery* query = QueryOf(loaded->Item(0));
    // The load must have produced a query object; the lines below dereference it.
    ASSERT_NE(query, nullptr);
    EXPECT_EQ(query->QueryName(), QStringLiteral("Wells"));
    EXPECT_EQ(query->GetQueryExecuteType(), kqqet_group);
    EXPECT_EQ(query->GetQueryResultType(), kqqrt_mes);
    EXPECT_EQ(loaded->Item(0)->Obj_Owner, QStringLiteral("ALICE"));

    // A copy of a query keeps its content.
    TKOwned<TKClass_KQQuery> source = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    source->SetQueryName(QStringLiteral("Deep boreholes"));
    source->SetQueryResultType(kqqrt_loc);
    source->InitLocTypeQuery(QStringLiteral("BOHRUNG"), QString());
    // This overload stores a given query instead of making a new one. The source stays with the
    // test, and the stored definition draws the next id, 4.
    TPJO_PrjDefObj* copy = Db().PRJDEF_AddQuery(*source, QStringLiteral("P00001"), *defs);
    EXPECT_EQ(copy->Obj_Ident, 4);
    TKOwned<TPJO_PrjDefs> again = LoadWithData(QStringLiteral("P00001"));
    ASSERT_NE(again->GetDefObjByIdent(4, QString()), nullptr);
    const TKClass_KQQuery* copied = QueryOf(again->GetDefObjByIdent(4, QString()));
    // The nested parts have to survive the stream as well: the single query and, inside it, its
    // list of tables.
    ASSERT_NE(copied->FirstSingleQuery(), nullptr);
    EXPECT_EQ(copied->FirstSingleQuery()->GetTables()->Table(0)->TableName(), QStringLiteral("_LOC_LOCREG"));

    // Database-wide queries go to the database's own list and are read at open (with the
    // login's own owner filter).
    Db().SetUserName(login);
    TPJO_PrjDefObj* wide = Db().PRJDEF_AddDatabaseQuery(kqqet_sqlselect, kqqrt_loc, QStringLiteral("All sites"));
    EXPECT_EQ(Db().DatabaseDEF().Count(), 1);
    // The returned pointer is the list's own entry, so it belongs to the list and ends with it.
    EXPECT_EQ(Db().DatabaseDEF().Item(0), wide);
    // DBDEF stands in the project id column for definitions that belong to no project.
    EXPECT_EQ(Rows(QStringLiteral("PRJ_ID = 'DBDEF'")), 1);
    Reopen();
    EXPECT_EQ(Names(Db().DatabaseDEF()), QStringList{QStringLiteral("All sites")});
    // The database-wide query took 5 after the four project queries, and after reopening the
    // counter stands there again, so the next id does not collide with it.
    EXPECT_EQ(Db().LastPrjDefObjID, 5);
}

TEST_P(PrjDefsTest, TheOwnerFilterShowsOwnAndSystemDefinitions)
{
    // The names begin with the letters a to e, so the order by name is also the order of insertion
    // and the expected lists are easy to read.
    AddRow(QStringLiteral("P00001"), 1, QStringLiteral("LOCQUERY"), QStringLiteral("a alice"), QStringLiteral("ALICE"));
    AddRow(QStringLiteral("P00001"), 2, QStringLiteral("LOCQUERY"), QStringLiteral("b system"), QStringLiteral("SYSTEM"));
    AddRow(QStringLiteral("P00001"), 3, QStringLiteral("LOCQUERY"), QStringLiteral("c bob"), QStringLiteral("BOB"));
    AddRow(QStringLiteral("P00001"), 4, QStringLiteral("LOCQUERY"), QStringLiteral("d nobody"), QString());
    AddRow(QStringLiteral("P00002"), 5, QStringLiteral("LOCQUERY"), QStringLiteral("e other project"), QStringLiteral("ALICE"));
    const QString login = Db().UserName();
    struct Case {
        const char* Name;
        QString User;
        int ShowDBConfig;   // -1: not set
        bool IgnoreOwner;
        QStringList Names;
    };
    // The row of P00002 is missing on purpose: the project condition holds even when the owner is
    // ignored.
    const QStringList all = {QStringLiteral("a alice"), QStringLiteral("b system"), QStringLiteral("c bob"),
                             QStringLiteral("d nobody")};
    // Traced for alice: with the setting at 1, or absent, her own row and the one of SYSTEM are
    // shown; with 0 only her own. BOB's row and the one without an owner appear only when no
    // filter applies, which is the case for an empty user name or an ignored owner. Alice and
    // alice both match the stored ALICE.
    const Case cases[] = {
        {"owner with system queries by default", QStringLiteral("alice"), -1, false,
         {QStringLiteral("a alice"), QStringLiteral("b system")}},
        {"owner with system queries", QStringLiteral("Alice"), 1, false,
         {QStringLiteral("a alice"), QStringLiteral("b system")}},
        {"owner alone", QStringLiteral("alice"), 0, false, {QStringLiteral("a alice")}},
        {"no object owner", QString(), 1, false, all},
        {"owner ignored", QStringLiteral("alice"), 0, true, all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Db().SetUserName(c.User);
        // Each case starts from an empty section, so the value -1 really means an absent setting
        // and not the one of the case before.
        EraseSystemRegistrySection(kSection, kDB);
        if (c.ShowDBConfig >= 0)
            WriteSystemRegistryBool(kSection, kDB, QStringLiteral("QShowDBConfig"), c.ShowDBConfig == 1);
        EXPECT_EQ(Loaded(QStringLiteral("P00001"), c.IgnoreOwner), c.Names);
    }
    Db().SetUserName(login);

    // The system's definition is marked, and only the system-query owner may change it.
    TKOwned<TPJO_PrjDefs> defs = NewDefs();
    // Loaded without the owner filter, so that the definitions 1, 2 and 4 are present whoever the
    // login is.
    Db().PRJDEF_LoadInfo(QStringLiteral("P00001"), QString(), true, *defs);
    const TPJO_PrjDefObj* system = defs->GetDefObjByIdent(2, QString());
    const TPJO_PrjDefObj* own = defs->GetDefObjByIdent(1, QString());
    // Both pointers are dereferenced below, so a missing one ends the test here.
    ASSERT_TRUE(system && own);
    EXPECT_TRUE(system->Obj_System);
    EXPECT_FALSE(own->Obj_System);
    // A NULL owner is read as an empty text.
    EXPECT_TRUE(defs->GetDefObjByIdent(4, QString())->Obj_Owner.isEmpty());
    Db().SetUserName(QStringLiteral("alice"));
    // Seeing the system's definition does not include changing it: the filter showed it to alice
    // above, and here she is refused.
    EXPECT_FALSE(Db().PRJDEF_CanModify(*system));
    EXPECT_TRUE(Db().PRJDEF_CanModify(*own));
    // The comparison with the stored SYSTEM ignores case.
    Db().SetUserName(QStringLiteral("system"));
    EXPECT_TRUE(Db().PRJDEF_CanModify(*system));
    Db().SetUserName(login);
    // The rows were inserted by SQL, past the counter. It stands at the highest id that a load has
    // met: 4 from P00001, while the 5 of P00002 was not loaded.
    EXPECT_EQ(Db().LastPrjDefObjID, 4);
}

TEST_P(PrjDefsTest, DefinitionsAreUpdatedAndDeleted)
{
    TKOwned<TPJO_PrjDefs> defs = NewDefs();
    TPJO_PrjDefObj* definition =
        Db().PRJDEF_AddQuery(kqqet_sqlselect, kqqrt_loc, QStringLiteral("Old"), QStringLiteral("P00001"), *defs);
    // The quotes in the name check that it reaches the database as a value and does not end a text
    // in the statement.
    definition->Obj_Name = QStringLiteral("New 'name'");
    definition->Obj_Opt = 9;
    // Two names are changed: Obj_Name is the column of the row, the query name is part of the
    // stored object. Each is checked on its own below.
    QueryOf(definition)->SetQueryName(QStringLiteral("Renamed"));
    // Action 2 writes row and query object over the stored ones with the same id.
    Db().PRJDEF_HandleData(2, QStringLiteral("P00001"), definition, defs.get());
    // Works without a condition because the table holds exactly one row.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT OBJ_NAME FROM ") + T(QStringLiteral("SYS_PRJDEFS"))), QStringLiteral("New 'name'"));
    EXPECT_EQ(QueryOf(LoadWithData(QStringLiteral("P00001"))->Item(0))->QueryName(), QStringLiteral("Renamed"));

    // A condition with a quote in the pool matches nothing.
    auto* same = new TPJO_PrjDefObj();
    // Carries the id of the stored row, so the project condition alone decides whether that row is
    // hit.
    same->Obj_Ident = definition->Obj_Ident;
    // Action 3 deletes and also frees the object, taking the pointer by reference to set it to
    // null. With no list given, the object must not belong to one, hence the plain new.
    Db().PRJDEF_HandleData(3, QStringLiteral("P' OR "), same, nullptr);
    EXPECT_EQ(same, nullptr);   // freed by the delete
    // The stored row is still there although its id matched.
    EXPECT_EQ(Rows(QStringLiteral("1=1")), 1);

    // With the list given, the entry leaves the list as well, and the pointer is null afterwards.
    // Other copies of the pointer would dangle.
    Db().PRJDEF_HandleData(3, QStringLiteral("P00001"), definition, defs.get());
    EXPECT_EQ(definition, nullptr);
    EXPECT_EQ(defs->Count(), 0);
    EXPECT_EQ(Rows(QStringLiteral("1=1")), 0);

    // A failing write names the definition.
    TKOwned<TPJO_PrjDefObj> tooLong(new TPJO_PrjDefObj());
    tooLong->Obj_Ident = 7;
    tooLong->Obj_Desc = QStringLiteral("LOCQUERY");
    // The length of 101 characters is what makes the write fail; the rest of the definition is
    // ordinary.
    tooLong->Obj_Name = QString(101, u'n');
    // The call needs a pointer variable it can refer to. Ownership stays with tooLong, which frees
    // the object at the end of the test.
    TPJO_PrjDefObj* raw = tooLong.get();
    const QStringList lines = ErrorLines([&] { Db().PRJDEF_HandleData(1, QStringLiteral("P00001"), raw, nullptr); });
    ASSERT_FALSE(lines.isEmpty());
    // Name, kind and id are filled into the last line, so the message tells which definition could
    // not be written.
    EXPECT_EQ(lines.last(), GetResMessageFmt(2344, {QString(101, u'n'), QStringLiteral("LOCQUERY"), 7}));
}

TEST_P(PrjDefsTest, AddingWithoutTheTableReportsIt)
{
    // Taken away behind the database object's back, so the failure first shows when the query is
    // added.
    Run(QStringLiteral("DROP TABLE ") + T(QStringLiteral("SYS_PRJDEFS")));
    TKOwned<TPJO_PrjDefs> defs = NewDefs();
    const QStringList lines = ErrorLines(
        [&] { Db().PRJDEF_AddQuery(kqqet_sqlselect, kqqrt_loc, QString(), QStringLiteral("P00001"), *defs); });
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last(), GetResMessage(2347));
    // A failed add leaves no entry behind, so the list does not show a definition that has no row.
    EXPECT_EQ(defs->Count(), 0);
}

// The project id a query's alternative SQL names, written case-sensitively between quotes.
QString UserSQLOf(const TKClass_KQQuery* Query)
{
    // A null query and one without single queries both give an empty text, so a failed load shows
    // as a difference in the comparison and not as a crash.
    return Query && Query->FirstSingleQuery() ? Query->FirstSingleQuery()->GetUserSQL()->SQL() : QString();
}

TEST_P(PrjDefsTest, CopiesMoveProjectReferencesOnlyToAnotherProject)
{
    TKOwned<TPJO_PrjDefs> defs = NewDefs();
    TPJO_PrjDefObj* query =
        Db().PRJDEF_AddQuery(kqqet_sqlselect, kqqrt_loc, QStringLiteral("Q"), QStringLiteral("P00001"), *defs);
    TKClass_KQSingleQuery* single = QueryOf(query)->AddSingleQuery();
    single->SetQueryType(kqsqt_UserSQL);
    // Three ids for one replacement: the exact P00001 is to be changed, while the same id in small
    // letters and the other project's id are to stay.
    single->GetUserSQL()->SetSQL(QStringLiteral("SELECT PRJ_ID FROM X WHERE PRJ_ID IN ('P00001', 'p00001', 'P00009')"));
    // The row was already stored by the add, before the SQL was set. Without this second write the
    // copy would find the empty query.
    Db().PRJDEF_HandleData(2, QStringLiteral("P00001"), query, defs.get());
    TPJO_PrjDefObj* group =
        Db().PRJDEF_AddQuery(kqqet_group, kqqrt_loc, QStringLiteral("G"), QStringLiteral("P00001"), *defs);
    AddGroupHit(group->Obj_TKData.get(), QStringLiteral("P00001"), 5);
    AddGroupHit(group->Obj_TKData.get(), QStringLiteral("P00001"), 6);
    Db().PRJDEF_HandleData(2, QStringLiteral("P00001"), group, defs.get());
    // A row of a kind that is not copied. It counts in the source list, which makes three there,
    // but must not arrive in P00002.
    AddRow(QStringLiteral("P00001"), 50, QStringLiteral("KLQEXEC"), QStringLiteral("17"), QString());

    TKOwned<TKClass_ProjectParams> destination = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
    destination->SetPrjID(QStringLiteral("P00002"));
    TKOwned<TPJO_PrjDefs> source = NewDefs();
    // PRJDEF_LoadData is not called on this list, yet the copies have to arrive with their
    // content.
    Db().PRJDEF_LoadInfo(QStringLiteral("P00001"), QString(), true, *source);
    ASSERT_EQ(source->Count(), 3);
    Db().PRJDEF_CopyDEFs(*source, Db(), *destination, QStringLiteral("P00001"), QStringLiteral("P00002"));
    TKOwned<TPJO_PrjDefs> copied = LoadWithData(QStringLiteral("P00002"));
    // G comes before Q although Q was added first: the load sorts by name. The KLQEXEC row is
    // missing as intended.
    ASSERT_EQ(Names(*copied), (QStringList{QStringLiteral("G"), QStringLiteral("Q")}));
    // Each hit is a line of project and object id. Only the project part moves, so P00001,5
    // becomes P00002,5.
    EXPECT_EQ(GroupHitsText(copied->Item(0)->Obj_TKData.get()), QStringLiteral("P00002,5\r\nP00002,6\r\n"));
    EXPECT_EQ(UserSQLOf(QueryOf(copied->Item(1))),
              QStringLiteral("SELECT PRJ_ID FROM X WHERE PRJ_ID IN ('P00002', 'p00001', 'P00009')"));
    // Each copied row draws an id of its own: ids are unique over the whole table.
    QList<qint32> ids;
    // The source has the ids 1, 2 and 50, and two copies are added. The set must then hold five
    // values; a copy that kept its old id would make it smaller.
    for (const TPJO_PrjDefs* list : {source.get(), copied.get()})
        for (qsizetype i = 0; i < list->Count(); ++i)
            ids.append(list->Item(i)->Obj_Ident);
    EXPECT_EQ(QSet<qint32>(ids.begin(), ids.end()).size(), ids.size()) << ids.size();

    // Into another database under the same project id nothing inside changes.
    TPJO_Database& other = Other();
    source = NewDefs();
    Db().PRJDEF_LoadInfo(QStringLiteral("P00001"), QString(), true, *source);
    destination->SetPrjID(QStringLiteral("P00001"));
    // Source and destination id are equal, and only the database differs, so neither the hits nor
    // the SQL may change.
    Db().PRJDEF_CopyDEFs(*source, other, *destination, QStringLiteral("P00001"), QStringLiteral("P00001"));
    TKOwned<TPJO_PrjDefs> inOther = NewDefs();
    other.PRJDEF_LoadInfo(QStringLiteral("P00001"), QString(), true, *inOther);
    ASSERT_EQ(Names(*inOther), (QStringList{QStringLiteral("G"), QStringLiteral("Q")}));
    // The query objects are read through the second database, because the rows lie in its table
    // set.
    for (qsizetype i = 0; i < inOther->Count(); ++i)
        other.PRJDEF_LoadData(QStringLiteral("P00001"), *inOther->Item(i), STMIdf_ObjectQuery);
    EXPECT_EQ(GroupHitsText(inOther->Item(0)->Obj_TKData.get()), QStringLiteral("P00001,5\r\nP00001,6\r\n"));
    EXPECT_EQ(UserSQLOf(QueryOf(inOther->Item(1))),
              QStringLiteral("SELECT PRJ_ID FROM X WHERE PRJ_ID IN ('P00001', 'p00001', 'P00009')"));

    // The database-wide definitions copy with their own action.
    Db().PRJDEF_AddDatabaseQuery(kqqet_sqlselect, kqqrt_mes, QStringLiteral("Wide"));
    // Captions of earlier actions are dropped, so the comparison below sees only the one of this
    // copy.
    FInteraction.Captions.clear();
    Db().PRJDEF_CopyDatabaseDEFs(other);
    EXPECT_EQ(FInteraction.Captions, QStringList{GetResMessage(2373)});
    TKOwned<TPJO_PrjDefs> wide = NewDefs();
    // The copies keep the project id DBDEF in the other database.
    other.PRJDEF_LoadInfo(QStringLiteral("DBDEF"), QString(), true, *wide);
    EXPECT_EQ(Names(*wide), QStringList{QStringLiteral("Wide")});
}

TEST_P(PrjDefsTest, CopyingStopsWhenTheUserCancels)
{
    TKOwned<TPJO_PrjDefs> defs = NewDefs();
    for (const QString& name : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")})
        Db().PRJDEF_AddQuery(kqqet_sqlselect, kqqrt_loc, name, QStringLiteral("P00001"), *defs);
    TKOwned<TKClass_ProjectParams> destination = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
    destination->SetPrjID(QStringLiteral("P00002"));
    // The test's interaction answers with a cancel at step 1 of the three.
    FInteraction.CancelAtStep = 1;
    {
        // The copy runs inside an action that allows cancelling. The braces end the action before
        // the rows are counted.
        TKActionScope action(QStringLiteral("copy"), 3, kdaOpt_AllowCancel);
        Db().PRJDEF_CopyDEFs(*defs, Db(), *destination, QStringLiteral("P00001"), QStringLiteral("P00002"));
    }
    // What was copied before the cancel stays: one row of three, neither none nor all.
    EXPECT_EQ(Rows(QStringLiteral("PRJ_ID = 'P00002'")), 1);
}

TEST_P(PrjDefsTest, DefaultQueriesFollowTheObjectAndMeasuringPointTypes)
{
    TKolvexObjectTypeDefinitionsPtr definitions = MakeDefinitions();
    Db().LOCTYPE_AddToDatabase(QStringLiteral("BOHRUNG"), *definitions);
    Db().LOCTYPE_AddToDatabase(QStringLiteral("SONDE"), *definitions);
    // Options are read from the definitions, so each set of them needs a closed database, new
    // definitions and a new opening.
    auto reopenWith = [&](const QStringList& lines) {
        Db().KDO_CloseDataBase();
        Define(lines);
        Open();
        // A failing ASSERT leaves only this lambda; the test itself goes on with the next line.
        ASSERT_TRUE(Db().IsOpen());
        // SONDE's readings are points of their own type, whose name tells none.
        Db().DatabaseOTD().GetTableStructures()->TableStructureByDescriptor(QStringLiteral("SDHIST"))->Description()
            ->SetTab_InvestigationType(QStringLiteral("SDP"));
        // Set after each opening, together with the investigation type above. SDP gets no default
        // query, so no expected list below contains one.
        Db().DatabaseINV().AddInvType(QStringLiteral("BRG"), QStringLiteral("Borehole points"), 1);
        Db().DatabaseINV().AddInvType(QStringLiteral("SDP"), QStringLiteral("????????"), 2);
    };
    struct Result {
        QString Kind;
        QString Name;
        TKQ_QueryType Type;
        QString EnhDesc;
        bool NotEmpty;
    };
    auto generated = [&]() {
        TKOwned<TPJO_PrjDefs> defs = NewDefs();
        Db().PRJDEF_CreateDefaultProjectQueries(QStringLiteral("P00001"), *defs);
        QList<Result> results;
        for (qsizetype i = 0; i < defs->Count(); ++i) {
            const TPJO_PrjDefObj& d = *defs->Item(i);
            // Generated definitions have no row in the table, which the id -1 says. They are told
            // apart by the type descriptor in Obj_EnhDesc.
            EXPECT_EQ(d.Obj_Ident, -1);
            results.append({d.Obj_Desc, d.Obj_Name, QueryOf(&d)->GetQueryType(), d.Obj_EnhDesc,
                            QueryOf(&d)->SysExecuteNotEmpty()});
        }
        // A second run finds every query it made.
        const qsizetype count = defs->Count();
        // Runs on the same list, where the queries of the first run must be recognised instead of
        // being added again.
        Db().PRJDEF_CreateDefaultProjectQueries(QStringLiteral("P00001"), *defs);
        EXPECT_EQ(defs->Count(), count);
        return results;
    };
    // One line per query: kind, name, number of the query type, type descriptor and the not-empty
    // flag. A borehole points query without the flag reads MESQUERY|Borehole points|3|BRG|0.
    auto dump = [](const QList<Result>& results) {
        QStringList lines;
        for (const Result& r : results)
            lines.append(QStringLiteral("%1|%2|%3|%4|%5").arg(r.Kind, r.Name).arg(int(r.Type)).arg(r.EnhDesc).arg(r.NotEmpty));
        return lines;
    };
    // The query for all objects has no type descriptor, and its flag is 0 under each of the
    // settings tested.
    const QString all = QStringLiteral("LOCQUERY|All objects|0||0");
    const QString brg = QStringLiteral("MESQUERY|Borehole points|3|BRG|0");

    // By default empty type queries are not run.
    reopenWith({});
    EXPECT_EQ(dump(generated()), (QStringList{all, QStringLiteral("LOCQUERY|Borehole|1|BOHRUNG|1"),
                                              QStringLiteral("LOCQUERY|Sounding 'deep'|1|SONDE|1"),
                                              QStringLiteral("MESQUERY|Borehole points|3|BRG|1")}));

    // Turning the hiding off keeps the same four queries and only changes their last field from 1
    // to 0.
    const QStringList showEmpty = {QStringLiteral("HideEmptyLocationTypes=0"), QStringLiteral("HideEmptyMesPointTypes=0")};
    reopenWith(showEmpty);
    EXPECT_EQ(dump(generated()), (QStringList{all, QStringLiteral("LOCQUERY|Borehole|1|BOHRUNG|0"),
                                              QStringLiteral("LOCQUERY|Sounding 'deep'|1|SONDE|0"), brg}));

    // Drops the two queries by object type and leaves the one for all objects and the one for
    // borehole points.
    reopenWith(showEmpty + QStringList{QStringLiteral("HideLocationTypes=1")});
    EXPECT_EQ(dump(generated()), (QStringList{all, brg}));

    reopenWith(showEmpty + QStringList{QStringLiteral("HideMesPointTypes=1")});
    // Four queries less the one for borehole points.
    EXPECT_EQ(dump(generated()).size(), 3);

    reopenWith(showEmpty);
    // The user's settings act without a reopen: they are written after the opening and still apply
    // to the next run.
    WriteSystemRegistryBool(kSection, kDB, QStringLiteral("QShowLocationTypes"), false);
    WriteSystemRegistryBool(kSection, kDB, QStringLiteral("QShowMesPointTypes"), false);
    EXPECT_EQ(dump(generated()), QStringList{all});
    // Otherwise the two switched-off settings would still be in force for the direct calls below.
    EraseSystemRegistrySection(kSection, kDB);

    // One object type's measuring-point queries.
    TKOwned<TPJO_PrjDefs> defs = NewDefs();
    Db().PRJDEF_CreateInvTypeQueriesForObjectType(*defs, QStringLiteral("BOHRUNG"));
    ASSERT_EQ(defs->Count(), 1);
    // SDP belongs to SONDE, so the object type BOHRUNG brings only BRG.
    EXPECT_EQ(QueryOf(defs->Item(0))->GetInvDesc(), QStringLiteral("BRG"));
    EXPECT_EQ(defs->QUERREL_HasInvTypeQuery(QStringLiteral("BRG")), defs->Item(0));
    // Measuring-point types are compared with their exact letters, whereas the object type below
    // is given in small letters and found in capitals.
    EXPECT_EQ(defs->QUERREL_HasInvTypeQuery(QStringLiteral("brg")), nullptr);
    // An unknown object type gives null and not an empty query.
    EXPECT_EQ(Db().PRJDEF_CreateObjectTypeQuery(*defs, QStringLiteral("NOSUCH")), nullptr);
    TPJO_PrjDefObj* borehole = Db().PRJDEF_CreateObjectTypeQuery(*defs, QStringLiteral("bohrung"));
    EXPECT_EQ(defs->QUERREL_HasObjectTypeQuery(QStringLiteral("BOHRUNG")), borehole);

    // A system query that replaces the all-objects query gives its definition.
    SystemQueries system;
    // The replacement is looked up by the name of the query for all objects; the result type keeps
    // its default.
    system.ReplaceName = GetResMessage(2316);
    system.Replacement = CreateObjectQuery();
    // A mark by which the replacement can be recognised in the finished definition.
    ObjectAs<TKClass_KQQuery>(system.Replacement.get())->SetDefaultKolvexQueryName(QStringLiteral("X"));
    InstallKolvexSystemQueries(&system);
    TKOwned<TPJO_PrjDefs> replaced = NewDefs();
    // An empty object type asks for the query for all objects.
    TPJO_PrjDefObj* allObjects = Db().PRJDEF_CreateObjectTypeQuery(*replaced, QString());
    EXPECT_EQ(QueryOf(allObjects)->GetQueryType(), kqkqt_AllObjectsReplace);
    EXPECT_EQ(QueryOf(allObjects)->DefaultKolvexQueryName(), QStringLiteral("X"));
    // The replaced query still appears under its usual name.
    EXPECT_EQ(allObjects->Obj_Name, GetResMessage(2316));
}

TEST_P(PrjDefsTest, ObjectsAreRemovedFromTheProjectsAndTheDatabasesGroups)
{
    TKOwned<TPJO_PrjDefs> defs = NewDefs();
    // Adding stores an empty group first, so the hits need a second write. Without it the deletion
    // below, checked against the table, would have nothing to remove.
    auto group = [&](const QString& pool, const QString& name, const QList<std::pair<QString, int>>& hits) {
        TPJO_PrjDefObj* d = Db().PRJDEF_AddQuery(kqqet_group, kqqrt_loc, name, pool, *defs);
        for (const auto& [project, object] : hits)
            AddGroupHit(d->Obj_TKData.get(), project, object);
        Db().PRJDEF_HandleData(2, pool, d, defs.get());
    };
    // Object 5 occurs in both projects. Only the hit of P00001 may go, which shows that the
    // project counts as well as the number.
    group(QStringLiteral("P00001"), QStringLiteral("project group"),
          {{QStringLiteral("P00001"), 5}, {QStringLiteral("P00001"), 6}, {QStringLiteral("P00002"), 5}});
    group(QStringLiteral("DBDEF"), QStringLiteral("database group"),
          {{QStringLiteral("P00001"), 5}, {QStringLiteral("P00001"), 6}, {QStringLiteral("P00002"), 5}});
    // A query, not a group, but with a hit in memory: it shows what the stream leaves out.
    TPJO_PrjDefObj* query = Db().PRJDEF_AddQuery(kqqet_sqlselect, kqqrt_loc, QStringLiteral("query"), QStringLiteral("P00001"), *defs);
    AddGroupHit(query->Obj_TKData.get(), QStringLiteral("P00001"), 5);
    Db().PRJDEF_HandleData(2, QStringLiteral("P00001"), query, defs.get());
    auto hits = [&](const QString& pool, const QString& name) {
        TKOwned<TPJO_PrjDefs> loaded = LoadWithData(pool);
        for (qsizetype i = 0; i < loaded->Count(); ++i)
            if (loaded->Item(i)->Obj_Name == name)
                return GroupHitsText(loaded->Item(i)->Obj_TKData.get());
        return QStringLiteral("<none>");
    };

    Db().PRJDEF_DeleteObjectsInGroups(QStringLiteral("P00001"), 5);
    EXPECT_EQ(hits(QStringLiteral("P00001"), QStringLiteral("project group")), QStringLiteral("P00001,6\r\nP00002,5\r\n"));
    EXPECT_EQ(hits(QStringLiteral("DBDEF"), QStringLiteral("database group")), QStringLiteral("P00001,6\r\nP00002,5\r\n"));
    // A query is stored without its hits.
    EXPECT_EQ(hits(QStringLiteral("P00001"), QStringLiteral("query")), QString());

    // Every object of the project: the project's own groups go with the project.
    Db().PRJDEF_DeleteObjectsInGroups(QStringLiteral("P00001"), -1);
    // Unchanged since the first deletion: with -1 the groups stored under the project itself are
    // passed over.
    EXPECT_EQ(hits(QStringLiteral("P00001"), QStringLiteral("project group")), QStringLiteral("P00001,6\r\nP00002,5\r\n"));
    // The database's group outlives the project, so it loses P00001,6 and keeps the hit of P00002.
    EXPECT_EQ(hits(QStringLiteral("DBDEF"), QStringLiteral("database group")), QStringLiteral("P00002,5\r\n"));
}

TEST_P(PrjDefsTest, KindsAndLookUpsIgnoreCase)
{
    TKOwned<TPJO_PrjDefObj> d(new TPJO_PrjDefObj());
    struct Case {
        const char* Kind;
        // One flag per question, in the order in which they are asked below.
        bool LocQueryOrGroup, LocGroup, DBLocGroup, LocQuery, MesQueryOrGroup, MesGroup, DBMesGroup, MesQuery;
    };
    // LOCEXGRP and MESEXGRP are groups, but not groups of the database, so only one flag is set
    // for each. KLQEXEC answers no to each question. Some kinds are written in small or mixed
    // letters to check that case does not matter.
    const Case cases[] = {
        {"LOCQUERY", true, false, false, true, false, false, false, false},
        {"locgroup", true, true, true, false, false, false, false, false},
        {"LOCEXGRP", false, true, false, false, false, false, false, false},
        {"MesQuery", false, false, false, false, true, false, false, true},
        {"MESGROUP", false, false, false, false, true, true, true, false},
        {"MESEXGRP", false, false, false, false, false, true, false, false},
        {"KLQEXEC", false, false, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Kind);
        d->Obj_Desc = QString::fromLatin1(c.Kind);
        EXPECT_EQ(d->IsDBLocQueryOrGroup(), c.LocQueryOrGroup);
        EXPECT_EQ(d->IsLocGroup(), c.LocGroup);
        EXPECT_EQ(d->IsDBLocGroup(), c.DBLocGroup);
        EXPECT_EQ(d->IsLocQuery(), c.LocQuery);
        EXPECT_EQ(d->IsDBMesQueryOrGroup(), c.MesQueryOrGroup);
        EXPECT_EQ(d->IsMesGroup(), c.MesGroup);
        EXPECT_EQ(d->IsDBMesGroup(), c.DBMesGroup);
        EXPECT_EQ(d->IsMesQuery(), c.MesQuery);
    }
    d->Obj_EnhDesc = QStringLiteral("$mirtprjquery");
    EXPECT_TRUE(d->IsMIRTProjektQuery());

    TKOwned<TPJO_PrjDefs> defs = NewDefs();
    TKOwned<TPJO_PrjDefObj> a(new TPJO_PrjDefObj());
    // With the id -1 a definition is found by its further description, as the generated default
    // queries are.
    a->Obj_Ident = -1;
    a->Obj_EnhDesc = QStringLiteral("Bohrung");
    a->Obj_Desc = QStringLiteral("LOCQUERY");
    // The list takes over the object and returns a plain pointer to it, since the local owner is
    // empty after the move.
    TPJO_PrjDefObj* added = defs->Add(std::move(a));
    EXPECT_EQ(defs->GetDefObjByIdent(-1, QStringLiteral("BOHRUNG")), added);
    // With a real id the text does not help: no entry has the id 3, so the result is null.
    EXPECT_EQ(defs->GetDefObjByIdent(3, QStringLiteral("BOHRUNG")), nullptr);
    EXPECT_TRUE(defs->HasObjects(QStringLiteral("locquery")));
    EXPECT_FALSE(defs->HasObjects(QStringLiteral("MESQUERY")));
}

// Each test above runs once per backend, so an expectation has to hold for SQLite as well as for
// both ways of reaching PostgreSQL.
INSTANTIATE_TEST_SUITE_P(Backends, PrjDefsTest,
                         ::testing::Values(KDOTestBackend::SQLite, KDOTestBackend::PostgreSQL,
                                           KDOTestBackend::PostgreSQLOdbc),
                         KDOTestBackendName);

} // namespace
} // namespace PJ_TC_PrjDefs_test
