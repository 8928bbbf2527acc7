#pragma once

// STORED FORMAT: the layer list is stored in map documents. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_EGIS_LayerElementar;
class TKClass_EGIS_LayerElementarVector;
class TKClass_EGIS_Layers;

// An enumerator over the items of a layer list that are of the kind: it starts before the first
// item, and each MoveNext goes to the next item of the kind (false past the last).
class TEGISLayerKindEnumerator {
public:
    enum TKind : quint8 { VectorLayers, CrossSectionLayers, KolvexQueryLayers };
    TEGISLayerKindEnumerator(const TKClass_EGIS_Layers* Layers, TKind Kind) : FLayers(Layers), FKind(Kind) {}

    bool MoveNext();
    TKClass_EGIS_LayerElementar* Current() const;

    // Range-for support.
    TEGISLayerKindEnumerator& operator++()
    {
        MoveNext();
        return *this;
    }
    TKClass_EGIS_LayerElementar* operator*() const { return Current(); }
    bool operator!=(const TEGISLayerKindEnumerator& Other) const { return FIndex != Other.FIndex; }

private:
    friend class TEGISLayerKindView;
    bool Matches(const TKClass_EGIS_LayerElementar* Layer) const;
    const TKClass_EGIS_Layers* FLayers;   // not owned
    TKind FKind;
    qsizetype FIndex = -1;
};

// The items of a vector type, of type lt_KolvexKGF and of type lt_KolvexQuery.
using TVectorLayerEnumerator = TEGISLayerKindEnumerator;
using TCrossSectionEnumerator = TEGISLayerKindEnumerator;
using TKolvexQueryLayerEnumerator = TEGISLayerKindEnumerator;

// A view of a layer list that makes a fresh enumerator for each walk.
class TEGISLayerKindView {
public:
    TEGISLayerKindView(const TKClass_EGIS_Layers* Layers, TEGISLayerKindEnumerator::TKind Kind)
        : FLayers(Layers), FKind(Kind)
    {
    }
    TEGISLayerKindEnumerator GetEnumerator() const { return TEGISLayerKindEnumerator(FLayers, FKind); }
    TEGISLayerKindEnumerator begin() const;
    TEGISLayerKindEnumerator end() const;

private:
    const TKClass_EGIS_Layers* FLayers;   // not owned
    TEGISLayerKindEnumerator::TKind FKind;
};

// The layers of a map in drawing order (first = bottom), of any map-layer class.
class TKClass_EGIS_Layers : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_EGIS_Layers, TK_Kolvex)
public:
    // The item as map layer; none for an item of another class.
    TKClass_EGIS_LayerElementar* Layer(qsizetype Index) const;
    // Appends a new layer of the class.
    TKClass_EGIS_LayerElementar* AddLayer(TK_KolvexClass Cls);

    TEGISLayerKindView VectorLayers() const { return {this, TEGISLayerKindEnumerator::VectorLayers}; }
    TEGISLayerKindView CrossSectionLayers() const { return {this, TEGISLayerKindEnumerator::CrossSectionLayers}; }
    TEGISLayerKindView KolvexQueryLayers() const { return {this, TEGISLayerKindEnumerator::KolvexQueryLayers}; }
    // The last item that is a vector layer, or none.
    TKClass_EGIS_LayerElementar* TopVectorLayer() const;

    // Message 3836 "Layer list".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 11; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_EGIS_Layers() = default;
    void InitProperties() override;
};
