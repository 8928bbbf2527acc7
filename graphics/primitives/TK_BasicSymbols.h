#pragma once

// STORED FORMAT: the symbol collection of symbol libraries. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_BasicSymbol;

// The symbols of a library in table order (class id 950).
class TKClass_BasicSymbols : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_BasicSymbols, TK_Kolvex)
public:
    // The symbol at the position; none outside.
    TKClass_BasicSymbol* Symbol(qsizetype Index) const;
    TKClass_BasicSymbol* AddSymbol();
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_BasicSymbols() = default;
    void InitProperties() override;
};
