/*
 * Edits one TKClass_InputProperty through a form whose controls write straight into the
 * definition. The constructor builds the controls, tags them with the property they show and
 * connects them, and SetupEdits copies the definition into them. The handlers leave the definition
 * alone while InSetup() is true, so filling the form does not write values back. Choosing another
 * kind also refreshes the child nodes in the tree, and the group members are chosen in a dialog
 * that two flags keep from opening again by itself.
 */
#include "config/frames/TKFRM_InputProperty.h"

#include "config/TK_InputProperty.h"
#include "config/frames/KolvexConfigFrameControls.h"
#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/TFRM_Dlg_PropertyValueEnumeration.h"

#include <QtWidgets/QButtonGroup>

namespace TKFRM_InputProperty_impl {
namespace {

// The named namespace around these constants keeps names such as kMsgName, which the dependence
// editor defines too, apart even when both sources are compiled as one unit.
constexpr quint16 kMsgMacroName = 2236;
constexpr quint16 kMsgDescription = 2237;
constexpr quint16 kMsgXMLName = 5066;
constexpr quint16 kMsgParameterList = 3700;
constexpr quint16 kMsgName = 2051;
constexpr quint16 kMsgHint = 5293;
constexpr quint16 kMsgNumeric = 3444;
constexpr quint16 kMsgAlphanumeric = 3445;
constexpr quint16 kMsgFileName = 6464;
constexpr quint16 kMsgDate = 3446;
constexpr quint16 kMsgParamGroup = 4612;

} // namespace
} // namespace TKFRM_InputProperty_impl

TKFRM_InputProperty::TKFRM_InputProperty(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_InputProperty_impl;
    using Def = TKClass_InputProperty;
    SetDesignSize(430, 330);
    QWidget* panel = FramePanel();
    LBGUID = MakeFrameLabel(panel, "LBGUID", QStringLiteral("GUID"), 8, 8);
    LBM = MakeFrameLabel(panel, "LBM", ConfigFrameLabelText(kMsgMacroName), 8, 31);
    EDMacroName = MakeFrameEdit(panel, "EDMacroName", 150, 28, 270);
    LBD = MakeFrameLabel(panel, "LBD", ConfigFrameLabelText(kMsgDescription), 8, 59);
    EDDesc = MakeFrameEdit(panel, "EDDesc", 150, 56, 270);
    LBXMLName = MakeFrameLabel(panel, "LBXMLName", ConfigFrameLabelText(kMsgXMLName), 8, 87);
    EDXMLName = MakeFrameEdit(panel, "EDXMLName", 150, 84, 270);
    RBNum = MakeConfigFrameRadioButton(panel, "RBNum", MessageText(kMsgNumeric), 150, 114, 130);
    RBAlpha = MakeConfigFrameRadioButton(panel, "RBAlpha", MessageText(kMsgAlphanumeric), 290, 114, 130);
    RBFileName = MakeConfigFrameRadioButton(panel, "RBFileName", MessageText(kMsgFileName), 150, 136, 130);
    RBDate = MakeConfigFrameRadioButton(panel, "RBDate", MessageText(kMsgDate), 290, 136, 130);
    // Makes the four buttons mutually exclusive; the frame is its parent and deletes it.
    auto* kinds = new QButtonGroup(this);
    for (TKolvexRadioButton* button : {RBNum, RBAlpha, RBFileName, RBDate}) {
        kinds->addButton(button);
        // The four buttons share one tag because together they show a single property.
        SetPropertyTag(button, Def::PropPropertyType);
        connect(button, &QAbstractButton::clicked, this, &TKFRM_InputProperty::KindClicked);
    }
    CBParamGroup = MakeConfigFrameCheckBox(panel, "CBParamGroup", MessageText(kMsgParamGroup), 150, 164, 270);
    LBParams = MakeFrameLabel(panel, "LBParams", ConfigFrameLabelText(kMsgParameterList), 8, 193);
    EDParams = new TKolvexBtnEdit(panel);
    EDParams->setObjectName(QStringLiteral("EDParams"));
    EDParams->setGeometry(150, 190, 270, 21);
    // The edit only displays the member names; they change through the dialog.
    EDParams->SetReadOnly(true);
    LBName = MakeFrameLabel(panel, "LBName", ConfigFrameLabelText(kMsgName), 8, 221);
    EDName = MakeFrameEdit(panel, "EDName", 150, 218, 270);
    LBHint = MakeFrameLabel(panel, "LBHint", ConfigFrameLabelText(kMsgHint), 8, 249);
    EDHint = MakeFrameEdit(panel, "EDHint", 150, 246, 270);

    SetPropertyTag(EDMacroName, Def::PropMacroName);
    SetPropertyTag(EDDesc, Def::PropDescription);
    SetPropertyTag(EDXMLName, Def::PropXMLName);
    SetPropertyTag(CBParamGroup, Def::PropEditParameterGroup);
    SetPropertyTag(EDParams, Def::PropParameterGroupParams);
    SetPropertyTag(EDName, Def::PropParameterGroupName);
    SetPropertyTag(EDHint, Def::PropHint);

    // Common guard of the text handlers and the group box: the write runs only with a definition
    // present and outside setup. It runs before store returns, so the inner lambdas may capture
    // the text by reference.
    auto store = [this](auto write) {
        if (auto* def = PropertyObjectAs<TKClass_InputProperty>(); def && !InSetup())
            write(*def);
    };
    connect(EDMacroName, &QLineEdit::textChanged, this, [this, store](const QString& text) {
        store([&](TKClass_InputProperty& def) {
            // Only the stored value is trimmed. Typing "ab " stores "ab", while the blank stays in
            // the edit so that another word can follow.
            def.SetMacroName(TrimText(text));
            // Comes after the store, so that the refresh already finds the new macro name.
            RefreshClassName();
        });
    });
    connect(EDXMLName, &QLineEdit::textChanged, this,
            [store](const QString& text) { store([&](TKClass_InputProperty& def) { def.SetXMLName(TrimText(text)); }); });
    connect(EDDesc, &QLineEdit::textChanged, this, [store](const QString& text) {
        store([&](TKClass_InputProperty& def) { def.SetDescription(TrimText(text)); });
    });
    connect(EDName, &QLineEdit::textChanged, this, [store](const QString& text) {
        store([&](TKClass_InputProperty& def) { def.SetParameterGroupName(TrimRightText(text)); });
    });
    connect(EDHint, &QLineEdit::textChanged, this, [store](const QString& text) {
        store([&](TKClass_InputProperty& def) { def.SetHint(TrimRightText(text)); });
    });
    connect(CBParamGroup, &QAbstractButton::clicked, this, [this, store] {
        store([&](TKClass_InputProperty& def) { def.SetEditParameterGroup(CBParamGroup->isChecked()); });
        // Stands outside store, so the group controls follow the box even without a definition.
        EnableGroup();
    });
    // Entering the edit opens the choice; the focus coming back from the dialog does not.
    EDParams->OnEnter = [this](QObject*) {
        if (FSkipNextEnter)
            FSkipNextEnter = false;
        else
            EditGroupMembers();
    };
    EDParams->OnBtnClick = [this](QObject*) { EditGroupMembers(); };
}

// Values other than the first three fall back to RBDate, so the result is not null once the
// constructor has run and SetupEdits can use it unchecked.
TKolvexRadioButton* TKFRM_InputProperty::KindButton(int kind) const
{
    switch (kind) {
    case iptp_numeric:
        return RBNum;
    case iptp_text:
        return RBAlpha;
    case iptp_filename:
        return RBFileName;
    default:
        return RBDate;
    }
}

// Without a definition the controls keep what they show. The setup guard has to exist before the
// first assignment, because changing a text raises textChanged and the handlers would store it
// again.
void TKFRM_InputProperty::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* def = PropertyObjectAs<TKClass_InputProperty>();
    if (!def)
        return;
    LBGUID->SetCaption(QStringLiteral("GUID: ") + def->PropertyGUID());
    // The caption now includes the GUID, so the label needs a new size to show it whole.
    LBGUID->adjustSize();
    EDMacroName->SetText(def->MacroName());
    EDDesc->SetText(def->Description());
    EDXMLName->SetText(def->XMLName());
    KindButton(def->PropertyType())->setChecked(true);
    CBParamGroup->setChecked(def->EditParameterGroup());
    EDParams->SetText(def->GetCurrentParameterGroupParamsNames());
    EDName->SetText(def->ParameterGroupName());
    EDHint->SetText(def->Hint());
    // setChecked does not emit clicked, so the group controls must be matched to the box here.
    EnableGroup();
}

// Fills in sample values; the setup guard keeps them out of a definition that may be attached.
void TKFRM_InputProperty::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    LBGUID->SetCaption(QStringLiteral("GUID"));
    EDMacroName->SetText(QStringLiteral("Par1"));
    RBNum->setChecked(true);
}

void TKFRM_InputProperty::EnableGroup()
{
    const bool group = CBParamGroup->isChecked();
    // The casts give the list one element type, which the loop needs as the controls have
    // different classes.
    for (QWidget* control : {static_cast<QWidget*>(LBParams), static_cast<QWidget*>(EDParams),
                             static_cast<QWidget*>(LBName), static_cast<QWidget*>(EDName)})
        control->setEnabled(group);
}

void TKFRM_InputProperty::KindClicked()
{
    auto* def = PropertyObjectAs<TKClass_InputProperty>();
    if (InSetup() || !def)
        return;
    const TInputPropertyType kind = RBNum->isChecked()        ? iptp_numeric
                                    : RBAlpha->isChecked()    ? iptp_text
                                    : RBFileName->isChecked() ? iptp_filename
                                                              : iptp_date;
    // A click on the button already chosen also emits clicked; leaving here spares the tree a
    // needless refresh.
    if (kind == def->PropertyType())
        return;
    // The kind is stored before the refresh, because the child nodes depend on it.
    def->SetPropertyType(kind);
    def->TreeViewUI_RefreshChildNodes(true);
}

void TKFRM_InputProperty::EditGroupMembers()
{
    auto* def = PropertyObjectAs<TKClass_InputProperty>();
    // An unticked group box disables EDParams and so blocks the choice, also for callers outside
    // this class.
    if (InSetup() || !def || FInGroupDialog || !EDParams->isEnabled())
        return;
    // Reset only on the last line, so a return added in between would keep the dialog from ever
    // opening again.
    FInGroupDialog = true;
    // The edit that had the focus gets it back when the dialog closes.
    FSkipNextEnter = EDParams->hasFocus();
    // Two temporary trees carry the choice: current is both the dialog's input and its result, and
    // the definition stays untouched unless the dialog is confirmed.
    const auto current = TK_Kolvex::CreateRoot<TK_Kolvex>();
    const auto possible = TK_Kolvex::CreateRoot<TK_Kolvex>();
    def->GetCurrentParameterGroupParams(current.get());
    def->GetPossibleParameterGroupParams(possible.get());
    const QPoint below = EDParams->mapToGlobal(QPoint(0, EDParams->height()));
    if (PropertyValueEnumerationDialog(nullptr, current.get(), possible.get(), below, EDParams->width())) {
        def->SetCurrentParameterGroupParams(current.get());
        TKFrameSetup setup(this);
        // The names are read back from the definition, so the edit shows what was stored.
        EDParams->SetText(def->GetCurrentParameterGroupParamsNames());
    }
    FInGroupDialog = false;
}
