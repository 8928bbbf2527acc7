#pragma once

#include "core/util/FormatSettings.h"

#include <QtCore/QLocale>

// Sets the default locale and the process-wide format settings captured from it for the
// lifetime of the guard, and restores both.
class ScopedDefaultLocale {
public:
    explicit ScopedDefaultLocale(const QLocale& locale)
        : FPrevious(QLocale())
        , FPreviousSettings(FormatSettings())
    {
        QLocale::setDefault(locale);
        InstallFormatSettings(FormatSettingsFromLocale(locale));
    }
    ~ScopedDefaultLocale()
    {
        QLocale::setDefault(FPrevious);
        InstallFormatSettings(FPreviousSettings);
    }
    ScopedDefaultLocale(const ScopedDefaultLocale&) = delete;
    ScopedDefaultLocale& operator=(const ScopedDefaultLocale&) = delete;

    static QLocale German() { return QLocale(QLocale::German, QLocale::Germany); }
    static QLocale English() { return QLocale(QLocale::English, QLocale::UnitedStates); }

private:
    QLocale FPrevious;
    TFormatSettings FPreviousSettings;
};

// Installs the given format settings for the lifetime of the guard and restores the earlier ones.
class ScopedFormatSettings {
public:
    explicit ScopedFormatSettings(const TFormatSettings& settings)
        : FPrevious(FormatSettings())
    {
        InstallFormatSettings(settings);
    }
    ~ScopedFormatSettings() { InstallFormatSettings(FPrevious); }
    ScopedFormatSettings(const ScopedFormatSettings&) = delete;
    ScopedFormatSettings& operator=(const ScopedFormatSettings&) = delete;

private:
    TFormatSettings FPrevious;
};

inline TFormatSettings GermanFormatSettings()
{
    return FormatSettingsFromLocale(ScopedDefaultLocale::German());
}

inline TFormatSettings EnglishFormatSettings()
{
    return FormatSettingsFromLocale(ScopedDefaultLocale::English());
}
