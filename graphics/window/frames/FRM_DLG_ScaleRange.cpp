/*
 * Edits a depth range whose two fields and "automatic" box keep each other in step. Typing clears
 * the box, and checking it makes ShowAutomatic overwrite both fields. FFilling mutes these two
 * handlers while code sets the controls; it starts out true, so they stay silent until SetValues
 * has run. accept reads the fields back, with the range given to SetValues as fallback.
 */
#include "graphics/window/frames/FRM_DLG_ScaleRange.h"

#include "core/messages/KolvexDialogTypes.h"
#include "core/messages/MessageText.h"
#include "core/util/NumberParsing.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QFrame>

#include <algorithm>

namespace FRM_DLG_ScaleRange_impl {
namespace {

constexpr quint16 kMsgFrom = 1149;
constexpr quint16 kMsgTo = 1150;
constexpr quint16 kMsgAutomatic = 1146;
constexpr quint16 kMsgToLarger = 1037;
constexpr quint16 kMsgInputControl = 1635;

TKolvexSpinEdit* MakeDepthEdit(QWidget* parent, const char* name, int top)
{
    TKolvexSpinEdit* edit = MakeFrameFloatSpinEdit(parent, name, 70, top, 100, 2);
    edit->SetIncrement(1);
    edit->setMaxLength(10);
    edit->SetMinValue(-10000);
    edit->SetMaxValue(100000);
    return edit;
}

double Typed(const TKolvexSpinEdit* edit, double fallback)
{
    double value = 0;
    // Unreadable text gives the fallback as it is, while a number is clamped to the field's
    // limits, so 150000 becomes 100000.
    if (!TryTextToFloat(edit->text().trimmed(), value))
        return fallback;
    return std::clamp(value, edit->MinValue(), edit->MaxValue());
}

} // namespace
} // namespace FRM_DLG_ScaleRange_impl

TFRM_DLG_ScaleRange::TFRM_DLG_ScaleRange(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    using namespace FRM_DLG_ScaleRange_impl;
    setObjectName(QStringLiteral("TFRM_DLG_ScaleRange"));
    setModal(true);
    auto* border = new QFrame(this);
    border->setFrameShape(QFrame::Box);
    border->setLineWidth(2);
    border->setGeometry(0, 0, 250, 120);
    MakeFrameLabel(this, "LBVon", MessageText(kMsgFrom) + u':', 10, 13);
    REVon = MakeDepthEdit(this, "REVon", 10);
    MakeFrameLabel(this, "LBBis", MessageText(kMsgTo) + u':', 10, 39);
    REBis = MakeDepthEdit(this, "REBis", 36);
    CBAutoRange = MakeFrameCheckBox(this, "CBAutoRange", MessageText(kMsgAutomatic), 70, 62, 170);
    BTOK = new TKolvexButton(this);
    BTOK->setObjectName(QStringLiteral("BTOK"));
    BTOK->setText(MsgDlgButtonCaption(mbOK));
    BTOK->setGeometry(74, 90, 80, 24);
    BTOK->setDefault(true);
    BTOK->setAutoDefault(true);
    BTCancel = new TKolvexButton(this);
    BTCancel->setObjectName(QStringLiteral("BTCancel"));
    BTCancel->setText(MsgDlgButtonCaption(mbCancel));
    BTCancel->setGeometry(160, 90, 80, 24);
    BTCancel->setAutoDefault(false);
    for (TKolvexSpinEdit* edit : {REVon, REBis}) {
        connect(edit, &QLineEdit::textEdited, this, [this] {
            // Clearing the box fires toggled with false, which the handler below ignores, so the
            // text being typed is not overwritten.
            if (!FFilling)
                CBAutoRange->setChecked(false);
        });
    }
    connect(CBAutoRange, &QAbstractButton::toggled, this, [this](bool on) {
        // toggled also fires when code changes the box, as SetValues does, hence the test of
        // FFilling.
        if (!FFilling && on)
            ShowAutomatic();
    });
    connect(BTOK, &QAbstractButton::clicked, this, &TFRM_DLG_ScaleRange::accept);
    connect(BTCancel, &QAbstractButton::clicked, this, &TFRM_DLG_ScaleRange::reject);
    resize(250, 120);
}

void TFRM_DLG_ScaleRange::ShowAutomatic()
{
    // The earlier state is restored rather than set to false, because SetValues calls this in the
    // middle of its own filling and must stay muted until it ends.
    const bool filling = FFilling;
    FFilling = true;
    REVon->SetValue(0);
    REBis->SetValue(FAutoTo);
    FFilling = filling;
}

void TFRM_DLG_ScaleRange::SetValues(bool AutoRange, double From, double To, int FocusField, double AutoTo)
{
    FFilling = true;
    FAuto = AutoRange;
    FFrom = From;
    FTo = To;
    FAutoTo = AutoTo;
    REVon->SetValue(From);
    REBis->SetValue(To);
    CBAutoRange->setChecked(AutoRange);
    // The toggled handler is muted here, so the automatic range has to be shown by a direct call.
    // It replaces the displayed From and To, while FFrom and FTo keep the values passed in.
    if (AutoRange)
        ShowAutomatic();
    FFilling = false;
    TKolvexSpinEdit* focus = FocusField == 0 ? REVon : REBis;
    focus->setFocus(Qt::OtherFocusReason);
    focus->selectAll();
}

void TFRM_DLG_ScaleRange::accept()
{
    using namespace FRM_DLG_ScaleRange_impl;
    const bool automatic = CBAutoRange->isChecked();
    const double from = Typed(REVon, FFrom);
    const double to = Typed(REBis, FTo);
    // Equal ends such as 5 and 5 are refused. In automatic mode the order is not checked, so an
    // automatic end of 0 is accepted along with the start of 0.
    if (!automatic && !(to > from)) {
        MsgBoxResOK(kMsgToLarger, kMsgInputControl, mtWarning);
        return;
    }
    FAuto = automatic;
    // In automatic mode these are normally the displayed 0 and automatic end, so the caller's
    // earlier manual range is replaced.
    FFrom = from;
    FTo = to;
    QDialog::accept();
}

bool ExecuteScaleRangeDialog(QWidget* Owner, bool& AutoRange, double& From, double& To, int FocusField,
                             const QPoint& ScreenPoint, double AutoTo)
{
    TFRM_DLG_ScaleRange dialog(Owner ? Owner->window() : nullptr);
    dialog.move(ScreenPoint);
    dialog.SetValues(AutoRange, From, To, FocusField, AutoTo);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The values are copied back without a comparison, so true means confirmed even when nothing
    // changed.
    AutoRange = dialog.AutoRange();
    From = dialog.From();
    To = dialog.To();
    return true;
}
