// The data-type manager on the database node of the record-editing fixture's database: offered
// once the library registers it, started from the node as a user would.

#include "tests/measurements/editor/Meth_DBMesEditCx_fixture.h"

#include "db/connection/KDO_DatabaseDefs.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "measurements/editor/Func_DBDataTypeManager.h"
#include "tables/TK_TableStructures.h"
#include "ui/frames/TKolvexClassEditPanel.h"

#include <QtWidgets/QPushButton>

namespace Func_DBDataTypeManager_test {
namespace {

using namespace MesEditorTest;
using namespace Qt::StringLiterals;

// The database node of the test's database.
class TTestDatabaseNode : public TKOMDB_Database {
    TK_DECLARE_CLASS(TTestDatabaseNode, TKOMDB_Database)
public:
    TPJO_Database* TestDatabase = nullptr;   // not owned
    TPJO_Database* GetPPJO_Database() const override { return TestDatabase; }

protected:
    TTestDatabaseNode() = default;
};

class DataTypeManagerTest : public MesRecordEditingTest {
protected:
    void TearDown() override
    {
        Node.reset();
        MesRecordEditingTest::TearDown();
    }
    TTestDatabaseNode& DatabaseNodeOfTest()
    {
        if (!Node) {
            Node = TK_Kolvex::CreateRoot<TTestDatabaseNode>();
            Node->TestDatabase = &Db();
        }
        return *Node;
    }
    bool Offered()
    {
        TK3_MethodList& list = Handler().Methods().MethodList;
        list.Clear();
        DatabaseNodeOfTest().GetMethodList();
        return list.HasMethod(CWT_MesDB_DTM);
    }
    void StartManager()
    {
        FUi.Main()->ShowKolvexMethod(CWT_MesDB_DTM, -1, nullptr, {}, &DatabaseNodeOfTest(), ewpt_Ignore, QPoint());
        TUiHarness::Process();
    }

    TKOwned<TTestDatabaseNode> Node;
};

TEST_P(DataTypeManagerTest, TheDatabaseNodeOffersTheManagerOnceTheLibraryRegistersIt)
{
    SQLITE_ONLY();
    EXPECT_TRUE(Offered());
    FSteps->Stop(kstp_UserInterface);
    Handler().UnRegisterMethodClasses();
    Handler().RegisterMethodClasses();
    EXPECT_FALSE(Offered()) << "without the library's registration there is no command";
    FSteps->Start(kstp_UserInterface);
    Handler().RegisterMethodClasses();
    EXPECT_TRUE(Offered());
}

// The data types, sorted by name, in the property dialog of the manager's size: no OK, Cancel
// captioned "Close"; the parameter dialog is told to confirm once.
TEST_P(DataTypeManagerTest, TheManagerShowsTheDataTypesSortedInACloseOnlyPropertyDialog)
{
    SQLITE_ONLY();
    WriteSystemRegistryInteger(u"ChildWindows\\DATATYPEMANAGER"_s, QString(), u"ConfirmSysConfig"_s, 0);
    Db().DatabaseINV().GetDataTypes()->AddDataType(u"AQU"_s, u"Aquifer"_s, 0);
    TModalDialogDriver driver;
    driver.Expect([](QWidget* dialog, const TModalDialogRecord& record) {
        auto* properties = qobject_cast<TDlg_TKProp*>(dialog);
        ASSERT_NE(properties, nullptr) << dialog->metaObject()->className();
        EXPECT_EQ(record.Title, u"Datatype Manager"_s);
        EXPECT_EQ(dialog->size(), QSize(1100, 800));
        EXPECT_FALSE(properties->ButtonOK->isVisible());
        EXPECT_EQ(properties->ButtonCancel->text(), u"Close"_s);
        EXPECT_FALSE(properties->TopPanel->isVisible());
        EXPECT_EQ(properties->ClassEditPanel->PropertyPanel->width(), 300);
        properties->ButtonCancel->click();
    });
    StartManager();
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    const TKClass_MeasurementDataTypes* types = Db().DatabaseINV().GetDataTypes();
    QStringList names;
    for (qsizetype i = 0; types->DataType(i); ++i)
        names.append(types->DataType(i)->Name());
    EXPECT_EQ(names, (QStringList{u"Aquifer"_s, u"Groundwater"_s, u"Laboratory"_s}));
    EXPECT_EQ(ReadSystemRegistryInteger(u"ChildWindows\\DATATYPEMANAGER"_s, QString(), u"ConfirmSysConfig"_s, 0), 1);
    EXPECT_EQ(Db().DatabaseINV().ParentDatabase, &Db());
    EXPECT_TRUE(Interaction().Notices.isEmpty());
}

// A database without projects, one that allows only queries and one whose manager is switched
// off: the message, no dialog.
TEST_P(DataTypeManagerTest, TheManagerRefusesDatabasesWithoutProjectsOrWhoseDataTypesMayNotChange)
{
    SQLITE_ONLY();
    const struct {
        const char* Name;
        qint32 Status;
        bool Empty;
        bool Offered;
        QString Message;
    } cases[] = {
        {"no object register", 0, true, true,
         u"There is no project in the database. Firt create a project before executing this method !"_s},
        {"only queries", 1 << kdoStatus_QueriesOnly, false, true, MessageText(11040)},
        {"manager switched off", 1 << kdoStatus_NoDataTypeManager, false, false, MessageText(11040)},
    };
    ASSERT_TRUE(MessageText(11040).startsWith(u"The data type manager has been disabled for the current project."_s));
    const qint32 status = Db().StatusFlag();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Name);
        Interaction().Notices.clear();
        Db().SetStatusFlag(status | row.Status);
        TKOwned<TKClass_TableStructure> objectRegister;
        if (row.Empty) {
            objectRegister = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
            objectRegister->AssignClass(Db().DatabaseStructures().TableStructureByDescriptor(u"LOCREG"_s));
            Db().DatabaseStructures().DeleteTableStructure(u"LOCREG"_s);
            ASSERT_TRUE(Db().EmptyDatabase());
        }
        EXPECT_EQ(Offered(), row.Offered);
        TModalDialogDriver driver;
        StartManager();
        EXPECT_TRUE(driver.Records().isEmpty()) << "no dialog";
        ASSERT_EQ(Interaction().Notices.size(), 1);
        EXPECT_EQ(Interaction().Notices.at(0).Msg, row.Message);
        EXPECT_EQ(Interaction().Notices.at(0).Caption, u"Datatype Manager"_s);
        Db().SetStatusFlag(status);
        if (objectRegister)
            Db().DatabaseStructures().Insert(objectRegister.release());
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, DataTypeManagerTest, ::testing::Values(KDOTestBackend::SQLite),
                         KDOTestBackendName);

}   // namespace
}   // namespace Func_DBDataTypeManager_test
