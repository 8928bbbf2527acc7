/*
 * Edits one XML node and shows its sub-nodes in a nested collection frame. The two edits are bound
 * by property number, while the nested frame works on an object of its own: SetPropertyClassObject
 * hands it the node's list, and SetupEdits fills the edits and then lets the nested frame fill
 * itself. The object therefore has to be assigned before SetupEdits can show anything.
 */
#include "exchange/xml/frames/FRM_XML_Node.h"

#include "core/messages/MessageText.h"
#include "exchange/xml/TK_XML_Node.h"
#include "exchange/xml/frames/XMLFramesCommon.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/TKFRM_Collection.h"

TKFRM_XML_Node::TKFRM_XML_Node(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    Label1 = MakeFrameLabel(FramePanel(), "Label1", XMLFrameCaption(3979), 8, 12);
    Edit_XMLTag = MakeFrameEdit(FramePanel(), "Edit_XMLTag", 110, 8, 250);
    BindString(Edit_XMLTag, TKClass_XML_Node::PropTagName, 308, kbn_VisibleName);
    Label2 = MakeFrameLabel(FramePanel(), "Label2", XMLFrameCaption(1008), 8, 39);
    Edit_XMLText = MakeFrameEdit(FramePanel(), "Edit_XMLText", 110, 35, 250);
    // The node text is part of the tree name of a node without transformation.
    BindString(Edit_XMLText, TKClass_XML_Node::PropNodeText, 308, kbn_VisibleName);
    LBSubNodes = MakeFrameLabel(FramePanel(), "LBSubNodes", MessageText(5849), 8, 66);
    Panel_Collection = new TKolvexPanel(FramePanel());
    Panel_Collection->setObjectName(QStringLiteral("Panel_Collection"));
    Panel_Collection->setGeometry(0, 84, 370, 200);
    CollectionFrame = MakeSubPropertyFrameOf(FrameClassOf<TKFRM_Collection>(), Panel_Collection, this,
                                             QStringLiteral("CollectionFrame"), 0, 0);
    // The nested frame may be null, so each use of the pointer is tested. It covers the panel,
    // whose lower edge at 84 + 200 = 284 is the design height set below.
    if (CollectionFrame)
        CollectionFrame->setGeometry(Panel_Collection->rect());
    SetDesignSize(370, 284);
    ClientAlignFramePanel();
}

void TKFRM_XML_Node::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    TK3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // The cast gives null for null and for an object of another class; the nested frame then
    // receives null too and does not keep the list of the previous node.
    auto* node = dynamic_cast<TKClass_XML_Node*>(AProperty);
    if (CollectionFrame)
        CollectionFrame->SetPropertyClassObject(node ? node->XML_Nodes() : nullptr, AParentFrameHandler);
}

void TKFRM_XML_Node::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* node = PropertyObjectAs<TKClass_XML_Node>();
    if (!node)
        return;
    Edit_XMLTag->SetText(node->TagName());
    Edit_XMLText->SetText(node->NodeText());
    if (CollectionFrame)
        CollectionFrame->SetupEdits();
}

void TKFRM_XML_Node::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    // Sample text for the help mode, set whether or not a node is assigned.
    Edit_XMLTag->SetText(QStringLiteral("Borehole"));
}
