#include "db/project/TK_DOSVGeothermic.h"

#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_Property.h"

void TKClass_DOSVGeothermic::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropSearchTable);
    InitProperty(ClassOf<TK_PropertyString>(), PropSearchXField);
    InitProperty(ClassOf<TK_PropertyString>(), PropSearchYField);
    InitProperty(ClassOf<TK_PropertyReal>(), PropSearchX);
    InitProperty(ClassOf<TK_PropertyReal>(), PropSearchY);
    InitProperty(ClassOf<TK_PropertyString>(), PropSearchCondition);
    InitKolvexClass(ClassOf<TKClass_IDList>(), ObjCalculationDistances);
    InitProperty(ClassOf<TK_PropertyString>(), PropDepthIntervals);
    InitProperty(ClassOf<TK_PropertyString>(), PropLegendFile);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropWLFLegendID);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropDISLegendID);
    InitProperty(ClassOf<TK_PropertyByte>(), PropCreateSitePlan);
    InitProperty(ClassOf<TK_PropertyString>(), PropGeolPosShape);
    InitProperty(ClassOf<TK_PropertyString>(), PropGeolPosField);
    InitProperty(ClassOf<TK_PropertyString>(), PropDGMFile);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropSourceEPSG);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropDestEPSG);
}

qint32 TKClass_DOSVGeothermic::GetMaxDistance() const
{
    const TKClass_IDList* distances = CalculationDistances();
    if (!distances || distances->Count() == 0)
        return 0;
    return qint32(distances->GetID(distances->Count() - 1));
}

void RegisterDOSVGeothermicClass()
{
    if (!GetKolvexClass(DOSVGeothermicClassID))
        RegisterModelClass<TKClass_DOSVGeothermic>(DOSVGeothermicClassID);
}
