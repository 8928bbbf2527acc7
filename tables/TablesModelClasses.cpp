/*
 * Lists the model classes of the tables area in one place, so that a caller can walk them without
 * including their headers.
 */
#include "tables/TablesModelClasses.h"

#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_FieldValidate.h"
#include "tables/TK_MesValueExtension.h"
#include "tables/TK_Record.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tables/TK_Tables.h"

const QList<TK_KolvexClass>& TablesModelClasses()
{
    // Built on the first call and then shared, so the returned reference stays valid until static
    // objects are destroyed at exit. A new class of this area has to be added by hand, as nothing
    // here collects it.
    static const QList<TK_KolvexClass> classes = {
        TK_KolvexClass::Of<TKClass_FieldDef>(),
        TK_KolvexClass::Of<TKClass_FieldDefs>(),
        TK_KolvexClass::Of<TKClass_TableDescription>(),
        TK_KolvexClass::Of<TKClass_TableStructure>(),
        TK_KolvexClass::Of<TKClass_TableStructures>(),
        TK_KolvexClass::Of<TKClass_SystemStructures>(),
        TK_KolvexClass::Of<TKClass_RecordValue>(),
        TK_KolvexClass::Of<TKClass_RecordValues>(),
        TK_KolvexClass::Of<TKClass_Record>(),
        TK_KolvexClass::Of<TKClass_TableData>(),
        TK_KolvexClass::Of<TKClass_Table>(),
        TK_KolvexClass::Of<TKClass_Tables>(),
        TK_KolvexClass::Of<TKClass_MesValueExtension>(),
        TK_KolvexClass::Of<TKClass_FieldValidate>(),
    };
    return classes;
}
