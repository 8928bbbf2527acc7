#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class QPushButton;
class TADC_EGISMapInfo;
class TKClass_DrawVarPicture;
class TKClass_EGIS_MapLayoutExtent;
class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexPanel;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// The step of the spin edits of a map extent at the map's scale: s = scale / 100; 0.1 below 1;
// else 1 while Trunc(s) has fewer than 3 digits, and s rounded to a multiple of 10^(d - 1) for d
// digits otherwise.
double MapLayoutExtentSpinStep(double Scale);

// The extent of a map layout: the map's scale (chosen in a dialog that refuses drawings larger
// than 10 m), the automatic, user-defined or user-defined centred extent with its rounding, the
// centre and the centre macros. Edits report 202, the keep-scale box 293 and an accepted scale
// 291.
class TKFRM_EGIS_MapLayoutExtent : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_EGIS_MapLayoutExtent, TKElementPropertyFrame)
public:
    // The largest drawing of a map, in 1/10 mm (10 m).
    static constexpr qint32 MaxDrawingSize = 100000;

    explicit TKFRM_EGIS_MapLayoutExtent(QWidget* owner);

    // The scale dialog opened from the scale edit: the map scaled to the accepted value unless
    // the drawing would be larger than 10 m (then message 4083 and nothing changes).
    void ChooseScale();

    TKolvexEdit* REScale = nullptr;
    TKolvexCheckBox* CBKeep = nullptr;
    TKolvexRadioButton* RBAuto = nullptr;
    TKolvexRadioButton* RBUser = nullptr;
    TKolvexRadioButton* RBCenter = nullptr;
    TKolvexPanel* PNAutoExtend = nullptr;
    TKolvexPanel* PNUserExtend = nullptr;
    TKolvexPanel* PNUserCenter = nullptr;
    // The map's full extent: min x, min y, max x, max y.
    TKolvexLabel* LBFull[4] = {};
    TKolvexSpinEdit* REX1 = nullptr;
    TKolvexSpinEdit* REY1 = nullptr;
    TKolvexSpinEdit* REX2 = nullptr;
    TKolvexSpinEdit* REY2 = nullptr;
    QPushButton* BTSetMax = nullptr;
    TKolvexCheckBox* CBRound = nullptr;
    TKolvexCheckBox* CBRound1 = nullptr;
    TKolvexSpinEdit* EDR = nullptr;
    TKolvexSpinEdit* EDR1 = nullptr;
    TKolvexSpinEdit* REXC = nullptr;
    TKolvexSpinEdit* REYC = nullptr;
    TKolvexEdit* EDXMacro = nullptr;
    TKolvexEdit* EDYMacro = nullptr;
    QPushButton* BTXMacro = nullptr;
    QPushButton* BTYMacro = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TKClass_DrawVarPicture* Picture() const;
    TADC_EGISMapInfo* MapInfo() const;
    void ShowPanels();
    void ShowScale(double Scale);
    // With keep scale set the element takes the extent again at the shown scale.
    void Rescale();
    void ModeChosen();
    void ExtentEdited(TKolvexSpinEdit* Edit, quint8 Ident);
    void RoundingChanged(bool Checked);
    void StepEdited(TKolvexSpinEdit* Edit);
    void ChooseMacro(bool X);
    double FShownScale = 0.0;
};
