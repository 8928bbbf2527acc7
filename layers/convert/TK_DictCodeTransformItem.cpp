// STORED FORMAT: a change here needs a round-trip test.
#include "layers/convert/TK_DictCodeTransformItem.h"

#include "core/messages/KolvexMessages.h"

void TKClass_DictCodeTransformItem::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropInputCode);
    InitProperty(ClassOf<TK_PropertyString>(), PropOutputCode);
    InitProperty(ClassOf<TK_PropertyString>(), PropAlternativeField);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropUseTags))
        SetUseTags(false);
}

QString TKClass_DictCodeTransformItem::UserClassName() const
{
    if (InputCode().isEmpty())
        return GetResMessage(1778);
    return InputCode() + QStringLiteral(" --> ") + OutputCode();
}

qint32 TKClass_DictCodeTransformItem::ClassImageIndex() const
{
    return 110;
}
