/*
 * Builds one constant list of class references and hands the same list to each caller. It includes
 * the two message classes, which must be registered before LoadStringResources reads its tables.
 */
#include "core/model/CoreModelClasses.h"

#include "core/messages/TK_SolutionDesign.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TK_KolvexApplication.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_KolvexCompareResult.h"
#include "core/model/TK_KolvexObjectPath.h"
#include "core/model/TK_KolvexStringList.h"

const QList<TK_KolvexClass>& CoreModelClasses()
{
    // Initialised at the first call, so it does not depend on the order in which static objects of
    // other files are built. The returned reference stays valid until static objects are destroyed
    // at exit.
    static const QList<TK_KolvexClass> classes = {
        TK_KolvexClass::Of<TKClass_IDList>(),
        TK_KolvexClass::Of<TKClass_StringList>(),
        TK_KolvexClass::Of<TKClass_SolutionData>(),
        TK_KolvexClass::Of<TKClass_SolutionDesign>(),
        TK_KolvexClass::Of<TKClass_SolutionResources>(),
        TK_KolvexClass::Of<TKClass_StringResourceEntry>(),
        TK_KolvexClass::Of<TKClass_StringResources>(),
        TK_KolvexClass::Of<TKClass_SolutionMethods>(),
        TK_KolvexClass::Of<TKClass_KolvexObjectPathItem>(),
        TK_KolvexClass::Of<TKClass_KolvexObjectPathItems>(),
        TK_KolvexClass::Of<TKClass_KolvexObjectPath>(),
        TK_KolvexClass::Of<TKClass_KolvexApplication>(),
        TK_KolvexClass::Of<TKClass_KolvexCollection>(),
        TK_KolvexClass::Of<TKClass_String>(),
        TK_KolvexClass::Of<TKClass_KolvexCompareResult>(),
    };
    return classes;
}
