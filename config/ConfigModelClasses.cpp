/*
 * Builds one list of class handles for the persistent classes of the configuration library and
 * hands out that same list on every call. ConfigModelClasses gathers the classes named here and
 * then appends the list from ObjectTypeModelClasses. KolvexModelClasses joins the result to the
 * lists of the core and tables libraries, and RegisterStreamClasses looks up the names of the
 * class-id table among them. No ids appear here: an id comes from the row whose name matches the
 * class's ClassName(), so this list decides just which classes can be found.
 */
#include "config/ConfigModelClasses.h"

#include "config/ObjectTypeModelClasses.h"
#include "config/TK_CommandScripts.h"
#include "config/TK_InputProperty.h"
#include "config/TK_InputPropertyNumeric.h"
#include "config/TK_InputPropertyRef.h"
#include "config/TK_InputPropertyString.h"
#include "config/TK_InputPropertyValue.h"
#include "config/TK_InputPropertiesValues.h"
#include "config/TK_InterpolationExport.h"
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
#include "config/TK_Mask.h"
#include "config/TK_MaskItems.h"
#include "config/TK_PaperSizes.h"
#include "config/TK_StructureDefinition.h"
#include "config/TK_SystemPaperSizes.h"
// Users and portal links.
#include "config/TK_FavouredLayout.h"
#include "config/TK_FavouredURL.h"
#include "config/TK_HTTP.h"
#include "config/TK_Updates.h"
#include "config/TK_KolvexUsers.h"

// The result refers to a function-local static: it is built on the first call, not rebuilt later,
// and stays valid while the program runs. Code that needs a longer list has to extend a copy, as
// KolvexModelClasses does with its own QList.
const QList<TK_KolvexClass>& ConfigModelClasses()
{
    // The position of an entry does not influence its stored id, because RegisterStreamClasses
    // puts the classes into a hash by folded name and then walks the table rows. A new class needs
    // both an entry here and a row in the class-id table; with just one of the two it is not
    // registered. Taking an entry out leaves its row without a class, so nothing is registered
    // under that id. If two classes had names that differ only in case, the later one in the
    // joined list would take the key.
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
        // Typed input parameters, input-mask items, structure definition, paper sizes, scripts.
        TK_KolvexClass::Of<TKClass_InputProperty>(), TK_KolvexClass::Of<TKClass_InputProperties>(),
        TK_KolvexClass::Of<TKClass_InputPropertyNumeric>(), TK_KolvexClass::Of<TKClass_InputPropertyNumerics>(),
        TK_KolvexClass::Of<TKClass_InputPropertyString>(), TK_KolvexClass::Of<TKClass_InputPropertyFileName>(),
        TK_KolvexClass::Of<TKClass_InputPropertyDependence>(), TK_KolvexClass::Of<TKClass_InputPropertyDependencies>(),
        TK_KolvexClass::Of<TKClass_InputPropertyRef>(), TK_KolvexClass::Of<TKClass_InputPropertyRefs>(),
        TK_KolvexClass::Of<TKClass_MaskItems>(),
        TK_KolvexClass::Of<TKClass_MaskPage>(), TK_KolvexClass::Of<TKClass_MaskPages>(), TK_KolvexClass::Of<TKClass_Mask>(),
        TK_KolvexClass::Of<TKClass_MaskItem_Basic>(), TK_KolvexClass::Of<TKClass_MaskItem_Bevel>(),
        TK_KolvexClass::Of<TKClass_MaskItem_Label>(), TK_KolvexClass::Of<TKClass_MaskItem_Button>(),
        TK_KolvexClass::Of<TKClass_MaskItem_Radio>(), TK_KolvexClass::Of<TKClass_MaskItem_Edit>(),
        TK_KolvexClass::Of<TKClass_MaskItem_EditValidRange>(), TK_KolvexClass::Of<TKClass_MaskItem_EditValidFloat>(),
        TK_KolvexClass::Of<TKClass_MaskItem_EditValidFormat>(), TK_KolvexClass::Of<TKClass_MaskItem_EditValidLookup>(),
        TK_KolvexClass::Of<TKClass_MaskItem_EditValidDictionary>(), TK_KolvexClass::Of<TKClass_StructureDefinition>(),
        TK_KolvexClass::Of<TKClass_PaperSize>(), TK_KolvexClass::Of<TKClass_PaperSizes>(),
        TK_KolvexClass::Of<TKClass_CommandScript>(), TK_KolvexClass::Of<TKClass_CommandScripts>(),
        TK_KolvexClass::Of<TKClass_SurferScriptContainer>(), TK_KolvexClass::Of<TKClass_InterpolationExport>(),
        TK_KolvexClass::Of<TKClass_SystemPaperSizes>(),
        // Users and portal links.
        TK_KolvexClass::Of<TKClass_KolvexUsersConfig>(),
        TK_KolvexClass::Of<TKClass_KolvexUsers>(),
        TK_KolvexClass::Of<TKClass_KolvexUser>(),
        TK_KolvexClass::Of<TKClass_KolvexUserWGISConfig>(),
        TK_KolvexClass::Of<TKClass_FavouredURL>(),
        TK_KolvexClass::Of<TKClass_FavouredURLs>(),
        TK_KolvexClass::Of<TKClass_FavouredQueryURLs>(),
        // Favoured layouts of queries.
        TK_KolvexClass::Of<TKClass_FavouredLayout>(),
        TK_KolvexClass::Of<TKClass_FavouredLayouts>(),
        TK_KolvexClass::Of<TKClass_FavouredQueryLayouts>(),
        // Typed input parameter values.
        TK_KolvexClass::Of<TKClass_InputPropertyValue>(),
        TK_KolvexClass::Of<TKClass_InputPropertiesValues>(),
        TK_KolvexClass::Of<TKClass_InputPropertiesValuesCollection>(),
        // User settings and the update list.
        TK_KolvexClass::Of<TKClass_User_Config>(),
        TK_KolvexClass::Of<TKClass_UpdateAction>(), TK_KolvexClass::Of<TKClass_UpdateActions>(),
        TK_KolvexClass::Of<TKClass_BuildUpdate>(), TK_KolvexClass::Of<TKClass_BuildUpdates>(),
        TK_KolvexClass::Of<TKClass_Update>(), TK_KolvexClass::Of<TKClass_Updates>(),
    };
    // The sum is a new list, so classes keeps just the entries above while all holds both parts in
    // order. ObjectTypeModelClasses is asked once, on the first call, and what it returns then
    // holds for the rest of the run. Statics in a function are initialised in the order control
    // reaches them, so classes is complete before it is read here.
    static const QList<TK_KolvexClass> all = classes + ObjectTypeModelClasses();
    return all;
}
