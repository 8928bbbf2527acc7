/*
 * Builds a test well and fills its tables. newWell sets up the table structures through addTable,
 * lists the same descriptors in an object type, checks the definitions and then sets project and
 * object number. Tests fetch a table by descriptor with table and append rows with addRecord,
 * which takes pairs of field number and value. addElement is a shorthand over addRecord that maps
 * its named arguments to fixed field numbers.
 */
#include "tests/projects/Well_fixture.h"
#include "tests/projects/TempTabs_fixture.h"

#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace WellFixture {

TKClass_TableStructure* addTable(TKClass_ObjectTypeDefinitions& definitions, const QString& descriptor,
                                 quint16 tableType, const QString& investigationType, const QStringList& extraFields)
{
    TKClass_TableStructure* structure = AddFixtureTable(definitions, descriptor, tableType, investigationType);
    for (const QString& field : extraFields)
        structure->FieldDefs()->AddField(field, u"C"_s, 20, 0);
    // The code field sits at a different position in the two types: field 4 in type 6, field 5 in
    // type 29.
    if (tableType == 6 || tableType == 29) {
        const qint32 codeField = tableType == 6 ? 4 : 5;
        structure->FieldDefs()->GetFieldDef(codeField)->SetField_Dic(u"ASBEL"_s);
    }
    return structure;
}

TKOwned<TKClass_KolvexObject> newWell(bool withTexts, bool withVersions, const QString& typeName)
{
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    TKClass_ObjectTypeDefinitions& definitions = *object->GetObjectTypeDefinitions();
    QStringList tables{u"WGD"_s, u"BORE"_s, u"FILL"_s, u"PIPE"_s, u"SPEC"_s, u"FILT"_s};
    addTable(definitions, u"WGD"_s, 1, u"BOR"_s, {});
    addTable(definitions, u"BORE"_s, 4, {}, {u"BLVERF"_s, u"BLWERK"_s});
    addTable(definitions, u"FILL"_s, 5, {}, withTexts ? QStringList{u"VFTYP"_s} : QStringList{});
    addTable(definitions, u"SPUL"_s, 15, {}, {});
    // Index 3 puts SPUL right after FILL, so the list reads WGD, BORE, FILL, SPUL, PIPE, SPEC,
    // FILT.
    tables.insert(3, u"SPUL"_s);
    addTable(definitions, u"PIPE"_s, 6, u"FIL"_s,
             withTexts ? QStringList{u"ELWALL"_s, u"ELTYP"_s, u"ELMAT"_s} : QStringList{u"ELWALL"_s});
    addTable(definitions, u"SPEC"_s, 7, {}, {u"ELWALL"_s});
    addTable(definitions, u"FILT"_s, 8, u"FIL"_s, {});
    if (withVersions) {
        addTable(definitions, u"WVTI"_s, 26, {}, {});
        addTable(definitions, u"WVRT"_s, 29, u"FIL"_s, {});
        addTable(definitions, u"WVFI"_s, 31, u"FIL"_s, {});
        tables << u"WVTI"_s << u"WVRT"_s << u"WVFI"_s;
    }
    // The type refers to the tables by descriptor, so each name in the list needs its structure
    // added above before the check runs.
    definitions.AppendObjectType({typeName, u"Test well"_s, 0, tables});
    definitions.CheckObjectTypeStructures();
    object->GetParams()->SetProjectID(u"AB1234"_s);
    object->GetParams()->SetLOCID(5);
    return object;
}

TKClass_Record* addRecord(TKClass_Table& table, const QList<std::pair<qint32, QString>>& values)
{
    // The number passed is the current count plus one: 1 for an empty table, 3 after two rows.
    TKClass_Record* record = table.GetTableData()->AppendRecord(qint32(table.GetRecordCount() + 1), false);
    // Values are set in list order; a field that is not listed stays as AppendRecord left it.
    for (const auto& [field, value] : values)
        record->SetValue(field, value);
    return record;
}

TKClass_Table& table(TKClass_KolvexObject& object, const QString& descriptor)
{
    TKClass_Table* found = object.TABLES_TableNeeded(descriptor);
    EXPECT_NE(found, nullptr) << descriptor.toStdString();
    return *found;
}

TKClass_Record* addElement(TKClass_Table& pipes, const QString& invID, const QString& string, const QString& code,
                           const QString& top, const QString& bottom,
                           const QString& diameter)
{
    // The arguments fill fields 2 to 7 in order; field 1 is not set here.
    return addRecord(pipes, {{2, invID}, {3, string}, {4, code}, {5, top}, {6, bottom}, {7, diameter}});
}

} // namespace WellFixture
