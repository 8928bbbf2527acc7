// The layer-query editor on the system tree: started from a layer-query node as a user starts
// it, edited through the layer-definition frame, saved with the minute of the change, undone to
// the last save, asking before it follows the selection to another node, and showing the
// queries the user may not change disabled.

#include "exchange/commands/TMeth_SVQEditor.h"

#include "app/KolvexProgramServices.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/DateTimeText.h"
#include "core/util/FormatSettings.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "manager/MainForm.h"
#include "db/project/PJ_Services.h"
#include "manager/nodes/TKOMSY_System.h"
#include "queries/frames/QueriesFrames.h"
#include "queries/layer/QueriesLayerStart.h"
#include "queries/layer/TK_SVQ_Clausel.h"
#include "queries/layer/TK_SVQ_Clausels.h"
#include "queries/layer/TK_SVQ_Definitions.h"
#include "queries/layer/TK_SVQ_SearchDef.h"
#include "queries/layer/TK_SVQ_Layer.h"
#include "queries/layer/TK_SVQ_LayerQuery.h"
#include "queries/layer/TK_SVQ_Layers.h"
#include "queries/layer/TSVQ_LayerQueries.h"
#include "tests/exchange/commands/KLQFiles_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "manager/nodes/TKOMNodeTrail.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMethods.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/frames/TKolvexClassEditPanel.h"
#include "ui/frames/KolvexFrameRegistration.h"
#include "ui/frames/TKolvexFrameHandler.h"
#include "config/KolvexStartupSteps.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TMeth_SVQEditor_test {
namespace {

// Runs the editor window against two query files, one in the system folder and one in the user's
// own, and compares three views of a query: the object in the shared cache, the panel inside the
// form and the file on disk. OpenEditor selects a tree node and starts the method only when no
// editor is open; an open one follows the selection by itself. Edits are made by key strokes in
// the name field, and the result is read back from the file into a separate object. The form's
// query pointer can change or become null when the selection moves or the cache drops the query,
// so the tests read it from the form again.
QByteArray Bytes(const QString& FileName)
{
    QFile file(FileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SVQEditorTest : public KLQFilesTest {
protected:
    void SetUp() override
    {
        KLQFilesTest::SetUp();
        // A failed ASSERT in the base set-up returns only from that function, so it has to be
        // asked for here before the folders are used.
        if (HasFatalFailure())
            return;
        // Both queries hold a layer definition whose frame the tests edit.
        WriteQuery(SystemFolder, u"System.KLQ"_s, u"K1BORLOG"_s, u"Kies"_s);
        WriteQuery(OwnFolder, u"Own.KLQ"_s, u"K1BORLOG"_s, u"Sand"_s);
    }

    // The layer name stored in the file.
    static QString StoredLayerName(const QString& FileName)
    {
        // The file is loaded into a root object of its own, outside the cache. The cached object
        // would show the edited name even if a save had never reached the file.
        TKOwned<TKClass_SVQ_LayerQuery> query = TK_Kolvex::CreateRoot<TKClass_SVQ_LayerQuery>();
        query->LoadKolvexClassFromFile(FileName, true);
        return query->Definitions()->Layers()->Layer(0)->LayerName();
    }

    // The change time as the file holds it, loaded apart from the cache in the same way as the
    // layer name.
    static double StoredTimeStamp(const QString& FileName)
    {
        TKOwned<TKClass_SVQ_LayerQuery> query = TK_Kolvex::CreateRoot<TKClass_SVQ_LayerQuery>();
        query->LoadKolvexClassFromFile(FileName, true);
        return query->ModifyTimeStamp();
    }

    // Looks the window up by its method ident on each call, so no pointer to a closed form is
    // kept. Null means that no editor is open, which the tests also use to prove that it has
    // closed.
    TMeth_SVQEditor* Editor() const
    {
        return qobject_cast<TMeth_SVQEditor*>(Window->Methods().FindMethodForm(CWT_KLQEdit));
    }

    // Selects the query's node and starts the editor from the method list (caption "Edit" or
    // "Show" as the node offers it).
    TMeth_SVQEditor* OpenEditor(const QString& FileName)
    {
        TKOMSY_LayerQuery* node = QueryNode(FileName);
        EXPECT_NE(node, nullptr) << FileName.toStdString();
        if (!node)
            return nullptr;
        // The selection comes first because the command is then started from what this node
        // offers. An editor that is already open has moved to the node by now, so the start below
        // is skipped.
        Select(*node);
        if (!Editor()) {
            const QString caption = MessageText(node->AllowEdit() ? 2427 : 2430);
            EXPECT_TRUE(StartOffered(caption)) << OfferedCommands().join(u',').toStdString();
        }
        return Editor();
    }

    // The layer-definition frame of the editor, its node selected in the panel's tree.
    TKolvexEdit* LayerNameEdit(TMeth_SVQEditor& Form)
    {
        // The layer is taken from the query the form shows, because the panel's tree looks its
        // node up by this very object.
        TKClass_SVQ_Layer* layer = Form.LayerQuery ? Form.LayerQuery->Definitions()->Layers()->Layer(0) : nullptr;
        EXPECT_NE(layer, nullptr);
        if (!layer)
            return nullptr;
        Form.EditClass->FrameHandler()->DoTVSelectNodeByObject(layer);
        // The name field is searched only after the events of the selection have run.
        ProcessEvents();
        return Form.EditClass->findChild<TKolvexEdit*>(u"EDName"_s);
    }

    // Replaces the name by key strokes instead of setting the text, so the field's own input
    // handling runs. The old text is deleted by a key of its own, so an empty Text leaves the
    // field empty; the test of the invalid frame relies on this. A failed ASSERT returns only from
    // this helper, and the calling test goes on.
    void TypeLayerName(TMeth_SVQEditor& Form, const QString& Text)
    {
        TKolvexEdit* edit = LayerNameEdit(Form);
        ASSERT_NE(edit, nullptr);
        ASSERT_TRUE(edit->isEnabled());
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, Text);
        ProcessEvents();
    }

    // A question raised by the button has to be expected on a driver before this call. The events
    // are processed so that work the click has posted is done before the test looks at the result.
    static void Click(TKolvexSpeedButton* Button)
    {
        QTest::mouseClick(Button, Qt::LeftButton);
        ProcessEvents();
    }

};

TEST_F(SVQEditorTest, SaveWritesTheQueryWithTheMinuteOfTheChange)
{
    TMeth_SVQEditor* form = OpenEditor(OwnFile);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), MessageText(4084));
    EXPECT_EQ(form->CaptionLabel->text(), u"  "_s + OwnFile);
    EXPECT_EQ(form->TB_Save->toolTip(), MessageText(2428));
    EXPECT_EQ(form->TB_Undo->toolTip(), MessageText(3563));
    // Save is enabled for a query that may be changed even before there is a change; only Modified
    // tells whether something is pending.
    EXPECT_TRUE(form->TB_Save->isEnabled());
    EXPECT_FALSE(form->Modified());
    // The form works on the cached object itself, not on a copy.
    EXPECT_EQ(form->LayerQuery, KolvexLayerQueries()->GetLayerQuery(OwnFile));

    TypeLayerName(*form, u"Grobsand"_s);
    EXPECT_TRUE(form->Modified());
    Click(form->TB_Save);
    EXPECT_FALSE(form->Modified());
    EXPECT_EQ(StoredLayerName(OwnFile), u"Grobsand"_s);
    double minute = 0;
    double date = 0;
    // The expected stamp is a fixed day at 10:47 with no seconds or milliseconds, so the test
    // depends on the fixture holding the program's time at that minute.
    TryEncodeDate(2026, 12, 31, date);
    TryEncodeTime(10, 47, 0, 0, minute);
    EXPECT_DOUBLE_EQ(StoredTimeStamp(OwnFile), CombineDateAndTime(date, minute));
    // The date part follows the program's short date format, so the expected text is built with
    // the same settings instead of being written out.
    const QString dateText = FormatDateTimeText(FormatSettings().ShortDateFormat, date, FormatSettings());
    EXPECT_EQ(form->StatusPanels[1]->text(), MessageText(2777) + u": "_s + dateText + u" 10:47"_s);
    // The panel shows the saved query again, on the node selected before the save.
    EXPECT_EQ(form->EditClass->FrameHandler()->PropertyObject(), form->LayerQuery);
    // The layer is fetched again from the form's query after the save, so the selection must be a
    // node of the query now shown, not of an earlier object.
    EXPECT_EQ(form->EditClass->FrameHandler()->GetSelectedKolvexClass(),
              form->LayerQuery->Definitions()->Layers()->Layer(0));
}

TEST_F(SVQEditorTest, UndoReturnsToTheLastSaveAfterTheQuestion)
{
    TMeth_SVQEditor* form = OpenEditor(OwnFile);
    ASSERT_NE(form, nullptr);
    // The save between the two edits sets the last save apart from the state at opening: the file
    // goes from Sand to Erst, then the form to Zweit. An undo that went back to the opened state
    // would give Sand and be noticed.
    TypeLayerName(*form, u"Erst"_s);
    Click(form->TB_Save);
    TypeLayerName(*form, u"Zweit"_s);
    ASSERT_TRUE(form->Modified());

    TModalDialogDriver driver;
    // No is also the default button, so confirming the question without choosing keeps the change.
    driver.ExpectClick(MsgDlgButtonCaption(mbNo));
    Click(form->TB_Undo);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Title, MessageText(1732));
    EXPECT_EQ(driver.Records()[0].Text.simplified(), MessageText(2736));
    EXPECT_EQ(driver.Records()[0].DefaultButton, MsgDlgButtonCaption(mbNo));
    EXPECT_EQ(form->LayerQuery->Definitions()->Layers()->Layer(0)->LayerName(), u"Zweit"_s);

    driver.ExpectClick(MsgDlgButtonCaption(mbYes));
    Click(form->TB_Undo);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    // Read through the form instead of a pointer kept from before the undo, so the check holds
    // whether the query was reloaded in place or exchanged.
    EXPECT_EQ(form->LayerQuery->Definitions()->Layers()->Layer(0)->LayerName(), u"Erst"_s);
    EXPECT_FALSE(form->Modified());
    EXPECT_EQ(form->EditClass->FrameHandler()->PropertyObject(), form->LayerQuery);
    // The undo takes its state from the file and leaves the stored name as the last save wrote it.
    EXPECT_EQ(StoredLayerName(OwnFile), u"Erst"_s);
}

// Leaving the query for another layer-query node, or closing the window, after no change or
// after a change answered Yes, No or Cancel.
TEST_F(SVQEditorTest, LeavingAChangedQueryAsksToSave)
{
    enum class TLeave { Node, Close };
    struct TCase {
        const char* Name;
        bool Change;
        TMsgDlgBtn Answer;   // mbHelp: no question expected
        TLeave Leave;
        const char* Stored;
        bool Left;           // the editor left the query (or closed)
        bool StillCached;    // the changed query is still in the cache
    };
    // Left is false only for Cancel and StillCached is false only for No: the rejected object is
    // dropped from the cache so that the next access sees the file, while Yes keeps the object it
    // has saved.
    const TCase cases[] = {
        {"unchanged, node", false, mbHelp, TLeave::Node, "Sand", true, true},
        {"unchanged, close", false, mbHelp, TLeave::Close, "Sand", true, true},
        {"yes, node", true, mbYes, TLeave::Node, "Neu", true, true},
        {"no, node", true, mbNo, TLeave::Node, "Sand", true, false},
        {"cancel, node", true, mbCancel, TLeave::Node, "Sand", false, true},
        {"yes, close", true, mbYes, TLeave::Close, "Neu", true, true},
        {"no, close", true, mbNo, TLeave::Close, "Sand", true, false},
        {"cancel, close", true, mbCancel, TLeave::Close, "Sand", false, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // An earlier Yes case has left Neu in the file. Both the file and the cached object are
        // reset, since a cached query would bring its old state into the next case.
        WriteQuery(OwnFolder, u"Own.KLQ"_s, u"K1BORLOG"_s, u"Sand"_s);
        const QByteArray before = Bytes(OwnFile);
        if (TKClass_SVQ_LayerQuery* cached = KolvexLayerQueries()->GetLayerQuery(OwnFile))
            KolvexLayerQueries()->UnLoadLayerQuery(cached);
        TMeth_SVQEditor* form = OpenEditor(OwnFile);
        ASSERT_NE(form, nullptr);
        if (c.Change)
            TypeLayerName(*form, u"Neu"_s);
        // Kept only to compare addresses. After No the object may be gone, so this pointer must
        // not be followed later.
        TKClass_SVQ_LayerQuery* shown = form->LayerQuery;
        TModalDialogDriver driver;
        if (c.Answer != mbHelp)
            driver.ExpectClick(MsgDlgButtonCaption(c.Answer));
        if (c.Leave == TLeave::Node) {
            TKOMSY_LayerQuery* system = QueryNode(SystemFile);
            ASSERT_NE(system, nullptr);
            Select(*system);
            const TK_Kolvex* current =
                TKolvexFrameHandler::GetNodeKolvexClass(Window->KOM_ActiveTree()->currentItem());
            // With Cancel the tree must not stay on the system query either: the current item, the
            // form's node and the form's query agree on whether the move took place.
            EXPECT_EQ(current == system, c.Left);
            EXPECT_EQ(form->KOMClass() == system, c.Left);
            EXPECT_EQ(form->LayerQuery == KolvexLayerQueries()->GetLayerQuery(SystemFile), c.Left);
        } else {
            // The return value tells whether the window agreed to close. The lookup for the editor
            // waits until the events have run.
            EXPECT_EQ(Window->Methods().TryCloseKolvexMethod(CWT_KLQEdit, true), c.Left);
            ProcessEvents();
            EXPECT_EQ(Editor() == nullptr, c.Left);
        }
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        if (c.Answer != mbHelp) {
            ASSERT_EQ(driver.Records().size(), 1);
            EXPECT_EQ(driver.Records()[0].Title, MessageText(1929));
            EXPECT_EQ(driver.Records()[0].Text.simplified(), MessageText(1685));
            EXPECT_EQ(driver.Records()[0].DefaultButton, MsgDlgButtonCaption(mbYes));
        } else {
            EXPECT_TRUE(driver.Records().isEmpty());
        }
        EXPECT_EQ(StoredLayerName(OwnFile), QString::fromLatin1(c.Stored));
        if (!c.Change)
            EXPECT_EQ(Bytes(OwnFile), before);
        // The same address means that the shown object is still the cached one; after No the cache
        // must hand out a different object.
        EXPECT_EQ(KolvexLayerQueries()->GetLayerQuery(OwnFile) == shown, c.StillCached);
        // After Cancel the change is still pending in the same object and can be saved.
        if (!c.Left) {
            EXPECT_TRUE(form->Modified());
            EXPECT_EQ(form->LayerQuery, shown);
            EXPECT_TRUE(form->TB_Save->isEnabled());
        }
        // Back on the own query, which shows the file's state after No.
        if (c.Answer == mbNo && c.Leave == TLeave::Node) {
            TMeth_SVQEditor* again = OpenEditor(OwnFile);
            ASSERT_NE(again, nullptr);
            EXPECT_EQ(again->LayerQuery->Definitions()->Layers()->Layer(0)->LayerName(), u"Sand"_s);
        }
        // The next case starts with the editor closed and nothing pending.
        Window->Methods().CloseAllKolvexMethods();
        ProcessEvents();
        // This holds for the Cancel cases too, where the editor was still open with its change
        // until the line before closed it.
        ASSERT_EQ(Editor(), nullptr);
    }
}

TEST_F(SVQEditorTest, AQueryTheUserMayNotChangeIsShownDisabled)
{
    // The setting is read in before the editor opens, because OpenEditor picks the command's
    // caption by whether the node allows editing.
    RereadIni(u"SysObjChange=0\r\n"_s);
    TMeth_SVQEditor* form = OpenEditor(SystemFile);
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->LayerQuery, nullptr);
    EXPECT_FALSE(form->CanEdit());
    EXPECT_FALSE(form->TB_Save->isEnabled());
    EXPECT_FALSE(form->TB_Undo->isEnabled());
    EXPECT_TRUE(form->EditClass->FrameHandler()->ShowDisabled());
    TKolvexEdit* edit = LayerNameEdit(*form);
    ASSERT_NE(edit, nullptr);
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_TRUE(form->StatusPanels[1]->text().endsWith(u" - ("_s + MessageText(2612) + u')'))
        << form->StatusPanels[1]->text().toStdString();
    // Even a change made behind the frames' back never leads to a question.
    form->LayerQuery->Definitions()->Layers()->Layer(0)->SetLayerName(u"Anders"_s);
    // The object now differs from its file, but a query that may not be changed does not count as
    // modified, so moving to another node has nothing to ask.
    EXPECT_FALSE(form->Modified());
    // Nothing is expected on this driver; a question would show up in its records.
    TModalDialogDriver driver;
    TKOMSY_LayerQuery* own = QueryNode(OwnFile);
    ASSERT_NE(own, nullptr);
    Select(*own);
    EXPECT_TRUE(driver.Records().isEmpty());
    EXPECT_EQ(form->LayerQuery, KolvexLayerQueries()->GetLayerQuery(OwnFile));
    // The right to change is judged anew for each node: the same window enables Save again and
    // drops the note from the status text.
    EXPECT_TRUE(form->TB_Save->isEnabled());
    EXPECT_EQ(form->StatusPanels[1]->text().indexOf(MessageText(2612)), -1);
}

TEST_F(SVQEditorTest, AQueryOfAnObjectTypeNotInstalledIsNotShown)
{
    const QString foreign = WriteQuery(OwnFolder, u"Foreign.KLQ"_s, u"NOTYPE"_s, u"Ton"_s);
    // Set before the list is refreshed, so the search takes in the file written just above and the
    // tree gets a node for it.
    KolvexLayerQueries()->DoNewSearch = true;
    TKOMSY_LayerQueries* list = LayerQueriesNode();
    ASSERT_NE(list, nullptr);
    list->Refresh(false, false);
    ProcessEvents();
    // The editor first shows a valid query, so the test can see that this one is removed when the
    // next cannot be shown.
    TMeth_SVQEditor* form = OpenEditor(OwnFile);
    ASSERT_NE(form, nullptr);
    TKOMSY_LayerQuery* node = QueryNode(foreign);
    ASSERT_NE(node, nullptr);
    // The error goes to the program's error handler, which shows it.
    Select(*node);
    EXPECT_EQ(Exceptions, QStringList{MessageText(4092).replace(u"%s"_s, u"NOTYPE"_s)});
    Exceptions.clear();
    // The failed query does not leave the previous one standing: the form ends without a query,
    // with an empty panel and Save disabled.
    EXPECT_EQ(form->LayerQuery, nullptr);
    EXPECT_EQ(form->EditClass->FrameHandler()->PropertyObject(), nullptr);
    EXPECT_FALSE(form->TB_Save->isEnabled());
}

TEST_F(SVQEditorTest, ANodeThatIsNoLayerQueryDetachesThePanel)
{
    TMeth_SVQEditor* form = OpenEditor(OwnFile);
    ASSERT_NE(form, nullptr);
    TKOMSY_LayerQueries* list = LayerQueriesNode();
    ASSERT_NE(list, nullptr);
    Select(*list);
    // The window stays open on such a node but lets go of its query, so neither button has
    // anything to act on.
    EXPECT_EQ(form->LayerQuery, nullptr);
    EXPECT_EQ(form->EditClass->FrameHandler()->PropertyObject(), nullptr);
    EXPECT_FALSE(form->TB_Save->isEnabled());
    EXPECT_FALSE(form->TB_Undo->isEnabled());
    EXPECT_TRUE(form->CaptionLabel->text().isEmpty());

    // A query freed by the registry while shown is dropped by the window first.
    TMeth_SVQEditor* again = OpenEditor(OwnFile);
    // The window was never closed, so OpenEditor has only moved it back to the query.
    ASSERT_EQ(again, form);
    ASSERT_NE(form->LayerQuery, nullptr);
    EXPECT_EQ(form->EditClass->FrameHandler()->PropertyObject(), form->LayerQuery);
    // No events are processed between this call and the checks, so the form and its panel must
    // have let go of the object during the call itself.
    KolvexLayerQueries()->UnLoadLayerQuery(form->LayerQuery);
    EXPECT_EQ(form->LayerQuery, nullptr);
    EXPECT_EQ(form->EditClass->FrameHandler()->PropertyObject(), nullptr);
    // Nothing is left to save.
    EXPECT_TRUE(form->CanChangeNode(true));
    EXPECT_FALSE(form->TB_Save->isEnabled());
}

TEST_F(SVQEditorTest, AnInvalidFrameRefusesSavingAndLeaving)
{
    TMeth_SVQEditor* form = OpenEditor(OwnFile);
    ASSERT_NE(form, nullptr);
    const QByteArray before = Bytes(OwnFile);
    // A layer definition without a name is invalid.
    TypeLayerName(*form, QString());
    ASSERT_TRUE(form->Modified());
    TModalDialogDriver driver;
    driver.ExpectClick(MsgDlgButtonCaption(mbOK));
    Click(form->TB_Save);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Text.simplified(), MessageText(1643).simplified());
    // The refused save has not touched the file.
    EXPECT_EQ(Bytes(OwnFile), before);

    driver.ExpectClick(MsgDlgButtonCaption(mbOK));
    TKOMSY_LayerQuery* system = QueryNode(SystemFile);
    ASSERT_NE(system, nullptr);
    // The move is refused with the same message as the save, without a question about saving
    // first. The driver's records add up, so this message is the second.
    Select(*system);
    ASSERT_EQ(driver.Records().size(), 2);
    EXPECT_EQ(driver.Records()[1].Text.simplified(), MessageText(1643).simplified());
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_EQ(form->LayerQuery, KolvexLayerQueries()->GetLayerQuery(OwnFile));
    EXPECT_TRUE(form->Modified());
}

TEST_F(SVQEditorTest, AFailedSaveIsReportedAndTheQueryStaysChanged)
{
    TMeth_SVQEditor* form = OpenEditor(OwnFile);
    ASSERT_NE(form, nullptr);
    TypeLayerName(*form, u"Neu"_s);
    // The query's folder is replaced by a file: nothing can be written there.
    ASSERT_TRUE(QDir(OwnFolder).removeRecursively());
    QFile blocker(TestFolder + u"mine"_s);
    // A plain file in the folder's place also stops a save that would create a missing folder.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Click(form->TB_Save);
    ASSERT_EQ(Exceptions.size(), 1);
    EXPECT_TRUE(Exceptions[0].contains(OwnFile)) << Exceptions[0].toStdString();
    Exceptions.clear();
    // The change is not lost: the form still counts as modified and shows the same query with the
    // new name, so saving can be tried again.
    EXPECT_TRUE(form->Modified());
    EXPECT_EQ(form->EditClass->FrameHandler()->PropertyObject(), form->LayerQuery);
    EXPECT_EQ(form->LayerQuery->Definitions()->Layers()->Layer(0)->LayerName(), u"Neu"_s);
}

} // namespace
} // namespace TMeth_SVQEditor_test
