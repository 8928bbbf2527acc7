/*
 * Edits two flags and two axis texts of a Schoeller chart. FillEdits copies the chart's values
 * into the controls, and each control writes its own property back on change. The flags and the
 * texts post different change codes, because a flag also alters what the x axis shows.
 */
#include "graphics/charts/frames/FRM_KDChartSchoeller.h"

#include "core/messages/MessageText.h"
#include "graphics/charts/model/TK_KDChartSchoeller.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace FRM_KDChartSchoeller_impl {
namespace {

// Posted for the two axis texts.
constexpr quint16 kChangeRedraw = 201;
// Posted for the two flags.
constexpr quint16 kChangePicture = 203;

// "Text X-axis:" and "Text Y-axis:".
QString AxisTextCaption(quint16 axis)
{
    return MessageText(1118) + u' ' + MessageText(axis) + u':';
}

} // namespace
} // namespace FRM_KDChartSchoeller_impl

TKFRM_KDChartSchoeller::TKFRM_KDChartSchoeller(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_KDChartSchoeller_impl;
    using Chart = TKClass_KDChartSchoeller;
    CBStartOnAxis = MakeFrameCheckBox(FramePanel(), "CBStartOnAxis", MessageText(5611), 8, 8, 312);
    CBEndOnAxis = MakeFrameCheckBox(FramePanel(), "CBEndOnAxis", MessageText(5612), 8, 30, 312);
    LBXAxis = MakeFrameLabel(FramePanel(), "LBXAxis", AxisTextCaption(1279), 8, 61);
    EDXAxis = MakeFrameEdit(FramePanel(), "EDXAxis", 110, 58, 210);
    LBYAxis = MakeFrameLabel(FramePanel(), "LBYAxis", AxisTextCaption(1275), 8, 88);
    EDYAxis = MakeFrameEdit(FramePanel(), "EDYAxis", 110, 85, 210);
    SetDesignSize(330, 114);
    // The boxes are connected by hand below, so their property tags are set here.
    SetPropertyTag(CBStartOnAxis, Chart::PropStartOnAxis);
    SetPropertyTag(CBEndOnAxis, Chart::PropEndOnAxis);
    // Qt emits toggled for setChecked as well as for a click, so FillEdits reaches this handler
    // whenever it changes the box.
    connect(CBStartOnAxis, &QAbstractButton::toggled, this, [this](bool checked) {
        Edit<Chart>(kChangePicture, [&](Chart& chart) { chart.SetStartOnAxis(checked); });
    });
    connect(CBEndOnAxis, &QAbstractButton::toggled, this, [this](bool checked) {
        Edit<Chart>(kChangePicture, [&](Chart& chart) { chart.SetEndOnAxis(checked); });
    });
    BindString(EDXAxis, Chart::PropXAxisLabel, kChangeRedraw);
    BindString(EDYAxis, Chart::PropYAxisLabel, kChangeRedraw);
}

void TKFRM_KDChartSchoeller::FillEdits()
{
    // Without a Schoeller chart as property object the controls keep what they show.
    const auto* chart = PropertyObjectAs<TKClass_KDChartSchoeller>();
    if (!chart)
        return;
    CBStartOnAxis->setChecked(chart->StartOnAxis());
    CBEndOnAxis->setChecked(chart->EndOnAxis());
    EDXAxis->SetText(chart->XAxisLabel());
    EDYAxis->SetText(chart->YAxisLabel());
}
