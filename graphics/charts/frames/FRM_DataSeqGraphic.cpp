/*
 * Offers the five drawing kinds as one group of radio buttons and writes the chosen one into the
 * edited TKClass_DataSeqGraphic. A button's index is the numeric value of its TDataSeqDrawType in
 * both directions: the toggled handlers cast the index to the enum, and FillEdits uses the stored
 * kind as an index.
 */
#include "graphics/charts/frames/FRM_DataSeqGraphic.h"

#include "core/messages/MessageText.h"
#include "graphics/charts/TK_DataSeqGraphic.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>

namespace FRM_DataSeqGraphic_impl {
namespace {

constexpr quint16 kChangeRecalc = 203;

} // namespace
} // namespace FRM_DataSeqGraphic_impl

TKFRM_DataSeqGraphic::TKFRM_DataSeqGraphic(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_DataSeqGraphic_impl;
    using G = TKClass_DataSeqGraphic;
    // Captions and names share the order of the enum values; a reordered entry would label a
    // button with another kind.
    const QString captions[] = {MessageText(1289), MessageText(1290), MessageText(1173), MessageText(2557),
                                MessageText(1289) + u'+' + MessageText(2557)};
    const char* const names[] = {"RBCurve", "RBBar", "RBTable", "RBSymbols", "RBCurveSymbols"};
    for (std::size_t kind = 0; kind < RBDrawType.size(); ++kind) {
        TKolvexRadioButton* button =
            MakeFrameRadioButton(FramePanel(), names[kind], captions[kind], 8, 8 + int(kind) * 23, 300);
        RBDrawType[kind] = button;
        SetPropertyTag(button, G::PropDrawType);
        // A switch emits toggled for the button going off as well; only the one going on writes.
        connect(button, &QAbstractButton::toggled, this, [this, kind](bool on) {
            if (!on)
                return;
            Edit<G>(kChangeRecalc, [&](G& graphic) {
                graphic.SetDrawType(TDataSeqDrawType(kind));
                graphic.TreeViewUI_RefreshChildNodes(true);
            });
        });
    }
    MakeFrameButtonGroup(this, {RBDrawType[0], RBDrawType[1], RBDrawType[2], RBDrawType[3], RBDrawType[4]});
    SetDesignSize(320, 8 + int(RBDrawType.size()) * 23 + 4);
}

void TKFRM_DataSeqGraphic::FillEdits()
{
    const auto* graphic = PropertyObjectAs<TKClass_DataSeqGraphic>();
    if (!graphic)
        return;
    const std::size_t kind = graphic->DrawType();
    // A stored kind beyond the five buttons leaves the selection unchanged.
    if (kind < RBDrawType.size())
        RBDrawType[kind]->setChecked(true);
}

void TKFRM_DataSeqGraphic::FillHelpValues()
{
    RBDrawType[dsqdt_Curve]->setChecked(true);
}
