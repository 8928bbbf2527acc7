/*
 * Binds three destination-field properties of TKClass_KQTemplateDestFields to their captions and
 * hands the table to TKQTemplateFieldsFrame, which receives everything specific to this frame
 * through that one constructor call.
 */
#include "queries/frames/FRM_GISQueryTemplateDestFields.h"

#include "queries/object/TK_KQParts.h"

TKFRM_GISQueryTemplateDestFields::TKFRM_GISQueryTemplateDestFields(QWidget* owner)
    : TKQTemplateFieldsFrame(owner, {{TKClass_KQTemplateDestFields::PropDestPRJIDField, " PRJ_ID:", nullptr},
                                     {TKClass_KQTemplateDestFields::PropDestLOCIDField, " LOCID:", nullptr},
                                     {TKClass_KQTemplateDestFields::PropDestINVIDField, " INVID:", nullptr}})
{
}
