// Copying a project on the main window: into another database with its measured values (the
// data types compared and completed first), into its own database after the question, the
// refusals of the destination and of an identifier in use, and a cancel between the steps.

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_ProjectParams.h"
#include "documents/TADCObject.h"
#include "exchange/commands/TDlg_ShowDataTypeDiffs.h"
#include "exchange/commands/TMethProjectCopy.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "tests/exchange/commands/ExchangeCommands_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMsgBox.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <functional>

namespace TMethProjectCopy_test {
namespace {

QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

const QString kDB = QStringLiteral("NodeDB");
const QString kOther = QStringLiteral("OtherDB");

// Prepare leaves both databases open and Alpha known; Copy selects Alpha, starts the command, lets
// the test fill the form and clicks OK, then plays the queued answers. The member Form connects
// Copy with ClickThenCancel, which needs the copy form while a message box is the current dialog.
// Results are read back from the tables and the tree.
class ProjectCopyTest : public ExchangeCommandsTest {
protected:
    // NodeDB: Alpha (P00001) with two measured objects; OtherDB: the data type without its
    // NOTE and the project Q00001. Both opened through the tree.
    void Prepare()
    {
        AddMeasuredObjectType();
        TPJO_Database* source = OpenDatabase(kDB);
        TPJO_Database* target = OpenDatabase(kOther);
        ASSERT_TRUE(source && target);
        // NodeDB has LEVEL and NOTE, OtherDB has LEVEL alone. The comparison therefore has one
        // parameter to add.
        PrepareMeasurements(*source, {Q("LEVEL|m|Level"), Q("NOTE||Note")});
        AddMeasuredProject(*source, Q("P00001"), Q("Alpha"), 2);
        PrepareMeasurements(*target, {Q("LEVEL|m|Level")});
        // Gives the destination an identifier of its own that a copy can collide with.
        CreateProject(*target, Q("Q00001"), Q("Elsewhere"));
        source->KDO_CloseDataBase();
        target->KDO_CloseDataBase();
        SourceNode = OpenDatabaseNode(kDB);
        TargetNode = OpenDatabaseNode(kOther);
        ASSERT_TRUE(SourceNode && TargetNode);
        Alpha = ProjectNode(*SourceNode, Q("P00001"));
        ASSERT_NE(Alpha, nullptr);
    }
    // Has to stay static: several fill actions call it from lambdas that do not capture this.
    static void Choose(TMethProjectCopy& Form, const QString& Database)
    {
        ASSERT_TRUE(Form.LVDest->SelectItemByCaption(Database));
    }
    QStringList Registered(const QString& Name)
    {
        // The four columns are joined with bars, so a project without alias and user ends in two
        // of them, as in Q00001|Elsewhere||.
        return Rows(Name, Q("SELECT PRJ_ID, PRJ_NAME, PRJ_ALIAS, PRJ_USER FROM LOCPRMGR ORDER BY PRJ_ID"));
    }
    QStringList Objects(const QString& Name, const QString& PrjID)
    {
        return Rows(Name, Q("SELECT LOCID, LOCTYPE FROM ") + Table(Name, Q("LOC_LOCREG")) +
                              Q(" WHERE PRJ_ID = ? ORDER BY LOCID"),
                    {PrjID});
    }
    qint32 Samples(const QString& Name, const QString& PrjID)
    {
        // The wildcard is part of the bound value: P00001 becomes P00001%, which finds the samples
        // by the beginning of INVID.
        return Scalar(Name, Q("SELECT COUNT(*) FROM ") + Table(Name, Q("MES_MESREG")) + Q(" WHERE INVID LIKE ?"),
                      {QVariant(PrjID + Q("%"))})
            .toInt();
    }
    // Starts the copy on Alpha; the action fills the form, the answers handle the message boxes
    // and dialogs that follow OK (each gets the dialog and may schedule the next step).
    QList<TModalDialogRecord> Copy(const std::function<void(TMethProjectCopy&)>& Fill,
                                   const QList<TModalDialogDriver::TAction>& Answers = {})
    {
        Select(Alpha);
        TModalDialogDriver driver(2000);
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            // Kept as a member so that the answers built by ClickThenCancel can reach the form
            // after this action has returned. As a QPointer it turns null when the form is
            // destroyed.
            Form = qobject_cast<TMethProjectCopy*>(dialog);
            ASSERT_NE(Form, nullptr);
            Fill(*Form);
            // The click waits for the event loop, because OK can open a further modal dialog.
            // Clicked here directly, it would hold this action until that dialog was closed.
            QTimer::singleShot(0, Form, [this] { QTest::mouseClick(Form->ButtonOK, Qt::LeftButton); });
        });
        // The answers are used in the order of the dialogs. Record 0 is the copy form, so one
        // answer makes two records and the box is found at index 1.
        for (const TModalDialogDriver::TAction& answer : Answers)
            driver.Expect(answer);
        EXPECT_TRUE(StartFromList(MessageText(2358)));
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        return driver.Records();
    }
    // An answer that clicks the button and then cancels the copy form when it is still open.
    TModalDialogDriver::TAction ClickThenCancel(const QString& Caption, bool* StayedOpen = nullptr)
    {
        // The caption is copied, but StayedOpen is a plain pointer: the caller's variable has to
        // live until Copy returns.
        return [this, Caption, StayedOpen](QWidget* dialog, const TModalDialogRecord&) {
            EXPECT_TRUE(TModalDialogDriver::ClickButton(dialog, Caption));
            // Runs after the box has been closed and OK has had its chance to close the form. The
            // form is then either gone or hidden, which gives false, or still open.
            QTimer::singleShot(0, Form, [this, StayedOpen] {
                if (StayedOpen)
                    *StayedOpen = Form && Form->isVisible();
                // A form left open would keep StartFromList from returning, so it is cancelled
                // here.
                if (Form && Form->isVisible())
                    QTest::mouseClick(Form->ButtonCancel, Qt::LeftButton);
            });
        };
    }

    TKOMDB_Database* SourceNode = nullptr;
    TKOMDB_Database* TargetNode = nullptr;
    TKOMDB_Project* Alpha = nullptr;
    QPointer<TMethProjectCopy> Form;
};

TEST_F(ProjectCopyTest, IntoAnotherDatabaseWithTheMeasuredValuesAfterTheComparison)
{
    Prepare();
    // The parameter Form hides the member of the same name; both are the same dialog.
    const QList<TModalDialogRecord> records = Copy(
        [](TMethProjectCopy& Form) {
            // What the form shows of the source.
            QStringList databases;
            for (int i = 0; i < Form.LVDest->Count(); ++i)
                databases.append(Form.LVDest->Item(i)->text(0));
            // The project's own database is offered too and comes preselected, unlike in the copy
            // of all projects.
            EXPECT_EQ(databases, (QStringList{kDB, kOther}));
            ASSERT_NE(Form.LVDest->GetFirstSelected(), nullptr);
            EXPECT_EQ(Form.LVDest->GetFirstSelected()->text(0), kDB);
            // The proposed name is the text of the message followed by the old name, and it ends
            // up in the table as Copy of Alpha.
            EXPECT_EQ(Form.EDName->Text(), MessageText(2362) + Q(" Alpha"));
            EXPECT_EQ(Form.EDAlias->Text(), Q("AL"));
            EXPECT_EQ(Form.EDAuthor->Text(), Q("Al"));
            EXPECT_TRUE(Form.EDID->Text().isEmpty());
            EXPECT_TRUE(Form.CBGeneral->isChecked() && !Form.CBGeneral->isEnabled());
            EXPECT_TRUE(Form.CBMes->isChecked());
            // No document tables in the source: the box stays off.
            EXPECT_FALSE(Form.CBADC->isEnabled());
            EXPECT_EQ(Form.LBADCNote->text(), MessageText(2969));
            Choose(Form, kOther);
            // The box for an identifier of one's own is ticked before the text is set; until then
            // the field is empty.
            ClickIndicator(Form.CBUserID);
            Form.EDID->SetText(Q("CP0001"));
        },
        {[](QWidget* dialog, const TModalDialogRecord&) {
            auto* comparison = qobject_cast<TDlg_ShowDataTypeDiffs*>(dialog);
            ASSERT_NE(comparison, nullptr);
            // LEVEL is the same on both sides, so NOTE is the one parameter counted.
            EXPECT_EQ(comparison->CountParameters, 1);
            EXPECT_TRUE(comparison->CBAddParameters->isChecked());
            QTest::mouseClick(comparison->ButtonProceed, Qt::LeftButton);
        }});
    // The form and the comparison, with no closing message after a single copy.
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(Registered(kOther), (QStringList{Q("CP0001|Copy of Alpha|AL|Al"), Q("Q00001|Elsewhere||")}));
    // The copied objects have the numbers 1 and 2 and their type.
    EXPECT_EQ(Objects(kOther, Q("CP0001")), (QStringList{Q("1|MESSOBJ"), Q("2|MESSOBJ")}));
    EXPECT_EQ(Samples(kOther, Q("CP0001")), 2);
    // The missing parameter came with the values.
    EXPECT_EQ(Scalar(kOther, Q("SELECT COUNT(*) FROM ") + Table(kOther, Q("SYS_MESSTRS")) +
                                 Q(" WHERE FIELD_NAME = 'NOTE'"))
                  .toInt(),
              1);
    // The new node is listed below the destination, closed again; the source is unchanged.
    TKOMDB_Project* copy = ProjectNode(*TargetNode, Q("CP0001"));
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->IsOpen());
    EXPECT_EQ(Objects(kDB, Q("P00001")).size(), 2);
    EXPECT_EQ(Samples(kDB, Q("P00001")), 2);
}

TEST_F(ProjectCopyTest, IntoItsOwnDatabaseOnlyAfterYesAndWithoutValuesWhenUnticked)
{
    Prepare();
    const QStringList before = Registered(kDB);
    bool stayedOpen = false;
    // The form is left as it opens, with NodeDB chosen, so OK leads to the question about copying
    // into the same database.
    QList<TModalDialogRecord> records =
        Copy([](TMethProjectCopy&) {}, {ClickThenCancel(MsgDlgButtonCaption(mbNo), &stayedOpen)});
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(FlatText(records.at(1).Text), FlatText(MessageText(2553)));
    // No is the default button, so pressing Enter does not copy.
    EXPECT_EQ(records.at(1).DefaultButton, MsgDlgButtonCaption(mbNo));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(Registered(kDB), before);

    // Clicking the box, which starts ticked, leaves the measured values out. The objects still
    // come across, with 0 samples.
    records = Copy([](TMethProjectCopy& Form) { ClickIndicator(Form.CBMes); },
                   {[](QWidget* dialog, const TModalDialogRecord&) {
                       ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, MsgDlgButtonCaption(mbYes)));
                   }});
    ASSERT_EQ(records.size(), 2);
    const QStringList after = Registered(kDB);
    ASSERT_EQ(after.size(), 2);
    // The new identifier is not known beforehand and may sort before or after P00001, so the row
    // that does not begin with P00001 is taken. The first field of that row, up to the first bar,
    // is the identifier.
    const QString id = after.at(0).startsWith(Q("P00001")) ? after.at(1).section(u'|', 0, 0)
                                                            : after.at(0).section(u'|', 0, 0);
    EXPECT_EQ(Objects(kDB, id), (QStringList{Q("1|MESSOBJ"), Q("2|MESSOBJ")}));
    EXPECT_EQ(Samples(kDB, id), 0);
    EXPECT_NE(ProjectNode(*SourceNode, id), nullptr);
}

TEST_F(ProjectCopyTest, AnIdentifierInUseIsRefusedAndACancelStopsBetweenTheSteps)
{
    Prepare();
    // OtherDB holds Q00001 but not P00001, which is the identifier of the project being copied.
    // Both are refused with the same message.
    for (const char* id : {"P00001", "Q00001"}) {
        SCOPED_TRACE(id);
        QList<TModalDialogRecord> records = Copy(
            [&](TMethProjectCopy& Form) {
                Choose(Form, kOther);
                ClickIndicator(Form.CBUserID);
                Form.EDID->SetText(Q(id));
            },
            {ClickThenCancel(MsgDlgButtonCaption(mbOK))});
        ASSERT_EQ(records.size(), 2);
        EXPECT_EQ(FlatText(records.at(1).Text), FlatText(GetResMessageFmt(1986, {Q(id)})));
        EXPECT_EQ(records.at(1).Title, MessageText(2358));
    }
    // Still the one project Q00001 that Prepare created.
    EXPECT_EQ(Registered(kOther).size(), 1);
    // Cancelled once the project is registered: it stays, without objects.
    Copy(
        [this](TMethProjectCopy& Form) {
            Choose(Form, kOther);
            // Without the measured values no comparison dialog is expected, which matches the
            // empty list of answers.
            ClickIndicator(Form.CBMes);
            ClickIndicator(Form.CBUserID);
            Form.EDID->SetText(Q("CP0002"));
            // The counter is set back while the form is being filled, just before OK, so that the
            // steps of the earlier copies do not count towards the cancel.
            Interaction.Steps = 0;
            Interaction.CancelAtStep = 4;
        },
        {});
    // The cancel is switched off again before the results are read.
    Interaction.CancelAtStep = 0;
    // Q00001 and the new CP0002: the cancel does not take the registration back, and the node of
    // the project is in the tree as well.
    EXPECT_EQ(Registered(kOther).size(), 2);
    EXPECT_TRUE(Objects(kOther, Q("CP0002")).isEmpty());
    EXPECT_NE(ProjectNode(*TargetNode, Q("CP0002")), nullptr);
}

TEST_F(ProjectCopyTest, DocumentsTheDestinationCannotHoldAreConfirmedFirst)
{
    Prepare();
    TPJO_Database* source = SourceNode->GetPPJO_Database();
    // The tables are created in NodeDB alone, which enables the documents box and changes its note
    // from message 2969 to 2970.
    source->DOCUMENTS_CheckOrCreateADCTables(tddl_CheckOrCreate);
    TADCObject document;
    document.ADC_TYPE = Q("URL");
    document.ADC_NAME = Q("Log");
    document.ADC_FILE = Q("https://example.org/log");
    document.ADC_PRJID = Q("P00001");
    document.ADC_INVID = Q("PROJECT");
    document.ADC_DB = source;
    source->DOCUMENTS_AddDocument(document, false);
    // Checked first because the box, the note and the question below depend on it.
    ASSERT_TRUE(source->HasADCTabs);
    const QStringList before = Registered(kOther);
    bool stayedOpen = false;
    const QList<TModalDialogRecord> records = Copy(
        [](TMethProjectCopy& Form) {
            EXPECT_TRUE(Form.CBADC->isEnabled() && Form.CBADC->isChecked());
            EXPECT_EQ(Form.LBADCNote->text(), MessageText(2970));
            Choose(Form, kOther);
        },
        {ClickThenCancel(MsgDlgButtonCaption(mbNo), &stayedOpen)});
    ASSERT_EQ(records.size(), 2);
    // The question comes because the documents box is ticked while OtherDB cannot take documents.
    // After No the form stays open and nothing has been registered.
    EXPECT_EQ(FlatText(records.at(1).Text), FlatText(MessageText(2971)));
    EXPECT_EQ(records.at(1).Title, MessageText(2968));
    EXPECT_EQ(records.at(1).DefaultButton, MsgDlgButtonCaption(mbNo));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(Registered(kOther), before);
}

// OtherDB refuses new projects, or numbers its objects over all projects.
class ProjectCopyRefusedTest : public ProjectCopyTest, public ::testing::WithParamInterface<int> {
protected:
    // Supplies extra settings lines for a database by name. NodeDB gets none, so that the refusal
    // can come from the destination alone.
    QString DatabaseLines(const QString& Name) const override
    {
        if (Name != kOther)
            return QString();
        // The parameter is the number of the expected message and also picks the setting that
        // causes it: 2623 gives the StatusFlag line, everything else the UniqueLocationID line. A
        // further value in the list below would need a branch of its own here.
        return GetParam() == 2623 ? Q("StatusFlag=32\r\n") : Q("UniqueLocationID=1\r\n");
    }
};

TEST_P(ProjectCopyRefusedTest, TheDestinationRefusesAndNothingIsCopied)
{
    Prepare();
    const QStringList before = Registered(kOther);
    bool stayedOpen = false;
    const QList<TModalDialogRecord> records =
        Copy([](TMethProjectCopy& Form) { Choose(Form, kOther); },
             {ClickThenCancel(MsgDlgButtonCaption(mbOK), &stayedOpen)});
    ASSERT_EQ(records.size(), 2);
    // The parameter is an int, while the message functions take a 16-bit number, hence the cast.
    EXPECT_EQ(FlatText(records.at(1).Text), FlatText(GetResMessageFmt(quint16(GetParam()), {kOther})));
    EXPECT_EQ(records.at(1).Title, MessageText(2358));
    EXPECT_EQ(records.at(1).Icon, Q("information"));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(Registered(kOther), before);
}

// Runs the test once for each reason of refusal.
INSTANTIATE_TEST_SUITE_P(Refusals, ProjectCopyRefusedTest, ::testing::Values(2623, 1777));

} // namespace
} // namespace TMethProjectCopy_test
