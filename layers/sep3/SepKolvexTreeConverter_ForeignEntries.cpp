// The SEP3 converter's extraction of entries that belong to other fields: entries with a field
// prefix and codes whose type names belong to another field's dictionary leave the tree of the
// current field and go into the layer's errata, one entry per target key.
#include "layers/sep3/SepKolvexTreeConverter.h"

#include "dictionaries/KolvexTreeSep3.h"
#include "core/model/TK_KolvexCollection.h"
#include "dictionaries/TK_Dictionary.h"
#include "layers/convert/TK_ObjectConvertOptions.h"
#include "layers/sep3/SepConverterMessages.h"
#include "layers/sep3/SepTreeNodes.h"

#include "tables/KolvexTableServices.h"

#include <QtCore/QStringList>

#include <iterator>

namespace SepKolvexTreeConverter_ForeignEntries_impl {
namespace {

using namespace SepTreeNodes;

constexpr quint16 kMsgExtracted = 9280;

// One move of a field's table: a prefix (at the top level only, when asked) or a target
// dictionary whose type names the codes are moved by; optional moves need the option
// "extract foreign entries".
struct TMove {
    const char* Prefix;
    bool TopLevel;
    const char* TypeTarget;
    bool Optional;
};

// The moves of each field, in their order.
const TMove kPetrographyMoves[] = {
    {"F:", true, nullptr, true},      {"G:", true, nullptr, true},       {"S:", true, nullptr, true},
    {"E:", false, nullptr, false},    {"I:", false, nullptr, false},     {"Z:", true, nullptr, false},
    {"B:", false, nullptr, false},    {nullptr, false, "S3KALK", false}, {nullptr, false, "S3BSBG", false},
    {nullptr, false, "S3BSBV", false}, {nullptr, false, "S3ZUSAT", false}};
const TMove kGenesisMoves[] = {
    {"P:", true, nullptr, true},      {"F:", true, nullptr, true},       {"S:", true, nullptr, true},
    {"E:", false, nullptr, false},    {"I:", false, nullptr, false},     {"Z:", true, nullptr, false},
    {"B:", false, nullptr, false},    {nullptr, false, "S3KALK", false}, {nullptr, false, "S3BSBG", false},
    {nullptr, false, "S3BSBV", false}, {nullptr, false, "S3ZUSAT", false}};
const TMove kStratigraphyMoves[] = {
    {"P:", true, nullptr, true},      {"F:", true, nullptr, true},       {"G:", true, nullptr, true},
    {"E:", false, nullptr, false},    {"I:", false, nullptr, false},     {"Z:", true, nullptr, false},
    {"B:", false, nullptr, false},    {nullptr, false, "S3KALK", false}, {nullptr, false, "S3BSBG", false},
    {nullptr, false, "S3BSBV", false}, {nullptr, false, "S3ZUSAT", false}};
const TMove kColourMoves[] = {
    {"E:", false, nullptr, false}, {nullptr, false, "S3GENES", false}, {nullptr, false, "S3PETRO", false}};
const TMove kAdditionsMoves[] = {
    {"P:", true, nullptr, false},      {"E:", false, nullptr, false},      {"B:", false, nullptr, false},
    {"V:", false, nullptr, false},     {nullptr, false, "S3BSBG", false},  {nullptr, false, "S3BSBV", false},
    {nullptr, false, "S3BOGRP", false}, {nullptr, false, "S3GENES", false}, {nullptr, false, "S3PETRO", false}};
const TMove kDrilledMaterialMoves[] = {
    {"Z:", true, nullptr, false}, {"E:", false, nullptr, false}, {nullptr, false, "S3ZUSAT", false}};

struct TFieldMoves {
    const char* Descriptor;
    const TMove* Begin;
    const TMove* End;
};

const TFieldMoves kFieldMoves[] = {
    {"S3PETRO", std::begin(kPetrographyMoves), std::end(kPetrographyMoves)},
    {"S3GENES", std::begin(kGenesisMoves), std::end(kGenesisMoves)},
    {"S3STRAT", std::begin(kStratigraphyMoves), std::end(kStratigraphyMoves)},
    {"S3FARBE", std::begin(kColourMoves), std::end(kColourMoves)},
    {"S3ZUSAT", std::begin(kAdditionsMoves), std::end(kAdditionsMoves)},
    {"S3BSBG", std::begin(kDrilledMaterialMoves), std::end(kDrilledMaterialMoves)},
};

// The type names by which codes of another field are recognised, and the key of that field.
struct TTypeTarget {
    const char* Descriptor;
    const char* Key;
    const char* TypeNames[5];
};

const TTypeTarget kTypeTargets[] = {
    {"S3PETRO", "P:", {"Spetro_Ca", "Spetro_Cv", "Spetro_Oh", "Spetro_Oz", "Ergaenz_"}},
    {"S3KALK", "K:", {"Grad_Kalk"}},
    {"S3BSBG", "B:", {"Kons_", "Korn_"}},
    {"S3BSBV", "V:", {"Bohr_"}},
    {"S3BOGRP", "R:", {"Gruppe_"}},
    {"S3ZUSAT", "Z:", {"Spezu_", "Form_"}},
    {"S3GENES", "G:", {"Genese_"}},
};

QString withoutLeading(const QString& text, const QString& key)
{
    return text.startsWith(key) ? text.mid(key.size()) : text;
}

} // namespace
} // namespace SepKolvexTreeConverter_ForeignEntries_impl

void TSEP3TreeConverter::ExtractForeignEntries(TSchicht& ALayer)
{
    using namespace SepKolvexTreeConverter_ForeignEntries_impl;
    if (!m_Tree || !m_Tree->Sep3Root())
        return;
    const bool optional = !FObjectConvertOptions || FObjectConvertOptions->ExtractForeignEntries();
    // The prefixes the tree holds: no move brings in one it did not hold before.
    QStringList prefixes;
    for (const TKClass_KolvexTreeNode* node : NodesBelow(m_Tree->Sep3Root())) {
        const QString text = node->Text();
        if (HasFieldPrefix(text) && !prefixes.contains(text.left(2)))
            prefixes.append(text.left(2));
    }
    for (const TFieldMoves& field : kFieldMoves) {
        if (FDescriptor != QLatin1StringView(field.Descriptor))
            continue;
        if (IsFieldDescriptor(QStringLiteral("S3ZUSAT"))) {
            bool deleted = true;
            while (deleted) {
                deleted = false;
                for (TKClass_KolvexTreeNode* node : NodesBelow(m_Tree->Sep3Root())) {
                    if (IsCode(node) && node->Text() == u"et") {
                        DeleteWithEmptiedParents(node);
                        deleted = true;
                        break;
                    }
                }
            }
        }
        for (const TMove* move = field.Begin; move != field.End; ++move) {
            if (move->Optional && !optional)
                continue;
            if (!move->Prefix)
                MoveEntriesByType(QString::fromLatin1(move->TypeTarget), ALayer);
            else if (prefixes.contains(QLatin1StringView(move->Prefix)))
                MoveEntriesByPrefix(QString::fromLatin1(move->Prefix), ALayer, move->TopLevel);
        }
        return;
    }
}

void TSEP3TreeConverter::MoveToErrata(TSchicht& ALayer, const QString& AKey, const QString& ALinker,
                                      const QString& AText)
{
    using namespace SepKolvexTreeConverter_ForeignEntries_impl;
    ALayer.AddErratum(AKey, ALinker, AText);
    AddLabelled(FActList, ConverterMessage(kMsgExtracted, {AText, FieldCaption(AKey)}));
}

void TSEP3TreeConverter::MoveEntriesByPrefix(const QString& APrefix, TSchicht& ALayer, bool ATopLevelOnly)
{
    using namespace SepKolvexTreeConverter_ForeignEntries_impl;
    if (!m_Tree || !m_Tree->Sep3Root())
        return;
    // Every handled entry loses its prefix or leaves the tree, so the walk starts again from the
    // root until no entry is left; the bound only guards against a rule that does neither.
    qsizetype bound = qsizetype(NodesBelow(m_Tree->Sep3Root()).size()) + 1;
    while (bound-- > 0) {
        TKClass_KolvexTreeNode* entry = nullptr;
        for (TKClass_KolvexTreeNode* node : NodesBelow(m_Tree->Sep3Root())) {
            if (IsCode(node) && node->Text().startsWith(APrefix) && (!ATopLevelOnly || IsTopLevel(node))) {
                entry = node;
                break;
            }
        }
        if (!entry)
            return;
        MovePrefixedEntry(entry, APrefix, ALayer);
    }
}

void TSEP3TreeConverter::MovePrefixedEntry(TKClass_KolvexTreeNode* ANode, const QString& APrefix, TSchicht& ALayer)
{
    using namespace SepKolvexTreeConverter_ForeignEntries_impl;
    const bool petrography = IsFieldDescriptor(QStringLiteral("S3PETRO"));
    const bool genesisInPetrography = petrography && APrefix == u"G:";
    // 1. A genesis entry whose code is a petrography code only loses its prefix.
    if (genesisInPetrography && FDictionary && FDictionary->SEARCH_CODEExists(withoutLeading(ANode->Text(), APrefix))) {
        ANode->SetText(withoutLeading(ANode->Text(), APrefix));
        return;
    }
    // 2. The marker of a soil genesis goes.
    if (ANode->Text().contains(u'>'))
        ANode->SetText(QString(ANode->Text()).remove(u'>'));
    // 3. A preceding code that can describe the genesis entry goes with it.
    if (genesisInPetrography) {
        TKClass_KolvexTreeNode* previous = PreviousElement(ANode);
        if (IsCode(previous) && CanBeAttributeOf(previous, ANode)) {
            ANode->SetText(ANode->Text() + u'(' + SubtreeText(previous) + u')');
            DeleteWithEmptiedParents(previous);
        }
    }
    TKClass_KolvexTreeNode* parent = ANode->ParentNode();
    const bool inTransition = IsTransition(parent);
    // 4. A colour entry of the petrography whose code is a colour stays, without the prefix.
    if (petrography && APrefix == u"F:" && !inTransition) {
        const QString code = withoutLeading(ANode->Text(), APrefix);
        if (CodeHasTypeName(QStringLiteral("S3FARBE"), code, QStringLiteral("Farbe_"))) {
            ANode->SetText(code);
            return;
        }
    }
    const bool firstOfTransition = inTransition && ElementsOf(parent).front() == ANode;
    if (!IsEnumeration(parent) && !firstOfTransition) {
        // 5. A single entry, or the transition it ends.
        TKClass_KolvexTreeNode* moved = ANode;
        if (inTransition) {
            moved = parent;
            MoveToErrata(ALayer, APrefix, QStringLiteral(","), SubtreeText(parent).remove(APrefix));
        } else {
            MoveToErrata(ALayer, APrefix, QStringLiteral(","), withoutLeading(ANode->Text(), APrefix));
        }
        if (TKClass_KolvexTreeNode* group = AttributeGroupOf(moved)) {
            while (TKClass_KolvexTreeNode* content = group->GetFirstChild())
                content->MoveTo(moved, knaInsert);
        }
        DeleteWithEmptiedParents(moved);
        return;
    }
    // 6. The run of entries with the prefix that the entry starts in its list.
    std::vector<TKClass_KolvexTreeNode*> run;
    for (TKClass_KolvexTreeNode* node = ANode; node && IsCode(node) && node->Text().startsWith(APrefix);
         node = NextElement(node))
        run.push_back(node);
    QStringList texts;
    for (TKClass_KolvexTreeNode* node : run) {
        const QString text = withoutLeading(AttributeGroupOf(node) ? SubtreeText(node) : node->Text(), APrefix);
        if (inTransition)
            texts.append(text);
        else
            MoveToErrata(ALayer, APrefix, QStringLiteral(","), text);
        node->Delete();
    }
    if (inTransition)
        MoveToErrata(ALayer, APrefix, QStringLiteral(","), texts.join(u'-'));
    if (parent->HasChildren())
        LiftSingleElement(parent);
    else
        DeleteEmptyUpward(parent);
}

void TSEP3TreeConverter::MoveEntriesByType(const QString& ATargetDictionary, TSchicht& ALayer)
{
    using namespace SepKolvexTreeConverter_ForeignEntries_impl;
    if (!m_Tree || !m_Tree->Sep3Root())
        return;
    const TTypeTarget* target = nullptr;
    for (const TTypeTarget& candidate : kTypeTargets) {
        if (ATargetDictionary == QLatin1StringView(candidate.Descriptor))
            target = &candidate;
    }
    const auto* dictionary = dynamic_cast<const TKClass_Dictionary*>(GetDictionaryByDescriptor(ATargetDictionary));
    if (!target || !dictionary)
        return;
    const QString key = QString::fromLatin1(target->Key);
    const bool anyCode = ATargetDictionary == u"S3KALK";
    const auto qualifies = [&](TKClass_KolvexTreeNode* node) {
        if (!IsCode(node))
            return false;
        const QString text = node->Text();
        if (!anyCode && FDictionary && FDictionary->SEARCH_CODEExists(text))
            return false;
        const TKClass_IDList* own = dictionary->TYPES_GetCodeTypes(withoutLeading(text, key));
        for (const char* name : target->TypeNames) {
            const quint32 type = own && name ? TypeID(dictionary, QString::fromLatin1(name)) : 0;
            if (type != 0 && own->HasID(type))
                return true;
        }
        return false;
    };
    // Each move takes its codes out of the tree; the walk starts again until none qualifies.
    qsizetype bound = qsizetype(NodesBelow(m_Tree->Sep3Root()).size()) + 1;
    while (bound-- > 0) {
        TKClass_KolvexTreeNode* entry = nullptr;
        for (TKClass_KolvexTreeNode* node : NodesBelow(m_Tree->Sep3Root())) {
            if (qualifies(node)) {
                entry = node;
                break;
            }
        }
        if (!entry)
            return;
        TKClass_KolvexTreeNode* parent = entry->ParentNode();
        if (!IsList(parent)) {
            TKClass_KolvexTreeNode* owner = IsAttributeGroup(parent) ? parent->ParentNode() : nullptr;
            if (IsCode(owner) && parent->GetFirstChild() == entry
                && dictionary->SEARCH_CODEExists(withoutLeading(owner->Text(), key))) {
                // 1. The code the entry describes goes with it.
                MoveToErrata(ALayer, key, QStringLiteral(","), withoutLeading(SubtreeText(owner), key));
                DeleteWithEmptiedParents(owner);
            } else {
                // 2. The entry alone, with its attribute.
                MoveToErrata(ALayer, key, QStringLiteral(","), withoutLeading(SubtreeText(entry), key));
                DeleteWithEmptiedParents(entry);
            }
            continue;
        }
        // 3. The run of qualifying elements the entry starts in its list.
        QStringList texts;
        for (TKClass_KolvexTreeNode* node = entry; node && qualifies(node);) {
            TKClass_KolvexTreeNode* next = NextElement(node);
            texts.append(SubtreeText(node));
            node->Delete();
            node = next;
        }
        const QString joined = texts.join(IsTransition(parent) ? u'-' : u',');
        // The code the list describes goes with it when it is a code of the target field; a code
        // of the field itself stays where it is.
        TKClass_KolvexTreeNode* group = parent->ParentNode();
        TKClass_KolvexTreeNode* owner = IsAttributeGroup(group) && group->GetFirstChild() == parent ? group->ParentNode() : nullptr;
        if (IsCode(owner) && !dictionary->SEARCH_CODEExists(withoutLeading(owner->Text(), key)))
            owner = nullptr;
        if (IsCode(owner))
            MoveToErrata(ALayer, key, QStringLiteral(","), withoutLeading(owner->Text(), key) + u'(' + joined + u')');
        else
            MoveToErrata(ALayer, key, QStringLiteral(","), QString(joined).remove(key));
        if (parent->HasChildren())
            LiftSingleElement(parent);
        else if (IsCode(owner))
            DeleteWithEmptiedParents(owner);
        else
            DeleteEmptyUpward(parent);
    }
}
