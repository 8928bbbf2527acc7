/*
 * Declares a panel with two spin edits; the constructor connects them to the symbol, and the two
 * fill methods supply either its values or samples.
 */
#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexSpinEdit;

// The drawn size of a symbol (TKClass_DataSeqSymbol) in millimetres.
class TKFRM_DataSeqSymbol : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_DataSeqSymbol, TKElementPropertyFrame)
public:
    explicit TKFRM_DataSeqSymbol(QWidget* owner);

    TKolvexSpinEdit* EDWidth = nullptr;
    TKolvexSpinEdit* EDHeight = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;
};
