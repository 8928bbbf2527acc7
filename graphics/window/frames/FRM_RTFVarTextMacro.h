#pragma once

#include "graphics/window/frames/FRM_RTFSimpleText.h"

class TKolvexButton;
class TKolvexCBDropDownList;

// The text with macros of a variable-text element or a section scene (TKClass_TextParams): the
// text frame with the macro dialog ("Build..."), the translation type (0 automatic) and the
// three macro options, whose check boxes carry their text in a separate label that toggles
// them. Every edit reports 202, the quick setting 293.
class TKFRM_RTFVarTextMacro : public TKFRM_RTFSimpleText {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_RTFVarTextMacro, TKFRM_RTFSimpleText)
public:
    explicit TKFRM_RTFVarTextMacro(QWidget* owner);

    TKolvexLabel* LBWordBreak = nullptr;   // the word-wrap box's text
    TKolvexButton* BTBuild = nullptr;
    TKolvexLabel* LBTranslation = nullptr;
    TKolvexCBDropDownList* CBTranslation = nullptr;
    TKolvexCheckBox* CBIgnoreDBBackSlash = nullptr;   // checked: a backslash is a line break
    TKolvexLabel* LBIgnoreDBBackSlash = nullptr;
    TKolvexCheckBox* CBReplaceDBBackSlash = nullptr;
    TKolvexLabel* LBReplaceDBBackSlash = nullptr;
    TKolvexCheckBox* CBIgnoreUnknownFields = nullptr;
    TKolvexLabel* LBIgnoreUnknownFields = nullptr;

protected:
    // The plain macro frame: no formatted text.
    TKFRM_RTFVarTextMacro(QWidget* owner, bool WithRTF);
    void FillEdits() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMacroRows();
    void BuildClick();
};
