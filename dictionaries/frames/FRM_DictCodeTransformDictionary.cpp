/*
 * Builds the page in the constructor through the helpers of the base frame, which tie each input
 * control to a property id and a change kind. SetupEdits lets the base class do its part and then
 * decides from the owners of the edited object whether the table and target rules are shown.
 */
#include "dictionaries/frames/FRM_DictCodeTransformDictionary.h"

#include "core/model/TK_ClassRegistry.h"
#include "dictionaries/CodeTransformerServices.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

TKFRM_DictCodeTransformDictionary::TKFRM_DictCodeTransformDictionary(QWidget* owner)
    : TKCodeTransformerFrame(owner)
{
    using namespace CodeTransformerProps;
    // Positions are fixed: the memo starts at 200 and is 76 high, so it ends at 276, just above
    // the buttons at 284. An inserted row means moving everything below it and raising the design
    // height.
    SetDesignSize(420, 312);
    LB1 = AddLabel("LB1", 3995, 8);
    Edit_FieldNameInput = AddEdit("Edit_FieldNameInput", DictInputFieldName, kCodeTransformerChangeValue, kbn_VisibleName, 8);
    LB2 = AddLabel("LB2", 3996, 36);
    Edit_FieldNameOutput = AddEdit("Edit_FieldNameOutput", DictOutputFieldName, kCodeTransformerChangeValue, kbn_Plain, 36);
    LB3 = AddLabel("LB3", 5704, 64);
    Edit_TableNameInput = AddEdit("Edit_TableNameInput", DictInputTableName, kCodeTransformerChangeValue, kbn_Plain, 64);
    CB1 = AddCheck("CB1", 5763, DictNeedDestEmpty, kCodeTransformerChangeValue, 92);
    CB2 = AddCheck("CB2", 9294, DictAppendContent, kCodeTransformerChangeValue, 116);
    LB4 = AddLabel("LB4", 5764, 144);
    Edit_DefaultValue = AddEdit("Edit_DefaultValue", DictDefaultValue, kCodeTransformerChangeValue, kbn_Plain, 144);
    LB5 = AddLabel("LB5", 9314, 172);
    Edit_LinkedAction = AddEdit("Edit_LinkedAction", DictLinkedAction, kCodeTransformerChangeValue, kbn_Plain, 172);
    LB6 = AddLabel("LB6", 5765, 200);
    Mem_Bemerkung = AddMemo("Mem_Bemerkung", DictRemarks, kCodeTransformerChangeValue, 200, 76);
    AddImportExport(Btn_Import, Btn_Export, false, 284);
}

void TKFRM_DictCodeTransformDictionary::SetupEdits()
{
    TKCodeTransformerFrame::SetupEdits();
    // Inside a transformer of the collection of dictionary code transformers the table and the
    // target rules belong to the transformer.
    bool standAlone = false;
    const TK_Kolvex* object = GetPropertyClassObject();
    const TK_KolvexClass transformers = GetKolvexClass(kDictCodeTransformersClassID);
    // The walk starts at the parent, so the object itself is not tested, and it ends at the first
    // match. With no object or no registered class it does not run and the controls stay visible.
    for (const TK_Kolvex* owner = object ? object->ParentKolvex : nullptr; transformers && owner && !standAlone;
         owner = owner->ParentKolvex)
        standAlone = owner->ClassType() == transformers.Descriptor();
    // Set in both directions, so that a later call for another object can show the controls again.
    for (QWidget* control : {static_cast<QWidget*>(LB3), static_cast<QWidget*>(Edit_TableNameInput),
                             static_cast<QWidget*>(CB1), static_cast<QWidget*>(CB2)})
        control->setVisible(!standAlone);
}
