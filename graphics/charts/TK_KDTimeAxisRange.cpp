// STORED FORMAT: the range of a time axis. A change needs a round-trip test.
#include "graphics/charts/TK_KDTimeAxisRange.h"

#include "core/messages/MessageText.h"
#include "core/util/DateTimeText.h"

namespace TK_KDTimeAxisRange_impl {
namespace {

// 1 January of the current year moved by the years; 0 when the date cannot be made.
double firstOfJanuary(int yearOffset)
{
    TDateTimeParts now;
    double date = 0.0;
    if (TryDecodeDateTime(CurrentDateTimeValue(), now) && TryEncodeDate(now.Year + yearOffset, 1, 1, date))
        return date;
    return 0.0;
}

} // namespace
} // namespace TK_KDTimeAxisRange_impl

void TKClass_KDTimeAxisRange::InitProperties()
{
    using namespace TK_KDTimeAxisRange_impl;
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropStartType))
        SetStartType(tiaxt_auto);
    if (InitProperty(ClassOf<TK_PropertyDateTime>(), PropStartAbsolute))
        SetStartAbsolute(firstOfJanuary(0));
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropStartRelativeType))
        SetStartRelativeType(tiaxrt_months);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropStartRelative))
        SetStartRelative(3);
    InitProperty(ClassOf<TK_PropertyByte>(), PropStartRelativeRound);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropEndType))
        SetEndType(tiaxt_auto);
    if (InitProperty(ClassOf<TK_PropertyDateTime>(), PropEndAbsolute))
        SetEndAbsolute(firstOfJanuary(1));
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropEndRelativeType))
        SetEndRelativeType(tiaxrt_months);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropEndRelative))
        SetEndRelative(3);
    InitProperty(ClassOf<TK_PropertyByte>(), PropEndRelativeRound);
}

QString TKClass_KDTimeAxisRange::UserClassName() const
{
    return MessageText(3397);
}
