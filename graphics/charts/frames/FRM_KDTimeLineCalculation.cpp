/*
 * Edits how a time-line series is calculated: the value axis it belongs to, and whether it shows
 * raw data or a statistic over time ranges. Most controls store their value through Edit, but the
 * choice between data and statistic runs through CalcTypeClick, since it also affects other
 * controls and the tree. The statistic, the time range and the time position apply to a statistic
 * only, and UpdateEnabling keeps them in step with RBStatistic after a load and after a click.
 */
#include "graphics/charts/frames/FRM_KDTimeLineCalculation.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/charts/frames/ChartTimeUnitList.h"
#include "graphics/charts/timelines/TK_KDTimeLineSerie.h"
#include "graphics/charts/timelines/TK_KDTimeLineSettings.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <array>

namespace FRM_KDTimeLineCalculation_impl {
namespace {

constexpr quint16 kMsgAxis = 3405;
constexpr quint16 kMsgLeft = 3406;
constexpr quint16 kMsgRight = 3407;
constexpr quint16 kMsgData = 3408;
constexpr quint16 kMsgStatistic = 3409;
constexpr quint16 kMsgCalculationType = 3410;
constexpr quint16 kMsgTimeRange = 3397;
constexpr quint16 kMsgTimePos = 3413;
constexpr quint16 kMsgTimeBegin = 3414;
constexpr quint16 kMsgTimeMiddle = 3415;
constexpr quint16 kCodeRecalculate = 203;

// One list entry: the message number of its text and the statistic it stores. The list is filled
// in table order, so the position in the list leads straight back to the method.
struct TStatisticEntry {
    quint16 Message;
    TStatisticMethod Method;
};
// Mean value first: the entry a stored statistic the list cannot show selects.
constexpr std::array<TStatisticEntry, 4> kStatistics{
    {{3411, tsm_Mean}, {3412, tsm_Sum}, {3501, tsm_Min}, {3502, tsm_Max}}};

// Finds the list index of a stored statistic: tsm_Min gives 2 and tsm_Max gives 3. A method
// without an entry here, such as tsm_Stack, is shown as entry 0, but the object keeps its value
// until the user picks an entry.
int StatisticIndex(TStatisticMethod Method)
{
    for (int i = 0; i < int(kStatistics.size()); ++i) {
        if (kStatistics[size_t(i)].Method == Method)
            return i;
    }
    return 0;
}

} // namespace
} // namespace FRM_KDTimeLineCalculation_impl

TKFRM_KDTimeLineCalculation::TKFRM_KDTimeLineCalculation(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_KDTimeLineCalculation_impl;
    using TCalculation = TKClass_KDTimeLineCalculation;
    QWidget* panel = FramePanel();
    LBAxis = MakeFrameLabel(panel, "LBAxis", GetResMessageColon(kMsgAxis), 8, 8);
    RBLeft = MakeFrameRadioButton(panel, "RBLeft", MessageText(kMsgLeft), 16, 26, 140);
    RBRight = MakeFrameRadioButton(panel, "RBRight", MessageText(kMsgRight), 160, 26, 140);
    // Qt makes radio buttons with the same parent exclusive by default. The separate panel keeps
    // this pair independent of the axis buttons, which sit directly on the frame panel.
    auto* calcPanel = new QWidget(panel);
    calcPanel->setObjectName(QStringLiteral("PNCalcType"));
    // Buttons on this panel are placed relative to it: RBStatistic at y 24 appears at 52 + 24 = 76
    // on the frame, above the label at 105.
    calcPanel->setGeometry(0, 52, 320, 46);
    RBData = MakeFrameRadioButton(calcPanel, "RBData", MessageText(kMsgData), 8, 2, 300);
    RBStatistic = MakeFrameRadioButton(calcPanel, "RBStatistic", MessageText(kMsgStatistic), 8, 24, 300);
    LBStatistic = MakeFrameLabel(panel, "LBStatistic", GetResMessageColon(kMsgCalculationType), 24, 105);
    DRStatistic = MakeChartFrameList(panel, "DRStatistic", 170, 102, 140);
    for (const TStatisticEntry& entry : kStatistics)
        DRStatistic->addItem(MessageText(entry.Message));
    LBTimeRange = MakeFrameLabel(panel, "LBTimeRange", GetResMessageColon(kMsgTimeRange), 24, 132);
    DRTimeRange = MakeChartFrameList(panel, "DRTimeRange", 170, 129, 140);
    FillTimeUnitList(DRTimeRange);
    LBTimePos = MakeFrameLabel(panel, "LBTimePos", GetResMessageColon(kMsgTimePos), 24, 158);
    // A panel of its own for the third pair, for the same reason. RBTimeBegin at y 2 appears at
    // 174 + 2 = 176 on the frame.
    auto* posPanel = new QWidget(panel);
    posPanel->setObjectName(QStringLiteral("PNTimePos"));
    posPanel->setGeometry(0, 174, 320, 44);
    RBTimeBegin = MakeFrameRadioButton(posPanel, "RBTimeBegin", MessageText(kMsgTimeBegin), 32, 2, 280);
    RBTimeMiddle = MakeFrameRadioButton(posPanel, "RBTimeMiddle", MessageText(kMsgTimeMiddle), 32, 22, 280);
    // Each pair forms its own group, so choosing an axis does not clear the calculation type or
    // the time position.
    MakeFrameButtonGroup(this, {RBLeft, RBRight});
    MakeFrameButtonGroup(this, {RBData, RBStatistic});
    MakeFrameButtonGroup(this, {RBTimeBegin, RBTimeMiddle});
    SetPropertyTag(RBLeft, TCalculation::PropAxisType);
    SetPropertyTag(RBRight, TCalculation::PropAxisType);
    SetPropertyTag(RBData, TCalculation::PropCalcType);
    SetPropertyTag(RBStatistic, TCalculation::PropCalcType);
    SetPropertyTag(DRStatistic, TCalculation::PropStatisticType);
    SetPropertyTag(DRTimeRange, TCalculation::PropTimeRangeType);
    SetPropertyTag(RBTimeBegin, TCalculation::PropTimePosType);
    SetPropertyTag(RBTimeMiddle, TCalculation::PropTimePosType);
    SetDesignSize(320, 222);

    // One button per pair is connected here and below. The other one toggles with it, and a second
    // connection would store and post the same change twice.
    connect(RBRight, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TCalculation>(kCodeRecalculate, [on](TCalculation& c) { c.SetAxisType(on ? tlca_aRight : tlca_aLeft); });
    });
    connect(RBStatistic, &QAbstractButton::toggled, this, [this](bool on) { CalcTypeClick(on); });
    // Only a choice by the user emits activated, so setCurrentIndex during a load stores nothing.
    // This matters for a statistic shown as entry 0 for want of its own entry: loading does not
    // overwrite it with the mean value.
    connect(DRStatistic, &QComboBox::activated, this, [this](int index) {
        // Keeps the table access in range: 3 selects tsm_Max, while -1 or 4 becomes 0.
        const int entry = index >= 0 && index < int(kStatistics.size()) ? index : 0;
        Edit<TCalculation>(kCodeRecalculate,
                           [entry](TCalculation& c) { c.SetStatisticType(kStatistics[size_t(entry)].Method); });
    });
    connect(DRTimeRange, &QComboBox::activated, this, [this] {
        Edit<TCalculation>(kCodeRecalculate, [this](TCalculation& c) { c.SetTimeRangeType(SelectedTimeUnit(DRTimeRange)); });
    });
    connect(RBTimeMiddle, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TCalculation>(kCodeRecalculate, [on](TCalculation& c) { c.SetTimePosType(on ? tiaxp_middle : tiaxp_begin); });
    });
}

void TKFRM_KDTimeLineCalculation::FillEdits()
{
    using namespace FRM_KDTimeLineCalculation_impl;
    // Each stored value is compared with one constant and everything else selects the other
    // button, so one button of each pair ends up checked whatever the object holds.
    if (const auto* calculation = PropertyObjectAs<TKClass_KDTimeLineCalculation>()) {
        (calculation->AxisType() == tlca_aRight ? RBRight : RBLeft)->setChecked(true);
        (calculation->CalcType() == tlca_CStatistic ? RBStatistic : RBData)->setChecked(true);
        DRStatistic->setCurrentIndex(StatisticIndex(calculation->StatisticType()));
        SelectTimeUnit(DRTimeRange, calculation->TimeRangeType());
        (calculation->TimePosType() == tiaxp_begin ? RBTimeBegin : RBTimeMiddle)->setChecked(true);
    }
    // CalcTypeClick returns early during setup and so does not update the controls, which makes
    // this call necessary after a load.
    UpdateEnabling();
}

void TKFRM_KDTimeLineCalculation::FillHelpValues()
{
    RBLeft->setChecked(true);
    // The statistic is chosen so that the controls depending on it are enabled in the sample
    // state.
    RBStatistic->setChecked(true);
    DRStatistic->setCurrentIndex(0);
    SelectTimeUnit(DRTimeRange, tiaxrt_months);
    RBTimeMiddle->setChecked(true);
    UpdateEnabling();
}

// Reads the button and not the object, so it gives the right state for sample values too. The
// disabled controls keep their values, which are there again when the statistic is switched back
// on.
void TKFRM_KDTimeLineCalculation::UpdateEnabling()
{
    const bool statistic = RBStatistic->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{LBStatistic, DRStatistic, LBTimeRange, DRTimeRange,
                                                            LBTimePos, RBTimeBegin, RBTimeMiddle})
        control->setEnabled(statistic);
}

// Stores the calculation type, then updates the controls and the tree, and posts the change last.
// False means that RBData has been chosen, as only RBStatistic is connected.
void TKFRM_KDTimeLineCalculation::CalcTypeClick(bool Statistic)
{
    using namespace FRM_KDTimeLineCalculation_impl;
    auto* calculation = PropertyObjectAs<TKClass_KDTimeLineCalculation>();
    // This method does not go through Edit and has to test for setup itself. Otherwise checking
    // the button in FillEdits would write to the object and post a change.
    if (FInSetup || !calculation)
        return;
    // Has to come before the refresh of the child nodes, which depend on the type just stored.
    calculation->SetCalcType(Statistic ? tlca_CStatistic : tlca_cData);
    UpdateEnabling();
    // The graphic shows the point label only for raw values.
    if (const auto* serie = static_cast<TKClass_KDTimeLineSerie*>(
            calculation->GetParentClass(TK_KolvexClass::Of<TKClass_KDTimeLineSerie>()))) {
        // A calculation outside a series, or a series without a graphic, only skips the refresh;
        // the change is still posted.
        if (TKClass_KDTimeLineGraphic* graphic = serie->Graphic())
            graphic->TreeViewUI_RefreshChildNodes(true);
    }
    PropertyChange(kCodeRecalculate);
}
