#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexButton;
class TKolvexCheckBox;

// The switches of a time-line regression (TKClass_KDTimeLineRegression): time as an influencing
// factor (203) and the detailed protocol (the children in the tree follow; 203 only when the log
// options can write a log). The wizard button asks the frame handler to refresh the tree.
class TKFRM_KDTimeLineRegression : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KDTimeLineRegression, TKElementPropertyFrame)
public:
    explicit TKFRM_KDTimeLineRegression(QWidget* owner);

    TKolvexCheckBox* CBTimeAsInput = nullptr;
    TKolvexCheckBox* CBDetailProtocol = nullptr;
    TKolvexButton* BTWizard = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void DetailProtocolClick(bool On);
};
