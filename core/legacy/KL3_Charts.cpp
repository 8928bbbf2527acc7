// STORED FORMAT (read only): a change needs a round-trip test against the legacy fixtures.
#include "core/legacy/KL3_Charts.h"

#include "core/collections/TStringList.h"

namespace KL3_Charts_impl {
namespace {

// The enumerations read here have quint8 as their fixed underlying type, so the cast is well
// defined for any byte, including one that has no name.
template <class E>
E readEnum(TSReader& reader)
{
    return static_cast<E>(reader.ReadByte());
}

} // namespace
} // namespace KL3_Charts_impl

namespace {
using KL3_Charts_impl::readEnum;
} // namespace

// Only a value strictly above the offset is reduced: 730120 becomes 36526, which is 1 January
// 2000, and 36526 itself comes back unchanged. The fraction that holds the time of day is kept.
double CorrectOldChartDate(double stored)
{
    return stored > OldChartDayOffset ? stored - OldChartDayOffset : stored;
}

// As in the other Load methods here, the order and the type of the reads are the stored layout. A
// read that is added, dropped or reordered shifts or swaps what follows.
void TCTO_KDChartBrush::Load(TSReader& reader)
{
    Color = reader.ReadInt32();
    Style = readEnum<KDChart::TBrushStyle>(reader);
}

void TCTO_KDChartPen::Load(TSReader& reader)
{
    Color = reader.ReadInt32();
    Mode = readEnum<KDChart::TPenMode>(reader);
    Style = readEnum<KDChart::TPenStyle>(reader);
    Width = reader.ReadInt16();
    Visible = reader.ReadBoolean();
}

void TCTO_KDChartFont::Load(TSReader& reader)
{
    Name = reader.ReadString();
    Height = reader.ReadInt16();
    Color = reader.ReadInt32();
    // The loop below only adds flags, so the set must start empty or a second Load would keep old
    // styles.
    Style = {};
    // Each style has a byte of its own, read whether set or not, so four bytes are consumed in
    // this order. The bytes 1, 0, 0, 1 give fsBold and fsStrikeOut, 0x9; a byte such as 2 counts
    // as not set.
    for (const KDChart::TFontStyle style : {KDChart::fsBold, KDChart::fsItalic, KDChart::fsUnderline, KDChart::fsStrikeOut}) {
        if (reader.ReadByte() == 1)
            Style |= style;
    }
}

void TCTO_KDChartAxisTitle::Load(TSReader& reader)
{
    Angle = reader.ReadInt16();
    Caption = reader.ReadString();
    Font = GetOld<TCTO_KDChartFont>(reader);
}

// Several neighbouring fields share a type, so exchanging two of them would still compile and load
// without an error, but with the values in the wrong places.
void TCTO_KDChartAxis::Load(TSReader& reader)
{
    Automatic = reader.ReadBoolean();
    // The maximum comes before the minimum, both for these flags and for the limits further down.
    AutomaticMaximum = reader.ReadBoolean();
    AutomaticMinimum = reader.ReadBoolean();
    Axis = GetOld<TCTO_KDChartPen>(reader);
    AxisValuesFormat = reader.ReadString();
    DateTimeFormat = reader.ReadString();
    ExactDateTime = reader.ReadBoolean();
    Grid = GetOld<TCTO_KDChartPen>(reader);
    Increment = reader.ReadDouble();
    Inverted = reader.ReadBoolean();
    Labels = reader.ReadBoolean();
    LabelsAngle = reader.ReadInt16();
    LabelsFont = GetOld<TCTO_KDChartFont>(reader);
    LabelsOnAxis = reader.ReadBoolean();
    LabelsSeparation = reader.ReadInt16();
    LabelsSize = reader.ReadInt16();
    LabelStyle = readEnum<KDChart::TAxisLabelStyle>(reader);
    Logarithmic = reader.ReadBoolean();
    Maximum = reader.ReadDouble();
    Minimum = reader.ReadDouble();
    MinorTickCount = reader.ReadInt16();
    MinorTickLength = reader.ReadInt16();
    MinorTicks = GetOld<TCTO_KDChartPen>(reader);
    RoundFirstLabel = reader.ReadBoolean();
    TickInnerLength = reader.ReadInt16();
    TickLength = reader.ReadInt16();
    TickOnLabelsOnly = reader.ReadBoolean();
    // The inner ticks' pen is stored ahead of the pen for the main ticks.
    TicksInner = GetOld<TCTO_KDChartPen>(reader);
    Ticks = GetOld<TCTO_KDChartPen>(reader);
    Title = GetOld<TCTO_KDChartAxisTitle>(reader);
    TitleSize = reader.ReadInt16();
    Visible = reader.ReadBoolean();
}

void TCTO_KDChartWall::Load(TSReader& reader)
{
    Brush = GetOld<TCTO_KDChartBrush>(reader);
    Color = reader.ReadInt32();
    Pen = GetOld<TCTO_KDChartPen>(reader);
}

// Constructor and destructor are defined here because the header only forward-declares
// TStringList, and the unique_ptr to it needs the complete type wherever it may delete the list.
TCTO_KDChartTitle::TCTO_KDChartTitle() = default;
TCTO_KDChartTitle::~TCTO_KDChartTitle() = default;

void TCTO_KDChartTitle::Load(TSReader& reader)
{
    AdjustFrame = reader.ReadBoolean();
    Alignment = readEnum<KDChart::TAlignment>(reader);
    Brush = GetOld<TCTO_KDChartBrush>(reader);
    Font = GetOld<TCTO_KDChartFont>(reader);
    Frame = GetOld<TCTO_KDChartPen>(reader);
    // The title is a list of lines with a stored form of its own, unlike the captions and names,
    // which are single strings.
    Text = ReadOldStrList70(reader);
    Visible = reader.ReadBoolean();
}

void TCTO_KDChartGradient::Load(TSReader& reader)
{
    Direction = readEnum<KDChart::TGradientDirection>(reader);
    StartColor = reader.ReadInt32();
    EndColor = reader.ReadInt32();
    Visible = reader.ReadBoolean();
}

void TCTO_KDChartLegend::Load(TSReader& reader)
{
    Alignment = readEnum<KDChart::TLegendAlignment>(reader);
    Color = reader.ReadInt32();
    ColorWidth = reader.ReadInt16();
    DividingLines = GetOld<TCTO_KDChartPen>(reader);
    Font = GetOld<TCTO_KDChartFont>(reader);
    Frame = GetOld<TCTO_KDChartPen>(reader);
    Inverted = reader.ReadBoolean();
    LegendStyle = readEnum<KDChart::TLegendStyle>(reader);
    ShadowColor = reader.ReadInt32();
    ShadowSize = reader.ReadInt16();
    TextStyle = readEnum<KDChart::TLegendTextStyle>(reader);
    Visible = reader.ReadBoolean();
    ResizeChart = reader.ReadBoolean();
    HorizMargin = reader.ReadInt16();
    VertMargin = reader.ReadInt16();
    TopPos = reader.ReadInt16();
    // A 32-bit value after three 16-bit ones. Reading it with the wrong width would misplace the
    // chart's margins, which TCTO_KDChart::Load reads straight after the legend.
    FirstValue = reader.ReadInt32();
}

void TCTO_KDSeriesPointer::Load(TSReader& reader)
{
    // The pen comes before the brush here, while walls, titles, bars and areas store the brush
    // first.
    Pen = GetOld<TCTO_KDChartPen>(reader);
    Brush = GetOld<TCTO_KDChartBrush>(reader);
    Style = readEnum<KDChart::TSeriesPointerStyle>(reader);
    HorizSize = reader.ReadInt16();
    VertSize = reader.ReadInt16();
    Visible = reader.ReadBoolean();
    Draw3d = reader.ReadBoolean();
    InflateMargins = reader.ReadBoolean();
}

// Reads the part common to the series classes; the derived Load methods call it first and then
// read their own fields.
void TCTO_KDBaseSeries::Load(TSReader& reader)
{
    // The strings of a series come in three stored forms: this descriptor, plain strings, and
    // InvId at the end through ReadString16. Each field needs its own read call, although all of
    // them end up as QString.
    DatTypDesc = reader.ReadShortDescriptor();
    FField = reader.ReadString();
    Name = reader.ReadString();
    FieldNr = reader.ReadInt16();
    IdIndex = reader.ReadInt16();
    ShowZero = reader.ReadBoolean();
    Aggregation = reader.ReadInt16();
    Typ = reader.ReadInt16();
    // These two factors go through ReadReal, while the axis limits use ReadDouble. The member type
    // is double in both cases, so it does not tell which call is right.
    Faktor = reader.ReadReal();
    UnderLimit = reader.ReadReal();
    ShowInLegend = reader.ReadBoolean();
    XValueDateTime = reader.ReadBoolean();
    YValueDateTime = reader.ReadBoolean();
    HorAxis = reader.ReadInt16();
    VertAxis = reader.ReadInt16();
    Comment = reader.ReadString();
    Invert = reader.ReadBoolean();
    InvId = reader.ReadString16();
}

void TCTO_KDPointSeries::Load(TSReader& reader)
{
    TCTO_KDBaseSeries::Load(reader);
    Pointer = GetOld<TCTO_KDSeriesPointer>(reader);
}

void TCTO_KDLineSeries::Load(TSReader& reader)
{
    TCTO_KDBaseSeries::Load(reader);
    LinePen = GetOld<TCTO_KDChartPen>(reader);
    // A line stores only the style byte of its brush, not a brush object with a colour as bars and
    // areas do.
    LineBrush = readEnum<KDChart::TBrushStyle>(reader);
    Pointer = GetOld<TCTO_KDSeriesPointer>(reader);
    Stairs = reader.ReadBoolean();
    InvertedStairs = reader.ReadBoolean();
}

void TCTO_KDBarSeries::Load(TSReader& reader)
{
    TCTO_KDBaseSeries::Load(reader);
    BarBrush = GetOld<TCTO_KDChartBrush>(reader);
    BarPen = GetOld<TCTO_KDChartPen>(reader);
    BarStyle = readEnum<KDChart::TBarStyle>(reader);
    MultiBar = readEnum<KDChart::TMultiBar>(reader);
}

void TCTO_KDAreaSeries::Load(TSReader& reader)
{
    TCTO_KDBaseSeries::Load(reader);
    AreaBrush = GetOld<TCTO_KDChartBrush>(reader);
    AreaPen = GetOld<TCTO_KDChartPen>(reader);
}

// Reads the chart's own header and then the settings, with the nested objects in line between the
// plain values. TCTO_KDZeitreihe::Load runs this first and goes on from where it stops, so it has
// to consume the chart completely.
void TCTO_KDChart::Load(TSReader& reader)
{
    ReadOldStreamHeader(reader, osf_Chart);
    Color = reader.ReadInt32();
    Brush = GetOld<TCTO_KDChartBrush>(reader);
    BevelInner = readEnum<KDChart::TBevelCut>(reader);
    BevelOuter = readEnum<KDChart::TBevelCut>(reader);
    BevelWidth = reader.ReadInt16();
    BorderWidth = reader.ReadInt16();
    BorderStyle = readEnum<KDChart::TBorderStyle>(reader);
    AxisVisible = reader.ReadBoolean();
    BackColor = reader.ReadInt32();
    BottomAxis = GetOld<TCTO_KDChartAxis>(reader);
    BottomWall = GetOld<TCTO_KDChartWall>(reader);
    Chart3dPercent = reader.ReadInt16();
    ClipPoints = reader.ReadBoolean();
    Foot = GetOld<TCTO_KDChartTitle>(reader);
    Frame = GetOld<TCTO_KDChartPen>(reader);
    Gradient = GetOld<TCTO_KDChartGradient>(reader);
    LeftAxis = GetOld<TCTO_KDChartAxis>(reader);
    LeftWall = GetOld<TCTO_KDChartWall>(reader);
    Legend = GetOld<TCTO_KDChartLegend>(reader);
    MarginBottom = reader.ReadInt16();
    MarginLeft = reader.ReadInt16();
    MarginRight = reader.ReadInt16();
    MarginTop = reader.ReadInt16();
    RightAxis = GetOld<TCTO_KDChartAxis>(reader);
    Title = GetOld<TCTO_KDChartTitle>(reader);
    TopAxis = GetOld<TCTO_KDChartAxis>(reader);
    View3D = reader.ReadBoolean();
    View3DWalls = reader.ReadBoolean();
    // Cleared before reading, so a chart loaded again from a stream without series does not keep
    // its former list; SeriesCount() then gives 0.
    SeriesList.reset();
    // The stream holds a plain TColl, not a TCTO_KDSeriesList, so the items are read into a
    // temporary collection and handed over.
    if (TKOwned<TColl> stored = GetOldColl(reader, ClassOf<TCTO_KDBaseSeries>())) {
        SeriesList.reset(new TCTO_KDSeriesList());
        SeriesList->AssignColl(*stored);
        // Both collections refer to the same series after AssignColl. The temporary one lets go of
        // them before it is destroyed at the end of the block, which leaves SeriesList as their
        // one owner; done before AssignColl, there would be nothing left to take over.
        stored->DeleteAll();
    }
    Comment = reader.ReadString();
    MetaResolutionX = reader.ReadInt16();
    MetaResolutionY = reader.ReadInt16();
}

void TCTO_KDZeitreihe::Load(TSReader& reader)
{
    TCTO_KDChart::Load(reader);
    // A second header separates the chart from the time-line part; it must be read before
    // ChartType, or the header's bytes would be taken for the fields.
    ReadOldStreamHeader(reader, osf_TimeLine);
    ChartType = reader.ReadByte();
    // Each date is corrected on its own as it is read, so later code finds both in the same day
    // count, even if only one was stored in the old one.
    FirstDate = CorrectOldChartDate(reader.ReadDouble());
    LastDate = CorrectOldChartDate(reader.ReadDouble());
    DateAutomatic = reader.ReadBoolean();
}

// Ties each class to the number that stands for it in stored data. The numbers are part of the
// format: one that is changed or given to another class no longer fits existing files.
void RegisterOldChartClasses()
{
    RegisterStreamClass<TCTO_KDChartBrush>(3500);
    RegisterStreamClass<TCTO_KDChartPen>(3501);
    RegisterStreamClass<TCTO_KDChartFont>(3502);
    RegisterStreamClass<TCTO_KDSeriesPointer>(3503);
    RegisterStreamClass<TCTO_KDChartWall>(3504);
    RegisterStreamClass<TCTO_KDChartGradient>(3505);
    RegisterStreamClass<TCTO_KDChartTitle>(3506);
    RegisterStreamClass<TCTO_KDChartAxisTitle>(3507);
    RegisterStreamClass<TCTO_KDChartLegend>(3508);
    RegisterStreamClass<TCTO_KDChartAxis>(3509);
    // The base class is registered beside its four derived kinds, so a series can also be stored
    // as a plain one. TCTO_KDSeriesList is absent because it is filled from a TColl and never read
    // under a number of its own.
    RegisterStreamClass<TCTO_KDBaseSeries>(3550);
    RegisterStreamClass<TCTO_KDPointSeries>(3551);
    RegisterStreamClass<TCTO_KDLineSeries>(3552);
    RegisterStreamClass<TCTO_KDBarSeries>(3553);
    RegisterStreamClass<TCTO_KDAreaSeries>(3554);
    RegisterStreamClass<TCTO_KDChart>(3555);
    RegisterStreamClass<TCTO_KDZeitreihe>(3556);
}
