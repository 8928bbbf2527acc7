/*
 * Keeps one process-wide optional locale that takes precedence over the system's; the readers look
 * it up on each call, and the guard swaps it in and back.
 */
#include "core/util/UserLocale.h"

namespace UserLocale_impl {
namespace {

std::optional<QLocale>& Override()
{
    static std::optional<QLocale> locale;
    return locale;
}

} // namespace
} // namespace UserLocale_impl

QLocale UserLocale()
{
    const std::optional<QLocale>& locale = UserLocale_impl::Override();
    return locale ? *locale : QLocale::system();
}

QChar UserLocaleDecimalSeparator()
{
    const QString separator = UserLocale().decimalPoint();
    return separator.isEmpty() ? QChar(u'.') : separator.at(0);
}

void SetUserLocaleOverride(std::optional<QLocale> locale)
{
    UserLocale_impl::Override() = std::move(locale);
}

// The old override is copied before the new one is set, so nested guards must be destroyed in
// reverse order.
TKUserLocaleGuard::TKUserLocaleGuard(const QLocale& locale)
    : FPrevious(UserLocale_impl::Override())
{
    SetUserLocaleOverride(locale);
}

TKUserLocaleGuard::~TKUserLocaleGuard()
{
    SetUserLocaleOverride(FPrevious);
}
