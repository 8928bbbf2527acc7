/*
 * Keeps the ground behaviours of one norm as a collection whose items are created, read and cast
 * as one entry class. TKClass_Pendra_Analyse_Norms::AddBehaviours walks it by index to gather the
 * behaviours of several norms.
 */
#include "foundation/TK_Pendra_Analyse_GM_GBehaviours.h"

#include "core/messages/MessageText.h"

void TKClass_Pendra_Analyse_GM_GBehaviours::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_Pendra_Analyse_GM_GBehaviour>());
}

TKClass_Pendra_Analyse_GM_GBehaviour* TKClass_Pendra_Analyse_GM_GBehaviours::Behaviour(qsizetype index) const
{
    return ObjectAs<TKClass_Pendra_Analyse_GM_GBehaviour>(CollectionItemClass(index));
}

TKClass_Pendra_Analyse_GM_GBehaviour* TKClass_Pendra_Analyse_GM_GBehaviours::AddBehaviour(const QString& code)
{
    auto* behaviour = ObjectAs<TKClass_Pendra_Analyse_GM_GBehaviour>(
        AddClassToCollection(ClassOf<TKClass_Pendra_Analyse_GM_GBehaviour>()));
    // The code replaces the "f" that the behaviour's InitProperties sets as default; a null result
    // is returned unchanged.
    if (behaviour)
        behaviour->SetGBehaviourCode(code);
    return behaviour;
}

QString TKClass_Pendra_Analyse_GM_GBehaviours::UserClassName() const
{
    return MessageText(4859);
}

void TKClass_Pendra_Analyse_GM_GBehaviours::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_Pendra_Analyse_GM_GBehaviour>();
    options.CollectionFrameOption = TCollectionFrameOptions(tcfb_allbuttons) | tcfb_hideworkbutton;
    options.MinItemCount = 0;
    // The property ids of the behaviour class start at 1, so 0 names none of them and two entries
    // may carry the same code.
    options.CheckUniqueProperty = 0;
}
