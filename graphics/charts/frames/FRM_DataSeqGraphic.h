#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

#include <array>

class TKolvexRadioButton;

// How a data-sequence series is drawn (TKClass_DataSeqGraphic): curve, bars, table, symbols, or
// curve and symbols. The kind decides which drawing parts the node shows.
class TKFRM_DataSeqGraphic : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_DataSeqGraphic, TKElementPropertyFrame)
public:
    explicit TKFRM_DataSeqGraphic(QWidget* owner);

    // The buttons of the kinds, entry i for kind i.
    std::array<TKolvexRadioButton*, 5> RBDrawType {};

protected:
    void FillEdits() override;
    void FillHelpValues() override;
};
