// STORED FORMAT: a change here needs a round-trip test.
#include "config/ClassIDRegistry.h"

#include "core/messages/TK_SolutionDesign.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexApplication.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_KolvexCompareResult.h"
#include "core/model/TK_KolvexObjectPath.h"
#include "core/model/TK_KolvexStringList.h"

void RegisterStreamClasses()
{
    // The class-id table. Each subsystem enters its persistent classes here as they are built;
    // no class is registered anywhere else.

    // Object model.
    RegisterModelClass<TKClass_IDList>(207);
    RegisterModelClass<TKClass_StringList>(236);
    RegisterModelClass<TKClass_SolutionData>(376);
    RegisterModelClass<TKClass_SolutionDesign>(377);
    RegisterModelClass<TKClass_SolutionResources>(378);
    RegisterModelClass<TKClass_StringResourceEntry>(440);
    RegisterModelClass<TKClass_StringResources>(441);
    RegisterModelClass<TKClass_SolutionMethods>(752);
    RegisterModelClass<TKClass_KolvexCollection>(883);
    RegisterModelClass<TKClass_String>(927);
    RegisterModelClass<TKClass_KolvexObjectPathItem>(1061);
    RegisterModelClass<TKClass_KolvexObjectPathItems>(1062);
    RegisterModelClass<TKClass_KolvexObjectPath>(1063);
    RegisterModelClass<TKClass_KolvexApplication>(1065);
    RegisterModelClass<TKClass_KolvexCompareResult>(1169);
}
