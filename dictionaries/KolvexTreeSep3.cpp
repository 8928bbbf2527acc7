/*
 * Parses a layer description such as "fS(u,t2)-mS" into a node tree, resolves its nodes against
 * dictionaries, and checks, translates or matches the result. CreateTreeSEP3 encodes the
 * separators as markers, the base formula tree splits the text at them, and Restructure turns the
 * operators into codes with attribute groups. The later steps walk that tree and resolve nodes
 * through GetNodeCodeInfo. A check returns the first faulty node and leaves its message ids in
 * TTK_ValidInfo. Building a new tree frees the old nodes, so node pointers last no longer than
 * their tree.
 */
#include "dictionaries/KolvexTreeSep3.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_KolvexTree.h"
#include "core/util/NumberUtils.h"
#include "core/collections/TK_Coll.h"
#include "core/util/TextUtils.h"
#include "core/util/TextWildcards.h"
#include "dictionaries/TK_DictionaryTreeNode.h"
#include "dictionaries/DictionaryCodeStringServices.h"
#include "dictionaries/KolvexSep3Markers.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodeGraphic.h"
#include "dictionaries/TK_DictionaryCodeSign.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_DictionaryTypeParam.h"
#include "dictionaries/TK_DictionaryTypeParams.h"
#include "tables/KolvexTableServices.h"

#include <QtCore/QLocale>

#include <algorithm>
#include <functional>
#include <unordered_map>

namespace KolvexTreeSep3_impl {
namespace {

using namespace KolvexSep3Markers;

// Formula-tree slots used: the enumeration marker, the transition and the attribute operator.
constexpr int kSlotEnumeration = 11;
// The slot numbers index OpName and are also passed to SetSlotRule, so InitRuntimeFields and
// SetOpNames have to use the same constants.
constexpr int kSlotTransition = 2;
constexpr int kSlotAttribute = 3;

// Message ids.
enum : quint16 {
    // Main text of several separator faults; the id that tells which fault it was then goes to
    // ErrorNumber2.
    kMsgDivider = 1853,
    kMsgCodeNotFound = 1857,
    kMsgNoDictionary = 1861,
    kMsgBrackets = 2650,
    kMsgSpace = 2651,
    kMsgEmptyNode = 4002,
    kMsgEnd = 4008,
    kMsgBegin = 4009,
    kMsgDoubles = 4010,
    kMsgAfterBracket = 4011,
    kMsgAfterComma = 4012,
    kMsgAfterMinus = 4013,
    kMsgPercentDecimals = 4014,
    kMsgDecimals = 4015,
    kMsgPrefixOnly = 4016,
    kMsgNoTypes = 4017,
    kMsgTransition = 4018,
    kMsgTransitionList = 4019,
    kMsgQuantifier = 4022,
    kMsgAttribute = 4025,
    kMsgAttributeList = 4026,
    kMsgLaterNoMain = 4027,
    kMsgLayerTypeAttribute = 4029,
    kMsgLayerTypeHint = 4030,
    kMsgFirstNoMain = 4031,
    kMsgMainList = 4032,
    kMsgNoLayerType = 4033,
    kMsgNoTransitions = 4036,
    kMsgMunsellSyntax = 4037,
    kMsgDepthRange = 4038,
    kMsgDepthDecimals = 4039,
    kMsgMunsellOutside = 4040,
    // This id and the next three are node labels, not faults: ReplaceNodeChars writes them over
    // the markers, as it does with kMsgSpace.
    kMsgDescription = 4041,
    kMsgEnumeration = 4042,
    kMsgTransitionLabel = 4043,
    kMsgAttributedBy = 4044,
    kMsgPostFall = 4047,
    kMsgIntervalEntries = 4050,
    kMsgSubLayerType = 4051,
    kMsgIntervalOrder = 4052,
    kMsgOneNumber = 4053,
    kMsgSupplement = 4055,
    kMsgNumberOutside = 4080,
    kMsgLayerTypeList = 4452,
    kMsgLaterNoLayerType = 4453,
};

// The descriptor is held by address, so the table does not copy the strings and their text is read
// only when a prefix matches.
struct FieldPrefix {
    const char16_t* prefix;
    const QString* descriptor;
};
// The prefixes are two characters long, and GetNodeCodeInfo and IsSubLayerNode cut them off with
// mid(2); a longer prefix needs a change there too. The comparison minds case: "P:fS" goes to
// Petro, "p:fS" stays with the default dictionary.
const FieldPrefix kFieldPrefixes[] = {
    {u"S:", &Sep3Dictionaries::Strat}, {u"P:", &Sep3Dictionaries::Petro}, {u"G:", &Sep3Dictionaries::Genes},
    {u"F:", &Sep3Dictionaries::Farbe}, {u"Z:", &Sep3Dictionaries::Zusat}, {u"R:", &Sep3Dictionaries::Bogrp},
};

// The marker has to be the whole text, so a code that merely contains a "-" is not taken for a
// transition node.
bool isMarker(const QString& text, char16_t marker) { return text.size() == 1 && text.front() == QChar(marker); }
// The visited forms count as well, so the navigation methods give the same answers while a check
// has nodes marked.
bool isTransitionText(const QString& t) { return isMarker(t, Transition) || isMarker(t, VisitedTransition); }
bool isGroupText(const QString& t) { return isMarker(t, AttributeGroup) || isMarker(t, VisitedAttributes); }

// Leading blanks stay in the text: CheckTrennzeichen reports them like a blank in the middle.
QString trimRight(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1).isSpace())
        --n;
    return s.left(n);
}

// Reads a number with "." as decimal point (also "," when commaToo).
bool readNumber(QString text, double& value, bool commaToo)
{
    // The text is a copy, so the caller's string keeps its comma.
    if (commaToo)
        text.replace(u',', u'.');
    bool ok = false;
    // The C locale makes "." the decimal point whatever the user's settings are.
    value = QLocale::c().toDouble(text, &ok);
    return ok && !text.isEmpty();
}

// The ids 3 and 5 become "3,5"; FillErrorShowList splits the text at the commas again.
QString idsText(const QList<quint32>& ids)
{
    QStringList parts;
    for (const quint32 id : ids)
        parts << QString::number(id);
    return parts.join(u',');
}

// A missing list gives an empty result, so callers can loop over it without a test.
QList<quint32> listIDs(const TKClass_IDList* list)
{
    QList<quint32> result;
    if (!list)
        return result;
    for (qsizetype i = 0; i < list->Count(); ++i)
        result.push_back(list->GetID(i));
    return result;
}

// Marks and restores node texts of one kind on every path out of a check.
class MarkGuard {
public:
    // The guard sets no marks itself: the check does that while the guard lives, and hands over
    // the text that is to come back.
    MarkGuard(TKClass_KolvexTreeNode* root, char16_t mark, QString original)
        : FRoot(root), FMark(mark), FOriginal(std::move(original))
    {
    }
    ~MarkGuard()
    {
        // Walks from the stored root, so the tree must outlive the guard. A null root does
        // nothing.
        for (TKClass_KolvexTreeNode* n = FRoot; n; n = n->GetNext()) {
            if (isMarker(n->Text(), FMark))
                n->SetText(FOriginal);
        }
    }
    // A copy would restore the markers at its own end, while the first guard's check still relies
    // on them to find its next node.
    MarkGuard(const MarkGuard&) = delete;
    MarkGuard& operator=(const MarkGuard&) = delete;

private:
    TKClass_KolvexTreeNode* FRoot;
    char16_t FMark;
    QString FOriginal;
};

// The "=" form of a long text.
QString equalsForm(QString text, quint16 language)
{
    // For language 1 each small a and o is changed, not just the first, and the ending is added:
    // "Ton" becomes "Tönlich". Capital letters keep their form.
    if (language == 1) {
        text.replace(u'a', u'ä');
        text.replace(u'o', u'ö');
        return text + QStringLiteral("lich");
    }
    return text + u'=';
}

} // namespace
} // namespace KolvexTreeSep3_impl

using namespace KolvexTreeSep3_impl;
using namespace KolvexSep3Markers;

// ---- TSEP3_NodeCodeInfo ----

TSEP3_NodeCodeInfo::TSEP3_NodeCodeInfo() = default;
TSEP3_NodeCodeInfo::~TSEP3_NodeCodeInfo() = default;

// Points at the types of the dictionary's code and takes no ownership, so the dictionary must
// outlive the info. A null code resets the result to not found.
void TSEP3_NodeCodeInfo::SetDictCode(const TKClass_DictionaryCode* Code)
{
    DictCode = Code;
    CodeFound = Code != nullptr;
    FTypes = Code ? Code->GetCodeTypes() : nullptr;
    // A code may be found and still have no type; GetNodeCodeInfo reports that case with
    // kMsgNoTypes instead of kMsgCodeNotFound.
    TypOK = FTypes && FTypes->GetTypes() && FTypes->GetTypes()->Count() > 0;
}

// For texts that have no code of their own, such as percentages and Munsell values. The types are
// copied into an object this info owns. With null the copy stays empty: CodeFound is then true and
// TypOK false.
void TSEP3_NodeCodeInfo::SetOwnTypes(const TKClass_DictionaryCodeTypes* Types)
{
    FOwnTypes = TK_Kolvex::CreateRoot<TKClass_DictionaryCodeTypes>();
    if (Types)
        FOwnTypes->AssignClass(Types);
    // The type queries read through FTypes, so it has to be set again after the owned object is
    // replaced.
    FTypes = FOwnTypes.get();
    CodeFound = true;
    TypOK = FTypes->GetTypes() && FTypes->GetTypes()->Count() > 0;
}

// The dictionary fills in its number type. TypOK is set without counting the types, unlike in
// SetOwnTypes.
void TSEP3_NodeCodeInfo::SetNumberTypes(const TKClass_Dictionary& Dictionary)
{
    FOwnTypes = TK_Kolvex::CreateRoot<TKClass_DictionaryCodeTypes>();
    Dictionary.TYPES_DefineNumberType(FOwnTypes.get());
    FTypes = FOwnTypes.get();
    CodeFound = true;
    TypOK = true;
}

// One shared type is enough; an info without types is in no list.
bool TSEP3_NodeCodeInfo::TypeInList(const TKClass_IDList& ListFrom) const
{
    if (!TypOK)
        return false;
    for (const quint32 id : TypeIDs()) {
        if (ListFrom.HasID(id))
            return true;
    }
    return false;
}

// NormType is a type option and not a type id, so the dictionary of DicDesc has to answer. A
// dictionary that is not found gives false.
bool TSEP3_NodeCodeInfo::NormTypeInCodeTypeList(quint32 NormType) const
{
    if (!TypOK || !FTypes || !FTypes->GetTypes())
        return false;
    const auto* dictionary = dynamic_cast<const TKClass_Dictionary*>(GetDictionaryByDescriptor(DicDesc));
    return dictionary && dictionary->TYPES_HasTypeWithTypeOption(*FTypes->GetTypes(), NormType);
}

// This query and the two below give false when the info has no types, so they can be asked of a
// node that was not found.
bool TSEP3_NodeCodeInfo::HasType(quint32 id) const { return FTypes && FTypes->GetTypes() && FTypes->GetTypes()->HasID(id); }
bool TSEP3_NodeCodeInfo::HasTransition(quint32 id) const
{
    return FTypes && FTypes->GetTransitions() && FTypes->GetTransitions()->HasID(id);
}
bool TSEP3_NodeCodeInfo::AllowsAttribute(quint32 id) const
{
    return FTypes && FTypes->GetAttributes() && FTypes->GetAttributes()->HasID(id);
}
// Empty without types. CheckUebergang depends on that for transitions: it reports a code whose
// transition list is empty.
QList<quint32> TSEP3_NodeCodeInfo::TypeIDs() const { return FTypes ? listIDs(FTypes->GetTypes()) : QList<quint32>(); }
QList<quint32> TSEP3_NodeCodeInfo::TransitionIDs() const
{
    return FTypes ? listIDs(FTypes->GetTransitions()) : QList<quint32>();
}
QList<quint32> TSEP3_NodeCodeInfo::AttributeIDs() const
{
    return FTypes ? listIDs(FTypes->GetAttributes()) : QList<quint32>();
}

// ---- TKolvexTreeSEP3: building ----

void TKolvexTreeSEP3::InitRuntimeFields()
{
    // The base class sets up its fields first; the slot rules and values below then adapt them to
    // this syntax.
    TKolvex_FormelTree::InitRuntimeFields();
    InitFunctions(nullptr);
    SetSlotRule(kSlotEnumeration, 0, false);
    SetSlotRule(kSlotTransition, 3, false);
    SetSlotRule(kSlotAttribute, 4, false);
    SetSkipTypeCheck(true);
    KolvexType = kft_Empty;
    // Translate changes the unit while it walks and sets it back to metres afterwards, so a number
    // resolved outside a translation is read in metres.
    CurrentNumberUnit = NumberUnitMeter;
}

void TKolvexTreeSEP3::SetOpNames()
{
    // Unused slots stay empty: an empty slot never matches, whatever the input holds.
    for (int slot = 1; slot <= OperatorCount; ++slot)
        OpName[slot].clear();
    OpName[kSlotEnumeration] = Text(Enumeration);
    // The transition keeps the typed "-" as its operator. A "-" that belongs to a text must
    // therefore be masked before parsing, which is what LiteralMinus is for.
    OpName[kSlotTransition] = Text(Transition);
    OpName[kSlotAttribute] = Text(AttributeOperator);
}

const TKClass_Dictionary* TKolvexTreeSEP3::FindDictionary(const QString& Descriptor) const
{
    const auto it = FDictionaries.constFind(Descriptor);
    if (it != FDictionaries.cend())
        return it.value();
    const auto* dictionary = dynamic_cast<const TKClass_Dictionary*>(GetDictionaryByDescriptor(Descriptor));
    // A failed lookup is stored too. A dictionary that becomes available later is therefore found
    // only after CreateTreeSEP3 has emptied the cache.
    FDictionaries.insert(Descriptor, dictionary);
    return dictionary;
}

// The first node is the Root marker once Restructure has run. It is null for an empty text, and
// the walks below then end at once.
TKClass_KolvexTreeNode* TKolvexTreeSEP3::Sep3Root() const
{
    TKClass_KolvexTreeNodes* items = Items();
    return items ? items->GetFirstNode() : nullptr;
}

void TKolvexTreeSEP3::CreateTreeSEP3(const QString& ADefDict, const QString& Inhalt, double AOK, double AUK,
                                     bool AIsSubLayer)
{
    // The fields and the old tree are reset before the text is tested, so an empty text leaves no
    // nodes and an empty OriExpression, which the checks accept.
    OriExpression.clear();
    KolvexType = kft_SEP3Syntax;
    DefDict = ADefDict;
    OK = AOK;
    UK = AUK;
    IsSubLayer = AIsSubLayer;
    // Cached dictionary pointers are dropped with each new text, so that one found for an earlier
    // text is looked up afresh.
    FDictionaries.clear();
    // Frees the nodes of the previous text. This must not happen inside a TResolveScope, whose
    // memo is keyed by node address.
    if (TKClass_KolvexTreeNodes* items = Items())
        items->FreeAll();
    const QString trimmed = trimRight(Inhalt);
    if (trimmed.isEmpty())
        return;
    // Keeps the text as typed, apart from trailing blanks. The separator check, Translate and
    // GenerateDelimiterInfo read it beside the tree, so it must not receive the replacements made
    // in w.
    OriExpression = trimmed;
    QString w = trimmed;
    if (const TKClass_Dictionary* dictionary = FindDictionary(ADefDict)) {
        // Where "+" is a delimiter it is parsed as a transition: "fS+mS" gives the same tree as
        // "fS-mS". OriExpression still has the "+", which Translate needs to word it differently.
        if (dictionary->Description() && dictionary->Description()->Delimiters().contains(u'+'))
            w.replace(u'+', u'-');
    }
    // In the stratigraphy dictionary, brackets belong to the codes. They are hidden from the
    // parser here, and Restructure puts them back.
    const bool strat = ADefDict == Sep3Dictionaries::Strat;
    QString encoded;
    encoded.reserve(w.size() * 2);
    for (qsizetype i = 0; i < w.size(); ++i) {
        const QChar c = w.at(i);
        if (c == u'(') {
            if (strat) {
                encoded += QChar(StratOpen);
            } else {
                // The marker becomes an operator between the code and its bracket: "fS(u)" is
                // encoded as fS, the marker, then "(u)". The real bracket stays so that the parser
                // groups the attributes.
                encoded += QChar(AttributeOperator);
                encoded += u'(';
                // An empty pair of brackets would leave the operator without a right operand, so a
                // Blank stands in for it. IsCodeNodeText counts that Blank as a code, and it is
                // then looked up like one.
                if (i + 1 < w.size() && w.at(i + 1) == u')')
                    encoded += QChar(Blank);
            }
        } else if (c == u')') {
            encoded += strat ? QChar(StratClose) : QChar(u')');
        } else if (c == u',') {
            encoded += QChar(Enumeration);
        } else if (c == u' ') {
            encoded += QChar(Blank);
        } else {
            encoded += c;
        }
    }
    SetExpression(trimRight(encoded));
    Restructure();
}

void TKolvexTreeSEP3::CreateTree(const QString& DictionaryDesc, bool DictionaryKA4, const QString& Inhalt,
                                 double AOK, double AUK, bool AIsSubLayer, qint32 TeilStringIndex)
{
    // TeilStringIndex matters for a KA4 field alone; a SEP3 text is parsed as a whole.
    if (DictionaryKA4)
        CreateTreeKA4(DictionaryDesc, Inhalt, TeilStringIndex, AIsSubLayer, AOK, AUK);
    else
        CreateTreeSEP3(DictionaryDesc, Inhalt, AOK, AUK, AIsSubLayer);
}

// Turns the operator tree into the layer tree. For "fS(u,t)" the attribute operator over fS and
// the enumeration of u and t becomes the code fS, which holds an attribute group with that
// enumeration below it.
void TKolvexTreeSEP3::Restructure()
{
    TKClass_KolvexTreeNodes* items = Items();
    TKClass_KolvexTreeNode* top = items ? items->GetFirstNode() : nullptr;
    if (!top)
        return;
    // With the Root marker on top, the parser's first node also has a parent, so a rule that
    // replaces a node works there as anywhere else.
    TKClass_KolvexTreeNode* root = items->AddChild(nullptr, Text(Root));
    top->MoveTo(root, knaAddChild);

    // Each rule below changes the first node of the walk that it applies to and walks on from
    // the place of that node: the nodes before it keep their texts, parents and child counts, so
    // none of them would apply now, and a walk from the root would reach the same place.

    // Enumerations and transitions flattened: a child of the same kind gives up its children.
    auto flatten = [root](char16_t kind) {
        TKClass_KolvexTreeNode* n = root;
        while (n) {
            // A list of three parsed as a list within a list, ((a,b),c), becomes one list with the
            // children a, b and c. The walk goes on at the first child moved up, so deeper nesting
            // of the same kind is flattened as well.
            if (!isMarker(n->Text(), kind) || !n->ParentNode() || !isMarker(n->ParentNode()->Text(), kind)) {
                n = n->GetNext();
                continue;
            }
            // The children take the node's place, in their order; a childless node's place goes to
            // the node after it.
            TKClass_KolvexTreeNode* place = n->GetFirstChild();
            if (!place)
                place = n->GetNext();
            while (TKClass_KolvexTreeNode* child = n->GetFirstChild())
                child->MoveTo(n, knaInsert);
            n->Delete();
            n = place;
        }
    };
    flatten(Enumeration);
    flatten(Transition);

    // Attribute operators, each rule applied to the whole tree before the next. A rule that
    // applies changes the node and gives the node now at its place, else none.
    const QString attributeOp = Text(AttributeOperator);
    using TRule = TKClass_KolvexTreeNode* (*)(TKClass_KolvexTreeNodes*, TKClass_KolvexTreeNode*);
    auto apply = [root, items, &attributeOp](TRule rule) {
        TKClass_KolvexTreeNode* n = root;
        while (n) {
            // A rule returns the node now in that place so that it is tested again: the lifted
            // node can be an attribute operator itself.
            TKClass_KolvexTreeNode* place = n->Text() == attributeOp ? rule(items, n) : nullptr;
            n = place ? place : n->GetNext();
        }
    };
    // Without a left operand the empty child goes.
    apply([](TKClass_KolvexTreeNodes*, TKClass_KolvexTreeNode* n) -> TKClass_KolvexTreeNode* {
        // For a bracket with nothing before it, as in "(u)", the first child is empty. Once it is
        // gone "u" is the one child left, and the next rule lifts it; that is why this rule has to
        // run first.
        TKClass_KolvexTreeNode* first = n->GetFirstChild();
        if (!first || !first->Text().isEmpty())
            return nullptr;
        first->Delete();
        return n;
    });
    // One child takes the operator's place.
    apply([](TKClass_KolvexTreeNodes*, TKClass_KolvexTreeNode* n) -> TKClass_KolvexTreeNode* {
        if (!n->Items() || n->Items()->Count() != 1)
            return nullptr;
        TKClass_KolvexTreeNode* child = n->GetFirstChild();
        child->MoveTo(n, knaInsert);
        n->Delete();
        return child;
    });
    // The described node takes the operator's place, its attributes in a new group as its last child.
    apply([](TKClass_KolvexTreeNodes* items, TKClass_KolvexTreeNode* n) -> TKClass_KolvexTreeNode* {
        if (!n->Items() || n->Items()->Count() < 2)
            return nullptr;
        TKClass_KolvexTreeNode* first = n->GetFirstChild();
        // The group is added below the described node before the siblings are moved, so they have
        // a target.
        TKClass_KolvexTreeNode* group = items->AddChild(first, Text(AttributeGroup));
        // Each move takes one sibling away, so the loop ends when the described node is the
        // operator's only child.
        while (TKClass_KolvexTreeNode* other = first->GetNextSibling())
            other->MoveTo(group, knaAddChild);
        first->MoveTo(n, knaInsert);
        n->Delete();
        return first;
    });
    // With the brackets back, node texts match the dictionary's codes and can be found in
    // OriExpression again.
    for (TKClass_KolvexTreeNode* n = root; n; n = n->GetNext()) {
        QString t = n->Text();
        if (t.contains(QChar(StratOpen)) || t.contains(QChar(StratClose))) {
            t.replace(QChar(StratOpen), u'(');
            t.replace(QChar(StratClose), u')');
            n->SetText(t);
        }
    }
}

QString TKolvexTreeSEP3::DumpTree() const
{
    // Writes a node as its text with the children in square brackets, parted by "|". "fS(u,t)"
    // gives #[fS[@[¶[u|t]]]], where # is the root, @ an attribute group and ¶ an enumeration.
    std::function<QString(const TKClass_KolvexTreeNode*)> dump = [&dump](const TKClass_KolvexTreeNode* n) -> QString {
        QString t = n->Text();
        t.replace(QChar(Root), u'#');
        t.replace(QChar(Enumeration), QChar(0x00B6));
        t.replace(QChar(AttributeGroup), u'@');
        t.replace(QChar(Blank), u'_');
        if (!n->HasChildren())
            return t;
        QStringList parts;
        for (TKClass_KolvexTreeNode* c = n->GetFirstChild(); c; c = c->GetNextSibling())
            parts << dump(c);
        return QString(t + u'[' + parts.join(u'|') + u']');
    };
    const TKClass_KolvexTreeNode* root = Sep3Root();
    return root ? dump(root) : QString();
}

// ---- Navigation ----

bool TKolvexTreeSEP3::IsCodeNodeText(const QString& t)
{
    // An empty text is no code, so the resolution passes it over; CheckKlammer is what reports
    // such a node.
    if (t.isEmpty())
        return false;
    // Whatever is not one of these structure markers counts as a code, including a Blank and a
    // text found in no dictionary. Resolving the node then brings up the fault.
    return !(isMarker(t, Enumeration) || isMarker(t, Transition) || isMarker(t, AttributeGroup) || isMarker(t, Root) ||
             isMarker(t, VisitedTransition) || isMarker(t, VisitedAttributes));
}

bool TKolvexTreeSEP3::NodeIsAttributChar(const TKClass_KolvexTreeNode* ANode)
{
    if (!ANode)
        return false;
    const QString t = ANode->Text();
    // The label is accepted beside the marker because ReplaceNodeChars writes it over the groups.
    // IsAttribut and CountParentAtt therefore still work on a relabelled tree.
    return isGroupText(t) || t == MessageText(kMsgAttributedBy);
}

bool TKolvexTreeSEP3::IsAttribut(const TKClass_KolvexTreeNode* ANode) { return CountParentAtt(ANode) > 0; }

qint32 TKolvexTreeSEP3::CountParentAtt(const TKClass_KolvexTreeNode* ANode)
{
    qint32 count = 0;
    // Starts at the parent, so a group is not counted for itself. In "fS(u(t))" the count is 0 for
    // fS, 1 for u and 2 for t.
    for (const TKClass_KolvexTreeNode* p = ANode ? ANode->ParentNode() : nullptr; p; p = p->ParentNode()) {
        if (NodeIsAttributChar(p))
            ++count;
    }
    return count;
}

bool TKolvexTreeSEP3::HasDirectAttribut(const TKClass_KolvexTreeNode* ANode, TKClass_KolvexTreeNode*& AttNode)
{
    // Cleared first, so the caller gets null with every false result.
    AttNode = nullptr;
    if (!ANode)
        return false;
    for (TKClass_KolvexTreeNode* c = ANode->GetFirstChild(); c; c = c->GetNextSibling()) {
        if (isGroupText(c->Text())) {
            AttNode = c;
            return true;
        }
    }
    return false;
}

bool TKolvexTreeSEP3::HasAttribut(const TKClass_KolvexTreeNode* ANode, TKClass_KolvexTreeNode*& AttNode)
{
    if (HasDirectAttribut(ANode, AttNode))
        return true;
    // A group can hang on a whole list or transition: in "(fS,mS)(u)" it belongs to the
    // enumeration and so describes both codes. Only the direct parent is looked at, and a group of
    // the node's own wins.
    const TKClass_KolvexTreeNode* parent = ANode ? ANode->ParentNode() : nullptr;
    if (parent && (isMarker(parent->Text(), Enumeration) || isTransitionText(parent->Text())))
        return HasDirectAttribut(parent, AttNode);
    return false;
}

TKClass_KolvexTreeNode* TKolvexTreeSEP3::DoNextSkipAtt(const TKClass_KolvexTreeNode* ANode)
{
    if (!ANode)
        return nullptr;
    if (isGroupText(ANode->Text())) {
        // To step over a group the walk goes down to its last descendant and takes the node after
        // that. For a node that is no group it is the plain next node, which may be its first
        // child.
        const TKClass_KolvexTreeNode* last = ANode;
        while (last->HasChildren())
            last = last->GetLastChild();
        return last->GetNext();
    }
    return ANode->GetNext();
}

// Collects the codes of one level in text order. Attribute groups met on the way are skipped, so
// the root of "fS(u),mS" gives fS and mS. Called for a group itself it starts inside and gives
// that group's codes, again without nested groups.
std::vector<TKClass_KolvexTreeNode*> TKolvexTreeSEP3::CodeNodesBelow(const TKClass_KolvexTreeNode* node) const
{
    std::vector<TKClass_KolvexTreeNode*> result;
    if (!node)
        return result;
    // GetNext runs on past the subtree, so the parent test is what ends the walk.
    for (TKClass_KolvexTreeNode* n = node->GetFirstChild(); n && n->HasAsParent(node); n = DoNextSkipAtt(n)) {
        if (IsCodeNodeText(n->Text()))
            result.push_back(n);
    }
    return result;
}

void TKolvexTreeSEP3::GetSubCodeList(TKClass_KolvexTreeNode* ParentNode, const TKClass_KolvexTreeNode* ExcludeThisNode,
                                     std::vector<std::unique_ptr<TSEP3_NodeCodeInfo>>& CodeList)
{
    // Appends to the list without emptying it. The infos are resolved anew and belong to the list,
    // but they still point at nodes of this tree.
    for (TKClass_KolvexTreeNode* n : CodeNodesBelow(ParentNode)) {
        if (n == ExcludeThisNode)
            continue;
        auto info = std::make_unique<TSEP3_NodeCodeInfo>();
        GetNodeCodeInfo(n, *info);
        CodeList.push_back(std::move(info));
    }
}

bool TKolvexTreeSEP3::CheckTyp(TKClass_KolvexTreeNode* ANode, const QString& Nodetyp)
{
    if (!ANode)
        return false;
    // Nodetyp is either a marker character or a type id in decimal digits. An id of one digit has
    // the same length as a marker, hence the test of the character itself.
    if (Nodetyp.size() == 1 && (isMarker(Nodetyp, Enumeration) || isMarker(Nodetyp, Transition) ||
                                isMarker(Nodetyp, AttributeGroup) || isMarker(Nodetyp, Root)))
        return ANode->Text() == Nodetyp;
    bool ok = false;
    const quint32 id = Nodetyp.toUInt(&ok);
    if (!ok)
        return false;
    TSEP3_NodeCodeInfo info;
    return GetNodeCodeInfo(ANode, info) && info.TypOK && info.HasType(id);
}

bool TKolvexTreeSEP3::IsSubLayerNode(TKClass_KolvexTreeNode* ANode)
{
    const TKClass_Dictionary* sart = FindDictionary(Sep3Dictionaries::Sart);
    if (!sart || !ANode || !IsCodeNodeText(ANode->Text()))
        return false;
    bool hasSZ = false;
    const QString desc = GetDicDesc(ANode->Text(), hasSZ);
    // A node qualifies when it has no prefix or the "P:" prefix; a code sent to another dictionary
    // cannot name a sublayer here.
    if (hasSZ && desc != Sep3Dictionaries::Petro)
        return false;
    QString code = hasSZ ? ANode->Text().mid(2) : ANode->Text();
    int digit = 0;
    // Both forms are tried because a final digit may be a quantifier or part of the code: for "x2"
    // the search takes "x2" first and then "x".
    const QString withoutDigit = SplitTrailingDigit(code, 1, 5, digit);
    for (const QString& candidate : {code, withoutDigit}) {
        QChar fz = u' ';
        bool empty = false;
        const TKClass_DictionaryCode* found = sart->SEARCH_CODEExt(candidate, QString(), fz, empty);
        if (found && found->GetCodeTypes() && found->GetCodeTypes()->GetTypes() &&
            found->GetCodeTypes()->GetTypes()->HasID(Sep3Types::LayerType))
            return true;
    }
    return false;
}

// ---- Resolution ----

QString TKolvexTreeSEP3::GetDicDesc(const QString& TheCode, bool& HasSZ) const
{
    // No prefix means the default dictionary of the tree. HasSZ tells the caller whether two
    // characters have to be cut from the code.
    for (const FieldPrefix& p : kFieldPrefixes) {
        if (TheCode.startsWith(QStringView(p.prefix))) {
            HasSZ = true;
            return *p.descriptor;
        }
    }
    HasSZ = false;
    return DefDict;
}

bool TKolvexTreeSEP3::GetNodeCodeInfo(TKClass_KolvexTreeNode* ANode, TSEP3_NodeCodeInfo& NodeCodeInfo)
{
    // Language 0 and the SEP text kind serve callers that want the code and its types and not a
    // translation.
    return GetNodeCodeInfo(ANode, 0, TWB_WhatText::SEP, NodeCodeInfo);
}

// Resolves a node into code, sign, quantifier, types and text. False means that the node is a
// marker or null; a fault gives true with Err set, so a caller must look at both. IClass and
// AlterDict are inputs. The info has to be freshly made, because TheType and Klar are tested as if
// nothing had been stored in them yet.
bool TKolvexTreeSEP3::GetNodeCodeInfo(TKClass_KolvexTreeNode* ANode, quint16 TranslateTRC,
                                      TWB_WhatText TranslateTXWhat, TSEP3_NodeCodeInfo& info)
{
    if (!ANode || !IsCodeNodeText(ANode->Text()))
        return false;
    info.Node = ANode;
    info.TheCode = ANode->Text();
    info.DicDesc = GetDicDesc(info.TheCode, info.HasSZ);
    // The prefix is cut from TheCode alone. The node keeps "P:fS", and this full text is what
    // Translate looks for in the typed description.
    if (info.HasSZ) {
        info.TheCode = info.TheCode.mid(2);
        if (info.TheCode.isEmpty()) {
            info.Err = kMsgPrefixOnly;
            return true;
        }
    }
    // AlterDict changes where the code is looked up, while DicDesc goes on naming the dictionary
    // that the text asks for.
    const TKClass_Dictionary* dictionary = FindDictionary(info.AlterDict.isEmpty() ? info.DicDesc : info.AlterDict);
    if (!dictionary) {
        info.Err = kMsgNoDictionary;
        return true;
    }
    // Numbers and Munsell values are allowed inside attribute brackets only, so the place of the
    // node is settled before they are read.
    const bool inAttributes = IsAttribut(ANode);

    bool looksMunsell = false;
    if (info.DicDesc == Sep3Dictionaries::Farbe) {
        bool complete = false;
        // A text that starts like a Munsell value but is incomplete goes on to the normal lookup.
        // If that fails too, looksMunsell selects the syntax message instead of "code not found".
        looksMunsell = ParseHalfStepNumber(info.TheCode, complete);
        if (looksMunsell && complete) {
            if (!inAttributes) {
                info.Err = kMsgMunsellOutside;
                return true;
            }
            const TKClass_DictionaryTypeParams* params = dictionary->TypeParams();
            // Without such a parameter no types are set, and the value ends with kMsgNoTypes
            // below.
            if (const TKClass_DictionaryTypeParam* p = params ? params->FindParamByTypeOption(Sep3Types::OptMunsell)
                                                              : nullptr)
                info.SetOwnTypes(p->GetTypeTypes());
            info.Klar = info.TheCode;
            info.TheType = sct_Munsell;
            looksMunsell = false;
        }
    }

    if (info.TheType != sct_Munsell) {
        info.FZ = u' ';
        info.Zahl = 0;
        const QChar last = info.TheCode.isEmpty() ? QChar() : info.TheCode.back();
        // A final sign is taken off before the lookup: "fS?" is searched as "fS" with the sign
        // "?", and "20%" leaves "20" to be read as a percentage.
        if (last == u'!' || last == u'?' || last == u'%') {
            info.FZ = last;
            info.TheCode.chop(1);
        }
        // Cuts a quantifier from 1 to 5: "t2" becomes the code "t" with Zahl 2. Codes in the
        // external/internal list keep their digit. A digit after another digit, a point or a colon
        // stays too, so "12" and "1.5" remain whole.
        if (!dictionary->SEARCH_CodeInExtIntCodes(info.TheCode) && info.TheCode.size() >= 2) {
            const QChar d = info.TheCode.back();
            const QChar before = info.TheCode.at(info.TheCode.size() - 2);
            if (d >= u'1' && d <= u'5' && !before.isDigit() && before != u'.' && before != u':') {
                info.Zahl = quint8(d.unicode() - u'0');
                info.TheCode.chop(1);
            }
        }

        // Lookup.
        const TKClass_DictionaryDescription* description = dictionary->Description();
        bool emptyClass = false;
        auto longText = [&](const TKClass_DictionaryCode* code) { return code->TranslationLong(TranslateTRC); };
        if (description && description->AllowConcatCode()) {
            // The lookup works on at most 16 characters, both for the whole text and for its
            // parts.
            QString text = info.TheCode.left(16);
            bool equals = false;
            // A final "=" asks for the derived form of the long text and is not part of the code
            // that is searched.
            if (text.endsWith(u'=')) {
                equals = true;
                text.chop(1);
            }
            // The whole text is tried before it is split, so a code that the dictionary has under
            // this name wins over a combination of shorter ones.
            if (const TKClass_DictionaryCode* code = dictionary->SEARCH_CODEExt(text, info.IClass, info.FZ, emptyClass)) {
                info.SetDictCode(code);
                info.Klar = equals ? equalsForm(longText(code), TranslateTRC) : longText(code);
                info.TheType = sct_Code;
            } else {
                QString rest = info.TheCode.left(16);
                QStringList texts;
                bool allFound = true;
                const TKClass_DictionaryCode* firstCode = nullptr;
                while (!rest.isEmpty()) {
                    // A "=" directly after a part is taken with that part below; one at the start
                    // or a second in a row is passed over here.
                    if (rest.front() == u'=') {
                        rest.remove(0, 1);
                        continue;
                    }
                    const TKClass_DictionaryCode* part = nullptr;
                    qsizetype length = 1;
                    // The shortest beginning that is a code wins, and there is no way back. With
                    // the codes "br" and "ro", "brro" splits into these two; if "b" were a code as
                    // well, the first part would be "b".
                    for (; length <= rest.size(); ++length) {
                        QChar noFZ = u' ';
                        part = dictionary->SEARCH_CODEExt(rest.left(length), info.IClass, noFZ, emptyClass);
                        if (part)
                            break;
                    }
                    if (!part) {
                        allFound = false;
                        break;
                    }
                    // The first part supplies the types and the dictionary code for the whole
                    // combination.
                    if (!firstCode)
                        firstCode = part;
                    rest.remove(0, length);
                    QString partText = longText(part);
                    if (rest.startsWith(u'=')) {
                        partText = equalsForm(partText, TranslateTRC);
                        rest.remove(0, 1);
                    }
                    // For language 5 the second, fourth and further even parts get a hyphen in
                    // front: the parts a, b, c, d read "a-bc-d".
                    if (TranslateTRC == 5 && !texts.isEmpty() && texts.size() % 2 == 1)
                        partText.prepend(u'-');
                    texts << partText;
                }
                if (firstCode)
                    info.SetDictCode(firstCode);
                if (allFound && firstCode) {
                    info.Klar = texts.join(QString());
                    info.TheType = sct_Code;
                } else {
                    // One unknown part makes the whole text unknown. The flags are taken back
                    // because SetDictCode has already set them for the first part.
                    info.CodeFound = false;
                    info.TypOK = false;
                }
            }
        } else {
            // The search gets a copy, so info.FZ keeps the sign read from the text whatever the
            // search does with its argument.
            QChar fz = info.FZ;
            if (const TKClass_DictionaryCode* code = dictionary->SEARCH_CODEExt(info.TheCode, info.IClass, fz, emptyClass)) {
                info.SetDictCode(code);
                info.TheType = sct_Code;
                // In the DIN wording the quantifier is an extension behind the norm text. In the
                // other wordings it is put in front of the long text further below.
                if (TranslateTXWhat == TWB_WhatText::DIN)
                    info.Klar = code->TranslationNorm(TranslateTRC) +
                                dictionary->PARAMS_GetNormExtension(info.Zahl, TranslateTRC);
                else
                    info.Klar = longText(code);
            }
        }
        // A text without a translation is shown as its code, so the result does not lose it.
        if (info.Klar.isEmpty())
            info.Klar = info.TheCode;
        if (info.TheType == sct_Code) {
            if (TranslateTXWhat != TWB_WhatText::DIN) {
                const QString number = dictionary->PARAMS_GetNumberTranslation(
                    info.Zahl, TranslateTRC, quint8(info.DictCode->GetTranslateNumberType()));
                if (!number.isEmpty())
                    info.Klar = number + u' ' + info.Klar;
            }
        } else if (info.Zahl != 0) {
            // No code was found, so the digit cut off above goes back into the text that is shown.
            info.Klar += QChar(u'0' + info.Zahl);
        }
        if (info.FZ != u' ')
            info.Klar += info.FZ;

        // The code was found but takes no quantifier. The digit returns to TheCode so that it
        // reads as typed, and the type tests below are left out.
        if (info.TheType == sct_Code && info.Zahl != 0 && info.DictCode->GetTranslateNumberType() == dctnu_Empty) {
            info.Err = kMsgQuantifier;
            info.TheCode += QChar(u'0' + info.Zahl);
            return true;
        }

        // Numbers are read after the dictionary lookup, so a code that looks like a number is
        // treated as the code.
        if (info.TheType != sct_Code) {
            QString number = info.TheCode;
            QChar ggz = u' ';
            if (!number.isEmpty() && (number.front() == u'<' || number.front() == u'>')) {
                ggz = number.front();
                number.remove(0, 1);
            }
            // In ">5" the 5 follows a character that is no digit, so it was cut off as a
            // quantifier. Here ">" goes to ggz, the rest is empty, and adding the digit gives "5"
            // again.
            double value = 0.0;
            // A quantifier digit cut from a number belongs to it.
            if (info.Zahl != 0)
                number += QChar(u'0' + info.Zahl);
            // A comma is not accepted as decimal point, since it separates list entries in this
            // syntax.
            if (readNumber(number, value, false)) {
                // The digit is now part of the number and must not count as a quantifier as well.
                info.Zahl = 0;
                info.GGZ = ggz;
                info.TheCode = number;
                if (!inAttributes) {
                    info.Err = kMsgNumberOutside;
                    return true;
                }
                // Starts the text again, because the sign and the digit were already added to it
                // above.
                info.Klar = ggz == u' ' ? QString() : QString(ggz);
                if (info.FZ == u'%') {
                    if (number.contains(u'.')) {
                        info.Err = kMsgPercentDecimals;
                        return true;
                    }
                    const TKClass_DictionaryTypeParams* params = dictionary->TypeParams();
                    const TKClass_DictionaryTypeParam* p =
                        params ? params->FindParamByTypeOption(Sep3Types::OptPercentage) : nullptr;
                    // Without a percentage parameter the types stay empty, and the node ends with
                    // kMsgNoTypes.
                    info.SetOwnTypes(p ? p->GetTypeTypes() : nullptr);
                    info.Klar += number + u'%';
                    info.TheType = sct_ProzentZahl;
                } else {
                    const qsizetype dot = number.indexOf(u'.');
                    // The difference counts the point too, so five decimals are the limit:
                    // "1.12345" gives 6 and passes, "1.123456" gives 7 and fails.
                    if (dot >= 0 && number.size() - dot > 6) {
                        info.Err = kMsgDecimals;
                        return true;
                    }
                    info.Klar += number;
                    // The unit is not in the text. It comes from the code that was translated
                    // last, so the same number can resolve differently in Translate and in a
                    // check. With the empty unit the bare number stays.
                    if (CurrentNumberUnit == NumberUnitGrad) {
                        info.TheType = sct_GradZahl;
                        info.Klar += u'°';
                    } else {
                        info.TheType = sct_Zahl;
                        if (CurrentNumberUnit == NumberUnitMeter)
                            info.Klar += u'm';
                    }
                    info.SetNumberTypes(*dictionary);
                }
            }
        }
    }

    // TheType is tested as well, since a Munsell value without a type parameter is known although
    // CodeFound is false; it falls through to the next test.
    if (!info.CodeFound && info.TheType == sct_Unknown) {
        info.Err = looksMunsell ? kMsgMunsellSyntax : kMsgCodeNotFound;
        return true;
    }
    if (!info.TypOK) {
        info.Err = kMsgNoTypes;
        return true;
    }
    // This fault comes last and keeps the resolved data, so the code, its types and its text can
    // still be used.
    if (info.HasType(Sep3Types::Supplement) && !inAttributes)
        info.Err = kMsgSupplement;
    return true;
}

// ---- Checks ----

TKClass_KolvexTreeNode* TKolvexTreeSEP3::CheckSyntax(const QString& DictionaryDesc, bool DictionaryKA4,
                                                     const QString& Inhalt, TTK_ValidInfo& ValidInfo)
{
    // The service searches for the faulty text from this offset on; a SEP3 text is one part that
    // begins at 0.
    CheckedPartOffset = 0;
    if (DictionaryKA4)
        return CheckSyntaxKA4Field(DictionaryDesc, Inhalt, ValidInfo);
    // The layer bounds and the sublayer flag are stored with the tree, because CheckAttribut reads
    // them from there.
    CreateTree(DictionaryDesc, DictionaryKA4, Inhalt, ValidInfo.LayerTop, ValidInfo.LayerBottom,
               ValidInfo.LayerSubLayer, 0);
    return CheckSyntaxSEP3(ValidInfo, {});
}

// Expects a built tree and runs the checks until one returns a node. Null means that no fault was
// found, which includes an empty text. The error fields are cleared first, so results of an
// earlier run do not remain.
TKClass_KolvexTreeNode* TKolvexTreeSEP3::CheckSyntaxSEP3(TTK_ValidInfo& ValidInfo, TSEP3_CheckOptions ACheckOptions)
{
    ValidInfo.ErrorNumber = 0;
    ValidInfo.ErrorNumber2 = 0;
    ValidInfo.ErrorExtInfo.clear();
    ValidInfo.ErrorRelNode = nullptr;
    if (OriExpression.isEmpty() || !Sep3Root())
        return nullptr;
    // Must be set before the first resolution, because the memo keeps what was resolved with this
    // class.
    FIClass = ValidInfo.DictionaryClass;
    // This outer scope holds the memo for the whole run; the scopes opened in the single checks
    // then share it.
    const TResolveScope scope(*this);
    if (!ACheckOptions.testFlag(cop_NoTrennzeichen)) {
        if (TKClass_KolvexTreeNode* n = CheckTrennzeichen(ValidInfo))
            return n;
    }
    using Check = TKClass_KolvexTreeNode* (TKolvexTreeSEP3::*)(TTK_ValidInfo&);
    // The order matters: CheckFormalCodes reports unresolved codes before the checks after it,
    // which compare types and do not look at Err themselves.
    for (const Check check : {&TKolvexTreeSEP3::CheckKlammer, &TKolvexTreeSEP3::CheckFormalCodes,
                              &TKolvexTreeSEP3::CheckUebergang, &TKolvexTreeSEP3::CheckAttribut,
                              &TKolvexTreeSEP3::CheckAufzahl, &TKolvexTreeSEP3::CheckSARTFld}) {
        if (TKClass_KolvexTreeNode* n = (this->*check)(ValidInfo))
            return n;
    }
    return nullptr;
}

TKClass_KolvexTreeNode* TKolvexTreeSEP3::CheckTrennzeichen(TTK_ValidInfo& ValidInfo)
{
    const QString& s = OriExpression;
    if (s.isEmpty())
        return nullptr;
    // Set in advance for the faults that add only a detail id below; a text that passes clears it
    // at the end.
    ValidInfo.ErrorNumber = kMsgDivider;
    // These faults lie between the codes, so the root stands for the whole text. As a marker it
    // has no text position to select.
    auto fail = [this]() { return Sep3Root(); };
    // Compares the numbers of brackets, not their order or nesting.
    if (s.count(u'(') != s.count(u')')) {
        ValidInfo.ErrorNumber = kMsgBrackets;
        return fail();
    }
    const QChar last = s.back();
    if (last == u'(' || last == u',' || last == u'-') {
        ValidInfo.ErrorNumber2 = kMsgEnd;
        return fail();
    }
    const QChar first = s.front();
    // An opening bracket may start the text, as in "(fS,mS)(u)".
    if (first == u')' || first == u',' || first == u'-') {
        ValidInfo.ErrorNumber2 = kMsgBegin;
        return fail();
    }
    // A blank anywhere counts as a doubled separator, so one is enough for this message.
    if (s.contains(QStringLiteral(",,")) || s.contains(QStringLiteral("--")) || s.contains(u' ')) {
        ValidInfo.ErrorNumber2 = kMsgDoubles;
        return fail();
    }
    for (qsizetype i = 0; i + 1 < s.size(); ++i) {
        const QChar c = s.at(i);
        const QChar next = s.at(i + 1);
        // What may follow a closing bracket is another bracket, a comma or a "-". "fS(u)mS" fails
        // here at the m, with this id as main message and no detail.
        if (c == u')' && next != u'(' && next != u')' && next != u',' && next != u'-') {
            ValidInfo.ErrorNumber = kMsgAfterBracket;
            return fail();
        }
        if (c == u',' && (next == u')' || next == u'-')) {
            ValidInfo.ErrorNumber2 = kMsgAfterComma;
            return fail();
        }
        if (c == u'-' && (next == u')' || next == u',')) {
            ValidInfo.ErrorNumber2 = kMsgAfterMinus;
            return fail();
        }
    }
    ValidInfo.ErrorNumber = 0;
    return nullptr;
}

TKClass_KolvexTreeNode* TKolvexTreeSEP3::CheckKlammer(TTK_ValidInfo& ValidInfo)
{
    // Repeated from CheckTrennzeichen, because that check is left out with cop_NoTrennzeichen.
    if (OriExpression.count(u'(') != OriExpression.count(u')')) {
        ValidInfo.ErrorNumber = kMsgBrackets;
        for (TKClass_KolvexTreeNode* n = Sep3Root(); n; n = n->GetNext()) {
            if (n->Text().contains(u'(') || n->Text().contains(u')'))
                return n;
        }
        return nullptr;
    }
    // An empty text is an operator's missing operand, as before the comma in "fS(,u)", a pair that
    // the neighbour test above does not look for.
    for (TKClass_KolvexTreeNode* n = Sep3Root(); n; n = n->GetNext()) {
        if (n->Text().isEmpty()) {
            ValidInfo.ErrorNumber = kMsgEmptyNode;
            return n;
        }
    }
    return nullptr;
}

// The checks resolve with their class and in language 0. Going through this one place keeps the
// memo consistent.
bool TKolvexTreeSEP3::ResolveChecked(TKClass_KolvexTreeNode* node, TSEP3_NodeCodeInfo& info)
{
    info.IClass = FIClass;
    return GetNodeCodeInfo(node, 0, TWB_WhatText::Klartext, info);
}

// A resolution depends on the node's text, its ancestors' attribute markers, the dictionaries and
// the class of the check. The checks change nothing of that: they mark transitions and
// attribute groups as visited (a visited group is still a group) and restore them, and they
// neither add nor remove nodes. So one resolution per node serves all checks of one run.
struct TKolvexTreeSEP3::TResolveMemo {
    // Marker nodes get an entry too, with IsCode false and an unfilled Info, so they are not tried
    // again.
    struct TEntry {
        bool IsCode = false;
        // Held by pointer, so the addresses that a check gathers in its lists stay valid while the
        // map grows.
        std::unique_ptr<TSEP3_NodeCodeInfo> Info;
    };
    std::unordered_map<const TKClass_KolvexTreeNode*, TEntry> Entries;
};

TKolvexTreeSEP3::TResolveScope::TResolveScope(TKolvexTreeSEP3& Tree) : FTree(Tree)
{
    // Only the outermost scope makes a memo. A check that is called on its own therefore has one
    // as well, and inside a full run it uses the one that exists.
    if (!Tree.FResolveMemo) {
        FMemo = std::make_unique<TResolveMemo>();
        Tree.FResolveMemo = FMemo.get();
    }
}

TKolvexTreeSEP3::TResolveScope::~TResolveScope()
{
    // A nested scope has no FMemo and must leave the tree's pointer alone, or the rest of the run
    // would lose its memo.
    if (FMemo)
        FTree.FResolveMemo = nullptr;
}

const TSEP3_NodeCodeInfo& TKolvexTreeSEP3::Resolved(TKClass_KolvexTreeNode* node, bool* IsCode)
{
    // Needs an open TResolveScope. The reference it returns ends with the outermost scope.
    Q_ASSERT(FResolveMemo);
    TResolveMemo::TEntry& entry = FResolveMemo->Entries[node];
    // The map creates the entry on first access, and the missing Info is the sign that it has not
    // been resolved yet.
    if (!entry.Info) {
        entry.Info = std::make_unique<TSEP3_NodeCodeInfo>();
        entry.IsCode = ResolveChecked(node, *entry.Info);
    }
    if (IsCode)
        *IsCode = entry.IsCode;
    return *entry.Info;
}

TKClass_KolvexTreeNode* TKolvexTreeSEP3::CheckFormalCodes(TTK_ValidInfo& ValidInfo)
{
    const TResolveScope scope(*this);
    // The walk includes attributes at any depth, so the first fault in tree order is reported.
    for (TKClass_KolvexTreeNode* n = Sep3Root(); n; n = n->GetNext()) {
        bool isCode = false;
        const TSEP3_NodeCodeInfo& info = Resolved(n, &isCode);
        if (isCode && info.Err != 0) {
            ValidInfo.ErrorNumber = info.Err;
            return n;
        }
    }
    return nullptr;
}

// Checks that the codes joined by a transition may pass into each other, which means that they
// share a transition type. Each round takes one unmarked transition, and the search starts again
// from the root.
TKClass_KolvexTreeNode* TKolvexTreeSEP3::CheckUebergang(TTK_ValidInfo& ValidInfo)
{
    const TResolveScope scope(*this);
    TKClass_KolvexTreeNode* root = Sep3Root();
    MarkGuard guard(root, VisitedTransition, Text(Transition));
    const QString transition = Text(Transition);
    const QString visited = Text(VisitedTransition);
    for (;;) {
        TKClass_KolvexTreeNode* taken = nullptr;
        for (TKClass_KolvexTreeNode* n = root; n; n = n->GetNext()) {
            if (n->Text() == transition) {
                taken = n;
                break;
            }
        }
        if (!taken)
            return nullptr;
        // Marking comes before any test, so the "continue" branches below cannot take the same
        // node again and the loop ends.
        taken->SetText(visited);
        // Transitions below this one, outside attribute groups, are judged together with it. Those
        // inside a group are skipped here and get a round of their own.
        for (TKClass_KolvexTreeNode* n = taken->GetFirstChild(); n && n->HasAsParent(taken); n = DoNextSkipAtt(n)) {
            if (n->Text() == transition)
                n->SetText(visited);
        }
        std::vector<const TSEP3_NodeCodeInfo*> list;
        for (TKClass_KolvexTreeNode* n : CodeNodesBelow(taken))
            list.push_back(&Resolved(n));
        if (list.size() < 2)
            continue;
        // A transition from a code to itself needs no common type. TheCode has no quantifier, so
        // "u2-u4" compares "u" with "u" and passes.
        const bool allSame = std::all_of(list.begin(), list.end(),
                                         [&list](const auto& i) { return i->TheCode == list.front()->TheCode; });
        if (allSame)
            continue;
        for (const auto& info : list) {
            if (info->TransitionIDs().isEmpty()) {
                ValidInfo.ErrorNumber = kMsgNoTransitions;
                return info->Node;
            }
        }
        // A code needs one transition id that all codes before it have. With a {1,2}, b {2,3} and
        // c {3}, b passes through 2, but c fails because a does not have 3.
        for (std::size_t i = 1; i < list.size(); ++i) {
            bool admissible = false;
            for (const quint32 id : list[i]->TransitionIDs()) {
                bool inAll = true;
                for (std::size_t j = 0; j < i && inAll; ++j)
                    inAll = list[j]->HasTransition(id);
                if (inAll) {
                    admissible = true;
                    break;
                }
            }
            if (admissible)
                continue;
            ValidInfo.ErrorNumber = kMsgTransition;
            ValidInfo.ErrorNumber2 = kMsgTransitionList;
            ValidInfo.ErrorRelNode = list[i - 1]->Node;
            QList<quint32> ids;
            // Gathers the ids that the codes before the faulty one share, from which
            // FillErrorShowList makes its list. In the example above only 2 is in both a and b, so
            // the text is "2".
            for (const quint32 id : list.front()->TransitionIDs()) {
                bool inAll = true;
                for (std::size_t j = 1; j < i && inAll; ++j)
                    inAll = list[j]->HasTransition(id);
                if (inAll)
                    ids.push_back(id);
            }
            ValidInfo.ErrorExtInfo = idsText(ids);
            return list[i]->Node;
        }
    }
}

// Takes one attribute group per round and compares its codes with the codes it describes. It tests
// allowed types first, then depth numbers, then layer types used as attributes, and stops at the
// first fault.
TKClass_KolvexTreeNode* TKolvexTreeSEP3::CheckAttribut(TTK_ValidInfo& ValidInfo)
{
    bool layerTest = false;
    quint32 t2 = 0;
    quint32 t7 = 0;
    const TKClass_Dictionary* sart = nullptr;
    if (DefDict == Sep3Dictionaries::Petro) {
        const TKClass_Dictionary* own = FindDictionary(DefDict);
        sart = FindDictionary(Sep3Dictionaries::Sart);
        // Without both dictionaries the whole check ends here, the first two tests included.
        if (!own || !sart)
            return nullptr;
        // The ids behind the two options belong to this dictionary. 0 is treated as "no such type"
        // where they are used below.
        t2 = own->TYPES_GetTypeIDByTypeOption(Sep3Types::OptMainComponent);
        t7 = own->TYPES_GetTypeIDByTypeOption(Sep3Types::OptSecondaryComponent);
        layerTest = true;
    }
    const TResolveScope scope(*this);
    TKClass_KolvexTreeNode* root = Sep3Root();
    MarkGuard guard(root, VisitedAttributes, Text(AttributeGroup));
    const QString group = Text(AttributeGroup);
    using InfoList = std::vector<const TSEP3_NodeCodeInfo*>;
    auto resolveAll = [this](const std::vector<TKClass_KolvexTreeNode*>& nodes) {
        InfoList list;
        for (TKClass_KolvexTreeNode* n : nodes)
            list.push_back(&Resolved(n));
        return list;
    };
    for (;;) {
        TKClass_KolvexTreeNode* g = nullptr;
        for (TKClass_KolvexTreeNode* n = root; n; n = n->GetNext()) {
            if (n->Text() == group) {
                g = n;
                break;
            }
        }
        if (!g)
            return nullptr;
        // A marked group is not found again by the search above, yet DoNextSkipAtt still treats it
        // as a group and steps over it.
        g->SetText(Text(VisitedAttributes));
        // Codes of nested groups are left out; they are compared with their own owners in a later
        // round.
        const InfoList attributes = resolveAll(CodeNodesBelow(g));
        TKClass_KolvexTreeNode* parent = g->ParentNode();
        // The owner is the code that carries the group, or the codes of the list or transition it
        // hangs on. In "(fS,mS)(u)" the attribute has to suit both fS and mS.
        const InfoList owners = parent && IsCodeNodeText(parent->Text())
                                    ? resolveAll({parent})
                                    : resolveAll(CodeNodesBelow(parent));
        // a: attribute types against the owners' allowed attributes.
        for (const auto& o : owners) {
            for (const auto& a : attributes) {
                // This attribute may describe one code only, whatever the types say.
                if (a->TheCode == u"nf" && owners.size() > 1) {
                    ValidInfo.ErrorNumber = kMsgPostFall;
                    return a->Node;
                }
                // An owner without types has no allowed attributes to compare with, so it is not
                // judged.
                if (!o->TypOK)
                    continue;
                const QList<quint32> allowed = o->AttributeIDs();
                const QList<quint32> types = a->TypeIDs();
                // One of the attribute's types among the allowed ones is enough.
                const bool fits = std::any_of(types.begin(), types.end(),
                                              [&allowed](quint32 id) { return allowed.contains(id); });
                if (!fits) {
                    ValidInfo.ErrorNumber = kMsgAttribute;
                    ValidInfo.ErrorNumber2 = kMsgAttributeList;
                    // Names the owner, because the message and the list of possible codes are
                    // about what this owner allows.
                    ValidInfo.ErrorRelNode = o->Node;
                    return a->Node;
                }
            }
        }
        // b: depth numbers and intervals.
        std::vector<const TSEP3_NodeCodeInfo*> depths;
        bool inEnumeration = false;
        for (const auto& a : attributes) {
            if (a->HasType(Sep3Types::DepthNumber)) {
                depths.push_back(a);
                const TKClass_KolvexTreeNode* p = a->Node->ParentNode();
                // Once set the flag stays, so a single depth number in a list is enough.
                inEnumeration = inEnumeration || (p && isMarker(p->Text(), Enumeration));
            }
        }
        auto intervalTest = [](const TSEP3_NodeCodeInfo* q) -> bool {
            const TKClass_KolvexTreeNode* p = q->Node->ParentNode();
            // A number outside a transition is no interval and has nothing to fail.
            if (!p || !isTransitionText(p->Text()))
                return true;
            const qsizetype count = p->Items() ? p->Items()->Count() : 0;
            // An interval has two ends, so "1-2-3" is refused before any value is compared.
            if (count >= 3)
                return false;
            if (count == 2) {
                // A leading "<" or ">" is compared by the number behind it.
                auto value = [](QString t) {
                    if (!t.isEmpty() && (t.front() == u'<' || t.front() == u'>'))
                        t.remove(0, 1);
                    double v = 0.0;
                    // A text that is no number counts as 0 in the comparison.
                    return readNumber(t, v, true) ? v : 0.0;
                };
                // The start must be truly smaller: "1-2" passes, "2-1" and "2-2" do not.
                return value(p->GetFirstChild()->Text()) < value(p->GetLastChild()->Text());
            }
            return true;
        };
        auto intervalError = [&ValidInfo](const TSEP3_NodeCodeInfo* q) {
            // Called only after intervalTest has failed, so the parent is known to be a
            // transition. The count tells again which of the two faults it was.
            const qsizetype count = q->Node->ParentNode()->Items()->Count();
            ValidInfo.ErrorNumber = count >= 3 ? kMsgIntervalEntries : kMsgIntervalOrder;
            return q->Node;
        };
        for (const TSEP3_NodeCodeInfo* q : depths) {
            for (const auto& s : owners) {
                if (s->AllowsAttribute(Sep3Types::DepthNumber)) {
                    const qsizetype dot = q->TheCode.indexOf(u'.');
                    // Two decimals are allowed: "1.25" leaves 2 characters after the point and
                    // passes, "1.255" leaves 3 and fails.
                    if (dot >= 0 && q->TheCode.size() - dot - 1 > 2) {
                        ValidInfo.ErrorNumber = kMsgDepthDecimals;
                        return q->Node;
                    }
                    // Both bounds 0 means that no layer depths were given, and the range is not
                    // tested. The bounds themselves are allowed: in a layer from 1.0 to 2.5 the
                    // value 2.5 passes and 2.6 fails.
                    if (OK != 0.0 || UK != 0.0) {
                        double v = 0.0;
                        if (!readNumber(q->TheCode.trimmed(), v, true))
                            v = 0.0;
                        if (v < OK || v > UK) {
                            ValidInfo.ErrorNumber = kMsgDepthRange;
                            return q->Node;
                        }
                    }
                    if (!intervalTest(q))
                        return intervalError(q);
                } else {
                    if (!intervalTest(q))
                        return intervalError(q);
                    // An owner that does not take depth numbers as such may have one number or one
                    // interval, so a list or a third number is a fault. The owner is returned
                    // here, not the number.
                    if (inEnumeration || depths.size() > 2) {
                        ValidInfo.ErrorNumber = kMsgOneNumber;
                        return s->Node;
                    }
                }
            }
        }
        // c: layer types as attributes.
        if (layerTest) {
            // Counts the groups around this one. In a normal layer the two outer levels are
            // tested, in a sublayer the outermost alone.
            const qint32 around = CountParentAtt(g);
            if ((!IsSubLayer && around < 2) || (IsSubLayer && around == 0)) {
                for (const auto& a : attributes) {
                    QChar fz = u' ';
                    bool empty = false;
                    // The attribute is looked up in the layer-type dictionary although it was
                    // resolved in another one: the question is whether the same code is a layer
                    // type there.
                    const TKClass_DictionaryCode* code = sart->SEARCH_CODEExt(a->TheCode, QString(), fz, empty);
                    if (!code || !code->GetCodeTypes() || !code->GetCodeTypes()->GetTypes() ||
                        !code->GetCodeTypes()->GetTypes()->HasID(Sep3Types::LayerType))
                        continue;
                    for (const auto& o : owners) {
                        // The fault needs an owner that is a main or secondary component; other
                        // owners may have such an attribute.
                        if ((t2 != 0 && o->HasType(t2)) || (t7 != 0 && o->HasType(t7))) {
                            if (IsSubLayer) {
                                ValidInfo.ErrorNumber = kMsgSubLayerType;
                            } else {
                                ValidInfo.ErrorNumber = kMsgLayerTypeAttribute;
                                ValidInfo.ErrorNumber2 = kMsgLayerTypeHint;
                            }
                            ValidInfo.ErrorRelNode = o->Node;
                            return a->Node;
                        }
                    }
                }
            }
        }
    }
}

TKClass_KolvexTreeNode* TKolvexTreeSEP3::FirstWithoutType(const std::vector<TKClass_KolvexTreeNode*>& codes,
                                                          quint32 type, TTK_ValidInfo& info, qint32 firstMsg,
                                                          qint32 laterMsg, qint32 detail)
{
    const TResolveScope scope(*this);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // A type of 0 fits no code, so the first code is then reported.
        if (type != 0 && Resolved(codes[i]).HasType(type))
            continue;
        // The first code of the text has its own message, since the faults at the start and
        // further on are worded differently.
        info.ErrorNumber = i == 0 ? firstMsg : laterMsg;
        info.ErrorNumber2 = detail;
        info.ErrorRelNode = codes[i];
        return codes[i];
    }
    return nullptr;
}

TKClass_KolvexTreeNode* TKolvexTreeSEP3::CheckAufzahl(TTK_ValidInfo& ValidInfo)
{
    // This rule is for the petrography field; a text of another default dictionary passes.
    if (DefDict != Sep3Dictionaries::Petro)
        return nullptr;
    const TKClass_Dictionary* own = FindDictionary(DefDict);
    if (!own)
        return nullptr;
    // A dictionary without a main-component type has nothing to check.
    const TKClass_DictionaryTypeParam* mainType = own->TypeParams()->FindParamByTypeOption(Sep3Types::OptMainComponent);
    if (!mainType)
        return nullptr;
    // Codes in attribute groups are not in this list, so in "fS(u),mS" fS and mS need the
    // main-component type and u does not.
    return FirstWithoutType(CodeNodesBelow(Sep3Root()), mainType->TypeID(), ValidInfo, kMsgFirstNoMain,
                            kMsgLaterNoMain, kMsgMainList);
}

TKClass_KolvexTreeNode* TKolvexTreeSEP3::CheckSARTFld(TTK_ValidInfo& ValidInfo)
{
    if (DefDict != Sep3Dictionaries::Sart)
        return nullptr;
    // The layer type is a constant id here, while CheckAufzahl has to ask the dictionary for its
    // id.
    return FirstWithoutType(CodeNodesBelow(Sep3Root()), Sep3Types::LayerType, ValidInfo, kMsgNoLayerType,
                            kMsgLaterNoLayerType, kMsgLayerTypeList);
}

// ---- Error texts ----

namespace KolvexTreeSep3_impl {
namespace {
// For these ids formattedMain puts the text of the related node in place of "%s".
bool namesRelatedNode(qint32 number) { return number == kMsgTransition || number == kMsgAttribute || number == kMsgLayerTypeAttribute; }

QString formattedMain(const TTK_ValidInfo& info, bool& formatted)
{
    QString text = MessageText(quint16(info.ErrorNumber));
    formatted = false;
    if (namesRelatedNode(info.ErrorNumber)) {
        // Reads the text of a living node, so the message has to be built before the tree is freed
        // or ErrorRelNode is cleared.
        if (const auto* node = dynamic_cast<const TKClass_KolvexTreeNode*>(info.ErrorRelNode)) {
            text.replace(QStringLiteral("%s"), node->Text());
            formatted = true;
        }
    }
    return text;
}
} // namespace
} // namespace KolvexTreeSep3_impl

QString TKolvexTreeSEP3::GetErrorMsg(const TTK_ValidInfo& ValidInfo) const
{
    bool formatted = false;
    const QString main = formattedMain(ValidInfo, formatted);
    const QString detail = ValidInfo.ErrorNumber2 != 0 ? MessageText(quint16(ValidInfo.ErrorNumber2)) : QString();
    // The two carriage returns are added even when there is no detail.
    return main + QStringLiteral("\r\r") + detail;
}

QString TKolvexTreeSEP3::GetErrorMsgKAB(const TTK_ValidInfo& ValidInfo) const
{
    bool formatted = false;
    const QString main = formattedMain(ValidInfo, formatted);
    // Here a message that names a node stands alone, without the detail that GetErrorMsg would
    // add.
    if (formatted)
        return main;
    const QString detail = ValidInfo.ErrorNumber2 != 0 ? MessageText(quint16(ValidInfo.ErrorNumber2)) : QString();
    return main + QStringLiteral("\r\r") + detail;
}

// Fills the list with the codes that would be possible at the faulty place. The result tells
// whether this kind of fault has such a list; it is also true when the list stays empty because
// the node or its dictionary could not be resolved.
bool TKolvexTreeSEP3::FillErrorShowList(const TTK_ValidInfo& ValidInfo, TStringList& List)
{
    const qint32 number = ValidInfo.ErrorNumber;
    const bool hasList = number == kMsgTransition || number == kMsgAttribute || number == kMsgLaterNoMain ||
                         number == kMsgFirstNoMain || number == kMsgNoLayerType || number == kMsgLaterNoLayerType;
    if (!hasList)
        return false;
    auto* node = dynamic_cast<TKClass_KolvexTreeNode*>(ValidInfo.ErrorRelNode);
    TSEP3_NodeCodeInfo info;
    // Resolved again without a class and outside the memo, because the scope of the check is
    // closed by now.
    if (!node || !GetNodeCodeInfo(node, 0, TWB_WhatText::Klartext, info) || !info.TypOK)
        return true;
    const TKClass_Dictionary* dictionary = FindDictionary(info.DicDesc);
    if (!dictionary)
        return true;
    TStringList types;
    qint32 compare = 0;
    if (number == kMsgTransition) {
        compare = 1;
        // The ids come from CheckUebergang as comma-separated text; the other branches collect
        // theirs from the node or the dictionary.
        for (const QString& id : ValidInfo.ErrorExtInfo.split(u',', Qt::SkipEmptyParts))
            types.Add(id);
    } else if (number == kMsgAttribute) {
        for (const quint32 id : info.AttributeIDs())
            types.Add(QString::number(id));
    } else if (number == kMsgNoLayerType || number == kMsgLaterNoLayerType) {
        types.Add(QString::number(Sep3Types::LayerType));
    } else {
        // What remains are the two main-component faults.
        types.Add(QString::number(dictionary->TYPES_GetTypeIDByTypeOption(Sep3Types::OptMainComponent)));
    }
    dictionary->TYPES_GetCodesByTypeList(compare, types, List, false);
    return true;
}

void TKolvexTreeSEP3::ReplaceNodeChars(bool /*DictionaryKA4*/)
{
    // To be called last. With the labels in place the marker tests no longer match, and
    // IsCodeNodeText would take a label for a code.
    for (TKClass_KolvexTreeNode* n = Sep3Root(); n; n = n->GetNext()) {
        const QString t = n->Text();
        if (isMarker(t, Root))
            n->SetText(MessageText(kMsgDescription));
        else if (isMarker(t, Enumeration))
            n->SetText(MessageText(kMsgEnumeration));
        else if (isMarker(t, Transition))
            n->SetText(MessageText(kMsgTransitionLabel));
        else if (isMarker(t, AttributeGroup))
            n->SetText(MessageText(kMsgAttributedBy));
        else if (isMarker(t, Blank))
            n->SetText(MessageText(kMsgSpace));
    }
}

// ---- Translation ----

namespace KolvexTreeSep3_impl {
namespace {
// A bracketed transition: "(", a code of letters and signs, "-", another, ")"; letters of
// either case (with the two signs whose case folds into a to z, as a caseless pattern reads them).
bool transitionCodeStart(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || u == u'*' || u == u'+' || u == u'^' || u == u'"' ||
           u == 0x017F || u == 0x212A;
}

bool transitionCodeChar(QChar c)
{
    // Digits may follow but not lead, so "u2" can be part of a bracketed transition and "2u"
    // cannot.
    return transitionCodeStart(c) || (c.unicode() >= u'0' && c.unicode() <= u'9');
}

// The length of the bracketed transition at the position, 0 when none begins there.
qsizetype bracketedTransitionAt(QStringView text, qsizetype at)
{
    const qsizetype n = text.size();
    if (at >= n || text[at] != u'(')
        return 0;
    qsizetype i = at + 1;
    // Moves i behind one code and tells whether there was one; it runs once for each side of the
    // "-".
    const auto code = [&] {
        if (i >= n || !transitionCodeStart(text[i]))
            return false;
        for (++i; i < n && transitionCodeChar(text[i]);)
            ++i;
        return true;
    };
    if (!code() || i >= n || text[i] != u'-')
        return 0;
    ++i;
    if (!code() || i >= n || text[i] != u')')
        return 0;
    // The position of the closing bracket is turned into a length. For "(fS-mS)" at 0 the bracket
    // is at 6, so the result is 7; "(fS,mS)" gives 0.
    return i + 1 - at;
}

// Takes away brackets that merely group a transition, so that they are not printed. Brackets that
// hold the attributes of a code have to stay.
QString unbracketTransitions(QString rest)
{
    // "(fS-mS)(u)" becomes "fS-mS(u)".
    if (const qsizetype length = bracketedTransitionAt(rest, 0); length > 0) {
        const QString atStart = rest.left(length);
        rest.replace(atStart, atStart.mid(1, atStart.size() - 2));
    }
    // Every transition of the text as it stands now, left to right without overlaps.
    QStringList matches;
    for (qsizetype at = 0; at < rest.size();) {
        const qsizetype length = bracketedTransitionAt(rest, at);
        if (length > 0) {
            // The matches are gathered before anything is replaced, so the positions of the search
            // do not shift.
            matches.append(rest.mid(at, length));
            at += length;
        } else {
            ++at;
        }
    }
    for (const QString& m : std::as_const(matches)) {
        const qsizetype first = rest.indexOf(m);
        // An earlier "(" is taken as a sign that the transition lies within other brackets:
        // "fS((u-t),gs)" becomes "fS(u-t,gs)". In "fS(u-t)" nothing is open before it, so the
        // attribute bracket stays. A match that has already been replaced is found at -1 and
        // passed over.
        if (first > 0 && rest.left(first).contains(u'('))
            rest.replace(m, m.mid(1, m.size() - 2));
    }
    return rest;
}
} // namespace
} // namespace KolvexTreeSep3_impl

QString TKolvexTreeSEP3::Translate(const QString& DictionaryDesc, bool DictionaryKA4, const QString& Inhalt,
                                   quint16 TranslateTRC, TWB_WhatText TranslateTXWhat, bool TranslateNodeChars,
                                   bool AppendBlanks)
{
    // The text is rendered code by code in the order of the input, so a soil-mapping field is
    // translated without the attribute inversion, which would put a key after its attribute.
    if (DictionaryKA4) {
        // Both bounds are 0 and the sublayer flag is false, since a translation does not use the
        // layer data.
        CreateTreeSEP3(DictionaryDesc, PrepareKA4Expression(DictionaryDesc, Inhalt), 0.0, 0.0, false);
        RestoreKA4Literals();
    } else {
        CreateTree(DictionaryDesc, DictionaryKA4, Inhalt, 0.0, 0.0, false, 0);
    }
    CurrentNumberUnit = NumberUnitMeter;
    QString result;
    // The masked literal separators of a soil-mapping field read as typed, like the node texts.
    QString rest = unbracketTransitions(DictionaryKA4 ? KA4LiteralsRestored(OriExpression) : OriExpression);
    // -1 means that no layer-type code has been met yet; only the first one is recorded.
    qsizetype layerTypeLength = -1;
    // True while numbers are rendered: their brackets are dropped, so "fS(1.5)" ends as the text
    // of fS, a blank and the number with its unit.
    bool numberFlag = false;
    const QChar decimal = QLocale().decimalPoint().front();
    const TKClass_Dictionary* separatorDictionary = nullptr;
    // For each "(" still open whether it was written: a ")" is dropped with the number flag
    // only when its "(" was dropped too, so that every bracket the text opens is closed
    // ("fS(u,1.5)" keeps the bracket that "u" opened).
    QList<bool> opened;
    // A ")" that closes the latest "(": written when that was written.
    const auto closing = [&]() {
        // With no "(" on record the number flag alone decides. Otherwise the entry is taken off,
        // so this must run once for each ")".
        if (opened.isEmpty())
            return !numberFlag;
        return opened.takeLast();
    };

    // Writes the characters between two codes. They are worded with the dictionary of the code
    // that follows, because that is set just before the call.
    auto renderSeparators = [&](const QString& part) {
        if (!separatorDictionary)
            return;
        for (qsizetype i = 0; i < part.size(); ++i) {
            const QChar c = part.at(i);
            if (c == u'-' || c == u'+') {
                // A dictionary without a word for the separator leaves the typed character.
                QString t = c == u'-' ? separatorDictionary->PARAMS_GetMinusTranslation(TranslateTRC, TranslateTXWhat)
                                      : separatorDictionary->PARAMS_GetPlusTranslation(TranslateTRC, TranslateTXWhat);
                result += t.isEmpty() ? QString(c) : t;
            } else if (c == u'(') {
                // A run of brackets gets one blank in front, not one for each bracket.
                if (i == 0 || part.at(i - 1) != u'(')
                    result += u' ';
                if (!numberFlag)
                    result += c;
                // Recorded even when the bracket was dropped, so the matching ")" finds its own
                // entry.
                opened.append(!numberFlag);
            } else if (c == u',') {
                result += c;
                if (AppendBlanks)
                    result += u' ';
            } else if (c == u')') {
                if (closing())
                    result += c;
                // The bracket that enclosed the number is done, so brackets after it are written
                // again.
                numberFlag = false;
            } else {
                result += c;
            }
        }
    };

    for (TKClass_KolvexTreeNode* n = Sep3Root(); n; n = n->GetNext()) {
        TSEP3_NodeCodeInfo info;
        // Markers write nothing. They also end a run of numbers.
        if (!GetNodeCodeInfo(n, TranslateTRC, TranslateTXWhat, info)) {
            numberFlag = false;
            continue;
        }
        separatorDictionary = FindDictionary(info.DicDesc);
        // Remembers how long the translated layer type is, so that it can be moved behind the rest
        // at the end.
        if (layerTypeLength < 0 && info.DicDesc.compare(Sep3Dictionaries::Sart, Qt::CaseInsensitive) == 0)
            layerTypeLength = info.Klar.size();
        const bool isNumber = info.TheType == sct_Zahl || info.TheType == sct_GradZahl || info.TheType == sct_ProzentZahl;
        if (info.TheType == sct_Code) {
            // The unit is set after a code for the numbers that follow it. Attributes come after
            // their code in the tree, so a number takes its unit from the code it describes or
            // from one between them.
            if (n->Text() == u"kgr")
                CurrentNumberUnit = NumberUnitEmpty;
            else if (info.TypOK && info.AllowsAttribute(Sep3Types::DegreeNumber))
                CurrentNumberUnit = NumberUnitGrad;
            else
                CurrentNumberUnit = NumberUnitMeter;
        }
        // Must be set before the separators are rendered, since the "(" to drop stands in front of
        // the number.
        if (isNumber)
            numberFlag = true;
        // The search covers only what is left of the text, so repeated codes are matched one after
        // the other. A node whose text is not found writes nothing and uses up nothing.
        const qsizetype p = rest.indexOf(n->Text());
        if (p >= 0) {
            renderSeparators(rest.left(p));
            QString klar = info.Klar;
            if (isNumber) {
                // ".5m" is written as "0.5m", and the point then becomes the decimal sign of the
                // user's locale.
                if (klar.startsWith(u'.'))
                    klar.prepend(u'0');
                klar.replace(u'.', decimal);
            }
            result += klar;
            rest = rest.mid(p + n->Text().size());
        }
        if (!isNumber)
            numberFlag = false;
    }
    // The last number's bracket is still in the rest, as no code follows to render it. It goes if
    // its "(" was dropped.
    if (numberFlag && rest.startsWith(u')') && !closing())
        rest.remove(0, 1);
    // What stands behind the last code is added as typed.
    result += rest;
    if (layerTypeLength > 0) {
        // The layer type moves to the end and the brackets go: "X (Y)" with length 1 turns into
        // "(Y) X" and then "Y X". This counts on the layer type standing at the start of the
        // result.
        result = QString(result.mid(layerTypeLength) + u' ' + result.left(layerTypeLength)).trimmed();
        result.remove(u'(');
        result.remove(u')');
    }
    CurrentNumberUnit = NumberUnitMeter;
    // Comes after the walk, which still needs the markers to tell codes from structure.
    if (TranslateNodeChars)
        ReplaceNodeChars(DictionaryKA4);
    return result;
}

QString CodeStringTranslate(const QString& DictionaryDesc, bool DictionaryKA4, const QString& Inhalt,
                            quint16 TranslateTRC, TWB_WhatText TranslateTXWhat, bool TranslateNodeChars,
                            bool AppendBlanks)
{
    // A new tree for each call, so the unit, the cache and the nodes of one translation do not
    // reach the next.
    TKOwned<TKolvexTreeSEP3> tree = TK_Kolvex::CreateRoot<TKolvexTreeSEP3>();
    return tree->Translate(DictionaryDesc, DictionaryKA4, Inhalt, TranslateTRC, TranslateTXWhat, TranslateNodeChars,
                           AppendBlanks);
}

void TKolvexTreeSEP3::GenerateDelimiterInfo()
{
    QString rest = OriExpression;
    for (TKClass_KolvexTreeNode* n = Sep3Root(); n; n = n->GetNext()) {
        TSEP3_NodeCodeInfo info;
        if (!GetNodeCodeInfo(n, 0, TWB_WhatText::SEP, info))
            continue;
        const qsizetype p = rest.indexOf(n->Text());
        if (p < 0)
            continue;
        const QString before = rest.left(p).trimmed();
        // Stores which separator stands before a code: 1 comma, 2 minus, 3 plus, 4 anything else,
        // such as the start of the text or a bracket. "fS,mS-gS" gives 4, 1 and 2.
        n->StateIndex = before == u"," ? 1 : before == u"-" ? 2 : before == u"+" ? 3 : 4;
        // Cutting the text behind the code keeps equal codes apart: in "fS,fS" the second search
        // finds the second one.
        rest = rest.mid(p + n->Text().size());
    }
}

// ---- Fill components ----

void TKolvexTreeSEP3::GAnteile(const QString& DictionaryDesc, bool DictionaryKA4, const QString& Inhalt,
                               quint16 TranslateTRC, IKolvexFillComponents& Anteile, TSEP3_Konsistenz& Konsistenz)
{
    // Gathers the codes of the layer and then those of their attributes, and sends each one to a
    // consistency slot or to the component list. Konsistenz is not cleared, so the caller has to
    // start with empty slots.
    CreateTree(DictionaryDesc, DictionaryKA4, Inhalt, 0.0, 0.0, false, 0);
    using InfoPtr = std::unique_ptr<TSEP3_NodeCodeInfo>;
    auto resolve = [this](TKClass_KolvexTreeNode* n) {
        auto info = std::make_unique<TSEP3_NodeCodeInfo>();
        GetNodeCodeInfo(n, 0, TWB_WhatText::Klartext, *info);
        return info;
    };
    // A code described by an attribute of type option 8 is no component.
    auto removedByAttribute = [this, &resolve](TKClass_KolvexTreeNode* n) {
        TKClass_KolvexTreeNode* group = nullptr;
        // Looks at one group: the code's own if it has one, else that of the list or transition
        // around it.
        if (!HasAttribut(n, group))
            return false;
        for (TKClass_KolvexTreeNode* a : CodeNodesBelow(group)) {
            if (resolve(a)->NormTypeInCodeTypeList(Sep3Types::OptRemovesFill))
                return true;
        }
        return false;
    };
    std::vector<InfoPtr> components;
    for (TKClass_KolvexTreeNode* n : CodeNodesBelow(Sep3Root())) {
        if (!removedByAttribute(n))
            components.push_back(resolve(n));
    }
    // The count is taken before attributes are added, because the loop appends to the same vector.
    // Attributes found there are not searched for attributes of their own.
    const std::size_t own = components.size();
    auto isComponent = [&components](const TKClass_KolvexTreeNode* n) {
        // A group on an enumeration is reached from each of its codes; without this test its
        // attributes would be added several times.
        return std::any_of(components.begin(), components.end(), [n](const InfoPtr& c) { return c->Node == n; });
    };
    for (std::size_t i = 0; i < own; ++i) {
        TKClass_KolvexTreeNode* node = components[i]->Node;
        std::vector<TKClass_KolvexTreeNode*> groups;
        TKClass_KolvexTreeNode* group = nullptr;
        if (HasDirectAttribut(node, group))
            groups.push_back(group);
        TKClass_KolvexTreeNode* parent = node->ParentNode();
        // Here both groups count, the code's own and the shared one, unlike in HasAttribut.
        if (parent && (isMarker(parent->Text(), Enumeration) || isTransitionText(parent->Text())) &&
            HasDirectAttribut(parent, group))
            groups.push_back(group);
        for (TKClass_KolvexTreeNode* g : groups) {
            for (TKClass_KolvexTreeNode* a : CodeNodesBelow(g)) {
                if (!isComponent(a) && !removedByAttribute(a))
                    components.push_back(resolve(a));
            }
        }
    }
    for (const InfoPtr& c : components) {
        // Numbers and unknown codes have no dictionary code and so nothing to draw.
        if (!c->CodeFound || !c->DictCode)
            continue;
        const TKClass_DictionaryCodeDef* definition = c->DictCode->CodeDefOfLanguage(TranslateTRC);
        if (!definition)
            continue;
        const TKClass_DictionaryCodeSign* sign = definition->GetSign();
        if (c->DictCode->IsKonsistenz()) {
            // There are two slots, and once the second is taken further consistency codes are
            // passed over.
            if (Konsistenz.Slots[1].GraphicType != 0)
                continue;
            TSEP3_KonsistenzSlot& slot = Konsistenz.Slots[0].GraphicType == 0 ? Konsistenz.Slots[0] : Konsistenz.Slots[1];
            const TKClass_DictionaryCodeGraphic* graphic = definition->GetGraphic();
            // The graphic type also marks a slot as used. With type 0 the slot still counts as
            // empty, and the next consistency code overwrites it.
            slot.GraphicType = graphic ? quint8(graphic->GraphicType()) : 0;
            slot.SymbolNumber = graphic ? graphic->SymbolNumber() : 0;
            slot.DrawSign = sign;
            continue;
        }
        if (c->DictCode->SymbolLogGroup() != 0)
            continue;
        const quint8 intensity = sign ? sign->Intensity() : 0;
        // A typed quantifier goes before the intensity that the sign of the code has.
        const qint32 value = c->Zahl != 0 ? c->Zahl : intensity;
        qint32 percent = 0;
        QString extension;
        // A typed quantifier is at most 5, so these values come from the sign's intensity. They
        // are turned into a percentage directly, 12 into 120, and have no norm extension.
        if (value >= 10 && value <= 25) {
            percent = value * 10;
        } else if (const TKClass_Dictionary* dictionary = FindDictionary(c->DicDesc)) {
            percent = dictionary->PARAMS_GetProzent(value);
            extension = dictionary->PARAMS_GetNormExtension(value, TranslateTRC);
        }
        // A code without a sign is added too, with zeros for width, sign numbers and colours.
        Anteile.AddAnteil(c->TheCode, definition->Norm(), extension, intensity,
                          c->DictCode->GetTranslateOptionUseCommaSeparator(), value, percent,
                          sign ? sign->BarWide() : 0, 0, sign ? sign->Sign1() : 0, sign ? sign->Sign2() : 0,
                          sign ? sign->SignColor() : 0, sign ? sign->BackColor() : 0);
    }
}

void CodeStringGAnteile(const QString& DictionaryDesc, bool DictionaryKA4, const QString& Inhalt, quint16 TranslateTRC,
                        IKolvexFillComponents& Anteile, TSEP3_Konsistenz& Konsistenz)
{
    // The tree goes at the end of the call. The signs left in Konsistenz belong to the dictionary
    // and stay usable as long as that is loaded.
    TKOwned<TKolvexTreeSEP3> tree = TK_Kolvex::CreateRoot<TKolvexTreeSEP3>();
    tree->GAnteile(DictionaryDesc, DictionaryKA4, Inhalt, TranslateTRC, Anteile, Konsistenz);
}

// ---- Layer-query matching ----

bool TKolvexTreeSEP3::CodeQuantOK(const TSEP3_NodeCodeInfo& NodeCodeInfo, const TStringList& ListQuant)
{
    // An empty list sets no condition, and numbers and Munsell values pass because they have no
    // quantifier.
    if (ListQuant.Count() == 0 || NodeCodeInfo.TheType != sct_Code)
        return true;
    // A code without a quantifier counts as 3: with "3" in the list "u" matches and "u2" does not.
    const QString quantifier = NodeCodeInfo.Zahl == 0 ? QStringLiteral("3") : QString::number(NodeCodeInfo.Zahl);
    for (qsizetype i = 0; i < ListQuant.Count(); ++i) {
        if (ListQuant[i] == quantifier)
            return true;
    }
    return false;
}

bool TKolvexTreeSEP3::CodeFZOK(const TSEP3_NodeCodeInfo& NodeCodeInfo, const TStringList& ListFZ)
{
    if (ListFZ.Count() == 0)
        return true;
    // A code without a sign has a blank here, so a list that is to accept such codes must hold a
    // blank.
    const QString sign(NodeCodeInfo.FZ);
    for (qsizetype i = 0; i < ListFZ.Count(); ++i) {
        if (ListFZ[i] == sign)
            return true;
    }
    return false;
}

// Compares one resolved code with one search text. "INTREE" and a code, in either case, asks
// whether the code lies in that branch of the dictionary's tree; other texts are patterns. The
// quantifier and sign lists apply to both forms.
bool TKolvexTreeSEP3::CodeMatching(const TSEP3_NodeCodeInfo& NodeCodeInfo, const TKClass_Dictionary* TheDic,
                                   const QString& SearchString, const TStringList& ListQuant,
                                   const TStringList& ListFZ)
{
    bool matches = false;
    if (SearchString.toUpper().startsWith(QStringLiteral("INTREE")) && TheDic && TheDic->TREE_HasTree()) {
        // The code behind the six letters names the tree node. If there is no such node, nothing
        // matches.
        if (const TKClass_DictionaryTreeNode* node = TheDic->TREE_GetTreeNodeByCode(SearchString.mid(6).trimmed())) {
            TObjPointerColl codes;
            TheDic->TREE_GetTreeNodeCodes(node, codes);
            for (qsizetype i = 0; i < codes.Count() && !matches; ++i) {
                const auto* code = dynamic_cast<const TKClass_DictionaryCode*>(codes.At(i));
                matches = code && code->Code() == NodeCodeInfo.TheCode;
            }
        }
    } else if (!SearchString.toUpper().startsWith(QStringLiteral("INTREE"))) {
        // "%" and "_" are the wildcard characters.
        matches = MatchWildcard(NodeCodeInfo.TheCode, SearchString, u'%', true, u'_');
    }
    return matches && CodeQuantOK(NodeCodeInfo, ListQuant) && CodeFZOK(NodeCodeInfo, ListFZ);
}

bool TKolvexTreeSEP3::CodeMatchingInList(const std::vector<std::unique_ptr<TSEP3_NodeCodeInfo>>& CodeList,
                                         const TKClass_Dictionary* TheDic, const QString& SearchString,
                                         const TStringList& ListQuant, const TStringList& ListFZ)
{
    // One matching code is enough, and an empty list gives false.
    return std::any_of(CodeList.begin(), CodeList.end(), [&](const auto& info) {
        return CodeMatching(*info, TheDic, SearchString, ListQuant, ListFZ);
    });
}

bool TKolvexTreeSEP3::NodeCodeMatchingInList(const TSEP3_NodeCodeInfo& NodeCodeInfo, const TKClass_Dictionary* TheDic,
                                             const TStringList& ListDef, const TStringList& ListQuant,
                                             const TStringList& ListFZ)
{
    // The search texts are alternatives. Unlike the quantifier and sign lists, an empty ListDef
    // matches nothing.
    for (qsizetype i = 0; i < ListDef.Count(); ++i) {
        if (CodeMatching(NodeCodeInfo, TheDic, ListDef[i], ListQuant, ListFZ))
            return true;
    }
    return false;
}

// ---- The SEP3 service of the code strings ----

namespace KolvexTreeSep3_impl {
namespace {
// Adapter between the service interface and the tree. It keeps no data, as each call works with a
// tree of its own.
class SEP3CodeStrings final : public IKolvexSEP3CodeStrings {
public:
    bool CheckSyntax(const QString& Content, const QString& Descriptor, bool KA4, TTK_ValidInfo& ValidInfo) override
    {
        // Cleared here, as CheckSyntaxSEP3 resets the ids and the related node but not the
        // position.
        ValidInfo.ErrorStart = 0;
        ValidInfo.ErrorLength = 0;
        TKOwned<TKolvexTreeSEP3> tree = TK_Kolvex::CreateRoot<TKolvexTreeSEP3>();
        TKClass_KolvexTreeNode* faulty = tree->CheckSyntax(Descriptor, KA4, Content, ValidInfo);
        if (!faulty)
            return true;
        // The node of the error is gone with the tree: its text position is what stays.
        ValidInfo.ErrorMessage = KA4 ? tree->GetErrorMsgKAB(ValidInfo) : tree->GetErrorMsg(ValidInfo);
        // The message above reads this node, so the pointer is cleared after it and before the
        // tree is freed.
        ValidInfo.ErrorRelNode = nullptr;
        const QString text = faulty->Text();
        // A marker has no typed text to point at, so a fault in the separators leaves start and
        // length at 0. For a code the first occurrence from the offset on is given.
        const qsizetype position = TKolvexTreeSEP3::IsCodeNodeText(text) ? Content.indexOf(text, tree->CheckedPartOffset) : -1;
        if (position >= 0) {
            ValidInfo.ErrorStart = qint32(position);
            ValidInfo.ErrorLength = qint32(text.size());
        }
        return false;
    }
    QString Translate(const QString& Content, const QString& Descriptor, bool KA4, bool AppendBlanks,
                      TWB_WhatText TXWhat, quint16 LanguageID) override
    {
        // The node labels are not asked for, because the tree is gone when the text is returned.
        return CodeStringTranslate(Descriptor, KA4, Content, LanguageID, TXWhat, false, AppendBlanks);
    }
};
} // namespace
} // namespace KolvexTreeSep3_impl

void InstallSEP3CodeParser()
{
    // The static object lives until the program ends, so the installed pointer stays valid, and
    // calling this again installs the same object.
    static KolvexTreeSep3_impl::SEP3CodeStrings service;
    InstallKolvexSEP3CodeStrings(&service);
}
