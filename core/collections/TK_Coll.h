#pragma once

// STORED FORMAT: the stream form of the collections is part of many files. A change needs a
// round-trip test.

#include "core/model/TK_Stream.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>

// The general-purpose object containers.
//
// TColl owns its items: they are raw pointers to objects with a class reference, freed through
// FreeItem (TObjPointerColl never frees). AtDelete, Delete and DeleteAll remove without freeing
// and hand the item back to the caller. Index arguments are 0-based; an index outside the
// collection raises the list-index error (EListError).
//
// Stream form: i32 count, then every item as TSWriter::Put writes it (i16 stream type id, 0 for a
// null item, then the item's data). Sorted collections add one byte, the duplicates flag.
// Stream type ids of this module: TColl 50, TInt16Obj 71 (RegisterCollStreamClasses).

using TDCEnumFunc = std::function<bool(TKBaseObject* item)>;
using TDCEnumProc = std::function<void(TKBaseObject* item)>;

class TColl : public TSObject {
    TK_DECLARE_CLASS(TColl, TSObject)
public:
    TColl() = default;

    TKBaseObject* At(qsizetype index) const;
    qsizetype Count() const { return FItems.size(); }

    // Writes an item as TSWriter::Put; an item that is not a stream object raises 3208 with its
    // class name.
    virtual void PutItem(TSWriter& writer, TKBaseObject* item);
    // Reads an item as TSReader::Get.
    virtual TKBaseObject* GetItem(TSReader& reader);
    // Frees a non-null item.
    virtual void FreeItem(TKBaseObject* item);
    // Position of that very reference, -1 when absent.
    virtual qsizetype IndexOf(TKBaseObject* item) const;
    // Appends; true.
    virtual bool Insert(TKBaseObject* item);

    void AtInsert(qsizetype index, TKBaseObject* item);
    // Frees the old item, then stores the new one.
    void AtPut(qsizetype index, TKBaseObject* item);
    void AtDelete(qsizetype index);
    // Removes the reference without freeing it; nothing when absent.
    void Delete(TKBaseObject* item);
    void DeleteAll();
    void AtFree(qsizetype index);
    // Frees the reference at its position; nothing when absent.
    void FreeI(TKBaseObject* item);
    // FreeItem on every item in index order, then empties.
    void FreeAll();
    void Truncate(qsizetype newCount);
    void Exchange(qsizetype index1, qsizetype index2);
    // Removes null entries.
    void Pack();

    TKBaseObject* FirstThat(const TDCEnumFunc& test) const;
    TKBaseObject* LastThat(const TDCEnumFunc& test) const;
    void ForEach(const TDCEnumProc& action) const;

    // DeleteAll (without freeing), then Insert of every item of other in its order: both refer to
    // the same items afterwards, and the caller makes one of them non-owning.
    void AssignColl(const TColl& other);
    // Moves the items at the positions listed in moveList (TInt32Obj values, in that order) as
    // one block in front of the item at destIndex (a destIndex beyond the end moves the block to
    // the end). movedIndex receives the new position of the first moved item. False when
    // nothing was done: no items, no positions, a negative destIndex, or destIndex itself
    // listed. A listed position outside the collection, or listed twice, raises the list-index
    // error.
    bool ExchangeList(qsizetype destIndex, const TColl& moveList, qsizetype& movedIndex);
    // Gives the collection an empty item list (the items held are released first).
    void PrepareLoad();

    void Store(TSWriter& writer) override;
    // Reads the count and adds every item through the virtual Insert.
    void Load(TSReader& reader) override;

protected:
    ~TColl() override = default;
    void BeforeDestruction() override;
    void CheckIndex(qsizetype index) const;
    // Reads the count and checks it against the bytes left (each item takes at least 2).
    static qint32 ReadItemCount(TSReader& reader);
    // GetItem for collections of one item class: a null item or one of another class is a
    // damaged stream (1631).
    TKBaseObject* GetItemOfClass(TSReader& reader, TKClass itemClass);

    QList<TKBaseObject*> FItems;
};

// Never frees its items.
class TObjPointerColl : public TColl {
    TK_DECLARE_CLASS(TObjPointerColl, TColl)
public:
    TObjPointerColl() = default;
    void FreeItem(TKBaseObject* item) override;
};

// A key of a sorted collection: a pointer to the key value, interpreted by Compare.
using TSortKey = const void*;

// Kept sorted by KeyOf/Compare; binary search. Without duplicates, Insert refuses (and frees) an
// item whose key is held already.
class TSortedColl : public TColl {
    TK_DECLARE_CLASS(TSortedColl, TColl)
public:
    explicit TSortedColl(bool allowDuplicates = false)
        : FDuplicates(allowDuplicates)
    {
    }

    // Negative, zero or positive; the base returns 0.
    virtual int Compare(TSortKey key1, TSortKey key2) const;
    // The base returns the item itself.
    virtual TSortKey KeyOf(TKBaseObject* item) const;

    // True when an item with an equal key exists; index is its position (with duplicates the
    // first of the run) or the position where the key belongs.
    bool Search(TSortKey key, qsizetype& index) const;
    // Inserts at the sorted position (an allowed duplicate goes in front of its equals); without
    // duplicates an item with a held key is freed and the result is false.
    bool Insert(TKBaseObject* item) override;
    // Position of that very reference among the items with its key; -1 when absent.
    qsizetype IndexOf(TKBaseObject* item) const override;
    // Position of the first item whose key equals the item's key, -1 if none.
    qsizetype FirstIndexOf(TKBaseObject* item) const;
    bool AllowDups() const { return FDuplicates; }

    void Store(TSWriter& writer) override;
    // Places the items in stored order (no search, no refusal), then reads the duplicates flag.
    void Load(TSReader& reader) override;

protected:
    bool FDuplicates = false;
};

// Kept sorted by a text key (a base of its own, not a TSortedColl).
class TSortedByStringColl : public TColl {
    TK_DECLARE_CLASS(TSortedByStringColl, TColl)
public:
    explicit TSortedByStringColl(bool allowDuplicates = false)
        : FDuplicates(allowDuplicates)
    {
    }

    // The base returns 0.
    virtual int Compare(const QString& key1, const QString& key2) const;
    // The base returns the empty text.
    virtual QString KeyOf(TKBaseObject* item) const;

    bool Search(const QString& key, qsizetype& index) const;
    bool Insert(TKBaseObject* item) override;
    qsizetype IndexOf(TKBaseObject* item) const override;
    bool AllowDups() const { return FDuplicates; }

    void Store(TSWriter& writer) override;
    void Load(TSReader& reader) override;

protected:
    bool FDuplicates = false;
};

// ---------------------------------------------------------------------------------------------
// Ready-made items and sorted collections.

// Streamable boxed 16-bit number (stream form: i16 Wert).
class TInt16Obj : public TSObject {
    TK_DECLARE_CLASS(TInt16Obj, TSObject)
public:
    explicit TInt16Obj(qint16 AWert = 0)
        : Wert(AWert)
    {
    }
    void Store(TSWriter& writer) override;
    void Load(TSReader& reader) override;

    qint16 Wert = 0;
};

class TInt32Obj : public TKBaseObject {
    TK_DECLARE_CLASS(TInt32Obj, TKBaseObject)
public:
    explicit TInt32Obj(qint32 AWert = 0)
        : Wert(AWert)
    {
    }
    qint32 Wert = 0;
};

class TWORD32Object : public TKBaseObject {
    TK_DECLARE_CLASS(TWORD32Object, TKBaseObject)
public:
    explicit TWORD32Object(quint32 AID = 0)
        : ID(AID)
    {
    }
    quint32 ID = 0;
};

class TRealObj : public TKBaseObject {
    TK_DECLARE_CLASS(TRealObj, TKBaseObject)
public:
    explicit TRealObj(double AWert = 0.0)
        : Wert(AWert)
    {
    }
    double Wert = 0.0;
};

// A value that remembers the data record it came from (never owned).
class TRealRecord : public TKBaseObject {
    TK_DECLARE_CLASS(TRealRecord, TKBaseObject)
public:
    TRealRecord() = default;
    TRealRecord(double AValue, void* ADataRecord)
        : Value(AValue)
        , DataRecord(ADataRecord)
    {
    }
    double Value = 0.0;
    void* DataRecord = nullptr;  // not owned
};

class TIDIndexObj : public TKBaseObject {
    TK_DECLARE_CLASS(TIDIndexObj, TKBaseObject)
public:
    TIDIndexObj() = default;
    TIDIndexObj(qint32 AID, qint32 AIndex)
        : ID(AID)
        , Index(AIndex)
    {
    }
    qint32 ID = 0;
    qint32 Index = 0;
};

// TInt16Obj items sorted by Wert (signed).
class TSortedInt16Coll : public TSortedColl {
    TK_DECLARE_CLASS(TSortedInt16Coll, TSortedColl)
public:
    explicit TSortedInt16Coll(bool allowDuplicates = false)
        : TSortedColl(allowDuplicates)
    {
    }
    int Compare(TSortKey key1, TSortKey key2) const override;
    TSortKey KeyOf(TKBaseObject* item) const override;
    TKBaseObject* GetItem(TSReader& reader) override;

    TInt16Obj* Item(qsizetype index) const { return static_cast<TInt16Obj*>(At(index)); }
    // The smallest number above 0 that no item holds, walking up from 0 ({1, 2, 4}: 3; {2, 3}: 1;
    // empty: 1), as unsigned 16-bit.
    quint16 GetFirstFreeInt() const;
    // 1 when empty, else the largest value read as unsigned 16-bit, plus 1.
    qint32 GetNextFreeInt() const;
    // Index of the first item with the value in index order, -1 if none.
    qsizetype HasValue(qint16 value) const;
    // The values as decimal numbers joined by the separator.
    QString GetAsString(QChar separator) const;
};

// TWORD32Object items sorted by ID (unsigned).
class TSortedWORD32Coll : public TSortedColl {
    TK_DECLARE_CLASS(TSortedWORD32Coll, TSortedColl)
public:
    explicit TSortedWORD32Coll(bool allowDuplicates = false)
        : TSortedColl(allowDuplicates)
    {
    }
    int Compare(TSortKey key1, TSortKey key2) const override;
    TSortKey KeyOf(TKBaseObject* item) const override;
    TKBaseObject* GetItem(TSReader& reader) override;

    TWORD32Object* Item(qsizetype index) const { return static_cast<TWORD32Object*>(At(index)); }
    quint32 GetFirstFreeWORD32() const;
    quint32 GetID(qsizetype index) const;
    void AddID(quint32 id);
};

// TRealObj items sorted by Wert (exact comparison).
class TSortedRealColl : public TSortedColl {
    TK_DECLARE_CLASS(TSortedRealColl, TSortedColl)
public:
    explicit TSortedRealColl(bool allowDuplicates = false)
        : TSortedColl(allowDuplicates)
    {
    }
    int Compare(TSortKey key1, TSortKey key2) const override;
    TSortKey KeyOf(TKBaseObject* item) const override;
    TKBaseObject* GetItem(TSReader& reader) override;

    TRealObj* Item(qsizetype index) const { return static_cast<TRealObj*>(At(index)); }
    // 0 when empty; the middle value, or the mean of the two middle values.
    double Median() const;
    // Percentile of the sorted values x1..xn: r = n * percent / 100; a whole r gives the mean of
    // xr and x(r+1), else x at r rounded half to even. 0 % gives the smallest value, 100 % the
    // largest, a rank below 1 the smallest; outside 0..100 and for no values the result is 0.
    double Percentile(double percent) const;
};

// TRealRecord items sorted by Value; values within max(min(|a|, |b|) * 1e-12, 1e-12) are equal.
class TSortedRealRecords : public TSortedColl {
    TK_DECLARE_CLASS(TSortedRealRecords, TSortedColl)
public:
    explicit TSortedRealRecords(bool allowDuplicates = false)
        : TSortedColl(allowDuplicates)
    {
    }
    int Compare(TSortKey key1, TSortKey key2) const override;
    TSortKey KeyOf(TKBaseObject* item) const override;
    TKBaseObject* GetItem(TSReader& reader) override;

    TRealRecord* Item(qsizetype index) const { return static_cast<TRealRecord*>(At(index)); }
};

// TIDIndexObj items sorted by ID (signed).
class TSortedIDIndexColl : public TSortedColl {
    TK_DECLARE_CLASS(TSortedIDIndexColl, TSortedColl)
public:
    explicit TSortedIDIndexColl(bool allowDuplicates = false)
        : TSortedColl(allowDuplicates)
    {
    }
    int Compare(TSortKey key1, TSortKey key2) const override;
    TSortKey KeyOf(TKBaseObject* item) const override;
    TKBaseObject* GetItem(TSReader& reader) override;

    TIDIndexObj* Item(qsizetype index) const { return static_cast<TIDIndexObj*>(At(index)); }
};

// Two-way mapping between two identifier spaces; each side refuses a key it already holds.
class TID1VsID2 : public TKBaseObject {
    TK_DECLARE_CLASS(TID1VsID2, TKBaseObject)
public:
    TID1VsID2();

    void Insert(qint32 id1, qint32 id2);
    // The mapped id, or -1.
    qint32 GetID2(qint32 id1) const;
    qint32 GetID1(qint32 id2) const;

    TKOwned<TSortedIDIndexColl> ID1ID2;
    TKOwned<TSortedIDIndexColl> ID2ID1;
};

// Registers the stream classes of this module (TColl 50, TInt16Obj 71); part of the object
// model's start.
void RegisterCollStreamClasses();
