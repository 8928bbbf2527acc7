#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexBtnEdit;
class TKolvexCBDropDownList;
class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexRadioButton;

// A calculated line of a time-line or XY chart series (TKClass_KDTimeLineSpecial): its kind (a
// weighted average and object data only on a time-line series), the values it takes, the macro
// of an object-data line, the legend text, whether it is drawn and shown in the legend, and its
// line in the embedded line frame. Every edit posts 203 but those of the line frame.
class TKFRM_KDTimeLineSpecial : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KDTimeLineSpecial, TKElementPropertyFrame)
public:
    explicit TKFRM_KDTimeLineSpecial(QWidget* owner);

    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;

    // The line lies below a time-line series.
    bool OnTimeLineSerie() const { return FOnTimeLineSerie; }

    TKolvexLabel* LBKind = nullptr;
    TKolvexCBDropDownList* DRKind = nullptr;
    TKolvexLabel* LBRange = nullptr;
    TKolvexRadioButton* RBShownRange = nullptr;
    TKolvexRadioButton* RBFullRange = nullptr;
    TKolvexLabel* LBMacro = nullptr;
    TKolvexBtnEdit* EDMacro = nullptr;
    TKolvexLabel* LBLegend = nullptr;
    TKolvexEdit* EDLegend = nullptr;
    TKolvexCheckBox* CBShowLine = nullptr;
    TKolvexCheckBox* CBShowInLegend = nullptr;
    TK3PropertyFrame* SubFrameLine = nullptr;

    // The macro-field dialog for the object-data macro; OK writes it.
    void EditMacro();

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void FillKinds();
    void KindChange();
    void UpdateEnabling();

    bool FOnTimeLineSerie = false;
};
