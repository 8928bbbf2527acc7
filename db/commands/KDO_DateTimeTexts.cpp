#include "db/commands/KDO_DateTimeTexts.h"

#include "core/util/NumberParsing.h"

bool KDO_IsTimeText(const QString& Text)
{
    if (Text.size() != 5 || Text.at(2) != u':')
        return false;
    qint32 hours = 0;
    qint32 minutes = 0;
    if (!TryTextToInt32(Text.left(2), hours) || !TryTextToInt32(Text.mid(3, 2), minutes))
        return false;
    return hours >= 0 && hours <= 23 && minutes >= 0 && minutes <= 59;
}
