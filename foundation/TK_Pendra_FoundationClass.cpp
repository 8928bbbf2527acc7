/*
 * Describes one foundation class as a set of stored properties plus a nested collection of
 * foundation types, with defaults set at initialisation and a fresh GUID on joining a collection.
 */
#include "foundation/TK_Pendra_FoundationClass.h"

#include "core/model/TK_KolvexClipboard.h"
#include "core/util/TextConversions.h"
#include "foundation/TK_Pendra_FoundationTypes.h"

void TKClass_Pendra_FoundationClass::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The default is set only when InitProperty returns true; the same pattern makes a class
    // active by default.
    if (InitProperty(ClassOf<TK_PropertyString>(), PropGUID))
        SetGUID(NewGUIDString());
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
    InitKolvexClass(ClassOf<TKClass_Pendra_FoundationTypes>(), ObjFoundationTypes, 1);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropIsActive))
        SetIsActive(true);
}

TKClass_Pendra_FoundationTypes* TKClass_Pendra_FoundationClass::FoundationTypes() const
{
    return GetObjectAs<TKClass_Pendra_FoundationTypes>(ObjFoundationTypes);
}

QString TKClass_Pendra_FoundationClass::UserClassName() const
{
    return TextOrMessage(Name(), 1042);
}

void TKClass_Pendra_FoundationClass::AfterAddCollectionItem()
{
    TK_Kolvex::AfterAddCollectionItem();
    // This replaces the GUID set in InitProperties, so references must use the one read after
    // adding.
    SetGUID(NewGUIDString());
}

void TKClass_Pendra_FoundationClass::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}
