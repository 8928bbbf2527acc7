#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexRadioButton;
class TKolvexSpinEdit;

// The number of main divisions (4 to 255, 201) and the alignment, left or right (202), of a
// scale bar. It reads and writes the bound object by property index (1 divisions, 3 alignment),
// so it serves every class that has those two properties.
class TKFRM_ScaleBar : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_ScaleBar, TKElementPropertyFrame)
public:
    static constexpr quint8 PropDividers = 1;
    static constexpr quint8 PropAlignment = 3;

    explicit TKFRM_ScaleBar(QWidget* owner);

    TKolvexSpinEdit* ED_DividerCount = nullptr;
    TKolvexRadioButton* RB1 = nullptr;
    TKolvexRadioButton* RB2 = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void DividersChange();
    void AlignmentChange();
};
