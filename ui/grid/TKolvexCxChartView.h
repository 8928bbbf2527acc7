#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QColor>

#include <memory>
#include <optional>

class QPainter;
class TKClass_FieldDef;
class TKClass_Record;
class TKolvexCxChart;
class TKolvexCxGrid;
class TKolvexCxGridChartSource;
class TKolvexCxTableView;

// The two charts that follow a grid: the values of one column over the rows (a line chart)
// and the values of one record over the columns (a bar chart).
enum TKolvexCxChartType : quint8 { kcxct_column, kcxct_row };

// A field as the charts see it.
struct TKolvexCxChartField {
    bool Numeric = false;
    bool NegativeAllowed = false;
    QString Name;       // the field name (short names)
    QString LongName;
};

// A value of a record: empty for an empty text, else its number.
struct TKolvexCxChartCell {
    bool Empty = true;
    double Number = 0;
};

// What a chart view reads of the grid it follows. The grid supplies one; tests their own.
class IKolvexCxChartSource {
public:
    virtual ~IKolvexCxChartSource() = default;
    // A grid with a focused binding.
    virtual bool HasFocusedBinding() const = 0;
    // The focused field index of the root binding (-1 for none) and its change.
    virtual qint32 FocusedFieldIndex() const = 0;
    virtual void SetFocusedFieldIndex(qint32 fieldIndex) = 0;
    // The field definition of a field index; none when missing.
    virtual std::optional<TKolvexCxChartField> Field(qint32 fieldIndex) const = 0;

    // The data controller of the charted view (column chart): its filtered rows in row order.
    virtual bool HasDataController() const = 0;
    virtual qint32 FilteredRowCount() const = 0;
    virtual qint32 FilteredRowRecordIndex(qint32 row) const = 0;
    virtual TKolvexCxChartCell FilteredRowValue(qint32 row, qint32 fieldIndex) const = 0;
    // Focuses the record of the data controller.
    virtual void FocusRecordIndex(qint32 recordIndex) = 0;

    // The root table (row chart): a record by index, the visible columns in visible order.
    virtual bool RootRecordExists(qint32 recordIndex) const = 0;
    virtual TKolvexCxChartCell RootRecordValue(qint32 recordIndex, qint32 fieldIndex) const = 0;
    virtual QList<qint32> VisibleFieldIndexes() const = 0;
};

// The value axis of a chart: automatic (from the values; the bar chart from zero) or a custom
// range.
struct TKolvexCxValueAxis {
    bool Automatic = true;
    bool FromZero = false;
    double Minimum = 0;
    double Maximum = 0;
};

// The chart view of a TKolvexCxChart: builds its one series from the grid, keeps the maps from
// values to records and fields, answers hints and clicks, and paints.
class TKolvexCxChartView : public QObject {
public:
    explicit TKolvexCxChartView(QObject* parent = nullptr);
    ~TKolvexCxChartView() override;

    static TKolvexCxChartView* CreateKolvex(TKolvexCxChart* ParentChart, TKolvexCxChartType ChartType);

    void BuildGraph();
    void ClearGraph();
    // After an applied cell edit: the value of the record's field changes in the series.
    void RecordValueCange(const TKolvexCxChartCell& Value, const TKolvexCxChartField& FieldDef, qint32 FieldIndex);
    void LanguageChanged();

    // The axis range for the values from minimum to maximum (minimum 1.7e38: no value, the
    // range is automatic), one nice step wider on both sides, never below 0 without negatives.
    static void FitValueAxis(double Minimum, double Maximum, TKolvexCxValueAxis& Axis, bool NegativeAllowed);
    // Widens the axis to the value when it lies outside.
    static void ExtendValueAxis(bool NegativeAllowed, TKolvexCxValueAxis& Axis, double Value);

    // The grid the chart follows (not owned; null detaches it). The column chart follows the
    // focused record of its data controller, the row chart the focused record of the root view.
    void SetKolvexCxGrid(TKolvexCxGrid* grid);
    // The view whose column the column chart shows.
    TKolvexCxTableView* DataController() const;
    void SetDataController(TKolvexCxTableView* view);
    // After an applied cell edit of the record.
    void RecordValueCange(const TKClass_Record* ARecord, const TKClass_FieldDef* AFieldDef, qint32 AFieldIndex);

    // Another source than a grid (not owned; null detaches it).
    void SetChartSource(IKolvexCxChartSource* source);
    IKolvexCxChartSource* ChartSource() const { return FSource; }

    bool Active() const { return FActive; }
    void SetActive(bool value);
    qint32 DataRowIndex() const { return FDataRowIndex; }
    void SetDataRowIndex(qint32 value);
    qint32 KolvexRecordIndex() const { return FKolvexRecordIndex; }
    void SetKolvexRecordIndex(qint32 value);
    bool ParameterShortNames() const { return FParameterShortNames; }
    void SetParameterShortNames(bool value) { FParameterShortNames = value; }
    TKolvexCxChartType ChartType() const { return FKolvexCxChartType; }
    qint32 FieldIndex() const { return FFieldIndex; }
    TKolvexCxChart* ParentChart() const { return FParentChart; }

    // What is shown.
    QString Title() const { return FTitle; }
    bool HasSeries() const { return FHasSeries; }
    qint32 ValueCount() const { return qint32(FValues.size()); }
    std::optional<double> Value(qint32 index) const;
    QString Category(qint32 index) const;
    bool MarkersVisible() const { return FMarkersVisible; }
    const TKolvexCxValueAxis& ValueAxis() const { return FValueAxis; }
    // The range drawn: the custom range, or the one the values give.
    void DrawnValueRange(double& minimum, double& maximum) const;
    // The record index of a value (column chart) and the field index of a value (row chart).
    qint32 ValueRecordIndex(qint32 index) const;
    qint32 ValueFieldIndex(qint32 index) const;

    static QColor TitleColor() { return QColor(128, 128, 128); }
    static QColor ValuesColor() { return QColor(255, 0, 0); }
    static constexpr int MarkerSize = 5;
    // From this many values on the column chart draws no markers.
    static constexpr int MarkerLimit = 100;

    // Geometry in a chart of the given size: the plot area, the place of a value (column
    // chart) and the bar of a value (row chart); the value under a point or -1.
    QRect PlotRect(const QRect& bounds) const;
    QPoint ValuePoint(const QRect& bounds, qint32 index) const;
    QRect BarRect(const QRect& bounds, qint32 index) const;
    qint32 ValueAt(const QRect& bounds, const QPoint& pos) const;

    QString GetValueHint(qint32 index) const;
    void ValueClick(qint32 index);
    void Paint(QPainter& painter, const QRect& bounds) const;

private:
    void BuildColumnGraph();
    void BuildRowGraph();
    void SetMarkerStyleByCount();
    void Repaint();
    int ValueToY(const QRect& plot, double value, double minimum, double maximum) const;
    static QColor CategoryColor(qint32 index);

    void FollowFocusedRecord();

    TKolvexCxChart* FParentChart = nullptr;
    IKolvexCxChartSource* FSource = nullptr;
    std::unique_ptr<TKolvexCxGridChartSource> FGridSource;
    QMetaObject::Connection FFocusConnection;
    QList<qint32> FValuesRecordIndex;   // value index to record index (column chart)
    QList<qint32> FRowValueField;       // value index to field index (row chart)
    qint32 FFieldIndex = -1;
    qint32 FDataRowIndex = -1;
    qint32 FKolvexRecordIndex = -1;
    bool FMoveView = true;
    TKolvexCxChartType FKolvexCxChartType = kcxct_column;
    bool FParameterShortNames = false;
    bool FActive = false;

    QString FTitle;
    bool FHasSeries = false;
    QList<std::optional<double>> FValues;
    QStringList FCategories;
    bool FMarkersVisible = true;
    TKolvexCxValueAxis FValueAxis;
};
