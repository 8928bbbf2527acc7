/*
 * Sets up a project database with the object types, tables and projects that the foundation tests
 * need, and makes or stores objects in it. SetUp describes the tables in memory, groups them into
 * object types, registers these with the database and only then adds projects, configuration and
 * services. Create builds on NewObject, and AddStored builds on Create, going on to fill the
 * object and save it. All of them work on the database and project of the base fixture, so they
 * can be used only after SetUp has run through.
 */
#include "tests/foundation/FoundationProject_fixture.h"

#include "db/project/TK_ProjectParams.h"
#include "foundation/FoundationStart.h"
#include "core/model/TK_ClassRegistry.h"
#include "foundation/TK_Pendra_Config.h"
#include "measurements/data/TK_DynamicMeasurementData.h"
#include "projects/KolvexObjectStart.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tables/TK_Tables.h"
#include "tests/foundation/Analyses_fixture.h"

using namespace Qt::StringLiterals;

namespace FoundationProject_fixture {
namespace {

// The class table of a type bears the type's own name, so this one list drives the table
// definitions, the object types and their registration.
const QStringList kTypes{u"K1GRGRM"_s, u"K1GRACTN"_s, u"K1GRANLY"_s, u"K1GRPANL"_s};

// Adds one table structure, with its descriptor also serving as the name in lower case. Columns of
// the system structure for the table type come first, if there is one, and the given fields follow
// them.
void addTable(TKClass_ObjectTypeDefinitions& definitions, const QString& descriptor, quint32 flags,
              const QString& investigationType, const QStringList& fields, quint16 tableType = 1)
{
    auto* structure = static_cast<TKClass_TableStructure*>(
        definitions.GetTableStructures()->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
    TKClass_TableDescription* description = structure->Description();
    description->SetTab_Desc(descriptor);
    description->SetTab_Name(descriptor.toLower());
    description->SetTab_Type(tableType);
    description->SetTab_Opt(flags);
    description->SetTab_InvestigationType(investigationType);
    const QString prototype = TableTypePrototype(tableType, false);
    if (const TKClass_TableStructure* system = prototype.isEmpty() ? nullptr : GetSystemStructure(prototype))
        structure->FieldDefs()->AppendFields(system->FieldDefs(), {}, QString());
    TKClass_FieldDefs* defs = structure->FieldDefs();
    for (const QString& field : fields) {
        // ":N" a number, ":P" a number that passes to the objects made from it (coordinates).
        const bool passed = field.endsWith(u":P"_s);
        const bool numeric = passed || field.endsWith(u":N"_s);
        const QString name = numeric ? field.chopped(2) : field;
        // The position counts the system columns already appended: after five of them the first
        // own field gets 6. "LATITUDE:P" becomes a field LATITUDE of type N with 12 and 4, while
        // "LONGNAME" becomes type C with 80 and 0.
        TKClass_FieldDef* def = defs->AddField(name, numeric ? u"N"_s : u"C"_s, numeric ? 12 : 80, numeric ? 4 : 0,
                                               quint16(defs->Count() + 1), 0, name.toLower());
        def->SetMesParamLastValueDefault(passed);
    }
}

} // namespace
} // namespace FoundationProject_fixture

void FoundationProjectTest::RegisterClasses()
{
    DatabaseProjectFixture::RegisterClasses();
    RegisterKolvexObjectClasses();
    RegisterFoundationClasses();
    RegisterModelClass<TKClass_DynamicMeasurementData>(DynamicMeasurementDataClassID);
}

void FoundationProjectTest::SetUp()
{
    using namespace FoundationProject_fixture;
    DatabaseProjectFixture::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it has to be
    // checked here before the database is used.
    if (IsSkipped() || HasFatalFailure())
        return;
    Definitions = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
    using D = TKClass_TableDescription;
    // The investigation type passed below is cut from the type name: "K1GRGRM" gives "GRM" and
    // "K1GRPANL" gives "PAN".
    const quint32 head = (1u << D::OptMainTab) | (1u << D::OptClassData);
    for (const QString& type : kTypes)
        addTable(*Definitions, type, head, type.mid(4, 3), {u"SHORTNAME"_s, u"LONGNAME"_s});
    addTable(*Definitions, u"K1GROOPT"_s, 0, {},
             {u"OBJECTGUID"_s, u"PARENTGUID"_s, u"OBJECTOPT:N"_s, u"ANTYPEGUID"_s, u"RESOBJNAME"_s, u"LATITUDE:P"_s});
    // Every type has the messages table; runs keep the data sequences of their results.
    addTable(*Definitions, u"K1GRWAER"_s, 0x10, {}, {u"MSGTYPE"_s, u"MSGCATEG"_s, u"MESSAGE"_s, u"MSGID"_s, u"ANALYGUID"_s},
             16);
    addTable(*Definitions, u"K1GRSREG"_s, 0, {}, {}, 10);
    addTable(*Definitions, u"K1GRDYDA"_s, 1u << D::OptClassData, {}, {}, 37);
    addTable(*Definitions, u"K1GRSDAT"_s, 0, {}, {}, 11);
    addTable(*Definitions, u"K1PCAREL"_s, 0, {}, {u"CONSANGUID"_s, u"ANTYPEGUID"_s}, 16);
    // Each type lists its own class table first, then the shared ones. K1GRANLY ends up with six
    // tables, K1GRPANL with four and the other two with three.
    for (const QString& type : kTypes) {
        QStringList tables{type, u"K1GROOPT"_s, u"K1GRWAER"_s};
        if (type == u"K1GRANLY"_s)
            tables += QStringList{u"K1GRSREG"_s, u"K1GRSDAT"_s, u"K1GRDYDA"_s};
        if (type == u"K1GRPANL"_s)
            tables += u"K1PCAREL"_s;
        Definitions->AppendObjectType({type, type, 0, tables});
    }
    Definitions->CheckObjectTypeStructures();
    for (const QString& type : kTypes) {
        // Registration needs the finished definitions, so it follows the loop that appends the
        // types. A failed assertion leaves SetUp at once, without projects, configuration or
        // services.
        ASSERT_EQ(Db().LOCTYPE_Register(type, Definitions.get(), false), 1) << type.toStdString();
        Db().TABLES_CheckObjectTypeLOCTables(type);
    }
    Db().PRJMAN_Prepare();
    for (const QString& prjID : {u"PRJ001"_s, u"PRJ002"_s}) {
        TKOwned<TKClass_ProjectParams> params = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
        params->SetPrjID(prjID);
        params->SetPrjName(u"Project "_s + prjID);
        params->SetPrjAuthor(u"Tester"_s);
        Db().PRJMAN_HandleProjectParams(2, *params);
    }
    Project().RunHooks = true;
    // The configuration is created, then filled, and the services come last, so they are installed
    // over a complete catalogue.
    CreatePendraGlobalConfig();
    BuildAnalysesCatalogue(Config());
    InstallFoundationServices();
}

void FoundationProjectTest::TearDown()
{
    // Undoes SetUp in reverse, so the services are gone before the configuration and the database.
    // GoogleTest calls TearDown after a failed or skipped SetUp too, so these calls can also run
    // when nothing was installed.
    UninstallFoundationServices();
    FreePendraGlobalConfig();
    DatabaseProjectFixture::TearDown();
}

TKClass_Pendra_Config& FoundationProjectTest::Config()
{
    return *PendraGlobalConfig();
}

TKOwned<TKClass_KolvexObject> FoundationProjectTest::NewObject(const QString& type, int locID, const QString& prjID)
{
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    // The type definition comes from the database's own definitions, so the type has to be
    // registered there first.
    object->GetObjectTypeDefinitions()->AddObjectType(Db().DatabaseOTD(), type, true);
    object->GetParams()->SetProjectID(prjID);
    object->GetParams()->SetLOCID(quint32(locID));
    object->ParentProject = &Project();
    return object;
}

TKOwned<TKClass_KolvexObject> FoundationProjectTest::Create(const QString& type, int locID, const QString& prjID)
{
    // The register row is written first, and the special initialisation runs last, when the class
    // table and the options table both exist. Other tables of the type are not created here.
    AddRegisterRow(prjID, locID, type, 0, {}, {}, {}, {}, type, type);
    TKOwned<TKClass_KolvexObject> object = NewObject(type, locID, prjID);
    object->TABLES_CreateObjectTable(type);
    object->TABLES_CreateObjectTable(u"K1GROOPT"_s);
    object->RUNTIME_SpecialInitsAfterCreate(false);
    return object;
}

TK_Kolvex* FoundationProjectTest::ClassData(const TKClass_KolvexObject& object)
{
    // Gives null when the object has no class table. The result belongs to the object's table
    // data, so it must not be used after the object is gone.
    const TKClass_Table* table = object.GENDATA_GetKolvexClassTable();
    return table ? table->GetTableClassData() : nullptr;
}

QString FoundationProjectTest::AddStored(const QString& type, int locID, const QString& name, int kind,
                                         const std::function<void(TK_Kolvex&)>& Fill, const QString& prjID)
{
    // The object is created and saved in PRJ001 whatever prjID says; its rows are moved
    // afterwards.
    TKOwned<TKClass_KolvexObject> object = Create(type, locID, u"PRJ001"_s);
    TK_Kolvex* classData = ClassData(*object);
    // ASSERT_NE cannot be used in a function that returns a value, so the failure is recorded and
    // an empty GUID returned.
    EXPECT_NE(classData, nullptr);
    if (!classData)
        return {};
    object->GENDATA_SetFieldContent(u"LONGNAME"_s, name, true, false);
    object->GENDATA_SetFieldContentInteger(u"OBJECTOPT"_s, kind, true);
    // Fill runs before the GUID is read, so a GUID that it sets also reaches the options row and
    // the caller.
    if (Fill)
        Fill(*classData);
    // The GUID property: 1 of runs, 2 of ground models and actions.
    const quint8 guidProperty = type.startsWith(u"K1GRA"_s) && type != u"K1GRACTN"_s ? 1 : 2;
    const QString guid = classData->GetPVString(guidProperty);
    object->GENDATA_SetFieldContent(u"OBJECTGUID"_s, guid, true, false);
    // As after the editor: every table counts as changed.
    TKClass_Tables* tables = object->GetDataTables();
    for (qsizetype i = 0; i < tables->Count(); ++i)
        tables->Table(i)->GetTableData()->WasUpdateC = true;
    Project().OBJECT_Save(*object, {});
    // For "K1GRGRM" this updates LOC_LOCREG, LOC_K1GRGRM and LOC_K1GROOPT. The condition names
    // only LOCID, so every row with that number changes project; use a number that no other stored
    // object has.
    if (prjID != u"PRJ001"_s) {
        for (const QString& table : QStringList{u"LOC_LOCREG"_s, u"LOC_"_s + type, u"LOC_K1GROOPT"_s})
            Run(u"UPDATE %1 SET PRJ_ID = '%2' WHERE LOCID = %3"_s.arg(T(table), prjID, QString::number(locID)));
    }
    return guid;
}
