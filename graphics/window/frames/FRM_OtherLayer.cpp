#include "graphics/window/frames/FRM_OtherLayer.h"

#include "core/messages/MessageText.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_MultiSelectedObjects.h"
#include "graphics/window/frames/FRM_DLG_LayerSel.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/frames/KolvexFrameControls.h"

namespace FRM_OtherLayer_impl {
namespace {
constexpr quint16 kMsgLayer = 3114;
constexpr quint16 kMsgOtherLayer = 1609;
constexpr quint16 kMsgLayerOne = 1079;
constexpr quint16 kCodeChangeLayer = 274;
constexpr int kLayerImage = 11;
constexpr int kPopupGap = 5;
constexpr int kPopupNarrower = 40;
} // namespace
} // namespace FRM_OtherLayer_impl

TKFRM_OtherLayer::TKFRM_OtherLayer(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_OtherLayer_impl;
    SetDesignSize(360, 60);
    LBLayer = MakeFrameLabel(FramePanel(), "LBLayer", MessageText(kMsgLayer) + u':', 8, 8);
    ImgLayer = new TKolvexImage(FramePanel());
    ImgLayer->setObjectName(QStringLiteral("ImgLayer"));
    ImgLayer->setGeometry(120, 6, 16, 16);
    ImgLayer->SetImageFromImageList(GlobalImageList(kil_PropertyImages), kLayerImage);
    LBAuf = new TKolvexLabel(FramePanel());
    LBAuf->setObjectName(QStringLiteral("LBAuf"));
    LBAuf->SetAutoSize(false);
    LBAuf->setGeometry(140, 8, 212, 16);
    BTOtherLayer = new TKolvexSpeedButton(FramePanel());
    BTOtherLayer->setObjectName(QStringLiteral("BTOtherLayer"));
    BTOtherLayer->setText(MessageText(kMsgOtherLayer) + QStringLiteral("..."));
    BTOtherLayer->setToolButtonStyle(Qt::ToolButtonTextOnly);
    BTOtherLayer->setGeometry(8, 30, 200, 24);
    connect(BTOtherLayer, &QToolButton::clicked, this, &TKFRM_OtherLayer::ChooseLayer);
}

TKClass_Graphic* TKFRM_OtherLayer::Graphic() const
{
    if (const auto* element = PropertyObjectAs<TKClass_GraphicElementar>())
        return element->GetParentGraphic();
    if (const auto* selection = PropertyObjectAs<TKClass_MultiSelectedObjects>())
        return selection->GetParentGraphic();
    return nullptr;
}

void TKFRM_OtherLayer::SetupEdits()
{
    TKFrameSetup setup(this);
    QString name;
    FLayer = -1;
    if (const auto* element = PropertyObjectAs<TKClass_GraphicElementar>()) {
        quint8 number = 0;
        element->GetLayerName(number, name);
        FLayer = number;
    } else if (const TKClass_Graphic* graphic = Graphic()) {
        name = graphic->GetMultiSelectedLayerName(FLayer);
    }
    LBAuf->SetCaption(name);
}

void TKFRM_OtherLayer::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    LBAuf->SetCaption(MessageText(FRM_OtherLayer_impl::kMsgLayerOne));
}

void TKFRM_OtherLayer::ChooseLayer()
{
    using namespace FRM_OtherLayer_impl;
    TKClass_Graphic* graphic = Graphic();
    if (FInSetup || !graphic)
        return;
    qint32 chosen = FLayer;
    const QPoint at = BTOtherLayer->mapToGlobal(QPoint(0, BTOtherLayer->height() + kPopupGap));
    if (!SelectGraphicLayer(graphic, chosen, at, width() - kPopupNarrower) || chosen == FLayer)
        return;
    TKClass_GraphicLayers* settings = graphic->GetGraphicLayers();
    TKClass_Layers* layers = settings ? settings->Layers() : nullptr;
    if (!layers)
        return;
    FLayer = chosen;
    LBAuf->SetCaption(layers->NameByNumber(chosen));
    layers->ChgLayer = quint8(chosen);
    PropertyChange(kCodeChangeLayer);
}
