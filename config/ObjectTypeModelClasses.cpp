/*
 * Supplies the class descriptors of the object type model as one fixed list, so that a caller can
 * handle them in a single loop.
 */
#include "config/ObjectTypeModelClasses.h"

#include "config/TK_InputMaskRegistrationItems.h"
#include "config/TK_KolvexObjectParams.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "config/TK_ObjectTypeVars.h"
#include "config/TK_UserRights.h"

const QList<TK_KolvexClass>& ObjectTypeModelClasses()
{
    // Built once, on the first call, and then shared by reference. Nothing collects classes by
    // itself: a new one has to be entered here to be included.
    static const QList<TK_KolvexClass> classes = {
        TK_KolvexClass::Of<TKClass_ObjectTypeDefinitions>(),
        TK_KolvexClass::Of<TKClass_ObjectTypeDefinition>(),
        TK_KolvexClass::Of<TKClass_ObjectTypes>(),
        TK_KolvexClass::Of<TKClass_ObjectType>(),
        TK_KolvexClass::Of<TKClass_ObjectTypeVars>(),
        TK_KolvexClass::Of<TKClass_ObjectTypeVar>(),
        TK_KolvexClass::Of<TKClass_KolvexObjectParams>(),
        TK_KolvexClass::Of<TKClass_UserRights>(),
        TK_KolvexClass::Of<TKClass_UserRight>(),
        TK_KolvexClass::Of<TKClass_InputMaskRegistrationItems>(),
        TK_KolvexClass::Of<TKClass_InputMaskRegistrationItem>(),
    };
    return classes;
}
