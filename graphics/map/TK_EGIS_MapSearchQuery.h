#pragma once

// STORED FORMAT: the map search is stored in map documents. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexTree.h"

#include "graphics/coordinates/TEGISLayerVector.h"

#include <QtCore/QList>
#include <QtCore/QStringList>

class TKClass_EGIS_LayerElementarVector;
class TKClass_EGIS_Map;
class TKClass_EGIS_MapSearchRequiredLayers;

// Where a map search looks.
enum TMapSearchExtent : quint8 { mse_MapExtent, mse_VisibleExtent };
// What a map search does with its matches.
enum TMapSearchMode : quint8 { msm_SelectAllMatches, msm_SelectSuccessively, msm_HideNotMatching };

// The map search of a map document: an attribute condition over the map's vector layers, where
// to look, what to do with the matches and which layers it needs.
class TKClass_EGIS_MapSearchQuery : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_EGIS_MapSearchQuery, TK_Kolvex)
public:
    static constexpr quint8 PropSearchExtentType = 1;
    static constexpr quint8 PropSearchMode = 2;
    static constexpr quint8 PropSearchCondition = 3;
    static constexpr quint8 ObjRequiredLayers = 4;
    static constexpr quint8 PropMoveToResults = 5;

    TMapSearchExtent SearchExtentType() const;
    void SetSearchExtentType(TMapSearchExtent Value);
    TMapSearchMode SearchMode() const;
    void SetSearchMode(TMapSearchMode Value);
    // The attribute condition; it only ever reaches the map's own layers as their shape
    // filter, never a database.
    QString SearchCondition() const { return GetPVString(PropSearchCondition); }
    void SetSearchCondition(const QString& Value);
    TKClass_EGIS_MapSearchRequiredLayers* RequiredLayers() const;
    bool MoveToResults() const { return GetPVBoolean(PropMoveToResults); }
    void SetMoveToResults(bool Value) { SetPVBoolean(PropMoveToResults, Value); }

    // ---- Run-time members ----
    QString ResultText;
    qint32 ResultCount = 0;
    QString SearchCaption;
    qint32 PercentageDone = -1;
    // The next search starts from the beginning (set when what to search for changed).
    bool FirstSearch() const { return FFirstSearch; }
    void SetFirstSearch(bool Value) { FFirstSearch = Value; }

    // ---- Searching ----
    // Only with a parent map: with DoQueryChecks the required layers are checked first; then
    // by the mode all matches are selected ("Matches: n"), the next match is selected
    // ("Matches: i / n", starting again after the last), or every vector layer is filtered by
    // the condition (ResultCount -1). Selecting all reports its progress (PercentageDone, a
    // match's id in hundredths of its layer's last id) through the map's OnSearchStatusChanged
    // whenever it changes; then the states and the map's selection change. The
    // condition only ever reaches the layers' attribute filter; one that does not parse raises
    // 8132 with it.
    void DoSearch(bool DoQueryChecks);
    bool CanSearch() const { return !SearchCondition().trimmed().isEmpty(); }
    bool MoveToResultPossible() const { return SearchMode() != msm_HideNotMatching; }
    // The caption: "Search", "Set Filter", or "Search more" while matches are left to step to.
    void RefreshStates();
    // Every required layer is in the map (8131) and, unless no vector layer, has every field
    // (8133, layer first); a failure is raised with 8132 and the condition added.
    void CheckRequiredLayers() const;
    void ClearAllScopes();
    void ClearRequiredLayerList();
    void AddRequiredLayer(const QString& ALayerName, const QStringList& AFieldList);
    void AddRequiredLayer(const QString& ALayerName, const QString& AFieldName);
    void ClearSearchLayerList();
    // Marks the named vector layer for the search; 8131 when no layer has the name.
    void AddSearchLayerByName(const QString& ALayerName);
    TKClass_EGIS_LayerElementarVector* GetLayerByFieldName(const QString& AFieldName) const;
    // The field names of every vector layer (a query layer's after the first "."), repeated.
    void GetAllFieldNames(QStringList& AList) const;
    // The search extent: the viewer's full or visible extent; empty without a parent map.
    TEGISExtent SearchExtent() const;
    qsizetype Position() const { return FPosition; }
    // The tree of the vector layers, the top-most first: each node names its layer (node data)
    // and shows image 1 for an active layer, 2 for an inactive one.
    void BuildLayerTree();
    TKClass_KolvexTree* LayerTree() const { return FLayerTree.get(); }

    // Message 5002 "Search".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 90; }

protected:
    TKClass_EGIS_MapSearchQuery() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;

private:
    TKClass_EGIS_Map* Map() const;
    // The matches of the search layers in list order (layer, shape id).
    QList<std::pair<TKClass_EGIS_LayerElementarVector*, qint64>> Matches();

    bool FFirstSearch = true;
    QList<std::pair<TKClass_EGIS_LayerElementarVector*, qint64>> FShapes;   // not owned
    qsizetype FPosition = 0;
    TKOwned<TKClass_KolvexTree> FLayerTree;
};
