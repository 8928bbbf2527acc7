#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexEdit;
class TKolvexGroupBox;
class TKolvexRadioButton;

// A data-sequence series (TKClass_DataSeqSerie): the title shown instead of the parameter name.
// The group of series kinds stays hidden: every series is an original one.
class TKFRM_DataSeqSerie : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_DataSeqSerie, TKElementPropertyFrame)
public:
    explicit TKFRM_DataSeqSerie(QWidget* owner);

    TKolvexEdit* EDUserCaption = nullptr;
    TKolvexGroupBox* GBSerieType = nullptr;
    TKolvexRadioButton* RBNormal = nullptr;
    TKolvexRadioButton* RBStatistic = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void SerieTypeClick(bool Statistic);
};
