#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexBtnEdit;
class TKolvexCheckBox;
class TKolvexLabel;

// The connection line of a chart series (TKClass_KDChartLineConnection): drawn or not (201),
// shown in the legend (203, only for a drawn line) and the field the points are sorted by (203),
// picked in the macro-field dialog and shown by its parameter-tree name.
class TKFRM_KDChartLineConnection : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KDChartLineConnection, TKElementPropertyFrame)
public:
    explicit TKFRM_KDChartLineConnection(QWidget* owner);

    TKolvexCheckBox* CBDraw = nullptr;
    TKolvexCheckBox* CBLegend = nullptr;
    TKolvexLabel* LBSort = nullptr;
    TKolvexBtnEdit* EDSort = nullptr;

    void EDSortBtnClick();

protected:
    void FillEdits() override;
};
