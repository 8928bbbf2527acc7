#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexRadioButton;

// The editor of the file-name part of a definition (TKClass_InputPropertyFileName): direction
// (existing file or output file), the file filter and whether no value is allowed.
class TKFRM_InputPropertyFileName : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_InputPropertyFileName, TK3PropertyFrame)
public:
    explicit TKFRM_InputPropertyFileName(QWidget* owner);

    void SetupEdits() override;

    TKolvexRadioButton* InButton() const { return RBIn; }
    TKolvexRadioButton* OutButton() const { return RBOut; }
    TKolvexEdit* ExtensionsEdit() const { return EDExt; }
    TKolvexCheckBox* NoValueBox() const { return CBNoValue; }
    TKolvexLabel* ExtensionsLabel() const { return LBExt; }

private:
    TKolvexRadioButton* RBIn = nullptr;
    TKolvexRadioButton* RBOut = nullptr;
    TKolvexLabel* LBExt = nullptr;
    TKolvexEdit* EDExt = nullptr;
    TKolvexCheckBox* CBNoValue = nullptr;
};
