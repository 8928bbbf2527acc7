/*
 * Shows the start elevation in a field but has it edited in a separate input dialog. Entering the
 * field calls EditStartElevation, which takes the current value from the setting, passes it to the
 * dialog and stores the result when confirmed. SetupEdits and SetHelpCtrlClassMode just fill the
 * field, under a TKFrameSetup guard.
 */
#include "graphics/window/frames/FRM_QVC_MFrameStartElevation.h"

#include "core/messages/KolvexMessages.h"
#include "graphics/document/TK_QVC_FrameSettings.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexValueDialogs.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace FRM_QVC_MFrameStartElevation_impl {
namespace {

constexpr quint16 kMsgStartElevation = 4181;
constexpr quint16 kCodeRecalculate = 203;
// Bounds both the field and the dialog, from -100000 to 100000, so the two accept the same range.
constexpr double kLimit = 100000;
constexpr double kStep = 10;
constexpr quint8 kDecimals = 2;

} // namespace
} // namespace FRM_QVC_MFrameStartElevation_impl

TKFRM_QVC_MFrameStartElevation::TKFRM_QVC_MFrameStartElevation(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_QVC_MFrameStartElevation_impl;
    SetDesignSize(320, 37);
    LBStart = MakeFrameLabel(FramePanel(), "LBStart", GetResMessageColon(kMsgStartElevation), 8, 11);
    EDStart = MakeFrameFloatSpinEdit(FramePanel(), "EDStart", 160, 8, 110, kDecimals);
    EDStart->SetMinValue(-kLimit);
    EDStart->SetMaxValue(kLimit);
    EDStart->SetIncrement(kStep);
    LBUnit = MakeFrameLabel(FramePanel(), "LBUnit", QStringLiteral("m"), 276, 11);
    SetPropertyTag(EDStart, TKClass_QVC_MFrameStartElevation::PropStartElevation);
    // The text of the field is not connected to the setting; the dialog is the way to a new value.
    EDStart->OnEnter = [this](QObject*) { EditStartElevation(); };
}

void TKFRM_QVC_MFrameStartElevation::SetupEdits()
{
    const TKFrameSetup setup(this);
    if (const auto* setting = PropertyObjectAs<TKClass_QVC_MFrameStartElevation>())
        EDStart->SetValue(setting->StartElevation());
}

void TKFRM_QVC_MFrameStartElevation::SetHelpCtrlClassMode(quint8)
{
    const TKFrameSetup setup(this);
    EDStart->SetValue(0);
}

void TKFRM_QVC_MFrameStartElevation::EditStartElevation()
{
    using namespace FRM_QVC_MFrameStartElevation_impl;
    auto* setting = PropertyObjectAs<TKClass_QVC_MFrameStartElevation>();
    if (FInSetup || !setting)
        return;
    // A local copy for the dialog to change; when it is cancelled the setting keeps its value and
    // nothing is posted.
    double value = setting->StartElevation();
    if (InputRealDialog(value, GetResMessageColon(kMsgStartElevation), QStringLiteral("[m] :"), -kLimit, kLimit,
                        kDecimals, kStep, EDStart->mapToGlobal(QPoint(0, 0)))) {
        setting->SetStartElevation(value);
        {
            // The inner block ends the guard before PropertyChange runs, so that the change is not
            // reported during setup.
            const TKFrameSetup setup(this);
            EDStart->SetValue(value);
        }
        PropertyChange(kCodeRecalculate);
    }
    // Reached after both OK and cancel. It takes the focus off the field, so that entering it
    // again can reopen the dialog.
    SetFocusToTreeView();
}
