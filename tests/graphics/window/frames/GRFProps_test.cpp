/*
 * Drives a real main window through its property panel and checks which object the panel displays
 * and how its layout and settings survive. Selection is written into the document, a numbered
 * notification is sent to the window, and the outcome is read back from the shared frame handler.
 * Some steps finish only when the event queue runs, so those tests call ProcessEvents before they
 * look. Layout settings pass through the registry, which one test fills before the window starts
 * and reads again after it closes.
 */
#include "core/collections/KolvexRegistry.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/window/KL_TC.h"
#include "graphics/window/frames/Grform.h"
#include "tests/graphics/window/frames/GraphicsMainWindow_fixture.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMessageChannel.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtTest/QTest>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTreeWidget>

namespace GRFProps_test {
namespace {

// StartWithPanel must succeed before First, Second or Select are used, since it creates the
// window, fills in both probes and requests the panel. It is not a void function, so it can't use
// the fatal ASSERT macros; it returns null and each caller asserts on that.
class GraphicsPropertiesPanelTest : public GraphicsMainWindowTest {
protected:
    // The window with a document of two probes on its page and the panel shown by code 25.
    TGRF_MAIN* StartWithPanel()
    {
        TGRF_MAIN* window = Start();
        if (!window)
            return nullptr;
        // A width of 1000 leaves room for the panel widths of 300 and 280 used below with well
        // over 255 remaining for the graphic side.
        window->resize(1000, 800);
        TKClass_Graphic* graphic = window->ActiveSurface()->GGraphic();
        First = AddProbe(*graphic, QRect(100, 100, 200, 200));
        Second = AddProbe(*graphic, QRect(500, 500, 200, 200));
        window->SendGraphicNotification(25, 0);
        return window;
    }
    // Writes the selection straight into the active page's document, then sends code 1 so that the
    // window takes notice. Element and Count are stored as given: a multiple selection is passed
    // as null with a count of 2.
    static void Select(TGRF_MAIN* Window, TK_Kolvex* Element, qint32 Count)
    {
        TKClass_Graphic* graphic = Window->ActiveSurface()->GGraphic();
        graphic->K4_SelectedElement = Element;
        graphic->K4_CountSelected = Count;
        Window->SendGraphicNotification(1, 0);
    }
    // Null means that the panel is connected to no object.
    static TK_Kolvex* Shown() { return GraphicFrameHandler()->PropertyObject(); }

    TKClass_PaintProbe* First = nullptr;
    TKClass_PaintProbe* Second = nullptr;
};

// Plain TEST, as the two functions under test take only numbers and need no window. GoogleTest
// doesn't allow TEST and TEST_F to share a suite name, hence the name without the ending of the
// fixture.
TEST(GraphicsPropertiesPanel, StoredSizesApplyOnlyWithinTheSplitterMinimums)
{
    struct TCase {
        int Stored, Window;
        bool Height, Width;
    };
    // The cases sit on both edges of each range. A height needs 120 on either side of the
    // splitter: in 800, 680 leaves 120 and applies, 681 leaves 119 and doesn't. A width needs 255
    // on either side: 545 leaves 255 and applies, 546 leaves 254 and doesn't. In a window of 300,
    // a stored 200 leaves 100, too little for both.
    const QList<TCase> cases{
        {100, 800, false, false}, {120, 800, true, false}, {200, 800, true, false}, {255, 800, true, true},
        {545, 800, true, true},   {546, 800, true, false}, {680, 800, true, false}, {681, 800, false, false},
        {0, 800, false, false},   {200, 300, false, false},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(PROP_TreeHeightApplies(c.Stored, c.Window), c.Height) << c.Stored << " in " << c.Window;
        EXPECT_EQ(PROP_PanelWidthApplies(c.Stored, c.Window), c.Width) << c.Stored << " in " << c.Window;
    }
}

TEST_F(GraphicsPropertiesPanelTest, ThePanelShowsTheSelectedElementTheDocumentOrNothing)
{
    TGRF_MAIN* window = StartWithPanel();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->Props_PageActive());
    TKClass_Graphic* graphic = window->ActiveSurface()->GGraphic();
    EXPECT_EQ(Shown(), graphic) << "nothing selected: the document";

    Select(window, First, 1);
    EXPECT_EQ(Shown(), First);
    Select(window, nullptr, 2);
    EXPECT_EQ(Shown(), nullptr) << "several elements: the multi-selection object, which documents lack yet";
    Select(window, Second, 1);
    EXPECT_EQ(Shown(), Second);

    // Stopped around a document operation, connected again at its end.
    {
        // Guards nest. Only the end of the outermost one connects the panel again, which is why
        // the inner block below must leave it empty.
        TPropConnectionGuard stop(window);
        EXPECT_EQ(Shown(), nullptr);
        {
            TPropConnectionGuard inner(window);
        }
        EXPECT_EQ(Shown(), nullptr) << "an inner end does not connect yet";
        // The selection is still recorded in the document while the panel is stopped, so the end
        // of the outer guard connects to First and not to the earlier Second.
        Select(window, First, 1);
        EXPECT_EQ(Shown(), nullptr) << "no connection while stopped";
    }
    EXPECT_EQ(Shown(), First);

    // A new page: the panel follows the page's document.
    window->DoFileNew(false);
    ProcessEvents();
    EXPECT_EQ(Shown(), window->ActiveSurface()->GGraphic());
    // The first document kept First as its selection while the other page was active, so returning
    // to its page brings First back without a new Select.
    window->PageCt->setCurrentIndex(0);
    EXPECT_EQ(Shown(), First);

    // The close button lets go of the object.
    QTest::mouseClick(window->PNPropCloser, Qt::LeftButton);
    EXPECT_FALSE(window->Props_PageActive());
    EXPECT_EQ(Shown(), nullptr);
}

TEST_F(GraphicsPropertiesPanelTest, AnotherElementKeepsTheKindOfFrameShown)
{
    TGRF_MAIN* window = StartWithPanel();
    ASSERT_NE(window, nullptr);
    Select(window, First, 1);
    ASSERT_EQ(Shown(), First);
    // Moves the tree from the probe itself to its Basic() node. The next Select must then land on
    // the same kind of node of Second, not on its top node.
    ASSERT_NE(GraphicFrameHandler()->DoTVSelectNodeByObject(First->Basic()), nullptr);
    ASSERT_EQ(GraphicFrameHandler()->GetSelectedKolvexClass(), First->Basic());
    Select(window, Second, 1);
    EXPECT_EQ(Shown(), Second);
    EXPECT_EQ(GraphicFrameHandler()->GetSelectedKolvexClass(), Second->Basic()) << "the placement again";
}

TEST_F(GraphicsPropertiesPanelTest, ThePanelStandsOnTheSideOfTheOptionAndKeepsItsSizes)
{
    // The option and both registry values have to be in place before the window starts, because
    // the checks below expect the panel to open with them.
    GraphicOptions().PropertyAlign = 1;
    WriteSystemRegistryInteger(QStringLiteral("ChildWindows\\GRFMAIN"), QStringLiteral("Graphic"),
                               QStringLiteral("PropertyTreeViewWidth"), 300);
    WriteSystemRegistryBool(QStringLiteral("ChildWindows\\GRFMAIN"), QStringLiteral("Graphic"),
                            QStringLiteral("CompactPropertyView"), false);
    TGRF_MAIN* window = StartWithPanel();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->PropsHorSplitter->indexOf(window->PNProperties), 1) << "right of the graphic side";
    EXPECT_EQ(window->Props_Width(), 300);
    EXPECT_EQ(window->PropsHorSplitter->sizes().value(1), 300);
    // The stored setting is the inverse of the handler's: compact false gives AutoExpand true.
    EXPECT_TRUE(GraphicFrameHandler()->AutoExpand()) << "not compact";
    EXPECT_FALSE(window->PNPropExpand->isChecked());

    window->Props_Close();
    // The side is changed while the panel is closed, and Props_Show then puts it at the new index.
    GraphicOptions().PropertyAlign = 0;
    window->Props_Show();
    EXPECT_EQ(window->PropsHorSplitter->indexOf(window->PNProperties), 0);

    // A stored width under the minimum is ignored.
    WriteSystemRegistryInteger(QStringLiteral("ChildWindows\\GRFMAIN"), QStringLiteral("Graphic"),
                               QStringLiteral("PropertyTreeViewWidth"), 200);
    // The panel is now at index 0, so the first size is its own. 280 is above the minimum of 255
    // and the stored 200 below it, so the width read after preparing the panel tells which of the
    // two was used.
    window->PropsHorSplitter->setSizes({280, window->PropsHorSplitter->width() - 280});
    window->Props_Close();
    window->Props_PreparePanel();
    EXPECT_EQ(window->Props_Width(), 280);

    // Closing the window writes the settings.
    QTest::mouseClick(window->PNPropExpand, Qt::LeftButton);
    EXPECT_FALSE(GraphicFrameHandler()->AutoExpand());
    Main->Methods().CloseKolvexMethod(CWT_GrfMain);
    ProcessEvents();
    EXPECT_TRUE(ReadSystemRegistryBool(QStringLiteral("ChildWindows\\GRFMAIN"), QStringLiteral("Graphic"),
                                       QStringLiteral("CompactPropertyView"), false));
    // The default of 0 differs from the expected 280, as false does from true above, so a value
    // that was never written can't pass.
    EXPECT_EQ(ReadSystemRegistryInteger(QStringLiteral("ChildWindows\\GRFMAIN"), QStringLiteral("Graphic"),
                                        QStringLiteral("PropertyTreeViewWidth"), 0),
              280);
}

TEST_F(GraphicsPropertiesPanelTest, PropertyChangesReachThePageOnceAtATime)
{
    TGRF_MAIN* window = StartWithPanel();
    ASSERT_NE(window, nullptr);
    TKGPaintForm* surface = window->ActiveSurface();
    surface->GGraphic()->SetDescription(QStringLiteral("Renamed"));
    // Starts from false so that a handled message shows as a change to true.
    surface->SetGraphic_BadGraph(false);

    window->PropChangeInWork = true;
    // Posted, not sent: the message waits in the queue until ProcessEvents, so the flag must
    // already be set by then.
    PostKolvexMessage(window, KolvexGClassPropertyChangeMessage(), 100, 295);
    ProcessEvents();
    EXPECT_FALSE(surface->Graphic_BadGraph()) << "a change arriving during another is dropped";
    EXPECT_FALSE(window->CaptionPanel->Caption().contains(QStringLiteral("Renamed")));

    window->PropChangeInWork = false;
    PostKolvexMessage(window, KolvexGClassPropertyChangeMessage(), 100, 295);
    ProcessEvents();
    EXPECT_TRUE(surface->Graphic_BadGraph());
    EXPECT_TRUE(window->CaptionPanel->Caption().contains(QStringLiteral("Renamed"))) << "code 295 renews the captions";
    // The handler leaves the flag cleared; if it stayed set, every later property change would be
    // dropped.
    EXPECT_FALSE(window->PropChangeInWork);
}

TEST_F(GraphicsPropertiesPanelTest, HelpGoesToTheFrameWithThePanelElseToTheWindowsTopic)
{
    // Uses Start and not StartWithPanel, so the panel is not requested and F1 records the window's
    // own topic, 33.
    TGRF_MAIN* window = Start();
    ASSERT_NE(window, nullptr);
    Help.Topics.clear();
    QTest::keyClick(window, Qt::Key_F1);
    EXPECT_EQ(Help.Topics, QList<qint32>{33});
}

TEST_F(GraphicsPropertiesPanelTest, HomeAndUpMoveThroughTheDocumentAsTheSurfaceSays)
{
    TGRF_MAIN* window = StartWithPanel();
    ASSERT_NE(window, nullptr);
    window->show();
    ProcessEvents();
    TKGPaintForm* surface = window->ActiveSurface();
    TKClass_Graphic* graphic = surface->GGraphic();
    const auto current = [window] {
        // The cast is unchecked, so it relies on the items of PropsTV being TKolvexTreeNode. With
        // no current item the result is null.
        auto* item = static_cast<TKolvexTreeNode*>(window->PropsTV->currentItem());
        return item ? item->Data() : nullptr;
    };
    EXPECT_FALSE(surface->TVPropCanGoUp()) << "nothing selected";
    EXPECT_FALSE(surface->TVPropCanGoHome()) << "the tree starts at the document";

    // Selects through the surface, not the Select helper, so the test sends no notification itself
    // and lets the queue run before it looks at the panel.
    surface->SetSelectionToThisElement(First);
    ProcessEvents();
    EXPECT_TRUE(surface->TVPropCanGoUp());
    ASSERT_EQ(Shown(), First);
    EXPECT_TRUE(surface->TVPropCanGoHome());
    EXPECT_TRUE(window->PNPropHome->isEnabled());

    // Home: nothing selected, the drawing layers chosen in the document's tree.
    QTest::mouseClick(window->PNPropHome, Qt::LeftButton);
    ProcessEvents();
    EXPECT_EQ(graphic->K4_CountSelected, 0);
    // Data() is compared as a bare address. Going through TK_Kolvex* first gives the address of
    // that base part, which can differ from the address of the derived object.
    EXPECT_EQ(current(), static_cast<void*>(static_cast<TK_Kolvex*>(graphic->GetGraphicLayers())));
    surface->GotToPageParams();
    EXPECT_EQ(current(), static_cast<void*>(static_cast<TK_Kolvex*>(graphic->GetGraphicPage()->PageParams())));
    // Starts from the page parameters chosen just above, so the layers node can't simply be left
    // over from the Home click.
    surface->GotToLayers();
    EXPECT_EQ(current(), static_cast<void*>(static_cast<TK_Kolvex*>(graphic->GetGraphicLayers())));
}

} // namespace
} // namespace GRFProps_test
