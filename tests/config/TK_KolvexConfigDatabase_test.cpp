/*
 * Checks how the [Database] section of the ini text becomes the answers of
 * TKClass_KolvexConfigDatabase. Each test builds a whole configuration from ini text, takes the
 * database part out of it and asks its getters. The switches follow two rules, on unless switched
 * off and off unless switched on, and CalculateTK25 joins one of those switches with a list of
 * object types.
 */
#include "config/TK_KolvexConfigDatabase.h"

#include "config/TK_KolvexConfig.h"
#include "tests/config/Config_fixture.h"

namespace TK_KolvexConfigDatabase_test {
namespace {

class ConfigDatabaseTest : public KolvexConfigTest {
protected:
    TKClass_KolvexConfigDatabase* Database(const QStringList& lines)
    {
        return Create(IniText({{"Database", lines}}))->GetConfigDatabase();
    }
};

TEST_F(ConfigDatabaseTest, WithoutTheSectionTheDefaultsHold)
{
    TKClass_KolvexConfigDatabase* database = Create(IniText({{"System", {}}}))->GetConfigDatabase();
    EXPECT_EQ(database->DefaultDatabase(), QString());
    EXPECT_FALSE(database->IgnoreDefaultDatabase());
    EXPECT_TRUE(database->AutoSave());
    EXPECT_FALSE(database->AutoCalcTK25());
    EXPECT_FALSE(database->AutoCalcTK25SetFalse());
    EXPECT_FALSE(database->CheckLastLayerDepth());
    EXPECT_TRUE(database->UserADODatabases());
    EXPECT_FALSE(database->GeotechnicalProjectDialog());
    // SSGD4022 is one of the listed object types, so the answer is false here because AutoCalcTK25
    // is off without the section.
    EXPECT_FALSE(database->CalculateTK25(QStringLiteral("SSGD4022")));
}

TEST_F(ConfigDatabaseTest, EachKeyByItsRule)
{
    const struct {
        const char* Value;  // nullptr: absent
        bool AutoSave;      // on unless switched off
        bool AutoCalcTK25;  // off unless switched on
        bool SetFalse;      // explicit off
    } rows[] = {
        {"true", true, true, false},   {"1", true, true, false},    {"TRUE", true, true, false},
        {"false", false, false, true}, {"0", false, false, true},   {"FALSE", false, false, true},
        {"no", true, false, false},    {"yes", true, false, false}, {"", true, false, false},
        {nullptr, true, false, false},
    };
    // A value that is no form of true or false leaves a switch at its default: "no" gives AutoSave
    // true, AutoCalcTK25 false and AutoCalcTK25SetFalse false, exactly as an absent key does.
    for (const auto& row : rows) {
        QStringList lines;
        if (row.Value) {
            for (const char* key :
                 {"AutoSave", "AutoCalcTK25", "CheckLastLayerDepth", "UserADODatabases", "GeotechnicalProjectDialog"})
                lines << QString::fromLatin1(key) + u'=' + QString::fromLatin1(row.Value);
        }
        const char* name = row.Value ? row.Value : "<absent>";
        TKClass_KolvexConfigDatabase* database = Database(lines);
        EXPECT_EQ(database->AutoSave(), row.AutoSave) << name;
        EXPECT_EQ(database->UserADODatabases(), row.AutoSave) << name;
        EXPECT_EQ(database->AutoCalcTK25(), row.AutoCalcTK25) << name;
        EXPECT_EQ(database->CheckLastLayerDepth(), row.AutoCalcTK25) << name;
        EXPECT_EQ(database->GeotechnicalProjectDialog(), row.AutoCalcTK25) << name;
        EXPECT_EQ(database->AutoCalcTK25SetFalse(), row.SetFalse) << name;
    }
}

TEST_F(ConfigDatabaseTest, DefaultDatabaseIsTakenAsWritten)
{
    TKClass_KolvexConfigDatabase* database = Database({QStringLiteral("DefaultDB=Field Data 2024")});
    EXPECT_EQ(database->DefaultDatabase(), QStringLiteral("Field Data 2024"));
    database->SetIgnoreDefaultDatabase(true);
    EXPECT_TRUE(database->IgnoreDefaultDatabase());
}

TEST_F(ConfigDatabaseTest, MapSheetNumbersOnlyForTheListedObjectTypes)
{
    TKClass_KolvexConfigDatabase* database = Database({QStringLiteral("AutoCalcTK25=1")});
    for (const char* type :
         {"SSGKRZV1", "SSGSTDV1", "SSGBENV1", "SSGD4022", "ssgd4022", "MEDROGEO", "PRADSTV1", "PRADSTV2", "FUMIGEOA",
          "WTSTDAGD", "ABDBSEP3", "ABDBVOSK", "GUTAVOSK", "AWTHXVN", "GWTHXVN", "PmVnHa"})
        EXPECT_TRUE(database->CalculateTK25(QString::fromLatin1(type))) << type;
    // One character too few, one too many, an unlisted name and the empty name: whole names are
    // compared, so a shared beginning is not enough, while letter case does not matter, as
    // ssgd4022 above shows.
    for (const char* type : {"SSGD402", "SSGD40222", "K1BORLOG", ""})
        EXPECT_FALSE(database->CalculateTK25(QString::fromLatin1(type))) << type;

    // The type is on the list, so the switch alone turns the answer to false; "no" leaves it at
    // its default, off.
    database = Database({QStringLiteral("AutoCalcTK25=no")});
    EXPECT_FALSE(database->CalculateTK25(QStringLiteral("SSGD4022")));
}

} // namespace
} // namespace TK_KolvexConfigDatabase_test
