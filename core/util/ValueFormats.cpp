/*
 * Turns numeric texts into display texts under compact format specs and converts values between
 * paired units. A spec is first parsed into digits, decimals, factor and option bits;
 * FormatValueText then applies them in a fixed order and puts in the local decimal separator last,
 * so its earlier steps build their texts with a dot. Unit pair specs reuse the same parser for the
 * part after "@", and ConvertUnitValue looks up the resulting names in a conversion table. Apart
 * from constant tables, no state is kept between calls.
 */
#include "core/util/ValueFormats.h"

#include "core/util/FloatText.h"
#include "core/util/NumberParsing.h"
#include "core/util/NumberUtils.h"

#include <cmath>
#include <functional>
#include <vector>

namespace ValueFormats_impl {
namespace {

bool hasExponent(const QString& text)
{
    return text.contains(u'E') || text.contains(u'e');
}

// Splits the value into whole degrees, minutes and seconds: 12.5125 with no decimals becomes 12
// degrees, 30 minutes, 45 seconds. The sign is taken off first because floor would move a negative
// value to the next lower degree. Of the options only nfo_Absolute has an effect here.
QString degreesText(const QString& valueText, int decimals, int options, const TFormatSettings& settings)
{
    double value = 0;
    if (!StrToRealChecked(valueText, value) || !std::isfinite(value))
        return QStringLiteral("GRD Convert Error");
    if ((options & nfo_Absolute) != 0)
        value = std::fabs(value);
    const bool negative = value < 0;
    const double a = std::fabs(value);
    double degrees = std::floor(a);
    const double minutesTotal = (a - degrees) * 60;
    double minutes = std::floor(minutesTotal);
    QString seconds = FloatToStrFixedDot((minutesTotal - minutes) * 60, decimals);
    // Rounding can lift the seconds to 60, which must carry. With no decimals, 1.99999 gives 59
    // minutes and 59.964 seconds; these round to 60, the minutes reach 60 in turn, and the result
    // is 2 degrees, 0 minutes, 0 seconds.
    if (StrToRealDef0(seconds) >= 60) {
        seconds = FloatToStrFixedDot(0, decimals);
        minutes += 1;
        if (minutes >= 60) {
            minutes = 0;
            degrees += 1;
        }
    }
    const QString text = (negative ? QStringLiteral("-") : QString()) + FloatToStrFixedDot(degrees, 0) +
                         QChar(0x00B0) + FloatToStrFixedDot(minutes, 0) + u'\'' + seconds + u'"';
    return DotToLocalDecimalSep(text, settings);
}

// One unit pair with both directions. Its names must be spelled exactly as in kUnitNames, because
// ConvertUnitValue compares them case-sensitively.
struct UnitConversion {
    const char* first;
    const char* firstAlternative; // a second metric name of the same pair, or nullptr
    const char* second;
    std::function<double(double)> toSecond;
    std::function<double(double)> toFirst;
};

const std::vector<UnitConversion>& conversions()
{
    static const std::vector<UnitConversion> table = {
        {"m", nullptr, "ft", [](double v) { return v / 0.3048; }, [](double v) { return v * 0.3048; }},
        {"m", nullptr, "in", [](double v) { return v / 0.3048 * 12; }, [](double v) { return v / 12 * 0.3048; }},
        {"cm", nullptr, "ft", [](double v) { return v / 100 / 0.3048; }, [](double v) { return v * 0.3048 * 100; }},
        {"cm", nullptr, "in", [](double v) { return v / 100 / 0.3048 * 12; },
         [](double v) { return v / 12 * 0.3048 * 100; }},
        {"mm", nullptr, "ft", [](double v) { return v / 1000 / 0.3048; }, [](double v) { return v * 0.3048 * 1000; }},
        {"mm", nullptr, "in", [](double v) { return v / 1000 / 0.3048 * 12; },
         [](double v) { return v / 12 * 0.3048 * 1000; }},
        {"kPa", nullptr, "ksf", [](double v) { return v / 47.88026; }, [](double v) { return v * 47.88026; }},
        {"Nmm/deg", nullptr, "in*lb/deg", [](double v) { return v / 112.9848; }, [](double v) { return v * 112.9848; }},
        {"m3", nullptr, "in3", [](double v) { return v / 1.6387064E-5; }, [](double v) { return v * 1.6387064E-5; }},
        {"kN/m3", nullptr, "pcf", [](double v) { return v / 0.15709; }, [](double v) { return v * 0.15709; }},
        {"ml", "cm3", "in3", [](double v) { return v * 0.0610237441; }, [](double v) { return v / 0.0610237441; }},
        {"ml", "cm3", "ft3", [](double v) { return v / 28316.846592; }, [](double v) { return v * 28316.846592; }},
        {"g/cm", nullptr, "g/in", [](double v) { return v * 2.54; }, [](double v) { return v / 2.54; }},
        {"Mg/m3", nullptr, "pcf", [](double v) { return v * 62.42796; }, [](double v) { return v / 62.42796; }},
        {"MPa", nullptr, "ksf", [](double v) { return v * 20.88554; }, [](double v) { return v / 20.88554; }},
    };
    return table;
}

// A position in this table is the unit index that ParseUnitPairSpec returns and UnitNameByIndex
// accepts. Entries 0 and 1 are also the fallbacks for unknown units, so reordering changes
// results; add new names at the end.
const char* const kUnitNames[] = {"m",   "ft",  "cm",    "in",  "mm", "kPa", "ksf",  "Nmm/deg", "in*lb/deg", "m3",
                                  "in3", "kN/m3", "pcf", "ml",  "ft3", "g/cm", "g/in", "cm3",     "Mg/m3",     "MPa"};

constexpr int kUnitCount = int(sizeof(kUnitNames) / sizeof(kUnitNames[0]));

// The index of a unit name with an optional "@format" in the unit table, the fallback when it is
// none of them; digits and decimals taken from the format when there is one.
int findUnitIndex(const QString& part, int fallback, int& digits, int& decimals)
{
    QString name = part;
    const qsizetype at = name.indexOf(u'@');
    if (at >= 0) {
        // Factor and options are parsed only to be dropped. Without "@" the parser is not called,
        // and digits and decimals keep the values the caller put in.
        double factor = 1;
        int options = 0;
        ParseNumberFormatSpec(name.mid(at + 1), digits, decimals, factor, options);
        name.truncate(at);
    }
    for (int index = 0; index < kUnitCount; ++index) {
        const QLatin1StringView k(kUnitNames[index]);
        // One trailing dot is tolerated, so "ft." finds the same entry as "ft" or "FT".
        if (name.compare(k, Qt::CaseInsensitive) == 0 ||
            (name.endsWith(u'.') && QStringView(name).chopped(1).compare(k, Qt::CaseInsensitive) == 0))
            return index;
    }
    return fallback;
}

// The known spelling of a unit name with an optional "@spec"; decimals taken from the spec.
QString findUnit(const QString& part, int fallback, int& decimals)
{
    // The digits are not passed on. The fallback must be a valid table index, since it is used for
    // the lookup unchecked.
    int digits = 0;
    return QLatin1StringView(kUnitNames[findUnitIndex(part, fallback, digits, decimals)]).toString();
}

} // namespace
} // namespace ValueFormats_impl

// Works from the right end inwards, since the trailing "A" can be seen only once the factor is cut
// off. "8.3A*0.5" gives factor 0.5, then nfo_FromReference, then digits 8 and decimals 3. All
// outputs are reset first, so a spec without a dot yields 0 digits and 0 decimals.
void ParseNumberFormatSpec(const QString& spec, int& digits, int& decimals, double& factor, int& options)
{
    digits = 0;
    decimals = 0;
    factor = 1;
    options = 0;
    QString rest = spec;
    const qsizetype star = rest.lastIndexOf(u'*');
    if (star >= 0) {
        factor = StrToRealDef0(rest.mid(star + 1));
        rest.truncate(star);
    }
    if (rest.endsWith(u'A') || rest.endsWith(u'a')) {
        options |= nfo_FromReference;
        rest.chop(1);
    }
    const qsizetype dot = rest.indexOf(u'.');
    if (dot >= 0) {
        digits = StrToIntDef0(rest.left(dot));
        decimals = StrToIntDef0(rest.mid(dot + 1));
    }
    if (rest.startsWith(u'+'))
        options |= nfo_PlusSign;
    if (rest.startsWith(u'D') || rest.startsWith(u'd'))
        options |= nfo_Plain;
    if (rest.startsWith(u'P') || rest.startsWith(u'p'))
        options |= nfo_Absolute;
    if (rest.contains(QStringLiteral("grd"), Qt::CaseInsensitive))
        options |= nfo_Degrees;
}

QString FormatValueBySpec(const QString& valueText, const QString& spec, double referenceValue,
                          const TFormatSettings& settings)
{
    // These defaults hold only for an empty spec, which therefore shows 2 decimals; any other spec
    // overwrites them all.
    int digits = 0;
    int decimals = 2;
    double factor = 1;
    int options = 0;
    if (!spec.isEmpty())
        ParseNumberFormatSpec(spec, digits, decimals, factor, options);
    return FormatValueText(valueText, decimals, options, factor, referenceValue, settings);
}

// The order matters: difference from the reference, factor, absolute value, sign and decimals.
// Value 2 with reference 5, factor 0.5 and one decimal goes through "3.0" to "1.5". Each step
// hands on text already rounded to decimals, so the factor multiplies the rounded difference. Text
// that is not numeric comes back unchanged.
QString FormatValueText(const QString& valueText, int decimals, int options, double factor, double referenceValue,
                        const TFormatSettings& settings)
{
    if (!IsNumericValueText(valueText))
        return valueText;
    if ((options & nfo_Degrees) != 0)
        return ValueFormats_impl::degreesText(valueText, decimals, options, settings);
    QString text = valueText;
    if ((options & nfo_FromReference) != 0)
        text = FloatToStrFixedDot(referenceValue - StrToRealDef0(text), decimals);
    if (factor != 1)
        text = FloatToStrFixedDot(StrToRealDef0(text) * factor, decimals);
    if ((options & nfo_Absolute) != 0)
        text = FloatToStrFixedDot(std::fabs(StrToRealDef0(text)), decimals);
    // A text still in exponent notation keeps it, and nfo_Plain keeps the digits as they are; in
    // both cases the plus sign is left out too.
    if (!ValueFormats_impl::hasExponent(text) && (options & nfo_Plain) == 0)
        text = FormatSignedNumberText(text, decimals, (options & nfo_PlusSign) != 0);
    return DotToLocalDecimalSep(text, settings);
}

QString FormatNumberTextDefault(const QString& valueText, int decimals)
{
    return FormatValueText(valueText, decimals, 0, 1, 0);
}

// Drops trailing zeros after the separator, and the separator itself when no decimals remain:
// "2.500" becomes "2.5" and "2.000" becomes "2". A blank as separator means detect it: a single
// dot wins over a single comma, so "1,234.50" becomes "1,234.5". Without exactly one separator the
// text is unchanged.
QString NormalizeDecimalText(const QString& text, QChar separator)
{
    if (separator == u' ') {
        if (text.count(u'.') == 1)
            separator = u'.';
        else if (text.count(u',') == 1)
            separator = u',';
        else
            return text;
    } else if (text.count(separator) != 1) {
        return text;
    }
    const qsizetype position = text.indexOf(separator);
    const QString integerPart = text.left(position);
    QString decimals = text.mid(position + 1);
    QString exponent;
    qsizetype e = decimals.indexOf(u'E');
    if (e < 0)
        e = decimals.indexOf(u'e');
    // The exponent is set aside before zeros are cut; otherwise "1.50E10" would lose the last
    // digit of its exponent.
    if (e >= 0) {
        exponent = decimals.mid(e);
        decimals.truncate(e);
    }
    while (decimals.endsWith(u'0'))
        decimals.chop(1);
    if (decimals.isEmpty())
        return integerPart + exponent;
    return integerPart + separator + decimals + exponent;
}

QString ApplyCutDecFormat(const QString& text, const QString& format, const TFormatSettings& settings)
{
    if (format.compare(QStringLiteral("CUTDEC"), Qt::CaseInsensitive) == 0 && IsNumericValueText(text) &&
        text.count(u'.') <= 1)
        return DotToLocalDecimalSep(NormalizeDecimalText(text, u' '), settings);
    return text;
}

QString ApplyValueFormat(const QString& text, const QString& format, double referenceValue,
                         const TFormatSettings& settings)
{
    if (format.isEmpty())
        return text;
    QString result = ApplyCutDecFormat(text, format, settings);
    // "CUTDEC" contains letters, so a format takes at most one of the two paths. Specs with option
    // letters or "*" do not pass this test either and leave the text as it is.
    if (AllCharsInSet(format, QStringLiteral("+,.0123456789")))
        result = FormatValueBySpec(result, format, referenceValue, settings);
    return result;
}

QString FormatSignedNumberText(const QString& text, int decimals, bool plusSign)
{
    const bool limit = text.startsWith(u'<') || text.startsWith(u'>');
    const QStringView rest = QStringView(text).mid(limit ? 1 : 0);
    double value = 0;
    if (!TryTextToFloatDotOrComma(rest, value))
        return limit ? rest.toString() : text;
    // The dot is fixed here; FormatValueText localizes it afterwards.
    const TNumberChars number = FloatCharsFixed(value, decimals, u'.');
    QString result;
    // Two extra characters leave room for the plus sign and the limit mark.
    result.reserve(number.Size() + 2);
    if (plusSign && value >= 0)
        result += u'+';
    if (limit)
        result += text.at(0);
    result += number.View();
    return result;
}

void ParseUnitPairSpec(const QString& spec, QString& firstUnit, QString& secondUnit, int& firstDecimals,
                       int& secondDecimals)
{
    const qsizetype underscore = spec.indexOf(u'_');
    const QString first = underscore < 0 ? spec : spec.left(underscore);
    const QString second = underscore < 0 ? QString() : spec.mid(underscore + 1);
    firstUnit = ValueFormats_impl::findUnit(first, 0, firstDecimals);
    secondUnit = ValueFormats_impl::findUnit(second, 1, secondDecimals);
}

void ParseUnitPairSpec(const QString& spec, int& firstUnit, int& secondUnit, int& firstDigits, int& firstDecimals,
                       int& secondDigits, int& secondDecimals)
{
    const qsizetype underscore = spec.indexOf(u'_');
    const QString first = underscore < 0 ? spec : spec.left(underscore);
    const QString second = underscore < 0 ? QString() : spec.mid(underscore + 1);
    firstUnit = ValueFormats_impl::findUnitIndex(first, 0, firstDigits, firstDecimals);
    secondUnit = ValueFormats_impl::findUnitIndex(second, 1, secondDigits, secondDecimals);
}

QString UnitNameByIndex(int index)
{
    if (index < 0 || index >= ValueFormats_impl::kUnitCount)
        return {};
    return QLatin1StringView(ValueFormats_impl::kUnitNames[index]).toString();
}

bool ConvertUnitValue(double& value, const QString& spec, int firstDecimals, int secondDecimals, int direction)
{
    if (direction == 0 || SameRealValue(value, 0))
        return false;
    QString first;
    QString second;
    ParseUnitPairSpec(spec, first, second, firstDecimals, secondDecimals);
    double result = value;
    for (const auto& conversion : ValueFormats_impl::conversions()) {
        // Exact comparison is enough because ParseUnitPairSpec returns the table's own spelling.
        const bool firstMatches = first == QLatin1StringView(conversion.first) ||
                                  (conversion.firstAlternative && first == QLatin1StringView(conversion.firstAlternative));
        if (firstMatches && second == QLatin1StringView(conversion.second)) {
            result = direction == 1 ? conversion.toSecond(value) : conversion.toFirst(value);
            break;
        }
    }
    // Rounding uses the decimals of the target unit. It also happens when no pair matched, so true
    // does not prove that a conversion took place.
    value = RoundToDecimals(result, direction == 1 ? secondDecimals : firstDecimals);
    return true;
}
