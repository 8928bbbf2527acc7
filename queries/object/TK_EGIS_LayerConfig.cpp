// STORED FORMAT: the map-layer presentation options. A change needs a round-trip test.
#include "queries/object/TK_EGIS_LayerConfig.h"

#include "core/messages/MessageText.h"
#include "queries/object/TK_EGIS_ObjectMethod.h"

void TKClass_EGIS_LayerConfig::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropLayerConfigString);
    // The tree shows the commands for one object (sort id 1), not those for several (0).
    const bool newSingle = InitKolvexClass(ClassOf<TKClass_EGIS_SingleObjectMethods>(), ObjSingleObjectMethods, 1);
    InitKolvexClass(ClassOf<TKClass_EGIS_MultiObjectMethods>(), ObjMultiObjectMethods, 0);
    if (newSingle && !LoadedKolvex)
        PrepareMethodes(*SingleObjectMethods());
}

void TKClass_EGIS_LayerConfig::InitHelpClassID()
{
    FHelpClassID = 7820;
}

TKClass_EGIS_SingleObjectMethods* TKClass_EGIS_LayerConfig::SingleObjectMethods() const
{
    return GetObjectAs<TKClass_EGIS_SingleObjectMethods>(ObjSingleObjectMethods);
}

TKClass_EGIS_MultiObjectMethods* TKClass_EGIS_LayerConfig::MultiObjectMethods() const
{
    return GetObjectAs<TKClass_EGIS_MultiObjectMethods>(ObjMultiObjectMethods);
}

QString TKClass_EGIS_LayerConfig::UserClassName() const
{
    return MessageText(3167);
}
