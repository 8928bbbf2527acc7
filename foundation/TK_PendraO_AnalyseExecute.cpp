#include "foundation/TK_PendraO_AnalyseExecute.h"

#include "config/TK_InputPropertiesValues.h"
#include "core/util/TextConversions.h"
#include "foundation/PendraLinkIDs.h"
#include "foundation/TK_PendraO_Analyse_ExeResults.h"
#include "foundation/TK_PendraO_Analyses.h"
#include "foundation/TK_PendraO_ModelNorms.h"

void TKClass_PendraO_AnalyseExecute::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyString>(), PropGUID))
        SetGUID(NewGUIDString());
    InitKolvexClass(ClassOf<TKClass_InputPropertiesValues>(), ObjInputPropertiesValues);
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
    InitKolvexClass(ClassOf<TKClass_PendraO_ModelNorms>(), ObjSingleModelNorms);
    InitProperty(ClassOf<TK_PropertyString>(), PropActionGUIDs);
    InitProperty(ClassOf<TK_PropertyString>(), PropGroundMassGUIDs);
    InitProperty(ClassOf<TK_PropertyString>(), PropSingleAnalyseConfGUID);
    InitProperty(ClassOf<TK_PropertyString>(), PropExecuteMessage);
    InitProperty(ClassOf<TK_PropertyString>(), PropComment);
    InitProperty(ClassOf<TK_PropertyString>(), PropTreeName);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseActionInAnalysisName);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseGroundMassInAnalysisName);
    InitProperty(ClassOf<TK_PropertyString>(), PropKernelName);
    InitProperty(ClassOf<TK_PropertyString>(), PropKernelVersion);
    if (InitProperty(ClassOf<TK_PropertyString>(), PropUnitSystemGUID))
        SetUnitSystemGUID(PendraDefaultUnitSystemGUID);
    AnalysesAdded = InitKolvexClass(ClassOf<TKClass_PendraO_Analyses>(), ObjPendraO_Analyses);
    InitProperty(ClassOf<TK_PropertyDateTime>(), PropKernelRun);
    InitProperty(ClassOf<TK_PropertyString>(), PropVariationName);
    InitProperty(ClassOf<TK_PropertyString>(), PropFullName);
    InitKolvexClass(ClassOf<TKClass_PendraO_Analyse_ExeResults>(), ObjPostProcExeResults);
    InitProperty(ClassOf<TK_PropertyString>(), PropConfigVersion);
}

void TKClass_PendraO_AnalyseExecute::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    SetPVBoolean(PropUseActionInAnalysisName, true);
    SetPVBoolean(PropUseGroundMassInAnalysisName, true);
}

void TKClass_PendraO_AnalyseExecute::AfterAddCollectionItem()
{
    TK_Kolvex::AfterAddCollectionItem();
    SetGUID(NewGUIDString());
}

TKClass_InputPropertiesValues* TKClass_PendraO_AnalyseExecute::InputPropertiesValues() const
{
    return GetObjectAs<TKClass_InputPropertiesValues>(ObjInputPropertiesValues);
}

TKClass_PendraO_ModelNorms* TKClass_PendraO_AnalyseExecute::SingleModelNorms() const
{
    return GetObjectAs<TKClass_PendraO_ModelNorms>(ObjSingleModelNorms);
}

TKClass_PendraO_Analyses* TKClass_PendraO_AnalyseExecute::PendraO_Analyses() const
{
    return GetObjectAs<TKClass_PendraO_Analyses>(ObjPendraO_Analyses);
}

TKClass_PendraO_Analyse_ExeResults* TKClass_PendraO_AnalyseExecute::PostProcExeResults() const
{
    return GetObjectAs<TKClass_PendraO_Analyse_ExeResults>(ObjPostProcExeResults);
}
