// The result-selection dialog over a SQLite project database with two projects: stored result
// runs grouped by project, analysis run and analysis type, the check boxes that enable OK, and
// the run's selection after OK or Cancel, started as the collection's add button starts it.
#include "foundation/frames/TDlgPendraSelectAnalysisResults.h"

#include "core/messages/MessageText.h"
#include "foundation/TK_PendraO_AnalyseExecute.h"
#include "foundation/TK_PendraO_Analyse_ExeResult.h"
#include "foundation/TK_PendraO_Analyse_ExeResults.h"
#include "foundation/TK_PendraO_Analyses.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tests/foundation/frames/FoundationFrames_fixture.h"
#include "ui/grid/KolvexCxTreeList.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace TDlgPendraSelectAnalysisResults_test {
namespace {

// The node texts of the subtree, indented by depth, with "[x]" or "[ ]" for check boxes.
QStringList Outline(const TKolvexCxTreeListNode* node, int depth = 0)
{
    QString line = QString(depth * 2, u' ') + node->Text(0);
    if (node->data(0, Qt::CheckStateRole).isValid())
        line += node->Checked() ? u" [x]"_s : u" [ ]"_s;
    QStringList lines{line};
    for (int i = 0; i < node->Count(); ++i)
        lines += Outline(node->Item(i), depth + 1);
    return lines;
}

class SelectResultsTest : public FoundationFramesTest {
protected:
    void SetUp() override
    {
        FoundationFramesTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // "North" has two results of "Base" and one of "Other" in the open project, and one of
        // "Middle", which the review does not evaluate; "East" of the second project has one.
        const QString north = AddGenerator(10, u"North"_s);
        ResultA = AddResult(11, north, u"{A-1}"_s, u"North base 1"_s);
        ResultB = AddResult(12, north, u"{A-1}"_s, u"North base 2"_s);
        ResultOther = AddResult(13, north, u"{A-4}"_s, u"North other"_s);
        AddResult(14, north, u"{A-2}"_s, u"North middle"_s);
        const QString east = AddGenerator(30, u"East"_s, u"PRJ002"_s);
        ResultEast = AddResult(31, east, u"{A-1}"_s, u"East base"_s, u"PRJ002"_s);
        // An analysis type the configuration does not know appears under its GUID.
        AddResult(15, north, u"{A-9}"_s, u"North unknown"_s);
        RunValue = NewPostProcessingRun(20);
        ASSERT_NE(RunValue, nullptr);
        TKClass_PendraO_Analyse_ExeResult* held = RunValue->PostProcExeResults()->AddResult();
        held->SetResultAnalysisGUID(ResultB);
        held->SetResultAnalysisTypeGUID(u"{A-1}"_s);
        held->SetResultAnalysisName(u"North base 2"_s);
    }

    // The relation rows of the run's object as "result|type".
    QStringList Relations() const
    {
        QStringList rows;
        const TKClass_Table* table = RunObject->TABLES_FindTable(u"K1PCAREL"_s);
        if (!table)
            return rows;
        const qint32 result = table->GetFieldDefs()->FindFieldIndex(u"CONSANGUID"_s);
        const qint32 type = table->GetFieldDefs()->FindFieldIndex(u"ANTYPEGUID"_s);
        for (qsizetype i = 0; i < table->GetTableData()->RecordCount(); ++i) {
            const TKClass_Record* record = table->GetTableData()->Record(i);
            rows += record->GetValue(result) + u'|' + record->GetValue(type);
        }
        return rows;
    }
    QStringList Selected() const
    {
        QStringList names;
        const TKClass_PendraO_Analyse_ExeResults* results = RunValue->PostProcExeResults();
        for (qsizetype i = 0; i < results->Count(); ++i)
            names += results->Result(i)->ResultAnalysisName();
        return names;
    }
    // Runs the add button of the run's results with the user's part done by Act on the dialog
    // once it is shown.
    bool AddThroughTheButton(const std::function<void(TDlgPendraSelectAnalysisResults&)>& Act)
    {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<TDlgPendraSelectAnalysisResults*>(QApplication::activeModalWidget());
            seen = dialog != nullptr;
            if (dialog)
                Act(*dialog);
        });
        const bool added = RunValue->PostProcExeResults()->DoUserDlgNewCollectionItems(QPoint(10, 10));
        EXPECT_TRUE(seen) << "the dialog opened";
        return added;
    }

    QString ResultA;
    QString ResultB;
    QString ResultOther;
    QString ResultEast;
    TKClass_PendraO_AnalyseExecute* RunValue = nullptr;
};

TEST_P(SelectResultsTest, TheTreeGroupsTheStoredResultsAndOKFollowsTheChecks)
{
    auto* dialog = TKolvexSubForm::Create<TDlgPendraSelectAnalysisResults>(nullptr);
    dialog->Setup(Db(), u"prj001"_s, *RunValue);
    dialog->BuildTree();
    EXPECT_EQ(dialog->windowTitle(), MessageText(5281));
    ASSERT_EQ(dialog->ResultList->topLevelItemCount(), 1);
    // Only the types the review evaluates (and the unknown one, which no filter names, is
    // left out too); the run's own selection is checked.
    EXPECT_EQ(Outline(dialog->ResultList->TopNode(0)), (QStringList{
                                                           Db().DatabaseName(),
                                                           u"  Project PRJ001"_s,
                                                           u"    North"_s,
                                                           u"      Base"_s,
                                                           u"        North base 1 [ ]"_s,
                                                           u"        North base 2 [x]"_s,
                                                           u"      Other"_s,
                                                           u"        North other [ ]"_s,
                                                           u"  Project PRJ002"_s,
                                                           u"    East"_s,
                                                           u"      Base"_s,
                                                           u"        East base [ ]"_s,
                                                       }));
    // The current project (its id in another case) is selected and open to its results.
    TKolvexCxTreeListNode* current = dialog->ResultList->TopNode(0)->Item(0);
    EXPECT_EQ(dialog->ResultList->currentItem(), current);
    EXPECT_TRUE(current->isExpanded());
    EXPECT_TRUE(current->Item(0)->isExpanded());
    EXPECT_TRUE(current->Item(0)->Item(0)->isExpanded());

    // OK needs a checked result: unchecking the only one disables it, checking another enables it.
    EXPECT_TRUE(dialog->BTOk->isEnabled());
    dialog->ResultNode(ResultB)->SetChecked(false);
    EXPECT_FALSE(dialog->BTOk->isEnabled());
    dialog->ResultNode(ResultEast)->SetChecked(true);
    dialog->ResultNode(ResultA)->SetChecked(true);
    EXPECT_TRUE(dialog->BTOk->isEnabled());
    // OK copies the checked entries in list order.
    dialog->OKClick();
    EXPECT_EQ(Selected(), (QStringList{u"North base 1"_s, u"East base"_s}));
    dialog->Free();
}

TEST_P(SelectResultsTest, TheAddButtonRewritesTheRelationTableOnlyAfterOK)
{
    InstallPendraSelectAnalysisResultsDialog(&PendraSelectAnalysisResults);
    // Cancel: the run keeps its selection, the table is not touched.
    EXPECT_FALSE(AddThroughTheButton([&](TDlgPendraSelectAnalysisResults& dialog) {
        dialog.ResultNode(ResultA)->SetChecked(true);
        dialog.BTCancel->click();
    }));
    EXPECT_EQ(Selected(), QStringList{u"North base 2"_s});
    EXPECT_TRUE(Relations().isEmpty());

    EXPECT_TRUE(AddThroughTheButton([&](TDlgPendraSelectAnalysisResults& dialog) {
        dialog.ResultNode(ResultB)->SetChecked(false);
        dialog.ResultNode(ResultOther)->SetChecked(true);
        dialog.BTOk->click();
    }));
    EXPECT_EQ(Selected(), QStringList{u"North other"_s});
    EXPECT_EQ(Relations(), QStringList{ResultOther + u"|{A-4}"_s});
    InstallPendraSelectAnalysisResultsDialog({});
}

TEST_P(SelectResultsTest, WithoutAnEvaluatingAnalysisTheButtonAsksForOne)
{
    InstallPendraSelectAnalysisResultsDialog(&PendraSelectAnalysisResults);
    RunValue->PendraO_Analyses()->FreeAll();
    EXPECT_FALSE(RunValue->PostProcExeResults()->DoUserDlgNewCollectionItems(QPoint(10, 10)));
    ASSERT_EQ(FInteraction.Notices.size(), 1);
    EXPECT_EQ(FInteraction.Notices[0].Msg, MessageText(5283));
    EXPECT_EQ(FInteraction.Notices[0].Caption, MessageText(5277));
    EXPECT_EQ(FInteraction.Notices[0].DlgType, mtError);
    // Without a current project nothing opens.
    RunValue->PendraO_Analyses()->AddAnalyse(u"{A-5}"_s);
    RunValue->CurrentProject = nullptr;
    EXPECT_FALSE(RunValue->SelectAnalysisResults());
    InstallPendraSelectAnalysisResultsDialog({});
}

INSTANTIATE_TEST_SUITE_P(Backends, SelectResultsTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
} // namespace TDlgPendraSelectAnalysisResults_test
