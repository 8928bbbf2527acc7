/*
 * Joins the short date and long time formats with a space and applies them to the current moment.
 */
#include "exchange/commands/CustomerProtocolTime.h"

#include "core/util/DateTimeText.h"
#include "core/util/FormatSettings.h"

QString CustomerProtocolNow()
{
    const TFormatSettings& settings = FormatSettings();
    return FormatDateTimeText(settings.ShortDateFormat + u' ' + settings.LongTimeFormat, CurrentDateTimeValue(),
                              settings);
}
