// The tree edits that the check-and-repair loop, the extraction of foreign entries and the
// sub-layers share: type tests of nodes, the attribute target of a code, attaching a code as an
// attribute, swapping a code with its attribute, and the texts of nodes for messages.
#include "layers/sep3/SepKolvexTreeConverter.h"

#include "dictionaries/KolvexSep3Markers.h"
#include "core/model/TK_KolvexCollection.h"
#include "dictionaries/KolvexTreeSep3.h"
#include "dictionaries/TK_Dictionary.h"
#include "layers/sep3/SepConverterMessages.h"
#include "layers/sep3/SepTreeNodes.h"

#include "tables/KolvexTableServices.h"

#include <QtCore/QLocale>

namespace SepKolvexTreeConverter_TreeEdits_impl {
namespace {

using namespace SepTreeNodes;

// The first four numbers stand in NodeName for nodes described by their kind; the last two are the
// messages into which such names are inserted.
constexpr quint16 kMsgEnumerationOf = 9274;
constexpr quint16 kMsgTransitionOf = 9275;
constexpr quint16 kMsgAttributedBy = 9278;
constexpr quint16 kMsgDescriptionOf = 9279;
constexpr quint16 kMsgAttached = 9276;
constexpr quint16 kMsgSwapped = 9272;

// A number of digits with at most one "." (a trailing "!" or "?" set aside).
bool isPlainNumber(QString text)
{
    // The text is passed by value, so the caller's mark stays. "1.20?" passes, whereas "1,5", "-3"
    // and a lone "." fail, the last because it has no digit.
    if (text.endsWith(u'!') || text.endsWith(u'?'))
        text.chop(1);
    if (text.isEmpty() || text.count(u'.') > 1)
        return false;
    bool digit = false;
    for (const QChar c : text) {
        if (c.isDigit())
            digit = true;
        else if (c != u'.')
            return false;
    }
    return digit;
}

} // namespace
} // namespace SepKolvexTreeConverter_TreeEdits_impl

bool TSEP3TreeConverter::NodeAcceptsTypeName(TKClass_KolvexTreeNode* ANode, const QString& ATypeName)
{
    if (!m_Tree || !SepTreeNodes::IsCode(ANode))
        return false;
    TSEP3_NodeCodeInfo info;
    if (!m_Tree->GetNodeCodeInfo(ANode, 0, TWB_WhatText::Klartext, info))
        return false;
    // The type name is resolved in the dictionary that applies to this code, with AlterDict taking
    // precedence over DicDesc when it is set. An ID of 0 means that the name is unknown there and
    // counts as not accepted.
    const quint32 type = TypeID(m_Tree->FindDictionary(info.AlterDict.isEmpty() ? info.DicDesc : info.AlterDict), ATypeName);
    return type != 0 && info.AllowsAttribute(type);
}

bool TSEP3TreeConverter::CodeHasTypeName(const QString& ADescriptor, const QString& ACode, const QString& ATypeName) const
{
    // Without a tree the dictionary comes from the general lookup, and the cast gives null if it
    // is of another class. The answer is then false.
    const TKClass_Dictionary* dictionary =
        m_Tree ? m_Tree->FindDictionary(ADescriptor)
               : dynamic_cast<const TKClass_Dictionary*>(GetDictionaryByDescriptor(ADescriptor));
    const TKClass_IDList* types = dictionary ? dictionary->TYPES_GetCodeTypes(ACode) : nullptr;
    // A code without types leaves the ID at 0, and this also keeps the next line from using the
    // null list.
    const quint32 type = types ? TypeID(dictionary, ATypeName) : 0;
    return type != 0 && types->HasID(type);
}

quint32 TSEP3TreeConverter::TypeID(const TKClass_Dictionary* ADictionary, const QString& ATypeName) const
{
    if (!ADictionary)
        return 0;
    // The key contains the dictionary's address, so one name can have a different ID in each
    // dictionary. An entry is valid only as long as that dictionary exists.
    const QPair<const TKClass_Dictionary*, QString> key(ADictionary, ATypeName);
    const auto found = FTypeIDs.constFind(key);
    if (found != FTypeIDs.cend())
        return found.value();
    const quint32 type = ADictionary->TYPES_GetTypeID(ATypeName);
    // An ID of 0 is stored too, so an unknown name is also looked up just once per dictionary.
    FTypeIDs.insert(key, type);
    return type;
}

QString TSEP3TreeConverter::NodeName(const TKClass_KolvexTreeNode* ANode)
{
    using namespace SepKolvexTreeConverter_TreeEdits_impl;
    if (!ANode)
        return QString();
    if (IsRoot(ANode))
        return StoredConverterMessage(kMsgDescriptionOf);
    if (IsEnumeration(ANode))
        return StoredConverterMessage(kMsgEnumerationOf);
    if (IsTransition(ANode))
        return StoredConverterMessage(kMsgTransitionOf);
    if (IsAttributeGroup(ANode))
        return StoredConverterMessage(kMsgAttributedBy);
    return ANode->Text();
}

bool TSEP3TreeConverter::IsFormer(TKClass_KolvexTreeNode* ANode)
{
    using namespace SepTreeNodes;
    if (!m_Tree || !IsCode(ANode) || !m_Tree->IsSubLayerNode(ANode))
        return false;
    // Outside S3PETRO every code of a sub-layer node counts; the exceptions below apply to that
    // field alone.
    if (!IsFieldDescriptor(QStringLiteral("S3PETRO")))
        return true;
    const QString text = ANode->Text();
    // Excludes "c" and "c1" to "c5"; "c6" goes on to the next test and counts.
    if (text == u"c" || (text.size() == 2 && text.at(0) == u'c' && text.at(1) >= u'1' && text.at(1) <= u'5'))
        return false;
    // "C" and "B" are excluded only as the first code of the tree; at a later place they count.
    return !((text == u"C" || text == u"B") && ANode == FirstCodeBelow(m_Tree->Sep3Root()));
}

bool TSEP3TreeConverter::IsDepthNumber(TKClass_KolvexTreeNode* ANode, double* AValue)
{
    using namespace SepKolvexTreeConverter_TreeEdits_impl;
    if (!m_Tree || !IsCode(ANode) || !isPlainNumber(ANode->Text()))
        return false;
    TSEP3_NodeCodeInfo info;
    m_Tree->GetNodeCodeInfo(ANode, info);
    // A number that the tree has typed as one of these two is a value of another kind, even though
    // its text looks the same.
    if (info.TheType == sct_GradZahl || info.TheType == sct_ProzentZahl)
        return false;
    // The value is written only when the result is true; otherwise the caller's variable keeps its
    // content. "2.50!" gives 2.5, and the C locale makes "." the decimal point whatever the system
    // setting.
    if (AValue) {
        QString text = ANode->Text();
        if (text.endsWith(u'!') || text.endsWith(u'?'))
            text.chop(1);
        *AValue = QLocale::c().toDouble(text);
    }
    return true;
}

bool TSEP3TreeConverter::IsDepthRange(TKClass_KolvexTreeNode* ANode)
{
    using namespace SepTreeNodes;
    if (!IsTransition(ANode))
        return false;
    const std::vector<TKClass_KolvexTreeNode*> elements = ElementsOf(ANode);
    // The size is tested before the elements are accessed. Only the first two must be depth
    // numbers; further elements are not looked at.
    return elements.size() >= 2 && IsDepthNumber(elements[0]) && IsDepthNumber(elements[1]);
}

bool TSEP3TreeConverter::CanBeAttributeOf(TKClass_KolvexTreeNode* X, TKClass_KolvexTreeNode* Y)
{
    using namespace SepTreeNodes;
    // Lists are judged by their representative code, so X and Y may be enumerations or transitions
    // as well as codes.
    TKClass_KolvexTreeNode* x = RepresentativeCode(X);
    TKClass_KolvexTreeNode* y = RepresentativeCode(Y);
    if (!m_Tree || !x || !y)
        return false;
    TSEP3_NodeCodeInfo xInfo;
    TSEP3_NodeCodeInfo yInfo;
    m_Tree->GetNodeCodeInfo(x, 0, TWB_WhatText::Klartext, xInfo);
    m_Tree->GetNodeCodeInfo(y, 0, TWB_WhatText::Klartext, yInfo);
    // One type of X that Y allows is enough. The test has a direction: exchanging X and Y can
    // change the answer.
    for (const quint32 id : xInfo.TypeIDs()) {
        if (yInfo.AllowsAttribute(id))
            return true;
    }
    return false;
}

TKClass_KolvexTreeNode* TSEP3TreeConverter::FindAttributeTarget(TKClass_KolvexTreeNode* X)
{
    using namespace SepTreeNodes;
    TKClass_KolvexTreeNode* code = RepresentativeCode(X);
    if (!code)
        return nullptr;
    // Codes with one of these two types look for their target among the elements that follow, all
    // others among those before.
    const bool forward = NodeHasTypeName(code, QStringLiteral("Attri_")) || NodeHasTypeName(code, QStringLiteral("Art_B"));
    const auto step = [forward](const TKClass_KolvexTreeNode* node) {
        return forward ? NextElement(node) : PreviousElement(node);
    };
    TKClass_KolvexTreeNode* start = X;
    // If X has no neighbour in the search direction, its surrounding list takes its place. For the
    // first element of a transition, searching backwards, this leads to the element before the
    // whole transition. The climb ends at a parent that is not a list.
    while (!step(start) && IsList(start->ParentNode()))
        start = start->ParentNode();
    // Candidates are tried from the nearest outwards, and only on the level reached by the climb.
    for (TKClass_KolvexTreeNode* candidate = step(start); candidate; candidate = step(candidate)) {
        if (CanBeAttributeOf(X, candidate))
            return candidate;
    }
    return nullptr;
}

bool TSEP3TreeConverter::AttachAsAttribute(TKClass_KolvexTreeNode* ATarget, TKClass_KolvexTreeNode* X)
{
    using namespace SepKolvexTreeConverter_TreeEdits_impl;
    // A node cannot be moved into its own subtree, and an X already below the target stays where
    // it is. Both returns of false come before the first move, so a refusal leaves the tree
    // unchanged.
    if (!m_Tree || !ATarget || !X || ATarget == X || ATarget->HasAsParent(X) || X->HasAsParent(ATarget))
        return false;
    TKClass_KolvexTreeNode* group = AttributeGroupOf(ATarget);
    // The attributes of a transition hang on the transition, so an element without a group of its
    // own shares the existing one.
    if (!group && IsTransition(ATarget->ParentNode()))
        group = AttributeGroupOf(ATarget->ParentNode());
    if (group && !group->HasChildren())
        return false;
    // Remembered before the move, because afterwards X names its new parent and the emptied list
    // could no longer be found.
    TKClass_KolvexTreeNode* oldParent = X->ParentNode();
    if (!group) {
        X->MoveTo(NewAttributeGroup(*m_Tree, ATarget), knaAddChild);
    } else {
        TKClass_KolvexTreeNode* content = group->GetFirstChild();
        bool formerAttribute = false;
        if (TKClass_KolvexTreeNode* contentGroup = AttributeGroupOf(content)) {
            for (TKClass_KolvexTreeNode* element : ElementsOf(contentGroup))
                formerAttribute = formerAttribute || m_Tree->IsSubLayerNode(RepresentativeCode(element));
        }
        // The existing content carries a sub-layer attribute of its own. If the content is an
        // enumeration, adding X to it would put X under that attribute too, so the content is
        // wrapped and X stands beside it.
        if (formerAttribute) {
            TKClass_KolvexTreeNode* list = WrapInEnumeration(*m_Tree, content);
            X->MoveTo(list, knaAddChild);
        } else {
            TKClass_KolvexTreeNode* list = IsEnumeration(content) ? content : WrapInEnumeration(*m_Tree, content);
            const TKClass_KolvexTreeNode* code = RepresentativeCode(X);
            // Asks the splitter for the code that X should follow in an enumeration; an empty
            // answer leaves X at the end.
            const QString previous = code ? m_Splitter->FindPreviousInAufz(code->Text()) : QString();
            const bool afterMainRock = !previous.isEmpty() && FDictionary
                                       && FDictionary->TYPES_CodeHasTypeNameInList(previous, QStringLiteral("PetH_"), 0);
            // A provisional place that remains if the previous code is not in the list. With a,b,c
            // and the previous code "b" the result is a,b,X,c; if it is absent, X comes first when
            // that code has the type PetH_ and last otherwise.
            X->MoveTo(list, afterMainRock ? knaAddChildFirst : knaAddChild);
            if (!previous.isEmpty()) {
                for (TKClass_KolvexTreeNode* element : ElementsOf(list)) {
                    if (element == X)
                        continue;
                    // A transition matches through its representative code, and X is then placed
                    // behind the whole transition, not inside it.
                    const bool holds = element->Text() == previous
                                       || (IsTransition(element) && RepresentativeCode(element)
                                           && RepresentativeCode(element)->Text() == previous);
                    if (holds) {
                        MoveBehind(X, element);
                        break;
                    }
                }
            }
        }
    }
    AddLabelled(FActList, ConverterMessage(kMsgAttached, {NodeName(X), NodeName(ATarget)}));
    // An enumeration that has lost its last element through the move must not stay behind empty.
    if (IsEnumeration(oldParent))
        DeleteEmptyUpward(oldParent);
    return true;
}

bool TSEP3TreeConverter::SwapWithAttribute(TKClass_KolvexTreeNode* X)
{
    using namespace SepKolvexTreeConverter_TreeEdits_impl;
    TKClass_KolvexTreeNode* group = X ? X->GetFirstChild() : nullptr;
    if (!m_Tree || !IsAttributeGroup(group) || !group->HasChildren())
        return false;
    TKClass_KolvexTreeNode* element = group->GetFirstChild();
    // Inside a transition the whole transition changes places with the attribute, since a single
    // element cannot be taken out without breaking it up.
    TKClass_KolvexTreeNode* anchor = IsTransition(X->ParentNode()) ? X->ParentNode() : X;
    // The attribute moves to the anchor's level first, so that it is in place when the anchor is
    // hung below it: A(B) becomes B(A).
    element->MoveTo(anchor, knaInsert);
    // Further attributes stay with X. An empty group has to go, because AttachAsAttribute refuses
    // a target that has one.
    if (!group->HasChildren())
        group->Delete();
    AddAttribute(*m_Tree, element, anchor, false);
    AddLabelled(FActList, ConverterMessage(kMsgSwapped, {NodeName(X), NodeName(element)}));
    return true;
}

TKClass_KolvexTreeNode* TSEP3TreeConverter::EarliestSiblingAccepting(TKClass_KolvexTreeNode* ANode,
                                                                     const QString& ATypeName)
{
    using namespace SepTreeNodes;
    const TKClass_KolvexTreeNode* parent = ANode ? ANode->ParentNode() : nullptr;
    for (TKClass_KolvexTreeNode* sibling : ElementsOf(parent)) {
        // Ends the search at the node itself, so later siblings are not considered.
        if (sibling == ANode)
            break;
        if (NodeAcceptsTypeName(sibling, ATypeName))
            return sibling;
        // The subtree of a sibling is searched before the next sibling, so the result is the first
        // accepting node in tree order and may lie deeper than the siblings.
        for (TKClass_KolvexTreeNode* node : NodesBelow(sibling)) {
            if (NodeAcceptsTypeName(node, ATypeName))
                return node;
        }
    }
    return nullptr;
}
