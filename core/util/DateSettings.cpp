/*
 * Keeps the process-wide date formats and edit masks, starting from the default masks and
 * rebuilding some of them from the short date format on request. BuildDateEditMask() changes the
 * shared settings in place, and they stay so until it runs again or ResetKolvexDateSettings()
 * restores the defaults.
 */
#include "core/util/DateSettings.h"

#include "core/collections/KolvexConstants.h"
#include "core/util/FormatSettings.h"

namespace DateSettings_impl {
namespace {

TKolvexDateSettings initialSettings()
{
    // The masks are matched by position, so their order in DefaultDateMasks() must agree with
    // these assignments.
    const auto& masks = DefaultDateMasks();
    TKolvexDateSettings settings;
    settings.DateOrderFormat = masks[0];
    settings.DMYDateFormat = masks[1];
    settings.DateEditMask = masks[2];
    settings.DateTimeEditMask = masks[3];
    settings.TimeEditMask = masks[4];
    return settings;
}

} // namespace
} // namespace DateSettings_impl

TKolvexDateSettings& KolvexDateSettings()
{
    static TKolvexDateSettings settings = DateSettings_impl::initialSettings();
    return settings;
}

void ResetKolvexDateSettings()
{
    // Assigns into the existing object, so references obtained earlier stay valid and see the
    // defaults.
    KolvexDateSettings() = DateSettings_impl::initialSettings();
}

void BuildDateEditMask()
{
    TKolvexDateSettings& settings = KolvexDateSettings();
    const QString format = FormatSettings().ShortDateFormat.toUpper();
    int field = 0;
    QChar previous;
    for (const QChar c : format) {
        if (field >= 3)
            break;
        // Only the first letter of a run counts: "M/d/yyyy" gives the order 1, 0, 2, then
        // "MM/DD/YYYY" and the mask "00/00/0000;1; ".
        if ((c == u'D' || c == u'M' || c == u'Y') && c != previous) {
            settings.DateFieldOrder[static_cast<size_t>(field++)] = c == u'D' ? 0 : c == u'M' ? 1 : 2;
        }
        previous = c;
    }
    QString order;
    QString mask;
    for (size_t i = 0; i < 3; ++i) {
        if (i > 0) {
            order.append(u'/');
            mask.append(u'/');
        }
        switch (settings.DateFieldOrder[i]) {
        case 0:
            order.append(QStringLiteral("DD"));
            mask.append(QStringLiteral("00"));
            break;
        case 1:
            order.append(QStringLiteral("MM"));
            mask.append(QStringLiteral("00"));
            break;
        default:
            order.append(QStringLiteral("YYYY"));
            mask.append(QStringLiteral("0000"));
            break;
        }
    }
    settings.DateOrderFormat = order;
    settings.DateEditMask = mask + QStringLiteral(";1; ");
    settings.DateTimeEditMask = mask + QStringLiteral(" 00:00;1; ");
}
