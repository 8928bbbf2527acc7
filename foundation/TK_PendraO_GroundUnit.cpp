#include "foundation/TK_PendraO_GroundUnit.h"

#include "config/TK_InputPropertiesValues.h"
#include "config/TK_InputPropertyValue.h"

void TKClass_PendraO_GroundUnit::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyReal>(), PropBottom))
        SetPVReal(PropBottom, 0.0);
    InitProperty(ClassOf<TK_PropertyString>(), PropGroundType);
    InitProperty(ClassOf<TK_PropertyString>(), PropGroundBehaviour);
    InitKolvexClass(ClassOf<TKClass_InputPropertiesValues>(), ObjInputPropertiesValues, 0);
    if (InitKolvexClass(ClassOf<TKClass_InputPropertyValue>(), ObjBottomVariant, 0)) {
        if (TKClass_InputPropertyValue* bottom = BottomVariant())
            bottom->SetInputValue(QString::number(Bottom(), 'f', 1));
    }
}

TKClass_InputPropertiesValues* TKClass_PendraO_GroundUnit::InputPropertiesValues() const
{
    return GetObjectAs<TKClass_InputPropertiesValues>(ObjInputPropertiesValues);
}

TKClass_InputPropertyValue* TKClass_PendraO_GroundUnit::BottomVariant() const
{
    return GetObjectAs<TKClass_InputPropertyValue>(ObjBottomVariant);
}
