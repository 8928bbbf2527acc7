#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexBtnEdit;
class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexRadioButton;

// A series of a time-line chart (TKClass_KDTimeLineSerie): its name (293, the tree node follows),
// its kind (the children in the tree follow) and its own time period, whose start and end are
// entered in the point-in-time dialog (203 each).
class TKFRM_KDTimeLineSerie : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KDTimeLineSerie, TKElementPropertyFrame)
public:
    explicit TKFRM_KDTimeLineSerie(QWidget* owner);

    TKolvexLabel* LBName = nullptr;
    TKolvexEdit* EDName = nullptr;
    TKolvexGroupBox* GBType = nullptr;
    TKolvexRadioButton* RBData = nullptr;
    TKolvexRadioButton* RBAggregation = nullptr;
    TKolvexRadioButton* RBFixedLine = nullptr;
    TKolvexRadioButton* RBRegression = nullptr;
    TKolvexGroupBox* GBTimeRange = nullptr;
    TKolvexCheckBox* CBUseTimeRange = nullptr;
    TKolvexLabel* LBStart = nullptr;
    TKolvexBtnEdit* EDStart = nullptr;
    TKolvexLabel* LBEnd = nullptr;
    TKolvexBtnEdit* EDEnd = nullptr;

    // The dialog for the start (or the end) below its edit; OK stores and shows the date-time.
    void EditTime(bool Start);

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void TypeClick(quint8 SerieType);
    void UpdateEnabling();
};
