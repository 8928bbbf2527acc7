/*
 * Checks the plain sign records of the drawing code: one-based access, resetting, comparing and
 * converting between the ten-place TDIN_Sign and the compact TDrawSign. Two builders reset a
 * record and fill its leading places, and the tests then alter single fields. In TDIN_Sign, places
 * 1 to 4 hold main components, while from place 5 on SQu is read as a percentage share;
 * conversion, share collection and the comparison modes depend on that split. Entries beyond a
 * count may hold old values, so many cases plant data there to see whether it is ignored.
 */
#include "graphics/primitives/GDI_KTC.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace GDI_KTC_test {
namespace {

// The background both Init functions leave behind. IsDINSignEmpty treats a used item with another
// background as content, even without a sign.
constexpr quint32 kWhite = 0xFFFFFF;

// The list must fit into MainSign, because the loop writes by index and not through the checked
// MainSignAt.
TDrawSign DrawSign(std::initializer_list<TSignQ> mainSigns, quint32 back = 0x00FF00, quint32 sign = 0x0000FF)
{
    TDrawSign s;
    // The reset must come first: it sets MainSignC to 0, and the loop uses that count as its write
    // index. It also zeroes NebenSign and AddSignC, which the builder does not fill.
    InitDrawSign(s);
    for (const TSignQ& q : mainSigns)
        s.MainSign[s.MainSignC++] = q;
    s.BackColor = back;
    s.SignColor = sign;
    return s;
}

// Items as (SIdx, SQu) from place 1, each with the colours given.
TDIN_Sign DINSign(std::initializer_list<std::pair<qint16, quint8>> items, quint32 back = 0x00FF00,
                  quint32 sign = 0x0000FF)
{
    TDIN_Sign d;
    InitDINSign(d);
    for (const auto& [index, quality] : items) {
        // The count is raised before the access because places start at 1: the first pair lands in
        // Item(1), and an eleventh would make Item throw. Proz keeps the 0 from the reset.
        ++d.SignCount;
        TDIN_SignItem& item = d.Item(d.SignCount);
        item.SIdx = index;
        item.SQu = quality;
        item.BackC = back;
        item.SignC = sign;
    }
    return d;
}

// Place n maps to array index n - 1, and a place outside the array throws instead of reaching
// neighbouring memory. Tests that mix the accessor with direct array access have to shift by one.
TEST(GDI_KTC, PlacesCountFromOneAndAreBounded)
{
    TDIN_Sign d;
    d.Item(1).SIdx = 7;
    d.Item(10).SIdx = 9;
    EXPECT_EQ(d.SignArray[0].SIdx, 7);
    EXPECT_EQ(d.SignArray[9].SIdx, 9);
    // Both ends matter: place 0 would become index -1, and place 11 would become index 10, one
    // past the last item.
    EXPECT_THROW(d.Item(0), std::out_of_range);
    EXPECT_THROW(d.Item(11), std::out_of_range);
    EXPECT_THROW(d.AddSignAt(5), std::out_of_range);
    TDIN_Kons k;
    k.Mark(2).DrType = 3;
    EXPECT_EQ(k.Marks[1].DrType, 3);
    EXPECT_THROW(k.Mark(3), std::out_of_range);
    TDIN_ShareList l;
    l.Item(6).SIdx = 4;
    EXPECT_EQ(l.Items[5].SIdx, 4);
    EXPECT_THROW(l.Item(7), std::out_of_range);
    TDrawSign s;
    s.MainSignAt(4).SIdx = 2;
    // 70000 exceeds the 16-bit maximum of 65535; a 16-bit field would wrap it to 4464.
    s.AddSignAt(1) = 70000;
    EXPECT_EQ(s.MainSign[3].SIdx, 2);
    EXPECT_EQ(s.AddSign[0], 70000) << "added sign numbers are 32-bit";
    EXPECT_THROW(s.MainSignAt(0), std::out_of_range);
    EXPECT_THROW(s.AddSignAt(5), std::out_of_range);
}

// The reset clears counts, secondary sign, colours and flag but leaves the array contents alone.
// Code that reads the arrays afterwards must therefore go by the counts.
TEST(GDI_KTC, InitDrawSignKeepsTheArrays)
{
    TDrawSign s = DrawSign({{5, 1}, {6, 2}});
    s.Transparent = true;
    s.NebenSign = {8, 1};
    s.AddSign[0] = 11;
    s.AddSignC = 1;
    InitDrawSign(s);
    EXPECT_EQ(s.MainSignC, 0);
    EXPECT_EQ(s.NebenSign, (TSignQ{0, 0}));
    EXPECT_EQ(s.BackColor, kWhite);
    EXPECT_EQ(s.SignColor, 0u);
    EXPECT_FALSE(s.Transparent);
    EXPECT_EQ(s.AddSignC, 0);
    EXPECT_EQ(s.MainSign[1], (TSignQ{6, 2}));
    EXPECT_EQ(s.AddSign[0], 11);
}

// Equality covers the entries below the counts, the counts themselves, the secondary sign and both
// colours. Transparent is left out, so a caller that cares about the flag has to compare it
// separately.
TEST(GDI_KTC, SameDrawSign)
{
    // Two main signs and one added sign leave unused places right behind the used ones:
    // MainSign[1] counts and MainSign[2] does not, AddSign[0] counts and AddSign[1] does not.
    const TDrawSign base = [] {
        TDrawSign s = DrawSign({{5, 1}, {6, 2}});
        s.NebenSign = {9, 2};
        s.AddSign[0] = 31;
        s.AddSignC = 1;
        return s;
    }();
    struct Case {
        const char* name;
        // A lambda without captures converts to a plain function pointer, so the table can hold
        // the change itself.
        void (*change)(TDrawSign&);
        bool same;
    };
    const Case cases[] = {
        {"unchanged", [](TDrawSign&) {}, true},
        {"only transparent", [](TDrawSign& s) { s.Transparent = true; }, true},
        {"a main sign beyond the count", [](TDrawSign& s) { s.MainSign[2] = {77, 4}; }, true},
        {"an added sign beyond the count", [](TDrawSign& s) { s.AddSign[1] = 99; }, true},
        {"a used main sign", [](TDrawSign& s) { s.MainSign[1].SIdx = 7; }, false},
        {"a used main sign's quality", [](TDrawSign& s) { s.MainSign[0].SQu = 3; }, false},
        {"the main sign count", [](TDrawSign& s) { s.MainSignC = 1; }, false},
        {"the secondary sign's quality", [](TDrawSign& s) { s.NebenSign.SQu = 1; }, false},
        {"the background", [](TDrawSign& s) { s.BackColor = kWhite; }, false},
        {"the sign colour", [](TDrawSign& s) { s.SignColor = 0; }, false},
        {"a used added sign", [](TDrawSign& s) { s.AddSign[0] = 32; }, false},
        {"the added sign count", [](TDrawSign& s) { s.AddSignC = 2; }, false},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps one change from leaking into the next.
        TDrawSign other = base;
        c.change(other);
        EXPECT_EQ(SameDrawSign(base, other), c.same) << c.name;
        // The swapped call checks symmetry. A comparison that took its loop length from one side
        // alone could answer differently here.
        EXPECT_EQ(SameDrawSign(other, base), c.same) << c.name;
    }
    TDrawSign corrupt = base;
    // 200 lies far beyond the array, so the comparison has to limit the count before looping;
    // otherwise it would read past the record.
    corrupt.MainSignC = 200;
    EXPECT_TRUE(SameDrawSign(corrupt, corrupt)) << "a corrupt count stays within the array";
}

// Unlike InitDrawSign, this reset also clears the items themselves, including those beyond the
// count.
TEST(GDI_KTC, InitAndEmptyDINSign)
{
    TDIN_Sign d = DINSign({{3, 1}, {4, 2}, {5, 3}, {6, 4}, {7, 20}, {8, 30}});
    d.AddSignC = 2;
    // Place 10 lies beyond the six used items, so a reset that stopped at SignCount would leave
    // this 50 behind.
    d.Item(10).Proz = 50;
    InitDINSign(d);
    EXPECT_EQ(d.SignCount, 0);
    EXPECT_EQ(d.AddSignC, 0);
    for (int place = 1; place <= TDIN_Sign::ItemCount; ++place)
        EXPECT_EQ(d.Item(place), (TDIN_SignItem{0, 0, 0, kWhite, 0, 0})) << place;
    EXPECT_TRUE(IsDINSignEmpty(d));

    struct Case {
        const char* name;
        TDIN_Sign sign;
        bool empty;
    };
    // A quality alone is not content: items with sign 0 on white count as empty whatever their
    // SQu.
    TDIN_Sign whiteItems = DINSign({{0, 1}, {0, 2}}, kWhite);
    TDIN_Sign coloured = DINSign({{0, 1}}, 0x808080);
    // SignCount stays 0 here, so the sign written to place 1 is not in use and the record still
    // counts as empty.
    TDIN_Sign unusedSign = DINSign({});
    unusedSign.Item(1).SIdx = 5;
    const Case cases[] = {
        {"no items", DINSign({}), true},
        {"items without sign on white", whiteItems, true},
        {"a background colour", coloured, false},
        {"a sign", DINSign({{0, 1}, {4, 1}}, kWhite), false},
        {"a sign beyond the count", unusedSign, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsDINSignEmpty(c.sign), c.empty) << c.name;
}

// The background is read from item 1 and falls back to white if that item has quality 0 or is not
// in use. Setting a colour either creates an item or recolours existing ones, depending on whether
// the sign is empty.
TEST(GDI_KTC, DINSignColours)
{
    EXPECT_EQ(GetDINSignBackColor(DINSign({{3, 1}}, 0x123456)), 0x123456u);
    EXPECT_EQ(GetDINSignBackColor(DINSign({{3, 0}}, 0x123456)), kWhite) << "item 1 without quality";
    TDIN_Sign unused = DINSign({});
    // The initialiser order is SIdx, SQu, SignC, BackC, Proz, then one more field, so the sign
    // colour precedes the background. SignCount is still 0, which is why the colour must not be
    // returned.
    unused.Item(1) = {3, 1, 0, 0x123456, 0, 0};
    EXPECT_EQ(GetDINSignBackColor(unused), kWhite) << "no item used";

    // A cleared sign becomes one full-width item of the colour.
    TDIN_Sign cleared = DINSign({});
    // A value other than the reset's 0 shows that SetDINSignColor leaves SignC untouched.
    cleared.Item(1).SignC = 0x0000FF;
    SetDINSignColor(cleared, 0xABCDEF);
    EXPECT_EQ(cleared.SignCount, 1);
    EXPECT_EQ(cleared.Item(1), (TDIN_SignItem{0, 1, 0x0000FF, 0xABCDEF, 100, 0})) << "the sign colour stays";
    // Otherwise only the used items that are not empty change.
    TDIN_Sign mixed = DINSign({{3, 1}, {0, 1}, {5, 1}}, 0x00FF00);
    // Item 2 has no sign, so the white background makes it empty and it must be skipped. Items 1
    // and 3 carry signs and take the new colour.
    mixed.Item(2).BackC = kWhite;
    mixed.Item(4).SIdx = 9;   // beyond the count
    SetDINSignColor(mixed, 0xABCDEF);
    EXPECT_EQ(mixed.Item(1).BackC, 0xABCDEFu);
    EXPECT_EQ(mixed.Item(2).BackC, kWhite);
    EXPECT_EQ(mixed.Item(3).BackC, 0xABCDEFu);
    EXPECT_EQ(mixed.Item(4).BackC, kWhite);
}

// The start value is the number of leading items to skip: with items 3 and 4, start 1 yields only
// sign 4. Signs are taken from the first four places, so five items from start 0 give four main
// signs. A start at or beyond the count gives an empty white sign with black as sign colour.
TEST(GDI_KTC, DINSignToDrawSign)
{
    struct Case {
        const char* name;
        TDIN_Sign sign;
        qint32 start;
        quint8 mainSignC;
        TSignQ first;
        quint32 back;
        quint32 signColor;
    };
    // Item 2 keeps 0x00FF00, which must not reach the result: an empty first item followed by a
    // used one gives white and black.
    TDIN_Sign gap = DINSign({{0, 1}, {5, 2}}, 0x00FF00);
    gap.Item(1).BackC = kWhite;   // item 1 empty, item 2 not
    // The sign colour differs from the reset's 0, so the result shows that it came from item 1
    // although no sign was appended.
    TDIN_Sign emptyFirst = DINSign({{0, 1}}, kWhite, 0x0000FF);
    const Case cases[] = {
        {"two main components", DINSign({{3, 1}, {4, 2}}), 0, 2, {3, 1}, 0x00FF00, 0x0000FF},
        {"skipping the first", DINSign({{3, 1}, {4, 2}}, 0x111111, 0x222222), 1, 1, {4, 2}, 0x111111, 0x222222},
        {"only main components", DINSign({{3, 1}, {4, 2}, {5, 1}, {6, 1}, {7, 20}}), 0, 4, {3, 1}, 0x00FF00,
         0x0000FF},
        {"count not above start", DINSign({{3, 1}}), 1, 0, {0, 0}, kWhite, 0},
        {"empty first item, a later one used: white and black", gap, 0, 1, {5, 2}, kWhite, 0},
        {"nothing appended: colours of the first item", emptyFirst, 0, 0, {0, 0}, kWhite, 0x0000FF},
        {"start beyond the items", DINSign({{3, 1}}), 12, 0, {0, 0}, kWhite, 0},
    };
    for (const Case& c : cases) {
        TDIN_Sign d = c.sign;
        d.AddSigns[0] = 41;
        // Index 3 lies beyond the AddSignC of 2, yet 44 is expected in the result: the whole array
        // is copied, not just the counted part.
        d.AddSigns[3] = 44;
        d.AddSignC = 2;
        // The target starts with foreign signs and colours, so a field the conversion forgets to
        // set would show up.
        TDrawSign s = DrawSign({{99, 9}}, 0x999999, 0x999999);
        DINSignToDrawSign(d, c.start, s);
        EXPECT_EQ(s.MainSignC, c.mainSignC) << c.name;
        // With no main sign the first array entry has no meaning and may still hold the old {99,
        // 9}, so it is checked only when counted.
        if (c.mainSignC > 0) {
            EXPECT_EQ(s.MainSign[0], c.first) << c.name;
        }
        EXPECT_EQ(s.BackColor, c.back) << c.name;
        EXPECT_EQ(s.SignColor, c.signColor) << c.name;
        EXPECT_EQ(s.NebenSign, (TSignQ{0, 0})) << c.name;
        EXPECT_EQ(s.AddSignC, 2) << c.name << ": the added signs are copied in every case";
        EXPECT_EQ(s.AddSign[0], 41) << c.name;
        EXPECT_EQ(s.AddSign[3], 44) << c.name;
    }
}

// Item 5 supplies the secondary sign, and its share is turned into a quality: 10 to 15 gives 2, 16
// and more gives 1, below 10 gives no sign. The cases sit right at these borders.
TEST(GDI_KTC, TakeDINSignSecondary)
{
    struct Case {
        const char* name;
        TDIN_Sign sign;
        TSignQ secondary;
    };
    // The share of 40 would be large enough, but sign 0 means there is nothing to take.
    TDIN_Sign noSign = DINSign({{3, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 40}});
    const Case cases[] = {
        {"share 10", DINSign({{3, 1}, {0, 0}, {0, 0}, {0, 0}, {12, 10}}), {12, 2}},
        {"share 15", DINSign({{3, 1}, {0, 0}, {0, 0}, {0, 0}, {12, 15}}), {12, 2}},
        {"share 16", DINSign({{3, 1}, {0, 0}, {0, 0}, {0, 0}, {12, 16}}), {12, 1}},
        {"share 9", DINSign({{3, 1}, {0, 0}, {0, 0}, {0, 0}, {12, 9}}), {0, 0}},
        {"no sign", noSign, {0, 0}},
        {"fewer than five items", DINSign({{3, 1}, {12, 40}}), {0, 0}},
    };
    for (const Case& c : cases) {
        TDrawSign s;
        // Where nothing is taken, the expected {0, 0} rests on this reset.
        InitDrawSign(s);
        TakeDINSignSecondary(c.sign, s);
        EXPECT_EQ(s.NebenSign, c.secondary) << c.name;
    }
}

TEST(GDI_KTC, DrawSignToDINSign)
{
    // The marker values 70 to 74 reveal which places the conversion overwrites and which it
    // leaves.
    TDIN_Sign d = DINSign({{70, 7}, {71, 7}, {72, 7}, {73, 7}, {74, 7}});
    d.Item(1).Proz = 60;
    d.AddSignC = 3;
    DrawSignToDINSign(DrawSign({{3, 1}, {4, 2}}, 0x00FF00, 0x0000FF), d);
    EXPECT_EQ(d.SignCount, 2);
    EXPECT_EQ(d.AddSignC, 0) << "added signs are not carried over";
    EXPECT_EQ(d.Item(1), (TDIN_SignItem{3, 1, 0x0000FF, 0x00FF00, 60, 0})) << "Proz is left as it was";
    EXPECT_EQ(d.Item(2).SIdx, 4);
    // Unused main places are cleared to white in both colours, unlike InitDINSign, which sets the
    // sign colour to 0.
    for (int place : {3, 4}) {
        EXPECT_EQ(d.Item(place).SIdx, 0) << place;
        EXPECT_EQ(d.Item(place).SQu, 0) << place;
        EXPECT_EQ(d.Item(place).SignC, kWhite) << place;
        EXPECT_EQ(d.Item(place).BackC, kWhite) << place;
    }
    EXPECT_EQ(d.Item(5).SIdx, 74) << "no item 5 without a secondary sign";

    TDrawSign withSecondary = DrawSign({{3, 1}, {4, 2}});
    // A secondary sign always goes to place 5, so the count jumps to 5 even though places 3 and 4
    // stay empty.
    withSecondary.NebenSign = {9, 2};
    DrawSignToDINSign(withSecondary, d);
    EXPECT_EQ(d.SignCount, 5);
    EXPECT_EQ(d.Item(5).SIdx, 9);
    EXPECT_EQ(d.Item(5).SQu, 2);
    EXPECT_EQ(d.Item(5).BackC, 0x00FF00u);

    // Negative sign numbers are not taken over.
    DrawSignToDINSign(DrawSign({{-3, 1}, {4, 2}}), d);
    EXPECT_EQ(d.SignCount, 1);
    EXPECT_EQ(d.Item(1).SIdx, 4);
    EXPECT_EQ(d.Item(2).SIdx, 0);
}

// Shares are gathered from item 5 on, in order, as long as the running sum stays within the limit.
// The function returns the sum and fills the list, whose count has to be reset first.
TEST(GDI_KTC, CollectDINSignShares)
{
    struct Case {
        const char* name;
        std::vector<std::pair<qint16, quint8>> further;   // items 5 on
        qint32 limit;
        qint32 sum;
        quint8 count;
    };
    // In the first case 30 is taken, the next 30 would make 60 and ends the walk, so the later 10
    // is not taken although 40 would fit. A sum of exactly 50 is still allowed. Six further
    // components fill places 5 to 10 and the whole share list.
    const Case cases[] = {
        {"stops at the first share beyond the limit", {{10, 30}, {11, 30}, {12, 10}}, 50, 30, 1},
        {"all within the limit", {{10, 30}, {11, 20}}, 50, 50, 2},
        {"skips shares of 0 and 100, and items without sign", {{10, 0}, {11, 100}, {0, 20}, {12, 25}}, 50, 25, 1},
        {"six further components", {{10, 5}, {11, 5}, {12, 5}, {13, 5}, {14, 5}, {15, 5}}, 100, 30, 6},
        {"nothing within the limit", {{10, 60}}, 50, 0, 0},
    };
    for (const Case& c : cases) {
        // Four leading items occupy the main places, so the loop below starts appending at place
        // 5.
        TDIN_Sign d = DINSign({{3, 1}, {0, 0}, {0, 0}, {0, 0}});
        for (const auto& [index, share] : c.further) {
            ++d.SignCount;
            d.Item(d.SignCount) = {index, share, 0x0000FF, 0x00FF00, 0, 0};
        }
        TDIN_ShareList list;
        // An old count of 4 must not survive, not even when nothing is collected.
        list.Count = 4;
        EXPECT_EQ(CollectDINSignShares(d, c.limit, list), c.sum) << c.name;
        EXPECT_EQ(list.Count, c.count) << c.name;
    }
    TDIN_Sign d = DINSign({{3, 1}, {0, 0}, {0, 0}, {0, 0}, {10, 30}});
    TDIN_ShareList list;
    CollectDINSignShares(d, 50, list);
    // The share entry lists the background before the sign colour, the reverse of TDIN_SignItem.
    EXPECT_EQ(list.Item(1), (TDIN_ShareItem{10, 30, 0x00FF00, 0x0000FF}));
    TDIN_ShareList none;
    EXPECT_EQ(CollectDINSignShares(DINSign({{3, 1}}), 50, none), 0) << "fewer than five items";
}

TEST(GDI_KTC, SameDINShareList)
{
    TDIN_ShareList a;
    a.Count = 1;
    a.Item(1) = {10, 30, 0x00FF00, 0x0000FF};
    a.Item(2) = {99, 1, 0, 0};   // beyond the count
    TDIN_ShareList b = a;
    b.Item(2) = {};
    EXPECT_TRUE(SameDINShareList(a, b));
    b.Item(1).SignC = 0;
    EXPECT_FALSE(SameDINShareList(a, b));
    // Restoring b first makes the count the single difference; item 2 is equal again on both
    // sides.
    b = a;
    b.Count = 2;
    EXPECT_FALSE(SameDINShareList(a, b));
}

// The mode sets the depth of the comparison. Mode 3 ignores item 5, mode 1 adds it as a secondary
// sign, and mode 2 adds the shares collected up to the limit. Modes 0 and 4 report equality for
// different signs.
TEST(GDI_KTC, SameDINSign)
{
    // The shares 20 and 30 add up to exactly 50, the limit passed below, so one more share can no
    // longer be collected.
    const TDIN_Sign base = DINSign({{3, 1}, {4, 1}, {0, 0}, {0, 0}, {9, 20}, {10, 30}});
    struct Case {
        const char* name;
        void (*change)(TDIN_Sign&);
        qint32 mode;
        bool same;
    };
    // In mode 1, share 20 means quality 1; 12 turns it into 2 and differs, while 40 stays at 1 and
    // is equal. In mode 2, raising item 6 to 45 would make 65, so only the 20 is collected and the
    // lists differ.
    const Case cases[] = {
        {"mode 3: item 5 differs", [](TDIN_Sign& d) { d.Item(5).SIdx = 8; }, 3, true},
        {"mode 3: a main sign differs", [](TDIN_Sign& d) { d.Item(2).SIdx = 8; }, 3, false},
        {"mode 1: item 5 differs", [](TDIN_Sign& d) { d.Item(5).SIdx = 8; }, 1, false},
        {"mode 1: secondary share changes its quality", [](TDIN_Sign& d) { d.Item(5).SQu = 12; }, 1, false},
        {"mode 1: secondary share, same quality", [](TDIN_Sign& d) { d.Item(5).SQu = 40; }, 1, true},
        {"mode 1: further items differ", [](TDIN_Sign& d) { d.Item(6).SIdx = 8; }, 1, true},
        {"mode 2: further items differ", [](TDIN_Sign& d) { d.Item(6).SIdx = 8; }, 2, false},
        {"mode 2: a share after the limit is reached",
         [](TDIN_Sign& d) {
             d.SignCount = 7;
             // With 50 already reached, this 40 would make 90 and is left out, so both lists stay
             // equal.
             d.Item(7) = {11, 40, 0, 0, 0, 0};
         },
         2, true},
        {"mode 2: the shares collected differ", [](TDIN_Sign& d) { d.Item(6).SQu = 45; }, 2, false},
        {"mode 2: a main sign differs", [](TDIN_Sign& d) { d.Item(1).SQu = 2; }, 2, false},
        {"mode 2: equal", [](TDIN_Sign&) {}, 2, true},
        {"other mode: anything", [](TDIN_Sign& d) { d.Item(1).SIdx = 55; }, 0, true},
        {"mode 4: anything", [](TDIN_Sign& d) { d.Item(1).SIdx = 55; }, 4, true},
    };
    for (const Case& c : cases) {
        TDIN_Sign other = base;
        c.change(other);
        EXPECT_EQ(SameDINSign(base, other, 50, c.mode), c.same) << c.name;
    }
}

TEST(GDI_KTC, ConsistencyMarks)
{
    TDIN_Kons k;
    // Both marks start with values in different fields, so the reset has to reach the nested fill
    // sign of each.
    k.Mark(1) = {4, 17, DrawSign({{3, 1}})};
    k.Mark(2).FillSign.Transparent = true;
    InitDINKons(k);
    for (int place = 1; place <= 2; ++place) {
        EXPECT_EQ(k.Mark(place).DrType, 0);
        EXPECT_EQ(k.Mark(place).SymbolNr, 0);
        EXPECT_EQ(k.Mark(place).FillSign.MainSignC, 0);
        EXPECT_EQ(k.Mark(place).FillSign.BackColor, kWhite);
        EXPECT_FALSE(k.Mark(place).FillSign.Transparent);
    }
    TDIN_Kons a;
    InitDINKons(a);
    a.Mark(2) = {2, 5, DrawSign({{3, 1}})};
    TDIN_Kons b = a;
    // The fill signs follow the rule of SameDrawSign, where the flag does not count.
    b.Mark(2).FillSign.Transparent = true;
    EXPECT_TRUE(SameDINKons(a, b)) << "fill signs compare as drawn";
    b.Mark(2).SymbolNr = 6;
    EXPECT_FALSE(SameDINKons(a, b));
    b = a;
    b.Mark(1).DrType = 1;
    EXPECT_FALSE(SameDINKons(a, b));
    b = a;
    b.Mark(2).FillSign.MainSign[0].SIdx = 8;
    EXPECT_FALSE(SameDINKons(a, b));
}

TEST(GDI_KTC, DefaultLogFont)
{
    TLogFont font;
    // Values other than the defaults go in first, so a field the function leaves alone would be
    // noticed.
    font.lfItalic = 1;
    font.lfWidth = 9;
    InitDefaultLogFont(font);
    // As in the Windows LOGFONT, a negative height asks for a character height rather than a cell
    // height.
    EXPECT_EQ(font.lfHeight, -13);
    EXPECT_EQ(font.lfWidth, 0);
    EXPECT_EQ(font.lfWeight, 400);
    EXPECT_EQ(font.lfItalic, 0);
    EXPECT_EQ(font.lfCharSet, 1);
    EXPECT_EQ(font.lfOutPrecision, 0);
    EXPECT_EQ(font.lfClipPrecision, 0);
    EXPECT_EQ(font.lfQuality, 2);
    EXPECT_EQ(font.lfPitchAndFamily, 2);
    EXPECT_EQ(font.lfFaceName, QStringLiteral("Arial"));
}

} // namespace
} // namespace GDI_KTC_test
