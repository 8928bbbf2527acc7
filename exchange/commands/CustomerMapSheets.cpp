/*
 * Finds a map sheet number in a project identifier, trying the leftmost position first.
 */
#include "exchange/commands/CustomerMapSheets.h"

qint32 MapSheetOfProjectID(const QString& ProjectID)
{
    // For "AB6219", "AB62" and "B621" fail and "6219" is returned; identifiers under four
    // characters give 0.
    for (qsizetype start = 0; start < 3 && start + 4 <= ProjectID.size(); ++start) {
        bool numeric = false;
        const qint32 sheet = ProjectID.mid(start, 4).toInt(&numeric);
        if (numeric && sheet != 0)
            return sheet;
    }
    return 0;
}
