// STORED FORMAT: a change here needs a round-trip test.
#include "config/TK_KolvexObjectParams.h"

void TKClass_KolvexObjectParams::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropProjectID);
    InitProperty(ClassOf<TK_PropertyWord32>(), PropLOCID);
    InitProperty(ClassOf<TK_PropertyString>(), PropINVID);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropObjectTypeUnits))
        SetPVByte(PropObjectTypeUnits, tkotu_metric);
}

TKolvexObjectTypeUnits TKClass_KolvexObjectParams::GetObjectTypeUnits() const
{
    return GetPVByte(PropObjectTypeUnits) == tkotu_imperial ? tkotu_imperial : tkotu_metric;
}

void TKClass_KolvexObjectParams::SetObjectTypeUnits(TKolvexObjectTypeUnits value)
{
    SetPVByte(PropObjectTypeUnits, value);
}
