#pragma once

// STORED FORMAT: part of every dictionary file. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_DictionaryTreeNodes;
class TStringList;

enum TDictTreeNodeType : quint8 {
    dicttn_class = 0,
    dicttn_code = 1,
};

// A node of a dictionary's class tree: a class (with its class data, the key by which other
// features find it) or a code. Class id 586.
class TKClass_DictionaryTreeNode : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DictionaryTreeNode, TK_Kolvex)
public:
    static constexpr quint8 PropNodeType = 1;
    static constexpr quint8 PropNodeName = 2;
    static constexpr quint8 PropNodeData = 3;
    static constexpr quint8 ObjChildNodes = 4;

    TDictTreeNodeType NodeType() const { return TDictTreeNodeType(GetPVByte(PropNodeType)); }
    void SetNodeType(TDictTreeNodeType value) { SetPVByte(PropNodeType, value); }
    // The class name, or the code of a code node.
    QString NodeName() const { return GetPVString(PropNodeName); }
    void SetNodeName(const QString& value) { SetPVString(PropNodeName, value); }
    // The class data of a class node (compared with regard to case).
    QString NodeData() const { return GetPVString(PropNodeData); }
    void SetNodeData(const QString& value) { SetPVString(PropNodeData, value); }
    TKClass_DictionaryTreeNodes* GetChildNodes() const;

    bool IsClassNode() const { return NodeType() == dicttn_class; }
    bool IsCodeNode() const { return NodeType() == dicttn_code; }
    // Clears the list and adds the NodeName of every enclosing tree node, innermost first.
    void GetParentNodeNameList(TStringList& list) const;

    // A code node with a name must name a code of the enclosing dictionary (exact lookup); class
    // nodes, empty names and nodes outside a dictionary are valid.
    bool ClassIsValid(TTK_ValidInfo& validInfo) override;

    // NodeName; when empty message 1778 "Code" for a code node, 5843 "Class node" for a class
    // node.
    QString UserClassName() const override;
    // 169 for the root (a node outside a node collection), else 110 for a code node and 171 for
    // a class node.
    qint32 ClassImageIndex() const override;
    // The child nodes in order.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_DictionaryTreeNode() = default;
    void InitProperties() override;
};
