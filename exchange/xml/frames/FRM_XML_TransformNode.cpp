/*
 * Builds the property frame for one translation pair, fills its two edits from the object under a
 * TKFrameSetup guard and stores each change through XMLBindText.
 */
#include "exchange/xml/frames/FRM_XML_TransformNode.h"

#include "exchange/xml/TK_XML_TransformNode.h"
#include "core/messages/MessageText.h"
#include "exchange/xml/TK_XML_TransformItem.h"
#include "exchange/xml/frames/XMLFramesCommon.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

TKFRM_XML_TransformNode::TKFRM_XML_TransformNode(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using T = TKClass_XML_TransformNode;
    SetDesignSize(370, 64);
    Label1 = MakeFrameLabel(FramePanel(), "Label1", XMLFrameCaption(5720), 8, 12);
    Edit_SourceKey = MakeFrameEdit(FramePanel(), "Edit_SourceKey", 130, 8, 230);
    SetPropertyTag(Edit_SourceKey, T::PropSourceKey);
    // The binding listens to textChanged, so the object and its name in the tree follow while the
    // user is still typing, not only when the edit is left.
    XMLBindText(this, Edit_SourceKey, &T::SetSourceKey, 308, xef_Rename);
    Label2 = MakeFrameLabel(FramePanel(), "Label2", XMLFrameCaption(5719), 8, 39);
    Edit_DestKey = MakeFrameEdit(FramePanel(), "Edit_DestKey", 130, 35, 230);
    SetPropertyTag(Edit_DestKey, T::PropDestKey);
    XMLBindText(this, Edit_DestKey, &T::SetDestKey, 308, xef_Rename);
}

void TKFRM_XML_TransformNode::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* node = PropertyObjectAs<TKClass_XML_TransformNode>();
    // Without an object of this class the edits keep their last texts; typing then stores nothing,
    // since the binding tests for the object too.
    if (!node)
        return;
    Edit_SourceKey->SetText(node->SourceKey());
    Edit_DestKey->SetText(node->DestKey());
}

void TKFRM_XML_TransformNode::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
}
