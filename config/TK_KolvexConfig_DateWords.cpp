// The date words of the configuration object's unit.
#include "config/TK_KolvexConfig.h"

#include "core/util/DateTimeText.h"
#include "core/util/DateUtils.h"
#include "core/util/KolvexBuildInfo.h"

#include <cmath>

namespace TK_KolvexConfig_DateWords_impl {
namespace {

TSmartDateWordClock& clock()
{
    static TSmartDateWordClock theClock;
    return theClock;
}

double now()
{
    return clock() ? clock()() : CurrentDateTimeValue();
}

// The build time of the program (KolvexBuildTime(), "dd.mm.yyyy hh:nn", written when the
// project is configured).
double buildTime()
{
    try {
        return StrDMYToDateTime(KolvexBuildTime());
    } catch (const std::exception&) {
        return 0;
    }
}

bool is(const QString& text, const char* word)
{
    return text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

} // namespace
} // namespace TK_KolvexConfig_DateWords_impl

bool SmartDateWord(const QString& Text, double& Date)
{
    using namespace TK_KolvexConfig_DateWords_impl;
    const auto easter = [] {
        TDateTimeParts today;
        TryDecodeDateTime(now(), today);
        return EasterSunday(quint16(today.Year));
    };
    if (is(Text, "Ostern")) {
        Date = easter();
    } else if (is(Text, "Himmelfahrt")) {
        Date = easter() + 39;
    } else if (is(Text, "Pfingsten")) {
        Date = easter() + 49;
    } else if (is(Text, "Kolvex")) {
        const double built = buildTime();
        if (built == 0)
            return false;
        Date = built;
    } else if (is(Text, "jd")) {
        TDateTimeParts today;
        if (!TryDecodeDateTime(now(), today))
            return false;
        const int year = today.Month > 1 || today.Day > 3 ? today.Year + 1 : today.Year;
        if (!TryEncodeDate(year, 1, 3, Date))
            return false;
    } else {
        return false;
    }
    return true;
}

void SetSmartDateWordClock(TSmartDateWordClock Clock)
{
    TK_KolvexConfig_DateWords_impl::clock() = std::move(Clock);
}
