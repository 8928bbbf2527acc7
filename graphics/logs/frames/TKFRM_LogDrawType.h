#pragma once

#include "graphics/logs/frames/TKLogPropertyFrame.h"

class TKolvexRadioButton;

// The draw type of a log (TKClass_LogGraphic): graphically or tabular. A change rebuilds the
// node's children and reports 211.
class TKFRM_LogDrawType : public TKLogPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_LogDrawType, TKLogPropertyFrame)
public:
    explicit TKFRM_LogDrawType(QWidget* owner);

    TKolvexRadioButton* RBGraphic = nullptr;
    TKolvexRadioButton* RBTable = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void TypeClick(quint8 type);
};
