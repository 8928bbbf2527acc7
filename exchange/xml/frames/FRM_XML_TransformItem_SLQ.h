#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexCBDropDownList;
class TKolvexLabel;

// The layer-query kind: the source field, chosen among the fields the item can read and stored
// as the bracketed name of the entry (no change code).
class TKFRM_XML_TransformItem_SLQ : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_XML_TransformItem_SLQ, TK3PropertyFrame)
public:
    explicit TKFRM_XML_TransformItem_SLQ(QWidget* owner);
    void SetupEdits() override;

    TKolvexLabel* Label1 = nullptr;
    TKolvexCBDropDownList* CB_SourceField = nullptr;
};
