#pragma once

#include "core/collections/TK_Coll.h"
#include "db/project/PJ_PrjDefObj.h"

#include <QtCore/QString>

class TKClass_Table;
class TKE_CustomListView;

// A list of project definitions; it owns them.
class TPJO_PrjDefs : public TColl {
    TK_DECLARE_CLASS(TPJO_PrjDefs, TColl)
public:
    TPJO_PrjDefs() = default;

    TPJO_PrjDefObj* Item(qsizetype index) const { return static_cast<TPJO_PrjDefObj*>(At(index)); }
    // Appends; the list owns the definition from then on.
    TPJO_PrjDefObj* Add(TKOwned<TPJO_PrjDefObj> Definition);

    // With an ident other than -1 the first definition of that ident; with -1 the first whose
    // extra descriptor equals EnhDesc (ignoring case). None when there is none.
    TPJO_PrjDefObj* GetDefObjByIdent(qint32 Ident, const QString& EnhDesc) const;
    // Some definition is of that kind (ignoring case).
    bool HasObjects(const QString& ObjDesc) const;
    // The generated query (ident -1, "LOCQUERY", with a query) of the object type (ignoring
    // case), or none.
    TPJO_PrjDefObj* QUERREL_HasObjectTypeQuery(const QString& ObjectTypeDesc) const;
    // The generated measurement query of the measuring-point type (compared exactly), or none.
    TPJO_PrjDefObj* QUERREL_HasInvTypeQuery(const QString& InvTypeDesc) const;

    // Fills the view, cleared first, with the executed layer queries among the definitions:
    // KLQInfo holds the rows of the executed-queries table (its KLQEXEC structure). An item per
    // definition of kind "KLQEXEC", captioned with its name (the executed query's id): image 93
    // carrying the definition when KLQInfo has no row of that id; otherwise 90, 91 (the layer
    // query changed since) or 92 (its file cannot be loaded), the sub-items name, comment and
    // execution time, and the row (with the definition's id as value 9) as the item's data.
    void FillKLQListView(TKClass_Table& KLQInfo, TKE_CustomListView& LV) const;

protected:
    ~TPJO_PrjDefs() override = default;
};
