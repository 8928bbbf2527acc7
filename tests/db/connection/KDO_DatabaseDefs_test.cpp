/*
 * Checks where a database definition takes its settings from and in what form it hands them on.
 * Settings can come from an ini section, from a main ini file overlaid by a per-database file,
 * from a configuration file or from user registry values, and the tests pin down which source
 * wins. Further tests cover the data record form and the SQL column types made from the keywords.
 * The fixture's factory counts the document-type sets it makes, and those sets note a marker from
 * the file they read, so a test sees both how many were made and which file fed them.
 */
#include "db/connection/KDO_DatabaseDefs.h"

#include "core/collections/KolvexRegistry.h"
#include "core/collections/TExtIniFile.h"
#include "core/model/TK_Stream.h"
#include "db/commands/KDO_CommandObjects.h"
#include "db/connection/KDO_ADCObjectTypeDefs.h"
#include "db/connection/KDO_SystemConfig.h"
#include "tests/db/connection/KDO_Connection_fixture.h"

#include <QtCore/QDir>

#include <gtest/gtest.h>

namespace KDO_DatabaseDefs_test {
namespace {

// A document-type set that records the files it was read from.
class TRecordingADCDefs : public IADCObjectTypeDefs {
public:
    explicit TRecordingADCDefs(QStringList* reads) : FReads(reads) {}
    void ReadFromConfigFile(TKCustomIniFile& IniFile) override
    {
        // The marker differs between the test files; a file without it would leave "none" in the
        // list.
        FReads->append(IniFile.ReadString(QStringLiteral("ADC"), QStringLiteral("Marker"), QStringLiteral("none")));
    }

private:
    // Not owned. It points to the fixture's ADCReads, so the notes stay readable when a set is
    // gone.
    QStringList* FReads;
};

class DatabaseDefsTest : public ConnectionFixture {
protected:
    void SetUp() override
    {
        ConnectionFixture::SetUp();
        // The factory captures this fixture, so it must not outlive it;
        // ConnectionFixture::TearDown replaces it with an empty one.
        SetADCObjectTypeDefsFactory([this] {
            ++Created;
            return std::make_unique<TRecordingADCDefs>(&ADCReads);
        });
    }
    void TearDown() override
    {
        // The user settings test writes this registry section. Erasing it here works even when a
        // check has failed midway, and keeps the values from later tests.
        EraseSystemRegistrySection(QStringLiteral("Database"), QStringLiteral("MyDB"));
        ClearActiveRegistryKey();
        ConnectionFixture::TearDown();
    }

    // Reads one section given as ini text into the definition.
    static void ReadSection(TKDODatabaseDefs& defs, const QString& lines, const QString& section = QStringLiteral("DB"))
    {
        TExtMemIniFile ini;
        // The ini object is new on every call while the definition is the caller's, so calling
        // twice with one definition shows how a second section overlays the first. "Owner=GEO" is
        // read as the section [DB] with that one line.
        ini.SetStringsFromString(u"[" + section + u"]\r\n" + lines);
        defs.ReadFromConfigFile(ini, section);
    }

    int Created = 0;
    QStringList ADCReads;
};

TEST_F(DatabaseDefsTest, ANewDefinitionHasTheBuiltInDefaults)
{
    const TKDODatabaseDefs defs;
    EXPECT_TRUE(defs.FADOConStr.isEmpty());
    EXPECT_TRUE(defs.FOneTableSet);
    EXPECT_EQ(defs.FOneTableSetPrefix, u"KOLVEX");
    // User name and password start as one blank, so isEmpty() does not tell whether a login was
    // set.
    EXPECT_EQ(defs.FUserName, u" ");
    EXPECT_EQ(defs.FPassword, u" ");
    EXPECT_EQ(defs.FSysQueryOwner, u"SYSTEM");
    EXPECT_EQ(defs.FSingleJoker, u'_');
    EXPECT_EQ(defs.FMultiJoker, u'%');
    EXPECT_TRUE(defs.FUseParamSQL && defs.FUseMultiRequest && defs.FOracleOwnerNamesForArcGIS);
    EXPECT_EQ(defs.FParamDateFormat, u"#mm/dd/yyyy#");
    EXPECT_TRUE(defs.FHideEmptyLocationTypes && defs.FHideEmptyMesPointTypes);
    EXPECT_FALSE(defs.FHideLocationTypes || defs.FHideMesPointTypes || defs.FHideDBSysQueries || defs.FUniqueLocationID);
    QStringList keywords;
    TKDODatabaseDefs copy = defs;
    // Joining the keys in index order lets one comparison check the names, the keywords and their
    // order together.
    for (int i = 0; i < KDO_DDLKeyCount; ++i)
        keywords.append(KDO_DDLKeyName(i) + u'=' + KDO_DDLKeyword(copy, i));
    EXPECT_EQ(keywords.join(u';'),
              u"DDL_SMALLINT=SMALLINT;DDL_INTEGER=INTEGER;DDL_FLOAT=FLOAT;DDL_VARCHAR=VARCHAR;DDL_BLOB=IMAGE;"
              u"DDL_MEMO=MEMO;DDL_DATE=DATE;DDL_DATETIME=DATETIME;DDL_ADDCOLUMN=ADD COLUMN;"
              u"DDL_ALTERCOLUMN=ALTER COLUMN;DDL_DROPCOLUMN=DROP COLUMN");
}

TEST_F(DatabaseDefsTest, KeysAreReadAsTheirTypesAndInvalidValuesKeepTheField)
{
    TKDODatabaseDefs defs;
    ReadSection(defs, QStringLiteral("OneTableSet=0\r\nStatusFlag=$21\r\nAutoOpen=7\r\nHideLocationTypes=yes\r\n"
                                     "HideEmptyLocationTypes=0\r\nUniqueLocationID=-1\r\nAutoOpenMethodID=4711\r\n"
                                     "AllowedObjectTypes=BOHRUNG, PEGEL\r\nPublished=45000,5\r\nSysQueryOwner=\r\n"
                                     "DDL_MEMO=  LONGTEXT  \r\nUseParamSQL=false\r\nProjectCreateProc=HOMV_WFM\r\n"
                                     "KolvexDBServer=srv:8080\r\nLocLoadProc=LOAD_IT"));
    EXPECT_FALSE(defs.FOneTableSet);
    // The dollar sign marks a hexadecimal number: $21 is 2 * 16 + 1 = 33.
    EXPECT_EQ(defs.FStatusFlag, 0x21);
    // Flags are read as integers. 7 here and -1 for UniqueLocationID both count as true, 0 as
    // false.
    EXPECT_TRUE(defs.FAutoOpen);
    EXPECT_FALSE(defs.FHideLocationTypes);  // "yes" is no integer: kept
    EXPECT_FALSE(defs.FHideEmptyLocationTypes);
    EXPECT_TRUE(defs.FUniqueLocationID);
    EXPECT_EQ(defs.FAutoOpenMethodID, 4711);
    EXPECT_EQ(defs.FAllowedObjectTypes, u"BOHRUNG, PEGEL");
    // A decimal comma is accepted as well as a point: 45000,5 gives 45000.5, and 1.25 further down
    // is read too.
    EXPECT_EQ(defs.FChartWeaveTimeStamp, 45000.5);
    // An empty value does not blank out the owner; the default stays.
    EXPECT_EQ(defs.FSysQueryOwner, u"SYSTEM");
    // The blanks around the keyword are trimmed, since it goes into SQL text.
    EXPECT_EQ(defs.FDDLMEMO, u"LONGTEXT");
    EXPECT_TRUE(defs.FUseParamSQL);  // "false" is no integer: kept
    EXPECT_EQ(defs.FProjectCreateProc, u"HOMV_WFM");
    EXPECT_EQ(defs.FWebServerAdress, u"srv:8080");
    EXPECT_EQ(defs.FLocLoadProc, u"LOAD_IT");
    // The raw lines are kept beside the parsed fields, including those whose value was refused,
    // such as HideLocationTypes=yes. That makes 15 lines for 15 keys.
    EXPECT_EQ(defs.ConfigParams.Count(), 15);
    EXPECT_EQ(defs.ConfigParams[0], u"OneTableSet=0");

    // A second section overlays only its own keys; "Published" and the server keys default to
    // empty, and the whole-section lines are those of the section read last.
    ReadSection(defs, QStringLiteral("StatusFlag=x\r\nHideLocationTypes=1\r\nPublished=1.25"));
    // "x" is no integer, so the value from the first section stays.
    EXPECT_EQ(defs.FStatusFlag, 0x21);
    EXPECT_TRUE(defs.FHideLocationTypes);
    EXPECT_EQ(defs.FAutoOpenMethodID, 4711);
    EXPECT_EQ(defs.FChartWeaveTimeStamp, 1.25);
    EXPECT_TRUE(defs.FWebServerAdress.isEmpty());
    EXPECT_EQ(defs.ConfigParams.Count(), 3);
    ReadSection(defs, QStringLiteral("Published=soon"));
    // Unlike the integer keys, a text that is no number does not keep the earlier 1.25 but gives
    // 0.
    EXPECT_EQ(defs.FChartWeaveTimeStamp, 0.0);
}

TEST_F(DatabaseDefsTest, TablePrefixOwnerDateFormatAndLoginOwnerFollowTheirRules)
{
    struct Row {
        const char* lines;
        const char* prefix;
        const char* owner;
        const char* indexOwner;
        const char* dateFormat;
    };
    // The prefix is cut to six characters, and an empty one leaves KOLVEX. Owner is split at the
    // comma into table and index owner; a single name serves for both. Blanks are trimmed, and a
    // dot is added unless the name already holds one: GEO becomes "GEO.", while A.B stays. The
    // long index owner is cut to 30 characters before its dot, which drops XYZ. An empty half
    // stays empty and gets no dot. Doubled quotes around a date format become single ones.
    const Row rows[] = {
        {"Other=1", "KOLVEX", "", "", "#mm/dd/yyyy#"},
        {"OneTableSetPrefix=ABCDEFGHI", "ABCDEF", "", "", "#mm/dd/yyyy#"},
        {"OneTableSetPrefix=", "KOLVEX", "", "", "#mm/dd/yyyy#"},
        {"Owner=GEO", "KOLVEX", "GEO.", "GEO.", "#mm/dd/yyyy#"},
        {"Owner=GEO,IDX", "KOLVEX", "GEO.", "IDX.", "#mm/dd/yyyy#"},
        {"Owner= GEO , IDX ", "KOLVEX", "GEO.", "IDX.", "#mm/dd/yyyy#"},
        {"Owner=A.B", "KOLVEX", "A.B", "A.B", "#mm/dd/yyyy#"},
        {"Owner=GEO.", "KOLVEX", "GEO.", "GEO.", "#mm/dd/yyyy#"},
        {"Owner=,IDX", "KOLVEX", "", "IDX.", "#mm/dd/yyyy#"},
        {"Owner=GEO,", "KOLVEX", "GEO.", "", "#mm/dd/yyyy#"},
        {"Owner=G,123456789012345678901234567890XYZ", "KOLVEX", "G.", "123456789012345678901234567890.", "#mm/dd/yyyy#"},
        {"ParamDateFormat=''dd-mm-yyyy''", "KOLVEX", "", "", "'dd-mm-yyyy'"},
        {"ParamDateFormat='YYYYMMDD'", "KOLVEX", "", "", "'YYYYMMDD'"},
        {"ParamDateFormat=NUMERIC", "KOLVEX", "", "", "NUMERIC"},
    };
    for (const Row& row : rows) {
        // A new definition for each row, because a key that is absent would otherwise keep the
        // value of the row before.
        TKDODatabaseDefs defs;
        ReadSection(defs, QString::fromLatin1(row.lines));
        EXPECT_EQ(defs.FOneTableSetPrefix, QString::fromLatin1(row.prefix)) << row.lines;
        EXPECT_EQ(defs.FDBOwner, QString::fromLatin1(row.owner)) << row.lines;
        EXPECT_EQ(defs.FIdxOwner, QString::fromLatin1(row.indexOwner)) << row.lines;
        EXPECT_EQ(defs.FParamDateFormat, QString::fromLatin1(row.dateFormat)) << row.lines;
    }
    // An absent key keeps an earlier owner; the login owner is set by any case and never cleared.
    TKDODatabaseDefs defs;
    ReadSection(defs, QStringLiteral("Owner=GEO,IDX\r\nObjOwner=workstationlogin"));
    ReadSection(defs, QStringLiteral("ObjOwner=DBLOGIN\r\nOneTableSetPrefix=PRJ"));
    EXPECT_EQ(defs.FDBOwner, u"GEO.");
    EXPECT_EQ(defs.FIdxOwner, u"IDX.");
    EXPECT_TRUE(defs.FObjOwnerWSLogin);
    ReadSection(defs, QStringLiteral("X=1"));
    // Without the key the earlier prefix stays; it does not fall back to KOLVEX.
    EXPECT_EQ(defs.FOneTableSetPrefix, u"PRJ");
}

TEST_F(DatabaseDefsTest, TheConnectionStringIsTakenOnceAndItsRootMarkerResolved)
{
    TKDOFolderSystemConfig config(QStringLiteral("/opt/kolvex/data/"), QString());
    // Puts config in place as the system configuration, from which the definition gets the folder
    // for the root marker.
    TKDOSystemConfigGuard guard(config);
    TKDODatabaseDefs defs;
    // Only the first equals sign ends the key; the rest of the line, with its own equals signs, is
    // the value.
    ReadSection(defs, QStringLiteral("ADOConnection=Provider=OLESQLite.SQLiteSource.1;Data Source=$%kolvexroot$/x.sqlite"));
    EXPECT_EQ(defs.FADOConStr, u"Provider=OLESQLite.SQLiteSource.1;Data Source=/opt/kolvex/data/x.sqlite");
    ReadSection(defs, QStringLiteral("ADOConnection=Provider=Other"));
    // Once a connection string is set, later sections do not replace it. For this key the source
    // read first wins, while the other keys follow the last one.
    EXPECT_EQ(defs.FADOConStr, u"Provider=OLESQLite.SQLiteSource.1;Data Source=/opt/kolvex/data/x.sqlite");
    // The marker is found in any case and more than once in a text. A slash comes between folder
    // and rest only where the rest has no separator: LAYOUTS/A.KLO gets one, while \A and /B keep
    // their own and the folder's closing slash is not doubled.
    EXPECT_EQ(config.RootMacroToPath(QStringLiteral("$%KOLVEXROOT$LAYOUTS/A.KLO")), u"/opt/kolvex/data/LAYOUTS/A.KLO");
    EXPECT_EQ(config.RootMacroToPath(QStringLiteral("$%KOLVEXROOT$\\A;$%KolvexRoot$/B")), u"/opt/kolvex/data\\A;/opt/kolvex/data/B");
    EXPECT_EQ(config.RootMacroToPath(QStringLiteral("plain")), u"plain");
}

TEST_F(DatabaseDefsTest, ThePerDatabaseFileOverlaysTheMainIniSection)
{
    // The main file keeps the settings in a section named after the database, the per-database
    // file in one called Database. StatusFlag stands in both, so the test can see which one wins.
    const QString mainIni = WriteFile(QStringLiteral("KOLVEX.INI"),
                                      QStringLiteral("[MyDB]\r\nStatusFlag=1\r\nAutoOpen=1\r\nOwner=MAIN\r\n"
                                                     "ADOConnection=Provider=P;Data Source=main\r\n"));
    WriteFile(QStringLiteral("MyDB.INI"),
              QStringLiteral("[Database]\r\nStatusFlag=3\r\nDDL_MEMO=TEXT\r\n[ADC]\r\nMarker=per-database\r\n"));
    TKDODatabaseDefs defs;
    std::unique_ptr<IADCObjectTypeDefs> adc;
    EXPECT_TRUE(KDO_GetIniParams(defs, adc, QStringLiteral("MyDB"), mainIni));
    EXPECT_EQ(defs.FStatusFlag, 3);
    // AutoOpen and Owner stand only in the main file and survive the overlay.
    EXPECT_TRUE(defs.FAutoOpen);
    EXPECT_EQ(defs.FDBOwner, u"MAIN.");
    EXPECT_EQ(defs.FDDLMEMO, u"TEXT");
    EXPECT_EQ(defs.FADOConStr, u"Provider=P;Data Source=main");
    // Just the two lines of the section read last; the lines of the main file are not kept with
    // them.
    EXPECT_EQ(defs.ConfigParams.ToQStringList(), (QStringList{QStringLiteral("StatusFlag=3"), QStringLiteral("DDL_MEMO=TEXT")}));
    ASSERT_TRUE(adc);
    // A single entry shows that the document types were read from the per-database file alone. The
    // main file has no [ADC] section, so reading it too would have added "none".
    EXPECT_EQ(ADCReads, QStringList{QStringLiteral("per-database")});
    // Reading again overlays the files once more and keeps the document types.
    EXPECT_TRUE(KDO_GetIniParams(defs, adc, QStringLiteral("MyDB"), mainIni));
    // adc already holds a set, so the factory is not called again, but that set reads the file a
    // second time.
    EXPECT_EQ(Created, 1);
    EXPECT_EQ(ADCReads.size(), 2);
}

TEST_F(DatabaseDefsTest, TheResultTellsWhetherTheLastFileTriedExists)
{
    const QString mainIni = WriteFile(QStringLiteral("KOLVEX.INI"), QStringLiteral("[Other]\r\nStatusFlag=1\r\n[OnlyMain]\r\nStatusFlag=2\r\n"));
    TKDODatabaseDefs defs;
    std::unique_ptr<IADCObjectTypeDefs> adc;
    // False does not mean that nothing was read: StatusFlag=2 has come from the main file all the
    // same. A caller must not take the result as a sign of an unchanged definition.
    EXPECT_FALSE(KDO_GetIniParams(defs, adc, QStringLiteral("OnlyMain"), mainIni));  // the per-database file is missing
    EXPECT_EQ(defs.FStatusFlag, 2);
    EXPECT_FALSE(adc);
    // A database named like the main ini file reads it once, as its main section.
    TKDODatabaseDefs same;
    // The name matches KOLVEX.INI without regard to case. The result is true because that file
    // exists, although it has no section of this name, and no document types are made.
    EXPECT_TRUE(KDO_GetIniParams(same, adc, QStringLiteral("kolvex"), mainIni));
    EXPECT_EQ(Created, 0);
    // Without the main ini file nothing is read.
    TKDODatabaseDefs none;
    // MISSING.INI does not exist, so the section [Other] of the real main file plays no part and
    // the flag stays 0.
    EXPECT_FALSE(KDO_GetIniParams(none, adc, QStringLiteral("Other"), TempPath(QStringLiteral("MISSING.INI"))));
    EXPECT_EQ(none.FStatusFlag, 0);
    // The per-database file is found without regard to case.
    WriteFile(QStringLiteral("lower.ini"), QStringLiteral("[Database]\r\nStatusFlag=9\r\n"));
    TKDODatabaseDefs lower;
    // The file on disk is lower.ini. The match has to hold on file systems that tell upper from
    // lower case as well.
    EXPECT_TRUE(KDO_GetIniParams(lower, adc, QStringLiteral("LOWER"), mainIni));
    EXPECT_EQ(lower.FStatusFlag, 9);
}

TEST_F(DatabaseDefsTest, ADatabaseNameThatCouldNameAnotherFileIsNeverUsedForOne)
{
    const QString mainIni = WriteFile(QStringLiteral("KOLVEX.INI"), QStringLiteral("[../outside]\r\nStatusFlag=1\r\n"));
    QDir(FTemp->path()).mkpath(QStringLiteral("sub"));
    // A readable file that the name sub/x would reach if it were joined to the folder unchecked.
    // Its value 5 gives away such a read.
    WriteFile(QStringLiteral("sub/x.INI"), QStringLiteral("[Database]\r\nStatusFlag=5\r\n"));
    // Both kinds of slash are refused on every platform, as are the parent folder and the empty
    // name.
    for (const char* name : {"../outside", "sub/x", "sub\\x", "..", ""}) {
        EXPECT_TRUE(KDO_PerDatabaseIniFileName(QString::fromLatin1(name), mainIni).isEmpty()) << name;
        TKDODatabaseDefs defs;
        std::unique_ptr<IADCObjectTypeDefs> adc;
        EXPECT_FALSE(KDO_GetIniParams(defs, adc, QString::fromLatin1(name), mainIni)) << name;
        // The check is for "not 5" rather than 0, because a section of the main file may still be
        // used under such a name: [../outside] there holds StatusFlag=1.
        EXPECT_NE(defs.FStatusFlag, 5) << name;
    }
    // Without a main ini file the bare file name comes back; otherwise the file is looked for in
    // the folder of the main ini.
    EXPECT_EQ(KDO_PerDatabaseIniFileName(QStringLiteral("MyDB"), QString()), u"MyDB.INI");
    EXPECT_EQ(KDO_PerDatabaseIniFileName(QStringLiteral("MyDB"), mainIni), TempPath(QStringLiteral("MyDB.INI")));
}

TEST_F(DatabaseDefsTest, UserSettingsAndAConfigurationFileReplaceTheMainIni)
{
    const QString mainIni = WriteFile(QStringLiteral("KOLVEX.INI"), QStringLiteral("[MyDB]\r\nStatusFlag=1\r\n"));
    const QString configFile = WriteFile(QStringLiteral("custom.cfg"),
                                         QStringLiteral("[Database]\r\nStatusFlag=4\r\nKolvexDBServer=ignored\r\n"
                                                        "ADOConnection=Provider=Q\r\n[ADC]\r\nMarker=config\r\n"));
    // User settings live under Database and the name of the database. DBConfigFile among them
    // leads on to the file that supplies the remaining keys.
    WriteRegistryString(QStringLiteral("Database"), QStringLiteral("MyDB"), QStringLiteral("ADOConnection"),
                        QStringLiteral("Provider=OLESQLite.SQLiteSource.1;Data Source=$%KOLVEXROOT$/p.sqlite"));
    WriteRegistryString(QStringLiteral("Database"), QStringLiteral("MyDB"), QStringLiteral("KolvexDBServer"),
                        QStringLiteral("server:1"));
    WriteRegistryString(QStringLiteral("Database"), QStringLiteral("MyDB"), QStringLiteral("DBConfigFile"), configFile);
    TKDOFolderSystemConfig config(QStringLiteral("/data"), mainIni);
    TKDOSystemConfigGuard guard(config);

    TKDODatabaseDefs defs;
    defs.FUserRegistry = true;
    // Set beforehand, so that the check below can tell a cleared field from an untouched one.
    defs.FWebPortalDatabase = QStringLiteral("old");
    std::unique_ptr<IADCObjectTypeDefs> adc;
    EXPECT_TRUE(KDO_GetIniParams(defs, adc, QStringLiteral("MyDB"), mainIni));
    // The registry has to be read before the file it names, and the connection string is taken
    // once. So the Provider=Q of the file has no effect, and the root marker becomes /data.
    EXPECT_EQ(defs.FADOConStr, u"Provider=OLESQLite.SQLiteSource.1;Data Source=/data/p.sqlite");
    EXPECT_EQ(defs.FWebServerAdress, u"server:1");  // the file's key is not read for user settings
    EXPECT_TRUE(defs.FWebPortalDatabase.isEmpty());  // a missing value gives an empty text
    EXPECT_EQ(defs.FDBConfigFile, configFile);
    EXPECT_EQ(defs.FStatusFlag, 4);  // from the configuration file, not the main ini
    // The main ini is not read for document types here either; the one marker is that of the
    // configuration file.
    EXPECT_EQ(ADCReads, QStringList{QStringLiteral("config")});

    // A configuration file alone; a missing one reads nothing.
    TKDODatabaseDefs fromFile;
    fromFile.FDBConfigFile = configFile;
    // The database is called Other, yet the settings come from the section Database: the name
    // plays no part in a configuration file. Without user settings the server key is read from the
    // file, too.
    EXPECT_TRUE(KDO_GetIniParams(fromFile, adc, QStringLiteral("Other"), mainIni));
    EXPECT_EQ(fromFile.FADOConStr, u"Provider=Q");
    EXPECT_EQ(fromFile.FWebServerAdress, u"ignored");
    TKDODatabaseDefs missing;
    missing.FDBConfigFile = TempPath(QStringLiteral("none.cfg"));
    EXPECT_FALSE(KDO_GetIniParams(missing, adc, QStringLiteral("MyDB"), mainIni));
    // A configuration file that is named but missing does not lead back to the main ini. MyDB has
    // StatusFlag=1 there, and the flag is still 0.
    EXPECT_EQ(missing.FStatusFlag, 0);
}

TEST_F(DatabaseDefsTest, TheDataRecordFormCarriesTheSettingsBothWays)
{
    TKDODatabaseDefs defs;
    defs.FOneTableSetPrefix = QStringLiteral("PRJ");
    defs.FStatusFlag = 0x10;
    defs.FDBOwner = QStringLiteral("GEO.");
    defs.FIdxOwner = QStringLiteral("IDX.");
    defs.FSingleJoker = u'?';
    defs.FMultiJoker = u'*';
    defs.FUseParamSQL = false;
    defs.FParamDateFormat = QStringLiteral("'yyyy-mm-dd'");
    defs.FLocEditProc = QStringLiteral("EDIT");
    defs.FDDLBLOB = QStringLiteral("BYTEA");
    defs.FDDLMEMO = QStringLiteral("TEXT");
    defs.FWebPortalObjects = QStringLiteral("ALL");
    TKOwned<TKDO_DF_DataRecord> record(new TKDO_DF_DataRecord());
    defs.AssignToDataRecord(*record);
    // The record is read by position, so these numbers fix the column order on which
    // AssignFromDataRecord relies.
    EXPECT_EQ(record->GetStringValue(0), u"PRJ");
    // Numbers travel as decimal text: 0x10 becomes "16". Flags travel as "0" or "1", as column 8
    // shows for false.
    EXPECT_EQ(record->GetStringValue(1), u"16");
    EXPECT_EQ(record->GetStringValue(2), u"");
    EXPECT_EQ(record->GetStringValue(6), u"?");
    EXPECT_EQ(record->GetStringValue(8), u"0");
    EXPECT_EQ(record->GetStringValue(14), u"EDIT");
    EXPECT_EQ(record->GetStringValue(19), u"BYTEA");
    EXPECT_EQ(record->GetStringValue(22), u"TEXT");
    EXPECT_EQ(record->GetStringValue(24), u"ALL");

    TKDODatabaseDefs back;
    back.AssignFromDataRecord(*record);
    EXPECT_EQ(back.FOneTableSetPrefix, u"PRJ");
    // Reading from a record adds two bits to the stored value: 16 + 1 + 8 = 25. A definition that
    // goes through a record and back therefore does not compare equal in this field.
    EXPECT_EQ(back.FStatusFlag, 0x10 | 0x1 | 0x8);  // read only, no copies
    EXPECT_EQ(back.FDBOwner, u"GEO.");
    EXPECT_EQ(back.FIdxOwner, u"IDX.");
    EXPECT_EQ(back.FSingleJoker, u'?');
    EXPECT_EQ(back.FMultiJoker, u'*');
    EXPECT_FALSE(back.FUseParamSQL);
    EXPECT_EQ(back.FParamDateFormat, u"'yyyy-mm-dd'");
    EXPECT_EQ(back.FLocEditProc, u"EDIT");
    EXPECT_EQ(back.FDDLBLOB, u"BYTEA");
    // This keyword was not changed above and comes back as the default.
    EXPECT_EQ(back.FDDLSMALLINT, u"SMALLINT");
    EXPECT_EQ(back.FWebPortalObjects, u"ALL");
    // Empty wildcard columns keep the wildcards.
    TKOwned<TKDO_DF_DataRecord> empty(new TKDO_DF_DataRecord());
    TKDODatabaseDefs kept;
    kept.AssignFromDataRecord(*empty);
    EXPECT_EQ(kept.FSingleJoker, u'_');
    EXPECT_EQ(kept.FMultiJoker, u'%');
    // With no stored flag just the two added bits remain, 0x1 + 0x8 = 0x9.
    EXPECT_EQ(kept.FStatusFlag, 0x9);
}

TEST_F(DatabaseDefsTest, ColumnTypesFollowTheResolvedKeywords)
{
    const TKDODatabaseDefs defs;
    struct Row {
        char type;
        quint8 length;
        quint8 decimals;
        const char* expected;
    };
    // For N without decimals the length decides: up to 4 digits give SMALLINT, 5 to 10 INTEGER, 11
    // and more FLOAT. Four digits end at 9999 and fit into 16 bits, which end at 32767; five
    // digits may not. One decimal place gives FLOAT even at length 3, and length 0 falls into the
    // smallest type. The type letter must be upper case, so 'c' is as unknown as 'X'. Only the
    // text type carries its length into the result.
    const Row rows[] = {
        {'C', 40, 0, "VARCHAR(40)"}, {'N', 4, 0, "SMALLINT"}, {'N', 5, 0, "INTEGER"}, {'N', 10, 0, "INTEGER"},
        {'N', 11, 0, "FLOAT"},       {'N', 3, 1, "FLOAT"},    {'N', 0, 0, "SMALLINT"}, {'S', 0, 0, "DATETIME"},
        {'D', 0, 0, "DATE"},         {'M', 0, 0, "MEMO"},     {'B', 0, 0, "IMAGE"},    {'X', 0, 0, "UNKNOWN FIELDTYPE"},
        {'c', 40, 0, "UNKNOWN FIELDTYPE"},
    };
    for (const Row& row : rows) {
        const TKDO_DF_FldEntry entry(QStringLiteral("F"), QChar::fromLatin1(row.type), row.length, row.decimals, 0, 0, 0);
        EXPECT_EQ(defs.GetColumnType(entry), QString::fromLatin1(row.expected)) << row.type << int(row.length);
    }
    TKDODatabaseDefs postgres;
    postgres.FDDLINTEGER = QStringLiteral("BIGINT");
    // The type is taken from the keyword field of the definition, so a changed keyword reaches the
    // columns without any change to the length rules.
    EXPECT_EQ(postgres.GetColumnType(TKDO_DF_FldEntry(QStringLiteral("SMPID"), u'N', 10, 0, 0, 0, 0)), u"BIGINT");
}

} // namespace
} // namespace KDO_DatabaseDefs_test
