/*
 * Binds a small panel to a TKClass_MObjectFrameElevation: a check box switches the alignment, two
 * radio buttons choose between the automatic and the user's start elevation, and a read-only edit
 * shows that elevation. FillEdits copies the object's values into the controls, while the toggle
 * handlers and EditStartElevation write back through Edit with code 276. UpdateEnabling derives
 * the enabled state from the check box and the radio buttons, so it has to run after any of them
 * has changed.
 */
#include "graphics/logs/frames/TKFRM_MObjectFrameElevation.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/NumberUtils.h"
#include "graphics/document/TK_MObjectFrame.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexValueDialogs.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtGui/QMouseEvent>

namespace TKFRM_MObjectFrameElevation_impl {
namespace {

constexpr quint16 kChangeFrame = 276;
// Used with both signs as the bounds of the number dialog, so entries run from -100000 to 100000.
constexpr double kElevationLimit = 100000;

} // namespace
} // namespace TKFRM_MObjectFrameElevation_impl

TKFRM_MObjectFrameElevation::TKFRM_MObjectFrameElevation(QWidget* owner)
    : TKLogPropertyFrame(owner)
{
    using namespace TKFRM_MObjectFrameElevation_impl;
    // The box has no caption of its own; LBAlign beside it carries the text, and the event filter
    // makes a click on that label act on the box.
    CBAlignElevation = MakeFrameCheckBox(FramePanel(), "CBAlignElevation", QString(), 8, 8, 17);
    LBAlign = MakeFrameLabel(FramePanel(), "LBAlign", MessageText(4178), 28, 9);
    LBAlign->installEventFilter(this);
    RBAuto = MakeFrameRadioButton(FramePanel(), "RBAuto", MessageText(4179), 24, 34, 260);
    RBUser = MakeFrameRadioButton(FramePanel(), "RBUser", MessageText(4180), 24, 54, 260);
    MakeFrameButtonGroup(this, {RBAuto, RBUser});
    LBStart = MakeFrameLabel(FramePanel(), "LBStart", GetResMessageColon(4181), 40, 80);
    EDStart = MakeFrameEdit(FramePanel(), "EDStart", 160, 77, 100);
    // Typing is blocked so that a value can only come from the number dialog, which is given the
    // limits.
    EDStart->setReadOnly(true);
    SetPropertyTag(CBAlignElevation, TKClass_MObjectFrameElevation::PropAlignElevation);
    SetPropertyTag(RBAuto, TKClass_MObjectFrameElevation::PropUserStartElevation);
    SetPropertyTag(RBUser, TKClass_MObjectFrameElevation::PropUserStartElevation);
    SetPropertyTag(EDStart, TKClass_MObjectFrameElevation::PropStartElevation);
    connect(CBAlignElevation, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TKClass_MObjectFrameElevation>(kChangeFrame, [&](TKClass_MObjectFrameElevation& elevation) {
            elevation.SetAlignElevation(on);
            UpdateEnabling();
        });
    });
    for (TKolvexRadioButton* button : {RBAuto, RBUser}) {
        connect(button, &QAbstractButton::toggled, this, [this, button](bool on) {
            // Switching from one radio button to the other toggles both; ignoring the one that
            // goes off leaves a single edit per switch.
            if (!on)
                return;
            Edit<TKClass_MObjectFrameElevation>(kChangeFrame, [&](TKClass_MObjectFrameElevation& elevation) {
                elevation.SetUserStartElevation(button == RBUser);
                UpdateEnabling();
            });
        });
    }
    EDStart->OnEnter = [this](QObject*) { EditStartElevation(); };
    SetDesignSize(300, 106);
}

bool TKFRM_MObjectFrameElevation::eventFilter(QObject* watched, QEvent* event)
{
    // The event type is tested before the cast, which is valid only for mouse events. Toggling the
    // box emits its toggled signal, so a click on the label takes the same path as a click on the
    // box itself.
    if (watched == LBAlign && event->type() == QEvent::MouseButtonRelease && CBAlignElevation->isEnabled()
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        CBAlignElevation->toggle();
    return TKLogPropertyFrame::eventFilter(watched, event);
}

void TKFRM_MObjectFrameElevation::FillEdits()
{
    const auto* elevation = PropertyObjectAs<TKClass_MObjectFrameElevation>();
    if (!elevation)
        return;
    CBAlignElevation->setChecked(elevation->AlignElevation());
    (elevation->UserStartElevation() ? RBUser : RBAuto)->setChecked(true);
    ShowStartElevation(elevation->StartElevation());
    // Needed as a direct call: setChecked emits nothing when the state stays the same, so the
    // toggle handlers cannot be relied on to refresh the enabling.
    UpdateEnabling();
}

void TKFRM_MObjectFrameElevation::FillHelpValues()
{
    CBAlignElevation->setChecked(true);
    RBAuto->setChecked(true);
    ShowStartElevation(0);
    RBAuto->setEnabled(true);
    RBUser->setEnabled(true);
    LBStart->setEnabled(false);
    EDStart->setEnabled(false);
}

void TKFRM_MObjectFrameElevation::ShowStartElevation(double Value)
{
    EDStart->SetText(FloatToStrFixedLocal(Value, 2));
}

void TKFRM_MObjectFrameElevation::UpdateEnabling()
{
    const bool align = CBAlignElevation->isChecked();
    RBAuto->setEnabled(align);
    RBUser->setEnabled(align);
    // Reads the enabled state set just above. With the alignment off and RBUser still checked,
    // user is false: the edit is greyed while the choice itself is kept for when the alignment is
    // switched on again.
    const bool user = RBUser->isEnabled() && RBUser->isChecked();
    LBStart->setEnabled(user);
    EDStart->setEnabled(user);
}

void TKFRM_MObjectFrameElevation::EditStartElevation()
{
    using namespace TKFRM_MObjectFrameElevation_impl;
    auto* elevation = PropertyObjectAs<TKClass_MObjectFrameElevation>();
    if (FInSetup || !elevation || !EDStart->isEnabled())
        return;
    // Starts from the object's value and not from the displayed text, which is cut to two
    // decimals.
    double value = elevation->StartElevation();
    const bool confirmed = InputRealDialog(value, GetResMessageColon(4181), QStringLiteral("[m] :"), -kElevationLimit,
                                           kElevationLimit, 2, 10, EDStart->mapToGlobal(QPoint(0, 0)));
    if (confirmed) {
        Edit<TKClass_MObjectFrameElevation>(kChangeFrame, [&](TKClass_MObjectFrameElevation& e) {
            e.SetStartElevation(value);
            ShowStartElevation(value);
        });
    }
    // Runs after a cancelled dialog too, so the focus does not stay in the edit whose entering
    // opens the dialog.
    SetFocusToTreeView();
}
