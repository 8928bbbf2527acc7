/*
 * Offers a single check box for the automatic spacing of a well's piezometers; FillEdits loads it
 * from the model, and its toggled handler writes it back through Edit.
 */
#include "graphics/logs/frames/TKFRM_WellPiezometers.h"

#include "core/messages/MessageText.h"
#include "graphics/logs/TK_Well.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>

TKFRM_WellPiezometers::TKFRM_WellPiezometers(QWidget* owner)
    : TKLogPropertyFrame(owner)
{
    CBAutoRTDist = MakeFrameCheckBox(FramePanel(), "CBAutoRTDist", MessageText(1570), 8, 8, 300);
    SetPropertyTag(CBAutoRTDist, TKClass_Piezometers::PropAutoOffsets);
    connect(CBAutoRTDist, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TKClass_Piezometers>(201, [&](TKClass_Piezometers& piezometers) { piezometers.SetAutoOffsets(on); });
    });
    SetDesignSize(320, 36);
}

void TKFRM_WellPiezometers::FillEdits()
{
    // With no object of this type loaded, the box keeps the state it had.
    if (const auto* piezometers = PropertyObjectAs<TKClass_Piezometers>())
        CBAutoRTDist->setChecked(piezometers->AutoOffsets());
}

// Shows the box ticked without consulting or changing a model.
void TKFRM_WellPiezometers::FillHelpValues() { CBAutoRTDist->setChecked(true); }
