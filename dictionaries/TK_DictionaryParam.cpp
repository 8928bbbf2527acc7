// STORED FORMAT: a change here needs a round-trip test.
#include "dictionaries/TK_DictionaryParam.h"

#include "dictionaries/TK_DictionaryParamDef.h"
#include "dictionaries/TK_DictionaryParamDefs.h"

// Keeps a parameter's name beside a child collection of definitions per language, and reads or
// writes the default text through that collection. InitProperties sets up the collection, which
// AfterInitProperties then relies on to make sure that a definition of the default language
// exists. The default follows the enclosing dictionary's language, so the same parameter can
// answer with another text once that language changes.
void TKClass_DictionaryParam::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropParamName);
    InitKolvexClass(ClassOf<TKClass_DictionaryParamDefs>(), ObjParamDefs);
}

void TKClass_DictionaryParam::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    GetParamDefs()->CheckDefaultItem();
}

TKClass_DictionaryParamDefs* TKClass_DictionaryParam::GetParamDefs() const
{
    return GetObjectAs<TKClass_DictionaryParamDefs>(ObjParamDefs);
}

QString TKClass_DictionaryParam::DefaultContent() const
{
    const TKClass_DictionaryParamDef* paramDef = GetParamDefs()->DefaultParamDef();
    return paramDef ? paramDef->Content() : QString();
}

void TKClass_DictionaryParam::SetDefaultContent(const QString& value)
{
    if (TKClass_DictionaryParamDef* paramDef = GetParamDefs()->DefaultParamDef())
        paramDef->SetContent(value);
}

bool TKClass_DictionaryParam::IsTRNUMBVar() const
{
    return ParamName().startsWith(QStringLiteral("$TRNUMB"), Qt::CaseInsensitive);
}

QString TKClass_DictionaryParam::UserClassName() const
{
    return ParamName();
}

qint32 TKClass_DictionaryParam::ClassImageIndex() const
{
    return 110;
}
