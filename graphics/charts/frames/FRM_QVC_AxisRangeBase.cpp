/*
 * Supplies the property identifiers, the design height and the help captions for the axis-range
 * variant of the shared user-range frame; filling and editing are left to the base class.
 */
#include "graphics/charts/frames/FRM_QVC_AxisRangeBase.h"

#include "core/messages/MessageText.h"
#include "graphics/charts/timelines/TK_QVC_TimeLine.h"
#include "ui/controls/KolvexVisComponents.h"

namespace FRM_QVC_AxisRangeBase_impl {
namespace {

constexpr TKQVCUserRangeFrame::TIdents kIdents{TKClass_QVC_AxisRangeBase::PropUserRange,
                                               TKClass_QVC_AxisRangeBase::PropUserVon,
                                               TKClass_QVC_AxisRangeBase::PropUserBis,
                                               TKClass_QVC_AxisRangeBase::PropDecimals};

} // namespace
} // namespace FRM_QVC_AxisRangeBase_impl

TKFRM_QVC_AxisRangeBase::TKFRM_QVC_AxisRangeBase(QWidget* owner)
    : TKQVCUserRangeFrame(owner, FRM_QVC_AxisRangeBase_impl::kIdents, true, 4)
{
    // No row is added here, so the height is the lower edge of the inherited rows plus a margin of
    // 6.
    SetDesignSize(320, RowsBottom() + 6);
}

QString TKFRM_QVC_AxisRangeBase::HelpCaption(quint8 HelpCtrlClassMode) const
{
    switch (HelpCtrlClassMode) {
    case 1: return MessageText(5846);
    case 2: return MessageText(5847);
    default: return MessageText(1279);
    }
}
