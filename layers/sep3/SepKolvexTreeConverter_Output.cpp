// The output texts of the SEP3 converter: the code string written from the parse tree, the
// original layer text, the note texts, the sub-layer strings, the FUMI conversion-table entries
// and the messages of every rule.
#include "layers/sep3/SepKolvexTreeConverter.h"

#include "dictionaries/KolvexSep3Markers.h"
#include "dictionaries/KolvexTreeSep3.h"
#include "layers/sep3/SepConverterMessages.h"
#include "layers/sep3/SepTreeNodes.h"
#include "tables/TK_Record.h"

#include <QtCore/QStringList>

namespace SepKolvexTreeConverter_Output_impl {
namespace {

using namespace SepTreeNodes;

// The first five numbers are titles of note blocks; they are fetched with StoredConverterMessage,
// so the wording lives with the stored messages.
constexpr quint16 kMsgHead = 9108;
constexpr quint16 kMsgOriginal = 9109;
constexpr quint16 kMsgErrors = 9110;
constexpr quint16 kMsgPlainTexts = 9107;
constexpr quint16 kMsgActions = 9111;
// These four stand in for a structure marker when an error message names its context;
// AddErrorMessage chooses among them.
constexpr quint16 kMsgEnumerationOf = 9274;
constexpr quint16 kMsgTransitionOf = 9275;
constexpr quint16 kMsgAttributedBy = 9278;
constexpr quint16 kMsgDescriptionOf = 9279;
const QString kLineBreak = QStringLiteral("\r\n");
// The dash separator of a written transition: a text that is no transition marker.
constexpr QChar kDash = u'\t';

// Both pointers refer to string literals. The key is compared as Latin-1 and the text is decoded
// as UTF-8, so umlauts belong in Text only.
struct TTextEntry {
    const char* Key;
    const char* Text;
};

// The " => " is part of the label, so that AddErrorMessage can simply prepend it. The repair code
// cuts exactly this string off again to get the bare field name, so both places must change
// together.
const TTextEntry kMessageLabels[] = {
    {"S3STRAT", "Stratigrafie => "}, {"S3PETRO", "Petrografie => "}, {"S3GENES", "Genese => "},
    {"S3FARBE", "Farbe => "},        {"S3ZUSAT", "Zusatzangaben => "}, {"S3BSBG", "Bohrgut => "},
    {"S3BOGRP", "Bodengruppe => "},
};

// The colon belongs to the key: "S:" finds an entry, "S" does not.
const TTextEntry kFieldCaptions[] = {
    {"S:", "Stratigrafie"}, {"P:", "Petrografie"},   {"G:", "Genese"},         {"F:", "Farbe"},
    {"Z:", "Zusatzangaben"}, {"B:", "Bohrgut"},      {"R:", "Bodengruppe"},    {"E:", "Ergänzungen"},
    {"I:", "Interpretation"}, {"V:", "Bohrverfahren"}, {"K:", "Kalkgehalt"},
};

// A linear, case-sensitive search over the half-open range. An unknown key gives a null string,
// which callers can prepend without effect.
QString lookUp(const TTextEntry* begin, const TTextEntry* end, const QString& key)
{
    for (const TTextEntry* entry = begin; entry != end; ++entry) {
        if (key == QLatin1StringView(entry->Key))
            return QString::fromUtf8(entry->Text);
    }
    return QString();
}

QString withColon(const QString& text)
{
    // The stored texts may or may not end in a colon; testing first avoids a doubled one.
    return text.endsWith(u':') ? text : text + u':';
}

QString withoutColon(const QString& text)
{
    return text.endsWith(u':') ? text.left(text.size() - 1) : text;
}

// The first structure node still to rewrite: the start itself unless it is the root, then the
// nodes of its subtree in depth-first order.
TKClass_KolvexTreeNode* nextStructure(TKClass_KolvexTreeNode* start)
{
    // A start that is itself a list or group is handled before anything below it, so parents are
    // rewritten ahead of their children.
    if (IsStructure(start) && !IsRoot(start))
        return start;
    // GetNext runs on past the subtree, so the HasAsParent test is what ends the walk at the last
    // node below the start.
    for (TKClass_KolvexTreeNode* node = start->GetNext(); node && node->HasAsParent(start); node = node->GetNext()) {
        if (IsStructure(node) && !IsRoot(node))
            return node;
    }
    return nullptr;
}

// Recognises the comma nodes that rewriteList has put between the elements of the list above. A
// missing sibling counts as no comma.
bool isCommaSeparator(const TKClass_KolvexTreeNode* node)
{
    return node && node->Text() == u",";
}

// Turns a list into plain nodes by inserting separators and brackets among its children. An
// enumeration of a, b and c inside another structure becomes "(a,b,c)"; the caller then clears the
// marker of the list node.
void rewriteList(TKolvexTreeSEP3& tree, TKClass_KolvexTreeNode* node)
{
    const bool transition = IsTransition(node);
    // The children are collected first because the insertions below change the sibling chain.
    QList<TKClass_KolvexTreeNode*> children;
    for (TKClass_KolvexTreeNode* child = node->GetFirstChild(); child; child = child->GetNextSibling())
        children.append(child);
    if (children.isEmpty())
        return;
    const QString separator = transition ? QString(kDash) : QStringLiteral(",");
    // Starting at 1 leaves the first child without a separator. An attribute group gets none
    // either, since it follows its element directly.
    for (qsizetype i = 1; i < children.size(); ++i) {
        if (!IsAttributeGroup(children.at(i)))
            NewNodeBefore(tree, children.at(i), separator);
    }
    TKClass_KolvexTreeNode* lastGroup = nullptr;
    for (TKClass_KolvexTreeNode* child : std::as_const(children)) {
        if (IsAttributeGroup(child))
            lastGroup = child;
    }
    // A list with attributes is bracketed even directly below the root: the closing bracket goes
    // before the last group, so a and b with the attribute x give "(a,b)(x)". Without the brackets
    // x would read as belonging to b alone.
    if (lastGroup) {
        NewNodeBefore(tree, node->GetFirstChild(), QStringLiteral("("));
        NewNodeBefore(tree, lastGroup, QStringLiteral(")"));
        return;
    }
    if (IsRoot(node->ParentNode()))
        return;
    // A transition beside a comma stays readable without brackets, as in "a,b-c". The test sees
    // the commas only because the enclosing list was rewritten earlier.
    if (transition && (isCommaSeparator(node->GetPrevSibling()) || isCommaSeparator(node->GetNextSibling())))
        return;
    NewNodeBefore(tree, node->GetFirstChild(), QStringLiteral("("));
    NewChild(tree, node, QStringLiteral(")"));
}

// The text of a written code node: blanks back, the content of "()" as nothing.
QString writtenText(const QString& text)
{
    // The marker on its own stands for empty brackets and must leave no space behind; inside a
    // longer text it becomes a space below.
    if (IsMarkerText(text, KolvexSep3Markers::Blank))
        return QString();
    QString result = text;
    result.replace(kDash, u'-');
    result.replace(QChar(KolvexSep3Markers::Blank), u' ');
    return result;
}

QStringList fieldsOf(const QString& entry)
{
    // Empty parts are kept, so an index always means the same column: "x||k" has an empty field 1
    // and "k" in field 2.
    return entry.split(u'|');
}

void setField(QStringList& fields, qsizetype index, const QString& value)
{
    // Short entries are padded with empty fields up to the index. Setting field 4 of a four-field
    // entry appends one field and then fills it.
    while (fields.size() <= index)
        fields.append(QString());
    fields[index] = value;
}

// The entry of the conversion list whose field 0 is the code; empty when none.
QString findEntry(const TStringList& list, const QString& code)
{
    // The first match wins, so the order of the list decides between duplicate codes. The
    // comparison is exact and case-sensitive.
    for (qsizetype i = 0; i < list.Count(); ++i) {
        if (fieldsOf(list.Strings(i)).value(0) == code)
            return list.Strings(i);
    }
    return QString();
}

// Translates a depth-first node list into conversion entries. The group list is shared by all
// recursion levels, while the target list changes with the level. The lists are held by reference
// and must outlive the walk.
class TFUMIWalk {
public:
    TFUMIWalk(QList<TFUMIGroup>& groups, qint32 mode, const TStringList& convertList)
        : FGroups(groups)
        , FMode(mode)
        , FConvertList(convertList)
    {
    }

    // Walks by index rather than by iterator because a group has to skip the nodes it has already
    // handled. Codes without a conversion entry are passed over silently.
    void Run(const std::vector<TKClass_KolvexTreeNode*>& nodes, TStringList& target)
    {
        for (size_t i = 0; i < nodes.size(); ++i) {
            TKClass_KolvexTreeNode* node = nodes[i];
            if (!IsCode(node))
                continue;
            const QString code = node->Text();
            // In mode 1 the complete code is looked up and its entry copied unchanged: no digit is
            // split off, no default is filled in and no group is opened.
            if (FMode == 1) {
                const QString entry = findEntry(FConvertList, code);
                if (!entry.isEmpty())
                    target.Add(entry);
                continue;
            }
            // An empty code yields a null character, which lies outside the digit range and so
            // falls through to the normal lookup.
            const QChar last = code.isEmpty() ? QChar() : code.back();
            // A final digit from 1 to 5 is split off and written into the entry. Code "x4" with
            // the entry "x|||k" gives "x|||k|4".
            if (last >= u'1' && last <= u'5') {
                const QString entry = findEntry(FConvertList, code.left(code.size() - 1));
                if (entry.isEmpty())
                    continue;
                QStringList fields = fieldsOf(entry);
                // Only one place takes the digit: field 4 if field 3 is filled, otherwise field 8
                // if field 7 is filled. The default further down can fill both.
                if (!fields.value(3).isEmpty())
                    setField(fields, 4, QString(last));
                else if (!fields.value(7).isEmpty())
                    setField(fields, 8, QString(last));
                target.Add(fields.join(u'|'));
                continue;
            }
            const QString entry = findEntry(FConvertList, code);
            if (entry.isEmpty())
                continue;
            QStringList fields = fieldsOf(entry);
            // A filled field 1 marks the code as the head of a group; its own entry is then not
            // added to the target.
            if (!fields.value(1).isEmpty()) {
                // A group: the codes below the node go into a list of their own.
                const std::vector<TKClass_KolvexTreeNode*> below = NodesBelow(node);
                // The index is kept instead of a reference because the recursion may append
                // further groups and move the list's storage. Appending before the recursion also
                // puts an outer group ahead of the groups nested in it.
                const qsizetype index = FGroups.size();
                FGroups.append(TFUMIGroup{code, TStringList()});
                TStringList entries;
                Run(below, entries);
                FGroups[index].Entries = entries;
                // The nodes below follow their head directly in the depth-first list and are
                // already done. With three below a head at index 5, i becomes 8 and the loop goes
                // on at 9.
                i += below.size();
                continue;
            }
            // A code written without a digit gets the middle value 3, so "x|||k" becomes
            // "x|||k|3". A filled field 2 suppresses this default.
            if (fields.value(2).isEmpty()) {
                if (!fields.value(3).isEmpty())
                    setField(fields, 4, QStringLiteral("3"));
                if (!fields.value(7).isEmpty())
                    setField(fields, 8, QStringLiteral("3"));
            }
            target.Add(fields.join(u'|'));
        }
    }

private:
    QList<TFUMIGroup>& FGroups;
    // Only the value 1 is treated specially; any other value takes the path with digits and
    // groups.
    qint32 FMode;
    const TStringList& FConvertList;
};

// The text TreeToText writes for a node, read from the tree as it stands: the separators and
// brackets that the rewrite would insert are written instead of inserted. A list is bracketed
// by the same rules, its neighbours being the separators its parent's rewrite put beside it.
class TTreeWriter {
public:
    // The writer appends to the caller's string and never clears it.
    explicit TTreeWriter(QString& text)
        : FText(text)
    {
    }

    // The node as the only child of a root (as in a copy below a new root).
    void WriteAlone(const TKClass_KolvexTreeNode* node) { Write(node, true); }
    // Children are written as not alone, so nested lists decide about their brackets from their
    // real parent.
    void WriteChildren(const TKClass_KolvexTreeNode* node)
    {
        for (const TKClass_KolvexTreeNode* child = node->GetFirstChild(); child; child = child->GetNextSibling())
            Write(child, false);
    }

private:
    void Write(const TKClass_KolvexTreeNode* node, bool alone)
    {
        if (IsRoot(node)) {
            WriteChildren(node);
        } else if (IsAttributeGroup(node)) {
            // A group adds brackets only around a leading code. A list inside the group brings its
            // own, and adding more would give "((a,b))" instead of "(a,b)".
            const bool brackets = IsCode(node->GetFirstChild());
            if (brackets)
                FText += u'(';
            WriteChildren(node);
            if (brackets)
                FText += u')';
        } else if (IsList(node)) {
            WriteList(node, alone);
        } else {
            // The code comes first and its attribute group after it, which gives "a(b)" for a with
            // the attribute b.
            FText += writtenText(node->Text());
            WriteChildren(node);
        }
    }

    void WriteList(const TKClass_KolvexTreeNode* node, bool alone)
    {
        const TKClass_KolvexTreeNode* first = node->GetFirstChild();
        if (!first)
            return;
        const TKClass_KolvexTreeNode* lastGroup = nullptr;
        for (const TKClass_KolvexTreeNode* child = first; child; child = child->GetNextSibling()) {
            if (IsAttributeGroup(child))
                lastGroup = child;
        }
        const bool transition = IsTransition(node);
        const TKClass_KolvexTreeNode* parent = node->ParentNode();
        // The alone flag stands for a root as parent: the node is written as if nothing surrounded
        // it, wherever it really hangs.
        bool brackets = !alone && !IsRoot(parent);
        if (brackets && transition && IsEnumeration(parent)) {
            // Beside a comma of the enumeration a transition needs no brackets.
            const TKClass_KolvexTreeNode* next = node->GetNextSibling();
            // The rewrite would put a comma before any transition that is not the first child, and
            // one after it if another element follows. Brackets remain only for a first transition
            // with no such neighbour.
            brackets = node == parent->GetFirstChild() && !(next && !IsAttributeGroup(next));
        }
        // One opening bracket serves both cases. With attributes it is closed before the last
        // group, otherwise after the last child.
        if (lastGroup || brackets)
            FText += u'(';
        for (const TKClass_KolvexTreeNode* child = first; child; child = child->GetNextSibling()) {
            if (child == lastGroup)
                FText += u')';
            else if (child != first && !IsAttributeGroup(child))
                FText += transition ? u'-' : u',';
            // The separator or closing bracket is already written at this point, so the child
            // itself adds only its own text.
            Write(child, false);
        }
        if (!lastGroup && brackets)
            FText += u')';
    }

    QString& FText;
};

} // namespace
} // namespace SepKolvexTreeConverter_Output_impl

// Gives the text of a subtree without touching the tree, so it can be used in the middle of a
// repair. A null node gives an empty text.
QString TSEP3TreeConverter::SubtreeText(const TKClass_KolvexTreeNode* ANode)
{
    using namespace SepKolvexTreeConverter_Output_impl;
    QString text;
    if (!ANode)
        return text;
    TTreeWriter writer(text);
    if (IsRoot(ANode))
        writer.WriteChildren(ANode);
    else
        writer.WriteAlone(ANode);
    // Outer brackets are removed only if they are the sole pair: "(a,b)" becomes "a,b", but
    // "(a,b)(c)" stays, because its first and last brackets do not belong together. TreeToText
    // applies the same rule and the two must agree.
    if (text.startsWith(u'(') && text.endsWith(u')') && text.count(u'(') == 1 && text.count(u')') == 1)
        text = text.mid(1, text.size() - 2);
    return text;
}

// Writes the text by rewriting the tree itself: structure nodes lose their markers, and separators
// and brackets become nodes. Afterwards the tree is no longer usable as a parse tree; TreeCopyText
// is the way to keep it.
void TSEP3TreeConverter::TreeToText(TKolvexTreeSEP3& ATree, TKClass_KolvexTreeNode* AStartNode, QString& AResult)
{
    using namespace SepKolvexTreeConverter_Output_impl;
    AResult.clear();
    TKClass_KolvexTreeNode* start = AStartNode ? AStartNode : ATree.Sep3Root();
    if (!start)
        return;
    // The search starts again after each rewrite, since the insertions change the subtree. It ends
    // when no structure marker is left below the start.
    while (TKClass_KolvexTreeNode* node = nextStructure(start)) {
        if (IsAttributeGroup(node)) {
            TKClass_KolvexTreeNode* first = node->GetFirstChild();
            if (!first) {
                // The start is still read after the loop and must not be deleted. Having no
                // children, it also leaves nothing further to rewrite.
                if (node == start)
                    break;
                node->Delete();
                // The node is gone, so the pass must end before the marker is cleared below.
                continue;
            }
            if (IsCode(first)) {
                NewNodeBefore(ATree, first, QStringLiteral("("));
                NewChild(ATree, node, QStringLiteral(")"));
            }
        } else {
            rewriteList(ATree, node);
        }
        // Clearing the marker takes the node out of the search and makes it contribute nothing to
        // the result; without this the loop would find it again.
        node->SetText(QString());
    }
    const auto append = [&AResult](const TKClass_KolvexTreeNode* node) {
        if (!IsRoot(node))
            AResult += writtenText(node->Text());
    };
    append(start);
    // All content now sits in ordinary nodes in reading order, so joining their texts depth-first
    // gives the code string.
    for (const TKClass_KolvexTreeNode* node : NodesBelow(start))
        append(node);
    if (AResult.startsWith(u'(') && AResult.endsWith(u')') && AResult.count(u'(') == 1 && AResult.count(u')') == 1)
        AResult = AResult.mid(1, AResult.size() - 2);
}

QString TSEP3TreeConverter::TreeCopyText(const TKolvexTreeSEP3& ATree)
{
    // The rewrite runs on a copy because TreeToText destroys the structure. The tree pointer below
    // only looks into this copy, which is released when the method returns.
    TKOwned<TK_Kolvex> copy = ATree.CreateCopy();
    auto* tree = ObjectAs<TKolvexTreeSEP3>(copy.get());
    QString text;
    if (tree)
        TreeToText(*tree, nullptr, text);
    return text;
}

QString TSEP3TreeConverter::MessageLabel(const QString& ADescriptor)
{
    using namespace SepKolvexTreeConverter_Output_impl;
    return lookUp(std::begin(kMessageLabels), std::end(kMessageLabels), ADescriptor);
}

QString TSEP3TreeConverter::FieldCaption(const QString& APrefix)
{
    using namespace SepKolvexTreeConverter_Output_impl;
    return lookUp(std::begin(kFieldCaptions), std::end(kFieldCaptions), APrefix);
}

// The argument is either a text or "text|context". The number of placeholders in the stored
// message decides how the two parts are placed, and the finished line is added with the label of
// the current field.
void TSEP3TreeConverter::AddErrorMessage(quint16 ANumber, const QString& AArgument, TStringList& AList)
{
    using namespace SepKolvexTreeConverter_Output_impl;
    const QString message = StoredConverterMessage(ANumber);
    const qsizetype bar = AArgument.indexOf(u'|');
    const QString text = bar < 0 ? AArgument : AArgument.left(bar);
    QString context = bar < 0 ? QString() : AArgument.mid(bar + 1);
    QString result;
    if (message.contains(u'%')) {
        // Without a bar the whole argument fills the pattern.
        if (bar < 0) {
            // With a single placeholder the context fills it and the text goes in front: "a|b"
            // gives "a: " and then the message about b.
            result = FormatConverterPattern(message, {AArgument});
        } else if (CountMessagePlaceholders(message) <= 1) {
            result = text + QStringLiteral(": ") + FormatConverterPattern(message, {context});
        } else {
            // A context that is a structure marker would be unreadable in a note, so it is
            // replaced by stored words for an enumeration, a transition, an attribute or the root.
            if (IsMarkerText(context, KolvexSep3Markers::Enumeration))
                context = StoredConverterMessage(kMsgEnumerationOf);
            else if (IsMarkerText(context, KolvexSep3Markers::Transition))
                context = StoredConverterMessage(kMsgTransitionOf);
            else if (IsMarkerText(context, KolvexSep3Markers::AttributeGroup))
                context = StoredConverterMessage(kMsgAttributedBy);
            else if (IsMarkerText(context, KolvexSep3Markers::Root))
                context = StoredConverterMessage(kMsgDescriptionOf);
            result = FormatConverterPattern(message, {text, context});
        }
    } else if (IsMarkerText(text, KolvexSep3Markers::Root)) {
        // An error on the root has no code to name, so the message stands alone. In this branch,
        // without a placeholder, any context after the bar is not used.
        result = message;
    } else {
        result = text + QStringLiteral(": ") + message;
    }
    AList.Add(MessageLabel(FDescriptor) + result);
}

// Keeps the layer's texts as they were before conversion. The field list is repeated in
// GetOriginal and OrgSchichtText, so a new field has to be added in all three.
void TSEP3TreeConverter::SetOriginal(const TKClass_Record& ARecord)
{
    using namespace SepLayerFields;
    FOriginal.Strat = ARecord.GetValue(Strat);
    FOriginal.Petro = ARecord.GetValue(Petro);
    FOriginal.Genes = ARecord.GetValue(Genes);
    FOriginal.Farb = ARecord.GetValue(Farb);
    FOriginal.Zusatz = ARecord.GetValue(Zusatz);
    FOriginal.Ergbem = ARecord.GetValue(Ergbem);
    FOriginal.BeschBg = ARecord.GetValue(BeschBg);
    FOriginal.BeschBv = ARecord.GetValue(BeschBv);
    FOriginal.Gruppe = ARecord.GetValue(Gruppe);
    FOriginal.Kalk = ARecord.GetValue(Kalk);
    FOriginal.Bemerk = ARecord.GetValue(Bemerk);
    // The keep flags do not come from the record; they start as false so that nothing carries over
    // from the layer before.
    FOriginal.KeepPetro = false;
    FOriginal.KeepGenes = false;
    FOriginal.KeepStrat = false;
}

// Writes back the eleven texts taken by SetOriginal; the keep flags are not part of the record.
void TSEP3TreeConverter::GetOriginal(TKClass_Record& ARecord) const
{
    using namespace SepLayerFields;
    ARecord.SetValue(Strat, FOriginal.Strat);
    ARecord.SetValue(Petro, FOriginal.Petro);
    ARecord.SetValue(Genes, FOriginal.Genes);
    ARecord.SetValue(Farb, FOriginal.Farb);
    ARecord.SetValue(Zusatz, FOriginal.Zusatz);
    ARecord.SetValue(Ergbem, FOriginal.Ergbem);
    ARecord.SetValue(BeschBg, FOriginal.BeschBg);
    ARecord.SetValue(BeschBv, FOriginal.BeschBv);
    ARecord.SetValue(Gruppe, FOriginal.Gruppe);
    ARecord.SetValue(Kalk, FOriginal.Kalk);
    ARecord.SetValue(Bemerk, FOriginal.Bemerk);
}

QString TSEP3TreeConverter::OrgSchichtText() const
{
    // Empty fields keep their slash, so the position tells the field: a layer with no texts at all
    // still gives ten slashes.
    return QStringList{FOriginal.Strat,   FOriginal.Petro,   FOriginal.Genes,  FOriginal.Farb,
                       FOriginal.Zusatz,  FOriginal.Ergbem,  FOriginal.BeschBg, FOriginal.BeschBv,
                       FOriginal.Gruppe,  FOriginal.Kalk,    FOriginal.Bemerk}
        .join(u'/');
}

namespace SepKolvexTreeConverter_Output_impl {
namespace {

// The head of a note: message 9108, a line of "=" as long, message 9109 and the original text.
QStringList noteHead(const QString& original)
{
    const QString head = StoredConverterMessage(kMsgHead);
    // The underline is measured without the colon, so a title of eleven characters and a colon
    // gets eleven "=" signs.
    return {withColon(head), QString(withoutColon(head).size(), u'='), withColon(StoredConverterMessage(kMsgOriginal)),
            original};
}

void addSection(QStringList& lines, quint16 title, const QStringList& entries)
{
    // The empty line separates the block from what comes before. Callers add a section only when
    // they have entries, so no title stands alone.
    lines.append(QString());
    lines.append(withColon(StoredConverterMessage(title)));
    lines.append(entries);
}

QStringList textsOf(const TStringList& list)
{
    QStringList texts;
    for (qsizetype i = 0; i < list.Count(); ++i)
        texts.append(list.Strings(i));
    return texts;
}

} // namespace
} // namespace SepKolvexTreeConverter_Output_impl

// Builds the note and uses up the plain texts and actions while doing so: a second call no longer
// contains them. The error list is left as it is.
QString TSEP3TreeConverter::GetMessageText(const QString& AErrorMessage)
{
    using namespace SepKolvexTreeConverter_Output_impl;
    QStringList lines = noteHead(OrgSchichtText());
    if (!AErrorMessage.isEmpty() || FErrList.Count() > 0) {
        QStringList errors;
        // The message handed in comes before the collected ones.
        if (!AErrorMessage.isEmpty())
            errors.append(AErrorMessage);
        errors.append(textsOf(FErrList));
        addSection(lines, kMsgErrors, errors);
    }
    if (FKlarList.Count() > 0) {
        addSection(lines, kMsgPlainTexts, textsOf(FKlarList));
        FKlarList.Clear();
    }
    if (FActList.Count() > 0) {
        addSection(lines, kMsgActions, textsOf(FActList));
        FActList.Clear();
    }
    return lines.join(kLineBreak);
}

// The counterpart for a sub-layer works on stored texts, changes nothing and can be called
// repeatedly. Each text forms one entry of its section.
QString TSubSchicht::GetMessageText() const
{
    using namespace SepKolvexTreeConverter_Output_impl;
    QStringList lines = noteHead(m_Original);
    if (!m_FehlerText.isEmpty())
        addSection(lines, kMsgErrors, {m_FehlerText});
    if (!m_KlarText.isEmpty())
        addSection(lines, kMsgPlainTexts, {m_KlarText});
    if (!m_ActText.isEmpty())
        addSection(lines, kMsgActions, {m_ActText});
    return lines.join(kLineBreak);
}

QString TSubSchicht::GetSubLayerString() const
{
    // The direction in which the kind was found decides where it is written back. For kind k and
    // text t: forward "k,t", backward "t,k", child up "t(k)", child down "k(t)".
    switch (m_FoundBy) {
    case Direction_Forward:
        return m_SARTKey + u',' + m_Schicht;
    case Direction_Backward:
        return m_Schicht + u',' + m_SARTKey;
    case Direction_ChildUp:
        return m_Schicht + u'(' + m_SARTKey + u')';
    case Direction_ChildDown:
        // The text below the kind is its attribute: in brackets unless it is written with them.
        if (m_Schicht.startsWith(u'('))
            return m_SARTKey + m_Schicht;
        return m_SARTKey + u'(' + m_Schicht + u')';
    }
    // With any other direction the kind is left out and the text stands alone.
    return m_Schicht;
}

void TSEP3TreeConverter::GetFUMIText(TStringList& ASVList, QList<TFUMIGroup>& ASubSVList, qint32 AModus,
                                     const TStringList& AConvertList)
{
    using namespace SepKolvexTreeConverter_Output_impl;
    // Both results are emptied before the tree is tested, so a missing tree gives empty lists and
    // not those of an earlier call.
    ASVList.Clear();
    ASubSVList.clear();
    if (!m_Tree || !m_Tree->Sep3Root())
        return;
    TFUMIWalk walk(ASubSVList, AModus, AConvertList);
    std::vector<TKClass_KolvexTreeNode*> nodes{m_Tree->Sep3Root()};
    const std::vector<TKClass_KolvexTreeNode*> below = NodesBelow(m_Tree->Sep3Root());
    // NodesBelow leaves out its start, so the root is put in front; the walk then has the whole
    // tree in depth-first order.
    nodes.insert(nodes.end(), below.begin(), below.end());
    walk.Run(nodes, ASVList);
}
