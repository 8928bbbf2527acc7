// STORED FORMAT: list-comparison settings. A change needs a round-trip test.
#include "reports/kinds/TK_ListComparisonAutoParams.h"

#include "core/messages/KolvexMessages.h"
#include "core/collections/TStringList.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "reports/kinds/TK_ListComparison.h"
#include "reports/kinds/TK_ListComparisonBase.h"
#include "reports/kinds/TK_ListComparisonManualParams.h"
#include "reports/kinds/TK_ListComparisonParam.h"

// Keeps the settings for generated comparison parameters and the generated set itself, which is an
// ordinary parameter list held as a child object. InitParameterSet rebuilds that set from the data
// type and source named in the owning list comparison, and stamps the current settings on each new
// parameter. The view option setters also reach parameters that already exist.
void TKClass_ListComparisonAutoParams::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_ListComparisonManualParams>(), ObjParams, 1);
    // InitProperty returns true when the property was not read from a stream, so a stored
    // sensitivity is not overwritten by the default.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropSensitivity))
        SetSensitivity(100);
    InitProperty(ClassOf<TK_PropertyByte>(), PropViewOptListParam);
    InitProperty(ClassOf<TK_PropertyByte>(), PropViewOptNILParam);
}

TKClass_ListComparisonManualParams* TKClass_ListComparisonAutoParams::Params() const
{
    return GetObjectAs<TKClass_ListComparisonManualParams>(ObjParams);
}

void TKClass_ListComparisonAutoParams::SetViewOptListParam(TLCmP_ViewOptListParam value)
{
    SetPVByte(PropViewOptListParam, value);
    // The null test sits in the loop condition: without a set the loop does not run and only the
    // stored option changes.
    const TKClass_ListComparisonManualParams* params = Params();
    for (qsizetype i = 0; params && i < params->Count(); ++i)
        params->Param(i)->SetViewOptListParam(value);
}

void TKClass_ListComparisonAutoParams::SetViewOptNILParam(TLCmp_ViewOptNILParam value)
{
    SetPVByte(PropViewOptNILParam, value);
    const TKClass_ListComparisonManualParams* params = Params();
    for (qsizetype i = 0; params && i < params->Count(); ++i)
        params->Param(i)->SetViewOptNILParam(value);
}

QString TKClass_ListComparisonAutoParams::UserClassName() const
{
    return GetResMessage(3858);
}

void TKClass_ListComparisonAutoParams::InitParameterSet()
{
    TKClass_ListComparisonManualParams* params = Params();
    if (!params)
        return;
    // The old set goes before the source is checked, so an early return below leaves it empty.
    // Pointers to earlier generated parameters must not be kept across this call.
    params->FreeAll();
    const auto* owner = ObjectAs<TKClass_ListComparison>(ParentKolvex);
    const TKClass_ListComparisonBase* base = owner ? owner->Base() : nullptr;
    if (!base || base->ParameterSourceType() != pms_Auto || base->DataType().isEmpty())
        return;
    // Outside a graphic element the list stays empty, and so does the set.
    TStringList entries;
    if (auto* element = ObjectAs<TKClass_GraphicElementar>(GetParentGraphicElementar()))
        element->GetParamsFromMesProg(base->DataType(), base->ParameterSource(), true, entries);
    for (qsizetype i = 0; i < entries.Count(); ++i) {
        TKClass_ListComparisonParam* param = params->AddParam();
        // Data type X with entry F1 gives the name X:F1, the same form a parameter in the
        // hand-made list uses.
        param->SetParameterName(base->DataType() + u':' + entries.Strings(i));
        param->SetSensitivity(Sensitivity());
        param->SetViewOptListParam(ViewOptListParam());
        param->SetViewOptNILParam(ViewOptNILParam());
    }
}
