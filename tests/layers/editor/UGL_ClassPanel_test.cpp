// The configurable layer description in the class panel of the layer page, as the user edits it:
// the tree with its pop-up menu, the frames of the nodes and the checks when a node is left.
#include "core/messages/MessageText.h"
#include "core/model/TK_StreamClipboard.h"
#include "core/model/TK_KolvexClipboard.h"
#include "layers/TK_UGL_Borehole.h"
#include "layers/TK_UGL_Description.h"
#include "layers/TK_UGL_GroundType.h"
#include "layers/TK_UGL_Layer.h"
#include "layers/TK_UGL_LayerData.h"
#include "layers/TK_UGL_Layers.h"
#include "layers/TK_UGL_SubLayer.h"
#include "layers/TK_UGL_SubLayers.h"
#include "layers/editor/LayersEditorStart.h"
#include "layers/editor/TKFRM_UGL_Layer.h"
#include "tests/config/frames/ConfigFrames_fixture.h"
#include "tests/layers/UGL_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/UiContext.h"
#include "ui/frames/KolvexFrameRegistration.h"
#include "ui/frames/TKE_TreeViewHandlers.h"
#include "ui/frames/TKolvexClassEditPanel.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtCore/QBuffer>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace UGL_ClassPanel_test {
namespace {

QByteArray ClassPanelStreamBytes(TK_Kolvex& object)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    object.SaveKolvexClassToStream(&buffer);
    return bytes;
}

// The fixture's borehole with two sand layers down to 2.50 and 6.00 m, stored and loaded again
// as the editor gets it, in the class panel of the layer page.
class UGLClassPanelTest : public UGLFixture {
protected:
    void SetUp() override
    {
        UGLFixture::SetUp();
        if (HasFatalFailure())
            return;
        Ui = std::make_unique<TUiContextScope>();
        InitFrameClassRegistry();
        RegisterLayersEditorFrames();
        RegisterFrameClasses();
        RegisterModelClipboardFormats();
        TKOwned<TKClass_UGL_Borehole> entered = NewBorehole();
        for (const double bottom : {2.5, 6.0}) {
            TKClass_UGL_Layer* layer = AddLayer(*entered, bottom, 1);
            SetValue(*layer->GetUGL_Description()->MainGroundType(), 12, u"S"_s);
        }
        QByteArray bytes = ClassPanelStreamBytes(*entered);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        Borehole = TK_Kolvex::CreateRoot<TKClass_UGL_Borehole>();
        Borehole->LoadKolvexClassFromStream(&buffer);
        ASSERT_EQ(Layers()->Count(), 2);
        Panel = std::make_unique<TKolvexClassEditPanel>();
        Panel->resize(900, 600);
        Panel->InitLink(nullptr, 0, true);
        Panel->InitClassConnection(Borehole.get());
        ShowFrameWindow(Panel.get());
    }
    void TearDown() override
    {
        if (Panel)
            Panel->ClearClassConnection();
        Panel.reset();
        Borehole.reset();
        FreeFrameClassRegistry();
        Ui.reset();
        UGLFixture::TearDown();
    }

    TKClass_UGL_Layers* Layers() const { return Borehole->GetLayerData()->GetUGL_Layers(); }
    TKolvexTreeView* Tree() const { return Panel->PropertyTV; }
    TK_Kolvex* Selected() const { return Panel->FrameHandler()->GetSelectedKolvexClass(); }
    static TKolvexTreeNode* NodeOf(const TK_Kolvex* object) { return TKolvexTreeNode::FromHandle(object->TreeNodeUI()); }
    static QStringList ChildTexts(const TK_Kolvex* object)
    {
        QStringList texts;
        if (const TKolvexTreeNode* node = NodeOf(object))
            for (int i = 0; i < node->childCount(); ++i)
                texts.append(node->child(i)->text(0));
        return texts;
    }
    // A right click on the object's node, as a user gives it: on an unselected node it selects
    // the node.
    void RightClick(const TK_Kolvex* object)
    {
        TKolvexTreeNode* node = NodeOf(object);
        ASSERT_NE(node, nullptr);
        Tree()->scrollToItem(node);
        QTest::mouseClick(Tree()->viewport(), Qt::RightButton, {}, Tree()->visualItemRect(node).center());
    }
    // The entries the node's pop-up menu shows; the menu stays open.
    QStringList PopupOf(const TK_Kolvex* object)
    {
        if (Selected() != object)
            RightClick(object);
        EXPECT_EQ(Selected(), object) << "the right click selects the node";
        RightClick(object);
        QStringList shown;
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* action : menu->actions())
                if (action->isVisible() && !action->isSeparator())
                    shown.append(action->text());
        }
        return shown;
    }
    // Clicks the entry of the open pop-up menu.
    void Choose(const QString& entry)
    {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "no pop-up menu is open";
        for (QAction* action : menu->actions()) {
            if (action->isVisible() && action->text() == entry) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                QCoreApplication::processEvents();
                return;
            }
        }
        FAIL() << "no entry " << entry.toStdString();
    }
    void CloseMenu()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }
    // The frame of the selected node.
    template <class F>
    F* FrameShown() const
    {
        return Panel->FrameBox->findChild<F*>();
    }
    // Types the depth of the selected sub-layer (a single depth).
    void TypeSubLayerDepth(const QString& depth)
    {
        auto* frame = FrameShown<TKFRM_UGL_Layer>();
        ASSERT_NE(frame, nullptr);
        TypeInto(frame->EDOK, depth);
    }
    static QString Msg(quint16 id) { return MessageText(id); }
    static QString Fmt(quint16 id, const QString& name) { return FormatMessagePattern(MessageText(id), {name}); }

    std::unique_ptr<TUiContextScope> Ui;
    // Neither test nor panel touches the desktop's clipboard.
    TKMemoryClipboard Clipboard;
    TKClipboardBackendScope ClipboardScope{&Clipboard};
    TKOwned<TKClass_UGL_Borehole> Borehole;
    std::unique_ptr<TKolvexClassEditPanel> Panel;
};

// In edit mode the sub-layers of a layer offer their pop-up menu as the layers do: a new
// sub-layer at the end, one inserted before a sub-layer, and one pasted from the clipboard.
TEST_F(UGLClassPanelTest, TheSubLayersOfAStoredLayerOfferTheirPopupMenuInEditMode)
{
    TModalDialogDriver driver(1000);
    TKClass_UGL_Layer* first = Layers()->Layer(0);
    TKClass_UGL_SubLayers* subLayers = first->GetUGL_SubLayers();
    // Outside edit mode the menu shows nothing.
    Panel->SetEditMode(false);
    EXPECT_EQ(PopupOf(subLayers), QStringList());
    CloseMenu();

    Panel->SetEditMode(true);
    const QString newItem = u"at 0.00 m"_s;
    EXPECT_EQ(PopupOf(subLayers), (QStringList{Fmt(5871, Msg(3958)), Fmt(5891, newItem)}));
    Choose(Fmt(5891, newItem));
    ASSERT_EQ(subLayers->Count(), 1);
    EXPECT_EQ(Selected(), subLayers->SubLayer(0));
    TypeSubLayerDepth(u"2.00"_s);
    SetGroundType(*subLayers->SubLayer(0)->GetUGL_Description()->MainGroundType(), 2);
    subLayers->SubLayer(0)->TreeViewUI_RefreshNodeName();
    EXPECT_EQ(ChildTexts(subLayers), QStringList{u"at 2.00 m Clay"_s});

    // On a sub-layer: insert before it, copy it, delete it.
    TKClass_UGL_SubLayer* atTwo = subLayers->SubLayer(0);
    const QString atTwoName = atTwo->UserClassName();
    EXPECT_EQ(PopupOf(atTwo), (QStringList{Fmt(5871, atTwoName), Fmt(5902, atTwoName), Fmt(5891, atTwoName),
                                           Fmt(5903, atTwoName)}));
    Choose(Fmt(5902, atTwoName));
    ASSERT_EQ(subLayers->Count(), 2);
    EXPECT_EQ(subLayers->SubLayer(1), atTwo) << "the new sub-layer stands before the one it was inserted at";
    EXPECT_EQ(Selected(), subLayers->SubLayer(0));
    TypeSubLayerDepth(u"1.00"_s);
    SetGroundType(*subLayers->SubLayer(0)->GetUGL_Description()->MainGroundType(), 2);

    PopupOf(atTwo);
    Choose(Fmt(5871, atTwoName));
    EXPECT_EQ(PopupOf(subLayers), (QStringList{Fmt(5871, Msg(3958)), Fmt(5870, newItem), Fmt(5891, newItem)}));
    Choose(Fmt(5870, newItem));
    ASSERT_EQ(subLayers->Count(), 3);
    EXPECT_EQ(ChildTexts(subLayers), (QStringList{u"at 1.00 m Clay"_s, u"at 2.00 m Clay"_s, u"at 2.00 m Clay"_s}));
    EXPECT_EQ(subLayers->SubLayer(2)->Top(), 2.0);
    // The other layer's sub-layers are untouched.
    EXPECT_EQ(Layers()->Layer(1)->GetUGL_SubLayers()->Count(), 0);
    for (const TModalDialogRecord& box : driver.Unexpected())
        ADD_FAILURE() << box.Title.toStdString() << ": " << box.Text.toStdString();
}

} // namespace
} // namespace UGL_ClassPanel_test
