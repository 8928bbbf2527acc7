// The customer project commands in a customer project database on the main window: a new
// project from the database node with its checks and numbers, the object list of a project
// built by dragging nodes and saved in one transaction, and the project deleted with its link
// rows.

#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_KQResult.h"
#include "db/project/TK_ProjectParams.h"
#include "exchange/commands/TMethProjectBuildMIRT.h"
#include "exchange/commands/TMethProjectCreateMIRT.h"
#include "exchange/commands/TMethProjectDeleteMIRT.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "projects/TK_DatabaseProject.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/config/ObjectTypes_fixture.h"
#include "tests/exchange/commands/ExchangeCommands_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMethods.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/files/KolvexSystemInfo.h"

#include <QtCore/QMimeData>
#include <QtCore/QPointer>
#include <QtGui/QDragMoveEvent>
#include <QtGui/QDropEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace CustomerProjects_test {
namespace {

// The argument is the highest number in use, or 0 for an empty table. The result is one more than
// that but never below 10000: 12 gives 10000, 9999 gives 10000 by either rule, and 10005 gives
// 10006.
TEST(CustomerProjectNumbers, NewProjectsAreNumberedFrom10000On)
{
    EXPECT_EQ(TMethProjectCreateMIRT::NextProjectNumber(0), 10000);
    EXPECT_EQ(TMethProjectCreateMIRT::NextProjectNumber(12), 10000);
    EXPECT_EQ(TMethProjectCreateMIRT::NextProjectNumber(9999), 10000);
    EXPECT_EQ(TMethProjectCreateMIRT::NextProjectNumber(10005), 10006);
}

// NodeDB and OtherDB are customer project databases (their project list is the customer's
// project table); in NodeDB the user owns the system queries, in OtherDB not. NodeDB holds the
// boreholes B1 (AUF_ID 501), B2 (502), B3 (503) and B4 (none) of the object type MIRTBOR in
// P00001, the customer projects 10001 "Source" with B1 and B3 and 10002 "Target" with B2, two
// institutions and two profile parameters. OtherDB holds B9 (AUF_ID 509) and no projects.
class CustomerProjectsTest : public ExchangeCommandsTest {
protected:
    QString DatabaseLines(const QString& Name) const override
    {
        QString lines = u"ProjectListDataSource=KOLVEX_MIRT_PRJ\r\nObjOwner=WORKSTATIONLOGIN\r\n"_s;
        // The owner of the system queries is the user running the test, in upper case. Without
        // this line in OtherDB the same user counts as another user there, which is what disables
        // the profile parameters in the create dialog.
        if (Name == u"NodeDB"_s)
            lines += u"SysQueryOwner="_s + GetWindowsUserNameUpper() + u"\r\n"_s;
        return lines;
    }
    void SetUp() override
    {
        ExchangeCommandsTest::SetUp();
        if (HasFatalFailure())
            return;
        AddBoreholeType();
        // The tables and the boreholes must exist before the statements below, which insert into
        // these tables and look the boreholes up by name.
        Prepare(u"NodeDB"_s, {{u"B1"_s, u"501"_s}, {u"B2"_s, u"502"_s}, {u"B3"_s, u"503"_s}, {u"B4"_s, u""_s}});
        Prepare(u"OtherDB"_s, {{u"B9"_s, u"509"_s}});
        // 10004 is the highest number in NodeDB, so the project created by a test must become
        // 10005. The gap at 10003 is not filled.
        Run(u"NodeDB"_s, u"INSERT INTO PROJEKTE (PNR, PBEZ, INHALT) VALUES (10001, 'Source', ''), "
                         "(10002, 'Target', ''), (10004, 'Unnumbered', '')"_s);
        // These are the rows the commands write and delete. B4 has no AUF_ID and so cannot be
        // linked, which leaves project 10004 without a row here.
        Run(u"NodeDB"_s, u"INSERT INTO PROJ_AUF VALUES (10001, 501), (10001, 503), (10002, 502)"_s);
        // The listing is a separate table, so it has to be kept in step with the link rows by
        // hand. Changes a command makes to PROJ_AUF do not appear in it: "Source" goes on listing
        // B1 and B3 whatever is applied to another project.
        ListInProject(u"NodeDB"_s, 10001, u"B1"_s);
        ListInProject(u"NodeDB"_s, 10001, u"B3"_s);
        ListInProject(u"NodeDB"_s, 10002, u"B2"_s);
        ListInProject(u"NodeDB"_s, 10004, u"B4"_s);
        Run(u"OtherDB"_s, u"INSERT INTO PROJEKTE (PNR, PBEZ, INHALT) VALUES (10001, 'Far', '')"_s);
        Run(u"OtherDB"_s, u"INSERT INTO PROJ_AUF VALUES (10001, 509)"_s);
        ListInProject(u"OtherDB"_s, 10001, u"B9"_s);
        Run(u"NodeDB"_s, u"INSERT INTO INSTITUTIONEN VALUES ('LUA', 'Landesamt'), ('UNI', 'Universitaet')"_s);
        Run(u"NodeDB"_s, u"INSERT INTO KOLVEX_PROFILPARAM_SHORT VALUES (7, 'Kies'), (8, 'Sand')"_s);
    }
    static void AddBoreholeType()
    {
        TKClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitions();
        ASSERT_NE(definitions, nullptr);
        // The type may still be registered from an earlier test of the same process. Adding it
        // again would define table and type twice.
        if (definitions->FindObjectType(u"MIRTBOR"_s))
            return;
        TKClass_TableStructure* head =
            AddTable(*definitions, u"MB_HEAD"_s, 1, 1u << TKClass_TableDescription::OptMainTab, QString());
        TKClass_FieldDefs* fields = head->FieldDefs();
        // AUF_ID is a character field although it holds numbers, so that a borehole without a
        // number can have an empty one. ListInProject has to convert it for that reason.
        for (const auto& [name, length] : {std::pair{"SHORTNAME", 15}, std::pair{"LONGNAME", 80}, std::pair{"AUF_ID", 10}})
            fields->AddField(QString::fromLatin1(name), u"C"_s, quint8(length), 0, quint16(fields->Count() + 1), 0,
                             QString::fromLatin1(name));
        AddType(*definitions, u"MIRTBOR"_s, {u"MB_HEAD"_s}, 1u << TKClass_ObjectType::OptCanCreate);
        definitions->CheckObjectTypeStructures();
    }
    // Builds one database in three steps: the boreholes in project P00001, the project and link
    // tables with the columns the commands themselves define, and the plain tables and the view
    // that stand for the customer's own.
    void Prepare(const QString& Name, const QList<std::pair<QString, QString>>& Boreholes)
    {
        TPJO_Database* database = OpenDatabase(Name);
        ASSERT_NE(database, nullptr);
        database->LOCTYPE_Register(u"MIRTBOR"_s, nullptr, false);
        TKOwned<TKClass_ProjectParams> params = CreateProject(*database, u"P00001"_s, u"Boreholes"_s);
        TKClass_DatabaseProject* project = LoadProject(*params);
        ASSERT_NE(project, nullptr);
        for (const auto& [name, number] : Boreholes) {
            // The new object has no data yet. Its returned number is needed to set the fields,
            // which are passed as pairs such as "AUF_ID=501"; for B4 the value behind the equals
            // sign is empty.
            const qint16 locID = project->OBJECT_AddNew(u"MIRTBOR"_s);
            TStringList replaces;
            replaces.Add(u"LONGNAME="_s + name);
            replaces.Add(u"SHORTNAME="_s + name);
            replaces.Add(u"AUF_ID="_s + number);
            project->OBJECT_ReplaceObjectGeneralData(locID, replaces);
        }
        // The loaded project is not used after this point. The boreholes themselves stay in the
        // database, where ListInProject reads them later.
        GetDatabases()->RemoveProject(*params);
        TKOwned<TKClass_Table> projects = TK_Kolvex::CreateRoot<TKClass_Table>();
        // The columns come from the create command itself, and those of PROJ_AUF below from the
        // build command. The test tables thus follow a change to either definition without being
        // edited here.
        TMethProjectCreateMIRT::ProjectFields(*projects->GetFieldDefs());
        database->CheckTableInDB(u"PROJEKTE"_s, tddl_CheckOrCreate, *projects->GetFieldDefs(), {});
        TKOwned<TKClass_Table> links = TMethProjectBuildMIRT::CreateProjectObjectsTable();
        database->CheckTableInDB(u"PROJ_AUF"_s, tddl_CheckOrCreate, *links->GetFieldDefs(), {});
        database->ExecuteSQL(u"CREATE TABLE INSTITUTIONEN (INST VARCHAR(4), TEXT VARCHAR(80))"_s);
        database->ExecuteSQL(u"CREATE TABLE KOLVEX_PROFILPARAM_SHORT (PARAM_ID INTEGER, PARAM_TEXT VARCHAR(80))"_s);
        // The tree reads its projects through this view, the one named in DatabaseLines. As it
        // selects directly from PROJEKTE, an inserted or deleted row shows at the next read. POPT
        // is 0 for each row, which the create test finds again in the option of the new node.
        database->ExecuteSQL(u"CREATE VIEW KOLVEX_MIRT_PRJ AS SELECT PNR, PBEZ, INHALT AS INFO, 0 AS POPT, "
                             "'ALLUSERS' AS DB_USER FROM PROJEKTE"_s);
        // The customer's view of the project objects, as a table the tests fill.
        database->ExecuteSQL(u"CREATE TABLE KOLVEX_MIRT_PRJLOC (PRJ_ID VARCHAR(6), LOCID INTEGER, PNR INTEGER, "
                             "LONGNAME VARCHAR(80), AUF_ID_NR INTEGER)"_s);
        // The database is closed once it is filled. The tests open it again through its node in
        // the tree.
        database->KDO_CloseDataBase();
    }
    void Run(const QString& Name, const QString& Statement) { Rows(Name, Statement); }
    // The borehole of the name listed in the customer project with its number.
    void ListInProject(const QString& Name, qint32 Number, const QString& Borehole)
    {
        // The first value becomes the project number, and the second picks the borehole by its
        // name. NULLIF turns an empty AUF_ID into NULL before the cast, so B4 is listed without a
        // number; casting the empty text itself would store 0. A name that does not exist inserts
        // nothing.
        Rows(Name,
             u"INSERT INTO KOLVEX_MIRT_PRJLOC SELECT PRJ_ID, LOCID, ?, LONGNAME, CAST(NULLIF(AUF_ID, '') AS INTEGER) "
             "FROM "_s + Table(Name, u"LOC_MB_HEAD"_s) + u" WHERE LONGNAME = ?"_s,
             {Number, Borehole});
    }
    TKOM_Elementar* ProjectQueryNode(const QString& Database, const QString& Caption)
    {
        TKOMDB_Database* node = OpenDatabaseNode(Database);
        // The result is null if the database did not open or no child has the caption. Callers
        // must check it before they use the node.
        return node ? ChildByCaption(*node, Caption) : nullptr;
    }
    QStringList Links(qint32 Number)
    {
        // The rows are sorted by number, so the expected lists do not depend on the order in which
        // the command inserted them.
        return Rows(u"NodeDB"_s, u"SELECT AUF_ID_NR FROM PROJ_AUF WHERE PROJ_PNR = ? ORDER BY AUF_ID_NR"_s, {Number});
    }
    // The object list window of the project node, started from its method list.
    TMethProjectBuildMIRT* StartBuild(const QString& Caption)
    {
        // Each step that fails gives null: the missing node, the command that does not start, or a
        // window of another class.
        TKOM_Elementar* node = ProjectQueryNode(u"NodeDB"_s, Caption);
        if (!node)
            return nullptr;
        Select(node);
        if (!StartFromList(MessageText(3483)))
            return nullptr;
        // The window is not modal, so it is looked up among the open method forms. It stays open
        // next to the tree, which lets the tests drag further nodes onto it. The pointer must not
        // be used after the window has closed.
        return qobject_cast<TMethProjectBuildMIRT*>(Methods().FindMethodForm(CWT_ProjectBuildMIRT));
    }
    // Selects the node and drops it onto the window's list as the tree drags it.
    bool Drag(TMethProjectBuildMIRT& Form, TKOM_Elementar& Node)
    {
        Select(&Node);
        TKolvexTreeNode* item = TKolvexTreeNode::FromHandle(Node.TreeNodeUI());
        if (!item)
            return false;
        // The drag data is made for this call and owned here. It has to outlive both events, since
        // they hold just a pointer to it.
        const std::unique_ptr<QMimeData> data(Window->DB_TreeView->NodeDragData(item));
        if (!data)
            return false;
        // The events go to the viewport because that is the part of an item view which receives
        // drags and drops.
        QWidget* viewport = Form.LocListView->viewport();
        const QPoint position = viewport->rect().center();
        QDragEnterEvent enter(position, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        // In a real drag a widget that refuses the entering gets no drop, so the helper stops here
        // as well. The result is then false, just as for a drop that is refused.
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(QPointF(position), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &drop);
        // Waiting events are processed before the return, so that a caller can compare the list
        // straight away.
        ProcessEvents();
        return drop.isAccepted();
    }
    static QStringList ListRows(const TMethProjectBuildMIRT& Form)
    {
        QStringList rows;
        // A row reads like "B2=502" and keeps its place in the list, so a comparison also checks
        // the order in which boreholes were added.
        for (qint32 i = 0; i < Form.ListCount(); ++i)
            rows.append(Form.ListHit(i)->VisName() + u'=' + Form.ListHit(i)->ExternalID);
        return rows;
    }
};

// Creating is offered at the database node, while the object list and deleting are offered at a
// project node. This works because the database counts as one with customer projects, which is
// asserted first.
TEST_F(CustomerProjectsTest, TheCustomerDatabaseListsItsProjectsAndOffersTheThreeCommands)
{
    TKOMDB_Database* node = OpenDatabaseNode(u"NodeDB"_s);
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(node->GetPPJO_Database()->MIRTProjectManager());
    Select(node);
    EXPECT_TRUE(MethodCaptions().contains(MessageText(2313)));
    TKOM_Elementar* target = ChildByCaption(*node, u"Target"_s);
    ASSERT_NE(target, nullptr);
    Select(target);
    EXPECT_TRUE(MethodCaptions().contains(MessageText(3483)));
    EXPECT_TRUE(MethodCaptions().contains(MessageText(2321)));
}

TEST_F(CustomerProjectsTest, CreateChecksStopAtTheFirstFailingFieldAndKeepTheDialogOpen)
{
    TKOMDB_Database* node = OpenDatabaseNode(u"NodeDB"_s);
    ASSERT_NE(node, nullptr);
    const QStringList before = Rows(u"NodeDB"_s, u"SELECT PNR FROM PROJEKTE ORDER BY PNR"_s);
    // The second case has a wrong date and an unknown institution, but expects the message for the
    // date alone. This shows the order of the checks: name, date, institution. In the first case
    // the name consists of blanks, which must count as empty.
    const struct {
        const char* Name;
        const char* Date;
        const char* Institution;
        QString Text;
        QString Caption;
        const char* Focus;
    } cases[] = {
        {"  ", "01/02/2026", "", u"Die Projektbezeichnung muss eingegeben werden!"_s, u"Fehler"_s, "EDF_Name"},
        {"P", "99/99/2026", "Nowhere", u"Die Datumsangabe ist fehlerhaft!"_s, u"Fehler"_s, "EDF_Datum"},
        {"P", "01/02/2026", "Nowhere", GetNotInListHint(false), MessageText(1635), "EDF_Institution"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Focus);
        Select(node);
        TModalDialogDriver driver(3000);
        // The form is needed again in the second action, while the message box is open on top of
        // it. A QPointer turns null by itself if the form is destroyed in the meantime.
        QPointer<TMethProjectCreateMIRT> form;
        QString focus;
        bool open = false;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
            form = qobject_cast<TMethProjectCreateMIRT*>(dialog);
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(record.Title, MessageText(2313));
            EXPECT_EQ(form->EDF_Verantw->text(), GetWindowsUserNameUpper());
            EXPECT_FALSE(form->EDF_Verantw->isEnabled());
            form->EDF_Name->setText(QString::fromLatin1(c.Name));
            form->EDF_Datum->setText(QString::fromLatin1(c.Date));
            form->EDF_Institution->setText(QString::fromLatin1(c.Institution));
            // The click is put off so that the first action has finished before OK opens the
            // message box, which the second action then handles.
            RunLater(form, [&] { QTest::mouseClick(form->ButtonOK, Qt::LeftButton); });
        });
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, MsgDlgButtonCaption(mbOK)));
            // Focus and visibility are read after the box has closed, because the form then has
            // its focus back on the field that failed. Cancel must follow, as the form stays open
            // after a failed check and StartFromList would not return.
            RunLater(form, [&] {
                if (QWidget* focused = form->focusWidget())
                    focus = focused->objectName();
                open = form->isVisible();
                QTest::mouseClick(form->ButtonCancel, Qt::LeftButton);
            });
        });
        ASSERT_TRUE(StartFromList(MessageText(2313)));
        // Two dialogs means the form and a single message. A second failing field would have added
        // another one.
        ASSERT_EQ(driver.Records().size(), 2);
        EXPECT_EQ(FlatText(driver.Records().at(1).Text), FlatText(c.Text));
        EXPECT_EQ(driver.Records().at(1).Title, c.Caption);
        EXPECT_EQ(focus, QString::fromLatin1(c.Focus));
        EXPECT_TRUE(open);
        EXPECT_EQ(Rows(u"NodeDB"_s, u"SELECT PNR FROM PROJEKTE ORDER BY PNR"_s), before);
    }
}

// Follows one filled-in dialog into the table and the tree. Texts chosen from the lists are stored
// as their keys: "Landesamt" becomes LUA, "Sand" becomes 8 and "Kies" becomes 7.
TEST_F(CustomerProjectsTest, CreateStoresTheRowUnderTheNextNumberAndSelectsItsNewNode)
{
    TKOMDB_Database* node = OpenDatabaseNode(u"NodeDB"_s);
    ASSERT_NE(node, nullptr);
    Select(node);
    TModalDialogDriver driver(3000);
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TMethProjectCreateMIRT*>(dialog);
        ASSERT_NE(form, nullptr);
        // The owner of the system queries chooses profile parameters.
        EXPECT_TRUE(form->CB_Param[0]->isEnabled());
        // Two profile parameters exist, so the third entry is an additional one. The second box is
        // left as it is, and its column IPPAR_PARAM2 is stored empty.
        EXPECT_EQ(form->CB_Param[0]->count(), 3);
        // The blanks at the end of name and author are there to be removed; the row below holds
        // "New site" and "Ann" without them.
        form->EDF_Name->setText(u"New site  "_s);
        form->EDF_Autor->setText(u"Ann  "_s);
        form->EDF_Inhalt->setPlainText(u"Drilling campaign"_s);
        form->EDF_Institution->setText(u"Landesamt"_s);
        form->EDF_Datum->setText(u"03/03/2026"_s);
        form->CB_Param[0]->setCurrentText(u"Sand"_s);
        form->CB_Param[2]->setCurrentText(u"Kies"_s);
        // The click needs no delay here, because valid input opens no further dialog.
        QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
    });
    ASSERT_TRUE(StartFromList(MessageText(2313)));
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_EQ(Rows(u"NodeDB"_s, u"SELECT PNR, PBEZ, FB_FIS, VERANTW, INHALT, AUTOR, INST_IP, IPPAR_PARAM1, "
                                "IPPAR_PARAM2, IPPAR_PARAM3 FROM PROJEKTE WHERE PNR = 10005"_s),
              QStringList{u"10005|New site|GE|"_s + GetWindowsUserNameUpper() + u"|Drilling campaign|Ann|LUA|8||7"_s});
    // The stored form of the date is left open; the column just has to be filled.
    EXPECT_FALSE(Rows(u"NodeDB"_s, u"SELECT ERFDAT_IP FROM PROJEKTE WHERE PNR = 10005"_s).value(0).isEmpty());
    // The new node is found by its caption without reopening the database. It carries the project
    // number as text and is the selected one.
    TKOM_Elementar* added = ChildByCaption(*node, u"New site"_s);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetObjectPrjDef()->Obj_Desc, u"10005"_s);
    EXPECT_EQ(added->GetObjectPrjDef()->Obj_Opt, 0);
    EXPECT_TRUE(added->TreeViewUI_NodeIsSelected());
    // The dictionaries live only while the dialog runs.
    EXPECT_EQ(SystemDictionaryRegistration()->GetDictionaryByDescriptor(TMethProjectCreateMIRT::InstitutionDictionary()),
              nullptr);
}

TEST_F(CustomerProjectsTest, AnotherUserCreatesTheFirstProjectWithoutProfileParameters)
{
    // With the table empty, numbering starts at 10000. Had "Far" with its number 10001 stayed, the
    // new project would have become 10002.
    Run(u"OtherDB"_s, u"DELETE FROM PROJEKTE"_s);
    TKOMDB_Database* node = OpenDatabaseNode(u"OtherDB"_s);
    ASSERT_NE(node, nullptr);
    Select(node);
    TModalDialogDriver driver(3000);
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TMethProjectCreateMIRT*>(dialog);
        ASSERT_NE(form, nullptr);
        // For a user who does not own the system queries the boxes are disabled and hold nothing,
        // not even the additional entry seen by the owner.
        for (QComboBox* box : form->CB_Param) {
            EXPECT_FALSE(box->isEnabled());
            EXPECT_EQ(box->count(), 0);
        }
        form->EDF_Name->setText(u"First"_s);
        // An empty date is accepted and stored as empty, unlike the impossible date that the check
        // refuses.
        form->EDF_Datum->clear();
        QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
    });
    ASSERT_TRUE(StartFromList(MessageText(2313)));
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_EQ(Rows(u"OtherDB"_s, u"SELECT PNR, PBEZ, IPPAR_PARAM1, ERFDAT_IP FROM PROJEKTE"_s),
              QStringList{u"10000|First||"_s});
}

// The list goes from one borehole to three and then to none. Its two rules are that a borehole
// joins once and needs a number, and a drop from another database is refused as a whole.
TEST_F(CustomerProjectsTest, TheObjectListTakesDroppedBoreholesWithNumbersOnceAndOnlyFromItsDatabase)
{
    TMethProjectBuildMIRT* form = StartBuild(u"Target"_s);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), MessageText(3483) + u" : Target"_s);
    EXPECT_EQ(ListRows(*form), QStringList{u"B2=502"_s});
    // A project query: its boreholes join the list; dropped again, nothing changes.
    TKOM_Elementar* source = ProjectQueryNode(u"NodeDB"_s, u"Source"_s);
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(Drag(*form, *source));
    // Dropped boreholes are put behind those already listed, in the order of the query: B2 was
    // there, B1 and B3 follow.
    EXPECT_EQ(ListRows(*form), (QStringList{u"B2=502"_s, u"B1=501"_s, u"B3=503"_s}));
    EXPECT_EQ(form->LocListView->topLevelItemCount(), 3);
    ASSERT_TRUE(Drag(*form, *ProjectQueryNode(u"NodeDB"_s, u"Source"_s)));
    EXPECT_EQ(form->ListCount(), 3);
    // A project whose borehole has no number adds nothing.
    TKOM_Elementar* unnumbered = ProjectQueryNode(u"NodeDB"_s, u"Unnumbered"_s);
    ASSERT_NE(unnumbered, nullptr);
    // The drop itself is accepted, as the node belongs to the right database. B4 is left out
    // afterwards because it has no AUF_ID, so acceptance does not mean that something was added.
    ASSERT_TRUE(Drag(*form, *unnumbered));
    EXPECT_EQ(form->ListCount(), 3);
    // A node of another database is refused.
    TKOM_Elementar* far = ProjectQueryNode(u"OtherDB"_s, u"Far"_s);
    ASSERT_NE(far, nullptr);
    EXPECT_FALSE(Drag(*form, *far));
    EXPECT_EQ(form->ListCount(), 3);
    // Applied: the link rows of the project are the list.
    QTest::mouseClick(form->ButtonApply, Qt::LeftButton);
    ProcessEvents();
    // B1 and B3 now belong to both projects. Project 10001 keeps its own rows, so the command
    // replaces the rows of its project and touches no others.
    EXPECT_EQ(Links(10002), (QStringList{u"501"_s, u"502"_s, u"503"_s}));
    EXPECT_EQ(Links(10001), (QStringList{u"501"_s, u"503"_s}));
    // OK with an emptied list removes every row of the project and closes the window.
    form->LocListView->selectAll();
    QTest::mouseClick(form->SB_Delete, Qt::LeftButton);
    EXPECT_EQ(form->ListCount(), 0);
    // An empty list is a valid state to save. OK also closes the window, so the form pointer is
    // not used after this click, and the window is looked up anew instead.
    QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
    ProcessEvents();
    EXPECT_TRUE(Links(10002).isEmpty());
    EXPECT_EQ(Links(10001), (QStringList{u"501"_s, u"503"_s}));
    EXPECT_EQ(Methods().FindMethodForm(CWT_ProjectBuildMIRT), nullptr);
    EXPECT_TRUE(Exceptions.isEmpty()) << Exceptions.join(u'\n').toStdString();
}

// The list holds 502, 501 and 503 when it is applied, and the insert of 503 is refused. Since 502
// alone is left afterwards, neither the removal of the old rows nor the insert of 501 may survive
// the failure; both must be undone with it.
TEST_F(CustomerProjectsTest, AFailingInsertKeepsTheLinkRowsStoredBefore)
{
    TMethProjectBuildMIRT* form = StartBuild(u"Target"_s);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(Drag(*form, *ProjectQueryNode(u"NodeDB"_s, u"Source"_s)));
    ASSERT_EQ(form->ListCount(), 3);
    // The trigger is created after the list is complete and strikes at one number, so the failure
    // comes from the database while the rows are being written.
    Run(u"NodeDB"_s, u"CREATE TRIGGER refuse503 BEFORE INSERT ON PROJ_AUF WHEN NEW.AUF_ID_NR = 503 "
                     "BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    QTest::mouseClick(form->ButtonApply, Qt::LeftButton);
    ProcessEvents();
    ASSERT_EQ(Exceptions.size(), 1);
    Exceptions.clear();
    EXPECT_EQ(Links(10002), QStringList{u"502"_s});
    // The window is still open after the failure. Cancel closes it without another attempt to
    // save, so the stored rows stay as they were.
    QTest::mouseClick(form->ButtonCancel, Qt::LeftButton);
    ProcessEvents();
    EXPECT_EQ(Methods().FindMethodForm(CWT_ProjectBuildMIRT), nullptr);
    EXPECT_EQ(Links(10002), QStringList{u"502"_s});
}

TEST_F(CustomerProjectsTest, DeleteRemovesTheLinkRowsAndTheProjectTogetherAndItsNode)
{
    // A project row that cannot be deleted keeps its link rows too.
    Run(u"NodeDB"_s, u"CREATE TRIGGER keep10001 BEFORE DELETE ON PROJEKTE WHEN OLD.PNR = 10001 "
                     "BEGIN SELECT RAISE(ABORT, 'kept'); END"_s);
    // The first round runs with the trigger in place and must change nothing; the second drops it
    // and repeats the same steps. Running them in this order lets the second round start from the
    // untouched data.
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused);
        if (!refused)
            Run(u"NodeDB"_s, u"DROP TRIGGER keep10001"_s);
        TKOM_Elementar* source = ProjectQueryNode(u"NodeDB"_s, u"Source"_s);
        ASSERT_NE(source, nullptr);
        Select(source);
        TModalDialogDriver driver(3000);
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
            auto* form = qobject_cast<TMethProjectDeleteMIRT*>(dialog);
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(record.Title, MessageText(2321));
            EXPECT_EQ(form->LBProject->text(), u"Source"_s);
            // Cancel is the default button, so pressing Enter does not delete the project.
            EXPECT_TRUE(form->ButtonCancel->isDefault());
            QTest::mouseClick(form->ButtonDelete, Qt::LeftButton);
            // After a refused deletion the dialog stays open and has to be cancelled. After a
            // successful one it closes by itself, so the form is not touched again.
            if (refused)
                RunLater(form, [form] { QTest::mouseClick(form->ButtonCancel, Qt::LeftButton); });
        });
        ASSERT_TRUE(StartFromList(MessageText(2321)));
        if (refused) {
            ASSERT_EQ(Exceptions.size(), 1);
            Exceptions.clear();
            // The link rows are still there although it was the project row that could not be
            // deleted. Both deletions must therefore succeed or fail together.
            EXPECT_EQ(Links(10001), (QStringList{u"501"_s, u"503"_s}));
            EXPECT_NE(ChildByCaption(*OpenDatabaseNode(u"NodeDB"_s), u"Source"_s), nullptr);
            continue;
        }
        EXPECT_TRUE(Links(10001).isEmpty());
        EXPECT_TRUE(Rows(u"NodeDB"_s, u"SELECT PNR FROM PROJEKTE WHERE PNR = 10001"_s).isEmpty());
        // The rows of the other project are untouched, so the deletion is limited to the project's
        // own number.
        EXPECT_EQ(Links(10002), QStringList{u"502"_s});
        TKOMDB_Database* node = OpenDatabaseNode(u"NodeDB"_s);
        EXPECT_EQ(ChildByCaption(*node, u"Source"_s), nullptr);
        // The node that was selected no longer exists, and the selection has moved up to the
        // database node.
        EXPECT_TRUE(node->TreeViewUI_NodeIsSelected());
    }
}

} // namespace
} // namespace CustomerProjects_test
