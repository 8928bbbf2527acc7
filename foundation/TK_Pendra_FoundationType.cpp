#include "foundation/TK_Pendra_FoundationType.h"

#include "core/model/TK_KolvexClipboard.h"
#include "core/util/TextConversions.h"
#include "foundation/TK_PendraO_Actions.h"

void TKClass_Pendra_FoundationType::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyString>(), PropGUID))
        SetGUID(NewGUIDString());
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
    InitProperty(ClassOf<TK_PropertyString>(), PropGeneratorName);
    InitProperty(ClassOf<TK_PropertyString>(), PropXMLParameterName);
    InitProperty(ClassOf<TK_PropertyString>(), PropXMLName);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropHasSections))
        SetHasSections(false);
    InitProperty(ClassOf<TK_PropertyString>(), PropSectionsName);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawType))
        SetDrawType(pendfddt_none);
    InitKolvexClass(ClassOf<TKClass_PendraO_Actions>(), ObjPreDefinedFoundations, 1);
}

TPendraFoundationDrawType TKClass_Pendra_FoundationType::DrawType() const
{
    return GetPVByte(PropDrawType) == pendfddt_spudcan ? pendfddt_spudcan : pendfddt_none;
}

TKClass_PendraO_Actions* TKClass_Pendra_FoundationType::PreDefinedFoundations() const
{
    return GetObjectAs<TKClass_PendraO_Actions>(ObjPreDefinedFoundations);
}

QString TKClass_Pendra_FoundationType::UserClassName() const
{
    return TextOrMessage(Name(), 1042);
}

void TKClass_Pendra_FoundationType::AfterAddCollectionItem()
{
    TK_Kolvex::AfterAddCollectionItem();
    SetGUID(NewGUIDString());
}

void TKClass_Pendra_FoundationType::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}
