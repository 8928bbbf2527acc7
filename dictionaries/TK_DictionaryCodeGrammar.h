#pragma once

// STORED FORMAT: part of every dictionary file. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "tables/K3_TC.h"

// The grammar settings of a code's text in one language. Class id 918.
class TKClass_DictionaryCodeGrammar : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DictionaryCodeGrammar, TK_Kolvex)
public:
    static constexpr quint8 PropUseGrammar = 1;
    static constexpr quint8 PropGrammarType = 2;

    bool UseGrammar() const { return GetPVBoolean(PropUseGrammar); }
    void SetUseGrammar(bool value) { SetPVBoolean(PropUseGrammar, value); }
    // The stored ordinal as it is (a value outside the enumeration is kept, not mapped).
    TCWB_GrammatikType GetGrammarType() const { return TCWB_GrammatikType(GetPVByte(PropGrammarType)); }
    void SetGrammarType(TCWB_GrammatikType value) { SetPVByte(PropGrammarType, value); }

    // Image 30.
    qint32 ClassImageIndex() const override;

protected:
    TKClass_DictionaryCodeGrammar() = default;
    void InitProperties() override;
};
