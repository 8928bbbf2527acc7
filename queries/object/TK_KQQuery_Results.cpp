// The hits of an object query: removing them, their register rows and objects, their detail
// marks (one hit, or all hits in batches), the names of a group's hits, the data types of
// measuring-point hits and the map fragments.
#include "queries/object/TK_KQQuery.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/NumberParsing.h"
#include "db/connection/KDO_ADOConnection.h"
#include "db/connection/KDO_SQLTrace.h"
#include "db/project/PJ_TC.h"
#include "db/project/PJ_TC_MesShared.h"
#include "db/project/TK_KQResult.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MeasurementInvType.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/KolvexQueryExchange.h"

#include <QtCore/QSet>

namespace TK_KQQuery_Results_impl {
namespace {

constexpr quint16 kMsgPleaseWait = 1997;
constexpr quint16 kMsgRefreshObjectNames = 4626;
// The project has no register row of the object.
constexpr quint16 kMsgNoRegisterRow = 2025;
// The table type of the data-sequence values.
constexpr std::size_t kDataSequenceValuesTableType = 11;
// The hits whose detail marks one statement reads.
constexpr qsizetype kDetailBatch = 50;

TKClass_DatabaseProject* projectOf(TK_Kolvex* Project)
{
    return dynamic_cast<TKClass_DatabaseProject*>(Project);
}

// The open project of a hit of an executed query; none before the query ran or without it.
TKClass_DatabaseProject* executedProjectOf(const TKClass_KQQuery& Query, const TKClass_KQResultObject& Hit)
{
    return Query.IsExecuted() ? projectOf(Query.ProjektNeeded(Hit)) : nullptr;
}

// The register row of the hit, none when it is gone from the register.
const TPJO_LOCRegInfo* readRegisterRow(const TKClass_KQQuery& Query, const TKClass_KQResultObject& Hit,
                                       TPJ_LocRegLoadSet LoadSet, TUnitType UnitType)
{
    try {
        return Query.ReadLOCREGInfo(Hit, LoadSet, UnitType);
    } catch (const EKolvexError& e) {
        if (e.KDError() != kMsgNoRegisterRow)
            throw;
        return nullptr;
    }
}

// One detail check over a batch of hits: the table whose INVID values mark a hit, and whether a
// location hit counts only the values of the location itself (measuring-point number "000",
// for documents) or those of all its measuring points (for measurements).
struct TDetailCheck {
    TKQCheckDetail Check;
    const char16_t* Table;
    bool LocationOnly;
};
constexpr TDetailCheck kDetailChecks[] = {
    {chkd_mes, u"MES_MESREG", false},
    {chkd_adc, u"ADC_ADCLINK", true},
};

bool& flagOf(TKClass_KQResultObject& Hit, TKQCheckDetail Check)
{
    return Check == chkd_mes ? Hit.HasINV : Hit.HasADC;
}

// Reads the INVID values of the check for the batch, with the values bound, and marks the hits:
// a measuring point when its identifier was read, a location when a value of its project id and
// number was read (for documents one of the location itself). SQLite reads a LIKE term through
// no index: there each term also bounds the value to the range of its first ten characters, so
// that the statement looks the values up instead of comparing every row with every pattern
// (without DISTINCT, which would make it read the whole table; the values are taken once here).
void checkBatch(TPJO_Database& Database, const TDetailCheck& Check, bool MesPoints,
                const QList<TKClass_KQResultObject*>& Batch)
{
    const bool ranged = !MesPoints && Database.ADOConnection() && Database.ADOConnection()->IsSQLite();
    TStringList conditions;
    QStringList values;
    QStringList inList;
    const auto param = [&values](const QString& Value) {
        const QString name = TKDOBASDatabase::BoundParam(values.size());
        values.append(Value);
        return name;
    };
    for (TKClass_KQResultObject* hit : Batch) {
        flagOf(*hit, Check.Check) = false;
        if (MesPoints) {
            inList.append(param(hit->GetINVID()));
            continue;
        }
        const QString key = hit->GetSVObjectID();
        QString pattern;
        QString term = MesLikeObjectCondition(QStringLiteral("INVID"), key, TKDOBASDatabase::BoundParam(values.size()),
                                              Database.SingleJoker(), Database.MultiJoker(), pattern);
        values.append(pattern);
        if (ranged)
            term = QStringLiteral("INVID >= ") + param(key) + QStringLiteral(" AND INVID < ") +
                   param(key + QChar(0xFFFF)) + QStringLiteral(" AND ") + term;
        conditions.Add(term);
    }
    const QString condition = MesPoints ? QStringLiteral("INVID IN (") + inList.join(u',') + u')'
                                        : TKDODatabase::KDO_SQL_CombineOrClausels(conditions);
    TStringList read;
    Database.GetValueListReadOnlyBound(
        Database.KDO_CreateSimpleSelect(Database.KDO_GetPrjTabName(QString::fromUtf16(Check.Table)), !ranged,
                                        QStringLiteral("INVID"), condition, QString()),
        values, read);
    QSet<QString> found;
    for (qsizetype i = 0; i < read.Count(); ++i) {
        const QString value = read.Strings(i).trimmed().toUpper();
        if (MesPoints)
            found.insert(value);
        else if (value.size() == 16 && (!Check.LocationOnly || value.mid(13) == QStringLiteral("000")))
            found.insert(value.left(10));
    }
    for (TKClass_KQResultObject* hit : Batch) {
        const QString key = MesPoints ? hit->GetINVID().toUpper() : hit->GetSVObjectID().toUpper();
        flagOf(*hit, Check.Check) = found.contains(key);
    }
}

} // namespace
} // namespace TK_KQQuery_Results_impl

bool TKClass_KQQuery::DeleteResultObj(const QString& ProjectID, qint32 ObjectID)
{
    TKClass_KQResult* result = GetQueryResult();
    TKClass_KQResultObjects* objects = result->GetObjects();
    bool removed = false;
    for (qsizetype i = objects->Count() - 1; i >= 0; --i) {
        const TKClass_KQResultObject* hit = objects->Object(i);
        if (!hit || hit->GetPRJID().compare(ProjectID, Qt::CaseInsensitive) != 0)
            continue;
        qint32 number = 0;
        if (ObjectID != -1 && (!TryTextToInt32(hit->ObjectIdent().mid(6, 4), number) || number != ObjectID))
            continue;
        objects->AtFree(i);
        removed = true;
    }
    if (removed)
        result->DeleteUnUsedProjects();
    return removed;
}

// ---------------------------------------------------------------------------------------------
// Register rows and objects

const TPJO_LOCRegInfo* TKClass_KQQuery::ReadLOCREGInfo(const TKClass_KQResultObject& Hit, TPJ_LocRegLoadSet LoadSet,
                                                       TUnitType UnitType) const
{
    TKClass_DatabaseProject* project = TK_KQQuery_Results_impl::executedProjectOf(*this, Hit);
    if (!project)
        return nullptr;
    project->LOCREG_ReadInfo(qint16(Hit.GetLocationID()), LoadSet, UnitType);
    return &project->LOCRegInfo();
}

bool TKClass_KQQuery::ReadLOCREGInfo(const TKClass_KQResultObject& Hit, QString& ObjectType) const
{
    const TPJO_LOCRegInfo* info = TK_KQQuery_Results_impl::readRegisterRow(*this, Hit, lrlLOC, tuc_original);
    if (!info)
        return false;
    ObjectType = info->LocType;
    return true;
}

TKClass_DatabaseProject* TKClass_KQQuery::QLoadKolvexObject(const TKClass_KQResultObject& Hit,
                                                            TKClass_KolvexObject& KolvexObject, TUnitType UnitType,
                                                            const TLTO_TabSet& LoadTabs, const TLTO_TabSet& SkipTabs,
                                                            TPJO_LockCheckMode LockCheckMode) const
{
    TKClass_DatabaseProject* project = TK_KQQuery_Results_impl::executedProjectOf(*this, Hit);
    if (!project)
        return nullptr;
    project->OBJECT_LoadByID(KolvexObject, qint16(Hit.GetLocationID()), UnitType, LoadTabs, SkipTabs, LockCheckMode);
    return project;
}

TKClass_DatabaseProject* TKClass_KQQuery::QLoadKolvexObject(const TKClass_KQResultObject& Hit,
                                                            TKClass_KolvexObject& KolvexObject,
                                                            const TLTO_TabSet& LoadTabs,
                                                            const TLTO_TabSet& SkipTabs) const
{
    return QLoadKolvexObject(Hit, KolvexObject, tuc_locreg, LoadTabs, SkipTabs, lim_NoCheck);
}

TKOwned<TK_Kolvex> TKClass_KQQuery::QLoadKolvexObject(const TKClass_KQResultObject& Hit,
                                                      bool WithoutDataSequences) const
{
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    TLTO_TabSet skip;
    if (WithoutDataSequences)
        skip.set(TK_KQQuery_Results_impl::kDataSequenceValuesTableType);
    if (!QLoadKolvexObject(Hit, *object, TLTO_TabSet(), skip))
        return {};
    return TKOwned<TK_Kolvex>(object.release());
}

// ---------------------------------------------------------------------------------------------
// Detail marks

void TKClass_KQQuery::CheckObjectDetailData(TKClass_KQResultObject& Hit, TKQCheckDetails Checks)
{
    try {
        TKClass_DatabaseProject* project = TK_KQQuery_Results_impl::projectOf(ProjektNeeded(Hit));
        TPJO_Database* database = project ? project->Database() : nullptr;
        if (!database)
            return;
        if (Checks & KQCheckDetailBit(chkd_mes)) {
            Hit.HasINV = false;
            if (project->HasDatTypes())
                Hit.HasINV = Hit.IsLocation() ? database->INFO_LocationHasINV(Hit.GetPRJID(), Hit.GetLocationID())
                                              : database->INFO_MesPointHasINV(Hit.GetINVID());
        }
        if (Checks & KQCheckDetailBit(chkd_adc)) {
            Hit.HasADC = false;
            Hit.HasADC = Hit.IsLocation() ? database->INFO_LocationHasADC(Hit.GetPRJID(), Hit.GetLocationID())
                                          : database->INFO_MesPointHasADC(Hit.GetINVID());
        }
    } catch (const std::exception&) {
        // The marks stay as they are at the failure.
    }
}

void TKClass_KQQuery::CheckAllObjectDetailData(TPJO_Database& Database, TKQCheckDetails Checks)
{
    using namespace TK_KQQuery_Results_impl;
    if (Checks == 0)
        return;
    const TKClass_KQResultObjects* objects = GetQueryResult()->GetObjects();
    const qsizetype count = objects->Count();
    const bool mesPoints = GetQueryResultType() == kqqrt_mes;
    IKolvexInteraction& interaction = KolvexInteraction();
    TKActionScope action(kMsgPleaseWait, qint32(count / kDetailBatch + 2), kdaOpt_AllowCancel);
    try {
        for (qsizetype start = 0; start < count; start += kDetailBatch) {
            interaction.SetActionResInc(kMsgPleaseWait);
            if (interaction.ActionCancelled())
                break;
            QList<TKClass_KQResultObject*> batch;
            for (qsizetype i = start; i < std::min(count, start + kDetailBatch); ++i) {
                if (TKClass_KQResultObject* hit = objects->Object(i))
                    batch.append(hit);
            }
            for (const TDetailCheck& check : kDetailChecks) {
                if (!(Checks & KQCheckDetailBit(check.Check)))
                    continue;
                if (check.Check == chkd_adc && !Database.HasADCTabs) {
                    // Without the archive tables no hit has documents.
                    for (TKClass_KQResultObject* hit : batch)
                        hit->HasADC = false;
                    continue;
                }
                checkBatch(Database, check, mesPoints, batch);
            }
        }
    } catch (const std::exception& e) {
        // The work ends silently; the trace names the failure.
        KDO_TraceNote(QStringLiteral("Detail marks of \"%1\" not read").arg(QueryName()), e);
    }
}

// ---------------------------------------------------------------------------------------------
// Names and data types of the hits

bool TKClass_KQQuery::RefeshGroupObjectNames()
{
    const TKClass_KQResultObjects* objects = GetQueryResult()->GetObjects();
    if (GetQueryExecuteType() != kqqet_group || objects->Count() == 0)
        return false;
    IKolvexInteraction& interaction = KolvexInteraction();
    TKActionScope action(TK_KQQuery_Results_impl::kMsgRefreshObjectNames, qint32(objects->Count()), kdaOpt_AllowCancel);
    bool changed = false;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TKClass_KQResultObject* hit = objects->Object(i);
        if (!hit)
            continue;
        interaction.SetActionTxtInc(hit->VisName());
        if (interaction.ActionCancelled())
            break;
        const TPJO_LOCRegInfo* info =
            TK_KQQuery_Results_impl::readRegisterRow(*this, *hit, hit->IsLocation() ? lrlLOC : lrlAll, tuc_metric);
        if (!info)
            continue;
        if (hit->IsLocation() && !info->InvID.trimmed().isEmpty())
            hit->SetObjectIdent(info->InvID.trimmed());
        TMesPointRegType regType = mprt_Unknown;
        const QString name = info->GetVisualName(hit->ObjectIdent(), regType);
        if (!name.isEmpty() && name != hit->VisName()) {
            hit->SetVisName(name);
            changed = true;
        }
    }
    return changed;
}

void TKClass_KQQuery::GetKOMObjectsDataTypes(TPJO_Database& Database, TStringList& List) const
{
    List.Clear();
    const TKClass_MeasurementDescription& description = Database.DatabaseINV();
    const TKClass_MeasurementInvTypes* invTypes = description.GetInvTypes();
    const TKClass_KQResultObjects* objects = GetQueryResult()->GetObjects();
    QSet<QString> seen;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        const TKClass_KQResultObject* hit = objects->Object(i);
        if (!hit)
            continue;
        const QString code = hit->INVTYPE();
        if (seen.contains(code.toUpper()))
            continue;
        seen.insert(code.toUpper());
        const TKClass_MeasurementInvType* invType = invTypes ? invTypes->FindInvType(code) : nullptr;
        if (!invType)
            return;
        for (const QString& dataTypeCode : invType->GetDataTypes()) {
            // Codes beginning with "$" are the program's own placeholders.
            TKClass_MeasurementDataType* dataType = description.DATATYPE_COMPLEX_FindDataType(dataTypeCode);
            if (!dataType || dataType->Option_Hidden() || dataType->Code().startsWith(u'$') ||
                List.IndexOfObject(dataType) >= 0)
                continue;
            List.AddObject(dataType->DATTYP_GetName(), dataType);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Map fragments: without the web-map component no coordinates are converted and no page is made.

bool TKClass_KQQuery::PrepareForGoogleMap(TKClass_KQResultObject& Hit, qint32 CoordinateSystemCode) const
{
    const TPJO_LOCRegInfo* info = TK_KQQuery_Results_impl::readRegisterRow(*this, Hit, lrlLOC, tuc_metric);
    if (!info)
        return false;
    if (Hit.IsLocation() && !info->InvID.trimmed().isEmpty())
        Hit.SetObjectIdent(info->InvID.trimmed());
    IKolvexWebMap* webMap = KolvexWebMap();
    if (!webMap)
        return false;
    double x = 0;
    double y = 0;
    if (!webMap->CoordToGeoCS(x, y, CoordinateSystemCode, info->YCOORD, info->XCOORD))
        return false;
    Hit.FGoogleX = x;
    Hit.FGoogleY = y;
    return true;
}

QString TKClass_KQQuery::GetHTMLForGoogleMap(const TKClass_KQResultObject& Hit, bool Last) const
{
    IKolvexWebMap* webMap = KolvexWebMap();
    if (!webMap)
        return QString();
    const auto text = [](double Value) { return QString::number(Value, 'g', 17).replace(u',', u'.'); };
    return webMap->GetLocationHtmlFragment(text(Hit.FGoogleX), text(Hit.FGoogleY), Last, Hit.VisName(),
                                           Hit.ObjectIdent());
}

QString TKClass_KQQuery::GetSingleObjectHTMLForGoogleMap(const TKClass_KQResultObject& Hit, bool& ShowMessageOnly,
                                                         TStringList* TempFileList)
{
    Q_UNUSED(TempFileList);
    ShowMessageOnly = false;
    IKolvexWebMap* webMap = KolvexWebMap();
    if (!webMap)
        return QString();
    const QString page = webMap->PrepareGoogleMapHTML(ShowMessageOnly);
    if (ShowMessageOnly)
        return page;
    // The hit belongs to the result: it takes the inventory id and its map position.
    auto& hit = const_cast<TKClass_KQResultObject&>(Hit);
    QString fragment;
    if (PrepareForGoogleMap(hit, webMap->GetEPSGCode()))
        fragment = GetHTMLForGoogleMap(hit, true);
    return KQReplaceLocationFragment(page, fragment);
}
