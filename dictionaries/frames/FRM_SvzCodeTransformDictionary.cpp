/*
 * Builds its rows with the helpers of the base frame, handing over for each input the property it
 * stands for and the kind of change to report, so no handler is written here.
 */
#include "dictionaries/frames/FRM_SvzCodeTransformDictionary.h"

#include "dictionaries/CodeTransformerServices.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

TKFRM_SvzCodeTransformDictionary::TKFRM_SvzCodeTransformDictionary(QWidget* owner)
    : TKCodeTransformerFrame(owner)
{
    using namespace CodeTransformerProps;
    SetDesignSize(420, 200);
    LB1 = AddLabel("LB1", 9155, 8);
    Edit_FieldNameInput = AddEdit("Edit_FieldNameInput", SvzInputFieldName, kCodeTransformerChangeValue, kbn_VisibleName, 8);
    LB2 = AddLabel("LB2", 9156, 36);
    Edit_FieldNameOutput = AddEdit("Edit_FieldNameOutput", SvzOutputFieldName, kCodeTransformerChangeValue, kbn_Plain, 36);
    LB3 = AddLabel("LB3", 9157, 64);
    Edit_DictionaryName = AddEdit("Edit_DictionaryName", SvzDictionaryName, kCodeTransformerChangeValue, kbn_Plain, 64);
    LB5 = AddLabel("LB5", 5765, 92);
    // The memo starts at 92 and is 68 high, so it ends at 160, 8 above the import and export
    // buttons at 168.
    Mem_Bemerkung = AddMemo("Mem_Bemerkung", SvzRemarks, kCodeTransformerChangeValue, 92, 68);
    AddImportExport(Btn_Import, Btn_Export, true, 168);
}

