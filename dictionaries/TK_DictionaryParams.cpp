// STORED FORMAT: a change here needs a round-trip test.
#include "dictionaries/TK_DictionaryParams.h"

#include "core/messages/KolvexMessages.h"
#include "dictionaries/DictionaryContent.h"
#include "dictionaries/TK_DictionaryParam.h"
#include "dictionaries/TK_DictionaryParamDefs.h"

// Holds the parameters of a dictionary and answers text queries in two steps: the parameter is
// found by its name, then its definitions are asked for the language. Either step may find
// nothing, and the answer is then an empty text, so a caller can't tell a missing parameter from
// an empty one.
void TKClass_DictionaryParams::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_DictionaryParam>());
}

TKClass_DictionaryParam* TKClass_DictionaryParams::Param(qsizetype index) const
{
    return ObjectAs<TKClass_DictionaryParam>(CollectionItemClass(index));
}

TKClass_DictionaryParam* TKClass_DictionaryParams::FindParam(const QString& paramName) const
{
    // ObjectAs passes a missing item on as null, which the two text getters test.
    return ObjectAs<TKClass_DictionaryParam>(
        CollectionClassItemByStringValue(TKClass_DictionaryParam::PropParamName, paramName, stst_IgnoreCase));
}

QString TKClass_DictionaryParams::GetParamContent(const QString& paramName, quint16 languageId) const
{
    const TKClass_DictionaryParam* param = FindParam(paramName);
    // The language goes on unchanged, so the meaning of 0 as the default is settled in the
    // definitions and not here.
    return param ? param->GetParamDefs()->ParamContent(languageId) : QString();
}

QString TKClass_DictionaryParams::GetParamNorm(const QString& paramName, quint16 languageId) const
{
    const TKClass_DictionaryParam* param = FindParam(paramName);
    return param ? param->GetParamDefs()->ParamNorm(languageId) : QString();
}

QString TKClass_DictionaryParams::UserClassName() const
{
    return GetResMessage(4071);
}

qint32 TKClass_DictionaryParams::ClassImageIndex() const
{
    return 132;
}

void TKClass_DictionaryParams::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    SetDictionaryCollectionOptions(options, TK_KolvexClass::Of<TKClass_DictionaryParam>(), 1);
}
