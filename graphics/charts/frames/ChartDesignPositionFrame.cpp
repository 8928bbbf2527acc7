/*
 * Edits the position of a chart's design element and writes each change straight to the object,
 * followed by a change notice. Derived frames create the controls with the two Make methods and
 * load them through FillPosition. FInSetup separates filling from typing: while it is set, the
 * handlers here write nothing back. Switching the absolute box converts the stored position
 * through the chart.
 */
#include "graphics/charts/frames/ChartDesignPositionFrame.h"

#include "core/messages/MessageText.h"
#include "graphics/charts/element/TK_DrawKDChart.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace ChartDesignPositionFrame_impl {
namespace {

constexpr quint16 kChangeRedraw = 201;
constexpr quint16 kMsgAbsolute = 4640;

} // namespace
} // namespace ChartDesignPositionFrame_impl

TKChartDesignPositionFrame::TKChartDesignPositionFrame(QWidget* owner, const TPositionIdents& Idents)
    : TKElementPropertyFrame(owner)
    , FIdents(Idents)
{
}

void TKChartDesignPositionFrame::MakePositionEdits(int Top)
{
    using namespace ChartDesignPositionFrame_impl;
    QWidget* panel = FramePanel();
    LBX = MakeFrameLabel(panel, "LBX", QStringLiteral("X:"), 8, Top + 3);
    REX = MakeChartFrameSpin(panel, "REX", 30, Top, 110, 0, 0, 1, 4);
    LBY = MakeFrameLabel(panel, "LBY", QStringLiteral("Y:"), 170, Top + 3);
    REY = MakeChartFrameSpin(panel, "REY", 192, Top, 110, 0, 0, 1, 4);
    SetChartDesignPositionSteps(REX, REY, false);
    for (const auto& [spin, ident] : {std::pair{REX, FIdents.X}, std::pair{REY, FIdents.Y}}) {
        SetPropertyTag(spin, ident);
        // The handler outlives the loop, so it captures the edit and its ident by value. Text that
        // yields no number leaves the stored value as it was.
        connect(spin, &QLineEdit::textChanged, this, [this, spin = spin, ident = ident] {
            const std::optional<double> value = TypedValue(spin);
            if (value && !FInSetup && FPropKolvex) {
                FPropKolvex->SetPVReal(ident, *value);
                PropertyChange(kChangeRedraw);
            }
        });
    }
}

void TKChartDesignPositionFrame::MakeCoordinateBoxes(int Top, quint16 ClipCaption)
{
    using namespace ChartDesignPositionFrame_impl;
    CBAbs = MakeFrameCheckBox(FramePanel(), "CBAbs", MessageText(kMsgAbsolute), 8, Top, 312);
    CBClip = MakeFrameCheckBox(FramePanel(), "CBClip", MessageText(ClipCaption), 8, Top + 22, 312);
    SetPropertyTag(CBAbs, FIdents.Absolute);
    // This box is connected by hand because its click must also convert the position; the clip box
    // only stores its flag.
    connect(CBAbs, &QAbstractButton::toggled, this, &TKChartDesignPositionFrame::AbsoluteClick);
    BindBoolean(CBClip, FIdents.Clip, kChangeRedraw);
}

void TKChartDesignPositionFrame::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    // FillPosition and AbsoluteClick depend on FChart, so it is set before the base class takes
    // over the object.
    FChart = ChartElementAbove(AProperty);
    TKElementPropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
}

void TKChartDesignPositionFrame::FillPosition()
{
    if (!FPropKolvex)
        return;
    // Setting the controls can fire their handlers, so this expects FInSetup to be set.
    REX->SetValue(FPropKolvex->GetPVReal(FIdents.X));
    REY->SetValue(FPropKolvex->GetPVReal(FIdents.Y));
    // Without a chart that permits it, the box is shown unchecked and disabled, whatever flag is
    // stored.
    const bool allowed = FChart && FChart->AllowAbsoluteDesigns();
    CBAbs->setChecked(allowed && FPropKolvex->GetPVBoolean(FIdents.Absolute));
    CBAbs->setEnabled(allowed);
    CBClip->setChecked(FPropKolvex->GetPVBoolean(FIdents.Clip));
    SetChartDesignPositionSteps(REX, REY, CBAbs->isChecked());
}

void TKChartDesignPositionFrame::AbsoluteClick(bool Absolute)
{
    using namespace ChartDesignPositionFrame_impl;
    if (FInSetup || !FPropKolvex)
        return;
    FPropKolvex->SetPVBoolean(FIdents.Absolute, Absolute);
    if (FChart) {
        double x = FPropKolvex->GetPVReal(FIdents.X);
        double y = FPropKolvex->GetPVReal(FIdents.Y);
        ConvertChartDesignPosition(*FChart, Absolute, x, y);
        FPropKolvex->SetPVReal(FIdents.X, x);
        FPropKolvex->SetPVReal(FIdents.Y, y);
        // Keeps the two edits from writing back while they show the converted values; it ends with
        // this block, so the notice below is sent once for the whole switch.
        TKFrameSetup setup(this);
        REX->SetValue(x);
        REY->SetValue(y);
    }
    SetChartDesignPositionSteps(REX, REY, Absolute);
    PropertyChange(kChangeRedraw);
}
