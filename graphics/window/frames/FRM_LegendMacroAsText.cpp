/*
 * Ties one edit to a string property of the bound object: BindString takes care of typing,
 * SetupEdits of the display.
 */
#include "graphics/window/frames/FRM_LegendMacroAsText.h"

#include "core/messages/KolvexMessages.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace FRM_LegendMacroAsText_impl {
namespace {

constexpr quint16 kMsgLegendLabel = 3597;
constexpr quint8 kPropText = 1;
constexpr quint16 kChangeText = 202;

} // namespace
} // namespace FRM_LegendMacroAsText_impl

TKFRM_LegendMacroAsText::TKFRM_LegendMacroAsText(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_LegendMacroAsText_impl;
    LBText = MakeFrameLabel(FramePanel(), "LBText", GetResMessageColon(kMsgLegendLabel), 8, 11);
    EDText = MakeFrameEdit(FramePanel(), "EDText", 100, 8, 212);
    SetDesignSize(320, 37);
    BindString(EDText, kPropText, kChangeText);
}

void TKFRM_LegendMacroAsText::SetupEdits()
{
    using namespace FRM_LegendMacroAsText_impl;
    // Filled inside a setup scope, so that showing the stored text is not taken for typing.
    const TKFrameSetup setup(this);
    const TK_Kolvex* object = GetPropertyClassObject();
    // Without an object the edit is emptied instead of keeping the last object's text.
    EDText->SetText(object ? object->GetPVString(kPropText) : QString());
}
