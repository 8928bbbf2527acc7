#pragma once

// The collection operations themselves are members of TK_Kolvex (TK_Kolvex.h); this unit adds
// the sort helpers, the comparison of sort values and the id list.

#include "core/collections/TK_Coll.h"
#include "core/model/TK_Kolvex.h"

#include <QtCore/QChar>
#include <QtCore/QVariant>

class TStringList;

// Compares two sort values, -1, 0 or 1, decided by the type of the first: integers of every
// width, booleans, dates and reals numerically (the second taken as a number); 8-bit and
// Unicode texts as texts (the second taken as its text), without regard to the case of ASCII
// letters when ignoreCase is set. An unassigned or other first value raises EKolvexError
// "TK_OBJ: Variant Sort VarType undefined".
int CompareKolvexSortValues(const QVariant& value1, const QVariant& value2, bool ignoreCase);
// Texts compared as the sort values and the name lookups do: by UTF-16 code units, ASCII
// letters optionally folded to upper case.
int CompareTextAsciiCase(const QString& text1, const QString& text2, bool ignoreCase);

// Sorted collections over model objects they never own (releasing one only empties it). An
// item with a key equal to held ones is placed before them. Inserting anything but a model
// object raises std::invalid_argument.
class TK_KolvexSortBase : public TSortedColl {
    TK_DECLARE_CLASS(TK_KolvexSortBase, TSortedColl)
public:
    explicit TK_KolvexSortBase(bool allowDuplicates)
        : TSortedColl(allowDuplicates)
    {
    }
    bool Insert(TKBaseObject* item) override;
    void FreeItem(TKBaseObject* item) override;
    // The key is the object itself.
    TSortKey KeyOf(TKBaseObject* item) const override;
    TK_Kolvex* Item(qsizetype index) const { return static_cast<TK_Kolvex*>(At(index)); }

protected:
    static const TK_Kolvex& ObjectOfKey(TSortKey key) { return *static_cast<const TK_Kolvex*>(key); }
};

// Ordered by the children's GetSortValue; duplicates allowed.
class TK_KolvexSort : public TK_KolvexSortBase {
    TK_DECLARE_CLASS(TK_KolvexSort, TK_KolvexSortBase)
public:
    explicit TK_KolvexSort(bool ignoreCase = false)
        : TK_KolvexSortBase(true)
        , IgnoreCase(ignoreCase)
    {
    }
    int Compare(TSortKey key1, TSortKey key2) const override;

    bool IgnoreCase = false;
};

// Ordered by the value of the property PropertyID of each child (a missing property is the
// byte 0); duplicates allowed.
class TK_KolvexSortByValue : public TK_KolvexSortBase {
    TK_DECLARE_CLASS(TK_KolvexSortByValue, TK_KolvexSortBase)
public:
    explicit TK_KolvexSortByValue(quint8 propertyId = 0, bool ignoreCase = false)
        : TK_KolvexSortBase(true)
        , IgnoreCase(ignoreCase)
        , PropertyID(propertyId)
    {
    }
    int Compare(TSortKey key1, TSortKey key2) const override;

    bool IgnoreCase = false;
    quint8 PropertyID = 0;
};

// Ordered by SortID (signed 32-bit); without duplicates unless asked (a second object with a
// held SortID is left out).
class TK_KolvexSortByID : public TK_KolvexSortBase {
    TK_DECLARE_CLASS(TK_KolvexSortByID, TK_KolvexSortBase)
public:
    explicit TK_KolvexSortByID(bool allowDuplicates = false)
        : TK_KolvexSortBase(allowDuplicates)
    {
    }
    int Compare(TSortKey key1, TSortKey key2) const override;
    TSortKey KeyOf(TKBaseObject* item) const override;
};

// ---------------------------------------------------------------------------------------------
// A property collection of ids: one TK_PropertyWord32 item (ident 0) per id, in list order.
// Class id 207.
class TKClass_IDList : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_IDList, TK_Kolvex)
public:
    void AddID(quint32 id);
    // Inserts at the index (0 to Count(), else the list-index error); -1 appends.
    void AtInsertID(qsizetype index, quint32 id);
    // Appends unless present; whether it was added.
    bool AddNotExistingID(quint32 id);
    // Releases the first item holding the id; whether there was one.
    bool DeleteID(quint32 id);
    bool HasID(quint32 id) const;
    qsizetype IndexOfID(quint32 id) const;
    // The id at the index; the list-index error outside the list.
    quint32 GetID(qsizetype index) const;
    // False when the index lies outside the list, else sets the id there.
    bool SetIDValueAt(qsizetype index, quint32 id);
    // The ids as unsigned decimal texts joined by the separator.
    QString GetSeparatedIDs(QChar separator) const;
    // Replaces the ids by every entry of the text split at the separator (trimmed, empty
    // entries dropped) converted to an id (an integer, or unsigned up to 4294967295): with
    // skipInvalid other entries are left out, without it they raise EConvertError and the list
    // stays as it was. With sorted the ids end ascending (duplicates kept).
    void SetSeparatedIDs(const QString& text, QChar separator, bool skipInvalid, bool sorted);
    // Releases all ids and adds every entry that converts to an id as in SetSeparatedIDs.
    void SetIDsFromList(const TStringList& list);
    // Clears the list and adds every id as decimal text.
    void GetIDsToList(TStringList& list) const;

    // PropertyClass is TK_PropertyWord32.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // Offers no clipboard operation, not even copy: the record is emptied.
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;
    // Hands the request (ListViewUI_AddClassesByIDs with this list) to the nearest ancestor of
    // class id 213, or else of class id 214; nothing without one.
    void ListViewUI_AddClasses(TColl* listViewClasses) override;

protected:
    TKClass_IDList() = default;
    void InitProperties() override;

private:
    TK_PropertyWord32* IDItem(qsizetype index) const;
};
