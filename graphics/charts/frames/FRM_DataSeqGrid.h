#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCheckBox;

// The grid of a data sequence (TKClass_DataSeqGrid): down to the final depth, in front of the
// data, and drawn without data.
class TKFRM_DataSeqGrid : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_DataSeqGrid, TKElementPropertyFrame)
public:
    explicit TKFRM_DataSeqGrid(QWidget* owner);

    TKolvexCheckBox* CBBisEndtiefe = nullptr;
    TKolvexCheckBox* CBVordergrund = nullptr;
    TKolvexCheckBox* CBDrawWithOutData = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;
};
