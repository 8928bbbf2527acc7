#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexRadioButton;

// The value axis of a data sequence (TKClass_ValueAxis): one axis for all series or one per
// series, with the note that then belongs to the second choice, and whether a layout may offer
// the axis as a quick setting. Switching the choice rebuilds the tree below the axis and the
// nodes of the data sequence's series, which show or hide their own axis parameters.
class TKFRM_ValueAxis : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_ValueAxis, TKElementPropertyFrame)
public:
    explicit TKFRM_ValueAxis(QWidget* owner);

    TKolvexRadioButton* RB1 = nullptr;
    TKolvexRadioButton* RB2 = nullptr;
    TKolvexLabel* LBHint = nullptr;
    TKolvexCheckBox* CBAllowQV = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void MasterScaleClick(bool Shared);
};
