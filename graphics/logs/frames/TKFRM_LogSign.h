#pragma once

#include "graphics/logs/frames/TKLogPropertyFrame.h"

#include <array>

class TKolvexLabel;
class TKolvexRadioButton;

// How the fill patterns of a layer are chosen (TKClass_LayerSign), 203. With the automatic choice
// and a loaded object, LB1 names the choice the automatic mode takes for the object's translation
// type.
class TKFRM_LogSign : public TKLogPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_LogSign, TKLogPropertyFrame)
public:
    explicit TKFRM_LogSign(QWidget* owner);

    TKolvexRadioButton* RBAuto = nullptr;
    TKolvexRadioButton* RBMerge = nullptr;
    TKolvexRadioButton* RBProzent = nullptr;
    TKolvexRadioButton* RBProzentMain = nullptr;
    TKolvexRadioButton* RBKopf = nullptr;
    TKolvexRadioButton* RBEcht = nullptr;
    TKolvexLabel* LB1 = nullptr;

    // The caption of a choice (1 to 5, the values after the automatic one); empty otherwise.
    static QString ChoiceText(qint32 value);

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void UpdateInfo();
    std::array<TKolvexRadioButton*, 6> FButtons{};
};
