#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCheckBox;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// The display of a stacked aggregation (TKClass_KDTimeLineStackGraphic): whether the stack is
// drawn (the children in the tree follow), columns or areas to 100 % or with real values, the
// column width in millimetres and the full frame. Every edit posts 201.
class TKFRM_KDTimeLineStackGraphic : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KDTimeLineStackGraphic, TKElementPropertyFrame)
public:
    explicit TKFRM_KDTimeLineStackGraphic(QWidget* owner);

    TKolvexGroupBox* GBStack = nullptr;
    TKolvexCheckBox* CBDrawStack = nullptr;
    TKolvexLabel* LBColumns = nullptr;
    TKolvexRadioButton* RBColumnsPercent = nullptr;
    TKolvexRadioButton* RBColumnsReal = nullptr;
    TKolvexLabel* LBAreas = nullptr;
    TKolvexRadioButton* RBAreasPercent = nullptr;
    TKolvexRadioButton* RBAreasReal = nullptr;
    TKolvexLabel* LBStackWide = nullptr;
    TKolvexSpinEdit* EDStackWide = nullptr;
    TKolvexCheckBox* CBStackComplete = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void TypeClick(quint8 Type);
    void UpdateEnabling();
};
