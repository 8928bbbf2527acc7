/*
 * Edits the drawing switches and the sign pen width of a TKClass_MainLayers object. FillEdits and
 * FillHelpValues set the controls, the first from the object and the second with fixed sample
 * values. In the other direction each check box writes its own flag through a lambda, while the
 * width goes through WidthChange, which converts between the shown and the stored unit.
 */
#include "graphics/logs/frames/TKFRM_LogMainLayers.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/logs/TK_LogLayerSigns.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace TKFRM_LogMainLayers_impl {
namespace {

constexpr quint16 kChangeRedraw = 201;
constexpr quint16 kChangeUnseen = 293;

} // namespace
} // namespace TKFRM_LogMainLayers_impl

TKFRM_LogMainLayers::TKFRM_LogMainLayers(QWidget* owner)
    : TKLogPropertyFrame(owner)
{
    using namespace TKFRM_LogMainLayers_impl;
    CBDrawMainLayers = MakeFrameCheckBox(FramePanel(), "CBDrawMainLayers", MessageText(3157), 8, 8, 260);
    CBDrawColors = MakeFrameCheckBox(FramePanel(), "CBDrawColors", MessageText(1125), 8, 31, 260);
    CBTransparent = MakeFrameCheckBox(FramePanel(), "CBTransparent", MessageText(3158), 8, 54, 260);
    LBPenWidth = MakeFrameLabel(FramePanel(), "LBPenWidth", GetResMessageColon(1512), 8, 84);
    // The range of 1 to 50 is in shown units; stored values run one lower, from 0 to 49, and so
    // fit the quint8 used in WidthChange.
    EdWidth = MakeSpin("EdWidth", 8, 102, 60, 1, 50);
    LBPrintOnly = MakeFrameLabel(FramePanel(), "LBPrintOnly", MessageText(3092), 76, 105);
    SetPropertyTag(CBDrawMainLayers, TKClass_MainLayers::PropDrawMainLayers);
    SetPropertyTag(CBDrawColors, TKClass_MainLayers::PropDrawColors);
    SetPropertyTag(CBTransparent, TKClass_MainLayers::PropTransparent);
    SetPropertyTag(EdWidth, TKClass_MainLayers::PropSignPenWidth);
    connect(CBDrawMainLayers, &QAbstractButton::toggled, this, [this](bool on) {
        // This switch goes through EditTree, whereas the colour and transparency switches below
        // use plain Edit with the same change number.
        EditTree<TKClass_MainLayers>(kChangeRedraw, [&](TKClass_MainLayers& layers) { layers.SetDrawMainLayers(on); });
    });
    connect(CBDrawColors, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TKClass_MainLayers>(kChangeRedraw, [&](TKClass_MainLayers& layers) { layers.SetDrawColors(on); });
    });
    connect(CBTransparent, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TKClass_MainLayers>(kChangeRedraw, [&](TKClass_MainLayers& layers) { layers.SetTransparent(on); });
    });
    connect(EdWidth, &QLineEdit::textChanged, this, &TKFRM_LogMainLayers::WidthChange);
    SetDesignSize(320, 131);
}

void TKFRM_LogMainLayers::FillEdits()
{
    const auto* layers = PropertyObjectAs<TKClass_MainLayers>();
    if (!layers)
        return;
    CBDrawMainLayers->setChecked(layers->DrawMainLayers());
    CBDrawColors->setChecked(layers->DrawColors());
    CBTransparent->setChecked(layers->Transparent());
    // Shown and Stored of the same unit must be used as a pair, here and in WidthChange; otherwise
    // a width would shift by one between filling and editing.
    EdWidth->SetValue(kFrameUnitPenWidth.Shown(layers->SignPenWidth()));
}

void TKFRM_LogMainLayers::FillHelpValues()
{
    CBDrawMainLayers->setChecked(true);
    CBDrawColors->setChecked(true);
    CBTransparent->setChecked(false);
    EdWidth->SetValue(1);
}

void TKFRM_LogMainLayers::WidthChange()
{
    using namespace TKFRM_LogMainLayers_impl;
    // While TypedValue yields no number, the stored width stays as it is and nothing is reported.
    const std::optional<double> value = TypedValue(EdWidth);
    if (!value)
        return;
    // Reported under its own number, not the 201 of the check boxes. A shown 3 is stored as 2.
    Edit<TKClass_MainLayers>(kChangeUnseen, [&](TKClass_MainLayers& layers) {
        layers.SetSignPenWidth(quint8(kFrameUnitPenWidth.Stored(*value)));
    });
}
