/*
 * Ties an entry in a norm's foundation list to a foundation type of the configuration, and holds
 * two sets of parameter references beside it. The entry stores just the GUID; GetFoundationType
 * looks the type up on each call, and UserClassName builds on that lookup.
 */
#include "foundation/TK_Pendra_Analyse_FD_Type.h"

#include "config/TK_InputPropertyRef.h"
#include "core/messages/MessageText.h"
#include "foundation/TK_Pendra_Config.h"
#include "foundation/TK_Pendra_FoundationClasses.h"
#include "foundation/TK_Pendra_FoundationType.h"

void TKClass_Pendra_Analyse_FD_Type::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropFoundationTypeGUID);
    InitKolvexClass(ClassOf<TKClass_InputPropertyRefs>(), ObjFoundationPropertyRefs, 1);
    InitKolvexClass(ClassOf<TKClass_InputPropertyRefs>(), ObjFoundationSectionPropertyRefs, 2);
}

TKClass_InputPropertyRefs* TKClass_Pendra_Analyse_FD_Type::FoundationPropertyRefs() const
{
    return GetObjectAs<TKClass_InputPropertyRefs>(ObjFoundationPropertyRefs);
}

TKClass_InputPropertyRefs* TKClass_Pendra_Analyse_FD_Type::FoundationSectionPropertyRefs() const
{
    return GetObjectAs<TKClass_InputPropertyRefs>(ObjFoundationSectionPropertyRefs);
}

TKClass_Pendra_FoundationType* TKClass_Pendra_Analyse_FD_Type::GetFoundationType() const
{
    // The configuration is found by climbing the parents, so an entry outside one resolves to null
    // even if its GUID is valid. Nothing is cached, so a changed GUID takes effect on the next
    // call.
    const auto* config = ObjectAs<TKClass_Pendra_Config>(GetParentClass(TK_KolvexClass::Of<TKClass_Pendra_Config>()));
    const TKClass_Pendra_FoundationClasses* classes = config ? config->Pendra_FoundationClasses() : nullptr;
    return classes ? classes->FoundFoundationType(FoundationTypeGUID()) : nullptr;
}

QString TKClass_Pendra_Analyse_FD_Type::UserClassName() const
{
    const TKClass_Pendra_FoundationType* type = GetFoundationType();
    return type ? type->Name() : MessageText(3469);
}
