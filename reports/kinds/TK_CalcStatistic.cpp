/*
 * Splits the source into blocks of records and runs the same clear, prepare, collect and write
 * cycle on each, so one set of parameters serves all blocks in turn. The blocks are either the
 * source itself or temporary copies grouped by measuring point, and all of them write into the
 * same result.
 */
#include "reports/kinds/TK_CalcStatistic.h"

#include "reports/kinds/TK_ReportStat.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

#include <QtCore/QStringList>

#include <vector>

void CalcStatisticTable(TKClass_ReportStat& Stat, const TKClass_Table& Source, TKClass_Table& Result, bool Merged)
{
    const TKClass_FieldDefs* valueFields = Source.GetFieldDefs();
    Result.GetFieldDefs()->AppendFields(valueFields, appfo_WithoutDuplicates, QString());
    // The index of the first statistic field, as the source's fields are already in and the
    // calculated ones are not.
    const qint32 start = qint32(Result.GetFieldDefs()->Count());
    Stat.AppendCalculatedFields(*Result.GetFieldDefs());
    const qint32 invid = valueFields->FindFieldIndex(QStringLiteral("INVID"));
    std::vector<TKOwned<TKClass_Table>> blocks;
    std::vector<const TKClass_Table*> order;
    if (Merged || invid < 0) {
        order.push_back(&Source);
    } else {
        QStringList points;
        for (qsizetype r = 0; r < Source.GetRecordCount(); ++r) {
            const TKClass_Record* record = Source.GetRecord(r);
            const QString point = record->GetValue(invid);
            // points and blocks grow together, so a position in one is valid in the other. INVIDs
            // A, B, A give block 0 with the first and third record and block 1 with the second.
            qsizetype index = points.indexOf(point);
            if (index < 0) {
                points.append(point);
                TKOwned<TKClass_Table> block = TK_Kolvex::CreateRoot<TKClass_Table>();
                block->GetFieldDefs()->AppendFields(valueFields, appfo_WithoutDuplicates, QString());
                // The plain pointer is taken before the move hands the table to blocks, which
                // keeps it alive until the results are written.
                order.push_back(block.get());
                blocks.push_back(std::move(block));
                index = points.size() - 1;
            }
            TKClass_Record* copy = blocks[size_t(index)]->AppendRecord();
            for (qint32 f = 0; f < qint32(valueFields->Count()); ++f)
                copy->SetValue(f, record->GetValue(f));
        }
    }
    for (const TKClass_Table* block : order) {
        // Without this reset a block's statistics would also contain the values of the blocks
        // before it.
        Stat.ClearParameterRunTimeValues();
        Stat.PrepareStatParams(*block->GetFieldDefs());
        Stat.AppendValuesFromTable(*block);
        Stat.WriteResults(Result, block, block->GetRecordCount() > 0 ? block->GetRecord(0) : nullptr, start);
    }
}
