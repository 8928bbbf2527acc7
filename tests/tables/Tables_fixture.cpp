#include "tests/tables/Tables_fixture.h"

#include "core/model/TK_ClassRegistry.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_TableStructures.h"

void RegisterTablesTestClasses()
{
    RegisterMessageClasses();
    RegisterModelClass<TKClass_FieldDef>(327);
    RegisterModelClass<TKClass_FieldDefs>(328);
    RegisterModelClass<TKClass_TableDescription>(329);
    RegisterModelClass<TKClass_TableStructure>(330);
    RegisterModelClass<TKClass_TableStructures>(820);
    RegisterModelClass<TKClass_SystemStructures>(953);
}

void TablesFixture::RegisterClasses()
{
    RegisterTablesTestClasses();
}
