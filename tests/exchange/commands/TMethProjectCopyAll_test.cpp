// Copying all projects of a database on the main window: the destinations offered, two projects
// with their objects, measured values and the database definitions, an empty source, and a
// destination that holds one of the identifiers already; both database nodes end closed.

#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "db/project/PJ_PrjDefObj.h"
#include "db/project/PJ_PrjDefs.h"
#include "db/project/PJ_TC.h"
#include "db/connection/KDO_ADCObjectTypeDefs.h"
#include "documents/DocumentsStart.h"
#include "documents/TADCObject.h"
#include "exchange/commands/TDlg_ShowDataTypeDiffs.h"
#include "exchange/commands/TMethProjectCopyAll.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "tests/exchange/commands/ExchangeCommands_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMsgBox.h"

#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace TMethProjectCopyAll_test {
namespace {

QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

const QString kDB = QStringLiteral("NodeDB");
const QString kOther = QStringLiteral("OtherDB");

// Prepare fills both databases, closes them and opens NodeDB again in the tree; CopyAll then runs
// the command against a queue of dialog answers, and the tests read the outcome from the database
// with Registered and Count. SourceNode and TargetNode are null until Prepare has run, so a test
// calls it first.
class ProjectCopyAllTest : public ExchangeCommandsTest {
protected:
    // NodeDB: the projects (each with two measured objects) and a database group; OtherDB: the
    // data type without NOTE and the projects given. Opened through the tree.
    void Prepare(const QStringList& SourceProjects, const QStringList& TargetProjects = {})
    {
        AddMeasuredObjectType();
        TPJO_Database* source = OpenDatabase(kDB);
        TPJO_Database* target = OpenDatabase(kOther);
        // A fatal gtest assertion leaves the function with a plain return, so Prepare has to stay
        // void and hands its nodes over as members.
        ASSERT_TRUE(source && target);
        // NOTE exists in the source alone. With projects to copy, this difference is what the
        // comparison dialog is expected for; the empty source has the same difference and is
        // expected to bring up no such dialog.
        PrepareMeasurements(*source, {Q("LEVEL|m|Level"), Q("NOTE||Note")});
        for (const QString& id : SourceProjects)
            AddMeasuredProject(*source, id, Q("Project ") + id, 2);
        // The definitions are owned here and live to the end of Prepare, past the two calls that
        // take them together with the raw group pointer.
        TKOwned<TPJO_PrjDefs> definitions(new TPJO_PrjDefs());
        TPJO_PrjDefObj* group =
            source->PRJDEF_AddQuery(kqqet_group, kqqrt_loc, Q("Database group"), Q("DBDEF"), *definitions);
        // This entry is what the tests look for in SYS_PRJDEFS of OtherDB, by PRJ_ID DBDEF and the
        // name Database group.
        source->PRJDEF_HandleData(2, Q("DBDEF"), group, definitions.get());
        // NodeDB gets document tables, OtherDB does not. The documents box therefore starts
        // enabled and ticked in CopyAll.
        source->DOCUMENTS_CheckOrCreateADCTables(tddl_CheckOrCreate);
        PrepareMeasurements(*target, {Q("LEVEL|m|Level")});
        // Runs even when TargetProjects is empty, so the project manager of the destination is
        // prepared before the copy.
        target->PRJMAN_Prepare();
        // The name differs from the source on purpose of the check: Held P00002 here against
        // Project P00002 there tells which of the two a row came from.
        for (const QString& id : TargetProjects)
            CreateProject(*target, id, Q("Held ") + id);
        source->KDO_CloseDataBase();
        target->KDO_CloseDataBase();
        SourceNode = OpenDatabaseNode(kDB);
        // The destination is looked up without being opened, unlike the source. The command thus
        // meets a closed OtherDB, and ProjectCopyAllDocumentsTest has to open it itself.
        TargetNode = DatabaseNode(kOther);
        ASSERT_TRUE(SourceNode && TargetNode);
    }
    QStringList Registered(const QString& Name)
    {
        // Rows joins the columns with a bar, as in P00001|Project P00001. The ORDER BY lets the
        // tests compare with a fixed list.
        return Rows(Name, Q("SELECT PRJ_ID, PRJ_NAME FROM LOCPRMGR ORDER BY PRJ_ID"));
    }
    qint32 Count(const QString& Name, const QString& TabName, const QString& Where)
    {
        // Where goes into the statement as it stands, so the caller writes the SQL quotes, as in
        // PRJ_ID = 'P00001'.
        return Scalar(Name, Q("SELECT COUNT(*) FROM ") + Table(Name, TabName) + Q(" WHERE ") + Where).toInt();
    }
    // Starts the command on NodeDB, chooses OtherDB and clicks OK; Proceed in the comparison;
    // the closing message (when Message) answered. Errors of OK are returned.
    QStringList CopyAll(bool Comparison, bool Message, QList<TModalDialogRecord>* Records)
    {
        Select(SourceNode);
        // The answers are queued before the command starts, because the dialogs run inside
        // StartFromList. For the same reason the lambdas may refer to the locals of this method.
        TModalDialogDriver driver(2000);
        // A QPointer turns null when its dialog is destroyed, which is how the end of this method
        // sees that the form is gone.
        QPointer<TMethProjectCopyAll> form;
        QStringList errors;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            form = qobject_cast<TMethProjectCopyAll*>(dialog);
            ASSERT_NE(form, nullptr);
            // OtherDB is the one entry: the source itself is not offered as a destination.
            ASSERT_EQ(form->LVDest->Count(), 1);
            EXPECT_EQ(form->LVDest->Item(0)->text(0), kOther);
            EXPECT_FALSE(form->ButtonOK->isEnabled());
            // The source has document tables; the destination cannot hold documents.
            EXPECT_TRUE(form->CBADC->isEnabled() && form->CBADC->isChecked());
            // visualItemRect gives viewport coordinates, so the click has to go to the viewport
            // and not to the list itself.
            const QRect item = form->LVDest->visualItemRect(form->LVDest->Item(0));
            QTest::mouseClick(form->LVDest->viewport(), Qt::LeftButton, {}, item.center());
            EXPECT_TRUE(form->ButtonOK->isEnabled());
            EXPECT_FALSE(form->CBADC->isEnabled() || form->CBADC->isChecked());
            // OK is handled from the event loop, after this action has returned, so that the next
            // dialog meets the next queued answer. With the form as context the call is dropped if
            // the form is gone by then.
            QTimer::singleShot(0, form, [&] {
                try {
                    // Called directly instead of by a mouse click: an exception must not pass
                    // through Qt's event handling, and here it can be caught and turned into
                    // lines.
                    form->ButtonOKClick();
                } catch (const std::exception& e) {
                    GetErrorLines(e, errors);
                }
            });
        });
        // The order of the expectations is the order of the dialogs: form, comparison, closing
        // message. A run with both flags set gives records 0, 1 and 2; without the comparison the
        // message is record 1.
        if (Comparison) {
            driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
                auto* comparison = qobject_cast<TDlg_ShowDataTypeDiffs*>(dialog);
                ASSERT_NE(comparison, nullptr);
                QTest::mouseClick(comparison->ButtonProceed, Qt::LeftButton);
            });
        }
        if (Message)
            driver.ExpectClick(MsgDlgButtonCaption(mbOK));
        EXPECT_TRUE(StartFromList(MessageText(2558)));
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        EXPECT_FALSE(form);
        *Records = driver.Records();
        return errors;
    }

    TKOMDB_Database* SourceNode = nullptr;
    TKOMDB_Database* TargetNode = nullptr;
};

TEST_F(ProjectCopyAllTest, EveryProjectWithItsValuesAndTheDatabaseDefinitionsGoesAcross)
{
    Prepare({Q("P00001"), Q("P00002")});
    QList<TModalDialogRecord> records;
    EXPECT_TRUE(CopyAll(true, true, &records).isEmpty());
    ASSERT_EQ(records.size(), 3);
    // The closing message carries the number of projects copied, here 2.
    EXPECT_EQ(FlatText(records.at(2).Text), FlatText(GetResMessageFmt(2565, {2})));
    EXPECT_EQ(records.at(2).Title, MessageText(2558));
    EXPECT_EQ(Registered(kOther), (QStringList{Q("P00001|Project P00001"), Q("P00002|Project P00002")}));
    for (const char* id : {"P00001", "P00002"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Count(kOther, Q("LOC_LOCREG"), Q("PRJ_ID = '%1'").arg(Q(id))), 2);
        // arg replaces the marker %1 and leaves the last percent sign as the SQL wildcard, giving
        // 'P00001%'. Two objects per project lead to two rows.
        EXPECT_EQ(Count(kOther, Q("MES_MESREG"), Q("INVID LIKE '%1%'").arg(Q(id))), 2);
    }
    EXPECT_EQ(Count(kOther, Q("SYS_PRJDEFS"), Q("PRJ_ID = 'DBDEF' AND OBJ_NAME = 'Database group'")), 1);
    EXPECT_FALSE(SourceNode->IsOpen());
    EXPECT_FALSE(TargetNode->IsOpen());
}

TEST_F(ProjectCopyAllTest, AnEmptySourceCopiesNoProjectButItsDefinitions)
{
    Prepare({});
    QList<TModalDialogRecord> records;
    EXPECT_TRUE(CopyAll(false, true, &records).isEmpty());
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(FlatText(records.at(1).Text), FlatText(GetResMessageFmt(2565, {0})));
    EXPECT_TRUE(Registered(kOther).isEmpty());
    EXPECT_EQ(Count(kOther, Q("SYS_PRJDEFS"), Q("PRJ_ID = 'DBDEF' AND OBJ_NAME = 'Database group'")), 1);
    EXPECT_FALSE(SourceNode->IsOpen());
    EXPECT_FALSE(TargetNode->IsOpen());
}

TEST_F(ProjectCopyAllTest, AnIdentifierTheDestinationHoldsStopsThereAndBothNodesClose)
{
    Prepare({Q("P00001"), Q("P00002"), Q("P00003")}, {Q("P00002")});
    QList<TModalDialogRecord> records;
    const QStringList errors = CopyAll(true, false, &records);
    // Fatal, because last() must not be called on an empty list.
    ASSERT_FALSE(errors.isEmpty());
    // The last line names the project being copied, with the source's name for it; the reason, the
    // identifier in use, is searched for anywhere in the lines.
    EXPECT_EQ(errors.last(), GetResMessageFmt(1990, {Q("P00002"), Q("Project P00002")}));
    EXPECT_TRUE(errors.contains(GetResMessageFmt(1986, {Q("P00002")})));
    // The project before it stays; the held one is unchanged; the one after it never came.
    EXPECT_EQ(Registered(kOther), (QStringList{Q("P00001|Project P00001"), Q("P00002|Held P00002")}));
    EXPECT_EQ(Count(kOther, Q("LOC_LOCREG"), Q("PRJ_ID = 'P00001'")), 2);
    // CreateProject gave the held project no objects, so a row here would have come from the copy.
    EXPECT_EQ(Count(kOther, Q("LOC_LOCREG"), Q("PRJ_ID = 'P00002'")), 0);
    EXPECT_FALSE(SourceNode->IsOpen());
    EXPECT_FALSE(TargetNode->IsOpen());
}

// OtherDB holds documents: the document data of the database go across with the box ticked.
class ProjectCopyAllDocumentsTest : public ProjectCopyAllTest {
protected:
    void SetUp() override
    {
        ProjectCopyAllTest::SetUp();
        InstallDocumentsServices();
        QFile ini(AppFolder + Q("OtherDB.INI"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // The file is closed when ini goes out of scope at the end of SetUp, which puts the
        // settings on disk before Prepare opens OtherDB.
        ini.write("[Documents]\r\nEnabled=TRUE\r\n");
    }
    void TearDown() override
    {
        ProjectCopyAllTest::TearDown();
        // The factory is set through a free function and is not a member of the fixture, so it is
        // emptied here to keep it from reaching the tests that follow.
        SetADCObjectTypeDefsFactory({});
    }
};

TEST_F(ProjectCopyAllDocumentsTest, TheDatabasesOwnDocumentsGoAcrossWithTheBoxTicked)
{
    Prepare({});
    // Open, the destination knows its document settings.
    ASSERT_EQ(OpenDatabaseNode(kOther), TargetNode);
    ASSERT_TRUE(TargetNode->GetPPJO_Database()->DOCUMENTS_CanUse());
    TPJO_Database* source = SourceNode->GetPPJO_Database();
    TADCObject document;
    document.ADC_TYPE = Q("URL");
    document.ADC_NAME = Q("Site map");
    document.ADC_FILE = Q("https://example.org/map");
    // DBDEF is the identifier Prepare uses for the database definitions, so this document belongs
    // to the database and not to a project. It can go across although the source has no projects.
    document.ADC_PRJID = Q("DBDEF");
    document.ADC_INVID = Q("DATABASE");
    document.ADC_DB = source;
    source->DOCUMENTS_AddDocument(document, false);
    // The command starts from the selected node, so NodeDB is selected after the work on OtherDB.
    Select(SourceNode);
    TModalDialogDriver driver(2000);
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TMethProjectCopyAll*>(dialog);
        ASSERT_NE(form, nullptr);
        const QRect item = form->LVDest->visualItemRect(form->LVDest->Item(0));
        QTest::mouseClick(form->LVDest->viewport(), Qt::LeftButton, {}, item.center());
        // The opposite of CopyAll, where choosing the closed OtherDB switches the box off.
        EXPECT_TRUE(form->CBADC->isEnabled() && form->CBADC->isChecked());
        // form is a local of the action and is gone when the timer fires, so the inner lambda
        // copies the pointer.
        QTimer::singleShot(0, form, [form] { QTest::mouseClick(form->ButtonOK, Qt::LeftButton); });
    });
    driver.ExpectClick(MsgDlgButtonCaption(mbOK));
    ASSERT_TRUE(StartFromList(MessageText(2558)));
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_EQ(Count(kOther, Q("ADC_ADCLINK"), Q("PRJ_ID = 'DBDEF'")), 1);
}

} // namespace
} // namespace TMethProjectCopyAll_test
