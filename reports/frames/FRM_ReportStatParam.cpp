/*
 * Edits one parameter of a statistics report: its name and the factor for values below the
 * detection limit. EDParam shows a readable caption with the key in brackets, while the object
 * holds just the key. FillEdits builds that caption, and the textChanged handler takes it apart
 * again. The picker opened by EDParamBtnClick writes only to the edit, so picked and typed texts
 * are stored by the same handler.
 */
#include "reports/frames/FRM_ReportStatParam.h"

#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "reports/TK_Report.h"
#include "reports/frames/ReportFrameControls.h"
#include "reports/kinds/TK_ReportStatParam.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"

#include <QtWidgets/QAbstractButton>

TKFRM_ReportStatParam::TKFRM_ReportStatParam(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    constexpr quint16 kChangePicture = 203;
    EDParam = new TKolvexBtnEdit(FramePanel());
    EDParam->setObjectName(QStringLiteral("EDParam"));
    EDParam->SetBtnType(bt_3Dots);
    EDParam->setGeometry(8, 8, 304, 21);
    Check_UseDetectionLimitFactor =
        MakeFrameCheckBox(FramePanel(), "Check_UseDetectionLimitFactor", MessageText(3948), 8, 36, 304);
    LB_Factor = MakeFrameLabel(FramePanel(), "LB_Factor", CaptionColon(3702), 28, 63);
    Edit_DetectionLimitFactor = MakeFrameFloatSpinEdit(FramePanel(), "Edit_DetectionLimitFactor", 160, 60, 80, 2);
    SetPropertyTag(EDParam, TKClass_ReportStatParam::PropParameterName);
    SetPropertyTag(Check_UseDetectionLimitFactor, TKClass_ReportStatParam::PropUseDetectionLimitFactor);
    SetPropertyTag(Edit_DetectionLimitFactor, TKClass_ReportStatParam::PropDetectionLimitFactor);
    SetDesignSize(320, 88);
    EDParam->OnBtnClick = [this](QObject*) { EDParamBtnClick(); };
    connect(EDParam, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The class name is refreshed only after Edit reports success, when the new parameter name
        // is in the object. For "Arsen   [WAS:ARS]" the stored name is "WAS:ARS"; blanks just
        // inside the brackets are trimmed.
        if (Edit<TKClass_ReportStatParam>(kChangePicture, [&](TKClass_ReportStatParam& param) {
                param.SetParameterName(ExtractBracketed(text, u'[', u']').trimmed());
            }))
            RefreshClassName();
    });
    connect(Check_UseDetectionLimitFactor, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TKClass_ReportStatParam>(kChangePicture,
                                      [&](TKClass_ReportStatParam& param) { param.SetUseDetectionLimitFactor(on); });
    });
    // The signal delivers text, but the number is taken from the control's Value(), so the
    // conversion is left to the spin edit.
    connect(Edit_DetectionLimitFactor, &QLineEdit::textChanged, this, [this] {
        Edit<TKClass_ReportStatParam>(kChangePicture, [&](TKClass_ReportStatParam& param) {
            param.SetDetectionLimitFactor(Edit_DetectionLimitFactor->Value());
        });
    });
}

void TKFRM_ReportStatParam::EDParamBtnClick()
{
    TK_Kolvex* param = GetPropertyClassObject();
    // Does nothing while the frame is being filled or when it has no object to edit.
    if (FInSetup || !param)
        return;
    const auto* report = dynamic_cast<TKClass_Report*>(param->GetParentClass(TK_KolvexClass::Of<TKClass_Report>()));
    // A report without a selected data source blocks the picker. A parameter with no enclosing
    // TKClass_Report is not blocked, since the test needs a report to ask.
    if (report && !report->HasSelectedDataSource())
        return;
    // Passed in as the starting text and overwritten by the dialog. A confirmed result goes
    // through setText, so textChanged stores it and no separate write is needed here.
    QString macro = EDParam->Text();
    if (EditMakroDialog(param, TKClass_ReportStatParam::PropParameterName, MessageText(3050), GetCenterPos(), macro,
                        tedmt_paramdesc))
        EDParam->setText(macro);
}

void TKFRM_ReportStatParam::FillEdits()
{
    const auto* param = PropertyObjectAs<TKClass_ReportStatParam>();
    if (!param)
        return;
    auto* element = dynamic_cast<TKClass_GraphicElementar*>(param->GetParentGraphicElementar());
    // The caption comes from the graphic element that owns the parameter. Without such an element
    // the bare stored name is shown.
    EDParam->setText(element ? element->GetParameterTVName(param->ParameterName()) : param->ParameterName());
    Check_UseDetectionLimitFactor->setChecked(param->UseDetectionLimitFactor());
    Edit_DetectionLimitFactor->SetValue(param->DetectionLimitFactor());
    // Note the inversion: a field that allows negative values makes no use of the factor, so all
    // three controls are switched off. Tick and number are filled in before this and stay visible.
    const bool factor = !param->FldAllowNegative;
    for (QWidget* control : std::initializer_list<QWidget*>{Check_UseDetectionLimitFactor, LB_Factor,
                                                           Edit_DetectionLimitFactor})
        control->setEnabled(factor);
}

// Sample text in the same form as a real entry: a caption followed by the key in brackets.
void TKFRM_ReportStatParam::FillHelpValues() { EDParam->setText(QStringLiteral("Arsen   [WAS:ARS]")); }
