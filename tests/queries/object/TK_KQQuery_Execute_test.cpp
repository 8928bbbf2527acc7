// Running object queries against a project database: the single queries as a union or as a
// sequence, one project or the whole database, parameters, refused texts and database errors,
// the detail marks of all hits in batches, removing hits and the data types of the hits.
#include "queries/object/TK_KQQuery.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/util/DateUtils.h"
#include "db/connection/KDO_SQLTrace.h"
#include "db/project/PJ_PrjDefs.h"
#include "db/project/PJ_ProjectObjects.h"
#include "db/project/TK_KQResult.h"
#include "db/project/TK_ProjectParams.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MeasurementInvType.h"
#include "queries/object/KolvexQueryClock.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "queries/object/TK_KQWhere.h"
#include "tests/db/project/PJ_TC_fixture.h"
#include "tests/db/project/PJ_TestPrint.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace TK_KQQuery_Execute_test {
namespace {

QString Q(const char* Text)
{
    return QString::fromUtf8(Text);
}

// The project layer of the tests: a project is its parameters.
class TParamsProjects : public IKolvexProjectObjects {
public:
    // Hands back a new root object whose ownership passes to the caller. The owner of the concrete
    // type has to give up its pointer with release so that the base-type owner can take it. The
    // database and the parent argument play no part.
    TKOwned<TK_Kolvex> NewProject(TPJO_Database&, const TKClass_ProjectParams& Params, TK_Kolvex*) override
    {
        TKOwned<TKClass_ProjectParams> project = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
        project->AssignClass(&Params);
        return TKOwned<TK_Kolvex>(project.release());
    }
    TKClass_ProjectParams& ProjectParamsOf(TK_Kolvex& Project) override
    {
        // The downcast holds because the objects this layer hands out are made by NewProject as
        // TKClass_ProjectParams. A project of another class passed in here would be undefined
        // behaviour.
        return static_cast<TKClass_ProjectParams&>(Project);
    }
    // Opening and creating do nothing, so a query that opens a project through this layer causes
    // no statements that would disturb the counts taken from the SQL trace.
    void PROJECT_Open(TK_Kolvex&) override {}
    void CREATE_Project(TK_Kolvex&, bool) override {}
};

// Objects of project P00001: 1 borehole "Bore 1" with the layers sand, clay, sand; 2 probe
// "Probe 2" with one layer of sand; 3 borehole without name with a layer of gravel. Project
// P00002: 1 borehole "Other project" with two layers of sand.
class KQExecuteTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        // A skip or a fatal failure inside the base SetUp returns from that function alone, so it
        // must be asked for here. Without the check the lines below would work on a database that
        // may not be open.
        if (IsSkipped() || HasFatalFailure())
            return;
        Prepare();
        if (HasFatalFailure())
            return;
        // Makes the type BOHRUNG known to the database's object types before objects are inserted.
        // SONDE is used below without such a call.
        Db().DatabaseOTD().AddObjectType(*MakeDefinitions(), Q("BOHRUNG"), false);
        // The previous layer is kept because the installation is global to the process; TearDown
        // puts it back for the tests that follow.
        FPrevious = InstallKolvexProjectObjects(&FProjects);
        FProject = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
        FProject->SetPrjID(Q("P00001"));
        FProject->SetPrjDatabaseName(Db().DatabaseName());
        // Object 2 goes in before object 1, so the insertion order 2, 1, 3 differs both from the
        // order of the numbers and from the order of the names. A result that merely repeats the
        // table's order would not pass the ordered comparisons.
        AddObject(Q("P00001"), 2, Q("SONDE"), Q("P000010002SON000"), Q("Probe 2"));
        AddObject(Q("P00001"), 1, Q("BOHRUNG"), Q("P000010001BRG000"), Q("Bore 1"));
        // Without a name the object shows its number, so the tests expect the name "3", which
        // sorts before "Bore 1".
        AddObject(Q("P00001"), 3, Q("BOHRUNG"), Q("P000010003BRG000"));
        AddObject(Q("P00002"), 1, Q("BOHRUNG"), Q("P000020001BRG000"), Q("Other project"));
        Run(Q("CREATE TABLE %1 (PRJ_ID VARCHAR(6), LOCID INTEGER, RECID INTEGER, ZBEG DOUBLE PRECISION, "
              "TEXT VARCHAR(80))")
                .arg(T(Q("LOC_BHLAYER"))));
        // Object 1 of P00001 has two rows of sand, and so has object 1 of P00002. These repeated
        // rows are what the tests on duplicate hits rest on.
        const struct {
            const char* PrjID;
            int LocID;
            const char* Text;
        } layers[] = {{"P00001", 1, "sand"}, {"P00001", 1, "clay"}, {"P00001", 1, "sand"}, {"P00001", 2, "sand"},
                      {"P00001", 3, "gravel"}, {"P00002", 1, "sand"}, {"P00002", 1, "sand"}};
        int recID = 0;
        for (const auto& layer : layers) {
            // The counter runs on over all objects and both projects, from 1 to 7, so RECID is
            // unique in the whole table.
            ++recID;
            // The first arg call fills %1 and %2 in one pass; the later ones each take the lowest
            // place left. The third layer thus becomes LOCID 1, RECID 3, ZBEG 3, TEXT 'sand'.
            // Swapping the calls would put values into the wrong columns.
            Run(Q("INSERT INTO %1 (PRJ_ID, LOCID, RECID, ZBEG, TEXT) VALUES ('%2', %3, %4, %5, '%6')")
                    .arg(T(Q("LOC_BHLAYER")), Q(layer.PrjID))
                    .arg(layer.LocID)
                    .arg(recID)
                    .arg(recID)
                    .arg(Q(layer.Text)));
        }
    }
    // Runs after a skipped or failed SetUp as well. The test on the installed layer covers that
    // case: FPrevious is then still null, and installing it would remove a layer this fixture had
    // not replaced. The project is released before the base fixture takes the database down.
    void TearDown() override
    {
        if (KolvexProjectObjects() == &FProjects)
            InstallKolvexProjectObjects(FPrevious);
        FProject.reset();
        ProjectFixture::TearDown();
    }

    // A query run from the node of project P00001 (template queries bind to it).
    static TKOwned<TKClass_KQQuery> NewQuery()
    {
        // Built as a root object, so the returned owner alone keeps it alive. The query has no
        // single queries yet; the helpers below add them, and the pointers they return are valid
        // as long as this query lives.
        TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
        query->SetQueryResultType(kqqrt_loc);
        query->SetQueryExecuteType(kqqet_sqlselect);
        query->SetTemplateObjID(Q("P00001"));
        return query;
    }
    // A generated object-type query of the single-query list or of the sequence.
    TKClass_KQSingleQuery* AddTypeQuery(TKClass_KQQuery& Query, const QString& ObjectType, bool InSequence = false)
    {
        // The sequence and the single-query list are two separate lists of the same query. Which
        // one runs is decided by SetExecuteSequence, not by where the query was added, so
        // InSequence has to match that setting.
        TKClass_KQSingleQuery* single =
            InSequence ? static_cast<TKClass_KQSingleQuery*>(Query.GetQueries()->GetSequenceQueries()->AddSingleQuery())
                       : Query.AddSingleQuery();
        // The table prefix comes from the open database, which is why this helper is a member
        // while AddLayerQuery can be static.
        Query.InitLocRegQuery(*single, Db().OneTableSetPrefix());
        // An empty type adds no condition, so the query finds all objects. Otherwise the type is
        // set between quotes as it stands, and a quote inside it must arrive doubled: O''TYPE
        // gives = 'O''TYPE'.
        if (!ObjectType.isEmpty())
            single->GetWhere()->AddOr()->AddAnd(Plain(Q("LOC_LOCREG.LOCTYPE")), Q("= '") + ObjectType + u'\'');
        return single;
    }
    // A model query over the register and the layers, for the layer text condition.
    static TKClass_KQSingleQuery* AddLayerQuery(TKClass_KQQuery& Query, const QString& Condition,
                                                TKQ_SingleQueryType Type = kqsqt_DefaultJoin, bool InSequence = false)
    {
        // Condition carries its own operator, as in "= 'sand'", or a parameter, as in "= :?".
        // Since the layer table takes part, an object can come back in several rows, one per
        // matching layer.
        TKClass_KQSingleQuery* single =
            InSequence ? static_cast<TKClass_KQSingleQuery*>(Query.GetQueries()->GetSequenceQueries()->AddSingleQuery())
                       : Query.AddSingleQuery();
        single->SetQueryType(Type);
        single->GetTables()->AddTable(Q("LOCREG"));
        single->GetTables()->AddTable(Q("BHLAYER"));
        single->GetWhere()->AddOr()->AddAnd(Q("BHLAYER.TEXT"), Condition);
        single->GetVisuals()->AddVisual(Q("LOCREG.LONGNAME"));
        return single;
    }
    static TKClass_KQSingleQuery* AddAlternative(TKClass_KQQuery& Query, const QString& SQL)
    {
        TKClass_KQSingleQuery* single = Query.AddSingleQuery();
        // With this type the text set below is what runs, in place of one generated from tables
        // and conditions.
        single->SetQueryType(kqsqt_UserSQL);
        single->GetUserSQL()->SetSQL(SQL);
        return single;
    }
    void Execute(TKClass_KQQuery& Query, bool WholeDatabase = false, quint8 Options = 0)
    {
        // A null project is the sign for the whole database. Options holds the bits made by
        // KQParamsSourceBit, which say where parameter values come from and whether a dialog may
        // open; 0 sets none of them.
        Query.ExecuteQuery(Db(), WholeDatabase ? nullptr : FProject.get(), Options);
    }
    // "identifier=name" of every hit, in order; sorted for the whole database, whose order of
    // equal object numbers the database chooses.
    static QStringList Hits(const IKolvexObjectQuery& Query, bool Sorted = false)
    {
        QStringList hits;
        for (qint32 i = 0; i < Query.ObjectCount(); ++i)
            hits.append(Query.ObjectAt(i)->ObjectIdent() + u'=' + Query.ObjectAt(i)->VisName());
        if (Sorted)
            hits.sort();
        return hits;
    }
    static QStringList ListedProjects(const TKClass_KQQuery& Query)
    {
        // Sorted, so the comparison does not depend on the order in which projects entered the
        // list. A project listed twice would still show, as duplicates are kept.
        QStringList projects;
        const TKClass_ProjectList* list = Query.GetQueryResult()->GetProjects();
        for (qsizetype i = 0; i < list->Count(); ++i)
            projects.append(list->ProjectParams(i)->PrjID());
        projects.sort();
        return projects;
    }
    // The statements of the trace since its restart that hold the text (the bound values are
    // traced apart from them).
    static int Statements(const QString& Text)
    {
        // Counts from the last RestartTrace, so a test must restart the trace directly before the
        // run it measures. Lines that do not begin with "SELECT " are passed over, among them
        // notes, inserts and the lines of bound values.
        int count = 0;
        for (const QString& entry : KDOSQLTrace()->Lines()) {
            if (entry.startsWith(Q("SELECT ")) && entry.contains(Text))
                ++count;
        }
        return count;
    }
    // Those that read from the table.
    int Reads(const QString& Table) const { return Statements(Plain(Table)); }
    static quint16 ErrorOf(const std::function<void()>& Call)
    {
        // Turns the outcome of a call into one number: 0 for no exception, the message number of
        // an EKolvexError if it has one, and 1 for an error without a number. A refused parameter
        // thus gives 2511, a database error 1. The catch for EKolvexError has to stand first, or
        // the general one could take its place.
        try {
            Call();
        } catch (const EKolvexError& e) {
            // A database error has no message number.
            return e.KDError() ? e.KDError() : 1;
        } catch (const std::exception&) {
            return 1;
        }
        return 0;
    }

    // Installed by address in SetUp, so this member must stay in place until TearDown has put the
    // previous layer back.
    TParamsProjects FProjects;
    IKolvexProjectObjects* FPrevious = nullptr;
    TKOwned<TKClass_ProjectParams> FProject;
};

TEST_P(KQExecuteTest, GeneratedQueriesListTheRegisterOfTheProjectOrOfTheDatabase)
{
    // Within one project the hits are compared in the order delivered, by name: "3", "Bore 1",
    // "Probe 2". Over the whole database Hits sorts them by identifier instead, so "3" moves
    // behind "Probe 2". The type without objects still expects P00001 in the project list: the
    // project that was searched is listed even without a hit.
    const struct {
        const char* Name;
        const char* ObjectType;
        bool WholeDatabase;
        QStringList Expected;
        QStringList Projects;
    } cases[] = {
        // In the order of their names.
        {"all objects of the project", "", false,
         {Q("P000010003???000=3"), Q("P000010001???000=Bore 1"), Q("P000010002???000=Probe 2")}, {Q("P00001")}},
        {"one object type", "BOHRUNG", false, {Q("P000010003???000=3"), Q("P000010001???000=Bore 1")}, {Q("P00001")}},
        {"a type without objects", "O''TYPE", false, {}, {Q("P00001")}},
        {"the whole database", "", true,
         {Q("P000010001???000=Bore 1"), Q("P000010002???000=Probe 2"), Q("P000010003???000=3"),
          Q("P000020001???000=Other project")},
         {Q("P00001"), Q("P00002")}},
        {"one type in the whole database", "BOHRUNG", true,
         {Q("P000010001???000=Bore 1"), Q("P000010003???000=3"), Q("P000020001???000=Other project")},
         {Q("P00001"), Q("P00002")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TKOwned<TKClass_KQQuery> query = NewQuery();
        AddTypeQuery(*query, Q(c.ObjectType));
        Execute(*query, c.WholeDatabase);
        EXPECT_TRUE(query->IsExecuted());
        EXPECT_EQ(Hits(*query, c.WholeDatabase), c.Expected);
        // A generated query reads the register alone, one row per object, so the count of the
        // whole query, the hits inserted and the rows read are all the same number here. They part
        // as soon as a query joins the layers or follows another query.
        EXPECT_EQ(query->RecCnt(), c.Expected.size());
        EXPECT_EQ(query->FirstSingleQuery()->Inserted, c.Expected.size());
        EXPECT_EQ(query->FirstSingleQuery()->RecCnt, c.Expected.size());
        EXPECT_TRUE(query->FirstSingleQuery()->LastExecuteSQL.startsWith(Q("SELECT DISTINCT ")));
        // Every hit's project is listed, so that the hit can open it; a project found in the
        // database has the database's name.
        EXPECT_EQ(ListedProjects(*query), c.Projects);
        for (qint32 i = 0; i < query->ObjectCount(); ++i) {
            // Looked up by the hit's own project id, not by the project the run was started with,
            // because a run over the whole database brings hits of P00001 and P00002.
            const TKClass_ProjectParams* listed =
                query->GetQueryResult()->GetProjects()->FindProjectParams(query->ObjectAt(i)->GetPRJID());
            ASSERT_NE(listed, nullptr);
            EXPECT_EQ(listed->PrjDatabaseName(), Db().DatabaseName());
            // Each hit points back to the single query that brought it in, which with one single
            // query must be the first.
            EXPECT_EQ(query->ObjectAt(i)->ParentSingleQuery, query->FirstSingleQuery());
        }
    }
}

TEST_P(KQExecuteTest, AnObjectWithSeveralMatchingRowsIsOneHit)
{
    // In P00001 "= 'sand'" matches three layers, two of object 1 and one of object 2, and must
    // give two hits. "<> 'gravel'" matches four layers of the same two objects. Over both projects
    // the two sand layers of P00002 add one more hit.
    const struct {
        const char* Name;
        TKQ_SingleQueryType Type;
        const char* Condition;
        bool WholeDatabase;
        QStringList Expected;
    } cases[] = {
        {"model query, one project", kqsqt_DefaultJoin, "= 'sand'", false,
         {Q("P000010001???000=Bore 1"), Q("P000010002???000=Probe 2")}},
        {"model query, the whole database", kqsqt_DefaultJoin, "= 'sand'", true,
         {Q("P000010001???000=Bore 1"), Q("P000010002???000=Probe 2"), Q("P000020001???000=Other project")}},
        {"user join", kqsqt_UserJoin, "<> 'gravel'", false,
         {Q("P000010001???000=Bore 1"), Q("P000010002???000=Probe 2")}},
        {"no row", kqsqt_DefaultJoin, "= 'rock'", true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TKOwned<TKClass_KQQuery> query = NewQuery();
        TKClass_KQSingleQuery* single = AddLayerQuery(*query, Q(c.Condition), c.Type);
        Execute(*query, c.WholeDatabase);
        EXPECT_EQ(Hits(*query, c.WholeDatabase), c.Expected);
        EXPECT_EQ(query->RecCnt(), c.Expected.size());
        // Inserted counts hits, while RecCnt of a single query counts rows. The rows may be as
        // many as the hits or more, never fewer, hence the comparison with greater or equal below.
        EXPECT_EQ(single->Inserted, c.Expected.size());
        // The rows read, one per layer.
        EXPECT_GE(single->RecCnt, single->Inserted);
        // Asked with the text that was really sent: for a query over the layers the result has to
        // be searched for an object before a row is inserted, or object 1 would appear once per
        // layer.
        EXPECT_TRUE(single->MustCheckDuplicateInsert(single->LastExecuteSQL));
    }
}

// A template without view fields: its hits are named as the objects are (their register
// names), in the project and over the whole database; an object without a name keeps its
// number.
TEST_P(KQExecuteTest, HitsOfATemplateWithoutViewFieldsShowTheObjectsNames)
{
    // "<> 'clay'" still finds object 1, because its sand layers satisfy the condition: the
    // condition is tested per layer and not per object.
    const struct {
        const char* Name;
        const char* Condition;
        bool WholeDatabase;
        QStringList Expected;
    } cases[] = {
        {"one project", "<> 'clay'", false,
         {Q("P000010001???000=Bore 1"), Q("P000010002???000=Probe 2"), Q("P000010003???000=3")}},
        {"the whole database", "= 'sand'", true,
         {Q("P000010001???000=Bore 1"), Q("P000010002???000=Probe 2"), Q("P000020001???000=Other project")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TKOwned<TKClass_KQQuery> query = NewQuery();
        TKClass_KQSingleQuery* single = AddLayerQuery(*query, Q(c.Condition));
        // Takes away the LONGNAME field that AddLayerQuery has put in. The assertion after it
        // makes sure the case really runs without view fields, since otherwise the names would
        // prove nothing.
        single->GetVisuals()->FreeAll();
        ASSERT_EQ(single->GetVisuals()->Count(), 0);
        Execute(*query, c.WholeDatabase);
        // Sorted in both cases, as the names are the point here and not the order of the hits.
        EXPECT_EQ(Hits(*query, true), c.Expected);
    }
}

TEST_P(KQExecuteTest, SingleQueriesAddWhatTheResultLacksAndTheUnionIsSortedByName)
{
    // Without sorting, the hits stand query by query, and within one query by name: SONDE gives
    // "Probe 2" first, then BOHRUNG adds "3" and "Bore 1". In the last case BOHRUNG adds two
    // objects, the query for all types only "Probe 2", and the repeated BOHRUNG none, which makes
    // three.
    const struct {
        const char* Name;
        std::vector<const char*> Types;
        TKQ_SingleQueriesSort Sort;
        QStringList Expected;
        int Inserted;
    } cases[] = {
        {"two types in list order", {"SONDE", "BOHRUNG"}, kqsqs_NoSort,
         {Q("P000010002???000=Probe 2"), Q("P000010003???000=3"), Q("P000010001???000=Bore 1")}, 3},
        {"ascending", {"SONDE", "BOHRUNG"}, kqsqs_AscSort,
         {Q("P000010003???000=3"), Q("P000010001???000=Bore 1"), Q("P000010002???000=Probe 2")}, 3},
        {"descending", {"BOHRUNG", "SONDE"}, kqsqs_DescSort,
         {Q("P000010002???000=Probe 2"), Q("P000010001???000=Bore 1"), Q("P000010003???000=3")}, 3},
        {"a later query finding known objects adds none", {"BOHRUNG", "", "BOHRUNG"}, kqsqs_NoSort,
         {Q("P000010003???000=3"), Q("P000010001???000=Bore 1"), Q("P000010002???000=Probe 2")}, 3},
    };
    // New parameters are asked for, yet the type queries have no run-time parameter: no
    // dialog opens, it would be empty.
    int asked = 0;
    // The guard answers the parameter dialog while it is in scope. The dialog would confirm, so an
    // unwanted call would not stop the run; the counter is what reveals it.
    TKDialogGuard dialog(kdlg_QueryParams, [&](TKDialogArguments&) {
        ++asked;
        return mrOk;
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TKOwned<TKClass_KQQuery> query = NewQuery();
        query->GetQueries()->SetSortType(c.Sort);
        for (const char* type : c.Types)
            AddTypeQuery(*query, Q(type));
        // Set for the run and expected to be cleared by it, so that a later run would not ask
        // again.
        query->GetNewParams = true;
        asked = 0;
        Execute(*query);
        EXPECT_EQ(Hits(*query), c.Expected);
        EXPECT_EQ(query->RecCnt(), c.Inserted);
        EXPECT_FALSE(query->GetNewParams);
        EXPECT_EQ(asked, 0);
    }
    // The model query and a generated one: the second adds the objects without sand.
    TKOwned<TKClass_KQQuery> query = NewQuery();
    // Finds objects 1 and 2 of P00001 and object 1 of P00002. The query for all types that follows
    // meets four objects, three of them known, and adds just object 3 of P00001.
    TKClass_KQSingleQuery* layers = AddLayerQuery(*query, Q("= 'sand'"));
    TKClass_KQSingleQuery* all = AddTypeQuery(*query, QString());
    Execute(*query, true);
    EXPECT_EQ(layers->Inserted, 3);
    EXPECT_EQ(all->Inserted, 1);
    EXPECT_EQ(query->RecCnt(), 4);
    // The added object stands behind the three of the first query, at index 3, and is credited to
    // the query that added it.
    EXPECT_EQ(query->ObjectAt(3)->ParentSingleQuery, all);
}

TEST_P(KQExecuteTest, ASequenceKeepsTheObjectsEveryQueryFinds)
{
    // The third case step by step: all types give objects 3, 1 and 2; BOHRUNG leaves 3 and 1; the
    // clay condition leaves 1. A later step can only take objects away, so the order is that of
    // the first step.
    const struct {
        const char* Name;
        std::vector<const char*> Steps;   // an object type, or a layer condition after "layer "
        QStringList Expected;
    } cases[] = {
        {"one query", {""}, {Q("P000010003???000=3"), Q("P000010001???000=Bore 1"), Q("P000010002???000=Probe 2")}},
        {"all found again", {"BOHRUNG", ""}, {Q("P000010003???000=3"), Q("P000010001???000=Bore 1")}},
        {"some found again", {"", "BOHRUNG", "layer = 'clay'"}, {Q("P000010001???000=Bore 1")}},
        {"none found again", {"SONDE", "BOHRUNG"}, {}},
        {"the first finds none", {"O''TYPE", ""}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TKOwned<TKClass_KQQuery> query = NewQuery();
        // Switches the run from the single-query list to the sequence; without it the steps added
        // below would be ignored.
        query->GetQueries()->SetExecuteSequence(true);
        // A sequence is not sorted.
        query->GetQueries()->SetSortType(kqsqs_AscSort);
        // The single-query list is not run.
        AddAlternative(*query, Q("SELECT LOCID FROM NOWHERE"));
        for (const char* step : c.Steps) {
            const QString text = Q(step);
            // The prefix "layer " has six characters, so mid(6) leaves the bare condition: "layer
            // = 'clay'" becomes "= 'clay'".
            if (text.startsWith(Q("layer ")))
                AddLayerQuery(*query, text.mid(6), kqsqt_DefaultJoin, true);
            else
                AddTypeQuery(*query, text, true);
        }
        query->GetNewParams = false;
        RestartTrace();
        Execute(*query);
        EXPECT_TRUE(query->IsExecuted());
        EXPECT_EQ(Hits(*query), c.Expected);
        // Every step reads the register once, even after an earlier one has left nothing: "the
        // first finds none" still expects two reads. The sequence does not stop early.
        EXPECT_EQ(Reads(Q("LOC_LOCREG")), int(c.Steps.size()));
        EXPECT_EQ(TraceCount(Q("NOWHERE")), 0);
        // The count is what the first query added.
        const auto* first = static_cast<TKClass_KQSingleQuery*>(query->GetQueries()->GetSequenceQueries()->SingleQuery(0));
        // The count is therefore not the number of hits left: with "some found again" the first
        // step adds 3, while one object remains at the end.
        EXPECT_EQ(query->RecCnt(), first->Inserted);
        // KeepSequence must be down again on the hits that remain once the sequence has ended.
        for (qint32 i = 0; i < query->ObjectCount(); ++i)
            EXPECT_FALSE(query->ObjectAt(i)->KeepSequence);
    }
}

TEST_P(KQExecuteTest, ASequenceAsksForItsParametersThroughItsDialog)
{
    const auto build = [this] {
        // The first step has no parameter and finds all three objects; the second holds the open
        // value ":?". The result therefore depends entirely on what is entered for the layer text.
        TKOwned<TKClass_KQQuery> query = NewQuery();
        query->GetQueries()->SetExecuteSequence(true);
        AddTypeQuery(*query, QString(), true);
        AddLayerQuery(*query, Q("= :?"), kqsqt_DefaultJoin, true);
        return query;
    };
    // The dialog enters "clay" in the parameter of the second query.
    const auto enterClay = [](TKDialogArguments& Arguments) {
        // The guard passes the base type of the arguments. The cast is valid because this function
        // is used for kdlg_QuerySequence alone, whose arguments are of this class.
        auto& arguments = static_cast<TKQuerySequenceDialogArguments&>(Arguments);
        const auto* second = static_cast<TKClass_KQSingleQuery*>(
            arguments.Query->GetQueries()->GetSequenceQueries()->SingleQuery(1));
        second->GetWhere()->ForEachCondition([&](TKClass_KQAnd& condition) {
            // Conditions without a parameter are left as they are. For the others the entered text
            // is set as the run-time value and handed over as a default value too, with the
            // database of the dialog.
            if (condition.IsParam()) {
                condition.RuntimeParam = Q("clay");
                condition.AssignDefaultValue(Q("clay"), u'C', *arguments.Database);
            }
        });
        return mrOk;
    };

    // Without a dialog nothing runs.
    {
        // The check comes before the first step: although that step needs no value, the register
        // is not read at all. Execute ends quietly here, with no exception, and leaves the query
        // not executed.
        TKOwned<TKClass_KQQuery> query = build();
        EXPECT_TRUE(query->GetQueries()->GetSequenceQueries()->HasParams());
        RestartTrace();
        EXPECT_FALSE(query->CheckSequenceParams(Db(), 0));
        Execute(*query);
        EXPECT_FALSE(query->IsExecuted());
        EXPECT_EQ(Reads(Q("LOC_LOCREG")), 0);
    }
    // Cancelled, nothing runs; confirmed, the sequence runs with the entered value.
    {
        // The guard lives as long as this block, so the cancelling dialog is gone before the next
        // block installs its own.
        TKDialogGuard dialog(kdlg_QuerySequence, [](TKDialogArguments&) { return mrCancel; });
        TKOwned<TKClass_KQQuery> query = build();
        Execute(*query);
        EXPECT_FALSE(query->IsExecuted());
    }
    {
        int shown = 0;
        TKDialogGuard dialog(kdlg_QuerySequence, [&](TKDialogArguments& Arguments) {
            // Counted by reference, so the same guard can serve the three runs of this block; the
            // counter is set back in between.
            ++shown;
            EXPECT_EQ(static_cast<TKQuerySequenceDialogArguments&>(Arguments).Database, &Db());
            return enterClay(Arguments);
        });
        TKOwned<TKClass_KQQuery> query = build();
        Execute(*query);
        EXPECT_EQ(shown, 1);
        EXPECT_TRUE(query->IsExecuted());
        EXPECT_EQ(Hits(*query), QStringList{Q("P000010001???000=Bore 1")});

        // With every value taken from the defaults the dialog is not shown, unless new values
        // are asked for.
        TKOwned<TKClass_KQQuery> known = build();
        // The default is "gravel" while the dialog enters "clay", so the hit tells where the value
        // came from: object 3 for the default, object 1 for the dialog.
        const auto* second =
            static_cast<TKClass_KQSingleQuery*>(known->GetQueries()->GetSequenceQueries()->SingleQuery(1));
        second->GetWhere()->ForEachCondition([](TKClass_KQAnd& condition) {
            if (condition.IsParam())
                condition.SetDefaultValue(Q("gravel"));
        });
        shown = 0;
        Execute(*known, false, KQParamsSourceBit(tsqps_DefaultValue));
        EXPECT_EQ(shown, 0);
        EXPECT_EQ(Hits(*known), QStringList{Q("P000010003???000=3")});
        // An executed query is not run again, so it must be marked as not executed before the
        // second run. Without this line the dialog would not be reached.
        known->SetExecuted(false);
        // Asking for new values outweighs the option for defaults: the dialog is shown although
        // "gravel" is available, and "clay" from the dialog wins.
        known->GetNewParams = true;
        Execute(*known, false, KQParamsSourceBit(tsqps_DefaultValue));
        EXPECT_EQ(shown, 1);
        EXPECT_FALSE(known->GetNewParams);
        EXPECT_EQ(Hits(*known), QStringList{Q("P000010001???000=Bore 1")});
    }
    // Without the dialog allowed a missing value stops the run before its text is sent.
    {
        // A dialog that could supply the value is present on purpose; the option
        // tsqps_DisableDialog has to keep it from being used, which gives error 2511 instead. The
        // layer table stays unread.
        TKDialogGuard dialog(kdlg_QuerySequence, enterClay);
        TKOwned<TKClass_KQQuery> query = build();
        RestartTrace();
        EXPECT_EQ(ErrorOf([&] { Execute(*query, false, KQParamsSourceBit(tsqps_DisableDialog)); }), 2511);
        EXPECT_FALSE(query->IsExecuted());
        EXPECT_EQ(Reads(Q("LOC_BHLAYER")), 0);
    }
}

TEST_P(KQExecuteTest, ARequiredParameterWithoutValueStopsTheRunBeforeItsTextIsSent)
{
    // The first query, for all types, needs no value; the second asks for the layer text.
    // HasParams of the whole query is true as soon as one of its single queries has a parameter.
    TKOwned<TKClass_KQQuery> query = NewQuery();
    AddTypeQuery(*query, QString());
    TKClass_KQSingleQuery* layers = AddLayerQuery(*query, Q("= :?"));
    ASSERT_TRUE(query->HasParams());
    // Without a parameter dialog the run is cancelled before the text is sent.
    RestartTrace();
    // No dialog counts as a cancelled one: no exception, no read of the layers and no hits from
    // the second query. The next block shows the difference, where a dialog is confirmed but
    // leaves the value open.
    EXPECT_EQ(ErrorOf([&] { Execute(*query); }), 0);
    EXPECT_EQ(Reads(Q("LOC_BHLAYER")), 0);
    EXPECT_EQ(layers->Inserted, 0);
    // A dialog confirmed without the value raises 2511, still before the text is sent.
    {
        TKDialogGuard dialog(kdlg_QueryParams, [](TKDialogArguments&) { return mrOk; });
        // Sets the query up for another run whatever state the previous attempt has left it in.
        query->SetExecuted(false);
        RestartTrace();
        EXPECT_EQ(ErrorOf([&] { Execute(*query); }), 2511);
        EXPECT_FALSE(query->IsExecuted());
        EXPECT_EQ(Reads(Q("LOC_BHLAYER")), 0);
    }
    // A dialog that takes the default fills it.
    layers->GetWhere()->ClearParams();
    // The default alone is not enough: the run below is started with no option bits, so the value
    // gets into the query only because the dialog callback fetches it.
    layers->GetWhere()->ForEachCondition([](TKClass_KQAnd& condition) {
        if (condition.IsParam())
            condition.SetDefaultValue(Q("gravel"));
    });
    {
        TKDialogGuard dialog(kdlg_QueryParams, [](TKDialogArguments& Arguments) {
            auto& arguments = static_cast<TKQueryParamsDialogArguments&>(Arguments);
            // Fills the parameters of the single query the dialog was opened for from their
            // defaults, which stands for a user who accepts the proposed value.
            arguments.SingleQuery->SetDefaultQueryParams(KQParamsSourceBit(tsqps_DefaultValue), *arguments.Database);
            return mrOk;
        });
        query->SetExecuted(false);
        Execute(*query);
    }
    EXPECT_TRUE(query->IsExecuted());
    // The gravel condition matches object 3, but the query for all types has already brought it
    // in, so nothing is added. That the value was used can be seen only in the text that was sent.
    EXPECT_EQ(layers->Inserted, 0);
    EXPECT_TRUE(layers->LastExecuteSQL.contains(Q("= 'gravel'")));

    // An optional parameter without value drops out of the text; the dialog shows for it, and
    // the query that then restricts nothing runs after the question is answered Yes.
    TKOwned<TKClass_KQQuery> optional = NewQuery();
    TKClass_KQSingleQuery* single = AddLayerQuery(*optional, Q("= :?"));
    // With the parameter optional the open value removes the condition instead of raising 2511.
    single->GetWhere()->ForEachCondition([](TKClass_KQAnd& condition) { condition.SetParamRequired(false); });
    {
        TKDialogGuard dialog(kdlg_QueryParams, [](TKDialogArguments&) { return mrOk; });
        // The answer has to be queued before the run, because the question comes up in the middle
        // of it.
        FInteraction.QueueAnswer(mrYes);
        Execute(*optional);
    }
    // With the condition gone all layers match. The project has three objects with layers, so
    // three hits are left after the repeated rows are dropped.
    EXPECT_EQ(optional->RecCnt(), 3);
    // A group has no parameters to ask for.
    optional->SetQueryExecuteType(kqqet_group);
    EXPECT_FALSE(optional->HasParams());
}

TEST_P(KQExecuteTest, AlternativeTextsRunReadOnly)
{
    // The full table name goes into the texts through arg, which replaces every occurrence of %1
    // at once, so texts naming the table twice need one argument.
    const QString locreg = T(Q("LOC_LOCREG"));
    // In the first text $PRJID$ stands for the project, and ORDER BY LOCID puts "Bore 1" before
    // "3", unlike the order by name of the generated queries. The UNION ALL text returns five rows
    // for three objects and has to select PRJ_ID, since the hits come from two projects. Texts
    // with a second statement, a comment or EXEC give 10349, other texts that are no SELECT give
    // 2566.
    const struct {
        const char* Name;
        QString SQL;
        bool WholeDatabase;
        quint16 Error;
        QStringList Expected;
    } cases[] = {
        {"one project", Q("SELECT LOCID, LONGNAME FROM %1 WHERE PRJ_ID = '$PRJID$' AND LOCTYPE = 'BOHRUNG' ORDER BY LOCID").arg(locreg),
         false, 0, {Q("P000010001???000=Bore 1"), Q("P000010003???000=3")}},
        {"the whole database, twice the same object",
         Q("SELECT PRJ_ID, LOCID, LONGNAME FROM %1 WHERE LOCTYPE = 'BOHRUNG' UNION ALL SELECT PRJ_ID, LOCID, LONGNAME "
           "FROM %1 WHERE LOCID = 1").arg(locreg),
         true, 0,
         {Q("P000010001???000=Bore 1"), Q("P000010003???000=3"), Q("P000020001???000=Other project")}},
        {"several statements", Q("SELECT LOCID FROM %1; DELETE FROM %1").arg(locreg), false, 10349, {}},
        {"a comment", Q("SELECT LOCID FROM %1 -- everything").arg(locreg), false, 10349, {}},
        {"EXEC", Q("EXEC KOLVEX_LIST 'P00001'"), false, 10349, {}},
        {"no SELECT", Q("UPDATE %1 SET LONGNAME = 'x'").arg(locreg), false, 2566, {}},
        {"DELETE", Q("DELETE FROM %1").arg(locreg), true, 2566, {}},
        // Passed by the check, answered by the database (1: an error without message number),
        // which IgnoreSQLError passes over.
        {"TRANSFORM", Q("TRANSFORM Count(LOCID) SELECT LOCTYPE FROM %1 GROUP BY LOCTYPE PIVOT PRJ_ID").arg(locreg),
         false, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Both settings are tried on every text because ignoring is meant for errors of the
        // database alone: a refused text must raise its number either way.
        for (const bool ignore : {false, true}) {
            SCOPED_TRACE(ignore ? "errors ignored" : "errors raised");
            TKOwned<TKClass_KQQuery> query = NewQuery();
            AddAlternative(*query, c.SQL)->GetTemplateDef()->SetIgnoreSQLError(ignore);
            // The expectation changes to 0 only for the error without a number. With 10349 or 2566
            // it stays as listed, even when errors are ignored.
            const quint16 error = ignore && c.Error == 1 ? 0 : c.Error;
            EXPECT_EQ(ErrorOf([&] { Execute(*query, c.WholeDatabase); }), error);
            EXPECT_EQ(query->IsExecuted(), error == 0);
            EXPECT_EQ(Hits(*query, c.WholeDatabase), c.Expected);
            // Checked after each run, also after the refused ones: no object was renamed to 'x',
            // and the register still has its four rows, three of P00001 and one of P00002.
            EXPECT_EQ(Scalar(Q("SELECT COUNT(*) FROM %1 WHERE LONGNAME = 'x'").arg(locreg)), Q("0"));
            EXPECT_EQ(Scalar(Q("SELECT COUNT(*) FROM %1").arg(locreg)), Q("4"));
        }
    }
}

TEST_P(KQExecuteTest, ADatabaseErrorIsRaisedUnlessTheQueryIgnoresIt)
{
    // The faulty query stands between two good ones, so the result shows both what was read before
    // the error and whether the run goes on after it.
    for (const bool ignore : {false, true}) {
        SCOPED_TRACE(ignore ? "ignored" : "raised");
        TKOwned<TKClass_KQQuery> query = NewQuery();
        query->SetQueryName(Q("Faulty"));
        AddTypeQuery(*query, Q("SONDE"));
        TKClass_KQSingleQuery* faulty = AddAlternative(*query, Q("SELECT LOCID FROM KOLVEX_NO_SUCH_TABLE"));
        faulty->SetQueryName(Q("Missing table"));
        faulty->GetTemplateDef()->SetIgnoreSQLError(ignore);
        AddTypeQuery(*query, Q("BOHRUNG"));
        RestartTrace();
        // The exception is caught and reduced to a number so that the state of the query can be
        // looked at afterwards.
        const quint16 error = ErrorOf([&] { Execute(*query); });
        if (ignore) {
            EXPECT_EQ(error, 0);
            EXPECT_TRUE(query->IsExecuted());
            EXPECT_EQ(Hits(*query),
                      (QStringList{Q("P000010002???000=Probe 2"), Q("P000010003???000=3"), Q("P000010001???000=Bore 1")}));
            EXPECT_EQ(faulty->Inserted, 0);
            EXPECT_EQ(faulty->RecCnt, 0);
            // The note names the single query, not the query as a whole, so the faulty one can be
            // found in the trace.
            EXPECT_EQ(TraceCount(Q("NOTE: Query error ignored in \"Missing table\"")), 1);
        } else {
            EXPECT_NE(error, 0);
            EXPECT_FALSE(query->IsExecuted());
            // A raised error leaves no note. The third query was not reached, so the BOHRUNG
            // objects are missing from the hits.
            EXPECT_EQ(TraceCount(Q("NOTE:")), 0);
            // The hits read before the failure stay until the next run.
            EXPECT_EQ(Hits(*query), QStringList{Q("P000010002???000=Probe 2")});
        }
    }
}

TEST_P(KQExecuteTest, RunsOnceUntilMarkedNotExecuted)
{
    // Declared first and kept to the end of the test: the definition and the query used below are
    // reached through plain pointers into it.
    TKOwned<TPJO_PrjDefs> defs(new TPJO_PrjDefs());
    // An empty object type stands for all types, which the query type kqkqt_AllObjects confirms
    // below.
    TPJO_PrjDefObj* definition = Db().PRJDEF_CreateObjectTypeQuery(*defs, QString());
    ASSERT_NE(definition, nullptr);
    IKolvexObjectQuery* query = ObjectQueryOf(definition->Obj_TKData.get());
    ASSERT_EQ(query->GetQueryType(), kqkqt_AllObjects);
    query->SetTemplateObjID(Q("P00001"));
    query->ExecuteQuery(Db(), FProject.get(), 0);
    ASSERT_EQ(query->RecCnt(), 3);

    // The new object makes a second run visible: had the query read the register again, it would
    // count 4 and not 3.
    AddObject(Q("P00001"), 4, Q("SONDE"), Q("P000010004SON000"), Q("Probe 4"));
    RestartTrace();
    query->ExecuteQuery(Db(), FProject.get(), 0);
    EXPECT_EQ(query->RecCnt(), 3);
    EXPECT_EQ(Reads(Q("LOC_LOCREG")), 0);
    query->SetExecuted(false);
    query->ExecuteQuery(Db(), FProject.get(), 0);
    EXPECT_EQ(query->RecCnt(), 4);
    // By name the order is "3", "Bore 1", "Probe 2", "Probe 4", so the new object is at index 3.
    EXPECT_EQ(query->ObjectAt(3)->VisName(), Q("Probe 4"));
    // The hits are the result's: a fresh run replaces them.
    EXPECT_EQ(query->ObjectCount(), 4);
    // The project list is rebuilt as well; after two runs P00001 is still listed once.
    EXPECT_EQ(query->GetQueryResult()->GetProjects()->Count(), 1);

    // A closed database runs nothing.
    query->SetExecuted(false);
    Db().KDO_CloseDataBase();
    // Marked as not executed before, so the closed database is the reason that nothing runs. The
    // call returns without an exception and the query can be run later.
    query->ExecuteQuery(Db(), FProject.get(), 0);
    EXPECT_FALSE(query->IsExecuted());
}

TEST_P(KQExecuteTest, AGroupIsNeverRunAndKeepsItsHits)
{
    // Both single queries are there to be ignored: one would read the register, the other would
    // ask for a value. The hit is put in by hand, since a group gets none by running.
    TKOwned<TKClass_KQQuery> group = NewQuery();
    AddTypeQuery(*group, QString());
    AddLayerQuery(*group, Q("= :?"));
    group->SetQueryExecuteType(kqqet_group);
    group->GetQueryResult()->GetObjects()->AddLocationObject(Q("P00001"), 9, Q("kept"));
    // A group counts as executed from the start, without a run and without SetExecuted.
    EXPECT_TRUE(group->IsExecuted());
    EXPECT_FALSE(group->HasParams());
    RestartTrace();
    Execute(*group);
    EXPECT_EQ(Reads(Q("LOC_LOCREG")), 0);
    EXPECT_EQ(Hits(*group), QStringList{Q("P000010009???000=kept")});
    // A query of nothing runs and finds nothing.
    TKOwned<TKClass_KQQuery> empty = NewQuery();
    // With no single query there is nothing to send, yet the run counts as done. That differs from
    // a cancelled run, which leaves the query not executed.
    Execute(*empty);
    EXPECT_TRUE(empty->IsExecuted());
    EXPECT_EQ(empty->ObjectCount(), 0);
}

TEST_P(KQExecuteTest, RemovingHitsDropsTheProjectsLeftWithout)
{
    TKOwned<TKClass_KQQuery> query = NewQuery();
    AddTypeQuery(*query, QString());
    Execute(*query, true);
    ASSERT_EQ(query->ObjectCount(), 4);
    // The number -1 stands for all hits of the project. The result tells whether a hit was
    // removed: P00003 has none, and P00001 has no object 7.
    EXPECT_FALSE(query->DeleteResultObj(Q("P00003"), -1));
    EXPECT_FALSE(query->DeleteResultObj(Q("P00001"), 7));
    // The project id is compared without regard to case. P00001 keeps objects 1 and 2 and
    // therefore stays in the project list.
    EXPECT_TRUE(query->DeleteResultObj(Q("p00001"), 3));
    EXPECT_EQ(query->ObjectCount(), 3);
    EXPECT_EQ(ListedProjects(*query), (QStringList{Q("P00001"), Q("P00002")}));
    // Takes the last hit of P00002, so its entry in the project list has to go too. The list is
    // what a hit is opened from, and it should name no project without hits.
    EXPECT_TRUE(query->DeleteResultObj(Q("P00002"), -1));
    EXPECT_EQ(Hits(*query, true), (QStringList{Q("P000010001???000=Bore 1"), Q("P000010002???000=Probe 2")}));
    EXPECT_EQ(ListedProjects(*query), QStringList{Q("P00001")});
}

TEST_P(KQExecuteTest, TheCreatedTodayQueryFindsTheObjectsOfTheDay)
{
    const QString locreg = Db().KDO_GetPrjTabName(Q("LOC_LOCREG"));
    // The condition on LOCID without a project is enough here, because object number 2 exists in
    // P00001 alone. The date is taken from KolvexQueryNow, and the other objects are left
    // unchanged.
    Run(Q("UPDATE %1 SET PHYSFILE = %2 WHERE LOCID = 2")
            .arg(T(Q("LOC_LOCREG")), DateToYYYYMMDD(KolvexQueryNow(), true)));
    // Made without NewQuery, so that InitCreateLocNowQuery has to provide every setting the run
    // needs.
    TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    query->InitCreateLocNowQuery(locreg);
    Execute(*query, true);
    EXPECT_EQ(Hits(*query), QStringList{Q("P000010002???000=Probe 2")});
}

// ---------------------------------------------------------------------------------------------
// Detail marks of all hits

// 120 objects of P00003 (with a wildcard-free id) and of "P_0003" (whose "_" must match only
// itself): measurements at every third object, documents of every fifth object itself and of
// a measuring point of every seventh.
class KQDetailMarksTest : public KQExecuteTest {
protected:
    void SetUp() override
    {
        // The base SetUp may have returned early, so its state is asked for again before this
        // class creates tables.
        KQExecuteTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Db().DOCUMENTS_CheckOrCreateADCTables(tddl_CheckOrCreate);
        // The document checks depend on this flag. If the tables could not be made, the test
        // should stop here and not fail later with missing marks.
        ASSERT_TRUE(Db().HasADCTabs);
        int mesID = 0;
        int adcID = 0;
        for (int i = 1; i <= 120; ++i) {
            // Six characters of project and four digits of object number: object 15 gets
            // P000030015, with a measurement at P000030015SMP001 and a document at
            // P000030015BRG000.
            const QString key = Q("P00003") + QString::number(i).rightJustified(4, u'0');
            if (i % 3 == 0)
                Run(Q("INSERT INTO %1 (SMPID, INVID) VALUES (%2, '%3')")
                        .arg(T(Q("MES_MESREG")))
                        .arg(++mesID)
                        .arg(key + Q("SMP001")));
            if (i % 5 == 0)
                AddLink(++adcID, key + Q("BRG000"));
            // These documents belong to a measuring point, not to the object. A location hit must
            // not be marked for them: object 7 stays without "D", while the point P000030007SMP002
            // gets it.
            if (i % 7 == 0)
                AddLink(++adcID, key + Q("SMP002"));
        }
        // The twin of object 1 in the project whose id holds a wildcard.
        Run(Q("INSERT INTO %1 (SMPID, INVID) VALUES (%2, 'PX00030001SMP001')").arg(T(Q("MES_MESREG"))).arg(++mesID));
        // PX0003 would fit P_0003 if "_" were read as a wildcard in a LIKE pattern. The hit of
        // P_0003 has no rows of its own, so any mark on it means that the wildcard was not
        // escaped.
        AddLink(++adcID, Q("PX00030001BRG000"));
    }
    void AddLink(int ID, const QString& InvID)
    {
        // The project id is cut from the identifier, P00003 from P000030005BRG000, so the two
        // columns cannot disagree. The last arg call fills %3 and %4 together.
        Run(Q("INSERT INTO %1 (ADC_ID, PRJ_ID, INVID) VALUES (%2, '%3', '%4')")
                .arg(T(Q("ADC_ADCLINK")))
                .arg(ID)
                .arg(InvID.left(6), InvID));
    }
    // A group of the 120 location hits and of object 1 of "P_0003".
    static TKOwned<TKClass_KQQuery> Locations()
    {
        // The hits are put in by hand and no query is run, so their order is known: object i
        // stands at index i - 1, and the twin comes last at index 120.
        TKOwned<TKClass_KQQuery> query = NewQuery();
        TKClass_KQResultObjects* objects = query->GetQueryResult()->GetObjects();
        for (int i = 1; i <= 120; ++i)
            objects->AddLocationObject(Q("P00003"), i, QString::number(i));
        objects->AddLocationObject(Q("P_0003"), 1, Q("twin"));
        return query;
    }
    // The hits with measurements and with documents, as "M" and "D" per hit.
    static QString Marks(const TKClass_KQQuery& Query)
    {
        // Three characters per hit, two marks and a space, so a failed comparison shows which hit
        // is wrong. Expected below builds its text in the same form, with the closing space.
        QString marks;
        for (qint32 i = 0; i < Query.ObjectCount(); ++i) {
            const TKClass_KQResultObject* hit = Query.ObjectAt(i);
            marks += (hit->HasINV ? u'M' : u'-');
            marks += (hit->HasADC ? u'D' : u'-');
            marks += u' ';
        }
        return marks;
    }
    static QString Expected(int Count, const std::function<QString(int)>& Mark)
    {
        // Mark gets the number of the hit counted from 1, which for the first 120 location hits is
        // also the object number.
        QString marks;
        for (int i = 1; i <= Count; ++i)
            marks += Mark(i) + u' ';
        return marks;
    }
};

TEST_P(KQDetailMarksTest, LocationHitsAreMarkedInBatchesOfFifty)
{
    const struct {
        const char* Name;
        TKQCheckDetails Checks;
        bool Measurements, Documents;
    } cases[] = {
        {"both", KQCheckDetailBit(chkd_mes) | KQCheckDetailBit(chkd_adc), true, true},
        {"measurements", KQCheckDetailBit(chkd_mes), true, false},
        {"documents", KQCheckDetailBit(chkd_adc), false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TKOwned<TKClass_KQQuery> query = Locations();
        // The recorder belongs to the fixture and is shared by the three cases, so captions and
        // steps are cleared before each.
        FInteraction.Captions.clear();
        FInteraction.Steps = 0;
        RestartTrace();
        query->CheckAllObjectDetailData(Db(), c.Checks);
        // Examples with both checks: object 3 gives "M-", object 5 "-D", object 15 "MD" and object
        // 7 "--". Hit 121 is the twin, which must stay empty.
        EXPECT_EQ(Marks(*query), Expected(121, [&](int i) -> QString {
                      if (i == 121)
                          return Q("--");
                      return QString(c.Measurements && i % 3 == 0 ? u'M' : u'-') +
                             QString(c.Documents && i % 5 == 0 ? u'D' : u'-');
                  }));
        // 121 hits: three statements per check.
        EXPECT_EQ(Reads(Q("MES_MESREG")), c.Measurements ? 3 : 0);
        // The batches hold 50, 50 and 21 hits. A check that was not asked for sends no statement.
        EXPECT_EQ(Reads(Q("ADC_ADCLINK")), c.Documents ? 3 : 0);
        EXPECT_EQ(Statements(Q("P00003")), 0) << "the values are bound";
        EXPECT_EQ(FInteraction.Captions, QStringList{GetResMessage(1997)});
        // One step per batch, not per statement: with both checks six statements are sent, yet the
        // steps remain three.
        EXPECT_EQ(FInteraction.Steps, 3);
        // Back at 0, so the progress display that was opened has been closed again.
        EXPECT_EQ(FInteraction.UsageCnt, 0);
    }
    // No check, no statement.
    TKOwned<TKClass_KQQuery> query = Locations();
    RestartTrace();
    query->CheckAllObjectDetailData(Db(), 0);
    EXPECT_EQ(Reads(Q("MES_MESREG")) + Reads(Q("ADC_ADCLINK")), 0);
}

TEST_P(KQDetailMarksTest, MeasuringPointHitsAreMarkedByTheirIdentifier)
{
    TKOwned<TKClass_KQQuery> query = NewQuery();
    // Decides how the hits are looked up: by their full identifier instead of project and object
    // number.
    query->SetQueryResultType(kqqrt_mes);
    TKClass_KQResultObjects* objects = query->GetQueryResult()->GetObjects();
    // None of these points has a document: the links go to BRG000 and SMP002. Point 5 in
    // particular must stay without "D", although its object has a document.
    for (int i = 1; i <= 60; ++i)
        objects->AddMesPointObject(Q("P00003") + QString::number(i).rightJustified(4, u'0') + Q("SMP001"),
                                   QString::number(i));
    // The reverse case: the point has a document, as 7 is a multiple of 7, but no measurement,
    // since those were entered for SMP001.
    objects->AddMesPointObject(Q("P000030007SMP002"), Q("point 2"));
    RestartTrace();
    query->CheckAllObjectDetailData(Db(), KQCheckDetailBit(chkd_mes) | KQCheckDetailBit(chkd_adc));
    EXPECT_EQ(Marks(*query), Expected(61, [](int i) {
                  if (i == 61)
                      return Q("-D");
                  return Q(i % 3 == 0 ? "M-" : "--");
              }));
    // 61 hits make two batches, of 50 and 11, and each check sends one statement per batch.
    EXPECT_EQ(Reads(Q("MES_MESREG")), 2);
    EXPECT_EQ(Reads(Q("ADC_ADCLINK")), 2);
}

TEST_P(KQDetailMarksTest, CancellingOrAFailureEndsTheWorkSilently)
{
    // Cancelled at the second batch: only the first is marked.
    TKOwned<TKClass_KQQuery> query = Locations();
    FInteraction.CancelAtStep = 2;
    query->CheckAllObjectDetailData(Db(), KQCheckDetailBit(chkd_mes));
    FInteraction.CancelAtStep = 0;
    // The cancelled state outlasts the run, so it is taken back along with the step above; the
    // next calls would otherwise start out cancelled.
    FInteraction.SetActionCancelled(false);
    EXPECT_EQ(Marks(*query), Expected(121, [](int i) { return Q(i <= 50 && i % 3 == 0 ? "M-" : "--"); }));

    // The document table gone: the measurements of the first batch are marked, then the work
    // ends with a line in the trace.
    Run(Q("DROP TABLE %1").arg(T(Q("ADC_ADCLINK"))));
    TKOwned<TKClass_KQQuery> failing = Locations();
    failing->SetQueryName(Q("Marks"));
    RestartTrace();
    // The failure comes in the first batch, after its measurements are read and when its documents
    // are asked for. The marks already set are kept, and the batches from hit 51 on are not
    // started.
    EXPECT_NO_THROW(failing->CheckAllObjectDetailData(Db(), KQCheckDetailBit(chkd_mes) | KQCheckDetailBit(chkd_adc)));
    EXPECT_EQ(Marks(*failing), Expected(121, [](int i) { return Q(i <= 50 && i % 3 == 0 ? "M-" : "--"); }));
    EXPECT_EQ(TraceCount(Q("NOTE: Detail marks of \"Marks\" not read")), 1);
    // The progress display must be closed on the way out after a failure too.
    EXPECT_EQ(FInteraction.UsageCnt, 0);

    // Without the archive tables no hit has documents and none are read.
    Db().HasADCTabs = false;
    TKOwned<TKClass_KQQuery> plain = Locations();
    // A mark left from earlier is set on purpose. It has to be cleared when there are no archive
    // tables; leaving the hits untouched would not do.
    plain->GetQueryResult()->GetObjects()->Object(4)->HasADC = true;
    RestartTrace();
    plain->CheckAllObjectDetailData(Db(), KQCheckDetailBit(chkd_adc));
    EXPECT_EQ(Marks(*plain), Expected(121, [](int) { return Q("--"); }));
    EXPECT_EQ(Reads(Q("ADC_ADCLINK")), 0);
}

TEST_P(KQExecuteTest, TheDataTypesOfTheHitsComeOnceInTheOrderOfTheirTypes)
{
    TKClass_MeasurementDescription& inv = Db().DatabaseINV();
    // WAT belongs to both types and must be listed once. NOT is assigned to PEG but is not added
    // as a data type below, so it cannot be listed.
    inv.GetInvTypes()->AddInvType(Q("SMP"), Q("Samples"), 0)->SetDataTypes({Q("GRN"), Q("HID"), Q("WAT")});
    inv.GetInvTypes()->AddInvType(Q("PEG"), Q("Gauges"), 0)->SetDataTypes({Q("WAT"), Q("LEV"), Q("NOT")});
    inv.GetDataTypes()->AddDataType(Q("GRN"), Q("Grain size"), 0);
    // OptHidden is a bit number, so it is shifted into the option value. A hidden data type is
    // left out of the list.
    inv.GetDataTypes()->AddDataType(Q("HID"), Q("Hidden"), 1u << TKClass_MeasurementDataType::OptHidden);
    inv.GetDataTypes()->AddDataType(Q("WAT"), Q("Water"), 0);
    // Without a name the data type is listed under its identifier, LEV.
    inv.GetDataTypes()->AddDataType(Q("LEV"), QString(), 0);
    // The measurement type is read from the identifier, PEG in P000010001PEG001. The first case
    // starts with PEG, giving Water and LEV; SMP then adds Grain size, as Water is known. In the
    // second case XXX ends the work, so the PEG point behind it is not reached and LEV is missing.
    const struct {
        const char* Name;
        QStringList Points;
        QStringList Expected;
    } cases[] = {
        {"two types", {Q("P000010001PEG001"), Q("P000010001SMP001"), Q("P000010002PEG001")},
         {Q("Water"), Q("LEV"), Q("Grain size")}},
        {"an unknown type ends the list", {Q("P000010001SMP001"), Q("P000010001XXX001"), Q("P000010002PEG001")},
         {Q("Grain size"), Q("Water")}},
        {"no hits", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TKOwned<TKClass_KQQuery> query = NewQuery();
        query->SetQueryResultType(kqqrt_mes);
        for (const QString& point : c.Points)
            query->GetQueryResult()->GetObjects()->AddMesPointObject(point, point);
        TStringList list;
        // An old entry shows that the list is emptied first, also when there are no hits.
        list.Add(Q("old"));
        query->GetKOMObjectsDataTypes(Db(), list);
        EXPECT_EQ(list.ToQStringList(), c.Expected);
        // The entries carry an object beside their text, and it must be set for each of them.
        for (qsizetype i = 0; i < list.Count(); ++i)
            EXPECT_NE(list.Objects(i), nullptr);
    }
}

// Every test of the suite runs once per backend, so the expected values have to hold on all three.
INSTANTIATE_TEST_SUITE_P(Backends, KQExecuteTest,
                         ::testing::Values(KDOTestBackend::SQLite, KDOTestBackend::PostgreSQL,
                                           KDOTestBackend::PostgreSQLOdbc),
                         KDOTestBackendName);
// The derived fixture is a suite of its own for GoogleTest. The instantiation above does not reach
// its tests, and without this one they would run on no backend.
INSTANTIATE_TEST_SUITE_P(Backends, KQDetailMarksTest,
                         ::testing::Values(KDOTestBackend::SQLite, KDOTestBackend::PostgreSQL,
                                           KDOTestBackend::PostgreSQLOdbc),
                         KDOTestBackendName);

// What the object manager's commands ask, by query kind (no system object types and no SEP
// filters are loaded here).
TEST(KQQueryCommandsTest, CreatingDuplicatingAndExportingFollowTheQueryKind)
{
    // LocDesc matters for kqkqt_LocTypes alone; the other rows leave it empty. The four flags are
    // the expected answers for creating, duplicating, the SEP export and the export by location
    // type.
    struct TRow {
        TKQ_QueryType Type;
        TKQ_QueryExecuteType Execute;
        const char* LocDesc;
        bool Create, Duplicate, SEP, KAB;
    };
    // The third row differs from the first only in being a group, which takes away duplicating and
    // nothing else. Both kqkqt_LocTypes rows refuse the SEP export, whatever their location type.
    const TRow rows[] = {
        {kqkqt_AllObjects, kqqet_sqlselect, "", true, true, true, false},
        {kqkqt_AllObjectsReplace, kqqet_sqlselect, "", true, true, true, false},
        {kqkqt_AllObjects, kqqet_group, "", true, false, true, false},
        {kqkqt_LocTypes, kqqet_sqlselect, "KABLOKAT", false, true, false, true},
        {kqkqt_LocTypes, kqqet_sqlselect, "abdbsep3", false, true, false, false},
        {kqkqt_User, kqqet_sqlselect, "", false, true, true, false},
        {kqkqt_SysExecute, kqqet_sqlselect, "", false, true, true, false},
        {kqkqt_InvTypes, kqqet_sqlselect, "", false, false, true, false},
        {kqkqt_SysTemplate, kqqet_sqlselect, "", false, false, true, false},
        {kqkqt_VirtualProjekt, kqqet_sqlselect, "", false, false, true, false},
    };
    for (const TRow& row : rows) {
        // The enumerations are cast to int so that the message shows plain numbers for the failing
        // row.
        SCOPED_TRACE(testing::Message() << int(row.Type) << ' ' << int(row.Execute) << ' ' << row.LocDesc);
        TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
        // Called before the type is set, so that the type of the row is the one that counts at the
        // end, whatever the initialisation has set.
        if (row.Type == kqkqt_LocTypes)
            query->InitLocTypeQuery(QString::fromUtf8(row.LocDesc), QString());
        query->SetQueryType(row.Type);
        query->SetQueryExecuteType(row.Execute);
        EXPECT_EQ(query->CanCreateLoc(), row.Create);
        EXPECT_EQ(query->CanDuplicateLoc(), row.Duplicate);
        EXPECT_EQ(query->CanSEPExport(), row.SEP);
        // Asked in another spelling than the table's KABLOKAT, so the comparison must ignore case.
        // The row with abdbsep3 shows that another location type does not match.
        EXPECT_EQ(query->CanLocTypeExport(QStringLiteral("kabLOKAT")), row.KAB);
        EXPECT_FALSE(query->HasParams());
        EXPECT_EQ(query->SysExecuteSortNumber(), 0);
    }
    TKOwned<TKClass_KQQuery> hidden = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    hidden->SetReplaceDefaultKolvexQuery(true);
    // Read through the interface, because that is how callers holding an IKolvexObjectQuery see
    // the setting made on the class.
    EXPECT_TRUE(static_cast<IKolvexObjectQuery&>(*hidden).ReplaceDefaultKolvexQuery());
}

} // namespace
} // namespace TK_KQQuery_Execute_test
