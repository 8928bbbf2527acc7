#include "db/project/PJ_TC.h"

#include "config/ClassIDRegistry.h"
#include "core/collections/KolvexRegistry.h"
#include "measurements/TK_MeasurementDescription.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tests/support/MessagesFixture.h"

#include <gtest/gtest.h>

namespace PJ_TC_Status_test {
namespace {

// A project database that is never opened: its status, switches, settings and condition texts.
class StatusTest : public MessagesFixture {
protected:
    void RegisterClasses() override { RegisterStreamClasses(); }
    void SetUp() override
    {
        MessagesFixture::SetUp();
        FDb = std::make_unique<TPJO_Database>(ADO_DataBase, QStringLiteral("StatusDB"));
    }
    void TearDown() override
    {
        FDb.reset();
        FreeSystemStructures();
        MessagesFixture::TearDown();
    }
    void AddRight(qint32 type, const QString& value)
    {
        TKolvexUserRight right;
        right.RightType = type;
        right.Value = value;
        FDb->UserRights().AppendRight(right);
    }

    std::unique_ptr<TPJO_Database> FDb;
    TPJO_Database& Db() { return *FDb; }
};

TEST_F(StatusTest, StatusBitsDecideEveryPermission)
{
    // Columns: IsReadOnly, OnlyQuerys, OnlyQuerysAndLocs, CanCopyProject, AllowDatTypMan,
    // CanProjectCreateDelete, LocDataReadOnly, ADCReadOnly, CanAddLoc, CanDeleteLoc, CanDupLoc,
    // AllowPrjCreate, AllowPrjDelete.
    struct Row {
        int Bit;   // -1: none set
        bool Expected[13];
    };
    const Row rows[] = {
        {-1, {false, false, false, true, true, true, false, false, true, true, true, true, true}},
        {0, {true, false, false, true, true, true, true, true, false, false, false, false, false}},
        {1, {false, true, false, true, true, true, true, true, false, false, false, false, false}},
        {2, {false, false, true, true, true, true, false, false, false, false, false, false, false}},
        {3, {false, false, false, false, true, true, false, false, true, true, true, true, true}},
        {4, {false, false, false, true, false, true, false, false, true, true, true, true, true}},
        // Projects may not be created or deleted, objects may still be edited.
        {5, {false, false, false, true, true, false, false, false, true, true, true, false, false}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Bit);
        Db().SetStatusFlag(row.Bit < 0 ? 0 : 1 << row.Bit);
        const bool actual[13] = {Db().IsReadOnly(),      Db().OnlyQuerys(),     Db().OnlyQuerysAndLocs(),
                                 Db().CanCopyProject(),  Db().AllowDatTypMan(), Db().CanProjectCreateDelete(),
                                 Db().LocDataReadOnly(), Db().ADCReadOnly(),    Db().CanAddLoc(),
                                 Db().CanDeleteLoc(),    Db().CanDupLoc(),      Db().AllowPrjCreate(),
                                 Db().AllowPrjDelete()};
        for (int i = 0; i < 13; ++i)
            EXPECT_EQ(actual[i], row.Expected[i]) << "column " << i;
    }
    Db().SetStatusFlag(0);
    Db().SetReadOnly(true);
    EXPECT_EQ(Db().StatusFlag(), 1);
    Db().SetReadOnly(false);
    EXPECT_EQ(Db().StatusFlag(), 0);
    EXPECT_TRUE(Db().AllowKQ());
    EXPECT_TRUE(Db().AllowArcGIS());
    EXPECT_FALSE(TPJO_Database(KolvexServer_DataBase, QStringLiteral("Server")).AllowArcGIS());
    EXPECT_TRUE(Db().EmptyDatabase());
    EXPECT_FALSE(Db().KOM_AddDBQueries());
    EXPECT_FALSE(Db().HasDatTypes());
    // The measurement description is the database's own.
    EXPECT_EQ(Db().DatabaseINV().DescriptionType, mesdest_DBDefault);
    EXPECT_EQ(Db().DatabaseINV().ParentDatabase, &Db());
}

TEST_F(StatusTest, CustomerProceduresAreComparedWithoutCase)
{
    Db().DatabaseDefs().FLocCreateProc = QStringLiteral("prad");
    EXPECT_TRUE(Db().LocCreatePRAD());
    EXPECT_TRUE(Db().CanAddLoc());
    EXPECT_FALSE(Db().CanDeleteLoc());
    EXPECT_FALSE(Db().CanDupLoc());
    Db().DatabaseDefs().FLocCreateProc = QStringLiteral("PRADX");
    EXPECT_FALSE(Db().LocCreatePRAD());
    EXPECT_TRUE(Db().CanDeleteLoc());

    struct Row {
        const char* Proc;
        bool VOSK, LXVN, MEDRO;
    };
    const Row rows[] = {{"Vosk", true, false, false}, {"lxvn", false, true, false}, {"MeDrO", false, false, true},
                        {"", false, false, false},    {"VOS", false, false, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Proc);
        Db().DatabaseDefs().FLocEditProc = QString::fromLatin1(row.Proc);
        EXPECT_EQ(Db().LocEditVOSK(), row.VOSK);
        EXPECT_EQ(Db().LocEditLXVN(), row.LXVN);
        EXPECT_EQ(Db().LocEditMEDRO(), row.MEDRO);
    }
}

TEST_F(StatusTest, RightsReplaceTheStatusAndProjectList)
{
    AddRight(5, QStringLiteral("1"));
    AddRight(6, QStringLiteral("MYPROJECTS"));
    AddRight(5, QStringLiteral("36"));
    Db().USERRIGHTS_CheckDBConfig();
    // The later right wins.
    EXPECT_EQ(Db().StatusFlag(), 36);
    EXPECT_EQ(Db().ProjectListDataSource(), QStringLiteral("MYPROJECTS"));
    AddRight(5, QStringLiteral("not a number"));
    Db().USERRIGHTS_CheckDBConfig();
    EXPECT_EQ(Db().StatusFlag(), 0);
}

TEST_F(StatusTest, ProjectMethodAndLaboratoryRights)
{
    AddRight(7, QStringLiteral("ABC12=1"));
    AddRight(7, QStringLiteral("ABC123 =32 "));
    AddRight(7, QStringLiteral("ABC123=64"));
    AddRight(7, QStringLiteral("XYZ=abc"));
    AddRight(8, QStringLiteral("42"));
    AddRight(9, QStringLiteral("17"));
    AddRight(9, QStringLiteral("-1"));
    AddRight(10, QStringLiteral("first lab"));
    AddRight(10, QStringLiteral("second lab"));
    // The first right of the project decides; the flag word 32 hides the project (bit 5).
    EXPECT_EQ(Db().USERRIGHTS_CheckProjectConfig(QStringLiteral("ABC123"), 0), 32);
    EXPECT_EQ(Db().USERRIGHTS_CheckProjectConfig(QStringLiteral("ABC12"), 0), 1);
    EXPECT_EQ(Db().USERRIGHTS_CheckProjectConfig(QStringLiteral("XYZ"), 5), 5);
    EXPECT_EQ(Db().USERRIGHTS_CheckProjectConfig(QStringLiteral("OTHER"), 7), 7);
    EXPECT_TRUE(Db().USERRIGHTS_IsHiddenMethod(42));
    EXPECT_FALSE(Db().USERRIGHTS_IsHiddenMethod(17));
    EXPECT_TRUE(Db().USERRIGHTS_IsUserMethod(17));
    EXPECT_FALSE(Db().USERRIGHTS_IsUserMethod(42));
    EXPECT_FALSE(Db().USERRIGHTS_IsUserMethod(-1));
    EXPECT_FALSE(Db().USERRIGHTS_IsHiddenMethod(-1));
    EXPECT_EQ(Db().USERRIGHTS_GetLabParams(), QStringLiteral("first lab"));
    // Emptied with the reset.
    Db().ResetParams();
    EXPECT_EQ(Db().UserRights().Count(), 0);
    EXPECT_EQ(Db().USERRIGHTS_GetLabParams(), QString());
}

TEST_F(StatusTest, ConditionTextsQuoteTheirValues)
{
    EXPECT_EQ(TPJO_Database::GetSQLPrjID(QStringLiteral("ABC123")), QStringLiteral("(PRJ_ID = 'ABC123')"));
    EXPECT_EQ(TPJO_Database::GetSQLPrjID(QStringLiteral("A'); DROP")), QStringLiteral("(PRJ_ID = 'A''); DROP')"));
    EXPECT_EQ(Db().GetSQLINVIDJoker(QStringLiteral("000001"), 7), QStringLiteral("'0000010007______'"));
    EXPECT_EQ(Db().GetSQLINVIDJoker(QStringLiteral("000001"), 12345), QStringLiteral("'00000112345______'"));
    EXPECT_EQ(Db().GetSQLINVIDJoker(QStringLiteral("O'K"), 1), QStringLiteral("'O''K0001______'"));
    // A wildcard of the project id is escaped, so that it matches only itself.
    EXPECT_EQ(Db().GetSQLINVIDJoker(QStringLiteral("AB_1%!"), 1), QStringLiteral("'AB!_1!%!!0001______' ESCAPE '!'"));
}

TEST_F(StatusTest, DetailsInObjectManagerIsTrueUnlessSwitchedOff)
{
    const QString key = QStringLiteral("Database");
    const QString name = QStringLiteral("DetailsInObjectManager");
    EraseSystemRegistrySection(key, Db().DatabaseName());
    EXPECT_TRUE(Db().DetailsInObjectManager());
    WriteSystemRegistryBool(key, Db().DatabaseName(), name, false);
    EXPECT_FALSE(Db().DetailsInObjectManager());
    WriteSystemRegistryBool(key, Db().DatabaseName(), name, true);
    EXPECT_TRUE(Db().DetailsInObjectManager());
    WriteSystemRegistryString(key, Db().DatabaseName(), name, QStringLiteral("no"));
    EXPECT_TRUE(Db().DetailsInObjectManager());
    EraseSystemRegistrySection(key, Db().DatabaseName());
}

TEST_F(StatusTest, TablesFromStructures)
{
    CreateSystemStructures();
    EXPECT_EQ(Db().CreateTableFromDatabaseStr(QStringLiteral("SYSINFO")), nullptr);
    EXPECT_EQ(TPJO_Database::CreateTableFromSystemStr(QStringLiteral("NOSUCH")), nullptr);
    const TKOwned<TKClass_Table> table = TPJO_Database::CreateTableFromSystemStr(QStringLiteral("SYSINFO"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetFieldDefs()->GetFieldName(3), QStringLiteral("INFO_VAL"));
}

} // namespace
} // namespace PJ_TC_Status_test
