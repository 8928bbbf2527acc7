#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKClass_KDTimeLineFixedLine;
class TKClass_KDTimeLineSerie;
class TKFRM_BasicLineHorz;
class TKolvexBtnEdit;
class TKolvexButton;
class TKolvexCBDropDownList;
class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexListBox;
class TKolvexPageControl;
class TKolvexSpeedButton;
class TKolvexSpinEdit;
class TKolvexTabSheet;
class QListWidgetItem;

// The quick-view setting of the time-line assistant (TKClass_QVC_TimeLine_Wizzard). "General":
// the controlled time axis with start and end (entered in the point-in-time dialog), symbols,
// the automatic or user-defined y range with its divisions (or the values computed when the
// chart was drawn), the curve break and the ground-level and maximum lines. "Free lines": the
// fixed-line series of the assistant's series copy, each shown or hidden by its tick; the
// selected one's legend name, value and line. Changes post their codes only while "Refresh
// automatically" is ticked; ticking it and "Refresh" post 203.
class TKFRM_QVC_TimeLine_Wizzard : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_QVC_TimeLine_Wizzard, TKElementPropertyFrame)
public:
    explicit TKFRM_QVC_TimeLine_Wizzard(QWidget* owner);

    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void SetupEdits() override;

    // The fixed-line series selected in the list; none while the list is empty.
    TKClass_KDTimeLineSerie* CurrentLine = nullptr;
    // The fields of the selected fixed line are being filled: their events do nothing.
    bool IsInChangeMode = false;

    TKolvexPageControl* PageControl = nullptr;
    TKolvexTabSheet* Tab1 = nullptr;
    TKolvexTabSheet* Tab2 = nullptr;
    TKolvexCheckBox* CB_UserTimeRange = nullptr;
    TKolvexLabel* LBVon = nullptr;
    TKolvexBtnEdit* EdVon = nullptr;
    TKolvexLabel* LBBis = nullptr;
    TKolvexBtnEdit* EdBis = nullptr;
    TKolvexCheckBox* CB_ShowSymbol = nullptr;
    TKolvexCheckBox* CB_AutoYScale = nullptr;
    TKolvexLabel* LBYVon = nullptr;
    TKolvexSpinEdit* EdYVon = nullptr;
    TKolvexLabel* LBYBis = nullptr;
    TKolvexSpinEdit* EdYBis = nullptr;
    TKolvexLabel* LBTeile = nullptr;
    TKolvexSpinEdit* ED_Teile = nullptr;
    TKolvexSpeedButton* SBtn1 = nullptr;
    TKolvexCheckBox* CBBreakC = nullptr;
    TKolvexLabel* LBBreak = nullptr;
    TKolvexSpinEdit* EDBreakValue = nullptr;
    TKolvexCBDropDownList* DRBreakTime = nullptr;
    TKolvexCheckBox* CB_Hoehe = nullptr;
    TKolvexCheckBox* CB_Maximum = nullptr;
    TKolvexListBox* CheckLBFreeLines = nullptr;
    TKolvexLabel* LBFreeLineName = nullptr;
    TKolvexEdit* ED_FreeLineName = nullptr;
    TKolvexLabel* LBFreeLineValue = nullptr;
    TKolvexSpinEdit* ED_FreeLineValue = nullptr;
    TKFRM_BasicLineHorz* SubFrameLine = nullptr;
    TKolvexCheckBox* CB_AutoRefresh = nullptr;
    TKolvexButton* Btn_Refresh = nullptr;

    void EditTime(bool Start);
    // The range fields take the values computed when the chart was last drawn.
    void TakeAutomaticValues();

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    // The code, while the changes are refreshed automatically.
    void Post(quint16 Code);
    void FillFreeLines();
    void SelectFreeLine(int Row);
    void FreeLineTicked(QListWidgetItem* Item);
    void BindLineFrame();
    void UpdateEnabling();
    TKClass_KDTimeLineFixedLine* CurrentFixedLine() const;
};
