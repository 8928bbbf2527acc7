// The execution of the object query until its single queries run: the generated all-objects
// and object-type queries list the object register, every other query stays not executed.
#include "queries/object/TK_KQQuery.h"

#include "core/model/TK_ClassRegistry.h"
#include "db/project/PJ_PrjDefs.h"
#include "db/project/PJ_ProjectObjects.h"
#include "db/project/TK_KQResult.h"
#include "db/project/TK_ProjectParams.h"
#include "tests/db/project/PJ_TC_fixture.h"

#include <gtest/gtest.h>

namespace TK_KQQuery_Execute_test {
namespace {

// The project layer of the tests: a project is its parameters.
class TParamsProjects : public IKolvexProjectObjects {
public:
    TKOwned<TK_Kolvex> NewProject(TPJO_Database&, const TKClass_ProjectParams& Params, TK_Kolvex*) override
    {
        TKOwned<TKClass_ProjectParams> project = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
        project->AssignClass(&Params);
        return TKOwned<TK_Kolvex>(project.release());
    }
    TKClass_ProjectParams& ProjectParamsOf(TK_Kolvex& Project) override
    {
        return static_cast<TKClass_ProjectParams&>(Project);
    }
    void PROJECT_Open(TK_Kolvex&) override {}
    void CREATE_Project(TK_Kolvex&, bool) override {}
};

class KQQueryTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Prepare();
        FPrevious = InstallKolvexProjectObjects(&FProjects);
        FProject = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
        FProject->SetPrjID(QStringLiteral("P00001"));
        FProject->SetPrjDatabaseName(Db().DatabaseName());
        // Register order is project, then object number, whatever the insertion order.
        AddObject(QStringLiteral("P00001"), 2, QStringLiteral("SONDE"), QStringLiteral("P000010002SON000"),
                  QStringLiteral("Probe 2"));
        AddObject(QStringLiteral("P00001"), 1, QStringLiteral("BOHRUNG"), QStringLiteral("P000010001BRG000"),
                  QStringLiteral("Bore 1"));
        AddObject(QStringLiteral("P00001"), 3, QStringLiteral("BOHRUNG"), QStringLiteral("P000010003BRG000"));
        AddObject(QStringLiteral("P00002"), 1, QStringLiteral("BOHRUNG"), QStringLiteral("P000020001BRG000"),
                  QStringLiteral("Other project"));
    }
    void TearDown() override
    {
        if (KolvexProjectObjects() == &FProjects)
            InstallKolvexProjectObjects(FPrevious);
        FProject.reset();
        ProjectFixture::TearDown();
    }

    static TKOwned<TK_Kolvex> NewQuery(TKQ_QueryType Type, const QString& ObjectType = QString())
    {
        TKOwned<TK_Kolvex> object = CreateObjectQuery();
        IKolvexObjectQuery* query = ObjectQueryOf(object.get());
        query->InitLocTypeQuery(ObjectType, QString());
        query->SetQueryType(Type);
        return object;
    }
    // "identifier=name" of every hit, in order.
    static QStringList Hits(const IKolvexObjectQuery& Query)
    {
        QStringList hits;
        for (qint32 i = 0; i < Query.ObjectCount(); ++i)
            hits.append(Query.ObjectAt(i)->ObjectIdent() + u'=' + Query.ObjectAt(i)->VisName());
        return hits;
    }

    TParamsProjects FProjects;
    IKolvexProjectObjects* FPrevious = nullptr;
    TKOwned<TKClass_ProjectParams> FProject;
};

TEST_P(KQQueryTest, GeneratedQueriesListTheRegisterOfTheirProject)
{
    struct Case {
        const char* Name;
        TKQ_QueryType Type;
        QString ObjectType;
        bool WithProject;
        QStringList Expected;
    };
    const Case cases[] = {
        {"all objects of the project", kqkqt_AllObjects, QString(), true,
         {QStringLiteral("P000010001BRG000=Bore 1"), QStringLiteral("P000010002SON000=Probe 2"),
          QStringLiteral("P000010003BRG000=P000010003BRG000")}},
        {"one object type", kqkqt_LocTypes, QStringLiteral("BOHRUNG"), true,
         {QStringLiteral("P000010001BRG000=Bore 1"), QStringLiteral("P000010003BRG000=P000010003BRG000")}},
        {"a type without objects", kqkqt_LocTypes, QStringLiteral("O'TYPE"), true, {}},
        {"the whole database", kqkqt_AllObjects, QString(), false,
         {QStringLiteral("P000010001BRG000=Bore 1"), QStringLiteral("P000010002SON000=Probe 2"),
          QStringLiteral("P000010003BRG000=P000010003BRG000"), QStringLiteral("P000020001BRG000=Other project")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TKOwned<TK_Kolvex> object = NewQuery(c.Type, c.ObjectType);
        IKolvexObjectQuery* query = ObjectQueryOf(object.get());
        query->ExecuteQuery(Db(), c.WithProject ? FProject.get() : nullptr, 0);
        EXPECT_TRUE(query->IsExecuted());
        EXPECT_EQ(Hits(*query), c.Expected);
        EXPECT_EQ(query->RecCnt(), c.Expected.size());
        // Every hit's project is listed, so that the hit can open it.
        for (qint32 i = 0; i < query->ObjectCount(); ++i)
            EXPECT_NE(query->GetQueryResult()->GetProjects()->FindProjectParams(query->ObjectAt(i)->GetPRJID()),
                      nullptr);
    }
}

TEST_P(KQQueryTest, RunsOnceUntilMarkedNotExecuted)
{
    TKOwned<TPJO_PrjDefs> defs(new TPJO_PrjDefs());
    TPJO_PrjDefObj* definition = Db().PRJDEF_CreateObjectTypeQuery(*defs, QString());
    ASSERT_NE(definition, nullptr);
    IKolvexObjectQuery* query = ObjectQueryOf(definition->Obj_TKData.get());
    ASSERT_EQ(query->GetQueryType(), kqkqt_AllObjects);
    query->ExecuteQuery(Db(), FProject.get(), 0);
    ASSERT_EQ(query->RecCnt(), 3);

    AddObject(QStringLiteral("P00001"), 4, QStringLiteral("SONDE"), QStringLiteral("P000010004SON000"),
              QStringLiteral("Probe 4"));
    query->ExecuteQuery(Db(), FProject.get(), 0);
    EXPECT_EQ(query->RecCnt(), 3);
    query->SetExecuted(false);
    query->ExecuteQuery(Db(), FProject.get(), 0);
    EXPECT_EQ(query->RecCnt(), 4);
    EXPECT_EQ(query->ObjectAt(3)->VisName(), QStringLiteral("Probe 4"));
    // The hits are the result's: a fresh run replaces them.
    EXPECT_EQ(query->GetQueryResult()->GetProjects()->Count(), 1);
}

TEST_P(KQQueryTest, OtherQueriesStayNotExecuted)
{
    for (const TKQ_QueryType type : {kqkqt_User, kqkqt_InvTypes, kqkqt_AllObjectsReplace, kqkqt_VirtualProjekt}) {
        SCOPED_TRACE(int(type));
        TKOwned<TK_Kolvex> object = NewQuery(type);
        IKolvexObjectQuery* query = ObjectQueryOf(object.get());
        query->ExecuteQuery(Db(), FProject.get(), 0);
        EXPECT_FALSE(query->IsExecuted());
        EXPECT_EQ(query->ObjectCount(), 0);
    }
    // A group keeps its stored hits and is never run; it counts as executed.
    TKOwned<TK_Kolvex> object = NewQuery(kqkqt_AllObjects);
    IKolvexObjectQuery* group = ObjectQueryOf(object.get());
    group->SetQueryExecuteType(kqqet_group);
    group->GetQueryResult()->GetObjects()->AddLocationObject(QStringLiteral("P00001"), 9, QStringLiteral("kept"));
    group->ExecuteQuery(Db(), FProject.get(), 0);
    EXPECT_TRUE(group->IsExecuted());
    EXPECT_EQ(Hits(*group), QStringList{QStringLiteral("P000010009???000=kept")});
}

// What the object manager's commands ask, by query kind (no system object types and no SEP
// filters are loaded here).
TEST(KQQueryCommandsTest, CreatingDuplicatingAndExportingFollowTheQueryKind)
{
    struct TRow {
        TKQ_QueryType Type;
        TKQ_QueryExecuteType Execute;
        const char* LocDesc;
        bool Create, Duplicate, SEP, KAB;
    };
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
        SCOPED_TRACE(testing::Message() << int(row.Type) << ' ' << int(row.Execute) << ' ' << row.LocDesc);
        TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
        if (row.Type == kqkqt_LocTypes)
            query->InitLocTypeQuery(QString::fromUtf8(row.LocDesc), QString());
        query->SetQueryType(row.Type);
        query->SetQueryExecuteType(row.Execute);
        EXPECT_EQ(query->CanCreateLoc(), row.Create);
        EXPECT_EQ(query->CanDuplicateLoc(), row.Duplicate);
        EXPECT_EQ(query->CanSEPExport(), row.SEP);
        EXPECT_EQ(query->CanLocTypeExport(QStringLiteral("kabLOKAT")), row.KAB);
        EXPECT_FALSE(query->HasParams());
        EXPECT_EQ(query->SysExecuteSortNumber(), 0);
    }
    TKOwned<TKClass_KQQuery> hidden = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    hidden->SetReplaceDefaultKolvexQuery(true);
    EXPECT_TRUE(static_cast<IKolvexObjectQuery&>(*hidden).ReplaceDefaultKolvexQuery());
}

INSTANTIATE_TEST_SUITE_P(Backends, KQQueryTest,
                         ::testing::Values(KDOTestBackend::SQLite, KDOTestBackend::PostgreSQL,
                                           KDOTestBackend::PostgreSQLOdbc),
                         KDOTestBackendName);

} // namespace
} // namespace TK_KQQuery_Execute_test
