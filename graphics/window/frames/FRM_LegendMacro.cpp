/*
 * Shows a legend macro in a read-only edit and lets EditMacro change it in a dialog, which is the
 * only way from the edit to the stored text.
 */
#include "graphics/window/frames/FRM_LegendMacro.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/charts/TK_LegendMacros.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"

namespace FRM_LegendMacro_impl {
namespace {

constexpr quint16 kChangePicture = 203;
constexpr quint16 kMsgLegendLabel = 3597;

} // namespace
} // namespace FRM_LegendMacro_impl

TKFRM_LegendMacro::TKFRM_LegendMacro(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_LegendMacro_impl;
    LBLegend = MakeFrameLabel(FramePanel(), "LBLegend", GetResMessageColon(kMsgLegendLabel), 8, 8);
    EDLegend = new TKolvexBtnEdit(FramePanel());
    EDLegend->setObjectName(QStringLiteral("EDLegend"));
    EDLegend->SetBtnType(bt_3Dots);
    EDLegend->SetReadOnly(true);
    EDLegend->setGeometry(8, 26, 304, 21);
    SetPropertyTag(EDLegend, TKClass_LegendMacro::PropMacro);
    OnEnterOrButton(EDLegend, [this] { EditMacro(); });
    SetDesignSize(320, 55);
}

void TKFRM_LegendMacro::FillEdits()
{
    if (const auto* macro = PropertyObjectAs<TKClass_LegendMacro>())
        EDLegend->SetText(macro->Macro());
}

void TKFRM_LegendMacro::FillHelpValues()
{
    EDLegend->SetText(QStringLiteral("$LOCREGHD.LONGNAME$"));
}

void TKFRM_LegendMacro::EditMacro()
{
    using namespace FRM_LegendMacro_impl;
    auto* macro = PropertyObjectAs<TKClass_LegendMacro>();
    if (FInSetup || FDialogOpen || !macro)
        return;
    // The dialog works on a copy, so cancelling leaves the stored macro alone.
    QString text = macro->Macro();
    // Entering the edit opens the dialog, so focus coming back to it while the dialog is up would
    // open a second one without this flag.
    FDialogOpen = true;
    const bool confirmed = EditMakroDialog(macro, TKClass_LegendMacro::PropMacro, MessageText(kMsgLegendLabel),
                                           GetCenterPos(), text, tedmt_makro);
    FDialogOpen = false;
    if (confirmed) {
        {
            TKFrameSetup setup(this);
            EDLegend->SetText(text);
        }
        // Stored first, so that the renamed node and whoever reacts to 203 find the new text.
        macro->SetMacro(text);
        RefreshClassName();
        PropertyChange(kChangePicture);
    }
    // Focus leaves the edit after cancelling too, so that entering it again reopens the dialog.
    SetFocusToTreeView();
}
