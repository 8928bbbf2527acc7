/*
 * Shows an X and a Y coordinate and writes each edit straight to the bound object by property
 * identifier. SetupEdits and SetHelpCtrlClassMode fill the fields under a TKFrameSetup guard, and
 * the handlers do nothing while FInSetup is set. Entering a field leads to EnterField, which
 * reopens the frame as a dialog.
 */
#include "graphics/window/frames/FRM_QVC_Coordinates.h"

#include "graphics/document/TK_QVC_FrameSettings.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtCore/QTimer>

namespace FRM_QVC_Coordinates_impl {
namespace {

constexpr quint16 kCodeDialogConfirmed = 310;
constexpr quint8 kDecimals = 3;
constexpr double kStep = 100;

} // namespace
} // namespace FRM_QVC_Coordinates_impl

TKFRM_QVC_Coordinates::TKFRM_QVC_Coordinates(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_QVC_Coordinates_impl;
    SetDesignSize(320, 64);
    LBX = MakeFrameLabel(FramePanel(), "LBX", QStringLiteral("X:"), 8, 11);
    REX = MakeFrameFloatSpinEdit(FramePanel(), "REX", 40, 8, 150, kDecimals);
    LBY = MakeFrameLabel(FramePanel(), "LBY", QStringLiteral("Y:"), 8, 38);
    REY = MakeFrameFloatSpinEdit(FramePanel(), "REY", 40, 35, 150, kDecimals);
    const std::pair<TKolvexSpinEdit*, quint8> fields[] = {{REX, TKClass_QVC_Coordinates::PropX},
                                                          {REY, TKClass_QVC_Coordinates::PropY}};
    // Both fields share one handler body; spin and ident are captured by value because these
    // locals end with each pass of the loop.
    for (const auto& field : fields) {
        TKolvexSpinEdit* spin = field.first;
        const quint8 ident = field.second;
        spin->SetIncrement(kStep);
        SetPropertyTag(spin, ident);
        connect(spin, &QLineEdit::textChanged, this, [this, spin, ident] {
            // Filling a field changes its text too; without this test the text, limited to three
            // decimals, could be written back over the stored value.
            if (FInSetup || !FPropKolvex)
                return;
            FPropKolvex->SetPVReal(ident, spin->Value());
        });
        // The dialog opens once the focus change is over.
        spin->OnEnter = [this](QObject*) { QTimer::singleShot(0, this, &TKFRM_QVC_Coordinates::EnterField); };
    }
}

void TKFRM_QVC_Coordinates::SetupEdits()
{
    const TKFrameSetup setup(this);
    if (const auto* setting = PropertyObjectAs<TKClass_QVC_Coordinates>()) {
        REX->SetValue(setting->X());
        REY->SetValue(setting->Y());
    }
}

void TKFRM_QVC_Coordinates::SetHelpCtrlClassMode(quint8)
{
    const TKFrameSetup setup(this);
    REX->SetValue(1000);
    REY->SetValue(2000);
}

void TKFRM_QVC_Coordinates::EnterField()
{
    using namespace FRM_QVC_Coordinates_impl;
    // Tested when the timer fires, not when it is set. InDialog keeps a field entered inside the
    // dialog from opening another one.
    if (FInSetup || InDialog() || !PropertyObjectAs<TKClass_QVC_Coordinates>())
        return;
    ExecuteAsDialog(kCodeDialogConfirmed);
}
