// Creating and editing a project with the extended project-manager fields on the main window:
// the checks of OK in their order with their messages and focus, what the project manager row
// holds afterwards, the new project's node, and the edit carried into the borehole logs.

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexStringList.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_ProjectParams.h"
#include "exchange/commands/TMethProjectCreateQUARNE.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "projects/TK_DatabaseProject.h"
#include "tests/exchange/commands/ExchangeCommands_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <gtest/gtest.h>

#include <functional>

namespace TMethProjectCreateQUARNE_test {
namespace {

QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

const QString kDB = QStringLiteral("NodeDB");

// Checks the lines that the edit later carries into the borehole logs, without a window or a
// database.
TEST(ProjectGeneralDataLines, NameAndAuthorThenTheFurtherParametersThatExist)
{
    const struct {
        // The further parameters have no names; their position decides the key: 0 is REPORTNO, 1
        // PROJTITLE, 2 CLIENT and 3 GEOGRZONE. An entry that is present but empty still gives a
        // line, PROJTITLE= in the second case, while a missing entry gives none.
        QStringList Further;
        QStringList Lines;
    } cases[] = {
        {{Q("R1"), Q("Title"), Q("Client"), Q("N")},
         {Q("PROJNAME=Alpha"), Q("AUTHOR=Al"), Q("REPORTNO=R1"), Q("PROJTITLE=Title"), Q("CLIENT=Client"),
          Q("GEOGRZONE=N")}},
        {{Q("R1"), Q("")}, {Q("PROJNAME=Alpha"), Q("AUTHOR=Al"), Q("REPORTNO=R1"), Q("PROJTITLE=")}},
        {{}, {Q("PROJNAME=Alpha"), Q("AUTHOR=Al")}},
    };
    for (const auto& c : cases) {
        // New parameters for each case, so no further lines are left over from the one before.
        TKOwned<TKClass_ProjectParams> params = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
        params->SetPrjName(Q("Alpha"));
        params->SetPrjAuthor(Q("Al"));
        for (const QString& line : c.Further)
            params->EnhancedProjectParams()->AddString(line);
        TStringList lines;
        TMethProjectCreateQUARNE::ProjectGeneralDataLines(*params, lines);
        QStringList got;
        // Copied into a QStringList so that one comparison covers the number, the order and the
        // text of the lines.
        for (qsizetype i = 0; i < lines.Count(); ++i)
            got.append(lines.Strings(i));
        EXPECT_EQ(got, c.Lines);
    }
}

// QuarneDatabase builds NodeDB with the extended fields and the project Alpha, and reopens it
// through the tree; Fill enters values in the form, and ManagerRows shows what the table holds
// afterwards. The dialogs are answered by actions queued before the command starts, and a click
// that may open another dialog goes through RunLater.
class ProjectCreateQUARNETest : public ExchangeCommandsTest {
protected:
    void SetUp() override
    {
        ExchangeCommandsTest::SetUp();
        // A fatal failure in the base SetUp returns from that method alone, so it has to be asked
        // for here before going on.
        if (HasFatalFailure())
            return;
        InstallPositionDictionary();
    }
    // NodeDB with the extended project manager and the project P00001 "Alpha" (author "Al",
    // further parameters as given), opened through the tree.
    TKOMDB_Database* QuarneDatabase(const QStringList& Further = {})
    {
        TPJO_Database* database = OpenDatabase(kDB);
        // A fatal assertion cannot be used in a function that returns a value. Null is passed on
        // instead, and the tests assert on the result.
        if (!database)
            return nullptr;
        // The flag has to be set before PRJMAN_Prepare, which then sets up the project manager
        // with the extended fields. The test of the refusal uses the reverse order to get the old
        // form.
        database->QUARNEProjectManager = true;
        database->PRJMAN_Prepare();
        TKOwned<TKClass_ProjectParams> params = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
        params->SetPrjID(Q("P00001"));
        params->SetPrjName(Q("Alpha"));
        params->SetPrjAuthor(Q("Al"));
        params->SetPrjDatabaseName(kDB);
        // The order matters, because the further parameters are told apart by position: report,
        // title, client, position code.
        for (const QString& line : Further)
            params->EnhancedProjectParams()->AddString(line);
        database->PRJMAN_HandleProjectParams(2, *params);
        database->KDO_CloseDataBase();
        TKOMDB_Database* node = OpenDatabaseNode(kDB);
        // The flag is not set on the reopened database, so this shows that the extended form is
        // recognised from the stored database.
        EXPECT_TRUE(node && node->GetPPJO_Database()->QUARNEProjectManager);
        return node;
    }
    QString Manager() { return Q("LOCPRMGR"); }
    QStringList ManagerRows()
    {
        // Six columns joined with bars, in the order name, author, report, title, client,
        // position.
        return Rows(kDB, Q("SELECT PRJ_NAME, PRJ_USER, PRJ_REPORT, PRJ_TITLE, PRJ_CLIENT, PRJ_GEOPOS FROM ") +
                             Manager() + Q(" ORDER BY PRJ_NAME"));
    }
    // Fills the form; an empty position chooses the empty entry.
    static void Fill(TMethProjectCreateQUARNE& Form, const QString& Name, const QString& Author,
                     const QString& Position, const QString& Report = QString())
    {
        Form.EDF_Name->setText(Name);
        Form.EDF_Autor->setText(Author);
        Form.EDF_Report->setText(Report);
        // On an editable combo box this accepts text that is not in the list, which is how Nowhere
        // gets into the field.
        Form.EDF_GeoPos->setCurrentText(Position);
    }
};

TEST_F(ProjectCreateQUARNETest, OKChecksPositionNumberAuthorInThisOrderAndKeepsTheWindowOpen)
{
    TKOMDB_Database* node = QuarneDatabase();
    ASSERT_NE(node, nullptr);
    Select(node);
    const QString newProject = MessageText(2313);
    ASSERT_TRUE(MethodCaptions().contains(newProject));
    const QStringList before = ManagerRows();
    // The first two rows also break a later rule, so the message that appears proves the order. In
    // the second, North passes the position check, the two blanks fail as a number, and the empty
    // author is not reported yet. Blanks count as empty in both fields.
    const struct {
        const char* Name;
        const char* Author;
        const char* Position;
        quint16 Message;
        quint16 Caption;
        const char* Focus;
    } cases[] = {
        // An unknown position comes first, even with the rest missing.
        {"", "", "Nowhere", 1636, 1635, "EDF_GeoPos"},
        {"  ", "", "North", 5296, 2006, "EDF_Name"},
        {"N1", " ", "", 2008, 2006, "EDF_Autor"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Message);
        TModalDialogDriver driver(2000);
        // These locals are filled from inside the dialogs and checked once StartFromList has
        // returned.
        QString focus;
        bool stayedOpen = false;
        QPointer<TMethProjectCreateQUARNE> form;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
            form = qobject_cast<TMethProjectCreateQUARNE*>(dialog);
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(record.Title, newProject);
            EXPECT_EQ(form->PF_PATH->text(), kDB);
            // The empty entry, North and South.
            EXPECT_EQ(form->EDF_GeoPos->count(), 3);
            Fill(*form, Q(c.Name), Q(c.Author), Q(c.Position));
            // Deferred so that this action is finished before OK opens the warning; the warning
            // then meets the second expectation.
            RunLater(form, [&] { QTest::mouseClick(form->ButtonOK, Qt::LeftButton); });
        });
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, MsgDlgButtonCaption(mbOK)));
            // The focus can be read once the warning is closed and the form is active again, so
            // this too is left to the event loop.
            RunLater(form, [&] {
                if (QWidget* focused = form->focusWidget()) {
                    // The focus may sit on an inner widget, such as the line edit of the combo box
                    // EDF_GeoPos. The walk goes up through the parents to the first name beginning
                    // with EDF_ and ends at the form, leaving focus empty if none is found.
                    for (QWidget* w = focused; w && w != form; w = w->parentWidget())
                        if (w->objectName().startsWith(Q("EDF_"))) {
                            focus = w->objectName();
                            break;
                        }
                }
                stayedOpen = form->isVisible();
                // OK has kept the form open, so it has to be cancelled for StartFromList to
                // return.
                QTest::mouseClick(form->ButtonCancel, Qt::LeftButton);
            });
        });
        ASSERT_TRUE(StartFromList(newProject));
        ASSERT_EQ(driver.Records().size(), 2);
        const TModalDialogRecord& box = driver.Records().at(1);
        // For message 1636 the expected text comes from GetNotInListHint; the other two are plain
        // message texts.
        const QString expected = c.Message == 1636 ? GetNotInListHint(false) : MessageText(c.Message);
        EXPECT_EQ(FlatText(box.Text), FlatText(expected));
        EXPECT_EQ(box.Title, MessageText(c.Caption));
        EXPECT_EQ(box.Icon, Q("warning"));
        EXPECT_EQ(focus, Q(c.Focus));
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(ManagerRows(), before);
        EXPECT_TRUE(driver.Unexpected().isEmpty());
    }
}

TEST_F(ProjectCreateQUARNETest, CreateStoresTheFieldsUnderANewIdAndOpensTheSelectedNode)
{
    TKOMDB_Database* node = QuarneDatabase();
    ASSERT_NE(node, nullptr);
    // The position is chosen by its long text and stored as its code: South becomes S, and the
    // empty entry stays empty.
    for (const auto& [name, position, code] : {std::tuple{"Gamma", "South", "S"}, std::tuple{"Delta", "", ""}}) {
        SCOPED_TRACE(name);
        TModalDialogDriver driver(2000);
        // Needed in each round, because the first one ends with the new project selected instead
        // of the database.
        Select(node);
        // The two init captures turn the names into QString. They also avoid capturing the
        // structured bindings themselves, which a lambda may not do before C++20.
        driver.Expect([&, name = Q(name), position = Q(position)](QWidget* dialog, const TModalDialogRecord&) {
            auto* form = qobject_cast<TMethProjectCreateQUARNE*>(dialog);
            ASSERT_NE(form, nullptr);
            Fill(*form, name, Q("Bea"), position, Q("R-7"));
            form->EDF_Title->setText(Q("Site works"));
            form->EDF_Client->setText(Q("City"));
            // Help leaves the form usable; the topic it asked for is checked after the command.
            QTest::mouseClick(form->ButtonHelp, Qt::LeftButton);
            // Clicked directly, as no further dialog follows when the values are accepted.
            QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
        });
        ASSERT_TRUE(StartFromList(MessageText(2313)));
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        // Selected by name, because Alpha and, in the second round, Gamma are in the table too.
        EXPECT_TRUE(Rows(kDB, Q("SELECT PRJ_NAME, PRJ_USER, PRJ_REPORT, PRJ_TITLE, PRJ_CLIENT, PRJ_GEOPOS FROM ") +
                                  Manager() + Q(" WHERE PRJ_NAME = ?"),
                         {Q(name)})
                        .contains(Q(name) + Q("|Bea|R-7|Site works|City|") + Q(code)));
        const QString id =
            Scalar(kDB, Q("SELECT PRJ_ID FROM ") + Manager() + Q(" WHERE PRJ_NAME = ?"), {Q(name)}).toString();
        // The identifier is generated and has six characters, like P00001. If the row were missing
        // the text would be empty, and the test would stop here.
        ASSERT_EQ(id.size(), 6);
        EXPECT_NE(id, Q("P00001"));
        TKOMDB_Project* project = ProjectNode(*node, id);
        ASSERT_NE(project, nullptr);
        EXPECT_TRUE(project->TreeViewUI_NodeIsSelected());
        EXPECT_TRUE(project->IsOpen());
        EXPECT_TRUE(project->TreeViewUI_NodeIsExpanded());
        EXPECT_EQ(Help.Topics.value(0), 69);
        // Emptied so that value(0) in the next round is the topic of that round.
        Help.Topics.clear();
    }
}

TEST_F(ProjectCreateQUARNETest, ProjectManagerWithoutTheExtendedFieldsIsRefusedAndNothingWritten)
{
    // QuarneDatabase is not used here, so the table starts without a project and the count at the
    // end can be 0.
    PrepareDatabaseFile(kDB);
    TKOMDB_Database* node = OpenDatabaseNode(kDB);
    ASSERT_NE(node, nullptr);
    TPJO_Database* database = node->GetPPJO_Database();
    // The project manager registered in its old form, the database taken for an extended one.
    database->PRJMAN_Prepare();
    // Set after PRJMAN_Prepare, so the command is offered its extended form although the table
    // lacks the fields.
    database->QUARNEProjectManager = true;
    Select(node);
    TModalDialogDriver driver(2000);
    QPointer<TMethProjectCreateQUARNE> form;
    bool stayedOpen = false;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        form = qobject_cast<TMethProjectCreateQUARNE*>(dialog);
        ASSERT_NE(form, nullptr);
        // All three checked fields are valid, so OK gets past the warnings tested above and
        // reaches the saving.
        Fill(*form, Q("Epsilon"), Q("Bea"), Q("North"));
        RunLater(form, [&] { QTest::mouseClick(form->ButtonOK, Qt::LeftButton); });
    });
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, MsgDlgButtonCaption(mbOK)));
        RunLater(form, [&] {
            stayedOpen = form->isVisible();
            QTest::mouseClick(form->ButtonCancel, Qt::LeftButton);
        });
    });
    ASSERT_TRUE(StartFromList(MessageText(2313)));
    ASSERT_EQ(driver.Records().size(), 2);
    EXPECT_EQ(FlatText(driver.Records().at(1).Text), FlatText(MessageText(3294)));
    EXPECT_EQ(driver.Records().at(1).Title, MessageText(2313));
    // An error icon, where the checks of the input show a warning.
    EXPECT_EQ(driver.Records().at(1).Icon, Q("error"));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(Scalar(kDB, Q("SELECT COUNT(*) FROM ") + Manager()).toInt(), 0);
}

// Adds objects to Alpha so that the tests can follow an edit into them. AlphaWithObjects has to
// run before Edit and BoreholeLogRows, since it creates the database, the logs and the node that
// they use.
class ProjectEditQUARNETest : public ProjectCreateQUARNETest {
protected:
    // Alpha opened, with two borehole logs and one borehole.
    TKOMDB_Project* AlphaWithObjects(const QStringList& Further)
    {
        // The object type is registered before the database is created and opened.
        AddBoreholeLogType();
        TKOMDB_Database* node = QuarneDatabase(Further);
        // The result is null when either the database or the project node is missing, and the
        // callers assert on it.
        TKOMDB_Project* project = node ? ProjectNode(*node, Q("P00001")) : nullptr;
        if (!project)
            return nullptr;
        // The node is expanded and the pending events are processed before GetProjekt is asked for
        // the loaded project.
        project->TreeViewUI_ExpandNode(false);
        ProcessEvents();
        TKClass_DatabaseProject* loaded = project->GetProjekt();
        if (!loaded)
            return nullptr;
        // The two logs get the numbers 1 and 2. The borehole is there as an object without a row
        // in LOC_KB_HEAD, so BoreholeLogRows gives two rows for three objects.
        for (const char* type : {"K1BORLOG", "K1BORLOG", "BOHRUNG"})
            loaded->OBJECT_AddNew(Q(type));
        return project;
    }
    QStringList BoreholeLogRows()
    {
        // After LOCID come the same six keys, in the same order, that ProjectGeneralDataLines
        // writes.
        return Rows(kDB, Q("SELECT LOCID, PROJNAME, AUTHOR, REPORTNO, PROJTITLE, CLIENT, GEOGRZONE FROM ") +
                             Table(kDB, Q("LOC_KB_HEAD")) + Q(" ORDER BY LOCID"));
    }
    // Edits Alpha: the form as filled from the project, then the new values, OK and the answer
    // to the question.
    void Edit(TKOMDB_Project& Project, TMsgDlgBtn Answer, QStringList* Shown)
    {
        Select(&Project);
        TModalDialogDriver driver(2000);
        // Shown is a pointer and is captured by value; it may be null when the caller does not
        // need the old contents.
        driver.Expect([&, Shown](QWidget* dialog, const TModalDialogRecord& record) {
            auto* form = qobject_cast<TMethProjectCreateQUARNE*>(dialog);
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(record.Title, MessageText(3295));
            EXPECT_EQ(form->LabTitle->text(), MessageText(3296));
            // The units cannot be changed for a project that already exists.
            EXPECT_FALSE(form->GBUnits->isEnabled());
            if (Shown)
                *Shown = {form->EDF_Name->text(), form->EDF_Autor->text(), form->EDF_Report->text(),
                          form->EDF_Title->text(), form->EDF_Client->text(), form->EDF_GeoPos->currentText()};
            // The old contents have to be read before this line, which overwrites them. Fill does
            // not cover title and client, so these follow separately.
            Fill(*form, Q("Alpha 2"), Q("Cid"), Q("South"), Q("R-9"));
            form->EDF_Title->setText(Q("New title"));
            form->EDF_Client->setText(Q("Port"));
            RunLater(form, [form] { QTest::mouseClick(form->ButtonOK, Qt::LeftButton); });
        });
        // OK leads to the question whether the objects are to take over the new details, and
        // Answer decides it.
        driver.ExpectClick(MsgDlgButtonCaption(Answer));
        ASSERT_TRUE(StartFromList(MessageText(3295)));
        // Fatal, because record 1 is read next.
        ASSERT_EQ(driver.Records().size(), 2);
        const TModalDialogRecord& question = driver.Records().at(1);
        EXPECT_EQ(FlatText(question.Text), FlatText(MessageText(3359)));
        EXPECT_EQ(question.Title, MessageText(3295));
        EXPECT_EQ(question.DefaultButton, MsgDlgButtonCaption(mbYes));
        EXPECT_TRUE(driver.Unexpected().isEmpty());
    }
};

TEST_F(ProjectEditQUARNETest, YesCarriesTheProjectDetailsIntoEveryBoreholeLog)
{
    // The list is positional, and the position is given as its code N. The form translates it and
    // shows North.
    TKOMDB_Project* project = AlphaWithObjects({Q("R-1"), Q("Old title"), Q("Harbour"), Q("N")});
    ASSERT_NE(project, nullptr);
    QStringList shown;
    Edit(*project, mbYes, &shown);
    // The form showed the project, the position by its long text.
    EXPECT_EQ(shown, (QStringList{Q("Alpha"), Q("Al"), Q("R-1"), Q("Old title"), Q("Harbour"), Q("North")}));
    // The long text South is stored as S, in the project manager and in both logs.
    EXPECT_EQ(ManagerRows(), QStringList{Q("Alpha 2|Cid|R-9|New title|Port|S")});
    EXPECT_EQ(BoreholeLogRows(), (QStringList{Q("1|Alpha 2|Cid|R-9|New title|Port|S"),
                                              Q("2|Alpha 2|Cid|R-9|New title|Port|S")}));
    // The open node has taken over the new name as well, in its parameters and in its caption,
    // without being reopened.
    EXPECT_EQ(project->ProjectParams().PrjName(), Q("Alpha 2"));
    EXPECT_EQ(project->UserClassName(), Q("Alpha 2"));
}

TEST_F(ProjectEditQUARNETest, NoKeepsTheObjectsWhileTheProjectIsSaved)
{
    // A project without further parameters: the form leaves their fields empty.
    TKOMDB_Project* project = AlphaWithObjects({});
    ASSERT_NE(project, nullptr);
    // Read after the logs were created and before the edit, so the comparison at the end covers
    // the two existing rows.
    const QStringList before = BoreholeLogRows();
    ASSERT_EQ(before.size(), 2);
    QStringList shown;
    Edit(*project, mbNo, &shown);
    EXPECT_EQ(shown, (QStringList{Q("Alpha"), Q("Al"), Q(""), Q(""), Q(""), Q("")}));
    // No refers to the objects alone: the project row has the new values, as after Yes.
    EXPECT_EQ(ManagerRows(), QStringList{Q("Alpha 2|Cid|R-9|New title|Port|S")});
    EXPECT_EQ(BoreholeLogRows(), before);
}

} // namespace
} // namespace TMethProjectCreateQUARNE_test
