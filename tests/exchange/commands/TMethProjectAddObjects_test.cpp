// Adding objects to a project on the main window: the window started from the project node, the
// objects, queries and groups dragged onto its list or handed over by the object node's command,
// the refusals (the target's own objects, a second object, a second database), and OK copying
// the listed objects with their measured values and documents, the questions before and the
// reports after.

#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_KQResult.h"
#include "db/project/TK_ProjectParams.h"
#include "config/TK_ObjectTypeInstall.h"
#include "exchange/commands/TDlgCbxLink.h"
#include "exchange/commands/TDlg_ShowDataTypeDiffs.h"
#include "exchange/commands/TMethProjectAddObjects.h"
#include "layers/sep3/SV_LayerStatistics.h"
#include "core/model/TK_ClassRegistry.h"
#include "layers/convert/LayersConvertStart.h"
#include "layers/convert/TK_ObjectConversion.h"
#include "layers/convert/TK_ObjectConversions.h"
#include "layers/convert/TK_ObjectConvertConfig.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "projects/TK_DatabaseProject.h"
#include "tests/config/ObjectTypePackages_fixture.h"
#include "tests/exchange/commands/AddObjects_fixture.h"
#include "tests/exchange/commands/ObjectCommands_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/files/KolvexZipUtils.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace TMethProjectAddObjects_test {
namespace {

// Projects numbered P0000x live under the first name and Q0000x under the second. The fixture's
// helpers take the database name before the project number, so the two have to match in every
// call.
const QString kNode = u"NodeDB"_s;
const QString kOther = u"OtherDB"_s;

// Adds nothing of its own. It names the suite and is the common base of the conversion and box
// fixtures further down, which therefore share the same databases and helpers.
class ProjectAddObjectsTest : public AddObjectsTest {};

TEST_F(ProjectAddObjectsTest, TheProjectNodeOpensTheWindowThatListsEachObjectOnce)
{
    Prepare();
    TMethProjectAddObjects* form = StartProjectAdd(kNode, u"P00002"_s);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), MessageText(2393) + u" : Beta"_s);
    // An empty list keeps OK disabled. The first accepted drag enables it, and deleting the last
    // row disables it again, as the test of the second source database shows.
    EXPECT_FALSE(form->ButtonOK->isEnabled());
    EXPECT_TRUE(form->CBxMES->isChecked() && form->CBxADC->isChecked());
    // One object, then the query of all objects: the object already listed comes once.
    TKOMDB_Object* first = ObjectOf(kNode, u"P00001"_s, 2);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Drag(*form, *first));
    EXPECT_EQ(form->ListCount(), 1);
    EXPECT_TRUE(form->ButtonOK->isEnabled());
    EXPECT_FALSE(Drag(*form, *ObjectOf(kNode, u"P00001"_s, 2))) << "a listed object is not taken again";
    // Forget the captions recorded so far, so that the check below can only be met by a progress
    // that the drag of the query itself starts.
    Interaction.Captions.clear();
    TKOM_Elementar* all = AllObjectsOf(kNode, u"P00001"_s);
    ASSERT_NE(all, nullptr);
    EXPECT_TRUE(Drag(*form, *all));
    // One object was listed and the query brings three, of which one is that object: 1 + 2 new
    // ones = 3 rows, not 4.
    EXPECT_EQ(form->ListCount(), 3);
    EXPECT_EQ(Rows(*form).size(), 3);
    EXPECT_TRUE(Interaction.Captions.contains(MessageText(2393)));
    ASSERT_FALSE(Interaction.StartOptions.isEmpty());
    // Tests the one flag only; other options of the progress may change without breaking this.
    EXPECT_TRUE(Interaction.StartOptions.last() & kdaOpt_AllowCancel);
    // Three objects of the same type leave a single entry, so the collected types are a set and
    // not one entry per row.
    EXPECT_EQ(form->AddedObjectTypes.ToQStringList(), QStringList{u"MESSOBJ"_s});
    // Each row shows the hit's picture: measured values only.
    for (int i = 0; i < form->LocListView->topLevelItemCount(); ++i)
        EXPECT_EQ(form->ListHit(i)->GetKOMImageIndex(), 229);
    // While the window is open no project offers another one.
    Select(ProjectOf(kNode, u"P00001"_s));
    EXPECT_FALSE(Offers(CWT_ProjectAddObj));
}

TEST_F(ProjectAddObjectsTest, TheTargetsOwnObjectsAndQueriesAreNotTaken)
{
    Prepare();
    // The target is the project the objects are dragged from, so each way of adding has to refuse:
    // dragging the object, the node's command, dragging the query and calling AddNode directly.
    TMethProjectAddObjects* form = StartProjectAdd(kNode, u"P00001"_s);
    ASSERT_NE(form, nullptr);
    TKOMDB_Object* own = ObjectOf(kNode, u"P00001"_s, 1);
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(Drag(*form, *own));
    EXPECT_FALSE(Offers(CWT_ProjectAddObjF));
    EXPECT_FALSE(Drag(*form, *AllObjectsOf(kNode, u"P00001"_s)));
    // A handed-over object of the target itself is skipped by the adding as well.
    EXPECT_FALSE(form->AddNode(ObjectOf(kNode, u"P00001"_s, 1)));
    // Checked after all four attempts: none of them may leave a row behind, even one that reported
    // a refusal.
    EXPECT_EQ(form->ListCount(), 0);
    // Another database's objects are taken.
    EXPECT_TRUE(Drag(*form, *AllObjectsOf(kOther, u"Q00001"_s)));
    EXPECT_EQ(form->ListCount(), 2);
}

TEST_F(ProjectAddObjectsTest, ASecondSourceDatabaseStopsTheDropUntilTheListIsEmpty)
{
    Prepare();
    TMethProjectAddObjects* form = StartProjectAdd(kNode, u"P00002"_s);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(Drag(*form, *ObjectOf(kNode, u"P00001"_s, 1)));
    {
        // The message box is modal and Drag does not return before it is closed. The driver and
        // its expected click must therefore be set up first, and the block ends the driver before
        // the test goes on.
        TModalDialogDriver driver(2000);
        driver.ExpectClick(MsgDlgButtonCaption(mbOK));
        // Drag still answers true: the query is accepted as a drop, and the refusal comes with the
        // message while its objects are being added. The row count below shows that nothing was
        // taken.
        EXPECT_TRUE(Drag(*form, *AllObjectsOf(kOther, u"Q00001"_s)));
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(FlatText(driver.Records().at(0).Text), FlatText(MessageText(5161)));
        EXPECT_EQ(driver.Records().at(0).Title, MessageText(2393));
        EXPECT_EQ(driver.Records().at(0).Icon, u"information"_s);
    }
    EXPECT_EQ(form->ListCount(), 1) << "the first object stays, the drop stopped at the first foreign one";
    // Deleting the last row forgets the source database.
    form->LocListView->topLevelItem(0)->setSelected(true);
    // The row is selected by code, so pending events are worked off before the state of the delete
    // button is read.
    ProcessEvents();
    ASSERT_TRUE(form->SB_Delete->isEnabled());
    QTest::mouseClick(form->SB_Delete, Qt::LeftButton);
    ProcessEvents();
    EXPECT_EQ(form->ListCount(), 0);
    EXPECT_FALSE(form->ButtonOK->isEnabled());
    // This is what lets the next drag succeed: the first object added sets the source database,
    // and with none set objects of OtherDB are welcome again.
    EXPECT_EQ(form->SourceDatabase, nullptr);
    EXPECT_TRUE(Drag(*form, *AllObjectsOf(kOther, u"Q00001"_s)));
    EXPECT_EQ(form->ListCount(), 2);
}

TEST_F(ProjectAddObjectsTest, TheObjectNodesCommandHandsItToTheOpenWindow)
{
    Prepare();
    // Without the window no object offers it.
    Select(ObjectOf(kNode, u"P00001"_s, 3));
    EXPECT_FALSE(Offers(CWT_ProjectAddObjF));
    TMethProjectAddObjects* form = StartProjectAdd(kNode, u"P00002"_s);
    ASSERT_NE(form, nullptr);
    // Selected again after the window has opened, because what a node offers depends on the open
    // window: the same object offered nothing a few lines above.
    Select(ObjectOf(kNode, u"P00001"_s, 3));
    ASSERT_TRUE(Offers(CWT_ProjectAddObjF)) << MethodCaptions().join(u',').toStdString();
    ASSERT_TRUE(StartFromList(MessageText(2393)));
    EXPECT_EQ(form->ListCount(), 1);
    // The location ID proves that the selected object was handed over, not just some object of the
    // project.
    EXPECT_EQ(form->ListHit(0)->GetLocationID(), 3);
    // Listed now: the node does not offer it again; the query node of another project still does.
    Select(ObjectOf(kNode, u"P00001"_s, 3));
    EXPECT_FALSE(Offers(CWT_ProjectAddObjF));
    Select(AllObjectsOf(kOther, u"Q00001"_s));
    EXPECT_TRUE(Offers(CWT_ProjectAddObjF));
}

TEST_F(ProjectAddObjectsTest, OKCopiesTheObjectsWithTheirValuesAndDocumentsUnderNewNumbers)
{
    Prepare();
    EnableDocuments();
    TKOMDB_Database* source = OpenDatabaseNode(kNode);
    // The document is attached before the drag, since the listed hit's picture and ADCDataExists
    // are checked right after it and must already know of it.
    AddObjectDocument(*source->GetPPJO_Database(), u"P00001"_s, InvIDOf(kNode, u"P00001"_s, 2), u"photo.txt"_s);
    TMethProjectAddObjects* form = StartProjectAdd(kNode, u"P00002"_s);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(Drag(*form, *AllObjectsOf(kNode, u"P00001"_s)));
    ASSERT_EQ(form->ListCount(), 3);
    // One object with a document among the three is enough to set this.
    EXPECT_TRUE(form->ADCDataExists);
    // Measured values and a document: picture 230.
    qint32 withDocument = -1;
    // Looks the row up by location ID and does not rely on the list order. If object 2 were
    // missing, the -1 would stay and the comparison with 230 would fail.
    for (qint32 i = 0; i < form->ListCount(); ++i)
        if (form->ListHit(i)->GetLocationID() == 2)
            withDocument = form->ListHit(i)->GetKOMImageIndex();
    EXPECT_EQ(withDocument, 230);
    // Dragging the query records captions too, so they are cleared to make the later check speak
    // for the copying alone.
    Interaction.Captions.clear();
    // ClickOK answers true when OK went through and false when the window stays open. After a true
    // result no test here touches its form pointer again; a further run starts a new window.
    ASSERT_TRUE(ClickOK(*form));
    // Each entry reads number|type|name. The target numbers the copies itself, from 1 on, and the
    // names are empty here.
    EXPECT_EQ(Objects(kNode, u"P00002"_s),
              (QStringList{u"1|MESSOBJ|"_s, u"2|MESSOBJ|"_s, u"3|MESSOBJ|"_s}));
    EXPECT_EQ(Samples(kNode, u"P00002"_s), 3);
    EXPECT_EQ(Documents(kNode, u"P00002"_s), 1);
    // The sources stay.
    EXPECT_EQ(Objects(kNode, u"P00001"_s).size(), 3);
    EXPECT_EQ(Samples(kNode, u"P00001"_s), 3);
    EXPECT_EQ(Documents(kNode, u"P00001"_s), 1);
    EXPECT_TRUE(Interaction.Captions.contains(MessageText(2393)));
    // The target is selected and its query of all objects lists the new objects.
    EXPECT_EQ(Window->KOM_GetSelectedNode(true), ProjectOf(kNode, u"P00002"_s));
    TKOM_Elementar* target = AllObjectsOf(kNode, u"P00002"_s);
    ASSERT_NE(target, nullptr);
    // The target's query node is asked after the copying, so a count of 3 shows that the tree has
    // taken in the new objects.
    EXPECT_EQ(target->Count(), 3);
}

TEST_F(ProjectAddObjectsTest, FromAnotherDatabaseTheDataTypesAreComparedAndUntickedValuesStay)
{
    Prepare();
    TMethProjectAddObjects* form = StartProjectAdd(kOther, u"Q00002"_s);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(Drag(*form, *AllObjectsOf(kNode, u"P00001"_s)));
    // Cancelled comparison: nothing is copied and the window stays.
    const auto comparison = [](bool Proceed) {
        // Returns the action for one dialog, with Proceed choosing the button. The ASSERT leaves
        // only this lambda, not the test, so with a wrong dialog nothing is clicked here.
        return [Proceed](QWidget* dialog, const TModalDialogRecord&) {
            auto* diffs = qobject_cast<TDlg_ShowDataTypeDiffs*>(dialog);
            ASSERT_NE(diffs, nullptr);
            // The two databases differ in one data type, which is the NOTE field looked up in the
            // target after the copying.
            EXPECT_EQ(diffs->CountParameters, 1);
            QTest::mouseClick(Proceed ? diffs->ButtonProceed : diffs->ButtonCancel, Qt::LeftButton);
        };
    };
    EXPECT_FALSE(ClickOK(*form, {comparison(false)}));
    EXPECT_TRUE(Objects(kOther, u"Q00002"_s).isEmpty());
    // The same window is used for the second try: the cancelled comparison left its list intact,
    // so all three objects are copied now.
    EXPECT_TRUE(ClickOK(*form, {comparison(true)}));
    EXPECT_EQ(Objects(kOther, u"Q00002"_s).size(), 3);
    EXPECT_EQ(Samples(kOther, u"Q00002"_s), 3);
    // NOTE must be there once, although three objects were copied after the comparison.
    EXPECT_EQ(Scalar(kOther, u"SELECT COUNT(*) FROM "_s + Table(kOther, u"SYS_MESSTRS"_s) +
                                 u" WHERE FIELD_NAME = 'NOTE'"_s)
                  .toInt(),
              1);
    // Without measured values no comparison is made and no values come.
    form = StartProjectAdd(kOther, u"Q00001"_s);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(Drag(*form, *ObjectOf(kNode, u"P00001"_s, 1)));
    // The box is unticked before OK, and ClickOK gets no dialog action: a comparison appearing
    // here would be one the test does not expect.
    ClickIndicator(form->CBxMES);
    ASSERT_FALSE(form->CBxMES->isChecked());
    EXPECT_TRUE(ClickOK(*form));
    // Q00001 brings two objects of its own, so one copied object makes 3.
    EXPECT_EQ(Objects(kOther, u"Q00001"_s).size(), 3);
    // The count stays at 2, the values of the project's own objects. With the box ticked the
    // copied object would have raised it to 3.
    EXPECT_EQ(Samples(kOther, u"Q00001"_s), 2);
}

TEST_F(ProjectAddObjectsTest, DocumentsTheTargetCannotHoldAreConfirmedFirst)
{
    Prepare();
    TKOMDB_Database* source = OpenDatabaseNode(kNode);
    AddObjectDocument(*source->GetPPJO_Database(), u"P00001"_s, InvIDOf(kNode, u"P00001"_s, 1), u"photo.txt"_s);
    TMethProjectAddObjects* form = StartProjectAdd(kOther, u"Q00002"_s);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(Drag(*form, *ObjectOf(kNode, u"P00001"_s, 1)));
    // Without measured values the data types are not compared, so the question about the documents
    // is the only dialog to answer.
    ClickIndicator(form->CBxMES);
    QList<TModalDialogRecord> records;
    // No ends OK without copying and keeps the window, which is why the same form can be asked
    // again below.
    EXPECT_FALSE(ClickOK(*form, {Click(mbNo)}, &records));
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(FlatText(records.at(0).Text), FlatText(MessageText(2972)));
    EXPECT_EQ(records.at(0).Title, MessageText(2393));
    // No is the default, so a mere Enter does not go on without the documents.
    EXPECT_EQ(records.at(0).DefaultButton, MsgDlgButtonCaption(mbNo));
    // The refusal must not change the choice: the box stays ticked and usable, and the second OK
    // therefore asks the same question again.
    EXPECT_TRUE(form->CBxADC->isChecked() && form->CBxADC->isEnabled());
    EXPECT_TRUE(Objects(kOther, u"Q00002"_s).isEmpty());
    EXPECT_TRUE(ClickOK(*form, {Click(mbYes)}));
    // With Yes the object itself is copied all the same.
    EXPECT_EQ(Objects(kOther, u"Q00002"_s).size(), 1);
}

TEST_F(ProjectAddObjectsTest, ObjectsOfAProjectThatForbidsTheirExportAreCounted)
{
    Prepare();
    TMethProjectAddObjects* form = StartProjectAdd(kNode, u"P00002"_s);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(Drag(*form, *AllObjectsOf(kNode, u"P00001"_s)));
    TKClass_DatabaseProject* alpha = ProjectOf(kNode, u"P00001"_s)->GetProjekt();
    ASSERT_NE(alpha, nullptr);
    // The option is set after the objects were listed, so the drag still succeeds and the ban is
    // met only while copying.
    alpha->ProjectParams()->SetPrjOptions(TKClass_ProjectParams::PrjOptNoObjectExport);
    QList<TModalDialogRecord> records;
    // The refusals do not stop the run. It goes through all three objects, copies none and reports
    // them in one message, with the count 3 in place of %d.
    EXPECT_TRUE(ClickOK(*form, {Click(mbOK)}, &records));
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(FlatText(records.at(0).Text), FlatText(MessageText(2622).replace(u"%d"_s, u"3"_s)));
    EXPECT_TRUE(Objects(kNode, u"P00002"_s).isEmpty());
}

TEST_F(ProjectAddObjectsTest, ACancelInTheProgressEndsTheRunAfterTheCurrentObject)
{
    Prepare();
    TMethProjectAddObjects* form = StartProjectAdd(kNode, u"P00002"_s);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(Drag(*form, *AllObjectsOf(kNode, u"P00001"_s)));
    ClickIndicator(form->CBxMES);
    // Dragging the query ran a progress of its own, so the step counter starts again at 0 and the
    // 2 below refers to the copying alone.
    Interaction.Steps = 0;
    Interaction.CancelAtStep = 2;
    // A cancelled run still counts as a finished OK. What was copied before the cancel stays in
    // the target: one object of three.
    EXPECT_TRUE(ClickOK(*form));
    Interaction.CancelAtStep = 0;
    EXPECT_EQ(Objects(kNode, u"P00002"_s).size(), 1);
}

// ---------------------------------------------------------------------------------------------
// Conversions

class ProjectAddConversionTest : public ProjectAddObjectsTest {
protected:
    // Epsilon P00003 in NodeDB: a BWSTDLOC object "Well 1", an SSGKRZV1 object "Old log".
    void PrepareConversions()
    {
        AddConversionTypes();
        // The classes may already be registered by an earlier test in the same process, so they
        // are registered only when the lookup finds nothing.
        if (!GetKolvexClass(ObjectConvertConfigClassID))
            RegisterLayersConvertClasses();
        // The installation's configuration folder.
        QDir().mkpath(QFileInfo(TKClass_ObjectConvertConfig::StandardFileName()).absolutePath());
        Prepare([this](TPJO_Database& Node, TPJO_Database&, TPJO_Database&) {
            // Each string is type|name. The order matters: "Old log" comes first, and later tests
            // rely on it being the first object handled.
            AddProjectWithObjects(Node, u"P00003"_s, u"Epsilon"_s, {u"SSGKRZV1|Old log"_s, u"BWSTDLOC|Well 1"_s});
        });
    }
    // The SEP3 conversion file with one conversion of BWSTDLOC, written where the program looks
    // for it; its bytes.
    QByteArray WriteSEP3Configuration()
    {
        TKOwned<TKClass_ObjectConvertConfig> config = TK_Kolvex::CreateRoot<TKClass_ObjectConvertConfig>();
        TKClass_ObjectConversion* conversion = config->GetConversions()->AddConversion();
        conversion->SetName(u"SEP1 wells"_s);
        // The rule covers BWSTDLOC only. SSGKRZV1 stays without one, and that is what makes "Old
        // log" the skipped object.
        conversion->SetObjectTypes(u"BWSTDLOC"_s);
        config->SaveStandard();
        QFile file(TKClass_ObjectConvertConfig::StandardFileName());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    // The package of the conversion file as the download server holds it; the file itself is
    // removed again.
    QByteArray SEP3Package()
    {
        WriteSEP3Configuration();
        const QString fileName = TKClass_ObjectConvertConfig::StandardFileName();
        const QString zip = TestFolder + u"ABDBSEP3.zip"_s;
        // absolutePath() ends without a slash, so one is added to form the base folder for the
        // entry in the zip.
        EXPECT_TRUE(ZipOneFile(fileName, QFileInfo(fileName).absolutePath() + u'/', zip, 0));
        // The download test needs the file to be absent, otherwise the window would have no reason
        // to ask.
        QFile::remove(fileName);
        QFile file(zip);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    TMethProjectAddObjects* ListEpsilonInBeta()
    {
        TMethProjectAddObjects* form = StartProjectAdd(kNode, u"P00002"_s);
        // EXPECT and a plain return are used because the ASSERT macros work only in functions
        // returning void. Callers have to check for null themselves.
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        EXPECT_TRUE(Drag(*form, *AllObjectsOf(kNode, u"P00003"_s)));
        EXPECT_EQ(form->ListCount(), 2);
        return form;
    }
    // The answer to the download question: the box ticked or not, then OK.
    static TModalDialogDriver::TAction Download(bool Tick, TModalDialogRecord* Seen = nullptr,
                                                QString* Link = nullptr)
    {
        // The two pointers are kept in the action and written while the dialog is open, so the
        // caller's variables must live until ClickOK returns.
        return [Tick, Seen, Link](QWidget* dialog, const TModalDialogRecord& record) {
            auto* question = qobject_cast<TDlgCbxLink*>(dialog);
            ASSERT_NE(question, nullptr);
            // The box must start unticked: downloading takes a deliberate tick.
            EXPECT_FALSE(question->CBx->isChecked());
            if (Seen)
                *Seen = record;
            // Title texts, box caption and link are joined with "|" into one string, so that a
            // caller can search it for any part.
            if (Link)
                *Link = question->LBText->text() + u'|' + question->CBx->text() + u'|' + question->LBLink->text();
            if (Tick)
                ClickIndicator(question->CBx);
            // OK is clicked either way; only the tick tells the two answers apart.
            QTest::mouseClick(question->ButtonOK, Qt::LeftButton);
        };
    }
};

TEST_F(ProjectAddConversionTest, ListedSEPObjectsBecomeSEP3ObjectsAndOneWithoutRuleIsSkipped)
{
    PrepareConversions();
    WriteSEP3Configuration();
    TMethProjectAddObjects* form = ListEpsilonInBeta();
    ASSERT_NE(form, nullptr);
    // isVisibleTo asks whether the box itself is hidden within the form, whatever the form's own
    // state on the screen.
    ASSERT_TRUE(form->CBxSEP3->isVisibleTo(form) && !form->CBxSEP3->isChecked());
    ClickIndicator(form->CBxSEP3);
    QList<TModalDialogRecord> records;
    // Two boxes are expected, in this order: the warning about the skipped object, then the
    // summary at the end of the run.
    EXPECT_TRUE(ClickOK(*form, {Click(mbOK), Click(mbOK)}, &records));
    ASSERT_EQ(records.size(), 2);
    // The first listed object has no conversion; more objects follow.
    EXPECT_EQ(FlatText(records.at(0).Text),
              FlatText(MessageText(6096).replace(u"%s"_s, u"Old log"_s) + u' ' +
                       MessageText(6097).replace(u"%s"_s, u"SSGKRZV1"_s) + u' ' + MessageText(6098)));
    EXPECT_EQ(records.at(0).Title, MessageText(2393));
    EXPECT_EQ(records.at(0).Icon, u"warning"_s);
    // The summary of the layers, without errors in an information box.
    EXPECT_EQ(records.at(1).Title, u"SEP1-SEP3 Konvertierung"_s);
    // The expected text comes from an untouched statistic, as the well contributes no layers to
    // the counts.
    EXPECT_EQ(FlatText(records.at(1).Text), FlatText(TMethProjectAddObjects::SEP3Summary(TLayerStatistic())));
    // The skipped object uses up no number: "Well 1" was second in the list but becomes number 1,
    // now with type ABDBSEP3.
    EXPECT_EQ(Objects(kNode, u"P00002"_s), QStringList{u"1|ABDBSEP3|Well 1"_s});
}

TEST_F(ProjectAddConversionTest, AMissingConversionFileIsDownloadedOnlyWhenTheUserTicksTheBox)
{
    PrepareConversions();
    TFileServer server;
    // SEP3Package writes the conversion file and removes it again, so this has to run before the
    // check that the file is absent.
    server.Files.insert("/ObjectTypes/Convert/ABDBSEP3.zip", SEP3Package());
    SetObjectTypeServerBaseUrl(server.Base());
    ASSERT_FALSE(QFileInfo::exists(TKClass_ObjectConvertConfig::StandardFileName()));
    TMethProjectAddObjects* form = ListEpsilonInBeta();
    ASSERT_NE(form, nullptr);
    ClickIndicator(form->CBxSEP3);
    // Left unticked: OK ends, nothing is asked of the server.
    TModalDialogRecord question;
    QString texts;
    // False means the window stays, with its list and the ticked SEP3 box, so the second OK below
    // can start from there.
    EXPECT_FALSE(ClickOK(*form, {Download(false, &question, &texts)}));
    EXPECT_EQ(question.Title, MessageText(6090));
    EXPECT_TRUE(texts.contains(u"ABDBSEP3.CNV"_s, Qt::CaseInsensitive)) << texts.toStdString();
    EXPECT_TRUE(texts.contains(MessageText(5500))) << texts.toStdString();
    EXPECT_TRUE(texts.contains(server.Base() + u"ObjectTypes/Convert/"_s)) << texts.toStdString();
    EXPECT_TRUE(texts.contains(MessageText(5499))) << texts.toStdString();
    // Showing the question must not contact the server; the first request comes only after the
    // tick.
    EXPECT_TRUE(server.Asked.isEmpty());
    EXPECT_TRUE(Objects(kNode, u"P00002"_s).isEmpty());
    // Ticked: the package is unpacked into the configuration folder and the conversion runs.
    EXPECT_TRUE(ClickOK(*form, {Download(true), Click(mbOK), Click(mbOK)}));
    EXPECT_EQ(server.Asked, QStringList{u"/ObjectTypes/Convert/ABDBSEP3.zip"_s});
    EXPECT_TRUE(QFileInfo::exists(TKClass_ObjectConvertConfig::StandardFileName()));
    EXPECT_EQ(Objects(kNode, u"P00002"_s), QStringList{u"1|ABDBSEP3|Well 1"_s});
    SetObjectTypeServerBaseUrl(QString());
}

TEST_F(ProjectAddConversionTest, AFailedDownloadOrAnUnreadableFileEndsOKWithTheError)
{
    PrepareConversions();
    // The server holds no files, so the request arrives and is recorded but the download fails.
    TFileServer server;
    SetObjectTypeServerBaseUrl(server.Base());
    QList<EKolvexError> errors;
    // Collects the errors that reach the exception handler. The lambda refers to the list above,
    // which is declared first so that it outlives the guard. Exceptions of other types are not
    // collected.
    TKExceptionHandlerGuard guard([&errors](QObject*, const std::exception& e) {
        if (const auto* error = dynamic_cast<const EKolvexError*>(&e))
            errors.append(*error);
    });
    TMethProjectAddObjects* form = ListEpsilonInBeta();
    ASSERT_NE(form, nullptr);
    ClickIndicator(form->CBxSEP3);
    EXPECT_FALSE(ClickOK(*form, {Download(true)}));
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(server.Asked, QStringList{u"/ObjectTypes/Convert/ABDBSEP3.zip"_s});
    // A failed download must leave no file behind, or the next OK would take it for an existing
    // configuration.
    EXPECT_FALSE(QFileInfo::exists(TKClass_ObjectConvertConfig::StandardFileName()));
    EXPECT_TRUE(Objects(kNode, u"P00002"_s).isEmpty());
    ASSERT_NE(ProjectAddWindow(), nullptr);
    // A conversion file that cannot be read: no rule could be loaded, with the cause.
    QFile broken(TKClass_ObjectConvertConfig::StandardFileName());
    // Opening for writing creates the file. As it now exists, the next OK asks no download
    // question and goes straight to reading it.
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("no conversion rules");
    broken.close();
    errors.clear();
    EXPECT_FALSE(ClickOK(*form));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.at(0).Message(), MessageText(6100));
    // More than the message alone: the cause has to be kept along with it.
    EXPECT_GE(errors.at(0).Errors().size(), 2);
    EXPECT_TRUE(Objects(kNode, u"P00002"_s).isEmpty());
    SetObjectTypeServerBaseUrl(QString());
}

TEST_F(ProjectAddConversionTest, AFumiRunWithoutItsDictionariesEndsWithTheMissingOneNamed)
{
    PrepareConversions();
    // Set before the window opens, because the switches decide which conversion box it shows: here
    // the FUMI box in place of the SEP3 one.
    SetSpecialFunctions(u"ConvertSep2Fumi=1"_s);
    TMethProjectAddObjects* form = ListEpsilonInBeta();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CBxFUMI->isVisibleTo(form));
    EXPECT_FALSE(form->CBxSEP3->isVisibleTo(form));
    ClickIndicator(form->CBxFUMI);
    QList<TModalDialogRecord> records;
    // One message is enough: "Old log" is the first object and has a type FUMI converts, so the
    // missing dictionary ends the run there and "Well 1" is never reached.
    EXPECT_TRUE(ClickOK(*form, {Click(mbOK)}, &records));
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(FlatText(records.at(0).Text), FlatText(MessageText(1745).replace(u"%s"_s, u"S3PETRO"_s) + u' ' +
                                                     MessageText(6096).replace(u"%s"_s, u"Old log"_s)));
    EXPECT_TRUE(Objects(kNode, u"P00002"_s).isEmpty()) << "the run ended at the first converted object";
}

// Which conversion box the window shows, and ticked or not, by the switches of the installation.
struct TBoxRow {
    // The text handed to SetSpecialFunctions before the window is opened.
    const char* Lines;
    const char* Box;
    bool Ticked;
};

class ProjectAddBoxesTest : public ProjectAddObjectsTest, public ::testing::WithParamInterface<TBoxRow> {};

TEST_P(ProjectAddBoxesTest, OneBoxShowsAtTheSameSpot)
{
    Prepare();
    SetSpecialFunctions(QString::fromLatin1(GetParam().Lines));
    TMethProjectAddObjects* form = StartProjectAdd(kNode, u"P00002"_s);
    ASSERT_NE(form, nullptr);
    // Gathers every visible box with + for ticked and - for unticked, such as "CBxPRAD2+". One
    // comparison then shows that exactly one box is visible, which one, and its state.
    QStringList shown;
    for (QCheckBox* box : {form->CBxSEP3, form->CBxFUMI, form->CBxPRAD2, form->CBxFESK, form->CBxHAVD})
        if (box->isVisibleTo(form))
            shown.append(box->objectName() + (box->isChecked() ? u"+"_s : u"-"_s));
    EXPECT_EQ(shown, QStringList{QString::fromLatin1(GetParam().Box) + (GetParam().Ticked ? u"+"_s : u"-"_s)});
    EXPECT_TRUE(form->GBConversion->isVisibleTo(form));
    EXPECT_FALSE(form->GBHaldenrup->isVisibleTo(form));
}

// The two Sep conversions start unticked, while the three Network switches bring their box up
// already ticked.
INSTANTIATE_TEST_SUITE_P(Switches, ProjectAddBoxesTest,
                         ::testing::Values(TBoxRow{"", "CBxSEP3", false},
                                           TBoxRow{"ConvertSep2Fumi=1", "CBxFUMI", false},
                                           TBoxRow{"NetworkDOSVB=1", "CBxPRAD2", true},
                                           TBoxRow{"NetworkFESK=1", "CBxFESK", true},
                                           TBoxRow{"NetworkHAVD=1", "CBxHAVD", true}));

// ---------------------------------------------------------------------------------------------
// How an object is taken over

TEST_F(ProjectAddObjectsTest, TheDownloadQuestionLinksOnlyWebAddressesAndCancelKeepsTheDefault)
{
    QString link;
    bool answer = false;
    {
        TModalDialogDriver driver(2000);
        driver.Expect([&link](QWidget* dialog, const TModalDialogRecord&) {
            auto* question = qobject_cast<TDlgCbxLink*>(dialog);
            ASSERT_NE(question, nullptr);
            EXPECT_TRUE(question->CBx->isChecked());
            EXPECT_EQ(question->LBLink->textFormat(), Qt::PlainText);
            link = question->LBLink->text();
            // The box is unticked before Cancel, so the answer differs from the box: true can only
            // come from the default passed in.
            ClickIndicator(question->CBx);
            QTest::mouseClick(question->ButtonCancel, Qt::LeftButton);
        });
        // The address is not a web address, so the text is shown as plain text and its tags appear
        // literally.
        answer = ShowCheckBoxLinkDialog(u"Caption"_s, u"Load"_s, u"Text"_s, true, u"file:///etc/passwd"_s,
                                        u"<b>the file</b>"_s);
        // Makes sure that the action above really ran and that no other dialog came up; otherwise
        // its checks would prove nothing.
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        EXPECT_EQ(driver.PendingActions(), 0);
    }
    EXPECT_TRUE(answer) << "Cancel answers the default, not the box";
    EXPECT_EQ(link, u"<b>the file</b>"_s);
    // A web address becomes a link with its text escaped.
    std::unique_ptr<TDlgCbxLink, void (*)(TDlgCbxLink*)> dialog(TKolvexSubForm::Create<TDlgCbxLink>(nullptr),
                                                                 [](TDlgCbxLink* d) { d->Free(); });
    dialog->SetLink(u"https://example.org/a?b=1&c=2"_s, u"<here>"_s);
    EXPECT_EQ(dialog->LBLink->textFormat(), Qt::RichText);
    // Both parts are escaped: & in the address becomes &amp;, and the angle brackets of the text
    // become entities, so they are not read as markup.
    EXPECT_EQ(dialog->LBLink->text(), u"<a href=\"https://example.org/a?b=1&amp;c=2\">&lt;here&gt;</a>"_s);
}

TEST(ProjectAddObjectsRules, TheFirstRuleThatAppliesDecides)
{
    using F = TMethProjectAddObjects;
    F::TConversionChoice none;
    F::TConversionChoice fumi;
    fumi.Fumi = true;
    F::TConversionChoice sep3;
    sep3.Sep3 = true;
    F::TConversionChoice havd;
    // HAVD, Haldenrup and PRAD2 each need two flags, the box and the matching switch. havdOff
    // below keeps the box but drops the switch, and the rule no longer applies.
    havd.HAVD = havd.NetworkHAVD = true;
    F::TConversionChoice havdOff = havd;
    havdOff.NetworkHAVD = false;
    F::TConversionChoice haldenrup;
    haldenrup.Haldenrup = haldenrup.HaldenrupSolution = true;
    F::TConversionChoice prad2;
    prad2.PRAD2 = prad2.NetworkDOSVB = true;
    F::TConversionChoice fumiAndSep3 = fumi;
    fumiAndSep3.Sep3 = true;
    struct TRow {
        const char* Name;
        F::TConversionChoice Choice;
        QString Type;
        F::TTakeOver TakeOver;
        F::TConvType Kind;
    };
    // The object type decides along with the flags, and its case does not matter, as "ssgaltla"
    // shows. With FUMI and SEP3 both set, SSGKRZV1 goes to FUMI, while PMVNHA, which FUMI does not
    // take, falls to SEP3. HAVD leads to the SEP3 way for SSGVOKST, a type SEP3 alone leaves
    // plain.
    const TRow rows[] = {
        {"nothing ticked", none, u"SSGKRZV1"_s, F::tkoPlain, F::tcvNoConversion},
        {"FUMI", fumi, u"ssgaltla"_s, F::tkoFumi, F::tcvFumi},
        {"FUMI of another type", fumi, u"BWSTDLOC"_s, F::tkoPlain, F::tcvNoConversion},
        {"FUMI before SEP3", fumiAndSep3, u"SSGKRZV1"_s, F::tkoFumi, F::tcvFumi},
        {"FUMI falls through to SEP3", fumiAndSep3, u"PMVNHA"_s, F::tkoSep3, F::tcvSep1Sep3},
        {"SEP3", sep3, u"PRADSTV2"_s, F::tkoSep3, F::tcvSep1Sep3},
        {"SEP3 of another type", sep3, u"SSGVOKST"_s, F::tkoPlain, F::tcvNoConversion},
        {"HAVD", havd, u"SSGVOKST"_s, F::tkoSep3, F::tcvSep1Sep3},
        {"HAVD without its switch", havdOff, u"SSGVOKST"_s, F::tkoPlain, F::tcvNoConversion},
        {"Haldenrup", haldenrup, u"SSGD4022"_s, F::tkoHaldenrup, F::tcvNoConversion},
        {"Haldenrup of another type", haldenrup, u"SSGALTLA"_s, F::tkoPlain, F::tcvNoConversion},
        {"PRAD2", prad2, u"SSGBENV1"_s, F::tkoPRAD2, F::tcvPRAD2},
        {"PRAD2 of another type", prad2, u"PMVNHA"_s, F::tkoPlain, F::tcvNoConversion},
    };
    for (const TRow& row : rows) {
        F::TConvType kind = F::tcvNoConversion;
        // The rule answers twice: the way of taking over as its result, the kind of conversion
        // through the last argument. Haldenrup has a way of its own but no kind, so both are
        // compared.
        EXPECT_EQ(F::TakeOverRule(row.Choice, row.Type, kind), row.TakeOver) << row.Name;
        EXPECT_EQ(kind, row.Kind) << row.Name;
    }
}

TEST(ProjectAddObjectsRules, TheSEP3SummaryCountsLayersAndSubLayers)
{
    TLayerStatistic statistic;
    // The numbers differ between layers and sub-layers, 5 = 4 + 1 and 7 = 7 + 0, so a mixed-up
    // field would show in the text. The expected string is exact, including tabs, line ends and
    // the two blanks before the last count.
    statistic.m_LayerCnt = 5;
    statistic.m_succLayerCnt = 4;
    statistic.m_ErrLayerCnt = 1;
    statistic.m_SubLayerCnt = 7;
    statistic.m_succSubLayerCnt = 7;
    statistic.m_ErrSubLayerCnt = 0;
    EXPECT_EQ(TMethProjectAddObjects::SEP3Summary(statistic),
              u"Schichtanzahl: \t5\r\ndavon \t4 OK\r\nes wurden \t1 Fehler gefunden.\r\n\r\nSubschichten: \t7\r\n"
              u"davon \t7 OK\r\nes wurden  \t0 Fehler gefunden."_s);
}

} // namespace
} // namespace TMethProjectAddObjects_test
