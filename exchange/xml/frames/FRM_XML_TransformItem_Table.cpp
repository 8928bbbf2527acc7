/*
 * Builds the property frame for a table transformation item: two edits and two pairs of radio
 * buttons, bound in the constructor to setters of the edited object. SetupEdits goes the other way
 * and copies the object's values into the controls under a TKFrameSetup guard, during which the
 * bindings store nothing. After a setter has run, XMLFrameAfterEdit does the tree refreshes and
 * reports the change.
 */
#include "exchange/xml/frames/FRM_XML_TransformItem_Table.h"

#include "core/messages/MessageText.h"
#include "exchange/xml/TK_XML_TransformItem.h"
#include "exchange/xml/frames/XMLFramesCommon.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

TKFRM_XML_TransformItem_Table::TKFRM_XML_TransformItem_Table(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using T = TKClass_XML_TransformItem_Table;
    SetDesignSize(370, 180);
    Label1 = MakeFrameLabel(FramePanel(), "Label1", XMLFrameCaption(5708), 8, 12);
    Edit_SourceTable = MakeFrameEdit(FramePanel(), "Edit_SourceTable", 110, 8, 250);
    SetPropertyTag(Edit_SourceTable, T::PropSourceTable);
    // Two refreshes: xef_Rename renews the name of the frame's own object, xef_RenameOwner the
    // names and images of the item and of the node or attribute above it.
    XMLBindText(this, Edit_SourceTable, &T::SetSourceTable, 308, xef_Rename | xef_RenameOwner);
    Label2 = MakeFrameLabel(FramePanel(), "Label2", XMLFrameCaption(1948), 8, 39);
    Edit_GeneratorCondition = MakeFrameEdit(FramePanel(), "Edit_GeneratorCondition", 110, 35, 250);
    SetPropertyTag(Edit_GeneratorCondition, T::PropGeneratorCondition);
    XMLBindText(this, Edit_GeneratorCondition, &T::SetGeneratorCondition, 308);
    RB_multiplySubnodes = MakeFrameRadioButton(FramePanel(), "RB_multiplySubnodes", MessageText(5712), 8, 66, 350);
    RB_multiplySelf = MakeFrameRadioButton(FramePanel(), "RB_multiplySelf", MessageText(8225), 8, 89, 350);
    SetPropertyTag(RB_multiplySubnodes, T::PropGeneratorType);
    SetPropertyTag(RB_multiplySelf, T::PropGeneratorType);
    // Ids in the order of TGeneratorType.
    GeneratorGroup = new QButtonGroup(this);
    // The ids do not follow the screen order, where the subnodes button is on top. XMLBindChoice
    // casts the id straight to the enumeration, so an id must equal its enumerator.
    GeneratorGroup->addButton(RB_multiplySelf, gt_multiplyMyself);
    GeneratorGroup->addButton(RB_multiplySubnodes, gt_multiplySubnodes);
    XMLBindChoice(this, GeneratorGroup, &T::SetGeneratorType, 308, xef_RenameOwner);
    RB_KolvexTable = MakeFrameRadioButton(FramePanel(), "RB_KolvexTable", MessageText(8503), 8, 122, 350);
    RB_ExternalTable = MakeFrameRadioButton(FramePanel(), "RB_ExternalTable", MessageText(8504), 8, 145, 350);
    SetPropertyTag(RB_KolvexTable, T::PropSourceTableType);
    SetPropertyTag(RB_ExternalTable, T::PropSourceTableType);
    // The ids follow the position in this list, so the order of the two buttons must match the
    // enumeration of the source table type.
    SourceGroup = MakeFrameChoiceGroup(this, {RB_KolvexTable, RB_ExternalTable});
    XMLBindChoice(this, SourceGroup, &T::SetSourceTableType, 308);
}

void TKFRM_XML_TransformItem_Table::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* item = PropertyObjectAs<TKClass_XML_TransformItem_Table>();
    if (!item)
        return;
    Edit_SourceTable->SetText(item->SourceTable());
    Edit_GeneratorCondition->SetText(item->GeneratorCondition());
    SetFrameChoice(GeneratorGroup, item->GeneratorType());
    SetFrameChoice(SourceGroup, item->SourceTableType());
}

void TKFRM_XML_TransformItem_Table::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
}
