/*
 * Edits the one setting of a SEP3 genesis transformation, its code list, bound to the item's
 * setter and loaded back by SetupEdits under the setup guard.
 */
#include "exchange/xml/frames/FRM_XML_TransformItem_GeneseSEP3.h"

#include "core/messages/MessageText.h"
#include "exchange/xml/TK_XML_TransformItem.h"
#include "exchange/xml/frames/XMLFramesCommon.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

TKFRM_XML_TransformItem_GeneseSEP3::TKFRM_XML_TransformItem_GeneseSEP3(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using T = TKClass_XML_TransformItem_GeneseSEP3;
    SetDesignSize(370, 40);
    Label1 = MakeFrameLabel(FramePanel(), "Label1", XMLFrameCaption(3998), 8, 12);
    Edit_ListName = MakeFrameEdit(FramePanel(), "Edit_ListName", 110, 8, 250);
    SetPropertyTag(Edit_ListName, T::PropKeyListDescriptor);
    // Changing the list also changes which child nodes belong to the item, so the binding asks for
    // them to be rebuilt.
    XMLBindText(this, Edit_ListName, &T::SetKeyListDescriptor, 308, xef_RebuildChildren);
}

void TKFRM_XML_TransformItem_GeneseSEP3::SetupEdits()
{
    TKFrameSetup setup(this);
    // Without an item the edit keeps its previous text.
    if (const auto* item = PropertyObjectAs<TKClass_XML_TransformItem_GeneseSEP3>())
        Edit_ListName->SetText(item->KeyListDescriptor());
}

void TKFRM_XML_TransformItem_GeneseSEP3::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    // Sample list name for the help mode, set without needing an item.
    Edit_ListName->SetText(QStringLiteral("GenesisList"));
}
