#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class IKolvexElementProblemInfo;
class TKolvexBevel;
class TKolvexComponentBorder;
class TKolvexLabel;
class TKolvexMemo;

// The graphic element a hint pane speaks of: the bound object itself when it is one (it offers
// IKolvexElementProblemInfo), else the element it lies below (GetParentGraphicElementar); none
// when there is none.
IKolvexElementProblemInfo* KolvexHintElement(TK_Kolvex* object);

// The element-information pane: the element's problem and its solution, or, when the element
// is shown correctly (problem 1180), the view information.
class TKFRM_HintElementInfo : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_HintElementInfo, TK3PropertyFrame)
public:
    explicit TKFRM_HintElementInfo(QWidget* owner);

    void SetupEdits() override;
    // The base behaviour; Param 1 fills the pane again as well.
    void RefreshPropertyFrameData(qint32 Param) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexLabel* LBHint = nullptr;
    TKolvexBevel* BV1 = nullptr;
    TKolvexLabel* LBPro = nullptr;
    TKolvexLabel* LBSol = nullptr;
    TKolvexComponentBorder* ProBorder = nullptr;
    TKolvexMemo* ProMemo = nullptr;
    TKolvexComponentBorder* SolBorder = nullptr;
    TKolvexMemo* SolMemo = nullptr;
};
