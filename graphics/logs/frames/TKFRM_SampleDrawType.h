#pragma once

#include "graphics/logs/frames/TKLogPropertyFrame.h"

class TKolvexCheckBox;
class TKolvexRadioButton;

// How a sample column is drawn (TKClass_SampleDrawType), 202: graphically or as a table (the
// node's children are rebuilt for the form), and its width fitted to the symbols.
class TKFRM_SampleDrawType : public TKLogPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_SampleDrawType, TKLogPropertyFrame)
public:
    explicit TKFRM_SampleDrawType(QWidget* owner);

    TKolvexRadioButton* RBGraphic = nullptr;
    TKolvexRadioButton* RBTable = nullptr;
    TKolvexCheckBox* CBAutoX = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;
};
