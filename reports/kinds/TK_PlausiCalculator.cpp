// STORED FORMAT: plausibility-report settings. A change needs a round-trip test.
#include "reports/kinds/TK_PlausiCalculator.h"

#include "core/messages/KolvexMessages.h"
#include "measurements/TK_Plausibility.h"

void TKClass_PlausiCalculator::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_Plausibilities>(), ObjPlausibilities, 1);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropPlausiPresentation))
        SetPlausiPresentation(pp_ShowImplausible);
}

void TKClass_PlausiCalculator::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    FAllMacroVariables.Clear();
    FAllMacroVariables.SetSorted(true);
    FAllMacroVariables.SetDuplicates(TStringList::dupIgnore);
}

TKClass_Plausibilities* TKClass_PlausiCalculator::GetPlausibilities() const
{
    return GetObjectAs<TKClass_Plausibilities>(ObjPlausibilities);
}

QString TKClass_PlausiCalculator::UserClassName() const
{
    return GetResMessage(5767);
}
