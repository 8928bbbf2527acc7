#pragma once

// STORED FORMAT: search definitions are stored inside every condition of a layer-query file.
// Property ids, types and defaults are part of it. A change needs a round-trip test.

#include "core/collections/TStringList.h"
#include "core/model/TK_Kolvex.h"
#include "queries/layer/SVQ_LayerQueryTypes.h"

#include <QtCore/QString>

#include <memory>
#include <vector>

class TKClass_Dictionary;
class TKClass_KolvexTreeNode;
class TKolvexTreeSEP3;
class TSEP3_NodeCodeInfo;

// The code information gathered for a group of codes (the other codes of a transition or
// enumeration, or the codes of an attribute group).
using TSVQ_CodeInfoList = std::vector<std::unique_ptr<TSEP3_NodeCodeInfo>>;

// A search definition (class id 747): comma-separated search codes, each a pattern ("%" any run
// of characters, "_" one character, case significant) or an INTREE term over the dictionary's
// code tree, and the quantity grades and certainty markers a found code must carry.
class TKClass_SVQ_SearchDef : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SVQ_SearchDef, TK_Kolvex)
public:
    static constexpr quint8 PropSingleDef = 1;
    static constexpr quint8 PropSingleQuant = 2;
    static constexpr quint8 PropSingleFZ = 3;

    QString SingleDef() const { return GetPVString(PropSingleDef); }
    void SetSingleDef(const QString& Value) { SetPVString(PropSingleDef, Value); }
    QString SingleQuant() const { return GetPVString(PropSingleQuant); }
    void SetSingleQuant(const QString& Value) { SetPVString(PropSingleQuant, Value); }
    QString SingleFZ() const { return GetPVString(PropSingleFZ); }
    void SetSingleFZ(const QString& Value) { SetPVString(PropSingleFZ, Value); }

    // Run-time lists (not stored), as of the last Prepare: the search entries (INTREE terms
    // first, as "INTREE" followed by their argument), the quantity grades, the markers.
    const TStringList& ListDef() const { return FListDef; }
    const TStringList& ListQuant() const { return FListQuant; }
    const TStringList& ListFZ() const { return FListFZ; }

    // No search codes: SingleDef is empty.
    bool DefIsEmpty() const;
    // The search codes hold a ":" (a field prefix such as "P:", which conditions do not allow).
    bool DefHasColon() const;
    // Fills the three run-time lists from the texts.
    void Prepare();
    // Takes the three texts of a previous-version search definition.
    void CONV3TO5(const TSVQ_SearchDef& V3Params);

    // The code of the node matches the search entry with this definition's grades and markers
    // (the matching of the layer-description parser); the dictionary serves INTREE entries.
    bool CodeMatches(const TSEP3_NodeCodeInfo& NodeCodeInfo, const TKClass_Dictionary* Dictionary,
                     const QString& Entry) const;
    // True without search entries; false when nothing was gathered; otherwise every entry
    // matches at least one gathered code.
    bool AllPresent(const TSVQ_CodeInfoList& Codes, const TKClass_Dictionary* Dictionary) const;
    // True without search entries or when nothing was gathered. Excluded: false as soon as an
    // entry matches a gathered code. Only: false as soon as a gathered code matches no entry.
    bool OnlyOrExcluded(TSVQ_CodePosOnlyExcl Mode, const TSVQ_CodeInfoList& Codes,
                        const TKClass_Dictionary* Dictionary) const;
    // The codes below the group node (the excluded node and attribute groups left out) pass the
    // all-present test of Must and the only-or-excluded test of OnlyOrExcluded; true at once
    // when neither has search entries.
    static bool GroupCodesPass(TKolvexTreeSEP3& Tree, TKClass_KolvexTreeNode* GroupNode,
                               const TKClass_KolvexTreeNode* ExcludeNode, const TKClass_SVQ_SearchDef& Must,
                               TSVQ_CodePosOnlyExcl Mode, const TKClass_SVQ_SearchDef& OnlyOrExcluded,
                               const TKClass_Dictionary* Dictionary);

protected:
    TKClass_SVQ_SearchDef() = default;
    void InitProperties() override;
    // A copy takes the prepared lists along.
    void AssignRuntime(const TK_Kolvex* source) override;

private:
    TStringList FListDef;
    TStringList FListQuant;
    TStringList FListFZ;
};
