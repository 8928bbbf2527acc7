#include "db/project/TK_SystemConfiguration.h"

#include "config/KolvexConfigServices.h"
#include "core/model/TK_KolvexObjectPath.h"
#include "measurements/TK_MeasurementDescription.h"

TK_Kolvex* TKClass_SystemConfiguration::ObjectPathFindItem(quint16 kolvexClassGUID,
                                                           TKClass_KolvexObjectPathItem* pathItem)
{
    if (!pathItem)
        return nullptr;
    if (kolvexClassGUID == SystemObjectTypeDefinitionsClassID || kolvexClassGUID == SystemMeasurementDescriptionClassID) {
        TK_Kolvex* global = kolvexClassGUID == SystemMeasurementDescriptionClassID
                                ? static_cast<TK_Kolvex*>(KolvexSystemMeasurementDescription())
                                : dynamic_cast<TK_Kolvex*>(KolvexObjectTypeDefinitions());
        if (!global) {
            pathItem->SetStateInvalidObjectIdentifier();
            return nullptr;
        }
        pathItem->SetState(cpts_Successful, QString());
        return global;
    }
    if (kolvexClassGUID != DictionaryRegistrationClassID && kolvexClassGUID != GroundDescriptionConfigurationClassID)
        return TK_Kolvex::ObjectPathFindItem(kolvexClassGUID, pathItem);
    const IKolvexConfigDictionaries* dictionaries = KolvexConfigDictionaries();
    TK_Kolvex* found = nullptr;
    if (dictionaries) {
        found = kolvexClassGUID == DictionaryRegistrationClassID
                    ? dictionaries->DictionaryRegistrationObject()
                    : dictionaries->FindGroundDescriptionConfiguration(pathItem->KolvexObjectIdentifier());
    }
    if (!found) {
        pathItem->SetStateInvalidObjectIdentifier();
        return nullptr;
    }
    pathItem->SetState(cpts_Successful, QString());
    return found;
}
