/*
 * Stores one measurement unit and builds its list text. Its GUID is generated while the properties
 * are set up and replaced by AfterAddCollectionItem.
 */
#include "foundation/TK_Pendra_Unit.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/util/TextConversions.h"

void TKClass_Pendra_Unit::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyString>(), PropGUID))
        SetGUID(NewGUIDString());
    InitProperty(ClassOf<TK_PropertyString>(), PropLongName);
    InitProperty(ClassOf<TK_PropertyString>(), PropShortName);
}

QString TKClass_Pendra_Unit::UserClassName() const
{
    const QString shortName = ShortName();
    return TextOrMessage(LongName(), 3469) + (shortName.isEmpty() ? QStringLiteral(" [???]") : QStringLiteral(" [") + shortName + u']');
}

void TKClass_Pendra_Unit::AfterAddCollectionItem()
{
    TK_Kolvex::AfterAddCollectionItem();
    SetGUID(NewGUIDString());
}

void TKClass_Pendra_Unit::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}
