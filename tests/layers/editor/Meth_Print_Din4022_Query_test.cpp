// The command "Print DIN formular" over an object query run against a project database of the
// application's database list: the hits of printable object types are offered, the others
// counted, each hit's type read from its project's register.
#include "layers/editor/Meth_Print_Din4022.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexApplication.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_KQResult.h"
#include "db/project/TK_ProjectParams.h"
#include "projects/ProjectsStart.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/TK_KQQuery.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/projects/KolvexObject_fixture.h"
#include "tests/projects/TK_DatabaseProject_fixture.h"
#include "tests/support/ModalDialogDriver.h"

#include <QtWidgets/QListWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Meth_Print_Din4022_Query_test {
namespace {

// The form reads its type definitions through a plain pointer into FTypes, so the fixture keeps
// FTypes alive as long as the form exists, and TearDown frees the form first.
class PrintDin4022QueryTest : public DatabaseProjectFixture {
protected:
    void RegisterClasses() override
    {
        DatabaseProjectFixture::RegisterClasses();
        RegisterKolvexObjectClasses();
    }
    void SetUp() override
    {
        DatabaseProjectFixture::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it is
        // checked again here before the database is used. TearDown still runs afterwards and then
        // finds FForm null.
        if (IsSkipped() || HasFatalFailure())
            return;
        Db().PRJMAN_Prepare();
        Db().PRJMAN_HandleProjectParams(2, *Project().ProjectParams());
        // Two objects are of type TESTBOR and one is NOPRINT, with the odd one in the middle, so
        // that row numbers in the list and in the query differ.
        AddObject(u"PRJ001"_s, 1, u"TESTBOR"_s, u"PRJ0010001"_s, u"B1"_s);
        AddObject(u"PRJ001"_s, 2, u"NOPRINT"_s, u"PRJ0010002"_s, u"B2"_s);
        AddObject(u"PRJ001"_s, 3, u"TESTBOR"_s, u"PRJ0010003"_s, u"B3"_s);
        InstallProjectsServices();
        FRoot = TK_Kolvex::CreateRoot<TKClass_KolvexApplication>();
        SetKolvexApplicationRoot(FRoot.get());
        GetDatabases()->AddAnDB(ADO_DataBase, Db().DatabaseName(), QString(), false);
        FTypes = NewTestObject();
        // The option is set on the same object whose definitions the form gets below; this makes
        // the types that use LAYERS count as printable.
        FTypes->TABLES_FindStructure(u"LAYERS"_s)
            ->Description()
            ->SetOptionBit(TKClass_TableDescription::OptPrintDIN4022, true);
        FForm = TKolvexSubForm::Create<TPrnSVZDlg>();
        FForm->CurrentOTD = FTypes->GetObjectTypeDefinitions();
    }
    void TearDown() override
    {
        if (FForm)
            FForm->Free();
        FTypes.reset();
        // The global root pointer is cleared before the root is destroyed, so that it never points
        // to a dead application.
        SetKolvexApplicationRoot(nullptr);
        FRoot.reset();
        RemoveProjectsServices();
        DatabaseProjectFixture::TearDown();
    }
    QStringList Listed() const
    {
        QStringList names;
        for (int i = 0; i < FForm->LocList->count(); ++i)
            names << FForm->LocList->item(i)->text();
        return names;
    }

    TKOwned<TKClass_KolvexApplication> FRoot;
    TKOwned<TKClass_KolvexObject> FTypes;
    TPrnSVZDlg* FForm = nullptr;
};

TEST_P(PrintDin4022QueryTest, TheHitsOfAnExecutedQueryOfPrintableTypesAreListed)
{
    TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    query->InitLocTypeQuery(QString(), Db().OneTableSetPrefix());
    // Not run yet: nothing is listed.
    FForm->FillObjects(query.get(), nullptr, QString());
    EXPECT_TRUE(Listed().isEmpty());

    query->ExecuteQuery(Db(), nullptr, 0);
    ASSERT_EQ(query->ObjectCount(), 3);
    TModalDialogDriver driver;
    // The click is prepared before FillObjects because the note is modal: the call returns only
    // once it is closed.
    driver.ExpectClick(u"OK"_s);
    FForm->FillObjects(query.get(), nullptr, QString());
    EXPECT_EQ(Listed(), (QStringList{u"B1"_s, u"B3"_s}));
    ASSERT_EQ(FForm->PToLocs.size(), 2);
    // Row 1 of the list belongs to hit 2 of the query, as hit 1 was left out. PToLocs holds the
    // query's own hits, so the query has to outlive their use.
    EXPECT_EQ(FForm->PToLocs[1], query->ObjectAt(2));
    // The hit of the other type is counted in the note.
    ASSERT_EQ(driver.Records().size(), 1);
    // Line breaks are removed before the comparison, so the wrapping of the note does not matter.
    // The count 1 is B2.
    EXPECT_EQ(QString(driver.Records()[0].Text).remove(u'\n'), FormatMessagePattern(MessageText(2539), {1}));
}

INSTANTIATE_TEST_SUITE_P(Backends, PrintDin4022QueryTest, ::testing::Values(KDOTestBackend::SQLite),
                         KDOTestBackendName);

} // namespace
} // namespace Meth_Print_Din4022_Query_test
