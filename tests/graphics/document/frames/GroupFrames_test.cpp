// The frames of groups and of the multiple selection driven as a user would: the hint of an
// element inside a group, the group options, the simple group's position frame with its
// embedded frames, and the anchors of a multiple selection, each with the change codes it posts.
#include "graphics/document/frames/TKFRM_GroupFrames.h"

#include "config/ClassIDRegistry.h"
#include "core/messages/MessageText.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/TK_DrawRectangle.h"
#include "graphics/document/TK_DrawText.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_MultiSelectedObjects.h"
#include "graphics/document/frames/GraphicsDocumentFrames.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "tests/graphics/primitives/frames/GraphicsFrames_fixture.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameRegistration.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GroupFrames_test {

// Plays the rectangle position frame of the graphics window, found by its name.
class TKFRM_BasicRectPos : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_BasicRectPos, TK3PropertyFrame)
public:
    // Stands in under the name by which the simple group's frame looks for its position frame. It
    // only records what the embedding frame does to it, and its fixed design size gives the layout
    // check a height to work with.
    explicit TKFRM_BasicRectPos(QWidget* owner)
        : TK3PropertyFrame(owner)
    {
        SetDesignSize(360, 120);
    }
    // Invokable, so a caller that knows only the base frame type can reach it by name through Qt's
    // meta-object system. The flag shows that the call arrived.
    Q_INVOKABLE void RemovePNAxis() { AxisRemoved = true; }
    // Counts instead of filling anything, so a test can tell a single set-up from a repeated one.
    void SetupEdits() override { ++Setups; }
    bool AxisRemoved = false;
    int Setups = 0;
};

namespace {

void RegisterFramesTestClasses()
{
    RegisterStreamClasses();
    RegisterGraphicsPrimitivesClasses();
    RegisterGraphicsDocumentClasses();
}

// Each test gets a fresh graphic whose active layer is 1, and one frame slot. Elements come from
// Add, frames from Open, and the base fixture's TakeCodes returns the posted change codes and
// empties the list.
class GroupFramesTest : public GraphicsFramesFixture {
protected:
    GroupFramesTest() : GraphicsFramesFixture(&RegisterFramesTestClasses) {}
    void StartFrames() override { StartGraphicsDocumentFrames(); }
    void SetUp() override
    {
        GraphicsFramesFixture::SetUp();
        // Keep holds on to the created root; Graphic is a plain pointer into it and must not be
        // deleted here.
        Graphic = ObjectAs<TKClass_Graphic>(Keep(TK_Kolvex::CreateRoot<TKClass_Graphic>()));
        Graphic->GetGraphicLayers()->SetActLayer(1);
    }
    void TearDown() override
    {
        // The frame goes before the base fixture is torn down, because it is a child of Box and
        // bound to Handler. Were Box destroyed first, Qt would delete the frame with it and this
        // pointer would dangle.
        delete Frame;
        Frame = nullptr;
        GraphicsFramesFixture::TearDown();
    }

    // Creates the frame in Box, binds it to the object and only then fills it, since SetupEdits
    // reads from the bound object. Frame remembers the latest one alone: a test that opens a
    // second frame has to delete the first itself.
    template <class TFrame>
    TFrame* Open(TK_Kolvex* object)
    {
        auto* frame = new TFrame(Box);
        Frame = frame;
        frame->show();
        frame->SetPropertyClassObject(object, Handler.get());
        frame->SetupEdits();
        return frame;
    }
    // Adds a 50 by 50 element on layer 1 at the given x, with its top at 100. With x 0 and 100, as
    // the anchor test uses, the two lie side by side with a gap between them.
    TKClass_GraphicElementar* Add(TK_KolvexClass cls, qint32 x)
    {
        auto* element = ObjectAs<TKClass_GraphicElementar>(Graphic->GetGraphicObjects()->AddClassToCollection(cls));
        element->Basic()->SetLayer(1);
        element->SetElementRectangle(QRect(x, 100, 50, 50));
        return element;
    }
    static void Click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5)); }

    TKClass_Graphic* Graphic = nullptr;
    TK3PropertyFrame* Frame = nullptr;
};

TEST_F(GroupFramesTest, RegistrationTableFindsTheGroupFrames)
{
    TKClass_GraphicElementar* element = Add(ClassOf<TKClass_DrawRectangle>(), 0);
    auto* group = ObjectAs<TKClass_GraphicGroup>(Graphic->GetGraphicObjects()->AddClassToCollection(
        ClassOf<TKClass_GraphicGroup>()));
    // The element is looked up together with the graphic as second argument, whereas the group is
    // looked up through its Basic part and the multiple selection through its GroupAnchors, both
    // without one.
    EXPECT_EQ(FrameClassRegistry()->FindClass(element, Graphic), FrameClassOf<TKFRM_HintDblClickSelect>());
    EXPECT_EQ(FrameClassRegistry()->FindClass(group->Basic(), nullptr), FrameClassOf<TKFRM_SimpleGroupPos>());
    EXPECT_EQ(FrameClassRegistry()->FindClass(Graphic->K4_MultiSelected()->GroupAnchors(), nullptr),
              FrameClassOf<TKFRM_MultiAnchorsGroup>());
    for (const char* name : {"TKFRM_HintDblClickSelect", "TKFRM_SimpleGroupOptions", "TKFRM_SimpleGroupPos",
                             "TKFRM_MultiAnchorsGroup"})
        EXPECT_TRUE(FindFrameClassByName(QString::fromLatin1(name))) << name;
}

TEST_F(GroupFramesTest, HintShowsTheLayerAndZoomsToTheElement)
{
    TKClass_GraphicElementar* element = Add(ClassOf<TKClass_DrawText>(), 0);
    auto* frame = Open<TKFRM_HintDblClickSelect>(element);
    EXPECT_EQ(frame->LBHint->Caption(), MessageText(3095));
    EXPECT_EQ(frame->BtZoom->text(), MessageText(3099));
    EXPECT_EQ(frame->LBAuf->Caption(), Graphic->GetGraphicLayers()->Layers()->NameByNumber(1));
    EXPECT_FALSE(frame->LBAuf->Caption().isEmpty());
    // Filling the frame must not post a code; otherwise the 290 of the zoom click below could not
    // be told from it.
    EXPECT_TRUE(TakeCodes().isEmpty());
    Click(frame->BtZoom);
    EXPECT_EQ(TakeCodes(), QList<qintptr>{290});

    // Open overwrites Frame without deleting, so the first frame is removed here. The new one is
    // bound to the layers object, which is no element on a layer, and the label has to stay empty.
    delete Frame;
    frame = Open<TKFRM_HintDblClickSelect>(Graphic->GetGraphicLayers());
    EXPECT_EQ(frame->LBAuf->Caption(), QString());
}

TEST_F(GroupFramesTest, GroupOptionsPostTheirCommands)
{
    auto* group = ObjectAs<TKClass_GraphicGroup>(Graphic->GetGraphicObjects()->AddClassToCollection(
        ClassOf<TKClass_GraphicGroup>()));
    auto* frame = Open<TKFRM_SimpleGroupOptions>(group);
    // Each row ties a button to its message number and command code: BtLock, for example, shows
    // message 1531 and posts 264. TakeCodes empties the list, so a row sees the code of its own
    // click alone.
    const struct {
        TKolvexSpeedButton* Button;
        quint16 Caption;
        qintptr Code;
    } rows[] = {{frame->BtUngroup, 1530, 261}, {frame->BtLock, 1531, 264}, {frame->BtUnlock, 1532, 265}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Code);
        EXPECT_EQ(row.Button->text(), MessageText(row.Caption));
        EXPECT_FALSE(row.Button->icon().isNull());
        Click(row.Button);
        EXPECT_EQ(TakeCodes(), QList<qintptr>{row.Code});
    }
}

TEST_F(GroupFramesTest, SimpleGroupPositionEmbedsBothFramesByName)
{
    auto* group = ObjectAs<TKClass_GraphicGroup>(Graphic->GetGraphicObjects()->AddClassToCollection(
        ClassOf<TKClass_GraphicGroup>()));
    // Without a rectangle position frame in the run: the group options alone.
    auto* alone = Open<TKFRM_SimpleGroupPos>(group->Basic());
    // The frame looks for the position frame by class name. That name is not registered yet, so
    // the pointer stays null and the options frame must work without it.
    EXPECT_EQ(alone->SubFramePos, nullptr);
    ASSERT_TRUE(alone->SubFrameGrp);
    EXPECT_EQ(alone->SubFrameGrp->objectName(), u"SubFrameGrp"_s);
    EXPECT_EQ(alone->SubFrameGrp->GetPropertyClassObject(), group->Basic());
    Click(alone->SubFrameGrp->BtUngroup);
    EXPECT_EQ(TakeCodes(), QList<qintptr>{261});
    // Cleared as well as deleted, so that a failure before the next Open cannot make TearDown
    // delete the same frame twice.
    delete Frame;
    Frame = nullptr;

    RegisterFrameClassName(FrameClassOf<TKFRM_BasicRectPos>());
    auto* frame = Open<TKFRM_SimpleGroupPos>(group->Basic());
    auto* position = qobject_cast<TKFRM_BasicRectPos*>(frame->SubFramePos);
    ASSERT_TRUE(position);
    EXPECT_EQ(position->objectName(), u"SubFramePos"_s);
    EXPECT_TRUE(position->AxisRemoved);
    // One Open of the outer frame must reach the embedded frame's SetupEdits exactly once,
    // whichever of the binding or filling steps passes it on.
    EXPECT_EQ(position->Setups, 1);
    EXPECT_EQ(position->GetPropertyClassObject(), group->Basic());
    EXPECT_EQ(frame->SubFrameGrp->GetPropertyClassObject(), group->Basic());
    // The options sit 10 below the position frame: if that is 120 high, they start at y 130. The
    // outer frame has to grow to hold both, so its height is at least 130 plus that of the
    // options.
    EXPECT_EQ(frame->SubFrameGrp->y(), position->height() + 10);
    EXPECT_GE(frame->height(), position->height() + 10 + frame->SubFrameGrp->height());
}

TEST_F(GroupFramesTest, AnchorButtonsSetTheTypeOnEveryElementAndPost254)
{
    TKClass_GraphicElementar* rectangle = Add(ClassOf<TKClass_DrawRectangle>(), 0);
    TKClass_GraphicElementar* text = Add(ClassOf<TKClass_DrawText>(), 100);
    // The two elements start out different on purpose: the rectangle is at top and static, the
    // text at bottom and dynamic. This shows whose values the frame displays and that a click
    // really changes both.
    rectangle->Basic()->SetAnchorType(at_Top);
    text->Basic()->SetAnchorType(at_Bottom);
    text->Basic()->SetAnchorDynamic(true);
    rectangle->SetSelectionFlag(true);
    text->SetSelectionFlag(true);
    // The selection flags alone are not enough for this test: the graphic is told of the change
    // before the multiple selection is counted and its anchors are bound.
    Graphic->K4_SelectionChangedSelectUnknown();
    ASSERT_EQ(Graphic->K4_MultiSelected()->Count(), 2);

    auto* frame = Open<TKFRM_MultiAnchorsGroup>(Graphic->K4_MultiSelected()->GroupAnchors());
    EXPECT_EQ(frame->GBAnchors->title(), MessageText(8678));
    EXPECT_EQ(frame->cbx_dynamic->text(), MessageText(8693));
    ASSERT_EQ(frame->AnchorButtons.size(), 9);
    // Top pressed and dynamic unchecked are the rectangle's values, so with mixed elements the
    // first one decides the display.
    EXPECT_TRUE(frame->AnchorButtons[at_Top]->isChecked());
    EXPECT_FALSE(frame->cbx_dynamic->isChecked());
    EXPECT_TRUE(TakeCodes().isEmpty()) << "setting up posts nothing";

    // The button is reachable by object name and by anchor type as index, and both ways must lead
    // to the same widget.
    TKolvexSpeedButton* right = frame->findChild<TKolvexSpeedButton*>(u"SB_Right"_s);
    ASSERT_EQ(right, frame->AnchorButtons[at_Right]);
    // The click writes the type to both elements but posts a single 254. The text, dynamic until
    // now, becomes static too, matching the unchecked box.
    Click(right);
    EXPECT_EQ(TakeCodes(), QList<qintptr>{254});
    for (const TKClass_GraphicElementar* element : {rectangle, text}) {
        EXPECT_EQ(element->Basic()->AnchorType(), at_Right);
        EXPECT_FALSE(element->Basic()->AnchorDynamic());
    }
    // The check box changes only the dynamic flag; the type stays at_Right from the click before.
    frame->cbx_dynamic->click();
    EXPECT_EQ(TakeCodes(), QList<qintptr>{254});
    EXPECT_TRUE(text->Basic()->AnchorDynamic());
    EXPECT_EQ(text->Basic()->AnchorType(), at_Right);

    // Set up again, the frame presses the first element's type; an anchor set of no type none.
    rectangle->Basic()->SetAnchorType(at_LeftBottom);
    frame->SetupEdits();
    EXPECT_TRUE(frame->AnchorButtons[at_LeftBottom]->isChecked());
    // Still checked, because the box made the rectangle dynamic above and setting its type
    // directly did not undo that.
    EXPECT_TRUE(frame->cbx_dynamic->isChecked());
    // Clears the rectangle's anchors, so no button matches and none may stay pressed from the
    // previous filling.
    rectangle->Basic()->SetAnchors(0);
    frame->SetupEdits();
    for (const TKolvexSpeedButton* button : frame->AnchorButtons)
        EXPECT_FALSE(button->isChecked());
    // Covers both SetupEdits calls above: showing changed values must not look like an edit by the
    // user.
    EXPECT_TRUE(TakeCodes().isEmpty());
}

} // namespace
} // namespace GroupFrames_test

#include "GroupFrames_test.moc"
