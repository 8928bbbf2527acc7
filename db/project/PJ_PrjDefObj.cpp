/*
 * Sorts project definitions into kinds by comparing their text with fixed lists, and takes the
 * owner from the database. Nothing is cached, so a changed Obj_Desc changes the answers at once.
 */
#include "db/project/PJ_PrjDefObj.h"

#include "db/project/PJ_TC.h"

#include <initializer_list>

namespace PJ_PrjDefObj_impl {
namespace {

bool isOneOf(const QString& text, std::initializer_list<const char16_t*> kinds)
{
    for (const char16_t* kind : kinds) {
        if (text.compare(QString::fromUtf16(kind), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace
} // namespace PJ_PrjDefObj_impl

void TPJO_PrjDefObj::SetObjOwner(const TPJO_Database& TheDB)
{
    const QString owner = TheDB.KDO_GetObjOwner();
    // No owner leaves both fields as they were; it does not clear them.
    if (owner.isEmpty())
        return;
    Obj_Owner = owner.toUpper();
    Obj_System = Obj_Owner.compare(TheDB.SysQueryOwner(), Qt::CaseInsensitive) == 0;
}

bool TPJO_PrjDefObj::IsDBLocQueryOrGroup() const
{
    return PJ_PrjDefObj_impl::isOneOf(Obj_Desc, {u"LOCQUERY", u"LOCGROUP"});
}

// The LOCEXGRP kind counts here but not in the DB variants: "locexgrp" gives true here, false in
// IsDBLocGroup and IsDBLocQueryOrGroup.
bool TPJO_PrjDefObj::IsLocGroup() const
{
    return PJ_PrjDefObj_impl::isOneOf(Obj_Desc, {u"LOCGROUP", u"LOCEXGRP"});
}

bool TPJO_PrjDefObj::IsDBLocGroup() const
{
    return PJ_PrjDefObj_impl::isOneOf(Obj_Desc, {u"LOCGROUP"});
}

bool TPJO_PrjDefObj::IsLocQuery() const
{
    return PJ_PrjDefObj_impl::isOneOf(Obj_Desc, {u"LOCQUERY"});
}

bool TPJO_PrjDefObj::IsDBMesQueryOrGroup() const
{
    return PJ_PrjDefObj_impl::isOneOf(Obj_Desc, {u"MESQUERY", u"MESGROUP"});
}

bool TPJO_PrjDefObj::IsMesGroup() const
{
    return PJ_PrjDefObj_impl::isOneOf(Obj_Desc, {u"MESGROUP", u"MESEXGRP"});
}

bool TPJO_PrjDefObj::IsDBMesGroup() const
{
    return PJ_PrjDefObj_impl::isOneOf(Obj_Desc, {u"MESGROUP"});
}

bool TPJO_PrjDefObj::IsMesQuery() const
{
    return PJ_PrjDefObj_impl::isOneOf(Obj_Desc, {u"MESQUERY"});
}

// Tests Obj_EnhDesc rather than Obj_Desc, so it can hold together with one of the kinds above.
bool TPJO_PrjDefObj::IsMIRTProjektQuery() const
{
    return PJ_PrjDefObj_impl::isOneOf(Obj_EnhDesc, {u"$MIRTPRJQUERY"});
}
