/*
 * Ties the two model classes to their class IDs and offers that registration to the start-up
 * sequence as a step under kstp_Classes.
 */
#include "projects/KolvexObjectStart.h"

#include "config/KolvexStartupSteps.h"
#include "core/model/TK_ClassRegistry.h"
#include "projects/TK_KolvexObject.h"

void RegisterKolvexObjectClasses()
{
    RegisterModelClass<TKClass_KolvexObject>(KolvexObjectClassID);
    RegisterModelClass<TKClass_EGISClassData>(EGISClassDataClassID);
}

void RegisterKolvexObjectStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_Classes, QStringLiteral("project object classes"), &RegisterKolvexObjectClasses);
}
