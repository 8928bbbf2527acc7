#pragma once

#include "graphics/logs/frames/TKLogPropertyFrame.h"

class TKolvexLabel;
class TKolvexRadioButton;

// The kind of a log's layer query (TKClass_LogLayerQuery): a layer query file or a single
// condition. A choice rebuilds the node's children and posts 203.
class TKFRM_LogLayerQuery : public TKLogPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_LogLayerQuery, TKLogPropertyFrame)
public:
    explicit TKFRM_LogLayerQuery(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexRadioButton* RBOperation = nullptr;
    TKolvexLabel* LBOperation = nullptr;
    TKolvexRadioButton* RBSingleQuery = nullptr;
    TKolvexLabel* LBSingleQuery = nullptr;
};
