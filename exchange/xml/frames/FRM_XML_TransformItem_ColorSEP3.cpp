/*
 * Edits the code list and the target of a SEP3 colour transformation. The constructor binds the
 * controls to the item's setters; SetupEdits goes the opposite way, from the getters to the
 * controls, under the setup guard.
 */
#include "exchange/xml/frames/FRM_XML_TransformItem_ColorSEP3.h"

#include "core/messages/MessageText.h"
#include "exchange/xml/TK_XML_TransformItem.h"
#include "exchange/xml/frames/XMLFramesCommon.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

TKFRM_XML_TransformItem_ColorSEP3::TKFRM_XML_TransformItem_ColorSEP3(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using T = TKClass_XML_TransformItem_ColorSEP3;
    SetDesignSize(370, 100);
    Label1 = MakeFrameLabel(FramePanel(), "Label1", XMLFrameCaption(3998), 8, 12);
    Edit_ListName = MakeFrameEdit(FramePanel(), "Edit_ListName", 110, 8, 250);
    SetPropertyTag(Edit_ListName, T::PropKeyListDescriptor);
    // The child nodes depend on the code list, hence xef_RebuildChildren; the target below is
    // bound without it.
    XMLBindText(this, Edit_ListName, &T::SetKeyListDescriptor, 308, xef_RebuildChildren);
    Label2 = MakeFrameLabel(FramePanel(), "Label2", XMLFrameCaption(8489), 8, 39);
    RB_Color = MakeFrameRadioButton(FramePanel(), "RB_Color", MessageText(8490), 110, 37, 250);
    RB_Mixture = MakeFrameRadioButton(FramePanel(), "RB_Mixture", MessageText(8491), 110, 60, 250);
    SetPropertyTag(RB_Color, T::PropTarget);
    SetPropertyTag(RB_Mixture, T::PropTarget);
    // The group is what SetupEdits passes to SetFrameChoice together with Target(), so the buttons
    // and the values of the target have to stay in step when one is added or moved.
    TargetGroup = MakeFrameChoiceGroup(this, {RB_Color, RB_Mixture});
    XMLBindChoice(this, TargetGroup, &T::SetTarget, 308);
}

void TKFRM_XML_TransformItem_ColorSEP3::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* item = PropertyObjectAs<TKClass_XML_TransformItem_ColorSEP3>();
    if (!item)
        return;
    Edit_ListName->SetText(item->KeyListDescriptor());
    SetFrameChoice(TargetGroup, item->Target());
}

void TKFRM_XML_TransformItem_ColorSEP3::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    // Only the list name gets a sample; the choice of target is left as it is.
    Edit_ListName->SetText(QStringLiteral("RockColorNameList"));
}
