#include "foundation/frames/TKFRM_InputPropertyRef.h"

#include "config/TK_InputProperty.h"
#include "config/TK_InputPropertyRef.h"
#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "foundation/frames/PendraFrameControls.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QRadioButton>

using namespace Qt::StringLiterals;

namespace TKFRM_InputPropertyRef_impl {
namespace {

QString TypeText(TInputPropertyType type)
{
    switch (type) {
    case iptp_numeric:
        return MessageText(3444);
    case iptp_text:
        return MessageText(3445);
    case iptp_filename:
        return MessageText(6464);
    case iptp_date:
        return MessageText(3446);
    }
    return QString();
}

} // namespace
} // namespace TKFRM_InputPropertyRef_impl

TKFRM_InputPropertyRef::TKFRM_InputPropertyRef(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(kPendraFrameWidth, 12 * kPendraRow);
    QWidget* panel = FramePanel();
    CBParameter = PendraComboRow(panel, "CBParameter", GetResMessageColon(2230), 8);
    LBGUID = PendraInfoRow(panel, "LBGUID", 8 + kPendraRow);
    LBGUID->move(kPendraFieldLeft, LBGUID->y());
    LBDescription = PendraInfoRow(panel, "LBDescription", 8 + 2 * kPendraRow);
    LBDescription->move(kPendraFieldLeft, LBDescription->y());
    LBType = PendraInfoRow(panel, "LBType", 8 + 3 * kPendraRow);
    LBType->move(kPendraFieldLeft, LBType->y());
    CBAllowAutomatic = PendraCheckRow(panel, "CBAllowAutomatic", GetResMessage(16917), 8 + 4 * kPendraRow);
    CBAutomaticDefault = PendraCheckRow(panel, "CBAutomaticDefault", GetResMessage(16918), 8 + 5 * kPendraRow);
    LBSeriesCheck = PendraInfoRow(panel, "LBSeriesCheck", 8 + 6 * kPendraRow);
    LBSeriesCheck->SetCaption(GetResMessageColon(16919));
    int top = 8 + 7 * kPendraRow;
    RBNone = MakeFrameRadioButton(panel, "RBNone", GetResMessage(1326), kPendraFieldLeft, top, 250);
    RBIncrease = MakeFrameRadioButton(panel, "RBIncrease", GetResMessage(16920), kPendraFieldLeft, top += 22, 250);
    RBDecrease = MakeFrameRadioButton(panel, "RBDecrease", GetResMessage(16921), kPendraFieldLeft, top += 22, 250);
    RBIncreaseEqual = MakeFrameRadioButton(panel, "RBIncreaseEqual", GetResMessage(16922), kPendraFieldLeft, top += 22, 250);
    RBDecreaseEqual = MakeFrameRadioButton(panel, "RBDecreaseEqual", GetResMessage(16923), kPendraFieldLeft, top += 22, 250);
    MakeFrameButtonGroup(this, {RBNone, RBIncrease, RBDecrease, RBIncreaseEqual, RBDecreaseEqual});

    connect(CBParameter, &QComboBox::activated, this, [this](int index) {
        auto* ref = PropertyObjectAs<TKClass_InputPropertyRef>();
        if (!ref || FInSetup || index < 0)
            return;
        ref->SetGUID(CBParameter->itemData(index).toString());
        RefreshParameterLabels();
        RefreshClassName();
    });
    connect(CBAllowAutomatic, &QCheckBox::toggled, this, [this](bool checked) {
        auto* ref = PropertyObjectAs<TKClass_InputPropertyRef>();
        if (!ref || FInSetup)
            return;
        ref->SetAllowAutomaticValue(checked);
        RefreshAutomaticDefault();
    });
    connect(CBAutomaticDefault, &QCheckBox::toggled, this, [this](bool checked) {
        if (auto* ref = PropertyObjectAs<TKClass_InputPropertyRef>(); ref && !FInSetup)
            ref->SetAutomaticValueIsDefault(checked);
    });
    for (QRadioButton* button : {RBNone, RBIncrease, RBDecrease, RBIncreaseEqual, RBDecreaseEqual})
        connect(button, &QRadioButton::clicked, this, [this] { SeriesCheckClicked(); });
}

void TKFRM_InputPropertyRef::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* ref = PropertyObjectAs<TKClass_InputPropertyRef>();
    if (!ref)
        return;
    CBParameter->clear();
    TStringList parameters;
    ref->GetPendraParameters(parameters);
    for (qsizetype i = 0; i < parameters.Count(); ++i) {
        const auto* parameter = static_cast<const TKClass_InputProperty*>(parameters.Objects(i));
        CBParameter->addItem(parameters[i], parameter ? parameter->PropertyGUID() : QString());
    }
    const TKClass_InputProperty* current = ref->GetInputProperty();
    CBParameter->setCurrentIndex(current ? CBParameter->findText(current->MacroName()) : -1);
    RefreshParameterLabels();
    CBAllowAutomatic->setChecked(ref->AllowAutomaticValue());
    CBAutomaticDefault->setChecked(ref->AutomaticValueIsDefault());
    RefreshAutomaticDefault();
    QRadioButton* const buttons[] = {RBNone, RBIncrease, RBDecrease, RBIncreaseEqual, RBDecreaseEqual};
    const int check = int(ref->SeriesValueCheck());
    if (check >= 0 && check < 5)
        buttons[check]->setChecked(true);
}

void TKFRM_InputPropertyRef::RefreshParameterLabels()
{
    const auto* ref = PropertyObjectAs<TKClass_InputPropertyRef>();
    const TKClass_InputProperty* parameter = ref ? ref->GetInputProperty() : nullptr;
    LBGUID->SetCaption(parameter ? parameter->PropertyGUID() : QString());
    LBDescription->SetCaption(parameter ? parameter->Description() : QString());
    LBType->SetCaption(parameter ? TKFRM_InputPropertyRef_impl::TypeText(parameter->PropertyType()) : QString());
}

void TKFRM_InputPropertyRef::RefreshAutomaticDefault()
{
    CBAutomaticDefault->setEnabled(FEditMode && ShowEnabled() && CBAllowAutomatic->isChecked());
}

void TKFRM_InputPropertyRef::SeriesCheckClicked()
{
    auto* ref = PropertyObjectAs<TKClass_InputPropertyRef>();
    if (!ref || FInSetup)
        return;
    TPropRefSeriesValueCheck check = prrsvch_none;
    if (RBIncrease->isChecked())
        check = prrsvch_increase;
    else if (RBDecrease->isChecked())
        check = prrsvch_decrease;
    else if (RBIncreaseEqual->isChecked())
        check = prrsvch_increase_equal;
    else if (RBDecreaseEqual->isChecked())
        check = prrsvch_decrease_equal;
    ref->SetSeriesValueCheck(check);
}

void TKFRM_InputPropertyRef::SetFrameEditMode(bool EditMode)
{
    TK3PropertyFrame::SetFrameEditMode(EditMode);
    FEditMode = EditMode;
    RefreshAutomaticDefault();
}

void TKFRM_InputPropertyRef::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    CBParameter->clear();
    CBParameter->addItem(u"Par1"_s);
    LBGUID->SetCaption(u"GUID"_s);
    LBDescription->SetCaption(u"GUID"_s);
    LBType->SetCaption(MessageText(3444));
    RBNone->setChecked(true);
}
