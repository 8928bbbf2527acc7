/*
 * Builds the controls for a map's scale bar and keeps them in step with the bar object. Position
 * and height are edited in millimetres and stored in tenths, while the width is a whole percentage
 * that passes through without conversion. Changed texts are written through Edit with code 201,
 * and FillEdits reads the same properties back into the fields.
 */
#include "graphics/siteplans/frames/FRM_EGIS_MapScaleBar.h"

#include "core/messages/MessageText.h"
#include "graphics/document/frames/KolvexFrameUnits.h"
#include "graphics/siteplans/TK_EGIS_MapLayout.h"
#include "graphics/siteplans/frames/FRM_SitePlanFrame.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QLineEdit>

TKFRM_EGIS_MapScaleBar::TKFRM_EGIS_MapScaleBar(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using S = TKClass_EGIS_MapScaleBar;
    QWidget* panel = FramePanel();
    CBDrawScaleBar = MakeFrameCheckBox(panel, "CBDrawScaleBar", MessageText(8145), 8, 8, 300);
    BindBoolean(CBDrawScaleBar, S::PropDrawScaleBar, 201);
    MakeFrameLabel(panel, "LBPosition", MessageText(2471) + QStringLiteral(" (mm):"), 8, 36);
    MakeFrameLabel(panel, "LBX", QStringLiteral("X"), 8, 63);
    EDX = MakeFrameFloatSpinEdit(panel, "EDX", 24, 60, 110, 1);
    MakeFrameLabel(panel, "LBY", QStringLiteral("Y"), 150, 63);
    EDY = MakeFrameFloatSpinEdit(panel, "EDY", 166, 60, 110, 1);
    for (TKolvexSpinEdit* edit : {EDX, EDY}) {
        edit->SetMinValue(MapOffsetMinMM);
        edit->SetMaxValue(MapOffsetMaxMM);
    }
    MakeFrameLabel(panel, "LBHeight", MessageText(1243) + QStringLiteral(" (mm):"), 8, 91);
    EDHeight = MakeFrameFloatSpinEdit(panel, "EDHeight", 166, 88, 110, 1);
    // The height has its own range, because unlike the offsets it can't be negative; the upper
    // limit of 100 mm corresponds to 1000 stored tenths.
    EDHeight->SetMinValue(0);
    EDHeight->SetMaxValue(100);
    MakeFrameLabel(panel, "LBWidth", MessageText(8188), 8, 119);
    // The width is a whole number, so it gets a plain spin edit instead of the float one; the
    // object name and geometry that the helper takes as arguments are therefore set by hand.
    EDWidth = new TKolvexSpinEdit(panel);
    EDWidth->setObjectName(QStringLiteral("EDWidth"));
    EDWidth->setGeometry(166, 116, 110, 21);
    EDWidth->SetMinValue(10);
    EDWidth->SetMaxValue(100);
    SetPropertyTag(EDX, S::PropXPos);
    SetPropertyTag(EDY, S::PropYPos);
    SetPropertyTag(EDHeight, S::PropHeight);
    SetPropertyTag(EDWidth, S::PropWidthPercent);
    connect(EDX, &QLineEdit::textChanged, this,
            [this] { Edit<S>(201, [&](S& s) { s.SetXPos(MapOffsetTenthsOfMM(EDX->CheckedValue())); }); });
    connect(EDY, &QLineEdit::textChanged, this,
            [this] { Edit<S>(201, [&](S& s) { s.SetYPos(MapOffsetTenthsOfMM(EDY->CheckedValue())); }); });
    // The height shares the conversion of the offsets: 5 mm is stored as 50.
    connect(EDHeight, &QLineEdit::textChanged, this,
            [this] { Edit<S>(201, [&](S& s) { s.SetHeight(MapOffsetTenthsOfMM(EDHeight->CheckedValue())); }); });
    // Percentages from 10 to 100 fit easily into qint16, so the cast loses nothing within the
    // field's range.
    connect(EDWidth, &QLineEdit::textChanged, this,
            [this] { Edit<S>(201, [&](S& s) { s.SetWidthPercent(qint16(EDWidth->CheckedIntValue())); }); });
    SetDesignSize(320, 144);
}

void TKFRM_EGIS_MapScaleBar::FillEdits()
{
    const auto* bar = PropertyObjectAs<TKClass_EGIS_MapScaleBar>();
    if (!bar)
        return;
    CBDrawScaleBar->setChecked(bar->DrawScaleBar());
    EDX->SetValue(kFrameUnitTenthsMM.Shown(bar->XPos()));
    EDY->SetValue(kFrameUnitTenthsMM.Shown(bar->YPos()));
    EDHeight->SetValue(kFrameUnitTenthsMM.Shown(bar->Height()));
    // Already a percentage, so it bypasses the unit conversion used for the fields above.
    EDWidth->SetIntValue(bar->WidthPercent());
}

void TKFRM_EGIS_MapScaleBar::FillHelpValues()
{
    CBDrawScaleBar->setChecked(true);
    EDX->SetValue(0);
    EDY->SetValue(0);
    EDHeight->SetValue(5);
    EDWidth->SetIntValue(20);
}
