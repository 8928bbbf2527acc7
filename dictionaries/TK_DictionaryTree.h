#pragma once

// STORED FORMAT: part of every dictionary file. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_DictionaryTreeNode;

// The class tree of a dictionary. Class id 588.
class TKClass_DictionaryTree : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DictionaryTree, TK_Kolvex)
public:
    static constexpr quint8 ObjRootNode = 1;

    // Created as a class node.
    TKClass_DictionaryTreeNode* RootNode() const;

    // The class node whose NodeData equals the key (with regard to case), visiting the nodes
    // depth-first from the root, children in order, without entering a match: when several
    // match, the one visited last. None when none does.
    TKClass_DictionaryTreeNode* GetTreeClassEntryByClassData(const QString& classData) const;

    // Builds the tree from a dictionary of the previous version (TWBO_DIC): the entry with
    // EntryID 1 becomes the root, every entry a class node (named from the class entries) or a
    // code node (named from the code table), its children the entries whose ParentID is its
    // EntryID, in their sort order. Each entry is taken once, so a damaged tree whose entries
    // refer to each other in a cycle still ends. Other sources change nothing.
    void ConvertFromObject(TKBaseObject* source) override;

protected:
    TKClass_DictionaryTree() = default;
    void InitProperties() override;
};
