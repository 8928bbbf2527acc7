#pragma once

// STORED FORMAT: the tree-position part is stored inside every condition of a layer-query file.
// Property ids, types and defaults are part of it. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "queries/layer/SVQ_LayerQueryTypes.h"

#include <QtCore/QString>

class TKClass_KolvexTreeNode;

// Where a found code must stand in the parse tree (class id 753): anywhere, as main code or as
// attribute.
class TKClass_SVQ_ClauselTreePos : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SVQ_ClauselTreePos, TK_Kolvex)
public:
    static constexpr quint8 PropClauselTree = 1;

    TSVQ_CodePosTree ClauselTree() const { return TSVQ_CodePosTree(GetPVByte(PropClauselTree)); }
    void SetClauselTree(TSVQ_CodePosTree Value) { SetPVByte(PropClauselTree, Value); }

    // The tree-position test of a code node: as main code no attribute group lies above it, as
    // attribute exactly one (a code inside an attribute of an attribute passes neither).
    bool TreePosOK(const TKClass_KolvexTreeNode* Node) const;

    // Message 2040 "Search position".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 221; }

protected:
    TKClass_SVQ_ClauselTreePos() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};
