#pragma once

// STORED FORMAT: 3-D objects made from the lines and polylines of a cross section. A change
// needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_GraphicElementar;
class TKClass_Record;
class TKClass_WorldPoints3D;

// A line or polyline of a section drawing in world coordinates (class id 350): its kind
// (KLOT_ELine open, KLOT_EPolyLine closed), its vertices and a copy of the element's attribute
// record.
class TKClass_World3DObject : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_World3DObject, TK_Kolvex)
public:
    static constexpr quint8 PropObjectType = 1;
    static constexpr quint8 ObjWorldPoints3D = 2;
    static constexpr quint8 ObjAttributeRecord = 3;

    quint8 ObjectType() const { return GetPVByte(PropObjectType); }
    void SetObjectType(quint8 value) { SetPVByte(PropObjectType, value); }
    TKClass_WorldPoints3D* WorldPoints3D() const;
    TKClass_Record* AttributeRecord() const;

    // ---- Run time ----
    // The element the object was made from; not owned.
    TKClass_GraphicElementar* GraphicDrawElement = nullptr;

protected:
    TKClass_World3DObject() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
};

// The 3-D objects of a section (class id 351), with the number of each kind and of those whose
// element has attributes.
class TKClass_World3DObjects : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_World3DObjects, TK_Kolvex)
public:
    TKClass_World3DObject* Object3D(qsizetype Index) const;

    // ---- Run time ----
    qint32 PolyLineObjectCount = 0;
    qint32 LineObjectCount = 0;
    qint32 AttrPolyLineObjectCount = 0;
    qint32 AttrLineObjectCount = 0;
    void ResetCounters();

protected:
    TKClass_World3DObjects() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
};
