#include "foundation/TK_PendraO_ModelNorm.h"

void TKClass_PendraO_ModelNorm::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropModelGUID);
    InitProperty(ClassOf<TK_PropertyString>(), PropNormGUIDs);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropUseNormInAnalysisName))
        SetUseNormInAnalysisName(false);
}
