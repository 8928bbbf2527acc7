#pragma once

// STORED FORMAT: user palettes hold this palette. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_NamedSymbol;

// The symbols of a user palette (class id 293): never empty.
class TKClass_SymbolPalette : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SymbolPalette, TK_Kolvex)
public:
    // The entry at the position; none outside the palette.
    TKClass_NamedSymbol* Entry(qint32 Index) const;
    TKClass_NamedSymbol* AddEntry(const QString& AName);

    // One "untitled" entry when empty; the sort ids in list order.
    void AfterInitProperties() override;
    // Message 2557.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 32; }
    // Every button, hint 3256, at least one entry.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_SymbolPalette() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};
