/*
 * One check box mirrors the DrawFilters flag of a TKClass_LogFilters: FillEdits loads the flag,
 * and each toggle hands the new state to Edit.
 */
#include "graphics/logs/frames/TKFRM_LogFilters.h"

#include "core/messages/MessageText.h"
#include "graphics/logs/TK_Log.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

TKFRM_LogFilters::TKFRM_LogFilters(QWidget* owner)
    : TKLogPropertyFrame(owner)
{
    CBDrawFilters = MakeFrameCheckBox(FramePanel(), "CBDrawFilters", MessageText(1288), 8, 8, 260);
    SetPropertyTag(CBDrawFilters, TKClass_LogFilters::PropDrawFilters);
    // Off is a value to store here, so the state is passed on without a test.
    connect(CBDrawFilters, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TKClass_LogFilters>(201, [&](TKClass_LogFilters& filters) { filters.SetDrawFilters(on); });
    });
    SetDesignSize(320, 35);
}

void TKFRM_LogFilters::FillEdits()
{
    if (const auto* filters = PropertyObjectAs<TKClass_LogFilters>())
        CBDrawFilters->setChecked(filters->DrawFilters());
}
