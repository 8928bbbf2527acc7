/*
 * Edits how a statistics report treats missing values and whether it inserts intervals without
 * data. The two settings are coupled: CB1 is available only if IntervalsPossible finds a suitable
 * report around the option and RB3 is not chosen. UpdateIntervalBox applies this rule after the
 * display choice changes and at the end of FillEdits. It reads RB3, so the choice group must be
 * set before it runs.
 */
#include "reports/frames/FRM_ReportStatBlankDataOption.h"

#include "core/messages/MessageText.h"
#include "reports/TK_Report.h"
#include "reports/TK_ReportDataSource.h"
#include "reports/kinds/TK_ReportStat.h"
#include "reports/kinds/TK_ReportStatBlankDataOption.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QButtonGroup>

TKFRM_ReportStatBlankDataOption::TKFRM_ReportStatBlankDataOption(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    constexpr quint16 kChangePicture = 203;
    Group1 = MakeFrameGroupBox(FramePanel(), "Group1", MessageText(3967), QRect(8, 4, 304, 84));
    RB1 = MakeFrameRadioButton(Group1, "RB1", MessageText(3968), 10, 18, 284);
    RB2 = MakeFrameRadioButton(Group1, "RB2", MessageText(3969), 10, 38, 284);
    RB3 = MakeFrameRadioButton(Group1, "RB3", MessageText(3971), 10, 58, 284);
    CB1 = MakeFrameCheckBox(FramePanel(), "CB1", MessageText(3972), 8, 94, 304);
    // The button order is the numbering cast to TNoDataDisplayType, so reordering this list would
    // change which value a button stores.
    FDisplay = MakeFrameChoiceGroup(this, {RB1, RB2, RB3});
    SetPropertyTag(RB1, TKClass_ReportStatBlankDataOption::PropShowZeroCounter);
    SetPropertyTag(CB1, TKClass_ReportStatBlankDataOption::PropBlankStatistikData);
    SetDesignSize(320, 120);
    connect(FDisplay, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (!on)
            return;
        Edit<TKClass_ReportStatBlankDataOption>(kChangePicture, [&](TKClass_ReportStatBlankDataOption& option) {
            option.SetShowZeroCounter(TNoDataDisplayType(id));
            // Setting or clearing CB1 emits toggled, whose handler writes BlankStatistikData. The
            // guard is therefore in place before the box is updated.
            const TKFrameSetup setup(this);
            UpdateIntervalBox();
        });
    });
    connect(CB1, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TKClass_ReportStatBlankDataOption>(kChangePicture, [&](TKClass_ReportStatBlankDataOption& option) {
            option.SetBlankStatistikData(on ? repStat_InsertBlankData : repStat_NoBlankData);
        });
    });
}

// The answer depends on the option's surroundings, not on the option: it looks upwards for the
// statistics report and the enclosing report. A missing object, ancestor or data source gives
// false.
bool TKFRM_ReportStatBlankDataOption::IntervalsPossible() const
{
    const TK_Kolvex* option = GetPropertyClassObject();
    if (!option)
        return false;
    const auto* stat = dynamic_cast<TKClass_ReportStat*>(option->GetParentClass(TK_KolvexClass::Of<TKClass_ReportStat>()));
    const auto* report = dynamic_cast<TKClass_Report*>(option->GetParentClass(TK_KolvexClass::Of<TKClass_Report>()));
    const TKClass_ReportDataSource* source = report ? report->ReportDataSource() : nullptr;
    // The pointer tests stand before the calls they protect, so the order of the terms must be
    // kept.
    return stat && stat->TimePeriod() != repStat_none && source && source->HasMessReportDesc();
}

void TKFRM_ReportStatBlankDataOption::UpdateIntervalBox()
{
    const auto* option = PropertyObjectAs<TKClass_ReportStatBlankDataOption>();
    // With RB3 missing values are not shown at all, so there would be nothing to insert for an
    // empty interval.
    const bool enabled = IntervalsPossible() && !RB3->isChecked();
    CB1->setEnabled(enabled);
    // The tick is taken from the stored value, not from the box's previous state. With
    // repStat_InsertBlankData stored, a disabled box is shown unchecked, and the tick returns when
    // the box is enabled again. This method itself writes nothing to the option.
    CB1->setChecked(enabled && option && option->BlankStatistikData() == repStat_InsertBlankData);
}

void TKFRM_ReportStatBlankDataOption::FillEdits()
{
    if (const auto* option = PropertyObjectAs<TKClass_ReportStatBlankDataOption>())
        SetFrameChoice(FDisplay, option->ShowZeroCounter());
    // Also runs without an option; IntervalsPossible is then false, and the box ends up disabled
    // and unchecked.
    UpdateIntervalBox();
}

void TKFRM_ReportStatBlankDataOption::FillHelpValues() { RB2->setChecked(true); }
