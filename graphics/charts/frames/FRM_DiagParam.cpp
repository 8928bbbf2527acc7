/*
 * Edits the name held by a diagram parameter through one text field, whose change handler is the
 * single place here that writes the object. Typing and the picker both end there, because
 * ParameterClick puts its result into the field as text. Filling goes the other way and adds the
 * square brackets that the handler takes off.
 */
#include "graphics/charts/frames/FRM_DiagParam.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "graphics/charts/TK_DiagParam.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "ui/controls/KVEdit.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"

#include <QtWidgets/QLineEdit>

namespace FRM_DiagParam_impl {
namespace {

constexpr quint16 kChangeRecalc = 203;
constexpr quint16 kMsgParameter = 3050;
constexpr quint16 kMsgAvailableFields = 1143;

} // namespace
} // namespace FRM_DiagParam_impl

TKFRM_DiagParam::TKFRM_DiagParam(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_DiagParam_impl;
    using D = TKClass_DiagParam;
    MakeFrameLabel(FramePanel(), "LBParameter", GetResMessageColon(3735), 8, 8);
    EDParameter = MakeChartFrameBtnEdit(FramePanel(), "EDParameter", 8, 26, 302);
    SetPropertyTag(EDParameter, D::PropParameterName);
    connect(EDParameter, &QLineEdit::textChanged, this, [this] {
        if (Edit<D>(0, [&](D& param) {
                // The brackets belong to the display: FillEdits shows the stored name WAS:CA as
                // [WAS:CA], so they have to come off again before the name is set.
                param.SetParameterName(ExtractBracketed(EDParameter->Text(), u'[', u']').trimmed());
            })) {
            // Edit is given 0 instead of a change number, and the 203 is reported here, after the
            // class name has been refreshed for the new parameter.
            RefreshClassName();
            PropertyChange(kChangeRecalc);
        }
    });
    EDParameter->OnBtnClick = [this](QObject*) { ParameterClick(); };
    SetDesignSize(320, 55);
}

void TKFRM_DiagParam::FillEdits()
{
    if (const auto* param = PropertyObjectAs<TKClass_DiagParam>())
        EDParameter->SetText(u'[' + param->ParameterName() + u']');
}

void TKFRM_DiagParam::FillHelpValues()
{
    EDParameter->SetText(QStringLiteral("[WAS:CA]"));
}

void TKFRM_DiagParam::ParameterClick()
{
    using namespace FRM_DiagParam_impl;
    using D = TKClass_DiagParam;
    if (FInSetup || !PropertyObjectAs<D>())
        return;
    QString parameter = EDParameter->Text();
    if (EditMakroDialogCaption(FPropKolvex, D::PropParameterName, MessageText(kMsgParameter), GetCenterPos(), parameter,
                               tedmt_paramdesc, GetResMessageColon(kMsgAvailableFields)))
        EDParameter->SetText(parameter);
}
