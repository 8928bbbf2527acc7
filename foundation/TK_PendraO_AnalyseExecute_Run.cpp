// Running the analysis program for a run and storing what it computed as result objects of the
// project.
#include "foundation/TK_PendraO_AnalyseExecute.h"

#include "config/TK_InputProperty.h"
#include "config/TK_InputPropertiesValues.h"
#include "config/TK_InputPropertyValue.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_TC.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "foundation/PendraEngineProcess.h"
#include "foundation/PendraExchangeFiles.h"
#include "foundation/TK_PendraO_Action.h"
#include "foundation/TK_PendraO_Analyse.h"
#include "foundation/TK_PendraO_Analyses.h"
#include "foundation/TK_PendraO_GroundMass.h"
#include "foundation/TK_PendraO_GroundUnit.h"
#include "foundation/TK_PendraO_GroundUnits.h"
#include "foundation/TK_PendraO_ModelNorm.h"
#include "foundation/TK_PendraO_ModelNorms.h"
#include "foundation/TK_Pendra_Analyse.h"
#include "foundation/TK_Pendra_Analyse_Model.h"
#include "foundation/TK_Pendra_Analyse_Models.h"
#include "foundation/TK_Pendra_Analyses.h"
#include "foundation/TK_Pendra_Config.h"
#include "foundation/TK_Pendra_FoundationClasses.h"
#include "foundation/TK_Pendra_ParameterTranslation.h"
#include "foundation/TK_Pendra_ParameterTranslations.h"
#include "foundation/TK_Pendra_Unit.h"
#include "foundation/TK_Pendra_UnitConfig.h"
#include "foundation/TK_Pendra_Units.h"
#include "projects/KolvexObjectClassData.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_Tables.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

namespace TK_PendraO_AnalyseExecute_Run_impl {
namespace {

// These numbers select message texts. They go to the message functions, to the action scopes as
// titles and to EKolvexError, so a changed number changes what the user reads, not what the run
// does.
constexpr quint16 kMsgFileMissing = 3692;
constexpr quint16 kMsgEditConfig = 4980;
constexpr quint16 kMsgExecute = 3526;
constexpr quint16 kMsgAnalysis = 4974;
constexpr quint16 kMsgReturnedMessages = 4334;
constexpr quint16 kMsgErrors = 4336;
constexpr quint16 kMsgWarnings = 4335;
constexpr quint16 kMsgViewMessages = 4346;
constexpr quint16 kMsgResultOf = 4239;
constexpr quint16 kMsgDeleteResults = 4235;
constexpr quint16 kMsgNoAnalysisType = 4670;
constexpr quint16 kMsgCannotStart = 15601;
constexpr int kCommandRefreshNode = 69;
// An upper bound for the loop over the numbered result files, which normally ends at the first
// number without a file.
constexpr qint32 kMaxResultFiles = 1000000;
// Used for the text of the message boxes and also to join the lines of a data sequence in
// ReadResult, so a change here would alter stored data as well.
const QString kCRLF = QStringLiteral("\r\n");
const QString kMessagesTable = QStringLiteral("K1GRWAER");

// The program is an existing executable regular file.
bool programExists(const QString& program)
{
    // Both tests are needed: a folder usually carries the execute permission too, so isExecutable
    // alone would accept one. A relative name is resolved against the current folder, not looked
    // up in the search path.
    const QFileInfo info(program);
    return info.isFile() && info.isExecutable();
}

// Moves the file into the kept folder (when asked; a failed move is ignored) or removes it.
void keepOrRemove(const QString& fileName, bool keep)
{
    // A file that was not written leaves nothing to do, so callers may pass a name without
    // checking it first.
    if (!QFileInfo::exists(fileName))
        return;
    if (keep) {
        const QString folder = TKClass_PendraO_AnalyseExecute::KeptFilesFolder();
        if (QDir().mkpath(folder)) {
            const QString target = QDir(folder).filePath(QFileInfo(fileName).fileName());
            // Neither QFile::rename nor QFile::copy overwrites an existing file. A kept file of
            // the same name must go first, so the newest one replaces it.
            QFile::remove(target);
            // The copy with a following remove is the second attempt when the rename fails. If the
            // source is still there after both, control falls through to the final remove, so the
            // file does not stay in the working folder.
            if (QFile::rename(fileName, target) || (QFile::copy(fileName, target) && QFile::remove(fileName)))
                return;
        }
    }
    QFile::remove(fileName);
}

const TKClass_Pendra_Config* config()
{
    // The result may be null, which is why the callers test it before they reach into the
    // configuration.
    return PendraGlobalConfig();
}

bool isConfiguredAnalysis(const QString& guid)
{
    const TKClass_Pendra_Config* c = config();
    // Has the signature of a predicate because ReadResult hands it to the reader of the result
    // file, which itself needs no access to the configuration. An empty GUID is answered with
    // false before the lookup.
    return c && c->Pendra_Analyses() && !guid.isEmpty() && c->Pendra_Analyses()->FindAnalyse(guid);
}

// Appends the parameter to the value set when the configuration defines it: its content from
// the attributes, its unit from the unit of that short name. False when it defines none.
bool readInputValue(TKClass_InputPropertiesValues* values, const TPendraResultParameter& parameter)
{
    const TKClass_Pendra_Config* c = config();
    const TKClass_InputProperty* property =
        c && c->InputProperties() ? c->InputProperties()->FindInputPropertyByGUID(parameter.GUID) : nullptr;
    // Tested before anything is added, so a false result means that the value set is unchanged.
    // ReadResult relies on this: it then tries the same parameter as a foundation type or as a
    // model.
    if (!property || !values)
        return false;
    TKClass_InputPropertyValue* value = values->AddProperty(property, QString(), false);
    value->SetPropertyGUID(parameter.GUID);
    TStringList attributes;
    attributes.AddStrings(parameter.Attributes);
    // The content is taken from the whole attribute list, not from a single value, so the property
    // value itself decides which attributes it reads.
    value->ContentFromXMLValue(attributes);
    const QString unit = parameter.Value(QStringLiteral("unit"));
    const TKClass_Pendra_Units* units = c->Pendra_UnitConfig() ? c->Pendra_UnitConfig()->PendraUnits() : nullptr;
    // The file names the unit by its short name while the value stores a GUID, hence the search.
    // The first match wins. With an empty or unknown short name no unit is set here and the value
    // keeps what it had after AddProperty.
    for (qsizetype i = 0; !unit.isEmpty() && units && i < units->Count(); ++i) {
        if (const TKClass_Pendra_Unit* candidate = units->Unit(i); candidate && candidate->ShortName() == unit) {
            value->SetPendraUnitGUID(candidate->GUID());
            break;
        }
    }
    return true;
}

// The code of the ground-behaviour dictionary whose default long text is the text; empty.
QString behaviourCode(const QString& longText)
{
    const TKClass_Pendra_Config* c = config();
    const TKClass_Dictionary* dictionary = c ? c->DictionaryGroundBehaviour() : nullptr;
    const TKClass_DictionaryCodes* codes = dictionary ? dictionary->Codes() : nullptr;
    for (qsizetype i = 0; codes && i < codes->Count(); ++i) {
        const auto* code = ObjectAs<TKClass_DictionaryCode>(codes->CollectionItemClass(i));
        // The comparison is exact, including case and blanks. The first matching code is returned,
        // and a text that matches none gives an empty string, which the caller stores as the
        // behaviour.
        if (code && code->DefaultLong() == longText)
            return code->Code();
    }
    return QString();
}

// A depth of an independent series: a fixed-point number with 3 decimals and ".", a leading "<"
// or ">" kept; a text that is no number loses only such a character.
QString depthText(const QString& value)
{
    QString rest = value.trimmed();
    QString prefix;
    if (rest.startsWith(u'<') || rest.startsWith(u'>')) {
        prefix = rest.left(1);
        rest = rest.mid(1);
    }
    bool number = false;
    const double depth = QString(rest).replace(u',', u'.').toDouble(&number);
    return number ? prefix + QString::number(depth, 'f', 3) : rest;
}

// A new object of the type in the project, loaded.
struct TResultObject {
    qint16 LocID = -1;
    TKOwned<TKClass_KolvexObject> Object;
    // Reached through a table of Object, so it must not be used once Object has been released or
    // its tables have been read again.
    TK_Kolvex* ClassData = nullptr;
};

TResultObject createResultObject(TKClass_DatabaseProject& project, const QString& type, QList<qint16>& created)
{
    TResultObject result;
    result.LocID = project.OBJECT_CreateWithInv(type, tuc_metric, -1);
    // Noted directly after the creation and before the load, since the object already exists in
    // the project from here on. If the load or the check below raises, the caller finds the number
    // in the list and can delete the object.
    created.append(result.LocID);
    result.Object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    // Set before the load, so that the object already knows its project while its tables are read.
    result.Object->ParentProject = &project;
    project.OBJECT_LoadByID(*result.Object, result.LocID, TLTO_TabSet(), TLTO_TabSet());
    const TKClass_Table* classTable = result.Object->GENDATA_GetKolvexClassTable();
    result.ClassData = classTable ? classTable->GetTableClassData() : nullptr;
    // The callers cast the class data and fill it, so an object type without class data ends the
    // import of this file here, with the type named in the message.
    if (!result.ClassData)
        throw EKolvexError::CreateResFmt(kMsgFileMissing, {type});
    return result;
}

// Everything of a new result object is written, its register row too (names and coordinates),
// without a save question.
void saveResultObject(TKClass_DatabaseProject& project, TKClass_KolvexObject& object)
{
    TKClass_Tables* tables = object.GetDataTables();
    for (qsizetype i = 0; tables && i < tables->Count(); ++i) {
        TKClass_TableData* data = tables->Table(i)->GetTableData();
        // Marks the table as changed whether or not the import touched it. The flags must be set
        // before TABLES_CalculateUpdated, which works out from the tables what the save has to
        // write.
        data->WasUpdateC = true;
        // The values of the data sequences are written whole.
        if (tables->Table(i)->GetTableStructure()->Description()->Tab_Type() == 11)
            data->DuplRecIDsLoaded = true;
    }
    object.TABLES_CalculateUpdated();
    // The register row is not one of the tables marked above, so it needs a flag of its own;
    // without it new names and coordinates would not be requested for saving.
    object.LocRegUpdate = true;
    project.OBJECT_SaveUpdates(object, false);
}

void setNames(const TPendraResultObject& element, TK_Kolvex& classData, quint8 name, quint8 variation, quint8 full,
              quint8 tree)
{
    // The property numbers are parameters because the run, the ground model and the action number
    // their names differently. An empty name in the file keeps the one already set, so callers set
    // a default first. With the default "Foundation" and a file without name and tree name, both
    // become "Foundation"; with the name "A1" and no tree name, both become "A1". The variation
    // and the full name are taken over even when empty.
    const QString resultName = element.Name.isEmpty() ? classData.GetPVString(name) : element.Name;
    classData.SetPVString(name, resultName);
    classData.SetPVString(variation, element.Variation);
    classData.SetPVString(full, element.FullName);
    classData.SetPVString(tree, element.TreeName.isEmpty() ? resultName : element.TreeName);
}

// The first column of the rows of the bound query; the project id is parameter 0.
QStringList boundValues(TKClass_DatabaseProject& project, const QString& sql, const QStringList& values)
{
    TStringList list;
    TPJO_Database* database = project.Database();
    // Without a database the answer is an empty list, so callers see the same as for a query
    // without rows.
    if (!database)
        return {};
    database->GetValueListReadOnlyBound(sql, values, list);
    QStringList result;
    for (qsizetype i = 0; i < list.Count(); ++i)
        result.append(list[i]);
    return result;
}

// The LOCIDs of the project's objects (those with a register row) whose PARENTGUID is the GUID.
QList<qint16> childObjects(TKClass_DatabaseProject& project, const QString& parentGUID)
{
    // The names are trimmed because they are joined directly with ".LOCID" and ".PRJ_ID" below,
    // where a trailing blank would split the qualified column name.
    const QString registerName = project.SQL_GetTableName(QStringLiteral("LOC_LOCREG")).trimmed();
    const QString optionsName = project.SQL_GetTableName(QStringLiteral("LOC_K1GROOPT")).trimmed();
    // The inner join drops option rows that have no register row, and DISTINCT keeps an object
    // from being listed twice when the join yields several rows for it. The GUID is bound as a
    // parameter instead of being put into the text, so its characters cannot change the statement.
    const QString sql = QStringLiteral("SELECT DISTINCT ") + registerName + QStringLiteral(".LOCID FROM ") +
                        TKDOBASDatabase::InnerJoinPRJID_LOCID(registerName, optionsName) + QStringLiteral(" WHERE (") +
                        registerName + QStringLiteral(".PRJ_ID = ") + TKDOBASDatabase::BoundParam(0) +
                        QStringLiteral(") AND (PARENTGUID = ") + TKDOBASDatabase::BoundParam(1) + u')';
    QList<qint16> ids;
    for (const QString& text : boundValues(project, sql, {project.ProjectID(), parentGUID})) {
        bool numeric = false;
        const qint16 id = qint16(text.trimmed().toInt(&numeric));
        // A value that is not a number is skipped instead of being taken as object 0.
        if (numeric)
            ids.append(id);
    }
    return ids;
}

QString objectGUIDOf(TKClass_DatabaseProject& project, qint16 locID)
{
    const QString sql = QStringLiteral("SELECT OBJECTGUID FROM ") +
                        project.SQL_GetTableName(QStringLiteral("LOC_K1GROOPT")) + QStringLiteral("WHERE (PRJ_ID = ") +
                        TKDOBASDatabase::BoundParam(0) + QStringLiteral(") AND (LOCID = ") + QString::number(locID) + u')';
    // The value function of the list gives an empty string when there is no row, which
    // DeleteAnalysisResults tests for.
    return boundValues(project, sql, {project.ProjectID()}).value(0);
}

// The data-point containers as tables of type 38 of the dynamic measurement data that the
// object's table K1GRDYDA holds (emptied, one record); nothing further without such data.
void readDataPoints(TKClass_KolvexObject& object, const TPendraResultFile& file)
{
    const QString descriptor = QStringLiteral("K1GRDYDA");
    TKClass_Table* table = object.TABLES_FindTable(descriptor);
    // The table is created only when the object's type defines its structure; for other types the
    // data points of the file are passed over.
    if (!table && object.TABLES_FindStructure(descriptor))
        table = object.TABLES_CreateObjectTable(descriptor);
    if (!table)
        return;
    table->GetTableData()->ClearRecords();
    // The record is appended before the class data is asked for below, so the dynamic measurement
    // data is taken from a table that already has its one record.
    table->GetTableData()->AppendRecord();
    table->GetTableData()->WasUpdateC = true;
    auto* dynamic = dynamic_cast<IKolvexDynamicMeasurementData*>(table->GetTableClassData());
    TKClass_Tables* tables = dynamic ? dynamic->GetDataTables() : nullptr;
    if (!tables)
        return;
    tables->FreeAll();
    for (const TPendraDataPointContainer& container : file.DataPointContainers) {
        // Without headers there would be no columns to put the points into, so such a container
        // gets no table.
        if (!container.HasHeaders)
            continue;
        auto* data = static_cast<TKClass_Table*>(tables->AddClassToCollection(TK_KolvexClass::Of<TKClass_Table>()));
        TKClass_TableDescription* description = data->GetTableStructure()->Description();
        description->SetTab_Type(38);
        // A container without attributes has no names of its own and gets the fixed descriptor and
        // name. Several such containers in one file share them.
        description->SetTab_Desc(container.HasAttributes ? container.Name : QStringLiteral("PENDRAXY"));
        description->SetTab_Name(container.HasAttributes ? container.FullName : QStringLiteral("XY Data"));
        TKClass_FieldDefs* fields = data->GetTableStructure()->FieldDefs();
        for (const TPendraDataPointHeader& header : container.Headers) {
            const bool number = header.Type == u"float";
            // A "float" column becomes a number of width 20 with 4 decimals, any other type a text
            // of width 254. The position counts from 1: the first header finds no fields and gets
            // 1, the second gets 2.
            TKClass_FieldDef* field = fields->AddField(header.Name, number ? QStringLiteral("N") : QStringLiteral("C"),
                                                       number ? 20 : 254, number ? 4 : 0, quint16(fields->Count() + 1), 0,
                                                       header.FullName);
            field->SetField_Unit(header.Unit);
            if (!number)
                field->SetField_Fmt(QStringLiteral("30"));
        }
        for (const QList<QPair<QString, QString>>& point : container.Points) {
            TKClass_Record* record = data->GetTableData()->AppendRecord();
            for (const auto& [name, value] : point) {
                // Values are assigned by column name, so their order within a point does not
                // matter and a point may leave columns out. A name without a header is ignored.
                const qint32 index = fields->FindFieldIndex(name);
                if (index >= 0)
                    record->SetValue(index, value);
            }
        }
    }
}

} // namespace
} // namespace TK_PendraO_AnalyseExecute_Run_impl

QString TKClass_PendraO_AnalyseExecute::KeptFilesFolder()
{
    // The variable counts when it is set and not empty; otherwise the usual default below the home
    // folder is used. This just builds the path. The folder is created by keepOrRemove when the
    // first file is kept.
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty())
        state = QDir::home().filePath(QStringLiteral(".local/state"));
    return QDir(state).filePath(QStringLiteral("Kolvex/analysis files"));
}

// ---------------------------------------------------------------------------------------------
// Running

qint32 TKClass_PendraO_AnalyseExecute::ExecuteAnalyse(const QString& DebugXMLFileName)
{
    using namespace TK_PendraO_AnalyseExecute_Run_impl;
    // The counters are reset here and nowhere in ReadExecuteResults, which adds to them, so at the
    // end they hold the sums over the series of this call.
    FCurrentErrors = 0;
    FCurrentWarnings = 0;
    FCurrentMessages = 0;
    // The messages are emptied once before the first series, because ReadExecuteResults appends to
    // the same table for one series after the other. This happens with a debug file name too.
    if (TKClass_KolvexObject* object = KolvexObject()) {
        TKClass_Table* messages = object->TABLES_FindTable(kMessagesTable);
        if (!messages)
            messages = object->TABLES_CreateObjectTable(kMessagesTable);
        if (messages) {
            messages->GetTableData()->ClearRecords();
            messages->GetTableData()->WasUpdateC = true;
            // Written whole when the object is saved, also when emptied.
            messages->GetTableData()->DuplRecIDsLoaded = true;
        }
    }
    TKClass_PendraO_Analyses* analyses = PendraO_Analyses();
    bool ran = false;
    try {
        for (qsizetype i = 0; analyses && i < analyses->Count(); ++i) {
            TKClass_PendraO_Analyse* master = analyses->Analyse(i);
            const TKClass_Pendra_Analyse* configured = master ? master->AnalyseConfig() : nullptr;
            // An entry that another one depends on is not started by itself; it belongs to the
            // series of its master. Entries without a configured analysis have no program and are
            // skipped. CheckEnginePrograms uses the same condition, and the two must stay in step
            // so that the check covers the programs started here.
            if (!configured || analyses->IsDependedOnAnalysis(master->GUID()))
                continue;
            const QString program = configured->FinalExecuteApplication();
            // With a debug file name the program is not needed, so the input files can be written
            // on a machine where it is not installed.
            if (DebugXMLFileName.isEmpty() && !programExists(program)) {
                KolvexInteraction().Inform(GetResMessageFmt(kMsgFileMissing, {program}) + kCRLF + kCRLF +
                                               MessageText(kMsgEditConfig) + u'!',
                                           MessageText(kMsgExecute), mtError);
                PendraPostMainWindowCommand(kCommandRefreshNode, 0);
                // If no series has run yet, the caller is told so. After an earlier series, for
                // example when the second of three programs is missing, the loop just ends, and
                // the errors and warnings of the first series are still reported below.
                if (!ran)
                    return per_NotRun;
                break;
            }
            TKActionScope action(kMsgExecute, 2, kdaOpt_AllowCancel);
            KolvexInteraction().SetActionTxtInc(MessageText(kMsgAnalysis));
            if (!DebugXMLFileName.isEmpty()) {
                const QFileInfo debug(DebugXMLFileName);
                // One pair of files per series, told apart by the name of the analysis. For
                // "run.xml" and an analysis name of "Settlement" the input is "run_Settlement.xml"
                // and the output "run_Settlement_PendraOut.xml", both in the folder of the debug
                // file.
                const QString input = QDir(debug.path()).filePath(
                    debug.completeBaseName() + u'_' + EFO_ValidFileName(configured->UserClassName(), true) +
                    QStringLiteral(".xml"));
                const QString output = QDir(debug.path()).filePath(QFileInfo(input).completeBaseName() +
                                                                   QStringLiteral("_PendraOut.xml"));
                WriteInputFile(input, master, output);
                QFile empty(output);
                if (!empty.open(QIODevice::WriteOnly | QIODevice::Truncate))
                    throw EKolvexError::CreateResFmt(1632, {output});
                // Skips the program and the reading of results, so the counters stay at 0 and a
                // pure debug call ends with per_Clean.
                continue;
            }
            // Every file of the series lies in a folder of its own that only this user can
            // enter, removed with everything still in it at the end.
            QTemporaryDir folder(QDir(QDir::tempPath()).filePath(QStringLiteral("kolvex-analysis-XXXXXX")));
            if (!folder.isValid())
                throw EKolvexError::CreateResFmt(1632, {folder.path()});
            // Leaves read, write and enter rights to the owner alone, and is done before the first
            // file is written into the folder.
            QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            const QString input = folder.filePath(QStringLiteral("input.xml"));
            const QString output = folder.filePath(QStringLiteral("messages.xml"));
            // The message file exists before the program starts. ReadExecuteResults raises an
            // error when it is missing, so a program that reports nothing still leaves a file to
            // open.
            QFile empty(output);
            if (!empty.open(QIODevice::WriteOnly | QIODevice::Truncate))
                throw EKolvexError::CreateResFmt(1632, {output});
            // The handle must be released before the program is started, since the program writes
            // to the same file.
            empty.close();
            // Declared after the folder and therefore destroyed before it: the message file is
            // moved to the kept folder while the temporary folder still exists. As a destructor it
            // also runs when writing, starting or reading raises. The numbered result files are
            // handled in ReadExecuteResults instead.
            struct TCleanUp {
                QString Input;
                QString Output;
                bool Keep;
                ~TCleanUp()
                {
                    keepOrRemove(Output, Keep);
                    QFile::remove(Input);
                }
            } cleanUp{input, output, CopyEngineResultFiles};
            WriteInputFile(input, master, output);
            // The number of result files to expect serves the progress display and its text. The
            // reading itself goes by the files that are found.
            const qint32 expected = SerieVariationCount(master);
            const bool finished = RunEngine(program, input, folder.path(), expected);
            ran = true;
            // Called after a cancel too. It then reads neither messages nor results, but the
            // result files already written are still kept or removed.
            ReadExecuteResults(output, !finished);
        }
    } catch (...) {
        // The tree node is refreshed on failure as well, because series before the failing one may
        // already have stored results.
        PendraPostMainWindowCommand(kCommandRefreshNode, 0);
        throw;
    }
    PendraPostMainWindowCommand(kCommandRefreshNode, 0);
    // Plain messages are stored in the table but do not lead to the question, so a run that
    // returned nothing else is answered with per_Clean.
    if (FCurrentErrors <= 0 && FCurrentWarnings <= 0)
        return per_Clean;
    QString text = GetResMessageColon(kMsgReturnedMessages) + kCRLF + kCRLF;
    if (FCurrentErrors > 0)
        text += GetResMessageColon(kMsgErrors) + QStringLiteral("  ") + QString::number(FCurrentErrors) + kCRLF;
    if (FCurrentWarnings > 0)
        text += GetResMessageColon(kMsgWarnings) + QStringLiteral("  ") + QString::number(FCurrentWarnings) + kCRLF;
    text += kCRLF + MessageText(kMsgViewMessages);
    const TModalResult answer = KolvexInteraction().Ask(text, MessageText(kMsgAnalysis), TMsgDlgButtons{mbYes, mbNo},
                                                        mbYes, FCurrentErrors > 0 ? mtError : mtWarning);
    // Any answer other than No counts as the wish to view the messages.
    return answer == mrNo ? per_Declined : per_View;
}

// Blocks until the program has ended or the user cancels. The expected number is stored first
// because ReadExecuteResults uses it afterwards for its own progress. The exit code of the program
// is not part of the answer: true means that it was not cancelled.
bool TKClass_PendraO_AnalyseExecute::RunEngine(const QString& Program, const QString& InputFileName,
                                               const QString& WorkingFolder, qint32 ExpectedResults)
{
    using namespace TK_PendraO_AnalyseExecute_Run_impl;
    CurrentMaxResults = ExpectedResults;
    std::unique_ptr<IPendraEngineProcess> process = CreatePendraEngineProcess();
    QString error;
    if (!process->Start(Program, {InputFileName}, WorkingFolder, error))
        throw EKolvexError::CreateResFmt(kMsgCannotStart, {Program, error});
    TKActionScope action(kMsgExecute, 10, kdaOpt_AllowCancel);
    // The callback is handed to the wait so that a cancel in the action window can end it before
    // the program does.
    const bool finished = process->WaitForFinished([] { return KolvexInteraction().ActionCancelled(); });
    if (!finished)
        process->Terminate();
    return finished;
}

// Expects the message file of one series; the names of the result files are derived from it.
// Without a project or an object there is no place to store anything, and it returns before
// touching a file.
void TKClass_PendraO_AnalyseExecute::ReadExecuteResults(const QString& FileName, bool CalculationCancel)
{
    using namespace TK_PendraO_AnalyseExecute_Run_impl;
    TKClass_KolvexObject* object = KolvexObject();
    if (!Project() || !object)
        return;
    if (!QFileInfo::exists(FileName))
        throw EKolvexError::CreateResFmt(kMsgFileMissing, {FileName});
    if (!CalculationCancel) {
        const TPendraMessageFile messages = ReadPendraMessageFile(FileName);
        TKClass_Table* table = object->TABLES_FindTable(kMessagesTable);
        if (!table)
            table = object->TABLES_CreateObjectTable(kMessagesTable);
        if (table) {
            TKClass_TableData* data = table->GetTableData();
            for (const QList<TPendraMessageEntry>* entries : {&messages.Errors, &messages.Warnings, &messages.Messages}) {
                for (const TPendraMessageEntry& entry : *entries) {
                    // The number is fetched before the record is appended, so the new record is
                    // not yet part of the table when a free one is looked for. The same number
                    // becomes the record id and the content of field 1.
                    const qint32 id = data->RecordIDs_GetFreeRecordID();
                    TKClass_Record* record = data->AppendRecord();
                    record->RecordID = id;
                    record->SetValue(1, QString::number(id));
                    record->SetValue(2, entry.Type);
                    record->SetValue(3, entry.Category);
                    record->SetValue(4, entry.Message);
                    record->SetValue(5, entry.ID);
                    record->SetValue(6, entry.AnalysisGUID);
                }
            }
            data->WasUpdateC = true;
            data->DuplRecIDsLoaded = true;
        }
        // Added, not assigned, so that several series sum up: 2 errors from the first and 1 from
        // the second give 3 in the question at the end. The execute message below is replaced
        // instead, so the last series read determines it.
        FCurrentErrors += qint32(messages.Errors.size());
        FCurrentWarnings += qint32(messages.Warnings.size());
        FCurrentMessages += qint32(messages.Messages.size());
        SetExecuteMessage(messages.ExecuteMessage);
        // The execute message is part of the run's class data, so the table that holds it is
        // marked as changed for the next save.
        if (TKClass_Table* classTable = object->GENDATA_GetKolvexClassTable())
            classTable->GetTableData()->WasUpdateC = true;
    }
    TKActionScope action(kMsgExecute, CurrentMaxResults + 1, kdaOpt_AllowCancel);
    // Carries the cancel of the calculation into the new action scope. The loop below then sees it
    // like a cancel made while reading, so one path serves both.
    if (CalculationCancel)
        KolvexInteraction().SetActionCancelled(true);
    // The numbering starts at 1 and must have no gaps: with files 1, 2 and 4, reading stops after
    // 2.
    for (qint32 i = 1; i <= kMaxResultFiles; ++i) {
        const QString result = PendraResultFileName(FileName, i);
        if (!QFileInfo::exists(result))
            break;
        KolvexInteraction().SetActionTxtInc(GetResMessageFmt(kMsgResultOf, {i, CurrentMaxResults}));
        // Asked again for every file. A cancel halfway keeps the results already saved and skips
        // the remaining ones, while their files are still kept or removed.
        if (!KolvexInteraction().ActionCancelled())
            ReadResult(result);
        keepOrRemove(result, CopyEngineResultFiles);
    }
}

// ---------------------------------------------------------------------------------------------
// Result objects

void TKClass_PendraO_AnalyseExecute::ReadResult(const QString& FileName)
{
    using namespace TK_PendraO_AnalyseExecute_Run_impl;
    TKClass_DatabaseProject* project = Project();
    if (!project)
        return;
    // Decides how the file is read and also which type of object receives the run.
    const bool postProcessing = AnalysisProcessType() == panltp_postprocessing;
    const TPendraResultFile file =
        ReadPendraResultFile(FileName, postProcessing ? panltp_postprocessing : panltp_basic, &isConfiguredAnalysis);
    // Collects the numbers of the objects made for this file. The handler at the end deletes
    // exactly these, so a file is imported whole or leaves nothing behind.
    QList<qint16> created;
    try {
        TResultObject run = createResultObject(*project, postProcessing ? QStringLiteral("K1GRPANL")
                                                                        : QStringLiteral("K1GRANLY"),
                                               created);
        TResultObject groundModel;
        TResultObject action;
        // Objects are made just for the elements the file contains. Otherwise the entry keeps a
        // null Object and null ClassData, and the steps below test for that.
        if (file.GroundMass.Found)
            groundModel = createResultObject(*project, QStringLiteral("K1GRGRM"), created);
        if (file.Action.Found)
            action = createResultObject(*project, QStringLiteral("K1GRACTN"), created);

        // The result ground model. The generator ground model it names, loaded as an object, gives
        // its coordinates to the result objects.
        auto* model = ObjectAs<TKClass_PendraO_GroundMass>(groundModel.ClassData);
        // Must live until the objects are saved: the coordinates pointer below refers to a table
        // inside one of the objects this collection owns.
        TKOwned<TKClass_KolvexCollection> generators = TK_Kolvex::CreateRoot<TKClass_KolvexCollection>();
        const TKClass_Table* coordinates = nullptr;
        if (model && !file.GroundMass.GUID.isEmpty()) {
            project->PENDRA_ReadObjects(QStringLiteral("K1GRGRM"), *generators, 0, file.GroundMass.GUID, true);
            for (qsizetype i = 0; i < generators->Count() && !coordinates; ++i) {
                const auto* object = ObjectAs<TKClass_KolvexObject>(generators->CollectionItemClass(i));
                const TKClass_Table* classTable = object ? object->GENDATA_GetKolvexClassTable() : nullptr;
                const auto* generator =
                    classTable ? ObjectAs<TKClass_PendraO_GroundMass>(classTable->GetTableClassData()) : nullptr;
                // The GUID is compared once more on the loaded class data, and a ground model
                // without coordinates is passed over. If none fits, the pointer stays null and no
                // coordinates are set on the results.
                if (generator && generator->GUID() == file.GroundMass.GUID && generator->HasCoordinates)
                    coordinates = generator->K1GROOPTTable();
            }
        }
        if (model) {
            // The value 2 marks the object as a result. IsGenerator answers true for 1, so with 2
            // it is not offered as input for a new run.
            groundModel.Object->GENDATA_SetFieldContentInteger(QStringLiteral("OBJECTOPT"), 2, true);
            // A new object may come with default entries. They are removed so that the values and
            // ground units are those of the file.
            model->GroundModelPropertiesValues()->FreeAll();
            model->PendraO_GroundUnits()->FreeAll();
            // The fallback for setNames, which keeps the present name when the file gives none.
            model->SetName(QStringLiteral("Ground model"));
            using M = TKClass_PendraO_GroundMass;
            setNames(file.GroundMass, *model, M::PropName, M::PropVariationName, M::PropFullName, M::PropTreeName);
            for (const TPendraResultParameter& parameter : file.GroundMass.Parameters)
                readInputValue(model->GroundModelPropertiesValues(), parameter);
            for (const TPendraResultGroundUnit& read : file.GroundUnits) {
                auto* unit = ObjectAs<TKClass_PendraO_GroundUnit>(
                    model->PendraO_GroundUnits()->AddClassToCollection(TK_KolvexClass::Of<TKClass_PendraO_GroundUnit>()));
                // A unit without a bottom in the file keeps its initial one. Otherwise a decimal
                // comma is turned into a point first, and the bottom goes both to the unit and to
                // its input value, so that the two agree.
                if (!read.ZBotValue.isEmpty()) {
                    try {
                        const double bottom = QString(read.ZBotValue).replace(u',', u'.').toDouble();
                        unit->SetBottom(bottom);
                        if (TKClass_InputPropertyValue* value = unit->BottomVariant())
                            value->SetRealValue(bottom);
                    } catch (const std::exception&) {
                        // A bottom that cannot be taken leaves the unit as it is.
                    }
                }
                unit->SetGroundType(read.GroundType);
                unit->SetGroundBehaviour(behaviourCode(read.GroundBehaviour));
                for (const TPendraResultParameter& parameter : read.Parameters)
                    readInputValue(unit->InputPropertiesValues(), parameter);
            }
            model->RefreshFieldContentOnSVObject();
        }

        // The result action.
        auto* foundation = ObjectAs<TKClass_PendraO_Action>(action.ClassData);
        if (foundation) {
            action.Object->GENDATA_SetFieldContentInteger(QStringLiteral("OBJECTOPT"), 2, true);
            foundation->InputPropertiesValues()->FreeAll();
            foundation->SubInputPropertyValues()->FreeAll();
            foundation->SetName(QStringLiteral("Foundation"));
            using X = TKClass_PendraO_Action;
            setNames(file.Action, *foundation, X::PropName, X::PropVariationName, X::PropFullName, X::PropTreeName);
            const TKClass_Pendra_Config* c = config();
            for (const TPendraResultParameter& parameter : file.Action.Parameters) {
                // The order matters: readInputValue comes first and adds the value when it knows
                // the GUID. Only if it does not, the GUID may name a foundation type, which is
                // then set on the action. A GUID that is neither is ignored.
                if (!readInputValue(foundation->InputPropertiesValues(), parameter) && c &&
                    c->Pendra_FoundationClasses()->FoundFoundationType(parameter.GUID))
                    foundation->SetFoundationTypeGUID(parameter.GUID);
            }
            for (const QList<TPendraResultParameter>& section : file.ActionSections) {
                // Every section of the file gets a value set of its own, even when none of its
                // parameters is known, so the sections keep their count and order.
                TKClass_InputPropertiesValues* values = foundation->SubInputPropertyValues()->AddSection();
                for (const TPendraResultParameter& parameter : section)
                    readInputValue(values, parameter);
            }
            foundation->RefreshFieldContentOnSVObject();
        }

        // The result run. Its data sequences are loaded, then emptied, before it is filled: the
        // load reads the object's tables again.
        TKClass_KolvexObject& runObject = *run.Object;
        // Both table types are needed for data sequences. If the object type lacks one, the series
        // of the file are not stored, but the run itself still is.
        const bool sequences = runObject.TABLES_FindStructure(quint16(10)) && runObject.TABLES_FindStructure(quint16(11));
        if (sequences) {
            runObject.DATASEQ_CheckLoadData();
            runObject.DATASEQ_RemoveAll();
        }
        // Fetched anew instead of using run.ClassData, because the load of the data sequences
        // above reads the object's tables again.
        auto* result = ObjectAs<TKClass_PendraO_AnalyseExecute>(runObject.GENDATA_GetKolvexClassTable()->GetTableClassData());
        // Links the result to this run. childObjects searches for exactly this value, so
        // HasAnalysisResults and DeleteAnalysisResults depend on it.
        runObject.GENDATA_SetFieldContent(QStringLiteral("PARENTGUID"), GUID(), true, false);
        runObject.GENDATA_SetFieldContentInteger(QStringLiteral("OBJECTOPT"), 2, true);
        result->CurrentProject = project;
        result->InputPropertiesValues()->FreeAll();
        result->PendraO_Analyses()->AssignClass(PendraO_Analyses());
        // The analyses are taken over from this run, but their norms are emptied: a run may cover
        // several variations, and the norms this result was computed with are filled in from the
        // file below.
        for (qsizetype i = 0; i < result->PendraO_Analyses()->Count(); ++i)
            result->PendraO_Analyses()->Analyse(i)->ModelNorms()->FreeAll();
        result->SetExecuteMessage(file.ExecuteMessage);
        result->SetPVString(PropKernelName, file.KernelName);
        result->SetPVString(PropKernelVersion, file.KernelVersion);
        // A time stamp of 0 means that the file names none, and the property is then left unset.
        if (file.KernelRun != 0)
            result->SetPVTDateTime(PropKernelRun, file.KernelRun);
        // A result without an analysis type is refused. The exception leads to the handler below,
        // which removes the objects created so far.
        if (file.AnalysisTypeGUID.isEmpty())
            throw EKolvexError::CreateResFmt(kMsgNoAnalysisType, {FileName});
        runObject.GENDATA_SetFieldContent(QStringLiteral("ANTYPEGUID"), file.AnalysisTypeGUID, true, false);
        result->SetName(file.AnalysisTypeValue);
        setNames(file.Analysis, *result, PropName, PropVariationName, PropFullName, PropTreeName);
        for (const TPendraResultParameter& parameter : file.Analysis.Parameters) {
            // A parameter the configuration knows as an input property is finished here. Otherwise
            // its GUID may be that of a model.
            if (readInputValue(result->InputPropertiesValues(), parameter))
                continue;
            // A model of the analyses: its norms as the program names them.
            for (qsizetype i = 0; i < result->PendraO_Analyses()->Count(); ++i) {
                TKClass_PendraO_Analyse* entry = result->PendraO_Analyses()->Analyse(i);
                const TKClass_Pendra_Analyse* configured = entry ? entry->AnalyseConfig() : nullptr;
                // There is no break after a match, so if two analyses of the run use the same
                // model, both receive the norm.
                if (!configured || !configured->Models()->FindModel(parameter.GUID))
                    continue;
                entry->ModelNorms()->AddEntry(parameter.GUID, QString())->SetFromXMLValue(parameter.Value(QStringLiteral("value")));
            }
        }
        result->RefreshFieldContentOnSVObject();

        // The data sets into data sequences: each series against its independent series (for
        // an object type with data sequences, whose sequences were emptied first).
        runObject.DATASEQ_RemoveAll();
        QList<const TPendraResultSeries*> series;
        for (const TPendraResultSeries& entry : file.DataSet) {
            // A series whose single value is empty carries no data and is left out, both as a
            // dependent series and as a partner for others.
            if (!(entry.Values.size() == 1 && entry.Values.first().isEmpty()))
                series.append(&entry);
        }
        const TKClass_Pendra_Analyse* resultAnalyse =
            config() && config()->Pendra_Analyses() ? config()->Pendra_Analyses()->FindAnalyse(file.AnalysisTypeGUID) : nullptr;
        // Without data sequences the loop runs over an empty list, so nothing below needs to test
        // for them again.
        for (const TPendraResultSeries* dependent : sequences ? series : QList<const TPendraResultSeries*>()) {
            if (dependent->IndependentSeries.isEmpty())
                continue;
            const TPendraResultSeries* independent = nullptr;
            for (const TPendraResultSeries* candidate : series) {
                // Names are compared without regard to case, the first match wins, and a series
                // cannot be its own partner. A dependent series whose partner is not found gets no
                // data sequence.
                if (candidate != dependent && candidate->Name.compare(dependent->IndependentSeries, Qt::CaseInsensitive) == 0) {
                    independent = candidate;
                    break;
                }
            }
            if (!independent)
                continue;
            // A series "s" with the unit "mm" gets the title "s [mm]"; without a unit it is just
            // "s".
            const QString title =
                dependent->Name + (dependent->Unit.isEmpty() ? QString() : QStringLiteral(" [") + dependent->Unit + u']');
            TKClass_Table* table = runObject.DATASEQ_CreateNew(title);
            if (!table)
                continue;
            QStringList lines;
            for (qsizetype v = 0; v < dependent->Values.size(); ++v)
                lines.append(v < independent->Values.size() ? depthText(independent->Values[v]) + u'\t' + dependent->Values[v]
                                                             : dependent->Values[v]);
            const QString descriptor = table->GetTableStructure()->Description()->Tab_Desc();
            const TKClass_Record* registerRecord = runObject.DATASEQ_ReturnSndRegRecord(descriptor);
            runObject.DATASEQ_AddSndBlobString(*table, registerRecord ? registerRecord->GetValue(2) : QString(),
                                               lines.join(kCRLF));
            QString depthName = dependent->IndependentSeries;
            const TKClass_Pendra_ParameterTranslations* translations =
                resultAnalyse ? resultAnalyse->ParameterTranslations() : nullptr;
            // Replaces the name used in the file by the display name the analysis configures for
            // it. The unit is appended after this loop, since with it the comparison would find no
            // match. Without a translation the name from the file stays.
            for (qsizetype t = 0; translations && t < translations->Count(); ++t) {
                const TKClass_Pendra_ParameterTranslation* translation = translations->Translation(t);
                if (translation && translation->XMLName().compare(depthName, Qt::CaseInsensitive) == 0) {
                    depthName = translation->DisplayName();
                    break;
                }
            }
            if (!independent->Unit.isEmpty())
                depthName += QStringLiteral(" [") + independent->Unit + u']';
            runObject.DATASEQ_SetUniplotParamDescription(descriptor, QStringLiteral("PendraDepthName:") + depthName);
        }
        if (sequences) {
            // The values of the result ground model and action as profile data.
            if (model)
                model->GroundModelPropertiesValues()->AddRuntimeProfilData(&runObject.RUNTIME_Data(), QStringLiteral("GM "));
            if (foundation)
                foundation->InputPropertiesValues()->AddRuntimeProfilData(&runObject.RUNTIME_Data(), QStringLiteral("FD "));
            runObject.DATASEQ_UpdatedTempTables();
        }

        // The data-point containers into the dynamic measurement data of K1GRDYDA.
        readDataPoints(runObject, file);

        if (model) {
            // The links go both ways: PARENTGUID leads from the ground model to the result run,
            // and the GUID list of the run leads back. Deleting a result uses the first direction.
            // The action is linked in the same way below.
            groundModel.Object->GENDATA_SetFieldContent(QStringLiteral("PARENTGUID"), result->GUID(), true, false);
            result->SetGroundMassGUIDs(model->GUID());
        }
        if (foundation) {
            action.Object->GENDATA_SetFieldContent(QStringLiteral("PARENTGUID"), result->GUID(), true, false);
            result->SetActionGUIDs(foundation->GUID());
        }
        // Saved only after everything has been filled and linked, with the run last. Objects that
        // were not created for this file are skipped.
        for (TResultObject* object : {&groundModel, &action, &run}) {
            if (!object->Object)
                continue;
            if (coordinates)
                object->Object->PENDRA_SetCoords(coordinates);
            saveResultObject(*project, *object->Object);
        }
    } catch (...) {
        // By now the loaded objects have been released, since they were local to the try block.
        // Each deletion has its own handler, so one that fails does not keep the others from being
        // tried.
        for (const qint16 locID : created) {
            try {
                project->OBJECT_DeleteObject(locID, TPJ_DeleteObjectOptions(doopt_WithoutMeasurements));
            } catch (const std::exception&) {
                // The first error is the one reported.
            }
        }
        throw;
    }
}

bool TKClass_PendraO_AnalyseExecute::HasAnalysisResults()
{
    using namespace TK_PendraO_AnalyseExecute_Run_impl;
    TKClass_DatabaseProject* project = Project();
    return project && !childObjects(*project, GUID()).isEmpty();
}

void TKClass_PendraO_AnalyseExecute::DeleteAnalysisResults()
{
    DeleteAnalysisResults(AnalysisResultLocIDs());
}

QList<qint16> TKClass_PendraO_AnalyseExecute::AnalysisResultLocIDs()
{
    using namespace TK_PendraO_AnalyseExecute_Run_impl;
    TKClass_DatabaseProject* project = Project();
    return project ? childObjects(*project, GUID()) : QList<qint16>();
}

void TKClass_PendraO_AnalyseExecute::DeleteAnalysisResults(const QList<qint16>& Results)
{
    using namespace TK_PendraO_AnalyseExecute_Run_impl;
    TKClass_DatabaseProject* project = Project();
    if (!project || Results.isEmpty())
        return;
    // The title and progress are shown per result run, not per deleted object, so the maximum is
    // the number of runs in the list.
    TKActionScope action(kMsgDeleteResults, 2);
    KolvexInteraction().SetMax(qint32(Results.size()));
    for (const qint16 locID : Results) {
        // Read before anything is deleted: the ground model and the action can be found only
        // through the GUID of their result run.
        const QString guid = objectGUIDOf(*project, locID);
        KolvexInteraction().SetActionTxtInc(guid);
        // With an empty GUID the search would match objects whose PARENTGUID is empty and that
        // have nothing to do with this run. In that case just the run itself is deleted.
        if (!guid.isEmpty()) {
            for (const qint16 child : childObjects(*project, guid))
                project->OBJECT_DeleteObject(child, {});
        }
        // The run goes after its children. If deleting a child raises, the run is still there and
        // a later call can find the rest through it.
        project->OBJECT_DeleteObject(locID, {});
    }
}

bool TKClass_PendraO_AnalyseExecute::CheckEnginePrograms()
{
    using namespace TK_PendraO_AnalyseExecute_Run_impl;
    // Lets a caller test the programs without starting a run. It stops at the first missing
    // program, so the user sees one message at a time, and it answers true when there is no
    // analysis to run.
    TKClass_PendraO_Analyses* analyses = PendraO_Analyses();
    for (qsizetype i = 0; analyses && i < analyses->Count(); ++i) {
        TKClass_PendraO_Analyse* master = analyses->Analyse(i);
        const TKClass_Pendra_Analyse* configured = master ? master->AnalyseConfig() : nullptr;
        if (!configured || analyses->IsDependedOnAnalysis(master->GUID()))
            continue;
        const QString program = configured->FinalExecuteApplication();
        if (!programExists(program)) {
            KolvexInteraction().Inform(GetResMessageFmt(kMsgFileMissing, {program}) + kCRLF + kCRLF +
                                           MessageText(kMsgEditConfig) + u'!',
                                       MessageText(kMsgExecute), mtError);
            return false;
        }
    }
    return true;
}
