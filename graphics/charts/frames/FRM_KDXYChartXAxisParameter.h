#pragma once

#include "graphics/charts/frames/FRM_KDChartParameter.h"

class TKolvexSpinEdit;

// The x axis of an XY chart (TKClass_KDChartAxis through TKFrame_XYChartXAxis): the controls of
// the parameter frame, and whether the records build the axis categories (203, the axis nodes
// rebuilt) with the categories' label macro and distance formula (203) and the label angle
// (202). With categories the parameter's formula is not edited; without them the category
// controls are not.
class TKFRM_KDXYChartXAxisParameter : public TKFRM_KDChartParameter {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KDXYChartXAxisParameter, TKFRM_KDChartParameter)
public:
    explicit TKFRM_KDXYChartXAxisParameter(QWidget* owner);

    TKolvexPanel* PNCategories = nullptr;
    TKolvexCheckBox* CBCategories = nullptr;
    TKolvexLabel* LBCategoriesLabel = nullptr;
    TKolvexBtnEdit* EDCategoriesLabel = nullptr;
    TKolvexLabel* LBDistance = nullptr;
    TKolvexBtnEdit* EDDistance = nullptr;
    TKolvexLabel* LBAngle = nullptr;
    TKolvexSpinEdit* EDAngle = nullptr;

    void EditCategoriesLabel();
    void EditDistanceFormula();

protected:
    void FillEdits() override;

private:
    void UpdateEnabling();
};
