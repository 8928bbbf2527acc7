// STORED FORMAT: annual statistics settings. A change needs a round-trip test.
#include "reports/kinds/TK_ReportYearStat.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/DateTimeText.h"
#include "core/util/MacroTexts.h"
#include "queries/object/TK_PreSelection.h"
#include "queries/object/TK_Selector.h"
#include "reports/kinds/TK_ReportYearStatConfig.h"

namespace TK_ReportYearStat_impl {
namespace {

// A date as eight digits: year, month, day.
QString dateDigits(double value)
{
    // Zero padding keeps the text order equal to the date order: 5 March 2024 becomes "20240305"
    // and sorts before "20241231". The time of day is left out, and a value that cannot be decoded
    // gives a null string.
    TDateTimeParts parts;
    if (!TryDecodeDateTime(value, parts))
        return QString();
    return QStringLiteral("%1%2%3")
        .arg(parts.Year, 4, 10, QChar(u'0'))
        .arg(parts.Month, 2, 10, QChar(u'0'))
        .arg(parts.Day, 2, 10, QChar(u'0'));
}

double dateOf(int year, int month, int day)
{
    // Starts at 0 so that the result is defined even if the encoding sets nothing.
    double date = 0;
    TryEncodeDate(year, month, day, date);
    return date;
}

} // namespace
} // namespace TK_ReportYearStat_impl

using namespace TK_ReportYearStat_impl;

void TKClass_ReportYearStat::InitProperties()
{
    // The base class sets up its own part before this class adds properties.
    TK_Kolvex::InitProperties();
    TDateTimeParts today;
    TryDecodeDateTime(CurrentDateTimeValue(), today);
    InitProperty(ClassOf<TK_PropertyString>(), PropFormula);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUserRange);
    if (InitProperty(ClassOf<TK_PropertyDateTime>(), PropUserRangeStart))
        SetUserRangeStart(dateOf(today.Year, 1, 1));
    // Both ends are included: a new window ends on the last day of the year.
    if (InitProperty(ClassOf<TK_PropertyDateTime>(), PropUserRangeEnd))
        SetUserRangeEnd(dateOf(today.Year, 12, 31));
    // InitProperty has to run first, because StartMonth() reads the property it sets up. Besides
    // giving a new property its default, the test repairs a stored month: 0 and 13 become 1, while
    // 12 stays.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropStartMonth) || StartMonth() == 0 || StartMonth() > 12)
        SetStartMonth(1);
    InitKolvexClass(ClassOf<TKClass_ReportYearStatConfig>(), ObjConfig, 1);
    InitProperty(ClassOf<TK_PropertyByte>(), PropYearCaptionJan);
}

TKClass_ReportYearStatConfig* TKClass_ReportYearStat::Config() const
{
    return GetObjectAs<TKClass_ReportYearStatConfig>(ObjConfig);
}

// List is not cleared, so a caller can collect the types of several formulas in one list without
// duplicates.
void TKClass_ReportYearStat::GetUsedDatTypes(TStringList& List) const
{
    TStringList macros;
    ExtractDollarMacros(Formula(), macros, nullptr, true, false, false);
    for (qsizetype i = 0; i < macros.Count(); ++i) {
        const QString& name = macros[i];
        // "ABC:name" has its first colon at index 3 and yields "ABC". "AB:name" (index 2) and a
        // name without a colon (-1) are passed over.
        if (name.indexOf(u':') != 3)
            continue;
        const QString type = name.left(3);
        if (List.IndexOf(type) < 0)
            List.Add(type);
    }
}

TKOwned<TKClass_PreSelection> TKClass_ReportYearStat::CreatePreSelection() const
{
    TKOwned<TKClass_PreSelection> selection = TK_Kolvex::CreateRoot<TKClass_PreSelection>();
    // For the year 2024 the text is ($SMPDATE$>='20240101') AND ($SMPDATE$<='20241231'). As
    // dateDigits drops the time, the whole last day lies inside the window.
    if (UserRange()) {
        const QString condition = QStringLiteral("($SMPDATE$>='") + dateDigits(UserRangeStart()) +
                                  QStringLiteral("')") + QStringLiteral(" AND ") + QStringLiteral("($") +
                                  QStringLiteral("SMPDATE") + QStringLiteral("$<='") + dateDigits(UserRangeEnd()) +
                                  QStringLiteral("')");
        selection->Selectors()->AddSelector()->SetExpressionMacro(condition);
    }
    return selection;
}

bool TKClass_ReportYearStat::CheckYearCaptionJan() const
{
    // With start month 1 the statistical year is the calendar year, so the flag makes no
    // difference. With start month 10 and the flag set, the year from October 2023 to September
    // 2024 is the one labelled 2024.
    return StartMonth() > 1 && YearCaptionJan();
}

QString TKClass_ReportYearStat::UserClassName() const
{
    return GetResMessage(3495);
}

TK_Kolvex* TKClass_ReportYearStat::GetFrameInfoHandler()
{
    return GetParentGraphicElementar();
}
