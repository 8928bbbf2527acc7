#pragma once

#include "core/util/DateSettings.h"
#include "core/util/FormatSettings.h"
#include "tests/core/util/TextTest_fixture.h"

#include <gtest/gtest.h>

// Every test starts and ends with the initial program-wide date settings and restores the
// format settings it installs.
class DateSettingsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        FSaved = FormatSettings();
        ResetKolvexDateSettings();
    }
    void TearDown() override
    {
        ResetKolvexDateSettings();
        InstallFormatSettings(FSaved);
    }

    // Installs settings of the English locale with another short date format and rebuilds the
    // configured order from it.
    static void ConfigureShortDateFormat(const QString& shortDateFormat, QChar dateSeparator)
    {
        TFormatSettings settings = EnglishFormatSettings();
        settings.ShortDateFormat = shortDateFormat;
        settings.DateSeparator = dateSeparator;
        InstallFormatSettings(settings);
        BuildDateEditMask();
    }

private:
    TFormatSettings FSaved;
};
