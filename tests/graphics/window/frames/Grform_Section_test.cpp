// The section tool and the hand tool on the paint surface of the shown graphics window: layers
// picked in borehole logs marked on the overlay, the layer choice ended through the pop-up menu
// (code 23) with and without the dialog's OK, the pan flag with the deferred repaint of map
// pictures, and the automation print frame.
#include "core/model/TK_ClassRegistry.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/KolvexGraphicDocumentState.h"
#include "graphics/document/TK_DrawPolyLine.h"
#include "graphics/document/TK_DrawRectangle.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/World.h"
#include "graphics/window/KL_TC.h"
#include "graphics/window/frames/DLG_GRF_SectionTool.h"
#include "graphics/window/frames/GraphicsWindowFrames.h"
#include "graphics/window/frames/Grform.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/forms/KolvexMainWindowServices.h"
#include "ui/controls/KolvexVisComponents.h"
#include "tests/graphics/window/frames/GraphicsMainWindow_fixture.h"

#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

namespace Grform_Section_test {
namespace {

// A borehole log that picks itself as the layer under any point inside it.
class TKClass_PickingLog : public TKClass_PaintProbe {
    TK_DECLARE_CLASS(TKClass_PickingLog, TKClass_PaintProbe)
public:
    // Answers true only after it has added an entry for this log to the document's section tool.
    // Outside the extent, or when the log is listed already, it answers false and leaves the list
    // as it was.
    bool FindSectionToolLayer(TK_Kolvex*, const QPoint& Point, bool) override
    {
        // Only strictly smaller or larger coordinates are turned away, so a point exactly on an
        // edge still picks the log.
        if (Point.x() < ExtR.Left || Point.x() > ExtR.Right || Point.y() < ExtR.Top || Point.y() > ExtR.Bottom)
            return false;
        TKO_SectionTool* tool = GetGraphSectionTool();
        // The list is searched for this very object, not for an equal extent. That is why a second
        // click on the same log adds no second entry.
        for (qsizetype i = 0; i < tool->SectionToolItems().Count(); ++i) {
            if (tool->SectionToolItems().Item(i)->GraphicElement == this)
                return false;
        }
        auto* item = new TKO_SectionToolItem();
        item->GraphicElement = this;
        // The entry takes the whole extent of the log, wherever inside it the click fell.
        item->RightInfo.RightRect = ExtR;
        tool->SectionToolItems().Insert(item);
        return true;
    }

protected:
    // Protected, so a test cannot put a log on the stack. Instances are created by a collection
    // through ClassOf, as in AddLog, which needs the class registered first.
    TKClass_PickingLog() = default;
};

constexpr quint16 PickingLogClassID = 64175;

// Runs the tools in a started main window, with real tool buttons, mouse events and the pop-up
// menu. Tests give places in page units and let Pixel turn them into client positions, so they do
// not depend on the zoom in use.
class PaintSurfaceSectionTest : public GraphicsMainWindowTest {
protected:
    void SetUp() override
    {
        GraphicsMainWindowTest::SetUp();
        RegisterModelClass<TKClass_PickingLog>(PickingLogClassID);
        Window = Start();
        ASSERT_NE(Window, nullptr);
        Window->resize(900, 700);
        Window->show();
        // The show and resize events are delivered before the surface is fetched and zoomed,
        // because the page scale is worked out from the size of the client.
        ProcessEvents();
        Surface = Window->ActiveSurface();
        ASSERT_NE(Surface, nullptr);
        Surface->ZoomToPage();
        // repaint paints before it returns, so the page and overlay images are filled when a test
        // first reads them.
        Surface->viewport()->repaint();
    }
    // The dialog function is a static member and the pan state is shared as well, so both would
    // outlive the test. The functions installed here capture locals by reference and must not be
    // called after their test has ended.
    void TearDown() override
    {
        TKGPaintForm::SectionToolDialog = nullptr;
        GraphicDocumentState().SetPanInProgress(false);
        GraphicDocumentState().ClearPanDeferredRect();
        GraphicsMainWindowTest::TearDown();
    }

    TKClass_Graphic& Document() const { return *Surface->GGraphic(); }
    QWidget* Client() const { return Surface->viewport(); }
    // The screen world is made anew on each call, so the result follows the present zoom and
    // scroll position. A point kept across a zoom no longer fits.
    QPoint Pixel(qint32 X, qint32 Y) const
    {
        const TWO_System world = Surface->CreateScreenWorld();
        return QPoint(world.ConWX(X), world.ConWY(Y));
    }
    // A button that is already checked is not clicked again. A failed ASSERT leaves only this
    // helper, and the calling test goes on.
    void ChooseTool(const char* Name)
    {
        ProcessEvents();
        QToolButton* button = Window->ToolButton(QString::fromLatin1(Name));
        ASSERT_NE(button, nullptr) << Name;
        if (!button->isChecked())
            QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(button->isChecked()) << Name;
    }
    void Click(const QPoint& P)
    {
        QTest::mousePress(Client(), Qt::LeftButton, {}, P);
        QTest::mouseRelease(Client(), Qt::LeftButton, {}, P);
        ProcessEvents();
    }
    // A group with a log of 200 × 1000 at (X, 500).
    void AddLog(qint32 X)
    {
        auto* group = ObjectAs<TKClass_GraphicGroup>(
            Document().GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_GraphicGroup>()));
        ASSERT_NE(group, nullptr);
        group->SetElementRectangle(QRect(X, 500, 200, 1000));
        // The log goes into the collection of the group, so the document's own list gains the
        // group and not the log.
        auto* log = ObjectAs<TKClass_PickingLog>(group->GroupObjects()->AddClassToCollection(ClassOf<TKClass_PickingLog>()));
        log->SetElementRectangle(QRect(X, 500, 200, 1000));
        log->Basic()->SetIdent(KLOT_EDinCol);
        log->Basic()->SetLayer(Document().ActLayer());
        group->SetExtention();
        // FullScreenRedraw only marks the page as outdated and the repaint then draws it. Without
        // the pair the images would still show the page before the log was added.
        Surface->FullScreenRedraw();
        Surface->viewport()->repaint();
    }
    qsizetype Picked() const { return Document().SectionTool()->SectionToolItems().Count(); }
    // The overlay as shown equals the overlay painted anew.
    bool OverlayIsClean()
    {
        Client()->repaint();
        // A copy of its own, because the lines below paint the overlay again. A mere reference
        // would compare the new image with itself.
        const QImage shown = Surface->OverlayImage().copy();
        Surface->FullScreenRedraw();
        Surface->RenderPage();
        return shown == Surface->OverlayImage();
    }
    // The overlay differs from the page around the page point (a handle is shown there).
    bool MarkedAt(qint32 X, qint32 Y)
    {
        // Both images are brought up to date first. They are then read at the same pixel, so a
        // difference can only come from something painted over the page.
        Surface->RenderPage();
        const QPoint p = Pixel(X, Y) + QPoint(1, 1);
        return Surface->OverlayImage().pixel(p) != Surface->BufferImage().pixel(p);
    }
    // Ends the choice the way a user does: prepares the menu, looks up the entry by its object
    // name, which does not depend on the caption, and triggers it.
    void EndLayerChoice()
    {
        // Emptied so that the menu is not prepared for an element left over from an earlier click.
        Surface->RightInfo = TKL_RightInfo();
        ASSERT_GE(Surface->PreparePopupMenu(), 1);
        QAction* end = nullptr;
        for (QAction* action : Surface->PopupMenu()->actions()) {
            if (action->objectName() == QLatin1String("PopCmdLayerSelEnd"))
                end = action;
        }
        ASSERT_NE(end, nullptr);
        ASSERT_TRUE(end->isVisible());
        end->trigger();
        ProcessEvents();
    }

    TGRF_MAIN* Window = nullptr;
    TKGPaintForm* Surface = nullptr;
};

// The logs cover x from 300 to 500 and from 1200 to 1400, and y from 500 to 1500, so the clicks at
// (400, 800) and (1300, 800) fall into one each.
TEST_F(PaintSurfaceSectionTest, PickedLayersAreMarkedAndJoinedWhenTheDialogIsConfirmed)
{
    AddLog(300);
    AddLog(1200);
    ChooseTool("TB_Section");
    ASSERT_EQ(Surface->KLObjType, KLOT_SectionTool);
    const qsizetype before = Document().GetGraphicObjects()->Count();

    Click(Pixel(400, 800));
    EXPECT_EQ(Picked(), 1);
    EXPECT_TRUE(MarkedAt(300, 500));
    EXPECT_FALSE(MarkedAt(1200, 500));
    EXPECT_TRUE(OverlayIsClean()) << "the handles are part of the overlay as it is painted anew";
    Click(Pixel(1300, 800));
    EXPECT_EQ(Picked(), 2);
    EXPECT_TRUE(MarkedAt(1200, 500));
    // Picking the same log again changes nothing and leaves the marks as they were.
    Click(Pixel(400, 900));
    EXPECT_EQ(Picked(), 2);
    EXPECT_TRUE(MarkedAt(300, 500));
    EXPECT_TRUE(OverlayIsClean());

    // No count can be -1, so the check below also fails when the dialog is never asked.
    qsizetype offered = -1;
    TKGPaintForm::SectionToolDialog = [&](TKClass_Graphic& Graphic, TKClass_SignOutLine&, const QPoint&) {
        offered = Graphic.SectionTool()->SectionToolItems().Count();
        return true;
    };
    EndLayerChoice();
    EXPECT_EQ(offered, 2) << "the dialog sees the picked layers";
    ASSERT_EQ(Document().GetGraphicObjects()->Count(), before + 1);
    // Indexes start at 0: in a list that held before elements, the added one has the index before.
    auto* polyline = ObjectAs<TKClass_DrawPolyLine>(Document().GetGraphicObjects()->Element(before));
    ASSERT_NE(polyline, nullptr);
    EXPECT_EQ(Document().K4_SelectedElement, polyline);
    EXPECT_EQ(Picked(), 0);
    EXPECT_TRUE(Document().SectionToolStarted()) << "the tool starts again";
    EXPECT_EQ(Surface->KLObjType, KLOT_SectionTool);
    EXPECT_TRUE(Window->ToolButton(QStringLiteral("TB_Section"))->isChecked());
    EXPECT_FALSE(MarkedAt(300, 500));
    EXPECT_TRUE(OverlayIsClean());
}

TEST_F(PaintSurfaceSectionTest, ACancelledOrMissingDialogAddsNothingButDropsThePicks)
{
    AddLog(300);
    AddLog(1200);
    ChooseTool("TB_Section");
    const qsizetype before = Document().GetGraphicObjects()->Count();
    // The second round picks the same two logs again. This works only because the first round
    // dropped its picks, as a listed log refuses to be picked twice.
    for (const bool withDialog : {true, false}) {
        Click(Pixel(400, 800));
        Click(Pixel(1300, 800));
        ASSERT_EQ(Picked(), 2);
        int asked = 0;
        if (withDialog) {
            TKGPaintForm::SectionToolDialog = [&](TKClass_Graphic&, TKClass_SignOutLine&, const QPoint&) {
                ++asked;
                return false;
            };
        } else {
            TKGPaintForm::SectionToolDialog = nullptr;
        }
        EndLayerChoice();
        EXPECT_EQ(asked, withDialog ? 1 : 0);
        EXPECT_EQ(Document().GetGraphicObjects()->Count(), before) << withDialog;
        EXPECT_EQ(Picked(), 0) << withDialog;
        EXPECT_TRUE(Document().SectionToolStarted()) << withDialog;
        EXPECT_TRUE(OverlayIsClean()) << withDialog;
    }
}

// The dialog function has to be empty at the beginning, otherwise one left by another test could
// pass for the one installed by the start.
TEST_F(PaintSurfaceSectionTest, TheStartedWindowAsksTheSectionToolDialogAndItsOKAddsTheConnection)
{
    // The start of the graphics window installs the join-layers dialog as the surface's dialog.
    ASSERT_FALSE(static_cast<bool>(TKGPaintForm::SectionToolDialog));
    StartGraphicsWindow();
    // Both are emptied after the start and not before it, so that nothing the start may install
    // there stays in force during the test.
    InstallGraphicOptionsLoad({});
    InstallLayoutOverviewSettingsSave({});
    ASSERT_TRUE(static_cast<bool>(TKGPaintForm::SectionToolDialog));
    AddLog(300);
    AddLog(1200);
    ChooseTool("TB_Section");
    const qsizetype before = Document().GetGraphicObjects()->Count();
    // Cancel comes first and adds nothing, so one starting count serves both rounds: before + 0,
    // then before + 1.
    for (const bool confirm : {false, true}) {
        Click(Pixel(400, 800));
        Click(Pixel(1300, 800));
        ASSERT_EQ(Picked(), 2);
        TModalDialogDriver driver;
        // The answer is registered before the menu entry is triggered, because a modal dialog
        // holds up the caller in its own event loop until it is closed.
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            auto* form = qobject_cast<TDlgSectionTool*>(dialog);
            ASSERT_NE(form, nullptr);
            (confirm ? form->ButtonOK : form->ButtonCancel)->click();
        });
        EndLayerChoice();
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        EXPECT_EQ(driver.Records().size(), 1) << confirm;
        EXPECT_EQ(Document().GetGraphicObjects()->Count(), before + (confirm ? 1 : 0)) << confirm;
        EXPECT_EQ(Picked(), 0) << confirm;
    }
}

TEST_F(PaintSurfaceSectionTest, TwoPicksJoinAtOnceWhenTheToolConnectsAndFillsByItself)
{
    GraphicOptions().AutoConnect2Value = true;
    GraphicOptions().AutoFillSignValue = true;
    AddLog(300);
    AddLog(1200);
    ChooseTool("TB_Section");
    int asked = 0;
    // This function would agree to the join, so a count of 0 at the end shows that it was passed
    // by and not that it refused.
    TKGPaintForm::SectionToolDialog = [&](TKClass_Graphic&, TKClass_SignOutLine&, const QPoint&) {
        ++asked;
        return true;
    };
    const qsizetype before = Document().GetGraphicObjects()->Count();
    Click(Pixel(400, 800));
    EXPECT_EQ(Document().GetGraphicObjects()->Count(), before) << "one layer is not joined";
    // With Shift held the second pick waits for more.
    QTest::mousePress(Client(), Qt::LeftButton, Qt::ShiftModifier, Pixel(1300, 800));
    // Shift belongs to the release as well, since the release decides about joining. The later
    // click at (1300, 900) hits a log already listed, adds no pick and still joins the two.
    QTest::mouseRelease(Client(), Qt::LeftButton, Qt::ShiftModifier, Pixel(1300, 800));
    ProcessEvents();
    EXPECT_EQ(Picked(), 2);
    EXPECT_EQ(Document().GetGraphicObjects()->Count(), before);
    // A release without Shift over two picked layers joins them, the same fill without asking.
    Click(Pixel(1300, 900));
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(Document().GetGraphicObjects()->Count(), before + 1);
    EXPECT_EQ(Picked(), 0);
    EXPECT_TRUE(Document().SectionToolStarted());
}

TEST_F(PaintSurfaceSectionTest, TheHandToolDefersMapPicturesAndRepaintsThemWhenThePanEnds)
{
    TKGraphicDocumentState& state = GraphicDocumentState();
    // An old area is put in first, so that the empty rectangle after the press proves that the
    // press cleared it.
    state.AddPanDeferredRect(TKRect{1, 1, 9, 9});
    ChooseTool("TB_Pan");
    // Press and release use the same point, so the view does not move and only the flag and the
    // deferred area are at work.
    const QPoint start = Client()->rect().center();
    QTest::mousePress(Client(), Qt::LeftButton, {}, start);
    EXPECT_TRUE(state.PanInProgress());
    EXPECT_EQ(state.PanDeferredRect(), TKRect()) << "emptied when the pan starts";
    // A map picture that skipped its drawing meanwhile.
    state.AddPanDeferredRect(TKRect{100, 200, 700, 900});
    // Emptied so that the rectangle found after the release comes from the deferred area alone.
    Document().K4_UpdRectNew = TKRect();
    QTest::mouseRelease(Client(), Qt::LeftButton, {}, start);
    EXPECT_FALSE(state.PanInProgress());
    EXPECT_EQ(Document().K4_UpdRectNew, (TKRect{100, 200, 700, 900})) << "the deferred area is repainted";
    EXPECT_EQ(state.PanDeferredRect(), TKRect()) << "once";

    // A middle press with the hand tool ends panning, repaints the deferred area and empties it.
    state.SetPanInProgress(true);
    state.AddPanDeferredRect(TKRect{0, 0, 5, 5});
    Document().K4_UpdRectNew = TKRect();
    QTest::mousePress(Client(), Qt::MiddleButton, {}, start);
    EXPECT_FALSE(state.PanInProgress());
    EXPECT_EQ(Document().K4_UpdRectNew, (TKRect{0, 0, 5, 5}));
    EXPECT_EQ(state.PanDeferredRect(), TKRect());
    ProcessEvents();
}

TEST_F(PaintSurfaceSectionTest, AutomationPreparesTheSystemPrintFrameAsTheSelection)
{
    // The calls go through the interface of the window, with the method named in a small text of
    // sections and keys.
    IKolvexGraphicsWindow& window = *Window;
    window.COM_OpenGraphicFile(QStringLiteral("[Method]\nName=zoomcrosssection\n"));
    ProcessEvents();
    auto* frame = ObjectAs<TKClass_DrawRectangle>(Document().K4_SelectedElement);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Basic()->ElementName(), QStringLiteral("system print frame"));
    EXPECT_EQ(frame->Basic()->YWide(), Document().GetPageSizeY());
    EXPECT_TRUE(frame->Basic()->Selected());
    // Another method leaves the document alone.
    const qsizetype count = Document().GetGraphicObjects()->Count();
    window.COM_OpenGraphicFile(QStringLiteral("[Method]\nName=Print\n"));
    ProcessEvents();
    EXPECT_EQ(Document().GetGraphicObjects()->Count(), count);
}

} // namespace
} // namespace Grform_Section_test
