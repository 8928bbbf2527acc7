/*
 * Builds the page for one code pair through the helpers of the base frame and keeps the check box
 * usable only while the alternative field holds text. The constructor's connection follows edits,
 * and SetupEdits sets the state after loading.
 */
#include "dictionaries/frames/FRM_DictCodeTransformItem.h"

#include "dictionaries/CodeTransformerServices.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

TKFRM_DictCodeTransformItem::TKFRM_DictCodeTransformItem(QWidget* owner)
    : TKCodeTransformerFrame(owner)
{
    using namespace CodeTransformerProps;
    SetDesignSize(420, 120);
    LB1 = AddLabel("LB1", 3999, 8);
    Edit_InputCode = AddEdit("Edit_InputCode", ItemInputCode, kCodeTransformerChangePair, kbn_Plain, 8);
    LB2 = AddLabel("LB2", 4000, 36);
    Edit_OutputCode = AddEdit("Edit_OutputCode", ItemOutputCode, kCodeTransformerChangePair, kbn_VisibleName, 36);
    LB3 = AddLabel("LB3", 5701, 64);
    Edit_Alternativ = AddEdit("Edit_Alternativ", ItemAlternativField, kCodeTransformerChangePair, kbn_Plain, 64);
    CB1 = AddCheck("CB1", 5702, ItemUseDescriptionTag, kCodeTransformerChangePair, 92);
    // The check box needs an alternative field.
    connect(Edit_Alternativ, &QLineEdit::textChanged, this, [this] { CB1->setEnabled(!Edit_Alternativ->text().isEmpty()); });
}

void TKFRM_DictCodeTransformItem::SetupEdits()
{
    TKCodeTransformerFrame::SetupEdits();
    // QLineEdit emits textChanged only when the text differs, so loading an empty alternative into
    // an empty field would not reach the handler.
    CB1->setEnabled(!Edit_Alternativ->text().isEmpty());
}
