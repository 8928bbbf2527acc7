#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class QComboBox;
class QRadioButton;
class TKolvexCheckBox;
class TKolvexLabel;

// A reference to an input parameter of the link configuration: the parameter chosen by its
// name with its GUID, description and type shown, the automatic-value switches and the check
// of value changes in a sequence.
class TKFRM_InputPropertyRef : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_InputPropertyRef, TK3PropertyFrame)
public:
    explicit TKFRM_InputPropertyRef(QWidget* owner);

    void SetupEdits() override;
    void SetFrameEditMode(bool EditMode) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    QComboBox* CBParameter = nullptr;
    TKolvexLabel* LBGUID = nullptr;
    TKolvexLabel* LBDescription = nullptr;
    TKolvexLabel* LBType = nullptr;
    TKolvexCheckBox* CBAllowAutomatic = nullptr;
    TKolvexCheckBox* CBAutomaticDefault = nullptr;
    TKolvexLabel* LBSeriesCheck = nullptr;
    QRadioButton* RBNone = nullptr;
    QRadioButton* RBIncrease = nullptr;
    QRadioButton* RBDecrease = nullptr;
    QRadioButton* RBIncreaseEqual = nullptr;
    QRadioButton* RBDecreaseEqual = nullptr;

private:
    void RefreshParameterLabels();
    void RefreshAutomaticDefault();
    void SeriesCheckClicked();

    bool FEditMode = true;
};
