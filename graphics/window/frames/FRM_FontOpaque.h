#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCheckBox;
class TKolvexGDIComboBox;

// The background of a font (TKClass_Font): "opaque" and the background colour; both report 201.
class TKFRM_FontOpaque : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_FontOpaque, TKElementPropertyFrame)
public:
    explicit TKFRM_FontOpaque(QWidget* owner);

    TKolvexCheckBox* CBOpaque = nullptr;
    TKolvexGDIComboBox* CBBackColor = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;
};
