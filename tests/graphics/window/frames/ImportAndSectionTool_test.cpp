/*
 * Drives the polyline import and the section-tool settings through their dialogs and checks what
 * reaches the graphic, the undo menu and the registry. The import tests share a fixture with a
 * temporary folder, a recording message sink and a shown paint form: a small text goes in, and
 * integer drawing points are compared. Where a call blocks on a modal dialog, handlers are queued
 * on the driver beforehand, in the order the dialogs will open. Other tests show the import dialog
 * without blocking and call its methods directly. The settings tests compare the options in memory
 * with the values stored in the registry.
 */
#include "core/collections/KolvexRegistry.h"
#include "core/util/GeometryUtils.h"
#include "graphics/document/KolvexSectionSitePlanModel.h"
#include "graphics/document/TK_DrawPolyLine.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/window/KL_TC.h"
#include "graphics/window/frames/DLG_GRF_ImportPoly.h"
#include "graphics/window/frames/Kl_GraphicPaintBox.h"
#include "graphics/window/frames/DLG_GRF_SectionToolConfig.h"
#include "graphics/window/frames/Grform.h"
#include "tests/graphics/document/DbfTable_fixture.h"
#include "tests/graphics/window/frames/GraphicsWindow_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <cmath>
#include <memory>

namespace ImportAndSectionTool_test {
namespace {

using namespace KolvexDbfFixture;

// Finds a control by its object name and exact type. A failed lookup is reported with EXPECT,
// since ASSERT needs a void function; the null pointer is then still returned to the caller.
template <class T>
T* child(QWidget* dialog, const char* name)
{
    T* widget = dialog->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// Replaces the text through key events, so the edit's own key handling takes part as it would for
// a user.
void typeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    // Deleting is a step of its own because an empty text sends no keys below; without it the row
    // that types "" would leave the old unit in place.
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Chooses the file in the open dialog as a user would: its name typed, then Return.
void ChooseFile(QWidget* dialog, const QString& path)
{
    // The cast fails if another dialog opened in this place, and the message then names its class.
    // ASSERT leaves only this helper, not the test that queued it.
    auto* fileDialog = qobject_cast<QFileDialog*>(dialog);
    ASSERT_NE(fileDialog, nullptr) << dialog->metaObject()->className();
    const QFileInfo info(path);
    // The directory must be set first, because only the bare file name is typed below and it is
    // resolved against this directory.
    fileDialog->setDirectory(info.path());
    fileDialog->selectFile(path);
    // This is the object name of the line edit inside Qt's own file dialog, so the helper depends
    // on the widget-based dialog and not on a native one.
    auto* edit = fileDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    edit->setText(info.fileName());
    QTest::keyClick(edit, Qt::Key_Return);
}

// Collects the polylines in the order of the graphic's collection and skips objects of other
// types. The list holds the graphic's own objects, not copies; a graphic without a collection
// gives an empty list.
QList<TKClass_DrawPolyLine*> Polylines(const TKClass_Graphic& graphic)
{
    QList<TKClass_DrawPolyLine*> result;
    const TKClass_GraphicObjects* objects = graphic.GetGraphicObjects();
    for (qsizetype i = 0; objects && i < objects->Count(); ++i)
        if (auto* polyline = ObjectAs<TKClass_DrawPolyLine>(objects->CollectionItemClass(i)))
            result.append(polyline);
    return result;
}

// Reads the integer drawing coordinates, not the world values they were computed from. A polyline
// without a point list gives an empty result.
QList<QPoint> DrawingPoints(const TKClass_DrawPolyLine& polyline)
{
    QList<QPoint> result;
    const TKClass_PolyPoints* points = polyline.PolyPoints();
    for (qsizetype i = 0; points && i < points->Count(); ++i)
        result.append(points->PointAt(i)->Point());
    return result;
}

class ImportPolylinesTest : public GraphicsWindowTest {
protected:
    void SetUp() override
    {
        GraphicsWindowTest::SetUp();
        // The import files are written here, so without a usable temporary folder the test stops
        // before its body runs.
        ASSERT_TRUE(Folder.isValid());
        Surface = std::make_unique<TKGPaintForm>();
        // The surface is handed a plain pointer to the sink, so the sink has to outlive it.
        Surface->SetMsgWinHandle(&Sink);
        Surface->resize(400, 300);
        Surface->show();
        ProcessEvents();
        // Whatever was posted while the form was created and shown is dropped, so a code found
        // later was posted by the test's own actions.
        Sink.Posted.clear();
    }
    void TearDown() override
    {
        // The surface goes before the base fixture is torn down and while the sink still exists.
        Surface.reset();
        GraphicsWindowTest::TearDown();
    }
    // Writes the bytes as they are and returns the full path. The file is closed by the destructor
    // of QFile on return, so the content is complete before a reader opens it.
    QString WriteFile(const QString& name, const QByteArray& content)
    {
        const QString path = Folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }
    QTemporaryDir Folder;
    TRecordingGraphicSink Sink;
    // Declared after the sink: members are destroyed in reverse order, so the surface would go
    // first even without the reset in TearDown.
    std::unique_ptr<TKGPaintForm> Surface;
};

// Import, add and close through the surface: identifier lines, "D" exponents, "end" in lower
// case, a last polyline without END (added, though the reader counts only polylines closed by
// END); drawing coordinates are the world values × 100 rounded, the outlines black without a
// side table; the undo step and code 27 follow.
TEST_F(ImportPolylinesTest, SurfaceImportAddsRoundedPolylinesWithBlackOutlines)
{
    // The numbers behind the 7 are not a point: the labels later report 5 points and a Max-Y of
    // 60, not 678.9. The values are picked for rounding: 3.004 × 100 = 300.4 gives 300, 30.006 ×
    // 100 = 3000.6 gives 3001, and 1.5D+01 is 15, so 1500.
    const QString path = WriteFile(QStringLiteral("lines.lin"),
                                   "1\n1.5D+01 2.25\n3.004 -4.5\nend\n"
                                   "7 1234.5 678.9\n10 20\n30.006 40\n50 60\n");
    TModalDialogDriver driver;
    QStringList shown;
    bool addEnabledBefore = true;
    // The first handler serves the import dialog and the second one the file dialog that opens
    // from it.
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        addEnabledBefore = child<TKolvexButton>(dialog, "ButtonAdd")->isEnabled();
        // A unit of 0 must not collapse the points to the origin; the expected coordinates below
        // are still the world values × 100.
        typeInto(child<TRealEdit>(dialog, "EDUnit"), QStringLiteral("0"));
        // The clicks are deferred until the handler has returned, because the import button opens
        // a second modal dialog that the driver has to serve. The dialog pointer is captured by
        // value, since the handler's parameter is gone by then; the referenced locals live on
        // while ImportPolys blocks.
        QTimer::singleShot(0, dialog, [&, dialog] {
            ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, QStringLiteral("&Import file...")));
            // The click above comes back after the file dialog has closed and the file is read, so
            // the labels already hold the results.
            for (const char* name : {"LBPolylines", "LBPoints", "LBMinX", "LBMaxY"})
                shown.append(child<QLabel>(dialog, name)->text());
            ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, QStringLiteral("Add polyline(s)")));
            ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, QStringLiteral("&Close")));
        });
    });
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) { ChooseFile(dialog, path); });

    Surface->EnableBackSteps();
    // True means that polylines were added; the next test gets false when the dialog closes
    // without adding.
    EXPECT_TRUE(Surface->ImportPolys());
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_EQ(Surface->GetBackStepMenuName(), QStringLiteral("&Undo: Import polylines\tCtrl+Z"));
    ASSERT_EQ(driver.Records().size(), 2);
    EXPECT_EQ(driver.Records()[0].Title, QStringLiteral("Import polyline(s)"));
    EXPECT_FALSE(addEnabledBefore);
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Polylines: 1"), QStringLiteral("Points: 5"),
                                   QStringLiteral("Min-X: 3.004"), QStringLiteral("Max-Y: 60")}));

    // Two polylines arrive although the label counted one: the second has no END but is added all
    // the same.
    const QList<TKClass_DrawPolyLine*> lines = Polylines(*Surface->GGraphic());
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(DrawingPoints(*lines[0]), (QList<QPoint>{{1500, 225}, {300, -450}}));
    EXPECT_EQ(DrawingPoints(*lines[1]), (QList<QPoint>{{1000, 2000}, {3001, 4000}, {5000, 6000}}));
    for (TKClass_DrawPolyLine* line : lines) {
        ASSERT_NE(line->OutLine(), nullptr);
        EXPECT_EQ(line->OutLine()->Color(), 0) << "black once added";
    }
    EXPECT_TRUE(Surface->GGraphic()->IsChangedGraph);
    EXPECT_TRUE(Sink.PostedCodes().contains(27));
}

// More than 8192 points keep 8192 with the warning; closing with pending polylines asks, No
// keeps the dialog open, Yes closes without adding.
TEST_F(ImportPolylinesTest, TooManyPointsWarnAndClosingPendingAsks)
{
    QByteArray content = "1\n";
    // Writes the points 0 to 8192, which is 8193 of them and so one more than the limit; exactly
    // one point has to be dropped.
    for (int i = 0; i < 8193; ++i)
        content += QByteArray::number(i) + " 1\n";
    // The first END closes the polyline. The second one must not produce an empty polyline, which
    // the pending count of 1 checks.
    content += "END\nEND\n";
    const QString path = WriteFile(QStringLiteral("long.ply"), content);
    TModalDialogDriver driver;
    qsizetype kept = -1;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TDLG_GRF_ImportPoly*>(dialog);
        ASSERT_NE(form, nullptr);
        QTimer::singleShot(0, dialog, [&, form] {
            ASSERT_TRUE(TModalDialogDriver::ClickButton(form, QStringLiteral("&Import file...")));
            ASSERT_NE(form->Pending(), nullptr);
            ASSERT_EQ(form->Pending()->Count(), 1);
            // The count is taken while the dialog is still open, because the pending polylines
            // belong to it and are discarded on closing.
            kept = ObjectAs<TKClass_DrawPolyLine>(form->Pending()->CollectionItemClass(0))->PolyPoints()->Count();
            // This click raises the question that is answered with No, so the dialog must survive
            // it; the second click below raises it again and gets Yes.
            ASSERT_TRUE(TModalDialogDriver::ClickButton(form, QStringLiteral("&Close")));
            EXPECT_TRUE(form->isVisible()) << "No keeps the dialog open";
            ASSERT_TRUE(TModalDialogDriver::ClickButton(form, QStringLiteral("&Close")));
        });
    });
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) { ChooseFile(dialog, path); });
    // The three message boxes follow in this order: the warning about the points, the question
    // answered with No, the question answered with Yes. With the import and file dialogs before
    // them that makes five records, indexed 0 to 4.
    driver.ExpectClick(QStringLiteral("OK"));
    driver.ExpectClick(QStringLiteral("&No"));
    driver.ExpectClick(QStringLiteral("&Yes"));

    Surface->EnableBackSteps();
    EXPECT_FALSE(Surface->ImportPolys());
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_FALSE(Surface->CanDoBackStep()) << "no undo step without added polylines";
    EXPECT_EQ(kept, 8192);
    ASSERT_EQ(driver.Records().size(), 5);
    EXPECT_EQ(driver.Records()[2].Title, QStringLiteral("Import polyline(s)"));
    EXPECT_EQ(driver.Records()[2].Icon, QStringLiteral("warning"));
    // simplified() turns line breaks and runs of blanks into single spaces, so the comparison does
    // not depend on how the message is wrapped.
    EXPECT_TRUE(driver.Records()[2].Text.simplified().contains(QStringLiteral("more than 8192 points")))
        << driver.Records()[2].Text.toStdString();
    EXPECT_TRUE(driver.Records()[3].Text.simplified().startsWith(QStringLiteral("The polylines were not in the graphic.")));
    EXPECT_EQ(driver.Records()[4].Title, QStringLiteral("Import polyline(s)"));
    EXPECT_TRUE(Polylines(*Surface->GGraphic()).isEmpty());
    EXPECT_FALSE(Sink.PostedCodes().contains(27));
}

// With the page's projection the unit scales the world values before the page mapping; a unit
// of 0 or less counts as 1.
TEST_F(ImportPolylinesTest, ProjectionUsesTheUnitAndNonPositiveUnitsCountAsOne)
{
    TKClass_Graphic& graphic = *Surface->GGraphic();
    TKClass_GraphicPage* page = graphic.GetGraphicPage();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->ProjectionParams(), nullptr);
    page->ProjectionParams()->SetUseProjection(true);
    const QString path = WriteFile(QStringLiteral("p.lin"), "1\n120.5 80.25\n300 -40\nEND\nEND\n");

    // The dialog is released through Free() and not with delete, hence the custom deleter. It is
    // shown with show(), which does not block, so the test can call its methods in sequence
    // without a driver.
    std::unique_ptr<TDLG_GRF_ImportPoly, void (*)(TDLG_GRF_ImportPoly*)> dialog(
        TKolvexSubForm::Create<TDLG_GRF_ImportPoly>(), [](TDLG_GRF_ImportPoly* form) { form->Free(); });
    dialog->SetGraphic(&graphic);
    dialog->show();
    dialog->ImportFile(path);
    ASSERT_NE(dialog->Pending(), nullptr);
    // The same object is looked at after each recalculation, so the points have to be changed in
    // place and not in a new polyline.
    const auto* line = ObjectAs<TKClass_DrawPolyLine>(dialog->Pending()->CollectionItemClass(0));
    ASSERT_NE(line, nullptr);
    const struct {
        const char* Typed;
        double Unit;
    } rows[] = {{"1", 1.0}, {"2.5", 2.5}, {"0", 1.0}, {"", 1.0}};
    // The order of the rows matters. With 2.5 the first point becomes GetPX(301.25),
    // GetPY(200.625); the following 0 must lead back to GetPX(120.5), GetPY(80.25). That works
    // only if each recalculation starts from the world values and not from the previous drawing
    // points.
    for (const auto& row : rows) {
        typeInto(dialog->EDUnit, QString::fromLatin1(row.Typed));
        ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog.get(), QStringLiteral("Recalculation")));
        EXPECT_DOUBLE_EQ(dialog->UnitFactor(), row.Unit) << row.Typed;
        EXPECT_EQ(DrawingPoints(*line),
                  (QList<QPoint>{{page->GetPX(120.5 * row.Unit), page->GetPY(80.25 * row.Unit)},
                                 {page->GetPX(300 * row.Unit), page->GetPY(-40 * row.Unit)}}))
            << row.Typed;
    }
    EXPECT_TRUE(dialog->ButtonAdd->isEnabled());
    dialog->AddPolylines();
    // The pending collection is gone and the graphic holds exactly one polyline, so it was handed
    // over and not kept in both places.
    EXPECT_EQ(dialog->Pending(), nullptr);
    ASSERT_EQ(Polylines(graphic).size(), 1);
    EXPECT_TRUE(dialog->Added());
}

// The preview shows the page and, once read, the pending polylines in their preview colour;
// the projection button edits a copy of the page, and on OK the polylines are placed again
// through the page's projection.
TEST_F(ImportPolylinesTest, PreviewShowsThePendingPolylinesAndTheProjectionButtonPlacesThemAgain)
{
    TKClass_Graphic& graphic = *Surface->GGraphic();
    TKClass_GraphicPage* page = graphic.GetGraphicPage();
    ASSERT_NE(page, nullptr);
    const QString path = WriteFile(QStringLiteral("v.lin"), "1\n2 2\n19 27\nEND\nEND\n");
    std::unique_ptr<TDLG_GRF_ImportPoly, void (*)(TDLG_GRF_ImportPoly*)> dialog(
        TKolvexSubForm::Create<TDLG_GRF_ImportPoly>(), [](TDLG_GRF_ImportPoly* form) { form->Free(); });
    dialog->SetGraphic(&graphic);
    dialog->show();
    ProcessEvents();
    QWidget* box = dialog->Preview->PaintBox();
    const QRect fitted = dialog->Preview->FittedPageRect(box->rect());
    ASSERT_FALSE(fitted.isEmpty());
    // The middle of the line from (200, 200) to (1900, 2700) in drawing coordinates.
    const QPoint middle(fitted.left() + int(std::lround(1050.0 * fitted.width() / graphic.GetPageSizeX())),
                        fitted.top() + int(std::lround(1450.0 * fitted.height() / graphic.GetPageSizeY())));
    // Looks at the 3 × 3 pixels around the expected middle, since both the computed position and
    // the drawn line are rounded to whole pixels. The limits on the colour parts also accept a red
    // that is slightly blended.
    const auto redNear = [&](const QImage& image) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const QColor c = image.pixelColor(middle + QPoint(dx, dy));
                if (c.red() > 200 && c.green() < 80 && c.blue() < 80)
                    return true;
            }
        return false;
    };
    const QImage before = box->grab().toImage();
    EXPECT_FALSE(redNear(before)) << "nothing pending";
    // A quarter of the page's width to the right of its centre lies off the line, so this pixel
    // shows the plain page.
    EXPECT_EQ(before.pixelColor(fitted.center() + QPoint(fitted.width() / 4, 0)), QColor(Qt::white));
    EXPECT_EQ(before.pixelColor(fitted.topLeft()), QColor(Qt::black)) << "the page's frame";

    dialog->ImportFile(path);
    ASSERT_NE(dialog->Pending(), nullptr);
    EXPECT_TRUE(redNear(box->grab().toImage())) << "the pending polyline in red";

    const auto* line = ObjectAs<TKClass_DrawPolyLine>(dialog->Pending()->CollectionItemClass(0));
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(DrawingPoints(*line), (QList<QPoint>{{200, 200}, {1900, 2700}}));
    // Opens the projection dialog, ticks the box and leaves with the given button. The driver is
    // new for each call, so one record is expected both times, and the click blocks until the
    // dialog has closed, which keeps the captured references valid.
    const auto answer = [&](const QString& Button) {
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* projection, const TModalDialogRecord&) {
            child<TKolvexCheckBox>(projection, "CBUseProjection")->setChecked(true);
            ASSERT_TRUE(TModalDialogDriver::ClickButton(projection, Button));
        });
        ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog.get(), QStringLiteral("&Projection parameters")));
        EXPECT_EQ(driver.Records().size(), 1);
        EXPECT_TRUE(driver.Unexpected().isEmpty());
    };
    // Cancel has to come first: OK leaves the projection switched on in the page, and an ignored
    // Cancel could then no longer be noticed.
    answer(QStringLiteral("Cancel"));
    EXPECT_FALSE(page->ProjectionParams()->UseProjection()) << "cancel leaves the page";
    EXPECT_FALSE(graphic.IsChangedGraph);
    EXPECT_EQ(DrawingPoints(*line), (QList<QPoint>{{200, 200}, {1900, 2700}}));

    answer(QStringLiteral("OK"));
    // The page is fetched again because the dialog works on a copy, so the checks should not rely
    // on the earlier pointer.
    page = graphic.GetGraphicPage();
    EXPECT_TRUE(page->ProjectionParams()->UseProjection());
    EXPECT_TRUE(graphic.IsChangedGraph);
    EXPECT_EQ(DrawingPoints(*line), (QList<QPoint>{{page->GetPX(2), page->GetPY(2)}, {page->GetPX(19), page->GetPY(27)}}))
        << "placed again through the projection";
}

// With a side table the added polylines keep its outline and fill instead of turning black.
TEST_F(ImportPolylinesTest, SideTableOutlinesSurviveAdding)
{
    const QString path = WriteFile(QStringLiteral("fill.lin"), "3\n0 0\n10 0\n10 10\nEND\nEND\n");
    // The table shares the base name and folder of the .lin file and is never passed to the
    // dialog, so it has to exist before the import starts. Its row carries the same 3 as the
    // identifier line.
    WriteFile(QStringLiteral("fill.DBF"),
              DbfTable(kSideTableFields, {{"3", "ZOZA", "196612", "0", "0", "0", "1", "2", "65280", "1"}}));
    std::unique_ptr<TDLG_GRF_ImportPoly, void (*)(TDLG_GRF_ImportPoly*)> dialog(
        TKolvexSubForm::Create<TDLG_GRF_ImportPoly>(), [](TDLG_GRF_ImportPoly* form) { form->Free(); });
    dialog->SetGraphic(Surface->GGraphic());
    dialog->show();
    dialog->ImportFile(path);
    EXPECT_TRUE(dialog->UngResult().HasSignDefs);
    ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog.get(), QStringLiteral("Add polyline(s)")));
    const QList<TKClass_DrawPolyLine*> lines = Polylines(*Surface->GGraphic());
    ASSERT_EQ(lines.size(), 1);
    ASSERT_NE(lines[0]->OutLine(), nullptr);
    // 65280 comes from the table's row and differs from 0, so an outline turned black on adding
    // would be noticed here.
    EXPECT_EQ(lines[0]->OutLine()->Color(), 65280);
    EXPECT_EQ(lines[0]->OutLine()->Style(), 2);
    EXPECT_EQ(DrawingPoints(*lines[0]), (QList<QPoint>{{0, 0}, {1000, 0}, {1000, 1000}}));
}

// A point beyond the drawing range stops the conversion with the error; adding stays disabled.
TEST_F(ImportPolylinesTest, UnconvertiblePointsReportTheErrorAndBlockAdding)
{
    // 1.0D+30 reads as a valid number, but times 100 it is far beyond a 32-bit coordinate. The
    // failure therefore comes from the conversion and not from reading the file.
    const QString path = WriteFile(QStringLiteral("far.lin"), "1\n1 2\n1.0D+30 5\n3 4\nEND\nEND\n");
    std::unique_ptr<TDLG_GRF_ImportPoly, void (*)(TDLG_GRF_ImportPoly*)> dialog(
        TKolvexSubForm::Create<TDLG_GRF_ImportPoly>(), [](TDLG_GRF_ImportPoly* form) { form->Free(); });
    dialog->SetGraphic(Surface->GGraphic());
    dialog->show();
    TModalDialogDriver driver;
    // Only the error message is expected, because the file is passed directly and the import
    // dialog itself is not modal.
    driver.ExpectClick(QStringLiteral("OK"));
    dialog->ImportFile(path);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Icon, QStringLiteral("error"));
    EXPECT_EQ(driver.Records()[0].Title, QStringLiteral("Import polyline(s)"));
    EXPECT_TRUE(driver.Records()[0].Text.simplified().startsWith(QStringLiteral("The polylines contain points with invalid")));
    EXPECT_TRUE(dialog->UngResult().HasCoordErr);
    EXPECT_FALSE(dialog->ButtonAdd->isEnabled());
    const auto* line = ObjectAs<TKClass_DrawPolyLine>(dialog->Pending()->CollectionItemClass(0));
    // The failing point gets 0, 0 and the conversion stops: the last point is left as read.
    EXPECT_EQ(DrawingPoints(*line), (QList<QPoint>{{100, 200}, {0, 0}, {3, 4}}));
    // Called directly, past the disabled button: the method itself must also refuse polylines with
    // a failed conversion.
    dialog->AddPolylines();
    EXPECT_TRUE(Polylines(*Surface->GGraphic()).isEmpty());
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

// ---------------------------------------------------------------------------------------------
// The section-tool settings

// A cross section whose line of section is y = 0: the points on it become page points (x, z);
// the layer info at an index names the boundary after it.
class LineOfSectionModel : public IKolvexSectionSitePlanModel {
public:
    bool SectionHasPoints(const TK_Kolvex*) const override { return true; }
    // Keeps the points with y = 0 and uses x and z directly as page coordinates, so (100, 0, 50)
    // becomes (100, 50). False means that no point lies on the line. A single point still gives
    // true, so the one-point text further down is not turned away here.
    bool LoadTin(const TK_Kolvex*, const TKClass_ProjectionParams*, const QList<TRealPoint3D>& Points,
                 TKClass_PolyPoints& PolyPoints) const override
    {
        for (const TRealPoint3D& point : Points)
            if (point.y == 0)
                PolyPoints.AddPoint(qint32(point.x), qint32(point.z), point.x, point.z, false);
        return PolyPoints.Count() > 0;
    }
    bool SectionLayerInfo(const TK_Kolvex*, qsizetype Index, QString& Name, TKClass_SignOutLine&) const override
    {
        // The index in the name shows which layer info was asked for: the tests expect "Layer 0"
        // for the section [LAYER_1].
        Name = QStringLiteral("Layer %1").arg(Index);
        return true;
    }
};

// Layer boundaries from text on a cross section: the boundaries on the line of section, one
// undo step, a changed document and a repaint; text that adds none leaves the document alone.
TEST_F(ImportPolylinesTest, LayerBoundariesFromTextAreOneUndoStepOfTheCrossSection)
{
    LineOfSectionModel model;
    InstallSectionSitePlanModel(&model);
    // The installed model is a local object reached through a plain pointer. This guard removes it
    // even when an ASSERT ends the test early, and since it is declared after the model it runs
    // before the model is destroyed.
    struct TRestore {
        ~TRestore() { InstallSectionSitePlanModel(nullptr); }
    } restore;
    Surface->EnableBackSteps();
    TKClass_Graphic& graphic = *Surface->GGraphic();
    TKClass_PaintProbe* probe = AddProbe(graphic, QRect(10, 10, 50, 50));
    TKOwned<TKClass_SignOutLine> infos = TK_Kolvex::CreateRoot<TKClass_SignOutLine>();

    // Text without a boundary on the line of section.
    ASSERT_NE(graphic.GetMasterCross(), nullptr);
    const QString menuBefore = Surface->GetBackStepMenuName();
    // Three ways to add nothing: a section that is no layer, points off the line of section (y =
    // 5), and a single point, which makes no line.
    for (const QString& text : {QStringLiteral("[Surface]\n100, 0, 50\n200, 0, 60\n"),
                                QStringLiteral("[LAYER_1]\n100, 5, 50\n200, 5, 60\n"),
                                QStringLiteral("[LAYER_1]\n100, 0, 50\n")})
        EXPECT_EQ(Surface->ImportGOKFromASCII(text, infos.get()), 0) << text.toStdString();
    EXPECT_TRUE(Polylines(graphic).isEmpty());
    EXPECT_FALSE(Surface->Graphic_BadGraph());
    // An unchanged menu text shows that no empty undo step was left behind.
    EXPECT_EQ(Surface->GetBackStepMenuName(), menuBefore);

    Surface->RenderPage();
    // The count is taken after a first rendering, so an increase later on comes from drawing after
    // the import.
    const qsizetype drawn = probe->Drawn.size();
    EXPECT_EQ(Surface->ImportGOKFromASCII(QStringLiteral("[LAYER_1]\n100, 0, 50\n200, 0, 60\n"
                                                         "[LAYER_2]\n100, 0, 80\n300, 0, 90\n"),
                                          infos.get()),
              2);
    const QList<TKClass_DrawPolyLine*> lines = Polylines(graphic);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(DrawingPoints(*lines[0]), (QList<QPoint>{{100, 50}, {200, 60}}));
    EXPECT_EQ(DrawingPoints(*lines[1]), (QList<QPoint>{{100, 80}, {300, 90}}));
    EXPECT_EQ(lines[0]->Basic()->ElementName(), QStringLiteral("Layer 0"));
    EXPECT_EQ(lines[1]->Basic()->ElementName(), QStringLiteral("Layer 1"));
    EXPECT_TRUE(Surface->Graphic_BadGraph());
    EXPECT_EQ(Surface->GetBackStepMenuName(), QStringLiteral("&Undo: Import layer boundaries\tCtrl+Z"));
    Surface->RenderPage();
    EXPECT_GT(probe->Drawn.size(), drawn) << "repainted";

    // The step takes the boundaries back.
    EXPECT_TRUE(Surface->RestoreFromBackStream());
    // The graphic is asked from the surface again instead of using the earlier reference, so the
    // check sees the one the surface holds after the undo.
    EXPECT_TRUE(Polylines(*Surface->GGraphic()).isEmpty());
}

// The settings live in two places, the registry section and the options in memory, and the tests
// change both.
class SectionToolConfigTest : public GraphicsWindowTest {
protected:
    void TearDown() override
    {
        // Both places are cleared: the stored values first, then the loaded options, so that no
        // choice leaks into the next test.
        EraseSystemRegistrySection(kGraphicOptionsKey, kSectionToolSection);
        ResetGraphicOptions();
        GraphicsWindowTest::TearDown();
    }
    // Reads a value back as text, so a stored 3 is "3". The default "(none)" keeps a value that
    // was never written apart from a stored 0.
    static QString Stored(const QString& name)
    {
        return ReadSystemRegistryString(kGraphicOptionsKey, kSectionToolSection, name, QStringLiteral("(none)"));
    }
};

TEST_F(SectionToolConfigTest, StoredBordersOutsideOneToFourReadAsOneAndFourShowsPerimeter)
{
    // 0 and 5 lie just outside the range and fall back to the first button; 4 is its upper end and
    // 2 a value inside.
    const struct {
        qint32 Stored;
        const char* Checked;
    } rows[] = {{0, "RBConnection1"}, {5, "RBConnection1"}, {4, "RBConnection4"}, {2, "RBConnection2"}};
    for (const auto& row : rows) {
        WriteSystemRegistryInteger(kGraphicOptionsKey, kSectionToolSection, QStringLiteral("ConnectionBorder"), row.Stored);
        // The dialog shows the options in memory, so the value written to the registry has to be
        // loaded before it opens.
        LoadGraphicOptions();
        TModalDialogDriver driver;
        QString checked;
        QString caption;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            // The buttons are read inside the handler, because the dialog exists only while
            // EditSectionToolConfig is running.
            for (auto* button : dialog->findChildren<TKolvexRadioButton*>())
                if (button->isChecked()) {
                    checked = button->objectName();
                    caption = button->text();
                }
            ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, QStringLiteral("Cancel")));
        });
        EXPECT_FALSE(EditSectionToolConfig(QPoint(200, 200)));
        EXPECT_EQ(checked, QString::fromLatin1(row.Checked)) << row.Stored;
        if (row.Stored == 4) {
            EXPECT_EQ(caption, QStringLiteral("perimeter"));
        }
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(driver.Records()[0].Title, QStringLiteral("Join layer properties"));
    }
}

// Each way of joining has its own illustration; only the chosen button's shows, from the start.
TEST_F(SectionToolConfigTest, OnlyTheChosenWayOfJoiningShowsItsIllustration)
{
    // Starts with 2 and not 1, the fallback for invalid values, so the first picture proves that
    // the stored choice was used.
    WriteSystemRegistryInteger(kGraphicOptionsKey, kSectionToolSection, QStringLiteral("ConnectionBorder"), 2);
    LoadGraphicOptions();
    TModalDialogDriver driver;
    QList<QStringList> shown;
    QList<QImage> pictures;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        // Returns the names of all visible illustrations and not just the first, so two showing at
        // once would fail the comparison.
        const auto visible = [dialog] {
            QStringList names;
            for (int i = 1; i <= 4; ++i) {
                auto* picture = child<QWidget>(dialog, QStringLiteral("IMConnection%1").arg(i).toLatin1().constData());
                if (picture->isVisible())
                    names.append(picture->objectName());
            }
            return names;
        };
        // One entry for the opening state and one after each click give five lists: 2, then 1, 2,
        // 3, 4.
        shown.append(visible());
        for (int i = 1; i <= 4; ++i) {
            child<TKolvexRadioButton>(dialog, QStringLiteral("RBConnection%1").arg(i).toLatin1().constData())->click();
            shown.append(visible());
            // Each picture is grabbed right after its button was clicked. QImage also counts
            // images of different formats as unequal, so a common format makes the comparison
            // below one of the pixels.
            pictures.append(child<QWidget>(dialog, QStringLiteral("IMConnection%1").arg(i).toLatin1().constData())
                                ->grab()
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32));
        }
        ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, QStringLiteral("Cancel")));
    });
    EXPECT_FALSE(EditSectionToolConfig(QPoint(200, 200)));
    EXPECT_EQ(shown, (QList<QStringList>{{QStringLiteral("IMConnection2")},
                                         {QStringLiteral("IMConnection1")},
                                         {QStringLiteral("IMConnection2")},
                                         {QStringLiteral("IMConnection3")},
                                         {QStringLiteral("IMConnection4")}}));
    ASSERT_EQ(pictures.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(pictures[i].isNull());
        // Starting at i + 1 compares each of the six pairs once and no picture with itself.
        for (int j = i + 1; j < 4; ++j)
            EXPECT_NE(pictures[i], pictures[j]) << "illustrations " << i + 1 << " and " << j + 1;
    }
    // The joined polygon's fill lies between the columns in every picture.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pictures[i].pixelColor(pictures[i].width() / 2, 45), QColor(255, 214, 96)) << i + 1;
}

TEST_F(SectionToolConfigTest, OKWritesTheValuesAndCancelKeepsTheChoiceUnstored)
{
    // One driver serves both rounds; the second handler is queued after the first dialog has
    // closed.
    TModalDialogDriver driver;
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        child<TKolvexRadioButton>(dialog, "RBConnection3")->click();
        child<TKolvexCheckBox>(dialog, "CHAutoConnect2")->click();
        ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, QStringLiteral("OK")));
    });
    EXPECT_TRUE(EditSectionToolConfig(QPoint(200, 200)));
    EXPECT_EQ(Stored(QStringLiteral("ConnectionBorder")), QStringLiteral("3"));
    EXPECT_EQ(Stored(QStringLiteral("AutoConnect2")), QStringLiteral("1"));
    // This box was not touched, yet a 0 is stored and not "(none)": OK writes unchanged values as
    // well.
    EXPECT_EQ(Stored(QStringLiteral("AutoFillSign")), QStringLiteral("0"));
    EXPECT_EQ(GraphicOptions().ConnectionBorder(), 3);
    EXPECT_TRUE(GraphicOptions().AutoConnect2());
    EXPECT_FALSE(GraphicOptions().AutoFillSign());

    // The second round opens with the values just confirmed, then changes one radio button and one
    // check box to show that Cancel treats them differently.
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        EXPECT_TRUE(child<TKolvexRadioButton>(dialog, "RBConnection3")->isChecked());
        EXPECT_TRUE(child<TKolvexCheckBox>(dialog, "CHAutoConnect2")->isChecked());
        child<TKolvexRadioButton>(dialog, "RBConnection2")->click();
        child<TKolvexCheckBox>(dialog, "CHAutoFillSign")->click();
        ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, QStringLiteral("Cancel")));
    });
    EXPECT_FALSE(EditSectionToolConfig(QPoint(200, 200)));
    // A radio button takes effect in memory as soon as it is clicked, so after Cancel the options
    // hold 2 while the registry still holds 3.
    EXPECT_EQ(GraphicOptions().ConnectionBorder(), 2) << "in effect for the run";
    EXPECT_FALSE(GraphicOptions().AutoFillSign()) << "check boxes take effect on OK only";
    EXPECT_EQ(Stored(QStringLiteral("ConnectionBorder")), QStringLiteral("3")) << "not written";
    EXPECT_EQ(Stored(QStringLiteral("AutoFillSign")), QStringLiteral("0"));
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

TEST_F(SectionToolConfigTest, F1OpensItsHelpTopic)
{
    TModalDialogDriver driver;
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        // The key goes to a check box and not to the dialog, so the help request has to work from
        // a control inside it.
        QTest::keyClick(child<TKolvexCheckBox>(dialog, "CHAutoFillSign"), Qt::Key_F1);
        ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, QStringLiteral("Cancel")));
    });
    EXPECT_FALSE(EditSectionToolConfig(QPoint(200, 200)));
    // Comparing the whole list also checks that the topic was opened just once.
    EXPECT_EQ(Help.Topics, QList<qint32>{7428});
}

} // namespace
} // namespace ImportAndSectionTool_test
