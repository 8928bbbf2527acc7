/*
 * Drives the modal layout chooser through TKGPaintForm::CallLayoutListManager and checks the
 * returned layout ID, the page's ActReport and the values left in the registry. SetUp writes a
 * small layout list to a temporary file and opens it in the page, so the tests work on a list that
 * was saved and loaded. Choose arms the modal driver, opens the dialog and runs a test's action
 * inside it, with Look taking a snapshot beforehand. Node and Select walk the tree by captions,
 * and Stored reads back what the dialog remembered. Expectations must be registered before the
 * dialog opens, because the call returns only once it has closed.
 */
#include "core/collections/KolvexRegistry.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexCollection.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_LayoutList.h"
#include "graphics/window/TK_QVLayouts.h"
#include "graphics/window/frames/Dlg_Grf_SelectLayoutFromLayoutList.h"
#include "graphics/window/frames/Grform.h"
#include "graphics/window/frames/Kl_GraphicPaintBox.h"
#include "graphics/window/frames/QV_ThumbView.h"
#include "tests/graphics/window/frames/GraphicsWindow_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace LayoutSelection_test {
namespace {

const QString kKey = QStringLiteral("ChildWindows\\GRFMAIN");
const QString kSection = QStringLiteral("LayoutList");

// A layout list page showing the list of the layouts A (1), B (2) and D (4) with the report
// "R" of B and D.
class LayoutSelectionTest : public GraphicsWindowTest {
protected:
    void SetUp() override
    {
        GraphicsWindowTest::SetUp();
        // Default, Report and Index get recognisable values that no test chooses, so a choice that
        // overwrote one of them under the same key would show.
        WriteSystemRegistryString(kKey, kSection, QStringLiteral("Default"), QStringLiteral("standard.KLL"));
        WriteSystemRegistryString(kKey, kSection, QStringLiteral("Report"), QStringLiteral("other"));
        WriteSystemRegistryInteger(kKey, kSection, QStringLiteral("Index"), 7);
        // The remembered choice is emptied, otherwise a layout stored by an earlier test could be
        // preselected and the first dialog would not start on the folder.
        for (const char* name : {"QVLastLayoutList", "QVLastLayoutParent", "QVLastLayout"})
            WriteSystemRegistryString(kKey, kSection, QString::fromLatin1(name), QString());
        ListFile = Folder.filePath(QStringLiteral("Field.KLL"));
        TKOwned<TKClass_LayoutList> list = TK_Kolvex::CreateRoot<TKClass_LayoutList>();
        // The IDs leave out 3, so an ID cannot be mistaken for a position: D is the third layout,
        // at index 2, but its ID is 4.
        for (const auto& [id, name] : {std::pair{1, "A"}, std::pair{2, "B"}, std::pair{4, "D"}}) {
            TKOwned<TKClass_Graphic> layout = TK_Kolvex::CreateRoot<TKClass_Graphic>();
            layout->SetDescription(QString::fromLatin1(name));
            layout->SetLListID(quint16(id));
            // Inserting at the current count appends, which keeps the order A, B, D.
            list->AtInsertLayout(list->LayoutCount(), std::move(layout));
        }
        // R is the only report and so has index 0, the value the tests expect in ActReport after a
        // choice inside it.
        TKClass_LayoutReport* report = list->Reports()->AddReport(QStringLiteral("R"));
        report->LayoutIDs()->AddID(2);
        report->LayoutIDs()->AddID(4);
        // The page is given a file name and not this list, so the file must be written before
        // InitLayoutListPage runs.
        list->SaveToFileExt(ListFile);
        Surface = std::make_unique<TKGPaintForm>();
        Surface->resize(400, 300);
        Surface->InitLayoutListPage(ListFile, nullptr, 1, &Sink);
    }
    void TearDown() override
    {
        // The page goes first, while the environment that the base fixture set up still exists.
        Surface.reset();
        GraphicsWindowTest::TearDown();
    }

    // What the dialog showed when the action began.
    struct TShown {
        QString ListLabel;
        QStringList Tree;   // "caption" per node, children indented by two blanks
        QString Selected;
        bool OKEnabled = false;
        bool ThumbsVisible = false;
        bool PreviewVisible = false;
        qsizetype ThumbCount = 0;
        int ThumbSize = 0;
        QRect Geometry;
    };
    // Copies everything into plain values, so a test can still compare them after the dialog has
    // closed.
    static TShown Look(QWidget* dialog)
    {
        auto* form = qobject_cast<TDlg_Grf_SelectLayoutFromLayoutList*>(dialog);
        TShown shown;
        EXPECT_NE(form, nullptr);
        // EXPECT_NE does not leave the function, and ASSERT_NE cannot be used in one that returns
        // a value; hence the explicit return before the pointer is used.
        if (!form)
            return shown;
        shown.ListLabel = form->LBLayoutList->text();
        for (TKolvexTreeNode* node : form->LLTV->AllNodes()) {
            // Counts the parents up to the root. For D below R below Field that gives 2, and the
            // entry becomes four blanks and "D".
            int depth = 0;
            for (TKolvexTreeNode* up = node->Parent(); up; up = up->Parent())
                ++depth;
            shown.Tree.append(QString(2 * depth, u' ') + node->Text());
        }
        if (form->LLTV->Selected())
            shown.Selected = form->LLTV->Selected()->Text();
        shown.OKEnabled = form->ButtonOK->isEnabled();
        shown.ThumbsVisible = form->ThumbView->isVisible();
        shown.PreviewVisible = form->PreviewBox->isVisible();
        shown.ThumbCount = form->ThumbView->ItemCount();
        shown.ThumbSize = form->ThumbView->ThumbSize();
        shown.Geometry = form->frameGeometry();
        return shown;
    }
    // Selects the node reached by the captions from the root.
    static TKolvexTreeNode* Node(QWidget* dialog, const QStringList& Path)
    {
        auto* form = qobject_cast<TDlg_Grf_SelectLayoutFromLayoutList*>(dialog);
        // The path starts below the first top node, so callers leave out the root's own caption.
        // Once a caption is not found, node stays null for the rest of the path and the check
        // below reports the whole path.
        TKolvexTreeNode* node = form ? form->LLTV->TopNode(0) : nullptr;
        for (const QString& caption : Path)
            node = node ? form->LLTV->FindChildNodeByCaption(node, caption, true) : nullptr;
        EXPECT_NE(node, nullptr) << Path.join(u'/').toStdString();
        return node;
    }
    static void Select(QWidget* dialog, const QStringList& Path)
    {
        // Nothing is selected when the path is missing; Node has already recorded the failure.
        if (TKolvexTreeNode* node = Node(dialog, Path))
            qobject_cast<TDlg_Grf_SelectLayoutFromLayoutList*>(dialog)->LLTV->SetSelected(node);
    }
    // Runs one complete dialog: Act must end it, by a button or a double click, or the call below
    // does not return. Shown receives the state before Act, that is, what the dialog itself set up
    // on opening.
    qint32 Choose(const std::function<void(QWidget*)>& Act, TShown* Shown = nullptr)
    {
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
            if (Shown) {
                *Shown = Look(dialog);
                Title = record.Title;
            }
            Act(dialog);
        });
        const qint32 id = Surface->CallLayoutListManager(QPoint(20, 30));
        // Exactly one dialog may have appeared, and it must be the expected one.
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        EXPECT_EQ(driver.Records().size(), 1);
        return id;
    }
    QString Stored(const char* Name) const
    {
        // The default "?" tells a value that is missing from one that is stored but empty.
        return ReadSystemRegistryString(kKey, kSection, QString::fromLatin1(Name), QStringLiteral("?"));
    }

    QTemporaryDir Folder;
    QString ListFile;
    QString Title;
    // Declared before Surface, so that it is destroyed after the page that holds its address.
    TRecordingGraphicSink Sink;
    std::unique_ptr<TKGPaintForm> Surface;
};

TEST_F(LayoutSelectionTest, TheListIsTheExpandedRootAndALayoutOfTheReportGivesTheReportIndex)
{
    TShown first;
    TShown onLayout;
    TKClass_Graphic* previewed = nullptr;
    const qint32 id = Choose(
        [&](QWidget* dialog) {
            Select(dialog, {QStringLiteral("R"), QStringLiteral("D")});
            onLayout = Look(dialog);
            previewed = qobject_cast<TDlg_Grf_SelectLayoutFromLayoutList*>(dialog)->PreviewBox->KolvexGraphic();
            // A failed ASSERT in this lambda leaves just the lambda, not the test, so the checks
            // after Choose still run.
            ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, QStringLiteral("OK")));
        },
        &first);
    EXPECT_EQ(id, 4);
    EXPECT_EQ(Surface->ActReport, 0);
    EXPECT_EQ(Title, QStringLiteral("Layout"));
    // The dialog opens with its corner at the point Choose passes in.
    EXPECT_EQ(first.Geometry.topLeft(), QPoint(20, 30));
    // The caption is the file name Field.KLL without folder and extension.
    EXPECT_EQ(first.ListLabel, QStringLiteral("Field"));
    // Guards the indexing below. More than four nodes are allowed, since a further folder lists
    // the layouts outside a report.
    ASSERT_GE(first.Tree.size(), 4);
    EXPECT_EQ(first.Tree[0], QStringLiteral("Field"));
    EXPECT_EQ(first.Tree.mid(1, 3), (QStringList{QStringLiteral("  R"), QStringLiteral("    B"), QStringLiteral("    D")}));
    // Nothing chosen before: the folder is selected, its content as thumbnails, OK disabled.
    EXPECT_EQ(first.Selected, QStringLiteral("Field"));
    EXPECT_FALSE(first.OKEnabled);
    EXPECT_TRUE(first.ThumbsVisible);
    EXPECT_FALSE(first.PreviewVisible);
    EXPECT_EQ(first.ThumbSize, 240);
    EXPECT_EQ(first.ThumbCount, 2);
    // A layout shows in the preview and enables OK.
    EXPECT_TRUE(onLayout.OKEnabled);
    EXPECT_TRUE(onLayout.PreviewVisible);
    EXPECT_FALSE(onLayout.ThumbsVisible);
    // Compares addresses: the preview shows the page's own layout object and not a copy of it.
    EXPECT_EQ(previewed, Surface->LayoutList()->GetLayoutByLListID(4, false));

    // The choice is remembered for a single list, the page's own values stay.
    EXPECT_EQ(Stored("QVLastLayout"), QStringLiteral("D"));
    // The parent is stored with a prefix and the report's name; for a layout chosen outside a
    // report it is empty, as the next test shows.
    EXPECT_EQ(Stored("QVLastLayoutParent"), QStringLiteral("REPORT:R"));
    EXPECT_EQ(Stored("Default"), QStringLiteral("standard.KLL"));
    EXPECT_EQ(Stored("Report"), QStringLiteral("other"));
    EXPECT_EQ(ReadSystemRegistryInteger(kKey, kSection, QStringLiteral("Index"), -1), 7);
    // The program's overview folder of the list is given back.
    EXPECT_EQ(Surface->LayoutList()->PAllQVLayoutsFolder, nullptr);
}

TEST_F(LayoutSelectionTest, TheLastLayoutIsSelectedAgainAndADoubleClickOutsideAReportConfirms)
{
    Choose([](QWidget* dialog) {
        Select(dialog, {QStringLiteral("R"), QStringLiteral("D")});
        ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, QStringLiteral("OK")));
    });
    // Fixes the starting point, so that the -1 expected later is a real change made by the second
    // choice.
    ASSERT_EQ(Surface->ActReport, 0);

    TShown again;
    const qint32 id = Choose(
        [](QWidget* dialog) {
            // A belongs to no report and is reached through the folder whose caption is message
            // 3514.
            TKolvexTreeNode* a = Node(dialog, {MessageText(3514), QStringLiteral("A")});
            ASSERT_NE(a, nullptr);
            auto* tree = qobject_cast<TDlg_Grf_SelectLayoutFromLayoutList*>(dialog)->LLTV;
            // The item is scrolled into view first, because visualItemRect gives viewport
            // coordinates and the mouse events are sent to the viewport at that point.
            tree->scrollToItem(a);
            const QPoint at = tree->visualItemRect(a).center();
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
        },
        &again);
    // This snapshot precedes the clicks on A, so D can only come from the choice remembered by the
    // first dialog.
    EXPECT_EQ(again.Selected, QStringLiteral("D"));
    EXPECT_TRUE(again.OKEnabled);
    EXPECT_EQ(id, 1);
    EXPECT_EQ(Surface->ActReport, -1);
    EXPECT_EQ(Stored("QVLastLayout"), QStringLiteral("A"));
    EXPECT_EQ(Stored("QVLastLayoutParent"), QString());
}

TEST_F(LayoutSelectionTest, CancelAndFoldersGiveNoLayoutAndAThumbnailDoubleClickConfirms)
{
    // A double click on a folder or OK without a layout does not close; Cancel gives -1.
    Surface->ActReport = 0;
    const qint32 cancelled = Choose([](QWidget* dialog) {
        auto* form = qobject_cast<TDlg_Grf_SelectLayoutFromLayoutList*>(dialog);
        Select(dialog, {QStringLiteral("R")});
        // Confirming with a folder selected must leave the dialog open. The Cancel click that
        // follows is what ends it.
        form->ConfirmSelection();
        EXPECT_TRUE(form->isVisible());
        ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, MessageText(1652)));
    });
    EXPECT_EQ(cancelled, -1);
    // ActReport was set to 0 beforehand because a choice outside a report would turn it into -1;
    // cancelling must leave it alone.
    EXPECT_EQ(Surface->ActReport, 0);
    EXPECT_EQ(Stored("QVLastLayout"), QString());

    // The thumbnails of the report; a double click on B's picks its node and confirms.
    QString selectedBefore;
    const qint32 id = Choose([&selectedBefore](QWidget* dialog) {
        auto* form = qobject_cast<TDlg_Grf_SelectLayoutFromLayoutList*>(dialog);
        Select(dialog, {QStringLiteral("R")});
        ASSERT_EQ(form->ThumbView->ItemCount(), 2);
        // Records that the folder was still selected, so the returned ID 2 must come from the
        // thumbnail. Row 0 is B because the report lists the IDs 2 and 4 in that order.
        selectedBefore = form->LLTV->Selected()->Text();
        const QModelIndex index = form->ThumbView->model()->index(0, 0);
        const QPoint at = form->ThumbView->visualRect(index).center();
        QTest::mouseClick(form->ThumbView->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(form->ThumbView->viewport(), Qt::LeftButton, {}, at);
    });
    EXPECT_EQ(selectedBefore, QStringLiteral("R"));
    EXPECT_EQ(id, 2);
    EXPECT_EQ(Surface->ActReport, 0);
}

TEST_F(LayoutSelectionTest, ADoubleClickOnThePreviewConfirmsTheLayoutShown)
{
    const qint32 id = Choose([](QWidget* dialog) {
        auto* form = qobject_cast<TDlg_Grf_SelectLayoutFromLayoutList*>(dialog);
        Select(dialog, {MessageText(3514), QStringLiteral("B")});
        // The double click goes to the inner paint box, the widget that receives the mouse, and
        // not to the preview around it.
        QWidget* box = form->PreviewBox->PaintBox();
        QTest::mouseDClick(box, Qt::LeftButton, {}, box->rect().center());
    });
    EXPECT_EQ(id, 2);
    // B is also part of R, but it was picked through the overview folder, so no report is set.
    EXPECT_EQ(Surface->ActReport, -1);
}

TEST_F(LayoutSelectionTest, HelpOpensItsTopicAndAPageWithoutListOpensNothing)
{
    Choose([](QWidget* dialog) {
        // Help must not close the dialog, or the Cancel click after it would find nothing to
        // press.
        ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, MessageText(2684)));
        ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, MessageText(1652)));
    });
    EXPECT_EQ(Help.Topics, QList<qint32>{1907});

    TKGPaintForm plain;
    // No dialog is expected here; the driver just records, and both of its lists must still be
    // empty at the end.
    TModalDialogDriver driver;
    EXPECT_EQ(plain.CallLayoutListManager(QPoint(10, 10)), -1);
    // Start values other than 0 and -1 show that a refused call leaves both reference arguments
    // untouched.
    qint32 layout = 3;
    qint32 report = 2;
    EXPECT_FALSE(ShowLayoutSelectionDialog(nullptr, layout, report, QPoint(10, 10)));
    EXPECT_EQ(layout, 3);
    EXPECT_EQ(report, 2);
    EXPECT_TRUE(driver.Records().isEmpty());
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

} // namespace
} // namespace LayoutSelection_test
