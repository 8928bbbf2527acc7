/*
 * Holds one admitted ground behaviour as a dictionary code, with its parameter references and a
 * display order. The readable text is not stored but looked up from the code whenever
 * UserClassName is called.
 */
#include "foundation/TK_Pendra_Analyse_GM_GBehaviour.h"

#include "config/TK_InputPropertyRef.h"
#include "dictionaries/TK_Dictionary.h"
#include "foundation/TK_Pendra_Config.h"

void TKClass_Pendra_Analyse_GM_GBehaviour::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyString>(), PropGBehaviourCode))
        SetGBehaviourCode(QStringLiteral("f"));
    InitKolvexClass(ClassOf<TKClass_InputPropertyRefs>(), ObjInputPropertyRefs, 1);
    if (InitProperty(ClassOf<TK_PropertyInt16>(), PropDisplayOrder))
        SetDisplayOrder(0);
}

TKClass_InputPropertyRefs* TKClass_Pendra_Analyse_GM_GBehaviour::InputPropertyRefs() const
{
    return GetObjectAs<TKClass_InputPropertyRefs>(ObjInputPropertyRefs);
}

QString TKClass_Pendra_Analyse_GM_GBehaviour::UserClassName() const
{
    // Uses the global configuration, not a search through the parents as the foundation entries
    // do, so the text does not depend on where the object hangs.
    const TKClass_Pendra_Config* config = PendraGlobalConfig();
    const TKClass_Dictionary* dictionary = config ? config->DictionaryGroundBehaviour() : nullptr;
    const QString text = dictionary ? dictionary->SEARCH_DefaultLong(GBehaviourCode(), false) : QString();
    return text.isEmpty() ? QStringLiteral("?") : text;
}
