// STORED FORMAT: a change here needs a round-trip test.
#include "dictionaries/TK_Dictionary.h"

#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_Dictionaries.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/KolvexTranslationTypes.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_KolvexTree.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/TextUtils.h"
#include "db/bas/KDO_BASE.h"
#include "db/connection/KDO_SQLNames.h"
#include "dictionaries/DictionaryContent.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodeDefs.h"
#include "dictionaries/TK_DictionaryCodeTypes.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_DictionaryParam.h"
#include "dictionaries/TK_DictionaryParamDef.h"
#include "dictionaries/TK_DictionaryParamDefs.h"
#include "dictionaries/TK_DictionaryParams.h"
#include "dictionaries/TK_DictionaryTree.h"
#include "dictionaries/TK_DictionaryTreeNode.h"
#include "dictionaries/TK_DictionaryTreeNodes.h"
#include "dictionaries/TK_DictionaryTypeParam.h"
#include "dictionaries/TK_DictionaryTypeParams.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"

#include <QtCore/QHash>
#include <QtCore/QLocale>
#include <QtCore/QSet>

#include <algorithm>

namespace TK_Dictionary_impl {
namespace {

// These numbers select the message texts handed out by GetResMessage, GetResMessageFmt and
// EKolvexError::CreateResFmt. The argument lists at the calls are written for the text behind the
// number, so a number and its arguments have to change together.
constexpr quint16 kMsgDictionary = 7787;
constexpr quint16 kMsgNoTextInLanguage = 1737;
constexpr quint16 kMsgCodeTwice = 1740;
constexpr quint16 kMsgDoubleEntry = 1742;
constexpr quint16 kMsgDictionaryNotLoaded = 1745;
constexpr quint16 kMsgKeyNotInDictionary = 8539;
constexpr quint16 kMsgTableNotOpened = 1882;
constexpr quint16 kMsgFieldMissing = 7353;
constexpr quint16 kMsgNumericalData = 4007;
constexpr quint16 kMsgNumericalPercent = 4020;
constexpr quint16 kMsgSoilColor = 4021;

constexpr int kImageIndex = 169;
// Used by PARAMS_GetBreakProzent when "$TRNUMBP" has no content. A content that is there but is no
// integer gives 0 instead, not this value.
constexpr qint32 kDefaultBreakProzent = 60;
// Highest type id that TYPES_GetSampleTypeNumber accepts as a sample type; ids above it are passed
// over there even when a code carries them.
constexpr qint32 kSampleTypeLimit = 20;
// These three values are compared with the TypeOption of a type parameter, not with its type id.
// The id is looked up first, then its option decides, so a dictionary may number its types freely.
constexpr quint32 kOptionNumericalData = 4;
constexpr quint32 kOptionNumericalPercent = 5;
constexpr quint32 kOptionSoilColor = 6;
// Edge length of a sheet in the unit of the coordinates given to FESK_GetDGK5. The codes count in
// thousands, so a sheet spans two steps of the numbers in its code.
constexpr double kSheetSize = 2000.0;
constexpr int kDatabaseTextLength = 254;

// TREE_BuildValidKeysTree stores this text as node data of the root, where
// TREE_GetTreeNodeByNodeData finds it again. TREE_Reset and TREE_ClearNodeData remove it.
const QString& validKeysMark()
{
    static const QString mark = QStringLiteral("%ValidKeys");
    return mark;
}

// These two marks may stand behind a code or belong to the code itself. The searches therefore try
// the code with the mark as well as without it.
bool isQuantifier(QChar fz)
{
    return fz == u'!' || fz == u'?';
}

// The entries of a class-data string: split at tabs, trimmed, empty ones dropped.
QStringList classDataElements(const QString& classData)
{
    QStringList elements;
    // Dropping empty entries moves the later ones up: "U", a tab, " A ", two tabs and "B" give
    // "U", "A", "B". TREE_GetCodesForClassData takes the first entry that remains as the operator.
    for (const QString& part : classData.split(u'\t')) {
        const QString element = part.trimmed();
        if (!element.isEmpty())
            elements.append(element);
    }
    return elements;
}

// The cast is not checked. Use it with collections filled by TREE_GetTreeNodeCodes or
// TREE_GetCodesForClassData, which insert nothing but codes of the dictionary.
TKClass_DictionaryCode* codeAt(const TObjPointerColl& codes, qsizetype index)
{
    return static_cast<TKClass_DictionaryCode*>(codes.At(index));
}

// The objects of string-list entries are model objects, stored through their base class so
// that a reader can check what it gets.
void* entryObject(const TKClass_DictionaryCode* code)
{
    return static_cast<TKBaseObject*>(const_cast<TKClass_DictionaryCode*>(code));
}

// Counterpart of entryObject: a void pointer must be cast back to exactly the type it was stored
// as, here TKBaseObject, before ObjectAs can look at the real class. Casting straight to the code
// class would skip that check.
const TKClass_DictionaryCode* codeOfEntry(void* object)
{
    return ObjectAs<TKClass_DictionaryCode>(static_cast<TKBaseObject*>(object));
}

// The display node receives a bare pointer to a node of the dictionary's own tree, stored as
// TKBaseObject like the list entries. It is valid while that dictionary node lives, so a display
// tree has to be generated again after TREE_Reset.
void* nodeData(const TKClass_DictionaryTreeNode* node)
{
    return static_cast<TKBaseObject*>(const_cast<TKClass_DictionaryTreeNode*>(node));
}

const TKClass_DictionaryTreeNode* dictionaryNodeOf(const TKClass_KolvexTreeNode* displayNode)
{
    return ObjectAs<TKClass_DictionaryTreeNode>(static_cast<TKBaseObject*>(displayNode->Data()));
}

// Visits the subtree of the start node depth-first in pre-order (the start node first, children
// in order) until the visitor returns false. An explicit stack: trees from files may be deep.
template <class Visitor>
void walkPreOrder(const TKClass_DictionaryTreeNode* start, const Visitor& visit)
{
    QList<const TKClass_DictionaryTreeNode*> pending;
    if (start)
        pending.append(start);
    // A visitor's false ends the whole walk, not just the current branch, which the searches use
    // to stop at the first hit. A null start node leaves the stack empty, and nothing is visited.
    while (!pending.isEmpty()) {
        const TKClass_DictionaryTreeNode* node = pending.takeLast();
        if (!visit(node))
            return;
        const TKClass_DictionaryTreeNodes* children = node->GetChildNodes();
        // The children are pushed from last to first because takeLast returns the newest entry.
        // With a root holding A (a1, a2) and B, the stack after the root is B, A, and the visits
        // run root, A, a1, a2, B.
        for (qsizetype i = children ? children->Count() - 1 : -1; i >= 0; --i) {
            if (const TKClass_DictionaryTreeNode* child = children->Node(i))
                pending.append(child);
        }
    }
}

// The id lists of a code-type object: 0 Types, 1 Transitions, any other value Attributes.
TKClass_IDList* typeListOf(const TKClass_DictionaryCodeTypes* types, qint32 listNr)
{
    if (!types)
        return nullptr;
    switch (listNr) {
    case 0: return types->GetTypes();
    case 1: return types->GetTransitions();
    default: return types->GetAttributes();
    }
}

// Linear search in which the first parameter with the id counts; null slots are skipped and a null
// list finds nothing. ConvertOldDictionary uses it to create one parameter per type number.
TKClass_DictionaryTypeParam* typeParamOfID(const TKClass_DictionaryTypeParams* params, quint32 typeId)
{
    for (qsizetype i = 0; params && i < params->Count(); ++i) {
        TKClass_DictionaryTypeParam* param = params->TypeParam(i);
        if (param && param->TypeID() == typeId)
            return param;
    }
    return nullptr;
}

// The letter of "$TRCODE" names by the number type; none for dctnu_Empty and unknown types.
QString numberTypeLetter(quint8 numberType)
{
    switch (numberType) {
    case dctnu_Anteil1: return QStringLiteral("B");
    case dctnu_Anteil2: return QStringLiteral("C");
    case dctnu_Menge1: return QStringLiteral("A");
    case dctnu_Menge2: return QStringLiteral("D");
    case dctnu_Qualität: return QStringLiteral("E");
    case dctnu_Menge3: return QStringLiteral("F");
    default: return QString();
    }
}

// One parameter carries two things: its content is the percentage read by PARAMS_GetProzent, its
// norm text the extension read by PARAMS_GetNormExtension. PARAMS_PrepareAllowedNumbers looks at
// its mere existence.
QString trNumbName(qint32 number)
{
    return QStringLiteral("$TRNUMB") + QString::number(number);
}

// An integer read from a parameter text; false when it is none.
bool parameterInteger(const QString& text, qint32& value)
{
    bool ok = false;
    // Surrounding blanks are accepted, so " 60 " gives 60, while "60 %" fails as a whole. On
    // failure value is set to 0, not left as it was.
    value = text.trimmed().toInt(&ok);
    return ok;
}

// A table name of at most one owner part before a "." and field names, each part a plain
// identifier; the first name that is not raises the database layer's error naming it.
void checkIdentifiers(const QString& tabName, const QStringList& fieldNames)
{
    const QStringList parts = tabName.split(u'.');
    // A name such as "A.B.C" would pass the check part by part. Handing over the whole name with
    // its dots makes it fail, since it is no plain identifier, and the error shows the full name.
    if (parts.size() > 2)
        KDO_CheckSQLName(tabName);
    for (const QString& part : parts)
        KDO_CheckSQLName(part);
    for (const QString& field : fieldNames)
        KDO_CheckSQLName(field);
}

// Case is ignored because a database may report "CODE" for a column that was registered as "code".
// A null field list has no fields, so the answer is false.
bool hasField(const TKClass_FieldDefs* fields, const QString& name)
{
    for (qsizetype i = 0; fields && i < fields->Count(); ++i) {
        const TKClass_FieldDef* field = fields->GetFieldDef(i);
        if (field && field->Field_Name().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The new code goes to the end of the collection, which owns it. The sorted lists used by the
// searches do not know it until REFRESH_CodesRuntimes has run, so callers add their codes first
// and refresh once at the end.
TKClass_DictionaryCode* addCode(TKClass_DictionaryCodes* codes, const QString& code)
{
    auto* item = ObjectAs<TKClass_DictionaryCode>(codes->AddClassToCollection(TK_KolvexClass::Of<TKClass_DictionaryCode>()));
    item->SetCode(code);
    return item;
}

// The text with every UTF-16 unit folded as the case-insensitive comparison of texts folds it
// (simple case folding, surrogate pairs as one code point), so that comparing two folded texts
// ordinally orders them as QString::compare ignoring case does.
QString foldedForComparison(const QString& text)
{
    QString folded(text.size(), Qt::Uninitialized);
    QChar* out = folded.data();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text.at(i).unicode();
        // Shortcut for ASCII, the bulk of such texts: "A" to "Z" are moved by the fixed distance
        // to the small letters, and the rest stays as it is, without a lookup in the Unicode
        // tables.
        if (c < 0x80) {
            out[i] = QChar(c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c);
        } else if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            // Simple folding maps one code point to one code point, and one beyond the first plane
            // stays beyond it. The result again takes two units, so the length set at the start
            // still fits.
            const char32_t point = QChar::toCaseFolded(QChar::surrogateToUcs4(c, text.at(i + 1).unicode()));
            out[i] = QChar(QChar::highSurrogate(point));
            out[i + 1] = QChar(QChar::lowSurrogate(point));
            ++i;
        } else {
            // A surrogate without its partner also arrives here and passes through unchanged.
            // Characters whose full folding would be longer keep one unit, so "ß" stays "ß" and
            // does not become "ss".
            out[i] = QChar(c).toCaseFolded();
        }
    }
    return folded;
}

// An entry of a sorted long-text list; of texts equal ignoring case the one of the lowest order
// stays (the empty first entry -1, else the position in code or class order).
struct TLongEntry {
    QString Text;
    const TKClass_DictionaryCode* Code;
    // Tie-breaker of the sort in GetDefaultLongs. std::sort does not keep the order of equal
    // elements, so without it the survivor among equal texts would be arbitrary.
    qsizetype Order;
    // Folded once per entry, so that the many comparisons of the sort do not have to fold the
    // texts again.
    QString Key;   // the text folded for the comparison
};

} // namespace
} // namespace TK_Dictionary_impl

// ---------------------------------------------------------------------------------------------
// Search settings and the search helper

TDictionarySearchSettings& DictionarySearchSettings()
{
    // One object for the whole program, created at the first call. Callers change it through the
    // returned reference, and the change takes effect at the next GetVisibleList of any search
    // helper.
    static TDictionarySearchSettings settings;
    return settings;
}

void ResetDictionarySearchSettings()
{
    // The defaults are assigned into the existing object, so references obtained earlier stay
    // valid and see the reset values.
    DictionarySearchSettings() = TDictionarySearchSettings();
}

// SEARCH_FillSearchHelper appends to the lists. A helper that is used again has to be cleared
// first, or it keeps the entries of the previous fill.
void TDictionarySearchHelper::Clear()
{
    LongCodes.Clear();
    ShortCodes.Clear();
    DINCodes.Clear();
    DuplDinCodes = false;
}

void TDictionarySearchHelper::GetVisibleList(const QString& SearchText, TStringList& DestList) const
{
    // Cleared before the list kind is examined, so an unknown kind leaves an empty list and not
    // the result of an earlier search.
    DestList.Clear();
    const TDictionarySearchSettings& settings = DictionarySearchSettings();
    const TStringList* source = nullptr;
    switch (settings.ListKind) {
    case 0: source = &LongCodes; break;
    case 1: source = &ShortCodes; break;
    case 2: source = &DINCodes; break;
    default: return;
    }
    // Upper case is formed by the rules of the default locale, for the search text once and for
    // the entries one by one. The comparison uses these copies, while the result receives the
    // entry in its own spelling.
    const QLocale locale;
    const bool upper = settings.CaseInsensitive;
    const QString needle = upper ? locale.toUpper(SearchText) : SearchText;
    for (qsizetype i = 0; i < source->Count(); ++i) {
        const QString& entry = source->Strings(i);
        const QString text = upper ? locale.toUpper(entry) : entry;
        // An empty search text lets every non-empty entry through, in both modes.
        const bool match = settings.FullText ? text.contains(needle) : text.startsWith(needle);
        // The object pointer travels with the text, which is how SEARCH_GetSelectedCode gets from
        // a line of the filtered list back to its code.
        if (match)
            DestList.AddObject(entry, source->Objects(i));
    }
}

// ---------------------------------------------------------------------------------------------
// Schema and life cycle

void TKClass_Dictionary::InitProperties()
{
    // The base class sets up its properties before the five parts are registered. The accessors
    // below read the parts through the same Obj ids, so a new part needs a registration here and
    // an accessor there.
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_DictionaryDescription>(), ObjDescription);
    InitKolvexClass(ClassOf<TKClass_DictionaryCodes>(), ObjCodes);
    InitKolvexClass(ClassOf<TKClass_DictionaryParams>(), ObjParams);
    InitKolvexClass(ClassOf<TKClass_DictionaryTypeParams>(), ObjTypeParams);
    InitKolvexClass(ClassOf<TKClass_DictionaryTree>(), ObjDictionaryTree);
}

void TKClass_Dictionary::InitRuntimeFields()
{
    // These values are worked out at run time. The number range is filled by
    // PARAMS_PrepareAllowedNumbers, MaxCodeLen grows while the tree names are built.
    TK_Kolvex::InitRuntimeFields();
    MaxCodeLen = 0;
    MaxLongLen = 0;
    Dic_MinZahl = 0;
    Dic_MaxZahl = 0;
}

void TKClass_Dictionary::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    // ObjectAs takes a pointer to non-const, hence the cast; the source is only read. A source
    // that is no dictionary contributes just what the base class takes over. The number range is
    // not copied, since it follows from the parameters.
    if (const auto* dictionary = ObjectAs<TKClass_Dictionary>(const_cast<TK_Kolvex*>(source))) {
        MaxCodeLen = dictionary->MaxCodeLen;
        MaxLongLen = dictionary->MaxLongLen;
    }
}

void TKClass_Dictionary::AfterInitProperties()
{
    // The base step comes first because both preparations below read the parts: the options in the
    // description decide on the external codes, and the parameters give the number range.
    TK_Kolvex::AfterInitProperties();
    if (UsesExtIntCodes())
        Codes()->PrepareExtIntCodes();
    PARAMS_PrepareAllowedNumbers();
}

TKClass_DictionaryDescription* TKClass_Dictionary::Description() const
{
    return GetObjectAs<TKClass_DictionaryDescription>(ObjDescription);
}

TKClass_DictionaryCodes* TKClass_Dictionary::Codes() const
{
    return GetObjectAs<TKClass_DictionaryCodes>(ObjCodes);
}

TKClass_DictionaryParams* TKClass_Dictionary::Params() const
{
    return GetObjectAs<TKClass_DictionaryParams>(ObjParams);
}

TKClass_DictionaryTypeParams* TKClass_Dictionary::TypeParams() const
{
    return GetObjectAs<TKClass_DictionaryTypeParams>(ObjTypeParams);
}

TKClass_DictionaryTree* TKClass_Dictionary::DictionaryTree() const
{
    return GetObjectAs<TKClass_DictionaryTree>(ObjDictionaryTree);
}

bool TKClass_Dictionary::UsesExtIntCodes() const
{
    const TKClass_DictionaryDescription* description = Description();
    // Without a description the answer is false, and callers then leave the external code list
    // alone.
    return description && description->UseExtIntCodes();
}

// The central lookup by code text behind most methods of this class. It depends on the sorted
// lists built by REFRESH_CodesRuntimes, so after codes were added, renamed or removed that method
// has to run before the next search.
TKClass_DictionaryCode* TKClass_Dictionary::SearchCode(const QString& code) const
{
    return Codes()->SEARCH_SearchCode(code, false);
}

TKClass_DictionaryCode* TKClass_Dictionary::SearchCodeIn(const QString& code, const TObjPointerColl* classCodes) const
{
    // Null and empty differ: without a collection the whole dictionary is searched, in an empty
    // collection nothing is found.
    if (!classCodes)
        return SearchCode(code);
    // The class codes hold each code once, so an exact scan finds what a sorted search would.
    for (qsizetype i = 0; i < classCodes->Count(); ++i) {
        TKClass_DictionaryCode* item = TK_Dictionary_impl::codeAt(*classCodes, i);
        if (item->Code() == code)
            return item;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Streams and the previous version

void TKClass_Dictionary::GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const
{
    // Both values identify a dictionary in stored streams and so belong to the stored format.
    oldStreamClassId = OldStreamID_Dictionary;
    identifier = STMIdf_Dictionary;
}

void TKClass_Dictionary::LoadKolvexClassFromStream(QIODevice* stream)
{
    LoadFromStreamStart(stream, [this](TKolvexStream& memory) {
        // The two functions cover the two kinds of content: an object of the previous version goes
        // through ConvertFromObject, while the current format is read by the base class. The
        // qualified call reaches the base version directly; an unqualified one would end in this
        // method again.
        LoadOldOrClassStream(
            memory, osf_Dictionary, ClassOf<TWBO_DIC>(), 0, [this](TSObject& root) { ConvertFromObject(&root); },
            [this, &memory] { TK_Kolvex::LoadKolvexClassFromStream(&memory); });
    });
}

void TKClass_Dictionary::ConvertFromObject(TKBaseObject* source)
{
    // An object of another class is ignored and the dictionary keeps its content. This test is
    // also what makes the unchecked cast in ConvertOldDictionary valid, so that method must not be
    // called without it.
    if (ObjectAs<TWBO_DIC>(source))
        ConvertOldDictionary(*source);
}

void TKClass_Dictionary::ConvertOldDictionary(const TKBaseObject& source)
{
    const auto& dic = static_cast<const TWBO_DIC&>(source);
    // Conversion starts from empty properties so that nothing of an earlier content mixes in. The
    // description follows first: the default texts belong to its language, and its options decide
    // at the end whether external codes are prepared.
    ResetProperties();

    // 2. The description.
    TKClass_DictionaryDescription* description = Description();
    description->SetDescriptor(dic.Descriptor);
    description->SetDisplayName(dic.DisplayName);
    description->SetOptions(quint32(dic.DicOptions));
    // Languages of the previous version are 8-bit: the low byte, as its own lookups read it.
    const int defaultLanguage = dic.Dic_DefTrc & 0xFF;
    description->SetLanguageID(quint16(defaultLanguage));
    description->SetDelimiters(dic.Dic_Char);
    description->PrepareDelimiters();

    // 3. and 4. The codes with their texts, signs and types.
    TKClass_DictionaryCodes* codes = Codes();
    const qsizetype codeCount = dic.CodeTab ? dic.CodeTab->Count() : 0;
    // The position in the old code table matters beyond this loop's order: the language tables
    // refer to a code by it in FindByCodeIndex.
    for (qsizetype position = 0; position < codeCount; ++position) {
        const TWBO_CItem* entry = dic.CodeTab->Item(position);
        TKClass_DictionaryCode* code = TK_Dictionary_impl::addCode(codes, entry->Code_Inp);
        code->SetCodeDB(entry->Code_Db);
        code->SetObjectCodeOpt(quint32(entry->Code_Opt));
        // An index outside the long-text table, or no table at all, leaves the code without a
        // default long text; the code itself is still taken over.
        if (dic.LongTab && entry->LongIdx >= 0 && entry->LongIdx < dic.LongTab->Count())
            code->SetDefaultLong(dic.LongTab->Item(entry->LongIdx)->Code_Txt);
        // The default language is left out because its text has just come from the long-text
        // table. For the others a definition is requested only once there is a non-empty text, so
        // codes do not collect empty definitions.
        for (int language = 1; language <= TWBO_DIC::LanguageTableCount; ++language) {
            if (language == defaultLanguage)
                continue;
            const TWBO_LongIdx* table = dic.LngTab(language);
            const TWBO_LItem* text = table ? table->FindByCodeIndex(qint16(position)) : nullptr;
            if (text && !text->Code_Txt.isEmpty())
                code->GetCodeDefs()->LanguageCodeDefNeeded(quint16(language))->SetLong(text->Code_Txt);
        }
        const TWBO_CodeDIN* din = dic.CODE_GetSignDefs(entry->Code_Inp);
        // A code without sign definitions is finished here. Anything added to the loop body for
        // all codes has to stand above this point.
        if (!din)
            continue;
        // The sign of the default language goes into the default definition. The loop at the end
        // skips that language and gives the remaining ones their own definitions, so no sign is
        // converted twice.
        code->AssignDefaultLanguageSignDef(din->ReturnSignDef(defaultLanguage));
        TKClass_DictionaryCodeTypes* types = code->GetCodeTypes();
        if (din->S3Types)
            types->GetTypes()->SetIDsFromList(*din->S3Types);
        if (din->S3Transitions)
            types->GetTransitions()->SetIDsFromList(*din->S3Transitions);
        if (din->S3Attributes)
            types->GetAttributes()->SetIDsFromList(*din->S3Attributes);
        for (qsizetype i = 0; i < din->SignDefCount(); ++i) {
            TWBO_SignDef* signDef = din->SignDef(i);
            if (signDef && signDef->TheSignDef.TrcDrv != defaultLanguage)
                code->GetCodeDefs()->LanguageCodeDefNeeded(signDef->TheSignDef.TrcDrv)->ConvertFromObject(signDef);
        }
    }

    // 5. The parameters: dictionary parameters give contents, DIN parameters norm texts.
    TKClass_DictionaryParams* params = Params();
    // Both tables feed one parameter per name. If "$TRNUMB3" occurs in both, the first pass
    // creates the parameter with its content, and the second finds it by name and adds the norm
    // text.
    for (int table : {TWBO_DIC::DicVarTab, TWBO_DIC::DinVarTab}) {
        for (qsizetype i = 0; i < dic.ParamCount(table); ++i) {
            const TWBO_DicPar* old = dic.Param(table, i);
            // Type parameters are left to step 6, which turns them into type objects; as ordinary
            // parameters they would exist twice.
            if (!old || old->IsTYP())
                continue;
            TKClass_DictionaryParam* param = params->FindParam(old->ParamName);
            if (!param) {
                param = ObjectAs<TKClass_DictionaryParam>(params->AddClassToCollection(ClassOf<TKClass_DictionaryParam>()));
                param->SetParamName(old->ParamName);
            }
            // An old parameter without a language, stored as 0, counts as one of the default
            // language.
            const quint16 language = old->ParamTrc != 0 ? old->ParamTrc : quint16(defaultLanguage);
            TKClass_DictionaryParamDef* paramDef = param->GetParamDefs()->LanguageParamDefNeeded(language);
            if (table == TWBO_DIC::DicVarTab)
                paramDef->SetContent(old->ParamTxt);
            else
                paramDef->SetNorm(old->ParamTxt);
        }
    }

    // 6. The type parameters from the "$TYP" parameters of the dictionary.
    TKClass_DictionaryTypeParams* typeParams = TypeParams();
    for (qsizetype i = 0; i < dic.ParamCount(TWBO_DIC::DicVarTab); ++i) {
        const TWBO_DicPar* old = dic.Param(TWBO_DIC::DicVarTab, i);
        const int typeNumber = old && old->IsTYP() ? old->GetTypeNumber() : 0;
        // The number is 0 for an empty slot, for a parameter that is no type and for a type
        // without a usable number. Of several parameters with the same number the first one stays.
        if (typeNumber == 0 || TK_Dictionary_impl::typeParamOfID(typeParams, quint32(typeNumber)))
            continue;
        auto* type = ObjectAs<TKClass_DictionaryTypeParam>(
            typeParams->AddClassToCollection(ClassOf<TKClass_DictionaryTypeParam>()));
        type->SetTypeID(quint32(typeNumber));
        type->SetTypeName(old->ParamTxt);
        type->SetTypeOption(quint32(dic.GetNormTypeOfType(QString::number(typeNumber))));
        // The id lists of a type are not in the dictionary parameter but in the DIN parameter of
        // the same name. Without such a partner the type keeps empty lists.
        const TWBO_DicPar* dinVar = dic.FindSysVar(TWBO_DIC::DinVarTab, old->ParamName, 0);
        if (const TWBO_CodeDIN* din = dinVar ? dinVar->ParamDIN.get() : nullptr) {
            TKClass_DictionaryCodeTypes* typeTypes = type->GetTypeTypes();
            if (din->S3Types)
                typeTypes->GetTypes()->SetIDsFromList(*din->S3Types);
            if (din->S3Transitions)
                typeTypes->GetTransitions()->SetIDsFromList(*din->S3Transitions);
            if (din->S3Attributes)
                typeTypes->GetAttributes()->SetIDsFromList(*din->S3Attributes);
        }
    }

    // 7. The tree, then the run-time structures.
    DictionaryTree()->ConvertFromObject(const_cast<TKBaseObject*>(&source));
    PARAMS_PrepareAllowedNumbers();
    REFRESH_CodesRuntimes();
}

// ---------------------------------------------------------------------------------------------
// Set-up, database load and refresh

void TKClass_Dictionary::PrepareEmptyDictionary(const QString& Descriptor, const QString& DisplayName,
                                                const QString& Delimiters, quint32 Options, quint16 LanguageID)
{
    // Meant for a new dictionary: nothing is cleared here, so a second call would add the first
    // code once more.
    TKClass_DictionaryDescription* description = Description();
    description->SetDescriptor(Descriptor);
    description->SetDisplayName(DisplayName);
    description->SetDelimiters(Delimiters);
    description->SetOptions(Options);
    description->SetLanguageID(LanguageID);
    description->PrepareDelimiters();
    // The code list begins with the single code "D". RefreshCodesFromRecords removes it again
    // unless a record with that code comes in.
    TKClass_DictionaryCode* dummy = TK_Dictionary_impl::addCode(Codes(), QStringLiteral("D"));
    dummy->SetDefaultLong(QStringLiteral("Dummy"));
    REFRESH_CodesRuntimes();
    TKClass_DictionaryTreeNode* root = DictionaryTree()->RootNode();
    // As a class node the root is shown by its own name. A code node would be looked up in the
    // codes by that name instead.
    root->SetNodeType(dicttn_class);
    root->SetNodeName(DisplayName);
    PARAMS_PrepareAllowedNumbers();
}

bool TKClass_Dictionary::LoadFromDataBase(TKDOBASDatabase* KDODB, const QString& TabName, const QString& FldCode,
                                          const QString& FldLong, const QString& FldNorm, QString& DatabaseLoadError)
{
    using namespace TK_Dictionary_impl;
    // DatabaseLoadError keeps its old content in this case. The return value has to be tested
    // before the text is read.
    if (!KDODB)
        return false;
    DatabaseLoadError.clear();
    // On success ReadDatabaseRows refreshes the search lists itself; on failure the handler does
    // it. Either way the searches work when this method returns.
    try {
        ReadDatabaseRows(*KDODB, TabName, FldCode, FldLong, FldNorm);
    } catch (const std::exception& e) {
        // The codes read so far stay, searchable.
        REFRESH_CodesRuntimes();
        // The cause with every detail line the layers below added (a database error names the
        // statement and the driver's text).
        QStringList cause;
        GetErrorLines(e, cause);
        // The first line names the dictionary by its display name in quotes, and the lines of the
        // cause follow, separated by CR LF.
        DatabaseLoadError = GetResMessageFmt(kMsgDictionaryNotLoaded, {QString(u'"' + Description()->DisplayName() + u'"')})
            + QStringLiteral("\r\n") + cause.join(QStringLiteral("\r\n"));
        return false;
    }
    return true;
}

void TKClass_Dictionary::ReadDatabaseRows(TKDOBASDatabase& database, const QString& TabName, const QString& FldCode,
                                          const QString& FldLong, const QString& FldNorm)
{
    using namespace TK_Dictionary_impl;
    const bool withNorm = !FldNorm.isEmpty();
    // The order of this list fixes the column numbers used when the rows are read: 0 is the code,
    // 1 the long text, 2 the norm text. The last exists only with a norm field, so each access to
    // it depends on withNorm.
    QStringList fields{FldCode, FldLong};
    if (withNorm)
        fields.append(FldNorm);

    // The names come from the registration: only plain identifiers of this table are put into
    // the statement.
    checkIdentifiers(TabName, fields);
    // The name has passed checkIdentifiers before the database is asked about it. Keep that order,
    // because the same name goes into the select statement below.
    if (!database.TableInDBExists(TabName))
        throw EKolvexError::CreateResFmt(kMsgTableNotOpened, {TabName, database.DatabaseName()});
    {
        // A temporary table object that receives the field list of the database table. Its owner
        // releases it at the end of this block, before the rows are read.
        TKOwned<TKClass_Table> structure = TK_Kolvex::CreateRoot<TKClass_Table>();
        database.PrepareDataTableStructure(TabName, *structure);
        for (const QString& field : std::as_const(fields)) {
            if (!hasField(structure->GetFieldDefs(), field))
                throw EKolvexError::CreateResFmt(kMsgFieldMissing, {field, TabName});
        }
    }

    TKDO_DF_ReadCommandSet set;
    auto* command = set.Add(new TKDO_DF_ReadCommand());
    command->SQLCmd->SQLCmd = database.KDO_CreateSimpleSelect(TabName, false, fields.join(u','), QString(), QString());
    // One text column per field, named FLD1, FLD2 and, with a norm text, FLD3. The last argument
    // is the zero-based position, matching the order of the fields in the select.
    for (qsizetype i = 0; i < fields.size(); ++i)
        command->TabDef->Add(new TKDO_DF_FldEntry(QStringLiteral("FLD") + QString::number(i + 1), u'C',
                                                  kDatabaseTextLength, 0, 0, 1, qint32(i)));
    command->RecIDField = -1;
    command->ReadColumns = qint32(fields.size());
    database.KDO_ReadCommandSet(set);

    TKClass_DictionaryCodes* codes = Codes();
    // These sets cover the rows of this read. Codes that were in the dictionary before are not
    // compared with them.
    QSet<QString> codesRead;
    QSet<QString> longsRead;
    const TKDO_DF_DataRecords& rows = *command->DataRecords;
    for (qsizetype r = 0; r < rows.Count(); ++r) {
        const TKDO_DF_DataRecord* row = rows.Record(r);
        // Blanks at the end, as fixed-length columns deliver them, are removed before the
        // duplicate checks, so "A" and "A  " count as the same code. Leading blanks stay.
        const QString code = TrimRightText(row->GetStringValue(0));
        const QString longRead = TrimRightText(row->GetStringValue(1));
        const QString norm = withNorm ? TrimRightText(row->GetStringValue(2)) : QString();
        // A row without a code or without a long text is passed over silently and does not take
        // part in the duplicate checks.
        if (code.isEmpty() || longRead.isEmpty())
            continue;
        if (codesRead.contains(code))
            throw EKolvexError::CreateResFmt(kMsgCodeTwice, {code});
        QString longText = longRead;
        // Long texts must differ because a code can also be searched by its long text. If S1 and
        // S2 both read "Sand", the second becomes "Sand [S2]". Only if that text is taken too, say
        // by an earlier row spelled exactly so, does the load fail.
        if (longsRead.contains(longText)) {
            longText += QStringLiteral(" [") + code + u']';
            if (longsRead.contains(longText)) {
                const QString language = KolvexTranslationTypes().GetTypeName(Description()->LanguageID());
                throw EKolvexError::CreateResFmt(kMsgDoubleEntry, {language, longRead});
            }
        }
        TKClass_DictionaryCode* item = addCode(codes, code);
        item->SetDefaultLong(longText);
        if (withNorm)
            item->SetDefaultNormText(norm);
        codesRead.insert(code);
        // The text the code received, so that no two codes end with the same long text.
        longsRead.insert(longText);
    }
    REFRESH_CodesRuntimes();
}

void TKClass_Dictionary::REFRESH_Codes(const TKClass_TableData* SourceCodes, qint32 CodeTextIdx, qint32 LongTextIdx,
                                       qint32 NormTextIdx, quint32 DefaultCodeBaseOptions, bool SEP3ZUD)
{
    try {
        RefreshCodesFromRecords(SourceCodes, CodeTextIdx, LongTextIdx, NormTextIdx, DefaultCodeBaseOptions, SEP3ZUD);
    } catch (...) {
        // The changes made so far stay; the binary searches need the sorted list in any case.
        REFRESH_CodesRuntimes();
        // The original exception goes on to the caller; the handler only puts the search lists in
        // order first.
        throw;
    }
    REFRESH_CodesRuntimes();
}

void TKClass_Dictionary::RefreshCodesFromRecords(const TKClass_TableData* SourceCodes, qint32 CodeTextIdx,
                                                 qint32 LongTextIdx, qint32 NormTextIdx,
                                                 quint32 DefaultCodeBaseOptions, bool SEP3ZUD)
{
    using namespace TK_Dictionary_impl;
    TKClass_DictionaryCodes* codes = Codes();
    const TKClass_DictionaryDescription* description = Description();
    const QString descriptor = description->Descriptor();
    const bool sep3 = description->IsSEP3();
    // For these two descriptors, compared without regard to case, the norm text becomes part of
    // the long text: "Sand" with the norm text "fS" is stored as "Sand [fS]".
    const bool appendNorm = descriptor.compare(QStringLiteral("VA30192"), Qt::CaseInsensitive) == 0
        || descriptor.compare(QStringLiteral("XV30192"), Qt::CaseInsensitive) == 0;

    // The codes by their text (the first in code order for equal codes), and how many codes
    // hold each default long text: the lookups of the steps below, kept current while codes are
    // added and changed (the sorted lists are rebuilt at the end).
    QHash<QString, TKClass_DictionaryCode*> byCode;
    // Counts, not a plain set: a text is free again only when the last code holding it has given
    // it up.
    QHash<QString, int> longCount;
    for (qsizetype i = 0; i < codes->Count(); ++i) {
        TKClass_DictionaryCode* code = codes->CodeItem(i);
        if (!code)
            continue;
        if (!byCode.contains(code->Code()))
            byCode.insert(code->Code(), code);
        if (const QString current = code->DefaultLong(); !current.isEmpty())
            ++longCount[current];
    }

    // The codes that a record confirmed in this run. Whatever is not in here at the end is
    // deleted.
    QSet<QString> kept;
    // A null source counts as one without records. Since no code is confirmed then, the final loop
    // removes them all.
    const qsizetype recordCount = SourceCodes ? SourceCodes->RecordCount() : 0;
    for (qsizetype r = 0; r < recordCount; ++r) {
        const TKClass_Record* record = SourceCodes->Record(r);
        const QString codeText = record->GetValue(CodeTextIdx);
        // A record skipped here does not confirm its code either, so an existing code that appears
        // only in skipped records is deleted at the end. The check of column 4 applies to SEP3
        // dictionaries alone.
        if (SEP3ZUD && (codeText.isEmpty() || codeText.contains(u'.') || (sep3 && record->GetValue(4).isEmpty())))
            continue;
        QString longText = record->GetValue(LongTextIdx);
        const QString norm = NormTextIdx == -1 ? QString() : record->GetValue(NormTextIdx);
        // An empty long text stops the whole run. Records before it have already been applied, but
        // no code has been removed yet, because deletion comes after this loop.
        if (longText.isEmpty())
            throw EKolvexError::CreateResFmt(kMsgNoTextInLanguage, {descriptor});

        // A known code keeps its object and with it everything the record does not carry, such as
        // its types and texts in other languages. The default base options go to new codes only.
        TKClass_DictionaryCode* code = byCode.value(codeText);
        if (!code) {
            code = addCode(codes, codeText);
            code->SetCodeBaseOptions(DefaultCodeBaseOptions);
            byCode.insert(codeText, code);
        }
        if (appendNorm && !norm.isEmpty())
            longText += QStringLiteral(" [") + norm + u']';
        const QString current = code->DefaultLong();
        // If A holds "Ton" and B also receives "Ton" without a norm text, B is stored as "Ton
        // [B]". The next run sees a difference again, releases "Ton [B]", finds "Ton" still held
        // by A and arrives at the same text, so repeated runs give a stable result.
        if (current != longText) {
            // The old text is released before the new one is looked up; otherwise the code could
            // collide with its own previous text.
            if (!current.isEmpty() && --longCount[current] == 0)
                longCount.remove(current);
            code->SetDefaultLong(QString());
            if (longCount.value(longText) > 0)
                longText += QStringLiteral(" [") + (norm.isEmpty() ? codeText : norm) + u']';
            ++longCount[longText];
        }
        code->SetDefaultLong(longText);
        code->SetDefaultNormText(norm);
        // Without SEP3ZUD a code that occurs twice is an error, raised after the second record was
        // already written into the code. With SEP3ZUD the later record simply replaces the texts
        // of the earlier one.
        if (kept.contains(codeText) && !SEP3ZUD)
            throw EKolvexError::CreateResFmt(kMsgCodeTwice, {codeText});
        kept.insert(codeText);
    }

    // Codes without a record go.
    for (qsizetype i = 0; i < codes->Count();) {
        const TKClass_DictionaryCode* code = codes->CodeItem(i);
        if (code && !kept.contains(code->Code()))
            codes->AtFree(i);
        else
            ++i;
    }
}

void TKClass_Dictionary::REFRESH_CodesRuntimes()
{
    // Has to run after each batch of changes to the codes, including one that was broken off. The
    // searches work on the lists prepared here, which otherwise describe codes that have changed
    // or no longer exist.
    TKClass_DictionaryCodes* codes = Codes();
    codes->PrepareRuntimes();
    if (UsesExtIntCodes())
        codes->PrepareExtIntCodes();
}

// ---------------------------------------------------------------------------------------------
// Searches

TKClass_DictionaryCode* TKClass_Dictionary::SEARCH_CODEExt(const QString& Code, const QString& IClass, QChar& FZ,
                                                           bool& EmptyClass) const
{
    // EmptyClass tells the two kinds of failure apart: true means that the class data led to no
    // codes at all, false with a null result that the code is not among those found.
    EmptyClass = false;
    if (IClass.isEmpty())
        return SEARCH_CODEExt(Code, FZ);
    TObjPointerColl classCodes;
    TREE_GetCodesForClassData(IClass, classCodes);
    if (classCodes.Count() == 0) {
        EmptyClass = true;
        return nullptr;
    }
    const TObjPointerColl* within = &classCodes;
    TKClass_DictionaryCode* found = nullptr;
    // For the code "fS" with "!" the entry "fS!" is tried first. If it exists, the mark belongs to
    // the code and FZ becomes a blank, so the caller does not apply it a second time. Otherwise
    // "fS" is searched and FZ keeps the mark.
    if (TK_Dictionary_impl::isQuantifier(FZ)) {
        found = SearchCodeIn(Code + FZ, within);
        if (found)
            FZ = u' ';
    }
    if (!found)
        found = SearchCodeIn(Code, within);
    return found;
}

TKClass_DictionaryCode* TKClass_Dictionary::SEARCH_CODEExt(const QString& Code, QChar& FZ) const
{
    // Without class data: the two lookups alone (every coded field comes here per code).
    if (TK_Dictionary_impl::isQuantifier(FZ)) {
        // Same order as with class data: the code including its mark wins over the bare code, and
        // the mark is then used up.
        if (TKClass_DictionaryCode* found = SearchCode(Code + FZ)) {
            FZ = u' ';
            return found;
        }
    }
    return SearchCode(Code);
}

bool TKClass_Dictionary::SEARCH_CODEExistExt(const QString& Code, const QString& IClass, QChar& FZ,
                                             bool& EmptyClass) const
{
    // Although only existence is asked for, FZ may come back as a blank, exactly as from
    // SEARCH_CODEExt.
    return SEARCH_CODEExt(Code, IClass, FZ, EmptyClass) != nullptr;
}

bool TKClass_Dictionary::SEARCH_CODEExists(const QString& Code) const
{
    return SearchCode(Code) != nullptr;
}

bool TKClass_Dictionary::SEARCH_CodeStringByDefaultLong(const QString& DefaultLong, const QString& ClassData,
                                                        QString& ResultCode, bool& EmptyClass) const
{
    EmptyClass = false;
    if (DefaultLong.isEmpty())
        return false;
    TObjPointerColl classCodes;
    const bool withClass = !ClassData.isEmpty();
    if (withClass) {
        TREE_GetCodesForClassData(ClassData, classCodes);
        if (classCodes.Count() == 0) {
            EmptyClass = true;
            return false;
        }
    }
    // The long text is looked up in the whole dictionary and the code found is then tested for
    // membership in the class. ResultCode is written on success only.
    TKClass_DictionaryCode* code = Codes()->SEARCH_CodeByDefaultLong(DefaultLong);
    if (!code || (withClass && classCodes.IndexOf(code) < 0))
        return false;
    ResultCode = code->Code();
    return true;
}

QString TKClass_Dictionary::SEARCH_CodeStringByDefaultLong(const QString& DefaultLong, bool IgnoreCase) const
{
    const TKClass_DictionaryCodes* codes = Codes();
    if (!IgnoreCase) {
        const TKClass_DictionaryCode* code = codes->SEARCH_CodeByDefaultLong(DefaultLong);
        return code ? code->Code() : QString();
    }
    // The sorted search respects case, so ignoring it needs a pass over the codes. The first match
    // in code order is returned.
    for (qsizetype i = 0; i < codes->Count(); ++i) {
        const TKClass_DictionaryCode* code = codes->CodeItem(i);
        if (code && code->DefaultLong().compare(DefaultLong, Qt::CaseInsensitive) == 0)
            return code->Code();
    }
    return QString();
}

bool TKClass_Dictionary::SEARCH_CodeStringByDefaultLong(const QString& DefaultLong, QString& ResultCode) const
{
    return Codes()->SEARCH_CodeStringByDefaultLong(DefaultLong, ResultCode);
}

QString TKClass_Dictionary::SEARCH_DefaultLong(const QString& Code, bool IgnoreCase) const
{
    return Codes()->SEARCH_DefaultLong(Code, IgnoreCase);
}

bool TKClass_Dictionary::SEARCH_DefaultLong(const QString& Code, QString& ResultLong, bool IgnoreCase) const
{
    ResultLong = SEARCH_DefaultLong(Code, IgnoreCase);
    // False covers both an unknown code and a code without a long text; ResultLong is empty in
    // either case. GetDefaultLongText distinguishes the two.
    return !ResultLong.isEmpty();
}

QString TKClass_Dictionary::SEARCH_GetSelectedCode(const TStringList& DropDownItems, qsizetype SelectedIndex)
{
    // A drop-down list without a selection reports -1, which gives an empty code here. The entries
    // must carry the objects stored by entryObject, and the codes behind them must still exist.
    if (SelectedIndex < 0 || SelectedIndex >= DropDownItems.Count())
        return QString();
    const TKClass_DictionaryCode* code = TK_Dictionary_impl::codeOfEntry(DropDownItems.Objects(SelectedIndex));
    return code ? code->Code() : QString();
}

void TKClass_Dictionary::SEARCH_FillSearchHelper(TDictionarySearchHelper& SearchHelper, const QString& IGrp,
                                                 const QString& IClass) const
{
    using namespace TK_Dictionary_impl;
    SearchHelper.DuplDinCodes = false;
    // Starts with the norm texts already in the helper, because the lists are added to. A norm
    // text from an earlier fill is thus recognised as a duplicate as well.
    QSet<QString> normTexts;
    for (qsizetype i = 0; i < SearchHelper.DINCodes.Count(); ++i)
        normTexts.insert(SearchHelper.DINCodes.Strings(i));
    const auto add = [&](const TKClass_DictionaryCode* code, const QString& shortText, const QString& longText,
                         const QString& normText) {
        void* object = entryObject(code);
        SearchHelper.ShortCodes.AddObject(shortText, object);
        SearchHelper.LongCodes.AddObject(longText, object);
        // A code without a norm text is neither listed among the norm texts nor counted as a
        // duplicate. ShortCodes and LongCodes run in parallel, whereas DINCodes may be shorter, so
        // its lines are matched to codes by their objects and not by index.
        if (normText.isEmpty())
            return;
        // The second code with the same norm text sets the flag but gets no entry, so the norm
        // text keeps leading to the first code.
        if (normTexts.contains(normText)) {
            SearchHelper.DuplDinCodes = true;
        } else {
            normTexts.insert(normText);
            SearchHelper.DINCodes.AddObject(normText, object);
        }
    };
    const auto reserve = [&](qsizetype count) {
        SearchHelper.ShortCodes.Reserve(SearchHelper.ShortCodes.Count() + count);
        SearchHelper.LongCodes.Reserve(SearchHelper.LongCodes.Count() + count);
        SearchHelper.DINCodes.Reserve(SearchHelper.DINCodes.Count() + count);
        normTexts.reserve(normTexts.size() + count);
    };

    if (IClass.isEmpty()) {
        // All codes (of the group) with the texts the code list holds with its search indexes.
        const TKClass_DictionaryCodes* codes = Codes();
        reserve(codes->Count());
        for (qsizetype i = 0; i < codes->Count(); ++i) {
            const TKClass_DictionaryCode* code = codes->CodeItem(i);
            // CodeKey, DefaultLongAt and DefaultNormTextAt use the same index as CodeItem. They
            // come from the prepared lists and are correct only after REFRESH_CodesRuntimes. The
            // group is a case-sensitive prefix of the code.
            const QString shortText = codes->CodeKey(i);
            if (code && (IGrp.isEmpty() || shortText.startsWith(IGrp)))
                add(code, shortText, codes->DefaultLongAt(i), codes->DefaultNormTextAt(i));
        }
        return;
    }
    // The codes of the class data, the code group not applied.
    TObjPointerColl classCodes;
    TREE_GetCodesForClassData(IClass, classCodes);
    const quint16 language = Description()->LanguageID();
    reserve(classCodes.Count());
    for (qsizetype i = 0; i < classCodes.Count(); ++i) {
        const TKClass_DictionaryCode* code = codeAt(classCodes, i);
        // One read of the default definition for both texts.
        const TKClass_DictionaryCodeDef* codeDef = code->GetCodeDefs()->FindCodeDef(language);
        add(code, code->Code(), codeDef ? codeDef->Long() : QString(), codeDef ? codeDef->Norm() : QString());
    }
}

bool TKClass_Dictionary::SEARCH_UniqueDinCodes(bool& DinCodesEmpty) const
{
    TDictionarySearchHelper helper;
    SEARCH_FillSearchHelper(helper, QString(), QString());
    DinCodesEmpty = helper.DINCodes.Count() == 0;
    // A dictionary without norm texts also returns true, because nothing is there twice.
    // DinCodesEmpty lets the caller tell that case apart.
    return !helper.DuplDinCodes;
}

TKClass_DictionaryCodeDef* TKClass_Dictionary::SEARCH_CodeDef(const QString& Code, quint16 LanguageID, QChar& FZ) const
{
    if (Code.isEmpty())
        return nullptr;
    const TKClass_DictionaryCode* code = SEARCH_CODEExt(Code, FZ);
    if (!code)
        return nullptr;
    // Language 0 stands for the default language of the dictionary. A null result can mean an
    // unknown code as well as a code without a definition in the language asked for.
    const quint16 language = LanguageID == 0 ? Description()->LanguageID() : LanguageID;
    return code->GetCodeDefs()->FindCodeDef(language);
}

TKClass_DictionaryCodeDef* TKClass_Dictionary::SEARCH_CodeDef(const QString& Code, quint16 LanguageID) const
{
    QChar fz(u' ');
    return SEARCH_CodeDef(Code, LanguageID, fz);
}

bool TKClass_Dictionary::SEARCH_CodeInExtIntCodes(const QString& Code) const
{
    // Without the option there is no restriction, so the answer is true for any text, even one
    // that is no code of the dictionary.
    if (!UsesExtIntCodes())
        return true;
    qsizetype index = 0;
    return Codes()->ExtIntCodes().Find(Code, index);
}

QString TKClass_Dictionary::SEARCH_GetRecodeDB(const QString& Code, QChar FZ) const
{
    if (Code.isEmpty())
        return QString();
    // Here the bare code comes first and the code with its mark second, the reverse of
    // SEARCH_CODEExt. FZ is passed by value, so the caller does not learn which of the two was
    // found.
    const TKClass_DictionaryCode* code = SearchCode(Code);
    if (!code && TK_Dictionary_impl::isQuantifier(FZ))
        code = SearchCode(Code + FZ);
    if (code && !code->CodeDB().isEmpty())
        return code->CodeDB();
    // With no code found or no database form stored, the text goes through unchanged, so the
    // result can be used directly. A mark tried above is not part of it.
    return Code;
}

bool TKClass_Dictionary::SEARCH_CODEIsMeasurementPointCode(const QString& Code)
{
    const TKClass_DictionaryCode* code = SearchCode(Code);
    return code && code->SyntaxOptionMeasurementPoint();
}

bool TKClass_Dictionary::SEARCH_CODEIsWellDesignPoint(const QString& Code)
{
    const TKClass_DictionaryCode* code = SearchCode(Code);
    return code && code->SyntaxOptionWellDesignPoint();
}

QString TKClass_Dictionary::SEARCH_CODEGetDefaultNormText(const QString& Code) const
{
    const TKClass_DictionaryCode* code = SearchCode(Code);
    return code ? code->DefaultNormText() : QString();
}

void TKClass_Dictionary::GetDefaultLongs(TStringList& List, TDictionaryBuildListOptions BuildOptions,
                                         const QString& ClassData) const
{
    using namespace TK_Dictionary_impl;
    const bool addEmpty = BuildOptions.testFlag(dicblo_AddEmptyEntry);
    // If the tree order is asked for but nothing hangs below the root, the sorted list is built
    // instead. In tree order ClassData is not considered and equal texts stay, one line per code
    // node.
    if (BuildOptions.testFlag(dicblo_OrderByTreeStructure) && TREE_HasTree()) {
        List.BeginUpdate();
        if (addEmpty)
            List.Add(QString());
        walkPreOrder(DictionaryTree()->RootNode(), [&](const TKClass_DictionaryTreeNode* node) {
            // Class nodes and nodes whose code is not in the dictionary yield null here and get no
            // line.
            if (const TKClass_DictionaryCode* code = TREE_GetTreeNodeCode(node))
                List.AddObject(code->DefaultLong(), entryObject(code));
            return true;
        });
        List.EndUpdate();
        return;
    }

    QList<TLongEntry> entries;
    // The empty key sorts before all others, and the order -1 places this entry ahead of a code
    // with an empty long text. That code is then dropped as a duplicate, so the line without an
    // object remains.
    if (addEmpty)
        entries.append({QString(), nullptr, -1, QString()});
    if (!ClassData.isEmpty()) {
        TObjPointerColl classCodes;
        TREE_GetCodesForClassData(ClassData, classCodes);
        entries.reserve(entries.size() + classCodes.Count());
        for (qsizetype i = 0; i < classCodes.Count(); ++i) {
            const TKClass_DictionaryCode* code = codeAt(classCodes, i);
            const QString text = code->DefaultLong();
            entries.append({text, code, i, foldedForComparison(text)});
        }
    } else {
        const TKClass_DictionaryCodes* codes = Codes();
        entries.reserve(entries.size() + codes->Count());
        for (qsizetype i = 0; i < codes->Count(); ++i) {
            if (const TKClass_DictionaryCode* code = codes->CodeItem(i)) {
                const QString text = codes->DefaultLongAt(i);
                entries.append({text, code, i, foldedForComparison(text)});
            }
        }
    }
    // A sorted list without duplicates, ignoring case: a text equal to an earlier one is dropped,
    // so of equal texts the first added stays.
    std::sort(entries.begin(), entries.end(), [](const TLongEntry& a, const TLongEntry& b) {
        // The keys are already folded, so a plain ordinal comparison gives the order that ignores
        // case. "Sand" at position 2 and "SAND" at position 5 both have the key "sand"; position 2
        // comes first and is the one kept.
        const int order = QString::compare(a.Key, b.Key, Qt::CaseSensitive);
        return order != 0 ? order < 0 : a.Order < b.Order;
    });
    List.BeginUpdate();
    List.Reserve(List.Count() + entries.size());
    // Equal keys are neighbours after the sort, so comparing with the last entry taken is enough.
    // The pointer leads into entries, which therefore must not change during the loop.
    const TLongEntry* previous = nullptr;
    for (const TLongEntry& entry : std::as_const(entries)) {
        if (previous && previous->Key == entry.Key)
            continue;
        List.AddObject(entry.Text, entry.Code ? entryObject(entry.Code) : nullptr);
        previous = &entry;
    }
    List.EndUpdate();
}

// ---------------------------------------------------------------------------------------------
// Class tree

bool TKClass_Dictionary::TREE_HasTree() const
{
    const TKClass_DictionaryTreeNode* root = DictionaryTree()->RootNode();
    const TKClass_DictionaryTreeNodes* children = root ? root->GetChildNodes() : nullptr;
    // A root without children does not count as a tree, since the root is still there after
    // TREE_Reset.
    return children && children->Count() > 0;
}

void TKClass_Dictionary::TREE_GetTreeNodeCodes(const TKClass_DictionaryTreeNode* StartNode,
                                               TObjPointerColl& NodeCodes) const
{
    // The start node is included. Starting at a code node therefore yields that code itself
    // together with the codes below it.
    TK_Dictionary_impl::walkPreOrder(StartNode, [&](const TKClass_DictionaryTreeNode* node) {
        if (TKClass_DictionaryCode* code = TREE_GetTreeNodeCode(node))
            NodeCodes.Insert(code);
        return true;
    });
}

void TKClass_Dictionary::TREE_GetCodesForClassData(const QString& ClassData, TObjPointerColl& Codes) const
{
    using namespace TK_Dictionary_impl;
    const QStringList elements = classDataElements(ClassData);
    // An operator and at least one class are required. Anything shorter adds nothing, which
    // callers with an empty collection report as an empty class.
    if (elements.size() < 2)
        return;
    // "U" joins the classes, and any other first entry keeps only what they share. With A holding
    // 1 and 2 and B holding 2 and 3, the first gives 1, 2, 3 and the second gives 2. The
    // comparison is case-sensitive.
    const bool unite = elements.first() == QLatin1String("U");
    const TKClass_DictionaryTree* tree = DictionaryTree();

    struct TClassCodes {
        QList<const TKBaseObject*> Order;
        // Order keeps the sequence of the tree for the result; Members holds the same codes for a
        // quick membership test.
        QSet<const TKBaseObject*> Members;
    };
    QList<TClassCodes> lists;
    for (qsizetype e = 1; e < elements.size(); ++e) {
        const TKClass_DictionaryTreeNode* classNode = tree->GetTreeClassEntryByClassData(elements.at(e));
        // An entry that leads to no class node gets no list. It therefore has no influence on a
        // shared result either: the codes are compared among the classes that were found.
        if (!classNode)
            continue;
        TObjPointerColl nodeCodes;
        TREE_GetTreeNodeCodes(classNode, nodeCodes);
        TClassCodes& list = lists.emplace_back();
        for (qsizetype i = 0; i < nodeCodes.Count(); ++i) {
            list.Order.append(nodeCodes.At(i));
            list.Members.insert(nodeCodes.At(i));
        }
    }

    // Filled with the codes the caller already has, so the call can extend a collection without
    // putting a code in twice.
    QSet<const TKBaseObject*> present;
    for (qsizetype i = 0; i < Codes.Count(); ++i)
        present.insert(Codes.At(i));
    for (qsizetype l = 0; l < lists.size(); ++l) {
        for (const TKBaseObject* code : std::as_const(lists.at(l).Order)) {
            if (present.contains(code))
                continue;
            if (!unite) {
                bool everywhere = true;
                // The list the code comes from is not tested against itself. For shared codes the
                // first list already delivers the full result; in the later ones they are found in
                // present and skipped.
                for (qsizetype other = 0; other < lists.size() && everywhere; ++other)
                    everywhere = other == l || lists.at(other).Members.contains(code);
                if (!everywhere)
                    continue;
            }
            present.insert(code);
            Codes.Insert(const_cast<TKBaseObject*>(code));
        }
    }
}

QString TKClass_Dictionary::TREE_GetTreeNodeName(const TKClass_DictionaryTreeNode* TreeNode,
                                                 TKClass_DictionaryCode*& AnCode)
{
    // Stays null for a class node and for a node whose code is not in the dictionary. The latter
    // also gets an empty name.
    AnCode = nullptr;
    if (!TreeNode)
        return QString();
    if (TreeNode->IsClassNode())
        return TreeNode->NodeName();
    AnCode = TREE_GetTreeNodeCode(TreeNode);
    if (!AnCode)
        return QString();
    const QString code = AnCode->Code();
    // A side effect of naming: the longest code so far is remembered, which is why the method is
    // not const. TREE_GenTree resets the value before it begins.
    MaxCodeLen = std::max(MaxCodeLen, qint32(code.size()));
    const QString longText = AnCode->DefaultLong();
    // For example "fS   [Feinsand]", or just "fS" when there is no long text.
    return longText.isEmpty() ? code : code + QStringLiteral("   [") + longText + u']';
}

void TKClass_Dictionary::TREE_GenTree(TKClass_KolvexTree* Tree, const QString& IGrp)
{
    using namespace TK_Dictionary_impl;
    if (!Tree)
        return;
    MaxCodeLen = 0;
    IKolvexInteraction& interaction = KolvexInteraction();
    interaction.SetMax(2);
    interaction.SetPosition(1);
    // The old display nodes go first, since they point to nodes of the dictionary's tree that may
    // have been replaced.
    Tree->Items()->FreeAll();

    struct TPending {
        const TKClass_DictionaryTreeNode* Node;
        TKClass_KolvexTreeNode* Parent;   // none: top level
    };
    // Works like walkPreOrder, but remembers for each node the display node it belongs under. The
    // stack holds pointers into the dictionary's tree while pending events are processed, so that
    // tree must not be changed until the loop has ended.
    QList<TPending> pending;
    if (const TKClass_DictionaryTreeNode* root = DictionaryTree()->RootNode())
        pending.append({root, nullptr});
    // After a cancel the nodes built so far remain in the display tree.
    while (!pending.isEmpty() && !interaction.ActionCancelled()) {
        const TPending current = pending.takeLast();
        const TKClass_DictionaryTreeNode* node = current.Node;
        // A code outside the group is skipped before its children are pushed, so its whole branch
        // disappears. Class nodes are always shown at first, as it is not yet known whether codes
        // of the group follow below them.
        if (node->IsCodeNode() && !IGrp.isEmpty()) {
            const TKClass_DictionaryCode* code = TREE_GetTreeNodeCode(node);
            if (code && !code->Code().startsWith(IGrp))
                continue;
        }
        TKClass_DictionaryCode* code = nullptr;
        const QString name = TREE_GetTreeNodeName(node, code);
        if (node->IsClassNode())
            interaction.SetActionTxt(name);
        TKClass_KolvexTreeNode* shown = Tree->AddNameNode(current.Parent, name, node->ClassImageIndex(), nodeData(node));
        const TKClass_DictionaryTreeNodes* children = node->GetChildNodes();
        for (qsizetype i = children ? children->Count() - 1 : -1; i >= 0; --i) {
            if (const TKClass_DictionaryTreeNode* child = children->Node(i))
                pending.append({child, shown});
        }
        // Processes pending events, so that the window stays responsive and cancel can be
        // pressed while a large tree is built.
        interaction.IncProgressPosition();
    }
    // The group filter can leave classes without children. Without a group the empty classes of
    // the dictionary stay visible.
    if (!IGrp.isEmpty())
        TREE_RemoveEmptyClassNodes(Tree);
}

void TKClass_Dictionary::TREE_RemoveEmptyClassNodes(TKClass_KolvexTree* Tree)
{
    if (!Tree)
        return;
    // Each deletion ends the pass and the search starts again at the root, because the deleted
    // node can no longer lead to the next one and its parent may now be empty itself. A class
    // holding nothing but an empty class thus goes one pass later.
    for (;;) {
        TKClass_KolvexTreeNode* first = Tree->RootNode();
        // Ends before the root is examined once it has no children, so the root stays even if
        // everything below it was removed.
        if (!first || !first->HasChildren())
            return;
        bool deleted = false;
        for (TKClass_KolvexTreeNode* node = first; node; node = node->GetNext()) {
            const TKClass_DictionaryTreeNode* data = TK_Dictionary_impl::dictionaryNodeOf(node);
            if (data && data->IsClassNode() && !node->HasChildren()) {
                node->Delete();
                deleted = true;
                break;
            }
        }
        if (!deleted)
            return;
    }
}

TKClass_DictionaryCode* TKClass_Dictionary::TREE_GetTreeNodeCode(const TKClass_DictionaryTreeNode* Node) const
{
    if (!Node || !Node->IsCodeNode())
        return nullptr;
    // A code node is tied to its code only by its name, which is the code text. If the code is
    // renamed or deleted, the node remains in the tree but leads to null, so every caller has to
    // expect that.
    return SearchCode(Node->NodeName());
}

TKClass_DictionaryTreeNode* TKClass_Dictionary::TREE_GetTreeNodeByCode(const QString& ACode) const
{
    const TKClass_DictionaryTreeNode* found = nullptr;
    TK_Dictionary_impl::walkPreOrder(DictionaryTree()->RootNode(), [&](const TKClass_DictionaryTreeNode* node) {
        const TKClass_DictionaryCode* code = TREE_GetTreeNodeCode(node);
        // The node is compared through its code and not by its name, so a node whose code has left
        // the dictionary is not found. If the code stands in several places, the first in
        // pre-order is returned.
        if (code && code->Code() == ACode)
            found = node;
        return !found;
    });
    return const_cast<TKClass_DictionaryTreeNode*>(found);
}

TKClass_DictionaryTreeNode* TKClass_Dictionary::TREE_GetTreeNodeByNodeData(const QString& NodeData) const
{
    const TKClass_DictionaryTreeNode* found = nullptr;
    TK_Dictionary_impl::walkPreOrder(DictionaryTree()->RootNode(), [&](const TKClass_DictionaryTreeNode* node) {
        // Node data need not be unique; the first node in pre-order wins, with the root tested
        // before all others.
        if (node->NodeData() == NodeData)
            found = node;
        return !found;
    });
    return const_cast<TKClass_DictionaryTreeNode*>(found);
}

void TKClass_Dictionary::TREE_ClearNodeData()
{
    TK_Dictionary_impl::walkPreOrder(DictionaryTree()->RootNode(), [](const TKClass_DictionaryTreeNode* node) {
        // The walk hands out const nodes, but they belong to this dictionary, which is not const
        // here, so the cast is allowed. The root loses its data too.
        const_cast<TKClass_DictionaryTreeNode*>(node)->SetNodeData(QString());
        return true;
    });
}

void TKClass_Dictionary::TREE_Reset()
{
    TKClass_DictionaryTreeNode* root = DictionaryTree()->RootNode();
    // The root object itself stays and is set back to its initial state, so pointers to it remain
    // valid. Pointers to nodes below it do not, and a display tree made from them has to be
    // generated again.
    root->GetChildNodes()->FreeAll();
    root->SetNodeType(dicttn_class);
    root->SetNodeName(Description()->DisplayName());
    root->SetNodeData(QString());
}

QString TKClass_Dictionary::TREE_BuildValidKeysTree(const TStringList& AList)
{
    TREE_Reset();
    TKClass_DictionaryTreeNode* root = DictionaryTree()->RootNode();
    root->SetNodeData(TK_Dictionary_impl::validKeysMark());
    QString result;
    for (qsizetype i = 0; i < AList.Count(); ++i) {
        const QString& key = AList.Strings(i);
        // Unknown keys get no node, and the remaining keys are still processed. The message
        // returned names the last unknown key; an empty result means that all keys were found.
        if (SearchCode(key))
            root->GetChildNodes()->AddNode(dicttn_code, key);
        else
            result = GetResMessageFmt(TK_Dictionary_impl::kMsgKeyNotInDictionary, {key});
    }
    return result;
}

// ---------------------------------------------------------------------------------------------
// Code types

quint32 TKClass_Dictionary::TYPES_GetTypeID(const QString& TypeName) const
{
    const auto* type = ObjectAs<TKClass_DictionaryTypeParam>(
        TypeParams()->CollectionClassItemByStringValue(TKClass_DictionaryTypeParam::PropTypeName, TypeName, stst_IgnoreCase));
    // 0 stands for no such type. The conversion of old dictionaries creates no type with the
    // number 0, so it does not collide with one there.
    return type ? type->TypeID() : 0;
}

quint32 TKClass_Dictionary::TYPES_GetTypeIDByTypeOption(quint32 TypeOption) const
{
    const TKClass_DictionaryTypeParam* type = TypeParams()->FindParamByTypeOption(TypeOption);
    return type ? type->TypeID() : 0;
}

quint32 TKClass_Dictionary::TYPES_GetTypeOptionOfType(quint32 TypID) const
{
    const TKClass_DictionaryTypeParam* type = TK_Dictionary_impl::typeParamOfID(TypeParams(), TypID);
    return type ? type->TypeOption() : 0;
}

QString TKClass_Dictionary::TYPES_GetCodeTypeName(quint32 TypID) const
{
    const TKClass_DictionaryTypeParam* type = TK_Dictionary_impl::typeParamOfID(TypeParams(), TypID);
    return type ? type->TypeName() : QString();
}

QString TKClass_Dictionary::TYPES_GetTypeNames(const TKClass_IDList& Types) const
{
    QStringList names;
    // An id without a type parameter leaves an empty place, so the number of names matches the
    // number of ids: if 3 and 5 are known and 99 is not, the result has the form "name3,,name5".
    for (qsizetype i = 0; i < Types.Count(); ++i)
        names.append(TYPES_GetCodeTypeName(Types.GetID(i)));
    return names.join(u',');
}

bool TKClass_Dictionary::TYPES_CodeHasTypeNameInList(const QString& Code, const QString& TypeName,
                                                     qint32 TypeListNr) const
{
    const TKClass_DictionaryCode* code = SearchCode(Code);
    if (!code)
        return false;
    const auto* type = ObjectAs<TKClass_DictionaryTypeParam>(
        TypeParams()->CollectionClassItemByStringValue(TKClass_DictionaryTypeParam::PropTypeName, TypeName, stst_IgnoreCase));
    if (!type)
        return false;
    // The lists hold ids, so the type name had to be turned into its id before. TypeListNr chooses
    // between types, transitions and attributes as in typeListOf.
    const TKClass_IDList* list = TK_Dictionary_impl::typeListOf(code->GetCodeTypes(), TypeListNr);
    return list && list->HasID(type->TypeID());
}

qint32 TKClass_Dictionary::TYPES_GetSampleTypeNumber(const QString& TestType)
{
    const TKClass_IDList* types = TYPES_GetCodeTypes(TestType);
    qint32 lowest = -1;
    for (qsizetype i = 0; types && i < types->Count(); ++i) {
        const quint32 id = types->GetID(i);
        // The range is tested on the unsigned id before it is converted, so a very large id cannot
        // appear as a negative number. For the ids 27, 12 and 5 the result is 5; without an id
        // from 1 to 20 it is -1.
        if (id >= 1 && id <= quint32(TK_Dictionary_impl::kSampleTypeLimit) && (lowest < 0 || qint32(id) < lowest))
            lowest = qint32(id);
    }
    return lowest;
}

bool TKClass_Dictionary::TYPES_HasTypeWithTypeOption(const TKClass_IDList& TypeList, quint32 TypeOption) const
{
    for (qsizetype i = 0; i < TypeList.Count(); ++i) {
        const TKClass_DictionaryTypeParam* type = TK_Dictionary_impl::typeParamOfID(TypeParams(), TypeList.GetID(i));
        if (type && type->TypeOption() == TypeOption)
            return true;
    }
    return false;
}

TKClass_IDList* TKClass_Dictionary::TYPES_GetCodeTypes(const QString& Code) const
{
    if (Code.isEmpty())
        return nullptr;
    const TKClass_DictionaryCode* code = SearchCode(Code);
    // The list belongs to the code and is not a copy. It must not be released and is valid only as
    // long as the code is in the dictionary.
    return code ? code->GetCodeTypes()->GetTypes() : nullptr;
}

void TKClass_Dictionary::TYPES_GetCodesByTypeList(qint32 CompareList, const TStringList& Types, TStringList& List,
                                                  bool OnlyCodes) const
{
    using namespace TK_Dictionary_impl;
    QList<quint32> ids;
    for (qsizetype i = 0; i < Types.Count(); ++i) {
        bool ok = false;
        // The types arrive as decimal ids in text form. An entry that is no number is dropped
        // without a message.
        const quint32 id = Types.Strings(i).trimmed().toUInt(&ok);
        if (ok)
            ids.append(id);
    }
    List.BeginUpdate();
    // Several requested types can have the same option; the set keeps its line from appearing more
    // than once. These lines come before the codes and name no code.
    QSet<quint16> pseudoEntries;
    for (const quint32 id : std::as_const(ids)) {
        quint16 message = 0;
        switch (TYPES_GetTypeOptionOfType(id)) {
        case kOptionNumericalData: message = kMsgNumericalData; break;
        case kOptionNumericalPercent: message = kMsgNumericalPercent; break;
        case kOptionSoilColor: message = kMsgSoilColor; break;
        default: break;
        }
        if (message != 0 && !pseudoEntries.contains(message)) {
            pseudoEntries.insert(message);
            List.Add(GetResMessage(message));
        }
    }
    const TKClass_DictionaryCodes* codes = Codes();
    for (qsizetype i = 0; i < codes->Count(); ++i) {
        const TKClass_DictionaryCode* code = codes->CodeItem(i);
        const TKClass_IDList* list = code ? typeListOf(code->GetCodeTypes(), CompareList) : nullptr;
        // One matching id is enough for a code to be listed. With no usable id at all the
        // condition holds for every code, so none is listed.
        if (!list || std::none_of(ids.cbegin(), ids.cend(), [list](quint32 id) { return list->HasID(id); }))
            continue;
        // Either the code alone or the long text with the code behind it, as in "Feinsand (fS)".
        List.Add(OnlyCodes ? code->Code() : code->DefaultLong() + QStringLiteral(" (") + code->Code() + u')');
    }
    List.EndUpdate();
}

void TKClass_Dictionary::TYPES_GetTypeList(const TKClass_IDList& Types, TStringList& List, bool WithDescNumb) const
{
    for (qsizetype i = 0; i < Types.Count(); ++i) {
        const quint32 id = Types.GetID(i);
        const TKClass_DictionaryTypeParam* type = TK_Dictionary_impl::typeParamOfID(TypeParams(), id);
        // A type without a parameter is shown by its number, so 99 with WithDescNumb becomes "99",
        // a tab and "[99]". TYPES_GetTypeNames leaves such a place empty instead.
        QString line = type ? type->TypeName() : QString::number(id);
        if (WithDescNumb)
            line += QStringLiteral("\t[") + QString::number(id) + u']';
        List.Add(line);
    }
}

void TKClass_Dictionary::TYPES_DefineNumberType(TKClass_DictionaryCodeTypes* Types) const
{
    if (!Types)
        return;
    const TKClass_DictionaryTypeParams* params = TypeParams();
    for (qsizetype i = 0; i < params->Count(); ++i) {
        const TKClass_DictionaryTypeParam* type = params->TypeParam(i);
        if (!type || type->TypeOption() != TK_Dictionary_impl::kOptionNumericalData)
            continue;
        // An id already in the list is not added again, so the method can be called repeatedly on
        // the same object.
        Types->GetTypes()->AddNotExistingID(type->TypeID());
        Types->GetTransitions()->AddNotExistingID(type->TypeID());
        Types->GetAttributes()->AddNotExistingID(type->TypeID());
    }
}

// ---------------------------------------------------------------------------------------------
// Translation parameters

QString TKClass_Dictionary::PARAMS_GetNumberTranslation(qint32 Number, quint16 LanguageID, quint8 NumberType) const
{
    // The name has room for a single digit, followed by the letter of the number type. Unlike the
    // "$TRNUMB" parameters, 0 is allowed here.
    if (Number < 0 || Number > 9)
        return QString();
    const QString name = QStringLiteral("$TRCODE") + QString::number(Number) + TK_Dictionary_impl::numberTypeLetter(NumberType);
    return Params()->GetParamContent(name, LanguageID);
}

QString TKClass_Dictionary::PARAMS_GetNormExtension(qint32 Number, quint16 LanguageID) const
{
    if (Number < 1 || Number > 9)
        return QString();
    return Params()->GetParamNorm(TK_Dictionary_impl::trNumbName(Number), LanguageID);
}

qint32 TKClass_Dictionary::PARAMS_GetProzent(qint32 Number) const
{
    if (Number < 1 || Number > 9)
        return 0;
    qint32 value = 0;
    // A number outside 1 to 9, a parameter that is absent and a content that is no integer all
    // give 0, the same as a stored 0.
    return TK_Dictionary_impl::parameterInteger(Params()->GetParamContent(TK_Dictionary_impl::trNumbName(Number), 0), value)
        ? value
        : 0;
}

QString TKClass_Dictionary::PARAMS_GetMinusTranslation(quint16 LanguageID, TWB_WhatText TXWhat) const
{
    const QString name = QStringLiteral("$TRMINUS");
    // The norm text is used for DIN only; every other kind of text gets the content of the same
    // parameter.
    return TXWhat == TWB_WhatText::DIN ? Params()->GetParamNorm(name, LanguageID)
                                       : Params()->GetParamContent(name, LanguageID);
}

QString TKClass_Dictionary::PARAMS_GetPlusTranslation(quint16 LanguageID, TWB_WhatText TXWhat) const
{
    const QString name = QStringLiteral("$TRPLUS");
    return TXWhat == TWB_WhatText::DIN ? Params()->GetParamNorm(name, LanguageID)
                                       : Params()->GetParamContent(name, LanguageID);
}

qint32 TKClass_Dictionary::PARAMS_GetBreakProzent()
{
    const QString text = Params()->GetParamContent(QStringLiteral("$TRNUMBP"), 0);
    if (text.isEmpty())
        return TK_Dictionary_impl::kDefaultBreakProzent;
    qint32 value = 0;
    return TK_Dictionary_impl::parameterInteger(text, value) ? value : 0;
}

void TKClass_Dictionary::PARAMS_PrepareAllowedNumbers()
{
    // 10 lies above the highest number, so the first parameter found lowers it; if it is still 10
    // at the end, there is none and both limits are 0. With "$TRNUMB2" and "$TRNUMB5" the range is
    // 2 to 5, gaps included. Changed parameters need a new call.
    Dic_MinZahl = 10;
    Dic_MaxZahl = 0;
    const TKClass_DictionaryParams* params = Params();
    for (qint32 n = 1; n <= 9; ++n) {
        if (params && params->FindParam(TK_Dictionary_impl::trNumbName(n))) {
            Dic_MaxZahl = std::max(Dic_MaxZahl, n);
            Dic_MinZahl = std::min(Dic_MinZahl, n);
        }
    }
    if (Dic_MinZahl == 10)
        Dic_MinZahl = 0;
}

// ---------------------------------------------------------------------------------------------
// Map sheets

QString TKClass_Dictionary::FESK_GetDGK5(double RW, double HW) const
{
    const TKClass_DictionaryCodes* codes = Codes();
    for (qsizetype i = 0; i < codes->Count(); ++i) {
        const TKClass_DictionaryCode* code = codes->CodeItem(i);
        if (!code)
            continue;
        const QString text = code->Code();
        bool eastingOk = false;
        bool northingOk = false;
        // Characters 1 to 4 of the code are the lower easting and 6 to 9 the lower northing, both
        // in thousands; the character between them is not examined. "3456/5678" therefore covers
        // eastings from 3456000 up to, but not including, 3458000.
        const double easting = text.mid(0, 4).toInt(&eastingOk) * 1000.0;
        const double northing = text.mid(5, 4).toInt(&northingOk) * 1000.0;
        // A code that does not read as a sheet is passed over, not the end of the search.
        if (!eastingOk || !northingOk)
            continue;
        // The lower edge belongs to the sheet and the upper edge to its neighbour, so a point on
        // the border between adjoining sheets is found in one of them. Among overlapping sheets
        // the first in code order wins.
        if (easting <= RW && RW < easting + TK_Dictionary_impl::kSheetSize && northing <= HW
            && HW < northing + TK_Dictionary_impl::kSheetSize)
            return text;
    }
    return QString();
}

void TKClass_Dictionary::FESK_ReplaceDGK5R(const TKClass_Dictionary* SourceDictionary)
{
    TKClass_DictionaryCodes* codes = Codes();
    // The existing codes are deleted before the source is read, so the source has to be a
    // different dictionary. Without a source the code list ends up empty.
    codes->FreeAll();
    if (SourceDictionary) {
        const TKClass_DictionaryCodes* source = SourceDictionary->Codes();
        for (qsizetype i = 0; i < source->Count(); ++i) {
            const TKClass_DictionaryCode* code = source->CodeItem(i);
            // Taken over are the codes whose database form equals the code itself, ignoring case;
            // codes that are recoded for the database stay out.
            if (code && code->Code().compare(code->CodeDB(), Qt::CaseInsensitive) == 0) {
                // The code with its texts in every language: a code without its long text would
                // name nothing in the companion.
                TKClass_DictionaryCode* copy = TK_Dictionary_impl::addCode(codes, code->Code());
                copy->GetCodeDefs()->AssignClass(code->GetCodeDefs());
            }
        }
    }
    // Needed even if nothing was copied, because the search lists still refer to the codes deleted
    // above.
    REFRESH_CodesRuntimes();
}

// ---------------------------------------------------------------------------------------------
// The dictionary interface of the table layer

bool TKClass_Dictionary::UseRecode()
{
    return Description()->UseRecode();
}

QList<qint32> TKClass_Dictionary::GetCodeTypes(const QString& code)
{
    QList<qint32> types;
    // The ids are copied, so the result stays usable after the code has changed or gone. An
    // unknown code gives an empty list, just like a code without types.
    if (const TKClass_IDList* list = TYPES_GetCodeTypes(code)) {
        for (qsizetype i = 0; i < list->Count(); ++i)
            types.append(qint32(list->GetID(i)));
    }
    return types;
}

bool TKClass_Dictionary::GetDefaultLongText(const QString& code, QString& longText)
{
    const TKClass_DictionaryCode* found = SearchCode(code);
    if (!found)
        return false;
    // A code without a long text counts as found and gives an empty text with true. For an unknown
    // code longText keeps its previous value.
    longText = found->DefaultLong();
    return true;
}

bool TKClass_Dictionary::FindCodeByLongText(const QString& longText, QString& code)
{
    return SEARCH_CodeStringByDefaultLong(longText, code);
}

QStringList TKClass_Dictionary::GetDefaultLongs()
{
    TStringList list;
    // No options and no class data: the list is sorted and holds texts that differ only in case
    // once, so it can be shorter than the list of codes.
    GetDefaultLongs(list, {}, QString());
    return list.ToQStringList();
}

bool TKClass_Dictionary::SEARCH_CODEExistExt(const QString& code, const QString& classData, bool& emptyClass)
{
    QChar fz(u' ');
    return SEARCH_CODEExistExt(code, classData, fz, emptyClass);
}

bool TKClass_Dictionary::SEARCH_SearchCodeByDefaultNormText(const QString& text, QString& code)
{
    const TKClass_DictionaryCode* found = Codes()->SEARCH_SearchCodeByDefaultNormText(text);
    if (!found)
        return false;
    code = found->Code();
    return true;
}

bool TKClass_Dictionary::HasCodeTree()
{
    return TREE_HasTree();
}

bool TKClass_Dictionary::GetCodeTreeCodes(const QString& code, QStringList& codes)
{
    const TKClass_DictionaryTreeNode* node = TREE_GetTreeNodeByCode(code);
    if (!node)
        return false;
    TObjPointerColl nodeCodes;
    // The list begins from the node of the code itself, so the code is part of its own result.
    // Found codes are appended to what the caller passed in; if the code has no node, codes stays
    // unchanged.
    TREE_GetTreeNodeCodes(node, nodeCodes);
    for (qsizetype i = 0; i < nodeCodes.Count(); ++i)
        codes.append(TK_Dictionary_impl::codeAt(nodeCodes, i)->Code());
    return true;
}

// ---------------------------------------------------------------------------------------------
// Presentation

QString TKClass_Dictionary::UserClassName() const
{
    return GetResMessage(TK_Dictionary_impl::kMsgDictionary) + u' ' + Description()->DisplayName();
}

qint32 TKClass_Dictionary::ClassImageIndex() const
{
    return TK_Dictionary_impl::kImageIndex;
}

void TKClass_Dictionary::TreeViewUI_CreateChildNodes()
{
    TreeViewUI_AddChildClass(Codes());
    // The root node is shown directly, so the user sees the classes under the dictionary without a
    // separate level for the tree object.
    TreeViewUI_AddChildClass(DictionaryTree()->RootNode());
}
