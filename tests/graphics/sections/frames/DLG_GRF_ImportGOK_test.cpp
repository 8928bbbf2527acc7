// The layer-boundary import headless as a user would: a point file chosen in the open dialog is
// cut with an L-shaped line of section of the master section, then added as a boundary or as
// anchor symbols; points off the line, too many points, a cancelled read and closing with a
// pending boundary; the plan of the line; the paint surface opening the dialog through the
// section tools installed at start.
#include "graphics/sections/frames/DLG_GRF_ImportGOK.h"

#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "graphics/document/TK_DrawPolyLine.h"
#include "graphics/document/TK_DrawSymbol.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/TK_WorldPoints3D.h"
#include "graphics/sections/TK_SectionParams.h"
#include "graphics/sections/frames/GraphicsSectionsFrames.h"
#include "graphics/window/KL_TC.h"
#include "graphics/window/frames/Grform.h"
#include "tests/graphics/sections/Sections_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/UiContext.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace DLG_GRF_ImportGOK_test {
namespace {

bool Click(QWidget* dialog, quint16 Caption)
{
    return TModalDialogDriver::ClickButton(dialog, MessageText(Caption));
}

class ImportLayerBoundariesTest : public SectionsFixture {
protected:
    void SetUp() override
    {
        SectionsFixture::SetUp();
        UiContext::Init();
        ASSERT_TRUE(Folder.isValid());
        Prepare(*Graphic);
    }
    void TearDown() override
    {
        UiContext::Free();
        SectionsFixture::TearDown();
    }
    // 10 m east, then 5.5 m north; 0.1 m per paper unit along the line, 2 m per paper unit in
    // height from 100 m at paper y 2000.
    void Prepare(TKClass_Graphic& Document)
    {
        auto* section = ObjectAs<TKClass_Section>(Document.GetMasterCross());
        ASSERT_NE(section, nullptr);
        section->SectionParams()->SetMeridian(0);
        section->SectionParams()->SetCoordFactor(1);
        section->SectionParams()->SetHorizontalScale(1000);
        Line(*section, {{0, 0}, {10, 0}, {10, 5.5}});
        TKClass_ProjectionParams* projection = Document.GetGraphicPage()->ProjectionParams();
        projection->SetPaperPosX(1000);
        projection->SetPaperPosY(2000);
        projection->SetWorldPosY(10000);
        projection->SetScaleY(200);
    }
    QString Write(const QString& Name, const QByteArray& Content)
    {
        const QString path = Folder.filePath(Name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Content);
        return path;
    }
    // Two points on the line (13 m and 5 m along), one beyond its end, one before its start.
    QString Surface() { return Write(u"surface.pnt"_s, "1 12 3 95\n2 -1 8 90\n3 5 1 98\n4 -1 -1 97\nEND\n"); }
    qsizetype Count() const { return Graphic->GetGraphicObjects()->Count(); }
    template <class T>
    QList<T*> Elements() const
    {
        QList<T*> result;
        const TKClass_GraphicObjects* objects = Graphic->GetGraphicObjects();
        for (qsizetype i = 0; i < objects->Count(); ++i)
            if (auto* element = ObjectAs<T>(objects->CollectionItemClass(i)))
                result.append(element);
        return result;
    }
    // The steps run once the dialog shows.
    static void ExpectDialog(TModalDialogDriver& Driver, const std::function<void(TDLG_GRF_ImportGOK&)>& Steps)
    {
        Driver.Expect([Steps](QWidget* widget, const TModalDialogRecord&) {
            auto* dialog = qobject_cast<TDLG_GRF_ImportGOK*>(widget);
            ASSERT_NE(dialog, nullptr);
            QTimer::singleShot(0, dialog, [dialog, Steps] { Steps(*dialog); });
        });
    }
    bool Open() { return ImportLayerBoundaries(Graphic.get(), QPoint(300, 300)); }

    QTemporaryDir Folder;
};

// Import, then add: the points on the line in file order as the red preview boundary, black
// once added at the end of the element list with renumbered sort ids.
TEST_F(ImportLayerBoundariesTest, TheBoundaryOfThePointsOnTheLineIsAddedInBlack)
{
    const QString file = Surface();
    Graphic->GetGraphicLayers()->SetActLayer(3);
    // Two elements whose sort ids are out of order.
    for (int i = 0; i < 2; ++i)
        Graphic->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_DrawSymbol>());
    Graphic->GetGraphicObjects()->Element(0)->SortID = 7;
    Graphic->GetGraphicObjects()->Element(1)->SortID = 3;
    const qsizetype before = Count();
    TModalDialogDriver driver;
    bool enabledBefore = true;
    QStringList shown;
    QList<QPoint> pending;
    qint32 previewColor = -1;
    bool enabledAfter = false;
    ExpectDialog(driver, [&](TDLG_GRF_ImportGOK& dialog) {
        enabledBefore = dialog.ButtonAdd->isEnabled() || dialog.ButtonAnchors->isEnabled();
        ASSERT_TRUE(Click(&dialog, 1705));
        for (QLabel* label : {dialog.LBPoints, dialog.LBMinX, dialog.LBMaxY})
            shown.append(label->text());
        const TKClass_DrawPolyLine* boundary = dialog.Boundary();
        ASSERT_NE(boundary, nullptr);
        for (qsizetype i = 0; i < boundary->PolyPoints()->Count(); ++i)
            pending.append(boundary->PolyPoints()->PointAt(i)->Point());
        previewColor = boundary->OutLine()->Color();
        enabledAfter = dialog.ButtonAdd->isEnabled() && dialog.ButtonAnchors->isEnabled();
        ASSERT_TRUE(Click(&dialog, 1497));
        EXPECT_EQ(dialog.Boundary(), nullptr);
        EXPECT_FALSE(dialog.ButtonAdd->isEnabled());
        ASSERT_TRUE(Click(&dialog, 1659));
    });
    driver.Expect([&](QWidget* widget, const TModalDialogRecord& record) {
        (void)record;
        EXPECT_EQ(qobject_cast<QFileDialog*>(widget)->nameFilters(), (QStringList{u"Ungenerate (*.pnt)"_s}));
        TModalDialogDriver::ChooseFile(widget, file);
    });
    const bool added = Open();
    EXPECT_TRUE(added);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    ASSERT_EQ(driver.Records().size(), 2) << "no question on closing";
    EXPECT_EQ(driver.Records()[0].Title, MessageText(1496));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        EXPECT_TRUE(screen->availableGeometry().contains(driver.Records()[0].Geometry)) << "inside the screen";
    }
    EXPECT_FALSE(enabledBefore);
    EXPECT_TRUE(enabledAfter);
    EXPECT_EQ(shown, (QStringList{MessageText(1447) + u" 4"_s, u"Min-X: -1"_s, u"Max-Y: 8"_s}));
    EXPECT_EQ(pending, (QList<QPoint>{{1130, 2002}, {1050, 2001}})) << "in the order of the file";
    EXPECT_EQ(previewColor, 255);

    ASSERT_EQ(Count(), before + 1);
    auto* boundary = ObjectAs<TKClass_DrawPolyLine>(Graphic->GetGraphicObjects()->Element(before));
    ASSERT_NE(boundary, nullptr);
    EXPECT_EQ(boundary->OutLine()->Color(), 0);
    EXPECT_EQ(boundary->Basic()->Layer(), 3);
    EXPECT_TRUE(boundary->Basic()->Style() & TKClass_GraphicBasic::gsb_Fixed);
    EXPECT_EQ(boundary->PolyPoints()->Count(), 2);
    for (qsizetype i = 0; i < Count(); ++i)
        EXPECT_EQ(Graphic->GetGraphicObjects()->Element(i)->SortID, i + 1) << i;
    EXPECT_TRUE(Graphic->IsChangedGraph);
}

// Anchor points: a fixed symbol of 5 mm at every boundary point, on the active layer, and no
// boundary.
TEST_F(ImportLayerBoundariesTest, AnchorPointsAreSymbolsAtTheBoundaryPoints)
{
    const QString file = Surface();
    Graphic->GetGraphicLayers()->SetActLayer(2);
    TModalDialogDriver driver;
    ExpectDialog(driver, [&](TDLG_GRF_ImportGOK& dialog) {
        ASSERT_TRUE(Click(&dialog, 1705));
        ASSERT_TRUE(Click(&dialog, 3328));
        ASSERT_TRUE(Click(&dialog, 1659));
    });
    driver.Expect([&](QWidget* widget, const TModalDialogRecord&) { TModalDialogDriver::ChooseFile(widget, file); });
    const bool added = Open();
    EXPECT_TRUE(added);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_TRUE(Elements<TKClass_DrawPolyLine>().isEmpty()) << "no boundary";
    const QList<TKClass_DrawSymbol*> symbols = Elements<TKClass_DrawSymbol>();
    ASSERT_EQ(symbols.size(), 2);
    const QPoint at[] = {{1130, 2002}, {1050, 2001}};
    for (qsizetype i = 0; i < 2; ++i) {
        const TKClass_GraphicBasic* basic = symbols[i]->Basic();
        EXPECT_EQ(QPoint(basic->XPos(), basic->YPos()), at[i]) << i;
        EXPECT_EQ(basic->XWide(), 50);
        EXPECT_EQ(basic->YWide(), 50);
        EXPECT_EQ(basic->Layer(), 2);
        EXPECT_TRUE(basic->Style() & TKClass_GraphicBasic::gsb_Fixed);
    }
    EXPECT_TRUE(Graphic->IsChangedGraph);
}

// Points that all miss the line: the message, nothing pending, nothing to add; closing asks
// nothing and the graphic is left as it was.
TEST_F(ImportLayerBoundariesTest, PointsOffTheLineGiveTheMessageAndLeaveNothingPending)
{
    const QString file = Write(u"off.pnt"_s, "1 -1 8 90\n2 30 -1 1\nEND\n");
    const qsizetype before = Count();
    TModalDialogDriver driver;
    bool pending = true;
    bool enabled = true;
    ExpectDialog(driver, [&](TDLG_GRF_ImportGOK& dialog) {
        ASSERT_TRUE(Click(&dialog, 1705));
        pending = dialog.Boundary() != nullptr || dialog.Points() != nullptr;
        enabled = dialog.ButtonAdd->isEnabled() || dialog.ButtonAnchors->isEnabled();
        ASSERT_TRUE(Click(&dialog, 1659));
    });
    driver.Expect([&](QWidget* widget, const TModalDialogRecord&) { TModalDialogDriver::ChooseFile(widget, file); });
    driver.ExpectClick(u"OK"_s);
    const bool added = Open();
    EXPECT_FALSE(added);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    ASSERT_EQ(driver.Records().size(), 3);
    EXPECT_EQ(driver.Records()[2].Title, MessageText(1496));
    EXPECT_EQ(driver.Records()[2].Text.simplified(), MessageText(1499));
    EXPECT_FALSE(pending);
    EXPECT_FALSE(enabled);
    EXPECT_EQ(Count(), before);
    EXPECT_FALSE(Graphic->IsChangedGraph);
}

// More points than the reader takes: the warning names its limit; closing with the boundary
// pending asks, No keeps the dialog open, Yes closes without adding.
TEST_F(ImportLayerBoundariesTest, TooManyPointsWarnAndClosingWithThePendingBoundaryAsks)
{
    QByteArray content;
    for (qint32 i = 0; i <= TinMaxPoints; ++i)
        content += QByteArray::number(i + 1) + ' ' + QByteArray::number(double(i % 100) / 10.0) + " 0.5 90\n";
    content += "END\n";
    const QString file = Write(u"long.pnt"_s, content);
    const qsizetype before = Count();
    TModalDialogDriver driver;
    qsizetype read = -1;
    qsizetype projected = -1;
    bool stillOpen = false;
    ExpectDialog(driver, [&](TDLG_GRF_ImportGOK& dialog) {
        ASSERT_TRUE(Click(&dialog, 1705));
        ASSERT_NE(dialog.Points(), nullptr);
        ASSERT_NE(dialog.Boundary(), nullptr);
        read = dialog.Points()->Count();
        projected = dialog.Boundary()->PolyPoints()->Count();
        ASSERT_TRUE(Click(&dialog, 1659));
        stillOpen = dialog.isVisible();
        ASSERT_TRUE(Click(&dialog, 1659));
    });
    driver.Expect([&](QWidget* widget, const TModalDialogRecord&) { TModalDialogDriver::ChooseFile(widget, file); });
    driver.ExpectClick(u"OK"_s);
    driver.ExpectClick(u"&No"_s);
    driver.ExpectClick(u"&Yes"_s);
    const bool added = Open();
    EXPECT_FALSE(added);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_EQ(read, TinMaxPoints);
    EXPECT_EQ(projected, TinMaxPoints);
    EXPECT_TRUE(stillOpen) << "No keeps the dialog open";
    ASSERT_EQ(driver.Records().size(), 5);
    EXPECT_EQ(driver.Records()[2].Title, MessageText(1496));
    EXPECT_EQ(driver.Records()[2].Icon, u"warning"_s);
    EXPECT_EQ(driver.Records()[2].Text.simplified(), MessageText(1444).replace(u"%d"_s, QString::number(TinMaxPoints)));
    EXPECT_EQ(driver.Records()[3].Text.simplified(), MessageText(1498));
    EXPECT_EQ(driver.Records()[3].Title, MessageText(1496));
    EXPECT_EQ(Count(), before);
}

// A cancel in the action window while reading discards everything, also what an earlier file
// left pending.
TEST_F(ImportLayerBoundariesTest, CancellingTheReadDiscardsEverything)
{
    std::unique_ptr<TDLG_GRF_ImportGOK, void (*)(TDLG_GRF_ImportGOK*)> dialog(
        TKolvexSubForm::Create<TDLG_GRF_ImportGOK>(), [](TDLG_GRF_ImportGOK* form) { form->Free(); });
    dialog->SetGraphic(Graphic.get());
    dialog->ImportFile(Surface());
    ASSERT_NE(dialog->Boundary(), nullptr);
    TKRecordingInteraction interaction;
    interaction.CancelAtStep = 2;
    {
        const TKInteractionGuard guard(interaction);
        dialog->ImportFile(Surface());
    }
    EXPECT_EQ(interaction.Captions, (QStringList{MessageText(1496)}));
    EXPECT_EQ(interaction.Steps, 2);
    EXPECT_EQ(dialog->Boundary(), nullptr);
    EXPECT_EQ(dialog->Points(), nullptr);
    EXPECT_FALSE(dialog->ButtonAdd->isEnabled());
    EXPECT_FALSE(dialog->ButtonAnchors->isEnabled());
    EXPECT_TRUE(interaction.Questions.isEmpty() && interaction.Notices.isEmpty()) << "no message";
}

// The plan: scale from the line's extent, the frame, the line in blue through its vertices,
// the points read in red in file order; white without a line.
TEST_F(ImportLayerBoundariesTest, ThePlanShowsTheLineAndThePointsReadAtTheLinesScale)
{
    std::unique_ptr<TDLG_GRF_ImportGOK, void (*)(TDLG_GRF_ImportGOK*)> dialog(
        TKolvexSubForm::Create<TDLG_GRF_ImportGOK>(), [](TDLG_GRF_ImportGOK* form) { form->Free(); });
    dialog->SetGraphic(Graphic.get());
    const QSize size(200, 240);
    // Easting 10 m over 180 pixels rules over northing 5.5 m over 220 pixels.
    const double scale = 10.0 / 180.0;
    EXPECT_DOUBLE_EQ(dialog->SectionPreviewScale(size), scale);
    EXPECT_DOUBLE_EQ(dialog->SectionPreviewScale(QSize(400, 120)), 5.5 / 100.0);
    const auto pixel = [scale](double X, double Y) {
        return QPoint(int((X - 0) / scale + 10), int((5.5 - Y) / scale + 10));
    };
    QImage image = dialog->SectionPreviewImage(size);
    ASSERT_EQ(image.size(), size);
    EXPECT_EQ(image.pixelColor(5, 60), QColor(Qt::black)) << "the frame's left side";
    EXPECT_EQ(image.pixelColor(int(10 / scale + 15), 60), QColor(Qt::black)) << "its right side";
    EXPECT_EQ(image.pixelColor(pixel(5, 0)), QColor(0, 0, 255)) << "the first segment";
    EXPECT_EQ(image.pixelColor(pixel(10, 3)), QColor(0, 0, 255)) << "the second segment";
    EXPECT_EQ(image.pixelColor(pixel(5, 3)), QColor(Qt::white));

    dialog->ImportFile(Write(u"plan.pnt"_s, "1 2 4 90\n2 8 4 91\n3 10 2 92\nEND\n"));
    image = dialog->SectionPreviewImage(size);
    EXPECT_EQ(image.pixelColor(pixel(5, 4)), QColor(255, 0, 0)) << "between the first two points";
    EXPECT_EQ(image.pixelColor(pixel(2, 4)), QColor(255, 0, 0));

    // A line of one place has no extent: the plan is drawn at one unit per pixel.
    Section->ClearSchnittLine();
    Line({{3, 3}, {3, 3}});
    EXPECT_EQ(dialog->SectionPreviewScale(size), 0.0);
    image = dialog->SectionPreviewImage(size);
    EXPECT_EQ(image.pixelColor(5, 10), QColor(Qt::black)) << "the frame from (5, 5) to (15, 15)";
    EXPECT_EQ(image.pixelColor(15, 10), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(20, 10), QColor(Qt::white));

    Section->ClearSchnittLine();
    EXPECT_EQ(dialog->SectionPreviewScale(size), 0.0);
    image = dialog->SectionPreviewImage(size);
    EXPECT_EQ(image.pixelColor(5, 60), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(pixel(5, 4)), QColor(Qt::white));
}

// The paint surface opens the dialog through the section tools installed at start; an added
// boundary is the undo step "Import layer boundaries".
TEST_F(ImportLayerBoundariesTest, TheSurfaceImportsThroughTheInstalledDialogAsOneUndoStep)
{
    RegisterGraphicsSectionsDialogs();
    CreateGraphicOptions();
    ResetGraphicOptions();
    struct TStop {
        ~TStop()
        {
            ResetGraphicOptions();
            UnregisterGraphicsSectionsDialogs();
        }
    } stop;
    auto surface = std::make_unique<TKGPaintForm>();
    surface->resize(400, 300);
    surface->show();
    TKClass_Graphic& document = *surface->GGraphic();
    Prepare(document);
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(surface->GraphicHasSectionLine());
    surface->EnableBackSteps();
    const QString file = Surface();
    TModalDialogDriver driver;
    driver.Expect([&](QWidget* widget, const TModalDialogRecord&) {
        auto* dialog = qobject_cast<TDLG_GRF_ImportGOK*>(widget);
        ASSERT_NE(dialog, nullptr);
        QTimer::singleShot(0, dialog, [dialog] {
            ASSERT_TRUE(Click(dialog, 1705));
            ASSERT_TRUE(Click(dialog, 1497));
            ASSERT_TRUE(Click(dialog, 1659));
        });
    });
    driver.Expect([&](QWidget* widget, const TModalDialogRecord&) { TModalDialogDriver::ChooseFile(widget, file); });
    EXPECT_TRUE(surface->ImportGOK());
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    ASSERT_FALSE(driver.Records().isEmpty());
    if (const QScreen* screen = surface->screen()) {
        EXPECT_LE((driver.Records()[0].Geometry.center() - screen->availableGeometry().center()).manhattanLength(), 2)
            << "at the screen centre";
    }
    EXPECT_EQ(surface->GetBackStepMenuName(), u"&Undo: Import layer boundaries\tCtrl+Z"_s);
    EXPECT_EQ(Elements<TKClass_DrawPolyLine>().size(), 0) << "the fixture's graphic is not the surface's";

    auto* own = ObjectAs<TKClass_Section>(document.GetMasterCross());
    own->ClearSchnittLine();
    EXPECT_FALSE(surface->GraphicHasSectionLine()) << "no line, no import";
}

} // namespace
} // namespace DLG_GRF_ImportGOK_test
