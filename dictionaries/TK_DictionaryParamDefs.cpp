// STORED FORMAT: a change here needs a round-trip test.
#include "dictionaries/TK_DictionaryParamDefs.h"

#include "core/messages/KolvexMessages.h"
#include "dictionaries/DictionaryContent.h"
#include "dictionaries/TK_DictionaryParamDef.h"

// Keeps one parameter's texts as a collection of definitions and finds them by language id with a
// linear search. Lookups with language 0 go to the default definition, whose language is asked of
// the enclosing dictionary at each call and not stored here. Reading a missing language gives an
// empty text, while LanguageParamDefNeeded adds the definition.
void TKClass_DictionaryParamDefs::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_DictionaryParamDef>());
}

TKClass_DictionaryParamDef* TKClass_DictionaryParamDefs::ParamDef(qsizetype index) const
{
    return ObjectAs<TKClass_DictionaryParamDef>(CollectionItemClass(index));
}

quint16 TKClass_DictionaryParamDefs::DefaultLanguageID() const
{
    return EnclosingDictionaryLanguageID(this);
}

TKClass_DictionaryParamDef* TKClass_DictionaryParamDefs::DefaultParamDef() const
{
    return FindParamDef(DefaultLanguageID());
}

void TKClass_DictionaryParamDefs::CheckDefaultItem()
{
    LanguageParamDefNeeded(DefaultLanguageID());
}

TKClass_DictionaryParamDef* TKClass_DictionaryParamDefs::FindParamDef(quint16 languageId) const
{
    for (TK_Object* child : *this) {
        auto* paramDef = ObjectAs<TKClass_DictionaryParamDef>(child);
        // The first definition of the language wins; children of another class are passed over.
        if (paramDef && paramDef->LanguageID() == languageId)
            return paramDef;
    }
    return nullptr;
}

TKClass_DictionaryParamDef* TKClass_DictionaryParamDefs::LanguageParamDefNeeded(quint16 languageId)
{
    // Searching first keeps a language from being added twice, so repeated calls, such as those of
    // CheckDefaultItem, return the same definition. A new one has its language id set before it is
    // handed out, as later searches go by that id.
    if (TKClass_DictionaryParamDef* paramDef = FindParamDef(languageId))
        return paramDef;
    auto* paramDef = ObjectAs<TKClass_DictionaryParamDef>(AddClassToCollection(ClassOf<TKClass_DictionaryParamDef>()));
    paramDef->SetLanguageID(languageId);
    return paramDef;
}

TKClass_DictionaryParamDef* TKClass_DictionaryParamDefs::ParamDefOfLanguage(quint16 languageId) const
{
    // Here 0 means "the default language" and not an id to search for. In a dictionary of language
    // 2, both 0 and 2 lead to the same definition.
    return languageId == 0 ? DefaultParamDef() : FindParamDef(languageId);
}

QString TKClass_DictionaryParamDefs::ParamContent(quint16 languageId) const
{
    const TKClass_DictionaryParamDef* paramDef = ParamDefOfLanguage(languageId);
    return paramDef ? paramDef->Content() : QString();
}

QString TKClass_DictionaryParamDefs::ParamNorm(quint16 languageId) const
{
    const TKClass_DictionaryParamDef* paramDef = ParamDefOfLanguage(languageId);
    return paramDef ? paramDef->Norm() : QString();
}

QString TKClass_DictionaryParamDefs::UserClassName() const
{
    return GetResMessage(1795);
}

qint32 TKClass_DictionaryParamDefs::ClassImageIndex() const
{
    return 190;
}

void TKClass_DictionaryParamDefs::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    SetDictionaryCollectionOptions(options, TK_KolvexClass::Of<TKClass_DictionaryParamDef>(), 1);
}
