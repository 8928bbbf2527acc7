#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexMemo;
class TKolvexSpin;

// The content parameters of a drawn text: the text (stored lines joined by one carriage
// return, trailing blanks and line breaks dropped; 202), word wrap (202; sets or clears the
// style bit 8 of the owning graphic element), the break width in centimetres, stored as
// hundredths (202; enabled only with word wrap), and the quick-setting flag (293).
class TKFRM_SimpleText : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_SimpleText, TK3PropertyFrame)
public:
    explicit TKFRM_SimpleText(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexMemo* METext = nullptr;
    TKolvexCheckBox* CBWordBreak = nullptr;
    TKolvexLabel* LBWordBreakBy = nullptr;
    TKolvexSpin* EDWordBreakBy = nullptr;
    TKolvexLabel* LBUnit = nullptr;
    TKolvexCheckBox* CBQuickConfig = nullptr;

private:
    void UpdateEnabled(bool WordBreak);
};
