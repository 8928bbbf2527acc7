#pragma once

#include "core/collections/KolvexConstants.h"
#include "core/collections/TStringList.h"
#include "core/model/TK_Kolvex.h"

#include <QtCore/QFlags>
#include <QtCore/QString>

#include <memory>

class QIODevice;
class TKE_CustomTreeView;
struct _xmlDoc;

// The generic run-time tree: captioned nodes with an image index, an untyped data reference and
// optional name=value attribute lines, built from code or from any XML document, walked
// depth-first, searched, restructured with MoveTo and copied into a tree view. The tree classes
// are not registered for class streams; trees exist at run time only.
//
// Structure: TKClass_KolvexTree holds the top-level nodes in its Items collection (sub-object
// ident 1); every TKClass_KolvexTreeNode holds its children in its own Items collection (ident
// 1). The nodes of a collection are its items, numbered by SortID 1..n in their order, which
// every operation here keeps after each change.

// What FindNode compares and where it looks.
enum TKolvexNodeSearchOption : quint8 {
    kns_SearchInChilds = 0x1,   // only the direct children of the start node
    kns_SearchRecursive = 0x2,
    knc_NodeName = 0x4,         // a node matches when its caption equals the value, ignoring case
    knc_Attribute = 0x8,        // matches nothing on its own
};
Q_DECLARE_FLAGS(TKolvexNodeSearchOptions, TKolvexNodeSearchOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TKolvexNodeSearchOptions)

// How the tree list turns a node caption into its columns (TKolvexCxTreeList::AddKolvexTreeNode).
enum TKolvexTreeBuildOption : quint8 {
    ktbo_SimpleText = 0x1,
    ktbo_NameDescriptor = 0x2,   // "name [descriptor]": the name in column 0, the descriptor in 1
    ktbo_CASNumber = 0x4,        // with the name option: "name [number|code]" in columns 0 to 2
};
Q_DECLARE_FLAGS(TKolvexTreeBuildOptions, TKolvexTreeBuildOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TKolvexTreeBuildOptions)

class TKClass_KolvexTree;
class TKClass_KolvexTreeNode;

// The nodes of one level: the top level of a tree or the children of a node.
class TKClass_KolvexTreeNodes : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KolvexTreeNodes, TK_Kolvex)
public:
    // The first node, or none.
    TKClass_KolvexTreeNode* GetFirstNode() const;
    // The node at the position in this collection, or none.
    TKClass_KolvexTreeNode* Node(qsizetype index) const;
    // Appends a new node captioned text to the parent's children, or for no parent to the top
    // level of the tree that holds this collection (none when it is not inside a tree). The new
    // node gets its position as SortID, then its AfterAddCollectionItem runs.
    TKClass_KolvexTreeNode* AddChild(TKClass_KolvexTreeNode* parentNode, const QString& text);
    // AddChild at top level, then MoveTo(destination, mode).
    TKClass_KolvexTreeNode* AddNodeMode(TKClass_KolvexTreeNode* destination, const QString& text,
                                        TKolvexNodeAttachMode mode);
    // GetNext index times from the first node; none for a negative index or past the end.
    TKClass_KolvexTreeNode* GetIndexNode(qsizetype index) const;
    // The tree this collection belongs to (the nearest one above it), or none.
    TKClass_KolvexTree* OwnerTree() const;

    // The item class is TKClass_KolvexTreeNode.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_KolvexTreeNodes() = default;

private:
    TKClass_KolvexTreeNode* AppendNode(const QString& text);
};

class TKClass_KolvexTreeNode : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KolvexTreeNode, TK_Kolvex)
public:
    static constexpr quint8 ObjItems = 1;
    static constexpr quint8 PropText = 2;

    // The child nodes.
    TKClass_KolvexTreeNodes* Items() const { return GetObjectAs<TKClass_KolvexTreeNodes>(ObjItems); }
    TKClass_KolvexTreeNodes* GetNodes() const { return Items(); }
    // The caption.
    QString Text() const { return GetPVString(PropText); }
    void SetText(const QString& value) { SetPVString(PropText, value); }
    // The caption; writing it has no effect.
    QString UserClassName() const override { return Text(); }
    void SetUserClassName(const QString&) override {}

    // Runtime fields (not in any stream). The data is not owned.
    void* Data() const { return FData; }
    void SetData(void* data) { FData = data; }
    qint32 ClassImageIndex() const override { return FNodeImage; }
    void SetClassImageIndex(qint32 imageIndex) { FNodeImage = imageIndex; }
    // The name=value attribute lines, or none before AttributesNeeded. Owned by the node.
    TStringList* Attributes() const { return FAttributes.get(); }
    // The attribute lines, created when absent.
    TStringList* AttributesNeeded();

    // The collection that holds the node, or none.
    TKClass_KolvexTreeNodes* OwnerNodes() const;
    // The tree that holds the node (the nearest one above it), or none.
    TKClass_KolvexTree* OwnerTree() const;
    // The node that holds this node's collection; none for a top-level node.
    TKClass_KolvexTreeNode* ParentNode() const;
    // The position in the own collection (SortID - 1); -1 outside a collection.
    qsizetype NodeIndex() const;
    // 0 for a top-level node, else the number of ancestor nodes.
    qint32 Level() const;
    bool HasChildren() const;
    using TK_Kolvex::HasAsParent;
    // Whether the node is an ancestor node of this one.
    bool HasAsParent(const TKClass_KolvexTreeNode* node) const;

    TKClass_KolvexTreeNode* GetFirstChild() const;
    TKClass_KolvexTreeNode* GetLastChild() const;
    // The sibling after or before the node; none for none.
    TKClass_KolvexTreeNode* GetNextChild(const TKClass_KolvexTreeNode* node) const;
    TKClass_KolvexTreeNode* GetPrevChild(const TKClass_KolvexTreeNode* node) const;
    // Within the own collection; none at the ends.
    TKClass_KolvexTreeNode* GetNextSibling() const;
    TKClass_KolvexTreeNode* GetPrevSibling() const;

    // Depth-first order over the whole forest of top-level nodes (parents before their
    // children): the next and the previous node, none at the ends; the index is the number of
    // GetPrev steps to the first node.
    TKClass_KolvexTreeNode* GetNext() const;
    TKClass_KolvexTreeNode* GetPrev() const;
    qsizetype GetIndex() const;

    // Moves the node (with its subtree) relative to the destination:
    // - knaAdd, knaAddFirst: last or first node of the destination's collection;
    // - knaInsert: directly before the destination;
    // - knaAddChild, knaAddChildFirst: last or first child of the destination.
    // Without a destination the target is the top level of the node's tree (knaInsert and
    // knaAddChildFirst act as knaAddFirst, knaAddChild as knaAdd). Nothing happens when the
    // destination is the node itself or lies in its subtree, or without a destination outside
    // a tree. Both collections end numbered 1..n.
    void MoveTo(TKClass_KolvexTreeNode* destination, TKolvexNodeAttachMode mode);
    // Removes the node from its collection, frees it with its subtree and renumbers the
    // remaining siblings. The node is gone afterwards; nothing outside a collection.
    using TK_Kolvex::Delete;
    void Delete();

protected:
    TKClass_KolvexTreeNode() = default;
    void InitProperties() override;
    // Copies data and image index and appends the source's attribute lines.
    void AssignRuntime(const TK_Kolvex* source) override;
    void FreeRuntimeFields() override;

private:
    void* FData = nullptr;   // not owned
    qint32 FNodeImage = 0;
    std::unique_ptr<TStringList> FAttributes;
};

class TKClass_KolvexTree : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KolvexTree, TK_Kolvex)
public:
    static constexpr quint8 ObjItems = 1;

    // The top-level nodes.
    TKClass_KolvexTreeNodes* Items() const { return GetObjectAs<TKClass_KolvexTreeNodes>(ObjItems); }
    TKClass_KolvexTreeNodes* GetNodes() const { return Items(); }
    // The first top-level node, or none.
    TKClass_KolvexTreeNode* RootNode() const;
    TKClass_KolvexTreeNode* GetRootNode() const { return RootNode(); }

    // A node under the parent (top level for none) captioned name, or name + "   [" + desc +
    // "]" when desc is not empty, with the image index and the data.
    TKClass_KolvexTreeNode* AddNameDescriptorNode(TKClass_KolvexTreeNode* parentNode, const QString& name,
                                                  const QString& desc, qint32 imageIndex, void* nodeData);
    // The same with the text of a message as name.
    TKClass_KolvexTreeNode* AddNameDescriptorNode(TKClass_KolvexTreeNode* parentNode, quint16 nameResID,
                                                  const QString& desc, qint32 imageIndex, void* nodeData);
    TKClass_KolvexTreeNode* AddNameNode(TKClass_KolvexTreeNode* parentNode, const QString& name, qint32 imageIndex,
                                        void* nodeData);

    // With kns_SearchInChilds the first direct child of the start node that matches, otherwise
    // the start node itself or the first match of its subtree in depth-first order. Only
    // knc_NodeName makes nodes match (caption equal to the value, ignoring case). None for no
    // start node or no match.
    TKClass_KolvexTreeNode* FindNode(const TKClass_KolvexTreeNode* startNode, TKolvexNodeSearchOptions searchOptions,
                                     const QString& compareValue) const;
    // FindNode; no match raises std::runtime_error "Node "<value>" not found.".
    TKClass_KolvexTreeNode* CheckFindNode(const TKClass_KolvexTreeNode* startNode,
                                          TKolvexNodeSearchOptions searchOptions, const QString& compareValue) const;

    // Replaces the view's nodes by one node per tree node, in tree order: caption, image and
    // selected image the node's image index, state index its StateIndex, data the tree node
    // itself with treeNodeClassData, else its Data. The view's update bracket closes on every
    // path.
    void ItemsToTreeView(TKE_CustomTreeView* tv, bool treeNodeClassData) const;

    // Frees every node, then builds the tree from the document: an element gives a node
    // captioned with its name under the node of its parent element (top level for none), with
    // the line "Text=" + its text when the element holds text only, then one line name=value
    // per attribute in document order; other nodes create nothing but their children are
    // walked. None builds an empty tree.
    void LoadXML(_xmlDoc* xmlDoc);
    // Reads the file through the hardened XML reader and calls LoadXML; any failure raises
    // 1632 "Unable to open file %s." for the file name (on a failure after opening, as a
    // detail line of the cause). The nodes stay as they were when the file cannot be read.
    void LoadXMLFile(const QString& fileName);
    // The same from the rest of a stream, failures passed on as they are.
    void LoadXMLStream(QIODevice* stream);

protected:
    TKClass_KolvexTree() = default;
    void InitProperties() override;
};
