// STORED FORMAT: statistics settings. A change needs a round-trip test.
#include "reports/kinds/TK_ReportStatBlankDataOption.h"

#include "core/messages/KolvexMessages.h"

// Declares the two byte properties that decide how periods and counters without data appear; each
// default is written only when InitProperty returns true for its property, and the base class sets
// up its own properties first.
void TKClass_ReportStatBlankDataOption::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropBlankStatistikData))
        SetBlankStatistikData(repStat_NoBlankData);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropShowZeroCounter))
        SetShowZeroCounter(repStat_ShowEmpty);
}

void TKClass_ReportStatBlankDataOption::InitHelpClassID()
{
    FHelpClassID = 5071;
}

QString TKClass_ReportStatBlankDataOption::UserClassName() const
{
    return GetResMessage(3970);
}
