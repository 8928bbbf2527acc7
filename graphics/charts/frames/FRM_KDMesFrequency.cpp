/*
 * Edits a switch and a lower and upper bound for the spacing of measurements, each bound made of a
 * comparison, a count and a time unit. FillEdits loads the object and the handlers write single
 * properties back through Edit, all with the same change code. UpdateEnabling derives the state of
 * the other controls from the switch, so it has to run after each fill and after the switch
 * changes.
 */
#include "graphics/charts/frames/FRM_KDMesFrequency.h"

#include "core/messages/MessageText.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/charts/frames/ChartTimeUnitList.h"
#include "graphics/charts/timelines/TK_KDTimeLineSettings.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <cmath>

namespace FRM_KDMesFrequency_impl {
namespace {

constexpr quint16 kMsgCheckFrequency = 1419;
constexpr quint16 kMsgHint = 1421;
constexpr quint16 kMsgAnd = 2402;
// Shared by all handlers of this frame.
constexpr quint16 kCodeRecalculate = 203;

// Rounds halves away from zero, so 2.5 becomes 3. The value must not be negative, since the result
// is unsigned.
quint32 Rounded(double value)
{
    return quint32(std::lround(value));
}

} // namespace
} // namespace FRM_KDMesFrequency_impl

TKFRM_KDMesFrequency::TKFRM_KDMesFrequency(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_KDMesFrequency_impl;
    using TFrequency = TKClass_KDMesFrequency;
    QWidget* panel = FramePanel();
    CBCheckFrequency = MakeFrameCheckBox(panel, "CBCheckFrequency", MessageText(kMsgCheckFrequency), 8, 6, 300);
    LBHint = MakeFrameLabel(panel, "LBHint", MessageText(kMsgHint), 8, 30);
    LBHint->setWordWrap(true);
    LBHint->setGeometry(8, 30, 300, 30);
    RBStartGreater = MakeFrameRadioButton(panel, "RBStartGreater", QStringLiteral(">"), 8, 68, 40);
    RBStartGreaterEqual = MakeFrameRadioButton(panel, "RBStartGreaterEqual", QStringLiteral(">="), 50, 68, 44);
    // The lower count may be 0, while the range of the upper count below begins at 1; both end at
    // 65000.
    EDStartValue = MakeChartFrameSpin(panel, "EDStartValue", 100, 67, 80, 0, 65000);
    DRStartTime = MakeChartFrameList(panel, "DRStartTime", 186, 67, 120);
    LBAnd = MakeFrameLabel(panel, "LBAnd", MessageText(kMsgAnd), 8, 96);
    RBStopLess = MakeFrameRadioButton(panel, "RBStopLess", QStringLiteral("<"), 8, 118, 40);
    RBStopLessEqual = MakeFrameRadioButton(panel, "RBStopLessEqual", QStringLiteral("<="), 50, 118, 44);
    EDStopValue = MakeChartFrameSpin(panel, "EDStopValue", 100, 117, 80, 1, 65000);
    DRStopTime = MakeChartFrameList(panel, "DRStopTime", 186, 117, 120);
    // The four radio buttons share one parent, where Qt would treat them as a single exclusive
    // set. Two groups let each bound keep its own choice.
    MakeFrameButtonGroup(this, {RBStartGreater, RBStartGreaterEqual});
    MakeFrameButtonGroup(this, {RBStopLess, RBStopLessEqual});
    FillTimeUnitList(DRStartTime);
    FillTimeUnitList(DRStopTime);
    SetPropertyTag(CBCheckFrequency, TFrequency::PropCheckMesFrequency);
    // Both buttons of a pair carry the same property, since the pair shows one boolean.
    SetPropertyTag(RBStartGreater, TFrequency::PropStartGreaterEqual);
    SetPropertyTag(RBStartGreaterEqual, TFrequency::PropStartGreaterEqual);
    SetPropertyTag(EDStartValue, TFrequency::PropStartValue);
    SetPropertyTag(DRStartTime, TFrequency::PropStartTimeType);
    SetPropertyTag(RBStopLess, TFrequency::PropStopLessEqual);
    SetPropertyTag(RBStopLessEqual, TFrequency::PropStopLessEqual);
    SetPropertyTag(EDStopValue, TFrequency::PropStopValue);
    SetPropertyTag(DRStopTime, TFrequency::PropStopTimeType);
    SetDesignSize(320, 146);

    connect(CBCheckFrequency, &QAbstractButton::toggled, this, [this](bool on) {
        // The other controls are switched only when Edit reports that the change was made.
        if (Edit<TFrequency>(kCodeRecalculate, [on](TFrequency& f) { f.SetCheckMesFrequency(on); }))
            UpdateEnabling();
    });
    // One handler serves the pair: choosing ">" unchecks ">=", which arrives here as false.
    connect(RBStartGreaterEqual, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TFrequency>(kCodeRecalculate, [on](TFrequency& f) { f.SetStartGreaterEqual(on); });
    });
    // Works like the start pair, with "<" arriving as false.
    connect(RBStopLessEqual, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TFrequency>(kCodeRecalculate, [on](TFrequency& f) { f.SetStopLessEqual(on); });
    });
    connect(EDStartValue, &QLineEdit::textChanged, this, [this] {
        // The text changes with each keystroke. While TypedValue finds no number in it, nothing is
        // written and the last count stays stored.
        if (const auto value = TypedValue(EDStartValue))
            Edit<TFrequency>(kCodeRecalculate, [&](TFrequency& f) { f.SetStartValue(Rounded(*value)); });
    });
    connect(EDStopValue, &QLineEdit::textChanged, this, [this] {
        if (const auto value = TypedValue(EDStopValue))
            Edit<TFrequency>(kCodeRecalculate, [&](TFrequency& f) { f.SetStopValue(Rounded(*value)); });
    });
    // Qt emits activated when the user picks an entry, not when code sets the current index, so
    // filling the list writes nothing back.
    connect(DRStartTime, &QComboBox::activated, this, [this] {
        Edit<TFrequency>(kCodeRecalculate, [this](TFrequency& f) { f.SetStartTimeType(SelectedTimeUnit(DRStartTime)); });
    });
    connect(DRStopTime, &QComboBox::activated, this, [this] {
        Edit<TFrequency>(kCodeRecalculate, [this](TFrequency& f) { f.SetStopTimeType(SelectedTimeUnit(DRStopTime)); });
    });
}

void TKFRM_KDMesFrequency::FillEdits()
{
    if (const auto* frequency = PropertyObjectAs<TKClass_KDMesFrequency>()) {
        // Each stored boolean checks one button of its pair below, and the exclusive group clears
        // the other.
        CBCheckFrequency->setChecked(frequency->CheckMesFrequency());
        (frequency->StartGreaterEqual() ? RBStartGreaterEqual : RBStartGreater)->setChecked(true);
        EDStartValue->SetValue(frequency->StartValue());
        SelectTimeUnit(DRStartTime, frequency->StartTimeType());
        (frequency->StopLessEqual() ? RBStopLessEqual : RBStopLess)->setChecked(true);
        EDStopValue->SetValue(frequency->StopValue());
        SelectTimeUnit(DRStopTime, frequency->StopTimeType());
    }
    // Stands outside the test, so the controls match the switch even when there is no frequency
    // object.
    UpdateEnabling();
}

// Fills in a sample band for display: at least 1 day and less than 3 months.
void TKFRM_KDMesFrequency::FillHelpValues()
{
    CBCheckFrequency->setChecked(true);
    RBStartGreaterEqual->setChecked(true);
    EDStartValue->SetValue(1);
    SelectTimeUnit(DRStartTime, tiaxrt_days);
    RBStopLess->setChecked(true);
    EDStopValue->SetValue(3);
    SelectTimeUnit(DRStopTime, tiaxrt_months);
    // Needed after the switch is set by code, so that the sample shows its controls enabled.
    UpdateEnabling();
}

void TKFRM_KDMesFrequency::UpdateEnabling()
{
    const bool on = CBCheckFrequency->isChecked();
    // The switch itself is not in this list; disabled together with the rest, it could not be
    // turned on again.
    for (QWidget* control : std::initializer_list<QWidget*>{LBHint, RBStartGreater, RBStartGreaterEqual, EDStartValue,
                                                            DRStartTime, LBAnd, RBStopLess, RBStopLessEqual,
                                                            EDStopValue, DRStopTime})
        control->setEnabled(on);
}
