/*
 * Edits how a series is drawn, as curve, bars and symbols, each with its own options. Simple boxes
 * are bound directly to a property, while switches that affect other controls have handlers that
 * call UpdateEnabling after a successful edit. FillEdits and FillHelpValues set the controls and
 * then call the same method, so the enabling rules are kept in one place. Bar widths pass through
 * kColumnWidth in both directions, because the stored unit differs from the shown one.
 */
#include "graphics/charts/frames/FRM_KDTimeLineGraphic.h"

#include "core/messages/MessageText.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/charts/frames/ChartTimeUnitList.h"
#include "graphics/charts/timelines/TK_KDTimeLineSettings.h"
#include "graphics/document/frames/KolvexFrameUnits.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <cmath>

namespace FRM_KDTimeLineGraphic_impl {
namespace {

constexpr quint16 kMsgCurve = 1289;
constexpr quint16 kMsgDraw = 1179;
constexpr quint16 kMsgStair = 8983;
constexpr quint16 kMsgBreakCurve = 3435;
constexpr quint16 kMsgToEnd = 8990;
constexpr quint16 kMsgBar = 1290;
constexpr quint16 kMsgColumnWidth = 3431;
constexpr quint16 kMsgBreakOnly = 3436;
constexpr quint16 kMsgFrameFull = 5751;
constexpr quint16 kMsgSymbols = 2557;
constexpr quint16 kMsgLegend = 1335;
constexpr quint16 kMsgShowInLegend = 1811;
constexpr quint16 kCodeRedraw = 201;
constexpr quint16 kCodeRecalculate = 203;

// Column widths: 1/10 mm shown in millimetres, 0 to 100 mm.
constexpr TKFrameUnit kColumnWidth{10, 0, 0, 1000};

// Makes a label for a caption too long for one line. Automatic sizing is switched off and the
// geometry set last, so the text wraps inside the given width and height.
TKolvexLabel* MakeWrappedLabel(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                               int height)
{
    TKolvexLabel* label = MakeFrameLabel(parent, name, caption, left, top);
    label->SetAutoSize(false);
    label->setWordWrap(true);
    label->setGeometry(left, top, width, height);
    return label;
}

} // namespace
} // namespace FRM_KDTimeLineGraphic_impl

TKFRM_KDTimeLineGraphic::TKFRM_KDTimeLineGraphic(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_KDTimeLineGraphic_impl;
    using TGraphic = TKClass_KDTimeLineGraphic;
    QWidget* panel = FramePanel();
    GBCurve = MakeChartGroup(panel, "GBCurve", MessageText(kMsgCurve), QRect(8, 4, 302, 146));
    CBDrawCurve = MakeFrameCheckBox(GBCurve, "CBDrawCurve", MessageText(kMsgDraw), 10, 20, 130);
    CBDrawStair = MakeFrameCheckBox(GBCurve, "CBDrawStair", MessageText(kMsgStair), 150, 20, 140);
    // The box has no caption of its own; the wrapped label beside it carries the text. Both must
    // therefore be enabled and disabled together.
    CBBreakCurve = MakeFrameCheckBox(GBCurve, "CBBreakCurve", QString(), 10, 46, 20);
    LBBreakCurve = MakeWrappedLabel(GBCurve, "LBBreakCurve", MessageText(kMsgBreakCurve), 30, 44, 262, 44);
    EDBreakValue = MakeChartFrameSpin(GBCurve, "EDBreakValue", 30, 92, 80, 1, 65000);
    DRBreakTime = MakeChartFrameList(GBCurve, "DRBreakTime", 116, 92, 120);
    // The list has to be filled before FillEdits or FillHelpValues selects a unit in it.
    FillTimeUnitList(DRBreakTime);
    CBDrawToEnd = MakeFrameCheckBox(GBCurve, "CBDrawToEnd", MessageText(kMsgToEnd), 10, 120, 280);
    GBBar = MakeChartGroup(panel, "GBBar", MessageText(kMsgBar), QRect(8, 154, 302, 104));
    CBDrawBar = MakeFrameCheckBox(GBBar, "CBDrawBar", MessageText(kMsgDraw), 10, 20, 130);
    LBBarWide = MakeFrameLabel(GBBar, "LBBarWide", MessageText(kMsgColumnWidth) + u':', 150, 22);
    EDBarWide = MakeFrameFloatSpinEdit(GBBar, "EDBarWide", 230, 18, 62, 1);
    // These limits are in millimetres and match the stored range of kColumnWidth, 0 to 1000.
    EDBarWide->SetMinValue(0);
    EDBarWide->SetMaxValue(100);
    EDBarWide->SetIncrement(1);
    CBBarBreakOnly = MakeFrameCheckBox(GBBar, "CBBarBreakOnly", QString(), 10, 48, 20);
    LBBarBreakOnly = MakeWrappedLabel(GBBar, "LBBarBreakOnly", MessageText(kMsgBreakOnly), 30, 48, 262, 20);
    CBBarComplete = MakeFrameCheckBox(GBBar, "CBBarComplete", MessageText(kMsgFrameFull), 10, 76, 280);
    GBSymbols = MakeChartGroup(panel, "GBSymbols", MessageText(kMsgSymbols), QRect(8, 262, 302, 72));
    CBDrawSymbols = MakeFrameCheckBox(GBSymbols, "CBDrawSymbols", MessageText(kMsgDraw), 10, 20, 130);
    CBSymbolsBreakOnly = MakeFrameCheckBox(GBSymbols, "CBSymbolsBreakOnly", QString(), 10, 46, 20);
    LBSymbolsBreakOnly =
        MakeWrappedLabel(GBSymbols, "LBSymbolsBreakOnly", MessageText(kMsgBreakOnly), 30, 46, 262, 20);
    GBLegend = MakeChartGroup(panel, "GBLegend", MessageText(kMsgLegend), QRect(8, 338, 302, 48));
    CBShowInLegend = MakeFrameCheckBox(GBLegend, "CBShowInLegend", MessageText(kMsgShowInLegend), 10, 20, 280);
    SetPropertyTag(CBDrawCurve, TGraphic::PropDrawCurve);
    SetPropertyTag(CBBreakCurve, TGraphic::PropBreakCurve);
    SetPropertyTag(EDBreakValue, TGraphic::PropBreakCurveValue);
    SetPropertyTag(DRBreakTime, TGraphic::PropBreakCurveTime);
    SetPropertyTag(CBDrawBar, TGraphic::PropDrawBar);
    SetPropertyTag(EDBarWide, TGraphic::PropBarWide);
    SetPropertyTag(CBDrawSymbols, TGraphic::PropDrawSymbols);
    // The boxes bound here do not influence the enabling of other controls. Those that do, such as
    // CBDrawBar and CBBreakCurve, are connected by hand below.
    BindBoolean(CBDrawStair, TGraphic::PropDrawStair, kCodeRedraw);
    BindBoolean(CBDrawToEnd, TGraphic::PropDrawToEndOfChart, kCodeRedraw);
    BindBoolean(CBBarBreakOnly, TGraphic::PropBarBreakOnly, kCodeRedraw);
    BindBoolean(CBBarComplete, TGraphic::PropBarComplete, kCodeRedraw);
    BindBoolean(CBSymbolsBreakOnly, TGraphic::PropSymbolsBreakOnly, kCodeRedraw);
    // The legend entry posts the recalculate code, unlike the drawing options above it.
    BindBoolean(CBShowInLegend, TGraphic::PropShowInLegend, kCodeRecalculate);
    SetDesignSize(320, 390);

    // The three main switches differ just in the property they write, so they share DrawSwitch.
    // The property number is copied into each lambda because the loop variable does not outlive
    // the loop.
    for (const auto& [box, ident] : {std::pair{CBDrawCurve, TGraphic::PropDrawCurve},
                                     std::pair{CBDrawBar, TGraphic::PropDrawBar},
                                     std::pair{CBDrawSymbols, TGraphic::PropDrawSymbols}}) {
        connect(box, &QAbstractButton::toggled, this, [this, ident = ident](bool on) { DrawSwitch(ident, on); });
    }
    connect(CBBreakCurve, &QAbstractButton::toggled, this, [this](bool on) {
        // The break switch controls the value and unit edits and also the break option of the
        // symbols, so the enabling is worked out again.
        if (Edit<TGraphic>(kCodeRecalculate, [on](TGraphic& g) { g.SetBreakCurve(on); }))
            UpdateEnabling();
    });
    connect(EDBreakValue, &QLineEdit::textChanged, this, [this] {
        // The property holds a whole number, so the typed value is rounded: 2.6 is stored as 3.
        // Input without a number is skipped.
        if (const auto value = TypedValue(EDBreakValue))
            Edit<TGraphic>(kCodeRecalculate, [&](TGraphic& g) { g.SetBreakCurveValue(quint32(std::lround(*value))); });
    });
    // The activated signal comes from a choice by the user and not from a selection set in code,
    // so filling the list box does not run this handler.
    connect(DRBreakTime, &QComboBox::activated, this, [this] {
        Edit<TGraphic>(kCodeRecalculate, [this](TGraphic& g) { g.SetBreakCurveTime(SelectedTimeUnit(DRBreakTime)); });
    });
    connect(EDBarWide, &QLineEdit::textChanged, this, [this] {
        // The typed millimetres are converted to tenths: 2.5 is stored as 25. The upper limit of
        // 100 mm gives 1000, which fits into quint16.
        if (const auto value = TypedValue(EDBarWide))
            Edit<TGraphic>(kCodeRedraw, [&](TGraphic& g) { g.SetBarWide(quint16(kColumnWidth.Stored(*value))); });
    });
}

void TKFRM_KDTimeLineGraphic::FillEdits()
{
    using namespace FRM_KDTimeLineGraphic_impl;
    if (const auto* graphic = PropertyObjectAs<TKClass_KDTimeLineGraphic>()) {
        CBDrawCurve->setChecked(graphic->DrawCurve());
        CBDrawStair->setChecked(graphic->DrawStair());
        CBBreakCurve->setChecked(graphic->BreakCurve());
        // The number and the time unit below form one setting, the gap from which the curve is
        // broken, and are filled together.
        EDBreakValue->SetValue(graphic->BreakCurveValue());
        SelectTimeUnit(DRBreakTime, graphic->BreakCurveTime());
        CBDrawToEnd->setChecked(graphic->DrawToEndOfChart());
        CBDrawBar->setChecked(graphic->DrawBar());
        // Converts back for display, so a stored 25 is shown as 2.5. The handler of this edit uses
        // the opposite conversion, and both must use the same unit.
        EDBarWide->SetValue(kColumnWidth.Shown(graphic->BarWide()));
        CBBarBreakOnly->setChecked(graphic->BarBreakOnly());
        CBBarComplete->setChecked(graphic->BarComplete());
        CBDrawSymbols->setChecked(graphic->DrawSymbols());
        CBSymbolsBreakOnly->setChecked(graphic->SymbolsBreakOnly());
        CBShowInLegend->setChecked(graphic->ShowInLegend());
    }
    // Runs without a graphic too, and after all boxes are set, since it reads their checked state.
    UpdateEnabling();
}

// Shows a sample setting: curve and symbols drawn, bars off, and a break at 3 months.
void TKFRM_KDTimeLineGraphic::FillHelpValues()
{
    CBDrawCurve->setChecked(true);
    CBDrawStair->setChecked(false);
    CBBreakCurve->setChecked(true);
    EDBreakValue->SetValue(3);
    SelectTimeUnit(DRBreakTime, tiaxrt_months);
    CBDrawBar->setChecked(false);
    // Given in millimetres as shown, not in the stored tenths.
    EDBarWide->SetValue(2);
    CBDrawSymbols->setChecked(true);
    CBShowInLegend->setChecked(true);
    // The sample leaves bars off, so this call greys out the bar options.
    UpdateEnabling();
}

// Applies all dependencies between the switches and their options. It reads the boxes and changes
// nothing but the enabled state, so an option that is greyed out keeps its value and shows it
// again later.
void TKFRM_KDTimeLineGraphic::UpdateEnabling()
{
    const bool curve = CBDrawCurve->isChecked();
    const bool breaks = CBBreakCurve->isChecked();
    const bool bars = CBDrawBar->isChecked();
    const bool symbols = CBDrawSymbols->isChecked();
    CBDrawStair->setEnabled(curve);
    CBBreakCurve->setEnabled(curve);
    LBBreakCurve->setEnabled(curve);
    // The value and the unit need both switches: with the curve on and breaks off, the break box
    // can be used but these two cannot.
    EDBreakValue->setEnabled(curve && breaks);
    DRBreakTime->setEnabled(curve && breaks);
    // The labels are in the list with their controls, because the text of CBBarBreakOnly is in a
    // label of its own.
    for (QWidget* control : std::initializer_list<QWidget*>{LBBarWide, EDBarWide, CBBarComplete, CBBarBreakOnly,
                                                            LBBarBreakOnly})
        control->setEnabled(bars);
    // The symbols' option refers to the breaks, so it needs the break box checked as well as the
    // symbols. The curve itself need not be drawn: curve off, breaks on and symbols on leaves it
    // enabled.
    CBSymbolsBreakOnly->setEnabled(symbols && breaks);
    LBSymbolsBreakOnly->setEnabled(symbols && breaks);
    const auto* graphic = PropertyObjectAs<TKClass_KDTimeLineGraphic>();
    // With a graphic, the object decides whether there is something to show in the legend. Without
    // one, as for sample values, one checked drawing switch is enough.
    CBShowInLegend->setEnabled(graphic ? graphic->IsVisible() : curve || bars || symbols);
}

// Handles the curve, bar and symbol switches through one setter that takes the property number.
void TKFRM_KDTimeLineGraphic::DrawSwitch(quint8 Ident, bool On)
{
    using namespace FRM_KDTimeLineGraphic_impl;
    // Edit gets 0 here in place of a message code; the redraw code is posted at the end, after the
    // tree and the enabling have been updated.
    if (Edit<TKClass_KDTimeLineGraphic>(0, [Ident, On](TKClass_KDTimeLineGraphic& graphic) {
            graphic.SetPVBoolean(Ident, On);
            // The refresh follows the setter, so the child nodes are rebuilt from the new state of
            // the switch.
            graphic.TreeViewUI_RefreshChildNodes(true);
        })) {
        // IsVisible() is read in this call, so it has to come after the switch has been written to
        // the graphic.
        UpdateEnabling();
        PropertyChange(kCodeRedraw);
    }
}
