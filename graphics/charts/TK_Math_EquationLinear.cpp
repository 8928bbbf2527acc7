// STORED FORMAT: equations are held in graphic and layout documents. A change needs a
// round-trip test.
#include "graphics/charts/TK_Math_EquationLinear.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/NumberUtils.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

#include <QtCore/QList>

#include <algorithm>
#include <cmath>

// Fits a straight line to the number pairs of a table by least squares and then evaluates or
// prints it. The fit leaves m and n either both as numbers or, without a slope, as NaN;
// IsDetermined tests this and GetY relies on it.
void TKClass_Math_EquationLinear::DetermineEquationFromValueTab(const TKClass_Table& ValueTab)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    // Cleared first, so each early return below leaves no line from an earlier fit.
    m = nan;
    n = nan;
    QList<double> xs;
    QList<double> ys;
    for (qsizetype i = 0; i < ValueTab.GetRecordCount(); ++i) {
        const TKClass_Record* record = ValueTab.GetRecord(i);
        double x = 0.0;
        double y = 0.0;
        // A record counts only when both fields are numbers, which keeps xs and ys the same
        // length.
        if (record && StrToRealChecked(record->GetValue(FieldX), x) && StrToRealChecked(record->GetValue(FieldY), y)) {
            xs.append(x);
            ys.append(y);
        }
    }
    if (ys.isEmpty())
        return;
    FYMin = *std::min_element(ys.cbegin(), ys.cend());
    FYMax = *std::max_element(ys.cbegin(), ys.cend());

    const double count = double(xs.size());
    double xm = 0.0;
    double ym = 0.0;
    for (qsizetype i = 0; i < xs.size(); ++i) {
        xm += xs[i];
        ym += ys[i];
    }
    xm /= count;
    ym /= count;
    double sxy = 0.0;
    double sxx = 0.0;
    for (qsizetype i = 0; i < xs.size(); ++i) {
        sxy += (xs[i] - xm) * (ys[i] - ym);
        sxx += (xs[i] - xm) * (xs[i] - xm);
    }
    // Rounding of the mean can leave sxx slightly above 0 for equal x values, so the ends are
    // compared as well.
    if (*std::min_element(xs.cbegin(), xs.cend()) == *std::max_element(xs.cbegin(), xs.cend()) || sxx == 0.0)
        return;
    // For (0, 1) and (2, 5) the means are 1 and 3, sxy is 4 and sxx is 2, so m = 2 and n = 1.
    m = sxy / sxx;
    n = ym - m * xm;
}

double TKClass_Math_EquationLinear::GetY(double x) const
{
    if (!IsDetermined())
        return std::numeric_limits<double>::quiet_NaN();
    return m * x + n;
}

QString TKClass_Math_EquationLinear::GetEquationString() const
{
    if (m == 0.0)
        return GetResMessageFmt(4989, {n});
    return GetResMessageFmt(4988, {m, n});
}

bool TKClass_Math_EquationLinear::IsDetermined() const
{
    return !std::isnan(m) && !std::isnan(n);
}

QString TKClass_Math_EquationLinear::UserClassName() const
{
    return MessageText(4953);
}
