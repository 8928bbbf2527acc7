#include "tables/TablesModelClasses.h"

#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

const QList<TK_KolvexClass>& TablesModelClasses()
{
    static const QList<TK_KolvexClass> classes = {
        TK_KolvexClass::Of<TKClass_FieldDef>(),
        TK_KolvexClass::Of<TKClass_FieldDefs>(),
        TK_KolvexClass::Of<TKClass_TableDescription>(),
        TK_KolvexClass::Of<TKClass_TableStructure>(),
        TK_KolvexClass::Of<TKClass_TableStructures>(),
        TK_KolvexClass::Of<TKClass_SystemStructures>(),
    };
    return classes;
}
