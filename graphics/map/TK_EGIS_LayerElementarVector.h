#pragma once

// STORED FORMAT: vector layers are stored in map documents (class id 1210). A change needs a
// round-trip test.

#include "core/collections/TStringList.h"
#include "graphics/coordinates/TEGISLayerVector.h"
#include "graphics/map/TK_EGIS_LayerElementar.h"

#include <QtCore/QStringList>

struct TEGISFieldInfo;

// The base of the map layers of shapes with attributes: hit test and rectangle selection, the
// identifiers of the selected objects, and the field names and values of the kit layer.
class TKClass_EGIS_LayerElementarVector : public TKClass_EGIS_LayerElementar {
    TK_DECLARE_CLASS(TKClass_EGIS_LayerElementarVector, TKClass_EGIS_LayerElementar)
public:
    // ---- Run-time members ----
    // The identifiers of the selected objects (the values of the field GetObjIDFieldname).
    QStringList SelectedObjectIDs;
    bool UseForSearch() const { return FUseForSearch; }
    void SwitchUseForSearch(bool AValue) { FUseForSearch = AValue; }

    TEGISLayerVector* TatukVectorLayer() const { return AsVectorLayer(); }
    QString ObjIDFldName() const { return GetObjIDFieldname(); }
    // The cached field names (GetFieldNameList).
    TStringList& FieldNames() { return GetFieldNameList(); }
    // The kit layer's attribute filter; a condition it cannot read raises EKolvexError.
    QString ScopeCondition() const;
    void SetScopeCondition(const QString& Value);
    bool HasScopeCondition() const { return !ScopeCondition().isEmpty(); }
    bool HasPoints() const;
    bool HasLines() const;
    bool HasPolygons() const;

    // ---- Selection ----
    // The click of the parent map: the shape within 5 pixels of the click point.
    void OnDoSelect(QObject* Sender);
    // The drag rectangle of the parent map: every shape within it.
    void OnDoSelectRect(QObject* Sender);
    void DeselectAll();
    // Deselects everything with the hotlink tool, or in the new-selection mode without Shift.
    void DeselectIfNessesary();
    void SelectShape(TEGISShape& AShape, bool AFlag);
    void SelectShapeByID(qint64 AUID, bool AFlag);
    void ZoomToShape(qint64 AUID);

    // ---- Fields ----
    // The names of the fields not marked deleted, each with the object chosen by AAppendObject
    // (the kit layer, this layer, the field's TEGISFieldInfo, or none); the list is cleared.
    void GetFieldNames(TStringList& AList, TConnectedObject AAppendObject);
    TStringList& GetFieldNameList();
    // The first field not deleted of the name (ignoring case), or none.
    TEGISFieldInfo* GetFieldInfo(const QString& AFieldName) const;
    bool HasField(const QString& AFieldName) const { return GetFieldInfo(AFieldName) != nullptr; }
    // The field's texts of the shapes that fulfil ACondition (empty: all), empty texts skipped;
    // noDuplicates adds each text once; at most AMaxToFetch entries (-1: no limit); withObjects
    // attaches the shape's TEGISShape. A condition the layer cannot read raises EKolvexError.
    void GetFieldValues(const QString& AFieldName, const QString& ACondition, TStringList& AValueList,
                        bool noDuplicates, qint32 AMaxToFetch, bool withObjects);
    void GetFieldValues(const QString& AFieldName, TStringList& AValueList, bool withObjects);
    // The field's text of the shape within 5 pixels of the map point; empty without one.
    QString GetFieldValuesAtPoint(const TEGISPoint3D& AGisPoint, const QString& AFieldName);

    // ---- Virtual operations of vector layers ----
    // After a shape's selection changed.
    virtual void ShapeSelectionChanged(TEGISShape& AShape) {}
    // The field that identifies an object; empty here.
    virtual QString GetObjIDFieldname() const { return QString(); }

    // The single-symbol renderer of the shapes the kit layer holds (polygons, lines, points).
    void ExportQGS_VectorProperties(TKXMLNode* AParent) override;

    // The map point (extent) of the viewer in the kit layer's coordinate system.
    TEGISPoint3D ViewerToLayer(const TEGISPoint3D& Point) const;
    TEGISExtent ViewerToLayer(const TEGISExtent& Extent) const;

protected:
    TKClass_EGIS_LayerElementarVector() = default;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;

private:
    // The hit of the map point (in the viewer's system), or none.
    TEGISShape LocateAt(const TEGISPoint3D& Point) const;

    TStringList FFieldNames;
    bool FFieldNamesFilled = false;
    bool FUseForSearch = true;
};
