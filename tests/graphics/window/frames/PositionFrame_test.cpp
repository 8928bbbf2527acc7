// The position frame and its dialog on a rectangle element of a small document, driven as a
// user would; the alignment and anchor tables as data.
#include "graphics/window/frames/FRM_BasicRectPos.h"
#include "graphics/window/frames/FRM_DLG_BasicRectPos.h"
#include "graphics/window/frames/FRM_RectPosAlign.h"
#include "graphics/window/frames/GraphicsStyleFrames.h"

#include "config/ClassIDRegistry.h"
#include "core/model/TK_ClassRegistry.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/TK_DrawRectangle.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_DrawLine.h"
#include "graphics/document/TK_DrawText.h"
#include "graphics/document/frames/GraphicsDocumentFrames.h"
#include "graphics/document/frames/TKFRM_GroupFrames.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "tests/graphics/primitives/frames/GraphicsFrames_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameRegistration.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

namespace PositionFrame_test {
namespace {

using namespace KolvexRectPosAlign;

TEST(RectPosAlignTest, OfferedAndDownButtons)
{
    using TRow = std::array<bool, ButtonCount>;
    // The anchors are a bit set: 1 left, 2 top, 4 right, 8 bottom. An axis held on both sides
    // offers nothing, and the other axis then offers all three of its buttons: 7 is left, top and
    // right, so top, centre and bottom remain. With one anchor on each axis, as in 3 or 12, only
    // the two centre buttons are offered. All four anchors, or the dynamic flag, offer none.
    const struct {
        quint8 Anchors;
        bool Dynamic;
        TRow Offered;   // left, centre, right, top, centre, bottom
    } offered[] = {
        {3, false, {false, true, false, false, true, false}},   {6, false, {false, true, false, false, true, false}},
        {9, false, {false, true, false, false, true, false}},   {12, false, {false, true, false, false, true, false}},
        {7, false, {false, false, false, true, true, true}},    {13, false, {false, false, false, true, true, true}},
        {11, false, {true, true, true, false, false, false}},   {14, false, {true, true, true, false, false, false}},
        {15, false, {false, false, false, false, false, false}}, {7, true, {false, false, false, false, false, false}},
    };
    for (const auto& row : offered)
        EXPECT_EQ(OfferedButtons(row.Anchors, row.Dynamic), row.Offered) << int(row.Anchors) << row.Dynamic;

    // Origins 0 to 8 form a grid of three columns and three rows: the horizontal part is Origin %
    // 3 + 1 and the vertical part Origin / 3 + 1, so 5 gives 3 (right) and 2 (centre). Values 9 to
    // 14 carry a part on one axis only, and 255 carries none.
    const struct {
        quint8 Origin;
        int Horizontal;   // 0 none, 1 left, 2 centre, 3 right
        int Vertical;     // 0 none, 1 top, 2 centre, 3 bottom
    } parts[] = {{0, 1, 1}, {1, 2, 1}, {2, 3, 1},  {3, 1, 2},  {4, 2, 2},  {5, 3, 2},  {6, 1, 3},  {7, 2, 3},
                 {8, 3, 3}, {9, 2, 0}, {10, 0, 2}, {11, 1, 0}, {12, 3, 0}, {13, 0, 1}, {14, 0, 3}, {255, 0, 0}};
    for (const auto& row : parts) {
        EXPECT_EQ(HorizontalPart(row.Origin), row.Horizontal) << int(row.Origin);
        EXPECT_EQ(VerticalPart(row.Origin), row.Vertical) << int(row.Origin);
        // The buttons shown as pressed follow from the same two parts; one button of each axis is
        // checked against them.
        const TRow down = DownButtons(row.Origin);
        EXPECT_EQ(down[ab_Left], row.Horizontal == 1);
        EXPECT_EQ(down[ab_Bottom], row.Vertical == 3);
    }
}

// A click on a raised button replaces the part of its own axis and keeps the other one: origin 14
// (bottom only) with a click on left becomes 6, left and bottom. A click on a pressed button takes
// its part away, so 6 goes back to 14. If the other axis is anchored on both sides its part is
// dropped: with anchors 14, centre on origin 4 gives 9 rather than 4.
TEST(RectPosAlignTest, OriginAfterAClick)
{
    const struct {
        TAlignButton Button;
        bool WasDown;
        quint8 Anchors;
        quint8 Origin;
        quint8 After;
    } rows[] = {
        // Up: combined with the other part.
        {ab_Left, false, 3, 13, 0},      {ab_Left, false, 3, 14, 6},      {ab_Left, false, 3, 10, 3},
        {ab_Left, false, 3, 255, 11},    {ab_CenterH, false, 3, 13, 1},   {ab_CenterH, false, 3, 14, 7},
        {ab_CenterH, false, 3, 10, 4},   {ab_Right, false, 3, 13, 2},     {ab_Right, false, 3, 14, 8},
        {ab_Right, false, 3, 10, 5},     {ab_Right, false, 3, 255, 12},
        // Anchored top and bottom: the horizontal part alone.
        {ab_Left, false, 11, 13, 11},    {ab_CenterH, false, 14, 4, 9},   {ab_Right, false, 11, 6, 12},
        {ab_Top, false, 3, 11, 0},       {ab_Top, false, 3, 12, 2},       {ab_Top, false, 3, 9, 1},
        {ab_CenterV, false, 3, 11, 3},   {ab_CenterV, false, 3, 12, 5},   {ab_CenterV, false, 3, 9, 4},
        {ab_Bottom, false, 3, 11, 6},    {ab_Bottom, false, 3, 12, 8},    {ab_Bottom, false, 3, 9, 7},
        {ab_Bottom, false, 3, 255, 14},
        // Anchored left and right: the vertical part alone.
        {ab_Top, false, 7, 0, 13},       {ab_CenterV, false, 13, 8, 10},  {ab_Bottom, false, 7, 11, 14},
        // Down: the axis' part is removed.
        {ab_Left, true, 3, 0, 13},       {ab_Left, true, 3, 6, 14},       {ab_CenterH, true, 3, 4, 10},
        {ab_Right, true, 3, 12, 255},    {ab_Top, true, 3, 0, 11},        {ab_Bottom, true, 3, 8, 12},
        {ab_CenterV, true, 3, 4, 9},     {ab_Top, true, 3, 13, 255},
    };
    for (const auto& row : rows)
        EXPECT_EQ(OriginAfterClick(row.Button, row.WasDown, row.Anchors, row.Origin), row.After)
            << int(row.Button) << " " << row.WasDown << " " << int(row.Anchors) << " " << int(row.Origin);
}

void RegisterPositionTestClasses()
{
    RegisterStreamClasses();
    RegisterGraphicsPrimitivesClasses();
    RegisterGraphicsDocumentClasses();
}

// The owner of the frame's handler: the codes, and marking a preview shown as the paint surface
// does when it draws one.
class TPreviewOwner : public QObject, public IKolvexMessageReceiver {
public:
    // Messages whose first value is not 100 are ignored, the others are logged by their second
    // value. Code 255 concerns the preview: status 0 turns to 1, as if it had been drawn, and
    // status 2 turns to 0 and counts as a removal. The sender has to set status 2 before it posts.
    // One message cannot do both, since the first step leaves 1 and the second looks for 2.
    void HandleKolvexMessage(quint16, qintptr first, qintptr second) override
    {
        if (first != 100)
            return;
        Codes.append(second);
        if (second == 255 && Page && Page->ObjPosPoint.ChangeStatus == 0)
            Page->ObjPosPoint.ChangeStatus = 1;
        if (second == 255 && Page && Page->ObjPosPoint.ChangeStatus == 2) {
            Page->ObjPosPoint.ChangeStatus = 0;
            ++Removed;
        }
    }
    // Borrowed from the element under test; while it is null, codes are still logged but no
    // preview status changes.
    TKClass_GraphicPage* Page = nullptr;
    QList<qintptr> Codes;
    int Removed = 0;
};

// Each test gets a new document with one rectangle on the active layer, and an owner that logs
// what the frame posts through the handler. Tests change the frame or the element and then compare
// the element, the page's position record and the logged codes.
class PositionFrameTest : public GraphicsFramesFixture {
protected:
    PositionFrameTest() : GraphicsFramesFixture(&RegisterPositionTestClasses) {}
    void SetUp() override
    {
        GraphicsFramesFixture::SetUp();
        CreateGraphicsPalettes();
        Document = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        Element = ObjectAs<TKClass_DrawRectangle>(
            Document->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_DrawRectangle>()));
        Element->Basic()->SetLayer(Document->ActLayer());
        // Left, top, width and height in hundredths of the displayed unit, so 1234 reads as 12.34
        // in the frame. The odd left value makes both decimals visible.
        Element->SetElementRectangle(QRect(1234, 500, 2000, 1000));
        Owner.Page = Element->GetGraphicPage();
        Handler->SetMsgHandler(&Owner);
    }
    void StartFrames() override
    {
        StartGraphicsDocumentFrames();
        RegisterGraphicsStyleFrames();
    }
    void TearDown() override
    {
        // The frame was given a pointer to the element's descriptor, so it goes before the
        // document that holds the element. Deleting null is harmless for tests that never open a
        // frame. The palettes are freed before the base fixture shuts down, the reverse of SetUp.
        delete Frame;
        Frame = nullptr;
        Document.reset();
        FreeGraphicsPalettes();
        GraphicsFramesFixture::TearDown();
    }
    // The fixture keeps the frame and deletes it in TearDown. Call this once per test, because a
    // second call would overwrite the only pointer that TearDown deletes.
    TKFRM_BasicRectPos* Open()
    {
        Frame = new TKFRM_BasicRectPos(Box);
        Frame->show();
        Frame->SetPropertyClassObject(Element->Basic(), Handler.get());
        Frame->SetupEdits();
        return Frame;
    }
    // Pending events run first, so that posted messages have arrived. The log is then handed over
    // and left empty, which means each call returns only the codes since the previous one.
    QList<qintptr> Codes()
    {
        ProcessEvents();
        return std::exchange(Owner.Codes, {});
    }
    // Clicks near the left edge, where a check box or radio button has its indicator. The default
    // click position is the widget's centre, which can lie beyond the text of a wide button and
    // then miss it.
    static void Click(QAbstractButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(7, button->height() / 2));
    }

    TKOwned<TKClass_Graphic> Document;
    TKClass_DrawRectangle* Element = nullptr;
    TPreviewOwner Owner;
    TKFRM_BasicRectPos* Frame = nullptr;
};

TEST_F(PositionFrameTest, RegisteredForTheDescriptorAndFilled)
{
    ASSERT_NE(Owner.Page, nullptr);
    EXPECT_EQ(FindFrameClassByName(QStringLiteral("TKFRM_BasicRectPos")), FrameClassOf<TKFRM_BasicRectPos>());
    // A descriptor created on its own, without an element, is enough for the registry to choose
    // the position frame.
    TKOwned<TK_Kolvex> loose = TK_Kolvex::CreateRoot<TKClass_GraphicBasic>();
    EXPECT_EQ(FrameClassRegistry()->FindClass(loose.get(), nullptr), FrameClassOf<TKFRM_BasicRectPos>());

    auto* frame = Open();
    EXPECT_EQ(frame->REX1->text(), QStringLiteral("12.34"));
    EXPECT_EQ(frame->REY1->text(), QStringLiteral("5.00"));
    // The second pair of fields shows width and height, not the opposite corner, which would read
    // 32.34 and 15.00.
    EXPECT_EQ(frame->REX2->text(), QStringLiteral("20.00"));
    EXPECT_EQ(frame->REY2->text(), QStringLiteral("10.00"));
    EXPECT_EQ(frame->LBCoord[0]->Caption(), QStringLiteral("X - left:"));
    EXPECT_EQ(frame->LBCoord[3]->Caption(), QStringLiteral("Height:"));
    EXPECT_TRUE(frame->PNAxis->isHidden()) << "a rectangle has no axis lengths";
    EXPECT_TRUE(frame->RBNotFixed->isChecked());
    EXPECT_TRUE(frame->SBAnchors[0]->isChecked());
    // Filling the fields and buttons from the element must not count as a user change, so nothing
    // is posted.
    EXPECT_TRUE(Codes().isEmpty());
}

// Confirming 12.5 stores 1250 and posts 250; OK with an empty field keeps the dialog open;
// the preview is drawn and removed.
TEST_F(PositionFrameTest, PositionDialog)
{
    auto* frame = Open();
    TModalDialogDriver driver;
    bool keptOpen = false;
    // The expectation is set before the focus change that opens the dialog, because the steps
    // inside have to run while the dialog is modal.
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* positions = qobject_cast<TGRF_BasicRectPos*>(dialog);
        // A failed assertion here leaves only this lambda, not the test; the checks after the wait
        // still run.
        ASSERT_NE(positions, nullptr);
        EXPECT_EQ(QApplication::focusWidget(), positions->Fields[0]);
        // Page sizes are stored in hundredths, so the limit is one and a half page widths in
        // displayed units: a stored width of 20000 would allow 300.
        EXPECT_DOUBLE_EQ(positions->Fields[0]->MaxValue(), Owner.Page->PageParams()->PageSizeX() * 1.5 / 100);
        // The smallest width is one stored unit, so a width of zero cannot be entered.
        EXPECT_DOUBLE_EQ(positions->Fields[2]->MinValue(), 0.01);
        GraphicsFramesFixture::TypeInto(positions->Fields[1], QString());
        QTest::mouseClick(positions->BTOK, Qt::LeftButton);
        // Recorded here, while the dialog still exists, and checked after it has closed.
        keptOpen = positions->isVisible();
        GraphicsFramesFixture::TypeInto(positions->Fields[1], QStringLiteral("5"));
        GraphicsFramesFixture::TypeInto(positions->Fields[0], QStringLiteral("12.5"));
        ProcessEvents();
        // The typed value reaches the preview fields at once, as 12.5 * 100. The confirmed
        // position in ObjPointX1 is checked only after OK.
        EXPECT_EQ(Owner.Page->ObjPosPoint.NewPointX1, 1250);
        QTest::mouseClick(positions->BTOK, Qt::LeftButton);
    });
    // Putting the focus into the field as a mouse click would is what brings up the dialog.
    frame->REX1->setFocus(Qt::MouseFocusReason);
    // Waits up to about one second, 50 turns of 20 ms, and stops as soon as the driver has
    // recorded a dialog.
    for (int i = 0; i < 50 && driver.Records().isEmpty(); ++i)
        QTest::qWait(20);
    ProcessEvents();
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_TRUE(keptOpen) << "OK with an empty field does nothing";
    EXPECT_EQ(Owner.Page->ObjPosPoint.ObjPointX1, 1250);
    EXPECT_EQ(frame->REX1->text(), QStringLiteral("12.50"));
    const QList<qintptr> codes = Codes();
    EXPECT_TRUE(codes.contains(255)) << "the preview";
    // The change code comes after the preview traffic, so the owner hears of the new position once
    // the preview is gone.
    EXPECT_EQ(codes.last(), 250);
    EXPECT_EQ(Owner.Removed, 1) << "the preview is removed before the dialog closes";
}

TEST_F(PositionFrameTest, CancelAfterAPreviewRemovesIt)
{
    auto* frame = Open();
    TModalDialogDriver driver;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* positions = qobject_cast<TGRF_BasicRectPos*>(dialog);
        ASSERT_NE(positions, nullptr);
        GraphicsFramesFixture::TypeInto(positions->Fields[2], QStringLiteral("30"));
        ProcessEvents();
        // Status 1 shows that the owner has handled the preview message, so Cancel really has a
        // preview to remove.
        EXPECT_EQ(Owner.Page->ObjPosPoint.ChangeStatus, 1);
        QTest::mouseClick(positions->BTCancel, Qt::LeftButton);
    });
    frame->REX2->setFocus(Qt::MouseFocusReason);
    for (int i = 0; i < 50 && driver.Records().isEmpty(); ++i)
        QTest::qWait(20);
    ProcessEvents();
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(Owner.Removed, 1);
    // ObjPointX2 holds the width, still the 2000 from SetUp although 30 was typed.
    EXPECT_EQ(Owner.Page->ObjPosPoint.ObjPointX2, 2000) << "nothing confirmed";
    EXPECT_FALSE(Codes().contains(250));
}

// The nine anchor buttons, the origin reset and the alignment buttons (293 marks the change).
TEST_F(PositionFrameTest, AnchorsAndAlignment)
{
    auto* frame = Open();
    // The expected bits in button order: 3 is left and top, 11 adds bottom, 9 is left and bottom,
    // 15 is all four sides, 12 is right and bottom.
    const quint8 stored[] = {3, 11, 9, 7, 15, 13, 6, 14, 12};
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(kRectPosAnchorButtons[i].Name);
        EXPECT_EQ(frame->SBAnchors[i]->objectName(), QString::fromLatin1(kRectPosAnchorButtons[i].Name));
        // Starts every round from a centred origin, so that the 255 found afterwards is a real
        // reset by the click.
        Element->Basic()->SetCoordinateOrigin(4);
        QTest::mouseClick(frame->SBAnchors[i], Qt::LeftButton);
        EXPECT_EQ(Element->Basic()->Anchors(), stored[i]);
        EXPECT_EQ(Element->Basic()->CoordinateOrigin(), 255);
        EXPECT_EQ(Codes(), QList<qintptr>{254});
        for (QToolButton* button : frame->AlignButtons)
            EXPECT_FALSE(button->isChecked());
    }
    // Other bits read as type 0.
    Element->Basic()->SetAnchors(5);
    // The value 5, left and right without top or bottom, matches none of the nine buttons. It was
    // set directly on the descriptor, so the frame has to be filled again before the check.
    frame->SetupEdits();
    EXPECT_TRUE(frame->SBAnchors[0]->isChecked());

    // Anchored left and top: the centre buttons.
    QTest::mouseClick(frame->SBAnchors[0], Qt::LeftButton);
    // Drops the code of the anchor click, so that the list checked further down holds only the
    // alignment changes.
    Codes();
    EXPECT_FALSE(frame->AlignButtons[ab_Left]->isEnabled());
    EXPECT_TRUE(frame->AlignButtons[ab_CenterH]->isEnabled());
    // The anchor click left origin 255. Centre horizontally gives 9, centre vertically joins it to
    // 4, and pressing the horizontal button again leaves 10, the vertical centre alone. Each step
    // posts one 293.
    QTest::mouseClick(frame->AlignButtons[ab_CenterH], Qt::LeftButton);
    EXPECT_EQ(Element->Basic()->CoordinateOrigin(), 9);
    QTest::mouseClick(frame->AlignButtons[ab_CenterV], Qt::LeftButton);
    EXPECT_EQ(Element->Basic()->CoordinateOrigin(), 4);
    EXPECT_TRUE(frame->AlignButtons[ab_CenterH]->isChecked());
    QTest::mouseClick(frame->AlignButtons[ab_CenterH], Qt::LeftButton);
    EXPECT_EQ(Element->Basic()->CoordinateOrigin(), 10) << "pressed again: the vertical part stays";
    EXPECT_FALSE(frame->AlignButtons[ab_CenterH]->isChecked());
    EXPECT_EQ(Codes(), (QList<qintptr>{293, 293, 293}));

    Click(frame->cbx_dynamic);
    EXPECT_TRUE(Element->Basic()->AnchorDynamic());
    // The anchors still allow the centre buttons, but the dynamic flag overrides them and disables
    // all six.
    for (QToolButton* button : frame->AlignButtons)
        EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(Codes(), QList<qintptr>{293});
}

TEST_F(PositionFrameTest, FixStates)
{
    auto* frame = Open();
    // Fixing both directions is posted as 251, which this owner only logs. The clicks on the other
    // three buttons post 253, and the element's move permissions are checked after each.
    Click(frame->RBBothFixed);
    EXPECT_EQ(Codes(), QList<qintptr>{251});
    for (int field = 1; field <= 4; ++field)
        EXPECT_FALSE(frame->CoordEdit(field)->isEnabled()) << field;
    Click(frame->RBVertFixed);
    EXPECT_FALSE(Element->CanMoveV());
    EXPECT_TRUE(Element->CanMoveH());
    EXPECT_FALSE(frame->REY1->isEnabled());
    EXPECT_TRUE(frame->REX1->isEnabled());
    Click(frame->RBHorzFixed);
    EXPECT_TRUE(Element->CanMoveV());
    EXPECT_FALSE(Element->CanMoveH());
    Click(frame->RBNotFixed);
    EXPECT_TRUE(Element->CanMoveH());
    EXPECT_TRUE(Element->CanScaleV());
    EXPECT_EQ(Codes(), (QList<qintptr>{253, 253, 253}));
    // The same button posts 252 instead of 253 once the element carries the fixed style. The style
    // is added by hand here, and the frame refilled to show it.
    Element->AddStyle(TKClass_GraphicBasic::gsb_Fixed);
    frame->SetupEdits();
    EXPECT_TRUE(frame->RBBothFixed->isChecked());
    Click(frame->RBNotFixed);
    EXPECT_EQ(Codes(), QList<qintptr>{252}) << "the owner releases a fixed element";
}

// Labels and editable fields by element kind; the group's position frame embeds this one
// without its axis panel.
TEST_F(PositionFrameTest, LabelsByElementKindAndTheGroupFrame)
{
    const auto add = [&](TK_KolvexClass cls) {
        auto* element = ObjectAs<TKClass_GraphicElementar>(Document->GetGraphicObjects()->AddClassToCollection(cls));
        element->Basic()->SetLayer(Document->ActLayer());
        return element;
    };
    const TKRectPosLabels line = RectPosLabels(add(ClassOf<TKClass_DrawLine>()));
    EXPECT_EQ(line.Texts[0], QStringLiteral("X1:"));
    EXPECT_EQ(line.Texts[3], QStringLiteral("Y2:"));
    // A text is placed by a single point, so the second pair of fields is hidden.
    const TKRectPosLabels text = RectPosLabels(add(ClassOf<TKClass_DrawText>()));
    EXPECT_EQ(text.Texts[0], QStringLiteral("anchor point  X / Y:"));
    EXPECT_FALSE(text.ShowSecond);
    TKClass_GraphicElementar* circle = add(ClassOf<TKClass_DrawCircle>());
    const TKRectPosLabels circleLabels = RectPosLabels(circle);
    EXPECT_EQ(circleLabels.Texts[0], QStringLiteral("X - centre:"));
    // The radius takes the third field, which leaves the fourth without a use for a circle.
    EXPECT_EQ(circleLabels.Texts[2], QStringLiteral("Radius:"));
    EXPECT_FALSE(circleLabels.ShowFourth);
    circle->AddStyle(TKClass_GraphicBasic::gsb_ScaleH | TKClass_GraphicBasic::gsb_ScaleV);
    EXPECT_TRUE(RectPosFieldsEnabled(circle, false)[2]);
    circle->RemoveStyle(TKClass_GraphicBasic::gsb_ScaleV);
    EXPECT_FALSE(RectPosFieldsEnabled(circle, false)[2]) << "the radius needs both scale permissions";
    // With the second argument true all four fields are off, although the circle still has its
    // horizontal scale permission.
    EXPECT_EQ(RectPosFieldsEnabled(circle, true), (std::array<bool, 4>{false, false, false, false}));

    TKFRM_SimpleGroupPos group(Box);
    ASSERT_NE(group.SubFramePos, nullptr);
    // The group frame holds its embedded frame through a more general type, so the cast also
    // proves which frame was created.
    auto* position = dynamic_cast<TKFRM_BasicRectPos*>(group.SubFramePos);
    ASSERT_NE(position, nullptr);
    EXPECT_TRUE(position->PNAxis->isHidden());
    EXPECT_EQ(position->height(), group.SubFramePos->height());
}

} // namespace
} // namespace PositionFrame_test
