#include "graphics/primitives/frames/FRM_PictureEffectTransparency.h"

#include "core/messages/MessageText.h"
#include "graphics/primitives/frames/FRM_PictureEffects.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtWidgets/QSlider>

namespace FRM_PictureEffectTransparency_impl {
namespace {

constexpr quint16 kMsgUseTransparency = 8978;
constexpr quint16 kMsgTransparency = 4916;
constexpr quint16 kChangeCode = 220;

} // namespace
} // namespace FRM_PictureEffectTransparency_impl

TKFRM_PictureEffectTransparency::TKFRM_PictureEffectTransparency(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_PictureEffectTransparency_impl;
    CBUseTransparency = new TKolvexCheckBox(FramePanel());
    CBUseTransparency->setObjectName(QStringLiteral("CBUseTransparency"));
    CBUseTransparency->SetCaption(MessageText(kMsgUseTransparency));
    CBUseTransparency->setGeometry(8, 8, 300, 19);
    SetPropertyTag(CBUseTransparency, PropUseTransparency);
    LBTransp = new TKolvexLabel(FramePanel());
    LBTransp->setObjectName(QStringLiteral("LBTransp"));
    LBTransp->SetCaption(PictureEffectValueCaption(kMsgTransparency, 0));
    LBTransp->move(8, 34);
    TBTransp = MakePictureEffectTrackBar(FramePanel(), QStringLiteral("TBTransp"), 0, 255, 52);
    SetPropertyTag(TBTransp, PropTransparency);
    SetDesignSize(320, 84);

    connect(CBUseTransparency, &QCheckBox::toggled, this, [this](bool checked) {
        if (FInSetup || !FPropKolvex)
            return;
        FPropKolvex->SetPVBoolean(PropUseTransparency, checked);
        PropertyChange(kChangeCode);
    });
    connect(TBTransp, &QSlider::valueChanged, this, [this](int value) {
        LBTransp->SetCaption(PictureEffectValueCaption(kMsgTransparency, value));
        if (FInSetup || !FPropKolvex)
            return;
        FPropKolvex->SetPVByte(PropTransparency, quint8(255 - value));
        PropertyChange(kChangeCode);
    });
}

void TKFRM_PictureEffectTransparency::SetupEdits()
{
    TKFrameSetup setup(this);
    CBUseTransparency->setChecked(FPropKolvex && FPropKolvex->GetPVBoolean(PropUseTransparency));
    const int shown = 255 - (FPropKolvex ? FPropKolvex->GetPVByte(PropTransparency) : 255);
    TBTransp->setValue(shown);
    LBTransp->SetCaption(PictureEffectValueCaption(FRM_PictureEffectTransparency_impl::kMsgTransparency, shown));
}
