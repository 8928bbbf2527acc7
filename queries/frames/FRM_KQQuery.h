#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexRadioButton;

// A system query: its name (right-trimmed), the kind of definition (executable query or
// template, rebuilding the child nodes), the sequence of sub-queries, the result type, foreign
// objects and the default query it replaces; 303 for every edit. The name and the sequence box
// are enabled only for an executable query in an enabled frame, the replaced query's name only
// while replacing. In the compare view the sequence box is red when the sequences differ.
class TKFRM_KQQuery : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_KQQuery, TK3PropertyFrame)
public:
    explicit TKFRM_KQQuery(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexLabel* LBName = nullptr;
    TKolvexEdit* EDName = nullptr;
    TKolvexGroupBox* GBQueryType = nullptr;
    TKolvexRadioButton* RBSysExecute = nullptr;
    TKolvexRadioButton* RBSysTemplate = nullptr;
    TKolvexCheckBox* CBExecuteSequence = nullptr;
    TKolvexGroupBox* GBResultType = nullptr;
    TKolvexRadioButton* RBObjects = nullptr;
    TKolvexRadioButton* RBMesPoints = nullptr;
    TKolvexCheckBox* CBAllowForeign = nullptr;
    TKolvexCheckBox* CBReplaceDefault = nullptr;
    TKolvexLabel* LBDefaultName = nullptr;
    TKolvexEdit* EDDefaultName = nullptr;

private:
    void UpdateEnabled();
};
