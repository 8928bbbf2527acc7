#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexEdit;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexListView;

// A layer packet: name and the ids of its layer definitions, beside the list of the layer
// query's definitions.
class TKFRM_SVQ_Paket : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_SVQ_Paket, TK3PropertyFrame)
public:
    explicit TKFRM_SVQ_Paket(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexLabel* LBName = nullptr;
    TKolvexEdit* EDName = nullptr;
    TKolvexGroupBox* GBLayers = nullptr;
    TKolvexEdit* EDLayers = nullptr;
    TKolvexListView* LVLayers = nullptr;
};
