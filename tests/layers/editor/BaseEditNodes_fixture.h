#pragma once

#include "manager/nodes/TKOM_Elementar.h"

#include <QtCore/QString>

// A node of the object manager as the editor sees it: it answers the family it is given and,
// as a database node, its project database. Made with TK_Kolvex::CreateRoot or CreateChild.
class TBasTestNode : public TKOM_Elementar {
    TK_DECLARE_CLASS(TBasTestNode, TKOM_Elementar)
public:
    TKOMNodeKind Kind = komnk_Other;
    TPJO_Database* Database = nullptr;   // not owned (database kind)
    qint32 LocID = 0;
    QString InvID;

    TKOMNodeKind GetKOMNodeKind() const override { return Kind; }
    TPJO_Database* GetPPJO_Database() const override { return Database; }
    qint32 LOC_ID() const override { return LocID; }
    QString INV_ID() const override { return InvID; }

protected:
    TBasTestNode() = default;
};
