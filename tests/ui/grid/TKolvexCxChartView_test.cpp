/*
 * Tests the chart view against a fake grid, for both the column chart (one field over the filtered
 * rows) and the row chart (one record over its visible fields). A test fills TFakeSource, creates
 * a chart that reads from it and activates the view. Activation builds the series, but later
 * changes in the source stay unseen until BuildGraph() or a change of record. Drawing is checked
 * by grabbing the widget and reading pixels at positions the view itself reports, and clicks are
 * checked by what the fake source noted.
 */
#include "ui/grid/TKolvexCxChart.h"
#include "ui/grid/TKolvexCxChartView.h"

#include "core/messages/MessageText.h"
#include "core/messages/KolvexMessages.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"

#include <QtCore/QMap>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace TKolvexCxChartView_test {
namespace {

// A grid as the charts see it: fields, the filtered rows of the charted view (each with its
// record index) and the root table's records by index.
class TFakeSource : public IKolvexCxChartSource {
public:
    bool HasFocusedBinding() const override { return Bound; }
    qint32 FocusedFieldIndex() const override { return Focused; }
    // Only noted, Focused stays as it is. A click in a test therefore never changes which column
    // is charted.
    void SetFocusedFieldIndex(qint32 fieldIndex) override { FieldClicks.append(fieldIndex); }
    std::optional<TKolvexCxChartField> Field(qint32 fieldIndex) const override
    {
        auto it = Fields.constFind(fieldIndex);
        // An index without a definition gives nullopt, which the chart has to treat like a column
        // it can't show.
        return it == Fields.constEnd() ? std::nullopt : std::optional<TKolvexCxChartField>(*it);
    }
    bool HasDataController() const override { return Controller; }
    qint32 FilteredRowCount() const override { return qint32(RowRecords.size()); }
    // Rows aren't checked: the caller must keep to 0 <= row < FilteredRowCount().
    qint32 FilteredRowRecordIndex(qint32 row) const override { return RowRecords[row]; }
    TKolvexCxChartCell FilteredRowValue(qint32 row, qint32 fieldIndex) const override
    {
        // Goes through the record index, so filtered rows and root records read the same stored
        // values and can't disagree.
        return RootRecordValue(RowRecords[row], fieldIndex);
    }
    void FocusRecordIndex(qint32 recordIndex) override { RecordClicks.append(recordIndex); }
    bool RootRecordExists(qint32 recordIndex) const override { return Records.contains(recordIndex); }
    TKolvexCxChartCell RootRecordValue(qint32 recordIndex, qint32 fieldIndex) const override
    {
        // An unknown record gives an empty map, and an unknown field in it gives an empty
        // optional. Both end as a default cell, the same as a value that was stored as missing.
        const QMap<qint32, std::optional<double>> record = Records.value(recordIndex);
        const std::optional<double> v = record.value(fieldIndex);
        return v ? TKolvexCxChartCell{false, *v} : TKolvexCxChartCell{};
    }
    QList<qint32> VisibleFieldIndexes() const override { return Visible; }

    // Column `field` with the values, one record each (record index 100 + row).
    void SetColumn(qint32 field, const QList<std::optional<double>>& values)
    {
        // Only the row list starts over. Records keeps its entries, so after calls for fields 1
        // and 2 the record 100 holds a value for each of them.
        RowRecords.clear();
        for (qsizetype i = 0; i < values.size(); ++i) {
            RowRecords.append(qint32(100 + i));
            Records[qint32(100 + i)][field] = values[i];
        }
        Focused = field;
    }

    bool Bound = true;
    bool Controller = true;
    qint32 Focused = -1;
    QMap<qint32, TKolvexCxChartField> Fields;
    QList<qint32> RowRecords;
    QMap<qint32, QMap<qint32, std::optional<double>>> Records;
    QList<qint32> Visible;
    QList<qint32> FieldClicks;
    QList<qint32> RecordClicks;
};

// The leading true marks the field as numeric. Field 0 of the fixture has false there and is the
// one the charts refuse.
TKolvexCxChartField NumberField(const char* name, const char* longName, bool negatives)
{
    return {true, negatives, QString::fromLatin1(name), QString::fromLatin1(longName)};
}

class TKolvexCxChartViewTest : public TKolvexUiTest {
protected:
    void SetUp() override
    {
        StartTestMessages();
        TKolvexUiTest::SetUp();
        Source.Fields[0] = {false, false, QStringLiteral("NAME"), QStringLiteral("Name")};
        Source.Fields[1] = NumberField("DEPTH", "Depth", false);
        Source.Fields[2] = NumberField("TEMP", "Temperature", true);
        Source.Fields[3] = NumberField("PH", "pH value", false);
    }
    void TearDown() override
    {
        // The widget has to go while the base fixture is still up, so it is deleted before the
        // base tear-down and not left to the destructor.
        Chart.reset();
        TKolvexUiTest::TearDown();
        StopTestMessages();
    }
    TKolvexCxChartView* MakeChart(TKolvexCxChartType type)
    {
        // Deletes the chart made before, and with it its view: a view pointer from an earlier call
        // must not be used after this.
        Chart.reset(TKolvexCxChart::CreateKolvex(nullptr, type));
        // A fixed size, so that the pixel positions don't depend on the window system.
        Chart->resize(400, 300);
        Chart->ChartView()->SetChartSource(&Source);
        return Chart->ChartView();
    }
    QImage Grab() const { return Chart->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    void Click(const QPoint& pos)
    {
        // A press without a release is enough, because the chart reacts to the press. sendEvent
        // delivers it directly, so the result can be checked as soon as this returns.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(pos), Chart->mapToGlobal(QPointF(pos)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Chart.get(), &press);
    }

    // Declared before Chart and so destroyed after it, because the view keeps working with the
    // plain pointer it was given.
    TFakeSource Source;
    std::unique_ptr<TKolvexCxChart> Chart;
};

TEST_F(TKolvexCxChartViewTest, FitValueAxisOverTableOfCases)
{
    // The results fit a step of a tenth of the range, rounded up to 1, 2 or 5 times a power of
    // ten, with one step added on each side. For 0.5 to 2 the range is 1.5, a tenth is 0.15, the
    // step becomes 0.2 and the axis runs from 0.3 to 2.2. Equal values are spread first: 10
    // becomes 9.5 to 10.5, and a step of 0.1 leads to 9.4 and 10.6.
    const struct {
        double Min, Max;
        bool Negatives;
        double AxisMin, AxisMax;
    } cases[] = {
        {10, 10, false, 9.4, 10.6},       // 5 % below and above, one step 0.1 wider
        {0, 0, true, -1.2, 1.2},          // 0 widens by 1 on each side, never a zero range
        {0, 0, false, 0, 1.2},            // ... and stays at 0 without negatives
        {-5, -5, true, -5.3, -4.7},       // a negative value does not turn the axis over
        {2.5, 7.5, true, 2.0, 8.0},       // step 0.5
        {2.5, 7.5, false, 2.0, 8.0},
        {0.5, 2, false, 0.3, 2.2},        // step 0.2: 0.3 is not below 0
        {-40, 60, true, -50, 70},         // step 10
        {-40, 60, false, 0, 70},          // below 0 without negatives: 0
        {1e6, 1e6, false, 940000, 1060000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Min << ".." << c.Max << (c.Negatives ? " with" : " without") << " negatives");
        TKolvexCxValueAxis axis;
        TKolvexCxChartView::FitValueAxis(c.Min, c.Max, axis, c.Negatives);
        EXPECT_FALSE(axis.Automatic);
        EXPECT_NEAR(axis.Minimum, c.AxisMin, 1e-9);
        EXPECT_NEAR(axis.Maximum, c.AxisMax, 1e-9);
        EXPECT_LT(axis.Minimum, axis.Maximum);
    }
    // Without a value the range is automatic.
    TKolvexCxValueAxis axis;
    // Switched off first, so the check below can only pass if the call switches it on again.
    axis.Automatic = false;
    // A minimum above the maximum is what a search for the extremes ends with when it met no
    // value.
    TKolvexCxChartView::FitValueAxis(1.7e38, -1.7e38, axis, true);
    EXPECT_TRUE(axis.Automatic);
}

TEST_F(TKolvexCxChartViewTest, ExtendValueAxisWidensOnlyForValuesOutside)
{
    TKolvexCxValueAxis axis;
    TKolvexCxChartView::FitValueAxis(10, 10, axis, false);
    // 10.3 lies inside 9.4 to 10.6, so the axis must not move at all. The value 20 that follows
    // lies outside and moves the upper end past it, while the lower end must not rise.
    TKolvexCxChartView::ExtendValueAxis(false, axis, 10.3);
    EXPECT_NEAR(axis.Minimum, 9.4, 1e-9);
    EXPECT_NEAR(axis.Maximum, 10.6, 1e-9);
    TKolvexCxChartView::ExtendValueAxis(false, axis, 20);
    EXPECT_LE(axis.Minimum, 9.4);
    EXPECT_GT(axis.Maximum, 20);
    // An automatic axis has no range to widen, so the first value is fitted as if it were alone:
    // 10 gives 9.4 again.
    TKolvexCxValueAxis automatic;
    TKolvexCxChartView::ExtendValueAxis(false, automatic, 10);
    EXPECT_FALSE(automatic.Automatic);
    EXPECT_NEAR(automatic.Minimum, 9.4, 1e-9);
}

TEST_F(TKolvexCxChartViewTest, ColumnChartOfANonNumericColumnShowsItsTitleOnly)
{
    TKolvexCxChartView* view = MakeChart(kcxct_column);
    // The source is filled before the view is activated, since SetActive(true) builds the chart
    // from what is there at that moment.
    Source.SetColumn(0, {1, 2});
    view->SetActive(true);
    EXPECT_EQ(view->Title(), QStringLiteral("The column diagram can only display content from numerical columns."));
    EXPECT_FALSE(view->HasSeries());
    EXPECT_EQ(view->ValueCount(), 0);
    // A field index without a definition is no better.
    Source.Focused = 9;
    // Changing the source doesn't reach an active view, so the test has to ask for the rebuild.
    view->BuildGraph();
    EXPECT_FALSE(view->HasSeries());
    // A numeric column empties the title.
    Source.SetColumn(1, {1, 2});
    view->BuildGraph();
    EXPECT_EQ(view->Title(), QString());
    EXPECT_EQ(view->ValueCount(), 2);
}

TEST_F(TKolvexCxChartViewTest, ColumnChartLeavesGapsForEmptyAndRefusedValues)
{
    TKolvexCxChartView* view = MakeChart(kcxct_column);
    Source.SetColumn(1, {3, std::nullopt, 5, -2, 4});
    view->SetActive(true);
    // Gaps keep their place: five rows give five entries, so the index of a value stays the index
    // of its row.
    ASSERT_EQ(view->ValueCount(), 5);
    EXPECT_EQ(view->Value(0), 3.0);
    EXPECT_EQ(view->Value(1), std::nullopt);
    EXPECT_EQ(view->Value(3), std::nullopt);   // negative, the field allows none
    // The refused value still knows its record: row 3 is record 100 + 3.
    EXPECT_EQ(view->ValueRecordIndex(3), 103);
    EXPECT_TRUE(view->MarkersVisible());
    // The axis from the accepted values 3 to 5: step 0.2.
    EXPECT_FALSE(view->ValueAxis().Automatic);
    // The refused -2 must not pull the axis down. From 3 to 5 the range is 2 and the step 0.2,
    // which gives 2.8 and 5.2.
    EXPECT_NEAR(view->ValueAxis().Minimum, 2.8, 1e-9);
    EXPECT_NEAR(view->ValueAxis().Maximum, 5.2, 1e-9);
    // A field that allows negatives keeps them.
    Source.SetColumn(2, {3, std::nullopt, 5, -2, 4});
    view->BuildGraph();
    EXPECT_EQ(view->Value(3), -2.0);
    EXPECT_LT(view->ValueAxis().Minimum, -2);
    // Equal values: 9.4 to 10.6.
    Source.SetColumn(1, {10, 10, 10});
    view->BuildGraph();
    EXPECT_NEAR(view->ValueAxis().Minimum, 9.4, 1e-9);
    EXPECT_NEAR(view->ValueAxis().Maximum, 10.6, 1e-9);
    // Switching off clears the chart.
    view->SetActive(false);
    EXPECT_FALSE(view->HasSeries());
    EXPECT_TRUE(view->ValueAxis().Automatic);
}

TEST_F(TKolvexCxChartViewTest, DrawingMarksTheCurrentRowAndBreaksTheLineAtGaps)
{
    TKolvexCxChartView* view = MakeChart(kcxct_column);
    Source.SetColumn(1, {1, 2, std::nullopt, 4, 5});
    view->SetActive(true);
    // Row 3 holds the value 4 and lies right behind the gap, so its marker also bounds the stretch
    // that must stay free of the line.
    view->SetDataRowIndex(3);
    const QImage image = Grab();
    const QRect bounds = Chart->rect();
    const QPoint current = view->ValuePoint(bounds, 3);
    const QPoint other = view->ValuePoint(bounds, 1);
    // ValuePoint is the centre of the marker and two pixels to the side is its edge. The current
    // row is red with a black edge, the others are white with a grey one.
    EXPECT_EQ(QColor(image.pixel(current)), QColor(Qt::red));
    EXPECT_EQ(QColor(image.pixel(current + QPoint(2, 0))), QColor(Qt::black));
    EXPECT_EQ(QColor(image.pixel(other)), QColor(Qt::white));
    EXPECT_EQ(QColor(image.pixel(other + QPoint(2, 0))), QColor(128, 128, 128));
    // The line joins 0 and 1, but nothing runs from 1 across the gap to 3.
    const QPoint first = view->ValuePoint(bounds, 0);
    // Halfway between two points the line may be off by a pixel through rounding, so five pixels
    // above one another are searched for it.
    const QPoint mid = (first + other) / 2;
    int redOnSegment = 0;
    for (int dy = -2; dy <= 2; ++dy)
        redOnSegment += QColor(image.pixel(mid + QPoint(0, dy))) == QColor(Qt::red);
    EXPECT_GT(redOnSegment, 0);
    const QRect plot = view->PlotRect(bounds);
    int redInGap = 0;
    // Four pixels are left out on each side, so the markers of rows 1 and 3, one of which is red
    // itself, don't count. The full height of the plot is searched, since a wrong line could run
    // at any level.
    for (int x = other.x() + 4; x <= current.x() - 4; ++x)
        for (int y = plot.top(); y <= plot.bottom(); ++y)
            redInGap += QColor(image.pixel(x, y)) == QColor(Qt::red);
    EXPECT_EQ(redInGap, 0);
}

TEST_F(TKolvexCxChartViewTest, ManyRowsDrawNoMarkersButTheCurrentRowStaysMarked)
{
    TKolvexCxChartView* view = MakeChart(kcxct_column);
    Chart->resize(800, 300);
    QList<std::optional<double>> values;
    for (int i = 0; i < 150; ++i)
        values.append(10 + 5 * std::sin(i / 10.0));
    Source.SetColumn(1, values);
    view->SetActive(true);
    view->SetDataRowIndex(40);
    // 150 values have no markers and 99 further down do, so the limit lies somewhere between these
    // two counts.
    EXPECT_FALSE(view->MarkersVisible());
    const QImage image = Grab();
    const QRect bounds = Chart->rect();
    // Away from the current row 40, with the last row included. With markers these centres would
    // be white, without them the line shows through.
    for (const int i : {10, 80, 149}) {
        const QPoint p = view->ValuePoint(bounds, i);
        EXPECT_EQ(QColor(image.pixel(p)), QColor(Qt::red)) << i;   // the line, no white marker
        EXPECT_NE(QColor(image.pixel(p + QPoint(0, 2))), QColor(Qt::black)) << i;
    }
    const QPoint current = view->ValuePoint(bounds, 40);
    EXPECT_EQ(QColor(image.pixel(current)), QColor(Qt::red));
    EXPECT_EQ(QColor(image.pixel(current + QPoint(0, 2))), QColor(Qt::black));
    // The corner is black as well, so the marker is a square of five pixels and not a round dot.
    EXPECT_EQ(QColor(image.pixel(current + QPoint(2, -2))), QColor(Qt::black));
    // 99 values still have markers.
    values.resize(99);
    // The values dropped here stay in the fake source as records, but the row list now has 99
    // entries, and that is what the chart counts.
    Source.SetColumn(1, values);
    view->BuildGraph();
    EXPECT_TRUE(view->MarkersVisible());
}

TEST_F(TKolvexCxChartViewTest, ColumnValueClickFocusesItsRecordAndHintShowsTheValue)
{
    TKolvexCxChartView* view = MakeChart(kcxct_column);
    Source.SetColumn(1, {1, 2.5, std::nullopt, 4});
    view->SetActive(true);
    const QRect bounds = Chart->rect();
    // Row 1 is record 101. The chart must report the record index and not the row, as the two
    // differ in a filtered grid.
    Click(view->ValuePoint(bounds, 1));
    EXPECT_EQ(Source.RecordClicks, QList<qint32>{101});
    // A gap is no value: nothing happens.
    Click(view->ValuePoint(bounds, 2));
    EXPECT_EQ(Source.RecordClicks, QList<qint32>{101});
    EXPECT_EQ(view->GetValueHint(1), QStringLiteral("2.5"));
    // A gap has no hint, just as it takes no click.
    EXPECT_EQ(view->GetValueHint(2), QString());
}

TEST_F(TKolvexCxChartViewTest, RowChartBarsPerVisibleNumericColumn)
{
    TKolvexCxChartView* view = MakeChart(kcxct_row);
    // Only the root record is filled and the row list stays empty, because the row chart reads its
    // record directly and not through the filtered rows.
    Source.Records[7] = {{1, -3.0}, {2, -3.0}, {3, 7.5}};
    // The bars follow this order and leave out field 0, which isn't numeric. So bars 0, 1 and 2
    // are fields 3, 1 and 2.
    Source.Visible = {0, 3, 1, 2};
    view->SetActive(true);
    view->SetKolvexRecordIndex(7);
    EXPECT_EQ(view->Title(), QString());
    ASSERT_EQ(view->ValueCount(), 3);
    EXPECT_EQ(view->ValueFieldIndex(0), 3);
    EXPECT_EQ(view->Value(0), 7.5);
    // A refused negative value is shown as 0 here, while the column chart turns it into a gap.
    EXPECT_EQ(view->Value(1), 0.0);    // negative, the field allows none
    EXPECT_EQ(view->Value(2), -3.0);
    EXPECT_EQ((QStringList{view->Category(0), view->Category(1), view->Category(2)}),
              (QStringList{"pH value", "Depth", "Temperature"}));
    EXPECT_TRUE(view->ValueAxis().Automatic);
    EXPECT_EQ(view->GetValueHint(0), QStringLiteral("pH value: 7.5"));

    view->SetParameterShortNames(true);
    // The switch to short names shows up in the categories after a rebuild.
    view->BuildGraph();
    EXPECT_EQ(view->Category(0), QStringLiteral("PH"));

    // Each bar its own colour; a click focuses the bar's field.
    const QImage image = Grab();
    const QRect bounds = Chart->rect();
    const QRect bar0 = view->BarRect(bounds, 0);
    // The bar of a negative value, which must still have an area that can be drawn and clicked.
    const QRect bar2 = view->BarRect(bounds, 2);
    ASSERT_FALSE(bar0.isEmpty());
    ASSERT_FALSE(bar2.isEmpty());
    const QColor c0 = image.pixel(bar0.center());
    const QColor c2 = image.pixel(bar2.center());
    EXPECT_NE(c0, c2);
    EXPECT_NE(c0, QColor(Qt::white));
    EXPECT_NE(c2, QColor(Qt::white));
    Click(bar2.center());
    EXPECT_EQ(Source.FieldClicks, QList<qint32>{2});

    // No visible numeric column.
    Source.Visible = {0};
    view->BuildGraph();
    EXPECT_EQ(view->Title(), QStringLiteral("The row diagram can only display visible numerical columns."));
    EXPECT_EQ(view->ValueCount(), 0);
    // No record: empty and without a title.
    view->SetKolvexRecordIndex(99);
    EXPECT_FALSE(view->HasSeries());
}

TEST_F(TKolvexCxChartViewTest, RecordValueChangesReachTheSeries)
{
    TKolvexCxChartView* column = MakeChart(kcxct_column);
    Source.SetColumn(1, {10, 10, 10});
    column->SetActive(true);
    // RecordValueCange is given no row. The new value goes to the row set here.
    column->SetDataRowIndex(1);
    const TKolvexCxChartField depth = *Source.Field(1);
    // Changes the series only, the fake source still holds 10. The axis ran to 10.6 and must now
    // be extended past 30.
    column->RecordValueCange({false, 30}, depth, 1);
    EXPECT_EQ(column->Value(1), 30.0);
    EXPECT_GT(column->ValueAxis().Maximum, 30);
    // DEPTH allows no negatives, so an edited value is refused like a loaded one and leaves a gap.
    column->RecordValueCange({false, -1}, depth, 1);
    EXPECT_EQ(column->Value(1), std::nullopt);
    column->RecordValueCange({false, 12}, *Source.Field(2), 2);   // another field: not charted
    EXPECT_EQ(column->Value(1), std::nullopt);

    // This deletes the first chart, so the pointer column must not be used from here on.
    TKolvexCxChartView* row = MakeChart(kcxct_row);
    Source.Records[7] = {{1, 2.0}, {2, 3.0}};
    Source.Visible = {1, 2};
    row->SetActive(true);
    row->SetKolvexRecordIndex(7);
    // The same refusal in the row chart gives 0 and not a gap. TEMP allows negatives and keeps its
    // -4.
    row->RecordValueCange({false, -4}, depth, 1);
    EXPECT_EQ(row->Value(0), 0.0);
    row->RecordValueCange({false, -4}, *Source.Field(2), 2);
    EXPECT_EQ(row->Value(1), -4.0);
    // A default cell means the value was cleared, and that does leave a gap in the row chart.
    row->RecordValueCange({}, *Source.Field(2), 2);
    EXPECT_EQ(row->Value(1), std::nullopt);
}

TEST_F(TKolvexCxChartViewTest, LanguageChangeTranslatesAShownTitleOnly)
{
    TKolvexCxChartView* column = MakeChart(kcxct_column);
    Source.SetColumn(0, {1});
    column->SetActive(true);
    // A copy of the text, taken to make sure that a title is showing before the language changes.
    const QString english = column->Title();
    ASSERT_FALSE(english.isEmpty());
    // Another language: the message getter answers in it.
    const QString translated = QStringLiteral("Das Säulendiagramm kann nur Inhalte numerischer Spalten anzeigen.");
    // Only the message behind this title is replaced, every other id still gets its normal text.
    // The lambda holds its own copy of the translation.
    SetMessageTextGetter([translated](quint16 id) { return id == 5287 ? translated : GetResMessage(id); });
    column->LanguageChanged();
    EXPECT_EQ(column->Title(), translated);
    // A chart with data keeps its empty title.
    Source.SetColumn(1, {1});
    column->BuildGraph();
    // The language change must refresh a title that is showing, but not bring one back to a chart
    // that has data.
    column->LanguageChanged();
    EXPECT_EQ(column->Title(), QString());
    // The getter isn't part of the chart and would go on answering in the other language, so the
    // plain one is put back.
    SetMessageTextGetter([](quint16 id) { return GetResMessage(id); });
}

} // namespace
} // namespace TKolvexCxChartView_test
