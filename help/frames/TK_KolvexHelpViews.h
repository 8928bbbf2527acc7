#pragma once

#include "help/TK_KolvexHelp.h"

class QProgressBar;
class QTextDocument;
class TKolvexListView;
class TKolvexTreeNode;
class TKolvexTreeView;

// The operations of a help topic that fill the program's tree and list views. Each works on
// the topic given first and its sub-tree. Nodes and items carry the topic as their data (not
// owned) and its image.

// A node with the plain title under ParentNode (none: the last top-level node) for a visible
// topic, which becomes its HelpNode; none for a hidden one.
TKolvexTreeNode* AddNode(TK_KolvexHelp& Help, TKolvexTreeView* TheTreeView, TKolvexTreeNode* ParentNode);
// AddNodeTree of every child under the node.
void CreateChildNodes(TK_KolvexHelp& Help, TKolvexTreeView* TheTreeView, TKolvexTreeNode* ParentNode);
// AddNode, then the children under the new node: a hidden topic hides its whole sub-tree.
void AddNodeTree(TK_KolvexHelp& Help, TKolvexTreeView* TheTreeView, TKolvexTreeNode* ParentNode);
// Inside the tree's update bracket: the sub-tree of ParentHelpClassID (when it is not -1 and
// found below the topic), else the topic's own, under ParentNode; the node of HelpClassID in
// it, or none.
TKolvexTreeNode* CreateTree(TK_KolvexHelp& Help, TKolvexTreeView* TheTreeView, TKolvexTreeNode* ParentNode,
                            qint32 HelpClassID, qint32 ParentHelpClassID);
// The topic of a node made by AddNode; none for other nodes.
TK_KolvexHelp* HelpOfNode(const TKolvexTreeNode* Node);

// The index list: inside the list's update bracket the items are replaced by one per visible
// topic under a visible path whose title holds the text (case ignored, empty: all), captioned
// with its extended title, sorted by caption.
void ListViewFill(TK_KolvexHelp& Help, TKolvexListView* LV, const QString& SearchBy);
// The full-text search into the list: the progress bar (when given) from 0 to SummaryCount,
// one step per topic reached with the pending events let through, an item per visible topic
// whose chapter holds the text, the walk ending at the next topic once Cancelled is set; the
// bar returns to 0 afterwards, also after a failure. LMDRE is the scratch document.
void ListViewSearchRTF(TK_KolvexHelp& Help, QTextDocument* LMDRE, TKolvexListView* LV, QProgressBar* ProgressBar,
                       TKolvexHelpSearchTypes SearchTypes, const QString& SearchBy, TKolvexHelpCancelFlag Cancelled);
// The topic of a list item made by the two fills; none for other items.
TK_KolvexHelp* HelpOfItem(const class TKolvexListItem* Item);
