#pragma once

// The object query of an object-manager node, as the node's ObjectQueryNeeded gives it. The
// node classes live in the object manager, above the libraries that take a node's query (the
// map adds a query layer for a node); the manager installs the handler at start. Without a
// handler no node gives a query.

#include <QtCore/QtGlobal>

#include <functional>

class IKolvexObjectQuery;
class TK_Kolvex;

using TKOMNodeQueryHandler = std::function<IKolvexObjectQuery*(TK_Kolvex* Node)>;
// Installs the handler (an empty one removes it) and returns the previous one.
TKOMNodeQueryHandler SetKOMNodeQueryHandler(TKOMNodeQueryHandler Handler);
// The node's query, loaded when needed; none for no node, a node without a query, or without a
// handler.
IKolvexObjectQuery* KOMNodeObjectQuery(TK_Kolvex* Node);
