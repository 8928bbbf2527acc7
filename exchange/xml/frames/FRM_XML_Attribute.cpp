/*
 * Shows an XML attribute's name and content in two edits, which the constructor binds to the
 * property ids and SetupEdits fills from the current attribute.
 */
#include "exchange/xml/frames/FRM_XML_Attribute.h"

#include "exchange/xml/TK_XML_Node.h"
#include "exchange/xml/frames/XMLFramesCommon.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

TKFRM_XML_Attribute::TKFRM_XML_Attribute(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(370, 64);
    Label1 = MakeFrameLabel(FramePanel(), "Label1", XMLFrameCaption(2051), 8, 12);
    Edit_AttributeName = MakeFrameEdit(FramePanel(), "Edit_AttributeName", 110, 8, 250);
    BindString(Edit_AttributeName, TKClass_XML_Attribute::PropName, 308, kbn_VisibleName);
    Label2 = MakeFrameLabel(FramePanel(), "Label2", XMLFrameCaption(3980), 8, 39);
    Edit_AttributeContent = MakeFrameEdit(FramePanel(), "Edit_AttributeContent", 110, 35, 250);
    BindString(Edit_AttributeContent, TKClass_XML_Attribute::PropContent, 308);
}

void TKFRM_XML_Attribute::SetupEdits()
{
    // Lives until the method returns and so covers both SetText calls; it has to stand before
    // them.
    TKFrameSetup setup(this);
    const auto* attribute = PropertyObjectAs<TKClass_XML_Attribute>();
    // Without an attribute the edits keep the text they had.
    if (!attribute)
        return;
    Edit_AttributeName->SetText(attribute->Name());
    Edit_AttributeContent->SetText(attribute->Content());
}
