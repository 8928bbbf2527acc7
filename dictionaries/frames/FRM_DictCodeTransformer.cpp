/*
 * Builds a page of three labelled edits, each tied to a transformer property by the base frame's
 * helper. The constructor is all it adds; filling the fields is left to the inherited SetupEdits,
 * so a new field needs only its lines here.
 */
#include "dictionaries/frames/FRM_DictCodeTransformer.h"

#include "dictionaries/CodeTransformerServices.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

TKFRM_DictCodeTransformer::TKFRM_DictCodeTransformer(QWidget* owner)
    : TKCodeTransformerFrame(owner)
{
    using namespace CodeTransformerProps;
    SetDesignSize(420, 92);
    LB1 = AddLabel("LB1", 5651, 8);
    Edit_Name = AddEdit("Edit_Name", TransformerName, kCodeTransformerChangeValue, kbn_VisibleName, 8);
    LB2 = AddLabel("LB2", 6113, 36);
    Edit_DstTabName = AddEdit("Edit_DstTabName", TransformerDstTabName, kCodeTransformerChangeValue, kbn_Plain, 36);
    LB3 = AddLabel("LB3", 6115, 64);
    Edit_SrcTabName = AddEdit("Edit_SrcTabName", TransformerSrcTabName, kCodeTransformerChangeValue, kbn_VisibleName, 64);
}

