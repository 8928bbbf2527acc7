// STORED FORMAT: a change here needs a round-trip test.
#include "dictionaries/TK_DictionaryCodeTypes.h"

#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexCollection.h"

// Holds three separate ID lists as child objects of one node, each under its own number. Setup
// registers all three, and the getters fetch them by the same number with a typed cast. The check
// for type information goes through the getters and so sees the lists as they are now.
void TKClass_DictionaryCodeTypes::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_IDList>(), ObjTypes);
    InitKolvexClass(ClassOf<TKClass_IDList>(), ObjTransitions);
    InitKolvexClass(ClassOf<TKClass_IDList>(), ObjAttributes);
}

TKClass_IDList* TKClass_DictionaryCodeTypes::GetTypes() const
{
    return GetObjectAs<TKClass_IDList>(ObjTypes);
}

TKClass_IDList* TKClass_DictionaryCodeTypes::GetTransitions() const
{
    return GetObjectAs<TKClass_IDList>(ObjTransitions);
}

TKClass_IDList* TKClass_DictionaryCodeTypes::GetAttributes() const
{
    return GetObjectAs<TKClass_IDList>(ObjAttributes);
}

bool TKClass_DictionaryCodeTypes::HasTypeInfo() const
{
    // A getter may yield null, which counts as an empty list. The loop ends at the first list with
    // an entry, so one transition is enough even without types.
    for (const TKClass_IDList* list : {GetTypes(), GetTransitions(), GetAttributes()}) {
        if (list && list->Count() > 0)
            return true;
    }
    return false;
}

QString TKClass_DictionaryCodeTypes::UserClassName() const
{
    return GetResMessage(3469);
}

qint32 TKClass_DictionaryCodeTypes::ClassImageIndex() const
{
    return 190;
}
