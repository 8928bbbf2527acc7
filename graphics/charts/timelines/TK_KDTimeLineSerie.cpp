#include "graphics/charts/timelines/TK_KDTimeLineSerie.h"

#include "core/util/FloatText.h"
#include "core/util/MacroTexts.h"
#include "core/collections/TStringList.h"
#include "tables/TK_Table.h"

namespace KDTimeLinePoints {

QString LoadedText(double value)
{
    return FloatToTextFixed(value, 8, u'.');
}

QString ResultText(double value)
{
    return FloatToTextFixed(value, 6, u'.');
}

void UsedFieldNames(const QString& Formula, TStringList& List)
{
    TStringList references;
    ExtractDollarMacros(Formula.toUpper(), references, nullptr, true, false, false);
    const auto addOnce = [&List](QString name) {
        name.replace(u':', u'.');
        if (List.IndexOf(name) < 0)
            List.Add(name);
    };
    for (qsizetype i = 0; i < references.Count(); ++i) {
        const QString& reference = references.Strings(i);
        addOnce(reference);
        const qsizetype colon = reference.indexOf(u':');
        if (colon < 0)
            continue;
        const QString prefix = reference.left(colon + 1);
        addOnce(prefix + QStringLiteral("SMPDATE"));
        addOnce(prefix + QStringLiteral("SMPTIME"));
    }
}

void PeriodStatistic(TKClass_Table& Pictures, TStatisticMethod Method, TTimeRange Range, bool Middle)
{
    TKOwned<TKClass_Table> result = TK_Kolvex::CreateRoot<TKClass_Table>();
    Pictures.CalculateTimeStatistic(Method, Range, Middle, 0, result.get(), FieldTime, FieldValue, FieldValue,
                                    FieldValue, FieldValue, -1, FieldValue, -1);
    while (Pictures.GetRecordCount() > 0)
        Pictures.DeleteRecord(Pictures.GetRecordCount() - 1);
    for (qsizetype i = 0; i < result->GetRecordCount(); ++i)
        Pictures.AppendRecord()->AssignClass(result->GetRecord(i));
}

void NormiereTimes(TKClass_Table& Pictures, double Start, double Scale, bool BreakCurve, double BreakTimeDiff)
{
    const qsizetype count = Pictures.GetRecordCount();
    if (count == 0 || Scale <= 0)
        return;
    double previousGap = BreakTimeDiff + 1;
    for (qsizetype i = 0; i < count; ++i) {
        TKClass_Record* record = Pictures.GetRecord(i);
        const double t = record->GetValueReal(FieldTime);
        if (BreakCurve) {
            if (i + 1 < count) {
                const double gap = Pictures.GetRecord(i + 1)->GetValueReal(FieldTime) - t;
                if (gap > BreakTimeDiff)
                    record->SetValue(FieldBreak, previousGap > BreakTimeDiff ? QStringLiteral("2") : QStringLiteral("1"));
                previousGap = gap;
            } else if (count > 1) {
                record->SetValue(FieldBreak, previousGap > BreakTimeDiff ? QStringLiteral("2") : QStringLiteral("1"));
            }
        }
        record->SetValue(FieldTime, ResultText(RoundToDecimals((t - Start) / Scale * 10000, 0) / 10000));
    }
}

} // namespace KDTimeLinePoints
