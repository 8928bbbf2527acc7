/*
 * Checks how the project database classes are registered, how the parameters of a project are
 * stored and how project lists find their entries. Most tests share a fixture that registers the
 * stream, project and query classes, and the test of a query id that is already taken does its own
 * registration because the order matters there. Parameters are written to a class stream, read
 * back and compared. The list tests change and reuse a single parameter object, which works
 * because the lists keep copies.
 */
#include "db/project/TK_ProjectParams.h"

#include "config/ClassIDRegistry.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_KolvexStream.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "db/project/PJ_Services.h"
#include "queries/object/QueriesObjectStart.h"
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
        // The project classes bring no object query with them, so CreateObjectQuery depends on
        // this registration.
        RegisterQueriesObjectClasses();
    }
};

TEST_F(ProjectClassesTest, TheClassesHaveTheIdsOfTheClassIdTable)
{
    for (const TK_KolvexClass& cls : ProjectDatabaseModelClasses()) {
        SCOPED_TRACE(cls->ClassName().toStdString());
        const quint16 id = KolvexClassIDOf(cls->ClassName());
        // A class without an id ends the test here, before the zero is used for a lookup.
        ASSERT_NE(id, 0);
        EXPECT_EQ(GetKolvexClass(id), cls);
    }
    EXPECT_EQ(KolvexClassIDOf(QStringLiteral("TKClass_KQQuery")), KQQueryClassID);
    EXPECT_TRUE(ObjectQueryOf(CreateObjectQuery().get()));
}

// The project database registers no object query of its own: another class registered under
// the query id keeps it.
class TakenQueryID : public TK_Kolvex {
    // Derives directly from TK_Kolvex and is no object query, which is why CreateObjectQuery has
    // to fail once this class holds the query id.
    TK_DECLARE_CLASS(TakenQueryID, TK_Kolvex)
protected:
    TakenQueryID() = default;
};

TEST(ProjectClassesRegistrationTest, TheQueryModelsOwnClassTakesPrecedence)
{
    StartTestMessages([] {
        // Registered before the project classes on purpose: the class that comes first under an id
        // keeps it.
        RegisterModelClass<TakenQueryID>(KQQueryClassID);
        RegisterProjectDatabaseClasses();
    });
    EXPECT_EQ(GetKolvexClass(KQQueryClassID), TK_KolvexClass::Of<TakenQueryID>());
    EXPECT_EQ(GetKolvexClass(ProjectParamsClassID), TK_KolvexClass::Of<TKClass_ProjectParams>());
    EXPECT_THROW(CreateObjectQuery(), EKolvexError);
    // There is no fixture to do this. The checks above are EXPECTs, which do not leave the test
    // when they fail, so this line is still reached.
    StopTestMessages();
}

TEST_F(ProjectClassesTest, ProjectParametersRoundTripThroughTheClassStream)
{
    TKOwned<TKClass_ProjectParams> params = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
    params->SetPrjID(QStringLiteral("ABC123"));
    params->SetPrjName(QStringLiteral("Site A"));
    params->SetPrjAlias(QStringLiteral("SA"));
    // 17 is 16 + 1, so bits 0 and 4 are set and bit 6 is clear. Setting bit 6 further down adds 64
    // and gives 81, and clearing it brings back 17.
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
    // Within a collection an entry is identified by its project ID, not by its name or alias.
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
    // MYDB with ABC123 differs from the first entry only in case, so nothing is added. The same ID
    // under the database Other is a different project and becomes the second entry.
    list->CheckAddProjectParams(*params);
    EXPECT_EQ(list->Count(), 1);
    params->SetPrjDatabaseName(QStringLiteral("Other"));
    list->CheckAddProjectParams(*params);
    EXPECT_EQ(list->Count(), 2);
    EXPECT_EQ(list->FindProjectParams(QStringLiteral("other"), QStringLiteral("abc123")), list->ProjectParams(1));
    // Both entries match when only the ID is given, and the first one in the list is returned.
    // Callers that need a certain database must name it.
    EXPECT_EQ(list->FindProjectParams(QStringLiteral("ABC123")), list->ProjectParams(0));
    EXPECT_EQ(list->FindProjectParams(QStringLiteral("XYZ")), nullptr);
    EXPECT_EQ(list->ProjectParams(0)->ParentKolvex, list.get());

    TKOwned<TKClass_DatabaseProjects> projects = TK_Kolvex::CreateRoot<TKClass_DatabaseProjects>();
    projects->AddClassCopyToCollection(params.get());
    EXPECT_EQ(projects->FindProjectParams(QStringLiteral("abc123")), projects->ProjectParams(0));
}

} // namespace
} // namespace TK_ProjectParams_test
