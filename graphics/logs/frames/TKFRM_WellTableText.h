#pragma once

#include "graphics/logs/frames/TKLogPropertyFrame.h"

class TKolvexButton;
class TKolvexCheckBox;
class TKolvexGroupBox;
class TKolvexMemo;
class TKolvexRadioButton;

// The data text of one well table (TKClass_WellTableText), 203: shown or not, the standard macro
// of the loaded object or the user's own (edited in the memo or built in the macro-field
// dialog), and the tag alignment (not for the filter text).
class TKFRM_WellTableText : public TKLogPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_WellTableText, TKLogPropertyFrame)
public:
    explicit TKFRM_WellTableText(QWidget* owner);

    TKolvexCheckBox* CBDrawText = nullptr;
    TKolvexGroupBox* GBArt = nullptr;
    TKolvexRadioButton* RBDefault = nullptr;
    TKolvexRadioButton* RBUser = nullptr;
    TKolvexMemo* TextMemo = nullptr;
    TKolvexButton* BTCreate = nullptr;
    TKolvexGroupBox* GBAlign = nullptr;
    TKolvexRadioButton* RBAAuto = nullptr;
    TKolvexRadioButton* RBAMitte = nullptr;
    TKolvexRadioButton* RBARand = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void TypeClick(bool User);
    void MemoChange();
    void CreateClick();
    void AlignClick(quint8 Align);
    void UpdateEnabled(bool User);
};
