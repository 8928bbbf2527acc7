#pragma once

// STORED FORMAT: the layers a map search needs are stored in map documents. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_StringList;

// A layer a map search needs, by display name and type, with the fields it must have.
class TKClass_EGIS_MapSearchRequiredLayer : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_EGIS_MapSearchRequiredLayer, TK_Kolvex)
public:
    static constexpr quint8 PropName = 1;
    static constexpr quint8 PropLayerType = 2;
    static constexpr quint8 ObjFieldList = 3;

    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& Value) { SetPVString(PropName, Value); }
    quint8 LayerType() const { return GetPVByte(PropLayerType); }
    void SetLayerType(quint8 Value) { SetPVByte(PropLayerType, Value); }
    TKClass_StringList* FieldList() const;

    QString UserClassName() const override { return Name(); }

protected:
    TKClass_EGIS_MapSearchRequiredLayer() = default;
    void InitProperties() override;
};

// The layers a map search needs.
class TKClass_EGIS_MapSearchRequiredLayers : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_EGIS_MapSearchRequiredLayers, TK_Kolvex)
public:
    TKClass_EGIS_MapSearchRequiredLayer* Layer(qsizetype Index) const;
    TKClass_EGIS_MapSearchRequiredLayer* AddLayer();

    // All buttons, required layers as items, no minimum.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_EGIS_MapSearchRequiredLayers() = default;
    void InitProperties() override;
};
