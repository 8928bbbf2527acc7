// The command "Data checks and calculations" as the program registers it, started on the node of
// an object query over a SQLite project database: pressing Execute runs the node's query and the
// job over its real hits, whose changed rows and protocol are read back.
#include "layers/editor/Meth_ClassAndCalc.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexApplication.h"
#include "db/project/PJ_PrjDefObj.h"
#include "db/project/PJ_Services.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_ProjectParams.h"
#include "layers/editor/LayersEditorStart.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "projects/ProjectsStart.h"
#include "queries/object/TK_KQQuery.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMainWindowStub.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/frames/TKE_TreeViewHandlers.h"

#include "tests/layers/editor/BaseEdit_fixture.h"
#include "tests/projects/KolvexObject_fixture.h"
#include "tests/projects/TK_DatabaseProject_fixture.h"
#include "tests/support/ModalDialogDriver.h"

#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace Meth_ClassAndCalc_Query_test {
namespace {

// An object-query node of the database: the query lives in its project definition.
class TQueryNode : public TKOM_Elementar {
    TK_DECLARE_CLASS(TQueryNode, TKOM_Elementar)
public:
    // The root made in SetUp keeps these defaults, komnk_Other and no database; the nodes below it
    // get both values from Add.
    TKOMNodeKind Kind = komnk_Other;
    TPJO_Database* Database = nullptr;   // not owned
    TKOwned<TPJO_PrjDefObj> Definition;

    TKOMNodeKind GetKOMNodeKind() const override { return Kind; }
    // An object query is the leaf of the test tree; a node of another kind reports children.
    bool NodeHasChildren() const override { return Kind != komnk_ObjectQuery; }
    void TreeViewUI_AddChildsOnExpand() override {}
    TPJO_PrjDefObj* GetObjectPrjDef() const override { return Definition.get(); }
    TPJO_Database* GetPPJO_Database() const override { return Database; }

    // Creates a node, fills it and hands its ownership to Parent. The returned pointer is only
    // borrowed and ends with the tree. Kind and Database are set before the insertion, so that
    // whatever is asked of the node while it is being inserted already gets the final answers.
    static TQueryNode* Add(TKOM_Elementar& Parent, TKOMNodeKind Kind, TPJO_Database* Database)
    {
        TKOwned<TQueryNode> node = TK_Kolvex::CreateChild<TQueryNode>(&Parent);
        node->Kind = Kind;
        node->Database = Database;
        return static_cast<TQueryNode*>(Parent.InsertChildNode(std::move(node)));
    }

protected:
    TQueryNode() = default;
    void FreeRuntimeFields() override
    {
        // Frees the definition together with the query it holds, so the fixture's Query pointer
        // must not be used once the node is gone.
        Definition.reset();
        TKOM_Elementar::FreeRuntimeFields();
    }
};

// Project PRJ001 with three boreholes of TESTBOR (visible name LONGNAME):
//   1 "B1" layers "sand", "clay"     2 "B2" read-only, layer "sand"     3 "B3" layer "silty sand"
class ClassAndCalcQueryTest : public DatabaseProjectFixture {
protected:
    void RegisterClasses() override
    {
        DatabaseProjectFixture::RegisterClasses();
        RegisterKolvexObjectClasses();
        // The groups of the jobs are made through the registry.
        if (!GetKolvexClass(KQQueryClassID))
            RegisterModelClass<TKClass_KQQuery>(KQQueryClassID);
    }
    void SetUp() override
    {
        // The database's definitions are the configuration's model class, as at the program's start.
        InstallObjectTypeServices();
        DatabaseProjectFixture::SetUp();
        // A return here leaves only SetUp; GoogleTest still calls TearDown, which therefore has to
        // cope with a null Form, FUi and FRoot.
        if (IsSkipped() || HasFatalFailure())
            return;
        Db().PRJMAN_Prepare();
        Db().PRJMAN_HandleProjectParams(2, *Project().ProjectParams());
        TKOwned<TKClass_ObjectTypeDefinitions> definitions = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
        BuildTestObjectType(*definitions);
        // The field has to be in the definition before the type is registered and its tables are
        // checked, because AddLayer writes to a TEXT column of LOC_LAYERS.
        definitions->GetTableStructures()->TableStructureByDescriptor(u"LAYERS"_s)->FieldDefs()->AddField(
            u"TEXT"_s, u"C"_s, 80, 0, 4, 0, u"Text"_s);
        ASSERT_EQ(Db().LOCTYPE_Register(u"TESTBOR"_s, definitions.get(), false), 1);
        Db().TABLES_CheckObjectTypeLOCTables(u"TESTBOR"_s);
        AddObject(u"PRJ001"_s, 1, u"TESTBOR"_s, u"PRJ0010001"_s, u"B1"_s);
        // The trailing 1 makes B2 the read-only object. Its layer matches the search text too, so
        // only the write protection can keep it unchanged.
        AddObject(u"PRJ001"_s, 2, u"TESTBOR"_s, u"PRJ0010002"_s, u"B2"_s, 1);
        AddObject(u"PRJ001"_s, 3, u"TESTBOR"_s, u"PRJ0010003"_s, u"B3"_s);
        AddLayer(1, 1, u"sand"_s);
        AddLayer(1, 2, u"clay"_s);
        AddLayer(2, 1, u"sand"_s);
        AddLayer(3, 1, u"silty sand"_s);
        InstallProjectsServices();
        FApplication = TK_Kolvex::CreateRoot<TKClass_KolvexApplication>();
        SetKolvexApplicationRoot(FApplication.get());
        GetDatabases()->AddAnDB(ADO_DataBase, Db().DatabaseName(), QString(), false);

        FUi = std::make_unique<TUiHarness>();
        FUi->Start();
        FView = std::make_unique<TKolvexTreeView>();
        FHandler.SetTreeView(FView.get());
        ConnectKOMTreeView(*FView);
        FRoot = TK_Kolvex::CreateRoot<TQueryNode>();
        FRoot->SetTreeViewUI_Handler(&FHandler);
        FRoot->TreeViewUI_AddRootClassNode();
        // Builds the path root, database, objects, object query. Each level is inserted into a
        // parent that already belongs to the tree.
        TQueryNode* database = TQueryNode::Add(*FRoot, komnk_Database, &Db());
        TQueryNode* objects = TQueryNode::Add(*database, komnk_Objects, &Db());
        QueryNode = TQueryNode::Add(*objects, komnk_ObjectQuery, &Db());
        QueryNode->Definition.reset(new TPJO_PrjDefObj());
        QueryNode->Definition->Obj_Name = u"All boreholes"_s;
        // The "All objects" query, not run yet: the command runs it.
        TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
        query->InitLocTypeQuery(QString(), Db().OneTableSetPrefix());
        // The plain pointer has to be taken before the move on the next line, which leaves the
        // local owner empty.
        Query = query.get();
        QueryNode->Definition->Obj_TKData = std::move(query);
    }
    // Takes things down roughly in reverse order of SetUp. The form goes first, while the node it
    // was started on and the UI harness still exist; the nodes go before the view they are shown
    // in. The global application root is cleared before the application object is freed, so it
    // never points to a dead object.
    void TearDown() override
    {
        if (Form)
            Form->Free();
        Form = nullptr;
        FRoot.reset();
        FView.reset();
        if (FUi)
            FUi->Stop();
        FUi.reset();
        SetKolvexApplicationRoot(nullptr);
        FApplication.reset();
        RemoveProjectsServices();
        DatabaseProjectFixture::TearDown();
        UninstallObjectTypeServices();
    }

    // The record number also serves as the depth, since %3 stands twice in the statement:
    // AddLayer(1, 2, "clay") inserts the values 'PRJ001', 1, 2, 2, 'clay'.
    void AddLayer(int loc, int rec, const QString& text)
    {
        Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID, DEPTH, TEXT) VALUES ('PRJ001', %2, %3, %3, '%4')"_s
                .arg(T(u"LOC_LAYERS"_s))
                .arg(loc)
                .arg(rec)
                .arg(text));
    }
    // Reads the layers back from the database itself, not from the form, as "LOCID|RECID|TEXT",
    // for example "1|2|clay". The sort order makes the list comparable as a whole. A failed
    // statement is reported and gives an empty list.
    QStringList LayerTexts()
    {
        QStringList rows;
        QSqlQuery query(Db().ADOConnection()->Database());
        EXPECT_TRUE(query.exec(u"SELECT LOCID, RECID, TEXT FROM %1 ORDER BY LOCID, RECID"_s.arg(T(u"LOC_LAYERS"_s))));
        while (query.next())
            rows.append(u"%1|%2|%3"_s.arg(query.value(0).toString(), query.value(1).toString(),
                                          query.value(2).toString()));
        return rows;
    }
    // The command the program registers for its identifier, made from that registration and
    // given the node, as the object manager starts it.
    TMethClassAndCalc* StartFromNode()
    {
        TKolvexMethodHandler& handler = FUi->Main()->MethodHandler();
        RegisterLayersEditorMethods(handler);
        const TKolvexMethodRegistration* registration = handler.Registration(CWT_CalcSyn);
        if (!registration)
            return nullptr;
        // The form is kept in the member before the node is offered to it, so TearDown also frees
        // a form that refuses the node. The caller gets null in that case, as it does for a
        // missing registration or a form of another class.
        Form = qobject_cast<TMethClassAndCalc*>(
            TKolvexMethodForm::CreateMethodForm(registration->MethodClass, nullptr, nullptr));
        if (!Form || !Form->TreeViewChange(QueryNode))
            return nullptr;
        return Form;
    }
    void Choose(quint8 Code)
    {
        // The position of the code in AVMethods is used as the row in LBMeth, so the two must run
        // in parallel. Needs a form from StartFromNode.
        const qsizetype row = Form->AVMethods.indexOf(char(Code));
        ASSERT_GE(row, 0) << int(Code);
        Form->LBMeth->setCurrentRow(int(row));
    }
    // Picks the entry by its bracketed name at the end, such as "[LAYERS]", so the visible text
    // before it does not matter. A failed assertion leaves only this helper, not the test.
    static void ChooseEndingWith(QComboBox* Box, const QString& Tail)
    {
        const int index = Box->findText(Tail, Qt::MatchEndsWith);
        ASSERT_GE(index, 0) << Tail.toStdString();
        Box->setCurrentIndex(index);
    }

    TQueryNode* QueryNode = nullptr;
    TKClass_KQQuery* Query = nullptr;   // owned by the node's definition
    TMethClassAndCalc* Form = nullptr;
    std::unique_ptr<TUiHarness> FUi;

private:
    TKOwned<TKClass_KolvexApplication> FApplication;
    std::unique_ptr<TKolvexTreeView> FView;
    TKE_ComCtrlTreeViewHandler FHandler;
    // Declared last and so destroyed first, before the handler and the view that the nodes refer
    // to.
    TKOwned<TQueryNode> FRoot;
};

TEST_P(ClassAndCalcQueryTest, SearchAndReplaceInLayerDataChangesTheHitsAndShowsTheProtocol)
{
    ASSERT_NE(StartFromNode(), nullptr);
    Choose(1);
    ChooseEndingWith(Form->CBTabs, u"[LAYERS]"_s);
    ChooseEndingWith(Form->CBFields, u"[TEXT]"_s);
    Form->EDSearch->setText(u"sand"_s);
    Form->EdReplace->setText(u"gravel"_s);
    QStringList lines;
    QString title;
    TModalDialogDriver driver;
    // The handler must be in place before Execute is pressed, because the modal protocol dialog
    // holds up that call until it is closed. It copies the text and title out first, then clicks
    // the button that ends the dialog.
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
        if (auto* memo = dialog->findChild<QPlainTextEdit*>())
            lines = memo->toPlainText().split(u'\n');
        title = record.Title;
        TModalDialogDriver::ClickButton(dialog, GetResMessage(1659));
    });
    // Shows that the query has not run beforehand, so the same check after Execute proves that the
    // command ran it.
    EXPECT_FALSE(Query->IsExecuted());
    Form->ButtonExecuteClick();

    // The node ran its query; the writable hits changed, the read-only one kept its text.
    EXPECT_TRUE(Query->IsExecuted());
    EXPECT_EQ(Query->ObjectCount(), 3);
    // The replacement works inside a text: "silty sand" becomes "silty gravel". "clay" has no
    // match, and B2 keeps its "sand".
    EXPECT_EQ(LayerTexts(), (QStringList{u"1|1|gravel"_s, u"1|2|clay"_s, u"2|1|sand"_s, u"3|1|silty gravel"_s}));
    EXPECT_EQ(title, u"Search and replace"_s);
    ASSERT_GE(lines.size(), 6) << lines.join(u'\n').toStdString();
    // The two changes are layer 1 of B1 and layer 1 of B3. The match in B2 is not counted here;
    // that object appears in the next line as write protected.
    EXPECT_EQ(lines[0], u"2 of 'sand' changes were made."_s);
    EXPECT_EQ(lines[1], u"1 object(s) are themselves write protected or in the data table / data field write protected !"_s);
    EXPECT_EQ(lines[2], QString(60, u'_'));
    // The number is not a running one, as B1 and B3 both show 0001; it agrees with the one changed
    // layer in each.
    EXPECT_EQ(lines[4], u"(0001)  B1"_s);
    EXPECT_EQ(lines[5], u"(0001)  B3"_s);
}

// A TEST_P body runs only through such an instantiation; this one runs it once, on SQLite.
INSTANTIATE_TEST_SUITE_P(Backends, ClassAndCalcQueryTest, ::testing::Values(KDOTestBackend::SQLite),
                         KDOTestBackendName);

} // namespace
} // namespace Meth_ClassAndCalc_Query_test
