// STORED FORMAT: the map search. A change needs a round-trip test.
#include "graphics/map/TK_EGIS_MapSearchQuery.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/model/TK_KolvexTree.h"
#include "core/util/KolvexInteraction.h"
#include "graphics/coordinates/TEGISFormatConverter.h"
#include "graphics/map/TEGISKitLayer.h"
#include "graphics/map/TEGISViewer.h"
#include "graphics/map/TK_EGIS_LayerElementarVector.h"
#include "graphics/map/TK_EGIS_LayerQuery.h"
#include "graphics/map/TK_EGIS_Map.h"
#include "graphics/map/TK_EGIS_MapSearchRequiredLayer.h"

#include <QtCore/QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TK_EGIS_MapSearchQuery_impl {
namespace {

// Runs a stored search condition over the vector layers of the map that owns this object and
// selects the matches at once, selects them one per call, or hides what does not match. DoSearch
// drives it: it can first check that the required layers and fields exist, gets layer and shape id
// pairs from Matches, then lets RefreshStates set the caption and fires the map's selection
// change. FFirstSearch, FShapes and FPosition carry the one-by-one search from call to call, and
// the setters for extent, mode and condition raise FFirstSearch so that the next call queries
// again. The layers taking part are marked on the layers themselves, while the required layers are
// a sub-object of the search.
constexpr quint16 kMsgSearch = 5002;
constexpr quint16 kMsgMatches = 5009;
constexpr quint16 kMsgSearchMore = 5010;
constexpr quint16 kMsgSetFilter = 5013;
constexpr quint16 kMsgLayerNotFound = 8131;
constexpr quint16 kMsgQueryNotExecuted = 8132;

// Gives null for a null layer and for one that is not a vector layer, so callers can pass the
// result of Layer(i) straight in and need a single test.
TKClass_EGIS_LayerElementarVector* vectorLayer(TKClass_EGIS_LayerElementar* Layer)
{
    return Layer && Layer->IsVectorLayer() ? dynamic_cast<TKClass_EGIS_LayerElementarVector*>(Layer) : nullptr;
}

} // namespace
} // namespace TK_EGIS_MapSearchQuery_impl

// Sets up the properties and the sub-object under their fixed slot numbers. What belongs to a
// single run is set in InitRuntimeFields instead.
void TKClass_EGIS_MapSearchQuery::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropSearchExtentType);
    InitProperty(ClassOf<TK_PropertyByte>(), PropSearchMode);
    InitProperty(ClassOf<TK_PropertyString>(), PropSearchCondition);
    InitKolvexClass(ClassOf<TKClass_EGIS_MapSearchRequiredLayers>(), ObjRequiredLayers);
    InitProperty(ClassOf<TK_PropertyByte>(), PropMoveToResults);
}

void TKClass_EGIS_MapSearchQuery::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    ResultText.clear();
    ResultCount = 0;
    SearchCaption.clear();
    // -1 is no possible percentage, so the first match after initialising differs from it and is
    // reported, even at 0 percent.
    PercentageDone = -1;
    FFirstSearch = true;
    FShapes.clear();
    FPosition = 0;
}

// A stored byte other than mse_VisibleExtent reads as the whole map, so an unknown value still
// gives a valid extent type.
TMapSearchExtent TKClass_EGIS_MapSearchQuery::SearchExtentType() const
{
    return GetPVByte(PropSearchExtentType) == mse_VisibleExtent ? mse_VisibleExtent : mse_MapExtent;
}

void TKClass_EGIS_MapSearchQuery::SetSearchExtentType(TMapSearchExtent Value)
{
    SetPVByte(PropSearchExtentType, Value);
    // The kept match list belongs to the old extent type; the flag makes the next one-by-one
    // search collect it anew.
    FFirstSearch = true;
}

TMapSearchMode TKClass_EGIS_MapSearchQuery::SearchMode() const
{
    const quint8 value = GetPVByte(PropSearchMode);
    // A stored value above the last mode falls back to selecting all matches, so the switches over
    // the mode need no default branch.
    return value <= msm_HideNotMatching ? TMapSearchMode(value) : msm_SelectAllMatches;
}

void TKClass_EGIS_MapSearchQuery::SetSearchMode(TMapSearchMode Value)
{
    SetPVByte(PropSearchMode, Value);
    FFirstSearch = true;
}

void TKClass_EGIS_MapSearchQuery::SetSearchCondition(const QString& Value)
{
    SetPVString(PropSearchCondition, Value);
    FFirstSearch = true;
}

TKClass_EGIS_MapSearchRequiredLayers* TKClass_EGIS_MapSearchQuery::RequiredLayers() const
{
    return GetObjectAs<TKClass_EGIS_MapSearchRequiredLayers>(ObjRequiredLayers);
}

QString TKClass_EGIS_MapSearchQuery::UserClassName() const
{
    return MessageText(5002);
}

// Null when the parent is not a map, or when there is none; the methods here test for it before
// they touch layers.
TKClass_EGIS_Map* TKClass_EGIS_MapSearchQuery::Map() const
{
    return dynamic_cast<TKClass_EGIS_Map*>(ParentKolvex);
}

// The extent is in the viewer's coordinates. Without a map or viewer it is the inverted extent 1,
// 1, 0, 0, whose minimum lies above its maximum; DoSearch uses the same value for "no extent yet".
TEGISExtent TKClass_EGIS_MapSearchQuery::SearchExtent() const
{
    const TKClass_EGIS_Map* map = Map();
    const TEGISViewer* viewer = map ? map->GISView : nullptr;
    if (!viewer)
        return TEGISExtent{1, 1, 0, 0};
    return SearchExtentType() == mse_VisibleExtent ? viewer->VisibleExtent() : viewer->FullExtent();
}

// Stops at the first missing layer or field and throws. Without a map or a required list it
// returns quietly.
void TKClass_EGIS_MapSearchQuery::CheckRequiredLayers() const
{
    using namespace TK_EGIS_MapSearchQuery_impl;
    const TKClass_EGIS_Map* map = Map();
    const TKClass_EGIS_MapSearchRequiredLayers* required = RequiredLayers();
    if (!map || !required)
        return;
    try {
        for (qsizetype i = 0; i < required->Count(); ++i) {
            const TKClass_EGIS_MapSearchRequiredLayer* entry = required->Layer(i);
            if (!entry)
                continue;
            TKClass_EGIS_LayerElementar* layer = map->GetKolvexLayer(entry->Name());
            if (!layer)
                throw EKolvexError::CreateResFmt(kMsgLayerNotFound, {entry->Name()});
            const TKClass_EGIS_LayerElementarVector* vector = vectorLayer(layer);
            // A required layer that exists but is no vector layer passes, and its field list is
            // not looked at.
            if (!vector)
                continue;
            const TKClass_StringList* fields = entry->FieldList();
            for (qsizetype f = 0; fields && f < fields->Count(); ++f)
                if (!vector->HasField(fields->Items(f)))
                    RaiseLayerFieldMissing(entry->Name(), fields->Items(f));
        }
    } catch (const std::exception& e) {
        // Keeps the specific cause, such as the missing layer's name, and adds a line naming the
        // search condition that was not run.
        EKolvexError failure = WrapException(e);
        failure.AddErrorLine(FormatMessagePattern(MessageText(kMsgQueryNotExecuted), {SearchCondition()}));
        throw failure;
    }
}

// Collects pairs in the map's layer order, from vector layers that are marked for searching and
// have a kit layer. Shape ids are kept instead of shape references, so callers look the shape up
// again when they need it.
QList<std::pair<TKClass_EGIS_LayerElementarVector*, qint64>> TKClass_EGIS_MapSearchQuery::Matches()
{
    using namespace TK_EGIS_MapSearchQuery_impl;
    QList<std::pair<TKClass_EGIS_LayerElementarVector*, qint64>> found;
    TKClass_EGIS_Map* map = Map();
    const TEGISExtent extent = SearchExtent();
    for (qsizetype i = 0; map && i < map->LayerCount(); ++i) {
        TKClass_EGIS_LayerElementarVector* layer = vectorLayer(map->Layer(i));
        TEGISLayerVector* shapes = layer && layer->UseForSearch() ? layer->AsVectorLayer() : nullptr;
        if (!shapes)
            continue;
        // Held for one layer at a time while its shapes are walked, and released before the next
        // layer's turn.
        TEGISViewerLock lock(map->GISView);
        try {
            // The extent is converted for each layer, because a layer's coordinates can differ
            // from the viewer's. Returning true from the callback keeps the walk going to the last
            // match.
            shapes->ForEachShape(
                [&](TEGISShape& shape) {
                    found.append({layer, shape.Uid()});
                    return true;
                },
                SearchCondition(), layer->ViewerToLayer(extent));
        } catch (const std::exception&) {
            throw EKolvexError::CreateResFmt(kMsgQueryNotExecuted, {SearchCondition()});
        }
    }
    return found;
}

// Without a map nothing happens. An exception from the checks or the query leaves before
// RefreshStates and the selection event at the end.
void TKClass_EGIS_MapSearchQuery::DoSearch(bool DoQueryChecks)
{
    using namespace TK_EGIS_MapSearchQuery_impl;
    TKClass_EGIS_Map* map = Map();
    if (!map)
        return;
    // Cleared before the checks, so a search that fails there does not leave the previous result
    // text standing.
    ResultText.clear();
    if (DoQueryChecks)
        CheckRequiredLayers();
    TKBusyCursorScope cursor;
    KolvexInteraction().ProcessPendingEvents();
    switch (SearchMode()) {
    case msm_SelectAllMatches: {
        map->ClearSelection();
        TEGISExtent results{1, 1, 0, 0};
        qint32 count = 0;
        // The progress: a match's id in hundredths of its layer's last id.
        QHash<const TKClass_EGIS_LayerElementarVector*, qint64> lastIDs;
        // Matches is evaluated once, before the first selection. The highest id of a layer is
        // worked out at its first match and cached, as it takes a walk over all its shapes, not
        // just the matching ones.
        for (const auto& [layer, uid] : Matches()) {
            if (!lastIDs.contains(layer)) {
                qint64 last = 0;
                layer->AsVectorLayer()->ForEachShape([&](TEGISShape& shape) {
                    last = std::max(last, shape.Uid());
                    return true;
                });
                lastIDs.insert(layer, last);
            }
            const qint64 last = lastIDs.value(layer);
            // With a last id of 200, shape 50 gives 50 * 100 / 200 = 25. Progress counts within
            // one layer, so it can fall back when the next layer begins; a last id of 0 gives 100
            // and avoids the division.
            const qint32 percent = last > 0 ? qint32(uid * 100 / last) : 100;
            // Many neighbouring ids share a percentage; the event and the event processing run
            // only when the number changes.
            if (percent != PercentageDone) {
                PercentageDone = percent;
                Q_EMIT map->Events()->OnSearchStatusChanged(percent);
                KolvexInteraction().ProcessPendingEvents();
            }
            if (MoveToResults()) {
                TEGISShape* handle = layer->TatukLayer() ? layer->TatukLayer()->ShapeHandle(uid) : nullptr;
                const TEGISExtent e = handle ? handle->Extent() : TEGISExtent{1, 1, 0, 0};
                // Grows the union of the match extents. The first non-empty one replaces the empty
                // start value: 0, 0, 10, 10 joined with 5, -5, 20, 8 gives 0, -5, 20, 10. A shape
                // without a handle adds nothing here but is still selected and counted.
                if (!e.IsEmpty())
                    results = results.IsEmpty() ? e
                                                : TEGISExtent{std::min(results.XMin, e.XMin), std::min(results.YMin, e.YMin),
                                                              std::max(results.XMax, e.XMax), std::max(results.YMax, e.YMax)};
            }
            layer->SelectShapeByID(uid, true);
            ++count;
        }
        if (!results.IsEmpty() && map->GISView)
            map->GISView->SetVisibleExtent(results);
        ResultText = MessageText(kMsgMatches) + u": "_s + QString::number(count);
        ResultCount = count;
        break;
    }
    case msm_SelectSuccessively:
        // The query runs only while FFirstSearch is set; later calls step through the kept list.
        // Unlike the other two modes, this one does not clear the selection first.
        if (FFirstSearch) {
            FFirstSearch = false;
            FShapes = Matches();
            FPosition = 0;
        }
        if (FPosition < FShapes.size()) {
            auto [layer, uid] = FShapes.at(FPosition);
            layer->SelectShapeByID(uid, true);
            if (MoveToResults() && map->GISView && layer->TatukLayer()) {
                if (TEGISShape* handle = layer->TatukLayer()->ShapeHandle(uid)) {
                    const TEGISExtent e = handle->Extent();
                    // Centres on the middle of the shape's extent: X from 10 to 30 gives 20.
                    map->GISView->SetCenter((e.XMin + e.XMax) / 2, (e.YMin + e.YMax) / 2);
                    map->GISView->Flash(layer->TatukLayer()->Name(), uid);
                }
            }
            // The position is shown counting from 1, so the first of three matches ends in "1 /
            // 3". With no match this block is skipped and the text stays empty.
            ResultText = MessageText(kMsgMatches) + u": "_s + QString::number(FPosition + 1) + u" / "_s +
                         QString::number(FShapes.size());
            ++FPosition;
        }
        ResultCount = qint32(FShapes.size());
        break;
    case msm_HideNotMatching:
        map->ClearSelection();
        // Filters every vector layer, whether or not it is marked for searching, and ignores the
        // search extent. The other modes do not lift these conditions; ClearAllScopes does.
        for (qsizetype i = 0; i < map->LayerCount(); ++i) {
            if (auto* layer = vectorLayer(map->Layer(i))) {
                try {
                    layer->SetScopeCondition(SearchCondition());
                } catch (const std::exception&) {
                    throw EKolvexError::CreateResFmt(kMsgQueryNotExecuted, {SearchCondition()});
                }
            }
        }
        if (map->GISView)
            map->GISView->Update();
        // -1 says that nothing was counted, as distinct from 0 matches.
        ResultCount = -1;
        break;
    }
    // Has to follow the switch, since the caption depends on the position just reached, and a
    // finished round is rewound here.
    RefreshStates();
    map->FireMapSelectionChanged();
}

void TKClass_EGIS_MapSearchQuery::RefreshStates()
{
    using namespace TK_EGIS_MapSearchQuery_impl;
    switch (SearchMode()) {
    case msm_SelectAllMatches:
        SearchCaption = MessageText(kMsgSearch);
        break;
    case msm_HideNotMatching:
        SearchCaption = MessageText(kMsgSetFilter);
        break;
    case msm_SelectSuccessively:
        // With three matches, the first two calls leave FPosition at 1 and 2 and offer to search
        // on. The third leaves it at 3, so the caption returns to the plain one and the position
        // to 0; FFirstSearch stays false, so a fourth call starts again at the first match of the
        // same list.
        if (!FFirstSearch && FPosition < FShapes.size()) {
            SearchCaption = MessageText(kMsgSearchMore);
        } else {
            SearchCaption = MessageText(kMsgSearch);
            FPosition = 0;
        }
        break;
    }
}

// Undoes the hiding mode by giving each vector layer an empty condition, then redraws the viewer
// once after all layers are done.
void TKClass_EGIS_MapSearchQuery::ClearAllScopes()
{
    using namespace TK_EGIS_MapSearchQuery_impl;
    TKClass_EGIS_Map* map = Map();
    if (!map)
        return;
    for (qsizetype i = 0; i < map->LayerCount(); ++i)
        if (auto* layer = vectorLayer(map->Layer(i)))
            layer->SetScopeCondition(QString());
    if (map->GISView)
        map->GISView->Update();
}

void TKClass_EGIS_MapSearchQuery::ClearRequiredLayerList()
{
    RequiredLayers()->FreeAll();
}

// Only records the names. They are looked up in the map when CheckRequiredLayers runs, so the
// layer need not exist yet, and a wrong name shows up only there.
void TKClass_EGIS_MapSearchQuery::AddRequiredLayer(const QString& ALayerName, const QStringList& AFieldList)
{
    TKClass_EGIS_MapSearchRequiredLayer* layer = RequiredLayers()->AddLayer();
    layer->SetName(ALayerName);
    for (const QString& field : AFieldList)
        layer->FieldList()->AddString(field);
}

void TKClass_EGIS_MapSearchQuery::AddRequiredLayer(const QString& ALayerName, const QString& AFieldName)
{
    AddRequiredLayer(ALayerName, QStringList{AFieldName});
}

// Unmarks every vector layer. AddSearchLayerByName only adds marks, so call this first to search a
// fresh set of layers.
void TKClass_EGIS_MapSearchQuery::ClearSearchLayerList()
{
    using namespace TK_EGIS_MapSearchQuery_impl;
    TKClass_EGIS_Map* map = Map();
    for (qsizetype i = 0; map && i < map->LayerCount(); ++i)
        if (auto* layer = vectorLayer(map->Layer(i)))
            layer->SwitchUseForSearch(false);
}

void TKClass_EGIS_MapSearchQuery::AddSearchLayerByName(const QString& ALayerName)
{
    using namespace TK_EGIS_MapSearchQuery_impl;
    TKClass_EGIS_Map* map = Map();
    TKClass_EGIS_LayerElementar* layer = map ? map->GetKolvexLayer(ALayerName) : nullptr;
    // A missing map raises the same error as an unknown name. A layer that is found but is no
    // vector layer is passed over without an error.
    if (!layer)
        throw EKolvexError::CreateResFmt(kMsgLayerNotFound, {ALayerName});
    if (auto* vector = vectorLayer(layer))
        vector->SwitchUseForSearch(true);
}

// The first layer in the map's order wins when several have the field; null when none has it.
TKClass_EGIS_LayerElementarVector* TKClass_EGIS_MapSearchQuery::GetLayerByFieldName(const QString& AFieldName) const
{
    using namespace TK_EGIS_MapSearchQuery_impl;
    const TKClass_EGIS_Map* map = Map();
    for (qsizetype i = 0; map && i < map->LayerCount(); ++i)
        if (auto* layer = vectorLayer(map->Layer(i)); layer && layer->HasField(AFieldName))
            return layer;
    return nullptr;
}

// Appends to the list without clearing it, and a name found in several layers appears several
// times.
void TKClass_EGIS_MapSearchQuery::GetAllFieldNames(QStringList& AList) const
{
    using namespace TK_EGIS_MapSearchQuery_impl;
    const TKClass_EGIS_Map* map = Map();
    for (qsizetype i = 0; map && i < map->LayerCount(); ++i) {
        TKClass_EGIS_LayerElementarVector* layer = vectorLayer(map->Layer(i));
        const TEGISLayerVector* shapes = layer ? layer->AsVectorLayer() : nullptr;
        if (!shapes)
            continue;
        const bool query = dynamic_cast<const TKClass_EGIS_LayerQuery*>(layer) != nullptr;
        for (const TEGISField& field : shapes->Fields()) {
            if (!query) {
                AList.append(field.Name);
                continue;
            }
            const qsizetype dot = field.Name.indexOf(u'.');
            // Fields of query layers lose everything up to the first dot: "A.B" becomes "B" and
            // "A.B.C" becomes "B.C". A name without a dot adds an empty entry.
            AList.append(dot < 0 ? QString() : field.Name.mid(dot + 1));
        }
    }
}

// The tree is created on first use and then kept; each call frees the old nodes and fills it again
// from the map's current layers.
void TKClass_EGIS_MapSearchQuery::BuildLayerTree()
{
    using namespace TK_EGIS_MapSearchQuery_impl;
    if (!FLayerTree)
        FLayerTree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    TKClass_KolvexTreeNodes* nodes = FLayerTree->GetNodes();
    nodes->FreeAll();
    const TKClass_EGIS_Map* map = Map();
    QList<TKClass_EGIS_LayerElementarVector*> layers;
    for (qsizetype i = 0; map && i < map->LayerCount(); ++i)
        if (auto* layer = vectorLayer(map->Layer(i)))
            layers.append(layer);
    // Runs backwards, so the last vector layer of the map is added first. Each node keeps a
    // pointer to its layer, so the tree has to be rebuilt when layers are removed.
    for (qsizetype i = layers.size() - 1; i >= 0; --i) {
        TKClass_KolvexTreeNode* node = nodes->AddChild(nullptr, layers[i]->DisplayName());
        node->SetData(layers[i]);
        node->SetClassImageIndex(layers[i]->Active() ? 1 : 2);
    }
}
