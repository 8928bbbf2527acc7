#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexButton;
class TKolvexCheckBox;
class TKolvexMemo;

// The point labels of a chart series (TKClass_KDChartPointLabel): drawn or not (201) and the
// text macro (203), typed in a memo (one line per carriage return) or built in the macro-field
// dialog.
class TKFRM_KDChartPointLabel : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KDChartPointLabel, TKElementPropertyFrame)
public:
    explicit TKFRM_KDChartPointLabel(QWidget* owner);

    TKolvexCheckBox* CBDrawLabel = nullptr;
    TKolvexMemo* TextMemo = nullptr;
    TKolvexButton* BTBuild = nullptr;

    void BTBuildClick();

protected:
    void FillEdits() override;
};
