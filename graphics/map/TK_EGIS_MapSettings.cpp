// STORED FORMAT: the map settings. A change needs a round-trip test.
#include "graphics/map/TK_EGIS_MapSettings.h"

#include "core/messages/MessageText.h"
#include "graphics/map/TK_EGIS_DigitizeSettings.h"

// Registers the map settings under their stored numbers and gives three of them a start value:
// portal display on, 8 coordinate decimals, master EPSG on. Each start value is written only when
// InitProperty returns true. The other settings get no start value here.
void TKClass_EGIS_MapSettings::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropHideKOMOnMapLoad);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropAutoShowPortalDisplay))
        SetAutoShowPortalDisplay(true);
    InitKolvexClass(ClassOf<TKClass_EGIS_DigitizeSettings>(), ObjDigitizeSettings, 1);
    // Without the test, the 8 would replace whatever number of decimals the property already
    // holds.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropCoordDisplayDecimals))
        SetCoordDisplayDecimals(8);
    InitProperty(ClassOf<TK_PropertyWord32>(), PropEPSGCode);
    InitProperty(ClassOf<TK_PropertyString>(), PropHierarchy);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropUseMasterEPSG))
        SetUseMasterEPSG(true);
}

TKClass_EGIS_DigitizeSettings* TKClass_EGIS_MapSettings::DigitizeSettings() const
{
    return GetObjectAs<TKClass_EGIS_DigitizeSettings>(ObjDigitizeSettings);
}

QString TKClass_EGIS_MapSettings::UserClassName() const
{
    return MessageText(4939);
}
