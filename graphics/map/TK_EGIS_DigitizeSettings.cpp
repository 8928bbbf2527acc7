// STORED FORMAT: the digitizer options of a map. A change needs a round-trip test.
#include "graphics/map/TK_EGIS_DigitizeSettings.h"

#include "core/messages/MessageText.h"
#include "graphics/map/TK_EGIS_DigitizeFields.h"

void TKClass_EGIS_DigitizeSettings::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_EGIS_DigitizeFields>(), ObjEGIS_DigitizeFields, 1);
}

void TKClass_EGIS_DigitizeSettings::InitHelpClassID()
{
    FHelpClassID = 7122;
}

TKClass_EGIS_DigitizeFields* TKClass_EGIS_DigitizeSettings::EGIS_DigitizeFields() const
{
    return GetObjectAs<TKClass_EGIS_DigitizeFields>(ObjEGIS_DigitizeFields);
}

QString TKClass_EGIS_DigitizeSettings::UserClassName() const
{
    return MessageText(5049);
}
