#pragma once

#include <QtCore/QString>

#include <array>

// The program-wide date settings: the user's order of day, month and year (the configured
// form), its pattern and the edit masks of date inputs. One process-wide instance, starting
// with the date masks of the constants module (DefaultDateMasks); BuildDateEditMask rebuilds
// it once at start-up from the short date format, and test fixtures reset it.
struct TKolvexDateSettings {
    // The fields of the configured form from left to right: 0 day, 1 month, 2 year.
    std::array<quint8, 3> DateFieldOrder{0, 1, 2};
    // "DD", "MM" and "YYYY" in the configured order, joined by "/".
    QString DateOrderFormat;
    // The fixed storage pattern "DD.MM.YYYY".
    QString DMYDateFormat;
    // "00" for day and month, "0000" for the year in the configured order, joined by "/", then ";1; ".
    QString DateEditMask;
    // The date mask without its ";1; ", then " 00:00;1; ".
    QString DateTimeEditMask;
    QString TimeEditMask;
};

TKolvexDateSettings& KolvexDateSettings();
// Restores the initial values.
void ResetKolvexDateSettings();

// Rebuilds DateFieldOrder, DateOrderFormat, DateEditMask and DateTimeEditMask from the short
// date format of the format settings: upper-cased and scanned from the left, each "D", "M" or
// "Y" that differs from the character before it opens the next field (at most three); positions
// no field fills keep their value. The year always takes four digits.
void BuildDateEditMask();
