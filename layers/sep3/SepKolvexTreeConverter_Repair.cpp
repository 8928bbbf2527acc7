// The SEP3 converter's check-and-repair loop: the SEP3 check of the parse tree, and for each
// error it reports a repair chosen by the error number, until the tree passes, a repair makes
// no progress or the options allow dropping the faulty term.
#include "layers/sep3/SepKolvexTreeConverter.h"

#include "core/model/TK_Kolvex.h"
#include "dictionaries/KolvexSep3Markers.h"
#include "dictionaries/KolvexTreeSep3.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "layers/convert/TK_ObjectConvertOptions.h"
#include "layers/sep3/SV_LayerStatistics.h"
#include "layers/sep3/SepConverterMessages.h"
#include "layers/sep3/SepTreeNodes.h"

#include <QtCore/QStringList>

#include <utility>

namespace SepKolvexTreeConverter_Repair_impl {
namespace {

using namespace SepTreeNodes;

// The kErr numbers are those reported by the syntax check, and some serve as message numbers too.
// The kMsg numbers only select texts. The type matches the number parameter of AddErrorMessage.
enum : quint16 {
    kErrCodeNotFound = 1857,
    kErrTransition = 4018,
    kErrQuantifier = 4022,
    kErrAttribute = 4025,
    kErrLaterNoMain = 4027,
    kErrFirstNoMain = 4031,
    kErrSupplement = 4055,
    kErrNumberOutside = 4080,
    kMsgNoMainAttached = 9101,
    kMsgNoMainFirst = 9102,
    kMsgNoAttributeOf = 9103,
    kMsgDepthRemoved = 9125,
    kMsgTermDropped = 9126,
    kMsgSwapped = 9272,
    kMsgCodeReplaced = 9277,
    kMsgRepairsRepeat = 9288,
    kMsgQuantifierRemoved = 9291,
    kMsgGenesisTermInPetrography = 9306,
};

// Only for these errors may the faulty term be removed. A wrong quantifier, a missing main
// component or a stray number is never solved by dropping.
bool isDroppable(qint32 number)
{
    return number == kErrCodeNotFound || number == kErrTransition || number == kErrAttribute
           || number == kErrSupplement;
}

// A quantity code: "qn" and the quantity as third character.
bool isQuantityCode(const TKClass_KolvexTreeNode* node)
{
    // The length test guarantees a third character, which ApplyQuantityRule reads as the quantity:
    // "qn3" carries 3.
    return IsCode(node) && node->Text().size() == 3 && node->Text().startsWith(QStringLiteral("qn"));
}

QChar trailingQuantifier(const QString& text)
{
    const QChar last = text.isEmpty() ? QChar() : text.back();
    // A null character means that there is no quantifier, so callers test with isNull.
    return last >= u'1' && last <= u'5' ? last : QChar();
}

// The field's name in the error text of a repair that keeps coming back.
QString fieldName(const QString& descriptor)
{
    QString label = TSEP3TreeConverter::MessageLabel(descriptor);
    // This must match the arrow in the label table: "Petrografie => " becomes "Petrografie". A
    // descriptor without a label is shown as it is.
    label.remove(QStringLiteral(" => "));
    return label.isEmpty() ? descriptor : label;
}

} // namespace
} // namespace SepKolvexTreeConverter_Repair_impl

// Returns the number of the error that is left, or 0 if the tree passes. A missing tree or root
// also gives 0.
qint32 TSEP3TreeConverter::RepairBySyntax(TSchicht& ALayer, bool AWithConversions)
{
    using namespace SepKolvexTreeConverter_Repair_impl;
    if (!m_Tree)
        return 0;
    // The conversions run once and before the first check, so that the loop deals only with what
    // they could not resolve.
    if (AWithConversions) {
        if (IsFieldDescriptor(QStringLiteral("S3PETRO")))
            InsertSoilGenesis();
        ConvertCodes();
        ExtractForeignEntries(ALayer);
    }
    // The root is fetched after the conversions because they work on the tree.
    TKClass_KolvexTreeNode* root = m_Tree->Sep3Root();
    if (!root)
        return 0;
    const bool dropAllowed = FObjectConvertOptions && FObjectConvertOptions->AllowIncompleteConversion();
    // Repairs that undo each other would alternate for ever: the loop ends after this many.
    const qsizetype cap = 4 * qsizetype(NodesBelow(root).size() + 1) + 10;
    TTK_ValidInfo info;
    // The check returns the faulty node and puts the error number into info; 0 means that the tree
    // is accepted.
    TKClass_KolvexTreeNode* node = m_Tree->CheckSyntaxSEP3(info, cop_NoTrennzeichen);
    qint32 number = info.ErrorNumber;
    for (qsizetype step = 0; number != 0; ++step) {
        // With five nodes below the root the cap is 4 * 6 + 10 = 34 steps. Reaching it adds a
        // message naming the field, and the error number stays set for the caller.
        if (step >= cap) {
            AddErrorMessage(kMsgRepairsRepeat, fieldName(FDescriptor), FErrList);
            break;
        }
        // A repair that rewrote the reported code made progress even when the same node is
        // reported again with the same number.
        const QString text = node ? node->Text() : QString();
        RepairError(number, node, ALayer);
        TKClass_KolvexTreeNode* next = m_Tree->CheckSyntaxSEP3(info, cop_NoTrennzeichen);
        // The repair may have deleted the node, so its text is read only after the new check has
        // returned the same pointer. Same node, number and text together mean that nothing was
        // gained.
        if (next == node && info.ErrorNumber == number && (!node || node->Text() == text)) {
            // The loop ends here with the error unless dropping is allowed, the number is
            // droppable and there is a term other than the root to remove.
            if (!dropAllowed || !isDroppable(number) || !node || IsRoot(node))
                break;
            DropTerm(number, node);
            // Dropping changes the tree, so the result of the check before it no longer holds.
            next = m_Tree->CheckSyntaxSEP3(info, cop_NoTrennzeichen);
        }
        node = next;
        number = info.ErrorNumber;
    }
    return number;
}

// Finds the repair for an error number in a table. A new repair needs an entry here and, if its
// term may be removed, one in isDroppable.
void TSEP3TreeConverter::RepairError(qint32 ANumber, TKClass_KolvexTreeNode* ANode, TSchicht& ALayer)
{
    using namespace SepKolvexTreeConverter_Repair_impl;
    using TRepair = void (TSEP3TreeConverter::*)(TKClass_KolvexTreeNode*, TSchicht&);
    // The repair table: the error numbers of the check and their repairs.
    static constexpr std::pair<qint32, TRepair> kRepairs[] = {
        {kErrCodeNotFound, &TSEP3TreeConverter::RepairUnknownCode},
        {kErrTransition, &TSEP3TreeConverter::RepairTransition},
        {kErrQuantifier, &TSEP3TreeConverter::RepairQuantifier},
        {kErrAttribute, &TSEP3TreeConverter::RepairAttribute},
        {kErrLaterNoMain, &TSEP3TreeConverter::RepairNoMainComponent},
        {kErrFirstNoMain, &TSEP3TreeConverter::RepairFirstNoMainComponent},
        {kErrSupplement, &TSEP3TreeConverter::RepairSupplement},
        {kErrNumberOutside, &TSEP3TreeConverter::RepairNumber},
    };
    // The repairs use the node without testing it, so an error without a node must not reach them.
    if (ANode) {
        for (const auto& [number, repair] : kRepairs) {
            if (number == ANumber) {
                (this->*repair)(ANode, ALayer);
                // The chosen repair writes its own message if it cannot help; returning here
                // avoids a second one.
                return;
            }
        }
    }
    // Any other number, or no node, is reported as it is.
    AddErrorMessage(quint16(ANumber), ANode ? ANode->Text() : QString(), FErrList);
}

void TSEP3TreeConverter::RepairTransition(TKClass_KolvexTreeNode* ANode, TSchicht& ALayer)
{
    using namespace SepKolvexTreeConverter_Repair_impl;
    Q_UNUSED(ALayer);
    // In the stratigraphy field a faulty transition is read as a list: "a-b" becomes "a,b". Other
    // fields only report the error.
    if (IsFieldDescriptor(QStringLiteral("S3STRAT")) && IsTransition(ANode->ParentNode())) {
        TKClass_KolvexTreeNode* transition = ANode->ParentNode();
        // Changing the marker is enough to turn the transition into an enumeration, since its
        // elements stay in place. It may now sit inside another enumeration, and the next call
        // flattens that.
        transition->SetText(KolvexSep3Markers::Text(KolvexSep3Markers::Enumeration));
        LiftNestedEnumerations(transition->ParentNode());
        return;
    }
    const TKClass_KolvexTreeNode* previous = PreviousElement(ANode);
    AddErrorMessage(kErrTransition, ANode->Text() + u'|' + (previous ? previous->Text() : QStringLiteral("???")), FErrList);
}

void TSEP3TreeConverter::RepairQuantifier(TKClass_KolvexTreeNode* ANode, TSchicht& ALayer)
{
    using namespace SepKolvexTreeConverter_Repair_impl;
    Q_UNUSED(ALayer);
    // The quantifier is the last character, or the one before a trailing certainty mark.
    const QString text = ANode->Text();
    qsizetype digit = text.size() - 1;
    // For "ab3?" the index moves from 3 to 2, so the digit goes and "ab?" remains. The test for
    // digit > 0 keeps the index valid for a text of one character.
    if (digit > 0 && (text.back() == u'!' || text.back() == u'?'))
        --digit;
    // The removal works on a copy because the old text is still needed for the message.
    ANode->SetText(QString(text).remove(digit, 1));
    AddLabelled(FActList, ConverterMessage(kMsgQuantifierRemoved, {text, ANode->Text()}));
}

void TSEP3TreeConverter::RepairFirstNoMainComponent(TKClass_KolvexTreeNode* ANode, TSchicht& ALayer)
{
    using namespace SepKolvexTreeConverter_Repair_impl;
    // A sub-layer gets the rock of its kind; without one the error is reported as in a main
    // layer, so that it does not stay without a text.
    if (ALayer.LayerType() != ltSubLayer || !AddSartAttribute(static_cast<TSubSchicht&>(ALayer), ANode))
        AddErrorMessage(kMsgNoMainFirst, ANode->Text(), FErrList);
}

// Tries the explanations for an unknown code from the specific to the general and stops at the
// first that fits. The error is reported only when none does.
void TSEP3TreeConverter::RepairUnknownCode(TKClass_KolvexTreeNode* ANode, TSchicht& ALayer)
{
    using namespace SepKolvexTreeConverter_Repair_impl;
    Q_UNUSED(ALayer);
    const QString text = ANode->Text();
    if (IsFieldDescriptor(QStringLiteral("S3GENES"))) {
        // A term in the genesis field that is known as a petrography code is removed here and
        // noted as an action.
        if (m_stat->m_PetCodes.IndexOf(text) >= 0) {
            DeleteWithEmptiedParents(ANode);
            AddLabelled(FActList, ConverterMessage(kMsgGenesisTermInPetrography, {text}));
            return;
        }
        // These three codes stay unchanged and get no message in the genesis field. The check then
        // reports the same node again, and the loop stops or drops the term.
        if (text == u"Eo" || text == u"Eoe" || text == u"H")
            return;
    }
    const QString replacement = LookupCode(text);
    // A replacement equal to the text would change nothing and hide the rules below, so it does
    // not count.
    if (!replacement.isEmpty() && replacement != text) {
        ANode->SetText(replacement);
        AddLabelled(FActList, ConverterMessage(kMsgCodeReplaced, {text, replacement}));
        return;
    }
    // The order matters, because the first rule that applies ends the chain. A rule returns true
    // only after it has changed the tree.
    if (ApplyValueRule(ANode) || ApplyQuantityRule(ANode) || ApplyQuantifierRule(ANode))
        return;
    // A bare blank marker carries no content and is removed without a message.
    if (IsMarkerText(text, KolvexSep3Markers::Blank)) {
        DeleteWithEmptiedParents(ANode);
        return;
    }
    AddErrorMessage(kErrCodeNotFound, text, FErrList);
}

// Reads "x:v" as the code x with the value v and turns it into "x(v)". It returns false with the
// tree untouched if the text does not have this form.
bool TSEP3TreeConverter::ApplyValueRule(TKClass_KolvexTreeNode* ANode)
{
    using namespace SepKolvexTreeConverter_Repair_impl;
    const QString text = ANode->Text();
    const qsizetype colon = text.indexOf(u':');
    // The colon needs text on both sides: ":v" and "x:" are not values of a code.
    if (colon <= 0 || colon == text.size() - 1 || !FDictionary)
        return false;
    const QString code = text.left(colon);
    const QString value = text.mid(colon + 1);
    // The code before the colon must have one of these two types in the dictionary, otherwise the
    // colon is not taken as a value separator.
    if (!FDictionary->TYPES_CodeHasTypeNameInList(code, QStringLiteral("Attri_W"), 0)
        && !FDictionary->TYPES_CodeHasTypeNameInList(code, QStringLiteral("Attri_M"), 0))
        return false;
    ANode->SetText(code);
    TKClass_KolvexTreeNode* transition = ANode->ParentNode();
    TKClass_KolvexTreeNode* second = NextElement(ANode);
    // In "x:5-8" the parser has split at the dash, leaving "x:5" and "8" as elements of one
    // transition. The range therefore has to be put together again below x.
    if (IsTransition(transition) && ElementsOf(transition).front() == ANode && second) {
        // x:v-w becomes x(v-w) in the transition's place.
        TKClass_KolvexTreeNode* range = SepTreeNodes::NewNodeBefore(*m_Tree, ANode, KolvexSep3Markers::Text(KolvexSep3Markers::Transition));
        SepTreeNodes::NewChild(*m_Tree, range, value);
        // The second element is moved, not copied, so it leaves the old transition and keeps
        // whatever hangs below it.
        second->MoveTo(range, knaAddChild);
        SepTreeNodes::AddAttribute(*m_Tree, ANode, range, true);
        // If x is the only element left, the old transition has no purpose and x takes its place.
        // With further elements it remains.
        if (ElementsOf(transition).size() == 1)
            SepTreeNodes::LiftSingleElement(transition);
        return true;
    }
    SepTreeNodes::AddAttribute(*m_Tree, ANode, SepTreeNodes::NewChild(*m_Tree, ANode, value), true);
    return true;
}

// Moves the quantity of a "qn" code to the code it belongs to. That code is looked for after the
// transition, then as the next element and finally in the attribute group.
bool TSEP3TreeConverter::ApplyQuantityRule(TKClass_KolvexTreeNode* ANode)
{
    using namespace SepKolvexTreeConverter_Repair_impl;
    if (!isQuantityCode(ANode))
        return false;
    const QString quantity = ANode->Text().mid(2, 1);
    // The target must be a code whose dictionary entry accepts a number; otherwise the appended
    // digit would make a new unknown code.
    const auto numbered = [this](TKClass_KolvexTreeNode* node) {
        TSEP3_NodeCodeInfo info;
        return IsCode(node) && m_Tree->GetNodeCodeInfo(node, info) && info.DictCode
               && info.DictCode->GetTranslateNumberType() != dctnu_Empty;
    };
    // "qn2-qn4" followed by c becomes "c2-c4": both ends take the text of the following code,
    // which is then removed.
    TKClass_KolvexTreeNode* parent = ANode->ParentNode();
    if (IsTransition(parent)) {
        TKClass_KolvexTreeNode* code = NextElement(parent);
        if (!numbered(code))
            return false;
        // The quantities of the transition go to the code that follows it.
        ANode->SetText(code->Text() + quantity);
        TKClass_KolvexTreeNode* next = NextElement(ANode);
        // The second end is rewritten only if it is a code of three characters, whose last one is
        // taken as the quantity.
        if (next && IsCode(next) && next->Text().size() == 3)
            next->SetText(code->Text() + next->Text().mid(2, 1));
        // The attributes of the code move to the transition before the code is deleted, or they
        // would be lost with it.
        if (TKClass_KolvexTreeNode* group = AttributeGroupOf(code))
            group->MoveTo(parent, knaAddChild);
        DeleteWithEmptiedParents(code);
        return true;
    }
    // With a following element, "qn3,c" becomes "c3". If that element takes no number the rule
    // gives up and does not look at the attributes.
    if (TKClass_KolvexTreeNode* code = NextElement(ANode)) {
        if (!numbered(code))
            return false;
        code->SetText(code->Text() + quantity);
        DeleteWithEmptiedParents(ANode);
        return true;
    }
    TKClass_KolvexTreeNode* group = AttributeGroupOf(ANode);
    TKClass_KolvexTreeNode* content = group ? group->GetFirstChild() : nullptr;
    // For "qn3(a,b)" the enumeration takes the place of the node, leaving a and b without the
    // quantity. It must be moved out first, because deleting the node removes what is below it.
    if (IsEnumeration(content)) {
        content->MoveTo(ANode, knaInsert);
        ANode->Delete();
        return true;
    }
    if (!numbered(content))
        return false;
    // "qn3(c)" becomes "c3". The outer node is kept and renamed, so its position in the list does
    // not change.
    ANode->SetText(content->Text() + quantity);
    // Attributes of the inner code go up to the renamed node, so "qn3(c(d))" gives "c3(d)". The
    // first child is fetched anew each time because every move shortens the chain.
    while (TKClass_KolvexTreeNode* child = content->GetFirstChild())
        child->MoveTo(ANode, knaAddChild);
    DeleteWithEmptiedParents(content);
    return true;
}

bool TSEP3TreeConverter::ApplyQuantifierRule(TKClass_KolvexTreeNode* ANode)
{
    using namespace SepKolvexTreeConverter_Repair_impl;
    const QString text = ANode->Text();
    if (trailingQuantifier(text).isNull() || !FDictionary)
        return false;
    const QString reduced = text.left(text.size() - 1);
    // The digit is removed only if the rest is a known code, so "ab3" becomes "ab" when ab exists.
    // A text of a single digit would leave nothing and is refused.
    if (reduced.isEmpty() || !FDictionary->SEARCH_CODEExists(reduced))
        return false;
    ANode->SetText(reduced);
    AddLabelled(FActList, ConverterMessage(kMsgQuantifierRemoved, {text, reduced}));
    return true;
}

// Handles a code that may not be an attribute where it stands. It first tries to exchange it with
// the code above, then to move it to a better target, and otherwise reports it.
void TSEP3TreeConverter::RepairAttribute(TKClass_KolvexTreeNode* ANode, TSchicht& ALayer)
{
    using namespace SepKolvexTreeConverter_Repair_impl;
    TKClass_KolvexTreeNode* above = CodeAbove(ANode);
    // If the relation is valid the other way round, "a(b)" is turned into "b(a)". The node above
    // must have its attribute group as first child.
    if (above && IsAttributeGroup(above->GetFirstChild()) && CanBeAttributeOf(above, ANode)) {
        // In a sub-layer the main rock that opens the description keeps its place.
        const bool leadingMainRock = ALayer.LayerType() == ltSubLayer && above->Text() == m_stat->m_MainRock
                                     && above == FirstCodeBelow(m_Tree->Sep3Root());
        if (!leadingMainRock) {
            SwapWithAttribute(above);
            return;
        }
    }
    // An element of a transition is not moved alone, because that would tear the range apart; the
    // whole transition goes with it.
    TKClass_KolvexTreeNode* anchor = IsTransition(ANode->ParentNode()) ? ANode->ParentNode() : ANode;
    if (NodeHasTypeName(ANode, QStringLiteral("Art_M"))) {
        TKClass_KolvexTreeNode* target = FindAttributeTarget(ANode);
        // The siblings are searched only when the usual search for a target finds nothing.
        if (!target)
            target = EarliestSiblingAccepting(anchor, QStringLiteral("Art_M"));
        if (target) {
            AttachAsAttribute(target, anchor);
            return;
        }
    }
    // Without a code above, the parent's text serves as context. That may be a structure marker,
    // which AddErrorMessage puts into words.
    const QString context = above ? above->Text() : ANode->ParentNode() ? ANode->ParentNode()->Text() : QString();
    AddErrorMessage(kMsgNoAttributeOf, ANode->Text() + u'|' + context, FErrList);
}

void TSEP3TreeConverter::RepairNoMainComponent(TKClass_KolvexTreeNode* ANode, TSchicht& ALayer)
{
    using namespace SepKolvexTreeConverter_Repair_impl;
    Q_UNUSED(ALayer);
    if (TKClass_KolvexTreeNode* target = FindAttributeTarget(ANode)) {
        TKClass_KolvexTreeNode* parent = ANode->ParentNode();
        // If the node opens a nested list, the whole list is attached, so that its other elements
        // stay with it. A list directly below the root is the description itself and is not moved.
        const bool heads = IsList(parent) && !IsRoot(parent->ParentNode()) && ElementsOf(parent).front() == ANode;
        // Only a successful attachment counts as a repair; otherwise the error is reported below.
        if (AttachAsAttribute(target, heads ? parent : ANode))
            return;
    }
    AddErrorMessage(kMsgNoMainAttached, ANode->Text(), FErrList);
}

// Works through numbered cases, from a reversed relation over the sub-layer rules to the rules of
// the fields. A case that takes responsibility returns, even if it only adds a message.
void TSEP3TreeConverter::RepairSupplement(TKClass_KolvexTreeNode* ANode, TSchicht& ALayer)
{
    using namespace SepKolvexTreeConverter_Repair_impl;
    const QString text = ANode->Text();
    // 1. A code that may only describe, holding the code it describes as its attribute.
    TKClass_KolvexTreeNode* group = AttributeGroupOf(ANode);
    TKClass_KolvexTreeNode* element = group ? group->GetFirstChild() : nullptr;
    // The case applies if the element may not describe the node while the node is itself a
    // describing code, by its type or as a sub-layer kind.
    if (element && !CanBeAttributeOf(element, ANode)
        && (NodeHasTypeName(ANode, QStringLiteral("Attri_")) || CodeHasTypeName(QStringLiteral("S3SART"), text, QStringLiteral("Sart_M")))) {
        if (IsCode(element)) {
            if (CanBeAttributeOf(ANode, element))
                SwapWithAttribute(ANode);
            else
                AddErrorMessage(kMsgNoAttributeOf, text + u'|' + element->Text(), FErrList);
            return;
        }
        TKClass_KolvexTreeNode* described = nullptr;
        // In a list the first code that the node may describe is chosen; elements that are not
        // codes are passed over.
        for (TKClass_KolvexTreeNode* candidate : ElementsOf(element)) {
            if (IsCode(candidate) && CanBeAttributeOf(ANode, candidate)) {
                described = candidate;
                break;
            }
        }
        if (!described)
            return;
        if (IsEnumeration(element) && (m_Tree->CheckTyp(described, QStringLiteral("29")) || m_Tree->CheckTyp(described, QStringLiteral("1014")))) {
            // The described code and the node change places; the attributes go with the code.
            TKClass_KolvexTreeNode* before = described->GetNextSibling();
            // The order of the moves keeps both codes in the tree. For n(a,b,c) with b described,
            // b goes before n, the group goes below b, and n takes the old place of b: the result
            // is b(a,n,c).
            described->MoveTo(ANode, knaInsert);
            group->MoveTo(described, knaAddChild);
            // The former right neighbour marks the old place. If there was none, the described
            // code was last and the node is appended.
            ANode->MoveTo(before ? before : element, before ? knaInsert : knaAddChild);
            AddLabelled(FActList, ConverterMessage(kMsgSwapped, {described->Text(), text}));
        } else {
            SwapWithAttribute(ANode);
        }
        return;
    }
    // 2. In a sub-layer.
    if (ALayer.LayerType() == ltSubLayer && RepairSupplementInSubLayer(ANode, static_cast<TSubSchicht&>(ALayer)))
        return;
    // 3. Fields other than colour and additions.
    const bool colourOrAdditions = IsFieldDescriptor(QStringLiteral("S3FARBE")) || IsFieldDescriptor(QStringLiteral("S3ZUSAT"));
    TKClass_KolvexTreeNode* anchor = IsTransition(ANode->ParentNode()) ? ANode->ParentNode() : ANode;
    if (!colourOrAdditions) {
        TKClass_KolvexTreeNode* target = FindAttributeTarget(ANode);
        // The types are tried in this order and the loop stops at the first target, so an earlier
        // type takes precedence. A target found before the loop skips it altogether.
        for (const char* type : {"Spetro_Oz", "Spetro_Oh", "Art_M"}) {
            if (target)
                break;
            if (NodeHasTypeName(ANode, QString::fromLatin1(type)))
                target = EarliestSiblingAccepting(anchor, QString::fromLatin1(type));
        }
        if (target && NodeHasTypeName(ANode, QStringLiteral("PetN_dif"))
            && NodeHasTypeName(RepresentativeCode(target), QStringLiteral("PetN_"))) {
            // Such a node is not hung below a code of the PetN_ family if the code above that one
            // accepts it too; it then moves one level up.
            TKClass_KolvexTreeNode* up = CodeAbove(target);
            if (up && CanBeAttributeOf(ANode, up))
                target = up;
        }
        if (!target) {
            AddErrorMessage(kErrSupplement, text, FErrList);
            return;
        }
        const bool intensity = NodeHasTypeName(ANode, QStringLiteral("Attri_int"));
        // The rest concerns only an intensity that has just been attached to a main rock. In all
        // other cases the work is done here.
        if (!AttachAsAttribute(target, anchor) || !intensity || !NodeHasTypeName(target, QStringLiteral("PetH_")))
            return;
        // The main rocks that follow share the intensity.
        std::vector<TKClass_KolvexTreeNode*> rocks{target};
        // Collection stops at the first element that is not a main rock, so only an unbroken run
        // shares the attribute.
        for (TKClass_KolvexTreeNode* next = NextElement(target); next && NodeHasTypeName(next, QStringLiteral("PetH_"));
             next = NextElement(next))
            rocks.push_back(next);
        if (rocks.size() < 2)
            return;
        // The group is fetched while it still hangs directly below the target. It is moved last,
        // so that it follows all elements: "A(i),B" becomes "(A,B)(i)".
        TKClass_KolvexTreeNode* attributes = AttributeGroupOf(target);
        TKClass_KolvexTreeNode* list = WrapInEnumeration(*m_Tree, target);
        for (size_t i = 1; i < rocks.size(); ++i)
            rocks[i]->MoveTo(list, knaAddChild);
        if (attributes)
            attributes->MoveTo(list, knaAddChild);
        return;
    }
    // 4. Colour and additions.
    if (element) {
        if (CanBeAttributeOf(ANode, element))
            SwapWithAttribute(ANode);
        else
            AddErrorMessage(kMsgNoAttributeOf, text + u'|' + NodeName(element), FErrList);
        return;
    }
    // A node of this type directly before another code is read as describing it: it is attached if
    // that code is a colour and reported otherwise. Without a following code the general search
    // below applies.
    if (NodeHasTypeName(ANode, QStringLiteral("Art_"))) {
        if (TKClass_KolvexTreeNode* next = NextElement(ANode); IsCode(next)) {
            if (NodeHasTypeName(next, QStringLiteral("Farbe_")))
                AttachAsAttribute(next, ANode);
            else
                AddErrorMessage(kMsgNoAttributeOf, text + u'|' + next->Text(), FErrList);
            return;
        }
    }
    // The test includes the attachment itself, so a target that refuses the node still leaves the
    // next rule a chance.
    if (TKClass_KolvexTreeNode* target = FindAttributeTarget(ANode); target && AttachAsAttribute(target, anchor))
        return;
    if (ApplySmRule(ANode))
        return;
    AddErrorMessage(kErrSupplement, text, FErrList);
}

// Returns true when the sub-layer rules have dealt with the node. With false the caller goes on to
// the field rules, so the tree must be unchanged then.
bool TSEP3TreeConverter::RepairSupplementInSubLayer(TKClass_KolvexTreeNode* ANode, TSubSchicht& ALayer)
{
    using namespace SepKolvexTreeConverter_Repair_impl;
    TKClass_KolvexTreeNode* parent = ANode->ParentNode();
    const bool typeM = NodeHasTypeName(ANode, QStringLiteral("Art_M"));
    if (IsRoot(parent) || (IsEnumeration(parent) && !typeM)) {
        if (TKClass_KolvexTreeNode* target = FindAttributeTarget(ANode); target && AttachAsAttribute(target, ANode))
            return true;
        // Without a target in the description, the kind of the sub-layer is the last resort, and
        // its success decides the result.
        return AddSartAttribute(ALayer, ANode);
    }
    if (IsTransition(parent)) {
        TKClass_KolvexTreeNode* next = NextElement(ANode);
        const bool kind = m_Tree->IsSubLayerNode(ANode);
        // A kind joined by a dash to a main rock belongs to the sub-layer key, not to the
        // description: the key takes up the code and only the rock remains.
        if (kind && next && NodeHasTypeName(next, QStringLiteral("PetH_"))) {
            const QString code = ANode->Text();
            const QString key = ALayer.SARTKey();
            const bool codeA = CodeHasTypeName(QStringLiteral("S3SART"), code, QStringLiteral("Sart_A"));
            const bool keyA = CodeHasTypeName(QStringLiteral("S3SART"), key, QStringLiteral("Sart_A"));
            // The order of the folding matters: a code of type Sart_A goes in front if the key has
            // no such type, otherwise the existing key leads.
            ALayer.SetSARTKey(codeA && !keyA ? FoldSartKey(code, key) : FoldSartKey(key, code));
            ANode->Delete();
            SepTreeNodes::LiftSingleElement(parent);
            return true;
        }
        if (!IsCode(next)
            || !(kind || NodeHasTypeName(ANode, QStringLiteral("Art_A")) || NodeHasTypeName(ANode, QStringLiteral("Art_B"))))
            return false;
        // The code that follows takes the transition's place with the node as its attribute,
        // gathered with the codes after it.
        next->MoveTo(parent, knaInsert);
        // The following siblings are listed before any is moved, because moving one would break
        // the walk along the chain.
        std::vector<TKClass_KolvexTreeNode*> after;
        for (TKClass_KolvexTreeNode* sibling = NextElement(parent); sibling; sibling = NextElement(sibling))
            after.push_back(sibling);
        TKClass_KolvexTreeNode* holder = next;
        // With b after the transition, "k-a,b" becomes "(a,b)(k)", so k describes both. Without
        // followers k is attached to a alone and no enumeration is made.
        if (!after.empty()) {
            holder = SepTreeNodes::WrapInEnumeration(*m_Tree, next);
            for (TKClass_KolvexTreeNode* sibling : after)
                sibling->MoveTo(holder, knaAddChild);
        }
        SepTreeNodes::AddAttribute(*m_Tree, holder, ANode, false);
        SepTreeNodes::DeleteEmptyUpward(parent);
        // The transition may have been deleted by the line before, so its membership in the tree
        // is tested before it is used again.
        if (SepTreeNodes::IsInSubtree(m_Tree->Sep3Root(), parent))
            SepTreeNodes::LiftSingleElement(parent);
        if (TKClass_KolvexTreeNode* target = FindAttributeTarget(holder))
            AttachAsAttribute(target, holder);
        return true;
    }
    // Here the node itself is taken into the key and disappears from the description; its emptied
    // parents go with it.
    if (typeM && (IsEnumeration(parent) || SepTreeNodes::CodeAbove(ANode))) {
        ALayer.SetSARTKey(FoldSartKey(ALayer.SARTKey(), ANode->Text()));
        SepTreeNodes::DeleteWithEmptiedParents(ANode);
        return true;
    }
    return false;
}

// Handles a number that stands outside its place. Depending on the layer type it is kept as an
// erratum, removed as a depth or reported.
void TSEP3TreeConverter::RepairNumber(TKClass_KolvexTreeNode* ANode, TSchicht& ALayer)
{
    using namespace SepKolvexTreeConverter_Repair_impl;
    const QString text = ANode->Text();
    TKClass_KolvexTreeNode* parent = ANode->ParentNode();
    // A percentage is not a depth, so it is reported before any of the depth rules can remove it.
    if (text.endsWith(u'%')) {
        AddErrorMessage(kErrNumberOutside, text, FErrList);
    } else if (ALayer.LayerType() == ltSubLayer && IsEnumeration(parent)) {
        // A single number gives both entries the same value.
        ALayer.AddErratum(QStringLiteral("DT:"), QStringLiteral(","), text);
        ALayer.AddErratum(QStringLiteral("DF:"), QStringLiteral(","), text);
        DeleteKeepingAttributes(ANode);
    } else if (ALayer.LayerType() == ltSubLayer && IsTransition(parent)) {
        TKClass_KolvexTreeNode* next = NextElement(ANode);
        ALayer.AddErratum(QStringLiteral("DF:"), QStringLiteral(","), text);
        // For "2-5" DF receives 2 and DT receives 5. If no depth number follows, DT gets the first
        // number as well.
        ALayer.AddErratum(QStringLiteral("DT:"), QStringLiteral(","), next && IsDepthNumber(next) ? next->Text() : text);
        // The whole transition goes, not just the reported number, since both ends are now
        // recorded; attributes are kept.
        DeleteKeepingAttributes(parent);
    } else if (ALayer.LayerType() == ltMainLayer && IsFieldDescriptor(QStringLiteral("S3BSBG"))) {
        RemoveDepth(ANode);
    } else {
        AddErrorMessage(kErrNumberOutside, text, FErrList);
    }
}

void TSEP3TreeConverter::RemoveDepth(TKClass_KolvexTreeNode* ANode)
{
    using namespace SepKolvexTreeConverter_Repair_impl;
    if (!ANode)
        return;
    TKClass_KolvexTreeNode* parent = ANode->ParentNode();
    if (IsTransition(parent)) {
        // The numbers are collected before the deletion, so that the message can name the complete
        // range, such as "2-5".
        QStringList numbers;
        for (const TKClass_KolvexTreeNode* element : ElementsOf(parent))
            numbers.append(element->Text());
        AddLabelled(FActList, ConverterMessage(kMsgDepthRemoved, {numbers.join(u'-')}));
        DeleteKeepingAttributes(parent);
        return;
    }
    AddLabelled(FActList, ConverterMessage(kMsgDepthRemoved, {ANode->Text()}));
    DeleteKeepingAttributes(ANode);
}

// The last resort of the repair loop. The caller guarantees a node that is not the root, and the
// removed text is recorded as an action.
void TSEP3TreeConverter::DropTerm(qint32 ANumber, TKClass_KolvexTreeNode* ANode)
{
    using namespace SepKolvexTreeConverter_Repair_impl;
    TKClass_KolvexTreeNode* term = ANode;
    QString text = ANode->Text();
    // A transition error concerns both ends, so the whole transition is dropped rather than the
    // reported element alone.
    if (ANumber == kErrTransition && IsTransition(ANode->ParentNode())) {
        term = ANode->ParentNode();
        // The text must be read before the deletion, and SubtreeText does so without rewriting the
        // tree, which is still being repaired.
        text = SubtreeText(term);
    }
    DeleteWithEmptiedParents(term);
    AddLabelled(FActList, ConverterMessage(kMsgTermDropped, {text}));
}
