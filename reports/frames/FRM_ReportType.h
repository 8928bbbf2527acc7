#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class QButtonGroup;
class TKolvexCBDropDownList;
class TKolvexLabel;
class TKolvexRadioButton;

// The kind of a report: original data, a calculated kind or a plug-in. The calculated kinds list
// the grain-size kinds only outside a multi-object frame; every choice rebuilds the definition's
// child nodes and reports 203.
class TKFRM_ReportType : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_ReportType, TKElementPropertyFrame)
public:
    explicit TKFRM_ReportType(QWidget* owner);

    TKolvexRadioButton* RBDBLocation = nullptr;
    TKolvexLabel* LB1 = nullptr;
    TKolvexRadioButton* RBDBMesswerte = nullptr;
    TKolvexLabel* LB2 = nullptr;
    TKolvexCBDropDownList* CBCalcReport = nullptr;
    TKolvexRadioButton* RBPlugin = nullptr;
    TKolvexLabel* LB3 = nullptr;
    TKolvexCBDropDownList* CBPlugin = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void UpdateEnabling();
    void RebuildChildNodes();

    QButtonGroup* FType = nullptr;
};
