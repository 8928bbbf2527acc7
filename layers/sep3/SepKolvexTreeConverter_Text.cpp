// The SEP3 converter's text preparation before a field text is parsed, and the replacement of
// codes and plain texts in the parse tree afterwards, mostly through the replacement tables of
// the layer-text transformer ("PHRASE", "EXACT", "CODE" and "KLAR" to "CODE", with the field's
// descriptor as table name).
#include "layers/sep3/SepKolvexTreeConverter.h"

#include "core/util/TextUtils.h"
#include "dictionaries/KolvexSep3Markers.h"
#include "dictionaries/KolvexTreeSep3.h"
#include "layers/convert/TK_SvzCodeTransformDictionary.h"
#include "layers/sep3/SepConverterMessages.h"
#include "layers/sep3/SepTreeNodes.h"

#include <QtCore/QStringList>

namespace SepKolvexTreeConverter_Text_impl {
namespace {

using namespace SepTreeNodes;

// Shared by ReplacePhrases and ReplaceExactText; the other three numbers have one use each.
constexpr quint16 kMsgTextReplaced = 9124;
constexpr quint16 kMsgTermDeleted = 9127;
constexpr quint16 kMsgCodeReplaced = 9277;
constexpr quint16 kMsgAlternative = 9281;
// As the code part of an applied "PHRASE" entry this means that the phrase was dropped. It decides
// only which message is written, since the table has already changed the text by then.
const QString kDeleteMarker = QStringLiteral("->");

// The characters of quoted free text and the literals that stand for them while parsing.
struct TMask {
    QChar Plain;
    char16_t Literal;
};
// Masking and unmasking read the same pairs, so a new pair takes effect in both directions. A
// literal must not occur in quoted text by itself, because unmasking would turn it into the plain
// character.
constexpr TMask kMasks[] = {
    {u' ', KolvexSep3Markers::LiteralBlank},  {u',', KolvexSep3Markers::LiteralComma},
    {u'-', KolvexSep3Markers::LiteralMinus},  {u'(', KolvexSep3Markers::LiteralOpen},
    {u')', KolvexSep3Markers::LiteralClose},
};

// Inside single quotes each character of the one kind becomes the other.
void replaceInsideQuotes(QString& text, bool mask)
{
    // The state flips at each quote, so an unclosed quote makes the rest of the text count as
    // quoted. In 'a b',c the blank is exchanged and the comma stays a separator.
    bool inside = false;
    // Characters are exchanged one for one in place, so the length of the text and the positions
    // in it stay the same.
    for (QChar& c : text) {
        if (c == u'\'') {
            inside = !inside;
            continue;
        }
        if (!inside)
            continue;
        for (const TMask& m : kMasks) {
            if (mask && c == m.Plain) {
                c = QChar(m.Literal);
                break;
            }
            if (!mask && c == QChar(m.Literal)) {
                c = m.Plain;
                break;
            }
        }
    }
}

// The text without one enclosing quote at each end.
QString unquoted(const QString& text)
{
    // At most one quote goes from each end, and inner quotes stay. A text that is a single quote
    // becomes empty: the first test removes it and the second finds nothing.
    QString result = text;
    if (result.startsWith(u'\''))
        result.remove(0, 1);
    if (result.endsWith(u'\''))
        result.chop(1);
    return result;
}

// A stratigraphic subdivision that a code with a field prefix "S:" takes into its own text.
bool isStratigraphicSubdivision(const QString& x)
{
    // The comparison is case-sensitive: "o" and "F" qualify, "O" and "f" do not.
    if (x.size() == 1)
        return QStringLiteral("123456789Fjmouy").contains(x.front());
    // A digit from 1 to 9 followed by 0, a, b or c, such as "2a" or "30"; "0a" fails on its first
    // character.
    if (x.size() == 2 && x.at(0) >= u'1' && x.at(0) <= u'9' && QStringLiteral("0abc").contains(x.at(1)))
        return true;
    return x == u"abg" || x == u"prg" || x == u"FF" || x == u"VH2";
}

// The node is the first code of an attribute group (directly, or as first element of the
// group's enumeration or transition).
bool isFirstCodeOfGroup(const TKClass_KolvexTreeNode* node)
{
    // The climb remembers the node it has just left, so the first-child test holds at each level.
    // For a group with the enumeration A,B, A passes as first of the enumeration and the
    // enumeration as first of the group, while B fails at the first step.
    const TKClass_KolvexTreeNode* child = node;
    for (const TKClass_KolvexTreeNode* parent = node->ParentNode(); parent; parent = parent->ParentNode()) {
        if (parent->GetFirstChild() != child)
            return false;
        if (IsAttributeGroup(parent))
            return true;
        // Another code or the root between the node and a group ends the search, because the node
        // then belongs to that code and does not open the group.
        if (!IsEnumeration(parent) && !IsTransition(parent))
            return false;
        child = parent;
    }
    return false;
}

// The value a "KLAR" result gives the node: the first of its "|" alternatives without a
// condition or whose condition holds ("[TYP=T]": the node is the first code of an attribute
// group); the whole result when none qualifies.
QString chosenAlternative(const QString& result, const TKClass_KolvexTreeNode* node)
{
    // Order decides: "[TYP=T]x|y" gives x for the first code of a group and y elsewhere, whereas
    // "y|[TYP=T]x" gives y everywhere.
    for (const QString& alternative : result.split(u'|')) {
        const QString trimmed = TrimText(alternative);
        if (!trimmed.startsWith(u'['))
            return trimmed;
        const qsizetype close = trimmed.indexOf(u']');
        // An opening bracket without its closing one makes the alternative unusable, and the next
        // one is tried.
        if (close < 0)
            continue;
        // In "[TYP=T]x" the closing bracket is at index 6, so five characters from index 1 give
        // "TYP=T". Any other condition counts as not fulfilled.
        const QString condition = trimmed.mid(1, close - 1);
        if (condition == u"TYP=T" && isFirstCodeOfGroup(node))
            return TrimText(trimmed.mid(close + 1));
    }
    // This fallback still contains the bars and bracketed conditions, and it is not trimmed.
    return result;
}

// The node takes the text and a copy of the subtree of the source.
void takeOver(TKolvexTreeSEP3& tree, TKClass_KolvexTreeNode* node, const TKClass_KolvexTreeNode* source)
{
    node->SetText(source->Text());
    // Fixed before the loop, so that each copy lands before the node's own first child and the
    // copies keep the order of the source. Asking again in the loop would find the copy just made
    // and reverse them. The node's own children stay behind the copies.
    TKClass_KolvexTreeNode* firstOwn = node->GetFirstChild();
    for (const TKClass_KolvexTreeNode* child = source->GetFirstChild(); child; child = child->GetNextSibling()) {
        if (firstOwn)
            CopyBefore(tree, child, firstOwn);
        else
            CopyAsChild(tree, child, node);
    }
}

} // namespace
} // namespace SepKolvexTreeConverter_Text_impl

// Must run before any step that splits at, or removes, blanks, commas, minus signs or brackets.
// The quotes themselves stay, because unmasking needs them to find the masked stretches.
void TSEP3TreeConverter::MaskQuotedText(QString& AText)
{
    SepKolvexTreeConverter_Text_impl::replaceInsideQuotes(AText, true);
}

void TSEP3TreeConverter::UnmaskQuotedText(QString& AText)
{
    SepKolvexTreeConverter_Text_impl::replaceInsideQuotes(AText, false);
}

// Belongs before ConvertPlainTexts, which strips the enclosing quotes: a node without quotes is
// skipped here and would keep its literals.
void TSEP3TreeConverter::UnmaskQuotedNodes()
{
    using namespace SepTreeNodes;
    if (!m_Tree)
        return;
    for (TKClass_KolvexTreeNode* node : NodesBelow(m_Tree->Sep3Root())) {
        QString text = node->Text();
        if (!text.contains(u'\''))
            continue;
        UnmaskQuotedText(text);
        node->SetText(text);
    }
}

void TSEP3TreeConverter::NormaliseText(QString& AText)
{
    QString text = AText;
    // Comes first so that the comma rules below also cover semicolons.
    text.replace(u';', u',');
    // The counts ensure that the two brackets belong together. "(fS; gS)" ends up as "fS,gS",
    // while "(a),(b)" has two pairs and keeps them; cutting its ends would leave "a),(b".
    if (text.startsWith(u'(') && text.endsWith(u')') && text.count(u'(') == 1 && text.count(u')') == 1)
        text = text.mid(1, text.size() - 2);
    // Separators and an opening bracket at the end have nothing to join, so "fS,-(" is cut back to
    // "fS" one character at a time.
    while (!text.isEmpty() && (text.back() == u'(' || text.back() == u',' || text.back() == u'-'))
        text.chop(1);
    while (!text.isEmpty() && (text.front() == u',' || text.front() == u'-'))
        text.remove(0, 1);
    while (text.startsWith(u'(') && text.count(u')') > text.count(u'('))
        text.remove(0, 1);
    // Blanks in quoted text survive because MaskQuotedText has put literals in their place.
    // Removing the blanks before the next two steps lets ", ," collapse as well.
    text.remove(u' ');
    text = ReplaceAllCase(text, QStringLiteral(",,"), QStringLiteral(","));
    text = ReplaceAllCase(text, QStringLiteral("--"), QStringLiteral("-"));
    AText = text;
}

void TSEP3TreeConverter::ReplacePhrases(QString& AText)
{
    using namespace SepKolvexTreeConverter_Text_impl;
    const TKClass_SvzCodeTransformDictionary* table = Table(QStringLiteral("PHRASE"), QStringLiteral("CODE"));
    if (!table)
        return;
    TStringList applied;
    // The call rewrites the text and also lists the entries it applied; the loop below does
    // nothing but report them. Without a table the text stays as it is and no message is written.
    AText = table->ReplacePhrase(AText, applied);
    for (qsizetype i = 0; i < applied.Count(); ++i) {
        const QString entry = applied.Strings(i);
        // An applied entry has the form "phrase|code". "alt |->" yields the phrase "alt" and the
        // delete marker, and so the message about a deleted term.
        const qsizetype bar = entry.indexOf(u'|');
        const QString phrase = TrimRightText(entry.left(bar));
        const QString code = TrimRightText(entry.mid(bar + 1));
        if (code == kDeleteMarker)
            AddLabelled(FActList, ConverterMessage(kMsgTermDeleted, {phrase}));
        else
            AddLabelled(FActList, ConverterMessage(kMsgTextReplaced, {phrase, code}));
    }
}

void TSEP3TreeConverter::ReplaceExactText(QString& AText)
{
    using namespace SepKolvexTreeConverter_Text_impl;
    const TKClass_SvzCodeTransformDictionary* table = Table(QStringLiteral("EXACT"), QStringLiteral("CODE"));
    if (!table)
        return;
    QString alternative;
    // The whole text is looked up as one key, and an empty result means that nothing is replaced.
    // The alternative has to be passed but is not reported here.
    const QString result = table->ConvertCode(AText, alternative);
    if (result.isEmpty())
        return;
    // Written before the assignment, while AText still holds the old text that the message names.
    AddLabelled(FActList, ConverterMessage(kMsgTextReplaced, {AText, result}));
    AText = result;
}

void TSEP3TreeConverter::FoldStratigraphicAttributes()
{
    using namespace SepKolvexTreeConverter_Text_impl;
    if (!m_Tree)
        return;
    TKClass_KolvexTreeNode* root = m_Tree->Sep3Root();
    // GetNext runs through the tree in order, and the HasAsParent test ends the walk once it
    // leaves the part below the root.
    for (TKClass_KolvexTreeNode* node = root ? root->GetNext() : nullptr; node && node->HasAsParent(root);
         node = node->GetNext()) {
        // The attribute group must be the only child and hold a single attribute without children.
        // Anything more could not be expressed in the node's text and would be lost with the
        // group.
        if (!node->Text().contains(QStringLiteral("S:")) || !node->Items() || node->Items()->Count() != 1)
            continue;
        TKClass_KolvexTreeNode* group = node->GetFirstChild();
        if (!IsAttributeGroup(group) || !group->Items() || group->Items()->Count() != 1)
            continue;
        const TKClass_KolvexTreeNode* attribute = group->GetFirstChild();
        if (attribute->HasChildren() || !isStratigraphicSubdivision(attribute->Text()))
            continue;
        // A node "S:kr" with the attribute "o" becomes "S:kr(o)". The text is built before the
        // group is deleted, since the attribute goes with it. The walk can go on because the node
        // itself remains.
        node->SetText(node->Text() + u'(' + attribute->Text() + u')');
        group->Delete();
    }
}

void TSEP3TreeConverter::ReplaceObsoleteCodes()
{
    using namespace SepTreeNodes;
    if (!m_Tree)
        return;
    // Only a node's complete text is compared, so "enl?" stays unchanged. These replacements leave
    // no message in FActList.
    for (TKClass_KolvexTreeNode* node : NodesBelow(m_Tree->Sep3Root())) {
        if (node->Text() == u"enl")
            node->SetText(QStringLiteral("en"));
        else if (node->Text() == u"bst")
            node->SetText(QStringLiteral("bsv"));
    }
}

// Returns true when at least one node text changed and was reported; a missing table or tree gives
// false.
bool TSEP3TreeConverter::ConvertCodes()
{
    using namespace SepKolvexTreeConverter_Text_impl;
    const TKClass_SvzCodeTransformDictionary* table = Table(QStringLiteral("CODE"), QStringLiteral("CODE"));
    if (!table || !m_Tree)
        return false;
    const bool colour = IsFieldDescriptor(QStringLiteral("S3FARBE"));
    bool reported = false;
    for (TKClass_KolvexTreeNode* node : NodesBelow(m_Tree->Sep3Root())) {
        if (!IsCode(node))
            continue;
        const QString remembered = node->Text();
        QString text = remembered;
        QString suffix;
        // The table is asked without the question mark: "fS?" is looked up as "fS", and a code
        // that is found gets the mark back.
        if (text.endsWith(u'?')) {
            suffix = QStringLiteral("?");
            text.chop(1);
        }
        QString alternative;
        const QString result = table->ConvertCode(text, alternative);
        if (!result.isEmpty()) {
            node->SetText(result + suffix);
        } else if (!colour) {
            // Puts the original text together again, so the comparison below finds no change and
            // no message follows.
            node->SetText(text + suffix);
        } else {
            // Only the colour field goes on after a failed lookup: first the parts of the code are
            // converted, then a leading "sm" is split off.
            const QString parts = table->ConvertCodeParts(text);
            if (!parts.isEmpty() && parts != text)
                text = parts;
            node->SetText(text);
            ApplySmRule(node);
        }
        // The comparison with the remembered text covers all three branches, including a change
        // made by ApplySmRule.
        if (node->Text() == remembered)
            continue;
        QString message = ConverterMessage(kMsgCodeReplaced, {remembered, node->Text()});
        if (!alternative.isEmpty())
            message += ConverterMessage(kMsgAlternative, {alternative});
        AddLabelled(FActList, message);
        reported = true;
    }
    return reported;
}

bool TSEP3TreeConverter::ApplySmRule(TKClass_KolvexTreeNode* ANode)
{
    using namespace SepTreeNodes;
    // A null node gives an empty text, which the length test below rejects before the node is
    // used.
    const QString text = ANode ? ANode->Text() : QString();
    // Three characters are the minimum, so that a code remains after the prefix: "smgr" becomes
    // "gr" with the attribute "sm", while "sm" alone stays a code.
    if (!m_Tree || text.size() < 3 || !text.startsWith(QStringLiteral("sm")))
        return false;
    ANode->SetText(text.mid(2));
    AddAttribute(*m_Tree, ANode, NewChild(*m_Tree, ANode, QStringLiteral("sm")), true);
    return true;
}

// A pure query that changes no node and writes no message. An empty result can mean a missing
// entry or a missing table.
QString TSEP3TreeConverter::LookupCode(const QString& ACode)
{
    const TKClass_SvzCodeTransformDictionary* table = Table(QStringLiteral("CODE"), QStringLiteral("CODE"));
    QString alternative;
    return table ? table->ConvertCode(ACode, alternative) : QString();
}

void TSEP3TreeConverter::ConvertPlainTexts()
{
    using namespace SepKolvexTreeConverter_Text_impl;
    if (!m_Tree)
        return;
    // A missing table does not end the method: each quoted text then takes the same path as one
    // without an entry.
    const TKClass_SvzCodeTransformDictionary* table = Table(QStringLiteral("KLAR"), QStringLiteral("CODE"));
    for (TKClass_KolvexTreeNode* node : NodesBelow(m_Tree->Sep3Root())) {
        const QString original = node->Text();
        if (!original.contains(u'\''))
            continue;
        QString alternative;
        const QString result = table ? table->ConvertCode(original, alternative) : QString();
        if (result.isEmpty()) {
            // An existing prefix is removed first so that it does not appear twice: "E:'alt'"
            // gives the node "E:alt", and FKlarList receives 'alt' with its quotes.
            QString text = original;
            if (text.startsWith(QStringLiteral("E:")))
                text.remove(0, 2);
            node->SetText(QStringLiteral("E:") + unquoted(text));
            AddLabelled(FKlarList, text);
            continue;
        }
        QString value = chosenAlternative(result, node);
        // The parts joined by "&" become one comma list, except for the first "E:" or "I:" part,
        // which gets a node of its own before this one. "fS&E:&gS" leaves "fS,gS" here, and the
        // bare "E:" is filled with the original text.
        if (value.contains(u'&')) {
            QStringList parts;
            for (const QString& part : value.split(u'&'))
                parts.append(TrimText(part));
            for (qsizetype i = 0; i < parts.size(); ++i) {
                if (!parts.at(i).startsWith(QStringLiteral("E:")) && !parts.at(i).startsWith(QStringLiteral("I:")))
                    continue;
                const QString entry = parts.takeAt(i);
                NewNodeBefore(*m_Tree, node, entry == u"E:" ? QStringLiteral("E:") + unquoted(original) : entry);
                // Needed after takeAt, which has shifted the remaining indexes. It also limits the
                // split to one entry.
                break;
            }
            value = parts.join(u',');
        }
        if (value == u"E:") {
            node->SetText(QStringLiteral("E:") + original);
        } else if (value.startsWith(QStringLiteral("I:"))) {
            // Without FWithInterpretation the table's interpretation is not adopted: the original
            // text is kept as an "E:" entry and listed in FKlarList.
            if (FWithInterpretation) {
                node->SetText(value);
            } else {
                AddLabelled(FKlarList, original);
                node->SetText(QStringLiteral("E:") + unquoted(original));
            }
        } else {
            node->SetText(value);
        }
        const QString text = node->Text();
        // Free text after "E:" or "I:" may contain commas or brackets and must not be parsed. A
        // value without any of the three characters is a single code and is finished.
        if (text.startsWith(QStringLiteral("E:")) || text.startsWith(QStringLiteral("I:"))
            || !(text.contains(u'(') || text.contains(u'-') || text.contains(u',')))
            continue;
        // The value is a structure of its own: parsed alone, it takes the node's place.
        TKOwned<TKolvexTreeSEP3> parsed = TK_Kolvex::CreateRoot<TKolvexTreeSEP3>();
        // The descriptor, bounds and sub-layer flag of the current tree are passed on, so that the
        // value is read in the same context. The parsed tree lives for this pass of the loop,
        // which is why its nodes are copied and not moved.
        parsed->CreateTreeSEP3(FDescriptor, text, m_Tree->OK, m_Tree->UK, m_Tree->IsSubLayer);
        const TKClass_KolvexTreeNode* root = parsed->Sep3Root();
        const TKClass_KolvexTreeNode* top = root ? root->GetFirstChild() : nullptr;
        // If parsing yields no node, the node keeps the unparsed value as its text.
        if (!top)
            continue;
        // An enumeration inside an enumeration is dissolved: its elements join the surrounding
        // list, so that no list is nested directly in another.
        if (IsEnumeration(top) && IsEnumeration(node->ParentNode())) {
            const TKClass_KolvexTreeNode* first = top->GetFirstChild();
            for (const TKClass_KolvexTreeNode* other = first ? first->GetNextSibling() : nullptr; other;
                 other = other->GetNextSibling())
                CopyBefore(*m_Tree, other, node);
            if (first)
                takeOver(*m_Tree, node, first);
        } else {
            takeOver(*m_Tree, node, top);
        }
    }
}
