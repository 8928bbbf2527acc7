/*
 * Hands the base frame three field descriptions, each a property, a role text and a help-mode
 * sample; the constructor adds nothing, so building, filling and storing of the edits rest with
 * the base class.
 */
#include "queries/frames/FRM_KQTemplateWhereFields.h"

#include "queries/object/TK_KQParts.h"

TKFRM_KQTemplateWhereFields::TKFRM_KQTemplateWhereFields(QWidget* owner)
    : TKQTemplateFieldsFrame(owner, {{TKClass_KQTemplateWhereFields::PropWherePRJIDField, " PRJ_ID:",
                                      "KOLVEX_LOC_LOCREG.PRJ_ID"},
                                     {TKClass_KQTemplateWhereFields::PropWhereLOCIDField, " LOCID:",
                                      "KOLVEX_LOC_LOCREG.LOCID"},
                                     {TKClass_KQTemplateWhereFields::PropWhereINVIDField, " INVID:",
                                      "KOLVEX_LOC_LOCREG.INVID"}})
{
}
