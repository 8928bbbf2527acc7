#pragma once

// Helpers the source files of the measurement editor share; not for other units.

#include "core/messages/MessageText.h"

#include <QtCore/QString>

namespace Meth_DBMesEditCx_impl {

// Codes, names and stored choices compare without regard to case.
inline bool SameText(const QString& A, const QString& B)
{
    return A.compare(B, Qt::CaseInsensitive) == 0;
}

// The step text of a progress window: the caption, "..." and, on the next line, the count.
inline QString StepText(quint16 Caption, qsizetype Number, qsizetype Total)
{
    constexpr quint16 kMsgRecordOf = 3293;   // "Data record %d of %d"
    return MessageText(Caption) + QStringLiteral("...\n") +
           FormatMessagePattern(MessageText(kMsgRecordOf), {qint64(Number), qint64(Total)});
}

}   // namespace Meth_DBMesEditCx_impl
