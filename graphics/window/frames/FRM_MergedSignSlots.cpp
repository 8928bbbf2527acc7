#include "graphics/window/frames/FRM_MergedSignSlots.h"

#include <QtCore/QStringLiteral>

namespace KolvexMergedSign {

quint8 ReadQuality(quint8 Quality)
{
    return Quality >= 1 && Quality <= 5 ? Quality : 1;
}

QString QualityCaption(quint8 Quality)
{
    static const char* const captions[] = {"100%", "75%", "50%", "25%", "0%"};
    return QString::fromLatin1(captions[ReadQuality(Quality) - 1]);
}

TSlots LayMainSlots(const TMainSigns& Signs)
{
    std::array<TMainSign, SlotCount> counted{};
    int count = 0;
    for (const TMainSign& sign : Signs) {
        if (sign.Number != 0)
            counted[count++] = sign;
    }
    TSlots slots{};
    int slot = 0;
    for (int i = 0; i < count; ++i) {
        if (i == 1 && count == 2 && ReadQuality(counted[1].Quality) != 3)
            slot = 2;
        slots[slot++] = counted[i].Number;
    }
    return slots;
}

TMainSigns StoreMainSlots(const TSlots& Slots)
{
    TMainSigns signs{};
    int count = 0;
    int first = -1;
    int last = -1;
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (Slots[slot] == 0)
            continue;
        signs[count++].Number = Slots[slot];
        if (first < 0)
            first = slot;
        last = slot;
    }
    static const quint8 twoApart[] = {2, 4};
    static const quint8 three[] = {3, 4, 4};
    for (int i = 0; i < count; ++i) {
        switch (count) {
        case 1:
            signs[i].Quality = 1;
            break;
        case 2:
            signs[i].Quality = last == first + 1 ? 3 : twoApart[i];
            break;
        case 3:
            signs[i].Quality = three[i];
            break;
        default:
            signs[i].Quality = 4;
            break;
        }
    }
    return signs;
}

std::array<QString, SlotCount> SlotCaptions(const TSlots& Slots, const TMainSigns& Signs)
{
    std::array<QString, SlotCount> captions;
    captions.fill(QStringLiteral("0%"));
    bool any = false;
    for (const TMainSign& sign : Signs)
        any = any || sign.Number != 0;
    if (!any) {
        captions[0] = QualityCaption(1);
        return captions;
    }
    int n = 0;
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (Slots[slot] == 0)
            continue;
        // The n-th filled slot holds main sign n.
        while (n < SlotCount && Signs[n].Number == 0)
            ++n;
        if (n < SlotCount)
            captions[slot] = QualityCaption(Signs[n++].Quality);
    }
    return captions;
}

bool AcceptsExtraFill(TSgnDrawType Type)
{
    return Type == SgnNull || Type == Sgn12a || Type == Sgn12b || Type == Sgn12c;
}

bool AcceptsOverlay(TSgnDrawType Type)
{
    return Type == SgnNull || Type == SgnAddA || Type == SgnAddB;
}

} // namespace KolvexMergedSign
