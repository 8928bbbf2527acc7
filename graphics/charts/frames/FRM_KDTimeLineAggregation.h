#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexBtnEdit;
class TKolvexCBDropDownList;
class TKolvexLabel;
class TKolvexRadioButton;

// How an aggregated time-line series combines others (TKClass_KDTimeLineAggregation): the
// numbers of the source series (entered in the text dialog), the statistic and which values
// take part. Every edit posts 203; a new statistic, and new numbers of a stack, rebuild the
// series' node in the tree, since a stack shows other children.
class TKFRM_KDTimeLineAggregation : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KDTimeLineAggregation, TKElementPropertyFrame)
public:
    explicit TKFRM_KDTimeLineAggregation(QWidget* owner);

    TKolvexLabel* LBSeries = nullptr;
    TKolvexBtnEdit* EDSeries = nullptr;
    TKolvexLabel* LBStatistic = nullptr;
    TKolvexCBDropDownList* DRStatistic = nullptr;
    TKolvexLabel* LBValues = nullptr;
    TKolvexRadioButton* RBEqualTime = nullptr;
    TKolvexRadioButton* RBAllValues = nullptr;

    // The text dialog for the series numbers at the edit; a changed text is stored.
    void EditSeries();

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void StatisticChange(int Index);
    void RebuildSerie();
};
