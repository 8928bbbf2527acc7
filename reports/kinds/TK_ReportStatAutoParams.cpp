// STORED FORMAT: statistics parameters. A change needs a round-trip test.
#include "reports/kinds/TK_ReportStatAutoParams.h"

#include "reports/kinds/TK_ReportStatParams.h"

void TKClass_ReportStatAutoParams::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_ReportStatParams>(), ObjParams, 1);
}

TKClass_ReportStatParams* TKClass_ReportStatAutoParams::Params() const
{
    return GetObjectAs<TKClass_ReportStatParams>(ObjParams);
}
