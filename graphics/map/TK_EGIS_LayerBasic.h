#pragma once

// STORED FORMAT: the settings of every map layer are stored in map documents. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

#include <initializer_list>

class TKClass_EGIS_DigitizeObject;
class TKClass_EGIS_LayerElementar;
class TKClass_EGIS_QuickSearchParams;

// The type of a map layer, stored as its ordinal.
enum TEGISLayerType : quint8 {
    lt_SHP,
    lt_DXF,
    lt_JPG,
    lt_DNG,
    lt_KolvexQuery,
    lt_ECW,
    lt_TIFF,
    lt_KolvexKGF,
    lt_GRD,
    lt_IMG,
    lt_CSV,
    lt_WMS,
    lt_MIF,
    lt_KML,
    lt_TMS,
    lt_MDB,
    lt_PNG,
};
constexpr quint8 EGISLayerTypeCount = lt_PNG + 1;

// A set of layer types.
class TEGISLayerClass {
public:
    constexpr TEGISLayerClass() = default;
    constexpr TEGISLayerClass(std::initializer_list<TEGISLayerType> Types)
    {
        for (TEGISLayerType type : Types)
            FBits |= quint32(1) << type;
    }
    constexpr bool Contains(TEGISLayerType Type) const { return (FBits & (quint32(1) << Type)) != 0; }

private:
    quint32 FBits = 0;
};

// Layers of shapes with attributes.
inline constexpr TEGISLayerClass EGISVectorLayers{lt_SHP, lt_DXF, lt_KolvexQuery, lt_KolvexKGF, lt_CSV, lt_MDB};
// Layers opened from a file by the GIS layer's file-layer factory.
inline constexpr TEGISLayerClass EGISFileLayers{lt_SHP, lt_DXF,  lt_JPG, lt_DNG, lt_ECW, lt_TIFF,
                                                lt_GRD, lt_IMG, lt_CSV, lt_MIF, lt_KML, lt_PNG};
// Layers of a web service.
inline constexpr TEGISLayerClass EGISWebLayers{lt_WMS, lt_TMS};

// One entry of the table from the type of an archive document to a layer type.
struct TLayerTypeInfo {
    qint32 Id;
    TEGISLayerType LayerType;
    const char* LayerTypeFileExt;
};

// The layer type of an archive document's type (its file extension, ignoring case): the first
// entry of the table that matches; lt_SHP when none does.
TEGISLayerType LayerTypeOfADCType(const QString& AType);
// "(SHP)", "(Query)", "(Cross Section)" ...; empty for lt_DNG, lt_CSV, lt_MIF and lt_KML.
QString LayerTypeShortDescriptionOf(TEGISLayerType Type);

// The settings of a map layer (the editor of every map layer edits this object): the layer
// parameters, type, caption and the switches the map hands to the layer.
class TKClass_EGIS_LayerBasic : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_EGIS_LayerBasic, TK_Kolvex)
public:
    static constexpr quint8 PropLayerConfigString = 1;
    static constexpr quint8 PropLayerType = 2;
    static constexpr quint8 PropDisplayName = 3;
    static constexpr quint8 PropActive = 4;
    static constexpr quint8 PropLegendExpanded = 5;
    static constexpr quint8 PropTransparency = 6;
    static constexpr quint8 PropObjectsSelectable = 7;
    static constexpr quint8 PropUseForDigitize = 8;
    static constexpr quint8 ObjDigitizeObject = 9;
    static constexpr quint8 PropUseForMiniMap = 10;
    static constexpr quint8 PropRequestVisibleDataOnly = 11;
    static constexpr quint8 ObjQuickSearchParams = 12;
    static constexpr quint8 PropLabelsOnTop = 13;
    static constexpr quint8 PropCodePage = 14;

    // The layer parameters as the layer takes them: the program data folder in place of its
    // macro. Written, the symbol-library path in its escaped form becomes plain and the program
    // data folder becomes the macro.
    QString LayerConfigString() const;
    void SetLayerConfigString(const QString& Value);
    // The stored form.
    QString StoredLayerConfigString() const { return GetPVString(PropLayerConfigString); }
    TEGISLayerType LayerType() const;
    void SetLayerType(TEGISLayerType Value) { SetPVByte(PropLayerType, Value); }
    // Sets the layer type of an archive document's type.
    void SetLayerTypeByADCType(const QString& AType) { SetLayerType(LayerTypeOfADCType(AType)); }
    QString DisplayName() const { return GetPVString(PropDisplayName); }
    void SetDisplayName(const QString& Value) { SetPVString(PropDisplayName, Value); }
    bool Active() const { return GetPVBoolean(PropActive); }
    void SetActive(bool Value) { SetPVBoolean(PropActive, Value); }
    bool LegendExpanded() const { return GetPVBoolean(PropLegendExpanded); }
    void SetLegendExpanded(bool Value) { SetPVBoolean(PropLegendExpanded, Value); }
    quint8 Transparency() const { return GetPVByte(PropTransparency); }
    void SetTransparency(quint8 Value) { SetPVByte(PropTransparency, Value); }
    bool ObjectsSelectable() const { return GetPVBoolean(PropObjectsSelectable); }
    void SetObjectsSelectable(bool Value) { SetPVBoolean(PropObjectsSelectable, Value); }
    bool UseForDigitize() const { return GetPVBoolean(PropUseForDigitize); }
    void SetUseForDigitize(bool Value) { SetPVBoolean(PropUseForDigitize, Value); }
    TKClass_EGIS_DigitizeObject* DigitizeObject() const;
    bool UseForMiniMap() const { return GetPVBoolean(PropUseForMiniMap); }
    void SetUseForMiniMap(bool Value) { SetPVBoolean(PropUseForMiniMap, Value); }
    bool RequestVisibleDataOnly() const { return GetPVBoolean(PropRequestVisibleDataOnly); }
    void SetRequestVisibleDataOnly(bool Value) { SetPVBoolean(PropRequestVisibleDataOnly, Value); }
    TKClass_EGIS_QuickSearchParams* QuickSearchParams() const;
    bool LabelsOnTop() const { return GetPVBoolean(PropLabelsOnTop); }
    void SetLabelsOnTop(bool Value) { SetPVBoolean(PropLabelsOnTop, Value); }
    quint32 CodePage() const { return GetPVWord32(PropCodePage); }
    void SetCodePage(quint32 Value) { SetPVWord32(PropCodePage, Value); }

    // The map layer that holds these settings, or none.
    TKClass_EGIS_LayerElementar* ParentLayer() const;
    // The parent layer is a query layer whose data carry class data.
    bool DigitizePossible() const;
    // The parent layer is a query layer that is no query sequence and whose query has no
    // parameters.
    bool CanRequestVisibleDataOnly() const;
    QString LayerTypeShortDescription() const { return LayerTypeShortDescriptionOf(LayerType()); }

    // Its own nodes, then those of the parent layer, expanded.
    void TreeViewUI_RefreshChildNodes(bool WithExpand) override;
    // Message 4874 "Layer properties".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 316; }

protected:
    TKClass_EGIS_LayerBasic() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};
