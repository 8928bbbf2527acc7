// STORED FORMAT: a change here needs a round-trip test.
#include "dictionaries/TK_DictionaryCodes.h"

#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexCollection.h"
#include "dictionaries/DictionaryContent.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodeDefs.h"

#include <algorithm>

namespace TK_DictionaryCodes_impl {
namespace {

// The letters a to z folded to upper case, every other character as it is.
QString foldAsciiCase(const QString& text)
{
    // Only ASCII letters are folded, one code unit for one: "Straße" becomes "STRAßE". A full
    // Unicode upper-casing could change the length and would make other codes equal.
    const auto isLower = [](QChar c) { return c.unicode() >= u'a' && c.unicode() <= u'z'; };
    // Text without lower-case letters is returned as a shared QString, without a new buffer.
    if (std::none_of(text.cbegin(), text.cend(), isLower))
        return text;
    // The buffer may start uninitialised because the loop writes every position.
    QString folded(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        folded[i] = isLower(c) ? QChar(char16_t(c.unicode() - (u'a' - u'A'))) : c;
    }
    return folded;
}

int compareOrdinal(const QString& a, const QString& b)
{
    // Compares UTF-16 code units without regard to the locale. The binary searches rely on their
    // lists being sorted in just this order.
    return QString::compare(a, b, Qt::CaseSensitive);
}

// The binary search of the code list, step by step: lo and hi close in on the key; a hit sets
// hi below the middle and lo to the middle, which ends the search. The result is lo: the hit,
// or the insertion position.
template <class KeyAt>
bool binarySearch(qsizetype count, const QString& key, const KeyAt& keyAt, qsizetype& index)
{
    qsizetype lo = 0;
    // The indexes must be signed: for an empty list hi starts at -1, the loop is skipped and the
    // result is false with index 0.
    qsizetype hi = count - 1;
    bool found = false;
    while (lo <= hi) {
        const qsizetype m = (lo + hi) / 2;
        const int c = compareOrdinal(keyAt(m), key);
        if (c < 0) {
            lo = m + 1;
        } else {
            // Among equal keys the first one probed wins, not the lowest: in A, B, B, B, C a
            // search for B ends at index 2.
            hi = m - 1;
            if (c == 0) {
                found = true;
                lo = m;
            }
        }
    }
    // On a miss this is the first position whose key is greater: D in A, C, E gives 2, and F gives
    // 3, which is one past the end. Callers must check the range before using it.
    index = lo;
    return found;
}

// The default long text of a code when the default language is known already.
QString longOfLanguage(const TKClass_DictionaryCode* code, quint16 languageId)
{
    // A missing code, definition list or language all end in an empty text, so callers can't tell
    // these cases apart.
    const TKClass_DictionaryCodeDefs* codeDefs = code ? code->GetCodeDefs() : nullptr;
    const TKClass_DictionaryCodeDef* codeDef = codeDefs ? codeDefs->FindCodeDef(languageId) : nullptr;
    return codeDef ? codeDef->Long() : QString();
}

bool isExtIntCode(const QString& code)
{
    if (code.isEmpty())
        return false;
    const QChar last = code.back();
    // The digit 0 does not count: "A1" and "7" qualify, "A0" and "10" do not.
    return last >= u'1' && last <= u'9';
}

} // namespace
} // namespace TK_DictionaryCodes_impl

// ---------------------------------------------------------------------------------------------
// TDictionaryCodesLongReferences

int TDictionaryCodesLongReferences::Compare(const QString& key1, const QString& key2) const
{
    // The sort order and SearchLong must share one comparison, or the search would miss items that
    // are in the list.
    return TK_DictionaryCodes_impl::compareOrdinal(key1, key2);
}

QString TDictionaryCodesLongReferences::KeyOf(TKBaseObject* item) const
{
    // The cast is unchecked, so only TDictionaryCodesLongItem objects may be put into this
    // collection.
    return static_cast<TDictionaryCodesLongItem*>(item)->DefaultLong;
}

bool TDictionaryCodesLongReferences::SearchLong(const QString& defaultLong, qsizetype& index) const
{
    return TK_DictionaryCodes_impl::binarySearch(
        FItems.size(), defaultLong,
        [this](qsizetype i) -> const QString& { return static_cast<TDictionaryCodesLongItem*>(FItems.at(i))->DefaultLong; },
        index);
}

// ---------------------------------------------------------------------------------------------
// TKClass_DictionaryCodes

void TKClass_DictionaryCodes::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_DictionaryCode>());
}

void TKClass_DictionaryCodes::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    FLongReferences->FreeAll();
    FExtIntCodes.Clear();
    // With case ignored, "a1" and "A1" would count as duplicates and one of them would be dropped.
    FExtIntCodes.SetCaseSensitive(true);
    FExtIntCodes.SetDuplicates(TStringList::dupIgnore);
    FExtIntCodes.SetSorted(true);
    // The language list can be null here, since FreeRuntimeFields releases it, while the long-text
    // references live as long as the object and are only emptied.
    if (FLanguages)
        FLanguages->FreeAll();
    else
        FLanguages = TK_Kolvex::CreateRoot<TKClass_IDList>();
    FAddedLanguages.clear();
    FCodeKeys.clear();
    FDefaultTexts.clear();
    FFoldedKeys.clear();
}

void TKClass_DictionaryCodes::FreeRuntimeFields()
{
    FLanguages.reset();
    FLongReferences->FreeAll();
    TK_Kolvex::FreeRuntimeFields();
}

void TKClass_DictionaryCodes::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    PrepareRuntimes();
}

void TKClass_DictionaryCodes::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    if (const auto* codes = ObjectAs<TKClass_DictionaryCodes>(const_cast<TK_Kolvex*>(source))) {
        FExtIntCodes.Assign(codes->FExtIntCodes);
        // Added languages can't be derived from the codes, so a copy would lose them at its next
        // PrepareLanguageList without this line.
        FAddedLanguages = codes->FAddedLanguages;
    }
}

TKClass_DictionaryCode* TKClass_DictionaryCodes::CodeItem(qsizetype index) const
{
    return ObjectAs<TKClass_DictionaryCode>(CollectionItemClass(index));
}

QString TKClass_DictionaryCodes::UserClassName() const
{
    return GetResMessage(4071);
}

qint32 TKClass_DictionaryCodes::ClassImageIndex() const
{
    return 132;
}

void TKClass_DictionaryCodes::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    SetDictionaryCollectionOptions(options, TK_KolvexClass::Of<TKClass_DictionaryCode>(), 1);
}

void TKClass_DictionaryCodes::PrepareRuntimes()
{
    // Sorting must come first: the long-text references and the folded keys store positions in the
    // code list, which a later sort would make wrong. The external/internal codes are not rebuilt
    // here.
    SortUp(false);
    PrepareLongReferences();
    PrepareLanguageList();
    PrepareSearchIndexes();
}

void TKClass_DictionaryCodes::PrepareLongReferences()
{
    FLongReferences->FreeAll();
    // The language is the same for the whole list, so it is looked up once and not again for each
    // code.
    const quint16 languageId = EnclosingDictionaryLanguageID(this);
    const qsizetype count = Count();
    for (qsizetype i = 0; i < count; ++i) {
        const QString defaultLong = TK_DictionaryCodes_impl::longOfLanguage(CodeItem(i), languageId);
        // A long text held already is refused (and the item freed): the first code wins.
        FLongReferences->Insert(new TDictionaryCodesLongItem(defaultLong, qint32(i)));
    }
}

void TKClass_DictionaryCodes::PrepareLanguageList()
{
    if (!FLanguages)
        FLanguages = TK_Kolvex::CreateRoot<TKClass_IDList>();
    FLanguages->FreeAll();
    const qsizetype count = Count();
    for (qsizetype i = 0; i < count; ++i) {
        const TKClass_DictionaryCode* code = CodeItem(i);
        const TKClass_DictionaryCodeDefs* codeDefs = code ? code->GetCodeDefs() : nullptr;
        if (!codeDefs)
            continue;
        for (qsizetype d = 0; d < codeDefs->Count(); ++d) {
            // Repeated languages are skipped: codes with the languages 1, 2 and then 2, 3 give 1,
            // 2, 3.
            if (const TKClass_DictionaryCodeDef* codeDef = codeDefs->CodeDef(d))
                FLanguages->AddNotExistingID(codeDef->LanguageID());
        }
    }
    // Languages the editor added stay until a code has a text in them.
    for (const quint16 languageId : std::as_const(FAddedLanguages))
        FLanguages->AddNotExistingID(languageId);
}

void TKClass_DictionaryCodes::PrepareExtIntCodes()
{
    FExtIntCodes.Clear();
    const qsizetype count = Count();
    for (qsizetype i = 0; i < count; ++i) {
        // Keys come through CodeKeyAt, so the search indexes must be up to date or differ in count
        // from the code list when this runs.
        const QString code = CodeKeyAt(i);
        if (TK_DictionaryCodes_impl::isExtIntCode(code))
            FExtIntCodes.Add(code);
    }
}

void TKClass_DictionaryCodes::PrepareSearchIndexes()
{
    const qsizetype count = Count();
    const quint16 languageId = EnclosingDictionaryLanguageID(this);
    FCodeKeys.clear();
    FCodeKeys.reserve(count);
    FDefaultTexts.clear();
    FDefaultTexts.reserve(count);
    FFoldedKeys.clear();
    FFoldedKeys.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        const TKClass_DictionaryCode* code = CodeItem(i);
        const TKClass_DictionaryCodeDefs* codeDefs = code ? code->GetCodeDefs() : nullptr;
        const TKClass_DictionaryCodeDef* codeDef = codeDefs ? codeDefs->FindCodeDef(languageId) : nullptr;
        // An entry is appended even for a code without a text, so position i in these lists stays
        // the position of code i and the count matches Count().
        FDefaultTexts.append(codeDef ? TDefaultTexts{codeDef->Long(), codeDef->Norm()} : TDefaultTexts());
        FCodeKeys.append(code ? code->Code() : QString());
        // This must follow the append to FCodeKeys, whose last entry it folds. The position is
        // stored because folding changes the order: codes "B", "a" become "A" with index 1, then
        // "B" with index 0.
        FFoldedKeys.append({TK_DictionaryCodes_impl::foldAsciiCase(FCodeKeys.back()), qint32(i)});
    }
    // Equal folded keys stay in code order, so a lookup finds the first of them.
    std::stable_sort(FFoldedKeys.begin(), FFoldedKeys.end(), [](const TFoldedKey& a, const TFoldedKey& b) {
        return TK_DictionaryCodes_impl::compareOrdinal(a.Key, b.Key) < 0;
    });
}

QString TKClass_DictionaryCodes::CodeKeyAt(qsizetype index) const
{
    // Validity means equal counts only. After a rename the old key is still returned until the
    // indexes are rebuilt.
    if (SearchIndexesValid())
        return FCodeKeys.at(index);
    const TKClass_DictionaryCode* code = CodeItem(index);
    return code ? code->Code() : QString();
}

QString TKClass_DictionaryCodes::DefaultLongAt(qsizetype index) const
{
    if (SearchIndexesValid())
        return FDefaultTexts.at(index).Long;
    const TKClass_DictionaryCode* code = CodeItem(index);
    return code ? code->DefaultLong() : QString();
}

QString TKClass_DictionaryCodes::DefaultNormTextAt(qsizetype index) const
{
    if (SearchIndexesValid())
        return FDefaultTexts.at(index).Norm;
    const TKClass_DictionaryCode* code = CodeItem(index);
    return code ? code->DefaultNormText() : QString();
}

bool TKClass_DictionaryCodes::SearchCodeIndex(const QString& code, qsizetype& index) const
{
    using TK_DictionaryCodes_impl::binarySearch;
    // The key is handed over by reference here, which spares a string copy at each probe; the
    // fallback below has to build each key from its code.
    if (SearchIndexesValid())
        return binarySearch(FCodeKeys.size(), code, [this](qsizetype i) -> const QString& { return FCodeKeys.at(i); },
                            index);
    return binarySearch(Count(), code, [this](qsizetype i) { return CodeKeyAt(i); }, index);
}

qsizetype TKClass_DictionaryCodes::SearchCodeIndexIgnoreCase(const QString& code) const
{
    using namespace TK_DictionaryCodes_impl;
    const QString folded = foldAsciiCase(code);
    if (SearchIndexesValid()) {
        const auto it = std::lower_bound(FFoldedKeys.cbegin(), FFoldedKeys.cend(), folded,
                                         [](const TFoldedKey& entry, const QString& key) {
                                             return compareOrdinal(entry.Key, key) < 0;
                                         });
        // lower_bound may stop at the end or at a greater key, so both are checked. Codes "AB",
        // "Ab", "aB" all fold to "AB", and a search for "ab" gives index 0.
        return it != FFoldedKeys.cend() && it->Key == folded ? it->Index : -1;
    }
    // Without indexes only a linear scan works: the list is sorted with regard to case, and "B",
    // "a" folded to "B", "A" is no longer ascending.
    const qsizetype count = Count();
    for (qsizetype i = 0; i < count; ++i) {
        if (foldAsciiCase(CodeKeyAt(i)) == folded)
            return i;
    }
    return -1;
}

TKClass_DictionaryCode* TKClass_DictionaryCodes::SEARCH_SearchCode(const QString& code, bool ignoreCase) const
{
    if (ignoreCase) {
        const qsizetype index = SearchCodeIndexIgnoreCase(code);
        return index >= 0 ? CodeItem(index) : nullptr;
    }
    qsizetype index = 0;
    return SearchCodeIndex(code, index) ? CodeItem(index) : nullptr;
}

QString TKClass_DictionaryCodes::SEARCH_DefaultLong(const QString& code, bool ignoreCase) const
{
    const TKClass_DictionaryCode* found = SEARCH_SearchCode(code, ignoreCase);
    return found ? found->DefaultLong() : QString();
}

qsizetype TKClass_DictionaryCodes::SEARCH_CodeIndexByDefaultLong(const QString& defaultLong) const
{
    // Codes without a default long text are entered under an empty key, so an empty search text
    // could otherwise find one of them.
    if (defaultLong.isEmpty())
        return -1;
    qsizetype index = 0;
    if (!FLongReferences->SearchLong(defaultLong, index))
        return -1;
    const qint32 codeIndex = FLongReferences->Item(index)->CodeItemIndex;
    // The references may be older than the code list, so a stored position beyond its present end
    // counts as not found.
    return codeIndex < Count() ? codeIndex : -1;
}

TKClass_DictionaryCode* TKClass_DictionaryCodes::SEARCH_CodeByDefaultLong(const QString& defaultLong) const
{
    const qsizetype index = SEARCH_CodeIndexByDefaultLong(defaultLong);
    return index >= 0 ? CodeItem(index) : nullptr;
}

bool TKClass_DictionaryCodes::SEARCH_CodeStringByDefaultLong(const QString& defaultLong, QString& resultCode) const
{
    const TKClass_DictionaryCode* code = SEARCH_CodeByDefaultLong(defaultLong);
    // On a miss resultCode keeps the value the caller gave it.
    if (!code)
        return false;
    resultCode = code->Code();
    return true;
}

TKClass_DictionaryCode* TKClass_DictionaryCodes::SEARCH_SearchCodeByDefaultNormText(const QString& normText) const
{
    if (normText.isEmpty())
        return nullptr;
    const qsizetype count = Count();
    for (qsizetype i = 0; i < count; ++i) {
        TKClass_DictionaryCode* code = CodeItem(i);
        // The text is read from the code itself and not from FDefaultTexts, so a change since the
        // last rebuild is seen.
        if (code && code->DefaultNormText() == normText)
            return code;
    }
    return nullptr;
}

bool TKClass_DictionaryCodes::CODE_DeleteCode(const QString& code)
{
    qsizetype index = 0;
    if (!SearchCodeIndex(code, index))
        return false;
    FreeCollectionItem(CodeItem(index));
    // The indexes are rebuilt before PrepareExtIntCodes, which reads its keys through them.
    // Removing one code leaves the others sorted, so no sort is needed, but later codes move down
    // by one and the stored positions must be renewed.
    PrepareSearchIndexes();
    PrepareExtIntCodes();
    PrepareLongReferences();
    PrepareLanguageList();
    return true;
}

qsizetype TKClass_DictionaryCodes::GetNearestIndex(const QString& key, bool searchLong) const
{
    if (key.isEmpty())
        return 0;
    qsizetype result = 0;
    if (searchLong) {
        qsizetype position = 0;
        // The result is ignored on purpose: position is set on a hit and on a miss alike.
        FLongReferences->SearchLong(key, position);
        result = position < FLongReferences->Count() ? FLongReferences->Item(position)->CodeItemIndex : 0;
    } else {
        SearchCodeIndex(key, result);
    }
    const qsizetype last = Count() - 1;
    // In the codes A, C, E the key F gives 3, which is cut to 2. For an empty list last is -1, and
    // taking the minimum last lets that through as the result.
    return std::min(std::max<qsizetype>(result, 0), last);
}

void TKClass_DictionaryCodes::AddLanguage(quint16 languageId)
{
    if (!FLanguages)
        FLanguages = TK_Kolvex::CreateRoot<TKClass_IDList>();
    FLanguages->AddNotExistingID(languageId);
    // FLanguages shows the language at once but is emptied at each rebuild; this second list is
    // what brings it back.
    if (!FAddedLanguages.contains(languageId))
        FAddedLanguages.append(languageId);
}
