// STORED FORMAT: rose charts. A change needs a round-trip test.
#include "graphics/charts/model/TK_KDChartRose.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_Property.h"
#include "core/util/GeometryUtils.h"
#include "core/util/MacroTexts.h"
#include "core/util/NumberUtils.h"
#include "core/util/TextUtils.h"
#include "graphics/charts/TK_KDChartDataSource.h"
#include "graphics/primitives/TK_AngleParam.h"
#include "graphics/primitives/TK_ColorPalette.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_SegmentDef.h"
#include "graphics/primitives/TK_WorldPoints3D.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_Tables.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace TK_KDChartRose_impl {
namespace {

// The numbers are keys for MessageText, which supplies the class names shown to the user.
constexpr quint16 kMsgMeasurementParameter = 3683;
constexpr quint16 kMsgLegend = 1335;
constexpr quint16 kMsgRosechart = 8191;
constexpr double kPetalHalfWidth = 0.01;

void addSegmentFields(TKClass_Table& table)
{
    // Records are written by field position (FieldTranslatedValue, FieldValueSegment), so these
    // fields must keep the order those constants expect.
    TKClass_FieldDefs* fields = table.GetFieldDefs();
    fields->AddField(QStringLiteral("ROSE_TranslatedMESValue"), QStringLiteral("N"), 10, 8);
    fields->AddField(QStringLiteral("ROSE_CValueSegment$"), QStringLiteral("N"), 0, 4);
}

void addResultFields(TKClass_Table& table)
{
    TKClass_FieldDefs* fields = table.GetFieldDefs();
    // The corner fields alternate X and Y so that Calculate can address corner p as fields 2p and
    // 2p + 1; corner 3 uses 6 and 7, which are X4 and Y4. A field inserted between them would
    // shift the coordinates.
    for (const char* name : {"X1", "Y1", "X2", "Y2", "X3", "Y3", "X4", "Y4"})
        fields->AddField(QString::fromLatin1(name), QStringLiteral("N"), 10, 8);
    fields->AddField(QStringLiteral("Color"), QStringLiteral("N"), 0, 8);
}

void clearRecords(TKClass_Table* table)
{
    // Only the records go. The table and its field definitions stay, so it can be filled again
    // without calling addResultFields.
    if (table && table->GetTableData())
        table->GetTableData()->ClearRecords();
}

// The macro text filled for the object and read with the user's decimal separator.
bool translatedNumber(const TKClass_KolvexObject& object, const QString& formula, const TKClass_Record* record,
                      const TKClass_Table& table, double& value)
{
    const QString text = object.TRANSLATE_RecordData(formula, record, table.GetTableStructure(), TSVO_TransOpts(), 0);
    // The decimal separator is changed to a dot before the checked conversion, so "3,5" is read as
    // 3.5 where the comma is the user's separator. False means the text is no number, and the
    // caller then skips the record.
    return StrToRealChecked(LocalDecimalSepToDot(TrimText(text)), value);
}

} // namespace
} // namespace TK_KDChartRose_impl


// ---- TKClass_ValueParam ----

void TKClass_ValueParam::InitProperties()
{
    using namespace TK_KDChartRose_impl;
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropFormula);
    InitProperty(ClassOf<TK_PropertyString>(), PropTitle);
    InitKolvexClass(ClassOf<TKClass_SegmentDef>(), ObjSegmentDef);
}

TKClass_SegmentDef* TKClass_ValueParam::SegmentDef() const
{
    using namespace TK_KDChartRose_impl;
    return GetObjectAs<TKClass_SegmentDef>(ObjSegmentDef);
}

QString TKClass_ValueParam::UserClassName() const
{
    using namespace TK_KDChartRose_impl;
    return MessageText(kMsgMeasurementParameter);
}

void TKClass_ValueParam::TreeViewUI_CreateChildNodes()
{
    using namespace TK_KDChartRose_impl;
    if (TKClass_SegmentDef* segments = SegmentDef()) {
        // The coloured segments are added directly under this node, so the segment definition
        // between them does not appear as a level of its own.
        if (TKClass_ColoredSegmentDef* colored = segments->GetColoredSegmentDef())
            TreeViewUI_AddChildClass(colored);
    }
}

TK_Kolvex* TKClass_ValueParam::GetFrameInfoHandler()
{
    using namespace TK_KDChartRose_impl;
    // The enclosing graphic element takes precedence, and the inherited handler is used only when
    // there is none.
    if (TK_Kolvex* element = GetParentGraphicElementar())
        return element;
    return TK_Kolvex::GetFrameInfoHandler();
}

// ---- TKClass_Chart_ValueLegend ----

void TKClass_Chart_ValueLegend::InitProperties()
{
    using namespace TK_KDChartRose_impl;
    TK_Kolvex::InitProperties();
    // A default is set only when InitProperty returns true. Calling the setters without this test
    // would overwrite whatever value the property already holds.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawLegend))
        SetDrawLegend(true);
    if (InitProperty(ClassOf<TK_PropertyInt16>(), PropXOffset))
        SetXOffset(12);
    if (InitProperty(ClassOf<TK_PropertyInt16>(), PropYOffset))
        SetYOffset(0);
    if (InitProperty(ClassOf<TK_PropertyInt16>(), PropXWidth))
        SetXWidth(30);
    if (InitProperty(ClassOf<TK_PropertyInt16>(), PropYHeight))
        SetYHeight(300);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDecimals))
        SetDecimals(1);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropAlign))
        SetAlign(2);
    InitKolvexClass(ClassOf<TKClass_Font>(), ObjLegendText, 1);
}

TKClass_Font* TKClass_Chart_ValueLegend::LegendText() const
{
    using namespace TK_KDChartRose_impl;
    return GetObjectAs<TKClass_Font>(ObjLegendText);
}

QString TKClass_Chart_ValueLegend::UserClassName() const
{
    using namespace TK_KDChartRose_impl;
    return MessageText(kMsgLegend);
}

// ---- TKClass_KDChartRose ----

void TKClass_KDChartRose::InitProperties()
{
    using namespace TK_KDChartRose_impl;
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_KDChartDataSource>(), ObjDataSource, 1);
    InitKolvexClass(ClassOf<TKClass_AngleParam>(), ObjAngleParam, 2);
    InitKolvexClass(ClassOf<TKClass_ValueParam>(), ObjValueParam, 3);
    InitKolvexClass(ClassOf<TKClass_Chart_ValueLegend>(), ObjLegend, 4);
}

void TKClass_KDChartRose::InitRuntimeFields()
{
    using namespace TK_KDChartRose_impl;
    // The base class goes first here and last in FreeRuntimeFields, so the fields of this class
    // exist only while those of the base do.
    TK_Kolvex::InitRuntimeFields();
    FSegmentPoints = TK_Kolvex::CreateRoot<TKClass_WorldPoints3D>();
    FInputTable = nullptr;
    FResultTable = TK_Kolvex::CreateRoot<TKClass_Table>();
    addResultFields(*FResultTable);
    FSegmentTables = TK_Kolvex::CreateRoot<TKClass_Tables>();
    // NaN marks that no value has been read yet. Comparisons with it are false, so ValueClassOf
    // finds no class as long as the limits are unset.
    FMin = FMax = std::numeric_limits<double>::quiet_NaN();
    FMaxPercent = FEchtMaxPercent = 0.0;
    FCircleCount = 0;
    FValue_MESCount = 0;
    FValueCountsPerValRange.clear();
}

void TKClass_KDChartRose::FreeRuntimeFields()
{
    using namespace TK_KDChartRose_impl;
    FSegmentTables.reset();
    FResultTable.reset();
    FSegmentPoints.reset();
    // The input table is only let go here, while the objects created in InitRuntimeFields are
    // released with reset.
    FInputTable = nullptr;
    TK_Kolvex::FreeRuntimeFields();
}

TKClass_KDChartDataSource* TKClass_KDChartRose::DataSource() const
{
    using namespace TK_KDChartRose_impl;
    return GetObjectAs<TKClass_KDChartDataSource>(ObjDataSource);
}

TKClass_AngleParam* TKClass_KDChartRose::AngleParam() const
{
    using namespace TK_KDChartRose_impl;
    return GetObjectAs<TKClass_AngleParam>(ObjAngleParam);
}

TKClass_ValueParam* TKClass_KDChartRose::ValueParam() const
{
    using namespace TK_KDChartRose_impl;
    return GetObjectAs<TKClass_ValueParam>(ObjValueParam);
}

TKClass_Chart_ValueLegend* TKClass_KDChartRose::Legend() const
{
    using namespace TK_KDChartRose_impl;
    return GetObjectAs<TKClass_Chart_ValueLegend>(ObjLegend);
}

quint8 TKClass_KDChartRose::AngleSegmentCount() const
{
    using namespace TK_KDChartRose_impl;
    const TKClass_AngleParam* angle = AngleParam();
    const TKClass_SegmentDef* segments = angle ? angle->GetSegmentDef() : nullptr;
    const TKClass_SimpleSegmentDef* simple = segments ? segments->GetSimpleSegmentDef() : nullptr;
    // Any missing link in the chain counts as no segments. Calculate and AngleSegmentOf test for 0
    // before they divide by this number.
    return simple ? simple->SegmentCount() : 0;
}

qint32 TKClass_KDChartRose::ValueSegmentCount() const
{
    using namespace TK_KDChartRose_impl;
    const TKClass_ValueParam* value = ValueParam();
    const TKClass_SegmentDef* segments = value ? value->SegmentDef() : nullptr;
    const TKClass_ColoredSegmentDef* colored = segments ? segments->GetColoredSegmentDef() : nullptr;
    // With 0 classes ValueClassOf gives -1 and Calculate produces no petal parts. GetBorderValue
    // tests for 0 before dividing.
    return colored ? colored->SegmentCount() : 0;
}

TKClass_Table* TKClass_KDChartRose::SegmentTable(qsizetype Index) const
{
    using namespace TK_KDChartRose_impl;
    // Index is the angle segment, because Calculate adds one table per segment in order. The
    // result is null while the runtime fields do not exist.
    return FSegmentTables ? FSegmentTables->Table(Index) : nullptr;
}

void TKClass_KDChartRose::ClearResults()
{
    using namespace TK_KDChartRose_impl;
    clearRecords(FResultTable.get());
}

qint32 TKClass_KDChartRose::AngleSegmentOf(double Angle) const
{
    using namespace TK_KDChartRose_impl;
    const qint32 n = AngleSegmentCount();
    if (n == 0)
        return -1;
    // Segments are centred on multiples of w, so the first one straddles 0 degrees. With 8
    // segments, w is 45 and segment 0 runs from -22.5 to 22.5, which becomes 338 to 22 after
    // rounding halves to even and wrapping.
    const double w = 360.0 / n;
    for (qint32 s = 0; s < n; ++s) {
        const qint32 upper = qint32(std::nearbyint(s * w + w / 2)) % 360;
        qint32 lower = qint32(std::nearbyint(s * w - w / 2)) % 360;
        // The remainder of a negative number is negative in C++: -22 stays -22 and needs 360 added
        // to become 338.
        if (lower < 0)
            lower += 360;
        // The lower border belongs to the segment and the upper one does not, so with 8 segments
        // 22 falls in segment 1, which runs from 22 to 68. If lower is greater than upper, the
        // segment crosses 0 and is tested in two parts; there 360 is accepted as well. Angles
        // below 0 or above 360 match nothing.
        if (lower <= upper) {
            if (Angle >= lower && Angle < upper)
                return s;
        } else if ((Angle >= 0 && Angle < upper) || (Angle >= lower && Angle <= 360)) {
            return s;
        }
    }
    return -1;
}

qint32 TKClass_KDChartRose::ValueClassOf(double Value) const
{
    using namespace TK_KDChartRose_impl;
    const qint32 c = ValueSegmentCount();
    for (qint32 k = 0; k < c; ++k) {
        // Classes are equally wide and include their upper border. With values from 10 to 50 and 4
        // classes the borders are 20, 30, 40 and 50, so 20 is in class 0 and 21 in class 1. If all
        // values are equal, the width is 0 and they all land in class 0.
        if (Value <= FMin + (FMax - FMin) / c * (k + 1))
            return k;
    }
    return -1;
}

void TKClass_KDChartRose::Calculate(const TKClass_KolvexObject& Object)
{
    using namespace TK_KDChartRose_impl;
    const qint32 n = AngleSegmentCount();
    const qint32 c = ValueSegmentCount();
    // 1. One table per angle segment.
    FSegmentTables->FreeAll();
    // The tables are rebuilt on each call, so pointers from an earlier SegmentTable call must not
    // be kept across Calculate.
    for (qint32 s = 0; s < n; ++s) {
        auto* table = ObjectAs<TKClass_Table>(FSegmentTables->AddClassToCollection(ClassOf<TKClass_Table>()));
        addSegmentFields(*table);
    }
    // The counts belong to the angle segments (the petals).
    FValueCountsPerValRange = QList<qint32>(n, 0);
    FMin = FMax = std::numeric_limits<double>::quiet_NaN();
    // Without an angle segment nothing is classified: no petal and no circle.
    if (n == 0) {
        ClearResults();
        FCircleCount = 0;
        FValue_MESCount = 0;
        FValueCountsPerValRange.clear();
        return;
    }
    // 2. Classify by angle.
    const TKClass_AngleParam* angleParam = AngleParam();
    const TKClass_ValueParam* valueParam = ValueParam();
    bool first = true;
    if (FInputTable && angleParam && valueParam) {
        for (qsizetype i = 0; i < FInputTable->GetRecordCount(); ++i) {
            const TKClass_Record* record = FInputTable->GetRecord(i);
            double angle = 0.0;
            // Records are dropped one by one: a text that is no number or an angle outside the
            // segments skips that record only. Such records enter neither the limits nor the
            // total, so the percentages refer to the accepted records.
            if (!record || !translatedNumber(Object, angleParam->Formula(), record, *FInputTable, angle))
                continue;
            const qint32 segment = AngleSegmentOf(angle);
            if (segment < 0)
                continue;
            double value = 0.0;
            if (!translatedNumber(Object, valueParam->Formula(), record, *FInputTable, value))
                continue;
            SegmentTable(segment)->AppendRecord()->SetValueReal(FieldTranslatedValue, 8, value);
            if (first) {
                // The first value has to replace the NaN directly. std::min and std::max with NaN
                // as first argument would return NaN again, and the limits would never be set.
                FMin = FMax = value;
                first = false;
            } else {
                FMin = std::min(FMin, value);
                FMax = std::max(FMax, value);
            }
        }
    }
    // 3. Classify by value.
    TKClass_ColoredSegmentDef* colored =
        valueParam && valueParam->SegmentDef() ? valueParam->SegmentDef()->GetColoredSegmentDef() : nullptr;
    // The gradient has to be calculated before its colours are read for the petal parts below.
    if (colored)
        colored->CalculateGradient();
    // A second pass is needed because the class borders depend on the final minimum and maximum.
    // Each record counts for its petal whatever its class, so the sum over all petals is the
    // number of accepted records.
    for (qint32 s = 0; s < n; ++s) {
        TKClass_Table* table = SegmentTable(s);
        for (qsizetype r = 0; r < table->GetRecordCount(); ++r) {
            TKClass_Record* record = table->GetRecord(r);
            record->SetValueReal(FieldValueSegment, 4, ValueClassOf(record->GetValueReal(FieldTranslatedValue)));
            ++FValueCountsPerValRange[s];
        }
    }
    // 4. Percentages.
    qint32 total = 0;
    qint32 largest = 0;
    for (const qint32 count : std::as_const(FValueCountsPerValRange)) {
        total += count;
        largest = std::max(largest, count);
    }
    if (total == 0) {
        FValueCountsPerValRange.clear();
        return;
    }
    FValue_MESCount = total;
    // The share of the longest petal in percent. Multiplying by 100.0 first makes this a
    // floating-point division: 10 of 20 records give 50, where integers would lose the fraction.
    const double d = largest * 100.0 / total;
    FEchtMaxPercent = d;
    // From 45 percent on the circles are 10 percent apart, below that 5. A share of 37 gives 7
    // circles, the last at 35 percent. GetCircleRadius and GetCircleRadiusName repeat the same
    // threshold and steps, so all three have to change together.
    FCircleCount = quint8(d >= 45 ? std::trunc(d / 10) : std::trunc(d / 5));
    // The scale goes up to the next multiple of 5, and an exact multiple stays: 37 gives 40, and
    // 50 stays 50. In the second case one circle fewer is counted, so 5 becomes 4.
    FMaxPercent = std::fmod(d, 5.0) == 0.0 ? d : (std::floor(d / 5.0) + 1.0) * 5.0;
    if (FEchtMaxPercent == FMaxPercent && FCircleCount > 0)
        --FCircleCount;
    // 5. The petal parts.
    ClearResults();
    const TKClass_ColorPalette* gradient = colored ? colored->GradienColors() : nullptr;
    // angleParam cannot be null here: without it no record would have been classified, and the
    // zero total would have ended the method above.
    const TRotationDir direction = angleParam->GetDirection();
    const double zero = angleParam->ZeroPosition();
    for (qint32 s = 0; s < n; ++s) {
        TKClass_Table* table = SegmentTable(s);
        table->SortByField(FieldValueSegment, u'N');
        // r is the inner end of the next part. The parts of a petal are stacked outwards from the
        // centre in class order, and empty classes add no length and no record.
        double r = 0.0;
        for (qint32 k = 0; k < c; ++k) {
            qint32 count = 0;
            for (qsizetype i = 0; i < table->GetRecordCount(); ++i) {
                if (qint32(table->GetRecord(i)->GetValueReal(FieldValueSegment)) == k)
                    ++count;
            }
            if (count == 0)
                continue;
            // The length is the share of all records, scaled so that FMaxPercent reaches 1. With
            // 20 records and a maximum of 50, a class of 5 records is 25 percent and adds 0.5.
            const double rNext = r + (100.0 / FMaxPercent) * (count * 100.0 / FValue_MESCount) / 100.0;
            double g = s * 360.0 / n;
            // The direction decides on which side of the zero position the segments follow.
            // Segment 2 of 8 lies 90 degrees away: g becomes zero + 90 for rot_positiv and zero -
            // 90 otherwise.
            if (direction == rot_positiv)
                g = -g;
            g = zero - g;
            // The part is laid out along the positive x axis as a rectangle from r to rNext, its
            // corners in order around the edge, and then each corner is turned about the origin by
            // g.
            const double corners[4][2] = {
                {r, kPetalHalfWidth}, {rNext, kPetalHalfWidth}, {rNext, -kPetalHalfWidth}, {r, -kPetalHalfWidth}};
            TKClass_Record* part = FResultTable->AppendRecord();
            for (int p = 0; p < 4; ++p) {
                double x = 0.0;
                double y = 0.0;
                RotatePoint(x, y, corners[p][0], corners[p][1], 0, 0, g);
                part->SetValueReal(2 * p, 8, x);
                part->SetValueReal(2 * p + 1, 8, y);
            }
            // A class beyond the end of the palette gets no colour written, and its corners are
            // still stored.
            if (gradient && k < gradient->Count())
                part->SetValueReal(FieldColor, 8, gradient->GetColor(k));
            r = rNext;
        }
    }
    // 6.
    FValueCountsPerValRange.clear();
}

void TKClass_KDChartRose::CalcSegmentPoints(double X, double Y)
{
    using namespace TK_KDChartRose_impl;
    FSegmentPoints->FreeAll();
    const qint32 n = AngleSegmentCount();
    for (qint32 i = 0; i < n; ++i) {
        double x = 0.0;
        double y = 0.0;
        // Turns the given start point about the origin in equal steps, so 4 segments give points
        // at 0, 90, 180 and 270 degrees from it. The point's index is the segment number. Zero
        // position and direction are not applied here, so the start point passed in fixes where
        // the first one lies.
        RotatePoint(x, y, X, Y, 0, 0, i * 360.0 / n);
        FSegmentPoints->AddPoint(x, y, 0);
    }
}

TKClass_WorldPoint3D* TKClass_KDChartRose::GetAngleSemgentPoint(qsizetype Index) const
{
    using namespace TK_KDChartRose_impl;
    return FSegmentPoints ? FSegmentPoints->Point(Index) : nullptr;
}

double TKClass_KDChartRose::GetCircleRadius(qint32 K) const
{
    using namespace TK_KDChartRose_impl;
    // Circle K stands for K times 10 or K times 5 percent, by the same threshold as in Calculate.
    // The radius is relative to the longest petal's share: with a share of 50, circle 1 has radius
    // 0.2. A share of 0, as before the first calculation, gives 0 and avoids the division.
    const double percent = FEchtMaxPercent >= 45 ? K * 10.0 : K * 5.0;
    return FEchtMaxPercent != 0.0 ? percent / FEchtMaxPercent : 0.0;
}

QString TKClass_KDChartRose::GetCircleRadiusName(qint32 K) const
{
    using namespace TK_KDChartRose_impl;
    const double percent = FEchtMaxPercent >= 45 ? K * 10.0 : K * 5.0;
    // The label is the plain percentage, not the radius: circle 3 reads "30%" for a share of 50
    // and "15%" for a share of 37.
    return QString::number(qint64(std::nearbyint(percent))) + u'%';
}

double TKClass_KDChartRose::GetBorderValue(qint32 K) const
{
    using namespace TK_KDChartRose_impl;
    const qint32 c = ValueSegmentCount();
    // Border 0 is the minimum and border c the maximum; from 10 to 50 with 4 classes, border 1 is
    // 20. This is the same formula as in ValueClassOf, so borders and classification agree only if
    // both change together. Before any value is read the result is NaN.
    return c != 0 ? FMin + (FMax - FMin) / c * K : FMin;
}

void TKClass_KDChartRose::GetUsedDatTypes(TStringList& List) const
{
    using namespace TK_KDChartRose_impl;
    // The caller's list is emptied first, so earlier entries are lost even when neither parameter
    // exists.
    List.Clear();
    if (const TKClass_AngleParam* angle = AngleParam())
        GetMacroPrefixes(angle->Formula(), List);
    if (const TKClass_ValueParam* value = ValueParam())
        GetMacroPrefixes(value->Formula(), List);
}

QString TKClass_KDChartRose::UserClassName() const
{
    using namespace TK_KDChartRose_impl;
    return MessageText(kMsgRosechart);
}
