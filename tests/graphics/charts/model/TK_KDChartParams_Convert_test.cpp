/*
 * Builds chart records of the old format by hand, converts them with CONV3TO5 and checks the
 * time-line chart parameters that come out. The conversion tests fill the fixture's Chart through
 * Add, call Converted and read the result through SeriesOf. Converted series keep the order in
 * which they were added, apart from those that become calculated lines, so tables of expected
 * values are compared by index. The tests of KDChartConversionRules need no chart and call the
 * rules directly. The last test takes the long way: it loads a whole old document from bytes,
 * converts it on loading, then saves and reloads the result.
 */
#include "graphics/charts/model/TK_KDChartParams.h"

#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_Charts.h"
#include "core/legacy/KL3_GraphicElements.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/FormatSettings.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "graphics/charts/TK_KDTimeAxisRange.h"
#include "graphics/charts/TK_KDTimeAxisScale.h"
#include "graphics/charts/TK_KDTimeAxisText.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/charts/model/TK_KDChart.h"
#include "graphics/charts/model/TK_KDChartSerie.h"
#include "graphics/charts/model/TK_KDChartTemplate.h"
#include "graphics/charts/timelines/TK_KDTimeLineAxis.h"
#include "graphics/charts/timelines/TK_KDTimeLineChart.h"
#include "graphics/charts/timelines/TK_KDTimeLineSerie.h"
#include "graphics/charts/timelines/TK_KDTimeLineSeries.h"
#include "graphics/charts/timelines/TK_KDTimeLineSettings.h"
#include "graphics/charts/timelines/TK_KDTimeLineSpecial.h"
#include "graphics/document/TK_DataSeqSymbol.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_Graphic_Convert.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_SingleSymbol.h"
#include "projects/KolvexObjectStart.h"
#include "tests/core/legacy/KL3_Graphic_fixture.h"
#include "tests/graphics/charts/model/KDChartModel_fixture.h"

#include <QtCore/QBuffer>

using namespace Qt::StringLiterals;

namespace TK_KDChartParams_Convert_test {
namespace {

// Hand-built records of the previous version, as its loaders give them.
template <class T>
TKOwned<T> Old()
{
    // Old records come from plain new, unlike the current classes, which the tests create through
    // CreateRoot. The builders below set a few members; the others keep what the record's own
    // construction gives them.
    return TKOwned<T>(new T);
}

// The caller owns the pen. It is either moved into a record or used as a temporary through get(),
// which is valid until the end of that full expression.
TKOwned<TCTO_KDChartPen> Pen(KDChart::TPenStyle Style, qint32 Color, qint16 Width)
{
    TKOwned<TCTO_KDChartPen> pen = Old<TCTO_KDChartPen>();
    pen->Style = Style;
    pen->Color = Color;
    pen->Width = Width;
    return pen;
}

TKOwned<TCTO_KDChartBrush> Brush(KDChart::TBrushStyle Style, qint32 Color)
{
    TKOwned<TCTO_KDChartBrush> brush = Old<TCTO_KDChartBrush>();
    brush->Style = Style;
    brush->Color = Color;
    return brush;
}

// Height is the old font height, which the conversion turns into a size: -16 becomes 12. Style is
// a set of flags, so several can be combined.
TKOwned<TCTO_KDChartFont> Font(const QString& Name, qint16 Height, qint32 Color, KDChart::TFontStyles Style)
{
    TKOwned<TCTO_KDChartFont> font = Old<TCTO_KDChartFont>();
    font->Name = Name;
    font->Height = Height;
    font->Color = Color;
    font->Style = Style;
    return font;
}

// A data series of Typ 0 on data type GWS and field WERT.
template <class T>
TKOwned<T> Series(const QString& Name, qint16 Typ = 0, qint16 IdIndex = 0)
{
    TKOwned<T> series = Old<T>();
    series->DatTypDesc = u"GWS"_s;
    series->FField = u"WERT"_s;
    series->Name = Name;
    series->Typ = Typ;
    series->IdIndex = IdIndex;
    series->Faktor = 1.0;
    // A converted series that is not in the legend draws nothing, so the default has to be true
    // for the graphic checks to see anything.
    series->ShowInLegend = true;
    return series;
}

// Holds one old chart per test and the steps to fill and convert it. Tests change the records
// through the pointers from Add before they call Converted.
class KDChartConvertTest : public KDChartModelFixture {
protected:
    // With the old stream classes and what the frames of old documents hold.
    void RegisterClasses() override
    {
        KDChartModelFixture::RegisterClasses();
        RegisterCollStreamClasses();
        RegisterOldStreamClasses();
        RegisterPictureStreamClasses();
        // The class registry may already hold these classes, so each group is registered only if
        // one class picked from it is absent.
        if (!KolvexClassRegistered(u"TKClass_KolvexObject"_s))
            RegisterKolvexObjectClasses();
        if (!KolvexClassRegistered(u"TKClass_ProjectParams"_s))
            RegisterProjectDatabaseClasses();
    }
    void SetUp() override
    {
        KDChartModelFixture::SetUp();
        Chart = Old<TCTO_KDZeitreihe>();
        // Add inserts into this list without checking it, so the list must exist before the first
        // series is added.
        Chart->SeriesList = Old<TCTO_KDSeriesList>();
    }

    // Hands the series over to the chart's list and returns a borrowed pointer, so that a test can
    // go on filling the record after the insertion. The pointer is taken before release() empties
    // the owner. Inside this method the parameter hides the Series builder.
    template <class T>
    T* Add(TKOwned<T> Series)
    {
        T* series = Series.get();
        Chart->SeriesList->Insert(Series.release());
        return series;
    }
    // The chart converted into new chart parameters of an XY chart.
    TKOwned<TKClass_KDChartParams> Converted()
    {
        // The parameters start as an XY chart, so the time-line type found afterwards can only
        // come from the conversion.
        TKOwned<TKClass_KDChartParams> params = NewParams(kdtXY);
        TKLPG_GRFChartParam old;
        // CONV3TO5 reads the chart from a record that owns it. The chart is lent to that record
        // and taken back below, which lets a test alter Chart and convert it a second time.
        old.GRFChart.reset(Chart.release());
        params->CONV3TO5(old);
        // The downcast holds because the object put in above was a TCTO_KDZeitreihe and the same
        // object is expected back.
        Chart.reset(static_cast<TCTO_KDZeitreihe*>(old.GRFChart.release()));
        return params;
    }
    // The result belongs to Params and must not be used after it. Callers therefore keep the
    // converted parameters in a local variable while they read the series.
    static TKClass_KDTimeLineSeries* SeriesOf(const TKClass_KDChartParams& Params)
    {
        return Params.TimeLineDrawSeries()->Series();
    }

    // Empty only while Converted has lent the chart to the conversion.
    TKOwned<TCTO_KDZeitreihe> Chart;
};

TEST_F(KDChartConvertTest, RuleTablesInTheOrderOfTheOldStyles)
{
    // Indexed by the old style value, so the order of the entries is the order of the enumeration
    // from bsSolid (0) to bsDiagCross (7). For example bsHorizontal, value 2, becomes 6.
    const quint16 brushes[] = {1, 0, 6, 7, 5, 2, 3, 4};
    for (quint8 style = KDChart::bsSolid; style <= KDChart::bsDiagCross; ++style)
        EXPECT_EQ(KDChartConversionRules::BrushStyleNumber(style), brushes[style]) << int(style);
    EXPECT_EQ(KDChartConversionRules::BrushStyleNumber(8), 0) << "a stored style beyond the names";

    // Indexed from psRectangle (0) to psDiamond (7). Later tests rely on two of the entries:
    // psCircle gives 56 and psDownTriangle gives 69.
    const quint16 pointers[] = {41, 56, 68, 69, 1, 2, 3, 52};
    for (quint8 style = KDChart::psRectangle; style <= KDChart::psDiamond; ++style) {
        // Reset in each round, so a number left by the previous style cannot pass for a result.
        quint16 number = 0;
        EXPECT_TRUE(KDChartConversionRules::PointerSymbolNumber(style, number));
        EXPECT_EQ(number, pointers[style]) << int(style);
    }
    for (const quint8 style : {quint8(KDChart::psSmallDot), quint8(KDChart::psNothing), quint8(200)}) {
        // A style without a symbol returns false and must leave the output alone. The start value
        // 7 makes a stray write visible; PointerToSymbol depends on this to keep the number it
        // already has.
        quint16 number = 7;
        EXPECT_FALSE(KDChartConversionRules::PointerSymbolNumber(style, number));
        EXPECT_EQ(number, 7);
    }

    // The rows fit three quarters of the height without its sign, with halves rounded to the even
    // number: 13 gives 9.75 and so 10, 10 gives 7.5 and so 8, but 14 gives 10.5 and so 10.
    const struct {
        qint16 Height;
        quint16 Size;
    } heights[] = {{-16, 12}, {-13, 10}, {-11, 8}, {-10, 8}, {-14, 10}, {-12, 9}, {0, 0}, {16, 12}};
    for (const auto& row : heights)
        EXPECT_EQ(KDChartConversionRules::FontSizeFromHeight(row.Height), row.Size) << row.Height;
    // Angles become tenths of a degree within one full turn: 360 wraps to 0, and -90 is first
    // brought to 270 and then gives 2700.
    const struct {
        qint16 Degrees;
        quint16 Tenths;
    } angles[] = {{0, 0}, {45, 450}, {90, 900}, {270, 2700}, {360, 0}, {-90, 2700}};
    for (const auto& row : angles)
        EXPECT_EQ(KDChartConversionRules::FontAngleFromDegrees(row.Degrees), row.Tenths) << row.Degrees;
}

TEST_F(KDChartConvertTest, PenBrushPointerAndFontRules)
{
    const TKOwned<TKClass_Line> line = TK_Kolvex::CreateRoot<TKClass_Line>();
    // Switched on beforehand, so the false expected below has to come from PenToLine.
    line->SetExtendedPen(true);
    KDChartConversionRules::PenToLine(Pen(KDChart::psDashDot, 0x123456, 3).get(), *line);
    // The visible pen styles checked in these tests are numbered from psDash as 2 through psDot as
    // 3 to psDashDot as 4, while psClear gives 0.
    EXPECT_EQ(line->Style(), 4);
    EXPECT_EQ(line->Color(), 0x123456);
    EXPECT_EQ(line->Width(), 3);
    EXPECT_FALSE(line->ExtendedPen());
    KDChartConversionRules::PenToLine(Pen(KDChart::psClear, 0, 1).get(), *line);
    EXPECT_EQ(line->Style(), 0);
    // The dotted pen is there to leave style 3 behind. The pen after it must not change that,
    // whereas a reset would show as another number.
    KDChartConversionRules::PenToLine(Pen(KDChart::psDot, 0, 1).get(), *line);
    KDChartConversionRules::PenToLine(Pen(KDChart::psInsideFrame, 0, 1).get(), *line);
    EXPECT_EQ(line->Style(), 3) << "the inside-frame style keeps the line style";

    const TKOwned<TKClass_SignOutLine> fill = TK_Kolvex::CreateRoot<TKClass_SignOutLine>();
    KDChartConversionRules::BrushToFill(Brush(KDChart::bsBDiagonal, 0x00C0FF).get(), *fill);
    // 2 is the entry for bsBDiagonal in the brush table above. The brush colour becomes the
    // background colour, and the sign itself is drawn in colour 0.
    EXPECT_EQ(fill->Sign()->SignDefs()->MainSign(1)->Number(), 2);
    EXPECT_EQ(fill->Sign()->Colors()->SignColor(), 0);
    EXPECT_EQ(fill->Sign()->Colors()->BackColor(), 0x00C0FF);

    TKOwned<TCTO_KDSeriesPointer> pointer = Old<TCTO_KDSeriesPointer>();
    pointer->Style = KDChart::psDownTriangle;
    // By the brush table bsCross would give 3. A pointer's fill ignores the style and is expected
    // as 1, the number for solid.
    pointer->Brush = Brush(KDChart::bsCross, 0x0000FF);
    pointer->Pen = Pen(KDChart::psSolid, 0x00FF00, 2);
    pointer->HorizSize = 4;
    pointer->VertSize = 6;
    const TKOwned<TKClass_DataSeqSymbol> symbol = TK_Kolvex::CreateRoot<TKClass_DataSeqSymbol>();
    KDChartConversionRules::PointerToSymbol(*pointer, *symbol);
    EXPECT_EQ(symbol->Symbol()->SymbolDefs()->Index(), 69);
    const TKClass_SignOutLine* symbolFill = symbol->Symbol()->SignOutLine();
    EXPECT_EQ(symbolFill->Sign()->SignDefs()->MainSign(1)->Number(), 1) << "solid, whatever the brush style";
    // Here the brush colour goes to the sign colour, unlike in BrushToFill, where it becomes the
    // background colour.
    EXPECT_EQ(symbolFill->Sign()->Colors()->SignColor(), 0x0000FF);
    EXPECT_EQ(symbolFill->OutLine()->Color(), 0x00FF00);
    EXPECT_EQ(symbolFill->OutLine()->Width(), 2);
    // Symbol sizes are four times the old pointer sizes: 4 becomes 16 and 6 becomes 24.
    EXPECT_EQ(symbol->XWide(), 16);
    EXPECT_EQ(symbol->YWide(), 24);
    // The same symbol is converted again, so the 69 from psDownTriangle is what must remain when
    // psSmallDot has no number of its own.
    pointer->Style = KDChart::psSmallDot;
    KDChartConversionRules::PointerToSymbol(*pointer, *symbol);
    EXPECT_EQ(symbol->Symbol()->SymbolDefs()->Index(), 69) << "another style keeps the symbol number";

    const TKOwned<TKClass_Font> font = TK_Kolvex::CreateRoot<TKClass_Font>();
    // The angle is not part of the old font record and is passed beside it in degrees; 90 arrives
    // as 900 tenths.
    KDChartConversionRules::FontToFont(Font(u"Tahoma"_s, -16, 0x804020, KDChart::fsBold | KDChart::fsUnderline).get(),
                                       90, *font);
    EXPECT_EQ(font->FontName(), u"Tahoma"_s);
    EXPECT_EQ(font->FontSize(), 12);
    EXPECT_EQ(font->FontColor(), 0x804020);
    EXPECT_TRUE(font->FontBold());
    EXPECT_FALSE(font->FontItalic());
    EXPECT_TRUE(font->FontUnderline());
    EXPECT_EQ(font->FontAngle(), 900);
}

TEST_F(KDChartConvertTest, DataSeriesFormulas)
{
    // A formula is built from the data type, the field and the under limit with two decimals. A
    // factor other than 1 follows as a divisor with four decimals, and Invert puts " * (-1)" at
    // the end. The field is cut at "|" and trimmed, and 0.125 is written as 0.13. The two
    // aggregation rows set an under limit, a factor and Invert as well, yet their formula stays
    // empty.
    const struct {
        const char* Name;
        qint16 Typ;
        const char* Field;
        double UnderLimit;
        double Faktor;
        bool Invert;
        const char* Formula;
    } rows[] = {
        {"plain", 0, "WERT", 0, 1, false, "$GWS:WERT@B0.00$"},
        {"factor and invert", 0, "WERT", 0, 1000, true, "$GWS:WERT@B0.00$ / 1000.0000 * (-1)"},
        {"under limit", 0, "WERT", -999.5, 1, false, "$GWS:WERT@B-999.50$"},
        {"invert only", 0, "WERT", 0.125, 1, true, "$GWS:WERT@B0.13$ * (-1)"},
        {"factor below one", 0, "WERT", 0, 0.25, false, "$GWS:WERT@B0.00$ / 0.2500"},
        {"field with a description", 0, "WERT  | Wasserstand", 0, 1, false, "$GWS:WERT@B0.00$"},
        {"sum aggregation", 1, "WERT|x", 5, 10, true, ""},
        {"mean aggregation", 2, "PEGEL", 5, 10, true, ""},
    };
    for (const auto& row : rows) {
        auto* series = Add(Series<TCTO_KDLineSeries>(QString::fromUtf8(row.Name), row.Typ));
        series->FField = QString::fromUtf8(row.Field);
        series->UnderLimit = row.UnderLimit;
        series->Faktor = row.Faktor;
        series->Invert = row.Invert;
    }
    const TKOwned<TKClass_KDChartParams> params = Converted();
    EXPECT_EQ(params->KDChart()->GetChartType(), kdtTimeLine);
    const TKClass_KDTimeLineSeries* series = SeriesOf(*params);
    // The loop reads rows and series by the same index, so a different count has to stop the test
    // here.
    ASSERT_EQ(series->Count(), qsizetype(std::size(rows)));
    for (qsizetype i = 0; i < series->Count(); ++i) {
        SCOPED_TRACE(rows[i].Name);
        EXPECT_EQ(series->Item(i)->UserCaption(), QString::fromUtf8(rows[i].Name));
        EXPECT_EQ(series->Item(i)->DataSource()->Formula(), QString::fromUtf8(rows[i].Formula));
        // Typ 0 is a data series; the other values in the table, 1 and 2, are aggregations.
        EXPECT_EQ(series->Item(i)->SerieType(), rows[i].Typ == 0 ? kdtlsData : kdtlsAggregation);
    }
    // The aggregations: the sum with the first six series, whose formulas hold "GWS:WERT"; the
    // mean on "GWS:PEGEL" with none.
    EXPECT_EQ(series->Item(6)->Aggregation()->StatisticType(), tsm_Sum);
    // The IDs count from 1, so index 0 is "1". The field of this aggregation is "WERT|x" and
    // matches because it is cut at "|" before the comparison.
    EXPECT_EQ(series->Item(6)->Aggregation()->SourceSeries()->GetSeparatedIDs(u','), u"1,2,3,4,5,6"_s);
    EXPECT_EQ(series->Item(7)->Aggregation()->StatisticType(), tsm_Mean);
    EXPECT_EQ(series->Item(7)->Aggregation()->SourceSeries()->Count(), 0);
}

// The formula's numbers are written with "." whatever the user's decimal separator.
TEST_F(KDChartConvertTest, FormulaNumbersIgnoreTheLocale)
{
    // Both numbers have a fraction, so a decimal comma would show up in the under limit as well as
    // in the divisor.
    auto* series = Add(Series<TCTO_KDLineSeries>(u"s"_s));
    series->UnderLimit = 0.5;
    series->Faktor = 2.5;
    // German settings use a decimal comma. They apply beyond this test, so they are reset straight
    // after the conversion and before the check.
    InstallFormatSettings(FormatSettingsFromLocale(QLocale(QLocale::German, QLocale::Germany)));
    const TKOwned<TKClass_KDChartParams> params = Converted();
    ResetFormatSettings();
    EXPECT_EQ(SeriesOf(*params)->Item(0)->DataSource()->Formula(), u"$GWS:WERT@B0.50$ / 2.5000"_s);
}

// The first and the third data series share data type and field with the aggregation; the
// second has another field, the fourth is an aggregation itself.
TEST_F(KDChartConvertTest, AggregationCollectsTheDataSeriesOfItsFormula)
{
    Add(Series<TCTO_KDLineSeries>(u"A"_s));
    Add(Series<TCTO_KDBarSeries>(u"B"_s))->FField = u"PEGEL"_s;
    Add(Series<TCTO_KDAreaSeries>(u"C"_s));
    // This aggregation has the same data type and field as A and C. It must still be absent from
    // the sources of Sum, which are "1,3" and not "1,3,4".
    Add(Series<TCTO_KDLineSeries>(u"Mean"_s, 2));
    Add(Series<TCTO_KDLineSeries>(u"Sum"_s, 1));
    const TKOwned<TKClass_KDChartParams> params = Converted();
    const TKClass_KDTimeLineSeries* series = SeriesOf(*params);
    ASSERT_EQ(series->Count(), 5);
    const TKClass_KDTimeLineSerie* sum = series->Item(4);
    EXPECT_EQ(sum->SerieType(), kdtlsAggregation);
    EXPECT_EQ(sum->Aggregation()->SourceSeries()->GetSeparatedIDs(u','), u"1,3"_s);
    EXPECT_TRUE(sum->DataSource()->Formula().isEmpty());
    // Mean stands before Sum and gets the same sources, and neither lists itself. Line and area
    // series both count, so the class of the old series plays no part in the match.
    EXPECT_EQ(series->Item(3)->Aggregation()->SourceSeries()->GetSeparatedIDs(u','), u"1,3"_s);
    EXPECT_EQ(series->Item(0)->DataSource()->Formula(), u"$GWS:WERT@B0.00$"_s) << "data series keep theirs";
}

TEST_F(KDChartConvertTest, InvIdSelectsTheObjectOrTheObjectItself)
{
    // The defaults are read from a new data source, because a row with an unusable text is
    // expected to leave them as they are.
    const TKOwned<TKClass_KDTimeLineDataSource> fresh = TK_Kolvex::CreateRoot<TKClass_KDTimeLineDataSource>();
    const quint8 kind = fresh->DataSourceType();
    const quint16 index = fresh->INVObjIndex();
    // If the defaults were already 1 or 7, the rows "INDEX=0" and "INDEX=7" would pass without any
    // conversion.
    ASSERT_NE(kind, 1);
    ASSERT_NE(index, 7);
    // "INDEX=0" sets the kind to 1 and leaves the index; a positive number sets the index and
    // leaves the kind. Blanks before the number are accepted. Letters after it, a minus sign, a
    // lower-case key or no number at all change nothing. 70000 does not fit into quint16 and must
    // be dropped, not wrapped to 4464.
    const struct {
        const char* InvId;
        quint8 Kind;
        quint16 Index;
    } rows[] = {
        {"INDEX=0", 1, index},     {"INDEX=7", kind, 7},      {"INDEX=ab", kind, index},
        {"INDEX=", kind, index},   {"INDEX=7a", kind, index}, {"INDEX= 12", kind, 12},
        {"INDEX=-3", kind, index}, {"index=5", kind, index},  {"B 12", kind, index},
        {"INDEX=70000", kind, index},
    };
    // The text serves as the series name too, which has no influence on the data source.
    for (const auto& row : rows)
        Add(Series<TCTO_KDLineSeries>(QString::fromUtf8(row.InvId)))->InvId = QString::fromUtf8(row.InvId);
    const TKOwned<TKClass_KDChartParams> params = Converted();
    const TKClass_KDTimeLineSeries* series = SeriesOf(*params);
    ASSERT_EQ(series->Count(), qsizetype(std::size(rows)));
    for (qsizetype i = 0; i < series->Count(); ++i) {
        SCOPED_TRACE(rows[i].InvId);
        EXPECT_EQ(series->Item(i)->DataSource()->DataSourceType(), rows[i].Kind);
        EXPECT_EQ(series->Item(i)->DataSource()->INVObjIndex(), rows[i].Index);
    }
}

TEST_F(KDChartConvertTest, EachSeriesKindTakesItsGraphic)
{
    auto* line = Add(Series<TCTO_KDLineSeries>(u"line"_s));
    line->LinePen = Pen(KDChart::psDash, 0x0000FF, 2);
    line->Pointer = Old<TCTO_KDSeriesPointer>();
    // Symbols need a visible pointer and a style that has a symbol number; the next series has the
    // first without the second.
    line->Pointer->Visible = true;
    line->Pointer->Style = KDChart::psCircle;
    line->Pointer->HorizSize = 3;
    auto* hidden = Add(Series<TCTO_KDLineSeries>(u"line without symbols"_s));
    hidden->Pointer = Old<TCTO_KDSeriesPointer>();
    hidden->Pointer->Visible = true;
    hidden->Pointer->Style = KDChart::psNothing;
    auto* bar = Add(Series<TCTO_KDBarSeries>(u"bar"_s));
    bar->BarBrush = Brush(KDChart::bsHorizontal, 0x00FF00);
    bar->BarPen = Pen(KDChart::psDot, 0x112233, 4);
    auto* area = Add(Series<TCTO_KDAreaSeries>(u"area"_s));
    area->AreaBrush = Brush(KDChart::bsVertical, 0x445566);
    area->AreaPen = Pen(KDChart::psSolid, 0x778899, 1);
    // The point series gets a pointer on purpose: its graphic must still equal a new one.
    Add(Series<TCTO_KDPointSeries>(u"point"_s))->Pointer = Old<TCTO_KDSeriesPointer>();
    auto* quiet = Add(Series<TCTO_KDBarSeries>(u"not in the legend"_s));
    quiet->ShowInLegend = false;
    auto* quietLine = Add(Series<TCTO_KDLineSeries>(u"line not in the legend"_s));
    quietLine->ShowInLegend = false;
    quietLine->Pointer = Old<TCTO_KDSeriesPointer>();
    // Visible, so that the missing symbols below are due to ShowInLegend and not to the pointer.
    quietLine->Pointer->Visible = true;

    const TKOwned<TKClass_KDChartParams> params = Converted();
    const TKClass_KDTimeLineSeries* series = SeriesOf(*params);
    ASSERT_EQ(series->Count(), 7);
    // A new graphic supplies the defaults for those series whose conversion must leave them
    // untouched.
    const TKOwned<TKClass_KDTimeLineGraphic> fresh = TK_Kolvex::CreateRoot<TKClass_KDTimeLineGraphic>();

    const TKClass_KDTimeLineGraphic* lineGraphic = series->Item(0)->Graphic();
    EXPECT_TRUE(lineGraphic->DrawCurve());
    EXPECT_EQ(lineGraphic->CurveSignOutLine()->OutLine()->Style(), 2);
    EXPECT_EQ(lineGraphic->CurveSignOutLine()->OutLine()->Color(), 0x0000FF);
    EXPECT_TRUE(lineGraphic->DrawSymbols());
    EXPECT_EQ(lineGraphic->Symbol()->Symbol()->SymbolDefs()->Index(), 56);
    // HorizSize 3 times four, as in PointerToSymbol.
    EXPECT_EQ(lineGraphic->Symbol()->XWide(), 12);
    EXPECT_EQ(series->Item(1)->Graphic()->DrawSymbols(), fresh->DrawSymbols()) << "psNothing draws no symbols";

    const TKClass_KDTimeLineGraphic* barGraphic = series->Item(2)->Graphic();
    EXPECT_FALSE(barGraphic->DrawCurve());
    EXPECT_TRUE(barGraphic->DrawBar());
    // bsHorizontal is 6 in the brush table. Bars have a fill and outline of their own, separate
    // from the one for curves.
    EXPECT_EQ(barGraphic->BarSignOutLine()->Sign()->SignDefs()->MainSign(1)->Number(), 6);
    EXPECT_EQ(barGraphic->BarSignOutLine()->Sign()->Colors()->BackColor(), 0x00FF00);
    EXPECT_EQ(barGraphic->BarSignOutLine()->OutLine()->Style(), 3);
    EXPECT_EQ(barGraphic->BarSignOutLine()->OutLine()->Width(), 4);

    const TKClass_KDTimeLineGraphic* areaGraphic = series->Item(3)->Graphic();
    // An area series puts its brush and pen into the curve's fill and outline, the object whose
    // outline a line series uses for its pen. bsVertical is 7 in the brush table.
    EXPECT_EQ(areaGraphic->CurveSignOutLine()->Sign()->SignDefs()->MainSign(1)->Number(), 7);
    EXPECT_EQ(areaGraphic->CurveSignOutLine()->Sign()->Colors()->BackColor(), 0x445566);
    EXPECT_EQ(areaGraphic->CurveSignOutLine()->OutLine()->Color(), 0x778899);

    EXPECT_TRUE(series->Item(4)->Graphic()->Compare_ClassIdenticalWith(fresh.get())) << "a point series: nothing";

    // Converted, but neither curve, bars nor symbols are drawn.
    for (const qsizetype i : {5, 6}) {
        SCOPED_TRACE(i);
        const TKClass_KDTimeLineGraphic* graphic = series->Item(i)->Graphic();
        EXPECT_FALSE(graphic->DrawCurve());
        EXPECT_FALSE(graphic->DrawBar());
        EXPECT_FALSE(graphic->DrawSymbols());
    }
}

TEST_F(KDChartConvertTest, MonthlyStatisticsAndTheRightAxis)
{
    // Aggregation 1 asks for monthly means and 2 for monthly sums; 0 and the unknown 3 leave plain
    // data. VertAxis 1 alone selects the right axis, so the 2 in the last row falls back to the
    // left one.
    const struct {
        qint16 Aggregation;
        qint16 VertAxis;
        Ttlca_calc Calc;
        TStatisticMethod Statistic;
        Ttlca_axis Axis;
    } rows[] = {
        {0, 0, tlca_cData, tsm_Mean, tlca_aLeft},
        {1, 1, tlca_CStatistic, tsm_Mean, tlca_aRight},
        {2, 0, tlca_CStatistic, tsm_Sum, tlca_aLeft},
        {3, 2, tlca_cData, tsm_Mean, tlca_aLeft},
    };
    for (const auto& row : rows) {
        auto* series = Add(Series<TCTO_KDLineSeries>(u"s"_s));
        series->Aggregation = row.Aggregation;
        series->VertAxis = row.VertAxis;
    }
    const TKOwned<TKClass_KDChartParams> params = Converted();
    const TKOwned<TKClass_KDTimeLineCalculation> fresh = TK_Kolvex::CreateRoot<TKClass_KDTimeLineCalculation>();
    for (qsizetype i = 0; i < qsizetype(std::size(rows)); ++i) {
        SCOPED_TRACE(i);
        const TKClass_KDTimeLineCalculation* calculation = SeriesOf(*params)->Item(i)->Calculation();
        EXPECT_EQ(calculation->CalcType(), rows[i].Calc);
        EXPECT_EQ(calculation->AxisType(), rows[i].Axis);
        // The statistic and the time range are checked only where a statistic is calculated. The
        // plain rows must match a new calculation in their properties, so their Statistic column
        // is not read.
        if (rows[i].Calc == tlca_CStatistic) {
            EXPECT_EQ(calculation->StatisticType(), rows[i].Statistic);
            EXPECT_EQ(calculation->TimeRangeType(), tiaxrt_months);
        } else {
            EXPECT_TRUE(calculation->Compare_PropertiesIdenticalWith(fresh.get()));
        }
    }
}

// Old series of Typ 3, 4 and 5 become the maximum, mean and minimum lines of every series with
// their IdIndex; a line series passes its pen on.
TEST_F(KDChartConvertTest, CalculatedLinesOfTheSeriesWithTheSameIdIndex)
{
    // The last argument is the IdIndex, a key that several series may share and not a position: 5
    // belongs to the first and the third series.
    Add(Series<TCTO_KDLineSeries>(u"five"_s, 0, 5));
    Add(Series<TCTO_KDBarSeries>(u"nine"_s, 0, 9));
    Add(Series<TCTO_KDAreaSeries>(u"five again"_s, 0, 5));
    Add(Series<TCTO_KDLineSeries>(u"max"_s, 3, 5))->LinePen = Pen(KDChart::psDash, 0x0000FF, 2);
    // A bar series has no line pen to pass on, so its mean line is expected with the properties of
    // a new line.
    Add(Series<TCTO_KDBarSeries>(u"mean"_s, 4, 5));
    Add(Series<TCTO_KDLineSeries>(u"min"_s, 5, 9))->LinePen = Pen(KDChart::psDot, 0x00FF00, 1);
    // Neither this series nor the next leaves a trace: Typ 6 is no known line, and no data series
    // has the IdIndex 4.
    Add(Series<TCTO_KDLineSeries>(u"unknown kind"_s, 6, 9));
    Add(Series<TCTO_KDLineSeries>(u"no series"_s, 3, 4));

    const TKOwned<TKClass_KDChartParams> params = Converted();
    const TKClass_KDTimeLineSeries* series = SeriesOf(*params);
    ASSERT_EQ(series->Count(), 3) << "only Typ 0 to 2 become series";
    const TKOwned<TKClass_Line> freshLine = TK_Kolvex::CreateRoot<TKClass_Line>();
    // Both series with IdIndex 5 get the two lines, in the order in which the old line series were
    // added: maximum, then mean.
    for (const qsizetype five : {0, 2}) {
        SCOPED_TRACE(five);
        const TKClass_KDTimeLineSpecials* lines = series->Item(five)->CalculatedLines();
        ASSERT_EQ(lines->Count(), 2);
        EXPECT_EQ(lines->Item(0)->SLineType(), tlsl_max);
        EXPECT_EQ(lines->Item(0)->Line()->Style(), 2);
        EXPECT_EQ(lines->Item(0)->Line()->Color(), 0x0000FF);
        EXPECT_EQ(lines->Item(1)->SLineType(), tlsl_mean);
        EXPECT_TRUE(lines->Item(1)->Line()->Compare_PropertiesIdenticalWith(freshLine.get()));
    }
    // Series "nine" stands at index 1 between the two others and gets the minimum line alone,
    // since "min" has IdIndex 9.
    const TKClass_KDTimeLineSpecials* nine = series->Item(1)->CalculatedLines();
    ASSERT_EQ(nine->Count(), 1);
    EXPECT_EQ(nine->Item(0)->SLineType(), tlsl_min);
    EXPECT_EQ(nine->Item(0)->Line()->Color(), 0x00FF00);
}

TEST_F(KDChartConvertTest, AxesAndTemplate)
{
    // With automatic dates off, the two dates become the absolute ends of the time axis. The half
    // in 36891.5 must survive, so the value cannot be cut to whole days.
    Chart->DateAutomatic = false;
    Chart->FirstDate = 36526.0;
    Chart->LastDate = 36891.5;
    Chart->BottomAxis = Old<TCTO_KDChartAxis>();
    Chart->BottomAxis->Title = Old<TCTO_KDChartAxisTitle>();
    Chart->BottomAxis->Title->Caption = u"Zeit"_s;
    Chart->BottomAxis->DateTimeFormat = u"MM.YYYY"_s;
    Chart->BottomAxis->LabelsFont = Font(u"Arial"_s, -16, 0x0000FF, KDChart::fsItalic);
    Chart->BottomAxis->LabelsAngle = 90;
    Chart->LeftAxis = Old<TCTO_KDChartAxis>();
    // Set for the left axis only. The right axis keeps the record's own value and is expected
    // without axis and ticks.
    Chart->LeftAxis->Visible = true;
    Chart->LeftAxis->Title = Old<TCTO_KDChartAxisTitle>();
    Chart->LeftAxis->Title->Caption = u"Pegel [m]"_s;
    Chart->LeftAxis->Title->Font = Font(u"Verdana"_s, -13, 0x00FF00, KDChart::fsBold);
    Chart->LeftAxis->Title->Angle = 90;
    Chart->LeftAxis->LabelsFont = Font(u"Courier"_s, -11, 0x000080, {});
    Chart->LeftAxis->LabelsAngle = 45;
    // The right axis gets no title record, which must give an empty title, and a range of 2 to 8
    // that must replace the default one.
    Chart->RightAxis = Old<TCTO_KDChartAxis>();
    Chart->RightAxis->Minimum = 2;
    Chart->RightAxis->Maximum = 8;
    Chart->RightAxis->Logarithmic = true;
    Chart->Brush = Brush(KDChart::bsClear, 0);

    TKOwned<TKClass_KDChartParams> params = Converted();
    const TKClass_KDTimeLineChart* timeLine = params->KDChart()->TimeLineChart();
    const TKClass_KDTimeLineAxis* timeAxis = timeLine->TimeAxis();
    EXPECT_EQ(timeAxis->Title(), u"Zeit"_s);
    EXPECT_EQ(timeAxis->AxisText()->DateTimeFormat(), u"MM.YYYY"_s);
    EXPECT_EQ(timeAxis->AxisText()->Font()->FontName(), u"Arial"_s);
    EXPECT_EQ(timeAxis->AxisText()->Font()->FontSize(), 12);
    EXPECT_TRUE(timeAxis->AxisText()->Font()->FontItalic());
    // The text angle of the time axis comes from LabelsAngle, 90 degrees as 900 tenths, since the
    // old font record has no angle.
    EXPECT_EQ(timeAxis->AxisText()->Font()->FontAngle(), 900);
    EXPECT_EQ(timeAxis->AxisRange()->StartType(), tiaxt_absolut);
    EXPECT_EQ(timeAxis->AxisRange()->EndType(), tiaxt_absolut);
    EXPECT_EQ(timeAxis->AxisRange()->StartAbsolute(), 36526.0);
    EXPECT_EQ(timeAxis->AxisRange()->EndAbsolute(), 36891.5);
    EXPECT_EQ(timeAxis->AxisScale()->AnzahlHaupt(), 5);
    EXPECT_EQ(timeAxis->AxisScale()->AnzahlTeil(), 0);

    // A new scale supplies the default range, which the left axis must keep.
    const TKOwned<TKClass_ValueAxisParams> freshScale = TK_Kolvex::CreateRoot<TKClass_ValueAxisParams>();
    const TKClass_KDTimeLineYAxis* left = timeLine->LeftYAxis();
    EXPECT_TRUE(left->DrawAxis());
    EXPECT_TRUE(left->DrawTicks());
    EXPECT_EQ(left->Title(), u"Pegel [m]"_s);
    EXPECT_FALSE(left->AxisParams()->LogScale());
    EXPECT_EQ(left->AxisParams()->AnzahlTeil(), 0);
    EXPECT_EQ(left->AxisParams()->UserVon(), freshScale->UserVon()) << "minimum and maximum 0 keep the range";
    EXPECT_EQ(left->AxisParams()->UserBis(), freshScale->UserBis());
    const TKClass_KDTimeLineYAxis* right = timeLine->RightYAxis();
    EXPECT_FALSE(right->DrawAxis());
    EXPECT_FALSE(right->DrawTicks());
    EXPECT_TRUE(right->Title().isEmpty());
    EXPECT_EQ(right->AxisParams()->UserVon(), 2);
    EXPECT_EQ(right->AxisParams()->UserBis(), 8);
    EXPECT_TRUE(right->AxisParams()->LogScale());

    // The template takes its fonts from the left axis: the labels font with LabelsAngle, 45
    // degrees as 450, and the title font for the parameters.
    const TKClass_KDChartTemplate* chartTemplate = params->ChartTemplate();
    EXPECT_EQ(chartTemplate->Labels()->Font()->FontName(), u"Courier"_s);
    EXPECT_EQ(chartTemplate->Labels()->Font()->FontSize(), 8);
    EXPECT_EQ(chartTemplate->Labels()->Font()->FontAngle(), 450);
    EXPECT_EQ(chartTemplate->Parameters()->Font()->FontName(), u"Verdana"_s);
    EXPECT_EQ(chartTemplate->Parameters()->Font()->FontColor(), 0x00FF00);
    EXPECT_TRUE(chartTemplate->Parameters()->Font()->FontBold());
    EXPECT_EQ(chartTemplate->Parameters()->Font()->FontAngle(), 0) << "the title's angle is not taken";
    EXPECT_FALSE(chartTemplate->BackGroundOpaque());

    // Automatic dates, and any brush but a clear one, make the background opaque.
    Chart->DateAutomatic = true;
    Chart->Brush = Brush(KDChart::bsDiagCross, 0);
    // This frees the first result. The pointers taken from it above, such as timeLine and
    // chartTemplate, are invalid from here on, so the checks start again from params.
    params = Converted();
    EXPECT_EQ(params->KDChart()->TimeLineChart()->TimeAxis()->AxisRange()->StartType(), tiaxt_auto);
    EXPECT_EQ(params->KDChart()->TimeLineChart()->TimeAxis()->AxisRange()->EndType(), tiaxt_auto);
    EXPECT_TRUE(params->ChartTemplate()->BackGroundOpaque());
}

TEST_F(KDChartConvertTest, AChartThatIsNoTimeSeriesGivesAnEmptyTimeLineChart)
{
    // A chart of the base type with a series and a clear brush. Both would leave a mark, one in
    // the series count and the other in BackGroundOpaque, if the conversion took them over.
    TKOwned<TCTO_KDChart> plain = Old<TCTO_KDChart>();
    plain->SeriesList = Old<TCTO_KDSeriesList>();
    plain->SeriesList->Insert(Series<TCTO_KDLineSeries>(u"A"_s).release());
    plain->Brush = Brush(KDChart::bsClear, 0);
    const TKOwned<TKClass_KDChartParams> fresh = NewParams(kdtTimeLine);
    // The first round converts this chart, the second an empty record. Both must end in the same
    // state.
    for (const bool none : {false, true}) {
        SCOPED_TRACE(none);
        // Started as another chart type, so that the change to a time-line chart is visible in
        // both rounds.
        const TKOwned<TKClass_KDChartParams> params = NewParams(kdtPiper);
        TKLPG_GRFChartParam old;
        if (!none)
            old.GRFChart.reset(plain.release());
        params->CONV3TO5(old);
        if (!none)
            plain.reset(old.GRFChart.release());
        EXPECT_EQ(params->KDChart()->GetChartType(), kdtTimeLine);
        EXPECT_EQ(SeriesOf(*params)->Count(), 0);
        EXPECT_TRUE(params->Compare_ClassIdenticalWith(fresh.get())) << "nothing else changes";
    }
}

// An old document with two chart elements: the time series converts with its series, the chart
// that is none becomes an empty time-line chart; the note 3438 follows, and no chart element is
// reported as left out.
TEST_F(KDChartConvertTest, OldDocumentConvertsItsChartElements)
{
    // Without a conversion for this element kind the checks below would have no charts to look at,
    // so the test stops here.
    ASSERT_TRUE(HasOldElementConversion(KLOT_EKGL));

    // QBuffer works on this array and makes no copy, so bytes has to outlive the buffer.
    QByteArray bytes = OldGraphicFile(15);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const TKOwned<TKClass_Graphic> document = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    document->LoadKolvexClassFromStream(&buffer);
    // Borrowed pointers; the charts belong to document, which stays alive until the end of the
    // test.
    QList<const TKClass_KDChartParams*> charts;
    const auto* group = ObjectAs<TKClass_GraphicGroup>(document->GetGraphicObjects()->Element(0));
    ASSERT_NE(group, nullptr);
    // Empty entries and elements of other class types are passed over. An element of type 241
    // without chart parameters still adds a null, which the assertions after the loop catch.
    for (qsizetype i = 0; i < group->GroupObjects()->Count(); ++i)
        if (const TK_Kolvex* element = group->GroupObjects()->Element(i); element && element->IsClassType(241))
            charts << ObjectAs<TKClass_KDChartParams>(element->FindChildClass(ClassOf<TKClass_KDChartParams>()));
    ASSERT_EQ(charts.size(), 2);
    ASSERT_NE(charts[0], nullptr);
    ASSERT_NE(charts[1], nullptr);

    // See the legacy fixture's writer: a line, a bar and an area series on GWS:WERT with an
    // under limit of -999, monthly means on the right axis and "INDEX=3", and a point series of
    // Typ 3, the maximum line of the series with IdIndex 1.
    const TKClass_KDTimeLineSeries* series = charts[0]->TimeLineDrawSeries()->Series();
    EXPECT_EQ(charts[0]->KDChart()->GetChartType(), kdtTimeLine);
    ASSERT_EQ(series->Count(), 3);
    for (qsizetype i = 0; i < series->Count(); ++i) {
        SCOPED_TRACE(i);
        const TKClass_KDTimeLineSerie* serie = series->Item(i);
        // The captions carry the old numbering from 0, so they also prove that the order was kept.
        EXPECT_EQ(serie->UserCaption(), u"Reihe %1"_s.arg(i));
        EXPECT_EQ(serie->DataSource()->Formula(), u"$GWS:WERT@B-999.00$"_s);
        EXPECT_EQ(serie->DataSource()->INVObjIndex(), 3);
        EXPECT_EQ(serie->Calculation()->CalcType(), tlca_CStatistic);
        EXPECT_EQ(serie->Calculation()->StatisticType(), tsm_Mean);
        EXPECT_EQ(serie->Calculation()->AxisType(), tlca_aRight);
        // Only "Reihe 1" has the IdIndex that the old maximum line refers to. The point series
        // itself is not converted into a series, hence the count of 3.
        EXPECT_EQ(serie->CalculatedLines()->Count(), i == 1 ? 1 : 0);
    }
    EXPECT_EQ(series->Item(1)->CalculatedLines()->Item(0)->SLineType(), tlsl_max);
    EXPECT_TRUE(series->Item(1)->Graphic()->DrawBar());
    EXPECT_EQ(charts[0]->KDChart()->TimeLineChart()->TimeAxis()->Title(), u"Zeit"_s);
    EXPECT_EQ(charts[0]->KDChart()->TimeLineChart()->LeftYAxis()->Title(), u"Wert"_s);
    EXPECT_EQ(charts[1]->KDChart()->GetChartType(), kdtTimeLine);
    EXPECT_EQ(charts[1]->TimeLineDrawSeries()->Series()->Count(), 0);

    // Joined into one text, so a note is found whichever entry holds it.
    const QString notes = document->ExceptionStack.join(u'\n');
    EXPECT_TRUE(notes.contains(GetResMessage(3438)));
    EXPECT_FALSE(notes.contains(u"Time-series chart"_s)) << notes.toStdString();

    // The converted document must come back identical after being saved and loaded again, so
    // nothing the conversion set may get lost in the stream.
    const TKOwned<TKClass_Graphic> reloaded = Loaded(Saved(*document));
    EXPECT_TRUE(reloaded->Compare_ClassIdenticalWith(document.get()));
}

} // namespace
} // namespace TK_KDChartParams_Convert_test
