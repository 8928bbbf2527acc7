// The data-type manager on the database node of the record-editing fixture's database: offered
// once the library registers it, started from the node as a user would.

#include "tests/measurements/editor/Meth_DBMesEditCx_fixture.h"

#include "db/connection/KDO_DatabaseDefs.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "core/messages/MessageText.h"
#include "measurements/editor/Func_DBDataTypeManager.h"
#include "measurements/editor/TKFRM_MeasurementDatatypeDB.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameRegistration.h"
#include "ui/frames/TKFRM_Collection.h"
#include "ui/frames/TKolvexFrameHandler.h"
#include "tables/TK_TableStructures.h"
#include "ui/frames/TKolvexClassEditPanel.h"

#include <QtCore/QScopeGuard>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

namespace Func_DBDataTypeManager_test {
namespace {

using namespace MesEditorTest;
using namespace Qt::StringLiterals;

// The database node of the test's database.
class TTestDatabaseNode : public TKOMDB_Database {
    TK_DECLARE_CLASS(TTestDatabaseNode, TKOMDB_Database)
public:
    // The override below hands this pointer to the node's own code, so it has to be set before the
    // node is asked for its commands; until then it is null.
    TPJO_Database* TestDatabase = nullptr;   // not owned
    TPJO_Database* GetPPJO_Database() const override { return TestDatabase; }

protected:
    TTestDatabaseNode() = default;
};

// Adds to the record-editing fixture a database node and the two things a user does with it:
// asking which commands it offers, and starting the manager.
class DataTypeManagerTest : public MesRecordEditingTest {
protected:
    void TearDown() override
    {
        // The node points to the fixture's database without owning it, so it goes before the base
        // takes the database down.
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
        // The list belongs to the handler and outlives this call. Without clearing it, a command
        // left from an earlier question could still be found and the answer would not turn from
        // true to false.
        list.Clear();
        DatabaseNodeOfTest().GetMethodList();
        return list.HasMethod(CWT_MesDB_DTM);
    }
    void StartManager()
    {
        // The command is run directly, whether or not the node offers it; the refusal test relies
        // on that for the manager switched off. With a modal dialog the call returns only after
        // the dialog is closed, so the driver that closes it must be in place beforehand.
        FUi.Main()->ShowKolvexMethod(CWT_MesDB_DTM, -1, nullptr, {}, &DatabaseNodeOfTest(), ewpt_Ignore, QPoint());
        TUiHarness::Process();
    }

    TKOwned<TTestDatabaseNode> Node;
};

TEST_P(DataTypeManagerTest, TheDatabaseNodeOffersTheManagerOnceTheLibraryRegistersIt)
{
    SQLITE_ONLY();
    EXPECT_TRUE(Offered());
    // Stopping the step withdraws the library's registration; the handler is then emptied and
    // filled again, so the answer below shows what it gets without the library.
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
    // Set to 0 beforehand, so that the 1 read at the end can only come from the manager's run.
    WriteSystemRegistryInteger(u"ChildWindows\\DATATYPEMANAGER"_s, QString(), u"ConfirmSysConfig"_s, 0);
    // Added last but first by name, so the expected order appears only if the manager sorts.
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
    // DataType(i) gives null past the last entry, which ends the loop. The names are read from the
    // database's own list after the dialog has closed, so the sorting changed that list and not
    // just the view.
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
    // The cases separate offering from starting. A database for queries only still shows the
    // command but answers with the message; with the manager switched off the command is missing
    // too, and starting it directly gives the same message.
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
    // Two cases compare with the text under number 11040; this line makes sure that the number
    // holds the intended message and not an empty or foreign one.
    ASSERT_TRUE(MessageText(11040).startsWith(u"The data type manager has been disabled for the current project."_s));
    const qint32 status = Db().StatusFlag();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Name);
        Interaction().Notices.clear();
        // The bit is added to the original flags, so the other flags stay as they were; the
        // original value is set again at the end of the pass.
        Db().SetStatusFlag(status | row.Status);
        TKOwned<TKClass_TableStructure> objectRegister;
        if (row.Empty) {
            // The copy is taken before the structure is deleted, as it is needed to put LOCREG
            // back. Without LOCREG the database reports itself as empty, which the check below
            // confirms.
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
        // release() gives the copy up to the database's structures, so that the next case finds
        // LOCREG again.
        if (objectRegister)
            Db().DatabaseStructures().Insert(objectRegister.release());
    }
}

// A new data type as a user makes it in the manager: added in the list, named and given a code
// in its frame, one parameter added, offered for the borehole points, the dialog closed. Each
// step reached the database at once: after closing and after the database's description is
// read again, the manager shows the data type with its parameter.
TEST_P(DataTypeManagerTest, ANewDataTypeAndItsParameterAreWrittenAsTheyAreMade)
{
    SQLITE_ONLY();
    // The frames as the start registers them.
    InitFrameClassRegistry();
    // The guard frees the registry on each way out, also when an ASSERT leaves the test early.
    const auto frames = qScopeGuard([] { FreeFrameClassRegistry(); });
    // The step is stopped and started so that it runs once more with the frame registry in place;
    // the handler's methods and the frames are collected after it.
    FSteps->Stop(kstp_UserInterface);
    FSteps->Start(kstp_UserInterface);
    Handler().RegisterMethodClasses();
    ASSERT_GT(RegisterFrameClasses(), 0);
    const auto typed = [](QLineEdit* Edit, const QString& Text) {
        // Selecting all makes the first key replace the old text, and Return commits the entry.
        // Writing or refusing happens on that commit, so the events are worked off before the
        // caller looks at the result.
        Edit->setFocus();
        Edit->selectAll();
        QTest::keyClicks(Edit, Text);
        QTest::keyClick(Edit, Qt::Key_Return);
        TUiHarness::Process();
    };
    const auto frameOf = [](QWidget* Dialog) -> TKFRM_MeasurementDatatypeDB* {
        // The dialog can hold several frames of this class, so the visible one is taken: the one
        // of the node chosen.
        for (TKFRM_MeasurementDatatypeDB* frame : Dialog->findChildren<TKFRM_MeasurementDatatypeDB*>()) {
            if (frame->isVisible())
                return frame;
        }
        return nullptr;
    };
    const auto nodeTexts = [](TDlg_TKProp* Dialog) {
        QStringList texts;
        QTreeWidgetItem* root = Dialog->ClassEditPanel->PropertyTV->topLevelItem(0);
        for (int i = 0; root && i < root->childCount(); ++i)
            texts.append(root->child(i)->text(0));
        return texts;
    };
    // A click on the node of that text.
    const auto clickNode = [](TDlg_TKProp* Dialog, const QString& Text) {
        TKolvexTreeView* tree = Dialog->ClassEditPanel->PropertyTV;
        QTreeWidgetItem* root = tree->topLevelItem(0);
        for (int i = 0; root && i < root->childCount(); ++i) {
            QTreeWidgetItem* node = root->child(i);
            if (node->text(0) != Text)
                continue;
            // The click goes to a point in the viewport, and visualItemRect gives a usable one
            // only for an item in view, so the tree is scrolled there first. The texts are
            // compared in full; false means there is no such node below the root.
            tree->scrollToItem(node);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(node).center());
            TUiHarness::Process();
            return true;
        }
        return false;
    };
    QStringList before;
    QString root;
    QString stateBefore;
    QString stateAfter;
    QStringList params;
    // An ASSERT inside the dialog's lambda leaves only that lambda. This flag is set as its last
    // step, so the test can tell afterwards whether the sequence ran to its end.
    bool steps = false;
    // The dialog's steps run in its own loop; the two refusals are message boxes of their own.
    TModalDialogDriver driver(30000);
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        // The zero timer lets the driver's handler return first; the steps then run from the
        // dialog's event loop. This way the driver is free to answer the message boxes that open
        // in the middle of them.
        QTimer::singleShot(0, dialog, [&, dialog] {
            // However the steps end, the dialog is closed; otherwise StartManager would wait on.
            const auto end = qScopeGuard([dialog] { qobject_cast<TDlg_TKProp*>(dialog)->ButtonCancel->click(); });
            auto* properties = qobject_cast<TDlg_TKProp*>(dialog);
            ASSERT_NE(properties, nullptr);
            root = properties->ClassEditPanel->PropertyTV->topLevelItem(0)->text(0);
            before = nodeTexts(properties);
            TKFRM_Collection* list = nullptr;
            for (TKFRM_Collection* frame : dialog->findChildren<TKFRM_Collection*>()) {
                if (frame->isVisible())
                    list = frame;
            }
            ASSERT_NE(list, nullptr) << "the list of data types";
            EXPECT_FALSE(list->SB_Delete->isVisible()) << "a data type is removed by its own command";
            list->SB_Add->click();
            TUiHarness::Process();
            // The new row and its node name themselves; a click on the node opens its frame.
            ASSERT_EQ(list->SeriesView->Count(), 3);
            EXPECT_EQ(list->SeriesView->Item(2)->text(0), MessageText(11860));
            ASSERT_TRUE(clickNode(properties, MessageText(11860)));
            TKFRM_MeasurementDatatypeDB* frame = frameOf(dialog);
            ASSERT_NE(frame, nullptr) << "the new data type's frame";
            stateBefore = frame->LBState->text();
            EXPECT_FALSE(frame->BTAddParam->isEnabled()) << "parameters once the data type is written";
            // A code taken and a code of the wrong form are refused.
            typed(frame->EDCode, u"GWS"_s);
            // Each refused code opens a message box, and the driver answers the two boxes in the
            // order its clicks were queued, first for "GWS", then for "9AB".
            typed(frame->EDCode, u"9AB"_s);
            // A valid code in small letters is taken and stored as "PHQ", but a row is written
            // only once there is a name as well.
            typed(frame->EDCode, u"phq"_s);
            EXPECT_EQ(Rows(u"SYS_DATTYPES"_s, u"DAT_TYPE = 'PHQ'"_s), 0) << "not without a name";
            typed(frame->EDName, u"pH checks"_s);
            EXPECT_EQ(Rows(u"SYS_DATTYPES"_s, u"DAT_TYPE = 'PHQ'"_s), 1) << "written when named";
            EXPECT_TRUE(frame->EDCode->isReadOnly()) << "the code names its tables";
            stateAfter = frame->LBState->text();
            EXPECT_EQ(nodeTexts(properties).last(), u"pH checks [PHQ]"_s);
            // Here nothing is committed with Return: the parameter is made by the button. Its
            // field name is turned to capitals, "ph" to "PH", while the long name stays as typed.
            QTest::keyClicks(frame->EDParamName, u"ph"_s);
            QTest::keyClicks(frame->EDParamLong, u"pH value"_s);
            frame->BTAddParam->click();
            TUiHarness::Process();
            EXPECT_EQ(Rows(u"SYS_MESSTRS"_s, u"FIELD_NAME = 'PH' AND FIELD_LONG = 'pH value' AND TAB_DESC LIKE 'PHQ%'"_s),
                      1);
            for (int i = 0; i < frame->LBXParams->count(); ++i)
                params.append(frame->LBXParams->item(i)->text());
            // Offered for the borehole points.
            const QList<QListWidgetItem*> borehole = frame->LBXInvTypes->findItems(u"[BRG]"_s, Qt::MatchEndsWith);
            ASSERT_EQ(borehole.size(), 1);
            EXPECT_EQ(borehole.first()->checkState(), Qt::Unchecked);
            // Setting the state raises the list's change signal as a click would; the row in
            // SYS_INVTABS checked further down is the outcome.
            borehole.first()->setCheckState(Qt::Checked);
            TUiHarness::Process();
            steps = true;
        });
    });
    driver.ExpectClick(u"OK"_s);
    driver.ExpectClick(u"OK"_s);
    StartManager();
    EXPECT_TRUE(steps);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    QStringList shown;
    for (const TModalDialogRecord& record : driver.Records())
        shown.append(record.Title + u": "_s + record.Text.simplified());
    // Three records: the manager's dialog at index 0, then the boxes for "GWS" and "9AB". The
    // joined titles and texts only serve the failure message.
    ASSERT_EQ(driver.Records().size(), 3) << shown.join(u" | "_s).toStdString();
    EXPECT_EQ(driver.Records()[1].Text.simplified(), FormatMessagePattern(MessageText(11862), {u"GWS"_s}));
    EXPECT_EQ(driver.Records()[2].Text.simplified(), FormatMessagePattern(MessageText(11861), {u"9AB"_s}));
    EXPECT_EQ(root, MessageText(7065));
    EXPECT_EQ(before, (QStringList{u"Groundwater [GWS]"_s, u"Laboratory [LAB]"_s}));
    EXPECT_EQ(stateBefore, MessageText(11863));
    EXPECT_EQ(stateAfter, MessageText(11864));
    EXPECT_EQ(params, QStringList{u"PH - pH value"_s});
    EXPECT_EQ(Rows(u"SYS_DATTYPES"_s, u"DAT_TYPE = 'PHQ' AND DAT_NAME = 'pH checks'"_s), 1);
    EXPECT_EQ(Rows(u"SYS_INVTABS"_s, u"INV_TYPE = 'BRG' AND DAT_TYPE = 'PHQ'"_s), 1);
    EXPECT_EQ(Rows(u"SYS_DATTYPES"_s), 3) << "the refused codes left nothing";

    // The description read again from the database, the manager opened again.
    Db().MEASUREMENTS_LoadSystemData();
    // Reading the description anew replaces what the first dialog left in memory, so the second
    // one can only show what was stored.
    QStringList again;
    QStringList paramsAgain;
    TModalDialogDriver reopened(30000);
    reopened.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        QTimer::singleShot(0, dialog, [&, dialog] {
            auto* properties = qobject_cast<TDlg_TKProp*>(dialog);
            const auto end = qScopeGuard([properties] { properties->ButtonCancel->click(); });
            again = nodeTexts(properties);
            ASSERT_TRUE(clickNode(properties, u"pH checks [PHQ]"_s));
            TKFRM_MeasurementDatatypeDB* frame = frameOf(dialog);
            ASSERT_NE(frame, nullptr);
            for (int i = 0; i < frame->LBXParams->count(); ++i)
                paramsAgain.append(frame->LBXParams->item(i)->text());
        });
    });
    StartManager();
    EXPECT_TRUE(reopened.Unexpected().isEmpty());
    EXPECT_EQ(again, (QStringList{u"Groundwater [GWS]"_s, u"Laboratory [LAB]"_s, u"pH checks [PHQ]"_s}));
    EXPECT_EQ(paramsAgain, QStringList{u"PH - pH value"_s});
}

// A stored data type changed as a user changes it: its name, one parameter's long name, unit
// and decimals, another parameter removed after the confirmation; a parameter's field name is
// refused, since it names the column of its values. After closing and reading the database's
// description again, the reopened manager shows the changes.
TEST_P(DataTypeManagerTest, ChangesOfAStoredDataTypeAndItsParametersAreWrittenAsTheyAreMade)
{
    SQLITE_ONLY();
    InitFrameClassRegistry();
    const auto frames = qScopeGuard([] { FreeFrameClassRegistry(); });
    FSteps->Stop(kstp_UserInterface);
    FSteps->Start(kstp_UserInterface);
    Handler().RegisterMethodClasses();
    ASSERT_GT(RegisterFrameClasses(), 0);
    const auto frameOf = [](QWidget* Dialog) -> TKFRM_MeasurementDatatypeDB* {
        for (TKFRM_MeasurementDatatypeDB* frame : Dialog->findChildren<TKFRM_MeasurementDatatypeDB*>()) {
            if (frame->isVisible())
                return frame;
        }
        return nullptr;
    };
    const auto clickNode = [](TDlg_TKProp* Dialog, const QString& Text) {
        TKolvexTreeView* tree = Dialog->ClassEditPanel->PropertyTV;
        QTreeWidgetItem* root = tree->topLevelItem(0);
        for (int i = 0; root && i < root->childCount(); ++i) {
            QTreeWidgetItem* node = root->child(i);
            if (node->text(0) != Text)
                continue;
            tree->scrollToItem(node);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(node).center());
            TUiHarness::Process();
            return true;
        }
        return false;
    };
    // Unlike its namesake in the test before, this one does not press Return: parameter edits are
    // taken over by a button, and the data type's name gets its Return separately.
    const auto typed = [](QLineEdit* Edit, const QString& Text) {
        Edit->setFocus();
        Edit->selectAll();
        QTest::keyClicks(Edit, Text);
        TUiHarness::Process();
    };
    const auto choose = [](QListWidget* List, const QString& Prefix) {
        for (int i = 0; i < List->count(); ++i) {
            // The first entry that starts with the prefix is clicked, so "LEVEL" picks "LEVEL -
            // LEVEL long". There is no scrolling: the entry has to be in view.
            if (List->item(i)->text().startsWith(Prefix)) {
                QTest::mouseClick(List->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  List->visualItemRect(List->item(i)).center());
                TUiHarness::Process();
                return true;
            }
        }
        return false;
    };
    const auto paramsOf = [](const TKFRM_MeasurementDatatypeDB& Frame) {
        QStringList texts;
        for (int i = 0; i < Frame.LBXParams->count(); ++i)
            texts.append(Frame.LBXParams->item(i)->text());
        return texts;
    };
    // Makes sure the parameter is there to begin with; without this the count of 0 after its
    // removal would prove nothing.
    ASSERT_EQ(Rows(u"SYS_MESSTRS"_s, u"TAB_DESC LIKE 'GWS%' AND FIELD_NAME = 'TEMP'"_s), 1);
    // The data type's value table of the small model, whose columns are its parameters.
    TKClass_MeasurementDataType* gws = Db().DatabaseINV().DATATYPE_ROOT_FindDataType(u"GWS"_s);
    ASSERT_NE(gws, nullptr);
    // The value table has to be there before the manager opens, so that changes to parameters meet
    // a table with real columns. The lines below confirm it under the name it has in this project.
    Db().MEASUREMENTS_CheckDataTypeStructures(*gws);
    const QString valueTable = Db().KDO_GetPrjTabName(u"MES_GWSTAB01"_s);
    ASSERT_TRUE(Db().TableInDBExists(valueTable));
    QString shownAfterSelection;
    bool changeOffered = false;
    QStringList params;
    bool steps = false;
    TModalDialogDriver driver(30000);
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        QTimer::singleShot(0, dialog, [&, dialog] {
            auto* properties = qobject_cast<TDlg_TKProp*>(dialog);
            ASSERT_NE(properties, nullptr);
            const auto end = qScopeGuard([properties] { properties->ButtonCancel->click(); });
            ASSERT_TRUE(clickNode(properties, u"Groundwater [GWS]"_s));
            TKFRM_MeasurementDatatypeDB* frame = frameOf(dialog);
            ASSERT_NE(frame, nullptr);
            EXPECT_FALSE(frame->BTChangeParam->isEnabled()) << "no parameter chosen";
            // The data type's name.
            typed(frame->EDName, u"Groundwater levels"_s);
            QTest::keyClick(frame->EDName, Qt::Key_Return);
            TUiHarness::Process();
            EXPECT_EQ(Rows(u"SYS_DATTYPES"_s, u"DAT_TYPE = 'GWS' AND DAT_NAME = 'Groundwater levels'"_s), 1);
            // A parameter chosen in the list shows its values in the edits.
            ASSERT_TRUE(choose(frame->LBXParams, u"LEVEL"_s));
            // Joined into one text and compared after the dialog has closed: field name, long name
            // and decimals of LEVEL, thus "LEVEL|LEVEL long|2".
            shownAfterSelection = frame->EDParamName->Text() + u'|' + frame->EDParamLong->Text() + u'|' +
                                  QString::number(frame->SPParamDec->IntValue());
            changeOffered = frame->BTChangeParam->isEnabled() && frame->BTRemoveParam->isEnabled();
            // Another field name is refused (the first message box), nothing written.
            typed(frame->EDParamName, u"WLEVEL"_s);
            frame->BTChangeParam->click();
            TUiHarness::Process();
            // The edit must hold "LEVEL" again, because the next click on the button would
            // otherwise send "WLEVEL" once more.
            EXPECT_EQ(frame->EDParamName->Text(), u"LEVEL"_s) << "the field name is put back";
            typed(frame->EDParamLong, u"Water level"_s);
            typed(frame->EDParamUnit, u"m"_s);
            frame->SPParamDec->SetIntValue(3);
            frame->BTChangeParam->click();
            TUiHarness::Process();
            EXPECT_EQ(Rows(u"SYS_MESSTRS"_s, u"TAB_DESC LIKE 'GWS%' AND FIELD_NAME = 'LEVEL' AND "
                                             "FIELD_LONG = 'Water level' AND FIELD_UNIT = 'm' AND FIELD_DEC = 3"_s),
                      1);
            // TEMP removed: the confirmation (the second message box) answered Yes.
            ASSERT_TRUE(choose(frame->LBXParams, u"TEMP"_s));
            frame->BTRemoveParam->click();
            TUiHarness::Process();
            EXPECT_EQ(Rows(u"SYS_MESSTRS"_s, u"TAB_DESC LIKE 'GWS%' AND FIELD_NAME = 'TEMP'"_s), 0);
            params = paramsOf(*frame);
            steps = true;
        });
    });
    driver.ExpectClick(u"OK"_s);
    // The clicks are used in this order, OK for the refused field name and Yes for the removal;
    // swapping steps in the dialog means swapping these lines. The ampersand is Qt's mnemonic mark
    // and belongs to the button's text.
    driver.ExpectClick(u"&Yes"_s);
    StartManager();
    EXPECT_TRUE(steps);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    QStringList shown;
    for (const TModalDialogRecord& record : driver.Records())
        shown.append(record.Title + u": "_s + record.Text.simplified());
    ASSERT_EQ(driver.Records().size(), 3) << shown.join(u" | "_s).toStdString();
    EXPECT_EQ(driver.Records()[1].Text.simplified(), FormatMessagePattern(MessageText(13142), {u"LEVEL"_s}));
    EXPECT_EQ(driver.Records()[2].Text.simplified(), FormatMessagePattern(MessageText(13143), {u"TEMP"_s}));
    EXPECT_EQ(shownAfterSelection, u"LEVEL|LEVEL long|2"_s);
    EXPECT_TRUE(changeOffered);
    const QStringList expected{u"DEPTH - DEPTH long"_s, u"LEVEL - Water level [m]"_s, u"NOTE - NOTE long"_s};
    EXPECT_EQ(params, expected);

    // The description read again from the database, the manager opened again.
    Db().MEASUREMENTS_LoadSystemData();
    QStringList paramsAgain;
    // Starts at a value that differs from the expected 3, so a sequence that breaks off cannot
    // pass for success.
    qint32 decimalsAgain = -1;
    TModalDialogDriver reopened(30000);
    reopened.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        QTimer::singleShot(0, dialog, [&, dialog] {
            auto* properties = qobject_cast<TDlg_TKProp*>(dialog);
            const auto end = qScopeGuard([properties] { properties->ButtonCancel->click(); });
            // The node is looked up under the changed name, which is a check in itself that the
            // name was stored.
            ASSERT_TRUE(clickNode(properties, u"Groundwater levels [GWS]"_s));
            TKFRM_MeasurementDatatypeDB* frame = frameOf(dialog);
            ASSERT_NE(frame, nullptr);
            paramsAgain = paramsOf(*frame);
            // Decimals are not part of the list text, so the parameter must be chosen to see them
            // in its edit.
            ASSERT_TRUE(choose(frame->LBXParams, u"LEVEL"_s));
            decimalsAgain = frame->SPParamDec->IntValue();
        });
    });
    StartManager();
    EXPECT_TRUE(reopened.Unexpected().isEmpty());
    EXPECT_EQ(paramsAgain, expected);
    EXPECT_EQ(decimalsAgain, 3);
}

INSTANTIATE_TEST_SUITE_P(Backends, DataTypeManagerTest, ::testing::Values(KDOTestBackend::SQLite),
                         KDOTestBackendName);

}   // namespace
}   // namespace Func_DBDataTypeManager_test
