#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexCxGrid;
class TKolvexPanel;

// A table shown in a data grid filling the frame: each SetupEdits makes the grid anew (the
// previous one releases its views and is freed first), bound to the table in its original
// units, with units in the column headers and every column fitted to its content. The frame
// stores nothing; editing happens in the grid.
class TKFRM_Table : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_Table, TK3PropertyFrame)
public:
    explicit TKFRM_Table(QWidget* owner);
    ~TKFRM_Table() override;
    void SetupEdits() override;

    TKolvexPanel* GridPanel = nullptr;
    TKolvexCxGrid* Grid = nullptr;

private:
    void FreeGrid();
};
