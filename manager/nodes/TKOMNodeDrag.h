#pragma once

#include "manager/nodes/TKOM_Elementar.h"

#include <QtCore/QString>

class QMimeData;

// Nodes dragged inside the program. A drag carries the private MIME type with the id of the
// process that started it and the node's serial number, never a pointer; the receiver takes it
// only from this process and looks the node up again among the nodes of its tree.

// "application/x-kolvex-node".
QString KOMNodeMimeType();
// The drag data of the node (the caller owns it).
QMimeData* KOMNodeMimeData(const TKOM_Elementar& Node);
// The serial number of a node dragged in this process; 0 for other data, a drag of another
// process or a text that is no such drag.
quint64 KOMNodeSerialOfMimeData(const QMimeData* Data);
// The loaded node of the serial number in the tree of Root (Root included); none when it is
// gone.
TKOM_Elementar* KOMFindNodeBySerial(TKOM_Elementar& Root, quint64 Serial);
// The dragged node, looked up in the tree of Root; none when the data are no node of this
// process or the node is gone.
TKOM_Elementar* KOMNodeOfMimeData(const QMimeData* Data, TKOM_Elementar& Root);
// The dragged node while its tree item is the current item of its tree; none otherwise.
TKOM_Elementar* KOMSelectedNodeOfMimeData(const QMimeData* Data, TKOM_Elementar& Root);
