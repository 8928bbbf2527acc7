/*
 * Shows the two link permissions of a TKClass_ObjectFrameLinkOptions as check boxes, with
 * BindBoolean tying each box to its property and SetupEdits copying the object's values into the
 * boxes.
 */
#include "graphics/logs/frames/TKFRM_ObjectFrameLinkOptions.h"

#include "core/messages/MessageText.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace TKFRM_ObjectFrameLinkOptions_impl {
namespace {

constexpr quint16 kMsgAllow = 8878;
constexpr quint16 kMsgDatabase = 2324;
constexpr quint16 kMsgProject = 2084;
constexpr quint16 kCodeLink = 293;

} // namespace
} // namespace TKFRM_ObjectFrameLinkOptions_impl

TKFRM_ObjectFrameLinkOptions::TKFRM_ObjectFrameLinkOptions(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_ObjectFrameLinkOptions_impl;
    SetDesignSize(320, 80);
    QWidget* panel = FramePanel();
    LBAllow = MakeFrameLabel(panel, "LBAllow", MessageText(kMsgAllow) + u':', 8, 8);
    CBDatabase = MakeFrameCheckBox(panel, "CBDatabase", MessageText(kMsgDatabase), 16, 28, 290);
    CBProject = MakeFrameCheckBox(panel, "CBProject", MessageText(kMsgProject), 16, 52, 290);
    // Both boxes use the same change code, so a receiver cannot tell from the code which
    // permission changed.
    BindBoolean(CBDatabase, TKClass_ObjectFrameLinkOptions::PropLinkDatabase, kCodeLink);
    BindBoolean(CBProject, TKClass_ObjectFrameLinkOptions::PropLinkProject, kCodeLink);
}

void TKFRM_ObjectFrameLinkOptions::SetupEdits()
{
    // Held for the whole refresh, because setChecked emits toggled when a box changes, and loading
    // values is not an edit by the user.
    const TKFrameSetup setup(this);
    const auto* options = PropertyObjectAs<TKClass_ObjectFrameLinkOptions>();
    // Without an options object both boxes are cleared, so no state from an earlier object remains
    // visible.
    CBDatabase->setChecked(options && options->LinkDatabase());
    CBProject->setChecked(options && options->LinkProject());
}
