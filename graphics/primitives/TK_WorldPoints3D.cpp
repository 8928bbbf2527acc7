// STORED FORMAT: world points. A change needs a round-trip test.
#include "graphics/primitives/TK_WorldPoints3D.h"

#include "core/model/TK_Property.h"

void TKClass_WorldPoint3D::InitProperties()
{
    TK_Kolvex::InitProperties();
    for (const quint8 ident : {PropX, PropY, PropZ})
        InitProperty(ClassOf<TK_PropertyReal>(), ident);
}

void TKClass_WorldPoints3D::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_WorldPoint3D>());
}

TKClass_WorldPoint3D* TKClass_WorldPoints3D::Point(qsizetype Index) const
{
    return ObjectAs<TKClass_WorldPoint3D>(CollectionItemClass(Index));
}

TKClass_WorldPoint3D* TKClass_WorldPoints3D::AddPoint(double AX, double AY, double AZ)
{
    auto* point = ObjectAs<TKClass_WorldPoint3D>(AddClassToCollection(ClassOf<TKClass_WorldPoint3D>()));
    point->SetX(AX);
    point->SetY(AY);
    point->SetZ(AZ);
    return point;
}

void TKClass_WorldPoints3D::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_WorldPoint3D>();
    options.MinItemCount = 0;
}
