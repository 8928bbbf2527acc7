#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class QComboBox;
class TKolvexLabel;

// One command offered for selected map objects: the drop-down list of the five commands in
// table order; a choice writes the method id and refreshes the node's name (no change code).
class TKFRM_EGIS_ObjectMethod : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_EGIS_ObjectMethod, TKElementPropertyFrame)
public:
    explicit TKFRM_EGIS_ObjectMethod(QWidget* owner);

    TKolvexLabel* LB1 = nullptr;
    QComboBox* CB1 = nullptr;

    void CB1Change();

protected:
    void FillEdits() override;
};
