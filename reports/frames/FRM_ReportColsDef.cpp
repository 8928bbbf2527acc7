/*
 * Shows whether a report table has a fixed width, and which, and writes each change to the
 * TKClass_ReportColsDef being edited under change code 202. The check box handler also enables or
 * disables the width box. FillEdits runs the opposite way, from the object to the controls.
 */
#include "reports/frames/FRM_ReportColsDef.h"

#include "core/messages/MessageText.h"
#include "reports/TK_ReportColsDef.h"
#include "reports/frames/ReportFrameControls.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>

TKFRM_ReportColsDef::TKFRM_ReportColsDef(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    constexpr quint16 kRecalculate = 202;
    SetDesignSize(320, 60);
    cbx_UseReportWidthFixed = MakeFrameCheckBox(FramePanel(), "cbx_UseReportWidthFixed", MessageText(5316), 8, 8, 300);
    tbx_ReportWidthFixed = MakeMillimetreSpin(FramePanel(), "tbx_ReportWidthFixed", 28, 32, 80, 1, 500);
    LBmm = MakeFrameLabel(FramePanel(), "LBmm", QStringLiteral("mm"), 114, 35);
    connect(cbx_UseReportWidthFixed, &QAbstractButton::toggled, this, [this](bool on) {
        tbx_ReportWidthFixed->setEnabled(on);
        Edit<TKClass_ReportColsDef>(kRecalculate, [&](TKClass_ReportColsDef& def) { def.SetUseReportWidthFixed(on); });
    });
    // The object holds tenths of a millimetre, so 120.5 in the box is stored as 1205.
    connect(tbx_ReportWidthFixed, &QLineEdit::textChanged, this, [this] {
        Edit<TKClass_ReportColsDef>(kRecalculate, [&](TKClass_ReportColsDef& def) {
            def.SetReportWidthFixed(StoredTenths(tbx_ReportWidthFixed));
        });
    });
}

void TKFRM_ReportColsDef::FillEdits()
{
    if (const auto* def = PropertyObjectAs<TKClass_ReportColsDef>()) {
        cbx_UseReportWidthFixed->setChecked(def->UseReportWidthFixed());
        ShowTenths(tbx_ReportWidthFixed, def->ReportWidthFixed());
        // Set directly because toggled fires only on a change: a box that is already unticked
        // would leave the width box enabled.
        tbx_ReportWidthFixed->setEnabled(def->UseReportWidthFixed());
    }
}
