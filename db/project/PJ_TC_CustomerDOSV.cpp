// The geothermal site assessment of a point: the objects of an object table around the point,
// their layer conductivities averaged per depth interval.
#include "db/project/PJ_TC.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/NumberUtils.h"
#include "db/project/PJ_MapServices.h"
#include "db/project/PJ_ProjectObjects.h"
#include "db/project/TK_DOSVGeothermic.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_ProjectParams.h"
#include "tables/KolvexSelections.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

#include <QtCore/QHash>

#include <cmath>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace PJ_TC_CustomerDOSV_impl {
namespace {

// The missing-table and missing-field texts also cover refused names, so a malformed name and an
// unknown one look the same to the user.
constexpr quint16 kMsgTableMissing = 1879;
constexpr quint16 kMsgFieldMissing = 7353;
constexpr quint16 kMsgRecalculation = 1494;
constexpr quint16 kMsgThermalConductivity = 4714;

// The two descriptors beginning with "%" name tables made at run time on the destination object; a
// second run finds them by these names and refills them.
const QString kSearchResult = u"%SEARCHRESULT"_s;
const QString kGeothermicLog = u"%GEOTHERMICLOG"_s;
// The layers are read from this table of each object found; an object without it contributes
// nothing.
const QString kLayerTable = u"SV_V0001"_s;
// These texts are the field names of the extra result columns, not just captions.
const QString kDistance = u"Abstand"_s;
const QString kRangeFrom = u"Bereich von"_s;
const QString kRangeTo = u"Bereich bis"_s;
const QString kUsed = u"Verwendet"_s;

// The fixed columns of a candidate, the coordinate fields in places 2 and 3.
enum TCandidateColumn : qint32 { ccPrjID, ccLocID, ccX, ccY, ccZ, ccLongName, ccMaxDepth, ccGISGW, ccGeolPos, ccCount };

// Table and field names are joined into the SQL text, where they cannot be bound as parameters, so
// the form is kept narrow: 1 to 64 characters, ASCII letters, digits and underscores, no digit in
// front.
bool isPlainName(const QString& name)
{
    // The empty test must come first, because front() needs at least one character.
    if (name.isEmpty() || name.size() > 64 || name.front().isDigit())
        return false;
    // isLetterOrNumber also accepts letters such as "ä"; the limit of 128 leaves those out.
    for (const QChar c : name)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'_')
            return false;
    return true;
}

// The search table's structure; its descriptor and the coordinate fields must name a table and
// fields of the database's object types, else the search is refused.
const TKClass_TableStructure& searchStructure(const IKolvexObjectTypeDefinitions& Definitions,
                                              const TKClass_DOSVGeothermic& P)
{
    const TKClass_TableStructures* structures = Definitions.GetTableStructures();
    // The form of the name is checked before the lookup. A bad name, absent structures and an
    // unknown descriptor all give null and share the exception below.
    const TKClass_TableStructure* structure =
        isPlainName(P.SearchTable()) && structures ? structures->TableStructureByDescriptor(P.SearchTable()) : nullptr;
    if (!structure)
        throw EKolvexError::CreateStr(GetResMessage(kMsgTableMissing) + u" ("_s + P.SearchTable() + u')');
    // Both coordinate fields must exist in this very table, since the query compares them and the
    // distance is computed from them.
    for (const QString& field : {P.SearchXField(), P.SearchYField()})
        if (!isPlainName(field) || !structure->FieldDefs()->HasField(field))
            throw EKolvexError::CreateResFmt(kMsgFieldMissing, {field, P.SearchTable()});
    return *structure;
}

// A number text of a record or a GIS value as integer; 0 for anything else.
qint32 integerOf(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // "12.6" gives 13, while an empty text, "abc" and "nan" give 0. The callers for the geological
    // position and the ground level therefore read 0 as no value.
    return ok && std::isfinite(value) ? qint32(std::lround(value)) : 0;
}

// The value of the GIS file at the search point; raises without installed map services.
QString gisValue(const TKClass_DOSVGeothermic& P, const QString& File, const QString& Field)
{
    IKolvexGISPointValues* gis = KolvexGISPointValues();
    if (!gis)
        throw EKolvexError::CreateStr(u"The GIS file '"_s + File + u"' cannot be read: no map services are installed."_s);
    const TKClass_KolvexConfig* config = ProgramConfig();
    // Macros in the file name are resolved through the configuration; without one the name is used
    // as given.
    const QString path = config ? config->RootMacroToPath(File) : File;
    return gis->GetFieldValueFromGISFile(path, Field, P.SourceEPSG(), P.SearchX(), P.SearchY());
}

// The run-time structure of the descriptor on the object's type, created or emptied, and its
// table with the fields given.
TKClass_Table& runtimeTable(IKolvexProjectObjects& Objects, TK_Kolvex& Object, const QString& Descriptor,
                            const QString& Name, quint16 TableType, const TKClass_FieldDefs& Fields)
{
    // The destination's own type definitions are extended here, not those of the database
    // searched.
    TKClass_ObjectTypeDefinitions* definitions = Objects.ObjectTypeDefinitionsOf(Object);
    if (!definitions)
        throw EKolvexError::CreateStr(GetResMessage(kMsgTableMissing) + u" ("_s + Descriptor + u')');
    TKClass_TableStructure* structure = definitions->TableStructureByDescriptor(Descriptor);
    // The structure is created on the first run and found again on later ones, so it is not added
    // twice.
    if (!structure)
        structure = definitions->AddRuntimeStructure(Objects.ObjectDescriptorOf(Object), Descriptor, Name, 0,
                                                     TableType, 1);
    // Set for a found structure too, because the fields depend on the search table and may differ
    // from the last run.
    structure->FieldDefs()->AssignClass(&Fields);
    TKClass_Table* table = Objects.TABLES_FindTable(Object, Descriptor);
    if (table) {
        // The old records go before the fields change, so no record laid out for the former fields
        // meets the new ones.
        table->GetTableData()->ClearRecords();
        table->GetFieldDefs()->AssignClass(&Fields);
    } else {
        table = Objects.TABLES_CreateObjectTable(Object, *structure);
    }
    // Checked for both branches, which lets the function return a reference.
    if (!table)
        throw EKolvexError::CreateStr(GetResMessage(kMsgTableMissing) + u" ("_s + Descriptor + u')');
    return *table;
}

// The distance class: 1 plus the number of distances the distance exceeds, counting from the
// smallest and stopping at the first it does not exceed.
qint32 distanceClass(const TKClass_IDList* Distances, double Distance)
{
    // With the distances 100, 500 and 1000, a distance of 100 gives class 1, 300 gives 2 and 2000
    // gives 4. Without a list the class is 1.
    qint32 result = 1;
    for (qsizetype i = 0; Distances && i < Distances->Count(); ++i) {
        // Stopping here relies on ascending distances. A distance equal to a limit belongs to the
        // nearer class.
        if (Distance <= double(Distances->GetID(i)))
            break;
        ++result;
    }
    return result;
}

// Adds the part of [Top, Bottom] inside [GapTop, GapBottom] to the interval; whether it added.
bool addPart(TGeothermicIntervall& I, double Top, double Bottom, double GapTop, double GapBottom, double W)
{
    // The layer is cut to the gap: a layer from 3 to 8 in a gap from 6 to 10 leaves 6 to 8.
    const double from = std::max(Top, GapTop);
    const double to = std::min(Bottom, GapBottom);
    // Ranges that merely touch add nothing, so an object without real thickness in the interval is
    // not counted as used.
    if (!(to > from))
        return false;
    // Conductivity is summed weighted by thickness, and the thickness is summed beside it; the log
    // divides the two. 2 m at 1.5 and 3 m at 2.0 give 9 / 5 = 1.8.
    I.SummeEntzug += W * (to - from);
    I.SummeMaecht += to - from;
    // The covered range grows with each part, which shrinks the gaps offered to the layers that
    // follow.
    I.MinDepth = std::min(I.MinDepth, from);
    I.MaxDepth = std::max(I.MaxDepth, to);
    return true;
}

// The projects the assessment opens, released when it ends: projects of the database list that
// were not loaded before are removed from it again; projects outside a list are owned here.
class TVirtualProjects {
public:
    // Keeps a reference, so the database must outlive this object.
    explicit TVirtualProjects(TPJO_Database& Database) : FDatabase(Database) {}
    // Copying is ruled out because the destructor of a copy would remove the same projects again.
    TVirtualProjects(const TVirtualProjects&) = delete;
    TVirtualProjects& operator=(const TVirtualProjects&) = delete;
    ~TVirtualProjects()
    {
        TKClass_Databases* list = GetDatabases();
        for (const QString& id : std::as_const(FListed)) {
            // Caught per project, so one failed removal does not keep the others in the list and
            // no exception leaves the destructor.
            try {
                TKOwned<TKClass_ProjectParams> params = TK_Kolvex::Create<TKClass_ProjectParams>();
                params->SetPrjID(id);
                params->SetPrjDatabaseName(FDatabase.DatabaseName());
                if (list)
                    list->RemoveProject(*params);
            } catch (...) {
            }
        }
    }

    // The reference returned is good as long as this object lives; the destructor gives the
    // projects up.
    TK_Kolvex& Needed(const QString& PrjID)
    {
        if (auto found = FOwned.find(PrjID); found != FOwned.end())
            return *found->second;
        TKClass_Databases* list = GetDatabases();
        // A database known to the list lets the list keep the project; otherwise the project is
        // created, opened and owned here.
        if (list && list->FindDataBaseItem(FDatabase.DatabaseName())) {
            // Must be asked before the project is requested, because afterwards it would be found
            // in either case and a project already in use could be removed at the end.
            const bool loaded = list->FindProject(FDatabase.DatabaseName(), PrjID) != nullptr;
            TK_Kolvex* project = list->VirtualProjectNeeded(FDatabase, PrjID);
            if (!project)
                throw EKolvexError::CreateStr(u"The project '"_s + PrjID + u"' cannot be opened."_s);
            if (!loaded && !FListed.contains(PrjID))
                FListed.append(PrjID);
            return *project;
        }
        IKolvexProjectObjects& objects = ProjectObjectsNeeded();
        TKOwned<TKClass_ProjectParams> params = TK_Kolvex::Create<TKClass_ProjectParams>();
        params->SetPrjID(PrjID);
        params->SetPrjDatabaseName(FDatabase.DatabaseName());
        TKOwned<TK_Kolvex> project = objects.NewProject(FDatabase, *params, nullptr);
        // Opened before it is stored, so a project that fails to open is released and not handed
        // out by a later call.
        objects.PROJECT_Open(*project);
        // Taken before the move, which empties the local owner but leaves the project where it is.
        TK_Kolvex& result = *project;
        FOwned.emplace(PrjID, std::move(project));
        return result;
    }

private:
    TPJO_Database& FDatabase;
    // Ids of the projects this assessment brought into the list; those loaded earlier are left out
    // so that they stay.
    QStringList FListed;
    std::map<QString, TKOwned<TK_Kolvex>> FOwned;
};

} // namespace
} // namespace PJ_TC_CustomerDOSV_impl

// Validates the search, collects the objects within the distance into the result table, lets them
// fill the depth intervals from nearest to farthest and writes the means to the log. Objects that
// added nothing are dropped from the results at the end. Distances and depths share the unit of
// the coordinates and elevations.
void TPJO_Database::DOSV_CalculateGeothermic(const TKClass_DOSVGeothermic& P, TK_Kolvex& D)
{
    using namespace PJ_TC_CustomerDOSV_impl;
    IKolvexProjectObjects& objects = ProjectObjectsNeeded();
    IKolvexInteraction& interaction = KolvexInteraction();

    // The search is checked before anything changes.
    const TKClass_TableStructure& structure = searchStructure(DatabaseOTD(), P);
    TKOwned<TKClass_FieldDefs> tableFields = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    // Works on a copy, since PRJ_ID may have to be added and the shared structure must not change.
    tableFields->AssignClass(structure.FieldDefs());
    if (!tableFields->HasField(u"PRJ_ID"_s))
        tableFields->AddFieldPrjID();
    // Read are the fixed columns and the fields the condition names.
    TKOwned<TKClass_FieldDefs> readFields = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    // The order must follow TCandidateColumn, whose values index this array, the read fields and
    // the result columns.
    const QString fixed[ccCount] = {u"PRJ_ID"_s,   u"LOCID"_s,    P.SearchXField(), P.SearchYField(), u"ZCOORDB"_s,
                                    u"LONGNAME"_s, u"S1MAXDEPTH"_s, u"GISGW"_s,       u"GEOLPOS"_s};
    qint32 column[ccCount];
    for (qint32 i = 0; i < ccCount; ++i) {
        // A table lacking one of these columns is refused here, before the query could fail on it.
        const TKClass_FieldDef* field = tableFields->FindFieldDef(fixed[i]);
        if (!field)
            throw EKolvexError::CreateResFmt(kMsgFieldMissing, {fixed[i], P.SearchTable()});
        readFields->AddClassCopyToCollection(field);
        column[i] = i;
    }
    QString parsed;
    int_OpParams operands;
    const QString condition = P.SearchCondition().trimmed();
    if (!condition.isEmpty()) {
        // The first parse runs against all fields of the table, just to learn which ones the
        // condition uses.
        ParseCondition(tableFields.get(), 0, condition, parsed, operands);
        for (qsizetype i = 0; i < operands.Count(); ++i) {
            const int_OpParam& operand = *operands.Item(i);
            // A negative index marks an operand that is no field of the table. For a field operand
            // the message shows the name without its delimiters, otherwise the whole condition.
            if (operand.FldIndex < 0)
                throw EKolvexError::CreateResFmt(
                    kMsgFieldMissing, {operand.OpType == opt_FieldValue ? operand.OpName.mid(1).chopped(1).trimmed()
                                                                        : condition,
                                       P.SearchTable()});
            const QString name = tableFields->GetFieldName(operand.FldIndex);
            // A fixed column named in the condition is already there and must not be selected
            // twice.
            if (!readFields->HasField(name))
                readFields->AddClassCopyToCollection(tableFields->GetFieldDef(operand.FldIndex));
        }
        // The second parse is needed because operands hold field positions and the rows carry the
        // read fields only. A field at place 20 of the table may sit at place 9 here, the first
        // after the nine fixed columns.
        operands.Clear();
        ParseCondition(readFields.get(), 0, condition, parsed, operands);
    }
    const qint32 maxDistance = P.GetMaxDistance();
    const TKGeothermicOperationOwned operation = CreateGeothermicOperation();
    // Display mode and depth list are set first, as the intervals are prepared from them.
    operation->SetGeothermicDisplay(lqgtd_Intervalls);
    operation->SetDepthList(P.DepthIntervals());
    operation->PrepareIntervalls();

    // 1. The destination's general data.
    objects.GENDATA_SetFieldContent(D, u"LONGNAME"_s, u"DOSV Geothermieportal"_s);
    // The coordinates are stored under the field names of the search table, so these fields depend
    // on the parameters.
    objects.GENDATA_SetFieldContent(D, P.SearchXField(), FloatToStrDot(P.SearchX()));
    objects.GENDATA_SetFieldContent(D, P.SearchYField(), FloatToStrDot(P.SearchY()));

    // 2. Legends, each may be absent.
    const IKolvexGeothermicLegend* conductivityLegend = nullptr;
    const IKolvexGeothermicLegend* distanceLegend = nullptr;
    // Without the legend service or a file both pointers stay null, and the log rows simply carry
    // no legend entry.
    if (IKolvexGeothermicLegends* legends = KolvexGeothermicLegends(); legends && !P.LegendFile().isEmpty()) {
        const TKClass_KolvexConfig* config = ProgramConfig();
        const QString file = config ? config->RootMacroToPath(P.LegendFile()) : P.LegendFile();
        conductivityLegend = legends->GeothermicLegendToDictionary(file, u"%IMDBWLF"_s, P.WLFLegendID());
        distanceLegend = legends->GeothermicLegendToDictionary(file, u"%IMDBDIS"_s, P.DISLegendID());
    }

    // 3. The geological position of the point.
    qint32 geolPos = 0;
    // 0 switches the filter off: no file or field is set, or the file gives no number at the
    // point.
    if (!P.GeolPosShape().isEmpty() && !P.GeolPosField().isEmpty())
        geolPos = integerOf(gisValue(P, P.GeolPosShape(), P.GeolPosField()));

    // 4. Candidates within the square around the point; the condition decides per row.
    QStringList selectList;
    for (qint32 i = 0; i < readFields->Count(); ++i)
        selectList.append(readFields->GetFieldName(i));
    // The names come from the checked parameters and the table's own structure; the limits are
    // bound as values.
    const QString sql = u"SELECT "_s + selectList.join(u',') + u" FROM "_s +
                        KDO_GetPrjSQLTabName(u"LOC_"_s + P.SearchTable()) + u" WHERE ("_s + P.SearchXField() +
                        u" >= "_s + Param(0) + u") AND ("_s + P.SearchXField() + u" <= "_s + Param(1) + u") AND ("_s +
                        P.SearchYField() + u" >= "_s + Param(2) + u") AND ("_s + P.SearchYField() + u" <= "_s +
                        Param(3) + u')';
    TKOwned<TKClass_Table> candidates = TK_Kolvex::CreateRoot<TKClass_Table>();
    candidates->GetFieldDefs()->AssignClass(readFields.get());
    // The limits go in the order of the parameters: lowest X, highest X, lowest Y, highest Y. For
    // X = 1000 and a distance of 50 the first two are 950 and 1050.
    ReadBoundTableData(sql,
                       {FloatToStrDot(P.SearchX() - maxDistance), FloatToStrDot(P.SearchX() + maxDistance),
                        FloatToStrDot(P.SearchY() - maxDistance), FloatToStrDot(P.SearchY() + maxDistance)},
                       *candidates, false);

    // 5. The search results, nearest first.
    TKOwned<TKClass_FieldDefs> resultFields = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    // Only the fixed columns are carried over; fields read for the condition end with the
    // candidates.
    for (qint32 i = 0; i < ccCount; ++i)
        resultFields->AddClassCopyToCollection(readFields->GetFieldDef(column[i]));
    resultFields->AddField(kDistance, u"N"_s, 20, 2);
    resultFields->AddField(kRangeFrom, u"N"_s, 20, 2);
    resultFields->AddField(kRangeTo, u"N"_s, 20, 2);
    resultFields->AddField(kUsed, u"N"_s, 1, 0);
    TKClass_Table& results = runtimeTable(objects, D, kSearchResult, u"Suchergebnisse"_s, 16, *resultFields);
    // These positions follow from the four AddField calls above, directly behind the fixed
    // columns; both must be changed together.
    const qint32 distanceField = ccCount;
    const qint32 fromField = ccCount + 1;
    const qint32 toField = ccCount + 2;
    const qint32 usedField = ccCount + 3;
    for (qsizetype r = 0; r < candidates->GetRecordCount(); ++r) {
        const TKClass_Record& row = *candidates->GetRecord(r);
        const double distance = std::hypot(row.GetValueReal(column[ccX]) - P.SearchX(),
                                           row.GetValueReal(column[ccY]) - P.SearchY());
        // The square also lets its corners through: 40 off in both directions is 56.6 away and
        // falls out at a limit of 50. A point exactly on the limit stays.
        if (distance > maxDistance)
            continue;
        if (geolPos != 0 && integerOf(row.GetValue(column[ccGeolPos])) != geolPos)
            continue;
        if (!condition.isEmpty()) {
            bool missing = false;
            QString reduced;
            try {
                // An evaluation to false skips the row, whereas a condition that cannot be
                // evaluated ends the whole assessment with an error text.
                if (!EvaluateParsedCondition(parsed, operands, &row, u'_', u'%', missing, true, false, reduced, QString()))
                    continue;
            } catch (const std::runtime_error&) {
                throw EKolvexError::CreateStr(SelectionErrorText(condition, reduced));
            }
        }
        TKClass_Record* result = results.AppendRecord();
        for (qint32 i = 0; i < ccCount; ++i)
            result->SetValue(i, row.GetValue(column[i]));
        result->SetValueReal(distanceField, 2, distance);
    }
    // Two later steps rely on this order: the ground level falls back on the first record, and
    // nearer objects fill the intervals before farther ones.
    results.SortByField(distanceField, u'N');

    // 6. The ground level at the point.
    qint32 ground = -1;
    if (!P.DGMFile().isEmpty()) {
        ground = integerOf(gisValue(P, P.DGMFile(), QString()));
        // A file without a usable number gives 0, which is turned back into the mark for unknown
        // so that the fallback applies.
        if (ground == 0)
            ground = -1;
    }
    // The nearest object lends its elevation, rounded to a whole number: 123.6 becomes 124. With
    // no file and no object, -1 is written.
    if (ground == -1 && results.GetRecordCount() > 0)
        ground = integerOf(results.GetRecord(0)->GetValue(ccZ));
    objects.GENDATA_SetFieldContent(D, u"ZCOORDB"_s, QString::number(ground));
    if (results.GetRecordCount() > 0) {
        objects.RUNTIME_AddGenDataField(D, u"GEOTHCALC"_s, u"N"_s, 1, 0, u"GEOTHCALC"_s);
        objects.GENDATA_SetFieldContent(D, u"GEOTHCALC"_s, u"1"_s);
    }

    // 7.-10. The layers of the results fill the intervals, nearest first.
    QList<TGeothermicIntervall>& intervals = operation->CalcIntervalls();
    {
        // The block ends the life of the opened projects and of the action window before the log
        // is written, also after a cancel or an exception.
        TVirtualProjects projects(*this);
        TKActionScope action(kMsgRecalculation, qint32(results.GetRecordCount()), kdaOpt_AllowCancel);
        for (qsizetype r = 0; r < results.GetRecordCount(); ++r) {
            TKClass_Record& result = *results.GetRecord(r);
            interaction.SetActionTxtInc(result.GetValue(ccLongName));
            // Cancelling ends the search for more layers but not the assessment: what was gathered
            // so far is still logged.
            if (interaction.ActionCancelled())
                break;
            const double z = result.GetValueReal(ccZ);
            // Depths are counted from the ground at the search point. With ground 120, an object
            // at 110 drilled to 50 covers 10 to 60; one at 125 covers 0 to 45, its part above the
            // ground being cut off.
            const double from = std::max(0.0, ground - z);
            const double to = ground - z + result.GetValueReal(ccMaxDepth);
            result.SetValueReal(fromField, 2, from);
            result.SetValueReal(toField, 2, to);
            // Decided from the record alone, which spares loading an object whose range is of no
            // use.
            if (!operation->IsHelpFullObject(from, to))
                continue;
            // The action window stays muted while an object is loaded and released.
            const TKActionSuppressedGuard mute;
            TK_Kolvex& project = projects.Needed(result.GetValue(ccPrjID).trimmed());
            // Declared after the mute guard and so released before it, while the window is still
            // muted.
            TKOwned<TK_Kolvex> object = objects.NewKolvexObject();
            objects.OBJECT_LoadByID(project, *object, qint16(integerOf(result.GetValue(ccLocID))));
            const TKClass_Table* layers = objects.TABLES_FindTable(*object, kLayerTable);
            // A missing table and a missing field both give -1, so the test below also guarantees
            // that layers is not null.
            const qint32 depthField = layers ? layers->GetFieldDefs()->FindFieldIndex(u"DEPTH"_s) : -1;
            const qint32 wlfField = layers ? layers->GetFieldDefs()->FindFieldIndex(u"KLQWLF"_s) : -1;
            if (depthField < 0 || wlfField < 0)
                continue;
            const double distance = result.GetValueReal(distanceField);
            // Shifts the object's depths to the ground at the point: with ground 120 and elevation
            // 110 a depth of 5 counts as 15.
            const double offset = ground - objects.GENDATA_GetElevation(*object);
            const qint32 distClass = distanceClass(P.CalculationDistances(), distance);
            for (TGeothermicIntervall& interval : intervals) {
                // A completed interval takes nothing more, so farther objects cannot change its
                // mean.
                if (interval.Complete())
                    continue;
                bool added = false;
                double previous = 0;
                for (qsizetype l = 0; l < layers->GetRecordCount(); ++l) {
                    const TKClass_Record& layer = *layers->GetRecord(l);
                    const double top = offset + previous;
                    const double w = layer.GetValueReal(wlfField);
                    if (w > 0) {
                        const double depth = layer.GetValueReal(depthField);
                        const double bottom = offset + depth;
                        // Only the uncovered parts above and below the covered range are filled,
                        // so no depth is counted twice. For an interval from 0 to 10 covered from
                        // 4 to 6, a layer from 3 to 8 adds 3 to 4 and 6 to 8, after which 3 to 8
                        // is covered.
                        if (interval.MinDepth > interval.HG)
                            added |= addPart(interval, top, bottom, interval.HG, interval.MinDepth, w);
                        if (interval.MaxDepth < interval.LG)
                            added |= addPart(interval, top, bottom, interval.MaxDepth, interval.LG, w);
                        previous = depth;
                    }
                    // Layers follow each other downwards, so once one starts below the interval
                    // the rest cannot reach it.
                    if (top > interval.LG)
                        break;
                }
                // However many layers it gave, an object counts once per interval. MaxDistance
                // holds the highest distance class of the contributors, not a length.
                if (added) {
                    ++interval.ObjectCount;
                    result.SetValueInt(usedField, 1);
                    interval.MaxDistance = std::max(interval.MaxDistance, distClass);
                }
            }
        }
    }
    // Runs backwards because deleting a record moves the later ones up. An unset mark reads as 0,
    // so untouched objects go.
    for (qsizetype r = results.GetRecordCount() - 1; r >= 0; --r)
        if (integerOf(results.GetRecord(r)->GetValue(usedField)) != 1)
            results.DeleteRecord(r);

    // 11. The geothermal log, one row per interval with thickness.
    const TKClass_TableStructure* logStructure = GetSystemStructure(u"DOSVGT"_s);
    if (!logStructure)
        throw EKolvexError::CreateStr(GetResMessage(kMsgTableMissing) + u" (DOSVGT)"_s);
    // Prepared even when there are no results, so that the log of an earlier run is emptied before
    // the return below.
    TKClass_Table& log = runtimeTable(objects, D, kGeothermicLog, GetResMessage(kMsgThermalConductivity), 2,
                                      *logStructure->FieldDefs());
    if (results.GetRecordCount() == 0)
        return;
    const TKClass_FieldDefs& logFields = *log.GetFieldDefs();
    // A field the log structure does not have is passed over, so the structure may hold fewer
    // fields than are set here.
    const auto set = [&](TKClass_Record& row, const QString& field, const QString& value) {
        const qint32 index = logFields.FindFieldIndex(field);
        if (index >= 0)
            row.SetValue(index, value);
    };
    qint32 recordID = 0;
    for (const TGeothermicIntervall& interval : std::as_const(intervals)) {
        // Leaves out intervals no layer reached and keeps the division below from dividing by
        // zero. Record ids are counted after this test and so have no gaps.
        if (!(interval.SummeMaecht > 0))
            continue;
        TKClass_Record& row = *log.AppendRecord();
        const double wlf = interval.SummeEntzug / interval.SummeMaecht;
        set(row, u"RECID"_s, QString::number(++recordID));
        set(row, u"DEPTH"_s, FloatToStrDot(interval.MaxDepth));
        set(row, u"WLF"_s, QString::number(wlf, 'f', 2));
        qint32 sortID = 0;
        // The legend is searched with the unrounded mean, while the WLF field shows two decimals.
        // The sort id is written only when an item is found.
        if (conductivityLegend && conductivityLegend->FindLegendItem(wlf, sortID))
            set(row, u"WLFLEGEND"_s, QString::number(sortID));
        if (distanceLegend && distanceLegend->FindLegendItem(interval.MaxDistance, sortID))
            set(row, u"DISTLEGEND"_s, QString::number(sortID));
        set(row, u"OBJCOUNT"_s, QString::number(interval.ObjectCount));
        set(row, u"MINDEPTH"_s, FloatToStrDot(interval.MinDepth));
        set(row, u"MAXDEPTH"_s, FloatToStrDot(interval.MaxDepth));
        set(row, u"DISTANCE"_s, QString::number(interval.MaxDistance));
    }
}
