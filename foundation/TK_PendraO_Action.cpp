#include "foundation/TK_PendraO_Action.h"

#include "config/TK_InputPropertiesValues.h"
#include "core/util/TextConversions.h"
#include "foundation/PendraLinkIDs.h"
#include "foundation/TK_PendraO_Analyses.h"

void TKClass_PendraO_Action::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
    if (InitProperty(ClassOf<TK_PropertyString>(), PropGUID))
        SetGUID(NewGUIDString());
    InitKolvexClass(ClassOf<TKClass_InputPropertiesValues>(), ObjInputPropertiesValues);
    InitKolvexClass(ClassOf<TKClass_InputPropertiesValuesCollection>(), ObjSubInputPropertyValues);
    InitProperty(ClassOf<TK_PropertyString>(), PropFoundationTypeGUID);
    InitProperty(ClassOf<TK_PropertyString>(), PropComment);
    InitProperty(ClassOf<TK_PropertyString>(), PropTreeName);
    AnalysesAdded = InitKolvexClass(ClassOf<TKClass_PendraO_Analyses>(), ObjPendraO_Analyses);
    if (InitProperty(ClassOf<TK_PropertyString>(), PropUnitSystemGUID))
        SetUnitSystemGUID(PendraDefaultUnitSystemGUID);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropIsConfigCustom))
        SetIsConfigCustom(false);
    InitProperty(ClassOf<TK_PropertyString>(), PropVariationName);
    InitProperty(ClassOf<TK_PropertyString>(), PropFullName);
    InitProperty(ClassOf<TK_PropertyString>(), PropConfigVersion);
}

void TKClass_PendraO_Action::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    IsProjectTemplate = false;
}

void TKClass_PendraO_Action::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    if (const auto* other = dynamic_cast<const TKClass_PendraO_Action*>(source))
        IsProjectTemplate = other->IsProjectTemplate;
}

TKClass_InputPropertiesValues* TKClass_PendraO_Action::InputPropertiesValues() const
{
    return GetObjectAs<TKClass_InputPropertiesValues>(ObjInputPropertiesValues);
}

TKClass_InputPropertiesValuesCollection* TKClass_PendraO_Action::SubInputPropertyValues() const
{
    return GetObjectAs<TKClass_InputPropertiesValuesCollection>(ObjSubInputPropertyValues);
}

TKClass_PendraO_Analyses* TKClass_PendraO_Action::PendraO_Analyses() const
{
    return GetObjectAs<TKClass_PendraO_Analyses>(ObjPendraO_Analyses);
}

void TKClass_PendraO_Action::AfterAddCollectionItem()
{
    TK_Kolvex::AfterAddCollectionItem();
    SetGUID(NewGUIDString());
}
