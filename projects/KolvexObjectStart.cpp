#include "projects/KolvexObjectStart.h"

#include "core/model/TK_ClassRegistry.h"
#include "projects/TK_KolvexObject.h"

void RegisterKolvexObjectClasses()
{
    RegisterModelClass<TKClass_KolvexObject>(KolvexObjectClassID);
    RegisterModelClass<TKClass_EGISClassData>(EGISClassDataClassID);
}
