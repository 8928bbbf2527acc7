#pragma once

#include "core/model/TK_ClassDescriptor.h"
#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

class TPJO_Database;

// One project definition: a stored query or group of a project (or of the whole database), a
// row of SYS_PRJDEFS, or a generated default query that is not stored (Obj_Ident -1). The
// query or group itself (Obj_TKData) is loaded on demand and owned.
class TPJO_PrjDefObj : public TKBaseObject {
    TK_DECLARE_CLASS(TPJO_PrjDefObj, TKBaseObject)
public:
    TPJO_PrjDefObj() = default;

    qint32 Obj_Ident = 0;
    // "LOCQUERY", "MESQUERY", "LOCGROUP", "MESGROUP", "LOCEXGRP", "MESEXGRP" or "KLQEXEC".
    QString Obj_Desc;
    QString Obj_Name;
    qint32 Obj_Opt = 0;
    // Upper-case login name; empty for none.
    QString Obj_Owner;
    TKOwned<TK_Kolvex> Obj_TKData;
    bool Obj_Modifyed = false;
    // The object type (first 8 characters) of a generated object-type query, the
    // measuring-point type of a generated measurement query, "$MIRTPRJQUERY" for the customer's
    // project query.
    QString Obj_EnhDesc;
    // The owner is the database's system-query owner.
    bool Obj_System = false;
    bool Obj_Config = false;
    bool Obj_Free = false;

    // With an object owner in the database: the owner (upper case) and whether it is the
    // system-query owner.
    void SetObjOwner(const TPJO_Database& TheDB);

    // The kinds (ignoring case).
    bool IsDBLocQueryOrGroup() const;
    bool IsLocGroup() const;
    bool IsDBLocGroup() const;
    bool IsLocQuery() const;
    bool IsDBMesQueryOrGroup() const;
    bool IsMesGroup() const;
    bool IsDBMesGroup() const;
    bool IsMesQuery() const;
    bool IsMIRTProjektQuery() const;

protected:
    ~TPJO_PrjDefObj() override = default;
};
