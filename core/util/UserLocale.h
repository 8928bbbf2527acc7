#pragma once

#include <QtCore/QChar>
#include <QtCore/QLocale>

#include <optional>

// The user's locale: the operating system's regional settings (QLocale::system()), as distinct
// from the program's own format settings (FormatSettings.h), which are captured once at start.
// Inputs that follow the user's locale at key time (the grid's numeric editor) and the check of
// a regional-settings change read it here. Tests replace it to run "." and "," cases in one
// process.
QLocale UserLocale();
// The first character of the user locale's decimal separator.
QChar UserLocaleDecimalSeparator();
// Replaces the user's locale (null restores the system's).
void SetUserLocaleOverride(std::optional<QLocale> locale);

// The replacement for the lifetime of the guard.
class TKUserLocaleGuard {
public:
    explicit TKUserLocaleGuard(const QLocale& locale);
    ~TKUserLocaleGuard();
    TKUserLocaleGuard(const TKUserLocaleGuard&) = delete;
    TKUserLocaleGuard& operator=(const TKUserLocaleGuard&) = delete;

private:
    std::optional<QLocale> FPrevious;
};
