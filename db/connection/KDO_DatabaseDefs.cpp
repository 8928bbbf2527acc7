/*
 * Fills a database definition from INI files, the registry or a data record, and derives column
 * types from it. KDO_GetIniParams chooses the sources and passes each file to ReadFromConfigFile,
 * which mostly uses the current field values as defaults, so that a later file overrides only the
 * keys it contains. One table ties the DDL keys to their fields and serves both reading and access
 * by index. The two record methods are mirror images and must keep the same column numbers.
 */
#include "db/connection/KDO_DatabaseDefs.h"

#include "core/collections/KolvexRegistry.h"
#include "core/collections/TExtIniFile.h"
#include "core/util/NumberUtils.h"
#include "core/util/TextUtils.h"
#include "db/commands/KDO_CommandObjects.h"
#include "db/connection/KDO_ADCObjectTypeDefs.h"
#include "db/connection/KDO_SystemConfig.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace KDO_DatabaseDefs_impl {
namespace {

// Section name in per-database and configuration files. The program's INI file uses the database
// name as section instead.
const QString kDatabaseSection = QStringLiteral("Database");

// Pairs an INI key with the field it fills, through a pointer to member, so one loop can read all
// keywords.
struct TDDLKey {
    const char* Name;
    QString TKDODatabaseDefs::* Field;
};

// The position here is the index that KDO_DDLKeyName and KDO_DDLKeyword take. If KDO_DDLKeyCount
// grows without a new row, the code still compiles, but the last entry holds null pointers. The
// key DDL_DATETIME fills the field FDDLTIMESTAMP.
const TDDLKey kDDLKeys[KDO_DDLKeyCount] = {
    {"DDL_SMALLINT", &TKDODatabaseDefs::FDDLSMALLINT},     {"DDL_INTEGER", &TKDODatabaseDefs::FDDLINTEGER},
    {"DDL_FLOAT", &TKDODatabaseDefs::FDDLFLOAT},           {"DDL_VARCHAR", &TKDODatabaseDefs::FDDLVARCHAR},
    {"DDL_BLOB", &TKDODatabaseDefs::FDDLBLOB},             {"DDL_MEMO", &TKDODatabaseDefs::FDDLMEMO},
    {"DDL_DATE", &TKDODatabaseDefs::FDDLDATE},             {"DDL_DATETIME", &TKDODatabaseDefs::FDDLTIMESTAMP},
    {"DDL_ADDCOLUMN", &TKDODatabaseDefs::FDDLADDCOLUMN},   {"DDL_ALTERCOLUMN", &TKDODatabaseDefs::FDDLALTERCOLUMN},
    {"DDL_DROPCOLUMN", &TKDODatabaseDefs::FDDLDROPCOLUMN},
};

// Makes an owner ready to stand before a table name: "dbo" becomes "dbo.". A text that already
// contains a dot is left as it is. Callers pass non-empty text, since an empty one would become a
// lone dot.
QString withDot(const QString& owner)
{
    return owner.contains(u'.') ? owner : owner + u'.';
}

// The existing file of that name, found without regard to case; the name itself when none is.
QString existingFileNoCase(const QString& fileName)
{
    return EFO_FindPathNoCase(fileName);
}

// Reads section "Database" of a per-database or configuration file together with the
// document-archive object types; false when the file does not exist.
bool readDatabaseFile(TKDODatabaseDefs& defs, std::unique_ptr<IADCObjectTypeDefs>& adcDefs, const QString& fileName)
{
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile())
        return false;
    TExtMemIniFile ini(fileName);
    defs.ReadFromConfigFile(ini, kDatabaseSection);
    // Created on the first file and then reused, so a second read works on the same object.
    if (!adcDefs)
        adcDefs = CreateADCObjectTypeDefs();
    adcDefs->ReadFromConfigFile(ini);
    return true;
}

} // namespace
} // namespace KDO_DatabaseDefs_impl

// The index is not checked; it must lie between 0 and KDO_DDLKeyCount - 1. The same holds for
// KDO_DDLKeyword.
QString KDO_DDLKeyName(int Index)
{
    return QLatin1StringView(KDO_DatabaseDefs_impl::kDDLKeys[Index].Name);
}

// Returns the field itself, not a copy, so assigning to the result changes Defs.
QString& KDO_DDLKeyword(TKDODatabaseDefs& Defs, int Index)
{
    return Defs.*(KDO_DatabaseDefs_impl::kDDLKeys[Index].Field);
}

// Splits "owner,indexowner". "A,B" gives FDBOwner "A." and FIdxOwner "B."; "A" alone gives "A."
// for both. In ",B" only the index owner changes, and in "A," only the table owner. An empty value
// changes nothing.
void TKDODatabaseDefs::ReadOwner(const QString& Value)
{
    using KDO_DatabaseDefs_impl::withDot;
    if (Value.isEmpty())
        return;
    QString remaining = Value;
    const qsizetype comma = Value.indexOf(u',');
    if (comma >= 0) {
        // At most 30 characters after the comma are taken, before trimming.
        const QString index = TrimText(Value.mid(comma + 1, 30));
        if (!index.isEmpty())
            FIdxOwner = withDot(index);
        remaining = TrimText(Value.left(comma));
    }
    if (remaining.isEmpty())
        return;
    FDBOwner = withDot(remaining);
    if (comma < 0)
        FIdxOwner = FDBOwner;
}

// May run several times on one definition, once for each file. Most keys default to the current
// field value, so a missing key keeps what an earlier file set. The exceptions are noted below.
void TKDODatabaseDefs::ReadFromConfigFile(TKCustomIniFile& TheIniFile, const QString& SectionName)
{
    TKCustomIniFile& ini = TheIniFile;
    const QString& s = SectionName;
    auto readText = [&](const char* key, QString& field) { field = ini.ReadString(s, QLatin1StringView(key), field); };
    auto readBool = [&](const char* key, bool& field) { field = ini.ReadBool(s, QLatin1StringView(key), field); };

    ini.ReadSectionValues(s, ConfigParams);
    readBool("OneTableSet", FOneTableSet);
    // Cut to six characters, so "PLANTDATA" becomes "PLANTD". An empty prefix is replaced, because
    // the project table names would otherwise begin with a bare underscore.
    FOneTableSetPrefix = ini.ReadString(s, QStringLiteral("OneTableSetPrefix"), FOneTableSetPrefix).left(6);
    if (FOneTableSetPrefix.isEmpty())
        FOneTableSetPrefix = QStringLiteral("KOLVEX");
    FStatusFlag = ini.ReadInteger(s, QStringLiteral("StatusFlag"), FStatusFlag);
    readBool("AutoOpen", FAutoOpen);
    // The flag is only ever raised here: a later file with another value does not lower it again.
    // The value is compared without regard to case.
    if (ini.ReadString(s, QStringLiteral("ObjOwner"), QStringLiteral("DBLOGIN")).toUpper() == u"WORKSTATIONLOGIN")
        FObjOwnerWSLogin = true;
    readText("SysQueryOwner", FSysQueryOwner);
    if (FSysQueryOwner.isEmpty())
        FSysQueryOwner = QStringLiteral("SYSTEM");
    readText("ProjectListDataSource", FProjectListDataSource);
    readText("LoginProc", FLoginProc);
    readText("LocLoadProc", FLocLoadProc);
    readText("LocCreateProc", FLocCreateProc);
    readText("LocEditProc", FLocEditProc);
    readBool("HideLocationTypes", FHideLocationTypes);
    readBool("HideEmptyLocationTypes", FHideEmptyLocationTypes);
    readBool("HideMesPointTypes", FHideMesPointTypes);
    readBool("HideEmptyMesPointTypes", FHideEmptyMesPointTypes);
    readBool("HideDBSysQueries", FHideDBSysQueries);
    readBool("UniqueLocationID", FUniqueLocationID);
    readText("AllowedObjectTypes", FAllowedObjectTypes);
    FAutoOpenMethodID = ini.ReadInteger(s, QStringLiteral("AutoOpenMethodID"), FAutoOpenMethodID);
    // A missing key reads as "0" and so replaces the value of an earlier file.
    FChartWeaveTimeStamp = StrToRealDef0(ini.ReadString(s, QStringLiteral("Published"), QStringLiteral("0")));
    readText("ProjectAliasFormat", FProjectAliasFormat);
    readText("ProjectAliasDesc", FProjectAliasDesc);
    readText("ProjectCreateProc", FProjectCreateProc);
    readText("KOMGroup", FKOMGroup);
    readText("XMLExportConfig", FXMLExportConfig);
    for (int i = 0; i < KDO_DDLKeyCount; ++i) {
        QString& keyword = KDO_DDLKeyword(*this, i);
        keyword = TrimText(ini.ReadString(s, KDO_DDLKeyName(i), keyword));
    }
    // A missing key arrives as an empty text, which ReadOwner ignores, so owners already set
    // remain.
    ReadOwner(ini.ReadString(s, QStringLiteral("Owner"), QString()));
    readBool("UseParamSQL", FUseParamSQL);
    readBool("UseMultiRequest", FUseMultiRequest);
    readBool("OracleOwnerNamesForArcGIS", FOracleOwnerNamesForArcGIS);
    FParamDateFormat = ini.ReadString(s, QStringLiteral("ParamDateFormat"), FParamDateFormat);
    // A value that starts with two single quotes loses its first and last character: ''YYYY'' in
    // the file becomes 'YYYY'.
    if (FParamDateFormat.startsWith(u"''"))
        FParamDateFormat = FParamDateFormat.mid(1, FParamDateFormat.size() - 2);
    // The first connection string found wins. This keeps the string that OpenADODatabase has
    // already resolved when it reads the configuration a second time.
    if (FADOConStr.isEmpty())
        readText("ADOConnection", FADOConStr);
    // With FUserRegistry set, KDO_GetIniParams takes these three from the registry and a file must
    // not replace them. Their default is empty, so a missing key clears the field.
    if (!FUserRegistry) {
        FWebServerAdress = ini.ReadString(s, QStringLiteral("KolvexDBServer"), QString());
        FWebPortalDatabase = ini.ReadString(s, QStringLiteral("WebPortalDatabase"), QString());
        FWebPortalObjects = ini.ReadString(s, QStringLiteral("WebPortalObjects"), QString());
    }
    FADOConStr = KDO_RootMacroToPath(FADOConStr);
}

// Column 2 is not written, and neither login nor connection string is part of the record. A joker
// that is not set is stored as an empty text.
void TKDODatabaseDefs::AssignToDataRecord(TKDO_DF_DataRecord& Record) const
{
    Record.SetValue(0, FOneTableSetPrefix);
    Record.SetIntValue(1, FStatusFlag);
    Record.SetValue(3, FDBOwner);
    Record.SetValue(4, FIdxOwner);
    Record.SetValue(5, FSysQueryOwner);
    Record.SetValue(6, FSingleJoker.isNull() ? QString() : QString(FSingleJoker));
    Record.SetValue(7, FMultiJoker.isNull() ? QString() : QString(FMultiJoker));
    Record.SetIntValue(8, FUseParamSQL ? 1 : 0);
    Record.SetValue(9, FParamDateFormat);
    Record.SetValue(10, FProjectListDataSource);
    Record.SetValue(11, FLoginProc);
    Record.SetValue(12, FLocLoadProc);
    Record.SetValue(13, FLocCreateProc);
    Record.SetValue(14, FLocEditProc);
    Record.SetValue(15, FDDLSMALLINT);
    Record.SetValue(16, FDDLINTEGER);
    Record.SetValue(17, FDDLFLOAT);
    Record.SetValue(18, FDDLVARCHAR);
    Record.SetValue(19, FDDLBLOB);
    Record.SetValue(20, FDDLDATE);
    Record.SetValue(21, FDDLTIMESTAMP);
    // The memo keyword follows the timestamp in the record, unlike the order of the key table, so
    // the columns cannot be filled by looping over that table.
    Record.SetValue(22, FDDLMEMO);
    Record.SetValue(23, FWebPortalDatabase);
    Record.SetValue(24, FWebPortalObjects);
}

void TKDODatabaseDefs::AssignFromDataRecord(const TKDO_DF_DataRecord& Record)
{
    FOneTableSetPrefix = Record.GetStringValue(0);
    FStatusFlag = Record.GetIntValue(1);
    // Owners are taken as stored, without passing through ReadOwner, so the record must already
    // hold them with their dot.
    FDBOwner = Record.GetStringValue(3);
    FIdxOwner = Record.GetStringValue(4);
    FSysQueryOwner = Record.GetStringValue(5);
    const QString single = Record.GetStringValue(6);
    // An empty column keeps the current joker, since at(0) needs at least one character.
    if (!single.isEmpty())
        FSingleJoker = single.at(0);
    const QString multi = Record.GetStringValue(7);
    if (!multi.isEmpty())
        FMultiJoker = multi.at(0);
    FUseParamSQL = Record.GetIntValue(8) != 0;
    FParamDateFormat = Record.GetStringValue(9);
    FProjectListDataSource = Record.GetStringValue(10);
    FLoginProc = Record.GetStringValue(11);
    FLocLoadProc = Record.GetStringValue(12);
    FLocCreateProc = Record.GetStringValue(13);
    FLocEditProc = Record.GetStringValue(14);
    FDDLSMALLINT = Record.GetStringValue(15);
    FDDLINTEGER = Record.GetStringValue(16);
    FDDLFLOAT = Record.GetStringValue(17);
    FDDLVARCHAR = Record.GetStringValue(18);
    FDDLBLOB = Record.GetStringValue(19);
    FDDLDATE = Record.GetStringValue(20);
    FDDLTIMESTAMP = Record.GetStringValue(21);
    FDDLMEMO = Record.GetStringValue(22);
    FWebPortalDatabase = Record.GetStringValue(23);
    FWebPortalObjects = Record.GetStringValue(24);
    // Both bits are set after the flag has been read, whatever the record held, so a definition
    // loaded this way is always marked read-only and without project copy.
    SetBit32(FStatusFlag, kdoStatus_ReadOnly);
    SetBit32(FStatusFlag, kdoStatus_NoProjectCopy);
}

// Turns a field description into the column type for DDL, using the keywords of this database.
// Type 'C' with 40 units and the keyword "VARCHAR" gives "VARCHAR(40)".
QString TKDODatabaseDefs::GetColumnType(const TKDO_DF_FldEntry& Entry) const
{
    switch (Entry.FldType.unicode()) {
    case u'B':
        return FDDLBLOB;
    case u'C':
        return FDDLVARCHAR + u'(' + QString::number(Entry.FldUnits1) + u')';
    case u'D':
        return FDDLDATE;
    case u'M':
        return FDDLMEMO;
    case u'N':
        // For type 'N' any second unit means a float. Without one, the first unit decides: up to 4
        // is SMALLINT, 5 to 10 is INTEGER, 11 and more is float again. The order of the tests
        // matters, as 8 units with 2 decimals must not become an integer.
        if (Entry.FldUnits2 != 0)
            return FDDLFLOAT;
        if (Entry.FldUnits1 <= 4)
            return FDDLSMALLINT;
        if (Entry.FldUnits1 > 10)
            return FDDLFLOAT;
        return FDDLINTEGER;
    case u'S':
        return FDDLTIMESTAMP;
    default:
        // No error is raised here. The text is not a type name, so callers should pass only the
        // upper-case letters above.
        return QStringLiteral("UNKNOWN FIELDTYPE");
    }
}

QString KDO_PerDatabaseIniFileName(const QString& DatabaseName, const QString& KolvexIniFileName)
{
    // The name becomes part of a path, so one with a separator or ".." gives an empty result,
    // which KDO_GetIniParams counts as a missing file.
    if (DatabaseName.isEmpty() || DatabaseName.contains(u'/') || DatabaseName.contains(u'\\') ||
        DatabaseName.contains(u".."))
        return QString();
    const QString name = DatabaseName + u".INI";
    if (KolvexIniFileName.isEmpty())
        return KDO_DatabaseDefs_impl::existingFileNoCase(name);
    // The file is looked for beside the program's INI file: "PROJ" with "/cfg/main.ini" leads to
    // "/cfg/PROJ.INI". Without an INI file name the path is relative to the working directory.
    return KDO_DatabaseDefs_impl::existingFileNoCase(QFileInfo(KolvexIniFileName).dir().filePath(name));
}

// Without registry use or a named configuration file, it reads the program's INI file first and
// the per-database file over it. Otherwise the registry values come first, then the configuration
// file. The result reflects the last file tried, so it can be false although earlier values were
// stored in Defs.
bool KDO_GetIniParams(TKDODatabaseDefs& Defs, std::unique_ptr<IADCObjectTypeDefs>& ADCObjectTypeDefs,
                      const QString& SectionName, const QString& KolvexIniFileName)
{
    using namespace KDO_DatabaseDefs_impl;
    bool result = false;
    if (!Defs.FUserRegistry && Defs.FDBConfigFile.isEmpty()) {
        if (!KolvexIniFileName.isEmpty() && QFileInfo(KolvexIniFileName).isFile()) {
            TExtMemIniFile ini(KolvexIniFileName);
            Defs.ReadFromConfigFile(ini, SectionName);
            result = true;
        }
        const QString perDatabase = KDO_PerDatabaseIniFileName(SectionName, KolvexIniFileName);
        // When the database is named like the INI file, both paths lead to one file, and the
        // result of the first read stands. The existence test is needed because
        // canonicalFilePath() is empty for a missing file, so two missing files would look equal.
        const bool sameFile =
            !KolvexIniFileName.isEmpty() &&
            (perDatabase.compare(KolvexIniFileName, Qt::CaseInsensitive) == 0 ||
             (QFileInfo::exists(perDatabase) &&
              QFileInfo(perDatabase).canonicalFilePath() == QFileInfo(KolvexIniFileName).canonicalFilePath()));
        if (perDatabase.isEmpty())
            result = false;  // a name that could point elsewhere: the file counts as missing
        else if (!sameFile)
            result = readDatabaseFile(Defs, ADCObjectTypeDefs, perDatabase);
    } else {
        if (Defs.FUserRegistry) {
            const QString subKey = QStringLiteral("Database");
            // Set before any file is read, so an ADOConnection key in the configuration file
            // counts only when the registry has none.
            Defs.FADOConStr = ReadRegistryString(subKey, SectionName, QStringLiteral("ADOConnection"), QString());
            Defs.FWebServerAdress = ReadRegistryString(subKey, SectionName, QStringLiteral("KolvexDBServer"), QString());
            Defs.FWebPortalDatabase =
                ReadRegistryString(subKey, SectionName, QStringLiteral("WebPortalDatabase"), QString());
            Defs.FWebPortalObjects = ReadRegistryString(subKey, SectionName, QStringLiteral("WebPortalObjects"), QString());
            Defs.FDBConfigFile = ReadRegistryString(subKey, SectionName, QStringLiteral("DBConfigFile"), QString());
        }
        if (!Defs.FDBConfigFile.isEmpty())
            result = readDatabaseFile(Defs, ADCObjectTypeDefs, Defs.FDBConfigFile);
    }
    // Needed here as well for a registry string when no file is read. After a file read, the text
    // has already been through the same call.
    Defs.FADOConStr = KDO_RootMacroToPath(Defs.FADOConStr);
    return result;
}
