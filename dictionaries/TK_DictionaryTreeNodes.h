#pragma once

// STORED FORMAT: part of every dictionary file. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_DictionaryTreeNode;

// The child nodes of a tree node; no minimum count. Class id 587.
class TKClass_DictionaryTreeNodes : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DictionaryTreeNodes, TK_Kolvex)
public:
    TKClass_DictionaryTreeNode* Node(qsizetype index) const;
    // A new node of the type at the end.
    TKClass_DictionaryTreeNode* AddNode(quint8 nodeType, const QString& nodeName);

    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_DictionaryTreeNodes() = default;
    void InitProperties() override;
};
