#pragma once

// STORED FORMAT: part of the class stream of a configurable layer description. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"
#include "projects/KolvexObjectClassData.h"

#include <QtCore/QString>

class TKClass_UGL_Description;
class TKClass_UGL_Layer;
class TKClass_UGL_LayerData;
class TKXMLNode;

// A sub-layer of a main layer, such as a lens, a band or a single find (class id 557). Its
// depths are absolute, not relative to the main layer.
class TKClass_UGL_SubLayer : public TK_Kolvex, public IKolvexUGLSubLayer {
    TK_DECLARE_CLASS(TKClass_UGL_SubLayer, TK_Kolvex)
public:
    static constexpr quint8 PropTop = 1;
    static constexpr quint8 PropHasTop = 2;
    static constexpr quint8 PropBottom = 3;
    static constexpr quint8 PropHasBottom = 4;
    static constexpr quint8 ObjDescription = 5;
    static constexpr quint8 PropDescriptionText = 6;
    static constexpr quint8 PropPlotToGraphic = 7;
    static constexpr quint8 PropTransparentGraphic = 8;
    static constexpr quint8 PropUserDescription = 9;
    static constexpr quint8 PropAtDepth = 10;

    double Top() const override { return GetPVReal(PropTop); }
    void SetTop(double value) override { SetPVReal(PropTop, value); }
    bool HasTop() const override { return GetPVBoolean(PropHasTop); }
    void SetHasTop(bool value) { SetPVBoolean(PropHasTop, value); }
    double Bottom() const override { return GetPVReal(PropBottom); }
    void SetBottom(double value) override { SetPVReal(PropBottom, value); }
    bool HasBottom() const override { return GetPVBoolean(PropHasBottom); }
    void SetHasBottom(bool value) { SetPVBoolean(PropHasBottom, value); }
    QString DescriptionText() const override { return GetPVString(PropDescriptionText); }
    void SetDescriptionText(const QString& value) { SetPVString(PropDescriptionText, value); }
    bool PlotToGraphic() const override { return GetPVBoolean(PropPlotToGraphic); }
    void SetPlotToGraphic(bool value) { SetPVBoolean(PropPlotToGraphic, value); }
    bool TransparentGraphic() const override { return GetPVBoolean(PropTransparentGraphic); }
    void SetTransparentGraphic(bool value) { SetPVBoolean(PropTransparentGraphic, value); }
    bool UserDescription() const { return GetPVBoolean(PropUserDescription); }
    void SetUserDescription(bool value) { SetPVBoolean(PropUserDescription, value); }
    // The sub-layer lies at one depth (Top) instead of between Top and Bottom.
    bool AtDepth() const { return GetPVBoolean(PropAtDepth); }
    void SetAtDepth(bool value) { SetPVBoolean(PropAtDepth, value); }

    // --- Run time, not stored.
    bool MustCalcDescription = false;

    TKClass_UGL_Description* GetUGL_Description() const;
    // The enclosing main layer and layer data, or none.
    TKClass_UGL_Layer* MainLayer() const;
    TKClass_UGL_LayerData* LayerData() const;
    // Top when set, else the main layer's top, else 0; Bottom when set, else the main layer's
    // bottom, else 0.
    double GetTopCalculated() const override;
    double GetBottomCalculated() const override;
    // The middle of both depths when both are set, else the one set, else the calculated top.
    double GetRemarkDepth() const override;
    QString GetDescriptionWithoutLF() const override;
    IKolvexUGLLayerDescription* DescriptionView() const override;
    void GenerateDescription();
    void CheckAutoCalcDescription();
    // The first failure of 5890, 1862, 1876, 5864 and the check of a changed user text.
    bool ClassIsValid(TTK_ValidInfo& ValidInfo) override;
    // Appends "SUBLAYER" with its depths and the description (the layer XML).
    void UGLXML(TKXMLNode* ParentNode, quint8 TranslateTRC);

    // The depths with their unit, then the description's display text; image 210; change code
    // 296.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    quint16 ClassChangeMsg() const override;
    void AfterInitProperties() override;
    // The ground-type list of an interbedded description, else the main ground type.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_UGL_SubLayer() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
};
