#pragma once

#include "db/commands/KDO_CommandObjects.h"
#include "db/connection/KDO_ADCObjectTypeDefs.h"
#include "db/connection/KDO_ADOConnection.h"
#include "db/connection/KDO_DatabaseDefs.h"
#include "db/connection/KDO_DatabaseTypes.h"

#include <QtCore/QString>

#include <functional>
#include <memory>
#include <vector>

class QSqlQuery;
class TKolvexStream;
class TStringList;

using TKDO_DataBaseTypes = QFlags<TKDO_DataBaseType>;

// The column entry of a bound parameter and its data-set type.
struct TKDOParamType {
    const TKDO_DF_FldEntry* Entry = nullptr;
    quint8 Type = 0;
};

// The DISTINCT choice of the SELECT builders of the table layer.
enum TKDO_Distinct : quint8 { kod_distinct, kod_nodistinct };

// What the database layer asks of the user interface: the login dialog (true with the entered
// values on OK) and the busy cursor. The dialog library installs both at start; without them a
// login counts as cancelled and no cursor is shown.
using TKDOLoginHandler = std::function<bool(const QString& DatabaseName, QString& UserName, QString& Password)>;
TKDOLoginHandler SetKDOLoginHandler(TKDOLoginHandler Handler);
struct TKDOBusyCursorHandlers {
    std::function<bool()> Begin;
    std::function<void(bool)> End;
};
TKDOBusyCursorHandlers SetKDOBusyCursorHandlers(TKDOBusyCursorHandlers Handlers);

// One configured database as the program sees it: kind, name, definition and, while open, its
// connection. Every statement binds its values; every command set runs in one transaction
// (a savepoint inside an open one) that is rolled back when the set fails.
class TKDODatabase {
public:
    TKDODatabase(TKDO_DataBaseType ADatabaseType, const QString& ADatabaseName);
    virtual ~TKDODatabase();
    TKDODatabase(const TKDODatabase&) = delete;
    TKDODatabase& operator=(const TKDODatabase&) = delete;

    // Opening. Each does nothing when the database is open or not of the ADO kind. With
    // CreateIfMissing a missing SQLite file is created (the commands that create a database);
    // otherwise it raises 3692 as every missing database file does.
    void KDO_OpenConfigDataBase(const QString& ConfigFileName, bool SkipLogin, bool CreateIfMissing = false);
    void KDO_OpenMSAccessDataBase(const QString& MSAccessFileName);
    void KDO_OpenExcelDataBase(const QString& ExcelFileName, const QString& Options);
    void KDO_OpenDBaseDataBase(const QString& DbaseFolder);
    void KDO_OpenConnection(const QString& ConnectionString, const QString& ConfigFileName, bool SkipLogin,
                            bool CreateIfMissing = false);
    virtual void KDO_CloseDataBase();
    void KDO_Reopen();

    bool KDO_IsDesktopDataBase(const QString& KolvexIniFileName);
    bool KDO_IsFileBasedADODataBase(const QString& KolvexIniFileName);
    bool KDO_IsEnterpriseDataBase(const QString& KolvexIniFileName);
    bool KDO_IsADOSQLDataBase() const { return FDatabaseType == ADO_DataBase; }

    // Names and SQL texts.
    QString KDO_GetObjOwner() const;
    QString KDO_GetPrjTabName(const QString& TabName) const;
    QString KDO_GetDBTabName(const QString& TabName) const;
    static QString KDO_GetSQLTabName(const QString& DBTabName) { return DBTabName + u' '; }
    QString KDO_GetSQLDBTabName(const QString& TabName) const { return KDO_GetSQLTabName(KDO_GetDBTabName(TabName)); }
    QString KDO_GetPrjSQLTabName(const QString& ATabName) const;
    // The table, the fields and the order must be names as KDO_SQLNames.h describes them (an
    // error "80040E14: " and the text otherwise); the condition is SQL and goes in as given.
    QString KDO_CreateSimpleSelect(const QString& TabName, bool Distinct, const QString& FieldList,
                                   const QString& Clausel, const QString& OrderBy,
                                   TKDO_DF_SQLCmd* ParamSQL = nullptr) const;
    QString KDO_CreateSelectCount(const QString& TabName, const QString& FieldList, const QString& Clausel,
                                  TKDO_DF_SQLCmd* ParamSQL = nullptr) const;
    static QString KDO_SQL_CombineOrClausels(const TStringList& Clausels);

    // Command sets, blobs and views.
    void KDO_ReadCommandSet(TKDO_DF_ReadCommandSet& ReadCommandSet);
    void KDO_DDLCommandSet(TKDO_DF_DDLCommandSet& DDLCommandSet, const TStringList* AList = nullptr);
    void KDO_ExecuteCommandSet(TKDO_DF_ExecuteCommandSet& ExecuteCommandSet);
    bool KDO_GetBlobData(const QString& SQLCmd, TKolvexStream& TheBlob);
    void KDO_PutBlobData(const QString& SQLTabName, const QString& FldName, const QString& Clausel, quint8 FldTyp,
                         TKolvexStream& TheBlob);
    // The same with bound values: each parameter ":P" + n of the query or the condition takes
    // Values[n] (null beyond the list).
    bool KDO_GetBlobData(const QString& SQLCmd, const QVariantList& Values, TKolvexStream& TheBlob);
    void KDO_PutBlobData(const QString& SQLTabName, const QString& FldName, const QString& Clausel,
                         const QVariantList& ClauselValues, quint8 FldTyp, TKolvexStream& TheBlob);
    void KDOINTCreateView(const QString& ViewName, const QString& SQL);
    void KDO_LOGTime();
    void KDO_LOGMemory();

    // Internal operations (refused for a database that is not of the ADO kind).
    bool KDOINTTableExists(const QString& TabName);
    void KDOINTCreateTable(const QString& TabName, TKDO_DF_TabDef& TabDef);
    void KDOINTCheckTable(const QString& TabName, TKDO_DF_TabDef& TabDef, TCheckTableOptions Options);
    void KDOINTReadCommand(TKDO_DF_ReadCommand& ReadCommand);
    void KDOINTDropTable(const QString& TabName);
    void KDOINTDropFields(const QString& TabName, const TStringList& FieldNames);
    void KDOINTAddField(TKDO_DF_DDLCommand& Command);
    void KDOINTModifyField(TKDO_DF_DDLCommand& Command);

    // Raises the connection's driver errors as detail lines "%x: %s"; without any the caught
    // failure again.
    [[noreturn]] void RaiseADOErrors(const std::exception& Caught);

    // Settings computed from the definition.
    bool ObjectTypeAllowed(const QString& Descriptor) const;
    qint32 AutoOpenMethodID() const { return FDatabaseDefs->FAutoOpenMethodID; }
    bool ProjectCreateProcHOMV_WFM() const;
    QString MIRTProjectManagerName() const;
    bool MIRTProjectManager() const;
    qint32 OpenImageIndex() const;
    qint32 CloseImageIndex() const;
    QString KOMHint() const;
    QString ProviderName() const;
    QString ADOMDBFileName() const;
    QString ADOConStrLogin() const;

    // Properties.
    bool IsOpen() const { return FIsOpen; }
    TKDO_DataBaseType KolvexDBType() const { return FDatabaseType; }
    const QString& DatabaseName() const { return FDatabaseName; }
    void SetDatabaseName(const QString& Value) { FDatabaseName = Value; }
    TKDODatabaseDefs& DatabaseDefs() { return *FDatabaseDefs; }
    const TKDODatabaseDefs& DatabaseDefs() const { return *FDatabaseDefs; }
    QString UserName() const { return FDatabaseDefs->FUserName; }
    void SetUserName(const QString& Value) { FDatabaseDefs->FUserName = Value; }
    QString Password() const { return FDatabaseDefs->FPassword; }
    void SetPassword(const QString& Value) { FDatabaseDefs->FPassword = Value; }
    bool AutoOpen() const { return FDatabaseDefs->FAutoOpen; }
    void SetAutoOpen(bool Value) { FDatabaseDefs->FAutoOpen = Value; }
    QString DBOwner() const { return FDatabaseDefs->FDBOwner; }
    QString SysQueryOwner() const { return FDatabaseDefs->FSysQueryOwner; }
    QString ProjectListDataSource() const { return FDatabaseDefs->FProjectListDataSource; }
    void SetProjectListDataSource(const QString& Value) { FDatabaseDefs->FProjectListDataSource = Value; }
    bool OneTableSet() const { return FDatabaseDefs->FOneTableSet; }
    void SetOneTableSet(bool Value) { FDatabaseDefs->FOneTableSet = Value; }
    QString OneTableSetPrefix() const { return FDatabaseDefs->FOneTableSetPrefix; }
    qint32 StatusFlag() const { return FDatabaseDefs->FStatusFlag; }
    void SetStatusFlag(qint32 Value) { FDatabaseDefs->FStatusFlag = Value; }
    QChar SingleJoker() const { return FDatabaseDefs->FSingleJoker; }
    QChar MultiJoker() const { return FDatabaseDefs->FMultiJoker; }
    bool UseParamSQL() const { return FDatabaseDefs->FUseParamSQL; }
    bool UseMultiRequest() const { return FDatabaseDefs->FUseMultiRequest; }
    bool OracleOwnerNamesForArcGIS() const { return FDatabaseDefs->FOracleOwnerNamesForArcGIS; }
    QString ParamDateFormat() const { return FDatabaseDefs->FParamDateFormat; }
    QString LocLoadProc() const { return FDatabaseDefs->FLocLoadProc; }
    QString LocCreateProc() const { return FDatabaseDefs->FLocCreateProc; }
    QString LocEditProc() const { return FDatabaseDefs->FLocEditProc; }
    bool HideLocationTypes() const { return FDatabaseDefs->FHideLocationTypes; }
    bool HideEmptyLocationTypes() const { return FDatabaseDefs->FHideEmptyLocationTypes; }
    bool HideMesPointTypes() const { return FDatabaseDefs->FHideMesPointTypes; }
    bool HideEmptyMesPointTypes() const { return FDatabaseDefs->FHideEmptyMesPointTypes; }
    bool HideDBSysQueries() const { return FDatabaseDefs->FHideDBSysQueries; }
    bool UniqueLocationID() const { return FDatabaseDefs->FUniqueLocationID; }
    void SetUniqueLocationID(bool Value) { FDatabaseDefs->FUniqueLocationID = Value; }
    QString AllowedObjectTypes() const { return FDatabaseDefs->FAllowedObjectTypes; }
    double ChartWeaveTimeStamp() const { return FDatabaseDefs->FChartWeaveTimeStamp; }
    QString ProjectAliasFormat() const { return FDatabaseDefs->FProjectAliasFormat; }
    QString ProjectAliasDesc() const { return FDatabaseDefs->FProjectAliasDesc; }
    QString ProjectCreateProc() const { return FDatabaseDefs->FProjectCreateProc; }
    QString KOMGroup() const { return FDatabaseDefs->FKOMGroup; }
    void SetKOMGroup(const QString& Value) { FDatabaseDefs->FKOMGroup = Value; }
    QString XMLExportConfig() const { return FDatabaseDefs->FXMLExportConfig; }
    IADCObjectTypeDefs* ADCObjectTypeDefs() const { return FADCObjectTypeDefs.get(); }
    QString ADOConStr() const { return FDatabaseDefs->FADOConStr; }
    void SetADOConStr(const QString& Value) { FDatabaseDefs->FADOConStr = Value; }
    TKDO_ADOConnection* ADOConnection() const { return FADOCon.get(); }
    QString WebServerAdress() const { return FDatabaseDefs->FWebServerAdress; }
    void SetWebServerAdress(const QString& Value) { FDatabaseDefs->FWebServerAdress = Value; }
    QString WebPortalDatabase() const { return FDatabaseDefs->FWebPortalDatabase; }
    QString WebPortalObjects() const { return FDatabaseDefs->FWebPortalObjects; }
    bool UserRegistry() const { return FDatabaseDefs->FUserRegistry; }
    void SetUserRegistry(bool Value) { FDatabaseDefs->FUserRegistry = Value; }
    QString DBConfigFile() const { return FDatabaseDefs->FDBConfigFile; }
    const TStringList& ConfigParams() const { return FDatabaseDefs->ConfigParams; }

protected:
    void ResetDatabaseDefs();

private:
    void OpenADODatabase(const QString& Descriptor, const QString& KolvexIniFileName, bool SkipLogin,
                         bool CreateIfMissing);
    void ConnectWithLogin(bool SkipLogin);
    void CheckADOKind(const char* Refusal) const;
    void RefuseAccessWrite() const;
    TKDO_ADOConnection& Connection() const;

    // Command-set helpers.
    void OpenQuery(QSqlQuery& Query, const QString& SQL);
    // OpenQuery for a text that must be exactly one statement (TKDO_DF_ReadCommand::SingleStatement).
    void OpenSingleStatement(QSqlQuery& Query, const QString& SQL);
    void CheckStructure(const QSqlQuery& Query, TKDO_DF_TabDef& TabDef, const QString& TabName,
                        TCheckTableOptions Options);
    void ReadRows(QSqlQuery& Query, TKDO_DF_ReadCommand& Command, const QString& TabName);
    // The column entry and data-set type of each parameter, once per command.
    static std::vector<TKDOParamType> ParamTypes(const TKDO_DF_TabDef& TabDef, const QList<qint32>& Columns);
    void BindValues(IKDOValueBinder& Binder, const std::vector<TKDOParamType>& Types, const QList<qint32>& Columns,
                    const TKDO_DF_DataRecord& Record);
    // The values of a parameter row as the trace and the error texts show them.
    static QString ValueList(const QList<qint32>& Columns, const TKDO_DF_DataRecord& Record);
    void RunDDLCommand(TKDO_DF_DDLCommand& Command, const TStringList* AList);
    void RebuildSQLiteTable(const QString& TabName, const QString& FieldName, const QString& FieldType);

    TKDO_DataBaseType FDatabaseType = ADO_DataBase;
    QString FDatabaseName;
    std::unique_ptr<IADCObjectTypeDefs> FADCObjectTypeDefs;
    bool FIsOpen = false;
    std::unique_ptr<TKDO_ADOConnection> FADOCon;
    std::unique_ptr<TKDODatabaseDefs> FDatabaseDefs;
};
