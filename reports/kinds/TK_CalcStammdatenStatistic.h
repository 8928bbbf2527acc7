#pragma once

#include <QList>

class TKClass_ReportStat;
class TKClass_Table;

// Statistics over object data or a query result. The parameters' collected values are cleared,
// then every source table (prepared on its own fields) gives its values; the result receives
// the first source's fields, negatives allowed in all of them, and after them the statistic
// fields, on which the parameters are prepared again for writing. With Merged the results carry
// no master data and are written without a source table (all objects of a multi-object frame);
// otherwise the last source's first record is the master record.
void CalcStammdatenStatistic(TKClass_ReportStat& Stat, const QList<const TKClass_Table*>& Sources,
                             TKClass_Table& Result, bool Merged);
