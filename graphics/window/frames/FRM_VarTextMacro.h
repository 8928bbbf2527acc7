#pragma once

#include "graphics/window/frames/FRM_RTFVarTextMacro.h"

// The plain text with macros of a site-plan scene (TKClass_TextParams): the macro frame without
// formatted text. Every edit reports 202, the quick setting 293.
class TKFRM_VarTextMacro : public TKFRM_RTFVarTextMacro {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_VarTextMacro, TKFRM_RTFVarTextMacro)
public:
    explicit TKFRM_VarTextMacro(QWidget* owner);
};
