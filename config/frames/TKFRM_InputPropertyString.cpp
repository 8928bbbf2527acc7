/*
 * Builds the form for a text part, loads the part into it and writes edits straight back, with no
 * apply step. The constructor makes the controls, tags them with the property they edit and wires
 * their signals. SetupEdits loads the part under a TKFrameSetup, and the handlers return while
 * InSetup() holds, so loading does not write back. After a load, or a click on a kind or allow
 * button, UpdateEnabling derives from the check marks which controls can be used.
 */
#include "config/frames/TKFRM_InputPropertyString.h"

#include "config/TK_InputPropertyString.h"
#include "config/frames/KolvexConfigFrameControls.h"
#include "core/messages/MessageText.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtWidgets/QButtonGroup>

namespace TKFRM_InputPropertyString_impl {
namespace {

constexpr quint16 kMsgEnumeration = 2263;
constexpr quint16 kMsgFreeText = 4995;
constexpr quint16 kMsgDictionary = 5832;
constexpr quint16 kMsgLength = 1363;
constexpr quint16 kMsgDefault = 5925;
constexpr quint16 kMsgInputVariants = 4214;
constexpr quint16 kMsgNoValue = 4588;
constexpr quint16 kMsgConstant = 4215;
constexpr quint16 kMsgValues = 4216;
constexpr quint16 kMsgAutomatic = 1038;

} // namespace
} // namespace TKFRM_InputPropertyString_impl

TKFRM_InputPropertyString::TKFRM_InputPropertyString(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_InputPropertyString_impl;
    using Part = TKClass_InputPropertyString;
    SetDesignSize(430, 330);
    SetAutoClassValid(true);
    QWidget* panel = FramePanel();
    RB_FreeText = MakeConfigFrameRadioButton(panel, "RB_FreeText", MessageText(kMsgFreeText), 8, 8, 200);
    LB_Lenght = MakeFrameLabel(panel, "LB_Lenght", ConfigFrameLabelText(kMsgLength), 220, 10);
    Spin_Length = MakeConfigFrameSpinEdit(panel, "Spin_Length", 320, 7, 100, 0);
    RB_Dictionary = MakeConfigFrameRadioButton(panel, "RB_Dictionary", MessageText(kMsgDictionary), 8, 32, 200);
    RB_Enum = MakeConfigFrameRadioButton(panel, "RB_Enum", ConfigFrameLabelText(kMsgEnumeration), 8, 56, 200);
    MeEnum = MakeConfigFrameMemo(panel, "MeEnum", 8, 78, 412, 100);
    LBDef = MakeFrameLabel(panel, "LBDef", ConfigFrameLabelText(kMsgDefault), 8, 189);
    EDDef = MakeFrameEdit(panel, "EDDef", 150, 186, 270);
    LBInput = MakeFrameLabel(panel, "LBInput", ConfigFrameLabelText(kMsgInputVariants), 8, 216);
    // All radio buttons here share one parent panel, where Qt would treat them as a single
    // exclusive set. The separate groups keep the choice of a kind from unchecking the default
    // variant, and the other way round.
    auto* kinds = new QButtonGroup(this);
    for (TKolvexRadioButton* button : {RB_FreeText, RB_Dictionary, RB_Enum}) {
        kinds->addButton(button);
        SetPropertyTag(button, Part::PropPropertyType);
        connect(button, &QAbstractButton::clicked, this, &TKFRM_InputPropertyString::KindClicked);
    }
    // Holds the addresses of the member pointers, so that the loop below can create the controls
    // and fill the members that the other methods use.
    struct TVariantRow {
        TKolvexCheckBox** Box;
        TKolvexRadioButton** Default;
        const char* BoxName;
        const char* DefaultName;
        quint16 Caption;
        quint8 Ident;
    };
    const TVariantRow rows[] = {
        {&CBNoValue, &RBDNoValue, "CBNoValue", "RBDNoValue", kMsgNoValue, Part::PropAllowInputTypeNoValue},
        {&CBAuto, &RBDAuto, "CBAuto", "RBDAuto", kMsgAutomatic, Part::PropAllowInputTypeAuto},
        {&CBConstant, &RBDConstant, "CBConstant", "RBDConstant", kMsgConstant, Part::PropAllowInputTypeConstant},
        {&CBList, &RBDList, "CBList", "RBDList", kMsgValues, Part::PropAllowInputTypeList},
    };
    auto* defaults = new QButtonGroup(this);
    // The four rows are 22 apart and start at 236, 258, 280 and 302, which leaves the last one
    // inside the design height of 330.
    int top = 236;
    for (const TVariantRow& row : rows) {
        *row.Default = MakeConfigFrameRadioButton(panel, row.DefaultName, QString(), 8, top, 20);
        *row.Box = MakeConfigFrameCheckBox(panel, row.BoxName, MessageText(row.Caption), 30, top, 300);
        defaults->addButton(*row.Default);
        // Each box edits a property of its own, while the four default buttons are alternatives of
        // one property and share its ident.
        SetPropertyTag(*row.Box, row.Ident);
        SetPropertyTag(*row.Default, Part::PropDefaultInputType);
        connect(*row.Default, &QAbstractButton::clicked, this, &TKFRM_InputPropertyString::DefaultClicked);
        connect(*row.Box, &QAbstractButton::clicked, this, &TKFRM_InputPropertyString::AllowClicked);
        top += 22;
    }
    SetPropertyTag(Spin_Length, Part::PropPropertyLength);
    SetPropertyTag(MeEnum, Part::PropEnumeration);
    SetPropertyTag(EDDef, Part::PropDefaultValue);
    // The length is taken whenever the spin edit's value changes (its buttons or typing).
    connect(Spin_Length, &QLineEdit::textChanged, this, [this] {
        if (auto* part = PropertyObjectAs<TKClass_InputPropertyString>(); part && !InSetup())
            part->SetPropertyLength(static_cast<qint32>(Spin_Length->IntValue()));
    });
    connect(MeEnum, &QPlainTextEdit::textChanged, this, [this] {
        if (auto* part = PropertyObjectAs<TKClass_InputPropertyString>(); part && !InSetup())
            part->SetEnumeration(MeEnum->toPlainText());
    });
    connect(EDDef, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (auto* part = PropertyObjectAs<TKClass_InputPropertyString>(); part && !InSetup())
            part->SetDefaultValue(text);
    });
}

// Gives null for a variant that has no box here, such as ipnt_increment or ipnt_statistic, so a
// caller looping over the variants has to test the result.
TKolvexCheckBox* TKFRM_InputPropertyString::AllowBox(int variant) const
{
    switch (variant) {
    case ipnt_constant:
        return CBConstant;
    case ipnt_list:
        return CBList;
    case ipnt_novalue:
        return CBNoValue;
    case ipnt_auto:
        return CBAuto;
    default:
        return nullptr;
    }
}

TKolvexRadioButton* TKFRM_InputPropertyString::DefaultButton(int variant) const
{
    switch (variant) {
    case ipnt_constant:
        return RBDConstant;
    case ipnt_list:
        return RBDList;
    case ipnt_novalue:
        return RBDNoValue;
    case ipnt_auto:
        return RBDAuto;
    default:
        return nullptr;
    }
}

void TKFRM_InputPropertyString::SetupEdits()
{
    // Setting the texts below emits textChanged; without this guard the connected lambdas would
    // write into the part while it is still being loaded.
    TKFrameSetup setup(this);
    const auto* part = PropertyObjectAs<TKClass_InputPropertyString>();
    if (!part)
        return;
    MeEnum->setPlainText(part->Enumeration());
    RB_FreeText->setChecked(part->PropertyType() == tipt_Simple);
    RB_Enum->setChecked(part->PropertyType() == tipt_Enum);
    RB_Dictionary->setChecked(part->PropertyType() == tipt_Dict);
    Spin_Length->SetIntValue(part->PropertyLength());
    EDDef->SetText(part->DefaultValue());
    // A default variant without a button of its own, for example ipnt_increment, shows as list.
    // That is display only; the part keeps its variant until a default button is clicked.
    switch (part->DefaultInputType()) {
    case ipnt_novalue:
        RBDNoValue->setChecked(true);
        break;
    case ipnt_auto:
        RBDAuto->setChecked(true);
        break;
    case ipnt_constant:
        RBDConstant->setChecked(true);
        break;
    default:
        RBDList->setChecked(true);
        break;
    }
    CBConstant->setChecked(part->AllowInputTypeConstant());
    CBList->setChecked(part->AllowInputTypeList());
    CBNoValue->setChecked(part->AllowInputTypeNoValue());
    CBAuto->setChecked(part->AllowInputTypeAuto());
    // Has to come last, since it reads the check marks set above.
    UpdateEnabling();
}

// Changes nothing but the enabled state: a greyed enumeration, length or default button keeps its
// content or check mark, and so does the part. While ShowDisabled() holds, the controls are left
// as they are.
void TKFRM_InputPropertyString::UpdateEnabling()
{
    if (ShowDisabled())
        return;
    MeEnum->setEnabled(RB_Enum->isChecked());
    Spin_Length->setEnabled(RB_FreeText->isChecked());
    RBDConstant->setEnabled(CBConstant->isChecked());
    RBDList->setEnabled(CBList->isChecked());
    RBDNoValue->setEnabled(CBNoValue->isChecked());
    RBDAuto->setEnabled(CBAuto->isChecked());
}

// Reads the group instead of the sender; Qt emits clicked after the check marks have moved, so the
// new kind already shows here. With neither free text nor dictionary checked, the kind is the
// enumeration.
void TKFRM_InputPropertyString::KindClicked()
{
    auto* part = PropertyObjectAs<TKClass_InputPropertyString>();
    if (InSetup() || !part)
        return;
    part->SetPropertyType(RB_FreeText->isChecked() ? tipt_Simple : RB_Dictionary->isChecked() ? tipt_Dict : tipt_Enum);
    UpdateEnabling();
    part->TreeViewUI_RefreshChildNodes(true);
}

void TKFRM_InputPropertyString::DefaultClicked()
{
    auto* part = PropertyObjectAs<TKClass_InputPropertyString>();
    if (InSetup() || !part)
        return;
    part->SetDefaultInputType(RBDNoValue->isChecked()   ? ipnt_novalue
                              : RBDAuto->isChecked()     ? ipnt_auto
                              : RBDConstant->isChecked() ? ipnt_constant
                                                         : ipnt_list);
}

// One handler serves the four boxes and writes all four flags, the unchanged ones with the value
// they had.
void TKFRM_InputPropertyString::AllowClicked()
{
    auto* part = PropertyObjectAs<TKClass_InputPropertyString>();
    if (InSetup() || !part)
        return;
    part->SetAllowInputTypeConstant(CBConstant->isChecked());
    part->SetAllowInputTypeList(CBList->isChecked());
    part->SetAllowInputTypeNoValue(CBNoValue->isChecked());
    part->SetAllowInputTypeAuto(CBAuto->isChecked());
    UpdateEnabling();
}
