// STORED FORMAT: single charts. A change needs a round-trip test.
#include "graphics/charts/model/TK_KDSingleCharts.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/KolvexProgramPalette.h"
#include "core/model/TK_Property.h"
#include "core/util/MacroTexts.h"
#include "core/util/NumberUtils.h"
#include "graphics/charts/TK_KDChartDataSource.h"
#include "graphics/primitives/TK_ColorPalette.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "tables/KolvexRecordFormula.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

#include <array>
#include <cmath>
#include <exception>
#include <numbers>

namespace TK_KDSingleCharts_impl {
namespace {

constexpr quint16 kMsgDiagramLayout = 3312;
constexpr quint16 kMsgParameter = 3050;
constexpr quint16 kMsgParameterList = 3700;
constexpr quint16 kMsgPieBarChart = 5753;
constexpr qint32 kHelpParameter = 5484;
constexpr qint32 kHelpParameterFill = 5470;
constexpr qint32 kHelpSingleCharts = 5465;
// The angles written to the result record are whole degrees after CalculatePercentAndAngles, so
// four decimals lose nothing.
constexpr quint8 kAngleDecimals = 4;

// The palette entry of a new parameter by its position modulo 14.
constexpr std::array<qint32, 14> kDefaultPaletteEntries = {9, 10, 11, 12, 13, 14, 8, 7, 6, 5, 4, 3, 2, 1};

// nearbyint follows the current floating-point rounding mode. In the default mode ties go to the
// even neighbour: 72.5 becomes 72 and 73.5 becomes 74.
double roundHalfEven(double value)
{
    using namespace TK_KDSingleCharts_impl;
    return std::nearbyint(value);
}

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

} // namespace
} // namespace TK_KDSingleCharts_impl


// ---- TKClass_KDChartTemplateSingleCharts ----

void TKClass_KDChartTemplateSingleCharts::InitProperties()
{
    using namespace TK_KDSingleCharts_impl;
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjContour, 1);
    // Only a newly created switch is set to false; an existing value is kept.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropBackGroundOpaque))
        SetBackGroundOpaque(false);
}

TKClass_Line* TKClass_KDChartTemplateSingleCharts::Contour() const
{
    using namespace TK_KDSingleCharts_impl;
    return GetObjectAs<TKClass_Line>(ObjContour);
}

QString TKClass_KDChartTemplateSingleCharts::UserClassName() const
{
    using namespace TK_KDSingleCharts_impl;
    return MessageText(kMsgDiagramLayout);
}

// ---- TKClass_SingleChartParam ----

void TKClass_SingleChartParam::InitProperties()
{
    using namespace TK_KDSingleCharts_impl;
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropFormula);
    InitProperty(ClassOf<TK_PropertyString>(), PropTitle);
    // The fill is prepared only when it is new; doing so each time would overwrite a fill the user
    // has already set.
    if (InitKolvexClass(ClassOf<TKClass_SignOutLine>(), ObjSignOutLine))
        SignOutLine()->PrepareSymbolSignOutLine();
}

// These fields are results, not stored properties: Value comes from a formula or a statistic,
// Angle from the shares or a result record, and the two points from the RecalcCoordinates methods.
// Until one of those has run they are all 0.
void TKClass_SingleChartParam::InitRuntimeFields()
{
    using namespace TK_KDSingleCharts_impl;
    TK_Kolvex::InitRuntimeFields();
    Value = 0.0;
    PercentValue = 0.0;
    Angle = 0.0;
    xp1 = yp1 = xp2 = yp2 = 0;
}

void TKClass_SingleChartParam::InitHelpClassID()
{
    using namespace TK_KDSingleCharts_impl;
    FHelpClassID = kHelpParameter;
    if (TKClass_SignOutLine* fill = SignOutLine())
        fill->SetHelpClassID(kHelpParameterFill);
}

TKClass_SignOutLine* TKClass_SingleChartParam::SignOutLine() const
{
    using namespace TK_KDSingleCharts_impl;
    return GetObjectAs<TKClass_SignOutLine>(ObjSignOutLine);
}

// The title wins over the formula, and the formula over the general message, so a parameter
// without either still has a caption.
QString TKClass_SingleChartParam::UserClassName() const
{
    using namespace TK_KDSingleCharts_impl;
    if (!Title().isEmpty())
        return Title();
    if (!Formula().isEmpty())
        return Formula();
    return MessageText(kMsgParameter);
}

// Gives a new parameter a sign colour according to its place in the list, so that neighbours
// differ. Position 0 takes palette entry 9 and position 6 entry 8; position 14 is 0 modulo 14 and
// starts again with entry 9.
void TKClass_SingleChartParam::AfterAddCollectionItem()
{
    using namespace TK_KDSingleCharts_impl;
    TK_Kolvex::AfterAddCollectionItem();
    try {
        const qsizetype position = CollectionIndex();
        // A negative position would keep its sign through the modulo and become a huge array index
        // after the cast to size_t.
        if (position < 0)
            return;
        const qint32 entry = kDefaultPaletteEntries[std::size_t(position % qsizetype(kDefaultPaletteEntries.size()))];
        const auto* palette = dynamic_cast<const TKClass_ColorPalette*>(KolvexProgramColorPalette());
        TKClass_SignOutLine* fill = SignOutLine();
        // Where the palette is too short, or the fill has no sign or colours, the parameter keeps
        // the colour it was created with.
        if (palette && entry < palette->Count() && fill && fill->Sign() && fill->Sign()->Colors())
            fill->Sign()->Colors()->SetSignColor(palette->GetColor(entry));
    } catch (const std::exception&) {
        // The default colour is a convenience only.
    }
}

void TKClass_SingleChartParam::TreeViewUI_CreateChildNodes()
{
    using namespace TK_KDSingleCharts_impl;
    if (TKClass_SignOutLine* fill = SignOutLine())
        TreeViewUI_AddChildClass(fill);
}

TK_Kolvex* TKClass_SingleChartParam::GetFrameInfoHandler()
{
    using namespace TK_KDSingleCharts_impl;
    if (TK_Kolvex* element = GetParentGraphicElementar())
        return element;
    return TK_Kolvex::GetFrameInfoHandler();
}

// ---- TKClass_SingleChartParams ----

void TKClass_SingleChartParams::InitProperties()
{
    using namespace TK_KDSingleCharts_impl;
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_SingleChartParam>());
}

TKClass_SingleChartParam* TKClass_SingleChartParams::Param(qsizetype index) const
{
    using namespace TK_KDSingleCharts_impl;
    return ObjectAs<TKClass_SingleChartParam>(CollectionItemClass(index));
}

TKClass_SingleChartParam* TKClass_SingleChartParams::AddParam()
{
    using namespace TK_KDSingleCharts_impl;
    return ObjectAs<TKClass_SingleChartParam>(AddClassToCollection(ClassOf<TKClass_SingleChartParam>()));
}

// Turns the values into percentages and whole-degree angles in two passes, since each share needs
// the total first. Values 1, 1 and 5 give a total of 7 and angles of 51, 51 and 257; the sum is
// 359, so the largest slice grows to 258. PercentValue stays unrounded and isn't touched by the
// correction.
void TKClass_SingleChartParams::CalculatePercentAndAngles()
{
    using namespace TK_KDSingleCharts_impl;
    const qsizetype count = Count();
    if (count == 0)
        return;
    double total = 0.0;
    for (qsizetype i = 0; i < count; ++i) {
        // Only values above 0 count towards the total. A negative value would otherwise shrink it
        // and push the other shares over 100 percent.
        if (const TKClass_SingleChartParam* param = Param(i); param && param->Value > 0)
            total += param->Value;
    }
    double angleSum = 0.0;
    TKClass_SingleChartParam* largest = nullptr;
    for (qsizetype i = 0; i < count; ++i) {
        TKClass_SingleChartParam* param = Param(i);
        if (!param)
            continue;
        // Zero, negative and NaN values fail the first test and get an empty slice.
        if (param->Value > 0 && total != 0) {
            param->PercentValue = param->Value * 100.0 / total;
            param->Angle = roundHalfEven(param->PercentValue * 360.0 / 100.0);
            angleSum += param->Angle;
        } else {
            param->PercentValue = 0.0;
            param->Angle = 0.0;
        }
        // With >= the last of several equally large slices is chosen. The largest one takes the
        // correction because a degree shows least there.
        if (!largest || param->Angle >= largest->Angle)
            largest = param;
    }
    // One correction of one degree only; without a value above 0 there is no slice to correct.
    if (!largest || total == 0)
        return;
    // The sum can miss 360 because each angle was rounded by itself.
    if (angleSum < 360.0)
        largest->Angle += 1.0;
    else if (angleSum > 360.0)
        largest->Angle -= 1.0;
}

// Evaluates the formula of each parameter for the same record. The angles follow only after the
// loop, since a share depends on the values of all parameters.
void TKClass_SingleChartParams::SetValuesFromRecord(const TKClass_Record& Record, const TKClass_FieldDefs& FieldDefs)
{
    using namespace TK_KDSingleCharts_impl;
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TKClass_SingleChartParam* param = Param(i)) {
            bool ok = false;
            param->Value = CalculateFormulaForRecord(param->Formula(), Record, FieldDefs, 0, ok);
        }
    }
    CalculatePercentAndAngles();
}

// Fills each value from a statistic over a whole column of the input table, then appends one
// record with the resulting angles to the output table. The first parameter must name both a field
// and a function; a later one without a function uses the function of the first. With an empty
// list the loop is skipped, a record is still appended and the result is true.
bool TKClass_SingleChartParams::PrepareStatisticTable(const TKClass_Table& InputTable, TKClass_Table& OutputTable)
{
    using namespace TK_KDSingleCharts_impl;
    QString firstFunction;
    QString arguments;
    const TKClass_FieldDefs* fieldDefs = InputTable.GetFieldDefs();
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_SingleChartParam* param = Param(i);
        if (!param)
            continue;
        QString name;
        QString lead;
        QString trail;
        QString afterAt;
        QString condition;
        bool percent = false;
        ParseMacroSpec(param->Formula(), name, lead, trail, afterAt, condition, percent);
        QString function;
        QString ownArguments;
        const bool hasFunction = SplitFunctionCall(function, afterAt, ownArguments) && !function.isEmpty();
        if (i == 0) {
            // This refusal comes before a value has been changed or a record appended, so on false
            // the output table is as it was.
            if (name.isEmpty() || !hasFunction)
                return false;
            firstFunction = function;
        }
        if (hasFunction)
            arguments = ownArguments;
        else
            function = firstFunction;
        // Reset first, so that a parameter whose field isn't in the table gets an empty slice and
        // not the value of an earlier run.
        param->Value = 0.0;
        qint32 fieldIndex = -1;
        const TKClass_FieldDef* fieldDef = fieldDefs ? fieldDefs->FindFieldDef(name, fieldIndex) : nullptr;
        if (fieldDef && fieldIndex >= 0) {
            QString result;
            InputTable.CalculateStatisticMacro(fieldDef, fieldIndex, result, arguments, function);
            param->Value = StrToRealDef0(result);
        }
    }
    // Must stand between the loop and the record: the record takes the angles, not the values.
    CalculatePercentAndAngles();
    if (TKClass_Record* record = OutputTable.AppendRecord())
        AttachResultsToRecord(*record);
    return true;
}

// The column number is the position of the parameter in the list. Both RecalcCoordinates methods
// read the angles back by the same position, so adding, removing or moving parameters in between
// would assign angles to the wrong ones.
void TKClass_SingleChartParams::AttachResultsToRecord(TKClass_Record& Record) const
{
    using namespace TK_KDSingleCharts_impl;
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TKClass_SingleChartParam* param = Param(i))
            Record.SetValueReal(qint32(i), kAngleDecimals, param->Angle);
    }
}

// Lays the slices end to end around the circle, beginning at the point Radius above the centre
// (smaller y) and moving towards smaller x first. With centre (100, 100), radius 50 and angles 90
// and 270, the first slice runs from (100, 50) to (50, 100) and the second from there back to
// (100, 50).
void TKClass_SingleChartParams::RecalcCoordinatesPie(const TKClass_Record& ResultRecord, qint32 CenterX, qint32 CenterY,
                                                      qint32 Radius)
{
    using namespace TK_KDSingleCharts_impl;
    qint32 angle = 0;
    qint32 startX = CenterX;
    qint32 startY = CenterY - Radius;
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_SingleChartParam* param = Param(i);
        if (!param)
            continue;
        // The angle from the record replaces the one held by the parameter; Value and PercentValue
        // are left alone and may belong to another record.
        param->Angle = ResultRecord.GetValueReal(qint32(i));
        param->xp1 = startX;
        param->yp1 = startY;
        // The running angle is kept between 0 and 359 for positive input. A slice of 360 degrees
        // therefore ends where it starts, just as one of 0 degrees does, and only Angle tells them
        // apart.
        angle = qint32(roundHalfEven(angle + param->Angle)) % 360;
        param->xp2 = CenterX - qint32(roundHalfEven(std::sin(radians(angle)) * Radius));
        param->yp2 = CenterY - qint32(roundHalfEven(Radius * std::cos(radians(angle))));
        // Reusing the rounded end point as the next start keeps neighbouring slices joined without
        // a gap.
        startX = param->xp2;
        startY = param->yp2;
    }
}

// Sets two opposite corners for each bar: (xp1, yp1) on the base line at the left, (xp2, yp2) at
// the top right. Heights are relative to the largest angle, which gets FullHeight. Angles of 51,
// 51 and 258 with a full height of 100 give bars of 20, 20 and 100.
void TKClass_SingleChartParams::RecalcCoordinatesBar(const TKClass_Record& ResultRecord, qint32 LeftX, qint32 BaseY,
                                                      qint32 TotalWidth, qint32 FullHeight)
{
    using namespace TK_KDSingleCharts_impl;
    const qsizetype count = Count();
    // An empty list must leave here, as the width below is divided by the count.
    if (count == 0)
        return;
    // The largest angle has to be known before the first bar can be scaled, hence the separate
    // loop, which also loads the angles from the record.
    double largest = 0.0;
    for (qsizetype i = 0; i < count; ++i) {
        if (TKClass_SingleChartParam* param = Param(i)) {
            param->Angle = ResultRecord.GetValueReal(qint32(i));
            largest = std::max(largest, param->Angle);
        }
    }
    // Integer division drops the remainder: a total width of 100 for three bars gives 33 each, and
    // the last unit at the right stays free.
    const qint32 width = TotalWidth / qint32(count);
    qint32 left = LeftX;
    for (qsizetype i = 0; i < count; ++i) {
        TKClass_SingleChartParam* param = Param(i);
        if (!param)
            continue;
        param->xp1 = left;
        param->yp1 = BaseY;
        param->xp2 = param->xp1 + width;
        // Without a value above 0 every bar has the height 0.
        const double share = largest > 0 ? param->Angle / largest : 0.0;
        param->yp2 = BaseY - qint32(roundHalfEven(share * FullHeight));
        // The next bar begins at the right edge of this one, so the bars touch.
        left = param->xp2;
    }
}

// Passes each formula on with the caller's list, which isn't cleared here, so entries from several
// charts can be gathered in one list.
void TKClass_SingleChartParams::GetUsedDatTypes(TStringList& List) const
{
    using namespace TK_KDSingleCharts_impl;
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TKClass_SingleChartParam* param = Param(i))
            GetMacroPrefixes(param->Formula(), List);
    }
}

QString TKClass_SingleChartParams::UserClassName() const
{
    using namespace TK_KDSingleCharts_impl;
    return MessageText(kMsgParameterList);
}

void TKClass_SingleChartParams::GetCollectionClassInfo(TCollectionOptions& options) const
{
    using namespace TK_KDSingleCharts_impl;
    // The base class fills the options first; calling it later could overwrite the settings below.
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_SingleChartParam>();
    options.CollectionFrameOption = tcfb_allbuttons;
    options.PropsMsg = 203;
    options.HintRes = 3256;
    options.MinItemCount = 0;
}

// ---- TKClass_KDSingleCharts ----

void TKClass_KDSingleCharts::InitProperties()
{
    using namespace TK_KDSingleCharts_impl;
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_KDChartDataSource>(), ObjKDChartDataSource, 1);
    InitKolvexClass(ClassOf<TKClass_SingleChartParams>(), ObjSingleChartParams, 2);
    // A new chart is a pie; an existing type is kept.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropChartType))
        SetChartType(kdpie);
    // The layout is created for each chart type, although the tree offers it only for a pie, so it
    // is there when a bar chart is switched to a pie.
    InitKolvexClass(ClassOf<TKClass_KDChartTemplateSingleCharts>(), ObjChartTemplateSingleCharts);
}

// The result table is a run-time object owned by the chart and isn't among the properties set up
// in InitProperties.
void TKClass_KDSingleCharts::InitRuntimeFields()
{
    using namespace TK_KDSingleCharts_impl;
    TK_Kolvex::InitRuntimeFields();
    FResultTable = TK_Kolvex::CreateRoot<TKClass_Table>();
}

void TKClass_KDSingleCharts::FreeRuntimeFields()
{
    using namespace TK_KDSingleCharts_impl;
    // Released before the base class clears its own run-time fields, the reverse of the order in
    // which they were set up.
    FResultTable.reset();
    TK_Kolvex::FreeRuntimeFields();
}

void TKClass_KDSingleCharts::InitHelpClassID()
{
    using namespace TK_KDSingleCharts_impl;
    FHelpClassID = kHelpSingleCharts;
}

TKClass_KDChartDataSource* TKClass_KDSingleCharts::KDChartDataSource() const
{
    using namespace TK_KDSingleCharts_impl;
    return GetObjectAs<TKClass_KDChartDataSource>(ObjKDChartDataSource);
}

TKClass_SingleChartParams* TKClass_KDSingleCharts::SingleChartParams() const
{
    using namespace TK_KDSingleCharts_impl;
    return GetObjectAs<TKClass_SingleChartParams>(ObjSingleChartParams);
}

// The byte is cast without a range check, so callers must cope with a value that isn't a named
// chart type.
TKDChartType TKClass_KDSingleCharts::GetChartType() const
{
    using namespace TK_KDSingleCharts_impl;
    return TKDChartType(GetPVByte(PropChartType));
}

// The enum's number is what gets stored, so reordering TKDChartType would change the type of
// existing charts.
void TKClass_KDSingleCharts::SetChartType(TKDChartType value)
{
    using namespace TK_KDSingleCharts_impl;
    SetPVByte(PropChartType, quint8(value));
}

TKClass_KDChartTemplateSingleCharts* TKClass_KDSingleCharts::ChartTemplateSingleCharts() const
{
    using namespace TK_KDSingleCharts_impl;
    return GetObjectAs<TKClass_KDChartTemplateSingleCharts>(ObjChartTemplateSingleCharts);
}

QString TKClass_KDSingleCharts::UserClassName() const
{
    using namespace TK_KDSingleCharts_impl;
    return MessageText(kMsgPieBarChart);
}

// Only the pie is tested for, so every other value shows image 262.
qint32 TKClass_KDSingleCharts::ClassImageIndex() const
{
    using namespace TK_KDSingleCharts_impl;
    return GetChartType() == kdpie ? 261 : 262;
}

void TKClass_KDSingleCharts::TreeViewUI_CreateChildNodes()
{
    using namespace TK_KDSingleCharts_impl;
    if (TKClass_KDChartDataSource* source = KDChartDataSource())
        TreeViewUI_AddChildClass(source);
    if (TKClass_SingleChartParams* params = SingleChartParams())
        TreeViewUI_AddChildClass(params);
    // The node depends on the current type, so the child nodes must be built again after the chart
    // type changes.
    if (GetChartType() == kdpie) {
        if (TKClass_KDChartTemplateSingleCharts* chartTemplate = ChartTemplateSingleCharts())
            TreeViewUI_AddChildClass(chartTemplate);
    }
}
