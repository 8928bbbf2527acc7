#include "db/project/TK_ProjectParams.h"

#include "config/ClassIDRegistry.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_KolvexStream.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "db/project/TK_KQQuery.h"
#include "tests/db/project/PJ_TestPrint.h"
#include "tests/support/MessagesFixture.h"

#include <gtest/gtest.h>

namespace TK_ProjectParams_test {
namespace {

class ProjectClassesTest : public MessagesFixture {
protected:
    void RegisterClasses() override
    {
        RegisterStreamClasses();
        RegisterProjectDatabaseClasses();
    }
};

TEST_F(ProjectClassesTest, TheClassesHaveTheIdsOfTheClassIdTable)
{
    for (const TK_KolvexClass& cls : ProjectDatabaseModelClasses()) {
        SCOPED_TRACE(cls->ClassName().toStdString());
        const quint16 id = KolvexClassIDOf(cls->ClassName());
        ASSERT_NE(id, 0);
        EXPECT_EQ(GetKolvexClass(id), cls);
    }
    EXPECT_EQ(KolvexClassIDOf(QStringLiteral("TKClass_KQQuery")), KQQueryClassID);
    EXPECT_TRUE(ObjectQueryOf(CreateObjectQuery().get()));
}

// Another class registered under the query id first keeps it.
class TakenQueryID : public TK_Kolvex {
    TK_DECLARE_CLASS(TakenQueryID, TK_Kolvex)
protected:
    TakenQueryID() = default;
};

TEST(ProjectClassesRegistrationTest, TheQueryModelsOwnClassTakesPrecedence)
{
    StartTestMessages([] {
        RegisterModelClass<TakenQueryID>(KQQueryClassID);
        RegisterProjectDatabaseClasses();
    });
    EXPECT_EQ(GetKolvexClass(KQQueryClassID), TK_KolvexClass::Of<TakenQueryID>());
    EXPECT_EQ(GetKolvexClass(ProjectParamsClassID), TK_KolvexClass::Of<TKClass_ProjectParams>());
    EXPECT_THROW(CreateObjectQuery(), EKolvexError);
    StopTestMessages();
}

TEST_F(ProjectClassesTest, ProjectParametersRoundTripThroughTheClassStream)
{
    TKOwned<TKClass_ProjectParams> params = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
    params->SetPrjID(QStringLiteral("ABC123"));
    params->SetPrjName(QStringLiteral("Site A"));
    params->SetPrjAlias(QStringLiteral("SA"));
    params->SetPrjOptions(17);
    params->SetPrjAuthor(QStringLiteral("ann"));
    params->SetPrjCreateDate(45000.0);
    params->SetPrjDatabaseName(QStringLiteral("MyDB"));
    params->EnhancedProjectParams()->AddString(QStringLiteral("R-1"));
    TKolvexStream stream;
    params->SaveKolvexClassToStream(&stream);
    stream.SetPosition(0);
    TKOwned<TKClass_ProjectParams> loaded = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
    loaded->LoadKolvexClassFromStream(&stream);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(params.get()));
    EXPECT_EQ(loaded->ObjectPathCollectionItemIdentifier(), QStringLiteral("ABC123"));

    // Only bit 6 follows its setter.
    params->SetCreateObjectImperialUnit(true);
    EXPECT_EQ(params->PrjOptions(), 81u);
    EXPECT_TRUE(params->IsReadOnly() && params->QueryReadOnly() && params->CreateObjectImperialUnit());
    params->SetCreateObjectImperialUnit(false);
    EXPECT_EQ(params->PrjOptions(), 17u);
    params->ClearProperties();
    EXPECT_TRUE(params->PrjID().isEmpty());
    EXPECT_EQ(params->PrjOptions(), 0u);
    EXPECT_EQ(params->EnhancedProjectParams()->Count(), 0);
}

TEST_F(ProjectClassesTest, ProjectListsFindByDatabaseAndIdIgnoringCase)
{
    TKOwned<TKClass_ProjectList> list = TK_Kolvex::CreateRoot<TKClass_ProjectList>();
    TKOwned<TKClass_ProjectParams> params = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
    params->SetPrjID(QStringLiteral("abc123"));
    params->SetPrjDatabaseName(QStringLiteral("MyDB"));
    list->CheckAddProjectParams(*params);
    params->SetPrjDatabaseName(QStringLiteral("MYDB"));
    params->SetPrjID(QStringLiteral("ABC123"));
    list->CheckAddProjectParams(*params);
    EXPECT_EQ(list->Count(), 1);
    params->SetPrjDatabaseName(QStringLiteral("Other"));
    list->CheckAddProjectParams(*params);
    EXPECT_EQ(list->Count(), 2);
    EXPECT_EQ(list->FindProjectParams(QStringLiteral("other"), QStringLiteral("abc123")), list->ProjectParams(1));
    EXPECT_EQ(list->FindProjectParams(QStringLiteral("ABC123")), list->ProjectParams(0));
    EXPECT_EQ(list->FindProjectParams(QStringLiteral("XYZ")), nullptr);
    EXPECT_EQ(list->ProjectParams(0)->ParentKolvex, list.get());

    TKOwned<TKClass_DatabaseProjects> projects = TK_Kolvex::CreateRoot<TKClass_DatabaseProjects>();
    projects->AddClassCopyToCollection(params.get());
    EXPECT_EQ(projects->FindProjectParams(QStringLiteral("abc123")), projects->ProjectParams(0));
}

TEST_F(ProjectClassesTest, StoredQueriesCarryTheirIdentityHeader)
{
    TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    query->SetQueryName(QStringLiteral("Sands"));
    query->InitLocTypeQuery(QStringLiteral("BOHRUNG"), QStringLiteral("KOLVEX"));
    query->SetSysExecuteNotEmpty(true);
    query->ProjectReferences()->AddString(QStringLiteral("P00001"));
    query->AddResultObject(QStringLiteral("P00001"), 4);
    TKolvexStream stream;
    query->SaveKolvexClassToStream(&stream);
    stream.SetPosition(0);
    EXPECT_EQ(stream.CheckStream(STMIdf_ObjectQuery), (TSTMVersion{4, 0}));
    stream.SetPosition(0);
    TKOwned<TKClass_KQQuery> loaded = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    loaded->LoadKolvexClassFromStream(&stream);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(query.get()));
    EXPECT_EQ(loaded->GetLocDesc(), QStringLiteral("BOHRUNG"));
    EXPECT_TRUE(loaded->GetInvDesc().isEmpty());

    // A stream of another kind is refused and the query stays as it was.
    TKOwned<TKClass_ProjectParams> other = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
    TKolvexStream wrong;
    other->SaveKolvexClassToStream(&wrong);
    wrong.SetPosition(0);
    try {
        loaded->LoadKolvexClassFromStream(&wrong);
        ADD_FAILURE() << "no error";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.KDError(), 1633);
    }
    EXPECT_EQ(loaded->QueryName(), QStringLiteral("Sands"));

    // Group hits follow the project and are removed by object.
    loaded->AddResultObject(QStringLiteral("P00001"), 5);
    loaded->AddResultObject(QStringLiteral("P00002"), 4);
    EXPECT_FALSE(loaded->DeleteResultObj(QStringLiteral("P00003"), -1));
    EXPECT_TRUE(loaded->DeleteResultObj(QStringLiteral("p00001"), 4));
    EXPECT_EQ(loaded->ResultObjects()->Text(), QStringLiteral("P00001,5\r\nP00002,4\r\n"));
    EXPECT_TRUE(loaded->DeleteResultObj(QStringLiteral("P00001"), -1));
    EXPECT_EQ(loaded->ResultObjects()->Text(), QStringLiteral("P00002,4\r\n"));
}

} // namespace
} // namespace TK_ProjectParams_test
