#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKClass_DepthScaleAxis;
class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexPanel;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// The axis range of a depth scale (TKClass_DepthScaleAxis): direction, inclination, start at
// depth 0, the cross section's heights (only inside a section), the user range through the
// depth-range popup, the main divisions by step or by count, help ticks and the conversion
// factor. Redraws report 201, recalculations 202.
class TKFRM_DepthScaleAxis : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_DepthScaleAxis, TKElementPropertyFrame)
public:
    explicit TKFRM_DepthScaleAxis(QWidget* owner);

    TKolvexLabel* LBBezug = nullptr;
    TKolvexRadioButton* RB1 = nullptr;
    TKolvexRadioButton* RB2 = nullptr;
    TKolvexRadioButton* RB3 = nullptr;
    TKolvexCheckBox* CBAngle = nullptr;
    TKolvexCheckBox* CBStart0 = nullptr;
    TKolvexPanel* PNSection = nullptr;
    TKolvexCheckBox* CBSection = nullptr;
    TKolvexCheckBox* CBUserRange = nullptr;
    TKolvexEdit* REVon = nullptr;
    TKolvexEdit* REBis = nullptr;
    TKolvexRadioButton* RBMain = nullptr;
    TKolvexSpinEdit* EdMain = nullptr;
    TKolvexLabel* LBOder = nullptr;
    TKolvexRadioButton* RBAnzahl = nullptr;
    TKolvexSpinEdit* EdAnzahlMain = nullptr;
    TKolvexSpinEdit* EdHelp = nullptr;
    TKolvexSpinEdit* EDFactor = nullptr;

    // The range popup for the from (0) or to (1) value; true after OK.
    bool EditRange(quint8 DefField);

protected:
    void FillEdits() override;
    // First radio buttons, spin values 1, ranges 0.
    void FillHelpValues() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TKClass_DepthScaleAxis* Axis() const;
    // The element's group applies the inclination to the whole graphic.
    bool GroupUsesAngle() const;
    void ApplyEnabling();
    void DirectionClick(quint8 Direction);
    void SectionClick(bool On);
    void UserRangeClick(bool On);

    bool FInRangeDialog = false;
};
