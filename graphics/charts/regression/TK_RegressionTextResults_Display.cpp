// The buffered value and the display text of a regression or trend-line text result.
#include "graphics/charts/regression/TK_RegressionTextResults.h"

#include "core/messages/MessageText.h"
#include "core/util/NumberUtils.h"
#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "graphics/charts/regression/Ext_Regression.h"
#include "graphics/charts/regression/TK_KDTimeLineRegression.h"
#include "graphics/charts/timelines/TK_KDTimeLineSpecial.h"

#include <limits>

using namespace Qt::StringLiterals;

// Computes and words one text result of a regression or trend line. CalcBufferedValue reads the
// settings child that fits the kind and leaves a number in FBufferedValue; DisplayText formats
// that number for chi-square and critical t, and fetches the other texts from the enclosing
// regression or line. These two kinds therefore show what was buffered last, so the calculation
// has to run before the drawing.
void TKClass_RegressionTextResult::CalcBufferedValue(const TRegression_ResidualStats& AResidualStats)
{
    switch (TextType()) {
    case rrtt_ChiSquare: {
        const TKClass_RegressionChiTestSettings* settings = ChiTestSettings();
        if (!settings)
            return;
        if (const auto chi = AResidualStats.CreateChiSquareStats(settings->BinCount()))
            FBufferedValue = chi->ChiSquare();
        return;
    }
    case rrtt_CriticalT: {
        const TKClass_RegressionTTestSettings* settings = TTestSettings();
        if (!settings)
            return;
        switch (settings->CuttingType()) {
        case Calc_OneSided: FBufferedValue = AResidualStats.CalcCriticalTOneSided(settings->Signifikanz()); break;
        case Calc_TwoSided: FBufferedValue = AResidualStats.CalcCriticalTTwoSided(settings->Signifikanz()); break;
        // The type is a stored byte cast without a range check, so a value such as 2 can arrive
        // here. It gives not-a-number instead of keeping an older result.
        default: FBufferedValue = std::numeric_limits<double>::quiet_NaN(); break;
        }
        return;
    }
    default:
        return;
    }
}

QString TKClass_RegressionTextResult::DisplayText() const
{
    const TRegrResTextType kind = TextType();
    // The owner is chosen by ordinal, so the order of the enum matters here as well as in stored
    // data.
    if (kind <= rrtt_CriticalT) {
        const auto* regression =
            ObjectAs<TKClass_KDTimeLineRegression>(GetParentClass(KDTimeLineRegressionClassID));
        if (!regression)
            return {};
        switch (kind) {
        case rrtt_RegressionFormula: return regression->RegressionFormula();
        case rrtt_RSquare: return regression->RSquare();
        case rrtt_FValue: return regression->FStatistic();
        case rrtt_AdjRSquare: return regression->RSquareAdj();
        case rrtt_PValue: return regression->PValue();
        case rrtt_ChiSquare: return MessageText(8536) + u" = "_s + FloatToStrShort(FBufferedValue);
        default: return MessageText(10015) + u" = "_s + FloatToStrShort(FBufferedValue);
        }
    }
    // Ordinal 11, rrtt_FitRSquare, has no text and leaves before the line is refitted.
    if (kind > rrtt_FitFValue)
        return {};
    auto* line = ObjectAs<TKClass_KDTimeLineSpecial>(GetParentClass(KDTimeLineSpecialClassID));
    if (!line)
        return {};
    // Has to run before the info is read, or the texts would come from an earlier fit.
    line->PrepareFitCurveTexts();
    const TTrendLineInfo& info = line->TrendLineInfo();
    switch (kind) {
    case rrtt_FitFormula: return info.Formula;
    case rrtt_FitCorrCoeff: return info.CorrCoeff;
    case rrtt_FitQuality: return info.FitQuality;
    default: return info.FStatistic;
    }
}
