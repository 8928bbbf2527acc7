#include "foundation/frames/TKFRM_Pendra_Analyse_FD_Type.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "foundation/TK_Pendra_Analyse_FD_Type.h"
#include "foundation/TK_Pendra_Config.h"
#include "foundation/TK_Pendra_FoundationClasses.h"
#include "foundation/TK_Pendra_FoundationType.h"
#include "foundation/frames/PendraFrameControls.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

using namespace Qt::StringLiterals;

TKFRM_Pendra_Analyse_FD_Type::TKFRM_Pendra_Analyse_FD_Type(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(kPendraFrameWidth, 2 * kPendraRow);
    QWidget* panel = FramePanel();
    CBFoundationType = PendraComboRow(panel, "CBFoundationType", GetResMessageColon(16908), 8);
    connect(CBFoundationType, &QComboBox::activated, this, [this](int index) {
        auto* entry = PropertyObjectAs<TKClass_Pendra_Analyse_FD_Type>();
        if (!entry || FInSetup || index < 0)
            return;
        entry->SetFoundationTypeGUID(CBFoundationType->itemData(index).toString());
        RefreshClassName();
    });
}

void TKFRM_Pendra_Analyse_FD_Type::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* entry = PropertyObjectAs<TKClass_Pendra_Analyse_FD_Type>();
    if (!entry)
        return;
    CBFoundationType->clear();
    const TKClass_Pendra_Config* config = ObjectAs<TKClass_Pendra_Config>(entry->GetParentClass(TK_KolvexClass::Of<TKClass_Pendra_Config>()));
    if (!config)
        config = PendraGlobalConfig();
    if (const TKClass_Pendra_FoundationClasses* classes = config ? config->Pendra_FoundationClasses() : nullptr) {
        TStringList types;
        classes->GetFoundationTypesList(types);
        for (qsizetype i = 0; i < types.Count(); ++i) {
            const auto* type = static_cast<const TKClass_Pendra_FoundationType*>(types.Objects(i));
            CBFoundationType->addItem(types[i], type ? type->GUID() : QString());
        }
    }
    SelectPendraGUID(CBFoundationType, entry->FoundationTypeGUID());
}

void TKFRM_Pendra_Analyse_FD_Type::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    CBFoundationType->clear();
    CBFoundationType->addItem(GetResMessage(4320));
}
