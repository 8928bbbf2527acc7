/*
 * Drives the graphics window's page with synthetic Qt drag, drop and mouse events and checks which
 * frame takes an object-manager node, what undo steps and change flags follow, and what the popup
 * menu offers. A test node and a test frame group record the calls the frames and the menu make,
 * so the tests read counters and flags instead of real project data. The fixture puts two frames
 * on one page and a node tree beside it; a dropped node is accepted at once, but the window takes
 * it over only when events are processed. Tests therefore drop, process events, then look at the
 * frames, the back steps and IsBadGraph. Where the window must not act, a recording sink replaces
 * it as the receiver of the surface's codes and is swapped back before it goes out of scope.
 */
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "db/project/TK_KQResult.h"
#include "queries/object/QueriesObjectStart.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_LayoutList.h"
#include "graphics/document/TK_MObjectFrame.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/primitives/World.h"
#include "graphics/window/frames/Grform.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_MesPoints.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "manager/nodes/TKOMNodeDrag.h"
#include "tests/graphics/window/frames/GraphicsMainWindow_fixture.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/frames/TKE_TreeViewHandlers.h"

#include <QtCore/QMimeData>
#include <QtGui/QDropEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include <memory>

using namespace Qt::StringLiterals;

namespace Grform_Edit_test {
namespace {

// An object-manager node that answers the frame kinds it may go to and hands the frames an
// object of its own.
class TDropTestNode : public TKOM_Elementar {
    TK_DECLARE_CLASS(TDropTestNode, TKOM_Elementar)
public:
    TKOMNodeKind Kind = komnk_Object;
    bool ToSingle = true;
    bool ToMulti = true;
    // Makes GraphicDataNodeProject throw, which stands for a project that cannot be reached; the
    // other overrides ignore it.
    bool Fail = false;
    // Passed on as the location of the object that GraphicDataNodeAddObjectsToQueryResult adds.
    qint32 LocationID = 1;
    // How often a frame asked for the node's project, and the append flags of the hits handed.
    int ProjectAsked = 0;
    // Counted apart from ProjectAsked because the two paths differ: a drop on the single-object
    // frame asks for the project, while SetObjectToFirstFrame asks for the parameters.
    int ParamsAsked = 0;
    QList<bool> Handed;

    QString Caption = u"node"_s;
    TKOMNodeKind GetKOMNodeKind() const override { return Kind; }
    QString UserClassName() const override { return Caption; }
    // Destinations other than the two frame kinds are refused whatever the flags say. With
    // ToSingle false and ToMulti true, the node goes to tkomdd_MultiFrame only.
    bool CanDragDrop(TKOMDragDropDest Dest) override
    {
        return Dest == tkomdd_SingleFrame ? ToSingle : Dest == tkomdd_MultiFrame ? ToMulti : false;
    }
    TKGraphicDataNodeKind GraphicDataNodeKind() const override { return kgdnk_Object; }
    TKClass_DatabaseProject* GraphicDataNodeProject() const override
    {
        // The override is const, so the counter is raised through a const_cast; the nodes
        // themselves are created non-const. Counting comes before the throw, so a failed request
        // is counted too: one failing take-over leaves ProjectAsked at 1.
        ++const_cast<TDropTestNode*>(this)->ProjectAsked;
        if (Fail)
            throw EKolvexError::CreateStr(u"The project is not available."_s);
        return nullptr;
    }
    qint32 GraphicDataNodeLocationID() const override { return LocationID; }
    TKClass_ProjectParams* GraphicDataNodeProjectParams() const override
    {
        ++const_cast<TDropTestNode*>(this)->ParamsAsked;
        return nullptr;
    }
    // Each call adds exactly one object, so a frame's object count shows whether its old content
    // was replaced (1) or kept (2 after an append).
    bool GraphicDataNodeAddObjectsToQueryResult(TKClass_KQResult* Result, bool AppendData) override
    {
        Handed.append(AppendData);
        Result->GetObjects()->AddLocationObject(u"AB1234"_s, LocationID, Caption);
        return true;
    }

protected:
    TDropTestNode() = default;
};

// A frame group whose refresh is counted and may fail.
class TRefreshProbe : public TKClass_GraphicGroup {
    TK_DECLARE_CLASS(TRefreshProbe, TKClass_GraphicGroup)
public:
    void RefreshData(bool ClearFrameQueryParams) override
    {
        // Recorded before the possible throw, so Refreshed also grows by one for a refresh that
        // fails.
        Refreshed.append(ClearFrameQueryParams);
        if (Fail)
            throw EKolvexError::CreateStr(u"The frame query failed."_s);
    }
    QList<bool> Refreshed;   // run-time
    bool Fail = false;       // run-time

protected:
    TRefreshProbe() = default;
};
constexpr quint16 RefreshProbeClassID = 64142;

// The graphics window with a document of a single-object frame (left) and a multi-object frame
// (right), and an object-manager tree whose nodes are dragged onto them.
class PaintSurfaceDropTest : public GraphicsMainWindowTest {
protected:
    // A failed ASSERT leaves SetUp early; GoogleTest then skips the test body but still runs
    // TearDown, which must cope with a Surface that is still null.
    void SetUp() override
    {
        GraphicsMainWindowTest::SetUp();
        // The frames' stored project parameters and results, for the undo steps.
        RegisterProjectDatabaseClasses();
        RegisterQueryPartClasses();
        Window = Start();
        ASSERT_NE(Window, nullptr);
        Window->resize(900, 700);
        Window->show();
        ProcessEvents();
        Surface = Window->ActiveSurface();
        ASSERT_NE(Surface, nullptr);
        TKClass_GraphicObjects* objects = Document().GetGraphicObjects();
        SFrame = ObjectAs<TKClass_SObjectFrame>(objects->AddClassToCollection(ClassOf<TKClass_SObjectFrame>()));
        ASSERT_NE(SFrame, nullptr);
        // In page units the single-object frame spans x from 100 to 900 and y from 100 to 1600.
        // The multi-object frame starts at x 1100, which leaves a gap of 200 between them.
        SFrame->SetElementRectangle(QRect(100, 100, 800, 1500));
        SFrame->Basic()->SetElementName(u"Log frame"_s);
        MFrame = ObjectAs<TKClass_MObjectFrame>(objects->AddClassToCollection(ClassOf<TKClass_MObjectFrame>()));
        ASSERT_NE(MFrame, nullptr);
        MFrame->SetElementRectangle(QRect(1100, 100, 800, 1500));
        MFrame->Basic()->SetElementName(u"Section frame"_s);
        Document().CalcAllDraw();
        // Done after the frames are built, so that adding them counts neither as an undo step nor
        // as a change. The tests rely on starting with StepCount() at 0 and IsBadGraph false.
        Document().InitialisizeBackSteps();
        Document().IsBadGraph = false;
        Surface->ZoomToPage();
        ProcessEvents();

        // The handler gets its tree view before the root is given the handler and adds its tree
        // node, since that node has to appear in this view.
        Handler.SetTreeView(&View);
        Root = TK_Kolvex::CreateRoot<TDropTestNode>();
        Root->Kind = komnk_Databases;
        Root->Caption = u"Databases"_s;
        Root->SetTreeViewUI_Handler(&Handler);
        Root->TreeViewUI_AddRootClassNode();
        // The surface keeps a plain pointer here; Root stays the owner, and TearDown has to take
        // the pointer back.
        Surface->DragNodeRoot = Root.get();
    }
    // The surface's pointer to the tree is cleared before Root is destroyed, because the base
    // class tears the window down only afterwards and the surface must not be left pointing at a
    // deleted node. Surface is null when SetUp stopped early.
    void TearDown() override
    {
        if (Surface)
            Surface->DragNodeRoot = nullptr;
        Root.reset();
        GraphicsMainWindowTest::TearDown();
    }

    // A node below the root, selected in the tree.
    TDropTestNode* AddNode(const QString& Caption, bool ToSingle, bool ToMulti)
    {
        // The node is filled in while still owned here and then moved into Root, so the pointer
        // returned is borrowed and ends with the node's removal from the tree. Selecting it
        // matters: AcceptedDragNode refuses a node that is not the selected one, and every drop
        // would fail.
        TKOwned<TDropTestNode> node = TK_Kolvex::CreateChild<TDropTestNode>(Root.get());
        node->Caption = Caption;
        node->ToSingle = ToSingle;
        node->ToMulti = ToMulti;
        auto* added = static_cast<TDropTestNode*>(Root->InsertChildNode(std::move(node)));
        Select(*added);
        return added;
    }
    void Select(TDropTestNode& Node)
    {
        auto* item = TKolvexTreeNode::FromHandle(Node.TreeNodeUI());
        // ASSERT_NE returns from Select alone, and it needs a function returning void; the caller
        // carries on after a failure.
        ASSERT_NE(item, nullptr);
        View.setCurrentItem(item);
    }
    QPoint Pixel(qint32 X, qint32 Y) const
    {
        // The conversion is fetched from the surface at each call, not kept from SetUp, so the
        // pixels fit the view as it is when the event is sent.
        const TWO_System world = Surface->CreateScreenWorld();
        return QPoint(world.ConWX(X), world.ConWY(Y));
    }
    // The node dragged onto the page point (entering the surface there) and dropped there, as
    // the drag's target sees it; a drop arrives only where the entering was accepted.
    bool DragOver(TKOM_Elementar& Node, const QPoint& Page)
    {
        // The drag events hold only a pointer to the mime data, so it is declared first and
        // outlives them. sendEvent delivers synchronously, which is why the accepted flag can be
        // read on the next line.
        std::unique_ptr<QMimeData> data(KOMNodeMimeData(Node));
        const QPoint at = Pixel(Page.x(), Page.y());
        QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Surface->viewport(), &enter);
        if (!enter.isAccepted())
            return false;
        QDragMoveEvent move(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Surface->viewport(), &move);
        return move.isAccepted();
    }
    // True means that the surface accepted the drop, not that the frame already has the node: the
    // take-over is still waiting, and callers need ProcessEvents() before checking the frame. Keys
    // goes into both events; Ctrl asks for appending.
    bool Drop(TKOM_Elementar& Node, const QPoint& Page, Qt::KeyboardModifiers Keys = {})
    {
        std::unique_ptr<QMimeData> data(KOMNodeMimeData(Node));
        const QPoint at = Pixel(Page.x(), Page.y());
        QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Keys);
        QApplication::sendEvent(Surface->viewport(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Keys);
        QApplication::sendEvent(Surface->viewport(), &drop);
        return drop.isAccepted();
    }
    // Looked up through the surface on each call, so it follows the page when its document is
    // exchanged.
    TKClass_Graphic& Document() const { return *Surface->GGraphic(); }
    QString LastStepName() const
    {
        // The newest step has the highest index: with 4 steps, Step(3) is read. Without steps the
        // name is empty, so a comparison fails plainly instead of reading index -1.
        TKLO_BackSteps* steps = Document().BackSteps();
        return steps && steps->Count() > 0 ? steps->Step(steps->Count() - 1)->StepName : QString();
    }
    // Relies on the back steps that SetUp initialised.
    qsizetype StepCount() const { return Document().BackSteps()->Count(); }

    TGRF_MAIN* Window = nullptr;
    // The page SetUp found active. It stays the same pointer when a test loads another document,
    // so that test asks the window for the new page.
    TKGPaintForm* Surface = nullptr;
    TKClass_SObjectFrame* SFrame = nullptr;
    TKClass_MObjectFrame* MFrame = nullptr;
    TKolvexTreeView View;
    TKE_ComCtrlTreeViewHandler Handler;
    // Declared after View and Handler, which the root node uses; members are destroyed in reverse
    // order, so the tree of nodes goes before both.
    TKOwned<TDropTestNode> Root;
    // InSingle and InMulti lie inside the two frames. Beside is right of the second frame's edge
    // at 1900 and below both frames' lower edge at 1600, so it hits no frame.
    const QPoint InSingle{500, 800};
    const QPoint InMulti{1500, 800};
    const QPoint Beside{2050, 2500};
};

// Runs three document states by three nodes by three places, 27 cases. The query node (false,
// true) on a normal document is accepted only at InMulti; on a layout-list page or a quick layout
// the same drop is refused, because accepted also requires doc to be Normal.
TEST_F(PaintSurfaceDropTest, TheNodeDecidesWhichFramesTakeItAndNeverOnLayoutListsOrQuickLayouts)
{
    const struct {
        const char* Name;
        bool ToSingle;
        bool ToMulti;
    } nodes[] = {
        {"object or measuring point, database or project", true, true},
        {"object or measurement query", false, true},
        {"a node for neither", false, false},
    };
    enum TDoc { Normal, LayoutListPage, QuickLayout };
    for (const TDoc doc : {Normal, LayoutListPage, QuickLayout}) {
        for (const auto& n : nodes) {
            // Every pass adds another node under Root and selects it; the earlier ones stay in the
            // tree but are no longer the selected node.
            TDropTestNode* node = AddNode(QString::fromLatin1(n.Name), n.ToSingle, n.ToMulti);
            // Only the pointer matters for the page's test; nothing is read from it.
            TK_Kolvex* list = doc == LayoutListPage ? Root.get() : nullptr;
            Surface->GRFLayLst = list;
            Document().SetIsQuickLayout(doc == QuickLayout);
            // The casts give all three tuples one type, which a braced list in a range-based for
            // needs.
            for (const auto& [where, frame, expected] :
                 {std::tuple{InSingle, static_cast<TKClass_GraphicElementar*>(SFrame), n.ToSingle},
                  std::tuple{InMulti, static_cast<TKClass_GraphicElementar*>(MFrame), n.ToMulti},
                  std::tuple{Beside, static_cast<TKClass_GraphicElementar*>(nullptr), false}}) {
                SCOPED_TRACE(testing::Message() << n.Name << ", document " << int(doc) << ", at " << where.x());
                const bool accepted = expected && doc == Normal;
                EXPECT_EQ(DragOver(*node, where), accepted);
                // Cleared so that the destination checked below comes from the drop and is not
                // left over from DragOver.
                Surface->DragDropDest = nullptr;
                EXPECT_EQ(Drop(*node, where), accepted);
                EXPECT_EQ(Surface->DragDropDest, accepted ? frame : nullptr);
            }
            // Both states are put back in every pass. GRFLayLst points at Root, and TearDown does
            // not clear it, so it must not outlast the loop.
            Surface->GRFLayLst = nullptr;
            Document().SetIsQuickLayout(false);
        }
    }
    // The accepted drops, three of them in the normal document, left their take-overs waiting.
    // They run here, while the nodes and the window still exist.
    ProcessEvents();
}

TEST_F(PaintSurfaceDropTest, OnlyTheSelectedNodeOfThisProcesssTreeIsTaken)
{
    TDropTestNode* first = AddNode(u"B 1"_s, true, true);
    TDropTestNode* second = AddNode(u"B 2"_s, true, true);
    std::unique_ptr<QMimeData> data(KOMNodeMimeData(*second));
    EXPECT_EQ(Surface->AcceptedDragNode(data.get(), nullptr), second);
    EXPECT_EQ(Surface->AcceptedDragNode(data.get(), &View), second) << "from its tree";
    QObject elsewhere;
    EXPECT_EQ(Surface->AcceptedDragNode(data.get(), &elsewhere), nullptr) << "from another source";
    // The mime data is unchanged and still names the second node; only the selection moved, and
    // that alone is enough for a refusal.
    Select(*first);
    EXPECT_EQ(Surface->AcceptedDragNode(data.get(), nullptr), nullptr) << "not the selected node";
    // A drag of another process carries its own id.
    QMimeData foreign;
    // The data is the process id, a space and the node's serial number. It names the node that is
    // selected now, so the process id, one too high, is the only reason left to refuse it.
    foreign.setData(KOMNodeMimeType(), QByteArray::number(QCoreApplication::applicationPid() + 1) + ' ' +
                                           QByteArray::number(first->NodeSerial()));
    EXPECT_EQ(Surface->AcceptedDragNode(&foreign, nullptr), nullptr);
    QMimeData text;
    // The text equals the selected node's caption, which shows that a node is not found by its
    // name.
    text.setText(u"B 1"_s);
    EXPECT_EQ(Surface->AcceptedDragNode(&text, nullptr), nullptr);
}

TEST_F(PaintSurfaceDropTest, ADroppedNodeGoesIntoItsFrameWithAnUndoStep)
{
    TDropTestNode* node = AddNode(u"B 7"_s, true, true);
    node->LocationID = 7;
    // Each accepted drop adds one step: this one makes 1, and the three on the multi-object frame
    // below bring the count to 4.
    ASSERT_TRUE(Drop(*node, InSingle));
    EXPECT_EQ(node->ProjectAsked, 0) << "the take-over waits for the window";
    ProcessEvents();
    EXPECT_EQ(node->ProjectAsked, 1) << "the single-object frame joined the node's object";
    EXPECT_EQ(StepCount(), 1);
    EXPECT_EQ(LastStepName(), u"Log frame "_s + MessageText(1520));
    EXPECT_TRUE(Document().IsBadGraph);
    EXPECT_TRUE(node->Handed.isEmpty());

    // Onto the multi-object frame: replaced, appended with Ctrl, replaced again.
    for (const auto& [keys, objects] : {std::pair{Qt::KeyboardModifiers{}, 1}, std::pair{Qt::KeyboardModifiers{Qt::ControlModifier}, 2},
                                        std::pair{Qt::KeyboardModifiers{}, 1}}) {
        ASSERT_TRUE(Drop(*node, InMulti, keys));
        ProcessEvents();
        // Without Ctrl the frame holds 1 object. Ctrl appends the node's object again, the same
        // location 7, and the count becomes 2, so duplicates are not merged; the next plain drop
        // replaces both and gives 1.
        EXPECT_EQ(MFrame->GetMFrameObjectCount(), objects);
        EXPECT_EQ(node->Handed.last(), keys.testFlag(Qt::ControlModifier));
        EXPECT_EQ(LastStepName(), u"Section frame "_s + MessageText(1520));
    }
    EXPECT_EQ(StepCount(), 4);
    // Still 1 from the first drop: the multi-object frame gets its object through
    // GraphicDataNodeAddObjectsToQueryResult and does not ask for the project.
    EXPECT_EQ(node->ProjectAsked, 1);
}

TEST_F(PaintSurfaceDropTest, ANodeGoneBeforeTheTakeOverChangesNothing)
{
    TDropTestNode* node = AddNode(u"B 7"_s, true, true);
    ASSERT_TRUE(Drop(*node, InMulti));
    // Removes the node between the accepted drop and its take-over. The pointer is not used after
    // this; the checks look only at the frame and the document.
    Root->TreeViewUI_RemoveChildNode(node);
    ProcessEvents();
    EXPECT_EQ(MFrame->GetMFrameObjectCount(), 0);
    EXPECT_EQ(StepCount(), 0);
    EXPECT_FALSE(Document().IsBadGraph);
}

TEST_F(PaintSurfaceDropTest, AFailingTakeOverStillRefreshesTheDisplay)
{
    TDropTestNode* node = AddNode(u"B 7"_s, true, true);
    node->Fail = true;
    // The code goes to a recorder; the window's take-over is called as the code would.
    TRecordingGraphicSink sink;
    Surface->SetMsgWinHandle(&sink);
    ASSERT_TRUE(Drop(*node, InSingle));
    // The window becomes the receiver again before the direct call below. That call is made by
    // hand so that the exception reaches EXPECT_THROW; sent as a code, it would end in the error
    // display instead.
    Surface->SetMsgWinHandle(Window);
    EXPECT_EQ(sink.Count(14, 0), 1);
    EXPECT_EQ(Surface->DroppedNode(), node);
    EXPECT_THROW(Window->DropNodeIntoFrame(Surface->DroppedNode()), EKolvexError);
    EXPECT_EQ(node->ProjectAsked, 1);
    EXPECT_TRUE(Document().IsBadGraph) << "refreshed and marked changed";
    // The failed take-over marks the document as changed but leaves no undo step, so there is
    // nothing to undo for a node that never arrived.
    EXPECT_EQ(StepCount(), 0);
    // Through the code, the error goes to the program's error display.
    QStringList shown;
    {
        // The guard replaces the error display only within this block. The list it fills is
        // declared outside, so it can still be read once the guard is gone.
        TKExceptionHandlerGuard guard([&shown](QObject*, const std::exception& error) {
            shown.append(QString::fromUtf8(error.what()));
        });
        ASSERT_TRUE(Drop(*node, InSingle));
        ProcessEvents();
    }
    EXPECT_EQ(shown.size(), 1);
    // One request from the direct call and one from this drop; both threw after being counted.
    EXPECT_EQ(node->ProjectAsked, 2);
    EXPECT_EQ(StepCount(), 0);
    // The window takes the next drop again.
    node->Fail = false;
    ASSERT_TRUE(Drop(*node, InSingle));
    ProcessEvents();
    EXPECT_EQ(StepCount(), 1);
}

TEST_F(PaintSurfaceDropTest, TheFirstFramesTakeTheNodeAndTheJoinKeepsALayoutUnchanged)
{
    TDropTestNode* node = AddNode(u"B 7"_s, true, true);
    EXPECT_TRUE(Surface->DragDropCheckSetToSingleFrame());
    EXPECT_EQ(Surface->DragDropDest, SFrame);

    Surface->SetObjectToFirstFrame(node);
    EXPECT_EQ(node->ParamsAsked, 1) << "the single-object frame took the node";
    EXPECT_EQ(MFrame->GetMFrameObjectCount(), 1);
    // A single false: the object was handed over once, replacing the content and not appending.
    EXPECT_EQ(node->Handed, QList<bool>{false});
    EXPECT_FALSE(Document().IsBadGraph) << "the changed flag is kept";
    Surface->SetObjectToFirstFrame(nullptr);
    EXPECT_EQ(MFrame->GetMFrameObjectCount(), 0) << "no node empties the frames";
    EXPECT_EQ(node->ParamsAsked, 1);

    // The window's node joined to the first single-object frame; a layout stays unchanged.
    Window->TreeViewChange(node);
    Document().SetIsLayout(true);
    // Unlike a drop, this leaves IsBadGraph false because the document is a layout, yet it still
    // records an undo step under the frame's name.
    Window->JoinSelectedNode();
    EXPECT_EQ(node->ProjectAsked, 1);
    EXPECT_FALSE(Document().IsBadGraph);
    EXPECT_EQ(LastStepName(), u"Log frame "_s + MessageText(1520));

    // A document without a single-object frame has no target.
    Surface->ResetGraph();
    EXPECT_FALSE(Surface->DragDropCheckSetToSingleFrame());
    EXPECT_EQ(Surface->DragDropDest, nullptr);
}

TEST_F(PaintSurfaceDropTest, LayoutListPagesShowTheNodesObjectInTheirFirstFrame)
{
    // A list of two layouts, each with a multi-object frame.
    const QString file = Folder.filePath(u"Frames.KLL"_s);
    {
        // The list lives only in this block: it is saved and released before the window loads the
        // file. The layouts get the ids 1 and 2, by which the page is switched further down.
        TKOwned<TKClass_LayoutList> list = TK_Kolvex::CreateRoot<TKClass_LayoutList>();
        for (quint16 id : {1, 2}) {
            TKOwned<TKClass_Graphic> layout = TK_Kolvex::CreateRoot<TKClass_Graphic>();
            layout->SetDescription(u"Layout %1"_s.arg(id));
            layout->SetLListID(id);
            auto* frame = ObjectAs<TKClass_MObjectFrame>(
                layout->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_MObjectFrame>()));
            frame->SetElementRectangle(QRect(100, 100, 800, 1500));
            // Inserting at LayoutCount() appends, so layout 1 comes before layout 2. The list
            // takes the layout over, and so the frame is set up before the move.
            list->AtInsertLayout(list->LayoutCount(), std::move(layout));
        }
        list->SaveToFileExt(file);
    }
    Window->LoadFile(file, false, false, false);
    // The loaded list has its own page; Surface and MFrame still mean the fixture's page, which
    // serves as the untouched counterpart.
    TKGPaintForm* page = Window->ActiveSurface();
    ASSERT_TRUE(page->IsLayoutListPage());
    const auto frameOf = [](TKClass_Graphic* Layout) {
        return ObjectAs<TKClass_MObjectFrame>(Layout->GetGraphicObjects()->Element(0));
    };
    TKClass_Graphic* first = page->GGraphic();
    ASSERT_NE(frameOf(first), nullptr);

    // The node chosen in the object manager goes into the layout-list page's frame only.
    TDropTestNode* node = AddNode(u"B 7"_s, true, true);
    Window->TreeViewChange(node);
    Window->ApplyNodeToPages();
    EXPECT_EQ(frameOf(first)->GetMFrameObjectCount(), 1);
    EXPECT_EQ(MFrame->GetMFrameObjectCount(), 0) << "the other page keeps its document";
    EXPECT_FALSE(first->IsBadGraph);

    // Another layout: the one shown gives up its object; a new layout takes the node's.
    page->ChangeLayout(2, Window);
    EXPECT_EQ(frameOf(first)->GetMFrameObjectCount(), 0);
    page->SetNewLayout(1, node);
    EXPECT_EQ(page->GGraphic(), first);
    EXPECT_EQ(frameOf(first)->GetMFrameObjectCount(), 1);
    EXPECT_FALSE(page->Graphic_BadGraph());
}

TEST_F(PaintSurfaceDropTest, ThePopupMenuShowsTheItemsOfTheRightClickedElement)
{
    // Menu commands end as codes in the recorder, so the window neither converts nor refreshes
    // anything and the elements stay as they were set up.
    TRecordingGraphicSink sink;
    Surface->SetMsgWinHandle(&sink);
    // Lists the object names of the visible actions in menu order, so the comparisons check the
    // order as well as the choice.
    const auto shown = [this] {
        QStringList names;
        for (QAction* action : Surface->PopupMenu()->actions())
            if (action->isVisible())
                names.append(action->objectName());
        return names;
    };
    // The element selected (as a click did) and right-clicked.
    const auto rightClick = [this](TKClass_GraphicElementar* Element, const QPoint& Page) {
        // An open menu is closed first, so each right-click starts without the previous menu on
        // screen.
        Surface->PopupMenu()->close();
        Surface->SetSelectionToThisElement(Element);
        QTest::mousePress(Surface->viewport(), Qt::RightButton, {}, Pixel(Page.x(), Page.y()));
    };
    // Elements of other kinds: a picture of a document (3) and a borehole log (1).
    TKClass_PaintProbe* picture = AddProbe(Document(), QRect(100, 2000, 400, 300));
    // The ident decides what the menu offers, so plain probes can stand for other element kinds
    // without real pictures or logs.
    picture->Basic()->SetIdent(KLOT_EVarPict);
    TKClass_PaintProbe* log = AddProbe(Document(), QRect(600, 2000, 400, 300));
    log->Basic()->SetIdent(KLOT_EDinCol);
    TKClass_PaintProbe* rectangle = AddProbe(Document(), QRect(1100, 2000, 400, 300));
    rectangle->Basic()->SetIdent(KLOT_ERectangle);
    rectangle->Basic()->SetElementName(u"system print frame"_s);
    Document().CalcAllDraw();

    rightClick(SFrame, InSingle);
    EXPECT_EQ(Surface->RightInfo.RightElement, SFrame);
    EXPECT_EQ(shown(), (QStringList{u"PopCmdRefresh"_s, u"PopCmdToSFrame"_s}));
    EXPECT_TRUE(Surface->PopupMenu()->isVisible());
    EXPECT_EQ(Surface->HighlightElement(), SFrame) << "highlighted while the menu shows";
    EXPECT_EQ(Surface->HighlightLoopStop, 1);
    rightClick(MFrame, InMulti);
    EXPECT_EQ(shown(), (QStringList{u"PopCmdRefresh"_s, u"PopCmdToSFrame"_s}));
    Surface->PopupMenu()->findChild<QAction*>(u"PopCmdToSFrame"_s)->trigger();
    EXPECT_EQ(sink.Count(24, 0), 1) << "the window converts the frame";

    // A "system print frame" shows no "Copy frame": the item has no action.
    rightClick(rectangle, QPoint(1300, 2150));
    EXPECT_EQ(Surface->RightInfo.RightElement, rectangle);
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_FALSE(Surface->PopupMenu()->isVisible());
    EXPECT_EQ(Surface->HighlightElement(), nullptr);

    // The picture of a document with its parameter, the log's data input on a layout-list page.
    Surface->PopupMenu()->close();
    // From here the right-click result is filled in by hand, which reaches cases without a mouse
    // event. A fresh TKL_RightInfo counts as having no parameter, whereas 0 is a valid one, so the
    // same picture gives first 0 and then 1.
    Surface->RightInfo = TKL_RightInfo();
    Surface->RightInfo.RightElement = picture;
    EXPECT_EQ(Surface->PreparePopupMenu(), 0) << "no parameter";
    Surface->RightInfo.RightIParam = 0;
    EXPECT_EQ(Surface->PreparePopupMenu(), 1);
    EXPECT_EQ(shown(), QStringList{u"PopCmdExplorer"_s});
    Surface->PopupMenu()->findChild<QAction*>(u"PopCmdExplorer"_s)->trigger();
    EXPECT_EQ(sink.Count(17, 0), 1);
    Surface->RightInfo.RightElement = log;
    EXPECT_EQ(Surface->PreparePopupMenu(), 0) << "not on a layout-list page";
    // Only the pointer matters for the page's test; nothing is read from it.
    Surface->GRFLayLst = Root.get();
    // Setting GRFLayLst alone changes no item. Visibility is worked out in PreparePopupMenu, and
    // the previous call hid everything.
    EXPECT_EQ(shown(), QStringList{}) << "before preparing";
    EXPECT_EQ(Surface->PreparePopupMenu(), 1);
    EXPECT_EQ(shown(), QStringList{u"PopCmdInput"_s});
    Surface->PopupMenu()->findChild<QAction*>(u"PopCmdInput"_s)->trigger();
    // The second argument carries the element's ident here; the other commands checked in this
    // test send 0.
    EXPECT_EQ(sink.Count(8, KLOT_EDinCol), 1);
    Document().SetIsQuickLayout(true);
    EXPECT_EQ(Surface->PreparePopupMenu(), 0) << "a quick layout has no data input";
    Surface->RightInfo.RightElement = SFrame;
    EXPECT_EQ(shown(), QStringList{}) << "before preparing";
    Surface->PreparePopupMenu();
    EXPECT_EQ(shown(), QStringList{u"PopCmdToSFrame"_s}) << "a quick layout's frame is not refreshed";
    Document().SetIsQuickLayout(false);
    Surface->GRFLayLst = nullptr;

    // The section tool with more than one picked layer ends the layer choice.
    Surface->SetObjectType(KLOT_SectionTool);
    TKO_SectionTool* tool = Document().SectionTool();
    for (qint32 left : {100, 900}) {
        auto* item = new TKO_SectionToolItem();
        item->RightInfo.RightRect = TKRect{left, 100, left + 100, 300};
        tool->SectionToolItems().Insert(item);
        // Blank right-click data, so the picked layers decide and not an element. After the first
        // pass one item is there and the entry is missing; after the second, two items make it
        // appear.
        Surface->RightInfo = TKL_RightInfo();
        Surface->PreparePopupMenu();
        EXPECT_EQ(shown().contains(u"PopCmdLayerSelEnd"_s), tool->SectionToolItems().Count() > 1);
    }
    Surface->PopupMenu()->findChild<QAction*>(u"PopCmdLayerSelEnd"_s)->trigger();
    EXPECT_EQ(sink.Count(23, 0), 1);
    // Leaves the tool and puts the window back as receiver, since the recorder is a local object
    // and ends with this test.
    Surface->SetObjectType(KLOT_Null);
    Surface->PopupMenu()->close();
    Surface->SetMsgWinHandle(Window);
}

TEST_F(PaintSurfaceDropTest, RefreshingAFrameRaisesItsErrorsAfterTheDisplayIsUpToDate)
{
    // Has to come before AddClassToCollection, which creates the probe from its registered class.
    RegisterModelClass<TRefreshProbe>(RefreshProbeClassID);
    auto* frame = ObjectAs<TRefreshProbe>(
        Document().GetGraphicObjects()->AddClassToCollection(ClassOf<TRefreshProbe>()));
    ASSERT_NE(frame, nullptr);
    // Gives the probe the ident of a single-object frame, so the menu offers it the refresh
    // command.
    frame->Basic()->SetIdent(KLOT_SObjectFrame);
    frame->SetElementRectangle(QRect(100, 2000, 800, 600));
    Document().CalcAllDraw();
    Surface->RightInfo = TKL_RightInfo();
    Surface->RightInfo.RightElement = frame;
    Surface->PreparePopupMenu();
    QAction* refresh = Surface->PopupMenu()->findChild<QAction*>(u"PopCmdRefresh"_s);
    ASSERT_TRUE(refresh->isVisible());
    Document().ExceptionStack = QStringList{u"an old problem"_s};
    refresh->trigger();
    EXPECT_EQ(frame->Refreshed, QList<bool>{true});
    EXPECT_TRUE(Document().ExceptionStack.isEmpty()) << "old problems are not raised again";

    frame->Fail = true;
    Surface->FullScreenRedraw();
    Surface->RenderPage();
    try {
        // Called directly so that the exception can be caught here; a triggered action would pass
        // it to the error display. ADD_FAILURE is reached only when nothing was thrown.
        Surface->PopCmdRefresh();
        ADD_FAILURE() << "the failure is raised";
    } catch (const EKolvexError& error) {
        // The error may carry a list or only one message; both are turned into a list, so one
        // comparison serves either form.
        const QStringList lines = error.Errors().isEmpty() ? QStringList{error.Message()} : error.Errors();
        EXPECT_EQ(lines, QStringList{u"The frame query failed."_s});
    }
    EXPECT_EQ(frame->Refreshed.size(), 2);
    EXPECT_TRUE(Document().ExceptionStack.contains(u"The frame query failed."_s));
    // From the menu the error goes to the program's error display.
    QStringList shown;
    {
        TKExceptionHandlerGuard guard([&shown](QObject*, const std::exception& error) {
            shown.append(QString::fromUtf8(error.what()));
        });
        refresh->trigger();
    }
    // One successful and two failing refreshes, each recorded before it could throw.
    EXPECT_EQ(frame->Refreshed.size(), 3);
    EXPECT_EQ(shown.size(), 1);
    EXPECT_TRUE(Document().ExceptionStack.contains(u"The frame query failed."_s));
}

TEST_F(PaintSurfaceDropTest, TheObjectManagersNodeKindsGoToTheirFrames)
{
    // Asks DragOverNode directly, without mime data or a selection, so the nodes need no place in
    // the tree. The pair says whether the single-object and the multi-object frame would take the
    // node.
    const auto kinds = [this](TKOM_Elementar& Node) {
        return std::pair{Surface->DragOverNode(&Node, Pixel(InSingle.x(), InSingle.y())) == SFrame,
                         Surface->DragOverNode(&Node, Pixel(InMulti.x(), InMulti.y())) == MFrame};
    };
    const std::pair both{true, true};
    const std::pair multiOnly{false, true};
    // The temporary owner lives until the end of the whole expression, so the node exists during
    // the call, and the result holds only two bools.
    EXPECT_EQ(kinds(*TK_Kolvex::CreateRoot<TKOMDB_Object>()), both) << "object";
    EXPECT_EQ(kinds(*TK_Kolvex::CreateRoot<TKOMDB_MesPoint>()), both) << "measuring point";
    EXPECT_EQ(kinds(*TK_Kolvex::CreateRoot<TKOMDB_ObjectQuery>()), multiOnly) << "object query";
    EXPECT_EQ(kinds(*TK_Kolvex::CreateRoot<TKOMDB_MesQuery>()), multiOnly) << "measurement query";
    EXPECT_EQ(kinds(*TK_Kolvex::CreateRoot<TKOMDB_Database>()), both) << "database";
    EXPECT_EQ(kinds(*TK_Kolvex::CreateRoot<TKOMDB_Project>()), both) << "project";
    // Being welcome in both frames does not open other destinations: the project node refuses this
    // one.
    EXPECT_FALSE(TK_Kolvex::CreateRoot<TKOMDB_Project>()->CanDragDrop(tkomdd_QVLayout));
}

} // namespace
} // namespace Grform_Edit_test
