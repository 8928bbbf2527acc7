// STORED FORMAT: a change here needs a round-trip test.
#include "layers/convert/TK_SvzCodeTransformItem.h"

#include "core/messages/KolvexMessages.h"

void TKClass_SvzCodeTransformItem::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The getters and setters use these same identifiers, so a new text property needs its entry
    // in this list too.
    for (const quint8 ident : {PropInputCode, PropOutputCode, PropText3, PropAlternatives, PropComment})
        InitProperty(ClassOf<TK_PropertyString>(), ident);
}

QString TKClass_SvzCodeTransformItem::UserClassName() const
{
    // Only the input code is tested, so a pair with an empty output still shows its input followed
    // by the arrow.
    if (InputCode().isEmpty())
        return GetResMessage(1778);
    return InputCode() + QStringLiteral(" --> ") + OutputCode();
}

qint32 TKClass_SvzCodeTransformItem::ClassImageIndex() const
{
    return 110;
}
