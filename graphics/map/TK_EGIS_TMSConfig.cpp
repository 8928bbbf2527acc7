// STORED FORMAT: tile-service configurations. A change needs a round-trip test.
#include "graphics/map/TK_EGIS_TMSConfig.h"

void TKClass_EGIS_TMSConfig::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropServiceName);
    InitProperty(ClassOf<TK_PropertyString>(), PropServiceDescription);
    InitProperty(ClassOf<TK_PropertyString>(), PropServiceConfigString);
}
