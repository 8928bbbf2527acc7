/*
 * Opens layout list files on a paint surface and checks which layout is shown, which report is
 * active and what is written to the registry. Each test starts from a saved list with the layouts
 * 1, 2 and 4 and a report of 2 and 4; the gap at 3 keeps ids apart from positions.
 * InitLayoutListPage has to come first, as the later calls work on the list it loads, and the
 * shown graphic belongs to that list. The list, report and index names in the registry are shared
 * by the tests, so SetUp resets them before each one.
 */
#include "graphics/window/frames/Grform.h"

#include "core/collections/KolvexRegistry.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexCollection.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_LayoutList.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/window/TK_QVLayouts.h"
#include "core/collections/TStringList.h"
#include "tests/graphics/window/frames/GraphicsWindow_fixture.h"

#include <QtCore/QBuffer>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace Grform_LayoutList_test {
namespace {

const QString kKey = QStringLiteral("ChildWindows\\GRFMAIN");
const QString kSection = QStringLiteral("LayoutList");

// Keeps the surface, the list file and the sink together. The surface is declared last and freed
// explicitly in TearDown, so the folder and the sink outlive it.
class LayoutListPageTest : public GraphicsWindowTest {
protected:
    void SetUp() override
    {
        GraphicsWindowTest::SetUp();
        Surface = std::make_unique<TKGPaintForm>();
        Surface->resize(400, 300);
        // Without this reset a report or standard list remembered by an earlier test would carry
        // over and change what the next surface does.
        for (const char* name : {"Default", "Report"})
            WriteSystemRegistryString(kKey, kSection, QString::fromLatin1(name), QString());
        WriteSystemRegistryInteger(kKey, kSection, QStringLiteral("Index"), 0);
        ListFile = Folder.filePath(QStringLiteral("Field.KLL"));
        SaveList(ListFile, {{1, "A"}, {2, "B"}, {4, "D"}});
    }
    void TearDown() override
    {
        Surface.reset();
        GraphicsWindowTest::TearDown();
    }
    struct TLayout {
        quint16 Id;
        const char* Name;
    };
    // A list of the layouts with the report "R" of the ids 2 and 4.
    static void SaveList(const QString& File, std::initializer_list<TLayout> Layouts)
    {
        TKOwned<TKClass_LayoutList> list = TK_Kolvex::CreateRoot<TKClass_LayoutList>();
        for (const TLayout& row : Layouts) {
            TKOwned<TKClass_Graphic> layout = TK_Kolvex::CreateRoot<TKClass_Graphic>();
            layout->SetDescription(QString::fromLatin1(row.Name));
            layout->SetLListID(row.Id);
            list->AtInsertLayout(list->LayoutCount(), std::move(layout));
        }
        // The report is added whatever layouts are given, so its ids may name layouts that the
        // list does not hold, as in the empty list below.
        TKClass_LayoutReport* report = list->Reports()->AddReport(QStringLiteral("R"));
        report->LayoutIDs()->AddID(2);
        report->LayoutIDs()->AddID(4);
        list->SaveToFileExt(File);
    }
    // The fallback "?" keeps a value that does not exist apart from one stored as empty.
    QString StoredReport() const { return ReadSystemRegistryString(kKey, kSection, QStringLiteral("Report"), QStringLiteral("?")); }
    // Gives -1 when no graphic is shown, a value no layout id can take because ids are unsigned.
    qint32 ShownId() const { return Surface->GGraphic() ? Surface->GGraphic()->LListID() : -1; }

    QTemporaryDir Folder;
    QString ListFile;
    TRecordingGraphicSink Sink;
    std::unique_ptr<TKGPaintForm> Surface;
};

TEST_F(LayoutListPageTest, OpeningShowsTheLayoutAndOpeningAgainKeepsTheList)
{
    // The third argument is a layout id, not a position.
    Surface->InitLayoutListPage(ListFile, nullptr, 2, &Sink);
    ASSERT_TRUE(Surface->IsLayoutListPage());
    EXPECT_EQ(ShownId(), 2);
    EXPECT_EQ(Surface->GraphicOwnership(), TKGraphicOwnership::LayoutList);
    EXPECT_EQ(Surface->ActLayoutNumbofLayoutList(), 2);
    EXPECT_EQ(Surface->LayoutListLayoutCount(), 3);
    EXPECT_EQ(Surface->MsgWinHandle(), &Sink);
    // Both pointers are kept to be compared after the second opening: equal addresses show that
    // list and layout were left in place.
    TKClass_LayoutList* list = Surface->LayoutList();
    TKClass_Graphic* shown = Surface->GGraphic();

    // The same file (another letter case) again: neither reloaded nor the layout freed.
    Surface->InitLayoutListPage(ListFile.left(ListFile.size() - 3) + QStringLiteral("kll"), nullptr, 2, &Sink);
    EXPECT_EQ(Surface->LayoutList(), list);
    EXPECT_EQ(Surface->GGraphic(), shown);
    // An unknown id shows the first layout.
    Surface->InitLayoutListPage(ListFile, nullptr, 9, &Sink);
    EXPECT_EQ(ShownId(), 1);

    // A list from a stream replaces the one shown.
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    Surface->StoreLayoutListToStream(&buffer);
    // Writing leaves the position at the end of the buffer, so it has to go back to the start
    // before the list is read.
    buffer.seek(0);
    // With a stream given, the name is a label and need not be a file that exists.
    Surface->InitLayoutListPage(QStringLiteral("archive"), &buffer, 4, &Sink);
    EXPECT_NE(Surface->LayoutList(), nullptr);
    EXPECT_EQ(ShownId(), 4);
}

TEST_F(LayoutListPageTest, ListsThatCannotBeShownLeaveThePageWithoutList)
{
    const QString empty = Folder.filePath(QStringLiteral("Empty.KLL"));
    // The file itself is valid and loads; it is the absence of layouts that makes it impossible to
    // show.
    SaveList(empty, {});
    try {
        Surface->InitLayoutListPage(empty, nullptr, 1, &Sink);
        // Reached only if the call returns normally; a test that merely caught the error would
        // pass without one.
        ADD_FAILURE() << "no error";
    } catch (const EKolvexError& error) {
        EXPECT_EQ(error.KDError(), 1590);
        EXPECT_EQ(error.Errors().first(), MessageText(1590).replace(QStringLiteral("%s"), empty));
    }
    EXPECT_FALSE(Surface->IsLayoutListPage());

    // A good list is opened first, so the checks after the failed opening prove that the former
    // list and its graphic were let go.
    Surface->InitLayoutListPage(ListFile, nullptr, 1, &Sink);
    EXPECT_ANY_THROW(Surface->InitLayoutListPage(Folder.filePath(QStringLiteral("missing.KLL")), nullptr, 1, &Sink));
    EXPECT_FALSE(Surface->IsLayoutListPage());
    EXPECT_EQ(Surface->GGraphic(), nullptr);
}

TEST_F(LayoutListPageTest, NamesAndReportsChooseLayouts)
{
    Surface->InitLayoutListPage(ListFile, nullptr, 1, &Sink);
    const struct {
        const char* Name;
        qint32 Id;
    } rows[] = {{"layout:B", 2}, {"LAYOUT:D", 4}, {"Layout:b", -1}, {"LAYOUT:", -1}, {"B", -1}, {"report:r", 2},
                {"REPORT:none", -1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // The call returns an id and does not switch the page. The prefix is matched in any letter
        // case and is required. A layout name must match exactly, so "b" fails for "B", while a
        // report name need not, so "r" finds "R" and gives its first layout, 2.
        EXPECT_EQ(Surface->TrySetLayoutByName(QString::fromLatin1(row.Name)), row.Id);
    }
    EXPECT_EQ(Surface->ActReport, -1);   // the last name found no report
    EXPECT_EQ(Surface->TrySetLayoutByName(QStringLiteral("Report:R")), 2);
    EXPECT_EQ(Surface->ActReport, 0);
    EXPECT_EQ(StoredReport(), QStringLiteral("R"));

    // Stepping: from a layout outside the report to its first one; none after the last.
    EXPECT_EQ(Surface->GetReportLayoutIdx(true), 0);
    EXPECT_EQ(Surface->GetReportLayoutIdx(false), -1);
    // ChangeReportLayout only finds the next id; ChangeLayout has to be called with it to show the
    // layout.
    Surface->ChangeLayout(Surface->ChangeReportLayout(true), &Sink);
    EXPECT_EQ(ShownId(), 2);
    EXPECT_EQ(Surface->ChangeReportLayout(true), 4);
    Surface->ChangeLayout(4, &Sink);
    EXPECT_EQ(Surface->GetReportLayoutIdx(true), -1);
    EXPECT_EQ(Surface->ChangeReportLayout(false), 2);
    EXPECT_TRUE(Surface->CanPrintReport());

    // A stored report that does not hold the layout is forgotten; an unknown one changes nothing.
    Surface->CheckIsReport(1);
    EXPECT_EQ(Surface->ActReport, -1);
    EXPECT_EQ(StoredReport(), QString());
    Surface->ActReport = 0;
    // The surface compares the stored name, not the index in ActReport, so the two are set
    // separately to see which one decides.
    WriteSystemRegistryString(kKey, kSection, QStringLiteral("Report"), QStringLiteral("Unknown"));
    Surface->CheckIsReport(1);
    EXPECT_EQ(Surface->ActReport, 0);
    WriteSystemRegistryString(kKey, kSection, QStringLiteral("Report"), QStringLiteral("r"));
    Surface->CheckIsReport(4);
    EXPECT_EQ(Surface->ActReport, 0);
    // The list holds one report, so index 5 is out of range: GetActReport answers with null, and
    // CheckEmptyReport then sets the index back to -1.
    Surface->ActReport = 5;
    EXPECT_EQ(Surface->GetActReport(), nullptr);
    Surface->CheckEmptyReport();
    EXPECT_EQ(Surface->ActReport, -1);
    EXPECT_FALSE(Surface->CanPrintReport());
}

TEST_F(LayoutListPageTest, StandardListRemembersTheLayoutAndChangesAreKeptUntilStored)
{
    // Must be stored before the comparison below, since IsDefaultList goes by this registry value,
    // which SetUp has blanked.
    WriteSystemRegistryString(kKey, kSection, QStringLiteral("Default"), ListFile);
    Surface->InitLayoutListPage(ListFile, nullptr, 1, &Sink);
    EXPECT_TRUE(Surface->IsDefaultList());
    EXPECT_FALSE(Surface->IsSystemKLL());
    Surface->ChangeLayout(4, &Sink);
    // The value under Index is the layout's id: layout 4 stands third in the list, yet 4 is
    // stored.
    EXPECT_EQ(ReadSystemRegistryInteger(kKey, kSection, QStringLiteral("Index"), 0), 4);
    // Showing another layout is no change to the list, so the page may still close.
    EXPECT_TRUE(Surface->CanClosePage());
    EXPECT_EQ(Surface->GetAnyOtherLayoutID(), 1);

    // Another page's document joins the list under a free id and the reserve name.
    TKGPaintForm other;
    // An empty description makes AddToLayoutList fall back on the name passed to it.
    other.GGraphic()->SetDescription(QString());
    // The new id fills the gap, 3 between 2 and 4, instead of following the highest one.
    EXPECT_EQ(Surface->AddToLayoutList(&other, QStringLiteral("From page 2")), 3);
    EXPECT_EQ(Surface->LayoutList()->GetLListIDByName(QStringLiteral("From page 2")), 3);
    EXPECT_TRUE(Surface->LayoutList()->GetLayoutByLListID(3, false)->IsLayout());
    EXPECT_FALSE(Surface->CanClosePage());

    const QString stored = Folder.filePath(QStringLiteral("Stored.KLL"));
    Surface->StoreLayoutList(stored);
    // Storing clears the changed state that adding the layout had set.
    EXPECT_TRUE(Surface->CanClosePage());
    // Reading into a fresh list checks the file and not the memory: three layouts from SetUp and
    // the added one make four.
    TKOwned<TKClass_LayoutList> reread = TK_Kolvex::CreateRoot<TKClass_LayoutList>();
    reread->LoadKolvexClassFromFile(stored, true);
    EXPECT_EQ(reread->LayoutCount(), 4);

    // Deleting the shown layout forgets it first.
    Surface->DeleteLayoutInLayoutList(4);
    EXPECT_EQ(Surface->GGraphic(), nullptr);
    EXPECT_EQ(Surface->LayoutListLayoutCount(), 3);
    Surface->SetBadLayoutList(true);
    EXPECT_FALSE(Surface->CanClosePage());
    Surface->CheckCloseLayoutListPage();
    EXPECT_FALSE(Surface->IsLayoutListPage());
    EXPECT_EQ(Surface->LayoutListLayoutCount(), 0);
    EXPECT_EQ(Surface->CallLayoutListManager(QPoint()), -1);
}

TEST_F(LayoutListPageTest, StoringAListOfTheLayoutOverviewRebuildsTheOverview)
{
    const QString optionsSection = QStringLiteral("QVLayoutOptions");
    TStringList lists(QStringList({ListFile}));
    WriteSystemRegistryList(kKey, QStringLiteral("QVLayoutLists"), QStringLiteral("E"), lists);
    // Clears folders and options left from before, since the overview is built from these registry
    // sections.
    ClearSystemRegistrySection(kKey, QStringLiteral("QVLayoutFolders"));
    EraseSystemRegistrySection(kKey, optionsSection);
    TStringList errors;
    CreateQVLayouts(errors);
    ASSERT_NE(QVLayouts(), nullptr);
    ASSERT_NE(QVLayouts()->FindARootFolder(qvlft_layoutlist, ListFile), nullptr);
    // Set in memory alone; its appearance in the registry further down shows that freeing the
    // overview saves its options first.
    QVLayouts()->Config()->LastLayout = QStringLiteral("B");

    Surface->InitLayoutListPage(Folder.filePath(QStringLiteral("Field.KLL")), nullptr, 1, &Sink);
    // Storing under a path that the overview does not list must leave it standing; storing to the
    // listed path then frees it.
    Surface->StoreLayoutList(Folder.filePath(QStringLiteral("Other.KLL")));
    EXPECT_NE(QVLayouts(), nullptr) << "a list the overview does not show";
    Surface->StoreLayoutList(ListFile);
    EXPECT_EQ(QVLayouts(), nullptr) << "freed, to be built anew with the stored list";
    EXPECT_EQ(ReadSystemRegistryString(kKey, optionsSection, QStringLiteral("QVLastLayout"), QString()),
              QStringLiteral("B"));
    // These sections are not among those SetUp resets, so the test removes them itself.
    for (const char* section : {"QVLayoutLists", "QVLayoutFolders", "QVLayoutOptions"})
        EraseSystemRegistrySection(kKey, QString::fromLatin1(section));
    FreeQVLayouts();
}

TEST_F(LayoutListPageTest, PrintListHoldsTheReportOrTheShownLayout)
{
    Surface->InitLayoutListPage(ListFile, nullptr, 1, &Sink);
    TKOwned<TKClass_LayoutCollection> print = TK_Kolvex::CreateRoot<TKClass_LayoutCollection>();
    // Both start with values other than the expected ones, so the checks prove that FillPrintLL
    // writes them.
    qint32 frames = -1;
    bool equal = false;
    EXPECT_EQ(Surface->FillPrintLL(*print, frames, equal), nullptr);
    ASSERT_EQ(print->Count(), 1);
    EXPECT_EQ(print->Layout(0)->Description(), QStringLiteral("A"));
    // The print list gets a copy, so freeing it later cannot take the shown layout away.
    EXPECT_NE(print->Layout(0), Surface->GGraphic());
    EXPECT_EQ(frames, 0);
    EXPECT_TRUE(equal);

    // With the active report: copies of its layouts in report order, one frame.
    Surface->LayoutList()->GetLayoutByLListID(4, false)->GetGraphicPage()->PageParams()->SetPageSizeX(4200);
    Surface->TrySetLayoutByName(QStringLiteral("REPORT:R"));
    // Empties the first result, so that the count of two comes from the report alone.
    print->FreeAll();
    EXPECT_EQ(Surface->FillPrintLL(*print, frames, equal), Surface->GetActReport());
    ASSERT_EQ(print->Count(), 2);
    EXPECT_EQ(print->Layout(0)->Description(), QStringLiteral("B"));
    EXPECT_EQ(print->Layout(1)->Description(), QStringLiteral("D"));
    EXPECT_TRUE(print->Layout(1)->IsLayout());
    EXPECT_EQ(frames, 1);
    EXPECT_FALSE(equal);

    EXPECT_FALSE(Surface->LayoutHasSFrames());
    EXPECT_FALSE(Surface->IsLayoutListPageWithSingleFrames());
    // The frame is added to the shown layout itself, and the answers change at once, without a
    // recalculation or a reload.
    Surface->GGraphic()->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_SObjectFrame>());
    EXPECT_TRUE(Surface->LayoutHasSFrames());
    EXPECT_FALSE(Surface->LayoutHasMFrames());
    EXPECT_TRUE(Surface->IsLayoutListPageWithSingleFrames());
}

} // namespace
} // namespace Grform_LayoutList_test
