// STORED FORMAT: the attribute part of a condition. A change needs a round-trip test.
#include "queries/layer/TK_SVQ_ClauselAttributes.h"

#include "core/messages/KolvexMessages.h"
#include "dictionaries/KolvexTreeSep3.h"
#include "queries/layer/KolvexLayerQueryServices.h"
#include "queries/layer/TK_SVQ_SearchDef.h"

namespace TK_SVQ_ClauselAttributes_impl {
namespace {

constexpr quint16 kMsgAttributes = 2814;
constexpr quint16 kMsgUnconfinedAttributes = 4448;
constexpr quint16 kMsgNoPrefix = 4449;
constexpr qint32 kHelpAttributes = 6379;

} // namespace
} // namespace TK_SVQ_ClauselAttributes_impl

void TKClass_SVQ_ClauselAttributes::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The setter runs only when InitProperty returns true. The chosen defaults make a new part
    // accept a code whatever its attributes are.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropClauselAttr))
        SetClauselAttr(qcpa_egal);
    InitKolvexClass(ClassOf<TKClass_SVQ_SearchDef>(), ObjClauselAttrMust);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropClauselAttrOE))
        SetClauselAttrOE(qcp_only);
    InitKolvexClass(ClassOf<TKClass_SVQ_SearchDef>(), ObjClauselAttrOEDef);
}

void TKClass_SVQ_ClauselAttributes::InitHelpClassID()
{
    FHelpClassID = TK_SVQ_ClauselAttributes_impl::kHelpAttributes;
}

// Fetches the child set up in InitProperties; the methods below dereference it without a null
// check.
TKClass_SVQ_SearchDef* TKClass_SVQ_ClauselAttributes::ClauselAttrMust() const
{
    return GetObjectAs<TKClass_SVQ_SearchDef>(ObjClauselAttrMust);
}

TKClass_SVQ_SearchDef* TKClass_SVQ_ClauselAttributes::ClauselAttrOEDef() const
{
    return GetObjectAs<TKClass_SVQ_SearchDef>(ObjClauselAttrOEDef);
}

QString TKClass_SVQ_ClauselAttributes::UserClassName() const
{
    return GetResMessage(TK_SVQ_ClauselAttributes_impl::kMsgAttributes);
}

void TKClass_SVQ_ClauselAttributes::Prepare()
{
    ClauselAttrMust()->Prepare();
    ClauselAttrOEDef()->Prepare();
}

bool TKClass_SVQ_ClauselAttributes::AttributesOK(TKolvexTreeSEP3& Tree, const TKClass_KolvexTreeNode* Node,
                                                 const TKClass_Dictionary* Dictionary) const
{
    const TSVQ_CodePosAttr rule = ClauselAttr();
    // Any other rule, including a stored byte outside the known values, places no condition on the
    // attributes.
    if (rule != qcpa_ohne && rule != qcpa_can && rule != qcpa_must)
        return true;
    // Starts as null and is read afterwards in place of a return value: null means that the code
    // carries no attributes.
    TKClass_KolvexTreeNode* attributes = nullptr;
    TKolvexTreeSEP3::HasAttribut(Node, attributes);
    if (rule == qcpa_ohne)
        return !attributes;
    // Without attributes there is nothing to compare with the definitions, so "can" is met and
    // "must" is not.
    if (!attributes)
        return rule == qcpa_can;
    // Reached only for "can" and "must" with attributes present. No node is left out of the
    // comparison, hence the null, whereas the transition part passes the found code there.
    return TKClass_SVQ_SearchDef::GroupCodesPass(Tree, attributes, nullptr, *ClauselAttrMust(), ClauselAttrOE(),
                                                 *ClauselAttrOEDef(), Dictionary);
}

bool TKClass_SVQ_ClauselAttributes::ClassIsValid(TTK_ValidInfo& validInfo)
{
    using namespace TK_SVQ_ClauselAttributes_impl;
    // "Can" without any codes would restrict nothing, so it is rejected. "Must" may stand without
    // codes, because it already demands that attributes exist.
    if (ClauselAttr() == qcpa_can && ClauselAttrMust()->DefIsEmpty() && ClauselAttrOEDef()->DefIsEmpty())
        return SVQ_InvalidClass(validInfo, *this, kMsgUnconfinedAttributes);
    if (ClauselAttrMust()->DefHasColon() || ClauselAttrOEDef()->DefHasColon())
        return SVQ_InvalidClass(validInfo, *this, kMsgNoPrefix);
    return true;
}
