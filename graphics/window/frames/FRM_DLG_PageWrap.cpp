/*
 * Lets the user switch a page break on or off and set its depth in a small fixed-size form.
 * ExecutePageWrapDialog passes the caller's pair in through SetValues, runs the form and copies
 * the pair back if it differs. accept works on local values and stores them after the check, so a
 * refused entry changes nothing.
 */
#include "graphics/window/frames/FRM_DLG_PageWrap.h"

#include "core/messages/KolvexDialogTypes.h"
#include "core/messages/MessageText.h"
#include "core/util/NumberParsing.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QFrame>

#include <algorithm>

namespace FRM_DLG_PageWrap_impl {
namespace {

constexpr quint16 kMsgUserDefined = 1280;
constexpr quint16 kMsgAt = 3053;
constexpr quint16 kMsgDepthPositive = 2603;
constexpr quint16 kMsgInputControl = 1635;

} // namespace
} // namespace FRM_DLG_PageWrap_impl

TFRMDLG_PageWrap::TFRMDLG_PageWrap(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    using namespace FRM_DLG_PageWrap_impl;
    setObjectName(QStringLiteral("TFRMDLG_PageWrap"));
    setModal(true);
    auto* border = new QFrame(this);
    border->setFrameShape(QFrame::Box);
    border->setLineWidth(2);
    border->setGeometry(0, 0, 250, 96);
    CBWrap = MakeFrameCheckBox(this, "CBWrap", MessageText(kMsgUserDefined), 10, 10, 230);
    MakeFrameLabel(this, "LBBei", MessageText(kMsgAt) + u':', 10, 39);
    REBei = MakeFrameFloatSpinEdit(this, "REBei", 70, 36, 100, 2);
    REBei->SetIncrement(1);
    REBei->setMaxLength(10);
    // The field admits zero and negative depths because they are valid while the break is off;
    // accept applies the stricter rule when it is on.
    REBei->SetMinValue(-10000);
    REBei->SetMaxValue(100000);
    BTOK = new TKolvexButton(this);
    BTOK->setObjectName(QStringLiteral("BTOK"));
    BTOK->setText(MsgDlgButtonCaption(mbOK));
    BTOK->setGeometry(74, 66, 80, 24);
    BTOK->setDefault(true);
    BTOK->setAutoDefault(true);
    BTCancel = new TKolvexButton(this);
    BTCancel->setObjectName(QStringLiteral("BTCancel"));
    BTCancel->setText(MsgDlgButtonCaption(mbCancel));
    BTCancel->setGeometry(160, 66, 80, 24);
    BTCancel->setAutoDefault(false);
    connect(BTOK, &QAbstractButton::clicked, this, &TFRMDLG_PageWrap::accept);
    connect(BTCancel, &QAbstractButton::clicked, this, &TFRMDLG_PageWrap::reject);
    resize(250, 96);
}

void TFRMDLG_PageWrap::SetValues(bool Wrap, double Depth)
{
    FWrap = Wrap;
    FDepth = Depth;
    CBWrap->setChecked(Wrap);
    REBei->SetValue(Depth);
    REBei->setFocus(Qt::OtherFocusReason);
    REBei->selectAll();
}

void TFRMDLG_PageWrap::accept()
{
    using namespace FRM_DLG_PageWrap_impl;
    const bool wrap = CBWrap->isChecked();
    double depth = 0;
    // Unreadable text counts as depth 0: refused with the break on, stored as 0 with it off.
    if (!TryTextToFloat(REBei->text().trimmed(), depth))
        depth = 0;
    // The raw text may lie outside the field's limits, so it is clamped here without a message:
    // 250000 becomes 100000.
    depth = std::clamp(depth, REBei->MinValue(), REBei->MaxValue());
    // A depth of -5 is refused with the break on and kept with it off. The negated form also
    // refuses a value that is not a number.
    if (wrap && !(depth > 0)) {
        MsgBoxResOK(kMsgDepthPositive, kMsgInputControl, mtWarning);
        return;
    }
    FWrap = wrap;
    FDepth = depth;
    QDialog::accept();
}

bool ExecutePageWrapDialog(QWidget* Owner, bool& Wrap, double& Depth, const QPoint& ScreenPoint)
{
    TFRMDLG_PageWrap dialog(Owner ? Owner->window() : nullptr);
    dialog.move(ScreenPoint);
    dialog.SetValues(Wrap, Depth);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // OK without a change is reported like a cancel, so a caller can take true as a reason to
    // update.
    if (dialog.Wrap() == Wrap && dialog.Depth() == Depth)
        return false;
    Wrap = dialog.Wrap();
    Depth = dialog.Depth();
    return true;
}
