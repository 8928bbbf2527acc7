#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexCBDropDownList;
class TKolvexEdit;
class TKolvexGroupBox;
class TKolvexLabel;

// The editor of a translation style of a standard: name, macro (the field of the generated
// text) and language. The standard's default style keeps its fixed name and macro.
class TKFRM_UGL_Conf_TransStyleSheets : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_UGL_Conf_TransStyleSheets, TK3PropertyFrame)
public:
    explicit TKFRM_UGL_Conf_TransStyleSheets(QWidget* owner);
    void SetupEdits() override;
    // An extended style needs a name and a macro (1035).
    bool FrameIsValid(bool ShowErrorMessage) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexGroupBox* GroupBox1 = nullptr;
    TKolvexLabel* LBName = nullptr;
    TKolvexEdit* EDName = nullptr;
    TKolvexLabel* LBMacro = nullptr;
    TKolvexEdit* EDMacro = nullptr;
    TKolvexLabel* LBTRC = nullptr;
    // Item data: the translation type number.
    TKolvexCBDropDownList* CBL_TRC = nullptr;

private:
    bool IsExtendedStyle() const;
    void FillTranslationTypes();
};
