#pragma once

#include <QtCore/QtGlobal>

#include <algorithm>
#include <vector>

// The number index of a sign or symbol library: one entry per number, sorted by number, pointing
// at the position of the first item in table order that has the number.
class TKolvexNumberIndex {
public:
    struct TEntry {
        quint16 Number = 0;
        qint32 Position = 0;
    };

    // Rebuilds the index from the items at positions 0 to Count - 1; NumberAt gives an item's
    // number, or -1 for a position without an item. The number of the first duplicate in table
    // order; -1 when there is none.
    template <class NumberAt>
    qint32 Build(qsizetype Count, NumberAt numberAt)
    {
        std::vector<TEntry> entries;
        entries.reserve(std::size_t(std::max<qsizetype>(Count, 0)));
        for (qsizetype i = 0; i < Count; ++i) {
            const qint32 number = numberAt(i);
            if (number >= 0)
                entries.push_back(TEntry{quint16(number), qint32(i)});
        }
        // Stable: among equal numbers the first item stays first and is kept.
        std::stable_sort(entries.begin(), entries.end(),
                         [](const TEntry& a, const TEntry& b) { return a.Number < b.Number; });
        qint32 firstDuplicatePosition = -1;
        qint32 duplicateNumber = -1;
        FEntries.clear();
        FEntries.reserve(entries.size());
        for (const TEntry& entry : entries) {
            if (!FEntries.empty() && FEntries.back().Number == entry.Number) {
                if (firstDuplicatePosition < 0 || entry.Position < firstDuplicatePosition) {
                    firstDuplicatePosition = entry.Position;
                    duplicateNumber = entry.Number;
                }
                continue;
            }
            FEntries.push_back(entry);
        }
        return duplicateNumber;
    }
    void Clear() { FEntries.clear(); }
    // The entry of the number by binary search; none when absent.
    const TEntry* Find(qint32 Number) const
    {
        if (Number < 0 || Number > 0xFFFF)
            return nullptr;
        const auto it = std::lower_bound(FEntries.begin(), FEntries.end(), quint16(Number),
                                         [](const TEntry& entry, quint16 n) { return entry.Number < n; });
        return it != FEntries.end() && it->Number == Number ? &*it : nullptr;
    }

private:
    std::vector<TEntry> FEntries;
};
