#include "config/ConfigModelClasses.h"

#include "config/ObjectTypeModelClasses.h"
#include "config/TK_KUnitSystem.h"
#include "config/TK_KUnitSystem_BaseSIUnit.h"
#include "config/TK_KUnitSystem_BaseSIUnits.h"
#include "config/TK_KUnitSystem_Unit.h"
#include "config/TK_KUnitSystem_Units.h"
#include "config/TK_KUnitSystem_UnitsGroup.h"
#include "config/TK_KUnitSystem_UnitsGroups.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigDatabase.h"
#include "config/TK_KolvexConfigDictionaryEdit.h"
#include "config/TK_KolvexConfigService.h"
#include "config/TK_KolvexConfigSpecialFunctions.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_KolvexConfigWebLayout.h"
#include "config/TK_KolvexConfigWebLayouts.h"
#include "config/TK_KolvexConfigWebSite.h"
#include "config/TK_KolvexConfigWebSites.h"
#include "config/TK_KolvexDeveloperDocumentation.h"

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
        TK_KolvexClass::Of<TKClass_KolvexConfig>(),
        TK_KolvexClass::Of<TKClass_KolvexConfigSystem>(),
        TK_KolvexClass::Of<TKClass_KolvexConfigSpecialFunctions>(),
        TK_KolvexClass::Of<TKClass_KolvexConfigDatabase>(),
        TK_KolvexClass::Of<TKClass_KolvexConfigDictionaryEdit>(),
        TK_KolvexClass::Of<TKClass_KolvexPropertyDescription>(),
        TK_KolvexClass::Of<TKClass_KolvexPropertyDescriptions>(),
        TK_KolvexClass::Of<TKClass_KolvexClassDescription>(),
        TK_KolvexClass::Of<TKClass_KolvexClassDescriptions>(),
        TK_KolvexClass::Of<TKClass_KolvexClassDescriptionRef>(),
        TK_KolvexClass::Of<TKClass_KolvexSubClassDescriptions>(),
        TK_KolvexClass::Of<TKClass_KolvexDeveloperDocumentation>(),
        TK_KolvexClass::Of<TKClass_KolvexConfigService>(),
        TK_KolvexClass::Of<TKClass_KolvexConfigWebSite>(),
        TK_KolvexClass::Of<TKClass_KolvexConfigWebSites>(),
        TK_KolvexClass::Of<TKClass_KolvexConfigWebLayout>(),
        TK_KolvexClass::Of<TKClass_KolvexConfigWebLayouts>(),
    };
    static const QList<TK_KolvexClass> all = classes + ObjectTypeModelClasses();
    return all;
}
