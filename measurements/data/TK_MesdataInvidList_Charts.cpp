/*
 * Turns measurement records into the rows of chart series tables. Each build function hands its
 * request to a shared record walker, which joins the samples, resolves the legend texts and
 * applies the table selection, then calls back once per remaining record. The callback evaluates
 * the request's formulas and writes the results as texts into fixed columns; a record whose needed
 * values cannot be calculated gives no row. XY and circle series collect their points first so
 * that they can be ordered by a sort field, and XY series can also draw on the object's own tables
 * instead of the walker.
 */
#include "measurements/data/TK_MesdataInvidList_Charts.h"
#include "measurements/data/TK_MesdataInvidList_Records.h"

#include "core/messages/MessageText.h"
#include "core/util/NumberUtils.h"
#include "measurements/TK_MesdataInvidList.h"
#include "measurements/data/KolvexHydroChemicalEvaluation.h"
#include "projects/KolvexObjectCalcServices.h"
#include "projects/TK_KolvexObject.h"
#include "tables/KolvexRecordFormula.h"
#include "tables/KolvexSelections.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_Tables.h"

#include <QtCore/QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace TK_MesdataInvidList_Charts_impl {
namespace {

constexpr quint16 kMsgTheFormula = 6016;           // "The formula"
constexpr quint16 kMsgCouldNotBeProcessed = 11712;  // "could not be processed!"

// Column positions in the target tables. The first three are shared by the triangle, XY, circle
// and hydrochemical series; the depth and read columns are filled for data sequences, and the
// category label for series whose records form the X categories.
constexpr qint32 kColX = 0;
constexpr qint32 kColY = 1;
constexpr qint32 kColLabel = 2;
constexpr qint32 kColDepth = 3;
constexpr qint32 kColReadX = 4;
constexpr qint32 kColReadY = 5;
constexpr qint32 kColCategoryLabel = 7;
constexpr qint32 kDiagramDecimals = 6;
constexpr qint32 kValueDecimals = 8;
// The height of the triangle of side 1, as the template draws it.
constexpr double kTriangleHeight = 0.866;
// The depth field of a data-sequence summary table.
constexpr qint32 kSummaryDepth = 3;

QString text(double Value, qint32 Decimals)
{
    return FloatToStrFixedDot(Value, Decimals);
}

// The formula's value for the record; none when it cannot be calculated.
std::optional<double> calculate(const QString& Formula, const TKClass_Record& Record, const TKClass_FieldDefs& Defs)
{
    if (Formula.trimmed().isEmpty())
        return std::nullopt;
    bool ok = false;
    const double value = CalculateFormulaForRecord(Formula, Record, Defs, 0, ok);
    // An infinite or NaN result counts as not calculable even when the formula reports success, so
    // neither reaches a chart table or a sort key.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Runs over the records of a request: every object id's joined samples, or the query result's
// records, that meet the table selection. Visit(records, index, joined record).
class TChartRecords {
public:
    // Keeps references to both arguments, so they must outlive the walker; the callers use it as a
    // temporary within one statement.
    TChartRecords(const TKClass_MesdataInvidList& Data, const TKChartSerieRequest& Request)
        : FData(Data)
        , FRequest(Request)
    {
    }

    template <typename Visit>
    void ForEach(Visit&& Visit_)
    {
        // Stays empty when the request names no data type.
        const QString firstCode = FRequest.DataTypes.isEmpty() ? QString() : FRequest.DataTypes.first();
        // Source type 0 takes the records from the query result in a single pass; other values
        // join the measurements per object id.
        if (FRequest.DataSourceType == 0) {
            TMesdataJoinedRecords records(FData, FRequest.Description, FRequest.Object);
            records.JoinQuery(FRequest.QueryResult, firstCode);
            records.ResolveMacros(FRequest.LegendMacros, FRequest.LegendTexts);
            Walk(records, Visit_);
            return;
        }
        // Without ids there is nothing to visit, but the legend texts still have to be resolved,
        // so an empty join is made for that alone.
        if (FRequest.INVIDs.isEmpty()) {
            TMesdataJoinedRecords none(FData, FRequest.Description, FRequest.Object);
            none.ResolveMacros(FRequest.LegendMacros, FRequest.LegendTexts);
            return;
        }
        for (qsizetype k = 0; k < FRequest.INVIDs.size(); ++k) {
            // A new join per id lives for one pass only. The visitor must therefore copy what it
            // needs, and the index it receives counts within this join, not across ids.
            TMesdataJoinedRecords records(FData, FRequest.Description, FRequest.Object);
            records.JoinMeasurements(FRequest.INVIDs[k], FRequest.DataTypes, FRequest.PreSelection);
            // Legend texts belong to the series as a whole and are resolved once, from the first
            // id's join.
            if (k == 0)
                records.ResolveMacros(FRequest.LegendMacros, FRequest.LegendTexts);
            Walk(records, Visit_);
        }
    }

private:
    template <typename Visit>
    void Walk(TMesdataJoinedRecords& Records, Visit& Visit_)
    {
        for (qsizetype i = 0; i < Records.Count(); ++i) {
            const TKClass_Record& joined = Records.Record(i);
            // A blank selection lets every record through. Skipped records still count in the
            // index, so it remains valid for looking up texts in the same join.
            if (!FRequest.TableSelection.trimmed().isEmpty() &&
                !EvaluateRecordSelection(FRequest.TableSelection, &joined, &Records.FieldDefs()))
                continue;
            Visit_(Records, i, joined);
        }
    }

    const TKClass_MesdataInvidList& FData;
    const TKChartSerieRequest& FRequest;
};

// A point waiting for the order of the sort field: its values by column and its key.
struct TPendingPoint {
    // One text per target column; empty entries are not written.
    QStringList Values;
    // Takes precedence over Text when the points are ordered.
    std::optional<double> Number;
    QString Text;
};

// The sort key of a record: the field's value (a number for numeric and date fields), else the
// value of the sort field as a formula.
void sortKey(const QString& SortField, const TKClass_Record& Record, const TKClass_FieldDefs& Defs,
             TPendingPoint& Point)
{
    QString name = SortField.trimmed();
    // Strips the dollar signs from a single field reference: "$DEPTH$" becomes "DEPTH". A formula
    // such as "$A$+$B$" has four signs and stays whole, and "$$" is too short to hold a name.
    if (name.size() > 2 && name.startsWith(u'$') && name.endsWith(u'$') && name.count(u'$') == 2)
        name = name.mid(1, name.size() - 2);
    const qint32 field = Defs.FindFieldIndex(name);
    // Not a field name, so the untrimmed sort text is evaluated as a formula. If that fails too,
    // the point has no key and goes to the end.
    if (field < 0) {
        Point.Number = calculate(SortField, Record, Defs);
        return;
    }
    const TKClass_FieldDef* def = Defs.GetFieldDef(field);
    const QString type = def ? def->Field_Type().trimmed().toUpper() : QString();
    bool ok = false;
    if (type.startsWith(u'D')) {
        const double date = Record.GetValueDate(field);
        // A date of 0 is taken as no date and leaves the number unset.
        if (date != 0)
            Point.Number = date;
    } else if (!type.isEmpty() && QStringView(u"NSLFI").contains(type.at(0))) {
        // A value that cannot be read as a number gets no numeric key and is ordered by its text
        // instead.
        const double value = Record.GetValueReal(field, ok);
        if (ok)
            Point.Number = value;
    }
    // Set beside a numeric key as well, where it has no effect on the order; for the other fields
    // it is the key itself.
    Point.Text = Record.GetValue(field);
}

// The position in Values is the field index in Target, whose fields the caller must have set up.
// Empty values are skipped so that their fields stay unset rather than receiving an empty text.
void appendPoint(TKClass_Table& Target, const QStringList& Values)
{
    TKClass_Record* record = Target.AppendRecord();
    for (qsizetype i = 0; i < Values.size(); ++i)
        if (!Values[i].isEmpty())
            record->SetValue(qint32(i), Values[i]);
}

// The points in the order of their keys (numbers before texts, points without a key last; equal
// keys keep their order), or as they came without a sort field.
void appendSorted(TKClass_Table& Target, std::vector<TPendingPoint>& Points, bool Sorted)
{
    if (Sorted)
        std::stable_sort(Points.begin(), Points.end(), [](const TPendingPoint& A, const TPendingPoint& B) {
            // Ranks keep the kinds of key apart: 0 for numbers, 1 for texts, 2 for none. Keys 3,
            // "b", none, 1 come out as 1, 3, "b", none.
            const auto rank = [](const TPendingPoint& P) { return P.Number ? 0 : P.Text.isEmpty() ? 2 : 1; };
            if (rank(A) != rank(B))
                return rank(A) < rank(B);
            // Both points have the same rank here, so a number in A implies one in B and both can
            // be dereferenced.
            if (A.Number)
                return *A.Number < *B.Number;
            return A.Text < B.Text;
        });
    for (const TPendingPoint& point : Points)
        appendPoint(Target, point.Values);
}

// Creates the entries in advance because the callers assign by index, and a string list does not
// grow on index access.
QStringList columns(qsizetype Count)
{
    QStringList values;
    for (qsizetype i = 0; i < Count; ++i)
        values << QString();
    return values;
}

// A point of x and y (8 decimals) with its label, in Columns columns, keyed by the sort field
// when one is given.
TPendingPoint valuePoint(double X, double Y, const QString& Label, qsizetype Columns, const QString& SortField,
                         const TKClass_Record& Record, const TKClass_FieldDefs& Defs)
{
    // Columns must be at least 3, as the first three entries are written without a check.
    TPendingPoint point;
    point.Values = columns(Columns);
    point.Values[kColX] = text(X, kValueDecimals);
    point.Values[kColY] = text(Y, kValueDecimals);
    point.Values[kColLabel] = Label;
    if (!SortField.trimmed().isEmpty())
        sortKey(SortField, Record, Defs, point);
    return point;
}

// The records of the object's dynamic table named by the first ">DYM:TABLE.FIELD" reference of
// the texts, their fields renamed ">DYM:TABLE.FIELD"; none without one.
TKOwned<TKClass_Table> dynamicRecords(const TKClass_KolvexObject& Object, const QStringList& Texts)
{
    // Captures the table part up to the first dot: "$>DYM:PUMP.Q$*2" yields ">DYM:PUMP". Upper and
    // lower case are treated alike.
    static const QRegularExpression reference(uR"(\$(>DYM:[^.$]+)\.[^$]*\$)"_s,
                                              QRegularExpression::CaseInsensitiveOption);
    for (const QString& formula : Texts) {
        const QRegularExpressionMatch match = reference.match(formula);
        if (!match.hasMatch())
            continue;
        const QString name = match.captured(1);
        const TKClass_Table* table = Object.DYNMESDATA_FindTable(name);
        // The first reference found decides. If its table is missing the search ends, without
        // trying the texts that follow.
        if (!table)
            return {};
        // Works on a copy because the fields are renamed below, while the object's own table must
        // keep its names.
        TKOwned<TKClass_Table> copy = TK_Kolvex::CreateRoot<TKClass_Table>();
        copy->GetTableStructure()->AssignClass(table->GetTableStructure());
        TKClass_FieldDefs* defs = copy->GetFieldDefs();
        // Formulas name the fields with their table prefix, so field Q of table ">DYM:PUMP" has to
        // be called ">DYM:PUMP.Q" for the calculation to find it.
        for (qsizetype i = 0; defs && i < defs->Count(); ++i)
            defs->GetFieldDef(i)->SetField_Name(name + u'.' + defs->GetFieldDef(i)->Field_Name());
        for (qsizetype i = 0; i < table->GetRecordCount(); ++i)
            copy->AppendRecord()->AssignValues(table->GetRecord(i));
        return copy;
    }
    return {};
}

// The XY points of a table of the object's own values (data sequences or dynamic data).
void objectXYPoints(const TKXYSerieRequest& Request, const TKClass_Table& Records, bool WithDepth,
                    std::vector<TPendingPoint>& Points)
{
    const TKClass_FieldDefs& defs = *Records.GetFieldDefs();
    const TKClass_TableStructure* structure = Records.GetTableStructure();
    for (qsizetype i = 0; i < Records.GetRecordCount(); ++i) {
        const TKClass_Record& record = *Records.GetRecord(i);
        const std::optional<double> x = calculate(Request.XFormula, record, defs);
        const std::optional<double> y = calculate(Request.YFormula, record, defs);
        if (!x || !y)
            continue;
        // The label needs the object and the table structure to translate the macro; without
        // either, or without a macro, it is empty.
        const QString label = !Request.TextMacro.isEmpty() && Request.Object && structure
                                  ? KolvexTranslateRecordData(*Request.Object, Request.TextMacro, record, *structure)
                                  : QString();
        // Six columns with depth, three without; the depth block below writes up to column 5 and
        // relies on the larger size.
        TPendingPoint point =
            valuePoint(*x, *y, label, WithDepth ? kColReadY + 1 : kColLabel + 1, Request.SortField, record, defs);
        if (WithDepth) {
            point.Values[kColDepth] = record.GetValue(kSummaryDepth);
            // The read columns repeat the point's X and Y exactly as they were formatted.
            point.Values[kColReadX] = point.Values[kColX];
            point.Values[kColReadY] = point.Values[kColY];
        }
        Points.push_back(std::move(point));
    }
}

} // namespace
} // namespace TK_MesdataInvidList_Charts_impl

// Scales the three values to shares of their sum and places them in a triangle of side 1, with
// left at (0, 0), right at (1, 0) and upper at (0.5, 0.866). Values left 1, upper 2, right 1 have
// the sum 4, giving x = 0.25 + 0.5 / 2 = 0.5 and y = 0.866 * 2 / 4 = 0.433. Rows follow the order
// of the records.
void MESDATA_BuildTriangleSerie(const TKClass_MesdataInvidList& Data, const TKTriangleSerieRequest& Request,
                                TKClass_Table& Target)
{
    using namespace TK_MesdataInvidList_Charts_impl;
    TChartRecords(Data, Request).ForEach([&](TMesdataJoinedRecords& Records, qsizetype Index,
                                             const TKClass_Record& Record) {
        const TKClass_FieldDefs& defs = Records.FieldDefs();
        const std::optional<double> l = calculate(Request.LeftFormula, Record, defs);
        const std::optional<double> u = calculate(Request.UpperFormula, Record, defs);
        const std::optional<double> r = calculate(Request.RightFormula, Record, defs);
        if (!l || !u || !r)
            return;
        const double s = *l + *u + *r;
        // Shares of a zero sum are undefined, so the record gives no point. The return leaves the
        // callback for this record, not the whole walk.
        if (s == 0)
            return;
        QStringList values = columns(kColLabel + 1);
        values[kColX] = text(*r / s + (*u / s) / 2, kDiagramDecimals);
        values[kColY] = text(kTriangleHeight * *u / s, kDiagramDecimals);
        values[kColLabel] = Records.RecordText(Request.TextMacro, Index);
        appendPoint(Target, values);
    });
}

void MESDATA_BuildXYSerie(const TKClass_MesdataInvidList& Data, const TKXYSerieRequest& Request,
                          TKClass_Table& Target)
{
    using namespace TK_MesdataInvidList_Charts_impl;
    std::vector<TPendingPoint> points;
    const bool sorted = !Request.SortField.trimmed().isEmpty();
    // This branch bypasses the record walker, so the table selection, the object ids and the query
    // result play no part in it. Data sequences win when both flags are set.
    if (Request.DataSequenceData || Request.DynamicMeasurementData) {
        // The object's own values: no query, no measurements.
        if (Request.LegendTexts) {
            // The walker would normally resolve the legend, so it is done here, and before the
            // object test: without an object the macros themselves become the legend texts.
            Request.LegendTexts->clear();
            for (const QString& macro : Request.LegendMacros)
                *Request.LegendTexts << (Request.Object ? Request.Object->TRANSLATE_GeneralData(macro, {}, 0) : macro);
        }
        if (!Request.Object)
            return;
        if (Request.DataSequenceData) {
            // The summary table is created for the named sequences first and then filled for the
            // same names.
            TKOwned<TKClass_Table> summary = Request.Object->DATASEQ_CreateSummaryTable(Request.DataSequenceNames);
            Request.Object->DATASEQ_FillSummaryTable(Request.DataSequenceNames, *summary);
            // With depth, because the summary table carries it at a fixed field; the dynamic
            // tables below have no such agreed position.
            objectXYPoints(Request, *summary, true, points);
        } else if (TKOwned<TKClass_Table> records =
                       dynamicRecords(*Request.Object, {Request.XFormula, Request.YFormula})) {
            objectXYPoints(Request, *records, false, points);
        }
        appendSorted(Target, points, sorted);
        return;
    }
    // Declared outside the callback so that the numbering runs on across the object ids instead of
    // restarting with each join.
    qint32 position = 0;
    TChartRecords(Data, Request).ForEach([&](TMesdataJoinedRecords& Records, qsizetype Index,
                                             const TKClass_Record& Record) {
        const TKClass_FieldDefs& defs = Records.FieldDefs();
        const std::optional<double> y = calculate(Request.YFormula, Record, defs);
        // Tested before X so that a record without Y uses up no category position: with Y present,
        // missing, present, the positions are 1 and 2.
        if (!y)
            return;
        // X comes from the X formula, or for category series from the distance formula, or, when
        // that is blank, from the running position. A distance formula that fails drops the
        // record; it does not fall back to the position.
        std::optional<double> x;
        if (!Request.RecordsBuildXCategories)
            x = calculate(Request.XFormula, Record, defs);
        else if (!Request.DistanceFormula.trimmed().isEmpty())
            x = calculate(Request.DistanceFormula, Record, defs);
        else
            x = double(++position);
        if (!x)
            return;
        TPendingPoint point =
            valuePoint(*x, *y, Records.RecordText(Request.TextMacro, Index),
                       Request.RecordsBuildXCategories ? kColCategoryLabel + 1 : kColLabel + 1, Request.SortField,
                       Record, defs);
        // The label sits in column 7, hence the eight columns requested above; columns 3 to 6 stay
        // empty.
        if (Request.RecordsBuildXCategories)
            point.Values[kColCategoryLabel] = Records.RecordText(Request.CategoriesLabel, Index);
        points.push_back(std::move(point));
    });
    appendSorted(Target, points, sorted);
}

// Lets the hydrochemical evaluation compute one or more diagram points per record and writes them
// into one row. Without an evaluation service or diagram parameters no rows result, yet the walk
// still takes place and resolves the legend texts.
void MESDATA_BuildHydroChemSerie(const TKClass_MesdataInvidList& Data, const TKHydroChemSerieRequest& Request,
                                 TKClass_Table& Target)
{
    using namespace TK_MesdataInvidList_Charts_impl;
    const IKolvexHydroChemicalEvaluation* evaluation = KolvexHydroChemicalEvaluation();
    TChartRecords(Data, Request).ForEach([&](TMesdataJoinedRecords& Records, qsizetype Index,
                                             const TKClass_Record& Record) {
        THydroChemDiagramPoints diagram;
        if (!evaluation || !Request.DiagParams ||
            !evaluation->DiagramValues(*Request.DiagParams, Request.Diagram, Records.FieldDefs(), Record, diagram) ||
            diagram.Count < 1)
            return;
        // A single point needs x, y and label. Further points add a pair each behind the label, so
        // 3 points take 2 * 3 + 1 = 7 columns.
        QStringList values = columns(diagram.Count > 1 ? 2 * diagram.Count + 1 : kColLabel + 1);
        values[kColX] = text(diagram.X[0], kDiagramDecimals);
        values[kColY] = text(diagram.Y[0], kDiagramDecimals);
        values[kColLabel] = Records.RecordText(Request.TextMacro, Index);
        // Point 1 goes to columns 3 and 4, point 2 to columns 5 and 6. The second limit keeps the
        // index inside the coordinate array if the count exceeds its size; the surplus columns
        // then stay empty.
        for (qint32 p = 1; p < diagram.Count && p < qint32(diagram.X.size()); ++p) {
            values[2 * p + 1] = text(diagram.X[size_t(p)], kDiagramDecimals);
            values[2 * p + 2] = text(diagram.Y[size_t(p)], kDiagramDecimals);
        }
        appendPoint(Target, values);
    });
}

// Writes one row per record with a pair of axis position and value for each formula, without a
// label column. A record is kept only if every formula can be calculated, since a gap would break
// its line across the axes.
void MESDATA_BuildSchoellerSerie(const TKClass_MesdataInvidList& Data, const TKSchoellerSerieRequest& Request,
                                 TKClass_Table& Target)
{
    using namespace TK_MesdataInvidList_Charts_impl;
    // Shared by all records of the walk, so a formula that fails on many of them is logged once.
    QStringList reported;
    TChartRecords(Data, Request).ForEach([&](TMesdataJoinedRecords& Records, qsizetype,
                                             const TKClass_Record& Record) {
        if (Request.Formulas.isEmpty())
            return;
        QStringList values = columns(2 * Request.Formulas.size());
        bool complete = true;
        for (qsizetype a = 0; a < Request.Formulas.size(); ++a) {
            const QString& formula = Request.Formulas[a];
            const std::optional<double> value = calculate(formula, Record, Records.FieldDefs());
            if (!value) {
                // The loop goes on after a failure, so that the record's other failing formulas
                // reach the log as well.
                complete = false;
                if (Request.Protokoll && !reported.contains(formula)) {
                    reported << formula;
                    *Request.Protokoll += MessageText(kMsgTheFormula) + u"\r\n"_s + formula + u" \r\n"_s +
                                          MessageText(kMsgCouldNotBeProcessed) + u"\r\n"_s;
                }
                continue;
            }
            // Three formulas get the positions 0, 1, 2 when the series starts on the axis,
            // otherwise 1, 2, 3.
            values[2 * a] = QString::number(Request.StartOnAxis ? a : a + 1);
            values[2 * a + 1] = text(*value, kValueDecimals);
        }
        if (complete)
            appendPoint(Target, values);
    });
}

void MESDATA_BuildCircleSerie(const TKClass_MesdataInvidList& Data, const TKCircleSerieRequest& Request,
                              TKClass_Table& Target)
{
    using namespace TK_MesdataInvidList_Charts_impl;
    std::vector<TPendingPoint> points;
    const bool sorted = !Request.SortField.trimmed().isEmpty();
    TChartRecords(Data, Request).ForEach([&](TMesdataJoinedRecords& Records, qsizetype Index,
                                             const TKClass_Record& Record) {
        const TKClass_FieldDefs& defs = Records.FieldDefs();
        const std::optional<double> radius = calculate(Request.RadiusFormula, Record, defs);
        const std::optional<double> angle = calculate(Request.AngleFormula, Record, defs);
        if (!radius || !angle)
            return;
        // The radius takes the X column and the angle the Y column, in the same three-column
        // layout as a plain XY point.
        points.push_back(valuePoint(*radius, *angle, Records.RecordText(Request.TextMacro, Index), kColLabel + 1,
                                    Request.SortField, Record, defs));
    });
    appendSorted(Target, points, sorted);
}

// Adds no rows to Target; the walk runs for its side effect of resolving the legend texts of the
// request.
void MESDATA_BuildGrainSerie(const TKClass_MesdataInvidList& Data, const TKGrainSerieRequest& Request,
                             TKClass_Table& Target)
{
    using namespace TK_MesdataInvidList_Charts_impl;
    Q_UNUSED(Target);
    TKChartSerieRequest legend = Request;
    // The legend is resolved from the first object id, so joining the measurements of further ids
    // would change nothing. An empty list stays empty and takes the walker's branch without ids.
    legend.INVIDs = Request.INVIDs.mid(0, 1);
    TChartRecords(Data, legend).ForEach([](TMesdataJoinedRecords&, qsizetype, const TKClass_Record&) {});
}

// Gathers the selected records of all ids in one table and lets the chart parameters produce the
// results, either for the table as a whole or record by record.
void MESDATA_BuildSingleChartsValues(const TKClass_MesdataInvidList& Data, const TKSingleChartsRequest& Request,
                                     TKClass_Table& ResultTable)
{
    using namespace TK_MesdataInvidList_Charts_impl;
    if (!Request.Params)
        return;
    TKOwned<TKClass_Table> source;
    TChartRecords(Data, Request).ForEach([&](TMesdataJoinedRecords& Records, qsizetype,
                                             const TKClass_Record& Record) {
        // The join ends with its pass, so the record is copied into a one-row table with its own
        // field list. The first such table becomes the collection, and later ones are appended by
        // structure, so their fields need not be assumed identical.
        TKOwned<TKClass_Table> one = TK_Kolvex::CreateRoot<TKClass_Table>();
        TKClass_FieldDefs* defs = one->GetFieldDefs();
        for (qsizetype i = 0; i < Records.FieldDefs().Count(); ++i) {
            const TKClass_FieldDef* def = Records.FieldDefs().GetFieldDef(i);
            defs->AddField(def->Field_Name(), def->Field_Type(), def->Field_Len(), def->Field_Dec());
        }
        one->AppendRecord()->AssignValues(&Record);
        if (!source)
            source = std::move(one);
        else
            source->AppendTableByStructure(one.get());
    });
    if (!source || source->GetRecordCount() == 0)
        return;
    // When the parameters report that they have built the statistic from the whole table, the
    // result is complete and the loop per record must not add rows to it.
    if (Request.Params->PrepareStatisticTable(*source, ResultTable))
        return;
    for (qsizetype i = 0; i < source->GetRecordCount(); ++i) {
        // The parameters carry the record's values from this call to the next, so the two must
        // stay paired and in this order for each record.
        Request.Params->SetValuesFromRecord(*source->GetRecord(i), *source->GetFieldDefs());
        Request.Params->AttachResultsToRecord(*ResultTable.AppendRecord());
    }
}
