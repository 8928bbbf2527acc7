// STORED FORMAT: the statistics of a data-sequence series are held in graphic and layout
// documents. A change needs a round-trip test.
#include "graphics/charts/TK_DataSeqStatistic.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/NumberUtils.h"
#include "graphics/charts/TK_DataSeqSerie.h"
#include "graphics/charts/TK_DrawDataSequence.h"
#include "graphics/charts/TK_Math_EquationLinear.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"

#include <QtCore/QList>

#include <algorithm>
#include <map>

namespace TK_DataSeqStatistic_impl {
namespace {

// Turns the loaded values of a data-sequence series into the points of a statistic line. Calculate
// gathers the numeric values of the series' objects into one depth-sorted table and passes either
// the whole table or one group per ground unit to calculateGroup. That method sets up an equation
// from the values, then replaces the group's records with line points at the interval ends. The
// points end up in FMergedValueTab and the equation texts in FEquationStrings, which GetLegendText
// reads. Groups without a line are reported in the protocol of the enclosing options object, so a
// statistic calculates nothing outside such an object.
constexpr quint16 kMsgSerieIncomplete = 4945;    // "The series %s can not be displayed completely."
constexpr quint16 kMsgGroundUnitFailed = 4946;   // "The calculation for ground unit [%s] is not possible."
constexpr quint16 kMsgTooFewValues = 4944;       // "... statistic element [%s]. There are only %d values ..."
constexpr quint16 kMsgStatisticFunction = 4902;  // "Statistc function"
// The pen-up point just below an interval's bottom.
constexpr double kPenUpOffset = 0.0000001;
// Stored in FieldPenUp to mark the last point of a segment; an unset field means the line goes on.
const QString kPenUp = QStringLiteral("1");

TKOwned<TKClass_Table> newTable()
{
    return TK_Kolvex::CreateRoot<TKClass_Table>();
}

// The fields 0 to 4 of the record appended to the table.
void appendCopy(TKClass_Table& table, const TKClass_Record& record)
{
    // Copying stops at FieldPenUp, so a field numbered above 4 would be lost here. Empty fields
    // stay unset in the copy instead of becoming empty texts.
    TKClass_Record* copy = table.AppendRecord();
    for (qint32 field = 0; field <= TKClass_DataSeqStatistic::FieldPenUp; ++field)
        if (!record.GetValueEmpty(field))
            copy->SetValue(field, record.GetValue(field));
}

// The loaded values of an object that are numbers in depth and value (gap rows carry no value).
void appendLoadedValues(TKClass_Table& table, const TKClass_Table& loaded)
{
    // The target is not cleared, so repeated calls collect several objects in one table.
    for (qsizetype i = 0; i < loaded.GetRecordCount(); ++i) {
        const TKClass_Record* record = loaded.GetRecord(i);
        double depth = 0.0;
        double value = 0.0;
        if (!record || !StrToRealChecked(record->GetValue(TDataSequenceObjectData::FieldDepth), depth)
            || !StrToRealChecked(record->GetValue(TDataSequenceObjectData::FieldValue), value))
            continue;
        // The record is appended after both numbers have parsed, so a rejected row leaves no
        // half-filled record behind.
        TKClass_Record* copy = table.AppendRecord();
        copy->SetValue(TKClass_DataSeqStatistic::FieldDepth, FloatToStrDot(depth));
        copy->SetValue(TKClass_DataSeqStatistic::FieldValue, FloatToStrDot(value));
    }
}

// One table per distinct text of field 2, in ascending order of the text (by character codes).
std::vector<TKOwned<TKClass_Table>> splitByGroundUnit(const TKClass_Table& table)
{
    // The map order matters to Calculate: it splits values and depths separately and pairs the two
    // results by index. Records without a ground unit share the group of the empty text.
    std::map<QString, TKOwned<TKClass_Table>> byName;
    for (qsizetype i = 0; i < table.GetRecordCount(); ++i) {
        const TKClass_Record* record = table.GetRecord(i);
        if (!record)
            continue;
        // The lookup inserts a null table for a new name, which is why the table is created on the
        // next step.
        TKOwned<TKClass_Table>& group = byName[record->GetValue(TKClass_DataSeqStatistic::FieldGroundUnit)];
        if (!group)
            group = newTable();
        appendCopy(*group, *record);
    }
    std::vector<TKOwned<TKClass_Table>> result;
    result.reserve(byName.size());
    for (auto& [name, group] : byName)
        result.push_back(std::move(group));
    return result;
}

// The outcome of the conversion is ignored; the value starts at 0 for a text that is not a number.
double realOf(const TKClass_Record& record, qint32 field)
{
    double value = 0.0;
    StrToRealChecked(record.GetValue(field), value);
    return value;
}

// Ground unit and pen-up marker are written just when they carry something, so appendCopy skips
// them as empty fields otherwise.
void appendPoint(TKClass_Table& table, double depth, double value, const QString& groundUnit, bool penUp)
{
    TKClass_Record* record = table.AppendRecord();
    record->SetValue(TKClass_DataSeqStatistic::FieldDepth, FloatToStrDot(depth));
    record->SetValue(TKClass_DataSeqStatistic::FieldValue, FloatToStrDot(value));
    if (!groundUnit.isEmpty())
        record->SetValue(TKClass_DataSeqStatistic::FieldGroundUnit, groundUnit);
    if (penUp)
        record->SetValue(TKClass_DataSeqStatistic::FieldPenUp, kPenUp);
}

} // namespace
} // namespace TK_DataSeqStatistic_impl

// ---------------------------------------------------------------------------------------------
// TKClass_DataSeqStatistic

TKClass_DataSeqStatistic::TKClass_DataSeqStatistic() = default;
// Defined here because the header merely forward-declares TStringList, and destroying the
// unique_ptr needs the complete type.
TKClass_DataSeqStatistic::~TKClass_DataSeqStatistic() = default;

// A default is set just when InitProperty returns true; otherwise the property keeps what it
// holds. PropCombinePerGU gets no default of its own here.
void TKClass_DataSeqStatistic::InitProperties()
{
    using namespace TK_DataSeqStatistic;
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropStatisticMethod))
        SetStatisticMethod(lin_trend);
    InitProperty(ClassOf<TK_PropertyByte>(), PropCombinePerGU);
    if (InitProperty(ClassOf<TK_PropertyString>(), PropCombineField))
        SetCombineField(QStringLiteral("$K1GROUND.GROUNDUNIT$"));
    InitKolvexClass(ClassOf<TKClass_SignOutLine>(), ObjSignOutLine);
    if (InitProperty(ClassOf<TK_PropertyInt16>(), PropTolerance))
        SetTolerance(5);
}

// Calculate and GetLegendText use FEquationStrings without a null check, so it has to exist before
// either is called.
void TKClass_DataSeqStatistic::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    FMergedValueTab = TK_DataSeqStatistic_impl::newTable();
    FEquationStrings = std::make_unique<TStringList>();
}

void TKClass_DataSeqStatistic::FreeRuntimeFields()
{
    // The own tables and lists go before the base class releases its runtime fields.
    FEquation.reset();
    FGUResultValueTabs.clear();
    FGUDepthTabs.clear();
    FMergedValueTab.reset();
    FEquationStrings.reset();
    TK_Kolvex::FreeRuntimeFields();
}

TKClass_SignOutLine* TKClass_DataSeqStatistic::SignOutLine() const
{
    return GetObjectAs<TKClass_SignOutLine>(ObjSignOutLine);
}

// Takes the raw byte rather than the enum, so a stored number outside the enum also gets a name.
// lin_transformation has no case and falls to the default text.
QString TKClass_DataSeqStatistic::MethodName(quint8 Method)
{
    using namespace TK_DataSeqStatistic;
    switch (Method) {
    case stm_min:
        return MessageText(6152);
    case stm_max:
        return MessageText(6148);
    case stm_mean:
        return MessageText(6149);
    case lin_trend:
        return MessageText(1425);
    case lin_tolleranceBound:
        return MessageText(4954);
    default:
        return MessageText(TK_DataSeqStatistic_impl::kMsgStatisticFunction);
    }
}

QString TKClass_DataSeqStatistic::UserClassName() const
{
    return MethodName(StatisticMethod());
}

QString TKClass_DataSeqStatistic::GetLegendText() const
{
    QStringList lines;
    for (qsizetype i = 0; i < FEquationStrings->Count(); ++i)
        lines << FEquationStrings->Strings(i);
    // Two equations give name, CR, first text, CR LF, second text. Before a calculation the list
    // is empty and the result is the name followed by a single CR.
    return UserClassName() + u'\r' + lines.join(QStringLiteral("\r\n"));
}

void TKClass_DataSeqStatistic::Calculate()
{
    using namespace TK_DataSeqStatistic_impl;
    auto* serie = ObjectAs<TKClass_DataSeqSerie>(GetParentClass(ClassOf<TKClass_DataSeqSerie>()));
    auto* element = ObjectAs<TKClass_DrawDataSequence>(GetParentClass(ClassOf<TKClass_DrawDataSequence>()));
    // Returning here, or below when the first object has no value table, leaves the results of the
    // previous calculation untouched, because they are cleared later in step 2.
    if (!serie || !element)
        return;
    const TDataSequenceSeriesData* data = serie->SeriesData();
    const TKClass_Table* first = data ? data->GetParamValueTab(0) : nullptr;
    if (!first)
        return;
    // 1. The values of every object of the series, by depth.
    const TKOwned<TKClass_Table> merged = newTable();
    appendLoadedValues(*merged, *first);
    // The first object's table is mandatory, while later objects without one are skipped.
    for (qsizetype i = 1; i < qsizetype(data->ObjectData.size()); ++i)
        if (const TKClass_Table* values = data->GetParamValueTab(i))
            appendLoadedValues(*merged, *values);
    merged->SortByField(FieldDepth, u'N');

    // 2.
    FMergedValueTab = newTable();
    // The equation texts and group tables of the last run are dropped together with the merged
    // table. That table is a new object, so a pointer taken earlier from MergedValueTab() does not
    // refer to the new result.
    FEquationStrings->Clear();
    FGUResultValueTabs.clear();
    FGUDepthTabs.clear();

    // 3. Over the layer range of the object.
    if (!CombinePerGU()) {
        // calculateGroup rewrites its table in place, so the values are copied into the member
        // first and replaced there by the points.
        for (qsizetype i = 0; i < merged->GetRecordCount(); ++i)
            appendCopy(*FMergedValueTab, *merged->GetRecord(i));
        // Both depths must be set before calculateGroup, which uses them as the single interval
        // when it gets no depth table. Zeroing them first keeps the range of an earlier run out.
        FSVMinDepth = 0.0;
        FSVMaxDepth = 0.0;
        element->GetSVMinMaxDepth(FSVMinDepth, FSVMaxDepth);
        calculateGroup(*FMergedValueTab, nullptr);
        return;
    }

    // 4. Per ground unit.
    const TKOwned<TKClass_Table> depths = newTable();
    // Both tables are split by their ground unit field afterwards, so this call has to come before
    // the two splits.
    element->AddGroundUnitData(*merged, *depths, CombineField());
    FGUResultValueTabs = splitByGroundUnit(*merged);
    FGUDepthTabs = splitByGroundUnit(*depths);
    // Groups are paired by index, which relies on both tables naming the same units. With values
    // for two units and depths for three the pairing would shift, so the calculation stops; the
    // merged table is then empty and the protocol gets a blank line.
    if (FGUResultValueTabs.size() != FGUDepthTabs.size()) {
        if (auto* options =
                ObjectAs<TKClass_DataSeqStatisticOptions>(GetParentClass(ClassOf<TKClass_DataSeqStatisticOptions>())))
            options->Protokoll()->Add(QString());
        return;
    }
    for (std::size_t i = 0; i < FGUResultValueTabs.size(); ++i) {
        TKClass_Table& group = *FGUResultValueTabs[i];
        calculateGroup(group, FGUDepthTabs[i].get());
        // The points are copied rather than moved, so GUResultValueTabs keeps them for each unit
        // as well.
        for (qsizetype k = 0; k < group.GetRecordCount(); ++k)
            appendCopy(*FMergedValueTab, *group.GetRecord(k));
    }
    // The groups were appended in the order of their names, so the points have to be brought back
    // into depth order.
    FMergedValueTab->SortByField(FieldDepth, u'N');
}

// Replaces the values in Group by line points, or marks them all pen-up when no line is possible.
// A null DepthTab stands for the one interval FSVMinDepth to FSVMaxDepth. On the early returns for
// lin_transformation, an empty group or missing options the records stay as they are.
void TKClass_DataSeqStatistic::calculateGroup(TKClass_Table& Group, TKClass_Table* DepthTab)
{
    using namespace TK_DataSeqStatistic_impl;
    using namespace TK_DataSeqStatistic;
    const TStatisticMethod method = StatisticMethod();
    const qsizetype count = Group.GetRecordCount();
    if (method == lin_transformation || count == 0)
        return;
    auto* options = ObjectAs<TKClass_DataSeqStatisticOptions>(GetParentClass(ClassOf<TKClass_DataSeqStatisticOptions>()));
    if (!options)
        return;
    // Read before the records are cleared below. The first record is enough, since
    // splitByGroundUnit put records of one unit into the group.
    const QString unitName = CombinePerGU() ? Group.GetRecord(0)->GetValue(FieldGroundUnit) : QString();

    // Too few values, or (for a fit) no two distinct depths: every record ends a segment, so no
    // line is drawn.
    const auto reportNoLine = [&] {
        for (qsizetype i = 0; i < count; ++i)
            Group.GetRecord(i)->SetValue(FieldPenUp, kPenUp);
        // A failed group adds a blank line, the series, the unit if it is named, and the method
        // with the number of values: four lines with a unit, three without.
        TStringList& protocol = *options->Protokoll();
        const auto* serie = ObjectAs<TKClass_DataSeqSerie>(GetParentClass(ClassOf<TKClass_DataSeqSerie>()));
        protocol.Add(QString());
        protocol.Add(GetResMessageFmt(kMsgSerieIncomplete, {serie ? serie->UserClassName() : QString()}));
        if (!unitName.isEmpty())
            protocol.Add(GetResMessageFmt(kMsgGroundUnitFailed, {unitName}));
        protocol.Add(GetResMessageFmt(kMsgTooFewValues, {MethodName(method), qint32(count)}));
    };
    // A single value gives no line for any method, not even for the minimum or mean.
    if (count == 1) {
        reportNoLine();
        return;
    }

    FEquation = TK_Kolvex::Create<TKClass_Math_EquationLinear>();
    if (method == lin_trend || method == lin_tolleranceBound) {
        FEquation->DetermineEquationFromValueTab(Group);
        // The equation is dropped before reporting, so the member holds none between two groups.
        if (!FEquation->IsDetermined()) {
            FEquation.reset();
            reportNoLine();
            return;
        }
    } else {
        QList<double> values;
        for (qsizetype i = 0; i < count; ++i)
            values << realOf(*Group.GetRecord(i), FieldValue);
        // No fit is needed here; the coefficients are set directly. Values 2, 4 and 9 give 2 as
        // minimum, 9 as maximum and 15 / 3 = 5 as mean. At least two values exist at this point,
        // so the iterators from min_element and max_element can be dereferenced.
        FEquation->m = 0.0;
        if (method == stm_min)
            FEquation->n = *std::min_element(values.cbegin(), values.cend());
        else if (method == stm_max)
            FEquation->n = *std::max_element(values.cbegin(), values.cend());
        else {
            // Reached by stm_mean and also by a stored method number outside the enum.
            double sum = 0.0;
            for (const double value : values)
                sum += value;
            FEquation->n = sum / double(count);
        }
    }

    QString text = FEquation->GetEquationString();
    // A positive tolerance needs its plus sign written out, while a negative number brings its
    // own: 5 gives " (+5%)", -5 gives " (-5%)" and 0 gives " (0%)".
    if (method == lin_tolleranceBound)
        text += (Tolerance() > 0 ? QStringLiteral(" (+") : QStringLiteral(" (")) + QString::number(Tolerance())
                + QStringLiteral("%)");
    if (!unitName.isEmpty())
        text += QStringLiteral(" [") + unitName + u']';
    // Groups that got no line add no text, so an index into this list need not match the index of
    // the group table.
    FEquationStrings->Add(text);

    // Uses FEquation by reference, so it must not be called after the reset at the end.
    const auto yAt = [&](double depth) {
        return method == lin_tolleranceBound ? FEquation->GetTolerantY(Tolerance(), depth) : FEquation->GetY(depth);
    };
    QList<QPair<double, double>> intervals;
    if (DepthTab) {
        // In a depth table fields 0 and 1 are top and bottom, while the same numbers mean depth
        // and value in Group.
        DepthTab->SortByField(FieldBottom, u'N');
        for (qsizetype i = 0; i < DepthTab->GetRecordCount(); ++i)
            intervals.append({realOf(*DepthTab->GetRecord(i), FieldTop), realOf(*DepthTab->GetRecord(i), FieldBottom)});
    } else {
        intervals.append({FSVMinDepth, FSVMaxDepth});
    }
    // The values can go now, because the equation already holds what the points need.
    Group.GetTableData()->ClearRecords();
    // An interval from 2 to 5 with the constant value 4 becomes (2, 4), (5, 4) and (5.0000001, 4),
    // the last marked pen-up. That last point reuses the value at the bottom, so a sloping line
    // does not run on below the interval, and the marker keeps separate intervals unconnected.
    for (const auto& [top, bottom] : intervals) {
        appendPoint(Group, top, yAt(top), unitName, false);
        appendPoint(Group, bottom, yAt(bottom), unitName, false);
        appendPoint(Group, bottom + kPenUpOffset, yAt(bottom), unitName, true);
    }
    FEquation.reset();
}

// ---------------------------------------------------------------------------------------------
// TKClass_DataSeqStatistics

void TKClass_DataSeqStatistics::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_DataSeqStatistic>());
}

void TKClass_DataSeqStatistics::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    // Checked after the base class has finished, so a filled collection is left alone. The added
    // item meets the minimum of one set in GetCollectionClassInfo.
    if (Count() == 0)
        AddClassToCollection(ClassOf<TKClass_DataSeqStatistic>());
    // Numbering comes last so that an item added above is included.
    SetSortIDsByOrder();
}

TKClass_DataSeqStatistic* TKClass_DataSeqStatistics::Statistic(qsizetype index) const
{
    return ObjectAs<TKClass_DataSeqStatistic>(CollectionItemClass(index));
}

void TKClass_DataSeqStatistics::GetCollectionClassInfo(TCollectionOptions& options) const
{
    // The base class fills the options first; the assignments below then override its choices.
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = tcfb_allbuttons;
    options.CollectionClass = ClassOf<TKClass_DataSeqStatistic>();
    options.PropsMsg = 203;
    options.MinItemCount = 1;
}

// ---------------------------------------------------------------------------------------------
// TKClass_DataSeqStatisticOptions

TKClass_DataSeqStatisticOptions::TKClass_DataSeqStatisticOptions() = default;
// Defined here for the same reason as in TKClass_DataSeqStatistic: FProtokoll points to a type the
// header merely declares.
TKClass_DataSeqStatisticOptions::~TKClass_DataSeqStatisticOptions() = default;

void TKClass_DataSeqStatisticOptions::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_DataSeqStatistics>(), ObjDataSeqStatistics, 1);
}

void TKClass_DataSeqStatisticOptions::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    // calculateGroup writes through Protokoll() without a null check, so the list must exist as
    // long as statistics can be calculated.
    FProtokoll = std::make_unique<TStringList>();
}

void TKClass_DataSeqStatisticOptions::FreeRuntimeFields()
{
    FProtokoll.reset();
    TK_Kolvex::FreeRuntimeFields();
}

TKClass_DataSeqStatistics* TKClass_DataSeqStatisticOptions::DataSeqStatistics() const
{
    return GetObjectAs<TKClass_DataSeqStatistics>(ObjDataSeqStatistics);
}

QString TKClass_DataSeqStatisticOptions::UserClassName() const
{
    return MessageText(1469);
}
