#pragma once

// A layer of the map as the map model holds it: the GIS layer's vector or pixel layer (owned)
// with what the map keeps about it: caption, active and collapsed state, transparency, labels
// on top, code page, the parameter text, the viewer that shows it (not owned), the field
// information with its deleted mark, and stable handles of the shapes handed out.

#include "graphics/coordinates/TEGISLayer.h"
#include "graphics/coordinates/TEGISLayerVector.h"
#include "graphics/map/GisLayerParams.h"

#include <QtCore/QHash>
#include <QtCore/QString>

#include <memory>
#include <vector>

class TEGISViewer;

// The information of one field of a kit vector layer.
struct TEGISFieldInfo {
    QString Name;
    TEGISFieldType FieldType = gft_String;
    bool Deleted = false;
};

class TEGISKitLayer {
public:
    explicit TEGISKitLayer(std::unique_ptr<TEGISLayer> Layer);
    ~TEGISKitLayer();
    TEGISKitLayer(const TEGISKitLayer&) = delete;
    TEGISKitLayer& operator=(const TEGISKitLayer&) = delete;

    TEGISLayer* Layer() const { return FLayer.get(); }
    // The layer as vector layer; none for a pixel layer.
    TEGISLayerVector* AsVector() const { return FVector; }

    QString Name() const { return FLayer->Name(); }
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& Value) { FCaption = Value; }
    bool Active() const { return FActive; }
    void SetActive(bool Value) { FActive = Value; }
    bool Collapsed() const { return FCollapsed; }
    void SetCollapsed(bool Value) { FCollapsed = Value; }
    // Percent, 100 opaque.
    quint8 Transparency() const { return FTransparency; }
    void SetTransparency(quint8 Value) { FTransparency = qMin<quint8>(Value, 100); }
    bool LabelsOnTop() const { return FLabelsOnTop; }
    void SetLabelsOnTop(bool Value) { FLabelsOnTop = Value; }
    quint32 CodePage() const { return FCodePage; }
    void SetCodePage(quint32 Value) { FCodePage = Value; }
    qint32 EPSG() const { return FLayer->EPSG(); }
    TEGISExtent Extent() const { return FLayer->Extent(); }

    // The parameter list as ini-form text, and whether the parameters are visible.
    GisLayerParams& Params() { return FParams; }
    const GisLayerParams& Params() const { return FParams; }
    QString ParamsText() const { return FParams.Text(); }
    void SetParamsText(const QString& Text) { FParams.SetText(Text); }
    bool ParamsVisible() const { return FParams.Visible(); }

    // The viewer that shows the layer (not owned); none when not shown.
    TEGISViewer* Viewer() const { return FViewer; }

    // ---- Vector layers ----
    // The field information in field order, kept in step with the layer's fields; each stays at
    // its address while the layer lives.
    const std::vector<std::unique_ptr<TEGISFieldInfo>>& FieldInfos();
    // Marks the field of the name (ignoring case) deleted; false when there is none.
    bool MarkFieldDeleted(const QString& Name);
    // A handle of the shape of the id that stays at its address while the layer lives; none
    // for a missing shape or a pixel layer.
    TEGISShape* ShapeHandle(qint64 Uid);
    // The attribute filter (a condition over the fields; empty for all shapes). A condition the
    // layer cannot read raises EKolvexError and keeps the filter.
    QString Scope() const { return FScope; }
    void SetScope(const QString& Value);
    // Deselects every shape.
    void DeselectAll();
    // Whether the layer holds shapes of the type (multipoints count as points).
    bool HoldsShapeType(TEGISShapeType Type);

private:
    friend class TEGISViewer;
    std::unique_ptr<TEGISLayer> FLayer;
    TEGISLayerVector* FVector = nullptr;   // FLayer as vector layer, not owned
    TEGISViewer* FViewer = nullptr;        // not owned
    QString FCaption;
    bool FActive = true;
    bool FCollapsed = false;
    quint8 FTransparency = 100;
    bool FLabelsOnTop = true;
    quint32 FCodePage = 0;
    GisLayerParams FParams;
    QString FScope;
    std::vector<std::unique_ptr<TEGISFieldInfo>> FFieldInfos;
    QHash<qint64, std::shared_ptr<TEGISShape>> FShapes;
};
