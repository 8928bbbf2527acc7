/*
 * Builds, walks, searches and rearranges a tree of captioned nodes, fills it from XML and copies
 * it into a tree view. Levels alternate: a tree or a node holds a collection, the collection holds
 * nodes, and the ParentKolvex links lead back up. New nodes pass through AddChild into AppendNode,
 * and AddNodeMode then places them with MoveTo. Sibling steps rest on NodeIndex, which reads the
 * SortID numbering, so code that changes a collection has to renumber it, as MoveTo and Delete do.
 * The file and stream loaders parse the whole document first and then pass it to LoadXML, which
 * replaces the existing nodes.
 */
#include "core/model/TK_KolvexTree.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TKE_CustomViews.h"
#include "core/util/KolvexXml.h"

#include <QtCore/QFile>
#include <QtCore/QIODevice>

#include <libxml/tree.h>
#include <libxml/xmlmemory.h>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace TK_KolvexTree_impl {
namespace {

constexpr quint16 kMsgUnableToOpenFile = 1632;

// Decodes libxml2's UTF-8 text into a QString of its own, so the source buffer may be freed
// afterwards. Null gives an empty string.
QString xmlText(const xmlChar* text)
{
    return text ? QString::fromUtf8(reinterpret_cast<const char*>(text)) : QString();
}

QString qualifiedName(const xmlChar* name, const xmlNs* ns)
{
    const QString local = xmlText(name);
    // A default namespace has a namespace record but no prefix, so its names stay bare. With
    // prefix "svg" and name "rect" the result is "svg:rect".
    if (ns && ns->prefix)
        return xmlText(ns->prefix) + u':' + local;
    return local;
}

// Text only: at least one child, and every child a text or CDATA section; their texts joined.
bool elementText(const xmlNode* element, QString& text)
{
    // An element without content, such as <a/>, counts as having no text, so LoadXML writes no
    // "Text=" line for it.
    if (!element->children)
        return false;
    text.clear();
    for (const xmlNode* child = element->children; child; child = child->next) {
        // One child of another kind, even a comment, rejects the whole element. By then text may
        // hold the parts before it, so callers may use it only after a true result.
        if (child->type != XML_TEXT_NODE && child->type != XML_CDATA_SECTION_NODE)
            return false;
        text += xmlText(child->content);
    }
    return true;
}

QString attributeValue(xmlDoc* document, const xmlAttr* attribute)
{
    // An attribute's value is a list of child nodes; the last argument 1 has entity references
    // replaced by their text. The returned string belongs to the caller and is null for an
    // attribute without children, which ends up as an empty value.
    xmlChar* value = xmlNodeListGetString(document, attribute->children, 1);
    QString result = xmlText(value);
    if (value)
        xmlFree(value);
    return result;
}

} // namespace
} // namespace TK_KolvexTree_impl

// ---------------------------------------------------------------------------------------------
// TKClass_KolvexTreeNodes

TKClass_KolvexTreeNode* TKClass_KolvexTreeNodes::GetFirstNode() const
{
    return Node(0);
}

TKClass_KolvexTreeNode* TKClass_KolvexTreeNodes::Node(qsizetype index) const
{
    // The range check lets callers step past either end without testing first: GetLastChild passes
    // -1 for an empty collection and GetNextSibling passes Count() after the last node.
    if (index < 0 || index >= Count())
        return nullptr;
    return ObjectAs<TKClass_KolvexTreeNode>(At(index));
}

TKClass_KolvexTree* TKClass_KolvexTreeNodes::OwnerTree() const
{
    for (TK_Kolvex* owner = ParentKolvex; owner; owner = owner->ParentKolvex) {
        if (auto* tree = ObjectAs<TKClass_KolvexTree>(owner))
            return tree;
    }
    return nullptr;
}

// The item class and the SortID go into InitKolvexClass, which adds the node at the end. With
// three nodes present the new one gets SortID 4 and is then fetched as At(3).
TKClass_KolvexTreeNode* TKClass_KolvexTreeNodes::AppendNode(const QString& text)
{
    InitKolvexClass(ClassOf<TKClass_KolvexTreeNode>(), 0, static_cast<qint32>(Count() + 1));
    auto* node = static_cast<TKClass_KolvexTreeNode*>(At(Count() - 1));
    // The caption is set before the hook runs, so AfterAddCollectionItem already sees it.
    node->SetText(text);
    node->AfterAddCollectionItem();
    return node;
}

TKClass_KolvexTreeNode* TKClass_KolvexTreeNodes::AddChild(TKClass_KolvexTreeNode* parentNode, const QString& text)
{
    TKClass_KolvexTreeNodes* target = nullptr;
    // With a parent given, the collection the call is made on plays no part; without one it serves
    // to find the tree.
    if (parentNode) {
        target = parentNode->Items();
    } else if (TKClass_KolvexTree* tree = OwnerTree()) {
        target = tree->Items();
    }
    return target ? target->AppendNode(text) : nullptr;
}

TKClass_KolvexTreeNode* TKClass_KolvexTreeNodes::AddNodeMode(TKClass_KolvexTreeNode* destination, const QString& text,
                                                             TKolvexNodeAttachMode mode)
{
    // The node starts as the last top-level node, and its AfterAddCollectionItem runs there,
    // before the move. If MoveTo finds nothing to do, the node stays in that place and is still
    // returned.
    TKClass_KolvexTreeNode* node = AddChild(nullptr, text);
    if (node)
        node->MoveTo(destination, mode);
    return node;
}

TKClass_KolvexTreeNode* TKClass_KolvexTreeNodes::GetIndexNode(qsizetype index) const
{
    if (index < 0)
        return nullptr;
    TKClass_KolvexTreeNode* node = GetFirstNode();
    // GetNext descends into children and climbs out of finished levels, so the index counts nodes
    // in depth-first order, not positions in this collection. From a nested collection the walk
    // can go on into nodes that follow its parent.
    for (qsizetype i = 0; node && i < index; ++i)
        node = node->GetNext();
    return node;
}

void TKClass_KolvexTreeNodes::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_KolvexTreeNode>();
}

// ---------------------------------------------------------------------------------------------
// TKClass_KolvexTreeNode

void TKClass_KolvexTreeNode::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The idents registered here are the ones Items() and Text() look up, so the constants and
    // these calls have to change together.
    InitKolvexClass(ClassOf<TKClass_KolvexTreeNodes>(), ObjItems);
    InitProperty(ClassOf<TK_PropertyString>(), PropText);
}

void TKClass_KolvexTreeNode::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    // A source of another class gets the base treatment alone and leaves the fields below
    // untouched.
    const auto* node = dynamic_cast<const TKClass_KolvexTreeNode*>(source);
    if (!node)
        return;
    // The pointer itself is copied, so both nodes then refer to the same data, whose lifetime is
    // the caller's concern.
    FData = node->FData;
    FNodeImage = node->FNodeImage;
    // The list is created here only if the source has one, so copying a node without attributes
    // keeps Attributes() null.
    if (node->FAttributes)
        AttributesNeeded()->AddStrings(*node->FAttributes);
}

void TKClass_KolvexTreeNode::FreeRuntimeFields()
{
    FAttributes.reset();
    TK_Kolvex::FreeRuntimeFields();
}

TStringList* TKClass_KolvexTreeNode::AttributesNeeded()
{
    if (!FAttributes)
        FAttributes = std::make_unique<TStringList>();
    return FAttributes.get();
}

TKClass_KolvexTreeNodes* TKClass_KolvexTreeNode::OwnerNodes() const
{
    return ObjectAs<TKClass_KolvexTreeNodes>(ParentKolvex);
}

TKClass_KolvexTree* TKClass_KolvexTreeNode::OwnerTree() const
{
    for (TK_Kolvex* owner = ParentKolvex; owner; owner = owner->ParentKolvex) {
        if (auto* tree = ObjectAs<TKClass_KolvexTree>(owner))
            return tree;
    }
    return nullptr;
}

TKClass_KolvexTreeNode* TKClass_KolvexTreeNode::ParentNode() const
{
    TKClass_KolvexTreeNodes* nodes = OwnerNodes();
    // A top-level node's collection hangs under the tree, not under a node, so the cast fails and
    // gives null. The upward loops in Level, HasAsParent and GetNext end on this.
    return nodes ? ObjectAs<TKClass_KolvexTreeNode>(nodes->ParentKolvex) : nullptr;
}

qsizetype TKClass_KolvexTreeNode::NodeIndex() const
{
    TKClass_KolvexTreeNodes* nodes = OwnerNodes();
    if (!nodes)
        return -1;
    // The numbering is kept after every change; the search covers items placed by hand.
    const qsizetype numbered = qsizetype(SortID) - 1;
    // The SortID is trusted only if the item at that position is this very node. That spares a
    // linear search in the normal case and makes a stale number harmless.
    if (numbered >= 0 && numbered < nodes->Count() && nodes->At(numbered) == this)
        return numbered;
    return nodes->IndexOf(this);
}

qint32 TKClass_KolvexTreeNode::Level() const
{
    qint32 level = 0;
    for (const TKClass_KolvexTreeNode* node = ParentNode(); node; node = node->ParentNode())
        ++level;
    return level;
}

bool TKClass_KolvexTreeNode::HasChildren() const
{
    const TKClass_KolvexTreeNodes* items = Items();
    return items && items->Count() > 0;
}

bool TKClass_KolvexTreeNode::HasAsParent(const TKClass_KolvexTreeNode* node) const
{
    if (!node)
        return false;
    // The search starts at the parent, so a node is not its own ancestor; MoveTo therefore tests
    // for the node itself separately.
    for (const TKClass_KolvexTreeNode* parent = ParentNode(); parent; parent = parent->ParentNode()) {
        if (parent == node)
            return true;
    }
    return false;
}

TKClass_KolvexTreeNode* TKClass_KolvexTreeNode::GetFirstChild() const
{
    const TKClass_KolvexTreeNodes* items = Items();
    return items ? items->GetFirstNode() : nullptr;
}

TKClass_KolvexTreeNode* TKClass_KolvexTreeNode::GetLastChild() const
{
    const TKClass_KolvexTreeNodes* items = Items();
    return items ? items->Node(items->Count() - 1) : nullptr;
}

TKClass_KolvexTreeNode* TKClass_KolvexTreeNode::GetNextChild(const TKClass_KolvexTreeNode* node) const
{
    // The sibling is looked up in the given node's own collection; this node is not consulted.
    return node ? node->GetNextSibling() : nullptr;
}

TKClass_KolvexTreeNode* TKClass_KolvexTreeNode::GetPrevChild(const TKClass_KolvexTreeNode* node) const
{
    return node ? node->GetPrevSibling() : nullptr;
}

TKClass_KolvexTreeNode* TKClass_KolvexTreeNode::GetNextSibling() const
{
    TKClass_KolvexTreeNodes* nodes = OwnerNodes();
    const qsizetype index = NodeIndex();
    // The index test matters: for a node not found in its collection NodeIndex gives -1, and -1 +
    // 1 would wrongly return the first node.
    return nodes && index >= 0 ? nodes->Node(index + 1) : nullptr;
}

TKClass_KolvexTreeNode* TKClass_KolvexTreeNode::GetPrevSibling() const
{
    TKClass_KolvexTreeNodes* nodes = OwnerNodes();
    const qsizetype index = NodeIndex();
    return nodes && index > 0 ? nodes->Node(index - 1) : nullptr;
}

TKClass_KolvexTreeNode* TKClass_KolvexTreeNode::GetNext() const
{
    if (TKClass_KolvexTreeNode* child = GetFirstChild())
        return child;
    // Without children, the next node is the nearest following sibling of this node or of an
    // ancestor. With A holding A1 and B after A, the step from A1 finds no sibling, climbs to A
    // and returns B.
    for (const TKClass_KolvexTreeNode* node = this; node; node = node->ParentNode()) {
        if (TKClass_KolvexTreeNode* sibling = node->GetNextSibling())
            return sibling;
    }
    return nullptr;
}

TKClass_KolvexTreeNode* TKClass_KolvexTreeNode::GetPrev() const
{
    TKClass_KolvexTreeNode* node = GetPrevSibling();
    if (!node)
        return ParentNode();
    // The node just before this one is the deepest last descendant of the previous sibling. With A
    // holding A1, A1 holding A2, and B after A, the step back from B goes to A, then down through
    // A1 to A2.
    while (TKClass_KolvexTreeNode* last = node->GetLastChild())
        node = last;
    return node;
}

qsizetype TKClass_KolvexTreeNode::GetIndex() const
{
    qsizetype index = 0;
    // Counts by walking back to the start, so the cost grows with the node's position; calling it
    // for each node of a large tree is quadratic.
    for (const TKClass_KolvexTreeNode* node = GetPrev(); node; node = node->GetPrev())
        ++index;
    return index;
}

void TKClass_KolvexTreeNode::MoveTo(TKClass_KolvexTreeNode* destination, TKolvexNodeAttachMode mode)
{
    TKClass_KolvexTreeNodes* source = OwnerNodes();
    if (!source)
        return;
    TKClass_KolvexTreeNodes* target = nullptr;
    if (destination) {
        // Moving a node into its own subtree would cut that part off from the tree and close a
        // cycle of parents.
        if (destination == this || destination->HasAsParent(this))
            return;
        // The child modes go into the destination's own collection, the others into the collection
        // in which the destination is an item.
        target = (mode == knaAddChild || mode == knaAddChildFirst) ? destination->Items() : destination->OwnerNodes();
    } else {
        TKClass_KolvexTree* tree = OwnerTree();
        if (!tree)
            return;
        target = tree->Items();
        // Without a destination there is nothing to be before or below, so the relative modes
        // become plain first or last at top level.
        if (mode == knaInsert || mode == knaAddChildFirst)
            mode = knaAddFirst;
        else if (mode == knaAddChild)
            mode = knaAdd;
    }
    if (!target)
        return;
    const bool first = mode == knaAddFirst || mode == knaAddChildFirst;
    const bool before = mode == knaInsert;

    // Within one collection the item is shifted in place; inserting it first would list the same
    // node twice.
    if (target == source) {
        const qsizetype current = source->IndexOf(this);
        qsizetype position = first ? 0 : source->Count() - 1;
        if (before) {
            // Directly before the destination, also when the node comes from above it.
            position = source->IndexOf(destination);
            // Taking the node out moves later items up by one. In A, B, C, D, moving A before D
            // gives 3 - 1 = 2 and the order B, C, A, D; moving D before B keeps 1 and gives A, D,
            // B, C.
            if (current < position)
                --position;
        }
        if (position == current || position < 0 || position >= source->Count())
            return;
        source->MoveItem(current, position);
    } else {
        if (before)
            target->AtInsert(target->IndexOf(destination), this);
        else if (first)
            target->AtInsert(0, this);
        else
            target->Insert(this);
        // Takes the node out of the old collection without freeing it, unlike FreeI in Delete.
        source->Delete(this);
        // Leaving closes a gap in the order, so the old siblings need new numbers too: with 1 and
        // 3 left of three, NodeIndex would have to search for the last one.
        source->SetSortIDsByOrder();
    }
    target->SetSortIDsByOrder();
}

void TKClass_KolvexTreeNode::Delete()
{
    // The collection is fetched before the node is freed, because no member of this node may be
    // touched after FreeI.
    TKClass_KolvexTreeNodes* nodes = OwnerNodes();
    if (!nodes || nodes->IndexOf(this) < 0)
        return;
    nodes->FreeI(this);
    nodes->SetSortIDsByOrder();
}

// ---------------------------------------------------------------------------------------------
// TKClass_KolvexTree

void TKClass_KolvexTree::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_KolvexTreeNodes>(), ObjItems);
}

TKClass_KolvexTreeNode* TKClass_KolvexTree::RootNode() const
{
    const TKClass_KolvexTreeNodes* items = Items();
    return items ? items->GetFirstNode() : nullptr;
}

TKClass_KolvexTreeNode* TKClass_KolvexTree::AddNameDescriptorNode(TKClass_KolvexTreeNode* parentNode,
                                                                  const QString& name, const QString& desc,
                                                                  qint32 imageIndex, void* nodeData)
{
    // Name "Iron" with description "Fe" gives "Iron   [Fe]". FindNode compares whole captions, so
    // searching for "Iron" does not find such a node.
    const QString caption = desc.isEmpty() ? name : name + QStringLiteral("   [") + desc + u']';
    TKClass_KolvexTreeNode* node = Items()->AddChild(parentNode, caption);
    if (node) {
        node->SetClassImageIndex(imageIndex);
        node->SetData(nodeData);
    }
    return node;
}

TKClass_KolvexTreeNode* TKClass_KolvexTree::AddNameDescriptorNode(TKClass_KolvexTreeNode* parentNode,
                                                                  quint16 nameResID, const QString& desc,
                                                                  qint32 imageIndex, void* nodeData)
{
    return AddNameDescriptorNode(parentNode, MessageText(nameResID), desc, imageIndex, nodeData);
}

TKClass_KolvexTreeNode* TKClass_KolvexTree::AddNameNode(TKClass_KolvexTreeNode* parentNode, const QString& name,
                                                        qint32 imageIndex, void* nodeData)
{
    return AddNameDescriptorNode(parentNode, name, QString(), imageIndex, nodeData);
}

TKClass_KolvexTreeNode* TKClass_KolvexTree::FindNode(const TKClass_KolvexTreeNode* startNode,
                                                     TKolvexNodeSearchOptions searchOptions,
                                                     const QString& compareValue) const
{
    if (!startNode)
        return nullptr;
    const auto matches = [&](const TKClass_KolvexTreeNode* node) {
        // Without knc_NodeName this is false for any node, so the search runs through and returns
        // null.
        return searchOptions.testFlag(knc_NodeName)
               && QString::compare(node->Text(), compareValue, Qt::CaseInsensitive) == 0;
    };
    if (searchOptions.testFlag(kns_SearchInChilds)) {
        for (TKClass_KolvexTreeNode* child = startNode->GetFirstChild(); child; child = child->GetNextSibling()) {
            if (matches(child))
                return child;
        }
        return nullptr;
    }
    if (matches(startNode))
        return const_cast<TKClass_KolvexTreeNode*>(startNode);
    // Pre-order over the subtree only.
    TKClass_KolvexTreeNode* node = startNode->GetFirstChild();
    // A step goes to the first child if there is one, else the inner loop climbs until an ancestor
    // has a next sibling. Reaching the start node means its subtree is done; GetNext would carry
    // on into the start node's siblings.
    while (node) {
        if (matches(node))
            return node;
        if (TKClass_KolvexTreeNode* child = node->GetFirstChild()) {
            node = child;
            continue;
        }
        while (node && node != startNode) {
            if (TKClass_KolvexTreeNode* sibling = node->GetNextSibling()) {
                node = sibling;
                break;
            }
            node = node->ParentNode();
        }
        if (node == startNode)
            break;
    }
    return nullptr;
}

TKClass_KolvexTreeNode* TKClass_KolvexTree::CheckFindNode(const TKClass_KolvexTreeNode* startNode,
                                                          TKolvexNodeSearchOptions searchOptions,
                                                          const QString& compareValue) const
{
    TKClass_KolvexTreeNode* node = FindNode(startNode, searchOptions, compareValue);
    // A null start node ends here as well, since FindNode returns null for it.
    if (!node)
        throw std::runtime_error(QStringLiteral("Node \"%1\" not found.").arg(compareValue).toStdString());
    return node;
}

void TKClass_KolvexTree::ItemsToTreeView(TKE_CustomTreeView* tv, bool treeNodeClassData) const
{
    if (!tv)
        return;
    // The update bracket opens before the old nodes are cleared, so clearing and refilling fall
    // within one update.
    TKTreeViewNodesUpdate update(*tv);
    tv->ClearNodes();
    // Pre-order without recursion: the pending nodes with the view node of their parent.
    std::vector<std::pair<TKClass_KolvexTreeNode*, TKTreeNodeHandle>> pending;
    const auto pushChildren = [&pending](const TKClass_KolvexTreeNodes* nodes, TKTreeNodeHandle parent) {
        // Pushed from last to first because the vector is popped from the back, so the first child
        // comes out first. A null collection starts the loop at -1 and pushes nothing.
        for (qsizetype i = nodes ? nodes->Count() - 1 : -1; i >= 0; --i) {
            if (TKClass_KolvexTreeNode* node = nodes->Node(i))
                pending.emplace_back(node, parent);
        }
    };
    pushChildren(Items(), nullptr);
    while (!pending.empty()) {
        const auto [node, parent] = pending.back();
        pending.pop_back();
        const qint32 image = node->ClassImageIndex();
        // The view node is created before the children are pushed, as they need its handle as
        // their parent. With treeNodeClassData the view gets the tree node's address, which is
        // valid only while that node exists.
        TKTreeNodeHandle viewNode = treeNodeClassData
                                        ? tv->AddViewNode(parent, node->Text(), image, image, node->StateIndex, node, nullptr)
                                        : tv->AddViewNode(parent, node->Text(), image, image, node->StateIndex, nullptr,
                                                          node->Data());
        pushChildren(node->Items(), viewNode);
    }
}

void TKClass_KolvexTree::LoadXML(_xmlDoc* xmlDoc)
{
    using namespace TK_KolvexTree_impl;
    TKClass_KolvexTreeNodes* items = Items();
    // The old nodes go even when there is no document, which is how a null document leaves an
    // empty tree.
    items->FreeAll();
    if (!xmlDoc)
        return;
    // Pre-order over the document, each XML node with the tree node of its nearest element.
    std::vector<std::pair<xmlNode*, TKClass_KolvexTreeNode*>> pending;
    const auto pushChildren = [&pending](xmlNode* first, TKClass_KolvexTreeNode* parent) {
        const qsizetype start = qsizetype(pending.size());
        for (xmlNode* child = first; child; child = child->next)
            pending.emplace_back(child, parent);
        // Only the newly added part is reversed, so siblings pop in document order ahead of what
        // was already waiting: with X pending, children a and b give X, b, a, and a is taken next.
        std::reverse(pending.begin() + start, pending.end());
    };
    pushChildren(xmlDoc->children, nullptr);
    while (!pending.empty()) {
        const auto [xml, parent] = pending.back();
        pending.pop_back();
        // A node that is not an element passes its parent's tree node on to its children, so
        // elements found below it attach to the nearest element above.
        TKClass_KolvexTreeNode* current = parent;
        if (xml->type == XML_ELEMENT_NODE) {
            current = items->AddChild(parent, qualifiedName(xml->name, xml->ns));
            QString text;
            if (elementText(xml, text))
                current->AttributesNeeded()->Add(QStringLiteral("Text=") + text);
            // libxml2 keeps namespace declarations apart from the properties, so xmlns entries
            // give no attribute line.
            for (const xmlAttr* attribute = xml->properties; attribute; attribute = attribute->next) {
                current->AttributesNeeded()->Add(qualifiedName(attribute->name, attribute->ns) + u'='
                                                 + attributeValue(xmlDoc, attribute));
            }
        }
        // The declarations below a document type are no content of the document.
        if (xml->type != XML_DTD_NODE)
            pushChildren(xml->children, current);
    }
}

void TKClass_KolvexTree::LoadXMLFile(const QString& fileName)
{
    using namespace TK_KolvexTree_impl;
    QFile file(fileName);
    // A failed open throws outside the try block, so this error carries the plain message and is
    // not wrapped a second time.
    if (!file.open(QIODevice::ReadOnly))
        throw EKolvexError::CreateResFmt(kMsgUnableToOpenFile, {fileName});
    try {
        // The size is tested before readAll, so a file over the limit is not read into memory. The
        // error is thrown inside the try block and thus reaches the caller wrapped in the message
        // with the file name.
        if (file.size() > KolvexXmlMaxInputSize)
            throw EKolvexError::CreateStr(
                QStringLiteral("The XML document is larger than %1 bytes.").arg(KolvexXmlMaxInputSize));
        const TKXmlDocument document = ParseXmlSafely(file.readAll(), fileName);
        // LoadXML borrows the document, which the local object keeps alive until the tree is
        // built. It runs only after a successful parse, so a parse error leaves the old nodes in
        // place.
        LoadXML(document.get());
    } catch (const std::exception& e) {
        ReraiseWithMessage(e, 2, kMsgUnableToOpenFile, {fileName});
    }
}

void TKClass_KolvexTree::LoadXMLStream(QIODevice* stream)
{
    if (!stream)
        return;
    // What counts is the part readAll will take, from the current position to the end: a stream of
    // 100 bytes at position 40 counts as 60. A sequential device has no position to measure from,
    // so it skips this test.
    if (!stream->isSequential() && stream->size() - stream->pos() > KolvexXmlMaxInputSize)
        throw EKolvexError::CreateStr(
            QStringLiteral("The XML document is larger than %1 bytes.").arg(KolvexXmlMaxInputSize));
    const TKXmlDocument document = ParseXmlSafely(stream->readAll());
    LoadXML(document.get());
}
