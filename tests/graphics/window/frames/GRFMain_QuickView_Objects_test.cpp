// The graphics window's layout overview over a project database: a layout chosen in the
// overview's tree shows the node's borehole at once, its name and its layers' depths drawn on
// the page, without a click in the list of objects to display.

#include "tests/graphics/document/FrameDatabase_fixture.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/TestPaintDevice.h"

#include "graphics/document/KolvexDrawOptions.h"
#include "graphics/document/TK_DrawText.h"
#include "graphics/document/TK_DrawVarText.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/logs/GraphicsLogsStart.h"
#include "graphics/logs/TK_DrawLog.h"
#include "graphics/logs/TK_Log.h"
#include "graphics/logs/TK_LogLayerSigns.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/TK_TextOut.h"
#include "graphics/primitives/World.h"
#include "graphics/window/KL_TC.h"
#include "graphics/window/TK_QVLayouts.h"
#include "graphics/window/frames/GRFMain.h"
#include "graphics/window/frames/Grform.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "queries/layer/QueriesLayerStart.h"
#include "ui/forms/KolvexMainWindowStub.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/UiContext.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPaintEngine>
#include <QtTest/QTest>

#include <memory>

namespace GRFMain_QuickView_Objects_test {
namespace {

using namespace Qt::StringLiterals;
using namespace FrameDatabase_fixture;

// The borehole's node in the object manager: its query result is borehole 7 of the project.
class TQVBoreholeNode : public TKOM_Elementar {
    TK_DECLARE_CLASS(TQVBoreholeNode, TKOM_Elementar)
public:
    TKOMNodeKind GetKOMNodeKind() const override { return komnk_Object; }
    // Append decides whether earlier hits survive: false clears the object list first, so the
    // result holds borehole 7 alone, while true adds the borehole to what is already there. The
    // answer is true in both cases.
    bool GraphicDataNodeAddObjectsToQueryResult(TKClass_KQResult* Result, bool Append) override
    {
        if (!Append)
            Result->GetObjects()->Clear();
        // The object added below names its project by id alone, so the project with its database
        // name goes into the result first, under the same id.
        Result->CheckAddProject(*ProjectParams());
        Result->GetObjects()->AddLocationObject(kProject, 7, u"B 7"_s);
        return true;
    }
    // Builds a new object on each call and hands it to the caller. In the call above, that
    // temporary lives until the end of the statement, so CheckAddProject can read it by reference.
    static TKOwned<TKClass_ProjectParams> ProjectParams()
    {
        TKOwned<TKClass_ProjectParams> params = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
        params->SetPrjID(kProject);
        params->SetPrjName(u"Quarry"_s);
        params->SetPrjDatabaseName(kDatabase);
        return params;
    }

protected:
    TQVBoreholeNode() = default;
};

// A paint device that records the texts drawn on it.
class TTextRecorder : public TKTestPaintDevice {
public:
    TTextRecorder(int Width, int Height)
        : TKTestPaintDevice(Width, Height)
    {
    }
    QPaintEngine* paintEngine() const override { return &FEngine; }
    const QStringList& Texts() const { return FEngine.Texts; }

private:
    // QPainter hands its drawing steps to this engine, which drops shapes and pixmaps and keeps
    // text. Declaring AllFeatures stops QPainter from emulating features, which could turn text
    // into paths or images before drawTextItem sees it.
    class TEngine : public QPaintEngine {
    public:
        TEngine()
            : QPaintEngine(QPaintEngine::AllFeatures)
        {
        }
        // QPainter becomes active only if begin succeeds; with false here nothing would be
        // recorded.
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
        // Adds one entry per text item, in drawing order. A string painted in several pieces gives
        // several entries, so a test for a whole phrase relies on the phrase being drawn in one
        // piece.
        void drawTextItem(const QPointF&, const QTextItem& Item) override { Texts.append(Item.text()); }
        Type type() const override { return QPaintEngine::User; }
        QStringList Texts;
    };
    // Mutable because paintEngine is const but must return a pointer to an engine that collects
    // texts while painting.
    mutable TEngine FEngine;
};

class QuickViewObjectsTest : public FrameDatabaseFixture {
protected:
    void RegisterClasses() override
    {
        FrameDatabaseFixture::RegisterClasses();
        RegisterQueriesLayerClasses();
        RegisterGraphicsLogsClasses();
        RegisterKQResultClasses();
        RegisterQVLayoutsClasses();
    }
    void SetUp() override
    {
        // A fatal assertion leaves just the function it stands in, so the nested SetUp and
        // AddLayers are wrapped to make this SetUp stop as well.
        ASSERT_NO_FATAL_FAILURE(FrameDatabaseFixture::SetUp());
        RegisterUiEnglishTexts();
        UiContext::Init();
        LoadProgramCursors();
        CreateTransitionEffects();
        LoadGlobalImageLists();
        CreateGraphicOptions();
        ResetGraphicOptions();
        InitFrameClassRegistry();
        ASSERT_TRUE(LayoutFolder.isValid());
        // The layers are stored before the main window exists, so whatever the graphics window
        // loads later already finds them.
        ASSERT_NO_FATAL_FAILURE(AddLayers());
        Main = std::make_unique<TKolvexMainWindowStub>();
        Main->Install();
        Main->move(0, 0);
        Main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Main.get()));
    }
    // Runs even when SetUp stopped early, hence the check of Main. The order follows the
    // dependencies: first the graphics window, then the overview it displays, then the main
    // window, and last the registry, options and image lists shared by the forms.
    void TearDown() override
    {
        if (Main && Main->Methods().FindMethodForm(CWT_GrfMain))
            Main->Methods().CloseKolvexMethod(CWT_GrfMain);
        ProcessEvents();
        FreeQVLayouts();
        Main.reset();
        ProcessEvents();
        // Outside a running event loop processEvents leaves deleteLater requests pending, so they
        // are delivered by hand here, before the shared resources are freed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FreeFrameClassRegistry();
        ResetGraphicOptions();
        FreeGlobalImageLists();
        FreeTransitionEffects();
        UiContext::Free();
        FrameDatabaseFixture::TearDown();
    }
    static void ProcessEvents()
    {
        // Handlers of the first round may post further events; the second round delivers those.
        for (int i = 0; i < 2; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    // Borehole 7 gets the layers to 2.5 and 6 m, stored.
    void AddLayers()
    {
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        Project->OBJECT_LoadByID(*object, 7, {}, {});
        TKClass_Table* layers = object->TABLES_TableNeeded(u"LAYERS"_s);
        ASSERT_NE(layers, nullptr);
        // The column is looked up in the table's structure; the check below stops the test if the
        // number is negative.
        const qint32 depthField = layers->GetTableStructure()->GetDepthToFldNr();
        ASSERT_GE(depthField, 0);
        for (const QString& depth : {u"2.5"_s, u"6"_s})
            layers->AppendObjectRecord(false)->SetValue(depthField, depth);
        object->TABLES_CalculateUpdated();
        Project->OBJECT_Save(*object, {});
    }

    // A log layout in a file: a single-object frame over the object's depth with the borehole's
    // name as a variable text and a log of its layers that writes each layer's data.
    QString LogLayoutFile()
    {
        TKOwned<TKClass_Graphic> layout = NewGraphic(true);
        auto* frame = ObjectAs<TKClass_SObjectFrame>(
            layout->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_SObjectFrame>()));
        frame->Basic()->SetLayer(1);
        // The parts are nested by position: the frame reaches from y 100 to 2800, the name from
        // 120 to 180 and the log from 200 to 2700, so both lie inside the frame without
        // overlapping.
        frame->SetElementRectangle(QRect(100, 100, 1800, 2700));
        frame->FrameParams()->ScaleParams()->SetScale(100);
        // Automatic scale and page fitting are off so that the scale of 100 set above stays in
        // force; just the range is left automatic.
        frame->FrameParams()->ScaleParams()->SetAutoScale(false);
        frame->FrameParams()->ScaleParams()->SetFitToPage(false);
        frame->FrameParams()->ScaleParams()->SetAutoRange(true);
        auto* name = ObjectAs<TKClass_DrawVarText>(
            frame->GroupObjects()->AddClassToCollection(ClassOf<TKClass_DrawVarText>()));
        name->Basic()->SetLayer(1);
        name->SetElementRectangle(QRect(200, 120, 800, 60));
        // For borehole B 7 this has to come out as "Borehole: B 7"; the test also checks that no
        // dollar sign is left on the page.
        name->TextParams()->SetText(u"Borehole: $SHORTNAME$"_s);
        auto* log = ObjectAs<TKClass_DrawLog>(frame->GroupObjects()->AddClassToCollection(ClassOf<TKClass_DrawLog>()));
        log->Basic()->SetLayer(1);
        log->SetElementRectangle(QRect(400, 200, 800, 2500));
        TKClass_Log* params = log->LogParams();
        params->LogLayers()->SetDrawLayers(true);
        params->LogLayers()->MainLayers()->SetDrawMainLayers(true);
        // The same table that AddLayers fills, so the log has two layers to write.
        params->LogDataSource()->SetDataSource(u"LAYERS"_s);
        params->LogText()->LogTextOptions()->SetDrawData(true);
        const QString file = LayoutFolder.filePath(u"Log.KLO"_s);
        layout->SetDescription(u"Borehole log"_s);
        layout->SaveToFile(file);
        // The layout object ends with this function; the test goes on with the file alone.
        return file;
    }

    // The texts the page draws, on a recording paint device of the page's size.
    static QStringList DrawnTexts(TKClass_Graphic& Graphic)
    {
        const TKClass_GraphicPage* page = Graphic.GetGraphicPage();
        // Half the page's size in both directions. The page is stretched into this rectangle, so
        // its proportions stay the same.
        const int width = page->PageParams()->PageSizeX() / 2;
        const int height = page->PageParams()->PageSizeY() / 2;
        TTextRecorder recorder(width, height);
        {
            // The inner block ends the drawing context before the recorder is read, so painting is
            // finished by then.
            TKolvexDC dc(&recorder);
            TKL_DrawOptions options;
            InitDrawOptions(1, options);
            Graphic.StretchDraw(dc, options, true, TKRect{0, 0, width, height});
        }
        return recorder.Texts();
    }

    std::unique_ptr<TKolvexMainWindowStub> Main;
    QTemporaryDir LayoutFolder;
};

TEST_F(QuickViewObjectsTest, ALayoutChosenInTheOverviewShowsTheNodesBoreholeWithoutAClickInTheList)
{
    const QString file = LogLayoutFile();
    // Turns background loading off so that the layout is loaded by the time the test looks at it.
    // The member is initialised before the constructor body runs and therefore holds the earlier
    // setting, which the destructor puts back even when an assertion leaves the test early.
    struct TLoading {
        bool Previous = QVBackgroundLoading();
        TLoading() { SetQVBackgroundLoading(false); }
        ~TLoading() { SetQVBackgroundLoading(Previous); }
    } loading;

    // The borehole's node selected, the graphics window started from its method list: it
    // opens in the layout overview with the node's objects to display.
    TKOwned<TQVBoreholeNode> node = TK_Kolvex::CreateRoot<TQVBoreholeNode>();
    RegisterGraphicsWindowMethods(Main->MethodHandler());
    Main->SelectedNode = node.get();
    // The command is posted, so there is no window to find until the events have been processed.
    PostMainWindowCommand(kmc_StartMethod, CWT_GrfMain);
    ProcessEvents();
    auto* window = qobject_cast<TGRF_MAIN*>(Main->Methods().FindMethodForm(CWT_GrfMain));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->QuickView_Visible());
    TKClass_QVLayouts* overview = QVLayouts();
    ASSERT_NE(overview, nullptr);
    ASSERT_EQ(overview->KOMObjects()->GetObjects()->Count(), 1) << "the node's borehole";

    // The layout's folder in the overview; the user picks the layout in the tree.
    TKClass_QVLayoutFolder* folder = overview->LayoutFolders()->AddFolder();
    folder->SetFolderName(LayoutFolder.path());
    TKClass_QVLayout* layout = folder->FolderObjects()->AddLayout();
    // Just the file name is set and GGraphic is left alone, so the graphic checked below has to
    // come from the selection itself.
    layout->FileName = file;
    overview->TreeViewUI_RefreshChildNodes(false);
    ProcessEvents();
    layout->TreeViewUI_SelectNode();
    ProcessEvents();
    TKGPaintForm* surface = window->ActiveSurface();
    ASSERT_EQ(surface->CurrentQVLayout, layout);
    ASSERT_NE(surface->GGraphic(), nullptr);
    // The surface shows the layout's own graphic, not a copy of it.
    ASSERT_EQ(surface->GGraphic(), layout->GGraphic.get());

    const QStringList texts = DrawnTexts(*surface->GGraphic());
    EXPECT_TRUE(texts.contains(u"Borehole: B 7"_s)) << texts.join(u" | "_s).toStdString();
    // The layers' texts give their depths (the depth field's four decimals).
    QList<double> depths;
    // Texts that are not numbers, such as the name, are skipped. "2.5000" becomes 2.5 and "6.0000"
    // becomes 6. The list keeps the drawing order, and one more plain number on the page would
    // make the comparison fail.
    for (const QString& text : texts) {
        bool number = false;
        const double depth = text.trimmed().toDouble(&number);
        if (number)
            depths.append(depth);
    }
    EXPECT_EQ(depths, (QList<double>{2.5, 6.0})) << texts.join(u" | "_s).toStdString();
    EXPECT_FALSE(texts.join(u' ').contains(u'$')) << "no macro is left";
    // The node is a local of this test and is gone before TearDown closes the window, so the
    // window has to let go of it here.
    window->TreeViewChange(nullptr);
}

} // namespace
} // namespace GRFMain_QuickView_Objects_test
