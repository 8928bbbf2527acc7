/*
 * Edits a relative start as a count and a time unit. FillEdits shows the stored pair; afterwards
 * each control writes its own half back on its own, so the count can change without touching the
 * unit and the reverse.
 */
#include "graphics/charts/frames/frm_qvc_timelinestartrelative.h"

#include "core/messages/KolvexMessages.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/charts/frames/ChartTimeUnitList.h"
#include "graphics/charts/timelines/TK_QVC_TimeLine.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <cmath>

namespace frm_qvc_timelinestartrelative_impl {
namespace {

constexpr quint16 kMsgLast = 3572;
constexpr quint16 kCodeRecalculate = 203;
// Two digits can be typed; the spin buttons stop there too, so the edit never cuts a value.
constexpr double kMaxCount = 99;

} // namespace
} // namespace frm_qvc_timelinestartrelative_impl

TKFRM_QVC_TimeLineStartRelative::TKFRM_QVC_TimeLineStartRelative(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace frm_qvc_timelinestartrelative_impl;
    using TStart = TKClass_QVC_TimeLineStartRelative;
    QWidget* panel = FramePanel();
    LBStartRel = MakeFrameLabel(panel, "LBStartRel", GetResMessageColon(kMsgLast), 8, 8);
    EDStartRel = MakeChartFrameSpin(panel, "EDStartRel", 8, 26, 60, 1, kMaxCount);
    EDStartRel->SetMaxLength(2);
    DRStartRel = MakeChartFrameList(panel, "DRStartRel", 74, 26, 120);
    FillTimeUnitList(DRStartRel);
    SetPropertyTag(EDStartRel, TStart::PropStartRelative);
    SetPropertyTag(DRStartRel, TStart::PropStartRelativeType);
    SetDesignSize(320, 54);

    connect(EDStartRel, &QLineEdit::textChanged, this, [this] {
        // Text that yields no value leaves the stored count unchanged. Counts from 1 to 99 fit the
        // byte without loss.
        if (const auto value = TypedValue(EDStartRel))
            Edit<TStart>(kCodeRecalculate, [&](TStart& start) { start.SetStartRelative(quint8(std::lround(*value))); });
    });
    // The activated signal comes only from a choice by the user, so selecting a unit in FillEdits
    // does not write it back.
    connect(DRStartRel, &QComboBox::activated, this, [this] {
        Edit<TStart>(kCodeRecalculate, [this](TStart& start) { start.SetStartRelativeType(SelectedTimeUnit(DRStartRel)); });
    });
}

void TKFRM_QVC_TimeLineStartRelative::FillEdits()
{
    // With no matching object the controls keep their contents.
    if (const auto* start = PropertyObjectAs<TKClass_QVC_TimeLineStartRelative>()) {
        EDStartRel->SetValue(start->StartRelative());
        SelectTimeUnit(DRStartRel, start->StartRelativeType());
    }
}

// Sample display of 5 months, set without reading an object.
void TKFRM_QVC_TimeLineStartRelative::FillHelpValues()
{
    EDStartRel->SetValue(5);
    SelectTimeUnit(DRStartRel, tiaxrt_months);
}
