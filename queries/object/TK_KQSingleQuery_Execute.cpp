// Running a single query: the rows of its SQL text become hits of the owning object query.
#include "queries/object/TK_KQSingleQuery.h"

#include "config/KolvexConfigServices.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/NumberParsing.h"
#include "db/commands/KDO_CommandObjects.h"
#include "db/connection/KDO_SQLTrace.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_KQResult.h"
#include "db/project/TK_ProjectParams.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQQuery.h"
#include "queries/object/TK_KQWhere.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"

#include <QtCore/QHash>

#include <algorithm>
#include <cmath>
#include <optional>

namespace TK_KQSingleQuery_Execute_impl {
namespace {

constexpr quint16 kMsgUserSQLRefused = 10349;

// The first ten characters of a location hit: the project id and the number with four digits.
QString locationKey(const QString& PrjID, qint32 LocID)
{
    return PrjID + QString::number(LocID).rightJustified(4, u'0');
}

// A number column read as text ("12", or "12.0" from a driver that reads decimals); any other
// text raises the conversion error.
qint32 rowNumber(const QString& Value)
{
    const QString trimmed = Value.trimmed();
    qint32 number = 0;
    if (TryTextToInt32(trimmed, number))
        return number;
    bool ok = false;
    const double real = trimmed.toDouble(&ok);
    if (ok && std::isfinite(real) && real == std::floor(real) && std::fabs(real) < 2147483647.0)
        return qint32(real);
    return TextToInt32(trimmed);
}

// The hits of the result as the duplicate check finds them: a location by its project id and
// number (the first hit of the ten characters, as FindLocationObject), a measuring point by its
// identifier (as FindMesPointObject). Kept up to date while a run adds hits.
class THitIndex {
public:
    THitIndex(const TKClass_KQResultObjects& Objects, TKQ_QueryResultType ResultType)
    {
        FHits.reserve(Objects.Count());
        for (qsizetype i = 0; i < Objects.Count(); ++i) {
            TKClass_KQResultObject* hit = Objects.Object(i);
            if (!hit)
                continue;
            if (ResultType == kqqrt_mes && hit->IsMesPoint())
                Add(hit->ObjectIdent(), hit);
            else if (ResultType == kqqrt_loc && hit->IsLocation())
                Add(hit->GetSVObjectID(), hit);
        }
    }
    TKClass_KQResultObject* Find(const QString& Key) const { return FHits.value(Key); }
    void Add(const QString& Key, TKClass_KQResultObject* Hit)
    {
        if (!FHits.contains(Key))
            FHits.insert(Key, Hit);
    }

private:
    QHash<QString, TKClass_KQResultObject*> FHits;
};

// Location hits named by their numbers (a template without view fields) take the objects'
// names from the register, as the object manager shows them: one read per project and chunk of
// numbers. A failing read leaves the numbers; the trace names the failure.
void nameLocationsFromRegister(TPJO_Database& Database, const QList<TKClass_KQResultObject*>& Hits)
{
    constexpr qsizetype kChunk = 200;
    QHash<QString, QList<TKClass_KQResultObject*>> byProject;
    for (TKClass_KQResultObject* hit : Hits)
        byProject[hit->GetPRJID()].append(hit);
    const QString table = Database.KDO_GetPrjTabName(QStringLiteral("LOC_LOCREG"));
    for (auto project = byProject.cbegin(); project != byProject.cend(); ++project) {
        const QString prjID = QString(project.key()).replace(u'\'', QStringLiteral("''"));
        const QList<TKClass_KQResultObject*>& hits = project.value();
        for (qsizetype from = 0; from < hits.size(); from += kChunk) {
            QHash<qint32, TKClass_KQResultObject*> byNumber;
            QStringList numbers;
            for (qsizetype i = from; i < std::min(hits.size(), from + kChunk); ++i) {
                byNumber.insert(hits.at(i)->GetLocationID(), hits.at(i));
                numbers.append(QString::number(hits.at(i)->GetLocationID()));
            }
            const QString condition = QStringLiteral("PRJ_ID = '%1' AND LOCID IN (%2)").arg(prjID, numbers.join(u','));
            try {
                const QString sql = Database.KDO_CreateSimpleSelect(table, false, QStringLiteral("LOCID,LONGNAME"),
                                                                    condition, QString());
                TKOwned<TKClass_Table> names = TK_Kolvex::CreateRoot<TKClass_Table>();
                Database.ReadTableContentReadOnly(TKDO_DF_SQLCmd(sql), *names, -1, rtcoo_ExpandStructure);
                const TKClass_TableData* rows = names->GetTableData();
                for (qsizetype r = 0; r < rows->RecordCount(); ++r) {
                    const TKClass_Record* row = rows->Record(r);
                    TKClass_KQResultObject* hit = row ? byNumber.value(rowNumber(row->GetValue(0))) : nullptr;
                    const QString name = row ? row->GetValue(1).trimmed() : QString();
                    if (hit && !name.isEmpty())
                        hit->SetVisName(name);
                }
            } catch (const std::exception& e) {
                KDO_TraceNote(QStringLiteral("Object names of the hits not read"), e);
                return;
            }
        }
    }
}

} // namespace
} // namespace TK_KQSingleQuery_Execute_impl

void TKClass_KQSingleQuery::ExecuteProjekt(TPJO_Database& Database, const TKClass_ProjectParams& Project,
                                           TKQ_ParamsSourceOptions Options)
{
    Execute(Database, &Project, Options);
}

void TKClass_KQSingleQuery::ExecuteDatabase(TPJO_Database& Database, TKQ_ParamsSourceOptions Options)
{
    Execute(Database, nullptr, Options);
}

void TKClass_KQSingleQuery::Execute(TPJO_Database& Database, const TKClass_ProjectParams* Project,
                                    TKQ_ParamsSourceOptions Options)
{
    using namespace TK_KQSingleQuery_Execute_impl;
    // 1. Nothing without the object query the hits belong to.
    Inserted = 0;
    TKClass_KQQuery* owner = GetOwnerQuery();
    if (!owner)
        return;
    // 2. The parameters; a required one without value stops the run before anything is sent.
    if (Options & KQParamsSourceBit(tsqps_DisableDialog)) {
        if (GetQueryType() != kqsqt_UserSQL) {
            GetWhere()->CheckFinalConditions();
            CheckRequiredParams();
        }
    } else if (!ParamsNeeded(Options, Database)) {
        return;
    }
    TKClass_KQResult* result = owner->GetQueryResult();
    // 3. The project is listed for its hits.
    if (Project)
        result->CheckAddProject(*Project);
    // 4. A later query of a sequence only keeps the hits it finds again.
    const TKClass_KQQueries* queries = owner->GetQueries();
    const bool follower = queries->ExecuteSequence() && queries->GetSequenceQueries()->IndexOf(this) > 0;
    // 5. The text.
    const TKQ_QueryResultType resultType = owner->GetQueryResultType();
    const bool forDatabase = !Project;
    const QString sql = forDatabase ? GetDatabaseSQL(Database, resultType, false, true, true)
                                    : GetProjektSQL(Database, Project->PrjID(), resultType, false, true, true);
    LastExecuteSQL = sql;
    const bool check = follower || MustCheckDuplicateInsert(sql);
    // 6. The rows, read-only. A refused text always raises; a database error only without
    // IgnoreSQLError, which goes on with what was read.
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    const auto passOver = [&](const std::exception& e) {
        if (!GetTemplateDef()->IgnoreSQLError())
            return false;
        KDO_TraceNote(QStringLiteral("Query error ignored in \"%1\"").arg(QueryName()), e);
        RecCnt = qint32(table->GetRecordCount());
        return true;
    };
    try {
        RecCnt = Database.ReadTableContentReadOnly(TKDO_DF_SQLCmd(sql), *table, -1, rtcoo_ExpandStructure);
    } catch (const EKolvexError& e) {
        if (e.KDError() == kMsgUserSQLRefused || !passOver(e))
            throw;
    } catch (const std::exception& e) {
        if (!passOver(e))
            throw;
    }
    // 7. The hits, under the busy cursor; the extended conditions first filter the rows.
    const TKBusyCursorScope busy;
    if (GetWhere()->UseExtendedSyntax() && table->GetRecordCount() > 0)
        ApplyExtendedConditions(*table, Database);
    TKClass_KQResultObjects* hits = result->GetObjects();
    std::optional<THitIndex> index;
    if (check)
        index.emplace(*hits, resultType);
    const qint32 fieldCount = qint32(table->GetFieldDefs()->Count());
    const TKClass_TableData* rows = table->GetTableData();
    TKOwned<TKClass_ProjectParams> newProject;
    QString listedPrjID = Project ? Project->PrjID() : QString();
    // Without view fields the rows bring no names.
    const bool namedByRegister =
        resultType == kqqrt_loc && GetQueryType() != kqsqt_UserSQL && GetVisuals()->Count() == 0;
    QList<TKClass_KQResultObject*> unnamed;
    // 8. One hit per row.
    for (qsizetype r = 0; r < rows->RecordCount(); ++r) {
        const TKClass_Record* row = rows->Record(r);
        if (!row)
            continue;
        QString id;
        QString prjID;
        qint32 number = 0;
        QString key;
        if (resultType == kqqrt_mes) {
            id = row->GetValue(0).left(16);
            prjID = forDatabase ? id.left(6) : Project->PrjID();
            key = id;
        } else {
            if (forDatabase) {
                prjID = row->GetValue(0).trimmed();
                number = rowNumber(row->GetValue(1));
            } else {
                prjID = Project->PrjID();
                number = rowNumber(row->GetValue(0));
            }
            key = locationKey(prjID, number);
        }
        TKClass_KQResultObject* existing = index ? index->Find(key) : nullptr;
        if (follower) {
            if (existing)
                existing->KeepSequence = true;
            continue;
        }
        if (existing)
            continue;
        ++Inserted;
        if (forDatabase && prjID != listedPrjID) {
            if (!result->GetProjects()->FindProjectParams(prjID)) {
                if (!newProject)
                    newProject = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
                newProject->SetPrjID(prjID);
                newProject->SetPrjDatabaseName(Database.DatabaseName());
                result->CheckAddProject(*newProject);
            }
            listedPrjID = prjID;
        }
        const QString name = GetResultVisName(forDatabase, resultType, *row, fieldCount);
        TKClass_KQResultObject* hit = resultType == kqqrt_mes ? hits->AddMesPointObject(id, name)
                                                              : hits->AddLocationObject(prjID, number, name);
        hit->ParentSingleQuery = this;
        if (index)
            index->Add(key, hit);
        if (namedByRegister)
            unnamed.append(hit);
    }
    if (!unnamed.isEmpty())
        nameLocationsFromRegister(Database, unnamed);
    // 9. The intersection.
    if (follower)
        hits->RemoveUnkeepedSequenceObjects();
}

QString TKClass_KQSingleQuery::GetResultVisName(bool ForDBQuery, TKQ_QueryResultType ResultType,
                                                const TKClass_Record& Record, qint32 FieldCount) const
{
    const qint32 first = GetVisualStartField(ForDBQuery, ResultType);
    const TKClass_KQVisuals* visuals = GetVisuals();
    const qint32 last = GetQueryType() == kqsqt_UserSQL ? FieldCount - 1 : first + qint32(visuals->Count()) - 1;
    QString name;
    for (qint32 i = first; i <= last && i < FieldCount; ++i) {
        name += Record.GetValue(i);
        if (i - first < visuals->Count()) {
            if (const TKClass_KQVisual* visual = visuals->Visual(i - first))
                name += visual->ExtendText();
        }
    }
    if (name.isEmpty() && first - 1 < FieldCount)
        name = Record.GetValue(first - 1);
    return name;
}

void TKClass_KQSingleQuery::ApplyExtendedConditions(TKClass_Table& Table, TPJO_Database& Database)
{
    if (Table.GetRecordCount() == 0)
        return;
    // The columns are the fields of the select list, described as the object types do.
    TKClass_FieldDefs* fields = Table.GetFieldDefs();
    for (qsizetype i = 0; i < FSelectList.size() && i < fields->Count(); ++i)
        fields->GetFieldDef(i)->SetField_Name(FSelectList.at(i));
    if (const auto* types = dynamic_cast<const TKClass_ObjectTypeDefinitions*>(&Database.DatabaseOTD()))
        types->CorrectFieldEntriesByObjectTypeDef(*fields);
    TStringList dictionaries;
    fields->GetDictionaryList(&dictionaries);
    if (dictionaries.Count() > 0) {
        if (IKolvexConfigDictionaries* registration = KolvexConfigDictionaries())
            registration->LoadDictionaryList(dictionaries.ToQStringList(), &Database);
    }
    Table.MakeSelection(GetWhere()->GetWhereClausel(false, false, true), Database.MultiJoker(), Database.SingleJoker());
}
