/*
 * Edits one piezometer of a well: a check box for drawing it and a spin edit for its offset from
 * the axis. FillEdits converts the stored offset for display, and the handlers write changes back
 * through Edit, with a different change code for each of the two properties.
 */
#include "graphics/logs/frames/TKFRM_WellPiezo.h"

#include "core/messages/MessageText.h"
#include "graphics/logs/TK_Well.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>

TKFRM_WellPiezo::TKFRM_WellPiezo(QWidget* owner)
    : TKLogPropertyFrame(owner)
{
    CBDrawRT = MakeFrameCheckBox(FramePanel(), "CBDrawRT", MessageText(3023), 8, 8, 300);
    LBAbst = MakeFrameLabel(FramePanel(), "LBAbst", MessageText(1571), 8, 36);
    // The last argument gives the edit its one decimal; the sign of the offset tells the two sides
    // of the axis apart.
    EDAbst = MakeSpin("EDAbst", 8, 54, 80, -200, 200, 1);
    SetPropertyTag(CBDrawRT, TKClass_Piezometer::PropDrawPiezometer);
    SetPropertyTag(EDAbst, TKClass_Piezometer::PropPiezometerOffset);
    connect(CBDrawRT, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TKClass_Piezometer>(203, [&](TKClass_Piezometer& piezometer) { piezometer.SetDrawPiezometer(on); });
    });
    connect(EDAbst, &QLineEdit::textChanged, this, [this] {
        if (const std::optional<double> value = TypedValue(EDAbst))
            Edit<TKClass_Piezometer>(201, [&](TKClass_Piezometer& piezometer) {
                // 12.5 in the edit is stored as 125, and the limits of 200 either way become 2000
                // and -2000, which a qint16 holds.
                piezometer.SetPiezometerOffset(qint16(kFrameUnitTenthsMM.Stored(*value)));
            });
    });
    SetDesignSize(320, 84);
}

void TKFRM_WellPiezo::FillEdits()
{
    const auto* piezometer = PropertyObjectAs<TKClass_Piezometer>();
    if (!piezometer)
        return;
    CBDrawRT->setChecked(piezometer->DrawPiezometer());
    EDAbst->SetValue(kFrameUnitTenthsMM.Shown(piezometer->PiezometerOffset()));
}

void TKFRM_WellPiezo::FillHelpValues()
{
    CBDrawRT->setChecked(true);
    EDAbst->SetValue(0);
}
