/*
 * Holds an XML tree in Qt containers and converts it to a temporary libxml2 document for each
 * save. Names are checked as nodes and attributes are added, so the recursive build hands them to
 * libxml2 without a further check. A save climbs to the topmost node, copies the whole tree and
 * dumps the copy to bytes; the nodes stay unchanged and can be extended and saved again.
 */
#include "core/model/TKXMLNode.h"

#include "core/messages/EKolvexError.h"
#include "core/util/KolvexXml.h"

#include <libxml/tree.h>

#include <new>
#include <utility>

namespace TKXMLNode_impl {
namespace {

// The pointer refers to the array's own buffer and is valid only while the array lives. A
// temporary passed inside a libxml2 call lasts until that call returns, which is enough because
// libxml2 copies the string.
const xmlChar* xmlText(const QByteArray& utf8)
{
    return reinterpret_cast<const xmlChar*>(utf8.constData());
}

void checkName(const QString& name)
{
    // xmlValidateName returns 0 for a valid name; its second argument 0 also refuses surrounding
    // blanks, so "a" passes while " a" and "1a" raise.
    const QByteArray utf8 = name.toUtf8();
    if (name.isEmpty() || xmlValidateName(xmlText(utf8), 0) != 0)
        throw EKolvexError::CreateStr(QStringLiteral("'%1' is no valid XML name.").arg(name));
}

void buildElement(const TKXMLNode& node, xmlDoc* document, xmlNode* parent)
{
    xmlNode* element = xmlNewDocNode(document, nullptr, xmlText(node.NodeName().toUtf8()), nullptr);
    if (!element)
        throw std::bad_alloc();
    // The element is linked before its attributes and children are built, so it already belongs to
    // the document if a later step throws.
    if (parent)
        xmlAddChild(parent, element);
    else
        xmlDocSetRootElement(document, element);
    for (const auto& [name, value] : node.Attributes()) {
        // xmlNewProp takes the value as plain text; it is escaped when saved.
        if (!xmlNewProp(element, xmlText(name.toUtf8()), xmlText(value.toUtf8())))
            throw std::bad_alloc();
    }
    // An empty text creates no text node. Text "t" with a child b gives t first, then the b
    // element.
    if (!node.Text().isEmpty())
        xmlAddChild(element, xmlNewDocText(document, xmlText(node.Text().toUtf8())));
    for (qsizetype i = 0; i < node.ChildCount(); ++i)
        buildElement(*node.Child(i), document, element);
}

} // namespace
} // namespace TKXMLNode_impl

TKXMLNode::TKXMLNode(bool document, TKXMLNode* parent, QString name)
    : FDocument(document)
    , FParent(parent)
    , FName(std::move(name))
{
}

TKXMLNode::~TKXMLNode() = default;

std::unique_ptr<TKXMLNode> TKXMLNode::CreateDocument()
{
    return std::unique_ptr<TKXMLNode>(new TKXMLNode(true, nullptr, QString()));
}

TKXMLNode* TKXMLNode::AddChild(const QString& name)
{
    TKXMLNode_impl::checkName(name);
    if (FDocument && !FChildren.empty())
        throw EKolvexError::CreateStr(QStringLiteral("An XML document has only one root element."));
    // The vector holds pointers, so a returned node keeps its address when later children make the
    // vector grow.
    FChildren.push_back(std::unique_ptr<TKXMLNode>(new TKXMLNode(false, this, name)));
    return FChildren.back().get();
}

TKXMLNode* TKXMLNode::Child(qsizetype index) const
{
    if (index < 0 || index >= ChildCount())
        return nullptr;
    return FChildren[static_cast<size_t>(index)].get();
}

TKXMLNode* TKXMLNode::FirstChild(const QString& name) const
{
    for (const auto& child : FChildren) {
        if (child->FName == name)
            return child.get();
    }
    return nullptr;
}

void TKXMLNode::SetAttribute(const QString& name, const QString& value)
{
    if (FDocument)
        throw EKolvexError::CreateStr(QStringLiteral("The XML document node has no attributes."));
    TKXMLNode_impl::checkName(name);
    // Replacing keeps the position and the name unique: a=1, b=2, then a=3 is written as a=3, b=2.
    for (auto& attribute : FAttributes) {
        if (attribute.first == name) {
            attribute.second = value;
            return;
        }
    }
    FAttributes.append({name, value});
}

bool TKXMLNode::HasAttribute(const QString& name) const
{
    for (const auto& attribute : FAttributes) {
        if (attribute.first == name)
            return true;
    }
    return false;
}

QString TKXMLNode::Attribute(const QString& name) const
{
    for (const auto& attribute : FAttributes) {
        if (attribute.first == name)
            return attribute.second;
    }
    // An attribute set to an empty value gives the same result; HasAttribute tells the two apart.
    return {};
}

void TKXMLNode::SetText(const QString& text)
{
    if (FDocument)
        throw EKolvexError::CreateStr(QStringLiteral("The XML document node has no text."));
    FText = text;
}

QByteArray TKXMLNode::SaveToBytes(bool indent) const
{
    const TKXMLNode* root = this;
    while (root->FParent)
        root = root->FParent;
    TKXmlDocument document(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0")));
    if (!document)
        throw std::bad_alloc();
    if (root->FDocument) {
        // AddChild admits one root, so this runs at most once; an empty document yields no
        // element.
        for (const auto& child : root->FChildren)
            TKXMLNode_impl::buildElement(*child, document.get(), nullptr);
    } else {
        TKXMLNode_impl::buildElement(*root, document.get(), nullptr);
    }
    return SaveXmlDocumentBytes(document.get(), indent);
}

QByteArray SaveXmlDocumentBytes(_xmlDoc* document, bool indent)
{
    xmlChar* memory = nullptr;
    int size = 0;
    xmlDocDumpFormatMemoryEnc(document, &memory, &size, "UTF-8", indent ? 1 : 0);
    if (!memory || size < 0)
        throw EKolvexError::CreateStr(QStringLiteral("The XML document could not be written."));
    // The bytes are copied before libxml2's buffer is released with its own xmlFree.
    QByteArray bytes(reinterpret_cast<const char*>(memory), size);
    xmlFree(memory);
    return bytes;
}
