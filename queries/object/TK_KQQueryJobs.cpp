// The batch jobs of an object query over its hits: the syntax check of coded layer
// descriptions, search and replace in one table field, the Dutch layer values, layer summaries,
// unpacking of data sequences, the export of ground descriptions, layer-query runs with their
// result rows and the multi-classification export as comma-separated text.
#include "queries/object/TK_KQQueryJobs.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/NumberUtils.h"
#include "core/util/TextFiles.h"
#include "db/commands/KDO_CommandObjects.h"
#include "db/project/PJ_PrjDefObj.h"
#include "db/project/PJ_PrjDefs.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_KQResult.h"
#include "projects/KolvexObjectClassData.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/TK_KQQuery.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tables/TK_Tables.h"

#include <QtCore/QList>

using namespace Qt::StringLiterals;

namespace TK_KQQueryJobs_impl {
namespace {

// These ids are looked up with GetResMessage or GetResMessageFmt and serve as progress captions,
// dialog texts and column headings of the multi-classification export.
constexpr quint16 kMsgInputControl = 1635;
constexpr quint16 kMsgSearchAndReplace = 1692;
constexpr quint16 kMsgNEN5104 = 2265;
constexpr quint16 kMsgLayerSummary = 5904;
constexpr quint16 kMsgUnpackDataSequences = 2796;
constexpr quint16 kMsgExportGroundDescriptions = 4294;
constexpr quint16 kMsgLayerQueries = 4084;
constexpr quint16 kMsgPrjDefNotAdded = 2346;
constexpr quint16 kMsgNoGeologicalLogs = 8384;
constexpr quint16 kMsgAnalyseError = 6037;
constexpr quint16 kMsgBoreholeName = 1360;
constexpr quint16 kMsgEndDepth = 5824;
constexpr quint16 kMsgFileSaved = 1736;
constexpr quint16 kMsgDataTransfer = 7540;

// Table types as Tab_Type() reports them. The same numbers are the positions in a TLTO_TabSet, so
// one constant can both test a structure and select what is loaded.
constexpr quint16 kGeneralData = 1;
constexpr quint16 kLayerDescription = 2;
constexpr quint16 kDataSequenceValues = 11;
constexpr quint16 kLayerVersions = 19;

// Descriptors are compared through sameText, so their case does not matter there. The EXP_ and
// KLQ_ table names are first turned into project table names by KDO_GetPrjTabName before they
// reach a statement.
const QString kBoreholeLog = u"K1BORLOG"_s;
const QString kExportTable = u"EXP_K1GROUND"_s;
const QString kExportStructure = u"EXPK1GD"_s;
const QString kResultTable = u"KLQ_LAYER"_s;
const QString kResultStructure = u"KLQLAYER"_s;
const QString kExecutionKind = u"KLQEXEC"_s;

// Compares the whole text without regard to case, so "k1borlog" matches "K1BORLOG" but "K1BORLOG2"
// does not.
bool sameText(const QString& A, const QString& B)
{
    return A.compare(B, Qt::CaseInsensitive) == 0;
}

// The layer-description tables of the object that have records: every table of a structure
// of type 2, and for a structure of type 19 the object's layer versions.
QList<const TKClass_Table*> layerTablesOf(const TKClass_KolvexObject& Object, bool WithEmptyMainTables)
{
    // The list only borrows its tables from the object. It must not be used after the object of
    // the current hit is released.
    QList<const TKClass_Table*> tables;
    // All layer versions hang on the object and not on a structure, so they are taken once.
    // Without this flag a second structure of type 19 would list each version again.
    bool versions = false;
    const TKClass_ObjectTypeDefinitions* definitions = Object.GetObjectTypeDefinitions();
    const TKClass_TableStructures* structures = definitions ? definitions->GetTableStructures() : nullptr;
    for (qsizetype s = 0; structures && s < structures->Count(); ++s) {
        const TKClass_TableStructure* structure = structures->GetTableStructure(s);
        if (!structure)
            continue;
        const quint16 type = structure->Description()->Tab_Type();
        if (type == kLayerDescription) {
            // The structure only says that such a table may exist. The object's own table is
            // looked up by descriptor and can be missing. WithEmptyMainTables lets an empty main
            // table through, while empty layer versions are left out in either case.
            const TKClass_Table* table = Object.TABLES_FindTable(structure->Description()->Tab_Desc());
            if (table && (WithEmptyMainTables || table->GetRecordCount() > 0))
                tables.append(table);
        } else if (type == kLayerVersions && !versions) {
            versions = true;
            for (qsizetype i = 0; Object.SVTabs && i < Object.SVTabs->Count(); ++i) {
                const TKClass_Table* version = Object.SVTabs->Table(i);
                if (version && version->GetRecordCount() > 0)
                    tables.append(version);
            }
        }
    }
    return tables;
}

// The result of the query as a group to copy hits into; raises when the object is no query.
TKClass_KQResult& resultOf(TK_Kolvex& Group)
{
    // Two things can be missing here: the group may be no object query, or the query may hold no
    // result. Both end in the same exception, so callers get a usable reference or none at all.
    IKolvexObjectQuery* query = ObjectQueryOf(&Group);
    TKClass_KQResult* result = query ? query->GetQueryResult() : nullptr;
    if (!result)
        throw EKolvexError::CreateStrFmt(0, u"The class %s is no object query."_s, {Group.ClassName()});
    return *result;
}

// Copies the hit into the group with the prefix before its visible name; whether it was added
// (a hit the group holds already is not added again).
bool addToGroup(const TKClass_KQQuery& Query, TK_Kolvex* Group, const TKClass_KQResultObject& Hit,
                const QString& Prefix)
{
    // Without a group the hit still counts as put. A caller that counts successes therefore gets
    // one for every report, repeated reports of the same hit included.
    if (!Group)
        return true;
    // Null means that nothing was added, and then the visible name stays untouched. The first
    // reason recorded for a hit wins: one stored as "PREPERR: B12" does not change when a later
    // table of the same object reports "DUPLIDS: ".
    TKClass_KQResultObject* added = resultOf(*Group).AddKQResultObject(Query, Hit);
    if (!added)
        return false;
    if (!Prefix.isEmpty())
        added->SetVisName(Prefix + added->VisName());
    return true;
}

// The tables needed by the jobs that work on layers alone. The set is built on the first call and
// shared by reference afterwards.
const TLTO_TabSet& layerLoadSet()
{
    static const TLTO_TabSet set = KQJobTabSet({2, 18, 19});
    return set;
}

// The wider selection for layer queries, used both by the run that stores results and by the
// multi-classification export, so that both classify objects loaded alike.
const TLTO_TabSet& layerQueryLoadSet()
{
    static const TLTO_TabSet set = KQJobTabSet({1, 2, 16, 18, 19});
    return set;
}

// The name as a file name: characters not allowed in file names (path separators included)
// and control characters become "_".
QString validFileName(const QString& Name)
{
    // Each bad character is replaced one for one, so the length stays the same: "B1/2:a" becomes
    // "B1_2_a". Different names can end up equal, and an empty name stays empty.
    static const QString forbidden = u"\\/:*?\"<>|"_s;
    QString result = Name;
    for (QChar& c : result) {
        if (c.unicode() < 0x20 || forbidden.contains(c))
            c = u'_';
    }
    return result;
}

// Runs the statement with the values bound as texts (BoundParam 0, 1, ...).
void executeBound(TPJO_Database& Database, const QString& SQL, const QStringList& Values)
{
    // Builds a command set with one command and one data record. The value at position i is stored
    // under kBoundParamBase + i, so the order of Values must follow the numbers given to
    // BoundParam in the SQL text.
    TKDO_DF_ExecuteCommandSet set;
    auto* command = set.Add(new TKDO_DF_ExecuteCommand());
    command->SQLCmd->SQLCmd = SQL;
    auto* record = command->DataRecords->Add(new TKDO_DF_DataRecord());
    for (qsizetype i = 0; i < Values.size(); ++i)
        record->SetValue(TKDOBASDatabase::kBoundParamBase + qint32(i), Values.at(i));
    Database.KDO_ExecuteCommandSet(set);
}

// Used for every coordinate and depth in both exports, so that numbers are written in one form
// throughout.
QString numberText(double Value)
{
    return FloatToStrDot(Value);
}

} // namespace
} // namespace TK_KQQueryJobs_impl

// Turns a list of table types into a load selection: {2, 18, 19} sets positions 2, 18 and 19 and
// leaves the others clear. Repeating a type has no effect.
TLTO_TabSet KQJobTabSet(std::initializer_list<int> TableTypes)
{
    TLTO_TabSet set;
    for (const int type : TableTypes)
        set.set(std::size_t(type));
    return set;
}

// The common loop of all jobs here: it loads one object per hit, hands it to Work and releases it
// again. Work returns true to go on, also for an object it skips, and false to end the whole run.
// Counting and saving are left to Work.
void KQForEachHitObject(const TKClass_KQQuery& Query, const QString& Caption, const TLTO_TabSet& LoadTabs,
                        const TKQHitWork& Work, qint32 ExtraSteps)
{
    // A query that has not been executed counts as having no hits, so the loop does nothing and
    // Work is not called. ExtraSteps only lengthens the progress range for work the caller does
    // besides the hits.
    const qint32 count = Query.IsExecuted() ? Query.ObjectCount() : 0;
    TKActionScope progress(Caption, count + ExtraSteps, kdaOpt_AllowCancel);
    for (qint32 i = 0; i < count; ++i) {
        const TKClass_KQResultObject* hit = Query.ObjectAt(i);
        if (!hit)
            continue;
        // The step is taken before loading, so a hit that cannot be loaded still moves the
        // progress on.
        KolvexInteraction().SetActionTxtInc(hit->VisName());
        // Cancelling takes effect between two objects. The current hit is not loaded any more,
        // while objects saved in earlier passes keep their changes, as nothing is rolled back
        // here.
        if (KolvexInteraction().ActionCancelled())
            break;
        // A fresh object for each hit, owned by this pass of the loop. Work must not keep pointers
        // to the object or its tables beyond its own call.
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        TKClass_DatabaseProject* project =
            Query.QLoadKolvexObject(*hit, *object, tuc_original, LoadTabs, TLTO_TabSet(), lim_NoCheck);
        // Without a project there is nothing to save into, so the hit is passed over silently and
        // appears in none of the job's counts.
        if (!project)
            continue;
        if (!Work(*hit, *object, *project))
            break;
    }
}

// Accepts names such as "LAYER_2" and refuses "2LAYER", "A-B" and the empty name. Letters are
// limited to A to Z in either case, so accented letters fail too.
bool KQIsPlainIdentifier(const QString& Name)
{
    // The empty test has to come first, because front() may not be called on an empty string.
    if (Name.isEmpty() || Name.size() > 64 || Name.front().isDigit())
        return false;
    for (const QChar c : Name) {
        const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
        if (!letter && !c.isDigit() && c != u'_')
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Checks and changes of the hits' objects

qint32 TKClass_KQQuery::CheckSVZSyntax(TPJO_Database& Database, TK_Kolvex& Group)
{
    using namespace TK_KQQueryJobs_impl;
    Q_UNUSED(Database);
    // Resolved before the loop, so an unsuitable group raises before any object is loaded.
    TKClass_KQResult& group = resultOf(Group);
    qint32 faulty = 0;
    TStringList errorLog;
    // Type 1 is loaded besides the layer tables. Empty main layer tables are passed to the syntax
    // check as well, unlike empty layer versions.
    KQForEachHitObject(*this, GetResMessage(kMsgInputControl), KQJobTabSet({1, 2, 18, 19}),
                       [&](const TKClass_KQResultObject& Hit, TKClass_KolvexObject& Object, TKClass_DatabaseProject&) {
                           bool failed = false;
                           for (const TKClass_Table* table : layerTablesOf(Object, true)) {
                               // A result of -1 means no error was found. The loop does not stop
                               // at the first faulty table, yet an object with several of them is
                               // added and counted once.
                               if (Object.LAYERS_CheckSyntax(table->GetDescriptor(), &errorLog) != -1)
                                   failed = true;
                           }
                           if (failed) {
                               // The result of adding is not looked at: the returned number counts
                               // faulty objects, including those the group already held.
                               group.AddKQResultObject(*this, Hit);
                               ++faulty;
                           }
                           return true;
                       });
    return faulty;
}

// Both counters start at zero on each call, while Protocol is only appended to. ReplaceCount
// counts replacements and WriteProtectedCount counts objects: with 3 replacements in one object
// and 2 in another, ReplaceCount is 5.
void TKClass_KQQuery::DoSearchAndReplace(TPJO_Database& Database, const TSearchAndReplace& Request,
                                         TStringList& Protocol, qint32& ReplaceCount, qint32& WriteProtectedCount)
{
    using namespace TK_KQQueryJobs_impl;
    Q_UNUSED(Database);
    ReplaceCount = 0;
    WriteProtectedCount = 0;
    // Only the tables that can contain the field are loaded: the layer tables on request,
    // otherwise just the general data.
    const TLTO_TabSet loadSet = Request.LoadLayerTables ? KQJobTabSet({2, 18, 19}) : KQJobTabSet({kGeneralData});
    KQForEachHitObject(
        *this, GetResMessage(kMsgSearchAndReplace), loadSet,
        [&](const TKClass_KQResultObject& Hit, TKClass_KolvexObject& Object, TKClass_DatabaseProject& Project) {
            // A write-protected object is left before the replacement runs. That early return also
            // keeps it from being counted a second time by the wasReadOnly test at the end.
            if (Object.GetObjectReadOnly()) {
                ++WriteProtectedCount;
                return true;
            }
            bool wasReadOnly = false;
            const qint32 replaced =
                Object.TABLES_SearchAndReplace(Request.TableDesc, Request.FieldName, Request.SearchText,
                                               Request.ReplaceText, wasReadOnly, Request.Wildcards,
                                               Request.EmptyFieldsOnly);
            if (replaced > 0) {
                ReplaceCount += replaced;
                // The location register is brought up to date only when the object asks for it
                // through LocRegUpdate, and this happens before the object itself is saved.
                if (Object.LocRegUpdate)
                    Project.LOCREG_InsertUpdate(2, Object);
                // The object is saved, and gets a protocol line, only if the comparison finds a
                // real change. ReplaceCount has already grown by then, whatever the outcome.
                if (Object.TABLES_CalculateUpdated()) {
                    Project.OBJECT_Save(Object, {});
                    // The count is padded to four digits, so 12 replacements in B7 give "(0012)
                    // B7". Longer numbers are not cut: 12345 stays "(12345)".
                    Protocol.Add(u'(' + QString::number(replaced).rightJustified(4, u'0') + u")  "_s + Hit.VisName());
                }
            }
            if (wasReadOnly)
                ++WriteProtectedCount;
            return true;
        });
}

// Recalculates and saves every loaded object that is not write-protected, whether or not a value
// changed. The outcome is left in FLastJobCounts, which the next job resets, so it has to be read
// before that.
void TKClass_KQQuery::DoCalcNEN(TPJO_Database& Database)
{
    using namespace TK_KQQueryJobs_impl;
    Q_UNUSED(Database);
    FLastJobCounts = {};
    KQForEachHitObject(*this, GetResMessage(kMsgNEN5104), layerLoadSet(),
                       [&](const TKClass_KQResultObject&, TKClass_KolvexObject& Object,
                           TKClass_DatabaseProject& Project) {
                           if (Object.GetObjectReadOnly()) {
                               ++FLastJobCounts.ReadOnly;
                               return true;
                           }
                           // The order matters: the calculation changes the layer values,
                           // TABLES_CalculateUpdated then works out what differs, and only after
                           // that is the object saved.
                           Object.LAYERS_CalcQBX();
                           Object.TABLES_CalculateUpdated();
                           Project.OBJECT_Save(Object, {});
                           ++FLastJobCounts.Done;
                           return true;
                       });
}

void TKClass_KQQuery::CALCULATION_LAYERSUM(TPJO_Database& Database)
{
    using namespace TK_KQQueryJobs_impl;
    Q_UNUSED(Database);
    FLastJobCounts = {};
    KQForEachHitObject(*this, GetResMessage(kMsgLayerSummary), layerLoadSet(),
                       [&](const TKClass_KQResultObject&, TKClass_KolvexObject& Object,
                           TKClass_DatabaseProject& Project) {
                           if (Object.GetObjectReadOnly()) {
                               ++FLastJobCounts.ReadOnly;
                               return true;
                           }
                           // Objects for which no summary was calculated are neither saved nor
                           // counted. Done can therefore be smaller than the number of hits even
                           // when ReadOnly is zero.
                           if (Object.LAYERS_CalculateSummaryTables()) {
                               Object.TABLES_CalculateUpdated();
                               Project.OBJECT_Save(Object, {});
                               ++FLastJobCounts.Done;
                           }
                           return true;
                       });
}

void TKClass_KQQuery::CALCULATION_DSBlobConvert(TPJO_Database& Database)
{
    using namespace TK_KQQueryJobs_impl;
    Q_UNUSED(Database);
    FLastJobCounts = {};
    // The table selection is empty on purpose of the job's sequence: DATASEQ_HasBlobs decides
    // first whether an object has anything to unpack.
    KQForEachHitObject(*this, GetResMessage(kMsgUnpackDataSequences), TLTO_TabSet(),
                       [&](const TKClass_KQResultObject&, TKClass_KolvexObject& Object,
                           TKClass_DatabaseProject& Project) {
                           // Tested before write protection, so ReadOnly counts only protected
                           // objects that really have packed sequences.
                           if (!Object.DATASEQ_HasBlobs())
                               return true;
                           if (Object.GetObjectReadOnly()) {
                               ++FLastJobCounts.ReadOnly;
                               return true;
                           }
                           TKClass_Table* values = Object.TABLES_FindTableByType(kDataSequenceValues);
                           if (!values)
                               return true;
                           // Flags the whole values table for writing before the update state is
                           // calculated. The unpacking itself is requested by the
                           // slo_ExtractDSBlobs option of the save.
                           values->STATE_SetFullUpdateFlags();
                           Object.TABLES_CalculateUpdated();
                           Project.OBJECT_Save(Object, slo_ExtractDSBlobs);
                           ++FLastJobCounts.Done;
                           return true;
                       });
}

// Replaces the exported layers of each borehole in the project's export table. Objects of another
// type are skipped without being counted, and if the system structure is not available the job
// ends with all counts at zero.
void TKClass_KQQuery::CALCULATION_ExportGroundDescriptions(TPJO_Database& Database, const QString& ExportTableDesc)
{
    using namespace TK_KQQueryJobs_impl;
    Q_UNUSED(ExportTableDesc);
    FLastJobCounts = {};
    const TKClass_TableStructure* structure = GetSystemStructure(kExportStructure);
    if (!structure)
        return;
    // The export table is always the project table of EXP_K1GROUND: no name from outside goes
    // into the statements.
    const QString exportTable = Database.KDO_GetPrjTabName(kExportTable);
    // One work table serves all objects. It supplies the field definitions for creating the
    // database table and then carries the rows of one object at a time.
    TKOwned<TKClass_Table> work = TPJO_Database::CreateTableFromSystemStr(kExportStructure);
    if (!work)
        return;
    // Must come before the loop, since the first thing done for an object is a delete on this
    // table.
    Database.CheckTableInDB(exportTable, tddl_CheckOrCreate, *work->GetFieldDefs(), {});
    const QString deleteSQL = u"DELETE FROM "_s + Database.KDO_GetSQLDBTabName(exportTable) + u"WHERE PRJ_ID = "_s +
                              TKDOBASDatabase::BoundParam(0) + u" AND LOCID = "_s + TKDOBASDatabase::BoundParam(1);
    KQForEachHitObject(
        *this, GetResMessage(kMsgExportGroundDescriptions), layerLoadSet(),
        [&](const TKClass_KQResultObject& Hit, TKClass_KolvexObject& Object, TKClass_DatabaseProject&) {
            if (!sameText(Object.GetObjectDescriptor(), kBoreholeLog))
                return true;
            if (Object.GetObjectReadOnly()) {
                ++FLastJobCounts.ReadOnly;
                return true;
            }
            // Earlier rows of the object are removed first, so that repeating the export replaces
            // them and does not double them. This also happens before the layers are fetched: an
            // object that no longer has a layer list ends up with no exported rows.
            executeBound(Database, deleteSQL, {Object.GetProjectID(), QString::number(Hit.GetLocationID())});
            // The cast gives null if the borehole is missing or does not offer the description
            // interface. Both cases end in the same skip below.
            const auto* description = dynamic_cast<const IKolvexUGLDescription*>(Object.TABLES_GetUGL_Borehole());
            const IKolvexUGLLayerList* layers = description ? description->LayerList() : nullptr;
            if (!layers)
                return true;
            TKClass_TableData* data = work->GetTableData();
            // Without this the rows of the previous borehole would be inserted again together with
            // the new ones.
            data->ClearRecords();
            // Layers store only their bottom, so the top of each is the bottom of the one before.
            // Bottoms of 1.5 and 4 give the rows 0 to 1.5 and 1.5 to 4.
            double top = 0;
            for (qsizetype i = 0; i < layers->LayerCount(); ++i) {
                const IKolvexUGLLayer* layer = layers->LayerAt(i);
                if (!layer)
                    continue;
                TKClass_Record* record = data->AppendRecord();
                QString text = layer->DescriptionText();
                // The pair has to be replaced before the single carriage return. The other way
                // round, each "\r\n" would leave a space followed by a line feed.
                text.replace(u"\r\n"_s, u" "_s).replace(u'\r', u' ');
                record->SetValue(0, Object.GetProjectID());
                record->SetValue(1, QString::number(Hit.GetLocationID()));
                // The new record is already part of the count, so numbering starts at 1, and a
                // missing layer leaves no gap in it. The field positions 0 to 6 follow the export
                // structure.
                record->SetValue(2, QString::number(data->RecordCount()));
                record->SetValue(3, numberText(top));
                record->SetValue(4, numberText(layer->Bottom()));
                record->SetValue(5, layer->GroundUnit());
                record->SetValue(6, text);
                top = layer->Bottom();
            }
            if (data->RecordCount() > 0)
                Database.InsertTableData(exportTable, *work, true);
            ++FLastJobCounts.Done;
            return true;
        });
}

// ---------------------------------------------------------------------------------------------
// Layer queries over the hits

qint32 TKClass_KQQuery::DoKLQ(TPJO_Database& Database, const QString& PrjDefsPool, qint32 Option,
                              const QString& ResultName, TK_Kolvex* ErrorGroup, qint32 OperationID,
                              TSVQ_LayerQueryOperation OperationKind, TK_Kolvex& LayerQuery, TPJO_PrjDefs& PrjDefs,
                              quint16& KLQ_ID)
{
    using namespace TK_KQQueryJobs_impl;
    // Cleared at once, so the caller sees 0 if an exception leaves this method before the
    // execution is registered.
    KLQ_ID = 0;
    FLastJobCounts = {};
    IKolvexSystemQueries& engine = KolvexSystemQueries();
    // Without the layer-query engine this refuses before anything is written.
    const QString objectType = engine.LayerQueryObjectType(LayerQuery);
    // The result tables have to exist before the execution is registered and before any rows are
    // inserted.
    Database.LAYERQUERIES_PrepareTables(tddl_CheckOrCreate);
    // The returned number ties the run together: it becomes KLQ_ID, the name of the project
    // definition, and is passed to the engine with every table that is classified.
    const qint32 executionID =
        engine.AddKLQInfoToDatabase(LayerQuery, Database, OperationKind, OperationID, ResultName, Option);
    KLQ_ID = quint16(executionID);

    // The project definition of the execution, stored before any object is touched.
    TKOwned<TPJO_PrjDefObj> owned(new TPJO_PrjDefObj());
    // A plain pointer for filling in the definition, while owned keeps the ownership. If storing
    // fails, the definition is released as the exception passes through.
    TPJO_PrjDefObj* definition = owned.get();
    try {
        definition->Obj_Ident = Database.PRJDEF_GetFirstFreeID();
        definition->Obj_Desc = kExecutionKind;
        definition->Obj_Name = QString::number(executionID);
        definition->SetObjOwner(Database);
        Database.PRJDEF_HandleData(1, PrjDefsPool, definition, nullptr);
    } catch (const std::exception& e) {
        // Raises again with the object identifier in the text, so no hit is processed without a
        // stored definition.
        ReraiseWithMessage(e, 2, kMsgPrjDefNotAdded,
                           {GetResMessage(kMsgLayerQueries), kExecutionKind, definition->Obj_Ident});
    }
    // Handed over only after storing succeeded, so PrjDefs receives no definition that is absent
    // from the database. From here on the list owns it, and definition should not be used any
    // more.
    PrjDefs.Add(std::move(owned));

    TKOwned<TKClass_Table> work = Database.CreateTableFromDatabaseStr(kResultStructure);
    if (!work)
        return 0;
    const QString resultTable = Database.KDO_GetPrjTabName(kResultTable);
    // Counts the reports made, not the objects processed, and is what the method returns. With an
    // ErrorGroup a hit adds at most one. Without one, an object with two failing tables adds two.
    qint32 put = 0;
    const auto putIntoGroup = [&](const TKClass_KQResultObject& Hit, const QString& Prefix) {
        if (addToGroup(*this, ErrorGroup, Hit, Prefix))
            ++put;
    };

    KQForEachHitObject(
        *this, GetResMessage(kMsgLayerQueries), layerQueryLoadSet(),
        [&](const TKClass_KQResultObject& Hit, TKClass_KolvexObject& Object, TKClass_DatabaseProject&) {
            const QString type = Object.GetObjectDescriptor();
            // The layer query applies to one object type. Other objects are reported as "LOCTYPE:
            // " and do not appear in the Done or ReadOnly counts.
            if (!sameText(type, objectType)) {
                putIntoGroup(Hit, u"LOCTYPE: "_s);
                return true;
            }
            if (Object.GetObjectReadOnly()) {
                ++FLastJobCounts.ReadOnly;
                return true;
            }
            // The layer tables to classify.
            TKOwned<TKClass_Table> groundTable;
            // Holds plain pointers, either into Object or to groundTable. For that reason
            // groundTable is declared outside the branch that fills it: it must live until the
            // loop over the tables is finished.
            QList<const TKClass_Table*> tables;
            if (sameText(type, kBoreholeLog)) {
                groundTable = TK_Kolvex::CreateRoot<TKClass_Table>();
                Object.SVQ_GroundDescriptionPrepareTable(*groundTable);
                if (groundTable->GetRecordCount() > 0)
                    tables.append(groundTable.get());
            } else {
                // Stays empty if the object has no type definitions, and an empty descriptor leads
                // to the fallback on layer versions below.
                QString layerTable;
                if (const TKClass_ObjectTypeDefinitions* definitions = Object.GetObjectTypeDefinitions())
                    definitions->GetLayerQueryTableDescriptor(type, layerTable);
                const TKClass_TableStructure* structure =
                    layerTable.isEmpty() ? nullptr : Object.TABLES_FindStructure(layerTable);
                // The configured table is used only if its structure is a layer description.
                // Otherwise the layer versions with records are taken, provided the object knows
                // that structure. If the configured table is merely absent from the object, there
                // is no fallback and nothing is classified.
                if (structure && structure->Description()->Tab_Type() == kLayerDescription) {
                    if (const TKClass_Table* table = Object.TABLES_FindTable(layerTable))
                        tables.append(table);
                } else if (Object.TABLES_FindStructure(kLayerVersions)) {
                    for (qsizetype i = 0; Object.SVTabs && i < Object.SVTabs->Count(); ++i) {
                        const TKClass_Table* version = Object.SVTabs->Table(i);
                        if (version && version->GetRecordCount() > 0)
                            tables.append(version);
                    }
                }
            }
            for (const TKClass_Table* table : std::as_const(tables)) {
                // The work table is shared by all tables and objects, so leftovers would be stored
                // a second time under the wrong table.
                work->GetTableData()->ClearRecords();
                bool notUnique = false;
                const bool done =
                    engine.SVQ_CalcOperationLayer(LayerQuery, Object, OperationKind, *table, OperationID,
                                                  Object.GetProjectID(), executionID, *work, {}, notUnique);
                // A failure concerns this table only. The remaining tables of the object are still
                // classified, and rows already inserted stay.
                if (!done) {
                    putIntoGroup(Hit, u"PREPERR: "_s);
                    continue;
                }
                if (work->GetRecordCount() > 0)
                    Database.InsertTableData(resultTable, *work, true);
                // Only a notice: the rows have already been stored at this point, and the hit is
                // additionally put into the group.
                if (notUnique)
                    putIntoGroup(Hit, u"DUPLIDS: "_s);
            }
            // Reached also when no table was found or some of them failed, so Done counts the
            // objects handled and not the successful classifications.
            ++FLastJobCounts.Done;
            return true;
        });
    return put;
}

// Collects the rows of all objects in a table in memory and writes it as text at the end. The
// first classification creates the rows of an object, and the later ones add their value to those
// rows.
void TKClass_KQQuery::DoKLQExportMultiClassification(TPJO_Database& Database, TK_Kolvex& LayerQuery,
                                                     qint32 OperationID, const QString& LayerTableDesc,
                                                     const QString& FileName, bool GMSFormat)
{
    using namespace TK_KQQueryJobs_impl;
    Q_UNUSED(Database);
    IKolvexInteraction& interaction = KolvexInteraction();
    // Without a layer table nothing can be classified, so the user is told and no file is written.
    if (LayerTableDesc.isEmpty()) {
        interaction.Inform(GetResMessage(kMsgNoGeologicalLogs), GetResMessage(kMsgAnalyseError), mtError);
        return;
    }
    IKolvexSystemQueries& engine = KolvexSystemQueries();
    const QString objectType = engine.LayerQueryObjectType(LayerQuery);
    QList<IKolvexSystemQueries::TMultiClassificationItem> items;
    // If this is false every object is skipped below, but the file is still written and reported.
    const bool hasCalculation = engine.GetMultiClassification(LayerQuery, OperationID, items);

    TKOwned<TKClass_Table> exportTable = TK_Kolvex::CreateRoot<TKClass_Table>();
    TKClass_FieldDefs* fields = exportTable->GetFieldDefs();
    fields->AddField(GetResMessage(kMsgBoreholeName), u"C"_s, 255, 0);
    fields->AddField(u"XCOORD"_s, u"N"_s, 15, 5);
    fields->AddField(u"YCOORD"_s, u"N"_s, 15, 5);
    fields->AddField(u"ZCOORDB"_s, u"N"_s, 15, 5);
    // GMS files have no end depth column, because their layer boundaries are expressed as heights
    // in ZCOORDB.
    if (!GMSFormat)
        fields->AddField(GetResMessage(kMsgEndDepth), u"N"_s, 15, 5);
    // Every classification gets its column, also one whose Exists is false. That keeps the column
    // number start + k valid for each item.
    for (const auto& item : std::as_const(items))
        fields->AddField(item.Name, u"C"_s, 255, 0);
    // Index of the first classification column: after name, X, Y and Z it is 4, and with the end
    // depth in between it is 5.
    const qint32 start = GMSFormat ? 4 : 5;
    TKClass_TableData* rows = exportTable->GetTableData();

    KQForEachHitObject(
        *this, GetResMessage(kMsgLayerQueries), layerQueryLoadSet(),
        [&](const TKClass_KQResultObject& Hit, TKClass_KolvexObject& Object, TKClass_DatabaseProject&) {
            if (!hasCalculation || !sameText(Object.GetObjectDescriptor(), objectType))
                return true;
            const TKClass_Table* layerTable = Object.TABLES_FindTable(LayerTableDesc);
            if (!layerTable)
                return true;
            // The row at which this object starts in the common table. Later classifications find
            // their rows relative to it.
            const qsizetype first = rows->RecordCount();
            qsizetype own = 0;   // the rows of this object
            const double elevation = Object.GENDATA_GetElevation();
            for (qsizetype k = 0; k < items.size(); ++k) {
                if (!items[k].Exists)
                    continue;
                // A new result table for each classification, so nothing is carried over from the
                // item before. The results stay in memory and are not inserted into the database,
                // and the execution number passed along is 0.
                TKOwned<TKClass_Table> result = TPJO_Database::CreateTableFromSystemStr(kResultStructure);
                if (!result)
                    return true;
                bool notUnique = false;
                engine.SVQ_CalcOperationLayer(LayerQuery, Object, klqo_class, *layerTable, items[k].ID,
                                              Object.GetProjectID(), 0, *result, qlcop_WithoutSubLayers, notUnique);
                const qsizetype count = result->GetRecordCount();
                if (count == 0)
                    continue;
                const qint32 depthField = result->GetFieldDefs()->FindFieldIndex(u"DEPTHTO"_s);
                const qint32 valueField = result->GetFieldDefs()->FindFieldIndex(u"RES_VALUE"_s);
                // Only the item at position 0 creates rows, one for each result record. If it
                // delivers none, own stays 0 and the object contributes nothing to the file.
                if (k == 0) {
                    double previous = 0;
                    for (qsizetype r = 0; r < count; ++r) {
                        const double depth = result->GetRecord(r)->GetValueReal(depthField);
                        TKClass_Record* row = rows->AppendRecord();
                        row->SetValue(1, numberText(Object.GENDATA_GetX()));
                        row->SetValue(2, numberText(Object.GENDATA_GetY()));
                        if (GMSFormat) {
                            row->SetValue(0, validFileName(Hit.VisName()));
                            // In the GMS form a row gives the height of the layer's top. With an
                            // elevation of 10 and depths of 2 and 5, the rows get 10 and 10 - 2 =
                            // 8. The other form repeats the elevation 10 and writes 2 and 5 into
                            // the end depth column.
                            row->SetValue(3, numberText(r == 0 ? elevation : elevation - previous));
                        } else {
                            row->SetValue(0, Hit.VisName());
                            row->SetValue(3, numberText(elevation));
                            row->SetValue(4, numberText(depth));
                        }
                        previous = depth;
                    }
                    // The closing GMS row is not included here, so no classification value can
                    // overwrite it.
                    own = count;
                    // The closing row gives the bottom of the last layer, as the rows before it
                    // state only tops. In the example above previous is 5 by now, so its height is
                    // 10 - 5 = 5. It carries the fixed value 99 in the first classification
                    // column.
                    if (GMSFormat) {
                        TKClass_Record* closing = rows->AppendRecord();
                        closing->SetValue(0, validFileName(Hit.VisName()));
                        closing->SetValue(1, numberText(Object.GENDATA_GetX()));
                        closing->SetValue(2, numberText(Object.GENDATA_GetY()));
                        closing->SetValue(3, numberText(elevation - previous));
                        closing->SetValue(start, u"99"_s);
                    }
                }
                // Later classifications fill only the rows of this object, by position.
                for (qsizetype r = 0; r < count && r < own; ++r) {
                    // Empty values and anything that reads as zero, such as "0" or "0.0", leave
                    // the cell blank. Texts that are not numbers are kept as they are.
                    const QString value = result->GetRecord(r)->GetValue(valueField).trimmed();
                    bool isNumber = false;
                    const double number = value.toDouble(&isNumber);
                    if (value.isEmpty() || (isNumber && number == 0))
                        continue;
                    // For example, with first = 7, the third record (r = 2) of the second
                    // classification (k = 1) goes to row 9, and in the GMS form to column 4 + 1 =
                    // 5.
                    rows->Record(first + r)->SetValue(qint32(start + k), value);
                }
            }
            return true;
        });

    // Reached after a cancelled run too, so the file then holds the objects finished up to that
    // point.
    TStringList lines;
    exportTable->CreateASCII(lines, u',', true);
    SaveTextFileUTF8(FileName, lines.Text());
    interaction.Inform(GetResMessageFmt(kMsgFileSaved, {FileName}), GetResMessage(kMsgDataTransfer), mtInformation);
}
