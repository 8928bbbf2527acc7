/*
 * Groups the ground-model side of a norm: one set of parameter references and one collection of
 * admitted ground behaviours, both set up in InitProperties and fetched by property id.
 * TKClass_Pendra_Analyse_Norms::AddBehaviours passes through GroundBehaviours() to reach the
 * single behaviours, and treats a null there as nothing to add.
 */
#include "foundation/TK_Pendra_Analyse_GM.h"

#include "config/TK_InputPropertyRef.h"
#include "core/messages/MessageText.h"
#include "foundation/TK_Pendra_Analyse_GM_GBehaviours.h"

void TKClass_Pendra_Analyse_GM::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_InputPropertyRefs>(), ObjGMInputPropertyRefs, 1);
    InitKolvexClass(ClassOf<TKClass_Pendra_Analyse_GM_GBehaviours>(), ObjGroundBehaviours, 2);
}

TKClass_InputPropertyRefs* TKClass_Pendra_Analyse_GM::GMInputPropertyRefs() const
{
    return GetObjectAs<TKClass_InputPropertyRefs>(ObjGMInputPropertyRefs);
}

TKClass_Pendra_Analyse_GM_GBehaviours* TKClass_Pendra_Analyse_GM::GroundBehaviours() const
{
    return GetObjectAs<TKClass_Pendra_Analyse_GM_GBehaviours>(ObjGroundBehaviours);
}

QString TKClass_Pendra_Analyse_GM::UserClassName() const
{
    return MessageText(5065);
}
