/*
 * Edits how a time axis gets its start and end: automatic, fixed, relative, or for the end also
 * the present time. Most handlers go through EditRange, which writes the range, updates the
 * enabling and the computed result, and then posts the change. Fixed times go through a dialog in
 * EditTime, which refreshes and posts in its own callback. The result shown below the groups needs
 * the time stamps of the chart's series, which ChartSeries looks up from the axis around the
 * range.
 */
#include "graphics/charts/frames/FRM_KDTimeAxisRange.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/DateTimeText.h"
#include "graphics/charts/TK_KDTimeAxisRange.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/charts/frames/ChartTimeUnitList.h"
#include "graphics/charts/timelines/TK_KDTimeLineAxis.h"
#include "graphics/charts/timelines/TK_KDTimeLineSeries.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtGui/QColor>
#include <QtGui/QPalette>

#include <cmath>
#include <limits>

namespace FRM_KDTimeAxisRange_impl {
namespace {

constexpr quint16 kMsgStart = 3393;
constexpr quint16 kMsgEnd = 3396;
constexpr quint16 kMsgAutomatic = 1038;
constexpr quint16 kMsgPointInTime = 3387;
constexpr quint16 kMsgStartRelative = 3388;
constexpr quint16 kMsgNow = 3433;
constexpr quint16 kMsgEndRelative = 3398;
constexpr quint16 kMsgRound = 3394;
// Posted after the range is written and the result labels are up to date.
constexpr quint16 kCodeRecalculate = 203;

// The result labels use this colour when the range can be computed, and the next one when
// FinalStartEnd reports failure.
const QColor kValidColor(0, 0, 128);
const QColor kInvalidColor(255, 0, 0);

QString Parenthesized(double DateTime)
{
    return u'(' + ChartDateTimeText(DateTime) + u')';
}

// Changes one role in a copy of the label's palette, so its other colours stay.
void SetTextColor(TKolvexLabel* Label, const QColor& Color)
{
    QPalette palette = Label->palette();
    palette.setColor(QPalette::WindowText, Color);
    Label->setPalette(palette);
}

quint8 RoundedCount(double value)
{
    const long rounded = std::lround(value);
    return quint8(rounded < 1 ? 1 : rounded > 255 ? 255 : rounded);
}

} // namespace
} // namespace FRM_KDTimeAxisRange_impl

TKFRM_KDTimeAxisRange::TKFRM_KDTimeAxisRange(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_KDTimeAxisRange_impl;
    using TRange = TKClass_KDTimeAxisRange;
    QWidget* panel = FramePanel();
    GBStart = MakeChartGroup(panel, "GBStart", GetResMessageColon(kMsgStart), QRect(8, 4, 302, 132));
    RBStartAuto = MakeFrameRadioButton(GBStart, "RBStartAuto", MessageText(kMsgAutomatic), 10, 20, 120);
    LBStartAuto = MakeFrameLabel(GBStart, "LBStartAuto", QString(), 134, 22);
    RBStartAbsolute = MakeFrameRadioButton(GBStart, "RBStartAbsolute", MessageText(kMsgPointInTime), 10, 44, 120);
    EDStartAbsolute = MakeChartDialogEdit(GBStart, "EDStartAbsolute", 134, 42, 156);
    RBStartRelative =
        MakeFrameRadioButton(GBStart, "RBStartRelative", MessageText(kMsgStartRelative), 10, 68, 280);
    // The bounds 1 and 255 match RoundedCount, which limits the typed value once more before it is
    // stored in one byte.
    EDStartRelative = MakeChartFrameSpin(GBStart, "EDStartRelative", 28, 88, 60, 1, 255);
    DRStartRelative = MakeChartFrameList(GBStart, "DRStartRelative", 94, 88, 110);
    CBStartRound = MakeFrameCheckBox(GBStart, "CBStartRound", MessageText(kMsgRound), 28, 110, 262);
    GBEnd = MakeChartGroup(panel, "GBEnd", GetResMessageColon(kMsgEnd), QRect(8, 140, 302, 156));
    RBEndAuto = MakeFrameRadioButton(GBEnd, "RBEndAuto", MessageText(kMsgAutomatic), 10, 20, 120);
    LBEndAuto = MakeFrameLabel(GBEnd, "LBEndAuto", QString(), 134, 22);
    RBEndNow = MakeFrameRadioButton(GBEnd, "RBEndNow", MessageText(kMsgNow), 10, 44, 120);
    LBNow = MakeFrameLabel(GBEnd, "LBNow", QString(), 134, 46);
    RBEndAbsolute = MakeFrameRadioButton(GBEnd, "RBEndAbsolute", MessageText(kMsgPointInTime), 10, 68, 120);
    EDEndAbsolute = MakeChartDialogEdit(GBEnd, "EDEndAbsolute", 134, 66, 156);
    RBEndRelative = MakeFrameRadioButton(GBEnd, "RBEndRelative", MessageText(kMsgEndRelative), 10, 92, 280);
    EDEndRelative = MakeChartFrameSpin(GBEnd, "EDEndRelative", 28, 112, 60, 1, 255);
    DREndRelative = MakeChartFrameList(GBEnd, "DREndRelative", 94, 112, 110);
    CBEndRound = MakeFrameCheckBox(GBEnd, "CBEndRound", MessageText(kMsgRound), 28, 134, 262);
    LBResultStart = MakeFrameLabel(panel, "LBResultStart", QString(), 16, 302);
    LBResultEnd = MakeFrameLabel(panel, "LBResultEnd", QString(), 166, 302);
    // Start and end are chosen independently. The end group has one button more, since "now" is
    // offered for the end alone.
    MakeFrameButtonGroup(this, {RBStartAuto, RBStartAbsolute, RBStartRelative});
    MakeFrameButtonGroup(this, {RBEndAuto, RBEndNow, RBEndAbsolute, RBEndRelative});
    FillTimeUnitList(DRStartRelative);
    FillTimeUnitList(DREndRelative);
    // The buttons of a group share one property, because together they show a single kind.
    for (QWidget* button : std::initializer_list<QWidget*>{RBStartAuto, RBStartAbsolute, RBStartRelative})
        SetPropertyTag(button, TRange::PropStartType);
    for (QWidget* button : std::initializer_list<QWidget*>{RBEndAuto, RBEndNow, RBEndAbsolute, RBEndRelative})
        SetPropertyTag(button, TRange::PropEndType);
    SetPropertyTag(EDStartAbsolute, TRange::PropStartAbsolute);
    SetPropertyTag(EDStartRelative, TRange::PropStartRelative);
    SetPropertyTag(DRStartRelative, TRange::PropStartRelativeType);
    SetPropertyTag(CBStartRound, TRange::PropStartRelativeRound);
    SetPropertyTag(EDEndAbsolute, TRange::PropEndAbsolute);
    SetPropertyTag(EDEndRelative, TRange::PropEndRelative);
    SetPropertyTag(DREndRelative, TRange::PropEndRelativeType);
    SetPropertyTag(CBEndRound, TRange::PropEndRelativeRound);
    SetDesignSize(320, 324);

    // Pairs each button with the kind it stands for, so one loop connects them all.
    const std::pair<TKolvexRadioButton*, TTisType> starts[] = {
        {RBStartAuto, tiaxt_auto}, {RBStartAbsolute, tiaxt_absolut}, {RBStartRelative, tiaxt_relativ}};
    for (const auto& [button, kind] : starts) {
        // The kind is copied into the lambda, because the table is local to the constructor and
        // gone when the signal arrives. A switch of buttons sends one "off" and one "on"; testing
        // for "on" gives one write per switch instead of two.
        connect(button, &QAbstractButton::toggled, this, [this, kind = kind](bool on) {
            if (on)
                KindClick(true, kind);
        });
    }
    const std::pair<TKolvexRadioButton*, TTisType> ends[] = {{RBEndAuto, tiaxt_auto},
                                                             {RBEndNow, tiaxt_now},
                                                             {RBEndAbsolute, tiaxt_absolut},
                                                             {RBEndRelative, tiaxt_relativ}};
    for (const auto& [button, kind] : ends) {
        // Same scheme as for the start, with false naming the end.
        connect(button, &QAbstractButton::toggled, this, [this, kind = kind](bool on) {
            if (on)
                KindClick(false, kind);
        });
    }
    // While the field holds no number, nothing is written and the stored count stays as it was.
    connect(EDStartRelative, &QLineEdit::textChanged, this, [this] {
        if (const auto value = TypedValue(EDStartRelative))
            EditRange([&](TRange& range) { range.SetStartRelative(RoundedCount(*value)); });
    });
    connect(EDEndRelative, &QLineEdit::textChanged, this, [this] {
        if (const auto value = TypedValue(EDEndRelative))
            EditRange([&](TRange& range) { range.SetEndRelative(RoundedCount(*value)); });
    });
    // Sent for a user's choice, not when FillEdits selects the unit.
    connect(DRStartRelative, &QComboBox::activated, this, [this] {
        EditRange([this](TRange& range) { range.SetStartRelativeType(SelectedTimeUnit(DRStartRelative)); });
    });
    connect(DREndRelative, &QComboBox::activated, this, [this] {
        EditRange([this](TRange& range) { range.SetEndRelativeType(SelectedTimeUnit(DREndRelative)); });
    });
    // The rounding flag belongs to the relative start; UpdateEnabling disables this box for the
    // other kinds.
    connect(CBStartRound, &QAbstractButton::toggled, this,
            [this](bool on) { EditRange([on](TRange& range) { range.SetStartRelativeRound(on); }); });
    connect(CBEndRound, &QAbstractButton::toggled, this,
            [this](bool on) { EditRange([on](TRange& range) { range.SetEndRelativeRound(on); }); });
    // The fixed times have no text handler here. Entering the field and pressing its button both
    // open the dialog, and the new time comes from there.
    EDStartAbsolute->OnEnter = [this](QObject*) { EditTime(true); };
    EDStartAbsolute->OnBtnClick = [this](QObject*) { EditTime(true); };
    EDEndAbsolute->OnEnter = [this](QObject*) { EditTime(false); };
    EDEndAbsolute->OnBtnClick = [this](QObject*) { EditTime(false); };
}

// Common path for the writes to the range, apart from the fixed times. Write receives the range
// object and sets one property.
template <class F>
void TKFRM_KDTimeAxisRange::EditRange(F&& Write)
{
    using namespace FRM_KDTimeAxisRange_impl;
    // Edit gets code 0 so that the real code can be posted last, once the frame shows the new
    // state. If no edit took place, nothing is refreshed or posted.
    if (!Edit<TKClass_KDTimeAxisRange>(0, std::forward<F>(Write)))
        return;
    UpdateEnabling();
    RefreshResult();
    PropertyChange(kCodeRecalculate);
}

// Starts at the range, goes up to the time-line axis around it and asks that axis for the series.
// Gives null as soon as one of these is missing, so callers must test the result.
TKClass_KDTimeLineSeries* TKFRM_KDTimeAxisRange::ChartSeries() const
{
    const TK_Kolvex* range = GetPropertyClassObject();
    const TK_Kolvex* axis = range ? range->GetParentClass(ClassOf<TKClass_KDTimeLineAxis>()) : nullptr;
    return axis ? ObjectAs<TKClass_KDTimeLineSeries>(axis->FindParentClassChild(ClassOf<TKClass_KDTimeLineSeries>()))
                : nullptr;
}

void TKFRM_KDTimeAxisRange::FillEdits()
{
    if (const auto* range = PropertyObjectAs<TKClass_KDTimeAxisRange>()) {
        // The default case takes in every kind without a start button, so a start stored as
        // tiaxt_now would show as automatic.
        switch (range->StartType()) {
        case tiaxt_absolut: RBStartAbsolute->setChecked(true); break;
        case tiaxt_relativ: RBStartRelative->setChecked(true); break;
        default: RBStartAuto->setChecked(true); break;
        }
        // The fields of all kinds are filled, not just those of the chosen one, so a later switch
        // of kind shows the stored values.
        EDStartAbsolute->SetText(ChartDateTimeText(range->StartAbsolute()));
        EDStartRelative->SetValue(range->StartRelative());
        SelectTimeUnit(DRStartRelative, range->StartRelativeType());
        CBStartRound->setChecked(range->StartRelativeRound());
        // The end has its own case for "now"; other values fall back to automatic.
        switch (range->EndType()) {
        case tiaxt_absolut: RBEndAbsolute->setChecked(true); break;
        case tiaxt_relativ: RBEndRelative->setChecked(true); break;
        case tiaxt_now: RBEndNow->setChecked(true); break;
        default: RBEndAuto->setChecked(true); break;
        }
        EDEndAbsolute->SetText(ChartDateTimeText(range->EndAbsolute()));
        EDEndRelative->SetValue(range->EndRelative());
        SelectTimeUnit(DREndRelative, range->EndRelativeType());
        CBEndRound->setChecked(range->EndRelativeRound());
    }
    // Both calls also run without a range: the enabling then follows the buttons as they stand,
    // and the result labels are cleared.
    UpdateEnabling();
    RefreshResult();
}

// Shows a sample: a start relative by 3 months with rounding, and an end at the present time.
void TKFRM_KDTimeAxisRange::FillHelpValues()
{
    RBStartRelative->setChecked(true);
    EDStartRelative->SetValue(3);
    SelectTimeUnit(DRStartRelative, tiaxrt_months);
    CBStartRound->setChecked(true);
    RBEndNow->setChecked(true);
    // Filled although the end is "now", so the disabled fields do not stay blank.
    EDEndRelative->SetValue(3);
    SelectTimeUnit(DREndRelative, tiaxrt_months);
    // Texts that depend on real data or on the clock are emptied. RefreshResult is not called
    // here, as it would write the current time into LBNow.
    EDStartAbsolute->SetText(QString());
    EDEndAbsolute->SetText(QString());
    LBNow->SetCaption(QString());
    LBStartAuto->SetCaption(QString());
    LBEndAuto->SetCaption(QString());
    LBResultStart->SetCaption(QString());
    LBResultEnd->SetCaption(QString());
    UpdateEnabling();
}

// Reads the radio buttons rather than the range, so it also works for the sample values, and must
// run after the buttons are set.
void TKFRM_KDTimeAxisRange::UpdateEnabling()
{
    const bool startAbsolute = RBStartAbsolute->isChecked();
    const bool startRelative = RBStartRelative->isChecked();
    const bool endAbsolute = RBEndAbsolute->isChecked();
    const bool endRelative = RBEndRelative->isChecked();
    // The input fields of a kind can be used only while that kind is chosen.
    EDStartAbsolute->setEnabled(startAbsolute);
    for (QWidget* control : std::initializer_list<QWidget*>{EDStartRelative, DRStartRelative, CBStartRound})
        control->setEnabled(startRelative);
    EDEndAbsolute->setEnabled(endAbsolute);
    for (QWidget* control : std::initializer_list<QWidget*>{EDEndRelative, DREndRelative, CBEndRound})
        control->setEnabled(endRelative);
    // A range relative at both ends cannot be computed.
    RBEndRelative->setEnabled(!startRelative);
    // The same rule from the other side: with the end relative, the start cannot become relative
    // until another end kind is chosen.
    RBStartRelative->setEnabled(!endRelative);
}

// Recomputes the captions that are derived rather than stored: the present time, the automatic
// bounds and the resulting start and end.
void TKFRM_KDTimeAxisRange::RefreshResult()
{
    using namespace FRM_KDTimeAxisRange_impl;
    // Set before the test below, so the time appears even without a series. It is the time of this
    // refresh and does not run on by itself.
    LBNow->SetCaption(Parenthesized(CurrentDateTimeValue()));
    const auto* range = PropertyObjectAs<TKClass_KDTimeAxisRange>();
    const TKClass_KDTimeLineSeries* series = ChartSeries();
    // The remaining captions need both the range and the series; old values are cleared so that
    // they are not taken for current ones.
    if (!range || !series) {
        for (TKolvexLabel* label : {LBStartAuto, LBEndAuto, LBResultStart, LBResultEnd})
            label->SetCaption(QString());
        return;
    }
    // The automatic start and end are the first and last time stamp of the series.
    LBStartAuto->SetCaption(Parenthesized(series->MinTimeStamp));
    LBEndAuto->SetCaption(Parenthesized(series->MaxTimeStamp));
    // Not-a-number marks a bound that has no value. If FinalStartEnd leaves one unset, its label
    // stays empty instead of showing a date made from zero.
    double start = std::numeric_limits<double>::quiet_NaN();
    double end = std::numeric_limits<double>::quiet_NaN();
    // The series' limits go in as well, since an automatic bound takes its value from them.
    const bool valid = range->FinalStartEnd(start, end, series->MinTimeStamp, series->MaxTimeStamp);
    LBResultStart->SetCaption(std::isnan(start) ? QString() : ChartDateTimeText(start));
    LBResultEnd->SetCaption(std::isnan(end) ? QString() : ChartDateTimeText(end));
    // Both labels share one verdict, so they turn red together even if a single bound is at fault.
    SetTextColor(LBResultStart, valid ? kValidColor : kInvalidColor);
    SetTextColor(LBResultEnd, valid ? kValidColor : kInvalidColor);
}

// Stores the kind picked for the start or the end. Through EditRange it also updates which
// relative button may be chosen at the other end.
void TKFRM_KDTimeAxisRange::KindClick(bool Start, quint8 Kind)
{
    EditRange([Start, Kind](TKClass_KDTimeAxisRange& range) {
        if (Start)
            range.SetStartType(TTisType(Kind));
        else
            range.SetEndType(TTisType(Kind));
    });
}

// Opens the time dialog for one end of the range, both on entering the field and on its button.
void TKFRM_KDTimeAxisRange::EditTime(bool Start)
{
    using namespace FRM_KDTimeAxisRange_impl;
    // Not const here, unlike in the reading methods, because the range is handed on for editing.
    auto* range = PropertyObjectAs<TKClass_KDTimeAxisRange>();
    if (!range)
        return;
    // Start selects both the field and the end of the range, and the two must agree. The callback
    // does what EditRange does after a write, except for the enabling: it renews the result first
    // and then posts the change.
    EditChartRangeTime(this, Start ? EDStartAbsolute : EDEndAbsolute, false, range, Start, [this] {
        RefreshResult();
        PropertyChange(kCodeRecalculate);
    });
}
