#pragma once

// The plain value records through which fills (signs) and consistency marks travel between the
// data side (layer descriptions, dictionaries, well and sample pictures) and the drawing side,
// with the routines that clear, compare and convert them. Records of fixed layout, copied whole
// and compared field by field; the arrays are counted from place 1 by the routines, through the
// accessors by place (a place outside the array raises std::out_of_range).
//
// Records kept in the core for the layers below the graphics, one definition each: TSignQ and
// TDrawSign (core/model/KolvexTranslationTypes.h); TEdSign, TLogFont with InitDefaultLogFont and
// TKLBT_FillType (core/legacy/KL3_DrawRecords.h); TSymDrawType and TSgnDrawType
// (core/legacy/KL3_Signs.h). Colours are colour values with red in the low byte; white
// (0xFFFFFF) marks an empty background.

#include "core/legacy/KL3_DrawRecords.h"
#include "core/legacy/KL3_Signs.h"
#include "core/model/KolvexTranslationTypes.h"

#include <QtCore/QtGlobal>

// What a sign box or picker shows.
enum TSignStyle : quint8 {
    sbsNone,
    sbsBitMap,
    sbsVector,
    sbsSymbol,
    sbsColor,
    sbsLine,
    sbsFont,
    sbsUsrFill,
    sbsUsrLine,
    sbsUsrFont,
    sbsUsrSymb,
    sbsUniqueColor,
    sbsUsrColor,
    sbsCharSet,
};

// One component of a TDIN_Sign.
struct TDIN_SignItem {
    qint16 SIdx = 0;        // sign number; 0: none
    quint8 SQu = 0;         // items 1 to 4: quality as in TSignQ; items 5 to 10: share in percent
    quint32 SignC = 0;      // sign colour
    quint32 BackC = 0;      // background colour
    quint8 Proz = 0;        // share of the layer in percent (strip end in layout mode 4, weight in mode 5)
    quint8 ProzStart = 0;   // start of the strip in percent of the width
    bool operator==(const TDIN_SignItem&) const = default;

    // No sign and a white background.
    bool IsEmpty() const { return SIdx == 0 && BackC == 0xFFFFFF; }
};

// A fill as weighted components: items 1 to 4 the main components, item 5 the secondary
// component, items 6 to 10 further components.
struct TDIN_Sign {
    static constexpr int ItemCount = 10;
    static constexpr int AddSignCount = 4;
    TDIN_SignItem SignArray[ItemCount];
    quint8 SignCount = 0;            // items used
    qint32 AddSigns[AddSignCount] = {};
    qint32 AddSignC = 0;             // added signs used
    bool operator==(const TDIN_Sign&) const = default;

    TDIN_SignItem& Item(int place);
    const TDIN_SignItem& Item(int place) const;
    qint32& AddSignAt(int place);
    qint32 AddSignAt(int place) const;
};

// One consistency mark: its kind (0: none), its symbol and its fill.
struct TDIN_OneKons {
    quint8 DrType = 0;
    qint16 SymbolNr = 0;
    TDrawSign FillSign;
    bool operator==(const TDIN_OneKons&) const = default;
};

// The two marks of a layer's consistency.
struct TDIN_Kons {
    static constexpr int MarkCount = 2;
    TDIN_OneKons Marks[MarkCount];
    bool operator==(const TDIN_Kons&) const = default;

    TDIN_OneKons& Mark(int place);
    const TDIN_OneKons& Mark(int place) const;
};

// The further components CollectDINSignShares selects.
struct TDIN_ShareItem {
    qint16 SIdx = 0;
    quint8 SQu = 0;
    quint32 BackC = 0;
    quint32 SignC = 0;
    bool operator==(const TDIN_ShareItem&) const = default;
};

struct TDIN_ShareList {
    static constexpr int ItemCount = 6;
    TDIN_ShareItem Items[ItemCount];
    quint8 Count = 0;
    bool operator==(const TDIN_ShareList&) const = default;

    TDIN_ShareItem& Item(int place);
    const TDIN_ShareItem& Item(int place) const;
};

// ---- Draw signs ----
// MainSignC 0, no secondary sign, white background, black signs, not transparent, no added
// signs; the arrays keep their contents.
void InitDrawSign(TDrawSign& S);
// Equal as drawn: the used main signs, the secondary sign, the colours and the used added signs;
// Transparent and the places beyond the counts are not compared.
bool SameDrawSign(const TDrawSign& A, const TDrawSign& B);

// ---- DIN signs ----
// No items: all ten cleared (no sign, quality 0, black sign on white, no share); no added signs.
void InitDINSign(TDIN_Sign& D);
// No items used, or every used item empty.
bool IsDINSignEmpty(const TDIN_Sign& D);
// The background of item 1 when it is used and has a quality, else white.
quint32 GetDINSignBackColor(const TDIN_Sign& D);
// An empty sign becomes one full-width item of the background colour; otherwise every used item
// that is not empty takes the background colour.
void SetDINSignColor(TDIN_Sign& D, quint32 Colour);
// The main components after the first Start items as the main signs of S (colours from item
// Start + 1), with the added signs of D.
void DINSignToDrawSign(const TDIN_Sign& D, qint32 Start, TDrawSign& S);
// Item 5 as S's secondary sign when it has a sign and a share of at least 10 percent: quality 1
// above 15 percent, else 2.
void TakeDINSignSecondary(const TDIN_Sign& D, TDrawSign& S);
// The main signs (and the secondary sign as item 5) of S as items of D, in S's colours; the
// added signs are not carried over.
void DrawSignToDINSign(const TDrawSign& S, TDIN_Sign& D);
// The further components (items 5 on) with a sign and a share of 1 to 99 percent, in order,
// while their sum stays within Limit; returns the sum.
qint32 CollectDINSignShares(const TDIN_Sign& D, qint32 Limit, TDIN_ShareList& L);
bool SameDINShareList(const TDIN_ShareList& A, const TDIN_ShareList& B);
// Whether two signs look the same: Mode 1 main and secondary signs, 2 main signs and the shares
// collected under Limit, 3 main signs only; any other mode is always true.
bool SameDINSign(const TDIN_Sign& A, const TDIN_Sign& B, qint32 Limit, qint32 Mode);

// ---- Consistency marks ----
void InitDINKons(TDIN_Kons& K);
bool SameDINKons(const TDIN_Kons& A, const TDIN_Kons& B);
