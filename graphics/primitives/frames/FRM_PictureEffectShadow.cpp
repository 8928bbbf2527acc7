/*
 * Edits a picture's shadow: its switch, colour, offset and transparency. Two values are converted
 * between control and property: offsets are shown in millimetres but stored in tenths, and the
 * slider shows transparency while the property holds its complement to 255. SetupEdits and the
 * change handlers must therefore keep opposite forms of the same conversion. The handlers store
 * nothing during setup or without a bound object.
 */
#include "graphics/primitives/frames/FRM_PictureEffectShadow.h"

#include "core/messages/MessageText.h"
#include "graphics/primitives/frames/FRM_PictureEffects.h"
#include "graphics/primitives/frames/SignBox.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtWidgets/QSlider>

#include <cmath>

namespace FRM_PictureEffectShadow_impl {
namespace {

constexpr quint16 kMsgDrawShadow = 8852;
constexpr quint16 kMsgRelativePosition = 2471;
constexpr quint16 kMsgTransparency = 4916;
constexpr quint16 kMsgColor = 1024;
// The switch and the colour share this code; offsets and transparency report their own.
constexpr quint16 kChangeSwitch = 217;
constexpr quint16 kChangeOffset = 202;
constexpr quint16 kChangeAlpha = 201;

TKolvexLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top)
{
    auto* label = new TKolvexLabel(parent);
    label->setObjectName(name);
    label->SetCaption(caption);
    label->move(left, top);
    return label;
}

// Builds an offset field for -500.0 to 500.0 with one decimal, which matches the stored resolution
// of a tenth.
TKolvexSpinEdit* makeOffsetEdit(QWidget* parent, const QString& name, int left, int top)
{
    auto* edit = new TKolvexSpinEdit(parent);
    edit->setObjectName(name);
    edit->SetSpinValueType(vtFloat);
    edit->SetValueType(vtFloat);
    edit->SetFloatDecimals(1);
    edit->SetDecimal(1);
    edit->SetMinValue(-500.0);
    edit->SetMaxValue(500.0);
    edit->SetIncrement(1.0);
    edit->setGeometry(left, top, 70, 21);
    return edit;
}

} // namespace
} // namespace FRM_PictureEffectShadow_impl

TKFRM_PictureEffectShadow::TKFRM_PictureEffectShadow(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_PictureEffectShadow_impl;
    CBDrawShadow = new TKolvexCheckBox(FramePanel());
    CBDrawShadow->setObjectName(QStringLiteral("CBDrawShadow"));
    CBDrawShadow->SetCaption(MessageText(kMsgDrawShadow));
    CBDrawShadow->setGeometry(8, 8, 300, 19);
    SetPropertyTag(CBDrawShadow, PropDrawShadow);
    LBPosition = makeLabel(FramePanel(), QStringLiteral("LBPosition"), MessageText(kMsgRelativePosition) + u':', 8, 34);
    LBX = makeLabel(FramePanel(), QStringLiteral("LBX"), QStringLiteral("X:"), 8, 56);
    EDX = makeOffsetEdit(FramePanel(), QStringLiteral("EDX"), 28, 52);
    LBXmm = makeLabel(FramePanel(), QStringLiteral("LBXmm"), QStringLiteral("mm"), 102, 56);
    LBY = makeLabel(FramePanel(), QStringLiteral("LBY"), QStringLiteral("Y:"), 140, 56);
    EDY = makeOffsetEdit(FramePanel(), QStringLiteral("EDY"), 160, 52);
    LBYmm = makeLabel(FramePanel(), QStringLiteral("LBYmm"), QStringLiteral("mm"), 234, 56);
    SetPropertyTag(EDX, PropXOffset);
    SetPropertyTag(EDY, PropYOffset);
    LBAlpha = makeLabel(FramePanel(), QStringLiteral("LBAlpha"), PictureEffectValueCaption(kMsgTransparency, 0), 8, 82);
    TBAlpha = MakePictureEffectTrackBar(FramePanel(), QStringLiteral("TBAlpha"), 0, 255, 100);
    SetPropertyTag(TBAlpha, PropAlpha);
    LBColor = makeLabel(FramePanel(), QStringLiteral("LBColor"), MessageText(kMsgColor) + u':', 8, 132);
    ColorBox = new TKolvexGDIComboBox(FramePanel());
    ColorBox->setObjectName(QStringLiteral("ColorBox"));
    ColorBox->SetGDIStyle(sbsColor);
    ColorBox->setGeometry(8, 150, 200, 22);
    SetPropertyTag(ColorBox, PropColor);
    SetDesignSize(320, 180);

    connect(CBDrawShadow, &QCheckBox::toggled, this, [this](bool checked) {
        if (FInSetup || !FPropKolvex)
            return;
        FPropKolvex->SetPVBoolean(PropDrawShadow, checked);
        PropertyChange(kChangeSwitch);
    });
    connect(ColorBox, &TKolvexGDIComboBox::GDIChanged, this, [this] {
        if (FInSetup || !FPropKolvex)
            return;
        FPropKolvex->SetPVInt32(PropColor, ColorBox->GDIColor());
        PropertyChange(kChangeSwitch);
    });
    // Both fields go through OffsetChanged, which is told the ident so that X and Y share one
    // conversion.
    connect(EDX, &QLineEdit::textChanged, this, [this] { OffsetChanged(EDX, PropXOffset); });
    connect(EDY, &QLineEdit::textChanged, this, [this] { OffsetChanged(EDY, PropYOffset); });
    connect(TBAlpha, &QSlider::valueChanged, this, [this](int value) {
        // Updated before the guard, so the caption also follows the slider while SetupEdits moves
        // it.
        LBAlpha->SetCaption(PictureEffectValueCaption(kMsgTransparency, value));
        if (FInSetup || !FPropKolvex)
            return;
        // Slider 0 stores 255 and slider 255 stores 0; a position of 55 stores 200.
        FPropKolvex->SetPVByte(PropAlpha, quint8(255 - value));
        PropertyChange(kChangeAlpha);
    });
}

void TKFRM_PictureEffectShadow::OffsetChanged(TKolvexSpinEdit* edit, quint8 ident)
{
    if (FInSetup || !FPropKolvex)
        return;
    // Rounds to the nearest whole tenth, since the product may miss it slightly in floating point
    // and a plain cast would cut it down. An entry of 12.3 is stored as 123.
    const double tenths = std::nearbyint(edit->CheckedValue() * 10.0);
    // The limit is applied before the cast: 9000 mm would give 90000 tenths, beyond the range of
    // qint16, and ends as 5000.
    FPropKolvex->SetPVInt16(ident, qint16(qBound(-5000.0, tenths, 5000.0)));
    PropertyChange(FRM_PictureEffectShadow_impl::kChangeOffset);
}

void TKFRM_PictureEffectShadow::SetupEdits()
{
    TKFrameSetup setup(this);
    const TK_Kolvex* shadow = FPropKolvex;
    CBDrawShadow->setChecked(shadow && shadow->GetPVBoolean(PropDrawShadow));
    // Dividing by 10.0 keeps the decimal: a stored -25 shows as -2.5, where integer division would
    // give -2.
    EDX->SetValue(shadow ? shadow->GetPVInt16(PropXOffset) / 10.0 : 0.0);
    EDY->SetValue(shadow ? shadow->GetPVInt16(PropYOffset) / 10.0 : 0.0);
    ColorBox->SetGDIColor(shadow ? shadow->GetPVInt32(PropColor) : 0);
    // Undoes the inversion made on writing, so a stored 200 puts the slider at 55. With no object
    // 255 is assumed, which gives 0.
    const int guiAlpha = 255 - (shadow ? shadow->GetPVByte(PropAlpha) : 255);
    TBAlpha->setValue(guiAlpha);
    // Set directly because the slider sends no signal when its value is already guiAlpha.
    LBAlpha->SetCaption(PictureEffectValueCaption(FRM_PictureEffectShadow_impl::kMsgTransparency, guiAlpha));
}
