/*
 * Edits one parameter name, shown as a readable text with its key in square brackets. Typing and
 * the dialog both end in the textChanged handler, which stores the key alone and refreshes the
 * parent line's tree name; FillEdits turns the stored key back into the display text.
 */
#include "reports/frames/FRM_ReportLaborLineParam.h"

#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "reports/TK_Report.h"
#include "reports/kinds/TK_ReportLaborLine.h"
#include "reports/kinds/TK_ReportLaborLineParam.h"
#include "ui/controls/KVEdit.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"

TKFRM_ReportLaborLineParam::TKFRM_ReportLaborLineParam(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    constexpr quint16 kChangePicture = 203;
    EDParam = new TKolvexBtnEdit(FramePanel());
    EDParam->setObjectName(QStringLiteral("EDParam"));
    EDParam->SetBtnType(bt_3Dots);
    EDParam->setGeometry(8, 8, 304, 21);
    SetPropertyTag(EDParam, TKClass_ReportLaborLineParam::PropParameterName);
    SetDesignSize(320, 37);
    EDParam->OnBtnClick = [this](QObject*) { EDParamBtnClick(); };
    connect(EDParam, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (Edit<TKClass_ReportLaborLineParam>(kChangePicture, [&](TKClass_ReportLaborLineParam& param) {
                // From "Arsen   [WAS:ARS]" the stored name is WAS:ARS; the readable part is for
                // display.
                param.SetParameterName(ExtractBracketed(text, u'[', u']').trimmed());
            }))
            if (TK_Kolvex* line = GetPropertyClassObject()->GetParentClass(TK_KolvexClass::Of<TKClass_ReportLaborLine>()))
                line->TreeViewUI_RefreshNodeName();
    });
}

void TKFRM_ReportLaborLineParam::EDParamBtnClick()
{
    TK_Kolvex* param = GetPropertyClassObject();
    if (FInSetup || !param)
        return;
    const auto* report = dynamic_cast<TKClass_Report*>(param->GetParentClass(TK_KolvexClass::Of<TKClass_Report>()));
    // Blocks the dialog only if a report is found and has no data source selected; a parameter
    // without a parent report still gets the dialog.
    if (report && !report->HasSelectedDataSource())
        return;
    QString macro = EDParam->Text();
    // If the dialog returns the same text, setText emits no textChanged and no edit takes place.
    if (EditMakroDialog(param, TKClass_ReportLaborLineParam::PropParameterName, MessageText(3050), GetCenterPos(),
                        macro, tedmt_paramdesc))
        EDParam->setText(macro);
}

void TKFRM_ReportLaborLineParam::FillEdits()
{
    const auto* param = PropertyObjectAs<TKClass_ReportLaborLineParam>();
    if (!param)
        return;
    auto* element = dynamic_cast<TKClass_GraphicElementar*>(param->GetParentGraphicElementar());
    // The readable name comes from the parent graphic element; without one the stored name is
    // shown unchanged.
    EDParam->setText(element ? element->GetParameterTVName(param->ParameterName()) : param->ParameterName());
}

void TKFRM_ReportLaborLineParam::FillHelpValues() { EDParam->setText(QStringLiteral("Arsen   [WAS:ARS]")); }
