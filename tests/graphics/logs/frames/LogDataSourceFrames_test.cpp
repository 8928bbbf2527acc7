// The frames of a log's data source and layer query: the layer table or document source, the
// symbol log's source, the single condition, the operation of a layer-query file and the
// geothermal display, driven headless on the element's log.
#include "graphics/logs/frames/TKFRM_LogDataSource.h"
#include "graphics/logs/frames/TKFRM_LogLayerQueryGeothermic.h"
#include "graphics/logs/frames/TKFRM_LogLayerQueryOperation.h"
#include "graphics/logs/frames/TKFRM_LogLayerSingleQuery.h"
#include "graphics/logs/frames/TKFRM_SymbolLogDataSource.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "db/project/PJ_Services.h"
#include "graphics/logs/TK_DrawSymbolLog.h"
#include "graphics/logs/TK_Log.h"
#include "graphics/logs/TK_LogLayerSigns.h"
#include "projects/SV_GraphicPics.h"
#include "queries/layer/TK_LogLayerQueryGeothermic.h"
#include "tests/graphics/logs/frames/LogFrames_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LogDataSourceFrames_test {
namespace {

// A layer-query registry of two files: the classification operations of the first are "Sand"
// (3) and "Clay" (4), those of the second "Sand" (3), and each file has the generalisation "Gen"
// (5).
class TLayerQueryRegistry : public IKolvexSystemQueries {
public:
    // Full paths in the order the frame lists them. The frame shows each one as its bare file name
    // and its position here, so the second reads "Other.klq [1]".
    QStringList Files;
    QStringList Asked;   // the entries whose operations were asked for

    QStringList GetLayerQueryFileNames() override { return Files; }
    // The answer depends on the kind and on the file. Kinds other than general and classification
    // leave the list as it came in, so for them the registry offers no operation.
    void GetOperations(const QString& Auswahl, TSVQ_LayerQueryOperation KLQOp, TStringList& List,
                       TSVQ_CalculationBasis) override
    {
        Asked.append(Auswahl);
        if (KLQOp == klqo_general) {
            List.Add(u"Gen [5]"_s);
            return;
        }
        if (KLQOp != klqo_class)
            return;
        List.Add(u"Sand [3]"_s);
        // The prefix matches because the frame passes the shown entry, such as "Class.klq [0]". A
        // full path would begin with the folder and would never match.
        if (Auswahl.startsWith(u"Class"_s))
            List.Add(u"Clay [4]"_s);
    }
    TK_Kolvex* FindReplaceDefaultQuery(TKDODatabase&, TKQ_QueryResultType, const QString&) override
    {
        return nullptr;
    }
    TK_Kolvex* FindSystemQueryByFileName(const QString&) override { return nullptr; }
    TKOwned<TK_Kolvex> LoadLayerQueryIgnExc(const QString&) override { return {}; }
};

class LogDataSourceFramesTest : public LogFramesFixture {
protected:
    // Both accessors walk down from the fixture's log on each call and own nothing, so they are
    // usable only between SetUp and TearDown.
    TKClass_LogDataSource* Source() const { return Log->LogDataSource(); }
    TKClass_LogLayerQuery* Query() const { return Source()->LayerQuery(); }
    // Texts in list order, so one comparison with a QStringList checks the number of entries and
    // their sequence as well as the wording.
    static QStringList Entries(const QComboBox* List)
    {
        QStringList entries;
        for (int i = 0; i < List->count(); ++i)
            entries << List->itemText(i);
        return entries;
    }
};

// ---------------------------------------------------------------------------------------------
// Log data source

// A document source shows only the document panel; typing a table into the edit switches to the
// default panel, rebuilds the log's nodes and selects the data-source node again.
TEST_F(LogDataSourceFramesTest, DocumentSourceShowsTheMacroPanelAndATableRebuildsTheLogsTree)
{
    // The source is set before the node is selected, because the frame picks its panel from what
    // it finds in the object on opening.
    Source()->SetDataSource(u">DOC:Archive"_s);
    Source()->SetDocumentSource(u"$DOC$"_s);
    auto* frame = dynamic_cast<TKFRM_LogDataSource*>(SelectNode(Source()));
    ASSERT_NE(frame, nullptr);
    // TakeCodes hands over the codes collected so far and empties the collection. An empty result
    // here means that opening the frame reported no change.
    EXPECT_TRUE(TakeCodes().isEmpty());
    EXPECT_FALSE(frame->PNDocument->isHidden());
    EXPECT_TRUE(frame->PNDefault->isHidden());
    EXPECT_EQ(frame->EDMacro->Text(), u"$DOC$"_s);
    EXPECT_FALSE(frame->Index.Spin->isEnabled()) << "not in a multi-object frame";

    TypeInto(frame->EDTable, u"Layers [SV_LAYERS]"_s);
    // The rebuild must have run before the tree is examined. From here on the test no longer uses
    // the old frame pointer, since new nodes may come with a new frame.
    ProcessEvents();
    // Only the code in the brackets is stored: "Layers [SV_LAYERS]" becomes "SV_LAYERS".
    EXPECT_EQ(Source()->DataSource(), u"SV_LAYERS"_s);
    // Just the last code is compared, so other codes sent earlier during the rebuild do not
    // matter.
    EXPECT_EQ(TakeCodes().last(), 203);
    const TKolvexTreeNode* selected = Tree->currentItem() ? static_cast<TKolvexTreeNode*>(Tree->currentItem()) : nullptr;
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(Tree->SearchNodeByData(Source(), false), selected) << "the node is selected again";
    // The frame now on display is found among the handler's active ones, and the panel checks
    // below apply to that one.
    TKFRM_LogDataSource* shown = nullptr;
    for (TK3PropertyFrame* active : Handler->ActiveFrames())
        if (auto* f = dynamic_cast<TKFRM_LogDataSource*>(active))
            shown = f;
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->PNDefault->isHidden());
    EXPECT_TRUE(shown->PNDocument->isHidden());
}

TEST_F(LogDataSourceFramesTest, LayerQueryChoiceShowsOrRemovesTheQueryNode)
{
    // Starting from the data choice makes the first click a real change. Clicking a choice that is
    // already set would give no code to check.
    Source()->SetSignSourceType(dlogsst_data);
    auto* frame = dynamic_cast<TKFRM_LogDataSource*>(SelectNode(Source()));
    ASSERT_NE(frame, nullptr);
    // The counts are compared with this starting value, not with fixed numbers, so further child
    // nodes of the source do not disturb the test.
    const int without = ChildNodes(Source());
    Click(frame->RBQuery);
    EXPECT_EQ(Source()->SignSourceType(), dlogsst_query);
    EXPECT_GT(ChildNodes(Source()), without);
    EXPECT_EQ(TakeCodes(), (QList<qintptr>{203}));
    Click(frame->RBData);
    EXPECT_EQ(ChildNodes(Source()), without);
    EXPECT_EQ(TakeCodes(), (QList<qintptr>{203}));
}

// ---------------------------------------------------------------------------------------------
// Symbol-log data source

TEST_F(LogDataSourceFramesTest, SpecialSymbolGroupsMapToTheirCodesAndCode17SelectsNone)
{
    // Code 17 has no entry in the list, which shifts the mapping: index 0 gives 16, and from index
    // 1 on the code is the index plus 17, so 1 gives 18, 6 gives 23 and 13 gives 30. Index 14 is
    // one past the end and, like -1, gives -1.
    const struct {
        int Index;
        qint16 Code;
    } rows[] = {{0, 16}, {1, 18}, {6, 23}, {13, 30}, {14, -1}, {-1, -1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Index);
        EXPECT_EQ(TKFRM_SymbolLogDataSource::GroupCodeOfIndex(row.Index), row.Code);
        // The way back is checked for real codes only. Two rows share the code -1, so it cannot
        // lead back to both indexes.
        if (row.Code >= 0) {
            EXPECT_EQ(TKFRM_SymbolLogDataSource::IndexOfGroupCode(row.Code), row.Index);
        }
    }
    EXPECT_EQ(TKFRM_SymbolLogDataSource::IndexOfGroupCode(17), -1);

    // This source is a root of its own and has no node in the log's tree, so the frame is opened
    // directly on it and not by selecting a node.
    TKOwned<TKClass_SymbolLogDataSource> source = TK_Kolvex::CreateRoot<TKClass_SymbolLogDataSource>();
    source->SetGroupCode(17);
    auto* frame = Open<TKFRM_SymbolLogDataSource>(source.get());
    EXPECT_EQ(frame->CBType->currentIndex(), -1);
    EXPECT_EQ(source->GroupCode(), 17) << "opening writes nothing";
    EXPECT_EQ(frame->CBType->count(), 14);
    // The entry is looked up by its message text and must be the one at index 6, because 23 - 17 =
    // 6. The next choice goes back to index 0, the one entry below the gap.
    Choose(frame->CBType, MessageText(1835));
    EXPECT_EQ(source->GroupCode(), 23);
    Choose(frame->CBType, MessageText(1826));
    EXPECT_EQ(source->GroupCode(), 16);
    Click(frame->CBSub);
    EXPECT_TRUE(source->UseComponentData());
    // One code for each of the three edits, the two choices and the check box. A further code
    // would mean that opening the frame or filling its list had counted as an edit.
    EXPECT_EQ(TakeCodes(), (QList<qintptr>{203, 203, 203}));
    EXPECT_EQ(frame->LBInfo->Caption(), MessageText(3142)) << "no linked object";
    // The frame works on the local source, which is destroyed when this body ends, before TearDown
    // runs. The frame therefore has to go first, and the null pointer turns the delete in TearDown
    // into a no-op.
    delete Frame;
    Frame = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Single layer condition

TEST_F(LogDataSourceFramesTest, SingleConditionKeepsAnUnlistedFieldAndStoresCodesWithoutTrailingBlanks)
{
    Source()->SetSignSourceType(dlogsst_query);
    Query()->SetLayerQueryType(dloglqt_singlequery);
    TKClass_LogLayerSingleQuery* single = Query()->LayerSingleQuery();
    single->SetQueryField(u"BORE.PETRO"_s);
    auto* frame = Open<TKFRM_LogLayerSingleQuery>(single);
    EXPECT_EQ(Entries(frame->CBFields), (QStringList{u"BORE.PETRO"_s})) << "no loaded object: only the stored field";
    EXPECT_EQ(frame->CBFields->currentIndex(), 0);
    // With no object loaded the field has no dictionary. That is the condition under which the two
    // buttons below must stay without effect.
    EXPECT_EQ(frame->FieldDictionary(), QString());
    EXPECT_TRUE(TakeCodes().isEmpty());
    // Only the blanks at the end are dropped; the comma between the codes stays part of the stored
    // text.
    TypeInto(frame->EDCodes, u"S,G  "_s);
    EXPECT_EQ(single->QueryDefinition(), u"S,G"_s);
    // Drops the code of the typing, so that the later check for no codes speaks for the buttons
    // alone.
    TakeCodes();
    // No dialog is announced to this driver, so a dictionary window opened by either button would
    // be recorded as unexpected.
    TModalDialogDriver driver;
    frame->EDCodesBtnClick();
    frame->Bt_DictWildClick();
    EXPECT_TRUE(driver.Unexpected().isEmpty()) << "without a dictionary both buttons do nothing";
    EXPECT_TRUE(TakeCodes().isEmpty());
    EXPECT_EQ(single->QueryDefinition(), u"S,G"_s);
}

// ---------------------------------------------------------------------------------------------
// Layer operation

TEST_F(LogDataSourceFramesTest, OperationFileAndKindChoicesResetTheOperation)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    TLayerQueryRegistry registry;
    // The files stay empty, since the operations come from the registry above and not from their
    // content. "Gone.klq" exists on disk too: what sets it apart is that the registry does not
    // list it.
    for (const QString& name : {u"Class.klq"_s, u"Other.klq"_s, u"Gone.klq"_s}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    registry.Files = {folder.filePath(u"Class.klq"_s), folder.filePath(u"Other.klq"_s)};
    IKolvexSystemQueries* previous = InstallKolvexSystemQueries(&registry);
    // Puts the earlier registry back on every way out, including a failed ASSERT, which returns at
    // once. It is declared after the registry and so is destroyed before it, which keeps the
    // installed pointer from outliving its object.
    struct TRestore {
        IKolvexSystemQueries* Previous;
        ~TRestore() { InstallKolvexSystemQueries(Previous); }
    } restore{previous};

    Source()->SetSignSourceType(dlogsst_query);
    TKClass_LogLayerQueryOperation* operation = Query()->LayerQueryOperation();
    // File and operation are stored before the frame opens, to show that an unlisted file and its
    // operation 4 survive the opening.
    operation->SetOperationFile(folder.filePath(u"Gone.klq"_s));
    operation->SetOperationID(4);
    auto* frame = dynamic_cast<TKFRM_LogLayerQueryOperation*>(SelectNode(operation));
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(TakeCodes().isEmpty());
    // The number in brackets is the position in the registry, not in the list: "Class.klq [0]" is
    // the second entry here because the stored file has been put before it.
    EXPECT_EQ(Entries(frame->CBFiles),
              (QStringList{folder.filePath(u"Gone.klq"_s), u"Class.klq [0]"_s, u"Other.klq [1]"_s}))
        << "the unregistered stored file is the first entry";
    EXPECT_EQ(frame->CBFiles->currentIndex(), 0);
    EXPECT_EQ(operation->OperationID(), 4) << "opening writes nothing";

    Choose(frame->CBFiles, u"Class.klq [0]"_s);
    EXPECT_EQ(operation->OperationFile(), folder.filePath(u"Class.klq"_s));
    // 0 stands for no operation chosen, which the list shows as no selection, index -1.
    EXPECT_EQ(operation->OperationID(), 0);
    EXPECT_EQ(Entries(frame->CBOperations), (QStringList{u"Sand [3]"_s, u"Clay [4]"_s}));
    EXPECT_EQ(frame->CBOperations->currentIndex(), -1);
    EXPECT_EQ(TakeCodes(), (QList<qintptr>{203}));

    Choose(frame->CBOperations, u"Sand [3]"_s);
    EXPECT_EQ(operation->OperationID(), 3);
    EXPECT_EQ(TakeCodes(), (QList<qintptr>{203}));

    // Both files offer "Sand [3]", so keeping the 3 would look valid. The operation is reset
    // nevertheless, since it belongs to the file it was chosen from.
    Choose(frame->CBFiles, u"Other.klq [1]"_s);
    EXPECT_EQ(operation->OperationID(), 0) << "reset though the new file has the same operation";
    EXPECT_EQ(TakeCodes(), (QList<qintptr>{203}));

    // An operation has to be chosen again first, otherwise the reset by the kind would go from 0
    // to 0 and prove nothing. The choice and the click account for the two codes expected below.
    Choose(frame->CBOperations, u"Sand [3]"_s);
    Click(frame->RBGen);
    EXPECT_EQ(operation->OperationType(), dloglct_generalisation);
    EXPECT_EQ(operation->OperationID(), 0);
    EXPECT_EQ(Entries(frame->CBOperations), (QStringList{u"Gen [5]"_s}));
    EXPECT_EQ(TakeCodes(), (QList<qintptr>{203, 203}));

    // The geothermal kind shows its options node below the operation.
    const int nodes = ChildNodes(operation);
    Click(frame->RBGeothermic);
    EXPECT_EQ(operation->OperationType(), dloglct_geothermic);
    EXPECT_GT(ChildNodes(operation), nodes);
    EXPECT_EQ(TakeCodes(), (QList<qintptr>{203}));
}

// ---------------------------------------------------------------------------------------------
// Geothermal display

TEST_F(LogDataSourceFramesTest, GeothermalDisplayEnablesItsEditsAndTheIntervalPopupTrimsTheText)
{
    TKOwned<TKClass_LogLayerQueryGeothermic> geothermic = TK_Kolvex::CreateRoot<TKClass_LogLayerQueryGeothermic>();
    geothermic->SetGeothermicDisplay(lqgtd_Layers);
    geothermic->SetIntervalls(u"10,20"_s);
    auto* frame = Open<TKFRM_LogLayerQueryGeothermic>(geothermic.get());
    // The order matters: the object starts with the layers display, so each click changes the
    // value and gives exactly one code. Intervals enable their edit and label, the single log
    // enables the depth, and the layers enable neither.
    const struct {
        TKolvexRadioButton* Button;
        TLayerQueryGeothermicDisplay Display;
        bool Intervals;
        bool Depth;
    } rows[] = {{frame->RBIntervalls, lqgtd_Intervalls, true, false},
                {frame->RBSingleLog, lqgtd_SingleLog, false, true},
                {frame->RBLayers, lqgtd_Layers, false, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.Display));
        Click(row.Button);
        EXPECT_EQ(geothermic->GeothermicDisplay(), row.Display);
        EXPECT_EQ(frame->EDI->isEnabled(), row.Intervals);
        EXPECT_EQ(frame->LBI->isEnabled(), row.Intervals);
        EXPECT_EQ(frame->EDMaxDepth->isEnabled(), row.Depth);
        EXPECT_EQ(TakeCodes(), (QList<qintptr>{203}));
    }

    // The loop ended on the layers display, so the intervals are switched on again before their
    // pop-up is used. The code of this click is discarded.
    Click(frame->RBIntervalls);
    TakeCodes();
    {
        // Unchanged: nothing written. An empty text is refused and the pop-up stays open.
        TModalDialogDriver driver;
        bool stayedOpen = false;
        // Runs while EditIntervalls is still waiting in its modal pop-up, so the key presses in
        // here decide how that call ends.
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            auto* edit = dialog->findChild<QLineEdit*>();
            ASSERT_NE(edit, nullptr);
            edit->clear();
            {
                // Return on the empty text raises a message box above the pop-up. The inner driver
                // answers it with OK; without that, the key click would not come back.
                TModalDialogDriver inner;
                inner.ExpectClick(u"OK"_s);
                QTest::keyClick(edit, Qt::Key_Return);
            }
            stayedOpen = dialog->isVisible();
            // The original text is put back, so the second Return closes the pop-up with the value
            // unchanged and no code follows.
            edit->setText(u"10,20"_s);
            QTest::keyClick(edit, Qt::Key_Return);
        });
        frame->EditIntervalls();
        EXPECT_TRUE(stayedOpen);
        EXPECT_TRUE(TakeCodes().isEmpty());
        EXPECT_EQ(geothermic->Intervalls(), u"10,20"_s);
    }
    TModalDialogDriver driver;
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        auto* edit = dialog->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        // Blanks at both ends, to tell trimming apart from dropping only the trailing ones.
        edit->setText(u"  40,50,60  "_s);
        QTest::keyClick(edit, Qt::Key_Return);
    });
    frame->EditIntervalls();
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_EQ(geothermic->Intervalls(), u"40,50,60"_s) << "written without leading and trailing blanks";
    EXPECT_EQ(TakeCodes(), (QList<qintptr>{203}));

    Click(frame->RBSum);
    EXPECT_EQ(geothermic->GeothermicText(), lqgtv_sum);
    EXPECT_EQ(TakeCodes(), (QList<qintptr>{203}));
    delete Frame;
    Frame = nullptr;
}

} // namespace
} // namespace LogDataSourceFrames_test
