#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexEdit;
class TKolvexLabel;

// A further result field of a map-layer query: the database field, trimmed, the node renamed
// (304).
class TKFRM_KQResultField : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_KQResultField, TK3PropertyFrame)
public:
    explicit TKFRM_KQResultField(QWidget* owner);
    void SetupEdits() override;

    TKolvexLabel* LBField = nullptr;
    TKolvexEdit* EDField = nullptr;
};
