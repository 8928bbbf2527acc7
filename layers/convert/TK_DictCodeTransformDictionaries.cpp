// STORED FORMAT: a change here needs a round-trip test.
#include "layers/convert/TK_DictCodeTransformDictionaries.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "layers/convert/LayersConvertStart.h"
#include "layers/convert/TK_DictCodeTransformDictionary.h"

void TKClass_DictCodeTransformDictionaries::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_DictCodeTransformDictionary>());
}

TKClass_DictCodeTransformDictionary* TKClass_DictCodeTransformDictionaries::Rule(qsizetype index) const
{
    return ObjectAs<TKClass_DictCodeTransformDictionary>(CollectionItemClass(index));
}

TKClass_DictCodeTransformDictionary* TKClass_DictCodeTransformDictionaries::AddRule()
{
    return ObjectAs<TKClass_DictCodeTransformDictionary>(
        AddClassToCollection(ClassOf<TKClass_DictCodeTransformDictionary>()));
}

bool TKClass_DictCodeTransformDictionaries::HasDestination(const QString& ADestination) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_DictCodeTransformDictionary* rule = Rule(i);
        if (rule && rule->TableName() == ADestination)
            return true;
    }
    return false;
}

void TKClass_DictCodeTransformDictionaries::DestinationSrcFieldList(const QString& ADestination,
                                                                    TStringList& AFieldList) const
{
    AFieldList.Clear();
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_DictCodeTransformDictionary* rule = Rule(i);
        if (rule && rule->TableName().compare(ADestination, Qt::CaseInsensitive) == 0)
            AFieldList.Add(rule->FieldNameInput());
    }
}

void TKClass_DictCodeTransformDictionaries::GetSourceTabList(TStringList& ASrcTabList) const
{
    ASrcTabList.Clear();
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_DictCodeTransformDictionary* rule = Rule(i);
        if (!rule)
            continue;
        const QString input = rule->FieldNameInput();
        const qsizetype dot = input.indexOf(u'.');
        if (dot < 0)
            continue;
        const QString entry = input.left(dot) + u'|' + rule->TableName();
        if (ASrcTabList.IndexOf(entry) < 0)
            ASrcTabList.Add(entry);
    }
}

QString TKClass_DictCodeTransformDictionaries::UserClassName() const
{
    return GetResMessage(1119);
}

qint32 TKClass_DictCodeTransformDictionaries::ClassImageIndex() const
{
    return 71;
}

void TKClass_DictCodeTransformDictionaries::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    SetConvertCollectionOptions(options, TK_KolvexClass::Of<TKClass_DictCodeTransformDictionary>());
}
