#pragma once

// STORED FORMAT: the layer search is stored inside every layer definition of a layer-query
// file. Property ids, types and defaults are part of it. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "queries/layer/SVQ_LayerQueryTypes.h"

#include <QtCore/QString>

class TKClass_IDList;

// Which layers a layer definition searches and what it asks of the sub-layers of a main layer
// (class id 758): at least one sub-layer fulfilling one of the LayerSubMust definitions, and
// sub-layers that may only (or may not) fulfil the LayerSubOEDef definitions.
class TKClass_SVQ_LayerSearch : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SVQ_LayerSearch, TK_Kolvex)
public:
    static constexpr quint8 PropLayerSearch = 1;
    static constexpr quint8 PropLayerSub = 2;
    static constexpr quint8 ObjLayerSubMust = 3;
    static constexpr quint8 PropLayerSubOE = 4;
    static constexpr quint8 ObjLayerSubOEDef = 5;

    TSVQ_LayerSearch LayerSearch() const { return TSVQ_LayerSearch(GetPVByte(PropLayerSearch)); }
    void SetLayerSearch(TSVQ_LayerSearch Value) { SetPVByte(PropLayerSearch, Value); }
    // Ignored for sub-layers.
    TSVQ_LayerSub LayerSub() const { return TSVQ_LayerSub(GetPVByte(PropLayerSub)); }
    void SetLayerSub(TSVQ_LayerSub Value) { SetPVByte(PropLayerSub, Value); }
    TKClass_IDList* LayerSubMust() const;
    TSVQ_LayerSubOnlyExcl LayerSubOE() const { return TSVQ_LayerSubOnlyExcl(GetPVByte(PropLayerSubOE)); }
    void SetLayerSubOE(TSVQ_LayerSubOnlyExcl Value) { SetPVByte(PropLayerSubOE, Value); }
    TKClass_IDList* LayerSubOEDef() const;

    // The layer-definition id is in LayerSubMust or in LayerSubOEDef.
    bool HasLinkToThisLayerID(quint16 AnID) const;

    // Checked only inside a layer query. With main layers searched and a sub-layer rule that
    // names definitions (qsu_can, qsu_must): an id of either list that is no layer definition
    // gives 4395, a listed definition that searches only main layers 4410. Searching only main
    // layers while another definition confines its sub-layers by this one gives 4409.
    bool ClassIsValid(TTK_ValidInfo& validInfo) override;

    // Message 2101 "Layer types".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 43; }

protected:
    TKClass_SVQ_LayerSearch() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};
