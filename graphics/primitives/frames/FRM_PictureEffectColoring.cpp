/*
 * Binds a switch and three sliders to the colouring properties of a picture. The sliders share one
 * change routine that refreshes the captions, then stores the value under its ident and reports
 * it. SetupEdits goes the other way, and FInSetup stops the values it loads from being stored
 * again.
 */
#include "graphics/primitives/frames/FRM_PictureEffectColoring.h"

#include "core/messages/MessageText.h"
#include "graphics/primitives/frames/FRM_PictureEffects.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtWidgets/QSlider>

namespace FRM_PictureEffectColoring_impl {
namespace {

constexpr quint16 kMsgUseColoring = 8864;
constexpr quint16 kMsgHue = 8865;
constexpr quint16 kMsgSaturation = 8866;
constexpr quint16 kMsgBrightness = 8867;
constexpr quint16 kChangeCode = 218;

TKolvexLabel* makeLabel(QWidget* parent, const QString& name, int top)
{
    auto* label = new TKolvexLabel(parent);
    label->setObjectName(name);
    label->move(8, top);
    return label;
}

} // namespace
} // namespace FRM_PictureEffectColoring_impl

TKFRM_PictureEffectColoring::TKFRM_PictureEffectColoring(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_PictureEffectColoring_impl;
    CBColoring = new TKolvexCheckBox(FramePanel());
    CBColoring->setObjectName(QStringLiteral("CBColoring"));
    CBColoring->SetCaption(MessageText(kMsgUseColoring));
    CBColoring->setGeometry(8, 8, 300, 19);
    SetPropertyTag(CBColoring, PropColoring);
    LBHue = makeLabel(FramePanel(), QStringLiteral("LBHue"), 34);
    TBHue = MakePictureEffectTrackBar(FramePanel(), QStringLiteral("TBHue"), 0, 239, 52);
    LBSat = makeLabel(FramePanel(), QStringLiteral("LBSat"), 82);
    TBSat = MakePictureEffectTrackBar(FramePanel(), QStringLiteral("TBSat"), 0, 239, 100);
    LBBri = makeLabel(FramePanel(), QStringLiteral("LBBri"), 130);
    TBBri = MakePictureEffectTrackBar(FramePanel(), QStringLiteral("TBBri"), -255, 255, 148);
    SetPropertyTag(TBHue, PropHue);
    SetPropertyTag(TBSat, PropSaturation);
    SetPropertyTag(TBBri, PropBrightness);
    // The labels are created without captions, so they get their first text here from the sliders'
    // starting values.
    UpdateLabels();
    SetDesignSize(320, 180);

    connect(CBColoring, &QCheckBox::toggled, this, [this](bool checked) {
        if (FInSetup || !FPropKolvex)
            return;
        FPropKolvex->SetPVBoolean(PropColoring, checked);
        PropertyChange(kChangeCode);
    });
    // Each connection below holds its own copy of this lambda, which captures only the frame
    // pointer; it therefore stays usable after the constructor returns.
    const auto changed = [this](quint8 ident, int value) {
        // Runs ahead of the guard so that the captions follow the sliders during loading and with
        // no object bound.
        UpdateLabels();
        if (FInSetup || !FPropKolvex)
            return;
        // Brightness can be negative and needs the signed 16-bit property: -40 cast to quint8
        // would become 216. Hue and saturation run from 0 to 239 and fit a byte.
        if (ident == PropBrightness)
            FPropKolvex->SetPVInt16(ident, qint16(value));
        else
            FPropKolvex->SetPVByte(ident, quint8(value));
        PropertyChange(kChangeCode);
    };
    connect(TBHue, &QSlider::valueChanged, this, [changed](int value) { changed(PropHue, value); });
    connect(TBSat, &QSlider::valueChanged, this, [changed](int value) { changed(PropSaturation, value); });
    connect(TBBri, &QSlider::valueChanged, this, [changed](int value) { changed(PropBrightness, value); });
}

void TKFRM_PictureEffectColoring::UpdateLabels()
{
    using namespace FRM_PictureEffectColoring_impl;
    LBHue->SetCaption(PictureEffectValueCaption(kMsgHue, TBHue->value()));
    LBSat->SetCaption(PictureEffectValueCaption(kMsgSaturation, TBSat->value()));
    LBBri->SetCaption(PictureEffectValueCaption(kMsgBrightness, TBBri->value()));
}

void TKFRM_PictureEffectColoring::SetupEdits()
{
    TKFrameSetup setup(this);
    const TK_Kolvex* coloring = FPropKolvex;
    CBColoring->setChecked(coloring && coloring->GetPVBoolean(PropColoring));
    // The getters have to match the types used for writing: a byte for hue and saturation, Int16
    // for brightness. Without an object each slider goes to 0.
    TBHue->setValue(coloring ? coloring->GetPVByte(PropHue) : 0);
    TBSat->setValue(coloring ? coloring->GetPVByte(PropSaturation) : 0);
    TBBri->setValue(coloring ? coloring->GetPVInt16(PropBrightness) : 0);
    // setValue emits nothing when the value stays the same, so the captions are refreshed here
    // without relying on the signals.
    UpdateLabels();
}
