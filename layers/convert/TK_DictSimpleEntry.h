#pragma once

// STORED FORMAT: read from class streams. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

// A stored entry of three texts (class id 247), kept for the class streams that hold it.
class TKClass_DictSimpleEntry : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DictSimpleEntry, TK_Kolvex)
public:
    static constexpr quint8 PropText1 = 1;
    static constexpr quint8 PropText2 = 2;
    static constexpr quint8 PropText3 = 3;

protected:
    TKClass_DictSimpleEntry() = default;
    void InitProperties() override;
};
