#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

#include <QtCore/QString>

class QButtonGroup;
class TKolvexBtnEdit;
class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// The extended range of a time-line or chart axis (TKClass_ExtValueAxisRange): a smallest
// interval, and the limits taken from macros evaluated on a series, each as an absolute value
// or as a limit the data may exceed. A stored difference checks neither limit button. A macro
// edit is enabled only with "Calculate interval" and one of its limit buttons checked; entering
// it or pressing its button opens the macro-field picker. Every change 203.
class TKFRM_ExtValueAxisRange : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_ExtValueAxisRange, TKElementPropertyFrame)
public:
    explicit TKFRM_ExtValueAxisRange(QWidget* owner);

    TKolvexCheckBox* CBUseMinRange = nullptr;
    TKolvexSpinEdit* REMinRange = nullptr;
    TKolvexCheckBox* CBRangeData = nullptr;
    TKolvexLabel* LBSerie = nullptr;
    TKolvexSpinEdit* EDSerie = nullptr;
    TKolvexLabel* LBUpper = nullptr;
    TKolvexRadioButton* RBUpperAbs = nullptr;
    TKolvexRadioButton* RBUpperMax = nullptr;
    TKolvexBtnEdit* EDUpperMacro = nullptr;
    TKolvexLabel* LBLower = nullptr;
    TKolvexRadioButton* RBLowerAbs = nullptr;
    TKolvexRadioButton* RBLowerMax = nullptr;
    TKolvexBtnEdit* EDLowerMacro = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    struct TLimit {
        TKolvexRadioButton* Abs;
        TKolvexRadioButton* Max;
        QButtonGroup* Group;
        TKolvexBtnEdit* Macro;
    };
    TLimit Upper() const { return {RBUpperAbs, RBUpperMax, FUpperGroup, EDUpperMacro}; }
    TLimit Lower() const { return {RBLowerAbs, RBLowerMax, FLowerGroup, EDLowerMacro}; }
    static void ShowLimitType(const TLimit& Limit, quint8 Type);
    void UpdateEnabling();
    void LimitTypeClick(bool UpperLimit, quint8 Type);
    void EditMacro(bool UpperLimit);

    QButtonGroup* FUpperGroup = nullptr;
    QButtonGroup* FLowerGroup = nullptr;
    bool FInMacroDialog = false;
};
