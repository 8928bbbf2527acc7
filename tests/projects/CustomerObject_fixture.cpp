/*
 * Builds small object types in code and fills objects of them with test data. NewCustomerObject
 * creates the object, lets BuildCustomerType fill its type definitions, sets the project and
 * number and then prepares the head records. BuildCustomerType turns each table description into a
 * structure that starts with the prototype's fields and has the described ones behind them.
 * AddValues and AddVariable work afterwards, on a table and on the object's own type.
 */
#include "tests/projects/CustomerObject_fixture.h"

#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "config/TK_ObjectTypeVars.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_Tables.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Splits the description at the colon and then the name at "@". With three fields present,
// "SOIL@5:N" first adds FILL3 and FILL4 and then the numeric SOIL at index 5. An index below the
// present count adds no filler, so the field goes to the end; a kind other than N or D becomes
// text.
void addField(TKClass_TableStructure& structure, const QString& description)
{
    TKClass_FieldDefs* fields = structure.FieldDefs();
    QString name = description.section(u':', 0, 0);
    const QString kind = description.section(u':', 1, 1);
    const qsizetype at = name.indexOf(u'@');
    if (at >= 0) {
        const qint32 index = name.mid(at + 1).toInt();
        name = name.left(at);
        while (fields->Count() < index)
            fields->AddField(u"FILL"_s + QString::number(fields->Count()), u"C"_s, 20, 0,
                             quint16(fields->Count() + 1), 0, QString());
    }
    if (kind == u"N"_s)
        fields->AddField(name, u"N"_s, 12, 2, quint16(fields->Count() + 1), 0, name.toLower());
    else if (kind == u"D"_s)
        fields->AddField(name, u"D"_s, 10, 0, quint16(fields->Count() + 1), 0, name.toLower());
    else
        fields->AddField(name, u"C"_s, 60, 0, quint16(fields->Count() + 1), 0, name.toLower());
}

TKClass_TableStructure* addTable(TKClass_ObjectTypeDefinitions& definitions, const TCustomerTable& table)
{
    auto* structure = static_cast<TKClass_TableStructure*>(
        definitions.GetTableStructures()->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
    TKClass_TableDescription* description = structure->Description();
    description->SetTab_Desc(table.Descriptor);
    description->SetTab_Name(table.Descriptor.toLower());
    description->SetTab_Type(table.Type);
    description->SetTab_Opt(table.Flags);
    // OptDepthNumb is a bit position, so it is shifted into a mask before the test. The
    // prototype's fields go in ahead of the table's own, which means that an "@n" index counts
    // them too.
    const QString prototype =
        TableTypePrototype(table.Type, (table.Flags & (1u << TKClass_TableDescription::OptDepthNumb)) != 0);
    if (const TKClass_TableStructure* system = prototype.isEmpty() ? nullptr : GetSystemStructure(prototype))
        structure->FieldDefs()->AppendFields(system->FieldDefs(), {}, QString());
    for (const QString& field : table.Fields)
        addField(*structure, field);
    return structure;
}

} // namespace

void BuildCustomerType(TKClass_ObjectTypeDefinitions& Definitions, const QString& TypeDesc,
                       const QStringList& GenDataFields, const QList<TCustomerTable>& Tables)
{
    QStringList names;
    const bool ownGeneralData =
        std::any_of(Tables.begin(), Tables.end(), [](const TCustomerTable& table) { return table.Type == 1; });
    // A type 1 table among those given takes the place of the generated one, and GenDataFields
    // then goes unused.
    if (!ownGeneralData) {
        const TCustomerTable general{u"GD_"_s + TypeDesc, 1, GenDataFields,
                                     1u << TKClass_TableDescription::OptMainTab};
        addTable(Definitions, general);
        names.append(general.Descriptor);
    }
    for (const TCustomerTable& table : Tables) {
        addTable(Definitions, table);
        names.append(table.Descriptor);
    }
    // The type lists its tables by descriptor, so the structures are added first and the check
    // runs once both exist.
    Definitions.AppendObjectType({TypeDesc, TypeDesc.toLower(), 0, names});
    Definitions.CheckObjectTypeStructures();
}

TKOwned<TKClass_KolvexObject> NewCustomerObject(const QString& TypeDesc, const QStringList& GenDataFields,
                                                const QList<TCustomerTable>& Tables)
{
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    BuildCustomerType(*object->GetObjectTypeDefinitions(), TypeDesc, GenDataFields, Tables);
    object->GetParams()->SetProjectID(u"AB1234"_s);
    object->GetParams()->SetLOCID(7);
    object->GENDATA_PrepareAllHeadRecords();
    return object;
}

void AddValues(TKClass_Table& Table, const QList<QPair<qint32, QString>>& Values)
{
    // The number passed is the count before the append plus one, so a table with two records gets
    // 3.
    TKClass_Record* record = Table.GetTableData()->AppendRecord(qint32(Table.GetRecordCount() + 1), false);
    for (const auto& value : Values)
        record->SetValue(value.first, value.second);
}

void AddVariable(TKClass_KolvexObject& Object, qint32 VarType, const QString& Name, const QString& Value)
{
    TKClass_ObjectTypeVars* vars = Object.GetObjectType()->GetObjectTypeVars();
    auto* var = static_cast<TKClass_ObjectTypeVar*>(
        vars->AddClassToCollection(TK_KolvexClass::Of<TKClass_ObjectTypeVar>()));
    // The count already includes the new variable, so the first one in an empty list becomes V1.
    var->SetDescriptor(u"V"_s + QString::number(vars->Count()));
    var->SetLongName(Name);
    var->SetVarType(VarType);
    var->SetValue(Value);
}
