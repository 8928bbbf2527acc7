// STORED FORMAT: a change here needs a round-trip test.
#include "layers/convert/TK_DictCodeTransformer.h"

#include "core/messages/KolvexMessages.h"
#include "dictionaries/CodeTransformerServices.h"
#include "layers/convert/TK_DictCodeTransformDictionaries.h"
#include "layers/convert/TK_DictCodeTransformDictionary.h"
#include "layers/convert/TK_DictCodeTransformItem.h"
#include "layers/convert/TK_DictCodeTransformItems.h"
#include "layers/convert/TK_DictCodeTransformers.h"

void TKClass_DictCodeTransformer::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_DictCodeTransformDictionaries>(), ObjRules, 1);
    InitProperty(ClassOf<TK_PropertyString>(), PropDstTabName);
    InitProperty(ClassOf<TK_PropertyString>(), PropSrcTabName);
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
}

TKClass_DictCodeTransformDictionaries* TKClass_DictCodeTransformer::GetDictCodeTransformDictionaries() const
{
    return GetObjectAs<TKClass_DictCodeTransformDictionaries>(ObjRules);
}

void TKClass_DictCodeTransformer::TranformCode(const QString& AInputDictionary, const QString& AInputCode,
                                               QString& AOutputCode, QString& AAlternativField, bool& AUseTags) const
{
    AOutputCode = AInputCode;
    if (AInputCode.isEmpty())
        return;
    AAlternativField.clear();
    AUseTags = false;
    const TKClass_DictCodeTransformDictionaries* rules = GetDictCodeTransformDictionaries();
    for (qsizetype r = 0; rules && r < rules->Count(); ++r) {
        const TKClass_DictCodeTransformDictionary* rule = rules->Rule(r);
        if (!rule || rule->FieldNameInput() != AInputDictionary)
            continue;
        const TKClass_DictCodeTransformItems* items = rule->GetDictCodeTransformItems();
        for (qsizetype i = 0; items && i < items->Count(); ++i) {
            const TKClass_DictCodeTransformItem* item = items->Item(i);
            if (!item || item->InputCode() != AInputCode)
                continue;
            AOutputCode = item->OutputCode();
            if (!item->AlternativeField().isEmpty()) {
                AAlternativField = item->AlternativeField();
                AUseTags = item->UseTags();
            }
            return;
        }
    }
}

QString TKClass_DictCodeTransformer::TranformCode(const QString& AInputDictionary, const QString& AInputCode) const
{
    QString output;
    QString alternative;
    bool useTags = false;
    TranformCode(AInputDictionary, AInputCode, output, alternative, useTags);
    return output;
}

TKClass_DictCodeTransformDictionary* TKClass_DictCodeTransformer::GetDictionary(const QString& ATypeIn,
                                                                                 const QString& ATypeOut,
                                                                                 const QString& ATabName) const
{
    const TKClass_DictCodeTransformDictionaries* rules = GetDictCodeTransformDictionaries();
    for (qsizetype r = 0; rules && r < rules->Count(); ++r) {
        TKClass_DictCodeTransformDictionary* rule = rules->Rule(r);
        if (rule && rule->TableName().compare(ATabName, Qt::CaseInsensitive) == 0
            && rule->FieldNameInput().compare(ATypeIn, Qt::CaseInsensitive) == 0
            && rule->FieldNameOutput().compare(ATypeOut, Qt::CaseInsensitive) == 0)
            return rule;
    }
    return nullptr;
}

QString TKClass_DictCodeTransformer::UserClassName() const
{
    return TextOrMessage(Name(), 3997);
}

qint32 TKClass_DictCodeTransformer::ClassImageIndex() const
{
    return 168;
}

TK_KolvexClass TKClass_DictCodeTransformer::GetFrameClass(TK_Kolvex* referenceObject) const
{
    if (HasAsParent(TK_KolvexClass::Of<TKClass_DictCodeTransformers>()))
        return TK_KolvexClass::Of<TKFrame_DictCodeTransformerTabs>();
    return TK_Kolvex::GetFrameClass(referenceObject);
}
