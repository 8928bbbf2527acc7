#pragma once

// STORED FORMAT: statistics parameters are stored with every report definition. A change needs
// a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_ReportStatParams;

// The parameter set of a statistics report generated from its measurement program (class id
// 464).
class TKClass_ReportStatAutoParams : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ReportStatAutoParams, TK_Kolvex)
public:
    static constexpr quint8 ObjParams = 1;

    TKClass_ReportStatParams* Params() const;
    // Params generated again: with the owning report's automatic source and a data type, one
    // parameter (data type + ":" + name) per parameter of its measurement program as the owning
    // element lists them.
    void InitParameterSet();

    quint16 ClassChangeMsg() const override { return 203; }

protected:
    TKClass_ReportStatAutoParams() = default;
    void InitProperties() override;
};
