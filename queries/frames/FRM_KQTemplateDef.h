#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexCheckBox;
class TKolvexLabel;

// The options of a single-query template: DISTINCT in the object manager and for the shape
// export (304 each), and ignoring SQL errors (303). Clicking the export box's label stores the
// box's state again.
class TKFRM_KQTemplateDef : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_KQTemplateDef, TK3PropertyFrame)
public:
    explicit TKFRM_KQTemplateDef(QWidget* owner);
    void SetupEdits() override;

    TKolvexCheckBox* CBKOMDistinct = nullptr;
    TKolvexCheckBox* CBSHPDistinct = nullptr;
    TKolvexLabel* LBSHPDistinct = nullptr;
    TKolvexCheckBox* CBIgnoreSQLError = nullptr;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};
