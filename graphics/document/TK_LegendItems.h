#pragma once

// STORED FORMAT: legend entries are stored where an element keeps them. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"
#include "core/model/TK_Stream.h"

class TKClass_DataSeqSymbol;
class TKClass_GraphicLegend;
class TKClass_GraphicSymbol;
class TKClass_Line;
class TKClass_SignOutLine;
class TKClass_SingleSymbol;

// The symbols of one legend entry (class id 473): items of any model class (lines, filled
// areas, symbol items), drawn in order inside the entry's symbol rectangle.
class TKClass_LegendSymbols : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_LegendSymbols, TK_Kolvex)
public:
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // A data-sequence symbol of the list has the table (ignoring case) and number of the
    // searched symbol; other items are skipped.
    bool HasSymbol(const TKClass_SingleSymbol& SearchSymbol) const;

protected:
    TKClass_LegendSymbols() = default;
    void InitProperties() override;
};

// One legend entry (class id 474): its text and its symbols, with the layout the legend element
// computes for it (run time).
class TKClass_LegendItem : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_LegendItem, TK_Kolvex)
public:
    static constexpr quint8 PropText = 1;
    static constexpr quint8 ObjLegendSymbols = 2;

    QString Text() const { return GetPVString(PropText); }
    void SetText(const QString& value) { SetPVString(PropText, value); }
    TKClass_LegendSymbols* LegendSymbols() const;

    // ---- Run time ----
    qint32 TextSizeX = 0;
    qint32 TextSizeY = 0;
    // The entries sort by it.
    qint32 DrawOrder = 0;
    TKRect SymbolRect;
    TKRect TextRect;

    // The text.
    QString UserClassName() const override { return Text(); }
    // DrawOrder as a signed 32-bit value.
    QVariant GetSortValue() const override;

    // ---- Symbols (each appends a copy; later changes of the source leave it as it was) ----
    // The area's outline line as a line symbol.
    void AddLineFromSignOutLine(const TKClass_SignOutLine& ASignOutLine);
    // The filled area itself.
    void AddSignOutLineFromSignOutLine(const TKClass_SignOutLine& ASignOutLine);
    // A curve fill: its outline line when the fill draws nothing, else the area.
    void AddCurveLegendSymbol(const TKClass_SignOutLine& ASignOutLine);
    void AddSymbolLegendSymbol(const TKClass_DataSeqSymbol& ASymbol);
    void AddLineLegendSymbol(const TKClass_Line& ALine);
    // A symbol item of the size (clamped to the stored 16-bit range) holding a copy of the
    // symbol.
    void AddLegendSymbol(const TKClass_GraphicSymbol& ASymbol, qint32 XWide, qint32 YWide);

protected:
    TKClass_LegendItem() = default;
    void InitProperties() override;
    void AssignRuntime(const TK_Kolvex* source) override;
};

// The entries of a legend (class id 475).
class TKClass_LegendItems : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_LegendItems, TK_Kolvex)
public:
    TKClass_LegendItem* Item(qsizetype index) const;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // One of the entries has the symbol.
    bool HasSymbol(const TKClass_SingleSymbol& SearchSymbol) const;
    // Lays the entries out in rows of columns: fills every SymbolRect and TextRect (relative to
    // the legend's corner) from the legend's settings and the largest text size MaxSizeX,
    // MaxSizeY, and returns the size the legend needs in SizeX (the width available on entry)
    // and SizeY.
    void CalculatePositions(const TKClass_GraphicLegend& LegendStructure, qint32& SizeX, qint32& SizeY,
                            qint32 MaxSizeX, qint32 MaxSizeY);

protected:
    TKClass_LegendItems() = default;
    void InitProperties() override;
};
