#pragma once

// STORED FORMAT: part of the class stream of a configurable layer description. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_UGL_Property;

// The property values of a ground type (class id 553).
class TKClass_UGL_Properties : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_UGL_Properties, TK_Kolvex)
public:
    TKClass_UGL_Property* Property(qsizetype index) const;
    TKClass_UGL_Property* AddProperty();
    // The first value of the property id, or none.
    TKClass_UGL_Property* FindByPropertyId(quint16 PropertyId) const;

protected:
    TKClass_UGL_Properties() = default;
    void InitProperties() override;
};
