/*
 * Works in two phases over one set of parameters: all sources are collected first, then a single
 * write puts the statistics behind the copied source columns. The parameters are prepared for one
 * field list at a time, so each source is prepared directly before it is read, and the result's
 * fields last, before writing.
 */
#include "reports/kinds/TK_CalcStammdatenStatistic.h"

#include "reports/kinds/TK_ReportStat.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Table.h"

void CalcStammdatenStatistic(TKClass_ReportStat& Stat, const QList<const TKClass_Table*>& Sources,
                             TKClass_Table& Result, bool Merged)
{
    Stat.ClearParameterRunTimeValues();
    TKClass_FieldDefs* fields = Result.GetFieldDefs();
    bool first = true;
    for (const TKClass_Table* source : Sources) {
        if (!source)
            continue;
        if (first) {
            fields->AppendFields(source->GetFieldDefs(), appfo_WithoutDuplicates, QString());
            fields->SetIsNegativeAllowed();
            first = false;
        }
        Stat.PrepareStatParams(*source->GetFieldDefs());
        Stat.AppendValuesFromTable(*source);
    }
    // Taken before the statistic fields are appended, so it is the index of the first of them: 7
    // copied fields give start 7.
    const qint32 start = qint32(fields->Count());
    Stat.AppendCalculatedFields(*fields);
    Stat.PrepareStatParams(*fields);
    const TKClass_Table* last = nullptr;
    for (const TKClass_Table* source : Sources) {
        if (source)
            last = source;
    }
    // last stays null when the list is empty or holds only null entries; the results are then
    // written without a master, as with Merged.
    if (Merged || !last) {
        Stat.WriteResults(Result, nullptr, nullptr, start);
        return;
    }
    Stat.WriteResults(Result, last, last->GetRecordCount() > 0 ? last->GetRecord(0) : nullptr, start);
}
