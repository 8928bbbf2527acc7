#pragma once

#include <QtCore/QString>

// Text macros of the log, well and sample texts: stored with a single carriage return between
// lines, shown in a memo with one line per carriage return.
namespace KolvexMacroMemo {
// The stored macro as the memo shows it.
QString MemoText(const QString& Stored);
// The memo's text as stored: trailing blanks and line ends removed, lines separated by a single
// carriage return.
QString StoredText(const QString& Memo);
} // namespace KolvexMacroMemo
