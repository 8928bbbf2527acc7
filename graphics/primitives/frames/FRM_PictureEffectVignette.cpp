#include "graphics/primitives/frames/FRM_PictureEffectVignette.h"

#include "core/messages/MessageText.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

#include <cmath>

namespace FRM_PictureEffectVignette_impl {
namespace {

constexpr quint16 kMsgDrawVignette = 8873;
constexpr quint16 kMsgWidth = 1050;
constexpr quint16 kMsgPixel = 2639;
constexpr quint16 kChangeCode = 219;

} // namespace
} // namespace FRM_PictureEffectVignette_impl

TKFRM_PictureEffectVignette::TKFRM_PictureEffectVignette(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_PictureEffectVignette_impl;
    CBDrawVignette = new TKolvexCheckBox(FramePanel());
    CBDrawVignette->setObjectName(QStringLiteral("CBDrawVignette"));
    CBDrawVignette->SetCaption(MessageText(kMsgDrawVignette));
    CBDrawVignette->setGeometry(8, 8, 300, 19);
    SetPropertyTag(CBDrawVignette, PropDrawVignette);
    LBWidth = new TKolvexLabel(FramePanel());
    LBWidth->setObjectName(QStringLiteral("LBWidth"));
    LBWidth->SetCaption(MessageText(kMsgWidth) + u':');
    LBWidth->move(8, 38);
    EDD = new TKolvexSpinEdit(FramePanel());
    EDD->setObjectName(QStringLiteral("EDD"));
    EDD->SetMinValue(1);
    EDD->SetMaxValue(500);
    EDD->SetIncrement(1);
    EDD->setGeometry(80, 34, 70, 21);
    SetPropertyTag(EDD, PropWidth);
    LBPixel = new TKolvexLabel(FramePanel());
    LBPixel->setObjectName(QStringLiteral("LBPixel"));
    LBPixel->SetCaption(MessageText(kMsgPixel));
    LBPixel->move(156, 38);
    SetDesignSize(320, 64);

    connect(CBDrawVignette, &QCheckBox::toggled, this, [this](bool checked) {
        if (FInSetup || !FPropKolvex)
            return;
        FPropKolvex->SetPVBoolean(PropDrawVignette, checked);
        PropertyChange(kChangeCode);
    });
    connect(EDD, &QLineEdit::textChanged, this, [this] {
        if (FInSetup || !FPropKolvex)
            return;
        FPropKolvex->SetPVInt16(PropWidth, qint16(std::nearbyint(EDD->CheckedValue())));
        PropertyChange(kChangeCode);
    });
}

void TKFRM_PictureEffectVignette::SetupEdits()
{
    TKFrameSetup setup(this);
    CBDrawVignette->setChecked(FPropKolvex && FPropKolvex->GetPVBoolean(PropDrawVignette));
    EDD->SetIntValue(FPropKolvex ? FPropKolvex->GetPVInt16(PropWidth) : 1);
}
