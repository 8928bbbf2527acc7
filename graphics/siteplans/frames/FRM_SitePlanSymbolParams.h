#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCheckBox;

// The outline pen of a point-symbol scene: in the symbol's colour (201) and the line row.
class TKFRM_SitePlanSymbolParams : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_SitePlanSymbolParams, TKElementPropertyFrame)
public:
    explicit TKFRM_SitePlanSymbolParams(QWidget* owner);

    TKolvexCheckBox* CBColFromS = nullptr;
    TK3PropertyFrame* SubFrameLine = nullptr;

protected:
    void FillEdits() override;
};
