/*
 * Clears, compares and converts fill records, crossing between the component form TDIN_Sign and
 * the drawable form TDrawSign. The accessors of the DIN records turn places counted from 1 into
 * array indexes through indexOf, and stored counts are cut to the array size before they bound a
 * loop. SameDINSign converts both signs to TDrawSign first and then adds the secondary sign or the
 * collected shares as the mode asks; SameDINKons rests on the same SameDrawSign. Clearing a record
 * can leave old values beyond its counts, so the comparisons stop at the counts.
 */
#include "graphics/primitives/GDI_KTC.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace GDI_KTC_impl {
namespace {

// TDIN_SignItem::IsEmpty tests for this same value, so the two must change together.
constexpr quint32 kWhite = 0xFFFFFF;

// With count 10, place 1 gives index 0 and place 10 gives 9, while 0 and 11 throw. The text in
// what only names the array in the message.
int indexOf(int place, int count, const char* what)
{
    if (place < 1 || place > count)
        throw std::out_of_range(std::string(what) + " place " + std::to_string(place) + " outside 1.."
                                + std::to_string(count));
    return place - 1;
}

// The counts of a record bounded to its arrays (a stored count may be corrupt).
int usedMainSigns(const TDrawSign& S)
{
    return std::min<int>(S.MainSignC, 4);
}

// The count is signed, so it is cut from below as well: -3 gives 0 and 9 gives 4.
int usedAddSigns(qint32 count)
{
    return std::clamp<qint32>(count, 0, 4);
}

int usedItems(const TDIN_Sign& D)
{
    return std::min<int>(D.SignCount, TDIN_Sign::ItemCount);
}

} // namespace
} // namespace GDI_KTC_impl

TDIN_SignItem& TDIN_Sign::Item(int place)
{
    return SignArray[GDI_KTC_impl::indexOf(place, ItemCount, "DIN sign item")];
}

const TDIN_SignItem& TDIN_Sign::Item(int place) const
{
    return SignArray[GDI_KTC_impl::indexOf(place, ItemCount, "DIN sign item")];
}

qint32& TDIN_Sign::AddSignAt(int place)
{
    return AddSigns[GDI_KTC_impl::indexOf(place, AddSignCount, "DIN added sign")];
}

qint32 TDIN_Sign::AddSignAt(int place) const
{
    return AddSigns[GDI_KTC_impl::indexOf(place, AddSignCount, "DIN added sign")];
}

TDIN_OneKons& TDIN_Kons::Mark(int place)
{
    return Marks[GDI_KTC_impl::indexOf(place, MarkCount, "consistency mark")];
}

const TDIN_OneKons& TDIN_Kons::Mark(int place) const
{
    return Marks[GDI_KTC_impl::indexOf(place, MarkCount, "consistency mark")];
}

TDIN_ShareItem& TDIN_ShareList::Item(int place)
{
    return Items[GDI_KTC_impl::indexOf(place, ItemCount, "share list item")];
}

const TDIN_ShareItem& TDIN_ShareList::Item(int place) const
{
    return Items[GDI_KTC_impl::indexOf(place, ItemCount, "share list item")];
}

// ---- Draw signs ----

void InitDrawSign(TDrawSign& S)
{
    S.MainSignC = 0;
    S.NebenSign = TSignQ{0, 0};
    S.BackColor = GDI_KTC_impl::kWhite;
    S.SignColor = 0;
    S.Transparent = false;
    S.AddSignC = 0;
}

bool SameDrawSign(const TDrawSign& A, const TDrawSign& B)
{
    using namespace GDI_KTC_impl;
    if (A.MainSignC != B.MainSignC || A.NebenSign != B.NebenSign || A.BackColor != B.BackColor
        || A.SignColor != B.SignColor || A.AddSignC != B.AddSignC)
        return false;
    // The counts are equal by now, so the bound taken from A serves B too.
    const int mainSigns = usedMainSigns(A);
    for (int place = 1; place <= mainSigns; ++place) {
        if (A.MainSignAt(place) != B.MainSignAt(place))
            return false;
    }
    const int addSigns = usedAddSigns(A.AddSignC);
    for (int place = 1; place <= addSigns; ++place) {
        if (A.AddSignAt(place) != B.AddSignAt(place))
            return false;
    }
    return true;
}

// ---- DIN signs ----

void InitDINSign(TDIN_Sign& D)
{
    D.SignCount = 0;
    // White has to be written: a default-constructed item has BackC 0, which IsEmpty does not
    // accept as empty. The values in AddSigns stay, beyond the count of 0.
    for (TDIN_SignItem& item : D.SignArray)
        item = TDIN_SignItem{0, 0, 0, GDI_KTC_impl::kWhite, 0, 0};
    D.AddSignC = 0;
}

bool IsDINSignEmpty(const TDIN_Sign& D)
{
    const int used = GDI_KTC_impl::usedItems(D);
    for (int place = 1; place <= used; ++place) {
        if (!D.Item(place).IsEmpty())
            return false;
    }
    return true;
}

quint32 GetDINSignBackColor(const TDIN_Sign& D)
{
    if (D.SignCount > 0 && D.Item(1).SQu != 0)
        return D.Item(1).BackC;
    return GDI_KTC_impl::kWhite;
}

void SetDINSignColor(TDIN_Sign& D, quint32 Colour)
{
    if (IsDINSignEmpty(D)) {
        D.SignCount = 1;
        TDIN_SignItem& item = D.Item(1);
        item.SIdx = 0;
        // GetDINSignBackColor answers white for an item of quality 0, so the colour needs a
        // quality to be seen there.
        item.SQu = 1;
        item.BackC = Colour;
        item.Proz = 100;
        item.ProzStart = 0;
        return;
    }
    const int used = GDI_KTC_impl::usedItems(D);
    for (int place = 1; place <= used; ++place) {
        TDIN_SignItem& item = D.Item(place);
        if (!item.IsEmpty())
            item.BackC = Colour;
    }
}

void DINSignToDrawSign(const TDIN_Sign& D, qint32 Start, TDrawSign& S)
{
    InitDrawSign(S);
    const qint32 first = std::max<qint32>(Start, 0) + 1;   // the first item after those skipped
    if (D.SignCount > first - 1) {
        // The scan runs to item 4 whatever SignCount says, so unused main items must be empty or
        // they are taken as signs. With Start 1 and items 7, 9, empty, 12 the main signs become 9
        // and 12, in the colours of item 2. An item without a sign but with a coloured background
        // counts as a main sign.
        for (int place = first; place <= 4; ++place) {
            const TDIN_SignItem& item = D.Item(place);
            if (item.IsEmpty())
                continue;
            S.MainSign[S.MainSignC] = TSignQ{item.SIdx, item.SQu};
            ++S.MainSignC;
            if (place == first) {
                S.BackColor = item.BackC;
                S.SignColor = item.SignC;
            }
        }
        // With Start 4 and SignCount 5, first is 5, the loop does not run and the colours come
        // from item 5. The second test keeps Item from throwing when SignCount exceeds 10.
        if (S.MainSignC == 0 && first <= TDIN_Sign::ItemCount) {
            S.BackColor = D.Item(first).BackC;
            S.SignColor = D.Item(first).SignC;
        }
    }
    for (int place = 1; place <= TDIN_Sign::AddSignCount; ++place)
        S.AddSignAt(place) = D.AddSignAt(place);
    S.AddSignC = D.AddSignC;
}

void TakeDINSignSecondary(const TDIN_Sign& D, TDrawSign& S)
{
    // An early return leaves S.NebenSign as it was. DINSignToDrawSign resets that field, so it has
    // to run before this function, not after it.
    if (D.SignCount < 5)
        return;
    const TDIN_SignItem& item = D.Item(5);
    if (item.SIdx == 0 || item.SQu < 10)
        return;
    S.NebenSign.SIdx = item.SIdx;
    S.NebenSign.SQu = item.SQu > 15 ? 1 : 2;
}

void DrawSignToDINSign(const TDrawSign& S, TDIN_Sign& D)
{
    D.SignCount = 0;
    D.AddSignC = 0;
    const int mainSigns = GDI_KTC_impl::usedMainSigns(S);
    for (int place = 1; place <= mainSigns; ++place) {
        const TSignQ& sign = S.MainSignAt(place);
        // Skipped signs leave no gap: signs 7, -1, 9 become items 1 and 2. SIdx 0 is kept, since
        // an item without a sign can still carry a background.
        if (sign.SIdx < 0)
            continue;
        ++D.SignCount;
        TDIN_SignItem& item = D.Item(D.SignCount);
        item.SIdx = sign.SIdx;
        item.SQu = sign.SQu;
        item.SignC = S.SignColor;
        item.BackC = S.BackColor;
    }
    // DINSignToDrawSign reads up to item 4 regardless of the count, so old contents left here
    // would come back as main signs.
    for (int place = D.SignCount + 1; place <= 4; ++place) {
        TDIN_SignItem& item = D.Item(place);
        item.SIdx = 0;
        item.SQu = 0;
        item.SignC = GDI_KTC_impl::kWhite;
        item.BackC = GDI_KTC_impl::kWhite;
    }
    if (S.NebenSign.SIdx != 0) {
        D.SignCount = 5;
        TDIN_SignItem& item = D.Item(5);
        item.SIdx = S.NebenSign.SIdx;
        item.SQu = S.NebenSign.SQu;
        item.SignC = S.SignColor;
        item.BackC = S.BackColor;
    }
}

qint32 CollectDINSignShares(const TDIN_Sign& D, qint32 Limit, TDIN_ShareList& L)
{
    L.Count = 0;
    qint32 sum = 0;
    const int used = GDI_KTC_impl::usedItems(D);
    for (int place = 5; place <= used; ++place) {
        const TDIN_SignItem& item = D.Item(place);
        if (item.SIdx == 0 || item.SQu < 1 || item.SQu > 99)
            continue;
        // The first share that does not fit ends the search, even if a later one would: with Limit
        // 50 and shares 30, 25, 10 only 30 is taken and returned.
        if (sum + item.SQu > Limit)
            break;
        ++L.Count;
        // The list item holds BackC before SignC, the reverse of TDIN_SignItem. Items 5 to 10 are
        // six, which is exactly the capacity of the list.
        L.Item(L.Count) = TDIN_ShareItem{item.SIdx, item.SQu, item.BackC, item.SignC};
        sum += item.SQu;
    }
    return sum;
}

bool SameDINShareList(const TDIN_ShareList& A, const TDIN_ShareList& B)
{
    if (A.Count != B.Count)
        return false;
    const int used = std::min<int>(A.Count, TDIN_ShareList::ItemCount);
    for (int place = 1; place <= used; ++place) {
        if (A.Item(place) != B.Item(place))
            return false;
    }
    return true;
}

bool SameDINSign(const TDIN_Sign& A, const TDIN_Sign& B, qint32 Limit, qint32 Mode)
{
    TDrawSign a;
    TDrawSign b;
    DINSignToDrawSign(A, 0, a);
    DINSignToDrawSign(B, 0, b);
    // NebenSign is still zero in both at this point, so modes 2 and 3 compare without the
    // secondary sign.
    switch (Mode) {
    case 1:
        TakeDINSignSecondary(A, a);
        TakeDINSignSecondary(B, b);
        return SameDrawSign(a, b);
    case 2: {
        if (!SameDrawSign(a, b))
            return false;
        TDIN_ShareList sharesA;
        TDIN_ShareList sharesB;
        const qint32 sumA = CollectDINSignShares(A, Limit, sharesA);
        const qint32 sumB = CollectDINSignShares(B, Limit, sharesB);
        return sumA == sumB && SameDINShareList(sharesA, sharesB);
    }
    case 3:
        return SameDrawSign(a, b);
    default:
        return true;
    }
}

// ---- Consistency marks ----

void InitDINKons(TDIN_Kons& K)
{
    for (TDIN_OneKons& mark : K.Marks) {
        mark.DrType = 0;
        mark.SymbolNr = 0;
        InitDrawSign(mark.FillSign);
    }
}

bool SameDINKons(const TDIN_Kons& A, const TDIN_Kons& B)
{
    for (int place = 1; place <= TDIN_Kons::MarkCount; ++place) {
        const TDIN_OneKons& a = A.Mark(place);
        const TDIN_OneKons& b = B.Mark(place);
        if (a.DrType != b.DrType || a.SymbolNr != b.SymbolNr || !SameDrawSign(a.FillSign, b.FillSign))
            return false;
    }
    return true;
}
