#pragma once

// STORED FORMAT: the group part is stored inside every condition of a layer-query file.
// Property ids, types and defaults are part of it. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "queries/layer/SVQ_LayerQueryTypes.h"

#include <QtCore/QString>

class TKClass_Dictionary;
class TKClass_KolvexTreeNode;
class TKClass_SVQ_SearchDef;
class TKolvexTreeSEP3;

// Whether a found code must stand alone or in a group (class id 754): transition groups
// (codes joined by "-") and enumeration groups count as groups when their flag is set, and the
// other codes of the group may be confined by codes that must all occur and by codes that are
// the only ones allowed or excluded.
class TKClass_SVQ_ClauselTransition : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SVQ_ClauselTransition, TK_Kolvex)
public:
    static constexpr quint8 PropClauselMain = 1;
    static constexpr quint8 PropAllowTransition = 2;
    static constexpr quint8 PropAllowSequence = 3;
    static constexpr quint8 ObjClauselMainMust = 4;
    static constexpr quint8 PropClauselMainOE = 5;
    static constexpr quint8 ObjClauselMainOEDef = 6;

    TSVQ_CodePosMain ClauselMain() const { return TSVQ_CodePosMain(GetPVByte(PropClauselMain)); }
    void SetClauselMain(TSVQ_CodePosMain Value) { SetPVByte(PropClauselMain, Value); }
    bool AllowTransition() const { return GetPVBoolean(PropAllowTransition); }
    void SetAllowTransition(bool Value) { SetPVBoolean(PropAllowTransition, Value); }
    bool AllowSequence() const { return GetPVBoolean(PropAllowSequence); }
    void SetAllowSequence(bool Value) { SetPVBoolean(PropAllowSequence, Value); }
    TKClass_SVQ_SearchDef* ClauselMainMust() const;
    TSVQ_CodePosOnlyExcl ClauselMainOE() const { return TSVQ_CodePosOnlyExcl(GetPVByte(PropClauselMainOE)); }
    void SetClauselMainOE(TSVQ_CodePosOnlyExcl Value) { SetPVByte(PropClauselMainOE, Value); }
    TKClass_SVQ_SearchDef* ClauselMainOEDef() const;

    // Prepares both search definitions.
    void Prepare();
    // The group test of a code node of the tree; the dictionary serves INTREE entries.
    bool TransitionOK(TKolvexTreeSEP3& Tree, TKClass_KolvexTreeNode* Node, const TKClass_Dictionary* Dictionary) const;

    // A group rule without group kind gives 4118; an unconfined "may stand in a group" with
    // both kinds 4447; ":" in a search definition 4449.
    bool ClassIsValid(TTK_ValidInfo& validInfo) override;

    // Message 2813 "Transitions".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 325; }

protected:
    TKClass_SVQ_ClauselTransition() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};
