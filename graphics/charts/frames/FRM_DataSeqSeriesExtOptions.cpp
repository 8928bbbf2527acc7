/*
 * Edits the options that apply to all series together: whether curves are cut, from which
 * distance, and the drawing order. The check boxes write to the options object as they are
 * toggled. The distance takes another path: entering its field opens a prompt, and DistanceEnter
 * stores the answer. UpdateEnabled ties the distance controls to the cut check box and has to
 * follow each fill.
 */
#include "graphics/charts/frames/FRM_DataSeqSeriesExtOptions.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/charts/TK_DataSeqSeries.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>

namespace FRM_DataSeqSeriesExtOptions_impl {
namespace {

constexpr quint16 kChangeRedraw = 201;
constexpr quint16 kChangeRecalc = 203;

} // namespace
} // namespace FRM_DataSeqSeriesExtOptions_impl

TKFRM_DataSeqSeriesExtOptions::TKFRM_DataSeqSeriesExtOptions(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_DataSeqSeriesExtOptions_impl;
    using O = TKClass_DataSeqSeriesExtOptions;
    MakeFrameLabel(FramePanel(), "LBCurves", GetResMessageColon(3100), 8, 8);
    CBCutCurve = MakeFrameCheckBox(FramePanel(), "CBCutCurve", MessageText(3232), 16, 28, 294);
    LBDistance = MakeFrameLabel(FramePanel(), "LBDistance", GetResMessageColon(3233), 32, 56);
    EDDistance = MakeChartFrameSpin(FramePanel(), "EDDistance", 200, 53, 80, kCutCurveDistanceMin,
                                    kCutCurveDistanceMax, 0.1, kCutCurveDistanceDecimals);
    MakeFrameLabel(FramePanel(), "LBDistanceUnit", QStringLiteral("m"), 286, 56);
    MakeFrameLabel(FramePanel(), "LBDrawOrder", GetResMessageColon(1817), 8, 84);
    // The box has no text of its own, since the caption is long enough to need wrapping. The label
    // beside it carries the text, and a click on that label is connected to the box's toggle
    // below.
    CBOriginalDrawOrder = MakeFrameCheckBox(FramePanel(), "CBOriginalDrawOrder", QString(), 16, 104, 20);
    LBOriginalDrawOrder = MakeFrameLabel(FramePanel(), "LBOriginalDrawOrder", MessageText(5856), 38, 106);
    LBOriginalDrawOrder->SetAutoSize(false);
    LBOriginalDrawOrder->setWordWrap(true);
    LBOriginalDrawOrder->setGeometry(38, 106, 272, 30);

    SetPropertyTag(CBCutCurve, O::PropCutCurve);
    connect(CBCutCurve, &QAbstractButton::toggled, this, [this](bool on) {
        // A plain boolean binding would not be enough here, as the distance controls must follow
        // the new state once the edit has succeeded.
        if (Edit<O>(kChangeRecalc, [&](O& options) { options.SetCutCurve(on); }))
            UpdateEnabled();
    });
    SetPropertyTag(EDDistance, O::PropCutCurveDistance);
    EDDistance->OnEnter = [this](QObject*) { DistanceEnter(); };
    BindBoolean(CBOriginalDrawOrder, O::PropOriginalDrawOrder, kChangeRedraw);
    connect(LBOriginalDrawOrder, &TKolvexLabel::Clicked, CBOriginalDrawOrder, &QAbstractButton::toggle);
    SetDesignSize(320, 142);
}

void TKFRM_DataSeqSeriesExtOptions::FillEdits()
{
    const auto* options = PropertyObjectAs<TKClass_DataSeqSeriesExtOptions>();
    if (!options)
        return;
    CBCutCurve->setChecked(options->CutCurve());
    EDDistance->SetValue(options->CutCurveDistance());
    CBOriginalDrawOrder->setChecked(options->OriginalDrawOrder());
    UpdateEnabled();
}

void TKFRM_DataSeqSeriesExtOptions::FillHelpValues()
{
    CBCutCurve->setChecked(true);
    EDDistance->SetValue(1);
    CBOriginalDrawOrder->setChecked(false);
    UpdateEnabled();
}

void TKFRM_DataSeqSeriesExtOptions::UpdateEnabled()
{
    LBDistance->setEnabled(CBCutCurve->isChecked());
    EDDistance->setEnabled(CBCutCurve->isChecked());
}

void TKFRM_DataSeqSeriesExtOptions::DistanceEnter()
{
    using namespace FRM_DataSeqSeriesExtOptions_impl;
    auto* options = PropertyObjectAs<TKClass_DataSeqSeriesExtOptions>();
    // Entering the field during setup must not open the prompt, and without an options object
    // there is nothing to store.
    if (FInSetup || !options)
        return;
    double distance = options->CutCurveDistance();
    // The prompt works on a local copy, so the options keep their old distance unless it returns
    // true.
    if (AskCutCurveDistance(EDDistance, distance)) {
        options->SetCutCurveDistance(distance);
        {
            // The inner block limits the setup scope to the refresh of the field; it has ended by
            // the time PropertyChange is called.
            TKFrameSetup setup(this);
            EDDistance->SetValue(distance);
        }
        PropertyChange(kChangeRecalc);
    }
    // The focus leaves the field whether or not a value was accepted, so that the next click
    // enters it again and reopens the prompt.
    SetFocusToTreeView();
}
