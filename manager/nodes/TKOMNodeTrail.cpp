/*
 * Keeps the way to a node as pairs of pointer and serial number and walks it down again from the
 * top, one level at a time. The event and expansion helpers below are the kind of step after which
 * a caller has to repeat that walk.
 */
#include "manager/nodes/TKOMNodeTrail.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>

TKOMNodeTrail::TKOMNodeTrail(TK_Kolvex& Node)
{
    // The walk goes upwards, so prepending puts the top at index 0, where FindNode starts.
    for (TK_Kolvex* node = &Node; node; node = node->ParentKolvex)
        FChain.prepend({node, serialOf(node)});
}

TK_Kolvex* TKOMNodeTrail::FindNode() const
{
    if (FChain.isEmpty())
        return nullptr;
    TK_Kolvex* current = FChain.first().first;   // the top lives as long as its tree
    for (qsizetype level = 1; level < FChain.size(); ++level) {
        const auto& [wanted, serial] = FChain.at(level);
        TK_Kolvex* found = nullptr;
        for (qsizetype i = 0; i < current->Count() && !found; ++i) {
            // The order matters: only after the address has matched a present child may serialOf
            // look into the object.
            if (current->CollectionItemClass(i) == wanted && serialOf(wanted) == serial)
                found = wanted;
        }
        if (!found)
            return nullptr;
        current = found;
    }
    return current;
}

quint64 TKOMNodeTrail::serialOf(TK_Kolvex* Node)
{
    const auto* element = ObjectAs<TKOM_Elementar>(Node);
    return element ? element->NodeSerial() : 0;
}

void KOMLetPendingEventsRun()
{
    static bool running = false;
    if (running)
        return;
    running = true;
    // The destructor clears the flag on every way out, also when an event handler throws;
    // otherwise later calls would return at once.
    struct TReset {
        ~TReset() { running = false; }
    } reset;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void KOMExpandNode(TKOM_Elementar& Node)
{
    bool allowed = false;
    Node.ExpandingEvent(allowed);
    if (allowed)
        Node.TreeViewUI_ExpandNode(false);
}
