#pragma once

#include "ui/frames/TK3PropertyFrame.h"

// The portal settings of a graphic document (TKClass_KLGraphicPortalConfig). They hold no value
// of their own: the web settings below them have their own frame, so the frame shows nothing.
class TKFRM_KLGraphicPortalConfig : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KLGraphicPortalConfig, TK3PropertyFrame)
public:
    explicit TKFRM_KLGraphicPortalConfig(QWidget* owner);
};
