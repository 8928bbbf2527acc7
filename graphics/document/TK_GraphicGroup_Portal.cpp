// The group's quick view of the vertical scale, the frame queries of portal requests, the
// master frame query and the portal check of the frame queries.
#include "graphics/document/TK_GraphicGroup.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "db/project/PJ_Services.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_KQResult.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/TK_QVC_FrameSettings.h"
#include "graphics/document/TK_ScaleParams.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQQuery.h"
#include "queries/object/TK_KQSingleQuery.h"

#include <algorithm>

namespace TK_GraphicGroup_Portal_impl {
namespace {

constexpr quint16 kMsgNotAnObjectID = 5931;
constexpr quint16 kMsgFrameQueryUnused = 1567;
constexpr quint16 kMsgDataSourceMissing = 1575;

constexpr qsizetype kObjectIDLength = 16;
constexpr qsizetype kLocationStart = 6;
constexpr qsizetype kLocationLength = 4;

// An object identifier of the 16-character form with the location number in characters 7 to
// 10.
bool isObjectID(const QString& ID)
{
    // A "$" anywhere refuses the ID even when its length fits. The length test also keeps the
    // slice below inside the string.
    if (ID.size() != kObjectIDLength || ID.contains(u'$'))
        return false;
    // Start 6 and length 4 give indices 6 to 9. Just the ASCII digits pass; QChar::isDigit would
    // also admit digits of other scripts.
    const QStringView location = QStringView(ID).mid(kLocationStart, kLocationLength);
    return std::all_of(location.begin(), location.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The request's query values in the form the frame queries take them.
QList<TKQPortalQueryParams> portalQueryParams(const TKO_PortalData& PortalData)
{
    QList<TKQPortalQueryParams> params;
    for (qsizetype i = 0; i < PortalData.QueryCount(); ++i) {
        const TKO_PortalQuery* query = PortalData.PortalQuery(i);
        if (!query)
            continue;
        TKQPortalQueryParams entry;
        entry.QueryName = query->QueryName;
        for (qsizetype v = 0; v < query->QueryParams.Count(); ++v)
            entry.Values << query->QueryParams.Strings(v);
        params << entry;
    }
    return params;
}

// The bracketed part of a data-source entry ("90<TAB>Object frame query [-> A]" gives "-> A");
// the caption itself when it has none.
QString dataSourceName(const QString& Entry)
{
    QString caption;
    qint32 image = 0;
    TK_Kolvex::TabList_GetListItem(Entry, caption, image);
    const qsizetype open = caption.indexOf(u'[');
    const qsizetype close = caption.lastIndexOf(u']');
    // The outermost pair counts, first "[" to last "]", so "Query [A [1]]" gives "A [1]". An empty
    // pair gives an empty name; a missing or reversed pair gives the whole caption.
    return open >= 0 && close > open ? caption.mid(open + 1, close - open - 1) : caption;
}

QString protocolLine(quint16 MessageID, const QString& Name)
{
    return QStringLiteral("- ") + MessageText(MessageID).replace(QStringLiteral("%s"), Name);
}

} // namespace
} // namespace TK_GraphicGroup_Portal_impl

// ---- Vertical scale ----

TKClass_GraphicElementar* TKClass_GraphicGroup::QView_IAmQVClassHandler(TK_Kolvex* QVSetting)
{
    // Answers only for a vertical scale setting on an object frame with vertical scale elements.
    // The two methods below compare the result with this before they touch anything.
    if (ObjectAs<TKClass_QVC_ScaleParamsVerScale>(QVSetting) && IsObjectFrameKind(ElementKindOf(*this))
        && HasVerticalScaleElements())
        return this;
    return nullptr;
}

bool TKClass_GraphicGroup::QView_PrepareConfigClass(TK_Kolvex* QVSetting)
{
    auto* setting = ObjectAs<TKClass_QVC_ScaleParamsVerScale>(QVSetting);
    if (!setting || QView_IAmQVClassHandler(QVSetting) != this)
        return false;
    // Without scale properties the setting keeps the values it came with, and the result is still
    // true.
    if (const TKClass_ScaleParams* scale = GetGroupScaleProperties()) {
        setting->SetScale(scale->Scale());
        setting->ScaleUnitFactorName = scale->ScaleUnitFactorName();
    }
    return true;
}

void TKClass_GraphicGroup::QView_DoPropChange(TK_Kolvex* QVSetting, quint16)
{
    const auto* setting = ObjectAs<TKClass_QVC_ScaleParamsVerScale>(QVSetting);
    if (!setting || QView_IAmQVClassHandler(QVSetting) != this)
        return;
    TKClass_ScaleParams* scale = GetGroupScaleProperties();
    if (!scale)
        return;
    // Read before SetScale below, since the break distance is converted by the ratio of new to old
    // scale.
    const quint32 oldScale = scale->Scale();
    if (scale->UserBreak() && scale->UserBreakBy() > 0 && oldScale > 0) {
        // A break at 50 under scale 100 becomes 50 * 200 / 100 = 100 under scale 200. The casts
        // keep the division in floating point. A new scale of 0 would give 0, and then the old
        // distance stays.
        const double breakBy = scale->UserBreakBy() * double(setting->Scale()) / double(oldScale);
        if (breakBy > 0)
            scale->SetUserBreakBy(breakBy);
    }
    SetScale(setting->Scale());
    CalcDrawDC();
}

// ---- Portal requests and the master frame query ----

void TKClass_GraphicGroup::DATA_PortalParamsToFrameQueries(const TKO_PortalData* PortalData)
{
    TPJO_Database* database = INFO_GetDatabase();
    TKClass_KQSingleQueries* queries = GetFrameQueries();
    if (!database || !queries)
        return;
    const QList<TKQPortalQueryParams> params =
        PortalData ? TK_GraphicGroup_Portal_impl::portalQueryParams(*PortalData) : QList<TKQPortalQueryParams>();
    // A null pointer stands for no request, which differs from a request without queries: that one
    // passes an empty list.
    queries->SetQueryParams(PortalData ? &params : nullptr, *database);
}

void TKClass_GraphicGroup::DATA_ExecuteMasterFrameQuery(TPJO_Database* DataBase, const TKO_PortalData* PortalData)
{
    using namespace TK_GraphicGroup_Portal_impl;
    const quint16 kind = ElementKindOf(*this);
    if (!DataBase || (kind != KLOT_SObjectFrame && kind != KLOT_MObjectFrame))
        return;
    TKClass_KQSingleQueries* queries = GetFrameQueries();
    const QList<TKQPortalQueryParams> params =
        PortalData ? portalQueryParams(*PortalData) : QList<TKQPortalQueryParams>();
    if (queries)
        queries->SetQueryParams(PortalData ? &params : nullptr, *DataBase);

    TStringList objectIDs;
    // A refused ID is reported on the graphic and the loop goes on, so one bad entry does not stop
    // the others. The null test in the condition covers a call without a request.
    for (qsizetype i = 0; PortalData && i < PortalData->ObjectIDs.Count(); ++i) {
        const QString id = PortalData->ObjectIDs.Strings(i).trimmed();
        if (isObjectID(id))
            objectIDs.Add(id);
        else
            AddGraphException(EKolvexError::CreateResFmt(kMsgNotAnObjectID, {id}));
    }
    const auto newQuery = [] {
        TKOwned<TK_Kolvex> owned = CreateClassByID(KQQueryClassID);
        if (!ObjectAs<TKClass_KQQuery>(owned.get()))
            owned.reset();
        return owned;
    };
    const bool multi = kind == KLOT_MObjectFrame;
    // Declared outside the branches because the result read at the end comes from this query,
    // which has to live until the data has been handed over.
    TKOwned<TK_Kolvex> owned;
    IKolvexGraphicDataNode* sourceNode = nullptr;
    // Object IDs take precedence over the frame query. If none were given or all were refused, the
    // list is empty and the other branch runs.
    if (objectIDs.Count() > 0) {
        owned = newQuery();
        if (auto* query = ObjectAs<TKClass_KQQuery>(owned.get())) {
            if (multi)
                query->MakeResultFromObjectIDs(*DataBase, objectIDs);
            else
                query->MakeResultFromObjectID(*DataBase, objectIDs.Strings(0), true);
        }
    } else {
        const TKClass_KQSingleQuery* first =
            queries && queries->Count() > 0 ? ObjectAs<TKClass_KQSingleQuery>(queries->SingleQuery(0)) : nullptr;
        const TKClass_KQTemplateDef* templateDef = first ? first->GetTemplateDef() : nullptr;
        // Only the first frame query is considered, and only when its template defines destination
        // fields; otherwise owned stays empty and no query is executed.
        if (templateDef && templateDef->Dest_Fields_Defined())
            owned = newQuery();
        if (auto* query = ObjectAs<TKClass_KQQuery>(owned.get())) {
            // templateDef needs no test of its own here: in this branch owned is filled only when
            // templateDef is not null.
            query->SetQueryResultType(templateDef->Dest_PRJIDLOCID_Defined() ? kqqrt_loc : kqqrt_mes);
            // A copy of the first frame query is what gets executed, so the request's values have
            // to be set on the copy as well.
            if (TKClass_KQSingleQuery* copy = query->AddSingleQuery())
                copy->AssignClass(first);
            if (TKClass_KQSingleQueries* copies = query->GetQueries()->GetSingleQueries())
                copies->SetQueryParams(PortalData ? &params : nullptr, *DataBase);
            query->ExecuteQuery(*DataBase, nullptr, KQParamsSourceBit(tsqps_DisableDialog));
            sourceNode = PortalData ? PortalData->KOMNode : nullptr;
        }
    }
    auto* query = ObjectAs<TKClass_KQQuery>(owned.get());
    TKClass_KQResult* result = query ? query->GetQueryResult() : nullptr;
    // Without a result the graphic is still given the database connection. Only the multi-object
    // frame uses sourceNode, which is null when object IDs were used.
    if (!result)
        DATA_SetDatabaseConnection(DataBase);
    else if (multi)
        DATA_DataFromKQResult(result, nullptr, sourceNode, false, false);
    else
        DATA_DataFromKQResult(result);
}

// ---- Portal check ----

void TKClass_GraphicGroup::PORTAL_CheckGraphic(TStringList& Protocol)
{
    using namespace TK_GraphicGroup_Portal_impl;
    TStringList entries;
    GetFrameQueryDataSources(entries);
    QStringList sources;
    for (qsizetype i = 0; i < entries.Count(); ++i)
        sources << dataSourceName(entries.Strings(i));
    TStringList usedList;
    DATA_HandleFrameQueryNames(QString(), QString(), &usedList);
    QStringList used;
    for (qsizetype i = 0; i < usedList.Count(); ++i)
        used << usedList.Strings(i);
    // Sorted and without repeats, so a name used several times yields one line at most, and the
    // lines for missing sources come in name order.
    used.sort();
    used.removeDuplicates();
    if (sources.size() >= 2) {
        // Starts at 1, so the first data source is never reported as unused. With sources A, B, C
        // and used names B, D, the protocol gets C as unused and D as missing; A passes silently.
        for (qsizetype i = 1; i < sources.size(); ++i) {
            if (!used.contains(sources.at(i)))
                Protocol.Add(protocolLine(kMsgFrameQueryUnused, sources.at(i)));
        }
    }
    for (const QString& name : std::as_const(used)) {
        if (!sources.contains(name))
            Protocol.Add(protocolLine(kMsgDataSourceMissing, name));
    }
    // The lines of the base class follow the group's own, then those of the children in their
    // order, all in the same Protocol.
    TKClass_GraphicElementar::PORTAL_CheckGraphic(Protocol);
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        if (TKClass_GraphicElementar* child = Child(i))
            child->PORTAL_CheckGraphic(Protocol);
    }
}
