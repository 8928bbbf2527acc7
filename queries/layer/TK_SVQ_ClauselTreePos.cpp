// STORED FORMAT: the tree-position part of a condition. A change needs a round-trip test.
#include "queries/layer/TK_SVQ_ClauselTreePos.h"

#include "core/messages/KolvexMessages.h"
#include "dictionaries/KolvexTreeSep3.h"

namespace TK_SVQ_ClauselTreePos_impl {
namespace {

constexpr quint16 kMsgSearchPosition = 2040;
constexpr qint32 kHelpTreePos = 6371;

} // namespace
} // namespace TK_SVQ_ClauselTreePos_impl

void TKClass_SVQ_ClauselTreePos::InitProperties()
{
    TK_Kolvex::InitProperties();
    // qcpt_egal is written only when InitProperty returns true. It has no case of its own in
    // TreePosOK, so a part with this default accepts nodes at any attribute depth.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropClauselTree))
        SetClauselTree(qcpt_egal);
}

void TKClass_SVQ_ClauselTreePos::InitHelpClassID()
{
    FHelpClassID = TK_SVQ_ClauselTreePos_impl::kHelpTreePos;
}

QString TKClass_SVQ_ClauselTreePos::UserClassName() const
{
    return GetResMessage(TK_SVQ_ClauselTreePos_impl::kMsgSearchPosition);
}

bool TKClass_SVQ_ClauselTreePos::TreePosOK(const TKClass_KolvexTreeNode* Node) const
{
    // ClauselTree casts the stored byte without a range check, so any value other than qcpt_main
    // and qcpt_attr ends in the default branch and passes without counting parents.
    switch (ClauselTree()) {
    case qcpt_main:
        return TKolvexTreeSEP3::CountParentAtt(Node) == 0;
    case qcpt_attr:
        return TKolvexTreeSEP3::CountParentAtt(Node) == 1;
    default:
        return true;
    }
}
