// STORED FORMAT: search definitions of layer queries. A change needs a round-trip test.
#include "queries/layer/TK_SVQ_SearchDef.h"

#include "core/util/MacroTexts.h"
#include "core/util/TextLists.h"
#include "dictionaries/KolvexTreeSep3.h"

#include <algorithm>

// Turns the stored search texts into lists and tests codes against them. Prepare has to run after
// the texts are set and before matching, because the tests read the lists and not the texts.
// GroupCodesPass joins two definitions: it gathers the codes of a group once, then asks one
// definition whether all its entries are present and the other whether its entries are the only
// ones or are excluded. The matching of a single code is left to TKolvexTreeSEP3.
void TKClass_SVQ_SearchDef::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropSingleDef);
    InitProperty(ClassOf<TK_PropertyString>(), PropSingleQuant);
    InitProperty(ClassOf<TK_PropertyString>(), PropSingleFZ);
}

// The lists are taken as they stand, not rebuilt, so a copy of a prepared definition can match
// without its own Prepare.
void TKClass_SVQ_SearchDef::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    if (const auto* definition = dynamic_cast<const TKClass_SVQ_SearchDef*>(source)) {
        FListDef.Assign(definition->FListDef);
        FListQuant.Assign(definition->FListQuant);
        FListFZ.Assign(definition->FListFZ);
    }
}

bool TKClass_SVQ_SearchDef::DefIsEmpty() const
{
    // Reads the text, not the list, so the answer does not depend on Prepare.
    return SingleDef().isEmpty();
}

bool TKClass_SVQ_SearchDef::DefHasColon() const
{
    return SingleDef().contains(u':');
}

void TKClass_SVQ_SearchDef::Prepare()
{
    // Removes the entries of an earlier Prepare before the list is filled again.
    FListDef.Clear();
    GetInTreeArguments(SingleDef(), FListDef);
    SplitToStrings(SingleQuant(), u',', FListQuant, true, true);
    SplitToStrings(SingleFZ(), u',', FListFZ, true, true);
}

// Sets the texts only; the lists stay as they were until the next Prepare.
void TKClass_SVQ_SearchDef::CONV3TO5(const TSVQ_SearchDef& V3Params)
{
    SetSingleDef(V3Params.SingleDef);
    SetSingleQuant(V3Params.SingleQuant);
    SetSingleFZ(V3Params.SingleFZ);
}

bool TKClass_SVQ_SearchDef::CodeMatches(const TSEP3_NodeCodeInfo& NodeCodeInfo, const TKClass_Dictionary* Dictionary,
                                        const QString& Entry) const
{
    // The entry comes from the caller, while the grades and markers are those of the last Prepare.
    return TKolvexTreeSEP3::CodeMatching(NodeCodeInfo, Dictionary, Entry, FListQuant, FListFZ);
}

bool TKClass_SVQ_SearchDef::AllPresent(const TSVQ_CodeInfoList& Codes, const TKClass_Dictionary* Dictionary) const
{
    // Must come before the test for no codes: a definition that asks for nothing passes even an
    // empty group.
    if (FListDef.IsEmpty())
        return true;
    if (Codes.empty())
        return false;
    for (qsizetype i = 0; i < FListDef.Count(); ++i) {
        // Entries are tested independently, so one code may satisfy several: "AB" serves both "A%"
        // and "%B".
        if (!TKolvexTreeSEP3::CodeMatchingInList(Codes, Dictionary, FListDef[i], FListQuant, FListFZ))
            return false;
    }
    return true;
}

bool TKClass_SVQ_SearchDef::OnlyOrExcluded(TSVQ_CodePosOnlyExcl Mode, const TSVQ_CodeInfoList& Codes,
                                           const TKClass_Dictionary* Dictionary) const
{
    // Unlike in AllPresent, an empty group passes here, as it holds neither an excluded nor a
    // foreign code.
    if (FListDef.IsEmpty() || Codes.empty())
        return true;
    // With the entries A and B and the codes A and C, excluding fails because A is found, and
    // "only" fails because C matches no entry. Any mode other than qcp_excl is treated as "only".
    if (Mode == qcp_excl) {
        for (qsizetype i = 0; i < FListDef.Count(); ++i) {
            if (TKolvexTreeSEP3::CodeMatchingInList(Codes, Dictionary, FListDef[i], FListQuant, FListFZ))
                return false;
        }
        return true;
    }
    // Here the loop runs over the codes, not the entries: each code needs a matching entry, but an
    // entry may go unused.
    return std::all_of(Codes.begin(), Codes.end(), [&](const auto& info) {
        return TKolvexTreeSEP3::NodeCodeMatchingInList(*info, Dictionary, FListDef, FListQuant, FListFZ);
    });
}

bool TKClass_SVQ_SearchDef::GroupCodesPass(TKolvexTreeSEP3& Tree, TKClass_KolvexTreeNode* GroupNode,
                                           const TKClass_KolvexTreeNode* ExcludeNode,
                                           const TKClass_SVQ_SearchDef& Must, TSVQ_CodePosOnlyExcl Mode,
                                           const TKClass_SVQ_SearchDef& OnlyOrExcluded,
                                           const TKClass_Dictionary* Dictionary)
{
    // Saves gathering the codes when there is nothing to test. Both definitions must be prepared
    // by now, since unprepared lists are empty and would pass here.
    if (Must.FListDef.IsEmpty() && OnlyOrExcluded.FListDef.IsEmpty())
        return true;
    TSVQ_CodeInfoList codes;
    Tree.GetSubCodeList(GroupNode, ExcludeNode, codes);
    // The parameter OnlyOrExcluded has the name of the method called on it; the two are different
    // things.
    return Must.AllPresent(codes, Dictionary) && OnlyOrExcluded.OnlyOrExcluded(Mode, codes, Dictionary);
}
