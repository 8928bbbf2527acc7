#include "foundation/frames/TKFRM_Pendra_Analyse_GM_GBehaviour.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "dictionaries/TK_Dictionary.h"
#include "foundation/TK_Pendra_Analyse_GM_GBehaviour.h"
#include "foundation/TK_Pendra_Config.h"
#include "foundation/frames/PendraFrameControls.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

using namespace Qt::StringLiterals;

TKFRM_Pendra_Analyse_GM_GBehaviour::TKFRM_Pendra_Analyse_GM_GBehaviour(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(kPendraFrameWidth, 3 * kPendraRow);
    QWidget* panel = FramePanel();
    CBName = PendraComboRow(panel, "CBName", GetResMessageColon(2051), 8);
    SEDisplayOrder = new QSpinBox(panel);
    SEDisplayOrder->setObjectName(u"SEDisplayOrder"_s);
    SEDisplayOrder->setRange(0, 32767);
    SEDisplayOrder->setGeometry(kPendraFieldLeft, 8 + 1 * kPendraRow, 80, 21);
    MakeFrameLabel(panel, "LBDisplayOrder", GetResMessageColon(16905), 8, 8 + 1 * kPendraRow + 3)->setBuddy(SEDisplayOrder);
    connect(CBName, &QComboBox::activated, this, [this](int index) {
        auto* behaviour = PropertyObjectAs<TKClass_Pendra_Analyse_GM_GBehaviour>();
        if (!behaviour || FInSetup || index < 0)
            return;
        behaviour->SetGBehaviourCode(CBName->itemData(index).toString());
        RefreshClassName();
    });
    connect(SEDisplayOrder, &QSpinBox::valueChanged, this, [this](int value) {
        if (auto* object = PropertyObjectAs<TKClass_Pendra_Analyse_GM_GBehaviour>(); object && !FInSetup)
            object->SetDisplayOrder(qint16(value));
    });

}

void TKFRM_Pendra_Analyse_GM_GBehaviour::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* behaviour = PropertyObjectAs<TKClass_Pendra_Analyse_GM_GBehaviour>();
    if (!behaviour)
        return;
    CBName->clear();
    const TKClass_Pendra_Config* config = ObjectAs<TKClass_Pendra_Config>(behaviour->GetParentClass(TK_KolvexClass::Of<TKClass_Pendra_Config>()));
    if (!config)
        config = PendraGlobalConfig();
    if (const TKClass_Dictionary* dictionary = config ? config->DictionaryGroundBehaviour() : nullptr) {
        TStringList texts;
        dictionary->GetDefaultLongs(texts, {}, QString());
        for (qsizetype i = 0; i < texts.Count(); ++i)
            CBName->addItem(texts[i], dictionary->SEARCH_CodeStringByDefaultLong(texts[i], false));
    }
    SelectPendraGUID(CBName, behaviour->GBehaviourCode());
    SEDisplayOrder->setValue(behaviour->DisplayOrder());
}

void TKFRM_Pendra_Analyse_GM_GBehaviour::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    CBName->clear();
    CBName->addItem(u"drained"_s);
    SEDisplayOrder->setValue(1);
}
