/*
 * Sets up an empty panel of 320 by 8 units.
 */
#include "graphics/document/frames/TKFRM_KLGraphicPortalConfig.h"

TKFRM_KLGraphicPortalConfig::TKFRM_KLGraphicPortalConfig(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(320, 8);
}
