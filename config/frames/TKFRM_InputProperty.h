#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexBtnEdit;
class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexRadioButton;

// The editor of an input-parameter definition (TKClass_InputProperty): macro name, description,
// XML name, kind, hint and the parameter group. Changing the kind rebuilds the definition's
// child nodes in the tree (numeric parts, string part or file-name part, then dependencies).
class TKFRM_InputProperty : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_InputProperty, TK3PropertyFrame)
public:
    explicit TKFRM_InputProperty(QWidget* owner);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // The group-member choice: the dual-list dialog below EDParams with the current members and
    // the other definitions of the list; on confirmation the members are stored.
    void EditGroupMembers();

    TKolvexEdit* MacroNameEdit() const { return EDMacroName; }
    TKolvexEdit* DescriptionEdit() const { return EDDesc; }
    TKolvexEdit* XMLNameEdit() const { return EDXMLName; }
    TKolvexRadioButton* KindButton(int kind) const;   // a TInputPropertyType
    TKolvexCheckBox* ParamGroupBox() const { return CBParamGroup; }
    TKolvexBtnEdit* ParamsEdit() const { return EDParams; }
    TKolvexEdit* GroupNameEdit() const { return EDName; }
    TKolvexEdit* HintEdit() const { return EDHint; }
    TKolvexLabel* GUIDLabel() const { return LBGUID; }

private:
    void KindClicked();
    void EnableGroup();

    TKolvexLabel* LBGUID = nullptr;
    TKolvexLabel* LBM = nullptr;
    TKolvexLabel* LBD = nullptr;
    TKolvexLabel* LBXMLName = nullptr;
    TKolvexLabel* LBParams = nullptr;
    TKolvexLabel* LBName = nullptr;
    TKolvexLabel* LBHint = nullptr;
    TKolvexEdit* EDMacroName = nullptr;
    TKolvexEdit* EDDesc = nullptr;
    TKolvexEdit* EDXMLName = nullptr;
    TKolvexRadioButton* RBNum = nullptr;
    TKolvexRadioButton* RBAlpha = nullptr;
    TKolvexRadioButton* RBFileName = nullptr;
    TKolvexRadioButton* RBDate = nullptr;
    TKolvexCheckBox* CBParamGroup = nullptr;
    TKolvexBtnEdit* EDParams = nullptr;
    TKolvexEdit* EDName = nullptr;
    TKolvexEdit* EDHint = nullptr;
    bool FInGroupDialog = false;
    bool FSkipNextEnter = false;
};
