#pragma once

// STORED FORMAT: read from class streams. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

// The collection of simple entries (class id 248), kept for the class streams that hold it.
class TKClass_DictSimpleEntrys : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DictSimpleEntrys, TK_Kolvex)
public:
    // The fixed text "Entries".
    QString UserClassName() const override;

protected:
    TKClass_DictSimpleEntrys() = default;
    void InitProperties() override;
};
