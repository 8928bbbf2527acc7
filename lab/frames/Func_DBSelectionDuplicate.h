#pragma once

#include "lab/frames/Func_DBCreateEditSelection.h"

// Copies the node's selection into its query (CWT_DuplSelection) and selects the copy's node.
class TDuplicateSelection : public TFuncDBSelectionBase {
    Q_OBJECT
public:
    explicit TDuplicateSelection(QWidget* Owner = nullptr);
    bool LoadObjToMethod() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};
