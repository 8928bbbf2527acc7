/*
 * Describes one selectable unit system by GUID, name, comment and three validity flags; ValidFor
 * turns a purpose number into the matching flag.
 */
#include "foundation/TK_Pendra_UnitSystem.h"

#include "core/model/TK_KolvexClipboard.h"
#include "core/util/TextConversions.h"

void TKClass_Pendra_UnitSystem::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyString>(), PropGUID))
        SetGUID(NewGUIDString());
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
    InitProperty(ClassOf<TK_PropertyString>(), PropComment);
    for (const quint8 ident : {PropValidForGroundmass, PropValidForFoundation, PropValidForAnalysis}) {
        // The flag is set to false only where InitProperty returns true; a unit system set up this
        // way is valid for no purpose until a flag is switched on.
        if (InitProperty(ClassOf<TK_PropertyByte>(), ident))
            SetPVBoolean(ident, false);
    }
}

bool TKClass_Pendra_UnitSystem::ValidFor(qint32 purpose) const
{
    switch (purpose) {
    case 1:
        return ValidForGroundmass();
    case 2:
        return ValidForFoundation();
    case 3:
        return ValidForAnalysis();
    default:
        return false;
    }
}

QString TKClass_Pendra_UnitSystem::UserClassName() const
{
    return TextOrMessage(Name(), 3469);
}

void TKClass_Pendra_UnitSystem::AfterAddCollectionItem()
{
    TK_Kolvex::AfterAddCollectionItem();
    // Replaces the GUID given by InitProperties, so one that has to be kept must be set after this
    // call.
    SetGUID(NewGUIDString());
}

void TKClass_Pendra_UnitSystem::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}
