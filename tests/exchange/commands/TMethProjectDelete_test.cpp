// Deleting a project on the main window: the question asked again (No changes nothing), the
// project's registration, rows, documents and group memberships gone after Yes, a failing
// delete that leaves all of them, and a start refused where the tree offers no deletion.

#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_KolvexStringList.h"
#include "db/project/PJ_PrjDefObj.h"
#include "db/project/PJ_PrjDefs.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_ProjectParams.h"
#include "documents/TADCObject.h"
#include "exchange/commands/TMethProjectDelete.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "tests/exchange/commands/ExchangeCommands_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "tests/queries/object/KQQuery_testsupport.h"
#include "ui/forms/KolvexMsgBox.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace TMethProjectDelete_test {
namespace {

QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

const QString kDB = QStringLiteral("NodeDB");

// A document window that records the projects whose documents it is told to give up.
class TRecordingDocumentMethod : public TKOMTestMethod {
    Q_OBJECT
public:
    using TKOMTestMethod::TKOMTestMethod;
    void ADCProjectDelete(TKOMDB_Database*, const QString& PRJID) override { Deleted.append(PRJID); }
    static inline QStringList Deleted;
};

class ProjectDeleteTest : public ExchangeCommandsTest {
protected:
    void SetUp() override
    {
        ExchangeCommandsTest::SetUp();
        if (HasFatalFailure())
            return;
        TRecordingDocumentMethod::Deleted.clear();
        Window->MethodHandler().AddMethod(CWT_ADCManager, MethodClassOf<TRecordingDocumentMethod>(), CWS_NoModal,
                                          MTT_DB, -1, 0, 0);
    }
    void TearDown() override
    {
        TRecordingDocumentMethod::Deleted.clear();
        ExchangeCommandsTest::TearDown();
    }
    QString DatabaseLines(const QString& Name) const override
    {
        // OtherDB may not create or delete projects.
        return Name == QStringLiteral("OtherDB") ? Q("StatusFlag=32\r\n") : QString();
    }
    // NodeDB: Alpha (P00001) with two objects and a document, Beta (P00002) with one object, a
    // database group of objects of both; the database node opened.
    TKOMDB_Database* Prepared()
    {
        TPJO_Database* database = OpenDatabase(kDB);
        if (!database)
            return nullptr;
        CreateProject(*database, Q("P00001"), Q("Alpha"));
        CreateProject(*database, Q("P00002"), Q("Beta"));
        TKOwned<TKClass_ProjectParams> readOnly = CreateProject(*database, Q("P00003"), Q("Frozen"));
        readOnly->SetPrjOptions(TKClass_ProjectParams::PrjOptReadOnly);
        database->PRJMAN_HandleProjectParams(1, *readOnly);
        AddRegisterRow(*database, Q("P00001"), 1, Q("BOHRUNG"), Q("P000010001BO000"), 1, 2, Q("A1"));
        AddRegisterRow(*database, Q("P00001"), 2, Q("BOHRUNG"), Q("P000010002BO000"), 1, 2, Q("A2"));
        AddRegisterRow(*database, Q("P00002"), 1, Q("BOHRUNG"), Q("P000020001BO000"), 1, 2, Q("B1"));
        TKOwned<TPJO_PrjDefs> definitions(new TPJO_PrjDefs());
        TPJO_PrjDefObj* group =
            database->PRJDEF_AddQuery(kqqet_group, kqqrt_loc, Q("Chosen"), Q("DBDEF"), *definitions);
        AddGroupHit(group->Obj_TKData.get(), Q("P00001"), 1);
        AddGroupHit(group->Obj_TKData.get(), Q("P00002"), 1);
        AddGroupHit(group->Obj_TKData.get(), Q("P00001"), 2);
        database->PRJDEF_HandleData(2, Q("DBDEF"), group, definitions.get());
        database->DOCUMENTS_CheckOrCreateADCTables(tddl_CheckOrCreate);
        TADCObject document;
        document.ADC_TYPE = Q("URL");
        document.ADC_NAME = Q("Log");
        document.ADC_FILE = Q("https://example.org/log");
        document.ADC_PRJID = Q("P00001");
        document.ADC_INVID = Q("P000010001");
        document.ADC_DB = database;
        database->DOCUMENTS_AddDocument(document, false);
        database->KDO_CloseDataBase();
        return OpenDatabaseNode(kDB);
    }
    // The members of the database group "Chosen".
    QString GroupMembers(TPJO_Database& Database)
    {
        TKOwned<TPJO_PrjDefs> definitions(new TPJO_PrjDefs());
        Database.PRJDEF_LoadInfo(Q("DBDEF"), QString(), true, *definitions);
        for (qsizetype i = 0; i < definitions->Count(); ++i) {
            TPJO_PrjDefObj* definition = definitions->Item(i);
            if (definition->Obj_Name != Q("Chosen"))
                continue;
            Database.PRJDEF_LoadData(Q("DBDEF"), *definition, STMIdf_ObjectQuery);
            return GroupHitsText(definition->Obj_TKData.get());
        }
        return Q("<none>");
    }
    qint32 Count(const QString& TabName, const QString& PrjID)
    {
        return Scalar(kDB, Q("SELECT COUNT(*) FROM ") + TabName + Q(" WHERE PRJ_ID = ?"), {PrjID}).toInt();
    }
    // Starts the deletion on the node, checks the form and clicks Delete; the question is
    // answered. Errors of the click are returned.
    QStringList Delete(TKOMDB_Project& Node, TMsgDlgBtn Answer, QList<TModalDialogRecord>* Records,
                       QString* Warning = nullptr)
    {
        Select(&Node);
        TModalDialogDriver driver(2000);
        QPointer<TMethProjectDelete> form;
        QStringList errors;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            form = qobject_cast<TMethProjectDelete*>(dialog);
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(form->LBProject->text(), Node.ProjectParams().PrjName());
            if (Warning)
                *Warning = form->LBADCWarning->isVisible() ? form->LBADCWarning->text() : QString();
            QTimer::singleShot(0, form, [&] {
                try {
                    form->ButtonDeleteClick();
                } catch (const std::exception& e) {
                    GetErrorLines(e, errors);
                }
                if (form && form->isVisible())
                    QTest::mouseClick(form->ButtonCancel, Qt::LeftButton);
            });
        });
        driver.ExpectClick(MsgDlgButtonCaption(Answer));
        EXPECT_TRUE(StartFromList(MessageText(2321)));
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        *Records = driver.Records();
        return errors;
    }
};

TEST_F(ProjectDeleteTest, NoChangesNothingAndYesDeletesTheProjectWithAllItsData)
{
    TKOMDB_Database* node = Prepared();
    ASSERT_NE(node, nullptr);
    TPJO_Database& database = *node->GetPPJO_Database();
    const QString registry = Table(kDB, Q("LOC_LOCREG"));
    const QString links = Table(kDB, Q("ADC_ADCLINK"));
    ASSERT_EQ(Count(links, Q("P00001")), 1);
    TKOMDB_Project* alpha = ProjectNode(*node, Q("P00001"));
    ASSERT_NE(alpha, nullptr);
    StartMethod(CWT_ADCManager, node);

    QList<TModalDialogRecord> records;
    QString warning;
    EXPECT_TRUE(Delete(*alpha, mbNo, &records, &warning).isEmpty());
    EXPECT_EQ(warning, GetResMessageFmt(2950, {MessageText(2843)}));
    ASSERT_EQ(records.size(), 2);
    const TModalDialogRecord& question = records.at(1);
    EXPECT_EQ(question.Title, MessageText(2321));
    EXPECT_EQ(question.Icon, Q("warning"));
    EXPECT_EQ(question.Buttons, (QStringList{MsgDlgButtonCaption(mbYes), MsgDlgButtonCaption(mbNo)}));
    EXPECT_EQ(question.DefaultButton, MsgDlgButtonCaption(mbNo));
    EXPECT_EQ(FlatText(question.Text), FlatText(MessageText(2323) + Q(" Alpha ") + MessageText(2122) + Q(" ") +
                                        MessageText(2102)));
    EXPECT_EQ(Count(Q("LOCPRMGR"), Q("P00001")), 1);
    EXPECT_EQ(Count(registry, Q("P00001")), 2);
    EXPECT_EQ(ProjectNode(*node, Q("P00001")), alpha);

    EXPECT_TRUE(Delete(*alpha, mbYes, &records).isEmpty());
    EXPECT_EQ(Count(Q("LOCPRMGR"), Q("P00001")), 0);
    EXPECT_EQ(Count(registry, Q("P00001")), 0);
    EXPECT_EQ(Count(links, Q("P00001")), 0);
    EXPECT_EQ(GroupMembers(database), Q("P00002,1\r\n"));
    EXPECT_EQ(TRecordingDocumentMethod::Deleted, QStringList{Q("P00001")});
    EXPECT_EQ(ProjectNode(*node, Q("P00001")), nullptr);
    // The other project keeps everything.
    EXPECT_EQ(Count(Q("LOCPRMGR"), Q("P00002")), 1);
    EXPECT_EQ(Count(registry, Q("P00002")), 1);
    EXPECT_NE(ProjectNode(*node, Q("P00002")), nullptr);
}

TEST_F(ProjectDeleteTest, AFailingDeleteLeavesRegistrationDocumentsAndGroupsAndRaises2032)
{
    TKOMDB_Database* node = Prepared();
    ASSERT_NE(node, nullptr);
    TPJO_Database& database = *node->GetPPJO_Database();
    StartMethod(CWT_ADCManager, node);
    // The project manager refuses to let the registration go.
    Rows(kDB, Q("CREATE TRIGGER KeepProjects BEFORE DELETE ON LOCPRMGR BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    TKOMDB_Project* alpha = ProjectNode(*node, Q("P00001"));
    ASSERT_NE(alpha, nullptr);
    QList<TModalDialogRecord> records;
    const QStringList errors = Delete(*alpha, mbYes, &records);
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_EQ(errors.last(), GetResMessageFmt(2032, {Q("P00001"), Q("Alpha")}));
    EXPECT_EQ(Count(Q("LOCPRMGR"), Q("P00001")), 1);
    EXPECT_EQ(Count(Table(kDB, Q("LOC_LOCREG")), Q("P00001")), 2);
    EXPECT_EQ(Count(Table(kDB, Q("ADC_ADCLINK")), Q("P00001")), 1);
    EXPECT_EQ(GroupMembers(database), Q("P00001,1\r\nP00002,1\r\nP00001,2\r\n"));
    EXPECT_TRUE(TRecordingDocumentMethod::Deleted.isEmpty());
    EXPECT_NE(ProjectNode(*node, Q("P00001")), nullptr);
}

TEST_F(ProjectDeleteTest, NoDeletionWhereTheDatabaseForbidsItOrTheProjectIsReadOnly)
{
    TKOMDB_Database* node = Prepared();
    ASSERT_NE(node, nullptr);
    // A project of OtherDB, which may not delete projects.
    TPJO_Database* other = OpenDatabase(Q("OtherDB"));
    ASSERT_NE(other, nullptr);
    CreateProject(*other, Q("Q00001"), Q("Elsewhere"));
    other->KDO_CloseDataBase();
    TKOMDB_Database* otherNode = OpenDatabaseNode(Q("OtherDB"));
    ASSERT_NE(otherNode, nullptr);
    ASSERT_NE(ProjectNode(*node, Q("P00003")), nullptr);
    ASSERT_NE(ProjectNode(*otherNode, Q("Q00001")), nullptr);
    for (TKOMDB_Project* project : {ProjectNode(*node, Q("P00003")), ProjectNode(*otherNode, Q("Q00001"))}) {
        SCOPED_TRACE(project->ProjectParams().PrjID().toStdString());
        Select(project);
        EXPECT_FALSE(Offers(CWT_ProjectDelete));
        // Started all the same (command 2, an automation call): no form, nothing deleted.
        TModalDialogDriver driver(2000);
        StartMethod(CWT_ProjectDelete, project);
        EXPECT_TRUE(driver.Records().isEmpty());
        EXPECT_TRUE(driver.Unexpected().isEmpty());
    }
    EXPECT_EQ(Count(Q("LOCPRMGR"), Q("P00003")), 1);
    EXPECT_EQ(Scalar(Q("OtherDB"), Q("SELECT COUNT(*) FROM LOCPRMGR")).toInt(), 1);
}

} // namespace
} // namespace TMethProjectDelete_test

#include "TMethProjectDelete_test.moc"
