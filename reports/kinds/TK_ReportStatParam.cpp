// STORED FORMAT: statistics parameters. A change needs a round-trip test.
#include "reports/kinds/TK_ReportStatParam.h"

#include "reports/kinds/TK_ListComparisonParam.h"

// Sets up and resets one statistics parameter: its stored settings live in properties, while the
// field indexes and collected values are run-time state that ClearStatValues puts back to a known
// start.
void TKClass_ReportStatParam::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropParameterName);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseDetectionLimitFactor);
    if (InitProperty(ClassOf<TK_PropertyReal>(), PropDetectionLimitFactor))
        SetDetectionLimitFactor(0.5);
}

void TKClass_ReportStatParam::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    ClearStatValues();
}

void TKClass_ReportStatParam::FreeRuntimeFields()
{
    FValueColl.Clear();
    TK_Kolvex::FreeRuntimeFields();
}

void TKClass_ReportStatParam::InitHelpClassID()
{
    FHelpClassID = 886;
}

void TKClass_ReportStatParam::ClearStatValues()
{
    // Field index 0 is valid, so -1 has to mean none; AddMESVal and RecordDate test for values
    // below 0.
    FldNrInSummTab = -1;
    FldNrDate = -1;
    FldNrTime = -1;
    FldDisplayDecimals = 2;
    FldAllowNegative = false;
    FldLong.clear();
    FldName.clear();
    FldUnit.clear();
    FValueColl.Clear();
}

QString TKClass_ReportStatParam::UserClassName() const
{
    return ReportParameterDisplayName(*this, ParameterName());
}

TK_Kolvex* TKClass_ReportStatParam::GetFrameInfoHandler()
{
    return GetParentGraphicElementar();
}
