// STORED FORMAT: the user's map behaviour. A change needs a round-trip test.
#include "graphics/map/TK_EGIS_Behavior.h"

#include "core/collections/KolvexRegistry.h"
#include "core/messages/MessageText.h"
#include "graphics/map/TK_EGIS_BehaviorQelAdress.h"
#include "graphics/map/TK_EGIS_BehaviorQelSubMap.h"
#include "graphics/map/TK_EGIS_BehaviorQuickSearch.h"
#include "graphics/map/TK_EGIS_BehaviorSelection.h"

#include <exception>

void TKClass_EGIS_Behavior::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropShowScalebar))
        SetShowScalebar(true);
    InitKolvexClass(ClassOf<TKClass_EGIS_BehaviorSelection>(), ObjEGIS_BehaviorSelection, 1);
    InitKolvexClass(ClassOf<TKClass_EGIS_BehaviorQelAdress>(), ObjEGIS_BehaviorQelAdress, 0);
    InitKolvexClass(ClassOf<TKClass_EGIS_BehaviorQuickSearch>(), ObjEGIS_BehaviorQuickSearch, 0);
    InitProperty(ClassOf<TK_PropertyByte>(), PropAntiAliasing);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropFlashOnKOMHit))
        SetFlashOnKOMHit(true);
    InitKolvexClass(ClassOf<TKClass_EGIS_BehaviorQelSubMap>(), ObjEGIS_BehaviorQelSubMap, 0);
}

void TKClass_EGIS_Behavior::InitHelpClassID()
{
    FHelpClassID = 7479;
}

TKClass_EGIS_BehaviorSelection* TKClass_EGIS_Behavior::EGIS_BehaviorSelection() const
{
    return GetObjectAs<TKClass_EGIS_BehaviorSelection>(ObjEGIS_BehaviorSelection);
}

TKClass_EGIS_BehaviorQelAdress* TKClass_EGIS_Behavior::EGIS_BehaviorQelAdress() const
{
    return GetObjectAs<TKClass_EGIS_BehaviorQelAdress>(ObjEGIS_BehaviorQelAdress);
}

TKClass_EGIS_BehaviorQuickSearch* TKClass_EGIS_Behavior::EGIS_BehaviorQuickSearch() const
{
    return GetObjectAs<TKClass_EGIS_BehaviorQuickSearch>(ObjEGIS_BehaviorQuickSearch);
}

TKClass_EGIS_BehaviorQelSubMap* TKClass_EGIS_Behavior::EGIS_BehaviorQelSubMap() const
{
    return GetObjectAs<TKClass_EGIS_BehaviorQelSubMap>(ObjEGIS_BehaviorQelSubMap);
}

void TKClass_EGIS_Behavior::SaveToUserRegistry()
{
    WriteSystemRegistryString(RegistryKey, QString(), RegistryValue, SaveToClassXMLString());
}

bool TKClass_EGIS_Behavior::LoadFromUserRegistry()
{
    const QString text = ReadSystemRegistryString(RegistryKey, QString(), RegistryValue, QString());
    if (text.trimmed().isEmpty())
        return false;
    try {
        LoadFromClassXMLString(text);
        return true;
    } catch (const std::exception&) {
        // A value that cannot be read keeps the settings as they are.
        return false;
    }
}

void TKClass_EGIS_Behavior::TreeViewUI_CreateChildNodes()
{
    TreeViewUI_AddChildClass(EGIS_BehaviorSelection());
    TreeViewUI_AddChildClass(EGIS_BehaviorQuickSearch());
    if (EGISNetworkMulpa()) {
        TreeViewUI_AddChildClass(EGIS_BehaviorQelAdress());
        TreeViewUI_AddChildClass(EGIS_BehaviorQelSubMap());
    }
}

QString TKClass_EGIS_Behavior::UserClassName() const
{
    return MessageText(1545);
}
