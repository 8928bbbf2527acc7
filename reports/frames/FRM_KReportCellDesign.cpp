/*
 * Edits one conditional cell design: each change of a control is written to the design object at
 * once, under a change code. FillEdits goes the other way and loads the object into the controls.
 * The condition text takes its own path: entering the memo opens the macro dialog, and only its
 * confirmed result reaches the memo and the object. UpdateEnabling keeps the condition memo and
 * the format choice in step with the kind of condition.
 */
#include "reports/frames/FRM_KReportCellDesign.h"

#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "graphics/document/TK_ReportColParams.h"
#include "reports/frames/ReportFrameControls.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"

#include <QtCore/QTimer>
#include <QtGui/QFocusEvent>
#include <QtWidgets/QButtonGroup>

using namespace Qt::StringLiterals;

namespace FRM_KReportCellDesign_impl {
namespace {

constexpr quint16 kChangePicture = 203;
constexpr quint16 kNameChanged = 293;
constexpr quint16 kMsgCondition = 1948;
// Cell text formats by button position in FFormat: RBNum, RBAlpha, RBDate. formatButton is the
// inverse and has to be changed with it: format 0 gives button 1, and kFormats[1] is 0 again. A
// format outside the table shows as button 0.
constexpr quint8 kFormats[] = {2, 0, 4};

int formatButton(quint8 Format) { return Format == 0 ? 1 : Format == 4 ? 2 : 0; }

} // namespace
} // namespace FRM_KReportCellDesign_impl

TKFRM_KReportCellDesign::TKFRM_KReportCellDesign(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_KReportCellDesign_impl;
    SetDesignSize(320, 230);
    LBName = MakeFrameLabel(FramePanel(), "LBName", CaptionColon(2051), 8, 11);
    EDName = MakeFrameEdit(FramePanel(), "EDName", 90, 8, 222);
    RBConditionRecord = MakeFrameRadioButton(FramePanel(), "RBConditionRecord", MessageText(3440), 8, 36, 304);
    RBCondResult = MakeFrameRadioButton(FramePanel(), "RBCondResult", MessageText(3441), 8, 56, 304);
    RBCondConf = MakeFrameRadioButton(FramePanel(), "RBCondConf", MessageText(4338), 8, 76, 304);
    LBCondition = MakeFrameLabel(FramePanel(), "LBCondition", CaptionColon(kMsgCondition), 8, 102);
    TextMemo = new TKolvexMemo(FramePanel());
    TextMemo->setObjectName(u"TextMemo"_s);
    TextMemo->setGeometry(8, 120, 304, 50);
    GBCellFormat = MakeFrameGroupBox(FramePanel(), "GBCellFormat", MessageText(3443), QRect(8, 176, 304, 46));
    RBNum = MakeFrameRadioButton(GBCellFormat, "RBNum", MessageText(3444), 10, 20, 95);
    RBAlpha = MakeFrameRadioButton(GBCellFormat, "RBAlpha", MessageText(3445), 105, 20, 100);
    RBDate = MakeFrameRadioButton(GBCellFormat, "RBDate", MessageText(3446), 210, 20, 90);
    FCondition = MakeFrameChoiceGroup(this, {RBConditionRecord, RBCondResult, RBCondConf});
    FFormat = MakeFrameChoiceGroup(this, {RBNum, RBAlpha, RBDate});
    SetPropertyTag(EDName, TKClass_KReportCellDesign::PropCellDesignName);
    SetPropertyTag(TextMemo, TKClass_KReportCellDesign::PropCondition);
    TextMemo->installEventFilter(this);

    connect(EDName, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (Edit<TKClass_KReportCellDesign>(kNameChanged, [&](TKClass_KReportCellDesign& design) {
                // Trailing blanks are cut from the stored name only, and the edit keeps them. A
                // blank typed between two words is thus not taken away while the user is still
                // typing.
                design.SetCellDesignName(TrimRightText(text));
            }))
            RefreshClassName();
    });
    connect(FCondition, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        // A change of choice reports two toggles, one button going off and one going on. Only the
        // second is handled, so the design is written once.
        if (!on)
            return;
        UpdateEnabling();
        Edit<TKClass_KReportCellDesign>(kChangePicture, [&](TKClass_KReportCellDesign& design) {
            design.SetCellConditionType(Tcdtype(id));
        });
    });
    connect(FFormat, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            Edit<TKClass_KReportCellDesign>(kChangePicture, [&](TKClass_KReportCellDesign& design) {
                design.SetCellTextFormat(kFormats[id]);
            });
    });
}

// The format choice is open only for RBCondResult, the memo for all but RBCondConf. With
// RBConditionRecord the memo is therefore enabled and the formats are disabled.
void TKFRM_KReportCellDesign::UpdateEnabling()
{
    const bool result = RBCondResult->isChecked();
    GBCellFormat->setEnabled(result);
    for (TKolvexRadioButton* button : {RBNum, RBAlpha, RBDate})
        button->setEnabled(result);
    TextMemo->setEnabled(!RBCondConf->isChecked());
}

bool TKFRM_KReportCellDesign::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TextMemo && event->type() == QEvent::FocusIn && !FInSetup && !FDialogOpen) {
        const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
        // A focus that returns with the window or after a popup is no wish to edit, and would open
        // the dialog again on each switch between windows. The zero timer lets the focus event
        // finish before the modal dialog starts; with this frame as its context, the call is
        // dropped if the frame is destroyed first.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            QTimer::singleShot(0, this, [this] { EditCondition(); });
    }
    return TKElementPropertyFrame::eventFilter(watched, event);
}

void TKFRM_KReportCellDesign::EditCondition()
{
    using namespace FRM_KReportCellDesign_impl;
    auto* design = PropertyObjectAs<TKClass_KReportCellDesign>();
    // Checked again because the call can come from the timer, when the state may differ from the
    // one the event filter saw.
    if (FInSetup || FDialogOpen || !design)
        return;
    FDialogOpen = true;
    QString macro = design->Condition();
    if (EditMakroDialog(FPropKolvex, TKClass_KReportCellDesign::PropCondition,
                        MessageText(kMsgCondition) + u": "_s + design->UserClassName(), GetCenterPos(), macro,
                        tedmt_selection)) {
        // Memo and object get the same trimmed text. A cancelled dialog changes neither.
        const QString condition = macro.trimmed();
        {
            const TKFrameSetup setup(this);
            TextMemo->setPlainText(condition);
        }
        design->SetCondition(condition);
        PropertyChange(kChangePicture);
    }
    FDialogOpen = false;
    // The focus has to leave the memo, since a click into a memo that already has it would send no
    // new focus event and not open the dialog.
    SetFocusToTreeView();
}

void TKFRM_KReportCellDesign::FillEdits()
{
    const auto* design = PropertyObjectAs<TKClass_KReportCellDesign>();
    if (!design)
        return;
    EDName->setText(design->CellDesignName());
    SetFrameChoice(FCondition, design->CellConditionType());
    TextMemo->setPlainText(design->Condition());
    SetFrameChoice(FFormat, FRM_KReportCellDesign_impl::formatButton(design->CellTextFormat()));
    // Called here as well because a button that is already checked sends no toggle.
    UpdateEnabling();
}

void TKFRM_KReportCellDesign::FillHelpValues()
{
    EDName->setText(MessageText(2520) + u">100m"_s);
    RBConditionRecord->setChecked(true);
    TextMemo->setPlainText(u"$ZCOORDE$>100"_s);
    UpdateEnabling();
}
