/*
 * Opens, closes and reopens one configured database and builds the names and simple SQL texts that
 * depend on its definition. The opening methods turn their arguments into a descriptor or a
 * configuration file name and meet in OpenADODatabase, which reads the configuration, checks
 * provider and file, connects through ConnectWithLogin and sets FIsOpen last. FDatabaseDefs is the
 * shared state: opening fills it, the name and SQL builders take owner and prefix from it, and
 * closing replaces it with a fresh one. Names built before the configuration is read therefore
 * rest on defaults.
 */
#include "db/connection/KDO_Database.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/TextUtils.h"
#include "db/connection/KDO_ConnectionString.h"
#include "db/connection/KDO_ExtendedProperties.h"
#include "db/connection/KDO_Providers.h"
#include "db/connection/KDO_SQLNames.h"
#include "db/connection/KDO_SQLTrace.h"
#include "ui/forms/files/KolvexSystemInfo.h"

#include <QtCore/QFileInfo>

using namespace Qt::StringLiterals;

namespace KDO_Database_impl {
namespace {

constexpr quint16 kMsgProviderMissing = 8193;
constexpr qint32 kHelpProviderMissing = 7561;
constexpr quint16 kMsgFileMissing = 3692;
constexpr quint16 kMsgStartMethod = 4231;
constexpr quint16 kMsgEditConnection = 7679;
constexpr quint16 kMsgLoginCancelled = 3000;
constexpr quint16 kMsgNotOpened = 2729;

// Built on the first call, so a handler can be installed even while other globals are still being
// initialised. It starts empty, and ConnectWithLogin treats an empty handler like a cancelled
// dialog.
TKDOLoginHandler& loginHandler()
{
    static TKDOLoginHandler handler;
    return handler;
}

} // namespace
} // namespace KDO_Database_impl

// Returns the handler it replaces, so that a caller can put it back later.
TKDOLoginHandler SetKDOLoginHandler(TKDOLoginHandler Handler)
{
    TKDOLoginHandler previous = std::move(KDO_Database_impl::loginHandler());
    KDO_Database_impl::loginHandler() = std::move(Handler);
    return previous;
}

TKDODatabase::TKDODatabase(TKDO_DataBaseType ADatabaseType, const QString& ADatabaseName)
    : FDatabaseType(ADatabaseType)
    , FDatabaseName(ADatabaseName)
    , FDatabaseDefs(std::make_unique<TKDODatabaseDefs>())
{
    // The reset without virtual dispatch: a fresh definition.
    if (FDatabaseType == KolvexServer_DataBase) {
        // Only the server kind is forced to start without a login; the other kinds keep what
        // TKDODatabaseDefs starts with.
        FDatabaseDefs->FUserName.clear();
        FDatabaseDefs->FPassword.clear();
    }
}

TKDODatabase::~TKDODatabase()
{
    // The connection and the definitions go with their owners; closing here is the base's.
    if (FIsOpen && FADOCon)
        FADOCon->Close();
}

// Replaces the whole definition object, so a reference taken from DatabaseDefs() or a pointer from
// ADCObjectTypeDefs() dangles after this call.
void TKDODatabase::ResetDatabaseDefs()
{
    auto defs = std::make_unique<TKDODatabaseDefs>();
    // These two fields say where the configuration comes from, so they must outlive the reset for
    // the next open to find it. Login, connection string and DDL keywords go back to their
    // defaults.
    defs->FUserRegistry = FDatabaseDefs->FUserRegistry;
    defs->FDBConfigFile = FDatabaseDefs->FDBConfigFile;
    if (FDatabaseType == KolvexServer_DataBase) {
        defs->FUserName.clear();
        defs->FPassword.clear();
    }
    FDatabaseDefs = std::move(defs);
    FADCObjectTypeDefs.reset();
}

void TKDODatabase::KDO_OpenConfigDataBase(const QString& ConfigFileName, bool SkipLogin, bool CreateIfMissing)
{
    // The empty descriptor leaves the connection string of the configuration as the only source
    // for the connection.
    OpenADODatabase(QString(), ConfigFileName, SkipLogin, CreateIfMissing);
}

void TKDODatabase::KDO_OpenMSAccessDataBase(const QString& MSAccessFileName)
{
    // The section sign separates the parts of a descriptor. It is written as a code point so that
    // the encoding of the source file does not matter.
    OpenADODatabase(u"$MDB:\u00A7"_s + MSAccessFileName, QString(), false, false);
}

void TKDODatabase::KDO_OpenExcelDataBase(const QString& ExcelFileName, const QString& Options)
{
    OpenADODatabase(u"$XLS:\u00A7"_s + ExcelFileName + u'\u00A7' + Options, QString(), false, false);
}

void TKDODatabase::KDO_OpenDBaseDataBase(const QString& DbaseFolder)
{
    OpenADODatabase(u"$DBF:\u00A7"_s + DbaseFolder, QString(), false, false);
}

void TKDODatabase::KDO_OpenConnection(const QString& ConnectionString, const QString& ConfigFileName, bool SkipLogin,
                                      bool CreateIfMissing)
{
    // OpenADODatabase makes the same test, but too late for this method: FDBConfigFile would
    // already have changed under an open database.
    if (FIsOpen || FDatabaseType != ADO_DataBase)
        return;
    // A name set here makes KDO_GetIniParams read that file instead of the program's INI file. It
    // survives KDO_CloseDataBase.
    FDatabaseDefs->FDBConfigFile = ConfigFileName;
    OpenADODatabase(ConnectionString, QString(), SkipLogin, CreateIfMissing);
}

void TKDODatabase::OpenADODatabase(const QString& Descriptor, const QString& KolvexIniFileName, bool SkipLogin,
                                   bool CreateIfMissing)
{
    using namespace KDO_Database_impl;
    // A second open is silently ignored, so callers that need to know must ask IsOpen().
    if (FIsOpen || FDatabaseType != ADO_DataBase)
        return;
    // Whatever fails in this block ends in the handler below, which drops the connection and
    // raises 2729 with the database name. FIsOpen is still false then.
    try {
        KDO_GetIniParams(*FDatabaseDefs, FADCObjectTypeDefs, FDatabaseName, KolvexIniFileName);
        const QString conStr = KDO_DescriptorToConnectionString(Descriptor, FDatabaseDefs->FADOConStr);
        FDatabaseDefs->FADOConStr = conStr;
        const TKDOConnectionParts parts = KDO_ParseConnectionString(conStr);
        if (!KDO_ProviderInstalled(parts.Provider(), conStr))
            throw EKolvexError::CreateResFmt(kMsgProviderMissing, kHelpProviderMissing, {parts.Provider()});
        // A dBase descriptor names a folder, which isFile() would reject, so it skips the file
        // test.
        if (!Descriptor.contains(u"$DBF:") && KDO_IsFileBasedConnectionString(conStr)) {
            const QString file = TrimText(parts.DataSource());
            // A missing file passes only when the caller allows creation and the driver is
            // QSQLITE.
            if (!QFileInfo(file).isFile() && !(CreateIfMissing && KDO_ProviderDriver(parts.Provider(), conStr).QtDriver == u"QSQLITE")) {
                const QString text = GetResMessageFmt(kMsgFileMissing, {file}) + u"\r\n\r\n"_s +
                                     GetResMessageFmt(kMsgStartMethod, {GetResMessage(kMsgEditConnection)});
                throw EKolvexError::Create(kMsgFileMissing, text, -1);
            }
        }
        FADOCon = std::make_unique<TKDO_ADOConnection>();
        // Workbooks are opened with ShareDenyWrite, which also marks the database read-only
        // further down.
        if (Descriptor.startsWith(u"$XLS:"))
            FADOCon->ShareDenyWrite = true;
        else
            FADOCon->CursorLocationServer = true;
        // ConnectWithLogin asks for the login through the installed handler, so the connection
        // must not prompt by itself.
        FADOCon->LoginPrompt = false;
        FADOCon->CreateDatabaseFile = CreateIfMissing;
        // A user in the connection string replaces the stored one, and ConnectWithLogin then tries
        // to connect before it shows the dialog. Only trailing blanks go: "SCOTT  " becomes
        // "SCOTT".
        const QString userId = parts.UserID();
        if (!userId.isEmpty())
            FDatabaseDefs->FUserName = TrimRightText(userId);
        ConnectWithLogin(SkipLogin);
        KDO_ResolveDDLKeywords(*FDatabaseDefs, FADOCon->ExtendedProperties());
        // The second read comes after KDO_ResolveDDLKeywords so that DDL_ keys in the
        // configuration have the last word; a key that is absent keeps the keyword already there.
        KDO_GetIniParams(*FDatabaseDefs, FADCObjectTypeDefs, FDatabaseName, KolvexIniFileName);
        // Must follow the last read, because a StatusFlag key replaces the whole value and would
        // wipe the bit.
        if (FADOCon->ShareDenyWrite || FADOCon->IsAccess())
            FDatabaseDefs->FStatusFlag |= 1 << kdoStatus_ReadOnly;
    } catch (const std::exception& e) {
        FADOCon.reset();
        // An EKolvexError passes its help number on to the new error; other exceptions get -1.
        const auto* own = dynamic_cast<const EKolvexError*>(&e);
        ReraiseWithMessage(e, 2, kMsgNotOpened, {FDatabaseName}, own ? own->ErrorHelpClassID() : -1);
    }
    FIsOpen = true;
}

// Tries the stored login first and asks the user only when there is none or it fails. With
// SkipLogin the dialog is never shown and the first failure goes to the caller. After the dialog
// there is one more attempt, whose failure also goes to the caller.
void TKDODatabase::ConnectWithLogin(bool SkipLogin)
{
    using namespace KDO_Database_impl;
    TKDODatabaseDefs& defs = *FDatabaseDefs;
    const QString conStr = defs.FADOConStr;
    bool login = false;
    if (SkipLogin || !defs.FUserName.isEmpty() || !defs.FPassword.isEmpty()) {
        FADOCon->SetConnection(conStr, defs.FUserName, defs.FPassword);
        try {
            FADOCon->Open();
        } catch (const std::exception&) {
            if (SkipLogin)
                throw;
            // The dialog starts with the user of the connection string, not with the one that just
            // failed, and with no password.
            defs.FUserName = KDO_ConnectionStringValue(conStr, TKDOConnectionParts::UserIDName);
            defs.FPassword.clear();
            login = true;
        }
    } else {
        defs.FUserName.clear();
        defs.FPassword.clear();
        login = true;
    }
    if (!login)
        return;
    // The handler works on copies, so a cancelled dialog leaves no half-entered login in the
    // definition.
    QString user = defs.FUserName;
    QString password;
    const TKDOLoginHandler& handler = loginHandler();
    if (!handler || !handler(FDatabaseName, user, password))
        throw EKolvexError::CreateResFmt(kMsgLoginCancelled, {FDatabaseName});
    defs.FUserName = user;
    defs.FPassword = password;
    // The entered values replace those of the connection string.
    TKDOConnectionParts parts = KDO_ParseConnectionString(conStr);
    // Left in place, the old user and password would compete with the entered ones. FADOConStr
    // itself stays unchanged.
    parts.Remove(TKDOConnectionParts::UserIDName);
    parts.Remove(TKDOConnectionParts::PasswordName);
    FADOCon->SetConnection(KDO_BuildConnectionString(parts), user, password);
    FADOCon->Open();
}

void TKDODatabase::KDO_CloseDataBase()
{
    if (!FIsOpen)
        return;
    if (FDatabaseType == ADO_DataBase && FADOCon) {
        FADOCon->Close();
        FADOCon.reset();
    }
    // The flag falls before the definition is replaced. The reset also drops password and
    // connection string, so the next open reads the configuration anew.
    FIsOpen = false;
    ResetDatabaseDefs();
}

// Opens the same connection object again, with no dialog and no new read of the configuration.
// Does nothing unless an ADO database is open.
void TKDODatabase::KDO_Reopen()
{
    if (!FIsOpen || FDatabaseType != ADO_DataBase || !FADOCon)
        return;
    FADOCon->Close();
    // Only the first open may create a missing file; a reopen finds the file or fails.
    FADOCon->CreateDatabaseFile = false;
    try {
        FADOCon->Open();
    } catch (...) {
        // Without a connection the database is closed, not open in name only.
        KDO_CloseDataBase();
        throw;
    }
}

// While the database is closed and has no connection string, this reads the configuration and so
// fills FDatabaseDefs as a side effect. Later calls find the string and skip the read.
bool TKDODatabase::KDO_IsDesktopDataBase(const QString& KolvexIniFileName)
{
    if (FDatabaseType != ADO_DataBase)
        return false;
    if (!FIsOpen && FDatabaseDefs->FADOConStr.isEmpty())
        KDO_GetIniParams(*FDatabaseDefs, FADCObjectTypeDefs, FDatabaseName, KolvexIniFileName);
    return KDO_IsFileBasedConnectionString(FDatabaseDefs->FADOConStr);
}

bool TKDODatabase::KDO_IsFileBasedADODataBase(const QString& KolvexIniFileName)
{
    return KDO_IsDesktopDataBase(KolvexIniFileName);
}

bool TKDODatabase::KDO_IsEnterpriseDataBase(const QString& KolvexIniFileName)
{
    // The kind is tested first, so a server database is answered without reading any
    // configuration.
    return FDatabaseType != KolvexServer_DataBase && !KDO_IsDesktopDataBase(KolvexIniFileName);
}

QString TKDODatabase::KDO_GetObjOwner() const
{
    if (FDatabaseDefs->FObjOwnerWSLogin)
        return GetWindowsUserNameUpper();
    return FDatabaseDefs->FUserName.toUpper().trimmed();
}

QString TKDODatabase::KDO_GetPrjTabName(const QString& TabName) const
{
    // With prefix "KOLVEX", the name "PRJ" becomes "KOLVEX_PRJ".
    return FDatabaseDefs->FOneTableSetPrefix + u'_' + TabName;
}

QString TKDODatabase::KDO_GetDBTabName(const QString& TabName) const
{
    // No separator is added, because ReadOwner stores the owner with its dot: "SCOTT." and
    // "KOLVEX_PRJ" give "SCOTT.KOLVEX_PRJ". Without an owner the name stays bare.
    return FDatabaseDefs->FDBOwner + TabName;
}

QString TKDODatabase::KDO_GetPrjSQLTabName(const QString& ATabName) const
{
    return KDO_GetSQLTabName(KDO_GetDBTabName(KDO_GetPrjTabName(ATabName)));
}

QString TKDODatabase::KDO_CreateSimpleSelect(const QString& TabName, bool Distinct, const QString& FieldList,
                                             const QString& Clausel, const QString& OrderBy,
                                             TKDO_DF_SQLCmd* ParamSQL) const
{
    // Names go into the text as they stand, so only names may come; the condition is SQL.
    KDO_CheckQualifiedSQLName(KDO_GetDBTabName(TabName));
    KDO_CheckSQLFieldList(FieldList);
    if (!OrderBy.isEmpty())
        KDO_CheckSQLOrderList(OrderBy);
    // Owner "SCOTT.", table "PRJ", fields "ID,NAME" and condition "ID=1" give "SELECT ID,NAME FROM
    // SCOTT.PRJ  WHERE ID=1"; the double blank is harmless to SQL.
    QString sql = (Distinct ? u"SELECT DISTINCT "_s : u"SELECT "_s) + FieldList + u" FROM "_s + KDO_GetDBTabName(TabName);
    if (!Clausel.isEmpty())
        sql += u" "_s + u" WHERE "_s + Clausel;
    if (!OrderBy.isEmpty())
        sql += u" "_s + u" ORDER BY "_s + OrderBy;
    if (ParamSQL)
        ParamSQL->SQLCmd = sql;
    return sql;
}

QString TKDODatabase::KDO_CreateSelectCount(const QString& TabName, const QString& FieldList, const QString& Clausel,
                                            TKDO_DF_SQLCmd* ParamSQL) const
{
    KDO_CheckQualifiedSQLName(KDO_GetDBTabName(TabName));
    KDO_CheckSQLFieldList(FieldList);
    // COUNT over a column leaves out rows where it is NULL, so the choice of field can change the
    // result.
    QString sql = u"SELECT COUNT ("_s + FieldList + u") FROM "_s + KDO_GetDBTabName(TabName);
    if (!Clausel.isEmpty())
        sql += u" "_s + u" WHERE "_s + Clausel;
    if (ParamSQL)
        ParamSQL->SQLCmd = sql;
    return sql;
}

// "A=1" and "B=2" give "(A=1) OR (B=2)", and an empty list gives an empty text. The whole is not
// bracketed, so a caller that joins it with AND must add brackets.
QString TKDODatabase::KDO_SQL_CombineOrClausels(const TStringList& Clausels)
{
    QString result;
    for (qsizetype i = 0; i < Clausels.Count(); ++i) {
        if (i > 0)
            result += u" OR "_s;
        result += u'(' + Clausels.Strings(i) + u')';
    }
    return result;
}

// Without a setting every type is allowed. Otherwise the comma list decides, ignoring case and
// blanks: "loc, PRJ" allows "LOC" and "prj". A setting of commas alone allows nothing.
bool TKDODatabase::ObjectTypeAllowed(const QString& Descriptor) const
{
    const QString setting = FDatabaseDefs->FAllowedObjectTypes;
    if (setting.isEmpty())
        return true;
    for (const QString& part : setting.split(u',')) {
        const QString p = part.trimmed();
        if (!p.isEmpty() && p.compare(Descriptor, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool TKDODatabase::ProjectCreateProcHOMV_WFM() const
{
    return FDatabaseDefs->FProjectCreateProc.compare(u"HOMV_WFM", Qt::CaseInsensitive) == 0;
}

QString TKDODatabase::MIRTProjectManagerName() const
{
    return FDatabaseDefs->FOneTableSetPrefix + u"_MIRT_PRJ"_s;
}

// True when the project list comes from the prefixed table, for example "KOLVEX_MIRT_PRJ". The
// comparison has no owner, so a data source written with one does not match.
bool TKDODatabase::MIRTProjectManager() const
{
    return FDatabaseDefs->FProjectListDataSource.compare(MIRTProjectManagerName(), Qt::CaseInsensitive) == 0;
}

qint32 TKDODatabase::OpenImageIndex() const
{
    // A kind that is neither ADO nor server gets -1 here and in CloseImageIndex.
    return FDatabaseType == ADO_DataBase ? 237 : FDatabaseType == KolvexServer_DataBase ? 223 : -1;
}

qint32 TKDODatabase::CloseImageIndex() const
{
    return FDatabaseType == ADO_DataBase ? 25 : FDatabaseType == KolvexServer_DataBase ? 190 : -1;
}

QString TKDODatabase::KOMHint() const
{
    if (FDatabaseType != ADO_DataBase)
        return QString();
    return KDO_ConnectionStringValue(FDatabaseDefs->FADOConStr, TKDOConnectionParts::DataSourceName);
}

QString TKDODatabase::ProviderName() const
{
    return KDO_ParseConnectionString(FDatabaseDefs->FADOConStr).Provider();
}

// Gives the data source only if its suffix is "mdb" in any case: "plant.MDB" is returned,
// "plant.accdb" gives an empty text.
QString TKDODatabase::ADOMDBFileName() const
{
    const QString file = TrimText(KDO_ConnectionStringValue(FDatabaseDefs->FADOConStr, TKDOConnectionParts::DataSourceName));
    return QFileInfo(file).suffix().compare(u"mdb", Qt::CaseInsensitive) == 0 ? file : QString();
}

QString TKDODatabase::ADOConStrLogin() const
{
    // The login form without the password, which is never kept in a text.
    return KDO_ConnectionStringWithoutPassword(
        KDO_LoginConnectionString(FDatabaseDefs->FADOConStr, FDatabaseDefs->FUserName, QString()));
}

void TKDODatabase::KDO_LOGTime()
{
    // The trace object may be absent, so the pointer is tested before Active().
    if (TKDOSQLTrace* trace = KDOSQLTrace(); trace && trace->Active())
        trace->KDO_LOGTime();
}

void TKDODatabase::KDO_LOGMemory()
{
    if (TKDOSQLTrace* trace = KDOSQLTrace(); trace && trace->Active())
        trace->KDO_LOGMemory();
}
