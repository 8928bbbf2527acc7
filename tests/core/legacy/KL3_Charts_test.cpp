/*
 * Checks that charts in the old binary stream format load into the TCTO_KD objects.
 * TOldGraphicWriter produces the bytes in memory, ReadOldAs turns them back into objects, and the
 * tests compare the fields with the values the writer put in. A flag chooses between a plain chart
 * and a time line, which loads as TCTO_KDZeitreihe. The last test feeds in damaged bytes and looks
 * for the expected message among the reported error lines.
 */
#include "core/legacy/KL3_Charts.h"

#include "core/collections/TStringList.h"
#include "core/legacy/KL3_GraphicElements.h"
#include "tests/core/legacy/KL3_Graphic_fixture.h"

namespace KL3_Charts_test {
namespace {

class ChartTest : public OldStreamFixture {
protected:
    // Writes one chart and reads it straight back. The default dates differ in scale, 730000
    // against 36406, and the default of 4 series gives one of each series class. Callers check the
    // result before using it.
    static TKOwned<TCTO_KDChart> ReadChart(bool timeLine, double firstDate = 730000.0, double lastDate = 36406.0,
                                           int boldByte = 1, int seriesCount = 4)
    {
        TOldBytes b;
        TOldGraphicWriter(b, 15).Chart(timeLine, firstDate, lastDate, boldByte, seriesCount);
        return ReadOldAs<TCTO_KDChart>(b);
    }
};

TEST_F(ChartTest, FixturesMatchTheirGenerators)
{
    // Ties the generator to the stored files: the other tests rely on the writer's bytes, so a
    // change in its output has to show up here first.
    for (const bool timeLine : {false, true}) {
        TOldBytes b;
        TOldGraphicWriter(b, 15).Chart(timeLine);
        ExpectLegacyFixture(timeLine ? QStringLiteral("timeline_1_0.bin") : QStringLiteral("chart_1_0.bin"), b);
    }
}

TEST_F(ChartTest, ChartLoadsWithAxesTitlesLegendAndSeries)
{
    auto chart = ReadChart(false);
    ASSERT_TRUE(chart);
    // ObjectAs yields null when the object is of another class, so this proves that a plain chart
    // is not loaded as a time line.
    EXPECT_FALSE(ObjectAs<TCTO_KDZeitreihe>(chart.get()));
    EXPECT_EQ(OldStreamLVHi(osf_Chart), 1);
    EXPECT_EQ(chart->Color, 0xC0C0C0);
    EXPECT_EQ(chart->Brush->Style, KDChart::bsClear);
    EXPECT_EQ(chart->BevelInner, KDChart::bvLowered);
    EXPECT_EQ(chart->BevelOuter, KDChart::bvRaised);
    EXPECT_EQ(chart->BorderWidth, 4);
    EXPECT_EQ(chart->BorderStyle, KDChart::bsSingle);
    EXPECT_EQ(chart->Chart3dPercent, 15);
    EXPECT_EQ(chart->MarginTop, 4);
    EXPECT_TRUE(chart->View3DWalls);
    EXPECT_EQ(chart->Comment, QStringLiteral("Diagramm"));
    EXPECT_EQ(chart->MetaResolutionY, 120);

    const TCTO_KDChartAxis& bottom = *chart->BottomAxis;
    // The two automatic flags hold different values, so a reader that mixed them up or derived one
    // from the other would fail here.
    EXPECT_TRUE(bottom.Automatic);
    EXPECT_FALSE(bottom.AutomaticMaximum);
    EXPECT_EQ(bottom.Axis->Mode, KDChart::pmCopy);
    EXPECT_EQ(bottom.Axis->Style, KDChart::psDot);
    EXPECT_EQ(bottom.DateTimeFormat, QStringLiteral("dd.mm.yyyy"));
    EXPECT_EQ(bottom.Increment, 0.5);
    EXPECT_EQ(bottom.LabelsAngle, 45);
    EXPECT_EQ(bottom.LabelStyle, KDChart::talValue);
    EXPECT_EQ(bottom.Maximum, 100.0);
    EXPECT_EQ(bottom.Minimum, -5.0);
    EXPECT_EQ(bottom.TickLength, 5);
    EXPECT_EQ(bottom.Ticks->Width, 2);
    EXPECT_EQ(bottom.Title->Caption, QStringLiteral("Zeit"));
    EXPECT_EQ(bottom.Title->Angle, 90);
    EXPECT_EQ(bottom.TitleSize, 20);
    EXPECT_TRUE(bottom.Visible);
    // Each axis carries its own title text, which shows that the axis blocks end up in the right
    // members and not merely that they were read.
    EXPECT_EQ(chart->LeftAxis->Title->Caption, QStringLiteral("Wert"));
    EXPECT_EQ(chart->TopAxis->Title->Caption, QStringLiteral("oben"));
    EXPECT_EQ(chart->LeftWall->Color, 0x808080);
    ASSERT_TRUE(chart->Foot->Text);
    EXPECT_EQ(chart->Foot->Text->Count(), 2);
    EXPECT_EQ(chart->Foot->Text->Strings(0), QStringLiteral("Fuß"));
    EXPECT_EQ(chart->Foot->Alignment, KDChart::taCenter);
    EXPECT_EQ(chart->Title->Text->Strings(0), QStringLiteral("Ganglinie"));
    EXPECT_EQ(chart->Gradient->Direction, KDChart::gdLeftRight);
    EXPECT_EQ(chart->Gradient->EndColor, 2);
    const TCTO_KDChartLegend& legend = *chart->Legend;
    EXPECT_EQ(legend.Alignment, KDChart::laBottom);
    EXPECT_EQ(legend.ColorWidth, 12);
    EXPECT_EQ(legend.LegendStyle, KDChart::lsSeries);
    EXPECT_EQ(legend.TextStyle, KDChart::ltsValue);
    EXPECT_EQ(legend.TopPos, 5);
    EXPECT_EQ(legend.FirstValue, 6);

    // Stops the test on a wrong count, because the items 0 to 3 are fetched by index below.
    ASSERT_EQ(chart->SeriesCount(), 4);
    EXPECT_EQ(chart->SeriesList->ClassName(), QStringLiteral("TCTO_KDSeriesList"));
    // The series differ in class by position: line, bar, area, point. Each cast therefore also
    // checks that the stored order is kept.
    const auto* line = ObjectAs<TCTO_KDLineSeries>(chart->SeriesList->Item(0));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->DatTypDesc, QStringLiteral("GWS"));
    EXPECT_EQ(line->FField, QStringLiteral("WERT"));
    EXPECT_EQ(line->Name, QStringLiteral("Reihe 0"));
    EXPECT_EQ(line->Aggregation, 1);
    EXPECT_EQ(line->UnderLimit, -999.0);
    EXPECT_EQ(line->VertAxis, 1);
    EXPECT_EQ(line->InvId, QStringLiteral("INDEX=3"));
    EXPECT_EQ(line->LinePen->Width, 2);
    EXPECT_EQ(line->Pointer->VertSize, 5);
    EXPECT_TRUE(line->InvertedStairs);
    const auto* bar = ObjectAs<TCTO_KDBarSeries>(chart->SeriesList->Item(1));
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->IdIndex, 1);
    EXPECT_EQ(bar->BarStyle, KDChart::bsCilinder);
    EXPECT_EQ(bar->MultiBar, KDChart::mbStacked);
    EXPECT_TRUE(ObjectAs<TCTO_KDAreaSeries>(chart->SeriesList->Item(2))->AreaPen);
    const auto* point = ObjectAs<TCTO_KDPointSeries>(chart->SeriesList->Item(3));
    ASSERT_TRUE(point);
    EXPECT_EQ(point->Typ, 3);
    EXPECT_TRUE(point->Pointer->InflateMargins);

    // With no series stored, the list object still exists and merely counts 0, so code walking the
    // series needs no null check for such a chart.
    auto empty = ReadChart(true, 0.0, 0.0, 1, 0);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->SeriesCount(), 0);
    EXPECT_TRUE(empty->SeriesList);
}

TEST_F(ChartTest, FontStylesOnlyForBytesOfOne)
{
    // Only a stored 1 turns a style on. Testing the byte for nonzero would wrongly make 2 and 255
    // bold.
    const struct {
        int boldByte;
        bool bold;
    } cases[] = {{0, false}, {1, true}, {2, false}, {255, false}};
    for (const auto& c : cases) {
        auto chart = ReadChart(true, 0.0, 0.0, c.boldByte);
        ASSERT_TRUE(chart);
        const KDChart::TFontStyles style = chart->Title->Font->Style;
        EXPECT_EQ(style.testFlag(KDChart::fsBold), c.bold) << c.boldByte;
        EXPECT_TRUE(style.testFlag(KDChart::fsItalic));        // stored 1
        EXPECT_FALSE(style.testFlag(KDChart::fsUnderline));    // stored 0
        EXPECT_FALSE(style.testFlag(KDChart::fsStrikeOut));    // stored 2
        EXPECT_EQ(chart->Title->Font->Name, QStringLiteral("Arial"));
        EXPECT_EQ(chart->Title->Font->Height, 10);
    }
}

TEST_F(ChartTest, TimeLineDatesFromTheYearOneAreCorrected)
{
    const struct {
        // Values above 693594 are lowered by that amount: 730000 becomes 36406 and 693595 becomes
        // 1. The limit itself, 693594, stays as it is, as do 36406 and 0, so dates that already
        // have the newer base are not shifted twice.
        double stored, loaded;
    } cases[] = {{730000.0, 36406.0}, {36406.0, 36406.0}, {693594.0, 693594.0}, {693595.0, 1.0}, {0.0, 0.0}};
    for (const auto& c : cases) {
        // Both ends get the same stored value, so each case checks the correction on FirstDate and
        // LastDate alike.
        auto chart = ReadChart(true, c.stored, c.stored);
        auto* timeLine = ObjectAs<TCTO_KDZeitreihe>(chart.get());
        ASSERT_TRUE(timeLine);
        EXPECT_EQ(timeLine->FirstDate, c.loaded) << c.stored;
        EXPECT_EQ(timeLine->LastDate, c.loaded) << c.stored;
        EXPECT_EQ(timeLine->ChartType, 1);
        EXPECT_FALSE(timeLine->DateAutomatic);
        EXPECT_EQ(OldStreamLVHi(osf_TimeLine), 1);
        EXPECT_EQ(timeLine->Title->Text->Strings(0), QStringLiteral("Ganglinie"));
    }
    EXPECT_EQ(CorrectOldChartDate(730000.0), 36406.0);  // 3 September 1999
}

TEST_F(ChartTest, ChartElementHoldsItsChart)
{
    // Must match the 15 handed to the writer below and be set before reading, since the element is
    // read here on its own.
    OldStreamRecord(osf_Graphic).STM_LVLo = 15;
    for (const bool timeLine : {true, false}) {
        TOldBytes b;
        TOldGraphicWriter(b, 15).EKGL(timeLine);
        auto element = ReadOldAs<TKLO_EKGL>(b);
        ASSERT_TRUE(element);
        EXPECT_EQ(element->Ident, KLOT_EKGL);
        EXPECT_EQ(element->GRFChartParam.GRFChartType, grf_KGLChart);
        ASSERT_TRUE(element->GRFChartParam.GRFChart);
        // The chart type field is the same for both kinds, so only the class of the held chart
        // tells them apart; the comparison demands the time line class for true and rules it out
        // for false.
        EXPECT_EQ(ObjectAs<TCTO_KDZeitreihe>(element->GRFChartParam.GRFChart.get()) != nullptr, timeLine);
    }
}

TEST_F(ChartTest, DamagedCharts)
{
    const QString badBlock = QStringLiteral("The file has an internal error (bad block).");
    // A series list holding a pen, an axis whose title is a font, a truncated time line.
    TOldBytes b;
    TOldGraphicWriter(b, 15).Chart(false, 0, 0, 1, 1);
    QByteArray good = b.Data();
    const qsizetype tail = 2 + 8 + 2 + 2;  // the comment "Diagramm" and the two resolutions
    // Offset just behind the series collection: the 14 tail bytes are counted back from the end,
    // so a change to what the writer puts after the series must also change the tail.
    const qsizetype series = good.size() - tail;
    // Replace the series collection by one holding a pen.
    const qsizetype collStart = good.lastIndexOf(QByteArray("\x32\x00\x01\x00\x00\x00", 6));
    ASSERT_GT(collStart, 0);
    TOldBytes pen;
    // Splices a one-item collection between the untouched front and tail of the chart, so the
    // class of that item is the only thing wrong. The callback writes into the same buffer the
    // chain is filling.
    pen.Raw(good.left(collStart)).Coll(1, [&](int) { pen.Obj(3501).I32(0).U8(0).U8(0).I16(1).Bool(true); }).Raw(good.mid(series));
    EXPECT_TRUE(ErrorLines(ReadError(pen)).contains(badBlock));
    TOldBytes axis;
    // Puts the same 3501 object as above into the nested object's place behind the title text. A
    // known class in the wrong place gives the bad block message.
    axis.Obj(3507).I16(0).Text(QStringLiteral("x")).Obj(3501).I32(0).U8(0).U8(0).I16(1).Bool(true);
    EXPECT_TRUE(ErrorLines(ReadError(axis)).contains(badBlock));
    TOldBytes timeLine;
    TOldGraphicWriter(timeLine, 15).Chart(true);
    // Dropping the last 5 bytes makes the data run out inside the chart, which is reported with
    // the same message.
    EXPECT_TRUE(ErrorLines(ReadError(timeLine.Data().left(timeLine.Data().size() - 5))).contains(badBlock));
    TOldBytes title;
    // Here the class number itself is unknown, which gives a message naming that number instead of
    // the bad block text.
    title.Obj(3506).Bool(true).U8(0).None().None().None().U16(71).I32(0);
    EXPECT_TRUE(ErrorLines(ReadError(title)).contains(QStringLiteral("Class 71 not found.")));
}

} // namespace
} // namespace KL3_Charts_test
