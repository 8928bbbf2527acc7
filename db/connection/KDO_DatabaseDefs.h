#pragma once

#include "core/collections/TStringList.h"

#include <QtCore/QString>

#include <memory>

class IADCObjectTypeDefs;
class TKCustomIniFile;
class TKDO_DF_DataRecord;
class TKDO_DF_FldEntry;

// Bits of FStatusFlag (read by the project database).
enum TKDOStatusFlagBit : int {
    kdoStatus_ReadOnly = 0,
    kdoStatus_QueriesOnly = 1,
    kdoStatus_QueriesAndObjectsOnly = 2,
    kdoStatus_NoProjectCopy = 3,
    kdoStatus_NoDataTypeManager = 4,
    kdoStatus_NoProjectCreateDelete = 5,
};

// The description of one database: its connection string and the settings that the database
// layer, the project database and the object manager read from it. Definitions are stored in
// ini form: a section named after the database in the main ini file, optionally a per-database
// ini file beside it, optionally a configuration file, or the user's settings. A definition
// starts with the built-in defaults below; every read overlays the keys a source holds.
class TKDODatabaseDefs {
public:
    TKDODatabaseDefs() = default;

    // Reads one section. Every key's default is the field's current value (except where the
    // key table says otherwise), so a key that the section lacks leaves its field as an earlier
    // read left it. Booleans and integers are read as integers (0 false, any other number
    // true); a value that is no integer keeps the field. Afterwards the root marker in the
    // connection string is resolved (KDO_RootMacroToPath).
    void ReadFromConfigFile(TKCustomIniFile& TheIniFile, const QString& SectionName);

    // The definition as one data record: 0 FOneTableSetPrefix, 1 FStatusFlag, 2 not used,
    // 3 FDBOwner, 4 FIdxOwner, 5 FSysQueryOwner, 6 FSingleJoker, 7 FMultiJoker, 8 FUseParamSQL
    // (0 or 1), 9 FParamDateFormat, 10 FProjectListDataSource, 11 FLoginProc, 12 FLocLoadProc,
    // 13 FLocCreateProc, 14 FLocEditProc, 15 FDDLSMALLINT ... 22 FDDLMEMO, 23 FWebPortalDatabase,
    // 24 FWebPortalObjects.
    void AssignToDataRecord(TKDO_DF_DataRecord& Record) const;
    // The reverse; the wildcards are taken only from non-empty columns (their first character),
    // and the status flag then gains bits 0 and 3.
    void AssignFromDataRecord(const TKDO_DF_DataRecord& Record);

    // The column type of a column-list entry in CREATE and ALTER statements, from the resolved
    // keywords: "B" FDDLBLOB; "C" FDDLVARCHAR "(" length ")"; "D" FDDLDATE; "M" FDDLMEMO; "N"
    // FDDLFLOAT with decimals, else FDDLSMALLINT up to 4 digits, FDDLINTEGER for 5 to 10 and
    // FDDLFLOAT above; "S" FDDLTIMESTAMP; any other "UNKNOWN FIELDTYPE".
    QString GetColumnType(const TKDO_DF_FldEntry& Entry) const;

    QString FADOConStr;
    bool FOneTableSet = true;
    QString FOneTableSetPrefix = QStringLiteral("KOLVEX");
    QString FWebServerAdress;
    qint32 FStatusFlag = 0;
    bool FObjOwnerWSLogin = false;
    QString FUserName = QStringLiteral(" ");
    QString FPassword = QStringLiteral(" ");
    bool FAutoOpen = false;
    QString FDBOwner;
    QString FIdxOwner;
    QString FSysQueryOwner = QStringLiteral("SYSTEM");
    QChar FSingleJoker = u'_';
    QChar FMultiJoker = u'%';
    bool FUseParamSQL = true;
    bool FUseMultiRequest = true;
    bool FOracleOwnerNamesForArcGIS = true;
    QString FParamDateFormat = QStringLiteral("#mm/dd/yyyy#");
    QString FProjectListDataSource;
    QString FLoginProc;
    QString FLocLoadProc;
    QString FLocCreateProc;
    QString FLocEditProc;
    bool FHideLocationTypes = false;
    bool FHideEmptyLocationTypes = true;
    bool FHideMesPointTypes = false;
    bool FHideEmptyMesPointTypes = true;
    bool FHideDBSysQueries = false;
    bool FUniqueLocationID = false;
    QString FAllowedObjectTypes;
    qint32 FAutoOpenMethodID = 0;
    double FChartWeaveTimeStamp = 0;
    QString FProjectAliasFormat;
    QString FProjectAliasDesc;
    QString FProjectCreateProc;
    QString FDDLSMALLINT = QStringLiteral("SMALLINT");
    QString FDDLINTEGER = QStringLiteral("INTEGER");
    QString FDDLFLOAT = QStringLiteral("FLOAT");
    QString FDDLVARCHAR = QStringLiteral("VARCHAR");
    QString FDDLBLOB = QStringLiteral("IMAGE");
    QString FDDLDATE = QStringLiteral("DATE");
    QString FDDLTIMESTAMP = QStringLiteral("DATETIME");
    QString FDDLMEMO = QStringLiteral("MEMO");
    QString FDDLADDCOLUMN = QStringLiteral("ADD COLUMN");
    QString FDDLALTERCOLUMN = QStringLiteral("ALTER COLUMN");
    QString FDDLDROPCOLUMN = QStringLiteral("DROP COLUMN");
    QString FWebPortalDatabase;
    QString FWebPortalObjects;
    QString FDBConfigFile;
    QString FKOMGroup;
    QString FXMLExportConfig;
    bool FUserRegistry = false;
    // Every line of the section read last, key and value joined by "=".
    TStringList ConfigParams;

private:
    void ReadOwner(const QString& Value);
};

// The DDL keys in the order in which they are resolved, and the keyword field of each.
inline constexpr int KDO_DDLKeyCount = 11;
QString KDO_DDLKeyName(int Index);
QString& KDO_DDLKeyword(TKDODatabaseDefs& Defs, int Index);

// The per-database ini file of a database: the folder of the main ini file, the database name
// and ".INI" (the name alone without a main ini file name). An existing file whose name differs
// only in case is found as well. Empty for a database name that holds "/", "\" or "..", which
// must never name a file elsewhere.
QString KDO_PerDatabaseIniFileName(const QString& DatabaseName, const QString& KolvexIniFileName);

// Reads the sources of a definition for a database (the section name is the database name):
// 1. Without FUserRegistry and FDBConfigFile: the section of the main ini file when it exists
//    (the result: whether it exists); then the per-database file's section "Database" when
//    that file is not the main ini file and exists, with the document-archive object types
//    created when missing and read from it (the result: whether it exists).
// 2. Otherwise: with FUserRegistry the values "ADOConnection", "KolvexDBServer",
//    "WebPortalDatabase", "WebPortalObjects" and "DBConfigFile" of the user's settings under
//    "Database\" and the name replace their fields (a missing value gives an empty text); then,
//    with a configuration file, its section "Database" and the object types as above (the
//    result: whether it exists); without one the result is false.
// A missing file leaves the definition as it was. The root marker in the connection string is
// resolved whatever source it came from.
bool KDO_GetIniParams(TKDODatabaseDefs& Defs, std::unique_ptr<IADCObjectTypeDefs>& ADCObjectTypeDefs,
                      const QString& SectionName, const QString& KolvexIniFileName);
