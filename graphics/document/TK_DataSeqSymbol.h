#pragma once

// STORED FORMAT: the symbol item is stored in data sequences and in legend entries. A change
// needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_GraphicSymbol;

// A symbol with its drawn size (class id 231): the symbol settings of a data-sequence series
// and a symbol of a legend entry.
class TKClass_DataSeqSymbol : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DataSeqSymbol, TK_Kolvex)
public:
    static constexpr quint8 ObjSymbol = 1;
    static constexpr quint8 PropXWide = 2;
    static constexpr quint8 PropYWide = 3;

    TKClass_GraphicSymbol* Symbol() const;
    // Symbol size in the element's layout units; 20 each.
    qint16 XWide() const { return GetPVInt16(PropXWide); }
    void SetXWide(qint16 value) { SetPVInt16(PropXWide, value); }
    qint16 YWide() const { return GetPVInt16(PropYWide); }
    void SetYWide(qint16 value) { SetPVInt16(PropYWide, value); }

    // Message 1061 "Symbol" inside a visual regression result (class id 1134), else 2557
    // "Symbols".
    QString UserClassName() const override;
    // 350 inside a visual regression result, else 314.
    qint32 ClassImageIndex() const override;
    quint16 ClassChangeMsg() const override { return 201; }
    // The symbol definition, then the symbol's fill and outline.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_DataSeqSymbol() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};
