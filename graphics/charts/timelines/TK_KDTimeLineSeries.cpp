#include "graphics/charts/timelines/TK_KDTimeLineSeries.h"

#include "core/util/DateTimeText.h"
#include "graphics/charts/timelines/TK_KDTimeLineSerie.h"
#include "tables/TK_Table.h"

#include <QtCore/QHash>

#include <optional>
#include <vector>

namespace KDTimeLineAggregation {
namespace {

const QString kFrameQueryPrefix = QStringLiteral("-> ");

struct TRow {
    QString Stamp;
    std::vector<std::optional<double>> Values;
};

double rowResult(TStatisticMethod Method, const QList<double>& values)
{
    double result = values.first();
    switch (Method) {
    case tsm_Mean:
    case tsm_Sum: {
        double sum = 0;
        for (const double v : values)
            sum += v;
        return Method == tsm_Mean ? sum / double(values.size()) : sum;
    }
    case tsm_Min:
        for (const double v : values)
            result = qMin(result, v);
        return result;
    case tsm_Max:
        for (const double v : values)
            result = qMax(result, v);
        return result;
    case tsm_Diff:
        for (qsizetype i = 1; i < values.size(); ++i)
            result -= values.at(i);
        return result;
    default:
        return result;
    }
}

void appendPoint(TKClass_Table& Result, const QString& stamp, double value)
{
    TKClass_Record* record = Result.AppendRecord();
    record->SetValue(KDTimeLinePoints::FieldTime, stamp);
    record->SetValue(KDTimeLinePoints::FieldValue, KDTimeLinePoints::ResultText(value));
}

} // namespace

void Aggregate(const QList<const TKClass_Table*>& Sources, TStatisticMethod Method, bool AllValues, bool NamesItself,
               const TTimeWindow& Window, TKClass_Table& Result)
{
    const qsizetype columns = Sources.size();
    if (columns == 0 || (Method == tsm_Stack && NamesItself))
        return;
    std::vector<TRow> rows;
    QHash<QString, qsizetype> rowOfStamp;
    for (qsizetype column = 0; column < columns; ++column) {
        const TKClass_Table* source = Sources.at(column);
        for (qsizetype i = 0; source && i < source->GetRecordCount(); ++i) {
            const TKClass_Record* point = source->GetRecord(i);
            if (Window.Use) {
                const double t = point->GetValueReal(KDTimeLinePoints::FieldTime);
                if (t < Window.Start || t > Window.End)
                    continue;
            }
            const QString stamp = point->GetValue(KDTimeLinePoints::FieldTime);
            auto found = rowOfStamp.constFind(stamp);
            qsizetype index;
            if (found == rowOfStamp.constEnd()) {
                index = qsizetype(rows.size());
                rowOfStamp.insert(stamp, index);
                rows.push_back({stamp, std::vector<std::optional<double>>(size_t(columns))});
            } else {
                index = *found;
            }
            rows[size_t(index)].Values[size_t(column)] = point->GetValueReal(KDTimeLinePoints::FieldValue);
        }
    }
    for (const TRow& row : rows) {
        qsizetype filled = 0;
        for (const auto& v : row.Values)
            filled += v.has_value() ? 1 : 0;
        if (filled == 0 || (!AllValues && filled < columns))
            continue;
        QList<double> values;
        for (const auto& v : row.Values) {
            if (v.has_value())
                values.append(*v);
            else if (Method == tsm_Stack)
                values.append(0);
        }
        if (Method == tsm_Stack) {
            double level = 0;
            for (const double v : values)
                level += v;
            for (qsizetype k = values.size() - 1; k >= 0; --k) {
                appendPoint(Result, row.Stamp, level);
                level -= values.at(k);
            }
        } else {
            appendPoint(Result, row.Stamp, rowResult(Method, values));
        }
    }
    Result.SortByField(KDTimeLinePoints::FieldTime, u'N');
}

void DefaultTimeStamps(int Year, double& MinTimeStamp, double& MaxTimeStamp)
{
    TryEncodeDate(Year - 5, 1, 1, MinTimeStamp);
    TryEncodeDate(Year + 5, 12, 31, MaxTimeStamp);
}

bool IsFrameQuery(const QString& Query)
{
    return Query.startsWith(kFrameQueryPrefix);
}

bool RenameFrameQuery(QString& Query, const QString& OldName, const QString& NewName)
{
    if (OldName.isEmpty() || Query != kFrameQueryPrefix + OldName)
        return false;
    Query = kFrameQueryPrefix + NewName;
    return true;
}

} // namespace KDTimeLineAggregation
