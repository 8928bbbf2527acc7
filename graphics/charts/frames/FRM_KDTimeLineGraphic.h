#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCBDropDownList;
class TKolvexCheckBox;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexSpinEdit;

// How a time-line series is drawn (TKClass_KDTimeLineGraphic): curve (step plot, breaks after a
// time interval, to the end of the diagram), bars (width in millimetres, only at breaks, full
// frame), symbols (only at breaks) and the legend entry. Switching curve, bars or symbols
// rebuilds the children in the tree.
class TKFRM_KDTimeLineGraphic : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KDTimeLineGraphic, TKElementPropertyFrame)
public:
    explicit TKFRM_KDTimeLineGraphic(QWidget* owner);

    TKolvexGroupBox* GBCurve = nullptr;
    TKolvexCheckBox* CBDrawCurve = nullptr;
    TKolvexCheckBox* CBDrawStair = nullptr;
    TKolvexCheckBox* CBBreakCurve = nullptr;
    TKolvexLabel* LBBreakCurve = nullptr;
    TKolvexSpinEdit* EDBreakValue = nullptr;
    TKolvexCBDropDownList* DRBreakTime = nullptr;
    TKolvexCheckBox* CBDrawToEnd = nullptr;
    TKolvexGroupBox* GBBar = nullptr;
    TKolvexCheckBox* CBDrawBar = nullptr;
    TKolvexLabel* LBBarWide = nullptr;
    TKolvexSpinEdit* EDBarWide = nullptr;
    TKolvexCheckBox* CBBarBreakOnly = nullptr;
    TKolvexLabel* LBBarBreakOnly = nullptr;
    TKolvexCheckBox* CBBarComplete = nullptr;
    TKolvexGroupBox* GBSymbols = nullptr;
    TKolvexCheckBox* CBDrawSymbols = nullptr;
    TKolvexCheckBox* CBSymbolsBreakOnly = nullptr;
    TKolvexLabel* LBSymbolsBreakOnly = nullptr;
    TKolvexGroupBox* GBLegend = nullptr;
    TKolvexCheckBox* CBShowInLegend = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void DrawSwitch(quint8 Ident, bool On);
    void UpdateEnabling();
};
