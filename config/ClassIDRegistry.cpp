// STORED FORMAT: a change here needs a round-trip test.
#include "config/ClassIDRegistry.h"

#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexCollection.h"

void RegisterStreamClasses()
{
    // The class-id table. Each subsystem enters its persistent classes here as they are built;
    // no class is registered anywhere else.

    // Object model.
    RegisterModelClass<TKClass_IDList>(207);
}
