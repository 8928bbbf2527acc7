#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKClass_Section;
class TKFRM_ZReihenfolge;
class TKolvexButton;
class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexLabel;

// A cross section in the property pane, aligned to the client area: its name (293), the four
// steps of the work, the start and stop of its construction (230, 231), the link options,
// breaking it up after a question (229), the refresh from the databases (232), the automatic page
// layout, visibility and the drawing order of its elements.
class TKFRM_Section : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_Section, TK3PropertyFrame)
public:
    explicit TKFRM_Section(QWidget* owner);
    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexEdit* EDName = nullptr;
    TKolvexLabel* LBStep1 = nullptr;
    TKolvexLabel* LBStep2 = nullptr;
    TKolvexLabel* LBStep3 = nullptr;
    TKolvexLabel* LBStep4 = nullptr;
    TKolvexButton* BTS = nullptr;          // start / close
    TKolvexButton* BTOptions = nullptr;
    TKolvexButton* BTA = nullptr;          // break up
    TKolvexButton* BTRefresh = nullptr;
    TKolvexCheckBox* CBKPage = nullptr;
    TKolvexButton* BTVisible = nullptr;
    TKolvexButton* BTInvisible = nullptr;
    TKFRM_ZReihenfolge* SubFrameZReihe = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TKClass_Section* Section() const;
    void StartStop();
    void BreakOff();
    void ArrangeSteps();
};
