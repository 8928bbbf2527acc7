/*
 * Builds a value-axis frame from the range controls alone and anchors their dialog at the
 * user-range box.
 */
#include "graphics/charts/frames/FRM_ValueAxisRange.h"

#include "ui/controls/KolvexVisComponents.h"

TKFRM_ValueAxisRange::TKFRM_ValueAxisRange(QWidget* owner)
    : TKValueAxisFrame(owner)
{
    FinishDesign(MakeRangeControls(8, false));
}

QPoint TKFRM_ValueAxisRange::RangeDialogPoint() const
{
    return CBUserRange->mapToGlobal(QPoint(0, 0));
}
