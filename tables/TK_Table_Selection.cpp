/*
 * Narrows a table by a textual condition, or collects the matching records into a second table.
 * The in-place path hands the work to the table data, while GetSelection parses the condition once
 * and evaluates it for one source record after another. The destination receives the source's own
 * record pointers through BorrowRecord, so no record is built here.
 */
#include "tables/TK_Table.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "tables/KolvexSelections.h"
#include "tables/TK_Record.h"
#include "tables/TK_TableData.h"

#include <exception>

void TKClass_Table::MakeSelection(const QString& ASelection, QChar MultiJoker, QChar SingleJoker)
{
    // The joker arguments change places here: this method takes the multi joker first, the table
    // data the single one. Both are QChar, so a mix-up would still compile.
    if (TKClass_TableData* data = GetTableData())
        data->MakeSelection(GetFieldDefs(), ASelection, SingleJoker, MultiJoker);
}

void TKClass_Table::TryMakeSelection(const QString& ASelection, QChar MultiJoker, QChar SingleJoker)
{
    if (ASelection.isEmpty())
        return;
    try {
        MakeSelection(ASelection, MultiJoker, SingleJoker);
    } catch (const std::exception&) {
    }
}

void TKClass_Table::GetSelection(const QString& ASelection, TKClass_Table* ADstTable, QChar SingleJoker,
                                 QChar MultiJoker) const
{
    const TKClass_TableData* source = GetTableData();
    TKClass_TableData* destination = ADstTable ? ADstTable->GetTableData() : nullptr;
    // These cases return before ClearRecords, so the destination keeps its previous records.
    if (ASelection.isEmpty() || !source || source->Count() == 0 || !destination)
        return;
    destination->ClearRecords();
    IKolvexInteraction& interaction = KolvexInteraction();
    TKActionScope action(2370, static_cast<qint32>(source->Count() + 1), kdaOpt_AllowCancel);
    const QString trimmed = ASelection.trimmed();
    if (trimmed.startsWith(QLatin1String("%FIRST"), Qt::CaseInsensitive) ||
        trimmed.startsWith(QLatin1String("%LAST"), Qt::CaseInsensitive)) {
        destination->BorrowRecord(source->FindRecord(source->CalculateFirstLastRecordIndex(trimmed)));
        return;
    }
    QString parsed;
    int_OpParams operands;
    // The index lives outside the try block so that the handler knows which record failed.
    const qsizetype count = source->Count();
    qsizetype index = 0;
    try {
        ParseCondition(GetFieldDefs(), 0, ASelection, parsed, operands);
        for (; index < count; ++index) {
            interaction.SetActionTxtInc(FormatMessagePattern(
                MessageText(3293), {QVariant::fromValue(index), QVariant::fromValue(count)}));
            // Cancelling keeps the matches found so far.
            if (interaction.ActionCancelled())
                break;
            bool valueMissing = false;
            if (EvaluateParsedCondition(parsed, operands, source->Record(index), SingleJoker, MultiJoker,
                                        valueMissing, false, false, static_cast<QString*>(nullptr), QString()))
                destination->BorrowRecord(source->Record(index));
        }
    } catch (const std::exception&) {
        // The failing record is evaluated again, this time to obtain the reduced text for the
        // message; a second failure just leaves that text as it is.
        QString reduced;
        if (index < count) {
            try {
                bool valueMissing = false;
                EvaluateParsedCondition(parsed, operands, source->Record(index), SingleJoker, MultiJoker,
                                        valueMissing, false, false, &reduced, QString());
            } catch (const std::exception&) {
            }
        }
        action.Stop();
        throw EKolvexError::CreateStr(SelectionErrorText(ASelection, reduced));
    }
}
