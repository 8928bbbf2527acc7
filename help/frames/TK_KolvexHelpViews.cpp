/*
 * Fills tree and list views from a help topic and the topics below it. For the tree, AddNodeTree
 * and CreateChildNodes call each other down the sub-tree and leave a link in both directions: the
 * node's data points to the topic, and the topic's HelpNode holds the node's handle. List items
 * get the pointer to the topic but no link back, so a topic can stand in several lists while it
 * remembers one node at a time.
 */
#include "help/frames/TK_KolvexHelpViews.h"

#include "ui/controls/KolvexVisComponents.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QProgressBar>

TKolvexTreeNode* AddNode(TK_KolvexHelp& Help, TKolvexTreeView* TheTreeView, TKolvexTreeNode* ParentNode)
{
    if (!Help.Visible || !TheTreeView)
        return nullptr;
    TKolvexTreeNode* node = TheTreeView->AddChild(ParentNode, Help.HelpClassName());
    node->SetData(&Help);
    node->SetImageIndex(Help.ImageIndex);
    // A later AddNode for the same topic, in this tree or another, overwrites the handle;
    // HelpOfNode then no longer accepts the earlier node.
    Help.HelpNode = node->Handle();
    return node;
}

void CreateChildNodes(TK_KolvexHelp& Help, TKolvexTreeView* TheTreeView, TKolvexTreeNode* ParentNode)
{
    for (int i = 0; i < Help.Count(); ++i)
        AddNodeTree(*Help.At(i), TheTreeView, ParentNode);
}

void AddNodeTree(TK_KolvexHelp& Help, TKolvexTreeView* TheTreeView, TKolvexTreeNode* ParentNode)
{
    if (TKolvexTreeNode* node = AddNode(Help, TheTreeView, ParentNode))
        CreateChildNodes(Help, TheTreeView, node);
}

TKolvexTreeNode* CreateTree(TK_KolvexHelp& Help, TKolvexTreeView* TheTreeView, TKolvexTreeNode* ParentNode,
                            qint32 HelpClassID, qint32 ParentHelpClassID)
{
    if (!TheTreeView)
        return nullptr;
    // The destructor closes the update bracket even when a call below throws, so the tree isn't
    // left in its update state.
    struct TBracket {
        TKolvexTreeView* View;
        explicit TBracket(TKolvexTreeView* view) : View(view) { View->BeginNodesUpdate(); }
        ~TBracket() { View->EndNodesUpdate(); }
    } bracket(TheTreeView);
    TK_KolvexHelp* start = &Help;
    if (ParentHelpClassID != -1) {
        if (TK_KolvexHelp* parent = Help.FindHelpClassByID(ParentHelpClassID))
            start = parent;
    }
    AddNodeTree(*start, TheTreeView, ParentNode);
    TK_KolvexHelp* found = start->FindHelpClassByID(HelpClassID);
    // A topic can be found and still have no node, since AddNode makes none for a hidden one; the
    // second test covers that.
    return found && found->HelpNode ? TKolvexTreeNode::FromHandle(found->HelpNode) : nullptr;
}

TK_KolvexHelp* HelpOfNode(const TKolvexTreeNode* Node)
{
    if (!Node)
        return nullptr;
    auto* help = static_cast<TK_KolvexHelp*>(Node->Data());
    // Comparing the handles rejects a node whose topic has since been given another node. The
    // const_cast serves just to call Handle() on a const node.
    return help && help->HelpNode == const_cast<TKolvexTreeNode*>(Node)->Handle() ? help : nullptr;
}

TK_KolvexHelp* HelpOfItem(const TKolvexListItem* Item)
{
    // Topics keep no link to their list items, so there is no handle to compare as in HelpOfNode;
    // the data pointer alone decides.
    return Item ? static_cast<TK_KolvexHelp*>(Item->Data()) : nullptr;
}

namespace TK_KolvexHelpViews_impl {
namespace {

void AddItem(TKolvexListView* LV, TK_KolvexHelp& topic)
{
    TKolvexListItem* item = LV->AddItem(topic.ExtendedHelpClassName());
    item->SetData(&topic);
    item->SetImageIndex(topic.ImageIndex);
}

} // namespace
} // namespace TK_KolvexHelpViews_impl

void ListViewFill(TK_KolvexHelp& Help, TKolvexListView* LV, const QString& SearchBy)
{
    if (!LV)
        return;
    LV->BeginItemsUpdate();
    LV->Clear();
    Help.ForEachVisible([LV, &SearchBy](TK_KolvexHelp& topic) {
        if (topic.TitleContains(SearchBy))
            TK_KolvexHelpViews_impl::AddItem(LV, topic);
    });
    // One sort after the last item is enough here. ListViewSearchRTF sorts after each hit instead,
    // because its list can be seen while it grows.
    LV->AlphaSort();
    LV->EndItemsUpdate();
}

void ListViewSearchRTF(TK_KolvexHelp& Help, QTextDocument* LMDRE, TKolvexListView* LV, QProgressBar* ProgressBar,
                       TKolvexHelpSearchTypes SearchTypes, const QString& SearchBy, TKolvexHelpCancelFlag Cancelled)
{
    if (ProgressBar) {
        ProgressBar->setMinimum(0);
        ProgressBar->setMaximum(Help.SummaryCount());
        ProgressBar->setValue(0);
    }
    if (LV)
        LV->Clear();
    struct TReset {
        QProgressBar* Bar;
        ~TReset()
        {
            if (Bar)
                Bar->setValue(0);
        }
    } reset{ProgressBar};
    Help.FullTextSearch(
        LMDRE, SearchTypes, SearchBy, Cancelled,
        [ProgressBar] {
            if (ProgressBar)
                ProgressBar->setValue(ProgressBar->value() + 1);
            // Handling events here lets the click that sets the flag behind Cancelled get through
            // during the walk. Other handlers can run as well, so the topics, the list and the
            // scratch document must stay alive until the search returns.
            QCoreApplication::processEvents();
        },
        [LV](TK_KolvexHelp& topic) {
            if (LV) {
                TK_KolvexHelpViews_impl::AddItem(LV, topic);
                LV->AlphaSort();
            }
        });
}
