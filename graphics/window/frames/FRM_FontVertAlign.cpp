/*
 * Builds the special alignment frame without its horizontal buttons.
 */
#include "graphics/window/frames/FRM_FontVertAlign.h"

TKFRM_FontVertAlign::TKFRM_FontVertAlign(QWidget* owner)
    : TKFRM_FontSpecialAlign(owner, false)
{
}
