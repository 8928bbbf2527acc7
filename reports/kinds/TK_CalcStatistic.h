#pragma once

class TKClass_ReportStat;
class TKClass_Table;

// Statistics of measured values (a summary table or a query result). The result receives the
// source's fields and after them the statistic fields. Without Merged, and when the source has
// an "INVID" field, every measuring point is a block of its own (in the order its first record
// comes); otherwise the whole source is one block. For each block the parameters' collected
// values are cleared, prepared on its fields and collected, and the results written with the
// block's first record as master record.
void CalcStatisticTable(TKClass_ReportStat& Stat, const TKClass_Table& Source, TKClass_Table& Result, bool Merged);
