// STORED FORMAT: the digitizing of a map layer. A change needs a round-trip test.
#include "graphics/map/TK_EGIS_DigitizeObject.h"

#include "core/messages/MessageText.h"
#include "graphics/map/TK_EGIS_DigitizeFields.h"

// Holds whether a digitized shape creates a database object, the type descriptor and the child
// collection of fields, which InitProperties sets up and EGIS_DigitizeFields returns.
void TKClass_EGIS_DigitizeObject::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropCreateKolvexDBObject);
    InitProperty(ClassOf<TK_PropertyString>(), PropObjectTypeDescriptor);
    InitKolvexClass(ClassOf<TKClass_EGIS_DigitizeFields>(), ObjEGIS_DigitizeFields, 0);
}

void TKClass_EGIS_DigitizeObject::InitHelpClassID()
{
    FHelpClassID = 7122;
}

TKClass_EGIS_DigitizeFields* TKClass_EGIS_DigitizeObject::EGIS_DigitizeFields() const
{
    return GetObjectAs<TKClass_EGIS_DigitizeFields>(ObjEGIS_DigitizeFields);
}

void TKClass_EGIS_DigitizeObject::TreeViewUI_CreateChildNodes()
{
    // With the switch off the fields stay stored and are just left out of the tree, so switching
    // it on again shows them unchanged.
    if (CreateKolvexDBObject())
        TreeViewUI_AddChildClass(EGIS_DigitizeFields());
}

QString TKClass_EGIS_DigitizeObject::UserClassName() const
{
    return MessageText(5049);
}
