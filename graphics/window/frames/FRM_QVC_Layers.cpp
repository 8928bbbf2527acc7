/*
 * Lists the quick-setting layers of the document above the bound setting and switches their
 * visibility by check box. Binding sets the frame height from the layer count, and SetupEdits then
 * builds one node per layer with the layer attached. LayerToggled takes the layer back from the
 * node and changes it. Graphic and Layers look the document up afresh on each call and give null
 * when a link in the chain is absent.
 */
#include "graphics/window/frames/FRM_QVC_Layers.h"

#include "core/messages/MessageText.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/grid/KolvexCxTreeList.h"

#include <algorithm>

namespace FRM_QVC_Layers_impl {
namespace {

constexpr quint16 kMsgDrawingLayer = 3114;
constexpr quint16 kMsgLayout = 3032;
constexpr quint16 kMsgBoreholeLog = 1064;
constexpr quint16 kCodeLayers = 271;
constexpr int kWidth = 200;
constexpr int kBaseHeight = 35;
constexpr int kLayerHeight = 22;
constexpr int kMaxHeight = 169;

} // namespace
} // namespace FRM_QVC_Layers_impl

TKFRM_QVC_Layers::TKFRM_QVC_Layers(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_QVC_Layers_impl;
    SetDesignSize(kWidth, kBaseHeight);
    TreeLayers = new TKolvexCxTreeList(FramePanel());
    TreeLayers->setObjectName(QStringLiteral("TreeLayers"));
    TreeLayers->setGeometry(4, 4, kWidth - 8, kBaseHeight - 8);
    TreeLayers->SetImages(GlobalImageList(kil_PropertyImagesMasked));
    TreeLayers->PrepareAsCheckListBox(kMsgDrawingLayer, kcso_None);
    TreeLayers->setRootIsDecorated(false);
    TreeLayers->setColumnWidth(0, 180);
    // itemChanged reports other changes of an item as well as ticks, so LayerToggled has to
    // filter. The cast requires that the tree holds TKolvexCxTreeListNode items.
    connect(TreeLayers, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
        LayerToggled(static_cast<TKolvexCxTreeListNode*>(item));
    });
}

int TKFRM_QVC_Layers::FrameHeightFor(qint32 QuickLayers)
{
    using namespace FRM_QVC_Layers_impl;
    // 3 layers give 35 + 66 = 101 and 6 give 167; 7 would give 189 and are held at 169. A negative
    // count is treated as 0 and gives 35.
    return std::min(kBaseHeight + kLayerHeight * std::max(QuickLayers, 0), kMaxHeight);
}

TKClass_Graphic* TKFRM_QVC_Layers::Graphic() const
{
    const TK_Kolvex* setting = GetPropertyClassObject();
    return setting ? static_cast<TKClass_Graphic*>(setting->GetParentClass(TK_KolvexClass::Of<TKClass_Graphic>()))
                   : nullptr;
}

TKClass_Layers* TKFRM_QVC_Layers::Layers() const
{
    const TKClass_Graphic* graphic = Graphic();
    const TKClass_GraphicLayers* layers = graphic ? graphic->GetGraphicLayers() : nullptr;
    return layers ? layers->Layers() : nullptr;
}

void TKFRM_QVC_Layers::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    using namespace FRM_QVC_Layers_impl;
    // The base call comes first, since Layers() starts from the object bound there.
    TK3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const TKClass_Layers* layers = Layers();
    const int height = FrameHeightFor(layers ? layers->CountQVCLayers() : 0);
    SetDesignSize(kWidth, height);
    TreeLayers->setGeometry(4, 4, kWidth - 8, height - 8);
}

void TKFRM_QVC_Layers::SetupEdits()
{
    const TKFrameSetup setup(this);
    // The guard above keeps the changes made while filling from reaching the layers through
    // LayerToggled.
    const TKolvexCxTreeListUpdate update(*TreeLayers);
    TreeLayers->clear();
    const TKClass_Layers* layers = Layers();
    // Without a document the loop does not run and the list stays empty.
    for (qsizetype i = 0; layers && i < layers->Count(); ++i) {
        auto* layer = ObjectAs<TKClass_Layer>(layers->At(i));
        if (!layer || !layer->QuickSetting())
            continue;
        TKolvexCxTreeListNode* node = TreeLayers->AddListBoxText(layer->Name());
        node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
        // LayerToggled finds its layer through this pointer, so the nodes must be rebuilt when the
        // layers are replaced.
        node->SetObject(layer);
        node->SetImageIndex(layer->ClassImageIndex());
        node->SetChecked(layer->Visible());
    }
}

void TKFRM_QVC_Layers::SetHelpCtrlClassMode(quint8)
{
    using namespace FRM_QVC_Layers_impl;
    const TKFrameSetup setup(this);
    const TKolvexCxTreeListUpdate update(*TreeLayers);
    TreeLayers->clear();
    // The sample nodes get no layer attached, so ticking them has nothing to change.
    for (const quint16 caption : {kMsgLayout, kMsgBoreholeLog}) {
        TKolvexCxTreeListNode* node = TreeLayers->AddListBoxText(MessageText(caption));
        node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
        node->SetChecked(true);
    }
}

void TKFRM_QVC_Layers::LayerToggled(TKolvexCxTreeListNode* Node)
{
    using namespace FRM_QVC_Layers_impl;
    if (FInSetup || !Node)
        return;
    auto* layer = dynamic_cast<TKClass_Layer*>(Node->Object());
    TKClass_Layers* layers = Layers();
    // Equal states mean that something other than the tick changed, so no rebuild or message
    // follows.
    if (!layer || !layers || layer->Visible() == Node->Checked())
        return;
    layer->SetVisible(Node->Checked());
    // Runs after SetVisible so that the tables are built from the new state, and before the change
    // is posted.
    layers->CreateVisTab();
    PropertyChange(kCodeLayers);
}
