#pragma once

// STORED FORMAT: part of the class stream of a configurable layer description. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"
#include "projects/KolvexObjectClassData.h"
#include "layers/UGL_Model.h"
#include "tables/K3_TC.h"

#include <QtCore/QString>

class TKClass_UGL_Description;
class TKClass_UGL_LayerData;
class TKClass_UGL_Sample;
class TKClass_UGL_SubLayers;
class TKXMLNode;

// A main layer (class id 559). Its top is not stored: it is the bottom of the previous layer of
// the same list, 0 for the first. Inside a sample the depths are relative to the sample's top.
class TKClass_UGL_Layer : public TK_Kolvex, public IKolvexUGLLayer {
    TK_DECLARE_CLASS(TKClass_UGL_Layer, TK_Kolvex)
public:
    static constexpr quint8 PropBottom = 1;
    static constexpr quint8 ObjDescription = 2;
    static constexpr quint8 ObjSubLayers = 3;
    static constexpr quint8 PropDescriptionText = 4;
    static constexpr quint8 PropUserDescription = 5;
    static constexpr quint8 PropGroundUnit = 6;

    double Bottom() const override { return GetPVReal(PropBottom); }
    void SetBottom(double value) override { SetPVReal(PropBottom, value); }
    QString DescriptionText() const override { return GetPVString(PropDescriptionText); }
    void SetDescriptionText(const QString& value) { SetPVString(PropDescriptionText, value); }
    // The text was written or accepted by the user and is not regenerated automatically.
    bool UserDescription() const { return GetPVBoolean(PropUserDescription); }
    void SetUserDescription(bool value) { SetPVBoolean(PropUserDescription, value); }
    QString GroundUnit() const override { return GetPVString(PropGroundUnit); }
    void SetGroundUnit(const QString& value) { SetPVString(PropGroundUnit, value); }

    // --- Run time, not stored.
    // Data changed while UserDescription was set.
    bool MustCalcDescription = false;
    bool WasAddedToReport = false;
    // A filler for a gap between sample layers in the runtime sample log.
    bool RuntimeEmptySampleLayer = false;
    // The grammar type last found while the layer's XML was written.
    TCWB_GrammatikType LastFoundedGrammatik = gcgrat_unknown;

    TKClass_UGL_Description* GetUGL_Description() const;
    TKClass_UGL_SubLayers* GetUGL_SubLayers() const;
    // The neighbours in the enclosing list; none at the ends or without a list.
    TKClass_UGL_Layer* GetPreviousLayer() const;
    TKClass_UGL_Layer* GetNextLayer() const;
    TKClass_UGL_LayerData* LayerData() const;
    // The enclosing sample, or none.
    TKClass_UGL_Sample* Sample() const;
    bool IsSampleLayer() const;
    // The previous layer's bottom, 0 for the first.
    double GetTop() const override;
    // Top and bottom plus the sample's top for a sample layer: absolute depths.
    double GetTopSampleLayer() const;
    double GetBottomSampleLayer() const;
    // Bottom x 100 for tuc_metric (centimetres into the sample), else Bottom; the text with 0
    // decimals for tuc_metric, else 2 (locale separator).
    double GetBottomSampleDUnits(TUnitType UnitType) const;
    QString GetBottomSampleDUnitsString(TUnitType UnitType) const;
    // The text with every CR LF, then every CR, replaced by a blank.
    QString GetDescriptionWithoutLF() const override;
    // The enclosing borehole generates the text; the two flags are cleared.
    void GenerateDescription();
    // With UserDescription only MustCalcDescription is set, else the text is generated.
    void CheckAutoCalcDescription();
    // The same for the next layer, whose top has changed.
    void CheckAutoCalcDescriptionNextLayer();
    // The part of the layer to draw within a depth range; AutoRange draws the whole layer.
    bool CheckInsertToGraphic(bool AutoRange, double RangeTop, double RangeBottom, double& NewTop,
                              double& NewBottom) const override;
    bool IsRuntimeEmptySampleLayer() const override { return RuntimeEmptySampleLayer; }
    qsizetype SubLayerCount() const override;
    IKolvexUGLSubLayer* SubLayerAt(qsizetype Index) const override;
    IKolvexUGLLayerDescription* DescriptionView() const override;
    // The first failure of 5983, 1845, 5982, 5864 and the check of a changed user text.
    bool ClassIsValid(TTK_ValidInfo& ValidInfo) override;
    // Appends "MAINLAYER" with its depths, the description and the sub-layers (the layer XML).
    void UGLXML(TKXMLNode* ParentNode, quint8 TranslateTRC);

    // "to" and the bottom with its unit, then the description's display text; image 210 for a
    // sample layer, else 43; change code 296.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    quint16 ClassChangeMsg() const override;
    // The ground-type count of the description; sample layers lose their sub-layers.
    void AfterInitProperties() override;
    // A pasted layer is copied into this one (a sample layer without sub-layers).
    void ExecutePasteFromClipboard(TK_Kolvex* clipboardObject, TClipInsertOption option) override;
    // A layer the user adds to a sample: the first one copies the last layer of the sample
    // before; its bottom becomes the sample's length.
    void AfterUserAddCollectionItem() override;
    // The ground-type list of an interbedded description, else the main ground type; then the
    // sub-layer list, except for sample layers.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_UGL_Layer() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
};
