// STORED FORMAT: a change here needs a round-trip test.
#include "dictionaries/TK_DictionaryParamDef.h"

#include "core/messages/KolvexMessages.h"

// Declares the three stored values of one language's texts, a language id, a content and a norm
// text, which the header's accessors reach by slot number.
void TKClass_DictionaryParamDef::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyWord16>(), PropLanguageID);
    InitProperty(ClassOf<TK_PropertyString>(), PropContent);
    InitProperty(ClassOf<TK_PropertyString>(), PropNorm);
}

QString TKClass_DictionaryParamDef::UserClassName() const
{
    return GetResMessage(3469);
}

qint32 TKClass_DictionaryParamDef::ClassImageIndex() const
{
    return 190;
}
