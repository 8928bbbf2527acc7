/*
 * Filters a table's record list down to the records that a selection condition accepts, and lets a
 * list hold records that another list owns. A condition that starts with %FIRST or %LAST is
 * reduced to one position, and the record there is the only one kept. Other conditions are parsed
 * once and evaluated record by record; rejections are collected as flags and applied in a single
 * rebuild. Borrowing is a state of the whole list: it starts with the first borrowed record and
 * ends with ReleaseRecords, which BeforeDestruction calls before the base class takes the list
 * down.
 */
#include "tables/TK_TableData.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "tables/KolvexSelections.h"
#include "tables/TK_Record.h"

#include <exception>
#include <vector>
#include <stdexcept>

namespace TK_TableData_Selection_impl {
namespace {

// The number after the first occurrence of the sign; 0 when there is none or it is unreadable.
qsizetype numberAfter(const QString& condition, QChar sign)
{
    const qsizetype at = condition.indexOf(sign);
    if (at < 0)
        return 0;
    bool ok = false;
    // The whole rest of the text must be a number: "%FIRST+3" gives 3, while "%FIRST+3x" does not
    // convert and counts as 0.
    const qsizetype value = condition.mid(at + 1).trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

} // namespace
} // namespace TK_TableData_Selection_impl

qsizetype TKClass_TableData::CalculateFirstLastRecordIndex(const QString& condition) const
{
    using namespace TK_TableData_Selection_impl;
    const QString text = condition.trimmed();
    if (text.startsWith(QLatin1String("%FIRST"), Qt::CaseInsensitive))
        return numberAfter(text, u'+');
    // With 10 records "%LAST-2" gives 10 - 1 - 2 = 7, and a plain "%LAST" gives 9.
    if (text.startsWith(QLatin1String("%LAST"), Qt::CaseInsensitive))
        return Count() - 1 - numberAfter(text, u'-');
    return -1;
}

void TKClass_TableData::MakeSelection(const TKClass_FieldDefs* fieldDefs, const QString& condition,
                                      QChar singleJoker, QChar multiJoker)
{
    if (condition.isEmpty() || Count() == 0)
        return;
    IKolvexInteraction& interaction = KolvexInteraction();
    TKActionScope action(2370, static_cast<qint32>(Count() + 1), kdaOpt_AllowCancel);
    const QString trimmed = condition.trimmed();
    if (trimmed.startsWith(QLatin1String("%FIRST"), Qt::CaseInsensitive) ||
        trimmed.startsWith(QLatin1String("%LAST"), Qt::CaseInsensitive)) {
        const qsizetype keep = CalculateFirstLastRecordIndex(trimmed);
        // Runs from the end so that a removal does not shift the positions still to be visited. If
        // keep lies outside the list, no position matches it and every record goes.
        for (qsizetype i = Count() - 1; i >= 0; --i) {
            if (i != keep)
                AtFree(i);
        }
        return;
    }
    // Records are judged in order and the list is rebuilt once at the end (also after a cancel or
    // an error): the rejected ones are freed, the rest keep their order.
    QString parsed;
    int_OpParams operands;
    const qsizetype count = Count();
    std::vector<bool> rejected(static_cast<std::size_t>(count), false);
    auto removeRejected = [&] {
        QList<TKClass_Record*> records;
        records.reserve(count);
        for (qsizetype i = 0; i < count; ++i)
            records.append(Record(i));
        DeleteAll();
        for (qsizetype i = 0; i < count; ++i) {
            if (rejected[static_cast<std::size_t>(i)])
                records[i]->Free();
            else
                Insert(records[i]);
        }
    };
    qsizetype position = 0;
    try {
        ParseCondition(fieldDefs, 0, condition, parsed, operands);
        for (; position < count; ++position) {
            interaction.SetActionTxtInc(FormatMessagePattern(
                MessageText(3293), {QVariant::fromValue(position), QVariant::fromValue(count)}));
            // Records from here on have no flag yet and therefore stay: a cancel at position 4 of
            // 10 can remove only records 0 to 3.
            if (interaction.ActionCancelled())
                break;
            bool valueMissing = false;
            if (!EvaluateParsedCondition(parsed, operands, Record(position), singleJoker, multiJoker, valueMissing,
                                         false, false, static_cast<QString*>(nullptr), QString()))
                rejected[static_cast<std::size_t>(position)] = true;
        }
    } catch (const std::exception&) {
        // The failing record is evaluated once more just to get the reduced text for the message.
        // A second failure is swallowed so that the selection error below is still the one
        // reported.
        QString reduced;
        if (position < count) {
            try {
                bool valueMissing = false;
                EvaluateParsedCondition(parsed, operands, Record(position), singleJoker, multiJoker, valueMissing,
                                        false, false, &reduced, QString());
            } catch (const std::exception&) {
            }
        }
        removeRejected();
        action.Stop();
        throw EKolvexError::CreateStr(SelectionErrorText(condition, reduced));
    }
    removeRejected();
}

void TKClass_TableData::BorrowRecord(TKClass_Record* record)
{
    if (!record)
        return;
    // The borrowing flag covers the whole list, so owned and borrowed records must not be mixed:
    // on release the owned ones would be dropped unfreed.
    if (!FBorrowsRecords && Count() > 0)
        throw std::logic_error("a record list that owns records cannot borrow others");
    FBorrowsRecords = true;
    TK_Kolvex* owner = record->ParentKolvex;
    Insert(record);
    record->ParentKolvex = owner;
}

void TKClass_TableData::ReleaseRecords()
{
    DeleteAll();
    FBorrowsRecords = false;
}

void TKClass_TableData::BeforeDestruction()
{
    if (FBorrowsRecords)
        ReleaseRecords();
    TK_Kolvex::BeforeDestruction();
}
