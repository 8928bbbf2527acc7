#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexEdit;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexListView;

// A classification, generalisation or profile type: name and the ids of its layer
// definitions, packets or sequences, beside the list of those the layer query defines. The
// texts follow the kind.
class TKFRM_SVQ_Operation : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_SVQ_Operation, TK3PropertyFrame)
public:
    explicit TKFRM_SVQ_Operation(QWidget* owner);
    void SetupEdits() override;

    TKolvexLabel* LBName = nullptr;
    TKolvexEdit* EDName = nullptr;
    TKolvexGroupBox* GBIDs = nullptr;
    TKolvexEdit* EDIDs = nullptr;
    TKolvexLabel* LBCandidates = nullptr;
    TKolvexListView* LVCandidates = nullptr;
};
