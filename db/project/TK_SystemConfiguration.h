#pragma once

#include "core/model/TK_Kolvex.h"

// The system configuration as the second child of the application root (class id 1064): no
// properties of its own; it answers the object-path look-ups of the configuration's global
// objects. Class id 951 yields the system's object-type definitions, 582 the system's measurement
// description, 930 the dictionary registration and 563 the loaded ground-description
// configuration named by the step (the last two through IKolvexConfigDictionaries); a missing one
// marks the step invalid. Other ids use the base look-up.
class TKClass_SystemConfiguration : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SystemConfiguration, TK_Kolvex)
public:
    static constexpr quint16 SystemObjectTypeDefinitionsClassID = 951;
    static constexpr quint16 SystemMeasurementDescriptionClassID = 582;
    static constexpr quint16 DictionaryRegistrationClassID = 930;
    static constexpr quint16 GroundDescriptionConfigurationClassID = 563;

    TK_Kolvex* ObjectPathFindItem(quint16 kolvexClassGUID, TKClass_KolvexObjectPathItem* pathItem) override;

protected:
    TKClass_SystemConfiguration() = default;
};
