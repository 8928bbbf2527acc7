/*
 * Sets up a project database with four registered object types and gives the tests helpers to
 * create objects, add rows and read back statements and rows. SetUp runs the base set-up first,
 * builds the type definitions in memory, registers each type with the database and checks its
 * tables. Only after that does it turn the hooks on and clear the recording, so a test does not
 * see the statements of its own set-up. The document tables are not part of SetUp; a test that
 * needs them asks for them.
 */
#include "tests/projects/TK_DatabaseProject_Services_fixture.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "db/connection/KDO_ADOConnection.h"
#include "projects/KolvexObjectStart.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/projects/KolvexObjectTestClasses.h"

#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

using namespace Qt::StringLiterals;

namespace {

// Adds one table structure to the definitions and returns a plain pointer to it; the collection
// keeps the structure, so callers may ignore the result. The fields of the system prototype for
// the table type are copied in first, and fields added later by serviceField stand behind them.
// The descriptor also gives the table name in lower case, WGD becoming wgd.
TKClass_TableStructure* serviceTable(TKClass_ObjectTypeDefinitions& definitions, const QString& descriptor,
                                     quint16 tableType, quint32 flags = 0, const QString& investigationType = {})
{
    auto* structure = static_cast<TKClass_TableStructure*>(
        definitions.GetTableStructures()->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
    TKClass_TableDescription* description = structure->Description();
    description->SetTab_Desc(descriptor);
    description->SetTab_Name(descriptor.toLower());
    description->SetTab_Type(tableType);
    description->SetTab_Opt(flags);
    description->SetTab_InvestigationType(investigationType);
    // A type without a prototype name, or a name without a system structure, leaves the field list
    // empty instead of failing.
    const QString prototype = TableTypePrototype(tableType, false);
    if (const TKClass_TableStructure* system = prototype.isEmpty() ? nullptr : GetSystemStructure(prototype))
        structure->FieldDefs()->AppendFields(system->FieldDefs(), {}, QString());
    return structure;
}

// The new field gets the number Count() + 1, so the order of the calls fixes the layout. In
// PRA2FILT the prototype brings six fields, F6 then gets 7, F7 gets 8 and M_IDENT gets 9, which is
// position 8 when counted from 0.
void serviceField(TKClass_TableStructure* structure, const QString& name, const QString& type, quint8 length)
{
    TKClass_FieldDefs* fields = structure->FieldDefs();
    fields->AddField(name, type, length, 0, quint16(fields->Count() + 1), 0, name.toLower());
}

} // namespace

void ProjectServicesFixture::RegisterClasses()
{
    DatabaseProjectFixture::RegisterClasses();
    RegisterKolvexObjectClasses();
    RegisterTestClassDataClasses();
}

// Tables come before the object types, which name them by descriptor, and the structure check
// comes last, when both are complete. Several types share a table: WGD and WELLEL serve TESTWEL
// and PRADSTV2, K1GROOPT serves K1GRMASS and K1GRRUN, so a changed field reaches both.
void ProjectServicesFixture::BuildServiceObjectTypes(TKClass_ObjectTypeDefinitions& definitions)
{
    using D = TKClass_TableDescription;
    // The Opt constants are bit numbers, not masks, hence the shift; several options are joined
    // with a bitwise or, as for K1GRGRM below.
    TKClass_TableStructure* head = serviceTable(definitions, u"WGD"_s, 1, 1u << D::OptMainTab, u"BRG"_s);
    serviceField(head, u"SHORTNAME"_s, u"C"_s, 15);
    serviceField(head, u"LONGNAME"_s, u"C"_s, 160);
    serviceTable(definitions, u"WELLEL"_s, 6, 0, u"FIL"_s);
    serviceTable(definitions, u"SAMPLES"_s, 9, 0, u"PRB"_s);
    TKClass_TableStructure* samples = definitions.GetTableStructures()->TableStructureByDescriptor(u"SAMPLES"_s);
    serviceField(samples, u"KIND"_s, u"C"_s, 10);
    TKClass_FieldDef* kind = samples->FieldDefs()->FindFieldDef(u"KIND"_s);
    kind->SetField_Dic(u"SMPCODE"_s);
    // The bit is or-ed in so that options the field already has stay set.
    kind->SetField_Opt(kind->Field_Opt() | (1u << 2));   // the primary sign
    TKClass_TableStructure* layers = serviceTable(definitions, u"LAYERS"_s, 2, 1u << D::OptHistory);
    serviceField(layers, u"TEXT"_s, u"C"_s, 80);
    TKClass_TableStructure* remarks = serviceTable(definitions, u"REMARKS"_s, 2);
    serviceField(remarks, u"TEXT"_s, u"C"_s, 80);
    // The link prototype gives LOCID, RECID, INVID and three more fields.
    TKClass_TableStructure* filters = serviceTable(definitions, u"PRA2FILT"_s, 12);
    serviceField(filters, u"F6"_s, u"C"_s, 16);
    serviceField(filters, u"F7"_s, u"C"_s, 16);
    serviceField(filters, u"M_IDENT"_s, u"N"_s, 10);
    serviceTable(definitions, u"K1GRGRM"_s, 1, (1u << D::OptMainTab) | (1u << D::OptClassData), u"GRM"_s);
    serviceTable(definitions, u"K1GRANLY"_s, 1, (1u << D::OptMainTab) | (1u << D::OptClassData), u"ANL"_s);
    TKClass_TableStructure* options = serviceTable(definitions, u"K1GROOPT"_s, 13);
    serviceField(options, u"OBJECTGUID"_s, u"C"_s, 40);
    serviceField(options, u"OBJECTOPT"_s, u"N"_s, 4);

    definitions.AppendObjectType(
        {u"TESTWEL"_s, u"Test well"_s, 0, {u"WGD"_s, u"WELLEL"_s, u"SAMPLES"_s, u"LAYERS"_s, u"REMARKS"_s}});
    definitions.AppendObjectType({u"PRADSTV2"_s, u"Customer well"_s, 0, {u"WGD"_s, u"WELLEL"_s, u"PRA2FILT"_s}});
    definitions.AppendObjectType({u"K1GRMASS"_s, u"Ground model"_s, 0, {u"K1GRGRM"_s, u"K1GROOPT"_s}});
    definitions.AppendObjectType({u"K1GRRUN"_s, u"Analysis run"_s, 0, {u"K1GRANLY"_s, u"K1GROOPT"_s}});
    definitions.CheckObjectTypeStructures();
}

void ProjectServicesFixture::SetUp()
{
    DatabaseProjectFixture::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so without this
    // check the code below would go on without a usable database.
    if (IsSkipped() || HasFatalFailure())
        return;
    // These definitions live only until SetUp ends. NewObject therefore takes its types from the
    // database's own definitions.
    TKOwned<TKClass_ObjectTypeDefinitions> definitions = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
    BuildServiceObjectTypes(*definitions);
    for (const QString& type : {u"TESTWEL"_s, u"PRADSTV2"_s, u"K1GRMASS"_s, u"K1GRRUN"_s}) {
        // A result other than 1 ends SetUp at once, and the types behind it in the list are not
        // registered.
        ASSERT_EQ(Db().LOCTYPE_Register(type, definitions.get(), false), 1) << type.toStdString();
        Db().TABLES_CheckObjectTypeLOCTables(type);
    }
    Project().RunHooks = true;   // the services under test are the real ones
    Project().ResetRecording();
}

void ProjectServicesFixture::TearDown()
{
    DatabaseProjectFixture::TearDown();
}

// The type must be one that SetUp registered, because it is looked up in the database definitions.
// The object holds the plain address of the fixture's project, so release it before the fixture is
// torn down.
TKOwned<TKClass_KolvexObject> ProjectServicesFixture::NewObject(const QString& type, int locID)
{
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    object->GetObjectTypeDefinitions()->AddObjectType(Db().DatabaseOTD(), type, true);
    object->GetParams()->SetProjectID(u"PRJ001"_s);
    object->GetParams()->SetLOCID(quint32(locID));
    object->ParentProject = &Project();
    return object;
}

QStringList ProjectServicesFixture::ReadSQLs() const
{
    QStringList list;
    // Only the pair CR LF is replaced, by one blank; a line feed on its own stays in the text.
    for (const auto& statement : FProjectObject->Reads)
        list.append(QString(statement.SQL).replace(u"\r\n"_s, u" "_s));
    return list;
}

// A failing query marks the test as failed and yields an empty list, as next() then finds no row.
// NULL reads as empty text, so the columns 1, NULL and a give "1||a".
QStringList ProjectServicesFixture::Rows(const QString& sql)
{
    QStringList rows;
    QSqlQuery query(Db().ADOConnection()->Database());
    EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
    while (query.next()) {
        QStringList row;
        for (int c = 0; c < query.record().count(); ++c)
            row.append(query.value(c).toString());
        rows.append(row.join(u'|'));
    }
    return rows;
}

void ProjectServicesFixture::AddMeasurement(int smpID, const QString& invID)
{
    // The identifier is placed between single quotes as it is, so it must not contain one itself.
    Run(u"INSERT INTO %1 (SMPID, INVID) VALUES (%2, '%3')"_s.arg(T(u"MES_MESREG"_s)).arg(smpID).arg(invID));
}

// Call CreateDocumentTables first, since the link table does not exist before. The project is
// fixed to PRJ001, the one NewObject uses.
void ProjectServicesFixture::AddDocumentLink(int adcID, const QString& invID)
{
    Run(u"INSERT INTO %1 (ADC_ID, PRJ_ID, INVID) VALUES (%2, 'PRJ001', '%3')"_s.arg(T(u"ADC_ADCLINK"_s))
            .arg(adcID)
            .arg(invID));
}

void ProjectServicesFixture::CreateDocumentTables()
{
    // There is no IF NOT EXISTS, so a second call on the same database would fail.
    Run(u"CREATE TABLE %1 (ADC_ID INTEGER, PRJ_ID VARCHAR(6), INVID VARCHAR(16))"_s.arg(T(u"ADC_ADCLINK"_s)));
    Db().HasADCTabs = true;
}
