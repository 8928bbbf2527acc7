/*
 * Edits a curve and its colour legend, two objects behind one frame. Curve fields are written
 * through Edit on the bound object, legend fields through legendOf, which looks the legend up
 * again for each action. When the frame is bound, the series options are searched for a break that
 * holds for every series; if there is one, it replaces the curve's own values in FillEdits and
 * locks them in UpdateEnabled. The distance, the chart and the series parameter are asked for
 * separately and written only once accepted.
 */
#include "graphics/charts/frames/FRM_DataSeqCurve.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/charts/TK_DataSeqGraphic.h"
#include "graphics/charts/TK_DataSeqSeries.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/document/KolvexDrawOptions.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/window/frames/FRM_DLG_GraphicObjectLink.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"

#include <QtWidgets/QAbstractButton>

#include <cmath>

namespace FRM_DataSeqCurve_impl {
namespace {

// Closing to the axis reports this code; the other edits of the frame report 203.
constexpr quint16 kChangeRedraw = 201;
constexpr quint16 kChangeRecalc = 203;
constexpr quint16 kMsgParameter = 3050;
constexpr quint16 kMsgAvailableFields = 1143;
constexpr quint16 kMsgChart = 1513;

// Gives null if the object is no curve, and passes on a null legend, so each caller tests the
// result before using it.
TKClass_DataSeqCurveLegend* legendOf(TK_Kolvex* object)
{
    const auto* curve = ObjectAs<TKClass_DataSeqCurve>(object);
    return curve ? curve->CurveLegend() : nullptr;
}

} // namespace
} // namespace FRM_DataSeqCurve_impl

TKFRM_DataSeqCurve::TKFRM_DataSeqCurve(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_DataSeqCurve_impl;
    using C = TKClass_DataSeqCurve;
    using L = TKClass_DataSeqCurveLegend;
    CBCloseToAxis = MakeFrameCheckBox(FramePanel(), "CBCloseToAxis", MessageText(1294), 8, 8, 300);
    // The box carries no text of its own; the label beside it does, and hands its clicks on to the
    // box.
    CBCutCurve = MakeFrameCheckBox(FramePanel(), "CBCutCurve", QString(), 8, 32, 20);
    LBCutCurve = MakeFrameLabel(FramePanel(), "LBCutCurve", MessageText(3232), 28, 34);
    LBDistance = MakeFrameLabel(FramePanel(), "LBDistance", GetResMessageColon(3233), 28, 58);
    EDDistance = MakeChartFrameSpin(FramePanel(), "EDDistance", 200, 55, 80, kCutCurveDistanceMin,
                                    kCutCurveDistanceMax, 0.1, kCutCurveDistanceDecimals);
    MakeFrameLabel(FramePanel(), "LBDistanceUnit", QStringLiteral("m"), 286, 58);
    CBUseLegend = MakeFrameCheckBox(FramePanel(), "CBUseLegend", MessageText(3618), 8, 86, 300);
    RBChart = MakeFrameRadioButton(FramePanel(), "RBChart", GetResMessageColon(3461), 24, 110, 286);
    EDChart = MakeChartFrameBtnEdit(FramePanel(), "EDChart", 40, 132, 270);
    EDChart->SetReadOnly(true);
    LBChartSerie = MakeFrameLabel(FramePanel(), "LBChartSerie", GetResMessageColon(3454), 40, 160);
    EDChartSerie = MakeChartFrameSpin(FramePanel(), "EDChartSerie", 250, 157, 60, 0, 999);
    RBSerie = MakeFrameRadioButton(FramePanel(), "RBSerie", GetResMessageColon(3619), 24, 186, 286);
    EDSerieParam = MakeChartFrameBtnEdit(FramePanel(), "EDSerieParam", 40, 208, 270);
    EDSerieParam->SetReadOnly(true);
    MakeFrameButtonGroup(this, {RBChart, RBSerie});

    BindBoolean(CBCloseToAxis, C::PropCloseToAxis, kChangeRedraw);
    SetPropertyTag(CBCutCurve, C::PropCutCurve);
    connect(CBCutCurve, &QAbstractButton::toggled, this, [this](bool on) {
        // Enabling is renewed here only after an edit has gone through. FillEdits and
        // FillHelpValues renew it themselves once all controls are set.
        if (Edit<C>(kChangeRecalc, [&](C& curve) { curve.SetCutCurve(on); }))
            UpdateEnabled();
    });
    connect(LBCutCurve, &TKolvexLabel::Clicked, this, [this] {
        // toggle() would switch a disabled box as well, so the label has to ask first; the box is
        // locked while the series options cut every series.
        if (CBCutCurve->isEnabled())
            CBCutCurve->toggle();
    });
    SetPropertyTag(EDDistance, C::PropCutCurveDistance);
    // No value handler is connected to this field: a new distance reaches the curve through
    // DistanceEnter.
    EDDistance->OnEnter = [this](QObject*) { DistanceEnter(); };
    SetPropertyTag(CBUseLegend, L::PropUseLegend);
    connect(CBUseLegend, &QAbstractButton::toggled, this, [this](bool on) {
        TKClass_DataSeqCurveLegend* legend = legendOf(FPropKolvex);
        // The legend is written directly and not through Edit, so the handler has to test for a
        // running setup and a missing legend itself.
        if (FInSetup || !legend)
            return;
        legend->SetUseLegend(on);
        // Refreshed on the curve, after the flag is set, so that the tree is built from the new
        // state.
        FPropKolvex->TreeViewUI_RefreshChildNodes(true);
        UpdateEnabled();
        PropertyChange(kChangeRecalc);
    });
    const auto legendType = [this](TKolvexRadioButton* button, TColorLegendType type) {
        SetPropertyTag(button, L::PropColorLegendType);
        connect(button, &QAbstractButton::toggled, this, [this, type](bool on) {
            TKClass_DataSeqCurveLegend* legend = legendOf(FPropKolvex);
            // The button that goes off signals too; skipping it means that a change of type is
            // written and reported once.
            if (!on || FInSetup || !legend)
                return;
            legend->SetColorLegendType(type);
            UpdateEnabled();
            PropertyChange(kChangeRecalc);
        });
    };
    legendType(RBChart, tclt_chart);
    legendType(RBSerie, tclt_serie);
    SetPropertyTag(EDChart, L::PropChartName);
    OnEnterOrButton(EDChart, [this] { ChartEnter(); });
    SetPropertyTag(EDChartSerie, L::PropChartSerie);
    OnSpinValue(this, EDChartSerie, [this](double value) {
        TKClass_DataSeqCurveLegend* legend = legendOf(FPropKolvex);
        if (FInSetup || !legend)
            return;
        // Rounded before narrowing; the field's range of 0 to 999 fits the quint16.
        legend->SetChartSerie(quint16(std::lround(value)));
        PropertyChange(kChangeRecalc);
    });
    SetPropertyTag(EDSerieParam, L::PropDataSequenceParam);
    OnEnterOrButton(EDSerieParam, [this] { SerieParamEnter(); });
    SetDesignSize(320, 238);
}

// Finds out whether the enclosing series options override the curve before the frame is bound.
// Both fields are assigned on each call, also for a null property, so nothing of the previously
// bound curve remains in them.
void TKFRM_DataSeqCurve::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    // Series options that cut every series override the curve's own break.
    const auto* series =
        AProperty ? ObjectAs<TKClass_DataSeqDrawSeries>(AProperty->GetParentClass(ClassOf<TKClass_DataSeqDrawSeries>()))
                  : nullptr;
    const TKClass_DataSeqSeriesExtOptions* options = series ? series->SeriesExtOptions() : nullptr;
    FCutAll = options && options->CutCurve();
    FCutAllDistance = options ? options->CutCurveDistance() : 0;
    // The base call comes last because FillEdits reads the two fields above; bound first, the
    // frame could show the break of the previous curve.
    TKElementPropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
}

void TKFRM_DataSeqCurve::FillEdits()
{
    using namespace FRM_DataSeqCurve_impl;
    const auto* curve = PropertyObjectAs<TKClass_DataSeqCurve>();
    if (!curve)
        return;
    CBCloseToAxis->setChecked(curve->CloseToAxis());
    // With options that cut every series at 5 m, the box is checked and the field shows 5,
    // whatever the curve itself holds.
    CBCutCurve->setChecked(FCutAll || curve->CutCurve());
    EDDistance->SetValue(FCutAll ? FCutAllDistance : curve->CutCurveDistance());
    // A curve without a legend leaves the legend fields as they were; the enabling below is still
    // renewed.
    if (const TKClass_DataSeqCurveLegend* legend = curve->CurveLegend()) {
        // A type other than tclt_serie is shown as the chart choice.
        CBUseLegend->setChecked(legend->UseLegend());
        (legend->ColorLegendType() == tclt_serie ? RBSerie : RBChart)->setChecked(true);
        EDChart->SetText(legend->ChartName());
        EDChartSerie->SetIntValue(legend->ChartSerie());
        TKClass_GraphicElementar* element = EnclosingGraphicElement(curve);
        EDSerieParam->SetText(element ? element->GetParameterTVName(legend->DataSequenceParam())
                                      : legend->DataSequenceParam());
    }
    UpdateEnabled();
}

void TKFRM_DataSeqCurve::FillHelpValues()
{
    CBCloseToAxis->setChecked(true);
    CBCutCurve->setChecked(true);
    EDDistance->SetValue(1);
    CBUseLegend->setChecked(true);
    RBChart->setChecked(true);
    EDChart->SetText(MessageText(FRM_DataSeqCurve_impl::kMsgChart));
    EDChartSerie->SetIntValue(1);
    EDSerieParam->SetText(QString());
    UpdateEnabled();
}

// Works from the checked states of the controls and from FCutAll, not from the curve, so it has to
// run after the controls are filled.
void TKFRM_DataSeqCurve::UpdateEnabled()
{
    CBCutCurve->setEnabled(!FCutAll);
    LBCutCurve->setEnabled(!FCutAll);
    // The distance can be edited only for a break of the curve's own, not for one imposed by the
    // series options.
    const bool distance = CBCutCurve->isChecked() && !FCutAll;
    LBDistance->setEnabled(distance);
    EDDistance->setEnabled(distance);
    const bool legend = CBUseLegend->isChecked();
    RBChart->setEnabled(legend);
    RBSerie->setEnabled(legend);
    // With the legend on and RBSerie checked this is false: the chart fields are locked and
    // EDSerieParam is open. With the legend off, both radio buttons and all their fields are
    // locked.
    const bool chart = legend && RBChart->isChecked();
    EDChart->setEnabled(chart);
    LBChartSerie->setEnabled(chart);
    EDChartSerie->setEnabled(chart);
    EDSerieParam->setEnabled(legend && RBSerie->isChecked());
}

void TKFRM_DataSeqCurve::DistanceEnter()
{
    using namespace FRM_DataSeqCurve_impl;
    auto* curve = PropertyObjectAs<TKClass_DataSeqCurve>();
    // Under FCutAll the field shows the options' distance, so asking for the curve's own would
    // start from a different number than the one on display.
    if (FInSetup || !curve || FCutAll)
        return;
    double distance = curve->CutCurveDistance();
    if (AskCutCurveDistance(EDDistance, distance)) {
        curve->SetCutCurveDistance(distance);
        {
            // The accepted value is put into the field as a setup step, and the change is reported
            // after that scope has ended.
            TKFrameSetup setup(this);
            EDDistance->SetValue(distance);
        }
        PropertyChange(kChangeRecalc);
    }
    SetFocusToTreeView();
}

void TKFRM_DataSeqCurve::ChartEnter()
{
    using namespace FRM_DataSeqCurve_impl;
    TKClass_DataSeqCurveLegend* legend = legendOf(FPropKolvex);
    if (FInSetup || !legend)
        return;
    // The selection works on a local copy and is placed at the lower left corner of the field, as
    // wide as the field itself. The legend keeps its chart unless a choice is accepted.
    QString name = legend->ChartName();
    // The charts of the element's document whose legend colours a curve can take.
    if (SelectGraphicObjectLink(name, GetResMessageColon(kMsgChart), OTypeSet({KLOT_EKGL}), EDChart->width(),
                                EDChart->mapToGlobal(QPoint(0, EDChart->height())), EnclosingGraphicElement(legend))) {
        legend->SetChartName(name);
        {
            TKFrameSetup setup(this);
            EDChart->SetText(name);
        }
        PropertyChange(kChangeRecalc);
    }
    SetFocusToTreeView();
}

// Asks for the data sequence under the name the enclosing element gives it, and stores the name
// that GetTVParameterName returns for the choice. Without an element the stored name is used
// directly in both directions.
void TKFRM_DataSeqCurve::SerieParamEnter()
{
    using namespace FRM_DataSeqCurve_impl;
    using L = TKClass_DataSeqCurveLegend;
    L* legend = legendOf(FPropKolvex);
    if (FInSetup || !legend)
        return;
    TKClass_GraphicElementar* element = EnclosingGraphicElement(legend);
    QString choice = element ? element->GetParameterTVName(legend->DataSequenceParam()) : legend->DataSequenceParam();
    if (EditMakroDialogCaption(legend, L::PropDataSequenceParam, MessageText(kMsgParameter), GetCenterPos(), choice,
                               tedmt_sndparam, GetResMessageColon(kMsgAvailableFields))) {
        const QString name = element ? element->GetTVParameterName(choice) : choice;
        legend->SetDataSequenceParam(name);
        {
            TKFrameSetup setup(this);
            // Converted again from the stored name, so that the field reads the same as after
            // FillEdits.
            EDSerieParam->SetText(element ? element->GetParameterTVName(name) : name);
        }
        PropertyChange(kChangeRecalc);
    }
    SetFocusToTreeView();
}
