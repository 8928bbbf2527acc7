#include "db/project/TK_SystemConfiguration.h"

TK_Kolvex* TKClass_SystemConfiguration::ObjectPathFindItem(quint16 kolvexClassGUID,
                                                           TKClass_KolvexObjectPathItem* pathItem)
{
    return TK_Kolvex::ObjectPathFindItem(kolvexClassGUID, pathItem);
}
