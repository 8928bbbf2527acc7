#pragma once

#include <QtCore/QString>

// The date and time texts of the database layer: plain functions without state.

// True when the text has five characters, ":" as the third, hours 0 to 23 in the first two and
// minutes 0 to 59 in the last two (each read as an integer by the platform's rules; a text
// that does not read gives false).
bool KDO_IsTimeText(const QString& Text);
