#pragma once

#include "manager/nodes/TKOM_Elementar.h"

#include <QtCore/QList>

#include <utility>

// Steps of the trees that let pending events run hold no node across them: they keep the trail
// of the node, the chain of its ancestors from the top of its tree, and look the node up again
// afterwards, each level among the children of the one above. A pointer of the chain is only
// compared, never used, until it is found there.
class TKOMNodeTrail {
public:
    explicit TKOMNodeTrail(TK_Kolvex& Node);
    // The node; none when it or an ancestor left its parent. A node made anew at the address of
    // a freed one is not the same node: the serial numbers tell them apart.
    TK_Kolvex* FindNode() const;
    template <class TNode>
    TNode* Find() const
    {
        return ObjectAs<TNode>(FindNode());
    }

private:
    static quint64 serialOf(TK_Kolvex* Node);
    QList<std::pair<TK_Kolvex*, quint64>> FChain;
};

// Lets pending events run, not the user's input, and not from within itself. Nodes held across
// may be gone afterwards.
void KOMLetPendingEventsRun();
// Loads the node's children and expands it, as the user's expansion does (ExpandingEvent).
// Loading may let events run.
void KOMExpandNode(TKOM_Elementar& Node);
