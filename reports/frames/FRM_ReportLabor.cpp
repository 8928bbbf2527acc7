/*
 * Edits a switch and a count, each passed to Edit as soon as its control changes and loaded back
 * by FillEdits. The two are independent here: turning the switch off neither disables nor resets
 * the count.
 */
#include "reports/frames/FRM_ReportLabor.h"

#include "core/messages/MessageText.h"
#include "reports/frames/ReportFrameControls.h"
#include "reports/kinds/TK_ReportLabor.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>

TKFRM_ReportLabor::TKFRM_ReportLabor(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    constexpr quint16 kChangePicture = 203;
    CBMulti = MakeFrameCheckBox(FramePanel(), "CBMulti", MessageText(4068), 8, 8, 304);
    LBCount = MakeFrameLabel(FramePanel(), "LBCount", CaptionColon(4069), 8, 35);
    EDCount = new TKolvexSpinEdit(FramePanel());
    EDCount->setObjectName(QStringLiteral("EDCount"));
    EDCount->setGeometry(200, 32, 72, 21);
    // The range 1 to 1000 fits the quint16 the count is cast to before it is stored.
    EDCount->SetMinValue(1);
    EDCount->SetMaxValue(1000);
    SetPropertyTag(CBMulti, TKClass_ReportLabor::PropShowMultiAnalyses);
    SetPropertyTag(EDCount, TKClass_ReportLabor::PropMultiAnalysesCount);
    SetDesignSize(320, 60);
    connect(CBMulti, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TKClass_ReportLabor>(kChangePicture, [&](TKClass_ReportLabor& labor) { labor.SetShowMultiAnalyses(on); });
    });
    connect(EDCount, &QLineEdit::textChanged, this, [this] {
        Edit<TKClass_ReportLabor>(kChangePicture, [&](TKClass_ReportLabor& labor) {
            labor.SetMultiAnalysesCount(quint16(EDCount->CheckedIntValue()));
        });
    });
}

void TKFRM_ReportLabor::FillEdits()
{
    // Without a matching object the controls keep what they last showed.
    if (const auto* labor = PropertyObjectAs<TKClass_ReportLabor>()) {
        CBMulti->setChecked(labor->ShowMultiAnalyses());
        EDCount->SetIntValue(labor->MultiAnalysesCount());
    }
}

// Shows the lowest count the range allows; the check box is left as it is.
void TKFRM_ReportLabor::FillHelpValues() { EDCount->SetIntValue(1); }
