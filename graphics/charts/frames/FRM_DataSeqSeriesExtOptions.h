#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexSpinEdit;

// The options shared by all series of a data sequence (TKClass_DataSeqSeriesExtOptions): the
// break of every curve and bar series for unmeasured areas, and the drawing order.
class TKFRM_DataSeqSeriesExtOptions : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_DataSeqSeriesExtOptions, TKElementPropertyFrame)
public:
    explicit TKFRM_DataSeqSeriesExtOptions(QWidget* owner);

    TKolvexCheckBox* CBCutCurve = nullptr;
    TKolvexLabel* LBDistance = nullptr;
    TKolvexSpinEdit* EDDistance = nullptr;
    TKolvexCheckBox* CBOriginalDrawOrder = nullptr;
    TKolvexLabel* LBOriginalDrawOrder = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void DistanceEnter();
    void UpdateEnabled();
};
