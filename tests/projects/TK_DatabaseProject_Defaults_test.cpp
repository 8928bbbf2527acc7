#include "projects/TK_DatabaseProject.h"

#include "config/KolvexConfigServices.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/model/TK_KolvexStringList.h"
#include "db/project/TK_ProjectParams.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/projects/KolvexObject_fixture.h"
#include "tests/projects/TK_DatabaseProject_fixture.h"

#include <gtest/gtest.h>

#include <utility>

using namespace Qt::StringLiterals;

namespace TK_DatabaseProject_Defaults_test {
namespace {

QString gUser;
QString TestUser()
{
    return gUser;
}

// The test object type TESTBOR and a borehole-log type K1BORLOG (its general data GD_MAIN with
// the project fields) registered in the project database, their tables and "DEF_" tables made;
// the defaults step of the recording project runs for real.
class DefaultsTest : public DatabaseProjectFixture {
protected:
    void RegisterClasses() override
    {
        DatabaseProjectFixture::RegisterClasses();
        RegisterKolvexObjectClasses();
    }

    void SetUp() override
    {
        // The project database keeps its type definitions in the configuration's class.
        InstallObjectTypeServices();
        DatabaseProjectFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        InstallRecordUserNameSource(&TestUser);
        gUser = u"alice"_s;
        FSystem = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
        Build(*FSystem);
        FPreviousSystem = InstallKolvexObjectTypeDefinitions(FSystem.get());
        TKOwned<TKClass_ObjectTypeDefinitions> definitions = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
        Build(*definitions);
        ASSERT_EQ(Db().LOCTYPE_Register(u"TESTBOR"_s, definitions.get(), false), 1);
        ASSERT_EQ(Db().LOCTYPE_Register(u"K1BORLOG"_s, definitions.get(), false), 1);
        ASSERT_EQ(Db().LOCTYPE_Register(u"UXBORSND"_s, definitions.get(), false), 1);
        Db().TABLES_CheckObjectTypeLOCTables(u"TESTBOR"_s);
        Db().TABLES_CheckObjectTypeLOCTables(u"K1BORLOG"_s);
        Db().TABLES_CheckObjectTypeLOCTables(u"UXBORSND"_s);
        ASSERT_NE(dynamic_cast<TKClass_ObjectTypeDefinitions*>(&Project().DatabaseOTD()), nullptr);
        ASSERT_TRUE(DbDefinitions().TableStructureByDescriptor(u"GD_MAIN"_s)->DefaultTableChecked);
        ASSERT_TRUE(Project().LOCDEF_HasDefaultTables(u"TESTBOR"_s));
        Project().RealDefaults = true;
    }

    void TearDown() override
    {
        InstallKolvexObjectTypeDefinitions(FPreviousSystem);
        FSystem.reset();
        InstallRecordUserNameSource(nullptr);
        DatabaseProjectFixture::TearDown();
        UninstallObjectTypeServices();
    }

    static void Build(TKClass_ObjectTypeDefinitions& definitions)
    {
        BuildTestObjectType(definitions);
        TKClass_FieldDefs* fields =
            definitions.GetTableStructures()->TableStructureByDescriptor(u"GD_MAIN"_s)->FieldDefs();
        for (const QString& name : {u"PROJNAME"_s, u"AUTHOR"_s, u"REPORTNO"_s, u"PROJTITLE"_s, u"CLIENT"_s,
                                    u"GEOGRZONE"_s, u"PROJECTID"_s, u"Project"_s, u"SUBTITLE"_s, u"PROJCITY"_s})
            fields->AddField(name, u"C"_s, 40, 0, quint16(fields->Count() + 1), 0, name.toLower());
        definitions.AppendObjectType({u"K1BORLOG"_s, u"Borehole log"_s, 0, {u"GD_MAIN"_s}});
        definitions.AppendObjectType({u"UXBORSND"_s, u"Sounding"_s, 0, {u"GD_MAIN"_s}});
    }

    TKClass_ObjectTypeDefinitions& DbDefinitions()
    {
        return dynamic_cast<TKClass_ObjectTypeDefinitions&>(Project().DatabaseOTD());
    }
    TKClass_FieldDef& Field(const QString& table, const QString& field)
    {
        return *DbDefinitions().TableStructureByDescriptor(table)->FieldDefs()->FindFieldDef(field);
    }
    void GetDefaults(const QString& type) { static_cast<TKClass_DatabaseProject&>(Project()).LOCDEF_GetDefaults(type); }
    void ForgetApplied()
    {
        for (const QString& type : {u"TESTBOR"_s, u"K1BORLOG"_s, u"UXBORSND"_s, u"K1GRGRM"_s})
            if (TKClass_ObjectType* objectType = DbDefinitions().FindObjectType(type))
                objectType->LastLoadedDefaultsID.clear();
    }
    // Stores a defaults object of TESTBOR whose KIND is the value.
    void StoreKind(const QString& kind)
    {
        TKOwned<TKClass_KolvexObject> defaults;
        Project().LOCDEF_LoadDefaults(defaults, u"TESTBOR"_s);
        ASSERT_NE(defaults, nullptr);
        defaults->GENDATA_SetFieldContent(u"KIND"_s, kind, true, false);
        Project().LOCDEF_SetDefaults(*defaults, true);
    }
    // "PRJ_ID|LOCID|KIND" of every row of DEF_GD_MAIN, ordered.
    QStringList DefaultRows()
    {
        QStringList rows;
        const QString count = Scalar(u"SELECT COUNT(*) FROM %1"_s.arg(T(u"DEF_GD_MAIN"_s)));
        for (int i = 0; i < count.toInt(); ++i)
            rows.append(Scalar(u"SELECT PRJ_ID || '|' || LOCID || '|' || COALESCE(KIND, '') FROM %1 "
                               "ORDER BY PRJ_ID LIMIT 1 OFFSET %2"_s.arg(T(u"DEF_GD_MAIN"_s))
                                   .arg(i)));
        return rows;
    }

    TKOwned<TKClass_ObjectTypeDefinitions> FSystem;
    IKolvexObjectTypeDefinitions* FPreviousSystem = nullptr;
};

// Stored defaults come back as field defaults of the database's definitions, under number 9999
// of the project and without a register row; the same project reads the "DEF_" tables once.
TEST_P(DefaultsTest, StoredDefaultsBecomeFieldDefaultsOncePerProject)
{
    StoreKind(u"Rotary"_s);
    EXPECT_EQ(DefaultRows(), QStringList{u"PRJ001|9999|Rotary"_s});
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM %1"_s.arg(T(u"LOC_LOCREG"_s))), u"0"_s);

    Field(u"GD_MAIN"_s, u"KIND"_s).SetField_Def(QString());
    ForgetApplied();
    Project().ResetRecording();
    GetDefaults(u"TESTBOR"_s);
    EXPECT_EQ(Field(u"GD_MAIN"_s, u"KIND"_s).Field_Def(), u"Rotary"_s);
    const int reads = Project().ReadsOf(u"DEF_GD_MAIN"_s);
    EXPECT_EQ(reads, 1);
    GetDefaults(u"TESTBOR"_s);
    EXPECT_EQ(Project().ReadsOf(u"DEF_GD_MAIN"_s), reads);

    // Another project of the database has none stored: the system's default comes back, not
    // the one of the project before.
    Field(u"GD_MAIN"_s, u"DEFF"_s).SetField_Def(u"FROM PRJ001"_s);
    Project().ProjectParams()->SetPrjID(u"PRJ002"_s);
    GetDefaults(u"TESTBOR"_s);
    EXPECT_EQ(Project().ReadsOf(u"DEF_GD_MAIN"_s), reads + 1);
    EXPECT_EQ(Field(u"GD_MAIN"_s, u"DEFF"_s).Field_Def(), u"DEF"_s);
    EXPECT_EQ(Field(u"GD_MAIN"_s, u"KIND"_s).Field_Def(), QString());
    EXPECT_EQ(DbDefinitions().FindObjectType(u"TESTBOR"_s)->LastLoadedDefaultsID, u"PRJ002"_s);
}

// With database-wide unique numbers the defaults belong to the logged-on user (upper case,
// "000000" without a name); the project id is back after every load and store.
TEST_P(DefaultsTest, UniqueNumbersKeepDefaultsPerUser)
{
    Db().SetUniqueLocationID(true);
    gUser = u"alice"_s;
    StoreKind(u"A"_s);
    gUser = u"bob"_s;
    StoreKind(u"B"_s);
    gUser = QString();
    StoreKind(u"C"_s);
    EXPECT_EQ(Project().ProjectID(), u"PRJ001"_s);
    EXPECT_EQ(DefaultRows(), (QStringList{u"000000|9999|C"_s, u"ALICE|9999|A"_s, u"BOB|9999|B"_s}));

    const struct {
        QString User;
        QString Kind;
    } cases[] = {{u"alice"_s, u"A"_s}, {u"Bob"_s, u"B"_s}, {QString(), u"C"_s}, {u"carol"_s, QString()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.User.toStdString());
        gUser = c.User;
        ForgetApplied();
        GetDefaults(u"TESTBOR"_s);
        EXPECT_EQ(Field(u"GD_MAIN"_s, u"KIND"_s).Field_Def(), c.Kind);
        EXPECT_EQ(Project().ProjectID(), u"PRJ001"_s);
    }
}

// Logins longer than the 30 characters of PRJ_ID keep rows of their own, never a cut name that
// two of them would share.
TEST_P(DefaultsTest, LongLoginsKeepDefaultsOfTheirOwn)
{
    Db().SetUniqueLocationID(true);
    const QString common = u"geologist.with.a.long.name.at."_s;   // 30 characters
    ASSERT_EQ(common.size(), 30);
    const QString first = common + u"company-01"_s;
    const QString second = common + u"company-02"_s;
    ASSERT_EQ(first.size(), 40);
    for (const auto& [user, kind] : {std::pair{first, u"A"_s}, std::pair{second, u"B"_s}, std::pair{common, u"C"_s}}) {
        gUser = user;
        StoreKind(kind);
        EXPECT_EQ(Project().ProjectID(), u"PRJ001"_s);
    }
    const QStringList rows = DefaultRows();
    ASSERT_EQ(rows.size(), 3) << rows.join(u' ').toStdString();
    for (const QString& row : rows)
        EXPECT_LE(row.section(u'|', 0, 0).size(), 30) << row.toStdString();
    EXPECT_TRUE(rows.contains(common.toUpper() + u"|9999|C"_s)) << rows.join(u' ').toStdString();
    EXPECT_EQ(TKClass_DatabaseProject::LOCDEF_OwnerKey(), common.toUpper());
    for (const auto& [user, kind] : {std::pair{first, u"A"_s}, std::pair{second, u"B"_s}, std::pair{common, u"C"_s}}) {
        SCOPED_TRACE(user.toStdString());
        gUser = user;
        ForgetApplied();
        GetDefaults(u"TESTBOR"_s);
        EXPECT_EQ(Field(u"GD_MAIN"_s, u"KIND"_s).Field_Def(), kind);
    }
}

// Unreadable defaults tables are not reported: the defaults object comes back empty, the
// project id is restored and the system defaults apply.
TEST_P(DefaultsTest, MissingDefaultsTableFallsBackToSystemDefaults)
{
    Db().SetUniqueLocationID(true);
    StoreKind(u"Rotary"_s);
    Run(u"DROP TABLE %1"_s.arg(T(u"DEF_GD_MAIN"_s)));
    Field(u"GD_MAIN"_s, u"KIND"_s).SetField_Def(u"stale"_s);
    ForgetApplied();
    TKOwned<TKClass_KolvexObject> defaults;
    Project().LOCDEF_LoadDefaults(defaults, u"TESTBOR"_s);
    ASSERT_NE(defaults, nullptr);
    EXPECT_EQ(defaults->GetLocID(), 9999);
    EXPECT_EQ(Project().ProjectID(), u"PRJ001"_s);
    GetDefaults(u"TESTBOR"_s);
    EXPECT_EQ(Field(u"GD_MAIN"_s, u"KIND"_s).Field_Def(), QString());
    EXPECT_EQ(Project().ProjectID(), u"PRJ001"_s);
}

// An unknown object type reaches the caller of the load; the defaults step swallows nothing
// it need not and does nothing for it.
TEST_P(DefaultsTest, UnknownObjectTypeFailsTheLoadOnly)
{
    TKOwned<TKClass_KolvexObject> defaults;
    EXPECT_ANY_THROW(Project().LOCDEF_LoadDefaults(defaults, u"NOSUCH"_s));
    EXPECT_EQ(defaults, nullptr);
    EXPECT_NO_THROW(GetDefaults(u"NOSUCH"_s));
}

// The borehole-log defaults of a new project take name, author and the further parameters;
// a missing further entry ends the list.
TEST_P(DefaultsTest, FirstBoreholeLogDefaultsFromProjectParameters)
{
    TKClass_ProjectParams* params = Project().ProjectParams();
    params->SetPrjAuthor(u"M. Berg"_s);
    params->EnhancedProjectParams()->AddString(u"R-17"_s);
    params->EnhancedProjectParams()->AddString(u"Bypass north"_s);
    Project().LOCDEF_PrepareFirstK1BORLOGDefaults();
    const struct {
        QString Field;
        QString Value;
    } cases[] = {{u"PROJNAME"_s, u"Test"_s},          {u"AUTHOR"_s, u"M. Berg"_s}, {u"REPORTNO"_s, u"R-17"_s},
                 {u"PROJTITLE"_s, u"Bypass north"_s}, {u"CLIENT"_s, QString()},    {u"GEOGRZONE"_s, QString()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Field.toStdString());
        EXPECT_EQ(Field(u"GD_MAIN"_s, c.Field).Field_Def(), c.Value);
        EXPECT_EQ(Scalar(u"SELECT COALESCE(%1, '') FROM %2 WHERE PRJ_ID = 'PRJ001' AND LOCID = 9999"_s.arg(
                      c.Field, T(u"DEF_GD_MAIN"_s))),
                  c.Value);
    }
}

// The first object of a project fills the defaults of its type from the project parameters in
// the two database kinds that ask for it; later objects find them and the parameters are not
// read again.
TEST_P(DefaultsTest, FirstObjectPreparesTheDefaultsFromTheProjectParameters)
{
    TKClass_ProjectParams* params = Project().ProjectParams();
    params->SetPrjAuthor(u"M. Berg"_s);
    params->SetPrjAlias(u"WF-7"_s);
    for (const QString& entry : {u"Bypass north"_s, u"Section 2"_s, u"Lund"_s})
        params->EnhancedProjectParams()->AddString(entry);
    const struct {
        QString Type;
        bool MakersProjectManager;
        QString Procedure;
        QStringList Fields;
        QStringList Values;   // of the first object; the stored defaults hold the same
    } cases[] = {
        {u"K1BORLOG"_s, true, QString(), {u"PROJNAME"_s, u"AUTHOR"_s, u"REPORTNO"_s, u"CLIENT"_s},
         {u"Test"_s, u"M. Berg"_s, u"Bypass north"_s, u"Lund"_s}},
        {u"UXBORSND"_s, false, u"HOMV_WFM"_s, {u"PROJECTID"_s, u"Project"_s, u"SUBTITLE"_s, u"PROJCITY"_s, u"CLIENT"_s},
         {u"WF-7"_s, u"Bypass north"_s, u"Section 2"_s, u"Lund"_s, QString()}},
        // Neither kind of database: nothing is prepared.
        {u"K1BORLOG"_s, false, QString(), {u"PROJNAME"_s, u"AUTHOR"_s}, {QString(), QString()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Type.toStdString() + " " + c.Procedure.toStdString());
        for (const QString& table : {u"LOC_LOCREG"_s, u"LOC_GD_MAIN"_s, u"DEF_GD_MAIN"_s})
            Run(u"DELETE FROM %1"_s.arg(T(table)));
        for (const QString& field : c.Fields)
            Field(u"GD_MAIN"_s, field).SetField_Def(QString());
        ForgetApplied();
        Db().QUARNEProjectManager = c.MakersProjectManager;
        Db().DatabaseDefs().FProjectCreateProc = c.Procedure;
        ASSERT_EQ(Project().OBJECT_AddNew(c.Type, tuc_metric, -1), 1);
        for (qsizetype i = 0; i < c.Fields.size(); ++i) {
            SCOPED_TRACE(c.Fields.at(i).toStdString());
            EXPECT_EQ(Scalar(u"SELECT COALESCE(%1, '') FROM %2 WHERE PRJ_ID = 'PRJ001' AND LOCID = 1"_s.arg(
                          c.Fields.at(i), T(u"LOC_GD_MAIN"_s))),
                      c.Values.at(i));
        }
        // The second object takes the stored defaults; the parameters changed since do not count.
        params->SetPrjAlias(u"changed"_s);
        params->SetPrjAuthor(u"changed"_s);
        Project().ResetRecording();
        ASSERT_EQ(Project().OBJECT_AddNew(c.Type, tuc_metric, -1), 2);
        EXPECT_EQ(Project().ReadsOf(u"DEF_GD_MAIN"_s), 0);
        EXPECT_EQ(Scalar(u"SELECT COALESCE(%1, '') FROM %2 WHERE PRJ_ID = 'PRJ001' AND LOCID = 2"_s.arg(
                      c.Fields.at(0), T(u"LOC_GD_MAIN"_s))),
                  c.Values.at(0));
        params->SetPrjAlias(u"WF-7"_s);
        params->SetPrjAuthor(u"M. Berg"_s);
    }
    Db().QUARNEProjectManager = false;
    Db().DatabaseDefs().FProjectCreateProc.clear();
}

// The ground-model type takes the fields marked "last value is the default" of its options
// table from the borehole-log defaults, once per project; without that table nothing happens
// and the type stays unmarked.
TEST_P(DefaultsTest, GroundModelOptionsTakeTheBoreholeLogDefaults)
{
    TKOwned<TKClass_KolvexObject> log;
    Project().LOCDEF_LoadDefaults(log, u"K1BORLOG"_s);
    ASSERT_NE(log, nullptr);
    log->GENDATA_SetFieldContent(u"AUTHOR"_s, u"M. Berg"_s, true, false);
    log->GENDATA_SetFieldContent(u"CLIENT"_s, u"City"_s, true, false);
    Project().LOCDEF_SetDefaults(*log, true);

    DbDefinitions().AppendObjectType({u"K1GRGRM"_s, u"Ground model"_s, 0, {u"GD_MAIN"_s}});
    ForgetApplied();
    GetDefaults(u"K1GRGRM"_s);
    EXPECT_EQ(DbDefinitions().FindObjectType(u"K1GRGRM"_s)->LastLoadedDefaultsID, QString());

    auto* options = static_cast<TKClass_TableStructure*>(DbDefinitions().GetTableStructures()->AddClassToCollection(
        TK_KolvexClass::Of<TKClass_TableStructure>()));
    options->Description()->SetTab_Desc(u"K1GROOPT"_s);
    TKClass_FieldDefs* fields = options->FieldDefs();
    fields->AddField(u"AUTHOR"_s, u"C"_s, 40, 0, 1, 0, u"author"_s)->SetMesParamLastValueDefault(true);
    fields->AddField(u"CLIENT"_s, u"C"_s, 40, 0, 2, 0, u"client"_s)->SetField_Def(u"own"_s);
    GetDefaults(u"K1GRGRM"_s);
    EXPECT_EQ(fields->FindFieldDef(u"AUTHOR"_s)->Field_Def(), u"M. Berg"_s);
    EXPECT_EQ(fields->FindFieldDef(u"CLIENT"_s)->Field_Def(), u"own"_s);
    EXPECT_EQ(DbDefinitions().FindObjectType(u"K1GRGRM"_s)->LastLoadedDefaultsID, u"PRJ001"_s);

    // Once per project: a changed borehole-log default is not read again.
    fields->FindFieldDef(u"AUTHOR"_s)->SetField_Def(u"edited"_s);
    GetDefaults(u"K1GRGRM"_s);
    EXPECT_EQ(fields->FindFieldDef(u"AUTHOR"_s)->Field_Def(), u"edited"_s);
}

INSTANTIATE_TEST_SUITE_P(Backends, DefaultsTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
} // namespace TK_DatabaseProject_Defaults_test
