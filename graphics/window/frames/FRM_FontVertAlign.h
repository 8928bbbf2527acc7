#pragma once

#include "graphics/window/frames/FRM_FontSpecialAlign.h"

// The vertical special alignment of a font only (top, centre, bottom in the high byte); each
// button reports 201.
class TKFRM_FontVertAlign : public TKFRM_FontSpecialAlign {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_FontVertAlign, TKFRM_FontSpecialAlign)
public:
    explicit TKFRM_FontVertAlign(QWidget* owner);
};
