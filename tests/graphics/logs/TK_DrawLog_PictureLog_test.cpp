// The borehole log as picture log (the cut of its page image) and the boundary markers of the
// ad-hoc layer editing.
#include "graphics/logs/TK_DrawLog.h"

#include "core/model/TK_KolvexCollection.h"
#include "graphics/document/KolvexDrawOptions.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_LoadedKolvexObjects.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/logs/TK_DrawEditLayerBoundary.h"
#include "graphics/logs/TK_Log.h"
#include "graphics/logs/TK_LogLayerSigns.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "tests/graphics/logs/DrawLog_fixture.h"
#include "tests/graphics/primitives/DrawImage_fixture.h"

#include <QtGui/QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_DrawLog_PictureLog_test {
namespace {

// A log whose page 1 covers the depths the test gives.
class TKTest_PagedLog : public TKClass_DrawLog {
    TK_DECLARE_CLASS(TKTest_PagedLog, TKClass_DrawLog)
public:
    double GetPageBeg(qint32) override { return Begin; }
    double GetPageEnd(qint32) override { return End; }
    double Begin = 0;
    double End = 0;

protected:
    TKTest_PagedLog() = default;
};

class PictureLogTest : public DrawLogFixture {
protected:
    // A calculated log on the layer named "edit layer", its page 1 from Begin to End, with
    // layers between the depths.
    TKTest_PagedLog* EditLog(double Begin, double End, const QList<double>& Depths)
    {
        Document->Layers()->Layers()->ByNumber(1)->SetName(u"edit layer"_s);
        auto* log = ObjectAs<TKTest_PagedLog>(Frame->GroupObjects()->AddClassToCollection(ClassOf<TKTest_PagedLog>()));
        log->Basic()->SetLayer(1);
        log->SetElementRectangle(QRect(200, 200, 800, 2500));
        log->Begin = Begin;
        log->End = End;
        TKClass_DrawLog* kept = Element;
        Element = log;
        SetLayers(Depths);
        Element = kept;
        log->CalcOK = true;
        return log;
    }
    QList<TKClass_DrawEdit_LayerBoundary*> Markers() const
    {
        QList<TKClass_DrawEdit_LayerBoundary*> markers;
        for (qsizetype i = 0; i < Document->Objects()->Count(); ++i)
            if (auto* marker = ObjectAs<TKClass_DrawEdit_LayerBoundary>(Document->Objects()->Element(i)))
                markers.append(marker);
        return markers;
    }
};

// Layers ending at the page start get no marker, those ending at the page end one; each marker
// reaches from the previous boundary to its own.
TEST_F(PictureLogTest, BoundaryMarkersOfPageOne)
{
    TKTest_PagedLog* log = EditLog(1.0, 4.0, {0.0, 1.0, 2.5, 4.0, 6.0});
    const double outScale = log->GetOutScaleFromFrame();
    ASSERT_GT(outScale, 0);
    log->BuildGraphicSubElements();
    const QList<TKClass_DrawEdit_LayerBoundary*> markers = Markers();
    ASSERT_EQ(markers.size(), 2);
    const qint32 first = qint32(std::lround(1.5 / outScale));
    const qint32 second = qint32(std::lround(3.0 / outScale));
    EXPECT_EQ(markers[0]->ElementRectangle(), QRect(200, 200, 800, first));
    EXPECT_EQ(markers[1]->ElementRectangle(), QRect(200, 200 + first, 800, second - first));
    EXPECT_EQ(markers[0]->LayerIndex, 1);
    EXPECT_EQ(markers[1]->LayerIndex, 2);
    EXPECT_EQ(markers[1]->PicLayerBottom, 4.0);
    EXPECT_EQ(markers[1]->DepthValue(), 400);
    EXPECT_EQ(markers[0]->DepthText(), u"250"_s);
    EXPECT_TRUE(markers[0]->FixedHorizontal());
    EXPECT_EQ(markers[0]->OutLine()->Color(), 0x0000FF);
    EXPECT_EQ(markers[0]->OutLine()->WidthHMM(), 50);
    EXPECT_EQ(markers[0]->ParentKolvex, log);
    EXPECT_EQ(markers[0]->CalculateScreenRefreshRectangle().Bottom, markers[0]->ExtR.Bottom + 50);

    // Built again, the markers are replaced, not doubled; the collection frees them as
    // generated sub-elements.
    log->BuildGraphicSubElements();
    EXPECT_EQ(Markers().size(), 2);
    Document->Objects()->DeleteGraphicSubElements();
    EXPECT_TRUE(Markers().isEmpty());

    // On another layer, or not calculated, no markers.
    log->Basic()->SetLayer(2);
    log->BuildGraphicSubElements();
    EXPECT_TRUE(Markers().isEmpty());
    log->Basic()->SetLayer(1);
    log->CalcOK = false;
    log->BuildGraphicSubElements();
    EXPECT_TRUE(Markers().isEmpty());
}

// The label shows hundredths, rounded; it is drawn only for the screen and the printer, only
// while selected, and never into an export.
TEST_F(PictureLogTest, MarkerLabelAndDrawing)
{
    TKOwned<TKClass_DrawEdit_LayerBoundary> marker = TK_Kolvex::CreateRoot<TKClass_DrawEdit_LayerBoundary>();
    marker->ParentKolvex = Document.get();
    marker->PageBeg = 0;
    marker->BoreholeTop = 0;
    marker->OutScale = 0.001;
    marker->SetElementRectangle(QRect(10, 0, 60, 12347));
    EXPECT_EQ(marker->DepthText(), u"1235"_s);
    marker->PageBeg = 2.0;
    marker->BoreholeTop = 347;
    EXPECT_EQ(marker->DepthText(), u"1400"_s);

    marker->SetElementRectangle(QRect(10, 10, 60, 30));
    marker->OutScale = 0.1;
    marker->BoreholeTop = 0;
    marker->PageBeg = 0;
    marker->SetExtention();
    const auto draw = [&](TKL_DestType destination) {
        return DrawImage_fixture::Drawn(100, 60, [&](TKolvexDC& dc) {
            TKL_DrawOptions options;
            options.OutDest = destination;
            marker->DrawToDevice(&dc, nullptr, options, TWO_System::CreatePage(100, 60));
        });
    };
    EXPECT_TRUE(DrawImage_fixture::InkPixels(draw(KLDT_Screen)).isEmpty()) << "not selected";
    marker->Basic()->SetSelected(true);
    const QImage screen = draw(KLDT_Screen);
    EXPECT_FALSE(DrawImage_fixture::InkPixels(screen).isEmpty());
    EXPECT_GT(DrawImage_fixture::CountPixels(screen, 0xFFFCFC8C), 0) << "the light yellow label";
    EXPECT_FALSE(DrawImage_fixture::InkPixels(draw(KLDT_Printer)).isEmpty());
    EXPECT_TRUE(DrawImage_fixture::InkPixels(draw(KLDT_HTML)).isEmpty());
    TKOwned<TKClass_GrfExpGroup> root = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
    const qsizetype before = root->Count();
    TKL_DrawOptions options;
    options.OutDest = KLDT_DXF;
    marker->DrawToDevice(nullptr, root.get(), options, TWO_System::CreatePage(100, 60));
    EXPECT_EQ(root->Count(), before);
}

// The cut of a page image: the part DisplayWidth wide from CutLeft, kept within the image.
TEST_F(PictureLogTest, PageImageCut)
{
    TKClass_LogBoreholeDocuments& settings = *Log().LogBoreholeDocuments();
    const QSize image(400, 100);
    const QRect destination(0, 0, 100, 100);
    const struct {
        qint32 CutLeft;
        qint32 NewLeft;
    } rows[] = {{0, 0}, {120, 120}, {350, 300}, {1000, 300}, {-5, 0}};
    for (const auto& row : rows) {
        settings.SetCutLeft(row.CutLeft);
        QRect source;
        QRect target;
        ASSERT_TRUE(TKClass_DrawLog::PictureLogCut(settings, image, destination, source, target)) << row.CutLeft;
        EXPECT_EQ(settings.DisplayWidth, 100);
        EXPECT_EQ(settings.NewLeft, row.NewLeft) << row.CutLeft;
        EXPECT_EQ(settings.MaxCutLeft, 300);
        EXPECT_EQ(source, QRect(row.NewLeft, 0, 100, 100));
        EXPECT_EQ(target, destination);
    }
    // A narrow image is shown whole and fitted by the alignment.
    QRect source;
    QRect target;
    settings.SetCutLeft(10);
    ASSERT_TRUE(TKClass_DrawLog::PictureLogCut(settings, QSize(50, 100), QRect(0, 0, 200, 100), source, target));
    EXPECT_EQ(settings.DisplayWidth, 50);
    EXPECT_EQ(settings.NewLeft, 0);
    EXPECT_EQ(settings.MaxCutLeft, 0);
    EXPECT_EQ(source, QRect(0, 0, 50, 100));
    EXPECT_EQ(target.size(), QSize(50, 100));
    // A destination of no height draws nothing.
    EXPECT_FALSE(TKClass_DrawLog::PictureLogCut(settings, image, QRect(0, 0, 100, 0), source, target));
    EXPECT_EQ(settings.DisplayWidth, 0);
    // AlignFull shows the whole image in the whole destination.
    settings.SetAlignFull(true);
    ASSERT_TRUE(TKClass_DrawLog::PictureLogCut(settings, image, destination, source, target));
    EXPECT_EQ(source, QRect(0, 0, 400, 100));
    EXPECT_EQ(target, destination);
}

TEST_F(PictureLogTest, AdHocLayerEditSetUp)
{
    Log().LogDataSource()->SetDataSource(u"OTHER"_s);
    Log().LogLayers()->SetLogWidthAuto(true);
    Element->AdHocLayerEdit_Init(u"abdbvosk"_s, u"LAYERS"_s, nullptr);
    EXPECT_EQ(Log().LogDataSource()->DataSource(), u"LAYERS"_s);
    EXPECT_EQ(Log().LogGraphic()->DrawType(), dlogdt_Borhole);
    EXPECT_FALSE(Log().LogLayers()->LogWidthAuto());
    EXPECT_FALSE(Log().LogText()->LogTextOptions()->DrawDepth());
    EXPECT_TRUE(Log().LogText()->LogTextMacro()->IgnoreUnknownFields());
    EXPECT_TRUE(Log().LogLayers()->SubLayers()->DrawSubLayers());
    EXPECT_EQ(Log().LogText()->LogTextMacro()->TextType(), TWB_WhatText::Klartext);
    const TKClass_LayerSignLevel* level = Log().LogLayers()->MainLayers()->LayerSignLevel();
    EXPECT_EQ(level->LevelType(), dlogsl_merge);
    EXPECT_EQ(level->BackColorLevel(), 2);
    EXPECT_EQ(level->SignLevel(), 1);

    Element->AdHocLayerEdit_Init(u"K1BORLOG"_s, u"LAYERS"_s, nullptr);
    EXPECT_EQ(Log().LogText()->LogTextMacro()->TextType(), TWB_WhatText::DIN);
    EXPECT_EQ(Log().LogLayers()->MainLayers()->LayerSignLevel()->LevelType(), dlogsl_unique);
}

} // namespace
} // namespace TK_DrawLog_PictureLog_test
