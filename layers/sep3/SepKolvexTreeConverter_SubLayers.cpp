// The SEP3 converter's sub-layers: the sub-layer formers (and depth ranges inside the layer) of
// the petrography, genesis and stratigraphy, the sub-layers taken out of the main description,
// their conversion, and the rock a sub-layer without a main component gets by its kind.
#include "layers/sep3/SepKolvexTreeConverter.h"

#include "core/messages/EKolvexError.h"
#include "core/model/TK_KolvexCollection.h"
#include "dictionaries/KolvexSep3Markers.h"
#include "dictionaries/KolvexTreeSep3.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeTypes.h"
#include "layers/sep3/SV_LayerStatistics.h"
#include "layers/sep3/SepConverterMessages.h"
#include "layers/sep3/SepTreeNodes.h"
#include "tables/KolvexTableServices.h"

#include <QtCore/QStringList>

#include <exception>

namespace SepKolvexTreeConverter_SubLayers_impl {
namespace {

using namespace SepTreeNodes;

constexpr quint16 kMsgSplitOff = 9287;
constexpr quint16 kMsgNoDictionary = 1861;
constexpr quint16 kMsgForeignFailure = 2000;
const QString kDepthFormer = QStringLiteral("lg");
const QString kLineBreak = QStringLiteral("\r\n");

// The code a former takes when it does not stand at the top level.
const char* const kFormerMapping[][2] = {
    {"zwi", "izw"}, {"smi", "smz"}, {"slt", "slo"}, {"slrv", "slrn"}, {"shp", "shu"}, {"shl", "sho"},
    {"sfv", "str"}, {"nst", "nes"}, {"ls", "lse"},  {"lg", "lw"},     {"lag", "lw"},  {"ktv", "ktn"},
    {"knv", "kni"}, {"flas", "fls"}, {"en", "enl"}, {"con", "coc"},   {"ban", "bnk"}, {"ag", "agg"},
    {"ad", "adi"},
};

// A quantity code: "qn" and a digit.
bool isQuantity(const TKClass_KolvexTreeNode* node)
{
    // The size test comes first in effect: text of exactly three characters makes at(2) valid here
    // and in the callers that later read the digit from it, so "qn2" passes while "qn" and "qn12"
    // do not.
    return IsCode(node) && node->Text().size() == 3 && node->Text().startsWith(QStringLiteral("qn"))
           && node->Text().at(2).isDigit();
}

// The SART key without its combined kinds, its mark and its quantity.
QString reducedKey(const QString& key)
{
    // Cutting at the first "(" before dropping digits matters, because the quantity stands before
    // the bracket: "ban2(lw)" becomes "ban2" and then "ban". A key made of digits alone ends up
    // empty.
    QString reduced = key.section(u'(', 0, 0).section(u'?', 0, 0);
    while (!reduced.isEmpty() && reduced.back().isDigit())
        reduced.chop(1);
    return reduced;
}

// Takes off one trailing mark at most, so "3.5?" gives "3.5", and text without a mark comes back
// unchanged.
QString withoutMark(QString text)
{
    if (text.endsWith(u'!') || text.endsWith(u'%') || text.endsWith(u'?'))
        text.chop(1);
    return text;
}

// The subtree below the former written out: each attribute group in brackets, codes separated
// by "," ("-" inside a transition), a code after ")" by ",".
void writeSubtree(const TKClass_KolvexTreeNode* node, QString& text, bool& afterItem)
{
    // afterItem is passed by reference so that what a nested call wrote is still known to the next
    // sibling. Without it, a code following a nested list would lose its separator.
    for (const TKClass_KolvexTreeNode* child = node->GetFirstChild(); child; child = child->GetNextSibling()) {
        if (IsAttributeGroup(child)) {
            text += u'(';
            // Reset so that the first code inside the bracket gets no leading comma; it is set
            // again after the closing bracket, which gives "a(b,c),d".
            afterItem = false;
            writeSubtree(child, text, afterItem);
            text += u')';
            afterItem = true;
        } else if (IsCode(child)) {
            if (afterItem)
                text += IsTransition(child->ParentNode()) ? u'-' : u',';
            text += child->Text();
            afterItem = true;
            writeSubtree(child, text, afterItem);
        } else {
            // Enumerations and transitions write nothing themselves, and only their contents reach
            // the text.
            writeSubtree(child, text, afterItem);
        }
    }
}

QString childDownText(const TKClass_KolvexTreeNode* former)
{
    QString text;
    bool afterItem = false;
    writeSubtree(former, text, afterItem);
    if (text.startsWith(u'(') && text.size() >= 2 && text.at(text.size() - 2) == u')')
        text = text.mid(1, text.size() - 2);
    return text;
}

QString joined(const TStringList& list)
{
    QStringList texts;
    for (qsizetype i = 0; i < list.Count(); ++i)
        texts.append(list.Strings(i));
    return texts.join(kLineBreak);
}

} // namespace
} // namespace SepKolvexTreeConverter_SubLayers_impl

// Compares the whole code and returns it unchanged when it is not in the table, which is how
// DetectSubLayers tells that nothing was mapped. No replacement is itself a key of the table, so
// mapping twice gives the same result as mapping once: "lag" becomes "lw" and stays "lw".
QString TSEP3TreeConverter::MapSubLayerFormer(const QString& ACode)
{
    using namespace SepKolvexTreeConverter_SubLayers_impl;
    for (const auto& entry : kFormerMapping) {
        if (ACode == QLatin1StringView(entry[0]))
            return QString::fromLatin1(entry[1]);
    }
    return ACode;
}

// Builds the combined kind with A as the outer one. "ban" and "lw" give "ban(lw)"; when A already
// has a bracket, B goes in before its last character without a separator, so "ban(lw)" and "agg"
// give "ban(lwagg)". A with a bracket is therefore expected to end in ")".
QString TSEP3TreeConverter::FoldSartKey(const QString& A, const QString& B)
{
    if (A.contains(u'('))
        return A.left(A.size() - 1) + B + A.right(1);
    return A + u'(' + B + u')';
}

// Walks the tree once in document order. Depths inside the layer are first turned into an "lg"
// former with the described text below it, then each former is either renamed by the mapping or
// handed to SplitOffSubLayer, which moves its text into m_SubschichtList and removes it from the
// tree.
void TSEP3TreeConverter::DetectSubLayers()
{
    using namespace SepKolvexTreeConverter_SubLayers_impl;
    TKClass_KolvexTreeNode* root = m_Tree ? m_Tree->Sep3Root() : nullptr;
    if (!root)
        return;
    // The depth attribute of a code that takes numbers legitimately is no sub-layer.
    const auto legitimate = [this](const TKClass_KolvexTreeNode* node, bool rangeOnly) {
        TKClass_KolvexTreeNode* owner = CodeAbove(node);
        if (!owner)
            return false;
        // A range has more excuses than a single number: it may also belong to a code with a field
        // prefix, or to one that accepts degrees or counts. A single number is excused only by
        // "tiefe".
        if (rangeOnly && (HasFieldPrefix(owner->Text()) || NodeAcceptsTypeName(owner, QStringLiteral("grad"))
                          || NodeAcceptsTypeName(owner, QStringLiteral("zahl"))))
            return true;
        return NodeAcceptsTypeName(owner, QStringLiteral("tiefe"));
    };
    const auto inLayer = [this](TKClass_KolvexTreeNode* number) {
        double value = 0.0;
        // The order of the two tests is needed, since value is filled by IsDepthNumber and means
        // nothing unless that succeeds.
        return IsDepthNumber(number, &value) && m_Tree->IsDepthInLayerBounds(value);
    };
    TKClass_KolvexTreeNode* node = root->GetFirstChild();
    TKClass_KolvexTreeNode* resumed = nullptr;
    // Each step moves the walk forward or takes nodes out; the bound only guards the walk.
    qsizetype bound = 4 * qsizetype(NodesBelow(root).size() + 1) + 10;
    // HasAsParent ends the walk once it has left the root's subtree. The bound is fixed before any
    // node is inserted; with 20 nodes below the root it allows 94 steps.
    while (node && node->HasAsParent(root) && bound-- > 0) {
        TKClass_KolvexTreeNode* created = nullptr;
        // Cleared where "lg" is made from a range or from a number on its own. Otherwise the
        // mapping further down would rename such a former to "lw" when it is nested and skip
        // splitting it off.
        bool mapped = true;
        if (IsDepthRange(node)) {
            const std::vector<TKClass_KolvexTreeNode*> numbers = ElementsOf(node);
            // Both ends have to lie inside the layer; a range with one end outside stays part of
            // the description.
            if (inLayer(numbers[0]) && inLayer(numbers[1]) && !legitimate(node, true)) {
                created = InsertFormerForRange(node);
                mapped = false;
            }
        } else if (IsCode(node) && inLayer(node) && !IsTransition(node->ParentNode()) && !legitimate(node, false)) {
            TKClass_KolvexTreeNode* group = node->GetFirstChild();
            // A number without attributes simply moves below the new former, so 3.5 becomes
            // lg(3.5).
            if (!IsAttributeGroup(group)) {
                created = NewNodeBefore(*m_Tree, node, kDepthFormer);
                node->MoveTo(NewAttributeGroup(*m_Tree, created), knaAddChild);
                mapped = false;
            } else if (TKClass_KolvexTreeNode* list = group->GetFirstChild(); IsEnumeration(list)) {
                // The number goes to the head of its own attribute list: 3.5(a,b) becomes
                // lg(3.5,a,b). The number's old group is empty after that and has to be removed.
                created = NewNodeBefore(*m_Tree, node, kDepthFormer);
                list->MoveTo(NewAttributeGroup(*m_Tree, created), knaAddChild);
                node->MoveTo(list, knaAddChildFirst);
                DeleteEmptyUpward(group);
            } else {
                // A number with attributes stands for the range from it to itself.
                TKClass_KolvexTreeNode* range =
                    NewNodeBefore(*m_Tree, node, KolvexSep3Markers::Text(KolvexSep3Markers::Transition));
                // The copy carries only the text and comes first, while the original node follows
                // with its attributes: 3.5(a) becomes 3.5-3.5(a). InsertFormerForRange looks for
                // attributes on the second number, so this order decides whether they are found.
                NewChild(*m_Tree, range, node->Text());
                node->MoveTo(range, knaAddChild);
                created = InsertFormerForRange(range);
                mapped = false;
            }
        }
        if (created)
            node = created;
        if (created || IsFormer(node)) {
            // Below the top level a former whose code is in the table is only renamed here and the
            // walk moves on; it is not split off in this step.
            if (mapped && !IsTopLevel(node)) {
                const QString code = MapSubLayerFormer(node->Text());
                if (code != node->Text()) {
                    node->SetText(code);
                    node = node->GetNext();
                    continue;
                }
            }
            // After a successful split the former is gone from the tree, so the walk must go on
            // from the node handed back, never from the old pointer. The message reads the key
            // from the last list entry, the sub-layer just added.
            TKClass_KolvexTreeNode* next = nullptr;
            if (SplitOffSubLayer(node, next)) {
                AddLabelled(FActList, ConverterMessage(kMsgSplitOff, {m_SubschichtList.Item(SubLayerCount() - 1)->SARTKey()}));
                resumed = next;
                node = next;
                continue;
            }
        }
        node = node->GetNext();
    }
    // A transition or attribute group that the walk resumed at and that was left empty goes;
    // one that still holds codes stays for the check to report.
    if (resumed && IsInSubtree(root, resumed) && (IsTransition(resumed) || IsAttributeGroup(resumed))
        && !resumed->HasChildren())
        DeleteEmptyUpward(resumed);
}

// Creates an "lg" former for a depth range and puts the range first below it, followed by what the
// range describes. Which nodes those are depends on where the range stands: as sole attribute of a
// code, inside a nested list, or at the top level. The tree is rearranged in place and the new
// former is returned.
TKClass_KolvexTreeNode* TSEP3TreeConverter::InsertFormerForRange(TKClass_KolvexTreeNode* ARange)
{
    using namespace SepKolvexTreeConverter_SubLayers_impl;
    TKClass_KolvexTreeNode* parent = ARange->ParentNode();
    TKClass_KolvexTreeNode* former = nullptr;
    if (IsAttributeGroup(parent) && IsCode(parent->ParentNode())) {
        // The range described a code: the former takes the code with the range.
        TKClass_KolvexTreeNode* code = parent->ParentNode();
        // The code's whole attribute group moves to the former and the code joins the list behind
        // the range, so a(2-3) becomes lg(2-3,a).
        former = NewNodeBefore(*m_Tree, code, kDepthFormer);
        parent->MoveTo(former, knaAddChild);
        TKClass_KolvexTreeNode* list = WrapInEnumeration(*m_Tree, ARange);
        code->MoveTo(list, knaAddChild);
    } else if (IsEnumeration(parent) && !IsRoot(parent->ParentNode())) {
        // The code and the holder are looked up before the list moves, because afterwards the
        // list's parents lead to the new former instead.
        TKClass_KolvexTreeNode* code = CodeAbove(parent);
        TKClass_KolvexTreeNode* holder = parent->ParentNode();
        if (code)
            former = NewNodeBefore(*m_Tree, code, kDepthFormer);
        else if (IsEnumeration(holder) && IsRoot(holder->ParentNode()))
            former = NewChild(*m_Tree, holder, kDepthFormer);
        else
            former = NewNodeBefore(*m_Tree, parent, kDepthFormer);
        parent->MoveTo(NewAttributeGroup(*m_Tree, former), knaAddChild);
        ARange->MoveTo(parent, knaAddChildFirst);
        // The code becomes the element right after the range: a(b,2-3) turns into lg(2-3,a,b). The
        // group that held the list is then empty and is cleaned away.
        if (code) {
            MoveBehind(code, ARange);
            DeleteEmptyUpward(holder);
        }
    } else {
        // At the top level: the former takes the range's place.
        former = NewNodeBefore(*m_Tree, ARange, kDepthFormer);
        const std::vector<TKClass_KolvexTreeNode*> numbers = ElementsOf(ARange);
        // Attributes written after the range hang on its second number. They are passed to the
        // former, with the range put in front: 2-3(a,b) becomes lg(2-3,a,b). An empty group takes
        // the range alone.
        if (TKClass_KolvexTreeNode* group = AttributeGroupOf(numbers[1])) {
            group->MoveTo(former, knaAddChild);
            TKClass_KolvexTreeNode* content = group->GetFirstChild();
            if (!content)
                ARange->MoveTo(group, knaAddChild);
            else
                ARange->MoveTo(IsEnumeration(content) ? content : WrapInEnumeration(*m_Tree, content), knaAddChildFirst);
        } else {
            // Without attributes the range claims the elements behind it up to the next stop node.
            // They are collected first and moved later, since moving one would change what
            // NextElement finds from it.
            std::vector<TKClass_KolvexTreeNode*> taken{ARange};
            for (TKClass_KolvexTreeNode* next = NextElement(ARange); next && !IsStopNode(next); next = NextElement(next))
                taken.push_back(next);
            TKClass_KolvexTreeNode* list = NewChild(*m_Tree, NewAttributeGroup(*m_Tree, former),
                                                    KolvexSep3Markers::Text(KolvexSep3Markers::Enumeration));
            for (TKClass_KolvexTreeNode* element : taken)
                element->MoveTo(list, knaAddChild);
        }
    }
    return former;
}

bool TSEP3TreeConverter::IsStopNode(TKClass_KolvexTreeNode* ANode)
{
    using TTest = bool (TSEP3TreeConverter::*)(TKClass_KolvexTreeNode*);
    // The stop nodes: another former, a depth range, a quantity or intensity before a former,
    // "enl" and a lime content.
    static constexpr TTest kStops[] = {&TSEP3TreeConverter::IsFormer, &TSEP3TreeConverter::IsDepthRange,
                                       &TSEP3TreeConverter::IsCountBeforeFormer, &TSEP3TreeConverter::IsLimeContent};
    // A null node counts as a stop too, so the end of a list and a real stop node are treated
    // alike.
    if (!ANode || ANode->Text() == u"enl")
        return true;
    for (const TTest test : kStops) {
        if ((this->*test)(ANode))
            return true;
    }
    return false;
}

bool TSEP3TreeConverter::IsCountBeforeFormer(TKClass_KolvexTreeNode* ANode)
{
    // Any code starting with "qn" counts, whatever its length, which is looser than isQuantity. It
    // matters only directly before a former: in "a,qn2,ban" the run that starts at "a" ends before
    // "qn2", leaving the quantity to "ban".
    const bool quantity = SepTreeNodes::IsCode(ANode) && ANode->Text().startsWith(QStringLiteral("qn"));
    const bool intensity = IsFieldDescriptor(QStringLiteral("S3PETRO")) && NodeHasTypeName(ANode, QStringLiteral("Attri_int"));
    return (quantity || intensity) && IsFormer(SepTreeNodes::NextElement(ANode));
}

bool TSEP3TreeConverter::IsLimeContent(TKClass_KolvexTreeNode* ANode)
{
    // A transition is judged by its representative code, so a span of lime contents stops a run
    // just as a single one does.
    const TKClass_KolvexTreeNode* code = SepTreeNodes::IsTransition(ANode) ? SepTreeNodes::RepresentativeCode(ANode) : ANode;
    return SepTreeNodes::IsCode(code) && CodeHasTypeName(QStringLiteral("S3KALK"), code->Text(), QStringLiteral("Grad_Kalk"));
}

// AX fits below AY when at least one type of AX is listed among the attributes AY accepts. The
// relation has a direction, which is why CombineSubLayerKinds asks both ways. Without the S3SART
// dictionary, or with a code it lacks, the answer is false and nothing is combined.
bool TSEP3TreeConverter::CanBeSartAttributeOf(const QString& AX, const QString& AY) const
{
    const auto* sart = dynamic_cast<const TKClass_Dictionary*>(GetDictionaryByDescriptor(QStringLiteral("S3SART")));
    if (!sart)
        return false;
    const auto find = [sart](const QString& text) -> const TKClass_DictionaryCode* {
        QChar mark = u' ';
        if (const TKClass_DictionaryCode* code = sart->SEARCH_CODEExt(text, mark))
            return code;
        // Keys may carry a quantity digit added by SplitOffSubLayer. The full text is tried first,
        // and only then the text without a final 1 to 5, so "ban2" can still be found as "ban".
        const QChar last = text.isEmpty() ? QChar() : text.back();
        mark = u' ';
        return last >= u'1' && last <= u'5' ? sart->SEARCH_CODEExt(text.left(text.size() - 1), mark) : nullptr;
    };
    const TKClass_DictionaryCode* x = find(AX);
    const TKClass_DictionaryCode* y = find(AY);
    const TKClass_DictionaryCodeTypes* xTypes = x ? x->GetCodeTypes() : nullptr;
    const TKClass_DictionaryCodeTypes* yTypes = y ? y->GetCodeTypes() : nullptr;
    if (!xTypes || !yTypes || !xTypes->GetTypes() || !yTypes->GetAttributes())
        return false;
    for (qsizetype i = 0; i < xTypes->GetTypes()->Count(); ++i) {
        if (yTypes->GetAttributes()->HasID(xTypes->GetTypes()->GetID(i)))
            return true;
    }
    return false;
}

// Merges the kind in Y into X. X is the node that survives whichever kind becomes the outer one;
// only its text tells them apart, as x(y) or y(x). If neither accepts the other, both nodes stay
// untouched.
void TSEP3TreeConverter::CombineSubLayerKinds(TKClass_KolvexTreeNode* X, TKClass_KolvexTreeNode* Y)
{
    using namespace SepTreeNodes;
    const QString x = X->Text();
    const QString y = Y->Text();
    if (CanBeSartAttributeOf(y, x))
        X->SetText(FoldSartKey(x, y));
    else if (CanBeSartAttributeOf(x, y))
        X->SetText(FoldSartKey(y, x));
    else
        return;
    // Y's attributes have to move before Y is deleted, or they would go with it. The loop relies
    // on AddAttribute taking the content out of the group each time.
    if (TKClass_KolvexTreeNode* group = AttributeGroupOf(Y)) {
        while (TKClass_KolvexTreeNode* content = group->GetFirstChild())
            AddAttribute(*m_Tree, X, content, false);
    }
    // The parent is remembered because Y cannot be asked for it after Delete. A list left with one
    // element is then dissolved, and an empty one removed.
    TKClass_KolvexTreeNode* parent = Y->ParentNode();
    Y->Delete();
    if (parent->HasChildren())
        LiftSingleElement(parent);
    else
        DeleteEmptyUpward(parent);
}

// Turns the former X into an entry of m_SubschichtList and deletes it from the tree. Sources of
// text are tried in a fixed order, each only if the earlier ones gave nothing. On true, X is gone
// and ANext is where the walk goes on. On false no text was found and X stays, though
// rearrangements from steps 1 and 2 remain.
bool TSEP3TreeConverter::SplitOffSubLayer(TKClass_KolvexTreeNode* X, TKClass_KolvexTreeNode*& ANext)
{
    using namespace SepKolvexTreeConverter_SubLayers_impl;
    ANext = nullptr;
    if (!m_Tree || !X)
        return false;
    // 1. A former alone in a nested list takes the list's place with the list as its attribute,
    // with the quantity written before it or owning the list.
    TKClass_KolvexTreeNode* parent = X->ParentNode();
    if (!X->HasChildren() && IsEnumeration(parent) && !IsRoot(parent->ParentNode())) {
        TKClass_KolvexTreeNode* previous = PreviousElement(X);
        TKClass_KolvexTreeNode* owner = IsAttributeGroup(parent->ParentNode()) ? parent->ParentNode()->ParentNode() : nullptr;
        TKClass_KolvexTreeNode* place = parent;
        // The digit of the quantity is appended to the former and the quantity node disappears:
        // both (qn2,ban,b) and qn2(ban,b) become ban2(b).
        if (isQuantity(previous)) {
            X->SetText(X->Text() + previous->Text().at(2));
            previous->Delete();
        } else if (isQuantity(owner)) {
            X->SetText(X->Text() + owner->Text().at(2));
            place = owner;
        }
        // X has to leave the list before the list is hung below X, otherwise the list would end up
        // inside its own element.
        X->MoveTo(place, knaInsert);
        parent->MoveTo(NewAttributeGroup(*m_Tree, X), knaAddChild);
        if (place == owner)
            owner->Delete();
        // If X was the list's only element, the list is now empty; it goes, so that step 3 does
        // not take it for a description.
        if (!parent->HasChildren())
            DeleteEmptyUpward(parent);
    }
    // 2. Kinds written next to each other become one key.
    TKClass_KolvexTreeNode* following = NextElement(X);
    if (IsEnumeration(following))
        following = RepresentativeCode(following);
    if (IsCode(following)) {
        const bool intensity = IsFieldDescriptor(QStringLiteral("S3PETRO"))
                               && NodeHasTypeName(following, QStringLiteral("Attri_int"));
        // A quantity or intensity behind X is offered for combining only when another former
        // follows it.
        if (IsFormer(following)
            || (IsFormer(NextElement(following)) && (following->Text().startsWith(QStringLiteral("qn")) || intensity)))
            CombineSubLayerKinds(X, following);
    }
    TKClass_KolvexTreeNode* preceding = PreviousElement(X);
    for (int i = 0; i < 2 && preceding; ++i, preceding = PreviousElement(preceding)) {
        if (IsCode(preceding)
            && (CodeHasTypeName(QStringLiteral("S3PETRO"), preceding->Text(), QStringLiteral("Art_B"))
                || CodeHasTypeName(QStringLiteral("S3PETRO"), preceding->Text(), QStringLiteral("Attri_int")))) {
            CombineSubLayerKinds(X, preceding);
            // Combining may have deleted the preceding node, so the loop must not step on from it.
            // The first element of a fitting type ends the search even if it could not be
            // combined.
            break;
        }
    }
    // 3. The sub-layer's text: below the former, the code it describes, after it, before it.
    QString text;
    TDirections direction = Direction_ChildDown;
    bool keepTree = false;
    TKClass_KolvexTreeNode* group = AttributeGroupOf(X);
    if (group && group->HasChildren()) {
        text = childDownText(X);
        keepTree = true;
    }
    if (text.isEmpty() && IsAttributeGroup(X->ParentNode()) && IsCode(X->ParentNode()->ParentNode())) {
        // The former is the attribute of the code it describes, as in a(ban). Swapping the two
        // texts makes it ban(a), and X then points to the outer node so that the removal below
        // takes out the whole construct. Only the text "a" goes to the sub-layer, which is parsed
        // again later.
        TKClass_KolvexTreeNode* code = X->ParentNode()->ParentNode();
        text = code->Text();
        code->SetText(X->Text());
        X->SetText(text);
        X = code;
        direction = Direction_ChildUp;
    }
    const auto written = [](const TKClass_KolvexTreeNode* node) {
        const QString text = SubtreeText(node);
        return IsEnumeration(node) && !text.isEmpty() ? QString(u'(' + text + u')') : text;
    };
    // Elements after the former are taken up to the next stop node: from "ban,a,b,lag" the former
    // "ban" takes "a,b". They also move below it, so the sub-layer can be given the tree part and
    // not just the text.
    if (text.isEmpty()) {
        std::vector<TKClass_KolvexTreeNode*> taken;
        for (TKClass_KolvexTreeNode* next = NextElement(X); next && !IsStopNode(next); next = NextElement(next))
            taken.push_back(next);
        QStringList parts;
        for (const TKClass_KolvexTreeNode* node : taken)
            parts.append(written(node));
        text = parts.join(u',');
        if (!text.isEmpty()) {
            TKClass_KolvexTreeNode* target = group ? group : NewAttributeGroup(*m_Tree, X);
            if (taken.size() > 1)
                target = NewChild(*m_Tree, target, KolvexSep3Markers::Text(KolvexSep3Markers::Enumeration));
            for (TKClass_KolvexTreeNode* node : taken)
                node->MoveTo(target, knaAddChild);
            direction = Direction_Forward;
            keepTree = true;
        }
    }
    // The last resort is the single element before the former, and it is refused when X is itself
    // a main rock of type PetH_. keepTree stays false, so this sub-layer is handed over as text.
    if (text.isEmpty() && !NodeHasTypeName(X, QStringLiteral("PetH_"))) {
        if (TKClass_KolvexTreeNode* previous = PreviousElement(X)) {
            text = written(previous);
            if (!text.isEmpty()) {
                previous->MoveTo(group ? group : NewAttributeGroup(*m_Tree, X), knaAddChild);
                direction = Direction_Backward;
            }
        }
    }
    if (text.isEmpty())
        return false;
    // 4. The sub-layer; 5. the former leaves the description.
    TSubSchicht* layer = m_SubschichtList.AddSchicht(X->Text(), text, direction, FDescriptor);
    // Has to run while X is still in the tree, before the anchor is deleted. MakeSubLayer later
    // chooses its path by whether a tree was set here.
    if (keepTree)
        layer->SetTreeAndNode(X);
    if (!FWithInterpretation)
        ++m_stat->m_SubLayerCnt;
    // A former inside a transition takes the whole transition with it, since half of one would
    // make no sense. The following node is determined before the deletion because it is found from
    // the anchor.
    TKClass_KolvexTreeNode* anchor = IsTransition(X->ParentNode()) ? X->ParentNode() : X;
    ANext = NextAfterSubtree(anchor);
    anchor->Delete();
    return true;
}

// Converts each collected sub-layer in turn, using the converter's own tree, dictionary and
// message lists as working state. Errors are caught per sub-layer, so one that fails does not keep
// the rest from being converted.
void TSEP3TreeConverter::MakeSublayers(double AOK, double AUK)
{
    using namespace SepKolvexTreeConverter_SubLayers_impl;
    if (!m_Tree)
        return;
    for (qsizetype i = 0; i < m_SubschichtList.Count(); ++i) {
        TSubSchicht* layer = m_SubschichtList.Item(i);
        // The lists are shared by all sub-layers and are joined into the current one's texts
        // further down; left uncleared, messages of the previous sub-layer would show up here.
        FErrList.Clear();
        FActList.Clear();
        FKlarList.Clear();
        // The text is saved as the original first, because a successful conversion overwrites
        // Schicht with the converted form.
        layer->SetOriginal(layer->Schicht());
        SetFieldDictionary(layer->SrcFieldDictionary());
        try {
            if (!FDictionary) {
                AddLabelled(FErrList, ConverterMessage(kMsgNoDictionary));
                layer->SetFehler(kMsgNoDictionary);
            } else {
                MakeSubLayer(*layer, AOK, AUK);
            }
        } catch (const std::exception& e) {
            const auto* error = dynamic_cast<const EKolvexError*>(&e);
            AddLabelled(FErrList, ExceptionMessage(e));
            // An error number of the converter's own exception is kept if it is not zero; any
            // other exception is recorded as 2000. The result is never 0, so a sub-layer that
            // threw cannot pass the success test below.
            layer->SetFehler(error && error->KDError() != 0 ? error->KDError() : kMsgForeignFailure);
        }
        if (FErrList.Count() > 0) {
            layer->SetFehlerText(joined(FErrList));
            if (IsFieldDescriptor(QStringLiteral("S3PETRO")))
                layer->SetFehlerTyp(QStringLiteral("P-Fehler (SART)"));
            else if (IsFieldDescriptor(QStringLiteral("S3GENES")))
                layer->SetFehlerTyp(QStringLiteral("G-Fehler (SART)"));
            else if (IsFieldDescriptor(QStringLiteral("S3STRAT")))
                layer->SetFehlerTyp(QStringLiteral("S-Fehler (SART)"));
            m_stat->m_SubSchichtError.AddStrings(FErrList);
            if (!FWithInterpretation)
                ++m_stat->m_ErrSubLayerCnt;
        }
        // Success depends on the error number, not on the messages. With any other number Schicht
        // keeps its unconverted text.
        if (layer->Fehler() == 0) {
            layer->SetSchicht(SubtreeText(m_Tree->Sep3Root()));
            if (!FWithInterpretation)
                ++m_stat->m_succSubLayerCnt;
        }
        if (FActList.Count() > 0)
            layer->SetActText(joined(FActList));
        if (FKlarList.Count() > 0)
            layer->SetKlarText(joined(FKlarList));
    }
}

// Loads one sub-layer into m_Tree, either from the tree part kept when it was split off or by
// parsing its text, and then treats both alike: opening depths go to the errata, a missing rock is
// supplied, and the syntax check gives the error number.
void TSEP3TreeConverter::MakeSubLayer(TSubSchicht& ALayer, double AOK, double AUK)
{
    using namespace SepKolvexTreeConverter_SubLayers_impl;
    if (ALayer.HasTree()) {
        TKClass_KolvexTreeNode* former = nullptr;
        ALayer.GetTreeAndNode(*m_Tree, former);
        // The former's attributes are the description.
        while (TKClass_KolvexTreeNode* child = former->GetFirstChild())
            child->MoveTo(former, knaInsert);
        former->Delete();
        TKClass_KolvexTreeNode* root = m_Tree->Sep3Root();
        // What hung below the former is now at the top, still inside an attribute group. The group
        // is relabelled as an enumeration, and lists directly inside it are dissolved so that no
        // list is nested in a list: group(list(a,b)) becomes list(a,b).
        if (TKClass_KolvexTreeNode* first = root->GetFirstChild(); IsAttributeGroup(first)) {
            first->SetText(KolvexSep3Markers::Text(KolvexSep3Markers::Enumeration));
            for (TKClass_KolvexTreeNode* element : ElementsOf(first)) {
                if (!IsEnumeration(element))
                    continue;
                while (TKClass_KolvexTreeNode* child = element->GetFirstChild())
                    child->MoveTo(element, knaInsert);
                element->Delete();
            }
        }
        // These settings are made by hand because this path does not call CreateTreeSEP3, which
        // gets the dictionary and depths as arguments.
        m_Tree->KolvexType = kft_SEP3Syntax;
        m_Tree->DefDict = FDescriptor;
        m_Tree->OK = AOK;
        m_Tree->UK = AUK;
        // Replaces the original saved by MakeSublayers with the text of the tree as it stands
        // without the former; the text path below keeps the saved one.
        ALayer.SetOriginal(SubtreeText(m_Tree->Sep3Root()));
        m_Tree->ChangeToSublayer();
    } else {
        // Quoted text is masked in a local copy before parsing, and UnmaskQuotedNodes restores it
        // in the nodes afterwards. The sub-layer's own text is not altered by this.
        QString text = ALayer.Schicht();
        MaskQuotedText(text);
        m_Tree->CreateTreeSEP3(FDescriptor, text, AOK, AUK, true);
    }
    if (IsMarkerText(ALayer.Original(), KolvexSep3Markers::AttributeGroup)
        || IsMarkerText(ALayer.Original(), KolvexSep3Markers::Blank))
        ALayer.SetOriginal(QString());
    UnmaskQuotedNodes();
    ConvertPlainTexts();
    TKClass_KolvexTreeNode* root = m_Tree->Sep3Root();
    if (!root)
        return;
    // The depths that open the sub-layer go to its errata.
    TKClass_KolvexTreeNode* first = FirstCodeBelow(root);
    // Only a range whose first number is the very first code counts as the sub-layer's depths. For
    // 2-3?,a the errata get DF 2 and DT 3, and "a" remains.
    if (first && IsDepthRange(first->ParentNode()) && ElementsOf(first->ParentNode()).front() == first) {
        TKClass_KolvexTreeNode* range = first->ParentNode();
        const std::vector<TKClass_KolvexTreeNode*> numbers = ElementsOf(range);
        ALayer.AddErratum(QStringLiteral("DF:"), QStringLiteral(","), withoutMark(numbers[0]->Text()));
        ALayer.AddErratum(QStringLiteral("DT:"), QStringLiteral(","), withoutMark(numbers[1]->Text()));
        DeleteKeepingAttributes(range);
        LiftNestedEnumerations(root);
        // The old pointer led into the range just deleted, so the first code has to be looked up
        // again before the next test.
        first = FirstCodeBelow(root);
    }
    // A single depth stands for both ends: 3.5! gives DF and DT the value 3.5.
    if (first && IsDepthNumber(first)) {
        const QString depth = withoutMark(first->Text());
        ALayer.AddErratum(QStringLiteral("DF:"), QStringLiteral(","), depth);
        ALayer.AddErratum(QStringLiteral("DT:"), QStringLiteral(","), depth);
        DeleteKeepingAttributes(first);
    }
    if (IsFieldDescriptor(QStringLiteral("S3PETRO")) && !HasMainRock())
        AddSartAttribute(ALayer, FirstCodeBelow(root));
    // Written out only now, after depths were removed and a rock possibly added, so that the
    // tree's stored text and the splitter agree with the nodes before the check runs.
    const QString text = SubtreeText(m_Tree->Sep3Root());
    m_Tree->ChangeInhalt(text);
    m_Splitter->SetUseBrackets(!IsFieldDescriptor(QStringLiteral("S3STRAT")));
    m_Splitter->SetText(text);
    // The returned number is stored as the sub-layer's error; MakeSublayers counts 0 as converted.
    ALayer.SetFehler(RepairBySyntax(ALayer, true));
}

// Gives a description without a main rock something to hang on, by making ANode the attribute of a
// newly placed rock. That is a general rock class or a concrete main rock, depending on the kind
// and on whether the node is a colour. Returns false with the tree unchanged if there is no usable
// node or no rock to insert.
bool TSEP3TreeConverter::AddSartAttribute(TSubSchicht& ALayer, TKClass_KolvexTreeNode* ANode)
{
    using namespace SepKolvexTreeConverter_SubLayers_impl;
    if (!m_Tree || !ANode || IsRoot(ANode))
        return false;
    const QString key = reducedKey(ALayer.SARTKey());
    const bool kindOfRock = CodeHasTypeName(QStringLiteral("S3SART"), key, QStringLiteral("Sart_A"))
                            || CodeHasTypeName(QStringLiteral("S3SART"), key, QStringLiteral("Sart_B"));
    const QString text = ANode->Text();
    // Colours can be written with the prefix "F:", which the S3FARBE lookup must not see: "F:gr"
    // is looked up as "gr".
    const QString colour = text.startsWith(QStringLiteral("F:")) ? text.mid(2) : text;
    if (!kindOfRock && !(IsCode(ANode) && CodeHasTypeName(QStringLiteral("S3FARBE"), colour, QStringLiteral("Farbe_")))) {
        // The node gets a rock class and becomes its attribute.
        QString rockClass = QStringLiteral("UE");
        // All four types are tried without stopping, so if a node has several, the last match in
        // this order wins. With no match the class stays "UE".
        const std::pair<const char*, const char*> classes[] = {
            {"PetN_S", "Kla"}, {"PetN_O", "Bio"}, {"Min_", "Min"}, {"Fossil_", "Fo"}};
        for (const auto& [type, name] : classes) {
            if (NodeHasTypeName(ANode, QString::fromLatin1(type)))
                rockClass = QString::fromLatin1(name);
        }
        // The code's text and children move to a new node while ANode itself is renamed to the
        // class: x(a) becomes UE(x(a)). ANode thus ends up as the rock, not as the attribute.
        if (IsCode(ANode)) {
            TKClass_KolvexTreeNode* old = NewNodeBefore(*m_Tree, ANode, text);
            while (TKClass_KolvexTreeNode* child = ANode->GetFirstChild())
                child->MoveTo(old, knaAddChild);
            ANode->SetText(rockClass);
            old->MoveTo(NewAttributeGroup(*m_Tree, ANode), knaAddChild);
        } else {
            TKClass_KolvexTreeNode* rock = NewNodeBefore(*m_Tree, ANode, rockClass);
            ANode->MoveTo(NewAttributeGroup(*m_Tree, rock), knaAddChild);
        }
        return true;
    }
    // The main rock of the kind, or of the layer, takes the node as its attribute.
    const QString mainRock =
        CodeHasTypeName(QStringLiteral("S3PETRO"), key, QStringLiteral("PetH_")) ? key : m_stat->m_MainRock;
    // Reached when the kind is no main rock and the layer has none recorded either; there is
    // nothing to attach the node to.
    if (mainRock.isEmpty())
        return false;
    TKClass_KolvexTreeNode* rock = NewCodesBefore(*m_Tree, ANode, mainRock);
    ANode->MoveTo(NewAttributeGroup(*m_Tree, rock), knaAddChild);
    return true;
}
