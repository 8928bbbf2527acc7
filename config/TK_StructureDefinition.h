#pragma once

#include "core/model/TK_Kolvex.h"

class TKClass_FieldDefs;

// The description of the columns in which table structures themselves are stored (class id
// 952): the 13 columns of a field-definition row. The program keeps one for its whole run.
class TKClass_StructureDefinition : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_StructureDefinition, TK_Kolvex)
public:
    static constexpr quint8 ObjFieldDefs = 1;

    TKClass_FieldDefs* FieldDefs() const;

    // An empty field list receives the 13 columns, in their order and with counter 0 (at
    // construction and after a reset; a list taken from a stream is kept).
    void AfterInitProperties() override;

protected:
    TKClass_StructureDefinition() = default;
    void InitProperties() override;
};
