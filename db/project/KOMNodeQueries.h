#pragma once

// The object query of an object-manager node, as the node's ObjectQueryNeeded gives it. The
// node classes live in the object manager, above the libraries that take a node's query (the
// map adds a query layer for a node); the manager installs the handler at start. Without a
// handler no node gives a query.

#include <QtCore/QtGlobal>

#include <functional>

class IKolvexObjectQuery;
class TADCObjects;
class TK_Kolvex;

using TKOMNodeQueryHandler = std::function<IKolvexObjectQuery*(TK_Kolvex* Node)>;
// Installs the handler (an empty one removes it) and returns the previous one.
TKOMNodeQueryHandler SetKOMNodeQueryHandler(TKOMNodeQueryHandler Handler);
// The node's query, loaded when needed; none for no node, a node without a query, or without a
// handler.
IKolvexObjectQuery* KOMNodeObjectQuery(TK_Kolvex* Node);

// The archive-document nodes of the object manager, as the map document reaches them: the
// document node of a document id below a database node (the documents branches already built),
// the folder node of a document node (itself for a folder), and the document list a document
// node belongs to. The manager installs them at start; without them every answer is none.
struct TKOMDocumentNodeHandlers {
    std::function<TK_Kolvex*(TK_Kolvex* DatabaseNode, qint32 DocumentID)> Entry;
    std::function<TK_Kolvex*(TK_Kolvex* Entry)> Folder;
    std::function<TADCObjects*(TK_Kolvex* Entry)> Objects;
};
// Installs the handlers (empty ones remove them) and returns the previous ones.
TKOMDocumentNodeHandlers SetKOMDocumentNodeHandlers(TKOMDocumentNodeHandlers Handlers);
TK_Kolvex* KOMDocumentEntry(TK_Kolvex* DatabaseNode, qint32 DocumentID);
TK_Kolvex* KOMDocumentFolder(TK_Kolvex* Entry);
TADCObjects* KOMDocumentObjects(TK_Kolvex* Entry);
