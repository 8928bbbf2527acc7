#pragma once

#include "graphics/window/frames/FRM_BasicLineWide.h"

class TKolvexGDIComboBox;

// A line style (TKClass_Line) in one row: the pen kind drawn as lines, the colour with custom
// colours, and the width as in TKFRM_BasicLineWide. Every write reports 201.
class TKFRM_BasicLineHorz : public TKFRM_BasicLineWide {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_BasicLineHorz, TKFRM_BasicLineWide)
public:
    explicit TKFRM_BasicLineHorz(QWidget* owner);

    TKolvexGDIComboBox* TypeBox = nullptr;
    TKolvexGDIComboBox* ColorBox = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void TypeChange();
    void ColorChange();
};
