#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexSpinEdit;

// The link of a data-sequence series (TKClass_DataSeqLink): the connection to a second parameter
// with its difference labels, or, for curves and bars, the band up to the second parameter.
class TKFRM_DataSeqLink : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_DataSeqLink, TKElementPropertyFrame)
public:
    explicit TKFRM_DataSeqLink(QWidget* owner);

    TKolvexCheckBox* CBUseLink = nullptr;
    TKolvexLabel* LBBand = nullptr;
    TKolvexCheckBox* CBDrawValues = nullptr;
    TKolvexLabel* LBDecimals = nullptr;
    TKolvexSpinEdit* EDDecimals = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    // The link drawn as a band or as a connection with labels.
    void ArrangeFor(bool Band);
    void UpdateEnabled();
};
