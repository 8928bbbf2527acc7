#pragma once

// STORED FORMAT: the map search is stored in map documents. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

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

    // Message 5002 "Search".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 90; }

protected:
    TKClass_EGIS_MapSearchQuery() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;

private:
    bool FFirstSearch = true;
};
