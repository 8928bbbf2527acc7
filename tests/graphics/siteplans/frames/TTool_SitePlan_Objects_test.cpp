// The objects tool of a site plan headless, driven by mouse events on the small map and by
// typing into its edits: picking and the rubber band, the limits with their correction, the
// automatic frame and "Set to maximum", the meridian, the hemisphere, removing; and the tool
// following the properties tree through the handler the library installs at start.
#include "graphics/siteplans/frames/TTool_SitePlan_Objects.h"

#include "config/ClassIDRegistry.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/NumberUtils.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/frames/TKolvexSmallMap.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/siteplans/GraphicsSitePlansStart.h"
#include "graphics/siteplans/TK_SitePlan.h"
#include "graphics/siteplans/TK_SitePlanObject.h"
#include "graphics/siteplans/TK_SitePlanParams.h"
#include "graphics/siteplans/frames/GraphicsSitePlansFrames.h"
#include "graphics/window/frames/KolvexSectionTools.h"
#include "tests/graphics/primitives/frames/GraphicsFrames_fixture.h"
#include "ui/controls/KVEdit.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace TTool_SitePlan_Objects_test {
namespace {

// Handed to the base fixture as a function pointer, so these four libraries are the ones whose
// classes can be created by class in the tests, such as the graphic's root and the site plan
// objects.
void RegisterToolTestClasses()
{
    RegisterStreamClasses();
    RegisterGraphicsPrimitivesClasses();
    RegisterGraphicsDocumentClasses();
    RegisterGraphicsSitePlansClasses();
}

// Each test gets a fresh graphic whose master site plan holds three objects in a known frame. The
// tool is not made in SetUp: a test calls Open() when its own changes to the plan are done, so
// that the tool reads them while binding.
class SitePlanToolTest : public GraphicsFramesFixture {
protected:
    SitePlanToolTest() : GraphicsFramesFixture(&RegisterToolTestClasses) {}
    void StartFrames() override { StartGraphicsSitePlansFrames(); }
    // Cursors, services and the interaction guard are in place before the graphic and any tool
    // exist. The plan is then filled in two steps: first the objects, then the limits, since
    // adding an object reports a change to the plan and the limits have to be the last word.
    void SetUp() override
    {
        GraphicsFramesFixture::SetUp();
        LoadProgramCursors();
        InstallGraphicsSitePlansServices();
        Guard = std::make_unique<TKInteractionGuard>(Interaction);
        Graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        Plan = ObjectAs<TKClass_SitePlan>(Graphic->GetMasterSitePlan());
        ASSERT_NE(Plan, nullptr);
        Params = Plan->SitePlanParams();
        // Meridian 0 means that plan and world coordinates agree. Automatic limits are off because
        // they would take the objects' extent, 1000 to 2000 by 1000 to 1800, in place of the wider
        // frame set below.
        Params->SetMeridian(0.0);
        Params->SetRoundCorners(false);
        Params->SetAutoLimits(false);
        // A and B share their y, and C lies between them in x and north of both. So A gives the
        // lower bounds, B alone the largest x and C alone the largest y, which lets a test see
        // whose removal moved which limit.
        A = AddObject(1, u"Bohrung A"_s, 1000.0, 1000.0);
        B = AddObject(2, u"Bohrung B"_s, 2000.0, 1000.0);
        C = AddObject(3, u"Bohrung C"_s, 1500.0, 1800.0);
        // The arguments come as minimum and maximum of x, then of y, whereas Limits() and the
        // edits list both minimums first. Mixing up the two orders goes unnoticed with this square
        // frame.
        Params->SetLimits(500.0, 2500.0, 500.0, 2500.0);
        Params->FrameChanged();
    }
    // Taken down in reverse of SetUp. The tool goes first because it may still be bound to the
    // plan, which belongs to the graphic; Plan, Params, A, B and C are plain pointers that must
    // not be used once Graphic is reset.
    void TearDown() override
    {
        Tool.reset();
        Graphic.reset();
        Guard.reset();
        StopGraphicsSitePlansFrames();
        RemoveGraphicsSitePlansServices();
        GraphicsFramesFixture::TearDown();
    }
    // World and plan coordinates receive the same numbers, which fits the meridian of 0 from
    // SetUp. The change is reported after all fields are set, so whatever reacts to it finds a
    // complete object.
    TKClass_SitePlanObject* AddObject(qint16 LocationID, const QString& Name, double X, double Y)
    {
        TKClass_SitePlanObjects* objects = Plan->SitePlanObjects();
        auto* object =
            ObjectAs<TKClass_SitePlanObject>(objects->AddClassToCollection(ClassOf<TKClass_SitePlanObject>()));
        object->SetProjectID(u"AB1234"_s);
        object->SetLocationID(LocationID);
        object->SetLongName(Name);
        object->SetWorldX(X);
        object->SetWorldY(Y);
        object->SetPlanX(X);
        object->SetPlanY(Y);
        objects->HandleObjectsChange();
        return object;
    }
    // Binds the plan before showing the tool and paints at the end. Without that paint the
    // objects' map pixels would not be computed yet and Client() would aim at the wrong place.
    TTool_SitePlan_Objects* Open()
    {
        Tool.reset(TKolvexSubForm::Create<TTool_SitePlan_Objects>(nullptr));
        Tool->SetCurrentSitePlan(Plan);
        Tool->show();
        Paint();
        return Tool.get();
    }
    // Painting computes the map pixels.
    void Paint() { (void)Tool->Map()->PaintBox()->grab(); }
    // Turns an object's map pixel into a point of the paint box: the map starts 20 pixels inside
    // the box and moves against the scroll bars. With MapPapX 300 and the horizontal bar at 80 the
    // x is 300 + 20 - 80 = 240. It needs a paint after the last change of the frame or of the
    // object.
    QPoint Client(const TKClass_SitePlanObject& Object) const
    {
        return QPoint(Object.MapPapX, Object.MapPapY)
               + QPoint(20 - Tool->Map()->HorizontalBar()->value(), 20 - Tool->Map()->VerticalBar()->value());
    }
    // Follows Qt's convention: a move names no button of its own, and Buttons is the state after
    // the event, hence NoButton for a release. sendEvent delivers at once, so the event can live
    // on the stack.
    void Mouse(QEvent::Type Type, const QPoint& P, Qt::MouseButtons Buttons, Qt::KeyboardModifiers Modifiers)
    {
        QWidget* box = Tool->Map()->PaintBox();
        QMouseEvent event(Type, QPointF(P), QPointF(box->mapToGlobal(P)),
                          Type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Buttons, Modifiers);
        QApplication::sendEvent(box, &event);
    }
    // A whole drag with a single move straight to the end point. The closing paint brings the map
    // pixels up to date for the next Client() call.
    void Band(const QPoint& From, const QPoint& To, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        Mouse(QEvent::MouseButtonPress, From, Qt::LeftButton, Modifiers);
        Mouse(QEvent::MouseMove, To, Qt::LeftButton, Modifiers);
        Mouse(QEvent::MouseButtonRelease, To, Qt::NoButton, Modifiers);
        Paint();
    }
    // A drag of zero length, so a click takes the same path as a band and differs just in its
    // size.
    void Click(const QPoint& P) { Band(P, P); }
    // Sorted by name, so that the comparisons do not depend on the order in which objects were
    // selected.
    QStringList Selected() const
    {
        QStringList names;
        for (const TKClass_SitePlanObject* object : Tool->SelectedObjects())
            names << object->LongName();
        names.sort();
        return names;
    }
    // Types the number into the edit and confirms it with Return, as a user does.
    static void Enter(TKolvexSpin* Edit, const QString& Text)
    {
        TypeInto(Edit, Text);
        // Return is what commits the typed text; the tests compare the plan's values right after
        // it.
        QTest::keyClick(Edit, Qt::Key_Return);
    }
    QList<double> Limits() const { return {Params->MinX(), Params->MinY(), Params->MaxX(), Params->MaxY()}; }
    // Index 0 to 3 is minimum x, minimum y, maximum x, maximum y, the same order as Limits(), so
    // both lists can be compared with one expected value.
    QList<double> Shown() const
    {
        QList<double> values;
        for (int i = 0; i < 4; ++i)
            values << Tool->LimitEdit(i)->Value();
        return values;
    }

    // Records the questions put to the user instead of showing them. Declared ahead of Guard,
    // which refers to it, so that it is destroyed after the guard.
    TKRecordingInteraction Interaction;
    std::unique_ptr<TKInteractionGuard> Guard;
    TKOwned<TKClass_Graphic> Graphic;
    TKClass_SitePlan* Plan = nullptr;
    TKClass_SitePlanParams* Params = nullptr;
    TKClass_SitePlanObject* A = nullptr;
    TKClass_SitePlanObject* B = nullptr;
    TKClass_SitePlanObject* C = nullptr;
    std::unique_ptr<TTool_SitePlan_Objects> Tool;
};

TEST_F(SitePlanToolTest, TheToolOpensAtItsMinimumSizeWithItsCaptionHintsAndThePlansValues)
{
    Open();
    EXPECT_EQ(Tool->size(), QSize(800, 700));
    EXPECT_EQ(Tool->minimumSize(), QSize(800, 700));
    EXPECT_TRUE(Tool->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(Tool->windowTitle(), MessageText(2397) + u": "_s + MessageText(1408));
    EXPECT_EQ(Tool->ModeButton(TKolvexSmallMap::mZoomIn)->toolTip(),
              MessageText(1382) + u"\n("_s + MessageText(4691) + u')');
    const QList<QToolButton*> buttons = Tool->findChildren<QToolButton*>(QRegularExpression(u"^TB_"_s));
    EXPECT_EQ(buttons.size(), 8);
    for (QToolButton* button : buttons)
        EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
    auto* scales = Tool->findChild<QToolButton*>(u"TB_PageScales"_s);
    ASSERT_NE(scales, nullptr);
    EXPECT_EQ(scales->toolTip(), MessageText(1120) + u" / "_s + MessageText(1256));
    EXPECT_EQ(Shown(), (QList<double>{500.0, 500.0, 2500.0, 2500.0}));
    EXPECT_TRUE(Tool->UserDefinedButton()->isChecked());
    EXPECT_TRUE(Tool->LimitEdit(0)->isEnabled());
    EXPECT_EQ(Tool->ObjectList()->count(), 3);
    EXPECT_FALSE(Tool->RemoveButton()->isEnabled());
    // The map draws each object at its own pixel, inside the box.
    EXPECT_NE(QPoint(A->MapPapX, A->MapPapY), QPoint(B->MapPapX, B->MapPapY));
    // Pixel rows count downwards, so C with y 1800 must have a smaller row than A with y 1000.
    EXPECT_LT(C->MapPapY, A->MapPapY) << "north is up";
    EXPECT_EQ(A->MapPapY, B->MapPapY);
}

TEST_F(SitePlanToolTest, APickSelectsOneObjectAndTheRubberBandSelectsMoreOnlyAboveTenPixels)
{
    Open();
    Click(Client(*B));
    EXPECT_EQ(Selected(), QStringList{u"Bohrung B"_s});
    EXPECT_EQ(Tool->ValueLabel(0)->text(),
              FloatToStrFixedLocal(2000.0, 5) + u" ("_s + FloatToStrFixedLocal(2000.0, 5) + u')');
    EXPECT_EQ(Tool->ValueLabel(1)->text(),
              FloatToStrFixedLocal(1000.0, 5) + u" ("_s + FloatToStrFixedLocal(1000.0, 5) + u')');
    EXPECT_TRUE(Tool->RemoveButton()->isEnabled());
    // A band of 10 x 10 pixels keeps the selection.
    const QPoint a = Client(*A);
    // From 5 pixels before to 5 after A makes a span of exactly 10, which is still too small
    // although A lies inside it. The next band spans 12 and takes effect.
    Band(a - QPoint(5, 5), a + QPoint(5, 5));
    EXPECT_EQ(Selected(), QStringList{u"Bohrung B"_s});
    // A larger one replaces it, with Shift it adds.
    Band(a - QPoint(6, 6), a + QPoint(6, 6));
    EXPECT_EQ(Selected(), QStringList{u"Bohrung A"_s});
    const QPoint c = Client(*C);
    Band(c - QPoint(8, 8), c + QPoint(8, 8), Qt::ShiftModifier);
    EXPECT_EQ(Selected(), (QStringList{u"Bohrung A"_s, u"Bohrung C"_s}));
    // A click beside every object changes nothing.
    Click(QPoint(2, 2));
    EXPECT_EQ(Selected(), (QStringList{u"Bohrung A"_s, u"Bohrung C"_s}));
}

TEST_F(SitePlanToolTest, ALimitNotBelowItsMaximumMovesTheMaximumOneUnitBeyond)
{
    Open();
    // One edit by its index, the text typed into it and all four limits expected afterwards, in
    // the order of Limits().
    struct TCase {
        int Edit;
        QString Typed;
        QList<double> Limits;
    };
    // The rows build on each other, so their order matters. 3000 exceeds the maximum x of 2500,
    // which moves to 3001; 2500 merely equals the maximum y, and that is enough to move it to
    // 2501. The last row raises a maximum above its minimum of 3000 and needs no correction.
    const TCase cases[] = {
        {0, u"600"_s, {600.0, 500.0, 2500.0, 2500.0}},
        {0, u"3000"_s, {3000.0, 500.0, 3001.0, 2500.0}},
        {1, u"2500"_s, {3000.0, 2500.0, 3001.0, 2501.0}},
        // Decimals with the program's separator.
        {2, FloatToStrFixedLocal(4000.5, 1), {3000.0, 2500.0, 4000.5, 2501.0}},
    };
    for (const TCase& c : cases) {
        Enter(Tool->LimitEdit(c.Edit), c.Typed);
        EXPECT_EQ(Limits(), c.Limits) << c.Typed.toStdString();
        EXPECT_EQ(Shown(), c.Limits) << c.Typed.toStdString();
    }
    // The final frame follows the limits.
    EXPECT_EQ(Params->FinalMinR, 3000.0);
    EXPECT_EQ(Params->FinalMinH, 2500.0);
}

TEST_F(SitePlanToolTest, TheAutomaticFrameAndSetToMaximumTakeTheObjectsExtent)
{
    Open();
    const QList<double> extent{1000.0, 1000.0, 2000.0, 1800.0};
    Tool->SetToMaximumButton()->click();
    EXPECT_EQ(Limits(), extent);
    EXPECT_EQ(Shown(), extent);

    // The limits are moved away from the extent behind the tool's back and the plan is bound
    // again. Otherwise they would already hold the extent and the automatic button could do
    // nothing without being noticed.
    Params->SetLimits(0.0, 5000.0, 0.0, 5000.0);
    Tool->SetCurrentSitePlan(Plan);
    Tool->AutomaticButton()->click();
    EXPECT_TRUE(Params->AutoLimits());
    EXPECT_EQ(Limits(), extent);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(Tool->LimitEdit(i)->isEnabled()) << i;
    EXPECT_FALSE(Tool->SetToMaximumButton()->isEnabled());

    // With the automatic frame a removal shrinks the frame to the rest, without a question.
    Click(Client(*B));
    Tool->RemoveButton()->click();
    EXPECT_TRUE(Interaction.Questions.isEmpty());
    EXPECT_EQ(Plan->SitePlanObjects()->Count(), 2);
    EXPECT_EQ(Tool->ObjectList()->count(), 2);
    // Without B the largest x is C's 1500 instead of 2000. The y range stays, since A gives 1000
    // and C gives 1800.
    EXPECT_EQ(Limits(), (QList<double>{1000.0, 1000.0, 1500.0, 1800.0}));

    Tool->UserDefinedButton()->click();
    EXPECT_FALSE(Params->AutoLimits());
    EXPECT_TRUE(Tool->LimitEdit(0)->isEnabled());
}

TEST_F(SitePlanToolTest, TheMeridianHemisphereAndFactorAreStoredWithoutAQuestion)
{
    Params->SetMeridian(6.0);
    // A plan x that differs from the world x of 1000, so that the change of meridian has something
    // visible to put back.
    A->SetPlanX(0.0);
    Open();
    EXPECT_TRUE(Tool->MeridianGroup()->button(1)->isChecked());
    // Back to none: the plan coordinates are the world coordinates again and the frame the
    // objects' extent.
    Tool->MeridianGroup()->button(0)->click();
    EXPECT_EQ(Params->Meridian(), 0.0);
    EXPECT_EQ(A->PlanX(), 1000.0);
    EXPECT_EQ(Limits(), (QList<double>{1000.0, 1000.0, 2000.0, 1800.0}));
    EXPECT_TRUE(Interaction.Questions.isEmpty());

    // Kept before the switch because the next paint overwrites the object's pixel.
    const qint32 northY = C->MapPapY;
    Tool->SouthernBox()->click();
    EXPECT_TRUE(Params->SouthernHemisphere());
    Paint();
    EXPECT_GT(C->MapPapY, northY) << "south: the map grows with the world y";

    Enter(Tool->FactorEdit(), FloatToStrFixedLocal(2.5, 1));
    EXPECT_EQ(Params->CoordFactor(), 2.5);
}

TEST_F(SitePlanToolTest, HidingKeepsTheViewInThePlanAndBindingRestoresIt)
{
    Open();
    Tool->Map()->HorizontalBar()->setValue(80);
    Tool->Map()->VerticalBar()->setValue(40);
    // Read while the tool is still visible, as the rectangle that hiding has to store in the plan.
    const QRect rect = Tool->geometry();
    Tool->HideTool();
    EXPECT_EQ(Tool->CurrentSitePlan(), nullptr);
    EXPECT_FALSE(Tool->isVisible());
    EXPECT_EQ(Plan->MapScrollX, 80);
    EXPECT_EQ(Plan->MapScrollY, 40);
    EXPECT_EQ(Plan->ToolScreenRect, rect);
    // Moved while no plan is bound, so the 80 found after binding again can come from the plan
    // alone.
    Tool->Map()->HorizontalBar()->setValue(0);
    Tool->SetCurrentSitePlan(Plan);
    EXPECT_EQ(Tool->Map()->HorizontalBar()->value(), 80);
    EXPECT_EQ(Tool->Map()->VerticalBar()->value(), 40);
}

TEST_F(SitePlanToolTest, TheInstalledHandlerShowsTheToolForThePlansObjectsNodeOnly)
{
    const QList<IKolvexSectionTools*> handlers = KolvexSectionToolsHandlers();
    ASSERT_EQ(handlers.size(), 1) << "the library's start installs one handler";
    IKolvexSectionTools* handler = handlers.first();
    // The handler makes its tool as a child of this window, so the fixture's own Tool stays empty
    // here and the window's end deletes the handler's tool while the graphic still exists.
    QWidget window;
    handler->FollowSelection(&window, Plan->SitePlanObjects());
    auto* tool = window.findChild<TTool_SitePlan_Objects*>();
    ASSERT_NE(tool, nullptr);
    EXPECT_TRUE(tool->isVisible());
    EXPECT_EQ(tool->CurrentSitePlan(), Plan);
    EXPECT_EQ(tool->ObjectList()->count(), 3);
    handler->FollowSelection(&window, Plan->SitePlanParams());
    EXPECT_FALSE(tool->isVisible());
    EXPECT_EQ(tool->CurrentSitePlan(), nullptr);
    // Code 35 belongs to the sections; a node that is no object-manager node adds nothing.
    EXPECT_FALSE(handler->AddNode(&window, 0, Plan, Plan));
    EXPECT_FALSE(handler->AddNode(&window, 1, Plan, Plan));
    EXPECT_EQ(tool->CurrentSitePlan(), nullptr) << "a hidden tool keeps no plan";
    // TearDown calls this a second time, so stopping must also work when the handler is already
    // gone.
    StopGraphicsSitePlansFrames();
    EXPECT_TRUE(KolvexSectionToolsHandlers().isEmpty());
}

} // namespace
} // namespace TTool_SitePlan_Objects_test
