/*
 * Shares the caption, decimals and user-range rows among quick-view settings that store these
 * values under different idents. All access goes through the generic property getters and setters
 * with the idents given to the constructor, so this code needs no knowledge of the concrete
 * setting class. A derived frame supplies the idents, the top position and the help caption, and
 * can place its own rows from RowsBottom on.
 */
#include "graphics/charts/frames/QVCUserRangeFrame.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexValueDialogs.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <cmath>

namespace QVCUserRangeFrame_impl {
namespace {

constexpr quint16 kMsgDecimals = 1226;
constexpr quint16 kMsgUserRange = 3608;
constexpr quint16 kCodeCalcDraw = 202;
constexpr quint16 kCodeRecalculate = 203;

} // namespace
} // namespace QVCUserRangeFrame_impl

TKQVCUserRangeFrame::TKQVCUserRangeFrame(QWidget* owner, const TIdents& Idents, bool Colon, int Top)
    : TKElementPropertyFrame(owner), FIdents(Idents), FColon(Colon)
{
    using namespace QVCUserRangeFrame_impl;
    QWidget* panel = FramePanel();
    LBCaption = MakeFrameLabel(panel, "LBCaption", QString(), 8, Top + 3);
    LBKomma = MakeFrameLabel(panel, "LBKomma", GetResMessageColon(kMsgDecimals), 8, Top + 29);
    EdKomma = MakeChartFrameSpin(panel, "EdKomma", 160, Top + 26, 60, 0, 5);
    CBUser = MakeFrameCheckBox(panel, "CBUser", MessageText(kMsgUserRange), 8, Top + 52, 250);
    BTUser = new TKolvexButton(panel);
    BTUser->setObjectName(QStringLiteral("BTUser"));
    BTUser->setText(QStringLiteral("..."));
    BTUser->setGeometry(270, Top + 50, 40, 23);
    SetPropertyTag(EdKomma, FIdents.Decimals);
    SetPropertyTag(CBUser, FIdents.UserRange);
    SetPropertyTag(BTUser, FIdents.UserVon);

    // A box without a usable number gives no value, and the stored decimals stay as they are.
    connect(EdKomma, &QLineEdit::textChanged, this, [this] {
        if (const auto value = TypedValue(EdKomma))
            Edit<TK_Kolvex>(kCodeCalcDraw,
                            [&](TK_Kolvex& setting) { setting.SetPVByte(FIdents.Decimals, quint8(std::lround(*value))); });
    });
    connect(CBUser, &QAbstractButton::toggled, this, [this](bool on) {
        // The flag is written with code 0, and 203 follows once the range is settled: from
        // EditUserRange when switched on, from the branch below when switched off. If Edit reports
        // false, neither the button nor the dialog reacts.
        if (!Edit<TK_Kolvex>(0, [&](TK_Kolvex& setting) { setting.SetPVBoolean(FIdents.UserRange, on); }))
            return;
        BTUser->setEnabled(on);
        if (on)
            EditUserRange();
        else
            PropertyChange(kCodeRecalculate);
    });
    connect(BTUser, &QAbstractButton::clicked, this, &TKQVCUserRangeFrame::EditUserRange);
}

int TKQVCUserRangeFrame::RowsBottom() const
{
    // The button reaches lowest: with Top 30 it starts at 80, is 23 high and gives 103.
    return BTUser->y() + BTUser->height();
}

void TKQVCUserRangeFrame::FillEdits()
{
    const TK_Kolvex* setting = GetPropertyClassObject();
    if (!setting)
        return;
    const QString caption = setting->UserClassName();
    LBCaption->SetCaption(FColon ? caption + u':' : caption);
    EdKomma->SetValue(setting->GetPVByte(FIdents.Decimals));
    CBUser->setChecked(setting->GetPVBoolean(FIdents.UserRange));
    // Set explicitly, because setChecked emits no signal when the state is unchanged, and the
    // toggled handler may leave before it reaches the button.
    BTUser->setEnabled(CBUser->isChecked());
}

void TKQVCUserRangeFrame::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TKElementPropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The setup object spans the assignments below, whose change signals reach the edit handlers.
    const TKFrameSetup setup(this);
    const QString caption = HelpCaption(HelpCtrlClassMode);
    LBCaption->SetCaption(FColon ? caption + u':' : caption);
    EdKomma->SetValue(2);
    CBUser->setChecked(false);
    BTUser->setEnabled(false);
}

void TKQVCUserRangeFrame::EditUserRange()
{
    using namespace QVCUserRangeFrame_impl;
    TK_Kolvex* setting = GetPropertyClassObject();
    // During setup a changed check box must not open a dialog, and without a setting there is
    // nothing to edit.
    if (FInSetup || !setting)
        return;
    // The dialog works on local copies, so cancelling leaves both stored limits untouched.
    double from = setting->GetPVReal(FIdents.UserVon);
    double to = setting->GetPVReal(FIdents.UserBis);
    if (InputRangeDialog(from, to, 0, BTUser->mapToGlobal(QPoint(0, BTUser->height() + 2)))) {
        setting->SetPVReal(FIdents.UserVon, from);
        setting->SetPVReal(FIdents.UserBis, to);
    }
    // Posted after a cancel too: when the check box led here, its flag has already changed and has
    // not been followed by a recalculation yet.
    PropertyChange(kCodeRecalculate);
}
