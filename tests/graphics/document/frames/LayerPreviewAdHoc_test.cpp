// The ad-hoc layer preview of the object data editor: the bare preview the document prepares,
// the set-up from the template layout of the system library, the layer-boundary selection of
// sample-description layouts and the sign-script services reading a pattern graphic.
#include "graphics/document/frames/TKolvexLayerPreviewDocument.h"

#include "config/ClassIDRegistry.h"
#include "config/TK_KolvexConfig.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/KolvexGraphicNotificationSink.h"
#include "graphics/document/TK_DrawLine.h"
#include "graphics/document/TK_DrawRectangle.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_LoadedKolvexObjects.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/document/frames/GraphicsDocumentFrames.h"
#include "graphics/logs/GraphicsLogsStart.h"
#include "graphics/logs/TK_DrawEditLayerBoundary.h"
#include "graphics/logs/TK_DrawLog.h"
#include "graphics/logs/TK_Log.h"
#include "graphics/logs/TK_LogLayerSigns.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/frames/GraphicsSignScripts.h"
#include "projects/KolvexObjectStart.h"
#include "queries/layer/QueriesLayerStart.h"
#include "queries/object/QueriesObjectStart.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "ui/frames/KolvexFrameRegistration.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LayerPreviewAdHoc_test {
namespace {

// SetUp hands this function to StartTestMessages by address instead of calling it itself. The
// tests create frames, logs, lines and rectangles by class through AddClassToCollection and write
// graphics to files, so the list spans stream, graphics, log, query and project classes.
void RegisterAdHocTestClasses()
{
    RegisterStreamClasses();
    RegisterQueriesLayerClasses();
    RegisterGraphicsPrimitivesClasses();
    RegisterGraphicsDocumentClasses();
    RegisterGraphicsLogsClasses();
    RegisterProjectDatabaseClasses();
    RegisterQueryPartClasses();
    RegisterKolvexObjectClasses();
}

// Keeps the code of a notification and drops its argument. The words send and post tell the two
// ways of delivery apart, so a graphic that uses the wrong one fails the comparison.
class RecordingSink : public IKolvexGraphicNotificationSink {
public:
    void SendGraphicNotification(quint16 Code, qintptr) override { Calls << u"send %1"_s.arg(Code); }
    void PostGraphicNotification(quint16 Code, qintptr) override { Calls << u"post %1"_s.arg(Code); }
    QStringList Calls;
};

// The last two values are extents, not the far corner: position 30, 50 with size 200 x 700 gives a
// rectangle ending before x 230 and y 750.
QRect RectOf(const TKClass_GraphicElementar* element)
{
    const TKClass_GraphicBasic* basic = element->Basic();
    return QRect(basic->XPos(), basic->YPos(), basic->XWide(), basic->YWide());
}

class LayerPreviewAdHocTest : public TKolvexUiTest {
protected:
    void SetUp() override
    {
        TKolvexUiTest::SetUp();
        StartTestMessages(&RegisterAdHocTestClasses);
        InitFrameClassRegistry();
        // The fatal check comes last. If the folder could not be made, the test body is skipped,
        // while TearDown still runs.
        ASSERT_TRUE(Folder.isValid());
    }
    void TearDown() override
    {
        // Runs after every test, also after those that did not call ConfigureSyslib, and before
        // the base fixture ends.
        FreeProgramConfig();
        TKolvexUiTest::TearDown();
    }

    // A configuration whose system library is the folder "SysLib" (created).
    QString ConfigureSyslib()
    {
        const QString syslib = Folder.filePath(u"SysLib"_s);
        QDir().mkpath(syslib);
        QFile ini(Folder.filePath(u"KOLVEX.INI"_s));
        // EXPECT and not ASSERT, because the fatal form can only be used in functions that return
        // void.
        EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write((u"[System]\r\nSysPath="_s + syslib + u"\r\n"_s).toUtf8());
        // Closing writes the buffered text to disk, so the configuration created next finds the
        // complete file. CreateProgramConfig is given the folder and not the path of the INI file.
        ini.close();
        CreateProgramConfig(Folder.path());
        return syslib;
    }

    // A layout with a frame holding logs of the names; the log named like the table gets the
    // text macro "$TEMPLATE$".
    static void WriteTemplate(const QString& FileName, const QStringList& LogNames)
    {
        TKOwned<TKClass_Graphic> layout = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        layout->SetIsLayout(true);
        // The frame is the first object of the layout and the logs go into its group, the same
        // nesting in which Frame and Log look them up in a preview.
        auto* frame = ObjectAs<TKClass_SObjectFrame>(
            layout->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_SObjectFrame>()));
        for (const QString& name : LogNames) {
            auto* log = ObjectAs<TKClass_DrawLog>(
                TKClass_GraphicObjects::GroupObjectsOf(frame)->AddClassToCollection(ClassOf<TKClass_DrawLog>()));
            log->Basic()->SetElementName(name);
            // Each log of the list gets this same macro. It therefore shows whether a log of the
            // template was taken over, but not which one.
            log->LogParams()->LogText()->LogTextMacro()->SetTextMacro(u"$TEMPLATE$"_s);
        }
        layout->SaveToFile(FileName);
    }

    // Relies on the frame being the first object of the graphic. The tests check the result
    // against null to notice an object of another class.
    static TKClass_SObjectFrame* Frame(const TKClass_Graphic& graphic)
    {
        return ObjectAs<TKClass_SObjectFrame>(graphic.GetGraphicObjects()->Element(0));
    }
    // Takes the first object in the group of the frame and passes on what Frame returns without a
    // check, so a test that doubts the frame has to check Frame first.
    static TKClass_DrawLog* Log(const TKClass_Graphic& graphic)
    {
        return ObjectAs<TKClass_DrawLog>(TKClass_GraphicObjects::GroupObjectsOf(Frame(graphic))->Element(0));
    }

    // Each test has a fixture object and so a folder of its own. It is deleted with its content
    // when the fixture is destroyed, which is after TearDown.
    QTemporaryDir Folder;
};

TEST_F(LayerPreviewAdHocTest, PreparedPreviewGeometry)
{
    TKolvexLayerPreviewDocument document;
    const TKClass_Graphic& graphic = *document.Graphic();
    EXPECT_EQ(document.PageSize(), QSizeF(200, 700));
    const TKClass_GraphicObjects* objects = graphic.GetGraphicObjects();
    // Fatal, because the checks below index the objects 0 to 2: the frame first, then the two
    // lines.
    ASSERT_EQ(objects->Count(), 3);
    ASSERT_NE(Frame(graphic), nullptr);
    // Inserted as 200 x 700; its calculation lets it enclose the log.
    EXPECT_EQ(RectOf(Frame(graphic)).topLeft(), QPoint(0, 0));
    // The log reaches to x 230 and y 750, beyond the 200 x 700 of the insertion, so this holds
    // only if the frame has grown.
    EXPECT_TRUE(RectOf(Frame(graphic)).contains(QRect(30, 50, 200, 700)));
    ASSERT_EQ(TKClass_GraphicObjects::GroupObjectsOf(Frame(graphic))->Count(), 1);
    ASSERT_NE(Log(graphic), nullptr);
    EXPECT_EQ(RectOf(Log(graphic)), QRect(30, 50, 200, 700));
    const qint32 lineYs[] = {150, 550};
    // The lines follow the frame, hence i + 1: object 1 lies at y 150 and object 2 at y 550. Both
    // run from x 10 to x 190, which leaves 10 on either side of the page width of 200.
    for (int i = 0; i < 2; ++i) {
        const auto* line = ObjectAs<TKClass_DrawLine>(objects->Element(i + 1));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(RectOf(line), QRect(10, lineYs[i], 180, 0));
        EXPECT_EQ(line->OutLine()->Color(), 255);
        EXPECT_EQ(line->OutLine()->Width(), 3);
        EXPECT_FALSE(line->OutLine()->ExtendedPen());
    }
    for (qsizetype i = 0; i < objects->Count(); ++i)
        EXPECT_EQ(objects->Element(i)->Basic()->Layer(), graphic.ActLayer());
}

TEST_F(LayerPreviewAdHocTest, TemplateLogFoundByNameInAnyCase)
{
    const QString syslib = ConfigureSyslib();
    struct Case {
        const char* Name;
        QStringList Logs;   // none: no template file
        bool Template;
    };
    const Case cases[] = {
        {"no template file", {}, false},
        {"a template without the named log", {u"OTHERLOG"_s}, false},
        {"the named log in another case", {u"OTHERLOG"_s, u"k1ground"_s}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases share one folder, so the template of an earlier case must go or it would be
        // found again. In the first case there is nothing to remove and the result is ignored.
        QFile::remove(QDir(syslib).filePath(u"layerpreview.klo"_s));
        if (!c.Logs.isEmpty())
            WriteTemplate(QDir(syslib).filePath(u"layerpreview.klo"_s), c.Logs);
        // A new document for each case, so that nothing taken from one template is left in the
        // preview when the next is set up.
        TKolvexLayerPreviewDocument document;
        EXPECT_NO_THROW(document.AdHocLayerEdit_Init(nullptr, u"K1GROUND"_s));
        const TKClass_Log* log = Log(*document.Graphic())->LogParams();
        // The data source keeps the spelling of the argument, even where the log in the template
        // is called "k1ground".
        EXPECT_EQ(log->LogDataSource()->DataSource(), u"K1GROUND"_s);
        // Compares two truth values: the macro has to be present in the last case and absent in
        // the first two. The second case shows that a template alone is not enough, as its only
        // log has another name.
        EXPECT_EQ(log->LogText()->LogTextMacro()->TextMacro() == u"$TEMPLATE$"_s, c.Template);
        // No object: the frame stays without one.
        EXPECT_EQ(Frame(*document.Graphic())->LoadedSVs()->Count(), 0);
    }
}

TEST_F(LayerPreviewAdHocTest, ChangeWithoutObjectEmptiesTheListsAndClearsTheMark)
{
    TKolvexLayerPreviewDocument document;
    // Both lists start with an entry, so a count of 0 proves that the call emptied them and did
    // not just leave them alone.
    TStringList full{QStringList{u"old"_s}};
    TStringList hints{QStringList{u"old"_s}};
    document.AdHocLayerEdit_Change(nullptr, u"K1GROUND"_s, QString(), 0, -1, nullptr, full, hints);
    EXPECT_EQ(full.Count(), 0);
    EXPECT_EQ(hints.Count(), 0);
    // The mark is global state that outlives the call, so it has to be down again even when there
    // was no object to show.
    EXPECT_FALSE(KolvexAdHocLayerUpdate());
}

TEST_F(LayerPreviewAdHocTest, BoundaryMarkerSelectedByIndexElseTheDeepest)
{
    TKOwned<TKClass_Graphic> graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    RecordingSink sink;
    graphic->SetMsgWinHandle(&sink);
    TKClass_GraphicObjects* objects = graphic->GetGraphicObjects();
    // A plain rectangle between the markers does not count; two markers end at the same depth.
    const qint32 bottoms[] = {100, 300, 0, 300, 200};
    // Holds the boundary markers only, in the order of creation. The rectangle is left out, so the
    // markers 0 to 3 end at 100, 300, 300 and 200.
    QList<TKClass_GraphicElementar*> markers;
    for (const qint32 bottom : bottoms) {
        TKClass_GraphicElementar* element =
            bottom == 0 ? ObjectAs<TKClass_GraphicElementar>(objects->AddClassToCollection(ClassOf<TKClass_DrawRectangle>()))
                        : ObjectAs<TKClass_GraphicElementar>(
                              objects->AddClassToCollection(ClassOf<TKClass_DrawEdit_LayerBoundary>()));
        element->Basic()->SetLayer(graphic->ActLayer());
        // The value from the list is the lower edge: 300 gives a top of 250 and a height of 50.
        // The rectangle covers 900 to 950, deeper than any marker, so a search that counted it
        // would pick it as the deepest.
        element->Basic()->SetElementPosition(0, bottom == 0 ? 900 : bottom - 50, 100, 50);
        element->SetExtention();
        if (bottom != 0)
            markers << element;
    }
    struct Case {
        qint32 Index;
        // Position in the markers list, not among the objects of the graphic. The two differ from
        // index 2 on, where the rectangle sits among the objects.
        qsizetype Selected;
    };
    // Beyond the markers: the first of the two deepest.
    const Case cases[] = {{0, 0}, {2, 2}, {3, 3}, {4, 1}, {99, 1}};
    // Index 2 has to give the third marker and not the rectangle, which is object 2. The indexes 4
    // and 99 lie past the four markers and give marker 1, the first of the two that end at 300.
    for (const Case& c : cases) {
        // Emptied before each selection, so that the last entry read below belongs to this call.
        // Notifications sent before that last one are not checked.
        sink.Calls.clear();
        graphic->PEN_SelectUGLLayer(c.Index);
        EXPECT_EQ(graphic->K4_SelectedElement, markers[c.Selected]) << c.Index;
        EXPECT_EQ(sink.Calls.last(), u"post 16"_s);
    }
}

TEST_F(LayerPreviewAdHocTest, StartInstallsTheSignFromGraphicHook)
{
    // An empty hook is put in first, so a sign created below can only come from the hook that the
    // start installs. The previous hook is kept for the end of the test.
    const TKSignFromGraphicHook previous = InstallSignFromGraphicHook({});
    StartGraphicsDocumentFrames();
    TKOwned<TKClass_Graphic> graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    graphic->SetDescription(u"Kies"_s);
    TKClass_GraphicLayers* layers = graphic->GetGraphicLayers();
    const quint8 cell = layers->LayerNeeded(TKClass_Graphic::SignRectangleLayerName, true, false)->Number();
    // The symbols layer is created but gets no objects, which is why the expected script ends with
    // a bare "Symbol1:" line.
    layers->LayerNeeded(TKClass_Graphic::SignSymbolsLayerName, true, false);
    auto* rectangle =
        ObjectAs<TKClass_DrawRectangle>(graphic->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_DrawRectangle>()));
    // The rectangle has to lie on the sign rectangle layer, as the size in the script comes from
    // there: 50 x 80 becomes [5,8], a tenth of each side. The name in front of it is the
    // description of the graphic.
    rectangle->Basic()->SetLayer(cell);
    rectangle->Basic()->SetElementPosition(0, 0, 50, 80);
    const QString file = Folder.filePath(u"kies.KGF"_s);
    graphic->SaveToFile(file);

    QStringList lines;
    EXPECT_TRUE(GraphicsSignScriptServices().CreateSignFromGraphic(file, lines));
    EXPECT_EQ(lines, (QStringList{u"Kies[5,8]"_s, u"Symbol1:"_s}));
    // A missing file is reported by an exception and not by the result false.
    EXPECT_ANY_THROW(GraphicsSignScriptServices().CreateSignFromGraphic(Folder.filePath(u"none.KGF"_s), lines));
    // The hook is global, so later tests would see the one installed here. The EXPECT checks above
    // do not leave the test, so a failed one still gets to this line.
    InstallSignFromGraphicHook(previous);
}

} // namespace
} // namespace LayerPreviewAdHoc_test
