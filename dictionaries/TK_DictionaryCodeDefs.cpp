// STORED FORMAT: a change here needs a round-trip test.
#include "dictionaries/TK_DictionaryCodeDefs.h"

#include "core/messages/KolvexMessages.h"
#include "dictionaries/DictionaryContent.h"
#include "dictionaries/TK_DictionaryCodeDef.h"

// Holds the definitions of a code by language and finds them by a linear search on the language
// id. The default definition is not remembered: each request asks for the enclosing dictionary's
// language again, so the result follows that language. Searching returns null for a missing
// language, while LanguageCodeDefNeeded and CheckDefaultItem add it.
void TKClass_DictionaryCodeDefs::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_DictionaryCodeDef>());
}

TKClass_DictionaryCodeDef* TKClass_DictionaryCodeDefs::CodeDef(qsizetype index) const
{
    return ObjectAs<TKClass_DictionaryCodeDef>(CollectionItemClass(index));
}

quint16 TKClass_DictionaryCodeDefs::DefaultLanguageID() const
{
    return EnclosingDictionaryLanguageID(this);
}

TKClass_DictionaryCodeDef* TKClass_DictionaryCodeDefs::DefaultCodeDef() const
{
    return FindCodeDef(DefaultLanguageID());
}

// Can be called repeatedly: once the definition exists, nothing is added.
void TKClass_DictionaryCodeDefs::CheckDefaultItem()
{
    LanguageCodeDefNeeded(DefaultLanguageID());
}

TKClass_DictionaryCodeDef* TKClass_DictionaryCodeDefs::FindCodeDef(quint16 languageId) const
{
    for (TK_Object* child : *this) {
        auto* codeDef = ObjectAs<TKClass_DictionaryCodeDef>(child);
        // The first match ends the search, so a later definition with the same id is not reached.
        if (codeDef && codeDef->LanguageID() == languageId)
            return codeDef;
    }
    return nullptr;
}

TKClass_DictionaryCodeDef* TKClass_DictionaryCodeDefs::LanguageCodeDefNeeded(quint16 languageId)
{
    if (TKClass_DictionaryCodeDef* codeDef = FindCodeDef(languageId))
        return codeDef;
    auto* codeDef = ObjectAs<TKClass_DictionaryCodeDef>(AddClassToCollection(ClassOf<TKClass_DictionaryCodeDef>()));
    // Set at once, because FindCodeDef matches by this id; without it the next call for language 7
    // would add another definition.
    codeDef->SetLanguageID(languageId);
    return codeDef;
}

QString TKClass_DictionaryCodeDefs::UserClassName() const
{
    return GetResMessage(1795);
}

qint32 TKClass_DictionaryCodeDefs::ClassImageIndex() const
{
    return 190;
}

void TKClass_DictionaryCodeDefs::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    SetDictionaryCollectionOptions(options, TK_KolvexClass::Of<TKClass_DictionaryCodeDef>(), 1);
}
