#include "config/ConfigModelClasses.h"

#include "config/ObjectTypeModelClasses.h"
#include "config/TK_KUnitSystem.h"
#include "config/TK_KUnitSystem_BaseSIUnit.h"
#include "config/TK_KUnitSystem_BaseSIUnits.h"
#include "config/TK_KUnitSystem_Unit.h"
#include "config/TK_KUnitSystem_Units.h"
#include "config/TK_KUnitSystem_UnitsGroup.h"
#include "config/TK_KUnitSystem_UnitsGroups.h"

const QList<TK_KolvexClass>& ConfigModelClasses()
{
    static const QList<TK_KolvexClass> classes = {
        TK_KolvexClass::Of<TKClass_KUnitSystem>(),
        TK_KolvexClass::Of<TKClass_KUnitSystem_BaseSIUnit>(),
        TK_KolvexClass::Of<TKClass_KUnitSystem_BaseSIUnits>(),
        TK_KolvexClass::Of<TKClass_KUnitSystem_Unit>(),
        TK_KolvexClass::Of<TKClass_KUnitSystem_Units>(),
        TK_KolvexClass::Of<TKClass_KUnitSystem_UnitsGroup>(),
        TK_KolvexClass::Of<TKClass_KUnitSystem_UnitsGroups>(),
    };
    static const QList<TK_KolvexClass> all = classes + ObjectTypeModelClasses();
    return all;
}
