#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKClass_EGIS_LayerQuery;
class TKolvexButton;
class TKolvexLabel;
class TKolvexMemo;

// The presentation options of a query's map layer: the layer parameters as text (Memo1, every
// edit reports 303) and the Build button, which edits the parameters of a query layer inside a
// map in the layer-properties form; outside a map it shows 4887. The frame fills its panel.
class TKFRM_EGIS_LayerConfig : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_EGIS_LayerConfig, TKElementPropertyFrame)
public:
    explicit TKFRM_EGIS_LayerConfig(QWidget* owner);

    TKolvexLabel* LB1 = nullptr;
    TKolvexMemo* Memo1 = nullptr;
    TKolvexButton* Btn_Build = nullptr;

    void Btn_BuildClick();
    // The query layer of a map document the edited options belong to; none outside a map.
    TKClass_EGIS_LayerQuery* OwningMapQueryLayer() const;

protected:
    void FillEdits() override;
    void FillHelpValues() override;
};
