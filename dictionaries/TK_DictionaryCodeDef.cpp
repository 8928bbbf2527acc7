// STORED FORMAT: a change here needs a round-trip test.
#include "dictionaries/TK_DictionaryCodeDef.h"

#include "core/messages/KolvexMessages.h"
#include "core/model/KolvexTranslationTypes.h"
#include "dictionaries/TK_DictionaryCodeGrammar.h"
#include "dictionaries/TK_DictionaryCodeGraphic.h"
#include "dictionaries/TK_DictionaryCodeSign.h"

void TKClass_DictionaryCodeDef::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyWord16>(), PropLanguageID);
    InitProperty(ClassOf<TK_PropertyString>(), PropLong);
    InitProperty(ClassOf<TK_PropertyString>(), PropNorm);
    InitKolvexClass(ClassOf<TKClass_DictionaryCodeSign>(), ObjSign);
    InitKolvexClass(ClassOf<TKClass_DictionaryCodeGraphic>(), ObjGraphic);
    InitKolvexClass(ClassOf<TKClass_DictionaryCodeGrammar>(), ObjGrammar);
}

TKClass_DictionaryCodeSign* TKClass_DictionaryCodeDef::GetSign() const
{
    return GetObjectAs<TKClass_DictionaryCodeSign>(ObjSign);
}

TKClass_DictionaryCodeGraphic* TKClass_DictionaryCodeDef::GetGraphic() const
{
    return GetObjectAs<TKClass_DictionaryCodeGraphic>(ObjGraphic);
}

TKClass_DictionaryCodeGrammar* TKClass_DictionaryCodeDef::GetGrammar() const
{
    return GetObjectAs<TKClass_DictionaryCodeGrammar>(ObjGrammar);
}

QString TKClass_DictionaryCodeDef::SignTable() const
{
    return KolvexTranslationTypes().GetSignTable(LanguageID());
}

QString TKClass_DictionaryCodeDef::SignTableNeeded() const
{
    const QString table = SignTable();
    if (!table.isEmpty())
        KolvexSignRegistry().LoadSignLib(table, false);
    return table;
}

QString TKClass_DictionaryCodeDef::UserClassName() const
{
    const quint16 languageId = LanguageID();
    const QString name = languageId != 0 ? KolvexTranslationTypes().GetTypeName(languageId) : QString();
    return TextOrMessage(name, 3469);
}

qint32 TKClass_DictionaryCodeDef::ClassImageIndex() const
{
    return 190;
}

void TKClass_DictionaryCodeDef::TreeViewUI_CreateChildNodes()
{
    if (!HasAsParent(InputPropertyClassID))
        TreeViewUI_AddChildClass(GetSign());
}
