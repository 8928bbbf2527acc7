#pragma once

#include <QtCore/QtGlobal>

class TADCAliasNames;
class TADCObjects;
class TKolvexTreeNode;
class TKolvexTreeView;

// A document list's folder tree in the program's tree view.

// The tree brought in line with the documents (CheckTreeDocumentCount), then the entry RootID
// and its subtree filled below ParentNode (at top level without one); the node of RootID, none
// when the entry does not exist.
TKolvexTreeNode* GenCheckedTree(TADCObjects& Objects, quint32 RootID, TKolvexTreeView& TheTreeView,
                                TKolvexTreeNode* ParentNode, bool AutoFolderStructure,
                                const TADCAliasNames* AliasNames);
// Inside one update bracket of the view: the entry and its subtree as nodes, children in sort
// order, each node's data its entry. Folders show their name with image 157 for the root and 129
// otherwise (and forget any document); documents their name and tree image, and a document not in
// the list gets no node, nor does its subtree; other entries an empty caption and image 129. The
// node of the entry, none when it is not in the tree or gets no node.
TKolvexTreeNode* FillTreeView(TADCObjects& Objects, quint32 AEntryID, TKolvexTreeView& TheTreeView,
                              TKolvexTreeNode* ParentNode);
// The image of the list's node (TreeNode) by its level (ADCRootImageIndex); nothing without
// node.
void SetRootImageIndex(TADCObjects& Objects);
