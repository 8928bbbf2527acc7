// The objects and line tools of a cross section headless, driven by mouse events on the small
// map and by edits, with questions and file dialogs scripted: picking and the rubber band,
// removing, the meridian, the hemisphere and the factor; drawing points on objects and free
// ground, projecting, table edits, removing points and the line, loading and saving the line;
// and the tools following the properties tree through the installed handler.
#include "graphics/sections/frames/TTool_CrossSection_Line.h"
#include "graphics/sections/frames/TTool_CrossSection_Objects.h"

#include "config/KolvexStartupSteps.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/NumberUtils.h"
#include "graphics/document/frames/TKolvexSmallMap.h"
#include "graphics/sections/TK_SectionObjects.h"
#include "graphics/sections/TK_SectionParams.h"
#include "graphics/sections/frames/GraphicsSectionsFrames.h"
#include "graphics/window/frames/KolvexSectionTools.h"
#include "tests/graphics/sections/Sections_fixture.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/UiContext.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace TTool_CrossSection_test {
namespace {

// Gives each test a section with three objects and at most one open tool on it. Open binds a tool
// to Own and paints it, the mouse helpers send events to its map, and the tests then read the
// result from Own or from the tool's widgets.
class SectionToolsTest : public SectionsFixture {
protected:
    void SetUp() override
    {
        SectionsFixture::SetUp();
        UiContext::Init();
        LoadProgramCursors();
        Guard = std::make_unique<TKInteractionGuard>(Interaction);
        // A section of its own, outside a graphic: the tools' changes build nothing.
        Own = TK_Kolvex::CreateRoot<TKClass_Section>();
        // Starting from zero matters to the meridian test, which goes to 6 and back to 0.
        Own->SectionParams()->SetMeridian(0);
        // The numbers 1, 2 and 3 are the location ids that the tests later compare with
        // LocationID(). A and B share y = 1000 and lie 100 apart, while C sits at x = 1050 between
        // them and 80 higher.
        A = Named(AddObject(*Own, u"P1"_s, 1, 1000, 1000), u"Bohrung A"_s);
        B = Named(AddObject(*Own, u"P1"_s, 2, 1100, 1000), u"Bohrung B"_s);
        C = Named(AddObject(*Own, u"P1"_s, 3, 1050, 1080), u"Bohrung C"_s);
    }
    void TearDown() override
    {
        // The tools point to Own, so they go before it, and everything made in SetUp is given back
        // before the base fixture ends.
        Objects.reset();
        LineTool.reset();
        Own.reset();
        Guard.reset();
        UiContext::Free();
        SectionsFixture::TearDown();
    }
    static TKClass_SectionObject* Named(TKClass_SectionObject* Object, const QString& Name)
    {
        Object->SetLongName(Name);
        return Object;
    }
    // Binds the section before the tool is shown, then paints once so that the objects have map
    // pixels to click on. The returned pointer is only borrowed, as Tool keeps the ownership.
    template <class T>
    T* Open(std::unique_ptr<T>& Tool)
    {
        Tool.reset(TKolvexSubForm::Create<T>(nullptr));
        Tool->SetCurrentSection(Own.get());
        Tool->show();
        Paint(*Tool);
        return Tool.get();
    }
    // Painting computes the map pixels.
    static void Paint(TTool_CrossSection& Tool) { (void)Tool.Map()->PaintBox()->grab(); }
    // Turns a map pixel into a paint box position: a margin of 20 less the scroll position. With
    // both bars at 0, map point (100, 50) is at (120, 70); with the horizontal bar at 30 it is at
    // (90, 70).
    static QPoint Client(TTool_CrossSection& Tool, const QPoint& Map)
    {
        return Map + QPoint(20 - Tool.Map()->HorizontalBar()->value(), 20 - Tool.Map()->VerticalBar()->value());
    }
    // Reads the pixels left by the last painting, so the tool has to be painted again after a
    // change that moves objects.
    static QPoint Client(TTool_CrossSection& Tool, const TKClass_SectionObject& Object)
    {
        return Client(Tool, QPoint(Object.MapPapX, Object.MapPapY));
    }
    // sendEvent delivers at once, so the tool has handled the event when this returns. A move is
    // caused by no button and carries NoButton, with the held ones in Buttons; a release names the
    // left button while Buttons is already empty.
    static void Mouse(TTool_CrossSection& Tool, QEvent::Type Type, const QPoint& P, Qt::MouseButtons Buttons,
                      Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        QWidget* box = Tool.Map()->PaintBox();
        QMouseEvent event(Type, QPointF(P), QPointF(box->mapToGlobal(P)),
                          Type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Buttons, Modifiers);
        QApplication::sendEvent(box, &event);
    }
    // Paints after the release so that a following Client call works with current pixels.
    static void Click(TTool_CrossSection& Tool, const QPoint& P)
    {
        Mouse(Tool, QEvent::MouseButtonPress, P, Qt::LeftButton);
        Mouse(Tool, QEvent::MouseButtonRelease, P, Qt::NoButton);
        Paint(Tool);
    }
    // Drags in a single move, with the same modifiers on press, move and release, so the result
    // does not depend on which of the three the tool looks at.
    static void Band(TTool_CrossSection& Tool, const QPoint& From, const QPoint& To, Qt::KeyboardModifiers Modifiers)
    {
        Mouse(Tool, QEvent::MouseButtonPress, From, Qt::LeftButton, Modifiers);
        Mouse(Tool, QEvent::MouseMove, To, Qt::LeftButton, Modifiers);
        Mouse(Tool, QEvent::MouseButtonRelease, To, Qt::NoButton, Modifiers);
        Paint(Tool);
    }
    // Sorted by name, so a comparison does not depend on the order in which objects were picked.
    // Objects must be open.
    QStringList Selected() const
    {
        QStringList names;
        for (const TKClass_SectionObject* object : Objects->SelectedObjects())
            names << object->LongName();
        names.sort();
        return names;
    }
    // Changing the item's text makes the table report a changed item, as typing into the cell
    // would. The cell must already have an item; column 1 holds x and column 2 holds y.
    void Edit(int Row, int Column, const QString& Text)
    {
        LineTool->PointTable()->item(Row, Column)->setText(Text);
    }

    // Declared before Guard and thus destroyed after it, so the guard never refers to a recorder
    // that is gone.
    TKRecordingInteraction Interaction;
    std::unique_ptr<TKInteractionGuard> Guard;
    TKOwned<TKClass_Section> Own;
    // Plain pointers to objects of Own. The test that removes objects does not read through them
    // afterwards.
    TKClass_SectionObject* A = nullptr;
    TKClass_SectionObject* B = nullptr;
    TKClass_SectionObject* C = nullptr;
    std::unique_ptr<TTool_CrossSection_Objects> Objects;
    std::unique_ptr<TTool_CrossSection_Line> LineTool;
};

TEST_F(SectionToolsTest, TheObjectsToolOpensAtItsMinimumSizeWithItsCaptionAndHints)
{
    Open(Objects);
    EXPECT_EQ(Objects->size(), QSize(800, 600));
    EXPECT_EQ(Objects->minimumSize(), QSize(800, 600));
    EXPECT_TRUE(Objects->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(Objects->windowTitle(), MessageText(2382) + u": "_s + MessageText(1408));
    EXPECT_EQ(Objects->ModeButton(TKolvexSmallMap::mZoomIn)->toolTip(),
              MessageText(1382) + u"\n("_s + MessageText(4691) + u")"_s);
    // Goes through the buttons found at run time, so a button added later without a hint fails
    // here and is named in the output.
    for (QToolButton* button : Objects->findChildren<QToolButton*>())
        EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
    EXPECT_EQ(Objects->ToolMode(), TKolvexSmallMap::mPointer);
    EXPECT_EQ(Objects->ObjectList()->count(), 3);
    // Nothing is selected yet, so there is nothing to remove.
    EXPECT_FALSE(Objects->RemoveButton()->isEnabled());
}

TEST_F(SectionToolsTest, PickingAndTheRubberBandSelectObjects)
{
    Open(Objects);
    Click(*Objects, Client(*Objects, *B));
    EXPECT_EQ(Selected(), QStringList{u"Bohrung B"_s});
    EXPECT_TRUE(Objects->RemoveButton()->isEnabled());
    // The x value of B appears twice, plain and in parentheses, both with five decimals in the
    // local number format.
    EXPECT_EQ(Objects->ValueLabel(0)->text(), FloatToStrFixedLocal(1100, 5) + u" ("_s + FloatToStrFixedLocal(1100, 5) + u")"_s);

    // 10 x 10 around A: nothing changes.
    const QPoint a = Client(*Objects, *A);
    // The band runs from a - 5 to a + 5. It must count neither as a band nor as a click on A, so B
    // stays selected; the next one, 12 pixels wide, does count.
    Band(*Objects, a - QPoint(5, 5), a + QPoint(5, 5), Qt::NoModifier);
    EXPECT_EQ(Selected(), QStringList{u"Bohrung B"_s});
    // Larger around A: replaces; with Shift around C: adds.
    Band(*Objects, a - QPoint(6, 6), a + QPoint(6, 6), Qt::NoModifier);
    EXPECT_EQ(Selected(), QStringList{u"Bohrung A"_s});
    const QPoint c = Client(*Objects, *C);
    // Without Shift this band would replace A by C, as the band before replaced B by A.
    Band(*Objects, c - QPoint(8, 8), c + QPoint(8, 8), Qt::ShiftModifier);
    EXPECT_EQ(Selected(), (QStringList{u"Bohrung A"_s, u"Bohrung C"_s}));
}

TEST_F(SectionToolsTest, RemovingAPlacedObjectAsksAndFreesItsVertices)
{
    // A takes the first vertex and a free point at (1200, 1000) follows, so only one of the three
    // objects is placed.
    DirectVertex(*Own, *A);
    Line(*Own, {{1200, 1000}});
    Open(Objects);
    Objects->ObjectList()->selectAll();
    // Answers are queued before the click, because the question is put and answered while click()
    // runs.
    Interaction.QueueAnswer(mrNo);
    Objects->RemoveButton()->click();
    ASSERT_EQ(Interaction.Questions.size(), 1) << "only the placed object is asked for";
    EXPECT_EQ(Interaction.Questions[0].Msg, u"The object 'Bohrung A' is used in the cross-section. Do you really want to delete it?"_s);
    EXPECT_EQ(Interaction.Questions[0].Caption, MessageText(1324));
    EXPECT_EQ(Own->SectionObjects()->Count(), 1) << "No keeps A, the others go";
    // Point 0 still carries A's location id, so the refused removal left the vertex bound.
    EXPECT_EQ(Own->SectionPoints()->Point(0)->LocationID(), 1);

    // Only A is left in the list, and this time the answer lets it go.
    Objects->ObjectList()->selectAll();
    Interaction.QueueAnswer(mrYes);
    Objects->RemoveButton()->click();
    EXPECT_EQ(Own->SectionObjects()->Count(), 0);
    EXPECT_EQ(Objects->ObjectList()->count(), 0);
    // The vertex outlives its object: it stays in the line as a free point with location -1 and no
    // project.
    const TKClass_SectionPoint* freed = Own->SectionPoints()->Point(0);
    EXPECT_EQ(freed->LocationID(), -1);
    EXPECT_TRUE(freed->ProjectID().isEmpty());
}

TEST_F(SectionToolsTest, AnotherMeridianAsksOnlyWhenTheSectionHasALine)
{
    Open(Objects);
    // Without nodal points nothing is asked.
    Objects->MeridianGroup()->button(1)->click();
    EXPECT_TRUE(Interaction.Questions.isEmpty());
    // Button 1 of the group stands for meridian 6, button 0 for meridian 0.
    EXPECT_EQ(Own->SectionParams()->Meridian(), 6.0);

    // The points go straight into the section while the tool is open, so the tool has to look at
    // the section when the button is clicked.
    Line(*Own, {{1000, 1000}, {1100, 1000}});
    Interaction.QueueAnswer(mrNo);
    Objects->MeridianGroup()->button(3)->click();
    ASSERT_EQ(Interaction.Questions.size(), 1);
    EXPECT_EQ(Interaction.Questions[0].Msg, MessageText(4288) + u"\n"_s + MessageText(5839));
    EXPECT_EQ(Interaction.Questions[0].Caption, MessageText(1325));
    EXPECT_EQ(Interaction.Questions[0].Buttons, (TMsgDlgButtons{mbYes, mbNo}));
    EXPECT_EQ(Own->SectionParams()->Meridian(), 6.0);
    EXPECT_TRUE(Objects->MeridianGroup()->button(1)->isChecked()) << "the group shows the stored value again";
    EXPECT_EQ(Own->SectionPoints()->Count(), 2);

    // Yes stores the new meridian and drops both points, where No kept the old value and the line.
    Interaction.QueueAnswer(mrYes);
    Objects->MeridianGroup()->button(0)->click();
    EXPECT_EQ(Own->SectionParams()->Meridian(), 0.0);
    EXPECT_EQ(Own->SectionPoints()->Count(), 0) << "the line is cleared";
}

TEST_F(SectionToolsTest, HemisphereAndFactorAreStored)
{
    Open(Objects);
    Objects->SouthernBox()->click();
    EXPECT_TRUE(Own->SectionParams()->SouthernHemisphere());
    // The map pixels change only with a painting, so the comparison below needs this one.
    Paint(*Objects);
    // Pixel y grows downwards. A has y = 1000 and C has 1080, so a smaller pixel y for A means
    // that C is drawn below it.
    EXPECT_LT(A->MapPapY, C->MapPapY) << "in the south the larger northing is drawn lower";
    Objects->FactorEdit()->clear();
    // Keys are sent one by one, so the edit's input check sees each character. The comma is taken
    // as the decimal separator and gives 2.5.
    QTest::keyClicks(Objects->FactorEdit(), u"2,5"_s);
    EXPECT_DOUBLE_EQ(Own->SectionParams()->CoordFactor(), 2.5);
    QTest::keyClicks(Objects->FactorEdit(), u"x"_s);
    EXPECT_EQ(Objects->FactorEdit()->text(), u"2,5"_s) << "no letters";
}

TEST_F(SectionToolsTest, DrawingPointsPlacesObjectsOnceAndFreePointsAtTheWorldPoint)
{
    Open(LineTool);
    EXPECT_EQ(LineTool->ToolMode(), TTool_CrossSection::kModeDrawPoints);
    EXPECT_EQ(LineTool->windowTitle(), MessageText(2382) + u": "_s + MessageText(2776));
    EXPECT_FALSE(LineTool->ModeButton(TTool_CrossSection::kModeProject)->isEnabled());
    Click(*LineTool, Client(*LineTool, *A));
    // The second click meets an object that is already on the line and must leave the count at 1.
    Click(*LineTool, Client(*LineTool, *A));
    EXPECT_EQ(A->PositionType(), spt_direct);
    ASSERT_EQ(Own->SectionPoints()->Count(), 1) << "an object on the line adds no point";
    // Thirty pixels to the right of A at the same height, on ground without an object.
    const QPoint free(A->MapPapX + 30, A->MapPapY);
    Click(*LineTool, Client(*LineTool, free));
    ASSERT_EQ(Own->SectionPoints()->Count(), 2);
    const TKClass_SectionPoint* point = Own->SectionPoints()->Point(1);
    double x = 0;
    double y = 0;
    // The expected coordinates come from the section's own conversion of the same pixel, so the
    // check holds at whatever scale the map was drawn.
    Own->MapToWorld(free, x, y);
    EXPECT_EQ(point->LocationID(), -1);
    EXPECT_DOUBLE_EQ(point->XCoord(), x);
    EXPECT_DOUBLE_EQ(point->YCoord(), y);
    QTableWidget* table = LineTool->PointTable();
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->item(0, 0)->text(), u"Bohrung A"_s);
    EXPECT_EQ(table->item(0, 1)->text(), u"1000.00000"_s);
    EXPECT_TRUE(table->item(1, 0)->text().isEmpty());
    // The row of the point just drawn becomes the current one.
    EXPECT_EQ(table->currentRow(), 1);
    // Projecting was disabled on the empty line and is possible now that there are two points.
    EXPECT_TRUE(LineTool->ModeButton(TTool_CrossSection::kModeProject)->isEnabled());
}

TEST_F(SectionToolsTest, ProjectingOneByOneAndAll)
{
    // The line runs at y = 1010 from x = 990 to 1110, so the x values 1000, 1050 and 1100 of the
    // three objects all fall within it.
    Line(*Own, {{990, 1010}, {1110, 1010}});
    Open(LineTool);
    LineTool->ModeButton(TTool_CrossSection::kModeProject)->click();
    Click(*LineTool, Client(*LineTool, *A));
    EXPECT_EQ(A->PositionType(), spt_projection);
    Click(*LineTool, Client(*LineTool, *A));
    EXPECT_EQ(A->PositionType(), spt_none) << "a second click takes the projection back";
    // The second click left A without a position, so the button starts with all three objects
    // unplaced.
    LineTool->Button(u"BTProjectAll"_s)->click();
    EXPECT_EQ(A->PositionType(), spt_projection);
    EXPECT_EQ(B->PositionType(), spt_projection);
    EXPECT_EQ(C->PositionType(), spt_projection);
}

TEST_F(SectionToolsTest, TableEditsTakeNumbersWithACommaAndIgnoreOthers)
{
    DirectVertex(*Own, *A);
    Line(*Own, {{1100, 1000}});
    Open(LineTool);
    // The field A is the position type expected of object A after the edit. The cases run in order
    // on the same point, each starting from what the one before left behind.
    const struct {
        QString Text;
        double X;
        qint16 Location;
        TSectionPositionType A;
    } cases[] = {
        {u"abc"_s, 1000, 1, spt_direct},         // no number: nothing changes, A stays bound
        {u"1000"_s, 1000, 1, spt_direct},        // the same value
        {u"1234,5"_s, 1234.5, -1, spt_none},     // stored; A set free
        {u"1050.0"_s, 1050, -1, spt_none},       // no object on (1050, 1000)
    };
    for (const auto& c : cases) {
        Edit(0, 1, c.Text);
        const TKClass_SectionPoint* point = Own->SectionPoints()->Point(0);
        EXPECT_DOUBLE_EQ(point->XCoord(), c.X) << c.Text.toStdString();
        EXPECT_EQ(A->PositionType(), c.A) << c.Text.toStdString();
        EXPECT_EQ(point->LocationID(), c.Location) << c.Text.toStdString();
    }
    // The text typed as 1050.0 is written back with five decimals.
    EXPECT_EQ(LineTool->PointTable()->item(0, 1)->text(), u"1050.00000"_s);
    // Y onto C's northing: C is bound to the point.
    Edit(0, 2, u"1080"_s);
    // The point was at (1050, 1000). With y = 1080 it lies exactly on C at (1050, 1080), which is
    // enough to bind the object.
    EXPECT_EQ(C->PositionType(), spt_direct);
    EXPECT_EQ(Own->SectionPoints()->Point(0)->LocationID(), 3);
    EXPECT_EQ(LineTool->PointTable()->item(0, 0)->text(), u"Bohrung C"_s);
}

TEST_F(SectionToolsTest, RemovingPointsAndTheLine)
{
    DirectVertex(*Own, *A);
    Line(*Own, {{1100, 1010}, {1200, 1010}});
    Open(LineTool);
    LineTool->ModeButton(TTool_CrossSection::kModeProject)->click();
    // Row 0 is the vertex of A. Two points remain after its removal, enough to stay in the
    // projecting mode.
    LineTool->PointTable()->setCurrentCell(0, 1);
    LineTool->Button(u"BTRemovePoint"_s)->click();
    EXPECT_EQ(A->PositionType(), spt_none) << "its object is set free";
    EXPECT_EQ(Own->SectionPoints()->Count(), 2);
    EXPECT_EQ(LineTool->ToolMode(), TTool_CrossSection::kModeProject);
    // The rows have moved up, so row 1 is now the last point, (1200, 1010).
    LineTool->PointTable()->setCurrentCell(1, 1);
    LineTool->Button(u"BTRemovePoint"_s)->click();
    EXPECT_EQ(Own->SectionPoints()->Count(), 1);
    EXPECT_EQ(LineTool->ToolMode(), TKolvexSmallMap::mPointer) << "fewer than two points: back to the pointer";
    EXPECT_EQ(LineTool->PointTable()->rowCount(), 1);
    LineTool->Button(u"BTRemoveLine"_s)->click();
    EXPECT_EQ(Own->SectionPoints()->Count(), 0);
    EXPECT_EQ(LineTool->PointTable()->rowCount(), 1) << "never fewer than one data row";
    // The row still shown is an empty one, and without points there is no line to remove.
    EXPECT_FALSE(LineTool->Button(u"BTRemoveLine"_s)->isEnabled());
}

TEST_F(SectionToolsTest, TheLineIsSavedAndLoadedThroughTheFileDialogs)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"line.lin"_s);
    QList<TKFileDialogArguments> asked;
    // Builds a dialog handler that returns the given name. Name is captured by value because the
    // handler is called after answer has returned, while asked is shared by all handlers.
    const auto answer = [&asked](const QString& Name) {
        return [&asked, Name](TKDialogArguments& Arguments) {
            // The cast to a reference throws if the tool passes arguments of another kind, which
            // fails the test.
            auto& args = dynamic_cast<TKFileDialogArguments&>(Arguments);
            // Copied before the name is filled in, so asked keeps the arguments as the tool passed
            // them.
            asked.append(args);
            args.FileName = Name;
            return mrOk;
        };
    };
    DirectVertex(*Own, *A);
    Line(*Own, {{1100, 1040}, {1200, 1040}});
    Open(LineTool);
    {
        // The guard lives only in this block, so the scripted answer covers this one save.
        TKDialogGuard save(kdlg_SaveFile, answer(file));
        LineTool->Button(u"BTSave"_s)->click();
    }
    ASSERT_TRUE(QFile::exists(file));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].Filter, MessageText(1712));
    EXPECT_EQ(asked[0].RegKey, u"CrossSectionLine"_s);

    // Clears the line and frees A, so what is found after loading can only come from the file.
    LineTool->Button(u"BTRemoveLine"_s)->click();
    ASSERT_EQ(A->PositionType(), spt_none);
    // Scrolled away from 0 so that the return to 0 after loading can be seen.
    LineTool->Map()->HorizontalBar()->setValue(400);
    {
        TKDialogGuard open(kdlg_OpenFile, answer(file));
        LineTool->Button(u"BTLoad"_s)->click();
    }
    ASSERT_EQ(Own->SectionPoints()->Count(), 3);
    EXPECT_EQ(A->PositionType(), spt_direct) << "the object on the first point is bound again";
    EXPECT_DOUBLE_EQ(Own->SectionPoints()->Point(2)->XCoord(), 1200);
    EXPECT_EQ(LineTool->PointTable()->rowCount(), 3);
    EXPECT_EQ(LineTool->Map()->HorizontalBar()->value(), 0) << "show all";
    EXPECT_EQ(asked[1].Filter, MessageText(1712));

    // A file that cannot be read: the error passes on after the clean-up.
    LineTool->Map()->HorizontalBar()->setValue(400);
    TKDialogGuard open(kdlg_OpenFile, answer(dir.filePath(u"missing.lin"_s)));
    // Called directly and not through the button, since Qt does not support exceptions that leave
    // a slot during signal delivery.
    EXPECT_ANY_THROW(LineTool->LoadLine());
    EXPECT_EQ(LineTool->Map()->HorizontalBar()->value(), 0);
    // Whatever the failed loading left in the section, the table must match it, with one row as
    // the minimum.
    EXPECT_EQ(LineTool->PointTable()->rowCount(), qMax<qsizetype>(1, Own->SectionPoints()->Count()));
}

TEST_F(SectionToolsTest, TheToolsFollowTheTreeThroughTheHandlerInstalledAtStart)
{
    TKStartupSteps steps;
    RegisterGraphicsSectionsFramesStartupSteps(steps);
    steps.Start(kstp_UserInterface);
    ASSERT_EQ(KolvexSectionToolsHandlers().size(), 1);
    IKolvexSectionTools* tools = KolvexSectionToolsHandlers().first();
    // The handler makes its tools as children of this window, which is how findChild reaches them
    // and why the window deletes them.
    QWidget window;
    tools->FollowSelection(&window, Own->SectionObjects());
    auto* objects = window.findChild<TTool_CrossSection_Objects*>();
    ASSERT_NE(objects, nullptr);
    EXPECT_TRUE(objects->isVisible());
    EXPECT_EQ(objects->CurrentSection(), Own.get());

    // A scroll position other than 0, to be found again in the section once the tool is hidden.
    objects->Map()->VerticalBar()->setValue(64);
    // Selecting the points swaps the tools: the line tool appears and the objects tool is hidden
    // and unbound.
    tools->FollowSelection(&window, Own->SectionPoints());
    auto* line = window.findChild<TTool_CrossSection_Line*>();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->isVisible());
    EXPECT_FALSE(objects->isVisible());
    EXPECT_EQ(objects->CurrentSection(), nullptr) << "unbound when hidden";
    EXPECT_EQ(Own->MapVerticalPosition, 64) << "the view is kept with the section";
    EXPECT_GT(Own->ToolScreenRect.width(), 0);

    // The parameters belong to neither tool, so the line tool is hidden and nothing takes its
    // place.
    tools->FollowSelection(&window, Own->SectionParams());
    EXPECT_FALSE(line->isVisible());
    EXPECT_EQ(line->CurrentSection(), nullptr);
    EXPECT_FALSE(tools->AddNode(&window, 0, Own.get(), Own->SectionParams())) << "no object-manager node";
    EXPECT_EQ(objects->CurrentSection(), nullptr) << "a hidden tool keeps no section";
    EXPECT_FALSE(tools->AddNode(&window, 1, Own.get(), Own->SectionParams())) << "site plans are not this handler's";
    steps.Stop();
    EXPECT_TRUE(KolvexSectionToolsHandlers().isEmpty());
}

} // namespace
} // namespace TTool_CrossSection_test
