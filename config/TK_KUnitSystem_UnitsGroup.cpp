// STORED FORMAT: part of the unit system's class stream. A change needs a round-trip test.
#include "config/TK_KUnitSystem_UnitsGroup.h"

#include "config/TK_KUnitSystem_BaseSIUnit.h"
#include "config/TK_KUnitSystem_Units.h"

void TKClass_KUnitSystem_UnitsGroup::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyWord32>(), PropNameID);
    InitKolvexClass(ClassOf<TKClass_KUnitSystem_Units>(), ObjUnits);
}

TKClass_KUnitSystem_Units* TKClass_KUnitSystem_UnitsGroup::Units() const
{
    return GetObjectAs<TKClass_KUnitSystem_Units>(ObjUnits);
}

QString TKClass_KUnitSystem_UnitsGroup::UserClassName() const
{
    return KUnitSystemNameText(NameID());
}

qint32 TKClass_KUnitSystem_UnitsGroup::ClassImageIndex() const
{
    return 110;
}
