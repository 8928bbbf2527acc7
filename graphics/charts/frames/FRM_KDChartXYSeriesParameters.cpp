/*
 * Shows the x and y formulas of one XY series in two fields that are edited through a dialog.
 * FillEdits loads both fields, and their buttons lead to the shared EditFormula, which receives
 * the field, its property and the axis name.
 */
#include "graphics/charts/frames/FRM_KDChartXYSeriesParameters.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/charts/model/TK_KDChartSerie.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace FRM_KDChartXYSeriesParameters_impl {
namespace {

// The axis names serve twice, as field captions and as part of the dialog title.
constexpr quint16 kMsgXAxis = 1279;
constexpr quint16 kMsgYAxis = 1275;

} // namespace
} // namespace FRM_KDChartXYSeriesParameters_impl

TKFRM_KDChartXYSeriesParameters::TKFRM_KDChartXYSeriesParameters(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_KDChartXYSeriesParameters_impl;
    using Parameters = TKClass_KDChartXYSeriesParameters;
    LBHint = MakeFrameLabel(FramePanel(), "LBHint", MessageText(8874), 8, 6);
    // Automatic sizing is turned off so that the wrapped hint keeps the 312 by 30 box set below.
    LBHint->SetAutoSize(false);
    LBHint->setWordWrap(true);
    LBHint->setGeometry(8, 6, 312, 30);
    LBXFormula = MakeFrameLabel(FramePanel(), "LBXFormula", GetResMessageColon(kMsgXAxis), 8, 45);
    // The lambda captures this and reads EDXFormula when it runs; the member is still null while
    // this statement builds the field, so a copy of the pointer taken here would stay null.
    EDXFormula = MakeChartFormulaField(FramePanel(), "EDXFormula", 100, 42, 220,
                                       [this] { EditFormula(EDXFormula, Parameters::PropXFormula, kMsgXAxis); });
    LBYFormula = MakeFrameLabel(FramePanel(), "LBYFormula", GetResMessageColon(kMsgYAxis), 8, 72);
    EDYFormula = MakeChartFormulaField(FramePanel(), "EDYFormula", 100, 69, 220,
                                       [this] { EditFormula(EDYFormula, Parameters::PropYFormula, kMsgYAxis); });
    SetPropertyTag(EDXFormula, Parameters::PropXFormula);
    SetPropertyTag(EDYFormula, Parameters::PropYFormula);
    SetDesignSize(330, 98);
}

void TKFRM_KDChartXYSeriesParameters::FillEdits()
{
    const auto* parameters = PropertyObjectAs<TKClass_KDChartXYSeriesParameters>();
    if (!parameters)
        return;
    EDXFormula->SetText(parameters->XFormula());
    EDYFormula->SetText(parameters->YFormula());
}

void TKFRM_KDChartXYSeriesParameters::EditFormula(TKolvexBtnEdit* Field, quint8 PropID, quint16 Axis)
{
    // The title joins message 3050 and the axis name, so the user sees which of the two formulas
    // is open; 203 is the change code handed on.
    EditChartFormulaField(this, Field, PropID, GetResMessageColon(3050) + u' ' + MessageText(Axis), tedmt_formel, 203);
}
