#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexBtnEdit;
class TKolvexLabel;

// The text macro of one legend label (TKClass_LegendMacro). The edit only shows the macro:
// entering it or pressing its button opens the text-macro dialog with the fields of the graphic
// element above the label; a confirmed macro renames the label's node and posts 203.
class TKFRM_LegendMacro : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_LegendMacro, TKElementPropertyFrame)
public:
    explicit TKFRM_LegendMacro(QWidget* owner);

    TKolvexLabel* LBLegend = nullptr;
    TKolvexBtnEdit* EDLegend = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void EditMacro();
    bool FDialogOpen = false;
};
