// The calculation side of a regression source: series lookup, time shift and fit curve.
#include "graphics/charts/regression/TK_RegressionSource.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/DateTimeText.h"
#include "core/util/NumberUtils.h"
#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "graphics/charts/regression/TK_KDTimeLineRegression.h"
#include "graphics/charts/timelines/TK_KDTimeLineSerie.h"
#include "graphics/charts/timelines/TK_KDTimeLineSeries.h"
#include "graphics/charts/timelines/TK_KDTimeLineSettings.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "projects/TK_KolvexObject.h"

#include <QtCore/QDate>

#include <algorithm>
#include <cmath>
#include <set>

using namespace Qt::StringLiterals;

namespace TK_RegressionSource_Calc_impl {
namespace {

// Finds the series behind a regression source, shifts its times and fits a curve to given points.
// FitCurve_DoCalculate leaves its coefficients in FFittingResults; FitCurve_GetY,
// GetFitCurve_Coeff and FitCurve_Formula read them there, so a fit has to run first. The curve and
// the formula choose their shape by CurveFitType, so the array must hold the coefficients of that
// kind, with the constant term at index 0. CollectSourceObjectInfo does not depend on the fit: it
// goes from the series to the loaded object.
constexpr quint16 kMsgMissingInModel = 8582;
constexpr quint16 kMsgUnknown = 2893;

double nan()
{
    return std::numeric_limits<double>::quiet_NaN();
}

// The stored degree limited to what the coefficient array holds.
qint32 usableDegree(qint32 degree)
{
    // Degrees are used as array indexes later, so a stored byte such as 200 must be cut to
    // MaxDegree before it gets there.
    return std::clamp(degree, 0, TFittingResults::MaxDegree);
}

double addMonths(double value, qint64 months)
{
    TDateTimeParts parts;
    if (!TryDecodeDateTime(value, parts))
        return value;
    // QDate keeps the result inside the target month: 31 January plus one month gives the last day
    // of February. Adding 30 or 31 days would drift instead.
    const QDate shifted = QDate(parts.Year, parts.Month, parts.Day).addMonths(int(months));
    double date = 0;
    if (!shifted.isValid() || !TryEncodeDate(shifted.year(), shifted.month(), shifted.day(), date))
        return value;
    // Only the date part moves; the time of day is taken over from the input. A value that cannot
    // be decoded or encoded comes back unshifted.
    return CombineDateAndTime(date, TimePartOf(value));
}

// Four decimals, halves to even, in the default number format.
QString coeffText(double value)
{
    // A tie goes to the even digit: 0.03125 becomes 312.5, then 312, and is shown as 0.0312, while
    // 0.09375 becomes 937.5, then 938, and is shown as 0.0938.
    return FloatToStrShort(RoundHalfEvenReal(value * 10000.0) / 10000.0);
}

// The points cannot carry a polynomial of the degree: fewer distinct x than coefficients.
bool polyNearSingular(const TCurveFit& fit, qint32 degree)
{
    std::set<double> xs;
    // The data points of the fit object are numbered from 1 to NumData, not from 0.
    for (qint32 i = 1; i <= fit.NumData(); ++i)
        xs.insert(fit.DataX(i));
    // Degree n has n + 1 coefficients and needs as many distinct x. With x = 1, 2, 2, 3 the set
    // holds three values, so degree 2 passes and degree 3 does not.
    return qint32(xs.size()) <= degree;
}

} // namespace
} // namespace TK_RegressionSource_Calc_impl

void TInputValueInfo::RegisterInputValue(TValueType AValueType)
{
    switch (AValueType) {
    case vt_Ignore: ++FIgnoredValueCount; break;
    case vt_Match: ++FMatchingValueCount; break;
    case vt_Merge: ++FMergedValueCount; break;
    }
}

// Puts the calculated state back to "nothing calculated": no table field (-1), NaN as coefficient
// and no object info. The stored properties are not touched.
void TKClass_RegressionSource::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    FFittingResults = {};
    InputValueInfo = {};
    RegrTableFieldIndex = -1;
    MultiLinRegrCoeff = TK_RegressionSource_Calc_impl::nan();
    SourceObjectInfo.reset();
}

TKClass_KDTimeLineRegression* TKClass_RegressionSource::Regression() const
{
    return ObjectAs<TKClass_KDTimeLineRegression>(GetParentClass(KDTimeLineRegressionClassID));
}

void TKClass_RegressionSource::GetAllPossibleSourceSeriesNames(TStringList& AList) const
{
    // Cleared before the lookup, so the caller gets an empty list, not old names, when the source
    // is not inside a series collection.
    AList.Clear();
    if (auto* series = ObjectAs<TKClass_KDTimeLineSeries>(GetParentClass(KDTimeLineSeriesClassID)))
        series->GetSerieNamesByType(kdtlsData, AList);
}

TKClass_KDTimeLineSerie* TKClass_RegressionSource::SourceSerie() const
{
    auto* series = ObjectAs<TKClass_KDTimeLineSeries>(GetParentClass(KDTimeLineSeriesClassID));
    if (!series)
        return nullptr;
    const QString name = UserClassName();
    for (qsizetype i = 0; i < series->Count(); ++i) {
        TKClass_KDTimeLineSerie* serie = series->Item(i);
        // The first series with the name decides. If it is not a data series the result is null,
        // and a later series of the same name is not considered.
        if (serie && serie->UserClassName() == name)
            return serie->SerieType() == kdtlsData ? serie : nullptr;
    }
    return nullptr;
}

// Date-time values count in days, so minutes and hours are added as fractions: 90 minutes are 90 /
// 1440 = 0.0625. Months and years have no fixed length and go through the calendar. A negative
// shift moves back in time.
double TKClass_RegressionSource::ShiftDateTime(double AInputDataTime) const
{
    const qint64 shift = TimeShift();
    switch (TimeShiftType()) {
    case tiaxrt_minutes: return AInputDataTime + double(shift) / (24.0 * 60.0);
    case tiaxrt_hours: return AInputDataTime + double(shift) / 24.0;
    case tiaxrt_days: return AInputDataTime + double(shift);
    case tiaxrt_months: return TK_RegressionSource_Calc_impl::addMonths(AInputDataTime, shift);
    case tiaxrt_years: return TK_RegressionSource_Calc_impl::addMonths(AInputDataTime, 12 * shift);
    default: return AInputDataTime;
    }
}

// Fits either the one stored kind or, with AutoCurveFit, all kinds in turn. AFitResultType is
// written only when a fit reaches a quality above 0, so the caller must give it a value
// beforehand. The stored CurveFitType is not changed; the winning kind is only reported.
void TKClass_RegressionSource::FitCurve_DoCalculate(const TCurveFit& ACurveFitObject, double& AFitValue,
                                                    TRegressionFitting& AFitResultType)
{
    using namespace TK_RegressionSource_Calc_impl;
    AFitValue = 0;
    auto storePolynomial = [this](const TCentredPolynomial& polynomial) {
        // Emptied first, so that higher coefficients of an earlier fit do not stay behind a
        // polynomial of lower degree.
        FFittingResults.CoeffArray.fill(0.0);
        const std::vector<double> coeffs = polynomial.PowerCoeffs();
        for (size_t i = 0; i < coeffs.size() && i < FFittingResults.CoeffArray.size(); ++i)
            FFittingResults.CoeffArray[i] = coeffs[i];
    };
    auto storePair = [this](double k0, double k1) {
        FFittingResults.CoeffArray.fill(0.0);
        FFittingResults.CoeffArray[0] = k0;
        FFittingResults.CoeffArray[1] = k1;
    };
    auto better = [&](double quality, TRegressionFitting kind) {
        // Strictly greater: on a tie the kind tried earlier stays, and a NaN quality never wins
        // because the comparison is false.
        if (quality > AFitValue) {
            AFitValue = quality;
            AFitResultType = kind;
            return true;
        }
        return false;
    };
    // Each try leaves its coefficients; a refused linear or parabolic fit raises.
    auto tryKind = [&](TRegressionFitting kind, qint32 degree) -> bool {
        double quality = 0;
        switch (kind) {
        case rf_LinearFit:
        case rf_ParabolFit: {
            TCentredPolynomial polynomial;
            const QString refusal = kind == rf_LinearFit ? ACurveFitObject.CalcLinearFit(polynomial, quality)
                                                         : ACurveFitObject.CalcParabolFit(polynomial, quality);
            // The exception leaves the whole method, so in automatic mode a refused linear fit
            // means that no other kind is tried.
            if (!refusal.isEmpty())
                throw EKolvexError(0, refusal);
            storePolynomial(polynomial);
            return better(quality, kind);
        }
        case rf_HyperbolFit:
        case rf_LogFit: {
            double k0 = 0, k1 = 0;
            const QString refusal = kind == rf_HyperbolFit ? ACurveFitObject.CalcHyperbolFit(k0, k1, quality)
                                                           : ACurveFitObject.CalcLogFit(k0, k1, quality);
            // A refusal here only drops this kind; the coefficients of the previous fit stay in
            // the array.
            if (!refusal.isEmpty())
                return false;
            storePair(k0, k1);
            return better(quality, kind);
        }
        case rf_PolyFit: {
            TCentredPolynomial polynomial;
            const QString refusal = ACurveFitObject.CalcPolyFit(degree, polynomial, quality);
            if (!refusal.isEmpty())
                return false;
            // Stored before the check below, so the curve has coefficients even when the fit is
            // not allowed to compete. A polynomial with as many coefficients as points can hit
            // them all, and its quality would then say nothing about the trend.
            storePolynomial(polynomial);
            if (polyNearSingular(ACurveFitObject, degree))
                return false;
            return better(quality, kind);
        }
        default:
            return false;
        }
    };

    if (AutoCurveFit()) {
        for (TRegressionFitting kind : {rf_LinearFit, rf_ParabolFit, rf_HyperbolFit, rf_LogFit})
            tryKind(kind, 0);
        const qint32 maxDegree = usableDegree(MaxPolynomGrad());
        // Start value for the case that no polynomial wins, or that the limit is below 3 and the
        // loop does not run. The refit below needs a degree either way.
        FFittingResults.BestPolynomGrad = maxDegree;
        // Degrees 1 and 2 are covered by the linear and parabolic fits. With qualities 0.80
        // linear, 0.90 for degree 3, 0.90 for degree 4 and 0.93 for degree 5, the tie at 4 is
        // passed over and degree 5 is kept.
        for (qint32 degree = 3; degree <= maxDegree; ++degree) {
            if (tryKind(rf_PolyFit, degree))
                FFittingResults.BestPolynomGrad = degree;
        }
        // The coefficients left belong to the kind the curve and the transformation read.
        const double bestValue = AFitValue;
        const TRegressionFitting bestKind = AFitResultType;
        AFitValue = -std::numeric_limits<double>::infinity();
        // Each try overwrites the array. After a search up to degree 5 it could hold six
        // polynomial coefficients while CurveFitType is linear, so the stored kind is fitted once
        // more.
        tryKind(CurveFitType(), FFittingResults.BestPolynomGrad);
        // The refit reports through the same two outputs, so the winner of the search has to be
        // put back.
        AFitValue = bestValue;
        AFitResultType = bestKind;
        return;
    }
    FFittingResults.BestPolynomGrad = usableDegree(PolynomGrad());
    tryKind(CurveFitType(), FFittingResults.BestPolynomGrad);
}

double TKClass_RegressionSource::FitCurve_GetY(double AXValue) const
{
    const auto& k = FFittingResults.CoeffArray;
    switch (CurveFitType()) {
    case rf_LinearFit: return k[0] + k[1] * AXValue;
    case rf_ParabolFit: return k[0] + k[1] * AXValue + k[2] * AXValue * AXValue;
    case rf_PolyFit: {
        double y = k[0];
        for (qint32 i = 1; i <= TK_RegressionSource_Calc_impl::usableDegree(BestPolynomGrad()); ++i)
            y += k[size_t(i)] * std::pow(AXValue, i);
        return y;
    }
    // At x = 0 the division gives an infinity or NaN, and the logarithm below does the same for x
    // = 0 or less. No exception is raised, so such values reach the caller.
    case rf_HyperbolFit: return k[0] + k[1] / AXValue;
    case rf_LogFit: return k[0] + k[1] * std::log(AXValue);
    default: return TK_RegressionSource_Calc_impl::nan();
    }
}

double TKClass_RegressionSource::GetFitCurve_Coeff(qint32 AIndex) const
{
    // NaN marks an index outside the array. An index inside it but above the fitted degree gives
    // 0, because the array is cleared before each store.
    if (AIndex < 0 || AIndex >= qint32(FFittingResults.CoeffArray.size()))
        return TK_RegressionSource_Calc_impl::nan();
    return FFittingResults.CoeffArray[size_t(AIndex)];
}

QString TKClass_RegressionSource::FitCurve_Formula() const
{
    using namespace TK_RegressionSource_Calc_impl;
    const auto& k = FFittingResults.CoeffArray;
    switch (CurveFitType()) {
    case rf_LinearFit: return coeffText(k[1]) + u"x + "_s + coeffText(k[0]);
    case rf_ParabolFit: return coeffText(k[2]) + u"x² + "_s + coeffText(k[1]) + u"x + "_s + coeffText(k[0]);
    case rf_PolyFit: {
        const qint32 degree = usableDegree(BestPolynomGrad());
        // Runs from the highest power down, so degree 3 reads k3 x^3 + k2 x^2 + k1 x^1 + k0. Terms
        // with a zero coefficient are written too.
        QString text = coeffText(k[size_t(degree)]) + u" x^"_s + QString::number(degree);
        for (qint32 j = degree - 1; j >= 1; --j)
            text += u" + "_s + coeffText(k[size_t(j)]) + u" x^"_s + QString::number(j);
        return text + u" + "_s + coeffText(k[0]);
    }
    case rf_HyperbolFit: return coeffText(k[1]) + u"* 1/x + "_s + coeffText(k[0]);
    case rf_LogFit: return coeffText(k[1]) + u"* ln(x) + "_s + coeffText(k[0]);
    default: return MessageText(kMsgUnknown);
    }
}

bool TKClass_RegressionSource::CollectSourceObjectInfo()
{
    // Replaces the info of an earlier call, so pointers into the old one become invalid. The new
    // object exists even when the method returns false; ProblemText is filled only for a missing
    // series.
    SourceObjectInfo = std::make_unique<TSourceObjectInfo>();
    TKClass_KDTimeLineSerie* serie = SourceSerie();
    if (!serie) {
        SourceObjectInfo->ProblemText =
            GetResMessageFmt(TK_RegressionSource_Calc_impl::kMsgMissingInModel, {SourceSeriesName()});
        return false;
    }
    TKClass_KDTimeLineDataSource* dataSource = serie->DataSource();
    auto* element = ObjectAs<TKClass_GraphicElementar>(GetParentGraphicElementar());
    if (!dataSource || !element)
        return false;
    TKClass_LoadedKolvexObject* object = nullptr;
    if (element->INFO_IsPartOfMFrame()) {
        // Index 0 means that no frame object is assigned. An element outside a multiple frame has
        // a single loaded object and ignores the index.
        if (dataSource->MFrameObjIndex() == 0)
            return false;
        object = element->GetLoadedFrameObject(qint32(dataSource->MFrameObjIndex()));
    } else {
        object = element->GetLoadedFrameObject();
    }
    if (!object || !object->LoadedObject())
        return false;
    SourceObjectInfo->INVID = object->ObjectINVID();
    SourceObjectInfo->PRJID = object->ObjectPrjID();
    SourceObjectInfo->ObjName = object->LoadedObject()->GENDATA_GetShortName();
    SourceObjectInfo->UsedParam = dataSource->Formula();
    return true;
}
