/*
 * Checks who owns the items of a collection, how sorted collections place and find them, and what
 * bytes they are stored as. Items are mostly probes that add their name to a shared log when they
 * are destroyed, so a test can prove which ones were released and in what order. Two small sorted
 * classes order the probes by number or by text and thereby drive the base classes' insert and
 * search. The stream tests write a collection to bytes, compare them, and load them back or feed
 * in damaged ones.
 */
#include "core/collections/TK_Coll.h"

#include "core/collections/TStringList.h"
#include "tests/core/model/TK_Stream_fixture.h"

#include <QtCore/QSet>

namespace TK_Coll_test {
namespace {

// Names in the order of release. Every probe writes here, also those destroyed at the end of a
// test, so SetUp has to clear it before the next one.
QStringList gFreed;

// A stream item that records its release.
class TCollProbe : public TSObject {
    TK_DECLARE_CLASS(TCollProbe, TSObject)
public:
    TCollProbe() = default;
    explicit TCollProbe(const QString& name, int key = 0)
        : Name(name)
        , Key(key)
    {
    }
    QString Name;
    int Key = 0;

protected:
    // Protected, so a probe cannot live on the stack or be deleted directly; it goes through Free,
    // a collection or TKOwned. Name is still intact while the destructor body runs.
    ~TCollProbe() override { gFreed.append(Name); }
};

// Probes sorted by Key.
class TProbeSortedColl : public TSortedColl {
    TK_DECLARE_CLASS(TProbeSortedColl, TSortedColl)
public:
    explicit TProbeSortedColl(bool dups = false)
        : TSortedColl(dups)
    {
    }
    int Compare(TSortKey a, TSortKey b) const override
    {
        const int x = *static_cast<const int*>(a);
        const int y = *static_cast<const int*>(b);
        // Compared instead of subtracted, because x - y can overflow for keys far apart and then
        // give the wrong sign.
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    // The key is an address inside the item, so it is valid only while the item lives, and Key
    // must not change while the item is in the collection.
    TSortKey KeyOf(TKBaseObject* item) const override { return &static_cast<TCollProbe*>(item)->Key; }
};

// Probes sorted by Name without regard to case.
class TProbeByName : public TSortedByStringColl {
    TK_DECLARE_CLASS(TProbeByName, TSortedByStringColl)
public:
    explicit TProbeByName(bool dups = false)
        : TSortedByStringColl(dups)
    {
    }
    int Compare(const QString& a, const QString& b) const override { return QString::compare(a, b, Qt::CaseInsensitive); }
    QString KeyOf(TKBaseObject* item) const override { return static_cast<TCollProbe*>(item)->Name; }
};

QStringList Names(const TColl& coll)
{
    QStringList names;
    for (qsizetype i = 0; i < coll.Count(); ++i) {
        auto* probe = ObjectAs<TCollProbe>(coll.At(i));
        // A null item shows as "-", so its position stays visible in the expected list.
        names.append(probe ? probe->Name : QStringLiteral("-"));
    }
    return names;
}

class CollTest : public StreamFixture {
protected:
    void SetUp() override
    {
        StreamFixture::SetUp();
        gFreed.clear();
        // Registering these classes twice raises, as StartRoutineRegistersOnce shows. The base
        // set-up therefore runs first and has to leave them unregistered for each test.
        RegisterCollStreamClasses();
    }
};

TEST_F(CollTest, OwningCollectionFreesWhatItRemovesWithFree)
{
    TKOwned<TColl> coll(new TColl);
    auto* a = new TCollProbe(QStringLiteral("A"));
    auto* b = new TCollProbe(QStringLiteral("B"));
    auto* c = new TCollProbe(QStringLiteral("C"));
    auto* d = new TCollProbe(QStringLiteral("D"));
    EXPECT_TRUE(coll->Insert(a));
    coll->Insert(c);
    coll->AtInsert(1, b);
    // An index equal to Count appends, and null is a valid item until Pack removes it.
    coll->AtInsert(3, nullptr);
    EXPECT_EQ(Names(*coll), QStringList({"A", "B", "C", "-"}));
    coll->Pack();
    EXPECT_EQ(coll->Count(), 3);
    EXPECT_EQ(coll->IndexOf(c), 2);
    EXPECT_EQ(coll->IndexOf(d), -1);

    // AtDelete and Delete hand the item back to the caller. The test still holds a and c, and
    // inserts them again below.
    coll->AtDelete(0);  // not freed
    coll->Delete(c);    // not freed
    coll->Delete(d);    // absent: nothing
    EXPECT_TRUE(gFreed.isEmpty());
    EXPECT_EQ(Names(*coll), QStringList({"B"}));
    coll->Insert(a);
    coll->Insert(c);
    coll->Exchange(0, 2);
    EXPECT_EQ(Names(*coll), QStringList({"C", "A", "B"}));

    coll->AtPut(1, d);  // frees A
    EXPECT_EQ(gFreed, QStringList({"A"}));
    coll->AtPut(1, d);  // the same item again is not freed
    EXPECT_EQ(gFreed, QStringList({"A"}));
    coll->FreeI(b);
    // b points to a destroyed object by now, so the search may compare its address but must not
    // look into it.
    coll->FreeI(b);  // absent now
    EXPECT_EQ(gFreed, QStringList({"A", "B"}));
    coll->AtFree(0);
    EXPECT_EQ(gFreed, QStringList({"A", "B", "C"}));
    coll.reset();
    EXPECT_EQ(gFreed, QStringList({"A", "B", "C", "D"}));
}

TEST_F(CollTest, TruncateFreeAllAndPointerCollections)
{
    TKOwned<TColl> coll(new TColl);
    for (const char* n : {"A", "B", "C"})
        coll->Insert(new TCollProbe(QString::fromLatin1(n)));
    coll->Truncate(1);
    EXPECT_EQ(gFreed, QStringList({"C", "B"}));
    coll->Truncate(0);
    EXPECT_EQ(coll->Count(), 0);
    EXPECT_EQ(gFreed, QStringList({"C", "B", "A"}));

    gFreed.clear();
    TKOwned<TCollProbe> held(new TCollProbe(QStringLiteral("P")));
    {
        // The block destroys this collection while it still refers to the probe and before held
        // releases it. The empty log afterwards covers AtFree, FreeAll and the destructor, none of
        // which may free an item here.
        TKOwned<TObjPointerColl> pointers(new TObjPointerColl);
        pointers->Insert(held.get());
        pointers->Insert(held.get());
        pointers->AtFree(0);
        pointers->FreeAll();
        EXPECT_EQ(pointers->Count(), 0);
        pointers->Insert(held.get());
    }
    EXPECT_TRUE(gFreed.isEmpty());
}

TEST_F(CollTest, IndexOutOfRangeRaisesTheListIndexError)
{
    TKOwned<TColl> coll(new TColl);
    coll->Insert(new TCollProbe(QStringLiteral("A")));
    EXPECT_THROW(coll->At(1), EListError);
    EXPECT_THROW(coll->At(-1), EListError);
    EXPECT_THROW(coll->AtDelete(1), EListError);
    EXPECT_THROW(coll->AtFree(1), EListError);
    EXPECT_THROW(coll->AtPut(1, nullptr), EListError);
    // With one item, index 1 would still append; 2 is the first position that AtInsert refuses.
    EXPECT_THROW(coll->AtInsert(2, nullptr), EListError);
    EXPECT_THROW(coll->Exchange(0, 1), EListError);
    EXPECT_EQ(coll->Count(), 1);
}

TEST_F(CollTest, IterationAndAssignColl)
{
    TKOwned<TColl> coll(new TColl);
    for (const char* n : {"A", "Bx", "C", "Dx"})
        coll->Insert(new TCollProbe(QString::fromLatin1(n)));
    const auto endsWithX = [](TKBaseObject* item) { return static_cast<TCollProbe*>(item)->Name.endsWith(u'x'); };
    EXPECT_EQ(static_cast<TCollProbe*>(coll->FirstThat(endsWithX))->Name, QStringLiteral("Bx"));
    EXPECT_EQ(static_cast<TCollProbe*>(coll->LastThat(endsWithX))->Name, QStringLiteral("Dx"));
    EXPECT_EQ(coll->FirstThat([](TKBaseObject*) { return false; }), nullptr);
    QStringList seen;
    coll->ForEach([&](TKBaseObject* item) { seen.append(static_cast<TCollProbe*>(item)->Name); });
    EXPECT_EQ(seen, QStringList({"A", "Bx", "C", "Dx"}));

    TKOwned<TObjPointerColl> view(new TObjPointerColl);
    view->Insert(new TCollProbe(QStringLiteral("dropped")));  // not owned by the view: freed below
    TKBaseObject* dropped = view->At(0);
    // Drops the former entry without freeing it and takes over the pointers, not copies, so the
    // items still belong to coll and the view must not be used after they are gone.
    view->AssignColl(*coll);
    EXPECT_EQ(Names(*view), Names(*coll));
    EXPECT_EQ(view->At(2), coll->At(2));
    dropped->Free();
}

TEST_F(CollTest, ExchangeListMovesABlock)
{
    struct Case {
        qsizetype dest;
        QList<int> move;
        bool done;
        QStringList order;
        qsizetype moved;
    };
    // The list to move holds positions, and moved returns where the block begins, or -1 if nothing
    // happened. Taking D and E (3, 4) out leaves A B C, and putting them in at 1 gives A D E B C.
    // A target of 9 is cut to the end, here 4. The listed order counts: 4, 2 puts E before C.
    // Moving item 3 to 3 changes nothing and returns false.
    const Case cases[] = {
        {1, {3, 4}, true, {"A", "D", "E", "B", "C"}, 1},
        {9, {0}, true, {"B", "C", "D", "E", "A"}, 4},
        {3, {3}, false, {"A", "B", "C", "D", "E"}, -1},
        {0, {4, 2}, true, {"E", "C", "A", "B", "D"}, 0},
        {-1, {1}, false, {"A", "B", "C", "D", "E"}, -1},
        {2, {}, false, {"A", "B", "C", "D", "E"}, -1},
    };
    for (const Case& c : cases) {
        TKOwned<TColl> coll(new TColl);
        for (const char* n : {"A", "B", "C", "D", "E"})
            coll->Insert(new TCollProbe(QString::fromLatin1(n)));
        TKOwned<TColl> move(new TColl);
        for (const int p : c.move)
            move->Insert(new TInt32Obj(p));
        qsizetype moved = -1;
        EXPECT_EQ(coll->ExchangeList(c.dest, *move, moved), c.done) << c.dest;
        EXPECT_EQ(Names(*coll), c.order) << c.dest;
        EXPECT_EQ(moved, c.moved) << c.dest;
    }
    // Positions outside the collection or listed twice are refused before anything moves.
    TKOwned<TColl> coll(new TColl);
    coll->Insert(new TCollProbe(QStringLiteral("A")));
    coll->Insert(new TCollProbe(QStringLiteral("B")));
    for (const QList<int>& bad : {QList<int>{5}, QList<int>{1, 1}}) {
        TKOwned<TColl> move(new TColl);
        for (const int p : bad)
            move->Insert(new TInt32Obj(p));
        qsizetype moved = -1;
        EXPECT_THROW(coll->ExchangeList(0, *move, moved), EListError);
        EXPECT_EQ(Names(*coll), QStringList({"A", "B"}));
    }
    gFreed.clear();
}

// --- Sorted collections ----------------------------------------------------------------------

TEST_F(CollTest, SortedInsertRefusesOrOrdersDuplicates)
{
    TKOwned<TProbeSortedColl> unique(new TProbeSortedColl(false));
    unique->Insert(new TCollProbe(QStringLiteral("k5"), 5));
    unique->Insert(new TCollProbe(QStringLiteral("k1"), 1));
    unique->Insert(new TCollProbe(QStringLiteral("k3"), 3));
    // A refused item is freed by the collection, so the caller must not use its pointer after
    // Insert returns false.
    EXPECT_FALSE(unique->Insert(new TCollProbe(QStringLiteral("again3"), 3)));
    EXPECT_EQ(gFreed, QStringList({"again3"}));
    EXPECT_EQ(Names(*unique), QStringList({"k1", "k3", "k5"}));

    TKOwned<TProbeSortedColl> dups(new TProbeSortedColl(true));
    dups->Insert(new TCollProbe(QStringLiteral("x"), 9));
    for (const char* n : {"A", "B", "C"})
        EXPECT_TRUE(dups->Insert(new TCollProbe(QString::fromLatin1(n), 4)));
    dups->Insert(new TCollProbe(QStringLiteral("first"), 0));
    // A new item goes in front of those with the same key, so A, B, C inserted in turn stand as C,
    // B, A.
    EXPECT_EQ(Names(*dups), QStringList({"first", "C", "B", "A", "x"}));
    EXPECT_TRUE(dups->AllowDups());

    struct Case {
        int key;
        bool found;
        qsizetype index;
    };
    // The keys in order are 0, 4, 4, 4, 9. A hit gives the first index of its run, so 4 gives 1. A
    // miss gives the place for an insert: -3 gives 0, 5 gives 4, and 10 gives 5, which equals
    // Count.
    const Case searches[] = {{4, true, 1}, {0, true, 0}, {-3, false, 0}, {5, false, 4}, {10, false, 5}};
    for (const Case& c : searches) {
        qsizetype index = -1;
        EXPECT_EQ(dups->Search(&c.key, index), c.found) << c.key;
        EXPECT_EQ(index, c.index) << c.key;
    }
}

TEST_F(CollTest, SortedOperationsOnAReferenceCompareIdentityWithinEqualKeys)
{
    TKOwned<TProbeSortedColl> unique(new TProbeSortedColl(false));
    auto* held = new TCollProbe(QStringLiteral("held"), 3);
    unique->Insert(new TCollProbe(QStringLiteral("k1"), 1));
    unique->Insert(held);
    // Has the same key as held but is not in the collection. FreeI and Delete must not take held
    // in its place, while FirstIndexOf looks at the key alone and finds it.
    TKOwned<TCollProbe> stranger(new TCollProbe(QStringLiteral("stranger"), 3));
    EXPECT_EQ(unique->IndexOf(held), 1);
    EXPECT_EQ(unique->IndexOf(stranger.get()), -1);
    EXPECT_EQ(unique->FirstIndexOf(stranger.get()), 1);  // by key
    unique->FreeI(stranger.get());
    unique->Delete(stranger.get());
    EXPECT_EQ(unique->Count(), 2);
    EXPECT_TRUE(gFreed.isEmpty());
    unique->FreeI(held);
    EXPECT_EQ(gFreed, QStringList({"held"}));

    TKOwned<TProbeSortedColl> dups(new TProbeSortedColl(true));
    auto* a = new TCollProbe(QStringLiteral("A"), 4);
    auto* b = new TCollProbe(QStringLiteral("B"), 4);
    dups->Insert(a);
    dups->Insert(b);
    dups->Insert(new TCollProbe(QStringLiteral("z"), 8));
    EXPECT_EQ(dups->IndexOf(a), 1);
    EXPECT_EQ(dups->IndexOf(b), 0);
    EXPECT_EQ(dups->IndexOf(stranger.get()), -1);
    // A stands at 1 behind B, yet the answer is the start of the run with its key.
    EXPECT_EQ(dups->FirstIndexOf(a), 0);
    EXPECT_EQ(dups->FirstIndexOf(stranger.get()), -1);
}

TEST_F(CollTest, LoadedRunOfEqualKeysWithoutDuplicatesFindsTheReference)
{
    // A stream may hold equal keys although duplicates are off; the items stay as stored.
    RegisterStreamClass<TCollProbe>(400);
    // TCollProbe reads no fields of its own, so the loaded probes all keep Key 0 and form one run.
    // The collection is built with duplicates allowed, and the stored flag turns that off.
    QByteArray bytes = Bytes({3, 0, 0, 0, 0x90, 0x01, 0x90, 0x01, 0x90, 0x01, 0});
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TSReader reader(&buffer);
    TKOwned<TProbeSortedColl> coll(new TProbeSortedColl(true));
    coll->Load(reader);
    ASSERT_EQ(coll->Count(), 3);
    EXPECT_FALSE(coll->AllowDups());
    // The duplicate flag cannot be used as a shortcut: a search that stopped at the first item
    // with the key would miss two of the three.
    for (qsizetype i = 0; i < 3; ++i)
        EXPECT_EQ(coll->IndexOf(coll->At(i)), i);
    EXPECT_EQ(coll->FirstIndexOf(coll->At(2)), 0);
}

TEST_F(CollTest, SortedByStringFollowsTheSameRules)
{
    TKOwned<TProbeByName> names(new TProbeByName(false));
    names->Insert(new TCollProbe(QStringLiteral("Mergel")));
    names->Insert(new TCollProbe(QStringLiteral("kies")));
    auto* sand = new TCollProbe(QStringLiteral("Sand"));
    names->Insert(sand);
    EXPECT_FALSE(names->Insert(new TCollProbe(QStringLiteral("KIES"))));
    EXPECT_EQ(gFreed, QStringList({"KIES"}));
    EXPECT_EQ(Names(*names), QStringList({"kies", "Mergel", "Sand"}));
    qsizetype index = -1;
    EXPECT_TRUE(names->Search(QStringLiteral("MERGEL"), index));
    EXPECT_EQ(index, 1);
    // Lehm belongs between kies and Mergel, so the index is 1 as for the hit above; only the
    // return value tells a hit from a miss.
    EXPECT_FALSE(names->Search(QStringLiteral("Lehm"), index));
    EXPECT_EQ(index, 1);
    TKOwned<TCollProbe> stranger(new TCollProbe(QStringLiteral("sand")));
    EXPECT_EQ(names->IndexOf(sand), 2);
    EXPECT_EQ(names->IndexOf(stranger.get()), -1);
    names->FreeI(stranger.get());
    EXPECT_EQ(names->Count(), 3);

    TKOwned<TProbeByName> dups(new TProbeByName(true));
    for (const char* n : {"a", "A", "b"})
        dups->Insert(new TCollProbe(QString::fromLatin1(n)));
    EXPECT_EQ(Names(*dups), QStringList({"A", "a", "b"}));
}

TEST_F(CollTest, Int16FreeNumbersAndText)
{
    struct Case {
        QList<qint16> values;
        quint16 firstFree;
        qint32 nextFree;
        QString text;
    };
    // The first free number fills gaps, the next one follows the largest: 1, 2, 4 gives 3 and 5,
    // and an empty collection gives 1 for both. For -1 the next is 65536, the successor of 65535,
    // which is -1 read as an unsigned 16-bit number, so the result needs a wider type.
    const Case cases[] = {
        {{1, 2, 4}, 3, 5, QStringLiteral("1;2;4")},
        {{2, 3}, 1, 4, QStringLiteral("2;3")},
        {{}, 1, 1, QString()},
        {{1, 2, 3}, 4, 4, QStringLiteral("1;2;3")},
        {{-1}, 0, 65536, QStringLiteral("-1")},
    };
    for (const Case& c : cases) {
        TKOwned<TSortedInt16Coll> coll(new TSortedInt16Coll(false));
        for (const qint16 v : c.values)
            coll->Insert(new TInt16Obj(v));
        EXPECT_EQ(coll->GetFirstFreeInt(), c.firstFree) << c.text.toStdString();
        EXPECT_EQ(coll->GetNextFreeInt(), c.nextFree) << c.text.toStdString();
        EXPECT_EQ(coll->GetAsString(u';'), c.text);
    }
    TKOwned<TSortedInt16Coll> coll(new TSortedInt16Coll(true));
    for (const qint16 v : {7, -3, 7, 0})
        coll->Insert(new TInt16Obj(v));
    EXPECT_EQ(coll->GetAsString(u','), QStringLiteral("-3,0,7,7"));
    // The result is the index of the first match, not a truth value: 0 would be a hit and -1 is a
    // miss.
    EXPECT_EQ(coll->HasValue(7), 2);
    EXPECT_EQ(coll->HasValue(5), -1);
}

TEST_F(CollTest, Word32IsUnsignedAndFindsFreeIds)
{
    TKOwned<TSortedWORD32Coll> ids(new TSortedWORD32Coll(false));
    // Read as signed, this id would be negative and sort to the front; it has to end up last. The
    // second 2 is dropped without an error.
    ids->AddID(0x80000000u);
    ids->AddID(1);
    ids->AddID(2);
    ids->AddID(2);
    ASSERT_EQ(ids->Count(), 3);
    EXPECT_EQ(ids->GetID(0), 1u);
    EXPECT_EQ(ids->GetID(2), 0x80000000u);
    EXPECT_EQ(ids->GetFirstFreeWORD32(), 3u);
    EXPECT_THROW(ids->GetID(3), EListError);
    TKOwned<TSortedWORD32Coll> gap(new TSortedWORD32Coll(false));
    gap->AddID(5);
    EXPECT_EQ(gap->GetFirstFreeWORD32(), 1u);
}

TEST_F(CollTest, MedianAndPercentile)
{
    const auto filled = [](const QList<double>& values) {
        TKOwned<TSortedRealColl> coll(new TSortedRealColl(true));
        for (const double v : values)
            coll->Insert(new TRealObj(v));
        return coll;
    };
    EXPECT_EQ(filled({4, 1, 3, 2})->Median(), 2.5);
    EXPECT_EQ(filled({})->Median(), 0.0);
    EXPECT_EQ(filled({7})->Median(), 7.0);
    EXPECT_EQ(filled({5, 1, 3})->Median(), 3.0);

    const auto ten = filled({10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
    struct Case {
        double percent;
        double value;
    };
    // The rank is r = count * percent / 100. A whole r gives the mean of that item and the next,
    // otherwise r is rounded, with halves going to the even number: 2.5 to 2, 7.5 to 8. A rank
    // that rounds to 0 is raised to the first item, and a percentage outside 0 to 100 gives 0.
    const Case cases[] = {
        {50, 55},   // mean of the 5th and 6th
        {25, 20},   // r = 2.5 rounds to 2
        {75, 80},   // r = 7.5 rounds to 8
        {10, 15},   // r = 1: mean of the 1st and 2nd
        {33, 30},   // r = 3.3 rounds to 3
        {0, 10},    // smallest
        {100, 100}, // largest
        {4, 10},    // r = 0.4: below the first rank
        {-1, 0},
        {101, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ten->Percentile(c.percent), c.value) << c.percent;
    for (const double p : {0.0, 30.0, 50.0, 100.0})
        EXPECT_EQ(filled({42})->Percentile(p), 42.0) << p;
    EXPECT_EQ(filled({})->Percentile(50), 0.0);
}

TEST_F(CollTest, RealRecordsCompareWithTolerance)
{
    int record1 = 0;
    int record2 = 0;
    TKOwned<TSortedRealRecords> records(new TSortedRealRecords(false));
    // The record pointers refer to local variables, so the collection may free its TRealRecord
    // items but not what they point to.
    EXPECT_TRUE(records->Insert(new TRealRecord(1.0, &record1)));
    EXPECT_FALSE(records->Insert(new TRealRecord(1.0 + 1e-13, &record2)));
    EXPECT_TRUE(records->Insert(new TRealRecord(1.0 + 1e-9, &record2)));
    EXPECT_TRUE(records->Insert(new TRealRecord(-5e-13, nullptr)));
    EXPECT_FALSE(records->Insert(new TRealRecord(5e-13, nullptr)));  // within the absolute 1e-12
    ASSERT_EQ(records->Count(), 3);
    // The order is -5e-13, 1.0, 1.0 + 1e-9. Finding record1 here shows that the refused record did
    // not replace the one already held.
    EXPECT_EQ(records->Item(1)->DataRecord, &record1);

    // The plain real collection has no tolerance, so values 1e-13 apart are two different keys.
    TKOwned<TSortedRealColl> exact(new TSortedRealColl(false));
    EXPECT_TRUE(exact->Insert(new TRealObj(1.0)));
    EXPECT_TRUE(exact->Insert(new TRealObj(1.0 + 1e-13)));
}

TEST_F(CollTest, IdMappingBothWays)
{
    TKOwned<TID1VsID2> map(new TID1VsID2);
    map->Insert(10, 200);
    map->Insert(11, 100);
    // Each side refuses duplicates of its own key only, so the two can disagree: 300 leads to 10,
    // but 10 still leads to 200. This is why the counts below are 2 and 3.
    map->Insert(10, 300);  // id1 10 is refused, id2 300 is new on the other side
    EXPECT_EQ(map->GetID2(10), 200);
    EXPECT_EQ(map->GetID2(11), 100);
    EXPECT_EQ(map->GetID2(12), -1);
    EXPECT_EQ(map->GetID1(200), 10);
    EXPECT_EQ(map->GetID1(300), 10);
    EXPECT_EQ(map->GetID1(999), -1);
    EXPECT_EQ(map->ID1ID2->Count(), 2);
    EXPECT_EQ(map->ID2ID1->Count(), 3);
}

// --- Stream form ------------------------------------------------------------------------------

TEST_F(CollTest, SortedInt16CollStreamForm)
{
    TKOwned<TSortedInt16Coll> coll(new TSortedInt16Coll(true));
    coll->Insert(new TInt16Obj(7));
    coll->Insert(new TInt16Obj(5));
    RegisterStreamClass<TSortedInt16Coll>(500);
    // Store writes the contents without the class id, in sorted order although 7 was inserted
    // first. Put, used below, writes the id in front, so Get can create the right class; that
    // needs the registration above.
    const QByteArray stored = Written([&](TSWriter& w) { coll->Store(w); });
    EXPECT_EQ(stored, Bytes({2, 0, 0, 0, 71, 0, 5, 0, 71, 0, 7, 0, 1}));

    const QByteArray put = Written([&](TSWriter& w) { w.Put(coll.get()); });
    ReadFrom(put, [](TSReader& r) {
        TKOwned<TSObject> back(r.Get());
        auto* loaded = ObjectAs<TSortedInt16Coll>(back.get());
        ASSERT_NE(loaded, nullptr);
        EXPECT_TRUE(loaded->AllowDups());
        EXPECT_EQ(loaded->GetAsString(u','), QStringLiteral("5,7"));
    });
}

TEST_F(CollTest, CollectionRoundTripKeepsOrderAndNullItems)
{
    TKOwned<TColl> coll(new TColl);
    coll->Insert(new TInt16Obj(3));
    // The null item has to keep its place in the stream, or the inner collection would move up to
    // index 1.
    coll->Insert(nullptr);
    auto* inner = new TColl;
    inner->Insert(new TInt16Obj(-1));
    coll->Insert(inner);
    const QByteArray bytes = Written([&](TSWriter& w) { w.Put(coll.get()); });
    EXPECT_EQ(bytes, Bytes({50, 0, 3, 0, 0, 0, 71, 0, 3, 0, 0, 0, 50, 0, 1, 0, 0, 0, 71, 0, 0xFF, 0xFF}));
    ReadFrom(bytes, [&](TSReader& r) {
        TKOwned<TSObject> back(r.Get());
        auto* loaded = ObjectAs<TColl>(back.get());
        ASSERT_NE(loaded, nullptr);
        ASSERT_EQ(loaded->Count(), 3);
        EXPECT_EQ(ObjectAs<TInt16Obj>(loaded->At(0))->Wert, 3);
        EXPECT_EQ(loaded->At(1), nullptr);
        auto* loadedInner = ObjectAs<TColl>(loaded->At(2));
        ASSERT_NE(loadedInner, nullptr);
        EXPECT_EQ(ObjectAs<TInt16Obj>(loadedInner->At(0))->Wert, -1);
    });

    // Loading into a filled collection releases what it held.
    TKOwned<TColl> reused(new TColl);
    reused->Insert(new TCollProbe(QStringLiteral("old")));
    // Load expects the contents only, so the two bytes of the class id that Put wrote are cut off.
    ReadFrom(bytes.mid(2), [&](TSReader& r) { reused->Load(r); });
    EXPECT_EQ(gFreed, QStringList({"old"}));
    EXPECT_EQ(reused->Count(), 3);
}

TEST_F(CollTest, PlainLoadUsesTheVirtualInsertSortedLoadKeepsStoredOrder)
{
    const QByteArray bytes = Bytes({3, 0, 0, 0, 71, 0, 9, 0, 71, 0, 2, 0, 71, 0, 2, 0, 0});
    // As a TColl stream (no flag byte) into a sorted collection's base Load: Insert sorts and refuses.
    TKOwned<TSortedInt16Coll> viaInsert(new TSortedInt16Coll(false));
    // The qualified call picks the base Load, but Insert is still virtual, so the stored 9, 2, 2
    // is sorted and the second 2 refused.
    ReadFrom(bytes, [&](TSReader& r) { viaInsert->TColl::Load(r); });
    EXPECT_EQ(viaInsert->GetAsString(u','), QStringLiteral("2,9"));

    // The sorted class's own Load keeps the stored order 9, 2, 2 without sorting. It also reads
    // the flag, which replaces the true given here, and so uses up all bytes.
    TKOwned<TSortedInt16Coll> stored(new TSortedInt16Coll(true));
    EXPECT_EQ(ReadFrom(bytes, [&](TSReader& r) { stored->Load(r); }), bytes.size());
    EXPECT_EQ(stored->GetAsString(u','), QStringLiteral("9,2,2"));
    EXPECT_FALSE(stored->AllowDups());
}

TEST_F(CollTest, DamagedCollectionStreams)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        quint16 id;  // of the error raised
    };
    // Each case breaks one rule: the count must fit the remaining bytes, an Int16 collection takes
    // neither null nor items of another class, item classes must be registered, and an item must
    // be complete. The error keeps the id of its specific cause, while the general bad block text
    // comes last in its list.
    const Case cases[] = {
        {"count beyond the bytes", Bytes({50, 0, 0xFF, 0xFF, 0xFF, 0x7F, 71, 0}), 2000},
        {"item of another class in an Int16 collection", Bytes({0xF4, 0x01, 1, 0, 0, 0, 50, 0, 0, 0, 0, 0, 0}), 1631},
        {"null item in an Int16 collection", Bytes({0xF4, 0x01, 1, 0, 0, 0, 0, 0, 0}), 1631},
        {"unknown item class", Bytes({50, 0, 1, 0, 0, 0, 99, 0}), 3208},
        {"cut item", Bytes({50, 0, 2, 0, 0, 0, 71, 0, 1, 0, 71}), 2000},
    };
    // Without this the two Int16 cases would already fail at the collection's own class with 3208
    // and never reach the item check.
    RegisterStreamClass<TSortedInt16Coll>(500);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EKolvexError e = CaughtError([&] { ReadFrom(c.bytes, [](TSReader& r) { r.Get(); }); });
        EXPECT_EQ(e.KDError(), c.id);
        EXPECT_EQ(e.Errors().last(), QStringLiteral("The file has an internal error (bad block)."));
    }
    // A negative count reads as empty.
    ReadFrom(Bytes({50, 0, 0xFF, 0xFF, 0xFF, 0xFF}), [](TSReader& r) {
        TKOwned<TSObject> back(r.Get());
        EXPECT_EQ(ObjectAs<TColl>(back.get())->Count(), 0);
    });
}

TEST_F(CollTest, StoringAnItemThatIsNoStreamObjectRaises3208)
{
    TKOwned<TColl> coll(new TColl);
    // Insert accepts the item, since a collection can be used without ever being stored; the error
    // comes only when Store needs a stream class for it.
    coll->Insert(new TRealObj(1.5));
    const EKolvexError e = CaughtError([&] { Written([&](TSWriter& w) { coll->Store(w); }); });
    EXPECT_EQ(e.KDError(), 3208);
    EXPECT_EQ(e.Message(), QStringLiteral("Class TRealObj not found."));
}

TEST_F(CollTest, StartRoutineRegistersOnce)
{
    EXPECT_EQ(GetStreamClass(50), ClassOf<TColl>());
    EXPECT_EQ(GetStreamClass(71), ClassOf<TInt16Obj>());
    // SetUp has already run the routine, so this is the second call, and it stops with an error
    // that names TColl.
    EXPECT_EQ(CaughtError([] { RegisterCollStreamClasses(); }).Message(), QStringLiteral("A class named TColl already exists."));
}

} // namespace
} // namespace TK_Coll_test
