#pragma once

// STORED FORMAT: the series of every chart kind except time lines. A change needs a round-trip
// test.

#include "core/model/TK_Kolvex.h"
#include "core/util/SummaryStatistics.h"
#include "lab/TK_GrainConfiguration.h"   // the owned curve areas
#include "tables/TK_Table.h"

#include <QtCore/QString>

class TKClass_DataSeqSymbol;
class TKClass_KDChartDataSource;
class TKClass_KDChartLineConnection;
class TKClass_KDChartPointLabel;
class TKClass_KDTimeLineSpecials;
class TKClass_LegendMacros;
class TKClass_ValueAxisParams;
class TStringList;

// The columns of a chart series' point table (Pictures). Values are texts. Piper and Durov
// diagrams use columns 3 to 6 for the second and third point of a sample; a Schoeller series
// holds the category number of its a-th parameter in column 2a and the value in column 2a + 1.
namespace KDChartPoints {
constexpr qint32 FieldX = 0;              // x value or category position, normalised
constexpr qint32 FieldY = 1;              // y value, normalised
constexpr qint32 FieldLabel = 2;          // the point label text
constexpr qint32 FieldDepth = 3;          // data-sequence XY chart: the key (depth) of the record
constexpr qint32 FieldXValue = 4;         // data-sequence XY chart: the x value as read
constexpr qint32 FieldYValue = 5;         // data-sequence XY chart: the y value as read
constexpr qint32 FieldCategoryLabel = 7;  // the category label
} // namespace KDChartPoints

// The own x and y formulas of an XY chart series (class id 910).
class TKClass_KDChartXYSeriesParameters : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KDChartXYSeriesParameters, TK_Kolvex)
public:
    static constexpr quint8 PropXFormula = 1;
    static constexpr quint8 PropYFormula = 2;

    QString XFormula() const { return GetPVString(PropXFormula); }
    void SetXFormula(const QString& value) { SetPVString(PropXFormula, value); }
    QString YFormula() const { return GetPVString(PropYFormula); }
    void SetYFormula(const QString& value) { SetPVString(PropYFormula, value); }

    // Message 3050 "Parameter".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 110; }
    quint16 ClassChangeMsg() const override { return 203; }
    // The graphic element that holds it (itself without one).
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_KDChartXYSeriesParameters() = default;
    void InitProperties() override;
};

// One set of points of a chart (class id 313): where its values come from, how points are
// marked, labelled and connected, and its legend. At run time it holds the points of the current
// object (Pictures), their value range and summary statistics.
class TKClass_KDChartSerie : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KDChartSerie, TK_Kolvex)
public:
    static constexpr quint8 PropUserCaption = 1;
    static constexpr quint8 ObjDataSource = 2;
    static constexpr quint8 ObjSymbol = 3;
    static constexpr quint8 ObjPointLabel = 4;
    static constexpr quint8 ObjLegendMacros = 5;
    static constexpr quint8 ObjKDChartLineConnection = 6;
    static constexpr quint8 ObjCurveAreas = 7;
    static constexpr quint8 ObjCalculatedLines = 8;
    static constexpr quint8 PropShowInLegend = 9;
    static constexpr quint8 ObjXYSeriesParameters = 10;

    QString UserCaption() const { return GetPVString(PropUserCaption); }
    void SetUserCaption(const QString& value) { SetPVString(PropUserCaption, value); }
    TKClass_KDChartDataSource* DataSource() const;
    TKClass_DataSeqSymbol* Symbol() const;
    TKClass_KDChartPointLabel* PointLabel() const;
    TKClass_LegendMacros* LegendMacros() const;
    TKClass_KDChartLineConnection* KDChartLineConnection() const;
    // The curve areas of a grain-size series.
    TKClass_GrainConfCurveAreas* CurveAreas() const;
    TKClass_KDTimeLineSpecials* CalculatedLines() const;
    // True.
    bool ShowInLegend() const { return GetPVBoolean(PropShowInLegend); }
    void SetShowInLegend(bool value) { SetPVBoolean(PropShowInLegend, value); }
    TKClass_KDChartXYSeriesParameters* XYSeriesParameters() const;

    // ---- Run time (not stored) ----
    // The points of the series for the current object, one record per point. Owned.
    TKClass_Table* Pictures() const { return FPictures.get(); }
    double DataMinValue = 0.0;
    double DataMaxValue = 0.0;
    // The curve areas resolved for drawing a grain-size series. Owned.
    TKClass_GrainConfCurveAreas* GrainCurveAreas() const { return FGrainCurveAreas.get(); }
    TSummaryStatisticResults FullStatisticResults;
    TSummaryStatisticResults RangeStatisticResults;

    // A new empty point table in place of the old one.
    void ClearPictures();
    // Pictures holds a record.
    bool HasPictures() const;
    // DataMinValue and DataMaxValue become the smallest and largest value of the column over all
    // records; both 0 without records.
    void CalculateDataMinMax(qint32 Column);
    // The same over the columns First, First + 2, ..., First + 2 (Count - 1) (category number
    // and value of each parameter stand side by side); both 0 without records or with Count 0.
    void CalculateDataMinMaxSchoeller(qint32 First, qint32 Count);
    // Column 0 becomes 1, 2, 3 ... in record order: every record is one category of the x axis.
    void CalculateXRecordCategories();
    // The category labels of the axis: an empty label at 0, the label of each record (column 7)
    // at its position (column 0), an empty label at 1.
    void CalculateCategorieLabels(TKClass_ValueAxisParams* AxisParams) const;
    // The parameter statistic of column 1 over all records into FullStatisticResults.
    void CalculateSummaryStatistic();
    // The range statistic of column 1 into RangeStatisticResults; what the table returns.
    qint32 CalculateShowRangeStatistic(bool UseNormValues);
    // Both statistic results normalised to the axis.
    void NormiereStatistic(TKClass_ValueAxisParams* AxisParams);

    // UserCaption, or message 1746 "Series".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 125; }
    quint16 ClassChangeMsg() const override { return 203; }
    // Only inside chart parameters, by the chart type: the data source; the XY parameters (XY);
    // the symbol; the connection and the calculated lines (XY), the connection (circle); the
    // connection's line (grain size, Schoeller); the point label (not grain size or Schoeller);
    // the legend macros.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_KDChartSerie() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
    // Series 629 and the help topics of its children.
    void InitHelpClassID() override;

private:
    TKOwned<TKClass_Table> FPictures;
    TKOwned<TKClass_GrainConfCurveAreas> FGrainCurveAreas;
};

// The series of a chart (class id 312), a collection of chart series.
class TKClass_KDChartSeries : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KDChartSeries, TK_Kolvex)
public:
    TKClass_KDChartSerie* Item(qsizetype index) const;
    TKClass_KDChartSerie* AddSerie();

    // Every series gets a new empty point table, and its legend macros' texts are reset.
    void ClearPictures();
    // Some series has a point.
    bool HasPictures() const;
    // The pre-selection of a series whose data source is not a query, and the table selection of
    // every series, that have quick-view selectors. Without a list true at the first hit; with a
    // list every hit adds its selectors and the result tells whether there was one.
    bool HasQVSelectors(TStringList* List) const;
    // Every pre-selection (not of query sources) and table selection is asked; true when one
    // says the change of the selector concerns it.
    bool HasChangedQVSelectors(const QString& SelectorName, const QString& SelectorParam);
    // Frame queries "-> " + OldName become "-> " + NewName; with a list, every frame query of the
    // series is listed as it now stands.
    void DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName, TStringList* List);
    // Every data source takes the samples (9), the kind of grain-size charts.
    void SetGrainDefaults();
    void CalculateSummaryStatistic();
    // The legend texts of the calculated lines; the range statistic first (not normalised) for
    // lines over a user time range.
    void CalculateChartSpecialsLegendText();

    // Message 3553 "Measurement graphic series".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 58; }
    quint16 ClassChangeMsg() const override { return 203; }
    // All buttons, items of TKClass_KDChartSerie, change 203, hint 3101, no minimum.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_KDChartSeries() = default;
    void InitProperties() override;
};
