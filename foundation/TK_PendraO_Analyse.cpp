#include "foundation/TK_PendraO_Analyse.h"

#include "foundation/TK_PendraO_ModelNorms.h"

void TKClass_PendraO_Analyse::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropGUID);
    InitKolvexClass(ClassOf<TKClass_PendraO_ModelNorms>(), ObjModelNorms);
}

TKClass_PendraO_ModelNorms* TKClass_PendraO_Analyse::ModelNorms() const
{
    return GetObjectAs<TKClass_PendraO_ModelNorms>(ObjModelNorms);
}
