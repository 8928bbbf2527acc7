#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKClass_DataSeqSeriesOptions;
class TKolvexCheckBox;
class TKolvexGroupBox;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// The arrangement of the series of a data sequence (the series options of a
// TKClass_DataSeqDrawSeries): original or stacked (optionally to 100 %), superimposed (with one
// parameter axis per series if wanted) or side by side with the widths and spacings of their
// tracks.
class TKFRM_DataSeqDrawSeries : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_DataSeqDrawSeries, TKElementPropertyFrame)
public:
    explicit TKFRM_DataSeqDrawSeries(QWidget* owner);

    TKolvexGroupBox* GBDiagramType = nullptr;
    TKolvexRadioButton* RBOriginal = nullptr;
    TKolvexRadioButton* RBStack = nullptr;
    TKolvexCheckBox* CBStapel100 = nullptr;
    TKolvexGroupBox* GBOrder = nullptr;
    TKolvexRadioButton* RBSuperimpose = nullptr;
    TKolvexCheckBox* CBAxisEachSerie = nullptr;
    TKolvexRadioButton* RBEachSerie = nullptr;
    TKolvexGroupBox* GBOrderOptions = nullptr;
    TKolvexCheckBox* CBDrawEmptySeries = nullptr;
    TKolvexCheckBox* CBSerieWidth = nullptr;
    TKolvexSpinEdit* EDSerieWidth = nullptr;
    TKolvexCheckBox* CBSerieSpacing = nullptr;
    TKolvexSpinEdit* EDSerieSpacing = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    TKClass_DataSeqSeriesOptions* Options() const;
    // The write to the series options, then the code; false while filling or without options.
    template <class F>
    bool EditOptions(quint16 ChangeCode, F&& Write);
    void ArrangeClick(bool EachSerie);
    void AxisEachSerieClick(bool On);
    void UpdateEnabled();
};
