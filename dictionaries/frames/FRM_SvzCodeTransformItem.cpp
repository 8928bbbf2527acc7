/*
 * Lays out the two codes of a pair and a remark with the base frame's helpers; the codes report a
 * pair change, the remark a plain value change.
 */
#include "dictionaries/frames/FRM_SvzCodeTransformItem.h"

#include "dictionaries/CodeTransformerServices.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

TKFRM_SvzCodeTransformItem::TKFRM_SvzCodeTransformItem(QWidget* owner)
    : TKCodeTransformerFrame(owner)
{
    using namespace CodeTransformerProps;
    SetDesignSize(420, 140);
    LB1 = AddLabel("LB1", 3999, 8);
    Edit_InputCode = AddEdit("Edit_InputCode", SvzItemInputCode, kCodeTransformerChangePair, kbn_Plain, 8);
    LB2 = AddLabel("LB2", 4000, 36);
    Edit_OutputCode = AddEdit("Edit_OutputCode", SvzItemOutputCode, kCodeTransformerChangePair, kbn_VisibleName, 36);
    LB5 = AddLabel("LB5", 5765, 64);
    // Starting at 64 with a height of 68, the memo ends at 132 and leaves 8 of the design height
    // of 140.
    Mem_Bemerkung = AddMemo("Mem_Bemerkung", SvzItemRemarks, kCodeTransformerChangeValue, 64, 68);
}

