/*
 * Edits the grouping of a TKClass_ReportFooter with a check box and a column number, each written
 * to the object under code 203. The column controls follow the check box, both in its handler and
 * when FillEdits loads an object. The user counts columns from 1 and the object from 0, so both
 * directions convert.
 */
#include "reports/frames/FRM_ReportFooter.h"

#include "core/messages/MessageText.h"
#include "reports/frames/ReportFrameControls.h"
#include "reports/grid/TK_ReportFooter.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>

TKFRM_ReportFooter::TKFRM_ReportFooter(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    constexpr quint16 kChangePicture = 203;
    SetDesignSize(320, 60);
    CBGroup = MakeFrameCheckBox(FramePanel(), "CBGroup", MessageText(4660), 8, 8, 300);
    LBCol = MakeFrameLabel(FramePanel(), "LBCol", CaptionColon(4661), 8, 35);
    EDGroupCol = new TKolvexSpinEdit(FramePanel());
    EDGroupCol->setObjectName(QStringLiteral("EDGroupCol"));
    EDGroupCol->setGeometry(250, 32, 60, 21);
    EDGroupCol->SetMinValue(1);
    EDGroupCol->SetMaxValue(255);
    EDGroupCol->setMaxLength(3);
    SetPropertyTag(CBGroup, TKClass_ReportFooter::PropGroupRecords);
    SetPropertyTag(EDGroupCol, TKClass_ReportFooter::PropGroupColumn);
    connect(CBGroup, &QAbstractButton::toggled, this, [this](bool on) {
        LBCol->setEnabled(on);
        EDGroupCol->setEnabled(on);
        Edit<TKClass_ReportFooter>(kChangePicture, [&](TKClass_ReportFooter& footer) { footer.SetGroupRecords(on); });
    });
    connect(EDGroupCol, &QLineEdit::textChanged, this, [this] {
        Edit<TKClass_ReportFooter>(kChangePicture, [&](TKClass_ReportFooter& footer) {
            // Column 3 in the box is stored as 2; the range 1 to 255 becomes 0 to 254, which fits
            // qint16.
            footer.SetGroupColumn(qint16(EDGroupCol->CheckedIntValue() - 1));
        });
    });
}

void TKFRM_ReportFooter::FillEdits()
{
    if (const auto* footer = PropertyObjectAs<TKClass_ReportFooter>()) {
        CBGroup->setChecked(footer->GroupRecords());
        EDGroupCol->SetIntValue(footer->GroupColumn() + 1);
        // Enabled here as well as in the toggled handler, which does not run when the box already
        // has the loaded state.
        LBCol->setEnabled(footer->GroupRecords());
        EDGroupCol->setEnabled(footer->GroupRecords());
    }
}

// Shows the first column as the example.
void TKFRM_ReportFooter::FillHelpValues() { EDGroupCol->SetIntValue(1); }
