// STORED FORMAT: part of the unit system's class stream. A change needs a round-trip test.
#include "config/TK_KUnitSystem_BaseSIUnit.h"

#include "core/messages/KolvexMessages.h"

#include <limits>

QString KUnitSystemNameText(quint32 messageId)
{
    if (messageId > std::numeric_limits<quint16>::max())
        return {};
    return GetResMessage(quint16(messageId));
}

void TKClass_KUnitSystem_BaseSIUnit::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyWord32>(), PropNameID);
    InitProperty(ClassOf<TK_PropertyString>(), PropSymbol);
}

QString TKClass_KUnitSystem_BaseSIUnit::UserClassName() const
{
    return KUnitSystemNameText(NameID());
}

qint32 TKClass_KUnitSystem_BaseSIUnit::ClassImageIndex() const
{
    return 110;
}
