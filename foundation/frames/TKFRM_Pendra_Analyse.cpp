#include "foundation/frames/TKFRM_Pendra_Analyse.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "foundation/TK_Pendra_Analyse.h"
#include "foundation/TK_Pendra_Analyses.h"
#include "foundation/TK_Pendra_Config.h"
#include "foundation/frames/PendraFrameControls.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QRadioButton>

using namespace Qt::StringLiterals;

TKFRM_Pendra_Analyse::TKFRM_Pendra_Analyse(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(kPendraFrameWidth, 11 * kPendraRow);
    QWidget* panel = FramePanel();
    EDName = PendraEditRow(panel, "EDName", GetResMessageColon(2051), 8);
    EDXMLName = PendraEditRow(panel, "EDXMLName", GetResMessageColon(5066), 8 + kPendraRow);
    LBGUID = PendraInfoRow(panel, "LBGUID", 8 + 2 * kPendraRow);
    RBBasic = MakeFrameRadioButton(panel, "RBBasic", GetResMessage(16900), kPendraFieldLeft, 8 + 3 * kPendraRow, 220);
    RBPostProcessing = MakeFrameRadioButton(panel, "RBPostProcessing", GetResMessage(16901), kPendraFieldLeft,
                                            8 + 4 * kPendraRow, 220);
    MakeFrameButtonGroup(this, {RBBasic, RBPostProcessing});
    EDDefaultUserName = PendraEditRow(panel, "EDDefaultUserName", GetResMessageColon(16902), 8 + 5 * kPendraRow);
    CBActive = PendraCheckRow(panel, "CBActive", GetResMessage(1102), 8 + 6 * kPendraRow);
    EDExecuteApplication = PendraEditRow(panel, "EDExecuteApplication", GetResMessageColon(16903), 8 + 7 * kPendraRow);
    EDExecuteApplicationVersion =
        PendraEditRow(panel, "EDExecuteApplicationVersion", GetResMessageColon(2806), 8 + 8 * kPendraRow);
    CBDependOn = PendraComboRow(panel, "CBDependOn", GetResMessageColon(16904), 8 + 9 * kPendraRow);
    connect(EDName, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (auto* object = PropertyObjectAs<TKClass_Pendra_Analyse>(); object && !FInSetup) {
            object->SetName(TrimRightText(text));
        RefreshClassName();
        }
    });
    connect(EDXMLName, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (auto* object = PropertyObjectAs<TKClass_Pendra_Analyse>(); object && !FInSetup) {
            object->SetXMLName(TrimText(text));
        }
    });
    connect(EDDefaultUserName, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (auto* object = PropertyObjectAs<TKClass_Pendra_Analyse>(); object && !FInSetup) {
            object->SetDefaultUserName(TrimRightText(text));
        }
    });
    connect(CBActive, &QCheckBox::toggled, this, [this](bool checked) {
        if (auto* object = PropertyObjectAs<TKClass_Pendra_Analyse>(); object && !FInSetup)
            object->SetIsActive(checked);
    });
    connect(EDExecuteApplication, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (auto* object = PropertyObjectAs<TKClass_Pendra_Analyse>(); object && !FInSetup) {
            object->SetExecuteApplication(TrimText(text));
        }
    });
    connect(EDExecuteApplicationVersion, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (auto* object = PropertyObjectAs<TKClass_Pendra_Analyse>(); object && !FInSetup) {
            object->SetExecuteApplicationVersion(TrimText(text));
        }
    });
    connect(RBBasic, &QRadioButton::toggled, this, [this] {
        auto* analyse = PropertyObjectAs<TKClass_Pendra_Analyse>();
        if (!analyse || FInSetup)
            return;
        analyse->SetAnalysisProcessType(RBBasic->isChecked() ? panltp_basic : panltp_postprocessing);
        PostTVChangeMsg();
    });
    connect(CBDependOn, &QComboBox::activated, this, [this](int index) {
        if (auto* analyse = PropertyObjectAs<TKClass_Pendra_Analyse>(); analyse && !FInSetup && index >= 0)
            analyse->SetDependOnAnalysisGUID(CBDependOn->itemData(index).toString());
    });
}

void TKFRM_Pendra_Analyse::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* analyse = PropertyObjectAs<TKClass_Pendra_Analyse>();
    if (!analyse)
        return;
    EDName->SetText(analyse->Name());
    EDXMLName->SetText(analyse->XMLName());
    LBGUID->SetCaption(u"GUID: "_s + analyse->GUID());
    RBBasic->setChecked(analyse->AnalysisProcessType() == panltp_basic);
    RBPostProcessing->setChecked(analyse->AnalysisProcessType() != panltp_basic);
    EDDefaultUserName->SetText(analyse->DefaultUserName());
    CBActive->setChecked(analyse->IsActive());
    EDExecuteApplication->SetText(analyse->ExecuteApplication());
    EDExecuteApplicationVersion->SetText(analyse->ExecuteApplicationVersion());
    // The analyses of the enclosing configuration and an empty entry; nothing outside one.
    CBDependOn->clear();
    if (const auto* config = ObjectAs<TKClass_Pendra_Config>(analyse->GetParentClass(TK_KolvexClass::Of<TKClass_Pendra_Config>()))) {
        const TKClass_Pendra_Analyses* analyses = config->Pendra_Analyses();
        for (qsizetype i = 0; analyses && i < analyses->Count(); ++i) {
            if (const TKClass_Pendra_Analyse* other = analyses->Analyse(i))
                CBDependOn->addItem(other->Name(), other->GUID());
        }
        CBDependOn->addItem(QString(), QString());
    }
    SelectPendraGUID(CBDependOn, analyse->DependOnAnalysisGUID());
}

void TKFRM_Pendra_Analyse::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    EDName->SetText(u"Bearing capacity"_s);
    LBGUID->SetCaption(u"GUID: GUID"_s);
}
