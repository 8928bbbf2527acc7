/*
 * Shows a grain-size chart and lets the user switch between its sum and distribution curves. That
 * choice is one boolean, written by the handler of RBSum alone. The area curve controls have no
 * handler: FillEdits fills them from the chart and the grain-size configuration and then disables
 * them.
 */
#include "graphics/charts/frames/FRM_KDChartGrain.h"

#include "core/messages/MessageText.h"
#include "graphics/charts/model/TK_KDChartGrain.h"
#include "lab/TK_GrainConfiguration.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

TKFRM_KDChartGrain::TKFRM_KDChartGrain(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    LBHint = MakeFrameLabel(FramePanel(), "LBHint", MessageText(5485), 8, 6);
    // Automatic sizing goes off before the fixed area is set, so that the hint wraps within 312 by
    // 56.
    LBHint->SetAutoSize(false);
    LBHint->setWordWrap(true);
    LBHint->setGeometry(8, 6, 312, 56);
    CBDrawCurveArea = MakeFrameCheckBox(FramePanel(), "CBDrawCurveArea", MessageText(5484), 8, 66, 312);
    CBCurveArea = new TKolvexCBDropDownList(FramePanel());
    CBCurveArea->setObjectName(QStringLiteral("CBCurveArea"));
    CBCurveArea->setGeometry(8, 88, 312, 21);
    RBSum = MakeFrameRadioButton(FramePanel(), "RBSum", MessageText(5676), 8, 118, 150);
    RBDistribution = MakeFrameRadioButton(FramePanel(), "RBDistribution", MessageText(5677), 170, 118, 150);
    MakeFrameButtonGroup(this, {RBSum, RBDistribution});
    SetDesignSize(330, 144);
    SetPropertyTag(CBDrawCurveArea, TKClass_KDChartGrain::PropDrawCurveArea);
    SetPropertyTag(CBCurveArea, TKClass_KDChartGrain::ObjCurveArea);
    SetPropertyTag(RBSum, TKClass_KDChartGrain::PropDrawSum);
    SetPropertyTag(RBDistribution, TKClass_KDChartGrain::PropDrawSum);
    // Choosing RBDistribution switches RBSum off within the group, which stores false, so the
    // other button needs no handler.
    connect(RBSum, &QAbstractButton::toggled, this, [this](bool checked) {
        Edit<TKClass_KDChartGrain>(203, [&](TKClass_KDChartGrain& chart) { chart.SetDrawSum(checked); });
    });
}

void TKFRM_KDChartGrain::FillEdits()
{
    // Without a chart the values are skipped, but the area controls are still disabled at the end.
    const auto* chart = PropertyObjectAs<TKClass_KDChartGrain>();
    if (chart) {
        CBDrawCurveArea->setChecked(chart->DrawCurveArea() == 1);
        QStringList names;
        const TKClass_GrainConfiguration* configuration = KolvexGrainConfiguration();
        if (const TKClass_GrainConfCurvesAreas* sets = configuration ? configuration->GetCurvesAreas() : nullptr)
            names = sets->Names();
        const TKClass_GrainConfCurveAreas* area = chart->CurveArea();
        const QString current = area ? area->Name() : QString();
        // A set the chart names but the configuration lacks is appended so that it can be shown:
        // with A and B configured and C in the chart, the list becomes A, B, C and index 2 is
        // selected. An empty name selects nothing (-1).
        if (!current.isEmpty() && !names.contains(current))
            names.append(current);
        CBCurveArea->clear();
        CBCurveArea->addItems(names);
        CBCurveArea->setCurrentIndex(current.isEmpty() ? -1 : int(names.indexOf(current)));
        (chart->DrawSum() ? RBSum : RBDistribution)->setChecked(true);
    }
    // The area curve is shown here, not changed.
    CBDrawCurveArea->setEnabled(false);
    CBCurveArea->setEnabled(false);
}
