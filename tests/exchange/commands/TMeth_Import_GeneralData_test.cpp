// "Import general data" on the main window: offered on a query and on a project's objects node,
// the button states, the automatic mapping, mapping files in both modes, the update of the
// hits' general data from a text file, a preview that writes nothing, and the creation of new
// objects collected in a new group.

#include "exchange/commands/TMeth_Import_GeneralData.h"

#include "core/collections/TExtIniFile.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/util/TextFiles.h"
#include "exchange/imports/KolvexImport.h"
#include "exchange/imports/frames/KolvexImportFilePreview.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "tests/exchange/commands/ObjectCommands_fixture.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TMeth_Import_GeneralData_test {
namespace {

// Project P00001 with the BOHRUNG objects 1 and 2, whose EXTRA1 holds the keys K1 and K2.
class ImportGeneralDataTest : public ObjectCommandsTest {
protected:
    void SetUp() override
    {
        ObjectCommandsTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(FFolder.isValid());
        CreateProject(u"P00001"_s, u"Alpha"_s);
        AddObject(u"BOHRUNG"_s);
        AddObject(u"BOHRUNG"_s);
        for (int loc : {1, 2})
            Text(u"UPDATE %1 SET EXTRA1 = 'K%2' WHERE LOCID = %2"_s.arg(Table(u"LOC_BH_HEAD"_s)).arg(loc));
        if (TKOMDB_ObjectQuery* query = QueryNode()) {
            if (IKolvexObjectQuery* objectQuery = query->GetObjectQuery())
                objectQuery->SetExecuted(false);
        }
    }
    void TearDown() override
    {
        if (FForm)
            FForm->Free();
        ProcessEvents();
        ObjectCommandsTest::TearDown();
    }
    // The form made as the handler makes it, on the node, with the text file in its preview
    // (";" separated, every row selected).
    TMeth_Import_GeneralData* Open(TKOM_Elementar* Node, const QString& Source = QString())
    {
        FForm = static_cast<TMeth_Import_GeneralData*>(
            TKolvexMethodForm::CreateMethodForm(MethodClassOf<TMeth_Import_GeneralData>(), nullptr, nullptr));
        EXPECT_TRUE(FForm->TakeNode(Node));
        FForm->show();
        ProcessEvents();
        if (!Source.isEmpty()) {
            const QString file = FFolder.filePath(u"rows.csv"_s);
            SaveTextFileUTF8(file, Source);
            FForm->ImportFilePreview->SetImportFile(file);
            FForm->ImportFilePreview->SetImportTable(u";"_s);
            ProcessEvents();
        }
        return FForm;
    }
    static void SelectAllRows(TMeth_Import_GeneralData* Form)
    {
        QTest::mouseClick(Form->ImportFilePreview->BTAll, Qt::LeftButton);
    }
    static QStringList Sources(const TMeth_Import_GeneralData* Form)
    {
        QStringList names;
        for (int i = 0; i < Form->LBoxSource->count(); ++i)
            names << Form->LBoxSource->item(i)->text();
        return names;
    }
    static void Pick(TMeth_Import_GeneralData* Form, const QString& Source, const QString& Destination)
    {
        const QList<QListWidgetItem*> sources = Form->LBoxSource->findItems(Source, Qt::MatchExactly);
        ASSERT_EQ(sources.size(), 1) << Source.toStdString();
        Form->LBoxSource->setCurrentItem(sources.first());
        const QList<QTreeWidgetItem*> destinations = Form->DestFields->findItems(Destination, Qt::MatchExactly, 1);
        ASSERT_EQ(destinations.size(), 1) << Destination.toStdString();
        Form->DestFields->setCurrentItem(destinations.first());
    }
    QString Extra(int Loc, int Field)
    {
        return Text(u"SELECT EXTRA%1 FROM %2 WHERE LOCID = %3"_s.arg(Field).arg(Table(u"LOC_BH_HEAD"_s)).arg(Loc));
    }
    struct TButtons {
        bool Link, Import, Auto, Save, Preview, OK;
        bool operator==(const TButtons&) const = default;
    };
    static TButtons Buttons(const TMeth_Import_GeneralData* Form)
    {
        return {Form->BTLink->isEnabled(), Form->BTImport->isEnabled(), Form->BTAuto->isEnabled(),
                Form->BTSave->isEnabled(),  Form->BTPreview->isEnabled(), Form->ButtonOK->isEnabled()};
    }

    QTemporaryDir FFolder;
    QPointer<TMeth_Import_GeneralData> FForm;
    const QString FRows = u"KEY;extra2;Extra 1x;Nothing\nK1;first;a;x\nK2;second;b;y\n"_s;
};

// Registered at start: the query node and the objects node offer the command; it opens modally
// and closes with its close button.
TEST_F(ImportGeneralDataTest, TheCommandIsOfferedOnBothNodes)
{
    for (TKOM_Elementar* node : std::initializer_list<TKOM_Elementar*>{QueryNode(), ObjectsNode()}) {
        ASSERT_NE(node, nullptr);
        Select(*node);
        ASSERT_TRUE(OfferedCommands().contains(MessageText(4143))) << OfferedCommands().join(u',').toStdString();
        TModalDialogDriver driver;
        bool createMode = false;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            auto* form = qobject_cast<TMeth_Import_GeneralData*>(dialog);
            ASSERT_NE(form, nullptr);
            createMode = form->CreateMode();
            QTimer::singleShot(0, form, [form] { QTest::mouseClick(form->ButtonCancel, Qt::LeftButton); });
        });
        ASSERT_TRUE(StartOffered(MessageText(4143)));
        ProcessEvents();
        EXPECT_EQ(driver.Records().size(), 1);
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        EXPECT_EQ(createMode, node == ObjectsNode());
    }
}

// Update mode: without an object link nothing can be imported, previewed or saved; "Automatic"
// works only while the memo is blank and maps by short name (upper case on both sides) or by
// long name; picking fields builds the link and import lines.
TEST_F(ImportGeneralDataTest, ButtonStatesAndTheAutomaticMapping)
{
    TMeth_Import_GeneralData* form = Open(QueryNode());
    EXPECT_FALSE(form->CreateMode());
    EXPECT_FALSE(form->PNCreate->isVisible());
    EXPECT_EQ(Buttons(form), (TButtons{false, false, false, false, false, false})) << "no source yet";
    EXPECT_FALSE(form->DestFields->findItems(u"EXTRA1"_s, Qt::MatchExactly, 1).isEmpty());

    const QString file = FFolder.filePath(u"rows.csv"_s);
    SaveTextFileUTF8(file, FRows);
    form->ImportFilePreview->SetImportFile(file);
    form->ImportFilePreview->SetImportTable(u";"_s);
    ProcessEvents();
    EXPECT_EQ(Sources(form), (QStringList{u"KEY"_s, u"extra2"_s, u"Extra 1x"_s, u"Nothing"_s}));
    EXPECT_EQ(Buttons(form), (TButtons{false, false, true, false, false, false}));
    QTest::mouseClick(form->BTAuto, Qt::LeftButton);
    EXPECT_EQ(form->MemoImport->toPlainText(), u"EXTRA2=EXTRA2"_s);
    EXPECT_FALSE(form->BTAuto->isEnabled()) << "only while the memo is blank";
    EXPECT_FALSE(form->ButtonOK->isEnabled()) << "no object link";
    EXPECT_FALSE(form->BTSave->isEnabled());

    // A long name matches too (the destination's long name is "Extra 1").
    form->MemoImport->clear();
    const QList<QTreeWidgetItem*> extra1 = form->DestFields->findItems(u"EXTRA1"_s, Qt::MatchExactly, 1);
    ASSERT_EQ(extra1.size(), 1);
    const QString longName = extra1.first()->text(0);
    SaveTextFileUTF8(file, u"KEY;"_s + longName + u"\nK1;a\n"_s);
    form->ImportFilePreview->SetImportFile(file);
    form->ImportFilePreview->SetImportTable(u";"_s);
    ProcessEvents();
    QTest::mouseClick(form->BTAuto, Qt::LeftButton);
    EXPECT_EQ(form->MemoImport->toPlainText(), u"EXTRA1="_s + longName.toUpper());

    Pick(form, u"KEY"_s, u"EXTRA1"_s);
    EXPECT_TRUE(form->BTLink->isEnabled());
    QTest::mouseClick(form->BTLink, Qt::LeftButton);
    EXPECT_EQ(form->EDID->text(), u"EXTRA1=KEY"_s);
    EXPECT_EQ(Buttons(form), (TButtons{true, true, false, true, true, true}));
    QTest::mouseClick(form->BTImport, Qt::LeftButton);
    EXPECT_TRUE(form->MemoImport->toPlainText().endsWith(u"\nEXTRA1=KEY"_s));
}

// A mapping saved in update mode holds both sections; one saved in create mode has no object
// link, and loaded in update mode it leaves the link empty.
TEST_F(ImportGeneralDataTest, MappingFilesInBothModes)
{
    TMeth_Import_GeneralData* form = Open(QueryNode());
    form->EDID->setText(u"EXTRA1=KEY"_s);
    form->MemoImport->setPlainText(u"EXTRA2=EXTRA2\nEXTRA1=NAME"_s);
    const QString update = FFolder.filePath(u"update.ini"_s);
    form->SaveMapping(update);
    TExtIniFile saved(update);
    EXPECT_EQ(saved.ReadSectionFirstLine(u"Object link"_s), u"EXTRA1=KEY"_s);
    TStringList columns;
    saved.ReadSectionValues(u"Import columns"_s, columns);
    EXPECT_EQ(columns.Text(), u"EXTRA2=EXTRA2\r\nEXTRA1=NAME\r\n"_s);
    form->EDID->clear();
    form->MemoImport->clear();
    form->LoadMapping(update);
    EXPECT_EQ(form->EDID->text(), u"EXTRA1=KEY"_s);
    EXPECT_EQ(form->MemoImport->toPlainText(), u"EXTRA2=EXTRA2\nEXTRA1=NAME"_s);
    form->Free();
    ProcessEvents();

    TMeth_Import_GeneralData* creating = Open(ObjectsNode());
    EXPECT_TRUE(creating->CreateMode());
    EXPECT_FALSE(creating->EDID->isVisible());
    creating->MemoImport->setPlainText(u"EXTRA2=EXTRA2"_s);
    const QString create = FFolder.filePath(u"create.ini"_s);
    creating->SaveMapping(create);
    EXPECT_FALSE(TExtIniFile(create).SectionExists(u"Object link"_s));
    creating->Free();
    ProcessEvents();

    TMeth_Import_GeneralData* again = Open(QueryNode());
    again->EDID->setText(u"EXTRA1=KEY"_s);
    again->LoadMapping(create);
    EXPECT_TRUE(again->EDID->text().isEmpty());
    EXPECT_EQ(again->MemoImport->toPlainText(), u"EXTRA2=EXTRA2"_s);
}

// The update of the hits: no selected row refuses with 4158; the preview shows the protocol
// and writes nothing; the import writes the mapped column of the matched objects.
TEST_F(ImportGeneralDataTest, TheHitsAreUpdatedFromTheFile)
{
    TMeth_Import_GeneralData* form = Open(QueryNode(), FRows);
    form->EDID->setText(u"EXTRA1=KEY"_s);
    form->MemoImport->setPlainText(u"EXTRA2=extra2"_s);
    ASSERT_TRUE(form->ButtonOK->isEnabled());
    ASSERT_NE(form->ImportFilePreview->KolvexCxGrid(), nullptr);
    form->ImportFilePreview->KolvexCxGrid()->KolvexRootLevelView()->TableView()->clearSelection();
    {
        TModalDialogDriver driver;
        driver.ExpectClick(u"OK"_s);
        QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
        ProcessEvents();
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(driver.Records()[0].Text, MessageText(4158));
        EXPECT_EQ(driver.Records()[0].Title, MessageText(4143));
    }
    EXPECT_TRUE(Extra(1, 2).isEmpty());

    SelectAllRows(form);
    QString protocol;
    {
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
            protocol = record.Title;
            QTimer::singleShot(0, dialog, [dialog] { qobject_cast<QDialog*>(dialog)->reject(); });
        });
        QTest::mouseClick(form->BTPreview, Qt::LeftButton);
        ProcessEvents();
        EXPECT_EQ(driver.Records().size(), 1) << "the protocol";
    }
    EXPECT_EQ(protocol, MessageText(6634));
    EXPECT_TRUE(Extra(1, 2).isEmpty()) << "a preview writes nothing";
    {
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            QTimer::singleShot(0, dialog, [dialog] { qobject_cast<QDialog*>(dialog)->reject(); });
        });
        QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
        ProcessEvents();
        EXPECT_EQ(driver.Records().size(), 1);
    }
    EXPECT_EQ(Extra(1, 2), u"first"_s);
    EXPECT_EQ(Extra(2, 2), u"second"_s);
    EXPECT_EQ(Extra(1, 1), u"K1"_s) << "the link stays";
}

// Create mode: without an object type 4162; a preview adds no object, no query and no node;
// the import makes one object per row, collected in a new group under the objects node.
TEST_F(ImportGeneralDataTest, NewObjectsAreCollectedInANewGroup)
{
    TMeth_Import_GeneralData* form = Open(ObjectsNode(), u"EXTRA1;EXTRA2\nN1;one\nN2;two\n"_s);
    form->MemoImport->setPlainText(u"EXTRA1=EXTRA1\nEXTRA2=EXTRA2"_s);
    SelectAllRows(form);
    ASSERT_TRUE(form->ButtonOK->isEnabled());
    Progress.Notices.clear();
    QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
    ProcessEvents();
    ASSERT_EQ(Progress.Notices.size(), 1);
    EXPECT_EQ(Progress.Notices[0].Msg, MessageText(4162));
    EXPECT_EQ(Progress.Notices[0].Caption, MessageText(4143));
    EXPECT_EQ(ObjectCount(), 2);

    const int entry = form->DDObjectTypes->findText(u"[BOHRUNG]"_s, Qt::MatchEndsWith);
    ASSERT_GE(entry, 0);
    form->DDObjectTypes->setCurrentIndex(entry);
    Q_EMIT form->DDObjectTypes->activated(entry);
    EXPECT_FALSE(form->DestFields->findItems(u"EXTRA2"_s, Qt::MatchExactly, 1).isEmpty());
    const qsizetype nodesBefore = ObjectsNode()->Count();
    const auto closeProtocol = [](TModalDialogDriver& driver) {
        driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
            QTimer::singleShot(0, dialog, [dialog] { qobject_cast<QDialog*>(dialog)->reject(); });
        });
    };
    {
        TModalDialogDriver driver;
        closeProtocol(driver);
        QTest::mouseClick(form->BTPreview, Qt::LeftButton);
        ProcessEvents();
        EXPECT_EQ(driver.Records().size(), 1);
    }
    EXPECT_EQ(ObjectCount(), 2) << "a preview creates nothing";
    EXPECT_EQ(ObjectsNode()->Count(), nodesBefore);
    {
        TModalDialogDriver driver;
        closeProtocol(driver);
        QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
        ProcessEvents();
        EXPECT_EQ(driver.Records().size(), 1);
    }
    EXPECT_EQ(ObjectCount(), 4);
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM %1 WHERE EXTRA2 IN ('one', 'two')"_s.arg(Table(u"LOC_BH_HEAD"_s))), 2);
    ASSERT_EQ(ObjectsNode()->Count(), nodesBefore + 1);
    bool named = false;
    for (qsizetype i = 0; i < ObjectsNode()->Count(); ++i)
        if (TKOM_Elementar* child = ObjectsNode()->ChildNode(i))
            named = named || child->UserClassName().startsWith(MessageText(1597) + u' ');
    EXPECT_TRUE(named);
}

} // namespace
} // namespace TMeth_Import_GeneralData_test
