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
#include "layers/editor/Meth_BaseEdit.h"
#include "projects/TK_InputMaskRegistration.h"
#include "projects/TK_KolvexObject.h"
#include "layers/editor/TKFRM_UGL_GroundType.h"
#include "layers/editor/TKFRM_UGL_Layer.h"
#include "tests/config/frames/ConfigFrames_fixture.h"
#include "tests/layers/editor/BaseEdit_fixture.h"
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

// The layer page of the object data editor in edit mode on an object whose layer table holds the
// fixture's borehole: two sand layers down to 2.50 and 6.00 m, stored and loaded again as the
// editor gets them. The page shows the borehole in its class panel.
class UGLClassPanelTest : public UGLFixture {
protected:
    void SetUp() override
    {
        UGLFixture::SetUp();
        if (HasFatalFailure())
            return;
        Ui = std::make_unique<TUiHarness>();
        Ui->Start();
        Ui->Main();
        InitFrameClassRegistry();
        RegisterLayersEditorFrames();
        RegisterFrameClasses();
        RegisterModelClipboardFormats();
        CreateSystemInputMaskRegistration();
        SystemInputMaskRegistration()->LastUsedLayerTable = u"K1GROUND"_s;

        TKOwned<TKClass_UGL_Borehole> entered = NewBorehole();
        for (const double bottom : {2.5, 6.0}) {
            TKClass_UGL_Layer* layer = AddLayer(*entered, bottom, 1);
            SetValue(*layer->GetUGL_Description()->MainGroundType(), 12, u"S"_s);
        }
        QByteArray bytes = ClassPanelStreamBytes(*entered);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        TKOwned<TKClass_KolvexObject> object = NewObject();
        TKClass_UGL_Borehole* borehole = BoreholeOf(*object);
        ASSERT_NE(borehole, nullptr);
        borehole->LoadKolvexClassFromStream(&buffer);
        ASSERT_EQ(borehole->GetLayerData()->GetUGL_Layers()->Count(), 2);

        Editor = static_cast<TBAS_EDITOR*>(
            TKolvexMethodForm::CreateMethodForm(MethodClassOf<TBAS_EDITOR>(), nullptr, nullptr));
        Editor->resize(1000, 700);
        Editor->show();
        TUiHarness::Process();
        Editor->KolvexObject = object.release();
        Editor->FDatabase = reinterpret_cast<TPJO_Database*>(&FDatabase);
        Editor->ValidKOMClass = validgc_SingleObject;
        Editor->SetEditModeFlag(true);
        Editor->SetActEditor(SCHEditor);
        ASSERT_NE(Editor->EditClass, nullptr);
        Panel = Editor->EditClass;
        Borehole = BoreholeOf(*Editor->KolvexObject);
        ASSERT_EQ(Editor->ClassPanelModel, Borehole);
        ShowFrameWindow(Editor);
    }
    void TearDown() override
    {
        if (Editor) {
            Editor->SetEditModeFlag(false);
            Editor->Free();
        }
        Editor = nullptr;
        TUiHarness::Process();
        FreeSystemInputMaskRegistration();
        FreeFrameClassRegistry();
        if (Ui)
            Ui->Stop();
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
    // A click on the object's node, as a user gives it; a right click on an unselected node
    // selects it too.
    void Click(const TK_Kolvex* object, Qt::MouseButton button = Qt::LeftButton)
    {
        TKolvexTreeNode* node = NodeOf(object);
        ASSERT_NE(node, nullptr);
        Tree()->scrollToItem(node);
        QTest::mouseClick(Tree()->viewport(), button, {}, Tree()->visualItemRect(node).center());
        QCoreApplication::processEvents();
    }
    // The entries the node's pop-up menu shows; the menu stays open.
    QStringList PopupOf(const TK_Kolvex* object)
    {
        if (Selected() != object)
            Click(object, Qt::RightButton);
        EXPECT_EQ(Selected(), object) << "the right click selects the node";
        Click(object, Qt::RightButton);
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
    // Types the depth into the selected layer's frame: the bottom of a main layer, the top of a
    // sub-layer.
    void TypeDepth(const QString& depth)
    {
        auto* frame = FrameShown<TKFRM_UGL_Layer>();
        ASSERT_NE(frame, nullptr);
        TypeInto(frame->EDUK->isVisible() && !frame->EDOK->isVisible() ? frame->EDUK : frame->EDOK, depth);
    }
    static QString Msg(quint16 id) { return MessageText(id); }
    static QString Fmt(quint16 id, const QString& name) { return FormatMessagePattern(MessageText(id), {name}); }
    static QString Shown(const QString& text) { return text.simplified(); }

    std::unique_ptr<TUiHarness> Ui;
    // Neither test nor panel touches the desktop's clipboard.
    TKMemoryClipboard Clipboard;
    TKClipboardBackendScope ClipboardScope{&Clipboard};
    int FDatabase = 0;   // an opaque database: the pages only ask whether there is one
    TBAS_EDITOR* Editor = nullptr;
    TKolvexClassEditPanel* Panel = nullptr;   // the editor's
    TKClass_UGL_Borehole* Borehole = nullptr;  // the object's
};

// In edit mode the sub-layers of a layer offer their pop-up menu as the layers do: a new
// sub-layer at the end, one inserted before a sub-layer, and one pasted from the clipboard.
TEST_F(UGLClassPanelTest, TheSubLayersOfAStoredLayerOfferTheirPopupMenuInEditMode)
{
    TModalDialogDriver driver(1000);
    TKClass_UGL_Layer* first = Layers()->Layer(0);
    TKClass_UGL_SubLayers* subLayers = first->GetUGL_SubLayers();
    // Outside edit mode the menu shows nothing, as that of the layers.
    Editor->SetEditMode(false);
    Panel = Editor->EditClass;
    EXPECT_EQ(PopupOf(Layers()), QStringList());
    CloseMenu();
    EXPECT_EQ(PopupOf(subLayers), QStringList());
    CloseMenu();

    Editor->SetEditMode(true);
    Panel = Editor->EditClass;
    const QString newItem = u"at 0.00 m"_s;
    EXPECT_EQ(PopupOf(subLayers), (QStringList{Fmt(5871, Msg(3958)), Fmt(5891, newItem)}));
    Choose(Fmt(5891, newItem));
    ASSERT_EQ(subLayers->Count(), 1);
    EXPECT_EQ(Selected(), subLayers->SubLayer(0));
    TypeDepth(u"2.00"_s);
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
    TypeDepth(u"1.00"_s);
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

// A new layer's child node, where its ground type is chosen, and the frame shown for it are
// named as a ground type until one is chosen, then by the chosen one.
TEST_F(UGLClassPanelTest, TheGroundTypeNodeOfANewLayerAndItsFrameAreNamed)
{
    PopupOf(Layers());
    Choose(Fmt(5891, u"to 0.00 m"_s));
    ASSERT_EQ(Layers()->Count(), 3);
    TypeDepth(u"8.00"_s);
    TKClass_UGL_GroundType* groundType = Layers()->Layer(2)->GetUGL_Description()->MainGroundType();
    EXPECT_EQ(ChildTexts(Layers()->Layer(2)), (QStringList{Msg(3949), Msg(3958)}));
    Click(groundType);
    ASSERT_EQ(Selected(), groundType);
    auto* frame = FrameShown<TKFRM_UGL_GroundType>();
    ASSERT_NE(frame, nullptr);
    auto* caption = qobject_cast<TKolvexCaptionPanel*>(frame->parentWidget());
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->Caption(), Msg(3949));
    // Chosen, the node and the layer are named by it.
    frame->CB1->setCurrentIndex(frame->CB1->findText(u"Clay"_s));
    QCoreApplication::processEvents();
    EXPECT_EQ(NodeOf(groundType)->text(0), u"Clay"_s);
    EXPECT_EQ(NodeOf(Layers()->Layer(2))->text(0), u"to 8.00 m Clay"_s);
    TUiHarness::Process();
    EXPECT_EQ(caption->Caption(), u"Clay"_s);
}

// A layer is checked when the selection leaves it, and the whole description before the editor
// saves: a third layer above the second, typed or pasted, is refused with 1845, one without a
// ground type with 5865.
struct TLayerCheckCase {
    const char* Name;
    bool Pasted;         // a copy of the first layer pasted at the end, else a new layer typed
    const char* Bottom;  // typed
    quint16 GroundType;  // chosen for the typed layer; 0 none
    quint16 Message;
};

void PrintTo(const TLayerCheckCase& c, std::ostream* os)
{
    *os << c.Name;
}

class UGLLayerCheckTest : public UGLClassPanelTest, public ::testing::WithParamInterface<TLayerCheckCase> {};

TEST_P(UGLLayerCheckTest, AThirdLayerIsCheckedWhenItIsLeftAndBeforeSaving)
{
    const TLayerCheckCase& c = GetParam();
    TModalDialogDriver driver(1000);
    const QString newLayer = u"to 0.00 m"_s;
    if (c.Pasted) {
        PopupOf(Layers()->Layer(0));
        Choose(Fmt(5871, Layers()->Layer(0)->UserClassName()));
        PopupOf(Layers());
        Choose(Fmt(5870, newLayer));
        ASSERT_EQ(Layers()->Count(), 3);
        EXPECT_EQ(Layers()->Layer(2)->Bottom(), 2.5);
        EXPECT_EQ(Selected(), Layers()) << "the layers stay selected after the paste";
    } else {
        PopupOf(Layers());
        Choose(Fmt(5891, newLayer));
        ASSERT_EQ(Layers()->Count(), 3);
        ASSERT_EQ(Selected(), Layers()->Layer(2));
        TypeDepth(QString::fromLatin1(c.Bottom));
        TK_Kolvex* groundType = Layers()->Layer(2)->GetUGL_Description()->MainGroundType();
        if (c.GroundType != 0) {
            SetGroundType(*Layers()->Layer(2)->GetUGL_Description()->MainGroundType(), c.GroundType);
        } else {
            // Its own ground-type node, where the type is chosen, may be entered and left for
            // the layer.
            Click(groundType);
            EXPECT_EQ(Selected(), groundType);
            Click(Layers()->Layer(2));
            EXPECT_EQ(Selected(), Layers()->Layer(2));
            EXPECT_TRUE(driver.Records().isEmpty());
        }
        // Leaving the layer for the layers is refused with the message; the layer stays.
        driver.ExpectClick(u"OK"_s);
        Click(Layers());
        EXPECT_EQ(Selected(), Layers()->Layer(2));
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(driver.Records()[0].Title, Msg(1635));
        EXPECT_EQ(Shown(driver.Records()[0].Text), Shown(Msg(c.Message)));
    }
    // Saving is refused with the message.
    const qsizetype before = driver.Records().size();
    driver.ExpectClick(u"OK"_s);
    EXPECT_FALSE(Editor->SaveBaseEditChanges());
    ASSERT_EQ(driver.Records().size(), before + 1);
    EXPECT_EQ(driver.Records().back().Title, Msg(1635));
    EXPECT_EQ(Shown(driver.Records().back().Text), Shown(Msg(c.Message)));
    // Corrected, the description passes.
    Layers()->Layer(2)->SetBottom(9.0);
    SetGroundType(*Layers()->Layer(2)->GetUGL_Description()->MainGroundType(), 2);
    EXPECT_FALSE(Editor->HasInputErrors(becsd_unknown));
    // A refused layer can still be deleted from its pop-up menu.
    Layers()->Layer(2)->SetBottom(1.0);
    const QString name = Layers()->Layer(2)->UserClassName();
    PopupOf(Layers()->Layer(2));
    driver.ExpectClick(u"&Yes"_s);
    Choose(Fmt(5903, name));
    EXPECT_EQ(Layers()->Count(), 2);
    for (const TModalDialogRecord& box : driver.Unexpected())
        ADD_FAILURE() << box.Title.toStdString() << ": " << box.Text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, UGLLayerCheckTest,
                         ::testing::Values(TLayerCheckCase{"TypedAboveTheSecond", false, "1.00", 1, 1845},
                                           TLayerCheckCase{"PastedAboveTheSecond", true, "", 0, 1845},
                                           TLayerCheckCase{"TypedWithoutAGroundType", false, "8.00", 0, 5865}),
                         [](const ::testing::TestParamInfo<TLayerCheckCase>& info) {
                             return std::string(info.param.Name);
                         });

} // namespace
} // namespace UGL_ClassPanel_test
