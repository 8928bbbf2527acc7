// STORED FORMAT: laboratory-control lines. A change needs a round-trip test.
#include "reports/kinds/TK_ReportLaborLineParam.h"

#include "core/messages/KolvexMessages.h"
#include "core/util/TextUtils.h"

// Stores a parameter as one combined text and cuts the data type out of it on each call, so the
// two cannot disagree.
void TKClass_ReportLaborLineParam::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropParameterName);
}

QString TKClass_ReportLaborLineParam::GetDatType() const
{
    // "DAT:PARAM" gives "DAT"; later colons stay in the field part.
    return StrBeforeChar(ParameterName(), u':', false);
}

QString TKClass_ReportLaborLineParam::UserClassName() const
{
    return GetResMessage(6157);
}

TK_Kolvex* TKClass_ReportLaborLineParam::GetFrameInfoHandler()
{
    return GetParentGraphicElementar();
}
