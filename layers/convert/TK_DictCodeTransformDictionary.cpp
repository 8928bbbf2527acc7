// STORED FORMAT: a change here needs a round-trip test.
#include "layers/convert/TK_DictCodeTransformDictionary.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/TextUtils.h"
#include "layers/convert/TK_DictCodeTransformItem.h"
#include "layers/convert/TK_DictCodeTransformItems.h"

void TKClass_DictCodeTransformDictionary::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropFieldNameInput);
    InitProperty(ClassOf<TK_PropertyString>(), PropFieldNameOutput);
    InitKolvexClass(ClassOf<TKClass_DictCodeTransformItems>(), ObjItems, 1);
    InitProperty(ClassOf<TK_PropertyString>(), PropTableName);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropTargetMustBeEmpty))
        SetTargetMustBeEmpty(false);
    InitProperty(ClassOf<TK_PropertyString>(), PropDefaultContent);
    InitProperty(ClassOf<TK_PropertyString>(), PropComment);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropAppendToTarget))
        SetAppendToTarget(false);
    InitProperty(ClassOf<TK_PropertyString>(), PropLinkedAction);
}

TKClass_DictCodeTransformItems* TKClass_DictCodeTransformDictionary::GetDictCodeTransformItems() const
{
    return GetObjectAs<TKClass_DictCodeTransformItems>(ObjItems);
}

void TKClass_DictCodeTransformDictionary::AddCodePair(const QString& InputCode, const QString& OutputCode)
{
    TKClass_DictCodeTransformItem* item = GetDictCodeTransformItems()->AddItem();
    item->SetInputCode(InputCode);
    item->SetOutputCode(OutputCode);
}

QString TKClass_DictCodeTransformDictionary::ConvertCode(const QString& ACode) const
{
    const TKClass_DictCodeTransformItems* items = GetDictCodeTransformItems();
    for (qsizetype i = 0; items && i < items->Count(); ++i) {
        const TKClass_DictCodeTransformItem* item = items->Item(i);
        if (item && item->InputCode() == ACode)
            return item->OutputCode();
    }
    return QString();
}

QString TKClass_DictCodeTransformDictionary::ConvertCodeParts(const QString& ACode) const
{
    const TKClass_DictCodeTransformItems* items = GetDictCodeTransformItems();
    for (qsizetype i = 0; items && i < items->Count(); ++i) {
        const TKClass_DictCodeTransformItem* item = items->Item(i);
        if (item && !item->InputCode().isEmpty() && ACode.contains(item->InputCode(), Qt::CaseSensitive))
            return ReplaceAllCase(ACode, item->InputCode(), item->OutputCode());
    }
    return QString();
}

void TKClass_DictCodeTransformDictionary::GetLists(TStringList& ASrcList, TStringList& ADstList) const
{
    ASrcList.Clear();
    ADstList.Clear();
    const TKClass_DictCodeTransformItems* items = GetDictCodeTransformItems();
    for (qsizetype i = 0; items && i < items->Count(); ++i) {
        if (const TKClass_DictCodeTransformItem* item = items->Item(i)) {
            ASrcList.Add(item->InputCode());
            ADstList.Add(item->OutputCode());
        }
    }
}

QString TKClass_DictCodeTransformDictionary::UserClassName() const
{
    return TextOrMessage(FieldNameInput(), 5832);
}

qint32 TKClass_DictCodeTransformDictionary::ClassImageIndex() const
{
    return 64;
}
