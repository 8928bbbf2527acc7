// The frames of the quick-view settings a layout offers, opened through the frame handler for a
// live setting of a small document: the drawing layers, the numbers, the text of a text element
// and the selector with its parameter, with the codes they post.
#include "graphics/window/frames/FRM_QVC_Layers.h"
#include "graphics/window/frames/FRM_QVC_PrintPageStartNumber.h"
#include "graphics/window/frames/FRM_QVC_ScaleParamsHorScale.h"
#include "graphics/window/frames/FRM_QVC_ScaleParamsVerScale.h"
#include "graphics/window/frames/FRM_QVC_SelectionSelElement.h"
#include "graphics/window/frames/FRM_QVC_TextSelElement.h"

#include "config/ClassIDRegistry.h"
#include "core/collections/TStringList.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/KolvexRtf.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/TK_DrawRectangle.h"
#include "graphics/document/TK_DrawText.h"
#include "graphics/document/TK_DrawVarText.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicQVConfig.h"
#include "graphics/document/TK_QVC_FrameSettings.h"
#include "graphics/document/TK_QVConfigs.h"
#include "graphics/document/frames/GraphicsDocumentFrames.h"
#include "graphics/logs/GraphicsLogsStart.h"
#include "graphics/logs/TK_Well.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/TK_TextOut.h"
#include "graphics/window/frames/GraphicsLayoutFrames.h"
#include "queries/object/TK_Selector.h"
#include "tests/graphics/primitives/frames/GraphicsFrames_fixture.h"
#include "tests/graphics/window/frames/FrameRegistration_fixture.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/TKFRM_BasicRTF.h"
#include "ui/grid/KolvexCxTreeList.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace QuickViewSettingFrames_test {
namespace {

using Codes = QList<qintptr>;

// Registration number of the test element below. RegisterSettingTestClasses enters it next to the
// real model classes, so it has to be a number none of them uses.
constexpr quint16 kSelectorElement = 64195;

// An element of an object frame that offers its selectors to the layout's selection setting.
class TKTest_SelectorElement : public TKClass_DrawRectangle {
    TK_DECLARE_CLASS(TKTest_SelectorElement, TKClass_DrawRectangle)
public:
    bool QView_HasQVSelectors(TStringList* List) override
    {
        // The list receives each name with a plain pointer to its selector, and the element keeps
        // the owners in Selectors. The result tells the caller whether there was anything to
        // offer.
        for (const auto& selector : Selectors)
            List->AddObject(selector->SelectorName(), selector.get());
        return !Selectors.empty();
    }
    TKClass_Selector* AddSelector(const QString& Name, const QString& Macro, const QString& Param)
    {
        // The returned pointer stays usable after further calls: the vector may move its owners
        // when it grows, but not the selectors they hold. The selection test relies on this, as it
        // keeps the first selector while adding a second.
        Selectors.push_back(TK_Kolvex::CreateRoot<TKClass_Selector>());
        TKClass_Selector* selector = Selectors.back().get();
        selector->SetSelectorName(Name);
        selector->SetExpressionMacro(Macro);
        selector->SetSelectorDefaultParam(Param);
        return selector;
    }
    std::vector<TKOwned<TKClass_Selector>> Selectors;

protected:
    TKTest_SelectorElement() = default;
};

void RegisterSettingTestClasses()
{
    RegisterStreamClasses();
    RegisterGraphicsPrimitivesClasses();
    RegisterGraphicsDocumentClasses();
    RegisterGraphicsLogsClasses();
    RegisterModelClass<TKTest_SelectorElement>(kSelectorElement);
}

// Each test fills Document, gets a live setting with Offer or creates one by its class number, and
// shows it with Open. The base fixture receives the function that registers the classes. TakeCodes
// hands over the posted codes and empties the list, so a test calls it before the step it wants to
// judge and again after it.
class QuickViewSettingFramesTest : public GraphicsFramesFixture {
protected:
    QuickViewSettingFramesTest() : GraphicsFramesFixture(&RegisterSettingTestClasses) {}
    void StartFrames() override
    {
        StartGraphicsDocumentFrames();
        RegisterGraphicsLayoutFrames();
    }
    void SetUp() override
    {
        GraphicsFramesFixture::SetUp();
        Document = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    }
    void TearDown() override
    {
        // The frames on show refer to settings that live in the document. The handler lets go of
        // them first, pending events are worked off, and only then is the document freed.
        Handler->SetPropertyObject(nullptr);
        ProcessEvents();
        Document.reset();
        GraphicsFramesFixture::TearDown();
    }

    // The live setting of the class the document offers, as the layout overview shows it.
    template <class T>
    T* Offer()
    {
        // The class goes into the document's configuration by its GUID, as an offer.
        // QView_RefreshClasses then turns the offers into live settings, and the first live one of
        // type T is returned; without a match the result is null, which the callers assert on. The
        // document keeps the ownership.
        TKClass_GraphicQVClasses* classes = Document->GetQVConfig()->GraphicQVClasses();
        ObjectAs<TKClass_GraphicQVClass>(classes->AddClassToCollection(ClassOf<TKClass_GraphicQVClass>()))
            ->SetQVClassID(GetKolvexClassGUID(TK_KolvexClass::Of<T>()->ClassName()));
        Document->QView_RefreshClasses();
        TKClass_QVConfigs* live = Document->QView_Configs();
        for (qsizetype i = 0; live && i < live->Count(); ++i) {
            if (T* setting = ObjectAs<T>(live->CollectionItemClass(i)))
                return setting;
        }
        return nullptr;
    }
    // The frame the handler shows for the setting, with the codes of the opening taken.
    template <class T>
    T* Open(TK_Kolvex* Setting)
    {
        // Clearing first makes the handler start afresh even when the same setting is opened
        // again, as the height test does after adding layers.
        Handler->SetPropertyObject(nullptr);
        Handler->SetPropertyObject(Setting);
        Handler->DoTVSelectNodeByObject(Setting);
        ProcessEvents();
        for (T* frame : Box->findChildren<T*>()) {
            // The search goes through the frames of this type at any depth below Box and passes
            // over those bound to another object.
            if (frame->GetPropertyClassObject() == Setting)
                return frame;
        }
        return nullptr;
    }
    TKClass_Layer* AddLayer(const QString& Name, bool Quick, bool Visible = true)
    {
        TKClass_Layer* layer = Document->GetGraphicLayers()->Layers()->AddNewLayer(Name);
        layer->SetQuickSetting(Quick);
        layer->SetVisible(Visible);
        return layer;
    }
    TKClass_DrawText* AddText(const QString& Name, const QString& Text, bool AsRTF = false)
    {
        // SetAllowQuickConfig makes the element a candidate for the text frame; a test that wants
        // it left out switches it off again afterwards. With AsRTF the text has to be an RTF
        // string, not plain text.
        auto* text = ObjectAs<TKClass_DrawText>(Document->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_DrawText>()));
        text->Basic()->SetElementName(Name);
        text->TextParams()->SetAllowQuickConfig(true);
        text->TextParams()->SetAsRTF(AsRTF);
        text->TextParams()->SetText(Text);
        return text;
    }

    TKOwned<TKClass_Graphic> Document;
};

TEST_F(QuickViewSettingFramesTest, FramesAreRegisteredForTheirSettings)
{
    using namespace FrameRegistrationFixture;
    ExpectFramesRegistered({{"TKClass_QVC_Layers", FrameClassOf<TKFRM_QVC_Layers>()},
                            {"TKClass_QVC_PrintPageStartNumber", FrameClassOf<TKFRM_QVC_PrintPageStartNumber>()},
                            {"TKClass_QVC_ScaleParamsHorScale", FrameClassOf<TKFRM_QVC_ScaleParamsHorScale>()},
                            {"TKClass_QVC_ScaleParamsVerScale", FrameClassOf<TKFRM_QVC_ScaleParamsVerScale>()},
                            {"TKClass_QVC_SelectionSelElement", FrameClassOf<TKFRM_QVC_SelectionSelElement>()},
                            {"TKClass_QVC_TextSelElement", FrameClassOf<TKFRM_QVC_TextSelElement>()}},
                           {});
}

TEST_F(QuickViewSettingFramesTest, LayersFrameHeightGrowsWithTheQuickSettingLayers)
{
    // 35 pixels and 22 per quick-setting layer, at most 169; other layers do not count.
    AddLayer(u"Plain"_s, false);
    // 35 + 22 gives 57 for one layer, and 35 + 6 * 22 = 167 still fits. A seventh layer would need
    // 189, so the height stays at 169 from there on.
    struct TRow {
        int Quick;
        int Height;
    };
    // Layers are added and not removed between the rows, so the rows must come in rising order.
    // The count starts at 1 for "Quick 1"; going from row 2 to row 6 adds Quick 3 to Quick 6.
    int made = 1;
    AddLayer(u"Quick 1"_s, true);
    auto* setting = Offer<TKClass_QVC_Layers>();
    ASSERT_NE(setting, nullptr);
    for (const TRow row : {TRow{1, 57}, TRow{2, 79}, TRow{6, 167}, TRow{7, 169}, TRow{10, 169}}) {
        while (made < row.Quick)
            AddLayer(u"Quick %1"_s.arg(++made), true);
        TKFRM_QVC_Layers* frame = Open<TKFRM_QVC_Layers>(setting);
        ASSERT_NE(frame, nullptr) << row.Quick;
        EXPECT_EQ(frame->height(), row.Height) << row.Quick;
        EXPECT_EQ(frame->TreeLayers->topLevelItemCount(), row.Quick);
    }
    // The document already has ten quick-setting layers here, so the empty case is asked of the
    // static height function directly: 35 + 0 * 22.
    EXPECT_EQ(TKFRM_QVC_Layers::FrameHeightFor(0), 35);
}

TEST_F(QuickViewSettingFramesTest, LayersFrameTicksTheVisibilityOfQuickSettingLayers)
{
    TKClass_Layer* soil = AddLayer(u"Soil"_s, true);
    AddLayer(u"Hidden helper"_s, false);
    TKClass_Layer* water = AddLayer(u"Water"_s, true, false);
    auto* setting = Offer<TKClass_QVC_Layers>();
    ASSERT_NE(setting, nullptr);
    TKFRM_QVC_Layers* frame = Open<TKFRM_QVC_Layers>(setting);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(TakeCodes(), Codes{}) << "filling posts nothing";

    // One node per quick-setting layer in list order, ticked when visible.
    QStringList shown;
    for (int i = 0; i < frame->TreeLayers->topLevelItemCount(); ++i) {
        const TKolvexCxTreeListNode* node = frame->TreeLayers->TopNode(i);
        shown.append(node->Text() + (node->Checked() ? u" +"_s : u" -"_s));
    }
    const QStringList expected{u"Soil +"_s, u"Water -"_s};
    EXPECT_EQ(shown, expected);

    // Unticking hides the layer in the document's tables; ticking shows it.
    frame->TreeLayers->TopNode(0)->SetChecked(false);
    EXPECT_FALSE(soil->Visible());
    // Visibility is held twice, as the layer's own flag and in the document's table looked up by
    // layer number. The tick has to reach both.
    EXPECT_FALSE(Document->GetGraphicLayers()->InVisibleLayer(static_cast<quint8>(soil->Number())));
    // One tick posts one code. Taking it here leaves the list empty for the second tick.
    EXPECT_EQ(TakeCodes(), Codes{271});
    frame->TreeLayers->TopNode(1)->SetChecked(true);
    EXPECT_TRUE(water->Visible());
    EXPECT_TRUE(Document->GetGraphicLayers()->InVisibleLayer(static_cast<quint8>(water->Number())));
    EXPECT_EQ(TakeCodes(), Codes{271});
}

// One number per frame: typed, clamped to its range, written and reported with the frame's code.
TEST_F(QuickViewSettingFramesTest, NumberFramesWriteTheCheckedValue)
{
    // These settings are created by class number and kept by the fixture instead of belonging to
    // the document. ObjectAs yields null if a number belongs to another class, which the assertion
    // catches.
    auto* page = ObjectAs<TKClass_QVC_PrintPageStartNumber>(Keep(CreateClassByID(491)));
    auto* hor = ObjectAs<TKClass_QVC_ScaleParamsHorScale>(Keep(CreateClassByID(467)));
    auto* ver = ObjectAs<TKClass_QVC_ScaleParamsVerScale>(Keep(CreateClassByID(447)));
    ASSERT_TRUE(page && hor && ver);
    ver->ScaleUnitFactorName = u"cm/m"_s;

    TKFRM_QVC_PrintPageStartNumber* pageFrame = Open<TKFRM_QVC_PrintPageStartNumber>(page);
    ASSERT_NE(pageFrame, nullptr);
    EXPECT_EQ(pageFrame->REStartPage->text(), u"1"_s);
    EXPECT_EQ(TakeCodes(), Codes{});
    struct TRow {
        const char* Typed;
        quint16 Stored;
    };
    // 70000 does not fit into 16 bits and must end at 65535; plain truncation would store 70000 -
    // 65536 = 4464. 0 lies below the range and becomes 1.
    for (const TRow row : {TRow{"12", 12}, TRow{"65535", 65535}, TRow{"70000", 65535}, TRow{"0", 1}}) {
        TypeInto(pageFrame->REStartPage, QString::fromLatin1(row.Typed));
        EXPECT_EQ(page->StartNumber(), row.Stored) << row.Typed;
        // On an empty list value(0) gives 0, so a missing post fails the comparison instead of
        // reading past the end. Further codes posted while typing are not judged.
        EXPECT_EQ(TakeCodes().value(0), 202) << row.Typed;
    }

    TKFRM_QVC_ScaleParamsHorScale* horFrame = Open<TKFRM_QVC_ScaleParamsHorScale>(hor);
    ASSERT_NE(horFrame, nullptr);
    EXPECT_EQ(horFrame->REScale->text(), u"100"_s);
    TypeInto(horFrame->REScale, u"250"_s);
    EXPECT_EQ(hor->Scale(), 250u);
    EXPECT_EQ(TakeCodes().value(0), 206);
    TypeInto(horFrame->REScale, u"2000000"_s);
    EXPECT_EQ(hor->Scale(), 1000000u);
    // The codes of the clamped entry are dropped so that they do not count for the vertical scale.
    TakeCodes();

    TKFRM_QVC_ScaleParamsVerScale* verFrame = Open<TKFRM_QVC_ScaleParamsVerScale>(ver);
    ASSERT_NE(verFrame, nullptr);
    EXPECT_EQ(verFrame->LBUFac->text(), u"cm/m"_s);
    EXPECT_GE(verFrame->LBUFac->width(), verFrame->LBUFac->sizeHint().width()) << "the whole unit is shown";
    EXPECT_GT(verFrame->LBUFac->x(), verFrame->REScale->geometry().right());
    EXPECT_GT(verFrame->REScale->x(), verFrame->LBCaption->geometry().right()) << "the scale follows its caption";
    EXPECT_EQ(verFrame->REScale->Increment(), 10);
    TypeInto(verFrame->REScale, u"500"_s);
    EXPECT_EQ(ver->Scale(), 500u);
    EXPECT_EQ(TakeCodes().value(0), 206);
}

TEST_F(QuickViewSettingFramesTest, TextFrameEditsTheTextOfTheChosenElement)
{
    TKClass_DrawText* borehole = AddText(u"Borehole"_s, u"B 7\rdeep"_s);
    TKClass_DrawText* title = AddText(u"Title"_s, u"Site A"_s);
    // This element exists to be missing from the combo box: without the permission it does not
    // handle the setting.
    AddText(u"Ignored"_s, u"x"_s)->TextParams()->SetAllowQuickConfig(false);
    auto* setting = Offer<TKClass_QVC_TextSelElement>();
    ASSERT_NE(setting, nullptr);
    // The name is stored before the frame opens; the frame then looks up the element by it, and
    // the setting holds the result in Elementar.
    setting->SetElementName(u"Title"_s);

    TKFRM_QVC_TextSelElement* frame = Open<TKFRM_QVC_TextSelElement>(setting);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(TakeCodes(), Codes{});
    // The text elements that handle the setting, sorted; the stored one chosen and its text shown.
    QStringList items;
    for (int i = 0; i < frame->CBLinkTo->count(); ++i)
        items.append(frame->CBLinkTo->itemText(i));
    EXPECT_EQ(items, (QStringList{u"Borehole"_s, u"Title"_s}));
    EXPECT_EQ(frame->CBLinkTo->currentText(), u"Title"_s);
    EXPECT_EQ(setting->Elementar, title);
    EXPECT_EQ(frame->TextMemo->toPlainText(), u"Site A"_s);
    EXPECT_TRUE(frame->TextMemo->isEnabled());

    // Choosing another element takes its text and posts nothing; line ends become lines.
    frame->CBLinkTo->setCurrentIndex(0);
    // QComboBox sends activated only for a choice made by the user, not for setCurrentIndex, so
    // the test emits it itself.
    Q_EMIT frame->CBLinkTo->activated(0);
    EXPECT_EQ(setting->ElementName(), u"Borehole"_s);
    EXPECT_EQ(setting->Elementar, borehole);
    EXPECT_EQ(frame->TextMemo->toPlainText(), u"B 7\ndeep"_s);
    EXPECT_EQ(TakeCodes(), Codes{});

    // Editing stores one carriage return per line and no trailing blanks, and posts 202.
    frame->TextMemo->setPlainText(u"B 8\nshallow  "_s);
    EXPECT_EQ(setting->Text(), u"B 8\rshallow"_s);
    EXPECT_EQ(TakeCodes().value(0), 202);
}

TEST_F(QuickViewSettingFramesTest, TextFrameUsesTheRichEditorForRichTextAndNeedsAnElement)
{
    QTextDocument document;
    document.setPlainText(u"Rich"_s);
    AddText(u"Legend"_s, GetRichEditRTFString(&document), true);
    auto* setting = Offer<TKClass_QVC_TextSelElement>();
    ASSERT_NE(setting, nullptr);

    // No stored element: nothing chosen, the text cannot be edited.
    TKFRM_QVC_TextSelElement* frame = Open<TKFRM_QVC_TextSelElement>(setting);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->CBLinkTo->currentIndex(), -1);
    EXPECT_FALSE(frame->TextMemo->isEnabled());

    // The argument says 0 while the box has no current entry. The handler has to go by the box's
    // own selection, or it would take Legend here.
    Q_EMIT frame->CBLinkTo->activated(0);   // no entry selected: nothing happens
    EXPECT_EQ(setting->ElementName(), QString());
    frame->CBLinkTo->setCurrentIndex(0);
    Q_EMIT frame->CBLinkTo->activated(0);
    // The chosen element decides the editor: its AsRTF passes to the setting, the plain memo hides
    // and the rich editor appears within its border.
    EXPECT_TRUE(setting->AsRTF());
    EXPECT_FALSE(frame->RTFBorder->isHidden());
    EXPECT_TRUE(frame->TextMemo->isHidden());
    EXPECT_EQ(frame->LMDRE->toPlainText(), u"Rich"_s);
    EXPECT_TRUE(frame->LMDRE->isEnabled());
    frame->LMDRE->setPlainText(u"Richer"_s);
    // The setting stores RTF markup, so the text is read back through a second document before it
    // is compared.
    QTextDocument stored;
    SetRichEditRTFString(setting->Text(), &stored);
    EXPECT_EQ(stored.toPlainText(), u"Richer"_s);
    EXPECT_EQ(TakeCodes().value(0), 202);
}

TEST_F(QuickViewSettingFramesTest, SelectionFrameChoosesASelectorAndChangesItsParameter)
{
    auto* frameElement = ObjectAs<TKClass_GraphicGroup>(Document->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_GraphicGroup>()));
    frameElement->Basic()->SetIdent(KLOT_SObjectFrame);
    // The element offering the selectors sits inside a group marked as an object frame, and the
    // setting reaches them through the member's QView_HasQVSelectors.
    auto* member = ObjectAs<TKTest_SelectorElement>(frameElement->GroupObjects()->AddClassToCollection(ClassOf<TKTest_SelectorElement>()));
    TKClass_Selector* depth = member->AddSelector(u"Depth"_s, u"$WAS:T$ > %NUMERICPARAM"_s, u"2.5"_s);
    // Added second but expected first in the combo box, which shows that the names are sorted. Its
    // expression has no parameter placeholder, so it takes the other path further down.
    member->AddSelector(u"Area"_s, u"$WAS:A$ = 'X'"_s, QString());
    // A live setting of the document, as the layout overview shows it.
    auto* setting = ObjectAs<TKClass_QVC_SelectionSelElement>(
        Document->QView_Configs()->AddClassToCollection(ClassOf<TKClass_QVC_SelectionSelElement>()));
    ASSERT_NE(setting, nullptr);
    setting->SetSelectorName(u"Depth"_s);

    TKFRM_QVC_SelectionSelElement* frame = Open<TKFRM_QVC_SelectionSelElement>(setting);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(TakeCodes(), Codes{});
    QStringList items;
    for (int i = 0; i < frame->CBLinkTo->count(); ++i)
        items.append(frame->CBLinkTo->itemText(i));
    EXPECT_EQ(items, (QStringList{u"Area"_s, u"Depth"_s}));
    EXPECT_EQ(frame->CBLinkTo->currentText(), u"Depth"_s);
    EXPECT_EQ(setting->SelectorInstance, depth);
    // The field shows the selector's own frame text for the parameter, while the setting stores
    // the bare value, here the default 2.5.
    EXPECT_EQ(frame->EDParam->text(), depth->GetParamFrameText());
    EXPECT_EQ(setting->Param(), u"2.5"_s);
    EXPECT_TRUE(frame->EDParam->isEnabled());

    // Entering the parameter opens the selector's dialog; a new value is shown and posts 203.
    int asked = 0;
    {
        // The guard answers the number dialog only inside this block, so the events that open it
        // must be processed before the closing brace. The reference casts throw std::bad_cast if
        // the dialog passes arguments of another kind.
        TKDialogGuard number(kdlg_InputNumber, [&](TKDialogArguments& arguments) {
            ++asked;
            EXPECT_EQ(dynamic_cast<TKInputValueArguments&>(arguments).Caption, u"Parameter:"_s);
            dynamic_cast<TKInputNumberArguments&>(arguments).Value = 4;
            return mrOk;
        });
        frame->EDParam->setFocus(Qt::MouseFocusReason);
        ProcessEvents();
    }
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(setting->Param(), u"4"_s);
    EXPECT_EQ(frame->EDParam->text(), depth->GetParamFrameText());
    EXPECT_EQ(TakeCodes(), Codes{203});

    // A selector without a parameter shows and stores its expression; choosing posts nothing.
    frame->CBLinkTo->setCurrentIndex(0);
    Q_EMIT frame->CBLinkTo->activated(0);
    EXPECT_EQ(setting->SelectorName(), u"Area"_s);
    EXPECT_EQ(frame->EDParam->text(), u"$WAS:A$ = 'X'"_s);
    EXPECT_EQ(setting->Param(), u"$WAS:A$ = 'X'"_s);
    EXPECT_EQ(TakeCodes(), Codes{});

    // Cancelling the dialog changes nothing and posts nothing.
    frame->CBLinkTo->setFocus();
    // The field still has the focus from the first dialog. It has to lose it first, since setting
    // the focus on a widget that already has it sends no focus-in event, and the dialog would not
    // open.
    ProcessEvents();
    {
        TKDialogGuard text(kdlg_InputString, [](TKDialogArguments&) { return mrCancel; });
        frame->EDParam->setFocus(Qt::MouseFocusReason);
        ProcessEvents();
    }
    EXPECT_EQ(setting->Param(), u"$WAS:A$ = 'X'"_s);
    EXPECT_EQ(TakeCodes(), Codes{});
}

} // namespace
} // namespace QuickViewSettingFrames_test
