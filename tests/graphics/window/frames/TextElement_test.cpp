// The text element as a new user makes it in the graphics window: drawn with the text tool,
// its text and font typed in the pages of its property tree, saved and opened again.
#include "graphics/window/frames/FRM_FontBasic.h"
#include "graphics/window/frames/FRM_RTFSimpleText.h"
#include "graphics/window/frames/FRM_RTFVarTextMacro.h"
#include "graphics/window/frames/GraphicsEditorFrames.h"
#include "graphics/window/frames/GraphicsStyleFrames.h"

#include "core/messages/MessageText.h"
#include "graphics/document/TK_DrawText.h"
#include "graphics/document/TK_DrawVarText.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/frames/GraphicsDocumentFrames.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/frames/GraphicsPrimitivesFrames.h"
#include "graphics/primitives/TK_TextOut.h"
#include "graphics/primitives/World.h"
#include "graphics/window/frames/Grform.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "db/project/TK_ProjectParams.h"
#include "queries/object/QueriesObjectStart.h"
#include "tests/graphics/window/frames/GraphicsMainWindow_fixture.h"
#include "tests/projects/CustomerObject_fixture.h"
#include "tables/TK_SystemStructures.h"
#include "graphics/primitives/TK_TranslationTypes.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameRegistration.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtTest/QTest>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QToolButton>

using namespace Qt::StringLiterals;

namespace TextElement_test {
namespace {

// Fixture for driving the graphics window with real mouse and key events. The tests draw through
// ChooseTool and Drag, reach a property page through Child and ClickItem, and fetch the frame
// behind that page with ShownFrame. Class registration and window creation happen in SetUp, so a
// test body starts with a visible, zoomed page.
class TextElementTest : public GraphicsMainWindowTest {
protected:
    // The tables and the class and frame registrations come before Start(), so that the window
    // finds them in place. The ASSERT lines leave SetUp at once, and googletest then skips the
    // test body but still runs TearDown.
    void SetUp() override
    {
        GraphicsMainWindowTest::SetUp();
        // The table structures and translation types that object fields are read through.
        CreateSystemStructures();
        CreateTranslationTypes();
        // The frames' stored project parameters and results.
        RegisterProjectDatabaseClasses();
        RegisterQueryPartClasses();
        StartGraphicsPrimitivesFrames();
        StartGraphicsDocumentFrames();
        RegisterGraphicsStyleFrames();
        RegisterGraphicsEditorFrames();
        RegisterFrameClasses();
        Window = Start();
        ASSERT_NE(Window, nullptr);
        Window->resize(1000, 800);
        // Showing the window and processing its events gives the viewport its laid-out size before
        // ZoomToPage works with it.
        Window->show();
        ProcessEvents();
        Surface = Window->ActiveSurface();
        ASSERT_NE(Surface, nullptr);
        Surface->ZoomToPage();
        Surface->viewport()->repaint();
    }
    void TearDown() override
    {
        // The base class goes down first, while the tables still exist. They are then freed in the
        // reverse order of their creation in SetUp.
        GraphicsMainWindowTest::TearDown();
        FreeTranslationTypes();
        FreeSystemStructures();
    }

    // Converts page coordinates to viewport pixels. The world is built anew on each call because
    // it depends on the current zoom: a pixel computed before ZoomToPage no longer fits
    // afterwards.
    QPoint Pixel(qint32 X, qint32 Y) const
    {
        const TWO_System world = Surface->CreateScreenWorld();
        return QPoint(world.ConWX(X), world.ConWY(Y));
    }
    // The way back from a viewport pixel to the page. Pixels are whole numbers, so page to pixel
    // to page may not return the starting value. Expected sizes are therefore computed from
    // pixels, as the mouse delivers them.
    QPoint PagePoint(const QPoint& Pixel) const
    {
        const TWO_System world = Surface->CreateScreenWorld();
        return QPoint(world.ConXWR(Pixel.x()), world.ConYWR(Pixel.y()));
    }
    // Draws with the left button between two viewport pixels. The move is made in two steps, so
    // the surface sees an intermediate position: from (10, 10) to (110, 50) it passes (60, 30).
    void Drag(const QPoint& From, const QPoint& To)
    {
        QWidget* client = Surface->viewport();
        QTest::mousePress(client, Qt::LeftButton, {}, From);
        // The moves wait until the surface reports the press as settled, for at most two seconds.
        // qWaitFor keeps the event loop running meanwhile, which a plain sleep would not.
        EXPECT_TRUE(QTest::qWaitFor([this] { return Surface->MouseSettled(); }, 2000));
        QTest::mouseMove(client, (From + To) / 2);
        QTest::mouseMove(client, To);
        QTest::mouseRelease(client, Qt::LeftButton, {}, To);
        ProcessEvents();
    }
    // Clicks the tool button of this object name and checks that it stays down. A failed ASSERT
    // returns from this helper alone, and the calling test goes on.
    void ChooseTool(const char* Name)
    {
        ProcessEvents();
        QToolButton* button = Window->ToolButton(QString::fromLatin1(Name));
        ASSERT_NE(button, nullptr) << Name;
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(button->isChecked()) << Name;
    }
    // The property tree's item of the caption below the item (the top level for none).
    static QTreeWidgetItem* Child(QTreeWidgetItem* Parent, const QString& Caption)
    {
        QTreeWidget* tree = GraphicFrameHandler()->PropertyTreeView();
        // A null Parent selects the top-level items. The caption must match column 0 exactly, the
        // first match wins, and null is returned when nothing matches.
        const int count = Parent ? Parent->childCount() : tree->topLevelItemCount();
        for (int i = 0; i < count; ++i) {
            QTreeWidgetItem* item = Parent ? Parent->child(i) : tree->topLevelItem(i);
            if (item->text(0) == Caption)
                return item;
        }
        return nullptr;
    }
    static QStringList ChildCaptions(QTreeWidgetItem* Parent)
    {
        QStringList captions;
        // Testing Parent in the loop condition makes a null parent yield an empty list.
        for (int i = 0; Parent && i < Parent->childCount(); ++i)
            captions.append(Parent->child(i)->text(0));
        return captions;
    }
    // A click on the item, as a user picks a page of the tree.
    static void ClickItem(QTreeWidgetItem* Item)
    {
        QTreeWidget* tree = GraphicFrameHandler()->PropertyTreeView();
        // visualItemRect gives viewport coordinates, so the item must be scrolled into view first
        // or the click would land outside. Scrolling to an item also expands its collapsed parents
        // in a QTreeView.
        tree->scrollToItem(Item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(Item).center());
        ProcessEvents();
    }
    // Finds the first active frame of type T, either the frame itself or a widget nested at some
    // depth inside it. The match is by type alone, and null means that the page did not bring up
    // such a frame.
    template <class T>
    static T* ShownFrame()
    {
        for (TK3PropertyFrame* frame : GraphicFrameHandler()->ActiveFrames()) {
            if (auto* shown = qobject_cast<T*>(frame))
                return shown;
            if (auto* inner = frame->findChild<T*>())
                return inner;
        }
        return nullptr;
    }

    // Both pointers are set in SetUp and are not deleted by this class.
    TGRF_MAIN* Window = nullptr;
    TKGPaintForm* Surface = nullptr;
};

// Follows a plain text from drawing to file. The dragged width is the fixed point: it is compared
// after drawing, after the font change and after loading.
TEST_F(TextElementTest, ADrawnTextTakesTheDraggedWidthAndItsTextAndFontFromItsPages)
{
    ChooseTool("TB_Text");
    const QPoint from = Pixel(500, 600);
    const QPoint to = Pixel(1400, 1000);
    Drag(from, to);
    auto* text = ObjectAs<TKClass_DrawText>(Surface->GGraphic()->K4_SelectedElement);
    ASSERT_NE(text, nullptr);
    // The page width is taken from the two pixels and not as 1400 - 500 = 900, since rounding to
    // pixels can shift it slightly.
    const qint32 width = PagePoint(to).x() - PagePoint(from).x();
    EXPECT_EQ(text->Basic()->XWide(), width) << "the dragged width, not that of the word";
    EXPECT_TRUE(text->TextParams()->WordBreak()) << "the text wraps at it";

    // The properties: the element's text output offers the text, the font and the outline.
    Window->SendGraphicNotification(25, 0);
    // The tree is read after the pending events have run, so that the pages are in place.
    ProcessEvents();
    QTreeWidgetItem* element = Child(nullptr, text->UserClassName());
    ASSERT_NE(element, nullptr);
    QTreeWidgetItem* output = Child(element, MessageText(2494));
    ASSERT_NE(output, nullptr);
    // Comparing the whole list checks the order of the pages too, and fails on an additional page.
    EXPECT_EQ(ChildCaptions(output), (QStringList{MessageText(1008), MessageText(1022), MessageText(1030)}));

    ClickItem(Child(output, MessageText(1008)));
    auto* page = ShownFrame<TKFRM_RTFSimpleText>();
    ASSERT_NE(page, nullptr) << "the text page";
    page->TextMemo->setFocus(Qt::TabFocusReason);
    // Selecting all first makes the typed text replace what the new element already contains.
    page->TextMemo->selectAll();
    QTest::keyClicks(page->TextMemo, u"Borehole B1 north"_s);
    // No focus change or confirmation comes before this check: the page writes to the element
    // while the user types.
    EXPECT_EQ(text->TextParams()->Text(), u"Borehole B1 north"_s);

    ClickItem(Child(output, MessageText(1022)));
    auto* font = ShownFrame<TKFRM_FontBasic>();
    ASSERT_NE(font, nullptr) << "the font page";
    font->EdSize->setFocus(Qt::TabFocusReason);
    font->EdSize->selectAll();
    // The old size is deleted before typing, so the digits form 14 and are not added to the
    // previous number.
    QTest::keyClick(font->EdSize, Qt::Key_Delete);
    QTest::keyClicks(font->EdSize, u"14"_s);
    EXPECT_EQ(text->Font()->FontSize(), 14);
    // Pending events run first, so a recalculation queued by the new font size would show up in
    // the width.
    ProcessEvents();
    EXPECT_EQ(text->Basic()->XWide(), width) << "the text wraps, its width stays";

    // Saved and opened again: the text, the size and the width are the file's.
    {
        TModalDialogDriver driver;
        // The handler must be registered before SaveGraphAs, which does not return until its
        // dialog has been answered.
        driver.Expect([&](QWidget* d, const TModalDialogRecord&) { TypeAndSave(d, Folder.path(), u"text.kgf"_s); });
        EXPECT_TRUE(Window->SaveGraphAs());
    }
    // A second document is filled from the file, so the values below cannot come from the element
    // that was edited.
    TKOwned<TKClass_Graphic> reread = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    reread->LoadFromFileExt(Folder.filePath(u"text.kgf"_s), nullptr);
    // This has to be fatal, because the next line takes element 0.
    ASSERT_EQ(reread->GetGraphicObjects()->Count(), 1);
    auto* stored = ObjectAs<TKClass_DrawText>(reread->GetGraphicObjects()->Element(0));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->TextParams()->Text(), u"Borehole B1 north"_s);
    EXPECT_EQ(stored->Font()->FontSize(), 14);
    EXPECT_EQ(stored->Basic()->XWide(), width);
}

// The variable text in a single-object frame: its macro typed in its page shows the frame
// object's long name.
TEST_F(TextElementTest, AVariableTextsMacroPageFillsItFromTheFramesObject)
{
    TKClass_Graphic& document = *Surface->GGraphic();
    // The document's collection creates the frame, and the test keeps a plain pointer to it.
    auto* frame = ObjectAs<TKClass_SObjectFrame>(
        document.GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_SObjectFrame>()));
    ASSERT_NE(frame, nullptr);
    frame->Basic()->SetLayer(document.ActLayer());
    // QRect takes a position and a size, so this spans x 100 to 1299 and y 100 to 1599. The pick
    // at (150, 150) and the drag from (300, 300) to (1000, 500) both lie inside it.
    frame->SetElementRectangle(QRect(100, 100, 1200, 1500));
    TKOwned<TKClass_DatabaseProject> project = TK_Kolvex::CreateRoot<TKClass_DatabaseProject>();
    project->ProjectParams()->SetPrjID(u"AB1234"_s);
    TKOwned<TKClass_KolvexObject> object = NewCustomerObject(u"BORE"_s, {u"SHORTNAME"_s, u"LONGNAME"_s});
    // SHORTNAME stays unset by the test, so the expected output can be traced to LONGNAME alone.
    object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"BH 7 north slope"_s, true, false);
    // The object is moved into the call and must not be used here afterwards. The project is
    // passed as a plain pointer and stays owned by the test.
    frame->SetNewSV(KLSCon_Link, project.get(), 7, std::move(object), nullptr, QString(), false, true);
    document.CalcAllDraw();
    // Zooming comes before the first Pixel call below, since the conversion depends on it.
    Surface->ZoomToPage();
    ProcessEvents();

    // The frame picked with Ctrl, the variable text drawn into it.
    const QPoint inFrame = Pixel(150, 150);
    // Drag has no parameter for modifiers, so press, wait and release are written out here. Both
    // happen at the same point, which makes it a click and not a drag.
    QTest::mousePress(Surface->viewport(), Qt::LeftButton, Qt::ControlModifier, inFrame);
    EXPECT_TRUE(QTest::qWaitFor([this] { return Surface->MouseSettled(); }, 2000));
    QTest::mouseRelease(Surface->viewport(), Qt::LeftButton, Qt::ControlModifier, inFrame);
    ProcessEvents();
    // The frame must be the selected element before the tool is used, because the new text is
    // expected inside it.
    ASSERT_EQ(document.K4_SelectedElement, frame);
    ChooseTool("TB_VarText");
    Drag(Pixel(300, 300), Pixel(1000, 500));
    auto* text = ObjectAs<TKClass_DrawVarText>(document.K4_SelectedElement);
    ASSERT_NE(text, nullptr);
    // The text belongs to the frame's own group and not to the document's top-level objects.
    ASSERT_EQ(text->ParentKolvex, frame->GroupObjects());

    Window->SendGraphicNotification(25, 0);
    ProcessEvents();
    QTreeWidgetItem* element = Child(nullptr, text->UserClassName());
    ASSERT_NE(element, nullptr);
    QTreeWidgetItem* output = Child(element, MessageText(2494));
    ASSERT_NE(output, nullptr);
    // Unlike the plain text, which has page 1008 here, the variable text has the pages 3141 and
    // 1142, followed by the same two pages.
    EXPECT_EQ(ChildCaptions(output),
              (QStringList{MessageText(3141), MessageText(1142), MessageText(1022), MessageText(1030)}));
    ClickItem(Child(output, MessageText(1142)));
    auto* page = ShownFrame<TKFRM_RTFVarTextMacro>();
    ASSERT_NE(page, nullptr) << "the macro page";
    page->TextMemo->setFocus(Qt::TabFocusReason);
    page->TextMemo->selectAll();
    QTest::keyClicks(page->TextMemo, u"$LONGNAME$"_s);
    ProcessEvents();
    // Text() keeps the macro as typed, while OutPutText holds the result: $LONGNAME$ becomes "BH 7
    // north slope".
    EXPECT_EQ(text->TextParams()->Text(), u"$LONGNAME$"_s);
    EXPECT_EQ(text->OutPutText, u"BH 7 north slope"_s) << "the page shows the frame object's long name";

    ClickItem(Child(output, MessageText(1022)));
    auto* font = ShownFrame<TKFRM_FontBasic>();
    ASSERT_NE(font, nullptr) << "the font page";
    font->EdSize->setFocus(Qt::TabFocusReason);
    font->EdSize->selectAll();
    QTest::keyClick(font->EdSize, Qt::Key_Delete);
    QTest::keyClicks(font->EdSize, u"12"_s);
    EXPECT_EQ(text->Font()->FontSize(), 12);

    {
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* d, const TModalDialogRecord&) { TypeAndSave(d, Folder.path(), u"macro.kgf"_s); });
        EXPECT_TRUE(Window->SaveGraphAs());
    }
    TKOwned<TKClass_Graphic> reread = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    reread->LoadFromFileExt(Folder.filePath(u"macro.kgf"_s), nullptr);
    auto* storedFrame = ObjectAs<TKClass_SObjectFrame>(reread->GetGraphicObjects()->Element(0));
    ASSERT_NE(storedFrame, nullptr);
    // The text is stored nested in its frame, so it is looked up there and not in the document's
    // list.
    ASSERT_EQ(storedFrame->GroupObjects()->Count(), 1);
    auto* stored = ObjectAs<TKClass_DrawVarText>(storedFrame->GroupObjects()->Element(0));
    ASSERT_NE(stored, nullptr);
    // The file has to bring back the macro itself and not the long name it was filled with.
    EXPECT_EQ(stored->TextParams()->Text(), u"$LONGNAME$"_s);
    EXPECT_EQ(stored->Font()->FontSize(), 12);
}

} // namespace
} // namespace TextElement_test
