// The graphics window's layout overview, headless: switching modes, the tree's selection, the
// node's objects, the overview's change codes, paging, printing, the tools and the save
// question of work on a quick layout.

#include "graphics/window/frames/FRM_QVLayout.h"
#include "graphics/window/frames/GraphicsLayoutFrames.h"
#include "ui/frames/KolvexFrameRegistration.h"
#include "tests/graphics/window/frames/GraphicsMainWindow_fixture.h"

#include "config/TK_KolvexConfigSystem.h"
#include "core/collections/TExtIniFile.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "db/project/PJ_PrjDefObj.h"
#include "db/project/TK_KQResult.h"
#include "documents/ADCDocumentOpener.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/TK_DrawRectangle.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_LayoutList.h"
#include "graphics/window/TK_QVLayoutPrint.h"
#include "graphics/primitives/EXT_PRN.h"
#include "graphics/primitives/frames/KolvexPrintDialog.h"
#include <QtPrintSupport/QPrintDialog>
#include "graphics/window/TK_QVLayouts.h"
#include "graphics/window/frames/DLG_GRF_SaveQVLayout.h"
#include "graphics/window/frames/Grform.h"
#include "graphics/window/frames/QV_ThumbView.h"
#include "queries/object/TK_KQQuery.h"
#include "tests/support/ModalDialogDriver.h"

#include <functional>
#include <memory>

#include "ui/controls/KolvexVisComponents.h"

#include <QtCore/QScopeGuard>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

namespace GRFMain_QuickView_test {
namespace {

using namespace Qt::StringLiterals;

// An executed object query of a given number of objects.
class TQVCountQuery : public TKClass_KQQuery {
    TK_DECLARE_CLASS(TQVCountQuery, TKClass_KQQuery)
public:
    qint32 Count = 0;
    // Counts as executed from the start, so a test can set any number of hits without running a
    // query on a database.
    bool IsExecuted() const override { return true; }
    qint32 RecCnt() const override { return Count; }

protected:
    TQVCountQuery() = default;
};

// An object-query node whose query holds Count objects.
class TQVQueryNode : public TKOM_Elementar {
    TK_DECLARE_CLASS(TQVQueryNode, TKOM_Elementar)
public:
    TKOMNodeKind GetKOMNodeKind() const override { return komnk_ObjectQuery; }
    // Null until SetCount has been called for the first time.
    TPJO_PrjDefObj* GetObjectPrjDef() const override { return Definition.get(); }
    void SetCount(qint32 Count)
    {
        // The definition and its query are built on the first call and kept afterwards. Later
        // calls change the number in place, so a window that already knows the node sees the new
        // count.
        if (!Definition) {
            Definition = TKOwned<TPJO_PrjDefObj>(new TPJO_PrjDefObj());
            // The query passes from the owning pointer returned by CreateRoot to the definition,
            // which holds it from here on.
            Definition->Obj_TKData.reset(TK_Kolvex::CreateRoot<TQVCountQuery>().release());
        }
        ObjectAs<TQVCountQuery>(Definition->Obj_TKData.get())->Count = Count;
    }
    TKOwned<TPJO_PrjDefObj> Definition;

protected:
    TQVQueryNode() = default;
};

class QuickViewWindowTest : public GraphicsMainWindowTest {
protected:
    void SetUp() override
    {
        GraphicsMainWindowTest::SetUp();
        // The classes are registered before the window starts, so the window and its overview can
        // use them from their first moment.
        RegisterKQResultClasses();
        RegisterQVLayoutsClasses();
        Window = Start();
        ASSERT_NE(Window, nullptr);
    }
    void TearDown() override
    {
        // The window is closed before the overview is freed, because its surface may still show a
        // graphic that belongs to a layout of the overview. After FreeQVLayouts the Folder and
        // Layout members must not be used again.
        if (Main && Main->Methods().FindMethodForm(CWT_GrfMain))
            Main->Methods().CloseKolvexMethod(CWT_GrfMain);
        ProcessEvents();
        FreeQVLayouts();
        GraphicsMainWindowTest::TearDown();
    }

    // The window in the overview, with a folder holding a layout of a file (Frames
    // single-object frames).
    void EnterOverview()
    {
        // A test that is already in the overview may call this too; the folder and the layout are
        // then simply added to the overview that is open.
        Window->QuickView_On();
        ASSERT_TRUE(Window->QuickView_Visible());
        ASSERT_NE(QVLayouts(), nullptr);
        Folder = QVLayouts()->LayoutFolders()->AddFolder();
        Folder->SetFolderName(Folder_.path());
        LayoutFile = Folder_.filePath(u"Log.KLO"_s);
        // The layout exists twice: as a file on disk and as a graphic loaded from that file into
        // the overview's layout. Because GGraphic is filled here, ShowLayout has something to show
        // without waiting for a load, and tests can compare the file with the graphic in memory.
        TKOwned<TKClass_Graphic> stored = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        stored->SetIsLayout(true);
        stored->SetDescription(u"Log"_s);
        stored->SaveToFile(LayoutFile);
        Layout = Folder->FolderObjects()->AddLayout();
        Layout->FileName = LayoutFile;
        Layout->GGraphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        Layout->GGraphic->LoadFromFileExt(LayoutFile, nullptr);
        Layout->PrepareGraphicForQV();
        // The stored graphic has no frames, so the count is set by hand. The paging figures in the
        // tests rest on this 3: with seven objects the pages start at 0, 3 and 6.
        Layout->SingleFrameCount = 3;
        QVLayouts()->TreeViewUI_RefreshChildNodes(false);
        ProcessEvents();
    }
    // Goes straight to the window instead of through the tree, so the surface can be checked at
    // once, without processing events.
    void ShowLayout() { Window->QuickView_ShowTreeObject(Window->ActivePage(), Layout); }
    // Looked up on each call, because switching modes can replace the page and a kept pointer
    // would then be stale.
    TKGPaintForm* Surface() const { return Window->ActiveSurface(); }
    void SetObjects(qint32 Count)
    {
        // Replaces the overview's objects with boreholes numbered from 1, while the start indexes
        // in the tests count from 0: index 3 is borehole "B 4". A count of 0 leaves the list
        // empty.
        TKClass_KQResultObjects* hits = QVLayouts()->KOMObjects()->GetObjects();
        hits->Clear();
        for (qint32 i = 1; i <= Count; ++i)
            hits->AddLocationObject(u"PRJ001"_s, i, u"B %1"_s.arg(i));
    }

    // Window, Folder and Layout are borrowed: the main window closes the first, and the other two
    // go with the overview.
    TGRF_MAIN* Window = nullptr;
    // The directory on disk, whereas Folder below is the overview's entry that points to it. It is
    // removed with all its files when the test object ends.
    QTemporaryDir Folder_;
    TKClass_QVLayoutFolder* Folder = nullptr;
    TKClass_QVLayout* Layout = nullptr;
    QString LayoutFile;
};

// ---- Switching ----

TEST_F(QuickViewWindowTest, ARefusedSaveQuestionKeepsGraphicModeAndTheOverviewSwitchesTheControls)
{
    // Loading adds a page next to the one the window started with, hence the count of 2.
    Window->LoadFile(Document(u"changed.kgf"_s), false, false, false);
    ASSERT_EQ(Window->GRFPages.Count(), 2);
    // Marks the graphic as changed; without this mark leaving graphic mode would have nothing to
    // ask about.
    Surface()->SetGraphic_BadGraph(true);
    {
        // The driver answers the modal dialog from inside the call; unanswered, the dialog would
        // block QuickView_On and with it the test. Each question gets a driver of its own, so the
        // records count that question alone.
        TModalDialogDriver driver;
        driver.ExpectClick(u"Cancel"_s);
        Window->QuickView_On();
        EXPECT_EQ(driver.Records().size(), 1);
    }
    EXPECT_FALSE(Window->QuickView_Visible());
    EXPECT_EQ(Window->GRFPages.Count(), 2) << "the pages stay";
    EXPECT_FALSE(Window->MethodStatusBar->isHidden());

    {
        TModalDialogDriver driver;
        // "No" gives up the changes, so the switch goes on and both pages are replaced by one
        // without a file.
        driver.ExpectClick(u"&No"_s);
        Window->QuickView_On();
    }
    ASSERT_TRUE(Window->QuickView_Visible());
    EXPECT_EQ(Window->GRFPages.Count(), 1) << "one fresh page";
    EXPECT_TRUE(Surface()->GetGraphicFullFileName().isEmpty());
    // The same controls are checked in both directions: what the overview hides here has to be
    // back after QuickView_Off below, and the other way round.
    for (QToolBar* bar : Window->ToolBars())
        EXPECT_TRUE(bar->isHidden()) << bar->objectName().toStdString();
    EXPECT_TRUE(Window->PNPropHome->isHidden());
    EXPECT_FALSE(Window->PNQVTools->isHidden());
    EXPECT_TRUE(Window->PageCt->isHidden());
    EXPECT_TRUE(Window->Props_PageActive());
    EXPECT_EQ(Window->PropsObject(), QVLayouts()) << "the tree shows the overview";

    Window->QuickView_Off();
    EXPECT_FALSE(Window->QuickView_Visible());
    for (QToolBar* bar : Window->ToolBars())
        EXPECT_FALSE(bar->isHidden()) << bar->objectName().toStdString();
    EXPECT_FALSE(Window->PNPropHome->isHidden());
    EXPECT_TRUE(Window->PNQVTools->isHidden());
    EXPECT_FALSE(Window->PageCt->isHidden());
    // Leaving the overview this way drops the quick layout, unlike starting work on it, which
    // keeps the layout for a later save question.
    EXPECT_EQ(Surface()->CurrentQVLayout, nullptr);
    EXPECT_NE(Window->PropsObject(), QVLayouts());
}

// ---- The tree ----

TEST_F(QuickViewWindowTest, TheTreeShowsALayoutOrTheThumbnailsOfAFolderOrTheRoot)
{
    ASSERT_NO_FATAL_FAILURE(EnterOverview());
    ShowLayout();
    EXPECT_EQ(Surface()->CurrentQVLayout, Layout);
    EXPECT_EQ(Surface()->GGraphic(), Layout->GGraphic.get());
    EXPECT_TRUE(Layout->GGraphic->IsQuickLayout());
    // The overview's configuration remembers the layout shown last.
    EXPECT_EQ(QVLayouts()->Config()->LastLayoutObject, Layout);
    EXPECT_FALSE(Window->PageCt->isHidden());
    EXPECT_FALSE(Window->PNQVGrfTools->isHidden());
    EXPECT_TRUE(Window->PNQVToolsLB->isHidden());
    EXPECT_FALSE(Window->QuickView_ThumbsShown());

    // One row for each selection that leads to thumbnails: the object selected, whether just
    // favoured layouts are wanted, the number of the expected label text and whether the label is
    // bold.
    struct Case {
        TK_Kolvex* Selected;
        bool OnlyFavoured;
        quint16 Label;
        bool Bold;
    };
    // A folder without layouts gives the label its special case: with the favourites filter on,
    // the text is 2249 in bold; with the filter off, the same folder gets the usual 3610. So the
    // filter decides the text here, not the emptiness alone.
    TKClass_QVLayoutFolder* empty = QVLayouts()->LayoutFolders()->AddFolder();
    for (const Case& c : {Case{Folder, false, 3610, false}, Case{QVLayouts(), false, 3610, false},
                          Case{empty, true, 2249, true}, Case{empty, false, 3610, false}}) {
        // The filter is set before the object is shown, because the label is chosen while showing.
        QVLayouts()->ShowFavouredLayouts = c.OnlyFavoured;
        Window->QuickView_ShowTreeObject(Window->ActivePage(), c.Selected);
        EXPECT_EQ(Surface()->CurrentQVLayout, nullptr);
        // The surface must let go of the layout's graphic and is given a document of its own
        // instead.
        EXPECT_NE(Surface()->GGraphic(), Layout->GGraphic.get()) << "the surface shows an empty document";
        EXPECT_TRUE(Window->QuickView_ThumbsShown());
        EXPECT_EQ(Window->QVThumbView->QVObject(), c.Selected);
        EXPECT_TRUE(Window->PageCt->isHidden());
        EXPECT_EQ(Window->PNQVToolsLB->text(), MessageText(c.Label));
        EXPECT_EQ(Window->PNQVToolsLB->font().bold(), c.Bold);
    }
    // The filter is cleared again, so the selection below runs on the unfiltered tree.
    QVLayouts()->ShowFavouredLayouts = false;

    // The tree's own selection reaches the window through its change message.
    Layout->TreeViewUI_SelectNode();
    ProcessEvents();
    EXPECT_EQ(Surface()->CurrentQVLayout, Layout);
    EXPECT_FALSE(Window->QuickView_ThumbsShown());
}

// ---- The node ----

TEST_F(QuickViewWindowTest, MoreThanAHundredObjectsAreLinkedOnlyAfterConfirmation)
{
    ASSERT_NO_FATAL_FAILURE(EnterOverview());
    ShowLayout();
    TKOwned<TQVQueryNode> node = TK_Kolvex::CreateRoot<TQVQueryNode>();
    // The node is first made known to the window with no objects, so this step raises no question.
    // The count goes up to 101 afterwards, and the question then belongs to the call under test.
    node->SetCount(0);
    Window->TreeViewChange(node.get());
    ProcessEvents();
    node->SetCount(101);
    // Handing over a null node empties ActiveNode. The null check after "No" therefore shows that
    // the refused node was not taken, instead of finding a link from the first step.
    QVLayouts()->QVLayoutsHandleDataFromKOMObject(nullptr, false);
    {
        TModalDialogDriver driver;
        driver.ExpectClick(u"&No"_s);
        Window->QuickView_HandleKOMChange(Window->ActivePage(), true, false);
        ASSERT_EQ(driver.Records().size(), 1);
        // The question has to name the number of objects, here 101.
        EXPECT_TRUE(driver.Records()[0].Text.contains(u"101"_s));
        EXPECT_EQ(driver.Records()[0].Title, MessageText(1732));
    }
    EXPECT_EQ(QVLayouts()->ActiveNode, nullptr) << "No takes nothing of the node";
    // The limit itself: 101 objects ask, exactly 100 are linked without a question.
    node->SetCount(100);
    {
        TModalDialogDriver driver;
        // No answer is prepared for this driver, so a dialog that came up after all would be found
        // by the two checks below.
        Window->QuickView_HandleKOMChange(Window->ActivePage(), true, false);
        EXPECT_TRUE(driver.Records().isEmpty());
        EXPECT_TRUE(driver.Unexpected().isEmpty());
    }
    // ActiveNode is a pointer to the node's interface, so the node is converted to that interface
    // before the two are compared.
    EXPECT_EQ(QVLayouts()->ActiveNode, static_cast<IKolvexGraphicDataNode*>(node.get()));
    // The window must forget the node before the test's own pointer destroys it; TearDown closes
    // the window only later.
    Window->TreeViewChange(nullptr);
}

// ---- Change codes and paging ----

TEST_F(QuickViewWindowTest, TheOverviewsChangeCodesAndPaging)
{
    ASSERT_NO_FATAL_FAILURE(EnterOverview());
    SetObjects(7);
    ShowLayout();
    TGRF_Page* page = Window->ActivePage();

    Layout->ObjectStartIndex = 5;
    // Code 280 goes back to the first object: the start falls from 5 to 0.
    Window->QuickView_HandlePropChange(page, 280);
    EXPECT_EQ(Layout->ObjectStartIndex, 0);
    Layout->ObjectStartIndex = 4;
    // Code 281 fills the layout from the start it already has and records that start in the
    // configuration, here 4.
    Window->QuickView_HandlePropChange(page, 281);
    EXPECT_EQ(Layout->ObjectStartIndex, 4) << "281 keeps the start";
    EXPECT_EQ(QVLayouts()->Config()->LastObjectStartIndex, 4);

    // Paging: notification 33 with page n starts at the single-frame count × (n - 1).
    for (const auto& [pageNumber, start] : {std::pair{1, 0}, std::pair{3, 6}}) {
        // With 3 frames, page 1 gives 3 × 0 = 0 and page 3 gives 3 × 2 = 6.
        Window->HandleGraphicMessage(33, pageNumber);
        // The layout's start changes within the call, but the configuration follows only when the
        // posted 281 has been handled. That is why the events are processed between the two
        // checks.
        EXPECT_EQ(Layout->ObjectStartIndex, start);
        ProcessEvents();
        EXPECT_EQ(QVLayouts()->Config()->LastObjectStartIndex, start) << "281 was posted";
    }

    // 284 saves the quick settings into the layout's file.
    Layout->GGraphic->SetDescription(u"Saved settings"_s);
    {
        TModalDialogDriver driver;
        driver.ExpectClick(u"OK"_s);
        Window->QuickView_HandlePropChange(page, 284);
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(driver.Records()[0].Text, MessageText(3661));
        EXPECT_EQ(driver.Records()[0].Title, MessageText(2274));
    }
    // The file is read into a new graphic, so the description is proved to be on disk and not just
    // in the layout's memory.
    TKOwned<TKClass_Graphic> reread = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    reread->LoadFromFileExt(LayoutFile, nullptr);
    EXPECT_EQ(reread->Description(), u"Saved settings"_s);

    // 285 forgets the quick layout.
    Window->QuickView_HandlePropChange(page, 285);
    EXPECT_EQ(Surface()->CurrentQVLayout, nullptr);
}

// The layout's frame in the window's property pane pages through the objects: the window
// fills the layout from the new start and marks the objects of the page in the frame.
TEST_F(QuickViewWindowTest, TheLayoutFramePagesThroughTheObjects)
{
    // The overview's frames as the start registers them.
    RegisterGraphicsLayoutFrames();
    // The frames have to be registered before the overview opens, or the property pane could not
    // build the one for the layout.
    ASSERT_GT(RegisterFrameClasses(), 0);
    ASSERT_NO_FATAL_FAILURE(EnterOverview());
    SetObjects(7);
    ShowLayout();
    // ShowLayout fills the surface; selecting the layout in the tree is what brings its frame into
    // the property pane.
    Layout->TreeViewUI_SelectNode();
    ProcessEvents();
    ASSERT_TRUE(Window->Props_PageActive());
    TKFRM_QVLayout* frame = nullptr;
    // The window may hold more than one frame of this class, so the one that edits this layout is
    // picked by its property object.
    for (TKFRM_QVLayout* candidate : Window->findChildren<TKFRM_QVLayout*>()) {
        if (candidate->GetPropertyClassObject() == Layout)
            frame = candidate;
    }
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->ObjectsView->Count(), 7);
    // The starts after the first and the second click, coming from 0. At 3 the frame marks the
    // items 3, 4 and 5; at 6 just item 6 is left of the seven, so one mark is expected.
    for (const qint32 start : {3, 6}) {
        frame->SB_Next->click();
        ProcessEvents();
        EXPECT_EQ(QVLayouts()->Config()->LastObjectStartIndex, start) << "the window took 281";
        QList<int> marked;
        for (int i = 0; i < frame->ObjectsView->Count(); ++i) {
            if (frame->ObjectsView->Item(i)->isSelected())
                marked << i;
        }
        // On an empty list value(0) answers 0, which is none of the expected starts, so a page
        // without marks fails here as well.
        EXPECT_EQ(marked.value(0), start);
        EXPECT_EQ(marked.size(), start == 6 ? 1 : 3);
    }
    // A further page would start at 9, beyond the seven objects.
    EXPECT_FALSE(frame->SB_Next->isEnabled()) << "the last page";
    // One page back, from 6 to 3.
    frame->SB_Prev->click();
    ProcessEvents();
    EXPECT_EQ(QVLayouts()->Config()->LastObjectStartIndex, 3);
}

TEST_F(QuickViewWindowTest, ASystemLayoutListRefusesWorkPreviewAndQuickSettings)
{
    ASSERT_NO_FATAL_FAILURE(EnterOverview());
    const QString system = Folder_.filePath(u"SYSTEM.KLL"_s);
    // Creates an empty file, so the path given to the configuration and to the list really exists.
    QFile(system).open(QIODevice::WriteOnly);
    TExtMemIniFile ini;
    // The configuration names this file as the system's layout list. The list below carries the
    // same file name, and that makes it a system list for the tools.
    ini.SetStringsFromString(u"[System]\r\nSysGLL="_s + system + u"\r\n"_s);
    ProgramConfig()->ConfigSystem()->ReadFromKolvexIni(ini);
    TKOwned<TKClass_LayoutList> list = TK_Kolvex::CreateRoot<TKClass_LayoutList>();
    list->SetClassFileName(system);
    Layout->ParentLayoutList = list.get();
    ShowLayout();
    // The three tools give the same refusal text, and each uses a title of its own.
    for (const auto& [tag, caption] : {std::pair{911, 3562}, std::pair{912, 3581}, std::pair{913, 3605}}) {
        TModalDialogDriver driver;
        driver.ExpectClick(u"OK"_s);
        Window->QuickView_RunTool(tag);
        ASSERT_EQ(driver.Records().size(), 1) << tag;
        // The text is compared with line breaks and repeated spaces reduced to single spaces, so
        // the dialog's wrapping does not matter.
        EXPECT_EQ(driver.Records()[0].Text.simplified(), MessageText(3571));
        EXPECT_EQ(driver.Records()[0].Title, MessageText(caption));
    }
    EXPECT_TRUE(Window->QuickView_Visible()) << "no work started";
    // The list is a local of this test, while the layout lives until TearDown. The link is cut so
    // that the layout is not left pointing to a destroyed list.
    Layout->ParentLayoutList = nullptr;
}

TEST_F(QuickViewWindowTest, WorkOnALayoutOfAListEditsACopyAndALayoutTheListLostIsReported)
{
    ASSERT_NO_FATAL_FAILURE(EnterOverview());
    const QString listFile = Folder_.filePath(u"Logs.KLL"_s);
    TKOwned<TKClass_LayoutList> list = TK_Kolvex::CreateRoot<TKClass_LayoutList>();
    list->SetClassFileName(listFile);
    TKOwned<TKClass_Graphic> stored = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    stored->SetIsLayout(true);
    stored->SetDescription(u"In the list"_s);
    // The list takes the graphic over, so stored is empty from here on. The id returned is how the
    // layout is found again.
    const quint16 id = list->AddLayout(std::move(stored));
    // A borrowed pointer to the list's own graphic, kept to show below that work is done on a
    // different object.
    TKClass_Graphic* inList = list->GetLayoutByLListID(id, false);
    ASSERT_NE(inList, nullptr);
    // With a parent list and an id set, work takes the graphic from the list and not from the
    // layout's file; the description "In the list" checked below proves this.
    Layout->ParentLayoutList = list.get();
    Layout->LayoutListID = id;
    // Cuts the link to the list on each way out, including a failed assertion. It is declared
    // after the list and so is destroyed before it, while the layout is still there.
    struct TForget {
        TKClass_QVLayout* Layout;
        ~TForget() { Layout->ParentLayoutList = nullptr; }
    } forget{Layout};
    ShowLayout();

    Window->QuickView_ToolButton(911)->click();
    EXPECT_FALSE(Window->QuickView_Visible());
    TKClass_Graphic* work = Surface()->GGraphic();
    ASSERT_NE(work, nullptr);
    EXPECT_NE(work, inList) << "a copy; the list keeps its layout";
    EXPECT_NE(work, Layout->GGraphic.get());
    EXPECT_EQ(work->Description(), u"In the list"_s);
    // The copy remembers the list it came from, although the page owns the copy itself.
    EXPECT_EQ(work->QVLayoutList, list.get());
    EXPECT_FALSE(work->IsQuickLayout());
    EXPECT_EQ(Surface()->GraphicOwnership(), TKGraphicOwnership::Owned);
    EXPECT_EQ(Surface()->CurrentQVLayout, Layout) << "kept for the save-work question";
    ASSERT_GT(ProgramConfig()->GraphicHistoryList.Count(), 0);
    EXPECT_EQ(ProgramConfig()->GraphicHistoryList[0], listFile) << "the list's file is the newest recent file";

    // Back in the overview; the list has lost the layout meanwhile.
    Surface()->SetGraphic_BadGraph(false);
    // The change mark was cleared just before, so this switch raises no save question and needs no
    // driver.
    Window->QuickView_SwitchMode();
    ASSERT_TRUE(Window->QuickView_Visible());
    ShowLayout();
    // The layout is shown while the list still has it and deleted afterwards, so the click that
    // follows works with an id that is no longer found.
    list->DeleteLayout(id);
    Window->QuickView_ToolButton(911)->click();
    // The error does not leave the click; it arrives in the fixture's list of exceptions, with the
    // missing id in its text.
    EXPECT_EQ(Exceptions, QStringList{FormatMessagePattern(MessageText(3304), {QString::number(id)})});
    Exceptions.clear();
    EXPECT_EQ(Surface()->CurrentQVLayout, nullptr);
    ASSERT_NE(Surface()->GGraphic(), nullptr);
    EXPECT_NE(Surface()->GGraphic(), Layout->GGraphic.get()) << "the page is left with an empty document";
    EXPECT_EQ(Surface()->GGraphic()->GetGraphicObjects()->Count(), 0);
}

// ---- Printing ----

TEST_F(QuickViewWindowTest, PrintingLeavesTheQuickLayoutFilledFromItsFirstObject)
{
    ASSERT_NO_FATAL_FAILURE(EnterOverview());
    SetObjects(7);
    ShowLayout();
    TGRF_Page* page = Window->ActivePage();
    qint32 asked = 0;
    // While the guard lives, this function answers in place of the per-object print dialog. It
    // notes the number of objects offered and cancels.
    TKDialogGuard dialog(kdlg_PrintPerObject, [&](TKDialogArguments& Arguments) {
        // The cast is to a reference, so arguments of another type would throw instead of leaving
        // asked at 0.
        asked = dynamic_cast<TKPrintPerObjectArguments&>(Arguments).ObjectCount;
        return mrCancel;
    });
    // The start stands on the last page, index 6 of seven objects. Even a cancelled print has to
    // leave the layout back at 0.
    Layout->ObjectStartIndex = 6;
    EXPECT_FALSE(Window->QuickView_Print(page)) << "cancelled";
    EXPECT_EQ(asked, 7);
    EXPECT_EQ(Layout->ObjectStartIndex, 0);

    // Also after an error.
    Layout->ObjectStartIndex = 3;
    // The last argument names a printer that does not exist, which makes the print fail with an
    // error; the start has to be reset on this path too.
    EXPECT_THROW(Window->QuickView_ExecutePrint(page, false, Folder_.filePath(u"x.pdf"_s), u"Nowhere"_s), EKolvexError);
    EXPECT_EQ(Layout->ObjectStartIndex, 0);

    // Automation: thumbnails shown or no objects answer 0.
    SetObjects(0);
    // The layout is shown but there are no objects. The next call is the opposite case: there are
    // two objects, but thumbnails are shown. Either condition alone is enough for the answer 0.
    EXPECT_EQ(Window->Print_COMPrint(u"[PrintOptions]\r\nShowPrintDialog=False\r\n"_s), 0);
    Window->QuickView_ShowTreeObject(page, Folder);
    SetObjects(2);
    EXPECT_EQ(Window->Print_COMPrint(u"[PrintOptions]\r\nShowPrintDialog=False\r\n"_s), 0);
}

// The overview's print button on a layout of single-object frames: the per-object dialog, then
// the system print dialog without a page range, which printing object by object would not keep.
TEST_F(QuickViewWindowTest, PrintingALayoutOfSingleObjectsOffersNoPageRange)
{
    ASSERT_NO_FATAL_FAILURE(EnterOverview());
    SetObjects(3);
    ShowLayout();
    qint32 asked = 0;
    // The answer is OK this time, so printing goes on to the system dialog.
    TKDialogGuard perObject(kdlg_PrintPerObject, [&](TKDialogArguments& Arguments) {
        asked = dynamic_cast<TKPrintPerObjectArguments&>(Arguments).ObjectCount;
        return mrOk;
    });
    TKolvexPrintDialog printDialog;
    // Installs a pointer to a local object. The guard below is declared after that object and so
    // removes the pointer before the object is destroyed.
    SetKolvexPrintDialog(&printDialog);
    struct TUninstall {
        ~TUninstall() { SetKolvexPrintDialog(nullptr); }
    } uninstall;
    // Starts as true, so the final check also fails when no print dialog ever came up.
    bool rangeOffered = true;
    bool seen = false;
    TModalDialogDriver driver;
    // Runs while the system dialog is open. It checks the dialog's type, looks for the group box
    // of the page range by its object name and then rejects the dialog, so nothing is printed. A
    // group box that is absent counts as not offered.
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        seen = qobject_cast<QPrintDialog*>(dialog) != nullptr;
        const auto* range = dialog->findChild<QWidget*>(u"gbPrintRange"_s);
        rangeOffered = range && !range->isHidden();
        qobject_cast<QDialog*>(dialog)->reject();
    });
    QAbstractButton* print = Window->QuickView_ToolButton(915);
    ASSERT_NE(print, nullptr);
    ASSERT_TRUE(print->isEnabled());
    // The click returns only after both dialogs have been answered, because they run inside it.
    QTest::mouseClick(print, Qt::LeftButton);
    ProcessEvents();
    EXPECT_EQ(asked, 3) << "the per-object dialog counts the layout's objects";
    EXPECT_TRUE(seen) << "the system print dialog follows";
    EXPECT_FALSE(rangeOffered) << "no page range that printing would ignore";
}

// ---- Tools ----

TEST_F(QuickViewWindowTest, TheToolsToggleFullScreenSwitchModesAndStartWork)
{
    ASSERT_NO_FATAL_FAILURE(EnterOverview());
    ShowLayout();
    ASSERT_TRUE(Window->Props_PageActive());
    // Full screen takes the property pane away, and the button stays pressed as long as it lasts.
    // The second click brings the pane back.
    Window->QuickView_ToolButton(914)->click();
    EXPECT_FALSE(Window->Props_PageActive());
    EXPECT_TRUE(Window->QuickView_ToolButton(914)->isChecked());
    Window->CallHelp();
    ASSERT_FALSE(Help.Topics.isEmpty());
    EXPECT_EQ(Help.Topics.last(), 149) << "the overview's help topic";
    Window->QuickView_ToolButton(914)->click();
    EXPECT_TRUE(Window->Props_PageActive());

    // Work: graphic mode on the layout's own file, the quick layout kept for the save question.
    Window->QuickView_ToolButton(911)->click();
    EXPECT_FALSE(Window->QuickView_Visible());
    EXPECT_EQ(Surface()->CurrentQVLayout, Layout);
    EXPECT_NE(Surface()->GGraphic(), Layout->GGraphic.get());
    // Just the file name is compared, so differences in how the directory is written do not
    // matter.
    EXPECT_EQ(QFileInfo(Surface()->GetGraphicFullFileName()).fileName(), u"Log.KLO"_s);
    EXPECT_FALSE(Surface()->GGraphic()->IsQuickLayout());

    // The quick layout's save question: Cancel keeps the page, discard closes it.
    Surface()->SetGraphic_BadGraph(true);
    {
        TModalDialogDriver driver;
        driver.ExpectClick(u"Cancel"_s);
        EXPECT_FALSE(Window->CanCloseActivePage());
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(driver.Records()[0].ObjectName, u"DLGGRF_SaveQVLayout"_s);
    }
    {
        TModalDialogDriver driver;
        // Chooses the dialog's "no" answer and confirms it, as a user would who gives up the
        // changes.
        driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
            dialog->findChild<QRadioButton*>(u"RBNo"_s)->setChecked(true);
            dialog->findChild<QPushButton*>(u"ButtonOK"_s)->click();
        });
        EXPECT_TRUE(Window->CanCloseActivePage());
    }
    // Giving up the changes clears the mark, so the switch back to the overview below asks
    // nothing.
    EXPECT_FALSE(Surface()->Graphic_BadGraph());

    // Edit other graphics switches back into the overview.
    Window->QuickView_SwitchMode();
    ASSERT_TRUE(Window->QuickView_Visible());
    Window->QuickView_RunTool(916);
    EXPECT_FALSE(Window->QuickView_Visible());
}

// ---- Keys, wheel, the layout-overview button and the link history ----

TEST_F(QuickViewWindowTest, TheLayoutOverviewButtonF10AndEditingKeysInTheOverview)
{
    Window->show();
    ProcessEvents();
    // The buttons' states are brought up to date before the check that the overview button can be
    // used.
    Window->SetControlStatus();
    QToolButton* button = Window->ToolButton(u"TB_ShowLayoutOverview"_s);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(Window->QuickView_Visible()) << "the button switches to the overview";

    // The button has already opened the overview; this call adds the folder and the layout that
    // the keys are tried on.
    ASSERT_NO_FATAL_FAILURE(EnterOverview());
    ShowLayout();
    TKClass_Graphic* shown = Surface()->GGraphic();
    auto* rect = ObjectAs<TKClass_DrawRectangle>(
        shown->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_DrawRectangle>()));
    // The rectangle is put on the active layer and selected, so that Delete and the arrow keys
    // have a target. Without one the checks below would prove nothing.
    rect->Basic()->SetLayer(shown->ActLayer());
    rect->SetElementRectangle(QRect(100, 100, 300, 200));
    shown->CalcAllDraw();
    rect->SetSelectionFlag(true);
    Surface()->SelectionChangedSelectUnknown();
    const QRect before = rect->ElementRectangle();
    // The pane's state is noted before the keys, since F11 is expected to leave it as it is,
    // whether open or closed.
    const bool panel = Window->Props_PageActive();
    Surface()->setFocus();
    QTest::keyClick(Surface(), Qt::Key_Delete);
    QTest::keyClick(Surface(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Surface(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(Surface(), Qt::Key_F11);
    // The layout was empty before, so the one object left is the rectangle that Delete must not
    // remove.
    EXPECT_EQ(shown->GetGraphicObjects()->Count(), 1);
    EXPECT_EQ(rect->ElementRectangle(), before) << "arrow keys move nothing in the overview";
    EXPECT_EQ(Window->Props_PageActive(), panel) << "F11 is consumed but changes no panel in the overview";
    EXPECT_TRUE(Window->QuickView_Visible());
    QTest::keyClick(Surface(), Qt::Key_F10);
    EXPECT_FALSE(Window->QuickView_Visible()) << "F10 switches back to graphic mode";
}

TEST_F(QuickViewWindowTest, TheWheelAndTheLinkHistoryFollowTheThumbnails)
{
    Window->resize(900, 700);
    Window->show();
    ASSERT_NO_FATAL_FAILURE(EnterOverview());
    ShowLayout();
    ProcessEvents();
    TKO_LinkJumpItem jump;
    jump.Hint = u"Back to B1"_s;
    Surface()->PortalHistory()->Clear();
    // Two jumps are added because the newest one counts as the current one: the first then lies
    // behind it for the back button, and nothing lies ahead.
    Surface()->PortalHistory()->AddJump(jump);
    Surface()->PortalHistory()->AddJump(jump);

    // A layout: the wheel scrolls, the history shows.
    Surface()->ZoomToXY(Surface()->ZoomX, Surface()->ZoomY, 4.0);
    ProcessEvents();
    QWidget* client = Surface()->viewport();
    // The wheel handler is given a point in screen coordinates, so the middle of the viewport is
    // converted.
    const QPoint inside = client->mapToGlobal(client->rect().center());
    const qint32 y = Surface()->VertPosition();
    bool handled = false;
    Window->HandleMouseWheelDown({}, inside, handled);
    EXPECT_TRUE(handled);
    // One wheel step moves the page by 8. The zoom to 4 before it makes the page large enough to
    // have room for scrolling.
    EXPECT_EQ(Surface()->VertPosition(), y + 8);
    EXPECT_FALSE(Window->GetControlStatus(917));
    EXPECT_TRUE(Window->HistoryPanel->isVisible());
    EXPECT_TRUE(Window->BTHisPrev->isEnabled());
    EXPECT_EQ(Window->BTHisPrev->toolTip(), u"Back to B1"_s);
    EXPECT_FALSE(Window->BTHisNext->isEnabled()) << "the last jump is the current one";

    // A folder's thumbnails: no wheel, no history.
    Window->QuickView_ShowTreeObject(Window->ActivePage(), Folder);
    ASSERT_TRUE(Window->QuickView_ThumbsShown());
    Surface()->PortalHistory()->AddJump(jump);
    // handled is still true from the first wheel step, so the false below shows that the handler
    // sets it itself.
    Window->HandleMouseWheelDown({}, inside, handled);
    EXPECT_FALSE(handled) << "not while thumbnails show";
    Window->SetControlStatus();
    EXPECT_FALSE(Window->HistoryPanel->isVisible());

    // Graphic mode never shows the history.
    Window->QuickView_SwitchMode();
    ASSERT_FALSE(Window->QuickView_Visible());
    // Two jumps again, so that the panel stays hidden because of the mode and not for want of
    // entries.
    Surface()->PortalHistory()->AddJump(jump);
    Surface()->PortalHistory()->AddJump(jump);
    Window->SetControlStatus();
    EXPECT_FALSE(Window->HistoryPanel->isVisible());
}

// The back and forward buttons step through the page's link history and take the jump again:
// a web address goes to the document opener, a script address does not.
TEST_F(QuickViewWindowTest, TheHistoryButtonsStepThroughTheLinkHistory)
{
    Window->resize(900, 700);
    Window->show();
    ASSERT_NO_FATAL_FAILURE(EnterOverview());
    ShowLayout();
    ProcessEvents();
    QStringList opened;
    // The opener is replaced by one that records its targets, so no address is really opened. The
    // scope guard puts the earlier opener back on each way out, before the recording list is
    // destroyed.
    const TADCOpenProc previous = SetADCOpenProc([&](const QString& Target, bool) { opened << Target; });
    const auto restore = qScopeGuard([&] { SetADCOpenProc(previous); });
    TKO_LinkJumpHistory* history = Surface()->PortalHistory();
    history->Clear();
    // The second address has a tab inside its scheme name, so a plain comparison of the start of
    // the text would not recognise it as a script.
    for (const auto& [url, hint] : {std::pair{u"https://example.org/a"_s, u"To A"_s},
                                    std::pair{u"java\tscript:alert(1)"_s, u"To the script"_s},
                                    std::pair{u"https://example.org/c"_s, u"To C"_s}}) {
        TKO_LinkJumpItem jump;
        jump.LinkType = klinkt_GoToURL;
        jump.URL = url;
        jump.Hint = hint;
        history->AddJump(jump);
    }
    Window->SetControlStatus();
    ASSERT_TRUE(Window->BTHisPrev->isEnabled());
    // After three jumps the current index is 2, and the back button names the entry at index 1.
    EXPECT_EQ(Window->BTHisPrev->toolTip(), u"To the script"_s);

    QTest::mouseClick(Window->BTHisPrev, Qt::LeftButton);
    // The step itself is taken although nothing is opened, so the script entry does not block the
    // way to the older ones.
    EXPECT_EQ(history->ActJump, 1);
    EXPECT_TRUE(opened.isEmpty()) << "a script address is never opened";
    EXPECT_EQ(Window->BTHisPrev->toolTip(), u"To A"_s);
    EXPECT_EQ(Window->BTHisNext->toolTip(), u"To C"_s);

    QTest::mouseClick(Window->BTHisPrev, Qt::LeftButton);
    EXPECT_EQ(history->ActJump, 0);
    EXPECT_EQ(opened, QStringList{u"https://example.org/a"_s});
    // Index 0 is the oldest entry, so there is nothing left to go back to.
    EXPECT_FALSE(Window->BTHisPrev->isEnabled());

    opened.clear();
    // Two steps forward from 0: index 1 is the script and opens nothing, index 2 opens the last
    // address.
    QTest::mouseClick(Window->BTHisNext, Qt::LeftButton);
    QTest::mouseClick(Window->BTHisNext, Qt::LeftButton);
    EXPECT_EQ(history->ActJump, 2);
    EXPECT_EQ(opened, QStringList{u"https://example.org/c"_s});
    EXPECT_FALSE(Window->BTHisNext->isEnabled());
}

// ---- Automation ----

TEST_F(QuickViewWindowTest, AnAutomationClientOpensTheOverviewOnTheLayoutItNames)
{
    const QString file = Folder_.filePath(u"Client.KLO"_s);
    TKOwned<TKClass_Graphic> stored = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    stored->SetIsLayout(true);
    stored->SetDescription(u"Client layout"_s);
    stored->SaveToFile(file);
    ASSERT_FALSE(Window->QuickView_Visible());
    // The layout file is read at once.
    struct TLoading {
        // Read before the constructor switches the setting off, so the destructor can restore it
        // even when an assertion ends the test early.
        bool Previous = QVBackgroundLoading();
        TLoading() { SetQVBackgroundLoading(false); }
        ~TLoading() { SetQVBackgroundLoading(Previous); }
    } loading;
    // The overview has neither been opened nor been given a folder here; the call has to switch it
    // on and find or add the layout from the path alone.
    Window->QuickView_COMLayoutNeeded(file);
    EXPECT_TRUE(Window->QuickView_Visible()) << "the overview is switched on for the client";
    auto* shown = ObjectAs<TKClass_QVLayout>(Surface()->CurrentQVLayout);
    ASSERT_NE(shown, nullptr);
    // Both paths are brought into the same form before they are compared, so different spellings
    // of one file count as equal.
    EXPECT_EQ(QVPathIdentity(shown->FileName), QVPathIdentity(file));
    ASSERT_NE(Surface()->GGraphic(), nullptr);
    EXPECT_EQ(Surface()->GGraphic()->Description(), u"Client layout"_s);
    // A layout of a list that does not exist raises the overview's error.
    EXPECT_THROW(Window->QuickView_COMLayoutNeeded(u"LAYOUT:Log|"_s + Folder_.filePath(u"missing.KLL"_s)), EKolvexError);
}

// ---- The save-work dialog ----

TEST_F(QuickViewWindowTest, TheSaveWorkQuestionAnswersAndChecksItsInput)
{
    ASSERT_NO_FATAL_FAILURE(EnterOverview());
    // Builds the handler for one dialog: select the radio button, fill in the name if there is
    // one, and press OK. The inner function holds copies of its values because it runs after
    // choose has returned.
    const auto choose = [](const char* Radio, const QString& Name = QString()) {
        return [Radio, Name](QWidget* dialog, const TModalDialogRecord&) {
            dialog->findChild<QRadioButton*>(QString::fromLatin1(Radio))->setChecked(true);
            // A null string means that no name was given and leaves the field alone, whereas an
            // empty but not null name would clear it.
            if (!Name.isNull())
                dialog->findChild<QLineEdit*>(u"EDNewName"_s)->setText(Name);
            dialog->findChild<QPushButton*>(u"ButtonOK"_s)->click();
        };
    };
    struct Case {
        const char* Radio;
        qint32 Answer;
    };
    // The answers are 1 for giving up, 2 for saving and 4 for saving as a free layout. Cancel
    // gives 0, and 3, for saving under a new name, is checked further down.
    for (const Case c : {Case{"RBNo", 1}, Case{"RBSave", 2}, Case{"RBSaveAsFree", 4}}) {
        TModalDialogDriver driver;
        driver.Expect(choose(c.Radio));
        QString name;
        EXPECT_EQ(ShowSaveQVLayoutDialog(qvldt_save, Layout, name, QPoint(100, 100)), c.Answer) << c.Radio;
    }
    {
        TModalDialogDriver driver;
        driver.ExpectClick(u"Cancel"_s);
        QString name;
        EXPECT_EQ(ShowSaveQVLayoutDialog(qvldt_save, Layout, name, QPoint(100, 100)), 0);
    }

    // Save as: an empty name, a name of the folder and an existing file keep the dialog open.
    QFile(Folder_.filePath(u"Taken.KLO"_s)).open(QIODevice::WriteOnly);
    // The form is released through its own Free, so the pointer is given a deleter that calls it.
    std::unique_ptr<TDLGGRF_SaveQVLayout, void (*)(TDLGGRF_SaveQVLayout*)> dialog(
        TKolvexSubForm::Create<TDLGGRF_SaveQVLayout>(), [](TDLGGRF_SaveQVLayout* form) { form->Free(); });
    // In this mode saving under a new name is already chosen, and the choices to save or to give
    // up are not available.
    dialog->Prepare(qvldt_saveas, Layout);
    EXPECT_EQ(dialog->windowTitle(), MessageText(1675));
    EXPECT_TRUE(dialog->RBSaveAs->isChecked());
    EXPECT_FALSE(dialog->RBSave->isEnabled());
    EXPECT_FALSE(dialog->RBNo->isEnabled());
    EXPECT_TRUE(dialog->EDNewName->isEnabled());
    struct Refused {
        QString Name;
        QString Message;
    };
    // Three reasons for a refusal. Blanks alone count as an empty name. "log" meets the folder's
    // layout "Log", so case makes no difference. "Taken" is no layout of the overview, but its
    // file is already in the directory.
    const QList<Refused> refused{
        {u"   "_s, MessageText(1643)},
        {u"log"_s, FormatMessagePattern(MessageText(3565), {u"log"_s}) + u' ' + MessageText(3567)},
        {u"Taken"_s, FormatMessagePattern(MessageText(3566), {u"Taken.KLO"_s}) + u' ' + MessageText(3567)},
    };
    for (const Refused& r : refused) {
        TModalDialogDriver driver;
        driver.ExpectClick(u"OK"_s);
        dialog->EDNewName->setText(r.Name);
        EXPECT_FALSE(dialog->CheckInput()) << r.Name.toStdString();
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(driver.Records()[0].Text.simplified(), r.Message.simplified());
        EXPECT_EQ(driver.Records()[0].Title, MessageText(1635));
    }
    // The blanks around the name are removed, so "  Fresh " is accepted as "Fresh".
    dialog->EDNewName->setText(u"  Fresh "_s);
    EXPECT_TRUE(dialog->CheckInput());
    EXPECT_EQ(dialog->Answer(), 3);
    EXPECT_EQ(dialog->NewName(), u"Fresh"_s);
    // A long source loses the middle of its path, never the file name: 65 characters, the full
    // text in its hint, and the label as wide as its text.
    const QString longFile = u"/data/"_s + QString(80, u'x') + u"/SYSLIB/ZOZAVAD.KLL"_s;
    // The path has 6 + 80 + 19 = 105 characters, so even without the words in front of it the
    // label has to be shortened to reach 65. The ellipsis counts as one of the 65.
    Layout->FileName = longFile;
    // Preparing the same dialog again for plain saving also moves the choice back to save, which
    // the last check confirms.
    dialog->Prepare(qvldt_save, Layout);
    const QString source = MessageText(3564) + u": "_s + longFile;
    const QString shown = dialog->LBSource->text();
    EXPECT_EQ(shown.size(), 65) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith(MessageText(3564) + u": /data/"_s)) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(u"/SYSLIB/ZOZAVAD.KLL"_s)) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    EXPECT_EQ(dialog->LBSource->toolTip(), source);
    // The dialog has to be shown and laid out before the label's width means anything.
    dialog->show();
    ProcessEvents();
    EXPECT_GE(dialog->LBSource->width(), dialog->LBSource->sizeHint().width()) << "no letter is cut";
    EXPECT_TRUE(dialog->RBSave->isChecked()) << "the save form starts on save";
}

// ---- The first showing ----

class QuickViewStartTest : public GraphicsMainWindowTest {
protected:
    void SetUp() override
    {
        GraphicsMainWindowTest::SetUp();
        RegisterKQResultClasses();
        RegisterQVLayoutsClasses();
        RegisterGraphicsWindowMethods(Main->MethodHandler());
        // Just the starting conditions are set: the methods are registered and a node is selected.
        // No window is opened, because the way it is opened is what these tests compare.
        Main->SelectedNode = Node.get();
    }
    void TearDown() override
    {
        CloseWindow();
        GraphicsMainWindowTest::TearDown();
    }
    // Also used between the cases of one test. Freeing the overview along with the window makes
    // the next start a first showing again. When no window is open, the closing step is skipped.
    void CloseWindow()
    {
        if (Main && Main->Methods().FindMethodForm(CWT_GrfMain))
            Main->Methods().CloseKolvexMethod(CWT_GrfMain);
        ProcessEvents();
        FreeQVLayouts();
    }
};

// The window opens in the layout overview unless its starter cleared that before the first
// showing; a file to open is opened only in graphic mode.
TEST_F(QuickViewStartTest, TheFirstShowingOpensTheOverviewUnlessTheStarterClearedIt)
{
    const QString file = Document(u"start.kgf"_s, u"Start file"_s);
    // One way to start the window, whether the overview is expected, and the description the
    // page's graphic should have; an empty description means that no file was opened.
    struct Case {
        const char* Starter;
        std::function<void()> Start;
        bool Overview;
        QString Description;
    };
    // Returns a start function for later use. Its values are captured by copy, since the
    // parameters of show are gone when the case runs.
    const auto show = [this](bool ClearQuickView, const QString& LoadOnStart) {
        return [this, ClearQuickView, LoadOnStart] {
            // The function passed here prepares the form before it is shown, the one moment at
            // which a starter can still choose the mode and the file.
            Main->ShowKolvexMethod(CWT_GrfMain, -1, nullptr, [ClearQuickView, LoadOnStart](TKolvexMethodForm* Form) {
                auto* graphics = dynamic_cast<IKolvexGraphicsWindow*>(Form);
                // A failed assertion here leaves just this inner function; the test goes on and
                // its own checks report the result.
                ASSERT_NE(graphics, nullptr);
                if (ClearQuickView)
                    graphics->SetStartWithQV(false);
                if (!LoadOnStart.isEmpty())
                    graphics->SetLoadOnStartFile(LoadOnStart);
            }, Node.get(), ewpt_Ignore, QPoint());
        };
    };
    // The two file cases differ in one point. With the overview cleared, the file is opened and
    // its description appears; without clearing, the overview opens and the file is left unopened,
    // so the description is empty.
    const Case cases[] = {
        {"the node's method list", [] { PostMainWindowCommand(kmc_StartMethod, CWT_GrfMain); }, true, QString()},
        {"the graphic button", show(true, QString()), false, QString()},
        {"a graphic file", show(true, file), false, u"Start file"_s},
        {"a file without clearing", show(false, file), true, QString()},
        {"a caller that needs the graphic", [this] { Main->MethodHandler().GraphicMethodNeeded(); }, false, QString()},
    };
    for (const Case& c : cases) {
        // Adds the starter's name to the failure messages of this round, as the same checks run
        // for each case.
        SCOPED_TRACE(c.Starter);
        c.Start();
        ProcessEvents();
        auto* window = qobject_cast<TGRF_MAIN*>(Main->Methods().FindMethodForm(CWT_GrfMain));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->QuickView_Visible(), c.Overview);
        // The tools panel may not have been created at all; a null panel counts as not shown.
        EXPECT_EQ(window->PNQVTools && !window->PNQVTools->isHidden(), c.Overview);
        for (QToolBar* bar : window->ToolBars())
            EXPECT_EQ(bar->isHidden(), c.Overview) << bar->objectName().toStdString();
        EXPECT_EQ(window->GRFPages.Count(), 1);
        ASSERT_NE(window->ActiveSurface(), nullptr);
        EXPECT_EQ(window->ActiveSurface()->GetGraphicDescription(), c.Description);
        EXPECT_EQ(window->ActiveSurface()->MsgWinHandle(), window);
        CloseWindow();
    }
}

// An object node whose query result is one borehole.
class TQVObjectNode : public TKOM_Elementar {
    TK_DECLARE_CLASS(TQVObjectNode, TKOM_Elementar)
public:
    TKOMNodeKind GetKOMNodeKind() const override { return komnk_Object; }
    bool GraphicDataNodeAddObjectsToQueryResult(TKClass_KQResult* Result, bool Append) override
    {
        // Without Append the result is emptied first, so it ends up with this one borehole; with
        // Append the borehole is added to the others.
        if (!Append)
            Result->GetObjects()->Clear();
        Result->GetObjects()->AddLocationObject(u"PRJ001"_s, 7, u"B 7"_s);
        return true;
    }

protected:
    TQVObjectNode() = default;
};

// An automation client's window opens in the overview before the node reaches it; a window
// that is not shown keeps the node for its bring to front, yet the client's layout shows the
// node's objects.
TEST_F(QuickViewStartTest, TheClientsLayoutShowsTheObjectsOfTheNodeAHiddenWindowKept)
{
    const QString file = Folder.filePath(u"Client.KLO"_s);
    TKOwned<TKClass_Graphic> stored = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    stored->SetIsLayout(true);
    stored->SetDescription(u"Client layout"_s);
    stored->SaveToFile(file);
    struct TLoading {
        bool Previous = QVBackgroundLoading();
        TLoading() { SetQVBackgroundLoading(false); }
        ~TLoading() { SetQVBackgroundLoading(Previous); }
    } loading;
    // No node is selected, so the window opens without objects and any it shows later come from
    // the node given to it below.
    Main->SelectedNode = nullptr;
    EXPECT_TRUE(Main->MethodHandler().InternalExecuteMethodParams(2, QString()));
    auto* window = qobject_cast<TGRF_MAIN*>(Main->Methods().FindMethodForm(CWT_GrfMain));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->QuickView_Visible()) << "automation opens the overview";
    // Hidden before the node arrives; this makes the window put the node aside instead of linking
    // it at once.
    window->hide();
    TKOwned<TQVObjectNode> node = TK_Kolvex::CreateRoot<TQVObjectNode>();
    ASSERT_TRUE(window->TreeViewChange(node.get()));
    // The flag marks that a node is waiting. Without this check the count of 1 below could also
    // come from a node that was linked straight away.
    ASSERT_TRUE(window->HandleKOMObjectOnBringToFront);
    // Asking for the layout has to take the waiting node first, although the window is never
    // brought to the front.
    window->QuickView_COMLayoutNeeded(file);
    auto* shown = ObjectAs<TKClass_QVLayout>(window->ActiveSurface()->CurrentQVLayout);
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->KOMObjects(), nullptr);
    EXPECT_EQ(shown->KOMObjects()->GetObjects()->Count(), 1) << "the node's borehole";
    // The flag is cleared with that, so bringing the window to the front later does not link the
    // node a second time.
    EXPECT_FALSE(window->HandleKOMObjectOnBringToFront) << "applied once";
    // Lets go of the node before this test's own pointer destroys it, as the window is closed only
    // in TearDown.
    window->TreeViewChange(nullptr);
}

} // namespace
} // namespace GRFMain_QuickView_test
