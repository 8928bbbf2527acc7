#pragma once

// STORED FORMAT: the attribute part is stored inside every condition of a layer-query file.
// Property ids, types and defaults are part of it. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "queries/layer/SVQ_LayerQueryTypes.h"

#include <QtCore/QString>

class TKClass_Dictionary;
class TKClass_KolvexTreeNode;
class TKClass_SVQ_SearchDef;
class TKolvexTreeSEP3;

// Which attributes a found code must, may or must not carry (class id 755), confined by codes
// that must all occur among them and by codes that are the only ones allowed or excluded. The
// attributes of a transition or enumeration group belong to each code of the group.
class TKClass_SVQ_ClauselAttributes : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SVQ_ClauselAttributes, TK_Kolvex)
public:
    static constexpr quint8 PropClauselAttr = 1;
    static constexpr quint8 ObjClauselAttrMust = 2;
    static constexpr quint8 PropClauselAttrOE = 3;
    static constexpr quint8 ObjClauselAttrOEDef = 4;

    TSVQ_CodePosAttr ClauselAttr() const { return TSVQ_CodePosAttr(GetPVByte(PropClauselAttr)); }
    void SetClauselAttr(TSVQ_CodePosAttr Value) { SetPVByte(PropClauselAttr, Value); }
    TKClass_SVQ_SearchDef* ClauselAttrMust() const;
    TSVQ_CodePosOnlyExcl ClauselAttrOE() const { return TSVQ_CodePosOnlyExcl(GetPVByte(PropClauselAttrOE)); }
    void SetClauselAttrOE(TSVQ_CodePosOnlyExcl Value) { SetPVByte(PropClauselAttrOE, Value); }
    TKClass_SVQ_SearchDef* ClauselAttrOEDef() const;

    // Prepares both search definitions.
    void Prepare();
    // The attribute test of a code node of the tree; the dictionary serves INTREE entries.
    bool AttributesOK(TKolvexTreeSEP3& Tree, const TKClass_KolvexTreeNode* Node,
                      const TKClass_Dictionary* Dictionary) const;

    // An unconfined "may have attributes" gives 4448; ":" in a search definition 4449.
    bool ClassIsValid(TTK_ValidInfo& validInfo) override;

    // Message 2814 "Attributes".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 326; }

protected:
    TKClass_SVQ_ClauselAttributes() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};
