/*
 * Holds the world-coordinate objects made from a section drawing: each object sets up its kind,
 * points and attribute record as stored parts, while the link to its drawing element and the
 * collection's counters are plain run-time fields that start out empty.
 */
#include "graphics/sections/TK_World3DObjects.h"

#include "graphics/primitives/TK_WorldPoints3D.h"
#include "tables/TK_Record.h"

// ---------------------------------------------------------------------------------------------
// TKClass_World3DObject

void TKClass_World3DObject::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropObjectType);
    InitKolvexClass(ClassOf<TKClass_WorldPoints3D>(), ObjWorldPoints3D);
    InitKolvexClass(ClassOf<TKClass_Record>(), ObjAttributeRecord);
}

void TKClass_World3DObject::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    // The element belongs to the drawing, so a newly set up object starts without one until its
    // maker assigns it.
    GraphicDrawElement = nullptr;
}

TKClass_WorldPoints3D* TKClass_World3DObject::WorldPoints3D() const
{
    return GetObjectAs<TKClass_WorldPoints3D>(ObjWorldPoints3D);
}

TKClass_Record* TKClass_World3DObject::AttributeRecord() const
{
    return GetObjectAs<TKClass_Record>(ObjAttributeRecord);
}

// ---------------------------------------------------------------------------------------------
// TKClass_World3DObjects

void TKClass_World3DObjects::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_World3DObject>());
}

void TKClass_World3DObjects::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    ResetCounters();
}

// Zeroes the four counts only and keeps the objects. Whoever fills the collection calls this first
// and then counts up.
void TKClass_World3DObjects::ResetCounters()
{
    PolyLineObjectCount = LineObjectCount = AttrPolyLineObjectCount = AttrLineObjectCount = 0;
}

TKClass_World3DObject* TKClass_World3DObjects::Object3D(qsizetype Index) const
{
    return ObjectAs<TKClass_World3DObject>(CollectionItemClass(Index));
}
