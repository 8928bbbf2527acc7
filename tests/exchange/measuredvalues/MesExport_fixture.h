#pragma once

// What the export tests share: texts printed as texts in failure messages.
#include <QtCore/QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
