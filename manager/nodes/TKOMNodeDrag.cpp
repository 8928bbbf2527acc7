/*
 * Writes a node into drag data as text and leads that text back to a node. The reading side works
 * in stages: parse the text, refuse what another process wrote, search the tree for the number. A
 * serial number of 0 stands for "no node" in all stages, so a failed parse runs through the search
 * and comes out as nullptr without a check of its own.
 */
#include "manager/nodes/TKOMNodeDrag.h"

#include "ui/controls/KolvexVisComponents.h"

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QList>
#include <QtCore/QMimeData>
#include <QtWidgets/QTreeWidget>

namespace TKOMNodeDrag_impl {
namespace {

// "<process id> <serial number>" in decimal digits.
QByteArray dragText(quint64 Serial)
{
    return QByteArray::number(QCoreApplication::applicationPid()) + ' ' + QByteArray::number(Serial);
}

} // namespace
} // namespace TKOMNodeDrag_impl

QString KOMNodeMimeType()
{
    return QStringLiteral("application/x-kolvex-node");
}

QMimeData* KOMNodeMimeData(const TKOM_Elementar& Node)
{
    auto* data = new QMimeData;
    data->setData(KOMNodeMimeType(), TKOMNodeDrag_impl::dragText(Node.NodeSerial()));
    return data;
}

quint64 KOMNodeSerialOfMimeData(const QMimeData* Data)
{
    if (!Data || !Data->hasFormat(KOMNodeMimeType()))
        return 0;
    // With process id 4711 and serial number 25 the text is "4711 25" and splits into two parts;
    // one more blank would give a third part and the data are refused.
    const QList<QByteArray> parts = Data->data(KOMNodeMimeType()).split(' ');
    if (parts.size() != 2)
        return 0;
    bool pidOK = false;
    bool serialOK = false;
    const qint64 pid = parts.at(0).toLongLong(&pidOK);
    const quint64 serial = parts.at(1).toULongLong(&serialOK);
    if (!pidOK || !serialOK || pid != QCoreApplication::applicationPid())
        return 0;
    return serial;
}

TKOM_Elementar* KOMFindNodeBySerial(TKOM_Elementar& Root, quint64 Serial)
{
    // Stops the parser's 0 from matching any node.
    if (Serial == 0)
        return nullptr;
    if (Root.NodeSerial() == Serial)
        return &Root;
    // Depth first: a child's whole subtree is searched before its next sibling, and the first
    // match ends the search. Empty child slots are skipped.
    for (qsizetype i = 0; i < Root.Count(); ++i) {
        TKOM_Elementar* child = Root.ChildNode(i);
        if (TKOM_Elementar* found = child ? KOMFindNodeBySerial(*child, Serial) : nullptr)
            return found;
    }
    return nullptr;
}

TKOM_Elementar* KOMNodeOfMimeData(const QMimeData* Data, TKOM_Elementar& Root)
{
    return KOMFindNodeBySerial(Root, KOMNodeSerialOfMimeData(Data));
}

TKOM_Elementar* KOMSelectedNodeOfMimeData(const QMimeData* Data, TKOM_Elementar& Root)
{
    TKOM_Elementar* node = KOMNodeOfMimeData(Data, Root);
    if (!node)
        return nullptr;
    // A node without a tree item, or with an item that is in no tree, counts as not selected.
    auto* item = TKolvexTreeNode::FromHandle(node->TreeNodeUI());
    const QTreeWidget* view = item ? item->treeWidget() : nullptr;
    return view && view->currentItem() == item ? node : nullptr;
}
