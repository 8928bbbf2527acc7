// The frames of object frames: the single-object frame's object choice, the multi-object frame's
// list with nodes of the object manager dropped onto it, its elevation alignment and the link of
// an element to a list object, driven headless in a small graphic document.
#include "graphics/logs/frames/GraphicsLogsFrames.h"
#include "graphics/logs/frames/TKFRM_LogDataSource.h"
#include "graphics/logs/frames/TKFRM_LogLayerQueryGeothermic.h"
#include "graphics/logs/frames/TKFRM_LogLayerQueryOperation.h"
#include "graphics/logs/frames/TKFRM_LogLayerSingleQuery.h"
#include "graphics/logs/frames/TKFRM_MObjectFrameElevation.h"
#include "graphics/logs/frames/TKFRM_MObjectFrameLink.h"
#include "graphics/logs/frames/TKFRM_MObjectFrameParams.h"
#include "graphics/logs/frames/TKFRM_SObjectFrame.h"
#include "graphics/logs/frames/TKFRM_SymbolLogDataSource.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "db/project/TK_KQResult.h"
#include "db/project/TK_ProjectParams.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_LayoutList.h"
#include "graphics/document/TK_MObjectFrame.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/logs/TK_Log.h"
#include "graphics/logs/TK_LogLayerSigns.h"
#include "manager/nodes/TKOMNodeDrag.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "tests/graphics/logs/frames/LogFrames_fixture.h"
#include "tests/graphics/window/frames/FrameRegistration_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameRegistration.h"
#include "ui/frames/TKFRM_Collection.h"
#include "ui/frames/TKE_TreeViewHandlers.h"

#include <QtCore/QMimeData>
#include <QtGui/QDropEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace ObjectFrameFrames_test {
namespace {

// An object-manager node that may go to multi-object frames and hands them one object.
class TListDropNode : public TKOM_Elementar {
    TK_DECLARE_CLASS(TListDropNode, TKOM_Elementar)
public:
    // Serves both as the node's caption in the tree and as the name of the object handed over, so
    // a test can look for the same string in the frame's list.
    QString Caption = u"node"_s;
    qint32 LocationID = 1;
    // Set to false by a test to make CanDragDrop refuse the one destination the node otherwise
    // accepts.
    bool ToMulti = true;
    QList<bool> Handed;   // the append flag of each hand-over

    TKOMNodeKind GetKOMNodeKind() const override { return komnk_Object; }
    QString UserClassName() const override { return Caption; }
    bool CanDragDrop(TKOMDragDropDest Dest) override { return Dest == tkomdd_MultiFrame && ToMulti; }
    TKGraphicDataNodeKind GraphicDataNodeKind() const override { return kgdnk_Object; }
    // No project stands behind the node, here or in GraphicDataNodeProjectParams; the object it
    // hands over carries its project as an ID alone.
    TKClass_DatabaseProject* GraphicDataNodeProject() const override { return nullptr; }
    qint32 GraphicDataNodeLocationID() const override { return LocationID; }
    TKClass_ProjectParams* GraphicDataNodeProjectParams() const override { return nullptr; }
    // Notes the append flag and adds one object, but leaves what is already in the result alone
    // even when AppendData is false. Emptying the list for a replacing drop is therefore up to the
    // frame: a list holding "Old" can end as just "B 1" only if the frame cleared it.
    bool GraphicDataNodeAddObjectsToQueryResult(TKClass_KQResult* Result, bool AppendData) override
    {
        Handed.append(AppendData);
        Result->GetObjects()->AddLocationObject(u"P00001"_s, LocationID, Caption);
        return true;
    }

protected:
    TListDropNode() = default;
};

// A multi-object frame whose element disables list work.
class TListWorkDisabledFrame : public TKClass_MObjectFrame {
    TK_DECLARE_CLASS(TListWorkDisabledFrame, TKClass_MObjectFrame)
public:
    // This one answer separates the class from a normal multi-object frame. The frame under test
    // reads it to lock its list buttons and to let a drop replace the list even with Ctrl.
    bool DisableMFrameObjektListWork() override { return true; }

protected:
    TListWorkDisabledFrame() = default;
};
constexpr quint16 ListWorkDisabledFrameClassID = 64311;

// An element with the link to a list object (3).
class TLinkTestElement : public TKClass_TestElement {
    TK_DECLARE_CLASS(TLinkTestElement, TKClass_TestElement)
public:
    static constexpr quint8 ObjLink = 3;
    // Gives the frame under test the link stored in slot 3, which InitProperties creates.
    TKClass_GraphicObjectLink* GraphicObjectLink() const override
    {
        return GetObjectAs<TKClass_GraphicObjectLink>(ObjLink);
    }

protected:
    TLinkTestElement() = default;
    void InitProperties() override
    {
        // The base class sets up its own properties before the link is added in slot 3;
        // GraphicObjectLink looks in that same slot, so the two uses of ObjLink have to stay
        // together.
        TKClass_TestElement::InitProperties();
        InitKolvexClass(ClassOf<TKClass_GraphicObjectLink>(), ObjLink, 3);
    }
};
constexpr quint16 LinkTestElementClassID = 64312;

// Builds a small document with one single-object and one multi-object frame at its top level, and
// beside it an object-manager tree with a root node. Tests change the model or drop nodes, then
// compare the model, the controls and the posted codes.
class ObjectFrameFramesTest : public LogFramesFixture {
protected:
    void SetUp() override
    {
        LogFramesFixture::SetUp();
        // SetUp runs again for each test, so each class is registered only if it is not found yet.
        if (!FindFrameKeyClass(u"TListWorkDisabledFrame"_s))
            RegisterModelClass<TListWorkDisabledFrame>(ListWorkDisabledFrameClassID);
        if (!FindFrameKeyClass(u"TLinkTestElement"_s))
            RegisterModelClass<TLinkTestElement>(LinkTestElementClassID);
        // One class is looked up on behalf of the whole set that RegisterProjectDatabaseClasses
        // enters.
        if (!FindFrameKeyClass(u"TKClass_ProjectParams"_s))
            RegisterProjectDatabaseClasses();
        Graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        // Both frames belong to the document, so these pointers are valid until TearDown resets
        // Graphic.
        SFrame = AddTo<TKClass_SObjectFrame>(*Graphic);
        MFrame = AddTo<TKClass_MObjectFrame>(*Graphic);
        // The handler gets its tree view and the root node gets the handler before the root is
        // added, because adding it has to create an item in that view.
        NodeTreeHandler.SetTreeView(&NodeTree);
        NodeRoot = TK_Kolvex::CreateRoot<TListDropNode>();
        NodeRoot->Caption = u"Databases"_s;
        NodeRoot->SetTreeViewUI_Handler(&NodeTreeHandler);
        NodeRoot->TreeViewUI_AddRootClassNode();
    }
    void TearDown() override
    {
        // Frame and handler let go of the model before anything is destroyed, and pending events
        // run while the objects still exist. Then the nodes, the document and the layout list go,
        // and the base fixture comes last. LayoutList is null in tests that made none, and
        // resetting it then does nothing.
        delete Frame;
        Frame = nullptr;
        Handler->SetPropertyObject(nullptr);
        ProcessEvents();
        NodeRoot.reset();
        Graphic.reset();
        LayoutList.reset();
        LogFramesFixture::TearDown();
    }
    // The document's collection creates the object and owns it; the caller gets a borrowed pointer
    // of the wanted type.
    template <class T>
    static T* AddTo(TKClass_Graphic& Document)
    {
        return ObjectAs<T>(Document.GetGraphicObjects()->AddClassToCollection(ClassOf<T>()));
    }
    // A node below the root, selected in the object manager's tree.
    TListDropNode* AddNode(const QString& Caption, qint32 LocationID)
    {
        TKOwned<TListDropNode> node = TK_Kolvex::CreateChild<TListDropNode>(NodeRoot.get());
        node->Caption = Caption;
        node->LocationID = LocationID;
        // Ownership moves into the tree of nodes here and the local owner is empty afterwards, so
        // the pointer returned by the insert is used from now on.
        auto* added = static_cast<TListDropNode*>(NodeRoot->InsertChildNode(std::move(node)));
        // The frame refuses a node that is not the current one of its tree, so a new node is made
        // current at once. This also means that adding a second node makes the first undroppable
        // until it is selected again.
        NodeTree.setCurrentItem(TKolvexTreeNode::FromHandle(added->TreeNodeUI()));
        return added;
    }
    // The node dragged from the tree onto the list view and dropped there with the keys.
    static bool Drop(TKFRM_MObjectFrameParams* frame, TKOM_Elementar& Node, Qt::KeyboardModifiers Keys = {})
    {
        // The events merely point to the mime data, so it is owned here and outlives both of them.
        std::unique_ptr<QMimeData> data(KOMNodeMimeData(Node));
        const QPoint at(20, 20);
        QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Keys);
        // Events go to the viewport because that is the widget on which Qt delivers drag and drop
        // for a scrolling view.
        QApplication::sendEvent(frame->ObjectsView->viewport(), &enter);
        // A refused enter ends the attempt as it would in a real drag, where no drop follows. A
        // false result can thus come from the enter or from the drop.
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Keys);
        QApplication::sendEvent(frame->ObjectsView->viewport(), &drop);
        return drop.isAccepted();
    }
    // Reads the names from the model, while Shown reads the captions from the list view. Comparing
    // both shows that the list changed and that the frame displays the change.
    static QStringList Names(const TKClass_KQResult* Result)
    {
        QStringList names;
        for (qsizetype i = 0; i < Result->GetObjects()->Count(); ++i)
            names << ObjectAs<TKClass_KQResultObject>(Result->GetObjects()->CollectionItemClass(i))->VisName();
        return names;
    }
    static QStringList Shown(const TKolvexListView* View)
    {
        QStringList names;
        for (int i = 0; i < View->Count(); ++i)
            names << View->Item(i)->Caption();
        return names;
    }

    // The frames and nodes the tests use are owned through these roots. LayoutList stays null
    // except in tests about layouts.
    TKOwned<TKClass_Graphic> Graphic;
    TKOwned<TKClass_LayoutList> LayoutList;
    TKClass_SObjectFrame* SFrame = nullptr;
    TKClass_MObjectFrame* MFrame = nullptr;
    // Declared before NodeRoot together with its handler, so that, members being destroyed in
    // reverse order, the nodes would go before the view that shows them.
    TKolvexTreeView NodeTree;
    TKE_ComCtrlTreeViewHandler NodeTreeHandler;
    TKOwned<TListDropNode> NodeRoot;
};

// ---------------------------------------------------------------------------------------------
// Registration

TEST_F(ObjectFrameFramesTest, TheStartRegistersTheObjectFrameAndDataSourceFramesForTheirModelClasses)
{
    // The same three steps as any start of these frames: set up the registry, add the frames,
    // register them. The count has to be above zero before the pairs are compared.
    InitFrameClassRegistry();
    StartGraphicsLogsFrames();
    ASSERT_GT(RegisterFrameClasses(), 0);
    FrameRegistrationFixture::ExpectFramesRegistered(
        {
            {"TKClass_SObjectFrameParams", FrameClassOf<TKFRM_SObjectFrame>()},
            {"TKClass_MObjectFrameParams", FrameClassOf<TKFRM_MObjectFrameParams>()},
            {"TKClass_MObjectFrameElevation", FrameClassOf<TKFRM_MObjectFrameElevation>()},
            {"TKClass_GraphicObjectLink", FrameClassOf<TKFRM_MObjectFrameLink>()},
            {"TKClass_LogDataSource", FrameClassOf<TKFRM_LogDataSource>()},
            {"TKClass_SymbolLogDataSource", FrameClassOf<TKFRM_SymbolLogDataSource>()},
            {"TKClass_LogLayerSingleQuery", FrameClassOf<TKFRM_LogLayerSingleQuery>()},
            {"TKClass_LogLayerQueryOperation", FrameClassOf<TKFRM_LogLayerQueryOperation>()},
            {"TKClass_LogLayerQueryGeothermic", FrameClassOf<TKFRM_LogLayerQueryGeothermic>()},
        },
        {});
}

// ---------------------------------------------------------------------------------------------
// Single-object frame

// Reached from the frame's node in the property tree: the panels and labels follow the
// connection; without the object manager the object list cannot be filled, so a linked frame
// shows the drag hint.
TEST_F(ObjectFrameFramesTest, SingleObjectFrameShowsTheConnectionAndTheHintWhenNoListCanBeFilled)
{
    TKClass_SObjectFrameParams* params = SFrame->FrameParams();
    // The project data is the same for each row, so a "-" as database name comes from the empty
    // connection and not from missing data.
    params->ProjectParams()->SetPrjID(u"P00001"_s);
    params->ProjectParams()->SetPrjName(u"Harbour"_s);
    params->ProjectParams()->SetPrjDatabaseName(u"SiteDB"_s);
    const struct {
        const char* Name;
        TKL_SFrameConType Connection;
        const char* Database;
        bool ChoiceEnabled;
        bool LinkChecked;
    } rows[] = {
        {"empty", KLSCon_Empty, "-", true, true},
        {"linked", KLSCon_Link, "SiteDB", true, true},
        {"embedded without object", KLSCon_Data, "SiteDB", true, false},
        {"whole project", KLSCon_Project, "SiteDB", false, true},
        {"whole database", KLSCon_Database, "SiteDB", false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        params->SetConnectionType(row.Connection);
        // Each row selects the same object again. Releasing it first makes the handler take it up
        // anew, with the connection type just set.
        Handler->SetPropertyObject(nullptr);
        auto* frame = dynamic_cast<TKFRM_SObjectFrame*>(SelectNode(params, SFrame));
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(TakeCodes().isEmpty());
        EXPECT_EQ(frame->LBDBName->Caption(), QString::fromLatin1(row.Database));
        // Link or data and the list can be chosen as long as the frame stands for a single object;
        // a whole project or database locks both.
        EXPECT_EQ(frame->RBLink->isEnabled(), row.ChoiceEnabled);
        EXPECT_EQ(frame->LocList->isEnabled(), row.ChoiceEnabled);
        // Of the five connections just the embedded one leaves the link button unchecked; an empty
        // frame starts out on the link choice.
        EXPECT_EQ(frame->RBLink->isChecked(), row.LinkChecked);
        if (row.Connection == KLSCon_Project || row.Connection == KLSCon_Database) {
            EXPECT_EQ(frame->LBLocName->Caption(), QString()) << "a whole project names no object";
        } else {
            EXPECT_TRUE(frame->PNSelect->isHidden()) << "no object manager: no list";
            EXPECT_EQ(frame->PNHintLB->Caption(), MessageText(3149));
        }
    }
}

TEST_F(ObjectFrameFramesTest, SingleObjectFrameInALayoutListAlwaysShowsTheLayoutListHint)
{
    LayoutList = TK_Kolvex::CreateRoot<TKClass_LayoutList>();
    // The frame sits in a layout that is itself an item of the layout list, and the hint depends
    // on this chain of parents. The list is kept in the fixture so that it outlives the frame
    // opened on it.
    auto* layout = ObjectAs<TKClass_Graphic>(LayoutList->Layouts()->AddClassToCollection(ClassOf<TKClass_Graphic>()));
    ASSERT_NE(layout, nullptr);
    TKClass_SObjectFrameParams* params = AddTo<TKClass_SObjectFrame>(*layout)->FrameParams();
    const QString hint = MessageText(3163) + u"\n\n"_s + MessageText(2388);
    // The same hint must come for an empty, an embedded and a linked frame, so being in a layout
    // list takes precedence over the connection type.
    for (const TKL_SFrameConType connection : {KLSCon_Empty, KLSCon_Data, KLSCon_Link}) {
        SCOPED_TRACE(int(connection));
        params->SetConnectionType(connection);
        auto* frame = Open<TKFRM_SObjectFrame>(params);
        EXPECT_EQ(frame->PNHintLB->Caption(), hint);
        EXPECT_TRUE(frame->AnimDrag->isHidden());
        EXPECT_TRUE(frame->PNSelect->isHidden());
        // In a panel narrower than the frame was designed for, the whole hint still shows: it
        // wraps at the panel's width and its panel is as high as its lines.
        for (const int width : {300, 200}) {
            SCOPED_TRACE(width);
            // The events are processed before measuring, so that the layout has adapted to the new
            // width.
            frame->resize(width, frame->height());
            ProcessEvents();
            const QRect hint = frame->PNHintLB->geometry();
            // The height the text needs is asked for at the label's real width, since a narrower
            // label wraps into more lines. The label's position is relative to its panel, so the
            // panel's x is added before comparing with the frame's width.
            const QSize needed = frame->PNHintLB->CaptionLabel()->TextExtent(hint.width());
            EXPECT_LE(frame->PNHint->x() + hint.right(), width) << "inside the panel's width";
            EXPECT_GE(hint.height(), needed.height()) << "as high as the hint's lines";
            EXPECT_LE(hint.bottom(), frame->PNHint->height());
        }
    }
}

// The list of the manager's query: choosing a hit binds the frame to it in the project of the
// result's project list (275); a hit whose project the list does not hold is refused and the
// frame keeps its object and project.
TEST_F(ObjectFrameFramesTest, ChoosingAnObjectTakesItsProjectAndRefusesOneOfAnUnlistedProject)
{
    TKClass_SObjectFrameParams* params = SFrame->FrameParams();
    params->SetConnectionType(KLSCon_Link);
    params->ProjectParams()->SetPrjID(u"P00001"_s);
    // Differs on purpose from the name in the result's project list, although the ID is the same.
    // The change to "Harbour" later shows that the project was taken from that list and not left
    // as it was.
    params->ProjectParams()->SetPrjName(u"Old name"_s);
    params->SetLocationID(2);
    TKOwned<TKClass_KQResult> result = TK_Kolvex::CreateRoot<TKClass_KQResult>();
    TKOwned<TKClass_ProjectParams> listed = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
    listed->SetPrjID(u"P00001"_s);
    listed->SetPrjName(u"Harbour"_s);
    listed->SetPrjDatabaseName(u"SiteDB"_s);
    // Only P00001 is entered in the project list, so the third hit, which names P00009, is the one
    // without a listed project.
    result->CheckAddProject(*listed);
    result->GetObjects()->AddLocationObject(u"P00001"_s, 1, u"B 1"_s);
    result->GetObjects()->AddLocationObject(u"P00001"_s, 2, u"B 2"_s);
    result->GetObjects()->AddLocationObject(u"P00009"_s, 7, u"Elsewhere"_s);

    auto* frame = Open<TKFRM_SObjectFrame>(params);
    // Hands the result to the frame directly, which takes the place of a query by the object
    // manager.
    ASSERT_TRUE(frame->ShowQueryHits(result.get()));
    EXPECT_FALSE(frame->PNSelect->isHidden());
    // Row 1 is the hit with location 2 of P00001, the object set on the frame above; rows count
    // from 0.
    EXPECT_EQ(frame->LocList->currentRow(), 1) << "the frame's object is selected";
    EXPECT_TRUE(TakeCodes().isEmpty());

    // Comparing the whole class stream catches a change in any stored value, such as the project
    // being replaced while the object stays.
    const QByteArray before = Stream(*params);
    QListWidgetItem* foreign = frame->LocList->item(2);
    // A real click at the centre of the row, in viewport coordinates, takes the path a user's
    // choice takes instead of setting the row in code.
    QTest::mouseClick(frame->LocList->viewport(), Qt::LeftButton, {},
                      frame->LocList->visualItemRect(foreign).center());
    EXPECT_EQ(Stream(*params), before) << "an object of an unlisted project is refused";
    EXPECT_TRUE(TakeCodes().isEmpty());
    // The selection has gone back from the refused row 2 to the frame's own object.
    EXPECT_EQ(frame->LocList->currentRow(), 1);

    // Moves the connection from link to data before the next choice, so that the check after it
    // can tell whether choosing an object keeps the checked button or falls back to a link.
    Click(frame->RBData);
    EXPECT_EQ(params->ConnectionType(), KLSCon_Data);
    EXPECT_EQ(TakeCodes(), (QList<qintptr>{201}));

    QListWidgetItem* first = frame->LocList->item(0);
    QTest::mouseClick(frame->LocList->viewport(), Qt::LeftButton, {}, frame->LocList->visualItemRect(first).center());
    EXPECT_EQ(params->LocationID(), 1);
    EXPECT_EQ(params->ProjectParams()->PrjName(), u"Harbour"_s);
    EXPECT_EQ(params->ProjectParams()->PrjDatabaseName(), u"SiteDB"_s);
    EXPECT_EQ(params->ConnectionType(), KLSCon_Data) << "the checked choice gives the connection";
    EXPECT_EQ(frame->LBLocName->Caption(), u"B 1"_s);
    EXPECT_EQ(frame->LBPRJName->Caption(), u"Harbour"_s);
    // One choice changes location, project and connection but is reported once.
    EXPECT_EQ(TakeCodes(), (QList<qintptr>{275}));
}

// ---------------------------------------------------------------------------------------------
// Object list of a multi-object frame

TEST_F(ObjectFrameFramesTest, ObjectListButtonsFollowSelectionCountAndListWork)
{
    TKClass_KQResult* hits = MFrame->FrameElements();
    hits->GetObjects()->AddLocationObject(u"P00001"_s, 1, u"B 1"_s);
    auto* frame = dynamic_cast<TKFRM_MObjectFrameParams*>(SelectNode(MFrame->FrameParams(), MFrame));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->LBHint->Caption(), MessageText(3305) + u' ' + MessageText(3647));
    EXPECT_EQ(Shown(frame->ObjectsView), (QStringList{u"B 1"_s}));
    frame->ObjectsView->SelectItem(frame->ObjectsView->Item(0), false);
    // A single object can be deleted and refreshed, but there is nothing to order, so the buttons
    // for moving and for working on the list stay off.
    EXPECT_TRUE(frame->SB_Delete->isEnabled());
    EXPECT_FALSE(frame->SB_Up->isEnabled()) << "one object";
    EXPECT_FALSE(frame->SB_Down->isEnabled());
    EXPECT_FALSE(frame->SB_Work->isEnabled());
    EXPECT_TRUE(frame->SB_Refresh->isEnabled());
    // The selection is also written to the parameters, as the object's own ident rather than its
    // row, so it still names the same object after the list is reordered.
    EXPECT_EQ(MFrame->FrameParams()->CurrentSelectedObjectINVID, hits->GetObjects()->Object(0)->ObjectIdent());
    EXPECT_EQ(TakeCodes(), (QList<qintptr>{278}));
    frame->ObjectsView->SelectItem(frame->ObjectsView->Item(0), false);
    EXPECT_TRUE(TakeCodes().isEmpty()) << "the same object again";

    hits->GetObjects()->AddLocationObject(u"P00001"_s, 2, u"B 2"_s);
    // The second object was added past the frame, so the frame is opened again to show it.
    frame = Open<TKFRM_MObjectFrameParams>(MFrame->FrameParams());
    frame->ObjectsView->SelectItem(frame->ObjectsView->Item(1), false);
    // Discards the code of the selection, leaving just the codes of the button clicks for the
    // checks below.
    TakeCodes();
    EXPECT_TRUE(frame->SB_Up->isEnabled());
    EXPECT_TRUE(frame->SB_Work->isEnabled());
    // Moving row 1 up turns B 1, B 2 into B 2, B 1 in the model itself, not merely in the view.
    Click(frame->SB_Up);
    EXPECT_EQ(Names(hits), (QStringList{u"B 2"_s, u"B 1"_s}));
    EXPECT_EQ(TakeCodes(), (QList<qintptr>{276}));
    Click(frame->SB_Refresh);
    EXPECT_EQ(TakeCodes(), (QList<qintptr>{277}));

    TKOwned<TListWorkDisabledFrame> disabled = TK_Kolvex::CreateRoot<TListWorkDisabledFrame>();
    disabled->FrameElements()->GetObjects()->AddLocationObject(u"P00001"_s, 1, u"B 1"_s);
    // Two objects, because with one the move buttons would be disabled anyway and the test could
    // not tell the reason.
    disabled->FrameElements()->GetObjects()->AddLocationObject(u"P00001"_s, 2, u"B 2"_s);
    frame = Open<TKFRM_MObjectFrameParams>(disabled->FrameParams());
    EXPECT_TRUE(frame->ListWorkDisabled());
    EXPECT_EQ(frame->LBHint->Caption(), MessageText(3305));
    frame->ObjectsView->SelectItem(frame->ObjectsView->Item(0), false);
    for (QWidget* button : {frame->SB_Delete, frame->SB_Up, frame->SB_Down, frame->SB_Work})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    EXPECT_TRUE(frame->SB_Refresh->isEnabled());
    // The frame is bound to the local frame object, which is destroyed when the test body ends,
    // before TearDown runs. Deleting it here and clearing the pointer keeps TearDown from deleting
    // it again.
    delete Frame;
    Frame = nullptr;
}

TEST_F(ObjectFrameFramesTest, DeletingAsksFirstAndRemovesOnlyOnYes)
{
    TKClass_KQResult* hits = MFrame->FrameElements();
    hits->GetObjects()->AddLocationObject(u"P00001"_s, 1, u"B 1"_s);
    hits->GetObjects()->AddLocationObject(u"P00001"_s, 2, u"B 2"_s);
    auto* frame = Open<TKFRM_MObjectFrameParams>(MFrame->FrameParams());
    frame->ObjectsView->SelectItem(frame->ObjectsView->Item(0), false);
    TakeCodes();
    {
        TModalDialogDriver driver;
        // The answer must be set up before the click, because the modal dialog holds the click
        // until it is closed.
        driver.ExpectClick(u"&No"_s);
        Click(frame->SB_Delete);
        // Asserted, not merely expected, because the lines below read the first record.
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(driver.Records()[0].Title, MessageText(1732));
        EXPECT_EQ(driver.Records()[0].Text, MessageText(1717) + u'?');
        EXPECT_EQ(driver.Records()[0].DefaultButton, u"&No"_s);
    }
    EXPECT_EQ(Names(hits).size(), 2);
    EXPECT_TRUE(TakeCodes().isEmpty());
    {
        // A new driver in its own block, so the answer No of the first round has no part in this
        // one.
        TModalDialogDriver driver;
        driver.ExpectClick(u"&Yes"_s);
        Click(frame->SB_Delete);
    }
    EXPECT_EQ(Names(hits), (QStringList{u"B 2"_s}));
    EXPECT_EQ(Shown(frame->ObjectsView), (QStringList{u"B 2"_s}));
    EXPECT_EQ(TakeCodes(), (QList<qintptr>{276}));
}

// "Edit without refresh": the collection dialog on the hits; OK fills the frame again and posts
// 276, Cancel changes nothing.
TEST_F(ObjectFrameFramesTest, EditWithoutRefreshOpensTheCollectionDialogOnTheHits)
{
    TKClass_KQResult* hits = MFrame->FrameElements();
    hits->GetObjects()->AddLocationObject(u"P00001"_s, 1, u"B 1"_s);
    hits->GetObjects()->AddLocationObject(u"P00001"_s, 2, u"B 2"_s);
    auto* frame = Open<TKFRM_MObjectFrameParams>(MFrame->FrameParams());
    // Makes a callback that presses the button with the given object name in the open dialog. The
    // name is captured as a pointer, which is fine for the string literals passed here.
    const auto clickIn = [](const char* Button) {
        return [Button](QWidget* dialog, const TModalDialogRecord&) {
            auto* button = dialog->findChild<QAbstractButton*>(QString::fromLatin1(Button));
            ASSERT_NE(button, nullptr);
            button->click();
        };
    };
    {
        // Cancel comes first and must leave no code behind, so the round with OK starts from the
        // untouched two hits.
        TModalDialogDriver driver;
        driver.Expect(clickIn("BtCancel"));
        Click(frame->SB_Work);
        EXPECT_EQ(driver.Records().size(), 1);
    }
    EXPECT_TRUE(TakeCodes().isEmpty());
    TModalDialogDriver driver;
    // Runs while the collection dialog is open. It deletes the first entry there and then presses
    // OK, so the change has to travel from the dialog's copy back to the hits.
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
        // The dialog's copy loses its first hit before OK.
        auto* editor = dialog->findChild<TKFRM_Collection*>();
        ASSERT_NE(editor, nullptr);
        editor->SeriesView->SelectItem(editor->SeriesView->Item(0), false);
        {
            // Deleting opens a question on top of the dialog, so a second driver answers it. Its
            // block ends before OK is pressed, which hands control back to the outer driver.
            TModalDialogDriver inner;
            inner.ExpectClick(u"&Yes"_s);
            editor->SB_DeleteClick();
        }
        clickIn("BtOK")(dialog, record);
    });
    Click(frame->SB_Work);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_EQ(Names(hits), (QStringList{u"B 2"_s}));
    EXPECT_EQ(Shown(frame->ObjectsView), (QStringList{u"B 2"_s})) << "the frame is filled again";
    // Just the last code is checked; what is posted before it, while the frame is filled again, is
    // left open.
    EXPECT_EQ(TakeCodes().last(), 276);
}

// Nodes of the object manager, looked up again on the drop: without Ctrl they replace the list,
// with Ctrl they are appended, and with list work disabled they always replace it.
TEST_F(ObjectFrameFramesTest, DroppedNodesReplaceTheListOrAreAppendedWithCtrl)
{
    TKClass_KQResult* hits = MFrame->FrameElements();
    hits->GetObjects()->AddLocationObject(u"P00001"_s, 9, u"Old"_s);
    auto* frame = Open<TKFRM_MObjectFrameParams>(MFrame->FrameParams());
    // The frame searches below this root for the dragged node, so it has to be the root under
    // which AddNode inserts.
    frame->DragNodeRoot = NodeRoot.get();

    TListDropNode* first = AddNode(u"B 1"_s, 1);
    // Dropped without Ctrl: "Old" is gone and "B 1" is the one entry left. The second drop, with
    // Ctrl, keeps "B 1" and adds "B 2" after it.
    ASSERT_TRUE(Drop(frame, *first));
    EXPECT_EQ(Names(hits), (QStringList{u"B 1"_s}));
    EXPECT_EQ(Shown(frame->ObjectsView), (QStringList{u"B 1"_s}));
    EXPECT_EQ(TakeCodes(), (QList<qintptr>{276}));

    TListDropNode* second = AddNode(u"B 2"_s, 2);
    ASSERT_TRUE(Drop(frame, *second, Qt::ControlModifier));
    EXPECT_EQ(Names(hits), (QStringList{u"B 1"_s, u"B 2"_s}));
    // The append flag reaches the node itself, so a node can tell the two kinds of drop apart.
    EXPECT_EQ(second->Handed, (QList<bool>{true}));
    EXPECT_EQ(TakeCodes(), (QList<qintptr>{276}));

    // A node that is not the selected one of its tree, or may not go to a list, is refused.
    NodeTree.setCurrentItem(TKolvexTreeNode::FromHandle(first->TreeNodeUI()));
    EXPECT_FALSE(Drop(frame, *second));
    // The node is made current right after this, so the flag is the one remaining ground for
    // refusing it.
    second->ToMulti = false;
    NodeTree.setCurrentItem(TKolvexTreeNode::FromHandle(second->TreeNodeUI()));
    EXPECT_FALSE(Drop(frame, *second));
    EXPECT_EQ(Names(hits).size(), 2);

    TKOwned<TListWorkDisabledFrame> disabled = TK_Kolvex::CreateRoot<TListWorkDisabledFrame>();
    disabled->FrameElements()->GetObjects()->AddLocationObject(u"P00001"_s, 9, u"Old"_s);
    frame = Open<TKFRM_MObjectFrameParams>(disabled->FrameParams());
    frame->DragNodeRoot = NodeRoot.get();
    TListDropNode* third = AddNode(u"B 3"_s, 3);
    // Ctrl would append in a normal frame. Here the node gets false as its flag and "Old"
    // disappears.
    ASSERT_TRUE(Drop(frame, *third, Qt::ControlModifier));
    EXPECT_EQ(Names(disabled->FrameElements()), (QStringList{u"B 3"_s})) << "list work disabled: replaced";
    EXPECT_EQ(third->Handed, (QList<bool>{false}));
    // As in the button test, the frame must go before the local object it is bound to does.
    delete Frame;
    Frame = nullptr;

    // In a layout list nothing is dropped.
    LayoutList = TK_Kolvex::CreateRoot<TKClass_LayoutList>();
    auto* layout = ObjectAs<TKClass_Graphic>(LayoutList->Layouts()->AddClassToCollection(ClassOf<TKClass_Graphic>()));
    auto* listed = AddTo<TKClass_MObjectFrame>(*layout);
    // The frame knows from the parents of its object that it belongs to a layout list, and it
    // shows a hint of its own for that case.
    frame = Open<TKFRM_MObjectFrameParams>(listed->FrameParams());
    frame->DragNodeRoot = NodeRoot.get();
    EXPECT_TRUE(frame->InLayoutList());
    EXPECT_EQ(frame->LBHint->Caption(), MessageText(3309));
    // The node was accepted a moment ago and is made current again, so the refusal comes from the
    // layout list.
    NodeTree.setCurrentItem(TKolvexTreeNode::FromHandle(third->TreeNodeUI()));
    EXPECT_FALSE(Drop(frame, *third));
    EXPECT_EQ(Names(listed->FrameElements()).size(), 0);
}

// ---------------------------------------------------------------------------------------------
// Elevation alignment and the element's link

TEST_F(ObjectFrameFramesTest, ElevationChoicesNeedTheAlignmentAndTheStartElevationComesFromTheNumberDialog)
{
    TKClass_MObjectFrameElevation* elevation = MFrame->FrameElevation();
    elevation->SetAlignElevation(false);
    auto* frame = dynamic_cast<TKFRM_MObjectFrameElevation*>(SelectNode(elevation, MFrame));
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(TakeCodes().isEmpty());
    EXPECT_FALSE(frame->RBAuto->isEnabled());
    EXPECT_FALSE(frame->RBUser->isEnabled());
    EXPECT_FALSE(frame->EDStart->isEnabled());
    {
        // No answer is prepared, and the empty records show that the call returned without opening
        // a dialog.
        TModalDialogDriver driver;
        frame->EditStartElevation();
        EXPECT_TRUE(driver.Records().isEmpty()) << "a disabled edit opens nothing";
    }

    QTest::mouseClick(frame->LBAlign, Qt::LeftButton);
    EXPECT_TRUE(elevation->AlignElevation()) << "the label toggles the check box";
    EXPECT_TRUE(frame->RBUser->isEnabled());
    // Switching the alignment on enables the two choices, but the number can be edited just when
    // the user choice is taken, so two conditions have to hold.
    EXPECT_FALSE(frame->EDStart->isEnabled()) << "automatic start elevation";
    Click(frame->RBUser);
    EXPECT_TRUE(elevation->UserStartElevation());
    EXPECT_TRUE(frame->EDStart->isEnabled());
    EXPECT_EQ(TakeCodes(), (QList<qintptr>{276, 276}));

    TModalDialogDriver driver;
    // The callback types the value and confirms it with Return, which closes the dialog. It has to
    // be in place before the edit gets the focus, because the focus is what opens the dialog.
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        auto* edit = dialog->findChild<TKolvexSpinEdit*>();
        ASSERT_NE(edit, nullptr);
        TypeInto(edit, u"412.5"_s);
        QTest::keyClick(edit, Qt::Key_Return);
    });
    frame->EDStart->setFocus(Qt::MouseFocusReason);
    // Runs the events raised by the focus change, so the dialog has come and gone before the
    // records are read.
    ProcessEvents();
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_DOUBLE_EQ(elevation->StartElevation(), 412.5);
    EXPECT_EQ(TakeCodes(), (QList<qintptr>{276}));
}

TEST_F(ObjectFrameFramesTest, ObjectNumberOfALinkIsEditableOnlyInsideAMultiObjectFrame)
{
    // Two elements of the same class are compared, one in the group of the multi-object frame and
    // one directly in the document. Their place decides whether the number can be edited.
    auto* inside = ObjectAs<TLinkTestElement>(
        MFrame->GroupObjects()->AddClassToCollection(ClassOf<TLinkTestElement>()));
    ASSERT_NE(inside, nullptr);
    TKClass_GraphicObjectLink* link = inside->GraphicObjectLink();
    ASSERT_NE(link, nullptr);
    // The multi-object frame has no objects in this test, yet 3 is shown as it stands: opening the
    // frame does not fit the number to the length of the list.
    link->SetMFrameObjIndex(3);
    auto* frame = Open<TKFRM_MObjectFrameLink>(link);
    EXPECT_TRUE(frame->EDIndex->isEnabled());
    EXPECT_EQ(frame->EDIndex->Text(), u"3"_s);
    EXPECT_TRUE(TakeCodes().isEmpty());
    TypeInto(frame->EDIndex, u"2"_s);
    EXPECT_EQ(link->MFrameObjIndex(), 2);
    EXPECT_EQ(TakeCodes().last(), 203);

    auto* outside = ObjectAs<TLinkTestElement>(
        Graphic->GetGraphicObjects()->AddClassToCollection(ClassOf<TLinkTestElement>()));
    ASSERT_NE(outside, nullptr);
    outside->GraphicObjectLink()->SetMFrameObjIndex(4);
    frame = Open<TKFRM_MObjectFrameLink>(outside->GraphicObjectLink());
    EXPECT_FALSE(frame->GBMultiFrame->isEnabled());
    EXPECT_FALSE(frame->EDIndex->isEnabled());
    // The disabled frame leaves the stored number alone, so the link keeps its 4 for later use
    // inside a multi-object frame.
    EXPECT_EQ(outside->GraphicObjectLink()->MFrameObjIndex(), 4);
    EXPECT_TRUE(TakeCodes().isEmpty());
}

} // namespace
} // namespace ObjectFrameFrames_test

namespace ObjectFrameFrames_test {
namespace {

// The help pictures: every frame fills its sample values without a model and posts nothing.
TEST_F(ObjectFrameFramesTest, HelpPicturesShowTheSampleValuesWithoutAModel)
{
    // Each frame is opened with a null object, so what it shows can come just from
    // SetHelpCtrlClassMode. The checks look at values a model would otherwise supply, such as
    // names, list rows and the chosen buttons.
    auto* single = static_cast<TKFRM_SObjectFrame*>(OpenFrame(FrameClassOf<TKFRM_SObjectFrame>(), nullptr));
    single->SetHelpCtrlClassMode(1);
    EXPECT_EQ(single->LBDBName->Caption(), u"Kolvex-Database"_s);
    EXPECT_EQ(single->LBPRJName->Caption(), MessageText(2084) + u" 1"_s);
    EXPECT_EQ(single->LocList->count(), 4);
    EXPECT_EQ(single->LocList->currentRow(), 0);
    EXPECT_TRUE(single->RBLink->isChecked());

    auto* list = static_cast<TKFRM_MObjectFrameParams*>(OpenFrame(FrameClassOf<TKFRM_MObjectFrameParams>(), nullptr));
    list->SetHelpCtrlClassMode(1);
    EXPECT_EQ(Shown(list->ObjectsView), (QStringList{u"B 01"_s, u"B 02"_s, u"B 03"_s, u"B 04"_s}));
    // The same hint as for a real list that may be edited; the sample does not pose as a layout
    // list or a locked one.
    EXPECT_EQ(list->LBHint->Caption(), MessageText(3305) + u' ' + MessageText(3647));

    auto* elevation =
        static_cast<TKFRM_MObjectFrameElevation*>(OpenFrame(FrameClassOf<TKFRM_MObjectFrameElevation>(), nullptr));
    elevation->SetHelpCtrlClassMode(1);
    EXPECT_TRUE(elevation->RBAuto->isChecked());

    auto* link = static_cast<TKFRM_MObjectFrameLink*>(OpenFrame(FrameClassOf<TKFRM_MObjectFrameLink>(), nullptr));
    link->SetHelpCtrlClassMode(1);
    EXPECT_EQ(link->EDIndex->Text(), u"1"_s);

    auto* source = static_cast<TKFRM_LogDataSource*>(OpenFrame(FrameClassOf<TKFRM_LogDataSource>(), nullptr));
    source->SetHelpCtrlClassMode(1);
    EXPECT_EQ(source->EDTable->Text(), MessageText(1038));
    EXPECT_TRUE(source->RBData->isChecked());
    // Without a model there is no multi-object frame around the log either, so the object number
    // is locked, as it would be for a log outside one.
    EXPECT_FALSE(source->Index.Spin->isEnabled());

    auto* symbols =
        static_cast<TKFRM_SymbolLogDataSource*>(OpenFrame(FrameClassOf<TKFRM_SymbolLogDataSource>(), nullptr));
    symbols->SetHelpCtrlClassMode(1);
    EXPECT_EQ(symbols->CBType->currentText(), MessageText(1826));

    auto* operation =
        static_cast<TKFRM_LogLayerQueryOperation*>(OpenFrame(FrameClassOf<TKFRM_LogLayerQueryOperation>(), nullptr));
    operation->SetHelpCtrlClassMode(1);
    EXPECT_TRUE(operation->RBClass->isChecked());

    auto* geothermic =
        static_cast<TKFRM_LogLayerQueryGeothermic*>(OpenFrame(FrameClassOf<TKFRM_LogLayerQueryGeothermic>(), nullptr));
    geothermic->SetHelpCtrlClassMode(1);
    EXPECT_EQ(geothermic->EDI->Text(), u"40,50,60,70,80,90,100,130"_s);
    EXPECT_TRUE(geothermic->RBLayers->isChecked());
    EXPECT_TRUE(geothermic->RBSpecific->isChecked());
    // One check at the end covers the frames opened above, since codes pile up until they are
    // taken.
    EXPECT_TRUE(TakeCodes().isEmpty());
}

} // namespace
} // namespace ObjectFrameFrames_test

namespace ObjectFrameFrames_test {
namespace {

// A log inside a multi-object frame: the object number is editable and its hint names the
// frame's object at that number.
TEST_F(ObjectFrameFramesTest, LogDataSourceInsideAMultiObjectFrameNamesTheObjectOfItsNumber)
{
    MFrame->FrameElements()->GetObjects()->AddLocationObject(u"P00001"_s, 1, u"B 1"_s);
    MFrame->FrameElements()->GetObjects()->AddLocationObject(u"P00001"_s, 2, u"B 2"_s);
    // The log element is created inside the group of the multi-object frame, because the fixture's
    // own Element has no such parent and its object number could not be tied to a list.
    auto* element = ObjectAs<TKClass_LogFramesTestElement>(
        MFrame->GroupObjects()->AddClassToCollection(ClassOf<TKClass_LogFramesTestElement>()));
    ASSERT_NE(element, nullptr);
    TKClass_LogDataSource* source = element->Log()->LogDataSource();
    // The number counts from 1: 1 names "B 1", the first object added, and 2 names "B 2".
    source->SetMFrameObjIndex(1);
    auto* frame = Open<TKFRM_LogDataSource>(source);
    EXPECT_TRUE(frame->Index.Spin->isEnabled());
    EXPECT_EQ(frame->Index.Spin->toolTip(), MessageText(3134) + u": B 1"_s);
    // Typing changes the model first and the hint has to follow at once, for the edit and for the
    // group around it.
    TypeInto(frame->Index.Spin, u"2"_s);
    EXPECT_EQ(source->MFrameObjIndex(), 2);
    EXPECT_EQ(frame->Index.Spin->toolTip(), MessageText(3134) + u": B 2"_s);
    EXPECT_EQ(frame->Index.Group->toolTip(), frame->Index.Spin->toolTip());
    EXPECT_EQ(TakeCodes().last(), 203);
}

} // namespace
} // namespace ObjectFrameFrames_test
