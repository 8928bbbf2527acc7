// STORED FORMAT: list-comparison settings. A change needs a round-trip test.
#include "reports/kinds/TK_ListComparisonParam.h"

#include "core/messages/KolvexMessages.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "measurements/TK_CompList.h"
#include "measurements/TK_MeasurementDescription.h"

// Implements one compared parameter: its stored name, sensitivity and view options, plus the limit
// value and unit of the last comparison, which are run-time state. The display name is worked out
// by a free function that needs only an owner and a name, so other report settings can share it.
// GetCompListEntry looks up the limit-value entry in the system's measurement description.
QString ReportParameterDisplayName(const TK_Kolvex& Owner, const QString& ParameterName)
{
    if (ParameterName.isEmpty())
        return GetResMessage(6157);
    if (auto* element = ObjectAs<TKClass_GraphicElementar>(Owner.GetParentGraphicElementar()))
        return element->GetParameterTVName(ParameterName);
    return ParameterName;
}

void TKClass_ListComparisonParam::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropParameterName);
    // The default applies only when no sensitivity was stored.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropSensitivity))
        SetSensitivity(100);
    InitProperty(ClassOf<TK_PropertyByte>(), PropViewOptListParam);
    InitProperty(ClassOf<TK_PropertyByte>(), PropViewOptNILParam);
}

void TKClass_ListComparisonParam::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    // The value -1 marks a parameter the list lacks, so a result of an earlier comparison does not
    // linger.
    ListValue = -1;
    ListValueUnit.clear();
}

void TKClass_ListComparisonParam::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    // A source of another class fails the cast; then only the inherited part is taken over and the
    // limit value and unit stay as they are.
    if (const auto* param = dynamic_cast<const TKClass_ListComparisonParam*>(source)) {
        ListValue = param->ListValue;
        ListValueUnit = param->ListValueUnit;
    }
}

void TKClass_ListComparisonParam::InitHelpClassID()
{
    FHelpClassID = 903;
}

QString TKClass_ListComparisonParam::UserClassName() const
{
    return ReportParameterDisplayName(*this, ParameterName());
}

TK_Kolvex* TKClass_ListComparisonParam::GetFrameInfoHandler()
{
    return GetParentGraphicElementar();
}

TKClass_CompListField* TKClass_ListComparisonParam::GetCompListEntry(const QString& ADataType, const QString& AListgroup,
                                                                     const QString& AName, const QString& AList)
{
    const TKClass_MeasurementDescription* system = KolvexSystemMeasurementDescription();
    // Each step depends on the one before: without a measurement description or a matching list
    // the result is null, so callers have to test it.
    const TKClass_CompList* list = system ? system->COMPLIST_FindList(ADataType, AListgroup, AList) : nullptr;
    return list ? list->FIELD_Get(AName) : nullptr;
}
