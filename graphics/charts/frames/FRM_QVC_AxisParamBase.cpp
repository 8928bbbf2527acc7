/*
 * Adds a formula and an axis label to the shared user-range frame, placing the formula in the
 * caption's row above the inherited rows and the label below them. The label is bound directly to
 * its property, while the formula changes only through the dialog that EditFormula opens. A
 * confirmed formula passes through RuledFormula, is shown in the edit and is then stored from
 * there.
 */
#include "graphics/charts/frames/FRM_QVC_AxisParamBase.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/charts/timelines/TK_QVC_TimeLine.h"
#include "tables/TK_FieldDef.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"

namespace FRM_QVC_AxisParamBase_impl {
namespace {

constexpr quint16 kMsgAxisLabel = 3313;
constexpr quint16 kMsgAvailableFields = 1143;
constexpr quint16 kCodeCalcDraw = 202;
constexpr quint16 kCodeRecalculate = 203;

constexpr TKQVCUserRangeFrame::TIdents kIdents{TKClass_QVC_AxisParamBase::PropUserRange,
                                               TKClass_QVC_AxisParamBase::PropUserVon,
                                               TKClass_QVC_AxisParamBase::PropUserBis,
                                               TKClass_QVC_AxisParamBase::PropDecimals};

// A field whose parameter cannot be negative draws its values from 0.75 of the lowest one.
QString RuledFormula(const QString& Formula, const TKClass_FieldDef* Field)
{
    // The formula comes back unchanged without a field, when the parameter may be negative, when
    // it reads a data sequence, or when no "$" closes it. Otherwise the rule goes in front of that
    // last "$": "$ABC$" becomes "$ABC@B(0.75)$".
    if (!Field || Field->MesParamNegativeAllowed() || Formula.contains(QStringLiteral("$>DS:")) ||
        !Formula.endsWith(u'$'))
        return Formula;
    return Formula.left(Formula.size() - 1) + QStringLiteral("@B(0.75)$");
}

} // namespace
} // namespace FRM_QVC_AxisParamBase_impl

TKFRM_QVC_AxisParamBase::TKFRM_QVC_AxisParamBase(QWidget* owner)
    : TKQVCUserRangeFrame(owner, FRM_QVC_AxisParamBase_impl::kIdents, false, 4)
{
    using namespace FRM_QVC_AxisParamBase_impl;
    QWidget* panel = FramePanel();
    // The formula stands in the caption's row.
    LBCaption->move(8, 11);
    Edt_Formula = MakeChartDialogEdit(panel, "Edt_Formula", 130, 8, 180);
    // The label row hangs on RowsBottom(), so it follows the height of the inherited rows; the
    // caption sits 3 lower than its edit to line up with the text.
    LBAxisLabel = MakeFrameLabel(panel, "LBAxisLabel", GetResMessageColon(kMsgAxisLabel), 8, RowsBottom() + 9);
    tbx_AxisLabel = MakeFrameEdit(panel, "tbx_AxisLabel", 130, RowsBottom() + 6, 180);
    SetPropertyTag(Edt_Formula, TKClass_QVC_AxisParamBase::PropFormula);
    BindString(tbx_AxisLabel, TKClass_QVC_AxisParamBase::PropAxisLabel, kCodeCalcDraw);
    SetDesignSize(320, tbx_AxisLabel->y() + tbx_AxisLabel->height() + 6);
    // Entering the edit opens the dialog just as the button does, so the formula is not typed in
    // place.
    Edt_Formula->OnEnter = [this](QObject*) { EditFormula(); };
    Edt_Formula->OnBtnClick = [this](QObject*) { EditFormula(); };
}

QString TKFRM_QVC_AxisParamBase::HelpCaption(quint8 HelpCtrlClassMode) const
{
    switch (HelpCtrlClassMode) {
    case 1: return MessageText(3914);
    case 2: return MessageText(3915);
    case 3: return MessageText(3040);
    case 4: return MessageText(3041);
    default: return MessageText(1279);
    }
}

void TKFRM_QVC_AxisParamBase::FillEdits()
{
    TKQVCUserRangeFrame::FillEdits();
    if (const auto* setting = PropertyObjectAs<TKClass_QVC_AxisParamBase>()) {
        Edt_Formula->SetText(setting->Formula());
        tbx_AxisLabel->SetText(setting->AxisLabel());
    }
}

// The base call fills the inherited controls first; the sample formula and the blank label are
// then set under a setup guard, as they are not input for a setting.
void TKFRM_QVC_AxisParamBase::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TKQVCUserRangeFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    const TKFrameSetup setup(this);
    Edt_Formula->SetText(QStringLiteral("$WST:WSTABS$"));
    tbx_AxisLabel->SetText(QString());
}

void TKFRM_QVC_AxisParamBase::EditFormula()
{
    using namespace FRM_QVC_AxisParamBase_impl;
    auto* setting = PropertyObjectAs<TKClass_QVC_AxisParamBase>();
    if (FInSetup || !setting)
        return;
    // The dialog works on a copy, so cancelling leaves the setting's formula untouched.
    QString formula = setting->Formula();
    TKClass_FieldDef* field = nullptr;
    if (ExecuteEditMakroDialog(setting, TKClass_QVC_AxisParamBase::PropFormula, setting->UserClassName(),
                               GetResMessageColon(kMsgAvailableFields), tedmt_formelparam, {}, formula, field,
                               GetCenterPos())) {
        {
            // The guard covers only the write to the edit; its block ends before the formula is
            // stored and the change posted.
            const TKFrameSetup setup(this);
            Edt_Formula->SetText(RuledFormula(formula, field));
        }
        setting->SetFormula(Edt_Formula->Text());
        PropertyChange(kCodeRecalculate);
    }
    // Runs after OK and cancel alike: focus has to leave the edit, because entering it is what
    // opens the dialog.
    SetFocusToTreeView();
}
