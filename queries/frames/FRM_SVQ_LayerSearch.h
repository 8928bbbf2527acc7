#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class QButtonGroup;
class TKolvexEdit;
class TKolvexGroupBox;
class TKolvexListView;
class TKolvexRadioButton;

// Which layers a layer definition searches and what it asks of their sub-layers: the
// sub-layer panel is disabled while only sub-layers are searched, its id edits and the
// only/excluded choice need restricted or required sub-layers.
class TKFRM_SVQ_LayerSearch : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_SVQ_LayerSearch, TK3PropertyFrame)
public:
    explicit TKFRM_SVQ_LayerSearch(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexGroupBox* GBSearch = nullptr;
    TKolvexRadioButton* RBEgal = nullptr;
    TKolvexRadioButton* RBMainOnly = nullptr;
    TKolvexRadioButton* RBSubOnly = nullptr;
    QButtonGroup* Search = nullptr;
    TKolvexGroupBox* GBSub = nullptr;
    TKolvexRadioButton* RBSubEgal = nullptr;
    TKolvexRadioButton* RBSubOhne = nullptr;
    TKolvexRadioButton* RBSubCan = nullptr;
    TKolvexRadioButton* RBSubMust = nullptr;
    QButtonGroup* Sub = nullptr;
    TKolvexGroupBox* GBSubMust = nullptr;
    TKolvexEdit* EDSubMust = nullptr;
    TKolvexGroupBox* GBSubOE = nullptr;
    TKolvexRadioButton* RBOnly = nullptr;
    TKolvexRadioButton* RBExcl = nullptr;
    QButtonGroup* OnlyExcl = nullptr;
    TKolvexEdit* EDSubOEDef = nullptr;
    TKolvexListView* LVLayers = nullptr;

private:
    void UpdateEnabled();
};
