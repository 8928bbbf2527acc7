/*
 * Shows the two offsets of a map frame in millimetres and stores them as 16-bit tenths. The
 * constructor sets the limits and connects the edits, whose changes pass through
 * MapOffsetTenthsOfMM into the bound object. FillEdits goes the other way with the same unit
 * object, so both directions use one scale.
 */
#include "graphics/siteplans/frames/FRM_SitePlanFrame.h"

#include "core/messages/MessageText.h"
#include "graphics/document/frames/KolvexFrameUnits.h"
#include "graphics/siteplans/TK_SitePlanFrame.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QLineEdit>

qint16 MapOffsetTenthsOfMM(double MM)
{
    // The narrowing cast relies on Stored having rounded and limited the value: 12.34 mm becomes
    // 123.
    return qint16(kFrameUnitTenthsMM.Stored(MM));
}

TKFRM_SitePlanFrame::TKFRM_SitePlanFrame(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using F = TKClass_SitePlanFrame;
    QWidget* panel = FramePanel();
    MakeFrameLabel(panel, "LBPosition", MessageText(2471) + QStringLiteral(" (mm):"), 8, 8);
    MakeFrameLabel(panel, "LBX", QStringLiteral("X"), 8, 35);
    EDX = MakeFrameFloatSpinEdit(panel, "EDX", 24, 32, 110, 1);
    MakeFrameLabel(panel, "LBY", QStringLiteral("Y"), 150, 35);
    EDY = MakeFrameFloatSpinEdit(panel, "EDY", 166, 32, 110, 1);
    for (TKolvexSpinEdit* edit : {EDX, EDY}) {
        // The limits are -32768 and 32767 tenths divided by ten, the full range of the stored
        // type.
        edit->SetMinValue(MapOffsetMinMM);
        edit->SetMaxValue(MapOffsetMaxMM);
    }
    SetPropertyTag(EDX, F::PropOffsetX);
    SetPropertyTag(EDY, F::PropOffsetY);
    connect(EDX, &QLineEdit::textChanged, this,
            [this] { Edit<F>(201, [&](F& f) { f.SetOffsetX(MapOffsetTenthsOfMM(EDX->CheckedValue())); }); });
    connect(EDY, &QLineEdit::textChanged, this,
            [this] { Edit<F>(201, [&](F& f) { f.SetOffsetY(MapOffsetTenthsOfMM(EDY->CheckedValue())); }); });
    SetDesignSize(320, 60);
}

void TKFRM_SitePlanFrame::FillEdits()
{
    const auto* frame = PropertyObjectAs<TKClass_SitePlanFrame>();
    if (!frame)
        return;
    EDX->SetValue(kFrameUnitTenthsMM.Shown(frame->OffsetX()));
    EDY->SetValue(kFrameUnitTenthsMM.Shown(frame->OffsetY()));
}

void TKFRM_SitePlanFrame::FillHelpValues()
{
    // The help view shows zeros without needing a bound object.
    EDX->SetValue(0);
    EDY->SetValue(0);
}
