#pragma once

#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexTree.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtWidgets/QTreeWidget>

class QPainter;
class TKolvexImageList;
class TStringList;

// The program's tree list: a multi-column tree with the program's defaults and the shortcuts
// the dialogs and frames fill it with (a tree of model objects, a generic model tree, a plain
// list box, a check list box). Nodes carry a model object or another reference as their data,
// which the list never owns; the image of column 0 comes from the shared 16-pixel property
// images. Top-level nodes are the children of the list's invisible root.

// The sort order a column is created with.
enum TKolvexColumnSortOrder : quint8 { kcso_None, kcso_Ascending, kcso_Descending };

class TKolvexCxTreeList;

class TKolvexCxTreeListNode : public QTreeWidgetItem {
public:
    static constexpr int NodeType = QTreeWidgetItem::UserType + 145;
    TKolvexCxTreeListNode();

    // The node as the opaque handle of the tree-view handler, and back.
    TKTreeNodeHandle Handle() { return reinterpret_cast<TKTreeNodeHandle>(this); }
    static TKolvexCxTreeListNode* FromHandle(TKTreeNodeHandle handle)
    {
        return reinterpret_cast<TKolvexCxTreeListNode*>(handle);
    }

    // Column values (shown as their text) and texts.
    QVariant Value(int column) const { return data(column, Qt::DisplayRole); }
    void SetValue(int column, const QVariant& value) { setData(column, Qt::DisplayRole, value); }
    QString Text(int column = 0) const { return text(column); }
    void SetText(int column, const QString& value) { setText(column, value); }

    // Data: an object (it takes part in the class lookups) or an untyped reference; not owned.
    void* Data() const { return FData; }
    void SetData(void* data);
    TKBaseObject* Object() const { return FObject; }
    void SetObject(TKBaseObject* object);
    // The image of column 0 in the list's image list; -1 for none.
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int index);
    // Shows the expand button also without child nodes.
    bool HasChildren() const;
    void SetHasChildren(bool value);
    // The check box of a check group.
    bool Checked() const { return checkState(0) == Qt::Checked; }
    void SetChecked(bool checked) { setCheckState(0, checked ? Qt::Checked : Qt::Unchecked); }

    TKolvexCxTreeListNode* Parent() const;
    int Count() const { return childCount(); }
    TKolvexCxTreeListNode* Item(int index) const;
    TKolvexCxTreeList* TreeList() const;

    QVariant data(int column, int role) const override;

private:
    void* FData = nullptr;
    TKBaseObject* FObject = nullptr;   // not owned
    int FImageIndex = -1;
};

class TKolvexCxTreeList : public QTreeWidget {
    Q_OBJECT
public:
    // The property images, no focus rectangle, hints for cells whose text does not fit.
    explicit TKolvexCxTreeList(QWidget* parent = nullptr);

    // The image list of column 0 and of the image columns (not owned); none shows no images.
    TKolvexImageList* Images() const { return FImages; }
    void SetImages(TKolvexImageList* images);

    // --- Set-up.

    // Parented and aligned client-wide with the margins.
    void AlignMargins(QWidget* AParent, int Left, int Top, int Right, int Bottom);
    // A read-only list look: whole rows selected, no editing, fixed column order.
    void SimpleView();
    // A new column with the caption; the width unless it is -1, the value type when given.
    // Returns the column's index.
    int AddColumn(const QString& ColumnCaption, int ColumnWidth = -1,
                  QMetaType::Type ColumnValueType = QMetaType::UnknownType);
    int AddColumn(quint16 ColumnCaption, int ColumnWidth, QMetaType::Type ColumnValueType = QMetaType::UnknownType);
    int AddColumn(quint16 ColumnCaption, int ColumnWidth, TKolvexColumnSortOrder ColumnSortType);
    // A column whose value k is drawn as image Images[k] of the list's images.
    int AddImageColumn(const QString& ColumnCaption, int ColumnWidth, const QList<int>& Images);
    int AddImageColumn(quint16 ColumnCaption, int ColumnWidth, const QList<int>& Images);
    // Renames a column; an index outside the columns is ignored.
    void ChangeColumnName(int ColumnIndex, const QString& ColumnCaption);
    void ChangeColumnName(int ColumnIndex, quint16 ColumnCaption);
    QMetaType::Type ColumnValueType(int column) const;
    bool IsImageColumn(int column) const { return FImageColumns.contains(column); }
    // The image index drawn for a value of an image column; -1 for none.
    int ImageOfValue(int column, const QVariant& value) const;
    // One column filling the width, no root lines, no images, the simple view.
    int PrepareAsListBox(quint16 ColumnCaption, TKolvexColumnSortOrder ColumnSortType);
    // The list box with a check box on every top-level node.
    int PrepareAsCheckListBox(quint16 ColumnCaption, TKolvexColumnSortOrder ColumnSortType);
    bool CheckGroup() const { return FCheckGroup; }
    void SetFrameEditMode(bool EditMode) { setEnabled(EditMode); }

    // Nested update brackets: painting and the list's signals are suspended until the last
    // EndUpdate.
    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return FUpdateCount; }

    // --- Filling.

    TKolvexCxTreeListNode* AddItem();
    TKolvexCxTreeListNode* AddListBoxText(const QString& Value);
    // The item's list-box text, the item as data.
    TKolvexCxTreeListNode* AddListBoxItem(TK_Kolvex* CollectionItem);
    // Replaces the top-level nodes by one per collection item, in order.
    void AddListBoxItems(const TK_Kolvex* CollectionClass);
    // A child of the parent (top level for none): column i shows the value of property
    // Properties[i]; data the object, image its class image. Without properties the node
    // stays empty.
    TKolvexCxTreeListNode* AddChildKolvexClass(TKolvexCxTreeListNode* Parent, TK_Kolvex* KolvexClass,
                                               const QList<quint8>& Properties);
    // Replaces the top-level nodes by the generic tree.
    void BuildFromKolvexTree(const TKClass_KolvexTree* KolvexTree, TKolvexTreeBuildOptions KolvexTreeBuildOptions);
    // The node and, below it, its whole subtree.
    TKolvexCxTreeListNode* AddKolvexTreeNodeClass(const TKClass_KolvexTreeNode* KolvexTreeNode,
                                                  TKolvexCxTreeListNode* ParentNode,
                                                  TKolvexTreeBuildOptions KolvexTreeBuildOptions);
    // One node from the caption by the options: column 0 the caption; with ktbo_NameDescriptor
    // the name in column 0 and the last bracketed part in column 1, with ktbo_CASNumber too
    // split at its first "|" into columns 1 and 2. Image and data of the tree node.
    TKolvexCxTreeListNode* AddKolvexTreeNode(const TKClass_KolvexTreeNode* KolvexTreeNode,
                                             TKolvexCxTreeListNode* ParentNode,
                                             TKolvexTreeBuildOptions KolvexTreeBuildOptions);

    // --- Reading.

    TKolvexCxTreeListNode* TopNode(int index) const;
    // Every node in the list's absolute order (parents before their children).
    QList<TKolvexCxTreeListNode*> AllNodes() const;
    // The selected node when exactly one is selected, else none.
    TKolvexCxTreeListNode* Selected() const;
    bool NodeIsObjectClass(const TKolvexCxTreeListNode* Node, TKClass AObjectClass) const;
    TKBaseObject* NodeObjectClass(const TKolvexCxTreeListNode* Node, TKClass AObjectClass) const;
    TKBaseObject* SelectedObjectClass(TKClass AObjectClass) const;
    // The first node whose text in the column equals the search text.
    TKolvexCxTreeListNode* FindNode(const QString& SearchText, int Column, TStringSearchType SearchType) const;
    // The screen point at the left edge of the column and the bottom of the first selected
    // node's text, where a drop-down for that cell opens; the list's top-left without a
    // selected node.
    QPoint PopupPos(int Column) const;
    // The first-column texts of the expanded nodes that have children, in absolute order.
    void GetExpandedNodes(TStringList& AList) const;
    // Expands, for each text in order, the first node among those whose parents are expanded
    // that has the text in its first column (case-sensitive), when it has children.
    void SetExpandedNodes(const TStringList& ANodeList);
    // Hides every visible node with children of which none is visible, until nothing changes.
    void RemoveUselessParents();
    // Draws a property image 4 pixels right of and 2 below the rectangle's top-left corner.
    void DrawPropertyImage(QPainter* ACanvas, const QRect& VisibleRect, int ImageIndex) const;

private:
    int AppendColumn(const QString& caption, int width);
    TKolvexCxTreeListNode* AddNode(TKolvexCxTreeListNode* parent);
    // A node filled from the tree node, not yet in the list; with its subtree.
    TKolvexCxTreeListNode* MakeNode(const TKClass_KolvexTreeNode* KolvexTreeNode,
                                    TKolvexTreeBuildOptions KolvexTreeBuildOptions) const;
    TKolvexCxTreeListNode* MakeSubtree(const TKClass_KolvexTreeNode* KolvexTreeNode,
                                       TKolvexTreeBuildOptions KolvexTreeBuildOptions) const;
    // A top-level node joins the check group.
    void PrepareTopNode(TKolvexCxTreeListNode* node) const;
    void Attach(TKolvexCxTreeListNode* node, TKolvexCxTreeListNode* parent);
    bool HideChildlessParents();

    TKolvexImageList* FImages = nullptr;   // not owned
    QList<QMetaType::Type> FValueTypes;
    QHash<int, QList<int>> FImageColumns;
    bool FCheckGroup = false;
    int FUpdateCount = 0;
    bool FSignalsWereBlocked = false;
};

// The tree list's update bracket for the lifetime of the guard.
class TKolvexCxTreeListUpdate {
public:
    explicit TKolvexCxTreeListUpdate(TKolvexCxTreeList& list)
        : FList(list)
    {
        FList.BeginUpdate();
    }
    ~TKolvexCxTreeListUpdate() { FList.EndUpdate(); }
    TKolvexCxTreeListUpdate(const TKolvexCxTreeListUpdate&) = delete;
    TKolvexCxTreeListUpdate& operator=(const TKolvexCxTreeListUpdate&) = delete;

private:
    TKolvexCxTreeList& FList;
};
