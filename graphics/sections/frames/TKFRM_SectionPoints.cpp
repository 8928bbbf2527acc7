/*
 * Builds a property frame around a single button, which the shared MakeSectionNodeButton helper
 * creates with code 2776.
 */
#include "graphics/sections/frames/TKFRM_SectionPoints.h"

#include "graphics/sections/frames/TKFRM_SectionObjects.h"
#include "ui/controls/KolvexVisComponents.h"

TKFRM_SectionPoints::TKFRM_SectionPoints(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    BTS = MakeSectionNodeButton(this, FramePanel(), 2776);
    SetDesignSize(336, 52);
}
