// STORED FORMAT: a change here needs a round-trip test.
#include "dictionaries/TK_DictionaryTypeParam.h"

#include "dictionaries/TK_DictionaryCodeTypes.h"

// Stores one code type as an ID, a name, an option word and a nested collection of code types,
// with the name doubling as display text.
void TKClass_DictionaryTypeParam::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The accessors in the header read by these same constants, so property class and accessor
    // type must agree.
    InitProperty(ClassOf<TK_PropertyWord32>(), PropTypeID);
    InitProperty(ClassOf<TK_PropertyString>(), PropTypeName);
    InitProperty(ClassOf<TK_PropertyWord32>(), PropTypeOption);
    InitKolvexClass(ClassOf<TKClass_DictionaryCodeTypes>(), ObjTypeTypes);
}

TKClass_DictionaryCodeTypes* TKClass_DictionaryTypeParam::GetTypeTypes() const
{
    return GetObjectAs<TKClass_DictionaryCodeTypes>(ObjTypeTypes);
}

QString TKClass_DictionaryTypeParam::UserClassName() const
{
    return TextOrMessage(TypeName(), 1778);
}

qint32 TKClass_DictionaryTypeParam::ClassImageIndex() const
{
    return 110;
}
