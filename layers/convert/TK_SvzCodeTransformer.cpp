// STORED FORMAT: a change here needs a round-trip test.
#include "layers/convert/TK_SvzCodeTransformer.h"

#include "core/messages/KolvexMessages.h"
#include "layers/convert/TK_DictCodeTransformDictionaries.h"
#include "layers/convert/TK_DictCodeTransformDictionary.h"
#include "layers/convert/TK_DictCodeTransformItem.h"
#include "layers/convert/TK_DictCodeTransformItems.h"
#include "layers/convert/TK_DictCodeTransformer.h"
#include "layers/convert/TK_SvzCodeTransformDictionaries.h"
#include "layers/convert/TK_SvzCodeTransformDictionary.h"

void TKClass_SvzCodeTransformer::InitProperties()
{
    TK_Kolvex::InitProperties();
    // GetTransformDictionaries fetches the list under this same identifier, so the two must stay
    // in step.
    InitKolvexClass(ClassOf<TKClass_SvzCodeTransformDictionaries>(), ObjDictionaries, 1);
}

TKClass_SvzCodeTransformDictionaries* TKClass_SvzCodeTransformer::GetTransformDictionaries() const
{
    return GetObjectAs<TKClass_SvzCodeTransformDictionaries>(ObjDictionaries);
}

// The first match wins, so a later table with the same three texts cannot be reached through this
// method. ImportDictCodeTransformer appends, which means that a table already present hides an
// imported one with the same name and types.
TKClass_SvzCodeTransformDictionary* TKClass_SvzCodeTransformer::GetDictionary(const QString& ATypeIn,
                                                                               const QString& ATypeOut,
                                                                               const QString& ATabName) const
{
    const TKClass_SvzCodeTransformDictionaries* dictionaries = GetTransformDictionaries();
    for (qsizetype i = 0; dictionaries && i < dictionaries->Count(); ++i) {
        TKClass_SvzCodeTransformDictionary* dictionary = dictionaries->Dictionary(i);
        if (dictionary && dictionary->DictionaryName().compare(ATabName, Qt::CaseInsensitive) == 0
            && dictionary->TypeIn().compare(ATypeIn, Qt::CaseInsensitive) == 0
            && dictionary->TypeOut().compare(ATypeOut, Qt::CaseInsensitive) == 0)
            return dictionary;
    }
    return nullptr;
}

void TKClass_SvzCodeTransformer::ImportDictCodeTransformer(const QString& AFileName)
{
    const TKOwned<TKClass_DictCodeTransformer> source = TK_Kolvex::CreateRoot<TKClass_DictCodeTransformer>();
    // The file is loaded into a separate root object before this transformer is touched, which is
    // why a failed load leaves the existing tables unchanged. The source is released when the
    // method ends.
    source->LoadKolvexClassFromFile(AFileName, true);
    const TKClass_DictCodeTransformDictionaries* rules = source->GetDictCodeTransformDictionaries();
    TKClass_SvzCodeTransformDictionaries* dictionaries = GetTransformDictionaries();
    // If either list is missing, the loop does not run and the import ends without an error.
    for (qsizetype r = 0; rules && dictionaries && r < rules->Count(); ++r) {
        const TKClass_DictCodeTransformDictionary* rule = rules->Rule(r);
        if (!rule)
            continue;
        // Each rule gets a fresh table without a search for an equal one, so importing the same
        // file twice appends its tables twice.
        TKClass_SvzCodeTransformDictionary* dictionary = dictionaries->AddDictionary();
        dictionary->SetTypeIn(rule->FieldNameInput());
        dictionary->SetTypeOut(rule->FieldNameOutput());
        dictionary->SetDictionaryName(rule->TableName());
        dictionary->SetComment(rule->Comment());
        const TKClass_DictCodeTransformItems* items = rule->GetDictCodeTransformItems();
        for (qsizetype i = 0; items && i < items->Count(); ++i) {
            // Only the two codes are taken over; the new item's comment is not set here.
            if (const TKClass_DictCodeTransformItem* item = items->Item(i))
                dictionary->AddCodePair(item->InputCode(), item->OutputCode());
        }
        // This must follow the last pair of the table: an output added later would be missing from
        // the alternatives of earlier items with the same input code.
        dictionary->BuildAlternatives();
    }
}

QString TKClass_SvzCodeTransformer::UserClassName() const
{
    return GetResMessage(6094);
}

qint32 TKClass_SvzCodeTransformer::ClassImageIndex() const
{
    return 168;
}
