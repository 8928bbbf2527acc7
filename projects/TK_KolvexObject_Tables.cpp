// Table services of the project object: macro table references, special tables, depths, code
// replacement, interval identifiers, grid columns, copies between objects and the preview
// object.

#include "projects/TK_KolvexObject.h"

#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tables/TK_Tables.h"

using namespace Qt::StringLiterals;

void TKClass_KolvexObject::TABLES_CreateSpezialTables(quint16 WhatTab)
{
    const TKClass_ObjectTypeDefinitions* definitions = GetObjectTypeDefinitions();
    const TKClass_TableStructures* structures = definitions ? definitions->GetTableStructures() : nullptr;
    QList<const TKClass_TableStructure*> matching;
    for (qsizetype i = 0; structures && i < structures->Count(); ++i) {
        const TKClass_TableStructure* structure = structures->GetTableStructure(i);
        if (structure && structure->ObjectTypeStructureOK(WhatTab)
            && TABLES_FindStructure(structure->Description()->Tab_Desc()) == structure)
            matching.append(structure);
    }
    for (const TKClass_TableStructure* structure : matching)
        TABLES_CreateObjectTable(structure);
}

void TKClass_KolvexObject::TABLES_DeleteSpezialTabs(quint16 WhatTab)
{
    TKClass_Tables* tables = GetDataTables();
    for (qsizetype i = tables->Count() - 1; i >= 0; --i) {
        const TKClass_Table* table = tables->Table(i);
        if (table && table->GetTableType() == WhatTab)
            tables->AtFree(i);
    }
}
