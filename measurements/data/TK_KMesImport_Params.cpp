// Setting a measurement import up from a parameter text or an older definition, and the
// archive copy of an object's measurements.
#include "measurements/data/TK_KMesImport.h"

#include "core/collections/TExtIniFile.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_Databases.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/data/TK_KMesImportDataSource.h"
#include "measurements/data/TK_KMesImportMesPointLink.h"
#include "measurements/data/TK_KMesImportOptions.h"
#include "measurements/data/TK_KMesImportParameterLink.h"
#include "measurements/data/TK_MesImport.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace TK_KMesImport_Params_impl {

// Message numbers for the errors InitializeFromParams collects. The messages for a missing
// database and a missing data type take no argument, the unknown and cannot-import ones take the
// name or code, and the one for a failed opening takes the database name and the error text.
constexpr quint16 kMsgNoDatabase = 11277;
constexpr quint16 kMsgUnknownDatabase = 11278;
constexpr quint16 kMsgOpenFailed = 11279;
constexpr quint16 kMsgUnknownDataType = 11280;
constexpr quint16 kMsgNoDataType = 11281;
constexpr quint16 kMsgCannotImport = 11282;
constexpr quint16 kMsgReadData = 6210;   // "Measurement data"

// The section's lines name=value, without those whose name is one of the keys.
QStringList SectionLines(TExtMemIniFile& ini, const QString& section, const QStringList& keys)
{
    TStringList lines;
    ini.ReadSectionValues(section, lines);
    QStringList result;
    for (const QString& line : lines.ToQStringList()) {
        // The name is all text before the first "=", so a line without "=" is compared as a whole
        // and a line "LinkField" alone is dropped as well. Lines that stay are returned as they
        // were read, untrimmed.
        const QString name = line.section(u'=', 0, 0).trimmed();
        if (!keys.contains(name, Qt::CaseInsensitive) && !line.trimmed().isEmpty())
            result.append(line);
    }
    return result;
}

// The text with every occurrence of the secret blanked out.
QString WithoutSecret(QString text, const QString& secret)
{
    // QString::replace with an empty search text would insert the stars between all characters, so
    // an empty secret leaves the text alone.
    if (!secret.isEmpty())
        text.replace(secret, u"****"_s);
    return text;
}

// The application's own exceptions carry their text in Message(); for any other exception what()
// is read as UTF-8.
QString ErrorText(const std::exception& error)
{
    if (const auto* kolvexError = dynamic_cast<const EKolvexError*>(&error))
        return kolvexError->Message();
    return QString::fromUtf8(error.what());
}

} // namespace TK_KMesImport_Params_impl

// Applies the whole parameter text even after an error, so that one call collects all messages.
// Database goes in and out: a known name in [Params] replaces the caller's pointer, an unknown one
// leaves it as it was. A key missing from the sections for source, options and the single point
// keeps the value already set on the import.
bool TKClass_KMesImport::InitializeFromParams(TPJO_Database*& Database, const QString& Params, QStringList& Errors)
{
    using namespace TK_KMesImport_Params_impl;
    // Errors may already hold messages of the caller; the result depends only on those added from
    // here on.
    const qsizetype errorsBefore = Errors.size();
    TExtMemIniFile ini;
    ini.SetStringsFromString(Params);
    const QString params = u"Params"_s;

    FParamsImpRepFile = ini.ReadString(params, u"ImpRepFile"_s, QString()).trimmed();
    FParamsImportFile = ini.ReadString(params, u"ImpDatFile"_s, QString()).trimmed();

    // The database: named in [Params] or the one the caller holds. The user name and password
    // serve the opening only; the configured definition keeps its own.
    const QString databaseName = ini.ReadString(params, u"Database"_s, QString()).trimmed();
    QString userName = ini.ReadString(params, u"Username"_s, QString());
    QString password = ini.ReadString(params, u"Password"_s, QString());
    if (!databaseName.isEmpty()) {
        TKClass_Databases* databases = GetDatabases();
        TPJO_Database* named = databases ? databases->FindDataBase(databaseName) : nullptr;
        if (!named) {
            Errors.append(GetResMessageFmt(kMsgUnknownDatabase, {databaseName}));
        } else {
            // The caller gets the named database even when opening it fails below. The IsOpen()
            // test before the data type lookup then keeps a closed database from being queried.
            Database = named;
            if (!named->IsOpen()) {
                // Signing in under other credentials needs them on the shared definition for a
                // moment. They are put back after the try block, which a failed opening also
                // reaches because its std::exception is caught there.
                const QString keptUser = named->UserName();
                const QString keptPassword = named->Password();
                if (!userName.isEmpty())
                    named->SetUserName(userName);
                if (!password.isEmpty())
                    named->SetPassword(password);
                try {
                    named->KolvexOpen(true);
                } catch (const std::exception& error) {
                    // The exception text comes from the opening and could quote the password, so
                    // it is blanked out before the message reaches the list.
                    Errors.append(WithoutSecret(GetResMessageFmt(kMsgOpenFailed, {databaseName, ErrorText(error)}),
                                                password));
                }
                named->SetUserName(keptUser);
                named->SetPassword(keptPassword);
            }
        }
    }
    password.fill(u' ');
    password.clear();
    userName.clear();
    // Reported only when no name was given, since an unknown name already has its own message.
    if (!Database && databaseName.isEmpty())
        Errors.append(GetResMessage(kMsgNoDatabase));

    // [DataSource]
    const QString dataSource = u"DataSource"_s;
    TKClass_KMesImportDataSource* source = GetDataSource();
    // The source's current table name is the default, so without the key the configured table
    // stays. The FParams fields keep what the parameters resulted in, and the source is set from
    // the same values.
    FParamsImportTable = ini.ReadString(dataSource, u"TableName"_s, source->TableName()).trimmed();
    source->SetTableName(FParamsImportTable);
    FParamsFirstLineHeader = ini.ReadBool(dataSource, u"FirstLineHeader"_s, source->FirstLineHeader());
    source->SetFirstLineHeader(FParamsFirstLineHeader);
    source->SetDateFormat(ini.ReadString(dataSource, u"DateFormat"_s, source->DateFormat()));
    // ImportFormat in [DataSource] wins over ImpType in [Params], and both win over the format
    // already set. The number is checked against the first and last format before the cast; one
    // outside that range becomes kmipfo_sdm without a message.
    const qint32 format = ini.ReadInteger(dataSource, u"ImportFormat"_s,
                                          ini.ReadInteger(params, u"ImpType"_s, qint32(source->GetImportFormat())));
    source->SetImportFormat(format >= kmipfo_sdm && format <= kmipfo_octoware ? TKMesImportFormat(format) : kmipfo_sdm);
    TKClass_KMesImportDataSourceLDM* ldm = source->GetOptionsLDM();
    const QString groups = ini.ReadString(dataSource, u"GroupFields"_s, QString());
    // An empty or missing list keeps the group fields already set. Empty parts are dropped, so
    // "A,,B" gives the two fields A and B.
    if (!groups.isEmpty())
        ldm->SetGroupFields(groups.split(u',', Qt::SkipEmptyParts));
    ldm->SetParameterField(ini.ReadString(dataSource, u"ParameterField"_s, ldm->ParameterField()).trimmed());
    ldm->SetValueField(ini.ReadString(dataSource, u"ValueField"_s, ldm->ValueField()).trimmed());

    // The data type, then the parameter links of [ParameterLink] (field=factor*column).
    const QString dataTypeCode = ini.ReadString(params, u"DatType"_s, QString()).trimmed();
    TKClass_MeasurementDataType* dataType = nullptr;
    // A code can be checked only against an open database. Without one dataType stays null and the
    // links below are imported without field definitions to go by.
    if (dataTypeCode.isEmpty()) {
        Errors.append(GetResMessage(kMsgNoDataType));
    } else if (Database && Database->IsOpen()) {
        dataType = Database->DatabaseINV().DATATYPE_COMPLEX_FindDataType(dataTypeCode);
        // A type that exists but cannot import is reported, yet dataType stays set, so the links
        // are still matched to its fields.
        if (!dataType)
            Errors.append(GetResMessageFmt(kMsgUnknownDataType, {dataTypeCode}));
        else if (!dataType->INFO_CanImportData())
            Errors.append(GetResMessageFmt(kMsgCannotImport, {dataTypeCode}));
    }
    TKClass_KMesImportParameterLink* parameterLink = GetParameterLink();
    // The import format has to be set before this call, because the second argument tells the
    // parameter link whether the source is in the kmipfo_ldm format.
    parameterLink->SetupDataTypeFields(dataType, source->GetImportFormat() == kmipfo_ldm);
    parameterLink->SetDataType(dataTypeCode);
    parameterLink->ImportLinks(dataType, SectionLines(ini, u"ParameterLink"_s, {}));

    // [MesPointLink]: LinkField, INVID (one point for all records) and lines point=source value.
    const QString pointSection = u"MesPointLink"_s;
    TKClass_KMesImportMesPointLink* pointLink = GetMesPointLink();
    const QString linkField = ini.ReadString(pointSection, u"LinkField"_s, QString()).trimmed();
    // SetMesPointINVID gets its own current value as the default, so a text without the INVID key
    // leaves the single point unchanged.
    SetMesPointINVID(ini.ReadString(pointSection, u"INVID"_s, MesPointINVID()).trimmed());
    // The two settings share their section with the point lines. Without the exclusion "INVID=..."
    // would be imported as a link of a point called INVID.
    pointLink->ImportLinks(SectionLines(ini, pointSection, {u"LinkField"_s, u"INVID"_s}), true);
    pointLink->PrepareAddedLinks(linkField);

    // [ImportOptions]
    const QString options = u"ImportOptions"_s;
    TKClass_KMesImportOptionsRecords* records = GetOptions()->Records();
    records->SetAddRecords(ini.ReadBool(options, u"AddRecords"_s, records->AddRecords()));
    records->SetUpdateRecords(ini.ReadBool(options, u"UpdateRecords"_s, records->UpdateRecords()));
    // As with the import format, a number outside the enumeration falls back to the first choice
    // and is not reported as an error. The same holds for UpdateType below.
    const qint32 searchBy = ini.ReadInteger(options, u"SearchBy"_s, qint32(records->GetSearchBy()));
    records->SetSearchBy(searchBy >= kmirsb_SmpDate && searchBy <= kmirsb_SmpID ? TKMesImportRecordSearchBy(searchBy)
                                                                                 : kmirsb_SmpDate);
    const qint32 updateType = ini.ReadInteger(options, u"UpdateType"_s, qint32(records->GetUpdateType()));
    records->SetUpdateType(updateType >= kmirup_Replace && updateType <= kmirup_Ignore
                               ? TKMesImportRecordUpdateType(updateType)
                               : kmirup_Replace);
    TKClass_KMesImportOptionsValidation* validation = GetOptions()->Validation();
    validation->SetRoundNumbers(ini.ReadBool(options, u"RoundNumbers"_s, validation->RoundNumbers()));
    validation->SetCutTexts(ini.ReadBool(options, u"CutTexts"_s, validation->CutTexts()));
    validation->SetIgnorePlausibility(ini.ReadBool(options, u"IgnorePlausibility"_s, validation->IgnorePlausibility()));
    validation->SetEnterMissingSampleName(
        ini.ReadBool(options, u"EnterMissingSampleName"_s, validation->EnterMissingSampleName()));
    validation->SetMissingSampleName(ini.ReadString(options, u"MissingSampleName"_s, validation->MissingSampleName()));
    validation->SetDetailedProtocol(ini.ReadBool(options, u"DetailedProtocol"_s, validation->DetailedProtocol()));
    return Errors.size() == errorsBefore;
}

// Turns the older definition into the text lines that [ParameterLink] and [MesPointLink] hold and
// passes them through the same ImportLinks calls as InitializeFromParams. SearchBy, UpdateType and
// the validation options are not touched.
void TKClass_KMesImport::AssignDefinitions(const TKClass_MesImport& Definition)
{
    const TKClass_MesImportOptions* options = Definition.GetMesImportOptions();
    TKClass_KMesImportParameterLink* parameterLink = GetParameterLink();
    parameterLink->SetDataType(Definition.DataType());
    QStringList parameterLines;
    const TKClass_MesImportParams* params = Definition.GetMesImportParams();
    for (qsizetype i = 0; i < params->Count(); ++i) {
        const TKClass_MesImportParam* param = params->Param(i);
        // Field CL with factor 0.5 and column Chloride gives "CL=0.5*Chloride"; with an empty
        // factor the star is left out too, giving "CL=Chloride".
        parameterLines.append(param->FieldName() + u"="_s +
                              (param->Factor().isEmpty() ? QString() : param->Factor() + u"*"_s) +
                              param->SourceColumn());
    }
    // No database is at hand here, so the lines go in without a data type; only its code was set
    // above.
    parameterLink->ImportLinks(nullptr, parameterLines);

    TKClass_KMesImportMesPointLink* pointLink = GetMesPointLink();
    const TKClass_MesImportInvids* invids = Definition.GetMesImportInvids();
    QStringList pointLines;
    for (qsizetype i = 0; i < invids->Count(); ++i)
        pointLines.append(invids->Invid(i)->INVID() + u"="_s + invids->Invid(i)->SourceValue());
    pointLink->ImportLinks(pointLines, true);
    pointLink->PrepareAddedLinks(options->LinkField());

    // An empty date format in the old definition must not overwrite the one the data source
    // already has.
    if (!options->DateFormat().isEmpty())
        GetDataSource()->SetDateFormat(options->DateFormat());
    GetDataSource()->SetFirstLineHeader(true);
    GetOptions()->Records()->SetAddRecords(options->AddRecords());
    GetOptions()->Records()->SetUpdateRecords(options->UpdateRecords());
}

// Runs a separate import for each data type that both databases know. The first failure ends the
// copy with false, while the types before it have already been executed. The counters are added to
// and not reset here, whereas the protocol starts empty.
bool TKClass_KMesImport::AddDataToArchive(TPJO_Database& SourceDatabase, TPJO_Database& ArchiveDatabase,
                                          const TKClass_KolvexObject& ArchiveObject,
                                          const TKClass_KolvexObject& SourceObject)
{
    using namespace TK_KMesImport_Params_impl;
    FProtocol.clear();
    const QString sourceINVID = SourceObject.INVID_GetLocationINVID();
    const QString archiveINVID = ArchiveObject.INVID_GetLocationINVID();
    // The last six characters of a location's INVID are the part that differs between its points.
    // "ABCD000000" gives the prefix "ABCD".
    const QString sourcePrefix = sourceINVID.left(sourceINVID.size() - 6);
    const QString archivePrefix = archiveINVID.left(archiveINVID.size() - 6);
    const TKClass_KMesImportOptionsRecords* records = GetOptions()->Records();
    TKClass_MeasurementDataTypes* types = SourceDatabase.DatabaseINV().GetDataTypes();
    for (qsizetype t = 0; t < types->Count(); ++t) {
        TKClass_MeasurementDataType* sourceType = types->DataType(t);
        TKClass_MeasurementDataType* archiveType =
            ArchiveDatabase.DatabaseINV().DATATYPE_ROOT_FindDataType(sourceType->Code());
        // A complex data type's sub records need their parents' new ids: not copied here.
        if (!archiveType || !archiveType->INFO_CanImportData() || sourceType->INFO_HasSubDataTypes())
            continue;
        TKOwned<TKClass_Table> readings = TK_Kolvex::CreateRoot<TKClass_Table>();
        // The prefix followed by six single-character jokers selects all points of the source
        // object, whatever their number.
        if (!SourceDatabase.MEASUREMENTS_LoadDataType(sourcePrefix + QString(6, SourceDatabase.SingleJoker()),
                                                      *sourceType, *readings, mlopt_LoadExtMesVal, kMsgReadData))
            return false;
        // A type without readings gets neither an import nor a heading in the protocol.
        if (readings->GetRecordCount() == 0)
            continue;

        // One import of the readings: the columns are the data type's own fields, each point
        // goes to the archive object's point of the same number.
        TKOwned<TKClass_KMesImport> import = TK_Kolvex::CreateRoot<TKClass_KMesImport>();
        // The nested import starts with its own settings, so the record options chosen on this
        // object have to be handed over one by one.
        TKClass_KMesImportOptionsRecords* importRecords = import->GetOptions()->Records();
        importRecords->SetAddRecords(records->AddRecords());
        importRecords->SetUpdateRecords(records->UpdateRecords());
        importRecords->SetSearchBy(records->GetSearchBy());
        importRecords->SetUpdateType(records->GetUpdateType());
        import->GetDataSource()->SetDateFormat(u"DD.MM.YYYY"_s);
        TKClass_KMesImportParameterLink* parameterLink = import->GetParameterLink();
        parameterLink->SetupDataTypeFields(archiveType, false);
        parameterLink->PrepareDataTypeLinks(archiveType);
        // The sample name, date and time are linked in addition to the prepared links, each under
        // its own name and only if the archive type defines it and the loaded table has the
        // column.
        for (const QString& name : {u"SMPNAME"_s, u"SMPDATE"_s, u"SMPTIME"_s})
            if (const TKClass_FieldDef* field = archiveType->FIELDDEFS_DATTYPE_FindFieldDef(name);
                field && readings->GetFieldDefs()->FindFieldIndex(name) >= 0)
                parameterLink->AddLink(field, name);
        TKClass_KMesImportMesPointLink* pointLink = import->GetMesPointLink();
        QStringList linked;
        for (qsizetype r = 0; r < readings->GetRecordCount(); ++r) {
            // The first column of the loaded table is taken as the point's INVID, so the load must
            // keep delivering it there.
            const QString point = readings->GetRecord(r)->GetValue(0);
            if (point.isEmpty() || linked.contains(point))
                continue;
            linked.append(point);
            // The prefix is exchanged by length and the number kept: with the prefixes "ABCD" and
            // "WXYZ" the source point "ABCD000012" is linked to "WXYZ000012". The list of linked
            // points keeps this to one link a point, however many readings it has.
            pointLink->AddLink(archivePrefix + point.mid(sourcePrefix.size()), point);
        }
        pointLink->PrepareAddedLinks(u"INVID"_s);
        import->BuildImportData(ArchiveDatabase, readings.get());
        const bool done = import->ExecuteImportData(readings.get());
        // Counts and protocol are taken over before the result is tested, so a failed type still
        // shows how far it came.
        CountNew += import->CountNew;
        CountUpdate += import->CountUpdate;
        CountKeep += import->CountKeep;
        CountNotImported += import->CountNotImported;
        FProtocol.append(sourceType->Code() + u": "_s + sourceType->Name());
        FProtocol.append(import->ImportProtocol());
        if (!done)
            return false;
    }
    return true;
}
