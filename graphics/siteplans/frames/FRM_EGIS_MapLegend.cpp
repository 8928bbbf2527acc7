/*
 * Builds the controls for a map legend's visibility and offset and ties them to the legend object
 * in both directions. The constructor creates the controls and then hooks their signals, so a
 * changed offset text is converted from millimetres to tenths and written through Edit with code
 * 201. FillEdits goes the other way and turns the stored tenths into the millimetres shown.
 */
#include "graphics/siteplans/frames/FRM_EGIS_MapLegend.h"

#include "core/messages/MessageText.h"
#include "graphics/document/frames/KolvexFrameUnits.h"
#include "graphics/siteplans/TK_EGIS_MapLayout.h"
#include "graphics/siteplans/frames/FRM_SitePlanFrame.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QLineEdit>

TKFRM_EGIS_MapLegend::TKFRM_EGIS_MapLegend(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using L = TKClass_EGIS_MapLegend;
    QWidget* panel = FramePanel();
    CBDrawLegend = MakeFrameCheckBox(panel, "CBDrawLegend", MessageText(1179), 8, 8, 300);
    BindBoolean(CBDrawLegend, L::PropDrawLegend, 201);
    MakeFrameLabel(panel, "LBPosition", MessageText(2471) + QStringLiteral(" (mm):"), 8, 36);
    MakeFrameLabel(panel, "LBX", QStringLiteral("X"), 8, 63);
    EDX = MakeFrameFloatSpinEdit(panel, "EDX", 24, 60, 110, 1);
    MakeFrameLabel(panel, "LBY", QStringLiteral("Y"), 150, 63);
    EDY = MakeFrameFloatSpinEdit(panel, "EDY", 166, 60, 110, 1);
    // The limits are set before the signals below are connected, so a text change they cause
    // reaches no handler.
    for (TKolvexSpinEdit* edit : {EDX, EDY}) {
        edit->SetMinValue(MapOffsetMinMM);
        edit->SetMaxValue(MapOffsetMaxMM);
    }
    SetPropertyTag(EDX, L::PropOffsetX);
    SetPropertyTag(EDY, L::PropOffsetY);
    connect(EDX, &QLineEdit::textChanged, this,
            [this] { Edit<L>(201, [&](L& l) { l.SetOffsetX(MapOffsetTenthsOfMM(EDX->CheckedValue())); }); });
    connect(EDY, &QLineEdit::textChanged, this,
            [this] { Edit<L>(201, [&](L& l) { l.SetOffsetY(MapOffsetTenthsOfMM(EDY->CheckedValue())); }); });
    SetDesignSize(320, 88);
}

void TKFRM_EGIS_MapLegend::FillEdits()
{
    const auto* legend = PropertyObjectAs<TKClass_EGIS_MapLegend>();
    if (!legend)
        return;
    CBDrawLegend->setChecked(legend->DrawLegend());
    // A stored offset of -500 tenths appears as -50.
    EDX->SetValue(kFrameUnitTenthsMM.Shown(legend->OffsetX()));
    EDY->SetValue(kFrameUnitTenthsMM.Shown(legend->OffsetY()));
}

void TKFRM_EGIS_MapLegend::FillHelpValues()
{
    CBDrawLegend->setChecked(true);
    // Millimetres as the field shows them; the same position is stored as -500.
    EDX->SetValue(-50);
    EDY->SetValue(0);
}
