/*
 * Shows the absolute start and end of a time-line axis as date texts and changes them through a
 * shared date dialog helper. Both edits lead into EditTime, whose flag tells the start from the
 * end, and the helper receives a callback that posts the change. FillEdits and FillHelpValues use
 * the same text conversion, so real and sample dates look alike.
 */
#include "graphics/charts/frames/FRM_QVC_TimeLineAxisRange.h"

#include "core/messages/KolvexMessages.h"
#include "core/util/DateTimeText.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/charts/timelines/TK_QVC_TimeLine.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace FRM_QVC_TimeLineAxisRange_impl {
namespace {

constexpr quint16 kMsgStart = 3393;
constexpr quint16 kMsgEnd = 3396;
constexpr quint16 kCodeRecalculate = 203;

} // namespace
} // namespace FRM_QVC_TimeLineAxisRange_impl

TKFRM_QVC_TimeLineAxisRange::TKFRM_QVC_TimeLineAxisRange(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_QVC_TimeLineAxisRange_impl;
    using TRange = TKClass_QVC_TimeLineAxisRange;
    QWidget* panel = FramePanel();
    LBVon = MakeFrameLabel(panel, "LBVon", GetResMessageColon(kMsgStart), 8, 11);
    EdVon = MakeChartDialogEdit(panel, "EdVon", 130, 8, 180);
    LBBis = MakeFrameLabel(panel, "LBBis", GetResMessageColon(kMsgEnd), 8, 38);
    EdBis = MakeChartDialogEdit(panel, "EdBis", 130, 35, 180);
    SetPropertyTag(EdVon, TRange::PropStartAbsolute);
    SetPropertyTag(EdBis, TRange::PropEndAbsolute);
    SetDesignSize(320, 62);
    // Entering an edit and pressing its button do the same, so the date is reached by keyboard as
    // well as by mouse.
    EdVon->OnEnter = [this](QObject*) { EditTime(true); };
    EdVon->OnBtnClick = [this](QObject*) { EditTime(true); };
    EdBis->OnEnter = [this](QObject*) { EditTime(false); };
    EdBis->OnBtnClick = [this](QObject*) { EditTime(false); };
}

void TKFRM_QVC_TimeLineAxisRange::FillEdits()
{
    if (const auto* range = PropertyObjectAs<TKClass_QVC_TimeLineAxisRange>()) {
        EdVon->SetText(ChartDateTimeText(range->StartAbsolute()));
        EdBis->SetText(ChartDateTimeText(range->EndAbsolute()));
    }
}

// The sample interval runs from 1 June of last year to 1 January of this year: during 2024 it is 1
// June 2023 to 1 January 2024. It moves with the clock and touches no range object.
void TKFRM_QVC_TimeLineAxisRange::FillHelpValues()
{
    TDateTimeParts now;
    double previous = 0;
    double current = 0;
    // If the current time cannot be decoded, both dates keep their initial 0 and are still
    // converted to text.
    if (TryDecodeDateTime(CurrentDateTimeValue(), now)) {
        TryEncodeDate(now.Year - 1, 6, 1, previous);
        TryEncodeDate(now.Year, 1, 1, current);
    }
    EdVon->SetText(ChartDateTimeText(previous));
    EdBis->SetText(ChartDateTimeText(current));
}

void TKFRM_QVC_TimeLineAxisRange::EditTime(bool Start)
{
    using namespace FRM_QVC_TimeLineAxisRange_impl;
    auto* range = PropertyObjectAs<TKClass_QVC_TimeLineAxisRange>();
    if (!range)
        return;
    // The edit and the Start flag must name the same end of the range, as the helper gets both.
    // The change code is posted only from within the callback, so it is the helper that decides
    // whether and when this happens.
    EditChartRangeTime(this, Start ? EdVon : EdBis, false, range, Start, [this] { PropertyChange(kCodeRecalculate); });
}
