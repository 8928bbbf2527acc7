#pragma once

#include "core/legacy/KL3_Signs.h"   // TSgnDrawType

#include <QtCore/QString>

#include <array>

// The slot rules of the merged-sign frame, over plain sign lists: how the stored main signs of a
// vector pattern are laid into the four slots of the main-sign row, the qualities the signs of
// the slots are stored with, the captions of the slots and which signs may serve as extra fill
// or overlay.
namespace KolvexMergedSign {

inline constexpr int SlotCount = 4;

struct TMainSign {
    quint16 Number = 0;   // 0: none
    quint8 Quality = 1;   // 1 to 5; others read as 1
};
using TMainSigns = std::array<TMainSign, SlotCount>;
// Sign numbers (vector) or bitmap indexes per slot; 0 is an empty slot.
using TSlots = std::array<quint16, SlotCount>;

// The quality as read: 1 to 5, others 1.
quint8 ReadQuality(quint8 Quality);
// "100%", "75%", "50%", "25%", "0%" for the qualities 1 to 5.
QString QualityCaption(quint8 Quality);

// The stored main signs laid into the slots: main sign 1 into slot 1; main sign 2 into slot 2
// when its quality is 3 or when there are three or four signs, into slot 3 when there are two
// and its quality is not 3; further signs in the next slots. Signs numbered 0 do not count.
TSlots LayMainSlots(const TMainSigns& Signs);
// The main signs stored for the slots: the non-empty slots in order as main signs 1, 2 ...,
// the rest number 0 (quality 1). Qualities: one sign 1; two in neighbouring slots 3 and 3, two
// otherwise 2 and 4; three 3, 4, 4; four 4 each.
TMainSigns StoreMainSlots(const TSlots& Slots);
// The captions of the slot buttons: without a main sign "100%" and three "0%"; otherwise the
// n-th non-empty slot shows the quality of main sign n and every empty slot "0%".
std::array<QString, SlotCount> SlotCaptions(const TSlots& Slots, const TMainSigns& Signs);

// A sign of the draw type may be the extra fill (SgnNull, Sgn12a, Sgn12b, Sgn12c).
bool AcceptsExtraFill(TSgnDrawType Type);
// A sign of the draw type may be an overlay sign (SgnNull, SgnAddA, SgnAddB).
bool AcceptsOverlay(TSgnDrawType Type);

} // namespace KolvexMergedSign
