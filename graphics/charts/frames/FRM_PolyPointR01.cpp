/*
 * Keeps two views of one point in step: its stored relative coordinates and the same position as
 * values on the chart's axes. Only the relative pair is stored; axis values are computed from it
 * by the chart and converted back when typed. Typing in either view writes the point and then
 * refreshes the other view under a setup guard. The chart must be known before the edits are
 * filled, since its type decides which axis edits are enabled.
 */
#include "graphics/charts/frames/FRM_PolyPointR01.h"

#include "core/messages/KolvexMessages.h"
#include "graphics/charts/element/TK_DrawKDChart.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace FRM_PolyPointR01_impl {
namespace {

constexpr quint16 kChangeRedraw = 201;

} // namespace
} // namespace FRM_PolyPointR01_impl

TKFRM_PolyPointR01::TKFRM_PolyPointR01(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    QWidget* panel = FramePanel();
    LBRelative = MakeFrameLabel(panel, "LBRelative", GetResMessageColon(3520), 8, 6);
    LBX = MakeFrameLabel(panel, "LBX", QStringLiteral("X:"), 16, 29);
    REX = MakeChartFrameSpin(panel, "REX", 40, 26, 110, -2, 2, 1, 6);
    LBY = MakeFrameLabel(panel, "LBY", QStringLiteral("Y:"), 170, 29);
    REY = MakeChartFrameSpin(panel, "REY", 194, 26, 110, -2, 2, 1, 6);
    // One step of the spin buttons moves the point by 0.01, so 0.5 becomes 0.51.
    for (TKolvexSpinEdit* relative : {REX, REY})
        relative->SetIncrement(0.01);
    LBAxes = MakeFrameLabel(panel, "LBAxes", GetResMessageColon(3521), 8, 58);
    LBXR = MakeFrameLabel(panel, "LBXR", QStringLiteral("X:"), 16, 81);
    REXR = MakeChartFrameSpin(panel, "REXR", 40, 78, 110, 0, 0, 1, 4);
    LBYR = MakeFrameLabel(panel, "LBYR", QStringLiteral("Y:"), 170, 81);
    REYR = MakeChartFrameSpin(panel, "REYR", 194, 78, 110, 0, 0, 1, 4);
    SetDesignSize(330, 106);
    SetPropertyTag(REX, TKClass_PolyPoint::PropRX);
    SetPropertyTag(REY, TKClass_PolyPoint::PropRY);
    // The axis edits carry the same tags as the relative ones because both change the same stored
    // coordinate.
    SetPropertyTag(REXR, TKClass_PolyPoint::PropRX);
    SetPropertyTag(REYR, TKClass_PolyPoint::PropRY);
    connect(REX, &QLineEdit::textChanged, this, [this] { RelativeChange(false); });
    connect(REY, &QLineEdit::textChanged, this, [this] { RelativeChange(true); });
    connect(REXR, &QLineEdit::textChanged, this, [this] { AxisChange(false); });
    connect(REYR, &QLineEdit::textChanged, this, [this] { AxisChange(true); });
}

void TKFRM_PolyPointR01::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    // Set before the base call, so that a fill started there already sees the chart of the new
    // point and not that of the previous one.
    FChart = ChartElementAbove(AProperty);
    TKElementPropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
}

// Without a chart the type is kdtUnknown and both axis edits stay disabled. For kdtTimeLine axisX
// is false and axisY true; for kdtXY and kdtGrain both are true.
void TKFRM_PolyPointR01::FillEdits()
{
    const auto* point = PropertyObjectAs<TKClass_PolyPoint>();
    const TCTO_DiagrammTyp type = FChart ? FChart->ChartType() : kdtUnknown;
    const bool axisX = point && (type == kdtXY || type == kdtGrain);
    const bool axisY = point && (axisX || type == kdtTimeLine);
    REXR->setEnabled(axisX);
    LBXR->setEnabled(axisX);
    REYR->setEnabled(axisY);
    LBYR->setEnabled(axisY);
    if (!point)
        return;
    REX->SetValue(point->RX());
    REY->SetValue(point->RY());
    // Emptied first because ShowAxisValue writes nothing into a disabled edit; the value of the
    // point shown before would otherwise remain. The enabling above must also come earlier, as
    // ShowAxisValue tests it.
    REXR->clear();
    REYR->clear();
    ShowAxisValue(false);
    ShowAxisValue(true);
}

void TKFRM_PolyPointR01::ShowAxisValue(bool AxisY)
{
    const auto* point = PropertyObjectAs<TKClass_PolyPoint>();
    TKolvexSpinEdit* edit = AxisY ? REYR : REXR;
    if (!point || !FChart || !edit->isEnabled())
        return;
    TKFrameSetup setup(this);
    edit->SetValue(AxisY ? FChart->GetDesignPolyPointY(point->RY()) : FChart->GetDesignPolyPointX(point->RX()));
}

void TKFRM_PolyPointR01::RelativeChange(bool AxisY)
{
    using namespace FRM_PolyPointR01_impl;
    const std::optional<double> value = TypedValue(AxisY ? REY : REX);
    if (!value)
        return;
    // The coordinate is stored first, since ShowAxisValue reads it back from the point to compute
    // the axis value.
    Edit<TKClass_PolyPoint>(kChangeRedraw, [&](TKClass_PolyPoint& point) {
        if (AxisY)
            point.SetRY(*value);
        else
            point.SetRX(*value);
        RefreshClassName();
        ShowAxisValue(AxisY);
    });
}

// Only the relative edit is rewritten, from the value the point now holds. The axis edit keeps the
// text as typed, so it is not reformatted under the user's cursor.
void TKFRM_PolyPointR01::AxisChange(bool AxisY)
{
    using namespace FRM_PolyPointR01_impl;
    const std::optional<double> value = TypedValue(AxisY ? REYR : REXR);
    if (!value || !FChart)
        return;
    Edit<TKClass_PolyPoint>(kChangeRedraw, [&](TKClass_PolyPoint& point) {
        TKolvexSpinEdit* relative = AxisY ? REY : REX;
        if (AxisY)
            point.SetRY(FChart->GetDesignPolyPointNormY(*value));
        else
            point.SetRX(FChart->GetDesignPolyPointNormX(*value));
        {
            TKFrameSetup setup(this);
            relative->SetValue(AxisY ? point.RY() : point.RX());
        }
        RefreshClassName();
    });
}
