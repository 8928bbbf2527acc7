// The calculation of a time-line regression: merging the sources in time, the multiple
// regression, its curve, bands, events, texts and pair results.
#include "graphics/charts/regression/TK_KDTimeLineRegression.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/NumberParsing.h"
#include "core/util/NumberUtils.h"
#include "db/project/PJ_TC.h"
#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/charts/regression/Ext_CurveFit.h"
#include "graphics/charts/regression/Ext_Regression.h"
#include "graphics/charts/regression/TK_RegressionSource.h"
#include "graphics/charts/regression/TK_RegressionTextResults.h"
#include "graphics/charts/regression/TK_RegressionVisualResults.h"
#include "graphics/charts/regression/TK_RegressionWarnings.h"
#include "graphics/charts/timelines/TK_KDTimeLineSerie.h"
#include "graphics/charts/timelines/TK_KDTimeLineSettings.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_TableData.h"

#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace TK_KDTimeLineRegression_Calc_impl {
namespace {

// Calculates a multiple regression of a master series on several influencing series and hands out
// its curve, bands, events and texts. CalcRegression drives the run: it clears old results, copies
// the master points into a work table, merges each source into it by time, computes the pair
// results, transforms the columns and solves the model. The work table is the shared state; each
// source remembers its column in RegrTableFieldIndex, and -1 means that it takes no part. The
// order of the steps matters, because merging and transforming overwrite or delete rows in place.
// Times are held relative to FStartDateTime, which is added back on output.
constexpr quint16 kMsgMissingValue = 8135;
constexpr quint16 kMsgMergedValues = 8139;
constexpr quint16 kMsgNoSerie = 8556;
constexpr quint16 kMsgNoCommonRows = 8557;
constexpr quint16 kMsgTooFewSources = 8558;
constexpr quint16 kMsgRSquare = 8573;
constexpr quint16 kMsgRSquareAdj = 8578;
constexpr quint16 kMsgFValue = 8545;
constexpr quint16 kMsgPValue = 3382;
constexpr quint16 kMsgTransformRowsDropped = 11660;

// Column layout of the work table. BuildWorkTable must add its fields in this order; the
// influencing sources follow from column 3.
constexpr qint32 kFieldDatum = 0;
constexpr qint32 kFieldMaster = 1;
constexpr qint32 kFieldSMPID = 2;

double nan()
{
    return std::numeric_limits<double>::quiet_NaN();
}

// Half-open tolerance of a match in days; 0 for units without one.
double matchTolerance(TTimeRange period)
{
    // MergeSource compares the distance in both directions with a strict less-than, so with days a
    // master time of 10.0 takes points after 9.0 and before 11.0. A month is a twelfth of 365.25
    // days, which is 30.4375. A result of 0 matches no point at all.
    switch (period) {
    case tiaxrt_minutes: return 1.0 / (24.0 * 60.0);
    case tiaxrt_hours: return 1.0 / 24.0;
    case tiaxrt_days: return 1.0;
    case tiaxrt_months: return 30.4375;
    case tiaxrt_years: return 365.25;
    default: return 0.0;
    }
}

QString valueText(double value)
{
    // The work and band tables are filled with text, so calculated numbers pass through here
    // before they are stored and are parsed again when read.
    return FloatToStrDot(value);
}

double round4(double value)
{
    // Rounds to four decimals by scaling: 1.23456 becomes 12345.6, then 12346, then 1.2346. Used
    // for the pair results and the polynomial coefficients in the formula text, not for values
    // that go into the regression.
    return RoundHalfEvenReal(value * 10000.0) / 10000.0;
}

// The record's real, raising the conversion error when it does not read.
double datumOf(const TKClass_Record& record)
{
    // The overload with the ok flag tells an unreadable time from a real 0, which would otherwise
    // enter the calculation as a valid date.
    bool ok = false;
    const double value = record.GetValueReal(kFieldDatum, ok);
    if (!ok)
        throw EConvertError(u"'"_s + record.GetValue(kFieldDatum) + u"' is not a valid date and time"_s);
    return value;
}

// One readable point of an influencing series, with its time already shifted. Used is set once a
// master row has taken the point, so that it counts for one row only.
struct TSourcePoint {
    double Time;
    double Value;
    bool Used = false;
};

} // namespace
} // namespace TK_KDTimeLineRegression_Calc_impl

// ---------------------------------------------------------------------------------------------
// Constant lists

qint32 ESO_FillListFromTimeConstArray(TStringList& AList, const QList<TTimeConstItem>& AConstArray,
                                      qint32 ASelectedValue)
{
    AList.Clear();
    // Stays -1 when no item has the wanted value. If several items share it, the first one wins
    // because of the test for a negative index.
    qint32 selected = -1;
    for (const TTimeConstItem& item : AConstArray) {
        // The constant itself is carried in the object pointer of the entry. It is a number and
        // not an address, so it must be cast back and never dereferenced or freed.
        const qsizetype position = AList.AddObject(MessageText(item.MessageID), reinterpret_cast<void*>(qintptr(item.Value)));
        if (item.Value == ASelectedValue && selected < 0)
            selected = qint32(position);
    }
    return selected;
}

// ---------------------------------------------------------------------------------------------
// Matrix and vector holders

void TKClass_SDL_Matrix::InitFromTableFields(const TKClass_Table& ATable, const QList<qint32>& FieldIndexes,
                                            bool PrepareConstantColumn)
{
    const qsizetype rows = ATable.GetRecordCount();
    // The constant column is added after the fields: two fields with the constant give three
    // columns. CalcRegression relies on this when it reads the constant as the last coefficient.
    const qsizetype columns = FieldIndexes.size() + (PrepareConstantColumn ? 1 : 0);
    // Eigen leaves the cells of a matrix of this size uninitialised, so the loops below must write
    // every one. That is why a missing record is written as zeros and not skipped.
    Eigen::MatrixXd matrix(rows, columns);
    for (qsizetype r = 0; r < rows; ++r) {
        const TKClass_Record* record = ATable.GetRecord(r);
        for (qsizetype c = 0; c < FieldIndexes.size(); ++c)
            matrix(r, c) = record ? record->GetValueReal(FieldIndexes[c]) : 0.0;
        if (PrepareConstantColumn)
            matrix(r, columns - 1) = 1.0;
    }
    // The member is replaced only after the whole matrix is built, so an exception while reading
    // leaves the former matrix in place.
    Matrix = std::move(matrix);
}

void TKClass_SDL_Matrix::InitFromTable(const TKClass_Table& ATable, const TStringList& UsableFields,
                                      bool PrepareConstantColumn)
{
    QList<qint32> indexes;
    // The order of the names decides the order of the columns, and with it the order of the
    // coefficients of a regression over this matrix.
    for (qsizetype i = 0; i < UsableFields.Count(); ++i)
        indexes.append(ATable.GetFieldDefs()->FindFieldIndex(UsableFields.Strings(i)));
    InitFromTableFields(ATable, indexes, PrepareConstantColumn);
}

void TKClass_SDL_Vector::InitFromTableField(const TKClass_Table& ATable, qint32 AFieldIndex)
{
    // A negative index leaves the vector as it was; it is not emptied.
    if (AFieldIndex < 0)
        return;
    const qsizetype rows = ATable.GetRecordCount();
    Eigen::VectorXd vector(rows);
    for (qsizetype r = 0; r < rows; ++r) {
        const TKClass_Record* record = ATable.GetRecord(r);
        // A missing record gives 0.0 so that the vector keeps one entry per table row and stays
        // aligned with a matrix built from the same table.
        vector(r) = record ? record->GetValueReal(AFieldIndex) : 0.0;
    }
    Vector = std::move(vector);
}

void TKClass_SDL_Vector::InitFromTable(const TKClass_Table& ATable, const QString& AFieldName)
{
    InitFromTableField(ATable, ATable.GetFieldDefs()->FindFieldIndex(AFieldName));
}

// ---------------------------------------------------------------------------------------------
// TKClass_KDTimeLineRegression: run time

void TKClass_KDTimeLineRegression::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    FRegressionWorkTable = CreateRoot<TKClass_Table>();
    // The pair table stays empty here; CalcPairResults creates it on first use and then keeps it
    // for later runs.
    FPairResults.reset();
    FTABLE_SMPIDAlarm = CreateRoot<TKClass_Table>();
    FWarningList = CreateRoot<TKClass_RegressionWarningList>();
    FDesignMatrix = CreateRoot<TKClass_SDL_Matrix>();
    FRegrResult_DatumCoeff = TK_KDTimeLineRegression_Calc_impl::nan();
    FRegrResult_KonstCoeff = TK_KDTimeLineRegression_Calc_impl::nan();
    // NaN means that no start time has been subtracted. The output code then adds 0 to the times.
    FStartDateTime = TK_KDTimeLineRegression_Calc_impl::nan();
    FRegrTextResultValues = {};
}

void TKClass_KDTimeLineRegression::FreeRuntimeFields()
{
    // The objects go in the reverse order of their creation, and the base class is released last
    // because it was set up first.
    FDesignMatrix.reset();
    FWarningList.reset();
    FTABLE_SMPIDAlarm.reset();
    FPairResults.reset();
    FRegressionWorkTable.reset();
    TK_Kolvex::FreeRuntimeFields();
}

const Eigen::MatrixXd& TKClass_KDTimeLineRegression::LastDesignMatrix() const
{
    // A static matrix backs the returned reference, so a caller gets a valid 0 by 0 matrix even
    // before InitRuntimeFields or after FreeRuntimeFields.
    static const Eigen::MatrixXd empty;
    return FDesignMatrix ? FDesignMatrix->Matrix : empty;
}

TKClass_KDTimeLineSerie* TKClass_KDTimeLineRegression::RegressionSerie() const
{
    return ObjectAs<TKClass_KDTimeLineSerie>(GetParentClass(KDTimeLineSerieClassID));
}

qint32 TKClass_KDTimeLineRegression::DestDataSourceType() const
{
    const TKClass_RegressionSource* master = RegressionMasterSource();
    const TKClass_KDTimeLineSerie* serie = master ? master->SourceSerie() : nullptr;
    const TKClass_KDTimeLineDataSource* dataSource = serie ? serie->DataSource() : nullptr;
    // Any missing link in the chain of master source, series and data source ends in -1, so
    // callers must be ready for a value that is no data source type.
    return dataSource ? qint32(dataSource->DataSourceType()) : -1;
}

void TKClass_KDTimeLineRegression::SetDependentSeriesTimeRanges()
{
    const TKClass_KDTimeLineSerie* own = RegressionSerie();
    const TKClass_KDTimeLineSerieTimeRange* range = own ? own->TimeRange() : nullptr;
    TKClass_RegressionSources* sources = RegressionSources();
    if (!range || !sources)
        return;
    // The time range of the regression's own series is passed on to the series of the influencing
    // sources. This loop does not visit the master source.
    for (qsizetype i = 0; i < sources->Count(); ++i) {
        const TKClass_RegressionSource* source = sources->Item(i);
        TKClass_KDTimeLineSerie* serie = source ? source->SourceSerie() : nullptr;
        if (!serie)
            continue;
        // The flag is copied even when the series has no range object to receive the limits.
        serie->UseRegressionTimeRange = range->UseTimeRange();
        if (serie->RegressionTimeRange())
            serie->RegressionTimeRange()->AssignClass(range);
    }
}

void TKClass_KDTimeLineRegression::NormiereDisplayYResults(TKClass_ValueAxisParams* ValueAxisParams)
{
    TKClass_RegressionVisualResults* results = RegressionVisualResults();
    if (!ValueAxisParams || !results)
        return;
    // Overwrites the value column of a band table in place. A second call without a new
    // calculation would normalise values that are already normalised.
    auto normalise = [ValueAxisParams](TKClass_Table* table) {
        for (qsizetype r = 0; r < table->GetRecordCount(); ++r) {
            TKClass_Record* record = table->GetRecord(r);
            record->SetValue(1, TK_KDTimeLineRegression_Calc_impl::valueText(
                                    ValueAxisParams->NormiereEinzelWert(record->GetValueReal(1))));
        }
    };
    for (qsizetype i = 0; i < results->Count(); ++i) {
        TKClass_RegressionVisualResult* result = results->Item(i);
        if (!result)
            continue;
        // Each band table is touched only if its band is shown, the same condition under which
        // CalcVisualResult fills it.
        if (result->ShowHighBand())
            normalise(result->TABLE_HighBand());
        if (result->ShowLowBand())
            normalise(result->TABLE_LowBand());
    }
}

void TKClass_KDTimeLineRegression::NormiereDisplayXResults(double AxisScale, double StartDTValue)
{
    TKClass_RegressionVisualResults* results = RegressionVisualResults();
    // A scale of 0 would divide by zero, so the times are then left as they are.
    if (!results || AxisScale == 0.0)
        return;
    auto normalise = [&](TKClass_Table* table) {
        for (qsizetype r = 0; r < table->GetRecordCount(); ++r) {
            TKClass_Record* record = table->GetRecord(r);
            // Turns a time into an axis position: with a start of 45000 and a scale of 5, the time
            // 45010 becomes 2. The result replaces the time, so this must run once per
            // calculation.
            record->SetValue(0, TK_KDTimeLineRegression_Calc_impl::valueText((record->GetValueReal(0) - StartDTValue) /
                                                                            AxisScale));
        }
    };
    for (qsizetype i = 0; i < results->Count(); ++i) {
        TKClass_RegressionVisualResult* result = results->Item(i);
        if (!result)
            continue;
        if (result->ShowHighBand())
            normalise(result->TABLE_HighBand());
        if (result->ShowLowBand())
            normalise(result->TABLE_LowBand());
    }
}

// ---------------------------------------------------------------------------------------------
// Texts

QString TKClass_KDTimeLineRegression::RSquare() const
{
    return MessageText(TK_KDTimeLineRegression_Calc_impl::kMsgRSquare) + u" = "_s +
           FloatToStrShort(FRegrTextResultValues.FRSquare);
}

QString TKClass_KDTimeLineRegression::RSquareAdj() const
{
    return MessageText(TK_KDTimeLineRegression_Calc_impl::kMsgRSquareAdj) + u" = "_s +
           FloatToStrShort(FRegrTextResultValues.FRSquareAdj);
}

QString TKClass_KDTimeLineRegression::FStatistic() const
{
    return MessageText(TK_KDTimeLineRegression_Calc_impl::kMsgFValue) + u" = "_s +
           FloatToStrShort(FRegrTextResultValues.FFStatistic);
}

QString TKClass_KDTimeLineRegression::PValue() const
{
    return MessageText(TK_KDTimeLineRegression_Calc_impl::kMsgPValue) + u" = "_s +
           FloatToStrShort(FRegrTextResultValues.FPValue);
}

QString TKClass_KDTimeLineRegression::RegressionFormula() const
{
    const TKClass_RegressionSources* sources = RegressionSources();
    if (!sources || sources->Count() == 0)
        return u"NaN"_s;
    QString text = u"y = "_s;
    if (UseTimeAsInput())
        text += FloatToStrShort(FRegrResult_DatumCoeff) + u" t +"_s;
    // Numbers only the sources that take part. If the second of three has no column, the first and
    // third appear as x1 and x2, so the number is not the position in the source list.
    qint32 position = 0;
    for (qsizetype i = 0; i < sources->Count(); ++i) {
        const TKClass_RegressionSource* source = sources->Item(i);
        if (!source || source->RegrTableFieldIndex < 0)
            continue;
        const QString name = u"x"_s + QString::number(++position);
        QString term;
        // The terms must mirror the transforms in TransformInfluencingValues, because each
        // coefficient was estimated for the transformed value and not for x itself.
        switch (source->CurveFitType()) {
        case rf_LinearFit: term = u" "_s + name; break;
        case rf_ParabolFit: term = u" "_s + name + u"²"_s; break;
        case rf_HyperbolFit: term = u" 1/"_s + name; break;
        case rf_LogFit: term = u" ln("_s + name + u")"_s; break;
        case rf_PolyFit: {
            QStringList pieces;
            // Runs from the highest degree down to 1, so degree 3 lists the powers 3, 2 and 1.
            // There is no term of degree 0, just as in the transform.
            for (qint32 d = source->BestPolynomGrad(); d >= 1; --d)
                pieces.append(FloatToStrShort(TK_KDTimeLineRegression_Calc_impl::round4(source->GetFitCurve_Coeff(d))) +
                              u" "_s + name + u"^"_s + QString::number(d));
            term = pieces.join(u" + "_s);
            break;
        }
        default: term = u" "_s + name; break;
        }
        text += FloatToExpTextLocal(source->MultiLinRegrCoeff) + u" "_s + term + u" + "_s;
    }
    // Each term before this ends with a plus sign, so the constant closes the sum. After
    // ClearResults it is NaN until a regression succeeds.
    return text + u" "_s + FloatToStrShort(FRegrResult_KonstCoeff);
}

// ---------------------------------------------------------------------------------------------
// Calculation

void TKClass_KDTimeLineRegression::ClearResults()
{
    using namespace TK_KDTimeLineRegression_Calc_impl;
    // Only the records are cleared; the band tables themselves stay, so references to them remain
    // usable.
    if (TKClass_RegressionVisualResults* results = RegressionVisualResults()) {
        for (qsizetype i = 0; i < results->Count(); ++i) {
            TKClass_RegressionVisualResult* result = results->Item(i);
            if (!result)
                continue;
            if (result->ShowHighBand())
                result->TABLE_HighBand()->GetTableData()->ClearRecords();
            if (result->ShowLowBand())
                result->TABLE_LowBand()->GetTableData()->ClearRecords();
        }
    }
    if (TKClass_RegressionTextResults* texts = RegressionTextResults()) {
        for (qsizetype i = 0; i < texts->Count(); ++i)
            if (TKClass_RegressionTextResult* text = texts->Item(i))
                text->SetBufferedValue(nan());
    }
    if (TKClass_RegressionSources* sources = RegressionSources()) {
        for (qsizetype i = 0; i < sources->Count(); ++i)
            if (TKClass_RegressionSource* source = sources->Item(i)) {
                source->MultiLinRegrCoeff = nan();
                // Takes the source out of the calculation until BuildWorkTable gives it a column.
                // Without this reset, a source that has lost its series would keep the column
                // number of the previous run and read another source's values.
                source->RegrTableFieldIndex = -1;
            }
    }
    FRegrResult_DatumCoeff = nan();
    FRegrResult_KonstCoeff = nan();
    FRegrTextResultValues = {};
}

void TKClass_KDTimeLineRegression::BuildWorkTable(bool NeedSMPIDs)
{
    using namespace TK_KDTimeLineRegression_Calc_impl;
    // A new table is made for each run because the number and names of the columns depend on the
    // sources. The caller must have checked that the master source, its series and the source list
    // exist.
    FRegressionWorkTable = CreateRoot<TKClass_Table>();
    TKClass_FieldDefs* defs = FRegressionWorkTable->GetFieldDefs();
    TKClass_RegressionSource* master = RegressionMasterSource();
    defs->AddField(u"Datum"_s, u"N"_s, 20, 8);
    defs->AddField(master->UserClassName(), u"C"_s, 50, 0);
    // The column is present even if no sample ids are wanted, so the source columns always start
    // at 3.
    defs->AddField(u"SMPID"_s, u"N"_s, 20, 0);
    qint32 fieldIndex = kFieldSMPID;
    TKClass_RegressionSources* sources = RegressionSources();
    for (qsizetype i = 0; i < sources->Count(); ++i) {
        TKClass_RegressionSource* source = sources->Item(i);
        if (!source || !source->SourceSerie())
            continue;
        defs->AddField(source->UserClassName(), u"N"_s, 20, 8);
        // Only sources with a series get a column. With three sources of which the second has
        // none, the indexes are 3, -1 and 4.
        source->RegrTableFieldIndex = ++fieldIndex;
    }
    const TKClass_Table* values = master->SourceSerie()->Pictures();
    // Every master point becomes one row. A series without a table gives no rows, which
    // CalcRegression reports as no common rows.
    for (qsizetype r = 0; values && r < values->GetRecordCount(); ++r) {
        const TKClass_Record* source = values->GetRecord(r);
        TKClass_Record* row = FRegressionWorkTable->AppendRecord();
        row->SetValue(kFieldDatum, source->GetValue(KDTimeLinePoints::FieldTime));
        row->SetValue(kFieldMaster, source->GetValue(KDTimeLinePoints::FieldValue));
        // Unless the ids are copied, the column stays unfilled, and MergeSource and
        // CalcVisualResult then have no number to pass on to the events.
        if (NeedSMPIDs)
            row->SetValue(kFieldSMPID, source->GetValue(KDTimeLinePoints::FieldSampleID));
    }
}

void TKClass_KDTimeLineRegression::MergeSource(TKClass_RegressionSource& Source, TKClass_KDTimeLineSerie& Serie)
{
    using namespace TK_KDTimeLineRegression_Calc_impl;
    // The points are read into memory once because they are scanned again for each master row. The
    // Used marks belong to this list, so each source starts with all its points free.
    std::vector<TSourcePoint> points;
    if (const TKClass_Table* values = Serie.Pictures()) {
        for (qsizetype r = 0; r < values->GetRecordCount(); ++r) {
            const TKClass_Record* record = values->GetRecord(r);
            bool timeOk = false;
            bool valueOk = false;
            const double time = record->GetValueReal(KDTimeLinePoints::FieldTime, timeOk);
            const double value = record->GetValueReal(KDTimeLinePoints::FieldValue, valueOk);
            // A point whose time or value does not read is left out silently. The source's time
            // shift is applied here, before any comparison with master times.
            if (timeOk && valueOk)
                points.push_back({Source.ShiftDateTime(time), value});
        }
    }
    const double tolerance = matchTolerance(TimePeriod());
    TKClass_RegressionLogOptions* options = RegressionLogOptions();
    const QString name = Source.UserClassName();
    TKClass_Table& table = *FRegressionWorkTable;
    // The header has no increment: after DeleteRecord the next row moves up to the same index, and
    // advancing would skip it.
    for (qsizetype r = 0; r < table.GetRecordCount();) {
        TKClass_Record* row = table.GetRecord(r);
        // An unreadable master time raises the conversion error, and nothing in this class catches
        // it, so it ends the whole calculation.
        const double master = datumOf(*row);
        double sum = 0;
        qint32 count = 0;
        for (TSourcePoint& point : points) {
            // Rows are served in table order and a used point is not offered again. With days and
            // rows at 10.0 and 10.5, a point at 10.4 lies within reach of both and goes to the row
            // at 10.0.
            if (!point.Used && std::fabs(point.Time - master) < tolerance) {
                point.Used = true;
                sum += point.Value;
                ++count;
            }
        }
        const QString smpidText = row->GetValue(kFieldSMPID);
        bool smpidOk = false;
        const qint32 smpid = smpidText.toInt(&smpidOk);
        // The events get -1 where the row has no integer sample id.
        const qint32 eventSmpid = smpidOk ? smpid : -1;
        // A row without a value from this source is removed for all sources. Later sources see
        // only the remaining rows, so after the last merge each row has a value for every source
        // that takes part.
        if (count == 0) {
            Source.InputValueInfo.RegisterInputValue(vt_Ignore);
            if (options && options->LogMissingInfluencingParam())
                FWarningList->AddPreProcessMessage(GetResMessageFmt(kMsgMissingValue, {smpidText, name}));
            // The event fires whatever the log options say; those control only the message text.
            if (OnMissingInfluencingParamEvent)
                OnMissingInfluencingParamEvent(eventSmpid, name);
            table.DeleteRecord(r);
            continue;
        }
        // Several matching points are reduced to their plain mean, without weighting by distance:
        // 10 and 14 give 12.
        const double mean = sum / count;
        row->SetValue(Source.RegrTableFieldIndex, valueText(mean));
        if (count == 1) {
            Source.InputValueInfo.RegisterInputValue(vt_Match);
        } else {
            Source.InputValueInfo.RegisterInputValue(vt_Merge);
            if (options && options->LogMergedInfluencingParams())
                FWarningList->AddPreProcessMessage(
                    GetResMessageFmt(kMsgMergedValues, {smpidText, QString::number(count), name, FloatToStrShort(mean)}));
            if (OnMergedInfluencingParamValuesEvent)
                OnMergedInfluencingParamValuesEvent(eventSmpid, name, mean, count);
        }
        ++r;
    }
}

void TKClass_KDTimeLineRegression::CalcPairResults()
{
    using namespace TK_KDTimeLineRegression_Calc_impl;
    // The table is created on first use and kept. If that fails, the pair results are omitted, but
    // the regression still goes on.
    if (!FPairResults) {
        FPairResults = TPJO_Database::CreateTableFromSystemStr(u"REGRPAIR"_s);
        if (!FPairResults)
            return;
    }
    FPairResults->GetTableData()->ClearRecords();
    TKClass_RegressionSources* sources = RegressionSources();
    const TKClass_Table& table = *FRegressionWorkTable;
    for (qsizetype j = 0; j < sources->Count(); ++j) {
        TKClass_RegressionSource* source = sources->Item(j);
        TKClass_KDTimeLineSerie* serie = source ? source->SourceSerie() : nullptr;
        if (!serie || source->RegrTableFieldIndex < 0)
            continue;
        TCurveFit accumulator;
        accumulator.Init();
        for (qsizetype r = 0; r < table.GetRecordCount(); ++r) {
            // Reads the merged values before any transform, so this must run before
            // TransformInfluencingValues. The pairs then describe the master against the original
            // input.
            const TKClass_Record* row = table.GetRecord(r);
            accumulator.EnterStatValue(row->GetValueReal(kFieldMaster), row->GetValueReal(source->RegrTableFieldIndex));
        }
        const TCurveFit::TAnova anova = accumulator.CalcAnova();
        const TKClass_KDTimeLineDataSource* dataSource = serie->DataSource();
        TKClass_Record* record = FPairResults->AppendRecord();
        // This is the position in the source list and not the record number, so it has gaps where
        // sources take no part.
        record->SetValue(0, QString::number(j));
        record->SetValue(1, dataSource ? QString::number(dataSource->MFrameObjIndex()) : QString());
        record->SetValue(2, dataSource ? dataSource->Formula() : QString());
        record->SetValue(4, valueText(round4(accumulator.CorrCoeff())));
        record->SetValue(5, valueText(round4(anova.SSE)));
        record->SetValue(6, valueText(round4(anova.FStat)));
        // Starts at 0 so that a defined number is written to column 7 even if the fit throws
        // before setting it.
        double fitValue = 0;
        TRegressionFitting fitType = source->CurveFitType();
        try {
            source->FitCurve_DoCalculate(accumulator, fitValue, fitType);
        } catch (const EKolvexError& error) {
            // A failed fit is logged and the record is kept, so one source cannot stop the others.
            // Only EKolvexError is handled this way; other exceptions leave the method.
            FWarningList->AddError(ret_SourceData, error.Message());
        }
        // Written after the fit because the type is read from the variable that was passed to it.
        record->SetValue(3, QString::number(qint32(fitType)));
        record->SetValue(7, valueText(round4(fitValue)));
    }
}

void TKClass_KDTimeLineRegression::TransformInfluencingValues()
{
    using namespace TK_KDTimeLineRegression_Calc_impl;
    TKClass_RegressionSources* sources = RegressionSources();
    TKClass_Table& table = *FRegressionWorkTable;
    // Rows are only marked during the loop. Deleting at once would shift the indexes between
    // sources and make the marks point to the wrong rows.
    std::vector<bool> dropRow(size_t(table.GetRecordCount()), false);
    for (qsizetype j = 0; j < sources->Count(); ++j) {
        TKClass_RegressionSource* source = sources->Item(j);
        if (!source || source->RegrTableFieldIndex < 0)
            continue;
        const qint32 field = source->RegrTableFieldIndex;
        qint32 dropped = 0;
        for (qsizetype r = 0; r < table.GetRecordCount(); ++r) {
            TKClass_Record* row = table.GetRecord(r);
            const double x = row->GetValueReal(field);
            double y = x;
            // Turns the source's values into the form in which they enter the model linearly. A
            // linear fit falls to the default and keeps x.
            switch (source->CurveFitType()) {
            case rf_ParabolFit: y = x * x; break;
            case rf_PolyFit:
                y = 0;
                // Sums the powers without a degree 0 term, since the constant column of the design
                // matrix covers any fixed offset. With coefficients 2 for degree 2 and 3 for
                // degree 1, x = 2 gives 8 + 6 = 14.
                for (qint32 d = source->BestPolynomGrad(); d >= 1; --d)
                    y += source->GetFitCurve_Coeff(d) * std::pow(x, d);
                break;
            case rf_HyperbolFit:
                if (x == 0.0) {
                    // A row is counted only for the source that first drops it. If two hyperbolic
                    // sources are both 0 in the same row, the first reports one dropped row and
                    // the second none.
                    if (!dropRow[size_t(r)])
                        ++dropped;
                    dropRow[size_t(r)] = true;
                    continue;
                }
                y = 1.0 / x;
                break;
            case rf_LogFit:
                // Written as a negation so that NaN is dropped too, along with zero and negative
                // values, for which the logarithm is not finite.
                if (!(x > 0.0)) {
                    if (!dropRow[size_t(r)])
                        ++dropped;
                    dropRow[size_t(r)] = true;
                    continue;
                }
                y = std::log(x);
                break;
            default: break;
            }
            // The transformed value replaces the original one, so this must run only once on a
            // work table; a second pass would square a square.
            row->SetValue(field, valueText(y));
        }
        if (dropped > 0) {
            for (qint32 i = 0; i < dropped; ++i)
                source->InputValueInfo.RegisterInputValue(vt_Ignore);
            FWarningList->AddError(ret_SourceData,
                                   GetResMessageFmt(kMsgTransformRowsDropped, {source->UserClassName(), QString::number(dropped)}));
        }
    }
    // Deletes from the end so that the marks still fit: with rows 2 and 4 marked, removing 4 first
    // leaves row 2 in its place.
    for (qsizetype r = table.GetRecordCount() - 1; r >= 0; --r)
        if (dropRow[size_t(r)])
            table.DeleteRecord(r);
}

void TKClass_KDTimeLineRegression::CalcVisualResult(TKClass_RegressionVisualResult& Result, TRegression& Regression)
{
    using namespace TK_KDTimeLineRegression_Calc_impl;
    const TKClass_Table& table = *FRegressionWorkTable;
    const bool carriesSMPID = FCarriesSMPID;
    if (carriesSMPID)
        FTABLE_SMPIDAlarm = CreateRoot<TKClass_Table>();
    const bool upper = Result.ShowHighBand();
    const bool lower = Result.ShowLowBand();
    // Shown bands are emptied before the check for prediction statistics, so a regression without
    // them leaves empty bands and not those of an earlier run.
    if (upper)
        Result.TABLE_HighBand()->GetTableData()->ClearRecords();
    if (lower)
        Result.TABLE_LowBand()->GetTableData()->ClearRecords();
    TRegression_PredictionStats* prediction = Regression.PredictionStatistic();
    if (!prediction)
        return;
    TVector bands;
    // Fills one half-width per row for the confidence level of this result; the limits are the
    // prediction plus and minus it.
    prediction->CalcSinglePredictionConfidenceBand(bands, Result.ConfidenceLevel());
    const TVector& predicted = Regression.Prediction();
    const double start = std::isnan(FStartDateTime) ? 0.0 : FStartDateTime;
    const TKClass_RegressionMesValueEvents* events = Result.MesValueEvents();
    const bool checkEvents = events && events->Count() > 0;
    // Table rows count from 0 and the regression vectors from 1, hence r + 1. The work table must
    // not lose or gain rows after the regression was solved, or times and predictions would no
    // longer belong together.
    for (qsizetype r = 0; r < table.GetRecordCount() && r < bands.Count(); ++r) {
        const TKClass_Record* row = table.GetRecord(r);
        // Restores the absolute time: an offset of 2.5 with a start of 45000 gives 45002.5.
        const double t = row->GetValueReal(kFieldDatum) + start;
        // With a prediction of 10 and a half-width of 1.5, the limits are 11.5 and 8.5.
        const double u = predicted(r + 1) + bands(r + 1);
        const double l = predicted(r + 1) - bands(r + 1);
        if (upper) {
            TKClass_Record* point = Result.TABLE_HighBand()->AppendRecord();
            point->SetValue(0, valueText(t));
            point->SetValue(1, valueText(u));
        }
        if (lower) {
            TKClass_Record* point = Result.TABLE_LowBand()->AppendRecord();
            point->SetValue(0, valueText(t));
            point->SetValue(1, valueText(l));
        }
        if (!checkEvents || !OnConfidenceCheck)
            continue;
        const double v = row->GetValueReal(kFieldMaster);
        bool smpidOk = false;
        qint32 smpid = row->GetValue(kFieldSMPID).toInt(&smpidOk);
        // The handler gets -1 if this run did not carry sample ids or the text is no integer.
        if (!carriesSMPID || !smpidOk)
            smpid = -1;
        for (qsizetype e = 0; e < events->Count(); ++e) {
            const TKClass_RegressionMesValueEvent* event = events->Item(e);
            if (!event)
                continue;
            bool fire = false;
            TConfidenceCheckType type = cvt_ToHigh;
            // All comparisons are strict, so a value exactly on a limit triggers none of the
            // events. With limits 8.5 and 11.5, 11.6 exceeds and 10 is good, while 11.5 does
            // nothing.
            switch (event->EventTrigger()) {
            case mvet_OnExceed: fire = upper && v > u; type = cvt_ToHigh; break;
            case mvet_OnBelow: fire = lower && v < l; type = cvt_ToLow; break;
            case mvet_OnExceedOrBelow:
                // Each side counts only if its band is shown, so a hidden band cannot trigger an
                // event.
                fire = (upper && v > u) || (lower && v < l);
                type = v > u ? cvt_ToHigh : cvt_ToLow;
                break;
            // A good value needs both bands, because it must lie between two shown limits.
            case mvet_OnGoodValue: fire = upper && lower && l < v && v < u; type = cvt_GoodVal; break;
            }
            if (fire)
                OnConfidenceCheck(type, smpid, event->EventDestField(), event->EventValue());
        }
    }
}

void TKClass_KDTimeLineRegression::CalcRegression()
{
    using namespace TK_KDTimeLineRegression_Calc_impl;
    // Comes first so that every early return below leaves NaN coefficients and empty bands, not
    // the numbers of the previous run.
    ClearResults();
    TKClass_RegressionLogOptions* options = RegressionLogOptions();
    if (options)
        options->CheckGenerateLogFileName(UseDetailProtocol());
    FWarningList->InitNewCalulation(options);

    TKClass_RegressionSource* master = RegressionMasterSource();
    TKClass_RegressionSources* sources = RegressionSources();
    // At least two entries are required in the source list. Entries without a series count here,
    // although they get no column later.
    if (!master || !sources || sources->Count() < 2) {
        FWarningList->AddError(ret_SourceData, MessageText(kMsgTooFewSources));
        return;
    }
    TKClass_KDTimeLineSerie* masterSerie = master->SourceSerie();
    if (!masterSerie) {
        FWarningList->AddError(ret_SourceSerie, GetResMessageFmt(kMsgNoSerie, {master->UserClassName()}));
        return;
    }
    // A source without a series takes no part.
    for (qsizetype i = 0; i < sources->Count(); ++i) {
        const TKClass_RegressionSource* source = sources->Item(i);
        if (source && !source->SourceSerie())
            FWarningList->AddError(ret_SourceSerie, GetResMessageFmt(kMsgNoSerie, {source->UserClassName()}));
    }

    const bool needSMPIDs = UseDetailProtocol() || masterSerie->NeedSMPIds();
    // Kept as a member because CalcVisualResult needs to know whether the sample id column was
    // filled in this run.
    FCarriesSMPID = needSMPIDs;
    BuildWorkTable(needSMPIDs);
    for (qsizetype i = 0; i < sources->Count(); ++i) {
        TKClass_RegressionSource* source = sources->Item(i);
        TKClass_KDTimeLineSerie* serie = source ? source->SourceSerie() : nullptr;
        // Each merge can delete rows, so the sources are handled one after another on the same
        // table and the result is the set of rows common to all.
        if (serie && source->RegrTableFieldIndex >= 0)
            MergeSource(*source, *serie);
    }
    TKClass_Table& table = *FRegressionWorkTable;
    if (table.GetRecordCount() == 0) {
        FWarningList->AddError(ret_SourceData, MessageText(kMsgNoCommonRows));
        return;
    }
    if (table.GetRecordCount() >= 2) {
        // The start must be read before the loop, which turns the first row's own time into 0.
        // Times 45000 and 45001.5 become 0 and 1.5. Small offsets keep the time column from being
        // almost a multiple of the constant column, which would make the equations badly
        // conditioned.
        FStartDateTime = datumOf(*table.GetRecord(0));
        for (qsizetype r = 0; r < table.GetRecordCount(); ++r) {
            TKClass_Record* row = table.GetRecord(r);
            row->SetValue(kFieldDatum, valueText(datumOf(*row) - FStartDateTime));
        }
    }
    // Logged before the transform, so the log shows the merged input values, with the times
    // already relative.
    FWarningList->LogInputValues(table);

    auto* element = ObjectAs<TKClass_GraphicElementar>(GetParentGraphicElementar());
    // Without a graphic element that has a database the run ends here: the input is merged and
    // logged, but no regression is calculated.
    if (!element || !element->INFO_GetDatabase())
        return;
    // The pair results need the untransformed columns, so these two calls must not be swapped.
    CalcPairResults();
    TransformInfluencingValues();

    // Sets the column order of the design matrix: time first if used, then the sources in list
    // order. The coefficients are read back in the same order below, so both places must change
    // together.
    QList<qint32> variables;
    if (UseTimeAsInput())
        variables.append(kFieldDatum);
    for (qsizetype i = 0; i < sources->Count(); ++i) {
        const TKClass_RegressionSource* source = sources->Item(i);
        if (source && source->RegrTableFieldIndex >= 0)
            variables.append(source->RegrTableFieldIndex);
    }
    FDesignMatrix->InitFromTableFields(table, variables, true);
    // The response is built from the same rows as the design matrix, after the last rows were
    // dropped, so both have the same length.
    TKOwned<TKClass_SDL_Vector> response = CreateRoot<TKClass_SDL_Vector>();
    response->InitFromTableField(table, kFieldMaster);
    const TMatrix design(FDesignMatrix->Matrix);
    std::unique_ptr<TRegression> regression =
        TRegression::CreateCustomRegression(design, TVector(response->Vector), true);
    // Influencing values that depend on one another, such as two identical sources, do not give
    // unique coefficients. The results then stay as ClearResults left them.
    if (!regression || regression->NearSingular())
        return;

    const TVector& predicted = regression->Prediction();
    const double start = std::isnan(FStartDateTime) ? 0.0 : FStartDateTime;
    if (TKClass_KDTimeLineSerie* own = RegressionSerie()) {
        // The regression's own series holds the fitted curve, so its former points are replaced by
        // one predicted value per remaining row, at the absolute time of that row.
        own->ClearPictures();
        for (qsizetype r = 0; r < table.GetRecordCount(); ++r) {
            TKClass_Record* point = own->Pictures()->AppendRecord();
            point->SetValueReal(KDTimeLinePoints::FieldTime, 8, table.GetRecord(r)->GetValueReal(kFieldDatum) + start);
            point->SetValueReal(KDTimeLinePoints::FieldValue, 8, predicted(r + 1));
        }
    }
    // Runs while the work table still matches the regression row by row, which CalcVisualResult
    // relies on.
    if (TKClass_RegressionVisualResults* results = RegressionVisualResults()) {
        for (qsizetype i = 0; i < results->Count(); ++i)
            if (TKClass_RegressionVisualResult* result = results->Item(i))
                CalcVisualResult(*result, *regression);
    }
    const TVector& b = regression->Coefficients();
    // Coefficients count from 1. With time and two sources, 1 is the time, 2 and 3 are the sources
    // and 4 is the constant.
    Eigen::Index next = 1;
    if (UseTimeAsInput())
        FRegrResult_DatumCoeff = b(next++);
    for (qsizetype i = 0; i < sources->Count(); ++i) {
        TKClass_RegressionSource* source = sources->Item(i);
        // The condition must equal the one used to fill the variables list; otherwise every
        // following coefficient would go to the wrong source.
        if (source && source->RegrTableFieldIndex >= 0)
            source->MultiLinRegrCoeff = b(next++);
    }
    // The last coefficient belongs to the column of ones. As the times are relative, the time part
    // of the formula is zero at the start time and not at date zero.
    FRegrResult_KonstCoeff = b(b.Count());

    TRegression_ResidualStats* residuals = regression->ResidualStatistic();
    // Each group of statistics is optional, and a missing one leaves the defaults from
    // ClearResults.
    if (residuals) {
        FRegrTextResultValues.FRSquare = residuals->R_Squared();
        FRegrTextResultValues.FRSquareAdj = residuals->Corrected_R_Squared();
    }
    if (TRegression_ANOVA* anova = regression->AnovaTable()) {
        FRegrTextResultValues.FFStatistic = anova->FStatistic();
        FRegrTextResultValues.FPValue = anova->PValue();
    }
    // The text results are calculated from the residual statistics alone; without these they keep
    // the NaN set at the start.
    if (residuals) {
        if (TKClass_RegressionTextResults* texts = RegressionTextResults()) {
            for (qsizetype i = 0; i < texts->Count(); ++i)
                if (TKClass_RegressionTextResult* text = texts->Item(i))
                    text->CalcBufferedValue(*residuals);
        }
    }
}
