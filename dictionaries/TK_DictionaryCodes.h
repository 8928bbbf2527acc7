#pragma once

// STORED FORMAT: part of every dictionary file. A change needs a round-trip test.

#include "core/collections/TK_Coll.h"
#include "core/collections/TStringList.h"
#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexCollection.h"

#include <QtCore/QList>
#include <QtCore/QString>

class TKClass_DictionaryCode;

// One long-text reference: a default long text and the index of its code in the code list.
class TDictionaryCodesLongItem : public TKBaseObject {
    TK_DECLARE_CLASS(TDictionaryCodesLongItem, TKBaseObject)
public:
    TDictionaryCodesLongItem() = default;
    TDictionaryCodesLongItem(const QString& defaultLong, qint32 codeItemIndex)
        : DefaultLong(defaultLong)
        , CodeItemIndex(codeItemIndex)
    {
    }
    QString DefaultLong;
    qint32 CodeItemIndex = -1;

protected:
    ~TDictionaryCodesLongItem() override = default;
};

// The long-text references, sorted by DefaultLong (ordinal, case-sensitive); a long text held
// already is refused, so the first code in code order keeps a shared long text. Owns its items.
class TDictionaryCodesLongReferences : public TSortedByStringColl {
    TK_DECLARE_CLASS(TDictionaryCodesLongReferences, TSortedByStringColl)
public:
    TDictionaryCodesLongReferences()
        : TSortedByStringColl(false)
    {
    }
    int Compare(const QString& key1, const QString& key2) const override;
    QString KeyOf(TKBaseObject* item) const override;
    TDictionaryCodesLongItem* Item(qsizetype index) const { return static_cast<TDictionaryCodesLongItem*>(At(index)); }

    // The binary search of the code list over the long texts: true with the index of the hit,
    // else false with the insertion position.
    bool SearchLong(const QString& defaultLong, qsizetype& index) const;
};

// The codes of a dictionary.
//
// Order: codes are kept ascending by Code, compared ordinally over UTF-16 code units and with
// regard to case ("B" < "_x" < "a"). PrepareRuntimes is the only operation that sorts. Every
// bulk change of the list (adding, loading, converting, renaming codes) must end with
// PrepareRuntimes, and with PrepareExtIntCodes when the dictionary keeps external/internal
// codes; until then the binary searches may miss codes without any error. Lookups never fail:
// a missing code gives none, -1 or the empty text. Class id 737.
class TKClass_DictionaryCodes : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DictionaryCodes, TK_Kolvex)
public:
    TKClass_DictionaryCode* CodeItem(qsizetype index) const;

    // Sorts the codes by Code (equal codes are kept, in reverse of their former order), then
    // rebuilds the long-text references, the language list and the search indexes. Runs after
    // loading.
    void PrepareRuntimes();
    // One item per code in code order; the first code of a shared long text wins.
    void PrepareLongReferences();
    // Every LanguageID of any code definition, in order of first occurrence.
    void PrepareLanguageList();
    // The codes whose last character is a digit 1 to 9 (sorted, case-sensitive, no duplicates).
    void PrepareExtIntCodes();

    // The code with that Code (binary search), or none. With ignoreCase the letters a to z are
    // folded to upper case; among codes that differ only in case the first in code order is
    // found.
    TKClass_DictionaryCode* SEARCH_SearchCode(const QString& code, bool ignoreCase) const;
    // DefaultLong of that code; empty when none.
    QString SEARCH_DefaultLong(const QString& code, bool ignoreCase) const;
    // The index of the code referenced for the long text; -1 for an empty text or none.
    qsizetype SEARCH_CodeIndexByDefaultLong(const QString& defaultLong) const;
    TKClass_DictionaryCode* SEARCH_CodeByDefaultLong(const QString& defaultLong) const;
    bool SEARCH_CodeStringByDefaultLong(const QString& defaultLong, QString& resultCode) const;
    // The first code in list order whose DefaultNormText equals the text exactly; none for an
    // empty text. A linear search.
    TKClass_DictionaryCode* SEARCH_SearchCodeByDefaultNormText(const QString& normText) const;
    // Frees the code found by an exact search and rebuilds the runtime lists; whether there was
    // one.
    bool CODE_DeleteCode(const QString& code);
    // A list position near a typed key, for positioning list views: 0 for an empty key; with
    // searchLong the code of the long text at the key's position (0 after every long text),
    // else the key's position among the codes; clamped to 0 .. Count() - 1 (so -1 for an empty
    // list and a key).
    qsizetype GetNearestIndex(const QString& key, bool searchLong) const;

    // The code and the default long and norm texts of the code at the index, as the search
    // indexes hold them (the texts when PrepareRuntimes ran last): the lists that the dictionary
    // fills for drop-downs and the search dialog read them here instead of from each code.
    // Without valid indexes (codes added or removed since) they are read from the code.
    QString CodeKey(qsizetype index) const { return CodeKeyAt(index); }
    QString DefaultLongAt(qsizetype index) const;
    QString DefaultNormTextAt(qsizetype index) const;

    // The runtime lists (valid after PrepareRuntimes and PrepareExtIntCodes; the language list
    // exists once the runtime fields are initialised, which every creation form but the bare
    // shell does).
    const TDictionaryCodesLongReferences& LongReferences() const { return *FLongReferences; }
    const TStringList& ExtIntCodes() const { return FExtIntCodes; }
    const TKClass_IDList& Languages() const { return *FLanguages; }
    // Appends a language the editor added before any code has a definition in it; it stays in
    // the list when the runtime lists are rebuilt (for the life of the object and its copies).
    void AddLanguage(quint16 languageId);

    // Message 4071 "List of codes"; image 132.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    // All buttons without the work button, hint 3256, at least 1 item.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void AfterInitProperties() override;

protected:
    TKClass_DictionaryCodes() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
    // A copy takes over the external/internal codes; its other lists are rebuilt by the
    // dependent-defaults step that follows every copy.
    void AssignRuntime(const TK_Kolvex* source) override;

private:
    struct TFoldedKey {
        QString Key;   // the code with a to z folded to upper case
        qint32 Index;  // its position in the code list
    };
    struct TDefaultTexts {
        QString Long;
        QString Norm;
    };
    // The codes as texts, their default texts and the folded index, rebuilt with the other
    // runtime lists. They are used while they have one entry per code; otherwise the searches
    // read the codes.
    void PrepareSearchIndexes();
    bool SearchIndexesValid() const { return FCodeKeys.size() == Count(); }
    QString CodeKeyAt(qsizetype index) const;
    // The binary search over the codes: true with the index of the hit, else false with the
    // insertion position.
    bool SearchCodeIndex(const QString& code, qsizetype& index) const;
    qsizetype SearchCodeIndexIgnoreCase(const QString& code) const;

    TKOwned<TDictionaryCodesLongReferences> FLongReferences{new TDictionaryCodesLongReferences()};
    TStringList FExtIntCodes;
    TKOwned<TKClass_IDList> FLanguages;
    QList<quint16> FAddedLanguages;
    QList<QString> FCodeKeys;
    QList<TDefaultTexts> FDefaultTexts;
    QList<TFoldedKey> FFoldedKeys;
};
