// STORED FORMAT: part of the unit system's class stream. A change needs a round-trip test.
#include "config/TK_KUnitSystem_Unit.h"

#include "config/TK_KUnitSystem_BaseSIUnit.h"
#include "core/messages/KolvexMessages.h"

void TKClass_KUnitSystem_Unit::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyWord32>(), PropNameID);
    InitProperty(ClassOf<TK_PropertyString>(), PropSymbol);
    InitProperty(ClassOf<TK_PropertyString>(), PropDefinition);
}

QString TKClass_KUnitSystem_Unit::UserClassName() const
{
    return TextOrMessage(KUnitSystemNameText(NameID()), 3469);
}

qint32 TKClass_KUnitSystem_Unit::ClassImageIndex() const
{
    return 110;
}

QVariant TKClass_KUnitSystem_Unit::GetSortValue() const
{
    return QVariant(Symbol());
}

bool TKClass_KUnitSystem_Unit::ClassIsValid(TTK_ValidInfo& validInfo)
{
    if (!Symbol().isEmpty() && !Definition().isEmpty())
        return true;
    validInfo.IsValid = false;
    validInfo.InvalidClass = this;
    validInfo.ErrorMessage = GetResMessage(1035);
    return false;
}
