/*
 * Converts macro text between its stored line ends and those of a memo.
 */
#include "graphics/logs/frames/KolvexMacroMemo.h"

namespace KolvexMacroMemo {

QString MemoText(const QString& Stored)
{
    QString text = Stored;
    // Pairs go first; otherwise one "\r\n" would turn into two line breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

QString StoredText(const QString& Memo)
{
    QString text = Memo;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    text.truncate(end);
    text.replace(u'\n', u'\r');
    return text;
}

} // namespace KolvexMacroMemo
