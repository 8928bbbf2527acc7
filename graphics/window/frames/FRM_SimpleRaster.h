#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TSignBox;

// A one-sign bitmap pattern (TKClass_MergedSign): the picker of brush styles shows main sign 1's
// number as its position; a choice stores the position as the number and reports 201.
class TKFRM_SimpleRaster : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_SimpleRaster, TKElementPropertyFrame)
public:
    explicit TKFRM_SimpleRaster(QWidget* owner);

    TSignBox* TheSignBox = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;
};
