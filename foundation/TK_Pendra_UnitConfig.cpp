/*
 * Joins the units and the unit systems under one object: InitProperties sets up a child for each
 * under a fixed ident, and the two accessors fetch the children by the same idents.
 */
#include "foundation/TK_Pendra_UnitConfig.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClipboard.h"
#include "foundation/TK_Pendra_UnitSystems.h"
#include "foundation/TK_Pendra_Units.h"

void TKClass_Pendra_UnitConfig::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_Pendra_Units>(), ObjPendraUnits, 1);
    InitKolvexClass(ClassOf<TKClass_Pendra_UnitSystems>(), ObjPendraUnitSystems, 2);
}

TKClass_Pendra_Units* TKClass_Pendra_UnitConfig::PendraUnits() const
{
    return GetObjectAs<TKClass_Pendra_Units>(ObjPendraUnits);
}

TKClass_Pendra_UnitSystems* TKClass_Pendra_UnitConfig::PendraUnitSystems() const
{
    return GetObjectAs<TKClass_Pendra_UnitSystems>(ObjPendraUnitSystems);
}

QString TKClass_Pendra_UnitConfig::UserClassName() const
{
    return MessageText(4584);
}

void TKClass_Pendra_UnitConfig::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    // Resets info to its default state without asking the base, so nothing the caller filled in is
    // kept.
    info = TTK_ClipboardInfo();
}
