/*
 * Lets the user set the two divisions of a time axis through spin edits. The constructor builds
 * the controls, tags each edit with its property and connects its text change, so that a typed
 * number goes through Edit into the scale object together with a change code. FillEdits goes the
 * opposite way, from the object to the edits, and FillHelpValues shows fixed samples that need no
 * object.
 */
#include "graphics/charts/frames/FRM_QVC_TimeLineTimeAxisScale.h"

#include "core/messages/MessageText.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/charts/timelines/TK_QVC_TimeLine.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <cmath>

namespace FRM_QVC_TimeLineTimeAxisScale_impl {
namespace {

constexpr quint16 kMsgCaption = 5507;
constexpr quint16 kMsgMain = 3191;
constexpr quint16 kMsgHelp = 1227;
constexpr quint16 kCodeRedraw = 201;
constexpr quint16 kCodeCalcDraw = 202;

} // namespace
} // namespace FRM_QVC_TimeLineTimeAxisScale_impl

TKFRM_QVC_TimeLineTimeAxisScale::TKFRM_QVC_TimeLineTimeAxisScale(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_QVC_TimeLineTimeAxisScale_impl;
    using TScale = TKClass_QVC_TimeLineTimeAxisScale;
    QWidget* panel = FramePanel();
    LBCaption = MakeFrameLabel(panel, "LBCaption", MessageText(kMsgCaption), 8, 6);
    LBMain = MakeFrameLabel(panel, "LBMain", MessageText(kMsgMain) + QStringLiteral(" (~):"), 8, 29);
    EdMain = MakeChartFrameSpin(panel, "EdMain", 230, 26, 80, 2, 50);
    LBHelp = MakeFrameLabel(panel, "LBHelp", MessageText(kMsgHelp), 8, 56);
    EdHelp = MakeChartFrameSpin(panel, "EdHelp", 230, 53, 80, 0, 50);
    SetPropertyTag(EdMain, TScale::PropMainTick);
    SetPropertyTag(EdHelp, TScale::PropHelpTick);
    SetDesignSize(320, 80);

    connect(EdMain, &QLineEdit::textChanged, this, [this] {
        // When TypedValue yields no number nothing is written, so the scale keeps its last value.
        // lround goes to the nearest whole number where a bare cast would cut off the fraction:
        // 9.6 is stored as 10, not 9.
        if (const auto value = TypedValue(EdMain))
            Edit<TScale>(kCodeCalcDraw, [&](TScale& scale) { scale.SetMainTick(quint8(std::lround(*value))); });
    });
    connect(EdHelp, &QLineEdit::textChanged, this, [this] {
        if (const auto value = TypedValue(EdHelp))
            Edit<TScale>(kCodeRedraw, [&](TScale& scale) { scale.SetHelpTick(quint8(std::lround(*value))); });
    });
}

void TKFRM_QVC_TimeLineTimeAxisScale::FillEdits()
{
    if (const auto* scale = PropertyObjectAs<TKClass_QVC_TimeLineTimeAxisScale>()) {
        EdMain->SetValue(scale->MainTick());
        EdHelp->SetValue(scale->HelpTick());
    }
}

void TKFRM_QVC_TimeLineTimeAxisScale::FillHelpValues()
{
    EdMain->SetValue(10);
    EdHelp->SetValue(4);
}
