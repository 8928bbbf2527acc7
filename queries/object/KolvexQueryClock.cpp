/*
 * Holds one replaceable clock for the program: installing swaps it and hands back the previous one
 * for restoring, and while the clock is empty, reads fall back to CurrentDateTimeValue.
 */
#include "queries/object/KolvexQueryClock.h"

#include "core/util/DateTimeText.h"

#include <utility>

namespace KolvexQueryClock_impl {
namespace {

TKolvexQueryClock& queryClock()
{
    static TKolvexQueryClock clock;
    return clock;
}

} // namespace
} // namespace KolvexQueryClock_impl

TKolvexQueryClock SetKolvexQueryClock(TKolvexQueryClock Clock)
{
    return std::exchange(KolvexQueryClock_impl::queryClock(), std::move(Clock));
}

double KolvexQueryNow()
{
    const TKolvexQueryClock& clock = KolvexQueryClock_impl::queryClock();
    return clock ? clock() : CurrentDateTimeValue();
}
