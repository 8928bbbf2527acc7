#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>

#include <memory>
#include <vector>

struct _xmlDoc;

// A node of a generic XML document being written (TKStoreXML): the document itself, or an
// element with attributes (in the order first set), child elements and a text. The tree is
// turned into an XML document through libxml2 only when it is saved, so that the model's
// headers see no libxml2 type.
class TKXMLNode {
public:
    // A new, empty document node.
    static std::unique_ptr<TKXMLNode> CreateDocument();

    TKXMLNode(const TKXMLNode&) = delete;
    TKXMLNode& operator=(const TKXMLNode&) = delete;
    ~TKXMLNode();

    bool IsDocument() const { return FDocument; }
    // The element name; empty for the document.
    const QString& NodeName() const { return FName; }
    // The node this one was added to; none for the document.
    TKXMLNode* ParentNode() const { return FParent; }

    // Appends a child element and returns it; this node owns it. Raises EKolvexError for a
    // name that is no XML name, and for a second element under the document (a document has
    // one root element).
    TKXMLNode* AddChild(const QString& name);
    qsizetype ChildCount() const { return static_cast<qsizetype>(FChildren.size()); }
    // The child at the index (0-based); none outside the list.
    TKXMLNode* Child(qsizetype index) const;
    // The first child element with the name (exactly), or none.
    TKXMLNode* FirstChild(const QString& name) const;

    // Sets the attribute, or replaces the value of an attribute of that name. Raises
    // EKolvexError for a name that is no XML name, and on the document node.
    void SetAttribute(const QString& name, const QString& value);
    bool HasAttribute(const QString& name) const;
    // The value, or the empty text when the attribute is not set.
    QString Attribute(const QString& name) const;
    const QList<QPair<QString, QString>>& Attributes() const { return FAttributes; }

    // The element's text, written before its child elements. Raises EKolvexError on the
    // document node.
    void SetText(const QString& text);
    const QString& Text() const { return FText; }

    // The document of this node's tree, with the XML declaration naming version 1.0 and the
    // encoding, and the content in UTF-8 (no other encoding is written). Called on any node of
    // the tree, it writes the whole tree from its document. Without indent the elements follow
    // each other without line breaks.
    QByteArray SaveToBytes(bool indent = true) const;

private:
    TKXMLNode(bool document, TKXMLNode* parent, QString name);

    bool FDocument = false;
    TKXMLNode* FParent = nullptr;   // not owned
    QString FName;
    QString FText;
    QList<QPair<QString, QString>> FAttributes;
    std::vector<std::unique_ptr<TKXMLNode>> FChildren;
};

// The libxml2 document as bytes: UTF-8, with the declaration naming version 1.0 and the
// encoding "UTF-8", indented unless asked otherwise. The one writer of the system's XML
// documents. Raises EKolvexError when libxml2 fails.
QByteArray SaveXmlDocumentBytes(_xmlDoc* document, bool indent = true);

