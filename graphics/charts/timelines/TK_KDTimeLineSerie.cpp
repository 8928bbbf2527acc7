/*
 * Loads, condenses and scales the points of one time-line series, and answers questions about its
 * legend, labels and role among its sibling series. The points live in FPictures: LoadPictures()
 * fills it, CheckMesFrequency() and CheckCalcStatistic() thin or replace its content, and
 * NormiereTimeRange() finally overwrites the times with fractions of the axis. Steps that need
 * real times therefore come before that last one. FSpecialMacros carries axis limits through the
 * load: PrepareSpecialMacros() fills it, LoadPictures() has it evaluated, and
 * ExtValueAxisRangeFromMacros() reads the texts back. SerieType() decides which of these steps
 * apply.
 */
#include "graphics/charts/timelines/TK_KDTimeLineSerie.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/util/FloatText.h"
#include "core/util/MacroTexts.h"
#include "core/util/NumberUtils.h"
#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "graphics/charts/TK_ExtValueAxisRange.h"
#include "graphics/charts/TK_KDChartPointLabel.h"
#include "graphics/charts/TK_LegendMacros.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/charts/regression/TK_KDTimeLineRegression.h"
#include "graphics/charts/regression/TK_RegressionSource.h"
#include "graphics/charts/timelines/TK_KDTimeLineSeries.h"
#include "graphics/charts/timelines/TK_KDTimeLineSettings.h"
#include "graphics/charts/timelines/TK_KDTimeLineSpecial.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_SingleSymbol.h"
#include "measurements/TK_MesdataInvidList.h"
#include "queries/object/TK_PreSelection.h"
#include "queries/object/TK_Selector.h"

#include <vector>

#include <array>
#include "graphics/document/TK_DataSeqSymbol.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicExtConfig.h"
#include "tables/TK_Table.h"

namespace KDTimeLinePoints {

// Loaded values keep 8 decimals while ResultText() keeps 6. Both pass a fixed point as the
// separator, so the text does not depend on the locale.
QString LoadedText(double value)
{
    return FloatToTextFixed(value, 8, u'.');
}

QString ResultText(double value)
{
    return FloatToTextFixed(value, 6, u'.');
}

// Adds to List without clearing it, so several formulas can collect into one list. A reference A:B
// yields A.B, A.SMPDATE and A.SMPTIME, while a reference without a colon yields just itself.
void UsedFieldNames(const QString& Formula, TStringList& List)
{
    TStringList references;
    ExtractDollarMacros(Formula.toUpper(), references, nullptr, true, false, false);
    // The name is taken by value because the colon is replaced before the lookup. Comparing after
    // the replacement is what keeps a name from being added twice.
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
        // The prefix keeps its colon, which addOnce() then turns into the point: "A:" plus
        // "SMPDATE" ends up as A.SMPDATE.
        const QString prefix = reference.left(colon + 1);
        addOnce(prefix + QStringLiteral("SMPDATE"));
        addOnce(prefix + QStringLiteral("SMPTIME"));
    }
}

// Leaves Pictures untouched and returns a new table that the caller owns. CheckCalcStatistic()
// relies on this when it passes its own table and then replaces it with the result.
TKOwned<TKClass_Table> PeriodStatistic(const TKClass_Table& Pictures, TStatisticMethod Method, TTimeRange Range,
                                       bool Middle)
{
    TKOwned<TKClass_Table> result = TK_Kolvex::CreateRoot<TKClass_Table>();
    Pictures.CalculateTimeStatistic(Method, Range, Middle, 0, result.get(), FieldTime, FieldValue, FieldValue,
                                    FieldValue, FieldValue, -1, FieldValue, -1);
    return result;
}

// Turns times into fractions of the axis in place and, if BreakCurve is set, marks where the curve
// is interrupted. It must run once per load, since a second run would scale fractions as if they
// were times. BreakTimeDiff is compared with unscaled differences, so it has the unit of the
// stored times. The gap logic expects the records in ascending time order.
void NormiereTimes(TKClass_Table& Pictures, double Start, double Scale, bool BreakCurve, double BreakTimeDiff)
{
    const qsizetype count = Pictures.GetRecordCount();
    // A scale of zero or less would divide by zero or mirror the axis, so the records stay as they
    // are.
    if (count == 0 || Scale <= 0)
        return;
    // Each time is read once: the gaps look one point ahead.
    std::vector<double> times(static_cast<size_t>(count));
    for (qsizetype i = 0; i < count; ++i)
        times[size_t(i)] = Pictures.GetRecord(i)->GetValueReal(FieldTime);
    // Starts above the limit so that the first point counts as having a gap before it. If a gap
    // follows as well, that point is marked "2".
    double previousGap = BreakTimeDiff + 1;
    for (qsizetype i = 0; i < count; ++i) {
        TKClass_Record* record = Pictures.GetRecord(i);
        const double t = times[size_t(i)];
        // "1" marks the last point before a gap, "2" a point with a gap on both sides. With a
        // limit of 5 and times 0, 1, 10, 20 the gaps are 1, 9, 10: the point at 0 gets no mark, 1
        // gets "1", 10 gets "2" and 20 gets "2".
        if (BreakCurve) {
            if (i + 1 < count) {
                const double gap = times[size_t(i + 1)] - t;
                if (gap > BreakTimeDiff)
                    record->SetValue(FieldBreak, previousGap > BreakTimeDiff ? QStringLiteral("2") : QStringLiteral("1"));
                // Updated for small gaps too, because the next point needs the distance to its
                // direct predecessor.
                previousGap = gap;
            } else if (count > 1) {
                // The last point has no successor and is treated as if a gap followed. A table
                // with a single point gets no mark at all.
                record->SetValue(FieldBreak, previousGap > BreakTimeDiff ? QStringLiteral("2") : QStringLiteral("1"));
            }
        }
        // Rounds the fraction to four decimals: time 12.3456 with Start 10 and Scale 30 gives
        // 0.07818..., then 782, then 0.0782. Nothing is clamped, so points outside the axis fall
        // below 0 or above 1.
        record->SetValueReal(FieldTime, 6, RoundToDecimals((t - Start) / Scale * 10000, 0) / 10000);
    }
}

} // namespace KDTimeLinePoints

namespace TK_KDTimeLineSerie_impl {
namespace {

// The number must be above 0 because SerieNumber() returns 0 for a series without a place in a
// collection, and such a series must not match a range whose number is 0.
bool rangeNamesSerie(const TKClass_ExtValueAxisRange* range, qint32 number)
{
    return range && number > 0 && range->RangeData() && range->RangeDataSerie() == number;
}

// Just these two types take their limit from an evaluated macro; for other types
// ExtValueAxisRangeFromMacros() leaves the limit alone.
bool isMacroRangeType(TRangeDataType type)
{
    return type == trdt_MacroAbsolut || type == trdt_MacroMax;
}

// Adds an entry even when the text is empty, which keeps the fixed upper and lower positions that
// ExtValueAxisRangeFromMacros() counts on.
void appendMacro(TKClass_LegendMacros& macros, const QString& text)
{
    if (auto* macro = ObjectAs<TKClass_LegendMacro>(macros.AddClassToCollection(ClassOf<TKClass_LegendMacro>())))
        macro->SetMacro(text);
}

// Accepts null, so InitHelpClassID() can pass the result of a getter directly.
void setHelp(TK_Kolvex* object, qint32 id)
{
    if (object)
        object->SetHelpClassID(id);
}

// A fill, its sign, the sign's definitions and colours, and its outline.
void setFillHelp(TKClass_SignOutLine* fill, std::array<qint32, 5> ids)
{
    // The order of the ids is fill, sign, sign definitions, colours, outline. Without a sign, the
    // three middle ids that belong to it are left unused and the outline still gets the fifth.
    if (!fill)
        return;
    setHelp(fill, ids[0]);
    if (TKClass_GraphicSign* sign = fill->Sign()) {
        setHelp(sign, ids[1]);
        setHelp(sign->SignDefs(), ids[2]);
        setHelp(sign->Colors(), ids[3]);
    }
    setHelp(fill->OutLine(), ids[4]);
}

} // namespace
} // namespace TK_KDTimeLineSerie_impl

void TKClass_KDTimeLineSerie::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropUserCaption);
    // The series starts as a data series only when InitProperty() returns true, so a type that is
    // already there survives.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropSerieType))
        SetSerieType(kdtlsData);
    InitKolvexClass(ClassOf<TKClass_KDTimeLineDataSource>(), ObjDataSource);
    InitKolvexClass(ClassOf<TKClass_KDTimeLineCalculation>(), ObjCalculation);
    InitKolvexClass(ClassOf<TKClass_KDTimeLineGraphic>(), ObjGraphic);
    InitKolvexClass(ClassOf<TKClass_KDTimeLineSpecials>(), ObjCalculatedLines);
    InitKolvexClass(ClassOf<TKClass_KDTimeLineFixedLine>(), ObjFixedLine);
    InitKolvexClass(ClassOf<TKClass_KDTimeLineAggregation>(), ObjAggregation);
    InitKolvexClass(ClassOf<TKClass_LegendMacros>(), ObjLegendMacros);
    InitKolvexClass(ClassOf<TKClass_KDTimeLineStackGraphic>(), ObjStackGraphic);
    InitKolvexClass(ClassOf<TKClass_KDTimeLineSerieTimeRange>(), ObjTimeRange);
    InitKolvexClass(ClassOf<TKClass_KDTimeLineRegression>(), ObjRegression);
}

// Creates the working state that lives beside the stored properties. The tables and lists are
// roots owned by this object, not children in the model tree.
void TKClass_KDTimeLineSerie::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    FPictures = CreateRoot<TKClass_Table>();
    UseRegressionTimeRange = false;
    FRegressionTimeRange = CreateRoot<TKClass_KDTimeLineSerieTimeRange>();
    ConvertIDIndex = 0;
    FSpecialMacros = CreateRoot<TKClass_LegendMacros>();
    // The full statistic also asks for the normalised weighted average, while the statistic of the
    // visible range asks for the plain one only.
    FullStatisticResults.StatisticOptions = tsumsto_WeightedAvarage | tsumsto_NormiereWeightedAvarage;
    RangeStatisticResults.StatisticOptions = tsumsto_WeightedAvarage;
}

// Releases the objects of this class before the base class tears down its own, in the reverse
// order of their creation.
void TKClass_KDTimeLineSerie::FreeRuntimeFields()
{
    FSpecialMacros.reset();
    FRegressionTimeRange.reset();
    FPictures.reset();
    TK_Kolvex::FreeRuntimeFields();
}

// Sets help ids on the sub-objects as well as on the series, so those must exist by then. Missing
// ones are skipped, together with everything below them.
void TKClass_KDTimeLineSerie::InitHelpClassID()
{
    using namespace TK_KDTimeLineSerie_impl;
    FHelpClassID = 475;
    if (TKClass_KDTimeLineDataSource* source = DataSource()) {
        setHelp(source, 523);
        setHelp(source->PreSelection(), 525);
        // Selectors exist only on this concrete class, hence the checked cast before they are
        // reached.
        if (const auto* selection = ObjectAs<TKClass_PreSelection>(source->PreSelection()))
            setHelp(selection->Selectors(), 527);
        setHelp(source->MesFrequency(), 5797);
    }
    setHelp(Calculation(), 707);
    if (TKClass_KDTimeLineGraphic* graphic = Graphic()) {
        setHelp(graphic, 533);
        setFillHelp(graphic->CurveSignOutLine(), {539, 713, 715, 717, 719});
        setFillHelp(graphic->BarSignOutLine(), {2631, 2632, 2633, 2634, 2635});
        setFillHelp(graphic->StackSignOutLine(), {5485, 5487, 5489, 5491, 5493});
        if (TKClass_DataSeqSymbol* symbol = graphic->Symbol()) {
            setHelp(symbol, 2636);
            if (TKClass_GraphicSymbol* shape = symbol->Symbol()) {
                setHelp(shape->SymbolDefs(), 2637);
                setHelp(shape->SignOutLine(), 2638);
            }
        }
        if (TKClass_KDChartPointLabel* label = graphic->PointLabel()) {
            setHelp(label, 535);
            // Font and tick line are fetched by object index as the base type, which is all that
            // setHelp() needs.
            setHelp(label->GetObjectAs<TK_Kolvex>(TKClass_KDChartPointLabel::ObjFont), 540);
            setHelp(label->GetObjectAs<TK_Kolvex>(TKClass_KDChartPointLabel::ObjTickLine), 542);
        }
    }
    setHelp(CalculatedLines(), 709);
    setHelp(Aggregation(), 2639);
    setHelp(StackGraphic(), 5498);
    setHelp(FixedLine(), 2640);
    setHelp(LegendMacros(), 2779);
}

TKClass_KDTimeLineDataSource* TKClass_KDTimeLineSerie::DataSource() const
{
    return GetObjectAs<TKClass_KDTimeLineDataSource>(ObjDataSource);
}

TKClass_KDTimeLineCalculation* TKClass_KDTimeLineSerie::Calculation() const
{
    return GetObjectAs<TKClass_KDTimeLineCalculation>(ObjCalculation);
}

TKClass_KDTimeLineGraphic* TKClass_KDTimeLineSerie::Graphic() const
{
    return GetObjectAs<TKClass_KDTimeLineGraphic>(ObjGraphic);
}

TKClass_KDTimeLineSpecials* TKClass_KDTimeLineSerie::CalculatedLines() const
{
    return GetObjectAs<TKClass_KDTimeLineSpecials>(ObjCalculatedLines);
}

TKClass_KDTimeLineFixedLine* TKClass_KDTimeLineSerie::FixedLine() const
{
    return GetObjectAs<TKClass_KDTimeLineFixedLine>(ObjFixedLine);
}

TKClass_KDTimeLineAggregation* TKClass_KDTimeLineSerie::Aggregation() const
{
    return GetObjectAs<TKClass_KDTimeLineAggregation>(ObjAggregation);
}

TKClass_LegendMacros* TKClass_KDTimeLineSerie::LegendMacros() const
{
    return GetObjectAs<TKClass_LegendMacros>(ObjLegendMacros);
}

TKClass_KDTimeLineStackGraphic* TKClass_KDTimeLineSerie::StackGraphic() const
{
    return GetObjectAs<TKClass_KDTimeLineStackGraphic>(ObjStackGraphic);
}

TKClass_KDTimeLineSerieTimeRange* TKClass_KDTimeLineSerie::TimeRange() const
{
    return GetObjectAs<TKClass_KDTimeLineSerieTimeRange>(ObjTimeRange);
}

TKClass_KDTimeLineRegression* TKClass_KDTimeLineSerie::Regression() const
{
    return GetObjectAs<TKClass_KDTimeLineRegression>(ObjRegression);
}

// The class id is checked before the static cast, so a series under another kind of parent, or
// without one, gets null. Callers treat null as having no siblings.
TKClass_KDTimeLineSeries* TKClass_KDTimeLineSerie::OwnerSeries() const
{
    return ParentKolvex && ParentKolvex->IsClassType(KDTimeLineSeriesClassID)
               ? static_cast<TKClass_KDTimeLineSeries*>(ParentKolvex)
               : nullptr;
}

// The position counted from 1, so the third item returns 3, and 0 means not in a collection. It is
// searched anew on each call: moving a series changes its number, and with it the match against
// axis ranges and stack sources.
qint32 TKClass_KDTimeLineSerie::SerieNumber() const
{
    const TKClass_KDTimeLineSeries* series = OwnerSeries();
    if (!series)
        return 0;
    for (qsizetype i = 0; i < series->Count(); ++i) {
        if (series->Item(i) == this)
            return qint32(i + 1);
    }
    return 0;
}

// The regression range replaces the stored one only while UseRegressionTimeRange is set, so the
// user's own range is never overwritten. The result can be null, which LoadPictures() checks.
const TKClass_KDTimeLineSerieTimeRange* TKClass_KDTimeLineSerie::EffectiveTimeRange() const
{
    return UseRegressionTimeRange && FRegressionTimeRange ? FRegressionTimeRange.get() : TimeRange();
}

// Other series types have no data source in use, so they add nothing and leave List as it was.
void TKClass_KDTimeLineSerie::GetUsedDatTypes(TStringList& List) const
{
    if (SerieType() == kdtlsData && DataSource())
        DataSource()->GetUsedDatTypes(List);
}

void TKClass_KDTimeLineSerie::GetUsedFieldNames(TStringList& List) const
{
    if (SerieType() == kdtlsData && DataSource())
        KDTimeLinePoints::UsedFieldNames(DataSource()->Formula(), List);
}

// Must run before LoadPictures(), which evaluates the entries. Each range that names this series
// adds two, upper then lower, left range first. If only the right range matches, its macros sit at
// 0 and 1; if both match, they sit at 2 and 3.
void TKClass_KDTimeLineSerie::PrepareSpecialMacros(const TKClass_ExtValueAxisRange* LeftRange,
                                                   const TKClass_ExtValueAxisRange* RightRange)
{
    using namespace TK_KDTimeLineSerie_impl;
    if (!FSpecialMacros)
        return;
    // Entries of an earlier run would shift the positions that are read back later.
    FSpecialMacros->FreeAll();
    const qint32 number = SerieNumber();
    for (const TKClass_ExtValueAxisRange* range : {LeftRange, RightRange}) {
        if (!rangeNamesSerie(range, number))
            continue;
        // Both macros are added whatever the range type is, so that a pair always takes two
        // places.
        appendMacro(*FSpecialMacros, range->UpperRangeMacro());
        appendMacro(*FSpecialMacros, range->LowerRangeMacro());
    }
}

// Reads back what LoadPictures() evaluated. The ranges and the series number must be the same as
// in PrepareSpecialMacros(), because entries are found by position alone.
void TKClass_KDTimeLineSerie::ExtValueAxisRangeFromMacros(TKClass_ExtValueAxisRange* LeftRange,
                                                          TKClass_ExtValueAxisRange* RightRange)
{
    using namespace TK_KDTimeLineSerie_impl;
    if (!FSpecialMacros)
        return;
    const qint32 number = SerieNumber();
    qint32 first = 0;
    for (TKClass_ExtValueAxisRange* range : {LeftRange, RightRange}) {
        if (!rangeNamesSerie(range, number))
            continue;
        if (isMacroRangeType(range->UpperRangeDataType())) {
            double value = 0;
            // Text that is not a number clears the OK flag and sets the limit to 0, so users of
            // the range have to look at the flag to tell this from a real 0.
            range->UpperRangeOK = StrToRealChecked(FSpecialMacros->GetLegendText(first), value);
            range->UpperRange = range->UpperRangeOK ? value : 0;
        }
        if (isMacroRangeType(range->LowerRangeDataType())) {
            double value = 0;
            range->LowerRangeOK = StrToRealChecked(FSpecialMacros->GetLegendText(first + 1), value);
            range->LowerRange = range->LowerRangeOK ? value : 0;
        }
        // Moves on by a full pair even if neither limit was a macro type, matching the way the
        // pairs were added. Ranges skipped above added no entries and so do not count.
        first += 2;
    }
}

// Request is a copy, so filling in the settings of this series does not change the caller's
// request, and one request can serve several series.
void TKClass_KDTimeLineSerie::LoadPictures(const TKClass_MesdataInvidList& Data, IKolvexMeasurementDataLoader& Loader,
                                           TKDataTimeLineRequest Request)
{
    if (SerieType() != kdtlsData || !FPictures)
        return;
    const TKClass_KDTimeLineDataSource* source = DataSource();
    const TKClass_KDTimeLineGraphic* graphic = Graphic();
    const TKClass_KDChartPointLabel* label = graphic ? graphic->PointLabel() : nullptr;
    const TKClass_KDTimeLineSerieTimeRange* range = EffectiveTimeRange();
    // The search through the siblings comes first; the extended configuration is consulted only if
    // a regression uses this series as its master.
    Request.UseSMPIds = IsRegressionMasterSource() && NeedSMPIds();
    Request.SortByTime = true;
    Request.NULLNumericToZero = source && source->NULLNumericToZero();
    // An empty macro stands for labels that are switched off or missing.
    Request.TextMacro = label && label->DrawLabel() ? label->TextMacro() : QString();
    Request.Formula = source ? source->Formula() : QString();
    Request.UseSerieRange = range && range->UseTimeRange();
    Request.SerieStart = range ? range->StartAbsolute() : 0;
    Request.SerieEnd = range ? range->EndAbsolute() : 0;
    if (source)
        Request.DataSourceType = source->DataSourceType();
    // Data types given by the caller take precedence; the types of the data source are used only
    // when there are none.
    if (Request.DataTypes.isEmpty()) {
        TStringList types;
        GetUsedDatTypes(types);
        for (qsizetype i = 0; i < types.Count(); ++i)
            Request.DataTypes << types.Strings(i);
    }
    // A preselection from the caller wins too. The one of the data source is used only for a
    // source type other than 0.
    if (!Request.PreSelection && source && Request.DataSourceType != 0)
        Request.PreSelection = ObjectAs<TKClass_PreSelection>(source->PreSelection());
    TKClass_LegendMacros* legend = LegendMacros();
    // A null item becomes an empty string instead of being dropped, so that text i still belongs
    // to macro i when the results are taken back.
    const auto templates = [](const TKClass_LegendMacros* Macros) {
        QStringList result;
        for (qsizetype i = 0; Macros && i < Macros->Count(); ++i)
            result << (Macros->Item(i) ? Macros->Item(i)->Macro() : QString());
        return result;
    };
    // The request holds pointers to these two local lists, so they must live until
    // CalcDataTimeLine() has returned and the texts are copied out.
    QStringList legendTexts;
    QStringList specialTexts;
    Request.LegendMacros = templates(legend);
    Request.LegendTexts = &legendTexts;
    Request.SpecialMacros = templates(FSpecialMacros.get());
    Request.SpecialTexts = &specialTexts;
    Data.CalcDataTimeLine(Loader, Request, *FPictures);
    // Assigns by position and stops at the shorter of the two lists. Macros beyond the returned
    // texts keep their previous LegendText.
    const auto takeBack = [](TKClass_LegendMacros* Macros, const QStringList& Texts) {
        for (qsizetype i = 0; Macros && i < Macros->Count() && i < Texts.size(); ++i)
            if (TKClass_LegendMacro* macro = Macros->Item(i))
                macro->LegendText = Texts[i];
    };
    takeBack(legend, legendTexts);
    takeBack(FSpecialMacros.get(), specialTexts);
}

// Thins out the loaded points by their times if the data source asks for it. It reads FieldTime,
// so it belongs before NormiereTimeRange(), which replaces those times with fractions.
void TKClass_KDTimeLineSerie::CheckMesFrequency()
{
    const TKClass_KDTimeLineDataSource* source = DataSource();
    const TKClass_KDMesFrequency* frequency = source ? source->MesFrequency() : nullptr;
    if (!frequency || !frequency->CheckMesFrequency() || !FPictures)
        return;
    FPictures->SelectByMesFrequency(KDTimeLinePoints::FieldTime, frequency->StartGreaterEqual(),
                                    frequency->GetStartBreakValue(), frequency->StopLessEqual(),
                                    frequency->GetStopBreakValue());
}

// Replaces the points with one statistic per period. Aggregation series are left out even if their
// calculation asks for it, and any other calculation type keeps the points unchanged.
void TKClass_KDTimeLineSerie::CheckCalcStatistic()
{
    const TKClass_KDTimeLineCalculation* calculation = Calculation();
    if (SerieType() == kdtlsAggregation || !calculation || calculation->CalcType() != tlca_CStatistic || !FPictures)
        return;
    // The old table is read in full before the assignment releases it, so no pointer to its
    // records may be kept across this call.
    FPictures = KDTimeLinePoints::PeriodStatistic(*FPictures, calculation->StatisticType(),
                                                  calculation->TimeRangeType(), calculation->TimePosType() == tiaxp_middle);
}

// Without a table both time stamps keep the caller's values. The table method takes the maximum
// before the minimum, the reverse of the order here.
void TKClass_KDTimeLineSerie::CalculateSummaryStatistic(double& MinTimeStamp, double& MaxTimeStamp)
{
    if (!FPictures)
        return;
    FPictures->CalculateParameterStatistic(KDTimeLinePoints::FieldTime, KDTimeLinePoints::FieldValue, MaxTimeStamp,
                                           MinTimeStamp, FullStatisticResults);
}

qint32 TKClass_KDTimeLineSerie::CalculateShowRangeStatistic(bool UseNormValues)
{
    if (!FPictures)
        return 0;
    return FPictures->CalculateRangeStatistic(KDTimeLinePoints::FieldTime, KDTimeLinePoints::FieldValue,
                                              UseNormValues, RangeStatisticResults);
}

// Scales the times of this series to the axis. MaxTimeStamp comes before MinTimeStamp in this
// signature, but the axis range takes the minimum first.
void TKClass_KDTimeLineSerie::NormiereTimeRange(const TKClass_KDTimeAxisRange* TimeAxisRange, double MaxTimeStamp,
                                                double MinTimeStamp)
{
    if (!TimeAxisRange || !FPictures)
        return;
    // A fixed line has no points of its own but still needs its horizontal extent, so only the
    // other types stop when there are no records.
    if (SerieType() != kdtlsFixedLine && !HasPictures())
        return;
    const double scale = TimeAxisRange->GetOutHorScale(MinTimeStamp, MaxTimeStamp);
    if (scale <= 0)
        return;
    double start = 0;
    double end = 0;
    TimeAxisRange->FinalStartEnd(start, end, MinTimeStamp, MaxTimeStamp);
    if (SerieType() == kdtlsFixedLine) {
        const TKClass_KDTimeLineSerieTimeRange* range = TimeRange();
        if (range && range->UseTimeRange()) {
            // With start 100, scale 50 and a range of 90 to 125 the left end is -0.2, raised to 0,
            // and the right end is 0.5.
            FullStatisticResults.NSerieMinX = qBound(0.0, (range->StartAbsolute() - start) / scale, 1.0);
            FullStatisticResults.NSerieMaxX = (range->EndAbsolute() - start) / scale;
        } else {
            // Without a range of its own the line spans the whole axis width.
            FullStatisticResults.NSerieMinX = 0;
            FullStatisticResults.NSerieMaxX = 1;
        }
        return;
    }
    const TKClass_KDTimeLineGraphic* graphic = Graphic();
    // Without a graphic the curve is not broken and the time difference of 0 has no effect.
    KDTimeLinePoints::NormiereTimes(*FPictures, start, scale, graphic && graphic->BreakCurve(),
                                    graphic ? graphic->GetBreakTimeDiff() : 0);
    // SerieMinX and SerieMaxX must still be unscaled times here, so the summary statistic has to
    // be calculated before the points are normalised.
    FullStatisticResults.NSerieMinX = (FullStatisticResults.SerieMinX - start) / scale;
    FullStatisticResults.NSerieMaxX = (FullStatisticResults.SerieMaxX - start) / scale;
}

// Both statistics and the calculated lines go through the same axis parameters, so they share one
// vertical scale. Pass the axis this series is drawn against.
void TKClass_KDTimeLineSerie::NormiereStatistic(TKClass_ValueAxisParams* ValueAxisParams)
{
    if (!ValueAxisParams)
        return;
    ValueAxisParams->NormiereStatisticResults(FullStatisticResults);
    ValueAxisParams->NormiereStatisticResults(RangeStatisticResults);
    if (TKClass_KDTimeLineSpecials* lines = CalculatedLines())
        lines->NormiereMacros(ValueAxisParams);
}

// Labels need a data series that shows its loaded points. Once a period statistic is chosen, the
// calculation type is no longer tlca_cData and labels are off.
bool TKClass_KDTimeLineSerie::DoDrawLabels() const
{
    const TKClass_KDTimeLineCalculation* calculation = Calculation();
    const TKClass_KDTimeLineGraphic* graphic = Graphic();
    const TKClass_KDChartPointLabel* label = graphic ? graphic->PointLabel() : nullptr;
    return SerieType() == kdtlsData && calculation && calculation->CalcType() == tlca_cData && label &&
           label->DrawLabel();
}

// Only a data series has texts evaluated by LoadPictures(). A fixed line fills in its value here,
// and the remaining types return the macro as written.
QString TKClass_KDTimeLineSerie::GetMasterLegendText() const
{
    const TKClass_LegendMacros* macros = LegendMacros();
    switch (SerieType()) {
    case kdtlsData:
        return macros ? macros->GetMasterLegendText() : QString();
    case kdtlsFixedLine:
        return GetFixedLineLegendText();
    default:
        return macros ? macros->GetMasterLegendMacro() : QString();
    }
}

QString TKClass_KDTimeLineSerie::GetFixedLineLegendText() const
{
    const TKClass_LegendMacros* macros = LegendMacros();
    const QString text = macros ? macros->GetMasterLegendMacro() : QString();
    const TKClass_KDTimeLineFixedLine* line = FixedLine();
    TStringList values;
    // The replacement list takes entries of the form name=value. A missing fixed line counts as
    // the value 0.
    values.Add(QStringLiteral("%FIXEDLINEVALUE=") + FloatToStrLocal(line ? line->FixedValue() : 0));
    return ReplaceMacrosInText(text, values);
}

// Searches the calculated lines, not FixedLine(). The text must match exactly, and the first of
// several equal lines wins.
TKClass_KDTimeLineSpecial* TKClass_KDTimeLineSerie::GetFixedLineByLegendText(const QString& Text) const
{
    const TKClass_KDTimeLineSpecials* lines = CalculatedLines();
    for (qsizetype i = 0; lines && i < lines->Count(); ++i) {
        TKClass_KDTimeLineSpecial* line = lines->Item(i);
        if (line && line->LegendText() == Text)
            return line;
    }
    return nullptr;
}

// True if a sibling aggregation of type tsm_Stack lists the number of this series among its
// sources. The link is by number, so it follows the position and not the object.
bool TKClass_KDTimeLineSerie::IsInStack() const
{
    const TKClass_KDTimeLineSeries* series = OwnerSeries();
    const qint32 number = SerieNumber();
    for (qsizetype i = 0; series && i < series->Count(); ++i) {
        const TKClass_KDTimeLineSerie* other = series->Item(i);
        const TKClass_KDTimeLineAggregation* aggregation = other ? other->Aggregation() : nullptr;
        if (aggregation && other->SerieType() == kdtlsAggregation && aggregation->StatisticType() == tsm_Stack &&
            aggregation->SourceSeries() && aggregation->SourceSeries()->HasID(quint32(number)))
            return true;
    }
    return false;
}

// Regressions refer to their master by its displayed name. The match therefore depends on the
// caption or, with an empty caption, on the text of message 3554.
bool TKClass_KDTimeLineSerie::IsRegressionMasterSource() const
{
    const TKClass_KDTimeLineSeries* series = OwnerSeries();
    const QString name = UserClassName();
    for (qsizetype i = 0; series && i < series->Count(); ++i) {
        const TKClass_KDTimeLineSerie* other = series->Item(i);
        if (!other || other == this || other->SerieType() != kdtlsRegression || !other->Regression())
            continue;
        const TKClass_RegressionSource* master = other->Regression()->RegressionMasterSource();
        if (master && master->UserClassName() == name)
            return true;
    }
    return false;
}

bool TKClass_KDTimeLineSerie::NeedSMPIds() const
{
    const TK_Kolvex* owner = ParentKolvex;
    // The nearest enclosing graphic holds the configuration. The loop assigns inside its condition
    // and ends at that graphic or at the top of the tree, where graphic is null and the result is
    // false.
    const TKClass_Graphic* graphic = nullptr;
    while (owner && !(graphic = dynamic_cast<const TKClass_Graphic*>(owner)))
        owner = owner->ParentKolvex;
    const TKClass_GraphicExtConfig* config = graphic ? graphic->GetGraphicExtConfig() : nullptr;
    const TKClass_StringList* parameters = config ? config->GraphicExtParameters() : nullptr;
    return parameters && parameters->GetValue(QStringLiteral("RegressionEvents")).compare(u"1", Qt::CaseInsensitive) == 0;
}

// Puts an empty table in place instead of null, so the series can be loaded again straight away.
void TKClass_KDTimeLineSerie::ClearPictures()
{
    FPictures = CreateRoot<TKClass_Table>();
}

bool TKClass_KDTimeLineSerie::HasPictures() const
{
    return FPictures && FPictures->GetRecordCount() > 0;
}

QString TKClass_KDTimeLineSerie::UserClassName() const
{
    const QString caption = UserCaption();
    return caption.isEmpty() ? MessageText(3554) : caption;
}

// Shows only the parts that matter for the current type, though all of them exist in every series.
// Changing the type therefore hides settings without deleting them.
void TKClass_KDTimeLineSerie::TreeViewUI_CreateChildNodes()
{
    QList<TK_Kolvex*> children;
    switch (SerieType()) {
    case kdtlsData:
        children = {DataSource(), Calculation(), Graphic(), CalculatedLines(), LegendMacros()};
        break;
    case kdtlsAggregation:
        // A stack has its own graphic settings, which take the place of the calculation, curve,
        // line and legend nodes.
        if (Aggregation() && Aggregation()->StatisticType() == tsm_Stack)
            children = {Aggregation(), StackGraphic()};
        else
            children = {Aggregation(), Calculation(), Graphic(), CalculatedLines(), LegendMacros()};
        break;
    case kdtlsFixedLine:
        children = {FixedLine(), LegendMacros()};
        break;
    case kdtlsRegression:
        children = {Regression(), Calculation(), Graphic(), LegendMacros()};
        break;
    }
    for (TK_Kolvex* child : children) {
        if (child)
            TreeViewUI_AddChildClass(child);
    }
}

// Prefers the enclosing graphic element as handler and falls back to the base class when the
// series is not inside one.
TK_Kolvex* TKClass_KDTimeLineSerie::GetFrameInfoHandler()
{
    if (TK_Kolvex* element = GetParentGraphicElementar())
        return element;
    return TK_Kolvex::GetFrameInfoHandler();
}
