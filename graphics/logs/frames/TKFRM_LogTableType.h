#pragma once

#include "graphics/logs/frames/TKLogPropertyFrame.h"

class TKolvexLabel;
class TKolvexRadioButton;

// The text surround of the tabular form (TKClass_LogTable): table, rectangle, rounded rectangle
// or circle. A change rebuilds the node's children and reports 202.
class TKFRM_LogTableType : public TKLogPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_LogTableType, TKLogPropertyFrame)
public:
    explicit TKFRM_LogTableType(QWidget* owner);

    TKolvexLabel* LBSurround = nullptr;
    TKolvexRadioButton* RBTable = nullptr;
    TKolvexRadioButton* RBRectangle = nullptr;
    TKolvexRadioButton* RBRoundRectangle = nullptr;
    TKolvexRadioButton* RBCircle = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    TKolvexRadioButton* ButtonOf(quint8 type) const;
};
