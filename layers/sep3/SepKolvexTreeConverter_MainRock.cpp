// The SEP3 converter's main rock: the main rock derived from the genesis before the fields are
// converted, a placeholder rock for a soil given as genesis in the petrography, and the main
// rock and codes of the converted petrography that later rules consult.
#include "layers/sep3/SepKolvexTreeConverter.h"

#include "dictionaries/KolvexSep3Markers.h"
#include "dictionaries/KolvexTreeSep3.h"
#include "layers/sep3/SV_LayerStatistics.h"
#include "layers/sep3/SepConverterMessages.h"
#include "layers/sep3/SepTreeNodes.h"

#include <QtCore/QStringList>

namespace SepKolvexTreeConverter_MainRock_impl {
namespace {

using namespace SepTreeNodes;

constexpr quint16 kMsgMainRockFromGenesis = 9273;
const QString kPetrographicTerm = QStringLiteral("Genese_PG");
const QString kMainRockType = QStringLiteral("PetH_");

bool isSoilCode(const QString& code)
{
    return code == u"bo" || code == u"Abo" || code == u"Wbo" || code == u"'Mutterboden'";
}

// The separator a node that follows in a list is joined with: "," in an enumeration, "-" in a
// transition, none elsewhere.
QString listSeparator(const TKClass_KolvexTreeNode* node)
{
    const TKClass_KolvexTreeNode* parent = node->ParentNode();
    if (IsEnumeration(parent))
        return QStringLiteral(",");
    if (IsTransition(parent))
        return QStringLiteral("-");
    return QString();
}

// Where the text of a quoted part of the petrography ends: the next ";", "," or ")" outside
// brackets after the closing quote.
qsizetype quotedPartEnd(const QString& text, qsizetype afterQuote)
{
    int depth = 0;
    for (qsizetype i = afterQuote; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            if (depth == 0)
                return i;
            --depth;
        } else if (depth == 0 && (c == u';' || c == u',')) {
            return i;
        }
    }
    return text.size();
}

} // namespace
} // namespace SepKolvexTreeConverter_MainRock_impl

qint32 TSEP3TreeConverter::CountMainRocks()
{
    using namespace SepTreeNodes;
    if (!m_Tree)
        return 0;
    qint32 count = 0;
    for (TKClass_KolvexTreeNode* node : NodesBelow(m_Tree->Sep3Root())) {
        if (IsMainRockNode(node))
            ++count;
    }
    return count;
}

bool TSEP3TreeConverter::HasMainRock()
{
    return CountMainRocks() > 0;
}

bool TSEP3TreeConverter::HasMainRockBelow(TKClass_KolvexTreeNode* ANode)
{
    using namespace SepTreeNodes;
    TKClass_KolvexTreeNode* start = ANode ? ANode->GetFirstChild() : nullptr;
    if (IsEnumeration(start) && start->GetFirstChild())
        start = start->GetFirstChild();
    if (!start)
        return false;
    const qint32 level = start->Level();
    for (TKClass_KolvexTreeNode* node = start; node && node->Level() >= level; node = node->GetNext()) {
        if (IsMainRockNode(node))
            return true;
    }
    return false;
}

QString TSEP3TreeConverter::MainRockText()
{
    using namespace SepKolvexTreeConverter_MainRock_impl;
    if (!m_Tree)
        return QString();
    QString text;
    bool started = false;
    for (TKClass_KolvexTreeNode* node : NodesBelow(m_Tree->Sep3Root())) {
        const bool mainRock = NodeHasTypeName(node, kMainRockType);
        if (!started) {
            if (mainRock) {
                text = node->Text();
                started = true;
            }
            continue;
        }
        if (!mainRock)
            break;
        const QString separator = listSeparator(node);
        if (!separator.isEmpty())
            text += separator + node->Text();
    }
    return text;
}

void TSEP3TreeConverter::CollectCodes(TStringList& AList)
{
    using namespace SepTreeNodes;
    AList.Clear();
    if (!m_Tree)
        return;
    QStringList codes;
    for (const TKClass_KolvexTreeNode* node : NodesBelow(m_Tree->Sep3Root())) {
        if (IsCode(node) && !codes.contains(node->Text()))
            codes.append(node->Text());
    }
    AList.AddStrings(codes);
}

void TSEP3TreeConverter::InsertSoilGenesis()
{
    using namespace SepTreeNodes;
    if (!m_Tree || !IsFieldDescriptor(QStringLiteral("S3PETRO")))
        return;
    TKClass_KolvexTreeNode* first = nullptr;
    for (TKClass_KolvexTreeNode* node : NodesBelow(m_Tree->Sep3Root())) {
        if (IsCode(node)) {
            first = node;
            break;
        }
    }
    if (!first || first->Text() != u"G:bo")
        return;
    TKClass_KolvexTreeNode* group = AttributeGroupOf(first);
    if (!first->HasChildren()) {
        NewNodeBefore(*m_Tree, first, QStringLiteral("Lc"));
    } else if (group && HasMainRockBelow(first)) {
        TKClass_KolvexTreeNode* content = group->GetFirstChild();
        TKClass_KolvexTreeNode* source = IsEnumeration(content) ? content : group;
        TKClass_KolvexTreeNode* behind = first;
        while (TKClass_KolvexTreeNode* element = source->GetFirstChild()) {
            MoveBehind(element, behind);
            behind = element;
        }
        group->Delete();
    } else if (group) {
        // "Lc" becomes the attribute of the entry and takes over the entry's attributes.
        TKClass_KolvexTreeNode* rockGroup =
            NewChild(*m_Tree, first, KolvexSep3Markers::Text(KolvexSep3Markers::AttributeGroup));
        TKClass_KolvexTreeNode* rock = NewChild(*m_Tree, rockGroup, QStringLiteral("Lc"));
        group->MoveTo(rock, knaAddChild);
    }
    first->SetText(QStringLiteral("G:>bo"));
}

bool TSEP3TreeConverter::ContainsCode(const QString& ACode)
{
    using namespace SepTreeNodes;
    if (!m_Tree)
        return false;
    for (TKClass_KolvexTreeNode* node : NodesBelow(m_Tree->Sep3Root())) {
        TSEP3_NodeCodeInfo info;
        if (IsCode(node) && m_Tree->GetNodeCodeInfo(node, info) && info.TheCode == ACode)
            return true;
    }
    return false;
}

QString TSEP3TreeConverter::TakePetrogeneticTerms()
{
    using namespace SepKolvexTreeConverter_MainRock_impl;
    if (!m_Tree)
        return QString();
    QString terms;
    bool first = true;
    TKClass_KolvexTreeNode* root = m_Tree->Sep3Root();
    TKClass_KolvexTreeNode* node = root ? root->GetNext() : nullptr;
    while (node && node->HasAsParent(root)) {
        if (!NodeHasTypeName(node, kPetrographicTerm)) {
            node = node->GetNext();
            continue;
        }
        if (first) {
            terms = node->Text();
            first = false;
        } else if (const QString separator = listSeparator(node); !separator.isEmpty()) {
            terms += separator + node->Text();
        }
        TKClass_KolvexTreeNode* next = NextAfterSubtree(node);
        // A list or group left empty goes too, up to the root: its separator would stay.
        TKClass_KolvexTreeNode* parent = node->ParentNode();
        node->Delete();
        while (parent && !IsRoot(parent) && IsStructure(parent) && !parent->HasChildren()) {
            TKClass_KolvexTreeNode* above = parent->ParentNode();
            parent->Delete();
            parent = above;
        }
        node = next;
    }
    return terms;
}

bool TSEP3TreeConverter::ExtractQuotedTexts(QString& AText)
{
    using namespace SepKolvexTreeConverter_MainRock_impl;
    if (!AText.contains(u'\''))
        return false;
    QString text = AText;
    if (text.count(u'\'') % 2 == 1)
        text += u'\'';
    QStringList cut;
    qsizetype from = 0;
    while (true) {
        const qsizetype open = text.indexOf(u'\'', from);
        if (open < 0)
            break;
        const qsizetype close = text.indexOf(u'\'', open + 1);
        if (close < 0)
            break;
        // The word directly before the quote, back to a ",", ";" or "(".
        qsizetype begin = open;
        while (begin > 0 && text.at(begin - 1) != u',' && text.at(begin - 1) != u';' && text.at(begin - 1) != u'(')
            --begin;
        const qsizetype end = quotedPartEnd(text, close + 1);
        cut.append(text.mid(begin, end - begin));
        // A "," directly before the cut goes with it.
        qsizetype removeFrom = begin;
        if (removeFrom > 0 && text.at(removeFrom - 1) == u',')
            --removeFrom;
        text.remove(removeFrom, end - removeFrom);
        // An empty bracket pair left behind, and a separator left at the joint.
        if (removeFrom > 0 && removeFrom < text.size() && text.at(removeFrom - 1) == u'(' && text.at(removeFrom) == u')')
            text.remove(--removeFrom, 2);
        const auto separatorAt = [&text](qsizetype i) {
            return i >= 0 && i < text.size() && (text.at(i) == u',' || text.at(i) == u';');
        };
        const bool openBefore = removeFrom == 0 || separatorAt(removeFrom - 1) || text.at(removeFrom - 1) == u'(';
        const bool closedAfter = removeFrom >= text.size() || text.at(removeFrom) == u')';
        if (separatorAt(removeFrom) && openBefore)
            text.remove(removeFrom, 1);
        else if (separatorAt(removeFrom - 1) && closedAfter)
            text.remove(--removeFrom, 1);
        from = removeFrom;
    }
    if (cut.isEmpty())
        return false;
    for (const QString& part : std::as_const(cut))
        AddLabelled(FKlarList, part);
    AText = text;
    return true;
}

bool TSEP3TreeConverter::ExtractPetroFromGenese(QString& APetro, QString& AGenese)
{
    using namespace SepKolvexTreeConverter_MainRock_impl;
    if (APetro.contains(u';') || !m_Tree)
        return false;
    SetFieldDictionary(QStringLiteral("S3PETRO"));
    m_Tree->CreateTreeSEP3(FDescriptor, APetro, 0, 0, false);
    if (APetro != u"KA" && HasMainRock()) {
        m_Tree->Items()->FreeAll();
        return false;
    }
    QString petro = APetro;
    if (!petro.isEmpty() && petro.startsWith(u'\'') && petro.endsWith(u'\''))
        ExtractQuotedTexts(petro);
    QString genesis = AGenese;
    MaskQuotedText(genesis);
    NormaliseText(genesis);
    const bool withH = ContainsCode(QStringLiteral("h"));
    SetFieldDictionary(QStringLiteral("S3GENES"));
    m_Tree->Items()->FreeAll();
    m_Tree->CreateTreeSEP3(FDescriptor, genesis, 0, 0, false);
    UnmaskQuotedNodes();
    QString terms = TakePetrogeneticTerms();
    if (terms.isEmpty() && isSoilCode(genesis))
        terms = genesis;
    bool derived = false;
    if (!terms.isEmpty()) {
        if (petro == u"KA" || petro.isEmpty()) {
            APetro = QStringLiteral("G:") + terms;
        } else if (isSoilCode(terms)) {
            terms = withH ? QStringLiteral("Lc") : QStringLiteral("Lc,h");
            APetro = terms + u';' + petro;
        } else {
            APetro = QStringLiteral("G:") + terms + u';' + petro;
        }
        FActList.Add(MessageLabel(QStringLiteral("S3PETRO")) + ConverterMessage(kMsgMainRockFromGenesis, {terms}));
        AGenese = SubtreeText(m_Tree->Sep3Root());
        derived = true;
    }
    m_Tree->Items()->FreeAll();
    return derived;
}
