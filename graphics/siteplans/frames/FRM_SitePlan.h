#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKClass_SitePlan;
class TKFRM_ZReihenfolge;
class TKolvexButton;
class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexLabel;

// A site plan in the property pane, aligned to the client area: its name (293), the steps of the
// work, the start and stop of its construction (236, 237), breaking it up after a question (229),
// the automatic page layout and the use in the layout overview, and its drawing order.
class TKFRM_SitePlan : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_SitePlan, TK3PropertyFrame)
public:
    explicit TKFRM_SitePlan(QWidget* owner);
    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexEdit* EDName = nullptr;
    TKolvexLabel* LBStep1 = nullptr;
    TKolvexLabel* LBStep2 = nullptr;
    TKolvexLabel* LBStep3 = nullptr;
    TKolvexLabel* LBStep4 = nullptr;
    TKolvexButton* BTS = nullptr;
    TKolvexButton* BTA = nullptr;
    TKolvexCheckBox* CBKPage = nullptr;
    TKolvexCheckBox* CBUseInLayoutOverview = nullptr;
    TKFRM_ZReihenfolge* SubFrameZReihe = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TKClass_SitePlan* Plan() const;
    void StartStop();
    void BreakOff();
    void ArrangeCaptions();
};
