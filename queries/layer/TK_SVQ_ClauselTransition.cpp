// STORED FORMAT: the group part of a condition. A change needs a round-trip test.
#include "queries/layer/TK_SVQ_ClauselTransition.h"

#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexTree.h"
#include "dictionaries/KolvexSep3Markers.h"
#include "dictionaries/KolvexTreeSep3.h"
#include "queries/layer/KolvexLayerQueryServices.h"
#include "queries/layer/TK_SVQ_SearchDef.h"

namespace TK_SVQ_ClauselTransition_impl {
namespace {

constexpr quint16 kMsgTransitions = 2813;
constexpr quint16 kMsgNoGroupKind = 4118;
constexpr quint16 kMsgUnconfinedGroup = 4447;
constexpr quint16 kMsgNoPrefix = 4449;
constexpr qint32 kHelpTransition = 6375;

// The node text must be exactly the one marker character; a longer text that merely begins with it
// is no group.
bool hasMarker(const TKClass_KolvexTreeNode& Node, char16_t Marker)
{
    const QString text = Node.Text();
    return text.size() == 1 && text.front() == QChar(Marker);
}

// A transition group ("-"), also one a syntax check has marked as taken.
bool isTransitionGroup(const TKClass_KolvexTreeNode& Node)
{
    return hasMarker(Node, KolvexSep3Markers::Transition) || hasMarker(Node, KolvexSep3Markers::VisitedTransition);
}

bool isEnumerationGroup(const TKClass_KolvexTreeNode& Node)
{
    return hasMarker(Node, KolvexSep3Markers::Enumeration);
}

} // namespace
} // namespace TK_SVQ_ClauselTransition_impl

void TKClass_SVQ_ClauselTransition::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The setter runs only when InitProperty returns true. With this default a new part accepts a
    // code alone as well as in a group.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropClauselMain))
        SetClauselMain(qcpm_egal);
    InitProperty(ClassOf<TK_PropertyByte>(), PropAllowTransition);
    InitProperty(ClassOf<TK_PropertyByte>(), PropAllowSequence);
    InitKolvexClass(ClassOf<TKClass_SVQ_SearchDef>(), ObjClauselMainMust);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropClauselMainOE))
        SetClauselMainOE(qcp_only);
    InitKolvexClass(ClassOf<TKClass_SVQ_SearchDef>(), ObjClauselMainOEDef);
}

void TKClass_SVQ_ClauselTransition::InitHelpClassID()
{
    FHelpClassID = TK_SVQ_ClauselTransition_impl::kHelpTransition;
}

TKClass_SVQ_SearchDef* TKClass_SVQ_ClauselTransition::ClauselMainMust() const
{
    return GetObjectAs<TKClass_SVQ_SearchDef>(ObjClauselMainMust);
}

TKClass_SVQ_SearchDef* TKClass_SVQ_ClauselTransition::ClauselMainOEDef() const
{
    return GetObjectAs<TKClass_SVQ_SearchDef>(ObjClauselMainOEDef);
}

QString TKClass_SVQ_ClauselTransition::UserClassName() const
{
    return GetResMessage(TK_SVQ_ClauselTransition_impl::kMsgTransitions);
}

// Both definitions are needed for the comparison with the other codes of a group, so this must run
// before TransitionOK is used after a change.
void TKClass_SVQ_ClauselTransition::Prepare()
{
    ClauselMainMust()->Prepare();
    ClauselMainOEDef()->Prepare();
}

// Works in two stages: first the kind of the parent node is checked against the rule and the two
// permissions, then the remaining codes of the group against the two search definitions. A code
// that stands alone never reaches the second stage.
bool TKClass_SVQ_ClauselTransition::TransitionOK(TKolvexTreeSEP3& Tree, TKClass_KolvexTreeNode* Node,
                                                 const TKClass_Dictionary* Dictionary) const
{
    using namespace TK_SVQ_ClauselTransition_impl;
    const TSVQ_CodePosMain rule = ClauselMain();
    // Any other rule, including a stored byte outside the known values, leaves the surroundings of
    // the code open.
    if (rule != qcpm_allein && rule != qcpm_can && rule != qcpm_must)
        return true;
    TKClass_KolvexTreeNode* parent = Node ? Node->ParentNode() : nullptr;
    if (!parent)
        return true;
    const bool inTransition = isTransitionGroup(*parent);
    const bool inEnumeration = isEnumerationGroup(*parent);
    // Alone means that the direct parent is neither kind of group; groups further up are not
    // considered.
    const bool alone = !inTransition && !inEnumeration;
    const bool transitions = AllowTransition();
    const bool enumerations = AllowSequence();

    if (rule == qcpm_allein)
        return alone;
    // "Must" requires a group of a permitted kind, so it fails for a lone code and also when
    // neither kind is permitted. With only transitions permitted, a code in an enumeration fails.
    if (rule == qcpm_must) {
        if (alone || (!transitions && !enumerations))
            return false;
        if (transitions && !enumerations && !inTransition)
            return false;
        if (enumerations && !transitions && !inEnumeration)
            return false;
    } else if (!transitions && !enumerations) {
        // "Can" with no permitted kind amounts to the rule "alone".
        return alone;
    } else if (alone) {
        // Under "can" a lone code passes at once, whatever the search definitions say, because
        // they describe only the other members of a group.
        return true;
    }
    // Needed for "can", where no kind has been checked so far: with only enumerations permitted, a
    // code in a transition group is refused here. From this point on the code stands in a
    // permitted group.
    if ((inTransition && !transitions) || (inEnumeration && !enumerations))
        return false;

    // The other codes of the group.
    return TKClass_SVQ_SearchDef::GroupCodesPass(Tree, parent, Node, *ClauselMainMust(), ClauselMainOE(),
                                                 *ClauselMainOEDef(), Dictionary);
}

bool TKClass_SVQ_ClauselTransition::ClassIsValid(TTK_ValidInfo& validInfo)
{
    using namespace TK_SVQ_ClauselTransition_impl;
    const TSVQ_CodePosMain rule = ClauselMain();
    const bool transitions = AllowTransition();
    const bool enumerations = AllowSequence();
    // Both rules speak of groups and need at least one permitted kind; without one, "must" could
    // not be met by a code inside a tree and "can" would just mean "alone".
    if ((rule == qcpm_can || rule == qcpm_must) && !transitions && !enumerations)
        return SVQ_InvalidClass(validInfo, *this, kMsgNoGroupKind);
    // "Can" with both kinds and no codes would restrict nothing. Permitting a single kind is
    // already a restriction, since it shuts out the other, and "must" shuts out lone codes, so
    // neither needs search codes to be valid.
    if (rule == qcpm_can && transitions && enumerations && ClauselMainMust()->DefIsEmpty() &&
        ClauselMainOEDef()->DefIsEmpty())
        return SVQ_InvalidClass(validInfo, *this, kMsgUnconfinedGroup);
    if (ClauselMainMust()->DefHasColon() || ClauselMainOEDef()->DefHasColon())
        return SVQ_InvalidClass(validInfo, *this, kMsgNoPrefix);
    return true;
}
