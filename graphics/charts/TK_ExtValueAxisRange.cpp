// STORED FORMAT: the extended range of a value axis. A change needs a round-trip test.
#include "graphics/charts/TK_ExtValueAxisRange.h"

#include "graphics/charts/KolvexChartTexts.h"

// Sets up the stored properties of the extended range and the run-time fields beside them. A start
// value is written only where InitProperty returns true: 100 for the minimum range, 1 for the
// series and the absolute mode for both ends. The computed ends are plain fields that
// InitRuntimeFields clears through ResetRangeValues.
void TKClass_ExtValueAxisRange::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseMinRange);
    if (InitProperty(ClassOf<TK_PropertyReal>(), PropMinRange))
        SetMinRange(100);
    InitProperty(ClassOf<TK_PropertyByte>(), PropRangeData);
    if (InitProperty(ClassOf<TK_PropertyInt16>(), PropRangeDataSerie))
        SetRangeDataSerie(1);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropUpperRangeDataType))
        SetUpperRangeDataType(trdt_MacroAbsolut);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropLowerRangeDataType))
        SetLowerRangeDataType(trdt_MacroAbsolut);
    InitProperty(ClassOf<TK_PropertyString>(), PropUpperRangeMacro);
    InitProperty(ClassOf<TK_PropertyString>(), PropLowerRangeMacro);
}

void TKClass_ExtValueAxisRange::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    ResetRangeValues();
}

void TKClass_ExtValueAxisRange::ResetRangeValues()
{
    UpperRange = 0.0;
    LowerRange = 0.0;
    // The flags fall together with the values, because 0 is itself a possible range end and cannot
    // mark a missing one.
    UpperRangeOK = false;
    LowerRangeOK = false;
}

QString TKClass_ExtValueAxisRange::UserClassName() const
{
    return KolvexChartText(kct_RangeOptions);
}
