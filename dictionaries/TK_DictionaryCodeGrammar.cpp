// STORED FORMAT: a change here needs a round-trip test.
#include "dictionaries/TK_DictionaryCodeGrammar.h"

void TKClass_DictionaryCodeGrammar::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseGrammar);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropGrammarType))
        SetGrammarType(kcgrat_unknown);
}

qint32 TKClass_DictionaryCodeGrammar::ClassImageIndex() const
{
    return 30;
}
