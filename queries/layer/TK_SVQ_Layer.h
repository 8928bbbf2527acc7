#pragma once

// STORED FORMAT: layer definitions are stored in every layer-query file. Property ids, types
// and defaults are part of it. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "queries/layer/SVQ_LayerQueryTypes.h"

#include <QtCore/QString>

class TKClass_GraphicSign;
class TKClass_InputPropertiesValues;
class TKClass_SVQ_GroundWater;
class TKClass_SVQ_LayerSearch;
class TKClass_SVQ_ResultParams;
struct TSVQ_GroundWaterLevels;

// A layer definition (class id 757), shown as "layer classification": a boolean formula over
// condition ids and variables says which layers belong to it; its parts say which layer kinds
// it searches and what it asks of their sub-layers, where the layer must lie relative to the
// ground-water level, the fill sign of classified layers and a numeric result.
//
// Layer queries are shared, cached objects: the rules and the result formula read the
// definition and never change it.
class TKClass_SVQ_Layer : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SVQ_Layer, TK_Kolvex)
public:
    static constexpr quint8 PropLayerID = 1;
    static constexpr quint8 PropLayerName = 2;
    static constexpr quint8 PropLayerDef = 3;
    static constexpr quint8 ObjLayerSearch = 4;
    static constexpr quint8 ObjLayerGroundWater = 5;
    static constexpr quint8 ObjLayerSign = 6;
    static constexpr quint8 ObjLayerResult = 7;

    quint16 LayerID() const { return GetPVWord16(PropLayerID); }
    void SetLayerID(quint16 Value) { SetPVWord16(PropLayerID, Value); }
    QString LayerName() const { return GetPVString(PropLayerName); }
    void SetLayerName(const QString& Value) { SetPVString(PropLayerName, Value); }
    // The formula in the engine's syntax; only stored here.
    QString LayerDef() const { return GetPVString(PropLayerDef); }
    void SetLayerDef(const QString& Value) { SetPVString(PropLayerDef, Value); }
    TKClass_SVQ_LayerSearch* LayerSearch() const;
    TKClass_SVQ_GroundWater* LayerGroundWater() const;
    TKClass_GraphicSign* LayerSign() const;
    TKClass_SVQ_ResultParams* LayerResult() const;

    // Run-time members, set by the engine: the result formula refers to the top or the bottom
    // depth of a layer (then it is not computed for a sub-layer whose depth is calculated).
    bool ExprHasDepthF = false;
    bool ExprHasDepthT = false;

    // --- The rules the engine applies to a layer.
    // The definition is tested on the layer kind: not on main layers with qls_subonly, not on
    // sub-layers with qls_mainonly.
    bool LayerSearchOK(bool IsSubLayer) const;
    // The ground-water rule on a layer from Top to Bottom (metres): true with qlw_egal;
    // otherwise the object needs a level (TSVQ_GroundWaterLevels::HighestLevel), and with
    // qlw_oben the bottom must be at most that level, with any other rule the top at least.
    bool GroundWaterOK(const TSVQ_GroundWaterLevels& Levels, double Top, double Bottom) const;

    // The value of the formula: the result parameters replaced, then the references of the
    // input values when given (ReplaceFormelParams), then calculated. CalcError is set exactly
    // when the calculation fails; the value is then 0.
    double CalculateFormel(const QString& Formel, const TKClass_InputPropertiesValues* Values, bool& CalcError) const;

    // The id is one of the sub-layer definitions of the layer search.
    bool HasLinkToThisLayerID(quint16 AnID) const;

    // An empty name gives 1643, an empty formula 4109; inside a layer query a syntax error of
    // the formula gives the query's message.
    bool ClassIsValid(TTK_ValidInfo& validInfo) override;
    // A new item of a collection receives the first free id of the collection.
    void AfterAddCollectionItem() override;
    // Layer search, ground water, sign and result, in this order; the layer search is left out
    // for the layer queries of the object types "WRUISAG" and "PRADSTV2".
    void TreeViewUI_CreateChildNodes() override;
    // The sign's topic for the sign, else the definition's.
    qint32 GetHelpClassID(TK_Kolvex* referenceObject) const override;

    // The name, or message 3469 "not defined" when empty.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 329; }

    // The two parts of the sign are no nodes of the editor's tree (sort id 0).
    void AfterInitProperties() override;

protected:
    TKClass_SVQ_Layer() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    // A copy takes the run-time members along.
    void AssignRuntime(const TK_Kolvex* source) override;
    void InitHelpClassID() override;
};
