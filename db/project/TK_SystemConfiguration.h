#pragma once

#include "core/model/TK_Kolvex.h"

// The system configuration as the second child of the application root (class id 1064): no
// properties of its own; it answers the object-path look-ups of the configuration's objects.
class TKClass_SystemConfiguration : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SystemConfiguration, TK_Kolvex)
public:
    // The base look-up: the configuration's global objects are no model objects of this
    // library yet, so none of them is found here.
    TK_Kolvex* ObjectPathFindItem(quint16 kolvexClassGUID, TKClass_KolvexObjectPathItem* pathItem) override;

protected:
    TKClass_SystemConfiguration() = default;
};
