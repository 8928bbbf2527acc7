// The pictures of the graphics window come from the icon theme: every image of the property
// trees of its elements and of the layout overview, and every glyph of the buttons on their
// pages, has a row of the theme table and no placeholder.
#include "graphics/window/frames/GraphicsEditorFrames.h"
#include "graphics/window/frames/GraphicsStyleFrames.h"

#include "db/project/ProjectDatabaseClasses.h"
#include "db/project/TK_KQResult.h"
#include "graphics/document/TK_DrawLine.h"
#include "graphics/document/TK_DrawPolyLine.h"
#include "graphics/document/TK_DrawRectangle.h"
#include "graphics/document/TK_DrawText.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_MObjectFrame.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/document/frames/GraphicsDocumentFrames.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/frames/GraphicsPrimitivesFrames.h"
#include "graphics/window/TK_QVLayouts.h"
#include "graphics/window/frames/Grform.h"
#include "queries/object/QueriesObjectStart.h"
#include "tests/graphics/window/frames/GraphicsMainWindow_fixture.h"
#include "tests/ui/forms/IconTheme_fixture.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameRegistration.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace GraphicsWindowImages_test {
namespace {

// One use of an image: the list, the index and where it shows.
struct TImageUse {
    // The same value picks the global image list and, through ImageIconListName, the list name
    // used to search the theme table.
    TKolvexImageListKind Kind;
    // May lie outside the list; Unresolved passes over such a use instead of reporting it.
    int Index;
    QString Where;
};

// The uses without a row of the theme table or showing a placeholder.
QStringList Unresolved(const QList<TImageUse>& Uses)
{
    // Every use is judged before returning, so one run reports all the broken images together.
    QStringList failures;
    for (const TImageUse& use : Uses) {
        const TKolvexImageList* list = GlobalImageList(use.Kind);
        // An absent list or an index outside 0 to Count() - 1, such as -1, cannot be looked up and
        // is no failure.
        if (!list || use.Index < 0 || use.Index >= list->Count())
            continue;
        const QString where = ImageIconListName(use.Kind) + u' ' + QString::number(use.Index) + u" ("_s + use.Where + u')';
        // The row is looked up first: a use without a row is reported as that alone, even if the
        // list also holds a placeholder at its index.
        if (!ImageIconRowOf(ImageIconListName(use.Kind), use.Index))
            failures.append(u"no row: "_s + where);
        else if (list->IsPlaceholder(use.Index))
            failures.append(u"placeholder: "_s + where);
    }
    // Texts are equal when list, index and place agree, for instance for two buttons with the same
    // tooltip and glyph on one page.
    failures.removeDuplicates();
    return failures;
}

class GraphicsWindowImagesTest : public GraphicsMainWindowTest {
protected:
    void SetUp() override
    {
        GraphicsMainWindowTest::SetUp();
        // The database, query, result and layout classes and the frames are registered before
        // Start() opens the window that works with them.
        RegisterProjectDatabaseClasses();
        RegisterQueryPartClasses();
        RegisterKQResultClasses();
        RegisterQVLayoutsClasses();
        StartGraphicsPrimitivesFrames();
        StartGraphicsDocumentFrames();
        RegisterGraphicsStyleFrames();
        RegisterGraphicsEditorFrames();
        RegisterFrameClasses();
        // Under another icon theme the results would say nothing about this one. A failed
        // assertion here keeps the test body from running, but TearDown still runs.
        ASSERT_EQ(QIcon::themeName(), KolvexIconTheme);
        Window = Start();
        ASSERT_NE(Window, nullptr);
        Window->resize(1000, 800);
        Window->show();
        ProcessEvents();
    }
    void TearDown() override
    {
        // SetUp may have stopped at an assertion before the window existed, so both the main
        // object and the open form are checked before closing.
        if (Main && Main->Methods().FindMethodForm(CWT_GrfMain))
            Main->Methods().CloseKolvexMethod(CWT_GrfMain);
        // The window is closed and its pending events are handled before the layouts are freed;
        // the base teardown comes last.
        ProcessEvents();
        FreeQVLayouts();
        GraphicsMainWindowTest::TearDown();
    }

    // Every node of the property tree, each page shown once: the node's image and the glyphs
    // of the buttons on its page.
    void WalkTree(const QString& Shown)
    {
        TKolvexTreeView* tree = GraphicFrameHandler()->PropertyTreeView();
        ASSERT_NE(tree, nullptr);
        // One expandAll() reaches the nodes present at that moment; the repeats also open nodes
        // that were added during an earlier pass.
        for (int pass = 0; pass < 3; ++pass)
            tree->expandAll();
        for (TKolvexTreeNode* node : tree->AllNodes()) {
            const QString where = Shown + u": "_s + node->Text();
            Uses.append({kil_PropertyImagesMasked, node->ImageIndex(), where});
            // Selecting the node switches the page, and the events are processed before
            // ActiveFrames() is read, so the buttons belong to this node.
            tree->SetSelected(node);
            ProcessEvents();
            for (TK3PropertyFrame* frame : GraphicFrameHandler()->ActiveFrames())
                for (TKolvexSpeedButton* button : frame->findChildren<TKolvexSpeedButton*>())
                    AddGlyphUse(*button, where + u" / "_s + button->toolTip());
        }
    }
    // A button shows the glyph whose cell its icon's picture is; a themed glyph is no cell.
    void AddGlyphUse(const TKolvexSpeedButton& Button, const QString& Where)
    {
        // The button offers just an icon and no index, so the index is found backwards by
        // comparing pictures.
        const TKolvexImageList* glyphs = GlobalImageList(kil_GlyphImagesEnabled);
        if (!glyphs || Button.icon().isNull())
            return;
        // Rendered at the cell size and converted to the cells' comparison format, because
        // QImage's equality also takes size and format into account.
        const QImage shown = Button.icon().pixmap(QSize(glyphs->Width(), glyphs->Height())).toImage().convertToFormat(
            QImage::Format_ARGB32);
        for (int index = 0; index < glyphs->Count(); ++index) {
            // Comparing placeholder cells alone is enough: a glyph use recorded here is one that
            // Unresolved will report. If cells 2 and 5 hold the same placeholder picture, index 2
            // is recorded.
            if (glyphs->IsPlaceholder(index) && glyphs->Image(index).convertToFormat(QImage::Format_ARGB32) == shown) {
                Uses.append({kil_GlyphImagesEnabled, index, Where});
                return;
            }
        }
    }
    void ShowProperties(TKClass_GraphicElementar* Element)
    {
        TKGPaintForm* surface = Window->ActiveSurface();
        // A null element clears the selection, which is how the test asks for the properties of
        // the document itself.
        if (Element)
            surface->SetSelectionToThisElement(Element);
        else
            surface->GGraphic()->K4_DoUnselectAll(nullptr, surface->CreateScreenWorld());
        // The codes go straight to the window, and the events are handled before the caller walks
        // the tree.
        Window->SendGraphicNotification(1, 0);
        Window->SendGraphicNotification(25, 0);
        ProcessEvents();
    }

    // Set by SetUp and closed through the main object in TearDown, not deleted here.
    TGRF_MAIN* Window = nullptr;
    // Collected over all walks of one test and judged once at its end.
    QList<TImageUse> Uses;
};

TEST_F(GraphicsWindowImagesTest, ThePropertyTreesAndTheOverviewShowThemeImages)
{
    TKClass_Graphic& document = *Window->ActiveSurface()->GGraphic();
    TKClass_GraphicObjects* objects = document.GetGraphicObjects();
    // Each element gets the active layer and its rectangle before it is used, since a new one from
    // the collection has neither set by the test.
    const auto add = [&](TK_KolvexClass Class, const QRect& Rect) {
        auto* element = ObjectAs<TKClass_GraphicElementar>(objects->AddClassToCollection(Class));
        element->Basic()->SetLayer(document.ActLayer());
        element->SetElementRectangle(Rect);
        return element;
    };
    QList<TKClass_GraphicElementar*> elements{
        add(ClassOf<TKClass_DrawRectangle>(), QRect(100, 100, 300, 200)),
        add(ClassOf<TKClass_DrawText>(), QRect(100, 400, 300, 50)),
        add(ClassOf<TKClass_DrawLine>(), QRect(100, 500, 300, 100)),
        add(ClassOf<TKClass_SObjectFrame>(), QRect(500, 100, 600, 900)),
        add(ClassOf<TKClass_MObjectFrame>(), QRect(1200, 100, 600, 900)),
    };
    auto* polyline = ObjectAs<TKClass_DrawPolyLine>(add(ClassOf<TKClass_DrawPolyLine>(), QRect(100, 700, 300, 200)));
    // The two points are opposite corners of the rectangle given above: 100 + 300 = 400 and 700 +
    // 200 = 900.
    polyline->PolyPoints()->AddPoint(100, 700, 0.0, 0.0, false);
    polyline->PolyPoints()->AddPoint(400, 900, 0.0, 0.0, false);
    elements.append(polyline);
    // Calculated after the last element and its points are in place, and before any properties are
    // shown.
    document.CalcAllDraw();

    ShowProperties(nullptr);
    // An ASSERT inside WalkTree leaves just that helper; this wrapper makes the test itself stop
    // too.
    ASSERT_NO_FATAL_FAILURE(WalkTree(u"the document"_s));
    for (TKClass_GraphicElementar* element : elements) {
        ShowProperties(element);
        ASSERT_NO_FATAL_FAILURE(WalkTree(element->UserClassName()));
    }

    // The overview with a layout list holding a layout.
    QTemporaryDir folder;
    Window->QuickView_On();
    ASSERT_TRUE(Window->QuickView_Visible());
    TKClass_QVLayoutFolder* list = QVLayouts()->LayoutFolders()->AddFolder();
    list->LayoutFolderType = qvlft_layoutlist;
    list->SetFolderName(folder.filePath(u"Logs"_s));
    TKClass_QVLayout* layout = list->FolderObjects()->AddLayout();
    layout->FileName = folder.filePath(u"Log.KLO"_s);
    layout->GGraphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    layout->GGraphic->SetIsLayout(true);
    layout->PrepareGraphicForQV();
    // The layout was added directly to the folder's objects, so the tree is refreshed before its
    // nodes are read.
    QVLayouts()->TreeViewUI_RefreshChildNodes(true);
    ProcessEvents();
    TKolvexTreeView* tree = GraphicFrameHandler()->PropertyTreeView();
    tree->expandAll();
    for (TKolvexTreeNode* node : tree->AllNodes())
        Uses.append({kil_PropertyImagesMasked, node->ImageIndex(), u"the overview: "_s + node->Text()});
    // Without a lower bound, an empty tree would leave no uses, hence no failures, and the test
    // would pass without checking anything.
    ASSERT_GE(Uses.size(), 30) << "the trees were walked";

    const QStringList failures = Unresolved(Uses);
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
}

} // namespace
} // namespace GraphicsWindowImages_test
