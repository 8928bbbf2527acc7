/*
 * Fixes the base frame's second argument to false and adds nothing else.
 */
#include "graphics/window/frames/FRM_VarTextMacro.h"

TKFRM_VarTextMacro::TKFRM_VarTextMacro(QWidget* owner)
    : TKFRM_RTFVarTextMacro(owner, false)
{
}
