#pragma once

// STORED FORMAT: sign libraries (".SGN" files in the system library folder, "Kolvex20-SGNLIB"
// 2.2, and the previous version's libraries they replace). A change needs a round-trip test.

#include "core/model/KolvexTranslationTypes.h"   // TDrawSign
#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexStream.h"          // IKolvexStream
#include "graphics/primitives/KolvexNumberIndex.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <vector>

class QRegion;
class TKClass_BasicSign;
class TKClass_BasicSigns;
class TKClass_ColorPalette;
class TKClass_GrfExpGroup;
class TKolvexDC;
class TWO_System;

// The table kind of a library compiled from an ASCII sign table.
inline const QString kSignTableKindASCII = QStringLiteral("KOLVEX-SGNTAB");

// A sign library (class id 976): a named collection of vector fill signs identified by number,
// with three runtime tables for fast lookup: the number index, the colour table (one entry per
// sign, by position) and the table of distinct colours. All three are rebuilt after every
// load, copy and conversion.
class TKClass_SignLib : public TK_Kolvex, public IKolvexStream {
    TK_DECLARE_CLASS(TKClass_SignLib, TK_Kolvex)
public:
    static constexpr quint8 PropName = 1;
    static constexpr quint8 PropTableKind = 2;
    static constexpr quint8 ObjSigns = 3;

    // The library's descriptor: the file name without extension; the registry finds libraries
    // by it, ignoring case.
    QString LibName() const { return GetPVString(PropName); }
    void SetLibName(const QString& value) { SetPVString(PropName, value); }
    // kSignTableKindASCII for a compiled table; the registry's built-in library has "$TSISYTB".
    QString TableKind() const { return GetPVString(PropTableKind); }
    void SetTableKind(const QString& value) { SetPVString(PropTableKind, value); }
    TKClass_BasicSigns* Signs() const;

    // Compiles an ASCII sign table into this library (the name stays; ADescriptor is not used).
    // Off is added to every sign number except those of TYPNULL signs; ActZeile receives the
    // 1-based number of the line being read. A faulty table raises EKolvexError from message
    // 1616, 1618, 1619, 1620 or 1621 with the line's text and number (1616 with the number of
    // the sign); compilation stops at the first error, ActZeile then names the faulty line
    // (for a sign without commands its header line), and the library keeps the signs compiled
    // so far, with its runtime tables rebuilt for them. Lower-case hexadecimal digits are
    // accepted in the colour part.
    void CreateFromASCII(const QStringList& Lines, const QString& ADescriptor, qint32 Off, qint32& ActZeile);

    // The number index from the signs in order; the first sign with a number wins. With WithExc
    // a duplicate raises 1616 "Double fill number: %d" (the first duplicate in table order)
    // after the index is complete.
    void CreateNumberIdxTab(bool WithExc);
    // One entry per sign in table order: the sign's name and colour.
    void CreateColorTab();
    // One entry per distinct sign colour in order of first occurrence, named after the first
    // sign with that colour.
    void CreateUniqueColorTab();
    // The colour tables; never none.
    const TKClass_ColorPalette* GetColorTable() const { return FColorTab.get(); }
    const TKClass_ColorPalette* GetUniqueColorTable() const { return FUniqueColorTab.get(); }

    // The sign of the number by binary search of the index; none when absent.
    TKClass_BasicSign* GetSignByNumber(qint32 Number) const;
    // Its position; 0 when the number is absent (as for the first sign: ask GetSignByNumber to
    // know whether a number exists).
    qint32 GetSignIndexByNumber(qint32 Number) const;
    // The number of the sign at a position; -1 out of range.
    qint32 GetSignNumberByIndex(qint32 Index) const;
    // Its name; empty out of range.
    QString GetSignNameByIndex(qint32 Index) const;
    // The position of the first sign named AName ignoring case; -1 when none.
    qint32 GetSignIndexByName(const QString& AName) const;
    // The repeat cell of the pattern: 100 x 100, or the cell of the first main sign of type
    // SgnWA or SgnWB, to which the pattern is then reduced (MainSignC 1, that sign with quality
    // 1). The main signs are visited in order up to MainSignC; the visit stops, with the record
    // unchanged, at the first number below 1 or not in the library. Changes the record it is
    // given: callers pass copies.
    void GetRepeatSize(TDrawSign& TheDrawSign, qint32& Width, qint32& Height) const;

    // Fills the region FiRgn (world units divided by SHFactor) with the pattern: its bounding box
    // is tiled with repeat cells, the main, secondary and added signs are laid out in each cell by
    // their types and qualities, and what crosses the region's edge is clipped. On DrawDC, or
    // into ParentIO (on the layer of its base info) when that is given. Pass 0 draws the outline
    // lists over the background (BkColor; none when the pattern is transparent or, with
    // WhiteToHollow, white), pass 1 the filled lists in FillColor with a solid pen of PenWidth
    // pixels. AutoScaleSign lets small signs shrink in narrow areas; MaxXWide, the column's width
    // in world units (100 when it does not matter), moves the secondary sign into narrow
    // columns. A failure inside leaves the area partly unfilled and is logged.
    void FillWithHatch(TKolvexDC* DrawDC, const TWO_System& World, const QRegion& FiRgn, TDrawSign TheDrawSign,
                       quint32 BkColor, quint32 FillColor, bool WhiteToHollow, bool AutoScaleSign, qint32 PenWidth,
                       qint32 SHFactor, qint32 MaxXWide, TKClass_GrfExpGroup* ParentIO) const;

    // From the previous version's sign table (TAllSgn): name, kind and every sign; then the
    // runtime tables are rebuilt. Other sources change nothing.
    void ConvertFromObject(TKBaseObject* source) override;
    // Checks the header ("Kolvex20-SGNLIB": 1633 for another identifier, 1627 for a version
    // above 2.2). Version 2 and above is read as a class stream; a file of the previous major
    // version is read in 8-bit text mode and converted (text mode 3 afterwards on every path).
    void LoadKolvexClassFromStream(QIODevice* stream) override;
    // "Kolvex20-SGNLIB" with all four version bytes 2; old stream class 1607.
    void GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const override;
    // Rebuilds the runtime tables (the index without duplicate error).
    void AfterInitProperties() override;

protected:
    // Both defined where the colour palette is complete.
    TKClass_SignLib();
    ~TKClass_SignLib() override;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
    void AssignRuntime(const TK_Kolvex* source) override;

private:
    void RebuildRuntimeTables();
    // The entry of the number; none when absent.
    const TKolvexNumberIndex::TEntry* FindNumber(qint32 Number) const { return FNumberIdx.Find(Number); }

    // Sorted by number, one entry per number.
    TKolvexNumberIndex FNumberIdx;
    TKOwned<TKClass_ColorPalette> FColorTab;
    TKOwned<TKClass_ColorPalette> FUniqueColorTab;
};
