/*
 * Turns the sign shares of one layer record into the sign list of CreatedSign; Konsistenz is
 * filled by the call that supplies the shares. Main entries come first and get a layout code in
 * SQu that depends on how many there are. They are padded to four, so that the minor entries,
 * whose SQu holds a percentage, start at index 4. Additional signs go into a list of their own.
 * The order of these steps matters, because the flags set while choosing main entries decide which
 * minor ones follow.
 */
#include "projects/TK_KolvexObject.h"

#include "projects/SV_GraphicPics.h"

#include "core/legacy/KL3_Signs.h"
#include "core/model/KolvexTranslationTypes.h"
#include "graphics/primitives/GDI_KTC.h"

#include <algorithm>
#include <utility>

namespace TK_KolvexObject_FillSign_impl {
namespace {

constexpr quint32 kWhite = 0xFFFFFF;

// Signs of type 10 or 11 cannot become main entries; they are collected in AddSigns at the end.
bool isAddSign(const QString& signTable, qint32 number)
{
    const quint8 type = quint8(KolvexSignRegistry().GetSignTypeByNumber(signTable, number));
    return type == 10 || type == 11;
}

TDIN_SignItem itemOf(const TWBO_GA& share, qint32 number, quint8 quality)
{
    return TDIN_SignItem{qint16(number), quality, share.SignC, share.BackC, share.RelWide, share.RelStart};
}

} // namespace
} // namespace TK_KolvexObject_FillSign_impl

using namespace TK_KolvexObject_FillSign_impl;

void TKClass_KolvexObject::LAYERS_CalculateRecordPicture(const TKClass_Record& LayerRecord,
                                                         const TKClass_TableStructure& LayerStructure, quint16 ATrcDrv,
                                                         quint8 WhatSignUse, quint8 BSDrawTrc, TDIN_Sign& CreatedSign,
                                                         TDIN_Kons& Konsistenz) const
{
    InitDINSign(CreatedSign);
    InitDINKons(Konsistenz);
    TWBO_GAnteile shares;
    LAYERS_CalulateRecordSignParts(LayerRecord, LayerStructure, ATrcDrv, WhatSignUse, shares, Konsistenz);
    // Without shares both results stay as initialised, apart from what the call above put into
    // Konsistenz.
    if (shares.Count() == 0)
        return;
    const QString signTable = KolvexTranslationTypes().GetSignTable(ATrcDrv);
    const bool mode35 = BSDrawTrc == 3 || BSDrawTrc == 5;

    std::vector<TDIN_SignItem> entries;
    // The quantifiers of the main entries, at the same index as in entries; the layout step reads
    // them.
    qint32 remembered[4] = {0, 0, 0, 0};
    qsizetype mainCount = 0;
    bool took11or12 = false;
    bool took12 = false;
    // One entry; into the first one when it is a placeholder of quantifier 14.
    const auto addEntry = [&](TDIN_SignItem item, qint32 quantifier) {
        // The placeholder keeps its colours and widths and takes over only the sign number and
        // SQu. mainCount does not grow.
        if (!entries.empty() && remembered[0] == 14 && entries.front().SIdx == 0) {
            entries.front().SIdx = item.SIdx;
            entries.front().SQu = item.SQu;
            return;
        }
        if (entries.size() >= size_t(TDIN_Sign::ItemCount))
            return;
        entries.push_back(item);
        if (mainCount < 4)
            remembered[mainCount++] = quantifier;
    };

    for (const TWBO_GA& share : shares.Anteile) {
        if (mainCount >= 4)
            break;
        if (isAddSign(signTable, share.SignNo1))
            continue;
        const qint32 intensity = share.Intensity;
        const bool full = share.SignProz == 100;
        bool take = false;
        // In mode 3 or 5 every share of intensity 10 to 14 or 100 percent is taken. Otherwise
        // intensity 10 or 100 percent is accepted only until an 11 or 12 was taken, and 11 to 14
        // only until a 12 was taken.
        if (mode35)
            take = (intensity >= 10 && intensity <= 14) || full;
        else if ((intensity == 10 || full) && !took11or12)
            take = true;
        else if (intensity >= 11 && intensity <= 14 && !took12)
            take = true;
        if (!take)
            continue;
        if (intensity == 11 || intensity == 12)
            took11or12 = true;
        if (intensity == 12)
            took12 = true;
        addEntry(itemOf(share, share.SignNo1, 0), share.OriZahl);
        if (share.SignNo2 > 0 && mainCount < 4)
            addEntry(itemOf(share, share.SignNo2, 0), share.OriZahl);
    }

    // Layout codes of the main entries.
    qsizetype start = 0;
    // A leading entry of quantifier 13 gets its own code and is not counted, so four entries are
    // then laid out as three.
    if (mainCount > 0 && remembered[0] == 13) {
        entries[0].SQu = 5;
        start = 1;
    }
    const qsizetype n = mainCount - start;
    if (n == 1) {
        entries[size_t(start)].SQu = 1;
    } else if (n == 2) {
        // Quantifiers 10 and 8 give the codes 2 and 4, while 10 and 11 give 3 and 3.
        const bool below10 = remembered[start + 1] < 10;
        entries[size_t(start)].SQu = below10 ? 2 : 3;
        entries[size_t(start + 1)].SQu = below10 ? 4 : 3;
    } else if (n == 3) {
        entries[size_t(start)].SQu = 3;
        entries[size_t(start + 1)].SQu = 4;
        entries[size_t(start + 2)].SQu = 4;
        // Whole items change places, colours and widths included, so this has to follow the
        // assignment of the codes.
        if (!mode35)
            std::swap(entries[size_t(start)], entries[size_t(start + 2)]);
    } else if (n == 4 && start == 0) {
        for (qsizetype i = 0; i < 4; ++i)
            entries[size_t(i)].SQu = 4;
        if (!mode35)
            std::swap(entries[1], entries[2]);
    }
    while (entries.size() < 4)
        entries.push_back(TDIN_SignItem{0, 0, 0, kWhite, 0, 0});

    // Once a 12 was taken no minor entries follow. A share of 100 percent is added here only if an
    // 11 or 12 was taken.
    if (!took12) {
        for (const TWBO_GA& share : shares.Anteile) {
            if (entries.size() >= size_t(TDIN_Sign::ItemCount))
                break;
            if (share.Intensity >= 10)
                continue;
            if (share.SignProz < 100 || (share.SignProz == 100 && took11or12))
                entries.push_back(itemOf(share, share.SignNo1, share.SignProz));
        }
    }

    // This list has its own limit and does not use up places in SignArray.
    for (const TWBO_GA& share : shares.Anteile) {
        if (CreatedSign.AddSignC >= TDIN_Sign::AddSignCount)
            break;
        if (isAddSign(signTable, share.SignNo1) && (share.Intensity == 10 || share.SignProz == 100))
            CreatedSign.AddSigns[CreatedSign.AddSignC++] = share.SignNo1;
    }

    for (size_t i = 0; i < entries.size(); ++i)
        CreatedSign.SignArray[i] = entries[i];
    CreatedSign.SignCount = quint8(entries.size());
}
