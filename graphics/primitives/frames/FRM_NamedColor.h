#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexEdit;
class TKolvexLabel;
class TKolvexGDIComboBox;

// The frame of a named colour of a user palette: its name and its colour (the standard colours with a free one). A new name refreshes the caption and reports 208; a colour reports 201.
class TKFRM_NamedColor : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_NamedColor, TK3PropertyFrame)
public:
    explicit TKFRM_NamedColor(QWidget* owner);

    void SetupEdits() override;

    TKolvexLabel* LBName = nullptr;
    TKolvexEdit* EDName = nullptr;
    TKolvexGDIComboBox* ColorBox = nullptr;

private:
    void NameChanged();
    void ColorChanged();
};
