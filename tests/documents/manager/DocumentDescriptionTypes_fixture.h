/*
 * Builds in memory the definition of one object type together with the structure of its
 * description table, and returns both in one definitions object. The table is named after the type
 * with a D appended, so "BHIMG" gets "BHIMGD". The structure is added to the collection first and
 * then filled through the pointer that call returned.
 */
#pragma once

#include "config/KolvexConfigServices.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

#include <QtCore/QString>

// A document description type of special type 7 with its description table (table type 33):
// ADC_ID, NOTE, DEPTHTOP, DEPTHBOT.
inline TKolvexObjectTypeDefinitionsPtr DescriptionTypes(const QString& Descriptor, const QString& Name)
{
    TKolvexObjectTypeDefinitionsPtr definitions = CreateKolvexObjectTypeDefinitions();
    const QString table = Descriptor + u'D';
    // 1u << 7 sets bit 7 alone, the value 128. The table list and the structure's description
    // below take the same local text, so the two names cannot drift apart.
    definitions->AppendObjectType({Descriptor, Name, 1u << 7, {table}});
    auto* structure = static_cast<TKClass_TableStructure*>(
        definitions->GetTableStructures()->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
    structure->Description()->SetTab_Desc(table);
    structure->Description()->SetTab_Name(Name);
    structure->Description()->SetTab_Type(33);
    TKClass_FieldDefs* fields = structure->FieldDefs();
    fields->AddField(QStringLiteral("ADC_ID"), QStringLiteral("N"), 10, 0, 1, 3, QStringLiteral("Id"));
    fields->AddField(QStringLiteral("NOTE"), QStringLiteral("C"), 20, 0, 2, 0, QStringLiteral("Note"));
    fields->AddField(QStringLiteral("DEPTHTOP"), QStringLiteral("N"), 10, 2, 3, 0, QStringLiteral("From"));
    fields->AddField(QStringLiteral("DEPTHBOT"), QStringLiteral("N"), 10, 2, 4, 0, QStringLiteral("To"));
    return definitions;
}
