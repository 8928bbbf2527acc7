#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexMemo;

// The join text of a single-query template: line breaks become blanks, the text is trimmed and
// stored in From (304).
class TKFRM_KQTemplateJoin : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_KQTemplateJoin, TK3PropertyFrame)
public:
    explicit TKFRM_KQTemplateJoin(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexMemo* MEFrom = nullptr;
};
