// The soil-mapping syntax of the parse tree: the fields "KAB..." give some separators their
// own meaning and add structural rules of their own.

#include "dictionaries/KolvexTreeSep3.h"

#include "core/model/TK_KolvexTree.h"
#include "dictionaries/KolvexSep3Markers.h"

#include <QtCore/QStringView>

namespace KolvexTreeSep3_KA4_impl {
namespace {

using namespace KolvexSep3Markers;

// The tag picks the case in PrepareKA4Expression and the exceptions inside the rules. Other stands
// for a descriptor missing from the table: its text is passed on unchanged and no field rule
// applies to it.
enum class KabField : quint8 {
    Other, Bodso, Humus, Hydro, Hydrr, Kalk, Feuch, Wurzl, Horiz, Gefor, Gaeng, Bmeng, Veget, Botyp, Bosub, Sfeuc
};

// When the bracketed key of a statement becomes its head.
enum class Inversion : quint8 { Never, Always, BracketOrSecondPart };

// rule(1) is bit 0 and rule(11) is 1 << 10 = 1024. The mask is a quint16, so n has to stay within
// 1 .. 16.
constexpr quint16 rule(int n) { return quint16(1u << (n - 1)); }

// One row steers a field through all its stages: PrepareKA4Expression reads field and stripLabels,
// FinishKA4Tree reads inversion, CheckSyntaxKA4 reads bracketCheck and CheckKA4Rules reads rules.
// A new field therefore needs a row here, and a case in the preparation if its separators differ
// from the general ones.
struct KabFieldInfo {
    const char16_t* descriptor;
    KabField field;
    bool stripLabels;       // "dsm:", "lag:", "bae:", "sf:" shortened
    Inversion inversion;
    bool bracketCheck;
    quint16 rules;          // bit n-1 for rule n
};

// The soil-mapping fields: their preparation (by KabField), inversion, checks and rules.
const KabFieldInfo kFields[] = {
    {u"KABBODSO", KabField::Bodso, true, Inversion::Always, true, quint16(rule(1) | rule(3))},
    {u"KABHUMUS", KabField::Humus, true, Inversion::Always, true, quint16(rule(1) | rule(2) | rule(10))},
    {u"KABHYDRO", KabField::Hydro, true, Inversion::BracketOrSecondPart, true, quint16(rule(1) | rule(11))},
    {u"KABHYDRR", KabField::Hydrr, true, Inversion::BracketOrSecondPart, true, quint16(rule(1) | rule(11))},
    {u"KABKALK", KabField::Kalk, true, Inversion::Always, true, quint16(rule(1) | rule(2))},
    {u"KABFEUCH", KabField::Feuch, true, Inversion::Always, true, quint16(rule(1) | rule(2))},
    {u"KABWURZL", KabField::Wurzl, true, Inversion::Always, true, quint16(rule(1) | rule(2))},
    {u"KABHORIZ", KabField::Horiz, false, Inversion::Never, true, quint16(rule(1) | rule(5))},
    {u"KABGEFOR", KabField::Gefor, false, Inversion::Never, true, quint16(rule(1) | rule(7))},
    {u"KABGAENG", KabField::Gaeng, false, Inversion::Never, true, rule(8)},
    {u"KABBMENG", KabField::Bmeng, false, Inversion::Never, true, rule(2)},
    {u"KABVEGET", KabField::Veget, false, Inversion::Never, true, rule(4)},
    {u"KABBOTYP", KabField::Botyp, false, Inversion::Never, false, rule(6)},
    {u"KABBOSUB", KabField::Bosub, false, Inversion::Never, true, 0},
    {u"KABSFEUC", KabField::Sfeuc, false, Inversion::Never, true, rule(9)},
};

// The fallback row keeps the bracket check, so a field that is not listed still goes through the
// general syntax checks.
const KabFieldInfo kOtherField{u"", KabField::Other, false, Inversion::Never, true, 0};

// The comparison is exact, including case. The reference points into a constant table, so a caller
// may keep it.
const KabFieldInfo& fieldInfo(const QString& descriptor)
{
    for (const KabFieldInfo& f : kFields) {
        if (descriptor == QStringView(f.descriptor))
            return f;
    }
    return kOtherField;
}

// Type ids of the soil-mapping dictionaries that the rules compare.
enum : quint32 {
    // IsCodeOfType hands these numbers to CheckTyp as decimal text. The three appearance ids are
    // not interchangeable: rule 1 takes 6, 7 and 58, rule 3 takes 6 and 7, and the humus rule
    // takes 6 alone.
    tHorizonCount = 2, tDistribution = 3, tPosition = 4, tAppearance = 6, tAppearance2 = 7, tHumus = 16,
    tHydroKey = 17, tHydrrKey = 18, tSize = 20, tStructure = 27, tBedding = 28, tPassage = 30, tTree = 43,
    tTreeSpecies = 44, tTreeAge = 45, tSoilMoisture = 56, tAppearance3 = 58, tForest = 59, tFossil = 60,
    tRelict = 61,
};

// Message ids of the rules.
enum : qint32 {
    // These numbers go into ValidInfo.ErrorNumber, where 0 is the value set before checking
    // starts.
    kMixedKeys = 9246, kForestKeys = 9247, kOnlyRelictJoined = 9248, kTwoCombined = 9249, kFossilJoined = 9250,
    kOnlyTreeAge = 9252, kAppearanceAlone = 9253, kThreeCodes = 9254, kPositionKeys = 9255, kStructureForm = 9256,
    kPassageForm = 9257, kKeysInAttributes = 9258, kKeysAfterAttributes = 9259, kNeedsDigit = 9260,
    kNoDigit = 9261, kTwoSlashes = 9262, kAfterTreeAge = 9263, kTwoPassages = 9264, kOneOverlay = 9265,
    kOneUnderlay = 9266, kTransitionTypes = 9267, kHydroForm = 9268, kHumusForm = 9269,
};

// A structural node is recognised by its whole text being the single marker character; a longer
// text that merely contains the marker is a normal node. Null gives false, so the rules can pass a
// missing parent, child or sibling without testing it first.
bool isMarker(const TKClass_KolvexTreeNode* n, char16_t marker)
{
    if (!n)
        return false;
    const QString t = n->Text();
    return t.size() == 1 && t.front() == QChar(marker);
}
bool isEnum(const TKClass_KolvexTreeNode* n) { return isMarker(n, Enumeration); }
// The visited form counts as well, so a join that has been marked during a walk is still seen as a
// join.
bool isJoin(const TKClass_KolvexTreeNode* n) { return isMarker(n, Transition) || isMarker(n, VisitedTransition); }
bool isGroup(const TKClass_KolvexTreeNode* n)
{
    return isMarker(n, AttributeGroup) || isMarker(n, VisitedAttributes);
}
bool isRoot(const TKClass_KolvexTreeNode* n) { return isMarker(n, Root); }
bool isStructural(const TKClass_KolvexTreeNode* n) { return isEnum(n) || isJoin(n) || isGroup(n) || isRoot(n); }

// Follows the last child downwards to the deepest node. A root without children is returned
// itself, which gives error reports a node to point at.
TKClass_KolvexTreeNode* lastNodeOf(TKClass_KolvexTreeNode* root)
{
    TKClass_KolvexTreeNode* n = root;
    while (n && n->HasChildren())
        n = n->GetLastChild();
    return n;
}

// The label's colon and the free text up to the next "(" go, wherever that text occurs.
QString stripLabels(QString text)
{
    // Each label is looked for once, at its first occurrence, and is left alone when no "("
    // follows it. For "dsm:abc(x)" the colon is at 3 and the bracket at 7, so ":abc" is cut out
    // and "dsm(x)" remains.
    for (const char16_t* label : {u"dsm:", u"lag:", u"bae:", u"sf:"}) {
        const QString l = QString::fromUtf16(label);
        const qsizetype at = text.indexOf(l);
        if (at < 0)
            continue;
        const qsizetype colon = at + l.size() - 1;
        const qsizetype bracket = text.indexOf(u'(', colon);
        if (bracket < 0)
            continue;
        text.replace(text.mid(colon, bracket - colon), QString());
    }
    return text;
}

// Undoes the masking done by PrepareKA4Expression. A character that is newly masked there needs
// its counterpart here, or the marker would stay in the node text.
QString restoreLiterals(QString text)
{
    text.replace(QChar(LiteralComma), u',');
    text.replace(QChar(LiteralMinus), u'-');
    text.replace(QChar(LiteralOpen), u'(');
    text.replace(QChar(LiteralClose), u')');
    return text;
}

// Each occurrence of the separator opens a bracket that closes at the end of the text.
QString bracketEach(QString text, QChar separator)
{
    // The count has to be taken before the separators are replaced. "a/b/c" has two of them and
    // becomes "a(b(c))", so the brackets added here are balanced.
    const qsizetype count = text.count(separator);
    text.replace(separator, u'(');
    return text + QString(count, u')');
}

} // namespace
} // namespace KolvexTreeSep3_KA4_impl

using namespace KolvexTreeSep3_KA4_impl;

QString TKolvexTreeSEP3::ReplaceCharInText(const QString& Text, QChar FromChar, QChar ToChar)
{
    QString result = Text;
    result.replace(FromChar, ToChar);
    return result;
}

// Walks the whole tree from the root and writes a node only if it contains the character. The
// replacement works on any node text, not just on nodes that consist of a marker.
void TKolvexTreeSEP3::ReplaceCharInNodes(QChar FromChar, QChar ToChar)
{
    for (TKClass_KolvexTreeNode* n = Sep3Root(); n; n = n->GetNext()) {
        const QString t = n->Text();
        if (t.contains(FromChar))
            n->SetText(ReplaceCharInText(t, FromChar, ToChar));
    }
}

// Translates the field's own separators into those the general parser understands. A character
// that is plain text in this field but a separator in the general syntax is first masked by a
// Literal marker, and RestoreKA4Literals brings it back once the tree is built. In each case the
// masking precedes the replacement that produces the same character.
QString TKolvexTreeSEP3::PrepareKA4Expression(const QString& DictionaryDesc, const QString& Inhalt)
{
    const KabFieldInfo& info = fieldInfo(DictionaryDesc);
    QString w = info.stripLabels ? stripLabels(Inhalt) : Inhalt;
    switch (info.field) {
    case KabField::Veget:
        // The minus must be masked before "+" becomes "-"; in the other order the new separators
        // would be masked too. "a+b-c" becomes "a-b" and "c" with the masked minus between them.
        w.replace(u'-', QChar(LiteralMinus));
        w.replace(u'+', u'-');
        break;
    case KabField::Botyp:
        // Three orders matter: the comma is masked before "//" turns into one, "//" goes before
        // the single "/", and "\" comes last so that its bracket opens inside that of "/".
        // "a//b/c" becomes "a,b(c)", and "a/b\c" becomes "a(b(c))".
        w.replace(u',', QChar(LiteralComma));
        w.replace(QStringLiteral("//"), QStringLiteral(","));
        w = bracketEach(w, u'/');
        w = bracketEach(w, u'\\');
        break;
    case KabField::Bosub:
        // Here minus, comma and brackets are all plain text, and the three slash forms just
        // enumerate. "//" has to be replaced before "/", otherwise it would yield two commas.
        w.replace(u'-', QChar(LiteralMinus));
        w.replace(u',', QChar(LiteralComma));
        w.replace(u'(', QChar(LiteralOpen));
        w.replace(u')', QChar(LiteralClose));
        w.replace(QStringLiteral("//"), QStringLiteral(","));
        w.replace(u'/', u',');
        w.replace(u'\\', u',');
        break;
    case KabField::Horiz:
        // "+" enumerates the horizons, while a comma typed by the user stays part of the key.
        w.replace(u',', QChar(LiteralComma));
        w.replace(u'+', u',');
        break;
    case KabField::Sfeuc:
        // The slash becomes a minus, so a minus already in the text is masked first to stay
        // distinguishable from it.
        w.replace(u',', QChar(LiteralComma));
        w.replace(u'-', QChar(LiteralMinus));
        w.replace(u'/', u'-');
        break;
    case KabField::Hydro:
    case KabField::Hydrr:
        // CheckSyntaxKA4Field splits at the first semicolon beforehand, so during a field check
        // this meets just the further ones, in the second part. A direct call of CreateTreeKA4 can
        // bring the whole field here.
        w.replace(u';', u',');
        break;
    default:
        break;
    }
    return w;
}

// Must run after CreateTreeSEP3 has built the tree. Inhalt is the text as entered, because the
// inversion depends on a bracket the user wrote and not on one made by the preparation.
void TKolvexTreeSEP3::FinishKA4Tree(const QString& DictionaryDesc, qint32 TeilStringIndex, const QString& Inhalt)
{
    TKClass_KolvexTreeNode* root = Sep3Root();
    if (!root)
        return;
    // Done ahead of the early return, since fields that mask characters, such as KABHORIZ and
    // KABBOTYP, have no inversion.
    RestoreKA4Literals();
    const KabFieldInfo& info = fieldInfo(DictionaryDesc);
    // For KABHYDRO and KABHYDRR the second part is inverted in any case, the first part just when
    // it contains a bracket.
    const bool invert = info.inversion == Inversion::Always ||
                        (info.inversion == Inversion::BracketOrSecondPart &&
                         (TeilStringIndex > 0 || Inhalt.contains(u'(')));
    if (!invert)
        return;
    // G(D) becomes D described by G; the group taken is marked so that it is taken once.
    const QString visited = Text(VisitedAttributes);
    // Moving nodes changes the walk order, so each pass searches again from the root. A pass turns
    // one AttributeGroup into VisitedAttributes and the search accepts the unvisited marker alone,
    // so the groups run out and the loop ends.
    for (;;) {
        TKClass_KolvexTreeNode* d = nullptr;
        for (TKClass_KolvexTreeNode* n = root; n; n = n->GetNext()) {
            TKClass_KolvexTreeNode* p = n->ParentNode();
            // The group must itself have a parent, because that parent is the node to be exchanged
            // with the bracketed key.
            if (p && isMarker(p, AttributeGroup) && p->ParentNode()) {
                d = n;
                break;
            }
        }
        if (!d)
            break;
        TKClass_KolvexTreeNode* p = d->ParentNode();
        TKClass_KolvexTreeNode* g = p->ParentNode();
        // Before the moves the chain is g > p > d, afterwards it is d > p > g. d has to leave p
        // first: p could not be placed below d while d is still its child, and the same holds for
        // g and p in the last move.
        p->SetText(visited);
        d->MoveTo(g, knaInsert);
        p->MoveTo(d, knaAddChild);
        g->MoveTo(p, knaAddChild);
    }
    // The rules and a later inversion look for the unvisited marker, so the temporary one is
    // turned back once the exchange is finished.
    ReplaceCharInNodes(QChar(VisitedAttributes), QChar(AttributeGroup));
}

// The prepared text goes into the parser, the raw text into the finishing step. Both need the same
// descriptor, as each looks up its row by it.
void TKolvexTreeSEP3::CreateTreeKA4(const QString& DictionaryDesc, const QString& Inhalt, qint32 TeilStringIndex,
                                    bool AIsSubLayer, double AOK, double AUK)
{
    CreateTreeSEP3(DictionaryDesc, PrepareKA4Expression(DictionaryDesc, Inhalt), AOK, AUK, AIsSubLayer);
    FinishKA4Tree(DictionaryDesc, TeilStringIndex, Inhalt);
}

// Builds the tree for one part and checks it at once. The result is a node of that tree, or null
// if nothing was found.
TKClass_KolvexTreeNode* TKolvexTreeSEP3::CheckKA4Part(const QString& DictionaryDesc, const QString& Part,
                                                      qint32 TeilStringIndex, TTK_ValidInfo& ValidInfo)
{
    CreateTreeKA4(DictionaryDesc, Part, TeilStringIndex, ValidInfo.LayerSubLayer, ValidInfo.LayerTop,
                  ValidInfo.LayerBottom);
    return CheckSyntaxKA4(ValidInfo, TeilStringIndex);
}

// Runs the general checks first and the field rules last, and stops at the first complaint. The
// node returned is the place of the error and ValidInfo holds its number; null means no complaint,
// which is also the answer for an empty expression. CheckKA4Rules therefore sees only trees that
// got through the general checks.
TKClass_KolvexTreeNode* TKolvexTreeSEP3::CheckSyntaxKA4(TTK_ValidInfo& ValidInfo, qint32 TeilStringIndex)
{
    // The caller may use one ValidInfo for several parts, so what an earlier check left in it is
    // cleared before anything can return.
    ValidInfo.ErrorNumber = 0;
    ValidInfo.ErrorNumber2 = 0;
    ValidInfo.ErrorExtInfo.clear();
    ValidInfo.ErrorRelNode = nullptr;
    if (OriExpression.isEmpty() || !Sep3Root())
        return nullptr;
    FIClass = ValidInfo.DictionaryClass;
    if (TKClass_KolvexTreeNode* n = CheckTrennzeichen(ValidInfo))
        return n;
    // KABBOTYP is the one row without this check; the brackets its preparation adds for slashes
    // come in pairs.
    if (fieldInfo(DefDict).bracketCheck) {
        if (TKClass_KolvexTreeNode* n = CheckKlammer(ValidInfo))
            return n;
    }
    {
        // The scope covers the three code checks and ends with the block, before the field rules
        // run.
        const TResolveScope scope(*this);
        using Check = TKClass_KolvexTreeNode* (TKolvexTreeSEP3::*)(TTK_ValidInfo&);
        // The order of this list decides which error is reported when a text has several.
        for (const Check check :
             {&TKolvexTreeSEP3::CheckFormalCodes, &TKolvexTreeSEP3::CheckUebergang, &TKolvexTreeSEP3::CheckAttribut}) {
            if (TKClass_KolvexTreeNode* n = (this->*check)(ValidInfo))
                return n;
        }
    }
    return CheckKA4Rules(ValidInfo, TeilStringIndex);
}

// Null, structural nodes and texts that are not codes give false. A negated test in the rules thus
// also rejects a missing or structural node; where a missing item is allowed, the rule tests for
// null itself.
bool TKolvexTreeSEP3::IsCodeOfType(TKClass_KolvexTreeNode* node, quint32 type)
{
    return node && !isStructural(node) && IsCodeNodeText(node->Text()) && CheckTyp(node, QString::number(type));
}

// The digit behind a code is delivered as Zahl, with 0 for none. A node whose code information
// cannot be obtained counts as having no digit.
bool TKolvexTreeSEP3::IsQuantified(TKClass_KolvexTreeNode* node)
{
    if (!node || isStructural(node))
        return false;
    TSEP3_NodeCodeInfo info;
    return GetNodeCodeInfo(node, 0, TWB_WhatText::Klartext, info) && info.Zahl != 0;
}

// Counts direct children and skips the structural ones. Comparing the two outputs shows whether
// the last code carries the digit: for "a, b2" both are b2, for "a2, b" LastCode is b and
// LastQuantified is a2. Both are reset even when node is null.
qint32 TKolvexTreeSEP3::CountCodeChildren(const TKClass_KolvexTreeNode* node, TKClass_KolvexTreeNode*& LastCode,
                                          TKClass_KolvexTreeNode*& LastQuantified)
{
    LastCode = nullptr;
    LastQuantified = nullptr;
    qint32 count = 0;
    for (TKClass_KolvexTreeNode* c = node ? node->GetFirstChild() : nullptr; c; c = c->GetNextSibling()) {
        if (isStructural(c))
            continue;
        ++count;
        LastCode = c;
        if (IsQuantified(c))
            LastQuantified = c;
    }
    return count;
}

// Applies the rules whose bits are set in the field's row, in ascending order, and returns at the
// first violation. The tree has already been inverted where the field asks for it, so a bracketed
// key stands above the key it was attached to.
TKClass_KolvexTreeNode* TKolvexTreeSEP3::CheckKA4Rules(TTK_ValidInfo& ValidInfo, qint32 TeilStringIndex)
{
    TKClass_KolvexTreeNode* root = Sep3Root();
    if (!root)
        return nullptr;
    const KabFieldInfo& info = fieldInfo(DefDict);
    const KabField field = info.field;
    const bool hydro = field == KabField::Hydro || field == KabField::Hydrr;
    // top is null for a tree that has nothing below the root. Rules 5, 7 and 8 test it themselves;
    // isEnum and isJoin accept null.
    TKClass_KolvexTreeNode* top = root->GetFirstChild();
    // A null node would tell the caller that the check passed, so each call must supply a real
    // node. That is why several calls below fall back to root or to the parent.
    auto fail = [&ValidInfo](qint32 number, TKClass_KolvexTreeNode* at) {
        ValidInfo.ErrorNumber = number;
        return at;
    };

    // 1. Appearance keys describe another key.
    if (info.rules & rule(1)) {
        for (TKClass_KolvexTreeNode* n = root; n; n = n->GetNext()) {
            if (!IsCodeOfType(n, tAppearance) && !IsCodeOfType(n, tAppearance2) && !IsCodeOfType(n, tAppearance3))
                continue;
            TKClass_KolvexTreeNode* parent = n->ParentNode();
            // An attribute key has its group as parent and the described node as grandparent.
            // Directly below the root there is no grandparent, and in a top-level enumeration it
            // is the root; in both cases the key describes nothing. That is an error for the hydro
            // fields, and just in their second part.
            TKClass_KolvexTreeNode* g = parent ? parent->ParentNode() : nullptr;
            if ((!g || isRoot(g)) && TeilStringIndex > 0 && hydro)
                return fail(kAppearanceAlone, n);
            // An enumeration as grandparent means that the key describes several keys together,
            // which KABBODSO and the two hydro fields permit.
            if (field != KabField::Bodso && !hydro && isEnum(g))
                return fail(kKeysInAttributes, n);
        }
    }

    // 2. No key without attributes after one with attributes.
    if (info.rules & rule(2)) {
        // Comparing every node with its next sibling covers all levels of the tree. "a,b(x)"
        // passes, while "a(x),b" is reported at b.
        for (TKClass_KolvexTreeNode* n = root; n; n = n->GetNext()) {
            TKClass_KolvexTreeNode* att = nullptr;
            if (!HasAttribut(n, att))
                continue;
            TKClass_KolvexTreeNode* s = n->GetNextSibling();
            if (s && !HasAttribut(s, att))
                return fail(kKeysAfterAttributes, s);
        }
    }

    // 3. Distribution and position keys are not mixed, and at least one carries attributes.
    if (info.rules & rule(3)) {
        // A node of neither kind hands on the kind before it, so the group hanging in the
        // enumeration does not count as a change. The kinds 1, 1, other read as 1, 1, 1 and pass;
        // 1, 2 is an error. If the enumeration starts with another key, the kind is 0 and a
        // distribution key after it is a change too.
        auto kindOf = [this](TKClass_KolvexTreeNode* c, int before) {
            if (IsCodeOfType(c, tPosition))
                return 2;
            if (IsCodeOfType(c, tDistribution))
                return 1;
            return before;
        };
        for (TKClass_KolvexTreeNode* n = root; n; n = n->GetNext()) {
            if (!IsCodeOfType(n, tAppearance) && !IsCodeOfType(n, tAppearance2))
                continue;
            TKClass_KolvexTreeNode* g = n->ParentNode() ? n->ParentNode()->ParentNode() : nullptr;
            if (!isEnum(g))
                continue;
            TKClass_KolvexTreeNode* c = g->GetFirstChild();
            int kind = kindOf(c, 0);
            for (c = c ? c->GetNextSibling() : nullptr; c; c = c->GetNextSibling()) {
                const int next = kindOf(c, kind);
                // The place reported is the appearance key n that describes the mixture, not the
                // member that differs.
                if (next != kind)
                    return fail(kMixedKeys, n);
                kind = next;
            }
        }
        // One described key is enough. The attributes may hang on the key itself or on its parent,
        // as when an enumeration shares one group; the root does not count as such a parent. A
        // tree without distribution or position keys ends with described still false and is
        // rejected too.
        bool described = false;
        for (TKClass_KolvexTreeNode* n = root; n && !described; n = n->GetNext()) {
            if (!IsCodeOfType(n, tDistribution) && !IsCodeOfType(n, tPosition))
                continue;
            TKClass_KolvexTreeNode* att = nullptr;
            TKClass_KolvexTreeNode* parent = n->ParentNode();
            described = HasDirectAttribut(n, att) || (parent && !isRoot(parent) && HasDirectAttribut(parent, att));
        }
        if (!described)
            return fail(kPositionKeys, root);
    }

    if (info.rules & rule(4)) {
        if (TKClass_KolvexTreeNode* n = RuleVeget(ValidInfo))
            return n;
    }

    // 5. Horizons: relict and fossil keys are enumerated, others joined; at most two horizons.
    if ((info.rules & rule(5)) && top) {
        // The first member alone decides whether the list counts as relict or fossil. A single
        // horizon has no members, so c is null and both form tests are skipped.
        TKClass_KolvexTreeNode* c = top->GetFirstChild();
        const bool relict = IsCodeOfType(c, tRelict) || IsCodeOfType(c, tFossil);
        if (c && isEnum(top) && !relict)
            return fail(kOnlyRelictJoined, c);
        if (c && isJoin(top) && relict)
            return fail(kFossilJoined, c);
        int count = 0;
        // The walk starts at the first member, or at top for a single key, and runs on through the
        // rest of the tree. The counter rises just for horizon keys, so the third one is the node
        // reported.
        for (TKClass_KolvexTreeNode* n = c ? c : top; n; n = n->GetNext()) {
            if (IsCodeOfType(n, tHorizonCount) && ++count == 3)
                return fail(kTwoCombined, n);
        }
    }

    if (info.rules & rule(6)) {
        if (TKClass_KolvexTreeNode* n = RuleBoTyp(ValidInfo))
            return n;
    }

    // 7. and 8. A fixed sequence of items.
    TKClass_KolvexTreeNode* first = isEnum(top) ? top->GetFirstChild() : top;
    TKClass_KolvexTreeNode* second = first ? first->GetNextSibling() : nullptr;
    TKClass_KolvexTreeNode* third = second ? second->GetNextSibling() : nullptr;
    if ((info.rules & rule(7)) && top) {
        // The position decides which types are allowed: 27, then 28 or 20, then 20. Thus 27, 28,
        // 20 passes and 27, 20, 28 fails at the third item.
        bool ok = IsCodeOfType(first, tStructure);
        if (ok && second)
            ok = IsCodeOfType(second, tBedding) || IsCodeOfType(second, tSize);
        if (ok && third)
            ok = IsCodeOfType(third, tSize);
        if (!ok)
            return fail(kStructureForm, root);
    }
    if ((info.rules & rule(8)) && top) {
        // A passage key may be followed by a size, so 30 and 30, 20 are accepted. A third item has
        // its own message, which is reached only if the first two are in order.
        if (!IsCodeOfType(first, tPassage) || (second && !IsCodeOfType(second, tSize)))
            return fail(kPassageForm, root);
        if (third)
            return fail(kTwoPassages, third);
    }

    // 9. At most two soil-moisture keys.
    if (info.rules & rule(9)) {
        // Two keys are accepted; the third one found in tree order is reported.
        int count = 0;
        for (TKClass_KolvexTreeNode* n = root; n; n = n->GetNext()) {
            if (IsCodeOfType(n, tSoilMoisture) && ++count == 3)
                return fail(kTwoSlashes, n);
        }
    }

    // 10. Humus: a second humus level needs its position.
    if ((info.rules & rule(10)) && isEnum(top) && IsCodeOfType(top->GetFirstChild(), tHumus)) {
        if (TKClass_KolvexTreeNode* s = top->GetFirstChild()->GetNextSibling()) {
            if (!IsCodeOfType(s, tHumus))
                return fail(kHumusForm, s);
            TKClass_KolvexTreeNode* g = s->GetFirstChild();
            if (!isGroup(g))
                return fail(kHumusForm, g ? g : root);
            TKClass_KolvexTreeNode* a = g->GetFirstChild();
            if (!IsCodeOfType(a, tAppearance))
                return fail(kHumusForm, a ? a : root);
        }
    }

    if (info.rules & rule(11)) {
        if (TKClass_KolvexTreeNode* n = RuleHydro(ValidInfo, TeilStringIndex))
            return n;
    }
    return nullptr;
}

// 4. Vegetation: forest [, tree species] [+ tree species] [, tree age].
TKClass_KolvexTreeNode* TKolvexTreeSEP3::RuleVeget(TTK_ValidInfo& ValidInfo)
{
    // The preparation has turned "+" into "-", so joined tree species arrive here as a join node,
    // while the comma still makes an enumeration.
    TKClass_KolvexTreeNode* root = Sep3Root();
    TKClass_KolvexTreeNode* top = root ? root->GetFirstChild() : nullptr;
    if (!top)
        return nullptr;
    auto fail = [&ValidInfo](qint32 number, TKClass_KolvexTreeNode* at) {
        ValidInfo.ErrorNumber = number;
        return at;
    };
    // reached is the node tested for tree age further down. It is top for a single key, the forest
    // key in a join that begins with one, and otherwise the first node behind the run of species.
    TKClass_KolvexTreeNode* reached = top;
    if (isJoin(top)) {
        TKClass_KolvexTreeNode* c = top->GetFirstChild();
        if (c && IsCodeOfType(c, tForest)) {
            reached = c;
        } else {
            if (!IsCodeOfType(c, tTreeSpecies) && !IsCodeOfType(c, tTree))
                return fail(kForestKeys, c ? c : top);
            // The types 44, 44, 45 show the path: the loop stops at 45, the test below lets an age
            // pass, and the tree age test then reports kOnlyTreeAge. If the run takes up the whole
            // join, c ends as null and that test is skipped.
            bool species = false;
            while (c && (IsCodeOfType(c, tTreeSpecies) || IsCodeOfType(c, tTree))) {
                species = species || IsCodeOfType(c, tTreeSpecies);
                c = c->GetNextSibling();
            }
            if (species && c && !IsCodeOfType(c, tTreeAge))
                return fail(kForestKeys, c);
            reached = c;
        }
    }
    if (reached && IsCodeOfType(reached, tTreeAge))
        return fail(kOnlyTreeAge, reached);
    // After the forest key the places are fixed: a species or a join of species, then an age, then
    // nothing. 59, 44, 45 passes; a fourth member is reported as kAfterTreeAge.
    if (isEnum(top) && IsCodeOfType(top->GetFirstChild(), tForest)) {
        TKClass_KolvexTreeNode* c = top->GetFirstChild();
        TKClass_KolvexTreeNode* species = c->GetNextSibling();
        if (species) {
            if (isJoin(species)) {
                for (TKClass_KolvexTreeNode* s = species->GetFirstChild(); s; s = s->GetNextSibling()) {
                    // A wrong key inside the join is reported at the forest key c, not at the key
                    // itself.
                    if (!IsCodeOfType(s, tTreeSpecies))
                        return fail(kForestKeys, c);
                }
            } else if (!IsCodeOfType(species, tTreeSpecies)) {
                return fail(kForestKeys, species);
            }
            if (TKClass_KolvexTreeNode* age = species->GetNextSibling()) {
                if (!IsCodeOfType(age, tTreeAge))
                    return fail(kForestKeys, isJoin(species) ? c : species);
                if (TKClass_KolvexTreeNode* further = age->GetNextSibling())
                    return fail(kAfterTreeAge, further);
            }
        }
    }
    return nullptr;
}

// 6. Soil types: one overlay, one underlay, few transitions, and one quantifier digit where
// the form asks for it.
TKClass_KolvexTreeNode* TKolvexTreeSEP3::RuleBoTyp(TTK_ValidInfo& ValidInfo)
{
    TKClass_KolvexTreeNode* root = Sep3Root();
    TKClass_KolvexTreeNode* top = root ? root->GetFirstChild() : nullptr;
    if (!top)
        return nullptr;
    auto fail = [&ValidInfo](qint32 number, TKClass_KolvexTreeNode* at) {
        ValidInfo.ErrorNumber = number;
        return at;
    };
    // The preparation opened a bracket for "/" and "\" and wrote a comma for "//", so a group
    // stands for the first two and an enumeration for the third. "a/b/c" has two groups and is
    // rejected. Past these tests there is at most one group, one enumeration and two joins.
    int groups = 0;
    int enums = 0;
    int joins = 0;
    for (TKClass_KolvexTreeNode* n = top; n; n = n->GetNext()) {
        groups += isGroup(n) ? 1 : 0;
        enums += isEnum(n) ? 1 : 0;
        joins += isJoin(n) ? 1 : 0;
    }
    if (groups >= 2)
        return fail(kOneOverlay, top);
    if (enums >= 2)
        return fail(kOneUnderlay, top);
    if (joins >= 3)
        return fail(kTransitionTypes, top);

    // The key kept here is exempt from the last digit test at the end of the method. The flag
    // makes the first candidate stay, unless an enumeration that starts with a join replaces it.
    TKClass_KolvexTreeNode* remembered = nullptr;
    bool rememberedSet = false;
    TKClass_KolvexTreeNode* lastCode = nullptr;
    TKClass_KolvexTreeNode* lastQuantified = nullptr;
    for (TKClass_KolvexTreeNode* w = top; w;) {
        if (isJoin(w)) {
            if (CountCodeChildren(w, lastCode, lastQuantified) > 3)
                return fail(kThreeCodes, w->GetFirstChild());
        } else if (isEnum(w)) {
            // An enumeration holds at most two members, and the first must carry a digit; if that
            // is a join, its last key must. For "a-b2//c" the join a, b2 comes first, b2 has the
            // digit and is remembered.
            TKClass_KolvexTreeNode* f = w->GetFirstChild();
            if (f && f->GetNextSibling() && f->GetNextSibling()->GetNextSibling())
                return fail(kOneUnderlay, f->GetNextSibling()->GetNextSibling());
            if (f && isJoin(f)) {
                TKClass_KolvexTreeNode* last = f->GetLastChild();
                if (!IsQuantified(last))
                    return fail(kNeedsDigit, last ? last : f);
                remembered = last;
                rememberedSet = true;
            } else if (f && !IsQuantified(f)) {
                return fail(kNeedsDigit, f);
            }
            if (f) {
                // f has been examined here, so the walk goes on with the node behind it.
                w = f->GetNext();
                continue;
            }
        } else if (!isGroup(w) && !rememberedSet) {
            // A key without children leaves the flag unset, and the next suitable node gets its
            // turn.
            remembered = w->GetFirstChild();
            rememberedSet = remembered != nullptr;
        }
        w = w->GetNext();
    }

    if (enums == 0) {
        // Without an enumeration the digit belongs to the last code of the place where this cursor
        // ends: it steps over the counted groups, then over the counted joins. With neither it
        // stays on the root, so "a2" passes and "a" fails; in "a-b2" it stops on the join, whose
        // last key b2 has the digit.
        TKClass_KolvexTreeNode* cursor = root;
        for (int i = 0; i < groups && cursor; ++i) {
            cursor = cursor->GetNext();
            while (cursor && !isGroup(cursor))
                cursor = cursor->GetNext();
            if (!cursor)
                break;
            // If the group holds a join, the search goes one level deeper, so that last is a key
            // of the join and not the join node.
            TKClass_KolvexTreeNode* taken = isJoin(cursor->GetLastChild()) ? cursor->GetFirstChild() : cursor;
            TKClass_KolvexTreeNode* last = taken ? taken->GetLastChild() : nullptr;
            if (last && !IsQuantified(last))
                return fail(kNeedsDigit, last);
        }
        for (int k = 0; k < joins && cursor; ++k) {
            cursor = cursor->GetNext();
            while (cursor && !isJoin(cursor))
                cursor = cursor->GetNext();
        }
        // Running past the end of the tree counts as a missing digit and is reported at the last
        // node.
        if (!cursor)
            return fail(kNeedsDigit, lastNodeOf(root));
        CountCodeChildren(cursor, lastCode, lastQuantified);
        // Both outputs name the same node exactly when the last code is the quantified one. "a2-b"
        // gives b and a2 and is rejected at b.
        if (!lastCode || lastCode != lastQuantified) {
            TKClass_KolvexTreeNode* at = cursor->GetLastChild();
            return fail(kNeedsDigit, at ? at : lastNodeOf(root));
        }
    }

    // The whole tree may carry one digit; the second quantified key is reported.
    int quantified = 0;
    for (TKClass_KolvexTreeNode* n = top; n; n = n->GetNext()) {
        if (!IsQuantified(n))
            continue;
        if (++quantified == 2)
            return fail(kNoDigit, n);
        TKClass_KolvexTreeNode* first = n->GetFirstChild();
        // A quantified key that has something other than a join below it is refused, unless it is
        // the remembered key or sits directly in a group.
        if (n != remembered && !isGroup(n->ParentNode()) && first && !isJoin(first))
            return fail(kNoDigit, n);
    }
    return nullptr;
}

// 11. Hydromorphic features: key [digit] [, appearance] [, size]; or keys described by an
// appearance.
TKClass_KolvexTreeNode* TKolvexTreeSEP3::RuleHydro(TTK_ValidInfo& ValidInfo, qint32 TeilStringIndex)
{
    TKClass_KolvexTreeNode* root = Sep3Root();
    TKClass_KolvexTreeNode* a = root ? root->GetFirstChild() : nullptr;
    if (!a)
        return nullptr;
    auto fail = [&ValidInfo](qint32 number, TKClass_KolvexTreeNode* at) {
        ValidInfo.ErrorNumber = number;
        return at;
    };
    // The two hydro fields share this rule and differ in the type of their leading key, 17 or 18.
    const quint32 key = fieldInfo(DefDict).field == KabField::Hydro ? tHydroKey : tHydrrKey;
    TKClass_KolvexTreeNode* group = nullptr;
    // Attributes on the top node select the described form, which is checked completely inside
    // this block. The sequence form below applies to a top node without them.
    if (HasDirectAttribut(a, group)) {
        if (isEnum(a)) {
            // The group is itself a child of the enumeration, so the loop stops there and tests
            // just the keys in front of it.
            for (TKClass_KolvexTreeNode* c = a->GetFirstChild(); c && c != group; c = c->GetNextSibling()) {
                if (!IsCodeOfType(c, key))
                    return fail(kHydroForm, c);
            }
        } else if (!IsCodeOfType(a, key)) {
            return fail(kHydroForm, a);
        }
        TKClass_KolvexTreeNode* g = group->GetFirstChild();
        if (!IsCodeOfType(g, tAppearance) && !IsCodeOfType(g, tAppearance2))
            return fail(kHydroForm, g ? g : group);
        return nullptr;
    }
    // The second part, behind the semicolon, is accepted in the described form alone.
    if (TeilStringIndex == 1)
        return fail(kHydroForm, a);
    TKClass_KolvexTreeNode* item = isEnum(a) ? a->GetFirstChild() : a;
    if (!item)
        return nullptr;
    if (!IsCodeOfType(item, key))
        return fail(kHydroForm, item);
    if (!IsQuantified(item))
        return fail(kNeedsDigit, item);
    // Each item is judged by its position: a key with digit, then type 7, then type 20. For
    // KABHYDRO a type 17 key with digit followed by 7 and 20 passes, and a fourth item is an
    // error.
    TKClass_KolvexTreeNode* next = item->GetNextSibling();
    if (next && !IsCodeOfType(next, tAppearance2))
        return fail(kHydroForm, next);
    next = next ? next->GetNextSibling() : nullptr;
    if (next && !IsCodeOfType(next, tSize))
        return fail(kHydroForm, next);
    next = next ? next->GetNextSibling() : nullptr;
    if (next)
        return fail(kHydroForm, next);
    return nullptr;
}

// The check of a whole field; KABHYDRO and KABHYDRR check the parts around ";" one after the other.
TKClass_KolvexTreeNode* TKolvexTreeSEP3::CheckSyntaxKA4Field(const QString& DictionaryDesc, const QString& Inhalt,
                                                             TTK_ValidInfo& ValidInfo)
{
    // Only the two hydro fields are split, and only at the first semicolon. For "ab;cd" the parts
    // are "ab" with index 0 and "cd" with index 1, and CheckedPartOffset becomes 3 for the second.
    const KabField field = fieldInfo(DictionaryDesc).field;
    const qsizetype semicolon = Inhalt.indexOf(u';');
    CheckedPartOffset = 0;
    if ((field == KabField::Hydro || field == KabField::Hydrr) && semicolon >= 0) {
        // Blanks are removed on the right alone. Cutting them on the left would shift the part
        // against CheckedPartOffset.
        auto trimmedRight = [](QString s) {
            while (!s.isEmpty() && s.back().isSpace())
                s.chop(1);
            return s;
        };
        // An error in the first part ends the check, with the offset still 0. The second part is
        // then not parsed, and the tree remains that of the first.
        if (TKClass_KolvexTreeNode* n = CheckKA4Part(DictionaryDesc, trimmedRight(Inhalt.left(semicolon)), 0,
                                                     ValidInfo))
            return n;
        // Set before the second check, so that after an error it tells where in Inhalt the
        // reported part begins.
        CheckedPartOffset = semicolon + 1;
        return CheckKA4Part(DictionaryDesc, trimmedRight(Inhalt.mid(semicolon + 1)), 1, ValidInfo);
    }
    return CheckKA4Part(DictionaryDesc, Inhalt, 0, ValidInfo);
}

// Must not run before the tree is built, because the parser would take the restored characters for
// separators.
void TKolvexTreeSEP3::RestoreKA4Literals()
{
    // Only the fields that mask separators put these markers into the text.
    for (TKClass_KolvexTreeNode* n = Sep3Root(); n; n = n->GetNext()) {
        const QString t = n->Text();
        const QString restored = restoreLiterals(t);
        if (restored != t)
            n->SetText(restored);
    }
}

// The same restoring for a loose text, without touching a tree.
QString TKolvexTreeSEP3::KA4LiteralsRestored(const QString& Text) { return restoreLiterals(Text); }
