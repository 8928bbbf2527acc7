// STORED FORMAT: the class XML of GRZRESULT. A change needs a round-trip test.
#include "lab/TK_GrainMain.h"

#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Property.h"

void TKClass_GrainMain::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropSoilName);
}

void RegisterGrainMainClasses()
{
    RegisterModelClass<TKClass_GrainMain>(GrainMainClassID);
}
