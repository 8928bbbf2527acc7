// STORED FORMAT: a change here needs a round-trip test.
#include "core/collections/TK_Coll.h"

#include "core/util/FloatText.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"

#include <QtCore/QStringBuilder>

#include <cmath>
#include <vector>

namespace TK_Coll_impl {
namespace {

constexpr quint16 kMsgBadBlock = 1631;
constexpr quint16 kMsgClassNotFound = 3208;

// Uses only the less-than operator, so it needs no subtraction that could wrap for unsigned keys.
// A NaN is neither smaller nor larger, so it would count as equal to every key; real keys must be
// ordinary numbers.
template <class T>
int compareValues(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// The binary search of the sorted collections. compareAt(i) compares the key of the item at i
// with the key searched for.
template <class CompareAt>
bool sortedSearch(qsizetype count, bool duplicates, CompareAt compareAt, qsizetype& index)
{
    // The answer stays between low and high + 1. In 1, 3, 3, 5 with duplicates, key 3 hits
    // position 1, then position 0 is too small, so the result is 1. Key 4 is not found and gives
    // 3, the place to insert it. An empty list skips the loop and gives 0 and false.
    qsizetype low = 0;
    qsizetype high = count - 1;
    bool found = false;
    while (low <= high) {
        // Adding as size_t keeps the sum of two large positions from overflowing the signed type.
        const qsizetype mid = static_cast<qsizetype>((static_cast<size_t>(low) + static_cast<size_t>(high)) >> 1);
        const int c = compareAt(mid);
        if (c < 0) {
            low = mid + 1;
        } else {
            high = mid - 1;
            if (c == 0) {
                found = true;
                // Without duplicates one hit is enough: low becomes mid while high is already mid
                // - 1, so the loop ends with index at the hit. With duplicates the search goes on
                // to the left for the start of the run.
                if (!duplicates)
                    low = mid;
            }
        }
    }
    index = low;
    return found;
}

// Position of the reference among the items whose key equals its own, around a position where
// that key was found: forward to the end with duplicates (the run starts there), else both ways
// within the run of equal keys.
template <class SameKeyAt>
qsizetype referenceInRun(const QList<TKBaseObject*>& items, TKBaseObject* item, qsizetype found, bool duplicates,
                         SameKeyAt sameKeyAt)
{
    if (duplicates) {
        for (qsizetype i = found; i < items.size(); ++i) {
            if (items.at(i) == item)
                return i;
        }
        return -1;
    }
    // The hit may lie anywhere in the run here. Equal keys can occur even with the flag off,
    // because the sorted Load methods place items without refusing any.
    qsizetype first = found;
    while (first > 0 && sameKeyAt(first - 1))
        --first;
    for (qsizetype i = first; i < items.size() && (i == found || sameKeyAt(i)); ++i) {
        if (items.at(i) == item)
            return i;
    }
    return -1;
}

} // namespace
} // namespace TK_Coll_impl

// ---------------------------------------------------------------------------------------------

void TColl::CheckIndex(qsizetype index) const
{
    // QList checks the range of at() only by an assertion in debug builds, so the methods that
    // take an index call this first.
    if (index < 0 || index >= FItems.size())
        RaiseListIndexError(index);
}

TKBaseObject* TColl::At(qsizetype index) const
{
    CheckIndex(index);
    return FItems.at(index);
}

void TColl::PutItem(TSWriter& writer, TKBaseObject* item)
{
    // A null still takes its place in the stream, so the number of entries matches the count
    // written by Store.
    if (!item) {
        writer.Put(nullptr);
        return;
    }
    // Items derived from TKBaseObject alone, such as TInt32Obj, fail this cast and raise the
    // error, by which time the count and the earlier items are already written.
    auto* object = dynamic_cast<TSObject*>(item);
    if (!object)
        throw EKolvexError::CreateResFmt(TK_Coll_impl::kMsgClassNotFound, {item->ClassName()});
    writer.Put(object);
}

TKBaseObject* TColl::GetItem(TSReader& reader)
{
    return reader.Get();
}

void TColl::FreeItem(TKBaseObject* item)
{
    FreeObject(item);
}

// Delete and FreeI rely on this virtual method. The sorted collections replace it with a key
// search, so an item's key must not change while a collection holds it.
qsizetype TColl::IndexOf(TKBaseObject* item) const
{
    return FItems.indexOf(item);
}

bool TColl::Insert(TKBaseObject* item)
{
    FItems.append(item);
    return true;
}

// Index may equal the count, which appends. No key is looked at, so on a sorted collection the
// caller must pick a position that keeps the key order, or later binary searches miss items.
void TColl::AtInsert(qsizetype index, TKBaseObject* item)
{
    if (index < 0 || index > FItems.size())
        RaiseListIndexError(index);
    FItems.insert(index, item);
}

void TColl::AtPut(qsizetype index, TKBaseObject* item)
{
    CheckIndex(index);
    TKBaseObject* old = FItems.at(index);
    FItems[index] = item;
    // The slot already holds the new item when the old one is released. Putting the same pointer
    // back must not free it, as the collection still refers to it.
    if (old != item)
        FreeItem(old);
}

void TColl::AtDelete(qsizetype index)
{
    CheckIndex(index);
    FItems.removeAt(index);
}

void TColl::Delete(TKBaseObject* item)
{
    const qsizetype index = IndexOf(item);
    if (index >= 0)
        FItems.removeAt(index);
}

void TColl::DeleteAll()
{
    FItems.clear();
}

void TColl::AtFree(qsizetype index)
{
    CheckIndex(index);
    // The pointer leaves the list before it is freed, so the list never refers to a freed item.
    TKBaseObject* item = FItems.takeAt(index);
    FreeItem(item);
}

void TColl::FreeI(TKBaseObject* item)
{
    const qsizetype index = IndexOf(item);
    if (index >= 0)
        AtFree(index);
}

void TColl::FreeAll()
{
    // Taken first, so that an item's clean-up never sees a half-emptied list.
    const QList<TKBaseObject*> items = std::move(FItems);
    FItems.clear();
    for (TKBaseObject* item : items)
        FreeItem(item);
}

void TColl::Truncate(qsizetype newCount)
{
    // Works from the end, so the remaining items keep their positions. A negative newCount empties
    // the collection, and one at or above the count changes nothing.
    while (FItems.size() > newCount && !FItems.isEmpty())
        AtFree(FItems.size() - 1);
}

void TColl::Exchange(qsizetype index1, qsizetype index2)
{
    CheckIndex(index1);
    CheckIndex(index2);
    FItems.swapItemsAt(index1, index2);
}

void TColl::Pack()
{
    FItems.removeAll(nullptr);
}

TKBaseObject* TColl::FirstThat(const TDCEnumFunc& test) const
{
    // Walks the live list, so the test must not add or remove items. It must also cope with null
    // entries, which are passed on like the rest.
    for (TKBaseObject* item : FItems) {
        if (test(item))
            return item;
    }
    return nullptr;
}

TKBaseObject* TColl::LastThat(const TDCEnumFunc& test) const
{
    for (auto it = FItems.crbegin(); it != FItems.crend(); ++it) {
        if (test(*it))
            return *it;
    }
    return nullptr;
}

void TColl::ForEach(const TDCEnumProc& action) const
{
    // A copy, so that the action may change the collection.
    const QList<TKBaseObject*> items = FItems;
    // The action may free the item it is given, but not one still to be visited, because the copy
    // holds the same raw pointers.
    for (TKBaseObject* item : items)
        action(item);
}

void TColl::AssignColl(const TColl& other)
{
    // Without this check, DeleteAll would empty the source before it is read.
    if (&other == this)
        return;
    DeleteAll();
    // Insert is virtual, so a sorted collection places the items by its own key instead of keeping
    // the other's order.
    for (TKBaseObject* item : other.FItems)
        Insert(item);
}

// Builds a new order of old positions, then rearranges the list in one step. With A B C D E,
// destIndex 3 and the listed positions 4, 0, the order is 1, 2, then 4, 0, then 3: B C E A D, and
// movedIndex is 2.
bool TColl::ExchangeList(qsizetype destIndex, const TColl& moveList, qsizetype& movedIndex)
{
    const qsizetype count = FItems.size();
    if (moveList.Count() == 0 || count == 0 || destIndex < 0)
        return false;
    std::vector<bool> listed(static_cast<size_t>(count), false);
    std::vector<qsizetype> positions;
    positions.reserve(static_cast<size_t>(moveList.Count()));
    for (TKBaseObject* entry : moveList.FItems) {
        auto* position = ObjectAs<TInt32Obj>(entry);
        // An entry that is no TInt32Obj counts as position -1 and raises the error below. The list
        // is still untouched at that point, so an error leaves the collection as it was.
        const qsizetype p = position ? position->Wert : -1;
        if (p < 0 || p >= count || listed[static_cast<size_t>(p)])
            RaiseListIndexError(p);
        listed[static_cast<size_t>(p)] = true;
        positions.push_back(p);
    }
    bool toEnd = false;
    if (destIndex > count - 1) {
        // A destination past the end becomes the last item, with toEnd noting that the block goes
        // behind it. In A B C D E with destIndex 9 and positions 1, 0 the result is C D E B A.
        destIndex = count - 1;
        toEnd = true;
    }
    if (listed[static_cast<size_t>(destIndex)])
        return false;

    std::vector<qsizetype> order;
    order.reserve(static_cast<size_t>(count));
    // Starts with the listed positions and gains those placed in front of the block, so that the
    // last loop adds exactly the rest and each old position appears once.
    std::vector<bool> taken = listed;
    for (qsizetype p = 0; p < destIndex; ++p) {
        if (!listed[static_cast<size_t>(p)]) {
            order.push_back(p);
            taken[static_cast<size_t>(p)] = true;
        }
    }
    if (toEnd) {
        order.push_back(count - 1);
        taken[static_cast<size_t>(count - 1)] = true;
    }
    // Must be read before the block is added: the number of items in front of it is the new
    // position of its first item.
    movedIndex = static_cast<qsizetype>(order.size());
    order.insert(order.end(), positions.begin(), positions.end());
    for (qsizetype p = 0; p < count; ++p) {
        if (!taken[static_cast<size_t>(p)])
            order.push_back(p);
    }
    QList<TKBaseObject*> reordered;
    reordered.reserve(count);
    for (const qsizetype p : order)
        reordered.append(FItems.at(p));
    FItems = std::move(reordered);
    return true;
}

void TColl::PrepareLoad()
{
    FreeAll();
}

void TColl::BeforeDestruction()
{
    // FreeItem is virtual. Called from the TColl destructor it would reach TColl's own version and
    // free items that a TObjPointerColl only refers to, so the release happens here.
    FreeAll();
    TSObject::BeforeDestruction();
}

void TColl::Store(TSWriter& writer)
{
    writer.WriteInt32(static_cast<qint32>(FItems.size()));
    for (TKBaseObject* item : FItems)
        PutItem(writer, item);
}

qint32 TColl::ReadItemCount(TSReader& reader)
{
    const qint32 count = reader.ReadInt32();
    // Each item takes at least the two bytes of its type id, so an impossible count is caught
    // before the items are read. The product is 64-bit because doubling a large count would
    // overflow 32 bits. Zero or a negative count passes through, and the loading loops then read
    // nothing.
    if (count > 0)
        reader.CheckRemaining(qint64(count) * 2);
    return count;
}

void TColl::Load(TSReader& reader)
{
    PrepareLoad();
    const qint32 count = ReadItemCount(reader);
    // GetItem and Insert are both virtual, so a derived class can change how an item is read or
    // where it goes without replacing Load.
    for (qint32 i = 0; i < count; ++i)
        Insert(GetItem(reader));
}

TKBaseObject* TColl::GetItemOfClass(TSReader& reader, TKClass itemClass)
{
    TKBaseObject* item = reader.Get();
    if (!item || !item->InheritsFrom(itemClass)) {
        // The object just read is in no collection yet, so it has to be released here before the
        // exception leaves.
        FreeObject(item);
        throw EKolvexError::CreateRes(TK_Coll_impl::kMsgBadBlock);
    }
    return item;
}

void TObjPointerColl::FreeItem(TKBaseObject*)
{
}

// ---------------------------------------------------------------------------------------------

int TSortedColl::Compare(TSortKey, TSortKey) const
{
    return 0;
}

TSortKey TSortedColl::KeyOf(TKBaseObject* item) const
{
    return item;
}

bool TSortedColl::Search(TSortKey key, qsizetype& index) const
{
    return TK_Coll_impl::sortedSearch(
        FItems.size(), FDuplicates, [&](qsizetype i) { return Compare(KeyOf(FItems.at(i)), key); }, index);
}

bool TSortedColl::Insert(TKBaseObject* item)
{
    qsizetype index = 0;
    if (Search(KeyOf(item), index) && !FDuplicates) {
        // After a false result the caller must not use the item again, unless FreeItem is
        // overridden to keep it. The key is read before this point, since it may point into the
        // item.
        FreeItem(item);
        return false;
    }
    FItems.insert(index, item);
    return true;
}

qsizetype TSortedColl::IndexOf(TKBaseObject* item) const
{
    const TSortKey key = KeyOf(item);
    qsizetype index = 0;
    if (!Search(key, index))
        return -1;
    return TK_Coll_impl::referenceInRun(FItems, item, index, FDuplicates,
                                        [&](qsizetype i) { return Compare(KeyOf(FItems.at(i)), key) == 0; });
}

qsizetype TSortedColl::FirstIndexOf(TKBaseObject* item) const
{
    const TSortKey key = KeyOf(item);
    qsizetype index = 0;
    if (!Search(key, index))
        return -1;
    // Search returns the start of the run only when duplicates are allowed; otherwise it may stop
    // inside a run of equal keys, so this steps back to the first.
    while (index > 0 && Compare(KeyOf(FItems.at(index - 1)), key) == 0)
        --index;
    return index;
}

void TSortedColl::Store(TSWriter& writer)
{
    TColl::Store(writer);
    writer.WriteBoolean(FDuplicates);
}

void TSortedColl::Load(TSReader& reader)
{
    PrepareLoad();
    const qint32 count = ReadItemCount(reader);
    // The duplicates flag follows the items in the stream, so Insert could not yet know whether to
    // refuse equals. Appending relies on the stored order being the key order, which Search needs.
    for (qint32 i = 0; i < count; ++i)
        FItems.append(GetItem(reader));
    FDuplicates = reader.ReadBoolean();
}

// ---------------------------------------------------------------------------------------------

int TSortedByStringColl::Compare(const QString&, const QString&) const
{
    return 0;
}

QString TSortedByStringColl::KeyOf(TKBaseObject*) const
{
    return QString();
}

bool TSortedByStringColl::Search(const QString& key, qsizetype& index) const
{
    // Keys are compared as text values, not through pointers, so KeyOf runs once for each probe.
    // Index is set on a miss too, and Insert uses it as the place for the new item.
    return TK_Coll_impl::sortedSearch(
        FItems.size(), FDuplicates, [&](qsizetype i) { return Compare(KeyOf(FItems.at(i)), key); }, index);
}

bool TSortedByStringColl::Insert(TKBaseObject* item)
{
    qsizetype index = 0;
    if (Search(KeyOf(item), index) && !FDuplicates) {
        FreeItem(item);
        return false;
    }
    FItems.insert(index, item);
    return true;
}

qsizetype TSortedByStringColl::IndexOf(TKBaseObject* item) const
{
    const QString key = KeyOf(item);
    qsizetype index = 0;
    if (!Search(key, index))
        return -1;
    return TK_Coll_impl::referenceInRun(FItems, item, index, FDuplicates,
                                        [&](qsizetype i) { return Compare(KeyOf(FItems.at(i)), key) == 0; });
}

void TSortedByStringColl::Store(TSWriter& writer)
{
    TColl::Store(writer);
    // The flag comes after the items, and Load reads it in the same place; moving it would make
    // existing streams unreadable.
    writer.WriteBoolean(FDuplicates);
}

void TSortedByStringColl::Load(TSReader& reader)
{
    PrepareLoad();
    const qint32 count = ReadItemCount(reader);
    for (qint32 i = 0; i < count; ++i)
        FItems.append(GetItem(reader));
    FDuplicates = reader.ReadBoolean();
}

// ---------------------------------------------------------------------------------------------

void TInt16Obj::Store(TSWriter& writer)
{
    writer.WriteInt16(Wert);
}

void TInt16Obj::Load(TSReader& reader)
{
    Wert = reader.ReadInt16();
}

int TSortedInt16Coll::Compare(TSortKey key1, TSortKey key2) const
{
    return TK_Coll_impl::compareValues(*static_cast<const qint16*>(key1), *static_cast<const qint16*>(key2));
}

TSortKey TSortedInt16Coll::KeyOf(TKBaseObject* item) const
{
    // The key points into the item itself, so it is valid only while the item lives, and a null
    // item has no key.
    return &static_cast<TInt16Obj*>(item)->Wert;
}

TKBaseObject* TSortedInt16Coll::GetItem(TSReader& reader)
{
    return GetItemOfClass(reader, ClassOf<TInt16Obj>());
}

quint16 TSortedInt16Coll::GetFirstFreeInt() const
{
    // Works in 32 bits so that last + 1 cannot overflow. Equal neighbours do no harm: for 1, 1, 3
    // the walk stops at 3 and returns 2. With 1 to 32767 all held the result is 32768, which fits
    // only the unsigned return type.
    qint32 last = 0;
    for (qsizetype i = 0; i < FItems.size(); ++i) {
        const qint32 value = Item(i)->Wert;
        if (value > last + 1)
            return static_cast<quint16>(last + 1);
        last = value;
    }
    return static_cast<quint16>(last + 1);
}

qint32 TSortedInt16Coll::GetNextFreeInt() const
{
    if (FItems.isEmpty())
        return 1;
    // The last item is the largest in signed order. A lone -1 reads as 65535 and gives 65536,
    // which is why the result is 32 bits wide.
    return qint32(static_cast<quint16>(Item(FItems.size() - 1)->Wert)) + 1;
}

qsizetype TSortedInt16Coll::HasValue(qint16 value) const
{
    for (qsizetype i = 0; i < FItems.size(); ++i) {
        if (Item(i)->Wert == value)
            return i;
    }
    return -1;
}

QString TSortedInt16Coll::GetAsString(QChar separator) const
{
    QString text;
    for (qsizetype i = 0; i < FItems.size(); ++i) {
        if (i > 0)
            text += separator;
        text += QString::number(Item(i)->Wert);
    }
    return text;
}

// ---------------------------------------------------------------------------------------------

int TSortedWORD32Coll::Compare(TSortKey key1, TSortKey key2) const
{
    return TK_Coll_impl::compareValues(*static_cast<const quint32*>(key1), *static_cast<const quint32*>(key2));
}

TSortKey TSortedWORD32Coll::KeyOf(TKBaseObject* item) const
{
    return &static_cast<TWORD32Object*>(item)->ID;
}

TKBaseObject* TSortedWORD32Coll::GetItem(TSReader& reader)
{
    return GetItemOfClass(reader, ClassOf<TWORD32Object>());
}

quint32 TSortedWORD32Coll::GetFirstFreeWORD32() const
{
    // Counting starts from 0 whether or not an item holds it, so 0 is not offered as free at the
    // start: for 1, 2, 5 the walk stops at 5 and returns 3.
    quint32 last = 0;
    for (qsizetype i = 0; i < FItems.size(); ++i) {
        const quint32 value = Item(i)->ID;
        if (value > last + 1)
            return last + 1;
        last = value;
    }
    return last + 1;
}

quint32 TSortedWORD32Coll::GetID(qsizetype index) const
{
    return static_cast<TWORD32Object*>(At(index))->ID;
}

void TSortedWORD32Coll::AddID(quint32 id)
{
    // Insert takes over the new object. If the id is held already and duplicates are not allowed,
    // Insert frees it, so nothing is left for the caller to release.
    Insert(new TWORD32Object(id));
}

// ---------------------------------------------------------------------------------------------

int TSortedRealColl::Compare(TSortKey key1, TSortKey key2) const
{
    return TK_Coll_impl::compareValues(*static_cast<const double*>(key1), *static_cast<const double*>(key2));
}

TSortKey TSortedRealColl::KeyOf(TKBaseObject* item) const
{
    return &static_cast<TRealObj*>(item)->Wert;
}

TKBaseObject* TSortedRealColl::GetItem(TSReader& reader)
{
    return GetItemOfClass(reader, ClassOf<TRealObj>());
}

double TSortedRealColl::Median() const
{
    const qsizetype n = FItems.size();
    if (n == 0)
        return 0.0;
    if (n % 2 == 1)
        return Item(n / 2)->Wert;
    // Relies on the sorted order. With four values these are positions 1 and 2, the second and
    // third smallest.
    return (Item(n / 2 - 1)->Wert + Item(n / 2)->Wert) / 2.0;
}

double TSortedRealColl::Percentile(double percent) const
{
    const qsizetype n = FItems.size();
    if (n == 0 || percent < 0.0 || percent > 100.0)
        return 0.0;
    // Ranks below the first value give the smallest value, the top rank the largest.
    const auto value = [&](qsizetype rank) { return Item(std::clamp<qsizetype>(rank, 1, n) - 1)->Wert; };
    // Ranks count from 1. Four values at 50 percent give r = 2, a whole rank, so the result is the
    // mean of the second and third values.
    const double r = double(n) * (percent / 100.0);
    const double whole = std::floor(r);
    if (r == whole) {
        const auto k = static_cast<qsizetype>(whole);
        // The mean needs a neighbour on both sides of the cut. At 0 percent k is 0 and at 100
        // percent it is n, so those take a single value, with rank 0 raised to 1.
        if (k >= 1 && k <= n - 1)
            return (value(k) + value(k + 1)) / 2.0;
        return value(k);
    }
    auto k = static_cast<qsizetype>(whole);
    const double fraction = r - whole;
    // An exact half goes to the even rank: five values at 50 percent give 2.5 and take the second
    // value, seven give 3.5 and take the fourth.
    if (fraction > 0.5 || (fraction == 0.5 && k % 2 == 1))
        ++k;
    return value(k);
}

// ---------------------------------------------------------------------------------------------

int TSortedRealRecords::Compare(TSortKey key1, TSortKey key2) const
{
    const double a = *static_cast<const double*>(key1);
    const double b = *static_cast<const double*>(key2);
    // The tolerance test must come before the ordering, or nearly equal values would be sorted as
    // different keys. Without duplicates, a value this close to one already held is refused.
    if (SameRealValue(a, b))
        return 0;
    return a < b ? -1 : 1;
}

TSortKey TSortedRealRecords::KeyOf(TKBaseObject* item) const
{
    return &static_cast<TRealRecord*>(item)->Value;
}

TKBaseObject* TSortedRealRecords::GetItem(TSReader& reader)
{
    return GetItemOfClass(reader, ClassOf<TRealRecord>());
}

// ---------------------------------------------------------------------------------------------

int TSortedIDIndexColl::Compare(TSortKey key1, TSortKey key2) const
{
    return TK_Coll_impl::compareValues(*static_cast<const qint32*>(key1), *static_cast<const qint32*>(key2));
}

TSortKey TSortedIDIndexColl::KeyOf(TKBaseObject* item) const
{
    return &static_cast<TIDIndexObj*>(item)->ID;
}

TKBaseObject* TSortedIDIndexColl::GetItem(TSReader& reader)
{
    return GetItemOfClass(reader, ClassOf<TIDIndexObj>());
}

TID1VsID2::TID1VsID2()
    : ID1ID2(new TSortedIDIndexColl(false))
    , ID2ID1(new TSortedIDIndexColl(false))
{
}

void TID1VsID2::Insert(qint32 id1, qint32 id2)
{
    // Each side decides on its own. After the pairs 1, 10 and 1, 20 the first side still maps 1 to
    // 10, while the second maps both 10 and 20 to 1.
    ID1ID2->Insert(new TIDIndexObj(id1, id2));
    ID2ID1->Insert(new TIDIndexObj(id2, id1));
}

qint32 TID1VsID2::GetID2(qint32 id1) const
{
    qsizetype index = 0;
    // Search expects a pointer to a qint32, the type that Compare reads. A stored partner of -1
    // cannot be told from a missing entry.
    return ID1ID2->Search(&id1, index) ? ID1ID2->Item(index)->Index : -1;
}

qint32 TID1VsID2::GetID1(qint32 id2) const
{
    qsizetype index = 0;
    return ID2ID1->Search(&id2, index) ? ID2ID1->Item(index)->Index : -1;
}

// ---------------------------------------------------------------------------------------------

void RegisterCollStreamClasses()
{
    // These numbers identify the classes in stored streams, so they must stay the same for
    // existing data to load.
    RegisterStreamClass<TColl>(50);
    RegisterStreamClass<TInt16Obj>(71);
}
