// The text element as a new user makes it in the graphics window: drawn with the text tool,
// its text and font typed in the pages of its property tree, saved and opened again.
#include "graphics/window/frames/FRM_FontBasic.h"
#include "graphics/window/frames/FRM_RTFSimpleText.h"
#include "graphics/window/frames/GraphicsEditorFrames.h"
#include "graphics/window/frames/GraphicsStyleFrames.h"

#include "core/messages/MessageText.h"
#include "graphics/document/TK_DrawText.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/frames/GraphicsDocumentFrames.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/frames/GraphicsPrimitivesFrames.h"
#include "graphics/primitives/TK_TextOut.h"
#include "graphics/primitives/World.h"
#include "graphics/window/frames/Grform.h"
#include "tests/graphics/window/frames/GraphicsMainWindow_fixture.h"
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

class TextElementTest : public GraphicsMainWindowTest {
protected:
    void SetUp() override
    {
        GraphicsMainWindowTest::SetUp();
        StartGraphicsPrimitivesFrames();
        StartGraphicsDocumentFrames();
        RegisterGraphicsStyleFrames();
        RegisterGraphicsEditorFrames();
        RegisterFrameClasses();
        Window = Start();
        ASSERT_NE(Window, nullptr);
        Window->resize(1000, 800);
        Window->show();
        ProcessEvents();
        Surface = Window->ActiveSurface();
        ASSERT_NE(Surface, nullptr);
        Surface->ZoomToPage();
        Surface->viewport()->repaint();
    }

    QPoint Pixel(qint32 X, qint32 Y) const
    {
        const TWO_System world = Surface->CreateScreenWorld();
        return QPoint(world.ConWX(X), world.ConWY(Y));
    }
    QPoint PagePoint(const QPoint& Pixel) const
    {
        const TWO_System world = Surface->CreateScreenWorld();
        return QPoint(world.ConXWR(Pixel.x()), world.ConYWR(Pixel.y()));
    }
    void Drag(const QPoint& From, const QPoint& To)
    {
        QWidget* client = Surface->viewport();
        QTest::mousePress(client, Qt::LeftButton, {}, From);
        EXPECT_TRUE(QTest::qWaitFor([this] { return Surface->MouseSettled(); }, 2000));
        QTest::mouseMove(client, (From + To) / 2);
        QTest::mouseMove(client, To);
        QTest::mouseRelease(client, Qt::LeftButton, {}, To);
        ProcessEvents();
    }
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
        for (int i = 0; Parent && i < Parent->childCount(); ++i)
            captions.append(Parent->child(i)->text(0));
        return captions;
    }
    // A click on the item, as a user picks a page of the tree.
    static void ClickItem(QTreeWidgetItem* Item)
    {
        QTreeWidget* tree = GraphicFrameHandler()->PropertyTreeView();
        tree->scrollToItem(Item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(Item).center());
        ProcessEvents();
    }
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

    TGRF_MAIN* Window = nullptr;
    TKGPaintForm* Surface = nullptr;
};

TEST_F(TextElementTest, ADrawnTextTakesTheDraggedWidthAndItsTextAndFontFromItsPages)
{
    ChooseTool("TB_Text");
    const QPoint from = Pixel(500, 600);
    const QPoint to = Pixel(1400, 1000);
    Drag(from, to);
    auto* text = ObjectAs<TKClass_DrawText>(Surface->GGraphic()->K4_SelectedElement);
    ASSERT_NE(text, nullptr);
    const qint32 width = PagePoint(to).x() - PagePoint(from).x();
    EXPECT_EQ(text->Basic()->XWide(), width) << "the dragged width, not that of the word";
    EXPECT_TRUE(text->TextParams()->WordBreak()) << "the text wraps at it";

    // The properties: the element's text output offers the text, the font and the outline.
    Window->SendGraphicNotification(25, 0);
    ProcessEvents();
    QTreeWidgetItem* element = Child(nullptr, text->UserClassName());
    ASSERT_NE(element, nullptr);
    QTreeWidgetItem* output = Child(element, MessageText(2494));
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(ChildCaptions(output), (QStringList{MessageText(1008), MessageText(1022), MessageText(1030)}));

    ClickItem(Child(output, MessageText(1008)));
    auto* page = ShownFrame<TKFRM_RTFSimpleText>();
    ASSERT_NE(page, nullptr) << "the text page";
    page->TextMemo->setFocus(Qt::TabFocusReason);
    page->TextMemo->selectAll();
    QTest::keyClicks(page->TextMemo, u"Borehole B1 north"_s);
    EXPECT_EQ(text->TextParams()->Text(), u"Borehole B1 north"_s);

    ClickItem(Child(output, MessageText(1022)));
    auto* font = ShownFrame<TKFRM_FontBasic>();
    ASSERT_NE(font, nullptr) << "the font page";
    font->EdSize->setFocus(Qt::TabFocusReason);
    font->EdSize->selectAll();
    QTest::keyClick(font->EdSize, Qt::Key_Delete);
    QTest::keyClicks(font->EdSize, u"14"_s);
    EXPECT_EQ(text->Font()->FontSize(), 14);
    ProcessEvents();
    EXPECT_EQ(text->Basic()->XWide(), width) << "the text wraps, its width stays";

    // Saved and opened again: the text, the size and the width are the file's.
    {
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* d, const TModalDialogRecord&) { TypeAndSave(d, Folder.path(), u"text.kgf"_s); });
        EXPECT_TRUE(Window->SaveGraphAs());
    }
    TKOwned<TKClass_Graphic> reread = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    reread->LoadFromFileExt(Folder.filePath(u"text.kgf"_s), nullptr);
    ASSERT_EQ(reread->GetGraphicObjects()->Count(), 1);
    auto* stored = ObjectAs<TKClass_DrawText>(reread->GetGraphicObjects()->Element(0));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->TextParams()->Text(), u"Borehole B1 north"_s);
    EXPECT_EQ(stored->Font()->FontSize(), 14);
    EXPECT_EQ(stored->Basic()->XWide(), width);
}

} // namespace
} // namespace TextElement_test
