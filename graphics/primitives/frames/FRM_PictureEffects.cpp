#include "graphics/primitives/frames/FRM_PictureEffects.h"

#include "core/messages/MessageText.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtWidgets/QSlider>

namespace FRM_PictureEffects_impl {
namespace {

constexpr quint16 kMsgUseEffects = 8850;
constexpr quint16 kChangeCode = 216;

} // namespace
} // namespace FRM_PictureEffects_impl

QString PictureEffectValueCaption(quint16 MessageID, int Value)
{
    return MessageText(MessageID) + QStringLiteral(" (") + QString::number(Value) + QStringLiteral("):");
}

QSlider* MakePictureEffectTrackBar(QWidget* Parent, const QString& Name, int Minimum, int Maximum, int Top)
{
    auto* slider = new QSlider(Qt::Horizontal, Parent);
    slider->setObjectName(Name);
    slider->setRange(Minimum, Maximum);
    slider->setGeometry(8, Top, 280, 24);
    return slider;
}

TKFRM_PictureEffects::TKFRM_PictureEffects(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_PictureEffects_impl;
    CBUseEffects = new TKolvexCheckBox(FramePanel());
    CBUseEffects->setObjectName(QStringLiteral("CBUseEffects"));
    CBUseEffects->SetCaption(MessageText(kMsgUseEffects));
    CBUseEffects->setGeometry(8, 8, 300, 19);
    SetPropertyTag(CBUseEffects, PropUseEffects);
    SetDesignSize(320, 35);
    connect(CBUseEffects, &QCheckBox::toggled, this, [this](bool checked) {
        if (FInSetup || !FPropKolvex)
            return;
        FPropKolvex->SetPVBoolean(PropUseEffects, checked);
        FPropKolvex->TreeViewUI_RefreshChildNodes(true);
        PropertyChange(kChangeCode);
    });
}

void TKFRM_PictureEffects::SetupEdits()
{
    TKFrameSetup setup(this);
    CBUseEffects->setChecked(FPropKolvex && FPropKolvex->GetPVBoolean(PropUseEffects));
}
