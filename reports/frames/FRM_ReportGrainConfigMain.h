#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class QPushButton;
class TKolvexLabel;
class TKolvexMemo;
class TKolvexSpinEdit;

// The particle-size parameter table of a grain-size report: the macro text of its parameters
// (built in the macro-field dialog) and the cell width (203 each).
class TKFRM_ReportGrainConfigMain : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_ReportGrainConfigMain, TKElementPropertyFrame)
public:
    explicit TKFRM_ReportGrainConfigMain(QWidget* owner);

    TKolvexMemo* mem_Params = nullptr;
    TKolvexLabel* LBWide = nullptr;
    TKolvexSpinEdit* tbx_Wide = nullptr;
    QPushButton* btn_Create = nullptr;

    void CreateClick();

protected:
    void FillEdits() override;
};
