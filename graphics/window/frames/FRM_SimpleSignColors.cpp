/*
 * Edits two colours and the transparency of a TKClass_SignColors object, with no choice between
 * standard and own colours. Each control's signal runs one setter through Edit under the same
 * change code, and FillEdits reads the same three values back. The controls do not depend on one
 * another, so nothing here has to be enabled or disabled.
 */
#include "graphics/window/frames/FRM_SimpleSignColors.h"

#include "core/messages/MessageText.h"
#include "graphics/primitives/GDI_KTC.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/frames/SignBox.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace FRM_SimpleSignColors_impl {
namespace {

constexpr quint16 kMsgBack = 3089;
constexpr quint16 kMsgFore = 3090;
constexpr quint16 kMsgTransparent = 3091;
constexpr quint16 kChangeRedraw = 201;

} // namespace
} // namespace FRM_SimpleSignColors_impl

TKFRM_SimpleSignColors::TKFRM_SimpleSignColors(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_SimpleSignColors_impl;
    QWidget* panel = FramePanel();
    LBBack = MakeFrameLabel(panel, "LBBack", MessageText(kMsgBack) + u':', 8, 11);
    CBBackColor = MakeFrameGDIComboBox(panel, "CBBackColor", sbsColor, 160, 8, 150);
    LBFore = MakeFrameLabel(panel, "LBFore", MessageText(kMsgFore) + u':', 8, 39);
    CBForeColor = MakeFrameGDIComboBox(panel, "CBForeColor", sbsColor, 160, 36, 150);
    CBTrans = MakeFrameCheckBox(panel, "CBTrans", MessageText(kMsgTransparent), 8, 64, 300);
    SetPropertyTag(CBBackColor, TKClass_SignColors::PropBackColor);
    SetPropertyTag(CBForeColor, TKClass_SignColors::PropSignColor);
    SetPropertyTag(CBTrans, TKClass_SignColors::PropTransparent);
    SetDesignSize(320, 90);
    // The lambda reads the colour from the box at the time of the edit, as the handler takes no
    // value from the signal.
    connect(CBBackColor, &TKolvexGDIComboBox::GDIChanged, this, [this] {
        Edit<TKClass_SignColors>(kChangeRedraw, [&](TKClass_SignColors& c) { c.SetBackColor(CBBackColor->GDIColor()); });
    });
    connect(CBForeColor, &TKolvexGDIComboBox::GDIChanged, this, [this] {
        Edit<TKClass_SignColors>(kChangeRedraw, [&](TKClass_SignColors& c) { c.SetSignColor(CBForeColor->GDIColor()); });
    });
    connect(CBTrans, &QAbstractButton::toggled, this, [this](bool checked) {
        Edit<TKClass_SignColors>(kChangeRedraw, [&](TKClass_SignColors& c) { c.SetTransparent(checked); });
    });
}

// Without a colours object the controls keep what they last showed.
void TKFRM_SimpleSignColors::FillEdits()
{
    const auto* colors = PropertyObjectAs<TKClass_SignColors>();
    if (!colors)
        return;
    CBBackColor->SetGDIColor(colors->BackColor());
    CBForeColor->SetGDIColor(colors->SignColor());
    CBTrans->setChecked(colors->Transparent());
}

// Sample values that need no object: white background, black foreground, opaque.
void TKFRM_SimpleSignColors::FillHelpValues()
{
    CBBackColor->SetGDIColor(0xFFFFFF);
    CBForeColor->SetGDIColor(0);
    CBTrans->setChecked(false);
}
