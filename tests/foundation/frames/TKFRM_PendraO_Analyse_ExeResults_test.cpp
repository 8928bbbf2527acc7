// The results frame of a post-processing run: its tree by analysis type, adding through the
// selection dialog, and deleting the selected results after a confirmation.
#include "foundation/frames/TKFRM_PendraO_Analyse_ExeResults.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "foundation/TK_PendraO_AnalyseExecute.h"
#include "foundation/TK_PendraO_Analyse_ExeResult.h"
#include "foundation/TK_PendraO_Analyse_ExeResults.h"
#include "foundation/frames/TDlgPendraSelectAnalysisResults.h"
#include "tests/foundation/frames/FoundationFrames_fixture.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/grid/KolvexCxTreeList.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TKFRM_PendraO_Analyse_ExeResults_test {
namespace {

// Flattens the tree into lines that compare with one string list. A node with a parent gets two
// blanks however deep it lies, which is enough for the two levels of type and result.
QStringList Tree(const TKolvexCxTreeList& list)
{
    QStringList lines;
    for (const TKolvexCxTreeListNode* node : list.AllNodes())
        lines += (node->Parent() ? u"  "_s : QString()) + node->Text(0);
    return lines;
}

// Gives each test a post-processing run with four results already listed and a frame showing them.
class ResultsFrameTest : public FoundationFramesTest {
protected:
    void SetUp() override
    {
        FoundationFramesTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        RunValue = NewPostProcessingRun(20);
        ASSERT_NE(RunValue, nullptr);
        // The order mixes the types on purpose: the two {A-1} results are separated by an {A-4}
        // one, so the tree has to group them. {A-9} stands for a type the catalogue does not know.
        for (auto [guid, type, name] : {std::tuple{"{R-1}", "{A-1}", "Base 1"}, std::tuple{"{R-2}", "{A-4}", "Other 1"},
                                        std::tuple{"{R-3}", "{A-1}", "Base 2"}, std::tuple{"{R-4}", "{A-9}", "Lost"}}) {
            TKClass_PendraO_Analyse_ExeResult* entry = RunValue->PostProcExeResults()->AddResult();
            entry->SetResultAnalysisGUID(QString::fromLatin1(guid));
            entry->SetResultAnalysisTypeGUID(QString::fromLatin1(type));
            entry->SetResultAnalysisName(QString::fromLatin1(name));
        }
        Frame = std::make_unique<TKFRM_PendraO_Analyse_ExeResults>(nullptr);
        // Attached after the entries were added, so the tree is filled from them; the codes of
        // this filling are dropped on the next line.
        AttachFrame(Frame.get(), RunValue->PostProcExeResults(), Handler->Handler());
        Handler->TakeCodes();
    }
    void TearDown() override
    {
        // The frame shows a list owned by the run, so it goes before the base fixture clears up.
        Frame.reset();
        FoundationFramesTest::TearDown();
    }
    // Reads the run's own list in its stored order, independent of what the tree shows, so a test
    // can compare the two.
    QStringList Names() const
    {
        QStringList names;
        for (qsizetype i = 0; i < RunValue->PostProcExeResults()->Count(); ++i)
            names += RunValue->PostProcExeResults()->Result(i)->ResultAnalysisName();
        return names;
    }
    // Replaces the selection instead of adding to it. The texts must stand in the tree, since the
    // node found is used without a check.
    void Select(std::initializer_list<const char*> texts)
    {
        Frame->ResultList->clearSelection();
        for (const char* text : texts)
            Frame->ResultList->FindNode(QString::fromLatin1(text), 0, stst_CaseSensitive)->setSelected(true);
    }

    TKClass_PendraO_AnalyseExecute* RunValue = nullptr;
    std::unique_ptr<TKFRM_PendraO_Analyse_ExeResults> Frame;
};

TEST_P(ResultsFrameTest, ResultsStandUnderTheirTypeAndGoOnlyWhenSelectedAndConfirmed)
{
    // An unknown type's result stands at the top level.
    EXPECT_EQ(Tree(*Frame->ResultList),
              (QStringList{u"Base"_s, u"  Base 1"_s, u"  Base 2"_s, u"Other"_s, u"  Other 1"_s, u"Lost"_s}));
    EXPECT_TRUE(Frame->BTAdd->isEnabled());
    EXPECT_FALSE(Frame->BTDelete->isEnabled()) << "nothing selected";
    Select({"Base"});
    EXPECT_FALSE(Frame->BTDelete->isEnabled()) << "a type node alone";
    // Called directly because click() does nothing on a disabled button. The method itself has to
    // ignore a selection without results: no question, and four names afterwards.
    Frame->DeleteClick();
    EXPECT_EQ(Names().size(), 4);
    EXPECT_TRUE(FInteraction.Questions.isEmpty());

    // Two results and a type node: No keeps them, Yes removes the two results.
    Select({"Base", "Base 2", "Other 1"});
    EXPECT_TRUE(Frame->BTDelete->isEnabled());
    FInteraction.QueueAnswer(mrNo);
    Frame->BTDelete->click();
    ASSERT_EQ(FInteraction.Questions.size(), 1);
    EXPECT_EQ(FInteraction.Questions[0].Msg, GetResMessage(1717) + u'?');
    EXPECT_EQ(FInteraction.Questions[0].Caption, MessageText(1732));
    // No is the default here, unlike the Run button's question about replacing results, where it
    // is Yes.
    EXPECT_EQ(FInteraction.Questions[0].DefaultButton, mbNo);
    EXPECT_EQ(Names().size(), 4);
    // A declined deletion changes nothing, so it must not report a change either.
    EXPECT_TRUE(Handler->TakeCodes().isEmpty());
    FInteraction.QueueAnswer(mrYes);
    Frame->BTDelete->click();
    // "Base 1" stays although its type node was selected: a selected type node does not take its
    // results along.
    EXPECT_EQ(Names(), (QStringList{u"Base 1"_s, u"Lost"_s}));
    // The "Other" node disappears with its last result, while "Base" stays for the one it still
    // has.
    EXPECT_EQ(Tree(*Frame->ResultList), (QStringList{u"Base"_s, u"  Base 1"_s, u"Lost"_s}));
    // One change is reported for the whole deletion, not one per result.
    EXPECT_EQ(Handler->TakeCodes(), QList<qintptr>{296});
    // The relation table follows.
    const TKClass_Table* relations = RunObject->TABLES_FindTable(u"K1PCAREL"_s);
    ASSERT_NE(relations, nullptr);
    // Two rows for the two results left; deleted ones may not leave their relation behind.
    EXPECT_EQ(relations->GetRecordCount(), 2);

    // Shown disabled, nothing can be added or deleted.
    Frame->SetFrameEditMode(false);
    EXPECT_FALSE(Frame->BTAdd->isEnabled());
    EXPECT_FALSE(Frame->BTDelete->isEnabled());
}

TEST_P(ResultsFrameTest, AddTakesTheDialogsChoice)
{
    const QString north = AddGenerator(10, u"North"_s);
    const QString stored = AddResult(11, north, u"{A-4}"_s, u"North other"_s);
    InstallPendraSelectAnalysisResultsDialog(&PendraSelectAnalysisResults);
    // Queued before the click, because click() returns only after the modal dialog has closed. The
    // timer fires in the dialog's own event loop and finds it as the active modal widget; the
    // captured locals are still alive then.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TDlgPendraSelectAnalysisResults*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->ResultNode(stored)->SetChecked(true);
        dialog->BTOk->click();
    });
    Frame->BTAdd->click();
    // Takes the dialog out again, so a later test does not inherit it.
    InstallPendraSelectAnalysisResultsDialog({});
    // The fixture's four entries are gone: the dialog's choice becomes the whole list and is not
    // appended to it.
    EXPECT_EQ(Names(), QStringList{u"North other"_s});
    EXPECT_EQ(Tree(*Frame->ResultList), (QStringList{u"Other"_s, u"  North other"_s}));
    EXPECT_EQ(Handler->TakeCodes(), QList<qintptr>{296});
}

INSTANTIATE_TEST_SUITE_P(Backends, ResultsFrameTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
} // namespace TKFRM_PendraO_Analyse_ExeResults_test
