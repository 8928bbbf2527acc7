#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexGroupBox;
class TKolvexLabel;

// The object-manager options of a query: expanding the hits, their extended view, and the
// command ids offered at the query and at its hits (comma-separated; 303). A list with an entry
// that is no whole number is refused with the conversion error and keeps its ids.
class TKFRM_KQConfigKOM : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_KQConfigKOM, TK3PropertyFrame)
public:
    explicit TKFRM_KQConfigKOM(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexCheckBox* CBAllowOpen = nullptr;
    TKolvexCheckBox* CBDetails = nullptr;
    TKolvexGroupBox* GBMethods = nullptr;
    TKolvexLabel* LBQuery = nullptr;
    TKolvexEdit* EDQuery = nullptr;
    TKolvexLabel* LBResults = nullptr;
    TKolvexEdit* EDResults = nullptr;

private:
    void StoreIDs(TKolvexEdit* Edit, bool ForQuery);
};
