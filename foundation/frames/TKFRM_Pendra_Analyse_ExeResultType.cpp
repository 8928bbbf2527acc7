#include "foundation/frames/TKFRM_Pendra_Analyse_ExeResultType.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "foundation/TK_Pendra_Analyse.h"
#include "foundation/TK_Pendra_Analyse_ExeResultType.h"
#include "foundation/TK_Pendra_Analyses.h"
#include "foundation/TK_Pendra_Config.h"
#include "foundation/frames/PendraFrameControls.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

using namespace Qt::StringLiterals;

TKFRM_Pendra_Analyse_ExeResultType::TKFRM_Pendra_Analyse_ExeResultType(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(kPendraFrameWidth, 5 * kPendraRow);
    QWidget* panel = FramePanel();
    CBType = PendraComboRow(panel, "CBType", GetResMessageColon(2854), 8);
    LBNumber = PendraInfoRow(panel, "LBNumber", 8 + 1 * kPendraRow);
    LBNumber->SetCaption(GetResMessageColon(16909));
    SEMin = new QSpinBox(panel);
    SEMin->setObjectName(u"SEMin"_s);
    SEMin->setRange(0, 999);
    SEMin->setGeometry(kPendraFieldLeft, 8 + 2 * kPendraRow, 70, 21);
    MakeFrameLabel(panel, "LBMin", GetResMessageColon(5934), 8, 8 + 2 * kPendraRow + 3)->setBuddy(SEMin);
    SEMax = new QSpinBox(panel);
    SEMax->setObjectName(u"SEMax"_s);
    SEMax->setRange(0, 999);
    SEMax->setGeometry(kPendraFieldLeft, 8 + 3 * kPendraRow, 70, 21);
    MakeFrameLabel(panel, "LBMax", GetResMessageColon(4082), 8, 8 + 3 * kPendraRow + 3)->setBuddy(SEMax);
    connect(CBType, &QComboBox::activated, this, [this](int index) {
        auto* type = PropertyObjectAs<TKClass_Pendra_Analyse_ExeResultType>();
        if (!type || FInSetup)
            return;
        // An entry without analysis leaves the GUID as it is.
        const QString guid = index >= 0 ? CBType->itemData(index).toString() : QString();
        if (!guid.isEmpty())
            type->SetResultAnalysisTypeGUID(guid);
        RefreshClassName();
    });
    connect(SEMin, &QSpinBox::valueChanged, this, [this](int value) {
        if (auto* object = PropertyObjectAs<TKClass_Pendra_Analyse_ExeResultType>(); object && !FInSetup)
            object->SetMinSelectedResults(qint32(value));
    });
    connect(SEMax, &QSpinBox::valueChanged, this, [this](int value) {
        if (auto* object = PropertyObjectAs<TKClass_Pendra_Analyse_ExeResultType>(); object && !FInSetup)
            object->SetMaxSelectedResults(qint32(value));
    });

}

void TKFRM_Pendra_Analyse_ExeResultType::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* type = PropertyObjectAs<TKClass_Pendra_Analyse_ExeResultType>();
    if (!type)
        return;
    CBType->clear();
    const TKClass_Pendra_Config* config = ObjectAs<TKClass_Pendra_Config>(type->GetParentClass(TK_KolvexClass::Of<TKClass_Pendra_Config>()));
    if (!config)
        config = PendraGlobalConfig();
    const TKClass_Pendra_Analyses* analyses = config ? config->Pendra_Analyses() : nullptr;
    for (qsizetype i = 0; analyses && i < analyses->Count(); ++i) {
        if (const TKClass_Pendra_Analyse* analyse = analyses->Analyse(i))
            CBType->addItem(analyse->Name(), analyse->GUID());
    }
    SelectPendraGUID(CBType, type->ResultAnalysisTypeGUID());
    SEMin->setValue(type->MinSelectedResults());
    SEMax->setValue(type->MaxSelectedResults());
}

void TKFRM_Pendra_Analyse_ExeResultType::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    CBType->clear();
    CBType->addItem(u"Bearing capacity"_s);
    SEMin->setValue(1);
    SEMax->setValue(1);
}
